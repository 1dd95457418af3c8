#include "world/Platzierung.h"
#include "cups/Pokal.h"
#include "platform/Dateien.h"
#include "spielkern/Datum.h"
#include "spielkern/ILogik.h"
#include "spielkern/LigaDaten.h"
#include "spielkern/Signale.h"
#include "support/Neuspiel.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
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

// A tester's pokale.ini names a title holder by his country's type and his top league's ranking place, counted from
// 1. A place that names no slot, 0, one below it or one behind the last, gives the title to no team; the lowest
// number a line can hold is such a place too, not one that runs round to a slot.
TEST_F(Platzierung, APokaleIniPlaceThatNamesNoSlotGivesTheTitleToNoTeam) {
    ASSERT_TRUE(NeueWelt().bereit);
    const CLiga* liga = CLand::GetLandByTyp(LaenderTyp::GER)->GetErsteLiga();
    ASSERT_NE(liga, nullptr);
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    const int vorher = championsLeague->GetTitelverteidiger();
    const int erster = liga->GetTeamIdAufPlatzierung(0);
    const int zweiter = liga->GetTeamIdAufPlatzierung(1);
    ASSERT_NE(erster, -1);
    ASSERT_NE(zweiter, -1);
    const std::string datei = NPlattform::ArbeitsPfadZumSchreiben("pokale.ini");
    const struct {
        const char* zeile;
        int halter;
    } faelle[] = {
        {"CL Sieger Land 12, Platz 2", zweiter},       {"CL Sieger Land 12, Platz 0", -1},
        {"CL Sieger Land 12, Platz -3", -1},           {"CL Sieger Land 12, Platz -2147483648", -1},
        {"CL Sieger Land 12, Platz -99999999999", -1}, {"CL Sieger Land 12, Platz 41", -1},
    };
    for (const auto& fall : faelle) {
        championsLeague->SetTitelverteidiger(erster);
        ASSERT_TRUE(NPlattform::SchreibeDatei(datei, std::string(fall.zeile) + "\n"));
        CPlatzierung().Berechne();
        EXPECT_EQ(championsLeague->GetTitelverteidiger(), fall.halter) << fall.zeile;
    }
    std::remove(datei.c_str());
    championsLeague->SetTitelverteidiger(vorher);
}
