/*
 * Tests what a national team's record keeps of its internationals: the list of entered friendlies,
 * the head-to-head balance per opponent, and the highest win and defeat at home and away. The
 * fixture builds a match report from a list of goals, freezes its result and hands it to
 * SpielAuswerten, which books it for both sides in one call. The tests then read the records back
 * through their getters, or from the bytes they are saved as. Records exist only for the two
 * national teams, so a club opponent shows how a match with one bookable side is handled.
 */
#include "statistics/StatistikNationalteam.h"
#include "match/Spielbericht.h"
#include "support/Strom.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

using namespace NSpielberechnung;

namespace {

/// Two national teams with their records, and a club side without one.
struct Laenderspiele : testing::Test {
    // A Julian day number, as CDatum::AusJulianisch takes it. Tests add days to it to keep their
    // matches on different dates.
    static constexpr std::uint32_t kTag = 2455000;

    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            auswahl[i] = CNationalTeam::Erzeuge(nullptr, KaderTyp::Nationalteam);
            auswahl[i]->SetVereinId(300 + i);
            // The record is filed under the team's own ID, not the club ID set above, and
            // Statistik() looks it up by the same ID.
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::Nationalteam, auswahl[i]->GetId());
        }
        // No record is created for the club, so looking one up under its ID gives nullptr.
        verein = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 800000));
    }
    void TearDown() override { CStatistikManager::Release(); }

    // Dereferences without a check, so it is for the two national teams only, whose records SetUp
    // has created.
    CStatistikNationalteam& Statistik(int i) const { return *FindeStatistik<CStatistikNationalteam>(Id(i)); }
    int Id(int i) const { return auswahl[i]->GetId(); }

    /// Plays and books a match; goals are (minute, side), shoot-out goals are counted per side.
    CSpielbericht* Spiel(int heimId, int gastId, std::uint32_t tag, std::vector<std::pair<int, int>> tore,
                         std::array<int, 2> elfmeter = {}, SpielTyp art = SpielTyp::Freundschaft,
                         const CSpielbericht* hinspiel = nullptr) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(naechstesSpiel++);
        neu->SetArt(art);
        neu->SetDatum(tag);
        neu->SetTeam1Id(heimId);
        neu->SetTeam2Id(gastId);
        if (hinspiel) neu->SetHinspielId(hinspiel->GetId());
        // The report store takes ownership here and neu is empty afterwards, so everything below
        // goes through the returned pointer.
        CSpielbericht* spiel = GetSpielberichte().Insert(std::move(neu));
        spiel->SetStadionId(4711);
        for (auto [minute, seite] : tore) {
            CSpielTorchance tor;
            tor.m_iTeamId = seite == 0 ? heimId : gastId;
            tor.m_u8Flags = CSpielTorchance::Tor;
            // The event is given no minute of its own. It falls at the minute the report stands
            // at, which therefore has to be set before each AddEreignis.
            spiel->SetMinute(minute);
            spiel->AddEreignis(&tor);
        }
        // Shoot-out goals are entered after the goals in play, at minute 120. They count towards
        // the final score: 1:1 with {3, 4} ends 4:5.
        for (int seite : {0, 1})
            for (int i = 0; i < elfmeter[seite]; ++i) {
                CSpielElfmeter schuss;
                schuss.m_iTeamId = seite == 0 ? heimId : gastId;
                schuss.m_bTor = true;
                spiel->SetMinute(120);
                spiel->AddEreignis(&schuss);
            }
        spiel->SetMinute(elfmeter[0] + elfmeter[1] ? 120 : 90);
        // The result has to be fixed before the booking, since SpielAuswerten works from the
        // finished report.
        spiel->ErgebnisFestschreiben(true);
        CStatistikNationalteam::SpielAuswerten(spiel);
        return spiel;
    }

    // Takes the getter as a member pointer, so one helper reads each of the four records. If no
    // match has set the record, the result has the opponent ID -1.
    static SLaenderspielRekord Rekord(const CStatistikNationalteam& s,
                                      void (CStatistikNationalteam::*get)(SLaenderspielRekord&) const) {
        SLaenderspielRekord r;
        (s.*get)(r);
        return r;
    }
    static std::vector<SLaenderspielBilanz> Bilanzen(const CStatistikNationalteam& s) {
        std::vector<SLaenderspielBilanz> b;
        s.GetBilanzen(b);
        return b;
    }

    std::array<CTeam*, 2> auswahl{};
    CTeam* verein = nullptr;
    // Counts up with each match so that no two reports in a test share an ID. A return leg finds
    // its first leg by that ID.
    int naechstesSpiel = 910000;
};

