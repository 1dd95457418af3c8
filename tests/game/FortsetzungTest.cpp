// A saved game goes on as if it had never been saved: loaded into a fresh facade and played on, it writes the
// savegame of the game that was played through; loaded and saved again at once, it writes its own file.

#include "contracts/TrainerVertrag.h"
#include "economy/Spielstandversion.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "events/StadionEreignisse.h"
#include "events/TrainingsEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "spielkern/IAngestellter.h"
#include "spielkern/ILand.h"
#include "spielkern/IOptionen.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"
#include "spielkern/SpielEreignisTypen.h"
#include "spielkern/TeamDaten.h"
#include "spielkern/UserDaten.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/SpielSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Altstand.h"
#include "support/Testuhr.h"
#include "support/Testwelt.h"
#include "support/Vereinskauf.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/Weltaufbau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr auto kOesterreich = NSpielkern_dll::LaenderTyp::AUT;
constexpr std::uint32_t kGespeichert = 0;
constexpr std::int32_t kGeladen = 0;

std::vector<char> Datei(const std::string& pfad) {
    std::ifstream gelesen(pfad, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(gelesen), {});
}

std::u16string Pfad(const std::string& name) {
    const std::string pfad = "save\\" + name + ".sav";
    return {pfad.begin(), pfad.end()};
}
/// Where the file of a game's path lies.
std::string Ort(const std::u16string& pfad) {
    std::string datei(pfad.begin(), pfad.end());
    for (char& c : datei)
        if (c == '\\') c = '/';
    return datei;
}

/// The computer club of the country's top division that the forecast puts first, taken by a human manager.
bool NimmSpitzenverein(CTestwelt& welt, NSpielkern_dll::LaenderTyp land, const char16_t* name) {
    IVerein* bester = nullptr;
    for (std::uint32_t i = 0; i < welt.Logik().GetVereinAnzahl(); ++i) {
        IVerein* verein = welt.Logik().GetVerein(static_cast<std::int32_t>(i));
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        if (!team || !verein->IstComputer() || !team->GetLiga() || team->GetLiga()->GetStufe() != 0 ||
            verein->GetLand()->GetTyp() != land)
            continue;
        if (!bester || team->GetPrognoseplatz() < bester->GetProfis()->GetPrognoseplatz()) bester = verein;
    }
    return bester && welt.NeuerManager(*bester, name) != -1;
}

/// Every league's ranking slots, by league ID: which table and place each slot stands for. A league's places are read
/// through them, by the front end too; the savegame holds them.
using Slots = std::map<std::int32_t, std::vector<std::pair<TabellenArt, int>>>;
Slots AlleSlots() {
    Slots slots;
    for (const CLiga* liga : Verwaltung<CLiga>())
        for (int i = 0; i < CLiga::MAX_PLATZIERUNGEN; ++i)
            slots[liga->GetId()].emplace_back(liga->GetPlatzierungsSlot(i).art, liga->GetPlatzierungsSlot(i).platz);
    return slots;
}

/// Saves as a front end does: the clock starts again at the game date first.
std::uint32_t Speichere(CTestwelt& welt, const std::string& name) {
    SUhrMeldung uhr{welt.Zeit(), -1};
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen), &uhr,
                               sizeof uhr);
    return welt.Speichere(Pfad(name));
}

/// Loads as a front end does: the clock goes on where it stood, its hours counted from the front end's time.
std::int32_t Lade(CTestwelt& welt, const std::string& name) {
    const std::int32_t ergebnis = welt.Lade(Pfad(name));
    SUhrMeldung uhr{welt.Zeit(), -1};
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrFortsetzen), &uhr,
                               sizeof uhr);
    return ergebnis;
}

/// The days of the game on which it is saved, as counted from its first; each is played on for `weiter` days.
struct SFortsetzung {
    std::vector<int> tage;
    int weiter = 0;
};

/// Plays the world through, saving on each of the days and on each of the days `weiter` later; then loads every save
/// into a fresh facade, saves it again at once and compares it with its own file, plays it on and compares its save
/// with the one of the game played through.
void PruefeFortsetzungen(std::vector<NSpielkern_dll::LaenderTyp> laender, int unterligen, bool manager,
                         const SFortsetzung& f) {
    std::set<int> speichertage;
    std::map<int, Slots> slots;
    for (const int tag : f.tage) {
        speichertage.insert(tag);
        speichertage.insert(tag + f.weiter);
    }
    {
        CTestwelt welt(laender, unterligen, "48611");
        ASSERT_TRUE(welt.bereit);
        if (manager) {
            ASSERT_TRUE(NimmSpitzenverein(welt, laender.front(), u"Erster"));
            ASSERT_TRUE(NimmSpitzenverein(welt, laender.back(), u"Zweiter"));
        }
        const std::uint32_t erster = welt.Tag();
        for (const int tag : speichertage) {
            welt.Bis(erster + static_cast<std::uint32_t>(tag));
            ASSERT_EQ(Speichere(welt, "durch" + std::to_string(tag)), kGespeichert) << tag;
            slots[tag] = AlleSlots();
        }
    }
    for (const int tag : f.tage) {
        // A fresh facade, which a small new game of its own leaves with nothing of the game played through.
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_EQ(Lade(welt, "durch" + std::to_string(tag)), kGeladen) << tag;
        const std::uint32_t geladen = welt.Tag();
        EXPECT_TRUE(AlleSlots() == slots[tag]) << "the leagues' places after a load on day " << tag;
        ASSERT_EQ(Speichere(welt, "wieder" + std::to_string(tag)), kGespeichert) << tag;
        EXPECT_TRUE(Datei(Ort(Pfad("wieder" + std::to_string(tag)))) == Datei(Ort(Pfad("durch" + std::to_string(tag)))))
            << "saved again at once after a save on day " << tag;
        welt.Bis(geladen + static_cast<std::uint32_t>(f.weiter));
        ASSERT_EQ(Speichere(welt, "weiter" + std::to_string(tag)), kGespeichert) << tag;
        const std::vector<char> durch = Datei(Ort(Pfad("durch" + std::to_string(tag + f.weiter))));
        ASSERT_FALSE(durch.empty());
        EXPECT_TRUE(Datei(Ort(Pfad("weiter" + std::to_string(tag)))) == durch)
            << "saved on day " << tag << " and played on for " << f.weiter << " days";
    }
}

} // namespace

// A game plays the same however long its calls take: a machine that is busy, or a front end that takes its time over
// a signal, lets events run no earlier or later than an idle one.
TEST(Fortsetzung, AGameGoesTheSameWayHoweverLongItsCallsTake) {
    const auto spiele = [](const std::string& name, bool langsam) {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        if (!welt.bereit) return std::vector<char>{};
        // Each signal takes longer than a call may take, by the clock that the library reads.
        if (langsam)
            welt.Antwort = [](Signal, void*) {
                Testuhr::Vor(60'000);
                return false;
            };
        welt.Bis(welt.Tag() + 5);
        welt.Antwort = nullptr;
        if (Speichere(welt, name) != kGespeichert) return std::vector<char>{};
        return Datei(Ort(Pfad(name)));
    };
    const std::vector<char> flink = spiele("flink", false);
    ASSERT_FALSE(flink.empty());
    EXPECT_TRUE(spiele("langsam", true) == flink);
}

// A front end may hand the rest of an hour over in another call after a signal, or go on to the next hour, or hand a
// whole day over at once: while it sends nothing in between, the game is the same. The events run in the order of
// their dates however the calls divide them; the clock only says how far each call may go. Each game is played until
// its clock stands at the same midnight, past the first matchday, with every event before it run, and saved.
TEST(Fortsetzung, AGameIsTheSameHoweverAFrontEndSplitsItsCalls) {
    enum class Aufteilung {
        Signal,
        Stunde,
        Tag
    };
    const auto spiele = [](const std::string& name, Aufteilung aufteilung) {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        if (!welt.bereit || !NimmSpitzenverein(welt, CTestwelt::kDeutschland, u"Erster")) return std::vector<char>{};
        auto& logik = static_cast<CLogik&>(welt.Logik());
        const std::uint32_t stunde = logik.GetWochendurchlauf() + 1;
        const CDatum ende = (logik.GetUhr() + 45).MitOrdnung(0);
        std::uint32_t zeit = welt.Zeit();
        const auto signale = [&welt] {
            int summe = 0;
            for (const auto& [signal, anzahl] : welt.anzahl) summe += anzahl;
            return summe;
        };
        // The same time again until a call ends without a signal: everything due before the clock has run.
        const auto bisRuhe = [&] {
            for (int aufruf = 0; aufruf < 1000; ++aufruf) {
                const int vorher = signale();
                logik.Tick(zeit);
                if (signale() == vorher) return;
            }
        };
        while (logik.GetUhr() < ende) {
            zeit += aufteilung == Aufteilung::Tag ? 24 * stunde : stunde;
            if (aufteilung == Aufteilung::Signal) {
                bisRuhe();
            } else {
                logik.Tick(zeit);
            }
        }
        bisRuhe();
        if (!(logik.GetUhr() == ende)) return std::vector<char>{};
        SUhrMeldung uhr{zeit, -1};
        welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen), &uhr,
                                   sizeof uhr);
        if (welt.Speichere(Pfad(name)) != kGespeichert) return std::vector<char>{};
        return Datei(Ort(Pfad(name)));
    };
    const std::vector<char> jedesSignal = spiele("aufgeteilt-signal", Aufteilung::Signal);
    ASSERT_FALSE(jedesSignal.empty());
    EXPECT_TRUE(spiele("aufgeteilt-stunde", Aufteilung::Stunde) == jedesSignal) << "a call every hour";
    EXPECT_TRUE(spiele("aufgeteilt-tag", Aufteilung::Tag) == jedesSignal) << "a day in one call";
}

