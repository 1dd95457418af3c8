#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "cups/PokalHilfen.h"
#include "cups/domestic/NationalePokale.h"
#include "cups/international/Europapokale.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/EhrungsEreignisse.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Basis.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "network/Zorna.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Praesident.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "platform/System.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITeam.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IZeitung.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/Spielstand.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/StandardSituation.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/SpielstandSignale.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "support/Altstand.h"
#include "support/Dateisystem.h"
#include "support/Fremdteams.h"
#include "support/Serials.h"
#include "support/Speicherbericht.h"
#include "support/Strom.h"
#include "support/Versiegelt.h"
#include "teams/Kader.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kErfolg = 0;
constexpr std::uint32_t kGespeichert = 0;
constexpr std::uint32_t kNichtGespeichert = 2;

/// The front end's side: a game driven through the library's interface, with every signal noted.
class CFrontend {
public:
    CFrontend() {
        SpielkernCreate(&m_pLogik);
        m_pLogik->ConnectSignal(sigc::mem_fun(*this, &CFrontend::Empfange));
        m_pLogik->Init(0, 0, nullptr);
    }
    ~CFrontend() { SpielkernRelease(&m_pLogik); }
    CFrontend(const CFrontend&) = delete;
    CFrontend& operator=(const CFrontend&) = delete;

    std::int32_t NeuesSpiel(std::int32_t unterligen = 0,
                            NSpielkern_dll::LaenderTyp land = NSpielkern_dll::LaenderTyp::AUT) {
        SSpielstartDaten start;
        start.Laender.push_back(land);
        start.Unterligen = unterligen;
        Befehl(LogikBefehl::NeuesSpiel, &start, sizeof start);
        return m_iErgebnis;
    }

    void SpieleTage(int tage) {
        const std::uint32_t ende = m_pLogik->GetDatum()->GetJulianisch() + tage;
        for (int stunde = 0; stunde < 24 * 40 * tage && m_pLogik->GetDatum()->GetJulianisch() < ende; ++stunde) {
            m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
            m_pLogik->Tick(m_u32Zeit);
        }
    }

    /// Saves on the save thread and waits, as the front end does, polling once a frame.
    std::uint32_t Speichere(const std::u16string& pfad) {
        return Warte(Befehl(LogikBefehl::SpielSpeichern, pfad.c_str(), 2 * (pfad.size() + 1)));
    }
    std::uint32_t Autosave() { return Warte(Befehl(LogikBefehl::Autosave, nullptr, 0)); }

    std::int32_t Lade(const std::u16string& pfad) {
        Befehl(LogikBefehl::SpielLaden, pfad.c_str(), 2 * (pfad.size() + 1));
        return m_iErgebnis;
    }

    /// Starts a save on the save thread and waits until it is under way; true when it is. Then the save thread holds
    /// the lock of the saves, under which it sends all but its first signal, as a save on this thread does: a signal
    /// is never sent on two threads at once.
    bool BeginneSpeichern(const std::u16string& pfad) {
        m_bSpeichertImThread = false;
        Befehl(LogikBefehl::SpielSpeichern, pfad.c_str(), 2 * (pfad.size() + 1));
        return WarteAufSpeicherbeginn([this] { return m_bSpeichertImThread.load(); });
    }
    std::uint32_t WarteAufSpeichern() { return Warte(0); }
    /// Why the last save failed, as its signal said.
    const std::string& Speichergrund() const { return m_strSpeichergrund; }

    std::int32_t Befehl(LogikBefehl code, const void* daten, std::size_t groesse) {
        {
            const std::lock_guard sperre(m_SignaleSperre);
            m_vSignale.clear();
        }
        return m_pLogik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(code),
                                                          const_cast<void*>(daten),
                                                          static_cast<std::uint32_t>(groesse));
    }

    /// The signals since the last command, each kind once, in the order they first came.
    std::vector<Signal> Signale() const {
        const std::lock_guard sperre(m_SignaleSperre);
        std::vector<Signal> einmal;
        for (const Signal signal : m_vSignale) {
            if (einmal.empty() || einmal.back() != signal) einmal.push_back(signal);
        }
        return einmal;
    }

    std::int32_t Ergebnis() const { return m_iErgebnis; }

    ILogik* m_pLogik = nullptr;

private:
    std::uint32_t Warte(std::int32_t) {
        WarteAufSpeicherbericht(*m_pLogik, [this] { return m_bGespeichert; });
        return std::exchange(m_bGespeichert, false) ? m_u32Speicherergebnis : ~0u;
    }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        // The start of a save is reported from the save thread, while the front end only polls. Requests for texts
        // come whenever a name is needed.
        if (signal != Signal::Textanfrage) {
            const std::lock_guard sperre(m_SignaleSperre);
            m_vSignale.push_back(signal);
        }
        if (signal != Signal::SpeichernBeginnt && std::this_thread::get_id() != m_Thread) m_bSpeichertImThread = true;
        if (IstEinsVon(signal, Signal::NeuesSpielFertig, Signal::LadenFertig) && daten)
            m_iErgebnis = *static_cast<const std::int32_t*>(daten);
        if (signal == Signal::SpeichernFertig && daten) {
            const auto& ergebnis = *static_cast<const SSpeicherErgebnis*>(daten);
            m_u32Speicherergebnis = ergebnis.m_u32Ergebnis;
            m_strSpeichergrund = ergebnis.m_acGrund;
            m_bGespeichert = true;
        }
        return 0;
    }

    /// The save thread reports its start and progress itself.
    mutable std::mutex m_SignaleSperre;
    std::vector<Signal> m_vSignale;
    const std::thread::id m_Thread = std::this_thread::get_id();
    std::atomic<bool> m_bSpeichertImThread = false;
    std::int32_t m_iErgebnis = -1;
    std::uint32_t m_u32Speicherergebnis = 0;
    std::string m_strSpeichergrund;
    bool m_bGespeichert = false;
    std::uint32_t m_u32Zeit = 0;
};

/// A manager who starts at an Austrian club of the game's choice in the front end's game: his ID, or -1.
std::int32_t NeuerManagerInOesterreich(CFrontend& frontend) {
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    return frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
}

} // namespace

TEST(Spielstaende, AGameIsSavedAndLoadedThroughCommandsAndSignals) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    EXPECT_EQ(frontend.Signale(),
              (std::vector{Signal::NeuesSpielBeginnt, Signal::WeltFortschritt, Signal::NeuesSpielFertig}));
    frontend.SpieleTage(3);

    ASSERT_EQ(frontend.Speichere(u"save\\eins.sav"), kGespeichert);
    EXPECT_EQ(frontend.Signale(),
              (std::vector{Signal::SpeichernBeginnt, Signal::SpeicherFortschritt, Signal::SpeichernFertig}));
    const CDatum gespeichert = *frontend.m_pLogik->GetDatum();
    const std::uint32_t vereine = frontend.m_pLogik->GetVereinAnzahl();
    CRandom weiter = *GetRandom();
    const std::vector<std::uint32_t> naechste{weiter.Rand(), weiter.Rand(), weiter.Rand()};

    frontend.SpieleTage(2);
    ASSERT_EQ(frontend.Lade(u"save\\eins.sav"), kErfolg);
    EXPECT_EQ(frontend.Signale(), (std::vector{Signal::LadenBeginnt, Signal::LadeFortschritt, Signal::Tageswechsel,
                                               Signal::LadeFortschritt, Signal::LadenFertig}));
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
    EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), vereine);
    // Loading changes nothing of the game: saved again at once, it is the same file. The squads are not analysed
    // anew, which would list players for sale and work out their points again.
    const auto datei = [](const char* pfad) {
        std::ifstream gelesen(pfad, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
    };
    ASSERT_EQ(frontend.Speichere(u"save\\wieder.sav"), kGespeichert);
    EXPECT_TRUE(datei("save/wieder.sav") == datei("save/eins.sav"));
    EXPECT_EQ((std::vector{GetRandom()->Rand(), GetRandom()->Rand(), GetRandom()->Rand()}), naechste);

    // Autosaves go round the eight files, starting with the second.
    for (const int nummer : {1, 2, 3, 4, 5, 6, 7, 0}) {
        const std::string datei = "save/autosave_" + std::to_string(nummer) + ".sav";
        EXPECT_FALSE(std::filesystem::exists(datei));
        ASSERT_EQ(frontend.Autosave(), kGespeichert);
        EXPECT_TRUE(std::filesystem::exists(datei)) << datei;
    }

    // A save that cannot be written says so, and leaves the savegame that was there before.
    std::ofstream("blockiert") << "no folder";
    EXPECT_EQ(frontend.Speichere(u"blockiert\\eins.sav"), kNichtGespeichert);
    EXPECT_EQ(frontend.Lade(u"save\\eins.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);

    // After a failed load another one works, and after the end of a game a new one starts.
    std::ofstream("kaputt.sav") << "no savegame";
    EXPECT_EQ(frontend.Lade(u"kaputt.sav"), static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::KeinSpielstand));
    EXPECT_EQ(frontend.Lade(u"save\\eins.sav"), kErfolg);

    // So does a savegame that loads whole but whose player belongs to a squad that is not there.
    CSpieler* spieler = nullptr;
    for (CSpieler* kandidat : Verwaltung<CSpieler>()) {
        if (kandidat->GetTeamId() != -1) {
            spieler = kandidat;
            break;
        }
    }
    ASSERT_NE(spieler, nullptr);
    const std::int32_t spielerId = spieler->GetId();
    spieler->SetzeTeamIdDirekt(0x7ffffff0);
    ASSERT_EQ(frontend.Speichere(u"save\\verwaist.sav"), kGespeichert);
    EXPECT_EQ(frontend.Lade(u"save\\verwaist.sav"), static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::Beschaedigt));
    ASSERT_EQ(frontend.Lade(u"save\\eins.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
    ASSERT_NE(Finde<CSpieler>(spielerId), nullptr);
    EXPECT_NE(Finde<CKader>(Finde<CSpieler>(spielerId)->GetTeamId()), nullptr);

    // Or whose match names a team, a league match a league, or a cup match a cup that is not there.
    const std::pair<SpielTyp, void (CSpielbericht::*)(int)> verweise[] = {
        {SpielTyp::Liga, &CSpielbericht::SetTeam2Id},
        {SpielTyp::Liga, &CSpielbericht::SetWettbewerbId},
        {SpielTyp::Pokal, &CSpielbericht::SetWettbewerbId}};
    for (const auto& [art, setze] : verweise) {
        CSpielbericht* spiel = nullptr;
        for (int tag = 0; tag < 60 && !spiel; ++tag) {
            for (CSpielbericht* kandidat : GetSpielberichte().GetBerichte()) {
                if (kandidat->GetArt() == art) {
                    spiel = kandidat;
                    break;
                }
            }
            if (!spiel) frontend.SpieleTage(1);
        }
        ASSERT_NE(spiel, nullptr) << static_cast<int>(art);
        ASSERT_EQ(frontend.Speichere(u"save\\heil.sav"), kGespeichert);
        (spiel->*setze)(0x7ffffff1);
        ASSERT_EQ(frontend.Speichere(u"save\\verwaist.sav"), kGespeichert);
        EXPECT_EQ(frontend.Lade(u"save\\verwaist.sav"),
                  static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::Beschaedigt))
            << static_cast<int>(art);
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    }

    // What the game worked out and kept before a load is not read after it: a savegame loaded after other days
    // were played goes on as it did the first time, matchdays and the close of a week included.
    // The platform's generator, which the cup draws and the doping tests draw from, goes on from where it stood
    // when the game was saved, whatever the days before the load drew.
    NPlattform::rand();
    const std::uint32_t plattformBeimSpeichern = NPlattform::RandZustand();
    ASSERT_EQ(frontend.Speichere(u"save\\vorher.sav"), kGespeichert);
    std::vector<int> zuegeNachDemLaden;
    const auto nachDemLaden = [&](int tageDavor, const std::u16string& pfad, const std::string& datei) {
        frontend.SpieleTage(tageDavor);
        NPlattform::rand();
        EXPECT_EQ(frontend.Lade(u"save\\vorher.sav"), kErfolg);
        EXPECT_EQ(NPlattform::RandZustand(), plattformBeimSpeichern);
        zuegeNachDemLaden = {NPlattform::rand(), NPlattform::rand(), NPlattform::rand()};
        frontend.SpieleTage(9);
        EXPECT_EQ(frontend.Speichere(pfad), kGespeichert);
        std::ifstream gelesen(datei, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
    };
    const std::vector<char> ersterLauf = nachDemLaden(3, u"save\\nachher1.sav", "save/nachher1.sav");
    const std::vector<int> ersteZuege = zuegeNachDemLaden;
    const std::vector<char> zweiterLauf = nachDemLaden(11, u"save\\nachher2.sav", "save/nachher2.sav");
    ASSERT_FALSE(ersterLauf.empty());
    EXPECT_TRUE(ersterLauf == zweiterLauf);
    EXPECT_EQ(zuegeNachDemLaden, ersteZuege);

    frontend.SpieleTage(1);
    frontend.Befehl(LogikBefehl::SpielBeenden, nullptr, 0);
    EXPECT_EQ(frontend.Signale(), (std::vector{Signal::SpielBeendet}));
    EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), 0u);
    // No game at all is nothing to save, and no file is written for it.
    std::filesystem::remove("save/leer.sav");
    EXPECT_EQ(frontend.Speichere(u"save\\leer.sav"), kNichtGespeichert);
    EXPECT_FALSE(std::filesystem::exists("save/leer.sav"));
    EXPECT_EQ(frontend.NeuesSpiel(), kErfolg);

    // A released game interface leaves nothing behind that a new one would find.
    SpielkernRelease(&frontend.m_pLogik);
    EXPECT_EQ(frontend.m_pLogik, nullptr);
    CFrontend wieder;
    EXPECT_EQ(wieder.m_pLogik->GetVereinAnzahl(), 0u);
    EXPECT_EQ(wieder.NeuesSpiel(), kErfolg);
}

// A game that is saved and loaded plays on as the same game without the load: across the season's turn, with its
// new sponsors and cup draws, the squads' strengths that the weeks change and the players who leave their clubs.
TEST(Spielstaende, AGameSavedAndLoadedPlaysOnAsTheGameThatWasNotLoaded) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(0, NSpielkern_dll::LaenderTyp::GER), kErfolg);
    const auto datei = [](const char* pfad) {
        std::ifstream gelesen(pfad, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
    };
    frontend.SpieleTage(330);
    ASSERT_EQ(frontend.Speichere(u"save\\mai.sav"), kGespeichert);
    frontend.SpieleTage(75);
    ASSERT_EQ(frontend.Speichere(u"save\\ohne_laden.sav"), kGespeichert);

    ASSERT_EQ(frontend.Lade(u"save\\mai.sav"), kErfolg);
    frontend.SpieleTage(75);
    ASSERT_EQ(frontend.Speichere(u"save\\geladen.sav"), kGespeichert);
    const std::vector<char> ohneLaden = datei("save/ohne_laden.sav");
    ASSERT_FALSE(ohneLaden.empty());
    EXPECT_TRUE(datei("save/geladen.sav") == ohneLaden);
}

// Austria's cup needs a ten-team first division; a season that starts without it plays the generic national cup,
// and the cup stays the generic one for the rest of the game: when the division is whole again, and after a load.
TEST(Spielstaende, AnAustrianCupThatFellBackToTheGenericCupStaysGenericAfterALoadAndInTheNextSeasons) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(3), kErfolg);
    const auto oesterreichs = [] {
        const CLand* land = CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT);
        for (CPokal* pokal : Verwaltung<CPokal>())
            if (land && pokal->GetLandId() == land->GetId() && pokal->GetTyp() != PokalTyp::Keiner) return pokal;
        return static_cast<CPokal*>(nullptr);
    };
    auto* cup = AlsKlasse<CMemphisCup>(oesterreichs());
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->GetTyp(), PokalTyp::MemphisCup);
    ASSERT_TRUE(cup->PruefeLigastruktur());

    const std::vector<CLiga*> erste = NPokal::LigenDerStufe(NSpielkern_dll::LaenderTyp::AUT, 0);
    ASSERT_EQ(erste.size(), 1u);
    std::vector<CTeam*> teams;
    erste[0]->GetTeams(teams);
    ASSERT_FALSE(teams.empty());
    CTeam* fehlt = teams.back();
    ASSERT_TRUE(erste[0]->RemoveTeam(fehlt));
    EXPECT_FALSE(cup->PruefeLigastruktur());
    const auto neueSaison = [](CPokal* pokal) {
        pokal->ResetSaison();
        pokal->Starten();
    };
    neueSaison(cup);
    EXPECT_EQ(cup->GetTyp(), PokalTyp::NationalerPokal);
    erste[0]->AddTeam(fehlt);
    ASSERT_TRUE(cup->PruefeLigastruktur());
    neueSaison(cup);
    EXPECT_EQ(cup->GetTyp(), PokalTyp::NationalerPokal);

    ASSERT_EQ(frontend.Speichere(u"save\\allgemein.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\allgemein.sav"), kErfolg);
    CPokal* geladen = oesterreichs();
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GetTyp(), PokalTyp::NationalerPokal);
    EXPECT_EQ(AlsKlasse<CMemphisCup>(geladen), nullptr);
    neueSaison(geladen);
    EXPECT_EQ(geladen->GetTyp(), PokalTyp::NationalerPokal);
    EXPECT_FALSE(geladen->GetTeilnehmerIds().empty());
}

TEST(Spielstaende, ANewGameOrALoadWithoutItsDataReportsItsFailure) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const std::uint32_t vereine = frontend.m_pLogik->GetVereinAnzahl();

    // The front end waits for the command's last signal: it comes, with the result of a start that built nothing.
    frontend.Befehl(LogikBefehl::NeuesSpiel, nullptr, 0);
    EXPECT_EQ(frontend.Signale(), (std::vector{Signal::NeuesSpielBeginnt, Signal::NeuesSpielFertig}));
    EXPECT_EQ(frontend.Ergebnis(), 6);
    EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), vereine) << "the running game stays";

    // A load that names no file has none to open: the world is cleared before, as for every load.
    const std::pair<const void*, std::size_t> ohnePfad[] = {{nullptr, 0}, {u"", 1}};
    for (const auto& [daten, groesse] : ohnePfad) {
        ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
        frontend.Befehl(LogikBefehl::SpielLaden, daten, groesse);
        EXPECT_EQ(frontend.Signale(), (std::vector{Signal::LadenBeginnt, Signal::LadenFertig})) << groesse;
        EXPECT_EQ(frontend.Ergebnis(), 2) << groesse;
        EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), 0u) << groesse;
    }

    // Nor does a save that names no file write one; its report comes all the same.
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.Befehl(LogikBefehl::SpielSpeichern, nullptr, 0);
    EXPECT_EQ(frontend.WarteAufSpeichern(), kNichtGespeichert);
    EXPECT_EQ(frontend.Speichergrund(), "no file named");
}

TEST(Spielstaende, AStartThatCannotBeMadeIsRefusedAndLeavesTheWorldAsItWas) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    ILogik* zweiter = nullptr;
    ASSERT_TRUE(SpielkernCreate(&zweiter));
    EXPECT_EQ(zweiter, frontend.m_pLogik) << "there is one game in a process";
    const std::uint32_t vereine = frontend.m_pLogik->GetVereinAnzahl();

    SSpielstartDaten ohneLaender;
    frontend.Befehl(LogikBefehl::NeuesSpiel, &ohneLaender, sizeof ohneLaender);
    EXPECT_EQ(frontend.Signale().back(), Signal::NeuesSpielFertig);
    EXPECT_EQ(frontend.Ergebnis(), 6) << "a world without a country played in full";
    EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), vereine);

    // -1 leaves the choice to the game; any other club must be one that the world has and no other manager runs.
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    start.m_iVereinsId = -1;
    const std::int32_t id = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
    ASSERT_NE(id, -1);
    ASSERT_NE(frontend.m_pLogik->GetUser(id)->GetVerein(), nullptr);
    const std::int32_t seinVerein = frontend.m_pLogik->GetUser(id)->GetVerein()->GetId();
    const std::uint32_t manager = frontend.m_pLogik->GetUserAnzahl();
    // A club is also found by its place among the clubs.
    std::int32_t seinPlatz = 0;
    while (frontend.m_pLogik->GetVerein(seinPlatz)->GetId() != seinVerein) ++seinPlatz;
    for (const std::int32_t verein : {-2, 999999999, seinVerein, seinPlatz}) {
        start.m_iVereinsId = verein;
        EXPECT_EQ(frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start), -1) << verein;
        EXPECT_EQ(frontend.m_pLogik->GetUserAnzahl(), manager) << verein;
    }
    ASSERT_NE(frontend.m_pLogik->GetUser(id)->GetVerein(), nullptr);
    EXPECT_EQ(frontend.m_pLogik->GetUser(id)->GetVerein()->GetId(), seinVerein);
    EXPECT_EQ(frontend.m_pLogik->GetUser(id)->GetVerein()->GetUserId(), id);

    // Nor does the game choose such a club, when every club has its manager: the new one starts without a club.
    std::map<std::int32_t, std::int32_t> managerDesVereins{{seinVerein, id}};
    for (std::uint32_t i = 0; i < frontend.m_pLogik->GetVereinAnzahl(); ++i) {
        const std::int32_t verein = frontend.m_pLogik->GetVerein(static_cast<std::int32_t>(i))->GetId();
        if (managerDesVereins.contains(verein)) continue;
        start.m_iVereinsId = verein;
        managerDesVereins[verein] = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
        ASSERT_NE(managerDesVereins[verein], -1) << verein;
    }
    start.m_iVereinsId = -1;
    const std::int32_t ohneVerein = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
    ASSERT_NE(ohneVerein, -1);
    EXPECT_EQ(frontend.m_pLogik->GetUser(ohneVerein)->GetVerein(), nullptr);
    // Nor does he take one of theirs later, named by its ID or by its place.
    for (std::int32_t verein : {seinVerein, seinPlatz}) {
        frontend.m_pLogik->GetBefehlsHandler()->SendeBefehl(Adressat::User, ohneVerein,
                                                            static_cast<std::uint32_t>(UserBefehl::VereinUebernehmen),
                                                            &verein, sizeof verein);
        EXPECT_EQ(frontend.m_pLogik->GetUser(ohneVerein)->GetVerein(), nullptr) << verein;
    }
    for (const auto& [verein, manager] : managerDesVereins) {
        ASSERT_NE(frontend.m_pLogik->GetUser(manager)->GetVerein(), nullptr) << verein;
        EXPECT_EQ(frontend.m_pLogik->GetUser(manager)->GetVerein()->GetId(), verein);
    }
}

namespace {

std::string Inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void Schreibe(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

constexpr auto kBeschaedigt = static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::Beschaedigt);

} // namespace

TEST(Spielstaende, ASavegameChangedOrCutAfterItWasWrittenLoadsAsDamagedAndOneOfAnOlderVersionAsBefore) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    ASSERT_EQ(frontend.Speichere(u"save\\heil.sav"), kGespeichert);
    const CDatum gespeichert = *frontend.m_pLogik->GetDatum();
    const std::string heil = Inhalt("save/heil.sav");
    ASSERT_GT(heil.size(), 4 * 65539u);
    SpeichereAlsVersion(CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1, "save/alt.sav");

    // The flag, the header's magic, its version's announcement and its date, the first section, the middle, the last
    // chunk's length and the checksum's last byte.
    const std::size_t stellen[] = {
        0, 5, 13, 21, 44, heil.size() / 2, heil.size() - 8 - 4 - (heil.size() - 13) % 65539, heil.size() - 1};
    for (const std::size_t stelle : stellen) {
        std::string kaputt = heil;
        kaputt[stelle] = static_cast<char>(kaputt[stelle] ^ 0x01);
        Schreibe("save/kaputt.sav", kaputt);
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << stelle;
        EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), 0u) << stelle;
    }
    // Cut by exactly its checksum, the file is whole otherwise, but its header says that it was cut.
    for (const std::size_t schnitt : {1000u, 8u, 1u}) {
        Schreibe("save/kaputt.sav", heil.substr(0, heil.size() - schnitt));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << schnitt;
    }
    // Without its announcement a header of this version is damaged, though the checksum is made to match.
    std::string ohneAnkuendigung = heil;
    ohneAnkuendigung[13] = 0;
    Schreibe("save/kaputt.sav", Versiegelt(ohneAnkuendigung));
    EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt);

    // An older version's savegame ends with its last chunk, or with a checksum that its header does not announce.
    const std::string alt = Inhalt("save/alt.sav");
    for (const std::string& datei : {alt, alt + heil.substr(heil.size() - 8)}) {
        Schreibe("save/alt.sav", datei.size() == alt.size() ? datei : Versiegelt(datei));
        ASSERT_EQ(frontend.Lade(u"save\\alt.sav"),
                  static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion));
        EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
        CSavegameHeader kopf;
        ASSERT_TRUE(frontend.m_pLogik->LeseSavegameHeader(u"save\\alt.sav", kopf));
        EXPECT_EQ(kopf.m_u32Version, CSavegameHeader::VERSION_MIT_PRUEFSUMME - 1);
        EXPECT_FALSE(kopf.m_bEndetMitPruefsumme);
        EXPECT_EQ(kopf.m_u32Datum, gespeichert.GetJulianisch());
    }

    // The version stands after the flag, the first chunk's length and the magic. A newer one is refused, and so is
    // one below the oldest that is still read; the header of either can still be shown. A newer program may put
    // anything behind its version: its file is refused for the version all the same.
    constexpr std::uint32_t kFolgt = CSavegameHeader::PRUEFSUMME_FOLGT;
    const struct {
        std::uint32_t version;
        std::uint32_t dahinter;
        NSpielkern_dll::LoadGame_e ergebnis;
    } versionen[] = {{CSavegameHeader::VERSION + 1, kFolgt, NSpielkern_dll::LoadGame_e::NeuereVersion},
                     {CSavegameHeader::VERSION + 1, 0, NSpielkern_dll::LoadGame_e::NeuereVersion},
                     {6000019, kFolgt, NSpielkern_dll::LoadGame_e::ZuAlt}};
    for (const auto& [version, dahinter, ergebnis] : versionen) {
        std::string anders = heil;
        std::memcpy(anders.data() + 9, &version, sizeof version);
        std::memcpy(anders.data() + 13, &dahinter, sizeof dahinter);
        Schreibe("save/version.sav", Versiegelt(anders));
        EXPECT_EQ(frontend.Lade(u"save\\version.sav"), static_cast<std::int32_t>(ergebnis)) << version;
        if (dahinter != kFolgt) continue;
        CSavegameHeader kopf;
        ASSERT_TRUE(frontend.m_pLogik->LeseSavegameHeader(u"save\\version.sav", kopf)) << version;
        EXPECT_EQ(kopf.m_u32Version, version);
    }
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
}

