/*
 * Takes a competition through a season: it settles the holders, starts an edition, creates and
 * evaluates the matches, and crowns the winner. Starten plans the next date, Spieltag turns
 * pairings into match reports, and NachSpieltag feeds tables and statistics before RundeBeendet
 * moves the competition on. Much depends on m_u8AktuelleRunde, m_bGruppenphase and m_bRueckspiel,
 * which some steps read before they change and others after, so the order of calls matters. A
 * national cup's winner is stored with the country, where Saisonstart picks it up again.
 */
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "cups/PokalHilfen.h"
#include "cups/international/Europapokale.h"
#include "cups/international/Weltpokale.h"
#include "events/SpieltagEreignisse.h"
#include "events/StadionEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Buchungen.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "world/Tabelle.h"
#include "world/Verband.h"

#include <algorithm>
#include <iterator>

using namespace NPokal;

namespace {

// Positions within a day. The evaluation at 23 has to stay behind the match at 18, or there would
// be no results to evaluate.
constexpr int ANSTOSS = 18;
constexpr int AUSWERTUNG = 23;
constexpr int TAGESENDE = 24;
constexpr int WECHSEL_IM_POKAL = 3;
constexpr int ABSENDER_FANCLUB = 3;

/// Which draws a manager wants to watch.
enum Auslosungen : int {
    // MeldeAuslosung compares the option with these two values; with any other, managers hear of
    // no draw.
    ALLE_AUSLOSUNGEN = 0,
    EIGENE_AUSLOSUNGEN = 1
};

CTeam* GenannterVerein(Titeltraeger titel) {
    const int schluessel = ErsterTiteltraeger(titel);
    const CVerein* verein = schluessel != 0 ? Verwaltung<CVerein>().GetByLookupKey(schluessel) : nullptr;
    return verein ? Vereinsteam(verein->GetProfisId()) : nullptr;
}

CTeam* AusDemBestenLand(int platz) {
    const std::vector<CLand*> laender = LaenderNachRang();
    return laender.empty() ? nullptr : CChampionsLeague::GetTeamAufPlatz(laender.front(), nullptr, platz);
}

/// One of the first three of Brazil's best five or of Argentina's best six, by lot.
CTeam* SuedamerikanischesSpitzenteam() {
    constexpr std::size_t KANDIDATEN = 3;
    const bool brasilien = Zufall(2) == 0;
    Teams beste;
    CCopaLibertadores::GetBesteVereine(brasilien ? 5 : 6, beste, brasilien ? LaenderTyp::BRA : LaenderTyp::ARG);
    return beste.empty() ? nullptr : beste[Zufall(std::min(KANDIDATEN, beste.size()))];
}

// Acts only while a competition is in its first season, so later holders are left alone. The
// substitute is called only if the database names nobody, so its random draws happen only then; if
// it finds nobody either, the holder becomes -1.
template <class Ersatz>
void GibErstenTitelverteidiger(PokalTyp typ, Titeltraeger titel, Ersatz ersatz) {
    CPokal* const pokal = CPokal::GetPokalByTyp(typ);
    if (!pokal || !pokal->IstErsteSaison()) return;
    const CTeam* genannt = GenannterVerein(titel);
    pokal->SetTitelverteidiger(IdVon(genannt ? genannt : ersatz()));
}

/// Where a country has several cups, its record of the last final belongs to the national cup alone.
bool ErbtLetztesFinale(PokalTyp typ, LaenderTyp land) {
    if (typ == PokalTyp::NationalerPokal) return true;
    if (land == LaenderTyp::FRA) return typ == PokalTyp::FrankreichPokal;
    if (land == LaenderTyp::ENG) return typ == PokalTyp::FACup;
    return land != LaenderTyp::GER || typ == PokalTyp::DFBPokal;
}

int ZufaelligerErstligist(const CLand* land, int ausser) {
    const CLiga* liga = land->GetErsteLiga();
    if (!liga) return -1;
    const std::vector<int>& ids = liga->GetTeamIds();
    // all_of is also true for an empty list, so this one test prevents both a draw from nothing
    // and an endless loop when ausser is the only club.
    if (std::all_of(ids.begin(), ids.end(), [=](int id) { return id == ausser; })) return -1;
    int id = ausser;
    while (id == ausser) id = ids[Zufall(ids.size())];
    return id;
}

void SendeVerbandsMail(const CTeam* team, const char* schluessel) {
    CUser* const user = IstUserProfis(team) ? UserVon(team) : nullptr;
    const IVerband* verband = user && LandVon(team) ? LandVon(team)->GetVerband() : nullptr;
    if (!verband) return;
    user->AddEMail(schluessel, verband->GetPraesidentId(), 1)
        ->Nachname(user->GetId())
        .Name(verband->GetPraesidentId())
        .AddParameter(EMailParameterTyp::Verband, verband->GetId());
}

} // namespace

