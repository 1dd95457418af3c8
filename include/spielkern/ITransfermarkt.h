#pragma once

#include <cstdint>
#include <vector>

namespace TransferArt {
/// How a player is offered.
enum Typ : std::int32_t {
    NichtGelistet = -1,
    Verkauf = 0,
    Abloesefrei = 1,
    Leihe = 2,
    LeiheMitKaufoption = 3
};
} // namespace TransferArt

/// What the transfer list shows of one player.
struct STransferInfo {
    std::int32_t art = 0;
    bool mitKonditionen = false;
    std::uint32_t preis = 0;
    std::uint32_t zusatzbetrag = 0;
    std::int32_t landId = -1; ///< The country of the club that listed him.
};

/// A computer club's bid for a player.
struct STransferanfrage {
    std::int32_t m_iTeamId = -1;
    std::uint32_t m_u32Betrag = 0;
    bool m_bAbloese = false;        ///< The amount is a transfer fee, not a salary offer.
    std::int32_t m_iKaderRolle = 3; ///< What he would be to the bidder.
    std::uint32_t m_u32Datum = 0;   ///< The julian day of the agreement.
};

/// The transfer list.
class ITransfermarkt {
public:
    /// The players listed during the last week, by ID.
    virtual void GetNeueSpieler(std::vector<std::int32_t>& spieler) const = 0;
    /// The players who left the list through a transfer during the last week.
    virtual void GetAbgaenge(std::vector<std::int32_t>& spieler) const = 0;
    /// A TransferArt.
    virtual std::int32_t GetArt(std::int32_t spielerId) const = 0;
    /// -1 when he is not listed.
    virtual std::int32_t GetPreis(std::int32_t spielerId) const = 0;
    /// The entry of a player, or the entry at a position; false when there is neither.
    virtual bool GetEintrag(std::int32_t idOderPosition, STransferInfo& info) const = 0;
    virtual ~ITransfermarkt() = default;
};

/// The terms on which a player is to be listed. An index chooses one of 20 factors; -1 is the present choice.
class ISpielerTransfermarkt {
public:
    virtual std::int32_t GetPreis(std::int32_t index = -1) const = 0;
    /// Appends the prices that can be chosen.
    virtual void GetPreisliste(std::vector<std::int32_t>& preise) const = 0;
    virtual std::int32_t GetArt() const = 0;
    /// Sets the TransferArt and derives both amounts from the player's value.
    virtual void SetArt(std::int32_t art) = 0;
    virtual std::int32_t GetPreisIndex() const = 0;
    virtual std::int32_t GetZusatzIndex() const = 0;
    /// The loan fee, or the deferred part of a split fee.
    virtual std::int32_t GetZusatzbetrag(std::int32_t index = -1) const = 0;
    virtual void GetZusatzbetragliste(std::vector<std::int32_t>& betraege) const = 0;
    virtual ~ISpielerTransfermarkt() = default;
};