// A club's first and second teams are club teams and its youth squads youth squads, and a player's own squad is one
// of a club's: a savegame that names a national squad in any of these places is damaged, made to match its checksum
// or not, and is refused as a whole.
TEST(Spielstaende, ASavegameThatGivesAClubOrAPlayerANationalSquadAsItsOwnLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    ASSERT_EQ(frontend.Speichere(u"save\\heil.sav"), kGespeichert);
    const CDatum gespeichert = *frontend.m_pLogik->GetDatum();
    const std::string heil = Inhalt("save/heil.sav");

    const CKader* nationalteam = nullptr;
    for (const CKader* kader : Verwaltung<CKader>()) {
        if (kader->GetKaderKlasse() == KaderKlasse::Nationalteam) nationalteam = kader;
    }
    const CVerein* verein = nullptr;
    for (const CVerein* kandidat : Verwaltung<CVerein>()) {
        if (kandidat->GetProfisId() != -1) {
            verein = kandidat;
            break;
        }
    }
    ASSERT_NE(nationalteam, nullptr);
    ASSERT_NE(verein, nullptr);
    const std::int32_t national = nationalteam->GetId();
    const std::int32_t profis = verein->GetProfisId();
    // The club's records hold its four squads' IDs one after the other.
    const std::int32_t kader[] = {verein->GetProfisId(), verein->GetAmateureId(), verein->GetAJugendId(),
                                  verein->GetBJugendId()};
    const std::string muster(reinterpret_cast<const char*>(kader), sizeof kader);
    std::vector<std::size_t> stellen;
    for (std::size_t stelle = heil.find(muster); stelle != std::string::npos; stelle = heil.find(muster, stelle + 1))
        stellen.push_back(stelle);
    ASSERT_FALSE(stellen.empty());

    for (std::size_t platz = 0; platz < std::size(kader); ++platz) {
        std::string datei = heil;
        for (const std::size_t stelle : stellen) std::memcpy(datei.data() + stelle + platz * 4, &national, 4);
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << "squad " << platz;
    }

    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    CSpieler* spieler = nullptr;
    for (CSpieler* kandidat : Verwaltung<CSpieler>()) {
        if (kandidat->GetTeamId() == profis) spieler = kandidat;
    }
    ASSERT_NE(spieler, nullptr);
    spieler->SetzeTeamIdDirekt(national);
    ASSERT_EQ(frontend.Speichere(u"save\\national.sav"), kGespeichert);
    EXPECT_EQ(frontend.Lade(u"save\\national.sav"), kBeschaedigt);

    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
}

namespace {

/// A new game with a manager who has no club yet, played for two days and saved as "heil"; false when a step fails.
bool SpeichereSpielMitManager(CFrontend& frontend) {
    if (frontend.NeuesSpiel() != kErfolg) return false;
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    start.m_iVereinsId = -1;
    if (frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start) == -1) return false;
    frontend.SpieleTage(2);
    return frontend.Speichere(u"save\\heil.sav") == kGespeichert;
}

} // namespace

TEST(Spielstaende,
     ASavegameThatKeepsADayWeekHalfYearOrSeasonOfTheWorldTwiceOrTheWorldsEventsInAManagersQueueLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));
    const CDatum gespeichert = *frontend.m_pLogik->GetDatum();

    ASSERT_FALSE(Verwaltung<CLiga>().Alle().empty());
    const std::vector<CEreignis*> ausgaben = GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::Pokalstarten);
    ASSERT_FALSE(ausgaben.empty());
    const std::int32_t ligaId = Verwaltung<CLiga>().Alle().front()->GetId();
    const std::int32_t pokalId = static_cast<const CEreignisPokalstarten*>(ausgaben.front())->GetPokalId();
    const std::int32_t landId = Verwaltung<CLiga>().Alle().front()->GetLandId();
    // Each of them posts the next of its kind: the world keeps one of each, and the season's start or its end.
    const auto morgen = [] { return (Heute() + 1).MitOrdnung(1); };
    const auto hauptqueue = [](auto ereignis) { GetLogik()->GetEreignisse().AddEreignis(std::move(ereignis)); };
    const auto beimManager = [](auto ereignis) { GetUser(0)->m_Ereignisse.AddEreignis(std::move(ereignis)); };
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"second day", [&] { hauptqueue(std::make_unique<CEreignisTag>(morgen())); }},
        {"second date step", [&] { hauptqueue(std::make_unique<CEreignisWochenablaufDatumsAenderung>(morgen())); }},
        {"second week change", [&] { hauptqueue(std::make_unique<CEreignisWochenwechsel>(morgen())); }},
        {"second half-year end", [&] { hauptqueue(std::make_unique<CEreignisHalbjahrende>(morgen(), false)); }},
        {"season start beside the season's", [&] { hauptqueue(std::make_unique<CEreignisSaisonstart>(morgen())); }},
        {"season end beside the season's", [&] { hauptqueue(std::make_unique<CEreignisSaisonende>(morgen())); }},
        {"manager's day", [&] { beimManager(std::make_unique<CEreignisTag>(morgen())); }},
        {"manager's week change", [&] { beimManager(std::make_unique<CEreignisWochenwechsel>(morgen())); }},
        {"manager's season end", [&] { beimManager(std::make_unique<CEreignisSaisonende>(morgen())); }},
        {"third review of the players",
         [&] {
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::AufAbwertung));
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::AufAbwertung));
         }},
        {"second review of the contracts",
         [&] {
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::Vertragspruefung));
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::Vertragspruefung));
         }},
        {"second awards",
         [&] {
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::Ehrungen));
             hauptqueue(std::make_unique<CEreignisTermin>(morgen(), TerminArt::Ehrungen));
         }},
        {"second gala of a country",
         [&] {
             hauptqueue(std::make_unique<NSpielkern_dll::CEreignisSportgala>(morgen(), landId));
             hauptqueue(std::make_unique<NSpielkern_dll::CEreignisSportgala>(morgen(), landId));
         }},
        {"second start of a competition",
         [&] { hauptqueue(std::make_unique<CEreignisPokalstarten>(morgen(), pokalId)); }},
        {"manager's gala",
         [&] { beimManager(std::make_unique<NSpielkern_dll::CEreignisSportgala>(morgen(), landId)); }},
        {"manager's matchday", [&] { beimManager(std::make_unique<CEreignisSpieltag>(morgen(), ligaId, true)); }},
        {"manager's evening of a matchday",
         [&] { beimManager(std::make_unique<CEreignisNachSpieltag>(morgen(), ligaId, true)); }},
        {"manager's start of a cup", [&] { beimManager(std::make_unique<CEreignisPokalstarten>(morgen(), pokalId)); }},
        {"manager's menu call", [&] { beimManager(std::make_unique<CEreignisMenuaufruf>(morgen(), MenuArt::Woche)); }},
        {"manager's message",
         [&] {
             beimManager(std::make_unique<CEreignisNachricht>(morgen(), NachrichtArt::TransferfensterSchliesst, -1));
         }},
    };
    for (const auto& [fall, stoere] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
        ASSERT_NE(GetUser(0), nullptr);
        for (const EreignisTyp typ : {EreignisTyp::Tag, EreignisTyp::WochenablaufDatumsAenderung,
                                      EreignisTyp::Wochenwechsel, EreignisTyp::Halbjahrende})
            ASSERT_EQ(GetLogik()->GetEreignisse().GetEreignisseVonTyp(typ).size(), 1u) << Zahl(typ);
        ASSERT_EQ(GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::Saisonstart).size() +
                      GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::Saisonende).size(),
                  1u);
        stoere();
        ASSERT_EQ(frontend.Speichere(u"save\\kalender.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\kalender.sav"), kBeschaedigt) << fall;
    }
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
}

namespace {

/// The savegame with `wert` written at `versatz` behind each place where `muster` stands, and the number of places.
/// A narrower field takes the low `breite` bytes of `wert`.
std::pair<std::string, std::size_t> Geaendert(const std::string& heil, const std::string& muster, std::size_t versatz,
                                              std::int32_t wert, std::size_t breite = sizeof(std::int32_t)) {
    std::string datei = heil;
    std::size_t gefunden = 0;
    for (std::size_t bei = heil.find(muster); bei != std::string::npos; bei = heil.find(muster, bei + 1), ++gefunden)
        std::memcpy(datei.data() + bei + versatz, &wert, breite);
    return {datei, gefunden};
}

/// A place among the objects of `Klasse`'s registry at which it finds one when asked for that number.
template <class Klasse>
std::int32_t PlatzEines() {
    std::int32_t platz = 0;
    while (!Finde<Klasse>(platz)) ++platz;
    return platz;
}

/// A change of a match that adds an event of class `Ereignis` in which `nenne` names a player by a place among the
/// players.
template <class Ereignis, class Nenne>
std::function<void(CSpielbericht&)> NenntSpielerPerPlatz(Nenne nenne) {
    return [nenne](CSpielbericht& spiel) {
        Ereignis ereignis;
        nenne(ereignis, PlatzEines<CSpieler>());
        spiel.AddEreignis(&ereignis);
    };
}

/// Sets the league table of the match's league anew, with the team of its second slot replaced by what `neu` gives
/// for the team of its first.
void TauscheTabellenteam(const CSpielbericht& spiel, const std::function<int(int)>& neu) {
    CTabelle* const tabelle = Finde<CLiga>(spiel.GetWettbewerbId())->GetTabelle();
    std::vector<int> teams;
    for (int slot = 0; slot < tabelle->GetAnzahlZeilen(); ++slot) teams.push_back(tabelle->GetTeamIdVonSlot(slot));
    ASSERT_GE(teams.size(), 2u);
    teams[1] = neu(teams[0]);
    ASSERT_NE(teams[1], -1);
    tabelle->Init(teams);
}

/// A cup's list of entrants, which only the cup and its rules set.
struct CPokalTeilnehmer : CPokal {
    using CPokal::SetzeTeilnehmerIds;
};

/// A cup's list of the day's matches, which only the cup's matchday sets.
struct CPokalHeute : CPokal {
    using CPokal::m_vPaarungen;
    using CPokal::m_vSpielIds;
};

} // namespace

