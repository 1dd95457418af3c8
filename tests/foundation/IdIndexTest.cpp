#include "foundation/IdIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int ERSTE = CRegisterKern::ERSTE_ID;

template <class Index>
class IdIndex : public ::testing::Test {};
using Indizes = ::testing::Types<CIdIndex, CSeltenerIdIndex>;
TYPED_TEST_SUITE(IdIndex, Indizes);

// Registry IDs land in the array, every other key in the map; both answer -1 for a key never set, and a later
// value replaces an earlier one. The index for rare values answers the same as the plain one.
TYPED_TEST(IdIndex, AnswersForEveryKindOfKey) {
    TypeParam index;
    const int schluessel[] = {ERSTE,     ERSTE + 1, ERSTE + 63, ERSTE + 64, ERSTE + 70000, ERSTE + (1 << 22),
                              ERSTE - 1, 0,         -1,         INT_MIN,    INT_MAX};
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), -1) << s;
    for (const int s : schluessel) EXPECT_FALSE(index.Hat(s)) << s;
    for (const int s : schluessel) index.Set(s, s % 1000 + 5);
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), s % 1000 + 5) << s;
    for (const int s : schluessel) EXPECT_TRUE(index.Hat(s)) << s;
    EXPECT_EQ(index.Get(ERSTE + 2), -1);
    EXPECT_EQ(index.Get(ERSTE + 69999), -1);

    index.Set(ERSTE + 1, 42);
    index.Set(-1, -1);
    EXPECT_EQ(index.Get(ERSTE + 1), 42);
    EXPECT_EQ(index.Get(-1), -1);
    EXPECT_FALSE(index.Hat(-1));

    index.Clear();
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), -1) << s;
    for (const int s : schluessel) EXPECT_FALSE(index.Hat(s)) << s;
}

// A value taken away and set again, beside its neighbours in the same word of bits and across the array's growth.
TYPED_TEST(IdIndex, AValueTakenAwayIsGoneAndMayComeBack) {
    TypeParam index;
    for (int i = 0; i < 200; ++i) index.Set(ERSTE + i, i % 3 == 0 ? i : -1);
    index.Set(ERSTE + 63, -1);
    index.Set(ERSTE + 5000, 9);
    index.Set(ERSTE + 64, 1);
    for (int i = 0; i < 200; ++i) {
        const int erwartet = i == 63 ? -1 : i == 64 ? 1 : i % 3 == 0 ? i : -1;
        EXPECT_EQ(index.Get(ERSTE + i), erwartet) << i;
        EXPECT_EQ(index.Hat(ERSTE + i), erwartet != -1) << i;
    }
    EXPECT_EQ(index.Get(ERSTE + 5000), 9);
    index.Set(ERSTE + 5000, -1);
    index.Set(ERSTE + 63, 70);
    EXPECT_EQ(index.Get(ERSTE + 5000), -1);
    EXPECT_FALSE(index.Hat(ERSTE + 5000));
    EXPECT_EQ(index.Get(ERSTE + 63), 70);
    EXPECT_TRUE(index.Hat(ERSTE + 63));
    EXPECT_EQ(index.Get(ERSTE + 4999), -1);
}

// The walk in order gives what an ordered map of the same keys gives: values set, replaced and taken away again,
// across the array's growth. Once a key lies outside the array the walk refuses, even after that key's value is gone,
// and a cleared index walks again.
TYPED_TEST(IdIndex, WalksItsKeysInOrderOrRefuses) {
    TypeParam index;
    std::map<int, int> erwartet;
    const auto setze = [&](int s, int wert) {
        index.Set(s, wert);
        if (wert == -1)
            erwartet.erase(s);
        else
            erwartet[s] = wert;
    };
    for (const int i : {5000, 3, 64, 63, 0, 129, 4999}) setze(ERSTE + i, i + 1);
    setze(ERSTE + 63, -1);
    setze(ERSTE + 3, 77);
    setze(ERSTE + 6000, -1);
    std::vector<std::pair<int, int>> gelaufen;
    const auto merke = [&gelaufen](std::int32_t s, int wert) { gelaufen.emplace_back(s, wert); };
    EXPECT_TRUE(index.FuerAlleInOrdnung(merke));
    const std::vector<std::pair<int, int>> inOrdnung(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gelaufen, inOrdnung);

    for (const int aussen : {ERSTE - 1, ERSTE + (1 << 22)}) {
        index.Set(aussen, 1);
        index.Set(aussen, -1);
        gelaufen.clear();
        EXPECT_FALSE(index.FuerAlleInOrdnung(merke)) << aussen;
        EXPECT_TRUE(gelaufen.empty());
        index.Clear();
        EXPECT_TRUE(index.FuerAlleInOrdnung(merke));
        EXPECT_TRUE(gelaufen.empty());
    }
}

