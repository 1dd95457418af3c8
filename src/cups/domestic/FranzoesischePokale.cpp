/*
 * Sets up and runs two French cups on top of CPokal. CEigenerPokal::Starten() calls the national
 * cup's RichteEin() only if PruefeLigastruktur() holds and otherwise uses the general cup's rules,
 * while the league cup checks in its own Starten() and switches itself off. From then on
 * m_u8AktuelleRunde steers both: ErgaenzeTeilnehmer() adds the late entrants at one fixed round,
 * and NimmtTeil() weighs the counter against the dates to choose between an expected and a drawn
 * field.
 */
#include "cups/PokalHilfen.h"
#include "cups/domestic/Ligapokale.h"
#include "cups/domestic/NationalePokale.h"

using namespace NPokal;

namespace {

constexpr int GESETZTE_TEAMS = 8;
constexpr std::size_t LIGAPOKAL_TEAMS = 24;

// Code behind this check uses the result of EinzigeLiga() without testing it, and the sizes of the
// fields rest on the 20 teams.
bool HatZweiLigen() { return EinzigeLiga(LaenderTyp::FRA, 0, 20) && EinzigeLiga(LaenderTyp::FRA, 1, 20); }

} // namespace

void CFrankreichPokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (!IstAllgemeinerPokal()) Schreibe(spielstand, m_mapRanglistenTeams);
}

void CFrankreichPokal::Load(CSpielstand* spielstand) {
    // The base part comes first, as in Save(): it restores the state that decides whether a
    // ranking follows in the record.
    CPokal::Load(spielstand);
    // A record of the general national cup holds none of the own rules' lists: a copy read from one keeps none.
    m_mapRanglistenTeams.clear();
    if (IstAllgemeinerPokal()) return;
    Lies(spielstand, m_mapRanglistenTeams);
    // The ranking joins the draw beside the field: a team in it twice, or from abroad, would be drawn twice.
    if (!IstRanglisteDesLandes(m_mapRanglistenTeams)) spielstand->Beschaedigt();
}

bool CFrankreichPokal::PruefeLigastruktur() const { return HatZweiLigen(); }

// The 20 teams of the second division and places 8 to 19 of the first, counted from 0, make 32.
// Two rounds leave 8, the eight held back make it 16, and four more rounds fill the six dates.
void CFrankreichPokal::ErmittleTeilnehmer(Teams& teams) const {
    std::map<int, int> rangliste;
    LeseLigaTabelle(EinzigeLiga(LaenderTyp::FRA, 0), rangliste);
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::FRA, 1));
    HaengeAn(teams, AusRangliste(rangliste, GESETZTE_TEAMS));
}

// Takes the ranking stored by RichteEin(), so the eight are those left out of the first draw even
// if the table has changed since.
void CFrankreichPokal::ErgaenzeRunde3(Teams& teams) const {
    // A ranking that a savegame hands in may name a team of the field: it is drawn once.
    if (PruefeLigastruktur())
        for (CTeam* team : AusRangliste(m_mapRanglistenTeams, 0, GESETZTE_TEAMS)) NimmAuf(teams, team);
}

void CFrankreichPokal::RichteEin() {
    m_mapRanglistenTeams.clear();
    LeseLigaTabelle(EinzigeLiga(LaenderTyp::FRA, 0), m_mapRanglistenTeams);
    Teams teams;
    ErmittleTeilnehmer(teams);
    ZahleAntrittspraemie(teams, 25000);
    LoseKoRundeAus(teams, m_vPaarungen);
    SetzeRundenplan(GetSaisonjahr(), {{1, {5}}, {1, {19}}, {1, {37}}, {1, {58}}, {1, {100}}, {1, {138}}});
    SetzeRundenpraemien({25000, 40000, 60000, 90000, 175000, 350000});
    SetzeTeilnehmer(teams);
}

void CFrankreichPokal::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 1) ErgaenzeRunde3(teams);
}

