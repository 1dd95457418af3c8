/*
 * Runs England's two knockout cups with late entrants and the single match that opens the season.
 * Both cups start with the lower levels and add stronger clubs between rounds, and each tells
 * beforehand which clubs a coming date may claim. A round can take two match days, through replays
 * in one cup and second legs in the other, so flags on the cup record whether the round is half
 * played or ready to be drawn on. The season's opener takes its two clubs from the league and the
 * holder of the first cup.
 */
#include "cups/PokalHilfen.h"
#include "cups/domestic/Ligapokale.h"
#include "cups/domestic/NationalePokale.h"

#include <algorithm>

using namespace NPokal;

namespace {

// Rounds count from 0. The field goes 80, 40, then 20 winners and 44 clubs of the top two levels
// make 64, then 32, 16, 8, and in round 6 the last 4.
constexpr int FA_CUP_HALBFINALE = 6;
constexpr int FA_CUP_TEAMS_OHNE_LIGA = 32;
// Here 72 teams start, 36 winners and 12 first-division clubs make 48, 24 and the other 8 make 32,
// then 16, 8, and in round 5 the last 4.
constexpr int LIGAPOKAL_HALBFINALE = 5;

// The sizes belong to the test, since the numbers of late entrants and rounds only work out with
// 20 + 24 + 24 + 24 clubs.
bool HatVierLigen() {
    return EinzigeLiga(LaenderTyp::ENG, 0, 20) && EinzigeLiga(LaenderTyp::ENG, 1, 24) &&
           EinzigeLiga(LaenderTyp::ENG, 2, 24) && EinzigeLiga(LaenderTyp::ENG, 3, 24);
}

} // namespace

void CFACup::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (!IstAllgemeinerPokal()) Block<CSchreiber>(spielstand, SpielstandTag::FACup, m_vEntschiedeneSpiele);
}

void CFACup::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    // A record of the general national cup holds none of the own rules' lists: a copy read from one keeps none.
    m_vEntschiedeneSpiele.clear();
    if (!IstAllgemeinerPokal()) Block<CLeser>(spielstand, SpielstandTag::FACup, m_vEntschiedeneSpiele);
}

bool CFACup::PruefeLigastruktur() const {
    return HatVierLigen() && TeamsOhneLiga(LaenderTyp::ENG).size() > FA_CUP_TEAMS_OHNE_LIGA;
}

// Gives 24 + 24 + 32 = 80 teams for the first round. The top two levels are left to
// HoleSpaeteinsteiger.
void CFACup::ErmittleTeilnehmer(Teams& teams) const {
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::ENG, 2));
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::ENG, 3));
    HaengeAn(teams, Staerkste(TeamsOhneLiga(LaenderTyp::ENG), FA_CUP_TEAMS_OHNE_LIGA));
}

// Adds nobody if the league structure does not hold, so a changed league system cannot bring in a
// field of the wrong size.
void CFACup::HoleSpaeteinsteiger(Teams& teams) const {
    if (!PruefeLigastruktur()) return;
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::ENG, 0));
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::ENG, 1));
}

void CFACup::RichteEin() {
    Teams teams;
    ErmittleTeilnehmer(teams);
    ZahleAntrittspraemie(teams, 30000);
    LoseKoRundeAus(teams, m_vPaarungen);
    // Eight rounds, and those before the semi-final carry a second day for replays. NimmtTeil
    // counts dates across the rounds, so a round added or a day dropped here shifts its indices.
    SetzeRundenplan(GetSaisonjahr(), {{0, {306, 308}},
                                      {0, {334, 336}},
                                      {1, {5, 7}},
                                      {1, {19, 21}},
                                      {1, {33, 35}},
                                      {1, {61, 63}},
                                      {1, {89}},
                                      {1, {138}}});
    // The replay day is no matchday that a club can count on.
    for (auto& [runde, spieltage] : m_mapSpieltageProRunde) spieltage = 1;
    SetzeRundenpraemien({30000, 40000, 60000, 80000, 100000, 170000, 240000, 510000});
    SetzeTeilnehmer(teams);
}

