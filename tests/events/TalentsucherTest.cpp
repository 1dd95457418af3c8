#include "events/ScoutingEreignisse.h"
#include "foundation/Random.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

namespace {

/// A club whose talent scout has the best eye and whose youth squads are empty.
struct TalentsucherTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 3, 8));
        verein->ErzeugeKader(KaderTyp::AJugend);
        verein->ErzeugeKader(KaderTyp::BJugend);
        CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        scout->SetAngestellterTyp(AufgabenTyp::Talentsucher);
        scout->SetKompetenzDirekt(100);
        verein->AddAngestellten(scout);
    }
    void TearDown() override {
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
};

} // namespace

TEST_F(TalentsucherTest, AFoundTalentsStrengthFollowsTheSkillsHeWasGiven) {
    int gefunden = 0;
    for (std::uint32_t saat = 1; saat <= 40 && gefunden < 5; ++saat) {
        const int vorher = Verwaltung<CSpieler>().GetAnzahl();
        GetRandom()->Seed(saat);
        CEreignisTalentsucher(Heute(), verein->GetId()).Execute();
        if (Verwaltung<CSpieler>().GetAnzahl() == vorher) continue;
        ++gefunden;
        CSpieler& talent = *Verwaltung<CSpieler>().GetAt(vorher);
        if (talent.IstTorwart()) continue;
        const float staerke = talent.GetStaerke();
        // Reading a savegame recomputes the strengths; a fresh talent must not change by it.
        talent.BerechnePositionsstaerken();
        EXPECT_EQ(talent.GetStaerke(), staerke) << "seed " << saat;
    }
    EXPECT_GT(gefunden, 0);
}
