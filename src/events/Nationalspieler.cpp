// A manager's players on national-team duty: who goes where, and how each fared.

#include "clubs/Verein.h"
#include "cups/national/Meisterschaft.h"
#include "events/SpielerEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "spielkern/SpielEreignisse.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"

#include <map>

namespace {

using namespace NSpielberechnung;

/// The player's absence with his national team.
constexpr std::int32_t kAbwesendNationalteam = 3;
constexpr int kStundeRueckkehr = 8;
constexpr int kAufstellungsplaetze = 11;

// Appends to the list without clearing it, so one call per team gathers the whole club. A null
// team adds nothing. The test for a non-null national team here is what lets the call-up use
// GetNationalteam() later without testing it again.
void SammleNationalspieler(const CTeam* team, KaderTyp art, std::vector<CSpieler*>& kandidaten) {
    if (!team) return;
    for (CSpieler* spieler : team->Spieler()) {
        const CNationalTeam* const national = spieler->GetNationalteam();
        if (spieler->PruefeAnwesenheit(kAbwesendNationalteam) && spieler->GetNationalteamId() != -1 && national &&
            national->GetKaderTyp() == art)
            kandidaten.push_back(spieler);
    }
}

// Looks only at places 0 to 10 of one side, where side 0 is team 1 and side 1 is team 2.
bool StehtInAufstellung(const CSpielbericht& spiel, int seite, std::int32_t spielerId) {
    for (int i = 0; i < kAufstellungsplaetze; ++i) {
        if (spiel.GetAufstellungsspielerId(seite, i) == spielerId) return true;
    }
    return false;
}

// Builds one player's record of one match from its report. The minutes are settled in two steps: a
// line-up place first gives the match's minute, then a substitution or a sending-off replaces it
// with his own playing time. The line-up check therefore has to run before the event loops.
SFreundschaftsspielBilanz Freundschaftsspiel(const CSpielbericht& spiel, std::int32_t spielerId, std::int32_t teamId) {
    SFreundschaftsspielBilanz bilanz;
    bilanz.spielerId = spielerId;
    bilanz.team1Id = spiel.GetTeam1Id();
    bilanz.team2Id = spiel.GetTeam2Id();
    bilanz.tore1 = spiel.GetToreTeam1(-1);
    bilanz.tore2 = spiel.GetToreTeam2(-1);
    // Whichever team is not team 1 is taken for side 1, so the caller must pass one of the two
    // teams that played.
    const int seite = spiel.GetTeam1Id() == teamId ? 0 : 1;
    if (StehtInAufstellung(spiel, seite, spielerId)) bilanz.minuten = spiel.GetMinute();
    bilanz.tore = static_cast<std::uint8_t>(spiel.GetToreVonSpieler(spielerId));
    // A mark of -1 means that he has none; the record then keeps its default instead of the
    // unsigned form of -1.
    if (const int note = spiel.GetNote(spielerId); note != -1) bilanz.note = static_cast<std::uint32_t>(note);
    spiel.FuerJedes<CSpielerVerletzung>([&](const CSpielerVerletzung& verletzung) {
        if (verletzung.m_aiWerte[CSpielerVerletzung::Verletzter] == spielerId)
            bilanz.verletzung = static_cast<std::int32_t>(verletzung.Verletzung());
    });
    const auto eigeneMinuten = [&] { bilanz.minuten = static_cast<std::uint8_t>(spiel.GetEinsatzminuten(spielerId)); };
    spiel.FuerJedes<CSpielerAuswechslung>([&](const CSpielerAuswechslung& wechsel) {
        if (wechsel.m_iSpielerRausId == spielerId) bilanz.merkmale |= SFreundschaftsspielBilanz::kAusgewechselt;
        if (wechsel.m_iSpielerReinId == spielerId) bilanz.merkmale |= SFreundschaftsspielBilanz::kEingewechselt;
        if (wechsel.m_iSpielerRausId == spielerId || wechsel.m_iSpielerReinId == spielerId) eigeneMinuten();
    });
    spiel.FuerJedes<CSpielerKarte>([&](const CSpielerKarte& karte) {
        if (karte.m_iSpielerId != spielerId) return;
        switch (karte.m_eKarteTyp) {
        case KartenTyp::Gelb: bilanz.merkmale |= SFreundschaftsspielBilanz::kGelb; break;
        case KartenTyp::GelbRot:
            // Yellow followed by yellow-red leaves only kGelbRot set, while a straight red further
            // down keeps an earlier yellow.
            bilanz.merkmale &= static_cast<std::uint8_t>(~SFreundschaftsspielBilanz::kGelb);
            bilanz.merkmale |= SFreundschaftsspielBilanz::kGelbRot;
            eigeneMinuten();
            break;
        case KartenTyp::Rot:
            bilanz.merkmale |= SFreundschaftsspielBilanz::kRot;
            eigeneMinuten();
            break;
        default: break;
        }
    });
    return bilanz;
}

// Sums up a player's tournament from the reports of his national team's matches and reads the
// team's result from the competition itself. When the ID names no CPokal, no match is counted and
// the result keeps its default.
STurnierBilanz Turnier(const SNationalspielerAbstellung& abstellung, const CTeam& national) {
    STurnierBilanz bilanz;
    bilanz.wettbewerbId = abstellung.wettbewerbId;
    bilanz.gastgeberId = abstellung.gastgeberId;
    bilanz.spielerId = abstellung.spielerId;
    bilanz.landId = national.GetLandId();
    const CPokal* const pokal = Finde<CPokal>(abstellung.wettbewerbId);
    CPackedData::Spiele spiele;
    GetSpielberichte().GetSpieleVonTeam(national.GetId(), spiele, true);
    for (const ISpielbericht* bericht : spiele) {
        const auto* const spiel = static_cast<const CSpielbericht*>(bericht);
        if (!pokal || spiel->GetWettbewerbId() != abstellung.wettbewerbId ||
            !IstEinsVon(spiel->GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges))
            continue;
        // Goals count whether or not he is in the line-up; an appearance needs one of the eleven
        // places.
        bilanz.tore += static_cast<std::uint32_t>(spiel->GetToreVonSpieler(abstellung.spielerId));
        for (const int seite : {0, 1}) {
            if (spiel->GetTeamId(seite) == national.GetId() && StehtInAufstellung(*spiel, seite, abstellung.spielerId))
                ++bilanz.einsaetze;
        }
        spiel->FuerJedes<CSpielerVerletzung>([&](const CSpielerVerletzung& verletzung) {
            if (verletzung.m_aiWerte[CSpielerVerletzung::Verletzter] == abstellung.spielerId) bilanz.verletzt = 1;
        });
    }
    if (const auto* turnier = dynamic_cast<const CMeisterschaft*>(pokal)) {
        const int runde = turnier->GetAusscheidungsrunde(national.GetId());
        // Round -1 means that no elimination is recorded: the team has either won the tournament
        // or is reported as not knocked out.
        if (runde == -1) {
            bilanz.ergebnis = turnier->GetTurnierkennzahl2() == national.GetId() ? STurnierBilanz::kGewonnen
                                                                                 : STurnierBilanz::kNichtAusgeschieden;
        } else {
            bilanz.ergebnis = Zahl(turnier->GetRundenTyp(runde));
            // When the round type is 0, the round's index decides instead: index 0 gives 2, index
            // 1 gives 3, and a later round stays 0.
            if (bilanz.ergebnis == 0) bilanz.ergebnis = runde == 0 ? 2 : runde == 1 ? 3 : 0;
        }
    }
    return bilanz;
}

} // namespace

