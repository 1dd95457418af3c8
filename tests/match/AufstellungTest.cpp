#include "match/Aufstellung.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "spielkern/StandardSituation.h"
#include "support/Platz.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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

namespace {

/// The bytes with every occurrence of one number's four bytes replaced by another's.
Bytes Ersetzt(Bytes bytes, std::int32_t alt, std::int32_t neu) {
    const auto* muster = reinterpret_cast<const std::uint8_t*>(&alt);
    for (auto stelle = std::search(bytes.begin(), bytes.end(), muster, muster + 4); stelle != bytes.end();
         stelle = std::search(stelle + 4, bytes.end(), muster, muster + 4))
        std::memcpy(&*stelle, &neu, 4);
    return bytes;
}

} // namespace

// A line-up and a manager's set-piece lists name their players by their IDs: the front end and the match look each up
// by what a place holds, and the registry takes a small number for a place among the players. A savegame or a server's
// record that names a player by his place is refused; one that names a player who has gone still loads.
TEST(Aufstellung, ALineUpOrSetPieceListThatNamesAPlayerByHisPlaceAmongThePlayersIsRefused) {
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
    const int elf = ids[1], bank = ids[2], schuetze = ids[3];

    // Set as on a server, whose change record then carries the eleven and the bench.
    g_Sync.server = true;
    CAufstellung aufstellung;
    aufstellung.SetSpieler(4, elf);
    aufstellung.SetErsatzspieler(2, bank);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { aufstellung.Pack(s, false); });
    g_Sync.server = false;
    CStandardSituation standard;
    standard.SetzeArt(StandardArt::Elfmeter);
    using Laden = std::function<bool(const Bytes&)>;
    const Laden ladeAufstellung = [](const Bytes& bytes) {
        CLesestrom strom(bytes);
        CAufstellung geladen;
        geladen.Load(&strom);
        return strom.Ok();
    };
    const Laden ladeStandard = [](const Bytes& bytes) {
        CLesestrom strom(bytes);
        CStandardSituation geladen;
        geladen.Load(&strom);
        return strom.Ok();
    };
    const Laden empfangeAufstellung = [](const Bytes& bytes) {
        CLesestrom strom(bytes);
        CAufstellung empfangen;
        empfangen.Unpack(&strom);
        return strom.Ok();
    };

    const struct {
        const char* was;
        std::function<Bytes()> satz;
        const Laden& laden;
        int id;
    } faelle[] = {
        {"a player of the eleven", [&] { return Gespeichert(aufstellung); }, ladeAufstellung, elf},
        {"a substitute", [&] { return Gespeichert(aufstellung); }, ladeAufstellung, bank},
        {"a player of the eleven sent by the server", [&] { return delta; }, empfangeAufstellung, elf},
        {"a substitute sent by the server", [&] { return delta; }, empfangeAufstellung, bank},
        {"a taker",
         [&] {
             standard.m_viSchuetzen = {schuetze};
             return Gespeichert(standard);
         },
         ladeStandard, schuetze},
        {"a first target",
         [&] {
             standard.m_viSchuetzen.clear();
             standard.m_viZiel1 = {schuetze};
             return Gespeichert(standard);
         },
         ladeStandard, schuetze},
        {"a second target",
         [&] {
             standard.m_viZiel1.clear();
             standard.m_viZiel2 = {schuetze};
             return Gespeichert(standard);
         },
         ladeStandard, schuetze},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const Bytes satz = fall.satz();
        const int platz = PlatzVon<CSpieler>(fall.id);
        ASSERT_GE(platz, 0);
        EXPECT_TRUE(fall.laden(satz));
        EXPECT_FALSE(fall.laden(Ersetzt(satz, fall.id, platz)));
        EXPECT_TRUE(fall.laden(Ersetzt(satz, fall.id, 1999999999))) << "a player who has gone";
    }
    for (int id : ids) Verwaltung<CSpieler>().Remove(id);
}