// The start of an edition

void CPokal::Saisonstart() {
    GibErstenTitelverteidiger(PokalTyp::ChampionsLeague, Titeltraeger::ChampionsLeague,
                              [] { return AusDemBestenLand(0); });
    GibErstenTitelverteidiger(PokalTyp::CopaLibertadores, Titeltraeger::CopaLibertadores,
                              SuedamerikanischesSpitzenteam);
    GibErstenTitelverteidiger(PokalTyp::UEFACup, Titeltraeger::UEFACup, [] { return AusDemBestenLand(4); });

    for (CPokal* pokal : Verwaltung<CPokal>()) {
        const CLand* land = Finde<CLand>(pokal->m_iLandId);
        if (!land) continue;
        // The country's record replaces what the cup held; where that record is -1, the lot below
        // fills the gap.
        if (ErbtLetztesFinale(pokal->m_eTyp, land->GetTyp())) {
            pokal->SetTitelverteidiger(land->GetPokalsieger());
            pokal->SetVorjahresfinalist(land->GetPokalfinalist());
        }
        // The holder has to be settled first, because the draw for the finalist leaves it out.
        // Both stay -1 in a country without a first league.
        if (pokal->m_iTitelverteidiger == -1) pokal->SetTitelverteidiger(ZufaelligerErstligist(land, -1));
        if (pokal->m_iVorjahresfinalist == -1)
            pokal->SetVorjahresfinalist(ZufaelligerErstligist(land, pokal->m_iTitelverteidiger));
    }
}

// Takes the edition back to the state before Starten. Holder and last finalist stay for the next
// edition. The match reports are removed as well, so a list of them fetched earlier must not be
// used afterwards.
void CPokal::ResetSaison() {
    m_u8GespielteSpieltage = m_u8AnzahlRunden = m_u8AktuelleRunde = m_u8Spieltag = m_u8AnzahlGruppenspieltage = 0;
    m_bHinUndRueckspiel = m_bRueckspiel = m_bGruppenphase = m_bRundenendeVorbereitet = m_bErsteSaison = false;
    m_bWartetAufStart = true;
    m_vGruppen.clear();
    m_vGruppenPaarungen.clear();
    m_vGruppenTabellen.clear();
    m_vSpielIds.clear();
    m_GelbeKarten->Clear();
    m_vTermine.clear();
    m_vPaarungen.clear();
    SetzeTeilnehmerIds({});
    m_vTeilnahmen.clear();
    m_vAusgeschieden.clear();
    GetSpielberichte().RemoveSpiele(m_iId, false);
    MarkChanged();
}

