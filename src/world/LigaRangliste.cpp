/*
 * Keeps a league's order of places as slots that each name a table and a place in it, and answers
 * from them who stands where, who goes up or down and what is still open. AktualisierePlatzierung
 * fills the slots, and the first one with place -1 ends the order. It has to run again when a
 * group or play-off begins, or lookups still read the main table there. The PruefePlatz methods
 * weigh slots against the matches left, and ErmittleAbschluss reads the final order. Lookups may
 * re-sort the live table, so front-end reads take a path over sorted copies.
 */
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

/// The goal difference that a team can make up in one match.
constexpr int TORE_JE_SPIEL = 5;

// A start of -1 would pass the comparison at any matchday, so it is ruled out first. With start 34
// the result is false at matchday 33 and true at 34.
bool HatBegonnen(int start, int gespielt) { return start != -1 && gespielt >= start; }

} // namespace

// Points a run of slots at consecutive places of one table: slot 16, count 2, first place 0 gives
// slot 16 place 0 and slot 17 place 1. Later calls overwrite earlier ones, which is how groups and
// play-offs are laid over the main table.
void CLiga::BelegeSlots(int ersterSlot, int anzahl, TabellenArt art, int ersterPlatz) {
    if (ersterSlot < 0) return;
    // The order is cut off at the end of the array. A negative count or a first slot past the end
    // writes nothing.
    for (int i = 0; i < anzahl && i < MAX_PLATZIERUNGEN - ersterSlot; ++i)
        m_astPlatzierung[ersterSlot + i] = {art, ersterPlatz + i};
}

// Lays the pairs of a decider or a relegation play-off over the order. With 18 slots, two direct
// relegation places and a rule value of 2 that halves to one pair, the pair starts at slot 18 - 2
// - 2 = 14 and takes slots 14 and 15.
void CLiga::BelegeRelegationsSlots() {
    const CLand* land = GetLand();
    if (!land) return;
    // Of two leagues that name each other as partner, the one with the smaller id carries the
    // decider, so the tie is not entered twice.
    const bool entscheidung = m_iPartnerLigaId > m_iId;
    const int paare = entscheidung ? 1 : std::clamp(land->GetRegelwertEHalbiert(m_iId), 0, MAX_PLATZIERUNGEN / 2);
    // The length of the order is read before the shift below, which moves its end.
    const int erster =
        entscheidung ? 0
                     : std::clamp(GetAnzahlPlatzierungen() - land->GetAbsteigerzahl(m_iId) - land->GetRegelwertE(m_iId),
                                  0, MAX_PLATZIERUNGEN);
    // Opponents from other leagues lengthen the order.
    if (entscheidung || land->GetLigaRegeln(m_iId).m_bRelegationEinTeam)
        std::shift_right(m_astPlatzierung.begin() + erster, m_astPlatzierung.end(), paare);
    // The shift opens one slot for each pair, but a pair fills two, so one main-table place is
    // overwritten. A decider turns main places 0, 1, 2 into play-off 0, play-off 1, main 1, main
    // 2.
    BelegeSlots(erster, 2 * paare, TabellenArt::Relegation, 0);
}

// Rebuilds the whole order, main table first, then the groups, then the play-off. With nurPlaetze
// the teams are not told of their next match.
void CLiga::AktualisierePlatzierung(bool nurPlaetze) {
    const CSpielplan* plan = GetSpielplan();
    if (CDatum beginn; !nurPlaetze && plan && plan->NaechsterSpieltag(Heute(), &beginn)) {
        SLigaPaarung paarung;
        for (int i = 0; GetPaarung(i, m_u8AktuellerSpieltag, paarung); ++i)
            MeldeNaechstesSpiel(paarung, beginn, m_u8AktuellerSpieltag, i);
    }

    // Only the place is reset and the old kind stays behind, so a reader has to test the place
    // before it uses the kind.
    for (SPlatzierungsSlot& slot : m_astPlatzierung) slot.platz = -1;
    BelegeSlots(0, GetAnzahlTeams(), TabellenArt::Haupt, 0);
    if (!plan) return;
    // The order follows group A as it was formed: the play-offs take four teams, and no group takes more than the
    // main table has from its first place on.
    if (const SLigaRunde a = GetAufstellungGruppeA(GetAnzahlTeams());
        a.IstAktiv() && HatBegonnen(plan->GetStartGruppeA(), m_u8AktuellerSpieltag)) {
        // The group replaces as many main-table places as it has teams, so nothing behind it
        // moves.
        BelegeSlots(a.m_iErsterPlatz, a.m_iAnzahlTeams, TabellenArt::GruppeA, 0);
    }
    // The order follows group B as it was formed: its teams take the places of the main-table teams that it took,
    // and the main table's teams behind those follow it.
    if (const SLigaRunde b = GetAufstellungGruppeB(GetAnzahlTeams());
        b.IstAktiv() && HatBegonnen(plan->GetStartGruppeB(), m_u8AktuellerSpieltag)) {
        // With 18 teams and a group of 6 from place 10 that holds 4 of the league's own, the group
        // takes slots 10 to 15, dahinter is 14, and main places 14 to 17 follow in slots 16 to 19.
        const int dahinter = b.m_iErsterPlatz + b.m_iEigeneTeams;
        BelegeSlots(b.m_iErsterPlatz, b.m_iAnzahlTeams, TabellenArt::GruppeB, 0);
        BelegeSlots(b.m_iErsterPlatz + b.m_iAnzahlTeams, GetAnzahlTeams() - dahinter, TabellenArt::Haupt, dahinter);
    }
    // The play-off comes last because its first slot is counted back from the end of the order as
    // the groups have left it.
    if (HatBegonnen(plan->GetSpieltageHauptrunde(), m_u8AktuellerSpieltag)) BelegeRelegationsSlots();
}

