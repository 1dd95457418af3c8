// The negotiations of human managers: a fee between two of them, a job interview, and a sponsor's offer.

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Werbeangebot.h"
#include "events/FinanzEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/TransferEreignisse.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "teams/Team.h"

#include <algorithm>
#include <utility>

bool CEreignisUserVerhandlung::Execute() {
    // With neither club's manager left nobody can haggle: the talks end, and nobody is waited for.
    if (m_bGefragt) {
        if (std::exchange(m_bErneutFragen, false) && !Frage()) m_bWartet = false;
        return m_bWartet;
    }
    // Waiting from before the offers go out: a front end that answers them at once decides whether the talks wait on.
    m_bGefragt = true;
    m_bWartet = true;
    // The question is the two managers': no other may answer it.
    AdressiereAnBeideSeiten(*this);
    if (!Frage()) m_bWartet = false;
    return m_bWartet;
}

void CEreignisUserVerhandlung::AdressiereAnBeideSeiten(CZornaEvent& paket) const {
    for (const std::int32_t vereinId : {m_iVerkaeuferId, m_iKaeuferId}) {
        if (const CVerein* verein = Finde<CVerein>(vereinId)) paket.AddEmpfaenger(verein->GetUserId());
    }
}

bool CEreignisUserVerhandlung::Frage() const {
    CZornaEvent paket(Signal::UserAbloeseverhandlung, true);
    AdressiereAnBeideSeiten(paket);
    // A packet that names nobody would be every manager's.
    if (paket.m_aiEmpfaenger.empty()) return false;
    PushWert(paket, m_iKaeuferId);
    PushWert(paket, m_iVerkaeuferId);
    PushWert(paket, m_iBezugId);
    PushWert(paket, m_vKaeufer);
    PushWert(paket, m_vVerkaeufer);
    ::GetSignal()->SendeSignalPaket(paket);
    return true;
}

void CEreignisUserVerhandlung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto angebot = antwort.Lies<STransferAngebot>();
    // Only the offers that are out take answers: once an offer is accepted, or the talks are to go on another day,
    // a later answer would reopen settled talks or move their next day.
    if (!angebot || !m_bWartet || !KannFolgeterminKommen(*angebot)) return;
    if (angebot->folgeTag != 0) {
        m_Folgedatum = CDatum::AusJulianisch(angebot->folgeTag).MitOrdnung(angebot->folgeStunde);
        m_bWartet = false;
    } else {
        (angebot->vereinId == m_iKaeuferId ? m_vKaeufer : m_vVerkaeufer).push_back(*angebot);
        if (angebot->IstAngenommen()) m_bWartet = false;
    }
    // The offer is the two clubs' business: a third manager is not shown what they bid.
    CZornaEvent paket(Signal::AngebotKaeufer);
    AdressiereAnBeideSeiten(paket);
    paket.Push(*angebot);
    if (!paket.m_aiEmpfaenger.empty()) ::GetSignal()->SendeSignalPaket(paket, true);
}

bool CEreignisUserVerhandlung::NimmtAntwortAn(std::int32_t userId, CBefehlsDaten daten) const {
    const auto angebot = daten.Lies<STransferAngebot>();
    // An answer that only asks to go on later speaks for no side.
    if (!angebot || angebot->folgeTag != 0) return true;
    const CUser* const user = GetUser(userId);
    return user && user->GetVereinId() == angebot->vereinId;
}

std::unique_ptr<CEreignis> CEreignisUserVerhandlung::GetFolgeEreignis() {
    if (m_Folgedatum.GetJulianisch() == 0) return nullptr;
    auto folge = std::make_unique<CEreignisUserVerhandlung>(m_Folgedatum, m_iVerkaeuferId, m_iKaeuferId, m_iBezugId);
    folge->m_vKaeufer = m_vKaeufer;
    folge->m_vVerkaeufer = m_vVerkaeufer;
    return folge;
}

bool CEreignisVereinsVerhandlung::Execute() {
    // The talks are his, booked in his own queue: no club talks terms with a manager from another's.
    if (!EreignisDesManagers(m_iUserId, *this)) return m_bWartet = false;
    if (m_bGefragt) {
        // Asked again with the contract that the club laid before him; one that is gone since answers nothing.
        if (std::exchange(m_bErneutFragen, false) && m_bWartet) {
            if (!Finde<CTrainerVertrag>(m_iVertragId)) return m_bWartet = false;
            SendeAnUser(Signal::Vereinsverhandlung, m_iUserId, m_iVertragId);
        }
        return m_bWartet;
    }
    m_bGefragt = true;
    m_bWartet = true;
    const CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = Finde<CVerein>(m_iVereinId);
    if (!user || !verein) return m_bWartet = false;
    CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
    vertrag->BerechneAngebot(user, verein->GetProfisId(), false);
    m_iVertragId = vertrag->GetId();
    FrageAn(m_iUserId);
    SendeAnUser(Signal::Vereinsverhandlung, m_iUserId, m_iVertragId);
    return true;
}

