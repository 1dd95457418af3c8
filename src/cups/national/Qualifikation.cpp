/*
 * Runs national-team qualifying competitions from the draw to the list of team ids that the finals
 * read. A start discards the last edition, deals a continent's teams into groups, schedules them,
 * adds the dates, queues call-ups for the eve of the matches and at the end plays the matchdays
 * whose dates have passed; that last step needs groups and dates in place. When a round ends,
 * CQualifikation does the shared bookkeeping first, then the derived class fills m_aiQualifiziert
 * from the group tables or from play-offs.
 */
#include "cups/national/Qualifikation.h"

#include "cups/PokalHilfen.h"
#include "cups/national/Meisterschaft.h"
#include "events/SpieltagEreignisse.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/SpielberechnungLogik.h"
#include "people/Spieler.h"
#include "teams/NationalTeam.h"

#include <set>

using namespace NPokal;

namespace {

constexpr int SPAETABENDS = 23;

/// What the matches of one catch-up run share.
struct SNachholen {
    int stadionId = -1;
    std::set<int> nominiert;
};

void StelleAuf(CSpielbericht* spiel, int seite, SNachholen& lauf) {
    auto* const team = AlsKlasse<CNationalTeam>(spiel->GetTeam(seite));
    if (!team) return;
    // A team can play on several missed matchdays, and the insertion succeeds only the first time,
    // so its squad is nominated once per catch-up run.
    if (lauf.nominiert.insert(team->GetId()).second) team->NominiereKader(NominierungTyp::Qualifikation);
    // A team for which IstUserProfis holds keeps the line-up it already has; the assistant picks
    // the strongest eleven for the others.
    if (!IstUserProfis(team)) {
        CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, spiel);
        CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), spiel, AufstellungsModus::BesteElf);
    }
    // The report gets the starting eleven alone: a player whose slot lies outside 0 to kElf - 1,
    // or who has no position, adds no entry.
    for (const CSpieler* spieler : team->Spieler()) {
        const int platz = team->GetAufstellungsplatz(spieler);
        const CPosition* position =
            platz >= 0 && platz < CAufstellung::kElf ? team->GetAufstellungsposition(spieler) : nullptr;
        if (position) spiel->AddAufstellungseintrag(seite, spieler->GetId(), position->GetMannschaftsteil());
    }
}

void HoleNach(CSpielbericht* spiel, SNachholen& lauf) {
    if (auto* heim = AlsKlasse<CNationalTeam>(spiel->GetTeam1())) {
        // The first home team to choose a ground settles it for the whole run, because the id is
        // kept in the shared record and later matches find it set.
        if (lauf.stadionId == -1) lauf.stadionId = heim->WaehleStadion();
        heim->SetStadionId(lauf.stadionId);
    }
    spiel->SetStadionId(lauf.stadionId);
    StelleAuf(spiel, 0, lauf);
    StelleAuf(spiel, 1, lauf);
    GetLogik()->BestimmeSchiedsrichter(spiel);

    {
        // The match is computed as a whole, so both sides' next match stands until it has been evaluated.
        const CNaechsteSpieleMerker merker;
        const auto berechnung = std::make_unique<CSpielberechnungLogik>();
        // The match is stepped until Schritt returns true. The pause is cleared after each
        // unfinished step, so a stop within the match does not hold up the loop.
        berechnung->Init(spiel, true);
        while (!berechnung->Schritt()) berechnung->SetPause(false);
    }
    SpielberichtAuswerten(spiel);
}

} // namespace

CQualifikation::CQualifikation(PokalTyp typ) : CPokal(typ) { m_bNationalmannschaften = true; }

void CQualifikation::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    // Written after the base's data; Load has to read in the same order.
    Schreibe(spielstand, m_aiQualifiziert);
}

void CQualifikation::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Lies(spielstand, m_aiQualifiziert);
}

bool CQualifikation::SindTeamsMoeglich() const {
    // The qualified teams go on to the finals, where each is taken once however often the list names it.
    return CPokal::SindTeamsMoeglich() &&
           std::ranges::all_of(m_aiQualifiziert, [this](int id) { return id == -1 || KannAntreten(id); });
}

