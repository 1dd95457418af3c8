/*
 * Plans the substitutions of the sides no user manages and carries them out as the match goes on.
 * Init draws a minute for each planned change into m_vGeplanteWechsel; WechsleFaellige takes out
 * the plans that have come due and tries one TaktischerWechsel for each. That picks a starter to
 * go by score, grades and fitness, finds a substitute by a short list of rules, and leaves the
 * exchange itself to the match logic. PasseSystemAn then fits the formation to the players now on
 * the pitch, before the side is weighed. Init has to run first, since the other steps reach the
 * match through m_pLogik.
 */
#include "match/SpielberechnungWechsel.h"

#include "match/Aufstellung.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/Team.h"

#include <optional>

namespace {

using Kandidaten = std::span<const SSpielerSpieldaten* const>;

// Counts by m_iRolle, the part of the place a man fills in the formation, which may differ from
// the part he belongs to himself.
int ImTeil(Kandidaten kandidaten, MannschaftsteilTyp teil) {
    return static_cast<int>(
        std::count_if(kandidaten.begin(), kandidaten.end(), [&](auto* k) { return k->m_iRolle == teil; }));
}

/// One of those of the team part whose value is highest and at least `mindestens`.
template <class Wert>
const SSpielerSpieldaten* Hoechster(Kandidaten kandidaten, MannschaftsteilTyp teil, int mindestens, Wert wert) {
    // Holds the candidates level at the highest value so far, so the span passed in must not be
    // longer than an eleven.
    std::array<const SSpielerSpieldaten*, IAufstellung::kElf> gleichauf;
    std::size_t anzahl = 0;
    for (const auto* k : kandidaten) {
        if (k->m_iRolle != teil) continue;
        const int w = wert(k);
        if (w < mindestens) continue;
        // The bar rises with each better value, and a real rise throws away those collected
        // before. With a bar of 100 and the values 120, 150, 150, 90, the list becomes [120], then
        // [150], then both men with 150; the 90 falls below the bar, which is at 150 by then.
        if (w > std::exchange(mindestens, w)) anzahl = 0;
        gleichauf[anzahl++] = k;
    }
    // Chance decides between equals; a single best candidate is returned without drawing a random
    // number.
    return anzahl == 0 ? nullptr : gleichauf[anzahl > 1 ? static_cast<std::size_t>(Zufall(anzahl)) : 0];
}

} // namespace

void CSpielberechnungWechsel::Init(CSpielberechnungLogik* logik) {
    m_pLogik = logik;
    // Plans left from an earlier match would otherwise be carried out in this one.
    m_vGeplanteWechsel.clear();
    // Both sides' plans at once, instead of growing with each planned change.
    m_vGeplanteWechsel.reserve(2 * std::size_t{logik->GetSpielbericht()->GetMaxWechsel()});
    for (int seite : {0, 1}) {
        if (!logik->GetDaten().IstUserTeam(seite)) PlaneWechsel(seite);
        // Done for a user's side as well, which has no plans, so that its entry is set for this
        // match too.
        MerkeFrueheste(seite);
    }
}

// Fills the plan of one side. The first draw decides how much of the quota is used: below 60 all
// of it, from 60 one change less, from 85 two less. With five allowed, that leaves five, four or
// three.
void CSpielberechnungWechsel::PlaneWechsel(int seite) {
    const int verzicht = Zufall(100);
    for (int offen = m_pLogik->GetSpielbericht()->GetMaxWechsel() - (verzicht >= 60) - (verzicht >= 85); offen > 0;
         --offen) {
        // Whatever exceeds three changes gets r = 0 and so falls to half-time. For the last three
        // the draw spreads the minutes: below 5 half-time, below 15 the minutes 46 to 60, below 35
        // from 60 to 69, below 70 from 70 to 79, below 90 from 80 to 89, and otherwise 90.
        const int r = offen > 3 ? 0 : Zufall(100);
        m_vGeplanteWechsel.push_back({seite, r < 5    ? kHalbzeit
                                             : r < 15 ? 46 + Zufall(15)
                                             : r < 90 ? (r < 35   ? 60
                                                         : r < 70 ? 70
                                                                  : 80) +
                                                            Zufall(10)
                                                      : 90});
    }
}

