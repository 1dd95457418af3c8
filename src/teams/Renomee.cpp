/*
 * Turns a team's league record, cup runs, titles and squad into renown points, kept as numbered
 * components plus a list of reasons that explain them. Berechne drives it: each Bewerte method
 * returns points for one component, noting reasons through AddGrund or SetzeGrund in a table that
 * exists only during that call, and SetzeKomponente stores the result. Only the leaves of the
 * component tree count; GetKomponente adds up the sums on demand, and GetRenomee weights the
 * national part by country. Jahreswechsel ages the season arrays, in which slot 0 is the current
 * season, and must bank what drops out before it shifts them. The component map is what a savegame
 * holds, while an array with a bit mask mirrors it for fast reading.
 */
#include "teams/Renomee.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

using K = RenomeeKomponente;
using G = RenomeeGrund;

/// What the titles of an international cup are worth, by their age: the latest, up to five seasons, up to ten, older.
struct CRenomee::SPokalregel {
    PokalTyp typ;
    // Points and reasons share one index, the age class, so both arrays must keep the same order.
    std::array<int, 4> punkte;
    std::array<RenomeeGrund, 4> gruende;
};

/// The reasons of one computation by their number, with a bit for each that is given. A team's reasons are mostly
/// those of the week before, so the map is written only when they differ, instead of giving back all its nodes and
/// taking them anew every week.
struct CRenomee::SGruendeTafel {
    // Takes WeltpokalHistorisch as the highest reason number; a reason numbered above it would
    // index past the table.
    static constexpr int kAnzahl = Zahl(RenomeeGrund::WeltpokalHistorisch) + 1;
    static_assert(kAnzahl <= 64, "one bit for each reason");

    // An entry means something only while its bit in gegeben is set. AddGrund clears it on first
    // use, so the array needs no clearing beforehand.
    std::array<SRenomeeGrund, kAnzahl> gruende;
    std::uint64_t gegeben = 0;

    // Walks the map and the set bits side by side, which works because the map yields its keys in
    // ascending order and the lowest bit comes first. With bits 3 and 7 given, a map holding only
    // 3 leaves bit 7 over and is unequal; one holding 3, 7 and 9 finds no bit left at 9.
    bool Gleich(const RenomeeGruende& map) const {
        std::uint64_t rest = gegeben;
        for (const auto& [grund, eintrag] : map) {
            const int nummer = Zahl(grund);
            if (rest == 0 || nummer != std::countr_zero(rest)) return false;
            const SRenomeeGrund& neu = gruende[static_cast<std::size_t>(nummer)];
            if (neu.m_eGrund != eintrag.m_eGrund || neu.m_u8Anzahl != eintrag.m_u8Anzahl ||
                neu.m_u16Punkte != eintrag.m_u16Punkte)
                return false;
            // Clears the lowest set bit, so 1010 in binary becomes 1000 and the next reason is up.
            rest &= rest - 1;
        }
        return rest == 0;
    }

    void SchreibeIn(RenomeeGruende& map) const {
        map.clear();
        for (std::uint64_t rest = gegeben; rest != 0; rest &= rest - 1) {
            const auto nummer = static_cast<std::size_t>(std::countr_zero(rest));
            // The numbers come in ascending order, so the end is the right hint each time and no
            // insertion has to search the map.
            map.emplace_hint(map.end(), static_cast<RenomeeGrund>(nummer), gruende[nummer]);
        }
    }
};

