#include "economy/Boerse.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "platform/Dateien.h"
#include "stadium/Property.h"
#include "stadium/Stadion.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using NSpielkern_dll::CBoerse;
using NSpielkern_dll::Kursverlauf;
using NSpielkern_dll::Spielausgang;
using NSpielkern_dll::VerkaufsErgebnis;

namespace {

struct BoerseTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2006, 4, 12));
        CBoerse::ClearAlle();
        Verwaltung<CVerein>().Clear();
        // A club without squads, stadium or country is worth nothing, and needs no world around it.
        vereinId = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
    }
    void TearDown() override {
        CBoerse::ClearAlle();
        Verwaltung<CVerein>().Clear();
    }
    std::int32_t vereinId = -1;
};

} // namespace

TEST_F(BoerseTest, AFlotationStartsWithAllSharesAndOneDailyPrice) {
    CBoerse* boerse = CBoerse::Boersengang(vereinId);
    ASSERT_NE(boerse, nullptr);
    EXPECT_EQ(CBoerse::Boersengang(vereinId), nullptr);
    EXPECT_EQ(boerse->GetAnteile(), 100);
    EXPECT_EQ(boerse->GetVerkaeuflicheAnteile(), 49);
    EXPECT_EQ(boerse->GetKursverlauf(Kursverlauf::Tage).size(), 20u);
    EXPECT_EQ(boerse->GetKursverlauf(Kursverlauf::Monate).size(), 12u);
    EXPECT_EQ(boerse->GetKursverlauf(Kursverlauf::Jahre).size(), 10u);
    EXPECT_EQ(boerse->GetAktuellerKurs(), 0.0f);

    boerse->Entfernen();
    EXPECT_EQ(CBoerse::FindByVerein(vereinId), nullptr);
    EXPECT_NE(CBoerse::Boersengang(vereinId), nullptr);
}

TEST_F(BoerseTest, EachListingIsFoundByItsClubThroughFlotationsRemovalsAndLoads) {
    const std::int32_t a = vereinId, b = vereinId + 1000, c = vereinId + 2000;
    CBoerse* erste = CBoerse::Boersengang(a);
    CBoerse* zweite = CBoerse::Boersengang(b);
    CBoerse* dritte = CBoerse::Boersengang(c);
    EXPECT_EQ(CBoerse::FindByVerein(a), erste);
    EXPECT_EQ(CBoerse::FindByVerein(b), zweite);
    EXPECT_EQ(CBoerse::FindByVerein(c), dritte);

    zweite->Entfernen();
    EXPECT_EQ(CBoerse::FindByVerein(a), erste);
    EXPECT_EQ(CBoerse::FindByVerein(b), nullptr);
    EXPECT_EQ(CBoerse::FindByVerein(c), dritte);

    // A record read into a listing carries its club: the first listing of a club in the market's order is its own.
    CLesestrom strom(Gespeichert(*dritte));
    erste->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(CBoerse::FindByVerein(a), nullptr);
    EXPECT_EQ(CBoerse::FindByVerein(c), erste);
    dritte->Entfernen();
    EXPECT_EQ(CBoerse::FindByVerein(c), erste);
    EXPECT_EQ(CBoerse::Boersengang(b)->GetVereinId(), b);
    EXPECT_EQ(CBoerse::FindByVerein(b)->GetVereinId(), b);
}

