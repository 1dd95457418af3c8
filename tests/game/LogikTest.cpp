#include "game/Logik.h"
#include "clubs/Verein.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "events/ScoutingEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/SyncObject.h"
#include "game/BefehlsHandler.h"
#include "game/Buchungen.h"
#include "game/Optionen.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "match/Spielbericht.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "spielkern/Spielstand.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Benotet.h"
#include "support/Managerverein.h"
#include "support/Serials.h"
#include "support/Strom.h"
#include "support/Testuhr.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kLiga = 1000000007;

CSpielbericht* Ligaspiel(int spieltag, bool gespielt) {
    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetArt(SpielTyp::Liga);
    spiel->SetWettbewerbId(kLiga);
    spiel->SetRunde(spieltag);
    if (gespielt) spiel->ErgebnisFestschreiben(true);
    return spiel;
}

/// A map's entries as its walk gives them, in order.
std::map<std::int32_t, std::int32_t> AlleVon(const CZuordnung& zuordnung) {
    std::map<std::int32_t, std::int32_t> alle;
    zuordnung.FuerAlle([&alle](std::int32_t schluessel, std::int32_t wert) {
        EXPECT_TRUE(alle.empty() || alle.rbegin()->first < schluessel) << schluessel;
        alle.emplace(schluessel, wert);
    });
    return alle;
}

std::vector<int> Ids(const std::vector<ISpielbericht*>& spiele) {
    std::vector<int> ids;
    for (const ISpielbericht* spiel : spiele) ids.push_back(spiel->GetId());
    return ids;
}

/// Notes each of its runs and asks to run again as often as it is told to.
class CProbe final : public CEreignis {
public:
    CProbe(const CDatum& datum, std::vector<std::int32_t>& laeufe, int nochmals = 0, EreignisTyp typ = EreignisTyp::Tag)
        : CEreignis(datum, typ), m_Laeufe(laeufe), m_iNochmals(nochmals) {}

    bool Execute() override {
        m_Laeufe.push_back(GetSerial());
        return m_iNochmals-- > 0;
    }
    std::unique_ptr<CEreignis> GetFolgeEreignis() override {
        return m_bMitFolge ? std::make_unique<CProbe>(GetDatum(), m_Laeufe) : nullptr;
    }

    bool m_bMitFolge = false;

private:
    std::vector<std::int32_t>& m_Laeufe;
    int m_iNochmals;
};

/// Takes longer than a call's time for events on its first run and asks to run again once.
class CLangsam final : public CEreignis {
public:
    CLangsam(const CDatum& datum, std::vector<std::int32_t>& laeufe)
        : CEreignis(datum, EreignisTyp::Tag), m_Laeufe(laeufe) {}

    bool Execute() override {
        m_Laeufe.push_back(GetSerial());
        if (m_Laeufe.size() > 1) return false;
        // Longer than a call's budget of real time.
        Testuhr::Vor(60'000);
        return true;
    }

private:
    std::vector<std::int32_t>& m_Laeufe;
};

/// Notes whether a memo of the teams' next matches lives while it runs.
class CMerkerProbe final : public CEreignis {
public:
    CMerkerProbe(const CDatum& datum, EreignisTyp typ, std::vector<std::pair<std::int32_t, bool>>& laeufe)
        : CEreignis(datum, typ), m_Laeufe(laeufe) {}

    bool Execute() override {
        m_Laeufe.emplace_back(GetSerial(), NaechsteSpieleGemerkt());
        return false;
    }

private:
    std::vector<std::pair<std::int32_t, bool>>& m_Laeufe;
};

const CDatum kErsterJuli(2006, 7, 1);

CEreignisVerwaltung& LeereWelt() {
    GetLogik()->ClearGameData();
    GetLogik()->SetDatum(kErsterJuli.MitOrdnung(10));
    return GetLogik()->GetEreignisse();
}

void StelleUhr(std::uint32_t zeit) {
    SUhrMeldung meldung{.zeit = zeit};
    GetBefehlsHandler()->SendeBefehl(Adressat::Logik, 0, static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen),
                                     &meldung, sizeof meldung);
}

} // namespace

TEST(Ereignisse, RunByDateHourAndCreationAndNeverIntoThePast) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::int32_t> laeufe;
    auto erstes = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
    auto zweites = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
    auto drittes = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
    const std::vector<std::int32_t> erwartet{erstes->GetSerial(), zweites->GetSerial(), drittes->GetSerial()};
    queue.AddEreignis(std::move(drittes));
    queue.AddEreignis(std::move(erstes));
    queue.AddEreignis(std::move(zweites));
    EXPECT_FALSE(queue.AddEreignis(std::make_unique<CProbe>(kErsterJuli.MitOrdnung(9), laeufe)));
    EXPECT_TRUE(queue.AddEreignis(std::make_unique<CProbe>(kErsterJuli.MitOrdnung(10), laeufe)));

    queue.ProcessNext();
    laeufe.clear();
    for (int i = 0; i < 3; ++i) queue.ProcessNext();
    EXPECT_EQ(laeufe, erwartet);
    EXPECT_EQ(*GetLogik()->GetDatum(), kErsterJuli.MitOrdnung(12));
    EXPECT_EQ(queue.GetAnzahl(), 0u);
}

// An event is found and removed by its serial. A server's change record brings its count of serials, which may
// stand below the serials of events that a client queued itself since: the client's next event takes a serial above
// all of them, as it would without the record.
TEST(Ereignisse, AServersChangeRecordNeverLowersTheCountBelowAQueuedEventsSerial) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::int32_t> laeufe;
    auto eigenes = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
    const std::int32_t gehalten = eigenes->GetSerial();
    queue.AddEreignis(std::move(eigenes));
    // A queue's change record with no events and no finished ones, counting one serial fewer than the client holds.
    const Bytes satz = Geschrieben([&](CSpielstand* strom) {
        strom->WriteTag(SpielstandTag::EreignisVerwaltung);
        Schreibe(strom, gehalten - 1, std::int32_t{-1}, kErsterJuli, std::uint32_t{0}, std::vector<std::int32_t>{});
    });
    CLesestrom strom(satz);
    CEreignisVerwaltung empfangen;
    empfangen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_GT(CProbe(kErsterJuli.MitOrdnung(12), laeufe).GetSerial(), gehalten);

    // A count above the client's is taken.
    const Bytes weiter = Geschrieben([&](CSpielstand* s) {
        s->WriteTag(SpielstandTag::EreignisVerwaltung);
        Schreibe(s, gehalten + 100, std::int32_t{-1}, kErsterJuli, std::uint32_t{0}, std::vector<std::int32_t>{});
    });
    CLesestrom weiterStrom(weiter);
    empfangen.Load(&weiterStrom);
    ASSERT_TRUE(weiterStrom.Ok());
    EXPECT_EQ(CProbe(kErsterJuli.MitOrdnung(12), laeufe).GetSerial(), gehalten + 101);
}

