// The forecast of a club's season: the run, and the estimates that do not depend on the squads.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Ausschreibung.h"
#include "game/Logik.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

using enum GFTKategorie;

namespace {

/// TV money by round, and by the country's place in the five-year ranking: first two, next two, next two, the rest.
constexpr std::int32_t FERNSEHGELD_UEFA_CUP[6][4] = {
    {300'000, 230'000, 160'000, 120'000},         {560'000, 410'000, 300'000, 210'000},
    {900'000, 680'000, 480'000, 400'000},         {1'430'000, 1'090'000, 800'000, 670'000},
    {2'430'000, 1'880'000, 1'400'000, 1'100'000}, {3'800'000, 3'000'000, 2'250'000, 1'800'000},
};
// Both tables need the same dimensions. PrognoseFernsehgelderPokal binds one of the two to a
// single array reference and takes the number of rounds from it, so the UI Cup keeps a sixth row
// of zeros to match the UEFA Cup.
constexpr std::int32_t FERNSEHGELD_UI_CUP[6][4] = {
    {0, 0, 0, 5'700},
    {24'000, 17'000, 12'000, 8'500},
    {36'000, 27'000, 18'000, 13'000},
    {53'000, 39'000, 27'000, 20'000},
    {120'000, 92'000, 69'000, 54'000},
    {0, 0, 0, 0},
};

// Classes 1 to 3 cut the table amount, and any other value, 0 included, leaves it whole. The
// 560'000 of UEFA Cup round 1 in the first column thus count about 392'000 for a country of class
// 3 and 112'000 for one of class 1.
double FernsehfaktorDesLandes(const CLand& land) {
    constexpr double FAKTOR[] = {0.2, 0.4, 0.7};
    const int klasse = land.GetLigaKlasse();
    return klasse >= 1 && klasse <= 3 ? FAKTOR[klasse - 1] : 1.0;
}

/// The rounds, up to but without `bis`, that a team can still expect to play.
struct SRunden {
    // With both ends at 0 the range is empty, so a default SRunden makes the callers' loops run
    // zero times.
    int von = 0;
    int bis = 0;
};

SRunden AusstehendeRunden(CTeam* team, CPokal* pokal) {
    const int einstieg = pokal->GetEinstiegsrunde(team);
    // A team that has no entry round, or has an elimination round on record, has nothing left to
    // play and gets the empty range.
    if (einstieg == -1 || pokal->GetAusscheidungsrunde(team->GetId()) != -1) return {};
    const int aktuell = pokal->GetAktuelleRunde();
    const int letzte = ErwarteteLetzteRunde(team, pokal);
    // Rounds before the current one are left out, as their money is already in the actual book. A
    // team still in the cup beyond its estimate is given the current round: with round 4 running
    // and an estimate of 2, the range is 4 up to but without 5.
    return {std::max(einstieg, aktuell), letzte < aktuell ? aktuell + 1 : letzte};
}

// The result is an exclusive upper bound, like `bis` in SRunden. In a short cup the subtractions
// can reach 0 or less; ErwarteteLetzteRunde raises such values to 1, so call it through there.
int LetzteRundeNational(const CPokal* pokal, const CLand* land, int finanzStufe, int ligaStufe) {
    const int runden = pokal->GetAnzahlRunden();
    if (pokal == land->GetNationalerPokal(false)) {
        // Below the top league the size of the cup does not matter: league stage 1 gives 2 or 1,
        // deeper stages give 1. From here on `ligaStufe` is 0. A top club of finance stage 5 in a
        // cup of six rounds gets 5, one of stage 3 gets 2.
        if (ligaStufe == 1) return finanzStufe >= 3 ? 2 : 1;
        if (ligaStufe != 0) return 1;
        return finanzStufe == 5 ? runden - 1 : finanzStufe == 4 ? runden - 2 : finanzStufe >= 2 ? runden - 4 : 2;
    }
    // The country's other national cup ignores the league stage. From finance stage 2 upwards it
    // lets a club get one round further than the first cup does for a top league team.
    if (pokal == land->GetNationalerPokal(true)) {
        return finanzStufe == 5 ? runden : finanzStufe == 4 ? runden - 1 : finanzStufe >= 2 ? runden - 3 : 1;
    }
    // A domestic competition that is neither of the country's two national cups counts with its
    // minimum of one round.
    return 1;
}

int LetzteRundeInternational(CTeam* team, const CPokal* pokal, const CLand* land, int finanzStufe) {
    if (!IstEinsVon(pokal->GetTyp(), PokalTyp::UEFACup, PokalTyp::ChampionsLeague)) return 1;
    // A team that has to qualify is not expected to get anywhere.
    const int qualifikationsrunden = pokal->GetTyp() == PokalTyp::UEFACup ? 1 : 3;
    // For the UEFA Cup this tests round 0, for the Champions League rounds 0 to 2. Playing in one
    // of them is enough to cut the estimate to 1.
    for (int runde = 0; runde < qualifikationsrunden; ++runde) {
        if (pokal->SpieltInRunde(runde, team)) return 1;
    }
    // Finance stage sets how many rounds before the end the team drops out, then the country's
    // class takes off more. With seven rounds and finance stage 4 this gives 4; a country of class
    // 3 lowers it to 3, one of class 2 to 2. Small results may fall below 1 and are raised by the
    // caller.
    const int runde = pokal->GetAnzahlRunden() - (finanzStufe == 5   ? 2
                                                  : finanzStufe == 4 ? 3
                                                  : finanzStufe >= 2 ? 4
                                                                     : 5);
    switch (land->GetLigaKlasse()) {
    case 1: return 1;
    case 2: return runde - 2;
    case 3: return runde - 1;
    default: return runde;
    }
}

/// The better a club's standing at home, the more categories of merchandise it can expect to license.
std::uint32_t SchaetzeFanartikel(const CVerein* verein, const CTeam* team) {
    struct SKategorie {
        int abStand;
        FanartikelKategorie kategorie;
    };
    // Keep the entries in ascending order of `abStand`: the loop stops at the first threshold that
    // the club misses, so a lower one placed after it would not be reached.
    constexpr SKategorie KATEGORIEN[] = {{1, FanartikelKategorie::Fanbedarf},
                                         {7, FanartikelKategorie::Medien},
                                         {7, FanartikelKategorie::Fashion},
                                         {9, FanartikelKategorie::Haushalt},
                                         {11, FanartikelKategorie::Luxus}};

    const int klasse = team->GetInternationaleKlasse();
    const int stand = team->GetVereinsKategorie();
    std::uint32_t summe = 0;
    for (const auto& [abStand, kategorie] : KATEGORIEN) {
        // A standing of 8 collects Fanbedarf, Medien and Fashion and stops at Haushalt. A standing
        // above 13 stops at the first entry and yields 0.
        if (stand < abStand || stand > 13) break;
        // From international class 3 on, the base depends on the class and is the same for each
        // category, so just the category's share tells them apart. Below that, the base itself
        // differs by category.
        const std::uint32_t basis = klasse >= 3 ? GetTenderBasisInternational(verein, static_cast<std::uint8_t>(klasse))
                                                : GetTenderBasisNational(verein, kategorie);
        summe += ZuInt<std::uint32_t>(static_cast<float>(basis) * GetKategorieAnteil(kategorie));
    }
    return summe;
}

/// The usual crowd of a cup round; 0 for one that brings no gate.
int ZuschauerDerRunde(const CPokal* pokal, int runde) {
    // An index outside the table gives 0, which callers read as a round without a gate. Cups with
    // more rounds than a table has entries are therefore harmless here.
    const auto aus = [](std::initializer_list<int> tabelle, int index) {
        return index >= 0 && index < static_cast<int>(tabelle.size()) ? tabelle.begin()[index] : 0;
    };
    // Counts back from the final, which is 0, and caps at 4 so that all earlier rounds share the
    // last table entry. In a cup of seven rounds, round 6 reads 80'000 and rounds 0 to 2 read
    // 10'000. The European cups below are indexed by the round itself instead.
    const int vorDemFinale = std::min(pokal->GetAnzahlRunden() - 1 - runde, 4);
    switch (const PokalTyp typ = pokal->GetTyp()) {
    case PokalTyp::ChampionsLeague: return aus({7'500, 7'500, 7'500, 25'000, 35'000, 50'000, 80'000}, runde);
    case PokalTyp::UEFACup: return aus({5'000, 30'000, 30'000, 30'000, 50'000, 80'000, 100'000}, runde);
    case PokalTyp::UICup: return aus({2'000, 2'500, 9'000, 15'000, 18'000}, runde);
    case PokalTyp::CopaLibertadores:
    case PokalTyp::AfricanChampionsLeague: return aus({140'000, 100'000, 70'000, 50'000, 30'000}, vorDemFinale);
    case PokalTyp::DeutschlandLigaPokal: return 0;
    default:
        // This range test relies on the order of PokalTyp: a type inserted between DtlLandespokal
        // and SchweizPokal gets the domestic crowds, one placed outside gets none unless it has
        // its own case.
        if (typ < PokalTyp::DtlLandespokal || typ > PokalTyp::SchweizPokal) return 0;
        return aus({80'000, 60'000, 40'000, 30'000, 10'000}, vorDemFinale);
    }
}

/// The open places sell by how their price compares with the usual one.
std::uint32_t OffenePlaetze(const CStadion& stadion, const CTeam* team, PlatzKategorie kategorie) {
    // Rows are league stages, with deeper ones clamped to the last row. There are just two
    // columns, so a category may come here only if its KartenIndex is 0 or 1; Kasse passes the two
    // open ones.
    constexpr int UEBLICHE_PREISE[4][2] = {{15, 8}, {10, 6}, {6, 4}, {4, 2}};
    const int index = KartenIndex(kategorie);
    const int ueblich = UEBLICHE_PREISE[std::clamp(team->GetLigaStufe(), 0, 3)][index];

    const CVerein* verein = team->GetVereinObjekt();
    const CVereinsbestandteileUser* bestandteile = GetVereinsbestandteileUser(verein);
    // Computer clubs, amateur teams and clubs without user data sell at the usual price. Their
    // ratio is then 1 and demand follows the stadium's crowd alone.
    const bool eigenerPreis = bestandteile && !verein->IstComputer() && !team->IstAmateurteam();
    const int preis = eigenerPreis ? bestandteile->GetKartenpreis(index, -1) : ueblich;

    const int plaetze = stadion.GetKategorieKapazitaet(kategorie, -1, true);
    const int gesamt = stadion.GetKapazitaet(true);
    if (plaetze <= 0 || gesamt <= 0) return 0;
    // Free places all go, whatever the crowd. The return also keeps the division below from a zero
    // price.
    if (preis == 0) return plaetze;
    const float verhaeltnis = static_cast<float>(ueblich) / static_cast<float>(preis);
    // Both branches meet at 1 when the price is the usual one. At a usual 15, a price of 10 gives
    // a ratio of 1.5 and a demand of 1.25, while a price of 30 gives 0.5 and a demand of 0.25.
    const float nachfrage = verhaeltnis > 1 ? (verhaeltnis - 1) * (verhaeltnis - 1) + 1 : verhaeltnis * verhaeltnis;
    const float auslastung = static_cast<float>(stadion.GetZuschauer()) / static_cast<float>(gesamt);
    // With 20'000 in a ground for 40'000, 10'000 open places and a demand of 1.25, about 6'250 are
    // sold. The cap matters for low prices, whose demand grows with the square of the ratio.
    return std::min(ZuInt(auslastung * static_cast<float>(plaetze) * nachfrage + 0.5f), plaetze);
}

/// The gate of one home match with the crowd that is set in the stadium.
std::int32_t Kasse(const CStadion& stadion, const CTeam* team, SpielTyp art) {
    std::uint32_t summe = 0;
    for (const PlatzKategorie kategorie : KARTENKATEGORIEN) {
        // Price-driven demand applies to open places in league matches. Closed categories and cup
        // matches take the stadium's own distribution of the crowd, which is asked for as a cup
        // match in either case.
        const bool nachPreis =
            art == SpielTyp::Liga && IstEinsVon(kategorie, PlatzKategorie::SitzOffen, PlatzKategorie::StehOffen);
        const std::uint32_t karten =
            nachPreis ? OffenePlaetze(stadion, team, kategorie)
                      : stadion.BerechneZuschauerKategorie(SpielTyp::Pokal, team, kategorie, false, 100.0f, false, -1);
        summe += karten * CStadion::GetStandardEintrittspreis(team, kategorie, false, -1);
    }
    return static_cast<std::int32_t>(summe);
}

} // namespace

// Gives the round before which the team is expected to stop, so loops run up to but without it. A
// team without league, club or country gets 1 before its elimination is even looked up.
std::int32_t ErwarteteLetzteRunde(CTeam* team, CPokal* pokal) {
    const CLiga* liga = team->GetLigaObjekt();
    const CVerein* verein = team->GetVereinObjekt();
    const CLand* land = team->GetLand();
    if (!liga || !verein || !land) return 1;

    const int finanzStufe = verein->FinanzStufe();
    const int runde = pokal->IstInternational() ? LetzteRundeInternational(team, pokal, land, finanzStufe)
                                                : LetzteRundeNational(pokal, land, finanzStufe, liga->GetStufe());
    const int ausgeschieden = pokal->GetAusscheidungsrunde(team->GetId());
    // A recorded elimination is a fact and replaces the estimate, unclamped, so it may be 0. An
    // estimate is at least 1.
    return ausgeschieden != -1 ? ausgeschieden : std::max(runde, 1);
}

// Counts match days, not rounds, so a round with two legs adds 2. Unlike AusstehendeRunden it
// starts at the entry round and thus includes what has been played. A team that is not entered
// yields 1, not 0.
std::int32_t ErwarteteSpielePokal(CTeam* team, CPokal* pokal) {
    int letzte = ErwarteteLetzteRunde(team, pokal);
    const int einstieg = pokal->GetEinstiegsrunde(team);
    if (einstieg == -1) return 1;
    if (einstieg + letzte < pokal->GetAktuelleRunde()) letzte = pokal->GetAktuelleRunde() - einstieg;

    std::int32_t spiele = 0;
    for (int runde = einstieg; runde < letzte; ++runde) spiele += pokal->GetAnzahlSpieltage(runde);
    return spiele;
}

// Amounts add up, so several estimates can feed one category. This is why BerechnePrognose empties
// the forecast book before the first call.
void CVereinskapital::Erwarte(GFTKategorie kategorie, std::int64_t betrag) {
    AddiereBuchbetrag(FinanzbuchTyp::FB_PROGNOSE, kategorie, -1, betrag);
}

// Carries what is already booked this season into the forecast. Name a category here just once per
// run, and not at all if its own estimate already starts from the actual amount, or the booked
// part counts twice.
void CVereinskapital::Uebernimm(std::initializer_list<GFTKategorie> kategorien) {
    for (const GFTKategorie kategorie : kategorien) Erwarte(kategorie, Ist().Get(kategorie));
}

void CVereinskapital::BerechnePrognose(PrognoseModus modus) {
    const CVerein* verein = GetVerein();
    // On a client nothing is computed and the books stay as they are. The same holds for a club
    // that lacks either of its two teams.
    if (g_Sync.client || !verein) return;
    CTeam* profis = Konkret(verein->GetProfis());
    CTeam* amateure = Konkret(verein->GetAmateure());
    if (!profis || !amateure) return;

    // Expectations and forecast book are cleared together before anything is added; without this,
    // a second run would pile its amounts on those of the first.
    m_stErwartungen = {};
    m_aBuch[Zahl(FinanzbuchTyp::FB_PROGNOSE)] = {};
    Erwarte(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND, GetPlanVereinsvermoegenAufwand());
    Erwarte(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG, GetPlanVereinsvermoegenErtrag());
    Uebernimm({GFT_SPONSOR_GEHALTSZUSCHUSS, GFT_SPONSOR_TRANSFERZUSCHUSS});

    PrognoseMannschaften(profis, amateure);
    PrognoseFernsehgelder(profis);
    PrognoseSpielpraemien(profis);
    PrognoseVermarktung();
    PrognoseUnterhalt();
    PrognoseSonstiges();
    SchaetzeAngestelltenkosten(profis);
    SchaetzeTransfers(profis);
    PrognoseJugend();
    PrognoseBau();
    PrognosePR();
    SchaetzeKartenverkauf(profis);

    Erwarte(GFT_FERNSEHGELDER_SONSTIGES, Ist().Get(GFT_JUGENDBEREICH_JUGENDCAMP_VERKAUF));
    Uebernimm({GFT_ERTRAG_STADIONGELAENDE, GFT_ERTRAG_INVESTITIONEN});
    // Comes on top of the merchandise income already booked, which PrognoseVermarktung has taken
    // over into the same category.
    Erwarte(GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, SchaetzeFanartikel(verein, profis));

    // The plan is a copy of the finished forecast, so this must stay behind the last Erwarte. In
    // other modes the existing plan is kept.
    if (modus == PrognoseModus::MitPlan) m_aBuch[Zahl(FinanzbuchTyp::FB_PLAN)] = Prognose();
    MarkChanged();
}

void CVereinskapital::PrognoseMannschaften(CTeam* profis, CTeam* amateure) {
    Erwarte(GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, SchaetzeFestgehaelter(profis));
    Erwarte(GFT_SPIELERGEHAELTER_PRO_AUFLAUFPRAEMIE, SchaetzeAuflaufpraemien(profis));
    Erwarte(GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE, SchaetzePunktpraemien(profis));
    Erwarte(GFT_TEAMPRAEMIEN_LIGA, SchaetzeTeampraemieLiga(profis));
    Erwarte(GFT_TEAMPRAEMIEN_SONSTIGES, SchaetzeTeampraemienSonstige(profis));
    Erwarte(GFT_SPIELERGEHAELTER_AMA_FESTGEHALT, SchaetzeFestgehaelter(amateure));
    Erwarte(GFT_SPIELERGEHAELTER_AMA_AUFLAUFPRAEMIE, SchaetzeAuflaufpraemien(amateure));
    Erwarte(GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE, SchaetzePunktpraemien(amateure));
}

void CVereinskapital::PrognoseFernsehgelder(CTeam* team) {
    // The European cups are missing from this list on purpose: their estimates below start from
    // the booked amount themselves.
    Uebernimm({GFT_FERNSEHGELDER_LIGA, GFT_FERNSEHGELDER_SONSTIGES});
    if (CPokal* pokal = CPokal::GetPokalByTyp(PokalTyp::UEFACup))
        Erwarte(GFT_FERNSEHGELDER_UEFA_CUP, PrognoseFernsehgelderPokal(team, pokal));
    if (CPokal* pokal = CPokal::GetPokalByTyp(PokalTyp::UICup))
        Erwarte(GFT_FERNSEHGELDER_UI_CUP, PrognoseFernsehgelderPokal(team, pokal));
    Erwarte(GFT_FERNSEHGELDER_CHAMPIONS_LEAGUE, SchaetzeFernsehgeldChampionsLeague(team));
}

std::int64_t CVereinskapital::PrognoseFernsehgelderPokal(CTeam* team, CPokal* pokal) {
    const bool uefaCup = pokal->GetTyp() == PokalTyp::UEFACup;
    std::int64_t summe = Ist().Get(uefaCup ? GFT_FERNSEHGELDER_UEFA_CUP : GFT_FERNSEHGELDER_UI_CUP);

    const int aktuell = pokal->GetAktuelleRunde();
    const CLand* land = team->GetLand();
    const CStatistikInternational* statistik = GetStatistikInternational();
    // Once the team is out or the cup has run its course, no more money is expected and the booked
    // amount stands.
    if (pokal->GetAusscheidungsrunde(team->GetId()) != -1 || aktuell == pokal->GetAnzahlRunden() || !land || !statistik)
        return summe;
    int runde = pokal->GetEinstiegsrunde(team);
    if (runde == -1) return summe;

    const int platz = statistik->GetWertungIndex(team->GetLandId(), false);
    // Places 0 and 1 share column 0, 2 and 3 column 1, 4 and 5 column 2. Any other index, a
    // negative one included, falls into column 3.
    const int spalte = platz >= 0 && platz <= 5 ? platz / 2 : 3;
    if (runde < aktuell && pokal->IstRueckspiel()) {
        Spielort wo = Spielort::Unbekannt;
        pokal->GetNaechsterGegner(team->GetId(), &wo, nullptr, nullptr, nullptr);
        if (wo == Spielort::Auswaerts) ++runde;
    }

    const auto& tabelle = uefaCup ? FERNSEHGELD_UEFA_CUP : FERNSEHGELD_UI_CUP;
    // The end is at least the current round and at most the number of table rows, which keeps the
    // loop from reading past the table.
    const int letzte = std::min<int>(std::max(ErwarteteLetzteRunde(team, pokal), aktuell), std::ssize(tabelle));
    for (; runde < letzte; ++runde) summe += ZuInt(tabelle[runde][spalte] * FernsehfaktorDesLandes(*land));
    return summe;
}

std::int64_t CVereinskapital::SchaetzeFernsehgeldChampionsLeague(CTeam* team) {
    constexpr int LETZTE_RUNDE_MIT_GRUPPENGELD = 4;
    const CPokal* pokal = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    if (!pokal || pokal->GetEinstiegsrunde(team) == -1) return 0;
    const std::int64_t bisher = Ist().Get(GFT_FERNSEHGELDER_CHAMPIONS_LEAGUE);
    if (pokal->GetAktuelleRunde() == pokal->GetAnzahlRunden()) return bisher;
    // Up to round 4 the group money is worked out afresh and replaces the booked amount; adding
    // both would count it twice. After that round the booked amount takes its place.
    const std::int64_t gruppengeld =
        pokal->GetAktuelleRunde() <= LETZTE_RUNDE_MIT_GRUPPENGELD ? pokal->GetFernsehgeldAnteil(team) : bisher;
    return gruppengeld + pokal->BerechneTVAnteil(team, true);
}

void CVereinskapital::PrognoseSpielpraemien(CTeam* team) {
    Uebernimm({GFT_SPIELPRAEMIEN_NAT_POKAL, GFT_SPIELPRAEMIEN_INT_POKAL, GFT_SPIELPRAEMIEN_SONSTIGES});
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        const SRunden runden = AusstehendeRunden(team, pokal);
        // Round 0 is left out of the premiums even for a team that enters there. Cups that the
        // team is not in give an empty range and add nothing.
        for (int runde = std::max(runden.von, 1); runde < runden.bis; ++runde) {
            Erwarte(pokal->IstInternational() ? GFT_SPIELPRAEMIEN_INT_POKAL : GFT_SPIELPRAEMIEN_NAT_POKAL,
                    pokal->GetRundenpraemie(runde));
        }
    }
}

void CVereinskapital::PrognoseVermarktung() {
    Uebernimm({GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR,
               GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG, GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER,
               GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL_BETEILIGUNG,
               GFT_VERMARKTUNG_SPONSOREN_STADIONNAME});
}

void CVereinskapital::PrognoseUnterhalt() {
    const bool wieVorjahr = m_pVorjahr && (m_pVorjahr->Ist().Ausgaben(FinanzGruppe::Unterhalt) != 0 ||
                                           Ist().Ausgaben(FinanzGruppe::Unterhalt) != 0);
    // The previous year's sums are taken over unscaled, as they cover a full season. Without a
    // previous year the forecast is no more than what has been booked so far.
    const SFinanzbuch& muster = wieVorjahr ? m_pVorjahr->Ist() : Ist();
    for (const GFTKategorie kategorie :
         {GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG, GFT_STADION_VEREINSGELAENDE_UNTERHALT}) {
        Erwarte(kategorie, muster.Get(kategorie));
    }
}

void CVereinskapital::PrognoseSonstiges() {
    // Walks the enum by number, so the categories between these two must stay contiguous, and one
    // inserted there joins the forecast by itself.
    for (int k = Zahl(GFT_SONSTIGES_PROBETRAINING); k <= Zahl(GFT_SONSTIGES_MAEZEN); ++k) {
        const auto kategorie = static_cast<GFTKategorie>(k);
        // BerechnePrognose has already entered these two from the planned values; taking them
        // again would add the booked sums on top.
        if (IstEinsVon(kategorie, GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG,
                       GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND))
            continue;
        // The forecast holds the size of each amount, whichever sign it was booked with.
        Erwarte(kategorie, std::abs(Ist().Get(kategorie)));
    }
    Uebernimm({GFT_ANGESTELLTE_GEHALT_MANAGER});
}

void CVereinskapital::PrognoseJugend() {
    const CVerein* verein = GetVerein();
    const CVereinsbestandteileUser* bestandteile = GetVereinsbestandteileUser(verein);
    if (!bestandteile) return;

    auto camps = static_cast<std::int64_t>(bestandteile->GetJugendcampKosten());
    // Adding 12 before the remainder carries the count over the turn of the year: from a season
    // start in July to February it is (2 - 7 + 12) % 12 = 7.
    const int vergangeneMonate = (Heute().GetMonat() - GetSaisonbeginn().GetMonat() + 12) % 12;
    // Projects the cost so far to twelve months: 70'000 after seven months become 120'000. In the
    // season's first month the count is 0, so the cost stays as it is and nothing is divided by
    // zero.
    if (vergangeneMonate > 0) camps = camps / vergangeneMonate * 12;
    // The projection may not fall below what has already been spent.
    Erwarte(GFT_JUGENDBEREICH_JUGENDCAMP, std::max(camps, Ist().Get(GFT_JUGENDBEREICH_JUGENDCAMP)));
    Erwarte(GFT_JUGENDBEREICH_JUGENDFOERDERUNG, verein->GetJugendEtat());
    Uebernimm({GFT_JUGENDBEREICH_JUGENDCAMP_KAUF, GFT_JUGENDBEREICH_JUGENDCAMP_VERKAUF, GFT_JUGENDBEREICH_SONSTIGES});
}

void CVereinskapital::PrognoseBau() {
    Uebernimm({GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU, GFT_STADION_VEREINSGELAENDE_RENOVIERUNG,
               GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE});
}

void CVereinskapital::PrognosePR() {
    const std::int64_t monate = RestMonate();
    const std::int64_t vorjahr =
        m_pVorjahr ? m_pVorjahr->GetGruppenSaldo(FinanzbuchTyp::FB_IST, FinanzGruppe::PR) * monate / 12 : 0;
    // Fan care is projected just when something has been booked this season. With 6 months left,
    // 30'000 booked and a previous year's balance of 120'000, `vorjahr` is 60'000 and the entry
    // becomes (15'000 + 60'000) * 6 / 12 + 30'000 = 67'500.
    if (const std::int64_t bisher = Ist().Get(GFT_PR_AUFWAND_FANBETREUUNG); bisher > 0) {
        Erwarte(GFT_PR_AUFWAND_FANBETREUUNG, (bisher * (12 - monate) / 12 + vorjahr) * monate / 12 + bisher);
    }
    Uebernimm({GFT_PR_AUFWAND_HALBZEITPROGRAMM});
}

std::int32_t CVereinskapital::SchaetzeZuschauer(CTeam* team, CLiga* liga, CStadion* stadion) {
    if (!GetLogik()->IstErsteSaison()) {
        const int heimspiele = liga->GetAnzahlSpieltage(false) / 2;
        if (!m_pVorjahr || heimspiele <= 0) return m_iZuschauerSchaetzung;
        // Nine tenths of last season's average per home match: 510'000 cards over 17 home matches
        // make 30'000, so 27'000 are expected.
        return ZuInt(0.9 * static_cast<double>(m_i64KartenLigaVorjahr) / heimspiele);
    }
    // In the first season the crowd is worked out once and then kept; 0 stands for not yet
    // estimated.
    if (m_iZuschauerSchaetzung == 0) {
        // Without a season to go by, a match against a club of middling means stands for all.
        const CTeam* gegner = nullptr;
        for (const int teamId : liga->GetTeamIds()) {
            gegner = GetTeam(teamId);
            if (gegner && gegner != team && gegner->GetVereinObjekt() && gegner->GetVereinObjekt()->FinanzStufe() == 3)
                break;
        }
        Setze(m_iZuschauerSchaetzung,
              stadion->BerechneZuschauer(SpielTyp::Liga, liga->GetId(), team, gegner, true, false), Feld::Zuschauer);
    }
    return m_iZuschauerSchaetzung;
}

void CVereinskapital::SchaetzeKartenverkauf(CTeam* team) {
    constexpr int UEBLICHE_SPIELTAGE = 34;
    CLiga* liga = team->GetLigaObjekt();
    const CVerein* verein = team->GetVereinObjekt();
    CStadion* stadion = verein ? verein->GetStadionFuer(true) : nullptr;
    if (!liga || !stadion) return;

    const std::int32_t erwartet = SchaetzeZuschauer(team, liga, stadion);
    // Kasse reads the crowd from the stadium, so the estimates below overwrite it for a while. The
    // real value is remembered here and put back at the end; a return in between would leave the
    // stadium with an invented crowd.
    const int letzteZuschauer = stadion->GetZuschauer();
    stadion->SetZuschauer(erwartet);
    const int spieltage = liga->GetAnzahlSpieltage(false);
    const std::int64_t rest = spieltage - liga->GetAktuellerSpieltag();
    const std::int64_t bisher = Ist().Get(GFT_KARTENVERKAUF_LIGA);
    // Averages the estimated gate with real takings. Home matches fall on every second match day,
    // hence `2 * bisher`. With 34 match days, 24 left, a gate of 300'000 and 1'500'000 booked,
    // this is (7'200'000 + 3'000'000) / 34 = 300'000, and the season comes to 300'000 * 24 / 2 +
    // 1'500'000 = 5'100'000. A league without match days is divided by 34 instead of 0.
    const std::int64_t jeHeimspiel =
        (rest * Kasse(*stadion, team, SpielTyp::Liga) + 2 * bisher) / (spieltage != 0 ? spieltage : UEBLICHE_SPIELTAGE);
    Erwarte(GFT_KARTENVERKAUF_LIGA, jeHeimspiel * rest / 2 + bisher);

    Uebernimm({GFT_KARTENVERKAUF_NAT_POKAL, GFT_KARTENVERKAUF_INT_POKAL, GFT_KARTENVERKAUF_SONSTIGES,
               GFT_KARTENVERKAUF_DAUERKARTEN});
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        const SRunden runden = AusstehendeRunden(team, pokal);
        if (pokal->GetAktuelleRunde() == pokal->GetAnzahlRunden()) continue;
        for (int runde = runden.von; runde < runden.bis; ++runde) {
            const int zuschauer = ZuschauerDerRunde(pokal, runde);
            if (zuschauer == 0) continue;
            // The table's crowds are typical figures for the round, so a smaller ground caps them
            // at its capacity.
            stadion->SetZuschauer(std::min(zuschauer, stadion->GetKapazitaet(true)));
            const std::int64_t kasse = Kasse(*stadion, team, SpielTyp::Pokal);
            // Half of a round's match days are at home: two legs give one full gate, six match
            // days give three. A round of a single match rounds down to 0 and is entered with half
            // a gate.
            const int heimspiele = pokal->GetAnzahlSpieltage(runde) / 2;
            Erwarte(pokal->IstInternational() ? GFT_KARTENVERKAUF_INT_POKAL : GFT_KARTENVERKAUF_NAT_POKAL,
                    heimspiele < 1 ? kasse / 2 : kasse * heimspiele);
        }
    }
    stadion->SetZuschauer(letzteZuschauer);
}
