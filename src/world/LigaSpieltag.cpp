/*
 * Runs a league's season: StarteSaison sets up plan, tables and dates, Spieltag turns the pairings
 * of the current matchday into match reports, VerarbeiteSpielbericht enters reports into the
 * table, and BeendeSaison clears up. The plan names pairings by slot, and GetPaarung turns slots
 * into teams through the table of their round, so a pairing has no teams until that table is
 * filled. m_u8AktuellerSpieltag, counted from zero, links plan, reports and next fixtures.
 * GetTagesversatz spreads a matchday over several days, and both reports and announced fixtures
 * take their dates from it.
 */
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/LigaRelegation.h"
#include "events/SpieltagEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

namespace {

constexpr int STUNDE_TAGUNG = 8;
constexpr int STUNDE_DOPINGPROBE = 13;
constexpr int STUNDE_ANSTOSS = 18;
constexpr int STUNDE_NACH_SPIELTAG = 22;
constexpr int AUSWECHSLUNGEN = 3;
/// From here on the matches of a German matchday are played at the same time.
constexpr int VORLETZTER_SPIELTAG = 32;
/// A winter break, in days after the Monday of the first calendar week: from mid-December to late January.
constexpr int WINTERPAUSE_BEGINN = 350;
constexpr int WINTERPAUSE_ENDE = 28;

} // namespace

// Does nothing without a country. Plan and tables are made first, because the order of places and
// the announced fixtures are read from them.
void CLiga::StarteSaison() {
    const CLand* land = GetLand();
    if (!land) return;
    m_u8Platzkorrektur = 0;
    m_GelbeKarten.Clear();
    if (GetLogik()->IstErsteSaison()) {
        // The event falls on today, or on Tuesday if today is a Monday.
        PlaneEreignis<CEreignisDopingpruefung>(
            (Heute() + (Heute().GetWochentag() == MONTAG ? 1 : 0)).MitOrdnung(STUNDE_DOPINGPROBE), m_iId);
    }
    SetzeWinterpause();

    CSpielplan* plan = GetSpielplan();
    // The plan is made once and then used again each season; ErstelleSaisonplan empties it.
    if (!plan) {
        plan = Verwaltung<CSpielplan>().AddNew(std::make_unique<CSpielplan>());
        plan->SetLigaId(m_iId);
        m_iSpielplanId = plan->GetId();
    }
    ErstelleSaisonplan(*plan, *land);
    const int ersterTag = plan->GetErsterSpieltag();
    // A first matchday of 0 means that the plan has no dates, and both dates then stay empty.
    m_datErsterSpieltag = ersterTag != 0 ? CDatum::AusJulianisch(ersterTag) : CDatum();
    m_datSaisonende = ersterTag != 0 ? CDatum::AusJulianisch(plan->GetTagNachLetztemSpieltag()) : CDatum();
    m_bSaisonLaeuft = true;
    // Must be reset before AktualisierePlatzierung below, which compares it with the starts of the
    // groups and reads the pairings of this matchday.
    m_u8AktuellerSpieltag = 0;

    if (GetEntwicklerOptionen().m_bFreundschaftsspieleVereine) {
        // The two searches fall 5 to 15 and 150 to 180 days after the start of the season.
        PlaneEreignis<CEreignisFreundschaftsspieleSuchen>(::GetSaisonbeginn() + (5 + Zufall(11)), m_iId);
        PlaneEreignis<CEreignisFreundschaftsspieleSuchen>(::GetSaisonbeginn() + (150 + Zufall(31)), m_iId);
    }
    if (CDatum auftakt; plan->NaechsterSpieltag(Heute(), &auftakt))
        PlaneEreignis<CEreignisSpieltag>(auftakt.MitOrdnung(STUNDE_ANSTOSS), m_iId, true);
    AktualisierePlatzierung(false);
    if (std::vector<int> userIds; GetUserTeams(&userIds)) PlaneVerbandstagung(userIds, *plan);
    BerechneInternationalePlaetze();
    MarkChanged();
}

