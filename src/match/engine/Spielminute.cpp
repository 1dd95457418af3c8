/*
 * Plays one minute of a match. Minute brings the grades and, in a live match, the strengths up to
 * date, makes sure that both elevens are big enough, and then offers the minute to chances,
 * incidents, planned changes and offside traps until one of them takes it; what is left may go to
 * PruefeStandard and, live, to a comment. Strength, pressing and the mood of the crowd flow
 * together in BerechneChancenraten. That method also moves a constant on with each call, so it is
 * called when something has changed and not at will. The mood is read from the report's events,
 * continuing where the last minute stopped.
 */
#include "match/SpielberechnungLogik.h"

#include "clubs/Verein.h"
#include "match/Spielbericht.h"
#include "teams/Team.h"

using namespace NSpielberechnung;

// Ends the match without play if a side has fewer than seven men, and returns false then. The home
// side is looked at first, so if both are short, it is the one that decides the award. A count
// passed in is used if it is not negative; otherwise the team is asked.
bool CSpielberechnungLogik::GenugSpieler(const std::array<int, 2>& aufgestellt) {
    for (int seite : {0, 1}) {
        // Between two evaluations only a manager's command can change an eleven.
        const bool bekannt = m_Daten.m_pSpielbericht && !m_Daten.IstUserTeam(seite);
        // A player who has left the squad since he came on plays the match out: the squad's count misses him.
        const auto ausgeschieden = [&] {
            return static_cast<int>(
                std::ranges::count_if(m_Daten.m_setSpieler[seite], [&](const SSpielerSpieldaten& spieler) {
                    return !m_apTeam[seite]->EnthaeltSpieler(spieler.m_iSpielerId);
                }));
        };
        if ((bekannt                   ? static_cast<int>(m_Daten.m_setSpieler[seite].size())
             : aufgestellt[seite] >= 0 ? aufgestellt[seite]
                                       : m_apTeam[seite]->GetAnzahlAufgestellte() + ausgeschieden()) >= 7)
            continue;
        m_pSpielbericht->WerteKampflos(seite == 0);
        m_u8Minute = 121;
        m_bBeendet = true;
        return false;
    }
    return true;
}

// Returns true if the match was ended for want of players, false after a minute that was played.
bool CSpielberechnungLogik::Minute() {
    const bool live = m_pSpielbericht->IsLiveBerechnung();
    // Grades are refreshed at every fifth step, before anything in this minute can change them.
    if (m_u8Minutenschritt++ % 5 == 0) m_pSpielbericht->BerechneNoten(false, m_Noten, *this);
    if (live)
        for (int seite : {0, 1}) m_Daten.BerechneTeamstaerke(seite);
    m_pSpielbericht->SetMinute(m_u8Minute);
    if (m_u8Spielminute % 4 == 1) AktualisiereBallbesitz();
    // Mostly both elevens are known and big enough, which is answered here.
    const auto genug = [this](int seite) {
        return !m_Daten.IstUserTeam(seite) && m_Daten.m_setSpieler[seite].size() >= 7;
    };
    if (!(m_Daten.m_pSpielbericht && genug(0) && genug(1)) && !GenugSpieler()) {
        // A live match awarded for want of players ends here, with no final whistle: its elevens lose the players
        // who have left the squad or are out meanwhile, as at the final whistle.
        if (live) RaeumeElfen();
        return true;
    }
    if (live)
        for (int seite : {0, 1}) PruefeDrangphase(seite);
    AktualisiereStimmung();

    // A minute has at most one main incident.
    const int s = m_u8Minute % 2, o = 1 - s;
    // The order is part of the rules, because each step that returns true keeps the later ones
    // from being asked. A quick calculation leaves out the incidents.
    if (SpieleChance(s) || SpieleChance(o) || (!m_bSchnellrechnung && PruefeZwischenfaelle(s))) return false;
    if (PruefeGeplanteWechsel(m_u8Minute, false) || PruefeAbseitsfalle(s) || PruefeAbseitsfalle(o)) return false;
    // The second side gets its try only if the first one's came to nothing.
    if (!PruefeStandard(s)) PruefeStandard(o);
    if (live) Kommentiere();
    return false;
}

// Returns whether the chance has used up the minute, as reported by the attack or the penalty;
// without a chance it is false.
[[gnu::always_inline]] inline bool CSpielberechnungLogik::SpieleChance(int seite) {
    const Chance chance = Chancenentscheidung(seite);
    return chance == Chance::Angriff ? Angriff(seite)
                                     : chance == Chance::Elfmeter && Elfmeter(seite, nullptr, false, false);
}

