/*
 * Runs World Cup qualifying for one continent and one kind of squad, and the two-legged play-offs
 * between continents. CWMQuali::Starten gathers the entrants, takes its dates from FORMATE, forms
 * the groups and starts the cup; RundeBeendet then hands out places or sets up the next stage as
 * rounds finish. Teams that miss a direct place but may still qualify are kept as play-off IDs.
 * CWMQualiRelegation::Starten looks these up through GetWMQuali, so both continents' qualifiers
 * must have finished by then for the pairing to show their results.
 */
#include "cups/PokalHilfen.h"
#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"

using namespace NPokal;

namespace {

struct SFormat {
    Kontinent kontinent;
    // An upper limit, not a requirement: SammleTeilnehmer cuts a longer field down to it and
    // leaves a shorter one as it is.
    int teams;
    int gruppen;
    bool hinUndRueckspiel;
    // The group phase counts as a round: Asia's 3 are the groups, the semi-finals and the final,
    // North America's 2 the first groups and the final group.
    int runden;
    int spieltage;
    /// Days after the Monday of week 1, from three years before the finals up to their year; 0 ends a year.
    int tage[4][8];
};

// The days must add up to the matches of the format. South America lists 4 + 6 + 8 + 0 = 18 days,
// its 9 matchdays played home and away; North America lists 0 + 3 + 4 + 1 = 8, which are 3
// matchdays in the first groups and 5 in the final group.
constexpr SFormat FORMATE[] = {
    {Kontinent::Europa, 51, 8, true, 2, 5, {{}, {247, 278, 282, 313, 317}, {79, 149, 247, 278, 282, 317}, {79}}},
    {Kontinent::Afrika, 25, 5, true, 1, 5, {{}, {}, {243, 247, 278, 282, 313, 317, 362}, {2, 79, 124}}},
    {Kontinent::Asien, 24, 4, false, 3, 5, {{}, {}, {243, 247, 278, 282, 313, 317, 362}, {2}}},
    {Kontinent::Suedamerika,
     10,
     1,
     true,
     1,
     9,
     {{247, 278, 282, 317}, {79, 149, 247, 278, 282, 317}, {79, 149, 243, 247, 278, 282, 313, 317}, {}}},
    {Kontinent::Nordamerika, 12, 3, false, 2, 3, {{}, {247, 282, 317}, {79, 247, 282, 317}, {79}}},
    {Kontinent::Ozeanien, ANZAHL_LAENDERTYPEN, 1, false, 1, 5, {{}, {247, 317}, {79, 247, 317}, {}}},
};

// Null for a continent without a row; Load relies on this to reject such a qualifier.
const SFormat* FormatVon(Kontinent kontinent) {
    for (const SFormat& format : FORMATE)
        if (format.kontinent == kontinent) return &format;
    return nullptr;
}

} // namespace

CWMQuali::CWMQuali(Kontinent kontinent, KaderTyp typ)
    : CQualifikation(PokalTyp::WMQuali), m_iKontinent(kontinent), m_iNationalteamTyp(typ) {
    if (kontinent != Kontinent::Ozeanien) return;
    // Until its group is played, Oceania sends Australia and New Zealand, each with the squad of the qualifier's
    // kind: the juniors' play-off is no place for the seniors.
    m_iRelegationsTeam = GetNationalteamId(LaenderTyp::AUS, typ);
    m_iRelegationsTeam2 = GetNationalteamId(LaenderTyp::NZL, typ);
}

CWMQuali* CWMQuali::GetWMQuali(Kontinent kontinent, KaderTyp typ) {
    return SuchePokal<CWMQuali>(
        [=](const CWMQuali& quali) { return quali.m_iKontinent == kontinent && quali.m_iNationalteamTyp == typ; });
}

void CWMQuali::Save(CSpielstand* spielstand) {
    CQualifikation::Save(spielstand);
    // Load reads these fields back in the same order and widths, after the base class's part, so a
    // change here needs the same change there.
    Schreibe(spielstand, m_iKontinent, Als<std::int32_t>(m_iNationalteamTyp), m_iRelegationsTeam, m_iRelegationsTeam2);
}