// An old savegame keeps some events without their dates, and a damaged one may date any event before its own date:
// such a late event runs at the game's date and hour, for the game never goes back in time.
TEST(Ereignisse, ALateEventRunsAtTheGamesDateAndHour) {
    for (const CDatum spaet : {kErsterJuli.MitOrdnung(9), CDatum::AusJulianisch(0)}) {
        CEreignisVerwaltung& queue = LeereWelt();
        std::vector<std::int32_t> laeufe;
        auto ereignis = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
        const std::int32_t serial = ereignis->GetSerial();
        queue.AddEreignis(std::move(ereignis));
        ASSERT_TRUE(queue.SetzeEreignisDatum(serial, spaet));
        queue.ProcessNext();
        EXPECT_EQ(laeufe, std::vector<std::int32_t>{serial});
        EXPECT_EQ(*GetLogik()->GetDatum(), kErsterJuli.MitOrdnung(10));
    }
    LeereWelt();
}

// A signal planned some hours on is planned at the hour of its day that many hours after the game's, also past hour
// 23, where the week change and the season end are due: at the last hour that a date holds it stays there.
TEST(Ereignisse, ASignalPlannedHoursOnIsPlannedOnTheSameDayAndNoEarlierThanTheGamesHour) {
    for (const auto& [stunde, stunden, geplant] : {std::tuple{10, 1, 11}, {24, 1, 25}, {25, 30, 55}, {255, 1, 255}}) {
        CEreignisVerwaltung& queue = LeereWelt();
        GetLogik()->SetDatum(kErsterJuli.MitOrdnung(stunde));
        GetSignal()->PlaneSignalInStunden(Signalpaket(Signal::JohnDoe, -1), stunden);
        CDatum termin;
        ASSERT_TRUE(queue.GetNaechsterTermin(termin)) << stunde;
        EXPECT_EQ(termin, kErsterJuli.MitOrdnung(geplant)) << stunde;
    }
    LeereWelt();
}

TEST(Ereignisse, AnEventThatAlwaysAsksAgainIsEndedAfterTwoHundredRepeatsUnlessItComputesMatches) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::int32_t> laeufe;
    auto haengt = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe, 1000);
    haengt->m_bMitFolge = true;
    queue.AddEreignis(std::move(haengt));
    for (int i = 0; i < 201; ++i) queue.ProcessNext();
    EXPECT_EQ(laeufe.size(), 201u);
    ASSERT_EQ(queue.GetAnzahl(), 1u);
    EXPECT_NE(queue.GetErstes()->GetSerial(), laeufe.front()) << "the follow-up takes its place";
    EXPECT_FALSE(queue.IstInArbeit());

    CEreignisVerwaltung& neu = LeereWelt();
    neu.AddEreignis(std::make_unique<CProbe>(kErsterJuli.MitOrdnung(20), laeufe, 1000, EreignisTyp::Spielberechnung));
    for (int i = 0; i < 300; ++i) neu.ProcessNext();
    EXPECT_EQ(neu.GetAnzahl(), 1u);
    EXPECT_TRUE(neu.IstInArbeit());
    LeereWelt();
}

TEST(Ereignisse, AScoutingClockComesBackAsANewEventOfItsNextDayWouldWithoutWhatItsPacketCarried) {
    CEreignisVerwaltung& queue = LeereWelt();
    auto uhr = std::make_unique<CEreignisScouting>(kErsterJuli.MitOrdnung(12), 7, ScoutingTakt::AlleDreiTage);
    uhr->AddEmpfaenger(3);
    uhr->Push(std::uint32_t{99});
    uhr->m_bFreigabe = true;
    queue.AddEreignis(std::move(uhr));
    queue.AddEreignis(std::make_unique<CEreignisScouting>(kErsterJuli.MitOrdnung(20), 8, ScoutingTakt::Taeglich));
    queue.ProcessNext();
    queue.ProcessNext();
    ASSERT_EQ(queue.GetAnzahl(), 2u);
    // Each run takes the next serial, as a follow-up made anew would: 3 for the first clock, 4 for the second.
    const CEreignis* const dreitaegig = queue.FindeMitSerial(3);
    const CEreignis* const taeglich = queue.FindeMitSerial(4);
    ASSERT_TRUE(dreitaegig && taeglich);
    EXPECT_EQ(queue.GetErstes(), taeglich);

    CEreignisVerwaltung::Zuruecksetzen();
    const CEreignisScouting erste(kErsterJuli.MitOrdnung(12), 7, ScoutingTakt::AlleDreiTage);
    const CEreignisScouting zweite(kErsterJuli.MitOrdnung(20), 8, ScoutingTakt::Taeglich);
    const CEreignisScouting neuDrei(kErsterJuli.MitOrdnung(12) + 3, 7, ScoutingTakt::AlleDreiTage);
    const CEreignisScouting neuEins(kErsterJuli.MitOrdnung(20) + 1, 8, ScoutingTakt::Taeglich);
    EXPECT_EQ(Gespeichert(*dreitaegig), Gespeichert(neuDrei));
    EXPECT_EQ(Gespeichert(*taeglich), Gespeichert(neuEins));
}

TEST(Logik, TheClockRunsByWholeHoursAndGoesNoFurtherThanMidnight) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::int32_t> laeufe;
    const auto plane = [&](const CDatum& datum) {
        auto ereignis = std::make_unique<CProbe>(datum, laeufe);
        const std::int32_t serial = ereignis->GetSerial();
        queue.AddEreignis(std::move(ereignis));
        return serial;
    };
    const std::int32_t umElf = plane(kErsterJuli.MitOrdnung(11));
    const std::int32_t umZwoelf = plane(kErsterJuli.MitOrdnung(12));
    const std::int32_t abends = plane(kErsterJuli.MitOrdnung(23));
    const std::int32_t mitternacht = plane((kErsterJuli + 1).MitOrdnung(0));

    // The clock starts at hour 0 of the game date; 200 ms at 82 ms an hour are two hours, the rest is dropped.
    StelleUhr(1000);
    GetLogik()->SetDatum(kErsterJuli.MitOrdnung(0));
    GetLogik()->Tick(1200);
    EXPECT_TRUE(laeufe.empty());
    // Ten more hours: hour 12, at which the event of hour 12 is not due yet.
    GetLogik()->Tick(1200 + 82 * 10 + 1);
    EXPECT_EQ(laeufe, (std::vector{umElf}));
    GetLogik()->Tick(1200 + 82 * 11 + 2);
    EXPECT_EQ(laeufe, (std::vector{umElf, umZwoelf}));
    // From hour 12, 50 hours of absence bring the clock to midnight and no further.
    GetLogik()->Tick(1200 + 82 * 61 + 3);
    EXPECT_EQ(laeufe, (std::vector{umElf, umZwoelf, abends}));
    GetLogik()->Tick(1200 + 82 * 62 + 4);
    EXPECT_EQ(laeufe, (std::vector{umElf, umZwoelf, abends, mitternacht}));
    LeereWelt();
}