// Where two objects both keep what belongs to what, a savegame in which they disagree is damaged: a league and its
// teams, a club and its squads, a squad and its players, a player and his contracts, a team and its coach, a club and
// its manager. Each case is one such disagreement made in a sound game before it is saved.
TEST(Spielstaende, ASavegameWhoseObjectsDisagreeAboutWhatBelongsToWhatLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));
    const CDatum gespeichert = *frontend.m_pLogik->GetDatum();

    // What the cases take from the loaded world, found afresh after each load.
    struct SWelt {
        CLiga* liga = nullptr;
        CTeam* team = nullptr;        ///< A first team of `liga`.
        CTeam* anderesTeam = nullptr; ///< Another club's first team of `liga`.
        CTeam* ohneLiga = nullptr;    ///< A club team that plays in no league.
        CTeam* national = nullptr;
        CSpieler* spieler = nullptr; ///< One of `team`'s.
        CSpieler* anderer = nullptr; ///< One of `anderesTeam`'s.
        CVerein* vereinOhneManager = nullptr;
        CUser* user = nullptr;
    };
    const auto welt = [] {
        SWelt w;
        for (CLiga* liga : Verwaltung<CLiga>()) {
            if (liga->GetTeamIds().size() >= 2) w.liga = liga;
        }
        if (w.liga) {
            w.team = Finde<CTeam>(w.liga->GetTeamIds()[0]);
            w.anderesTeam = Finde<CTeam>(w.liga->GetTeamIds()[1]);
        }
        for (CKader* kader : Verwaltung<CKader>()) {
            CTeam* const team = CTeam::Aus(kader);
            if (!team) continue;
            if (team->GetKaderKlasse() == KaderKlasse::Nationalteam)
                w.national = team;
            else if (team->GetLigaId() == -1)
                w.ohneLiga = team;
        }
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            if (w.team && spieler->GetTeamId() == w.team->GetId() && spieler->GetVertragHauptId() != -1)
                w.spieler = spieler;
            if (w.anderesTeam && spieler->GetTeamId() == w.anderesTeam->GetId() && spieler->GetVertragHauptId() != -1)
                w.anderer = spieler;
        }
        for (CVerein* verein : Verwaltung<CVerein>()) {
            if (verein->GetUserId() == -1) w.vereinOhneManager = verein;
        }
        const std::vector<CUser*> user = AlleUser();
        w.user = user.empty() ? nullptr : user.front();
        return w;
    };
    // A team's council with all three seats elected, and the team's record with a seat made to hold another player:
    // the game changes a seat only by an election.
    const auto vollerRat = [](CTeam& team) {
        team.WaehleMannschaftsrat(-1);
        std::array<std::int32_t, 3> rat{};
        for (std::uint8_t sitz = 0; sitz < rat.size(); ++sitz) rat[sitz] = team.GetMannschaftsratId(sitz);
        EXPECT_TRUE(std::ranges::none_of(rat, [](std::int32_t id) { return id == -1; }));
        return rat;
    };
    const auto setzeRat = [](CTeam& team, const std::array<std::int32_t, 3>& rat, std::size_t sitz,
                             std::int32_t spielerId) {
        Bytes paket = Geschrieben([&](CSpielstand* strom) { team.Pack(strom, false); });
        const auto* const seats = reinterpret_cast<const std::uint8_t*>(rat.data());
        const auto stelle = std::search(paket.begin(), paket.end(), seats, seats + sizeof rat);
        ASSERT_NE(stelle, paket.end());
        std::memcpy(&*stelle + sitz * sizeof spielerId, &spielerId, sizeof spielerId);
        CLesestrom strom(paket);
        KaderKlasse klasse{};
        ASSERT_TRUE(Lies(&strom, klasse));
        team.Unpack(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(team.GetMannschaftsratId(static_cast<std::uint8_t>(sitz)), spielerId);
    };

    // The squad that a club names in one place is made a squad of another kind.
    const auto vonArt = [](std::int32_t kaderId, KaderTyp art) {
        CKader* const kader = Finde<CKader>(kaderId);
        ASSERT_NE(kader, nullptr);
        ASSERT_NE(kader->GetKaderTyp(), art);
        kader->SetKaderTyp(art);
    };
    const struct {
        const char* fall;
        std::function<void(SWelt&)> stoere;
    } faelle[] = {
        {"a league plays a national squad", [](SWelt& w) { w.liga->AddTeam(w.national); }},
        {"a club's first team is of the amateurs' kind",
         [&](SWelt& w) { vonArt(w.user->GetVereinObjekt()->GetProfisId(), KaderTyp::Amateure); }},
        {"a club's A youth is of the B youth's kind",
         [&](SWelt& w) { vonArt(w.user->GetVereinObjekt()->GetAJugendId(), KaderTyp::BJugend); }},
        {"a club's B youth is of the A youth's kind",
         [&](SWelt& w) { vonArt(w.user->GetVereinObjekt()->GetBJugendId(), KaderTyp::AJugend); }},
        {"a league lists a team that plays in no league", [](SWelt& w) { w.team->SetLigaId(-1); }},
        {"a team names a league that does not list it", [](SWelt& w) { w.ohneLiga->SetLigaId(w.liga->GetId()); }},
        {"a player is in two clubs' squads", [](SWelt& w) { w.anderesTeam->AddSpieler(w.spieler, true); }},
        {"a squad lists a player twice", [](SWelt& w) { w.team->AddSpieler(w.spieler, true); }},
        {"a player names a squad that does not list him",
         [](SWelt& w) {
             w.team->RemoveSpieler(w.spieler, true);
             w.spieler->SetzeTeamIdDirekt(w.team->GetId());
         }},
        {"a player is called up to his club's team",
         [](SWelt& w) { GetLogik()->SetNationalteamDesSpielers(w.spieler->GetId(), w.team->GetId()); }},
        {"a national squad lists a player who is not called up",
         [](SWelt& w) {
             w.national->AddSpieler(w.spieler);
             GetLogik()->SetNationalteamDesSpielers(w.spieler->GetId(), -1);
         }},
        {"a squad names a club that does not name it",
         [](SWelt& w) { w.ohneLiga->SetVereinId(w.anderesTeam->GetVereinId()); }},
        {"a player's contract is another player's",
         [](SWelt& w) { w.spieler->SetVertragHauptId(w.anderer->GetVertragHauptId()); }},
        {"a player holds his main contract as his follow-up too",
         [](SWelt& w) { w.spieler->SetVertragNachfolgeId(w.spieler->GetVertragHauptId()); }},
        {"two players hold one contract that names no player",
         [](SWelt& w) {
             const std::int32_t vertrag =
                 Verwaltung<CSpielerVertrag>().AddNew(std::make_unique<CSpielerVertrag>())->GetId();
             w.spieler->SetVertragNachfolgeId(vertrag);
             w.anderer->SetVertragNachfolgeId(vertrag);
         }},
        {"a team's coach coaches another team", [](SWelt& w) { w.team->SetTrainerId(w.anderesTeam->GetTrainerId()); }},
        {"a team's friendly is one between two other teams",
         [](SWelt& w) {
             SSpielTermin termin;
             termin.m_Datum = *GetLogik()->GetDatum() + 5;
             termin.m_iHeimId = w.anderesTeam->GetId();
             termin.m_iGastId = w.ohneLiga->GetId();
             w.team->AddTermin(termin);
         }},
        {"a team's next league match is against a team named by its place among the squads",
         [](SWelt& w) {
             w.team->SetNaechstesLigaspiel(PlatzEines<CTeam>(), w.liga->GetId(), true, *GetLogik()->GetDatum() + 5, 0);
         }},
        {"a team's next league match is in a league named by its place among the leagues",
         [](SWelt& w) {
             w.team->SetNaechstesLigaspiel(w.anderesTeam->GetId(), PlatzEines<CLiga>(), true,
                                           *GetLogik()->GetDatum() + 5, 0);
         }},
        {"a team's friendly is against a team named by its place among the squads",
         [](SWelt& w) {
             SSpielTermin termin;
             termin.m_Datum = *GetLogik()->GetDatum() + 5;
             termin.m_iHeimId = w.team->GetId();
             termin.m_iGastId = PlatzEines<CTeam>();
             w.team->AddTermin(termin);
         }},
        {"a team plans a player to come who is named by his place among the players",
         [](SWelt& w) { w.team->AddZukuenftigerSpieler(PlatzEines<CSpieler>()); }},
        {"a team plans to take a player named by his place among the players",
         [](SWelt& w) { w.team->AddTransferkandidat(PlatzEines<CSpieler>()); }},
        {"a club names a manager who runs another club",
         [](SWelt& w) { w.vereinOhneManager->SetUser(w.user->GetId()); }},
        {"a manager's club names no manager", [](SWelt& w) { w.user->GetVereinObjekt()->SetUser(-1); }},
        {"a manager's club belongs to no country", [](SWelt& w) { w.user->GetVereinObjekt()->SetLandId(-1); }},
        {"a club names another club's parts for its manager",
         [](SWelt& w) {
             w.vereinOhneManager->SetVereinsbestandteileUserId(
                 w.user->GetVereinObjekt()->GetVereinsbestandteileUserId());
         }},
        {"a club's fans name their rival by its place among the clubs",
         [](SWelt& w) { static_cast<CFans*>(w.vereinOhneManager->GetFans())->SetErzRivale(PlatzEines<CVerein>()); }},
        {"a club names its owner by his place among the managers",
         [](SWelt& w) { w.vereinOhneManager->SetVereinsBesitzer(0); }},
        {"a manager's calendar names another person",
         [](SWelt& w) { w.user->GetTermineObjekt()->SetUserId(w.anderesTeam->GetTrainerId()); }},
        {"a manager names his calendar by its place among the calendars",
         [](SWelt& w) { w.user->m_iTermineId = PlatzEines<CTermine>(); }},
        {"a manager's trainer record coaches another club's team",
         [](SWelt& w) { w.user->m_iTrainerId = w.anderesTeam->GetTrainerId(); }},
        {"a manager names his trainer record by its place among the staff",
         [](SWelt& w) { w.user->m_iTrainerId = PlatzEines<CTrainer>(); }},
        {"a manager's president asks after a suggested player named by his place among the players",
         [](SWelt& w) {
             // The suggested player's ID stands in the record's last field but one.
             constexpr std::size_t kVorgeschlagen = 44;
             Bytes bytes = Gespeichert(w.user->m_PraesiAktivitaeten);
             const std::int32_t platz = PlatzEines<CSpieler>();
             std::memcpy(&bytes[kVorgeschlagen], &platz, sizeof platz);
             CLesestrom strom(bytes);
             w.user->m_PraesiAktivitaeten.Load(&strom);
             ASSERT_EQ(w.user->m_PraesiAktivitaeten.GetVorschlagSpielerId(), platz);
         }},
        {"two managers without a club share one trainer record",
         [&frontend](SWelt&) {
             GetEntwicklerOptionen().m_bUserOhneVerein = true;
             std::vector<CUser*> ohneVerein;
             for (int n = 0; n < 2; ++n) {
                 spielstart_user neuer;
                 neuer.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
                 neuer.m_iVereinsId = -1;
                 ohneVerein.push_back(GetUser(frontend.Befehl(LogikBefehl::NeuerManager, &neuer, sizeof neuer)));
             }
             GetEntwicklerOptionen().m_bUserOhneVerein = false;
             ASSERT_TRUE(ohneVerein[0] && ohneVerein[1] && ohneVerein[0]->GetTrainerObjekt());
             ASSERT_EQ(ohneVerein[0]->GetVereinId(), -1);
             ohneVerein[1]->m_iTrainerId = ohneVerein[0]->m_iTrainerId;
         }},
        {"a specialist is named by his place among the staff",
         [](SWelt&) { GetLogik()->SetSpezialistId(1, PlatzEines<CAngestellte>()); }},
        {"a top player is named by his place among the players",
         [](SWelt&) { GetLogik()->SetSpitzenspielerFaehigkeit(Faehigkeit::Technik, PlatzEines<CSpieler>()); }},
        {"a player's agent is named by his place among the agents",
         [](SWelt& w) { GetLogik()->SetBeraterDesSpielers(w.spieler->GetId(), PlatzEines<CBerater>()); }},
        {"a player lists another player's suspension",
         [](SWelt& w) {
             const CSpielerSperre* const sperre = CSpielerSperre::Create();
             w.anderer->AddSperre(sperre);
             w.spieler->AddSperre(sperre);
         }},
        {"a player lists his suspension twice",
         [](SWelt& w) {
             const CSpielerSperre* const sperre = CSpielerSperre::Create();
             w.spieler->AddSperre(sperre);
             w.spieler->AddSperre(sperre);
         }},
        {"a player names a suspension by its place among the suspensions",
         [](SWelt& w) {
             w.anderer->AddSperre(CSpielerSperre::Create());
             CSpielerSperre platz;
             platz.SetId(PlatzEines<CSpielerSperre>());
             w.spieler->AddSperre(&platz);
         }},
        {"a national squad plays its next home match at a ground named by its place among the stadiums",
         [](SWelt& w) { AlsKlasse<CNationalTeam>(w.national)->SetStadionId(PlatzEines<CStadion>()); }},
        {"a national squad plays for no country",
         [](SWelt& w) { CNationalTeam::Erzeuge(nullptr, w.national->GetKaderTyp()); }},
        {"a country has two national squads of one kind",
         [](SWelt& w) { CNationalTeam::Erzeuge(w.national->GetLand(), w.national->GetKaderTyp()); }},
        {"an injury begins after today",
         [](SWelt& w) {
             const CDatum heute = *GetLogik()->GetDatum();
             GetLogik()->SetDatum(heute + 3);
             w.spieler->Verletzen(1, 0, true);
             GetLogik()->SetDatum(heute);
         }},
        {"a club's merchandise contract is for a tender that is not there",
         [](SWelt& w) { CAusschreibung::GetVertraege(w.team->GetVereinId()).push_back(INT32_MAX - 7); }},
        {"an agency's decision on a bid is for a club that is not there",
         [](SWelt&) {
             SGebot gebot;
             gebot.m_u8Laufzeit = 1;
             gebot.m_fFaktor = 1.0f;
             PlaneEreignis<CEreignisAusschreibungEntscheidung>(*GetLogik()->GetDatum() + 3, INT32_MAX - 7, gebot);
         }},
        {"a team names last season's league by its place among the leagues",
         [](SWelt& w) { w.team->SetLigaIdVorsaison(PlatzEines<CLiga>()); }},
        {"a team names its captain by his place among the players",
         [](SWelt& w) { w.team->SetKapitaen(PlatzEines<CSpieler>()); }},
        {"a team's captain plays for another club", [](SWelt& w) { w.team->SetKapitaen(w.anderer->GetId()); }},
        {"a seat of a team's council is held by another club's player",
         [&](SWelt& w) { setzeRat(*w.team, vollerRat(*w.team), 1, w.anderer->GetId()); }},
        {"a seat of a team's council names a player by his place among the players",
         [&](SWelt& w) { setzeRat(*w.team, vollerRat(*w.team), 0, PlatzEines<CSpieler>()); }},
        {"a player holds two seats of a team's council",
         [&](SWelt& w) {
             const auto rat = vollerRat(*w.team);
             setzeRat(*w.team, rat, 2, rat[0]);
         }},
        {"a team names a sponsor's contract by its place among the contracts",
         [](SWelt& w) { w.team->SetBandenwerbungVertrag(PlatzEines<CWerbevertrag>()); }},
        {"a national cup names its country by its place among the countries",
         [](SWelt&) {
             for (CPokal* pokal : Verwaltung<CPokal>()) {
                 if (pokal->GetTyp() == PokalTyp::NationalerPokal) return pokal->SetLandId(PlatzEines<CLand>());
             }
         }},
        {"a club names its country by its place among the countries",
         [](SWelt& w) { w.team->GetVereinObjekt()->SetLandId(PlatzEines<CLand>()); }},
        {"a club names its amateurs' stadium by its place among the stadiums",
         [](SWelt& w) { w.team->GetVereinObjekt()->SetAmateurStadionId(PlatzEines<CStadion>()); }},
        {"a club's physio treats a player named by his place among the players",
         [](SWelt& w) { w.team->GetVereinObjekt()->SetPhysioRehaMit(PlatzEines<CSpieler>()); }},
        {"a player names his country by its place among the countries",
         [](SWelt& w) { w.spieler->SetLandId(PlatzEines<CLand>()); }},
        {"a coach works for a club named by its place among the clubs",
         [](SWelt& w) { Finde<CTrainer>(w.anderesTeam->GetTrainerId())->SetVereinId(PlatzEines<CVerein>()); }},
        {"a coach names his country by its place among the countries",
         [](SWelt& w) { Finde<CTrainer>(w.anderesTeam->GetTrainerId())->SetLandId(PlatzEines<CLand>()); }},
        {"a coach holds a contract named by its place among the contracts",
         [](SWelt& w) { Finde<CTrainer>(w.anderesTeam->GetTrainerId())->SetVertragId(PlatzEines<CTrainerVertrag>()); }},
        {"a stadium names its club by its place among the clubs",
         [](SWelt& w) {
             Finde<CStadion>(w.anderesTeam->GetVereinObjekt()->GetStadionId())->SetVerein(PlatzEines<CVerein>());
         }},
        {"a sponsor's contract names its sponsor by its place among the sponsors",
         [](SWelt& w) {
             Finde<CWerbevertrag>(w.anderesTeam->GetHauptsponsorVertragId())
                 ->SetWerbepartnerId(PlatzEines<CWerbepartner>());
         }},
        {"a sponsor names its country by its place among the countries",
         [](SWelt&) {
             for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
                 if (partner->GetSponsor()) return partner->SetLandId(PlatzEines<CLand>());
             }
             FAIL() << "the world has no sponsor";
         }},
        {"an agency names its country by its place among the countries",
         [](SWelt& w) { CBandenwerbungagentur::Create(w.team->GetLand()->GetTyp())->SetLandId(PlatzEines<CLand>()); }},
        {"a sponsor's contract names its team by its place among the squads",
         [](SWelt& w) {
             Finde<CWerbevertrag>(w.anderesTeam->GetHauptsponsorVertragId())->SetTeamId(PlatzEines<CTeam>());
         }},
        {"the manager's contract names its team by its place among the squads",
         [](SWelt& w) {
             CTrainer* const trainer = w.user->GetTrainerObjekt();
             ASSERT_NE(trainer, nullptr);
             CTrainerVertrag* const vertrag = trainer->GetVertragObjekt();
             ASSERT_NE(vertrag, nullptr);
             vertrag->SetTeamId(PlatzEines<CTeam>());
         }},
        {"the manager's contract names him by his place among the staff",
         [](SWelt& w) {
             CTrainer* const trainer = w.user->GetTrainerObjekt();
             ASSERT_NE(trainer, nullptr);
             CTrainerVertrag* const vertrag = trainer->GetVertragObjekt();
             ASSERT_NE(vertrag, nullptr);
             vertrag->SetTrainerId(PlatzEines<CTrainer>());
         }},
        {"the owner's watch list names a player by his place among the players",
         [](SWelt& w) {
             w.user->m_EigenerVerein.AddBeobachtung({PlatzEines<CSpieler>(), 0, 0});
         }},
        {"the owner's noted players name one by his place among the players",
         [](SWelt& w) { w.user->m_EigenerVerein.AddSpielerId(PlatzEines<CSpieler>()); }},
        {"the manager's new stadium is named by its place among the stadiums",
         [](SWelt& w) { w.user->m_iNeuesStadionId = PlatzEines<CStadion>(); }},
        {"a training camp names its team by its place among the squads",
         [](SWelt&) {
             // The record's team follows its tag, its offer, its first and last day and its ID.
             CTrainingslager vorlage;
             Bytes satz = Gespeichert(vorlage);
             const std::int32_t platz = PlatzEines<CTeam>();
             std::memcpy(&satz[1 + 4 + 12 + 12 + 4], &platz, sizeof platz);
             CLesestrom strom(satz);
             auto lager = std::make_unique<CTrainingslager>(&strom);
             ASSERT_TRUE(strom.Ok());
             ASSERT_EQ(lager->GetTeamId(), platz);
             Verwaltung<CTrainingslager>().AddNew(std::move(lager));
         }},
        {"a country names another country's national squad",
         [](SWelt& w) {
             for (CLand* land : Verwaltung<CLand>()) {
                 if (land != w.national->GetLand()) return land->AddNationalteam(w.national->GetId());
             }
         }},
    };
    for (const auto& [fall, stoere] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
        SWelt w = welt();
        const std::pair<const char*, const void*> teile[] = {{"league", w.liga},
                                                             {"team", w.team},
                                                             {"other team", w.anderesTeam},
                                                             {"team without league", w.ohneLiga},
                                                             {"national squad", w.national},
                                                             {"player", w.spieler},
                                                             {"other player", w.anderer},
                                                             {"club without manager", w.vereinOhneManager},
                                                             {"manager", w.user}};
        for (const auto& [teil, da] : teile) ASSERT_NE(da, nullptr) << fall << ": " << teil;
        ASSERT_NE(w.user->GetVereinObjekt(), nullptr) << fall;
        ASSERT_NE(w.team->GetVereinId(), w.anderesTeam->GetVereinId()) << fall;
        ASSERT_NE(w.anderesTeam->GetTrainerId(), -1) << fall;
        stoere(w);
        ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), kBeschaedigt) << fall;
    }

    // A captain who sits on his team's council, as games saved before a member made captain gave up his seat hold
    // him, loads; so does a national squad's captain who was not called up again, whom the squad keeps until it
    // names another.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    {
        SWelt w = welt();
        const auto rat = vollerRat(*w.team);
        w.team->SetKapitaen(rat[1]);
        const std::int32_t anderer = w.anderer->GetId();
        w.national->SetKapitaen(anderer);
        const std::int32_t team = w.team->GetId();
        const std::int32_t national = w.national->GetId();
        ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert);
        ASSERT_EQ(frontend.Lade(u"save\\uneins.sav"), kErfolg);
        ASSERT_NE(GetTeam(team), nullptr);
        ASSERT_NE(GetTeam(national), nullptr);
        EXPECT_EQ(GetTeam(team)->GetKapitaenId(), rat[1]);
        EXPECT_EQ(GetTeam(team)->GetMannschaftsratId(1), rat[1]);
        EXPECT_EQ(GetTeam(national)->GetKapitaenId(), anderer);
    }

    // A player's own suspensions load, and so does the ID of one that has gone, which bars him from nothing.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    {
        SWelt w = welt();
        const CSpielerSperre* const eigene = CSpielerSperre::Create();
        w.spieler->AddSperre(eigene);
        w.anderer->AddSperre(CSpielerSperre::Create());
        CSpielerSperre fort;
        fort.SetId(INT32_MAX - 7);
        w.spieler->AddSperre(&fort);
        const std::vector<std::int32_t> liste = w.spieler->GetSperren();
        const std::int32_t id = w.spieler->GetId();
        ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert);
        ASSERT_EQ(frontend.Lade(u"save\\uneins.sav"), kErfolg);
        ASSERT_NE(Finde<CSpieler>(id), nullptr);
        EXPECT_EQ(Finde<CSpieler>(id)->GetSperren(), liste);
    }

    // A bid that no decision will answer, as a game whose manager left his club before the agency said no saved it,
    // loads and is no longer pending.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    const std::int32_t bieter = welt().user->GetVereinId();
    CAusschreibung::GetGebote(bieter).push_back(INT32_MAX - 7);
    ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\uneins.sav"), kErfolg);
    EXPECT_TRUE(CAusschreibung::LiesGebote(bieter).empty());

    // The registries also find an object by its place among the others, which a savegame never means: a match that
    // names a team or its league so is damaged, and so is a team's or a match's line-up that names a player so, and a
    // league's table that names a team so. A table of club teams that names a national squad or a team twice is too.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    const auto ligaspiel = [] {
        CSpielbericht* gefunden = nullptr;
        for (CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
            if (spiel->GetArt() == SpielTyp::Liga) gefunden = spiel;
        }
        return gefunden;
    };
    for (int tag = 0; tag < 120 && !ligaspiel(); ++tag) frontend.SpieleTage(1);
    ASSERT_NE(ligaspiel(), nullptr);
    ASSERT_EQ(frontend.Speichere(u"save\\spiele.sav"), kGespeichert);
    const struct {
        const char* fall;
        std::function<void(CSpielbericht&)> stoere;
    } platzfaelle[] = {
        {"a match names a team by its place among the squads",
         [](CSpielbericht& spiel) { spiel.SetTeam1Id(PlatzEines<CTeam>()); }},
        {"a match pairs a team with itself", [](CSpielbericht& spiel) { spiel.SetTeam2Id(spiel.GetTeam1Id()); }},
        {"a league match names its league by its place among the leagues",
         [](CSpielbericht& spiel) { spiel.SetWettbewerbId(PlatzEines<CLiga>()); }},
        {"a match names its venue by its place among the stadiums",
         [](CSpielbericht& spiel) { spiel.SetStadionId(PlatzEines<CStadion>()); }},
        {"a match names its referee by his place among the referees",
         [](CSpielbericht& spiel) { spiel.SetSchiedsrichterId(PlatzEines<CSchiedsrichter>()); }},
        {"a team's eleven names a player by his place among the players",
         [](CSpielbericht& spiel) { spiel.GetTeam1()->GetAufstellungObjekt()->SetSpieler(3, PlatzEines<CSpieler>()); }},
        {"a team's bench names a player by his place among the players",
         [](CSpielbericht& spiel) {
             spiel.GetTeam2()->GetAufstellungObjekt()->SetErsatzspieler(9, PlatzEines<CSpieler>());
         }},
        {"a match's line-up names a player by his place among the players",
         [](CSpielbericht& spiel) {
             spiel.AddAufstellungseintrag(1, PlatzEines<CSpieler>(), MannschaftsteilTyp::Mittelfeld);
         }},
        // An event's player is banned, credited with a goal or entered as a substitute by his ID.
        {"a card names a player by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielerKarte>([](auto& karte, std::int32_t platz) {
             karte.m_iSpielerId = platz;
             karte.KarteTyp(NSpielberechnung::KartenTyp::Rot);
         })},
        {"a goal's preparer is named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielTorchance>([](auto& tor, std::int32_t platz) {
             tor.m_iVorbereiterId = platz;
             tor.m_u8Flags = NSpielberechnung::CSpielTorchance::Tor;
         })},
        {"a half-chance's goalkeeper is named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielKleineTorChance>(
             [](auto& chance, std::int32_t platz) { chance.m_iTorwartId = platz; })},
        {"a penalty's rebound shooter is named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielerElfmeter>([](auto& elfmeter, std::int32_t platz) {
             elfmeter.m_aiSchiessen[NSpielberechnung::CSpielerElfmeter::Nachschuetze] = platz;
         })},
        {"a shoot-out kick's taker is named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielElfmeter>(
             [](auto& schuss, std::int32_t platz) { schuss.m_iSchuetzeId = platz; })},
        {"a change brings on a player named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielerAuswechslung>(
             [](auto& wechsel, std::int32_t platz) { wechsel.m_iSpielerReinId = platz; })},
        {"an injury's foul is named by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielerVerletzung>([](auto& verletzung, std::int32_t platz) {
             verletzung.m_aiWerte[NSpielberechnung::CSpielerVerletzung::Verursacher] = platz;
         })},
        {"an offside trap names a player by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CAbseitsfalle>(
             [](auto& falle, std::int32_t platz) { falle.m_iSpielerId = platz; })},
        {"a caution names a player by his place among the players",
         NenntSpielerPerPlatz<NSpielberechnung::CSpielerVerwarnung>(
             [](auto& verwarnung, std::int32_t platz) { verwarnung.m_iSpielerId = platz; })},
        {"a league's table names a team by its place among the squads",
         [](CSpielbericht& spiel) { TauscheTabellenteam(spiel, [](int) { return PlatzEines<CTeam>(); }); }},
        {"a league's table names a national squad",
         [](CSpielbericht& spiel) {
             TauscheTabellenteam(spiel, [](int) {
                 for (CKader* kader : Verwaltung<CKader>())
                     if (kader->GetKaderKlasse() == KaderKlasse::Nationalteam) return kader->GetId();
                 return -1;
             });
         }},
        {"a league's table names a team twice",
         [](CSpielbericht& spiel) { TauscheTabellenteam(spiel, [](int erstes) { return erstes; }); }},
    };
    for (const auto& [fall, stoere] : platzfaelle) {
        ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg) << fall;
        CSpielbericht* const spiel = ligaspiel();
        ASSERT_NE(spiel, nullptr) << fall;
        stoere(*spiel);
        ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), kBeschaedigt) << fall;
    }

    // A cup's matches of the day are its own, each named once: the end of its round takes their winners on.
    ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg);
    {
        const auto pokalspiel = [] {
            const CSpielbericht* gefunden = nullptr;
            for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
                if (spiel->GetArt() == SpielTyp::Pokal && Finde<CPokal>(spiel->GetWettbewerbId())) gefunden = spiel;
            }
            return gefunden;
        };
        const auto andererPokal = [](const CSpielbericht& spiel) {
            CPokal* anderer = nullptr;
            for (CPokal* pokal : Verwaltung<CPokal>()) {
                if (pokal->GetId() != spiel.GetWettbewerbId()) anderer = pokal;
            }
            return anderer;
        };
        ASSERT_NE(pokalspiel(), nullptr);
        const struct {
            const char* fall;
            bool beschaedigt;
            std::function<void(const CSpielbericht& liga, const CSpielbericht& pokal)> stoere;
        } tagesfaelle[] = {
            {"a cup's match of the day is its own", false,
             [](const CSpielbericht&, const CSpielbericht& pokal) {
                 (Finde<CPokal>(pokal.GetWettbewerbId())->*&CPokalHeute::m_vSpielIds) = {pokal.GetId()};
             }},
            {"a cup's match of the day is a league match", true,
             [&](const CSpielbericht& liga, const CSpielbericht& pokal) {
                 (andererPokal(pokal)->*&CPokalHeute::m_vSpielIds) = {liga.GetId()};
             }},
            {"a cup's match of the day is another cup's", true,
             [&](const CSpielbericht&, const CSpielbericht& pokal) {
                 (andererPokal(pokal)->*&CPokalHeute::m_vSpielIds) = {pokal.GetId()};
             }},
            {"a cup names its match of the day twice", true,
             [](const CSpielbericht&, const CSpielbericht& pokal) {
                 (Finde<CPokal>(pokal.GetWettbewerbId())->*&CPokalHeute::m_vSpielIds) = {pokal.GetId(), pokal.GetId()};
             }},
        };
        for (const auto& [fall, beschaedigt, stoere] : tagesfaelle) {
            ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg) << fall;
            ASSERT_NE(ligaspiel(), nullptr) << fall;
            ASSERT_NE(andererPokal(*pokalspiel()), nullptr) << fall;
            stoere(*ligaspiel(), *pokalspiel());
            ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
            EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), beschaedigt ? kBeschaedigt : kErfolg) << fall;
        }
    }

    // A cup draws its second legs from the first legs of the day, each from its own two teams' with the sides the
    // other way round, and a second leg's match counts the goals of that first leg. A savegame between the legs, or
    // with a second leg's match made so, loads; one whose second leg or its match counts another tie's first leg, or
    // its own with the same side at home, is damaged.
    {
        const auto zwischenDenSpielen = [] {
            for (CPokal* pokal : Verwaltung<CPokal>())
                if (pokal->GetHeutigeSpielIds().empty() && pokal->GetAnzahlPaarungen() >= 2 &&
                    Finde<CSpielbericht>(pokal->GetPaarung(0)->m_iHinspielId) &&
                    Finde<CSpielbericht>(pokal->GetPaarung(1)->m_iHinspielId))
                    return pokal;
            return static_cast<CPokal*>(nullptr);
        };
        ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg);
        for (int tag = 0; tag < 200 && !zwischenDenSpielen(); ++tag) frontend.SpieleTage(1);
        ASSERT_NE(zwischenDenSpielen(), nullptr);
        ASSERT_EQ(frontend.Speichere(u"save\\rueckspiele.sav"), kGespeichert);
        // A match of the cup after the first leg of its tie `paarung`, between the teams of tie `teams`.
        const auto rueckspiel = [](const CPokal& pokal, int paarung, int teams, bool getauscht) {
            const CSpielbericht* const hinspiel = Finde<CSpielbericht>(pokal.GetPaarung(paarung)->m_iHinspielId);
            const CSpielbericht* const muster = Finde<CSpielbericht>(pokal.GetPaarung(teams)->m_iHinspielId);
            CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
            spiel->SetTeam1Id(getauscht ? muster->GetTeam2Id() : muster->GetTeam1Id());
            spiel->SetTeam2Id(getauscht ? muster->GetTeam1Id() : muster->GetTeam2Id());
            spiel->SetArt(hinspiel->GetArt());
            spiel->SetWettbewerbId(pokal.GetId());
            spiel->SetDatum(Heute().GetJulianisch());
            spiel->SetHinspielId(hinspiel->GetId());
        };
        const struct {
            const char* fall;
            bool beschaedigt;
            std::function<void(CPokal& pokal, CPokalHeute::Paarungen& paarungen)> stoere;
        } rueckspielfaelle[] = {
            {"a savegame between the legs", false, [](CPokal&, CPokalHeute::Paarungen&) {}},
            {"a second leg's match counts its tie's first leg", false,
             [&](CPokal& pokal, CPokalHeute::Paarungen&) { rueckspiel(pokal, 0, 0, true); }},
            {"a second leg counts another tie's first leg", true,
             [](CPokal&, CPokalHeute::Paarungen& paarungen) {
                 std::swap(paarungen[0].m_iHinspielId, paarungen[1].m_iHinspielId);
             }},
            {"a second leg has the side at home that was at home in its first leg", true,
             [](CPokal&, CPokalHeute::Paarungen& paarungen) {
                 std::swap(paarungen[0].m_iHeimId, paarungen[0].m_iGastId);
             }},
            {"a second leg's match counts another tie's first leg", true,
             [&](CPokal& pokal, CPokalHeute::Paarungen&) { rueckspiel(pokal, 1, 0, true); }},
            {"a second leg's match has the side at home that was at home in its first leg", true,
             [&](CPokal& pokal, CPokalHeute::Paarungen&) { rueckspiel(pokal, 0, 0, false); }},
        };
        for (const auto& [fall, beschaedigt, stoere] : rueckspielfaelle) {
            ASSERT_EQ(frontend.Lade(u"save\\rueckspiele.sav"), kErfolg) << fall;
            CPokal* const pokal = zwischenDenSpielen();
            ASSERT_NE(pokal, nullptr) << fall;
            stoere(*pokal, pokal->*&CPokalHeute::m_vPaarungen);
            ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
            EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), beschaedigt ? kBeschaedigt : kErfolg) << fall;
        }
    }

    // The facade prepares each match once: the day's matches and those noted for their days name each match once, a
    // league notes only its own matches, each for the day it is dated, until the day prepares it with its referee, and
    // the day's matches wait for the day's calculation.
    {
        const auto gespielt = [] {
            CSpielbericht* gefunden = nullptr;
            for (CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
                if (spiel->GetArt() == SpielTyp::Liga && spiel->GetSchiedsrichterId() != -1) gefunden = spiel;
            }
            return gefunden;
        };
        const struct {
            const char* fall;
            bool beschaedigt;
            std::function<void(CSpielbericht& spiel)> stoere;
        } vormerkfaelle[] = {
            {"a match is noted for its day", false,
             [](CSpielbericht& spiel) { GetLogik()->SpielVormerken(&spiel, spiel.GetDatum()); }},
            {"a match is noted twice for its day", true,
             [](CSpielbericht& spiel) {
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum());
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum());
             }},
            {"a match is noted for two days", true,
             [](CSpielbericht& spiel) {
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum());
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum() + 1);
             }},
            {"a match of the day is noted for a day to come", true,
             [](CSpielbericht& spiel) {
                 GetLogik()->SpielVorbereiten(&spiel);
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum());
             }},
            {"a match that has been played is noted for a day to come", true,
             [&](CSpielbericht& spiel) {
                 CSpielbericht* const alt = gespielt();
                 alt->SetDatum(spiel.GetDatum());
                 GetLogik()->SpielVormerken(alt, alt->GetDatum());
             }},
            {"a match is noted for another day than its own", true,
             [](CSpielbericht& spiel) { GetLogik()->SpielVormerken(&spiel, spiel.GetDatum() + 1); }},
            {"a match is prepared for the day's calculation", false,
             [](CSpielbericht& spiel) { GetLogik()->SpielVorbereiten(&spiel); }},
            {"a match that has been played is among the day's matches", true,
             [&](CSpielbericht&) { GetLogik()->SpielVorbereiten(gespielt()); }},
            {"a cup's match is noted for its day", true,
             [](CSpielbericht& spiel) {
                 spiel.SetArt(SpielTyp::Pokal);
                 spiel.SetWettbewerbId(Verwaltung<CPokal>().GetAt(0)->GetId());
                 GetLogik()->SpielVormerken(&spiel, spiel.GetDatum());
             }},
        };
        for (const auto& [fall, beschaedigt, stoere] : vormerkfaelle) {
            ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg) << fall;
            const CSpielbericht* const vorbild = ligaspiel();
            ASSERT_NE(vorbild, nullptr) << fall;
            ASSERT_NE(gespielt(), nullptr) << fall;
            CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
            spiel->SetTeam1Id(vorbild->GetTeam1Id());
            spiel->SetTeam2Id(vorbild->GetTeam2Id());
            spiel->SetArt(SpielTyp::Liga);
            spiel->SetWettbewerbId(vorbild->GetWettbewerbId());
            spiel->SetDatum(frontend.m_pLogik->GetDatum()->GetJulianisch() + 3);
            stoere(*spiel);
            ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
            EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), beschaedigt ? kBeschaedigt : kErfolg) << fall;
        }
    }

    // Each of the eighteen skills has at most one best player of the world, and a player is the best in one at most.
    {
        const struct {
            const char* fall;
            bool beschaedigt;
            std::vector<std::int32_t> faehigkeiten;
        } spitzenfaelle[] = {
            {"a player is the best in one skill", false, {5}},
            {"a player is the best in two skills", true, {5, 6}},
            {"a player is the best in a skill after the last", true, {Faehigkeit::kLetzteTorwart + 1}},
            {"a player is the best in a skill before the first", true, {Faehigkeit::kErsteFeld - 1}},
        };
        for (const auto& [fall, beschaedigt, faehigkeiten] : spitzenfaelle) {
            ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg) << fall;
            const CSpieler* ohneTitel = nullptr;
            for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
                if (!ohneTitel && spieler->GetSpitzenFaehigkeit() == 0) ohneTitel = spieler;
            }
            ASSERT_NE(ohneTitel, nullptr) << fall;
            for (const std::int32_t faehigkeit : faehigkeiten)
                GetLogik()->SetSpitzenspielerFaehigkeit(faehigkeit, ohneTitel->GetId());
            ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
            EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), beschaedigt ? kBeschaedigt : kErfolg) << fall;
        }
    }

    // A match's grades name their players so as well. The record holds them as their count, then each player's ID
    // and grade, the lowest ID first: the first ID becomes a place among the players.
    ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg);
    {
        const CSpielbericht* benotet = nullptr;
        for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
            if (!spiel->Noten().empty()) benotet = spiel;
        }
        ASSERT_NE(benotet, nullptr);
        const auto [erster, note] = *benotet->Noten().begin();
        const auto anzahl = static_cast<std::uint32_t>(benotet->Noten().size());
        const std::uint16_t wert = note;
        std::string muster(reinterpret_cast<const char*>(&anzahl), sizeof anzahl);
        muster.append(reinterpret_cast<const char*>(&erster), sizeof erster);
        muster.append(reinterpret_cast<const char*>(&wert), sizeof wert);
        std::string datei = Inhalt("save/spiele.sav");
        const std::int32_t platz = PlatzEines<CSpieler>();
        std::size_t gefunden = 0;
        for (std::size_t stelle = datei.find(muster); stelle != std::string::npos;
             stelle = datei.find(muster, stelle + 1)) {
            std::memcpy(datei.data() + stelle + sizeof anzahl, &platz, sizeof platz);
            ++gefunden;
        }
        ASSERT_GT(gefunden, 0u);
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt);
    }

    // The manager opens talks about another club's player: the player is in those talks, and they name him, the
    // team that has him and the manager's team. Talks about one player, or a cup, that name a player or a team by its
    // place among the others, or a player kept in talks about another, are damaged; so is a cup that enters a team
    // that is not there.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    {
        const SWelt v = welt();
        CTeam* const eigenes = v.user->GetProfis();
        ASSERT_NE(eigenes, nullptr);
        CSpieler* const gesucht = v.team->GetVereinId() == v.user->GetVereinId() ? v.anderer : v.spieler;
        ASSERT_EQ(gesucht->GetVerhandlungsId(), -1);
        SVerhandlungsBeginn beginn;
        beginn.spielerId = gesucht->GetId();
        beginn.abgebendesTeam = gesucht->GetTeamId();
        beginn.aufnehmendesTeam = eigenes->GetId();
        const std::int32_t id = frontend.m_pLogik->GetBefehlsHandler()->SendeBefehl(
            Adressat::Verhandlung, -1, static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), &beginn, sizeof beginn);
        ASSERT_NE(id, -1);
        ASSERT_EQ(gesucht->GetVerhandlungsId(), id);
    }
    ASSERT_EQ(frontend.Speichere(u"save\\verhandlung.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\verhandlung.sav"), kErfolg);
    struct SGespraech {
        NVerhandlung::CVerhandlung* verhandlung = nullptr;
        CSpieler* spieler = nullptr;     ///< The player the talks are about.
        CSpieler* unbeteiligt = nullptr; ///< A player in no talks.
        CPokal* pokal = nullptr;         ///< A cup with entrants.
    };
    const auto gespraech = [] {
        SGespraech g;
        for (NVerhandlung::CVerhandlung* verhandlung : Verwaltung<NVerhandlung::CVerhandlung>())
            g.verhandlung = verhandlung;
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            if (g.verhandlung && spieler->GetVerhandlungsId() == g.verhandlung->GetId()) g.spieler = spieler;
            if (spieler->GetVerhandlungsId() == -1) g.unbeteiligt = spieler;
        }
        for (CPokal* pokal : Verwaltung<CPokal>()) {
            if (!pokal->GetTeilnehmerIds().empty()) g.pokal = pokal;
        }
        return g;
    };
    {
        const SGespraech g = gespraech();
        ASSERT_NE(g.verhandlung, nullptr);
        ASSERT_NE(g.spieler, nullptr);
        EXPECT_EQ(static_cast<std::int32_t>(g.verhandlung->GetDaten()->spieler), g.spieler->GetId());
        EXPECT_EQ(g.verhandlung->GetDaten()->abgebendesTeam, g.spieler->GetTeamId());
    }
    const auto teilnehmer = [](CPokal& pokal, std::int32_t id) {
        std::vector<int> ids = pokal.GetTeilnehmerIds();
        ids.front() = id;
        (pokal.*&CPokalTeilnehmer::SetzeTeilnehmerIds)(std::move(ids));
    };
    const struct {
        const char* fall;
        std::function<void(SGespraech&)> stoere;
    } gespraechsfaelle[] = {
        {"a player is kept in talks about another player",
         [](SGespraech& g) { g.unbeteiligt->SetVerhandlungsId(g.verhandlung->GetId()); }},
        {"talks name their player by his place among the players",
         [](SGespraech& g) { g.verhandlung->GetDaten()->spieler = PlatzEines<CSpieler>(); }},
        {"talks name the team that has the player by its place among the squads",
         [](SGespraech& g) { g.verhandlung->GetDaten()->abgebendesTeam = PlatzEines<CTeam>(); }},
        {"talks name the team that wants him by its place among the squads",
         [](SGespraech& g) { g.verhandlung->GetDaten()->aufnehmendesTeam = PlatzEines<CTeam>(); }},
        {"a cup enters a team by its place among the squads",
         [&](SGespraech& g) { teilnehmer(*g.pokal, PlatzEines<CTeam>()); }},
        {"a cup enters a team that is not there", [&](SGespraech& g) { teilnehmer(*g.pokal, INT32_MAX - 7); }},
    };
    for (const auto& [fall, stoere] : gespraechsfaelle) {
        ASSERT_EQ(frontend.Lade(u"save\\verhandlung.sav"), kErfolg) << fall;
        SGespraech g = gespraech();
        ASSERT_TRUE(g.verhandlung && g.spieler && g.unbeteiligt && g.pokal) << fall;
        stoere(g);
        ASSERT_EQ(frontend.Speichere(u"save\\uneins.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\uneins.sav"), kBeschaedigt) << fall;
    }

    // A club's first team is one of another club's squads: its own still names it, and the club that named it does
    // not. The club's record holds its four squads' IDs one after the other.
    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    const std::string heil = Inhalt("save/heil.sav");
    const SWelt w = welt();
    const CVerein* const verein = w.team->GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    const std::int32_t kader[] = {verein->GetProfisId(), verein->GetAmateureId(), verein->GetAJugendId(),
                                  verein->GetBJugendId()};
    const std::string muster(reinterpret_cast<const char*>(kader), sizeof kader);
    std::string datei = heil;
    const std::int32_t fremd = w.anderesTeam->GetId();
    std::size_t gefunden = 0;
    for (std::size_t stelle = datei.find(muster); stelle != std::string::npos;
         stelle = datei.find(muster, stelle + 1)) {
        std::memcpy(datei.data() + stelle, &fremd, 4);
        ++gefunden;
    }
    ASSERT_GT(gefunden, 0u);
    Schreibe("save/kaputt.sav", Versiegelt(datei));
    EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt);

    ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
    EXPECT_EQ(*frontend.m_pLogik->GetDatum(), gespeichert);
}