void CWMQuali::Load(CSpielstand* spielstand) {
    CQualifikation::Load(spielstand);
    Lies(spielstand, m_iKontinent, Als<std::int32_t>(m_iNationalteamTyp), m_iRelegationsTeam, m_iRelegationsTeam2);
    // Each continent qualifies its senior and its junior squads for their World Cup; a qualifier of another kind, or
    // of no continent with a format, would play no round or other squads.
    if (!FormatVon(m_iKontinent) || !IstEinsVon(m_iNationalteamTyp, KaderTyp::Nationalteam, KaderTyp::U21))
        spielstand->Beschaedigt();
}

bool CWMQuali::SindTeamsMoeglich() const {
    // The teams for the intercontinental play-off play in it.
    return CQualifikation::SindTeamsMoeglich() && (m_iRelegationsTeam == -1 || KannAntreten(m_iRelegationsTeam)) &&
           (m_iRelegationsTeam2 == -1 || KannAntreten(m_iRelegationsTeam2));
}

// A qualifier within one continent reports 0 as the second one; the play-off below fills in both.
void CWMQuali::GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const {
    kaderTyp = Zahl(m_iNationalteamTyp);
    kontinent = Zahl(m_iKontinent);
    zweiterKontinent = 0;
}

void CWMQuali::ErstelleTermine(Termine& termine) {
    const CMeisterschaft* endrunde = CWeltmeisterschaft::GetWeltmeisterschaft(m_iNationalteamTyp);
    const SFormat* format = FormatVon(m_iKontinent);
    if (!endrunde || !format) return;
    // For finals in 2006 the four rows stand for 2003, 2004, 2005 and 2006, so Europe's empty
    // first row means that it starts in 2004.
    int jahr = endrunde->GetPhaseninfo().GetJahr() - 3;
    for (const auto& tage : format->tage) {
        for (const int tag : tage)
            if (tag != 0) termine.push_back(TagImJahr(jahr, tag));
        // Counts on for an empty row too, or the later rows would slip into earlier years.
        ++jahr;
    }
}

// Requires a continent with a format, whose row is read without a check; Starten makes sure of
// that first.
CPokal::Teams CWMQuali::SammleTeilnehmer(LaenderTyp gastgeber) const {
    Teams teams;
    if (m_iKontinent == Kontinent::Europa) {
        for (const CLand* land : LaenderNachRang())
            if (land->GetKontinent() == Kontinent::Europa) NimmAuf(teams, land->GetNationalTeam(m_iNationalteamTyp));
    } else {
        teams = NationalteamsDesKontinents(m_iKontinent, m_iNationalteamTyp);
    }
    // The host goes before the field is cut to size, so its place falls to the next team in the
    // order instead of staying empty.
    std::erase_if(teams, [&](const CTeam* team) {
        using enum LaenderTyp;
        const LaenderTyp land = LandVon(team)->GetTyp();
        const bool gast = m_iKontinent == Kontinent::Suedamerika &&
                          !IstEinsVon(land, ARG, BRA, COL, PAR, URU, ECU, CHI, PER, BOL, VEN);
        return land == gastgeber || gast;
    });
    // Europe is already in the order of LaenderNachRang, and South America has at most the ten
    // countries named above, so the cut drops none of them.
    if (!IstEinsVon(m_iKontinent, Kontinent::Europa, Kontinent::Suedamerika)) SortiereNachStaerke(teams);
    // Without the minimum, a short field would be padded with null pointers.
    teams.resize(std::min<std::size_t>(teams.size(), FormatVon(m_iKontinent)->teams));
    return teams;
}

