// A front end's slot runs inside the call that sent its signal, most often a Tick in the middle of an event. Whatever
// the slot then asks of the library, the event it interrupted must not go on with a world that the slot took away.

#include "foundation/Random.h"
#include "game/Ereignis.h"
#include "game/Logik.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "spielkern/IZorna.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto kOesterreich = NSpielkern_dll::LaenderTyp::AUT;
constexpr int kTage = 41;

std::vector<char> Datei(const std::string& pfad) {
    std::ifstream gelesen(pfad, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
}

std::int32_t System(CTestwelt& welt, LogikBefehl befehl, void* daten, std::uint32_t groesse) {
    return welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl), daten, groesse);
}

/// Austria with a manager whose assistants do his daily work; each signal of the days played is handed to `slot`.
/// The savegame's bytes after those days.
std::vector<char> Spiele(const std::string& name, const std::function<void(CTestwelt&, Signal)>& slot) {
    CTestwelt welt({kOesterreich}, 0, "7");
    if (!welt.bereit || !welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true)) return {};
    welt.Spiele(3);
    if (welt.Speichere(u"save\\slot_vorher.sav") != 0) return {};
    welt.Antwort = [&](Signal signal, void*) {
        if (!IstEinsVon(signal, Signal::SpeichernBeginnt, Signal::SpeicherFortschritt, Signal::SpeichernFertig,
                        Signal::Gegnername))
            slot(welt, signal);
        return false;
    };
    welt.Spiele(kTage);
    welt.Antwort = nullptr;
    if (!welt.Bereit() || welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != 0)
        return {};
    return Datei("save/" + name + ".sav");
}

std::int32_t BeginneNeuesSpiel(CTestwelt& welt) {
    SSpielstartDaten start;
    start.Laender = {kOesterreich};
    start.Unterligen = 0;
    return System(welt, LogikBefehl::NeuesSpiel, &start, sizeof start);
}

/// The commands that build a world under a front end's slot: a load of the savegame at `pfad` and a new game, each
/// with the progress signal that it sends while it builds.
struct SLauf {
    const char* fall;
    Signal signal;
    std::function<void(CTestwelt&)> befehl;
};
std::vector<SLauf> Laeufe(std::u16string pfad) {
    return {{"a savegame loaded", Signal::LadeFortschritt, [pfad](CTestwelt& welt) { welt.Lade(pfad); }},
            {"a new game begun", Signal::WeltFortschritt, BeginneNeuesSpiel}};
}

/// The commands and calls of a slot that would end the game, put another in its place or read its data files anew
/// under it; each gives BEFEHL_ABGELEHNT when it is refused. A load reads the savegame at `pfad`.
struct SWeltWeg {
    const char* fall;
    std::function<std::int32_t(CTestwelt&)> befehl;
};
std::vector<SWeltWeg> NimmtWeltWeg(std::u16string& pfad) {
    const auto laden = [&pfad](LogikBefehl befehl) {
        return [&pfad, befehl](CTestwelt& welt) {
            return System(welt, befehl, pfad.data(), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        };
    };
    return {
        {"end the game", [](CTestwelt& welt) { return System(welt, LogikBefehl::SpielBeenden, nullptr, 0); }},
        {"load a savegame", laden(LogikBefehl::SpielLaden)},
        {"load a savegame for every peer", laden(LogikBefehl::SpielLadenAlle)},
        {"begin a new game", BeginneNeuesSpiel},
        {"remove the manager",
         [](CTestwelt& welt) {
             std::int32_t id = welt.userId;
             return System(welt, LogikBefehl::EntferneManager, &id, sizeof id);
         }},
        {"hand the manager over to the computer on a server",
         [](CTestwelt& welt) {
             // On a server the manager who leaves is taken out of the world with his person.
             const bool server = std::exchange(g_Sync.server, true);
             const std::int32_t ergebnis = welt.Befehle().SendeBefehl(
                 Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::SpielVerlassen), nullptr, 0);
             g_Sync.server = server;
             return ergebnis;
         }},
        {"clear the facade",
         [](CTestwelt& welt) {
             welt.Logik().Clear();
             return BEFEHL_ABGELEHNT;
         }},
        {"release the facade",
         [](CTestwelt& welt) {
             ILogik* logik = &welt.Logik();
             SpielkernRelease(&logik);
             return logik == &welt.Logik() ? BEFEHL_ABGELEHNT : 0;
         }},
        {"set the library up again",
         [](CTestwelt& welt) {
             welt.Logik().Init(0, 0, nullptr);
             return BEFEHL_ABGELEHNT;
         }},
    };
}

} // namespace

