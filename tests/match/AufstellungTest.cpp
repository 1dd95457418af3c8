#include "match/Aufstellung.h"
#include "foundation/Verwaltung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

TEST(Aufstellung, APlayerIsFoundOnTheFirstPlaceThatHoldsHimInTheElevenAndOnTheBench) {
    constexpr int kErster = 1000000000;
    CAufstellung aufstellung;
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) aufstellung.SetSpieler(platz, kErster + platz);
    for (int platz = 0; platz < IAufstellung::kBankplaetze; ++platz)
        aufstellung.SetErsatzspieler(platz, kErster + 100 + platz);
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
        EXPECT_EQ(aufstellung.GetIndex(kErster + platz), platz);
        EXPECT_EQ(aufstellung.GetErsatzIndex(kErster + platz), -1);
    }
    for (int platz = 0; platz < IAufstellung::kBankplaetze; ++platz) {
        EXPECT_EQ(aufstellung.GetErsatzIndex(kErster + 100 + platz), platz);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 100 + platz), -1);
    }
    EXPECT_EQ(aufstellung.GetIndex(kErster + 50), -1);

    // An empty place holds -1, which is nobody.
    aufstellung.SetSpieler(0, -1);
    aufstellung.SetErsatzspieler(9, -1);
    EXPECT_EQ(aufstellung.GetIndex(-1), -1);
    EXPECT_EQ(aufstellung.GetErsatzIndex(-1), -1);

    // Places covered by two of the groups compared at once, and a player on two places.
    for (const auto& [erster, zweiter] : {std::pair(7, 10), std::pair(3, 8), std::pair(9, 10)}) {
        aufstellung.SetSpieler(erster, kErster + 77);
        aufstellung.SetSpieler(zweiter, kErster + 77);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 77), erster);
        aufstellung.SetSpieler(erster, -1);
        EXPECT_EQ(aufstellung.GetIndex(kErster + 77), zweiter);
        aufstellung.SetSpieler(zweiter, -1);
    }
}

namespace {

/// Two teams of a league match whose squads differ only in their players' level: a goalkeeper, five defenders,
/// three midfielders and three forwards each, so that no balanced formation can be fully staffed.
struct Systemwahl : testing::Test {
    void TearDown() override {
        GetSpielberichte().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
    }

    static CTeam* Mannschaft(int stufe) {
        CTeam* team = static_cast<CTeam*>(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)));
        const auto spieler = [&](MannschaftsteilTyp teil, int anzahl) {
            for (int i = 0; i < anzahl; ++i) {
                CSpieler* s = CSpieler::ErzeugeImRegister();
                const bool torwart = teil == MannschaftsteilTyp::Torwart;
                s->SetMannschaftsteil(torwart ? teil : MannschaftsteilTyp::Mittelfeld);
                s->SetStarkerFuss(StarkerFuss::Beide);
                for (std::int32_t f = torwart ? 11 : 1; f <= (torwart ? 18 : 10); ++f) s->SetFaehigkeit(f, stufe);
                s->BerechnePositionsstaerken();
                s->SetMannschaftsteil(teil);
                team->AddSpieler(s, true);
            }
        };
        spieler(MannschaftsteilTyp::Torwart, 1);
        spieler(MannschaftsteilTyp::Abwehr, 5);
        spieler(MannschaftsteilTyp::Mittelfeld, 3);
        spieler(MannschaftsteilTyp::Sturm, 3);
        return team;
    }

    static int Formation(CTeam* team, CSpielbericht* spiel) {
        CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, spiel);
        return team->GetAufstellungObjekt()->System().GetSystem();
    }
};

} // namespace

TEST_F(Systemwahl, AnEvenLeagueMatchIsPlayedByTheStrengthsAloneAndAFavouriteAttacks) {
    CLiga* liga = CLiga::Create();
    SDBLiga datensatz;
    liga->InitAusDatenbank(datensatz);
    CTeam* heim = Mannschaft(10);
    CTeam* gast = Mannschaft(12);
    for (CTeam* team : {heim, gast}) liga->AddTeam(team);
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetTeam1Id(heim->GetId());
    spiel->SetTeam2Id(gast->GetId());
    spiel->SetArt(SpielTyp::Liga);
    spiel->SetWettbewerbId(liga->GetId());

    // At home below 1.1 / 1.15 of the guests' strength and above 1 / 1.265 of it the outlook is even (1), and at
    // below 0.9 of it the team defends: the balanced formations first, none of which it can staff, then the defensive
    // ones. Of all eleven places 5-3-2 fills the most, and every player counts the same.
    const float eigene = heim->GetKaderstaerke(), andere = gast->GetKaderstaerke();
    ASSERT_LE(eigene * 1.15f, andere * 1.1f);
    ASSERT_GE(eigene * 1.265f, andere);
    ASSERT_LT(10 * eigene, 9 * andere);
    int auswaertstore = 0, gegentore = 0;
    ASSERT_EQ(heim->BewerteAusgangslage(spiel, auswaertstore, gegentore), 1);
    EXPECT_EQ(Formation(heim, spiel), ISystem::kSystem532);

    // The guests are the favourite (2) and more than 1.2 times as strong with the favourite's tenth: they attack
    // from the second side, the balanced formations first, then 4-3-3, which fills all eleven places.
    ASSERT_EQ(gast->BewerteAusgangslage(spiel, auswaertstore, gegentore), 2);
    ASSERT_GT(5 * andere * 10 * 0.11111111f, 6 * eigene);
    EXPECT_EQ(Formation(gast, spiel), ISystem::kSystem433);
    Verwaltung<CLiga>().Clear();
}
