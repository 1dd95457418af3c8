// The clubs that a human manager's pool of job offers is drawn from.

#include "clubs/Verein.h"
#include "events/KarriereEreignisse.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

/// A manager's first team in the lower third of a league of six, whose other teams are computer clubs'.
struct Angebotspool : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 5, 20));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        for (int platz = 0; platz < 6; ++platz) {
            CTeam* const team = platz == 4 ? CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis))
                                           : CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId()));
            liga->AddTeam(team);
            ids.push_back(team->GetId());
        }
    }
    void TearDown() override {
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    CLiga* liga = nullptr;
    std::vector<int> ids;
};

} // namespace

// A team drawn from a section of a league that is of the manager's own club is drawn again, from the whole section:
// here, where his club counts as a computer club and its team stands in the lower third with one other, every draw
// of the lower third may take his team first. After the season's last matchday a team outside the first division's
// lead is offered the draws of its league's lower third (at 30 %) and middle third (at 20 - its place, here 0),
// round after round until the pool is full or 200 rounds are over.
TEST_F(Angebotspool, ATeamOfTheManagersOwnClubIsDrawnAgainFromTheWholeSection) {
    verein->SetzeBitsetBit(VereinsBit::IstComputer, true);
    const int eigenes = ids[4];
    for (const std::uint32_t seed : {1u, 7u, 4711u}) {
        GetRandom()->Seed(seed);
        CRandom los = *GetRandom();
        std::vector<int> erwartet;
        const auto nimm = [&](int id, int chance) {
            if (std::ranges::find(erwartet, id) != erwartet.end()) return;
            if (los.RandRange(0, 100) > chance) return;
            erwartet.push_back(id);
        };
        for (int runde = 0; runde < 200 && erwartet.size() < 10; ++runde) {
            int id = eigenes;
            while (id == eigenes) id = ids[4 + los.Modulo(2)];
            nimm(id, 30);
            nimm(ids[2 + los.Modulo(2)], 20);
        }
        ASSERT_FALSE(erwartet.empty());

        CEreignisVereinsangebotspoolErstellen::FuellePool(user, AngebotsPhase::Saisonende);
        EXPECT_EQ(GetRandom()->GetPosition(), los.GetPosition()) << seed;
        std::vector<int> pool(user->m_aiAngebotspool.begin(), user->m_aiAngebotspool.end());
        std::erase(pool, -1);
        EXPECT_EQ(pool, erwartet) << seed;
    }
}
