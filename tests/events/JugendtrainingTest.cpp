/*
 * Runs the youth training event on a freshly built club under 300 random seeds and sums what each
 * skill gains. The fixture sets up one player with known skills, and the test measures every gain
 * against those same starting values. Single draws are random, so only the totals are compared.
 */
#include "events/VereinsEreignisse.h"
#include "foundation/Random.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

/// A manager's club whose A-youth has one centre back; the B-youth is empty.
struct JugendtrainingTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 4, 8));
        CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis))->SetTeamTyp(TeamTyp::UserProfis);
        CKader* const aJugend = verein->ErzeugeKader(KaderTyp::AJugend);
        verein->ErzeugeKader(KaderTyp::BJugend);
        spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Abwehr);
        // Strong in the two skills that count most in central defence.
        for (int f = Faehigkeit::kErsteFeld; f <= Faehigkeit::kLetzteFeld; ++f)
            spieler->SetFaehigkeit(f, f == 5 || f == 6 ? 10 : 3);
        spieler->BerechnePositionsstaerken();
        aJugend->AddSpieler(spieler, true);
    }
    void TearDown() override {
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    // Owned by the player register: each TearDown leaves it dangling until the next SetUp points
    // it at a new player.
    CSpieler* spieler = nullptr;
};

} // namespace

TEST_F(JugendtrainingTest, TheYouthTrainingRaisesTheSkillsThatCountOnThePlayersBestPosition) {
    ASSERT_EQ(spieler->GetBestePosition(), IdealpositionTyp::Innenverteidiger);
    // Indexed by skill number itself, hence the one extra entry; entries below the first skill
    // stay 0.
    std::array<int, Faehigkeit::kLetzteFeld + 1> erhoeht{};
    for (std::uint32_t saat = 1; saat <= 300; ++saat) {
        // Rebuilding for each seed keeps gains from piling up. The last SetUp leaves a world for
        // the framework's own TearDown.
        TearDown();
        SetUp();
        // Seeded after SetUp, so that no draw made while building shifts the training's.
        GetRandom()->Seed(saat);
        LaufeBeimManager<CEreignisVeranstaltungen>(static_cast<TerminArt>(51), user->GetId());
        // The 10 and 3 must match SetUp: skill 5 going from 10 to 11 counts 1.
        for (int f = Faehigkeit::kErsteFeld; f <= Faehigkeit::kLetzteFeld; ++f)
            erhoeht[f] += spieler->GetFaehigkeit(f) - (f == 5 || f == 6 ? 10 : 3);
    }
    // In central defence skill 5 weighs 23 and skill 8 weighs 8.
    EXPECT_GT(erhoeht[5], 2 * erhoeht[8]) << erhoeht[5] << " against " << erhoeht[8];
    EXPECT_GT(erhoeht[6], erhoeht[7]);
    EXPECT_GE(std::accumulate(erhoeht.begin(), erhoeht.end(), 0), 300) << "each training raises at least one skill";
}
