/*
 * Plays out attacks, set pieces, penalties and the shoot-out of a match and records them as events
 * in the match report. Angriff draws a kind of chance and a taker, lets Durchbruch decide on a
 * goal, and passes both to Torchance, which fills the event; Torschuss then adds the keeper's
 * flags and records it. Standard and Elfmeter build events of their own. Takers and preparers come
 * from weighted choices kept per side, and those kept in the team data are marked as current by
 * bits in m_u16SchuetzenwahlAktuell. The choices hold pointers into m_setSpieler, so they must be
 * rebuilt whenever those entries move.
 */
#include "match/SpielberechnungLogik.h"

#include "game/EntwicklerOptionen.h"
#include "manager/User.h"
#include "match/GewichteteAuswahl.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/Team.h"

using namespace NSpielberechnung;
using Logik = CSpielberechnungLogik;

namespace {

// Variants from this value on have no preparer, see WaehleVorbereiter. Penalties are recorded with
// it directly.
constexpr int kDirekterSchuss = 14;

/// What the values 0 to 3 of an attack setting add to the weights; an entry is (choice, weight).
using Zuschlaege = std::pair<int, int>[4][4];

// A setting outside 0 to 3 adds nothing. Rows with fewer than four entries are padded with zeros,
// and the test for a weight keeps that padding from being added as choice 0.
void Addiere(CGewichteteAuswahl<int>& auswahl, const Zuschlaege& tabelle, int einstellung) {
    if (einstellung < 0 || einstellung > 3) return;
    for (const auto& [wert, gewicht] : tabelle[einstellung])
        if (gewicht) auswahl.Erhoehen(wert, gewicht);
}

int Koennen(const SSpielerSpieldaten* spieler, int faehigkeit) {
    return spieler->m_pSpieler->GetFaehigkeit(faehigkeit);
}

// The id -1 stands for nobody, both in the recorded events and as an exclusion that matches no
// player.
int IdVon(const SSpielerSpieldaten* spieler) { return spieler ? spieler->m_iSpielerId : -1; }

} // namespace

// Without anyone in the keeper's role the first player of the side stands in, so the result is
// null just for an empty side.
Logik::Spieler Logik::GetTorwartSpieldaten(int seite) const {
    const auto& elf = m_Daten.m_setSpieler[seite];
    for (const auto& spieler : elf)
        if (spieler.m_iRolle == MannschaftsteilTyp::Torwart) return &spieler;
    return elf.empty() ? nullptr : &elf.front();
}

// Draws evenly among the players that fit, with Keiner standing for any team part. The array has
// room for 11, so a side must not hold more entries than that. Null means that nobody fits.
Logik::Spieler Logik::WaehleZufallsSpieldaten(int seite, MannschaftsteilTyp teil, int ausgenommenId) {
    std::array<Spieler, 11> wahl;
    int anzahl = 0;
    for (const auto& spieler : m_Daten.m_setSpieler[seite])
        if ((teil == MannschaftsteilTyp::Keiner || spieler.m_iRolle == teil) && spieler.m_iSpielerId != ausgenommenId)
            wahl[anzahl++] = &spieler;
    return anzahl ? wahl[Wuerfel(anzahl)] : nullptr;
}

// If the wanted part has nobody to offer, the whole side is drawn from instead. The exclusion
// holds in both draws, so a lone excluded player still gives null.
Logik::Spieler Logik::WaehleAusTeil(int seite, MannschaftsteilTyp teil, int ausgenommenId) {
    const Spieler spieler = WaehleZufallsSpieldaten(seite, teil, ausgenommenId);
    return spieler ? spieler : WaehleZufallsSpieldaten(seite, MannschaftsteilTyp::Keiner, ausgenommenId);
}

// The list's order decides: the first entry that is neither excluded nor an unwanted keeper is
// taken.
Logik::Spieler Logik::ErsterKandidat(const STeamSpieldaten::Kandidaten& liste, bool auchTorwart, int ausgenommenId) {
    for (Spieler spieler : liste)
        if (spieler->m_iSpielerId != ausgenommenId && (auchTorwart || spieler->m_iRolle != MannschaftsteilTyp::Torwart))
            return spieler;
    return nullptr;
}

bool Logik::Angriff(int seite) {
    if (HatGeheimeffekt(seite, Geheimeffekt::KeineAngriffe)) return false;
    const Chancenart art = WaehleChancenart(seite);
    const Spieler schuetze = WaehleChancenSpieler(seite, art);
    if (!schuetze) return false;
    // The lucky-shot effect is tested first, and when it hits, Durchbruch is not called at all, so
    // neither its draws nor an offside trap take place.
    const bool tor = (HatGeheimeffekt(seite, Geheimeffekt::Gluecksschuetze) && Zufall(7) == 0) || Durchbruch(schuetze);
    // An attack without a goal counts as carried out even if Torchance records nothing. False
    // comes back here just when a goal was decided but no chance could be recorded for it.
    return Torchance(schuetze, true, art, seite, tor) || !tor;
}

bool Logik::Torchance(Spieler schuetze, bool torwartPrueft, Chancenart art, int seite, bool tor) {
    // Callers may pass null to have the taker drawn here. The keeper check below fails when the
    // other side is empty, and then nothing is recorded.
    if (!schuetze) schuetze = WaehleSchuetze(seite, art);
    const Spieler torwart = GetTorwartSpieldaten(1 - seite);
    if (!schuetze || !torwart) return false;
    CSpielTorchance chance;
    chance.m_iTeamId = TeamId(seite);
    chance.m_iSchuetzeId = schuetze->m_iSpielerId;
    chance.m_iTorwartId = torwart->m_iSpielerId;
    chance.m_u8Wert1 = art;
    chance.m_u8Wert2 = WaehleChancenwert2(art);
    chance.m_u8Angriffsart = WaehleAngriffsart(seite, art);
    if (tor) chance.m_u8Flags |= CSpielTorchance::Tor;
    if (SchussseiteBit(art, schuetze)) chance.m_u8Flags |= CSpielTorchance::StarkerFuss;
    // The preparer depends on the variant and the kind of attack, so both must be filled in before
    // this call.
    chance.m_iVorbereiterId = WaehleVorbereiter(chance.m_u8Wert2, schuetze, seite, chance.m_u8Angriffsart);
    Torschuss(seite, torwartPrueft, chance);
    return true;
}

