/*
 * Resolves a player's links to squad, club, national team, line-up, suspensions and agent, and
 * keeps both ends in step when they change. Links are mostly held as IDs with -1 for none and
 * looked up on demand, so callers have to expect a null pointer. Leaving the world takes two
 * passes: VerarbeiteVereinsloseSpieler flags players without ties, and LoescheVerwaisteSpieler
 * checks the flagged ones again, clears the flag of those who have found a tie and removes those
 * who may go.
 */
#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/System.h"
#include "people/Berater.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "spielkern/SpielerReferenz.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "world/Land.h"

// The club lookups below build on this one, so a player without a squad yields -1 as club ID and a
// null club.
CKader* CSpieler::GetKaderObjekt() const {
    return m_stContract.m_i32TeamId == -1 ? nullptr : Finde<CKader>(m_stContract.m_i32TeamId);
}

std::int32_t CSpieler::GetVereinId() const {
    const CKader* kader = GetKaderObjekt();
    return kader ? kader->GetVereinId() : -1;
}

CVerein* CSpieler::GetVereinObjekt() const {
    const std::int32_t id = GetVereinId();
    return id == -1 ? nullptr : Finde<CVerein>(id);
}

IVerein* CSpieler::GetVerein() const { return GetVereinObjekt(); }

// The link is kept in the game logic, not in the player. The squad's class is checked before the
// cast, so an ID that leads to another kind of squad gives null.
CNationalTeam* CSpieler::GetNationalteam() const {
    const std::int32_t id = GetLogik()->GetNationalteamDesSpielers(GetId());
    CKader* kader = id == -1 ? nullptr : Finde<CKader>(id);
    if (!kader || kader->GetKaderKlasse() != KaderKlasse::Nationalteam) return nullptr;
    return AlsKlasse<CNationalTeam>(kader);
}

// A nationality is the language number of a country, so countries with the same number count as
// one nationality. Without a country or its data the result is -1.
std::int32_t CSpieler::NationalitaetVon(const CLand* land) {
    const SLandDaten* daten = land ? land->GetLandDaten() : nullptr;
    return daten ? daten->m_iSprache : -1;
}

bool CSpieler::HatNationalitaet(std::int32_t nationalitaet) const {
    if (std::find(m_vecNationalitaeten.begin(), m_vecNationalitaeten.end(), nationalitaet) !=
        m_vecNationalitaeten.end())
        return true;
    // His own country counts even if it is not in the list. The null test matters: a missing
    // country would turn into -1 and match a question for -1.
    const CLand* land = GetLandObjekt();
    return land && NationalitaetVon(land) == nationalitaet;
}

bool CSpieler::HatNationalitaetDesLandes(const CLand* land) const {
    return land && HatNationalitaet(NationalitaetVon(land));
}

// Only the list is searched for duplicates, so the nationality of his own country can be entered
// in it as well.
void CSpieler::AddNationalitaetDesLandes(const CLand* land) {
    if (!land) return;
    const std::int32_t nationalitaet = NationalitaetVon(land);
    if (std::find(m_vecNationalitaeten.begin(), m_vecNationalitaeten.end(), nationalitaet) !=
        m_vecNationalitaeten.end())
        return;
    m_vecNationalitaeten.push_back(nationalitaet);
    MarkChanged(Feld::Nationalitaeten);
}

// A player without a team may move at once; one under contract needs his permission flag or the
// second half of the season.
bool CSpieler::DarfJetztWechseln() const {
    return m_stContract.m_i32TeamId == -1 || DarfWechseln() || GetSaisonphase(Heute()) == Saisonphase::Rueckrunde;
}

// Line-ups.

CAufstellung* CSpieler::GetAufstellung(std::int32_t teamArt) const {
    CTeam* team = teamArt == TeamArt::Verein     ? GetTeamObjekt()
                  : teamArt == TeamArt::National ? GetNationalteam()
                                                 : nullptr;
    return team ? team->GetAufstellungObjekt() : nullptr;
}

// Numbers the eleven first and the bench after it, so bench place 2 gives kElf + 2. A bench result
// of -1 has to be caught before the addition, or it would name the last place on the pitch.
int CSpieler::GetAufstellungsIndex(std::int32_t teamArt) const {
    const CAufstellung* aufstellung = GetAufstellung(teamArt);
    if (!aufstellung) return -1;
    const int platz = aufstellung->GetIndex(m_iSpielerId);
    if (platz != -1) return platz;
    const int bank = aufstellung->GetErsatzIndex(m_iSpielerId);
    return bank == -1 ? -1 : IAufstellung::kElf + bank;
}

CPosition* CSpieler::GetPositionObjekt(std::int32_t teamArt) const {
    CAufstellung* aufstellung = GetAufstellung(teamArt);
    return aufstellung ? aufstellung->GetPositionVonSpieler(m_iSpielerId) : nullptr;
}

