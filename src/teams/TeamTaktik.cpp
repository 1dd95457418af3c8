// The tactic that the computer chooses for a team.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "match/System.h"
#include "match/Taktik.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using Faehigkeit::Technik;
using Faehigkeit::Zweikampf;

/// The players of the eleven who meet a condition on themselves and their place.
template <class Bedingung>
std::vector<CSpieler*> AusDerElf(const CTeam& team, Bedingung bedingung) {
    // A player without a place in the line-up has a null position and is dropped before the
    // condition is asked, so the condition may take both arguments by reference. The result keeps
    // the order of GefundeneSpieler.
    std::vector<CSpieler*> spieler;
    for (CSpieler* s : team.GefundeneSpieler())
        if (const CPosition* position = team.GetAufstellungsposition(s); position && bedingung(*s, *position))
            spieler.push_back(s);
    return spieler;
}

// Both tests are needed: a place can carry the wanted ideal position and still be counted to
// another part of the team, and such a player is not taken.
std::vector<CSpieler*> AufPosition(const CTeam& team, IdealpositionTyp ideal) {
    return AusDerElf(team, [&](const CSpieler&, const CPosition& position) {
        return position.GetIdealposition() == ideal &&
               position.GetMannschaftsteil() == PositionZuMannschaftsteil(ideal);
    });
}

// Strictly greater on both sides, so a tie for the highest value gives false and the callers fall
// through to their default choice.
bool Ueberwiegt(int wert, int zweiter, int dritter) { return wert > zweiter && wert > dritter; }

/// The players of the eleven with their places, in the squad's order: the computer's tactic reads them several times.
using Elf = std::vector<std::pair<const CSpieler*, const CPosition*>>;

// The line-up is looked up once here, and the choosers below work on this list instead of asking
// the team again for each player.
Elf ElfMitPositionen(const CTeam& team) {
    Elf elf;
    elf.reserve(team.GetAnzahlSpieler());
    for (const CSpieler* s : team.GefundeneSpieler())
        if (const CPosition* position = team.GetAufstellungsposition(s)) elf.emplace_back(s, position);
    return elf;
}

template <class Bedingung>
std::vector<const CSpieler*> AusDerElf(const Elf& elf, Bedingung bedingung) {
    std::vector<const CSpieler*> spieler;
    spieler.reserve(elf.size());
    for (const auto& [s, position] : elf)
        if (bedingung(*s, *position)) spieler.push_back(s);
    return spieler;
}

/// A skill summed over the players, the running sum cut to a whole number after each addition: a value below a
/// whole number, as of a skill of 0 that has fallen back, takes the sum below the whole number it had reached.
int Summe(const std::vector<const CSpieler*>& spieler, int faehigkeit) {
    // With a running sum of 140, a skill value of -0.25 gives 139.75, which is cut to 139. Adding
    // everything as float and cutting once at the end could give another result, and with it
    // another tactic.
    int summe = 0;
    for (const CSpieler* s : spieler)
        summe = ZuInt(static_cast<float>(summe) + s->GetFaehigkeitMitFortschritt(faehigkeit));
    return summe;
}

// Counts places by their ideal position, not by the players' own: two on the left wing and one on
// the right give 1, the reverse gives 3. Equal numbers, including none at all, give 2.
int WaehleFluegel(const Elf& elf) {
    const auto besetzt = [&](IdealpositionTyp ideal) {
        return std::count_if(elf.begin(), elf.end(),
                             [&](const auto& s) { return s.second->GetIdealposition() == ideal; });
    };
    const auto links = besetzt(IdealpositionTyp::SturmLinks);
    const auto rechts = besetzt(IdealpositionTyp::SturmRechts);
    return links > rechts ? 1 : rechts > links ? 3 : 2;
}

// Takes the players by the part of the team their place belongs to, whereas WaehlePassspiel goes
// by the player's own part. Sums suffice because all three run over the same players: 210, 205 and
// 205 give 3, while 210, 210 and 190 give 2. With no midfielder all sums are 0, which also gives
// 2.
int WaehleAufbau(const Elf& elf) {
    const auto spieler = AusDerElf(elf, [](const CSpieler&, const CPosition& p) {
        return p.GetMannschaftsteil() == MannschaftsteilTyp::Mittelfeld;
    });
    const int technik = Summe(spieler, Technik);
    const int genauigkeit = Summe(spieler, Faehigkeit::Schussgenauigkeit);
    const int kraft = Summe(spieler, Faehigkeit::Schusskraft);
    return Ueberwiegt(technik, genauigkeit, kraft) ? 3 : Ueberwiegt(genauigkeit, technik, kraft) ? 1 : 2;
}

int WaehleDruck(const CTeam& team, const CTeam* gegner) {
    // Covers a missing opponent and keeps the division below from running on a squad strength of
    // 0.
    if (!gegner || team.GetKaderstaerke() == 0.0f) return 2;
    // The percentage by which the opponent's squad is stronger than this one. Own 400 against 480
    // is +20 and gives 1; against 330 it is -17.5 and gives 3. Exactly 15 either way still gives
    // 2.
    const float vorsprung = gegner->GetKaderstaerke() / team.GetKaderstaerke() * 100.0f - 100.0f;
    return vorsprung < -15.0f ? 3 : vorsprung > 15.0f ? 1 : 2;
}

