// A manager who leaves the training to his assistant, followed through the first weeks of a season next to the
// computer teams of his league: the assistant plans every week, also those in which the game asks the front end for
// an autosave that this front end never makes, and the squad keeps its condition in the range the computer keeps.

#include "support/Testwelt.h"

#include "spielkern/ILiga.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

double MittlereKondition(const ITeam& team) {
    double summe = 0;
    for (int i = 0; i < team.GetAnzahlSpieler(); ++i)
        summe += team.GetSpieler(static_cast<std::uint32_t>(i))->GetKondition();
    return team.GetAnzahlSpieler() > 0 ? summe / team.GetAnzahlSpieler() : 0;
}

} // namespace

TEST(WeltKondition, TheAssistantPlansEveryWeekAndTheSquadStaysFit) {
    CTestwelt welt({kDeutschland}, 3, "2", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.bereit);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    welt.vorstandHaeltZuIhm = true;
    ILogik& logik = welt.Logik();
    ITeam& team = *welt.Verein()->GetProfis();
    const ILiga* liga = team.GetLiga();
    ASSERT_NE(liga, nullptr);
    std::vector<const ITeam*> computer;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        const IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (verein && verein->IstComputer() && verein->GetProfis() && verein->GetProfis()->GetLiga() == liga)
            computer.push_back(verein->GetProfis());
    }
    ASSERT_GT(computer.size(), 10u);

    // Ten weeks from the first Monday on: each week the team must train by a plan, never by the stand-in units that
    // a team without one gets, whether or not the game asked for an autosave on the Sunday before.
    welt.SpieleBis([&] { return logik.GetDatum()->GetWochentagIndex() == 0; }, 7);
    int ohnePlan = 0;
    for (int woche = 0; woche < 10; ++woche) {
        const auto kw = static_cast<std::uint8_t>(logik.GetDatum()->GetKalenderwoche());
        ohnePlan += team.FindTrainingsplan(kw) == nullptr;
        welt.Spiele(7);
    }
    EXPECT_GT(welt.anzahl[Signal::AutosaveFaellig], 0) << "no week with an autosave request was followed";
    EXPECT_EQ(ohnePlan, 0);

    double tiefste = 120, hoechste = 0;
    for (const ITeam* t : computer) {
        tiefste = std::min(tiefste, MittlereKondition(*t));
        hoechste = std::max(hoechste, MittlereKondition(*t));
    }
    const double eigene = MittlereKondition(team);
    std::printf("condition after ten weeks: the manager's team %.1f, the computer teams of his league %.1f..%.1f\n",
                eigene, tiefste, hoechste);
    EXPECT_GE(eigene, tiefste);
    EXPECT_LE(eigene, 120);
}