// Groups the club's called-up players by the nomination of their national team, then plans a
// return and sends a message for each group. The return event gets the same list as the manager
// and later finds the matches by what is noted in it.
bool CEreignisUserSpielerZumNationalteam::Execute() {
    const CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    if (!verein) return false;
    std::vector<CSpieler*> kandidaten;
    SammleNationalspieler(GetTeam(verein->GetProfisId()), m_eKaderTyp, kandidaten);
    SammleNationalspieler(GetTeam(verein->GetAmateureId()), m_eKaderTyp, kandidaten);

    std::map<NominierungTyp, std::vector<SNationalspielerAbstellung>> gruppen;
    for (const CSpieler* spieler : kandidaten) {
        CNationalTeam* const national = spieler->GetNationalteam();
        SNaechstesSpiel naechstes;
        national->GetNaechstesSpiel(naechstes, false);
        if (naechstes.m_iGegnerId == -1) continue;
        // An event made for one competition skips players whose next match belongs to another; -1
        // lets all competitions through.
        if (m_iWettbewerbId != -1 && naechstes.m_iWettbewerbId != m_iWettbewerbId) continue;

        SNationalspielerAbstellung abstellung;
        abstellung.einberufung = GetDatum().GetJulianisch();
        abstellung.spieltag = naechstes.m_Datum.GetJulianisch();
        const bool heim = naechstes.m_eOrt == Spielort::Heim;
        // A venue other than Heim puts the opponent down as the home side. The return event
        // compares the pair in both orders, so it does not depend on this choice.
        abstellung.heimId = heim ? national->GetId() : naechstes.m_iGegnerId;
        abstellung.gastId = heim ? naechstes.m_iGegnerId : national->GetId();
        abstellung.spielerId = spieler->GetId();
        abstellung.wettbewerbId = naechstes.m_iWettbewerbId;
        abstellung.nationalteamId = national->GetId();

        const NominierungTyp art = national->GetNominierung();
        const bool freundschaft = naechstes.m_eKlasse == SpielKlasse::Freundschaftsspiel;
        // For a single match the fixture's own day and competition stand. For the other
        // nominations a championship replaces the match day with the one from GetPhaseninfo(), so
        // the return is planned from that day and not from the team's next match.
        if (art != NominierungTyp::Einzelspiel) {
            if (art == NominierungTyp::Keine && freundschaft) continue;
            // A week to the hour: a friendly at eight in the evening a week after a call-up at eleven still counts.
            const CDatum eineWocheSpaeter = (GetDatum() + 7).MitOrdnung(GetDatum().GetOrdnung());
            if (art != NominierungTyp::Keine && freundschaft && naechstes.m_Datum > eineWocheSpaeter) continue;
            if (const CPokal* pokal = Finde<CPokal>(naechstes.m_iWettbewerbId)) {
                // Players are called up only while the cup stands at round 0; once it has moved
                // on, they are skipped.
                if (pokal->GetAktuelleRunde() != 0) continue;
                abstellung.wettbewerbId = pokal->GetId();
                if (const auto* turnier = dynamic_cast<const CMeisterschaft*>(pokal)) {
                    abstellung.spieltag = turnier->GetPhaseninfo().GetJulianisch();
                    const CLand* const gastgeber = CLand::GetLandByTyp(turnier->GetGastgeber());
                    abstellung.gastgeberId = gastgeber ? gastgeber->GetId() : -1;
                }
            }
        }
        gruppen[art].push_back(abstellung);
    }

    for (const auto& [art, abstellungen] : gruppen) {
        if (IstEinsVon(art, NominierungTyp::Keine, NominierungTyp::Qualifikation) || abstellungen.empty()) continue;
        // A group comes back together, and its first entry sets the date: a match day of 100 gives
        // day 101 at eight.
        const CDatum rueckkehr = CDatum::AusJulianisch(abstellungen.front().spieltag + 1).MitOrdnung(kStundeRueckkehr);
        PlaneEreignis<CEreignisUserSpielerRueckkehrNationalteam>(rueckkehr, m_iUserId, abstellungen);
        const Signal signal =
            art == NominierungTyp::Einzelspiel ? Signal::AbstellungLaenderspiel : Signal::AbstellungTurnier;
        SendeInEinerStunde(signal, m_iUserId, abstellungen);
    }
    return false;
}