// A game that is loaded or begun has run no event yet, as in a fresh process, whatever the game before it ran last.
TEST(Fortsetzung, ALoadedOrNewGameHasRunNoEventYet) {
    CTestwelt welt({kOesterreich}, 0, "1");
    ASSERT_TRUE(welt.bereit);
    ASSERT_EQ(Speichere(welt, "kein-ereignis"), kGespeichert);
    const struct {
        const char* fall;
        std::function<bool()> beginne;
    } faelle[] = {
        {"loaded", [&welt] { return Lade(welt, "kein-ereignis") == kGeladen; }},
        {"begun",
         [&welt] {
             SSpielstartDaten start;
             start.Laender = {kOesterreich};
             start.Unterligen = 0;
             welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                        &start, sizeof start);
             return welt.Logik().GetLandAnzahl() > 0;
         }},
    };
    for (const auto& fall : faelle) {
        welt.Spiele(1);
        ASSERT_NE(welt.Logik().GetLetzterEreignisTyp(), EreignisTyp::Keines) << fall.fall;
        ASSERT_TRUE(fall.beginne()) << fall.fall;
        EXPECT_EQ(welt.Logik().GetLetzterEreignisTyp(), EreignisTyp::Keines) << fall.fall;
    }
}

// The first days of a game, its first transfer rounds among them, whose pools, kept sellers' answers and squad
// analyses the next rounds of the cycle read; and the first day, on which the teams' renown last worked out is older
// than the world it would be worked out from after a load.
TEST(Fortsetzung, AGameSavedInItsFirstDaysGoesOnAsTheGameNeverSaved) {
    PruefeFortsetzungen({CTestwelt::kDeutschland}, 1, false, {{1, 2, 5}, 3});
}

// Between the season's end and the next start the leagues' tables no longer give back the ranking slots of the
// season that ended, which the turn of the season reads.
TEST(Fortsetzung, AGameSavedAtTheTurnOfTheSeasonGoesOnAsTheGameNeverSaved) {
    PruefeFortsetzungen({CTestwelt::kDeutschland}, 1, false, {{360, 364, 365, 366}, 6});
}

// Two countries with a human manager each, saved on many days of two seasons: the first ten days, each day from
// 28 June to 14 July, and days spread over both seasons; each save is loaded and played on for 30 days.
// Runs when SPIELKERN_FORTSETZUNG_LANG is set (the long test label sets it).
TEST(FortsetzungLang, AGameSavedOnAnyDayOfTwoSeasonsGoesOnAsTheGameNeverSaved) {
    if (!std::getenv("SPIELKERN_FORTSETZUNG_LANG")) GTEST_SKIP() << "plays two seasons and many loads";
    std::vector<int> tage;
    for (int tag = 1; tag <= 10; ++tag) tage.push_back(tag);
    // 1 July 2006 is the first day: 28 June to 14 July 2007.
    for (int tag = 362; tag <= 378; ++tag) tage.push_back(tag);
    for (const int tag : {45, 120, 184, 250, 320, 430, 550, 640, 700}) tage.push_back(tag);
    PruefeFortsetzungen({CTestwelt::kDeutschland, kOesterreich}, 3, true, {tage, 30});
}

// Saved while the day's matches are being computed, after the human manager has been told that his match begins: the
// loaded game knows again who plays and what he follows, tells him after the match and gives the day's results and
// tables as the game played through does, and plays on the same.
TEST(Fortsetzung, AGameSavedWhileItsMatchesAreComputedGoesOnAsTheGameNeverSaved) {
    constexpr std::uint32_t kWeiter = 3;
    const auto zaehle = [](CTestwelt& welt, std::map<Signal, int>& nachher) {
        for (const Signal s : {Signal::NachDemSpiel, Signal::Spieltagsergebnisse, Signal::Spieltagstabellen})
            nachher[s] = welt.anzahl[s];
    };
    std::uint32_t gespeichertAm = 0;
    std::map<Signal, int> durch;
    {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(NimmSpitzenverein(welt, CTestwelt::kDeutschland, u"Erster"));
        bool beginnt = false;
        welt.Antwort = [&beginnt](Signal signal, void*) {
            beginnt |= signal == Signal::SpielBeginnt;
            return false;
        };
        ASSERT_TRUE(welt.SpieleBis([&beginnt] { return beginnt; }, 60));
        welt.Antwort = nullptr;
        // The day's results come after the matches are over: they are still to come.
        ASSERT_EQ(welt.anzahl[Signal::Spieltagsergebnisse], 0);
        ASSERT_EQ(Speichere(welt, "berechnung"), kGespeichert);
        gespeichertAm = welt.Tag();
        welt.anzahl.clear();
        welt.Bis(gespeichertAm + kWeiter);
        zaehle(welt, durch);
        ASSERT_EQ(Speichere(welt, "berechnung-durch"), kGespeichert);
    }
    ASSERT_GE(durch[Signal::NachDemSpiel], 1);
    CTestwelt welt({kOesterreich}, 0, "1");
    ASSERT_EQ(Lade(welt, "berechnung"), kGeladen);
    welt.anzahl.clear();
    welt.Bis(gespeichertAm + kWeiter);
    std::map<Signal, int> geladen;
    zaehle(welt, geladen);
    EXPECT_EQ(geladen, durch);
    ASSERT_EQ(Speichere(welt, "berechnung-weiter"), kGespeichert);
    const std::vector<char> erwartet = Datei(Ort(Pfad("berechnung-durch")));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_TRUE(Datei(Ort(Pfad("berechnung-weiter"))) == erwartet);
}

namespace {

/// A question of the game to a human manager, brought about in a game of Germany, and the answer that he gives.
struct SFrage {
    const char* name;
    Signal signal;
    /// Saved once he has answered, before the event's next run; else while the question is out.
    bool nachDerAntwort;
    /// Given the club of a second manager.
    std::function<void(CTestwelt&, IVerein&)> veranlasse;
    std::function<void(CTestwelt&, const std::vector<std::uint8_t>&)> antworte;
    /// A packet that the event sends after the answer, which both games must send alike.
    std::optional<Signal> folge;
    /// Where given, the managers of the game, as they are chosen at its start; the second one's club, or null.
    IVerein* (*manager)(CTestwelt&) = nullptr;
    /// What the question lays before him has been kept since this savegame version: one of the version before,
    /// saved at the same moment, loads and asks him anew.
    std::uint32_t gehaltenSeit = 0;
};

/// The packet of a signal's data, its header included.
std::vector<std::uint8_t> Paketbytes(const void* daten) {
    const auto* bytes = static_cast<const std::uint8_t*>(daten);
    std::uint32_t laengen[2] = {};
    std::memcpy(laengen, bytes, sizeof laengen);
    return {bytes, bytes + CZornaPacket::KOPF + laengen[bytes[8] ? 0 : 1]};
}

/// Holds back the first question of that kind, which the test answers itself; the world answers the others. Keeps the
/// first packet of the signal that follows the answer.
struct SZurueckgehalten {
    bool gefragt = false;
    std::vector<std::uint8_t> paket;
    std::vector<std::uint8_t> folgepaket;

