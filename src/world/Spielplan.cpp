/*
 * Builds and stores a league season as two separate things: pairings by matchday number and dates
 * by day. Pairings come from round-robin tables that are built once, copied, shuffled and entered
 * for each pass; dates come from XML templates chosen by country, level and size. The two meet
 * only through the matchday's number, which NaechsterSpieltag derives by counting league dates and
 * GetPaarung takes as its key. Pairings name table slots, and the return legs are not stored
 * reversed but turned round when they are read.
 */
#include "world/Spielplan.h"

#include "foundation/Archiv.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/Xml.h"
#include "game/Logik.h"
#include "platform/Text.h"
#include "world/Liga.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// 24 teams, as a block holds at most 12 pairs.
constexpr int MAX_TEAMS = 2 * SPaarungsblock::MAX_PAARE;

// Round-robin tables.

using Rundentabelle = std::vector<SPaarungsblock>;

// Each entry is a round with its number of pairs, followed by home and away slot. In these three
// tables, n teams have n - 1 rounds, each team plays once a round and each pair meets once. An
// edit must keep that.
constexpr SPaarungsblock VIER_TEAMS[] = {{2, {{0, 1}, {2, 3}}}, {2, {{1, 2}, {3, 0}}}, {2, {{0, 2}, {3, 1}}}};
constexpr SPaarungsblock SECHS_TEAMS[] = {
    {3, {{0, 1}, {2, 3}, {5, 4}}}, {3, {{3, 0}, {4, 2}, {1, 5}}}, {3, {{0, 2}, {1, 4}, {3, 5}}},
    {3, {{4, 0}, {1, 3}, {5, 2}}}, {3, {{3, 4}, {2, 1}, {0, 5}}},
};
constexpr SPaarungsblock ACHT_TEAMS[] = {
    {4, {{0, 1}, {2, 4}, {3, 6}, {5, 7}}}, {4, {{4, 0}, {1, 5}, {2, 3}, {6, 7}}}, {4, {{0, 6}, {3, 1}, {5, 4}, {7, 2}}},
    {4, {{3, 0}, {1, 6}, {2, 5}, {4, 7}}}, {4, {{0, 2}, {5, 3}, {6, 4}, {7, 1}}}, {4, {{5, 0}, {1, 4}, {2, 6}, {3, 7}}},
    {4, {{1, 2}, {4, 3}, {6, 5}, {7, 0}}},
};
/// Two semi-finals and a final, each of two legs. A return leg reads its pair the other way round, so each side of a
/// tie is at home once.
constexpr SPaarungsblock PLAY_OFF[] = {{2, {{0, 1}, {2, 3}}}, {2, {{0, 1}, {2, 3}}}, {1, {{0, 1}}}, {1, {{0, 1}}}};

/// Slot 0 against 1, 2 against 3, and so on.
SPaarungsblock Nachbarpaare(int paare) {
    // The clamp keeps the writes inside the block. Slot 5, for example, goes to pair 2, side 1.
    SPaarungsblock block{std::clamp(paare, 0, SPaarungsblock::MAX_PAARE)};
    for (int i = 0; i < 2 * block.m_iAnzahl; ++i) block.m_aPaare[i / 2][i % 2] = static_cast<std::int8_t>(i);
    return block;
}

// The opening round from which Kreisverfahren derives all later ones. Every team has to appear in
// it exactly once, or a seat would be left without its team.
SPaarungsblock ErsteRunde(int teams) {
    switch (teams) {
    case 10: return {5, {{0, 3}, {1, 4}, {2, 5}, {7, 8}, {6, 9}}};
    case 12: return {6, {{0, 3}, {1, 4}, {2, 7}, {5, 9}, {8, 10}, {6, 11}}};
    case 24:
        return {12,
                {{23, 0},
                 {1, 2},
                 {3, 4},
                 {5, 6},
                 {7, 8},
                 {9, 10},
                 {11, 12},
                 {13, 14},
                 {15, 16},
                 {17, 18},
                 {19, 20},
                 {21, 22}}};
    default: return Nachbarpaare(teams / 2);
    }
}

