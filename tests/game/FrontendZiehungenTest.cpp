// What a front end asks the library to draw comes from a generator of its own: a game plays the same whatever its
// front end asks, while the game's own draws of the same kind still come from the world's generator.
#include "foundation/Random.h"
#include "game/Logik.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class FrontendZiehungen : public TManagerwelt<FrontendZiehungen> {};

} // namespace

TEST_F(FrontendZiehungen, ARandomNameForTheFrontEndDrawsNothingOfTheGames) {
    ASSERT_TRUE(s_pWelt->Bereit());
    ILogik& logik = s_pWelt->Logik();
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    std::set<std::u16string> namen;
    for (int i = 0; i < 20; ++i) {
        std::u16string vorname, nachname;
        logik.GeneriereName(CTestwelt::kDeutschland, vorname, nachname);
        EXPECT_FALSE(vorname.empty());
        EXPECT_FALSE(nachname.empty());
        namen.insert(vorname + u' ' + nachname);
    }
    EXPECT_EQ(GetRandom()->GetPosition(), vorher);
    EXPECT_GT(namen.size(), 1u) << "a new name on every call";

    // The game's own name, for a letter of its newspaper, is one of the world's draws.
    std::u16string vorname, nachname;
    GetLogik()->GeneriereName(CTestwelt::kDeutschland, vorname, nachname, *GetRandom());
    EXPECT_FALSE(vorname.empty());
    EXPECT_NE(GetRandom()->GetPosition(), vorher);
}
