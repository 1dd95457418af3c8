// Values that a savegame or a peer brings in may lie anywhere in their type's range. A value that the game could never
// have made is refused as the record is read; a sum or product that may pass its type's range in a long game is
// worked out wide and kept at the limit where it is stored, never wrapped round to the other end.

#include "economy/Vereinskapital.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

using enum GFTKategorie;

namespace {

constexpr FinanzbuchTyp IST = FinanzbuchTyp::FB_IST;
constexpr std::int64_t kGrenze = std::int64_t{1} << 53;
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();

/// Whether the record saved and read back into a fresh one loads.
bool LaedtWieder(CVereinskapital& kapital) {
    const Bytes bytes = Gespeichert(kapital);
    CLesestrom strom(bytes);
    CVereinskapital gelesen;
    gelesen.Load(&strom);
    return strom.Ok();
}

/// Whether a date written as it lies, and read back, loads.
bool DatumLaedt(const CDatum& datum) {
    CDatum kopie = datum;
    const Bytes bytes = Geschrieben([&](CSpielstand* strom) {
        CSchreiber a(strom);
        a(kopie);
    });
    CLesestrom strom(bytes);
    CLeser a(&strom);
    CDatum gelesen;
    a(gelesen);
    return strom.Ok();
}

/// A date with its fields as given, the day number as a sound date of that day has it.
CDatum MitJahr(std::int32_t jahr) {
    CDatum datum(2027, 3, 1);
    std::memcpy(reinterpret_cast<unsigned char*>(&datum) + 4, &jahr, sizeof jahr);
    return datum;
}

} // namespace