// A savegame of this version that has lost its end is never read as a game, whatever else was done to it: bytes
// flipped, cut short, grown at its end or in its middle.
// After a country's last matchday its promotions and relegations wait for the season end, and a savegame of those
// weeks holds them. The game moves only its own country's club teams, from and into no league or one of that country's:
// a move that names another country's team, a national squad, a league that is not there or another country's league
// is damaged. Each case changes the first move in the savegame of those weeks.
TEST(Spielstaende, ASavegameWhosePendingLeagueMovesTheSeasonCouldNotHaveDecidedLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const auto oesterreich = [] { return CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT); };
    ASSERT_NE(oesterreich(), nullptr);
    for (int tag = 0; tag < 400 && oesterreich()->GetLigawechsel().empty(); ++tag) frontend.SpieleTage(1);
    ASSERT_FALSE(oesterreich()->GetLigawechsel().empty());

    // A league of another country, which the moves may not name.
    const CLand* anderesLand = nullptr;
    for (const CLand* land : Verwaltung<CLand>()) {
        if (land != oesterreich() && land->GetTyp() != NSpielkern_dll::LaenderTyp::Keines && !anderesLand)
            anderesLand = land;
    }
    ASSERT_NE(anderesLand, nullptr);
    SDBLiga datensatz;
    datensatz.m_u8LaenderTyp = static_cast<std::uint8_t>(anderesLand->GetTyp());
    datensatz.m_u8Stufe = 0;
    CLiga* const fremdeLiga = CLiga::Create();
    fremdeLiga->InitAusDatenbank(datensatz);
    ASSERT_EQ(fremdeLiga->GetLandId(), anderesLand->GetId());

    const CTeam* fremdesTeam = nullptr;
    const CTeam* national = nullptr;
    for (CKader* kader : Verwaltung<CKader>()) {
        const CTeam* const team = CTeam::Aus(kader);
        if (team && team->GetKaderKlasse() == KaderKlasse::Nationalteam) national = team;
        if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLandId() != -1 &&
            team->GetLandId() != oesterreich()->GetId())
            fremdesTeam = team;
    }
    ASSERT_NE(fremdesTeam, nullptr);
    ASSERT_NE(national, nullptr);
    // The world is read anew from the savegame below: the cases keep IDs only.
    const std::int32_t fremdesTeamId = fremdesTeam->GetId(), nationalId = national->GetId();
    const std::int32_t fremdeLigaId = fremdeLiga->GetId();
    const std::vector<AufAbstiegsWechsel> wechsel = oesterreich()->GetLigawechsel();
    const AufAbstiegsWechsel erster = wechsel.front();
    ASSERT_EQ(frontend.Speichere(u"save\\wechsel.sav"), kGespeichert);
    const std::string heil = Inhalt("save/wechsel.sav");

    // What the game wrote loads, and the moves come back as they were.
    ASSERT_EQ(frontend.Lade(u"save\\wechsel.sav"), kErfolg);
    ASSERT_EQ(oesterreich()->GetLigawechsel().size(), wechsel.size());
    for (std::size_t i = 0; i < wechsel.size(); ++i) {
        const AufAbstiegsWechsel& geladen = oesterreich()->GetLigawechsel()[i];
        EXPECT_EQ(geladen.iTeamId, wechsel[i].iTeamId) << i;
        EXPECT_EQ(geladen.iNeueLigaId, wechsel[i].iNeueLigaId) << i;
        EXPECT_EQ(geladen.iAlteLigaId, wechsel[i].iAlteLigaId) << i;
        EXPECT_EQ(geladen.bAufstieg, wechsel[i].bAufstieg) << i;
    }

    // A move is held as the team's ID, then the new league's and the old league's.
    const std::int32_t felder[] = {erster.iTeamId, erster.iNeueLigaId, erster.iAlteLigaId};
    const std::string muster(reinterpret_cast<const char*>(felder), sizeof felder);
    std::vector<std::size_t> stellen;
    for (std::size_t stelle = heil.find(muster); stelle != std::string::npos; stelle = heil.find(muster, stelle + 1))
        stellen.push_back(stelle);
    ASSERT_FALSE(stellen.empty());
    const struct {
        const char* fall;
        std::size_t feld;
        std::int32_t id;
    } faelle[] = {
        {"another country's team", 0, fremdesTeamId},
        {"a national squad", 0, nationalId},
        {"a team that is not there", 0, 0x7ffffff0},
        {"a team by its place among the squads", 0, PlatzEines<CTeam>()},
        {"into a league that is not there", 1, 0x7ffffff0},
        {"into another country's league", 1, fremdeLigaId},
        {"out of another country's league", 2, fremdeLigaId},
    };
    for (const auto& [fall, feld, id] : faelle) {
        std::string datei = heil;
        for (const std::size_t stelle : stellen) std::memcpy(datei.data() + stelle + feld * 4, &id, sizeof id);
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << fall;
    }
}

// A league plays by its fixture plan and its tables, counts in its country and promotes into the league above it,
// all named by their IDs, and lists each of its teams once: a savegame whose league names one of them by its place
// among the others, lists a team twice or names another league's plan is damaged.
TEST(Spielstaende, ASavegameWhoseLeagueNamesWhatItPlaysByByItsPlaceOrListsATeamTwiceLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const auto gesucht = [](const CLiga* liga) {
        return liga->GetTeamIds().size() >= 2 && liga->GetSpielplan() && liga->GetTabelle() &&
               liga->GetPartnerLigaId() == -1;
    };
    CLiga* liga = nullptr;
    for (CLiga* kandidat : Verwaltung<CLiga>()) {
        if (!liga && gesucht(kandidat)) liga = kandidat;
    }
    ASSERT_NE(liga, nullptr);
    // A league of its own with a plan of its own.
    const CLiga* const andere = CLiga::Create();
    CSpielplan* const anderer = Verwaltung<CSpielplan>().AddNew(std::make_unique<CSpielplan>());
    anderer->SetLigaId(andere->GetId());
    const std::int32_t ligaId = liga->GetId();
    const std::int32_t t0 = liga->GetTeamIds()[0];
    const std::int32_t t1 = liga->GetTeamIds()[1];
    const std::int32_t n = static_cast<std::int32_t>(liga->GetTeamIds().size());
    const std::int32_t fremderPlan = anderer->GetId();
    // The league's record holds its ID, its country's and its association's one after the other; its plan's ID and
    // its level; its tables' IDs and its play-off's; and its upper league's, the points for a win, whether the season
    // runs and its partner's. Its teams are held as their number and their IDs.
    const auto zahlen = [](std::initializer_list<std::int32_t> werte) {
        return std::string(reinterpret_cast<const char*>(werte.begin()), werte.size() * sizeof(std::int32_t));
    };
    const std::string kopf = zahlen({ligaId, liga->GetLandId(), liga->GetVerbandId()});
    const std::string plan = zahlen({liga->GetSpielplanId(), liga->GetStufe()});
    const auto& t = liga->GetTabellenIds();
    const std::string tabellen = zahlen({t[0], t[1], t[2], liga->GetRelegationId()});
    std::string nachbarn = zahlen({liga->GetUebergeordneteLigaId()});
    nachbarn += static_cast<char>(liga->GetPunkteProSieg());
    nachbarn += static_cast<char>(liga->LaeuftSaison());
    nachbarn += zahlen({liga->GetPartnerLigaId()});
    const std::string teams = zahlen({n, t0, t1});
    // The byte of the current matchday stands just before the plan's ID.
    const std::int32_t spieltage = liga->GetAnzahlSpieltage(true);
    ASSERT_LT(liga->GetAktuellerSpieltag(), spieltage);
    ASSERT_LT(spieltage, 255);
    ASSERT_EQ(frontend.Speichere(u"save\\liga.sav"), kGespeichert);
    const std::string heil = Inhalt("save/liga.sav");
    // The second team plays in no league, so that the league that lists the first in its place lists it twice and
    // the second is nobody's.
    Finde<CTeam>(t1)->SetLigaId(-1);
    ASSERT_EQ(frontend.Speichere(u"save\\ohne.sav"), kGespeichert);
    const std::string ohne = Inhalt("save/ohne.sav");

    const struct {
        const char* fall;
        const std::string& datei;
        const std::string& muster;
        std::ptrdiff_t versatz;
        std::function<std::int32_t()> wert;
        std::size_t breite = sizeof(std::int32_t);
    } faelle[] = {
        {"its plan by its place among the plans", heil, plan, 0, [] { return PlatzEines<CSpielplan>(); }},
        {"another league's plan", heil, plan, 0, [&] { return fremderPlan; }},
        {"its main table by its place among the tables", heil, tabellen, 0, [] { return PlatzEines<CTabelle>(); }},
        {"a group's table by its place among the tables", heil, tabellen, 4, [] { return PlatzEines<CTabelle>(); }},
        {"its play-off by its place among the cups", heil, tabellen, 12, [] { return PlatzEines<CPokal>(); }},
        {"its country by its place among the countries", heil, kopf, 4, [] { return PlatzEines<CLand>(); }},
        {"its upper league by its place among the leagues", heil, nachbarn, 0, [] { return PlatzEines<CLiga>(); }},
        {"its partner by its place among the leagues", heil, nachbarn, 6, [] { return PlatzEines<CLiga>(); }},
        {"a team twice", ohne, teams, 8, [&] { return t0; }},
        {"its current matchday one past its number", heil, plan, -1, [&] { return spieltage + 1; }, 1},
        {"its current matchday at the top of its byte", heil, plan, -1, [] { return 255; }, 1},
    };
    for (const auto& [fall, datei, muster, versatz, wert, breite] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\liga.sav"), kErfolg) << fall;
        // The plans' records come before the league's, and the tables' after it.
        const std::size_t stelle = datei.find(muster, datei.find(kopf));
        ASSERT_NE(stelle, std::string::npos) << fall;
        std::string kaputt = datei;
        const std::int32_t id = wert();
        std::memcpy(kaputt.data() + static_cast<std::ptrdiff_t>(stelle) + versatz, &id, breite);
        Schreibe("save/kaputt.sav", Versiegelt(kaputt));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << fall;
    }
    EXPECT_EQ(frontend.Lade(u"save\\liga.sav"), kErfolg);
}