    void Halte(CTestwelt& welt, Signal frage, std::optional<Signal> folge) {
        welt.Antwort = [this, frage, folge](Signal signal, void* daten) {
            if (folge && signal == *folge && daten && folgepaket.empty()) folgepaket = Paketbytes(daten);
            if (signal != frage || gefragt || !daten) return false;
            gefragt = true;
            paket = Paketbytes(daten);
            return true;
        };
    }
};

/// A game of Germany whose club that the forecast puts first is taken by the test's manager and whose second by
/// another manager; the other manager's club, or null.
IVerein* ZweiManager(CTestwelt& welt) {
    if (!welt.bereit || !welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return nullptr;
    IVerein* const zweiter = welt.BesterVerein(0, CTestwelt::Wahl::Prognose);
    return zweiter && welt.NeuerManager(*zweiter, u"Zweiter") != -1 ? zweiter : nullptr;
}

/// As ZweiManager, but the other manager takes the first club of the test manager's division that is no top team,
/// whom the clubs of the division may ask for a friendly.
IVerein* ZweiManagerDerZweiteOhneSpitze(CTestwelt& welt) {
    if (!welt.bereit || !welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return nullptr;
    for (const int teamId : welt.User()->GetLiga()->GetTeamIds()) {
        const CTeam* const team = GetTeam(teamId);
        CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        // The season's start, still to come, makes a club of means a top team.
        if (verein && verein->IstComputer() && verein->FinanzStufe() < 4)
            return welt.NeuerManager(*verein, u"Zweiter") != -1 ? verein : nullptr;
    }
    return nullptr;
}

/// Plays the game through from the question and saves it some days later; then loads the game saved at the question
/// into a fresh facade, answers the same, plays on to the same day and compares the savegames.
void PruefeFrage(const SFrage& frage) {
    constexpr std::uint32_t kWeiter = 3;
    const std::string name = frage.name;
    std::uint32_t gespeichertAm = 0;
    std::int32_t userId = -1;
    std::vector<std::uint8_t> gestellt;
    // What the front end is told after the save; the question asked again after a load left out, unless it was
    // answered before the save.
    std::map<Signal, int> gesagt;
    std::vector<std::uint8_t> folgepaket;
    const auto nachher = [&frage](CTestwelt& welt) {
        std::map<Signal, int> anzahl = welt.anzahl;
        if (!frage.nachDerAntwort) anzahl.erase(frage.signal);
        anzahl.erase(Signal::SpeichernFertig);
        return anzahl;
    };
    {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        IVerein* const zweiter = (frage.manager ? frage.manager : ZweiManager)(welt);
        ASSERT_TRUE(zweiter);
        userId = welt.userId;
        welt.Spiele(2);
        SZurueckgehalten halter;
        halter.Halte(welt, frage.signal, frage.folge);
        frage.veranlasse(welt, *zweiter);
        ASSERT_TRUE(welt.SpieleBis([&] { return halter.gefragt; }, 3)) << "the question was not asked";
        gestellt = halter.paket;
        if (frage.nachDerAntwort) frage.antworte(welt, gestellt);
        ASSERT_EQ(Speichere(welt, "frage-" + name), kGespeichert);
        if (frage.gehaltenSeit != 0) SpeichereAlsVersion(frage.gehaltenSeit - 1, Ort(Pfad("frage-alt-" + name)));
        welt.anzahl.clear();
        if (!frage.nachDerAntwort) frage.antworte(welt, gestellt);
        gespeichertAm = welt.Tag();
        welt.Bis(gespeichertAm + kWeiter);
        gesagt = nachher(welt);
        folgepaket = halter.folgepaket;
        welt.Antwort = nullptr;
        ASSERT_EQ(Speichere(welt, "frage-durch-" + name), kGespeichert);
    }
    if (frage.gehaltenSeit != 0) {
        CTestwelt alt({kOesterreich}, 0, "1");
        ASSERT_EQ(Lade(alt, "frage-alt-" + name),
                  static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion));
        alt.userId = userId;
        SZurueckgehalten halter;
        halter.Halte(alt, frage.signal, frage.folge);
        ASSERT_TRUE(alt.SpieleBis([&] { return halter.gefragt; }, 1)) << "the older savegame did not ask anew";
        frage.antworte(alt, halter.paket);
        alt.Bis(gespeichertAm + kWeiter);
        alt.Antwort = nullptr;
        EXPECT_EQ(halter.folgepaket.empty(), folgepaket.empty()) << "the older savegame was not answered";
    }
    CTestwelt welt({kOesterreich}, 0, "1");
    ASSERT_EQ(Lade(welt, "frage-" + name), kGeladen);
    welt.anzahl.clear();
    welt.userId = userId;
    SZurueckgehalten halter;
    halter.Halte(welt, frage.signal, frage.folge);
    // Answered before the save: the world answers as it did after the answer in the game played through.
    halter.gefragt = frage.nachDerAntwort;
    if (!frage.nachDerAntwort) {
        ASSERT_TRUE(welt.SpieleBis([&] { return halter.gefragt; }, 1)) << "not asked again after the load";
        EXPECT_EQ(halter.paket, gestellt) << "asked otherwise after the load";
        frage.antworte(welt, halter.paket);
    }
    welt.Bis(gespeichertAm + kWeiter);
    welt.Antwort = nullptr;
    EXPECT_EQ(halter.folgepaket, folgepaket) << "told otherwise after the answer";
    EXPECT_EQ(nachher(welt), gesagt) << "the signals after the save";
    ASSERT_EQ(Speichere(welt, "frage-weiter-" + name), kGespeichert);
    const std::vector<char> erwartet = Datei(Ort(Pfad("frage-durch-" + name)));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_TRUE(Datei(Ort(Pfad("frage-weiter-" + name))) == erwartet) << "played on for " << kWeiter << " days";
}

CDatum MorgenUm(int stunde) { return (Heute() + 1).MitOrdnung(stunde); }
CUser& Manager(CTestwelt& welt) { return *welt.User(); }

/// He opens talks about the first player of another club of his league whom the game lets a club talk to; the talks'
/// ID, or -1.
std::int32_t Verhandle(CTestwelt& welt) {
    std::vector<ITeam*> teams;
    welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
    for (ITeam* team : teams) {
        if (!team || team->GetVerein() == welt.Verein()) continue;
        ISpieler* spieler = nullptr;
        for (int i = 0; i < team->GetAnzahlSpieler() && !spieler; ++i)
            if (ISpieler* const kandidat = team->GetSpieler(i); kandidat && kandidat->KannVerhandeln())
                spieler = kandidat;
        if (!spieler) continue;
        SVerhandlungsBeginn beginn;
        beginn.spielerId = spieler->GetId();
        beginn.abgebendesTeam = team->GetId();
        beginn.aufnehmendesTeam = welt.Verein()->GetProfis()->GetId();
        return welt.Befehle().Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    }
    return -1;
}

/// The board's review, in the manager's own queue, asks whether the team goes for promotion.
void FrageNachAufstieg(CTestwelt& welt, IVerein&) {
    GetUser(welt.userId)->Plane<CEreignisBudgetaenderung>(MorgenUm(10), welt.userId, BudgetAnlass::AufstiegMoeglich);
}

/// He says yes to the budgets that the board's question showed him.
void SagtJaZumAufstieg(CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
    SBudgetaenderung block;
    CZornaSignalPacket(paket.data(), paket.size()).Pop(block);
    block.merkmale |= SBudgetaenderung::kJa;
    welt.Befehle().Antworte(block);
}

/// He bids nine tenths of the seller's price in the packet that opened the fee talks.
void BieteWeniger(CTestwelt& welt, const std::vector<std::uint8_t>& bytes) {
    CZornaSignalPacket paket(bytes.data(), bytes.size());
    std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, verhandlung = -1;
    std::uint32_t anzahl = 0;
    STransferAngebot forderung;
    if (!paket.Pop(kaeufer, verkaeufer, spieler, verhandlung, anzahl)) return;
    for (std::uint32_t i = 0; i < anzahl; ++i) paket.Pop(forderung);
    if (!paket.Pop(anzahl) || anzahl == 0 || !paket.Pop(forderung)) return;
    STransferAngebot gebot;
    gebot.vereinId = kaeufer;
    gebot.abloese = forderung.abloese / 10 * 9;
    gebot.nachzahlung = STransferAngebot::kOhne;
    gebot.SetProzente(STransferAngebot::kOhne);
    gebot.SetRaten(STransferAngebot::kOhne);
    welt.Befehle().Antworte(gebot);
}

} // namespace

// A game of two managers saved while one of them is being asked, or after he has answered and before the event that
// asked him runs again, goes on as the game that was not saved: loaded into a fresh facade, the question is put to him
// again as it was drawn, he gives the same answer, the front end is told what it was told in the game played through,
// and after some days the game writes the savegame of the game played through.
TEST(Fortsetzung, AGameSavedWhileAManagerIsAskedGoesOnAsTheGameNeverSaved) {
    const auto antwortU32 = [](std::uint32_t wert) {
        return [wert](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(wert); };
    };
    const SFrage fragen[] = {
        // A computer club invites one of his players to a trial, in four weeks of a hundred: the player and the club
        // are drawn before he is asked.
        {"probetraining", Signal::ProbetrainingEinladung, false,
         [](CTestwelt& welt, IVerein&) {
             for (int i = 0; i < 200; ++i)
                 Manager(welt).Plane<CEreignisEinladungProbetraining>(MorgenUm(8), welt.userId);
         },
         antwortU32(1)},
        // The challenger's share of the votes is drawn before the manager is asked whom he backs.
        {"versammlung", Signal::Jahreshauptversammlung, false,
         [](CTestwelt& welt, IVerein&) { PlaneEreignis<CEreignisJahreshauptversammlung>(MorgenUm(11), welt.vereinId); },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) {
             welt.Befehle().Antworte(Wahlempfehlung::Herausforderer);
         }},
        // The board draws up the contract that it lays before him.
        {"vertragsgespraech", Signal::Trainervertragsangebot, false,
         [](CTestwelt& welt, IVerein&) {
             Manager(welt).Plane<CEreignisTermin>(MorgenUm(9), TerminArt::Vertragsgespraech, welt.userId);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
             std::int32_t vertragId = -1;
             CZornaSignalPacket(paket.data(), paket.size()).Pop(vertragId);
             welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::TrainervertragAnnehmen, vertragId);
             welt.Befehle().Antworte(vertragId);
         }},
        // The seller's price is drawn when the fee talks open; his bid below it is haggled over.
        {"abloese", Signal::Abloeseverhandlung, false,
         [](CTestwelt& welt, IVerein&) {
             // The fee talks of the club that buys sit in its manager's queue.
             Manager(welt).Plane<CEreignisVerhandlung>(MorgenUm(10), Verhandle(welt), VerhandlungsSchritt::Abloese);
         },
         BieteWeniger},
        // He answers that the team goes for promotion; the board confirms the budgets that he was shown.
        {"budget-beantwortet", Signal::Budgetaenderung, true,
         FrageNachAufstieg,
         SagtJaZumAufstieg,
         Signal::BudgetaenderungBestaetigt},
        // Two managers haggle over a fee; the buyer has asked to go on in two days.
        {"managerabloese-vertagt", Signal::UserAbloeseverhandlung, true,
         [](CTestwelt& welt, IVerein& verkaeufer) {
             PlaneEreignis<CEreignisUserVerhandlung>(MorgenUm(10), verkaeufer.GetId(), welt.vereinId, -1);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) {
             STransferAngebot vertagt;
             vertagt.vereinId = welt.vereinId;
             vertagt.folgeTag = welt.Tag() + 2;
             vertagt.folgeStunde = 10;
             welt.Befehle().Antworte(vertagt);
         }},
        // Two managers haggle over a fee; the buyer bids a million, and the talks wait for the seller's answer.
        {"managerabloese", Signal::UserAbloeseverhandlung, false,
         [](CTestwelt& welt, IVerein& verkaeufer) {
             PlaneEreignis<CEreignisUserVerhandlung>(MorgenUm(10), verkaeufer.GetId(), welt.vereinId, -1);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
             // The buyer, as the question names him: a loaded game's front end knows its manager's club from it.
             STransferAngebot gebot;
             CZornaSignalPacket(paket.data(), paket.size()).Pop(gebot.vereinId);
             gebot.abloese = 1'000'000;
             welt.Befehle().Antworte(gebot);
         },
         Signal::AngebotKaeufer},
        // He is told that he is dismissed, and answers that he leaves.
        {"rausschmiss", Signal::Rausschmiss, false,
         [](CTestwelt& welt, IVerein&) {
             PlaneEreignis<CEreignisRausschmiss>(MorgenUm(10), welt.userId, std::uint8_t{1});
         },
         antwortU32(0)},
        // He has answered and left; the step that follows must not find him new clubs to offer him.
        {"rausschmiss-beantwortet", Signal::Rausschmiss, true,
         [](CTestwelt& welt, IVerein&) {
             PlaneEreignis<CEreignisRausschmiss>(MorgenUm(10), welt.userId, std::uint8_t{1});
         },
         antwortU32(0)},
        // The court bans one of his players for a foul of the kind that is banned for two to six matches in his
        // country, and asks him whether he accepts the verdict.
        {"sportgericht", Signal::SportgerichtUrteil, false,
         [](CTestwelt& welt, IVerein&) {
             CSpieler* const spieler = Manager(welt).GetProfis()->Spieler().front();
             CSpielerSperre* const sperre = CSpielerSperre::Create();
             sperre->InitSpielsperre(6, 13, 0, -1, Manager(welt).GetVereinObjekt()->GetLandId());
             spieler->AddSperre(sperre);
             PlaneEreignis<CEreignisSportgericht>(MorgenUm(18), spieler->GetId(), sperre->GetId(), false, false);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(std::uint8_t{1}); },
         Signal::SportgerichtRechtskraeftig},
        // The season opens for the managers, who are asked to begin it; his answer sells the season tickets.
        {"saisonstart", Signal::SaisonstartUser, false,
         [](CTestwelt&, IVerein&) { PlaneEreignis<CEreignisSaisonstartUser>(MorgenUm(13)); }, antwortU32(0)},
        // He has booked a talk with one of his players, who offers him the topics; he takes the first.
        {"einzelgespraech", Signal::EinzelgespraechThemen, false,
         [](CTestwelt& welt, IVerein&) {
             const std::int32_t spielerId = Manager(welt).GetProfis()->Spieler().front()->GetId();
             Manager(welt).Plane<CEreignisEinzelgespraechMitSpieler>(MorgenUm(10), welt.userId, spielerId);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
             std::int32_t spielerId = -1;
             std::uint32_t anzahl = 0, thema = 0;
             CZornaSignalPacket(paket.data(), paket.size()).Pop(spielerId, anzahl, thema);
             welt.Befehle().Antworte(thema);
         },
         Signal::EinzelgespraechErgebnis},
        // His first team's training camp of two days ends, and he is asked to read its report.
        {"trainingslager", Signal::TrainingslagerEnde, false,
         [](CTestwelt& welt, IVerein&) {
             const STrainingslagerBefehl lager{0, *welt.Logik().GetDatum() + 1, *welt.Logik().GetDatum() + 2};
             welt.Befehle().Sende(Adressat::Team, Manager(welt).GetProfis()->GetId(), TeamBefehl::BucheTrainingslager,
                                  lager);
         },
         antwortU32(0)},
        // His players ask him how generous he is with the bonuses that their standing earns; he is generous.
        {"mannschaftspraemien", Signal::Mannschaftspraemien, false,
         [](CTestwelt& welt, IVerein&) {
             Manager(welt).Plane<CEreignisMannschaftspraemien>(MorgenUm(10), welt.userId,
                                                               Manager(welt).GetProfis()->GetId());
         },
         antwortU32(3), Signal::MannschaftspraemienReaktion},
        // His first team has lost its side sponsor: the week's planning lays a firm's offer to take its place before
        // him, and he signs it on his own terms, which the firm caps at its own.
        {"sponsorverhandlung-woche", Signal::Sponsorverhandlung, false,
         [](CTestwelt& welt, IVerein&) {
             Manager(welt).GetProfis()->SetNebensponsorVertrag1(-1);
             const std::uint32_t bis = welt.Tag() + 8;
             while (Manager(welt).GetEigeneEreignisseVonTyp(EreignisTyp::Sponsorverhandlung).empty() && welt.Tag() < bis)
                 welt.Stunde();
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) {
             SSponsorAntwort zusage;
             zusage.m_iBetrag = std::numeric_limits<std::int32_t>::max();
             zusage.m_u8Laufzeit = 255;
             zusage.m_bAngenommen = 1;
             welt.Befehle().Antworte(zusage);
         }},
        // A firm of his country offers to buy his stadium's name, its terms drawn; he takes the first option.
        {"stadionname", Signal::StadionnameAngebot, false,
         [](CTestwelt& welt, IVerein&) {
             std::int32_t partnerId = -1;
             for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
                 const auto* sponsor = dynamic_cast<const CSponsor*>(partner);
                 if (sponsor && sponsor->GetLandId() == Manager(welt).GetProfis()->GetLandId() &&
                     sponsor->GetKlasse() == 0)
                     partnerId = sponsor->GetId();
             }
             ASSERT_NE(partnerId, -1);
             PlaneEreignis<CEreignisStadionnameAngebot>(MorgenUm(10), welt.userId, partnerId);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(std::uint8_t{0}); }},
        // A firm's offer to sponsor his first team is laid before him; he accepts it as it stands.
        {"sponsorverhandlung", Signal::Sponsorverhandlung, false,
         [](CTestwelt& welt, IVerein&) {
             // His first team has lost its side sponsor, and a firm offers to take its place.
             CTeam& team = *Manager(welt).GetProfis();
             team.SetNebensponsorVertrag1(-1);
             CWerbeangebot* const angebot =
                 CWerbeangebot::ErstelleAngebot(team.GetId(), WerbevertragArt::NEBENSPONSOR, welt.userId);
             ASSERT_NE(angebot, nullptr);
             Manager(welt).Plane<CEreignis_Sponsorverhandlung>(MorgenUm(10), std::uint8_t{0}, angebot->GetId());
             angebot->SetVorgelegt(true);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(std::uint8_t{1}); }},
        // The board asks whether the team goes for promotion, with the budgets that it would give him for it; he says
        // yes.
        {"budget", Signal::Budgetaenderung, false,
         FrageNachAufstieg,
         SagtJaZumAufstieg,
         Signal::BudgetaenderungBestaetigt},
        // His board lays its catalogue of penalties before him; he takes it.
        {"strafenkatalog", Signal::Strafenkatalog, false,
         [](CTestwelt& welt, IVerein&) {
             Manager(welt).Plane<CEreignisTermin>(MorgenUm(9), TerminArt::Strafenkatalog, welt.userId);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(std::int32_t{1}); }},
        // A computer club of his league offers him its job, its arguments drawn up; he takes it, and the club draws the
        // contract's length and the day of the talk about it.
        {"vereinsangebot", Signal::Vereinsangebot, false,
         [](CTestwelt& welt, IVerein& zweiter) {
             // His contract ends with the season, so that clubs may offer him their job.
             Manager(welt).GetTrainerObjekt()->GetVertragObjekt()->SetLaufzeit(1);
             for (int runde = 0; runde < 20; ++runde) {
                 for (const int teamId : Manager(welt).GetLiga()->GetTeamIds()) {
                     const CTeam* const team = GetTeam(teamId);
                     if (team && team->GetVereinId() != welt.vereinId && team->GetVereinId() != zweiter.GetId())
                         Manager(welt).Plane<CEreignisVereinsangebot>(MorgenUm(8), welt.userId, teamId, false);
                 }
             }
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>&) { welt.Befehle().Antworte(std::uint8_t{1}); }},
        // The clubs of the top division look for friendlies; one asks to play the first team of the other manager,
        // whose club is no top team, and he agrees.
        {"freundschaftsspiel", Signal::Freundschaftsspielanfrage, false,
         [](CTestwelt& welt, IVerein&) {
             for (int suche = 0; suche < 10; ++suche)
                 PlaneEreignis<CEreignisFreundschaftsspieleSuchen>(MorgenUm(10), Manager(welt).GetLiga()->GetId());
         },
         antwortU32(1), std::nullopt, ZweiManagerDerZweiteOhneSpitze},
        // He is dismissed while a move to another club is agreed, and is asked whether he takes it up now; he does.
        {"rausschmiss-wechsel", Signal::NaechsterVertragWartet, false,
         [](CTestwelt& welt, IVerein& zweiter) {
             for (const int teamId : Manager(welt).GetLiga()->GetTeamIds()) {
                 const CTeam* const team = GetTeam(teamId);
                 if (!team || team->GetVereinId() == welt.vereinId || team->GetVereinId() == zweiter.GetId()) continue;
                 CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
                 vertrag->BerechneAngebot(&Manager(welt), teamId, false);
                 Manager(welt).NimmVereinsangebotAn(vertrag->GetId(), false);
                 break;
             }
             ASSERT_TRUE(Manager(welt).IstVertragZugesagt());
             PlaneEreignis<CEreignisRausschmiss>(MorgenUm(10), welt.userId, std::uint8_t{1});
         },
         antwortU32(1)},
        // He is dismissed, has not answered when he is taken out of his club, and is told that he is without one.
        {"rausschmiss-ohne-verein", Signal::OhneVerein, false,
         [](CTestwelt& welt, IVerein&) {
             PlaneEreignis<CEreignisRausschmiss>(MorgenUm(10), welt.userId, std::uint8_t{1});
         },
         antwortU32(0)},
        // The coaching exam lays its drawn sheet before him; he hands it in with four right answers, which pass.
        {"trainerpruefung", Signal::Trainerpruefung, false,
         [](CTestwelt& welt, IVerein&) {
             const std::uint8_t an = 1;
             welt.Logik().GetOptionen()->Set(14, &an);
             Manager(welt).Plane<CEreignisTrainerpruefung>(MorgenUm(9), welt.userId);
         },
         antwortU32(4), Signal::TrainerpruefungErgebnis, nullptr, VERSION_MIT_VORGELEGTEM},
        // In a job interview a computer club lays the contract that it has drawn up before him; he takes it.
        {"vereinsverhandlung", Signal::Vereinsverhandlung, false,
         [](CTestwelt& welt, IVerein&) {
             const IVerein* const verein = welt.BesterVerein(0, CTestwelt::Wahl::Prognose);
             ASSERT_TRUE(verein);
             Manager(welt).Plane<CEreignisVereinsVerhandlung>(MorgenUm(10), welt.userId, verein->GetId(), false);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
             std::int32_t vertragId = -1;
             CZornaSignalPacket(paket.data(), paket.size()).Pop(vertragId);
             welt.Befehle().Antworte(vertragId);
         },
         std::nullopt, nullptr, VERSION_MIT_VORGELEGTEM},
        // His answers to the coaching exam are marked on the event's next run.
        {"trainerpruefung-beantwortet", Signal::Trainerpruefung, true,
         [](CTestwelt& welt, IVerein&) {
             const std::uint8_t an = 1;
             welt.Logik().GetOptionen()->Set(14, &an);
             Manager(welt).Plane<CEreignisTrainerpruefung>(MorgenUm(9), welt.userId);
         },
         antwortU32(10)},
    };
    for (const SFrage& frage : fragen) {
        SCOPED_TRACE(frage.name);
        PruefeFrage(frage);
    }
}

