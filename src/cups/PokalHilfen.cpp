/*
 * Gives the cup code its shared helpers: dates, lookups of teams, leagues, countries and stadiums,
 * and operations on team lists. Lookups answer a missing object with null, -1, an empty list or a
 * special value, so callers can chain them and test only the end result. List helpers build on
 * each other: TeamsDerStufe joins the leagues of a tier, and Staerkste sorts before it cuts.
 */
#include "cups/PokalHilfen.h"

#include "clubs/Verein.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "worldgen/WeltDaten.h"

namespace NPokal {

// Day 0 is the Monday of week 1, not the first of January, so the same number falls on the same
// weekday every year.
CDatum TagImJahr(int jahr, int tage) {
    CDatum montag;
    montag.SetKalenderwocheImJahr(jahr, 1, MO);
    return montag + tage;
}

CDatum NaechsterTag(int woche, Tag tag) {
    CDatum datum;
    datum.SetKalenderwoche(woche, tag, Heute());
    return datum;
}

std::vector<int> IdsVon(const Teams& teams) {
    std::vector<int> ids;
    // Every entry is dereferenced, so the list must not contain null.
    for (const CTeam* team : teams) ids.push_back(team->GetId());
    return ids;
}

Teams HoleTeamsAusIds(const std::vector<int>& ids) {
    Teams teams;
    for (const int id : ids)
        if (CTeam* team = GetTeam(id)) teams.push_back(team);
    return teams;
}

CTeam* Vereinsteam(int id) {
    // The registry reads a small number as a place among the squads: a stored 0 or a hostile ID would name whichever
    // team stands there.
    CTeam* const team = id == -1 ? nullptr : GetTeam(id);
    // The team found must carry the requested ID itself, and squads of another class, such as
    // national teams, count as not found.
    return team && team->GetId() == id && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team : nullptr;
}

CTeam* VereinsteamDesLandes(int id, int landId) {
    CTeam* const team = Vereinsteam(id);
    return team && team->GetLandId() == landId ? team : nullptr;
}

Teams VereinsteamsAusIds(const std::vector<int>& ids) {
    Teams teams;
    for (const int id : ids)
        if (CTeam* team = Vereinsteam(id)) teams.push_back(team);
    return teams;
}

void NimmAuf(Teams& teams, CTeam* team) {
    // Keeps the order of arrival, and a team already in the list stays where it is.
    if (team && !Enthaelt(teams, team)) teams.push_back(team);
}

// Does not look for duplicates, unlike NimmAuf. The two lists must be different objects, since a
// vector cannot insert its own range.
void HaengeAn(Teams& teams, const Teams& weitere) { teams.insert(teams.end(), weitere.begin(), weitere.end()); }

void SortiereNachStaerke(Teams& teams) { std::stable_sort(teams.begin(), teams.end(), CPokal::VergleicheKaderstaerke); }

Teams Staerkste(Teams teams, int anzahl) {
    SortiereNachStaerke(teams);
    // The clamp keeps resize from filling up with null teams: asking for 16 out of 10 returns all
    // 10, and a negative number returns none.
    teams.resize(std::clamp(anzahl, 0, static_cast<int>(teams.size())));
    return teams;
}

int WeiterId(const CSpielbericht* spiel) {
    // A report without a winner sends the first team through. AusgeschiedenId must keep the
    // matching rule, or one team would be both through and out.
    return spiel->GetSiegerId() != -1 ? spiel->GetSiegerId() : spiel->GetTeam1Id();
}

int AusgeschiedenId(const CSpielbericht* spiel) {
    return spiel->GetSiegerId() != -1 ? spiel->GetVerliererId() : spiel->GetTeam2Id();
}

CUser* UserVon(const CTeam* team) {
    const CVerein* verein = VereinVon(team);
    return verein ? verein->GetUserObjekt() : nullptr;
}

int StufeDerLiga(int ligaId) {
    const CLiga* liga = Finde<CLiga>(ligaId);
    return liga ? liga->GetStufe() : KEINE_LIGASTUFE;
}

CStadion* StadionVon(const CTeam* team) {
    const CVerein* verein = VereinVon(team);
    // The flag selects between the stadium of the first team and that of the amateurs.
    return verein ? verein->GetStadionFuer(!team->IstAmateurteam()) : nullptr;
}

int LoseStadion(const Teams& teams, std::size_t groesste) {
    std::vector<CStadion*> stadien;
    for (const CTeam* team : teams)
        if (CStadion* stadion = StadionVon(team)) stadien.push_back(stadion);
    if (stadien.empty()) return -1;
    std::stable_sort(stadien.begin(), stadien.end(), CPokal::VergleicheStadiongroesse);
    // After sorting, only the largest remain in the draw; 0 means no limit. Clubs sharing a
    // stadium enter it once each, so it takes several places and has a higher chance.
    if (groesste > 0 && stadien.size() > groesste) stadien.resize(groesste);
    return stadien[Zufall(stadien.size())]->GetId();
}

// Like LoseStadion without a limit, but the stadiums stay in team order, so the same random number
// can pick a different one.
int LoseStadionInReihe(const Teams& teams) {
    std::vector<const CStadion*> stadien;
    for (const CTeam* team : teams)
        if (const CStadion* stadion = StadionVon(team)) stadien.push_back(stadion);
    return stadien.empty() ? -1 : stadien[Zufall(stadien.size())]->GetId();
}

std::vector<CLiga*> LigenDerStufe(LaenderTyp typ, int stufe) {
    std::vector<CLiga*> ligen;
    if (const CLand* land = CLand::GetLandByTyp(typ)) land->GetLigenDerStufe(ligen, stufe);
    return ligen;
}

CLiga* EinzigeLiga(LaenderTyp land, int stufe, int teams) {
    const std::vector<CLiga*> ligen = LigenDerStufe(land, stufe);
    // Several leagues on the tier give null just as none does; teams -1 accepts a league of any
    // size.
    return ligen.size() == 1 && (teams == -1 || ligen[0]->GetAnzahlTeams() == teams) ? ligen[0] : nullptr;
}

Teams TeamsDerLiga(const CLiga* liga) { return HoleTeamsAusIds(liga->GetTeamIds()); }

Teams TeamsDerStufe(LaenderTyp land, int stufe) {
    Teams teams;
    for (const CLiga* liga : LigenDerStufe(land, stufe)) HaengeAn(teams, TeamsDerLiga(liga));
    return teams;
}

Teams TeamsDesLandes(LaenderTyp typ) {
    const CLand* land = CLand::GetLandByTyp(typ);
    return land ? land->GetTeams() : Teams();
}

Teams TeamsOhneLiga(LaenderTyp land) {
    Teams teams = TeamsDesLandes(land);
    // Works on a list returned by value, so the country keeps its teams.
    std::erase_if(teams, [](const CTeam* team) { return team->GetLigaId() != -1; });
    return teams;
}

Teams AusRangliste(const std::map<int, int>& rangliste, int von, int bis) {
    Teams teams;
    for (const auto& [platz, teamId] : rangliste)
        if (platz >= von && platz < bis) NimmAuf(teams, Vereinsteam(teamId));
    return teams;
}

std::vector<CLand*> LaenderNachRang() {
    std::vector<CLand*> laender;
    const CStatistikInternational* statistik = GetStatistikInternational();
    // A country that cannot be found is skipped and the later ones move up, so an index in the
    // result is not always the rank.
    for (int rang = 0; statistik && rang < statistik->GetAnzahlLaender(false); ++rang)
        if (CLand* land = Finde<CLand>(statistik->GetWertungLandId(rang, false))) laender.push_back(land);
    return laender;
}

PlatzierungsArt QualifikationVon(const CTeam* team) {
    const CLand* land = LandVon(team);
    return land ? land->GetQualiEintrag(team->GetId()).m_eCode : PlatzierungsArt::Keine;
}

CTeam* Nationalteam(LaenderTyp typ, KaderTyp kaderTyp) {
    const CLand* land = CLand::GetLandByTyp(typ);
    return land ? land->GetNationalTeam(kaderTyp) : nullptr;
}

Teams NationalteamsDesKontinents(Kontinent kontinent, KaderTyp typ) {
    Teams teams;
    for (const CLand* land : Verwaltung<CLand>())
        if (land->GetKontinent() == kontinent) NimmAuf(teams, land->GetNationalTeam(typ));
    return teams;
}

void MerkeErreicht(CTeam* team, PokalTyp pokal, PokalStufe::Typ stufe) {
    if (!team || !team->Renomee()) return;
    SRenomeeHistorie& historie = team->Renomee()->Historie();
    (pokal == PokalTyp::ChampionsLeague ? historie.m_aiChampionsLeague : historie.m_aiUefaCup)[0] = stufe;
}

int ErsterTiteltraeger(Titeltraeger titel) { return GetLogik()->GetWelt().m_aiErsteTiteltraeger[Zahl(titel)]; }

} // namespace NPokal