void Logik::Torschuss(int seite, bool torwartPrueft, CSpielTorchance& chance) {
    // The weight grows with every shot that gets here, whether or not a keeper is there to test
    // it.
    m_aiAbschlussgewicht[seite] += 3;
    if (const Spieler torwart = GetTorwartSpieldaten(1 - seite); torwart && torwartPrueft) {
        const int klasse = m_Daten.m_iLigaKlasse + 1,
                  koennen = Koennen(torwart, Faehigkeit::Reflexe) + Koennen(torwart, Faehigkeit::Paraden);
        // The first draw ignores whether a goal was decided and gets rarer the better the keeper
        // is: with klasse 2 and a match value of 50 it is 50 - 20, about 30 in 1000. The second is
        // for shots that are no goal and gets likelier with him: skills summing to 120 give (6 +
        // 5) * 2 * 2, about 44 in 1000.
        if (Wuerfel(1000) < ZuInt(50 - klasse * torwart->m_iMatchwert * 0.2))
            chance.m_u8Flags |= CSpielTorchance::Parade;
        else if (!chance.IstTor() && Wuerfel(1000) < ZuInt((koennen * 0.05 + torwart->m_iMatchwert * 0.1) * klasse * 2))
            chance.m_u8Flags |= CSpielTorchance::Glanzparade;
    }
    // The flags have to be complete by now, since the event is handed over here.
    m_pSpielbericht->AddEreignis(&chance);
}

bool Logik::Durchbruch(Spieler schuetze) {
    if (GetEntwicklerOptionen().m_bGodmode) return true;
    const int seite = schuetze->m_iSeite;
    const STeamSpieldaten &team = m_Daten.m_aTeam[seite], &gegner = m_Daten.m_aTeam[1 - seite];
    const int stuermer = team.m_aiTeilAnzahl[MannschaftsteilTyp::Sturm],
              verteidiger = gegner.m_aiTeilAnzahl[MannschaftsteilTyp::Abwehr];
    // This must come before the next test, which 0 strikers against 0 defenders would pass, and
    // before Durchbruchwerte, which divides by the number of strikers.
    if (stuermer == 0) return false;
    // Two or three strikers against one defender get through without a draw, as does one against
    // none. Four against two do not, because the rule ends at three strikers.
    if (2 * verteidiger <= stuermer && stuermer <= 3) return true;
    if (gegner.m_Taktik.m_bAbseitsfalle) {
        // A defensive value of 80 springs the trap in about 30 of 1001 cases. The trap is reported
        // for the defending side and ends the attack.
        if (const int linie = static_cast<int>(gegner.m_pTeam->GetDefensivwert());
            linie > 50 && Wuerfel(1001) < linie - 50) {
            Abseitsfalle(1 - seite, true);
            return false;
        }
    }
    const auto [angriff, abwehr] =
        Durchbruchwerte(team.m_afTeilstaerke[MannschaftsteilTyp::Sturm], team.m_aiTeilAnzahl.Summe(), stuermer,
                        gegner.m_afTeilstaerke[MannschaftsteilTyp::Abwehr],
                        gegner.m_afTeilstaerke[MannschaftsteilTyp::Torwart], verteidiger, m_Konstanten.m_fAbwehrdeckel);

    // Rolls a random part on top of a fixed share of the value. With a factor of 2 and a value of
    // 90 the attack rolls below 180 - 30 and adds 30, the defence rolls below 180 - 18 and adds
    // 18: both end just under 180, but the attack starts higher. A range of 0 or less is returned
    // as it is, without a roll.
    const auto wurf = [&](float wert, int teiler, float anteil) {
        const int spanne = ZuInt(m_Konstanten.m_iDurchbruchFaktor * wert);
        return spanne > 0 ? ZuInt(static_cast<float>(Wuerfel(spanne - ZuInt(wert) / teiler)) + wert * anteil) : spanne;
    };
    // The attack is rolled in a statement of its own, which fixes its place before the defence's
    // roll; the operands of a comparison have no set order. A tie goes to the defence.
    const int vorstoss = wurf(angriff, 3, 0.33333334f);
    return DaempfeFuehrung(seite, vorstoss) > wurf(abwehr, 5, 0.2f);
}

std::pair<float, float> Logik::Durchbruchwerte(float sturm, int spieler, int stuermer, float abwehr, float torwart,
                                               int verteidiger, float deckel) {
    // The base goes into both values. A side with fewer than eleven players attacks with its
    // share, so 9 players with a strength of 110 count as 90.
    const float sockel = SSpielKonstanten::m_iDurchbruchSockel;
    float angriff = sockel + (spieler < 11 ? sturm * static_cast<float>(spieler) / 11 : sturm);
    // The keeper weighs one and a half times, and counts as 1.5 further players when the defence
    // is averaged. Against four defenders, a defence of 100 and a keeper of 20 give 130 / 5.5 + 1,
    // about 24.6. One striker worth 150 lies above that, so the attack is capped at deckel times
    // the defence. Against two defenders or fewer there is no cap.
    const float verteidigung = sockel + abwehr + 1.5f * torwart;
    // Each line's strength per player, as the values stand once the base is in.
    if (verteidiger > 2 && (angriff - sockel) / static_cast<float>(stuermer) >
                               1 + (verteidigung - sockel) / (static_cast<float>(verteidiger) + 1.5f))
        angriff = std::min(angriff, deckel * verteidigung);
    return {angriff, verteidigung};
}

