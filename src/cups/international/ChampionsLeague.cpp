/*
 * Runs the Champions League and the qualification that feeds it. The qualification plays its
 * rounds from the countries' entry lists and keeps its last winners and losers in two id lists.
 * SammleTeilnehmer reads the winners, so the qualification has to be finished before the main
 * cup's Starten, or the field lacks them. The main cup then draws groups, adds up a bonus per
 * matchday, pays it when the groups end and draws the last sixteen. The group thirds and the
 * qualification's losers stay in lists that the UEFA Cup fetches later.
 */
#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "cups/international/Europapokale.h"
#include "events/FinanzEreignisse.h"
#include "manager/User.h"

#include <algorithm>
#include <numeric>

using namespace NPokal;

namespace {

// Matches the heads that LoseGruppen can seed: two clubs from each of four countries.
constexpr std::size_t GRUPPEN = 8;
/// A club plays six group matches; each won is worth the bonus of the group stage.
constexpr int GRUPPENSPIELE = 6;
// Serves both as entry 0 of the premium table and as the measure for Load's check: six wins make
// 1950570, the highest sum a savegame may hold for a club. Changing it moves both.
constexpr int GRUPPENSIEGBONUS = 325095;

/// The entry, and the number of clubs, that joins in each qualifying round.
constexpr std::pair<PlatzierungsArt, int> QUALI_EINSTEIGER[] = {{PlatzierungsArt::ChampionsLeagueQuali1, 22},
                                                                {PlatzierungsArt::ChampionsLeagueQuali2, 17},
                                                                {PlatzierungsArt::ChampionsLeagueQuali3, 18}};

// The round indexes the table unchecked, so callers must keep it between 0 and 2.
void HoleEinsteiger(int runde, Teams& teams) {
    CCLQuali::SammleTeams(QUALI_EINSTEIGER[runde].first, teams, QUALI_EINSTEIGER[runde].second);
}

// Places count from 0, so 0 is the country's best entry. Without an entry for that place the
// result is null, which callers have to expect.
CTeam* QualifiziertAufPlatz(const CLand* land, int platz) {
    for (const SPlatzierungsEintrag& eintrag : land->GetQualiEintraege())
        if (eintrag.m_u8Platz == platz) return Vereinsteam(eintrag.m_iTeamId);
    return nullptr;
}

bool SindLandsleute(const CTeam* a, const CTeam* b) { return a && b && a->GetLandId() == b->GetLandId(); }

/// One of the smallest groups without a compatriot or, if every group has one, of the smallest of all.
Teams& WaehleGruppe(std::vector<Teams>& gruppen, const CTeam* team) {
    // The pair compares the compatriot flag first and the size second, with false before true. A
    // group of three without a compatriot therefore beats a group of one that has one.
    const auto nachteil = [team](const Teams& gruppe) {
        const bool landsmann =
            std::any_of(gruppe.begin(), gruppe.end(), [team](const CTeam* t) { return SindLandsleute(t, team); });
        return std::pair(landsmann, gruppe.size());
    };
    std::vector<Teams*> beste;
    for (Teams& gruppe : gruppen) {
        // A better group throws out the ones gathered so far, and equal ones are added, so the lot
        // falls among all groups that tie for best. The list of groups must not be empty, as there
        // would be nothing to draw from.
        if (!beste.empty() && nachteil(gruppe) < nachteil(*beste.front())) beste.clear();
        if (beste.empty() || nachteil(gruppe) == nachteil(*beste.front())) beste.push_back(&gruppe);
    }
    return *beste[Zufall(beste.size())];
}

/// Reaching the group stage is worth a new look at the budget.
void BieteBudgetaenderungAn(const CTeam* team) {
    CUser* const user = UserVon(team);
    // The flag keeps a manager from getting a second offer while one is already planned.
    if (!user || user->m_bBudgetaenderungGeplant) return;
    user->m_bBudgetaenderungGeplant = true;
    user->MarkChanged();
    user->AddEreignis(
        std::make_unique<CEreignisBudgetaenderung>(Heute() + 1, user->GetId(), BudgetAnlass::CLTeilnahme, -1));
}

} // namespace

CTeam* CChampionsLeague::GetTeamAufPlatz(CLand* land, CLiga* liga, int platz) {
    if (!land) return nullptr;
    if (!liga)
        if (CTeam* team = QualifiziertAufPlatz(land, platz)) return team;
    // A country that is not playable answers from its club ranking even if a league was passed in;
    // the league counts for playable countries alone.
    if (!land->IstSpielbar()) return Vereinsteam(land->GetTeamIdAufPlatz(platz));
    if (!liga) liga = land->GetErsteLiga();
    return liga ? Vereinsteam(liga->TeamIdAufPlatzierung(platz)) : nullptr;
}