[[gnu::always_inline]] inline CSpielberechnungLogik::Chance CSpielberechnungLogik::Chancenentscheidung(int seite) {
    // The roll runs from 1 to 1000, so a rate of 25 gives a chance in 25 of 1000 minutes.
    if (static_cast<float>(Wuerfel(1000) + 1) > Minutenrate(seite)) {
        // A badly drilled offside trap makes chances of its own.
        if (!Taktik(1 - seite).m_bAbseitsfalle) return Chance::Keine;
        const int abwehr = static_cast<int>(m_apTeam[1 - seite]->GetDefensivwert());
        // The worse the defending team's value, the likelier the trap fails: at 30, the rolls 0 to
        // 20 out of 1001 let the chance through, about two in a hundred. From 50 upwards it does
        // not happen.
        if (abwehr >= 50 || Wuerfel(1001) > 50 - abwehr) return Chance::Keine;
        Abseitsfalle(1 - seite, false);
    }
    // A side with no midfielder loses most of its chances: only the rolls 0 to 10 out of 100 go
    // on.
    if (m_Daten.m_aTeam[seite].m_aiTeilAnzahl[MannschaftsteilTyp::Mittelfeld] == 0 && Wuerfel(100) > 10)
        return Chance::Keine;
    // One chance in 78 is a penalty.
    return Wuerfel(78) == 0 ? Chance::Elfmeter : Chance::Angriff;
}

void CSpielberechnungLogik::PruefeDrangphase(int seite) {
    const int m = m_u8Minute, vorgabe = Taktik(seite).m_iDrangphase;
    // Setting 1 presses in the first 15 minutes, 2 while behind, 3 throughout, 4 from 75 to 90 and
    // again from 105. Other values mean no pressing.
    const bool drang = (vorgabe == 1 && m < 16) ||
                       (vorgabe == 2 && m_pSpielbericht->GetTore(seite) < m_pSpielbericht->GetTore(1 - seite)) ||
                       vorgabe == 3 || (vorgabe == 4 && ((m >= 75 && m <= 90) || m >= 105));
    // The rates are recalculated when pressing starts or stops, not in each minute of it.
    if (std::exchange(m_abDrangphase[seite], drang) != drang) BerechneChancenraten();
    // The minutes add up over the match; BerechneTeamstaerke takes them as extra tiredness once
    // they exceed what the team can bear.
    m_Daten.m_aiDrangMinuten[seite] += drang;
}

void CSpielberechnungLogik::AktualisiereBallbesitz() {
    // The two shares add up to about 100: a strength ratio of 1 gives 50 and 50, a ratio of 1.2
    // gives 60 and 40.
    const int heimAnteil = ZuInt(m_fStaerkeverhaeltnis * 50), gastAnteil = ZuInt(100 - m_fStaerkeverhaeltnis * 50);
    int heim = Wuerfel(100);
    int gast = Wuerfel(100);
    // A roll that misses its own share becomes 100 and so loses to any hit. With shares of 60 and
    // 40, the rolls 30 and 35 give the home side the point, 70 and 35 the away side; if both miss,
    // the balance stays.
    if (heim >= heimAnteil) heim = 100;
    if (gast >= gastAnteil) gast = 100;
    m_iBallbesitzSaldo += heim < gast ? 1 : gast < gastAnteil ? -1 : 0;
    // Converted to double first, so the division keeps its fraction. With equal weights and a
    // balance of 0 the result is 50; a balance of 4 makes it 52.
    m_pSpielbericht->SetQuote2(ZuInt(static_cast<double>(m_aiAbschlussgewicht[0]) * (m_iBallbesitzSaldo + 10) /
                                         (m_aiAbschlussgewicht[0] + m_aiAbschlussgewicht[1]) +
                                     45));
}