// Apart from a general cup, which sets itself up here, the competition must already have its
// dates, its number of rounds and its pairings or groups. Participants have to be known before
// ErgaenzeEintraege and dates before PlaneNaechsteRunde. A cup switched off by SchalteAb has the
// type Keiner and stays idle.
void CPokal::Starten() {
    if (m_eTyp == PokalTyp::Keiner) return;
    m_bWartetAufStart = false;
    m_GelbeKarten->Clear();
    m_GelbeKarten->Init(nullptr, CWettbewerbGelbeKarten::Modus::Pokal, this);
    if (IstAllgemeinerPokal()) RichteAllgemeinenPokalEin();
    if (m_bGruppenphase) SetzeTeilnehmerAusGruppen();
    ErgaenzeEintraege();
    PlaneNaechsteRunde();
    MeldeTermineAnUser();
    SetzeSpielorte();
    AktualisiereStatistik();
    MeldeAuslosung();
    FrageNachEintrittspreisen();
}

void CPokal::RichteAllgemeinenPokalEin() {
    const ILand* land = GetLand();
    Teams teams;
    if (land) WaehleStaerksteTeams(land->GetTyp(), teams);
    // Reads the table directly, because GetRundenpraemieNachLand returns 0 as long as
    // m_u8AnzahlRunden is 0, as ResetSaison leaves it.
    ZahleAntrittspraemie(teams, GetRundenpraemieTabelle(land, 0));
    LoseKoRundeAus(teams, m_vPaarungen);
    m_u8AnzahlRunden = GetRundenFuerTeilnehmer(teams.size());
    for (int runde = 0; runde < m_u8AnzahlRunden; ++runde) {
        m_mapSpieltageProRunde[runde] = 1;
        m_mapRundenpraemie[runde] = GetRundenpraemieTabelle(land, runde);
    }
    ErzeugeStandardTermine(m_u8AnzahlRunden, m_vTermine);
    SetzeTeilnehmer(teams);
}

void CPokal::StarteAlsAllgemeinerPokal() {
    SetTyp(PokalTyp::NationalerPokal);
    // The qualified call runs this class's version even if a derived class overrides Starten, so
    // an override may call this method without recursing.
    CPokal::Starten();
}

void CPokal::SchalteAb() {
    MarkChanged();
    SetTyp(PokalTyp::Keiner);
    SetzeTeilnehmerIds({});
}

// Fills pairings and participants before Starten works with them. Dates and the number of rounds
// are not set here and must be there already, for instance from SetzeRundenplan.
void CPokal::StarteKoRunde(const Teams& teams) {
    LoseKoRundeAus(teams, m_vPaarungen);
    SetzeTeilnehmer(teams);
    CPokal::Starten();
}

// Days count from the Monday of ersteWoche in the round's own year. With ersteWoche 33 and day 2,
// InWoche gives 7 * 32 = 224, and 226 days after the Monday of week 1 is the Wednesday of week 33.
// Two days in a round make two matchdays.
void CPokal::SetzeRundenplan(int basisjahr, std::initializer_list<SRundenplan> runden, int ersteWoche) {
    m_vTermine.clear();
    m_u8AnzahlRunden = 0;
    for (const SRundenplan& runde : runden) {
        for (const int tag : runde.tage)
            m_vTermine.push_back(TagImJahr(basisjahr + runde.jahr, InWoche(ersteWoche, MO) + tag));
        m_mapSpieltageProRunde[m_u8AnzahlRunden++] = static_cast<int>(runde.tage.size());
    }
    MarkChanged();
}

void CPokal::SetzeTeilnehmer(const Teams& teams) {
    // A draw's place of a team that cannot be found takes nobody in.
    Teams gefunden;
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(gefunden), [](const CTeam* team) { return team; });
    // Clubs of countries whose leagues are not played may have too few players for a match.
    for (CTeam* team : gefunden) {
        const CLand* land = LandVon(team);
        if (land && !land->IstSpielbar() && team->GetKaderKlasse() == KaderKlasse::Vereinsteam)
            team->PruefeKadergroesse(false);
    }
    SetzeTeilnehmerIds(IdsVon(gefunden));
    MarkChanged();
}

void CPokal::SetzeTeilnehmerAusGruppen() {
    Teams teams;
    for (const std::vector<int>& gruppe : m_vGruppen) HaengeAn(teams, FindeTeams(gruppe));
    SetzeTeilnehmer(teams);
}