void CSpieler::SetzeAufstellungsPosition(std::int32_t teamArt, int platz) {
    if (CAufstellung* aufstellung = GetAufstellung(teamArt)) {
        // He leaves the bench before he takes the place, so that he does not stand in the line-up
        // twice. The place number is passed on unchecked.
        aufstellung->RemoveErsatzspieler(m_iSpielerId);
        aufstellung->SetSpieler(platz, m_iSpielerId);
    }
}

void CSpieler::VerlasseAufstellung(std::int32_t teamArt) {
    // The team itself is needed here, not just its line-up, because it knows whether he is playing
    // at this moment.
    const CTeam* const team = teamArt == TeamArt::Verein     ? GetTeamObjekt()
                              : teamArt == TeamArt::National ? GetNationalteam()
                                                             : nullptr;
    if (CAufstellung* aufstellung = team ? team->GetAufstellungObjekt() : nullptr) {
        aufstellung->RemoveErsatzspieler(m_iSpielerId);
        // On the pitch of his team's live match he plays it out; the final whistle takes him out of the eleven.
        if (!team->SpieltGeradeFuerUns(m_iSpielerId)) aufstellung->RemoveSpieler(m_iSpielerId);
    }
}

// Suspensions.

int CSpieler::AddSperre(const CSpielerSperre* sperre) {
    // Only the ID is stored, so the suspension must already be registered under it. The return
    // value is the new number of entries, not an index.
    m_vecSperren.push_back(sperre->GetId());
    MarkChanged(Feld::Sperren);
    return static_cast<int>(m_vecSperren.size());
}

void CSpieler::RemoveSperre(std::int32_t sperreId) {
    const auto eintrag = std::find(m_vecSperren.begin(), m_vecSperren.end(), sperreId);
    if (eintrag == m_vecSperren.end()) return;
    // An ID that is not his has been turned away above, so he cannot delete another player's
    // suspension. The iterator is still used afterwards; Remove must therefore leave m_vecSperren
    // alone.
    Verwaltung<CSpielerSperre>().Remove(sperreId);
    m_vecSperren.erase(eintrag);
    MarkChanged(Feld::Sperren);
}

// The squad and the loan.

void CSpieler::SetVertragLeiheId(std::int32_t vertragId) {
    // A player out on loan stands among the future players of the team that owns him.
    const CSpielerVertrag* haupt = Finde<CSpielerVertrag>(m_stContract.m_i32VertragHauptId);
    if (CTeam* team = haupt ? haupt->GetTeamObjekt() : nullptr) {
        if (vertragId == -1)
            team->RemoveZukuenftigerSpieler(m_iSpielerId);
        else
            team->AddZukuenftigerSpieler(m_iSpielerId);
    }
    m_stContract.m_i32VertragLeiheId = vertragId;
    MarkChanged(Feld::Vertrag);
}

void CSpieler::SetzeTeamIdDirekt(std::int32_t teamId) {
    // Whoever joins a team must no longer be marked for deletion.
    if (teamId != -1) SetKannGeloeschtWerdenFlag(false);
    const std::int32_t alt = m_stContract.m_i32TeamId;
    Setze(m_stContract.m_i32TeamId, teamId, Feld::Vertrag);
    if (alt != teamId) {
        // Both squads remember their strikers, and both memories are out of date once he has
        // moved. An ID of -1 on either side is skipped by the helper.
        VergissStuermerDesKaders(alt);
        VergissStuermerDesKaders(teamId);
    }
}

void CSpieler::VergissStuermerDesKaders(std::int32_t teamId) {
    if (const CKader* kader = teamId == -1 ? nullptr : Finde<CKader>(teamId)) kader->VergissStuermer();
}

void CSpieler::ResetBeiVereinswechsel() {
    m_au8Einsatz.fill(0);
    MarkChanged(Feld::Einsatz);
    // Only the flag is cleared; grade and proposed penalty stay in the record, but the next
    // offence then starts from its own grade.
    m_stDisziplinarVerstoss.bIstAktuell = false;
    MarkChanged(Feld::Verstoss);
    SetMotivation(100);
    SetWillBleiben(true);
    SetDarfWechseln(false);
    SetErpresst(false);
    LoescheNoten();
}

// The agent.

CBerater* CSpieler::GetBeraterObjekt() const {
    std::int32_t id = GetLogik()->GetBeraterDesSpielers(m_iSpielerId);
    if (id == -1) {
        // Some callers only ask; a player who lacks an agent gets one here.
        const_cast<CSpieler*>(this)->WeiseBeraterZu();
        // The assignment may find nobody, so the link is read again instead of being taken for
        // granted.
        id = GetLogik()->GetBeraterDesSpielers(m_iSpielerId);
    }
    return id == -1 ? nullptr : Finde<CBerater>(id);
}

// A player who lacks an agent is given one when the game deals with his agent, not when he is looked at: the agent is
// drawn, and a draw at the moment of looking would make the game depend on what the front end looked at, and when.
IBerater* CSpieler::GetBerater() const {
    const std::int32_t id = GetLogik()->GetBeraterDesSpielers(m_iSpielerId);
    return id == -1 ? nullptr : Finde<CBerater>(id);
}

