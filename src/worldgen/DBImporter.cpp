/*
 * Loads the world database's library on demand and copies its contents into plain records for the
 * cache export. The default importer takes its interface from one shared loader, reads the country
 * list at once, and destroys the loader when it goes. The other readers then ask for one country's
 * data or for global lists. A missing library or database is no error here: the interface is null
 * and the results stay empty.
 */
#include "worldgen/DBImporter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/Log.h"
#include "game/EntwicklerOptionen.h"
#include "platform/Modul.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "worldgen/DBLoader.h"

namespace {

// Owned by the two functions below: GetDBLoader creates it, ZerstoereDBLoader deletes it.
CDBLoader* g_pLoader = nullptr;

/// The list that an operation of the database fills; empty without a database.
template <class T, class Operation, class... Argumente>
T Hole(IDBInterface* datenbank, Operation operation, Argumente... argumente) {
    T ergebnis;
    // The result is passed last, so only operations whose output is their last parameter fit.
    // GetVereine takes the country after its list and is called directly in LeseVereine.
    if (datenbank) (datenbank->*operation)(argumente..., ergebnis);
    return ergebnis;
}

} // namespace

bool CDBLoader::Load() {
    if (m_pModul) return false;
    char dateiname[260];
    // The entry point takes a char* and not a const one, hence the local buffer.
    InFeld(dateiname, GetEntwicklerOptionen().m_strDatendatei);
    m_pModul = NPlattform::LadeModul("DBInterface.dll");
    if (!m_pModul) return false;
    auto* create =
        reinterpret_cast<DBInterfaceCreateFunktion*>(NPlattform::FindeFunktion(m_pModul, "DBInterfaceCreate"));
    // When the entry point is missing or fails, the module stays loaded, and Release frees it
    // later.
    return create && create(&m_pInterface, dateiname);
}

void CDBLoader::Release() {
    // Without the library a game still starts, and plays from the caches.
    if (!m_pModul) return;
    void* release = NPlattform::FindeFunktion(m_pModul, "DBInterfaceRelease");
    if (!release) {
        NPlattform::Meldungsfenster("Error", "Cannot release dbinterface.dll");
        std::exit(-1);
    }
    // The interface has to go before the module, since the code that releases it lives in the
    // library.
    reinterpret_cast<DBInterfaceReleaseFunktion*>(release)(&m_pInterface);
    NPlattform::GibModulFrei(m_pModul);
    // Allows Load to run again on this loader.
    m_pModul = nullptr;
}

CDBLoader* GetDBLoader() {
    if (!g_pLoader) {
        g_pLoader = new CDBLoader;
        // The result is dropped on purpose of the null interface, which tells callers the same. A
        // failed load is not tried again until the loader has been destroyed.
        g_pLoader->Load();
    }
    return g_pLoader;
}

// The pointer is cleared before the loader is deleted, so a later GetDBLoader makes a fresh one.
// Without a loader this does nothing.
void ZerstoereDBLoader() { delete std::exchange(g_pLoader, nullptr); }

CDBImporter::CDBImporter() : CDBImporter(GetDBLoader()->GetInterface()) {}

CDBImporter::CDBImporter(IDBInterface* datenbank) : m_pDatenbank(datenbank) { LadeLaender(); }

CDBImporter::~CDBImporter() { ZerstoereDBLoader(); }

// Keeps only countries of a known type, with no type and no database ID twice; the first one
// listed wins. The exporter finds countries and names their files by these two values.
void CDBImporter::LadeLaender() {
    std::vector<SDBEintrag> liste;
    if (!m_pDatenbank || !m_pDatenbank->GetLaenderListe(liste)) return;
    for (const SDBEintrag& eintrag : liste) {
        SDBLand land;
        // The list holds only names and IDs, so each full record is fetched on its own, into a
        // fresh object that carries nothing over from the country before.
        m_pDatenbank->GetLand(eintrag.m_iId, land);
        if (!IstLaenderTyp(land.m_iLaenderTyp)) {
            DebugLog("The world database lists a country of the unknown type %d (%s): it is left out",
                     land.m_iLaenderTyp, eintrag.m_strName);
            continue;
        }
        // Each country's cache file is found by its type: a second country of the same type would never be written.
        if (FindeLand(land.m_iLaenderTyp)) {
            DebugLog("The world database lists a second country of type %d (%s): it is left out", land.m_iLaenderTyp,
                     eintrag.m_strName);
            continue;
        }
        // Its land file is named by its database ID: a second country of one ID would overwrite the first's.
        if (std::ranges::find(m_vLaender, land.m_iDBId, &SDBLand::m_iDBId) != m_vLaender.end()) {
            DebugLog("The world database lists a second country of ID %d (%s): it is left out", land.m_iDBId,
                     eintrag.m_strName);
            continue;
        }
        m_vLaender.push_back(std::move(land));
    }
}