// Records each participant once, with the round in which it joined counted from 1: a club that
// joins while the counter is 2 gets 3. Spieltag runs this again, which picks up later arrivals and
// leaves older entries as they are.
void CPokal::ErgaenzeEintraege() {
    for (const int id : m_vTeilnehmer)
        if (std::none_of(m_vTeilnahmen.begin(), m_vTeilnahmen.end(), [id](const auto& alt) { return alt.first == id; }))
            m_vTeilnahmen.emplace_back(id, m_u8AktuelleRunde + 1);
}

// Plans only the next date, as two events on the same day; without a further date nothing is
// planned.
void CPokal::PlaneNaechsteRunde() {
    CDatum termin;
    if (!GetNaechsteRunde(termin, false)) return;
    PlaneEreignis<CEreignisSpieltag>(termin.MitOrdnung(ANSTOSS), m_iId, false);
    PlaneEreignis<CEreignisNachSpieltag>(termin.MitOrdnung(AUSWERTUNG), m_iId, false);
}

void CPokal::MeldeTermineAnUser() {
    if (!IstFinale()) MeldeEinzelspielAnUser();
}

void CPokal::MeldeEinzelspielAnUser() {
    std::vector<int> beteiligte;
    GetBeteiligteUser(beteiligte);
    for (const int id : beteiligte)
        if (CUser* user = GetUser(id)) user->TragePokalspieleEin(m_iId);
}

void CPokal::AktualisiereStatistik() {
    if (CStatistikInternational* statistik = GetStatistikInternational()) statistik->WettbewerbFortschreiben(m_iId);
    const CLand* land = Finde<CLand>(m_iLandId);
    CStatistikLand* const landesstatistik = land ? land->GetStatistikLand() : nullptr;
    // Relegation matches enter the international statistics above but stay out of the country's
    // cup statistics.
    if (landesstatistik && m_eTyp != PokalTyp::LigaRelegation)
        landesstatistik->PokalStatistik.WettbewerbFortschreiben(m_iId);
}

void CPokal::FrageNachEintrittspreisen() {
    std::vector<int> beteiligte;
    GetBeteiligteUser(beteiligte);
    for (const int id : beteiligte) {
        CUser* const user = GetUser(id);
        if (!user) continue;
        user->AddEreignis(std::make_unique<CEreignisEintrittspreiseFestlegen>(Heute() + 1, id, m_iId, false));
        user->MarkChanged();
    }
}

void CPokal::MeldeAuslosung() {
    using enum PokalTyp;
    const bool qualifikation = IstEinsVon(m_eTyp, CLQuali, UEFAQuali);
    if ((IstFinale() || m_u8AktuelleRunde == m_u8AnzahlRunden) && !qualifikation) return;
    const bool national = IstEinsVon(m_eTyp, DFBPokal, NationalerPokal, FACup, FrankreichPokal, ItalienPokal,
                                     CopaDelRey, MemphisCup, SchweizPokal);
    // The range test relies on the order of PokalTyp: a type inserted between these two would
    // count as international.
    const bool international = qualifikation || (m_eTyp >= CopaLibertadores && m_eTyp <= ChampionsLeague);
    if (!national && !international) return;

    const IOptionen* optionen = GetLogik()->GetOptionen();
    const int wunsch = national ? optionen->GetOption2() : optionen->GetOption3();
    bool gemeldet = false;
    for (const CUser* user : AlleUser()) {
        const CVerein* verein = user->GetVereinObjekt();
        if (!verein || (national && verein->GetLandId() != m_iLandId)) continue;
        if (wunsch == ALLE_AUSLOSUNGEN || (wunsch == EIGENE_AUSLOSUNGEN && IstTeilnehmer(verein->GetProfisId()))) {
            CZornaEvent paket(Signal::PokalAuslosung);
            paket.AddEmpfaenger(user->GetId());
            paket.Push(m_iId);
            GetSignal()->PlaneSignalInStunden(paket, 1);
            gemeldet = true;
        }
    }
    // Planned once, and only if somebody was told of a draw. The hour fits the signals above: one
    // hour after the start of a day is 1, and one hour after the evaluation at 23 is 24.
    if (gemeldet)
        GetSignal()->PlaneSignalZurStunde(CZornaEvent(Signal::PokalAuslosungenEnde, true),
                                          Heute().GetOrdnung() == 0 ? 1 : TAGESENDE);
}