int Logik::DaempfeFuehrung(int seite, int angriff) const {
    const auto [daempfung, genugTore, genugVorsprung] = m_afZufallsfaktor;
    const float r = m_fStaerkeverhaeltnis, gast = m_Daten.m_aTeam[1].m_afTeilstaerke.Summe();
    // A visiting side with a strength sum of 0 would mean a division by zero, so the ratio r is
    // used alone then.
    const float q = gast > 0 ? std::max(m_Daten.m_aTeam[0].m_afTeilstaerke.Summe() / gast, r) : r;
    const int tore = m_pSpielbericht->GetTore(seite), vorsprung = tore - m_pSpielbericht->GetTore(1 - seite);
    // The lead is looked at first, then the goals scored. A side that reaches both thresholds has
    // its attack changed twice, the second time starting from the first result.
    for (const auto& [wert, schwelle] : {std::pair(vorsprung, genugVorsprung), std::pair(tore, genugTore)}) {
        // The ratio shifts the thresholds in favour of the stronger side. With r at 1.5 and a
        // threshold of 2 the home side reaches it at 3, the visitors at 1.33 and so with 2 whole
        // goals.
        if (static_cast<float>(wert) < (seite == 0 ? schwelle * r : schwelle / r)) continue;
        // The stronger home side is scaled by a whole number: q at 1.2 with daempfung at 3 gives 0
        // and wipes out the attack, while 6 with 3 doubles it. For the stronger visitors the
        // divisor is kept at 1 or more, because a small q could turn it into 0. In the remaining
        // cases the attack is divided by daempfung.
        if (seite == 0 && r > 1)
            angriff *= ZuInt(q / daempfung);
        else if (seite == 1 && r < 1)
            angriff /= std::max(ZuInt(q * daempfung), 1);
        else
            angriff = ZuInt(static_cast<float>(angriff) / daempfung);
    }
    return angriff;
}

// Builds the side's three choices from base weights and the tactic's four attack settings, and
// keeps them until those settings change. The reference points into that store, so a later call
// for the same side may change what it shows.
const Logik::SAngriffswahl& Logik::Angriffswahl(int seite) const {
    // Every row here adds 4 in total, and every row of the two tables below adds 5. A changed row
    // has to keep its sum if the totals are to stay at 100.
    static constexpr Zuschlaege kArt[] = {
        {{{1, 2}, {2, 1}, {3, 1}}, {{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}, {{1, 4}}},
        {{{1, 2}, {2, 1}, {3, 1}}, {{1, 2}, {3, 2}}, {{3, 4}}, {{1, 2}, {2, 2}}},
        {{{1, 2}, {2, 1}, {3, 1}}, {{2, 4}}, {{1, 4}}, {{1, 2}, {2, 2}}},
    };
    static constexpr Zuschlaege kSchuss[] = {
        {{{1, 2}, {2, 1}, {5, 1}, {11, 1}}, {{4, 5}}, {{1, 5}}, {{2, 5}}},
        {{{1, 2}, {2, 1}, {5, 1}, {11, 1}}, {{1, 5}}, {{2, 5}}, {{1, 5}}},
        {{{1, 2}, {2, 1}, {5, 1}, {11, 1}}, {{5, 5}}, {{11, 5}}, {{1, 5}}},
        {{{2, 1}, {3, 2}, {5, 1}, {11, 1}}, {{3, 5}}, {{1, 5}}, {{1, 5}}},
    };
    static constexpr Zuschlaege kKopfball[] = {
        {{{3, 2}, {10, 1}, {11, 2}}, {{10, 2}, {11, 3}}, {{10, 2}, {11, 3}}, {{10, 2}, {11, 3}}},
        {{{3, 2}, {10, 1}, {11, 2}}, {{10, 2}, {11, 3}}, {{3, 3}, {11, 2}}, {{10, 2}, {11, 3}}},
        {{{3, 2}, {10, 1}, {11, 2}}, {{10, 2}, {11, 3}}, {{11, 5}}, {{10, 2}, {11, 3}}},
        {{{3, 2}, {10, 1}, {11, 2}}, {{3, 4}, {6, 1}}, {{10, 2}, {11, 3}}, {{10, 5}}},
    };
    SAngriffswahl& wahl = m_aAngriffswahl[seite];
    const std::array<int, 4>& einstellung = Taktik(seite).m_aiAngriffsgewicht;
    // The settings are compared by value, so a tactic changed during the match takes effect at the
    // next draw without any notice to this method.
    if (wahl.gemacht && wahl.einstellung == einstellung) return wahl;
    wahl.gemacht = true;
    wahl.einstellung = einstellung;
    // The base weights sum to 88 and the three rows bring 12 more, so with settings from 0 to 3
    // the weights read as percentages. The first setting plays no part in the kind of chance,
    // hence the i + 1.
    wahl.chancenart = CGewichteteAuswahl<int>(0, {{1, 52}, {2, 32}, {3, 4}});
    for (int i = 0; i < 3; ++i) Addiere(wahl.chancenart, kArt[i], einstellung[i + 1]);
    wahl.schuss = CGewichteteAuswahl<int>(
        0, {{1, 54}, {2, 5}, {3, 1}, {4, 1}, {5, 10}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 2}, {11, 3}});
    wahl.kopfball = CGewichteteAuswahl<int>(0, {{3, 25}, {6, 5}, {9, 3}, {10, 20}, {11, 27}});
    // Both bases sum to 80 and four rows of 5 make 100. A second setting of 1, for example, lifts
    // choice 1 of the shots by 5.
    for (int i = 0; i < 4; ++i) {
        Addiere(wahl.schuss, kSchuss[i], einstellung[i]);
        Addiere(wahl.kopfball, kKopfball[i], einstellung[i]);
    }
    return wahl;
}

