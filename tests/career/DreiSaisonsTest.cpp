// A manager who lets his assistants pick line-up, tactics and training, turns down every club that asks for one of
// his players and offers his players' running contracts an extension, followed over three seasons next to the
// computer clubs that the forecast put right behind his club. Nothing buys for a club with a human manager and
// nothing fills its squad up, so what he keeps is what he has: he keeps his players, and his club its division.

#include "support/Testwelt.h"

#include "spielkern/Datum.h"
#include "spielkern/ILiga.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ITeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

int Stufe(const ITeam* team) { return team && team->GetLiga() ? team->GetLiga()->GetStufe() : -1; }

/// The first team's players, with the days that their contracts still run.
std::map<std::int32_t, int> Kader(const ITeam& team) {
    std::map<std::int32_t, int> kader;
    for (int i = 0; i < team.GetAnzahlSpieler(); ++i) {
        const ISpieler* spieler = team.GetSpieler(static_cast<std::uint32_t>(i));
        if (!spieler) continue;
        const ISpielerVertrag* vertrag = spieler->GetVertrag();
        kader[spieler->GetId()] = vertrag ? vertrag->TageBisDatum(true) : 0;
    }
    return kader;
}

} // namespace

TEST(DreiSaisons, AManagerWhoKeepsHisSquadHoldsHisClubsDivisionAsTheComputerClubsBehindItDo) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "3", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.bereit);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    // A board that keeps him in office, so that the club stays in the hands of the same manager.
    welt.vorstandHaeltZuIhm = true;
    welt.haeltKader = true;
    ILogik& logik = welt.Logik();
    const ITeam& team = *welt.Verein()->GetProfis();
    ASSERT_EQ(Stufe(&team), 0);
    std::vector<const ITeam*> computer;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        const IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        const ITeam* profis = verein ? verein->GetProfis() : nullptr;
        if (verein && verein->IstComputer() && Stufe(profis) == 0) computer.push_back(profis);
    }
    std::stable_sort(computer.begin(), computer.end(), [](const ITeam* a, const ITeam* b) {
        return a->GetPrognoseplatz() != b->GetPrognoseplatz() ? a->GetPrognoseplatz() < b->GetPrognoseplatz()
                                                              : a->GetId() < b->GetId();
    });
    ASSERT_GE(computer.size(), 3u);
    computer.resize(3);

    int anfragen = 0;
    welt.Antwort = [&](Signal signal, void*) {
        anfragen += signal == Signal::Transferanfrage || signal == Signal::TransferanfrageOhneVerhandlung;
        return false;
    };
    // Day by day, the players who left his first team while their contracts still ran for more than a month.
    int verkauft = 0;
    int kleinsterKader = team.GetAnzahlSpieler();
    std::map<std::int32_t, int> gestern = Kader(team);
    for (int saison = 0; saison < 3; ++saison) {
        const int jahr = logik.GetDatum()->GetJahr() + (logik.GetDatum()->GetMonat() >= 7 ? 1 : 0);
        // The next season has begun once the leagues of 1 August are made.
        const std::uint32_t ende = CDatum(jahr, 8, 1).GetJulianisch();
        while (welt.Tag() < ende) {
            welt.Spiele(1);
            ASSERT_EQ(welt.Verein(), static_cast<IVerein*>(welt.User() ? welt.User()->GetVerein() : nullptr))
                << "he lost his club on " << logik.GetDatum()->GetJahr() << "-" << logik.GetDatum()->GetMonat();
            const std::map<std::int32_t, int> heute = Kader(team);
            for (const auto& [id, tage] : gestern) verkauft += !heute.contains(id) && tage > 30;
            gestern = heute;
            kleinsterKader = std::min(kleinsterKader, team.GetAnzahlSpieler());
        }
        std::printf(
            "season %d: his team at level %d with %d players; the next three of the forecast at levels %d, %d, %d\n",
            saison + 1, Stufe(&team), team.GetAnzahlSpieler(), Stufe(computer[0]), Stufe(computer[1]),
            Stufe(computer[2]));
        EXPECT_EQ(Stufe(&team), 0) << "after season " << saison + 1;
    }
    std::printf("%d requests for his players turned down, %d sold, the squad at least %d players\n", anfragen, verkauft,
                kleinsterKader);
    EXPECT_GT(anfragen, 0) << "no club asked for his players: the refusals were not tried";
    EXPECT_EQ(verkauft, 0);
    EXPECT_GE(kleinsterKader, 18);
}