// The list is taken by value because the heads are erased from it while drawing; Starten goes on
// using its own complete list afterwards.
void CChampionsLeague::LoseGruppen(Teams teams, Gruppen& gruppen) {
    const std::vector<CLand*> laender = LaenderNachRang();
    if (laender.empty() || teams.empty()) return;

    std::vector<Teams> gelost(GRUPPEN);
    std::size_t gesetzte = 0;
    for (std::size_t rang = 0; rang < 4 && rang < laender.size(); ++rang) {
        for (int platz : {0, 1}) {
            CTeam* const kopf = QualifiziertAufPlatz(laender[rang], platz);
            // A head is seeded if it is really in the field. Otherwise the counter stays put and
            // the next head takes that pot, so no gap arises among the seeded pots.
            if (std::erase(teams, kopf) > 0) gelost[gesetzte++].push_back(kopf);
        }
    }
    // Clubs are placed country by country, best-ranked first, so WaehleGruppe sees the compatriots
    // already placed. The finished pots are then drawn in random order, so a group's number says
    // nothing about the rank of its head.
    for (const CLand* land : laender)
        for (CTeam* team : teams)
            if (team->GetLandId() == land->GetId()) WaehleGruppe(gelost, team).push_back(team);
    while (!gelost.empty()) gruppen.push_back(IdsVon(Ziehe(gelost)));
}

// Both lists must run parallel by group: index i has to be the winner and the second of the same
// group, as the offset relies on it. If one list is longer, its surplus clubs are not paired.
void CChampionsLeague::LoseAchtelfinale(const Teams& sieger, const Teams& zweite, Paarungen& paarungen) {
    const int anzahl = static_cast<int>(std::min(sieger.size(), zweite.size()));
    if (anzahl == 0) return;
    std::vector<int> reihenfolge(anzahl);
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);

    // The offset is never 0, so two clubs of one group do not meet again.
    int versatz = 0;
    // Reads the offset by reference, so each new draw takes effect here. With eight pairs and
    // offset 3, winner 6 meets second (6 + 3) % 8 = 1.
    const auto gegner = [&](int i) { return zweite[(i + versatz) % anzahl]; };
    // The offset alone decides who meets whom; the shuffle changes just the order of the ties.
    // Eight pairs give offsets 1 to 7. A single pair gets a fixed 1, which spares a draw from zero
    // numbers and wraps round to the only opponent.
    const auto lose = [&] {
        Mische(reihenfolge);
        versatz = anzahl == 1 ? 1 : Zufall(anzahl - 1) + 1;
    };
    const auto trifftLandsmann = [&](int i) { return SindLandsleute(sieger[i], gegner(i)); };
    lose();
    // Some fields allow no draw without compatriots, so after 100 further attempts the last draw
    // stands as it is.
    for (int versuch = 0; versuch < 100 && std::any_of(reihenfolge.begin(), reihenfolge.end(), trifftLandsmann);
         ++versuch)
        lose();
    for (const int i : reihenfolge) paarungen.push_back(Paarung(gegner(i), sieger[i]));
}

void CChampionsLeague::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    // Load must name the same members in the same order. The group teams are left out because they
    // can be derived from the entries.
    Block<CSchreiber>(spielstand, SpielstandTag::ChampionsLeague, m_aiDritte, m_mapGruppenbonus);
}

void CChampionsLeague::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Block<CLeser>(spielstand, SpielstandTag::ChampionsLeague, m_aiDritte, m_mapGruppenbonus);
    // Needs the flags and entries that CPokal::Load has just read, so it cannot move before that
    // call.
    StelleGruppenteamsWiederHer();
    // No club earns more than six wins' bonus, nor less than nothing: a record that says otherwise was never written
    // by the game, and its sum would run past its width as the bonus of the next matchday is added.
    if (std::ranges::any_of(m_mapGruppenbonus, [](const auto& eintrag) {
            return eintrag.second < 0 || eintrag.second > GRUPPENSPIELE * GRUPPENSIEGBONUS;
        }))
        spielstand->Beschaedigt();
}

void CChampionsLeague::StelleGruppenteamsWiederHer() {
    // The savegame does not hold the group teams. From the season's preparation until the group stage ends they are
    // the clubs entered for the group stage, each entered once; afterwards there are none.
    m_aiGruppenteams.clear();
    if (!m_bWartetAufStart && !m_bGruppenphase) return;
    for (const auto& [teamId, runde] : m_vTeilnahmen) m_aiGruppenteams.push_back(teamId);
}

