// The terms on which a player is listed: an asking price and a second amount, each scaled by a chosen factor.

#include "contracts/SpielerTransfermarkt.h"

#include "contracts/SpielerVertrag.h"
#include "contracts/Vertrag.h"
#include "foundation/Archiv.h"
#include "people/Spieler.h"

namespace {

/// The factors that a club may choose for an amount; -1 ends the table.
constexpr double kFaktoren[] = {0.0,  0.5, 0.6,  0.65, 0.7,  0.75, 0.8, 0.85, 0.9, 0.95, 1.0,
                                1.05, 1.1, 1.15, 1.2,  1.25, 1.3,  1.4, 1.5,  2.0, -1.0};
// Position of the closing -1.0, so valid choices run from 0 to 19.
constexpr std::int32_t kEndmarke = 20;

// An index outside the table gives factor 0, so the end mark can't turn an amount negative.
double Faktor(std::int32_t index) { return index >= 0 && index < kEndmarke ? kFaktoren[index] : 0.0; }

// A base of 1,000,000 with index 7 (factor 0.85) comes to 850,000 before RundeBetrag adjusts it.
std::int32_t Betrag(std::int32_t grundbetrag, std::int32_t index) {
    std::int32_t betrag = ZuInt(static_cast<double>(grundbetrag) * Faktor(index));
    RundeBetrag(betrag);
    return betrag;
}

} // namespace

// Each caller gets the same object, so an Init through one reference replaces the terms seen
// through the others.
CSpielerTransfermarkt& CSpielerTransfermarkt::GetArbeitskopie() {
    static CSpielerTransfermarkt arbeitskopie;
    return arbeitskopie;
}

void CSpielerTransfermarkt::Init(std::int32_t spielerId) { Init(spielerId, TransferArt::Verkauf); }

void CSpielerTransfermarkt::Init(std::int32_t spielerId, std::int32_t art) {
    // Both indexes and the player ID must be set before SetArt, which looks the player up by that
    // ID and may lower the price index.
    m_i32PreisIndex = kNormalerIndex;
    m_i32ZusatzIndex = kNormalerIndex;
    m_iSpielerId = spielerId;
    SetArt(art);
}

void CSpielerTransfermarkt::SetArt(std::int32_t art) {
    // Cleared before the lookup, so an unknown player leaves both amounts at 0, while the kind and
    // the cap flag keep their earlier values.
    m_i32Preis = 0;
    m_i32Zusatzbetrag = 0;
    const CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    if (!spieler) return;
    m_bGedeckelt = false;
    m_i32Art = art;
    if (art == TransferArt::Verkauf || art == TransferArt::LeiheMitKaufoption) {
        std::uint32_t wert = spieler->GetMarktwert(true, 0);
        const CSpielerVertrag* vertrag = spieler->GetLeihvertragObjekt();
        // The main contract's clause counts only when there is no loan contract.
        if (!vertrag) vertrag = spieler->GetHauptvertragObjekt();
        // A release clause caps what the club can ask.
        if (vertrag && vertrag->GetFixeAbloese() > 0 && vertrag->GetFixeAbloese() < wert) {
            wert = vertrag->GetFixeAbloese();
            m_bGedeckelt = true;
            // A chosen index of 14 (factor 1.2) drops to 10, while a discount such as 7 stays.
            m_i32PreisIndex = std::min(m_i32PreisIndex, kNormalerIndex);
        }
        m_i32Preis = static_cast<std::int32_t>(wert);
        if (art == TransferArt::LeiheMitKaufoption) {
            // A fifth off, and a third of the rest deferred.
            const auto x = static_cast<std::int32_t>(std::int64_t{wert} * 8 / 10);
            // Both parts use the same rounded-down third, so they add up to x: a value of
            // 1,000,000 gives x = 800,000, split into 266,666 deferred and 533,334 as the price.
            m_i32Zusatzbetrag = x / 3;
            m_i32Preis = x - x / 3;
        }
    } else if (art == TransferArt::Leihe) {
        // A quarter of the market value, rounded down; the price stays 0 for a plain loan.
        m_i32Zusatzbetrag = static_cast<std::int32_t>(spieler->GetMarktwert(false, 0) >> 2);
    }
}

std::int32_t CSpielerTransfermarkt::GetPreis(std::int32_t index) const {
    return Betrag(m_i32Preis, index == -1 ? m_i32PreisIndex : index);
}

std::int32_t CSpielerTransfermarkt::GetZusatzbetrag(std::int32_t index) const {
    return Betrag(m_i32Zusatzbetrag, index == -1 ? m_i32ZusatzIndex : index);
}

void CSpielerTransfermarkt::GetPreisliste(std::vector<std::int32_t>& preise) const {
    for (std::int32_t index = 0; index < kEndmarke; ++index) {
        if (m_bGedeckelt && kFaktoren[index] >= 1.0) break;
        const std::int32_t preis = GetPreis(index);
        // Index 0 yields 0 by its factor and is still listed. A later 0 ends the list instead of
        // being skipped, so an entry's position among those added here equals its table index.
        if (preis == 0 && index > 0) break;
        preise.push_back(preis);
    }
}

void CSpielerTransfermarkt::GetZusatzbetragliste(std::vector<std::int32_t>& betraege) const {
    for (std::int32_t index = 0; index < kEndmarke; ++index) {
        const std::int32_t betrag = GetZusatzbetrag(index);
        if (betrag == 0 && index > 0) break;
        betraege.push_back(betrag);
    }
}

void CSpielerTransfermarkt::SenkePreisIndex() { m_i32PreisIndex = std::max(m_i32PreisIndex - 1, 0); }

void CSpielerTransfermarkt::ErhoehePreisIndex() {
    const std::int32_t naechster = m_i32PreisIndex + 1;
    if (naechster >= kEndmarke) return;
    // From index 10 the next factor is 1.05, which a capped price refuses.
    if (m_bGedeckelt && kFaktoren[naechster] > 1.0) return;
    m_i32PreisIndex = naechster;
}

void CSpielerTransfermarkt::SenkeZusatzIndex() { m_i32ZusatzIndex = std::max(m_i32ZusatzIndex - 1, 0); }

void CSpielerTransfermarkt::ErhoeheZusatzIndex() {
    if (m_i32ZusatzIndex + 1 < kEndmarke) ++m_i32ZusatzIndex;
}

// Save and Load both run through this one field list, so the order written and the order read
// can't drift apart.
template <class Archiv>
void CSpielerTransfermarkt::Felder(Archiv& a) {
    a(m_iSpielerId, m_i32Preis, m_i32PreisIndex, m_i32Zusatzbetrag, m_i32ZusatzIndex, m_i32Art, m_bGedeckelt);
    // The indexes choose from the table.
    a.Pruefe(m_i32PreisIndex >= 0 && m_i32PreisIndex < kEndmarke && m_i32ZusatzIndex >= 0 &&
             m_i32ZusatzIndex < kEndmarke);
}

void CSpielerTransfermarkt::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CSpielerTransfermarkt::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