/// The circle method, in which home and away matches alternate as often as they can.
Rundentabelle Kreisverfahren(int teams) {
    // The last seat stays put and the other `runden` seats form a circle. Pair 0 joins the fixed
    // seat with seat `runde`; pair p joins the seats p places after and before it. With 10 teams,
    // round 2 and pair 3, these are seats 5 and (2 - 3 + 9) % 9 = 8.
    const int runden = teams - 1;
    const auto sitz = [runden](int runde, int paar, int seite) {
        // Chooses the side of the first seat. A seat's distance from `runde` changes by one each
        // round, so tying the side to the pair's parity makes home and away alternate; the fixed
        // seat has no distance and goes by the round's parity instead.
        const bool erster = seite == (paar == 0 ? runde : paar + 1) % 2;
        return erster ? (runde + paar) % runden : paar == 0 ? runden : (runde - paar + runden) % runden;
    };
    const SPaarungsblock auftakt = ErsteRunde(teams);
    std::int8_t teamAufSitz[MAX_TEAMS]{};
    // Runs the seat formula backwards for round 0 to learn which team sits where. The later rounds
    // then read the same seats, and round 0 itself is already right.
    for (int i = 0; i < teams; ++i) teamAufSitz[sitz(0, i / 2, i % 2)] = auftakt.m_aPaare[i / 2][i % 2];
    // Filling each round with the opening one also gives it its number of pairs; the loop replaces
    // only the slots.
    Rundentabelle tabelle(runden, auftakt);
    for (int runde = 1; runde < runden; ++runde) {
        for (int i = 0; i < teams; ++i) tabelle[runde].m_aPaare[i / 2][i % 2] = teamAufSitz[sitz(runde, i / 2, i % 2)];
    }
    return tabelle;
}

/// Built once and never changed: every plan relabels its own copy, so that the fixtures drawn depend on the
/// generator alone, and a loaded game draws the same ones as a game played on.
std::array<Rundentabelle, SPaarungsblock::MAX_PAARE> g_Rundentabellen;

const Rundentabelle* FindeRundentabelle(int teams) {
    if (teams < 1 || teams > MAX_TEAMS) return nullptr;
    // An odd number shares the table of the next even one: 7 teams use the table for 8, at index
    // 3.
    teams += teams % 2;
    Rundentabelle& tabelle = g_Rundentabellen[teams / 2 - 1];
    if (tabelle.empty()) {
        const auto kopie = [](std::span<const SPaarungsblock> runden) {
            return Rundentabelle(runden.begin(), runden.end());
        };
        tabelle = teams == 4   ? kopie(VIER_TEAMS)
                  : teams == 6 ? kopie(SECHS_TEAMS)
                  : teams == 8 ? kopie(ACHT_TEAMS)
                               : Kreisverfahren(teams);
        // The empty round marks the end for callers of GetRundenTabelle, who get a bare pointer
        // without a length.
        tabelle.emplace_back();
    }
    return &tabelle;
}

/// Swaps random team numbers throughout the table.
void Mische(Rundentabelle& tabelle, int teams) {
    for (int i = 0; i < teams; ++i) {
        const auto a = static_cast<std::int8_t>(Zufall(teams));
        const auto b = static_cast<std::int8_t>(Zufall(teams));
        // The swap runs through all rounds alike, so it only renames teams: each pair still meets
        // once, and nobody plays twice in a round. If both numbers are equal, nothing changes.
        for (SPaarungsblock& runde : tabelle) {
            for (int k = 0; k < 2 * runde.m_iAnzahl; ++k) {
                std::int8_t& team = runde.m_aPaare[k / 2][k % 2];
                team = team == a ? b : team == b ? a : team;
            }
        }
    }
}

// Date templates.