bool CChampionsLeague::SindTeamsMoeglich() const {
    // The group thirds pass to the UEFA Cup, each club once, and the group stage's bonus is paid to the clubs it names.
    return CPokal::SindTeamsMoeglich() && IstTeamliste(m_aiDritte) &&
           std::ranges::all_of(m_mapGruppenbonus, [this](const auto& eintrag) { return KannAntreten(eintrag.first); });
}

CPokal::Teams CChampionsLeague::SammleTeilnehmer() {
    const auto* qualifikation = FindePokal<CCLQuali>(PokalTyp::CLQuali);
    if (!qualifikation) return {};
    // Direct entrants come first, up to 16, followed by the qualification's winners. While the
    // qualification is still running its list is empty and the field is just the direct entrants.
    Teams teams;
    CCLQuali::SammleTeams(PlatzierungsArt::ChampionsLeagueDirekt, teams, 16);
    // A club takes one place in the groups, however often the qualification's entries name it.
    for (CTeam* team : VereinsteamsAusIds(qualifikation->GetQualifizierte())) NimmAuf(teams, team);
    return teams;
}

bool CChampionsLeague::IstTeilnehmerAm(CTeam* team, const CDatum& datum) const {
    if (m_vTermine.empty()) return false;
    if (IstTermin(datum, 0) || IstAbTermin(datum, 1)) return Enthaelt(m_aiGruppenteams, IdVon(team));
    return !m_bWartetAufStart && IstDabei(team);
}

void CChampionsLeague::SetzeRundenDaten() {
    // The first row has six dates, one for each group match; the next three rows have two legs
    // each and the last row the single final.
    SetzeRundenplan(Heute().GetJahr(),
                    {{0, {254, 268, 289, 303, 324, 338}}, {1, {51, 65}}, {1, {86, 93}}, {1, {107, 114}}, {1, {128}}});
}

void CChampionsLeague::ResetSaison() {
    CPokal::ResetSaison();
    m_aiDritte.clear();
}

void CChampionsLeague::Vorbereiten() {
    ResetSaison();
    SetzeRundenpraemien({3970000, 2000000, 2600000, 3300000, 6600000});
    SetzeRundenDaten();
    const Teams teams = SammleTeilnehmer();
    m_aiGruppenteams = IdsVon(teams);
    SetzeTeilnehmer(teams);
    ErgaenzeEintraege();
}

void CChampionsLeague::Starten() {
    // Vorbereiten entered the field as known at that time. It is dropped and collected again here,
    // so that clubs that have qualified since then are included.
    m_vTeilnahmen.clear();
    m_aiDritte.clear();
    const Teams teams = SammleTeilnehmer();
    LoseGruppen(teams, m_vGruppen);
    m_aiGruppenteams = IdsVon(teams);
    SetzeTeilnehmer(teams);
    SetzeRundenDaten();
    m_bHinUndRueckspiel = true;
    // Three matchdays, doubled by the return matches switched on above, give the six matches that
    // GRUPPENSPIELE counts on.
    NaechsteRunde(3, m_vGruppen, m_vGruppenPaarungen);
    m_bGruppenphase = true;
    ErgaenzeEintraege();
    ZahleStartpraemie();
    CPokal::Starten();
}

void CChampionsLeague::ZahleStartpraemie() {
    const Teams teams = VereinsteamsAusIds(GetTeilnehmerIds());
    ZahleAntrittspraemie(teams, 3576050);
    // The entry premium goes to the whole field, television money just to clubs run by a user.
    for (CTeam* team : teams)
        if (UserVon(team))
            ZahleFernsehgeld(GFTKategorie::GFT_FERNSEHGELDER_CHAMPIONS_LEAGUE, team, GetFernsehgeldAnteil(team),
                             GeldMail::CLVorrunde);
}

void CChampionsLeague::SammleGruppenbonus(const Spiele& spiele) {
    const int bonus = GetRundenpraemieNachLand(0);
    for (const CSpielbericht* spiel : spiele) {
        if (spiel->GetSiegerId() != -1) {
            m_mapGruppenbonus[spiel->GetSiegerId()] += bonus;
        } else {
            // A winner id of -1 is a draw. Integer division gives each side 162547, so a win and
            // two draws add up to 650189.
            m_mapGruppenbonus[spiel->GetTeam1Id()] += bonus / 2;
            m_mapGruppenbonus[spiel->GetTeam2Id()] += bonus / 2;
        }
    }
}

