/*
 * Turns a match report into facts about each side that news items can ask for: who played, who was
 * missing, grades, goals and penalties. Auswerten clears the old result and runs the steps in a
 * fixed order, because later steps read the lists that earlier ones fill in Seiten. The report
 * supplies the events, while strength, injuries and suspensions come from the players as they are
 * at the time of the call. The getters then pick a side through Seite.
 */
#include "newspaper/SpielberichtData.h"

#include "newspaper/Themen.h"
#include "spielkern/SpielEreignisse.h"

#include <unordered_set>

using namespace NSpielberechnung;
using namespace NZeitung;

namespace {

using SEintrag = SSpielberichtData::SEintrag;

// Asks for the matches the player still has to sit out now in the report's competition, not for
// what the report itself says about a suspension.
bool IstGesperrt(const CSpieler* spieler, const CSpielbericht& bericht) {
    return spieler->GetSperrSpiele(bericht.GetWettbewerbId(), bericht.GetArt()) > 0;
}

// Guards the arrays with one slot for each team part: a value outside this range must not become
// an index.
bool IstTeil(MannschaftsteilTyp teil) {
    return teil >= MannschaftsteilTyp::Torwart && teil <= MannschaftsteilTyp::Sturm;
}

/// Who is in a list, asked once for each player of a squad or each event of a report: either can be long.
using Spielerkreis = std::unordered_set<const CSpieler*>;

Spielerkreis KreisAus(const std::vector<CSpieler*>& spieler) { return {spieler.begin(), spieler.end()}; }

Spielerkreis KreisAus(const SSpielberichtData::Eintraege& eintraege) {
    Spielerkreis kreis;
    for (const SEintrag& eintrag : eintraege) kreis.insert(eintrag.spieler);
    return kreis;
}

void SortiereNachId(std::vector<CSpieler*>& spieler) {
    std::sort(spieler.begin(), spieler.end(),
              [](const CSpieler* a, const CSpieler* b) { return a->GetId() < b->GetId(); });
}

// A lower grade is better, and 0 means that there is none. The first player takes both places;
// after that only a real grade can improve the best. With 300, 250 and 400 in turn, 250 ends as
// the best and 400 as the worst.
void Benote(SSpielberichtData::SNoten& noten, const SEintrag& neu) {
    if (!noten.Bester.spieler || (neu.wert != 0 && neu.wert < noten.Bester.wert)) noten.Bester = neu;
    if (!noten.Schlechtester.spieler || (noten.Schlechtester.wert != 0 && neu.wert > noten.Schlechtester.wert))
        noten.Schlechtester = neu;
}

} // namespace

const SSpielberichtData::SSeite& SSpielberichtData::Seite(int perspektive) const {
    switch (perspektive) {
    case GAST:
    case 5: return Seiten[1];
    case GEWINNER: return Seiten[Gewinner];
    // Gewinner is an index of 0 or 1, so this is the other side. After 1:3 it is 1 and the loser
    // is Seiten[0]; after a draw it is 0 and the away side stands for the loser.
    case VERLIERER: return Seiten[1 - Gewinner];
    default: return Seiten[0];
    }
}

void SSpielberichtData::Auswerten(const CSpielbericht& bericht) {
    *this = {};
    // Both IDs are needed before any event is read, since GetSeite compares an event's team with
    // Seiten[0].TeamId.
    Seiten[0].TeamId = bericht.GetTeam1Id();
    Seiten[1].TeamId = bericht.GetTeam2Id();
    Unentschieden = bericht.GetToreTeam1() == bericht.GetToreTeam2();
    Gewinner = bericht.GetToreTeam2() > bericht.GetToreTeam1();
    // Has to run before KaderAuswerten, which uses the injuries and suspensions from the match to
    // tell them from earlier ones.
    AusfaelleAuswerten(bericht);
    // Who played for either side is known before the squads are read.
    for (int seite : {0, 1}) EinsaetzeAuswerten(bericht, seite);
    for (int seite : {0, 1}) KaderAuswerten(bericht, seite);
    ToreAuswerten(bericht);
}