struct SVorlage {
    const char* name;
    int spieltage;
    LaenderTyp land = LaenderTyp::Keines;
    // Both ranges include their ends. Left out, they accept every level from 0 up to
    // KEINE_LIGASTUFE and any number of teams.
    std::pair<int, int> stufen{0, KEINE_LIGASTUFE};
    std::pair<int, int> teams{0, INT32_MAX};
};

using enum LaenderTyp;

/// A league takes the first that fits; a default template fits by the league's nominal number of matchdays.
constexpr SVorlage VORLAGEN[] = {
    {"ger", 34, GER, {0, 1}},
    {"ger_3_16", 30, GER, {2, 2}, {15, 16}},
    {"ger_3_18", 34, GER, {2, 2}, {17, 18}},
    {"ger_3_20", 38, GER, {2, 2}},
    {"ger_4_16", 30, GER, {3, 3}, {15, 16}},
    {"ger_4_18", 34, GER, {3, 3}, {17, 18}},
    {"ger_4_20", 38, GER, {3, 3}},
    {"aut_1", 36, AUT, {0, 0}},
    {"aut_2", 33, AUT, {1, 1}},
    {"aut_3", 30, AUT, {2, 2}},
    {"aut_4_26", 26, AUT, {3, 3}, {14, 14}},
    {"aut_4_30", 30, AUT, {3, 3}, {16, 16}},
    {"aut_4_34", 34, AUT, {3, 3}, {18, 18}},
    {"eng_1", 38, ENG, {0, 0}},
    {"eng_rest", 46, ENG},
    {"esp_1", 38, ESP, {0, 0}},
    {"esp_2", 42, ESP, {1, 1}},
    {"fra", 38, FRA},
    {"ita_1", 38, ITA, {0, 0}},
    {"ita_2", 42, ITA, {1, 1}},
    {"sui_1", 36, SUI, {0, 0}},
    {"sui_2", 34, SUI, {1, 1}},
    {"sui_3", 30, SUI, {2, 2}},
    {"default_18Spiele", 18},
    {"default_22Spiele", 22},
    {"default_26Spiele", 26},
    {"default_27Spiele", 27},
    {"default_30Spiele", 30},
    {"default_33Spiele", 33},
    {"default_34Spiele", 34},
    {"default_36Spiele", 36},
    {"default_38Spiele", 38},
    {"default_42Spiele", 42},
    {"default_44Spiele", 44},
    {"default_46Spiele", 46},
};

// A matchday as calendar week and weekday, counted from week 1 and from Monday as 0.
struct SVorlagenTag {
    std::uint8_t woche;
    std::uint8_t tag;
};

/// In the order of VORLAGEN; empty while they are not loaded.
std::vector<std::vector<SVorlagenTag>> g_Vorlagen;

/// Empty when the file is missing or incomplete.
std::vector<SVorlagenTag> LadeVorlage(const std::string& pfad) {
    CXmlDatei datei;
    if (!datei.Load(pfad.c_str())) return {};
    const CXmlKnoten plan = datei.Suche("Spielplan");
    const int anzahl = plan.Ganzzahl("Anzahl_Spieltage");
    if (anzahl < 1) {
        DebugLog("The date template %s gives no number of matchdays", pfad);
        return {};
    }
    std::vector<SVorlagenTag> tage;
    for (const CXmlKnoten& eintrag : plan.Kind("Spieltage").Kinder("Data")) {
        // Entries beyond the announced number are ignored.
        if (std::ssize(tage) >= anzahl) break;
        if (!eintrag.Attribut("Spieltag") || !eintrag.Attribut("Woche") || !eintrag.Attribut("Tag")) {
            DebugLog("The date template %s: its matchday %d lacks Spieltag, Woche or Tag", pfad,
                     static_cast<int>(tage.size()) + 1);
            // A single bad entry discards the whole template, since leaving it out would move all
            // later matchdays forward by one.
            return {};
        }
        tage.push_back(
            {static_cast<std::uint8_t>(eintrag.Ganzzahl("Woche")), static_cast<std::uint8_t>(eintrag.Ganzzahl("Tag"))});
    }
    // A template that is too short is logged but still returned, and ErstelleTermine then enters
    // the dates it has.
    if (std::ssize(tage) < anzahl)
        DebugLog("The date template %s holds %d of the %d matchdays it announces", pfad, static_cast<int>(tage.size()),
                 anzahl);
    return tage;
}

