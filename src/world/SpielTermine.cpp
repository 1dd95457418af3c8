/*
 * Keeps a competition's match dates in a map sorted by day number, so that neighbouring dates are
 * found by searching in that order. The methods that move a date turn it into a day number, look
 * for the entry they need and write the day found back. Two free functions round a date up to a
 * playing day.
 */
#include "world/SpielTermine.h"

#include "foundation/Archiv.h"

#include <algorithm>

namespace {

int TagVon(const CDatum& datum) { return static_cast<int>(datum.GetJulianisch()); }

} // namespace

int CSpielTermine::GetArt(int tag) const {
    const auto termin = m_mapTermine.find(tag);
    return termin != m_mapTermine.end() ? termin->second : 0;
}

int CSpielTermine::GetTerminNummer(int tag, int art) const {
    const auto termin = m_mapTermine.find(tag);
    if (termin == m_mapTermine.end()) return -1;
    // Numbers start at 0: with days 10, 17 and 24 of one kind, day 24 has number 2.
    return static_cast<int>(
        std::count_if(m_mapTermine.begin(), termin, [art](const auto& frueher) { return frueher.second == art; }));
}

int CSpielTermine::GetTermin(int nummer, int art) const {
    for (const auto& [tag, tagesart] : m_mapTermine) {
        // The number is counted down only on dates of the wanted kind, since && skips the
        // decrement for others.
        if (tagesart == art && nummer-- == 0) return tag;
    }
    return -1;
}

bool CSpielTermine::GetNaechsterTermin(CDatum& datum) const {
    const auto termin = m_mapTermine.upper_bound(TagVon(datum));
    if (termin == m_mapTermine.end()) return false;
    datum.SetJulianisch(termin->first);
    return true;
}

bool CSpielTermine::GetVorigerTermin(CDatum& datum) const {
    const auto termin = m_mapTermine.lower_bound(TagVon(datum));
    if (termin == m_mapTermine.begin()) return false;
    datum.SetJulianisch(std::prev(termin)->first);
    return true;
}

bool CSpielTermine::GetTerminAb(CDatum& datum) const {
    const auto termin = m_mapTermine.lower_bound(TagVon(datum));
    // Past the last date this steps back to it, so false is left for an empty map.
    if (termin == m_mapTermine.end()) return GetVorigerTermin(datum);
    datum.SetJulianisch(termin->first);
    return true;
}

void CSpielTermine::Save(CSpielstand* spielstand) const { Schreibe(spielstand, m_mapTermine); }

void CSpielTermine::Load(CSpielstand* spielstand) { Lies(spielstand, m_mapTermine); }

void NaechsterSpieltag(CDatum& datum) {
    const int tag = datum.GetWochentag();
    datum += tag == SONNTAG ? 2 : tag == MONTAG || tag == MITTWOCH || tag == FREITAG ? 1 : 0;
}

CDatum SpieltagAb(CDatum datum) {
    NaechsterSpieltag(datum);
    return datum;
}