using R = SLaenderspielRekord;
constexpr auto Heimsieg = &CStatistikNationalteam::GetHoechsterHeimsieg;
constexpr auto Heimniederlage = &CStatistikNationalteam::GetHoechsteHeimniederlage;
constexpr auto Auswaertssieg = &CStatistikNationalteam::GetHoechsterAuswaertssieg;
constexpr auto Auswaertsniederlage = &CStatistikNationalteam::GetHoechsteAuswaertsniederlage;

} // namespace

TEST_F(Laenderspiele, AnEnteredFriendlyGetsItsResultAndBothSidesBookTheMatchFromTheirOwnView) {
    Statistik(0).AddLaenderspiel(Id(0), Id(1), CDatum::AusJulianisch(kTag));
    // Same pairing a week later: only the date tells the two fixtures apart, so this one must stay
    // unplayed.
    Statistik(0).AddLaenderspiel(Id(0), Id(1), CDatum::AusJulianisch(kTag + 7));
    Spiel(Id(0), Id(1), kTag, {{10, 0}, {47, 0}, {80, 1}});

    std::vector<SLaenderspiel> spiele;
    Statistik(0).GetLaenderspiele(spiele);
    ASSERT_EQ(spiele.size(), 2u);
    EXPECT_EQ(std::tuple(spiele[0].Tore1, spiele[0].Tore2, spiele[0].Halbzeittore1, spiele[0].Halbzeittore2,
                         spiele[0].Gespielt, spiele[0].StadionId),
              std::tuple(2, 1, 1, 0, true, 4711))
        << "the goal of minute 47 falls after half-time";
    EXPECT_FALSE(spiele[1].Gespielt) << "only the fixture of the match day";
    // The friendlies were entered on team 0's record alone, and booking a match adds none to the
    // opponent's list. The vector still held two entries, so this also shows that the getter
    // replaces its content.
    Statistik(1).GetLaenderspiele(spiele);
    EXPECT_TRUE(spiele.empty());

    const auto heim = Bilanzen(Statistik(0)), gast = Bilanzen(Statistik(1));
    ASSERT_EQ(heim.size(), 1u);
    ASSERT_EQ(gast.size(), 1u);
    EXPECT_EQ(std::tuple(heim[0].GegnerId, heim[0].Siege, heim[0].Niederlagen, heim[0].Tore, heim[0].Gegentore),
              std::tuple(Id(1), 1, 0, 2, 1));
    EXPECT_EQ(std::tuple(gast[0].GegnerId, gast[0].Siege, gast[0].Niederlagen, gast[0].Tore, gast[0].Gegentore),
              std::tuple(Id(0), 0, 1, 1, 2));
    const R sieg = Rekord(Statistik(0), Heimsieg), niederlage = Rekord(Statistik(1), Auswaertsniederlage);
    EXPECT_EQ(std::tuple(sieg.GegnerId, sieg.Tore, sieg.Gegentore, sieg.Datum.GetJulianisch()),
              std::tuple(Id(1), 2, 1, kTag));
    EXPECT_EQ(std::tuple(niederlage.GegnerId, niederlage.Tore, niederlage.Gegentore), std::tuple(Id(0), 1, 2));
    // A home win may touch only the winner's home win and the loser's away defeat; the other
    // records stay unset.
    EXPECT_EQ(Rekord(Statistik(0), Auswaertssieg).GegnerId, -1);
    EXPECT_EQ(Rekord(Statistik(1), Heimniederlage).GegnerId, -1);
}

TEST_F(Laenderspiele, ADrawCountsOnlyGoalsAndTheDrawAndACompetitiveMatchLeavesTheFixturesAlone) {
    Statistik(0).AddLaenderspiel(Id(0), Id(1), CDatum::AusJulianisch(kTag));
    // A 1:1 on the very day of the entered friendly, but as a cup match: it goes into the balance
    // and leaves the fixture unplayed.
    Spiel(Id(0), Id(1), kTag, {{5, 0}, {60, 1}}, {}, SpielTyp::Pokal);

    std::vector<SLaenderspiel> spiele;
    Statistik(0).GetLaenderspiele(spiele);
    EXPECT_FALSE(spiele[0].Gespielt);
    const auto b = Bilanzen(Statistik(0));
    EXPECT_EQ(std::tuple(b[0].Siege, b[0].Niederlagen, b[0].Unentschieden, b[0].Tore, b[0].Gegentore),
              std::tuple(0, 0, 1, 1, 1));
    for (auto get : {Heimsieg, Heimniederlage, Auswaertssieg, Auswaertsniederlage})
        EXPECT_EQ(Rekord(Statistik(0), get).GegnerId, -1);
}

