#include "world/Tabelle.h"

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