// No length is stored: the first free slot ends the order, so the filled slots must have no gap
// between them.
int CLiga::GetAnzahlPlatzierungen() const {
    int anzahl = 0;
    while (anzahl < MAX_PLATZIERUNGEN && m_astPlatzierung[anzahl].platz != -1) ++anzahl;
    return anzahl;
}

// A slot outside the array or without a place gives a default slot, so callers can pass on the -1
// that Platzierung returns for a team it did not find.
SPlatzierungsSlot CLiga::GetPlatzierungsSlot(int slot) const {
    return slot >= 0 && slot < MAX_PLATZIERUNGEN && m_astPlatzierung[slot].platz != -1 ? m_astPlatzierung[slot]
                                                                                       : SPlatzierungsSlot();
}

TabellenArt CLiga::GetPlatzierungsArt(int slot) const { return GetPlatzierungsSlot(slot).art; }

TabellenArt CLiga::GetPlatzierungsArtTeam(int teamId) const { return GetPlatzierungsArt(Platzierung(teamId)); }

// When the team has no slot, *platz keeps its old value, so the caller should set it beforehand.
TabellenArt CLiga::GetPlatzierungTeam(int teamId, int* platz) const {
    const SPlatzierungsSlot slot = GetPlatzierungsSlot(Platzierung(teamId));
    if (platz && slot.platz != -1) *platz = slot.platz;
    return slot.art;
}

const CTeamTabellendaten* CLiga::GetPlatzierungZeile(int slot, TabellenAnsicht ansicht) const {
    const auto [art, platz] = GetPlatzierungsSlot(slot);
    CTabelle* tabelle = GetTabelle(art);
    return tabelle ? tabelle->GetZeile(platz, ansicht) : nullptr;
}

// The front end gets its answer from a sorted copy; for other callers the league's own table is
// read and takes on the order of the view.
int CLiga::TeamIdAufPlatzierung(int slot, TabellenAnsicht ansicht) const {
    if (CSpielArbeit::FrontendSieht()) return GetTeamIdAufPlatzierung(slot, ansicht);
    const auto [art, platz] = GetPlatzierungsSlot(slot);
    CTabelle* tabelle = GetTabelle(art);
    return tabelle ? tabelle->GetTeamIdAufPlatz(platz, ansicht) : -1;
}

int CLiga::GetTeamIdAufPlatzierung(int slot, TabellenAnsicht ansicht) const {
    const auto [art, platz] = GetPlatzierungsSlot(slot);
    const CTabelle* tabelle = GetTabelle(art);
    // The place indexes the copied rows directly, so a slot whose place has no row must be turned
    // away here.
    if (!tabelle || platz < 0 || platz >= tabelle->GetAnzahlZeilen()) return -1;
    return tabelle->GetZeilenSortiert(ansicht)[static_cast<std::size_t>(platz)].GetTeamId();
}

CTeam* CLiga::GetTeamAufPlatzierung(int slot, TabellenAnsicht ansicht) const {
    return Finde<CTeam>(TeamIdAufPlatzierung(slot, ansicht));
}

