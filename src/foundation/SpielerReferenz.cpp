#include "spielkern/SpielerReferenz.h"

#include "foundation/IdIndex.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"

#include <utility>

namespace {

/// How many references hold each player, 0 for none. Every copy of a reference counts here, so the count is an
/// array by ID: the season's transfer list alone is copied with thousands of references.
using Referenzzaehler = TIdIndex<std::int32_t, 0>;

Referenzzaehler& Zaehler() {
    static TDauerhaft<Referenzzaehler> zaehler;
    return zaehler.wert;
}

} // namespace

CSpielerReferenz& CSpielerReferenz::operator=(int id) {
    // The new player first: he may be the one who is released.
    if (id != -1) Zaehler().Set(id, Zaehler().Get(id) + 1);
    _SpielerFreigeben(std::exchange(m_iSpielerId, id));
    return *this;
}

void CSpielerReferenz::_SpielerFreigeben(int id) {
    if (id == -1) return;
    const std::int32_t zahl = Zaehler().Get(id);
    if (zahl == 0) return;
    Zaehler().Set(id, zahl - 1);
    if (zahl > 1) return;
    // A client learns of the deletion from its server.
    const CSpieler* const spieler = Verwaltung<CSpieler>().MitId(id);
    if (spieler && spieler->KannGeloeschtWerden() && !g_Sync.client) Verwaltung<CSpieler>().Remove(id);
}

bool CSpielerReferenz::DarfSpielerGeloeschtWerden(int id) { return Zaehler().Get(id) == 0; }

void CSpielerReferenz::Freigeben() { Zaehler().Clear(); }
