/*
 * Sets line-ups, benches and, where the manager has that assistant switched on, a tactic for the
 * two sides of a match, then lets computer sides rotate players by how the strengths compare.
 * BereiteSpielVor drives it: BereiteSeiteVor handles one side and reports whether that side is
 * finished, and when both are still open they go through RotierenUndBank. There Rotieren may
 * change the eleven through TauscheSpieler and returns the mode by which the bench is then picked,
 * so the eleven has to be settled before SpielerAuswaehlen runs.
 */
#include "match/TaktikAssistent.h"

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <array>
#include <optional>

using Assistent = CAufstellungsassistent;
using enum AufstellungsModus;

// True means the side is finished and callers leave it alone: it is not a computer team, or its
// owner's two settings have chosen both line-up and bench. False is left for a computer team
// without such an owner, whose line-up stands but whose bench is still to be chosen.
bool CTaktikAssistent::BereiteSeiteVor(CSpielbericht* spiel, CTeam* team, const CTeam* gegner) {
    // This comes before the line-up, which is picked from the squad. StelltNurAuf tests the same
    // condition, so the two have to change together.
    if (spiel->GetArt() == SpielTyp::Pokal && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLand() &&
        !team->GetLand()->IstSpielbar())
        team->PruefeKadergroesse(false);
    CVerein* verein = team->GetVereinObjekt();
    if (team->GetTeamTyp() == TeamTyp::Computer) {
        const CUser* besitzer =
            verein && verein->IstEigenerVereinDesBesitzers() ? GetUser(verein->GetVereinsBesitzer()) : nullptr;
        Assistent::Aufstellen(
            team, besitzer ? static_cast<AufstellungsModus>(besitzer->m_EigenerVerein.GetVorgabeWert1()) : BesteElf,
            true, spiel);
        if (besitzer)
            Assistent::SpielerAuswaehlen(team->GetId(), spiel,
                                         static_cast<AufstellungsModus>(besitzer->m_EigenerVerein.GetVorgabeWert2()));
        return besitzer;
    }
    if (verein) verein->StartePsychoEinzelgespraech();
    CUser* user = team->GetManager();
    if (!user) return true;
    if (team->IstAmateurteam()) {
        const CTrainer* trainer = AlsKlasse<CTrainer>(verein->FindAngestellter(AufgabenTyp::Amateurtrainer));
        // A missing trainer counts like one whose target is not 0: both give the best eleven. A
        // trainer with target 0 fields the youngest, and the bench follows the same mode.
        const AufstellungsModus modus = !trainer || trainer->GetZielvorgabe() != 0 ? BesteElf : Juengste;
        Assistent::Aufstellen(team, modus, false, spiel);
        Assistent::SpielerAuswaehlen(team->GetId(), spiel, modus);
        return true;
    }
    if (user->IstAufstellungsassistentAn()) {
        Assistent::Aufstellen(team, BesteElf, true, spiel);
        Assistent::SpielerAuswaehlen(team->GetId(), spiel, BesteElf);
    }
    // The two assistants are switched separately, so a manager may have the line-up done, the
    // tactic, both or neither.
    if (user->IstTaktikassistentAn()) {
        team->ErstelleAutoTaktik(&user->m_Taktik, gegner->GetId());
        user->MarkChanged();
    }
    return true;
}

namespace {

/// A computer team's preparation only chooses line-ups, unless its squad is filled up first.
bool StelltNurAuf(const CSpielbericht& spiel, const CTeam& team) {
    // A computer club team in a league passes for a league match, but not for a cup match if its
    // country is not playable, because BereiteSeiteVor then calls PruefeKadergroesse first.
    const KaderKlasse klasse = team.GetKaderKlasse();
    const bool unspielbaresLand = team.GetLand() && !team.GetLand()->IstSpielbar();
    return team.GetTeamTyp() == TeamTyp::Computer && (team.GetLigaId() != -1 || klasse == KaderKlasse::Nationalteam) &&
           !(spiel.GetArt() == SpielTyp::Pokal && klasse == KaderKlasse::Vereinsteam && unspielbaresLand);
}

} // namespace