// Returns the team's slot, or -1. By squad strength it returns the number of stronger teams
// instead, so equal teams share a place: strengths 70, 65, 65, 60 give 0, 1, 1, 3.
int CLiga::Platzierung(int teamId, TabellenAnsicht ansicht) const {
    // Squad strength is kept out of this branch because GetPlatzierung hands it back to this
    // method, and the two would call each other without end.
    if (ansicht != TabellenAnsicht::Kaderstaerke && CSpielArbeit::FrontendSieht())
        return GetPlatzierung(teamId, ansicht);
    if (ansicht == TabellenAnsicht::Kaderstaerke) {
        const auto staerke = [](int id) {
            const CTeam* team = Finde<CTeam>(id);
            return team ? team->GetKaderstaerke() : 0.0f;
        };
        const float eigene = staerke(teamId);
        return static_cast<int>(std::count_if(m_viTeamIds.begin(), m_viTeamIds.end(),
                                              [&](int id) { return id != teamId && staerke(id) > eigene; }));
    }
    // The slots of one table follow each other, so it is looked up once for them. Reading a row sorts the table by
    // the view, as every reading does; a table is sorted at its first row that exists, and then stays in that order
    // for its other rows, which are read in place.
    CTabelle* tabelle = nullptr;
    // Empty at first, so the first slot's kind counts as a change and its table is looked up.
    std::optional<TabellenArt> art;
    bool sortiert = false;
    for (int slot = 0; slot < MAX_PLATZIERUNGEN && m_astPlatzierung[slot].platz != -1; ++slot) {
        const SPlatzierungsSlot& platzierung = m_astPlatzierung[slot];
        if (art != platzierung.art) {
            art = platzierung.art;
            tabelle = GetTabelle(platzierung.art);
            sortiert = false;
        }
        // A slot without a row is passed over and does not end the search, since a later table of
        // the order may still hold the team.
        if (!tabelle || platzierung.platz < 0 || platzierung.platz >= tabelle->GetAnzahlZeilen()) continue;
        if (!std::exchange(sortiert, true)) tabelle->Sortiere(ansicht);
        if (tabelle->GetZeilenTeams()[platzierung.platz] == teamId) return slot;
    }
    return -1;
}

// Searches like Platzierung, but on a sorted copy of the rows, taken anew when the kind changes,
// so the league's tables keep their order.
int CLiga::GetPlatzierung(int teamId, TabellenAnsicht ansicht) const {
    // Ranking by squad strength counts stronger teams and sorts no table.
    if (ansicht == TabellenAnsicht::Kaderstaerke) return Platzierung(teamId, ansicht);
    std::optional<TabellenArt> art;
    std::vector<CTeamTabellendaten> zeilen;
    for (int slot = 0; slot < MAX_PLATZIERUNGEN && m_astPlatzierung[slot].platz != -1; ++slot) {
        const SPlatzierungsSlot& platzierung = m_astPlatzierung[slot];
        if (art != platzierung.art) {
            art = platzierung.art;
            const CTabelle* tabelle = GetTabelle(platzierung.art);
            // A kind without a table gives an empty list, and the range test below then skips its
            // slots.
            zeilen = tabelle ? tabelle->GetZeilenSortiert(ansicht) : std::vector<CTeamTabellendaten>();
        }
        if (platzierung.platz >= 0 && platzierung.platz < std::ssize(zeilen) &&
            zeilen[static_cast<std::size_t>(platzierung.platz)].GetTeamId() == teamId)
            return slot;
    }
    return -1;
}

