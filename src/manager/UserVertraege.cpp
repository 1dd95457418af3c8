// A manager's dealings with his players' contracts, and his wishes for the club that he will join.

#include "contracts/SpielerVertrag.h"
#include "events/TransferEreignisse.h"
#include "manager/UserUmfeld.h"

/// A manager deals only with the contracts of his own club's players, also of those it has lent out.
bool SpieltFuer(const CSpieler& spieler, std::int32_t vereinId) {
    if (vereinId == -1) return false;
    const CVerein* verein = spieler.GetVereinObjekt();
    if (verein && verein->GetId() == vereinId) return true;
    const std::int32_t hauptvertrag = spieler.GetVertragHauptId();
    const CSpielerVertrag* vertrag = hauptvertrag == -1 ? nullptr : Finde<CSpielerVertrag>(hauptvertrag);
    return vertrag && vertrag->GetVereinsId() == vereinId;
}

bool IstSeinTeam(const CUser& user, const CTeam& team) {
    const CVerein* const besitz = user.GetBesitzvereinObjekt();
    const std::int32_t verein = team.GetVereinId();
    return (verein != -1 && (verein == user.GetVereinId() || (besitz && verein == besitz->GetId()))) ||
           team.GetManager() == &user;
}

bool IstSeinSpieler(const CUser& user, const CSpieler& spieler) {
    const CVerein* const besitz = user.GetBesitzvereinObjekt();
    return SpieltFuer(spieler, user.GetVereinId()) || (besitz && SpieltFuer(spieler, besitz->GetId()));
}

std::int32_t CUser::BeendeVertragZumSaisonende(std::int32_t spielerId) {
    if (m_bVertragZugesagt) return 2;
    CSpieler* spieler = PerId<CSpieler>(spielerId);
    if (!spieler) return 0;
    if (!SpieltFuer(*spieler, GetVereinId())) return 4;
    // A contract that already runs out, or can no longer be ended this season, is left alone.
    if (spieler->GetVertragsendeStatus(true) != 0) return 4;
    spieler->SetVertragsende(GetVereinId(), GetSaisonende(true));
    return 1;
}

std::int32_t CUser::VerlaengereSpielervertrag(std::int32_t spielerId, std::int32_t saisons, bool nurEineSaison) {
    if (m_bVertragZugesagt) return 2;
    CSpieler* spieler = PerId<CSpieler>(spielerId);
    if (!spieler) return 0;
    // Another club's player is not his to keep.
    if (!SpieltFuer(*spieler, GetVereinId())) return 5;
    // What is prolonged is his main contract, and that is the club's that holds it: one who has him on loan prolongs
    // another club's contract no more than he prolongs his own loan.
    CSpielerVertrag* const haupt = spieler->GetHauptvertragObjekt();
    if (haupt && haupt->GetVereinsId() != GetVereinId()) return 5;
    // Prolonged without talks, and again as often as he likes, a contract would bind the player for good.
    const std::optional<std::uint32_t> ende =
        haupt ? haupt->VerlaengertesEnde(nurEineSaison ? 1 : saisons) : std::nullopt;
    if (haupt && (!ende || *ende > CSpielerVertrag::SpaetestesEndeOhneVerhandlung(Heute().GetJulianisch()))) return 5;
    if (!spieler->VerlaengereVertrag(saisons, nurEineSaison)) return 5;
    // The prolonged contract's option is spent; the option of the club that has him on loan, to buy him, is that
    // club's and stays.
    if (CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt()) vertrag->SetVereinOption(false);
    return 1;
}

std::int32_t CUser::EntlasseSpieler(std::int32_t spielerId) {
    if (m_bVertragZugesagt) return 2;
    CSpieler* spieler = PerId<CSpieler>(spielerId);
    std::uint32_t abfindung = 0;
    if (!spieler || !SpieltFuer(*spieler, GetVereinId()) || !spieler->KannGekuendigtWerden(abfindung)) return 4;
    CDatum ende = Heute();
    if (abfindung > 0) {
        ende = (Heute() + 1).MitOrdnung(13);
        AddEreignis(std::make_unique<CEreignisReaktionRausschmissSpieler>(ende, spielerId, abfindung, GetVereinId()));
    }
    // He leaves the counts of players whose contract does not suit their team as any player whom the club lets go.
    if (CVerein* const verein = GetVereinObjekt()) verein->ZaehleEntlassung(*spieler);
    spieler->SetVertragsende(GetVereinId(), ende);
    spieler->WechsleVerein();
    return 1;
}

