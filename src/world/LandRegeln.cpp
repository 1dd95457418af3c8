/*
 * Keeps the rules of each league by its id and works out from them the matchdays, the season plan
 * and the numbers of teams that go down and up. AddLigaRegeln limits the figures on entry, and the
 * other methods fetch them through FindeLigaRegeln. Matchdays run from GetRundenDaten through
 * BerechneSpieltage to GetSpieltageGesamt and the season plan. Promotion has no figure of its own:
 * it follows from the places that become free in the league above, shared among parallel leagues.
 */
#include "world/Liga.h"

#include <algorithm>
#include <array>

// durchgaenge counts the rounds beyond the first: 18 teams with 1 play 17 * 2 = 34 matchdays. With
// an odd number one team rests each time, so 5 teams need 5 matchdays per round. Values out of
// range give 0.
int BerechneSpieltage(int teams, int durchgaenge) {
    if (teams <= 0 || durchgaenge < 0 || durchgaenge > 3) return 0;
    return (teams % 2 == 1 ? teams : teams - 1) * (durchgaenge + 1);
}

namespace {

/// The figures of a league's rules that count teams or places. Each of them is worked into sums, differences and
/// matchday counts, and a referee is hired for every two teams: none can be more than a league's table has places.
template <class Konfig>
auto Teamzahlen(Konfig& regeln) {
    // The pointers lead into regeln, so they may be used only while it exists. As a template it
    // serves both the limiting of own rules and the checking of const ones.
    return std::array{
        &regeln.m_iAnzahlTeams,          &regeln.m_iDirekteAbsteiger,     &regeln.m_iRelegationsteams,
        &regeln.m_BlockA.m_iAnzahlTeams, &regeln.m_BlockA.m_iEigeneTeams, &regeln.m_BlockA.m_iErsterPlatz,
        &regeln.m_BlockB.m_iAnzahlTeams, &regeln.m_BlockB.m_iEigeneTeams, &regeln.m_BlockB.m_iErsterPlatz};
}

} // namespace

// Rules already stored for the id are replaced. Figures out of range are pulled to the nearest
// limit, and having rules makes the country playable.
void CLand::AddLigaRegeln(int ligaId, const SLigaKonfig& regeln) {
    SLigaKonfig& eigene = m_mapLigaRegeln[ligaId] = regeln;
    for (std::int32_t* zahl : Teamzahlen(eigene)) *zahl = std::clamp(*zahl, 0, CLiga::MAX_PLATZIERUNGEN);
    m_bSpielbar = true;
    MarkChanged();
}

// Tests the same figures against the same limits as AddLigaRegeln, but reports a bad one instead
// of correcting it.
bool CLand::SindLigaRegelnMoeglich(const SLigaKonfig& regeln) {
    const auto zahlen = Teamzahlen(regeln);
    return std::all_of(zahlen.begin(), zahlen.end(),
                       [](const std::int32_t* zahl) { return *zahl >= 0 && *zahl <= CLiga::MAX_PLATZIERUNGEN; });
}

const SLigaKonfig* CLand::FindeLigaRegeln(int ligaId) const {
    const auto eintrag = m_mapLigaRegeln.find(ligaId);
    return eintrag != m_mapLigaRegeln.end() ? &eintrag->second : nullptr;
}

// Always has something to return: the league's own rules, else the first ones stored in the
// country, else the defaults. Callers who must know whether a league has rules of its own need
// FindeLigaRegeln.
const SLigaKonfig& CLand::GetLigaRegeln(int ligaId) const {
    // Static because a reference to it is returned.
    static constexpr SLigaKonfig VORGABE{};
    if (const SLigaKonfig* regeln = FindeLigaRegeln(ligaId)) return *regeln;
    return m_mapLigaRegeln.empty() ? VORGABE : m_mapLigaRegeln.begin()->second;
}

SLigaRunde CLand::GetZusatzrunde(int ligaId, bool erste) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    return !regeln ? SLigaRunde() : erste ? regeln->m_BlockA : regeln->m_BlockB;
}

// 0 means no rules or a table that is not a group, -1 a group that is not active, anything else
// the first place of the group.
int CLand::GetZusatzrundenWert(TabellenArt art, int ligaId) const {
    if (!FindeLigaRegeln(ligaId) || !IstEinsVon(art, TabellenArt::GruppeA, TabellenArt::GruppeB)) return 0;
    const SLigaRunde runde = GetZusatzrunde(ligaId, art == TabellenArt::GruppeA);
    return runde.IstAktiv() ? runde.m_iErsterPlatz : -1;
}