bool CEreignisUserSpielerRueckkehrNationalteam::Execute() {
    std::vector<SFreundschaftsspielBilanz> freundschaftsspiele;
    std::vector<STurnierBilanz> turniere;
    for (const SNationalspielerAbstellung& abstellung : m_vAbstellungen) {
        if (abstellung.wettbewerbId == -1) {
            const CSpielbericht* const spiel = GetSpielberichte().GetLetztesSpielAusser(-1, abstellung.nationalteamId);
            const bool dieselben =
                spiel && ((spiel->GetTeam1Id() == abstellung.heimId && spiel->GetTeam2Id() == abstellung.gastId) ||
                          (spiel->GetTeam1Id() == abstellung.gastId && spiel->GetTeam2Id() == abstellung.heimId));
            // The same two teams may have met before, so the day must fit as well. If the team's
            // last match is a different one, the player gets no record and is left out of the
            // message.
            if (dieselben && static_cast<std::uint32_t>(spiel->GetDatum()) == abstellung.spieltag)
                freundschaftsspiele.push_back(
                    Freundschaftsspiel(*spiel, abstellung.spielerId, abstellung.nationalteamId));
            continue;
        }
        if (const CTeam* national = GetTeam(abstellung.nationalteamId))
            turniere.push_back(Turnier(abstellung, *national));
    }
    // One entry with competition -1 makes the whole list count as friendlies: tournament records
    // are then not sent, even when no friendly was found.
    if (std::ranges::any_of(m_vAbstellungen, [](const auto& a) { return a.wettbewerbId == -1; })) {
        if (!freundschaftsspiele.empty()) SendeAnUser(Signal::RueckkehrLaenderspiel, m_iUserId, freundschaftsspiele);
    } else if (!turniere.empty()) {
        SendeAnUser(Signal::RueckkehrTurnier, m_iUserId, turniere);
    }
    return false;
}