std::int32_t CUser::SetzeWunschspieler(std::int32_t spielerId, std::int32_t platz) {
    if (!m_bVertragZugesagt) return 2;
    const std::int32_t plaetze = std::min<std::int32_t>(
        m_Wunschliste.m_iWunschspielerPlaetze, static_cast<std::int32_t>(m_Wunschliste.m_aWunschspieler.size()));
    if (platz < 0 || platz >= plaetze) return 3;
    for (std::int32_t i = 0; i < plaetze; ++i) {
        const SWunschspieler& eintrag = m_Wunschliste.m_aWunschspieler[static_cast<std::size_t>(i)];
        if (eintrag.m_eStatus != SWunschspieler::Status::Frei && eintrag.m_iSpielerId == spielerId) return 6;
    }
    if (!Enthaelt(m_Wunschliste.m_viWunschspielerKandidaten, spielerId)) return 4;
    SWunschspieler& eintrag = m_Wunschliste.m_aWunschspieler[static_cast<std::size_t>(platz)];
    if (eintrag.m_eStatus == SWunschspieler::Status::Bewilligt || eintrag.m_eStatus == SWunschspieler::Status::Zugesagt)
        return 5;
    eintrag = {SWunschspieler::Status::Gewuenscht, spielerId};
    MarkChanged();
    return 1;
}

std::int32_t CUser::SetzeStreichkandidat(std::int32_t id, std::int32_t platz) {
    if (!m_bVertragZugesagt) return 3;
    if (platz < 0 || platz > 2) return 2;
    SVormerkung& eintrag = m_aVormerkungen1[static_cast<std::size_t>(platz)];
    if (eintrag.m_iId != -1 && eintrag.m_bErledigt) return 4;
    // Only a player whom the next club may still let go is named, one of those its choice offers; -1 frees the slot.
    // The week's decision ends the named player's contract, whoever he is.
    if (id != -1 && id != eintrag.m_iId) {
        std::vector<ISpieler*> auswahl;
        GetStreichkandidatenAuswahl(auswahl);
        if (std::none_of(auswahl.begin(), auswahl.end(), [&](const ISpieler* s) { return s->GetId() == id; })) return 2;
    }
    eintrag = {false, id};
    MarkChanged();
    return 1;
}

void CUser::PruefeUnterbezahlung(std::int32_t spielerId, std::int32_t wert) {
    CSpieler* const spieler = Finde<CSpieler>(spielerId);
    const CTeam* const team = spieler ? spieler->GetTeamObjekt() : nullptr;
    if (!team) return;
    const CSpielerVertrag* const vertrag =
        spieler->GetLeihvertragObjekt() ? spieler->GetLeihvertragObjekt() : spieler->GetHauptvertragObjekt();
    if (!vertrag) return;
    // Only a player paid at most ten elevenths of what he could ask for feels underpaid.
    const auto forderung = static_cast<std::uint32_t>(spieler->BerechneGehalt(team, vertrag));
    if (11u * vertrag->GetGrundgehalt() > 10u * forderung) return;

    STerminPosition termin{Heute() + 1, STerminPosition::kMorgen};
    if (const CTermine* termine = GetTermineObjekt()) termine->NaechsterFreierTermin(termin);
    // A player whose contract is running out waits a month for his talk; any other only a few days.
    const CSpielerVertrag* const aktueller = spieler->GetAktuellerVertrag();
    const bool wartetAufVertrag =
        aktueller && aktueller->IstAuslaufend() &&
        (spieler->GetTeamId() != -1 ? spieler->GetVertragHauptId() != -1 : spieler->GetVerhandlungsId() != -1);
    const CDatum gespraech = (termin.datum + (wartetAufVertrag ? 29 : 3)).MitOrdnung(10);
    if (spieler->Reserviert111(1, team->GetId(), static_cast<std::int32_t>(gespraech.GetJulianisch())))
        AddEMail("EMAIL_UNTERBEZAHLTER_SPIELER", spielerId, 0)
            ->AddParameter(EMailParameterTyp::Kennung, wert)
            .Spieler(spielerId);
    spieler->SetMotivation(spieler->GetMotivation() - 15);
    MarkChanged();
}