// A matchday

void CPokal::Spieltag(bool selbstBerechnet) {
    // Both totals cover a single matchday, so they are emptied before anything new is booked.
    m_mapPraemien.clear();
    m_mapFernsehgeld.clear();
    ErgaenzeEintraege();
    m_vSpielIds.clear();
    if (m_u8AktuelleRunde >= m_u8AnzahlRunden) return;

    if (m_bGruppenphase) {
        for (int gruppe = 0; gruppe < std::ssize(m_vGruppenPaarungen); ++gruppe) {
            const Paarungen& paarungen = m_vGruppenPaarungen[gruppe];
            // The index runs over all pairings of the group, not just today's, so the number in
            // the report is the position in the group's full list.
            for (int i = 0; i < std::ssize(paarungen); ++i)
                if (paarungen[i].m_u8Spieltag == m_u8Spieltag)
                    ErstelleSpielbericht(i, paarungen[i], gruppe, selbstBerechnet);
        }
    } else if (m_vPaarungen.empty() && m_eTyp == PokalTyp::FACup) {
        // A replay day without replays still closes the round, which draws the next.
        VergissNaechsteSpiele();
        // As no match is created today, NachSpieltag does not close the round a second time.
        RundeBeendet({});
    } else {
        for (int i = 0; i < std::ssize(m_vPaarungen); ++i)
            ErstelleSpielbericht(i, m_vPaarungen[i], CSpielbericht::KO_RUNDE, selbstBerechnet);
    }
    MarkChanged();
}

void CPokal::ErstelleSpielbericht(int nummer, const SPaarung& paarung, int gruppe, bool selbstBerechnet) {
    if (paarung.Enthaelt(-1)) return;
    // Group pairings are stored once and turned round for the second half. Knockout pairings are
    // used as they stand, so those for return legs must already have their sides swapped.
    const bool getauscht = m_bRueckspiel && m_bGruppenphase;
    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetDatum(Heute().GetJulianisch());
    spiel->SetTeam1Id(getauscht ? paarung.m_iGastId : paarung.m_iHeimId);
    spiel->SetTeam2Id(getauscht ? paarung.m_iHeimId : paarung.m_iGastId);
    spiel->SetArt(m_bNationalmannschaften ? SpielTyp::Sonstiges : SpielTyp::Pokal);
    spiel->SetWettbewerbId(m_iId);
    spiel->SetRunde(m_u8AktuelleRunde);
    spiel->SetGruppe(gruppe);
    spiel->SetGruppenspieltag(m_u8Spieltag);
    spiel->SetSpieltag(nummer);
    spiel->SetMaxWechsel(WECHSEL_IM_POKAL);
    GetSpielberichte().IndexTeams(spiel, CPackedData::HEIM | CPackedData::GAST);

    // A level score here goes straight to penalties: in the German league cup throughout, in the
    // English one only in the semi-final.
    const bool ohneVerlaengerung =
        m_eTyp == PokalTyp::DeutschlandLigaPokal || (m_eTyp == PokalTyp::EnglandLigaPokal && IstHalbfinale());
    const bool entscheidung = ohneVerlaengerung || IstEntscheidungsspiel();
    // A draw may stand only in a match that decides nothing and is no return leg. A decisive match
    // also takes along the ID of the first leg, which is -1 for a pairing fresh from the draw
    // helpers.
    spiel->SetUnentschiedenMoeglich(!entscheidung && !m_bRueckspiel);
    if (entscheidung) {
        spiel->SetEntscheidungsmodus(ohneVerlaengerung ? Entscheidungsmodus::Elfmeterschiessen
                                                       : Entscheidungsmodus::Verlaengerung);
        spiel->SetHinspielId(paarung.m_iHinspielId);
    }
    if (paarung.m_iStadionId != -1) spiel->SetStadionId(paarung.m_iStadionId);

    m_vSpielIds.push_back(spiel->GetId());
    if (!selbstBerechnet) GetLogik()->SpielVorbereiten(spiel);
}