namespace {

// League levels are stored as level plus one, so 1 is the top level. This filler lies above the
// four levels that are rated and so matches neither of the values that the former-league checks
// look for.
constexpr std::int8_t kOhneLiga = 5;

/// How often the seasons `von` to `bis` back hold that value.
template <class T, std::size_t N>
int Zaehle(const std::array<T, N>& saisons, int von, int bis, int wert) {
    // Both ends are included: 2 to 5 covers four seasons. `bis` must be a valid index of the
    // array.
    return static_cast<int>(std::count(saisons.begin() + von, saisons.begin() + bis + 1, wert));
}

int ZaehleTeilnahmen(const std::array<std::int32_t, SRenomeeHistorie::kSaisons>& stufen) {
    // Looks at slots 0 to 4, so the running season counts as well, unlike in the title counts,
    // which start at slot 1.
    return static_cast<int>(
        std::count_if(stufen.begin(), stufen.begin() + 5, [](int stufe) { return stufe >= PokalStufe::Teilnahme; }));
}

template <class T, std::size_t N>
void RueckeVor(std::array<T, N>& saisons) {
    // The oldest season falls off the end here, so whatever must outlive it has to be counted
    // first. The shift leaves slot 0 without a meaningful value, hence the explicit zero for the
    // new season.
    std::shift_right(saisons.begin(), saisons.end(), 1);
    saisons[0] = 0;
}

/// 0 this season, 1 up to four seasons ago, 2 up to nine, 3 before.
std::size_t Altersklasse(const SHistorienEintrag& titel) {
    // In season 2013 a title of 2010 is three years old and gives class 1, one of 2008 gives class
    // 2. A title dated later than the current season fails both tests for a positive age and lands
    // in class 3.
    const int alter = GetSaisonjahr() - titel.Saison;
    return alter == 0 ? 0 : alter > 0 && alter < 5 ? 1 : alter > 0 && alter < 10 ? 2 : 3;
}

/// Each entry of that kind in the club's history, oldest first, read in place: every team's renown asks each week.
template <class Schritt>
void FuerJedenTitel(const CTeam& team, HistorienArt art, Schritt schritt) {
    // A club without all-time statistics simply gets no calls. The step must not add to or remove
    // from the history, since the loop is still iterating over it.
    if (const CStatistikVereinEwig* statistik = GetStatistikVereinEwig(team.GetVereinObjekt()))
        for (const SHistorienEintrag& eintrag : statistik->Historie())
            if (eintrag.Art == art) schritt(eintrag);
}

// Rates the expected finish in the current league, with one row of points per league level from 0
// to 3. A team without a league, or in one outside those levels, gets nothing.
int BewerteSaisonplatz(const CTeam& team) {
    struct SPunkte {
        int erster, vorn, mitte, unten;
    };
    constexpr std::array<SPunkte, 4> kPunkte{{{100, 80, 40, 6}, {35, 30, 15, 3}, {12, 10, 4, 1}, {5, 4, 2, 0}}};
    constexpr int kEuropapokalplatz = 60;
    const CLiga* liga = team.GetLigaObjekt();
    if (!liga || liga->GetStufe() < 0 || liga->GetStufe() > 3) return 0;
    const SPunkte& punkte = kPunkte[liga->GetStufe()];
    // The projected place counts from 0, so 0 is the team expected to finish first.
    const int platz = static_cast<std::int8_t>(team.GetPrognoseplatz());
    if (platz == 0) return punkte.erster;
    if (liga->GetStufe() == 0) {
        int erster = 0;
        // Stays 0 without international statistics, and the band for the further cup places is
        // then empty.
        int weitere = 0;
        if (const CStatistikInternational* statistik = GetStatistikInternational())
            statistik->GetStartplaetze(team.GetLandId(), StartplatzArt::UICup, &erster, &weitere);
        // With 3 international places and 2 further ones, places 1 and 2 earn 80 points and places
        // 3 and 4 earn 60; place 0 has already returned with 100.
        if (platz < liga->GetInternationalePlaetze()) return punkte.vorn;
        if (platz < liga->GetInternationalePlaetze() + weitere) return kEuropapokalplatz;
    } else if (platz < liga->GetAnzahlAufstiegsplaetze() + 1.5) {
        // The margin of 1.5 reaches past the promotion places: with 3 of them the limit is 4.5, so
        // places 1 to 4, counted from 0, still earn the front points.
        return punkte.vorn;
    }
    // The same margin at the other end: with 18 teams and 3 relegation places the limit is 13.5,
    // so places 14 to 17 earn the low points, one more than go down.
    return platz > liga->GetAnzahlTeams() - liga->GetAnzahlAbstiegsplaetze() - 1.5 ? punkte.unten : punkte.mitte;
}

int BewerteZweiteMannschaft(const CTeam& team) {
    // Only an amateur team with a club gets past this, and it is rated by the league of its club:
    // 10 points at level 0, 4 at level 1, nothing below.
    const CLiga* liga = team.IstAmateurteam() && team.GetVereinObjekt() ? team.GetVereinObjekt()->GetLiga() : nullptr;
    return !liga ? 0 : liga->GetStufe() == 0 ? 10 : liga->GetStufe() == 1 ? 4 : 0;
}

// The factor scales the national components, while the bonus is a flat addition that GetLandFaktor
// grants only at league level 0.
struct SLandesgewicht {
    float faktor;
    int bonus;
};

SLandesgewicht GewichtVon(const CLand& land) {
    static constexpr std::pair<LaenderTyp, SLandesgewicht> kFesteGewichte[] = {
        {LaenderTyp::FRA, {0.8f, 200}},  {LaenderTyp::ARG, {0.6f, 0}},   {LaenderTyp::BRA, {0.6f, 0}},
        {LaenderTyp::ITA, {1.35f, 450}}, {LaenderTyp::ESP, {1.5f, 500}}, {LaenderTyp::MEX, {0.4f, 0}},
        {LaenderTyp::JPN, {0.4f, 0}},    {LaenderTyp::ENG, {1.2f, 400}}, {LaenderTyp::GER, {1.0f, 350}},
        {LaenderTyp::USA, {0.35f, 0}},   {LaenderTyp::KOR, {0.3f, 0}},
    };
    // The other countries of Europe, by the place before which they stand in the five-year ranking.
    static constexpr std::pair<int, SLandesgewicht> kNachRang[] = {
        {4, {1.0f, 150}}, {5, {0.8f, 100}}, {8, {0.6f, 50}}, {11, {0.4f, 0}},  {15, {0.3f, 0}},
        {22, {0.2f, 0}},  {30, {0.15f, 0}}, {40, {0.1f, 0}}, {46, {0.05f, 0}},
    };
    // The fixed weights come first, so a country listed there is never judged by its continent or
    // ranking.
    for (const auto& [typ, gewicht] : kFesteGewichte) {
        if (land.GetTyp() == typ) return gewicht;
    }
    switch (land.GetKontinent()) {
    case Kontinent::Europa: {
        const CStatistikInternational* statistik = GetStatistikInternational();
        const int rang = statistik ? statistik->GetWertungIndex(land.GetId(), false) : -1;
        // The limits must stay ascending, as the first one above the rank wins. Rank 6 passes 4
        // and 5, stops at 8 and gives 0.6 and 50; from rank 46 on the small factor after the loop
        // applies.
        for (const auto& [grenze, gewicht] : kNachRang) {
            if (rang < grenze) return gewicht;
        }
        return {0.01f, 0};
    }
    case Kontinent::Afrika:
    case Kontinent::Asien: return {0.1f, 0};
    case Kontinent::Suedamerika:
    case Kontinent::Nordamerika: return {0.2f, 0};
    case Kontinent::Ozeanien: return {0.01f, 0};
    default: return {0.0f, 0};
    }
}

} // namespace