[[gnu::always_inline]] inline void CSpielberechnungLogik::AktualisiereStimmung() {
    const auto& ereignisse = m_pSpielbericht->AlleEreignisse();
    SStimmungslage& lage = m_Stimmungslage;
    // Starts afresh for another report, or if the list of events has become shorter than what was
    // already read.
    if (lage.bericht != m_pSpielbericht || lage.gelesen > ereignisse.size()) lage = {.bericht = m_pSpielbericht};
    const int heimId = m_pSpielbericht->GetTeamId(0);
    // Only events added since the last call are read. Totals and flags in m_Stimmungslage
    // therefore have to persist between minutes.
    for (; lage.gelesen < ereignisse.size(); ++lage.gelesen) {
        const CSpielEreignis& ereignis = *ereignisse[lage.gelesen];
        const bool heim = ereignis.m_iTeamId == heimId;
        if (ereignis.m_eTyp == SpielEreignisse_e::Torchance) {
            lage.chancen += heim ? 1 : -1;
            if (static_cast<const CSpielTorchance&>(ereignis).IstTor()) lage.tore += heim ? 1 : -1;
            if (heim) lage.letzteChance = ereignis.m_u8Minute;
        } else if (ereignis.m_eTyp == SpielEreignisse_e::Karte) {
            const auto& karte = static_cast<const CSpielerKarte&>(ereignis);
            // These flags are set at most once: a second sending-off or penalty does not move the
            // mood any further.
            lage.platzverweis |= heim && karte.IstPlatzverweis();
            lage.taetlichkeit |= !heim && karte.Grund() == Verstoss::Taetlichkeit;
        }
        lage.elfmeter |= !heim && ereignis.m_eTyp == SpielEreignisse_e::Strafstoss;
        lage.fehlentscheidung |= heim && ereignis.m_eTyp == SpielEreignisse_e::Fehlentscheidung;
    }
    // The longer the home side goes without a chance, the worse the mood: the division drops the
    // fraction, so 12 minutes without one cost 20 points. The goal difference counts for two goals
    // at most, that is 30 points either way.
    int stimmung = m_Daten.m_iStimmungsbasis + 10 * ((lage.letzteChance - m_u8Minute) / 5) +
                   15 * (lage.elfmeter + lage.platzverweis + lage.taetlichkeit) + 10 * lage.fehlentscheidung +
                   15 * std::clamp(lage.tore, -2, 2);
    if (m_u8Minute > 46) {
        const float heim = m_Daten.m_aTeam[0].m_fGesamtstaerke, gast = m_Daten.m_aTeam[1].m_fGesamtstaerke;
        // The favourite must be about a third stronger: 140 against 100 is enough, since 10640
        // exceeds 10000. A home favourite with fewer chances than its guests costs 15 points; a
        // home outsider with more chances gains them.
        if (heim * 76 > gast * 100 && lage.chancen < 0) stimmung -= 15;
        if (gast * 76 > heim * 100 && lage.chancen > 0) stimmung += 15;
    }
    // The percentage is the front end's, of any size: the product is taken wide enough for every one of them.
    SetzeStimmung(
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stimmung} * m_iStimmungsprozent / 100, 0, 255)));
}

[[gnu::always_inline]] inline void CSpielberechnungLogik::SetzeStimmung(int stimmung) {
    // A stadium with a value set has a ceiling of 80 and no floor at this step; the others keep to
    // 20 to 120. The band of 50 around the base is applied afterwards and has the last word.
    stimmung = m_Daten.m_u8Stadionwert ? std::min(stimmung, 80) : std::clamp(stimmung, 20, 120);
    stimmung = std::clamp(stimmung, m_Daten.m_iStimmungsbasis - 50, m_Daten.m_iStimmungsbasis + 50);
    // Leaving early matters, because recalculating the rates moves the defence constant on even if
    // the mood is the same.
    if (stimmung == m_pSpielbericht->GetStimmung()) return;
    m_pSpielbericht->SetStimmung(stimmung);
    BerechneChancenraten();
}

namespace {

float Verhaeltnis(float staerke, float gegner) {
    // The opponent's strength counts as at least 1, so an empty eleven does not lead to a division
    // by zero.
    return std::clamp(staerke / static_cast<float>(std::max(ZuInt(gegner), 1)), SSpielKonstanten::m_fVerhaeltnisMin,
                      SSpielKonstanten::m_fVerhaeltnisMax);
}

} // namespace