// Makes the changes of one side that are due and reports whether at least one came about. The
// plans are removed before they are tried, so a change that finds nobody suitable lapses and is
// not tried again next minute.
bool CSpielberechnungWechsel::WechsleFaellige(int seite, int minute, bool halbzeit) {
    bool gewechselt = false;
    auto faellig = std::erase_if(m_vGeplanteWechsel, [&](const auto& w) {
        // The comparison is strict: a change planned for minute 60 is due once the method is
        // called with 61. Half-time plans wait for the call that has halbzeit set, or for a minute
        // beyond kHalbzeit.
        return w.seite == seite && (w.minute < minute || (halbzeit && w.minute == kHalbzeit));
    });
    MerkeFrueheste(seite);
    // The |= does not stop at the first success, so every due change gets its attempt.
    for (; faellig > 0; --faellig) gewechselt |= TaktischerWechsel(seite);
    return gewechselt;
}

void CSpielberechnungWechsel::MerkeFrueheste(int seite) {
    // Starting from kHalbzeit gives a side without plans the same value as one that has nothing
    // but half-time plans.
    m_aiFrueheste[seite] = kHalbzeit;
    for (const SGeplanterWechsel& w : m_vGeplanteWechsel)
        if (w.seite == seite) m_aiFrueheste[seite] = std::min(m_aiFrueheste[seite], w.minute);
}

// Reads the grades in the order of the candidates, so note[i] belongs to kandidaten[i]. A grade of
// -1 means none yet: it is stored, but counts neither in the sum nor in the divisor of the
// average.
CSpielberechnungWechsel::SNoten CSpielberechnungWechsel::LiesNoten(Kandidaten kandidaten) const {
    SNoten noten;
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        noten.note[i] = m_pLogik->GetSpielbericht()->GetNote(kandidaten[i]->m_iSpielerId);
        noten.benotet += noten.note[i] != -1;
        noten.summe += std::max(noten.note[i], 0);
    }
    return noten;
}

// Higher grades are worse here, so the highest one is looked for. The candidate must lie at least
// abstand above the average: at an average of 350 and a distance of 100, he needs 450 or more. The
// part must also have more than minimum candidates, so that it is not thinned out too far.
const SSpielerSpieldaten* CSpielberechnungWechsel::WaehleSchlechtbenotet(Kandidaten kandidaten, const SNoten& noten,
                                                                         MannschaftsteilTyp teil, int abstand,
                                                                         int minimum) {
    const auto note = [&](const SSpielerSpieldaten* k) {
        return noten
            .note[static_cast<std::size_t>(std::find(kandidaten.begin(), kandidaten.end(), k) - kandidaten.begin())];
    };
    // The check on benotet also keeps the average from dividing by zero. A distance of -1000 is
    // cut off at 0, which lets in every graded player and still shuts out those with -1.
    return noten.benotet && ImTeil(kandidaten, teil) > minimum
               ? Hoechster(kandidaten, teil, std::max(noten.summe / noten.benotet + abstand, 0), note)
               : nullptr;
}

const SSpielerSpieldaten* CSpielberechnungWechsel::WaehleMuedesten(Kandidaten kandidaten, MannschaftsteilTyp teil,
                                                                   int minimum) {
    // Turning fitness round lets Hoechster find the lowest one: fitness 180 gives 75, fitness 200
    // gives 55, so the man with 180 goes.
    return ImTeil(kandidaten, teil) > minimum
               ? Hoechster(kandidaten, teil, 0, [](auto* k) { return 255 - k->m_pSpieler->GetEinsatzFitness(); })
               : nullptr;
}

int CSpielberechnungWechsel::WaehleEinwechselspieler(Kandidaten kandidaten, const SSpielerSpieldaten& raus,
                                                     std::span<const CSpieler* const> bank, MannschaftsteilTyp teil,
                                                     int prozent, int maximum) const {
    // The man going off no longer counts. With three forwards and a maximum of three, another
    // forward may come on for one of them, but not for a midfielder.
    if (ImTeil(kandidaten, teil) - (raus.m_iRolle == teil) >= maximum) return -1;
    const CTeam* team = m_pLogik->GetTeam(raus.m_iSeite);
    // With a squad strength of 900 and 75 percent, a substitute must be stronger than 37.5; with 0
    // percent, any strength above zero will do.
    const float schwelle = team->GetKaderstaerke() * static_cast<float>(prozent) * (1.0f / 1800);
    std::array<const CSpieler*, IAufstellung::kBankplaetze> wahl;
    std::size_t anzahl = 0;
    for (const CSpieler* s : bank)
        if (anzahl < wahl.size() && s->GetMannschaftsteil() == teil && s->GetAktuelleStaerke() > schwelle)
            wahl[anzahl++] = s;
    return anzahl == 0 ? -1 : wahl[static_cast<std::size_t>(Zufall(anzahl))]->GetId();
}

