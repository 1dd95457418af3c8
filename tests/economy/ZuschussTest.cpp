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

// Only a share of the capital keeps the next share of the capital back, for 720 days; a share of last season's
// surplus does not, though both count for the rule of one grant a season. In the fifth division (floor 0), with
// wages of a million that fill the salary budget (Q = 100) and a capital of three million:
// - a surplus of ten million gives 35 x 1.1 x 1.4 % = 53.9 % of it, 5,390,000, booked as 5,300,000;
// - the next season a surplus of 100,000 (not above a quarter of the wages) leaves the share of the capital,
//   25 x 1.1 x 1.2 % = 33 % of three million, 990,000, booked as 900,000;
// - the season after, 365 days later, that share is kept back and the fifth division gets no help with the wages.
TEST_F(ZuschussTest, OnlyAShareOfTheCapitalKeepsTheNextOneBackForTwoYears) {
    Baue(4, 10'000'000, 3'000'000);
    const auto naechsteSaison = [&](int jahr, std::int64_t bilanzVorjahr) {
        GetLogik()->SetDatum(CDatum(jahr, 11, 1));
        CVereinskapital& kapital = Kapital();
        // Last season's books close on the balance asked for, whatever the grant booked.
        kapital.Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1,
                      kapital.GetBilanz(FinanzbuchTyp::FB_IST) - bilanzVorjahr);
        kapital.Jahresabschluss();
        kapital.Buche(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, -1, 1'000'000);
        kapital.SetBudgetGehalt(1'000'000);
        kapital.SetVermoegen(3'000'000);
    };
    struct SFall {
        int jahr;
        std::int64_t bilanzVorjahr;
        ZuschussArt ergebnis;
        std::int32_t betrag;
    };
    const SFall faelle[] = {
        {2007, 10'000'000, ZuschussArt::AusUeberschuss, 5'300'000},
        {2008, 100'000, ZuschussArt::AusVermoegen, 900'000},
        {2009, 100'000, ZuschussArt::Keiner, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.jahr);
        if (fall.jahr != 2007) naechsteSaison(fall.jahr, fall.bilanzVorjahr);
        ASSERT_EQ(Kapital().GetVorjahr()->GetBilanz(FinanzbuchTyp::FB_IST), fall.bilanzVorjahr);
        const SSaisonbewertung bewertung = Kapital().GetSaisonbewertung();
        EXPECT_EQ(bewertung.m_eErgebnis, fall.ergebnis);
        EXPECT_EQ(bewertung.m_iBetragA, fall.betrag);
        // Asked again in the same season, he gives nothing.
        EXPECT_EQ(Kapital().GetSaisonbewertung().m_eErgebnis, ZuschussArt::Keiner);
    }
    Raeume();
}