// Sent from a slot while a Tick runs an event, each of these is refused and changes nothing, at the first signal of
// each event that sends one: the game goes on as if it had not been sent. Any of them carried out there left the
// event that sent the signal reading the clubs, teams, matches or manager that it had just freed.
TEST(SlotBefehle, ACommandFromASlotThatEndsOrReplacesTheGameDuringATickIsRefusedAndChangesNothing) {
    const std::vector<char> ohne = Spiele("slot_ohne", [](CTestwelt&, Signal) {});
    ASSERT_FALSE(ohne.empty());

    std::u16string pfad = u"save\\slot_vorher.sav";
    const std::vector<SWeltWeg> faelle = NimmtWeltWeg(pfad);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The kinds of event that sent a signal, and the answers to the command sent at the first signal of each.
        std::set<EreignisTyp> gesendetIn;
        std::vector<std::int32_t> ergebnisse;
        const std::vector<char> mit = Spiele("slot_mit", [&](CTestwelt& welt, Signal) {
            if (!g_aktuellesEreignis || !gesendetIn.insert(g_aktuellesEreignis->GetTyp()).second) return;
            ergebnisse.push_back(fall.befehl(welt));
        });
        // Days, weeks, matchdays, the match calculation, friendlies, premiums and the manager's own events.
        EXPECT_GE(gesendetIn.size(), 12u);
        EXPECT_EQ(ergebnisse, std::vector<std::int32_t>(gesendetIn.size(), BEFEHL_ABGELEHNT));
        EXPECT_TRUE(mit == ohne);
    }
}

// A manager handed over to the computer from a slot while a Tick runs an event, as a server does when his peer has
// gone, leaves once the event has finished: the server takes him, his person and his events out of the world then, as
// it does between two Ticks. Handed over at once, he was taken out of it under the event; refused, he stayed a human
// manager whom nobody plays.
TEST(SlotBefehle, AManagerHandedOverToTheComputerDuringATickLeavesTheWorldOnceTheEventHasFinished) {
    CTestwelt welt({kOesterreich}, 0, "7");
    ASSERT_TRUE(welt.bereit);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
    welt.Spiele(3);
    const std::int32_t id = welt.userId;
    const bool server = std::exchange(g_Sync.server, true);
    bool uebergeben = false, unterDemEreignisDa = false;
    welt.Antwort = [&](Signal, void*) {
        if (uebergeben || !g_aktuellesEreignis) return false;
        uebergeben = true;
        // No peer plays him.
        welt.Logik().GetZornaInterface()->ReleaseOrphanUsers();
        unterDemEreignisDa = GetUser(id) && Finde<CAngestellte>(id);
        return false;
    };
    welt.Spiele(2);
    welt.Antwort = nullptr;
    g_Sync.server = server;
    EXPECT_TRUE(uebergeben);
    EXPECT_TRUE(unterDemEreignisDa);
    EXPECT_EQ(GetUser(id), nullptr);
    EXPECT_EQ(Finde<CAngestellte>(id), nullptr);
}

// A Tick asked for from a slot while a command runs does nothing: neither the load's half-read world nor the new game's
// half-built one runs an event, and the game that the command leaves is the one it leaves without the Ticks.
TEST(SlotBefehle, ATickFromASlotWhileACommandRunsDoesNothing) {
    const std::vector<SLauf> faelle = Laeufe(u"save\\slot_tick.sav");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        std::vector<char> spielstaende[2];
        for (const bool mitTick : {false, true}) {
            CTestwelt welt({kOesterreich}, 0, "7");
            ASSERT_TRUE(welt.bereit);
            welt.Spiele(3);
            ASSERT_EQ(welt.Speichere(u"save\\slot_tick.sav"), 0u);
            auto& logik = static_cast<CLogik&>(welt.Logik());
            std::uint32_t zeit = welt.Zeit();
            int ticks = 0, bewegt = 0;
            welt.Antwort = [&](Signal signal, void*) {
                if (!mitTick || signal != fall.signal) return false;
                const CDatum uhr = logik.GetUhr(), datum = *logik.GetDatum();
                for (int i = 0; i < 3; ++i, ++ticks) logik.Tick(zeit += 100 * logik.GetWochendurchlauf());
                bewegt += !(logik.GetUhr() == uhr) || !(*logik.GetDatum() == datum);
                return false;
            };
            GetRandom()->Seed(11);
            NPlattform::srand(11);
            fall.befehl(welt);
            welt.Antwort = nullptr;
            EXPECT_EQ(ticks > 0, mitTick);
            EXPECT_EQ(bewegt, 0);
            ASSERT_EQ(welt.Speichere(u"save\\slot_tick_danach.sav"), 0u);
            spielstaende[mitTick] = Datei("save/slot_tick_danach.sav");
        }
        EXPECT_FALSE(spielstaende[0].empty());
        EXPECT_TRUE(spielstaende[0] == spielstaende[1]);
    }
}

