// A front end's user may begin or load one game after another without leaving it: each game goes as it would in a
// process of its own.

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "cups/PokalHilfen.h"
#include "foundation/Random.h"
#include "foundation/SpielstandMitschrift.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "spielkern/ILiga.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITransfermarkt.h"
#include "spielkern/IZeitung.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/SpielstandTag.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Altstand.h"
#include "support/Testwelt.h"
#include "support/Versiegelt.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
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
        // A savegame damaged where its referees begin is refused with its staff and texts read: the
        // next game begun has none of them.
        {"after a savegame refused past its staff, before its countries",
         [](CTestwelt& welt) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 0, 5)) return false;
             welt.Spiele(5);
             std::vector<SGelesen> gelesen;
             LeseMit(&gelesen);
             const bool gespeichert = welt.Speichere(u"save\\halb.sav") == 0 && welt.Lade(u"save\\halb.sav") == 0;
             LeseMit(nullptr);
             const std::vector<char> bytes = Datei("save/halb.sav");
             std::string datei(bytes.begin(), bytes.end());
             // The registries' sections in the order of the file: the staff's first, the referees' next.
             std::vector<std::uint64_t> abschnitte;
             for (const SGelesen& g : gelesen) {
                 if (g.m_bTag &&
                     static_cast<std::uint8_t>(datei[g.m_u64Stelle]) == Zahl(SpielstandTag::Datenverwaltung))
                     abschnitte.push_back(g.m_u64Stelle);
             }
             if (!gespeichert || abschnitte.size() < 2) return false;
             datei[abschnitte[1]] = static_cast<char>(Zahl(SpielstandTag::Liga));
             std::ofstream("save/halb.sav", std::ios::binary | std::ios::trunc) << Versiegelt(datei);
             return welt.Lade(u"save\\halb.sav") != 0 && welt.Logik().GetLandAnzahl() == 0 &&
                    Verwaltung<CAngestellte>().GetAnzahl() > 0;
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

namespace {

/// The folder in which a process of its own loads a savegame for the test below, and the test that does it.
constexpr const char* kKindOrdner = "SPIELKERN_FRISCH_LADEN";
constexpr int kWoche = 7;

/// Saves as a front end does: the clock starts again at the game date first. The file's bytes, empty when the save
/// failed.
std::vector<char> SpeichereWie(CTestwelt& welt, const std::string& name) {
    SUhrMeldung uhr{welt.Zeit(), -1};
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen), &uhr,
                               sizeof uhr);
    if (welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != 0) return {};
    return Datei("save/" + name + ".sav");
}

/// Loads as a front end does: the clock goes on where it stood, its hours counted from the front end's time.
std::int32_t LadeWie(CTestwelt& welt, const std::string& name) {
    const std::int32_t ergebnis = welt.Lade(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav");
    SUhrMeldung uhr{welt.Zeit(), -1};
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrFortsetzen), &uhr,
                               sizeof uhr);
    return ergebnis;
}

/// What a front end reads of the world it holds: the header of the savegame it loaded, the date, every country,
/// league with its places, and club.
std::string Ansicht(CTestwelt& welt) {
    std::string s;
    const auto text = [&s](const std::u16string& t) {
        s += '"';
        for (const char16_t c : t) s += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
        s += "\" ";
    };
    const auto zahl = [&s](std::int64_t z) { s += std::to_string(z) + ' '; };
    ILogik& logik = welt.Logik();
    const CSavegameHeader& kopf = *logik.GetSavegameHeader();
    s += "header ";
    for (const std::int64_t z : {std::int64_t{kopf.m_u32Datum}, std::int64_t{kopf.m_iEinstellung},
                                 std::int64_t{kopf.m_u32Version}, std::int64_t{kopf.m_bEndetMitPruefsumme}})
        zahl(z);
    for (const SSavegameEintrag& e : kopf.m_vEintraege) {
        s += "\n  ";
        for (const std::int64_t z : {std::int64_t{e.m_u8Platz}, std::int64_t{e.m_u8Spieltag},
                                     std::int64_t{e.m_iPersonId}, std::int64_t{e.m_iVereinsId}})
            zahl(z);
        s += e.m_strLoginName + ' ';
        for (const std::u16string* t :
             {&e.m_wstrNachname, &e.m_wstrVorname, &e.m_wstrVerein, &e.m_wstrLiga, &e.m_wstrNaechsterGegner})
            text(*t);
    }
    s += "\ndate ";
    zahl(logik.GetDatum()->GetJulianisch());
    zahl(logik.GetDatum()->GetOrdnung());
    for (std::uint32_t i = 0; i < logik.GetLandAnzahl(); ++i) {
        const ILand* land = logik.GetLand(static_cast<std::int32_t>(i));
        s += "\ncountry ";
        zahl(land->GetId());
        zahl(static_cast<int>(land->GetTyp()));
        text(land->GetName());
    }
    for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
        const ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
        s += "\nleague ";
        zahl(liga->GetId());
        text(liga->GetName());
        for (int platz = 0; platz < liga->GetAnzahlPlatzierungen(); ++platz) zahl(liga->GetTeamIdAufPlatzierung(platz));
    }
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        const IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        s += "\nclub ";
        zahl(verein->GetId());
        text(verein->GetName());
    }
    return s + '\n';
}

