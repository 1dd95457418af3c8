/*
 * Runs the club president's dealings with the manager: ultimatum, affairs around the opposition
 * leader and a hidden fund, salary waiver, reproaches, a derby bet and suggestions for the
 * line-up. TaeglicheEMails is the daily entry; it first lets Aktualisiere look up club, team,
 * president and the rest, which the private methods then use without checking. An event typically
 * tests its mark, a random roll and the sporting situation, then sets the mark and sends a signal
 * or an e-mail. Longer affairs keep a stage and a due day as saved fields, which later daily runs
 * and the Antwort methods move on.
 */
#include "communication/PraesiAktivitaeten.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "spielkern/IStatistikUserSaison.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Spielplan.h"

namespace {

// Weekday indices count from Monday as 0, which NaechsterMontag relies on too.
constexpr int kMontag = 0;
constexpr int kFreitag = 4;
// What is left of a salary after the waiver: 85 percent, a cut of 15.
constexpr float kGehaltNachVerzicht = 0.85f;
// How likely the president is to act, by his level from patient to meddlesome: a reproach after a bad result, and a
// suggestion for the line-up.
constexpr std::array<int, 5> kTadel{15, 30, 45, 60, 80};
// SchlageVor and EMailZuWenigAbwehrSturm give up on a roll equal to the threshold, so each of
// these values acts as one percent less: 5 lets the rolls 1 to 4 through.
constexpr std::array<int, 5> kVorschlag{5, 10, 20, 35, 50};

// Days are compared as Julian day numbers, so due days can be reckoned by plain addition across
// the ends of months and years.
std::uint32_t Tag() { return Heute().GetJulianisch(); }
// Later than today in any case: on a Monday it adds 7 days, on a Wednesday (index 2) 5, on a
// Sunday (index 6) 1.
std::uint32_t NaechsterMontag() { return Tag() + 7 - Heute().GetWochentagIndex(); }
// Gives 1 to 100. A test that gives up on a roll above the threshold therefore succeeds in exactly
// that many percent of cases.
int Prozentwurf() { return Zufall(100) + 1; }
bool IstHeute(int tag, int monat) { return Heute().GetTag() == tag && Heute().GetMonat() == monat; }
bool IstLetzterImMonat(int wochentag, int monat) {
    // The last such weekday is the one whose date a week later falls in another month: the 28th of
    // March plus 7 days is in April, the 21st plus 7 is not.
    return Heute().GetWochentagIndex() == wochentag && Heute().GetMonat() == monat && (Heute() + 7).GetMonat() != monat;
}
// The game setting that governs the president's interference. The reproaches need exactly 1, the
// ultimatum and the player suggestions at least 1.
int Einmischung() { return GetLogik()->GetEinstellung1(); }
// Side 0 is team 1, side 1 is anything else, so the team must be one of the two in this match; 1
// minus the side is then the opponent.
int SeiteVon(const ISpielbericht& spiel, const CTeam& team) { return spiel.GetTeam1Id() == team.GetId() ? 0 : 1; }
int Tore(const ISpielbericht& spiel, int seite) { return seite == 0 ? spiel.GetToreTeam1(-1) : spiel.GetToreTeam2(-1); }
CSpielbericht* VorigesSpiel(const CTeam& team) { return GetSpielberichte().GetLetztesSpielAusser(-1, team.GetId()); }

int ZaehleStartelf(const CSpielbericht& spiel, const CTeam& team, MannschaftsteilTyp teil) {
    const int seite = SeiteVon(spiel, team);
    int anzahl = 0;
    // The list can be longer than eleven; its first eleven places are taken as the starting team.
    // A place without a player counts for no part of the team.
    for (int i = 0; i < std::min(spiel.GetAnzahlAufstellung(seite), 11); ++i) {
        const CSpieler* spieler = spiel.GetAufstellungsspielerObjekt(seite, i);
        anzahl += spieler && spieler->GetMannschaftsteil() == teil;
    }
    return anzahl;
}

int Einsaetze(const CSpieler& spieler) {
    int einsaetze = 0;
    // The count comes back through the pointer; the returned quota itself is not needed here.
    spieler.GetEinsatzQuote(&einsaetze);
    return einsaetze;
}

/// The part of the team that the president's advice is about, and how many of it he wants in the starting eleven.
MannschaftsteilTyp RatschlagTeil(bool abwehr) {
    return abwehr ? MannschaftsteilTyp::Abwehr : MannschaftsteilTyp::Sturm;
}
int RatschlagAnzahl(bool abwehr) { return abwehr ? 4 : 3; }

template <class T>
T Gekuerzt(T betrag) {
    // Multiplied as double, so that large amounts do not lose digits as they would in float. 10000
    // becomes 8500.
    return ZuInt<T>(static_cast<double>(betrag) * kGehaltNachVerzicht);
}

} // namespace

/// When and whom the president may suggest for the next match.
struct CPraesiAktivitaeten::SVorschlag {
    // Chances by the president's level, read through Schwelle.
    Schwellen schwellen;
    // First and last matchday, both included, between which this kind of suggestion may come.
    int ersterSpieltag;
    int letzterSpieltag;
    // A player with more appearances than this needs no recommendation.
    int hoechstensEinsaetze;
    // A plain function pointer: the conditions passed in must be lambdas without captures.
    bool (*kommtInFrage)(const CSpieler&);
};

// Stores the user only. Club, team and president are fetched later by Aktualisiere, so nothing
// here may use them right after this call.
void CPraesiAktivitaeten::SetUser(CUser* user) {
    m_pUser = user;
    m_iUserId = user ? user->GetId() : -1;
    if (user) user->MarkChanged();
}