// Needs a country. The break begins in the current year and ends in the next; without one, it
// shrinks to the turn of the year, so that both dates are still set.
void CLiga::SetzeWinterpause() {
    const int jahr = Heute().GetJahr();
    const bool pause = GetLand()->HatWinterpause();
    m_datWinterpauseBeginn = pause ? TagDesJahres(jahr, WINTERPAUSE_BEGINN) : CDatum(jahr, 12, 31);
    m_datWinterpauseEnde = pause ? TagDesJahres(jahr + 1, WINTERPAUSE_ENDE) : CDatum(jahr + 1, 1, 1);
}

// Lays out the rounds one behind the other by matchday: the main round from 0, group A right after
// it, group B after its waiting time, and the play-off on the last two matchdays.
void CLiga::ErstelleSaisonplan(CSpielplan& plan, const CLand& land) {
    using enum TabellenArt;
    constexpr int ENTSCHEIDUNGSSPIELE = 2;
    const SSaisonplanung planung = land.BerechneSaisonplanung(this);
    const bool partner = m_iPartnerLigaId != -1;
    // A league with a partner gets two extra matchdays for the decider: 34 planned ones become 36,
    // and the decider starts at matchday 34.
    m_u8AnzahlSpieltage = static_cast<std::uint8_t>(planung.gesamt + (partner ? ENTSCHEIDUNGSSPIELE : 0));
    const auto uebernimm = [this](TabellenArt art, CTabelle* tabelle) {
        tabelle->Leeren();
        // Year times 8 leaves room for the kind's number, so the tables of one season differ in
        // their mark as long as that number stays below 8.
        tabelle->SetSaisonKennung(GetSaisonjahr() * 8 + Zahl(art));
        // A group's table is made anew each season; last season's is named by nothing else and goes, so that the
        // tables of past seasons do not gather in the game for ever.
        if (const int alte = std::exchange(m_aiTabellenIds[Zahl(art)], tabelle->GetId()); alte != tabelle->GetId())
            Verwaltung<CTabelle>().Remove(alte);
    };

    plan.Reset();
    if (int teams = 0, durchgaenge = 0; land.GetRundenDaten(m_iId, Haupt, &teams, &durchgaenge))
        plan.ErstelleRunden(Haupt, true, 0, teams, durchgaenge);
    // The main table is used again if there is one; its id then does not change, and uebernimm
    // removes nothing.
    uebernimm(Haupt, GetTabelle() ? GetTabelle() : CTabelle::Create());
    // Comes after uebernimm, which empties the table and stores the id by which GetTabelle finds
    // it. The order of the ids given here fills the slots that the plan's pairings refer to.
    GetTabelle()->Init(m_viTeamIds);
    // Group A's fixtures are drawn for the group as it is formed from the main table.
    if (const SLigaRunde a = GetAufstellungGruppeA(GetAnzahlTeams()); a.IstAktiv()) {
        plan.ErstelleRunden(a.m_iModus == RundenModus::PlayOff ? PlayOff : GruppeA, true, planung.hauptrunde,
                            a.m_iAnzahlTeams, a.m_iDurchgaenge);
        // The group's table stays empty for now, so its pairings exist in the plan before their
        // teams are known.
        uebernimm(GruppeA, CTabelle::Create());
    }
    if (const SLigaRunde b = GetAufstellungGruppeB(GetAnzahlTeams()); b.IstAktiv()) {
        plan.ErstelleRunden(GruppeB, false, planung.hauptrunde + planung.wartezeitB, b.m_iAnzahlTeams,
                            b.m_iDurchgaenge);
        uebernimm(GruppeB, CTabelle::Create());
    }
    // Only the partner with the smaller id gets the decider, as in BelegeRelegationsSlots, so that
    // plan and order agree on who holds it.
    if (const int paare = m_iPartnerLigaId > m_iId ? 1 : land.GetRegelwertEHalbiert(m_iId); paare > 0) {
        plan.ErstelleRelegation(m_u8AnzahlSpieltage - ENTSCHEIDUNGSSPIELE, paare);
    }
    // Dates are given last, when all rounds are in the plan.
    plan.ErstelleTermine(m_iId);
}