// The game date is the day of its day number at the hour given: a date whose calendar fields name another day, as a
// front end's "day after" within the month or a copy with another year would, is taken by its day number.
TEST(Logik, TheGameDateIsTheDayOfItsDayNumberWhateverItsFieldsSay) {
    const std::uint32_t ersterAugust = kErsterJuli.GetJulianisch() + 31;
    CDatum andererJahrgang = kErsterJuli.MitOrdnung(14);
    const std::int32_t jahr2030 = 2030;
    std::memcpy(reinterpret_cast<unsigned char*>(&andererJahrgang) + sizeof(std::uint32_t), &jahr2030, sizeof jahr2030);
    ASSERT_EQ(andererJahrgang.GetJahr(), 2030);
    struct SFall {
        const char* name;
        CDatum gesetzt;
        std::uint32_t tag;
        int jahr, monat, tagImMonat, wochentag, stunde;
    };
    const SFall faelle[] = {
        {"the 32nd of July", CDatum(2006, 7, 32, 10), ersterAugust, 2006, 8, 1, DIENSTAG, 10},
        {"1 July under the year 2030", andererJahrgang, kErsterJuli.GetJulianisch(), 2006, 7, 1, SAMSTAG, 14},
    };
    for (const SFall& fall : faelle) {
        LeereWelt();
        GetLogik()->SetDatum(kErsterJuli.MitOrdnung(2));
        GetLogik()->SetDatum(fall.gesetzt);
        const CDatum& heute = *GetLogik()->GetDatum();
        EXPECT_EQ(heute.GetJulianisch(), fall.tag) << fall.name;
        EXPECT_EQ(heute.GetJahr(), fall.jahr) << fall.name;
        EXPECT_EQ(heute.GetMonat(), fall.monat) << fall.name;
        EXPECT_EQ(heute.GetTag(), fall.tagImMonat) << fall.name;
        EXPECT_EQ(heute.GetWochentag(), fall.wochentag) << fall.name;
        EXPECT_EQ(heute.GetOrdnung(), fall.stunde) << fall.name;
    }
    LeereWelt();
}

// Whatever set the time the clock counts from, the main loop's own last call or a report of the front end's clock, a
// later time that lies before it is no time passed: the clock stands, and the hours count on from that time.
TEST(Logik, ATimeThatRunsBackwardsIsNoTimePassed) {
    struct SFall {
        const char* name;
        std::function<void(std::uint32_t)> bezug; ///< Makes the time the one the clock counts from.
        int stunde;                               ///< The clock's hour after it.
    };
    const auto meldung = [](LogikBefehl befehl) {
        return [befehl](std::uint32_t zeit) {
            SUhrMeldung uhr{.zeit = zeit};
            GetBefehlsHandler()->SendeBefehl(Adressat::Logik, 0, static_cast<std::uint32_t>(befehl), &uhr, sizeof uhr);
        };
    };
    const SFall faelle[] = {
        {"the last call", [](std::uint32_t zeit) { GetLogik()->Tick(zeit); }, 2},
        {"a report that the clock starts again", meldung(LogikBefehl::UhrNeuStellen), 0},
        {"a report that the clock goes on", meldung(LogikBefehl::UhrFortsetzen), 2},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CEreignisVerwaltung& queue = LeereWelt();
        GetLogik()->SetDatum(kErsterJuli.MitOrdnung(0));
        std::vector<std::int32_t> laeufe;
        auto umEins = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(1), laeufe);
        auto mittags = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(12), laeufe);
        const std::int32_t e = umEins->GetSerial(), m = mittags->GetSerial();
        queue.AddEreignis(std::move(umEins));
        queue.AddEreignis(std::move(mittags));
        StelleUhr(1'000'000);
        GetLogik()->Tick(1'000'000 + 82 * 2 + 1);
        ASSERT_EQ(laeufe, (std::vector{e}));
        fall.bezug(1'000'000 + 82 * 3);
        EXPECT_EQ(GetLogik()->GetUhr(), kErsterJuli.MitOrdnung(fall.stunde));

        // Two thousand calls, each earlier than the last: not one hour.
        std::uint32_t zeit = 1'000'000 + 82 * 3;
        for (int i = 0; i < 2000; ++i) GetLogik()->Tick(zeit -= 97);
        EXPECT_EQ(GetLogik()->GetUhr(), kErsterJuli.MitOrdnung(fall.stunde));
        EXPECT_EQ(laeufe, (std::vector{e}));
        // From the earliest of them the hours count as before: the event of hour 12 runs at hour 13.
        GetLogik()->Tick(zeit + 82 * (12 - fall.stunde) + 1);
        EXPECT_EQ(laeufe, (std::vector{e}));
        GetLogik()->Tick(zeit + 82 * (13 - fall.stunde) + 2);
        EXPECT_EQ(laeufe, (std::vector{e, m}));
    }
    LeereWelt();
}

TEST(Logik, AnEventInProgressIsCarriedOnAndTheEventsAfterItWaitForTheClock) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::int32_t> laeufe;
    auto langsam = std::make_unique<CLangsam>(kErsterJuli.MitOrdnung(11), laeufe);
    auto spaeter = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(15), laeufe);
    const std::int32_t l = langsam->GetSerial(), s = spaeter->GetSerial();
    queue.AddEreignis(std::move(langsam));
    queue.AddEreignis(std::move(spaeter));

    StelleUhr(1000);
    GetLogik()->SetDatum(kErsterJuli.MitOrdnung(0));
    GetLogik()->Tick(1200);
    // Hour 12: the slow event uses up the call's time and stays in progress.
    const std::uint32_t mittag = 1200 + 82 * 10 + 1;
    GetLogik()->Tick(mittag);
    EXPECT_EQ(laeufe, (std::vector{l}));
    // The next call carries it on to its end; the event of hour 15 is not due, however much time the call has left.
    GetLogik()->Tick(mittag + 1);
    EXPECT_EQ(laeufe, (std::vector{l, l}));
    GetLogik()->Tick(mittag + 2);
    EXPECT_EQ(laeufe, (std::vector{l, l}));
    GetLogik()->Tick(mittag + 82 * 4 + 3);
    EXPECT_EQ(laeufe, (std::vector{l, l, s}));
    LeereWelt();
}

