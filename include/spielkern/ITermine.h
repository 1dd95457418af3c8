#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "spielkern/Datum.h"
#include "spielkern/TerminArt.h"

/// One day part of an appointment.
struct STermin {
    std::uint8_t m_u8Dauer = 0; ///< The day parts that the whole appointment takes.
    std::uint8_t m_u8Teil = 0;  ///< Which of them this is, from 0.
    std::uint16_t m_u16Frei = 0;
    TerminArt m_iArt = TerminArt::Frei;
    std::int32_t m_iReferenz = -1; ///< The player, club, contract ... that it is about.
    std::int32_t m_iEreignis = -1; ///< The serial of the event that carries it out.
};
static_assert(sizeof(STermin) == 16);

/// A slot of the calendar: a day and one of its three parts.
struct STerminPosition {
    static constexpr std::int32_t kMorgen = 0;
    static constexpr std::int32_t kMittag = 1;
    static constexpr std::int32_t kAbend = 2;

    CDatum datum;
    std::int32_t teil = kMorgen;

    /// The hour at which a day part begins.
    static constexpr std::uint8_t Stunde(std::int32_t teil) { return teil == kMittag ? 13 : teil == kAbend ? 18 : 8; }
    /// The slot in which a date's hour lies.
    static STerminPosition ZurStunde(const CDatum& datum) {
        return {datum, datum.GetOrdnung() < 13 ? kMorgen : datum.GetOrdnung() < 18 ? kMittag : kAbend};
    }
};
inline void NachTagesnummer(STerminPosition& position) { NachTagesnummer(position.datum); }

/// The appointments from a Monday to the Sunday, three a day.
struct STerminWoche {
    std::uint32_t montag = 0; ///< The Monday's day number.
    std::array<STermin, 21> termine{};
};
static_assert(sizeof(STerminWoche) == 340);

/// A human manager's calendar. An entry handed out is valid until the calendar changes.
class ITermine {
public:
    /// The calendar's own ID.
    virtual std::int32_t GetId() const = 0;
    /// The manager whose calendar it is.
    virtual std::int32_t GetUserId() const = 0;
    /// Null when the slot is free.
    virtual const STermin* FindTermin(const CDatum& datum, std::int32_t teil) const = 0;
    virtual bool IstFrei(const CDatum& datum, std::int32_t teil, std::int32_t anzahl) const = 0;
    /// Whether so many day parts in a row are free, counting on into the following days.
    virtual bool IstFrei(const STerminPosition& position, std::int32_t anzahl) const = 0;
    /// Moves an appointment, and its event with it, when the target has room; false for one that may not be moved
    /// (`IstVeraenderbar`) or whose event is not its manager's to move.
    virtual bool Verschieben(const STerminPosition& von, const STerminPosition& nach) = 0;
    /// As Verschieben; a whole-day appointment starts in the morning whatever part is named.
    virtual bool VerschiebeTermin(const CDatum& datum, std::int32_t teil, const CDatum& neuesDatum,
                                  std::int32_t neuerTeil) = 0;
    virtual STerminWoche GetWoche(const CDatum& datum) const = 0;
    /// Whether an appointment may be moved. Of one that may not, `absagbar` tells whether it may be dropped.
    virtual bool IstVeraenderbar(const STermin& termin, bool* absagbar) const = 0;
    /// Appends the entries of a kind that lie after the morning of today, or of 1 January.
    virtual void GetTermine(std::vector<const STermin*>& termine, TerminArt art, bool abJahresbeginn) const = 0;
    /// Enters an appointment of a kind that the manager enters by hand, into free slots only: not what the game books
    /// itself by its own rules, nor over an appointment that stands. Without a serial, kinds that need an event get
    /// one queued.
    virtual bool AddTermin(const STerminPosition& position, TerminArt art, std::int32_t referenz = -1,
                           std::int32_t ereignis = -1) = 0;
    /// Calls off an appointment and takes its event off the queue; a running event is left to finish. A fixed day
    /// stays, and a meeting in transfer talks only leaves the calendar, its event carrying the talks on.
    virtual bool EntferneTermin(const STerminPosition& position) = 0;
    /// Moves the position on to the first free slot, passing over Monday and Wednesday evenings, and sets its hour.
    virtual void NaechsterFreierTermin(STerminPosition& position) const = 0;

protected:
    ~ITermine() = default;
};
