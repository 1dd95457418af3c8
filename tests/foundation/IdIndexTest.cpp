#include "foundation/IdIndex.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int ERSTE = CRegisterKern::ERSTE_ID;

// Registry IDs land in the array, every other key in the map; both answer -1 for a key never set, and a later
// value replaces an earlier one.
TEST(IdIndex, AnswersForEveryKindOfKey) {
    CIdIndex index;
    const int schluessel[] = {ERSTE, ERSTE + 1, ERSTE + 70000, ERSTE + (1 << 22), ERSTE - 1, 0, -1, INT_MIN, INT_MAX};
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), -1) << s;
    for (const int s : schluessel) index.Set(s, s % 1000 + 5);
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), s % 1000 + 5) << s;
    EXPECT_EQ(index.Get(ERSTE + 2), -1);
    EXPECT_EQ(index.Get(ERSTE + 69999), -1);

    index.Set(ERSTE + 1, 42);
    index.Set(-1, -1);
    EXPECT_EQ(index.Get(ERSTE + 1), 42);
    EXPECT_EQ(index.Get(-1), -1);

    index.Clear();
    for (const int s : schluessel) EXPECT_EQ(index.Get(s), -1) << s;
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
