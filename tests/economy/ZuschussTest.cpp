#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Vereinskapital.h"
#include "people/Praesident.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

namespace {

/// A manager's club with its president, its first team in a league of the given level, a plan of a million in wages
/// that fills the salary budget, and last season's books closed on the given balance.
struct ZuschussTest : testing::Test, SManagerverein {
    void Baue(int stufe, std::int64_t bilanzVorjahr, std::int64_t vermoegen) {
        Erzeuge(CDatum(2007, 11, 1));
        CTeam* const profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->InitAusDatenbank(datensatz);
        liga->AddTeam(profis);
        auto* const praesident = static_cast<CPraesident*>(ErzeugeAngestellten(AufgabenTyp::Praesident, nullptr, 5));
        praesident->SetCharakter(0);
        praesident->SetPrivatvermoegen(0);
        verein->AddAngestellten(praesident);

        CVereinskapital& kapital = Kapital();
        if (bilanzVorjahr)
            kapital.Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, bilanzVorjahr);
        kapital.Jahresabschluss();
        kapital.Buche(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, -1, 1'000'000);
        kapital.SetBudgetGehalt(1'000'000);
        kapital.SetVermoegen(vermoegen);
    }
    void Raeume() {
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
    CVereinskapital& Kapital() const { return teile->GetFinanzen(); }
};

} // namespace

// In the fifth division (level 4) the floor of a grant is (4 - 4)^2 x 100000 = 0. A stage whose rule does not apply
// still gives nothing there, and the next stage is asked; the wage help is never given below the fourth division.
TEST_F(ZuschussTest, TheFifthDivisionsFloorOfNothingStillLetsEachStageDecline) {
    struct SFall {
        const char* lage;
        std::int64_t bilanzVorjahr;
        std::int64_t vermoegen;
        ZuschussArt ergebnis;
        std::int32_t betrag;
    };
    const SFall faelle[] = {
        // No surplus and a capital below the wages: neither share applies, and there is no wage help this low.
        {"nothing to share", 0, 0, ZuschussArt::Keiner, 0},
        // A surplus of 100000 is not above a quarter of the wages, so the capital share decides: character 0 gives
        // 25 %, the full salary budget x 1.1, a capital of thrice the wages x 1.2: 33 % of 3000000 = 990000.
        {"share of the capital", 100'000, 3'000'000, ZuschussArt::AusVermoegen, 900'000},
    };
    for (const SFall& fall : faelle) {
        Baue(4, fall.bilanzVorjahr, fall.vermoegen);
        const std::int64_t vorher = Kapital().GetKapital();
        const SSaisonbewertung bewertung = Kapital().GetSaisonbewertung();
        EXPECT_EQ(bewertung.m_eErgebnis, fall.ergebnis) << fall.lage;
        EXPECT_EQ(bewertung.m_iBetragA, fall.betrag) << fall.lage;
        EXPECT_EQ(bewertung.m_iBetragB, 0) << fall.lage;
        EXPECT_EQ(Kapital().GetKapital(), vorher + fall.betrag) << fall.lage;
        Raeume();
    }
}