// The first match wins, so the order of VORLAGEN counts. A German league of level 2 with 18 teams
// fails the range 15 to 16 and takes ger_3_18; ger_3_20 sets no range and has to stay behind both.
// Templates without a country are compared by matchdays alone, and null means that none fits.
const SVorlage* WaehleVorlage(const CLiga& liga) {
    const auto in = [](int wert, std::pair<int, int> bereich) {
        return wert >= bereich.first && wert <= bereich.second;
    };
    const CLand* land = liga.GetLand();
    for (const SVorlage& vorlage : VORLAGEN) {
        const bool passt = vorlage.land == Keines
                               ? vorlage.spieltage == liga.GetVorgabeSpieltage()
                               : land && land->GetTyp() == vorlage.land && in(liga.GetStufe(), vorlage.stufen) &&
                                     in(liga.GetAnzahlTeams(), vorlage.teams);
        if (passt) return &vorlage;
    }
    return nullptr;
}

/// The days of the year on which one to four matchdays beyond a template are played; 0 is none.
constexpr int ZUSATZTAGE[4][4] = {{145}, {142, 145}, {141, 143, 145}, {141, 143, 145, 148}};
// Counted like ZUSATZTAGE from the Monday of week 1: 142 = 20 * 7 + 2 is the Wednesday of week 21,
// and 145 the Saturday.
constexpr int RELEGATIONSTAGE[] = {142, 145};

/// Whether each team of a round plays at most once in it: one slot on both sides of a pair would play its team
/// against itself, and one slot in two pairs would play it twice on one matchday.
bool SpieltJederEinmal(const SPaarungsblock& block) {
    std::vector<int> slots;
    for (int paar = 0; paar < block.m_iAnzahl; ++paar)
        slots.insert(slots.end(), {block.m_aPaare[paar][0], block.m_aPaare[paar][1]});
    // Sorting brings equal slots together: the pairs 0-1 and 1-2 give 0, 1, 1, 2 and are refused.
    // An empty block passes.
    std::ranges::sort(slots);
    return std::ranges::adjacent_find(slots) == slots.end();
}

template <class Archiv>
void BlockFelder(Archiv& a, SPaarungsblock& block) {
    a(block.m_iAnzahl, block.m_aPaare);
    // The count is tested first, because SpieltJederEinmal uses it to index the pairs.
    a.Pruefe(block.m_iAnzahl >= 0 && block.m_iAnzahl <= SPaarungsblock::MAX_PAARE && SpieltJederEinmal(block));
    // A refused block becomes empty, so that no loop runs over a bad count.
    if (!a.Ok()) block = {};
}

} // namespace

template <class Archiv>
void Felder(Archiv& a, SSpieltag& spieltag) {
    BlockFelder(a, spieltag.m_BlockA);
    BlockFelder(a, spieltag.m_BlockB);
    a(spieltag.m_eArtA, spieltag.m_eArtB, spieltag.m_iDurchgangA, spieltag.m_iDurchgangB);
    // A block is a round of one of the league's tables, or of none: a kind of no round would be taken for a round of
    // the relegation play-off, and its pairs drawn from the play-off's table.
    const auto istRunde = [](TabellenArt art) {
        using enum TabellenArt;
        return IstEinsVon(art, Keine, Haupt, GruppeA, GruppeB, Relegation, PlayOff);
    };
    a.Pruefe(istRunde(spieltag.m_eArtA) && istRunde(spieltag.m_eArtB));
}

