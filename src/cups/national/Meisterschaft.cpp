/*
 * Runs the finals of the national teams from the choice of a host to the next edition. Eroeffne
 * assigns the grounds, sets the dates, starts the cup and plans the call-ups; RundeBeendet then
 * leads from the groups through the knock-out rounds to the final, which fixes the holder, the
 * next host and the next start. Grounds are kept in one list per edition and reach a match through
 * the stadium of its home team, so they are set anew for each matchday or round. TURNIERE supplies
 * start day, interval and number of knock-out matches, while ENDRUNDENFORMEN decides which loaded
 * editions are accepted.
 */
#include "cups/national/Meisterschaft.h"

#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "cups/national/Qualifikation.h"
#include "events/SpieltagEreignisse.h"
#include "game/Signal.h"
#include "manager/UserListe.h"
#include "stadium/Stadion.h"
#include "teams/NationalTeam.h"
#include "worldgen/Weltimport.h"

using namespace NPokal;

// The order of the fields and the three filler bytes after the flag are part of the savegame
// layout; changing either would misread existing saves.
template <class Archiv>
void Felder(Archiv& a, SSpielort& ort) {
    a(ort.bKO, Fuellung(3), ort.iRunde, ort.iSpiel, ort.iStadionId);
}

namespace {

// Grounds from this capacity up are put first; smaller ones stay in the list behind them.
constexpr int GROSSES_STADION = 30000;

struct STurnier {
    PokalTyp typ;
    /// Days after the Monday of week 1.
    int starttag;
    // Years that GetNaechsterStart adds to reach the next edition.
    int alleJahre;
    /// The matches that each knock-out round needs a venue for.
    int koSpiele[5];
};

// Rounds that a row leaves out are zero, so {4, 2, 1} becomes {4, 2, 1, 0, 0} and the loops over
// the rounds skip them.
constexpr STurnier TURNIERE[] = {
    {PokalTyp::Europameisterschaft, InWoche(23, MI), 4, {4, 2, 1, 1}},
    {PokalTyp::Weltmeisterschaft, InWoche(22, SA), 4, {8, 4, 2, 1, 1}},
    {PokalTyp::AfricanCupOfNations, InWoche(1, DI), 2, {4, 2, 1}},
    {PokalTyp::CopaAmerica, InWoche(22, SA), 4, {2, 1, 1}},
    {PokalTyp::Asiencup, InWoche(39, SA), 4, {4, 2, 1}},
    {PokalTyp::GoldCup, InWoche(4, SA), 2, {1}},
    {PokalTyp::Confederationscup, InWoche(23, MI), 4, {2, 1, 1}},
};

/// The finals that a world holds: each type for the kinds of squad that play it, with the groups that its rules draw.
/// A record of any other is none the game writes: a kind without its finals would play them with other squads, or
/// leave them unplayed, and a count of groups of another edition would draw a field its rounds cannot take.
struct SEndrundenform {
    PokalTyp typ;
    KaderTyp kader;
    // 0 stands for finals without a group stage.
    int gruppen;
};

constexpr SEndrundenform ENDRUNDENFORMEN[] = {
    {PokalTyp::Europameisterschaft, KaderTyp::Nationalteam, 4},
    {PokalTyp::Europameisterschaft, KaderTyp::U21, 0},
    {PokalTyp::Weltmeisterschaft, KaderTyp::Nationalteam, 8},
    {PokalTyp::Weltmeisterschaft, KaderTyp::U21, 6},
    {PokalTyp::AfricanCupOfNations, KaderTyp::Nationalteam, 4},
    {PokalTyp::CopaAmerica, KaderTyp::Nationalteam, 3},
    {PokalTyp::Asiencup, KaderTyp::Nationalteam, 3},
    {PokalTyp::GoldCup, KaderTyp::Nationalteam, 2},
    {PokalTyp::Confederationscup, KaderTyp::Nationalteam, 2},
};

// All three values must stand in the same row: the U21 World Cup passes with 6 groups but not with
// 8, although 8 is right for the seniors.
bool IstEndrundenform(PokalTyp typ, KaderTyp kader, int gruppen) {
    return std::ranges::any_of(ENDRUNDENFORMEN, [&](const SEndrundenform& form) {
        return form.typ == typ && form.kader == kader && form.gruppen == gruppen;
    });
}

const STurnier& Turnier(PokalTyp typ) {
    for (const STurnier& turnier : TURNIERE)
        if (turnier.typ == typ) return turnier;
    // A type without a row gets the first one, so the reference is valid for any type.
    return TURNIERE[0];
}

int ErstesTurnierjahr(PokalTyp typ, KaderTyp kaderTyp) {
    if (typ == PokalTyp::Weltmeisterschaft) return NaechsteWeltmeisterschaft(kaderTyp);
    return typ == PokalTyp::Confederationscup ? NaechsterConfederationscup() : NaechstesTurnierjahr(typ, kaderTyp);
}

/// The clubs' grounds, the big ones first; without any, the national stadium.
std::vector<CStadion*> StadienDesGastgebers(const CLand& land) {
    // Grounds without a club are passed over, as no country can be found for them through one.
    std::vector<CStadion*> stadien;
    for (CStadion* stadion : Verwaltung<CStadion>()) {
        const CVerein* verein = Finde<CVerein>(stadion->GetVereinsId());
        if (verein && verein->GetLandId() == land.GetId()) stadien.push_back(stadion);
    }
    // The partition does not sort by size, it only keeps the order within both halves: 20000,
    // 45000, 31000 becomes 45000, 31000, 20000.
    std::stable_partition(stadien.begin(), stadien.end(),
                          [](const CStadion* stadion) { return stadion->GetKapazitaet(true) >= GROSSES_STADION; });
    if (stadien.empty()) {
        CStadion* ersatz = Finde<CStadion>(land.GetErsatzstadion());
        // The search may thus create a stadium. If that fails too, the list stays empty and the
        // caller has to cope with it.
        if (!ersatz) ersatz = CLand::ErzeugeNationalstadion(land.GetTyp());
        if (ersatz) stadien.push_back(ersatz);
    }
    return stadien;
}

} // namespace