bool CFrankreichPokal::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (IstAllgemeinerPokal() || !PruefeLigastruktur()) return CPokal::NimmtTeil(datum, team);
    // Once round 2 is the current one its field is drawn and IstDabei() answers; before that,
    // every team that could still reach it counts as expected.
    const bool spaeter = IstAbTermin(datum, 2) && m_u8AktuelleRunde != 2;
    bool erwartet = false;
    if (spaeter) {
        erwartet = ErwartetEnthaelt(1, team, [this](Teams& feld) {
            ErmittleTeilnehmer(feld);
            ErgaenzeRunde3(feld);
        });
    } else if (IstTermin(datum, 0)) {
        erwartet = ErwartetEnthaelt(0, team, [this](Teams& feld) { ErmittleTeilnehmer(feld); });
    }
    return erwartet || IstDabei(team);
}

int CFrankreichPokal::GetEigeneRundenpraemie(int runde) const {
    // Shifted by one against the list in RichteEin(): 25000 is paid there as the entry premium, so
    // index 0 here is 40000.
    return PraemieAus({40000, 60000, 90000, 175000, 350000, 175000}, runde, m_u8AnzahlRunden - 1);
}

void CFrankreichLigaPokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Schreibe(spielstand, m_mapReserviert1, m_mapReserviert2);
}

void CFrankreichLigaPokal::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Lies(spielstand, m_mapReserviert1, m_mapReserviert2);
}

bool CFrankreichLigaPokal::PruefeLigastruktur() const {
    return HatZweiLigen() && TeamsOhneLiga(LaenderTyp::FRA).size() >= 8;
}

/// The second division and those relegated from it; lots fill the remaining places.
void CFrankreichLigaPokal::ErmittleTeilnehmer(Teams& teams) const {
    // With 20 second-division teams and three others relegated from it, 23 places are taken and
    // one lot is drawn. A field already at 24 or more draws none and is not cut, and too few
    // candidates leave it smaller.
    Teams kandidaten;
    for (CTeam* team : TeamsDesLandes(LaenderTyp::FRA)) {
        const int stufe = StufeVon(team);
        if (stufe == 0) continue;
        (stufe == 1 || StufeDerLiga(team->GetLigaIdVorsaison()) == 1 ? teams : kandidaten).push_back(team);
    }
    while (teams.size() < LIGAPOKAL_TEAMS && !kandidaten.empty()) teams.push_back(Ziehe(kandidaten));
}

void CFrankreichLigaPokal::HoleErstligisten(Teams& teams) const {
    for (CTeam* team : TeamsDesLandes(LaenderTyp::FRA))
        if (StufeVon(team) == 0) teams.push_back(team);
}

void CFrankreichLigaPokal::Starten() {
    m_mapReserviert1.clear();
    m_mapReserviert2.clear();
    if (m_eTyp == PokalTyp::Keiner || !PruefeLigastruktur()) return SchalteAb();
    Teams teams;
    ErmittleTeilnehmer(teams);
    SetzeRundenplan(GetSaisonjahr(), {{0, {261}}, {0, {296}}, {0, {345}}, {1, {9}}, {1, {30}}, {1, {82}}});
    SetzeRundenpraemien({0, 0, 0, 0, 0, 0, 500000});
    StarteKoRunde(teams);
}

void CFrankreichLigaPokal::ErgaenzeTeilnehmer(Teams& teams) {
    // The counter still shows the round just played: 12 winners of the 24 and the 20
    // first-division teams make 32.
    if (m_u8AktuelleRunde == 0) HoleErstligisten(teams);
}

bool CFrankreichLigaPokal::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (!PruefeLigastruktur()) return CPokal::NimmtTeil(datum, team);
    Teams erwartet;
    if (IstTermin(datum, 0) || (IstTermin(datum, 1) && m_u8AktuelleRunde != 1) ||
        (IstAbTermin(datum, 2) && m_u8AktuelleRunde != 2))
        ErmittleTeilnehmer(erwartet);
    return Enthaelt(erwartet, team) || IstDabei(team);
}

void CFrankreichLigaPokal::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    // The base call has already moved the counter on, so the round just played is one below it.
    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    for (const CSpielbericht* spiel : spiele) {
        if (IstFinale()) ZahlePraemie(VerliererVon(spiel), praemie, GeldMail::Ausgeschieden);
        if (IstBeendet()) ZahleFinalpraemien(spiel, GetRundenpraemieNachLand(m_u8AktuelleRunde), praemie);
    }
}

int CFrankreichLigaPokal::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 0, 0, 0, 0, 125000, 250000, 500000}, runde, m_u8AnzahlRunden);
}