// Day 0 is that Monday itself, so day 222 = 31 * 7 + 5 is the Saturday of week 32.
CDatum TagDesJahres(int jahr, int tage) {
    CDatum montag(jahr, 1, 1);
    montag.SetErsteKalenderwoche();
    return montag + tage;
}

const SPaarungsblock* CSpielplan::GetRundenTabelle(int teams) {
    const Rundentabelle* tabelle = FindeRundentabelle(teams);
    return tabelle ? tabelle->data() : nullptr;
}

void CSpielplan::LadeVorlagen() {
    // ErstelleTermine finds a template by its position in VORLAGEN. The list therefore starts
    // empty, and a file that cannot be read still adds an empty entry to keep its place.
    g_Vorlagen.clear();
    for (const SVorlage& vorlage : VORLAGEN)
        g_Vorlagen.push_back(LadeVorlage(Format("Repertoire/spielplan_%s.xml", vorlage.name)));
}

void CSpielplan::FreeVorlagen() { g_Vorlagen.clear(); }

void CSpielplan::Reset() {
    m_mapSpieltage.clear();
    m_iStartGruppeA = m_iStartGruppeB = m_iSpieltageHauptrunde = -1;
}

// Fills one block per matchday and counts `start` up as it goes. The two groups of a stage can
// share matchdays: a second call with the same start and `gruppeA` false fills block B and leaves
// block A alone. With 18 teams, one extra pass and start 0, the 17 rounds entered twice take
// matchdays 0 to 33.
void CSpielplan::ErstelleRunden(TabellenArt art, bool gruppeA, int start, int teams, int durchgaenge) {
    // The play-off also records its start here, where SetzeFinale looks for it.
    if (IstEinsVon(art, TabellenArt::GruppeA, TabellenArt::PlayOff)) m_iStartGruppeA = start;
    if (art == TabellenArt::GruppeB) m_iStartGruppeB = start;
    const auto trageEin = [&](const SPaarungsblock& runde, int durchgang) {
        SSpieltag& spieltag = m_mapSpieltage[start++];
        (gruppeA ? spieltag.m_BlockA : spieltag.m_BlockB) = runde;
        (gruppeA ? spieltag.m_eArtA : spieltag.m_eArtB) = art;
        (gruppeA ? spieltag.m_iDurchgangA : spieltag.m_iDurchgangB) = durchgang;
    };
    if (art == TabellenArt::PlayOff) {
        // The teams are seeded, so this table is not shuffled.
        for (int runde = 0; runde < std::ssize(PLAY_OFF); ++runde) trageEin(PLAY_OFF[runde], runde % 2);
    } else if (const Rundentabelle* vorlage = FindeRundentabelle(teams)) {
        Rundentabelle tabelle = *vorlage;
        Mische(tabelle, teams);
        // Values outside 1 to 3 give a single pass.
        const int letzter = durchgaenge >= 1 && durchgaenge <= 3 ? durchgaenge : 0;
        for (int durchgang = 0; durchgang <= letzter; ++durchgang) {
            // Stops before the empty round that ends the table.
            for (std::size_t runde = 0; runde + 1 < tabelle.size(); ++runde) trageEin(tabelle[runde], durchgang);
        }
    }
    MarkChanged();
}

// Both legs store the same neighbouring pairs, and pass 1 turns them round for the second. `start`
// is the number of the first leg, which equals the number of matchdays before it.
void CSpielplan::ErstelleRelegation(int start, int paare) {
    m_iSpieltageHauptrunde = start;
    for (const int spiel : {0, 1}) {
        // A matchday that exists keeps its block B. A new one gets an empty block B, so GetPaarung
        // finds only the play-off's pairs there.
        SSpieltag& spieltag =
            m_mapSpieltage.try_emplace(start + spiel, SSpieltag{{}, {}, TabellenArt::Haupt, TabellenArt::Haupt})
                .first->second;
        spieltag.m_BlockA = Nachbarpaare(paare);
        spieltag.m_eArtA = TabellenArt::Relegation;
        spieltag.m_iDurchgangA = spiel;
        // The season year is that of its July start, so these spring days belong to the year
        // after.
        m_Termine.SetTermin(TagDesJahres(GetSaisonjahr() + 1, RELEGATIONSTAGE[spiel]), CSpielTermine::LIGASPIELTAG);
    }
    MarkChanged();
}