namespace {

/// A front end that shows the followed manager's match live: it notes the live phase's signals, lets the matches go
/// on every hour and stops the game at one moment of the day's calculation, to save it there.
struct SLiveVerfolgung {
    /// The moment, on the day of the live phase `phase` (the game's first is 1): when the manager is told that his
    /// match begins on that day, `liveTag`, before any match is computed; the live matches' interval; the break before
    /// extra time of the first live match that has one, or the break between the halves of extra time; when the live
    /// phase has ended, before the day's matches are applied; else after the live minute of that number, at which the
    /// front end pauses the live matches.
    enum class Halt {
        Anstoss,
        Halbzeit,
        VorVerlaengerung,
        InVerlaengerung,
        LiveEnde,
        Minute
    };
    Halt halt = Halt::Minute;
    int minute = 0;
    int phase = 1;
    std::uint32_t liveTag = 0;
    /// Where given, the moment lies in the live phase of that day instead, whose number is known once it begins.
    std::uint32_t phasenTag = 0;

    int begonnen = 0;
    int beendet = 0;
    bool erreicht = false;

    /// Whether the live match that stands is at the break of the moment: the interval comes first; extra time begins
    /// after the second half, the second section of a match, and its second half after the third.
    bool StehtAmHalt(std::int32_t spielId) const {
        if (halt == Halt::Halbzeit) return true;
        const CSpielbericht* const spiel = Finde<CSpielbericht>(spielId);
        return spiel && spiel->IsVerlaengerung() &&
               ((halt == Halt::VorVerlaengerung && spiel->GetAbschnitt() == 2) ||
                (halt == Halt::InVerlaengerung && spiel->GetAbschnitt() == 3));
    }