int WaehlePassspiel(const Elf& elf) {
    const auto spieler = AusDerElf(elf, [](const CSpieler& s, const CPosition&) {
        return s.GetMannschaftsteil() == MannschaftsteilTyp::Mittelfeld;
    });
    // Must stay ahead of the averages, which divide by the number of players.
    if (spieler.empty()) return 2;
    // An integer division, so small leads vanish: sums of 215 and 213 over three players both
    // become 71, and neither skill outweighs the other.
    const auto schnitt = [&](int faehigkeit) { return Summe(spieler, faehigkeit) / static_cast<int>(spieler.size()); };
    const int intelligenz = schnitt(Faehigkeit::Spielintelligenz);
    const int genauigkeit = schnitt(Faehigkeit::Schussgenauigkeit);
    const int kraft = schnitt(Faehigkeit::Schusskraft);
    return Ueberwiegt(intelligenz, genauigkeit, kraft) ? 1 : Ueberwiegt(kraft, intelligenz, genauigkeit) ? 3 : 2;
}

// The result 1 stands for more than a lead in technique: a tie for the top and an eleven without
// forwards end there too.
int WaehleAbschluss(const Elf& elf) {
    const auto spieler = AusDerElf(
        elf, [](const CSpieler& s, const CPosition&) { return s.GetMannschaftsteil() == MannschaftsteilTyp::Sturm; });
    const int technik = Summe(spieler, Technik);
    const int intelligenz = Summe(spieler, Faehigkeit::Spielintelligenz);
    const int passspiel = Summe(spieler, Faehigkeit::Passspiel);
    return Ueberwiegt(intelligenz, technik, passspiel) ? 2 : Ueberwiegt(passspiel, technik, intelligenz) ? 3 : 1;
}

bool KannBewachen(const CSpieler& bewacher, MannschaftsteilTyp seinTeil, const CSpieler& gegner,
                  MannschaftsteilTyp dessenTeil) {
    // The marker may be up to 10 points short: a tackling value of 60 is enough against a
    // technique of 70, but not against 71. Each value is taken for the part of the team passed
    // with that player.
    return bewacher.GetEffektiveFaehigkeit(Zweikampf, seinTeil) >=
           gegner.GetEffektiveFaehigkeit(Technik, dessenTeil) - 10;
}

// A set-up can run again for a match whose engine was lost (a live match resumed from a savegame that does not hold
// it is computed anew): a pair already in the list stands once, or the match would count the marking twice.
void Markiere(CVereinsbestandteileUser& paare, std::int32_t bewacher, std::int32_t gegner) {
    if (std::ranges::find(paare.GetPaare(), std::pair(bewacher, gegner)) == paare.GetPaare().end())
        paare.AddPaar(bewacher, gegner);
}

// Sets at most one pair: the opponent's strongest attacking midfielder against the best tackler
// among the defensive midfielders. If these two do not fit, no second choice is tried.
void BewacheSpielmacher(const CTeam& team, const CTeam& gegner, float schnitt, CVereinsbestandteileUser& paare) {
    constexpr MannschaftsteilTyp kMittelfeld = MannschaftsteilTyp::Mittelfeld;
    // The same measure sorts the playmakers and is compared with the average, so the first in the
    // list is the one most likely to pass that test.
    const auto staerke = [&](const CSpieler* s) { return s->GetStaerkeInAufstellung(Zahl(gegner.GetKaderKlasse())); };
    std::vector<CSpieler*> spielmacher = AufPosition(gegner, IdealpositionTyp::MittelfeldOffensiv);
    std::vector<CSpieler*> bewacher = AufPosition(team, IdealpositionTyp::MittelfeldDefensiv);
    if (spielmacher.empty() || bewacher.empty()) return;
    SortiereAbsteigend(spielmacher, staerke);
    SortiereAbsteigend(bewacher, [](const CSpieler* s) { return s->GetEffektiveFaehigkeit(Zweikampf, kMittelfeld); });
    if (staerke(spielmacher[0]) > schnitt && KannBewachen(*bewacher[0], kMittelfeld, *spielmacher[0], kMittelfeld))
        Markiere(paare, bewacher[0]->GetId(), spielmacher[0]->GetId());
}

