/*
 * Tracks changed objects for the next sync package. Merke enters an object in its class's map and
 * Vergiss takes it out; the maps hold bare pointers, so the object's own note of class and ID must
 * match its entry.
 */
#include "foundation/SyncObject.h"

#include "foundation/Basis.h"
#include "spielkern/Spielstand.h"

#include <array>

ChangedMap& GetChangedMap(SyncKlasse klasse) {
    static TDauerhaft<std::array<ChangedMap, Zahl(SyncKlasse::Keine)>> maps;
    return maps.wert[Zahl(klasse)];
}

void LeereChangedMaps() {
    for (int klasse = 0; klasse < Zahl(SyncKlasse::Keine); ++klasse) {
        ChangedMap& map = GetChangedMap(static_cast<SyncKlasse>(klasse));
        for (const auto& [id, objekt] : map) objekt->m_eGemerktIn = SyncKlasse::Keine;
        map.clear();
    }
}

// Vergiss uses the stored class and ID, as the derived GetSyncKennung is out of reach here.
CSyncObject::~CSyncObject() { Vergiss(); }

CSyncObject& CSyncObject::operator=(const CSyncObject& anderes) {
    m_u64Maske = anderes.m_u64Maske;
    m_bNeu = anderes.m_bNeu;
    return *this;
}

void CSyncObject::Merke() {
    if (!g_Sync.synchronisiert) return;
    const auto [klasse, id] = GetSyncKennung();
    if (id == -1 || klasse == SyncKlasse::Keine || (klasse == m_eGemerktIn && id == m_iGemerkteId)) return;
    Vergiss();
    CSyncObject*& eintrag = GetChangedMap(klasse)[id];
    // The displaced object must lose its mark, or its own Vergiss would later erase this entry.
    if (eintrag) eintrag->m_eGemerktIn = SyncKlasse::Keine;
    eintrag = this;
    m_eGemerktIn = klasse;
    m_iGemerkteId = id;
}

void CSyncObject::Vergiss() {
    if (m_eGemerktIn != SyncKlasse::Keine) GetChangedMap(m_eGemerktIn).erase(m_iGemerkteId);
    m_eGemerktIn = SyncKlasse::Keine;
}

void CSyncObject::VollGeschrieben(const CSpielstand* spielstand) {
    if (!spielstand->IsNetworkPackage()) return;
    m_bNeu = false;
    m_u64Maske = 0;
}
