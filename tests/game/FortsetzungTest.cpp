// A saved game goes on as if it had never been saved: loaded into a fresh facade and played on, it writes the
// savegame of the game that was played through; loaded and saved again at once, it writes its own file.

#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "spielkern/ILand.h"
#include "spielkern/IOptionen.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Testwelt.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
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
        // Each signal takes longer than a call may take.
        if (langsam)
            welt.Antwort = [](Signal, void*) {
                std::this_thread::sleep_for(std::chrono::milliseconds(45));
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
        ASSERT_TRUE(welt.bereit);
        ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
        userId = welt.userId;
        IVerein* const zweiter = welt.BesterVerein(0, CTestwelt::Wahl::Prognose);
        ASSERT_TRUE(zweiter && welt.NeuerManager(*zweiter, u"Zweiter") != -1);
        welt.Spiele(2);
        SZurueckgehalten halter;
        halter.Halte(welt, frage.signal, frage.folge);
        frage.veranlasse(welt, *zweiter);
        ASSERT_TRUE(welt.SpieleBis([&] { return halter.gefragt; }, 3)) << "the question was not asked";
        gestellt = halter.paket;
        if (frage.nachDerAntwort) frage.antworte(welt, gestellt);
        ASSERT_EQ(Speichere(welt, "frage-" + name), kGespeichert);
        welt.anzahl.clear();
        if (!frage.nachDerAntwort) frage.antworte(welt, gestellt);
        gespeichertAm = welt.Tag();
        welt.Bis(gespeichertAm + kWeiter);
        gesagt = nachher(welt);
        folgepaket = halter.folgepaket;
        welt.Antwort = nullptr;
        ASSERT_EQ(Speichere(welt, "frage-durch-" + name), kGespeichert);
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

/// He opens talks about the first player of another club of his league; the talks' ID, or -1.
std::int32_t Verhandle(CTestwelt& welt) {
    std::vector<ITeam*> teams;
    welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
    for (ITeam* team : teams) {
        if (!team || team->GetVerein() == welt.Verein() || team->GetAnzahlSpieler() == 0) continue;
        SVerhandlungsBeginn beginn;
        beginn.spielerId = team->GetSpieler(0)->GetId();
        beginn.abgebendesTeam = team->GetId();
        beginn.aufnehmendesTeam = welt.Verein()->GetProfis()->GetId();
        return welt.Befehle().Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    }
    return -1;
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
             PlaneEreignis<CEreignisVerhandlung>(MorgenUm(10), Verhandle(welt), VerhandlungsSchritt::Abloese);
         },
         BieteWeniger},
        // He answers that the team goes for promotion; the board confirms the budgets that he was shown.
        {"budget-beantwortet", Signal::Budgetaenderung, true,
         [](CTestwelt& welt, IVerein&) {
             PlaneEreignis<CEreignisBudgetaenderung>(MorgenUm(10), welt.userId, BudgetAnlass::AufstiegMoeglich);
         },
         [](CTestwelt& welt, const std::vector<std::uint8_t>& paket) {
             SBudgetaenderung block;
             CZornaSignalPacket(paket.data(), paket.size()).Pop(block);
             block.merkmale |= SBudgetaenderung::kJa;
             welt.Befehle().Antworte(block);
         },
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