CRenomee::CRenomee(CSpielstand* spielstand) : CRenomee(-1) { Load(spielstand); }

// Sets no components, unlike Reset, so none is marked as stored until one is read or set.
CRenomee::CRenomee(int teamId, SWirdGelesen) : m_iTeamId(teamId) { m_ai8LigaStufen.fill(kOhneLiga); }

// Zeroes the leaf components and forgets former leagues. The season arrays and title counters of
// the history stay as they are.
void CRenomee::Reset(int teamId) {
    m_iTeamId = teamId;
    for (int nummer = Zahl(K::Liga); nummer <= Zahl(K::Reserve28); ++nummer) {
        const auto komponente = static_cast<K>(nummer);
        // These are sums that GetKomponente forms from their parts, so a value stored under them
        // would have no effect.
        if (!IstEinsVon(komponente, K::FruehereLigen, K::Ergebnisse, K::Titel, K::International,
                        K::InternationalePokale))
            SetzeKomponente(komponente, 0);
    }
    m_ai8LigaStufen.fill(kOhneLiga);
    m_Historie.m_bWarErstklassig = false;
    m_Historie.m_bWarZweitklassig = false;
}

// One field list serves both saving and loading, so its order and widths are the savegame format.
// Changing either makes existing savegames unreadable.
template <class Archiv>
void CRenomee::Felder(Archiv& a) {
    const auto historie = [&a, &h = m_Historie] {
        a(Bits<std::uint8_t>(Bit<1>(h.m_bWarErstklassig), Bit<1>(h.m_bWarZweitklassig)));
        a(h.m_u8AlteMeisterschaften, h.m_u8AltePokalsiege, h.m_u8AlteChampionsLeagueTitel, h.m_u8AlteUefaCupTitel,
          Fuellung(3));
        a(h.m_aiChampionsLeague, h.m_aiUefaCup, h.m_au8Platz, h.m_au8Pokalsieg, Fuellung(2));
    };
    a.Tag(SpielstandTag::Renomee);
    a(m_iTeamId);
    historie();
    a(m_ai8LigaStufen);
    historie(); // The record holds it twice.
    a(m_mapKomponenten, m_mapGruende);
    // Only the map is in the record. The array and its mask are rebuilt from it, and are cleared
    // first so that a component missing from the record does not survive from before.
    if constexpr (Archiv::LIEST) {
        m_aiKomponenten.fill(0);
        m_u32Gespeichert = 0;
        for (const auto& [komponente, wert] : m_mapKomponenten) Spiegle(komponente, wert);
    }
}

// Copies a component into the array and marks it as stored, which tells a stored 0 from one never
// set. A number outside the array, including a negative one that the cast makes huge, stays in the
// map alone.
void CRenomee::Spiegle(RenomeeKomponente komponente, std::int32_t wert) {
    const auto nummer = static_cast<std::uint32_t>(Zahl(komponente));
    if (nummer >= m_aiKomponenten.size()) return;
    m_aiKomponenten[nummer] = wert;
    m_u32Gespeichert |= std::uint32_t{1} << nummer;
}

// Map and array must change together, so set components through here. The first 0 for a component
// is still written, because its bit is not yet set even though the array already reads 0.
void CRenomee::SetzeKomponente(RenomeeKomponente komponente, std::int32_t wert) {
    // The copy holds what the map holds: a stored value that stays the same needs no walk of the map. Most of a
    // team's components do not move from one week to the next.
    if (const auto nummer = static_cast<std::uint32_t>(Zahl(komponente));
        nummer < m_aiKomponenten.size() && (m_u32Gespeichert >> nummer & 1) && m_aiKomponenten[nummer] == wert)
        return;
    m_mapKomponenten[komponente] = wert;
    Spiegle(komponente, wert);
}