int CQualifikation::GetNationalteamId(LaenderTyp land, KaderTyp typ) { return IdVon(Nationalteam(land, typ)); }

// The two excluded ids are removed before the field is cut to its maximum, so they take no place
// from another team. The new teams go behind whatever the list already holds.
void CQualifikation::SammleNationalteams(Teams& teams, KaderTyp typ, Kontinent kontinent, int hoechstens, int ohne1,
                                         int ohne2) {
    Teams kandidaten = NationalteamsDesKontinents(kontinent, typ);
    std::erase_if(kandidaten, [=](const CTeam* team) { return IstEinsVon(team->GetId(), ohne1, ohne2); });
    HaengeAn(teams, Staerkste(kandidaten, hoechstens));
}

// Takes its own copy of the teams because it sorts them. With 12 teams and 5 groups, group 0 gets
// the ranks 0, 5 and 10, group 1 gets 1, 6 and 11, and group 2 gets 2 and 7. Groups are appended
// even when no team is left for them, so the caller should pass an empty list if positions are to
// match group numbers.
void CQualifikation::VerteileAufGruppen(Teams teams, Gruppen& gruppen, int anzahl) {
    SortiereNachStaerke(teams);
    for (int gruppe = 0; gruppe < anzahl; ++gruppe) {
        std::vector<int>& ids = gruppen.emplace_back();
        for (int i = gruppe; i < std::ssize(teams); i += anzahl) ids.push_back(teams[i]->GetId());
    }
}

// Resets only when qualified teams or dates remain from an earlier edition. The finals may still
// need the old list, which is emptied in RundeBeendet.
void CQualifikation::VerwirfLetzteAustragung() {
    if (!m_aiQualifiziert.empty() || !m_vTermine.empty()) ResetSaison();
}

int CQualifikation::RichteGruppenphaseEin(int runden, int spieltage, bool hinUndRueckspiel) {
    // A field smaller than planned plays no more matchdays than its largest group's round robin has. A smaller group
    // rests on the matchdays beyond its own, so that every group still plays each of its pairings.
    int laengste = 0;
    for (const std::vector<int>& gruppe : m_vGruppen) {
        const int teams = static_cast<int>(HoleTeamsAusIds(gruppe).size());
        // An odd group needs one matchday more than its opponents per team, as one side rests each
        // time: 5 teams give 5 + 1 - 1 = 5, and 4 teams give 4 + 0 - 1 = 3. Groups of fewer than
        // two teams play nothing and do not count.
        if (teams >= 2) laengste = std::max(laengste, teams + teams % 2 - 1);
    }
    if (laengste > 0) spieltage = std::min(spieltage, laengste);
    m_u8AnzahlRunden = runden;
    m_bHinUndRueckspiel = hinUndRueckspiel;
    m_bGruppenphase = true;
    NaechsteRunde(spieltage, m_vGruppen, m_vGruppenPaarungen);
    // The number is per leg; PlaneBerufungenGruppe doubles it when there are return matches.
    return spieltage;
}

void CQualifikation::RundeBeendet(const Spiele& spiele) {
    // Remembered before the base call, which may advance the round. The old list is dropped on the
    // step from round 0 to round 1, and derived classes append new qualifiers only after this
    // method has returned, so old and new never mix.
    const bool ersteRunde = m_u8AktuelleRunde == 0;
    CPokal::RundeBeendet(spiele);
    if (!m_bGruppenphase && m_bRueckspiel) PlaneBerufungenKO();
    if (ersteRunde && m_u8AktuelleRunde == 1) m_aiQualifiziert.clear();
}

// Keeps one entry per group, so a group without a team on that place leaves -1 in the list. Places
// count from 0: 1 is the runner-up.
std::vector<int> CQualifikation::SammleGruppenplatz(int platz) {
    std::vector<int> ids;
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) ids.push_back(GetGruppenplatzId(gruppe, platz));
    return ids;
}

void CQualifikation::QualifiziereGruppenplaetze(int anzahl) {
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe)
        for (int platz = 0; platz < anzahl; ++platz)
            if (const int id = GetGruppenplatzId(gruppe, platz); id != -1) m_aiQualifiziert.push_back(id);
}