// Needs a play-off entered by ErstelleRunden, whose start it reads. The semi-finals take the first
// two matchdays, so the legs of the final are at + 2 and + 3; one that is not in the plan is
// skipped.
void CSpielplan::SetzeFinale(std::uint8_t slotA, std::uint8_t slotB) {
    for (const int spiel : {0, 1}) {
        const auto eintrag = m_mapSpieltage.find(m_iStartGruppeA + 2 + spiel);
        if (eintrag == m_mapSpieltage.end()) continue;
        SSpieltag& spieltag = eintrag->second;
        spieltag.m_BlockA = {1, {{static_cast<std::int8_t>(slotA), static_cast<std::int8_t>(slotB)}}};
        spieltag.m_eArtA = TabellenArt::PlayOff;
        spieltag.m_iDurchgangA = spiel;
    }
    MarkChanged();
}

void CSpielplan::ErstelleTermine(int ligaId) {
    m_iLigaId = ligaId;
    MarkChanged();
    // NaechsterSpieltag numbers matchdays by the dates before them, so old dates left in the map
    // would shift every number.
    m_Termine.EntferneTermineVor(static_cast<int>(Heute().GetJulianisch()));
    const CLiga* liga = Finde<CLiga>(ligaId);
    const SVorlage* vorlage = liga ? WaehleVorlage(*liga) : nullptr;
    if (!vorlage) return;
    if (g_Vorlagen.empty()) LadeVorlagen();
    const std::vector<SVorlagenTag>& tage = g_Vorlagen[vorlage - VORLAGEN];
    if (tage.empty()) return;

    int jahr = GetSaisonjahr();
    for (int i = 0; i < std::min<int>(vorlage->spieltage, std::ssize(tage)); ++i) {
        // The templates run in order of play, so a week lower than the one before means that the
        // year has turned: after week 50, week 4 belongs to the next year.
        if (i > 0 && tage[i].woche < tage[i - 1].woche) ++jahr;
        m_Termine.SetTermin(TagDesJahres(jahr, (tage[i].woche - 1) * 7 + tage[i].tag), CSpielTermine::LIGASPIELTAG);
    }
    // A league with 36 matchdays on a template of 34 lacks two and gets days 142 and 145. Extra
    // days are entered only for a league that has a league above it, and only if it lacks no more
    // than four; `jahr` is by then the year of the last template date.
    const int fehlende = liga->GetAnzahlSpieltage(false) - vorlage->spieltage;
    if (!Finde<CLiga>(liga->GetUebergeordneteLigaId()) || fehlende > std::ssize(ZUSATZTAGE)) return;
    for (int i = 0; i < fehlende; ++i)
        m_Termine.SetTermin(TagDesJahres(jahr, ZUSATZTAGE[fehlende - 1][i]), CSpielTermine::LIGASPIELTAG);
}