void CLiga::PlaneVerbandstagung(const std::vector<int>& userIds, const CSpielplan& plan) {
    // A Monday, Wednesday or Friday soon after the last matchday.
    CDatum datum(GetSaisonjahr() + 1, 1, 1);
    // If January 1 is not a Monday, the loop below moves on to the Monday of the next week, so one
    // week less is added. From a Wednesday it goes to January 6, and 22 weeks become 21.
    const int wochen = plan.GetWocheNachSaison() - (datum.GetWochentag() != MONTAG ? 1 : 0);
    while (datum.GetWochentag() != MONTAG) ++datum;
    datum += 7 * wochen + 2 * Zufall(3);

    // Counts down to the election: from 3, the third call brings it and starts the count again.
    // The counter must not be 0 on entry, where it would wrap round to 255. It moves only in
    // seasons in which a user has a team in the league, since StarteSaison calls this only then.
    const bool wahl = --m_u8Zyklus == 0;
    if (wahl) m_u8Zyklus = 3;
    PlaneEreignis<CEreignisVerbandstagung>(datum.MitOrdnung(STUNDE_TAGUNG), m_iId, wahl);
    for (const int id : userIds) {
        const CUser* user = GetUser(id);
        // The convention sits on its day; a manager's appointment that stands there keeps its slot and its event.
        if (CTermine* termine = user ? user->GetTermineObjekt() : nullptr;
            termine && termine->IstFrei({datum}, GetKalenderKategorie(TerminArt::Verbandstagung)))
            termine->BucheTermin({datum}, TerminArt::Verbandstagung);
    }
}

// True only on two days, the first and the last of the season, and only while the league's own
// season is not running.
bool CLiga::StehtSaisonstartBevor() const {
    if (m_bSaisonLaeuft) return false;
    const std::uint32_t heute = Heute().GetJulianisch();
    return heute == ::GetSaisonbeginn().GetJulianisch() || heute == ::GetSaisonende().GetJulianisch();
}

// Takes down what belongs to one season: the order of places, the match reports and the play-off.
// Plan and league tables stay until the next StarteSaison.
void CLiga::BeendeSaison() {
    m_bSaisonLaeuft = false;
    std::fill_n(m_astPlatzierung.begin(), std::min(GetAnzahlTeams(), MAX_PLATZIERUNGEN), SPlatzierungsSlot());
    // A marketing tour that runs over the season's end counts the friendlies that it has won when it closes on its
    // last day: their records stay until then.
    std::vector<int> tourspiele;
    for (const CVereinsbestandteileUser* teile : Verwaltung<CVereinsbestandteileUser>())
        if (teile->IstMarketingtourOffen())
            for (const std::int32_t id : teile->GetMarketingtour()->m_aiSpielIds)
                if (id != -1) tourspiele.push_back(id);
    GetSpielberichte().RemoveSpiele(m_iId, true, tourspiele);
    if (CLigaRelegation* relegation = GetRelegation()) {
        relegation->ResetSaison();
        // The play-off's table goes with it: nothing else names it.
        const int tabelle = relegation->GetTabellenId();
        Verwaltung<CPokal>().Remove(m_Relegation.GetId());
        Verwaltung<CTabelle>().Remove(tabelle);
    }
    // Set only now, because the removal above still needs the old id.
    m_Relegation.SetId(-1);
    MarkChanged();
}

// Returns false when there is no plan, no such pairing or no table for it, and callers count index
// up until then. True does not mean that both teams are known: heim or gast is null while its slot
// has no team.
bool CLiga::GetPaarung(int index, int spieltag, SLigaPaarung& paarung) const {
    using enum TabellenArt;
    // Callers use one object for a whole loop, so nothing of the pairing before may stay in it.
    paarung = {};
    const CSpielplan* plan = GetSpielplan();
    int heim = -1;
    int gast = -1;
    if (!plan || !plan->GetPaarung(spieltag, index, &heim, &gast, &paarung.hinspiel, &paarung.art)) return false;
    // Each kind outside the four league rounds counts as relegation.
    paarung.relegation = !IstEinsVon(paarung.art, Haupt, GruppeA, GruppeB, PlayOff);
    // Only a knock-out tie has a return leg; the second pass of a group is an ordinary round of its league.
    paarung.rueckspiel = !paarung.hinspiel && (paarung.relegation || paarung.art == PlayOff);
    // Play-off pairings take their teams from group A's table, as the play-off has none of its
    // own.
    paarung.tabelle = GetTabelle(paarung.relegation ? Relegation : paarung.art == PlayOff ? GruppeA : paarung.art);
    if (!paarung.tabelle) return false;
    paarung.heim = Finde<CTeam>(paarung.tabelle->GetTeamIdVonSlot(heim));
    paarung.gast = Finde<CTeam>(paarung.tabelle->GetTeamIdVonSlot(gast));
    return true;
}