TEST_F(Laenderspiele, ARecordFallsToALargerMarginOrToTheSameMarginWithMoreOwnGoals) {
    const auto tore = [](int heim, int gast) {
        std::vector<std::pair<int, int>> t;
        for (int i = 0; i < heim; ++i) t.emplace_back(10 + i, 0);
        for (int i = 0; i < gast; ++i) t.emplace_back(60 + i, 1);
        return t;
    };
    // The score, then the records expected after it: team 0's highest home win and team 1's
    // highest away defeat, each with the record holder's own goals first. After 3:2 the defeat
    // stays 1:2, because 2:3 has the same margin but more own goals; 1:0 then turns it into 0:1
    // while the win stays 3:2.
    struct Fall {
        int heim, gast, sieg, siegGegen, niederlage, niederlageGegen;
    } faelle[] = {
        {2, 1, 2, 1, 1, 2},                     // the first result fills both empty records
        {3, 2, 3, 2, 1, 2},                     // same margin: more own goals make the win, fewer the defeat
        {1, 0, 3, 2, 0, 1}, {4, 1, 4, 1, 1, 4}, // larger margin
        {5, 3, 4, 1, 1, 4},                     // smaller margin
    };
    std::uint32_t tag = kTag;
    for (const Fall& f : faelle) {
        Spiel(Id(0), Id(1), tag += 7, tore(f.heim, f.gast));
        const R sieg = Rekord(Statistik(0), Heimsieg), niederlage = Rekord(Statistik(1), Auswaertsniederlage);
        EXPECT_EQ(std::tuple(sieg.Tore, sieg.Gegentore), std::tuple(f.sieg, f.siegGegen)) << f.heim << ":" << f.gast;
        EXPECT_EQ(std::tuple(niederlage.Tore, niederlage.Gegentore), std::tuple(f.niederlage, f.niederlageGegen))
            << f.heim << ":" << f.gast;
    }
    // Each of the five results counts as a win in the balance, though only 2:1, 3:2 and 4:1
    // changed the win record.
    EXPECT_EQ(Bilanzen(Statistik(0))[0].Siege, 5);
}

TEST_F(Laenderspiele, AShootOutWinCountsAsAWinWithTheShootOutGoals) {
    // 1:1 in play and 3:4 in the shoot-out add up to 4:5, so the away side has won and nothing is
    // booked as a draw.
    Spiel(Id(0), Id(1), kTag, {{30, 0}, {70, 1}}, {3, 4});
    const R sieg = Rekord(Statistik(1), Auswaertssieg), niederlage = Rekord(Statistik(0), Heimniederlage);
    EXPECT_EQ(std::tuple(sieg.Tore, sieg.Gegentore), std::tuple(5, 4));
    EXPECT_EQ(std::tuple(niederlage.Tore, niederlage.Gegentore), std::tuple(4, 5));
    const auto b = Bilanzen(Statistik(1));
    EXPECT_EQ(std::tuple(b[0].Siege, b[0].Unentschieden, b[0].Tore, b[0].Gegentore), std::tuple(1, 0, 5, 4));
}

TEST_F(Laenderspiele, ATieWonOnAggregateCountsAsAWinButALostLegMakesNoRecordOfIt) {
    const CSpielbericht* hinspiel = Spiel(Id(1), Id(0), kTag, {{10, 1}, {20, 1}, {30, 1}}, {}, SpielTyp::Pokal);
    // Team 0 won the first leg 3:0 away and now loses 1:2 at home, which makes 4:2 on aggregate.
    // The balance therefore shows two wins with 3 + 1 goals for and 0 + 2 against, while the
    // records go by the score of the single leg.
    Spiel(Id(0), Id(1), kTag + 4, {{10, 0}, {50, 1}, {60, 1}}, {}, SpielTyp::Pokal, hinspiel);
    const auto b = Bilanzen(Statistik(0));
    EXPECT_EQ(std::tuple(b[0].Siege, b[0].Niederlagen, b[0].Tore, b[0].Gegentore), std::tuple(2, 0, 4, 2));
    EXPECT_EQ(Rekord(Statistik(0), Heimsieg).GegnerId, -1) << "a 1:2 is no win to remember";
    EXPECT_EQ(Rekord(Statistik(1), Auswaertsniederlage).GegnerId, -1);
    EXPECT_EQ(Rekord(Statistik(1), Heimniederlage).Gegentore, 3);
}