// The index runs through block A and on into block B: with 5 pairs in each, index 7 is pair 2 of
// block B. A block of kind Keine counts as having no pairs. On failure both slots are -1, while
// `hinspiel` and `art`, which may be null, are left untouched.
bool CSpielplan::GetPaarung(int spieltag, int index, int* heimSlot, int* gastSlot, bool* hinspiel,
                            TabellenArt* art) const {
    *heimSlot = *gastSlot = -1;
    const auto eintrag = m_mapSpieltage.find(spieltag);
    if (eintrag == m_mapSpieltage.end() || index < 0) return false;
    const SSpieltag& tag = eintrag->second;
    const int paareA = tag.m_eArtA != TabellenArt::Keine ? tag.m_BlockA.m_iAnzahl : 0;
    const bool inA = index < paareA;
    if (!inA && (tag.m_eArtB == TabellenArt::Keine || index - paareA >= tag.m_BlockB.m_iAnzahl)) return false;
    const std::int8_t* paar = inA ? tag.m_BlockA.m_aPaare[index] : tag.m_BlockB.m_aPaare[index - paareA];
    // The lowest bit of the pass picks the home side: passes 0 and 2 read the pair as stored, 1
    // and 3 the other way round.
    const int gedreht = (inA ? tag.m_iDurchgangA : tag.m_iDurchgangB) & 1;
    *heimSlot = paar[gedreht];
    *gastSlot = paar[1 - gedreht];
    if (hinspiel) *hinspiel = !gedreht;
    if (art) *art = inA ? tag.m_eArtA : tag.m_eArtB;
    return true;
}

bool CSpielplan::NaechsterSpieltag(CDatum nach, CDatum* datum, int* index) const {
    while (m_Termine.GetNaechsterTermin(nach)) {
        const auto tag = static_cast<int>(nach.GetJulianisch());
        // `nach` is the function's own copy and has already moved on, so the search continues
        // behind a date of another kind.
        if (m_Termine.GetArt(tag) != CSpielTermine::LIGASPIELTAG) continue;
        if (datum) *datum = nach;
        if (index) *index = m_Termine.GetTerminNummer(tag, CSpielTermine::LIGASPIELTAG);
        return true;
    }
    if (index) *index = -1;
    return false;
}

int CSpielplan::GetErsterSpieltag() const {
    CDatum datum;
    return NaechsterSpieltag(GetSaisonbeginn(), &datum) ? static_cast<int>(datum.GetJulianisch()) : 0;
}

// Walks back from the end of the season past dates of other kinds to the last league matchday.
int CSpielplan::GetTagNachLetztemSpieltag() const {
    for (CDatum datum = GetSaisonende(); m_Termine.GetVorigerTermin(datum);) {
        const auto tag = static_cast<int>(datum.GetJulianisch());
        if (m_Termine.GetArt(tag) == CSpielTermine::LIGASPIELTAG) return tag + 1;
    }
    return 0;
}

int CSpielplan::GetWocheNachSaison() const {
    const CLiga* liga = Finde<CLiga>(m_iLigaId);
    CDatum datum = liga ? liga->GetSaisonende() : GetSaisonende();
    // The loop does all its work in the condition: it steps back over friendlies and stops at the
    // first other date. Without any dates, the season's end remains.
    while (m_Termine.GetVorigerTermin(datum) &&
           m_Termine.GetArt(static_cast<int>(datum.GetJulianisch())) == CSpielTermine::FREUNDSCHAFTSSPIEL) {
    }
    const int woche = datum.GetKalenderwoche() + 1;
    // Week 52 is followed by week 1.
    return woche > 52 ? 1 : woche;
}

// Saving and loading share this one list, so the order of the fields is the savegame's format.
template <class Archiv>
void CSpielplan::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Spielplan);
    a(m_Termine, m_iLigaId, m_iId, m_iStartGruppeA, m_iStartGruppeB, m_iSpieltageHauptrunde, m_mapSpieltage);
    // A stage begins on one of the season's matchdays, which a league counts in a byte, or there is none. One before
    // the first would have begun at the season's start, before its teams were drawn from the main table, and one far
    // beyond the last would run past what an int holds where the play-off final is set two matchdays after it.
    const auto istBeginn = [](int spieltag) { return spieltag >= -1 && spieltag <= UINT8_MAX; };
    a.Pruefe(istBeginn(m_iStartGruppeA) && istBeginn(m_iStartGruppeB) && istBeginn(m_iSpieltageHauptrunde));
}

void CSpielplan::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CSpielplan::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
