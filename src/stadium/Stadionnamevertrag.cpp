/*
 * Runs the sale of a stadium's name from signature to expiry. Abschliessen stores the terms and
 * marks the contract as new; the next Saisonstart renames the stadium and books the money.
 * Wochenwechsel plans a renewal offer in the last season, and Saisonende counts the seasons down
 * and gives the old name back. The stadium holds the ID of the contract that names it, and the
 * contract finds the stadium through the club each time, so it follows a move.
 */
#include "stadium/Stadionnamevertrag.h"

#include "clubs/Verein.h"
#include "events/StadionEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "stadium/Stadion.h"
#include "world/Saisonkalender.h"

namespace {

/// The name that a stadium has of its own. One that another sponsor's contract still names would get that sponsor's
/// name back from a later contract, seasons after his own ran out: his contract keeps the stadium's own.
std::u16string EigenerName(const CStadion& stadion) {
    const CStadionnamevertrag* laufend = Verwaltung<CStadionnamevertrag>().MitId(stadion.GetNamensvertragId());
    return laufend ? laufend->GetAlterName() : stadion.GetName();
}

} // namespace

CStadionnamevertrag* CStadionnamevertrag::Create() {
    CStadionnamevertrag* vertrag = Verwaltung<CStadionnamevertrag>().AddNew(std::make_unique<CStadionnamevertrag>());
    vertrag->MarkChanged();
    return vertrag;
}

int CStadionnamevertrag::GetStadionId() const {
    const CVerein* verein = Finde<CVerein>(m_iVereinsId);
    return verein ? verein->GetStadionId() : -1;
}

CStadion* CStadionnamevertrag::GetStadion() const { return Finde<CStadion>(GetStadionId()); }

// Without a club nothing changes. The old name is noted already now, and Saisonstart notes it
// again if the stadium does not yet name this contract.
void CStadionnamevertrag::Abschliessen(const IVerein* verein, int jahresbetrag, int einmalbetrag, int partnerId,
                                       const std::u16string& name, std::uint8_t saisons) {
    if (!verein) return;
    m_iVereinsId = verein->GetId();
    m_iJahresbetrag = jahresbetrag;
    m_iEinmalbetrag = einmalbetrag;
    m_iPartnerId = partnerId;
    m_u8Laufzeit = m_u8Restlaufzeit = saisons;
    m_bAngebotErstellt = false;
    m_bNeu = true;
    m_strNeuerName = name;
    if (const CStadion* stadion = GetStadion()) m_strAlterName = EigenerName(*stadion);
    MarkChanged();
}

// With 3 seasons agreed and 1 left, 4 are left afterwards; the running season is still among them
// and comes off at its end.
void CStadionnamevertrag::Verlaengern() {
    AddiereBegrenzt(m_u8Restlaufzeit, m_u8Laufzeit);
    m_bNeu = true;
    MarkChanged();
}

void CStadionnamevertrag::Saisonstart() {
    CStadion* stadion = GetStadion();
    if (!stadion) return;
    // Amounts of zero or less are not booked.
    const auto zahle = [this](int betrag) {
        if (betrag > 0)
            BucheEinnahme(Finde<CVerein>(m_iVereinsId), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME, -1,
                          betrag);
    };
    if (m_bNeu) {
        // The club may have moved into a new stadium since the signing: the name to give back is the one of the
        // stadium that this contract now names.
        if (stadion->GetNamensvertragId() != m_iId) m_strAlterName = EigenerName(*stadion);
        // After a renewal the stadium already names this contract, so the stored old name stays
        // and is not overwritten with the sponsor's.
        stadion->SetName(m_strNeuerName);
        stadion->SetNamensvertragId(m_iId);
        Setze(m_bNeu, false);
        zahle(m_iEinmalbetrag);
    }
    // Due at each season start; the first one therefore pays both the one-off and the yearly
    // amount.
    zahle(m_iJahresbetrag);
}

void CStadionnamevertrag::Saisonende() {
    // A contract signed during the season has not begun, so that season does not count. A renewed
    // one is marked new as well, but its offer flag is set, and the season it has just run must
    // come off.
    if (m_bNeu && !m_bAngebotErstellt) return;
    // Tested before the countdown: 1 means that the season now ending was the last.
    if (m_u8Restlaufzeit == 1) {
        CStadion* stadion = GetStadion();
        if (!stadion) return;
        stadion->SetNamensvertragId(-1);
        stadion->SetName(m_strAlterName);
    }
    if (m_u8Restlaufzeit > 0) --m_u8Restlaufzeit;
    // Cleared so that a renewed contract can get another offer in its new last season.
    m_bAngebotErstellt = false;
    MarkChanged();
}

void CStadionnamevertrag::Wochenwechsel() {
    // Waits until the last season has at most six months to run, and plans no second offer while
    // the flag is set.
    if (m_u8Restlaufzeit > 1 || m_bAngebotErstellt || CDatum(Heute()).AddMonate(6) < GetSaisonende()) return;
    // The added day puts the offer after today.
    const int tage = Zufall(6) + 1;
    PlaneEreignis<CEreignisStadionnameAngebot>(Heute() + tage, m_iId);
    Setze(m_bAngebotErstellt, true);
}

// Save and Load share this order, so a field added or moved here changes both.
template <class Archiv>
void CStadionnamevertrag::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Stadionnamevertrag);
    a(m_iId, m_strAlterName, m_iVereinsId, m_u8Laufzeit, m_u8Restlaufzeit, m_iJahresbetrag, m_iEinmalbetrag,
      m_iPartnerId, m_bAngebotErstellt, m_bNeu, m_strNeuerName);
}

void CStadionnamevertrag::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CStadionnamevertrag::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
