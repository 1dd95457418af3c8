#include "cups/LigaRelegation.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

// A team plays in the league that it is put into, whether or not that league lists it already: a league that a
// savegame lists with a team twice, or two leagues that both list it, lose the entry of a team moved out of one of
// them, and the league that keeps it must still be the team's league.
TEST(Liga, ATeamPutIntoALeagueThatListsItAlreadyPlaysThere) {
    CLiga* alte = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CLiga* neue = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 720000));
    neue->AddTeam(team);
    alte->AddTeam(team);
    ASSERT_EQ(team->GetLigaId(), alte->GetId());

    // A promotion as the season's end carries it out: out of the old league, into the new.
    ASSERT_TRUE(alte->RemoveTeam(team));
    neue->AddTeam(team);
    EXPECT_EQ(team->GetLigaId(), neue->GetId());
    EXPECT_EQ(neue->GetTeamIds(), std::vector<int>{team->GetId()});
    EXPECT_TRUE(alte->GetTeamIds().empty());
    // The test program goes on to play whole worlds, which must not find these leagues in them.
    GetLogik()->Clear();
}

namespace {

/// Where a fresh league's record holds its conference counter: 3, then its three tables and its play-off, all -1.
std::size_t ZyklusStelle(const Bytes& satz) {
    Bytes muster(17, 0xFF);
    muster[0] = 3;
    const auto stelle = std::search(satz.begin(), satz.end(), muster.begin(), muster.end());
    return stelle == satz.end() ? satz.size() : static_cast<std::size_t>(stelle - satz.begin());
}

void Setze(Bytes& satz, std::size_t stelle, std::int32_t wert) { std::memcpy(&satz[stelle], &wert, 4); }

/// The league's record as a savegame's file holds it, with its ranking slots.
Bytes AlsDatei(CLiga& liga) {
    Bytes satz = Gespeichert(liga);
    const Bytes slots = Geschrieben([](CSpielstand* s) {
        CSchreiber a(s);
        for (int i = 0; i < CLiga::MAX_PLATZIERUNGEN; ++i) {
            SPlatzierungsSlot slot;
            a(slot.art, slot.platz);
        }
    });
    satz.insert(satz.end(), slots.begin(), slots.end());
    return satz;
}

} // namespace