// The start date is worked out from the parameters and not from the members, so it does not depend
// on the order in which the members are initialised.
CMeisterschaft::CMeisterschaft(KaderTyp kaderTyp, PokalTyp typ, int gruppen, LaenderTyp gastgeber)
    : CPokal(typ), m_eGastgeber(gastgeber),
      m_lStartdatum(TagImJahr(ErstesTurnierjahr(typ, kaderTyp), Turnier(typ).starttag)), m_iNationalteamTyp(kaderTyp),
      m_u8AnzahlGruppen(static_cast<std::uint8_t>(gruppen)) {
    m_bNationalmannschaften = true;
}

template <class Archiv>
void CMeisterschaft::EigeneFelder(Archiv& a) {
    // Holds a place of five numbers in the savegame: written with these values, and on loading
    // read into the local array and dropped.
    std::array<std::int32_t, 5> reserviert{0, -1, -1, -1, -1};
    a(m_eGastgeber, m_lStartdatum, reserviert, m_iVizemeister, m_iTitelverteidiger,
      Als<std::int32_t>(m_iNationalteamTyp));
    a(m_bSpielorteVergeben, m_u8AnzahlGruppen, m_lEnddatum, m_aeLetzteGastgeber, m_astSpielorte);
}

void CMeisterschaft::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    CSchreiber a(spielstand);
    EigeneFelder(a);
}

// Reads in the same order as Save writes, base class first. The check comes last because it needs
// the squad kind and the group count just read.
void CMeisterschaft::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    CLeser a(spielstand);
    EigeneFelder(a);
    a.Pruefe(IstEndrundenform(m_eTyp, m_iNationalteamTyp, m_u8AnzahlGruppen));
}

