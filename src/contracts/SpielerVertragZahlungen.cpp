// The money that a player contract moves between clubs: the fee when he joins, the deferred payment at his twentieth
// appearance, and a loan's purchase price.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Werbevertrag.h"
#include "game/Buchungen.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "teams/Team.h"

namespace {

/// The main sponsor pays a quarter of one transfer fee, once in the contract's life.
void NutzeTransferzuschuss(CTeam& team, CVerein& kaeufer, std::uint32_t hauptzahlung, std::int32_t spielerId) {
    CUser* const user = kaeufer.GetUserObjekt();
    CAngestellte* const direktor = kaeufer.GetGeschaeftsfuehrer();
    CWerbevertrag* const sponsor = team.GetHauptsponsorVertragObjekt();
    if (!user || !direktor || !sponsor) return;
    if (sponsor->GetZusatzleistung() != Zusatzleistung::Transferzuschuss || sponsor->IstZusatzleistungGenutzt()) return;
    sponsor->SetZusatzleistungGenutzt(true);
    BucheEinnahme(&kaeufer, GFTKategorie::GFT_SPONSOR_TRANSFERZUSCHUSS, spielerId, hauptzahlung / 4);
    user->AddEMail("EMAIL_TRANSFERUNTERSTUETZUNG_SPONSOR", direktor->GetId(), 1)
        ->AddParameter(EMailParameterTyp::Sponsor, sponsor->GetWerbepartnerId())
        .Spieler(spielerId)
        .Name(direktor->GetId());
}

/// Tells a user who pays or receives a deferred payment; the mail comes from his managing director, if he has one.
void MeldeNachzahlung(const CVerein* verein, const char* key, std::uint32_t betrag, std::int32_t spielerId) {
    CUser* const user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user) return;
    const std::int32_t direktor = verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer);
    user->AddEMail(key, direktor, 1)->Betrag(betrag).Spieler(spielerId).Nachname(direktor);
}

} // namespace

void CSpielerVertrag::ZahleAbloese(CSpieler& spieler) {
    CTeam* const team = GetTeamObjekt();
    CVerein* const kaeufer = team ? team->GetVereinObjekt() : nullptr;
    if (!kaeufer) return;
    const std::int32_t spielerId = spieler.GetId();
    if (m_i32AlterVerein != -1 && m_u32Hauptzahlung > 0) {
        CVerein* const verkaeufer = Finde<CVerein>(m_i32AlterVerein);
        if (verkaeufer != kaeufer && kaeufer->GetUserId() != -1)
            NutzeTransferzuschuss(*team, *kaeufer, m_u32Hauptzahlung, spielerId);
        spieler.SetZuletztBezahlteAbloese(m_u32Hauptzahlung);
        std::uint32_t betrag = m_u32Hauptzahlung;
        // Paid in instalments: the transfer books only the first.
        if (m_i8Abloeseraten > 0) betrag /= static_cast<std::uint32_t>(m_i8Abloeseraten);
        BucheAusgabe(kaeufer, GFTKategorie::GFT_TRANSFER_AUFWAND, spielerId, betrag);
        BucheEinnahme(verkaeufer, GFTKategorie::GFT_TRANSFER_ERTRAG, spielerId, betrag);
    }
    if (m_u32Handgeld != 0) BucheAusgabe(kaeufer, GFTKategorie::GFT_TRANSFER_HANDGELD, spielerId, m_u32Handgeld);
}

bool CSpielerVertrag::BucheNachzahlung(CVerein* zahler, CVerein* empfaenger) const {
    // Nobody pays a club what no club owes it.
    if (!zahler || zahler == empfaenger) return false;
    BucheAusgabe(zahler, GFTKategorie::GFT_TRANSFER_AUFWAND, m_i32SpielerId, m_u32Nachzahlung);
    BucheEinnahme(empfaenger, GFTKategorie::GFT_TRANSFER_ERTRAG, m_i32SpielerId, m_u32Nachzahlung);
    return true;
}

void CSpielerVertrag::ZahleNachzahlung() {
    // The count stops at the most it holds: wrapped, it would show hundreds of appearances as a few.
    Setze(m_u8AnzahlSpiele, Begrenzt<std::uint8_t>(m_u8AnzahlSpiele + 1), Feld::AnzahlSpiele);
    if (!m_bIstLeihe && m_u32Nachzahlung > 0 && m_u8AnzahlSpiele == kSpieleBisNachzahlung) {
        // The club that bought him owes it, also while he plays on loan elsewhere: the club that has him on loan
        // agreed nothing with the seller, and one that lent him back to the seller owes the seller all the same.
        CVerein* const zahler = GetVereinObjekt();
        CVerein* const empfaenger = Finde<CVerein>(m_i32AlterVerein);
        if (BucheNachzahlung(zahler, empfaenger)) {
            MeldeNachzahlung(zahler, "EMAIL_VERTRAG_NACHZAHLUNG_BEZAHLER", m_u32Nachzahlung, m_i32SpielerId);
            MeldeNachzahlung(empfaenger, "EMAIL_VERTRAG_NACHZAHLUNG_EMPFAENGER", m_u32Nachzahlung, m_i32SpielerId);
        }
        Setze(m_u32Nachzahlung, 0, Feld::Nachzahlung);
    }
    MarkChanged();
}

void CSpielerVertrag::ZahleKaufpreis() {
    if (!m_bIstLeihe || m_u32Nachzahlung == 0) return;
    CSpieler* const spieler = Finde<CSpieler>(m_i32SpielerId);
    BucheNachzahlung(spieler ? spieler->GetVereinObjekt() : nullptr, Finde<CVerein>(m_i32AlterVerein));
    if (spieler) spieler->SetZuletztBezahlteAbloese(m_u32Nachzahlung);
    Setze(m_u32Nachzahlung, 0, Feld::Nachzahlung);
    MarkChanged();
}
