#pragma once

#include <vector>

#include "worldgen/WeltDaten.h"

class CDateninitialisierung;
class CLand;
class CVerein;
class IDBInterface;

/// Reads the world database for the cache export. Without a database every list stays empty.
class CDBImporter final {
public:
    CDBImporter();
    /// Reads that database instead of the library's.
    explicit CDBImporter(IDBInterface* datenbank);
    CDBImporter(const CDBImporter&) = delete;
    CDBImporter& operator=(const CDBImporter&) = delete;
    /// Releases the library.
    ~CDBImporter();

    /// The database's countries, read when the importer is made.
    std::vector<SDBLand>& GetLaender() { return m_vLaender; }
    /// The country of that type; null when the database has none.
    SDBLand* FindeLand(std::int32_t laenderTyp);

    // Each reader gives what the database holds, for one country where it takes one.
    std::vector<SDBLiga> LeseLigen(const SDBLand& land) const;
    /// The clubs, and the squads of their teams.
    void LeseVereine(const SDBLand& land, std::vector<SDBVerein>& vereine, std::vector<SDBTeam>& teams) const;
    std::vector<SDBSpielername> LeseSpielernamen(const SDBLand& land) const;
    std::vector<SDBVereinsperson> LeseVereinspersonen(const SDBLand& land) const;
    std::vector<SLandEintrag> LeseLandEintraege(const SDBLand& land) const;
    std::vector<SDBCity> LeseCities() const;
    std::vector<SDBSponsor> LeseSponsoren() const;
    std::vector<SDBVerband> LeseVerbaende() const;
    SDBNamensPool LeseNamensPool() const;
    SDBWelt LeseWelt() const;

    /// Makes up a club with its staff while a game runs, modelled on one of that league level (5: any).
    /// Null when the country has no club to model it on.
    static CVerein* CreateVerein(CLand* land, int ligaStufe = 5);

private:
    void LadeLaender();

    std::vector<SDBLand> m_vLaender;
    IDBInterface* m_pDatenbank;
};