/// Five great nations head groups of six; the other three groups take the surplus.
void CWMQuali::AusloseEuropa(Teams teams, LaenderTyp gastgeber) {
    constexpr int GRUPPEN = 8;
    constexpr int GRUPPENGROESSE = 6;
    using enum LaenderTyp;
    Gruppen gruppen(GRUPPEN);
    for (const LaenderTyp land : {ESP, ENG, FRA, ITA, GER}) {
        // The Netherlands stand in for a host among the five: with Germany as host the heads are
        // ESP, ENG, FRA, ITA and NED.
        CTeam* const kopf = Nationalteam(land == gastgeber ? NED : land, m_iNationalteamTyp);
        if (!kopf) continue;
        // A head already has its group and must not be dealt out a second time below.
        std::erase(teams, kopf);
        // Draws again until the group is free; at most four of the eight are taken at this point,
        // so the loop finds one.
        int gruppe = Zufall(GRUPPEN);
        while (!gruppen[gruppe].empty()) gruppe = Zufall(GRUPPEN);
        gruppen[gruppe].push_back(kopf->GetId());
    }

    std::vector<int> ungesetzte;
    for (int gruppe = 0; gruppe < GRUPPEN; ++gruppe)
        if (gruppen[gruppe].empty()) ungesetzte.push_back(gruppe);
    // The order in which groups receive teams. If groups 1, 4 and 6 have no head, it runs 1, 4, 6,
    // then 0 to 7 five times, then 1, 4, 6 again: 46 places for the 51 - 5 = 46 other teams.
    // Headed groups reach 1 + 5 = 6 teams, the others 1 + 5 + 1 = 7. With only 48 entrants the
    // last three places stay unused and each group has six.
    std::vector<int> reihenfolge = ungesetzte;
    for (int i = 0; i < (GRUPPENGROESSE - 1) * GRUPPEN; ++i) reihenfolge.push_back(i % GRUPPEN);
    reihenfolge.insert(reihenfolge.end(), ungesetzte.begin(), ungesetzte.end());

    SortiereNachStaerke(teams);
    for (std::size_t i = 0; i < teams.size() && i < reihenfolge.size(); ++i)
        gruppen[reihenfolge[i]].push_back(teams[i]->GetId());
    // The larger groups move to the front; groups of equal size keep their drawn order.
    std::stable_sort(gruppen.begin(), gruppen.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    m_vGruppen = std::move(gruppen);
}

void CWMQuali::Starten() {
    // Has to come first, because the steps below append to the dates and groups.
    VerwirfLetzteAustragung();
    const CMeisterschaft* endrunde = CWeltmeisterschaft::GetWeltmeisterschaft(m_iNationalteamTyp);
    const SFormat* format = FormatVon(m_iKontinent);
    // Without finals or a format the qualifier gets no dates and no groups, and the cup is not
    // started.
    if (!endrunde || !format) return;
    const Teams teams = SammleTeilnehmer(endrunde->GetGastgeber());
    ErstelleTermine(m_vTermine);
    if (m_iKontinent == Kontinent::Europa)
        AusloseEuropa(teams, endrunde->GetGastgeber());
    else if (m_iKontinent == Kontinent::Suedamerika)
        m_vGruppen.push_back(IdsVon(teams));
    else
        VerteileAufGruppen(teams, m_vGruppen, format->gruppen);
    const int spieltage = RichteGruppenphaseEin(format->runden, format->spieltage, format->hinUndRueckspiel);
    PlaneBerufungenGruppe(spieltage, 0, true);
    CPokal::Starten();
    // The dates begin up to three years before the finals, so some may already have passed when
    // the qualifier starts.
    SpieleVerpassteSpieltage();
}

// Groups, pairings and tables describe the same groups and are emptied together. Callers must read
// the placings they need beforehand.
void CWMQuali::LeereGruppen() {
    m_vGruppen.clear();
    m_vGruppenPaarungen.clear();
    m_vGruppenTabellen.clear();
}

void CWMQuali::RundeBeendetEuropa(const Spiele& spiele) {
    if (IstGruppenphaseVorbei()) {
        QualifiziereGruppenplaetze(1);
        QualifiziereBeste(1, 2);
    } else if (IstBeendet()) {
        QualifiziereSieger(spiele);
    }
}

/// The four runners-up play semi-finals and a final for the play-off place.
void CWMQuali::RundeBeendetAsien(const Spiele& spiele) {
    if (IstGruppenphaseVorbei()) {
        QualifiziereGruppenplaetze(1);
        // Places count from 0, so 1 is the runner-up; with four groups this gives the four
        // semi-finalists.
        const std::vector<int> zweite = SammleGruppenplatz(1);
        LeereGruppen();
        LoseEntscheidungsspiele(zweite);
    } else if (m_u8AktuelleRunde == 2) {
        std::vector<int> sieger;
        for (const CSpielbericht* spiel : spiele) sieger.push_back(spiel->GetSiegerId());
        LoseEntscheidungsspiele(sieger);
    } else if (IstBeendet() && !spiele.empty()) {
        // The winner gains only the play-off place, not the finals. Without a match report the
        // previous ID stays, and front() is not called on an empty list.
        m_iRelegationsTeam = spiele.front()->GetSiegerId();
    }
}

/// The best two of each group form a final group of six.
void CWMQuali::RundeBeendetNordamerika() {
    if (IstGruppenphaseVorbei()) {
        // Three groups with places 0 and 1 give six teams. They are collected before LeereGruppen
        // removes the tables they come from.
        Teams endrunde;
        for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe)
            for (int platz : {0, 1}) NimmAuf(endrunde, GetGruppenplatz(gruppe, platz));
        LeereGruppen();
        m_vGruppen.push_back(IdsVon(endrunde));
        // Six teams meeting once need five matchdays. The offset of 3 skips the dates that the
        // first groups have used.
        PlaneBerufungenGruppe(RichteGruppenphaseEin(2, 5, false), 3, true);
    } else if (IstBeendet()) {
        QualifiziereGruppenplaetze(3);
        // The final group is the only one left, so it has index 0, and place 3 is its fourth team.
        m_iRelegationsTeam = GetGruppenplatzId(0, 3);
    }
}