TEST_F(BoerseTest, SalesKeepTheMajorityAndNeedBooks) {
    CBoerse* boerse = CBoerse::Boersengang(vereinId);
    EXPECT_EQ(boerse->VerkaufeAnteile(0), VerkaufsErgebnis::Ungueltig);
    EXPECT_EQ(boerse->VerkaufeAnteile(-3), VerkaufsErgebnis::Ungueltig);
    EXPECT_EQ(boerse->VerkaufeAnteile(50), VerkaufsErgebnis::MehrheitInGefahr);
    // 100 shares held less n below 51, for any n a front end may ask about: less a negative count is more.
    for (const auto& [anzahl, unterschritten] : {std::pair{50, true}, std::pair{49, false}, std::pair{-5, false},
                                                 std::pair{INT32_MAX, true}, std::pair{INT32_MIN, false}})
        EXPECT_EQ(boerse->UnterschreitetMindestanteil(anzahl), unterschritten) << anzahl;
    // A computer club keeps no books: the money would vanish, so its shares stay where they are.
    EXPECT_EQ(boerse->VerkaufeAnteile(49), VerkaufsErgebnis::Ungueltig);
    EXPECT_EQ(boerse->GetAnteile(), 100);

    CBoerse* fremd = CBoerse::Boersengang(vereinId + 1000);
    EXPECT_EQ(fremd->VerkaufeAnteile(10), VerkaufsErgebnis::Ungueltig);
}

TEST_F(BoerseTest, TransfersMoveThePriceUntilTheyWearOff) {
    CBoerse::CVarianzTransfer varianz;
    varianz.Ausloesen(true);
    varianz.Ausloesen(true);
    EXPECT_EQ(varianz.GetWert(), 60);
    for (int tag = 0; tag < 29; ++tag) varianz.NaechsterTag();
    EXPECT_EQ(varianz.GetWert(), 2);
    varianz.NaechsterTag();
    varianz.NaechsterTag();
    EXPECT_EQ(varianz.GetWert(), 0);
    varianz.Ausloesen(false);
    varianz.NaechsterTag();
    EXPECT_EQ(varianz.GetWert(), -28);
}

// Transfers add up without end, from whatever mood a savegame brought: at the top of its range the mood stays there.
TEST_F(BoerseTest, TransfersAddUpToTheTopOfTheMoodsRange) {
    constexpr std::int32_t kHoch = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kTief = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t geladen;
        bool kauf;
        std::int32_t danach;
    } faelle[] = {{kHoch - 10, true, kHoch}, {kHoch, true, kHoch},       {kTief + 10, false, kTief},
                  {kTief, false, kTief},     {kHoch, false, kHoch - 30}, {kTief, true, kTief + 30}};
    for (const auto& fall : faelle) {
        CBoerse::CVarianzTransfer varianz;
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, fall.geladen); }));
        CLeser a(&strom);
        varianz.Felder(a);
        ASSERT_EQ(varianz.GetWert(), fall.geladen);
        varianz.Ausloesen(fall.kauf);
        EXPECT_EQ(varianz.GetWert(), fall.danach) << fall.geladen << " " << fall.kauf;
    }
}

// The price is the club's value moved by the sum of the moods in per mille; stored moods near the ends of their range
// add up to a sum that stops at the end it passes.
TEST_F(BoerseTest, TheMoodsSumStopsAtTheEndsOfItsRange) {
    constexpr std::int32_t kHoch = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kTief = std::numeric_limits<std::int32_t>::min();
    CStadion* stadion = CStadion::Create();
    stadion->SetVerein(vereinId);
    Finde<CVerein>(vereinId)->SetStadionId(stadion->GetId());
    stadion->GetBlock(0).m_au16Plaetze[0] = 1000;
    stadion->GetBlock(0).m_au8Sitzplatz[0] = 1;
    const struct {
        std::int32_t transfer;
        std::int32_t ausscheidung;
        double varianz;
    } faelle[] = {{kHoch, kHoch, kHoch}, {kTief, kTief, kTief}, {kHoch, 10, kHoch},
                  {kTief, -10, kTief},   {kHoch, kTief, -1},    {500, -100, 400}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.transfer << " " << fall.ausscheidung);
        CBoerse* boerse = CBoerse::Boersengang(vereinId);
        ASSERT_EQ(boerse->GetGesamtwert(), 1000u * 1000);
        const auto lade = [](auto& varianz, std::int32_t wert) {
            CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, wert); }));
            CLeser a(&strom);
            varianz.Felder(a);
            ASSERT_EQ(varianz.GetWert(), wert);
        };
        lade(boerse->GetVarianzTransfer(), fall.transfer);
        lade(boerse->GetVarianzAusscheidung(), fall.ausscheidung);
        boerse->BerechneKurs();
        const double kurs = 1e6 * (1.0 + fall.varianz / 1000.0) * 1e-7;
        EXPECT_NEAR(boerse->GetAktuellerKurs(), kurs, std::abs(kurs) * 1e-5 + 1e-6);
        boerse->Entfernen();
    }
    Verwaltung<CStadion>().Clear();
}