void CPokal::VerbucheErgebnisBeiVereinen(CSpielbericht* spiel) {
    // What a cup match leaves to its clubs changes no player, team, table or fixture, only the clubs' boards and
    // their managers' merits: both boards weigh the same two line-ups, each team's next match and each player's day
    // form are worked out once for both.
    const CNaechsteSpieleMerker naechsteSpiele;
    const CTagesformMerker tagesform;
    for (CVerein* verein : {spiel->GetVerein1(), spiel->GetVerein2()})
        if (verein) verein->VerarbeiteSpielergebnis(spiel);
}

// Tables and statistics come first, because RundeBeendet reads the tables to crown a group winner
// and may end in a reset that deletes the matches. Round and group phase are noted beforehand, as
// only a comparison afterwards shows whether a new round has begun.
void CPokal::NachSpieltag() {
    const Spiele spiele = GetHeutigeSpiele();
    const bool warGruppenphase = m_bGruppenphase;
    m_iLetzteRunde = m_u8AktuelleRunde;
    if (m_bGruppenphase) AktualisiereGruppentabellen(spiele);
    const std::vector<ISpielbericht*> ergebnisse(spiele.begin(), spiele.end());
    if (CStatistikInternational* statistik = GetStatistikInternational())
        statistik->SpieltagFortschreiben(m_iId, ergebnisse);
    const CLand* land = Finde<CLand>(m_iLandId);
    if (CStatistikLand* statistik = land ? land->GetStatistikLand() : nullptr)
        statistik->SpieltagFortschreibenLand(m_iId, ergebnisse);

    // A matchday of a group phase on which no group had a match still passes, or the phase would never end.
    if (!spiele.empty() || (warGruppenphase && m_u8AktuelleRunde < m_u8AnzahlRunden)) RundeBeendet(spiele);

    const bool neueRunde = m_u8AktuelleRunde != m_iLetzteRunde;
    if (neueRunde && m_bGruppenphase) SetzeTeilnehmerAusGruppen();
    if (neueRunde) FrageNachEintrittspreisen();
    // Asked anew: a competition that reset itself has deleted its records.
    if (!warGruppenphase) FuehreInterviews(GetHeutigeSpiele());
    if (neueRunde && m_u8AktuelleRunde < m_u8AnzahlRunden) MeldeAuslosung();
    ++m_u8GespielteSpieltage;
    AktualisiereStatistik();
    m_vSpielIds.clear();
    MarkChanged();
}

void CPokal::AktualisiereGruppentabellen(const Spiele& spiele) {
    // Emptied once for all groups; doing it per group would lose the places of the groups before.
    m_mapVorherigerPlatz.clear();
    for (int gruppe = 0; gruppe < std::ssize(m_vGruppen); ++gruppe) AktualisiereGruppentabelle(gruppe, spiele);
}

void CPokal::AktualisiereGruppentabelle(int gruppe, const Spiele& spiele) {
    // A table is created when its group is first evaluated. Groups come in ascending order, so the
    // new table lands at index gruppe.
    const bool neu = gruppe >= GetAnzahlGruppen();
    if (neu) m_vGruppenTabellen.emplace_back().Init(m_vGruppen[gruppe]);
    // The reference is taken after the insertion, since growing the vector would invalidate an
    // earlier one.
    CTabelle& tabelle = m_vGruppenTabellen[gruppe];
    for (int platz = 0; platz < tabelle.GetAnzahlZeilen(); ++platz)
        m_mapVorherigerPlatz[tabelle.GetTeamIdAufPlatz(platz)] = platz;
    for (const CSpielbericht* spiel : spiele)
        if (spiel->GetGruppe() == gruppe) tabelle.AddSpiel(spiel);
    if (neu && m_eTyp == PokalTyp::ChampionsLeague) tabelle.SetSortierModus(SortierModus::DirekterVergleich);
}