// The pointer leads into the importer's own list, so changes made through it reach GetLaender too,
// as with the league flag that the export sets. It is valid only while that list does not grow.
SDBLand* CDBImporter::FindeLand(std::int32_t laenderTyp) {
    for (SDBLand& land : m_vLaender) {
        if (land.m_iLaenderTyp == laenderTyp) return &land;
    }
    return nullptr;
}

std::vector<SDBLiga> CDBImporter::LeseLigen(const SDBLand& land) const {
    std::vector<SDBLiga> ligen;
    const SDBLandSchluessel schluessel{{}, land.m_iDBId};
    for (const SDBEintrag& eintrag :
         Hole<std::vector<SDBEintrag>>(m_pDatenbank, &IDBInterface::GetLigenListe, schluessel)) {
        SDBLiga& liga = ligen.emplace_back();
        // Reached only with a database, since Hole gives an empty list without one. The club keys
        // go into the league's own record.
        m_pDatenbank->GetLiga(eintrag.m_iId, liga, liga.m_vVereinKeys);
    }
    return ligen;
}

// Without a database both lists stay as the caller passed them.
void CDBImporter::LeseVereine(const SDBLand& land, std::vector<SDBVerein>& vereine, std::vector<SDBTeam>& teams) const {
    if (!m_pDatenbank) return;
    m_pDatenbank->GetVereine(land.m_iDBId, vereine, land);
    std::vector<std::uint32_t> keys;
    for (const SDBVerein& verein : vereine) keys.push_back(verein.m_iKey);
    std::vector<SDBKaderVorbereitung> vorbereitung;
    // The squads can be asked for only after this call, with the same keys in both.
    m_pDatenbank->GetKaderVorbereitung(keys, vorbereitung);
    m_pDatenbank->GetKader(keys, teams, vorbereitung);
}

std::vector<SDBSpielername> CDBImporter::LeseSpielernamen(const SDBLand& land) const {
    return Hole<std::vector<SDBSpielername>>(m_pDatenbank, &IDBInterface::GetSpielernamen, land.m_iDBId);
}

std::vector<SDBVereinsperson> CDBImporter::LeseVereinspersonen(const SDBLand& land) const {
    return Hole<std::vector<SDBVereinsperson>>(m_pDatenbank, &IDBInterface::GetVereinspersonen, land.m_iDBId);
}

std::vector<SLandEintrag> CDBImporter::LeseLandEintraege(const SDBLand& land) const {
    return Hole<std::vector<SLandEintrag>>(m_pDatenbank, &IDBInterface::GetLandEintraege, land.m_iDBId);
}

std::vector<SDBCity> CDBImporter::LeseCities() const {
    return Hole<std::vector<SDBCity>>(m_pDatenbank, &IDBInterface::GetCities);
}

std::vector<SDBSponsor> CDBImporter::LeseSponsoren() const {
    return Hole<std::vector<SDBSponsor>>(m_pDatenbank, &IDBInterface::GetSponsoren, 0);
}

std::vector<SDBVerband> CDBImporter::LeseVerbaende() const {
    return Hole<std::vector<SDBVerband>>(m_pDatenbank, &IDBInterface::GetVerbaende);
}

SDBNamensPool CDBImporter::LeseNamensPool() const {
    return Hole<SDBNamensPool>(m_pDatenbank, &IDBInterface::GetNamensPool);
}

// Without a database this is a default record and not a failure. ExportAll does not get this far
// then, because it stops at an empty country list.
SDBWelt CDBImporter::LeseWelt() const { return Hole<SDBWelt>(m_pDatenbank, &IDBInterface::GetWelt); }