// An elimination's mood wears off by 2 a day up to 0, and a positive one becomes 0, whatever a savegame brought.
TEST_F(BoerseTest, AnEliminationsStoredMoodWearsOffToZeroFromAnywhereInItsRange) {
    constexpr std::int32_t kHoch = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kTief = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t geladen;
        std::int32_t danach;
    } faelle[] = {{kHoch, 0}, {kHoch - 1, 0}, {1, 0}, {-1, 0}, {-2, 0}, {-7, -5}, {kTief, kTief + 2}};
    for (const auto& fall : faelle) {
        CBoerse::CVarianzAusscheidung varianz;
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, fall.geladen); }));
        CLeser a(&strom);
        varianz.Felder(a);
        ASSERT_EQ(varianz.GetWert(), fall.geladen);
        varianz.NaechsterTag();
        EXPECT_EQ(varianz.GetWert(), fall.danach) << fall.geladen;
    }
}

TEST_F(BoerseTest, AMatchMovesThePriceForTwoDays) {
    struct SFall {
        Spielausgang ausgang;
        int min1, max1, min2, max2;
    };
    for (const SFall& fall :
         {SFall{Spielausgang::Sieg, 15, 25, 5, 15}, SFall{Spielausgang::Niederlage, -25, -15, -15, -5},
          SFall{Spielausgang::Unentschieden, -15, 15, -5, 5}}) {
        for (int wiederholung = 0; wiederholung < 20; ++wiederholung) {
            CBoerse::CVarianzSpielausgang varianz;
            varianz.Ausloesen(fall.ausgang);
            varianz.NaechsterTag();
            EXPECT_GE(varianz.GetWert(), fall.min1);
            EXPECT_LE(varianz.GetWert(), fall.max1);
            varianz.NaechsterTag();
            EXPECT_GE(varianz.GetWert(), fall.min2);
            EXPECT_LE(varianz.GetWert(), fall.max2);
            varianz.NaechsterTag();
            EXPECT_EQ(varianz.GetWert(), 0);
        }
    }
}

TEST_F(BoerseTest, AnEliminationWearsOffWithinFourDays) {
    CBoerse::CVarianzAusscheidung varianz;
    varianz.Ausloesen();
    const int start = varianz.GetWert();
    EXPECT_GE(start, -8);
    EXPECT_LE(start, -5);
    for (int tag = 1; tag <= 4; ++tag) {
        varianz.NaechsterTag();
        EXPECT_EQ(varianz.GetWert(), std::min(0, start + 2 * tag));
    }
}

namespace {

void Wort(Bytes& b, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> 8 * i));
}
void Kurs(Bytes& b, float kurs) {
    std::uint32_t w = 0;
    std::memcpy(&w, &kurs, 4);
    Wort(b, w);
}

/// A market of one listing whose month ends hold 1 to 12, days 101 to 120 and year ends 201 to 210.
Bytes Markt(std::int32_t vereinId) {
    Bytes b;
    Wort(b, 1);
    Wort(b, static_cast<std::uint32_t>(vereinId));
    b.push_back(80);
    for (int i = 1; i <= 12; ++i) Kurs(b, static_cast<float>(i));
    for (int i = 101; i <= 120; ++i) Kurs(b, static_cast<float>(i));
    for (int i = 201; i <= 210; ++i) Kurs(b, static_cast<float>(i));
    for (int i = 0; i < 4; ++i) Wort(b, 0);
    b.push_back(0);
    Wort(b, 0);
    Wort(b, 0);
    Wort(b, 0);
    return b;
}

} // namespace