void CTaktikAssistent::BereiteSpielVor(CSpielbericht* spiel) {
    CTeam* const teams[] = {spiel->GetTeam1(), spiel->GetTeam2()};
    if (!teams[0] || !teams[1]) return;
    // Then each player's day form is worked out once for both sides' line-ups, benches and rotation, and each
    // bench reads the fitness to play that its side's line-up found.
    std::optional<CTagesformMerker> tagesform;
    std::optional<CVerfuegbarkeitsMerker> verfuegbarkeit;
    // One side whose squad may still change is enough to do without both caches for the whole
    // match.
    if (StelltNurAuf(*spiel, *teams[0]) && StelltNurAuf(*spiel, *teams[1])) {
        tagesform.emplace();
        verfuegbarkeit.emplace();
    }
    // Braced initialisers run from left to right, so team 1 is prepared before team 2.
    const bool manager[] = {BereiteSeiteVor(spiel, teams[0], teams[1]), BereiteSeiteVor(spiel, teams[1], teams[0])};
    if (!manager[0] && !manager[1] && tagesform) {
        // Both line-ups' strengths are summed from the day forms kept for both sides, and again only where the first
        // side's rotation changed its eleven (a player may count for the other side's squad too); choosing a bench
        // changes no eleven.
        float staerke[] = {teams[0]->GetAufstellungsstaerke(), teams[1]->GetAufstellungsstaerke()};
        const CAufstellung& aufstellung = *teams[0]->GetAufstellungObjekt();
        // The ids are kept by place, so the comparison after the first rotation notices a
        // replacement at any of the places.
        std::array<int, CAufstellung::kElf> elf{};
        for (int platz = 0; platz < CAufstellung::kElf; ++platz) elf[platz] = aufstellung.GetSpieler(platz);
        RotierenUndBank(spiel, teams[0], teams[1], staerke[0], staerke[1]);
        for (int platz = 0; platz < CAufstellung::kElf; ++platz)
            if (aufstellung.GetSpieler(platz) != elf[platz]) {
                staerke[1] = teams[1]->GetAufstellungsstaerke();
                staerke[0] = teams[0]->GetAufstellungsstaerke();
                break;
            }
        RotierenUndBank(spiel, teams[1], teams[0], staerke[1], staerke[0]);
        return;
    }
    // The computer never rotates against a human manager.
    for (int s : {0, 1}) {
        // With {false, false} both sides rotate in turn, the second against the first side's
        // already changed eleven. With {true, false} side 0 is finished and side 1 just gets a
        // bench for its best eleven.
        if (!manager[0] && !manager[1])
            RotierenUndBank(spiel, teams[s], teams[1 - s]);
        else if (!manager[s])
            Assistent::SpielerAuswaehlen(teams[s]->GetId(), spiel, BesteElf);
    }
}

// Renews the line-up and bench of a computer team without any rotation. A team that is not team 1
// of the match is taken to be facing team 1.
void CTaktikAssistent::StelleNeuAuf(CSpielbericht* spiel, CTeam* team) {
    if (team->GetTeamTyp() != TeamTyp::Computer) return;
    const CTeam* const gegner = spiel->GetTeam1() == team ? spiel->GetTeam2() : spiel->GetTeam1();
    if (!BereiteSeiteVor(spiel, team, gegner)) Assistent::SpielerAuswaehlen(team->GetId(), spiel, BesteElf);
}

void CTaktikAssistent::RotierenUndBank(const CSpielbericht* spiel, CTeam* team, CTeam* gegner) {
    // Only line-ups change here.
    const CNaechsteSpieleMerker merker;
    const CTagesformMerker tagesform;
    // Rotieren runs first because it is an argument of the call, so the bench is chosen around the
    // eleven it leaves behind.
    Assistent::SpielerAuswaehlen(team->GetId(), spiel, Rotieren(spiel, team, gegner));
}

void CTaktikAssistent::RotierenUndBank(const CSpielbericht* spiel, CTeam* team, CTeam* gegner, float staerke,
                                       float gegnerStaerke) {
    const CNaechsteSpieleMerker merker;
    const CTagesformMerker tagesform;
    Assistent::SpielerAuswaehlen(team->GetId(), spiel, Rotieren(spiel, team, gegner, staerke, gegnerStaerke));
}

AufstellungsModus CTaktikAssistent::Rotieren(const CSpielbericht* spiel, CTeam* team, CTeam* gegner) {
    const float staerke = team->GetAufstellungsstaerke();
    return Rotieren(spiel, team, gegner, staerke, gegner->GetAufstellungsstaerke());
}

