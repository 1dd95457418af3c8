/*
 * Checks CSystem through its public calls and the NPosition functions that turn a pitch point into
 * a team part or an ideal position. SetSystem fills the eleven places, which are then read back
 * one by one and compared with the totals from GetVerteilung. The last test sends a formation
 * through Gespeichert and Load and expects the same number and places.
 */
#include "match/System.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

namespace {

int Ideal(const CSystem& system, int platz) { return static_cast<int>(system.Position(platz).GetIdealposition()); }

} // namespace

TEST(System, EachFormationPlacesItsElevenOnTheirIdealPositions) {
    // Rows are formation number minus one, columns are places: system 5, place 8 is kIdeal[4][8],
    // which is 20.
    constexpr int kIdeal[7][11] = {
        {0, 1, 2, 2, 3, 4, 9, 10, 7, 6, 19},   {0, 2, 2, 2, 3, 4, 9, 10, 7, 19, 19},
        {0, 2, 2, 3, 4, 6, 7, 7, 9, 10, 19},   {0, 2, 2, 3, 4, 6, 9, 10, 8, 19, 19},
        {0, 2, 2, 3, 4, 7, 9, 10, 20, 21, 19}, {0, 2, 2, 2, 8, 6, 6, 9, 10, 19, 19},
        {0, 2, 2, 2, 6, 9, 10, 8, 20, 21, 19},
    };
    for (int nummer = 1; nummer <= 7; ++nummer) {
        CSystem system;
        system.SetSystem(nummer);
        int teile[4] = {};
        for (int platz = 0; platz < 11; ++platz) {
            EXPECT_EQ(Ideal(system, platz), kIdeal[nummer - 1][platz]) << "system " << nummer << " place " << platz;
            EXPECT_EQ(system.Position(platz).GetNummer(), platz);
            ++teile[static_cast<int>(system.Position(platz).GetMannschaftsteil())];
        }
        // A count is never negative, so -1 fails the comparisons below if GetVerteilung leaves a
        // value unwritten.
        int abwehr = -1, mittelfeld = -1, sturm = -1;
        system.GetVerteilung(abwehr, mittelfeld, sturm);
        EXPECT_EQ(teile[0], 1);
        EXPECT_EQ(teile[1], abwehr) << "system " << nummer;
        EXPECT_EQ(teile[2], mittelfeld) << "system " << nummer;
        EXPECT_EQ(teile[3], sturm) << "system " << nummer;
    }
}

TEST(System, AnUnknownFormationNumberMovesNoPlace) {
    CSystem system;
    system.SetSystem(9);
    EXPECT_EQ(system.GetSystem(), 9);
    EXPECT_EQ(Ideal(system, 8), 8); // still the 4-4-2 of a new formation
    // 7 + 7 + 7 = 21 must survive the call; a known formation would give 10, its eleven places
    // less the keeper.
    int abwehr = 7, mittelfeld = 7, sturm = 7;
    system.GetVerteilung(abwehr, mittelfeld, sturm);
    EXPECT_EQ(abwehr + mittelfeld + sturm, 21);
    EXPECT_EQ(system.GetPosition(11), nullptr);
    EXPECT_EQ(system.GetPosition(-1), nullptr);
}

TEST(System, PitchPointsMapToTeamPartsAndIdealPositionsAtTheirBounds) {
    using NPosition::CalcIp;
    using NPosition::CalcMt;
    EXPECT_EQ(CalcMt(0.5f, 0.27f), MannschaftsteilTyp::Mittelfeld);
    EXPECT_EQ(CalcMt(0.5f, 0.2699f), MannschaftsteilTyp::Sturm);
    EXPECT_EQ(CalcMt(0.38f, 0.99f), MannschaftsteilTyp::Abwehr);
    // The keeper's zone is bounded in both coordinates: 0.38 across or 1.01 deep already counts as
    // defence.
    EXPECT_EQ(CalcMt(0.39f, 0.95f), MannschaftsteilTyp::Torwart);
    EXPECT_EQ(CalcMt(0.5f, 1.01f), MannschaftsteilTyp::Abwehr);
    EXPECT_EQ(CalcIp(0.5f, 0.86f), IdealpositionTyp::Innenverteidiger);
    EXPECT_EQ(CalcIp(0.9f, 0.5f), IdealpositionTyp::MittelfeldRechts);
    EXPECT_EQ(CalcIp(0.9f, 0.3f), IdealpositionTyp::OffensivRechts);
    EXPECT_EQ(CalcIp(1.2f, 0.5f), IdealpositionTyp::Keine);
}

TEST(System, AFormationRecordIsTagNumberNameAndElevenPlaceRecords) {
    CSystem system;
    system.SetSystem(5);
    const Bytes bytes = Gespeichert(system);
    // 9 bytes of head and 11 places of 22 bytes make 251. The assertion stops the test before the
    // indexing below could run past a shorter record.
    ASSERT_EQ(bytes.size(), 251u);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 5); // the number, little-endian
    EXPECT_EQ(bytes[9], 3); // the first place's tag
    CSystem gelesen;
    CLesestrom strom(bytes);
    gelesen.Load(&strom);
    EXPECT_EQ(gelesen.GetSystem(), 5);
    // A new formation has 8 here, so 20 shows that Load replaced the places too.
    EXPECT_EQ(Ideal(gelesen, 8), 20);
}