TEST_F(BoerseTest, MonthAndYearEndsEnterTheirHistories) {
    struct SFall {
        CDatum datum;
        bool monat;
        bool jahr;
    };
    for (const SFall& fall : {SFall{CDatum(2006, 4, 30), true, false}, SFall{CDatum(2006, 4, 29), false, false},
                              SFall{CDatum(2008, 2, 28), false, false}, SFall{CDatum(2008, 2, 29), true, false},
                              SFall{CDatum(2006, 12, 31), true, true}}) {
        GetLogik()->SetDatum(fall.datum);
        CLesestrom strom(Markt(vereinId));
        CBoerse::LoadAlle(&strom);
        ASSERT_TRUE(strom.Ok());
        CBoerse* boerse = CBoerse::FindByVerein(vereinId);
        ASSERT_NE(boerse, nullptr);
        EXPECT_EQ(boerse->GetAnteile(), 80);
        boerse->BerechneKurs();
        const auto& tage = boerse->GetKursverlauf(Kursverlauf::Tage);
        const auto& monate = boerse->GetKursverlauf(Kursverlauf::Monate);
        const auto& jahre = boerse->GetKursverlauf(Kursverlauf::Jahre);
        ASSERT_EQ(tage.size(), 20u);
        ASSERT_EQ(monate.size(), 12u);
        ASSERT_EQ(jahre.size(), 10u);
        EXPECT_EQ(tage.front(), 102.0f);
        EXPECT_EQ(tage.back(), 0.0f);
        EXPECT_EQ(monate.front(), fall.monat ? 2.0f : 1.0f);
        EXPECT_EQ(monate.back(), fall.monat ? 0.0f : 12.0f);
        EXPECT_EQ(jahre.front(), fall.jahr ? 202.0f : 201.0f);
        EXPECT_EQ(jahre.back(), fall.jahr ? 0.0f : 210.0f);
    }
}

TEST_F(BoerseTest, TheMarketSectionRoundTrips) {
    CBoerse* boerse = CBoerse::Boersengang(vereinId);
    boerse->GetVarianzTransfer().Ausloesen(true);
    boerse->GetVarianzSpielausgang().Ausloesen(Spielausgang::Unentschieden);
    const Bytes section = Geschrieben(CBoerse::SaveAlle);
    // Count, one record of 194 bytes, and the empty cup-progress list.
    EXPECT_EQ(section.size(), 4u + 194u + 4u);
    CBoerse::ClearAlle();
    CLesestrom strom(section);
    CBoerse::LoadAlle(&strom);
    ASSERT_TRUE(strom.Ok());
    const CBoerse* geladen = CBoerse::FindByVerein(vereinId);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(Geschrieben(CBoerse::SaveAlle), section);

    CLesestrom kurz(Bytes(section.begin(), section.begin() + 100));
    CBoerse::LoadAlle(&kurz);
    EXPECT_FALSE(kurz.Ok());
    EXPECT_EQ(CBoerse::FindByVerein(vereinId), nullptr);
}