// Writes one place for each view; plaetze needs at least as many entries as ansichten. Reading
// each view sorts the table again, so the outcome for all slots is kept in one of two entries. A
// later call that starts from the same state looks the team up there and moves the rows to where
// the sorting would have left them.
void CLiga::GetPlatzierungen(int teamId, std::span<const TabellenAnsicht> ansichten, std::span<int> plaetze) const {
    const auto einzeln = [&] {
        for (std::size_t i = 0; i < ansichten.size(); ++i) plaetze[i] = Platzierung(teamId, ansichten[i]);
    };
    // Only a league whose slots all lie in one table is kept: its readings sort that table at its first slot that
    // reads a row, whichever team they seek. The direct comparison reads more than the rows.
    if (CSpielArbeit::FrontendSieht()) {
        for (std::size_t i = 0; i < ansichten.size(); ++i) plaetze[i] = GetPlatzierung(teamId, ansichten[i]);
        return;
    }
    // With number 0 nothing is kept or looked up: no table is picked below, and each view is read
    // singly.
    const std::uint32_t merker = CTabellenMerker::Nummer();
    int slots = 0;
    while (slots < MAX_PLATZIERUNGEN && m_astPlatzierung[slots].platz != -1 &&
           m_astPlatzierung[slots].art == m_astPlatzierung[0].art)
        ++slots;
    // The run of equal kinds must reach a free slot or the array's end; if it stops earlier, a
    // second table takes part in the order.
    CTabelle* tabelle = merker != 0 && slots > 0 && (slots == MAX_PLATZIERUNGEN || m_astPlatzierung[slots].platz == -1)
                            ? GetTabelle(m_astPlatzierung[0].art)
                            : nullptr;
    // kNiemand fills the empty slots of a kept entry, so a search for it there would find one of
    // them; that id is read singly.
    if (!tabelle || tabelle->GetSortierModus() == SortierModus::DirekterVergleich || teamId == kNiemand ||
        !std::ranges::all_of(ansichten, [](TabellenAnsicht a) {
            return a >= TabellenAnsicht::Gesamt && a <= TabellenAnsicht::ZweiteHalbzeit;
        }))
        return einzeln();
    // The teams of the rows, which the readings below move along with the rows.
    const std::vector<int>& zeilen = tabelle->GetZeilenTeams();
    const auto gleicheTeams = [&zeilen](const std::vector<int>& teams) { return teams == zeilen; };
    const auto anzahl = static_cast<std::size_t>(slots);
    // The slots that reach a table, and the free one after them.
    const std::size_t slotBytes = sizeof(SPlatzierungsSlot) * std::min(anzahl + 1, m_astPlatzierung.size());
    for (std::size_t e = 0; e < m_aGemerktePlatzierungen.size(); ++e) {
        const SGemerktePlatzierungen& g = m_aGemerktePlatzierungen[e];
        // The view and the row order from before the readings are compared too, because herkunft
        // is told relative to that order and would shuffle the rows wrongly from another one.
        if (g.merker != merker || g.tabelle != tabelle || g.inhalt != tabelle->GetInhaltsstand() ||
            g.ansichtVorher != tabelle->GetAnsicht() || g.anzahlSlots != anzahl ||
            std::memcmp(g.slots.data(), m_astPlatzierung.data(), slotBytes) != 0 ||
            !std::ranges::equal(g.ansichten, ansichten) || !gleicheTeams(g.vorher))
            continue;
        // belegung holds one block of slots for each view: with 18 slots, the view at index 2 lies
        // at 36 to 53. The position within its block is the team's slot.
        for (std::size_t i = 0; i < ansichten.size(); ++i) {
            const auto belegt = g.belegung.begin() + static_cast<std::ptrdiff_t>(i * anzahl);
            const auto slot = std::find(belegt, belegt + slots, teamId);
            plaetze[i] = slot == belegt + slots ? -1 : static_cast<int>(slot - belegt);
        }
        // The table has to end up as the skipped readings would have left it. Rows that did not
        // move are passed as an empty span.
        tabelle->StelleUm(g.unveraendert ? std::span<const std::uint32_t>{} : std::span(g.herkunft), ansichten.back(),
                          g.schritte);
        // The entry that was not just used is the next to be overwritten.
        m_u8NaechstePlatzierungen = static_cast<std::uint8_t>(1 - e);
        return;
    }

    SGemerktePlatzierungen& g = m_aGemerktePlatzierungen[m_u8NaechstePlatzierungen];
    // The entry is void while it is refilled, since the method can return early below. A call with
    // merker 0 does not get as far as the search, so a void entry matches nothing.
    g.merker = 0;
    g.vorher.assign(zeilen.begin(), zeilen.end());
    g.ansichtVorher = tabelle->GetAnsicht();
    // Taken before the first reading, so that the difference at the end covers all of them.
    const std::uint64_t standVorher = CTabelle::Stand();
    g.belegung.assign(ansichten.size() * anzahl, kNiemand);
    for (std::size_t i = 0; i < ansichten.size(); ++i) {
        // The caller's results are complete after this loop; an early return below only means that
        // the outcome is not kept.
        plaetze[i] = Platzierung(teamId, ansichten[i]);
        // The table now stands in this view.
        for (std::size_t slot = 0; slot < anzahl; ++slot)
            if (const int platz = m_astPlatzierung[slot].platz; platz >= 0 && platz < std::ssize(zeilen))
                g.belegung[i * anzahl + slot] = zeilen[static_cast<std::size_t>(platz)];
    }
    // Where each row came from, told by its team; a table that holds a team twice is not kept.
    g.herkunft.resize(zeilen.size());
    g.unveraendert = true;
    // Teams 7, 3, 9 before and 3, 7, 9 now give herkunft 1, 0, 2 and clear unveraendert.
    for (std::size_t platz = 0; platz < zeilen.size(); ++platz) {
        const auto erster = std::ranges::find(g.vorher, zeilen[platz]);
        if (erster == g.vorher.end() || std::find(erster + 1, g.vorher.end(), *erster) != g.vorher.end()) return;
        g.herkunft[platz] = static_cast<std::uint32_t>(erster - g.vorher.begin());
        g.unveraendert &= g.herkunft[platz] == platz;
    }
    // If no slot read a row, nothing was sorted and the table does not stand in the last view, so
    // repeating the move would change its view.
    if (tabelle->GetAnsicht() != ansichten.back()) return;
    g.merker = merker;
    g.tabelle = tabelle;
    g.inhalt = tabelle->GetInhaltsstand();
    g.slots = m_astPlatzierung;
    g.anzahlSlots = anzahl;
    g.ansichten.assign(ansichten.begin(), ansichten.end());
    g.schritte = CTabelle::Stand() - standVorher;
    m_u8NaechstePlatzierungen = static_cast<std::uint8_t>(1 - m_u8NaechstePlatzierungen);
}