// Fields that no running game stores, each refused as damaged with nothing of the game left to run; beside them the
// nearest value that the game keeps as it stands, which loads.
TEST(Spielstaende, ASavegameWhoseFieldsHoldWhatNoGameStoresLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));

    const auto manager = [] {
        const std::vector<CUser*> user = AlleUser();
        return user.empty() ? nullptr : user.front();
    };
    // An event of the manager's own queue, and a free slot of his calendar some days on, where an appointment is
    // entered; its calendar's record then names that event.
    const auto termin = [&](TerminArt art, const std::function<std::int32_t(CUser&)>& ereignis) {
        CUser* const user = manager();
        ASSERT_NE(user, nullptr);
        CTermine* const kalender = user->GetTermineObjekt();
        ASSERT_NE(kalender, nullptr);
        STerminPosition position{Heute() + 10};
        kalender->NaechsterFreierTermin(position);
        ASSERT_TRUE(kalender->IstFrei(position, std::max(GetKalenderKategorie(art), 1)));
        constexpr std::int32_t kMarke = 0x5EC7E7;
        ASSERT_TRUE(kalender->BucheTermin(position, art, kMarke));
        const std::int32_t serial = ereignis(*user);
        Bytes satz = Gespeichert(*kalender);
        const auto* const muster = reinterpret_cast<const std::uint8_t*>(&kMarke);
        int benannt = 0;
        for (auto stelle = satz.begin();
             (stelle = std::search(stelle, satz.end(), muster, muster + sizeof kMarke)) != satz.end(); ++benannt) {
            stelle += sizeof kMarke;
            std::memcpy(&*stelle, &serial, sizeof serial);
        }
        ASSERT_EQ(benannt, std::max(GetKalenderKategorie(art), 1));
        CLesestrom strom(satz);
        kalender->Load(&strom);
    };
    // A whole day kept free a week on, moved by its key in the calendar's record to the day 0 of its month.
    const auto tagNull = [&] {
        CTermine* const kalender = manager()->GetTermineObjekt();
        ASSERT_NE(kalender, nullptr);
        STerminPosition position{Heute() + 7};
        kalender->NaechsterFreierTermin(position);
        position.teil = STerminPosition::kMorgen;
        ASSERT_TRUE(kalender->IstFrei(position, 3));
        ASSERT_TRUE(kalender->BucheTermin(position, TerminArt::Ganztags));
        const std::uint32_t schluessel = CTermine::Schluessel(position);
        const std::uint32_t tag0 = schluessel - 3 * static_cast<std::uint32_t>(position.datum.GetTag());
        Bytes satz = Gespeichert(*kalender);
        const auto* const muster = reinterpret_cast<const std::uint8_t*>(&schluessel);
        const auto stelle = std::search(satz.begin(), satz.end(), muster, muster + sizeof schluessel);
        ASSERT_NE(stelle, satz.end());
        std::memcpy(&*stelle, &tag0, sizeof tag0);
        CLesestrom strom(satz);
        kalender->Load(&strom);
    };
    const auto treffen = [](CUser& user) {
        auto ereignis = std::make_unique<CEreignisJohnDoe>((Heute() + 12).MitOrdnung(18), user.GetId());
        const std::int32_t serial = ereignis->GetSerial();
        user.AddEreignis(std::move(ereignis));
        return serial;
    };
    // A league's matchday begun and not closed, with as many of its pairings settled as given past all it has.
    const auto spieltag = [](int mehr) {
        CLiga* liga = nullptr;
        for (CLiga* kandidat : Verwaltung<CLiga>())
            if (!liga && kandidat->GetSpielplan() && kandidat->GetTabelle() && kandidat->GetPartnerLigaId() == -1 &&
                kandidat->GetGezaehltePaarungen(kandidat->GetAktuellerSpieltag()) > 0)
                liga = kandidat;
        ASSERT_NE(liga, nullptr);
        liga->Spieltag();
        ASSERT_FALSE(liga->GetSpielberichtIds().empty());
        const int paarungen = liga->GetGezaehltePaarungen(liga->GetAktuellerSpieltag());
        while (liga->GetErledigtePaarungen() < paarungen + mehr) liga->ZaehleErledigtePaarung();
    };
    // The first block of a club's stadium that has sections, with one more or one fewer in its first tier than it
    // has, written over the saved record: a block's tiers count its sections, which its places hold.
    const auto rang = [](int mehr) {
        for (CStadion* stadion : Verwaltung<CStadion>()) {
            for (int block = 0; block < STADION_BLOECKE; ++block) {
                const int sektionen = stadion->GetRangsektionen(block, 0);
                if (sektionen == 0 || stadion->GetVereinsId() == -1) continue;
                // The record: its tag, the club's, its own and its database ID, a byte of facilities and a reference;
                // then each block of 54 bytes, whose tiers follow the six styles of its sections.
                Bytes satz = Gespeichert(*stadion);
                satz[1 + 4 + 4 + 4 + 1 + 4 + static_cast<std::size_t>(block) * 54 + 6] =
                    static_cast<char>(sektionen + mehr);
                CLesestrom strom(satz);
                stadion->Load(&strom);
                return;
            }
        }
        FAIL() << "no stadium with sections";
    };
    const auto geboren = [](std::uint32_t julianisch) {
        CSpieler* const spieler = *Verwaltung<CSpieler>().begin();
        spieler->SetGeburtsdatum(julianisch);
    };
    // A referee as the game makes one for a match, whose record ends with his competence and his class.
    const auto kompetenz = [](std::uint8_t wert) {
        CSchiedsrichter* const schiedsrichter =
            Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
        schiedsrichter->Generiere(CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT), 0);
        Bytes satz = Gespeichert(*schiedsrichter);
        satz[satz.size() - 2] = static_cast<char>(wert);
        CLesestrom strom(satz);
        schiedsrichter->Load(&strom);
    };
    const auto schiedsrichterklasse = [](std::uint8_t klasse) {
        CSchiedsrichter* const schiedsrichter =
            Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
        schiedsrichter->Generiere(CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT), 0);
        Bytes satz = Gespeichert(*schiedsrichter);
        satz.back() = static_cast<char>(klasse);
        CLesestrom strom(satz);
        schiedsrichter->Load(&strom);
    };
    // A listed player listed again on terms of that kind, as the list keeps what its record is given.
    const auto listenart = [](std::int32_t art) {
        CTransfermarkt& liste = GetLogik()->Transfermarkt();
        ASSERT_FALSE(liste.GetEintraege().empty());
        const std::int32_t id = liste.GetEintraege().begin()->first;
        ASSERT_TRUE(liste.RemoveSpieler(id, false));
        CSpielerTransfermarkt konditionen;
        konditionen.Init(id, art);
        ASSERT_TRUE(liste.AddSpieler(id, &konditionen, true));
        ASSERT_EQ(liste.GetArt(id), art);
    };
    // A league's matchday begun and not closed, one of whose matches is dated the day before, counted as played or
    // not.
    const auto gestern = [](bool gezaehlt) {
        CLiga* liga = nullptr;
        for (CLiga* kandidat : Verwaltung<CLiga>())
            if (!liga && kandidat->GetSpielplan() && kandidat->GetTabelle() && kandidat->GetPartnerLigaId() == -1 &&
                kandidat->GetGezaehltePaarungen(kandidat->GetAktuellerSpieltag()) > 0)
                liga = kandidat;
        ASSERT_NE(liga, nullptr);
        liga->Spieltag();
        ASSERT_FALSE(liga->GetSpielberichtIds().empty());
        CSpielbericht* const spiel = GetSpielberichte().GetById(liga->GetSpielberichtIds().front());
        ASSERT_NE(spiel, nullptr);
        spiel->SetDatum((Heute() - 1).GetJulianisch());
        if (gezaehlt) liga->ZaehleErledigtePaarung();
    };
    // A computer club's holder of a post as the club hired him, whom `stoere` changes.
    const auto posten = [](const std::function<void(CAngestellte&)>& stoere) {
        for (CVerein* verein : Verwaltung<CVerein>()) {
            if (!verein->IstComputer()) continue;
            if (CAngestellte* const praesident = verein->FindAngestellter(AufgabenTyp::Praesident)) {
                ASSERT_EQ(praesident->GetVereinId(), verein->GetId());
                stoere(*praesident);
                return;
            }
        }
        FAIL() << "no club with a president";
    };
    const auto andererVerein = [](const CAngestellte& angestellter) {
        for (const CVerein* verein : Verwaltung<CVerein>())
            if (verein->GetId() != angestellter.GetVereinId()) return verein->GetId();
        return -1;
    };
    // A club's fans with the month of their next turnout review written over their record: its tag, the club's ID,
    // the meeting, four bytes of contentment and canvassing, eight seasons' turnout and five of atmosphere.
    const auto ueberpruefung = [](std::int8_t monat) {
        CVerein* const verein = *Verwaltung<CVerein>().begin();
        auto* const fans = static_cast<CFans*>(verein->GetFans());
        ASSERT_NE(fans, nullptr);
        Bytes satz = Gespeichert(*fans);
        constexpr std::size_t kMonat = 1 + 4 + 1 + 4 + 8 + 5;
        ASSERT_GT(satz.size(), kMonat);
        std::int32_t verweis = -1;
        std::memcpy(&verweis, satz.data() + 1, sizeof verweis);
        ASSERT_EQ(verweis, verein->GetId());
        const auto bisher = static_cast<std::int8_t>(satz[kMonat]);
        ASSERT_TRUE(bisher == -1 || (bisher >= 1 && bisher <= 12)) << static_cast<int>(bisher);
        satz[kMonat] = static_cast<std::uint8_t>(monat);
        CLesestrom strom(satz);
        fans->Load(&strom);
    };
    // A player of a club's team whose standing to his contract, the last field of his contract's block after the
    // five IDs that open it and three fields more, is written over his record.
    const auto vertragslage = [](std::int32_t lage) {
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            if (spieler->GetTeamId() == -1 || spieler->GetVertragHauptId() == -1) continue;
            Bytes satz = Gespeichert(*spieler);
            const std::int32_t ids[] = {spieler->GetTeamId(), spieler->GetVertragHauptId(),
                                        spieler->GetVertragLeiheId(), spieler->GetVertragNachfolgeId(),
                                        spieler->GetVerhandlungsId()};
            const auto* const muster = reinterpret_cast<const std::uint8_t*>(ids);
            const auto stelle = std::search(satz.begin(), satz.end(), muster, muster + sizeof ids);
            ASSERT_NE(stelle, satz.end());
            const auto lageStelle = stelle + sizeof ids + 3 * sizeof(std::int32_t);
            std::int32_t bisher = -1;
            std::memcpy(&bisher, &*lageStelle, sizeof bisher);
            ASSERT_EQ(bisher, spieler->GetQualitaetBeiVereinseintritt());
            std::memcpy(&*lageStelle, &lage, sizeof lage);
            CLesestrom strom(satz);
            spieler->Load(&strom);
            return;
        }
        FAIL() << "no player under contract";
    };
    // A club not yet listed goes on the stock market, or a listing is made under the ID that the next club would take.
    const auto boersengang = [](bool verein) {
        std::int32_t id = Verwaltung<CVerein>().GetNaechsteId();
        if (verein)
            for (const CVerein* kandidat : Verwaltung<CVerein>())
                if (!NSpielkern_dll::CBoerse::FindByVerein(kandidat->GetId())) id = kandidat->GetId();
        ASSERT_NE(NSpielkern_dll::CBoerse::Boersengang(id), nullptr);
    };
    // A club's grounds or one of its compounds made over to another club.
    const auto anlage = [&](int welche) {
        CVerein* const verein = *Verwaltung<CVerein>().begin();
        auto zweiter = Verwaltung<CVerein>().begin();
        ++zweiter;
        const std::int32_t anderer = (*zweiter)->GetId();
        if (welche == 0) {
            CVereinsgelaende* const gelaende = Finde<CVereinsgelaende>(verein->GetVereinsgelaendeId());
            ASSERT_NE(gelaende, nullptr);
            ASSERT_EQ(gelaende->GetVereinsId(), verein->GetId());
            gelaende->SetVereinsId(anderer);
        } else {
            CClubCompound* const compound =
                welche == 1 ? static_cast<CClubCompound*>(Finde<CInvestmentCompound>(verein->GetInvestmentCompoundId()))
                            : static_cast<CClubCompound*>(Finde<CMiscCompound>(verein->GetMiscCompoundId()));
            ASSERT_NE(compound, nullptr);
            ASSERT_EQ(compound->GetVereinsId(), verein->GetId());
            compound->SetVereinsId(anderer);
        }
    };
    // A club owes an instalment of a transfer fee to another club, or to what is no club.
    const auto rate = [](bool anVerein) {
        CVerein* const kaeufer = *Verwaltung<CVerein>().begin();
        auto zweiter = Verwaltung<CVerein>().begin();
        ++zweiter;
        const std::int32_t verkaeufer = anVerein ? (*zweiter)->GetId() : Verwaltung<CVerein>().GetNaechsteId();
        kaeufer->AddRatenzahlung({(*Verwaltung<CSpieler>().begin())->GetId(), verkaeufer, 100'000, 2});
    };
    const CDatum letztesJahr(std::numeric_limits<std::int16_t>::max(), 12, 31);
    // The manager's club, and another club whose ID its grounds, compounds or books are made to name.
    const auto vereine = [&]() -> std::pair<CVerein*, std::int32_t> {
        CVerein* const eigener = manager() ? manager()->GetVereinObjekt() : nullptr;
        for (const CVerein* anderer : Verwaltung<CVerein>())
            if (eigener && anderer != eigener) return {eigener, anderer->GetId()};
        return {nullptr, -1};
    };
    const auto gelaende = [&](auto finde) {
        const auto [eigener, anderer] = vereine();
        ASSERT_NE(eigener, nullptr);
        auto* const anlage = finde(*eigener);
        ASSERT_NE(anlage, nullptr);
        ASSERT_EQ(anlage->GetVereinsId(), eigener->GetId());
        anlage->SetVereinsId(anderer);
    };
    const auto buecher = [&] {
        const auto [eigener, anderer] = vereine();
        CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(eigener);
        ASSERT_NE(teile, nullptr);
        ASSERT_EQ(teile->GetFinanzen().GetVereinsId(), eigener->GetId());
        teile->GetFinanzen().SetVereinsId(anderer);
    };
    // A country whose record holds that value in the bits of its attributes: the weather in the low four bits of
    // the second byte after the tag, the continent in the low three of the third, the league class in the low four
    // of the fifth.
    const auto landfeld = [](NSpielkern_dll::LaenderTyp typ, std::size_t stelle, std::uint8_t bits, std::uint8_t wert) {
        CLand* const land = CLand::GetLandByTyp(typ);
        ASSERT_NE(land, nullptr);
        Bytes satz = Gespeichert(*land);
        const std::size_t tag = Geschrieben([](CSpielstand* s) { s->WriteTag(SpielstandTag::Land); }).size();
        ASSERT_GT(satz.size(), tag + stelle);
        satz[tag + stelle] = static_cast<std::uint8_t>((satz[tag + stelle] & ~bits) | wert);
        CLesestrom strom(satz);
        land->Load(&strom);
    };
    const auto wetter = [&](std::uint8_t wert) { landfeld(NSpielkern_dll::LaenderTyp::AUT, 1, 0x0F, wert); };
    const auto kontinent = [&](std::uint8_t wert) { landfeld(NSpielkern_dll::LaenderTyp::AUS, 2, 0x07, wert); };
    const auto ligaklasse = [&](std::uint8_t wert) { landfeld(NSpielkern_dll::LaenderTyp::AUT, 4, 0x0F, wert); };
    const auto praesident = [](const std::function<void(CPraesident&)>& setze) {
        for (CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
            if (auto* const praesident = AlsKlasse<CPraesident>(angestellter)) return setze(*praesident);
        }
        FAIL() << "no president";
    };
    const auto trainerschein = [](int schein) {
        for (CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
            if (auto* const trainer = AlsKlasse<CTrainer>(angestellter))
                return trainer->SetTrainerschein(static_cast<Trainerschein>(schein));
        }
        FAIL() << "no coach";
    };
    const auto werbepartner = [](WerbepartnerArt art) {
        for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
            if (partner->GetSponsor()) return partner->SetArt(art);
        }
        FAIL() << "no sponsor";
    };
    const auto werbevertrag = [](WerbevertragArt art) {
        for (CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>()) return vertrag->SetArt(art);
        FAIL() << "no advertising contract";
    };
    const auto nahverkehr = [](int art) {
        for (CStadion* stadion : Verwaltung<CStadion>()) {
            stadion->GetStadiongelaende()->SetNahverkehr(static_cast<Nahverkehr>(art));
            ASSERT_EQ(Zahl(stadion->GetStadiongelaende()->GetNahverkehr()), art);
            return;
        }
        FAIL() << "no stadium";
    };

    const struct {
        const char* fall;
        std::function<void()> stoere;
        std::int32_t erwartet;
    } faelle[] = {
        {"a country's weather is 9", [&] { wetter(9); }, kBeschaedigt},
        {"a country's weather is 15", [&] { wetter(15); }, kBeschaedigt},
        {"a country's weather is extreme cold", [&] { wetter(8); }, kErfolg},
        {"a country's weather is none yet", [&] { wetter(0); }, kErfolg},
        {"a country's continent is 7", [&] { kontinent(7); }, kBeschaedigt},
        {"a country's continent is Oceania", [&] { kontinent(6); }, kErfolg},
        {"a country's league class is 0", [&] { ligaklasse(0); }, kBeschaedigt},
        {"a country's league class is 5", [&] { ligaklasse(5); }, kBeschaedigt},
        {"a country's league class is 4", [&] { ligaklasse(4); }, kErfolg},
        {"a president's character is 0", [&] { praesident([](CPraesident& p) { p.SetCharakter(0); }); }, kBeschaedigt},
        {"a president's character is 9", [&] { praesident([](CPraesident& p) { p.SetCharakter(9); }); }, kBeschaedigt},
        {"a president's character is 8", [&] { praesident([](CPraesident& p) { p.SetCharakter(8); }); }, kErfolg},
        {"a president's wealth is -1", [&] { praesident([](CPraesident& p) { p.SetPrivatvermoegen(-1); }); },
         kBeschaedigt},
        {"a president's wealth is 5", [&] { praesident([](CPraesident& p) { p.SetPrivatvermoegen(5); }); },
         kBeschaedigt},
        {"a president's wealth is 4", [&] { praesident([](CPraesident& p) { p.SetPrivatvermoegen(4); }); }, kErfolg},
        {"a coach's licence is 0", [&] { trainerschein(0); }, kBeschaedigt},
        {"a coach's licence is 7", [&] { trainerschein(7); }, kBeschaedigt},
        {"a coach's licence is the A licence", [&] { trainerschein(6); }, kErfolg},
        {"a sponsor is of kind 5", [&] { werbepartner(static_cast<WerbepartnerArt>(5)); }, kBeschaedigt},
        {"a sponsor is of the last kind", [&] { werbepartner(WerbepartnerArt::Sonstiger); }, kErfolg},
        {"an advertising contract is of kind 6", [&] { werbevertrag(static_cast<WerbevertragArt>(6)); }, kBeschaedigt},
        {"an advertising contract is of kind -1", [&] { werbevertrag(static_cast<WerbevertragArt>(-1)); },
         kBeschaedigt},
        {"an advertising contract is of the personal sponsor's kind",
         [&] { werbevertrag(WerbevertragArt::PERSOENLICHER_SPONSOR); }, kErfolg},
        {"a stadium's grounds have transport 3", [&] { nahverkehr(3); }, kBeschaedigt},
        {"a stadium's grounds have a bus stop", [&] { nahverkehr(2); }, kErfolg},
        {"an appointment names an event of its manager's that its kind does not plan",
         [&] { termin(TerminArt::Ganztags, treffen); }, kBeschaedigt},
        {"an appointment names an event of its manager's of another kind's",
         [&] { termin(TerminArt::Vertragsgespraech, treffen); }, kBeschaedigt},
        {"an appointment names the event that its kind plans", [&] { termin(TerminArt::JohnDoe, treffen); }, kErfolg},
        {"an appointment names an event that has not been planned yet",
         [&] { termin(TerminArt::JohnDoe, [](CUser&) { return CEreignis::GetLetzteSerial() + 1; }); }, kBeschaedigt},
        {"an appointment names an event that has taken place",
         [&] { termin(TerminArt::JohnDoe, [](CUser&) { return CEreignis::GetLetzteSerial(); }); }, kErfolg},
        {"an appointment names an event by the serial of none",
         [&] { termin(TerminArt::JohnDoe, [](CUser&) { return 0; }); }, kBeschaedigt},
        {"an appointment stands on a month's day 0", tagNull, kBeschaedigt},
        {"an open matchday counts more pairings settled than it has", [&] { spieltag(1); }, kBeschaedigt},
        {"an open matchday counts all its pairings settled", [&] { spieltag(0); }, kErfolg},
        {"an open matchday does not count its match of the day before", [&] { gestern(false); }, kBeschaedigt},
        {"an open matchday counts its match of the day before", [&] { gestern(true); }, kErfolg},
        {"a club's post is held by a staff member of another type",
         [&] { posten([](CAngestellte& a) { a.SetAngestellterTyp(AufgabenTyp::Oppositionschef); }); }, kBeschaedigt},
        {"a club's post is held by another club's staff member",
         [&] { posten([&](CAngestellte& a) { a.SetVereinId(andererVerein(a)); }); }, kBeschaedigt},
        {"a club's post is held by a staff member of no club",
         [&] { posten([](CAngestellte& a) { a.SetVereinId(-1); }); }, kBeschaedigt},
        {"the fans' turnout review falls in month 0", [&] { ueberpruefung(0); }, kBeschaedigt},
        {"the fans' turnout review falls in month 13", [&] { ueberpruefung(13); }, kBeschaedigt},
        {"the fans' turnout review falls in December", [&] { ueberpruefung(12); }, kErfolg},
        {"a player's standing to his contract is below the first code", [&] { vertragslage(-1); }, kBeschaedigt},
        {"a player's standing to his contract is past the last code", [&] { vertragslage(13); }, kBeschaedigt},
        {"a player's standing to his contract is the last code", [&] { vertragslage(12); }, kErfolg},
        {"a stock market listing names no club", [&] { boersengang(false); }, kBeschaedigt},
        {"a stock market listing names a club", [&] { boersengang(true); }, kErfolg},
        {"a club owes an instalment to what is no club", [&] { rate(false); }, kBeschaedigt},
        {"a club owes an instalment to another club", [&] { rate(true); }, kErfolg},
        {"a club's grounds are another club's", [&] { anlage(0); }, kBeschaedigt},
        {"a club's investment compound is another club's", [&] { anlage(1); }, kBeschaedigt},
        {"a club's other compound is another club's", [&] { anlage(2); }, kBeschaedigt},
        {"a stadium block's first tier counts a section more than it has", [&] { rang(1); }, kBeschaedigt},
        {"a stadium block's first tier counts a section fewer than it has", [&] { rang(-1); }, kBeschaedigt},
        {"the manager's club's grounds name another club",
         [&] { gelaende([](CVerein& v) { return PerId<CVereinsgelaende>(v.GetVereinsgelaendeId()); }); }, kBeschaedigt},
        {"the manager's club's investments name another club",
         [&] {
             gelaende([](CVerein& v) {
                 return static_cast<CClubCompound*>(PerId<CInvestmentCompound>(v.GetInvestmentCompoundId()));
             });
         },
         kBeschaedigt},
        {"the manager's club's other compound names another club",
         [&] {
             gelaende(
                 [](CVerein& v) { return static_cast<CClubCompound*>(PerId<CMiscCompound>(v.GetMiscCompoundId())); });
         },
         kBeschaedigt},
        {"the manager's books name another club", buecher, kBeschaedigt},
        {"a referee's competence is 0", [&] { kompetenz(0); }, kBeschaedigt},
        {"a referee's competence is 13", [&] { kompetenz(13); }, kBeschaedigt},
        {"a referee's competence is 12", [&] { kompetenz(12); }, kErfolg},
        {"a referee's class is 5", [&] { schiedsrichterklasse(5); }, kBeschaedigt},
        {"a referee's class is 255", [&] { schiedsrichterklasse(255); }, kBeschaedigt},
        {"a referee's class is 4", [&] { schiedsrichterklasse(4); }, kErfolg},
        {"a listed player's kind of listing is -1", [&] { listenart(-1); }, kBeschaedigt},
        {"a listed player's kind of listing is 4", [&] { listenart(4); }, kBeschaedigt},
        {"a listed player's kind of listing is a loan with an option", [&] { listenart(3); }, kErfolg},
        {"a player is born in a year beyond 16 bits", [&] { geboren(letztesJahr.GetJulianisch() + 1); }, kBeschaedigt},
        {"a player is born on the last day that 16 bits of a year hold", [&] { geboren(letztesJahr.GetJulianisch()); },
         kErfolg},
        {"a player is born on the last day of the calendar", [&] { geboren(0xFFFF'FFFF); }, kBeschaedigt},
    };
    for (const auto& [fall, stoere, erwartet] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
        stoere();
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(frontend.Speichere(u"save\\feld.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\feld.sav"), erwartet) << fall;
        // A refused load leaves no event of the world to run.
        if (erwartet == kBeschaedigt) {
            EXPECT_EQ(GetLogik()->GetEreignisse().GetAnzahl(), 0u) << fall;
        }
    }
    EXPECT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
}

// Numbers that the game computes with, each refused as damaged where no running game stores it: a value that no
// comparison orders (NaN), one beyond every bound (an infinity), one below 0 where the game keeps a cost, or one
// beyond what the books carry. Beside them the bounds that the game itself can reach, which load.
TEST(Spielstaende, ASavegameWhoseMatchHasNoWeatherOrWayOfDecidingOfTheGamesLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));
    const auto spiel = []() -> CSpielbericht* {
        for (CSpielbericht* bericht : GetSpielberichte().GetBerichte()) return bericht;
        return nullptr;
    };
    for (int tag = 0; tag < 120 && !spiel(); ++tag) frontend.SpieleTage(1);
    ASSERT_NE(spiel(), nullptr);
    ASSERT_EQ(frontend.Speichere(u"save\\spiele.sav"), kGespeichert);
    // A match is played in its country's weather of the day, one of the nine, and a draw stands or is decided in
    // one of the six ways.
    const auto wetter = [&](int wert) { spiel()->SetWetter(wert); };
    const auto modus = [&](int wert) { spiel()->SetEntscheidungsmodus(static_cast<Entscheidungsmodus>(wert)); };
    const struct {
        const char* fall;
        std::function<void()> stoere;
        std::int32_t erwartet;
    } faelle[] = {
        {"weather -1", [&] { wetter(-1); }, kBeschaedigt},
        {"weather 9", [&] { wetter(9); }, kBeschaedigt},
        {"extreme cold", [&] { wetter(8); }, kErfolg},
        {"no weather yet", [&] { wetter(0); }, kErfolg},
        {"a draw decided in way 6", [&] { modus(6); }, kBeschaedigt},
        {"a draw decided by away goals after extra time", [&] { modus(5); }, kErfolg},
    };
    for (const auto& [fall, stoere, erwartet] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\spiele.sav"), kErfolg) << fall;
        stoere();
        ASSERT_EQ(frontend.Speichere(u"save\\spiel.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\spiel.sav"), erwartet) << fall;
    }
}

TEST(Spielstaende, ASavegameWhoseNumbersNoGameComputesLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kUnendlich = std::numeric_limits<float>::infinity();
    constexpr auto kHoechsterBetrag = static_cast<float>(CVereinskapital::kHoechsterBetrag);
    // The manager's team agrees a bonus for keeping its league, of the amount given.
    const auto praemie = [](float betrag) {
        CUser* const user = AlleUser().empty() ? nullptr : AlleUser().front();
        CTeam* const team = user ? user->GetProfis() : nullptr;
        ASSERT_NE(team, nullptr);
        ASSERT_TRUE(team->GetPraemien().empty());
        team->AddPraemie(MannschaftspraemieTyp::Klassenerhalt, betrag);
    };

    const struct {
        const char* fall;
        std::function<void()> stoere;
        std::int32_t erwartet;
    } faelle[] = {
        {"a team's bonus is no number", [&] { praemie(kNaN); }, kBeschaedigt},
        {"a team's bonus is minus infinity", [&] { praemie(-kUnendlich); }, kBeschaedigt},
        {"a team's bonus is infinite", [&] { praemie(kUnendlich); }, kBeschaedigt},
        {"a team's bonus is below 0", [&] { praemie(-1.0f); }, kBeschaedigt},
        {"a team's bonus is beyond what the books carry", [&] { praemie(2 * kHoechsterBetrag); }, kBeschaedigt},
        {"a team's bonus is for no season target",
         [&] { AlleUser().front()->GetProfis()->AddPraemie(MannschaftspraemieTyp::Keine, 1000.0f); }, kBeschaedigt},
        {"a team's bonus is for a target beyond the four",
         [&] { AlleUser().front()->GetProfis()->AddPraemie(static_cast<MannschaftspraemieTyp>(5), 1000.0f); },
         kBeschaedigt},
        {"a team's bonus for one target is held twice",
         [&] {
             praemie(1000.0f);
             // As a hostile savegame holds it: the team itself never agrees a target twice.
             auto& praemien =
                 const_cast<std::vector<SMannschaftspraemie>&>(AlleUser().front()->GetProfis()->GetPraemien());
             praemien.push_back(praemien.front());
         },
         kBeschaedigt},
        {"a team's bonuses are for each of the four targets",
         [&] {
             for (int art = 1; art <= 4; ++art)
                 AlleUser().front()->GetProfis()->AddPraemie(static_cast<MannschaftspraemieTyp>(art), 1000.0f);
         },
         kErfolg},
        {"a team's bonus is 0", [&] { praemie(0.0f); }, kErfolg},
        {"a team's bonus is the most that the books carry", [&] { praemie(kHoechsterBetrag); }, kErfolg},
        {"a team's bonus is raised by a quarter again and again",
         [&] {
             praemie(1'500'000.0f);
             CTeam* const team = AlleUser().front()->GetProfis();
             for (int mal = 0; mal < 200; ++mal) team->SkalierePraemien(1.25f);
             EXPECT_EQ(team->GetPraemien().front().m_fBetrag, kHoechsterBetrag);
         },
         kErfolg},
    };
    for (const auto& [fall, stoere, erwartet] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
        stoere();
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(frontend.Speichere(u"save\\zahl.sav"), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(u"save\\zahl.sav"), erwartet) << fall;
        if (erwartet == kBeschaedigt) {
            EXPECT_EQ(GetLogik()->GetEreignisse().GetAnzahl(), 0u) << fall;
        }
    }
    EXPECT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg);
}

// A country without simulated leagues draws a ranking of its own club teams at the season start, from which the
// international cups take their entrants: a savegame whose ranking places a national squad or another country's team
// is damaged. The ranking is held as each team's ID with its place.
TEST(Spielstaende, ASavegameWhoseDrawnRankingPlacesATeamThatIsNotTheCountrysClubTeamLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const CLand* gelost = nullptr;
    for (const CLand* land : Verwaltung<CLand>()) {
        if (!gelost && !land->IstSpielbar() && land->GetTeamIdAufPlatz(0) != -1) gelost = land;
    }
    ASSERT_NE(gelost, nullptr);
    const auto [national, fremdesTeam] = FremdteamsFuer(gelost->GetId());
    ASSERT_NE(fremdesTeam, -1);
    ASSERT_NE(national, -1);
    const std::int32_t eintrag[] = {gelost->GetTeamIdAufPlatz(0), 0};
    ASSERT_EQ(frontend.Speichere(u"save\\rangliste.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\rangliste.sav"), kErfolg);
    const std::string heil = Inhalt("save/rangliste.sav");
    const std::string muster(reinterpret_cast<const char*>(eintrag), sizeof eintrag);
    std::vector<std::size_t> stellen;
    for (std::size_t stelle = heil.find(muster); stelle != std::string::npos; stelle = heil.find(muster, stelle + 1))
        stellen.push_back(stelle);
    ASSERT_FALSE(stellen.empty());
    const std::pair<const char*, std::int32_t> faelle[] = {{"a national squad", national},
                                                           {"another country's team", fremdesTeam}};
    for (const auto& [fall, id] : faelle) {
        std::string datei = heil;
        for (const std::size_t stelle : stellen) std::memcpy(datei.data() + stelle, &id, sizeof id);
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << fall;
    }
}