bool CSpielberechnungWechsel::TaktischerWechsel(int seite) {
    using enum MannschaftsteilTyp;
    const CSpielbericht& bericht = *m_pLogik->GetSpielbericht();
    // Asked first, because a side may have used up its changes by other means than the plan, for
    // instance after an injury.
    if (!bericht.KannWechseln(seite)) return false;
    // The starters still on the pitch, but the goalkeeper.
    std::array<const SSpielerSpieldaten*, IAufstellung::kElf> startelf;
    std::size_t anzahl = 0;
    for (const auto& spieler : m_pLogik->GetDaten().m_setSpieler[seite])
        if (anzahl < startelf.size() && spieler.m_iRolle != Torwart &&
            Enthaelt(m_pLogik->GetDaten().m_aTeam[seite].m_vStartspieler, spieler.m_iSpielerId))
            startelf[anzahl++] = &spieler;
    const Kandidaten k(startelf.data(), anzahl);
    const int sieger = bericht.GetSiegerId();
    const bool remis = sieger == -1, vorn = sieger == bericht.GetTeamId(seite);
    // The candidates' grades are read once for every rule that asks for them.
    std::optional<SNoten> noten;
    const auto schlechtbenotet = [&](MannschaftsteilTyp teil, int abstand, int minimum) {
        // Grades are read on first need: a leading side that finds a tired forward gets by without
        // them.
        if (!noten) noten = LiesNoten(k);
        return WaehleSchlechtbenotet(k, *noten, teil, abstand, minimum);
    };
    // Who goes depends on the score. Level: a midfielder clearly worse than the average. Ahead:
    // the most tired forward. Behind: the worst-graded defender, however good. The minimums mean
    // that a defence or midfield of three and a lone forward are left alone.
    const auto* raus = remis  ? schlechtbenotet(Mittelfeld, 100, 3)
                       : vorn ? WaehleMuedesten(k, Sturm, 1)
                              : schlechtbenotet(Abwehr, -1000, 3);
    if (!raus) raus = remis ? schlechtbenotet(Sturm, 100, 1) : schlechtbenotet(Mittelfeld, 100, 3);
    // The last resort in each situation is the most tired midfielder; where there are three or
    // fewer to choose from, the change is dropped.
    if (!raus) raus = WaehleMuedesten(k, Mittelfeld, 3);
    if (!raus) return false;

    // A level side keeps its shape if it can; otherwise a strong substitute matters more than his team part.
    const MannschaftsteilTyp wunsch = remis ? raus->m_iRolle : vorn ? Abwehr : Sturm;
    std::pair<MannschaftsteilTyp, int> regeln[] = {{wunsch, 75}, {Mittelfeld, 75}, {wunsch, 0}, {Mittelfeld, 0}};
    // After the swap a level side tries a weak substitute of the same part before it turns to a
    // strong midfielder.
    if (remis) std::swap(regeln[1], regeln[2]);
    // The bench's players, in the order of their places, are read once for all the rules.
    std::array<const CSpieler*, IAufstellung::kBankplaetze> bankplaetze;
    std::size_t aufDerBank = 0;
    for (int id : m_pLogik->GetTeam(raus->m_iSeite)->GetAufstellungObjekt()->Bank())
        if (const CSpieler* spieler = Finde<CSpieler>(id)) bankplaetze[aufDerBank++] = spieler;
    const std::span<const CSpieler* const> bank(bankplaetze.data(), aufDerBank);
    for (const auto& [teil, prozent] : regeln) {
        const int rein = WaehleEinwechselspieler(k, *raus, bank, teil, prozent, !remis && teil == Sturm ? 3 : 5);
        if (rein == -1) continue;
        // Both raus and the candidates point into the side's eleven, which an evaluation by
        // BerechneTeamstaerke clears and refills. They must not be read after the exchange.
        const int gewogen =
            m_pLogik->FuehreWechselAus(NSpielberechnung::WechselGrund_e::Taktisch, raus->m_iSpielerId, rein, -1, false);
        if (gewogen != -1 && gewogen != seite) m_pLogik->AktualisiereSeite(gewogen);
        PasseSystemAn(seite);
        // The eleven is weighed once, after its formation has been adapted: a new formation only moves the same
        // players to other places, so the strength of the whole eleven, from which each evaluation carries something
        // on in the chance rates, is the substitution's. The rates still move on twice, for the substitution and for
        // the formation.
        m_pLogik->AktualisiereSeite(seite);
        if (gewogen == seite) m_pLogik->AktualisiereSeite(seite, false);
        return true;
    }
    return false;
}

