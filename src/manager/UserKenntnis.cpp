// What a manager sees of players and of his club's plans: hidden strengths, the display index, missing camps.

#include "economy/Vereinskapital.h"
#include "manager/UserUmfeld.h"
#include "platform/System.h"

namespace {

// A developer's switch that shows every hidden strength. It is read once, when the library is loaded: setting the
// variable while the game runs changes nothing.
const bool g_bZeigeVersteckteStaerken =
    NPlattform::Umgebungsvariable("QUARVEL2007_ZEIGE_VERSTECKTE_STAERKEN").has_value();

} // namespace

SStaerkenVerdeckung CUser::GetStaerkenVerdeckung(const ISpieler* spieler) const {
    if (g_bZeigeVersteckteStaerken) return {0, 0};
    CVereinsbestandteileUser* teile = GetVereinObjekt() ? GetVereinsbestandteile() : nullptr;
    if (teile && spieler) {
        const std::uint8_t status =
            teile->GetKenntnisstufe(const_cast<CSpieler*>(static_cast<const CSpieler*>(spieler)));
        if (status == 3 || status == 4) return {0, 0};
        if (status == 2) return {0x90, 0x60};
    }
    return {0xF0, 0xE0};
}

SStaerkenVerdeckung CUser::GetStaerkenVerdeckungFuerId(std::int32_t spielerId) const {
    return GetStaerkenVerdeckung(Finde<CSpieler>(spielerId));
}

std::uint8_t CUser::GetSpielerstatus(const ISpieler* spieler) const {
    CVereinsbestandteileUser* teile = GetVereinObjekt() ? GetVereinsbestandteile() : nullptr;
    if (!teile || !spieler) return 1;
    return teile->GetKenntnisstufe(const_cast<CSpieler*>(static_cast<const CSpieler*>(spieler)));
}

std::int32_t CUser::BerechneSpielerIndex(const ISpieler* spieler, std::uint8_t k) const {
    if (!spieler) return 0;
    // Two IDs near the top of what a counter gives pass 31 bits together.
    const std::int64_t r = (std::int64_t{spieler->GetId()} + GetId() + k) % 10;
    if (r < 0) return 0;
    if (static_cast<std::int32_t>(spieler->GetMannschaftsteil()) != 0) return static_cast<std::int32_t>(r) + 1;
    if (r <= 1) return 11;
    if (r <= 7) return static_cast<std::int32_t>(r) + 10;
    return 18;
}

std::int32_t CUser::GetFehlendeAnzahl() const {
    // Camps a club of each financial level is expected to hold, by league level 0 to 3.
    static constexpr std::int32_t kZiel[5][4] = {
        {1, 1, -1, -1}, {2, 1, -1, -1}, {2, 2, -1, -1}, {3, 2, 1, 1}, {4, 3, 1, 1}};
    CVereinsbestandteileUser* teile = GetVereinObjekt() ? GetVereinsbestandteile() : nullptr;
    const IVereinskapital* kapital = teile ? teile->GetVereinskapital() : nullptr;
    const CLiga* liga = GetProfis() ? GetLiga() : nullptr;
    if (!kapital || !liga || liga->GetStufe() < 0 || liga->GetStufe() >= 4) return -1;
    const int x = kapital->GetFinanzStufe();
    if (x < 1 || x > 5) return -1;
    const std::int32_t ziel = kZiel[x - 1][liga->GetStufe()];
    return ziel == -1 ? -1 : ziel - GetAnzahlTrainingslager();
}

int CUser::BerechneKenntnisstufe(const CSpieler* spieler) const {
    const CVerein* const verein = GetVereinObjekt();
    if (!spieler || !verein) return 1;
    const CTeam* const team = spieler->GetTeamObjekt();
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    const int stufe = liga ? liga->GetStufe() : 5;

    // A player of the manager's own country at his first team's level is known through and through. Two teams that
    // play in no league play at no level together: their players would all be shown exactly.
    const CLiga* const eigeneLiga = GetLiga();
    if (team && team->GetLandId() == verein->GetLandId() && eigeneLiga && eigeneLiga->GetStufe() == stufe) return 5;
    if (!liga) return 1;
    if (liga->GetLandId() == verein->GetLandId() || liga->GetLandId() == CAngestellte::GetLandId()) {
        static constexpr int kNachStufe[4] = {5, 4, 3, 2};
        if (stufe >= 0 && stufe < 4) return kNachStufe[stufe];
    }
    // The top leagues of the great football countries are followed everywhere.
    const CLand* const land = liga->GetLand();
    if (land && land->IstTopLand()) return stufe == 0 ? 4 : 1;
    return 1;
}
