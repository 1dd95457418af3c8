/*
 * Measures how far clubs lie from the regions of a country map and ties regional leagues to those
 * regions. Init reads a bitmap whose cell values stand for regions; GetAbstandQuadrat scans these
 * cells and remembers its results, and FindeNaechstesTeam compares teams by them.
 * CLand::InitRegionalkarte gives each region one of nine leagues, judged by where their teams come
 * from, and the country takes over the map only when no region is left without one. A savegame
 * holds the map's index, its cell count and the leagues, while the cells are read from the bitmap
 * again on loading.
 */
#include "world/Landkarte.h"

#include "clubs/Verein.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int REGIONEN = 9;

struct SKartenbeschreibung {
    LaenderTyp land;
    const char* datei;
    int breite;
    int hoehe;
    // The position is the region's number: on the German map a cell of value 203 belongs to region
    // 2.
    std::array<int, REGIONEN> zellwerte;
};

constexpr SKartenbeschreibung KARTEN[] = {
    {LaenderTyp::GER,
     "Support\\012_Deutschland_Regionalkarte.bmp",
     640,
     480,
     {239, 150, 203, 126, 80, 47, 32, 116, 167}},
};
constexpr int DEUTSCHLANDKARTE = 0;
constexpr int REGIONALE_STUFE = 3;
/// Without the map, the sixth and the seventh regional league become twins.
constexpr std::size_t ERSTE_ZWILLINGSLIGA = 5;
constexpr std::size_t ZWEITE_ZWILLINGSLIGA = 6;
constexpr std::size_t BEGINN_DER_ZELLEN = 1074;

bool IstKarte(int index) { return index >= 0 && index < std::ssize(KARTEN); }

/// The region from which most of a league's teams come, or -1.
int GetHauptregion(const CLiga& liga) {
    std::array<int, REGIONEN> teams{};
    for (int i = 0; i < liga.GetAnzahlTeams(); ++i) {
        const CTeam* team = liga.GetTeam(i);
        const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
        if (const int region = verein ? GetRegionVonLandesverband(verein->GetLandesverband()) : -1; region >= 0)
            ++teams[region];
    }
    // On a tie the lowest region number wins, since max_element returns the first maximum.
    const auto meiste = std::max_element(teams.begin(), teams.end());
    return *meiste > 0 ? static_cast<int>(meiste - teams.begin()) : -1;
}

} // namespace

// The argument is an index into the table: 12 gives region 3, while 0, negative numbers and those
// above 21 give -1.
int GetRegionVonLandesverband(int landesverband) {
    constexpr int REGION[] = {-1, 0, 1, 1, 1, 4, 4, 4, 0, 0, 0, 2, 3, 2, 5, 5, 5, 6, 7, 7, 7, 8};
    return landesverband >= 0 && landesverband < std::ssize(REGION) ? REGION[landesverband] : -1;
}

bool CLandkarte::Init(int kartenIndex) {
    if (!IstKarte(kartenIndex)) return false;
    m_iKartenIndex = kartenIndex;
    return LadeBild();
}

bool CLandkarte::LadeBild() {
    m_vZellen.clear();
    // Remembered distances hold only for the cells they were measured on.
    m_mapAbstaende.clear();
    const SKartenbeschreibung& karte = KARTEN[m_iKartenIndex];
    // Bitmap rows are padded to a multiple of four bytes: 640 cells take 640 bytes, 641 would take
    // 644.
    const std::size_t zeilenlaenge = (karte.breite + 3) / 4 * 4;
    const std::optional<std::string> bild = GetFileHandler()->ReadAll(karte.datei);
    if (!bild) return false;
    if (bild->size() < BEGINN_DER_ZELLEN + zeilenlaenge * karte.hoehe) {
        DebugLog("The map %s is too short for %dx%d cells", karte.datei, karte.breite, karte.hoehe);
        return false;
    }
    // A bitmap holds its rows from the bottom up.
    for (int zeile = karte.hoehe - 1; zeile >= 0; --zeile) {
        const char* anfang = bild->data() + BEGINN_DER_ZELLEN + zeilenlaenge * zeile;
        // The padding is left out, so a cell's index is its row from the top times the width, plus
        // its column.
        m_vZellen.insert(m_vZellen.end(), anfang, anfang + karte.breite);
    }
    return true;
}

int CLandkarte::GetAnzahlRegionen() const { return static_cast<int>(KARTEN[m_iKartenIndex].zellwerte.size()); }

int CLandkarte::GetRegionIndex(int zellwert) const {
    const auto& werte = KARTEN[m_iKartenIndex].zellwerte;
    const auto wert = std::find(werte.begin(), werte.end(), zellwert);
    return wert != werte.end() ? static_cast<int>(wert - werte.begin()) : -1;
}