TEST(Logik, TheCallUpsOfOneHourShareAMemoOfTheNextMatchesThatAnyOtherEventOrHourEnds) {
    CEreignisVerwaltung& queue = LeereWelt();
    std::vector<std::pair<std::int32_t, bool>> laeufe;
    std::vector<std::pair<std::int32_t, bool>> erwartet;
    const auto plane = [&](int stunde, EreignisTyp typ, bool mitMerker) {
        auto ereignis = std::make_unique<CMerkerProbe>(kErsterJuli.MitOrdnung(stunde), typ, laeufe);
        erwartet.emplace_back(ereignis->GetSerial(), mitMerker);
        queue.AddEreignis(std::move(ereignis));
    };
    // Another event between two call-ups may change a fixture, so it runs without the memo, and the call-up after it
    // starts a new one; so does the first call-up of the next hour.
    plane(11, EreignisTyp::NationalteamBerufen, true);
    plane(11, EreignisTyp::NationalteamBerufen, true);
    plane(11, EreignisTyp::Tag, false);
    plane(11, EreignisTyp::NationalteamBerufen, true);
    plane(12, EreignisTyp::NationalteamBerufen, true);
    plane(12, EreignisTyp::Tag, false);

    StelleUhr(1000);
    GetLogik()->SetDatum(kErsterJuli.MitOrdnung(0));
    GetLogik()->Tick(1200);
    GetLogik()->Tick(1200 + 82 * 12 + 1);
    EXPECT_EQ(laeufe, erwartet);
    EXPECT_FALSE(NaechsteSpieleGemerkt());
    LeereWelt();
}

TEST(Logik, AMatchdayListsItsOpenMatchesAndTheSeasonOnlyItsResults) {
    GetSpielberichte().Clear();
    const int gespielt5 = Ligaspiel(5, true)->GetId();
    const int offen5 = Ligaspiel(5, false)->GetId();
    const int gespielt6 = Ligaspiel(6, true)->GetId();

    std::vector<ISpielbericht*> spiele;
    GetLogik()->GetLigaSpiele(kLiga, 5, spiele);
    EXPECT_EQ(Ids(spiele), (std::vector{gespielt5, offen5}));
    GetLogik()->GetLigaSpiele(kLiga, -1, spiele);
    EXPECT_EQ(Ids(spiele), (std::vector{gespielt5, gespielt6}));
    GetSpielberichte().Clear();
}

TEST(Logik, ATournamentReviewCountsTheCrowdsOfAllPlayedMatchesUpToTheLargestCountItHolds) {
    // A match holds two counts of three bytes each; 65 such matches at their most pass what the review's count holds.
    constexpr int kVoll = 0xFFFFFF;
    struct SFall {
        int spiele;
        int heim;
        int gast;
        std::int32_t erwartet;
    };
    constexpr SFall kFaelle[] = {
        {3, 20000, 1500, 3 * 21500},
        {64, kVoll, kVoll, 64 * 2 * kVoll},
        {65, kVoll, kVoll, std::numeric_limits<std::int32_t>::max()},
        {200, kVoll, kVoll, std::numeric_limits<std::int32_t>::max()},
    };
    for (const SFall& fall : kFaelle) {
        LeereWelt();
        GetSpielberichte().Clear();
        CPokal* const pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
        ASSERT_NE(pokal, nullptr);
        for (int i = 0; i < fall.spiele; ++i) {
            CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
            spiel->SetArt(SpielTyp::Pokal);
            spiel->SetWettbewerbId(pokal->GetId());
            spiel->SetRunde(0);
            spiel->SetZuschauer5(fall.heim);
            spiel->SetZuschauer6(fall.gast);
            spiel->ErgebnisFestschreiben(true);
        }
        // An open match has no crowd yet.
        CSpielbericht* const offen = GetSpielberichte().CreateSpielbericht();
        offen->SetArt(SpielTyp::Pokal);
        offen->SetWettbewerbId(pokal->GetId());
        offen->SetZuschauer5(kVoll);
        const STurnierbilanz* const bilanz = GetLogik()->BerechneTurnierbilanz(pokal->GetId());
        ASSERT_NE(bilanz, nullptr);
        EXPECT_EQ(bilanz->zuschauer, fall.erwartet) << fall.spiele;
    }
    GetSpielberichte().Clear();
    LeereWelt();
}

// The young player of a tournament has the best average of the ratings that its matches give, each from 100 to 600
// in steps of 50, over more than three matches; of equal averages the lowest ID's. A savegame's grade beyond the
// ratings counts as the rating it gives.
TEST(Logik, ATournamentsYoungPlayerHasTheBestAverageOfTheMatchesRatings) {
    constexpr int kErster = CRegisterKern::ERSTE_ID + 40, kZweiter = kErster + 1;
    struct SNoten {
        int spiele;
        std::uint16_t note;
    };
    struct SFall {
        SNoten erster, zweiter;
        std::int32_t nachwuchs;
    };
    constexpr SFall kFaelle[] = {
        {{4, 550}, {4, 600}, kZweiter},
        {{4, 600}, {4, 65535}, kErster},
        {{4, 560}, {4, 599}, kErster},
        {{3, 600}, {4, 100}, kZweiter},
    };
    for (const SFall& fall : kFaelle) {
        LeereWelt();
        GetSpielberichte().Clear();
        CPokal* const pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
        ASSERT_NE(pokal, nullptr);
        CSpielbericht vorbild;
        vorbild.SetArt(SpielTyp::Pokal);
        vorbild.SetWettbewerbId(pokal->GetId());
        vorbild.SetRunde(0);
        vorbild.ErgebnisFestschreiben(true);
        int id = CRegisterKern::ERSTE_ID + 1000;
        for (const auto& [spieler, noten] : {std::pair(kErster, fall.erster), std::pair(kZweiter, fall.zweiter)}) {
            const Bytes satz = SatzMitNote(vorbild, spieler, noten.note);
            for (int i = 0; i < noten.spiele; ++i) GetSpielberichte().Insert(Gelesen(satz, ++id));
        }
        const STurnierbilanz* const bilanz = GetLogik()->BerechneTurnierbilanz(pokal->GetId());
        ASSERT_NE(bilanz, nullptr);
        EXPECT_EQ(bilanz->nachwuchsspielerId, fall.nachwuchs) << fall.erster.note << " " << fall.zweiter.note;
    }
    GetSpielberichte().Clear();
    LeereWelt();
}