    void Beobachte(CTestwelt& welt, bool anhalten) {
        welt.Antwort = [this, &welt, anhalten](Signal signal, void* daten) {
            if (signal == Signal::LiveBeginnt) {
                ++begonnen;
                if (phasenTag != 0 && welt.Tag() == phasenTag) phase = begonnen;
                if (begonnen == phase) liveTag = welt.Tag();
            }
            if (signal == Signal::LiveBeendet) ++beendet;
            if (!anhalten || erreicht) return false;
            const bool heute = begonnen == phase && beendet < phase;
            SLiveMinuteSignal gemeldet;
            if (halt == Halt::Minute && heute && signal == Signal::LiveMinute && daten &&
                CTestwelt::Paket(daten).Pop(gemeldet) && gemeldet.minute == minute) {
                // Pausing now lets the live matches play this minute and stand before the next one.
                welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Pause, SLivePause{.pause = 1});
                erreicht = true;
            }
            std::int32_t steht = -1;
            const bool pause =
                halt == Halt::Halbzeit || halt == Halt::VorVerlaengerung || halt == Halt::InVerlaengerung;
            if ((pause && heute && signal == Signal::LiveSteht && daten && CTestwelt::Paket(daten).Pop(steht) &&
                 StehtAmHalt(steht)) ||
                (halt == Halt::Anstoss && signal == Signal::SpielBeginnt && welt.Tag() == liveTag) ||
                (halt == Halt::LiveEnde && signal == Signal::LiveBeendet && beendet == phase)) {
                erreicht = true;
                // The call ends after the event's run, as one that has used up its time does.
                Testuhr::Vor(60'000);
                welt.anhalten = true;
            }
            return false;
        };
    }
    /// One hour of the front end: live matches that stand go on.
    static void Stunde(CTestwelt& welt) {
        welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
        welt.Stunde();
    }
};

} // namespace