// Must succeed before the private methods run, as they use these pointers unchecked. On false the
// pointers that could be found are still set, which AntwortSchwarzeKasse makes use of.
bool CPraesiAktivitaeten::Aktualisiere() {
    // Every reference is looked up anew, or cleared: one kept from an earlier club or board would let an answer act
    // on a man who has left, or on another club's board.
    m_pVerein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    m_pTeam = m_pVerein ? m_pUser->GetProfis() : nullptr;
    // The cast leaves null when the employee in this post is not a CPraesident, and the result is
    // then false.
    m_pPraesident =
        m_pVerein ? dynamic_cast<CPraesident*>(m_pVerein->FindAngestellter(AufgabenTyp::Praesident)) : nullptr;
    m_pOpposition = m_pVerein ? m_pVerein->FindAngestellter(AufgabenTyp::Oppositionschef) : nullptr;
    m_pLiga = m_pTeam ? m_pTeam->GetLigaObjekt() : nullptr;
    m_pSpielplan = m_pLiga ? m_pLiga->GetSpielplan() : nullptr;
    m_pKapital = m_pVerein ? GetFinanzen(m_pVerein) : nullptr;
    if (!m_pUser) return false;
    m_pUser->MarkChanged();
    return m_pTeam && m_pPraesident && m_pOpposition && m_pSpielplan && m_pKapital && m_pVerein->GetLand();
}

// The advice kind in m_u8AufstellungArt is kept: without its date it is no longer checked, but it
// still bars further advice until ResetSaison.
void CPraesiAktivitaeten::Verwerfen() {
    m_pVerein = nullptr;
    // What is running is the old club's: its president's ultimatum and bet, his advice and suggestion for its next
    // match, its players' salary waiver and the affairs around its board. None of it may act on the next club. What
    // has happened this season stays done.
    m_lUltimatumSpieltag = 0;
    m_lDerbyDatum = 0;
    m_u8GehaltsverzichtOffen = Verzicht::Keiner;
    m_lAufstellungSpieltag = 0;
    m_lVorschlagSpieltag = 0;
    m_iVorschlagSpielerId = -1;
    m_lEpisodeFaellig = 0;
    m_iEpisodeStufe = Episode::Keine;
    m_lSchwarzeKasseFaellig = 0;
    m_iSchwarzeKasseStufe = Affaere::Keine;
    if (m_pUser) m_pUser->MarkChanged();
}

// The stage and due day of a running campaign or hidden-fund affair are left alone, so such an
// affair carries on into the new season.
void CPraesiAktivitaeten::ResetSaison() {
    m_u8SaisonUltimatum = m_u8JHVStrafe = m_u8SaisonSchwarzeKasse = 0;
    m_u8GehaltsverzichtOffen = Verzicht::Keiner;
    m_u8SaisonZuVieleTore = m_u8SaisonNiederlagenserie = m_u8SaisonSpielerVorschlag = m_u8SaisonAufAbstiegsplatz = 0;
    m_lUltimatumSpieltag = 0;
    m_u8AufstellungArt = Ratschlag::Keiner;
    if (m_pUser) m_pUser->MarkChanged();
}

void CPraesiAktivitaeten::SetVersammlung(std::uint8_t strafe) {
    m_u8JHVStrafe = strafe;
    if (m_pUser) m_pUser->MarkChanged();
}

// Serves saving and loading alike, so the two cannot drift apart. The order of the fields is the
// savegame format; moving or inserting one makes existing savegames unreadable.
template <class Archiv>
void CPraesiAktivitaeten::Felder(Archiv& a) {
    a.Tag(SpielstandTag::PraesiAktivitaeten);
    a(m_u8SaisonUltimatum, m_lUltimatumSpieltag, m_u8SaisonKompetenzepisode, m_lEpisodeFaellig, m_iEpisodeStufe,
      m_u8JHVStrafe);
    a(m_u8GehaltsverzichtOffen, m_u8SaisonSchwarzeKasse, m_lSchwarzeKasseFaellig, m_iSchwarzeKasseStufe);
    a(m_u8SaisonZuVieleTore, m_u8SaisonNiederlagenserie, m_u8SaisonSkandalspieler, m_u8SaisonDerbyWette, m_lDerbyDatum);
    a(m_u8AufstellungArt, m_lAufstellungSpieltag, m_u8SaisonSpielerVorschlag, m_lVorschlagSpieltag,
      m_iVorschlagSpielerId, m_u8SaisonAufAbstiegsplatz);
    // Each affair runs through its own stages only: at a stage the president does not know it would never end, and
    // no later affair of its kind would be offered.
    a.Pruefe(m_iEpisodeStufe >= Episode::Keine && m_iEpisodeStufe <= Episode::Abgewiesen);
    a.Pruefe(m_iSchwarzeKasseStufe >= Affaere::Keine && m_iSchwarzeKasseStufe <= Affaere::Geleugnet);
    // Vorgeschlagen and Sturm are taken as the highest valid values of their kinds; a new value
    // beyond them needs a new bound here.
    a.Pruefe(m_u8GehaltsverzichtOffen <= Verzicht::Vorgeschlagen && m_u8AufstellungArt <= Ratschlag::Sturm);
}

void CPraesiAktivitaeten::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CPraesiAktivitaeten::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

// The order matters for the three suggestions at the end: they share one mark, so the first that
// succeeds shuts out the others. The rest of the chain also runs on days without a match, and each
// step checks its own date.
void CPraesiAktivitaeten::TaeglicheEMails() {
    if (!Aktualisiere()) return;
    Ultimatum();
    KompetenzschubNiederlage();
    KompetenzschubApril();
    Kompetenzepisode();
    Gehaltsverzicht();
    SchwarzeKasse();
    EMailZuVieleTore();
    EMailNiederlagenserie();
    EMailAufAbstiegsplatz();
    SkandalspielerAbgeben();
    DerbyWette();
    EMailNeuverpflichtung();
    EMailJugendtalent();
    EMailZufaelligerSpieler();
}

int CPraesiAktivitaeten::Praesidentenstufe() const {
    // The president's character gives his level.
    return std::clamp(m_pPraesident->GetCharakterwert3(), 1, 5);
}

int CPraesiAktivitaeten::Schwelle(const Schwellen& schwellen) const {
    return schwellen[static_cast<std::size_t>(Praesidentenstufe() - 1)];
}

int CPraesiAktivitaeten::PraesidentId() const { return m_pVerein->GetAngestellterId(AufgabenTyp::Praesident); }