// Each output may be null. The others are written even when no pairing is found, so the return
// value has to be checked.
bool CLiga::GetPaarung(int index, ITeam** heim, ITeam** gast, int spieltag, bool* hinspiel, bool* rueckspiel,
                       bool* relegation) const {
    SLigaPaarung paarung;
    const bool gefunden = GetPaarung(index, spieltag, paarung);
    if (heim) *heim = paarung.heim;
    if (gast) *gast = paarung.gast;
    if (hinspiel) *hinspiel = paarung.hinspiel;
    if (rueckspiel) *rueckspiel = paarung.rueckspiel;
    if (relegation) *relegation = paarung.relegation;
    return gefunden;
}

// Asks the plan alone, so pairings whose teams are not yet known count as well.
int CLiga::GetGezaehltePaarungen(int spieltag) const {
    const CSpielplan* const plan = GetSpielplan();
    int paarungen = 0;
    int heim = -1;
    int gast = -1;
    TabellenArt art = TabellenArt::Keine;
    for (int i = 0; plan && plan->GetPaarung(spieltag, i, &heim, &gast, nullptr, &art); ++i)
        if (art != TabellenArt::Relegation) ++paarungen;
    return paarungen;
}

// A pairing without two teams cannot be played and counts as done, just as in Spieltag. Added to
// these are the reports of this matchday that are dated before today.
int CLiga::GetSchonErledigtePaarungen() const {
    int erledigt = 0;
    SLigaPaarung paarung;
    for (int i = 0; GetPaarung(i, m_u8AktuellerSpieltag, paarung); ++i)
        if (!paarung.heim || !paarung.gast) ++erledigt;
    const auto heute = static_cast<int>(Heute().GetJulianisch());
    for (const int id : m_viSpielberichtIds) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        // A report keeps the matchday in its Runde; its Spieltag holds the index of the pairing.
        if (spiel && spiel->GetRunde() == m_u8AktuellerSpieltag && spiel->GetDatum() < heute) ++erledigt;
    }
    return erledigt;
}

// Only the top two German levels spread their matches; nummer counts from 1, so callers pass the
// index plus one. From a Friday, level 0 plays match 1 on Friday, 2 to 7 on Saturday and the rest
// on Sunday; level 1 plays 1 to 3 on Friday, 4 to 8 on Sunday and the rest on Monday.
int CLiga::GetTagesversatz(int tag, int spieltag, int nummer) const {
    if (m_iStufe > 1 || !IstDeutsch()) return tag;
    // Tested before the closing matchdays, so a Tuesday is split over two days even then: matches
    // 1 to 4 on the day, the rest on Wednesday.
    if (CDatum::AusJulianisch(tag).GetWochentag() == DIENSTAG) return tag + (nummer >= 5 ? 1 : 0);
    // No longer depends on nummer: level 0 plays on the day itself, level 1 a day later.
    if (spieltag >= VORLETZTER_SPIELTAG) return tag + m_iStufe;
    if (m_iStufe == 0) return tag + (nummer <= 1 ? 0 : nummer <= 7 ? 1 : 2);
    return tag + (nummer <= 3 ? 0 : nummer <= 8 ? 2 : 3);
}

bool CLiga::IstBesondererSpieltag() const {
    const bool hinUndRueckrunde = GetLand() && GetLand()->GetLigaRundenzahl(m_iId) == 2;
    // With 34 matchdays in two rounds, the middle one is 17.
    return m_u8AktuellerSpieltag == 1 || GetRestspieltage() == 0 ||
           (hinUndRueckrunde && m_u8AktuellerSpieltag == GetAnzahlSpieltage(false) / 2);
}