Chancenart Logik::WaehleChancenart(int seite) const {
    return static_cast<Chancenart>(Angriffswahl(seite).chancenart.Waehle());
}

std::uint8_t Logik::WaehleChancenwert2(Chancenart art) {
    // The lists stand in the order of the enum values from Schuss to Elfmeter, because art is the
    // index. The last two hold just variants 14 and 15, so these chances get no preparer. Kinds
    // outside the range get 0.
    static const CGewichteteAuswahl<std::uint8_t> kVarianten[] = {
        CGewichteteAuswahl<std::uint8_t>(0, {{1, 84}, {2, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 3}, {8, 6}}),
        CGewichteteAuswahl<std::uint8_t>(0, {{9, 45}, {10, 7}, {11, 20}, {12, 25}, {13, 3}}),
        CGewichteteAuswahl<std::uint8_t>(0, {{14, 30}, {15, 70}}),
        CGewichteteAuswahl<std::uint8_t>(0, {{14, 100}}),
    };
    return art >= Chancenart::Schuss && art <= Chancenart::Elfmeter ? kVarianten[Zahl(art) - 1].Waehle() : 0;
}

Angriffsart Logik::WaehleAngriffsart(int seite, Chancenart art) const {
    const bool schuss = art == Chancenart::Schuss;
    // Just shots and headers have a way in which the attack came about; the other kinds need no
    // draw.
    if (!schuss && art != Chancenart::Kopfball) return Angriffsart::Keine;
    const SAngriffswahl& wahl = Angriffswahl(seite);
    return static_cast<Angriffsart>((schuss ? wahl.schuss : wahl.kopfball).Waehle());
}

// Finds the first player of the manager's list for this set piece who is on the pitch for this
// side and is not excluded. The side is checked because the lookup goes by id alone. Null for a
// side without a user leaves the choice to the caller.
Logik::Spieler Logik::GetStandardschuetze(int seite, StandardArt art, bool schuetzen, int ausgenommenId) const {
    const CUser* user = m_Daten.IstUserTeam(seite) ? m_Daten.GetUserDerSeite(seite) : nullptr;
    if (!user) return nullptr;
    const CStandardSituation& plan = user->m_aStandardsituationen[Zahl(art)];
    for (int id : schuetzen ? plan.m_viSchuetzen : plan.m_bZweiteListe ? plan.m_viZiel1 : plan.m_viZiel2)
        if (const Spieler spieler = FindeSpielerSpieldaten(id);
            spieler && spieler->m_iSeite == seite && id != ausgenommenId)
            return spieler;
    return nullptr;
}

Logik::Spieler Logik::WaehleChancenSpieler(int seite, Chancenart art) {
    static constexpr Zuschlaege kNachRaum = {
        {{2, 5}, {3, 10}, {4, 5}}, {{2, 15}, {3, 5}}, {{2, 5}, {3, 10}, {4, 5}}, {{3, 5}, {4, 15}}};
    const bool elfmeter = art == Chancenart::Elfmeter;
    // In 85 of 101 cases a penalty or free kick goes to a planned or top-ranked taker. The rest,
    // and the other kinds of chance, go on to WaehleSchuetze.
    if ((elfmeter || art == Chancenart::Freistoss) && Wuerfel(101) < 85) {
        if (m_Daten.IstUserTeam(seite)) {
            // The base weights sum to 380 and a spacing setting from 0 to 3 adds 20, so choice 5
            // comes up in 300 of 400 draws. The draw is made for free kicks only; a penalty has
            // its own list.
            CGewichteteAuswahl<int> freistoss(5, {{2, 30}, {3, 20}, {4, 30}, {5, 300}});
            Addiere(freistoss, kNachRaum, Taktik(seite).m_iRaumaufteilung);
            if (const Spieler spieler = GetStandardschuetze(
                    seite, elfmeter ? StandardArt::Elfmeter : static_cast<StandardArt>(freistoss.Waehle()), true))
                return spieler;
        }
        // Reached for computer sides, and for a user's side when nobody on the drawn list can take
        // the kick. The keeper may step up for a penalty but not for a free kick.
        if (const Spieler spieler =
                ErsterKandidat(elfmeter ? m_Daten.Schussliste(seite) : m_Daten.Kombiliste(seite), elfmeter))
            return spieler;
    }
    return WaehleSchuetze(seite, art);
}

Logik::Spieler Logik::WaehleSchuetze(int seite, Chancenart art) {
    if (const bool elfmeter = art == Chancenart::Elfmeter; elfmeter || art == Chancenart::Freistoss) {
        const auto& liste = elfmeter ? m_Daten.Schussliste(seite) : m_Daten.Kombiliste(seite);
        // Takes the second name on the list, as the first is the one WaehleChancenSpieler prefers.
        // With an empty list the inner call gives -1, which excludes nobody.
        const Spieler zweiter = ErsterKandidat(liste, elfmeter, IdVon(ErsterKandidat(liste, elfmeter)));
        return zweiter ? zweiter : WaehleZufallsSpieldaten(1 - seite);
    }
    const bool schuss = art == Chancenart::Schuss;
    const MannschaftsteilTyp teil = Teilwahl(seite, art).Waehle();
    // An own goal is scored by a player of the other side, so the taker comes from there.
    if (art == Chancenart::Eigentor) return WaehleAusTeil(1 - seite, teil);
    // The part is drawn first and then the player within it by skill. If nobody can be drawn, any
    // player of the side is taken with equal chances.
    const Spieler schuetze = Schuetzenwahl(seite, schuss, teil).Waehle();
    return schuetze ? schuetze : WaehleZufallsSpieldaten(seite);
}