// The president is the sender and the manager's surname the first value set. Callers chain their
// further values onto the returned mail, in the order in which they are to be filled in.
CEMail& CPraesiAktivitaeten::Schreibe(const char* key, std::uint32_t flag) const {
    return m_pUser->AddEMail(key, PraesidentId(), flag)->Nachname(m_iUserId);
}

void CPraesiAktivitaeten::SchreibeKurz(const char* key) const { Schreibe(key).Name(PraesidentId()); }

void CPraesiAktivitaeten::Melde(Signal signal) const { SendeInEinerStunde(signal, m_iUserId); }

void CPraesiAktivitaeten::AendereVertrauen(int um) const {
    // Trust cannot drop below 0: 2 with a change of -4 gives 0. No upper limit is applied at this
    // point.
    m_pVerein->SetVorstandsvertrauen(std::max(m_pVerein->GetVorstandsvertrauen() + um, 0));
}

// Moves the opposition leader's competence a part of the way to the target, from either side. From
// 30 towards 50 with divisor 2 it becomes 40. The division drops the remainder, so the target is
// not overshot, and a gap smaller than the divisor, such as 49 to 50, stays as it is.
void CPraesiAktivitaeten::ZieheOpposition(int ziel, int teiler) const {
    const int kompetenz = m_pOpposition->GetKompetenz();
    m_pOpposition->SetKompetenzDirekt(kompetenz + (ziel - kompetenz) / teiler);
}

std::optional<std::uint32_t> CPraesiAktivitaeten::NaechsterSpieltag() const {
    CDatum datum;
    // Without a further matchday there is no date, and callers then drop their plan, as they need
    // one for a deadline.
    if (!m_pSpielplan->NaechsterSpieltag(Heute(), &datum)) return std::nullopt;
    return datum.GetJulianisch();
}

/// The newest comes first.
std::vector<ISpielbericht*> CPraesiAktivitaeten::LetzteLigaspiele(std::size_t anzahl) const {
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetLigaSpieleVonTeam(m_pLiga->GetId(), m_pTeam->GetId(), spiele);
    // The reports arrive oldest first, so they are turned round before the list is cut to the
    // latest ones. Early in the season the list is shorter than asked for.
    std::reverse(spiele.begin(), spiele.end());
    spiele.resize(std::min(spiele.size(), anzahl));
    return spiele;
}

// Draws do not count. A test such as "fewer than 3 of 3" also covers a season with only two
// matches played, since two can give at most 2.
int CPraesiAktivitaeten::ZaehleNiederlagen(std::size_t spiele) const {
    int niederlagen = 0;
    for (const ISpielbericht* spiel : LetzteLigaspiele(spiele))
        niederlagen += spiel->GetVerliererId() == m_pTeam->GetId();
    return niederlagen;
}

bool CPraesiAktivitaeten::IstAusDenPokalen() const {
    const auto nochDabei = [&](const CPokal* pokal) {
        // An elimination round of -1 means that the team has not been knocked out. A missing cup
        // counts as being out.
        return pokal && pokal->GetAusscheidungsrunde(m_pTeam->GetId()) == -1;
    };
    return !nochDabei(m_pTeam->GetNatPokal()) && !nochDabei(m_pTeam->GetIntPokalObjekt());
}

bool CPraesiAktivitaeten::IstLigazielErreicht() const {
    return m_pTeam->IstSaisonzielErreicht(ZielBereich::Liga, 0, false);
}

void CPraesiAktivitaeten::Ultimatum() {
    // A running ultimatum is settled on the first run after its matchday: a defeat in the team's
    // latest match costs the manager his post, any other result lifts the threat. It is cleared
    // either way and no new one can start on the same day.
    if (m_lUltimatumSpieltag != 0) {
        if (Tag() <= m_lUltimatumSpieltag) return;
        const CSpielbericht* spiel = GetSpielberichte().GetLetztesSpiel(m_pTeam->GetId());
        if (spiel && spiel->GetVerliererId() == m_pTeam->GetId()) m_pUser->Rausschmiss(true);
        m_lUltimatumSpieltag = 0;
        return;
    }
    if (m_u8SaisonUltimatum || Prozentwurf() > Schwelle({10, 20, 35, 50, 65})) return;
    // All must hold together: trust below 60, interference switched on, the last three league
    // matches lost, the league target missed and no cup left to save the season.
    if (m_pVerein->GetVorstandsvertrauen() >= 60 || Einmischung() < 1 || ZaehleNiederlagen(3) < 3 ||
        IstLigazielErreicht() || !IstAusDenPokalen())
        return;
    // The ultimatum needs a match to be decided by; without one it is not issued and the season's
    // mark stays free.
    const auto spieltag = NaechsterSpieltag();
    if (!spieltag) return;
    m_lUltimatumSpieltag = *spieltag;
    m_u8SaisonUltimatum = 1;
    Melde(Signal::PraesidentUltimatum);
}

// Needs a defeat in the latest league match, a missed league target and no cup left, and can
// strike only on the first Monday of month 4, with a chance of 20 percent.
void CPraesiAktivitaeten::KompetenzschubNiederlage() {
    if (ZaehleNiederlagen(1) == 0 || IstLigazielErreicht() || !IstAusDenPokalen() ||
        m_pOpposition->GetKompetenz() >= 50)
        return;
    if (Prozentwurf() > 20 || Heute().GetWochentagIndex() != kMontag || Heute().GetMonat() != 4 || Heute().GetTag() > 7)
        return;
    Melde(Signal::OppositionNachNiederlage);
    // As the competence is below 50 here, adding 5 gives at most 54, so the result is 54 whatever
    // it was before. That in turn keeps KompetenzschubApril from adding its own push.
    m_pOpposition->SetKompetenzDirekt(std::max(m_pOpposition->GetKompetenz() + 5, 54));
}

void CPraesiAktivitaeten::KompetenzschubApril() {
    if (m_pOpposition->GetKompetenz() >= 50 || !IstLetzterImMonat(kMontag, 4) || Prozentwurf() > 10) return;
    Melde(Signal::OppositionImFruehjahr);
    // Below 50 plus 5 stays under 57, so the competence is set to 57 in every case.
    m_pOpposition->SetKompetenzDirekt(std::max(m_pOpposition->GetKompetenz() + 5, 57));
}