// Round 1 is the second round: its winners and the top two levels go into the draw for the third
// together.
void CFACup::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 1) HoleSpaeteinsteiger(teams);
}

// A match has to produce a winner in the general cup, from the semi-final on, and in a replay.
// Elsewhere a level result is allowed and leads to a replay.
bool CFACup::IstEntscheidungsspiel() const {
    return IstAllgemeinerPokal() || m_u8AktuelleRunde >= FA_CUP_HALBFINALE || m_bRueckspiel;
}

// Splits the first day of a round: level matches become ties with the sides exchanged, decided
// ones are kept by ID for the draw after the replays. Of 32 matches with 10 level, 10 are replayed
// and 22 remembered.
void CFACup::ErstelleWiederholungsspiele(const Spiele& spiele) {
    m_vPaarungen.clear();
    for (const CSpielbericht* spiel : spiele) {
        if (spiel->GetSiegerId() == -1)
            m_vPaarungen.push_back(Paarung(spiel->GetTeam2Id(), spiel->GetTeam1Id()));
        else
            m_vEntschiedeneSpiele.push_back(spiel->GetId());
    }
}

// Only a match of this cup in this round that had a winner is a tie decided at the first attempt, and a tie is
// between two of the round's field, neither of whom plays another of the day's or the decided matches: the list may
// come from a savegame. A level match goes on through its replay alone, or both its sides would.
void CFACup::HoleEntschiedeneSpiele(Spiele& spiele) const {
    // Holds the list by reference, so it also sees matches added in the loop below. An ID stored
    // twice is therefore refused the second time, because its teams already play.
    const auto spieltSchon = [&spiele](int teamId) {
        return std::ranges::any_of(spiele, [teamId](const CSpielbericht* anderes) {
            return anderes->GetTeam1Id() == teamId || anderes->GetTeam2Id() == teamId;
        });
    };
    for (const int id : m_vEntschiedeneSpiele) {
        CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        if (!spiel || spiel->GetWettbewerbId() != m_iId || spiel->GetRunde() != m_u8AktuelleRunde ||
            spiel->GetSiegerId() == -1)
            continue;
        const int heim = spiel->GetTeam1Id();
        const int gast = spiel->GetTeam2Id();
        if (IstTeilnehmer(heim) && IstTeilnehmer(gast) && !spieltSchon(heim) && !spieltSchon(gast))
            spiele.push_back(spiel);
    }
}

// Runs twice for a round with replays. The first pass sets up the replays and marks the round as
// half played; the second joins the replays with the remembered matches and draws on from the full
// set, for example 10 + 22 = 32 winners.
void CFACup::RundeBeendet(const Spiele& spiele) {
    if (IstAllgemeinerPokal()) return CPokal::RundeBeendet(spiele);
    Spiele runde = spiele;
    if (IstEntscheidungsspiel()) {
        // Must come before the list is cleared and before the round moves on, as it accepts only
        // matches of the current round.
        HoleEntschiedeneSpiele(runde);
        m_vEntschiedeneSpiele.clear();
        if (!IstFinale()) NaechsteRundeAuslosen(runde);
        RueckeSelbstVor();
    } else {
        ErstelleWiederholungsspiele(runde);
        m_bRueckspiel = true;
        m_bRundenendeVorbereitet = true;
    }
    CEigenerPokal::RundeBeendet(runde);
}

bool CFACup::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (IstAllgemeinerPokal() || !PruefeLigastruktur()) return CPokal::NimmtTeil(datum, team);
    if (IstDabei(team)) return true;
    // Dates 0 and 1 are the first round and its replay day, when only the starting field is
    // expected.
    if (IstTermin(datum, 0) || IstTermin(datum, 1))
        return ErwartetEnthaelt(0, team, [this](Teams& erwartet) { ErmittleTeilnehmer(erwartet); });
    // Date 4 opens the third round, after two rounds of two days each. Until that round is drawn
    // its field is unknown, so the starters and the late entrants all count as possible players.
    if ((IstTermin(datum, 4) || IstAbTermin(datum, 5)) && m_u8AktuelleRunde != 2) {
        return ErwartetEnthaelt(1, team, [this](Teams& erwartet) {
            ErmittleTeilnehmer(erwartet);
            HoleSpaeteinsteiger(erwartet);
        });
    }
    return false;
}