// An id of -1 means that no team is named, which is allowed.
bool CMeisterschaft::SindTeamsMoeglich() const {
    // The holder plays the next finals, and the holder or the last runner-up the Confederations Cup.
    return CPokal::SindTeamsMoeglich() && (m_iTitelverteidiger == -1 || KannAntreten(m_iTitelverteidiger)) &&
           (m_iVizemeister == -1 || KannAntreten(m_iVizemeister));
}

void CMeisterschaft::GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const {
    CPokal::GetQualifikationsDaten(kaderTyp, kontinent, zweiterKontinent);
    // Other types keep the squad kind that the base class has set.
    if (IstEinsVon(m_eTyp, PokalTyp::Europameisterschaft, PokalTyp::Weltmeisterschaft, PokalTyp::Confederationscup))
        kaderTyp = Zahl(m_iNationalteamTyp);
}

CTeam* CMeisterschaft::GetNationalteam(LaenderTyp land) const { return Nationalteam(land, m_iNationalteamTyp); }

void CMeisterschaft::SetzeErstenTitelverteidiger(LaenderTyp genannt, LaenderTyp sonst) {
    const CTeam* team = GetNationalteam(genannt);
    m_iTitelverteidiger = IdVon(team ? team : GetNationalteam(sonst));
}

// Dates

/// Week 1 can begin in December, so the year is that of the calendar week.
CDatum CMeisterschaft::GetNaechsterStart() const {
    int jahr = 0;
    // A start on 31 December of year 9 lies in week 1 of year 10. With an interval of 2 the next
    // edition falls in year 12; the plain calendar year would give 11.
    m_lStartdatum.GetKalenderwoche(&jahr);
    return TagImJahr(jahr + Turnier(m_eTyp).alleJahre, Turnier(m_eTyp).starttag);
}

// Counts the days from week 1 of the year, whereas ErstelleTermineAbStart counts from the week of
// the start. Both take the day after the last entry as the end, so the days must be given in
// ascending order and at least one is needed.
void CMeisterschaft::ErstelleTermineImJahr(Termine& termine, std::initializer_list<int> tage) {
    for (const int tag : tage) termine.push_back(TagImJahr(m_lStartdatum.GetJahr(), tag));
    m_lEnddatum = termine.back() + 1;
}

void CMeisterschaft::ErstelleTermineAbStart(Termine& termine, std::initializer_list<int> tage) {
    // Works on a copy, so the start date itself stays. For a start on a Saturday, day 5 is the
    // opening day.
    CDatum montag = m_lStartdatum;
    montag.SetWochenanfang();
    for (const int tag : tage) termine.push_back(montag + tag);
    m_lEnddatum = termine.back() + 1;
}

// The course of an edition

void CMeisterschaft::ResetSaison() {
    CPokal::ResetSaison();
    // Flag and list go together: with the flag alone reset, the next edition would append its
    // grounds behind the old ones.
    m_bSpielorteVergeben = false;
    m_astSpielorte.clear();
}

// Expects the groups to be drawn. The flag for a single leg comes before the pairings are made;
// three matchdays let four teams meet once each.
void CMeisterschaft::RichteGruppenphaseEin() {
    m_bHinUndRueckspiel = false;
    m_bGruppenphase = true;
    NaechsteRunde(3, m_vGruppen, m_vGruppenPaarungen);
}

// The order matters: the call-ups read the dates and the participants, and grounds can be handed
// to the home teams only when the list of grounds and the pairings exist.
void CMeisterschaft::Eroeffne(int runden) {
    m_u8AnzahlRunden = runden;
    VergebeSpielorte();
    ErstelleTermine(m_vTermine);
    CPokal::Starten();
    PlaneBerufungen();
    if (m_bGruppenphase)
        SpielorteGruppe();
    else
        SpielorteKO();
}