int CLand::GetLigaTeamzahl(int ligaId) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    return regeln ? regeln->m_iAnzahlTeams : 0;
}

int CLand::GetRegelwertE(int ligaId) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    return regeln ? regeln->m_iRelegationsteams : 0;
}

int CLand::GetRegelwertEHalbiert(int ligaId) const {
    // The shift halves, rounding down: 4 teams give 2. Without own rules the value is already 0,
    // so it does no harm that GetLigaRegeln may answer with those of another league.
    return GetRegelwertE(ligaId) >> (GetLigaRegeln(ligaId).m_bRelegationEinTeam ? 0 : 1);
}

int CLand::GetLigaRundenzahl(int ligaId) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    if (!regeln) return 1;
    // A setting outside 0 to 3 gives 0 here, just as BerechneSpieltage gives no matchdays for it,
    // while a league without rules counts as one round.
    return regeln->m_iDurchgaenge >= 0 && regeln->m_iDurchgaenge <= 3 ? regeln->m_iDurchgaenge + 1 : 0;
}

int CLand::GetLigaSpieltage(int ligaId) const {
    // A league without rules of its own has no teams set, and so no matchdays.
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    return regeln ? BerechneSpieltage(regeln->m_iAnzahlTeams, regeln->m_iDurchgaenge) : 0;
}

// Fills both results only when it returns true, and neither pointer may be null.
bool CLand::GetRundenDaten(int ligaId, TabellenArt art, int* teams, int* durchgaenge) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    if (!regeln) return false;
    // The main table counts the teams that the league really has, while GetLigaSpieltage uses the
    // number from the rules. The two can differ.
    if (art == TabellenArt::Haupt) {
        const CLiga* liga = Finde<CLiga>(ligaId);
        if (!liga) return false;
        *teams = liga->GetAnzahlTeams();
        *durchgaenge = regeln->m_iDurchgaenge;
        return true;
    }
    // Any art other than GruppeA picks block B here, and the next line turns away those that are
    // not groups.
    const SLigaRunde& runde = art == TabellenArt::GruppeA ? regeln->m_BlockA : regeln->m_BlockB;
    if (!IstEinsVon(art, TabellenArt::GruppeA, TabellenArt::GruppeB) || !runde.IstAktiv()) return false;
    // A group plays as many teams as it is formed of, and its fixtures are drawn for them. The play-offs keep the
    // count as set: their fixtures are the same whatever it is.
    const CLiga* liga = Finde<CLiga>(ligaId);
    *teams = !liga                         ? runde.m_iAnzahlTeams
             : art == TabellenArt::GruppeB ? liga->GetAufstellungGruppeB(liga->GetAnzahlTeams()).m_iAnzahlTeams
             : runde.m_iModus == RundenModus::PlayOff
                 ? runde.m_iAnzahlTeams
                 : liga->GetAufstellungGruppeA(liga->GetAnzahlTeams()).m_iAnzahlTeams;
    *durchgaenge = runde.m_iDurchgaenge;
    return true;
}

int CLand::GetSpieltageDerRunde(int ligaId, TabellenArt art) const {
    int teams = 0;
    int durchgaenge = 0;
    return GetRundenDaten(ligaId, art, &teams, &durchgaenge) ? BerechneSpieltage(teams, durchgaenge) : 0;
}

int CLand::GetSpieltageGesamt(int ligaId, int* zusatz, int* basis) const {
    constexpr int PLAY_OFF_SPIELTAGE = 4;
    const RundenModus modus = GetZusatzrunde(ligaId, true).m_iModus;
    const int hauptrunde = GetSpieltageDerRunde(ligaId, TabellenArt::Haupt);
    // Play-offs count a fixed number of matchdays whatever their teams, a group those of its
    // fixtures, and other modes none.
    const int gruppeA = modus == RundenModus::PlayOff  ? PLAY_OFF_SPIELTAGE
                        : modus == RundenModus::Gruppe ? GetSpieltageDerRunde(ligaId, TabellenArt::GruppeA)
                                                       : 0;
    if (zusatz) *zusatz = gruppeA;
    if (basis) *basis = hauptrunde;
    return hauptrunde + gruppeA;
}