void CRenomee::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CRenomee::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

namespace {

/// The components of their own that a component adds up, as bits by number; its own bit for one of its own.
constexpr std::uint32_t Blaetter(K komponente) {
    const auto summe = [](auto... teile) { return (Blaetter(teile) | ...); };
    switch (komponente) {
    case K::National: return summe(K::Ligastatus, K::Ergebnisse, K::ZweiteMannschaft, K::Reserve14);
    case K::Ligastatus: return summe(K::Liga, K::FruehereLigen);
    case K::FruehereLigen: return summe(K::FrueherErstklassig, K::FrueherZweitklassig);
    case K::Ergebnisse: return summe(K::Titel, K::Platzierungsschnitt, K::Saisonplatz);
    case K::Titel: return summe(K::Meisterschaften, K::Vizemeisterschaften, K::Pokalsiege);
    case K::International: return summe(K::InternationalePokale, K::Stars);
    case K::InternationalePokale:
        return summe(K::ChampionsLeagueTitel, K::ChampionsLeagueFinale, K::ChampionsLeagueHalbfinale,
                     K::ChampionsLeagueTeilnahme, K::UefaCupTitel, K::UefaCupFinale, K::UefaCupTeilnahme, K::Weltpokal,
                     K::Supercup, K::Kontinentalpokal);
    default: return std::uint32_t{1} << Zahl(komponente);
    }
}

constexpr int kKomponenten = Zahl(K::Reserve28) + 1;
static_assert(kKomponenten <= 32, "a sum's parts are bits of a 32-bit word");

// Worked out at compile time, so asking for a sum costs a table lookup instead of a walk through
// the tree.
constexpr std::array<std::uint32_t, kKomponenten> kBlaetter = [] {
    std::array<std::uint32_t, kKomponenten> blaetter{};
    for (int nummer = 0; nummer < kKomponenten; ++nummer) blaetter[nummer] = Blaetter(static_cast<K>(nummer));
    return blaetter;
}();

} // namespace

int CRenomee::GetKomponente(RenomeeKomponente komponente) const {
    const int nummer = Zahl(komponente);
    // A number outside the tree is no component, whatever a savegame stored under it.
    if (nummer < 0 || nummer >= kKomponenten) return 0;
    const std::uint32_t blaetter = kBlaetter[nummer];
    // A mask of just its own bit marks a leaf, which is read directly and gives 0 if it was never
    // stored.
    if (blaetter == std::uint32_t{1} << nummer)
        return m_u32Gespeichert >> nummer & 1 ? m_aiKomponenten[static_cast<std::size_t>(nummer)] : 0;
    // A sum adds its stored parts from the lowest to the highest; the stored sums themselves count for nothing.
    std::int64_t summe = 0;
    // Masking with the stored bits skips the parts that were never set. The sum runs in 64 bits,
    // so at most 32 values of 32 bits cannot overflow it.
    for (std::uint32_t rest = blaetter & m_u32Gespeichert; rest != 0; rest &= rest - 1)
        summe += m_aiKomponenten[static_cast<std::size_t>(std::countr_zero(rest))];
    return Auf32(summe);
}

void CRenomee::GetKomponenten(std::span<const RenomeeKomponente> komponenten, std::span<int> werte) const {
    // Stops at the shorter of the two spans; surplus places in `werte` keep their old content.
    for (std::size_t i = 0; i < komponenten.size() && i < werte.size(); ++i) werte[i] = GetKomponente(komponenten[i]);
}

int CRenomee::GetSumme() const {
    // The plain total without the country's weight, in contrast to GetRenomee.
    return Auf32(std::int64_t{GetKomponente(K::International)} + GetKomponente(K::National));
}

// Only the national part is scaled. A Spanish team at level 0 with 300 national and 100
// international points gets 300 * 1.5 + 500 + 100 = 1050.
int CRenomee::GetRenomee() const {
    float faktor = 0;
    int bonus = 0;
    GetLandFaktor(&faktor, &bonus);
    return Auf32(std::int64_t{Mal(GetKomponente(K::National), faktor)} + bonus + GetKomponente(K::International));
}

int CRenomee::GetSchlechtesteLigaStufe() const {
    // The answer is on the stored scale of level plus one, so 2 means level 1. While a slot still
    // holds the filler for no league, the result is at least 5.
    return std::max<int>(*std::max_element(m_ai8LigaStufen.begin(), m_ai8LigaStufen.end()), -1);
}

void CRenomee::GetLandFaktor(float* faktor, int* bonus) const {
    const CTeam* team = GetTeam(m_iTeamId);
    const CLand* land = team && team->GetLigaObjekt() ? team->GetLand() : nullptr;
    // Without a team, a league or a country, factor and bonus are both 0 and the renown shrinks to
    // the international part. Both pointers are written in every case and must not be null.
    const SLandesgewicht gewicht = land ? GewichtVon(*land) : SLandesgewicht{0.0f, 0};
    *faktor = gewicht.faktor;
    *bonus = land && team->GetLigaStufe() == 0 ? gewicht.bonus : 0;
}