/// The squads are called up once, a week before the first match.
void CMeisterschaft::PlaneBerufungen() {
    CDatum termin = m_vTermine.empty() ? Heute() : m_vTermine.front() - 7;
    // Never plans for today or the past: with the first match five days away, the week's notice
    // would lie two days back, so the call-up moves to tomorrow.
    if (termin <= Heute()) termin = Heute() + 1;
    const NominierungTyp anlass = m_eTyp == PokalTyp::Weltmeisterschaft   ? NominierungTyp::Weltmeisterschaft
                                  : m_eTyp == PokalTyp::Confederationscup ? NominierungTyp::Konfoederationenpokal
                                                                          : NominierungTyp::Kontinentalmeisterschaft;
    for (const auto& teilnahme : m_vTeilnahmen)
        if (const CLand* land = LandVon(GetTeam(teilnahme.first)))
            PlaneEreignis<CEreignisNationalteamBerufen>(termin, m_iNationalteamTyp, false, land->GetTyp(), anlass,
                                                        m_iId);
    // Planned for each user, whether or not his country takes part.
    for (const int userId : GetUserIdListe())
        GetLogik()->PlaneSpielerZumNationalteam(termin.MitOrdnung(23), userId, m_iNationalteamTyp, m_iId);
}

void CMeisterschaft::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (IstBeendet()) {
        if (!spiele.empty()) BeendeFinale(spiele.front());
    } else if (m_bGruppenphase) {
        // The base call has finished a matchday but not the group stage, so the next matchday
        // needs its grounds.
        SpielorteGruppe();
    } else if (m_u8AktuelleRunde >= GetErsteKoRunde()) {
        // The ties of the round just played must go, since the methods below append to this list.
        m_vPaarungen.clear();
        if (m_u8AktuelleRunde == GetErsteKoRunde()) {
            // Cards from the group stage do not count in the knock-out rounds.
            m_GelbeKarten->Clear();
            BeendeGruppenphase();
        } else {
            PaareSieger(spiele);
        }
        SpielorteKO();
    }
}

// A savegame's tables or matches may give one team both sides of a tie, which no draw makes: the tie is not played.
void CMeisterschaft::Paare(int heimId, int gastId) {
    // Two open sides, both -1, still form a tie; only a real team against itself is left out.
    if (heimId == -1 || heimId != gastId) m_vPaarungen.push_back(Paarung(heimId, gastId));
}

void CMeisterschaft::PaareSieger(const Spiele& spiele) {
    // Neighbours in the list meet, winner 0 against winner 1 and 2 against 3, so the order of the
    // matches is the bracket. An odd match at the end has no partner and is passed over.
    for (std::size_t i = 0; i + 1 < spiele.size(); i += 2) Paare(WeiterId(spiele[i]), WeiterId(spiele[i + 1]));
}

// The winner of one group meets the runner-up of its neighbour and the other way round: eight
// groups give eight ties. Places from 2 on, counted from 0, are out.
void CMeisterschaft::PaareUeberKreuz() {
    for (int gruppe = 0; gruppe + 1 < GetAnzahlGruppen(); gruppe += 2) {
        Paare(GetGruppenplatzId(gruppe, 0), GetGruppenplatzId(gruppe + 1, 1));
        Paare(GetGruppenplatzId(gruppe, 1), GetGruppenplatzId(gruppe + 1, 0));
        TrageGruppenausEin(gruppe, 2);
        TrageGruppenausEin(gruppe + 1, 2);
    }
}

// Takes the first `direkt` places of each group and then the `beste` best teams of the place after
// them. Six groups with 2 and 4 give 12 + 4 = 16 teams, enough for eight ties.
void CMeisterschaft::LoseAusGruppen(int direkt, int beste) {
    Teams weiter;
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) {
        for (int platz = 0; platz < direkt; ++platz) NimmAuf(weiter, GetGruppenplatz(gruppe, platz));
        // Place `direkt` is spared here, because its fate is settled only by the comparison across
        // the groups below.
        TrageGruppenausEin(gruppe, direkt + 1);
    }
    for (const int teamId : VergleicheGruppenplatz(direkt)) {
        if (beste-- > 0)
            NimmAuf(weiter, GetTeam(teamId));
        else
            TrageGruppenausEin(teamId);
    }
    LoseKoRundeAus(weiter, m_vPaarungen);
}

