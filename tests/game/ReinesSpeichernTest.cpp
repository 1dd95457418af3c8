// Saving a game only reads it: a game saved once, many times or at every hour plays on as the game never saved, two
// saves in a row write the same bytes, and each save leaves the tables and the generators as they stood.

#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "platform/System.h"
#include "spielkern/ILand.h"
#include "spielkern/ITeam.h"
#include "support/Testwelt.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGespeichert = 0;

std::vector<char> Datei(const std::string& name) {
    std::ifstream gelesen("save/" + name + ".sav", std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
}

std::u16string Pfad(const std::string& name) {
    const std::string pfad = "save\\" + name + ".sav";
    return {pfad.begin(), pfad.end()};
}

/// Saves on the save thread. The front end's command that sets the clock back before a save is left out: it moves the
/// game's hours by what it is for, and the save alone is what must leave the game as it stands.
std::uint32_t Speichere(CTestwelt& welt, const std::string& name) { return welt.Speichere(Pfad(name)); }

/// The computer club of the country's top division that the forecast puts at that place, taken by a human manager.
bool NimmVerein(CTestwelt& welt, int prognoseplatz, const char16_t* name) {
    for (std::uint32_t i = 0; i < welt.Logik().GetVereinAnzahl(); ++i) {
        IVerein* verein = welt.Logik().GetVerein(static_cast<std::int32_t>(i));
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        if (team && verein->IstComputer() && team->GetLiga() && team->GetLiga()->GetStufe() == 0 &&
            team->GetPrognoseplatz() == prognoseplatz)
            return welt.NeuerManager(*verein, name) != -1;
    }
    return false;
}

/// What the game keeps of its tables and generators that a save could move: each table's view and order, the count
/// that moves at every sorting, and where both generators stand.
struct SZustand {
    std::uint64_t stand = 0;
    std::vector<std::pair<TabellenAnsicht, std::vector<int>>> tabellen;
    CRandom::SPosition zufall;
    std::uint32_t plattform = 0;
    bool operator==(const SZustand&) const = default;
};

SZustand Zustand() {
    SZustand z{CTabelle::Stand(), {}, GetRandom()->GetPosition(), NPlattform::RandZustand()};
    for (const CTabelle* tabelle : Verwaltung<CTabelle>())
        z.tabellen.emplace_back(tabelle->GetAnsicht(), tabelle->GetZeilenTeams());
    return z;
}

/// A moment of a German season at which a save reads something that the game's own readings would sort a table for.
struct SMoment {
    const char* name;
    /// Whether the manager's team plays a league match on the day of the save.
    bool spieltag;
};

/// The game's readings sort a league table by the view that they read, and leave it so: the manager's table is left
/// sorted by the home matches, as a reading of the day's set-up may leave it, while his team has a match today or not.
bool Dahin(CTestwelt& welt, bool spieltag) {
    // The manager takes his team over an hour after he has come.
    const auto liga = [&welt]() -> CLiga* {
        CTeam* team = welt.User() ? welt.User()->GetProfis() : nullptr;
        return team ? team->GetLigaObjekt() : nullptr;
    };
    if (!welt.SpieleBis([&] { return liga() && liga()->GetAktuellerSpieltag() >= 3; }, 120)) return false;
    const CTeam* team = welt.User()->GetProfis();
    const auto ligaspiel = [team] {
        const CSpielbericht* heute = team->FindAktuellesSpiel();
        return heute && heute->GetArt() == SpielTyp::Liga;
    };
    if (!welt.SpieleBis([&] { return ligaspiel() == spieltag; }, 30)) return false;
    if (!liga()->GetTabelle()) return false;
    liga()->GetTabelle()->Sortiere(TabellenAnsicht::Heim);
    return true;
}

const SMoment kMomente[] = {
    // The header gives the manager's place in his league.
    {"a day without his match", false},
    // The header gives his next opponent: today's league match, and with it the kind of place that his team stands on.
    {"his matchday", true},
};

class ReinesSpeichern : public testing::TestWithParam<SMoment> {
protected:
    /// The world at the moment, with its managers; null when it cannot be made.
    std::unique_ptr<CTestwelt> Welt() {
        auto welt = std::make_unique<CTestwelt>(std::vector{CTestwelt::kDeutschland}, 1, "48611");
        if (!welt->bereit || !welt->Uebernimm(welt->BesterVerein(0, CTestwelt::Wahl::Prognose), true) ||
            !NimmVerein(*welt, 2, u"Zweiter") || !Dahin(*welt, GetParam().spieltag))
            return nullptr;
        return welt;
    }
};

// Saved several times, at once and hour by hour, the game plays on as the game never saved; each save leaves what it
// read as it stood, and two saves in a row write the same bytes.
TEST_P(ReinesSpeichern, AGameSavedGoesOnAsTheGameNeverSaved) {
    constexpr int kStunden = 24;
    std::vector<char> nieGespeichert;
    {
        const auto welt = Welt();
        ASSERT_TRUE(welt);
        for (int stunde = 0; stunde < kStunden; ++stunde) welt->Stunde();
        ASSERT_EQ(Speichere(*welt, "nie"), kGespeichert);
        nieGespeichert = Datei("nie");
        ASSERT_FALSE(nieGespeichert.empty());
    }
    const auto welt = Welt();
    ASSERT_TRUE(welt);
    const SZustand vorher = Zustand();
    ASSERT_EQ(Speichere(*welt, "erst"), kGespeichert);
    EXPECT_TRUE(Zustand() == vorher) << "the first save changed the tables or the generators";
    const SZustand nachDemErsten = Zustand();
    ASSERT_EQ(Speichere(*welt, "zweit"), kGespeichert);
    EXPECT_TRUE(Zustand() == nachDemErsten) << "the second save changed the tables or the generators";
    EXPECT_TRUE(Datei("erst") == Datei("zweit")) << "two saves in a row";
    for (int stunde = 0; stunde < kStunden; ++stunde) {
        const SZustand davor = Zustand();
        ASSERT_EQ(Speichere(*welt, "stunde"), kGespeichert);
        EXPECT_TRUE(Zustand() == davor) << "the save of hour " << stunde;
        welt->Stunde();
    }
    ASSERT_EQ(Speichere(*welt, "immer"), kGespeichert);
    EXPECT_TRUE(Datei("immer") == nieGespeichert) << "saved at every hour and played on";
}

INSTANTIATE_TEST_SUITE_P(Momente, ReinesSpeichern, testing::ValuesIn(kMomente),
                         [](const testing::TestParamInfo<SMoment>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