// Goes through the squad for its strongest and weakest players and for those who did not play. The
// sets are built once up front so that each player needs only a lookup. If two players are equally
// strong, the one met first stays.
void SSpielberichtData::KaderAuswerten(const CSpielbericht& bericht, int seite) {
    SSeite& s = Seiten[seite];
    const Spielerkreis eingesetzt = KreisAus(s.Eingesetzt);
    const Spielerkreis anderswoEingesetzt = KreisAus(Seiten[1 - seite].Eingesetzt);
    const Spielerkreis verletztImSpiel = KreisAus(s.VerletztImSpiel);
    const Spielerkreis gesperrtImSpiel = KreisAus(s.GesperrtImSpiel);
    for (CSpieler* spieler : SpielerVon(PerId<CTeam>(s.TeamId))) {
        // One who played for the other side, and has joined this squad since, is none of this side's players in it.
        if (anderswoEingesetzt.contains(spieler)) continue;
        const float staerke = spieler->GetStaerke();
        if (!s.Staerkster || staerke > s.Staerkster->GetStaerke()) s.Staerkster = spieler;
        if (!s.Schwaechster || staerke < s.Schwaechster->GetStaerke()) s.Schwaechster = spieler;
        if (IstTeil(spieler->GetMannschaftsteil())) {
            // A reference to the array's slot, so that the assignment below stores the player
            // there.
            CSpieler*& bester = s.StaerksterJeTeil[Zahl(spieler->GetMannschaftsteil())];
            if (!bester || staerke > bester->GetStaerke()) bester = spieler;
        }
        // A player who is injured now but has no entry for this match is taken to have been out
        // before it. The next line treats suspensions alike.
        const bool verletzt = spieler->IstVerletzt() && !verletztImSpiel.contains(spieler);
        const bool gesperrt = IstGesperrt(spieler, bericht) && !gesperrtImSpiel.contains(spieler);
        if (verletzt) s.AusfallVerletztVorher.push_back(spieler);
        if (gesperrt) s.AusfallGesperrtVorher.push_back(spieler);
        // Those who were out have lists of their own, and a player both injured and suspended
        // stands in both. Only a player who was available and not used is counted here.
        if (!verletzt && !gesperrt && !eingesetzt.contains(spieler)) s.NichtEingesetzt.push_back(spieler);
    }
    // Eingesetzt has been in the order of the line-up and the substitutions until now. The sets
    // made from it do not depend on that order, so sorting one side before the other is read does
    // no harm.
    for (auto* liste : {&s.Eingesetzt, &s.NichtEingesetzt, &s.AusfallVerletztVorher, &s.AusfallGesperrtVorher})
        SortiereNachId(*liste);
}