void CWMQuali::RundeBeendet(const Spiele& spiele) {
    CQualifikation::RundeBeendet(spiele);
    if (m_iKontinent == Kontinent::Europa) {
        RundeBeendetEuropa(spiele);
    } else if (m_iKontinent == Kontinent::Asien) {
        RundeBeendetAsien(spiele);
    } else if (m_iKontinent == Kontinent::Nordamerika) {
        RundeBeendetNordamerika();
    } else if (m_iKontinent == Kontinent::Afrika && IstBeendet()) {
        QualifiziereGruppenplaetze(1);
    } else if (m_iKontinent == Kontinent::Suedamerika && IstBeendet()) {
        // The argument is a number of places, while GetGruppenplatzId counts from 0: places 0 to 3
        // qualify, and place 4, the fifth team, goes to the play-off.
        QualifiziereGruppenplaetze(4);
        m_iRelegationsTeam = GetGruppenplatzId(0, 4);
    } else if (m_iKontinent == Kontinent::Ozeanien && IstBeendet()) {
        // Nobody qualifies directly here; the first two replace Australia and New Zealand, which
        // the constructor entered.
        m_iRelegationsTeam = GetGruppenplatzId(0, 0);
        m_iRelegationsTeam2 = GetGruppenplatzId(0, 1);
    }
    // Stays behind the branches above, which still read the final placings.
    if (IstBeendet()) ResetSaison();
}

// Load accepts a pair only in one order, North America before Asia and Oceania before South
// America, although Verbindet matches either.
CWMQualiRelegation::CWMQualiRelegation(KaderTyp typ, Kontinent erster, Kontinent zweiter)
    : CQualifikation(PokalTyp::WMQualiRelegation), m_iKontinent1(erster), m_iKontinent2(zweiter),
      m_iNationalteamTyp(typ) {}

CWMQualiRelegation* CWMQualiRelegation::GetRelegation(KaderTyp typ, Kontinent a, Kontinent b) {
    return SuchePokal<CWMQualiRelegation>([=](const CWMQualiRelegation& relegation) {
        return relegation.m_iNationalteamTyp == typ && relegation.Verbindet(a, b);
    });
}

void CWMQualiRelegation::Save(CSpielstand* spielstand) {
    CQualifikation::Save(spielstand);
    Schreibe(spielstand, m_iKontinent1, m_iKontinent2, Als<std::int32_t>(m_iNationalteamTyp));
}