void CPokal::FuehreInterviews(const Spiele& spiele) {
    // Every manager who is asked hears that his interview waits, each in the order in which he was asked.
    std::vector<std::int32_t> gefragt;
    for (CSpielbericht* spiel : spiele) {
        if (spiel->IsGewertet() || (GetSpielGewicht() == 0 && !spiel->GetMerker6())) continue;
        for (const CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
            CUser* const user = IstUserProfis(team) ? UserVon(team) : nullptr;
            // NachSpiel is called before the look-up, so a manager's second match is still passed
            // on but brings no second signal.
            if (user && user->m_Interviews.NachSpiel(spiel, SpielTyp::Pokal) && !Enthaelt(gefragt, user->GetId()))
                gefragt.push_back(user->GetId());
        }
    }
    for (const std::int32_t userId : gefragt)
        GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::InterviewWartet, userId), TAGESENDE);
}

// The end of a round

void CPokal::RueckeSelbstVor() {
    // The mark set here tells the next RundeBeendet that the counter has moved already; without it
    // the round would advance twice.
    ++m_u8AktuelleRunde;
    m_bRueckspiel = false;
    m_bRundenendeVorbereitet = true;
}

// Returns whether a new round was drawn. After first legs it only sets up the return legs and
// leaves the counter alone.
bool CPokal::RueckeInKoRundeVor(const Spiele& spiele) {
    if (m_bHinUndRueckspiel && !m_bRueckspiel) {
        ErstelleRueckspiele(spiele);
        m_bRueckspiel = true;
        return false;
    }
    // With 5 rounds, counter 3 still draws the final and moves to 4; counter 4 draws nothing and
    // moves to 5, the end of the edition.
    const bool weiter = m_u8AktuelleRunde + 1 < m_u8AnzahlRunden;
    if (weiter) {
        if (m_bHinUndRueckspiel) m_bRueckspiel = false;
        NaechsteRundeAuslosen(spiele);
        if (m_bHinUndRueckspiel) ZahleSiegpraemien(spiele);
    }
    ++m_u8AktuelleRunde;
    // For single matches the counter has moved by now, so the amount is that of the round reached.
    // With 5 rounds this pays after rounds 0, 1 and 2.
    if (!m_bHinUndRueckspiel && m_u8AktuelleRunde + 1 < m_u8AnzahlRunden) ZahleSiegpraemien(spiele);
    return weiter;
}

void CPokal::RundeBeendet(const Spiele& spiele) {
    bool ausgelost = false;
    bool gruppenphaseVorbei = false;
    // The exchange uses up the mark from RueckeSelbstVor, so it spares one call only.
    if (!std::exchange(m_bRundenendeVorbereitet, false)) {
        if (!m_bGruppenphase) {
            ausgelost = RueckeInKoRundeVor(spiele);
        } else if (++m_u8Spieltag >= m_u8AnzahlGruppenspieltage) {
            // With 6 group matchdays m_u8Spieltag runs from 0 to 5; the sixth call raises it to 6,
            // which ends the phase and sets it back to 0.
            ++m_u8AktuelleRunde;
            m_u8Spieltag = 0;
            gruppenphaseVorbei = true;
        }
    }
    using enum PokalTyp;
    if (IstEinsVon(m_eTyp, ChampionsLeague, UEFACup)) SendeFinalMails(spiele);
    // The final has just been drawn, so these matches were the semi-finals, and their losers are
    // kept.
    if (IstFinale() && ausgelost && m_eTyp != UICup && spiele.size() >= 2) {
        m_iErgebnisTeam1 = spiele[0]->GetVerliererId();
        m_iErgebnisTeam2 = spiele[1]->GetVerliererId();
    }
    if (m_u8AktuelleRunde >= m_u8AnzahlRunden && !m_bNationalmannschaften &&
        !IstEinsVon(m_eTyp, UICup, LigaRelegation)) {
        if (m_bGruppenphase)
            KroeneSieger(GetGruppenplatzId(0, 0), GetGruppenplatzId(0, 1));
        else if (!IstEinsVon(m_eTyp, CLQuali, UEFAQuali) && !spiele.empty())
            KroeneSieger(WeiterId(spiele[0]), AusgeschiedenId(spiele[0]));
    }
    // Cleared last, because the choice above and KroeneSieger still need to know that a group
    // decided the edition.
    if (gruppenphaseVorbei) m_bGruppenphase = false;
    MarkChanged();
}