// Leaves ziel untouched when the league has no table of this kind.
void CLiga::KopiereTabelle(CTabelle& ziel, TabellenArt art) const {
    const CTabelle* quelle = GetTabelle(art);
    if (!quelle) return;
    // The league's own table is read in its first view, not sorted in place: a front end's look at the live table
    // leaves the table, and the savegame that holds it, as they were.
    const std::vector<CTeamTabellendaten> zeilen = quelle->GetZeilenSortiert(TabellenAnsicht::Gesamt);
    std::vector<int> teams;
    teams.reserve(zeilen.size());
    for (const CTeamTabellendaten& zeile : zeilen) teams.push_back(zeile.GetTeamId());
    ziel.SetSortierModus(quelle->GetSortierModus());
    // The teams go in first, so that SetZeile then finds them in the table.
    ziel.Init(teams);
    for (const CTeamTabellendaten& zeile : zeilen) ziel.SetZeile(zeile);
}

// The league owns the returned table and replaces it with each call, so a pointer from an earlier
// call must not be kept.
ITabelle* CLiga::GetLiveTabelle(int minute, TabellenArt art) {
    m_pLiveTabelle = std::make_unique<CTabelle>();
    m_pLiveTabelle->SetTemporaer(true);
    KopiereTabelle(*m_pLiveTabelle, art);
    std::vector<CSpielbericht*> spiele;
    GetSpiele(spiele);
    for (const CSpielbericht* spiel : spiele) {
        // Matches of other days are left out, as are those whose home team now stands in a
        // different table than the one asked for.
        const bool heute = spiel->GetDatum() == static_cast<int>(Heute().GetJulianisch());
        if (heute && GetPlatzierungsArtTeam(spiel->GetTeam1Id()) == art) m_pLiveTabelle->AddSpiel(spiel, minute);
    }
    return m_pLiveTabelle.get();
}

// Slots count from zero: with three promotion places, slots 0 to 2 pass. A play-off slot does not,
// even within that range.
bool CLiga::IstAufstiegsplatz(int slot) const {
    return m_bSaisonLaeuft && slot >= 0 && GetPlatzierungsArt(slot) != TabellenArt::Relegation &&
           slot < GetAnzahlAufstiegsplaetze();
}

bool CLiga::IstAufstiegsplatzTeam(int teamId) const { return IstAufstiegsplatz(Platzierung(teamId)); }

bool CLiga::IstAbstiegsplatz(int slot) const {
    if (!m_bSaisonLaeuft || slot < 0 || !GetLand()) return false;
    // Each pair has its winner at the even place and its loser at the odd one. While matchdays
    // remain, both are in danger; after that only the loser's place counts.
    if (const auto [art, platz] = GetPlatzierungsSlot(slot); art == TabellenArt::Relegation) {
        // The first two slots are those of a decider for the title.
        return slot > 1 && (GetRestspieltage() > 0 || platz % 2 == 1);
    }
    const int plaetze = GetLand()->GetAbgaenge(m_iId, false);
    // With 18 slots and 3 places that go down, slots 15 to 17 pass. The test for more than 0 keeps
    // a slot past the end from passing when nobody goes down.
    return (plaetze > 0 && slot >= GetAnzahlPlatzierungen() - plaetze) || IstAbstiegsplatzZweiteRunde(slot);
}

bool CLiga::IstAbstiegsplatzTeam(int teamId) const { return IstAbstiegsplatz(Platzierung(teamId)); }

// With a group from place 16 that has 2 places for the league's own teams, each slot from 16 on is
// in danger before the group starts, and from 18 on afterwards.
bool CLiga::IstAbstiegsplatzZweiteRunde(int slot) const {
    const SLigaRunde gruppe = GetAufstellungGruppeB(GetAnzahlTeams());
    const CSpielplan* plan = GetSpielplan();
    if (!plan || gruppe.m_iModus != RundenModus::MitUnterligen || slot < gruppe.m_iErsterPlatz) return false;
    return m_u8AktuellerSpieltag < plan->GetStartGruppeB() || slot >= gruppe.m_iErsterPlatz + gruppe.m_iEigeneTeams;
}