void CMeisterschaft::BeendeFinale(const CSpielbericht* finale) {
    using enum PokalTyp;
    m_iVizemeister = finale->GetVerliererId();
    // Must be set before TurnierBeenden, since the choice of the next host rules out the new
    // holder.
    m_iTitelverteidiger = finale->GetSiegerId();
    TurnierBeenden();
    // The Confederations Cup rehearses the seniors' next World Cup in its host country; the juniors' World Cup, played
    // in the years between, chooses a host for its own next edition only.
    const bool senioren = m_eTyp == Weltmeisterschaft && m_iNationalteamTyp == KaderTyp::Nationalteam;
    if (auto* generalprobe = senioren ? FindePokal<CMeisterschaft>(Confederationscup) : nullptr)
        generalprobe->m_eGastgeber = m_eGastgeber;
    if (IstEinsVon(m_eTyp, Weltmeisterschaft, Europameisterschaft, Confederationscup) &&
        m_iNationalteamTyp != KaderTyp::U21) {
        CZornaEvent paket(Signal::TurnierBeendet, true);
        paket.Push(m_iId);
        GetSignal()->SendeSignalPaket(paket);
    }
    // Moved on last; the next date is counted from the start of the edition that has just ended.
    m_lStartdatum = GetNaechsterStart();
}

// The host is chosen while the list of participants still belongs to this edition, as the
// candidates come from it.
void CMeisterschaft::TurnierBeenden() {
    for (const auto& teilnahme : m_vTeilnahmen)
        if (auto* team = Finde<CNationalTeam>(teilnahme.first)) team->TurnierBeendet();
    m_eGastgeber = WaehleGastgeber();
}

/// A participant of the edition just played, but neither its host nor its winner.
LaenderTyp CMeisterschaft::WaehleGastgeber() {
    MarkChanged();
    // Takes over the host of the World Cup, or keeps its own when there is none. It returns before
    // the memory of former hosts is touched.
    if (m_eTyp == PokalTyp::Confederationscup) {
        const CMeisterschaft* weltmeisterschaft = CWeltmeisterschaft::GetWeltmeisterschaft(m_iNationalteamTyp);
        return weltmeisterschaft ? weltmeisterschaft->m_eGastgeber : m_eGastgeber;
    }
    std::shift_left(m_aeLetzteGastgeber.begin(), m_aeLetzteGastgeber.end(), 1);

    Teams kandidaten;
    // Teams without a country are dropped here, so the code below can read the country of a
    // candidate without a test.
    for (const auto& teilnahme : m_vTeilnahmen)
        if (LandVon(GetTeam(teilnahme.first))) kandidaten.push_back(GetTeam(teilnahme.first));
    std::erase(kandidaten, GetNationalteam(m_eGastgeber));
    // The holder is ruled out in every competition, the continents of remembered hosts only for
    // the World Cup.
    const auto ausgeschlossen = [this](const CTeam* team) {
        const auto gleicherKontinent = [team](LaenderTyp frueher) {
            const CLand* land = CLand::GetLandByTyp(frueher);
            return land && land->GetKontinent() == LandVon(team)->GetKontinent();
        };
        return team->GetId() == m_iTitelverteidiger ||
               (m_eTyp == PokalTyp::Weltmeisterschaft &&
                std::any_of(m_aeLetzteGastgeber.begin(), m_aeLetzteGastgeber.end(), gleicherKontinent));
    };
    // Also true for an empty list, so the old host stays and the loop below has at least one team
    // it can accept.
    if (std::all_of(kandidaten.begin(), kandidaten.end(), ausgeschlossen)) return m_eGastgeber;
    // Draws again until a permitted team comes up, which gives each of them the same chance.
    for (;;) {
        const CTeam* team = kandidaten[Zufall(kandidaten.size())];
        if (!ausgeschlossen(team)) return LandVon(team)->GetTyp();
    }
}