// Advances the opposition's campaign by at most one stage a day: begun, grown, question to the
// manager, then supported or rejected. Each step through weiter draws the opposition leader
// halfway towards 50: starting at 30, the first three steps give 40, 45 and 47.
void CPraesiAktivitaeten::Kompetenzepisode() {
    const auto weiter = [&](Signal signal, Episode stufe, std::uint32_t faellig) {
        Melde(signal);
        m_iEpisodeStufe = stufe;
        m_lEpisodeFaellig = faellig;
        ZieheOpposition(50, 2);
    };
    if (m_iEpisodeStufe <= Episode::Keine) {
        const int kompetenz = m_pOpposition->GetKompetenz();
        // Starts only for an opposition leader of 25 to 44, on the last Friday of month 3, with a
        // chance of 10 percent.
        if (kompetenz < 25 || kompetenz >= 45 || Prozentwurf() > 10 || !IstLetzterImMonat(kFreitag, 3) ||
            m_u8SaisonKompetenzepisode)
            return;
        m_u8SaisonKompetenzepisode = 1;
        weiter(Signal::OppositionKampagneBeginn, Episode::Begonnen, Tag() + GetRandom()->RandRange(3, 7));
        return;
    }
    if (Tag() < m_lEpisodeFaellig) return;
    switch (m_iEpisodeStufe) {
    case Episode::Begonnen:
        // Falls on the Tuesday to Sunday of next week: the coming Monday plus 1 to 6 days.
        weiter(Signal::OppositionKampagneStufe1, Episode::Gewachsen, NaechsterMontag() + Zufall(6) + 1);
        break;
    case Episode::Gewachsen:
        weiter(Signal::OppositionKampagneStufe2, Episode::Frage, NaechsterMontag() + Zufall(6) + 1);
        break;
    // Stage and due day stay as they are, so the question is sent on each daily run until
    // AntwortKompetenzepisode changes the stage.
    case Episode::Frage: Melde(Signal::OppositionKampagneFrage); break;
    case Episode::Unterstuetzt:
        // Support ends the campaign, strengthens the opposition leader once more and costs the
        // board's trust. The due day is passed through unchanged, since stage Keine does not read
        // it.
        weiter(Signal::OppositionUnterstuetzt, Episode::Keine, m_lEpisodeFaellig);
        AendereVertrauen(-4);
        break;
    case Episode::Abgewiesen:
        Melde(Signal::OppositionAbgewiesen);
        m_iEpisodeStufe = Episode::Keine;
        // Rejection costs no trust now, but leaves a penalty mark that SetVersammlung can
        // overwrite and ResetSaison clears.
        m_u8JHVStrafe = 1;
        break;
    default: break;
    }
}

void CPraesiAktivitaeten::AntwortKompetenzepisode(int antwort) {
    // The question is put on its day, and again each day until the answer comes: before that day there is nothing to
    // answer.
    if (!m_pUser || !m_u8SaisonKompetenzepisode || m_iEpisodeStufe != Episode::Frage || Tag() < m_lEpisodeFaellig)
        return;
    // Any answer but 0 counts as support. The consequence follows on the Monday to Friday of next
    // week, through the daily run.
    m_iEpisodeStufe = antwort != 0 ? Episode::Unterstuetzt : Episode::Abgewiesen;
    m_lEpisodeFaellig = NaechsterMontag() + Zufall(5);
    m_pUser->MarkChanged();
}

// Proposes a pay cut three days after the team has gone out of the cup that matters to the club,
// if the club is in debt. Once the manager has agreed, the next daily run goes to the squad's
// reaction instead.
void CPraesiAktivitaeten::Gehaltsverzicht() {
    if (m_u8GehaltsverzichtOffen == Verzicht::Zugesagt) return WerteGehaltsverzichtAus();
    // The club's finance level as it stands today, not the one its books took at the season's start.
    const bool international = m_pLiga->GetStufe() == 0 && m_pVerein->FinanzStufe() >= 4;
    // A top-division club of finance level 4 or more is measured by the international cup, the
    // others by the national one.
    const CPokal* pokal = international ? m_pTeam->GetIntPokalObjekt() : Konkret(m_pTeam->IstImNatPokal());
    const int teamId = m_pTeam->GetId();
    const int runde = pokal ? pokal->GetAusscheidungsrunde(teamId) : -1;
    // Covers both a missing cup and a team still in it; below this line pokal is not null.
    if (runde == -1) return;
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetPokalSpiele(spiele, pokal->GetId(), runde);
    const auto aus = std::find_if(spiele.begin(), spiele.end(), [&](const ISpielbericht* s) {
        return s->GetTeam1Id() == teamId || s->GetTeam2Id() == teamId;
    });
    // The match is sought in the round of elimination, and the day must fit exactly: a day without
    // a run at this point passes the chance by.
    if (aus == spiele.end() || (*aus)->GetDatum() + 3 != static_cast<int>(Tag())) return;
    // Present assets and the forecast must both be negative, and the league target missed; the cup
    // target is tested next.
    if (m_pKapital->GetVermoegen() >= 0 || m_pKapital->GetBilanz(FinanzbuchTyp::FB_PROGNOSE) >= 0 ||
        IstLigazielErreicht())
        return;
    if (m_pTeam->IstSaisonzielErreicht(international ? ZielBereich::InternationalerPokal : ZielBereich::NationalerPokal,
                                       0, false))
        return;
    if (Prozentwurf() > 5) return;
    // The proposal stands until the manager answers it; the president may make it again meanwhile.
    m_u8GehaltsverzichtOffen = Verzicht::Vorgeschlagen;
    Melde(Signal::GehaltsverzichtVorschlag);
}

