/*
 * Checks the saved form of a skill set by writing it to bytes, comparing those with a record built
 * by hand, and reading it back. Record produces the bytes through Schreibe, Eintraege builds the
 * expected or deliberately faulty ones, and Lies loads them from a CLesestrom. The cases cover
 * order, replacement on load, repeated skills and records that end too early.
 */
#include "people/FaehigkeitsWerte.h"
#include "foundation/Archiv.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Bytes Record(CFaehigkeitsWerte& werte) {
    return Geschrieben([&](CSpielstand* strom) { Schreibe(strom, werte); });
}

/// A count, then each skill as a 4-byte ID and its byte.
Bytes Eintraege(std::uint32_t anzahl, std::initializer_list<std::pair<std::int32_t, std::uint8_t>> eintraege) {
    // The count is written as given and not checked against the list, so a test can announce more
    // entries than follow.
    Bytes bytes(4);
    std::memcpy(bytes.data(), &anzahl, 4);
    for (const auto& [faehigkeit, wert] : eintraege) {
        const std::size_t stelle = bytes.size();
        bytes.resize(stelle + 5);
        std::memcpy(bytes.data() + stelle, &faehigkeit, 4);
        bytes[stelle + 4] = wert;
    }
    return bytes;
}

TEST(FaehigkeitsWerte, TheRecordHoldsEverySkillInAscendingOrderWhereverItIsKept) {
    CFaehigkeitsWerte werte;
    // Set out of order on purpose, with a negative ID that has to sort before 0.
    werte.Set(40, 1);
    werte.Set(Faehigkeit::kLetzteTorwart, 7);
    werte.Set(-2, 9);
    werte.Set(3, 12);
    werte.Set(0, 4);
    EXPECT_EQ(Record(werte), Eintraege(5, {{-2, 9}, {0, 4}, {3, 12}, {Faehigkeit::kLetzteTorwart, 7}, {40, 1}}));

    CLesestrom strom(Record(werte));
    CFaehigkeitsWerte geladen;
    geladen.Set(5, 99);
    ASSERT_TRUE(Lies(&strom, geladen));
    EXPECT_FALSE(geladen.Hat(5)) << "a loaded record replaces the skills held before";
    EXPECT_EQ(geladen.Get(-2, 0), 9);
    EXPECT_EQ(geladen.Get(40, 0), 1);
    EXPECT_EQ(geladen.Get(3, 0), 12);
    EXPECT_EQ(Record(geladen), Record(werte));
}

// Every player's record: only the skills that every player has, which go out as one block.
TEST(FaehigkeitsWerte, ARecordOfTheKnownSkillsAloneHoldsThemInAscendingOrder) {
    CFaehigkeitsWerte werte;
    werte.Set(Faehigkeit::kLetzteTorwart, 7);
    werte.Set(1, 15);
    werte.Set(0, 4);
    EXPECT_EQ(Record(werte), Eintraege(3, {{0, 4}, {1, 15}, {Faehigkeit::kLetzteTorwart, 7}}));
    CFaehigkeitsWerte leer;
    EXPECT_EQ(Record(leer), Eintraege(0, {}));
}

// More entries than a record usually has are read one by one, with the same rules.
TEST(FaehigkeitsWerte, ALongRecordIsReadWholeAndWrittenBackTheSame) {
    CFaehigkeitsWerte werte;
    // The values run from 40 to 89, so none equals the 0 that Get is given as its fallback.
    for (std::int32_t faehigkeit = -10; faehigkeit < 40; ++faehigkeit)
        werte.Set(faehigkeit, static_cast<std::uint8_t>(faehigkeit + 50));
    const Bytes bytes = Record(werte);
    ASSERT_EQ(bytes.size(), 4u + 50 * 5);
    CLesestrom strom(bytes);
    CFaehigkeitsWerte geladen;
    ASSERT_TRUE(Lies(&strom, geladen));
    for (std::int32_t faehigkeit = -10; faehigkeit < 40; ++faehigkeit)
        EXPECT_EQ(geladen.Get(faehigkeit, 0), faehigkeit + 50) << faehigkeit;
    EXPECT_EQ(Record(geladen), bytes);
}

TEST(FaehigkeitsWerte, ASkillThatComesTwiceKeepsItsFirstValueAndTheRestIsStillRead) {
    Bytes bytes = Eintraege(4, {{3, 12}, {3, 15}, {50, 2}, {50, 6}});
    // One byte behind the 24-byte record: it lands in danach only if the repeated entries are
    // consumed too.
    bytes.push_back(77);
    CLesestrom strom(bytes);
    CFaehigkeitsWerte geladen;
    std::uint8_t danach = 0;
    ASSERT_TRUE(Lies(&strom, geladen, danach));
    EXPECT_EQ(geladen.Get(3, 0), 12);
    EXPECT_EQ(geladen.Get(50, 0), 2);
    EXPECT_EQ(danach, 77);
}

TEST(FaehigkeitsWerte, ACutOrOverlongRecordFailsTheLoadAndLeavesTheSkillsAsTheyWere) {
    // The first record has 14 bytes where a count of 3 needs 19, the second 9 where 1000 needs
    // 5004.
    for (const Bytes& bytes : {Eintraege(3, {{3, 12}, {4, 15}}), Eintraege(1000, {{3, 12}})}) {
        CLesestrom strom(bytes);
        CFaehigkeitsWerte geladen;
        geladen.Set(5, 99);
        EXPECT_FALSE(Lies(&strom, geladen));
        EXPECT_EQ(strom.LoadError(), NSpielkern_dll::LoadGame_e::Beschaedigt);
        EXPECT_EQ(geladen.Get(5, 0), 99);
        // Skill 3 stands complete in both records, so its absence shows that a failed load keeps
        // nothing it had already read.
        EXPECT_FALSE(geladen.Hat(3));
    }
}

} // namespace