// Venues

void CMeisterschaft::VergebeSpielorte() {
    const CLand* land = CLand::GetLandByTyp(m_eGastgeber);
    if (m_bSpielorteVergeben || !land) return;
    const std::vector<CStadion*> stadien = StadienDesGastgebers(*land);
    if (stadien.empty()) return;
    // Set only once grounds are found, so an attempt without a host or a stadium can be repeated
    // later.
    m_bSpielorteVergeben = true;

    // Four teams play two matches per matchday, hence two grounds per group. Entry 5 is match 1 of
    // group 2; with four grounds it gets number 5 % 4 = 1.
    const std::size_t gruppenorte = 2 * m_u8AnzahlGruppen;
    for (std::size_t i = 0; i < gruppenorte; ++i)
        m_astSpielorte.push_back(
            {false, static_cast<int>(i / 2), static_cast<int>(i % 2), stadien[i % stadien.size()]->GetId()});

    // A host with grounds to spare plays every knock-out match in its largest; any other takes them in turn.
    const auto& koSpiele = Turnier(m_eTyp).koSpiele;
    // Starts with the grounds of the groups and adds more from the front until the first knock-out
    // round is covered. Without groups, all of them come from the loop; with too few grounds, some
    // may appear twice.
    std::vector<CStadion*> auswahl(stadien.begin(), stadien.begin() + std::min(gruppenorte, stadien.size()));
    for (CStadion* stadion : stadien)
        if (std::ssize(auswahl) < koSpiele[0]) auswahl.push_back(stadion);
    const bool reihum = stadien.size() < gruppenorte || std::ssize(auswahl) < koSpiele[0];
    // The comparison puts larger grounds first, so the minimum is the largest. The selection is
    // never empty, as there is at least one ground and each row asks for at least one match in its
    // first round.
    const CStadion* groesstes = *std::min_element(auswahl.begin(), auswahl.end(), VergleicheStadiongroesse);
    // Taking turns starts afresh in each round, so a round with a single match is played at the
    // first ground of the selection.
    for (int runde = 0; runde < std::ssize(koSpiele); ++runde)
        for (int spiel = 0; spiel < koSpiele[runde]; ++spiel)
            m_astSpielorte.push_back(
                {true, runde, spiel, (reihum ? auswahl[spiel % auswahl.size()] : groesstes)->GetId()});
    MarkChanged();
}

// The ground is stored with the home team and not with the match, so it stays in force until it is
// set again. Without a home team or a fitting entry nothing changes.
void CMeisterschaft::SetzeSpielort(const SPaarung& paarung, bool ko, int runde, int spiel) {
    auto* const heim = Finde<CNationalTeam>(paarung.m_iHeimId);
    for (const SSpielort& ort : m_astSpielorte)
        if (heim && ort.bKO == ko && ort.iRunde == runde && ort.iSpiel == spiel) heim->SetStadionId(ort.iStadionId);
}

void CMeisterschaft::SpielorteGruppe() {
    for (int gruppe = 0; gruppe < std::ssize(m_vGruppenPaarungen); ++gruppe) {
        // Counts only the matches of the current matchday, because the list holds grounds for
        // match 0 and 1 of each group and uses them again on every matchday.
        int spiel = 0;
        for (const SPaarung& paarung : m_vGruppenPaarungen[gruppe])
            if (paarung.m_u8Spieltag == m_u8Spieltag) SetzeSpielort(paarung, false, gruppe, spiel++);
    }
}

// Here the matchday of a pairing serves as the knock-out round, counted from 0 as in the list of
// grounds. The position in the list is the match number, so reordering the ties would move them to
// other grounds.
void CMeisterschaft::SpielorteKO() {
    for (int spiel = 0; spiel < std::ssize(m_vPaarungen); ++spiel)
        SetzeSpielort(m_vPaarungen[spiel], true, m_vPaarungen[spiel].m_u8Spieltag, spiel);
}
