#include "spielkern/SpielerReferenz.h"

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"

#include <unordered_map>
#include <utility>

namespace {

/// How many references hold each player.
std::unordered_map<int, int>& Zaehler() {
    static TDauerhaft<std::unordered_map<int, int>> zaehler;
    return zaehler.wert;
}

} // namespace

CSpielerReferenz& CSpielerReferenz::operator=(int id) {
    // The new player first: he may be the one who is released.
    if (id != -1) ++Zaehler()[id];
    _SpielerFreigeben(std::exchange(m_iSpielerId, id));
    return *this;
}

void CSpielerReferenz::_SpielerFreigeben(int id) {
    if (id == -1) return;
    const auto it = Zaehler().find(id);
    if (it == Zaehler().end() || --it->second > 0) return;
    Zaehler().erase(it);
    // A client learns of the deletion from its server.
    const CSpieler* const spieler = Verwaltung<CSpieler>().MitId(id);
    if (spieler && spieler->KannGeloeschtWerden() && !g_Sync.client) Verwaltung<CSpieler>().Remove(id);
}

bool CSpielerReferenz::DarfSpielerGeloeschtWerden(int id) { return !Zaehler().contains(id); }

void CSpielerReferenz::Freigeben() { Zaehler().clear(); }
