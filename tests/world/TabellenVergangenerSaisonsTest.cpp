#include "spielkern/Datum.h"
#include "support/Testwelt.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum TabellenArt;

/// The tables that the leagues name: each one's main table, its groups' and its play-off's.
std::set<int> GenannteTabellen() {
    std::set<int> ids;
    for (const CLiga* liga : Verwaltung<CLiga>()) {
        for (const TabellenArt art : {Haupt, GruppeA, GruppeB, Relegation})
            if (const CTabelle* tabelle = liga->GetTabelle(art)) ids.insert(tabelle->GetId());
    }
    return ids;
}

std::set<int> TabellenImSpiel() {
    std::set<int> ids;
    for (const CTabelle* tabelle : Verwaltung<CTabelle>()) ids.insert(tabelle->GetId());
    return ids;
}

} // namespace

// A league makes its groups' tables anew each season, and its relegation play-off lives for one season: the tables of
// a season gone leave the game with it, so that the game holds only the tables that some league names, however many
// seasons it has played. The Dutch top league ends with a play-off, the Swiss one with two groups.
TEST(TabellenVergangenerSaisons, LeaveTheGameWithTheirSeason) {
    CTestwelt welt({LaenderTyp::NED, LaenderTyp::SUI}, 1);
    ASSERT_TRUE(welt.bereit);
    const auto mitPlayOff = [] {
        for (const CLiga* liga : Verwaltung<CLiga>())
            if (liga->GetTabelle(Relegation)) return true;
        return false;
    };
    ASSERT_TRUE(welt.SpieleBis(mitPlayOff, 400));
    std::set<int> vergangen;
    for (const CLiga* liga : Verwaltung<CLiga>()) {
        for (const TabellenArt art : {GruppeA, GruppeB, Relegation})
            if (const CTabelle* tabelle = liga->GetTabelle(art)) vergangen.insert(tabelle->GetId());
    }
    ASSERT_GE(vergangen.size(), 3u);
    EXPECT_EQ(TabellenImSpiel(), GenannteTabellen());

    welt.Bis(CDatum(welt.Logik().GetDatum()->GetJahr(), 7, 20).GetJulianisch());
    const std::set<int> nachher = TabellenImSpiel();
    EXPECT_EQ(nachher, GenannteTabellen());
    for (const int id : vergangen) EXPECT_FALSE(nachher.contains(id)) << id;
}
