/*
 * Keeps one human manager's season: his team's standing over the weeks, the books by month, league
 * places, and suspensions both as counts and as dated entries. NeueSaison takes the baseline
 * m_Saisonstart, Wochenwechsel adds later standings and triggers the monthly totals, and
 * GetVeraenderung measures the latest standing against that baseline. SaisonAbschluss empties the
 * running lists but leaves the baseline until the next NeueSaison overwrites it. Whatever books
 * something ends in MarkChanged, directly or through another method.
 */
#include "statistics/StatistikUserSaison.h"

#include "economy/Vereinskapital.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikSpielerEwig.h"

#include <algorithm>
#include <limits>

using Saison = CStatistikUserSaison;

STATISTIK_FELDER(STabellenplatz, e.Spieltag, e.Platz)
STATISTIK_FELDER(SUserStand, e.Faehigkeiten, e.Kondition, e.Frische, e.Stimmung, e.Disziplin, e.TeamwertA, e.TeamwertB,
                 e.Kalenderwoche, Fuellung(3))
STATISTIK_FELDER(SFinanzMonat, e.Einnahmen, e.Ausgaben, e.Monat)
STATISTIK_FELDER(SSperreZaehler, e.Spieler, e.Anzahl)
STATISTIK_FELDER(SSperreEintrag, e.Spieler, e.GegnerId, e.Grund, e.Datum, e.Kartenart)

namespace {

// Null for an unknown user, so callers test the team once and need not look at the user.
const CTeam* ProfisVon(int userId) { return GetUser(userId) ? GetUser(userId)->GetProfis() : nullptr; }

} // namespace

template <class Archiv>
void Saison::Felder(Archiv& a) {
    // Saving and loading both run through this one list, so its order is the layout of the
    // savegame: moving a field makes existing savegames unreadable.
    a.Tag(SpielstandTag::StatistikUserSaison);
    a(m_bLagerBeendet, m_bImLager, m_TabellenVerlauf, m_StandVerlauf, m_FinanzVerlauf, m_SperreZaehler,
      m_SperreEintraege, m_Saisonstart);
}

void Saison::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Saison::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The bans name their players and opponents by their IDs, as the game writes them: a small number would be
    // whoever stands at that place among the others.
    a.Pruefe(std::ranges::all_of(m_SperreZaehler,
                                 [](const SSperreZaehler& z) { return NichtPerPlatz<CSpieler>(z.Spieler); }) &&
             std::ranges::all_of(m_SperreEintraege, [](const SSperreEintrag& e) {
                 return NichtPerPlatz<CSpieler>(e.Spieler) && NichtPerPlatz<CTeam>(e.GegnerId);
             }));
}

// Returns how many standings were noted since the season began; 0 tells the caller that stand is
// the baseline itself.
int Saison::GetAktuellerStand(SUserStand& stand) const {
    stand = m_StandVerlauf.empty() ? m_Saisonstart : m_StandVerlauf.back();
    return static_cast<int>(m_StandVerlauf.size());
}

// With no standing noted yet the baseline is subtracted from itself and every difference is 0.
void Saison::GetVeraenderung(SUserStand& stand) const {
    GetAktuellerStand(stand);
    for (std::size_t i = 0; i < stand.Faehigkeiten.size(); ++i) stand.Faehigkeiten[i] -= m_Saisonstart.Faehigkeiten[i];
    // A braced list takes member pointers of one type only, so a new field must join the loop that
    // matches its type.
    for (auto wert : {&SUserStand::Kondition, &SUserStand::Frische}) stand.*wert -= m_Saisonstart.*wert;
    for (auto wert : {&SUserStand::Stimmung, &SUserStand::Disziplin, &SUserStand::TeamwertA, &SUserStand::TeamwertB})
        stand.*wert -= m_Saisonstart.*wert;
    // The week is cleared rather than subtracted, so stand holds nothing but differences.
    stand.Kalenderwoche = 0;
}

namespace {

/// A yellow card counts one point, a yellow-red three, a red five.
int Kartenpunkte(int gelb, int gelbRot, int rot) { return gelb + 3 * gelbRot + 5 * rot; }
int Kartenpunkte(const SSpielerSaisonwerte& w, EinsatzKategorie k) {
    return Kartenpunkte(w.Gelb[k], w.GelbRot[k], w.Rot[k]);
}
// Works from the three counts, not from the entry's stored points, which are capped: 4 yellow, 1
// yellow-red and 1 red give 4 + 3 + 5 = 12.
int Kartenpunkte(const SKartenSuender& e) { return Kartenpunkte(e.Gelb, e.GelbRot, e.Rot); }

} // namespace

