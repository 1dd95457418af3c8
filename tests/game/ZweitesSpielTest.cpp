// A front end's user may begin or load one game after another without leaving it: each game goes as it would in a
// process of its own.

#include "foundation/Random.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr auto kOesterreich = NSpielkern_dll::LaenderTyp::AUT;
constexpr std::uint32_t kSaat = 7;
constexpr int kTage = 40;

std::vector<char> Datei(const std::string& pfad) {
    std::ifstream gelesen(pfad, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
}

/// Begins a new game in the facade that holds the world, from the seed, as a fresh process with that seed would.
bool Beginne(CTestwelt& welt, std::vector<NSpielkern_dll::LaenderTyp> laender, std::int32_t unterligen,
             std::uint32_t saat) {
    GetRandom()->Seed(saat);
    NPlattform::srand(saat);
    SSpielstartDaten start;
    start.Laender = std::move(laender);
    start.Unterligen = unterligen;
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start,
                               sizeof start);
    return welt.Logik().GetLandAnzahl() > 0;
}

/// Austria from the seed, played for some weeks and saved: the savegame's bytes.
std::vector<char> Oesterreich(CTestwelt& welt, const std::string& name) {
    welt.Spiele(kTage);
    if (welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != 0) return {};
    return Datei("save/" + name + ".sav");
}

} // namespace

// The same game, begun after another game in the same facade, plays and saves as it does begun first.
TEST(ZweitesSpiel, AGameBegunAfterAnotherGoesAsItDoesBegunFirst) {
    std::vector<char> zuerst;
    {
        CTestwelt welt({kOesterreich}, 0, std::to_string(kSaat).c_str());
        ASSERT_TRUE(welt.bereit);
        zuerst = Oesterreich(welt, "zuerst");
    }
    ASSERT_FALSE(zuerst.empty());

    const struct {
        const char* fall;
        std::function<bool(CTestwelt&)> vorher;
    } faelle[] = {
        {"after a new game of other countries",
         [](CTestwelt& welt) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG, NSpielkern_dll::LaenderTyp::GER}, 1, 3)) return false;
             welt.Spiele(70);
             return true;
         }},
        {"after a loaded game played on",
         [](CTestwelt& welt) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 1, 5)) return false;
             welt.Spiele(60);
             if (welt.Speichere(u"save\\vorher.sav") != 0 || welt.Lade(u"save\\vorher.sav") != 0) return false;
             welt.Spiele(10);
             return true;
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(fall.vorher(welt));
        ASSERT_TRUE(Beginne(welt, {kOesterreich}, 0, kSaat));
        EXPECT_TRUE(Oesterreich(welt, "danach") == zuerst);
    }
}