// A game of two managers, one of whom follows his team's matches live, saved at a moment of the day of his first live
// match: after some minutes of the live matches, at their interval, when the live phase has ended, and when he is told
// that his match begins (his first matches are not shown live: the other manager's team is the opponent, whose view
// the match takes); once more at a minute after which the front end lets the matches stand for some hours, past
// midnight, in which the game's clock stands as long as the day's matches are not over; on the first day of the cup
// whose matches, all shown live with his, go into extra time and to a shoot-out: before extra time, in its two halves
// and the break between them, in a shoot-out and when the live phase has ended; and in the extra time of a match of a
// later round of the cup, in the spring; and in a friendly of his team on the last day of the season, which ends that
// night, after the day's matches, and gives way to the next. Loaded into a fresh facade, it saves the same file again,
// and the day goes on from where it stood, with the draws, the line-ups, the substitutions and the report of the game
// played through, and the front end is told what it was told: after some days it writes the savegame of the game played
// through. A savegame of the version before, saved at the same moment, still loads and finishes the day.
TEST(Fortsetzung, AGameSavedDuringTheDaysLiveMatchesGoesOnAsTheGameNeverSaved) {
    using Halt = SLiveVerfolgung::Halt;
    constexpr std::uint32_t kWeiter = 3;
    // The first days' live matches of other worlds, too: in some, two of them stand a minute apart from some point on,
    // and the one behind announces no minute that the one ahead has announced, in the loaded game as in the game
    // played through. Only the first world's cup and season's end are drawn as the moments of the cup and of the last
    // day ask.
    const struct {
        const char* seed;
        bool mitPokal;
    } welten[] = {{"48611", true}, {"48612", false}, {"48613", false}};
    // The worlds in which the cup's moments are looked for, the first that has them all taken: which matches go into
    // extra time follows from every draw of the game, so a change of the draws may take them from one world.
    const char* const pokalwelten[] = {"48611", "48615", "48616", "48617", "48618", "48619"};
    for (auto [seed, mitPokal] : welten) {
        // The game is played through once to find its live phases of the cup: the first in which a live match stands
        // at the break before extra time and at that between its halves and one reaches the shoot-out, and a later one
        // in the spring with a match drawn after ninety minutes. Every game below is this one until the moment at
        // which it is saved.
        int kPokaltag = 0;
        int kSpaeterePokalrunde = 0;
        /// A live phase: its day, the last minute that one of its live matches reached, and whether one of them stood
        /// before extra time and between its halves.
        struct SPhase {
            std::uint32_t tag = 0;
            int minute = 0;
            bool vorVerlaengerung = false;
            bool inVerlaengerung = false;
        };
        std::vector<std::pair<std::uint32_t, int>> phasen;
        const std::vector<const char*> kandidaten =
            mitPokal ? std::vector<const char*>(std::begin(pokalwelten), std::end(pokalwelten))
                     : std::vector<const char*>{seed};
        for (const char* const kandidat : kandidaten) {
            SCOPED_TRACE(kandidat);
            std::vector<SPhase> gefunden;
            std::vector<int> monate;
            kPokaltag = 0;
            kSpaeterePokalrunde = 0;
            CTestwelt welt({CTestwelt::kDeutschland}, 1, kandidat);
            ASSERT_TRUE(ZweiManager(welt));
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::SetAssistentenwert,
                                 static_cast<std::int32_t>(SpielAnzeige::Live));
            welt.Antwort = [&](Signal signal, void* daten) {
                SLiveMinuteSignal gemeldet;
                std::int32_t steht = -1;
                if (signal == Signal::LiveBeginnt) {
                    gefunden.push_back({.tag = welt.Tag()});
                    monate.push_back(welt.Logik().GetDatum()->GetMonat());
                }
                if (gefunden.empty() || !daten) return false;
                if (signal == Signal::LiveMinute && CTestwelt::Paket(daten).Pop(gemeldet))
                    gefunden.back().minute = std::max(gefunden.back().minute, static_cast<int>(gemeldet.minute));
                // The breaks as the moments below find them.
                if (signal == Signal::LiveSteht && CTestwelt::Paket(daten).Pop(steht))
                    if (const CSpielbericht* const spiel = Finde<CSpielbericht>(steht);
                        spiel && spiel->IsVerlaengerung()) {
                        gefunden.back().vorVerlaengerung |= spiel->GetAbschnitt() == 2;
                        gefunden.back().inVerlaengerung |= spiel->GetAbschnitt() == 3;
                    }
                return false;
            };
            // A phase is known once the next one has begun; the phases in the days that the games below play on after
            // the last phase they need are known, too: the later round of the cup, or in a world without the cup's
            // moments the first phase.
            const auto bekannt = [&] {
                const int letzte = mitPokal ? kSpaeterePokalrunde : 1;
                return letzte != 0 && gefunden.size() >= static_cast<std::size_t>(letzte) &&
                       welt.Tag() >= gefunden[static_cast<std::size_t>(letzte - 1)].tag + kWeiter;
            };
            for (const std::uint32_t ende = welt.Tag() + 400; welt.Tag() < ende && !bekannt();) {
                SLiveVerfolgung::Stunde(welt);
                for (std::size_t i = 0; i + 1 < gefunden.size() && kSpaeterePokalrunde == 0; ++i) {
                    const int nummer = static_cast<int>(i) + 1;
                    const SPhase& phase = gefunden[i];
                    if (kPokaltag == 0 && phase.minute >= 129 && phase.vorVerlaengerung && phase.inVerlaengerung)
                        kPokaltag = nummer;
                    if (kPokaltag != 0 && nummer > kPokaltag && monate[i] <= 6 && phase.minute >= 100)
                        kSpaeterePokalrunde = nummer;
                }
            }
            welt.Antwort = nullptr;
            phasen.clear();
            for (const SPhase& phase : gefunden) phasen.emplace_back(phase.tag, phase.minute);
            if (!mitPokal || bekannt()) {
                seed = kandidat;
                break;
            }
        }
        SCOPED_TRACE(seed);
        ASSERT_FALSE(phasen.empty()) << "no live phase";
        if (mitPokal) {
            ASSERT_NE(kPokaltag, 0) << "no world with a live phase that stands before and in extra time and reaches "
                                       "a shoot-out";
            ASSERT_NE(kSpaeterePokalrunde, 0) << "no world with a later live phase in the spring with extra time";
        }
        // The live phases that begin after that of the phase given, in the days that the games play on after the save.
        const auto spaeter = [&phasen](int phase) {
            if (phase == 0) return 0;
            const std::uint32_t tag = phasen[static_cast<std::size_t>(phase - 1)].first;
            return static_cast<int>(std::ranges::count_if(phasen.begin() + phase, phasen.end(),
                                                          [tag](const auto& p) { return p.first < tag + kWeiter; }));
        };
        const struct {
            const char* name;
            Halt halt;
            int minute;
            /// 0: the live phase of a friendly that the manager's team plays on the last day of the season.
            int phase = 1;
            /// The hours after the save in which the front end lets the matches stand.
            int stehen = 0;
        } momente[] = {
            {"minute1", Halt::Minute, 1},
            {"minute17", Halt::Minute, 17},
            {"minute44", Halt::Minute, 44},
            {"halbzeit", Halt::Halbzeit, 0},
            {"minute62", Halt::Minute, 62},
            {"minute89", Halt::Minute, 89},
            {"liveende", Halt::LiveEnde, 0},
            {"anstoss", Halt::Anstoss, 0},
            {"steht", Halt::Minute, 30, 1, 6},
            // A day of the cup: all its matches live, some of them drawn after ninety minutes, one to a shoot-out.
            {"pokal-vor-verlaengerung", Halt::VorVerlaengerung, 0, kPokaltag},
            {"pokal-minute100", Halt::Minute, 100, kPokaltag},
            {"pokal-in-verlaengerung", Halt::InVerlaengerung, 0, kPokaltag},
            {"pokal-minute118", Halt::Minute, 118, kPokaltag},
            {"pokal-elfmeter", Halt::Minute, 129, kPokaltag},
            {"pokal-liveende", Halt::LiveEnde, 0, kPokaltag},
            // A match of a later round of the cup, in the spring, drawn after ninety minutes.
            {"pokalrunde-minute100", Halt::Minute, 100, kSpaeterePokalrunde},
            // The season ends that night and the next one begins.
            {"saisonende-minute60", Halt::Minute, 60, 0},
        };
        // What the front end is told after the save, its saves left out.
        const auto gesagt = [](const CTestwelt& welt) {
            std::map<Signal, int> anzahl = welt.anzahl;
            for (const Signal signal : {Signal::SpeicherFortschritt, Signal::SpeichernFertig}) anzahl.erase(signal);
            return anzahl;
        };
        // The day of each live phase, found by the moments before the kick-off's.
        std::map<int, std::uint32_t> liveTage;
        for (const auto& moment : momente) {
            const std::string_view art = moment.name;
            if (!mitPokal && (art.starts_with("pokal") || art.starts_with("saisonende"))) continue;
            const std::string name = std::string("live-") + moment.name;
            SCOPED_TRACE(name);
            std::uint32_t tag = 0;
            std::int32_t userId = -1, vereinId = -1;
            std::map<Signal, int> durch;
            // A board that keeps faith in him acts in each game hour: in the loaded games as in the game played
            // through.
            const auto imAmt = [&](CTestwelt& geladen) {
                if (moment.phase != 0) return;
                geladen.userId = userId;
                geladen.vereinId = vereinId;
                geladen.vorstandHaeltZuIhm = true;
            };
            {
                CTestwelt welt({CTestwelt::kDeutschland}, 1, seed);
                ASSERT_TRUE(ZweiManager(welt));
                userId = welt.userId;
                vereinId = welt.vereinId;
                welt.Befehle().Sende(Adressat::User, userId, UserBefehl::SetAssistentenwert,
                                     static_cast<std::int32_t>(SpielAnzeige::Live));
                SLiveVerfolgung live{.halt = moment.halt,
                                     .minute = moment.minute,
                                     .phase = moment.phase,
                                     .liveTag = liveTage[moment.phase]};
                if (moment.phase == 0) {
                    // The manager's team asks a club of the second division for a friendly at home on the season's last
                    // day; he is still in office then, in this game and in the loaded ones.
                    welt.vorstandHaeltZuIhm = true;
                    const IVerein* const gegner = welt.BesterVerein(1, CTestwelt::Wahl::Prognose);
                    ASSERT_TRUE(gegner);
                    SFreundschaftsspielAnfrage anfrage;
                    anfrage.m_Datum = CDatum(welt.Logik().GetDatum()->GetJahr() + 1, 6, 30).MitOrdnung(12);
                    anfrage.m_iTeamId = welt.Verein()->GetProfis()->GetId();
                    anfrage.m_iGegnerId = gegner->GetProfis()->GetId();
                    anfrage.m_u8Flags = 1;
                    ASSERT_EQ(
                        welt.Befehle().SendeBefehl(Adressat::Team, anfrage.m_iTeamId,
                                                   static_cast<std::uint32_t>(TeamBefehl::VereinbareFreundschaftsspiel),
                                                   &anfrage, sizeof anfrage),
                        1);
                    live.phasenTag = anfrage.m_Datum.GetJulianisch();
                }
                live.Beobachte(welt, true);
                for (const std::uint32_t ende = welt.Tag() + 400;
                     !live.erreicht && (live.phase == 0 || live.beendet < live.phase) && welt.Tag() < ende;)
                    SLiveVerfolgung::Stunde(welt);
                ASSERT_TRUE(live.erreicht) << "the day of the live phase did not reach the moment";
                ASSERT_EQ(live.begonnen, moment.halt == Halt::Anstoss ? live.phase - 1 : live.phase);
                ASSERT_EQ(live.beendet, moment.halt == Halt::LiveEnde ? live.phase : live.phase - 1);
                liveTage[moment.phase] = live.liveTag;
                tag = welt.Tag();
                ASSERT_EQ(Speichere(welt, name), kGespeichert);
                SpeichereAlsVersion(VERSION_MIT_FRAGESTAND, Ort(Pfad(name + "-alt")));
                welt.anzahl.clear();
                for (int stunde = 0; stunde < moment.stehen; ++stunde) welt.Stunde();
                while (welt.Tag() < tag + kWeiter) SLiveVerfolgung::Stunde(welt);
                EXPECT_EQ(live.beendet, live.phase + spaeter(moment.phase));
                welt.Antwort = nullptr;
                durch = gesagt(welt);
                ASSERT_EQ(Speichere(welt, name + "-durch"), kGespeichert);
            }
            {
                // A savegame of the version before, written at the same moment, does not hold the calculation as it
                // stands: it loads, and the loaded game finds who plays and follows what again, computes at once what
                // was not over and tells the manager after his matches.
                CTestwelt alt({kOesterreich}, 0, "1");
                ASSERT_EQ(Lade(alt, name + "-alt"),
                          static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion));
                imAmt(alt);
                alt.anzahl.clear();
                for (int stunde = 0; stunde < moment.stehen; ++stunde) alt.Stunde();
                while (alt.Tag() < tag + kWeiter) SLiveVerfolgung::Stunde(alt);
                EXPECT_EQ(alt.anzahl[Signal::NachDemSpiel], durch[Signal::NachDemSpiel]) << "the older savegame";
                EXPECT_EQ(Speichere(alt, name + "-alt-weiter"), kGespeichert);
            }
            CTestwelt welt({kOesterreich}, 0, "1");
            ASSERT_EQ(Lade(welt, name), kGeladen);
            ASSERT_EQ(Speichere(welt, name + "-wieder"), kGespeichert);
            EXPECT_TRUE(Datei(Ort(Pfad(name + "-wieder"))) == Datei(Ort(Pfad(name)))) << "saved again at once";
            welt.userId = userId;
            imAmt(welt);
            welt.anzahl.clear();
            SLiveVerfolgung live;
            live.Beobachte(welt, false);
            for (int stunde = 0; stunde < moment.stehen; ++stunde) welt.Stunde();
            while (welt.Tag() < tag + kWeiter) SLiveVerfolgung::Stunde(welt);
            // The live phase that had begun before the save ends once, in the loaded game as in the game played
            // through, and the phases of the days after begin and end as there.
            EXPECT_EQ(live.begonnen, (moment.halt == Halt::Anstoss ? 1 : 0) + spaeter(moment.phase));
            EXPECT_EQ(live.beendet, (moment.halt == Halt::LiveEnde ? 0 : 1) + spaeter(moment.phase));
            welt.Antwort = nullptr;
            EXPECT_EQ(gesagt(welt), durch) << "the signals after the save";
            ASSERT_EQ(Speichere(welt, name + "-weiter"), kGespeichert);
            const std::vector<char> erwartet = Datei(Ort(Pfad(name + "-durch")));
            ASSERT_FALSE(erwartet.empty());
            EXPECT_TRUE(Datei(Ort(Pfad(name + "-weiter"))) == erwartet) << "played on for " << kWeiter << " days";
        }
    }
}