/// A game loaded and the two things compared: the savegame that it writes and what the front end reads, at once and
/// after a week played on.
struct SGeladen {
    std::vector<char> sofort, nachWoche;
    std::string ansichtSofort, ansichtNachWoche;
};

/// Loads the savegame into the facade and plays it on for a week; empty when the load failed.
SGeladen LadeUndSpiele(CTestwelt& welt, const std::string& name, const std::string& als) {
    SGeladen geladen;
    if (LadeWie(welt, name) != 0) return geladen;
    geladen.ansichtSofort = Ansicht(welt);
    geladen.sofort = SpeichereWie(welt, als + "0");
    welt.Spiele(kWoche);
    geladen.ansichtNachWoche = Ansicht(welt);
    geladen.nachWoche = SpeichereWie(welt, als + std::to_string(kWoche));
    return geladen;
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(inhalt.data(), std::streamsize(inhalt.size()));
}

std::string Text(const std::string& pfad) {
    const std::vector<char> bytes = Datei(pfad);
    return {bytes.begin(), bytes.end()};
}

} // namespace

/// The savegames that the test below loads: of a game some weeks in, and of a new game saved before its first hour.
const std::vector<std::string> kSpielstaende = {"wochen", "neu"};

// Run by the test below in a process of its own, in that test's folder: loads each of its savegames there into a
// facade that has neither begun nor loaded a game, and leaves what the test compares in files.
TEST(ZweitesSpielKind, LoadsTheSavegamesInAProcessOfItsOwn) {
    const char* ordner = std::getenv(kKindOrdner);
    if (!ordner) GTEST_SKIP() << "run by ZweitesSpiel.ASavegameLoadedAfterAnythingGoesOnAsInAProcessOfItsOwn";
    std::filesystem::current_path(ordner);
    for (const std::string& name : kSpielstaende) {
        CTestwelt welt(CTestwelt::SOhneSpiel{});
        ASSERT_TRUE(welt.bereit);
        const SGeladen geladen = LadeUndSpiele(welt, name, "frisch-" + name + "-");
        ASSERT_FALSE(geladen.sofort.empty()) << name;
        ASSERT_FALSE(geladen.nachWoche.empty()) << name;
        SchreibeDatei("save/frisch-" + name + "-0.txt", geladen.ansichtSofort);
        SchreibeDatei("save/frisch-" + name + "-" + std::to_string(kWoche) + ".txt", geladen.ansichtNachWoche);
    }
}

