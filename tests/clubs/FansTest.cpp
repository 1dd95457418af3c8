#include "clubs/Fans.h"
#include "foundation/Random.h"
#include "game/Logik.h"

#include <gtest/gtest.h>

#include <set>

TEST(Fanclubs, ANewFanClubDrawsItsNameUntilItFindsAFreeOneAndNoneWhenAllAreTaken) {
    GetLogik()->SetDatum(CDatum(2006, 8, 14));
    CFans fans;
    fans.Initialisiere(-1);
    GetRandom()->Seed(11);
    CRandom erwartet = *GetRandom();
    std::set<std::int32_t> vergeben;
    for (int n = 0; n < CFanClub::ANZAHL_NAMEN; ++n) {
        std::int32_t name = static_cast<std::int32_t>(erwartet.Rand() % CFanClub::ANZAHL_NAMEN);
        while (vergeben.contains(name)) name = static_cast<std::int32_t>(erwartet.Rand() % CFanClub::ANZAHL_NAMEN);
        vergeben.insert(name);
        const CFanClub* const fanclub = fans.GruendeFanclub();
        ASSERT_NE(fanclub, nullptr);
        EXPECT_EQ(fanclub->GetNamensIndex(), name) << "club " << n;
    }
    EXPECT_EQ(GetRandom()->Rand(), erwartet.Rand());
    // Every name is taken: no club, and no endless search.
    EXPECT_EQ(fans.GruendeFanclub(), nullptr);
}