// A savegame may name a last autosave on a day that the game has not reached: the interval then begins on the day on
// which the game first asks, and the autosaves come as in the game that the savegame should have been.
TEST(Spielstaende, ALastAutosaveAfterTheGamesDateHoldsNoAutosaveBack) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const CDatum heute = *frontend.m_pLogik->GetDatum();
    // A negative interval makes the check take the game date as the day of the last autosave; one of a week, 1,
    // makes an autosave due seven days after it.
    const std::uint32_t nieFaellig = ~0u, woechentlich = 1;
    frontend.m_pLogik->GetOptionen()->Set(1, &nieFaellig);
    frontend.m_pLogik->SetDatum(heute + 2000);
    GetLogik()->IstAutosaveFaellig();
    frontend.m_pLogik->SetDatum(heute);
    ASSERT_EQ(frontend.Speichere(u"save\\autosavetag.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\autosavetag.sav"), kErfolg);

    frontend.m_pLogik->GetOptionen()->Set(1, &woechentlich);
    for (const int tag : {0, 6, 7}) {
        frontend.m_pLogik->SetDatum(heute + tag);
        EXPECT_EQ(GetLogik()->IstAutosaveFaellig(), tag == 7) << "day " << tag;
    }
}

// A tournament's match records stay in the game never saved until its next edition begins, years after its final, and
// its teams' form and last results are read from them. A game saved and loaded keeps every record as it was saved,
// however old, and writes the savegame it was loaded from.
TEST(Spielstaende, ALoadedGameKeepsItsMatchRecordsHoweverOld) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const std::uint32_t heute = frontend.m_pLogik->GetDatum()->GetJulianisch();
    const CPokal* pokal = nullptr;
    for (const CPokal* p : Verwaltung<CPokal>())
        if (!pokal && p->GetTyp() != PokalTyp::Keiner) pokal = p;
    ASSERT_NE(pokal, nullptr);
    std::vector<std::int32_t> teams;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (verein->GetProfisId() != -1 && teams.size() < 2) teams.push_back(verein->GetProfisId());
    ASSERT_EQ(teams.size(), 2u);

    std::vector<std::int32_t> alte;
    for (const int tageZurueck : {372, 373, 1000}) {
        CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetDatum(heute - static_cast<std::uint32_t>(tageZurueck));
        spiel->SetTeam1Id(teams[0]);
        spiel->SetTeam2Id(teams[1]);
        spiel->SetArt(SpielTyp::Pokal);
        spiel->SetWettbewerbId(pokal->GetId());
        GetSpielberichte().IndexTeams(spiel, CPackedData::HEIM | CPackedData::GAST);
        spiel->ErgebnisFestschreiben(true);
        alte.push_back(spiel->GetId());
    }
    std::array<int, 6> formVorher{};
    GetTeam(teams[0])->GetFormTabelle(formVorher, false);

    ASSERT_EQ(frontend.Speichere(u"save\\altespiele.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\altespiele.sav"), kErfolg);
    for (const std::int32_t id : alte) EXPECT_NE(Finde<CSpielbericht>(id), nullptr) << id;
    std::array<int, 6> formNachher{};
    GetTeam(teams[0])->GetFormTabelle(formNachher, false);
    EXPECT_EQ(formNachher, formVorher);
    ASSERT_EQ(frontend.Speichere(u"save\\altespiele2.sav"), kGespeichert);
    const auto datei = [](const char* pfad) {
        std::ifstream gelesen(pfad, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
    };
    const std::vector<char> gespeichert = datei("save/altespiele.sav");
    ASSERT_FALSE(gespeichert.empty());
    EXPECT_TRUE(datei("save/altespiele2.sav") == gespeichert);
}

// The game's clock never falls behind the game's day: a savegame whose clock stood years before it would have held
// every event back until the clock had come round again, two seconds for each day.
TEST(Spielstaende, AClockThatASavegameSetBackBeforeItsDayGoesOnFromTheGamesDay) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const CDatum heute = *frontend.m_pLogik->GetDatum();
    frontend.m_pLogik->SetDatum(heute - 1000);
    const SUhrMeldung uhr{.zeit = 0};
    frontend.Befehl(LogikBefehl::UhrNeuStellen, &uhr, sizeof uhr);
    frontend.m_pLogik->SetDatum(heute);
    ASSERT_EQ(frontend.Speichere(u"save\\uhr.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\uhr.sav"), kErfolg);

    frontend.SpieleTage(1);
    EXPECT_EQ(frontend.m_pLogik->GetDatum()->GetJulianisch(), heute.GetJulianisch() + 1);
}

// The game date is the day of its day number, as every event sets it: a savegame whose game date names another year,
// month or weekday beside that number loads with the day that the number gives, at its hour.
TEST(Spielstaende, AGameDateWhoseFieldsNameAnotherDayLoadsAsTheDayOfItsDayNumber) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(1);
    const CDatum heute = *frontend.m_pLogik->GetDatum();
    const CDatum drittes = *frontend.m_pLogik->GetDatum3();
    ASSERT_EQ(frontend.Speichere(u"save\\datum.sav"), kGespeichert);
    const std::string heil = Inhalt("save/datum.sav");

    // The facade's record holds the game date, the autosave number, two bytes, then the third date.
    const std::string datum(reinterpret_cast<const char*>(&heute), sizeof heute);
    const std::string dritte(reinterpret_cast<const char*>(&drittes), sizeof drittes);
    std::vector<std::size_t> stellen;
    for (std::size_t bei = heil.find(datum); bei != std::string::npos; bei = heil.find(datum, bei + 1))
        if (heil.compare(bei + sizeof heute + 4 + 2, sizeof drittes, dritte) == 0) stellen.push_back(bei);
    ASSERT_EQ(stellen.size(), 1u);

    const struct {
        const char* fall;
        std::size_t versatz; ///< Within the 12 bytes: 4 the year, 8 the month, 10 the weekday.
        std::int32_t wert;
        std::size_t breite;
    } faelle[] = {
        {"a year later", 4, heute.GetJahr() + 1, 4},
        {"another month", 8, heute.GetMonat() % 12 + 1, 1},
        {"another weekday", 10, heute.GetWochentag() % 7 + 1, 1},
    };
    for (const auto& [fall, versatz, wert, breite] : faelle) {
        std::string datei = heil;
        std::memcpy(datei.data() + stellen.front() + versatz, &wert, breite);
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        ASSERT_EQ(frontend.Lade(u"save\\kaputt.sav"), kErfolg) << fall;
        const CDatum& geladen = *frontend.m_pLogik->GetDatum();
        EXPECT_EQ(geladen.GetJulianisch(), heute.GetJulianisch()) << fall;
        EXPECT_EQ(geladen.GetJahr(), heute.GetJahr()) << fall;
        EXPECT_EQ(geladen.GetMonat(), heute.GetMonat()) << fall;
        EXPECT_EQ(geladen.GetTag(), heute.GetTag()) << fall;
        EXPECT_EQ(geladen.GetWochentag(), heute.GetWochentag()) << fall;
        EXPECT_EQ(geladen.GetOrdnung(), heute.GetOrdnung()) << fall;
    }
}

// The international qualification names, in each country's entries, the club teams that the European cups enter, each
// by its ID: a savegame whose entry names a national squad or a team found only by its place among the
// squads is damaged. Another country's club may take a cup place, and loads.
TEST(Spielstaende, ASavegameWhoseQualificationEntryNamesATeamThatNoCupCouldEnterLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const CLand* land = nullptr;
    SPlatzierungsEintrag eintrag;
    for (const CLand* kandidat : Verwaltung<CLand>()) {
        for (const SPlatzierungsEintrag& e : kandidat->GetQualiEintraege())
            if (!land && e.m_iTeamId != -1) land = kandidat, eintrag = e;
    }
    ASSERT_NE(land, nullptr);
    const auto [national, fremdesTeam] = FremdteamsFuer(land->GetId());
    ASSERT_NE(fremdesTeam, -1);
    ASSERT_NE(national, -1);
    // An entry is held as the team's ID, its place byte, its code and its origin.
    std::string muster(reinterpret_cast<const char*>(&eintrag.m_iTeamId), 4);
    muster += static_cast<char>(eintrag.m_u8Platz);
    muster.append(reinterpret_cast<const char*>(&eintrag.m_eCode), 4);
    muster.append(reinterpret_cast<const char*>(&eintrag.m_eHerkunft), 4);
    const std::int32_t platz = PlatzEines<CTeam>();
    ASSERT_EQ(frontend.Speichere(u"save\\quali.sav"), kGespeichert);
    const std::string heil = Inhalt("save/quali.sav");
    const struct {
        const char* fall;
        std::int32_t id;
        std::int32_t erwartet;
    } faelle[] = {
        {"another country's club", fremdesTeam, kErfolg},
        {"no team yet", -1, kErfolg},
        {"a national squad", national, kBeschaedigt},
        {"a team by its place among the squads", platz, kBeschaedigt},
        {"a team that is not there", 0x7ffffff0, kBeschaedigt},
    };
    for (const auto& [fall, id, erwartet] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, 0, id);
        ASSERT_NE(stellen, 0u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), erwartet) << fall;
    }
}

// A country's last national cup winner and finalist, its substitute cup winner and a cup's title holder and last
// finalist are entered into cups as they stand: a savegame that names one by its place among the squads, or names a
// team of the other kind, is damaged.
TEST(Spielstaende, ASavegameWhoseCupWinnersOrTitleHoldersAreNoTeamOfTheirCupByItsIdLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    const CLand* ersatz = nullptr;
    const CLand* pokalland = nullptr;
    for (const CLand* land : Verwaltung<CLand>()) {
        if (!ersatz && land->GetErsatzPokalsieger() != -1) ersatz = land;
        if (!pokalland && land->GetPokalsieger() != -1 && land->GetPokalfinalist() != -1) pokalland = land;
    }
    ASSERT_NE(ersatz, nullptr);
    ASSERT_NE(pokalland, nullptr);
    const CPokal* const championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    ASSERT_NE(championsLeague->GetTitelverteidiger(), -1);
    std::int32_t national = -1, verein = -1;
    for (CKader* kader : Verwaltung<CKader>()) {
        const CTeam* const team = CTeam::Aus(kader);
        if (team && team->GetKaderKlasse() == KaderKlasse::Nationalteam) national = team->GetId();
        if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam) verein = team->GetId();
    }
    ASSERT_NE(national, -1);
    // A country holds its substitute stadium, substitute cup winner, national stadium, second association, cup winner
    // and cup finalist one after the other; a cup its title holder and last finalist.
    const auto landfelder = [](const CLand* land) {
        const std::int32_t felder[] = {land->GetErsatzstadion(),   land->GetErsatzPokalsieger(),
                                       land->GetNationalstadion(), land->GetZweitverbandId(),
                                       land->GetPokalsieger(),     land->GetPokalfinalist()};
        return std::string(reinterpret_cast<const char*>(felder), sizeof felder);
    };
    const std::int32_t pokalfelder[] = {championsLeague->GetTitelverteidiger(), championsLeague->GetVorjahresfinalist(),
                                        championsLeague->GetErgebnisTeam1(), championsLeague->GetErgebnisTeam2()};
    // The cup's flags and rounds come before them, so that the pattern is the cup's alone.
    constexpr std::size_t VOR_DEN_TEAMS = 5;
    std::string pokalMuster = {
        static_cast<char>(championsLeague->IstHinUndRueckspiel()), static_cast<char>(championsLeague->IstErsteSaison()),
        static_cast<char>(championsLeague->GetAnzahlRunden()), static_cast<char>(championsLeague->GetAktuelleRunde()),
        static_cast<char>(championsLeague->IstRueckspiel())};
    pokalMuster.append(reinterpret_cast<const char*>(pokalfelder), sizeof pokalfelder);
    const std::int32_t runden = championsLeague->GetAnzahlRunden();
    ASSERT_LE(championsLeague->GetAktuelleRunde(), runden);
    ASSERT_LT(runden, 254);
    const std::string ersatzMuster = landfelder(ersatz), pokallandMuster = landfelder(pokalland);
    const std::int32_t platz = PlatzEines<CTeam>();
    ASSERT_EQ(frontend.Speichere(u"save\\sieger.sav"), kGespeichert);
    const std::string heil = Inhalt("save/sieger.sav");
    const struct {
        const char* fall;
        const std::string& muster;
        std::size_t versatz;
        std::int32_t id;
        std::int32_t erwartet;
        std::size_t breite = sizeof(std::int32_t);
    } faelle[] = {
        {"another club as substitute cup winner", ersatzMuster, 4, verein, kErfolg},
        {"a substitute cup winner by its place", ersatzMuster, 4, platz, kBeschaedigt},
        {"a national squad as substitute cup winner", ersatzMuster, 4, national, kBeschaedigt},
        {"a cup winner by its place", pokallandMuster, 16, platz, kBeschaedigt},
        {"a national squad as cup winner", pokallandMuster, 16, national, kBeschaedigt},
        {"a cup finalist by its place", pokallandMuster, 20, platz, kBeschaedigt},
        {"a club cup's title holder by its place", pokalMuster, VOR_DEN_TEAMS, platz, kBeschaedigt},
        {"a national squad as a club cup's title holder", pokalMuster, VOR_DEN_TEAMS, national, kBeschaedigt},
        {"a club cup's last finalist by its place", pokalMuster, VOR_DEN_TEAMS + 4, platz, kBeschaedigt},
        {"another club as a club cup's title holder", pokalMuster, VOR_DEN_TEAMS, verein, kErfolg},
        // The round after the last is the finished cup; none lies beyond it.
        {"a cup's current round at its number of rounds", pokalMuster, 3, runden, kErfolg, 1},
        {"a cup's current round past its number of rounds", pokalMuster, 3, runden + 1, kBeschaedigt, 1},
        {"a cup's current round at the top of its byte", pokalMuster, 3, 255, kBeschaedigt, 1},
    };
    for (const auto& [fall, muster, versatz, id, erwartet, breite] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, versatz, id, breite);
        ASSERT_NE(stellen, 0u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), erwartet) << fall;
    }
}

// A country hosts finals and its national teams in the stadiums that it names, its clubs hire the staff of its market,
// its players are given its agents and its clubs sign with the sponsors of its pools: a savegame that names one of
// them by its place among their kind is damaged. One that names a stadium that has gone loads: the game builds anew.
TEST(Spielstaende, ASavegameWhoseCountryNamesItsStadiumsStaffAgentsOrSponsorsByTheirPlaceLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    CLand* const land = CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    // With nobody of his kind on the market, a free assistant coach is made up and put on it.
    ASSERT_NE(land->SucheFreienAngestellten(nullptr, AufgabenTyp::Cotrainer, true), nullptr);
    ASSERT_FALSE(land->GetBeraterIds().empty());
    // The pool hands out its ten sponsors in their order.
    std::vector<std::int32_t> pool;
    for (int n = 0; n < 10; ++n) {
        const CSponsor* const sponsor = land->GetNaechstenWerbepartner(0, Zahl(WerbevertragArt::HAUPTSPONSOR));
        ASSERT_NE(sponsor, nullptr);
        pool.push_back(sponsor->GetId());
    }
    const auto bytes = [](std::span<const std::int32_t> werte) {
        return std::string(reinterpret_cast<const char*>(werte.data()), werte.size_bytes());
    };
    // A list is held as its count and its IDs; the stadiums stand among the country's fields, the substitute
    // stadium first and the national stadium third.
    const auto liste = [&](const std::vector<int>& ids) {
        const auto anzahl = static_cast<std::int32_t>(ids.size());
        return bytes(std::span(&anzahl, 1)) + bytes(ids);
    };
    const std::int32_t felder[] = {land->GetErsatzstadion(),  land->GetErsatzPokalsieger(), land->GetNationalstadion(),
                                   land->GetZweitverbandId(), land->GetPokalsieger(),       land->GetPokalfinalist()};
    const std::string stadien = bytes(felder), freie = liste(land->GetFreieAngestellteIds()),
                      berater = liste(land->GetBeraterIds()), sponsoren = bytes(pool);
    ASSERT_EQ(frontend.Speichere(u"save\\landverweise.sav"), kGespeichert);
    const std::string heil = Inhalt("save/landverweise.sav");
    const struct {
        const char* fall;
        const std::string& muster;
        std::size_t versatz;
        std::int32_t id;
        std::int32_t erwartet;
    } faelle[] = {
        {"the national stadium by its place", stadien, 8, PlatzEines<CStadion>(), kBeschaedigt},
        {"the substitute stadium by its place", stadien, 0, PlatzEines<CStadion>(), kBeschaedigt},
        {"a national stadium that has gone", stadien, 8, 0x7ffffff0, kErfolg},
        {"a free staff member by his place", freie, 4, PlatzEines<CAngestellte>(), kBeschaedigt},
        {"an agent by his place", berater, 4, PlatzEines<CBerater>(), kBeschaedigt},
        {"a sponsor of a pool by its place", sponsoren, 0, PlatzEines<CWerbepartner>(), kBeschaedigt},
    };
    for (const auto& [fall, muster, versatz, id, erwartet] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, versatz, id);
        ASSERT_NE(stellen, 0u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), erwartet) << fall;
    }
}

// Players, national teams and stadiums find their country by its type, which the game gives each country once: a
// savegame in which a country is of another country's type, or of none of the types, is damaged.
TEST(Spielstaende, ASavegameWithTwoCountriesOfOneTypeOrACountryOfNoTypeLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const CLand* const land = CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    ASSERT_NE(CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT), nullptr);
    // The record names the country, its association and its world-database entry, then its type.
    const std::int32_t kopf[] = {land->GetId(), land->GetVerbandId(), land->GetDatenbankId(), Zahl(land->GetTyp())};
    const std::string muster(reinterpret_cast<const char*>(kopf), sizeof kopf);
    ASSERT_EQ(frontend.Speichere(u"save\\landtyp.sav"), kGespeichert);
    const std::string heil = Inhalt("save/landtyp.sav");
    const std::pair<const char*, std::int32_t> faelle[] = {
        {"another country's type", Zahl(NSpielkern_dll::LaenderTyp::AUT)},
        {"no type", 0},
        {"a type past the last", ANZAHL_LAENDERTYPEN + 1},
    };
    for (const auto& [fall, typ] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, 12, typ);
        ASSERT_EQ(stellen, 1u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << fall;
    }
}

// The clubs drawn into the Champions League's groups are bound to the group days until the group stage ends: a game
// saved before the draw, during the group stage or in the last 16 and loaded again names the same clubs for the first
// and the third group day as the game that was not saved.
TEST(Spielstaende, AGameLoadedBeforeOrDuringTheGroupStageNamesTheSameChampionsLeagueClubsForTheGroupDays) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const auto gebunden = [] {
        const auto* const championsLeague = NPokal::FindePokal<CChampionsLeague>(PokalTyp::ChampionsLeague);
        std::map<int, std::set<int>> tage;
        if (!championsLeague || championsLeague->GetAnzahlTermine() < 3) return tage;
        for (const int termin : {0, 2})
            for (CKader* kader : Verwaltung<CKader>())
                if (CTeam* team = CTeam::Aus(kader);
                    team && championsLeague->IstTeilnehmerAm(team, championsLeague->GetTermin(termin)))
                    tage[termin].insert(team->GetId());
        return tage;
    };
    const auto gruppen = [] {
        const CPokal* const championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
        return championsLeague ? championsLeague->GetAnzahlGruppenlisten() : 0;
    };
    const auto vergleiche = [&](const char16_t* pfad, const char* fall) {
        const std::map<int, std::set<int>> durch = gebunden();
        EXPECT_EQ(frontend.Speichere(pfad), kGespeichert) << fall;
        EXPECT_EQ(frontend.Lade(pfad), kErfolg) << fall;
        EXPECT_EQ(gebunden(), durch) << fall;
        return durch;
    };
    frontend.SpieleTage(2);
    ASSERT_EQ(gruppen(), 0);
    // Until the draw the season's dates are not set, and no club is bound to them.
    EXPECT_TRUE(vergleiche(u"save\\clvorbereitet.sav", "before the draw").empty());
    for (int tag = 0; tag < 150 && gruppen() == 0; tag += 5) frontend.SpieleTage(5);
    ASSERT_EQ(gruppen(), 8);
    const std::map<int, std::set<int>> gruppenphase = vergleiche(u"save\\clgruppen.sav", "in the group stage");
    std::set<int> gezogen;
    const CPokal* const championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    for (int gruppe = 0; gruppe < 8; ++gruppe)
        for (const int id : *championsLeague->GetGruppenliste(gruppe)) gezogen.insert(id);
    ASSERT_EQ(gruppenphase.size(), 2u);
    EXPECT_EQ(gruppenphase.at(0), gezogen);
    EXPECT_EQ(gruppenphase.at(2), gezogen);
    // With the last 16 drawn the group days are past, and they bind no club any more.
    for (int tag = 0; tag < 200 && championsLeague->GetAktuelleRunde() == 0; tag += 5) frontend.SpieleTage(5);
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague)->GetAktuelleRunde(), 1);
    EXPECT_TRUE(vergleiche(u"save\\clachtelfinale.sav", "in the last 16").empty());
}

// The European cups hand their qualifiers on to each other, and draw their groups, from the lists that they keep: a
// savegame whose list names a team twice, a national squad or a team found only by its place among the squads, or
// whose groups name a team twice or in two groups, is damaged. A list is held as its count and the teams' IDs.
TEST(Spielstaende, ASavegameWhoseEuropeanCupListsOrGroupsNameATeamTheCupCouldNotHaveDrawnLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const CPokal* const championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    for (int tag = 0; tag < 150 && championsLeague->GetAnzahlGruppenlisten() < 2; tag += 5) frontend.SpieleTage(5);
    ASSERT_GE(championsLeague->GetAnzahlGruppenlisten(), 2);
    const auto* const clQuali = NPokal::FindePokal<CCLQuali>(PokalTyp::CLQuali);
    const auto* const uefaQuali = NPokal::FindePokal<CUEFAQuali>(PokalTyp::UEFAQuali);
    const auto* const intertoto = NPokal::FindePokal<CUICup>(PokalTyp::UICup);
    ASSERT_TRUE(clQuali && uefaQuali && intertoto);
    const auto liste = [](const std::vector<int>& ids) {
        std::string muster(4, '\0');
        const std::uint32_t anzahl = static_cast<std::uint32_t>(ids.size());
        std::memcpy(muster.data(), &anzahl, 4);
        muster.append(reinterpret_cast<const char*>(ids.data()), ids.size() * sizeof(int));
        return muster;
    };
    const std::vector<int> sieger = clQuali->GetQualifizierte(), verlierer = clQuali->GetAusgeschiedene();
    const std::vector<int> gruppe0 = *championsLeague->GetGruppenliste(0),
                           gruppe1 = *championsLeague->GetGruppenliste(1);
    const std::vector<int> uefaSieger = uefaQuali->GetSieger(), uiSieger = intertoto->GetSieger();
    for (const std::vector<int>* ids : {&sieger, &verlierer, &gruppe0, &gruppe1, &uefaSieger, &uiSieger})
        ASSERT_GE(ids->size(), 2u);
    std::int32_t national = -1;
    for (CKader* kader : Verwaltung<CKader>())
        if (kader->GetKaderKlasse() == KaderKlasse::Nationalteam) national = kader->GetId();
    ASSERT_NE(national, -1);
    const std::int32_t platz = PlatzEines<CTeam>();
    ASSERT_EQ(frontend.Speichere(u"save\\europa.sav"), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\europa.sav"), kErfolg);
    const std::string heil = Inhalt("save/europa.sav");
    const struct {
        const char* fall;
        std::string muster;
        std::size_t versatz;
        std::int32_t id;
    } faelle[] = {
        {"a qualifier for the Champions League twice", liste(sieger), 8, sieger[0]},
        {"a national squad qualified for the Champions League", liste(sieger), 4, national},
        {"a qualifier for the Champions League by its place", liste(sieger), 4, platz},
        {"a national squad out to the UEFA Cup", liste(verlierer), 8, national},
        {"a qualifier for the Champions League also out to the UEFA Cup", liste(verlierer), 4, sieger[0]},
        {"a qualifier for the Champions League also a UEFA Cup qualifier", liste(uefaSieger), 4, sieger[0]},
        {"a qualifier for the Champions League also an Intertoto winner", liste(uiSieger), 4, sieger[0]},
        {"a UEFA Cup qualifier twice", liste(uefaSieger), 8, uefaSieger[0]},
        {"an Intertoto winner twice", liste(uiSieger), 8, uiSieger[0]},
        {"an Intertoto winner by its place", liste(uiSieger), 4, platz},
        {"a team twice in a group", liste(gruppe0), 8, gruppe0[0]},
        {"a team in two groups", liste(gruppe1), 4, gruppe0[0]},
        {"a national squad in a group", liste(gruppe0), 4, national},
    };
    for (const auto& [fall, muster, versatz, id] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, versatz, id);
        ASSERT_NE(stellen, 0u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt) << fall;
    }
}