// A savegame goes on as it does loaded in a process that has done nothing else, whatever the facade held or did
// before the load: another game loaded and played, a new game begun and played, a load that was refused after it had
// read half a world, or the same savegame loaded and played before. The savegame that it writes at once and after a
// week, and what a front end reads of it, are those of the process of its own; and that week is the one that the game
// that wrote the savegame played after the save. So for a game some weeks in and for one saved before its first hour,
// whose first season start is still to come.
TEST(ZweitesSpiel, ASavegameLoadedAfterAnythingGoesOnAsInAProcessOfItsOwn) {
    const std::string woche = std::to_string(kWoche);
    // The savegames, of a game with a human manager, and the week that its game played on after each save.
    std::map<std::string, std::vector<char>> geschrieben;
    for (const std::string& name : kSpielstaende) {
        CTestwelt welt({kOesterreich}, 0, std::to_string(kSaat).c_str());
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), false));
        if (name == "wochen") welt.Spiele(kTage);
        ASSERT_FALSE(SpeichereWie(welt, name).empty());
        welt.Spiele(kWoche);
        geschrieben[name] = SpeichereWie(welt, "geschrieben-" + name);
        ASSERT_FALSE(geschrieben[name].empty());
    }
    // Another game, of other countries and another manager, and a damaged savegame of it: written unchunked, as a
    // version before the checksum's did, and cut after more than half of its sections, so that the load reads half
    // of that world and then refuses it.
    {
        CTestwelt welt({NSpielkern_dll::LaenderTyp::ENG}, 0, "5");
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), false));
        welt.Spiele(20);
        ASSERT_FALSE(SpeichereWie(welt, "a").empty());
        SpeichereAlsVersion(CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1, "save/a_alt.sav", false);
        const std::string alt = Text("save/a_alt.sav");
        SchreibeDatei("save/a_kaputt.sav", alt.substr(0, alt.size() * 3 / 5));
    }

    // The same savegames, loaded in a process of its own.
    const std::string ordner = std::filesystem::current_path().string();
    const pid_t kind = fork();
    if (kind == 0) {
        setenv(kKindOrdner, ordner.c_str(), 1);
        // The child runs its one test whatever share of the tests the parent was given, and writes no report of its
        // own over the parent's.
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
            unsetenv(name);
        execl("/proc/self/exe", "test_game", "--gtest_brief=1",
              "--gtest_filter=ZweitesSpielKind.LoadsTheSavegamesInAProcessOfItsOwn", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(kind, 0);
    int status = -1;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::map<std::string, SGeladen> frisch;
    for (const std::string& name : kSpielstaende) {
        SCOPED_TRACE(name);
        const std::string vorne = "save/frisch-" + name + "-";
        frisch[name] = {Datei(vorne + "0.sav"), Datei(vorne + woche + ".sav"), Text(vorne + "0.txt"),
                        Text(vorne + woche + ".txt")};
        ASSERT_FALSE(frisch[name].sofort.empty());
        ASSERT_FALSE(frisch[name].nachWoche.empty());
        EXPECT_TRUE(frisch[name].nachWoche == geschrieben[name]);
    }

    const struct {
        const char* fall;
        std::function<bool(CTestwelt&, const std::string&)> vorher;
    } faelle[] = {
        {"another game loaded and played, its newspaper read",
         [](CTestwelt& welt, const std::string&) {
             if (LadeWie(welt, "a") != 0) return false;
             welt.Spiele(3);
             welt.Logik().GetZeitung()->BuildAusgabe();
             return true;
         }},
        {"a new game begun and played",
         [](CTestwelt& welt, const std::string&) {
             if (!Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 0, 5)) return false;
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), false)) return false;
             welt.Spiele(10);
             return true;
         }},
        {"a new game begun, not yet played",
         [](CTestwelt& welt, const std::string&) { return Beginne(welt, {NSpielkern_dll::LaenderTyp::ENG}, 0, 5); }},
        {"a damaged savegame refused after another game",
         [](CTestwelt& welt, const std::string&) {
             if (LadeWie(welt, "a") != 0) return false;
             welt.Spiele(2);
             const std::int32_t ergebnis = LadeWie(welt, "a_kaputt");
             return ergebnis != 0 && ergebnis != 1;
         }},
        {"the same savegame loaded and played",
         [](CTestwelt& welt, const std::string& name) {
             if (LadeWie(welt, name) != 0) return false;
             welt.Spiele(3);
             return true;
         }},
    };
    for (const std::string& name : kSpielstaende) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(name + ": " + fall.fall);
            CTestwelt welt(CTestwelt::SOhneSpiel{});
            ASSERT_TRUE(welt.bereit);
            ASSERT_TRUE(fall.vorher(welt, name));
            const SGeladen geladen = LadeUndSpiele(welt, name, "danach");
            EXPECT_EQ(geladen.ansichtSofort, frisch[name].ansichtSofort);
            EXPECT_TRUE(geladen.sofort == frisch[name].sofort);
            EXPECT_EQ(geladen.ansichtNachWoche, frisch[name].ansichtNachWoche);
            EXPECT_TRUE(geladen.nachWoche == frisch[name].nachWoche);
        }
    }
}

