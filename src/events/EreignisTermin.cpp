#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "events/EhrungsEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/AufAbwertung.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <set>
#include <utility>

namespace {

constexpr int kWochenBisZurAbsage = 4;

/// A stadium meeting is the business of the manager whose club builds: his front end alone is told of it.
void SendeStadiontermin(Signal signal, std::int32_t userId) {
    CZornaEvent paket(signal);
    paket.AddEmpfaenger(userId);
    paket.Push(std::uint32_t{0});
    GetSignal()->SendeSignalPaket(paket);
}

void UserTermin(CUser& user, TerminArt art, std::int32_t referenz) {
    using enum TerminArt;
    if (art >= ErsterKursabend && art <= LetzterKursabend) {
        user.ZaehleTermin(Heute());
    } else if (art == Zwischenbewertung) {
        SVorstandsbewertung bewertung;
        user.BewerteSaison(bewertung, true);
        SendeAnUser(Signal::Zwischenbewertung, user.GetId(), bewertung);
    } else if (art == IllegaleAktion) {
        user.m_Illegales.FuehreTerminAus(referenz);
    } else if (art >= IllegalesAufgedeckt && art <= IllegalesNichtBestaetigt) {
        user.m_Illegales.BearbeiteAufdeckung(referenz,
                                             static_cast<AufdeckungsPhase>(Zahl(art) - Zahl(IllegalesAufgedeckt)));
    }
}

} // namespace

bool CEreignisTermin::IstFragestandDesSpiels() const {
    using enum TerminArt;
    // Only a talk on his contract and a club's offer lay a contract before him, and only they and the catalogue of
    // penalties ask him and wait for his answer, once asked; every other appointment has done its work when it is
    // saved. Waiting as another kind, it would put a contract's question to every front end and hold up its queue.
    const bool vertrag = IstEinsVon(m_eArt, Vertragsgespraech, Vereinsangebot);
    if (!vertrag && m_iVertragId != -1) return false;
    if (!vertrag && m_eArt != Strafenkatalog) return !m_bGefragt && !m_bWartet;
    return !m_bWartet || (m_bGefragt && (!vertrag || m_iVertragId != -1));
}

bool CEreignisTermin::Execute() {
    // The world's yearly jobs sit in the main queue: one in a manager's queue would review the players, check the
    // contracts or hold the galas once more. Every other appointment is a manager's, kept in his own queue, and one
    // that names him from another queue is not his.
    if (IstEinsVon(m_eArt, TerminArt::AufAbwertung, TerminArt::Vertragspruefung, TerminArt::Ehrungen)
            ? GetLogik()->GetEreignisse().FindeMitSerial(GetSerial()) != this
            : !EreignisDesManagers(m_iUserId, *this))
        return m_bWartet = false;
    if (!std::exchange(m_bGefragt, true))
        FuehreAus();
    else if (std::exchange(m_bErneutFragen, false))
        Frage();
    return m_bWartet;
}

void CEreignisTermin::Frage() {
    FrageAn(m_iUserId);
    if (m_eArt == TerminArt::Strafenkatalog)
        SendeAnUser(Signal::Strafenkatalog, m_iUserId);
    else
        SendeAnUser(Signal::Trainervertragsangebot, m_iUserId, m_iVertragId);
}

void CEreignisTermin::FuehreAus() {
    CSpieler* const spieler = Finde<CSpieler>(m_iReferenz);
    switch (m_eArt) {
    case TerminArt::Vertragsgespraech: BieteVerlaengerungAn(); break;
    case TerminArt::Krankenbesuch: {
        // A manager visits a player of his own club: one who has left it since is another manager's to visit.
        const CUser* const seiner = spieler ? spieler->GetUserObjekt() : nullptr;
        if (seiner && seiner->GetId() == m_iUserId) spieler->BesucheVerletzten();
        break;
    }
    case TerminArt::Vereinstermin: SendeAnUser(Signal::Vereinstermin, m_iUserId); break;
    case TerminArt::Vereinsangebot: BieteVereinAn(); break;
    case TerminArt::Erinnerung: SendeAnUser(Signal::Terminerinnerung, m_iUserId, m_iReferenz); break;
    case TerminArt::StadionneubauTermin: SendeStadiontermin(Signal::StadionneubauTermin, m_iUserId); break;
    case TerminArt::StadionneubauKredit: SendeStadiontermin(Signal::StadionneubauKredit, m_iUserId); break;
    case TerminArt::Sondertermin: SendeAnUser(Signal::Sondertermin, m_iUserId); break;
    case TerminArt::ZweiterSondertermin: SendeAnUser(Signal::ZweiterSondertermin, m_iUserId); break;
    case TerminArt::AufAbwertung:
        for (CVerein* verein : Verwaltung<CVerein>()) verein->SetzeTeamsTop18();
        GetAufAbwertung()->Ausfuehren();
        break;
    case TerminArt::Strafenkatalog:
        m_bWartet = true;
        Frage();
        break;
    case TerminArt::Vertragspruefung:
        for (CVerein* verein : Verwaltung<CVerein>()) verein->PruefeVertraege();
        break;
    case TerminArt::Ehrungen: PlaneEhrungen(); break;
    case TerminArt::Neuzugang: {
        // The squad of the manager whose newcomer he is takes him: one who plays for another manager's club is that
        // manager's squad's business, whose mood, trust and fame the reaction would move.
        const CUser* const seiner = spieler ? spieler->GetUserObjekt() : nullptr;
        if (seiner && seiner->GetId() == m_iUserId && spieler->GetTeamObjekt())
            NVerhandlung::ReagiereAufNeuzugang(spieler, spieler->GetTeamObjekt(), spieler->GetVorherigerVerein());
        break;
    }
    default:
        if (CUser* user = GetUser(m_iUserId)) UserTermin(*user, m_eArt, m_iReferenz);
    }
}