// Without a country the result is zero or less, which the callers take for a finished round.
int CLiga::GetRestspiele(TabellenArt runde, int gespielt) const {
    return (GetLand() ? GetLand()->GetSpieltageDerRunde(m_iId, runde) : 0) - gespielt;
}

// Tells whether the team ends at platz or better: Sicher if nobody below can catch it any more,
// Unerreichbar if it cannot get there, Offen otherwise.
PlatzStatus CLiga::PruefePlatzVonOben(int teamId, int platz, int gespielt, TabellenArt runde) const {
    using enum PlatzStatus;
    const int rest = GetRestspiele(runde, gespielt);
    const int slot = Platzierung(teamId);
    if (slot < 0) return Unerreichbar;
    if (rest <= 0) return slot > platz ? Unerreichbar : Sicher;
    // With 2 matches left at 3 points a win, a lead of 7 points is out of reach. A lead of 6 can
    // be levelled, so it holds only with a goal difference better by more than 2 * 5 = 10.
    const auto uneinholbar = [&](const CTeamTabellendaten& vorn, const CTeamTabellendaten& hinten) {
        const int vorsprung = vorn.GetPunkte() - hinten.GetPunkte() - rest * m_s8PunkteProSieg;
        return vorsprung > 0 ||
               (vorsprung == 0 && vorn.GetTordifferenz() > hinten.GetTordifferenz() + rest * TORE_JE_SPIEL);
    };
    const CTeamTabellendaten& eigene = *GetPlatzierungZeile(slot);
    // A team behind the place is measured against its present holder, one on or above it against
    // the first team below the place.
    if (slot > platz) {
        const CTeamTabellendaten* inhaber = GetPlatzierungZeile(platz);
        return !inhaber || uneinholbar(*inhaber, eigene) ? Unerreichbar : Offen;
    }
    // A place at the bottom of the ranking or past it has no pursuer.
    const CTeamTabellendaten* verfolger = platz < MAX_PLATZIERUNGEN ? GetPlatzierungZeile(platz + 1) : nullptr;
    return !verfolger || uneinholbar(eigene, *verfolger) ? Sicher : Offen;
}

// Asks the reverse of PruefePlatzVonOben: whether the team ends at platz or lower, so Sicher is
// bad news here. Goal difference plays no part.
PlatzStatus CLiga::PruefePlatzVonUnten(int teamId, int platz, int gespielt, TabellenArt runde) const {
    using enum PlatzStatus;
    const int rest = GetRestspiele(runde, gespielt);
    const int slot = Platzierung(teamId);
    if (slot < 0) return Unerreichbar;
    if (rest <= 0) return slot < platz ? Unerreichbar : Sicher;
    const int moeglich = rest * m_s8PunkteProSieg;
    const int punkte = GetPlatzierungZeile(slot)->GetPunkte();
    if (slot >= platz) {
        const CTeamTabellendaten* rettendesUfer = GetPlatzierungZeile(platz - 1);
        // The team must be able to pass the one just above the place, not only draw level: with 6
        // points left to win, 30 against 36 is already Sicher.
        return rettendesUfer && punkte + moeglich > rettendesUfer->GetPunkte() ? Offen : Sicher;
    }
    const CTeamTabellendaten* inhaber = GetPlatzierungZeile(platz);
    // Drawing level is enough to keep the place open: a holder with 30 points and 6 left to win
    // leaves a team with 36 Offen and one with 37 Unerreichbar.
    return !inhaber || inhaber->GetPunkte() + moeglich < punkte ? Unerreichbar : Offen;
}

