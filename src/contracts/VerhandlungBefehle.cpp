// The manager's steps in a negotiation, as commands: offers, dates, meetings, the signing, a loan, breaking off.
// Most steps queue the event on which the other side answers.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Verhandlung.h"
#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"
#include "world/Tabelle.h"

namespace NVerhandlung {

namespace {

/// A contract that ends within this many days lets the player answer the next day.
constexpr int kTageBisVertragsende = 60;
/// The hour of the talks.
constexpr int kGespraechsstunde = 15;
/// The last level of a request: how readily the club asked agrees to talk, and how far its price then moves against
/// the club that asks, from 0, nearly always and far, to 3, seldom and not at all.
constexpr std::uint8_t kHoechsteReaktion = 3;

CTeam* Vereinsteam(std::int32_t teamId) {
    CTeam* const team = teamId == -1 ? nullptr : Finde<CTeam>(teamId);
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team : nullptr;
}

CVerein* VereinVon(std::int32_t teamId) {
    const CTeam* const team = Vereinsteam(teamId);
    return team ? team->GetVereinObjekt() : nullptr;
}

/// The manager of the team's club.
CUser* ManagerVon(std::int32_t teamId) {
    const CVerein* const verein = VereinVon(teamId);
    return verein ? verein->GetUserObjekt() : nullptr;
}

CDatum HeuteTag() { return Heute().MitOrdnung(0); }

/// Queues the event for the manager and enters the talk in his calendar.
void PlaneFuerManager(CUser& manager, const CDatum& datum, std::int32_t verhandlungId, VerhandlungsSchritt schritt,
                      TerminArt art, std::int32_t referenz) {
    auto ereignis = std::make_unique<CEreignisVerhandlung>(datum, verhandlungId, schritt);
    const std::int32_t serial = ereignis->GetSerial();
    manager.AddEreignis(std::move(ereignis));
    // A talk on a slot that is taken is held all the same; the appointment standing there keeps it.
    if (CTermine* const kalender = manager.GetTermineObjekt();
        kalender && kalender->IstFrei(STerminPosition::ZurStunde(datum), GetKalenderKategorie(art)))
        kalender->BucheTermin(STerminPosition::ZurStunde(datum), art, referenz, serial);
}

/// The first free slot of the manager's calendar from that date on.
CDatum FreierTermin(const CUser& manager, const CDatum& datum) {
    const CTermine* const kalender = manager.GetTermineObjekt();
    if (!kalender) return datum;
    STerminPosition position = STerminPosition::ZurStunde(datum);
    kalender->NaechsterFreierTermin(position);
    return position.datum;
}

std::int32_t Beginne(CBefehlsDaten daten) {
    // A client leaves the talks to the server.
    if (g_Sync.client) return -1;
    const auto beginn = daten.Lies<SVerhandlungsBeginn>();
    // Talks are about a player who exists.
    const CSpieler* const gefragt = beginn ? Finde<CSpieler>(beginn->spielerId) : nullptr;
    if (!gefragt) return -1;
    if (!DarfVerhandeln(*gefragt, beginn->aufnehmendesTeam)) return -1;
    SVerhandlungsdaten kern;
    kern.spieler = CSpielerReferenz(beginn->spielerId);
    kern.abgebendesTeam = beginn->abgebendesTeam;
    kern.aufnehmendesTeam = beginn->aufnehmendesTeam;
    CVerhandlung* const verhandlung = CreateVerhandlung(kern);
    if (const std::int32_t haupt = FindHauptverhandlung(beginn->spielerId); haupt != -1)
        verhandlung->SetHauptverhandlungId(haupt);
    // From now on the player is in talks, and later talks about him follow this one.
    if (CSpieler* const spieler = Finde<CSpieler>(beginn->spielerId); spieler && spieler->GetVerhandlungsId() == -1)
        spieler->SetVerhandlungsId(verhandlung->GetHauptverhandlungId());
    verhandlung->MarkChanged();
    return verhandlung->GetId();
}

void BrichAb(std::int32_t id, bool ablehnen) {
    const CVerhandlung* const verhandlung = GetVerhandlung(id);
    if (!verhandlung) return;
    const std::int32_t spielerId = verhandlung->GetDaten()->spieler;
    const std::int32_t abgeber = verhandlung->GetDaten()->abgebendesTeam;
    const std::int32_t aufnehmer = verhandlung->GetDaten()->aufnehmendesTeam;
    CTransferLogik::Instance()->RemoveAnfrage(spielerId, aufnehmer);
    LoescheVerhandlung(id);
    if (CSpieler* const spieler = Finde<CSpieler>(spielerId); spieler && spieler->GetVerhandlungsId() == id)
        spieler->LoescheVerhandlungsId();
    if (CVerein* const verein = VereinVon(aufnehmer)) verein->EntferneVerhandlung(id);
    if (CVerein* const verein = VereinVon(abgeber)) verein->EntferneVerhandlung(id);
    if (!ablehnen) return;
    // The manager does not want to hear of offers for him again.
    if (CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(VereinVon(abgeber)))
        teile->SperreAnfragen(spielerId);
}

} // namespace

bool DarfVerhandeln(const CSpieler& spieler, std::int32_t aufnehmendesTeam) {
    // A club's own player talks about his contract on terms of their own, unless his career ends: at the age at which
    // it ends, or once he has said so, he signs no contract beyond the one he has.
    const CVerein* const aufnehmer = VereinVon(aufnehmendesTeam);
    if (aufnehmer && spieler.GetVereinObjekt() == aufnehmer)
        return !spieler.Karriereende() && spieler.GetAlter() < spieler.GetKarriereendeAlter();
    // Asked as a look is, so that it changes nothing that the front end's question left: a main contract gone
    // missing is not made here.
    const CSpielArbeit::CBlick blick;
    const CNurAngesehen nurAngesehen;
    return spieler.KannVerhandeln();
}

int HandleBefehl(std::uint32_t code, std::int32_t id, CBefehlsDaten daten) {
    switch (static_cast<VerhandlungsBefehl>(code)) {
    case VerhandlungsBefehl::Beginne: return Beginne(daten);
    case VerhandlungsBefehl::Abbrechen:
    case VerhandlungsBefehl::AbbrechenUndAblehnen: {
        const std::int32_t verhandlungId = daten.Lies<std::int32_t>().value_or(id);
        BrichAb(verhandlungId, static_cast<VerhandlungsBefehl>(code) == VerhandlungsBefehl::AbbrechenUndAblehnen);
        return 0;
    }
    default: break;
    }
    CVerhandlung* const verhandlung = GetVerhandlung(id);
    // A negotiation that has ended meanwhile answers as every addressee that is not found does, so that a front end
    // does not take its offer for received.
    if (!verhandlung) return -1;
    // Its own answer schedules the talks once it agrees; scheduled without it, they sold the player without its word.
    if (static_cast<VerhandlungsBefehl>(code) == VerhandlungsBefehl::PlaneAbloesegespraech &&
        !verhandlung->IstAbloesegespraechVereinbart())
        return 0;
    verhandlung->FuehreBefehlAus(static_cast<VerhandlungsBefehl>(code), daten);
    return 0;
}

void CVerhandlung::FuehreBefehlAus(VerhandlungsBefehl befehl, CBefehlsDaten daten) {
    switch (befehl) {
    // A meeting on an hour gone by, or on one that never comes, and the talks would wait for it for good.
    case VerhandlungsBefehl::SchlageSchlussterminVor:
        if (const auto datum = daten.Lies<CDatum>(); datum && KannTerminKommen(*datum)) SchlageSchlussterminVor(*datum);
        break;
    case VerhandlungsBefehl::PlaneAbloesegespraech: PlaneAbloesegespraech(); break;
    case VerhandlungsBefehl::SetzeVertragsbedingungen:
        if (const auto b = daten.Lies<SVertragsbedingungen>()) m_stVertragsbedingungen = *b;
        break;
    // A request beyond the last level is refused: the club agreed to it as readily as at the first, at the price of
    // the last.
    case VerhandlungsBefehl::SendeTransferangebot:
        if (const auto angebot = daten.Lies<STransferangebot>(); angebot && angebot->reaktion <= kHoechsteReaktion)
            SendeTransferangebot(*angebot);
        break;
    case VerhandlungsBefehl::SetzeWechselbedingungen:
        if (const auto b = daten.Lies<SWechselbedingungen>()) SetzeWechselbedingungen(*b);
        break;
    case VerhandlungsBefehl::SchliesseLeiheAb:
        if (!IstLeiheVereinbart()) return;
        SchliesseLeiheAb();
        break;
    case VerhandlungsBefehl::SendeGehaltsangebot:
        if (const auto angebot = daten.Lies<SGehaltsangebot>()) SendeGehaltsangebot(*angebot);
        break;
    case VerhandlungsBefehl::VerschiebeTreffen:
        if (!Vereinsteam(m_stDaten.aufnehmendesTeam)) return;
        VerschiebeTreffen();
        break;
    case VerhandlungsBefehl::VereinbareTreffen:
        if (!Vereinsteam(m_stDaten.aufnehmendesTeam)) return;
        if (const auto datum = daten.Lies<CDatum>(); datum && KannTerminKommen(*datum)) VereinbareTreffen(*datum);
        break;
    case VerhandlungsBefehl::UebernimmFixeAbloese: UebernimmFixeAbloese(); break;
    default: break;
    }
    MarkChanged();
}

void CVerhandlung::SchlageSchlussterminVor(const CDatum& datum) {
    m_stDaten.vorgeschlagenerTermin = datum;
    m_stDaten.phase = Phase::Schlussgespraech;
    CUser* const manager = ManagerVon(m_stDaten.aufnehmendesTeam);
    if (!manager) return;
    PlaneFuerManager(*manager, datum, m_iId, VerhandlungsSchritt::Gehaltstermin, TerminArt::Spielerverhandlung,
                     m_stDaten.spieler);
    m_stDaten.abschlusstermin = datum;
}

void CVerhandlung::PlaneAbloesegespraech() {
    // The day is drawn before the manager is looked for: talks that have lost their managers draw it all the same,
    // so that the draws after it do not depend on who still runs the clubs.
    const int tage = m_stDaten.schnell ? 3 : GetRandom()->RandRange(7, 14);
    CUser* manager = ManagerVon(m_stDaten.aufnehmendesTeam);
    std::int32_t anderes = m_stDaten.abgebendesTeam;
    if (!manager) {
        manager = ManagerVon(m_stDaten.abgebendesTeam);
        anderes = m_stDaten.aufnehmendesTeam;
    }
    // Talks without a manager on either side have nobody to sign.
    if (!manager) return;
    const CDatum datum = FreierTermin(*manager, HeuteTag() + tage);
    PlaneFuerManager(*manager, datum, m_iId, VerhandlungsSchritt::Abloese, TerminArt::Abloeseverhandlung, anderes);
    m_stDaten.abschlusstermin = datum;
}

void CVerhandlung::SendeTransferangebot(const STransferangebot& angebot) {
    m_stTransferangebot = angebot;
    m_stDaten.naechsteSaison = angebot.naechsteSaison;
    m_stDaten.phase = Phase::VereinAngefragt;
    m_stDaten.schnell = angebot.schnell;
    m_stDaten.interesse = angebot.interesse;
    const int tage = angebot.schnell ? 1 : GetRandom()->RandRange(4, 7);
    const CDatum datum = (HeuteTag() + tage).MitOrdnung(kGespraechsstunde);
    GetLogik()->GetEreignisse().AddEreignis(
        std::make_unique<CEreignisVerhandlung>(datum, m_iId, VerhandlungsSchritt::Vereinsantwort));
    SetzeAntwortdatum();
}

void CVerhandlung::SetzeWechselbedingungen(const SWechselbedingungen& bedingungen) {
    m_stWechselbedingungen = bedingungen;
    m_stDaten.kaderRolle = bedingungen.kaderRolle;
    m_stDaten.phase = Phase::SpielerAngefragt;
    if (m_iAntwortdatum != 0) return;
    m_stDaten.naechsteSaison = bedingungen.naechsteSaison;
    m_stDaten.interesse = bedingungen.interesse;
    m_stDaten.kaderRolle = bedingungen.kaderRolle;
    m_stDaten.schnell = bedingungen.schnell;
    SetzeAntwortdatum();
    const int tage = bedingungen.schnell ? 1 : GetRandom()->RandRange(4, 7);
    m_stDaten.naechsterTermin = (HeuteTag() + tage).MitOrdnung(kGespraechsstunde);
}

void CVerhandlung::SendeGehaltsangebot(const SGehaltsangebot& angebot) {
    m_stGehaltsangebot = angebot;
    const CDatum heute = HeuteTag();
    if (m_iAntwortdatum <= static_cast<std::int32_t>(heute.GetJulianisch())) {
        CDatum antwort = heute + (m_stDaten.schnell ? GetRandom()->RandRange(4, 5) : GetRandom()->RandRange(7, 14));
        // Nobody answers at the weekend: Saturday and Sunday move back to Thursday and Friday.
        if (antwort.GetWochentagIndex() >= 5) antwort -= 2;
        SetAntwortdatum(static_cast<std::int32_t>(antwort.GetJulianisch()));
    }
    GetLogik()->GetEreignisse().AddEreignis(
        std::make_unique<CEreignisVerhandlung>(CDatum::AusJulianisch(static_cast<std::uint32_t>(m_iAntwortdatum)),
                                               m_iId, VerhandlungsSchritt::Spielerentscheidung));
}

void CVerhandlung::VerschiebeTreffen() {
    CUser* const manager = ManagerVon(m_stDaten.aufnehmendesTeam);
    if (!manager) return;
    m_stDaten.naechsterTermin = FreierTermin(*manager, m_stDaten.naechsterTermin);
    PlaneFuerManager(*manager, m_stDaten.naechsterTermin, m_iId, VerhandlungsSchritt::Termin,
                     TerminArt::Spielerverhandlung, m_stDaten.spieler);
}

void CVerhandlung::VereinbareTreffen(const CDatum& datum) {
    CUser* const manager = ManagerVon(m_stDaten.aufnehmendesTeam);
    if (!manager) return;
    m_stDaten.naechsterTermin = datum;
    m_stDaten.naechsteSaison = 0;
    m_stDaten.interesse = 0;
    m_stDaten.phase = Phase::SpielerAngefragt;
    m_stWechselbedingungen.ersteMannschaft = 1;
    if (const CSpieler* const spieler = Finde<CSpieler>(m_stDaten.spieler)) {
        m_stDaten.kaderRolle = static_cast<std::uint8_t>(spieler->Kaderrolle(Vereinsteam(m_stDaten.aufnehmendesTeam)));
        if (const CVerhandlung* const haupt = AndereHauptverhandlung()) {
            SetAntwortdatum(haupt->GetAntwortdatum());
        } else {
            const CSpielerVertrag* const vertrag = spieler->GetAktuellerVertrag();
            // A player whose contract runs out decides at once.
            const bool bald = vertrag && vertrag->TageBisDatum(false) < kTageBisVertragsende;
            m_stDaten.schnell = bald ? 1 : 0;
            const int tage = bald ? 1 : GetRandom()->RandRange(14, 28);
            SetAntwortdatum(static_cast<std::int32_t>(datum.GetJulianisch() + tage));
        }
    }
    PlaneFuerManager(*manager, datum, m_iId, VerhandlungsSchritt::Termin, TerminArt::Spielerverhandlung,
                     m_stDaten.spieler);
}

void CVerhandlung::UebernimmFixeAbloese() {
    const CSpieler* const spieler = Finde<CSpieler>(m_stDaten.spieler);
    const CSpielerVertrag* const vertrag = spieler ? spieler->GetAktuellerVertrag() : nullptr;
    if (!vertrag) return;
    m_stZahlungsbedingungen = {};
    m_stZahlungsbedingungen.abloese = vertrag->GetFixeAbloese();
}

/// A computer club lends a player once it has agreed to the request for a loan, and only a player who is not on loan
/// already; the managers of two clubs agree between themselves.
bool CVerhandlung::IstLeiheVereinbart() const {
    const CSpieler* const spieler = Finde<CSpieler>(m_stDaten.spieler);
    if (!spieler || spieler->GetVertragLeiheId() != -1) return false;
    // The lender is his club, and the borrower a club's team: talks that named another club than his could lend
    // him away without his club's word, a loan to no team took him out of his club into none, and a player of no
    // club has nobody to lend him: he went to the borrower for nothing, on a contract without a salary.
    const CTeam* const abgeber = GetTeam(m_stDaten.abgebendesTeam);
    const CVerein* const verein = spieler->GetVereinObjekt();
    if (!verein || (abgeber ? abgeber->GetVereinObjekt() : nullptr) != verein ||
        !Vereinsteam(m_stDaten.aufnehmendesTeam))
        return false;
    // The rule that let the talks begin is asked again as they close: weeks may have passed, in which he signed for
    // another club, his career came to its end, his club's squad shrank or his contract ran too short for a loan.
    if (!DarfVerhandeln(*spieler, m_stDaten.aufnehmendesTeam)) return false;
    const CVerein* const geber = VereinVon(m_stDaten.abgebendesTeam);
    return !geber || !geber->IstComputer() || (m_stTransferangebot.art != 0 && m_stDaten.phase == Phase::VereinEinig);
}

bool CVerhandlung::IstAbloesegespraechVereinbart() const {
    const CVerein* const geber = VereinVon(m_stDaten.abgebendesTeam);
    return !geber || !geber->IstComputer() || (m_stTransferangebot.art == 0 && m_stDaten.phase == Phase::VereinEinig);
}
void CVerhandlung::SchliesseLeiheAb() {
    CSpieler* const spieler = Finde<CSpieler>(m_stDaten.spieler);
    if (!spieler) return;
    const ISpielerVertrag* const haupt = spieler->GetHauptvertrag();
    const CDatum heute = HeuteTag();
    const int jahr = heute.GetJahr();
    const bool naechsteSaison = m_stDaten.naechsteSaison != 0;
    // The loan runs to a 30 June: of this season, or of the next when it starts in the summer.
    CDatum beginn = heute, ende;
    switch (GetAktuelleSaisonphase()) {
    case Saisonphase::Sommertransfer:
        beginn = naechsteSaison ? CDatum(jahr + 1, 7, 1) : heute;
        ende = CDatum(naechsteSaison ? jahr + 2 : jahr + 1, 6, 30);
        break;
    case Saisonphase::Hinrunde:
        beginn = naechsteSaison ? CDatum(jahr + 1, 7, 1) : CDatum(jahr + 1, 1, 1);
        ende = CDatum(naechsteSaison ? jahr + 2 : jahr + 1, 6, 30);
        break;
    case Saisonphase::Wintertransfer:
        beginn = naechsteSaison ? CDatum(jahr, 7, 1) : heute;
        ende = CDatum(naechsteSaison ? jahr + 1 : jahr, 6, 30);
        break;
    case Saisonphase::Rueckrunde:
        beginn = CDatum(jahr, 7, 1);
        ende = CDatum(jahr + 1, 6, 30);
        break;
    }

    CSpielerVertrag* const leihe = CSpielerVertrag::Create();
    SVertragsdaten d;
    d.abschlussdatum = heute.GetJulianisch();
    d.grundgehalt = haupt ? haupt->GetGrundgehalt() : 0;
    d.punktPraemie = haupt ? haupt->GetPunktPraemie() : 0;
    d.auflaufPraemie = haupt ? haupt->GetAuflaufPraemie() : 0;
    d.spielerId = spieler->GetId();
    d.teamId = m_stDaten.aufnehmendesTeam;
    d.zufriedenheit = 100;
    d.vertragsende = VertragsEnde::OhneEuropapokal;
    d.ligaTyp = CSpielerVertrag::kOhneLiga;
    d.istLeihe = true;
    d.datumBis = ende.GetJulianisch();
    // The lender is the player's club, not his team.
    leihe->SetVertragsdaten(d, spieler->GetVereinId());
    spieler->SetVertragLeiheId(leihe->GetId());
    leihe->SetDatumAb(beginn.GetJulianisch());
    leihe->SetDatumBis(ende.GetJulianisch());

    if (beginn != heute) return;
    CTeam* const ziel = Vereinsteam(m_stDaten.aufnehmendesTeam);
    if (CVerein* const bisher = spieler->GetVereinObjekt()) bisher->EntferneSpieler(spieler, false);
    if (ziel) ziel->AddSpieler(spieler);
    spieler->PruefeVertragszufriedenheit();
    if (CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(ziel ? ziel->GetVereinObjekt() : nullptr))
        teile->SetKenntnisstufe(spieler->GetId(), NKenntnis::GENAU);
}

} // namespace NVerhandlung