void CEreignisTermin::BieteVerlaengerungAn() {
    CUser* const user = GetUser(m_iUserId);
    // Once he has agreed to move, his club has no contract to offer him: the agreed one binds him, and an extension
    // would take its place and leave the move for good unmade.
    if (!user || !user->GetProfis() || user->IstVertragZugesagt()) return;
    CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
    vertrag->ErstelleAngebot(user, user->GetProfis()->GetId(), 0);
    m_bWartet = true;
    m_iVertragId = vertrag->GetId();
    Frage();
}

void CEreignisTermin::BieteVereinAn() {
    const CUser* const user = GetUser(m_iUserId);
    // A club offers him a contract made out to him: an appointment that names another coach's contract offers
    // nothing.
    const CTrainerVertrag* const vertrag = Finde<CTrainerVertrag>(m_iReferenz);
    if (!user || user->m_iTrainerVertragId != -1 || !vertrag || !user->IstAngebotFuerIhn(*vertrag)) return;
    m_bWartet = true;
    m_iVertragId = m_iReferenz;
    Frage();
}

void CEreignisTermin::PlaneEhrungen() const {
    std::set<std::int32_t> mitGala;
    for (CUser* user : AlleUser()) {
        if (user->GetVereinObjekt()) mitGala.insert(user->GetVereinObjekt()->GetLandId());
    }
    for (const std::int32_t landId : mitGala) PlaneEreignis<NSpielkern_dll::CEreignisSportgala>(GetDatum() + 1, landId);
    for (const CLand* land : Verwaltung<CLand>()) {
        if (mitGala.contains(land->GetId())) continue;
        CEreignisWahlZumTrainerDesJahres(GetDatum(), land->GetId()).Execute();
        CEreignisWahlZumSpielerDesJahres(GetDatum(), land->GetId()).Execute();
    }
}

void CEreignisTermin::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto wert = antwort.Lies<std::int32_t>();
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    // An answer on a contract is on the one that he was offered: one that names another contract, which would be
    // taken up or struck out in its place, answers nothing.
    if (!wert || (m_eArt != TerminArt::Strafenkatalog && *wert != m_iVertragId && Finde<CTrainerVertrag>(*wert)))
        return;
    if (!std::exchange(m_bWartet, false) || !user) return;
    if (m_eArt == TerminArt::Strafenkatalog) {
        if (*wert != 0 && user->GetVereinsbestandteile()) user->GetVereinsbestandteile()->BerechneOptionskosten(0);
        return;
    }

    // The contract laid before him comes from the savegame: one that is not a club's offer made out to him (another
    // coach's, or the one he works under) is neither taken up nor struck out, nor is the agreed contract of a move
    // that binds him.
    CTrainerVertrag* const vertrag = Verwaltung<CTrainerVertrag>().MitId(*wert);
    if (!vertrag || !user->IstAngebotFuerIhn(*vertrag) ||
        (user->IstVertragZugesagt() && vertrag->GetId() == user->m_iTrainerVertragId))
        return;
    // A move agreed while the extension waited for his answer binds him: the offer lapses.
    if (m_eArt == TerminArt::Vertragsgespraech && user->IstVertragZugesagt()) {
        Verwaltung<CTrainerVertrag>().Remove(*wert);
        return;
    }
    if (!vertrag->IstGueltig()) {
        Verwaltung<CTrainerVertrag>().Remove(*wert);
        const CLiga* const liga = m_eArt == TerminArt::Vertragsgespraech ? user->GetLiga() : nullptr;
        if (liga && CDatum::WochenDifferenz(liga->GetSaisonende(), Heute()) <= kWochenBisZurAbsage)
            user->MeldeKeineVerlaengerung();
    } else if (m_eArt == TerminArt::Vertragsgespraech) {
        user->UebernimmVertragsverlaengerung(vertrag);
    } else if (!user->IstStelleFrei(*vertrag)) {
        // Another manager has taken that job, or agreed to, since the club offered it: the offer lapses, and his other
        // offers stand.
        Verwaltung<CTrainerVertrag>().Remove(*wert);
    } else {
        if (CTermine* termine = user->GetTermineObjekt()) termine->EntferneTermineVonArt(TerminArt::Vereinsangebot);
        user->NimmVereinsangebotAn(*wert, vertrag->GetAngebotsart() != 0);
    }
}