/// Notes so many further cases of a reason and returns their points.
int CRenomee::AddGrund(RenomeeGrund grund, int anzahl, int punkteJeFall) {
    // Needs the table that Berechne sets up, so the rating methods can note reasons only while it
    // runs. With Keiner the points are returned but no reason is noted; with a count of 0 there is
    // neither.
    if (anzahl > 0 && grund != G::Keiner) {
        SGruendeTafel& tafel = *m_pNeueGruende;
        const auto nummer = static_cast<std::size_t>(Zahl(grund));
        SRenomeeGrund& eintrag = tafel.gruende[nummer];
        // The first case of a reason starts from an empty entry, later ones add to it: two calls
        // with 1 case at 100 points leave 2 cases and 200 points.
        if (!(tafel.gegeben >> nummer & 1)) eintrag = {};
        tafel.gegeben |= std::uint64_t{1} << nummer;
        eintrag = {grund, static_cast<std::uint8_t>(eintrag.m_u8Anzahl + anzahl),
                   static_cast<std::uint16_t>(eintrag.m_u16Punkte + anzahl * punkteJeFall)};
    }
    return anzahl * punkteJeFall;
}

/// Notes a reason that can apply only once.
int CRenomee::SetzeGrund(RenomeeGrund grund, int punkte) {
    // Dropping the bit makes AddGrund start the entry afresh, so a second call replaces the note.
    // Points returned by the earlier call remain in the caller's sum. A reason worth 0 points is
    // noted too.
    if (grund != G::Keiner) m_pNeueGruende->gegeben &= ~(std::uint64_t{1} << Zahl(grund));
    return AddGrund(grund, 1, punkte);
}

// Base points by league level, less a deduction for a promoted team and plus a bonus for a
// relegated one. At level 1 that is 55 - 15 = 40 or 55 + 20 = 75. The deduction goes into the
// points but not into the noted reason, which still shows 55.
int CRenomee::BewerteLiga(const CTeam& team) {
    struct SStufe {
        G grund;
        int punkte;
        G absteigerGrund;
        int absteigerBonus;
        int aufsteigerAbzug;
    };
    constexpr std::array<SStufe, 4> kStufen{{
        {G::ErsteLiga, 125, G::Keiner, 0, 20},
        {G::ZweiteLiga, 55, G::AbsteigerInZweiteLiga, 20, 15},
        {G::DritteLiga, 15, G::AbsteigerInDritteLiga, 10, 3},
        {G::VierteLiga, 7, G::AbsteigerInVierteLiga, 4, 2},
    }};
    if (team.GetLigaKlasse() > 4) return 0;
    const SStufe& stufe = kStufen[team.GetLigaStufe()];
    const int punkte = SetzeGrund(stufe.grund, stufe.punkte) - (team.IstAufsteiger() ? stufe.aufsteigerAbzug : 0);
    return punkte + AddGrund(stufe.absteigerGrund, team.IstAbsteiger(), stufe.absteigerBonus);
}

/// What it is worth to have played at level 0 or 1, for a team that now plays below it.
int CRenomee::BewerteFruehereLiga(const CTeam& team, int stufe) {
    // A team now at that level or above earns nothing for having been there; a team at level 2 or
    // below can earn for both levels.
    if (team.GetLigaStufe() <= stufe) return 0;
    const bool erste = stufe == 0;
    // The most recent period decides and the older ones are then not looked at. Three top-level
    // seasons among the last five give 15 + 5 * 3 = 30, three at level 1 give 6 + 2 * 3 = 12.
    if (const int saisons = Zaehle(m_ai8LigaStufen, 1, 5, stufe + 1))
        return erste ? SetzeGrund(G::ErstklassigJuengst, 15 + 5 * saisons)
                     : SetzeGrund(G::ZweitklassigJuengst, 6 + 2 * saisons);
    if (Zaehle(m_ai8LigaStufen, 6, 10, stufe + 1) > 0)
        return erste ? SetzeGrund(G::ErstklassigAelter, 15) : SetzeGrund(G::ZweitklassigAelter, 6);
    // The flag remembers the level even after its season has left the array, so the last few
    // points never expire until Reset.
    return erste ? AddGrund(G::ErstklassigHistorisch, m_Historie.m_bWarErstklassig, 10)
                 : AddGrund(G::ZweitklassigHistorisch, m_Historie.m_bWarZweitklassig, 4);
}

// Slot 0 is left out, so a title starts to count after the next year change. Champion last season,
// twice in the four before and three times long ago gives 200 + 200 + 24 = 424.
int CRenomee::BewerteMeisterschaften() {
    const auto& plaetze = m_Historie.m_au8Platz;
    return AddGrund(G::MeisterVorjahr, Zaehle(plaetze, 1, 1, 1), 200) +
           AddGrund(G::MeisterJuengst, Zaehle(plaetze, 2, 5, 1), 100) +
           AddGrund(G::MeisterAelter, Zaehle(plaetze, 6, 10, 1), 66) +
           AddGrund(G::MeisterHistorisch, m_Historie.m_u8AlteMeisterschaften, 8);
}