TEST(IdIndex, KeepsPointersWithNullForNone) {
    const int wert = 7;
    TIdIndex<const int*, nullptr> index;
    index.Set(ERSTE + 3, &wert);
    index.Set(-1, &wert);
    EXPECT_EQ(index.Get(ERSTE + 3), &wert);
    EXPECT_EQ(index.Get(-1), &wert);
    EXPECT_EQ(index.Get(ERSTE + 2), nullptr);
    index.Set(ERSTE + 3, nullptr);
    EXPECT_EQ(index.Get(ERSTE + 3), nullptr);
}

} // namespace

// Emptied in place, the index answers as a new one: no value, no key in its walk, and a value set again is found.
TYPED_TEST(IdIndex, EmptiedInPlaceItHoldsNoValueUntilOneIsSetAgain) {
    TypeParam index;
    for (const int s : {ERSTE, ERSTE + 64, ERSTE + 5000, -1}) index.Set(s, 7);
    index.Leere();
    for (const int s : {ERSTE, ERSTE + 64, ERSTE + 5000, -1}) {
        EXPECT_EQ(index.Get(s), -1) << s;
        EXPECT_FALSE(index.Hat(s)) << s;
    }
    int gefunden = 0;
    EXPECT_TRUE(index.FuerAlleInOrdnung([&](int, int) { ++gefunden; }));
    EXPECT_EQ(gefunden, 0);
    index.Set(ERSTE + 64, 3);
    EXPECT_EQ(index.Get(ERSTE + 64), 3);
    EXPECT_EQ(index.Get(ERSTE + 5000), -1);
    index.Set(ERSTE + 64, -1);
    EXPECT_FALSE(index.Hat(ERSTE + 64));
}

// Marks by ID answer for every kind of key, a mark taken away leaves its neighbours in the same word of bits, and a
// cleared set holds none, however far its array had grown.
TEST(IdMarken, MarkAndUnmarkEveryKindOfKey) {
    CIdMarken marken;
    const int schluessel[] = {ERSTE,     ERSTE + 1, ERSTE + 63, ERSTE + 64, ERSTE + 70000, ERSTE + (1 << 22),
                              ERSTE - 1, 0,         -1,         INT_MIN,    INT_MAX};
    for (const int s : schluessel) EXPECT_FALSE(marken.Hat(s)) << s;
    for (const int s : schluessel) marken.Setze(s);
    for (const int s : schluessel) EXPECT_TRUE(marken.Hat(s)) << s;
    EXPECT_FALSE(marken.Hat(ERSTE + 2));
    EXPECT_FALSE(marken.Hat(ERSTE + 69999));

    marken.Loesche(ERSTE + 63);
    marken.Loesche(-1);
    marken.Loesche(ERSTE + 5000);
    EXPECT_FALSE(marken.Hat(ERSTE + 63));
    EXPECT_FALSE(marken.Hat(-1));
    EXPECT_TRUE(marken.Hat(ERSTE + 1));
    EXPECT_TRUE(marken.Hat(ERSTE + 64));
    EXPECT_TRUE(marken.Hat(INT_MIN));
    marken.Setze(ERSTE + 63);
    EXPECT_TRUE(marken.Hat(ERSTE + 63));

    marken.Clear();
    for (const int s : schluessel) EXPECT_FALSE(marken.Hat(s)) << s;
    marken.Setze(ERSTE + 64);
    EXPECT_TRUE(marken.Hat(ERSTE + 64));
    EXPECT_FALSE(marken.Hat(ERSTE + 63));
}
