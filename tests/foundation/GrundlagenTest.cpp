#include "economy/Ausschreibung.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Illegales.h"
#include "foundation/FileHandler.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/RestDrei.h"
#include "foundation/SyncObject.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "game/EreignisVerwaltung.h"
#include "people/Berater.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "spielkern/Datum.h"
#include "statistics/StatistikManager.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr int ERSTE = CRegisterKern::ERSTE_ID;

struct CDing final : CSyncObject {
    int GetId() const { return id; }
    void SetId(int neu) { id = neu; }
    void SetWert(int neu) { Setze(wert, neu, 2); }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Verband, id}; }
    using CSyncObject::m_u64Maske;
    using CSyncObject::VollGeschrieben;
    int id = -1;
    int wert = 0;
};

} // namespace

TEST(Datum, AgreesWithTheStandardCalendarFrom1900To2200) {
    using namespace std::chrono;
    const sys_days anker = 2000y / 1 / 1;
    for (sys_days tag = 1900y / 1 / 1; tag <= sys_days(2200y / 12 / 31); tag += days(1)) {
        const year_month_day soll(tag);
        const CDatum datum = CDatum::AusJulianisch(2451544 + (tag - anker).count());
        ASSERT_EQ(year(datum.GetJahr()) / datum.GetMonat() / datum.GetTag(), soll);
        ASSERT_EQ(datum.GetWochentag(), static_cast<int>(weekday(tag).c_encoding()) + 1);
        ASSERT_EQ(CDatum(datum.GetJahr(), datum.GetMonat(), datum.GetTag()), datum);
    }
}

TEST(Datum, DaysAskedForInTurnReadBackTheirOwnDates) {
    using namespace std::chrono;
    const sys_days anker = 2000y / 1 / 1;
    const auto pruefe = [&](std::uint32_t tagesnummer) {
        const year_month_day soll(anker + days(static_cast<std::int64_t>(tagesnummer) - 2451544));
        CDatum datum = CDatum::AusJulianisch(tagesnummer, 7);
        ASSERT_EQ(year(datum.GetJahr()) / datum.GetMonat() / datum.GetTag(), soll) << tagesnummer;
        ASSERT_EQ(
            datum.GetWochentag(),
            static_cast<int>(weekday(anker + days(static_cast<std::int64_t>(tagesnummer) - 2451544)).c_encoding()) + 1);
        ASSERT_EQ(datum.GetJulianisch(), tagesnummer);
        ASSERT_EQ(datum.GetOrdnung(), 7);
        // Moving to a day keeps the order.
        datum = tagesnummer + 1;
        ASSERT_EQ(datum.GetOrdnung(), 7);
        ASSERT_EQ(datum, CDatum::AusJulianisch(tagesnummer + 1, 7));
    };
    // Day numbers whose difference is a multiple of every power of two up to 2^12, each asked for again after the
    // others, and the first day numbers, the day number 0 among them.
    for (int runde = 0; runde < 3; ++runde) {
        for (std::uint32_t tag = 0; tag < 8; ++tag) pruefe(tag);
        for (std::uint32_t k = 0; k < 40; ++k) {
            pruefe(2454283 + 4096 * k);
            pruefe(2454283 - 4096 * k);
            pruefe(2454283 + 4096 * k + 1);
        }
    }
}