int CLandkarte::GetLiga(int region) const {
    const auto eintrag = m_mapLigaDerRegion.find(region);
    return eintrag != m_mapLigaDerRegion.end() ? eintrag->second : -1;
}

// Gives the smallest squared distance from the point to a cell of the region, or -1 if there is no
// such region or no cell bears its value.
int CLandkarte::GetAbstandQuadrat(int region, SKartenpunkt punkt) const {
    if (region < 0 || region >= GetAnzahlRegionen()) return -1;
    // The -1 entered here marks "nothing found yet" during the scan and stays as the remembered
    // answer if no cell matches, so a fruitless scan is not repeated either.
    const auto [eintrag, neu] = m_mapAbstaende.try_emplace({region, punkt.x, punkt.y}, -1);
    int& kleinster = eintrag->second;
    if (!neu) return kleinster;
    const SKartenbeschreibung& karte = KARTEN[m_iKartenIndex];
    for (int zelle = 0; zelle < std::ssize(m_vZellen); ++zelle) {
        if (m_vZellen[zelle] != karte.zellwerte[region]) continue;
        // With a width of 640, cell 1283 lies in column 3 of row 2.
        const SKartenpunkt feld{zelle % karte.breite, zelle / karte.breite};
        // As far as 32 bits hold: a point beyond is as far as can be.
        const auto abstand = static_cast<int>(
            std::min<std::uint64_t>(AbstandQuadrat(punkt, feld), std::numeric_limits<std::int32_t>::max()));
        if (kleinster < 0 || abstand < kleinster) kleinster = abstand;
    }
    return kleinster;
}

CTeam* CLandkarte::FindeNaechstesTeam(const std::vector<CTeam*>& teams, int region, int* abstand) const {
    CTeam* naechstes = nullptr;
    *abstand = 0;
    for (CTeam* team : teams) {
        const CVerein* verein = team->GetVereinObjekt();
        const CCity* stadt = verein ? Finde<CCity>(verein->GetCityId()) : nullptr;
        const int entfernung = stadt ? GetAbstandQuadrat(region, stadt->GetPosition()) : -1;
        // A distance of 0, a city on a cell of the region itself, is passed over like -1. At equal
        // distances the earlier team stays.
        if (entfernung > 0 && (!naechstes || entfernung < *abstand)) {
            naechstes = team;
            *abstand = entfernung;
        }
    }
    return naechstes;
}

void CLandkarte::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, m_iKartenIndex, KARTEN[m_iKartenIndex].breite * KARTEN[m_iKartenIndex].hoehe,
             m_mapLigaDerRegion);
}

void CLandkarte::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    int index = -1;
    int zellen = 0;
    a(index, zellen);
    // The index is checked first, so KARTEN is not read outside its bounds; the cell count must
    // then fit the map of that index.
    a.Pruefe(IstKarte(index) && zellen == KARTEN[index].breite * KARTEN[index].hoehe);
    a(m_mapLigaDerRegion);
    if (a.Ok()) Init(index);
}

void CLand::InitRegionalkarte() {
    if (!m_bSpielbar) return;
    std::vector<CLiga*> ligen;
    GetLigenDerStufe(ligen, REGIONALE_STUFE);
    if (m_eTyp == KARTEN[DEUTSCHLANDKARTE].land && ligen.size() == REGIONEN) BaueRegionalkarte(ligen);
    MarkChanged();
}

void CLand::BaueRegionalkarte(const std::vector<CLiga*>& ligen) {
    m_pLandkarte.reset();
    auto karte = std::make_unique<CLandkarte>();
    if (!karte->Init(DEUTSCHLANDKARTE)) {
        ligen[ERSTE_ZWILLINGSLIGA]->SetPartnerLiga(ligen[ZWEITE_ZWILLINGSLIGA]->GetId());
        return;
    }
    for (CLiga* liga : ligen) {
        const int region = GetHauptregion(*liga);
        if (region < 0) return;
        karte->SetLiga(region, liga->GetId());
        // The region is passed up to the leagues above as well, so a higher league gathers the
        // regions of the leagues below it.
        for (int stufe = REGIONALE_STUFE; liga && stufe >= 0;
             --stufe, liga = Finde<CLiga>(liga->GetUebergeordneteLigaId()))
            liga->AddRegion(region);
    }
    // Nine leagues cover nine regions only if no two share a main region; otherwise the map is
    // dropped here.
    for (int region = 0; region < REGIONEN; ++region) {
        if (karte->GetLiga(region) == -1) return;
    }
    for (CVerein* verein : m_vVereine) {
        // Only clubs without a region get one, so a region already set is kept.
        if (verein->GetRegion() == -1) verein->SetRegion(GetRegionVonLandesverband(verein->GetLandesverband()));
    }
    // Ownership passes to the country only after all checks; from then on WaehleAufsteiger prefers
    // candidates from a league's own regions.
    m_pLandkarte = std::move(karte);
    m_bRegionalkarte = true;
}
