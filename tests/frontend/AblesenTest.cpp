// A front end may look at the world as often as it likes: the same seed and the same commands give the same game
// whatever it reads. Each reading is made through the interfaces on every day of a played stretch, and the game saved
// at its end must be the one that a front end that read nothing saves.

#include "spielkern/IBerater.h"
#include "spielkern/ILiga.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IZeitung.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Ablesung = std::function<void(ILogik&)>;

constexpr int kTage = 10;
constexpr std::uint32_t kGespeichert = 0;

void JedesTeam(ILogik& logik, const std::function<void(ITeam&)>& tu) {
    for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i)
        if (ITeam* team = logik.GetKader(static_cast<std::int32_t>(i))) tu(*team);
}

void JederSpieler(ILogik& logik, const std::function<void(ISpieler&)>& tu) {
    for (std::int32_t i = 0; ISpieler* spieler = logik.GetSpieler(i); ++i) tu(*spieler);
}

/// Germany with its divisions and a manager at the club that the forecast puts first, played for `kTage` days with
/// the reading made on every hour; the bytes of the game saved at the end, empty when it could not be played.
std::vector<char> Spiele(const Ablesung& ablesung, const std::string& name) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return {};
    const std::uint32_t ende = welt.Tag() + kTage;
    while (welt.Tag() < ende) {
        if (ablesung) ablesung(welt.Logik());
        welt.Stunde();
    }
    const std::string pfad = "save/" + name + ".sav";
    if (welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != kGespeichert) return {};
    std::ifstream gelesen(pfad, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
}

struct SFall {
    const char* was;
    Ablesung ablesung;
};

const SFall kFaelle[] = {
    // A team outside the leagues, whose line-up nobody keeps, is measured in the eleven it would get.
    {"the strength of every team's parts",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             static_cast<void>(team.GetTorwartStaerke());
             for (const bool fitness : {false, true}) {
                 static_cast<void>(team.GetAbwehrStaerke(fitness));
                 static_cast<void>(team.GetMittelfeldStaerke(fitness));
                 static_cast<void>(team.GetSturmStaerke(fitness));
             }
             for (const auto teil : {MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Sturm})
                 static_cast<void>(team.GetMannschaftsteilStaerke(teil, false, true));
         });
     }},
    // A player without an agent is given one, by a draw, only when the game deals with his agent.
    {"every player's agent",
     [](ILogik& logik) { JederSpieler(logik, [](ISpieler& spieler) { static_cast<void>(spieler.GetBerater()); }); }},
    // The level of a team's money, and its class, move on only when the game reads them.
    {"every team's financial level, class and strength bands",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             static_cast<void>(team.GetFinanzlage());
             static_cast<void>(team.GetTeamklasse());
             float min = 0, max = 0;
             for (int rolle = 0; rolle < 4; ++rolle) team.GetStaerkeband(rolle, min, max);
         });
     }},
    // Both answers read the squad's rules by the team's financial level.
    {"whether a team needs its first player, and whether it can let him go",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             ISpieler* spieler = team.GetAnzahlSpieler() > 0 ? team.GetSpieler(0) : nullptr;
             if (!spieler) return;
             static_cast<void>(team.ErmittleTransferbedarf(spieler->GetId(), 0));
             static_cast<void>(team.IstSpielerAbgebbar(spieler));
         });
     }},
    {"the tables, the matches of the day and the newspaper",
     [](ILogik& logik) {
         for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
             ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
             if (ITabelle* tabelle = liga ? liga->GetTabelle() : nullptr)
                 for (int platz = 0; platz < tabelle->GetAnzahlZeilen(); ++platz)
                     static_cast<void>(tabelle->GetZeile(platz));
             std::vector<ISpielbericht*> spiele;
             if (liga) logik.GetLigaSpiele(liga->GetId(), -1, spiele);
         }
         JedesTeam(logik, [&](ITeam& team) { static_cast<void>(logik.GetSpielVonTeam(team.GetId())); });
         if (IZeitung* zeitung = logik.GetZeitung()) static_cast<void>(zeitung->GetMeldung(0, 0));
     }},
};

TEST(Ablesen, WasEinFrontendLiestAendertDasSpielNicht) {
    const std::vector<char> ungelesen = Spiele(nullptr, "ungelesen");
    ASSERT_FALSE(ungelesen.empty());
    int nummer = 0;
    for (const SFall& fall : kFaelle) {
        const std::vector<char> gelesen = Spiele(fall.ablesung, "gelesen" + std::to_string(nummer++));
        ASSERT_FALSE(gelesen.empty()) << fall.was;
        EXPECT_TRUE(gelesen == ungelesen) << "reading " << fall.was << " changed the game";
    }
}

} // namespace