TEST(Logik, ATeamsMatchOfTheDayIsTheFirstPreparedOfItsMatchesThatStillExists) {
    GetSpielberichte().Clear();
    CLogik* const logik = GetLogik();
    logik->LeereHeutigeSpiele();
    const auto spiel = [](int heim, int gast) {
        CSpielbericht* const bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetTeam1Id(heim);
        bericht->SetTeam2Id(gast);
        return bericht;
    };
    constexpr int a = 1000000001, b = 1000000002, c = 1000000003, d = 1000000004, e = 1000000005;
    CSpielbericht* const ab = spiel(a, b);
    CSpielbericht* const ca = spiel(c, a);
    CSpielbericht* const de = spiel(d, e);
    logik->SpielVorbereiten(ab);
    logik->SpielVorbereiten(ca);
    EXPECT_EQ(logik->FindeAktuellesSpiel(a), ab);
    EXPECT_EQ(logik->FindeAktuellesSpiel(c), ca);
    EXPECT_EQ(logik->FindeAktuellesSpiel(d), nullptr);
    // A match prepared after the first question counts as well.
    logik->SpielVorbereiten(de);
    EXPECT_EQ(logik->FindeAktuellesSpiel(e), de);
    // A deleted match gives way to the team's next one of the day.
    GetSpielberichte().RemoveSpielbericht(ab->GetId());
    EXPECT_EQ(logik->FindeAktuellesSpiel(a), ca);
    EXPECT_EQ(logik->FindeAktuellesSpiel(b), nullptr);
    logik->LeereHeutigeSpiele();
    EXPECT_EQ(logik->FindeAktuellesSpiel(c), nullptr);
    logik->SpielVorbereiten(de);
    EXPECT_EQ(logik->FindeAktuellesSpiel(d), de);
    logik->LeereHeutigeSpiele();
    GetSpielberichte().Clear();
}

// The sections follow each other in a fixed order, and a client's copy carries no text tables.
// The front end keeps the options in a file of its own; a record that the file holds only in part changes none.
TEST(Logik, OptionsReadBackWholeOrNotAtAll) {
    auto& optionen = static_cast<COptionen&>(*GetLogik()->GetOptionen());
    const COptionenWerte vorher = optionen.Werte();
    ASSERT_TRUE(optionen.GetTrainerpruefung());
    const std::int32_t aus = 0;
    optionen.Set(14, &aus);
    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(optionen.Speichern(datei), sizeof(COptionenWerte));
    const COptionenWerte gespeichert = optionen.Werte();
    for (const long laenge : {long{sizeof(COptionenWerte)} - 1, 0L}) {
        optionen.Werte() = vorher;
        std::rewind(datei);
        std::FILE* kurz = std::tmpfile();
        std::vector<char> bytes(static_cast<std::size_t>(laenge));
        // The C library takes no null buffer, not even for no bytes.
        if (!bytes.empty()) {
            ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), datei), bytes.size());
            std::fwrite(bytes.data(), 1, bytes.size(), kurz);
        }
        std::rewind(kurz);
        EXPECT_EQ(optionen.Laden(kurz), static_cast<std::uint32_t>(laenge));
        EXPECT_EQ(std::memcmp(&optionen.Werte(), &vorher, sizeof vorher), 0) << laenge;
        std::fclose(kurz);
    }
    std::rewind(datei);
    EXPECT_EQ(optionen.Laden(datei), sizeof(COptionenWerte));
    EXPECT_EQ(std::memcmp(&optionen.Werte(), &gespeichert, sizeof gespeichert), 0);
    EXPECT_FALSE(optionen.GetTrainerpruefung());
    std::fclose(datei);
    optionen.Werte() = vorher;
}

TEST(Spielstand, AnEmptyWorldSendsItsRegistriesInTheirOrder) {
    LeereWelt();
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    GetLogik()->SaveGame(&paket);
    std::uint8_t* bytes = nullptr;
    std::uint32_t laenge = 0;
    paket.GetBuffer(bytes, laenge);

    std::uint32_t position = 0;
    const auto leereRegister = [&](int anzahl) {
        for (int i = 0; i < anzahl && position + 9 <= laenge; ++i, position += 9) {
            std::int32_t naechsteId = 0;
            std::int32_t objekte = -1;
            std::memcpy(&naechsteId, bytes + position + 1, 4);
            std::memcpy(&objekte, bytes + position + 5, 4);
            EXPECT_EQ(bytes[position], static_cast<std::uint8_t>(SpielstandTag::Datenverwaltung)) << position;
            EXPECT_EQ(naechsteId, CRegisterKern::ERSTE_ID) << position;
            EXPECT_EQ(objekte, 0) << position;
        }
    };
    // Persons, referees, agents, countries, cities, fixture plans, leagues, associations.
    leereRegister(8);
    ASSERT_LT(position, laenge);
    EXPECT_EQ(bytes[position], static_cast<std::uint8_t>(SpielstandTag::PackedData));
    position += 9;
    // Players to advertising offers: seventeen more registries before the stock market.
    leereRegister(17);
    EXPECT_LT(position, laenge);
}

// The maps keyed by player answer -1 for a key without entry; a -1 set for a player who has left the world must not
// stay behind as a pair in every later savegame, and a client must lose the entry as the server does.
TEST(Spielstand, AMapEntrySetToMinusOneGoesFromTheMapTheSavegameAndTheClientsCopy) {
    const bool warServer = std::exchange(g_Sync.server, true);
    CZuordnung server;
    server.Set(1000000001, 1000000050);
    server.Set(1000000002, 1000000051);
    server.Set(1000000003, -1);
    const Bytes ersteAenderungen = Geschrieben([&](CSpielstand* paket) { server.Save(paket); });
    server.Set(1000000001, -1);
    const Bytes zweiteAenderungen = Geschrieben([&](CSpielstand* paket) { server.Save(paket); });
    g_Sync.server = warServer;

    EXPECT_EQ(server.Get(1000000001), -1);
    EXPECT_EQ(server.Get(1000000002), 1000000051);
    const std::map<std::int32_t, std::int32_t> uebrig = {{1000000002, 1000000051}};
    EXPECT_EQ(AlleVon(server), uebrig);

    CZuordnung client;
    for (const Bytes* aenderungen : {&ersteAenderungen, &zweiteAenderungen}) {
        CLesestrom paket(*aenderungen);
        client.Load(&paket);
        ASSERT_TRUE(paket.Ok());
    }
    EXPECT_EQ(client.Get(1000000001), -1);
    EXPECT_EQ(AlleVon(client), uebrig);
}

