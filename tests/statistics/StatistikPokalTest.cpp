#include "statistics/StatistikPokal.h"
#include "cups/Pokal.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Spielbericht.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NSpielberechnung;

namespace {

/// A cup of a single round, so that its one match is the final.
struct Endspielpokal final : CPokal {
    Endspielpokal() : CPokal(PokalTyp::SchweizPokal) { SetzeRundenplan(2008, {{0, {5}}}); }
};

struct Pokalendspiele : testing::Test {
    void TearDown() override {
        LeereChangedMaps();
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
    }

    /// A frozen final with the given goals and shoot-out goals per side.
    static CSpielbericht* Endspiel(const CPokal& pokal, std::array<int, 2> tore, std::array<int, 2> elfmeter) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetArt(SpielTyp::Pokal);
        spiel->SetWettbewerbId(pokal.GetId());
        spiel->SetTeam1Id(1001);
        spiel->SetTeam2Id(1002);
        for (int seite : {0, 1}) {
            for (int i = 0; i < tore[seite]; ++i) {
                CSpielTorchance tor;
                tor.m_iTeamId = seite == 0 ? 1001 : 1002;
                tor.m_u8Flags = CSpielTorchance::Tor;
                spiel->SetMinute(60);
                spiel->AddEreignis(&tor);
            }
            for (int i = 0; i < elfmeter[seite]; ++i) {
                CSpielElfmeter schuss;
                schuss.m_iTeamId = seite == 0 ? 1001 : 1002;
                schuss.m_bTor = true;
                spiel->SetMinute(120);
                spiel->AddEreignis(&schuss);
            }
        }
        spiel->SetMinute(120);
        spiel->ErgebnisFestschreiben(true);
        return spiel;
    }
};

} // namespace

// A final's score with the shoot-out beyond what its byte holds is kept as the most it holds, never as what wraps.
TEST_F(Pokalendspiele, AFinalsScoreBeyondItsByteIsKeptAsTheMostItHolds) {
    CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<Endspielpokal>());
    ASSERT_TRUE(pokal->IstFinale());
    CStatistikPokalendspiele statistik(pokal->GetId());
    statistik.AddSpiel(Endspiel(*pokal, {250, 250}, {10, 9}));
    statistik.AddSpiel(Endspiel(*pokal, {3, 1}, {0, 0}));

    std::vector<SEndspiel> liste;
    statistik.GetEndspiele(liste);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(std::pair(int{liste[0].Tore1}, int{liste[0].Tore2}), std::pair(255, 255));
    EXPECT_EQ(std::pair(int{liste[1].Tore1}, int{liste[1].Tore2}), std::pair(3, 1));
}
