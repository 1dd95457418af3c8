// What a player is worth to a team: the fee a buyer pays, the salary he asks and the salary a team offers. Each is a
// base amount times a chain of factors; the tables are the tuning of the transfer market.

#include "contracts/Bewertung.h"

#include "contracts/SpielerVertrag.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <array>

namespace NVerhandlung {

namespace {

/// The running product is rounded to a float after every step.
class CFaktor {
public:
    void operator*=(float f) { m_fWert = static_cast<float>(static_cast<double>(m_fWert) * f); }
    float Wert() const { return m_fWert; }

private:
    float m_fWert = 1.0f;
};

constexpr std::array<float, 4> kAbloeseNachRolle = {1.6f, 1.2f, 1.0f, 0.9f};
constexpr std::array<float, 7> kAbloeseNachFinanzklasse = {0.75f, 0.9f, 1.0f, 1.05f, 1.1f, 1.15f, 1.3f};
constexpr std::array<float, 7> kGehaltNachFinanzklasse = {0.75f, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.15f};
/// By the seller's league level less the buyer's, from -3 (or below) to +3 (or above): a player from a higher
/// league costs more.
constexpr std::array<float, 7> kAbloeseNachLigaabstand = {1.8f, 1.5f, 1.2f, 1.0f, 0.8f, 0.5f, 0.2f};
constexpr std::array<float, 9> kAbloeseNachPaar = {1.3f, 1.2f, 1.1f, 1.05f, 1.0f, 0.95f, 0.9f, 0.85f, 0.8f};
/// Only the first three pairs move a salary.
constexpr std::array<float, 3> kGehaltNachPaar = {1.1f, 1.0f, 0.95f};
/// By generosity, 0 the most generous.
constexpr std::array<float, 4> kAngebotNachGrosszuegigkeit = {1.1f, 1.0f, 0.9f, 0.8f};
/// By league level 0 to 2; lower leagues and no league 0.7.
constexpr std::array<float, 3> kAngebotNachLiga = {1.0f, 0.9f, 0.8f};
/// A player whose contract runs out, or who has none, knows his price.
constexpr float kFreierSpieler = 1.15f;
/// By talent 0 to 10: the fee by the buyer's estimate of it, the salary a player asks by his real talent, and the
/// salary a team offers by its estimate. A talent the table does not reach moves nothing.
using Talenttabelle = std::array<float, 11>;
constexpr Talenttabelle kAbloeseNachTalent = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.05f, 1.1f, 1.1f, 1.2f, 1.2f, 1.35f};
constexpr Talenttabelle kForderungNachTalent = {1.0f, 0.85f, 0.85f, 0.85f, 0.95f, 0.95f,
                                                1.0f, 1.0f,  1.05f, 1.05f, 1.15f};
constexpr Talenttabelle kAngebotNachTalent = {1.0f, 1.0f, 1.0f, 1.0f, 0.85f, 0.95f, 1.0f, 1.0f, 1.05f, 1.05f, 1.15f};

float NachTalent(const Talenttabelle& tabelle, int talent) {
    return talent >= 0 && talent < static_cast<int>(tabelle.size()) ? tabelle[static_cast<std::size_t>(talent)] : 1.0f;
}

int Niveau(const CTeam* team) {
    const CLand* const land = team ? Finde<CLand>(team->GetLandId()) : nullptr;
    return land ? land->GetFussballNiveau() : 0;
}

int Finanzklasse(const CTeam* team) { return team ? std::clamp(Zahl(team->GetFinanzklasse()), 0, 6) : 2; }

int LigaStufe(const CTeam* team) { return team ? team->GetLigaStufe() : KEINE_LIGASTUFE; }

/// The same for every call about this player and this team.
int Paarstreuung(const CSpieler* spieler, const CTeam* team) {
    const auto summe =
        static_cast<std::uint32_t>(spieler->GetId()) + static_cast<std::uint32_t>(team ? team->GetId() : -1);
    return static_cast<int>(summe % 9);
}

const CSpielerVertrag* Vertrag(const CSpieler* spieler) {
    const CSpielerVertrag* const leihe = spieler->GetLeihvertragObjekt();
    return leihe ? leihe : Konkret(spieler->GetHauptvertrag());
}

bool IstSpaeterVertrag(const CSpielerVertrag* vertrag) { return vertrag && vertrag->EndetInDieserSaison(); }

bool IstNationalspieler(const CSpieler* spieler) { return spieler->GetNationalteam() != nullptr; }

float LandesFaktorSpieler(const CTeam* team) { return (9.0f * static_cast<float>(Niveau(team)) + 20.0f) / 100.0f; }
float LandesFaktorKaeufer(const CTeam* team) { return (5.0f * static_cast<float>(Niveau(team)) + 60.0f) / 100.0f; }

float Potenz(float basis, int exponent) {
    CFaktor f;
    for (int i = 0; i < std::min(exponent, 4); ++i) f *= basis;
    return f.Wert();
}

std::uint32_t Gehaltsbasis(const CSpieler* spieler, const CTeam* team, const CSpielerVertrag* vertrag) {
    return static_cast<std::uint32_t>(spieler->BerechneGehalt(team, vertrag, -1.0f));
}

} // namespace