// Gives the shares of the team parts for a kind of chance, adjusted to who is on the pitch. Slot 0
// is for shots, 1 for headers and 2 for everything else, and each has the bit of the same number.
// Code that changes the counts or means has to clear the bits, or the old shares stay in use.
const STeamSpieldaten::Teilwahl& Logik::Teilwahl(int seite, Chancenart art) {
    using Teile = STeamSpieldaten::Teilwahl;
    STeamSpieldaten& team = m_Daten.m_aTeam[seite];
    const bool schuss = art == Chancenart::Schuss;
    const int index = schuss ? 0 : art == Chancenart::Kopfball ? 1 : 2;
    STeamSpieldaten::STeilwahl& wahl = team.m_aTeilwahl[static_cast<std::size_t>(index)];
    // The shares follow the team parts' counts and means, which change only with an evaluation or a count.
    if (team.m_u16SchuetzenwahlAktuell >> index & 1) return wahl.auswahl;
    team.m_u16SchuetzenwahlAktuell |= static_cast<std::uint16_t>(1u << index);
    Teile& teile = wahl.auswahl;
    teile = schuss                        ? Teile(MannschaftsteilTyp::Keiner, {{MannschaftsteilTyp::Sturm, 53},
                                                                               {MannschaftsteilTyp::Mittelfeld, 42},
                                                                               {MannschaftsteilTyp::Abwehr, 5}})
            : art == Chancenart::Kopfball ? Teile(MannschaftsteilTyp::Keiner, {{MannschaftsteilTyp::Sturm, 60},
                                                                               {MannschaftsteilTyp::Mittelfeld, 20},
                                                                               {MannschaftsteilTyp::Abwehr, 20}})
                                          : Teile(MannschaftsteilTyp::Keiner, {{MannschaftsteilTyp::Abwehr, 80},
                                                                               {MannschaftsteilTyp::Mittelfeld, 10},
                                                                               {MannschaftsteilTyp::Torwart, 10}});
    // Each of the two signs of a weak attack moves 40 percent of the strikers' current share to
    // midfield, rounded down. For a shot with both signs, 53 gives up 21 and then 12 of the
    // remaining 32, leaving 20 against 75 for midfield.
    for (bool schwacherSturm : {team.m_aiTeilAnzahl[MannschaftsteilTyp::Sturm] < 2,
                                team.m_afTeilschnitt[MannschaftsteilTyp::Sturm] <=
                                    0.7f * team.m_afTeilschnitt[MannschaftsteilTyp::Mittelfeld]}) {
        const int anteil = schwacherSturm ? 4 * teile.Gewicht(MannschaftsteilTyp::Sturm) / 10 : 0;
        teile.Erhoehen(MannschaftsteilTyp::Sturm, -anteil);
        teile.Erhoehen(MannschaftsteilTyp::Mittelfeld, anteil);
    }
    // Empty parts go after the shift. With no striker left, midfield has by then received its
    // portion of the strikers' share, which an earlier removal would have lost.
    for (auto teil : {MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm})
        if (team.m_aiTeilAnzahl[teil] == 0) teile.Entfernen(teil);
    return teile;
}

const STeamSpieldaten::Schuetzenwahl& Logik::Schuetzenwahl(int seite, bool schuss, MannschaftsteilTyp teil) {
    STeamSpieldaten& team = m_Daten.m_aTeam[seite];
    // Shots take the first block of slots, one for each team part and one for Keiner, and headers
    // the block behind it. The bits follow those used by Teilwahl in the same 16-bit field, so
    // more parts or kinds of choice must still fit there.
    const int index = (schuss ? 0 : kAnzahlMannschaftsteile + 1) + Zahl(teil) + 1,
              bit = static_cast<int>(team.m_aTeilwahl.size()) + index;
    STeamSpieldaten::Schuetzenwahl& auswahl = team.m_aSchuetzenwahl[static_cast<std::size_t>(index)].auswahl;
    // The players' skills do not change during a match, and their match values and places only with an evaluation.
    if (team.m_u16SchuetzenwahlAktuell >> bit & 1) return auswahl;
    team.m_u16SchuetzenwahlAktuell |= static_cast<std::uint16_t>(1u << bit);
    // The old entries point to players of an earlier state and have to go before the list is
    // filled again.
    auswahl.Leeren();
    for (const auto& s : m_Daten.m_setSpieler[seite]) {
        if (teil != MannschaftsteilTyp::Keiner && s.m_iRolle != teil) continue;
        const int gewicht =
            s.m_iMatchwert + (schuss
                                  ? Koennen(&s, Faehigkeit::Schussgenauigkeit) + Koennen(&s, Faehigkeit::Schusskraft)
                                  : Koennen(&s, Faehigkeit::Kopfball) + Koennen(&s, Faehigkeit::Spielintelligenz) / 2);
        using enum IdealpositionTyp;
        // Players in wide positions are drawn less often in the middle of the goal action: a
        // weight of 150 becomes 105 for a shot and 75 for a header.
        const bool aussen =
            IstEinsVon(s.m_iIdealposition, VerteidigerLinks, VerteidigerRechts, VerteidigerAussen, MittelfeldLinks,
                       MittelfeldRechts, MittelfeldAussen, SturmLinks, SturmRechts, SturmAussen);
        auswahl.Hinzufuegen(&s, aussen ? gewicht * (schuss ? 7 : 5) / 10 : gewicht);
    }
    return auswahl;
}

// Returns the id of the player who set up the chance, or -1 if there is none. The taker is
// excluded on every path, so nobody prepares his own chance.
int Logik::WaehleVorbereiter(int variante, Spieler schuetze, int seite, Angriffsart art) {
    if (variante >= kDirekterSchuss) return -1;
    const int id = schuetze->m_iSpielerId;
    const bool ecke = art == Angriffsart::Ecke;
    // From other attacks the preparer comes from a part that suits the kind of attack. Corners and
    // crossed free kicks go on to the players named for set pieces.
    if (!ecke && art != Angriffsart::Freistossflanke)
        return IdVon(WaehleAusTeil(seite, WaehleTorchancenwert2(art), id));
    Spieler spieler = nullptr;
    if (m_Daten.IstUserTeam(seite))
        spieler = GetStandardschuetze(seite,
                                      !ecke        ? StandardArt::FreistossDirekt
                                      : Wuerfel(2) ? StandardArt::EckeLinks
                                                   : StandardArt::EckeRechts,
                                      false, id);
    // The manager's plan comes first, then the ranking by skill without the keeper, and last
    // anyone but the taker.
    if (!spieler)
        spieler = ErsterKandidat(ecke ? m_Daten.Genauigkeitsliste(seite) : m_Daten.Kombiliste(seite), false, id);
    return IdVon(spieler ? spieler : WaehleZufallsSpieldaten(seite, MannschaftsteilTyp::Keiner, id));
}