void CChampionsLeague::BeendeGruppenphase() {
    // The bonus is paid in one sum per club, so the map has to be emptied afterwards or the next
    // season would pay it again.
    for (const auto& [teamId, bonus] : m_mapGruppenbonus) {
        MerkeErreicht(Vereinsteam(teamId), m_eTyp, PokalStufe::Teilnahme);
        ZahlePraemie(Vereinsteam(teamId), bonus, GeldMail::CLPunktpraemie);
    }
    m_mapGruppenbonus.clear();
    m_aiGruppenteams.clear();

    Teams sieger;
    Teams zweite;
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) {
        NimmAuf(sieger, GetGruppenplatz(gruppe, 0));
        NimmAuf(zweite, GetGruppenplatz(gruppe, 1));
        // Places count from 0, so 2 is the third. CUEFACup::LoseSechzehntelfinale reads this list,
        // which therefore has to stay filled until that draw.
        m_aiDritte.push_back(GetGruppenplatzId(gruppe, 2));
        TrageGruppenausEin(gruppe, 2);
    }
    // LoseAchtelfinale appends to the pairings, so old ones must be gone first.
    m_vPaarungen.clear();
    LoseAchtelfinale(sieger, zweite, m_vPaarungen);
    Teams weiter = zweite;
    HaengeAn(weiter, sieger);
    SetzeTeilnehmer(weiter);
    MeldeTermineAnUser();
    SetzeSpielorte();
    for (CTeam* team : weiter) {
        MerkeErreicht(team, m_eTyp, PokalStufe::Achtelfinale);
        ZahlePraemie(team, GetRundenpraemieNachLand(1), GeldMail::Achtelfinale);
    }
}

void CChampionsLeague::BeendeFinale(const CSpielbericht* finale) {
    MerkeErreicht(VerliererVon(finale), m_eTyp, PokalStufe::Finale);
    MerkeErreicht(SiegerVon(finale), m_eTyp, PokalStufe::Titel);
    ZahleFinalpraemien(finale, GetRundenpraemieNachLand(6), GetRundenpraemieNachLand(5));
    SendePokalsiegMail(finale->GetSiegerId());
    m_aiDritte.clear();
    ErgaenzeEintraege();
    // Goes through all entrants of the season, not just the two finalists.
    for (const auto& teilnahme : m_vTeilnahmen) {
        CTeam* const team = Vereinsteam(teilnahme.first);
        if (UserVon(team))
            ZahleFernsehgeld(GFTKategorie::GFT_FERNSEHGELDER_CHAMPIONS_LEAGUE, team, BerechneTVAnteil(team, false),
                             GeldMail::CLFernsehgeld);
    }
}

void CChampionsLeague::RundeBeendet(const Spiele& spiele) {
    // The final is a single match.
    if (m_bRueckspiel && IstHalbfinale()) m_bHinUndRueckspiel = false;
    // Has to come before the base call, which may close the group stage; the points of the last
    // matchday would otherwise be missed.
    if (m_bGruppenphase) SammleGruppenbonus(spiele);
    CPokal::RundeBeendet(spiele);

    if (IstBeendet()) {
        if (!spiele.empty()) BeendeFinale(spiele.front());
    } else if (m_u8AktuelleRunde == 1 && !m_bRueckspiel) {
        // The base has already moved on to round 1 here. Without a return match pending, its first
        // legs are still to be drawn, so this branch runs once and not again between the legs.
        BeendeGruppenphase();
    } else if ((IstViertelfinale() || IstHalbfinale()) && !m_bRueckspiel) {
        for (const CSpielbericht* spiel : spiele) {
            MerkeErreicht(SiegerVon(spiel), m_eTyp,
                          IstHalbfinale() ? PokalStufe::Halbfinale : PokalStufe::Viertelfinale);
            // The winners of the round just played are rewarded for the stage they have reached:
            // round 2 pays 1950572, round 3 pays 2600763.
            ZahlePraemie(SiegerVon(spiel), GetRundenpraemieNachLand(m_u8AktuelleRunde), GetRundenMailArt());
        }
    }
}

int CChampionsLeague::GetRundenpraemieNachLand(int runde) const {
    // The index follows the rounds up to 3. The final needs two amounts, 5 for the loser and 6 for
    // the winner, hence a limit one above the number of rounds.
    return PraemieAus({GRUPPENSIEGBONUS, 1625477, 1950572, 2600763, 0, 3901145, 6501909}, runde, m_u8AnzahlRunden + 1);
}

int CChampionsLeague::WaehleFinalort() const { return LoseStadion(SammleTeilnehmer()); }