void CQualifikation::QualifiziereSieger(const Spiele& spiele) {
    for (const CSpielbericht* spiel : spiele) m_aiQualifiziert.push_back(spiel->GetSiegerId());
}

void CQualifikation::LoseEntscheidungsspiele(const std::vector<int>& teamIds) {
    // Each team once: a savegame's group tables or matches may name one twice, which would draw it against itself.
    Teams teams;
    for (CTeam* team : HoleTeamsAusIds(teamIds)) NimmAuf(teams, team);
    // The group stage's or last round's ties must go before the draw, and the call-ups come last
    // because they are built from the new pairings.
    m_vPaarungen.clear();
    LoseKoRundeAus(teams, m_vPaarungen);
    PlaneBerufungenKO();
}

void CQualifikation::PlaneBerufungen(const Paarungen& paarungen, const CDatum& vorabend) {
    // A date's call-ups are those of its latest draw: a return leg's sides, or a later round's, take the place of what
    // an earlier draw queued for that eve, so that no team is called up twice for one match, nor chooses a ground for
    // a match that it plays away.
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    // Searches again after every removal until no call-up of this competition is left for that
    // day. Comparing the Julian day alone also finds events that were queued for late in the
    // evening.
    while (const CEreignis* frueher =
               ereignisse.FindeVonTyp<CEreignisNationalteamBerufen>([&](const CEreignisNationalteamBerufen& e) {
                   return e.GetWettbewerbId() == m_iId && e.GetDatum().GetJulianisch() == vorabend.GetJulianisch();
               }))
        ereignisse.EntferneEreignis(frueher);
    for (const SPaarung& paarung : paarungen) {
        for (const int teamId : {paarung.m_iHeimId, paarung.m_iGastId}) {
            const CTeam* team = GetTeam(teamId);
            // A side without a country is skipped, while its opponent is still called up.
            if (!LandVon(team)) continue;
            PlaneEreignis<CEreignisNationalteamBerufen>(vorabend, team->GetKaderTyp(), teamId == paarung.m_iHeimId,
                                                        LandVon(team)->GetTyp(), NominierungTyp::Qualifikation, m_iId);
        }
    }
    // Every manager hears of the call-ups, also when one side of a tie, or every side of the day, is missing.
    for (const int userId : GetUserIdListe())
        GetLogik()->PlaneSpielerZumNationalteam(vorabend.MitOrdnung(SPAETABENDS), userId, GetNationalteamTyp(), m_iId);
}

// Queues the present pairings for every date whose eve is today or later, even those beyond the
// current leg. The next call, after a first leg or a new draw, replaces them through
// PlaneBerufungen.
void CQualifikation::PlaneBerufungenKO() {
    for (const CDatum& termin : m_vTermine)
        if (Heute() <= termin - 1) PlaneBerufungen(m_vPaarungen, termin - 1);
}

void CQualifikation::PlaneBerufungenGruppe(int spieltage, int ersterTermin, bool vergangeneZaehlen) {
    // Caps the dates used for the groups so that the rest stay free for play-offs. Five matchdays
    // with return legs give 2 * 5 = 10, which leaves two of the twelve European dates.
    const int hoechstens = ersterTermin + (m_bHinUndRueckspiel ? 2 * spieltage : spieltage);
    int vergangene = 0;
    int geplante = 0;
    for (const CDatum& termin : m_vTermine) {
        CDatum vorabend = termin - 1;
        if (Heute() - vorabend > 0) {
            ++vergangene;
            continue;
        }
        if (geplante == hoechstens) break;
        // The eve is today, so the call-up is moved to the late evening to lie ahead still.
        if (Heute() >= vorabend) vorabend.SetOrdnung(SPAETABENDS);
        // Matchdays count from 0 at the first date still to come. If past dates are counted, they
        // shift the number: with three past dates and ersterTermin 1, the first planned date is
        // matchday 0 + max(0, 3 - 1) = 2.
        const int spieltag = geplante++ + (vergangeneZaehlen ? std::max(0, vergangene - ersterTermin) : 0);
        // Collected over all groups before planning, because PlaneBerufungen removes what the eve
        // already holds. A call per group would leave just the last group's call-ups.
        Paarungen faellige;
        for (const Paarungen& gruppe : m_vGruppenPaarungen)
            for (const SPaarung& paarung : gruppe)
                if (paarung.m_u8Spieltag == spieltag) faellige.push_back(paarung);
        PlaneBerufungen(faellige, vorabend);
    }
}