// Derives both sides' rates from the strengths as last evaluated. Midfield counts in full, defence
// and attack are divided by their constants.
void CSpielberechnungLogik::BerechneChancenraten() {
    std::array<float, 2> staerke;
    for (int seite : {0, 1}) {
        const auto& teile = m_Daten.m_aTeam[seite].m_afTeilstaerke;
        staerke[seite] = teile[MannschaftsteilTyp::Mittelfeld] +
                         teile[MannschaftsteilTyp::Abwehr] / m_Konstanten.m_iAbwehrTeiler +
                         teile[MannschaftsteilTyp::Sturm] / m_Konstanten.m_iSturmTeiler;
    }
    m_fStaerkeverhaeltnis = Verhaeltnis(staerke[0], staerke[1]);
    // On neutral ground nobody gets the home treatment, unless the first team has no club object.
    const bool heim = !m_Daten.m_bNeutralerOrt || !m_apTeam[0]->GetVereinObjekt();
    const auto [schwach, stark] = std::minmax(m_afAufstellungsstaerke[0], m_afAufstellungsstaerke[1]);
    for (int seite : {0, 1}) {
        m_afChancenrate[seite] = BerechneChancenrate(seite, staerke[seite], staerke[1 - seite], heim && seite == 0);
        // Adds up over the match: with line-up strengths of 100 and 120, each call adds 0.2 times
        // the growth constant twice, once per side. An extra call therefore changes what follows.
        // A strength of 0 is left out, as it could not be divided by.
        if (schwach > 0) m_Konstanten.m_fAbwehrdeckel += (stark / schwach - 1) * m_Konstanten.m_fAbwehrdeckelZuwachs;
    }
}

float CSpielberechnungLogik::BerechneChancenrate(int seite, float staerke, float gegnerstaerke, bool heim) const {
    static constexpr float kEinsatz[] = {0.9f, 0.95f, 1, 1.05f, 1.1f}, kKlasse[] = {1, 0.95f, 0.98f, 1, 1.02f, 1.05f};
    static constexpr int kUeblicheKulisse[] = {22000, 4000, 1000, 150};
    const float verhaeltnis = Verhaeltnis(staerke, gegnerstaerke);
    // Two equal sides start from 11 times the base; the factors after this multiply that.
    float rate = verhaeltnis * 11 * m_Konstanten.m_iChancenBasis;
    if (m_abDrangphase[seite]) rate *= 1.05f;
    if (const int einsatz = Taktik(seite).m_iEinsatz; einsatz >= 0 && einsatz <= 4) rate *= kEinsatz[einsatz];
    // Classes 0 to 5 have a factor in the table; higher ones leave the rate as it is.
    if (m_au8Staerkeklasse[seite] <= 5) rate *= kKlasse[m_au8Staerkeklasse[seite]];

    const int heimfans = m_pSpielbericht->GetZuschauer5(), alle = m_pSpielbericht->GetZuschauer56();
    // Away, the share of the side's own fans counts in percent, and 0 if nobody came, which avoids
    // dividing by zero.
    if (!heim) return Auswaertsrate(rate, alle ? m_pSpielbericht->GetZuschauer6() * 100 / alle : 0);
    const int klasse = m_Daten.m_iLigaKlasse;
    // Home fans are measured against a figure for the league class, up to three times as many. In
    // class 1, 22000 of them give 1, 44000 give 2. Outside classes 1 to 4 any home crowd is
    // measured against itself and gives 1.
    const float kulisse = std::min(static_cast<float>(heimfans) / static_cast<float>(klasse >= 1 && klasse <= 4
                                                                                         ? kUeblicheKulisse[klasse - 1]
                                                                                         : std::max(heimfans, 1)),
                                   3.0f);
    // With a mood of 80, an occupancy of 100 and a crowd value of 1, the sum is 6.4 + 1 = 7.4. A
    // poor crowd still counts as 2.
    const float faktor = (std::max(static_cast<float>(m_pSpielbericht->GetStimmung()) *
                                           static_cast<float>(m_Daten.m_iAuslastung) * 0.0008f +
                                       kulisse,
                                   2.0f) +
                          m_Konstanten.m_iHeimBasis) *
                         0.01f;
    return rate * GedaempfterHeimfaktor(faktor, verhaeltnis);
}

void CSpielberechnungLogik::AddAtmosphaere(Atmosphaerenart art, int wert1, int wert2) {
    CAtmosphaere hinweis;
    hinweis.m_u8Art = art;
    // The slots after the two values are filled with -1.
    hinweis.m_aiWerte = {wert1, wert2, -1, -1, -1};
    m_pSpielbericht->AddEreignis(&hinweis);
}