TEST_F(Laenderspiele, AClubOpponentIsBookedOnlyOnTheNationalTeamsSide) {
    // The club plays at home and wins 1:0, so the national team books an away defeat.
    Spiel(verein->GetId(), Id(0), kTag, {{20, 0}});
    EXPECT_EQ(FindeStatistik<CStatistikNationalteam>(verein->GetId()), nullptr);
    const auto b = Bilanzen(Statistik(0));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(std::tuple(b[0].GegnerId, b[0].Niederlagen), std::tuple(verein->GetId(), 1));
    EXPECT_EQ(Rekord(Statistik(0), Auswaertsniederlage).GegnerId, verein->GetId());
}

TEST_F(Laenderspiele, TheRecordReadsBackWithListsInOrderAndAllFourRecords) {
    Statistik(0).AddLaenderspiel(Id(0), Id(1), CDatum::AusJulianisch(kTag));
    Spiel(Id(0), Id(1), kTag, {{10, 0}, {47, 0}, {80, 1}});
    // Together the three matches fill three of team 0's records: a 2:1 home win, this 3:0 away win
    // and a 0:1 home defeat. The away defeat stays unset.
    Spiel(verein->GetId(), Id(0), kTag + 7, {{20, 1}, {25, 1}, {30, 1}});
    Spiel(Id(0), verein->GetId(), kTag + 14, {{20, 1}});
    const Bytes vorher = Gespeichert(Statistik(0));
    const Bytes leer = Gespeichert(Statistik(1));
    // One friendly of 29 bytes and two opponents of 14 each beyond the other team's single opponent.
    EXPECT_EQ(vorher.size(), leer.size() + 29 + 14);

    CLesestrom strom(vorher);
    // The prefix stands ahead of the record's own data and has to be read off the stream before
    // Load.
    CStatistik::LiesVorspann(&strom);
    CStatistikNationalteam kopie;
    kopie.Load(&strom);
    EXPECT_EQ(static_cast<int>(strom.LoadError()), 0);
    // Saving the copy again must give the same bytes, which also covers fields that no getter
    // below checks.
    EXPECT_EQ(Gespeichert(kopie), vorher);
    const auto b = Bilanzen(kopie);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(std::tuple(b[0].GegnerId, b[1].GegnerId), std::tuple(Id(1), verein->GetId()));
    const R ausw = Rekord(kopie, Auswaertssieg);
    EXPECT_EQ(std::tuple(ausw.Tore, ausw.Gegentore, ausw.Datum.GetJulianisch()), std::tuple(3, 0, kTag + 7));
    EXPECT_EQ(Rekord(kopie, Heimniederlage).Datum.GetJulianisch(), kTag + 14);
}

// 250 goals and 10 in the shoot-out are 260, past what a record's byte holds: the head-to-head counts them all, and
// the friendly and the records keep the most the byte holds instead of the 4 that wraps.
TEST_F(Laenderspiele, AScoreBeyondItsByteCountsWholeAndIsRecordedAsTheMostItHolds) {
    Statistik(0).AddLaenderspiel(Id(0), Id(1), CDatum::AusJulianisch(kTag));
    // 250 goals at the same minute; the ten shoot-out goals passed to Spiel bring the home side to
    // 260.
    std::vector<std::pair<int, int>> tore(250, {60, 0});
    tore.emplace_back(70, 1);
    Spiel(Id(0), Id(1), kTag, tore, {10, 0});

    std::vector<SLaenderspiel> spiele;
    Statistik(0).GetLaenderspiele(spiele);
    EXPECT_EQ(std::pair(int{spiele[0].Tore1}, int{spiele[0].Tore2}), std::pair(255, 1));
    const auto heim = Bilanzen(Statistik(0)), gast = Bilanzen(Statistik(1));
    EXPECT_EQ(std::tuple(heim[0].Siege, heim[0].Tore, heim[0].Gegentore), std::tuple(1, 260, 1));
    EXPECT_EQ(std::tuple(gast[0].Niederlagen, gast[0].Tore, gast[0].Gegentore), std::tuple(1, 1, 260));
    // The limit applies to both columns: 255 are the winner's own goals and the loser's goals
    // against.
    const R sieg = Rekord(Statistik(0), Heimsieg), niederlage = Rekord(Statistik(1), Auswaertsniederlage);
    EXPECT_EQ(std::pair(int{sieg.Tore}, int{sieg.Gegentore}), std::pair(255, 1));
    EXPECT_EQ(std::pair(int{niederlage.Tore}, int{niederlage.Gegentore}), std::pair(1, 255));
}
