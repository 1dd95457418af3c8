#pragma once

#include "spielkern/Export.h"

#include <compare>
#include <cstdint>

/// The values of CDatum::GetWochentag.
enum Wochentag_e : std::uint8_t {
    SONNTAG = 1,
    MONTAG,
    DIENSTAG,
    MITTWOCH,
    DONNERSTAG,
    FREITAG,
    SAMSTAG,
};

/// A calendar date with an order within the day, which the scheduler uses as the hour. Stored as its 12 bytes.
class SPIELKERN_API CDatum {
public:
    /// The cleared date: every field 0.
    constexpr CDatum() = default;
    /// Takes the values as given, unchecked.
    CDatum(int jahr, int monat, int tag, int ordnung = 0);
    /// The date with that day number.
    static CDatum AusJulianisch(std::uint32_t tagesnummer, int ordnung = 0);

    void Clear() { *this = CDatum(); }
    /// Copies this date into the target, if there is one.
    void Copy(CDatum* ziel) const;
    /// A year above 9999 becomes 0, and the day is limited to the month's length.
    void Set(int jahr, int monat, int tag, int ordnung = 0);
    /// Moves to that day number and sets the order to 0.
    void SetJulianisch(std::uint32_t tagesnummer);
    /// Moves to that day number and keeps the order.
    CDatum& operator=(std::uint32_t tagesnummer);
    void SetOrdnung(int ordnung) { m_u8Ordnung = static_cast<std::uint8_t>(ordnung); }
    /// The same day with another order.
    CDatum MitOrdnung(int ordnung) const;
    /// Computes day number and weekday from year, month and day.
    void Normalisiere();

    /// The Julian day number minus 1.
    std::uint32_t GetJulianisch() const { return m_u32Julianisch; }
    int GetJahr() const { return m_iJahr; }
    int GetMonat() const { return m_u8Monat; }
    int GetTag() const { return m_u8Tag; }
    /// 1 Sunday to 7 Saturday (Wochentag_e).
    int GetWochentag() const { return m_u8Wochentag; }
    /// 0 Monday to 6 Sunday; -1 in a cleared date.
    int GetWochentagIndex() const { return m_u8Wochentag >= 1 && m_u8Wochentag <= 7 ? (m_u8Wochentag + 5) % 7 : -1; }
    int GetOrdnung() const { return m_u8Ordnung; }

    /// Dates compare by day number, then by order.
    bool operator==(const CDatum& b) const {
        return m_u32Julianisch == b.m_u32Julianisch && m_u8Ordnung == b.m_u8Ordnung;
    }
    std::strong_ordering operator<=>(const CDatum& b) const {
        return m_u32Julianisch != b.m_u32Julianisch ? m_u32Julianisch <=> b.m_u32Julianisch
                                                    : m_u8Ordnung <=> b.m_u8Ordnung;
    }

    /// Whether the date's year is a leap year.
    bool IsSchaltjahr() const;
    /// The length of the date's month.
    int TageImMonat() const;
    /// 1 for 1 January.
    int GetTagImJahr() const;
    /// The weekday (Wochentag_e) of the first of the date's month.
    int WochentagDesMonatsersten() const;
    /// The week of the month, with weeks that start on Sunday.
    int WocheImMonat() const;

    /// The days from day number b to day number a, negative when b is later. Two day numbers may lie further apart
    /// than an int counts: the count is held at the ends of int, so that a date far ahead stays far ahead.
    static constexpr int TageZwischen(std::uint32_t a, std::uint32_t b) {
        const std::int64_t tage = std::int64_t{a} - std::int64_t{b};
        return tage > INT32_MAX ? INT32_MAX : tage < INT32_MIN ? INT32_MIN : static_cast<int>(tage);
    }
    /// The day number that many days after (or before) n, held at the first and the last day number.
    static constexpr std::uint32_t Verschoben(std::uint32_t n, std::int64_t tage) {
        const std::int64_t ziel = std::int64_t{n} + tage;
        return ziel > std::int64_t{UINT32_MAX} ? UINT32_MAX : ziel < 0 ? 0 : static_cast<std::uint32_t>(ziel);
    }

    /// The days from b to this date; negative when b is later (TageZwischen).
    int operator-(const CDatum& b) const { return TageZwischen(m_u32Julianisch, b.m_u32Julianisch); }
    /// The whole years from b to a, as for an age.
    static int JahreZwischen(const CDatum& a, const CDatum& b);
    /// The days from b to a, 0 when b is later.
    static int TageSeit(const CDatum& a, const CDatum& b);
    /// TageSeit in whole weeks, rounded up.
    static int WochenDifferenz(const CDatum& a, const CDatum& b);

    /// A new date that many days later or earlier, with order 0; held at the first and the last day number.
    CDatum operator+(int tage) const { return AusJulianisch(Verschoben(m_u32Julianisch, tage)); }
    CDatum operator-(int tage) const { return AusJulianisch(Verschoben(m_u32Julianisch, -std::int64_t{tage})); }
    friend CDatum operator+(int tage, const CDatum& datum) { return datum + tage; }

    // These keep the order.
    CDatum& operator+=(int tage) { return *this = Verschoben(m_u32Julianisch, tage); }
    CDatum& operator-=(int tage) { return *this = Verschoben(m_u32Julianisch, -std::int64_t{tage}); }
    CDatum& operator++() { return *this += 1; }
    CDatum& operator--() { return *this += -1; }
    CDatum operator++(int);
    CDatum operator--(int);
    CDatum& AddWochen(int wochen) { return *this += 7 * wochen; }
    /// These two keep the day of the month where the new month has it, else take its last day.
    CDatum& AddMonate(int monate);
    CDatum& AddJahre(int jahre);
    /// Moves back to the Monday of the week.
    void SetWochenanfang() { *this -= GetWochentagIndex(); }

    CDatum ErsterTagDesJahres() const;  ///< Order 1.
    CDatum ErsterTagDesMonats() const;  ///< Order 1.
    CDatum LetzterTagDesJahres() const; ///< Order 0.
    CDatum LetzterTagDesMonats() const; ///< Order 0.
    CDatum NaechstesQuartal() const;    ///< Keeps the order.

    // Calendar weeks start on Monday and run from 1 to 52; week 1 holds the year's first Thursday.
    // The three setters leave the order at 0.
    /// Moves to the Monday of week 1 of the date's year.
    void SetErsteKalenderwoche();
    /// The week; the year to which it belongs goes to `jahr`.
    int GetKalenderwoche(int* jahr = nullptr) const;
    /// That day (0 Monday to 6 Sunday) of that week of that year.
    void SetKalenderwocheImJahr(int jahr, int woche, int wochentagIndex);
    /// That day of that week in the reference's year, or in the next year when it would not lie after the reference.
    void SetKalenderwoche(int woche, int wochentagIndex, const CDatum& referenz);

private:
    void BegrenzeTag();

    std::uint32_t m_u32Julianisch = 0;
    std::int32_t m_iJahr = 0;
    std::uint8_t m_u8Monat = 0;
    std::uint8_t m_u8Tag = 0;
    std::uint8_t m_u8Wochentag = 0;
    std::uint8_t m_u8Ordnung = 0;
};
static_assert(sizeof(CDatum) == 12);

/// A date from outside, a command's, taken by its day number and hour: its calendar fields follow from them, so that
/// one whose fields disagree never reaches the world, whose savegame would then be refused as damaged.
inline void NachTagesnummer(CDatum& datum) { datum = CDatum::AusJulianisch(datum.GetJulianisch(), datum.GetOrdnung()); }