// The savegame holds the count and the pairs in ascending order of the keys, whether a key is a registry's ID (a
// player's) or any other number (a skill, a negative one, one past every registry), however they were set and
// cleared; a load gives the same entries back.
TEST(Spielstand, AMapIsSavedInAscendingOrderOfItsKeysWhateverTheirRange) {
    CZuordnung zuordnung;
    const std::vector<std::pair<std::int32_t, std::int32_t>> gesetzt = {
        {1000000700, 7},  {12, 1000000009}, {1000000003, 8},  {2100000000, 9},  {-5, 10},
        {1000000064, 11}, {999999999, 12},  {1000000063, 13}, {1000000002, 14}, {3, 15}};
    for (const auto& [schluessel, wert] : gesetzt) zuordnung.Set(schluessel, wert);
    zuordnung.Set(1000000002, -1);
    zuordnung.Set(12, -1);
    zuordnung.Set(1000000064, 16);
    std::map<std::int32_t, std::int32_t> erwartet(gesetzt.begin(), gesetzt.end());
    erwartet.erase(1000000002);
    erwartet.erase(12);
    erwartet[1000000064] = 16;
    EXPECT_EQ(AlleVon(zuordnung), erwartet);

    const auto datei = [](const char* pfad, const std::function<void(CSpielstand*)>& schreibe) {
        CSpielstand strom;
        EXPECT_TRUE(strom.Create(pfad));
        schreibe(&strom);
        strom.Close();
        std::ifstream gelesen(pfad, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(gelesen), {});
    };
    const Bytes gespeichert = datei("zuordnung.sav", [&](CSpielstand* strom) { zuordnung.Save(strom); });
    EXPECT_EQ(gespeichert, datei("map.sav", [&](CSpielstand* strom) { Schreibe(strom, erwartet); }));

    CZuordnung geladen;
    CSpielstand strom;
    ASSERT_TRUE(strom.Open("zuordnung.sav"));
    geladen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(AlleVon(geladen), erwartet);
    for (const auto& [schluessel, wert] : erwartet) EXPECT_EQ(geladen.Get(schluessel), wert) << schluessel;
    EXPECT_EQ(geladen.Get(1000000002), -1);
    EXPECT_EQ(geladen.Get(12), -1);
}

// The injured players' injuries are stored as an ordered map, whatever the range of a player's ID and in whatever
// order the injuries began and ended; a savegame's entry with the injury -1 stays for the next save, as the map
// kept it, and a player listed twice keeps his first injury.
TEST(Spielstand, TheInjuriesAreSavedAsTheMapOfTheirPlayersInAscendingOrder) {
    CVerletzungsZuordnung verletzungen;
    std::map<std::int32_t, std::int32_t> karte;
    const std::vector<std::pair<std::int32_t, std::int32_t>> begonnen = {
        {1000000700, 7},  {12, 1000000009}, {1000000003, 8},  {2100000000, 9},  {-5, 10},
        {1000000064, 11}, {999999999, 12},  {1000000063, 13}, {1000000002, 14}, {3, 15}};
    for (const auto& [spieler, verletzung] : begonnen) {
        verletzungen.Set(spieler, verletzung);
        karte[spieler] = verletzung;
    }
    for (const std::int32_t spieler : {1000000002, 12, 1000000001}) {
        verletzungen.Entferne(spieler);
        karte.erase(spieler);
    }
    verletzungen.Set(1000000064, 16);
    karte[1000000064] = 16;
    const auto gespeichert = [](auto&& eintraege) {
        return Geschrieben([&](CSpielstand* strom) { Schreibe(strom, eintraege); });
    };
    const Bytes bytes = gespeichert(verletzungen);
    ASSERT_EQ(bytes, gespeichert(karte));
    for (const auto& [spieler, verletzung] : karte) EXPECT_EQ(verletzungen.Get(spieler), verletzung) << spieler;
    for (const std::int32_t spieler : {1000000002, 12, 1000000001}) EXPECT_EQ(verletzungen.Get(spieler), -1);

    CVerletzungsZuordnung geladen;
    CLesestrom strom(bytes);
    ASSERT_TRUE(Lies(&strom, geladen));
    EXPECT_EQ(gespeichert(geladen), bytes);
    for (const auto& [spieler, verletzung] : karte) EXPECT_EQ(geladen.Get(spieler), verletzung) << spieler;

    // A list with a player twice and entries of -1, in and beyond the registries' range.
    const std::vector<std::pair<std::int32_t, std::int32_t>> liste = {
        {1000000005, -1}, {1000000004, 20}, {1000000005, 21}, {-7, -1}, {1000000004, 22}, {2100000001, 23}};
    CLesestrom listenstrom(gespeichert(liste));
    ASSERT_TRUE(Lies(&listenstrom, geladen));
    const std::map<std::int32_t, std::int32_t> erwartet = {
        {-7, -1}, {1000000004, 20}, {1000000005, -1}, {2100000001, 23}};
    EXPECT_EQ(gespeichert(geladen), gespeichert(erwartet));
    EXPECT_EQ(geladen.Get(1000000005), -1);
    EXPECT_EQ(geladen.Get(1000000004), 20);
    // An injury that begins drops the entry of -1; one that ends leaves no entry.
    geladen.Set(1000000005, 30);
    geladen.Entferne(-7);
    EXPECT_EQ(gespeichert(geladen),
              gespeichert(std::map<std::int32_t, std::int32_t>{{1000000004, 20}, {1000000005, 30}, {2100000001, 23}}));
}