void CPraesiAktivitaeten::AntwortGehaltsverzicht(int antwort) {
    // Without the president's proposal there is nothing to agree to: an answer would cut his pay again and again.
    if (m_u8GehaltsverzichtOffen != Verzicht::Vorgeschlagen || !Aktualisiere()) return;
    if (antwort != 1) {
        m_u8GehaltsverzichtOffen = Verzicht::Keiner;
        Melde(Signal::GehaltsverzichtAbgelehnt);
        AendereVertrauen(-2);
        return;
    }
    // The manager's own pay is cut at once, the players' only when WerteGehaltsverzichtAus finds
    // them willing. Without a running contract the consent still counts.
    if (CTrainerVertrag* v = m_pUser->GetLaufenderVertrag()) {
        v->SetGrundgehalt(Gekuerzt(v->GetGrundgehalt()));
        v->SetPraemie1(Gekuerzt(v->GetPraemie1()));
        v->SetPraemie2(Gekuerzt(v->GetPraemie2()));
        v->SetPraemie3(Gekuerzt(v->GetPraemie3()));
        v->SetPunktPraemie(Gekuerzt(v->GetPunktPraemie()));
        v->SetZielpraemie1(Gekuerzt(v->GetZielpraemie1()));
        v->SetZielpraemie2(Gekuerzt(v->GetZielpraemie2()));
        v->SetZielpraemie3(Gekuerzt(v->GetZielpraemie3()));
    }
    AendereVertrauen(3);
    m_u8GehaltsverzichtOffen = Verzicht::Zugesagt;
    Melde(Signal::GehaltsverzichtAngenommen);
}

void CPraesiAktivitaeten::WerteGehaltsverzichtAus() {
    // Cleared first, so that each way out below ends the matter and the players' pay cannot be cut
    // a second time.
    m_u8GehaltsverzichtOffen = Verzicht::Keiner;
    std::vector<int> verweigerer;
    for (const CSpieler* s : m_pTeam->Spieler())
        if (s->HatEigenschaft(Eigenschaft::Gierig) || s->HatEigenschaft(Eigenschaft::Ballverliebt) ||
            s->HatEigenschaft(Eigenschaft::Skandalnudel))
            verweigerer.push_back(s->GetId());
    // Three players with one of these traits are enough to refuse for all, and the mail names the
    // first three found. With two, the waiver goes on to the mood test and would include them as
    // well.
    if (verweigerer.size() >= 3) {
        Schreibe("EMAIL_GEHALTSVERZICHT_1")
            .Spieler(verweigerer[0])
            .Spieler(verweigerer[1])
            .Spieler(verweigerer[2])
            .Name(PraesidentId());
        return;
    }
    // A mood below 6 also fails the waiver. The cut that the manager accepted for himself is not
    // taken back in either case.
    if (m_pTeam->GetStimmung() < 6) return SchreibeKurz("EMAIL_GEHALTSVERZICHT_2");
    SchreibeKurz("EMAIL_GEHALTSVERZICHT_3");
    for (CSpieler* spieler : m_pTeam->Spieler()) {
        CSpielerVertrag* v = spieler->GetAktuellerVertrag();
        if (!v) continue;
        v->SetGrundgehalt(Gekuerzt(v->GetGrundgehalt()));
        v->SetPunktPraemie(Gekuerzt(v->GetPunktPraemie()));
        v->SetAuflaufPraemie(Gekuerzt(v->GetAuflaufPraemie()));
    }
}

// An affair in progress goes to its settlement and no new one can begin. A new one needs at least
// 5000 of undeclared money, one of two fixed days in the year and a roll of 3 or less.
void CPraesiAktivitaeten::SchwarzeKasse() {
    if (m_iSchwarzeKasseStufe > Affaere::Keine) return KlaereSchwarzeKasse();
    if (m_pUser->m_Illegales.GetSchwarzgeld() < 5000 || m_u8SaisonSchwarzeKasse ||
        !(IstHeute(2, 5) || IstHeute(4, 11)) || Prozentwurf() > 3)
        return;
    m_u8SaisonSchwarzeKasse = 1;
    m_lSchwarzeKasseFaellig = Tag() + Zufall(6) + 1;
    m_iSchwarzeKasseStufe = Affaere::Entdeckt;
    Melde(Signal::SchwarzeKasseEntdeckt);
}

/// The answer needs only the club and its opposition leader: it also comes before the season's fixtures are made.
void CPraesiAktivitaeten::AntwortSchwarzeKasse(int antwort) {
    // Only the president's question is answered, and once: without it there is no affair to own up to or to deny,
    // and a second answer would put off its end and cost trust again.
    if (m_iSchwarzeKasseStufe != Affaere::Entdeckt) return;
    // The result is ignored on purpose: it would be false without fixtures, though the club and
    // the opposition leader are all that is needed, and the next check tests those.
    Aktualisiere();
    const bool gestanden = antwort == 1;
    if (!m_pVerein || (!gestanden && !m_pOpposition)) return;
    m_lSchwarzeKasseFaellig = NaechsterMontag() + Zufall(6) + 1;
    m_iSchwarzeKasseStufe = gestanden ? Affaere::Gestanden : Affaere::Geleugnet;
    Melde(gestanden ? Signal::SchwarzeKasseGestanden : Signal::SchwarzeKasseGeleugnet);
    if (gestanden)
        AendereVertrauen(-6);
    else
        ZieheOpposition(80, 2);
}

/// The fines are only announced: no money moves.
void CPraesiAktivitaeten::KlaereSchwarzeKasse() {
    if (Tag() < m_lSchwarzeKasseFaellig) return;
    const CTrainerVertrag* vertrag = m_pUser->GetLaufenderVertrag();
    // Uses the contract without a check, so it may be called only where vertrag has been tested.
    const auto strafe = [&](double anteil) { return ZuInt<std::int64_t>(anteil * vertrag->GetGrundgehalt()); };
    if (m_iSchwarzeKasseStufe == Affaere::Gestanden) {
        // Without a coach object the stage is kept, and the settlement is tried again on the next
        // day.
        if (!m_pUser->GetTrainerObjekt()) return;
        if (vertrag) Schreibe("EMAIL_SCHWARZE_KASSE_GEFUNDEN").Betrag(strafe(0.4)).Name(PraesidentId());
    } else if (m_iSchwarzeKasseStufe != Affaere::Geleugnet) {
        // The affair is still waiting for the manager's answer; even after the due day nothing
        // happens until AntwortSchwarzeKasse has changed the stage.
        return;
    } else if (Zufall(2) == 0) {
        ZieheOpposition(80, 4);
        Melde(Signal::SchwarzeKasseVersandet);
    } else if (vertrag) {
        Schreibe("EMAIL_SCHWARZE_KASSE_VERANTWORTLICHER_GEFUNDEN", 0).Betrag(strafe(0.85)).Name(PraesidentId());
        // Trust of 60 or more falls straight to 58, so a manager at 75 loses 17 points, while one
        // at 59 loses 4 and ends at 55.
        if (m_pVerein->GetVorstandsvertrauen() < 60)
            AendereVertrauen(-4);
        else
            m_pVerein->SetVorstandsvertrauen(58);
    }
    m_iSchwarzeKasseStufe = Affaere::Keine;
}