void CWMQualiRelegation::Load(CSpielstand* spielstand) {
    CQualifikation::Load(spielstand);
    Lies(spielstand, m_iKontinent1, m_iKontinent2, Als<std::int32_t>(m_iNationalteamTyp));
    // The play-offs between continents join North America with Asia and Oceania with South America, for the senior
    // and for the junior squads.
    using enum Kontinent;
    const bool paar = (m_iKontinent1 == Nordamerika && m_iKontinent2 == Asien) ||
                      (m_iKontinent1 == Ozeanien && m_iKontinent2 == Suedamerika);
    if (!paar || !IstEinsVon(m_iNationalteamTyp, KaderTyp::Nationalteam, KaderTyp::U21)) spielstand->Beschaedigt();
}

void CWMQualiRelegation::GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const {
    kaderTyp = Zahl(m_iNationalteamTyp);
    kontinent = Zahl(m_iKontinent1);
    zweiterKontinent = Zahl(m_iKontinent2);
}

bool CWMQualiRelegation::Verbindet(Kontinent a, Kontinent b) const {
    return (m_iKontinent1 == a && m_iKontinent2 == b) || (m_iKontinent1 == b && m_iKontinent2 == a);
}

// Asks the continent's qualifier for the same kind of squad at the moment of the call; -1 means
// that there is no such qualifier.
int CWMQualiRelegation::GetTeamAus(Kontinent kontinent) const {
    const CWMQuali* quali = CWMQuali::GetWMQuali(kontinent, m_iNationalteamTyp);
    return quali ? quali->GetRelegationsTeam() : -1;
}

int CWMQualiRelegation::GetErsatzTeam() const {
    if (Verbindet(Kontinent::Ozeanien, Kontinent::Suedamerika)) return GetTeamAus(Kontinent::Suedamerika);
    return Verbindet(Kontinent::Nordamerika, Kontinent::Asien) ? GetTeamAus(Kontinent::Nordamerika) : -1;
}

void CWMQualiRelegation::ErstelleTermine(Termine& termine) {
    const CMeisterschaft* endrunde = CWeltmeisterschaft::GetWeltmeisterschaft(m_iNationalteamTyp);
    if (!endrunde) return;
    const int jahr = endrunde->GetPhaseninfo().GetJahr();
    // The pair with North America and Asia plays later because its qualifiers run into the year of
    // the finals, North America's until day 79. Oceania and South America have no dates in that
    // year, so their play-off can begin on day 79.
    const bool spaet = IstEinsVon(m_iKontinent1, Kontinent::Nordamerika, Kontinent::Asien);
    termine.push_back(TagImJahr(jahr, spaet ? 103 : 79));
    termine.push_back(TagImJahr(jahr, spaet ? 107 : 82));
}

void CWMQualiRelegation::Starten() {
    VerwirfLetzteAustragung();
    const bool pazifik = Verbindet(Kontinent::Ozeanien, Kontinent::Suedamerika);
    if (!pazifik && !Verbindet(Kontinent::Nordamerika, Kontinent::Asien)) return;
    const int heim = GetTeamAus(pazifik ? Kontinent::Ozeanien : Kontinent::Nordamerika);
    // A savegame may name one team for both continents: it has no opponent.
    int gast = GetTeamAus(pazifik ? Kontinent::Suedamerika : Kontinent::Asien);
    // This also covers two missing teams, where both IDs are -1 already.
    if (gast == heim) gast = -1;
    m_vPaarungen.push_back(Paarung(heim, gast));
    // One round of two legs, matching the two dates that ErstelleTermine adds.
    m_bHinUndRueckspiel = true;
    m_u8AnzahlRunden = 1;
    ErstelleTermine(m_vTermine);
    PlaneBerufungenKO();
    SetzeTeilnehmer(HoleTeamsAusIds({heim, gast}));
    CPokal::Starten();
}

void CWMQualiRelegation::RundeBeendet(const Spiele& spiele) {
    CQualifikation::RundeBeendet(spiele);
    if (IstBeendet()) QualifiziereSieger(spiele);
}