// Sent from a slot while a load or a new game runs, each command or call that would end the game or put another in
// its place is refused and changes nothing: the command goes on with the world that it is building, and the game that
// it leaves is the one it leaves without the slot. Carried out there, it freed the half-built world under the running
// command, as it would free the manager under a script's display or a mail that a command is making.
TEST(SlotBefehle, ACommandFromASlotThatEndsOrReplacesTheGameWhileACommandRunsIsRefusedAndChangesNothing) {
    const std::vector<SLauf> laeufe = Laeufe(u"save\\slot_befehl.sav");
    std::u16string pfad = u"save\\slot_befehl.sav";
    const std::vector<SWeltWeg> faelle = NimmtWeltWeg(pfad);
    for (const auto& lauf : laeufe) {
        SCOPED_TRACE(lauf.fall);
        std::vector<char> ohne;
        // First the run without a command from the slot, then one for each command.
        for (std::size_t i = 0; i <= faelle.size(); ++i) {
            const SWeltWeg* const fall = i > 0 ? &faelle[i - 1] : nullptr;
            SCOPED_TRACE(fall ? fall->fall : "without a command from the slot");
            CTestwelt welt({kOesterreich}, 0, "7");
            ASSERT_TRUE(welt.bereit);
            ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
            welt.Spiele(3);
            ASSERT_EQ(welt.Speichere(u"save\\slot_befehl.sav"), 0u);
            std::vector<std::int32_t> ergebnisse;
            welt.Antwort = [&](Signal signal, void*) {
                if (fall && signal == lauf.signal && ergebnisse.empty()) ergebnisse.push_back(fall->befehl(welt));
                return false;
            };
            GetRandom()->Seed(11);
            NPlattform::srand(11);
            lauf.befehl(welt);
            welt.Antwort = nullptr;
            EXPECT_EQ(ergebnisse, std::vector<std::int32_t>(fall ? 1 : 0, BEFEHL_ABGELEHNT));
            ASSERT_EQ(welt.Speichere(u"save\\slot_befehl_danach.sav"), 0u);
            if (!fall) {
                ohne = Datei("save/slot_befehl_danach.sav");
                ASSERT_FALSE(ohne.empty());
            } else {
                EXPECT_TRUE(Datei("save/slot_befehl_danach.sav") == ohne);
            }
        }
    }
}