// Reproaches the manager on the day after a league match with five or more goals conceded and at
// most three scored: 3:5 counts, 4:5 does not.
void CPraesiAktivitaeten::EMailZuVieleTore() {
    if (Einmischung() != 1 || m_u8SaisonZuVieleTore) return;
    const CSpielbericht* spiel = VorigesSpiel(*m_pTeam);
    if (!spiel || spiel->GetArt() != SpielTyp::Liga || spiel->GetDatum() + 1 != static_cast<int>(Tag())) return;
    const int seite = SeiteVon(*spiel, *m_pTeam);
    const CTeam* gegner = spiel->GetTeam(1 - seite);
    // An opponent more than twice as strong excuses the result: 40 against 85 sends no mail, 40
    // against 80 may.
    if (!gegner || 2 * m_pTeam->GetKaderstaerke() < gegner->GetKaderstaerke() || Tore(*spiel, seite) > 3 ||
        Tore(*spiel, 1 - seite) < 5)
        return;
    if (Prozentwurf() > Schwelle(kTadel)) return;
    m_u8SaisonZuVieleTore = 1;
    SchreibeKurz("EMAIL_ZU_VIELE_TORE");
    AendereVertrauen(-3);
}

void CPraesiAktivitaeten::EMailNiederlagenserie() {
    // Five defeats are needed in the latest five league matches, so nothing can come before the
    // fifth match.
    if (Einmischung() != 1 || m_u8SaisonNiederlagenserie || ZaehleNiederlagen(5) < 5 ||
        Prozentwurf() > Schwelle(kTadel))
        return;
    m_u8SaisonNiederlagenserie = 1;
    SchreibeKurz("EMAIL_NIEDERLAGENSERIE");
    AendereVertrauen(-4);
}

void CPraesiAktivitaeten::EMailAufAbstiegsplatz() {
    if (m_u8SaisonAufAbstiegsplatz || Einmischung() != 1) return;
    std::vector<STabellenplatz> verlauf;
    if (const IStatistikUserSaison* statistik = m_pUser->GetStatistikSaison()) statistik->GetTabellenVerlauf(verlauf);
    const auto unten = [&](const STabellenplatz& stand) {
        // Takes Platz as counted from 0: with 18 teams and 3 relegation places, 15, 16 and 17 are
        // in the danger zone.
        return stand.Platz >= m_pLiga->GetAnzahlTeams() - m_pLiga->GetAnzahlAbstiegsplaetze();
    };
    // The newest entry must be the only one in the zone: the mail is about the first fall into it,
    // not about a team that has been there before.
    if (verlauf.empty() || !unten(verlauf.back()) || std::count_if(verlauf.begin(), verlauf.end(), unten) != 1) return;
    if (m_pLiga->GetAktuellerSpieltag() < 9 || Prozentwurf() > Schwelle({20, 35, 55, 75, 95})) return;
    m_u8SaisonAufAbstiegsplatz = 1;
    SchreibeKurz("EMAIL_AUFABSTIEGSPLATZ");
    AendereVertrauen(-3);
}

// The president puts a scandal-prone player up for sale himself: he adds to the transfer budget,
// bars the player internally and lists him on the transfer market.
void CPraesiAktivitaeten::SkandalspielerAbgeben() {
    constexpr int kFuerImmer = 255;
    if (m_u8SaisonSkandalspieler || Einmischung() != 1) return;
    int skandalnudeln = 0;
    std::vector<CSpieler*> kandidaten;
    for (CSpieler* spieler : m_pTeam->Spieler()) {
        const CSpielerVertrag* vertrag =
            spieler->HatEigenschaft(Eigenschaft::Skandalnudel) ? spieler->GetAktuellerVertrag() : nullptr;
        if (!vertrag) continue;
        ++skandalnudeln;
        // Only a player who is free to move, not yet listed, whose contract is not expiring and
        // who has neither a follow-up contract nor a loan can be put up for sale.
        if (spieler->DarfJetztWechseln() && spieler->MeldeAnLogik() == TransferArt::NichtGelistet &&
            !vertrag->IstAuslaufend() && spieler->GetVertragNachfolgeId() == -1 && spieler->GetVertragLeiheId() == -1)
            kandidaten.push_back(spieler);
    }
    // Every scandal-prone player under contract raises the chance, even one who cannot be sold:
    // with three of them, 3 of the 101 possible rolls pass.
    if (Zufall(101) >= skandalnudeln || !IstHeute(1, 11) || kandidaten.empty()) return;
    CSpieler* spieler = kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))];
    const std::uint32_t wert = spieler->GetMarktwert(true, 0);
    // For a market value of 1,000,000 the budget grows by 600,000, and the asking price below is
    // 800,000.
    const auto zuschuss = ZuInt<std::int32_t>(0.6 * wert);
    m_pKapital->AddBudgetTransfer(zuschuss);
    SendeAnUser(Signal::SkandalspielerAbgegeben, m_iUserId, spieler->GetId(), zuschuss);
    spieler->SetWochenInterneSperre(kFuerImmer);
    CSpielerTransfermarkt konditionen;
    konditionen.Init(spieler->GetId());
    konditionen.SetArt(TransferArt::Verkauf);
    konditionen.SetPreis(ZuInt<std::int32_t>(0.8 * wert));
    GetLogik()->Transfermarkt().AddSpieler(spieler->GetId(), &konditionen, true);
    m_u8SaisonSkandalspieler = 1;
}

