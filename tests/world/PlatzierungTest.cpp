#include "world/Platzierung.h"
#include "cups/Pokal.h"
#include "spielkern/Datum.h"
#include "spielkern/ILogik.h"
#include "spielkern/LigaDaten.h"
#include "spielkern/Signale.h"
#include "support/Neuspiel.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// A new game of Germany played through its first league rounds, so that the tables have places: each run of the
/// suite plays its own.
class Platzierung : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pWelt.reset();
        s_pWelt = std::make_unique<CGespielteWelt>(30, 24 * 200);
    }
    static void TearDownTestSuite() { s_pWelt.reset(); }

public:
    static inline std::unique_ptr<CGespielteWelt> s_pWelt;
};

CGespielteWelt& NeueWelt() { return *Platzierung::s_pWelt; }

} // namespace

// The Champions League holder's title earns him his place even when he has gone down: his table place is read in his
// country's top league, where he has none, and not as the place he holds in the division below.
TEST_F(Platzierung, AChampionsLeagueHolderWhoHasGoneDownStillTakesAChampionsLeaguePlace) {
    ASSERT_TRUE(NeueWelt().bereit);
    CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    std::vector<CLiga*> zweite;
    land->GetLigenDerStufe(zweite, 1);
    ASSERT_FALSE(zweite.empty());
    // The second division's leader: first in his own league, which is not the top league.
    const int halter = zweite.front()->GetTeamIdAufPlatzierung(0);
    ASSERT_NE(halter, -1);
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    const int vorher = championsLeague->GetTitelverteidiger();
    championsLeague->SetTitelverteidiger(halter);

    CPlatzierung().Berechne();

    const auto& eintraege = land->GetQualiEintraege();
    const auto eintrag = std::ranges::find(eintraege, halter, &SPlatzierungsEintrag::m_iTeamId);
    ASSERT_NE(eintrag, eintraege.end()) << "the holder has no entry";
    EXPECT_EQ(eintrag->m_eCode, PlatzierungsArt::ChampionsLeagueDirekt);
    championsLeague->SetTitelverteidiger(vorher);
}