// Collects the starters and then the substitutes of one side, and grades each team part from them.
void SSpielberichtData::EinsaetzeAuswerten(const CSpielbericht& bericht, int seite) {
    SSeite& s = Seiten[seite];
    const auto setzeEin = [&](int spielerId, MannschaftsteilTyp teil, bool nurMitNote) {
        CSpieler* const spieler = PerId<CSpieler>(spielerId);
        // An ID that no longer leads to a player is left out altogether, from the list as well as
        // from the grades.
        if (!spieler) return;
        s.Eingesetzt.push_back(spieler);
        // The rating the report gives, from 100 to 600 in steps of 50, whatever grade a savegame stores.
        const int note = bericht.GetNote(spielerId);
        const bool benotet = note != -1;
        // A starter without a grade enters his part with 0, while a substitute without one is
        // passed over here, though he still counts as having played.
        if (IstTeil(teil) && (benotet || !nurMitNote)) Benote(s.NoteJeTeil[Zahl(teil)], {spieler, benotet ? note : 0});
    };
    // At most eleven places are read, and fewer when the report's line-up is shorter.
    for (int platz = 0; platz < std::min(11, bericht.GetAnzahlAufstellung(seite)); ++platz)
        setzeEin(bericht.GetAufstellungsspielerId(seite, platz), bericht.GetAufstellungsMannschaftsteil(seite, platz),
                 false);
    bericht.FuerJedeEinwechslung(
        [&](const CSpielerAuswechslung& wechsel) { setzeEin(wechsel.m_iSpielerReinId, wechsel.MTRein(), true); },
        seite);

    for (const SNoten& teil : s.NoteJeTeil) {
        SNoten& auswahl = s.NoteBesterJeTeilAuswahl;
        // The higher number is the weaker grade. If the parts' best are 250, 300, 200 and 350, the
        // player with 350 is chosen; if their worst are 400, 450, 350 and 500, the next test
        // chooses the one with 350.
        if (!auswahl.Bester.spieler || teil.Bester.wert > auswahl.Bester.wert) auswahl.Bester = teil.Bester;
        if (!auswahl.Schlechtester.spieler || teil.Schlechtester.wert < auswahl.Schlechtester.wert)
            auswahl.Schlechtester = teil.Schlechtester;
    }
}

/// From the end, so that a player's last card or injury is the one that counts.
void SSpielberichtData::AusfaelleAuswerten(const CSpielbericht& bericht) {
    // One set serves both sides, so a player's suspension is recorded once in the whole match;
    // injuries are kept apart for each side.
    Spielerkreis gesperrt;
    std::array<Spielerkreis, 2> verletzt;
    const auto& ereignisse = bericht.AlleEreignisse();
    for (auto it = ereignisse.rbegin(); it != ereignisse.rend(); ++it) {
        const CSpielEreignis& ereignis = **it;
        const int seite = GetSeite(ereignis.m_iTeamId);
        SSeite& s = Seiten[seite];
        if (ereignis.m_eTyp == CSpielerKarte::kTyp) {
            CSpieler* const spieler = PerId<CSpieler>(static_cast<const CSpielerKarte&>(ereignis).m_iSpielerId);
            // A card counts only if the player is suspended now. With cards in minutes 20 and 70,
            // the one in minute 70 is met first and recorded, and the earlier one is skipped.
            if (!spieler || gesperrt.contains(spieler) || !IstGesperrt(spieler, bericht)) continue;
            gesperrt.insert(spieler);
            GesperrtAlle.push_back({spieler, ereignis.m_u8Minute});
            s.GesperrtImSpiel.push_back(GesperrtAlle.back());
        } else if (ereignis.m_eTyp == CSpielerVerletzung::kTyp) {
            CSpieler* const spieler = PerId<CSpieler>(
                static_cast<const CSpielerVerletzung&>(ereignis).m_aiWerte[CSpielerVerletzung::Verletzter]);
            // An injury from which the player has recovered by now is not recorded. The entries
            // stay with the latest first, as only the suspensions are turned round below.
            if (spieler && !verletzt[seite].contains(spieler) && spieler->IstVerletzt()) {
                verletzt[seite].insert(spieler);
                s.VerletztImSpiel.push_back({spieler, ereignis.m_u8Minute});
            }
        }
    }
    // Each side's suspensions are told in the order of the match.
    for (SSeite& s : Seiten) std::reverse(s.GesperrtImSpiel.begin(), s.GesperrtImSpiel.end());
}