// Picks the formation that suits the players on the pitch and puts them into its places; returns
// false, with nothing changed, if none fits or the fitting one is already in use. When a forward
// has come on for a midfielder in a 4-4-2, the counts are 4, 3 and 3, and a 4-3-3 is looked for.
bool CSpielberechnungWechsel::PasseSystemAn(int seite) {
    CAufstellung& aufstellung = *m_pLogik->GetTeam(seite)->GetAufstellungObjekt();
    // The outfield players of each team part, in the order of their places; each group is taken from its back.
    std::array<std::array<int, IAufstellung::kElf>, kAnzahlMannschaftsteile> gruppen;
    std::array<int, kAnzahlMannschaftsteile> anzahl{};
    // Place 0 is left out here and in the refill below, so the man in it keeps his place. The
    // groups go by the player's own team part, not by the place he has been filling.
    for (int platz = 1; platz < IAufstellung::kElf; ++platz)
        if (const CSpieler* spieler = Finde<CSpieler>(aufstellung.GetSpieler(platz));
            spieler && spieler->GetMannschaftsteil() >= MannschaftsteilTyp::Abwehr &&
            spieler->GetMannschaftsteil() <= MannschaftsteilTyp::Sturm) {
            const auto teil = static_cast<std::size_t>(Zahl(spieler->GetMannschaftsteil()));
            gruppen[teil][static_cast<std::size_t>(anzahl[teil]++)] = spieler->GetId();
        }
    const auto passt = [&](int system) {
        int abwehr = -1, mittelfeld = -1, sturm = -1;
        GetSystemVerteilung(system, abwehr, mittelfeld, sturm);
        // All three counts must match exactly, so that the refill has a place for each man in the
        // groups and a man for each outfield place.
        return abwehr == anzahl[Zahl(MannschaftsteilTyp::Abwehr)] &&
               mittelfeld == anzahl[Zahl(MannschaftsteilTyp::Mittelfeld)] &&
               sturm == anzahl[Zahl(MannschaftsteilTyp::Sturm)];
    };
    const int alt = aufstellung.System().GetSystem();
    int neu = 1;
    while (neu <= kAnzahlSysteme && !passt(neu)) ++neu;
    if (neu == alt || neu > kAnzahlSysteme) return false;
    NSpielberechnung::CSystemUmstellung umstellung;
    umstellung.m_iTeamId = m_pLogik->GetTeam(seite)->GetId();
    umstellung.m_u8SystemAlt = static_cast<std::uint8_t>(alt);
    umstellung.m_u8SystemNeu = static_cast<std::uint8_t>(neu);
    // The event gets the old and the new number; alt was read before SetSystem replaces it.
    m_pLogik->GetSpielbericht()->AddEreignis(&umstellung);
    aufstellung.System().SetSystem(neu);
    for (int platz = 1; platz < IAufstellung::kElf; ++platz) {
        const auto teil = static_cast<std::size_t>(Zahl(aufstellung.System().Position(platz).GetMannschaftsteil()));
        // Counts anzahl down while handing out the men, the last of a group first. From here on
        // the counts are used up, and passt would give wrong answers.
        aufstellung.SetSpieler(platz, anzahl[teil] == 0 ? -1 : gruppen[teil][static_cast<std::size_t>(--anzahl[teil])]);
    }
    return true;
}
