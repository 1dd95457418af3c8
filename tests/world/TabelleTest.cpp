#include "world/Tabelle.h"

#include "game/Logik.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A table of teams entered in that order, with those points in all of their matches and those at home.
void Fuelle(CTabelle& tabelle, const std::vector<int>& teams, const std::vector<int>& punkte,
            const std::vector<int>& heimpunkte) {
    tabelle.SetTemporaer(true);
    tabelle.Init(teams);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        CTeamTabellendaten zeile(teams[i]);
        zeile.SetWerte(TabellenAnsicht::Gesamt, {.m_i16Punkte = static_cast<std::int16_t>(punkte[i])});
        zeile.SetWerte(TabellenAnsicht::Heim, {.m_i16Punkte = static_cast<std::int16_t>(heimpunkte[i])});
        tabelle.SetZeile(zeile);
    }
}

/// Sets a row's points and goals in all of its matches.
void Setze(CTabelle& tabelle, int team, int punkte, int tore = 0, int gegentore = 0) {
    CTeamTabellendaten zeile(team);
    zeile.SetWerte(TabellenAnsicht::Gesamt, {.m_i16Tore = static_cast<std::int16_t>(tore),
                                             .m_i16Gegentore = static_cast<std::int16_t>(gegentore),
                                             .m_i16Punkte = static_cast<std::int16_t>(punkte)});
    tabelle.SetZeile(zeile);
}

std::vector<int> Reihenfolge(const CTabelle& tabelle) {
    std::vector<int> teams;
    for (const CTeamTabellendaten& zeile : tabelle.GetZeilen()) teams.push_back(zeile.GetTeamId());
    return teams;
}

} // namespace

// The rows that the interface gives for places of two tables and of two views are each the row of its own team, all
// held at once, and asking leaves each table in the order of entry.
TEST(Tabelle, RowsOfTwoTablesAndTwoViewsAreHeldAtOnce) {
    CTabelle erste, zweite;
    Fuelle(erste, {11, 12, 13}, {1, 7, 4}, {6, 0, 2});
    Fuelle(zweite, {21, 22}, {3, 5}, {0, 0});
    const ITabelle& a = erste;
    const ITabelle& b = zweite;

    const ITeamTabellendaten* ersterPlatz = a.GetZeile(0);
    const ITeamTabellendaten* letzterPlatz = a.GetZeile(2);
    const ITeamTabellendaten* ersterHeim = a.GetZeile(0, TabellenAnsicht::Heim);
    const ITeamTabellendaten* andereTabelle = b.GetZeile(0);
    ASSERT_TRUE(ersterPlatz && letzterPlatz && ersterHeim && andereTabelle);

    EXPECT_EQ(ersterPlatz->GetTeamId(), 12);
    EXPECT_EQ(ersterPlatz->GetPunkte(), 7);
    EXPECT_EQ(letzterPlatz->GetTeamId(), 11);
    EXPECT_EQ(letzterPlatz->GetPunkte(), 1);
    EXPECT_EQ(ersterHeim->GetTeamId(), 11);
    EXPECT_EQ(ersterHeim->GetPunkte(TabellenAnsicht::Heim), 6);
    EXPECT_EQ(andereTabelle->GetTeamId(), 22);
    EXPECT_EQ(andereTabelle->GetPunkte(), 5);

    EXPECT_EQ(Reihenfolge(erste), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Reihenfolge(zweite), (std::vector<int>{21, 22}));
    EXPECT_EQ(a.GetZeile(-1), nullptr);
    EXPECT_EQ(a.GetZeile(3), nullptr);
}

// The teams that the table keeps beside its rows follow every move of the rows: each sort by a view, a reordering, a
// new set of teams and a load.
TEST(Tabelle, TheTeamsOfTheRowsFollowTheRows) {
    CTabelle tabelle;
    const auto folgt = [&](const char* nach) {
        const std::vector<int> reihenfolge = Reihenfolge(tabelle);
        EXPECT_EQ(tabelle.GetZeilenTeams(), reihenfolge) << nach;
        for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
            const int team = reihenfolge[platz];
            EXPECT_EQ(tabelle.GetZeileByTeam(team)->GetTeamId(), team) << nach;
            EXPECT_EQ(tabelle.GetTeamIdAufPlatz(static_cast<int>(platz), tabelle.GetAnsicht()), team) << nach;
        }
    };
    Fuelle(tabelle, {11, 12, 13, 14}, {1, 7, 4, 9}, {6, 0, 2, 3});
    folgt("init");
    tabelle.Sortiere(TabellenAnsicht::Gesamt);
    EXPECT_EQ(Reihenfolge(tabelle), (std::vector<int>{14, 12, 13, 11}));
    folgt("sorted");
    EXPECT_EQ(tabelle.GetPlatz(11, TabellenAnsicht::Heim), 0);
    folgt("sorted by another view");
    const std::uint32_t herkunft[] = {3, 2, 1, 0};
    tabelle.StelleUm(herkunft, TabellenAnsicht::Gesamt, 1);
    folgt("reordered");

    const Bytes gespeichert = Gespeichert(tabelle);
    tabelle.Init({31, 32});
    folgt("new teams");
    CLesestrom strom(gespeichert);
    tabelle.Load(&strom);
    EXPECT_EQ(tabelle.GetZeilenTeams().size(), 4u);
    folgt("loaded");
}