void CSpielberechnungLogik::Kommentiere() {
    using enum Atmosphaerenart;
    const CSpielbericht& b = *m_pSpielbericht;
    const CSpielEreignis* letztes = b.GetLetztesEreignis();
    // Without an event the quiet time is 0, not the minutes played. It is worked out once, before
    // the comments below add events of their own.
    const int m = m_u8Minute, ruhe = m - (letztes ? letztes->m_u8Minute : m), tore = b.GetAnzahlTore(),
              karten = b.GetAnzahlKartenEreignisse();
    if (b.GetArt() == SpielTyp::Pokal && m == 1 && b.GetHinspielId() != -1) {
        constexpr Atmosphaerenart kLage[2][2] = {{HeimMussAufholen, HeimMussHochGewinnen},
                                                 {GastMussAufholen, GastMussHochGewinnen}};
        for (int seite : {0, 1}) {
            int auswaertstore = 0, gegentore = 0;
            // Both teams of a second leg are judged in minute 1. A position of 0 or less gives no
            // comment, 1 and 2 the milder one, 3 and more the one that asks for a high win.
            if (const int lage = m_apTeam[seite]->BewerteAusgangslage(&b, auswaertstore, gegentore); lage > 0)
                AddAtmosphaere(kLage[seite][lage >= 3], TeamId(seite));
        }
    }
    if (m < 75 && tore > 4) AddAtmosphaere(Torfestival);
    if (karten > 7 && ruhe > 5) AddAtmosphaere(Kartenflut);
    if (m < 75 && b.GetAnzahlTorchancen() > 12) AddAtmosphaere(VieleChancen);
    if (letztes) {
        KommentiereRuhigePhase(ruhe);
        if (m > 50) KommentiereDruckphase();
    } else if (m > 10 && m < 15) {
        AddAtmosphaere(RuhigerBeginn);
    }
    // Holds as long as all cards so far are yellow; one of another kind rules the comment out.
    if (m < 15 && karten >= 2 && b.GetAnzahlKarten(-1, -1, KartenTyp::Gelb) == karten) AddAtmosphaere(FrueheKarten);
    if (b.GetArt() == SpielTyp::Liga && m > 75 && b.GetTore(0) == b.GetTore(1))
        AddAtmosphaere(tore == 0 ? TorlosVorSchluss : RemisVorSchluss);
}

void CSpielberechnungLogik::KommentiereRuhigePhase(int ruhigeMinuten) {
    const int m = m_u8Minute, chancen = m_pSpielbericht->GetAnzahlTorchancen();
    if (ruhigeMinuten > 5 && m < 70 && m_pSpielbericht->IsPflichtspiel()) {
        std::vector<int> starke, schwache;
        for (const auto& spieler : m_Daten.m_setSpieler[0]) {
            const int note = m_pSpielbericht->GetNote(spieler.m_iSpielerId);
            // Low grades are good: up to 200 is strong, from 500 weak. An ungraded player has -1
            // and would pass as strong without the first check. Only the home eleven is looked at.
            if (note != -1 && (note <= 200 || note >= 500))
                (note <= 200 ? starke : schwache).push_back(spieler.m_iSpielerId);
        }
        // Weak players come up only if there is no strong one.
        if (const auto& wahl = starke.empty() ? schwache : starke; !wahl.empty())
            AddAtmosphaere(starke.empty() ? Atmosphaerenart::SchwacherSpieler : Atmosphaerenart::StarkerSpieler,
                           wahl[Zufall(wahl.size())]);
    }
    if (ruhigeMinuten <= 10) return;
    if (m <= 25 && chancen >= 3)
        AddAtmosphaere(Atmosphaerenart::NachStarkemBeginn);
    else if (m < 65 && chancen > 9)
        AddAtmosphaere(Atmosphaerenart::Verschnaufpause);
}

void CSpielberechnungLogik::KommentiereDruckphase() {
    std::array<int, 2> chancen{};
    bool tor = false;
    m_pSpielbericht->FuerJedes<CSpielTorchance>([&](const auto& chance) {
        // Counts a chance up to and including 20 minutes ago.
        if (m_u8Minute - chance.m_u8Minute > 20) return;
        ++chancen[chance.m_iTeamId != TeamId(0)];
        tor |= chance.IstTor();
    });
    const int s = chancen[1] > chancen[0];
    // Pressure means at least three recent chances against one at most. At 3 to 2 that fails, but
    // five chances without a goal get a comment of their own.
    if (chancen[s] < 3 || chancen[1 - s] > 1) {
        if (chancen[0] + chancen[1] >= 5 && !tor) AddAtmosphaere(Atmosphaerenart::ChancenOhneTor);
    } else if (m_pSpielbericht->GetTore(s) < m_pSpielbericht->GetTore(1 - s)) {
        AddAtmosphaere(Atmosphaerenart::DruckImRueckstand, TeamId(0), TeamId(1));
    } else {
        AddAtmosphaere(Atmosphaerenart::Dauerdruck, TeamId(s), TeamId(1 - s));
    }
}
