#pragma once

#include "world/City.h"

#include <map>
#include <tuple>
#include <vector>

class CTeam;

/// The region of a regional association's code (1 to 21), or -1.
int GetRegionVonLandesverband(int landesverband);

/// A country's regions as a grid of cells, and the league of each region.
class CLandkarte final {
public:
    CLandkarte() = default;
    explicit CLandkarte(CSpielstand* spielstand) { Load(spielstand); }
    /// False when there is no such map, or its bitmap is missing or too short.
    bool Init(int kartenIndex);
    /// Reads the cells from the map's bitmap; false when it is missing or too short.
    bool LadeBild();

    /// The number of regions that the map's cells mark.
    int GetAnzahlRegionen() const;
    /// The region that a cell value marks, or -1.
    int GetRegionIndex(int zellwert) const;
    /// From a point to the nearest cell of a region; -1 when the region has none.
    int GetAbstandQuadrat(int region, SKartenpunkt punkt) const;
    /// The team whose city lies outside the region and nearest to it.
    CTeam* FindeNaechstesTeam(const std::vector<CTeam*>& teams, int region, int* abstand) const;
    /// The league of a region's clubs; -1 when the region has none.
    void SetLiga(int region, int ligaId) { m_mapLigaDerRegion[region] = ligaId; }
    int GetLiga(int region) const;

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    int m_iKartenIndex = 0;
    std::vector<std::uint8_t> m_vZellen; ///< row by row from the top
    std::map<int, int> m_mapLigaDerRegion;
    mutable std::map<std::tuple<int, int, int>, int> m_mapAbstaende;
};