void CCLQuali::SammleTeams(PlatzierungsArt klasse, Teams& teams, int anzahl) {
    // The target counts clubs already in the list: with 22 present and 17 wanted, collecting stops
    // at 39. A club that NimmAuf turns away as a duplicate uses up no place, so a later entry can
    // fill it.
    const std::size_t ziel = teams.size() + anzahl;
    for (const CLand* land : LaenderNachRang())
        for (const SPlatzierungsEintrag& eintrag : land->GetQualiEintraege())
            if (eintrag.m_eCode == klasse && teams.size() < ziel) NimmAuf(teams, Vereinsteam(eintrag.m_iTeamId));
}

void CCLQuali::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Block<CSchreiber>(spielstand, SpielstandTag::CLQuali, m_aiCLQualifiziert, m_aiAusgeschieden);
}

void CCLQuali::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Block<CLeser>(spielstand, SpielstandTag::CLQuali, m_aiCLQualifiziert, m_aiAusgeschieden);
}

bool CCLQuali::SindTeamsMoeglich() const {
    // The winners enter the Champions League, the losers the UEFA Cup, each club once: a club is the winner or the
    // loser of its tie, and one named in both lists would play both cups.
    return CPokal::SindTeamsMoeglich() && IstTeamliste(m_aiCLQualifiziert) && IstTeamliste(m_aiAusgeschieden) &&
           std::ranges::none_of(m_aiCLQualifiziert, [this](int id) { return Enthaelt(m_aiAusgeschieden, id); });
}

bool CCLQuali::IstTeilnehmerAm(const CDatum& datum, CTeam* team) const {
    if (!team || m_vTermine.empty()) return false;
    Teams erwartet;
    for (int runde = 0; runde < std::ssize(QUALI_EINSTEIGER); ++runde) {
        HoleEinsteiger(runde, erwartet);
        // Each round has two dates, so date 3 belongs to round 1. If that round is running, the
        // actual field decides. Before that its winners are unknown, so every club that could
        // still be in counts: the entrants of all rounds up to it.
        if (IstTermin(datum, 2 * runde) || IstTermin(datum, 2 * runde + 1))
            return runde > 0 && runde == m_u8AktuelleRunde ? IstDabei(team) : Enthaelt(erwartet, team);
    }
    return !m_bWartetAufStart && IstDabei(team);
}

void CCLQuali::SetzeRundenDaten() {
    SetzeRundenplan(Heute().GetJahr(), {{0, {191, 198}}, {0, {205, 212}}, {0, {219, 233}}});
}

void CCLQuali::ResetSaison() {
    CPokal::ResetSaison();
    m_aiCLQualifiziert.clear();
    m_aiAusgeschieden.clear();
}

void CCLQuali::Vorbereiten() {
    ResetSaison();
    SetzeRundenpraemien({0, 0, 0});
    SetzeRundenDaten();
    Teams teams;
    // Enters the clubs of all three rounds in advance, up to 57; Starten begins again with just
    // those of the first round.
    for (int runde : {2, 1, 0}) HoleEinsteiger(runde, teams);
    SetzeTeilnehmer(teams);
    ErgaenzeEintraege();
}

void CCLQuali::Starten() {
    m_vTeilnahmen.clear();
    m_aiCLQualifiziert.clear();
    m_bHinUndRueckspiel = true;
    Teams teams;
    HoleEinsteiger(0, teams);
    SetzeRundenDaten();
    StarteKoRunde(teams);
}

void CCLQuali::ErgaenzeTeilnehmer(Teams& teams) {
    // Called while the counter still shows the round that ended. With full lists, 22 clubs leave
    // 11 winners, 17 join for 28, then 14 winners and 18 more make 32. The 16 last winners and 16
    // direct entrants fill eight groups of four.
    if (m_u8AktuelleRunde + 1 < std::ssize(QUALI_EINSTEIGER)) HoleEinsteiger(m_u8AktuelleRunde + 1, teams);
}

void CCLQuali::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    // The base call must come first, as it decides whether the last round is over; earlier rounds
    // leave both lists untouched.
    if (!IstBeendet()) return;
    for (const CSpielbericht* spiel : spiele) {
        // Without a winner there is no club to pass on, and -1 must not enter the lists as an id.
        if (spiel->GetSiegerId() == -1) continue;
        m_aiCLQualifiziert.push_back(spiel->GetSiegerId());
        BieteBudgetaenderungAn(SiegerVon(spiel));
        m_aiAusgeschieden.push_back(spiel->GetVerliererId());
    }
}