// Follows the chances in turn, keeping the score as a lead that is positive for the home side and
// negative for the away side.
void SSpielberichtData::ToreAuswerten(const CSpielbericht& bericht) {
    // A penalty chance is told with the first award of its side in its minute.
    std::array<std::array<const CSpielerElfmeter*, 256>, 2> ersterElfmeter{};
    for (int seite : {0, 1})
        bericht.FuerJedes<CSpielerElfmeter>(
            [&](const CSpielerElfmeter& e) {
                if (!ersterElfmeter[seite][e.m_u8Minute]) ersterElfmeter[seite][e.m_u8Minute] = &e;
            },
            seite);
    int vorsprung = 0;
    int ersteFuehrung = 0;
    bericht.FuerJedes<CSpielTorchance>([&](const CSpielTorchance& chance) {
        const int seite = GetSeite(chance.m_iTeamId);
        SSeite& s = Seiten[seite];
        if (chance.m_u8Wert1 == Chancenart::Elfmeter) {
            // Without an award for this side in the same minute nothing is noted. A later penalty
            // overwrites an earlier one with the same outcome, so the last of each remains.
            if (const CSpielerElfmeter* elfmeter = ersterElfmeter[seite][chance.m_u8Minute]) {
                CSpieler* const schuetze = PerId<CSpieler>(elfmeter->m_iSchuetzeId);
                CSpieler* const herausgeholt = PerId<CSpieler>(elfmeter->m_aiSchiessen[CSpielerElfmeter::Gefoulter]);
                if (elfmeter->m_bTor) {
                    s.ElfmeterVerwandeltSpielerA = schuetze;
                    s.ElfmeterVerwandeltSpielerB = herausgeholt;
                    s.ElfmeterVerwandeltMinute = chance.m_u8Minute;
                } else {
                    s.ElfmeterNichtVerwandeltSpielerA = schuetze;
                    s.ElfmeterNichtVerwandeltSpielerB = herausgeholt;
                    s.ElfmeterNichtVerwandeltMinute = chance.m_u8Minute;
                }
            }
        }
        // Ends the work on this chance only. Missed penalties must be handled above, because
        // nothing below is reached without a goal.
        if (!chance.IstTor()) return;
        s.Torschuetzen.push_back({PerId<CSpieler>(chance.m_iSchuetzeId), chance.m_u8Minute});
        if (chance.IstEigentor()) {
            s.EigentorSpieler = s.Torschuetzen.back().spieler;
            s.EigentorMinute = chance.m_u8Minute;
        }
        ++s.ToreJeSpieler[chance.m_iSchuetzeId];
        // The goalkeeper belongs to the side that conceded, hence the other index; each further
        // goal replaces him.
        Seiten[1 - seite].LetzterTorwart = PerId<CSpieler>(chance.m_iTorwartId);
        // Counts as long as the opponent has no scorer. With 1:0, 2:0 and 2:1 the home side gets 2
        // and the away side 0, since the home side had already scored.
        if (Seiten[1 - seite].Torschuetzen.empty()) ++s.ToreVorGegentor;

        // Holds the lead before this goal, while vorsprung already includes it. A zero on either
        // side of the goal means that a lead was taken or lost.
        const int vorher = std::exchange(vorsprung, vorsprung + (seite == 0 ? 1 : -1));
        if (vorher == 0 || vorsprung == 0) EntscheidungMinute = chance.m_u8Minute;
        if (ersteFuehrung == 0) ersteFuehrung = vorsprung;
        // Compares the new lead with the first one of the match. In 0:1, 1:1, 2:1 the first is -1
        // and the last is 1, so the home side has come from behind; a further goal to 3:1 changes
        // nothing.
        if (vorher == 0) SiegNachRueckstand = vorsprung != ersteFuehrung;
    });
    // The map runs in the order of the IDs and only more goals displace a player who was found, so
    // of two with 2 goals each the lower ID wins.
    for (SSeite& s : Seiten)
        for (const auto& [spielerId, tore] : s.ToreJeSpieler)
            if (!s.Torschuetzenkoenig || tore > s.TorschuetzenkoenigTore) {
                s.Torschuetzenkoenig = PerId<CSpieler>(spielerId);
                s.TorschuetzenkoenigTore = tore;
            }
}
