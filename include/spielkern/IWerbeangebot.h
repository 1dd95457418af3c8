#pragma once

#include "spielkern/IWerbepartner.h"

#include <array>
#include <cstdint>

class ITeam;

/// The manager's answer in a sponsor negotiation: the terms as they now stand, and his decision.
struct SSponsorAntwort {
    std::int32_t m_iBetrag = 0;
    std::uint8_t m_u8Laufzeit = 0;
    std::int32_t m_iLigaPraemie = 0;
    std::int32_t m_iIntPokalPraemie = 0;
    std::int32_t m_iPokalPraemie = 0;
    /// The clauses, in the order of IWerbeangebot's getters: GetKlausel0, GetKuendigungsklausel, GetKlausel2,
    /// GetAbstiegsklausel, GetAufstiegsklausel. They replace the offer's, but for a relegation clause below the firm's
    /// or above 100 and a promotion clause above the firm's, which are held to those.
    std::array<std::uint8_t, 5> m_au8Klauseln{};
    Zusatzleistung m_iZusatzleistung = Zusatzleistung::Keine;
    std::uint8_t m_u8Zielplatz = 0;
    std::uint8_t m_bBedenkzeit = 0;
    std::uint8_t m_bAbgelehnt = 0;
    std::uint8_t m_bAngenommen = 0;
    std::int32_t m_iManagerHandgeld = 0;
};
static_assert(sizeof(SSponsorAntwort) == 40);

/// A firm's offer of an advertising contract to a user's club. League places count from 0.
class IWerbeangebot {
public:
    /// The offer's ID.
    virtual std::int32_t GetId() const = 0;
    /// ID of the team.
    virtual std::int32_t GetTeamId() const = 0;
    /// ID of the firm.
    virtual std::int32_t GetWerbepartnerId() const = 0;
    /// The firm, or null.
    virtual IWerbepartner* GetWerbepartner() const = 0;
    /// The team, or null.
    virtual ITeam* GetTeam() const = 0;
    /// The duration in seasons.
    virtual std::uint8_t GetLaufzeit() const = 0;
    /// The yearly amount.
    virtual std::int64_t GetBetrag() const = 0;
    /// The kind of deal.
    virtual WerbevertragArt GetArt() const = 0;
    /// Declined by the manager or withdrawn by the firm.
    virtual bool IstAbgelehnt() const = 0;
    /// Accepted, and waiting for the old contract to end.
    virtual bool IstAngenommen() const = 0;
    /// The premium for finishing above the target place.
    virtual std::int32_t GetLigaPraemie() const = 0;
    /// The premium for reaching the goal in the national cup.
    virtual std::int32_t GetPokalPraemie() const = 0;
    /// The premium for reaching the goal in an international cup.
    virtual std::int32_t GetIntPokalPraemie() const = 0;
    /// A clause that only the front end reads.
    virtual std::uint8_t GetKlausel0() const = 0;
    /// Another one.
    virtual std::uint8_t GetKlausel2() const = 0;
    /// Not 0 when the firm may cancel after a poor season.
    virtual std::uint8_t GetKuendigungsklausel() const = 0;
    /// The percentage by which relegation cuts the money.
    virtual std::uint8_t GetAbstiegsklausel() const = 0;
    /// The percentage by which promotion raises it.
    virtual std::uint8_t GetAufstiegsklausel() const = 0;
    /// The manager keeps the offer open.
    virtual bool HatBedenkzeit() const = 0;
    /// The extra service.
    virtual Zusatzleistung GetZusatzleistung() const = 0;
    /// The league place that the firm expects.
    virtual std::uint8_t GetZielplatz() const = 0;
    /// The manager's signing bonus.
    virtual std::int32_t GetManagerHandgeld() const = 0;

protected:
    ~IWerbeangebot() = default;
};