MannschaftsteilTyp Logik::WaehleTorchancenwert2(Angriffsart art) {
    using enum MannschaftsteilTyp;
    using Teile = CGewichteteAuswahl<MannschaftsteilTyp, 3>;
    // The preparer's team part by the way the attack came about; the choices are made once.
    static const Teile kTeile[] = {
        Teile(Keiner, {{Abwehr, 5}, {Mittelfeld, 40}, {Sturm, 55}}),
        Teile(Keiner, {{Abwehr, 25}, {Mittelfeld, 65}, {Sturm, 7}}),
        Teile(Keiner, {{Abwehr, 15}, {Mittelfeld, 70}, {Sturm, 15}}),
        Teile(Keiner, {{Abwehr, 70}, {Mittelfeld, 28}, {Sturm, 2}}),
        Teile(Keiner, {{Abwehr, 30}, {Mittelfeld, 50}, {Sturm, 20}}),
        Teile(Keiner, {{Abwehr, 80}, {Mittelfeld, 10}, {Sturm, 10}}),
        Teile(Keiner, {{Abwehr, 80}, {Mittelfeld, 10}, {Sturm, 10}}),
        Teile(Keiner, {{Abwehr, 80}, {Mittelfeld, 10}, {Sturm, 10}}),
        Teile(Keiner, {{Abwehr, 15}, {Mittelfeld, 80}, {Sturm, 5}}),
    };
    // The row is found by the enum value less 1, so the table has to keep that order. A value
    // outside 1 to 9 gives Keiner, which WaehleAusTeil takes as the whole side.
    return Zahl(art) < 1 || Zahl(art) > 9 ? Keiner : kTeile[Zahl(art) - 1].Waehle();
}

// For a shot the flag is drawn, in 80 of 101 cases for foot 1, 40 for foot 0 and 20 for foot 2. A
// header never gets it, and the remaining kinds get it without a draw when the foot is 1.
bool Logik::SchussseiteBit(Chancenart art, Spieler schuetze) {
    const int fuss = schuetze->m_pSpieler->GetStarkerFuss();
    if (art == Chancenart::Schuss) return Wuerfel(101) < (fuss == 0 ? 40 : fuss == 1 ? 80 : fuss == 2 ? 20 : 0);
    return art != Chancenart::Kopfball && fuss == 1;
}

bool Logik::BestochenerStandard(int seite) {
    AddFehlentscheidung(TeamId(seite), Fehlentscheidungsart::Bestochen);
    m_Daten.m_aTeam[seite].m_iBestechungsMinute = -1;
    // A penalty for the side or a foul by its opponent follows with equal chances. The method
    // reports true even if the penalty was not carried out.
    if (Zufall(2))
        Elfmeter(seite, nullptr, false, false);
    else
        Foulspiel(1 - seite);
    return true;
}

bool Logik::Standard(int seite) {
    const STeamSpieldaten& team = m_Daten.m_aTeam[seite];
    const auto& gegner = m_Daten.m_aTeam[1 - seite].m_afTeilstaerke;
    const float sturm = team.m_afTeilstaerke[MannschaftsteilTyp::Sturm];
    // The attack gets through with its share of the total: 100 against a defence of 100 and a
    // keeper of 40 makes 100 of 260, about 38 percent. The lower limit of 1 keeps the range valid
    // when all strengths are 0.
    const bool durch =
        static_cast<float>(Wuerfel(std::max(
            ZuInt(gegner[MannschaftsteilTyp::Abwehr] + 1.5f * gegner[MannschaftsteilTyp::Torwart] + sturm - 1) + 1,
            1))) < sturm;
    // A corner may arise even when the attack was stopped, though half as often. A breakthrough
    // without a corner still gives a small chance.
    const bool ecke = Wuerfel(100) < (durch ? 20 : 10);
    if (!durch && !ecke) return false;

    CSpielKleineTorChance chance;
    // The split of 52 to 32 after a corner matches the base weights for kinds 1 and 2 in
    // Angriffswahl. No goal flag is set here, and Torschuss is not involved, so the keeper is not
    // tested.
    chance.m_u8Wert1 = !ecke ? WaehleChancenart(seite) : Zufall(84) < 52 ? Chancenart::Schuss : Chancenart::Kopfball;
    chance.m_u8Wert2 = WaehleChancenwert2(chance.m_u8Wert1);
    chance.m_u8Angriffsart = ecke ? Angriffsart::Ecke : WaehleAngriffsart(seite, chance.m_u8Wert1);
    const Spieler schuetze = WaehleChancenSpieler(seite, chance.m_u8Wert1), torwart = GetTorwartSpieldaten(1 - seite);
    if (!schuetze || !torwart) return false;
    chance.m_iTeamId = TeamId(seite);
    chance.m_iSchuetzeId = schuetze->m_iSpielerId;
    chance.m_iTorwartId = torwart->m_iSpielerId;
    chance.m_iVorbereiterId = WaehleVorbereiter(chance.m_u8Wert2, schuetze, seite, chance.m_u8Angriffsart);
    m_pSpielbericht->AddEreignis(&chance);
    return true;
}