// Under a merker the orders kept for a view are told by the teams of the rows: sorting back and forth between two
// views, which leads the rows through orders they stood in before, comes to the order a table without kept orders
// sorts the same rows to.
TEST(Tabelle, KeptOrdersFollowTheRowsBetweenViews) {
    CTabelle gemerkt;
    Fuelle(gemerkt, {11, 12, 13, 14, 15}, {1, 7, 4, 9, 4}, {6, 0, 2, 3, 5});
    const CTabellenMerker merker;
    for (const TabellenAnsicht ansicht : {TabellenAnsicht::Gesamt, TabellenAnsicht::Heim, TabellenAnsicht::Gesamt,
                                          TabellenAnsicht::Heim, TabellenAnsicht::Gesamt}) {
        CTabelle frisch;
        frisch.SetTemporaer(true);
        frisch.Init(Reihenfolge(gemerkt));
        for (const CTeamTabellendaten& zeile : gemerkt.GetZeilen()) frisch.SetZeile(zeile);
        frisch.Sortiere(ansicht);
        gemerkt.Sortiere(ansicht);
        EXPECT_EQ(Reihenfolge(gemerkt), Reihenfolge(frisch)) << Zahl(ansicht);
        EXPECT_EQ(gemerkt.GetZeilenTeams(), Reihenfolge(gemerkt)) << Zahl(ansicht);
    }
}

// A row's counts are as wide as a savegame keeps them: wins, draws and defeats a byte, goals and points 16 bits. A
// savegame may bring them to the top; further results leave them there, where a leader's goals or points would wrap to
// the bottom of the table.
TEST(Tabelle, ARowsCountsStopAtTheMostTheirFieldsHold) {
    CTeamTabellendaten zeile(1);
    constexpr auto G = TabellenAnsicht::Gesamt;
    for (int n = 0; n < 300; ++n) zeile.AddErgebnis(G, 200, 0, 3, 1);
    EXPECT_EQ(zeile.GetSiege(G), 255);
    EXPECT_EQ(zeile.GetTore(G), 32767);
    EXPECT_EQ(zeile.GetPunkte(G), 300 * 3);
    for (int n = 0; n < 300; ++n) zeile.AddErgebnis(G, 0, 200, 3, 1);
    for (int n = 0; n < 300; ++n) zeile.AddErgebnis(G, 0, 0, 3, 1);
    EXPECT_EQ(zeile.GetNiederlagen(G), 255);
    EXPECT_EQ(zeile.GetUnentschieden(G), 255);
    EXPECT_EQ(zeile.GetGegentore(G), 32767);
    EXPECT_EQ(zeile.GetPunkte(G), 300 * 3 + 300);
    for (int n = 0; n < 20000; ++n) zeile.AddErgebnis(G, 1, 0, 3, 1);
    EXPECT_EQ(zeile.GetPunkte(G), 32767);
}