// Settles a running bet first and only then considers a new one, so the old date has been used
// before a new one can overwrite it.
void CPraesiAktivitaeten::DerbyWette() {
    if (m_lDerbyDatum != 0 && Tag() == m_lDerbyDatum + 1) {
        m_lDerbyDatum = 0;
        const CSpielbericht* derby = VorigesSpiel(*m_pTeam);
        // Only a win counts for the manager; a draw loses the bet like a defeat. Without a report
        // of the match the bet lapses and trust stays as it is.
        if (derby && derby->GetSiegerId() == m_pTeam->GetId()) {
            SchreibeKurz("EMAIL_DERBY_WETTE_GEWONNEN");
            AendereVertrauen(3);
        } else if (derby) {
            SendeAnUser(Signal::DerbyWetteVerloren, m_iUserId, derby->GetTeamId(1 - SeiteVon(*derby, *m_pTeam)));
            AendereVertrauen(-4);
        }
    }
    if (m_u8SaisonDerbyWette) return;
    SNaechstesSpiel spiel;
    m_pTeam->GetNaechstesSpiel(spiel, false);
    const CTeam* gegner = spiel.m_eArt == SpielTyp::Liga ? GetTeam(spiel.m_iGegnerId) : nullptr;
    // The strength has to be positive because it is the divisor in the next line.
    if (!gegner || gegner->GetKaderstaerke() <= 0 || !CTeam::IstDerby(m_pTeam, gegner)) return;
    const float verhaeltnis = m_pTeam->GetKaderstaerke() / gegner->GetKaderstaerke();
    const int vertrauen = m_pVerein->GetVorstandsvertrauen();
    // A bet is offered only when the own team is equal or up to a fifth weaker and trust lies
    // between 66 and 74, then with a chance of 10 percent.
    if (verhaeltnis < 0.8f || verhaeltnis > 1 || Zufall(100) >= 10 || vertrauen <= 65 || vertrauen >= 75) return;
    m_u8SaisonDerbyWette = 1;
    m_lDerbyDatum = spiel.m_Datum.GetJulianisch();
    SendeAnUser(Signal::DerbyWetteAngeboten, m_iUserId, spiel.m_iGegnerId);
}

// Common path of the three kinds of suggestion: tests the chance and the period, draws a player
// and notes him for the later check. Returns null when nothing is suggested; otherwise the caller
// writes the mail.
CSpieler* CPraesiAktivitaeten::SchlageVor(const SVorschlag& vorschlag) {
    // Runs ahead of every exit, so an earlier suggestion is checked even when no new one is
    // possible, and before its player and date could be overwritten.
    PruefeKeinEinsatz();
    if (m_u8SaisonSpielerVorschlag || Einmischung() < 1 || Prozentwurf() >= Schwelle(vorschlag.schwellen))
        return nullptr;
    const int gespielt = m_pLiga->GetAktuellerSpieltag();
    const auto spieltag = NaechsterSpieltag();
    if (gespielt < vorschlag.ersterSpieltag || gespielt > vorschlag.letzterSpieltag || !spieltag ||
        *spieltag > Tag() + 6)
        return nullptr;
    std::vector<CSpieler*> kandidaten = m_pTeam->GetTop18();
    std::erase_if(kandidaten, [&](const CSpieler* s) { return !s || s->IstTorwart() || !vorschlag.kommtInFrage(*s); });
    if (kandidaten.empty()) return nullptr;
    CSpieler* spieler = kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))];
    // Fitness, injuries, appearances and absence are tested after the draw. If the drawn player
    // fails, there is no suggestion today; no second player is tried.
    if (spieler->GetEinsatzFitness() < 40 || spieler->WarDieseSaisonSchonVerletzt() || spieler->GetVerletzung() ||
        Einsaetze(*spieler) > vorschlag.hoechstensEinsaetze ||
        spieler->GetAbwesenheitsGrund() != AbwesenheitsGrund::Keiner)
        return nullptr;
    m_u8SaisonSpielerVorschlag = 1;
    m_iVorschlagSpielerId = spieler->GetId();
    m_lVorschlagSpieltag = *spieltag;
    return spieler;
}

// Recommends a player signed for this season: his contract began no earlier than the season and
// his latest station in the same year. Possible from matchday 9 until four before the end, so up
// to 30 when there are 34, for a player with at most 4 appearances.
void CPraesiAktivitaeten::EMailNeuverpflichtung() {
    const auto istNeu = [](const CSpieler& spieler) {
        const CDatum beginn = GetSaisonbeginn(true);
        const CSpielerVertrag* vertrag = spieler.GetAktuellerVertrag();
        const CStatistikSpielerEwig* statistik = spieler.GetStatistikSpielerEwig();
        const auto* station = statistik ? statistik->GetLetzteStation() : nullptr;
        return vertrag && vertrag->GetDatumAb() >= beginn.GetJulianisch() && station &&
               station->Beginn == beginn.GetJahr();
    };
    if (const CSpieler* spieler = SchlageVor({kVorschlag, 9, m_pLiga->GetAnzahlSpieltage(false) - 4, 4, istNeu}))
        Schreibe("EMAIL_NEUVERPFLICHTUNG").Spieler(spieler->GetId()).Name(PraesidentId());
}

void CPraesiAktivitaeten::EMailJugendtalent() {
    // The cast selects the GetAlter of CPerson rather than one that CSpieler may offer itself.
    const auto istJung = [](const CSpieler& spieler) { return static_cast<const CPerson&>(spieler).GetAlter() < 21; };
    // Possible on matchdays 13 to 15 for a player with at most 5 appearances. His name is filled
    // in twice, as the text needs two values.
    if (const CSpieler* spieler = SchlageVor({kVorschlag, 13, 15, 5, istJung}))
        Schreibe("EMAIL_JUGENDTALENT").Spieler(spieler->GetId()).Spieler(spieler->GetId()).Name(PraesidentId());
}

