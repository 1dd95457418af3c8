#include "clubs/Fans.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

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

TEST(Fanclubs, FansWithASecondOfficialFanClubDoNotLoad) {
    GetLogik()->SetDatum(CDatum(2006, 8, 14));
    CFans fans;
    fans.Initialisiere(-1);
    fans.GruendeOffiziellenFanclub(u"Die Ersten");
    const CFanClub* const zweiter = fans.GruendeFanclub();
    ASSERT_NE(zweiter, nullptr);
    const Bytes gespeichert = Gespeichert(fans);
    // A fan club's record begins with its ID and the year of its founding, which its official flag follows.
    const auto id = zweiter->GetId();
    const std::uint16_t jahr = 2006;
    Bytes kopf(6);
    std::memcpy(kopf.data(), &id, 4);
    std::memcpy(kopf.data() + 4, &jahr, 2);
    const auto stelle = std::search(gespeichert.begin(), gespeichert.end(), kopf.begin(), kopf.end());
    ASSERT_NE(stelle, gespeichert.end());
    const std::size_t flagge = static_cast<std::size_t>(stelle - gespeichert.begin()) + kopf.size();
    ASSERT_EQ(gespeichert[flagge], 0);

    // The official flag of the second club as saved, and whether the fans load.
    for (const auto& [offiziell, laedt] : std::vector<std::pair<std::uint8_t, bool>>{{0, true}, {1, false}}) {
        Bytes bytes = gespeichert;
        bytes[flagge] = offiziell;
        CLesestrom strom(bytes);
        CFans geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), laedt) << int{offiziell};
        if (laedt) {
            EXPECT_EQ(geladen.GetAnzahlFanclubs(), 2);
        }
    }
}
