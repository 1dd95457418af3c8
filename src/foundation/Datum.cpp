#include "spielkern/Datum.h"

#include "foundation/Basis.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

constexpr int MONATSLAENGEN[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
/// From 1 January, by its weekday from Monday on, to the Monday of week 1.
constexpr int ZUM_ERSTEN_MONTAG[] = {0, -1, -2, -3, 3, 2, 1};
constexpr double ERSTER_GREGORIANISCHER_TAG = 15821015;
/// A later year is taken as year 0.
constexpr int LETZTES_JAHR = 9999;

/// A day of each year, kept by the year's remainder of 16.
struct SJahresTag {
    int jahr;
    std::uint32_t julianisch;
};
using TJahresTage = std::array<SJahresTag, 16>;

/// Each slot begins with a year whose remainder is another slot's, so that no year finds a slot filled before it is.
constexpr TJahresTage LeereJahresTage() {
    TJahresTage tage{};
    for (std::size_t i = 0; i < tage.size(); ++i) tage[i] = {static_cast<int>(i + 1), 0};
    return tage;
}

CDatum ErsterMontag(int jahr) {
    const CDatum neujahr(jahr > LETZTES_JAHR ? 0 : jahr, 1, 1);
    return neujahr + ZUM_ERSTEN_MONTAG[neujahr.GetWochentagIndex()];
}

/// The julian day of ErsterMontag. Asked for every training unit of every team, through GetKalenderwoche: the day
/// is worked out once per year, and depends on nothing else.
std::uint32_t ErsterMontagJulianisch(int jahr) {
    thread_local TJahresTage montage = LeereJahresTage();
    SJahresTag& montag = montage[static_cast<std::uint32_t>(jahr) % montage.size()];
    if (montag.jahr != jahr) montag = {jahr, ErsterMontag(jahr).GetJulianisch()};
    return montag.julianisch;
}

/// The dates of the last day numbers converted, by the day number's remainder of 64: each place one word, so that
/// threads sharing a place read either word whole. From the top: the day number's bits above the remainder (24 of
/// them, so only day numbers below 2^30 are kept), the year from kKalenderJahrNull on (16 bits), and the month, day
/// and weekday a byte each, as a date stores them. A word without a month holds no date: the places start so.
std::array<std::atomic<std::uint64_t>, 64> g_aKalender{};
constexpr int kKalenderJahrNull = 0x8000;
constexpr std::uint32_t kKalenderTageHoechstens = 1u << 30;

/// The words of the date with that day number and order, as it lies in memory: the day number, the year, and the
/// month, day, weekday and order a byte each. The days asked for again and again (today, the next days, a
/// deadline) are read back from the calendar of the last days worked out: the conversion is a chain of divisions,
/// each waiting on the one before.
[[gnu::always_inline]] inline std::array<std::uint32_t, 3> Kalenderworte(std::uint32_t tagesnummer,
                                                                         std::uint8_t ordnung) {
    std::atomic<std::uint64_t>& platz = g_aKalender[tagesnummer % g_aKalender.size()];
    const std::uint64_t wort = platz.load(std::memory_order_relaxed);
    const auto oben = static_cast<std::uint32_t>(ordnung) << 24;
    if (wort >> 40 == tagesnummer / g_aKalender.size() && (wort & 0xFF) != 0 && tagesnummer < kKalenderTageHoechstens)
        return {tagesnummer, static_cast<std::uint32_t>(static_cast<int>(wort >> 24 & 0xFFFF) - kKalenderJahrNull),
                static_cast<std::uint32_t>(wort & 0xFF'FFFF) | oben};
    // Gregorian for every day, so a Julian date from before October 1582 reads back as the Gregorian date of its day.
    // In 64 bits: four times a day number from 2^29 on passes what 32 bits hold, and every day number of the range
    // has a date whose year fits.
    const std::int64_t a = std::int64_t{tagesnummer} + 32045;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    const auto tag = static_cast<std::uint8_t>(e - (153 * m + 2) / 5 + 1);
    const auto monat = static_cast<std::uint8_t>(m + 3 - 12 * (m / 10));
    const auto jahr = static_cast<int>(100 * b + d - 4800 + m / 10);
    const auto wochentag = static_cast<std::uint8_t>((std::int64_t{tagesnummer} + 2) % 7 + 1);
    const std::uint32_t bytes =
        monat | static_cast<std::uint32_t>(tag) << 8 | static_cast<std::uint32_t>(wochentag) << 16;
    // Only a date that the word holds as it is: a day number far outside the calendar gives fields out of range.
    if (monat != 0 && tagesnummer < kKalenderTageHoechstens && jahr >= -kKalenderJahrNull && jahr < kKalenderJahrNull)
        platz.store(std::uint64_t{tagesnummer / g_aKalender.size()} << 40 |
                        static_cast<std::uint64_t>(jahr + kKalenderJahrNull) << 24 | bytes,
                    std::memory_order_relaxed);
    return {tagesnummer, static_cast<std::uint32_t>(jahr), bytes | oben};
}

} // namespace

CDatum::CDatum(int jahr, int monat, int tag, int ordnung)
    : m_iJahr(jahr), m_u8Monat(static_cast<std::uint8_t>(monat)), m_u8Tag(static_cast<std::uint8_t>(tag)),
      m_u8Ordnung(static_cast<std::uint8_t>(ordnung)) {
    Normalisiere();
}

CDatum CDatum::AusJulianisch(std::uint32_t tagesnummer, int ordnung) {
    // Made from two words, as it lies in memory and comes back in registers: a date written to memory in narrow
    // parts and read back whole waits for the parts.
    static_assert(offsetof(CDatum, m_u32Julianisch) == 0 && offsetof(CDatum, m_iJahr) == 4 &&
                  offsetof(CDatum, m_u8Monat) == 8 && offsetof(CDatum, m_u8Tag) == 9 &&
                  offsetof(CDatum, m_u8Wochentag) == 10 && offsetof(CDatum, m_u8Ordnung) == 11);
    static_assert(std::endian::native == std::endian::little);
    const std::array<std::uint32_t, 3> worte = Kalenderworte(tagesnummer, static_cast<std::uint8_t>(ordnung));
    const std::uint64_t vorn = std::uint64_t{worte[1]} << 32 | worte[0];
    CDatum datum;
    std::memcpy(static_cast<void*>(&datum), &vorn, sizeof vorn);
    std::memcpy(reinterpret_cast<unsigned char*>(&datum) + sizeof vorn, &worte[2], sizeof worte[2]);
    return datum;
}

void CDatum::Copy(CDatum* ziel) const {
    if (ziel) *ziel = *this;
}

void CDatum::Set(int jahr, int monat, int tag, int ordnung) {
    *this = CDatum(jahr > LETZTES_JAHR ? 0 : jahr, monat, tag, ordnung);
    BegrenzeTag();
}

void CDatum::BegrenzeTag() {
    m_u8Tag = static_cast<std::uint8_t>(std::min<int>(m_u8Tag, TageImMonat()));
    Normalisiere();
}

void CDatum::SetJulianisch(std::uint32_t tagesnummer) { *this = AusJulianisch(tagesnummer); }

CDatum& CDatum::operator=(std::uint32_t tagesnummer) {
    *this = AusJulianisch(tagesnummer, m_u8Ordnung);
    return *this;
}

CDatum CDatum::MitOrdnung(int ordnung) const {
    CDatum datum = *this;
    datum.SetOrdnung(ordnung);
    return datum;
}

void CDatum::Normalisiere() {
    // The year is counted from March, so that the leap day comes last.
    // In 64 bits: the days of a year from about 5.8 million on pass what 32 bits hold, and the day number of a
    // year beyond the calendar's last is the one its 32 bits keep.
    const std::int64_t jahr = std::int64_t{m_iJahr} + (m_iJahr < 0) - (m_u8Monat < 3);
    const int monat = m_u8Monat + (m_u8Monat < 3 ? 13 : 1);
    std::int64_t korrektur = 0;
    if ((monat - 1) * 100.0 + static_cast<double>(jahr) * 10000.0 + m_u8Tag >= ERSTER_GREGORIANISCHER_TAG) {
        const auto jahrhundert = ZuInt<std::int64_t>(0.01 * static_cast<double>(jahr));
        korrektur = 2 - jahrhundert + jahrhundert / 4;
    }
    m_u32Julianisch = static_cast<std::uint32_t>(ZuInt<std::int64_t>(365.25 * static_cast<double>(jahr)) +
                                                 ZuInt(30.6001 * monat) + m_u8Tag + korrektur + 1720994);
    m_u8Wochentag = static_cast<std::uint8_t>((m_u32Julianisch + 2) % 7 + 1);
}

bool CDatum::IsSchaltjahr() const {
    return m_iJahr % 4 == 0 && (m_iJahr < 1582 || m_iJahr % 100 != 0 || m_iJahr % 400 == 0);
}

int CDatum::TageImMonat() const {
    if (m_u8Monat < 1 || m_u8Monat > 12) return 0;
    return MONATSLAENGEN[m_u8Monat - 1] + (m_u8Monat == 2 && IsSchaltjahr());
}

int CDatum::GetTagImJahr() const {
    // Asked for every candidate of every buyer, through JahreZwischen: the first day of a year is worked out once.
    thread_local TJahresTage anfaenge = LeereJahresTage();
    SJahresTag& anfang = anfaenge[static_cast<std::uint32_t>(m_iJahr) % anfaenge.size()];
    if (anfang.jahr != m_iJahr) anfang = {m_iJahr, ErsterTagDesJahres().GetJulianisch()};
    return static_cast<int>(m_u32Julianisch - anfang.julianisch) + 1;
}
int CDatum::WochentagDesMonatsersten() const { return ErsterTagDesMonats().GetWochentag(); }
int CDatum::WocheImMonat() const { return (WochentagDesMonatsersten() + m_u8Tag - m_u8Wochentag - 1) / 7 + 1; }

int CDatum::JahreZwischen(const CDatum& a, const CDatum& b) {
    return a.m_iJahr - b.m_iJahr - (a.GetTagImJahr() < b.GetTagImJahr());
}
int CDatum::TageSeit(const CDatum& a, const CDatum& b) { return std::max(a - b, 0); }
int CDatum::WochenDifferenz(const CDatum& a, const CDatum& b) {
    // Rounded up without adding to the count, which for a far date is the largest an int holds.
    const int tage = TageSeit(a, b);
    return tage / 7 + (tage % 7 != 0);
}

CDatum CDatum::operator++(int) {
    const CDatum vorher = *this;
    ++*this;
    return vorher;
}

CDatum CDatum::operator--(int) {
    const CDatum vorher = *this;
    --*this;
    return vorher;
}

CDatum& CDatum::AddMonate(int monate) {
    const int abJanuar = m_u8Monat - 1 + monate;
    const int monat = (abJanuar % 12 + 12) % 12;
    m_u8Monat = static_cast<std::uint8_t>(monat + 1);
    return AddJahre((abJanuar - monat) / 12);
}

CDatum& CDatum::AddJahre(int jahre) {
    m_iJahr = Auf32(std::int64_t{m_iJahr} + jahre);
    BegrenzeTag();
    return *this;
}

CDatum CDatum::ErsterTagDesJahres() const { return {m_iJahr, 1, 1, 1}; }
CDatum CDatum::ErsterTagDesMonats() const { return {m_iJahr, m_u8Monat, 1, 1}; }
CDatum CDatum::LetzterTagDesJahres() const { return {m_iJahr, 12, 31}; }
CDatum CDatum::LetzterTagDesMonats() const { return ErsterTagDesMonats().AddMonate(1) - 1; }

CDatum CDatum::NaechstesQuartal() const {
    return CDatum(m_iJahr, (m_u8Monat - 1) / 3 * 3 + 1, 1, m_u8Ordnung).AddMonate(3);
}

void CDatum::SetErsteKalenderwoche() { *this = ErsterMontag(m_iJahr); }

int CDatum::GetKalenderwoche(int* jahr) const {
    const int wochentag = GetWochentagIndex();
    const bool imNaechstenJahr = m_u8Monat == 12 && wochentag >= 0 && m_u8Tag >= 29 + wochentag;
    const int tage = static_cast<int>(m_u32Julianisch - ErsterMontagJulianisch(m_iJahr + imNaechstenJahr));
    if (jahr) *jahr = m_iJahr + imNaechstenJahr - (tage < 0);
    return tage < 0 ? 52 : std::min(tage / 7 + 1, 52);
}

void CDatum::SetKalenderwocheImJahr(int jahr, int woche, int wochentagIndex) {
    *this = ErsterMontag(jahr) + (7 * woche + wochentagIndex - 7);
}

void CDatum::SetKalenderwoche(int woche, int wochentagIndex, const CDatum& referenz) {
    const int referenzWoche = referenz.GetKalenderwoche();
    const bool spaeter =
        woche > referenzWoche || (woche == referenzWoche && wochentagIndex > referenz.GetWochentagIndex());
    SetKalenderwocheImJahr(referenz.m_iJahr + !spaeter, woche, wochentagIndex);
}