// The UEFA Cup draws its last 32 from its group places and the clubs that finished third in the Champions League
// groups, which play no UEFA Cup group. Each club is drawn into one tie: a savegame whose Champions League thirds
// name a club of a UEFA Cup group still draws that club once, from its group place, and the other thirds as before.
TEST(Spielstaende, TheUEFACupsLast32DrawEachClubIntoOneTieWhateverTheChampionsLeagueThirdsOfASavegameName) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const auto* const championsLeague = NPokal::FindePokal<CChampionsLeague>(PokalTyp::ChampionsLeague);
    const CPokal* const uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    ASSERT_TRUE(championsLeague && uefaCup);
    // The evening between the Champions League's last group day and the UEFA Cup's: the thirds are known, the UEFA
    // Cup's groups still play.
    for (int tag = 0; tag < 400 && championsLeague->GetDritte().empty(); ++tag) frontend.SpieleTage(1);
    ASSERT_EQ(championsLeague->GetDritte().size(), 8u);
    ASSERT_TRUE(uefaCup->IstGruppenphase());
    ASSERT_EQ(uefaCup->GetAnzahlGruppenlisten(), 8);
    const std::vector<int> dritte = championsLeague->GetDritte();
    const std::int32_t gruppenclub = uefaCup->GetGruppenliste(0)->front();
    std::string muster(4, '\0');
    const std::uint32_t anzahl = static_cast<std::uint32_t>(dritte.size());
    std::memcpy(muster.data(), &anzahl, 4);
    muster.append(reinterpret_cast<const char*>(dritte.data()), dritte.size() * sizeof(int));
    ASSERT_EQ(frontend.Speichere(u"save\\sechzehntel.sav"), kGespeichert);
    const std::string heil = Inhalt("save/sechzehntel.sav");
    const struct {
        const char* fall;
        bool gruppenclubAlsDritter;
        std::size_t paarungen;
    } faelle[] = {
        {"the thirds as the game left them", false, 16},
        // The club keeps its tie from the group; the seven other thirds meet seven of the group places they face.
        {"a UEFA Cup group club among the thirds", true, 15},
    };
    for (const auto& [fall, gruppenclubAlsDritter, paarungen] : faelle) {
        std::string datei = heil;
        if (gruppenclubAlsDritter) {
            const auto [geaendert, stellen] = Geaendert(heil, muster, 4, gruppenclub);
            ASSERT_EQ(stellen, 1u) << fall;
            datei = geaendert;
        }
        Schreibe("save/sechzehntel.sav", Versiegelt(datei));
        ASSERT_EQ(frontend.Lade(u"save\\sechzehntel.sav"), kErfolg) << fall;
        const CPokal* const geladen = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
        for (int tag = 0; tag < 5 && geladen->IstGruppenphase(); ++tag) frontend.SpieleTage(1);
        ASSERT_FALSE(geladen->IstGruppenphase()) << fall;
        std::map<int, int> ties;
        for (int i = 0; i < geladen->GetAnzahlPaarungen(); ++i)
            for (const int id : {geladen->GetPaarung(i)->m_iHeimId, geladen->GetPaarung(i)->m_iGastId}) ++ties[id];
        EXPECT_EQ(static_cast<std::size_t>(geladen->GetAnzahlPaarungen()), paarungen) << fall;
        EXPECT_EQ(ties.size(), 2 * paarungen) << fall;
        EXPECT_EQ(ties[gruppenclub], 1) << fall;
    }
}

// A club plays the groups of one European cup: the Champions League's are drawn from its qualifiers, the UEFA Cup's
// from the winners of its first round. A savegame that also puts a club of a Champions League group into a UEFA Cup
// group, where it would play both cups in the same weeks, is damaged. A group is held as its count and the clubs' IDs.
TEST(Spielstaende, ASavegameWithAClubInTheGroupsOfBothEuropeanCupsLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    const CPokal* const championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    const CPokal* const uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    ASSERT_TRUE(championsLeague && uefaCup);
    // The days between the UEFA Cup's draw of its groups and their first matchday, with the Champions League's
    // groups under way: the UEFA Cup's groups have no tables yet, which would hold their clubs too.
    for (int tag = 0; tag < 400 && !(uefaCup->IstGruppenphase() && uefaCup->GetAnzahlGruppen() == 0); ++tag)
        frontend.SpieleTage(1);
    ASSERT_TRUE(uefaCup->IstGruppenphase());
    ASSERT_EQ(uefaCup->GetAnzahlGruppen(), 0);
    ASSERT_GE(championsLeague->GetAnzahlGruppenlisten(), 1);
    const std::vector<int> uefaGruppe = *uefaCup->GetGruppenliste(0);
    const std::int32_t clClub = championsLeague->GetGruppenliste(0)->front();
    std::string muster(4, '\0');
    const std::uint32_t anzahl = static_cast<std::uint32_t>(uefaGruppe.size());
    std::memcpy(muster.data(), &anzahl, 4);
    muster.append(reinterpret_cast<const char*>(uefaGruppe.data()), uefaGruppe.size() * sizeof(int));
    ASSERT_EQ(frontend.Speichere(u"save\\gruppen.sav"), kGespeichert);
    const std::string heil = Inhalt("save/gruppen.sav");
    const auto [doppelt, stellen] = Geaendert(heil, muster, 4, clClub);
    ASSERT_EQ(stellen, 1u);
    Schreibe("save/kaputt.sav", Versiegelt(doppelt));
    EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), kBeschaedigt);
    ASSERT_EQ(frontend.Lade(u"save\\gruppen.sav"), kErfolg);
}

// The game counts its events' serials for all its queues at once and writes the count with each queue; an event is
// found and removed by its serial. Whichever queue of a savegame stores a lower count, a new event after the load
// takes a serial above every loaded event's; a savegame whose two events hold one serial is damaged.
TEST(Spielstaende, AfterALoadNoNewEventTakesTheSerialOfALoadedOneAndNoTwoLoadedEventsShareOne) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    start.m_iVereinsId = -1;
    const std::int32_t userId = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
    ASSERT_NE(userId, -1);
    frontend.SpieleTage(2);
    // The manager's queue holds the newest event, so that neither queue's events alone reach the count.
    GetUser(userId)->AddEreignis(std::make_unique<CEreignisBudgetaenderung>(*frontend.m_pLogik->GetDatum() + 1, userId,
                                                                            BudgetAnlass::CLTeilnahme));
    const auto serials = [] {
        std::vector<std::int32_t> alle;
        GetLogik()->GetEreignisse().SammleSerials(alle);
        for (const CUser* user : AlleUser()) user->m_Ereignisse.SammleSerials(alle);
        return alle;
    };
    const CEreignis* const eigenes = GetUser(userId)->m_Ereignisse.FindeMitSerial(CEreignis::GetLetzteSerial());
    const CEreignis* const anderes = GetLogik()->GetEreignisse().GetErstes();
    ASSERT_TRUE(eigenes && anderes);
    // A queue begins with its tag, the count and its manager; an event's record holds its type and then its serial.
    const auto kopf = [](std::int32_t manager) {
        const std::int32_t felder[] = {CEreignis::GetLetzteSerial(), manager};
        return std::string(1, static_cast<char>(SpielstandTag::EreignisVerwaltung)) +
               std::string(reinterpret_cast<const char*>(felder), sizeof felder);
    };
    const std::int32_t ereignis[] = {static_cast<std::int32_t>(eigenes->GetTyp()), eigenes->GetSerial()};
    const std::string eigenesMuster(reinterpret_cast<const char*>(ereignis), sizeof ereignis);
    const std::int32_t fremdeSerial = anderes->GetSerial();
    const std::string hauptMuster = kopf(-1), userMuster = kopf(userId);
    ASSERT_EQ(frontend.Speichere(u"save\\serials.sav"), kGespeichert);
    const std::string heil = Inhalt("save/serials.sav");
    const struct {
        const char* fall;
        const std::string& muster;
        std::size_t versatz;
        std::int32_t wert;
        std::int32_t erwartet;
    } faelle[] = {
        {"the main queue counts lower", hauptMuster, 1, 1, kErfolg},
        {"the manager's queue counts lower", userMuster, 1, 1, kErfolg},
        {"a manager's event holds the serial of the game's", eigenesMuster, 4, fremdeSerial, kBeschaedigt},
    };
    for (const auto& [fall, muster, versatz, wert, erwartet] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, versatz, wert);
        ASSERT_EQ(stellen, 1u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), erwartet) << fall;
        if (erwartet != kErfolg) continue;
        const std::vector<std::int32_t> geladen = serials();
        ASSERT_FALSE(geladen.empty());
        // The next event takes the serial after the count.
        EXPECT_GE(CEreignis::GetLetzteSerial(), *std::max_element(geladen.begin(), geladen.end())) << fall;
    }
}

// A player may keep a suspension, a contract or an injury that has no record. After a load no new one takes its ID, or
// he would share the other player's ban, contract or injury; the game's own IDs below the count stay as they are.
TEST(Spielstaende, AfterALoadNoNewSuspensionContractOrInjuryTakesAnIdThatAPlayerListsWithoutItsRecord) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));
    std::vector<CSpieler*> spieler;
    for (CSpieler* s : Verwaltung<CSpieler>())
        if (spieler.size() < 2 && s->GetVertragNachfolgeId() == -1 &&
            GetLogik()->GetVerletzungDesSpielers(s->GetId()) == -1)
            spieler.push_back(s);
    ASSERT_EQ(spieler.size(), 2u);
    const std::int32_t a = spieler[0]->GetId(), b = spieler[1]->GetId();
    enum class Art {
        Sperre,
        Vertrag,
        Verletzung
    };
    const auto naechste = [](Art art) {
        switch (art) {
        case Art::Sperre: return Verwaltung<CSpielerSperre>().GetNaechsteId();
        case Art::Vertrag: return Verwaltung<CSpielerVertrag>().GetNaechsteId();
        case Art::Verletzung: return Verwaltung<CVerletzung>().GetNaechsteId();
        }
        return -1;
    };
    // Lists the ID for the player without its record.
    const auto liste = [](Art art, CSpieler& s, std::int32_t id) {
        CSpielerSperre ohneSatz;
        ohneSatz.SetId(id);
        switch (art) {
        case Art::Sperre: s.AddSperre(&ohneSatz); break;
        case Art::Vertrag: s.SetVertragNachfolgeId(id); break;
        case Art::Verletzung: GetLogik()->SetVerletzungDesSpielers(s.GetId(), id); break;
        }
    };
    const auto gelistet = [](Art art, const CSpieler& s) -> std::vector<std::int32_t> {
        switch (art) {
        case Art::Sperre: return s.GetSperren();
        case Art::Vertrag: return {s.GetVertragHauptId(), s.GetVertragLeiheId(), s.GetVertragNachfolgeId()};
        case Art::Verletzung: return {GetLogik()->GetVerletzungDesSpielers(s.GetId())};
        }
        return {};
    };
    // A new one of the kind, for the other player.
    const auto neu = [](Art art, CSpieler& s) {
        switch (art) {
        case Art::Sperre: {
            const CSpielerSperre* const sperre = CSpielerSperre::Create();
            s.AddSperre(sperre);
            return sperre->GetId();
        }
        case Art::Vertrag: return Verwaltung<CSpielerVertrag>().AddNew(std::make_unique<CSpielerVertrag>())->GetId();
        case Art::Verletzung: return CVerletzung::Create()->GetId();
        }
        return -1;
    };
    // A registry whose counter stands at the most that a load accepts hands out the lowest free ID instead: it is
    // put there, and the ID that it would hand out next is that one.
    const auto oben = [](Art art) {
        const auto niedrigsteFreie = [](auto& verwaltung) {
            verwaltung.SetNaechsteId(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER);
            std::int32_t id = CRegisterKern::ERSTE_ID;
            while (verwaltung.MitId(id)) ++id;
            return id;
        };
        switch (art) {
        case Art::Sperre: return niedrigsteFreie(Verwaltung<CSpielerSperre>());
        case Art::Vertrag: return niedrigsteFreie(Verwaltung<CSpielerVertrag>());
        case Art::Verletzung: return niedrigsteFreie(Verwaltung<CVerletzung>());
        }
        return -1;
    };
    const struct {
        const char* fall;
        std::int32_t abstand; ///< From the next ID the registry hands out.
        Art art;
        bool amZiel = false; ///< The registry's counter stands at its top.
    } faelle[] = {{"a suspension under the next ID", 0, Art::Sperre},
                  {"a suspension under an ID further on", 3, Art::Sperre},
                  {"a suspension under an ID handed out before", -1, Art::Sperre},
                  {"a follow-up contract under the next ID", 0, Art::Vertrag},
                  {"a follow-up contract under an ID further on", 3, Art::Vertrag},
                  {"an injury under the next ID", 0, Art::Verletzung},
                  {"an injury under an ID further on", 3, Art::Verletzung},
                  {"a suspension under the lowest free ID, the counter at its top", 0, Art::Sperre, true},
                  {"a follow-up contract under the lowest free ID, the counter at its top", 0, Art::Vertrag, true},
                  {"an injury under the lowest free ID, the counter at its top", 0, Art::Verletzung, true}};
    for (const auto& [fall, abstand, art, amZiel] : faelle) {
        ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
        const std::int32_t id = (amZiel ? oben(art) : naechste(art)) + abstand;
        liste(art, *Finde<CSpieler>(a), id);
        ASSERT_EQ(frontend.Speichere(u"save\\dangling.sav"), kGespeichert) << fall;
        ASSERT_EQ(frontend.Lade(u"save\\dangling.sav"), kErfolg) << fall;
        const std::vector<std::int32_t> seine = gelistet(art, *Finde<CSpieler>(a));
        ASSERT_NE(std::find(seine.begin(), seine.end(), id), seine.end()) << fall;
        for (int n = 0; n < 5; ++n) {
            const std::int32_t neue = neu(art, *Finde<CSpieler>(b));
            EXPECT_EQ(std::find(seine.begin(), seine.end(), neue), seine.end()) << fall;
        }
    }
}

// The same for what players, teams, clubs, stadiums and managers name in the other registries: a new object under the
// ID of one whose record is missing would be another's as well as theirs.
TEST(Spielstaende, AfterALoadNoNewObjectTakesAnIdThatATeamAClubAStadiumAManagerOrAPlayersTalksNameWithoutItsRecord) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));
    ASSERT_FALSE(AlleUser().empty());
    const std::int32_t userId = AlleUser().front()->GetId();
    const CVerein* verein = nullptr;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (!verein && v->IstComputer() && v->GetVereinsbestandteileUserId() == -1 && v->GetProfis() &&
            Finde<CStadion>(v->GetStadionId()))
            verein = v;
    ASSERT_NE(verein, nullptr);
    const std::int32_t vereinId = verein->GetId(), teamId = verein->GetProfisId(), stadionId = verein->GetStadionId();
    const std::int32_t spielerId = Verwaltung<CSpieler>().Alle().front()->GetId();
    const auto user = [userId] { return GetUser(userId); };
    const auto club = [vereinId] { return Finde<CVerein>(vereinId); };
    const auto team = [teamId] { return GetTeam(teamId); };
    const struct {
        const char* fall;
        std::function<std::int32_t()> naechste; ///< The next ID that the registry hands out.
        std::function<void(std::int32_t)> nenne;
        std::function<std::int32_t()> genannt;
        std::function<std::int32_t()> neu; ///< A new object of the registry.
    } faelle[] = {
        {"a player's talks", [] { return Verwaltung<NVerhandlung::CVerhandlung>().GetNaechsteId(); },
         [=](std::int32_t id) { Finde<CSpieler>(spielerId)->SetVerhandlungsId(id); },
         [=] { return Finde<CSpieler>(spielerId)->GetVerhandlungsId(); },
         [] {
             return Verwaltung<NVerhandlung::CVerhandlung>()
                 .AddNew(std::make_unique<NVerhandlung::CVerhandlung>())
                 ->GetId();
         }},
        {"a team's main sponsor's contract", [] { return Verwaltung<CWerbevertrag>().GetNaechsteId(); },
         [=](std::int32_t id) { team()->SetHauptsponsorVertrag(id); },
         [=] { return team()->GetHauptsponsorVertragId(); }, [] { return CWerbevertrag::Create()->GetId(); }},
        {"a club's amateur stadium", [] { return Verwaltung<CStadion>().GetNaechsteId(); },
         [=](std::int32_t id) { club()->SetAmateurStadionId(id); }, [=] { return club()->GetAmateurStadionId(); },
         [] { return CStadion::Create()->GetId(); }},
        {"a club's parts for its manager", [] { return Verwaltung<CVereinsbestandteileUser>().GetNaechsteId(); },
         [=](std::int32_t id) { club()->SetVereinsbestandteileUserId(id); },
         [=] { return club()->GetVereinsbestandteileUserId(); },
         [] {
             return Verwaltung<CVereinsbestandteileUser>()
                 .AddNew(std::make_unique<CVereinsbestandteileUser>())
                 ->GetId();
         }},
        {"a stadium's naming contract", [] { return Verwaltung<CStadionnamevertrag>().GetNaechsteId(); },
         [=](std::int32_t id) { Finde<CStadion>(stadionId)->SetNamensvertragId(id); },
         [=] { return Finde<CStadion>(stadionId)->GetNamensvertragId(); },
         [] { return CStadionnamevertrag::Create()->GetId(); }},
        {"a manager's calendar", [] { return Verwaltung<CTermine>().GetNaechsteId(); },
         [=](std::int32_t id) { user()->m_iTermineId = id; }, [=] { return user()->m_iTermineId; },
         [] { return CUser::ErzeugeTermine()->GetId(); }},
        {"a manager's agreed contract", [] { return Verwaltung<CTrainerVertrag>().GetNaechsteId(); },
         [=](std::int32_t id) { user()->m_iTrainerVertragId = id; }, [=] { return user()->m_iTrainerVertragId; },
         [] { return CTrainerVertrag::Create()->GetId(); }},
        {"a manager's new stadium", [] { return Verwaltung<CStadion>().GetNaechsteId(); },
         [=](std::int32_t id) { user()->m_iNeuesStadionId = id; }, [=] { return user()->m_iNeuesStadionId; },
         [] { return CStadion::Create()->GetId(); }},
        {"a coach's contract", [] { return Verwaltung<CTrainerVertrag>().GetNaechsteId(); },
         [=](std::int32_t id) { AlsKlasse<CTrainer>(team()->GetTrainerObjekt())->SetVertragId(id); },
         [=] { return AlsKlasse<CTrainer>(team()->GetTrainerObjekt())->GetVertragId(); },
         [] { return CTrainerVertrag::Create()->GetId(); }},
    };
    for (const auto& fall : faelle) {
        for (const std::int32_t abstand : {0, 3}) {
            ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall.fall;
            const std::int32_t id = fall.naechste() + abstand;
            fall.nenne(id);
            ASSERT_EQ(frontend.Speichere(u"save\\dangling.sav"), kGespeichert) << fall.fall;
            ASSERT_EQ(frontend.Lade(u"save\\dangling.sav"), kErfolg) << fall.fall;
            ASSERT_EQ(fall.genannt(), id) << fall.fall;
            for (int n = 0; n < 5; ++n) EXPECT_NE(fall.neu(), id) << fall.fall << ", " << abstand << " on";
        }
    }
}

// Each manager's queue names him once his first events are planned, and the game's main queue names nobody: a queue
// that named another manager would mark that one changed on a server for each of its events. A savegame whose queue
// names another manager than its owner is damaged; a manager's queue that names nobody yet loads.
TEST(Spielstaende, ASavegameWhoseEventQueueNamesAnotherManagerThanItsOwnLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    start.m_iVereinsId = -1;
    const std::int32_t erster = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
    const std::int32_t zweiter = frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start);
    ASSERT_NE(erster, -1);
    ASSERT_NE(zweiter, -1);
    ASSERT_NE(erster, zweiter);
    frontend.SpieleTage(2);
    ASSERT_EQ(GetUser(erster)->m_Ereignisse.GetUserId(), erster);
    // A queue begins with its tag, the count of serials and its manager.
    const auto kopf = [](std::int32_t manager) {
        const std::int32_t felder[] = {CEreignis::GetLetzteSerial(), manager};
        return std::string(1, static_cast<char>(SpielstandTag::EreignisVerwaltung)) +
               std::string(reinterpret_cast<const char*>(felder), sizeof felder);
    };
    ASSERT_EQ(frontend.Speichere(u"save\\queues.sav"), kGespeichert);
    const std::string heil = Inhalt("save/queues.sav");
    const struct {
        const char* fall;
        std::string muster;
        std::int32_t manager;
        std::int32_t erwartet;
    } faelle[] = {
        {"the main queue names a manager", kopf(-1), erster, kBeschaedigt},
        {"a manager's queue names the other manager", kopf(erster), zweiter, kBeschaedigt},
        {"a manager's queue names a manager who is not there", kopf(erster), 0x7ffffff0, kBeschaedigt},
        {"a manager's queue names nobody yet", kopf(erster), -1, kErfolg},
    };
    for (const auto& [fall, muster, manager, erwartet] : faelle) {
        const auto [datei, stellen] = Geaendert(heil, muster, 1 + 4, manager);
        ASSERT_EQ(stellen, 1u) << fall;
        Schreibe("save/kaputt.sav", Versiegelt(datei));
        EXPECT_EQ(frontend.Lade(u"save\\kaputt.sav"), erwartet) << fall;
    }
}

TEST(Spielstaende, NoSavegameOfThisVersionWithoutItsChecksumLoadsHoweverItWasDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(2);
    ASSERT_EQ(frontend.Speichere(u"save\\heil.sav"), kGespeichert);
    const std::string heil = Inhalt("save/heil.sav");
    const std::string ohne = heil.substr(0, heil.size() - 8);

    std::vector<std::string> varianten;
    constexpr std::size_t kJeArt = 100;
    for (std::size_t i = 0; i < kJeArt; ++i) {
        // Spread over the file, the header's first bytes included.
        const std::size_t stelle = i < 20 ? i : ohne.size() * i / kJeArt;
        std::string gekippt = ohne;
        gekippt[stelle] = static_cast<char>(gekippt[stelle] ^ (1 << (i % 8)));
        varianten.push_back(std::move(gekippt));
        varianten.push_back(ohne.substr(0, std::max<std::size_t>(1, ohne.size() * i / kJeArt)));
        const std::string zusatz(1 + i * 37 % 70000, static_cast<char>(i));
        varianten.push_back(i % 2 == 0 ? ohne + zusatz : ohne.substr(0, stelle) + zusatz + ohne.substr(stelle));
    }
    int geladen = 0;
    std::map<std::int32_t, int> ergebnisse;
    for (const std::string& variante : varianten) {
        Schreibe("save/kaputt.sav", variante);
        const std::int32_t ergebnis = frontend.Lade(u"save\\kaputt.sav");
        ++ergebnisse[ergebnis];
        if (ergebnis == kErfolg || ergebnis == static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion))
            ++geladen;
    }
    for (const auto& [ergebnis, anzahl] : ergebnisse) std::printf("load result %d: %d files\n", ergebnis, anzahl);
    EXPECT_EQ(varianten.size(), 3 * kJeArt);
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(frontend.m_pLogik->GetVereinAnzahl(), 0u);
}

TEST(Spielstaende, TheSlotsRunOneAtATimeWhileTheSaveThreadSendsAndOneMayAskWhatWaitsForTheSave) {
    ASSERT_TRUE(InitExporter());
    const std::thread::id spielThread = std::this_thread::get_id();
    std::atomic<int> drinnen = 0, vomSpeicherThread = 0;
    std::atomic<bool> zugleich = false;
    bool frageImSlot = false;
    std::int32_t pokalId = -1;
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(1);
    for (const CPokal* pokal : Verwaltung<CPokal>()) pokalId = pokal->GetId();
    ASSERT_GE(pokalId, 0);
    sigc::connection verbindung = frontend.m_pLogik->ConnectSignal([&](std::uint32_t, void*) {
        if (drinnen.fetch_add(1) > 0) zugleich = true;
        const bool imSpeicherThread = std::this_thread::get_id() != spielThread;
        if (imSpeicherThread) ++vomSpeicherThread;
        // Long enough for a slot on the other thread to begin, were it let in.
        for (const auto bis = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
             std::chrono::steady_clock::now() < bis;) {
        }
        --drinnen;
        // A question about the world that waits for the save to end, asked in a slot on the game's thread.
        if (!imSpeicherThread && std::exchange(frageImSlot, false)) {
            EXPECT_NE(frontend.m_pLogik->BerechneTurnierbilanz(pokalId), nullptr);
        }
        return 0;
    });
    for (int runde = 0; runde < 4; ++runde) {
        const std::u16string pfad = u"save\\zugleich.sav";
        frontend.Befehl(LogikBefehl::SpielSpeichern, pfad.c_str(), 2 * (pfad.size() + 1));
        frageImSlot = runde % 2 == 1;
        // The game's thread sends while the save is written, as a network game's polling does.
        while (GetLogik()->SpeichertGerade()) GetSignal()->SendeSignal(Signal::Textanfrage);
        EXPECT_FALSE(frageImSlot) << runde;
        EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert) << runde;
    }
    verbindung.disconnect();
    EXPECT_FALSE(zugleich);
    EXPECT_GT(vomSpeicherThread, 0);
    EXPECT_EQ(frontend.Lade(u"save\\zugleich.sav"), kErfolg);
}