void BewacheStuermer(const CTeam& team, const CTeam& gegner, float schnitt, CVereinsbestandteileUser& paare) {
    std::vector<CSpieler*> stuermer = AufPosition(gegner, IdealpositionTyp::Mittelstuermer);
    // A striker must be better than the average of his eleven to be worth a marker; one exactly at
    // the average is removed. This test uses the strength at centre-forward, the sort below the
    // current strength.
    std::erase_if(stuermer, [&](const CSpieler* s) {
        return s->GetStaerkeAufPosition(IdealpositionTyp::Mittelstuermer) <= schnitt;
    });
    SortiereAbsteigend(stuermer, [](const CSpieler* s) { return s->GetAktuelleStaerke(); });
    // The centre-backs take their men in the order of their places in the line-up.
    std::vector<CSpieler*> verteidiger = AufPosition(team, IdealpositionTyp::Innenverteidiger);
    std::stable_sort(verteidiger.begin(), verteidiger.end(), [&](const CSpieler* a, const CSpieler* b) {
        return team.GetAufstellungsplatz(a) < team.GetAufstellungsplatz(b);
    });
    for (const CSpieler* verteidiger : verteidiger) {
        // The strikers are sorted, so the first hit is the strongest one this defender can hold.
        // With techniques of 80 and 65, a centre-back with 60 passes over the first and takes the
        // second; the next one, with 72, can then take the first.
        const auto seiner = std::find_if(stuermer.begin(), stuermer.end(), [&](const CSpieler* s) {
            return KannBewachen(*verteidiger, MannschaftsteilTyp::Abwehr, *s, MannschaftsteilTyp::Sturm);
        });
        if (seiner == stuermer.end()) continue;
        Markiere(paare, verteidiger->GetId(), (*seiner)->GetId());
        // Removal keeps a second centre-back off the same striker. It has to follow Markiere,
        // since erasing invalidates the iterator.
        stuermer.erase(seiner);
    }
}

} // namespace

// Fills the caller's tactic first and then copies it into the team's own, so both hold the same
// choices. A field set after Kopieren would be missing from the team's tactic.
void CTeam::ErstelleAutoTaktik(CTaktik* taktik, int gegnerId) {
    const Elf elf = ElfMitPositionen(*this);
    taktik->m_iRaumaufteilung = WaehleFluegel(elf);
    taktik->m_iGrundausrichtung = 2;
    taktik->m_iDrangphase = 0;
    // The order of the four entries matters: they are told apart by their index alone.
    taktik->m_aiAngriffsgewicht = {WaehleDruck(*this, GetTeam(gegnerId)), WaehlePassspiel(elf), WaehleAbschluss(elf),
                                   WaehleAufbau(elf)};
    SetAufstellungsvorgabe(-1);
    m_clTaktik->Kopieren(*taktik);
    MarkChanged();
}

// Leaves the tactic untouched if there is no opponent, if none of his players is lined up or if
// his strength is 0. The last test also protects the division in RichteTaktikAus.
void CTeam::PasseTaktikAnGegnerAn(CTaktik* taktik, CTeam* gegner, bool heim) const {
    const int spieler = gegner ? gegner->GetAnzahlAufgestellte() : 0;
    const float staerke = spieler > 0 ? gegner->GetAufstellungsstaerke() : 0.0f;
    if (staerke == 0.0f) return;
    RichteTaktikAus(taktik, *gegner, heim, GetAufstellungsstaerke(), staerke, spieler);
}

void CTeam::PasseTaktikAnGegnerAn(CTaktik* taktik, CTeam* gegner, bool heim, float eigeneStaerke, float gegnerStaerke,
                                  int gegnerAufgestellt) const {
    // The same guards for strengths the caller already has. A strength other than 0 implies that
    // gegner is not null, which makes the dereference below valid.
    const int spieler = gegner ? gegnerAufgestellt : 0;
    const float staerke = spieler > 0 ? gegnerStaerke : 0.0f;
    if (staerke == 0.0f) return;
    RichteTaktikAus(taktik, *gegner, heim, eigeneStaerke, staerke, spieler);
}

void CTeam::RichteTaktikAus(CTaktik* taktik, CTeam& gegner, bool heim, float eigeneStaerke, float gegnerStaerke,
                            int gegnerSpieler) const {
    // Playing at home adds 0.1 to the ratio, playing away takes off 0.05. For 300 against 320 the
    // ratio is 0.9375: at home 1.0375 gives 2, away 0.8875 gives 1.
    const double verhaeltnis = static_cast<double>(eigeneStaerke) / gegnerStaerke + (heim ? 0.1f : -0.05f);
    taktik->m_iGrundausrichtung = verhaeltnis < 0.7 ? 0 : verhaeltnis < 0.9 ? 1 : verhaeltnis < 1.2 ? 2 : 3;

    // Only a human manager's outstanding players are man-marked, and only by the computer.
    const CVerein* verein = GetVereinObjekt();
    // The pairs are entered with the opponent's club parts, not with this team's, although the
    // markers are players of this team.
    CVereinsbestandteileUser* paare = gegner.GetUserBestandteile();
    if (!paare || gegner.GetVereinObjekt()->GetUserId() == -1 || !verein || verein->GetUserId() != -1) return;
    // Both callers return early when no opponent is lined up, so the divisor is at least 1.
    const float schnitt = gegnerStaerke / static_cast<float>(gegnerSpieler);
    BewacheSpielmacher(*this, gegner, schnitt, *paare);
    BewacheStuermer(*this, gegner, schnitt, *paare);
}