// Appends the team's fixtures from the current matchday on, leaving out the relegation and
// pairings whose teams are not both known.
void CLiga::GetTermineFuerTeam(int teamId, std::vector<SSpielTermin>& termine) const {
    const CSpielplan* plan = GetSpielplan();
    if (!plan) return;
    const int spieltage = GetAnzahlSpieltage(false);
    CDatum beginn = Heute();
    // beginn and spieltag go into the search and come back from it, so each step goes on from the
    // matchday found last.
    for (int spieltag = m_u8AktuellerSpieltag;
         spieltag < spieltage && plan->NaechsterSpieltag(beginn, &beginn, &spieltag); ++spieltag) {
        int heimSlot = -1;
        int gastSlot = -1;
        TabellenArt art = TabellenArt::Keine;
        for (int i = 0; plan->GetPaarung(spieltag, i, &heimSlot, &gastSlot, nullptr, &art); ++i) {
            if (art == TabellenArt::Relegation) continue;
            const CTabelle* tabelle = GetTabelle(art == TabellenArt::PlayOff ? TabellenArt::GruppeA : art);
            // Without a table no slot can be turned into a team, so the rest of this matchday is
            // given up and the next one is tried.
            if (!tabelle) break;
            const int heim = tabelle->GetTeamIdVonSlot(heimSlot);
            const int gast = tabelle->GetTeamIdVonSlot(gastSlot);
            if (heim == -1 || gast == -1 || !IstEinsVon(teamId, heim, gast)) continue;
            termine.push_back({.m_Datum = CDatum::AusJulianisch(
                                   GetTagesversatz(static_cast<int>(beginn.GetJulianisch()), spieltag, i + 1)),
                               .m_iHeimId = heim,
                               .m_iGastId = gast,
                               .m_iWettbewerbId = m_iId,
                               .m_iSpieltag = spieltag,
                               .m_eArt = SpielTyp::Liga,
                               .m_eSeite = heim == teamId ? Spielort::Heim : Spielort::Auswaerts});
        }
    }
}

// Tells both teams of the fixture; one whose opponent is not yet known gets -1 for it. The date is
// that of the match itself, not of the start of the matchday.
void CLiga::MeldeNaechstesSpiel(const SLigaPaarung& paarung, const CDatum& beginn, int spieltag, int index) const {
    if (paarung.art == TabellenArt::Relegation) return;
    const CDatum datum =
        CDatum::AusJulianisch(GetTagesversatz(static_cast<int>(beginn.GetJulianisch()), spieltag, index + 1));
    const auto art = static_cast<std::uint8_t>(paarung.art);
    if (paarung.heim)
        paarung.heim->SetNaechstesLigaspiel(paarung.gast ? paarung.gast->GetId() : -1, m_iId, true, datum, art);
    if (paarung.gast)
        paarung.gast->SetNaechstesLigaspiel(paarung.heim ? paarung.heim->GetId() : -1, m_iId, false, datum, art);
}

// Needs both teams, which Spieltag checks before the call. The league keeps only the report's id;
// the object lies in the store of match reports.
CSpielbericht* CLiga::ErzeugeSpielbericht(const SLigaPaarung& paarung, int index, const CDatum& datum) {
    CPackedData& berichte = GetSpielberichte();
    // The first leg is looked up one matchday back under the same index, so the plan must list
    // both legs of a tie in the same order.
    const ISpielbericht* hinspiel =
        paarung.rueckspiel ? berichte.FindLigaSpiel(m_iId, m_u8AktuellerSpieltag - 1, index) : nullptr;
    CSpielbericht* bericht = berichte.CreateSpielbericht();
    bericht->SetDatum(datum.GetJulianisch());
    bericht->SetUnentschiedenMoeglich(paarung.hinspiel);
    bericht->SetMerker4(false);
    bericht->SetTeam1Id(paarung.heim->GetId());
    bericht->SetTeam2Id(paarung.gast->GetId());
    bericht->SetMaxWechsel(AUSWECHSLUNGEN);
    bericht->SetArt(SpielTyp::Liga);
    // Matchday and pairing index go into Runde and Spieltag in this way round; VerarbeiteLigaspiel
    // reads them back the same way to find the pairing.
    bericht->SetRunde(m_u8AktuellerSpieltag);
    bericht->SetSpieltag(index);
    bericht->SetWettbewerbId(m_iId);
    // Extra time is set only when the first leg's report was found, as the tie is decided together
    // with it.
    if (hinspiel) {
        bericht->SetEntscheidungsmodus(Entscheidungsmodus::Verlaengerung);
        bericht->SetHinspielId(hinspiel->GetId());
    }
    // Comes after both team ids are set, since the report is indexed by them.
    berichte.IndexTeams(bericht, CPackedData::HEIM | CPackedData::GAST);
    return bericht;
}