// A savegame lists each club once: with a second listing the club would stay listed when it leaves the market.
TEST_F(BoerseTest, ASavegameThatListsAClubTwiceIsRefused) {
    const std::int32_t andererId = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
    const Bytes satz = Gespeichert(*CBoerse::Boersengang(vereinId));
    const Bytes andererSatz = Gespeichert(*CBoerse::Boersengang(andererId));
    const auto markt = [](std::initializer_list<const Bytes*> saetze) {
        Bytes bytes{static_cast<std::uint8_t>(saetze.size()), 0, 0, 0};
        for (const Bytes* s : saetze) bytes.insert(bytes.end(), s->begin(), s->end());
        bytes.insert(bytes.end(), 4, 0);
        return bytes;
    };
    struct Fall {
        const char* name;
        Bytes bytes;
        bool ok;
    };
    for (const Fall& fall :
         {Fall{"two clubs", markt({&satz, &andererSatz}), true}, Fall{"one club twice", markt({&satz, &satz}), false},
          Fall{"one club twice apart", markt({&satz, &andererSatz, &satz}), false}}) {
        CLesestrom strom(fall.bytes);
        CBoerse::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.name;
        if (!fall.ok) continue;
        CBoerse::FindByVerein(vereinId)->Entfernen();
        EXPECT_EQ(CBoerse::FindByVerein(vereinId), nullptr) << fall.name;
    }
}

// A match leaves its result to the market for three days, and the result is a win, a loss or a draw: a savegame
// whose listing counts more days or holds another result is refused.
TEST_F(BoerseTest, ASavegameMatchVarianceCountsAtMostThreeDaysOfAWinALossOrADraw) {
    CBoerse* boerse = CBoerse::Boersengang(vereinId);
    boerse->GetVarianzSpielausgang().Ausloesen(Spielausgang::Niederlage);
    const Bytes satz = Gespeichert(*boerse);
    CBoerse::ClearAlle();
    // The match variance's result and day counter come before the transfer's and the elimination's values.
    const std::size_t tage = satz.size() - 9, ausgang = tage - 4;
    ASSERT_EQ(satz[tage], 3);
    ASSERT_EQ(satz[ausgang], 1);
    struct Fall {
        std::uint8_t tage;
        std::int32_t ausgang;
        bool ok;
    };
    for (const Fall& fall : {Fall{0, 0, true}, Fall{3, 2, true}, Fall{4, 1, false}, Fall{255, 1, false},
                             Fall{2, 3, false}, Fall{2, -1, false}}) {
        Bytes bytes{1, 0, 0, 0};
        bytes.insert(bytes.end(), satz.begin(), satz.end());
        bytes.insert(bytes.end(), 4, 0);
        bytes[4 + tage] = fall.tage;
        std::memcpy(&bytes[4 + ausgang], &fall.ausgang, 4);
        CLesestrom strom(bytes);
        CBoerse::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << int{fall.tage} << " " << fall.ausgang;
        CBoerse::ClearAlle();
    }
}

// A listing holds from the controlling 51 up to all 100 shares; a savegame that gives it other holdings is refused.
TEST_F(BoerseTest, ASavegameListingHoldsFromTheMinimumToAllShares) {
    const Bytes satz = Gespeichert(*CBoerse::Boersengang(vereinId));
    CBoerse::ClearAlle();
    for (const auto& [anteile, ok] :
         {std::pair{0, false}, {50, false}, {51, true}, {100, true}, {101, false}, {255, false}}) {
        Bytes bytes{1, 0, 0, 0};
        bytes.insert(bytes.end(), satz.begin(), satz.end());
        bytes.insert(bytes.end(), 4, 0);
        bytes[4 + 4] = static_cast<std::uint8_t>(anteile);
        CLesestrom strom(bytes);
        CBoerse::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), ok) << anteile;
        const CBoerse* geladen = CBoerse::FindByVerein(vereinId);
        ASSERT_EQ(geladen != nullptr, ok) << anteile;
        if (geladen) {
            EXPECT_EQ(geladen->GetAnteile(), anteile);
        }
    }
}