// A live minute is announced once. A savegame of a live phase that is loaded into the process again after the next
// minute of its matches was announced there announces that minute again, as a fresh process does: the game goes on
// with the signals and the savegame of the game played through.
TEST(Fortsetzung, ALiveMatchLoadedAgainAnnouncesItsNextMinuteAsTheGamePlayedThrough) {
    constexpr std::uint32_t kWeiter = 3;
    const std::string name = "live-wiedergeladen";
    const auto gesagt = [](const CTestwelt& welt) {
        std::map<Signal, int> anzahl = welt.anzahl;
        for (const Signal signal : {Signal::SpeicherFortschritt, Signal::SpeichernFertig}) anzahl.erase(signal);
        return anzahl;
    };
    std::uint32_t tag = 0;
    std::int32_t userId = -1;
    std::map<Signal, int> durch;
    {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        ASSERT_TRUE(ZweiManager(welt));
        userId = welt.userId;
        welt.Befehle().Sende(Adressat::User, userId, UserBefehl::SetAssistentenwert,
                             static_cast<std::int32_t>(SpielAnzeige::Live));
        SLiveVerfolgung live{.halt = SLiveVerfolgung::Halt::Minute, .minute = 17};
        live.Beobachte(welt, true);
        for (const std::uint32_t ende = welt.Tag() + 400; !live.erreicht && live.beendet < 1 && welt.Tag() < ende;)
            SLiveVerfolgung::Stunde(welt);
        ASSERT_TRUE(live.erreicht);
        tag = welt.Tag();
        ASSERT_EQ(Speichere(welt, name), kGespeichert);
        welt.anzahl.clear();
        while (welt.Tag() < tag + kWeiter) SLiveVerfolgung::Stunde(welt);
        welt.Antwort = nullptr;
        durch = gesagt(welt);
        ASSERT_EQ(Speichere(welt, name + "-durch"), kGespeichert);
    }
    ASSERT_GT(durch[Signal::LiveMinute], 0);
    // The game is loaded into a fresh facade, and loaded again once one to four of its live minutes were announced:
    // its two live matches stand a minute apart, and each step of the day's calculation announces the minutes of both.
    for (const int minuten : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(minuten);
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_EQ(Lade(welt, name), kGeladen);
        welt.userId = userId;
        if (minuten > 0) {
            for (int stunde = 0; stunde < 24 && welt.anzahl[Signal::LiveMinute] < minuten; ++stunde)
                SLiveVerfolgung::Stunde(welt);
            ASSERT_GE(welt.anzahl[Signal::LiveMinute], minuten);
            ASSERT_EQ(Lade(welt, name), kGeladen);
        }
        welt.anzahl.clear();
        while (welt.Tag() < tag + kWeiter) SLiveVerfolgung::Stunde(welt);
        EXPECT_EQ(gesagt(welt), durch) << "the signals after the load";
        ASSERT_EQ(Speichere(welt, name + "-weiter"), kGespeichert);
        EXPECT_TRUE(Datei(Ort(Pfad(name + "-weiter"))) == Datei(Ort(Pfad(name + "-durch"))));
    }
}

namespace {

/// A manager with a scout orders him to a league match of two other clubs, before the match's day or on it once the
/// day's matches are prepared; the game is saved on that day, between the preparation and the match. Loaded into a
/// fresh facade and played on for some days, it writes the savegame of the game that never saved.
void PruefeSpaeher(bool amSpieltag) {
    // The manager takes his club and hires a scout of his country from the job market.
    const auto uebernimm = [](CTestwelt& welt) {
        if (!welt.bereit || !welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return false;
        for (std::uint32_t i = 0; i < welt.Logik().GetAngestellteAnzahl(); ++i) {
            const IAngestellter* frei = welt.Logik().GetAngestellter(static_cast<std::int32_t>(i));
            if (!frei || frei->GetVerein() || frei->GetAngestellterTyp() != AufgabenTyp::Spielerbeobachter ||
                frei->GetPerson()->GetLand() != welt.Verein()->GetLand())
                continue;
            const std::int32_t bewerberId = frei->GetPerson()->GetId();
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::PersonalSofortEinstellen, bewerberId);
            break;
        }
        return welt.Verein()->FindAngestellter(AufgabenTyp::Spielerbeobachter) != nullptr;
    };
    const auto gleich = [](const SDatumseintrag& auftrag, const CSpielbericht& spiel) {
        return spiel.GetTeam1Id() == auftrag.m_iHeimTeamId && spiel.GetTeam2Id() == auftrag.m_iGastTeamId &&
               static_cast<std::uint32_t>(spiel.GetDatum()) == auftrag.m_Datum.GetJulianisch();
    };
    const auto heute = [&gleich](const SDatumseintrag& auftrag) {
        return std::ranges::any_of(GetLogik()->GetHeutigeSpiele(),
                                   [&](const CSpielbericht* spiel) { return gleich(auftrag, *spiel); });
    };
    // Whether the order still waits for its match.
    const auto offen = [&gleich](CTestwelt& welt, const SDatumseintrag& auftrag) {
        return std::ranges::any_of(welt.User()->GetVergangeneEintraege(), [&](const SDatumseintrag& e) {
            return e.m_iHeimTeamId == auftrag.m_iHeimTeamId && e.m_iGastTeamId == auftrag.m_iGastTeamId;
        });
    };
    // The first league match of two other clubs, found in a game of the same start: the order changes nothing
    // before its day.
    SDatumseintrag auftrag;
    {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        ASSERT_TRUE(uebernimm(welt)) << "a manager with a scout";
        const std::int32_t eigenes = welt.Verein()->GetProfisId();
        for (const std::uint32_t ende = welt.Tag() + 60; auftrag.m_iHeimTeamId == -1 && welt.Tag() < ende;) {
            welt.Stunde();
            for (const CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele())
                if (auftrag.m_iHeimTeamId == -1 && spiel->GetArt() == SpielTyp::Liga &&
                    spiel->GetTeam1Id() != eigenes && spiel->GetTeam2Id() != eigenes) {
                    auftrag.m_iHeimTeamId = spiel->GetTeam1Id();
                    auftrag.m_iGastTeamId = spiel->GetTeam2Id();
                    auftrag.m_iSpielArt = static_cast<std::int32_t>(spiel->GetArt());
                    auftrag.m_Datum = CDatum::AusJulianisch(spiel->GetDatum());
                    auftrag.m_iWettbewerbId = spiel->GetWettbewerbId();
                }
        }
        ASSERT_NE(auftrag.m_iHeimTeamId, -1);
    }
    constexpr std::uint32_t kWeiter = 3;
    std::int32_t userId = -1;
    std::uint32_t tag = 0;
    {
        CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
        ASSERT_TRUE(uebernimm(welt));
        userId = welt.userId;
        if (!amSpieltag) welt.Befehle().Sende(Adressat::User, userId, UserBefehl::Spielbeobachtung, auftrag);
        for (const std::uint32_t ende = welt.Tag() + 60; !heute(auftrag) && welt.Tag() < ende;) welt.Stunde();
        ASSERT_TRUE(heute(auftrag));
        // An order given once the day's matches are prepared comes too late for the match.
        if (amSpieltag) welt.Befehle().Sende(Adressat::User, userId, UserBefehl::Spielbeobachtung, auftrag);
        tag = welt.Tag();
        ASSERT_EQ(Speichere(welt, "spaeher"), kGespeichert);
        welt.Bis(tag + kWeiter);
        EXPECT_EQ(offen(welt, auftrag), amSpieltag) << "the game played through";
        ASSERT_EQ(Speichere(welt, "spaeher-durch"), kGespeichert);
    }
    CTestwelt welt({kOesterreich}, 0, "1");
    ASSERT_EQ(Lade(welt, "spaeher"), kGeladen);
    welt.userId = userId;
    welt.Bis(tag + kWeiter);
    EXPECT_EQ(offen(welt, auftrag), amSpieltag) << "the loaded game";
    ASSERT_EQ(Speichere(welt, "spaeher-weiter"), kGespeichert);
    const std::vector<char> erwartet = Datei(Ort(Pfad("spaeher-durch")));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_TRUE(Datei(Ort(Pfad("spaeher-weiter"))) == erwartet) << "played on for " << kWeiter << " days";
}

} // namespace