void CLiga::Spieltag() {
    m_u8ErledigtePaarungen = 0;
    // The settled places are worked out before this matchday's matches are made, for the top level
    // only.
    if (m_iStufe == 0) BestimmeFestePlaetze();
    m_viSpielberichtIds.clear();
    std::vector<int> tage;
    SLigaPaarung paarung;
    for (int i = 0; GetPaarung(i, m_u8AktuellerSpieltag, paarung); ++i) {
        if (!paarung.heim || !paarung.gast) {
            // Counted as done at once, or the matchday would wait for a match that nobody can
            // play.
            ++m_u8ErledigtePaarungen;
        } else if (!paarung.relegation) {
            const int tag = GetTagesversatz(static_cast<int>(Heute().GetJulianisch()), m_u8AktuellerSpieltag, i + 1);
            CSpielbericht* bericht = ErzeugeSpielbericht(paarung, i, CDatum::AusJulianisch(tag));
            m_viSpielberichtIds.push_back(bericht->GetId());
            GetLogik()->SpielVormerken(bericht, tag);
            // Each day is listed once, so that several matches on one day bring one closing event
            // and not one each.
            if (!Enthaelt(tage, tag)) tage.push_back(tag);
        }
    }
    // Runs once for the whole matchday, after all its matches have been noted.
    GetLogik()->VorgemerkteSpieleVorbereiten();
    for (const int tag : tage)
        PlaneEreignis<CEreignisNachSpieltag>(CDatum::AusJulianisch(tag, STUNDE_NACH_SPIELTAG), m_iId, true);
    MarkChanged();
}

// Finds the league by the report's competition id; a report whose id belongs to no league is
// ignored.
void CLiga::VerarbeiteSpielbericht(CSpielbericht* bericht) {
    if (CLiga* liga = Finde<CLiga>(bericht->GetWettbewerbId())) liga->VerarbeiteLigaspiel(bericht);
}

void CLiga::VerarbeiteLigaspiel(CSpielbericht* bericht) {
    SLigaPaarung spiel;
    // A match counts for the pairing it was made for: one between other teams would credit the pairing's teams with
    // its points and move their next fixtures, and enter into the table a match that the fixtures never had.
    if (!GetPaarung(bericht->GetSpieltag(), bericht->GetRunde(), spiel) || !spiel.heim || !spiel.gast ||
        spiel.heim->GetId() != bericht->GetTeam1Id() || spiel.gast->GetId() != bericht->GetTeam2Id())
        return;
    const auto merkePunkte = [bericht](CTeam* team, int vorsprung) {
        // Only professional squads note the points. The away team gets the negated difference, so
        // a 2:1 is 1 for the home team and -1 for its guest.
        if (team->GetKaderTyp() == KaderTyp::Profis)
            team->SchiebeLetzteSpielwerte(vorsprung > 0    ? bericht->GetPunkteSieg()
                                          : vorsprung == 0 ? bericht->GetPunkteRemis()
                                                           : 0);
    };
    const int differenz = bericht->GetToreTeam1() - bericht->GetToreTeam2();
    merkePunkte(spiel.heim, differenz);
    merkePunkte(spiel.gast, -differenz);
    spiel.tabelle->AddSpiel(bericht);
    for (const CTeam* team : {spiel.heim, spiel.gast}) {
        if (CVerein* verein = team->GetVereinObjekt()) verein->VerarbeiteSpielergebnis(bericht);
    }

    CDatum beginn;
    // The search starts tomorrow, so that today's matchday is not found again. Without a further
    // matchday there is nothing to announce.
    if (!GetSpielplan()->NaechsterSpieltag(Heute() + 1, &beginn)) return;
    // m_u8AktuellerSpieltag still names the matchday of this match, so the next fixtures are one
    // further on.
    const int spieltag = m_u8AktuellerSpieltag + 1;
    SLigaPaarung naechstes;
    for (int i = 0; GetPaarung(i, spieltag, naechstes); ++i) {
        // Only pairings with one of the two teams are announced, but their opponents are told as
        // well. An unknown team is null and matches neither.
        if (IstEinsVon(naechstes.heim, spiel.heim, spiel.gast) || IstEinsVon(naechstes.gast, spiel.heim, spiel.gast))
            MeldeNaechstesSpiel(naechstes, beginn, spieltag, i);
    }
}
