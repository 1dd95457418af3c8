#pragma once

#include "foundation/Basis.h"
#include "spielkern/ITransfermarkt.h"

class CSpielstand;

/// The terms on which a player is to be listed.
class CSpielerTransfermarkt final : public ISpielerTransfermarkt {
public:
    /// The choice of the factor 1.
    static constexpr std::int32_t kNormalerIndex = 10;

    /// The one record with which players list themselves.
    static CSpielerTransfermarkt& GetArbeitskopie();
    /// Offers that player for sale at his value.
    void Init(std::int32_t spielerId);
    /// Offers that player on terms of that kind (TransferArt) at his value.
    void Init(std::int32_t spielerId, std::int32_t art);

    std::int32_t GetPreis(std::int32_t index = -1) const override;
    void GetPreisliste(std::vector<std::int32_t>& preise) const override;
    std::int32_t GetArt() const override { return m_i32Art; }
    void SetArt(std::int32_t art) override;
    std::int32_t GetPreisIndex() const override { return m_i32PreisIndex; }
    std::int32_t GetZusatzIndex() const override { return m_i32ZusatzIndex; }
    std::int32_t GetZusatzbetrag(std::int32_t index = -1) const override;
    void GetZusatzbetragliste(std::vector<std::int32_t>& betraege) const override;

    std::int32_t GetSpielerId() const { return m_iSpielerId; }
    /// Replaces the price at the factor 1.
    void SetPreis(std::int32_t preis) { m_i32Preis = preis; }
    void SenkePreisIndex();
    /// A release clause keeps the factor at 1 or below.
    void ErhoehePreisIndex();
    /// One step down or up the table for the loan fee, or the deferred part of a split fee.
    void SenkeZusatzIndex();
    void ErhoeheZusatzIndex();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    std::int32_t m_iSpielerId = -1;
    std::int32_t m_i32Preis = 0;
    std::int32_t m_i32PreisIndex = kNormalerIndex;
    std::int32_t m_i32Zusatzbetrag = 0;
    std::int32_t m_i32ZusatzIndex = kNormalerIndex;
    std::int32_t m_i32Art = TransferArt::Verkauf;
    bool m_bGedeckelt = false; ///< The price is the player's release clause.
};
SPIELKERN_KONKRET(ISpielerTransfermarkt, CSpielerTransfermarkt);