// Teams without a club or a past season: points, then goal difference before goals, or goals first in the mode that
// says so; rows sorted two by two in pairs; the order of entry kept by a table that is never sorted, whose interface
// still ranks; the smaller ID last.
TEST(Tabelle, EachSortModeRanksByItsOwnOrderOfTieBreaks) {
    using enum SortierModus;
    struct SFall {
        SortierModus modus;
        std::vector<int> teams; // in the order of entry
        std::vector<int> punkte;
        std::vector<int> tore;
        std::vector<int> gegentore;
        std::vector<int> reihenfolge;
    };
    const std::vector<SFall> faelle = {
        {Normal, {1, 2}, {10, 10}, {20, 16}, {18, 8}, {2, 1}},
        {ToreVorDifferenz, {1, 2}, {10, 10}, {20, 16}, {18, 8}, {1, 2}},
        {Normal, {1, 2}, {10, 10}, {20, 21}, {15, 16}, {2, 1}},
        {Paarweise, {1, 2, 3, 4}, {1, 3, 9, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 1, 3, 4}},
        {Paarweise, {1, 2, 3}, {0, 1, 2}, {0, 0, 0}, {0, 0, 0}, {2, 1, 3}},
        {Unsortiert, {1, 2, 3}, {0, 3, 6}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}},
        {Normal, {3, 1, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << Zahl(fall.modus) << ", teams "
                                        << testing::PrintToString(fall.teams));
        CTabelle tabelle;
        tabelle.SetTemporaer(true);
        tabelle.Init(fall.teams);
        tabelle.SetSortierModus(fall.modus);
        for (std::size_t i = 0; i < fall.teams.size(); ++i)
            Setze(tabelle, fall.teams[i], fall.punkte[i], fall.tore[i], fall.gegentore[i]);
        tabelle.Sortiere(TabellenAnsicht::Gesamt);
        EXPECT_EQ(Reihenfolge(tabelle), fall.reihenfolge);
        if (fall.modus == Unsortiert) {
            const ITabelle& schnittstelle = tabelle;
            EXPECT_EQ(schnittstelle.GetZeile(0, TabellenAnsicht::Gesamt)->GetTeamId(), 3);
            EXPECT_EQ(schnittstelle.GetPlatz(3, TabellenAnsicht::Gesamt), 0);
            EXPECT_EQ(Reihenfolge(tabelle), fall.reihenfolge);
        }
    }
}

// Equal rows: a team that played in a league last season ranks before one that did not; of the same league, the
// better place; an equal place settles nothing and leaves the order as it was.
TEST(Tabelle, LastSeasonsPlaceBreaksATieOfEqualRows) {
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* fuenfter = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 880000));
    CTeam* zweiter = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 880001));
    CTeam* neuer = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 880002));
    fuenfter->SetLigaIdVorsaison(liga->GetId());
    fuenfter->SetPlatzVorsaison(4);
    zweiter->SetLigaIdVorsaison(liga->GetId());
    zweiter->SetPlatzVorsaison(1);
    CTabelle tabelle;
    tabelle.SetTemporaer(true);
    tabelle.Init({neuer->GetId(), fuenfter->GetId(), zweiter->GetId()});
    tabelle.Sortiere(TabellenAnsicht::Gesamt);
    EXPECT_EQ(Reihenfolge(tabelle), (std::vector<int>{zweiter->GetId(), fuenfter->GetId(), neuer->GetId()}));
    fuenfter->SetPlatzVorsaison(1);
    for (const bool umgekehrt : {false, true}) {
        const std::vector<int> teams = umgekehrt ? std::vector<int>{zweiter->GetId(), fuenfter->GetId()}
                                                 : std::vector<int>{fuenfter->GetId(), zweiter->GetId()};
        tabelle.Init(teams);
        tabelle.Sortiere(TabellenAnsicht::Gesamt);
        EXPECT_EQ(Reihenfolge(tabelle), teams);
    }
    GetLogik()->Clear();
}

TEST(Tabelle, HalvingAGroupsStartingRowsKeepsHalfThePointsRoundedUp) {
    CTeamTabellendaten zeile(1);
    zeile.SetWerte(TabellenAnsicht::Gesamt, {.m_u8Siege = 5, .m_i16Tore = 9, .m_i16Gegentore = 3, .m_i16Punkte = 15});
    zeile.SetWerte(TabellenAnsicht::Heim, {.m_u8Siege = 4, .m_i16Punkte = 14});
    zeile.HalbierePunkte();
    EXPECT_EQ(zeile.GetPunkte(TabellenAnsicht::Gesamt), 8);
    EXPECT_EQ(zeile.GetPunkte(TabellenAnsicht::Heim), 7);
    EXPECT_EQ(zeile.GetPunkte(TabellenAnsicht::Auswaerts), 0);
    EXPECT_EQ(zeile.GetSiege(TabellenAnsicht::Gesamt), 0);
    EXPECT_EQ(zeile.GetTordifferenz(TabellenAnsicht::Gesamt), 0);
    // No view reads as the first; one beyond the views has nothing.
    EXPECT_EQ(zeile.GetPunkte(TabellenAnsicht::Unsortiert), 8);
    EXPECT_EQ(zeile.GetPunkte(static_cast<TabellenAnsicht>(9)), 0);
}
