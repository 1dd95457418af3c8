#pragma once

#include "spielkern/Datum.h"

#include <map>

class CSpielstand;

/// The match dates of a competition, each with a kind chosen by its owner. Days are CDatum's day numbers.
class CSpielTermine final {
public:
    // Kinds of date.
    static constexpr int LIGASPIELTAG = 3;
    static constexpr int FREUNDSCHAFTSSPIEL = 4;

    /// A date holds one kind; setting it again replaces the kind.
    void SetTermin(const CDatum& datum, int art) { m_mapTermine[static_cast<int>(datum.GetJulianisch())] = art; }
    /// Drops the dates before a day; those from that day on stay.
    void EntferneTermineVor(int tag) { m_mapTermine.erase(m_mapTermine.begin(), m_mapTermine.lower_bound(tag)); }

    /// 0 when the day is no match date.
    int GetArt(int tag) const;
    /// The number of earlier dates of that kind; -1 when the day is no match date.
    int GetTerminNummer(int tag, int art) const;
    /// The day of the date with that number among those of its kind, or -1.
    int GetTermin(int nummer, int art) const;
    /// Moves the date to the first match date strictly after it; false leaves it as it is.
    bool GetNaechsterTermin(CDatum& datum) const;
    /// Moves the date to the last match date strictly before it; false leaves it as it is.
    bool GetVorigerTermin(CDatum& datum) const;
    /// Moves the date to the first match date on or after it, or else to the last of all.
    bool GetTerminAb(CDatum& datum) const;

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    std::map<int, int> m_mapTermine;
};

/// Moves a date to the first Tuesday, Thursday or Saturday on or after it.
void NaechsterSpieltag(CDatum& datum);
/// The first such day on or after a date.
CDatum SpieltagAb(CDatum datum);