// Each injury is its player's own: a savegame that gives a player another's injury is refused, which would have his
// treatment, his next injury or his leaving change or end the other's. One that names an injury no longer there is
// read.
TEST(Spielstand, ASavegameThatGivesAPlayerAnotherPlayersInjuryIsRefused) {
    CSpieler& verletzter = *CSpieler::ErzeugeImRegister();
    CSpieler& anderer = *CSpieler::ErzeugeImRegister();
    CVerletzung* const verletzung = CVerletzung::Create();
    verletzung->Beginne(verletzter, 0, 0);
    const std::int32_t seine = verletzung->GetId();
    struct SFall {
        std::map<std::int32_t, std::int32_t> eintraege;
        bool gelesen;
    };
    const SFall faelle[] = {
        {{{verletzter.GetId(), seine}}, true},
        {{{verletzter.GetId(), seine + 1}}, true},
        {{{anderer.GetId(), seine}}, false},
        {{{verletzter.GetId(), seine}, {anderer.GetId(), seine}}, false},
        // A player's ID beyond the registries' range is kept apart, and checked as well.
        {{{-5, seine}}, false},
    };
    for (const SFall& fall : faelle) {
        CDateistrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, fall.eintraege); }));
        CVerletzungsZuordnung geladen;
        EXPECT_EQ(Lies(&strom, geladen), fall.gelesen) << fall.eintraege.begin()->first;
    }
    Verwaltung<CVerletzung>().Clear();
    Verwaltung<CSpieler>().Clear();
}

TEST(Logik, TheMarketIndicesFollowTheirStepTablesAndStayInTheirRanges) {
    LeereWelt();
    // The step of index 1 while it stands above 43; at 43 or below the signs turn round.
    const auto schritt1 = [](int wurf, int index) {
        const int schritt = wurf < 6    ? 1
                            : wurf < 9  ? 2
                            : wurf < 10 ? 3
                            : wurf < 28 ? -1
                            : wurf < 36 ? -2
                            : wurf < 40 ? -3
                                        : 0;
        return index > 43 ? schritt : -schritt;
    };
    const auto schritt2 = [](int s1, int wurf) {
        if (s1 == 0) return wurf < 70 ? 0 : wurf < 85 ? 1 : -1;
        return wurf < 50 ? s1 : s1 > 0 ? s1 + 1 : s1 - 1;
    };
    int index1 = 43;
    int index2 = 96;
    ASSERT_EQ(GetLogik()->GetMarktindex1(), index1);
    ASSERT_EQ(GetLogik()->GetMarktindex2(), index2);
    bool obenGesehen = false;
    bool untenGesehen = false;
    for (int woche = 0; woche < 400; ++woche) {
        CRandom vorher = *GetRandom();
        const int wurf1 = vorher.Modulo(100);
        const int wurf2 = vorher.Modulo(100);
        const int s1 = schritt1(wurf1, index1);
        (index1 > 43 ? obenGesehen : untenGesehen) = true;
        index1 = std::clamp(index1 + s1, 23, 64);
        index2 = std::clamp(index2 + schritt2(s1, wurf2), 61, 132);
        GetLogik()->WochenwechselMarkt(woche % 4 == 0);
        ASSERT_EQ(GetLogik()->GetMarktindex1(), index1) << "week " << woche;
        ASSERT_EQ(GetLogik()->GetMarktindex2(), index2) << "week " << woche;
    }
    EXPECT_TRUE(obenGesehen && untenGesehen);
    LeereWelt();
}

// A sale raises the computer-run seller's transfer balance by the fee and lowers the buyer's; a balance that a
// savegame or decades of sales have brought to the end of its range stays there.
TEST(Logik, ATransferMovesTheComputerClubsBalancesByTheFeeUpToTheEndsOfTheirRange) {
    constexpr std::int32_t kHoechst = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kTiefst = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t verkaeufer, kaeufer, abloese, verkaeuferDanach, kaeuferDanach;
    } faelle[] = {
        {0, 0, 2000000, 2000000, -2000000},
        {kHoechst - 10, kTiefst + 10, 1000, kHoechst, kTiefst},
        {0, 0, kTiefst, kTiefst, kHoechst},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.abloese);
        LeereWelt();
        CVerein* const verkaeufer = CreateVerein();
        CVerein* const kaeufer = CreateVerein();
        verkaeufer->SetComputer(true);
        kaeufer->SetComputer(true);
        const CTeam* const abgebend = CTeam::Aus(verkaeufer->ErzeugeKader(KaderTyp::Profis));
        const CTeam* const aufnehmend = CTeam::Aus(kaeufer->ErzeugeKader(KaderTyp::Profis));
        ASSERT_NE(abgebend, nullptr);
        ASSERT_NE(aufnehmend, nullptr);
        verkaeufer->SetTransferBilanz(fall.verkaeufer);
        kaeufer->SetTransferBilanz(fall.kaeufer);
        VollzieheSpielerwechsel(CSpieler::ErzeugeImRegister()->GetId(), abgebend->GetId(), aufnehmend->GetId(),
                                fall.abloese, WechselArt::Transfer, Heute());
        EXPECT_EQ(verkaeufer->GetTransferBilanz(), fall.verkaeuferDanach);
        EXPECT_EQ(kaeufer->GetTransferBilanz(), fall.kaeuferDanach);
    }
    LeereWelt();
}

