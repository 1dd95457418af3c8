#pragma once

#include "worldgen/WeltDaten.h"

/// What the library wants to know about a set of clubs before it hands out their squads.
struct SDBKaderVorbereitung {
    std::uint32_t m_u32VereinKey = 0;
    std::uint32_t m_u32AnzahlTeams = 0;
};

/// The world database, as its library hands it out. Every list is replaced, not appended to. The caller asks for the
/// country list first; per country for its leagues, then its clubs and squads, then its persons, youth names and
/// club figures. A country is named by its database ID.
class IDBInterface {
public:
    /// The templates of new stadiums.
    virtual void GetStadionvorlagen(int datensatz, std::vector<SDBStadion>& vorlagen) = 0;
    virtual void GetLand(int landId, SDBLand& land) = 0;
    /// A league, and the keys of its clubs.
    virtual void GetLiga(int ligaId, SDBLiga& liga, std::vector<std::uint32_t>& vereinKeys) = 0;
    virtual void GetVereine(int landId, std::vector<SDBVerein>& vereine, const SDBLand& land) = 0;
    /// The squads of those clubs, after GetKaderVorbereitung has been asked about the same keys.
    virtual void GetKader(const std::vector<std::uint32_t>& vereinKeys, std::vector<SDBTeam>& teams,
                          const std::vector<SDBKaderVorbereitung>& vorbereitung) = 0;
    virtual void GetKaderVorbereitung(const std::vector<std::uint32_t>& vereinKeys,
                                      std::vector<SDBKaderVorbereitung>& vorbereitung) = 0;
    /// The names of the country's youth players.
    virtual void GetSpielernamen(int landId, std::vector<SDBSpielername>& namen) = 0;
    /// The figures of the clubs' histories.
    virtual void GetVereinspersonen(int landId, std::vector<SDBVereinsperson>& personen) = 0;
    /// The first names and surnames of the name generator.
    virtual void GetNamensPool(SDBNamensPool& pool) = 0;
    /// The country's staff, presidents and other persons, with the club or country they belong to.
    virtual void GetLandEintraege(int landId, std::vector<SLandEintrag>& personen) = 0;
    /// Country 0 stands for all.
    virtual void GetSponsoren(int landId, std::vector<SDBSponsor>& sponsoren) = 0;
    virtual void GetCities(std::vector<SDBCity>& cities) = 0;
    /// The countries' names and IDs; false when the database has none to give.
    virtual bool GetLaenderListe(std::vector<SDBEintrag>& laender) = 0;
    /// The names and IDs of the country's leagues.
    virtual void GetLigenListe(const SDBLandSchluessel& land, std::vector<SDBEintrag>& ligen) = 0;
    virtual void GetVerbaende(std::vector<SDBVerband>& verbaende) = 0;
    /// The global record: start year, top players, first title holders and the names of the competitions.
    virtual void GetWelt(SDBWelt& welt) = 0;

protected:
    ~IDBInterface() = default;
};

/// The library's two entry points, "DBInterfaceCreate" and "DBInterfaceRelease".
using DBInterfaceCreateFunktion = bool(IDBInterface** datenbank, char* dateiname);
using DBInterfaceReleaseFunktion = void(IDBInterface** datenbank);