void CPokal::SendeFinalMails(const Spiele& spiele) {
    for (const CSpielbericht* spiel : spiele) {
        if (IstFinale()) SendeVerbandsMail(FindeTeam(spiel->GetSiegerId()), "EMAIL_INT_POKALFINALE_ERREICHT");
        if (IstBeendet()) SendeVerbandsMail(FindeTeam(spiel->GetVerliererId()), "EMAIL_INT_POKALFINALIST");
    }
}

bool CPokal::IstNationalerPokalSeinesLandes() const {
    const CLand* land = Finde<CLand>(m_iLandId);
    return land && CLand::GetNationalerPokal(land, false) == this;
}

void CPokal::KroeneSieger(int siegerId, int zweiterId) {
    m_iTitelverteidiger = siegerId;
    if (CTeam* sieger = FindeTeam(siegerId))
        sieger->VerarbeiteSaisonerfolg(
            IstInternational() ? SaisonerfolgTyp::InternationalerPokal : SaisonerfolgTyp::NationalerPokal, m_iId);
    m_iVorjahresfinalist = zweiterId;
    // FeiereSieger takes holder and finalist from the members, so both are set before it. A winner
    // by group table gets the season's success, but no celebration and no entry in the country's
    // record.
    if (!m_bGruppenphase) FeiereSieger();
    VerbucheSpielStatistik(-1, m_iId, siegerId);
    // The Champions League final is the last European match of the season.
    CStatistikInternational* const statistik = GetStatistikInternational();
    if (m_eTyp == PokalTyp::ChampionsLeague && statistik) statistik->SchliesseWertungsjahr();
}

void CPokal::FeiereSieger() {
    const bool nationalerPokal = IstNationalerPokalSeinesLandes();
    if (nationalerPokal) {
        CLand* const land = Finde<CLand>(m_iLandId);
        // Saisonstart reads these two back as holder and finalist for the next edition.
        land->SetPokalsieger(m_iTitelverteidiger);
        land->SetPokalfinalist(m_iVorjahresfinalist);
        SendePokalsiegMail(m_iTitelverteidiger);
    }
    const CTeam* sieger = FindeTeam(m_iTitelverteidiger);
    CFans* const fans = IstUserProfis(sieger) && VereinVon(sieger) ? Konkret(VereinVon(sieger)->GetFans()) : nullptr;
    if (!fans) return;
    // A cup win brings 3; the country's national cup, the Champions League and the UEFA Cup add 5,
    // making 8, and only they lead on to the fan club's mail.
    fans->AddZufriedenheit(3);
    if (!nationalerPokal && !IstEinsVon(m_eTyp, PokalTyp::ChampionsLeague, PokalTyp::UEFACup)) return;
    fans->AddZufriedenheit(5);
    CUser* const user = UserVon(sieger);
    const IFanClub* fanclub = fans->GetOffiziellerFanclub();
    if (!user || !fanclub) return;
    user->AddEMail("EMAIL_POKALGEWINN_FANCLUB", ABSENDER_FANCLUB, 1)
        ->Nachname(user->GetId())
        .Wettbewerb(m_iId)
        .AddParameter(EMailParameterTyp::Fanclub, fanclub->GetId());
}