void CEreignisVereinsVerhandlung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto vertragId = antwort.Lies<std::int32_t>();
    // Only the open question takes an answer, and only one: a second one, on another offer of the club made out to
    // him, would move the contract that he has agreed to.
    if (!vertragId || !m_bWartet) return;
    const CTrainerVertrag* const vertrag = Finde<CTrainerVertrag>(*vertragId);
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    // The answer is on the contract that the club offered him in these talks: one that names another coach's
    // contract, or another club's offer, answers nothing, for it would be struck out or taken up in its place.
    const CTeam* const team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
    if (vertrag && user && (!user->IstAngebotFuerIhn(*vertrag) || !team || team->GetVereinId() != m_iVereinId)) return;
    m_bWartet = false;
    // Talks that are not his settle no contract, nor strike one out.
    if (!vertrag || !user) return;
    if (!vertrag->IstGueltig()) {
        Verwaltung<CTrainerVertrag>().Remove(*vertragId);
        return;
    }
    user->NimmVereinsangebotAn(*vertragId, m_bSofort);
}

bool CEreignis_Sponsorverhandlung::Execute() {
    const CWerbeangebot* const angebot = Finde<CWerbeangebot>(m_iAngebotId);
    // The firm's offer is put to the manager it was made to, in his own queue.
    if (!angebot || !EreignisDesManagers(angebot->GetUserId(), *this)) return m_bWartet = false;
    // An offer that has been settled meanwhile, or a question that is out, waits.
    const bool offen = !angebot->IstAbgelehnt() && !angebot->IstAngenommen();
    if (!offen || m_bGefragt) {
        if (std::exchange(m_bErneutFragen, false) && offen && m_bWartet)
            SendeAnUser(Signal::Sponsorverhandlung, angebot->GetUserId(), m_iAngebotId);
        return m_bWartet;
    }
    m_bGefragt = true;
    m_bWartet = true;
    FrageAn(angebot->GetUserId());
    SendeAnUser(Signal::Sponsorverhandlung, angebot->GetUserId(), m_iAngebotId);
    return true;
}

void CEreignis_Sponsorverhandlung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    // Only the open question takes an answer, and only one: a second acceptance would pay the first instalment and
    // the manager's signing money again.
    if (!std::exchange(m_bWartet, false)) return;
    CWerbeangebot* const angebot = Finde<CWerbeangebot>(m_iAngebotId);
    if (!angebot || !EreignisDesManagers(angebot->GetUserId(), *this)) return;
    // Without terms the offer is settled as it stands.
    if (auto bedingungen = antwort.Lies<SSponsorAntwort>()) {
        // The firm pays no more than it offered, nor for a place easier to reach than the one it set, nor for more
        // seasons: the manager may settle for less, but what he names beyond its terms it never agreed to. Less is
        // never below nothing: a firm that is owed money by the club is no sponsor, and a negative amount would enter
        // the books as income.
        const auto hoechstens = [](std::int32_t& wert, std::int64_t angeboten) {
            wert = static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(wert, angeboten), 0));
        };
        hoechstens(bedingungen->m_iBetrag, angebot->GetBetrag());
        hoechstens(bedingungen->m_iLigaPraemie, angebot->GetLigaPraemie());
        hoechstens(bedingungen->m_iPokalPraemie, angebot->GetPokalPraemie());
        hoechstens(bedingungen->m_iIntPokalPraemie, angebot->GetIntPokalPraemie());
        bedingungen->m_u8Zielplatz = std::min(bedingungen->m_u8Zielplatz, angebot->GetZielplatz());
        bedingungen->m_u8Laufzeit = std::min(bedingungen->m_u8Laufzeit, angebot->GetLaufzeit());
        // A relegation takes at least the share the firm set off the amounts, and never more than all of them; a
        // promotion adds no more than it set.
        std::uint8_t& abstieg = bedingungen->m_au8Klauseln[SWerbekonditionen::ABSTIEGSKLAUSEL];
        constexpr std::uint8_t ganz = SWerbekonditionen::GANZER_BETRAG;
        abstieg = std::clamp(abstieg, std::min(angebot->GetAbstiegsklausel(), ganz), ganz);
        std::uint8_t& aufstieg = bedingungen->m_au8Klauseln[SWerbekonditionen::AUFSTIEGSKLAUSEL];
        aufstieg = std::min(aufstieg, angebot->GetAufstiegsklausel());
        // He may forgo the extra service the firm offered, but not pick another one, nor more signing money.
        if (bedingungen->m_iZusatzleistung != angebot->GetZusatzleistung())
            bedingungen->m_iZusatzleistung = Zusatzleistung::Keine;
        hoechstens(bedingungen->m_iManagerHandgeld, angebot->GetManagerHandgeld());
        angebot->UebernimmAntwort(*bedingungen);
    }
    angebot->VerarbeiteAntwort();
}