// Second places fade out after five seasons and, unlike titles, have no counter for older ones.
int CRenomee::BewerteVizemeisterschaften() {
    const auto& plaetze = m_Historie.m_au8Platz;
    return AddGrund(G::VizemeisterVorjahr, Zaehle(plaetze, 1, 1, 2), 60) +
           AddGrund(G::VizemeisterJuengst, Zaehle(plaetze, 2, 5, 2), 30);
}

int CRenomee::BewertePokalsiege(const CTeam& team) {
    constexpr std::array kPunkte{98, 49, 33, 4};
    constexpr std::array kGruende{G::PokalsiegAktuell, G::PokalsiegJuengst, G::PokalsiegAelter, G::PokalsiegHistorisch};
    int punkte = 0;
    // Adds one win by its age class. The current season's reason is set rather than added, so it
    // is noted as a single case.
    const auto werte = [&](std::size_t alter) {
        punkte += alter == 0 ? SetzeGrund(kGruende[0], kPunkte[0]) : AddGrund(kGruende[alter], 1, kPunkte[alter]);
    };

    // The wins since the game began are in the club's statistics, the earlier ones in the history.
    FuerJedenTitel(team, HistorienArt::NationalerPokal, [&](const SHistorienEintrag& titel) {
        // The club's history may name other cups of this kind, so only wins of the country's
        // national cup count. Without a country none of them do.
        const CPokal* pokal = team.GetLand() ? CLand::GetNationalerPokal(team.GetLand(), false) : nullptr;
        if (pokal && titel.WettbewerbId == pokal->GetId()) werte(Altersklasse(titel));
    });
    // Slots 0 to 9 are read here; Jahreswechsel moves a win in slot 9 to the counter, so it is
    // then paid as a historic one and not twice.
    for (std::size_t saison = 0; saison < 10; ++saison) {
        if (m_Historie.m_au8Pokalsieg[saison] != 0) werte(saison == 0 ? 0 : saison <= 5 ? 1 : 2);
    }
    return punkte + AddGrund(kGruende[3], m_Historie.m_u8AltePokalsiege, kPunkte[3]);
}

// Averages the last four finished seasons. Places 1, 2, 2 and 3 give (8 + 2) / 4 = 2 and so 300
// points.
int CRenomee::BewertePlatzierungsschnitt() {
    constexpr std::array kPunkte{0, 500, 300, 200, 150, 100, 40, 10};
    constexpr int kUnterklassig = 24;
    int summe = 0;
    for (std::size_t saison = 1; saison <= 4; ++saison)
        summe += m_Historie.m_au8Platz[saison] != 0 ? m_Historie.m_au8Platz[saison] : kUnterklassig;
    // Adding 2 rounds to the nearest place. Since a season without a place counts as 24, three
    // titles and one such season give (27 + 2) / 4 = 7, still 10 points; two such seasons always
    // end at 0. The average is at least 1, so the first table entry is not reached.
    const int schnitt = (summe + 2) / 4;
    return SetzeGrund(G::Platzierungsschnitt, schnitt < std::ssize(kPunkte) ? kPunkte[schnitt] : 0);
}

int CRenomee::BewerteInternationalenPokal(const CTeam& team, std::span<const SHistorienEintrag> titel,
                                          const SPokalregel& regel) {
    if (!team.IstProfiteam()) return 0;
    const bool championsLeague = regel.typ == PokalTyp::ChampionsLeague;
    // These two cups have season arrays and counters of their own in the history; the others are
    // rated from the club's titles alone.
    const bool mitHistorie = championsLeague || regel.typ == PokalTyp::UEFACup;
    int punkte = 0;
    if (mitHistorie) {
        const auto& stufen = championsLeague ? m_Historie.m_aiChampionsLeague : m_Historie.m_aiUefaCup;
        const std::array<int, 4> anzahl{
            Zaehle(stufen, 1, 1, PokalStufe::Titel), Zaehle(stufen, 2, 5, PokalStufe::Titel),
            Zaehle(stufen, 6, 10, PokalStufe::Titel),
            championsLeague ? m_Historie.m_u8AlteChampionsLeagueTitel : m_Historie.m_u8AlteUefaCupTitel};
        // For these cups the first class means last season, not the current one. A Champions
        // League title last season and another three seasons ago give 1000 + 500 = 1500.
        for (std::size_t alter = 0; alter < anzahl.size(); ++alter)
            punkte += AddGrund(regel.gruende[alter], anzahl[alter], regel.punkte[alter]);
    }
    for (const SHistorienEintrag& eintrag : titel) {
        // By its ID alone: a title that named its cup by its place among the cups would be whichever cup stands there.
        const CPokal* pokal = Verwaltung<CPokal>().MitId(eintrag.WettbewerbId);
        const std::size_t alter = Altersklasse(eintrag);
        // Skips titles whose cup no longer exists or is of another type. For the cups with season
        // arrays, titles less than five seasons old are left out here as well.
        if (!pokal || pokal->GetTyp() != regel.typ || (mitHistorie && alter < 2)) continue;
        punkte += alter == 0
                      ? SetzeGrund(regel.gruende[0], regel.punkte[0])
                      : AddGrund(mitHistorie && alter == 2 ? G::Keiner : regel.gruende[alter], 1, regel.punkte[alter]);
    }
    return punkte;
}