// A save asked for from a slot while a load or a new game runs starts when the command ends: the file named holds the
// game that the command leaves, as a save asked for afterwards writes it, and its report says saved. Started at once,
// it wrote the half-read or half-built world, or found none, on a thread beside the command that was changing it.
TEST(SlotBefehle, ASaveFromASlotWhileACommandRunsWritesTheGameThatTheCommandLeaves) {
    const std::vector<SLauf> laeufe = Laeufe(u"save\\slot_speichern.sav");
    // Each way of asking for a save; the file it writes, found after the command among those that did not exist.
    const struct {
        const char* fall;
        std::function<void(CTestwelt&)> speichere;
    } wege[] = {{"the save command",
                 [](CTestwelt& welt) {
                     std::u16string pfad = u"save\\slot_gespeichert.sav";
                     System(welt, LogikBefehl::SpielSpeichern, pfad.data(),
                            static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
                 }},
                {"the autosave command", [](CTestwelt& welt) { System(welt, LogikBefehl::Autosave, nullptr, 0); }}};
    const auto neueDateien = [] {
        std::set<std::string> dateien;
        for (const auto& eintrag : std::filesystem::directory_iterator("save")) {
            const std::string name = eintrag.path().filename().string();
            if (name == "slot_gespeichert.sav" || name.starts_with("autosave_"))
                dateien.insert(eintrag.path().string());
        }
        return dateien;
    };
    for (const auto& lauf : laeufe) {
        for (const auto& weg : wege) {
            SCOPED_TRACE(std::string(lauf.fall) + ", " + weg.fall);
            CTestwelt welt({kOesterreich}, 0, "7");
            ASSERT_TRUE(welt.bereit);
            ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
            welt.Spiele(3);
            ASSERT_EQ(welt.Speichere(u"save\\slot_speichern.sav"), 0u);
            for (const std::string& alt : neueDateien()) std::filesystem::remove(alt);
            bool gefragt = false;
            std::vector<std::uint32_t> berichte;
            welt.Antwort = [&](Signal signal, void* daten) {
                if (signal == Signal::SpeichernFertig && daten)
                    berichte.push_back(*static_cast<const std::uint32_t*>(daten));
                if (signal == lauf.signal && !std::exchange(gefragt, true)) weg.speichere(welt);
                return false;
            };
            lauf.befehl(welt);
            ASSERT_TRUE(gefragt);
            WarteAufSpeicherbericht(welt.Logik(), [&] { return !berichte.empty(); });
            welt.Antwort = nullptr;
            EXPECT_EQ(berichte, std::vector<std::uint32_t>{SSpeicherErgebnis::GESPEICHERT});
            const std::set<std::string> geschrieben = neueDateien();
            ASSERT_EQ(geschrieben.size(), 1u);
            ASSERT_EQ(welt.Speichere(u"save\\slot_speichern_danach.sav"), 0u);
            const std::vector<char> danach = Datei("save/slot_speichern_danach.sav");
            ASSERT_FALSE(danach.empty());
            EXPECT_TRUE(Datei(*geschrieben.begin()) == danach);
            // The autosave files are numbered from the first; later tests count them.
            for (const std::string& neu : geschrieben) std::filesystem::remove(neu);
        }
    }
}

// A save asks the front end for the name of each manager's next opponent while it fills its header with the managers,
// their clubs and their leagues, outside any command or Tick: each command or call from that slot that would end the
// game or put another in its place is refused, the clock does not run on, and the savegame holds the game as it is
// written without them. Carried out there, they freed the managers and the teams that the header was reading.
TEST(SlotBefehle, TheFrontEndsAnswerForAnOpponentsNameLeavesTheSaveAsItWasBegun) {
    std::u16string pfad = u"save\\slot_gegner_vorher.sav";
    std::vector<SWeltWeg> faelle = NimmtWeltWeg(pfad);
    faelle.push_back({"run the clock on", [](CTestwelt& welt) {
                          auto& logik = static_cast<CLogik&>(welt.Logik());
                          const CDatum uhr = logik.GetUhr();
                          logik.Tick(welt.Zeit() + 100 * (logik.GetWochendurchlauf() + 1));
                          return logik.GetUhr() == uhr ? BEFEHL_ABGELEHNT : 0;
                      }});
    std::vector<char> ohne;
    // First the save without a call from the slot, then one for each call.
    for (std::size_t i = 0; i <= faelle.size(); ++i) {
        const SWeltWeg* const fall = i > 0 ? &faelle[i - 1] : nullptr;
        SCOPED_TRACE(fall ? fall->fall : "without a call from the slot");
        CTestwelt welt({kOesterreich}, 0, "7");
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
        welt.Spiele(3);
        ASSERT_EQ(welt.Speichere(pfad), 0u);
        int gefragt = 0;
        std::vector<std::int32_t> ergebnisse;
        welt.Antwort = [&](Signal signal, void*) {
            if (signal != Signal::Gegnername) return false;
            ++gefragt;
            if (fall && ergebnisse.empty()) ergebnisse.push_back(fall->befehl(welt));
            return false;
        };
        const std::uint32_t gespeichert = welt.Speichere(u"save\\slot_gegner.sav");
        welt.Antwort = nullptr;
        EXPECT_EQ(gespeichert, 0u) << welt.speichergrund;
        EXPECT_GT(gefragt, 0);
        EXPECT_EQ(ergebnisse, std::vector<std::int32_t>(fall ? 1 : 0, BEFEHL_ABGELEHNT));
        ASSERT_NE(GetUser(welt.userId), nullptr);
        if (!fall) {
            ohne = Datei("save/slot_gegner.sav");
            ASSERT_FALSE(ohne.empty());
        } else {
            EXPECT_TRUE(Datei("save/slot_gegner.sav") == ohne);
        }
    }

    // A save asked for from that slot waits for the world and for the save that asked, and is written after it.
    CTestwelt welt({kOesterreich}, 0, "7");
    ASSERT_TRUE(welt.bereit);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
    welt.Spiele(3);
    ASSERT_EQ(welt.Speichere(pfad), 0u);
    std::filesystem::remove("save/slot_gegner_danach.sav");
    std::vector<std::uint32_t> berichte;
    bool gefragt = false;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal == Signal::SpeichernFertig && daten) berichte.push_back(*static_cast<const std::uint32_t*>(daten));
        if (signal == Signal::Gegnername && !std::exchange(gefragt, true)) {
            std::u16string danach = u"save\\slot_gegner_danach.sav";
            System(welt, LogikBefehl::SpielSpeichern, danach.data(),
                   static_cast<std::uint32_t>(2 * (danach.size() + 1)));
        }
        return false;
    };
    EXPECT_EQ(welt.Speichere(u"save\\slot_gegner.sav"), 0u);
    WarteAufSpeicherbericht(welt.Logik(), [&] { return berichte.size() >= 2; });
    welt.Antwort = nullptr;
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(berichte, (std::vector<std::uint32_t>{SSpeicherErgebnis::GESPEICHERT, SSpeicherErgebnis::GESPEICHERT}));
    EXPECT_TRUE(Datei("save/slot_gegner.sav") == ohne);
    EXPECT_TRUE(Datei("save/slot_gegner_danach.sav") == ohne);
}