// Sets out the season as main round, then the groups, then relegation. With a main round of 34,
// group A of 10, group B of 14 and relegation the total is 34 + 14 + 2 = 50, as the groups run
// side by side.
SSaisonplanung CLand::BerechneSaisonplanung(const CLiga* liga) const {
    const int ligaId = liga->GetId();
    SSaisonplanung planung;
    planung.relegation = GetRegelwertEHalbiert(ligaId) > 0 ? 2 : 0;
    GetSpieltageGesamt(ligaId, &planung.gruppeA, &planung.hauptrunde);
    const int gruppeB = GetSpieltageDerRunde(ligaId, TabellenArt::GruppeB);
    if (GetZusatzrunde(ligaId, false).m_iModus == RundenModus::MitUnterligen) {
        planung.gruppeB = gruppeB;
        // Group B with the lower leagues is timed to end with the league above: if that one needs
        // 38 matchdays and the group 14, it waits 24. The lowest level does not wait.
        if (liga->GetStufe() < UNTERSTE_LIGASTUFE)
            planung.wartezeitB = std::max(GetSpieltageGesamt(liga->GetUebergeordneteLigaId()) - gruppeB, 0);
    } else {
        // Without lower leagues involved, both groups share one stretch, which must be long enough
        // for the longer of them.
        planung.gruppeA = std::max(planung.gruppeA, gruppeB);
    }
    planung.gesamt =
        planung.hauptrunde + std::max(planung.wartezeitB + planung.gruppeB, planung.gruppeA) + planung.relegation;
    return planung;
}

int CLand::GetAbsteigerzahl(int ligaId) const {
    // A German third division makes room for the champion of every league below it.
    if (const CLiga* liga = m_eTyp == LaenderTyp::GER ? Finde<CLiga>(ligaId) : nullptr; liga && liga->GetStufe() == 2) {
        // Each league directly below adds one place, so the number follows the leagues that exist
        // and not the rules.
        return static_cast<int>(std::count_if(m_vLigen.begin(), m_vLigen.end(), [ligaId](const CLiga* l) {
            return l->GetUebergeordneteLigaId() == ligaId;
        }));
    }
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    return regeln ? regeln->m_iDirekteAbsteiger : 0;
}

// Counts the places that may become free: direct relegation, the relegation matches and, on
// request, the league's own teams in group B.
int CLand::GetAbgaenge(int ligaId, bool mitGruppeB) const {
    const SLigaKonfig* regeln = FindeLigaRegeln(ligaId);
    if (!regeln) return 0;
    if (!mitGruppeB || regeln->m_BlockB.m_iModus != RundenModus::MitUnterligen)
        return GetAbsteigerzahl(ligaId) + GetRegelwertEHalbiert(ligaId);
    // The own teams that group B takes are in danger: as many as it is formed with, no more than it has places and
    // the main table has teams.
    const CLiga* liga = Finde<CLiga>(ligaId);
    // Without the league object only the number from the rules is available.
    const int eigene =
        liga ? liga->GetAufstellungGruppeB(liga->GetAnzahlTeams()).m_iEigeneTeams : regeln->m_BlockB.m_iEigeneTeams;
    return GetAbsteigerzahl(ligaId) + GetRegelwertEHalbiert(ligaId) + eigene;
}

// Shares places among the parallel leagues beneath one upper league. With 4 leagues below 2, each
// upper one has 2 beneath it.
int CLand::VerteileAufstiegsplaetze(const CLiga* liga, int plaetze) const {
    if (liga->GetStufe() == 0) return 0;
    const CLiga* obere = Finde<CLiga>(liga->GetUebergeordneteLigaId());
    const int oben = obere ? GetAnzahlLigenDerStufe(obere->GetStufe()) : 0;
    const int staffeln = oben > 0 ? GetAnzahlLigenDerStufe(liga->GetStufe()) / oben : 0;
    // Rounds up, so 3 places for 2 leagues give each of them 2. If no upper league is found,
    // staffeln is 0 and the places stay undivided.
    return staffeln > 1 ? (plaetze + staffeln - 1) / staffeln : plaetze;
}

int CLand::GetAufsteigerzahl(const CLiga* liga) const {
    return VerteileAufstiegsplaetze(liga, GetAbsteigerzahl(liga->GetUebergeordneteLigaId()));
}

// Unlike GetAufsteigerzahl, this includes places that are only at stake in relegation matches or
// group B, so it is an upper figure.
int CLand::GetAufsteigerzahlMitRelegation(const CLiga* liga) const {
    return VerteileAufstiegsplaetze(liga, GetAbgaenge(liga->GetUebergeordneteLigaId(), true));
}