// A manager sends his scout to a match of two other clubs. The day's preparation notes in the match who watches it,
// and once it is applied the order names the match and the club pays the scout's journey.
TEST(Fortsetzung, AScoutSentToAMatchOfTheDayWatchesItInAGameSavedThatDay) { PruefeSpaeher(false); }

// The managers who watch a match are those whose orders stood when the day's matches were prepared: a game saved after
// a later order applies the match without him, as the game not saved does.
TEST(Fortsetzung, AScoutSentOnTheMatchDayStaysAtHomeInAGameSavedThatDay) { PruefeSpaeher(true); }

namespace {

/// The manager makes another of his first team's players captain for misconduct; false when he could not.
bool WechsleKapitaen(CTestwelt& welt) {
    welt.vereinId = AlleUser().empty() ? -1 : AlleUser().front()->GetVereinsId();
    const CTeam* team = welt.Verein() ? GetTeam(welt.Verein()->GetProfisId()) : nullptr;
    if (!team) return false;
    for (const CSpieler* spieler : team->Spieler()) {
        if (spieler->GetId() == team->GetKapitaenId()) continue;
        const SWertepaarBefehl wechsel{spieler->GetId(),
                                       static_cast<std::int32_t>(KapitaenswechselGrund::Fehlverhalten)};
        welt.Befehle().Sende(Adressat::Team, team->GetId(), TeamBefehl::WechsleKapitaen, wechsel);
        return team->GetKapitaenId() == spieler->GetId();
    }
    return false;
}

} // namespace

// What the game sets aside for later and cannot find again at a load goes with the savegame: after a save in the
// world's first hours, each of these gives in the loaded game what it gives in the game that was not saved.
TEST(Fortsetzung, WhatAGameSetsAsideForLaterGoesWithItsSavegame) {
    using Wert = std::vector<std::int64_t>;
    struct SFall {
        const char* was;
        std::function<void(CTestwelt&)> vorher;
        std::function<Wert(CTestwelt&)> danach;
    };
    const auto jobangebote = [](CTestwelt& welt) {
        std::vector<std::int32_t> vereine;
        welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::Jobangebote), &vereine,
                                   sizeof vereine);
        return Wert(vereine.begin(), vereine.end());
    };
    const std::vector<SFall> faelle = {
        // Taken on the first day, a club gives its manager its start capital from the world database.
        {"the money of a club taken on the world's first day", [](CTestwelt&) {},
         [](CTestwelt& welt) {
             IVerein* verein = welt.BesterVerein(0, CTestwelt::Wahl::Prognose);
             if (welt.Logik().GetTageDifferenz() != 0 || !welt.Uebernimm(verein, true)) return Wert{};
             return Wert{verein->GetVereinskapital()};
         }},
        // The first season start signs the sponsors that the world database gives a first team.
        {"the sponsors that the world database gives a first team",
         [](CTestwelt& welt) {
             // The tests' world database numbers a country's sponsors from a hundred times its type on: its kit
             // suppliers first, six of them in Germany, then its sponsors.
             constexpr int kErster = static_cast<int>(CTestwelt::kDeutschland) * 100;
             MerkeDatenbankSponsoren(welt.BesterVerein(0, CTestwelt::Wahl::Prognose)->GetProfis()->GetId(), kErster + 6,
                                     kErster, 3);
         },
         [](CTestwelt& welt) {
             const CTeam* team = GetTeam(welt.BesterVerein(0, CTestwelt::Wahl::Prognose)->GetProfis()->GetId());
             welt.Bis(welt.Tag() + 1);
             const CWerbevertrag* haupt = team ? team->GetHauptsponsorVertragObjekt() : nullptr;
             const CWerbevertrag* ausruester = team ? team->GetAusruesterVertragObjekt() : nullptr;
             if (!haupt || !ausruester) return Wert{};
             return Wert{haupt->GetWerbepartnerId(), haupt->GetLaufzeit(), ausruester->GetWerbepartnerId()};
         }},
        // What a manager has set for his matches and his vote, and his squad's reactions to new players today.
        {"a manager's settings for his matches",
         [](CTestwelt& welt) {
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
             std::int32_t wert = 2;
             for (const UserBefehl befehl :
                  {UserBefehl::AnspracheEinstellung, UserBefehl::FernsehgeldWunsch, UserBefehl::HalbzeitprogrammKosten,
                   UserBefehl::Teampraemie, UserBefehl::Siegpraemie})
                 welt.Befehle().Sende(Adressat::User, welt.userId, befehl, wert++ * 1000);
             welt.User()->ZaehleNeuzugangsreaktion();
         },
         [](CTestwelt&) {
             const std::vector<CUser*> user = AlleUser();
             if (user.empty()) return Wert{};
             const CUser& u = *user.front();
             return Wert{u.m_iAnspracheEinstellung,  u.m_iFernsehgeldWunsch,     u.m_iHalbzeitprogrammKosten,
                         u.m_iTeampraemieProSpieler, u.m_iSiegpraemieProSpieler, u.GetNeuzugangsreaktionen()};
         }},
        // A change of captain for misconduct is rewarded once a week.
        {"the captain change that the board took as the manager's measure",
         [](CTestwelt& welt) {
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
             WechsleKapitaen(welt);
         },
         [](CTestwelt& welt) {
             if (!WechsleKapitaen(welt)) return Wert{};
             const CTeam* team = GetTeam(welt.Verein()->GetProfisId());
             return Wert{welt.Verein()->GetVorstandsvertrauen(), team->GetDisziplin(), team->GetKapitaenId()};
         }},
        // An owner's premium for his club's next match is paid when he asks his club's trainer for it.
        {"the premium that an owner has promised his club's team",
         [](CTestwelt& welt) {
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
             const IVerein* const besitz = welt.BesterVerein(0, CTestwelt::Wahl::Prognose);
             welt.User()->SetPrivatvermoegen(1'000'000);
             if (!besitz || !KaufeVerein(welt, *welt.User(), *besitz)) return;
             welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::Praemie, std::int32_t{20'000});
         },
         [](CTestwelt& welt) {
             const std::vector<CUser*> user = AlleUser();
             if (user.empty() || !user.front()->GetBesitzvereinObjekt()) return Wert{};
             CUser& besitzer = *user.front();
             const std::int32_t vorher = besitzer.GetPrivatvermoegen();
             const std::int32_t antwort =
                 welt.Befehle().Sende(Adressat::User, besitzer.GetId(), UserBefehl::Vorgabe, std::int32_t{2});
             return Wert{vorher - besitzer.GetPrivatvermoegen(), antwort};
         }},
        // The warnings of his team-handling settings and the co-trainer's word on the disciplinary list are given
        // once; the value pair that the front end sets is kept as one.
        {"what a manager has been told once, and his value pair",
         [](CTestwelt& welt) {
             if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
             welt.User()->m_abEinstellungGewarnt = {true, false, true};
             welt.User()->SetDisziplinarlisteErklaert();
             std::array<std::int32_t, 2> paar{17, 42};
             welt.Befehle().SendeBefehl(Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::Wertepaar),
                                        paar.data(), sizeof paar);
         },
         [](CTestwelt&) {
             const std::vector<CUser*> user = AlleUser();
             if (user.empty()) return Wert{};
             const CUser& u = *user.front();
             return Wert{u.m_abEinstellungGewarnt[0],     u.m_abEinstellungGewarnt[1], u.m_abEinstellungGewarnt[2],
                         u.HatDisziplinarlisteErklaert(), u.GetWertepaar1(),           u.GetWertepaar2()};
         }},
        // A job seeker is offered no club twice.
        {"the clubs offered to a job seeker", [&](CTestwelt& welt) { jobangebote(welt); },
         [&](CTestwelt& welt) {
             Wert vereine = jobangebote(welt);
             vereine.push_back(-1);
             for (int i = 0; i < 3; ++i) std::ranges::copy(jobangebote(welt), std::back_inserter(vereine));
             return vereine;
         }},
    };
    for (const SFall& fall : faelle) {
        Wert durch;
        {
            CTestwelt welt({CTestwelt::kDeutschland}, 1, "48611");
            ASSERT_TRUE(welt.bereit);
            fall.vorher(welt);
            ASSERT_EQ(Speichere(welt, "beiseite"), kGespeichert) << fall.was;
            durch = fall.danach(welt);
            ASSERT_FALSE(durch.empty()) << fall.was;
        }
        CTestwelt welt({kOesterreich}, 0, "1");
        ASSERT_EQ(Lade(welt, "beiseite"), kGeladen) << fall.was;
        EXPECT_EQ(fall.danach(welt), durch) << fall.was;
    }
}