TEST_F(BoerseTest, AManagersFirstSaleRaisesHisBudgetsLater) {
    CVerein* verein = Finde<CVerein>(vereinId);
    verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
    CVereinsbestandteileUser* teile =
        Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
    verein->SetVereinsbestandteileUserId(teile->GetId());
    CUser* user = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
    AddUserId(user->GetId());
    verein->SetUser(user->GetId());

    CBoerse* boerse = CBoerse::Boersengang(vereinId);
    const auto budgetereignisse = [&] {
        return user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::BoersengangBudgetaufstockung).size();
    };
    EXPECT_EQ(boerse->VerkaufeAnteile(20), VerkaufsErgebnis::Verkauft);
    EXPECT_EQ(boerse->GetAnteile(), 80);
    EXPECT_EQ(budgetereignisse(), 1u);
    EXPECT_EQ(boerse->VerkaufeAnteile(29), VerkaufsErgebnis::Verkauft);
    EXPECT_EQ(boerse->GetVerkaeuflicheAnteile(), 0);
    EXPECT_EQ(budgetereignisse(), 1u);
    // Each sale adds a price of the day.
    EXPECT_EQ(boerse->GetKursverlauf(Kursverlauf::Tage).size(), 20u);

    EntferneUserId(user->GetId());
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CVereinsbestandteileUser>().Clear();
}

// The price is (value + value x variance x 0.001f) x 0.0000001f in extended precision, 64 binary digits rounded at
// each step, then stored as a float. Near a variance of -1000 the sum nearly cancels, and a double's 53 digits give
// another last digit of the float than the 64 of extended precision in these cases.
TEST(Boersenkurs, IsWorkedOutInExtendedPrecisionOnEveryMachine) {
    using NSpielkern_dll::Kurs;
    struct SFall {
        std::uint32_t wert;
        std::int32_t varianz;
        float kurs;
    };
    constexpr SFall kFaelle[] = {
        {100'000'000, 0, 10.0f},
        {0, 250, 0.0f},
        {2'828'932'928, -1000, -0x1.c2dc76p-17f},
        {392'744'244, -1000, -0x1.f4bfbap-20f},
        {1'528'443'657, -1000, -0x1.e731p-18f},
        {125'711'459, -1000, -0x1.40907p-21f},
        // The largest value and variances: the value times the variance is still a whole number in 64 digits.
        {4'294'967'295, 2'147'483'647, 0x1.b7ce0cp+29f},
        {4'294'967'295, -2'147'483'647 - 1, -0x1.b7cdf2p+29f},
    };
    for (const SFall& fall : kFaelle)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Kurs(fall.wert, fall.varianz)), std::bit_cast<std::uint32_t>(fall.kurs))
            << fall.wert << " " << fall.varianz;

    // Where the machine's long double is the extended format, it works the rule out itself.
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        const auto erweitert = [](std::uint32_t w, std::int32_t v) {
            const auto wert = static_cast<long double>(w);
            return static_cast<float>((wert + wert * v * static_cast<long double>(0.001f)) *
                                      static_cast<long double>(0.0000001f));
        };
        std::uint64_t zustand = 88172645463325252u;
        for (int i = 0; i < 200'000; ++i) {
            zustand ^= zustand << 13;
            zustand ^= zustand >> 7;
            zustand ^= zustand << 17;
            const auto wert = static_cast<std::uint32_t>(zustand);
            const auto varianz = i % 2 ? static_cast<std::int32_t>(zustand >> 32 & 4095) - 2047
                                       : static_cast<std::int32_t>(zustand >> 32) % 3 - 1001;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(Kurs(wert, varianz)),
                      std::bit_cast<std::uint32_t>(erweitert(wert, varianz)))
                << wert << " " << varianz;
        }
    }
}