// The first seven amounts repeat entries 1 to 7 of the list in RichteEin, and the last is half of
// 510000.
int CFACup::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({40000, 60000, 80000, 100000, 170000, 240000, 510000, 255000}, runde, m_u8AnzahlRunden - 1);
}

void CEnglandLigaPokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Schreibe(spielstand, m_mapErstligaRangliste);
}

void CEnglandLigaPokal::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Lies(spielstand, m_mapErstligaRangliste);
}

bool CEnglandLigaPokal::SindTeamsMoeglich() const {
    // The first division's ranking of the season's start says who joins in which round.
    return CPokal::SindTeamsMoeglich() && IstRanglisteDesLandes(m_mapErstligaRangliste);
}

bool CEnglandLigaPokal::PruefeLigastruktur() const { return HatVierLigen(); }

void CEnglandLigaPokal::ErmittleTeilnehmer(Teams& teams) const {
    for (int stufe : {1, 2, 3}) HaengeAn(teams, TeamsDerStufe(LaenderTyp::ENG, stufe));
}

// Places 0 to 7 of the ranking taken at the start. HoleRestlicheErstligisten begins at 8, so both
// limits must change together, or clubs would enter twice or not at all.
void CEnglandLigaPokal::HoleSpitzenteams(Teams& teams) const {
    for (CTeam* team : AusRangliste(m_mapErstligaRangliste, 0, 8)) NimmAuf(teams, team);
}

void CEnglandLigaPokal::HoleRestlicheErstligisten(Teams& teams) const {
    for (CTeam* team : AusRangliste(m_mapErstligaRangliste, 8)) NimmAuf(teams, team);
}

void CEnglandLigaPokal::Starten() {
    // Cleared before the test, so a cup that is switched off keeps no ranking of an earlier
    // season.
    m_mapErstligaRangliste.clear();
    if (m_eTyp == PokalTyp::Keiner || !PruefeLigastruktur()) return SchalteAb();
    LeseLigaTabelle(EinzigeLiga(LaenderTyp::ENG, 0), m_mapErstligaRangliste);
    Teams teams;
    ErmittleTeilnehmer(teams);
    // Set for the whole edition, so that single matches are not played to a decision and the final has no neutral
    // ground.
    m_bHinUndRueckspiel = true;
    SetzeRundenplan(GetSaisonjahr(),
                    {{0, {219}}, {0, {254}}, {0, {275}}, {0, {310}}, {0, {345}}, {1, {16, 23}}, {1, {54}}});
    SetzeRundenpraemien({0, 0, 0, 0, 0, 0, 500000});
    StarteKoRunde(teams);
}

// Each group joins at the end of the round before its first match: places from 8 on for round 1,
// the top eight for round 2.
void CEnglandLigaPokal::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 0) HoleRestlicheErstligisten(teams);
    if (m_u8AktuelleRunde == 1) HoleSpitzenteams(teams);
}

// Builds the widest field a date could have while its round is not yet drawn: the lower levels for
// the first date, plus 12 first-division clubs for the second, plus the top eight from the third
// on.
bool CEnglandLigaPokal::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (!PruefeLigastruktur()) return CPokal::NimmtTeil(datum, team);
    if (IstDabei(team)) return true;
    const bool zweiteRunde = IstTermin(datum, 1) && m_u8AktuelleRunde != 1;
    const bool spaeter = IstAbTermin(datum, 2) && m_u8AktuelleRunde != 2;
    Teams erwartet;
    if (IstTermin(datum, 0) || zweiteRunde || spaeter) ErmittleTeilnehmer(erwartet);
    if (zweiteRunde || spaeter) HoleRestlicheErstligisten(erwartet);
    if (spaeter) HoleSpitzenteams(erwartet);
    return Enthaelt(erwartet, team);
}