bool Logik::ElfmeterTrifft(Spieler schuetze) {
    const Spieler torwart = GetTorwartSpieldaten(1 - schuetze->m_iSeite);
    // Weak nerves are asked first and win if a player has both traits.
    const int nerven = schuetze->m_pSpieler->HatEigenschaft(Eigenschaft::Nervenschwach) ? -20
                       : schuetze->m_pSpieler->HatEigenschaft(Eigenschaft::Nervenstark) ? 10
                                                                                        : 0;
    // Accuracy 70 and power 60 against reflexes of 80 give 700 + 130 - 160 = 670, a hit in about
    // two of three cases. Against an empty side there is no keeper and the kick counts as missed.
    return torwart && Wuerfel(1001) < 700 + Koennen(schuetze, Faehigkeit::Schussgenauigkeit) +
                                          Koennen(schuetze, Faehigkeit::Schusskraft) -
                                          2 * Koennen(torwart, Faehigkeit::Reflexe) + nerven;
}

// Takes one penalty, in play or in the shoot-out, and returns whether it ended in a goal, a
// rebound included. In play it leaves two events, the penalty and then the chance.
bool Logik::Elfmeter(int seite, Spieler schuetze, bool elfmeterschiessen, bool nachKarte) {
    // The effects against penalties and attacks hold during play. KeineAngriffe on either side is
    // enough to stop the penalty, but the shoot-out is never blocked.
    if (!elfmeterschiessen &&
        (HatGeheimeffekt(seite, Geheimeffekt::KeineElfmeter) || HatGeheimeffekt(0, Geheimeffekt::KeineAngriffe) ||
         HatGeheimeffekt(1, Geheimeffekt::KeineAngriffe)))
        return false;
    if (!schuetze) schuetze = WaehleChancenSpieler(seite, Chancenart::Elfmeter);
    if (!schuetze) return false;
    CSpielerElfmeter strafstoss;
    CSpielElfmeter schuss;
    // One reference lets the common fields be filled once for both event types. Just the event for
    // play has the extra slots for the rebound and the foul.
    CSpielElfmeter& elfmeter = elfmeterschiessen ? schuss : strafstoss;
    elfmeter.m_iTeamId = TeamId(seite);
    elfmeter.m_iSchuetzeId = schuetze->m_iSpielerId;
    elfmeter.m_iTorwartId = IdVon(GetTorwartSpieldaten(1 - seite));
    elfmeter.m_bTor = ElfmeterTrifft(schuetze);
    if (elfmeter.m_bTor) {
        elfmeter.m_eElfmeterTyp = static_cast<ElfmeterTyp>(1 + Wuerfel(6));
    } else {
        // Two rolls tell a save from a miss: a power roll below the accuracy roll means saved,
        // otherwise, ties included, the ball went wide. More power thus makes a miss likelier than
        // a save.
        const int wucht = Wuerfel(Koennen(schuetze, Faehigkeit::Schusskraft) + 1);
        elfmeter.m_eElfmeterTyp = wucht < Wuerfel(Koennen(schuetze, Faehigkeit::Schussgenauigkeit) + 1)
                                      ? ElfmeterTyp::Gehalten
                                      : ElfmeterTyp::Verschossen;
    }
    // A kick in the shoot-out ends here, with no rebound, no foul and no chance event.
    if (elfmeterschiessen) {
        m_pSpielbericht->AddEreignis(&schuss);
        return schuss.m_bTor;
    }
    CSpielTorchance chance;
    chance.m_u8Wert1 = Chancenart::Elfmeter;
    // A fifth of the failed penalties bring a rebound. In 1 of 11 cases it falls to the taker,
    // otherwise to anyone of the side but its keeper, and it goes in half the time. The penalty
    // keeps its original taker, while the chance is credited to the rebounder and counts as a
    // shot.
    if (!elfmeter.m_bTor && Wuerfel(100) < 20) {
        if (const Spieler nachschuetze =
                Wuerfel(11) == 0
                    ? schuetze
                    : WaehleZufallsSpieldaten(seite, MannschaftsteilTyp::Keiner, IdVon(GetTorwartSpieldaten(seite)))) {
            schuetze = nachschuetze;
            elfmeter.m_bTor = Wuerfel(2) != 0;
            strafstoss.m_aiSchiessen[CSpielerElfmeter::Nachschuetze] = schuetze->m_iSpielerId;
            chance.m_u8Wert1 = Chancenart::Schuss;
        }
    }
    // The foul is named before anything is recorded, because the last event in the report may be
    // the card that led to the penalty. If no offender can be named, nothing is recorded at all.
    if (!nachKarte && !BenenneFoulDesElfmeters(seite, schuetze->m_iSpielerId, strafstoss)) return false;
    chance.m_iTeamId = elfmeter.m_iTeamId;
    chance.m_iSchuetzeId = schuetze->m_iSpielerId;
    chance.m_iTorwartId = elfmeter.m_iTorwartId;
    chance.m_u8Wert2 = kDirekterSchuss;
    if (elfmeter.m_bTor) chance.m_u8Flags |= CSpielTorchance::Tor;
    if (SchussseiteBit(Chancenart::Elfmeter, schuetze)) chance.m_u8Flags |= CSpielTorchance::StarkerFuss;
    m_pSpielbericht->AddEreignis(&strafstoss);
    // The penalty stays in the report, but without a keeper on the other side there is no chance
    // to test.
    if (chance.m_iTorwartId == -1) return false;
    Torschuss(seite, true, chance);
    return elfmeter.m_bTor;
}