std::uint64_t BerechneAbloese(std::int32_t rolle, const CSpieler* spieler, const CTeam* team, int konkurrenten) {
    if (!spieler) return 0;
    const CTeam* const eigenesTeam = spieler->GetTeamObjekt();
    CFaktor f;
    f *= rolle >= 0 && rolle < 4 ? kAbloeseNachRolle[rolle] : 1.0f;
    f *= kAbloeseNachFinanzklasse[Finanzklasse(team)];
    if (eigenesTeam) f *= LandesFaktorSpieler(eigenesTeam);
    f *= LandesFaktorKaeufer(team);
    // A buyer from the top division pays no premium and gets no discount for the league.
    if (eigenesTeam && LigaStufe(team) != 0) {
        const int abstand = std::clamp(LigaStufe(eigenesTeam) - LigaStufe(team), -3, 3);
        f *= kAbloeseNachLigaabstand[abstand + 3];
    }
    f *= NachTalent(kAbloeseNachTalent, spieler->GetGeschaetztesTalent(team ? team->GetId() : -1));
    f *= Potenz(1.05f, konkurrenten);
    if (IstNationalspieler(spieler)) f *= 1.15f;
    f *= kAbloeseNachPaar[Paarstreuung(spieler, team)];

    float gesamt = f.Wert();
    if (GetLogik()->IstAufTransferliste(spieler->GetId())) gesamt = 0.6f * gesamt;
    // Only a third of the combined factor's distance from 1 reaches the fee; each step in single precision, as the
    // factors are.
    const float abstand = gesamt - 1.0f;
    const float drittel = abstand * 0.33333334f;
    const float anteil = drittel + 1.0f;
    const std::uint32_t wert = spieler->GetMarktwert(true, 0);
    return ZuInt<std::uint64_t>(static_cast<double>(wert) * anteil);
}

std::int32_t BerechneGehaltsforderung(const CSpieler* spieler, const CTeam* team, bool fuerLaufendenVertrag) {
    if (!spieler) return 0;
    const CSpielerVertrag* const vertrag = Vertrag(spieler);
    const std::uint32_t basis = Gehaltsbasis(spieler, team, vertrag);
    CFaktor f;
    f *= kGehaltNachFinanzklasse[Finanzklasse(team)];
    f *= LandesFaktorKaeufer(team);
    if (IstNationalspieler(spieler)) f *= 1.05f;
    if (const int paar = Paarstreuung(spieler, team); paar < 3) f *= kGehaltNachPaar[paar];
    f *= NachTalent(kForderungNachTalent, spieler->GetTalent());
    if (IstSpaeterVertrag(vertrag) || (!vertrag && !fuerLaufendenVertrag)) f *= kFreierSpieler;
    return ZuInt(static_cast<double>(basis) * f.Wert());
}

std::int32_t BerechneAngebotswert(std::int32_t rolle, const CTeam* team, const CSpieler* spieler, int konkurrenten) {
    if (!spieler) return 0;
    const CSpielerVertrag* const vertrag = Vertrag(spieler);
    const CTeam* const eigenesTeam = spieler->GetTeamObjekt();
    const std::uint32_t basis = Gehaltsbasis(spieler, team, vertrag);
    const auto ligaFaktor = [](const CTeam* t) {
        const int stufe = t ? LigaStufe(t) : KEINE_LIGASTUFE;
        return stufe >= 0 && stufe < 3 ? kAngebotNachLiga[stufe] : 0.7f;
    };
    CFaktor f;
    f *= rolle >= 0 && rolle < 4 ? kAngebotNachGrosszuegigkeit[rolle] : 1.0f;
    f *= kGehaltNachFinanzklasse[Finanzklasse(team)];
    if (eigenesTeam) f *= LandesFaktorSpieler(eigenesTeam);
    f *= LandesFaktorKaeufer(team);
    f *= ligaFaktor(eigenesTeam);
    f *= ligaFaktor(team);
    f *= Potenz(1.03f, konkurrenten);
    if (IstNationalspieler(spieler)) f *= 1.05f;
    if (const int paar = Paarstreuung(spieler, team); paar < 3) f *= kGehaltNachPaar[paar];
    f *= NachTalent(kAngebotNachTalent, spieler->GetGeschaetztesTalent(team ? team->GetId() : -1));
    if (IstSpaeterVertrag(vertrag) || !vertrag) f *= kFreierSpieler;
    return ZuInt(static_cast<double>(basis) * f.Wert());
}

} // namespace NVerhandlung