void CRenomee::BewerteInternationalePokale(const CTeam& team) {
    const Kontinent kontinent = team.GetLand() ? team.GetLand()->GetKontinent() : Kontinent::Keiner;
    const bool kontinentalpokal = IstEinsVon(kontinent, Kontinent::Suedamerika, Kontinent::Afrika);
    // On the remaining continents the method ends before storing anything, so their international
    // components keep the values they had.
    if (!kontinentalpokal && kontinent != Kontinent::Europa) return;
    // The club's international titles, read once for every cup that weighs them; only a first team's count.
    std::vector<SHistorienEintrag> titel;
    if (team.IstProfiteam())
        FuerJedenTitel(team, HistorienArt::InternationalerPokal,
                       [&titel](const SHistorienEintrag& eintrag) { titel.push_back(eintrag); });
    if (kontinentalpokal) {
        const PokalTyp typ =
            kontinent == Kontinent::Afrika ? PokalTyp::AfricanChampionsLeague : PokalTyp::CopaLibertadores;
        // Keiner for all four ages lets the points count without giving a reason for them.
        SetzeKomponente(K::Kontinentalpokal,
                        BewerteInternationalenPokal(
                            team, titel, {typ, {60, 30, 20, 10}, {G::Keiner, G::Keiner, G::Keiner, G::Keiner}}));
    }
    if (kontinent != Kontinent::Europa) return;

    static constexpr std::pair<K, SPokalregel> kEuropa[] = {
        {K::ChampionsLeagueTitel,
         {PokalTyp::ChampionsLeague,
          {1000, 500, 333, 125},
          {G::ChampionsLeagueVorjahr, G::ChampionsLeagueJuengst, G::ChampionsLeagueAelter,
           G::ChampionsLeagueHistorisch}}},
        {K::UefaCupTitel,
         {PokalTyp::UEFACup,
          {190, 95, 63, 12},
          {G::UefaCupVorjahr, G::UefaCupJuengst, G::UefaCupAelter, G::UefaCupHistorisch}}},
        {K::Weltpokal,
         {PokalTyp::Weltpokal,
          {50, 20, 10, 5},
          {G::WeltpokalAktuell, G::WeltpokalJuengst, G::WeltpokalAelter, G::WeltpokalHistorisch}}},
        {K::Supercup,
         {PokalTyp::EuroSuperCup,
          {20, 8, 4, 2},
          {G::SupercupAktuell, G::SupercupJuengst, G::SupercupAelter, G::SupercupHistorisch}}},
    };
    // Stores the result even when it is 0, so points for titles that have aged or vanished do not
    // linger.
    for (const auto& [komponente, regel] : kEuropa)
        SetzeKomponente(komponente, BewerteInternationalenPokal(team, titel, regel));

    // Last season's run counts double.
    const auto lauf = [&](const auto& stufen, int stufe, G vorjahr, G juengst, int punkte) {
        return AddGrund(vorjahr, Zaehle(stufen, 1, 1, stufe), 2 * punkte) +
               AddGrund(juengst, Zaehle(stufen, 2, 5, stufe), punkte);
    };
    const auto& championsLeague = m_Historie.m_aiChampionsLeague;
    SetzeKomponente(K::ChampionsLeagueFinale, lauf(championsLeague, PokalStufe::Finale, G::ChampionsLeagueFinaleVorjahr,
                                                   G::ChampionsLeagueFinaleJuengst, 150));
    SetzeKomponente(K::ChampionsLeagueHalbfinale,
                    lauf(championsLeague, PokalStufe::Halbfinale, G::ChampionsLeagueHalbfinaleVorjahr,
                         G::ChampionsLeagueHalbfinaleJuengst, 50));
    // A flat sum per season with no noted reason: three of the last five seasons give 120.
    SetzeKomponente(K::ChampionsLeagueTeilnahme, 40 * ZaehleTeilnahmen(championsLeague));
    SetzeKomponente(K::UefaCupFinale, lauf(m_Historie.m_aiUefaCup, PokalStufe::Finale, G::UefaCupFinaleVorjahr,
                                           G::UefaCupFinaleJuengst, 25));
    SetzeKomponente(K::UefaCupTeilnahme, 15 * ZaehleTeilnahmen(m_Historie.m_aiUefaCup));
}