// A day number read from a savegame may be any 32-bit value: each is still a day of the Gregorian calendar, far in
// the future, and reads back as that day (year, month, day and weekday by the rule of the day number).
TEST(Datum, ADayNumberFarBeyondTheCalendarReadsBackAsItsGregorianDay) {
    struct SFall {
        std::uint32_t tagesnummer;
        int jahr, monat, tag, wochentag;
    };
    constexpr SFall faelle[] = {
        {2451544, 2000, 1, 1, 7},        {536870911, 1465190, 7, 13, 6},  {0x4000'0000, 2935093, 3, 1, 4},
        {0x7FFF'FFFF, 5874898, 6, 4, 4}, {0x8000'0000, 5874898, 6, 5, 5}, {0xFFFF'FFFF, 11754508, 12, 14, 6},
    };
    for (int runde = 0; runde < 2; ++runde) {
        for (const SFall& f : faelle) {
            const CDatum datum = CDatum::AusJulianisch(f.tagesnummer);
            EXPECT_EQ(datum.GetJulianisch(), f.tagesnummer);
            EXPECT_EQ(datum.GetJahr(), f.jahr) << f.tagesnummer;
            EXPECT_EQ(datum.GetMonat(), f.monat) << f.tagesnummer;
            EXPECT_EQ(datum.GetTag(), f.tag) << f.tagesnummer;
            EXPECT_EQ(datum.GetWochentag(), f.wochentag) << f.tagesnummer;
        }
    }
}

// Days between a date of the game and a date far ahead or far behind: a date that lies further off than an int
// counts is as far off as an int counts, on its own side, and a shift past the first or the last day number stops
// there.
TEST(Datum, AFarDateStaysFarAndOnItsSideAndAShiftStopsAtTheEndsOfTheDayNumbers) {
    const CDatum heute(2007, 1, 10);
    const CDatum ganzFern = CDatum::AusJulianisch(0xFFFF'FFFF), ganzFrueh = CDatum::AusJulianisch(0);
    const CDatum fern = CDatum::AusJulianisch(heute.GetJulianisch() + 0x8000'0000u);
    struct SFall {
        CDatum a, b;
        int tage, tageSeit, wochen;
    };
    const SFall faelle[] = {
        {heute + 10, heute, 10, 10, 2},
        {heute, heute + 10, -10, 0, 0},
        {ganzFern, heute, INT32_MAX, INT32_MAX, INT32_MAX / 7 + 1},
        {heute, ganzFern, INT32_MIN, 0, 0},
        {fern, heute, INT32_MAX, INT32_MAX, INT32_MAX / 7 + 1},
        {heute, fern, INT32_MIN, 0, 0},
        {fern - 1, heute, INT32_MAX, INT32_MAX, INT32_MAX / 7 + 1},
        {heute, ganzFrueh, static_cast<int>(heute.GetJulianisch()), static_cast<int>(heute.GetJulianisch()),
         static_cast<int>((heute.GetJulianisch() + 6) / 7)},
        {ganzFern, ganzFrueh, INT32_MAX, INT32_MAX, INT32_MAX / 7 + 1},
        {ganzFrueh, ganzFern, INT32_MIN, 0, 0},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(f.a - f.b, f.tage) << f.a.GetJulianisch() << " " << f.b.GetJulianisch();
        EXPECT_EQ(CDatum::TageZwischen(f.a.GetJulianisch(), f.b.GetJulianisch()), f.tage);
        EXPECT_EQ(CDatum::TageSeit(f.a, f.b), f.tageSeit) << f.a.GetJulianisch() << " " << f.b.GetJulianisch();
        EXPECT_EQ(CDatum::WochenDifferenz(f.a, f.b), f.wochen) << f.a.GetJulianisch() << " " << f.b.GetJulianisch();
    }

    EXPECT_EQ(ganzFern + 1, ganzFern);
    EXPECT_EQ(ganzFern + INT32_MAX, ganzFern);
    EXPECT_EQ(ganzFrueh - 1, ganzFrueh);
    EXPECT_EQ(ganzFrueh + INT32_MIN, ganzFrueh);
    EXPECT_EQ(ganzFrueh - INT32_MIN, CDatum::AusJulianisch(0x8000'0000u));
    EXPECT_EQ((ganzFern - 1) + 1, ganzFern);
    CDatum datum = CDatum::AusJulianisch(0xFFFF'FFF0u, 9);
    datum += 100;
    EXPECT_EQ(datum, CDatum::AusJulianisch(0xFFFF'FFFF, 9));
    datum = CDatum::AusJulianisch(5, 9);
    datum -= INT32_MIN;
    EXPECT_EQ(datum, CDatum::AusJulianisch(0x8000'0005u, 9));
    datum = CDatum::AusJulianisch(5, 9);
    datum -= 6;
    EXPECT_EQ(datum, CDatum::AusJulianisch(0, 9));
    --datum;
    EXPECT_EQ(datum, CDatum::AusJulianisch(0, 9));
    datum = ganzFern;
    ++datum;
    EXPECT_EQ(datum, ganzFern);
}

TEST(Datum, MonthsAndWeeksCarryAcrossTheYear) {
    EXPECT_EQ(CDatum(2007, 1, 31).AddMonate(1), CDatum(2007, 2, 28));
    EXPECT_EQ(CDatum(2007, 1, 15).AddMonate(-13), CDatum(2005, 12, 15));
    EXPECT_EQ(CDatum(2008, 2, 29).AddJahre(1), CDatum(2009, 2, 28));
    for (const auto& [datum, woche, sollJahr] : {std::tuple{CDatum(2008, 12, 29), 1, 2009},
                                                 {CDatum(2009, 12, 31), 52, 2009},
                                                 {CDatum(2011, 1, 2), 52, 2010}}) {
        int jahr = 0;
        EXPECT_EQ(datum.GetKalenderwoche(&jahr), woche);
        EXPECT_EQ(jahr, sollJahr);
    }
}

TEST(Datum, ADaysWeekLeadsBackToItFromTheFirstMondayOfItsYear) {
    // Years sixteen apart share a place among the first Mondays kept per year: they are asked in turn.
    for (int tag = 0; tag < 366; ++tag) {
        for (const int jahr : {2000, 2016, 2032, 2001, 2017, 2009}) {
            const CDatum datum = CDatum(jahr, 1, 1) + tag;
            int wochenjahr = 0;
            const int woche = datum.GetKalenderwoche(&wochenjahr);
            // The last week takes whatever days are left of the year.
            if (woche == 52) continue;
            CDatum zurueck;
            zurueck.SetKalenderwocheImJahr(wochenjahr, woche, datum.GetWochentagIndex());
            ASSERT_EQ(zurueck, datum) << jahr << " + " << tag;
        }
    }
}

TEST(Datum, ANewThreadFindsTheFirstDayAndFirstWeekOfEveryYearFromItsFirstAsk) {
    // Nothing is kept yet on a new thread for any year: the first years, asked first, find their own days.
    std::thread([] {
        for (int jahr = 1; jahr <= 40; ++jahr) {
            EXPECT_EQ(CDatum(jahr, 1, 1).GetTagImJahr(), 1) << jahr;
            EXPECT_EQ(CDatum(jahr, 12, 31).GetTagImJahr(), jahr % 4 == 0 ? 366 : 365) << jahr;
            // The week of 4 January is always the first.
            EXPECT_EQ(CDatum(jahr, 1, 4).GetKalenderwoche(), 1) << jahr;
        }
    }).join();
}

TEST(Random, IsAMersenneTwisterWithItsOwnSeedingAndSurvivesSaving) {
    std::stringstream zustand;
    for (std::uint32_t i = 0, x = 4357; i < 624; ++i, x *= 69069) zustand << x << ' ';
    zustand << 624;
    std::mt19937 vorbild;
    zustand >> vorbild;

    // Over several renewals of the state.
    CRandom ungesaet;
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(ungesaet.Rand(), vorbild()) << i;
    CLesestrom strom(Gespeichert(ungesaet));
    CRandom geladen;
    geladen.Load(&strom);
    EXPECT_EQ(geladen.RandRange(7, 3), 7);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(geladen.Rand(), vorbild()) << i;
}

TEST(Random, ASeedStartsTheStateFromItsOddPartTimes69069ForEachWord) {
    // Every match seeds its own generator with its ID: even and odd seeds, and words that wrap.
    for (const std::uint32_t seed : {0u, 1u, 2u, 4357u, 123456u, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        std::stringstream zustand;
        for (std::uint32_t i = 0, x = seed | 1; i < 624; ++i, x *= 69069) zustand << x << ' ';
        zustand << 624;
        std::mt19937 vorbild;
        zustand >> vorbild;
        CRandom gesaet;
        gesaet.Rand();
        gesaet.Seed(seed);
        for (int i = 0; i < 1300; ++i) ASSERT_EQ(gesaet.Rand(), vorbild()) << seed << ' ' << i;
    }
}

TEST(Random, APositionIsTheSameOnlyWhenNothingWasDrawn) {
    CRandom zufall;
    const auto nachZuegen = [&](int zuege) {
        const CRandom::SPosition vorher = zufall.GetPosition();
        for (int i = 0; i < zuege; ++i) zufall.Rand();
        return zufall.GetPosition() == vorher;
    };
    EXPECT_TRUE(nachZuegen(0));
    // The first draw seeds and makes a block; then draws inside a block, the one that makes the next block, and
    // whole blocks, after which as many words are left as before.
    for (const int zuege : {1, 1, 622, 1, 624, 624, 1}) EXPECT_FALSE(nachZuegen(zuege)) << zuege;
    // A bound that needs no draw moves nothing.
    const CRandom::SPosition vorher = zufall.GetPosition();
    EXPECT_EQ(zufall.RandRange(7, 3), 7);
    EXPECT_EQ(zufall.GetPosition(), vorher);

    // A generator loaded with the state it had is at another position, as one reset is.
    CLesestrom strom(Gespeichert(zufall));
    zufall.Load(&strom);
    EXPECT_FALSE(zufall.GetPosition() == vorher);
    const CRandom::SPosition geladen = zufall.GetPosition();
    zufall.Reset();
    EXPECT_FALSE(zufall.GetPosition() == geladen);
}

// A range is lo plus the word drawn modulo its width, the width being hi - lo + 1 as a number of 33 bits: ranges
// wider than half of all numbers, and the whole range, whose width no 32-bit number holds, draw over all of it.
TEST(Random, ARangeOfAnyWidthIsLoPlusTheWordModuloItsWidth) {
    struct SFall {
        std::int64_t lo, hi;
    };
    constexpr SFall faelle[] = {{1, 100},      {-5, 5},      {-2000000000, 2000000000}, {INT_MIN, INT_MAX},
                                {INT_MIN, -1}, {0, INT_MAX}, {INT_MIN + 1, INT_MAX},    {7, 7}};
    CRandom zufall, vorbild;
    zufall.Seed(20270104);
    vorbild.Seed(20270104);
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lo << ".." << f.hi);
        for (int i = 0; i < 50; ++i) {
            const std::int64_t breite = f.hi - f.lo + 1;
            const std::int64_t erwartet = f.lo + static_cast<std::int64_t>(vorbild.Rand()) % breite;
            const int gezogen = zufall.RandRange(static_cast<int>(f.lo), static_cast<int>(f.hi));
            ASSERT_EQ(gezogen, erwartet);
            ASSERT_TRUE(gezogen >= f.lo && gezogen <= f.hi);
        }
    }
    for (const SFall& f : {SFall{0, UINT32_MAX}, SFall{1, UINT32_MAX}, SFall{0x80000000LL, 0xC0000000LL}}) {
        SCOPED_TRACE(testing::Message() << f.lo << ".." << f.hi);
        for (int i = 0; i < 50; ++i) {
            const std::int64_t erwartet = f.lo + static_cast<std::int64_t>(vorbild.Rand()) % (f.hi - f.lo + 1);
            ASSERT_EQ(zufall.RandRangeU(static_cast<std::uint32_t>(f.lo), static_cast<std::uint32_t>(f.hi)), erwartet);
        }
    }
}

TEST(Random, DrawsTakenAtOnceAreThoseOfOneCallEach) {
    // Runs of every kind of length up to past a renewal, from a generator never seeded and from a seeded one.
    for (const bool gesaet : {false, true}) {
        CRandom einzeln, zugleich;
        if (gesaet) {
            einzeln.Seed(12345);
            zugleich.Seed(12345);
        }
        for (const std::uint32_t n : {3u, 0u, 1u, 7u, 0xFFFFFFFFu}) {
            for (const std::size_t laenge : {0, 1, 2, 5, 623, 624, 625, 700, 1300, 3001}) {
                std::vector<int> erwartet(laenge), gezogen(laenge, -7);
                for (int& wert : erwartet) wert = einzeln.Modulo(n);
                zugleich.Modulo(n, gezogen);
                ASSERT_EQ(gezogen, erwartet) << gesaet << ' ' << n << ' ' << laenge;
                ASSERT_EQ(zugleich.GetPosition(), einzeln.GetPosition()) << gesaet << ' ' << n << ' ' << laenge;
                ASSERT_EQ(zugleich.Rand(), einzeln.Rand()) << gesaet << ' ' << n << ' ' << laenge;
            }
        }
        for (const std::size_t laenge : {0, 1, 3, 4, 5, 622, 623, 624, 625, 1249, 3001}) {
            std::vector<std::uint32_t> erwartet(laenge), gezogen(laenge, 7);
            for (std::uint32_t& wert : erwartet) wert = einzeln.Rand();
            zugleich.Rand(gezogen);
            ASSERT_EQ(gezogen, erwartet) << gesaet << ' ' << laenge;
            ASSERT_EQ(zugleich.GetPosition(), einzeln.GetPosition()) << gesaet << ' ' << laenge;
            ASSERT_EQ(zugleich.Rand(), einzeln.Rand()) << gesaet << ' ' << laenge;
        }
    }
}

TEST(Random, WordsReadAheadAndTakenAreTheDrawsOfOneCallEach) {
    // Runs that end inside a batch, at its end and past it, from a generator never seeded and from a seeded one.
    for (const bool gesaet : {false, true}) {
        CRandom einzeln, voraus;
        if (gesaet) {
            einzeln.Seed(777);
            voraus.Seed(777);
        }
        for (const std::size_t laenge : {0, 1, 5, 618, 623, 624, 625, 1300}) {
            std::vector<std::uint32_t> erwartet(laenge), gelesen;
            for (std::uint32_t& wert : erwartet) wert = einzeln.Rand();
            while (gelesen.size() < laenge) {
                const std::span<const std::uint32_t> vorrat = voraus.Vorrat();
                if (vorrat.empty()) {
                    gelesen.push_back(voraus.Rand());
                    continue;
                }
                const std::size_t stueck = std::min(vorrat.size(), laenge - gelesen.size());
                gelesen.insert(gelesen.end(), vorrat.begin(), vorrat.begin() + static_cast<std::ptrdiff_t>(stueck));
                voraus.Nimm(stueck);
            }
            ASSERT_EQ(gelesen, erwartet) << gesaet << ' ' << laenge;
            ASSERT_EQ(voraus.GetPosition(), einzeln.GetPosition()) << gesaet << ' ' << laenge;
            ASSERT_EQ(voraus.Rand(), einzeln.Rand()) << gesaet << ' ' << laenge;
        }
    }
}

TEST(Random, TheRestsOfThreeOfTheBatchedDrawsAreThoseOfADivisionForEveryHalfOfAWord) {
    // A word's rest comes from its two 16-bit halves: every value of one half beside halves that leave each rest, in
    // runs whose length is not a multiple of four, so that the last words take the one-by-one path.
    std::vector<std::uint32_t> woerter;
    for (const std::uint32_t andere : {0u, 1u, 2u, 0xFFFEu, 0xFFFFu})
        for (std::uint32_t haelfte = 0; haelfte <= 0xFFFF; ++haelfte) {
            woerter.push_back(haelfte | andere << 16);
            woerter.push_back(andere | haelfte << 16);
        }
    woerter.insert(woerter.end(), {0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFDu, 0x80000000u, 0x7FFFFFFFu, 3u, 4u});
    std::vector<int> rest(woerter.size(), -1);
    RestDrei(woerter, rest);
    for (std::size_t i = 0; i < woerter.size(); ++i)
        ASSERT_EQ(rest[i], static_cast<int>(woerter[i] % 3)) << std::hex << woerter[i];
}

TEST(CRC32, IsTheStandardSumOfEveryByteHoweverTheBytesAreCutUp) {
    // The sum bit by bit, from the reflected polynomial, as savegames and the newspaper's files carry it.
    const auto bitweise = [](std::uint32_t bisher, const std::vector<std::uint8_t>& bytes, std::size_t von,
                             std::size_t bis) {
        std::uint32_t c = ~bisher;
        for (std::size_t i = von; i < bis; ++i) {
            c ^= bytes[i];
            for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const std::string neun = "123456789";
    EXPECT_EQ(CRC32Weiter(0, neun.data(), neun.size()), 0xCBF43926u);

    std::mt19937 zufall(11);
    std::vector<std::uint8_t> bytes(70000);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(zufall());
    // Every length up to 1100 from several starts, past the widths that the bulk is taken in, and long runs cut at
    // odd places and carried on.
    for (const std::size_t beginn : {0, 1, 7, 15, 16}) {
        for (std::size_t n = 0; n <= 1100; ++n) {
            const std::uint32_t erwartet = bitweise(0x12345678u, bytes, beginn, beginn + n);
            ASSERT_EQ(CRC32Weiter(0x12345678u, bytes.data() + beginn, n), erwartet) << beginn << " + " << n;
        }
    }
    for (const std::size_t schnitt : {0, 63, 64, 65, 1000, 65535, 69999}) {
        const std::uint32_t vorne = CRC32Weiter(0, bytes.data(), schnitt);
        EXPECT_EQ(CRC32Weiter(vorne, bytes.data() + schnitt, bytes.size() - schnitt),
                  bitweise(0, bytes, 0, bytes.size()))
            << schnitt;
    }
}

// Lists of every length around the eight compared at once, the value at every place or missing, and values that
// differ from it only in their sign or top bit: the answer is that of a search one by one.
TEST(Enthaelt, FindsAnIdAtEveryPlaceOfListsOfEveryLength) {
    const int gesucht = -7;
    for (std::size_t laenge = 0; laenge <= 25; ++laenge) {
        for (std::size_t platz = 0; platz <= laenge; ++platz) {
            std::vector<int> liste(laenge);
            for (std::size_t i = 0; i < laenge; ++i) liste[i] = i % 3 == 0 ? 7 : i % 3 == 1 ? INT_MIN : ERSTE + 7;
            if (platz < laenge) liste[platz] = gesucht;
            EXPECT_EQ(Enthaelt(liste, gesucht), platz < laenge) << laenge << ' ' << platz;
            EXPECT_EQ(Enthaelt(liste, INT_MIN), laenge >= 5 || (laenge >= 2 && platz != 1)) << laenge << ' ' << platz;
            // A view into the middle of the list reads only its own values.
            if (laenge > 2) {
                EXPECT_EQ(Enthaelt32(liste.data() + 1, laenge - 2, gesucht), platz > 0 && platz < laenge - 1)
                    << laenge << ' ' << platz;
            }
        }
    }
    const int feld[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_TRUE(Enthaelt(feld, 9));
    EXPECT_FALSE(Enthaelt(feld, 10));
}

// A counter that a savegame gives must leave the game room to count on: a world hands out far fewer IDs than
// 2^29 in its whole life, and a counter above 2^31 - 1 - 2^29 is damaged. A registry raises its next ID past the
// objects it reads; a network package's object is taken under its ID, and the next ID then stops at the largest.
constexpr int RAUM = 1 << 29;
constexpr int GRENZE = INT_MAX - RAUM;

TEST(Register, ASavegameWhoseIdsLeaveNoRoomToCountOnIsDamaged) {
    struct SFall {
        int naechsteId;
        std::vector<int> ids;
        bool beschaedigt;
        int naechsteDanach;
        std::pair<int, int> neue{}; ///< The IDs of the next two new objects; at the top, the lowest free ones.
    };
    const SFall faelle[] = {
        {ERSTE + 2, {ERSTE, ERSTE + 1}, false, ERSTE + 2, {ERSTE + 2, ERSTE + 3}},
        {ERSTE, {ERSTE, ERSTE + 1}, false, ERSTE + 2, {ERSTE + 2, ERSTE + 3}},
        {GRENZE, {ERSTE}, false, GRENZE, {ERSTE + 1, ERSTE + 2}},
        {ERSTE + 1, {GRENZE - 1}, false, GRENZE, {ERSTE, ERSTE + 1}},
        {GRENZE + 1, {ERSTE}, true, GRENZE + 1},
        {INT_MAX - 1, {ERSTE}, true, INT_MAX - 1},
        {INT_MAX, {ERSTE}, true, INT_MAX},
        {ERSTE + 1, {GRENZE}, true, GRENZE + 1},
        {ERSTE + 1, {INT_MAX - 1}, true, INT_MAX},
        {ERSTE + 1, {ERSTE, INT_MAX}, true, INT_MAX},
    };
    for (const bool paket : {false, true}) {
        for (const SFall& f : faelle) {
            const Bytes bytes = Geschrieben([&](CSpielstand* strom) {
                strom->WriteTag(SpielstandTag::Datenverwaltung);
                strom->WriteULong(static_cast<std::uint32_t>(f.naechsteId));
                strom->WriteULong(static_cast<std::uint32_t>(f.ids.size()));
                for (const int id : f.ids) strom->WriteULong(static_cast<std::uint32_t>(id));
            });
            CDVTemplateMap<CDing> dinge;
            const auto lade = [&](CSpielstand& strom) {
                dinge.LoadSection(&strom, [&](CSpielstand* s) {
                    auto ding = std::make_unique<CDing>();
                    ding->id = static_cast<int>(s->ReadULong());
                    dinge.InsertGeladen(std::move(ding), s);
                });
                return strom.Ok();
            };
            if (paket) {
                CLesestrom strom(bytes);
                EXPECT_TRUE(lade(strom)) << f.naechsteId;
            } else {
                CDateistrom strom(bytes);
                EXPECT_EQ(lade(strom), !f.beschaedigt) << f.naechsteId << " " << f.ids.back();
            }
            EXPECT_EQ(dinge.GetNaechsteId(), f.naechsteDanach) << f.naechsteId << " " << f.ids.back();
            // A savegame that passes leaves room: new objects count on from its next ID, and at the top take the
            // lowest free ones, so that the next savegame passes too.
            if (!paket && !f.beschaedigt) {
                EXPECT_EQ(dinge.AddNew(std::make_unique<CDing>())->id, f.neue.first);
                EXPECT_EQ(dinge.AddNew(std::make_unique<CDing>())->id, f.neue.second);
                EXPECT_TRUE(CRegisterKern::LaesstRaum(dinge.GetNaechsteId()));
            }
        }
    }
}

// The other counters that a savegame gives and that new objects count on from, each given by what it hands out next:
// the match records' next ID, the serial of the last event, the statistics' next ID, a person's ID (the person
// counter goes past it), the number of a manager's last illegal action, and the next tender's and merchandise
// agency's IDs. Any of them above the bound is damaged.
TEST(Register, ASavegameWhoseCountersLeaveNoRoomToCountOnIsDamaged) {
    const auto kopf = [](SpielstandTag tag, std::int64_t zaehler, bool mitDatum) {
        return Geschrieben([&](CSpielstand* strom) {
            strom->WriteTag(tag);
            strom->WriteULong(static_cast<std::uint32_t>(zaehler));
            if (mitDatum) {
                strom->WriteULong(static_cast<std::uint32_t>(-1));
                const CDatum datum(2007, 1, 10);
                strom->Write(&datum, sizeof datum);
            }
            strom->WriteULong(0);
        });
    };
    const struct {
        const char* was;
        std::function<bool(std::int64_t)> lade;
        std::int64_t hoechster;
    } orte[] = {
        {"match records",
         [&](std::int64_t naechster) {
             CPackedData berichte;
             CDateistrom strom(kopf(SpielstandTag::PackedData, naechster, false));
             berichte.Load(&strom);
             return strom.Ok();
         },
         INT_MAX},
        {"events",
         [&](std::int64_t naechster) {
             CEreignisVerwaltung ereignisse;
             CDateistrom strom(kopf(SpielstandTag::EreignisVerwaltung, naechster - 1, true));
             ereignisse.Load2(&strom);
             // The serials start again, as in a new game.
             CDateistrom neu(kopf(SpielstandTag::EreignisVerwaltung, 0, true));
             ereignisse.Load2(&neu);
             return strom.Ok();
         },
         INT_MAX},
        {"statistics",
         [&](std::int64_t naechster) {
             CDateistrom strom(kopf(SpielstandTag::StatistikManager, naechster, false));
             CStatistikManager::Instance()->Load(&strom);
             CStatistikManager::Release();
             return strom.Ok();
         },
         INT_MAX},
        {"person",
         [&](std::int64_t naechster) {
             const std::int32_t zaehler = CPerson::GetPersonenzaehler();
             // A record of an agent whose ID is the one before: a new person never takes one at the top, so the
             // record's ID is written over.
             constexpr std::int32_t kMuster = ERSTE + 0x123456;
             CPerson::SetPersonenzaehler(kMuster);
             Bytes bytes = Gespeichert(*std::make_unique<CBerater>());
             const auto id = static_cast<std::int32_t>(naechster - 1);
             const auto stelle =
                 std::search(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(&kMuster),
                             reinterpret_cast<const std::uint8_t*>(&kMuster) + sizeof kMuster);
             EXPECT_NE(stelle, bytes.end());
             if (stelle != bytes.end()) std::memcpy(&*stelle, &id, sizeof id);
             CPerson::SetPersonenzaehler(ERSTE);
             CDateistrom strom(bytes);
             const CBerater geladen(&strom);
             const bool ok = strom.Ok();
             // The next person takes the ID after his; at the top, the counter stays there.
             if (ok) {
                 EXPECT_EQ(CPerson::GetPersonenzaehler(), naechster);
                 if (naechster < GRENZE) {
                     EXPECT_EQ(CBerater().GetId(), naechster);
                 }
             }
             CPerson::SetPersonenzaehler(zaehler);
             return ok;
         },
         INT_MAX},
        {"illegal actions",
         [&](std::int64_t naechster) {
             const Bytes bytes = Geschrieben([&](CSpielstand* strom) {
                 strom->WriteULong(0);
                 const std::uint8_t abzweigung = 0;
                 strom->Write(&abzweigung, 1);
                 strom->WriteULong(0);
                 strom->WriteULong(0);
                 strom->WriteULong(static_cast<std::uint32_t>(naechster - 1));
             });
             NSpielkern_dll::CIllegales illegales;
             CDateistrom strom(bytes);
             illegales.Load(&strom);
             return strom.Ok();
         },
         INT_MAX},
        {"tenders",
         [&](std::int64_t naechster) {
             const Bytes bytes = Geschrieben([&](CSpielstand* strom) {
                 strom->WriteTag(SpielstandTag::Ausschreibungen);
                 strom->WriteULong(static_cast<std::uint32_t>(naechster));
                 for (int i = 0; i < 6; ++i) strom->WriteULong(0);
             });
             CDateistrom strom(bytes);
             CAusschreibung::LoadAlle(&strom);
             CAusschreibung::ClearAll();
             return strom.Ok();
         },
         UINT32_MAX},
        {"merchandise agencies",
         [&](std::int64_t naechster) {
             const Bytes bytes = Geschrieben([&](CSpielstand* strom) {
                 strom->WriteULong(static_cast<std::uint32_t>(naechster));
                 for (int i = 0; i < 3; ++i) strom->WriteULong(0);
             });
             CDateistrom strom(bytes);
             CFanartikelagentur::LoadAlle(&strom);
             CFanartikelagentur::ClearAll();
             return strom.Ok();
         },
         UINT32_MAX},
    };
    for (const auto& ort : orte) {
        for (const std::int64_t naechster : {std::int64_t{ERSTE} + 5, std::int64_t{GRENZE}})
            EXPECT_TRUE(ort.lade(naechster)) << ort.was << " " << naechster;
        for (const std::int64_t naechster : {std::int64_t{GRENZE} + 1, std::int64_t{INT_MAX} - 1, ort.hoechster})
            EXPECT_FALSE(ort.lade(naechster)) << ort.was << " " << naechster;
    }
}

TEST(Register, FindsByIdOrPositionAndSurvivesRemovalWhileWalking) {
    CDVTemplateMap<CDing> dinge;
    for (int i = 0; i < 4; ++i) dinge.AddNew(std::make_unique<CDing>());
    CDing* const fernes = dinge.Add(2000000000, std::make_unique<CDing>());
    EXPECT_EQ(dinge.GetById(2)->id, ERSTE + 2);
    EXPECT_EQ(dinge.GetById(2000000000), fernes);
    EXPECT_EQ(dinge.GetById(5), nullptr);
    EXPECT_EQ(dinge.GetById(-1), nullptr);

    int besucht = 0;
    for (const CDing* ding : dinge) {
        ++besucht;
        dinge.Remove(ding->id);
    }
    EXPECT_EQ(besucht, 5);
    EXPECT_EQ(dinge.GetById(0), fernes);
    EXPECT_TRUE(dinge.GetGeloeschteIds().Leer());
}

// Removals from the front and the middle, interleaved with additions, re-use of a removed ID, reads by position and
// walks that remove as they go: the registry answers as a sorted list of the objects left would.
TEST(Register, PositionsCountAndWalksFollowTheObjectsLeftThroughManyRemovals) {
    CDVTemplateMap<CDing> dinge;
    std::map<int, CDing*> erwartet;
    const auto pruefe = [&](const char* wo) {
        SCOPED_TRACE(wo);
        // Many keys at once, asked while gaps may still be open, are those that GetById finds one by one.
        const int anzahl = static_cast<int>(erwartet.size());
        const std::vector<int> schluessel{
            -1,          0,           3,           anzahl - 1,   anzahl,    ERSTE,      ERSTE + 5,   ERSTE + 64,
            ERSTE + 130, ERSTE + 399, ERSTE + 400, ERSTE + 9999, ERSTE + 7, 2000000000, ERSTE + 121, 1};
        std::vector<CDing*> zugleich(schluessel.size());
        zugleich.resize(dinge.SammleMitIds(schluessel.data(), schluessel.size(), zugleich.data()));
        std::vector<CDing*> einzeln;
        for (const int s : schluessel) {
            if (CDing* ding = dinge.GetById(s)) einzeln.push_back(ding);
        }
        EXPECT_EQ(zugleich, einzeln);
        ASSERT_EQ(dinge.GetAnzahl(), static_cast<int>(erwartet.size()));
        std::vector<CDing*> gelaufen;
        for (CDing* ding : dinge) gelaufen.push_back(ding);
        std::vector<CDing*> sortiert;
        for (const auto& [id, ding] : erwartet) sortiert.push_back(ding);
        EXPECT_EQ(gelaufen, sortiert);
        EXPECT_EQ(dinge.Alle(), sortiert);
        for (std::size_t i = 0; i < sortiert.size(); i += 7) EXPECT_EQ(dinge.GetById(static_cast<int>(i)), sortiert[i]);
        EXPECT_EQ(dinge.GetById(static_cast<int>(sortiert.size())), nullptr);
    };
    for (int i = 0; i < 400; ++i) {
        CDing* ding = dinge.AddNew(std::make_unique<CDing>());
        erwartet[ding->id] = ding;
    }
    // The oldest go first, a few at a time, with reads between them: no read may see a removed object.
    for (int id = ERSTE; id < ERSTE + 120; ++id) {
        dinge.Remove(id);
        erwartet.erase(id);
        EXPECT_EQ(dinge.MitId(id), nullptr);
        if (id % 9 == 0) {
            EXPECT_EQ(dinge.GetById(0), erwartet.begin()->second);
        }
    }
    pruefe("after the oldest left");
    // A removed ID taken again fills its old place.
    CDing* wieder = dinge.Add(ERSTE + 5, std::make_unique<CDing>());
    wieder->id = ERSTE + 5;
    erwartet[ERSTE + 5] = wieder;
    EXPECT_EQ(dinge.GetById(0), wieder);
    pruefe("after an ID came back");
    // A walk that removes every third object it meets and adds one at the end for every fifth.
    int gesehen = 0;
    for (CDing* ding : dinge) {
        ++gesehen;
        if (gesehen % 3 == 0) {
            erwartet.erase(ding->id);
            dinge.Remove(ding->id);
        } else if (gesehen % 5 == 0) {
            CDing* neu = dinge.AddNew(std::make_unique<CDing>());
            erwartet[neu->id] = neu;
        }
    }
    pruefe("after a walk that removed and added");
    CRegisterKern::VerdichteAlle();
    pruefe("after the gaps were closed");
}

// Objects that come and go as injuries do: new IDs all the time, the oldest leaving, a few hundred alive. The table by
// ID follows the living ones instead of keeping a slot for every ID handed out, and every look-up, one by one or many
// at once, still finds exactly the living, also an old ID that comes back below the table's start.
TEST(Register, FindsEveryObjectWhileItsTableFollowsTheLivingOnes) {
    struct CDinge : CDVTemplateMap<CDing> {
        using CRegisterKern::DirektBasis;
        using CRegisterKern::DirektGroesse;
    } dinge;
    std::map<int, CDing*> erwartet;
    const auto pruefe = [&](const char* wo) {
        SCOPED_TRACE(wo);
        const int von = erwartet.begin()->first - 50, bis = erwartet.rbegin()->first + 50;
        std::vector<int> schluessel;
        for (int id = von; id <= bis; ++id) {
            const auto eintrag = erwartet.find(id);
            ASSERT_EQ(dinge.MitId(id), eintrag == erwartet.end() ? nullptr : eintrag->second) << id;
            schluessel.push_back(id);
        }
        std::vector<CDing*> zugleich(schluessel.size());
        zugleich.resize(dinge.SammleMitIds(schluessel.data(), schluessel.size(), zugleich.data()));
        std::vector<CDing*> lebend;
        for (const auto& [id, ding] : erwartet) lebend.push_back(ding);
        EXPECT_EQ(zugleich, lebend);
    };
    for (int i = 0; i < 300; ++i) {
        CDing* ding = dinge.AddNew(std::make_unique<CDing>());
        erwartet[ding->id] = ding;
    }
    for (int runde = 0; runde < 20000; ++runde) {
        CDing* ding = dinge.AddNew(std::make_unique<CDing>());
        erwartet[ding->id] = ding;
        // Mostly the oldest leave; now and then one from the middle.
        const auto weg = runde % 7 == 0 ? std::next(erwartet.begin(), 150) : erwartet.begin();
        dinge.Remove(weg->first);
        erwartet.erase(weg);
        if (runde % 4999 == 0) pruefe("while they come and go");
    }
    pruefe("after twenty thousand came and went");
    EXPECT_GT(dinge.DirektBasis(), ERSTE + 15000);
    EXPECT_LT(dinge.DirektGroesse(), 2000u);

    // An old ID given again (as a network package may) lies below the table's start.
    for (const int alt : {ERSTE + 3, dinge.DirektBasis() - 1, dinge.DirektBasis() - 400}) {
        auto ding = std::make_unique<CDing>();
        ding->id = alt;
        erwartet[alt] = dinge.Insert(std::move(ding));
    }
    pruefe("after old IDs came back");
    dinge.Remove(ERSTE + 3);
    erwartet.erase(ERSTE + 3);
    pruefe("after the oldest went again");
    CRegisterKern::VerdichteAlle();
    pruefe("after the gaps were closed");
}

// Objects whose IDs lay too far beyond the others for the table by ID are found by searching; once there are enough
// objects for the table to reach them, it takes in all of them, however many came before the one that let it grow,
// and every ID in between stays empty.
TEST(Register, TheTableTakesInEveryObjectThatLayBeyondItWhenItGrowsToThem) {
    struct CDinge : CDVTemplateMap<CDing> {
        using CRegisterKern::DirektGroesse;
    } dinge;
    std::map<int, CDing*> erwartet;
    const auto fuege = [&](int id) {
        auto ding = std::make_unique<CDing>();
        ding->id = id;
        erwartet[id] = dinge.Insert(std::move(ding));
    };
    fuege(ERSTE);
    for (int i = 0; i < 20; ++i) fuege(ERSTE + 5000 + 3 * i);
    ASSERT_GT(dinge.DirektGroesse(), 5000u + 3 * 19) << "the table has grown to the far objects";
    for (int id = ERSTE - 5; id <= ERSTE + 5100; ++id) {
        const auto eintrag = erwartet.find(id);
        ASSERT_EQ(dinge.MitId(id), eintrag == erwartet.end() ? nullptr : eintrag->second) << id;
    }
}

// A removed ID taken again while its gap is still open closes the registry's last gap by filling it. Closing every
// registry's gaps (as a save does before its thread starts) then has nothing left to do for it and must end, and a
// registry that goes away afterwards must not be visited.
TEST(Register, AGapFilledByItsIdLeavesNothingToCloseAndTheRegistryMayGo) {
    EXPECT_EXIT(
        {
            alarm(5);
            {
                CDVTemplateMap<CDing> dinge;
                for (int i = 0; i < 20; ++i) dinge.AddNew(std::make_unique<CDing>());
                dinge.Remove(ERSTE + 3);
                auto wieder = std::make_unique<CDing>();
                wieder->id = ERSTE + 3;
                dinge.Insert(std::move(wieder));
                if (dinge.GetAnzahl() != 20 || !dinge.MitId(ERSTE + 3)) std::exit(2);
                CRegisterKern::VerdichteAlle();
                dinge.Remove(ERSTE + 4);
                wieder = std::make_unique<CDing>();
                wieder->id = ERSTE + 4;
                dinge.Insert(std::move(wieder));
            }
            CDVTemplateMap<CDing> andere;
            for (int i = 0; i < 20; ++i) andere.AddNew(std::make_unique<CDing>());
            andere.Remove(ERSTE + 7);
            CRegisterKern::VerdichteAlle();
            std::exit(andere.GetAnzahl() == 19 && andere.GetById(7)->id == ERSTE + 8 ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Sync, OnlyAServerRecordsChangesAndASavegameLeavesThemMarked) {
    CDVTemplateMap<CDing> dinge;
    CDing* const ding = dinge.AddNew(std::make_unique<CDing>());
    ding->SetWert(1);
    EXPECT_EQ(ding->m_u64Maske, 0u);

    g_Sync = {.server = true, .synchronisiert = true};
    ding->SetWert(2);
    CSpielstand datei;
    ding->VollGeschrieben(&datei);
    EXPECT_TRUE(ding->m_u64Maske == 4 && ding->IstNeu());
    EXPECT_EQ(GetChangedMap(SyncKlasse::Verband).size(), 1u);
    dinge.Remove(ERSTE);
    EXPECT_TRUE(GetChangedMap(SyncKlasse::Verband).empty());
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { dinge.SaveGeloeschteIds(s); }),
              (Bytes{1, 0, 0, 0, 0x00, 0xca, 0x9a, 0x3b}));
    g_Sync = {};
}

TEST(TextTabelle, ANewTextNeverTakesAKeyInUse) {
    LeereTextTabellen();
    CTextTabelle& tabelle = GetTextTabelle(TextArt::Verein);
    tabelle.TrageEin(1, u"alt");
    EXPECT_EQ(tabelle.GetText(7), u"");
    EXPECT_EQ(tabelle.GetText(tabelle.GetKey(u"neu")), u"neu");
    EXPECT_EQ(tabelle.GetKey(u"alt"), 1u);
    EXPECT_EQ(tabelle.GetText(1), u"alt");
    LeereTextTabellen();
}

// A new text takes the lowest key from the number of texts on that no text holds, also when a savegame's or a server's
// keys lie above their number; and it finds it without walking past all of those for every new text.
TEST(TextTabelle, NewTextsFindTheirKeysQuicklyPastKeysAboveTheNumberOfTexts) {
    LeereTextTabellen();
    CTextTabelle& tabelle = GetTextTabelle(TextArt::Verein);
    constexpr std::uint32_t kAnzahl = 20000;
    for (std::uint32_t key = kAnzahl; key < 2 * kAnzahl; ++key) tabelle.TrageEin(key, u"alt " + FormatW(u"%u", key));
    tabelle.TrageEin(3 * kAnzahl + 1, u"weit");
    const auto beginn = std::chrono::steady_clock::now();
    for (std::uint32_t i = 0; i < kAnzahl + 2; ++i) {
        const std::uint32_t erwartet = i <= kAnzahl ? 2 * kAnzahl + i : 3 * kAnzahl + 2;
        ASSERT_EQ(tabelle.GetKey(u"neu " + FormatW(u"%u", i)), erwartet) << i;
    }
    // A walk past the keys above for every text takes minutes; finding them in turn takes milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
    EXPECT_EQ(tabelle.GetKey(u"alt 20000"), kAnzahl);
    LeereTextTabellen();
    EXPECT_EQ(tabelle.GetKey(u"neu 0"), 0u);
    LeereTextTabellen();
}

// A savegame keeps a text of up to 32767 units: a table holds a longer one, registered or received from a server, cut
// to that, and not in the middle of a character of two units, so that a load gives back what the table held.
TEST(TextTabelle, ATextIsHeldAsLongAsASavegameKeepsIt) {
    const std::u16string lang = std::u16string(32766, u'a') + u"bc";
    const std::u16string geteilt = std::u16string(32766, u'a') + u"\xD83D\xDE00";
    const struct {
        std::u16string text;
        std::u16string gehalten;
    } faelle[] = {
        {std::u16string(32767, u'a'), std::u16string(32767, u'a')},
        {lang, lang.substr(0, 32767)},
        {geteilt, geteilt.substr(0, 32766)},
    };
    const struct {
        const char* wie;
        std::function<std::uint32_t(CTextTabelle&, const std::u16string&)> trage;
    } wege[] = {
        {"registered", [](CTextTabelle& t, const std::u16string& text) { return t.GetKey(text); }},
        {"received",
         [](CTextTabelle& t, const std::u16string& text) {
             t.TrageEin(9, text);
             return 9u;
         }},
    };
    for (const TextArt art : {TextArt::Verein, TextArt::System, TextArt::Person}) {
        for (const auto& weg : wege) {
            for (const auto& fall : faelle) {
                SCOPED_TRACE(testing::Message() << Zahl(art) << " " << weg.wie << " " << fall.text.size());
                LeereTextTabellen();
                CTextTabelle& tabelle = GetTextTabelle(art);
                const std::uint32_t key = weg.trage(tabelle, fall.text);
                // Compared whole, but not printed: the texts are long.
                EXPECT_TRUE(tabelle.GetText(key) == fall.gehalten);
                const Bytes gespeichert = Geschrieben([&](CSpielstand* s) { tabelle.Save(s); });
                LeereTextTabellen();
                CLesestrom geladen(gespeichert);
                tabelle.Load(&geladen);
                ASSERT_TRUE(geladen.Ok());
                EXPECT_TRUE(tabelle.GetText(key) == fall.gehalten);
                EXPECT_EQ(tabelle.GetKey(fall.gehalten), key);
            }
        }
    }
    LeereTextTabellen();
}

// Asking for a key that the table lacks answers an empty text and leaves the table as it was, so that the keys of
// later texts do not depend on what was asked.
TEST(TextTabelle, AnUnknownKeyIsAnsweredWithoutBeingEntered) {
    LeereTextTabellen();
    CTextTabelle& tabelle = GetTextTabelle(TextArt::Stadion);
    EXPECT_EQ(tabelle.GetText(5), u"");
    EXPECT_EQ(tabelle.GetKey(u"erster"), 0u);
    EXPECT_NE(tabelle.GetKey(u""), 5u);
    LeereTextTabellen();
}

// A savegame's index of a table names, for each text, a key that holds that very text. One that names a key of another
// text, or of none, is a table the game never writes: a new club named so would show the other text, or share its key
// with the next new one, so the load refuses it.
TEST(TextTabelle, ASavegameWhoseIndexPointsAwayFromItsTextsIsDamaged) {
    const auto tabelle = [](std::initializer_list<std::pair<std::uint32_t, std::u16string>> texte,
                            std::initializer_list<std::pair<std::u16string, std::uint32_t>> index) {
        return Geschrieben([&](CSpielstand* s) {
            s->WriteULong(static_cast<std::uint32_t>(texte.size()));
            for (const auto& [key, text] : texte) Schreibe(s, key, text);
            s->WriteULong(static_cast<std::uint32_t>(index.size()));
            for (const auto& [text, key] : index) Schreibe(s, text, key);
        });
    };
    const struct {
        const char* fall;
        Bytes gespeichert;
        bool lesbar;
    } faelle[] = {
        {"as written", tabelle({{0, u"Aue"}, {1, u"Essen"}}, {{u"Aue", 0}, {u"Essen", 1}}), true},
        {"a text twice, its later key", tabelle({{0, u"Aue"}, {1, u"Aue"}}, {{u"Aue", 1}}), true},
        {"a text without its entry", tabelle({{0, u"Aue"}, {1, u"Essen"}}, {{u"Aue", 0}}), true},
        {"the key of another text", tabelle({{0, u"Aue"}, {1, u"Essen"}}, {{u"Aue", 1}, {u"Essen", 1}}), false},
        {"a key of no text", tabelle({{0, u"Aue"}}, {{u"Aue", 0}, {u"Jena", 5}}), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        LeereTextTabellen();
        CLesestrom strom(fall.gespeichert);
        GetTextTabelle(TextArt::Verein).Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.lesbar);
    }
    LeereTextTabellen();
}

// The person names are saved without their index; a name registered after the load still shares the key of the
// same name before it, as it would have without the load, and a text stored twice keeps its first key.
TEST(TextTabelle, ALoadedPersonNameKeepsItsKeyForTheNamesRegisteredLater) {
    LeereTextTabellen();
    CTextTabelle& namen = GetTextTabelle(TextArt::Person);
    namen.TrageEin(0, u"Huber");
    namen.TrageEin(1, u"Maier");
    namen.TrageEin(2, u"Huber");
    const Bytes gespeichert = Gespeichert(namen);
    LeereTextTabellen();
    CLesestrom strom(gespeichert);
    namen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(namen.GetKey(u"Maier"), 1u);
    EXPECT_EQ(namen.GetKey(u"Huber"), 0u);
    EXPECT_EQ(namen.GetKey(u"Moser"), 3u);
    EXPECT_EQ(namen.GetTexte().size(), 4u);
    LeereTextTabellen();
}

TEST(Dateien, KeyedTextIsReadFieldByFieldAndNamesStayInTheirFolders) {
    NPlattform::SchreibeDatei("Probe/felder.txt", "# Kommentar\r\n\r\nKEY  \"zwei Worte\", 12 -3\r\n");
    CIniFile datei;
    std::string feld;
    int zahl = 0;
    ASSERT_TRUE(datei.Open("probe\\FELDER.txt") && datei.NextLine());
    EXPECT_TRUE(datei.ReadString(feld) && feld == "KEY");
    EXPECT_TRUE(datei.ReadString(feld) && feld == "zwei Worte");
    EXPECT_TRUE(datei.ReadInt(&zahl) && zahl == 12);
    EXPECT_TRUE(!datei.ReadInt(&zahl) && zahl == -3);
    EXPECT_FALSE(datei.NextLine());
    for (const char* name : {"/etc/passwd", "Probe\\..\\Probe\\felder.txt"}) EXPECT_FALSE(datei.Open(name));
}

TEST(Text, FormatsAndConvertsWithoutLocale) {
    EXPECT_EQ(FormatW(u"%S %s %03d %u %.1f%%", "a", u"ü", 7, -1, 2.5), u"a ü 007 4294967295 2.5%");
    EXPECT_EQ(ZuUtf8(AusAnsi("\x80\xfc")), "€ü");
    EXPECT_EQ(Mal(1000000, 1.15f), 1149999);
}

// The data files' numbers were once read with atoi and atof; the readers must read them the same: blanks and a sign
// in front, anything after the number ignored, 0 for no number.
TEST(Text, ReadsNumbersAsAtoiAndAtofDo) {
    for (const char* text : {"", "42", "  42", "\t\r\n8", "+7", "-13", "12abc", "abc", "+-5", "- 5", "+ 5", "007",
                             "2147483647", "-2147483648", "13.920\r"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LiesGanzzahl(text), std::atoi(text));
    }
    EXPECT_EQ(LiesGanzzahl("99999999999"), INT32_MAX);
    EXPECT_EQ(LiesGanzzahl("-99999999999"), INT32_MIN);
    for (const char* text : {"", "13.920", " 14.95\r", "+2.5x", "-0.25", ".5", "1e3", "1,5", "abc", "+-1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LiesKommazahl(text), std::atof(text));
    }
}