// Lists only players now in the first team, with their league cards; without a team the list comes
// back empty.
void Saison::GetKartenSuender(std::vector<SKartenSuender>& suender) const {
    constexpr auto k = EinsatzKategorie::Liga;
    suender.clear();
    const CTeam* team = ProfisVon(GetBesitzerId());
    if (!team) return;
    for (const CSpieler* s : team->Spieler()) {
        const CStatistikSpielerEwig* karriere = s->GetStatistikSpielerEwig();
        if (!karriere) continue;
        const auto& w = karriere->Werte();
        SKartenSuender e{s->GetId(), w.Gelb[k], w.GelbRot[k], w.Rot[k], 0, Begrenzt<std::uint8_t>(Kartenpunkte(w, k))};
        for (const auto& z : m_SperreZaehler)
            if (z.Spieler == e.SpielerId) e.Sperren = z.Anzahl;
        // A suspension alone does not put a player on the list, he needs at least one card.
        if (e.Gelb + e.GelbRot + e.Rot > 0) suender.push_back(e);
    }
    // The points of the list stop at their byte's top; the order goes by all of them.
    SortiereAbsteigend(suender, [](const auto& e) { return std::pair(Kartenpunkte(e), -e.SpielerId); });
}

// Leaves stand untouched when the manager has no team: NeueSaison then keeps the old baseline, and
// Wochenwechsel an entry of default values.
void Saison::ErmittleStand(SUserStand& stand) const {
    const CTeam* t = ProfisVon(GetBesitzerId());
    if (!t) return;
    // The values are matched by position, so their order must follow the fields of SUserStand.
    stand = {{},
             t->GetDurchschnittKondition(true),
             t->GetDurchschnittFrische(true),
             t->GetStimmung(),
             t->GetDisziplin(),
             t->GetTrainingsstandArt4(),
             t->GetTrainingsstandArt8(),
             static_cast<std::uint8_t>(Heute().GetKalenderwoche())};
    // Abilities are numbered from 1, the array from 0, hence the increment before the call.
    for (int i = 0; float& wert : stand.Faehigkeiten) wert = t->GetDurchschnittFaehigkeit(++i, true);
}

void Saison::NeueSaison() {
    ErmittleStand(m_Saisonstart);
    MarkChanged();
}

void Saison::SaisonAbschluss() {
    m_TabellenVerlauf.clear();
    m_StandVerlauf.clear();
    m_FinanzVerlauf.clear();
    m_SperreZaehler.clear();
    const CDatum grenze = CDatum(Heute()).AddMonate(-6);
    // Entries of the last six months survive the season: at a close on 30 June one of 30 December
    // stays and one of 29 December goes.
    std::erase_if(m_SperreEintraege, [&](const auto& e) { return e.Datum < grenze; });
    MarkChanged();
}

void Saison::Wochenwechsel() {
    if (GetLogik()->GetTageDifferenz() > 7) ErmittleStand(m_StandVerlauf.emplace_back());
    // Clears the camp flags for the new week, and its MarkChanged also covers the standing added
    // above.
    SetTrainingslager(false, false);
    // Compares with the day a week ago: on 3 March that is 24 February, so the books are noted; on
    // 10 March it is 3 March, so they are not.
    if ((Heute() - 7).GetMonat() != Heute().GetMonat()) Monatswechsel();
}

void Saison::Monatswechsel() {
    const CTeam* team = ProfisVon(GetBesitzerId());
    const CVereinskapital* buch = team ? GetFinanzen(team->GetVereinObjekt()) : nullptr;
    // A month without a team or books still gets an entry, with default values, so the list keeps
    // one entry per call.
    m_FinanzVerlauf.push_back(buch ? SFinanzMonat{buch->GetEinnahmen(FinanzbuchTyp::FB_IST),
                                                  buch->GetAusgaben(FinanzbuchTyp::FB_IST),
                                                  static_cast<std::uint8_t>(Heute().GetMonat())}
                                   : SFinanzMonat{});
    MarkChanged();
}

void Saison::AddTabellenplatz(int spieltag, int platz) {
    m_TabellenVerlauf.push_back({static_cast<std::uint8_t>(spieltag), static_cast<std::uint8_t>(platz)});
    MarkChanged();
}
void Saison::AddSperre(int spielerId, int anzahl) {
    // The count stops at its byte's top rather than start again from nothing.
    std::uint8_t& zaehler = EintragFuer(m_SperreZaehler, &SSperreZaehler::Spieler, spielerId).Anzahl;
    // The sum is formed as int before the clamp: 250 + 10 gives 260 and is stored as 255.
    zaehler = static_cast<std::uint8_t>(std::clamp(zaehler + anzahl, 0, int{std::numeric_limits<std::uint8_t>::max()}));
    MarkChanged();
}
// Only adds to the dated list; the count that GetKartenSuender shows changes through AddSperre
// alone.
void Saison::AddSperreEintrag(int spielerId, int gegnerId, int grund, int kartenart, const CDatum& datum) {
    m_SperreEintraege.push_back({CSpielerReferenz(spielerId), gegnerId, grund, datum, kartenart});
    MarkChanged();
}
void Saison::SetTrainingslager(bool imLager, bool beendet) {
    m_bImLager = imLager;
    m_bLagerBeendet = beendet;
    MarkChanged();
}