// A club's value adds up its stadium's places at their prices and the building prices of the facilities going up
// in its stadium's grounds. The largest stadium, and a few of the dearest facilities, pass what 32 bits hold: the
// value is their whole sum, and the price is that of a club worth the most that 32 bits hold.
TEST_F(BoerseTest, AClubWorthMoreThan32BitsHoldIsValuedWhole) {
    constexpr std::int32_t kTeuer = std::numeric_limits<std::int32_t>::max();
    constexpr int kVoll = std::numeric_limits<std::uint16_t>::max();
    const std::string eigenschaften = NPlattform::ArbeitsPfad("Properties/Properties.xml");
    const std::string stadionanlagen = NPlattform::ArbeitsPfad("Properties/PropertiesStadium.xml");
    ASSERT_TRUE(NPlattform::SchreibeDatei(
        eigenschaften,
        "<File Fileinfo=\"Property_Script\"><Objects ObjectCount=\"1\"><Data ObjectName=\"HALLE\" "
        "MultiInstances=\"1\"><Stages StageCount=\"1\"><Stage NameID=\"n\" DescriptionID=\"d\" Price=\"" +
            std::to_string(kTeuer) +
            "\" Construction_Time=\"9\" SeasonIncome=\"0\" Income=\"0\" FileName=\"f\" "
            "FileNameConst=\"f\" Vegetation=\"v\" Thumbnail=\"t\" ThumbnailInactive=\"t\" "
            "FILE_3D_Positional_Audio=\"a\"/></Stages></Data></Objects></File>"));
    ASSERT_TRUE(NPlattform::SchreibeDatei(stadionanlagen, "<File Fileinfo=\"Compound_Script\"><Objects "
                                                          "ObjectCount=\"1\"><Data ObjectName=\"HALLE\" "
                                                          "Category=\"1\"/></Objects></File>"));
    GetPropertyRegistry()->Clear();
    ASSERT_TRUE(GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml"));

    struct SFall {
        int sektionen; ///< open seated sections, filled block by block
        int plaetze;   ///< places in each
        int anlagen;   ///< facilities being built in the stadium's grounds
        std::uint64_t wert;
    };
    constexpr int kAlleSektionen = STADION_BLOECKE * BLOCK_SEKTIONEN;
    const SFall faelle[] = {
        {1, 1000, 0, 1000u * 1000},
        {kAlleSektionen, kVoll, 0, 1000ull * kAlleSektionen * kVoll},
        {0, 0, 3, 3ull * kTeuer},
        {kAlleSektionen, kVoll, 2, 1000ull * kAlleSektionen * kVoll + 2ull * kTeuer},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.sektionen << " sections, " << fall.anlagen << " facilities");
        CStadion* stadion = CStadion::Create();
        stadion->SetVerein(vereinId);
        Finde<CVerein>(vereinId)->SetStadionId(stadion->GetId());
        for (int n = 0; n < fall.sektionen; ++n) {
            SStadionBlock& block = stadion->GetBlock(n / BLOCK_SEKTIONEN);
            block.m_au16Plaetze[n % BLOCK_SEKTIONEN] = static_cast<std::uint16_t>(fall.plaetze);
            block.m_au8Sitzplatz[n % BLOCK_SEKTIONEN] = 1;
        }
        for (int n = 0; n < fall.anlagen; ++n) {
            std::string instanz;
            ASSERT_TRUE(stadion->GetGelaende().AddProperty("HALLE", instanz, true, 0));
        }
        CBoerse* boerse = CBoerse::Boersengang(vereinId);
        EXPECT_EQ(boerse->GetGesamtwert(), fall.wert);
        EXPECT_EQ(boerse->GetWertAnteile(49), static_cast<std::int64_t>(fall.wert / 100 * 49));
        // A price is a ten-millionth of the value, moved by at most a few percent.
        const double kurs = static_cast<double>(std::min<std::uint64_t>(fall.wert, UINT32_MAX)) * 1e-7;
        EXPECT_NEAR(boerse->GetAktuellerKurs(), kurs, kurs * 0.1);
        boerse->Entfernen();
        Verwaltung<CStadion>().Clear();
    }
    GetPropertyRegistry()->Clear();
    NPlattform::LoescheDatei(eigenschaften);
    NPlattform::LoescheDatei(stadionanlagen);
}