// Works down from a clear lead to a clear deficit and returns the mode for the bench. The
// strengths are those from before any swap and are not summed again between swaps.
AufstellungsModus CTaktikAssistent::Rotieren(const CSpielbericht* spiel, CTeam* team, CTeam* gegner, float staerke,
                                             float gegnerStaerke) {
    // Each lead is the opponent's strength with the margin added, as floats: the difference of two strengths may
    // round otherwise, and a margin that the sum only just reaches is no lead.
    const auto voraus = [&](float um) { return staerke > gegnerStaerke + um; };
    if (voraus(200)) {
        // One of the three rounds, drawn beforehand, asks for a replacement with 75 percent of the
        // tired player's strength, the others for 50. If the strict round finds nobody, the same
        // starter comes up again and a later round may still replace him at 50. The bench mode is
        // the same even if no swap succeeds.
        for (int i = 0, anspruchsvoll = Zufall(3); i < 3; ++i)
            TauscheSpieler(spiel, team, WaehleMuedesten, i == anspruchsvoll ? 75 : 50);
        return WenigsteEinsaetze;
    }
    const auto ueberlegen = [&](MannschaftsteilTyp teil) {
        return team->MannschaftsteilStaerkeMitElf(teil, false, false) >
               gegner->MannschaftsteilStaerkeMitElf(teil, false, false) + 5;
    };
    if (voraus(50) && (ueberlegen(MannschaftsteilTyp::Abwehr) || ueberlegen(MannschaftsteilTyp::Mittelfeld) ||
                       ueberlegen(MannschaftsteilTyp::Sturm))) {
        // At 800 against 630 the lead of 170 passes 150 but not 200, so one tired starter is tried
        // first. If that fails, or the lead is smaller, the weakest starter is tried at the
        // stricter 75 percent.
        if (voraus(150) && TauscheSpieler(spiel, team, WaehleMuedesten, 50)) return WenigsteEinsaetze;
        if (TauscheSpieler(spiel, team, WaehleSchwaechsten, 75)) return BesteElf;
    }
    const CLiga* liga = spiel->GetLigaObjekt();
    // The swap stands last in the condition because it changes the eleven: it must not run unless
    // the side trails by more than 100 in a league past match day 9.
    return gegnerStaerke > staerke + 100 && liga && liga->GetAktuellerSpieltag() > 9 &&
                   TauscheSpieler(spiel, team, WaehleUnterNiveau, 50)
               ? BesteElf
               : BankMitReservisten;
}

// Replaces at most one starter: regel picks who leaves, WaehleErsatzmann who comes in. The result
// is true if a swap was made; otherwise the eleven is untouched.
bool CTaktikAssistent::TauscheSpieler(const CSpielbericht* spiel, CTeam* team, Wahlregel regel, int prozent) {
    CAufstellung& aufstellung = *team->GetAufstellungObjekt();
    CSpieler *raus = nullptr, *rein = nullptr;
    int amateure = 0;
    for (CSpieler* s : aufstellung.StartelfSpieler()) {
        amateure += s->SpieltBeiAmateuren();
        if (!raus || regel(raus, s)) raus = s;
    }
    if (!raus) return false;
    // An amateur replacing an amateur leaves their number unchanged, so the limit matters just
    // when a non-amateur goes out.
    const bool amateurErlaubt =
        team->IstAmateurteam() || raus->SpieltBeiAmateuren() || amateure < Assistent::GetAmateurLimit(team);
    for (CSpieler* s : team->Spieler())
        if (!aufstellung.IstInStartelf(s->GetId()) &&
            s->IstEinsatzbereit(spiel->GetWettbewerbId(), spiel->GetArt(), Zahl(team->GetKaderKlasse())) &&
            (amateurErlaubt || !s->SpieltBeiAmateuren()) && WaehleErsatzmann(raus, rein, s, prozent))
            rein = s;
    // The newcomer takes over the exact place of the player going out, which is why the index is
    // looked up by the old id.
    if (rein) aufstellung.SetSpieler(aufstellung.GetIndex(raus->GetId()), rein->GetId());
    return rein;
}

bool CTaktikAssistent::WaehleMuedesten(CSpieler* bisher, CSpieler* kandidat) {
    return kandidat->GetEinsatzFitness() < bisher->GetEinsatzFitness();
}

bool CTaktikAssistent::WaehleUnterNiveau(CSpieler* bisher, CSpieler* kandidat) {
    // Both players are measured at the best position of bisher, so the yardstick moves with each
    // new choice. If bisher loses 0 there and kandidat drops from 72 to 60, kandidat's 12 makes
    // him the choice.
    const auto rueckstand = [&](const CSpieler* s) {
        return s->GetStaerke() - s->GetStaerkeAufPosition(bisher->GetBestePosition());
    };
    return rueckstand(bisher) < rueckstand(kandidat);
}

bool CTaktikAssistent::WaehleSchwaechsten(CSpieler* bisher, CSpieler* kandidat) {
    return bisher->GetStaerkeAufPosition(bisher->GetBestePosition()) >
           kandidat->GetStaerkeAufPosition(bisher->GetBestePosition());
}

// Going out with 80 at his best position and prozent at 75, a player needs a replacement with at
// least 60 there, since 60 * 100 reaches 75 * 80. Among those who qualify the lowest
// GetEinsatzQuote wins, and on a tie the one found first stays.
bool CTaktikAssistent::WaehleErsatzmann(CSpieler* raus, CSpieler* bisher, CSpieler* kandidat, int prozent) {
    const IdealpositionTyp position = raus->GetBestePosition();
    return kandidat->GetStaerkeAufPosition(position) * 100 >=
               static_cast<float>(prozent) * raus->GetStaerkeAufPosition(position) &&
           (!bisher || kandidat->GetEinsatzQuote() < bisher->GetEinsatzQuote());
}