void CEnglandLigaPokal::RundeBeendet(const Spiele& spiele) {
    // The semi-final's first leg only creates the second legs. The round is neither drawn on nor
    // advanced until those have been played.
    if (m_u8AktuelleRunde == LIGAPOKAL_HALBFINALE && !m_bRueckspiel) {
        ErstelleRueckspiele(spiele);
        m_bRueckspiel = true;
        m_bRundenendeVorbereitet = true;
    } else {
        m_bRueckspiel = false;
        NaechsteRundeAuslosen(spiele);
        RueckeSelbstVor();
    }
    CPokal::RundeBeendet(spiele);

    // Taken after the round has moved on. With the round at 6 the beaten semi-finalists get entry
    // 5, 125000; with it at 7 the final pays entry 7, 500000, to the winner and entry 6, 250000,
    // to the loser.
    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    for (const CSpielbericht* spiel : spiele) {
        if (IstFinale()) ZahlePraemie(VerliererVon(spiel), praemie, GeldMail::Ausgeschieden);
        if (IstBeendet()) ZahleFinalpraemien(spiel, GetRundenpraemieNachLand(m_u8AktuelleRunde), praemie);
    }
}

int CEnglandLigaPokal::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 0, 0, 0, 0, 125000, 250000, 500000}, runde, m_u8AnzahlRunden);
}

// Fails if the cup belongs to another country than the league. The outputs may be partly set by
// then, so callers have to check the result.
bool CCommunityShield::HoleLigaUndPokal(CLiga*& liga, CPokal*& pokal) {
    const std::vector<CLiga*> ligen = LigenDerStufe(LaenderTyp::ENG, 0);
    if (ligen.empty()) return false;
    liga = ligen.front();
    pokal = GetPokalByTyp(PokalTyp::FACup);
    return pokal && pokal->GetLandId() == liga->GetLandId();
}

void CCommunityShield::Starten() {
    CLiga* liga = nullptr;
    CPokal* pokal = nullptr;
    if (m_eTyp == PokalTyp::Keiner || !HoleLigaUndPokal(liga, pokal)) return SchalteAb();

    std::vector<int> spitze;
    if (m_bErsteSaison) {
        spitze = liga->GetTeamIds();
    } else if (const auto* endstand = liga->GetHistorischeTabelle(GetSaisonjahr() - 1, TabellenArt::Endstand)) {
        for (const SHistorischeZeile& zeile : *endstand) spitze.push_back(zeile.m_iTeamId);
    }
    // Cuts the list to the first two and fills missing places with -1, so both indices below exist
    // even without a past table.
    spitze.resize(2, -1);
    // The past table keeps a place without a row as team 0, and it and the cup's holder come from the savegame as
    // they stand: only an English club by its ID plays.
    const auto englisch = [&](int id) { return IdVon(VereinsteamDesLandes(id, liga->GetLandId())); };
    std::ranges::transform(spitze, spitze.begin(), englisch);
    // After a double the runner-up of the league takes the cup winner's place.
    const int pokalsieger = englisch(pokal->GetTitelverteidiger());
    if (!m_bErsteSaison && spitze[0] != pokalsieger) spitze[1] = pokalsieger;

    // A single tie needs no draw: the league's first is named first, its opponent second.
    m_vPaarungen.push_back(Paarung(spitze[0], spitze[1]));
    // The year is taken from the match day itself, not from GetSaisonjahr, so that both parts of
    // the plan refer to the same Sunday.
    SetzeRundenplan(NaechsterTag(30, SO).GetJahr(), {{0, {InWoche(30, SO)}}});
    SetzeRundenpraemien({250000});
    SetzeTeilnehmer(VereinsteamsAusIds(spitze));
    CPokal::Starten();
}

void CCommunityShield::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (!IstBeendet()) return;
    // The winner's amount is passed first and the loser's second, entries 1 and 0 of the list
    // below: 250000 and 100000.
    for (const CSpielbericht* spiel : spiele)
        ZahleFinalpraemien(spiel, GetRundenpraemieNachLand(1), GetRundenpraemieNachLand(0));
}

int CCommunityShield::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({100000, 250000}, runde, m_u8AnzahlRunden);
}