void CQualifikation::SpieleVerpassteSpieltage() {
    SNachholen lauf;
    // The end of the last round may empty the dates.
    for (std::size_t i = 0; i < m_vTermine.size(); ++i) {
        if (m_vTermine[i] >= Heute()) continue;
        // A missed date goes through the same sequence as a normal one: the matches are set up,
        // played and then concluded, before the next date is looked at.
        Spieltag(true);
        for (CSpielbericht* spiel : GetHeutigeSpiele()) HoleNach(spiel, lauf);
        NachSpieltag();
    }
}

// Europe

CEuroQuali* CEuroQuali::GetEuroQuali(KaderTyp typ) {
    return SuchePokal<CEuroQuali>([=](const CEuroQuali& quali) { return quali.m_iNationalteamTyp == typ; });
}

void CEuroQuali::Save(CSpielstand* spielstand) {
    CQualifikation::Save(spielstand);
    Schreibe(spielstand, Als<std::int32_t>(m_iNationalteamTyp));
}

void CEuroQuali::Load(CSpielstand* spielstand) {
    CQualifikation::Load(spielstand);
    Lies(spielstand, Als<std::int32_t>(m_iNationalteamTyp));
    // The senior and the junior squads qualify for their own finals; no other kind has any.
    if (!IstEinsVon(m_iNationalteamTyp, KaderTyp::Nationalteam, KaderTyp::U21)) spielstand->Beschaedigt();
}

void CEuroQuali::GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const {
    kaderTyp = Zahl(m_iNationalteamTyp);
    kontinent = Zahl(Kontinent::Europa);
    zweiterKontinent = 0;
}

// Everything hangs on the year in which the finals start. For finals in 2012 this gives five dates
// in 2010, six in 2011 and one in 2012: ten for the groups and two for the play-off legs. Without
// finals no date is added.
void CEuroQuali::ErstelleTermine(Termine& termine) {
    const CMeisterschaft* endrunde = CEuropameisterschaft::GetEuropameisterschaft(m_iNationalteamTyp);
    if (!endrunde) return;
    const int jahr = endrunde->GetPhaseninfo().GetJahr();
    for (const int tag : {243, 247, 278, 282, 313}) termine.push_back(TagImJahr(jahr - 2, tag));
    for (const int tag : {79, 243, 247, 278, 282, 313}) termine.push_back(TagImJahr(jahr - 1, tag));
    termine.push_back(TagImJahr(jahr, 79));
}

void CEuroQuali::Starten() {
    VerwirfLetzteAustragung();
    const CMeisterschaft* endrunde = CEuropameisterschaft::GetEuropameisterschaft(m_iNationalteamTyp);
    if (!endrunde) return;
    Teams teams;
    // The host is left out because it enters the senior finals without qualifying. Fifty teams
    // make ten groups of five, which need the five matchdays a leg requested below.
    SammleNationalteams(teams, m_iNationalteamTyp, Kontinent::Europa, 50,
                        GetNationalteamId(endrunde->GetGastgeber(), m_iNationalteamTyp));
    VerteileAufGruppen(teams, m_vGruppen, 10);
    const int spieltage = RichteGruppenphaseEin(2, 5, true);
    ErstelleTermine(m_vTermine);
    PlaneBerufungenGruppe(spieltage, 0, false);
    CPokal::Starten();
    SpieleVerpassteSpieltage();
}