// What a sound game never writes is refused at the load: a counter that would wrap, points for a win that the
// game does not give, a count of teams sent down into the league beyond what a season's run counts, and a group
// that names a table that the season set-up would drop with it.
TEST(Liga, ALoadRefusesACounterPointsOrTablesThatNoGameWrites) {
    CLiga liga;
    const Bytes satz = Gespeichert(liga);
    const std::size_t zyklus = ZyklusStelle(satz);
    ASSERT_LT(zyklus, satz.size());
    // The points for a win stand between the parent league and the partner league, both -1.
    const Bytes vorPunkten{0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto vor = std::search(satz.begin(), satz.end(), vorPunkten.begin(), vorPunkten.end());
    ASSERT_NE(vor, satz.end());
    const std::size_t punkte = static_cast<std::size_t>(vor - satz.begin()) + 4;
    const std::size_t tabellen = zyklus + 1;
    // Behind the three tables and the play-off.
    const std::size_t korrektur = tabellen + 16;
    ASSERT_EQ(satz[korrektur], 0);
    const struct {
        const char* was;
        std::size_t stelle;
        std::vector<std::int32_t> werte; // one byte, or the three table IDs
        bool ok;
    } faelle[] = {
        {"counter 3", zyklus, {3}, true},
        {"counter 1", zyklus, {1}, true},
        {"counter 0", zyklus, {0}, false},
        {"counter 4", zyklus, {4}, false},
        {"none sent down", korrektur, {0}, true},
        {"as many sent down as a league ranks, and its second teams", korrektur, {80}, true},
        {"one more", korrektur, {81}, false},
        {"the most a byte holds", korrektur, {255}, false},
        {"three points", punkte, {3}, true},
        {"two points", punkte, {2}, false},
        {"no points", punkte, {0}, false},
        {"three own tables", tabellen, {7, 8, 9}, true},
        {"main table only", tabellen, {7, -1, -1}, true},
        {"group A is the main table", tabellen, {7, 7, -1}, false},
        {"group B is the main table", tabellen, {7, -1, 7}, false},
        {"both groups one table", tabellen, {7, 8, 8}, false},
    };
    for (const auto& fall : faelle) {
        Bytes bytes = satz;
        if (fall.werte.size() == 1) {
            bytes[fall.stelle] = static_cast<std::uint8_t>(fall.werte[0]);
        } else {
            for (std::size_t i = 0; i < fall.werte.size(); ++i) Setze(bytes, fall.stelle + 4 * i, fall.werte[i]);
        }
        CLesestrom strom(bytes);
        CLiga geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.was;
    }
}

// The count of teams sent down into a league stops at the most a season's run reaches: it would wrap to 0 after 255,
// and the correction of the league's relegation places would turn from many more to one fewer.
TEST(Liga, TheCountOfTeamsSentDownStopsAtTheMostARunReaches) {
    CLiga liga;
    for (int i = 0; i < 300; ++i) liga.ErhoehePlatzkorrektur();
    EXPECT_EQ(liga.GetPlatzkorrektur(), 2 * CLiga::MAX_PLATZIERUNGEN);
}

// A table is one league's alone: another league's season set-up, or a play-off's end, would drop it.
TEST(Liga, ASavegameWhoseLeaguesOrPlayOffShareATableIsRefused) {
    Bytes erste = AlsDatei(*CLiga::Create());
    Bytes zweite = AlsDatei(*CLiga::Create());
    GetLogik()->Clear();
    const std::size_t a = ZyklusStelle(erste);
    const std::size_t b = ZyklusStelle(zweite);
    ASSERT_LT(a, erste.size());
    ASSERT_LT(b, zweite.size());
    for (int i = 0; i < 3; ++i) Setze(erste, a + 1 + 4 * i, 70 + i);
    {
        CDateistrom strom(erste);
        Verwaltung<CLiga>().LoadRecord(&strom);
        ASSERT_TRUE(strom.Ok());
    }
    for (const auto& [tabellen, ok] : {std::pair{std::array{80, 81, -1}, true},
                                       {std::array{70, -1, -1}, false},
                                       {std::array{80, 72, -1}, false},
                                       {std::array{80, -1, 71}, false}}) {
        Bytes bytes = zweite;
        for (int i = 0; i < 3; ++i) Setze(bytes, b + 1 + 4 * i, tabellen[i]);
        CDateistrom strom(bytes);
        CLiga geladen(&strom);
        EXPECT_EQ(strom.Ok(), ok) << tabellen[0] << " " << tabellen[1] << " " << tabellen[2];
    }

    // A play-off's table, the last field of its record, is neither a league's nor another play-off's.
    CLigaRelegation relegation;
    const Bytes satz = Gespeichert(relegation);
    {
        Bytes bytes = satz;
        Setze(bytes, bytes.size() - 4, 90);
        CDateistrom strom(bytes);
        std::unique_ptr<CPokal> erste = CPokal::LiesPokal(&strom);
        ASSERT_TRUE(erste && strom.Ok());
        erste->SetId(500);
        Verwaltung<CPokal>().Insert(std::move(erste));
    }
    for (const auto& [tabelle, ok] : {std::pair{-1, true}, {91, true}, {70, false}, {72, false}, {90, false}}) {
        Bytes bytes = satz;
        Setze(bytes, bytes.size() - 4, tabelle);
        CDateistrom strom(bytes);
        CPokal::LiesPokal(&strom);
        EXPECT_EQ(strom.Ok(), ok) << tabelle;
    }
    // Nor one that it names by its place among the tables: the registry would hand out the table standing there. A
    // server's record is not held to it, and its play-off finds no table by a place.
    const CTabelle* const vorhanden = CTabelle::Create();
    for (const auto& [tabelle, ok] : {std::pair{0, false}, {vorhanden->GetId(), true}}) {
        Bytes bytes = satz;
        Setze(bytes, bytes.size() - 4, tabelle);
        CDateistrom datei(bytes);
        CPokal::LiesPokal(&datei);
        EXPECT_EQ(datei.Ok(), ok) << tabelle;
        CLesestrom netz(bytes);
        const std::unique_ptr<CPokal> geladen = CPokal::LiesPokal(&netz);
        const CLigaRelegation* const gelesen = AlsKlasse<CLigaRelegation>(geladen.get());
        ASSERT_NE(gelesen, nullptr) << tabelle;
        EXPECT_EQ(gelesen->GetTabelle(), ok ? vorhanden : nullptr) << tabelle;
    }
    GetLogik()->Clear();
}