// With a key, that key alone decides this call. If it finds no agent, the player stays without
// one, but the key is now 0 and the next call draws from his country's agents, or from all agents
// if the country has none.
void CSpieler::WeiseBeraterZu() {
    const CBerater* berater = nullptr;
    if (m_iBeraterSchluessel != 0) {
        // The world database's key serves once: no savegame keeps it, so a game that asked with it again would go on
        // otherwise than the same game loaded, where a player whose agent it did not find is given one of his country.
        berater = Verwaltung<CBerater>().GetByLookupKey(std::exchange(m_iBeraterSchluessel, 0));
    } else {
        const CLand* land = GetLandObjekt();
        if (!land) return;
        const std::vector<int>& ids = land->GetBeraterIds();
        if (!ids.empty()) {
            berater = Finde<CBerater>(ids[Zufall(static_cast<std::uint32_t>(ids.size()))]);
        } else {
            const int anzahl = Verwaltung<CBerater>().GetAnzahl();
            // With no agents at all, the count minus 1 would become a huge unsigned number as
            // upper bound of the draw.
            if (anzahl == 0) return;
            const std::uint32_t platz = GetRandom()->RandRangeU(0, static_cast<std::uint32_t>(anzahl - 1));
            berater = Verwaltung<CBerater>().GetAt(static_cast<int>(platz));
        }
    }
    if (berater) GetLogik()->SetBeraterDesSpielers(m_iSpielerId, berater->GetId());
}

// Leaving the world.

void CSpieler::SetzeKannGeloeschtWerden() {
    CLogik* logik = GetLogik();
    if (CNationalTeam* nationalteam = GetNationalteam()) {
        // Both ends of the link are cut: the team's list and the ID in the game logic. With the
        // first alone, GetNationalteam would still lead to a team that has dropped him.
        nationalteam->RemoveSpieler(this, false);
        logik->SetNationalteamDesSpielers(m_iSpielerId, -1);
    }
    SetKannGeloeschtWerdenFlag(true);
    logik->Transfermarkt().RemoveSpielerCommand(m_iSpielerId, false);
}

// Flags players without team, national team, negotiation or listing, and deletes nobody.
void CSpieler::VerarbeiteVereinsloseSpieler() {
    const CTransfermarkt& transfermarkt = GetLogik()->Transfermarkt();
    for (CSpieler* spieler : Verwaltung<CSpieler>().Alle()) {
        if (spieler->KannGeloeschtWerden() || spieler->m_stContract.m_i32TeamId != -1) continue;
        if (spieler->GetNationalteamId() != -1 || spieler->m_stContract.m_i32VerhandlungsId != -1) continue;
        if (transfermarkt.IstGelistet(spieler->m_iSpielerId)) continue;
        spieler->SetzeKannGeloeschtWerden();
    }
}

void CSpieler::LoescheVerwaisteSpieler(bool nurLangeVereinslose) {
    // Free for over a year: hired, or set free, before this day.
    const std::uint32_t stichtag = Heute().GetJulianisch() - 372;
    for (CSpieler* spieler : Verwaltung<CSpieler>().Alle()) {
        if (!spieler->KannGeloeschtWerden()) continue;
        const bool ohneBindung = spieler->m_stContract.m_i32TeamId == -1 && spieler->GetNationalteamId() == -1 &&
                                 spieler->m_stContract.m_i32VerhandlungsId == -1;
        // A tie found since he was flagged saves him, and the flag goes so that later passes skip
        // him.
        if (!ohneBindung) {
            spieler->SetKannGeloeschtWerdenFlag(false);
            continue;
        }
        // On day 2455000 the limit is 2454628: a player dated 2454700 is kept for now and stays
        // flagged, one dated 2454600 goes on to the last test.
        if (nurLangeVereinslose && spieler->m_stContract.m_u32AngestelltSeit > stichtag) continue;
        // References elsewhere in the game can still hold him back. Removal happens inside the
        // loop, so the result of Alle() must remain iterable meanwhile.
        if (CSpielerReferenz::DarfSpielerGeloeschtWerden(spieler->m_iSpielerId))
            Verwaltung<CSpieler>().Remove(spieler->m_iSpielerId);
    }
}

IPosition* CSpieler::GetPosition(std::int32_t teamArt) const { return GetPositionObjekt(teamArt); }

std::int32_t CSpieler::GetPositionsWert(std::int32_t faehigkeit, std::int32_t teamArt) const {
    const int wert = ZuInt(GetFaehigkeitMitFortschritt(faehigkeit));
    // On his place in the line-up he plays that place's part of the team; otherwise his own.
    const CPosition* position = GetPositionObjekt(teamArt);
    const MannschaftsteilTyp teil = position ? position->GetMannschaftsteil() : GetMannschaftsteil();
    return GetFaehigkeitImMannschaftsteil(wert, teil, faehigkeit);
}
