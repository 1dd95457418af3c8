// A front end's user may begin or load one game after another without leaving it: each game goes as it would in a
// process of its own.

#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "spielkern/IZeitung.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Altstand.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <cstring>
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
        {"after a game whose newspaper the front end read every week",
         [](CTestwelt& welt) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 0, 5)) return false;
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), false)) return false;
             for (int woche = 0; woche < 3; ++woche) {
                 welt.Spiele(7);
                 welt.Logik().GetZeitung()->BuildAusgabe();
             }
             return welt.Logik().GetZeitung()->GetAnzahlRubriken() > 0;
         }},
        // The developer options of cups, championships and the whole world travel with a game: those of a game
        // saved where the options file switched them off come with its load, and go with the next game begun.
        {"after a loaded game whose developer options were others",
         [](CTestwelt& welt) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 0, 5)) return false;
             welt.Spiele(5);
             SEntwicklerOptionen& entwickler = GetEntwicklerOptionen();
             entwickler.m_bPokale = entwickler.m_bMeisterschaften = entwickler.m_bKomplettewelt = false;
             const bool gespeichert = welt.Speichere(u"save\\ohne_pokale.sav") == 0;
             entwickler.m_bPokale = entwickler.m_bMeisterschaften = entwickler.m_bKomplettewelt = true;
             if (!gespeichert || welt.Lade(u"save\\ohne_pokale.sav") != 0 || entwickler.m_bPokale) return false;
             welt.Spiele(5);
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

// What a game saves at its very start, and what a savegame loaded after another game plays on to, are the same as in
// a facade that played nothing before.
TEST(ZweitesSpiel, AGameSavedAtItsStartOrLoadedAfterAnotherIsSavedAsInAFacadeThatPlayedNothing) {
    // Another game played in the facade first: a manager's matches, saved and loaded, and played on.
    const auto vorher = [](CTestwelt& welt) {
        if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG, NSpielkern_dll::LaenderTyp::GER}, 1, 3)) return false;
        if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), false)) return false;
        welt.Spiele(70);
        if (welt.Speichere(u"save\\vorher.sav") != 0 || welt.Lade(u"save\\vorher.sav") != 0) return false;
        welt.Spiele(5);
        return true;
    };
    const auto gespeichert = [](CTestwelt& welt, const std::string& name) {
        if (welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != 0)
            return std::vector<char>{};
        return Datei("save/" + name + ".sav");
    };
    // A new game saved before its first day is played.
    const auto neu = [&](CTestwelt& welt, const std::string& name) {
        if (!Beginne(welt, {kOesterreich}, 0, kSaat)) return std::vector<char>{};
        return gespeichert(welt, name);
    };
    // The savegame of some weeks of Austria, loaded and played on for some days.
    std::vector<char> vorlage;
    {
        CTestwelt welt({kOesterreich}, 0, std::to_string(kSaat).c_str());
        ASSERT_TRUE(welt.bereit);
        vorlage = Oesterreich(welt, "vorlage");
    }
    ASSERT_FALSE(vorlage.empty());
    const auto geladen = [&](CTestwelt& welt, const std::string& name) {
        std::ofstream("save/geladen.sav", std::ios::binary).write(vorlage.data(), std::streamsize(vorlage.size()));
        if (welt.Lade(u"save\\geladen.sav") != 0) return std::vector<char>{};
        welt.Spiele(10);
        return gespeichert(welt, name);
    };

    const struct {
        const char* fall;
        std::function<std::vector<char>(CTestwelt&, const std::string&)> spiel;
    } faelle[] = {{"a new game saved at once", neu}, {"a savegame loaded and played on", geladen}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        std::vector<char> allein;
        {
            CTestwelt welt({kOesterreich}, 0, "1");
            ASSERT_TRUE(welt.bereit);
            allein = fall.spiel(welt, "allein");
        }
        ASSERT_FALSE(allein.empty());
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(vorher(welt));
        EXPECT_TRUE(fall.spiel(welt, "danach") == allein);
    }
}

// The third date of the facade comes only from a savegame: a game begun, or no game at all, after a loaded one has the
// date of a facade that loaded nothing (year, month, day and hour 0).
TEST(ZweitesSpiel, AGameBegunOrEndedAfterALoadedOneKeepsNoThirdDateOfIt) {
    const auto bytes = [](const CDatum& datum) {
        std::string b(sizeof datum, '\0');
        std::memcpy(b.data(), &datum, sizeof datum);
        return b;
    };
    const std::string keines = bytes(CDatum(0, 0, 0, 0));
    const std::string gesetzt = bytes(CDatum(2031, 5, 17, 9));

    const struct {
        const char* fall;
        std::function<bool(CTestwelt&)> danach;
    } faelle[] = {
        {"a new game begun", [](CTestwelt& welt) { return Beginne(welt, {kOesterreich}, 0, kSaat); }},
        {"the game ended",
         [](CTestwelt& welt) {
             welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden),
                                        nullptr, 0);
             return welt.Logik().GetLandAnzahl() == 0;
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_TRUE(welt.bereit);
        welt.Spiele(3);
        ASSERT_EQ(welt.Speichere(u"save\\datum3.sav"), 0u);
        ASSERT_EQ(bytes(*welt.Logik().GetDatum3()), keines);

        // The game as a savegame of a version before the checksum's lies in its file, unchunked: the facade's record
        // holds the game date, the autosave number, two bytes and the third date.
        const std::string pfad = "save/datum3_offen.sav";
        SpeichereAlsVersion(CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1, pfad, false);
        const std::vector<char> gelesen = Datei(pfad);
        std::string datei(gelesen.begin(), gelesen.end());
        const std::string vorne = bytes(*welt.Logik().GetDatum());
        constexpr std::size_t kAbstand = sizeof(CDatum) + sizeof(std::int32_t) + 2;
        std::vector<std::size_t> stellen;
        for (std::size_t stelle = datei.find(vorne); stelle != std::string::npos;
             stelle = datei.find(vorne, stelle + 1))
            if (datei.compare(stelle + kAbstand, keines.size(), keines) == 0) stellen.push_back(stelle + kAbstand);
        ASSERT_EQ(stellen.size(), 1u);
        datei.replace(stellen.front(), gesetzt.size(), gesetzt);
        std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(datei.data(), std::streamsize(datei.size()));

        ASSERT_EQ(welt.Lade(u"save\\datum3_offen.sav"),
                  static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion));
        ASSERT_EQ(bytes(*welt.Logik().GetDatum3()), gesetzt);
        ASSERT_TRUE(fall.danach(welt));
        EXPECT_EQ(bytes(*welt.Logik().GetDatum3()), keines);
    }
}