TEST(Spielstaende, TwoSavesToOneFileAtOnceLeaveOneWholeSavegameAndAFailedSaveSaysWhy) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(1);

    // The save thread and a save on the front end's thread, to one file.
    for (int versuch = 0; versuch < 3; ++versuch) {
        ASSERT_TRUE(frontend.BeginneSpeichern(u"save\\zwei.sav"));
        const SSpeicherErgebnis direkt = GetLogik()->SpeichereDirekt(u"save\\zwei.sav");
        EXPECT_EQ(direkt.m_u32Ergebnis, kGespeichert) << direkt.m_acGrund;
        EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert) << frontend.Speichergrund();
        for (const auto& eintrag : std::filesystem::directory_iterator("save"))
            EXPECT_FALSE(eintrag.path().filename().string().starts_with("zwei.sav.")) << eintrag.path();
        ASSERT_EQ(frontend.Lade(u"save\\zwei.sav"), kErfolg) << versuch;
    }

    // A savegame named in another letter case is another file.
    ASSERT_EQ(frontend.Speichere(u"Spiele\\mein.sav"), kGespeichert);
    const std::string mein = Inhalt("Spiele/mein.sav");
    frontend.SpieleTage(1);
    ASSERT_EQ(frontend.Speichere(u"spiele\\MEIN.SAV"), kGespeichert);
    // Compared as a whole: a difference of two savegames is too long to be shown.
    EXPECT_TRUE(Inhalt("Spiele/mein.sav") == mein);
    EXPECT_TRUE(Inhalt("spiele/MEIN.SAV") != mein);

    // The front end hears the system's reason.
    std::filesystem::create_directories("save/ordner.sav");
    std::ofstream("datei") << "no folder";
    const std::pair<std::u16string, std::string> faelle[] = {{u"save\\ordner.sav", "Is a directory"},
                                                             {u"datei\\eins.sav", "Not a directory"}};
    for (const auto& [pfad, grund] : faelle) {
        EXPECT_EQ(frontend.Speichere(pfad), kNichtGespeichert) << grund;
        EXPECT_EQ(frontend.Speichergrund(), grund);
    }
    EXPECT_TRUE(std::filesystem::is_directory("save/ordner.sav"));
    const CEigenesDateisystem gesperrt("nurlesen", true), klein("voll", false);
    if (gesperrt.Gemountet() && klein.Gemountet()) {
        EXPECT_EQ(frontend.Speichere(u"nurlesen\\eins.sav"), kNichtGespeichert);
        EXPECT_EQ(frontend.Speichergrund(), "Read-only file system");
        EXPECT_EQ(frontend.Speichere(u"voll\\eins.sav"), kNichtGespeichert);
        EXPECT_EQ(frontend.Speichergrund(), "No space left on device");
        EXPECT_TRUE(std::filesystem::is_empty("voll"));
    }
    // Folders that are missing are made.
    EXPECT_EQ(frontend.Speichere(u"neu\\tiefer\\eins.sav"), kGespeichert);
    EXPECT_EQ(frontend.Speichergrund(), "");

    // A savegame named through a link goes into the file that the link names, whatever bytes the link names it by:
    // some that are no text, or a backslash, which is no folder's end to the system.
    for (const std::string ziel : {"caf\xe9.sav", "ende\xc3.sav", "a\\b.sav"}) {
        std::filesystem::remove("save/durch.sav");
        std::ofstream("save/" + ziel) << "an older game";
        std::filesystem::create_symlink(ziel, "save/durch.sav");
        EXPECT_EQ(frontend.Speichere(u"save\\durch.sav"), kGespeichert) << ziel;
        EXPECT_TRUE(std::filesystem::is_symlink("save/durch.sav")) << ziel;
        EXPECT_NE(Inhalt("save/" + ziel), "an older game") << ziel;
        EXPECT_EQ(frontend.Lade(u"save\\durch.sav"), kErfolg) << ziel;
        EXPECT_FALSE(std::filesystem::exists("save/a")) << ziel;
        for (const auto& eintrag : std::filesystem::directory_iterator("save"))
            EXPECT_EQ(eintrag.path().filename().string().find(".tmp"), std::string::npos) << eintrag.path();
    }

    // A savegame that only its owner may read stays so when it is saved again.
    ASSERT_EQ(chmod("neu/tiefer/eins.sav", 0600), 0);
    EXPECT_EQ(frontend.Speichere(u"neu\\tiefer\\eins.sav"), kGespeichert);
    struct stat status {};
    ASSERT_EQ(stat("neu/tiefer/eins.sav", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    // One that may not be written stays as it is, and the front end hears why. Root may write any file: another user
    // of the system tries, in a folder that he may write.
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("geschuetzt-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    std::filesystem::permissions(ordner, std::filesystem::perms::all);
    const std::string geschuetzt = (ordner / "eins.sav").string();
    std::ofstream(geschuetzt) << "an older game";
    ASSERT_EQ(chmod(geschuetzt.c_str(), 0444), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        constexpr uid_t kNiemand = 65534;
        if (getuid() == 0 && (setgid(kNiemand) != 0 || setuid(kNiemand) != 0)) _exit(3);
        const SSpeicherErgebnis ergebnis =
            GetLogik()->SpeichereDirekt(std::u16string(geschuetzt.begin(), geschuetzt.end()));
        _exit(ergebnis.m_u32Ergebnis == kNichtGespeichert && std::string(ergebnis.m_acGrund) == "Permission denied"
                  ? 0
                  : 1);
    }
    ASSERT_GT(kind, 0);
    int ende = -1;
    ASSERT_EQ(waitpid(kind, &ende, 0), kind);
    EXPECT_TRUE(WIFEXITED(ende) && WEXITSTATUS(ende) == 0) << ende;
    EXPECT_EQ(Inhalt(geschuetzt), "an older game");
    std::filesystem::remove_all(ordner);
}

// What the front end sets while a save is written takes effect once the save has ended: the savegame holds the game as
// it stood when the save began, and the save thread never reads what is being changed.
TEST(Spielstaende, WhatTheFrontEndSetsWhileASaveIsWrittenComesAfterTheSave) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    ILogik& logik = *frontend.m_pLogik;
    const auto stand = [&] {
        return std::tuple(logik.GetUserDateiname(0), logik.GetFlag647(), logik.GetEinstellung2(),
                          logik.GetStandardLandTyp(), logik.GetDatum()->GetJulianisch(),
                          logik.GetOptionen()->GetAutosaveIntervall(), logik.GetSavegameHeader()->m_u32Datum);
    };
    logik.SetUserDateiname(0, "vorher");
    logik.SetStandardLandTyp(NSpielkern_dll::LaenderTyp::AUT);
    const std::int32_t intervall = logik.GetOptionen()->GetAutosaveIntervall() == 3 ? 2 : 3;
    CDatum morgen = *logik.GetDatum();
    morgen += 1;
    sigc::connection verbindung;
    const auto AlsClient = [](const std::function<void()>& frage) {
        g_Sync.client = true;
        frage();
        g_Sync.client = false;
    };
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::DtlLandespokal), nullptr);
    // The header as a save fills it.
    ASSERT_EQ(frontend.Speichere(u"save\\waehrenddessen.sav"), kGespeichert);

    struct SFall {
        const char* was;
        std::function<void()> setze;
        /// Whether the change shows in what the savegame holds; the others change what the save thread reads.
        bool gespeichert;
    };
    const SFall faelle[] = {
        {"file name", [&] { logik.SetUserDateiname(0, std::string(200, 'n')); }, true},
        {"flag", [&] { logik.SetFlag647(!logik.GetFlag647()); }, true},
        {"setting", [&] { logik.SetEinstellung2(logik.GetEinstellung2() == 2 ? 1 : 2); }, true},
        {"country", [&] { logik.SetStandardLandTyp(NSpielkern_dll::LaenderTyp::GER); }, true},
        {"header", [&] { logik.ResetSavegameHeader(); }, true},
        {"date", [&] { logik.SetDatum(morgen); }, true},
        {"option", [&] { logik.GetOptionen()->Set(1, &intervall); }, true},
        {"tenders", [&] { logik.GetAusschreibungsEintrag(123456789); }, false},
        {"slot", [&] { verbindung = logik.ConnectSignal([](std::uint32_t, void*) { return 0; }); }, false},
        // A client asks its server for what it lacks, and keeps the answer where the savegame takes it from.
        {"name on a client", [&] { AlsClient([&] { logik.GetName(0xFFFFFF); }); }, false},
        {"cups on a client", [&] { AlsClient([&] { logik.GetPokal(PokalTyp::DtlLandespokal); }); }, false},
    };
    for (const SFall& fall : faelle) {
        const auto vorher = stand();
        ASSERT_TRUE(frontend.BeginneSpeichern(u"save\\waehrenddessen.sav")) << fall.was;
        fall.setze();
        EXPECT_FALSE(GetLogik()->SpeichertGerade()) << fall.was;
        EXPECT_EQ(stand() != vorher, fall.gespeichert) << fall.was;
        EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert) << fall.was;
        ASSERT_EQ(frontend.Lade(u"save\\waehrenddessen.sav"), kErfolg) << fall.was;
        EXPECT_EQ(stand(), vorher) << fall.was;
    }
    verbindung.disconnect();
}

// The front end asks for an issue of the newspaper while a save is written, as it may during an autosave: the issue
// draws from the world's generator, which the savegame holds, so it is built once the save has ended, and the
// savegame's generator is the one that stood when the save began.
TEST(Spielstaende, AnIssueOfTheNewspaperAskedForWhileASaveIsWrittenIsBuiltAfterTheSave) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(3);
    CRandom weiter = *GetRandom();
    const std::vector<std::uint32_t> naechste{weiter.Rand(), weiter.Rand(), weiter.Rand()};
    const CRandom::SPosition vorher = GetRandom()->GetPosition();

    ASSERT_TRUE(frontend.BeginneSpeichern(u"save\\zeitung.sav"));
    frontend.m_pLogik->GetZeitung()->BuildAusgabe();
    EXPECT_FALSE(GetLogik()->SpeichertGerade());
    EXPECT_NE(GetRandom()->GetPosition(), vorher) << "the issue drew nothing";
    EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert);
    ASSERT_EQ(frontend.Lade(u"save\\zeitung.sav"), kErfolg);
    EXPECT_EQ((std::vector{GetRandom()->Rand(), GetRandom()->Rand(), GetRandom()->Rand()}), naechste);
}

// The lists that the front end hands a manager or his club's parts while a save is written replace those the save walks
// only once it has ended: the savegame holds them as they stood when the save began.
TEST(Spielstaende, TheListsAManagerSetsWhileASaveIsWrittenAreReplacedAfterTheSave) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    ILogik& logik = *frontend.m_pLogik;
    const std::int32_t id = NeuerManagerInOesterreich(frontend);
    ASSERT_NE(id, -1);
    // A load makes the objects afresh: each look is taken through the game.
    const auto user = [&] { return logik.GetUser(id); };
    const auto teile = [&] { return user()->GetVerein()->GetVereinsbestandteileUser(); };
    ASSERT_NE(teile(), nullptr);
    const auto spieler = [&] { return user()->GetVerein()->GetProfis()->GetSpieler(0); };
    ASSERT_NE(spieler(), nullptr);
    const auto stand = [&] {
        std::vector<SOptionseintrag> optionen;
        teile()->KopiereOptionen(optionen);
        std::map<std::int32_t, KartenPreiseStr> preise;
        teile()->GetKartenpreise(preise);
        return std::tuple(optionen.size(), preise.size(), teile()->GetAufstellungsvorzuege(),
                          teile()->GetAufstellungsausschluesse(), user()->GetStandardSituation(0)->m_viSchuetzen,
                          user()->GetAnzahlEintraege());
    };
    ASSERT_EQ(frontend.Speichere(u"save\\listen.sav"), kGespeichert);

    struct SFall {
        const char* was;
        std::function<void()> setze;
        /// Whether the change shows in what the game hands out; the others change only what the save thread reads.
        bool sichtbar;
    };
    const SFall faelle[] = {
        {"options",
         [&] {
             std::vector<SOptionseintrag> optionen;
             teile()->KopiereOptionen(optionen);
             optionen.push_back({});
             teile()->SetzeOptionen(optionen);
         },
         true},
        {"ticket prices", [&] { teile()->SetKartenpreise(123456, {}); }, true},
        {"line-up lists", [&] { teile()->SetAufstellungslisten({spieler()}, {spieler()}); }, true},
        {"set piece",
         [&] {
             CStandardSituation standard = *user()->GetStandardSituation(0);
             standard.m_viSchuetzen.push_back(spieler()->GetId());
             user()->SetStandardSituation(0, standard);
         },
         true},
        {"manager's bytes", [&] { user()->SetDaten(std::vector<std::uint8_t>(300, 7), 0); }, false},
        {"entry", [&] { user()->AddEintrag(1, u"Eintrag"); }, true},
        {"messages", [&] { user()->LoescheMeldungen(); }, false},
        {"old mails", [&] { user()->LoescheAlteEMails(); }, false},
        {"table", [&] { teile()->ClearTabelle(); }, false},
    };
    for (const SFall& fall : faelle) {
        const auto vorher = stand();
        ASSERT_TRUE(frontend.BeginneSpeichern(u"save\\listen.sav")) << fall.was;
        fall.setze();
        EXPECT_FALSE(GetLogik()->SpeichertGerade()) << fall.was;
        EXPECT_EQ(stand() != vorher, fall.sichtbar) << fall.was;
        EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert) << fall.was;
        ASSERT_EQ(frontend.Lade(u"save\\listen.sav"), kErfolg) << fall.was;
        EXPECT_EQ(stand(), vorher) << fall.was;
    }
}

// What a manager does for himself while a save is written (a course, a player agent, a personal sponsor's offer, a
// doping test, a team talk, a set piece's options) changes his events, his lists and money, the team or the world's
// generator, which the save walks: it is done once the save has ended, and the savegame holds what stood before.
// The agent and the sponsor's offer show at once only in the generator.
TEST(Spielstaende, WhatAManagerDoesForHimselfWhileASaveIsWrittenIsDoneAfterTheSave) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    ILogik& logik = *frontend.m_pLogik;
    const std::int32_t id = NeuerManagerInOesterreich(frontend);
    ASSERT_NE(id, -1);
    const auto user = [&] { return logik.GetUser(id); };
    ASSERT_NE(user()->GetVerein(), nullptr);
    GetUser(id)->AddPrivatgeld(100'000);
    const std::int32_t spielerId = user()->GetVerein()->GetProfis()->GetSpieler(0)->GetId();
    const auto stand = [&] {
        return std::tuple(user()->GetFortbildungsart(), user()->GetDopingtests(), user()->GetPrivatvermoegen(),
                          user()->GetStandardOption(0)->m_iWert1);
    };
    ASSERT_EQ(frontend.Speichere(u"save\\selbst.sav"), kGespeichert);

    struct SFall {
        const char* was;
        std::function<void()> tue;
        /// Whether what he does shows in what the game hands out.
        bool sichtbar;
    };
    const SFall faelle[] = {
        {"course",
         [&] {
             CDatum beginn;
             std::int32_t preis = 0;
             EXPECT_TRUE(user()->BucheFortbildung(26, beginn, preis));
         },
         true},
        {"player agent",
         [&] {
             user()->BeauftrageSpielervermittler({0, 1, {spielerId, -1, -1}});
         },
         true},
        {"sponsor's offer",
         [&] {
             SPersoenlichesSponsorangebot angebot{};
             EXPECT_EQ(user()->ErstelleSponsorangebot(angebot), 1);
         },
         true},
        {"doping test", [&] { user()->Dopingtest(); }, true},
        {"team talk", [&] { user()->Mannschaftsansprache(); }, false},
        {"set piece's options", [&] { user()->SetStandardOption(0, 5, 6); }, true},
    };
    for (const SFall& fall : faelle) {
        const auto vorher = stand();
        const CRandom::SPosition zufall = GetRandom()->GetPosition();
        ASSERT_TRUE(frontend.BeginneSpeichern(u"save\\selbst.sav")) << fall.was;
        fall.tue();
        EXPECT_FALSE(GetLogik()->SpeichertGerade()) << fall.was;
        EXPECT_EQ(stand() != vorher || GetRandom()->GetPosition() != zufall, fall.sichtbar) << fall.was;
        EXPECT_EQ(frontend.WarteAufSpeichern(), kGespeichert) << fall.was;
        ASSERT_EQ(frontend.Lade(u"save\\selbst.sav"), kErfolg) << fall.was;
        EXPECT_EQ(stand(), vorher) << fall.was;
    }
}

// A front end that starts a second game in the same process gets the game that a fresh start of the same seed
// gives: neither the merchandise agencies and tenders nor the match records go on counting from the game before.
TEST(Spielstaende, ASecondGameOfTheSameSeedInOneProcessIsTheGameOfAFreshStart) {
    ASSERT_TRUE(InitExporter());
    setenv("QUARVEL_RANDOM_SEED", "77", 1);
    const auto spiel = [](const std::u16string& pfad, const std::string& datei) {
        CFrontend frontend;
        if (frontend.NeuesSpiel(0, NSpielkern_dll::LaenderTyp::GER) != kErfolg) return std::string();
        spielstart_user start;
        start.Init(NSpielkern_dll::LaenderTyp::GER, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
        if (frontend.Befehl(LogikBefehl::NeuerManager, &start, sizeof start) == -1) return std::string();
        // Far enough for the manager's first tenders and the first friendlies and league matches.
        frontend.SpieleTage(40);
        if (frontend.Speichere(pfad) != kGespeichert) return std::string();
        return Inhalt(datei);
    };
    const std::string erstes = spiel(u"save\\erstes.sav", "save/erstes.sav");
    ASSERT_FALSE(erstes.empty());
    const std::string zweites = spiel(u"save\\zweites.sav", "save/zweites.sav");
    ASSERT_EQ(zweites.size(), erstes.size());
    EXPECT_TRUE(zweites == erstes);
}

// Without a game there is nothing to save: before the first game and after a game has ended, a save leaves the file
// that it names as it was, and the front end hears that nothing was saved.
TEST(Spielstaende, ASaveWithoutAGameLeavesTheFileAsItWasAndSaysSo) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    std::filesystem::create_directories("save");
    for (const std::string name : {"autosave_1.sav", "autosave_2.sav"}) std::filesystem::remove("save/" + name);
    Schreibe("save/ohne.sav", "no game yet");
    EXPECT_EQ(frontend.Speichere(u"save\\ohne.sav"), kNichtGespeichert);
    EXPECT_EQ(frontend.Speichergrund(), "no game to save");
    EXPECT_EQ(Inhalt("save/ohne.sav"), "no game yet");
    EXPECT_EQ(GetLogik()->SpeichereDirekt(u"save\\ohne.sav").m_u32Ergebnis, kNichtGespeichert);
    EXPECT_EQ(Inhalt("save/ohne.sav"), "no game yet");

    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    ASSERT_EQ(frontend.Speichere(u"save\\ohne.sav"), kGespeichert);
    const std::string gespeichert = Inhalt("save/ohne.sav");
    frontend.Befehl(LogikBefehl::SpielBeenden, nullptr, 0);
    EXPECT_EQ(frontend.Speichere(u"save\\ohne.sav"), kNichtGespeichert);
    EXPECT_EQ(frontend.Autosave(), kNichtGespeichert);
    EXPECT_TRUE(Inhalt("save/ohne.sav") == gespeichert);
    EXPECT_FALSE(std::filesystem::exists("save/autosave_1.sav") || std::filesystem::exists("save/autosave_2.sav"));
    EXPECT_EQ(frontend.Lade(u"save\\ohne.sav"), kErfolg);
}

// Every event takes the next serial, about two million a season in a world of every country, and a savegame's load
// refuses a count that leaves too little room to count on. A game whose count comes there, or a savegame that stands
// near it, plays on with its serials numbered again, and each save it makes is one that loads.
TEST(Spielstaende, AGameWhoseSerialsComeNearTheirTopPlaysOnAndSavesGamesThatLoad) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_EQ(frontend.NeuesSpiel(), kErfolg);
    frontend.SpieleTage(1);
    const std::size_t ereignisse = GetLogik()->GetEreignisse().GetAnzahl();
    ASSERT_GT(ereignisse, 0u);

    // At the top of what loads, a day is played: its events pass the top.
    SetzeLetzteSerial(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER - 1);
    frontend.SpieleTage(1);
    ASSERT_EQ(frontend.Speichere(u"save\\oben.sav"), kGespeichert) << frontend.Speichergrund();
    const std::int32_t gespeichert = CEreignis::GetLetzteSerial();
    EXPECT_LT(gespeichert, 1000000) << "numbered again from 1";
    ASSERT_EQ(frontend.Lade(u"save\\oben.sav"), kErfolg);
    EXPECT_EQ(CEreignis::GetLetzteSerial(), gespeichert);

    // A savegame at the top of what loads plays on from it.
    SetzeLetzteSerial(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER - 1);
    ASSERT_EQ(frontend.Speichere(u"save\\oben.sav"), kGespeichert) << frontend.Speichergrund();
    ASSERT_EQ(frontend.Lade(u"save\\oben.sav"), kErfolg);
    EXPECT_EQ(CEreignis::GetLetzteSerial(), CRegisterKern::HOECHSTER_GELADENER_ZAEHLER - 1);
    frontend.SpieleTage(2);
    EXPECT_LT(CEreignis::GetLetzteSerial(), 1000000);
    ASSERT_EQ(frontend.Speichere(u"save\\weiter.sav"), kGespeichert) << frontend.Speichergrund();
    ASSERT_EQ(frontend.Lade(u"save\\weiter.sav"), kErfolg);
}

// What the game did last and keeps the day of was done on a day of the game: a club's week processed, a manager's team
// talk, the president's grant and share, a change of a staff member's task and the end of a player's injury dated
// after the game's day would hold the next of their kind back until then. Done on the game's own day, each loads.
TEST(Spielstaende, ASavegameThatDidWhatItLastDidAfterItsDayLoadsAsDamaged) {
    ASSERT_TRUE(InitExporter());
    CFrontend frontend;
    ASSERT_TRUE(SpeichereSpielMitManager(frontend));

    // Done on `tag`: the clock is put there for it and back again afterwards.
    const auto am = [](const CDatum& tag, const std::function<void()>& tat) {
        const CDatum heute = Heute();
        GetLogik()->SetDatum(tag);
        tat();
        GetLogik()->SetDatum(heute);
    };
    const struct {
        const char* fall;
        std::function<void(CUser&, const CDatum&)> tue;
    } faelle[] = {
        {"a club's week processed",
         [](CUser&, const CDatum& tag) {
             for (CVerein* verein : Verwaltung<CVerein>())
                 if (verein->GetUserId() == -1) return verein->Wochenverarbeitung(tag);
         }},
        {"a manager's team talk", [](CUser& user, const CDatum& tag) { user.m_datLetzteAnsprache = tag; }},
        {"the president's grant",
         [](CUser& user, const CDatum& tag) {
             CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(user.GetVereinObjekt());
             ASSERT_NE(teile, nullptr);
             teile->SetLetzterZuschusstag(static_cast<std::int32_t>(tag.GetJulianisch()));
         }},
        {"the president's share",
         [](CUser& user, const CDatum& tag) {
             CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(user.GetVereinObjekt());
             ASSERT_NE(teile, nullptr);
             teile->SetFinanztag(static_cast<std::int32_t>(tag.GetJulianisch()));
         }},
        {"a staff member's change of task",
         [&](CUser& user, const CDatum& tag) {
             for (CAngestellte* angestellter : Verwaltung<CAngestellte>())
                 if (angestellter->GetVereinId() == user.GetVereinId() && !AlsKlasse<CUser>(angestellter))
                     return am(tag, [&] { angestellter->SetAufgabe(angestellter->GetAufgabe()); });
             FAIL() << "no staff at the manager's club";
         }},
        {"the end of a player's injury",
         [&](CUser& user, const CDatum& tag) {
             CSpieler* const spieler = user.GetProfis()->Spieler().front();
             spieler->Verletzen(1, 0, true);
             am(tag, [&] { spieler->BeendeVerletzung(); });
         }},
    };
    for (const auto& [fall, tue] : faelle) {
        for (const int tage : {0, 1, 40}) {
            ASSERT_EQ(frontend.Lade(u"save\\heil.sav"), kErfolg) << fall;
            CUser* const user = AlleUser().front();
            ASSERT_NE(user->GetVereinObjekt(), nullptr) << fall;
            tue(*user, Heute() + tage);
            ASSERT_EQ(frontend.Speichere(u"save\\spaeter.sav"), kGespeichert) << fall;
            EXPECT_EQ(frontend.Lade(u"save\\spaeter.sav"), tage == 0 ? kErfolg : kBeschaedigt) << fall << " " << tage;
        }
    }
}