// The first season start gives the Champions League, the UEFA Cup and the Copa Libertadores the first title holders
// that the world database names, where their clubs are in the world. A game saved before it, in its first hours, and
// loaded in a facade that has built no world gives them the same holders, and goes on as the game that was not saved.
TEST(ZweitesSpiel, AGameSavedBeforeItsFirstSeasonStartGivesTheNamedFirstTitleHolders) {
    const struct {
        NPokal::Titeltraeger titel;
        PokalTyp pokal;
    } genannt[] = {{NPokal::Titeltraeger::ChampionsLeague, PokalTyp::ChampionsLeague},
                   {NPokal::Titeltraeger::UEFACup, PokalTyp::UEFACup},
                   {NPokal::Titeltraeger::CopaLibertadores, PokalTyp::CopaLibertadores}};
    // The weakest first-division clubs by renown, so that none of them is the one that a holder would be without
    // the names.
    std::map<PokalTyp, std::int32_t> teams;
    const auto halter = [&] {
        std::map<PokalTyp, std::int32_t> halter;
        for (const auto& g : genannt) halter[g.pokal] = CPokal::GetPokalByTyp(g.pokal)->GetTitelverteidiger();
        return halter;
    };
    std::vector<char> geschrieben;
    {
        CTestwelt welt({kOesterreich}, 0, std::to_string(kSaat).c_str());
        ASSERT_TRUE(welt.bereit);
        std::vector<const CVerein*> vereine;
        for (const CVerein* verein : Verwaltung<CVerein>())
            if (verein->GetProfis() && verein->GetProfis()->GetLiga() &&
                verein->GetProfis()->GetLiga()->GetStufe() == 0)
                vereine.push_back(verein);
        ASSERT_GE(vereine.size(), std::size(genannt));
        std::stable_sort(vereine.begin(), vereine.end(), [](const CVerein* a, const CVerein* b) {
            return a->GetProfis()->GetRenomeeSumme() < b->GetProfis()->GetRenomeeSumme();
        });
        for (std::size_t i = 0; i < std::size(genannt); ++i) {
            GetLogik()->GetWelt().m_aiErsteTiteltraeger[static_cast<std::size_t>(genannt[i].titel)] =
                vereine[i]->GetLookupKey();
            teams[genannt[i].pokal] = vereine[i]->GetProfis()->GetId();
        }
        ASSERT_FALSE(SpeichereWie(welt, "vor_saisonstart").empty());
        welt.Spiele(kWoche);
        EXPECT_EQ(halter(), teams);
        geschrieben = SpeichereWie(welt, "nach_saisonstart");
    }
    ASSERT_FALSE(geschrieben.empty());
    CTestwelt welt(CTestwelt::SOhneSpiel{});
    ASSERT_TRUE(welt.bereit);
    ASSERT_EQ(LadeWie(welt, "vor_saisonstart"), 0);
    welt.Spiele(kWoche);
    EXPECT_EQ(halter(), teams);
    EXPECT_TRUE(SpeichereWie(welt, "geladen_nach_saisonstart") == geschrieben);
}

// What a game leaves in the facade's shared state goes with it: a savegame loaded after a game is no network game until
// a session starts it, and the front ends' one listing record names nobody and no terms, as in a facade that played
// nothing before.
TEST(ZweitesSpiel, ASavegameLoadedAfterAGameFindsNoneOfItsSharedState) {
    const struct {
        const char* fall;
        bool beenden;
    } faelle[] = {{"loaded over the game", false}, {"loaded after the game was ended", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_TRUE(welt.bereit);
        welt.Spiele(2);
        ASSERT_EQ(welt.Speichere(u"save\\geteilt.sav"), 0u);
        // The first player of a club with a value whom the list takes.
        CSpieler* gelistet = nullptr;
        for (CSpieler* spieler : Verwaltung<CSpieler>())
            if (!gelistet && spieler->GetTeamId() != -1 && spieler->GetMarktwert(true, 0) > 0 &&
                spieler->SetzeAufTransferliste(TransferArt::Verkauf))
                gelistet = spieler;
        ASSERT_NE(gelistet, nullptr);
        const int id = gelistet->GetId();
        ASSERT_GT(gelistet->GetTransfermarktEintrag()->GetPreis(), 0);
        ASSERT_TRUE(g_Sync.synchronisiert) << "a new game's world has been started";

        if (fall.beenden)
            welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden),
                                       nullptr, 0);
        ASSERT_EQ(welt.Lade(u"save\\geteilt.sav"), 0);
        EXPECT_FALSE(g_Sync.synchronisiert);
        EXPECT_FALSE(g_Sync.aenderungenOffen);
        CSpieler* spieler = Finde<CSpieler>(id);
        ASSERT_NE(spieler, nullptr) << "the savegame holds the player";
        ISpielerTransfermarkt* eintrag = spieler->GetTransfermarktEintrag();
        EXPECT_EQ(eintrag->GetPreis(), 0);
        EXPECT_EQ(eintrag->GetArt(), TransferArt::Verkauf);
        // Terms asked for name the player whom the record was made for: none yet.
        eintrag->SetArt(TransferArt::Verkauf);
        EXPECT_EQ(eintrag->GetPreis(), 0);
    }
}