void CEuroQuali::RundeBeendet(const Spiele& spiele) {
    CQualifikation::RundeBeendet(spiele);
    if (IstBeendet()) return QualifiziereSieger(spiele);
    if (!IstGruppenphaseVorbei()) return;
    // Seniors: ten group winners qualify and ten runners-up play for five places, which with the
    // host makes 16 finalists. Juniors: the six best winners qualify and the other four play for
    // two places, which makes the eight teams of the quarter-finals.
    if (m_iNationalteamTyp == KaderTyp::Nationalteam) {
        QualifiziereGruppenplaetze(1);
        LoseEntscheidungsspiele(SammleGruppenplatz(1));
    } else {
        QualifiziereBeste(0, 6);
    }
}

void CQualifikation::QualifiziereBeste(int platz, int anzahl) {
    const std::vector<int> rangfolge = VergleicheGruppenplatz(platz);
    // The cut is limited to the length of the ranking. If fewer teams are ranked than may qualify,
    // all of them do and the play-off draw gets an empty list.
    const auto grenze = rangfolge.begin() + std::min<std::ptrdiff_t>(anzahl, std::ssize(rangfolge));
    m_aiQualifiziert.insert(m_aiQualifiziert.end(), rangfolge.begin(), grenze);
    LoseEntscheidungsspiele({grenze, rangfolge.end()});
}

// Asia and Africa

CPokal::Teams CKontinentalQuali::SammleKandidaten(PokalTyp typ, Kontinent kontinent, int hoechstens) {
    Teams teams;
    // Host and holder are excluded, since the finals add both directly. Without finals the list
    // stays empty.
    if (const auto* endrunde = FindePokal<CMeisterschaft>(typ))
        SammleNationalteams(teams, KaderTyp::Nationalteam, kontinent, hoechstens,
                            GetNationalteamId(endrunde->GetGastgeber(), KaderTyp::Nationalteam),
                            endrunde->GetTurnierkennzahl2());
    return teams;
}

void CKontinentalQuali::StarteGruppen(const Teams& teams, int gruppen, int geplant, bool hinUndRueckspiel) {
    VerwirfLetzteAustragung();
    VerteileAufGruppen(teams, m_vGruppen, gruppen);
    const int spieltage = RichteGruppenphaseEin(1, geplant, hinUndRueckspiel);
    ErstelleTermine(m_vTermine);
    CPokal::Starten();
    PlaneBerufungenGruppe(spieltage, 0, false);
    SpieleVerpassteSpieltage();
}

void CKontinentalQuali::RundeBeendet(const Spiele& spiele) {
    CQualifikation::RundeBeendet(spiele);
    // Winners and runners-up go through. Asia's five groups send 10 teams, Africa's seven send 14;
    // host and holder bring the finals to 12 and 16.
    if (IstGruppenphaseVorbei()) QualifiziereGruppenplaetze(2);
}

void CAsienQuali::ErstelleTermine(Termine& termine) {
    const auto* endrunde = FindePokal<CMeisterschaft>(PokalTyp::Asiencup);
    if (!endrunde) return;
    CDatum montag;
    montag.SetKalenderwoche(33, MO, endrunde->GetPhaseninfo().AddJahre(-2));
    // Ten Saturdays in a row, two years before the finals: five matchdays for each of the two
    // legs.
    for (int woche = 0; woche < 10; ++woche) termine.push_back(montag + (7 * woche + SA));
}

void CAsienQuali::Starten() {
    Teams teams = SammleKandidaten(PokalTyp::Asiencup, Kontinent::Asien, 25);
    // With 24 teams the last group would have four; one more makes five groups of five. Other
    // sizes are taken as they are.
    if (teams.size() == 24) NimmAuf(teams, Nationalteam(LaenderTyp::KAZ, KaderTyp::Nationalteam));
    StarteGruppen(teams, 5, 5, true);
}

void CAfrikaQuali::ErstelleTermine(Termine& termine) {
    for (const int woche : {28, 29, 30}) termine.push_back(TagImJahr(Heute().GetJahr(), InWoche(woche, DO)));
}

void CAfrikaQuali::Starten() {
    // Seven groups of three need 3 + 1 - 1 = 3 matchdays in a single leg, one for each of the
    // three dates.
    StarteGruppen(SammleKandidaten(PokalTyp::AfricanCupOfNations, Kontinent::Afrika, 21), 7, 3, false);
}