// Judges a place through one of the groups. Unentschieden means that the group has no say, and
// PruefePlatzStatus asks further.
PlatzStatus CLiga::PruefePlatzZweiteRunde(int teamId, int platz, TabellenArt runde, bool vonUnten) const {
    using enum PlatzStatus;
    // The group's places as it is formed, which are those the order gives it.
    const SLigaRunde gruppe = runde == TabellenArt::GruppeA ? GetAufstellungGruppeA(GetAnzahlTeams())
                                                            : GetAufstellungGruppeB(GetAnzahlTeams());
    const CSpielplan* plan = GetSpielplan();
    if (!gruppe.IstAktiv() || !plan) return Unentschieden;
    // Negative until the group starts, then the number of matchdays played in it.
    const int gespielt =
        m_u8AktuellerSpieltag - (runde == TabellenArt::GruppeA ? plan->GetStartGruppeA() : plan->GetStartGruppeB());
    const int slot = Platzierung(teamId);
    const int erster = gruppe.m_iErsterPlatz;
    const int letzter = erster + gruppe.m_iAnzahlTeams - 1;
    const auto pruefe = vonUnten ? &CLiga::PruefePlatzVonUnten : &CLiga::PruefePlatzVonOben;

    if (platz < erster) {
        if (gespielt < 0) return (this->*pruefe)(teamId, platz, m_u8AktuellerSpieltag, TabellenArt::Haupt);
        // Once the group runs, places above it are judged by the present slot alone.
        return slot < 0 || slot > platz ? Unerreichbar : Sicher;
    }
    // In a group of four from place 0, places 0 to 2 are judged here; place 3 and those behind it
    // are passed on.
    if (platz >= letzter) return Unentschieden;
    if (gespielt < 0) {
        // Reaching the group settles nothing yet.
        const int grenze = vonUnten && runde == TabellenArt::GruppeB ? erster : letzter;
        // The main table decides who enters: to have a chance at place 0 of a group of four, a
        // team must still be able to reach main place 3.
        return (this->*pruefe)(teamId, grenze, m_u8AktuellerSpieltag, TabellenArt::Haupt) == Unerreichbar ? Unerreichbar
                                                                                                          : Offen;
    }
    // No team enters or leaves a running group, so one outside it has no chance; the others are
    // judged by the group's own matches.
    return slot < erster || slot > letzter ? Unerreichbar : (this->*pruefe)(teamId, platz, gespielt, runde);
}

// Group A is asked before group B, and the main table answers when neither has a say.
PlatzStatus CLiga::PruefePlatzStatus(int teamId, int platz, bool vonUnten) const {
    for (const TabellenArt runde : {TabellenArt::GruppeA, TabellenArt::GruppeB}) {
        if (const PlatzStatus status = PruefePlatzZweiteRunde(teamId, platz, runde, vonUnten);
            status != PlatzStatus::Unentschieden)
            return status;
    }
    return vonUnten ? PruefePlatzVonUnten(teamId, platz, m_u8AktuellerSpieltag, TabellenArt::Haupt)
                    : PruefePlatzVonOben(teamId, platz, m_u8AktuellerSpieltag, TabellenArt::Haupt);
}

PlatzStatus CLiga::PruefeMeisterschaft(int teamId) const { return PruefePlatz(teamId, 0); }

PlatzStatus CLiga::PruefePlatz(int teamId, int platz) const { return PruefePlatzStatus(teamId, platz, false); }

PlatzStatus CLiga::PruefeAufstieg(int teamId) const {
    using enum PlatzStatus;
    if (m_iStufe == 0) return Unerreichbar;
    if (!m_bSaisonLaeuft || !GetLand()) return Offen;
    const int direkte = GetLand()->GetAufsteigerzahl(this);
    const int alle = GetAnzahlAufstiegsplaetze();
    // With 2 direct places of 3 in all, place 1 is asked for first and place 2 only if that is out
    // of reach. The further places give Offen at best.
    if (const PlatzStatus status = direkte > 0 ? PruefePlatz(teamId, direkte - 1) : Unerreichbar;
        status != Unerreichbar)
        return status;
    return direkte == alle || PruefePlatz(teamId, alle - 1) == Unerreichbar ? Unerreichbar : Offen;
}

PlatzStatus CLiga::PruefeAbstieg(int teamId) const {
    using enum PlatzStatus;
    if (!m_bSaisonLaeuft || !GetLand()) return Offen;
    if (const auto [art, platz] = GetPlatzierungsSlot(Platzierung(teamId)); art == TabellenArt::Relegation) {
        return GetRestspieltage() > 0 ? Offen : platz % 2 == 1 ? Sicher : Unerreichbar;
    }
    const int direkte = GetLand()->GetAbsteigerzahl(m_iId);
    const int alle = GetAnzahlAbstiegsplaetze();
    const int slots = GetAnzahlPlatzierungen();
    // Places are counted from the end: with 18 slots and 2 direct places, the team is checked for
    // slot 16 or lower.
    if (const PlatzStatus status = direkte > 0 ? PruefePlatzStatus(teamId, slots - direkte, true) : Unerreichbar;
        status != Unerreichbar)
        return status;
    return direkte == alle ? Unerreichbar : PruefePlatzStatus(teamId, slots - alle, true);
}

