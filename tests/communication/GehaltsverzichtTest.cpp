// The president's proposal of a salary waiver, three days after the first team went out of a cup while the club is
// in the red. Runs on the manager's world after the tests that follow that manager.

#include "support/Testwelt.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "people/Praesident.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

namespace {

/// The computer club of the top division with the lowest finance level that is still in the national cup.
CVerein* SchwaechsterVerein(const CTestwelt& welt) {
    CVerein* schwaechster = nullptr;
    for (std::uint32_t i = 0; i < welt.Logik().GetVereinAnzahl(); ++i) {
        CVerein* verein = Konkret(welt.Logik().GetVerein(static_cast<std::int32_t>(i)));
        const CTeam* team = verein ? Konkret(verein->GetProfis()) : nullptr;
        const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
        const CPokal* pokal = team ? CLand::GetNationalerPokal(team->GetLand(), false) : nullptr;
        if (!liga || liga->GetStufe() != 0 || !verein->IstComputer() || !pokal ||
            pokal->GetAusscheidungsrunde(team->GetId()) != -1)
            continue;
        if (!schwaechster || verein->FinanzStufe() < schwaechster->FinanzStufe()) schwaechster = verein;
    }
    return schwaechster;
}

/// Enters a team's exit from the cup in its current round, as the cup's draw does for the losers.
struct SAusscheiden : CPokal {
    static void Trage(CPokal& pokal, int teamId) { (pokal.*&SAusscheiden::TrageAusscheidenEin)(teamId); }
};

} // namespace

// A top-division club of finance level 4 or 5 answers for the international cup, any other for the national cup, by
// the level as it stands on the day: the books keep the level of the season's start, and a president who has become
// rich since makes the club one of the great.
TEST(Gehaltsverzicht, TheCupThePresidentLooksAtFollowsTheClubsFinanceLevelOfTheDay) {
    CTestwelt& welt = CTestwelt::Managerwelt();
    CVerein* verein = SchwaechsterVerein(welt);
    ASSERT_TRUE(verein);
    ASSERT_NE(welt.NeuerManager(*verein, u"Verzicht", u"Test", true), -1);
    CUser* user = static_cast<CUser*>(welt.Logik().GetUser(verein->GetUserId()));
    CTeam* team = Konkret(verein->GetProfis());
    CVereinskapital* kapital = GetFinanzen(verein);
    auto* praesident = dynamic_cast<CPraesident*>(verein->FindAngestellter(AufgabenTyp::Praesident));
    CPokal* pokal = CLand::GetNationalerPokal(team->GetLand(), false);
    ASSERT_TRUE(user && kapital && praesident && pokal);
    const int vermoegen = praesident->GetPrivatvermoegen();
    // The president acts once the season's fixtures are made, and the cup is to begin.
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            return user->m_PraesiAktivitaeten.Aktualisiere() && pokal->GetAktuelleRunde() == 0 &&
                   pokal->GetAusscheidungsrunde(team->GetId()) == -1;
        },
        120));

    // The books take the level of a rich president's club at the season's start; he then loses his fortune.
    praesident->SetPrivatvermoegen(4);
    kapital->InitSaison();
    praesident->SetPrivatvermoegen(vermoegen);
    ASSERT_GE(kapital->GetFinanzStufe(), 4);
    ASSERT_LT(verein->FinanzStufe(), 4);
    ASSERT_FALSE(team->GetIntPokal()) << "a weak club plays in no international cup";

    // Out of the national cup three days ago, with the club in the red and its goals missed.
    SAusscheiden::Trage(*pokal, team->GetId());
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetArt(SpielTyp::Pokal);
    spiel->SetWettbewerbId(pokal->GetId());
    spiel->SetRunde(pokal->GetAusscheidungsrunde(team->GetId()));
    spiel->SetTeam1Id(team->GetId());
    const CTeam* gegner = team->GetLigaObjekt()->GetTeam(0) != team ? team->GetLigaObjekt()->GetTeam(0)
                                                                    : team->GetLigaObjekt()->GetTeam(1);
    spiel->SetTeam2Id(gegner->GetId());
    spiel->SetDatum(welt.Tag() - 3);
    spiel->ErgebnisFestschreiben(true);
    GetSpielberichte().IndexTeams(spiel, 3);
    kapital->SetVermoegen(-1);
    kapital->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, user->GetId(),
                   std::int64_t{4'000'000'000});
    ASSERT_LT(kapital->GetBilanz(FinanzbuchTyp::FB_PROGNOSE), 0);
    team->SetSaisonzielBits(SaisonzielTyp::Meisterschaft);
    ASSERT_TRUE(team->IstImNatPokal());
    ASSERT_FALSE(team->IstSaisonzielErreicht(ZielBereich::Liga, 0, false));
    ASSERT_FALSE(team->IstSaisonzielErreicht(ZielBereich::NationalerPokal, 0, false));

    // The proposal has no state and is drawn at 5 in 100 on each run; its signals reach the front end in the hours
    // that follow.
    const auto vorschlaege = [&](int vermoegenDesPraesidenten) {
        praesident->SetPrivatvermoegen(vermoegenDesPraesidenten);
        spiel->SetDatum(welt.Tag() - 3);
        const int vorher = welt.anzahl[Signal::GehaltsverzichtVorschlag];
        for (int lauf = 0; lauf < 200; ++lauf) user->m_PraesiAktivitaeten.TaeglicheEMails();
        welt.Spiele(1);
        return welt.anzahl[Signal::GehaltsverzichtVorschlag] - vorher;
    };
    EXPECT_GT(vorschlaege(vermoegen), 0) << "a club of level " << int{verein->FinanzStufe()} << " and its national cup";
    EXPECT_EQ(vorschlaege(4), 0) << "a club of level 5 has no international cup to answer for";
}