// The report must end with a card, which the caller has checked: the last event is read as one
// without a further test.
int Logik::VerursacherNachKarte(const CSpielbericht& bericht) {
    const auto& ereignisse = bericht.AlleEreignisse();
    // The event before the card by its place: a running number is kept in 16 bits, and so names no place past the
    // 65,536th event, which a live match read from a savegame may have.
    const CSpielEreignis* davor = ereignisse.size() >= 2 ? ereignisse[ereignisse.size() - 2].get() : nullptr;
    return davor && davor->m_eTyp == SpielEreignisse_e::Verletzung
               ? static_cast<const CSpielerVerletzung*>(davor)->m_aiWerte[CSpielerVerletzung::Verletzter]
               : static_cast<const CSpielerKarte*>(ereignisse.back().get())->m_iSpielerId;
}

bool Logik::BenenneFoulDesElfmeters(int seite, int schuetzeId, CSpielerElfmeter& elfmeter) {
    // Draws the usual part in 70 percent of cases, midfield in 20 and the rare part in 10.
    const auto teil = [](MannschaftsteilTyp meist, MannschaftsteilTyp selten) {
        return CGewichteteAuswahl<MannschaftsteilTyp>(meist,
                                                      {{meist, 70}, {MannschaftsteilTyp::Mittelfeld, 20}, {selten, 10}})
            .Waehle();
    };
    int& verursacher = elfmeter.m_aiSchiessen[CSpielerElfmeter::Verursacher];
    if (const CSpielEreignis* letztes = m_pSpielbericht->GetLetztesEreignis();
        letztes && letztes->m_eTyp == SpielEreignisse_e::Karte) {
        verursacher = VerursacherNachKarte(*m_pSpielbericht);
    } else {
        verursacher = IdVon(WaehleAusTeil(1 - seite, teil(MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Torwart)));
    }
    // The taker himself is not drawn as the fouled player. If nobody else is left the slot holds
    // -1, which does not fail the call; just a missing offender does.
    elfmeter.m_aiSchiessen[CSpielerElfmeter::Gefoulter] =
        IdVon(WaehleAusTeil(seite, teil(MannschaftsteilTyp::Sturm, MannschaftsteilTyp::Abwehr), schuetzeId));
    return verursacher != -1;
}

bool Logik::ElfmeterReihenfolge(const SSpielerSpieldaten& a, const SSpielerSpieldaten& b) {
    const auto eignung = [](const CSpieler* s) {
        // The entries are compared from left to right, so nerves outrank power: a strong-nerved
        // player with power 40 kicks before an ordinary one with 90, and he before a weak-nerved
        // one with 95.
        return std::tuple(s->HatEigenschaft(Eigenschaft::Nervenstark), !s->HatEigenschaft(Eigenschaft::Nervenschwach),
                          s->GetFaehigkeit(Faehigkeit::Schusskraft));
    };
    return eignung(a.m_pSpieler) > eignung(b.m_pSpieler);
}

// Appends to the side's list, so the caller empties it first. If at least one of the manager's
// takers is on the pitch, the list stays with those names, without duplicates; otherwise the whole
// side is ranked.
void Logik::SortiereElfmeterschuetzen(int seite) {
    std::vector<int>& liste = m_avElfmeterSchuetzen[seite];
    // A manager's takers kick for his side only when they stand on its pitch.
    if (const CUser* user = m_Daten.IstUserTeam(seite) ? m_Daten.GetUserDerSeite(seite) : nullptr)
        for (int id : user->m_aStandardsituationen[Zahl(StandardArt::Elfmeter)].m_viSchuetzen)
            if (const Spieler spieler = FindeSpielerSpieldaten(id);
                spieler && spieler->m_iSeite == seite && !Enthaelt(liste, id))
                liste.push_back(id);
    if (!liste.empty()) return;
    // A copy is sorted, because the kept choices point into the original entries. The stable sort
    // leaves equal players in their order on the pitch.
    auto elf = m_Daten.m_setSpieler[seite];
    std::stable_sort(elf.begin(), elf.end(), ElfmeterReihenfolge);
    for (const auto& spieler : elf) liste.push_back(spieler.m_iSpielerId);
}

// Carries out one kick per call and returns true once the shoot-out is decided.
bool Logik::ElfmeterschiessenSchritt() {
    if (std::exchange(m_bElfmeterschiessenNeu, false)) {
        // The shoot-out starts from no kick, with each side's takers listed afresh.
        m_aiElfmeterSchuesse = {};
        m_aiNaechsterSchuetze = {};
        m_aiElfmeterTore = {};
        for (int seite : {0, 1}) {
            m_avElfmeterSchuetzen[seite].clear();
            SortiereElfmeterschuetzen(seite);
        }
    }
    // The side with fewer kicks is next, and side 0 when they are level, so the two take turns
    // with side 0 starting.
    const int s = m_aiElfmeterSchuesse[0] > m_aiElfmeterSchuesse[1];
    // The index wraps round, so the first taker comes again after the last. If a listed player is
    // no longer found, Elfmeter chooses a taker itself. A side without takers scores nothing, but
    // its kick is counted below so that the turns go on.
    if (const auto& liste = m_avElfmeterSchuetzen[s]; !liste.empty())
        m_aiElfmeterTore[s] +=
            Elfmeter(s, FindeSpielerSpieldaten(liste[m_aiNaechsterSchuetze[s]++ % liste.size()]), true, false);
    const int schuesse = ++m_aiElfmeterSchuesse[s], andere = m_aiElfmeterSchuesse[1 - s],
              vorsprung = m_aiElfmeterTore[s] - m_aiElfmeterTore[1 - s];
    // Over the first five kicks each, a side has won once its lead exceeds the kicks the other has
    // left. At 3 to 0 after three each, 3 is more than 5 - 3, so it ends; at 2 to 0 it goes on.
    if (schuesse < 6 && andere < 6) return vorsprung > 5 - andere || -vorsprung > 5 - schuesse;
    // From the sixth kick on, the score counts only when both have kicked equally often. An empty
    // side ends the shoot-out even when level, as it might otherwise never be decided.
    return schuesse == andere && (vorsprung != 0 || m_Daten.m_setSpieler[0].empty() || m_Daten.m_setSpieler[1].empty());
}