int CRenomee::BewerteStars(const CTeam& team) {
    int punkte = 0;
    // Read in place: reading strengths changes no squad.
    const std::vector<CSpieler*>& kader = team.GefundeneSpieler();
    // Every club's squad is read once a week, each player somewhere else in memory.
    for (const CSpieler* spieler : kader) spieler->HoleStaerkeVor();
    for (const CSpieler* spieler : kader) {
        const double staerke = spieler->GetStaerke();
        // Above 13 the points grow with the square of the distance from 11: strength 14 gives 27,
        // strength 15 gives 48, while exactly 13 gives none. All such players share one reason,
        // whose count is the number of stars.
        if (staerke > 13.0) punkte += AddGrund(G::Stars, 1, ZuInt((staerke - 11.0) * (staerke - 11.0) * 3.0));
    }
    return punkte;
}

// Recomputes all components and reasons and then passes the renown on to the trainer. If the team
// no longer exists, nothing changes.
void CRenomee::Berechne() {
    CTeam* team = GetTeam(m_iTeamId);
    if (!team) return;
    // The renown travels with its team: a server that recomputes it sends the team again when it has moved.
    std::optional<decltype(m_mapKomponenten)> vorher;
    // Copied before the first component is set, and only on a server, since nobody else compares
    // it.
    if (g_Sync.server) vorher.emplace(m_mapKomponenten);
    const bool profis = team->IstProfiteam();
    SGruendeTafel neueGruende;
    // Points at a local table, so it must be reset before the method ends or it would dangle.
    m_pNeueGruende = &neueGruende;
    SetzeKomponente(K::Liga, BewerteLiga(*team));
    SetzeKomponente(K::FrueherErstklassig, BewerteFruehereLiga(*team, 0));
    SetzeKomponente(K::FrueherZweitklassig, BewerteFruehereLiga(*team, 1));
    // Teams other than the first get an explicit 0, which also clears values from an earlier
    // computation.
    SetzeKomponente(K::Meisterschaften, profis ? BewerteMeisterschaften() : 0);
    SetzeKomponente(K::Vizemeisterschaften, profis ? BewerteVizemeisterschaften() : 0);
    SetzeKomponente(K::Pokalsiege, profis ? BewertePokalsiege(*team) : 0);
    SetzeKomponente(K::Platzierungsschnitt, profis ? BewertePlatzierungsschnitt() : 0);
    SetzeKomponente(K::Saisonplatz, BewerteSaisonplatz(*team));
    SetzeKomponente(K::ZweiteMannschaft, BewerteZweiteMannschaft(*team));
    BewerteInternationalePokale(*team);
    SetzeKomponente(K::Stars, BewerteStars(*team));
    m_pNeueGruende = nullptr;
    // Compared before the map is overwritten, because the change check at the end still needs the
    // answer.
    const bool gleicheGruende = neueGruende.Gleich(m_mapGruende);
    if (!gleicheGruende) neueGruende.SchreibeIn(m_mapGruende);
    // GetRenomee reads the stored components, so this has to follow the last SetzeKomponente.
    if (CTrainer* trainer = team->GetTrainerObjekt()) trainer->SetReputationStationen(GetRenomee());
    if (vorher && (*vorher != m_mapKomponenten || !gleicheGruende)) team->MarkChanged();
}

// Closes a season in a fixed order: keep what the arrays are about to lose, shift them, then
// recompute. Shifting first would lose the oldest titles before they are counted.
void CRenomee::Jahreswechsel() {
    SRenomeeHistorie& h = m_Historie;
    // Once set, the flag stays set. The whole array is searched, so a level is remembered long
    // before its season drops out.
    h.m_bWarErstklassig = h.m_bWarErstklassig || Enthaelt(m_ai8LigaStufen, 1);
    h.m_bWarZweitklassig = h.m_bWarZweitklassig || Enthaelt(m_ai8LigaStufen, 2);
    // Each counter holds one byte, which stops at its largest value rather than start again from none.
    const auto zaehle = [](std::uint8_t& zaehler) {
        if (zaehler < UINT8_MAX) ++zaehler;
    };
    if (h.m_aiChampionsLeague.back() == PokalStufe::Titel) zaehle(h.m_u8AlteChampionsLeagueTitel);
    if (h.m_aiUefaCup.back() == PokalStufe::Titel) zaehle(h.m_u8AlteUefaCupTitel);
    // Slot 9 rather than the last one, to match BewertePokalsiege, which reads no further than
    // that.
    if (h.m_au8Pokalsieg[9] != 0) zaehle(h.m_u8AltePokalsiege);
    if (h.m_au8Platz.back() == 1) zaehle(h.m_u8AlteMeisterschaften);
    RueckeVor(m_ai8LigaStufen);
    RueckeVor(h.m_aiChampionsLeague);
    RueckeVor(h.m_aiUefaCup);
    RueckeVor(h.m_au8Pokalsieg);
    RueckeVor(h.m_au8Platz);
    // Everything is now a season older and is worth something else: a championship moving from
    // slot 5 to slot 6 drops from 100 points to 66.
    Berechne();
}