void CLiga::BestimmeFestePlaetze() {
    m_vecFestePlaetze.clear();
    const int slots = GetAnzahlPlatzierungen();
    // Both walks stop at the first team whose fate is still open, one from the top and one from
    // the bottom.
    for (int slot = 0; slot < slots && PruefeMeisterschaft(TeamIdAufPlatzierung(slot)) == PlatzStatus::Sicher; ++slot) {
        m_vecFestePlaetze.push_back({TeamIdAufPlatzierung(slot), true, false});
    }
    for (int slot = slots - 1; slot >= 0 && PruefeAbstieg(TeamIdAufPlatzierung(slot)) == PlatzStatus::Sicher; --slot) {
        m_vecFestePlaetze.push_back({TeamIdAufPlatzierung(slot), false, true});
    }
    MarkChanged();
}

// Appends to both lists without clearing them. The direct places come last, because that step
// skips teams already listed as going down.
void CLiga::ErmittleAbschluss(std::vector<CTeam*>& absteiger, std::vector<CTeam*>& aufsteiger) {
    for (const int id : m_viTeamIds) {
        CTeam* team = Finde<CTeam>(id);
        if (!team) continue;
        // Last season's place breaks ties, so the table is sorted before the first team forgets it.
        const int slot = Platzierung(id);
        team->SetLigaIdVorsaison(m_iId);
        team->SetPlatzVorsaison(static_cast<std::uint8_t>(slot));
    }
    if (!GetLand()) return;
    const SLigaRunde gruppe = GetAufstellungGruppeB(GetAnzahlTeams());
    if (gruppe.m_iModus == RundenModus::MitUnterligen && gruppe.m_iEigeneTeams != gruppe.m_iAnzahlTeams)
        SammleZweiteRunde(gruppe, absteiger, aufsteiger);
    if (GetLand()->GetRegelwertE(m_iId) > 0) SammleRelegationsergebnis(absteiger, aufsteiger);
    SammleDirekteAbsteiger(absteiger);
}

void CLiga::SammleZweiteRunde(const SLigaRunde& gruppe, std::vector<CTeam*>& absteiger,
                              std::vector<CTeam*>& aufsteiger) const {
    for (int platz = 0; platz < std::min(gruppe.m_iAnzahlTeams, MAX_PLATZIERUNGEN); ++platz) {
        CTeam* team = GetTeamAufPlatzierung(gruppe.m_iErsterPlatz + platz);
        if (!team) continue;
        const bool eigenes = team->GetLigaId() == m_iId;
        // A team changes league when it stands on the wrong side of the line: with 2 own places, a
        // visitor at group place 1 comes up, the league's own team at place 3 goes down, and a
        // visitor at place 3 stays where it was.
        if (eigenes != (platz < gruppe.m_iEigeneTeams)) (eigenes ? absteiger : aufsteiger).push_back(team);
    }
}

void CLiga::SammleRelegationsergebnis(std::vector<CTeam*>& absteiger, std::vector<CTeam*>& aufsteiger) const {
    for (int slot = 0; slot < GetAnzahlPlatzierungen(); ++slot) {
        if (GetPlatzierungsArt(slot) != TabellenArt::Relegation) continue;
        CTeam* sieger = GetTeamAufPlatzierung(slot);
        // The step to the loser's slot uses up the pair, so the loop goes on with the next winner.
        CTeam* verlierer = GetTeamAufPlatzierung(++slot);
        // If the league's own team wins against a visitor, neither list changes.
        if (verlierer && verlierer->GetLigaId() == m_iId) absteiger.push_back(verlierer);
        if (sieger && sieger->GetLigaId() != m_iId) aufsteiger.push_back(sieger);
    }
}

// Needs a country, which ErmittleAbschluss has checked before.
void CLiga::SammleDirekteAbsteiger(std::vector<CTeam*>& absteiger) const {
    int plaetze = GetLand()->GetAbsteigerzahl(m_iId);
    if (IstDeutsch()) {
        // German leagues work their way back to 18 teams, whatever comes down into their regions.
        plaetze += GetAnzahlTeams() - DEUTSCHE_LIGAGROESSE;
        // At level 2 a correction of 0 takes two places away, 1 takes one, and 2 or more changes
        // nothing. At level 3, 0 takes one away and 3 adds two.
        if (m_iStufe == 2) plaetze += std::min(m_u8Platzkorrektur - 2, 0);
        if (m_iStufe == 3) plaetze += m_u8Platzkorrektur - 1;
    }
    const int slots = GetAnzahlPlatzierungen();
    // A negative number of places starts the loop past the end, so nobody goes down; too large a
    // number starts it at slot 0.
    for (int slot = std::max(slots - plaetze, 0); slot < slots; ++slot) {
        CTeam* team = GetTeamAufPlatzierung(slot);
        // Visitors from other leagues are passed over, and a team that a play-off or group has
        // already sent down is not listed twice.
        if (team && team->GetLigaId() == m_iId && !Enthaelt(absteiger, team)) absteiger.push_back(team);
    }
}