void CPraesiAktivitaeten::EMailZufaelligerSpieler() {
    const auto spieltKaum = [](const CSpieler& spieler) {
        const CStatistikSpielerEwig* statistik = spieler.GetStatistikSpielerEwig();
        if (!statistik) return false;
        SSpielerSaisonwerte werte;
        statistik->GetSaisonwerte(werte);
        // Counts league appearances alone, while the limit of 7 in the call below applies to the
        // number that Einsaetze gives.
        return werte.Einsaetze[EinsatzKategorie::Liga] <= 1;
    };
    // Because SchlageVor rejects a roll equal to the threshold, level 1 never gets here and level
    // 2, with 3, passes in 2 percent of cases.
    if (const CSpieler* spieler = SchlageVor({{0, 3, 4, 6, 8}, 20, 22, 7, spieltKaum}))
        Schreibe("EMAIL_ZUFAELLIGER_SPIELER")
            .Spieler(spieler->GetId())
            .Nachname(m_iUserId)
            .Spieler(spieler->GetId())
            .Name(PraesidentId());
}

void CPraesiAktivitaeten::PruefeKeinEinsatz() {
    // Due exactly two days after the matchday of the suggestion. Later calls on that day find the
    // date cleared and do nothing, so the reproach comes once.
    if (m_lVorschlagSpieltag == 0 || Tag() != m_lVorschlagSpieltag + 2) return;
    const CSpieler* spieler = Finde<CSpieler>(m_iVorschlagSpielerId);
    // The manager is excused if the player is injured or can no longer be found. The test is on
    // the count that Einsaetze gives, not on the report of the match itself.
    if (spieler && !spieler->GetVerletzung() && Einsaetze(*spieler) < 2) {
        Schreibe("EMAIL_KEIN_EINSATZ").Spieler(spieler->GetId()).Name(PraesidentId());
        AendereVertrauen(-4);
    }
    m_lVorschlagSpieltag = 0;
    m_iVorschlagSpielerId = -1;
}

// Checks on the day after the match whether the president's advice was followed. Enough players of
// that part in the starting eleven settles it silently; a win without them brings a mail but no
// loss of trust, any other result costs 4 points.
void CPraesiAktivitaeten::PruefeRatschlag(bool abwehr) {
    if (m_lAufstellungSpieltag == 0 || Tag() != m_lAufstellungSpieltag + 1) return;
    m_lAufstellungSpieltag = 0;
    const CSpielbericht* spiel = VorigesSpiel(*m_pTeam);
    if (!spiel || m_u8AufstellungArt != (abwehr ? Ratschlag::Abwehr : Ratschlag::Sturm)) return;
    if (ZaehleStartelf(*spiel, *m_pTeam, RatschlagTeil(abwehr)) >= RatschlagAnzahl(abwehr)) return;
    if (spiel->GetSiegerId() == m_pTeam->GetId()) return SchreibeKurz("EMAIL_ZU_WENIG_ABWEHR_GEWONNEN");
    SchreibeKurz("EMAIL_ZU_WENIG_ABWEHR_VERLOREN");
    AendereVertrauen(-4);
}

// An entry of its own beside TaeglicheEMails, so it refreshes the references itself. It checks
// earlier advice first and then considers new advice, for four defenders or three forwards; advice
// once given bars further advice until ResetSaison.
void CPraesiAktivitaeten::EMailZuWenigAbwehrSturm(bool abwehr) {
    if (!Aktualisiere()) return;
    PruefeRatschlag(abwehr);
    const MannschaftsteilTyp teil = RatschlagTeil(abwehr);
    const int gewuenscht = RatschlagAnzahl(abwehr);
    const int gespielt = m_pLiga->GetAktuellerSpieltag();
    const auto spieltag = NaechsterSpieltag();
    if (m_u8AufstellungArt != Ratschlag::Keiner || Einmischung() != 1 || gespielt < 5 ||
        gespielt >= m_pLiga->GetAnzahlSpieltage(false) - 3)
        return;
    // Advice makes sense only if the squad has enough players of that part to follow it.
    if (!spieltag || *spieltag > Tag() + 6 || m_pTeam->GetAnzahlSpielerImMannschaftsteil(teil) < gewuenscht) return;
    if (Prozentwurf() >= Schwelle(kVorschlag) || IstLigazielErreicht()) return;

    const std::vector<ISpielbericht*> spiele = LetzteLigaspiele(6);
    int ungeschlagen = 0, siege = 0, tore = 0, gegentore = 0, unterbesetzt = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        const CSpielbericht& spiel = *Konkret(spiele[i]);
        const int seite = SeiteVon(spiel, *m_pTeam);
        ungeschlagen += spiel.GetVerliererId() != m_pTeam->GetId();
        unterbesetzt += ZaehleStartelf(spiel, *m_pTeam, teil) < gewuenscht;
        // Three spans are counted in one pass, newest match first: wins over three matches, goals
        // over four, and defeats and line-ups over all six.
        siege += i < 3 && spiel.GetSiegerId() == m_pTeam->GetId();
        if (i >= 4) continue;
        tore += Tore(spiel, seite);
        gegentore += Tore(spiel, 1 - seite);
    }
    // The president meddles only in success: at least five of the six matches without defeat, and
    // at least five with too few players of that part. This also ensures that spiele[0] exists in
    // the next test.
    if (ungeschlagen < 5 || unterbesetzt < 5) return;
    // For more defenders, at least 8 goals conceded in four matches and two wins in the last three
    // are needed; for more forwards, at most 2 goals scored in four matches and none in the
    // latest.
    if (abwehr ? gegentore < 8 || siege < 2 : tore > 2 || Tore(*spiele[0], SeiteVon(*spiele[0], *m_pTeam)) != 0) return;
    m_u8AufstellungArt = abwehr ? Ratschlag::Abwehr : Ratschlag::Sturm;
    // The date lets PruefeRatschlag compare the line-up with the advice on the day after that
    // match.
    m_lAufstellungSpieltag = *spieltag;
    SchreibeKurz(abwehr ? "EMAIL_ZU_WENIG_ABWEHR" : "EMAIL_ZU_WENIG_STURM");
}