TEST(Grenzwerte, AValueThatNoGameCouldHaveMadeIsRefusedAsTheRecordIsRead) {
    struct SFall {
        const char* was;
        std::function<void(CVereinskapital&)> setze;
        bool laedt;
    };
    const SFall faelle[] = {
        {"book amount at the limit",
         [](CVereinskapital& k) { k.AddiereBuchbetrag(IST, GFT_KARTENVERKAUF_LIGA, -1, kGrenze); }, true},
        {"book amount past the limit",
         [](CVereinskapital& k) { k.AddiereBuchbetrag(IST, GFT_KARTENVERKAUF_LIGA, -1, kGrenze + 1); }, false},
        {"book amount of the largest value",
         [](CVereinskapital& k) { k.AddiereBuchbetrag(IST, GFT_FERNSEHGELDER_LIGA, -1, kI64Max); }, false},
        {"book amount of the smallest value",
         [](CVereinskapital& k) { k.AddiereBuchbetrag(IST, GFT_FERNSEHGELDER_LIGA, -1, kI64Min); }, false},
        {"one person's salary past the limit",
         [](CVereinskapital& k) { k.AddiereBuchbetrag(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 7, kGrenze + 1); },
         false},
        {"amounts each within, together past the limit",
         [](CVereinskapital& k) {
             k.AddiereBuchbetrag(IST, GFT_KARTENVERKAUF_LIGA, -1, kGrenze);
             k.AddiereBuchbetrag(IST, GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 7, kGrenze);
         },
         false},
        {"persons' salaries each within, together past the limit",
         [](CVereinskapital& k) {
             for (int person = 1; person <= 3; ++person)
                 k.AddiereBuchbetrag(IST, GFT_TRANSFER_AUFWAND, person, kGrenze / 2);
         },
         false},
        {"cash total past the limit",
         [](CVereinskapital& k) {
             k.Buche(IST, GFT_KARTENVERKAUF_LIGA, -1, kGrenze);
             k.AddiereBuchbetrag(IST, GFT_KARTENVERKAUF_LIGA, -1, -kGrenze);
             k.Buche(IST, GFT_KARTENVERKAUF_LIGA, -1, 1);
         },
         false},
        {"capital of the smallest value", [](CVereinskapital& k) { k.SetVermoegen(kI64Min); }, false},
        {"a budget set to the largest value, which stops at the limit",
         [](CVereinskapital& k) { k.SetBudgetBau(kI64Max); }, true},
        {"a budget at the limit", [](CVereinskapital& k) { k.SetBudgetBau(-kGrenze); }, true},
    };
    for (const SFall& fall : faelle) {
        CVereinskapital kapital;
        fall.setze(kapital);
        EXPECT_EQ(LaedtWieder(kapital), fall.laedt) << fall.was;
    }
    // No game sets a budget beyond the limit, but a savegame may hold one: such a record is refused.
    {
        CVereinskapital kapital;
        kapital.SetBudgetBau(-kGrenze);
        Bytes bytes = Gespeichert(kapital);
        const std::int64_t grenze = -kGrenze, groesster = kI64Max;
        const auto* const muster = reinterpret_cast<const std::uint8_t*>(&grenze);
        const auto stelle = std::search(bytes.begin(), bytes.end(), muster, muster + sizeof grenze);
        ASSERT_NE(stelle, bytes.end());
        std::memcpy(&*stelle, &groesster, sizeof groesster);
        CLesestrom strom(bytes);
        CVereinskapital gelesen;
        gelesen.Load(&strom);
        EXPECT_FALSE(strom.Ok()) << "a budget of the largest value in the record";
    }

    struct SDatumsfall {
        CDatum datum;
        bool laedt;
    };
    const SDatumsfall daten[] = {
        {CDatum(), true},
        {CDatum(2027, 3, 1), true},
        {CDatum::AusJulianisch(0), true},
        {CDatum::AusJulianisch(0xFFFF'FFFF), true},
        {MitJahr(11'754'509), false},
        {MitJahr(kI32Max), false},
        {MitJahr(-4714), false},
        {MitJahr(kI32Min), false},
    };
    for (const SDatumsfall& fall : daten) EXPECT_EQ(DatumLaedt(fall.datum), fall.laedt) << fall.datum.GetJahr();
}

TEST(Grenzwerte, AYearFarOnGivesTheDayNumberOfItsDay) {
    // The day number is the Julian Day Number less 1: 1 January 2000 is day 2,451,544, and the last day that 32 bits
    // count is 14 December of the year 11,754,508 in the Gregorian calendar, whose years have 365.2425 days.
    EXPECT_EQ(CDatum(2000, 1, 1).GetJulianisch(), 2'451'544u);
    EXPECT_EQ(CDatum(11'754'508, 12, 14).GetJulianisch(), 0xFFFF'FFFFu);
    EXPECT_EQ(CDatum(5'900'000, 1, 1).GetJulianisch(), 2'451'544u + 2'154'200'265u);
    EXPECT_EQ(CDatum(11'754'508, 12, 14), CDatum::AusJulianisch(0xFFFF'FFFF));

    // Years added past the largest year stop there.
    CDatum datum(2027, 7, 1);
    datum.AddJahre(kI32Max);
    EXPECT_EQ(datum.GetJahr(), kI32Max);
    datum = CDatum(2027, 7, 1);
    datum.AddJahre(kI32Min);
    EXPECT_EQ(datum.GetJahr(), kI32Min + 2027);
    datum = CDatum(-2027, 7, 1);
    datum.AddJahre(kI32Min);
    EXPECT_EQ(datum.GetJahr(), kI32Min);
}

TEST(Grenzwerte, AManagersIncomeTotalStopsAtTheLargestAmount) {
    GetLogik()->SetDatum(CDatum(2006, 9, 20));
    CUser user;
    user.AddPrivatgeld(kI32Max - 100);
    user.SetPrivatvermoegen(0);
    user.AddPrivatgeld(1000);
    EXPECT_EQ(user.GetEinkommenssummen()->m_iGesamt, kI32Max);
    EXPECT_EQ(user.GetPrivatvermoegen(), 1000);
}
