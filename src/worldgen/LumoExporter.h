#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "worldgen/WeltDaten.h"

class CDBImporter;

/// The version of the cache format that this library writes.
inline constexpr std::uint32_t kCacheVersion = 7;
/// From this version on every cache file ends with a checksum, and one that does not is damaged.
inline constexpr std::uint32_t kCacheVersionMitPruefsumme = 7;

/// The head of the caches that are not land files.
struct SCacheKopf {
    /// The first two are filled in laender.bin only; together they say which database the caches stem from.
    std::array<std::uint32_t, 16> m_au32Satzgroessen{};
    std::array<std::uint16_t, 8> m_au16Zeitstempel{};
    std::uint32_t m_u32Magic = 0;
    std::uint32_t m_u32Version = kCacheVersion;
    std::uint32_t m_u32Anzahl = 0;
    std::uint32_t m_u32Kopfgroesse = 96;
};
static_assert(sizeof(SCacheKopf) == 96);

/// Writes and reads the binary world caches. A reader answers false for a missing, foreign or truncated file.
class CLumoExporter final {
public:
    CLumoExporter();

    /// The folder of the caches, below the data folder and the working folder.
    const std::string& GetOrdner() const { return m_strOrdner; }
    /// A cache file of the folder without its checksum; empty, with a debug line, when it cannot be read or does not
    /// match its checksum, or has lost the checksum that a cache of its version carries.
    std::string Lies(const std::string& name) const;

    /// Whether the caches stem from the present database file. Without that file they count as current.
    bool CheckLaenderHeader() const;
    /// The name of the first cache file that is missing or cannot be read to its end, in the folder; empty when all
    /// can. A land file counts for each country of the country list.
    std::string ErsterDefekterCache();
    /// When a cache cannot be read, writes all of them anew from the database, with a debug line that names it.
    /// False when one could not be read and the database could not replace it.
    bool ErneuereDefekteCaches();
    /// Fills record sizes and time stamp; false when there is no database file.
    static bool MakeHeader(SCacheKopf& kopf);
    /// Writes every cache from the database, signalling range and progress; false when there is no database or a
    /// file cannot be written. The country list, which marks the caches as current, is written last.
    bool ExportAll();
    // Each writer makes one cache file from the database and answers whether it could be written.
    bool WriteNamensPool(const CDBImporter& importer) const;
    /// Also notes in the importer's country record whether the country has leagues. A country that the database
    /// does not know is passed over.
    bool WriteLand(std::int32_t laenderTyp, CDBImporter& importer) const;
    bool WriteVerbaende(const CDBImporter& importer) const;
    bool WriteSponsoren(const CDBImporter& importer) const;
    bool WriteCities(const CDBImporter& importer) const;
    bool WriteLaender(CDBImporter& importer) const;

    // Each loader replaces the list with the records of its cache.
    bool LoadLaender(std::vector<SDBLand>& laender, SDBWelt& welt) const;
    bool LoadVerbaende(std::vector<SDBVerband>& verbaende) const;
    bool LoadSponsoren(std::vector<SDBSponsor>& sponsoren) const;
    bool LoadCities(std::vector<SDBCity>& cities) const;

    /// One land file is open at a time; the readers below append from it.
    bool OpenLand(std::int32_t dbId);
    /// Whether a land file was open.
    bool CloseLand();
    bool ReadLigen(std::vector<SDBLiga>& ligen) const;
    bool ReadLandEintraege(std::list<SLandEintrag>& personen) const;
    bool ReadSpielernamen(std::vector<SDBSpielername>& namen) const;
    bool ReadVereinspersonen(std::vector<SDBVereinsperson>& personen) const;
    /// Marks the club as taken. A team that the club does not have is left alone.
    bool ReadVerein(std::uint32_t key, SDBVerein& verein, SDBTeam& profis, SDBTeam& amateure);
    /// Strength and key of every club not yet taken, the strongest first.
    void ReadFreieVereine(std::vector<std::pair<std::uint32_t, std::uint32_t>>& vereine) const;

private:
    /// Whether the country's land file reads to its end, every club included, and a new game can be made of it: its
    /// leagues are the country's and list clubs of the file, and each club's country, by type, is one of the list.
    bool LandLesbar(const SDBLand& land, const std::array<bool, ANZAHL_LAENDERTYPEN + 1>& typen);
    struct SLandKopf {
        std::uint32_t magic = 0;
        std::uint32_t version = kCacheVersion;
        std::uint32_t ligen = 0;
        std::uint32_t vereine = 0;
        std::uint32_t personen = 0;
        std::uint32_t spielernamen = 0;
        std::uint32_t vereinspersonen = 0;
        std::uint32_t reserve = 0;
        std::uint32_t ligenAb = 0;
        std::uint32_t personenAb = 0;
        std::uint32_t spielernamenAb = 0;
        std::uint32_t vereinspersonenAb = 0;
    };
    struct SVereinsIndex {
        std::uint32_t key = 0;
        std::uint32_t profisKey = 0;
        std::uint32_t staerke = 0;
        std::uint32_t amateureKey = 0;
        std::uint32_t ab = 0;
    };

    /// The entry that a club is read from: the first of its key. Null for a key that the index lacks.
    const SVereinsIndex* ErsterEintrag(std::uint32_t key) const;

    /// Writes the file with its checksum.
    bool Schreibe(const std::string& name, const std::string& inhalt) const;
    /// Whether the file, which does not end with a checksum, ought to: its own version, where it has one, or else
    /// the version of the folder's country list, says so.
    bool BrauchtPruefsumme(const std::string& name, std::string_view inhalt) const;

    std::string m_strOrdner;
    bool m_bLandOffen = false;
    std::string m_strLanddatei;
    SLandKopf m_LandKopf;
    std::vector<SVereinsIndex> m_vIndex;
    std::vector<bool> m_vGenommen;
    /// Each key of the index with the place of its first entry, by key.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_vErsteEintraege;
};