// A savegame's load refuses a count of serials that leaves too little room to count on. Where the game's count has
// come so far, the queued events of every queue are numbered again from 1 in the order of their serials, so that the
// events of one hour keep their order, and every record that names an event by its serial names the same event by
// its new one; a record whose event is gone names none.
TEST(Ereignisse, SerialsNearTheirTopAreNumberedAgainInTheirOrderAndEveryRecordFollows) {
    LeereWelt();
    SManagerverein club;
    club.Erzeuge(kErsterJuli.MitOrdnung(10));
    CEreignisVerwaltung& haupt = GetLogik()->GetEreignisse();
    std::vector<std::int32_t> laeufe;
    const auto plane = [&](CEreignisVerwaltung& queue, int stunde) {
        auto ereignis = std::make_unique<CProbe>(kErsterJuli.MitOrdnung(stunde), laeufe);
        CEreignis* zeiger = ereignis.get();
        EXPECT_TRUE(queue.AddEreignis(std::move(ereignis)));
        return zeiger;
    };
    // An event of the old count, then ones at the top of the loadable count, in both queues and in one hour.
    CEreignis* alt = plane(club.user->m_Ereignisse, 12);
    SetzeLetzteSerial(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER - 3);
    std::vector<CEreignis*> erwartet{alt};
    for (int n = 0; n < 3; ++n) {
        erwartet.push_back(plane(haupt, 12));
        erwartet.push_back(plane(club.user->m_Ereignisse, 12));
    }
    CEreignis* weg = plane(haupt, 13);
    const std::int32_t wegSerial = weg->GetSerial();
    haupt.EntferneEreignis(weg);
    ASSERT_FALSE(CRegisterKern::LaesstRaum(std::int64_t{CEreignis::GetLetzteSerial()} + 1));

    // Each kind of record that keeps a serial, naming a queued event, and one naming the event that is gone.
    const CEreignis* kalenderEreignis = erwartet[1];
    const CEreignis* freundschaftsEreignis = erwartet[2];
    const CEreignis* scoutEreignis = erwartet[3];
    const CEreignis* trainerEreignis = erwartet[4];
    const CEreignis* verhandlungsEreignis = erwartet[5];
    CTermine* kalender = Verwaltung<CTermine>().AddNew(std::make_unique<CTermine>(club.userId));
    ASSERT_TRUE(kalender->BucheTermin({kErsterJuli + 3, STerminPosition::kMorgen}, TerminArt::JohnDoe, -1,
                                      kalenderEreignis->GetSerial()));
    ASSERT_TRUE(kalender->BucheTermin({kErsterJuli + 4, STerminPosition::kMorgen}, TerminArt::JohnDoe, -1, wegSerial));
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, club.verein->GetId()));
    SSpielTermin freundschaftsspiel;
    freundschaftsspiel.m_Datum = kErsterJuli + 5;
    freundschaftsspiel.m_eArt = SpielTyp::Freundschaft;
    freundschaftsspiel.m_iEreignisSerial = freundschaftsEreignis->GetSerial();
    team->AddTermin(freundschaftsspiel);
    SScoutbericht bericht;
    bericht.m_iEreignis = scoutEreignis->GetSerial();
    club.teile->SetScoutbericht(77, bericht);
    auto* trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
    trainer->SetEreignisId(trainerEreignis->GetSerial());
    auto* verhandlung = Verwaltung<NVerhandlung::CVerhandlung>().AddNew(std::make_unique<NVerhandlung::CVerhandlung>());
    verhandlung->SetEreignisId(static_cast<std::uint32_t>(verhandlungsEreignis->GetSerial()));

    ASSERT_TRUE(GetLogik()->HalteSerialsLadbar());

    // Numbered from 1 in the old order: the count stands at the number of queued events.
    EXPECT_EQ(CEreignis::GetLetzteSerial(),
              static_cast<std::int32_t>(haupt.GetAnzahl() + club.user->m_Ereignisse.GetAnzahl()));
    for (std::size_t n = 1; n < erwartet.size(); ++n)
        EXPECT_EQ(erwartet[n]->GetSerial(), erwartet[0]->GetSerial() + static_cast<int>(n));
    const auto nachSerial = [&](std::int32_t serial) -> const CEreignis* {
        if (serial <= 0) return nullptr;
        if (const CEreignis* e = haupt.FindeMitSerial(serial)) return e;
        return club.user->m_Ereignisse.FindeMitSerial(serial);
    };
    const struct {
        const char* wo;
        std::int32_t serial;
        const CEreignis* ereignis;
    } faelle[] = {
        {"calendar", kalender->FindTermin(kErsterJuli + 3, STerminPosition::kMorgen)->m_iEreignis, kalenderEreignis},
        {"calendar, event gone", kalender->FindTermin(kErsterJuli + 4, STerminPosition::kMorgen)->m_iEreignis, nullptr},
        {"friendly", team->GetFreundschaftsspiele().front().m_iEreignisSerial, freundschaftsEreignis},
        {"scout's report", club.teile->GetScoutbericht(77)->m_iEreignis, scoutEreignis},
        {"coach", trainer->GetEreignisId(), trainerEreignis},
        {"negotiation", static_cast<std::int32_t>(verhandlung->GetEreignisId()), verhandlungsEreignis},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        EXPECT_EQ(nachSerial(fall.serial), fall.ereignis);
        if (!fall.ereignis) {
            EXPECT_LE(fall.serial, 0) << "names no event";
        }
    }
    EXPECT_EQ(kalender->FindTermin(kErsterJuli + 4, STerminPosition::kMorgen)->m_iEreignis, -1);

    // The events of the hour run in their old order, across the two queues.
    std::vector<std::int32_t> reihenfolge;
    for (const CEreignis* ereignis : erwartet) reihenfolge.push_back(ereignis->GetSerial());
    GetLogik()->SetDatum(kErsterJuli.MitOrdnung(12));
    const auto zurStunde = [](const CEreignisVerwaltung& queue) {
        const CEreignis* erstes = queue.GetErstes();
        return erstes && erstes->GetDatum() == kErsterJuli.MitOrdnung(12) ? erstes : nullptr;
    };
    while (zurStunde(haupt) || zurStunde(club.user->m_Ereignisse)) {
        const CEreignis* h = zurStunde(haupt);
        const CEreignis* u = zurStunde(club.user->m_Ereignisse);
        if (h && (!u || h->GetSerial() < u->GetSerial()))
            haupt.ProcessNext();
        else
            club.user->m_Ereignisse.ProcessNext();
    }
    EXPECT_EQ(laeufe, reihenfolge);

    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
    Verwaltung<CTermine>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
    LeereWelt();
}

TEST(Logik, ANameCodeNamesAPersonByHisIdAndNeverByHisPlaceAmongThePeople) {
    LeereWelt();
    auto* trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
    trainer->SetVorname(u"Hannes");
    trainer->SetNachname(u"Kramer");
    ILogik* const logik = GetLogik();
    // The front end's get operation walks the people by place from 0 on.
    EXPECT_EQ(logik->GetPerson(0), trainer);
    // The name code 0 is the first country's first person: with no country, it names nobody.
    for (const std::int32_t code : {0, -1}) {
        std::u16string name = u"leer";
        EXPECT_FALSE(logik->GetVorname(code, name)) << code;
        PersonenArt art = PersonenArt::Unbekannt;
        EXPECT_FALSE(logik->GetNachname(code, name, &art)) << code;
        EXPECT_EQ(art, PersonenArt::Unbekannt) << code;
    }
    std::u16string name;
    EXPECT_TRUE(logik->GetVorname(trainer->GetId(), name));
    EXPECT_EQ(name, u"Hannes");
    PersonenArt art = PersonenArt::Unbekannt;
    EXPECT_TRUE(logik->GetNachname(trainer->GetId(), name, &art));
    EXPECT_EQ(name, u"Kramer");
    EXPECT_EQ(art, PersonenArt::Angestellter);
    LeereWelt();
}
