#pragma once

#include "spielkern/IWerbepartner.h"

#include <cstdint>

class CDatum;
class ITeam;

/// An advertising contract of a team, or a manager's personal sponsorship. League places count from 0.
class IWerbevertrag {
public:
    /// The contract's ID.
    virtual std::int32_t GetId() const = 0;
    /// ID of the team.
    virtual std::int32_t GetTeamId() const = 0;
    /// ID of the firm.
    virtual std::int32_t GetWerbepartnerId() const = 0;
    /// Seasons left, the running one included.
    virtual std::uint8_t GetLaufzeit() const = 0;
    /// The yearly amount.
    virtual std::int64_t GetBetrag() const = 0;
    /// The firm, or null.
    virtual IWerbepartner* GetWerbepartner() const = 0;
    /// The team, or null.
    virtual ITeam* GetTeam() const = 0;
    /// The kind of deal.
    virtual WerbevertragArt GetArt() const = 0;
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
    /// The firm has made a special payment this season.
    virtual bool IstSonderzahlungGeleistet() const = 0;
    /// A special payment or a sponsor appointment has taken place this season.
    virtual bool HatSaisonaktion() const = 0;
    /// The date of a personal sponsorship.
    virtual const CDatum& GetDatum() const = 0;
    /// The firm has considered a special payment this season.
    virtual bool IstSonderzahlungGeprueft() const = 0;
    /// The fee of a sponsor appointment has been worked out this season.
    virtual bool IstTerminGehalten() const = 0;
    /// The extra service.
    virtual Zusatzleistung GetZusatzleistung() const = 0;
    /// The league place that the firm expects.
    virtual std::uint8_t GetZielplatz() const = 0;
    /// The transfer support has been paid.
    virtual bool IstZusatzleistungGenutzt() const = 0;
    /// ID of the contract that follows this one, or -1.
    virtual std::int32_t GetNachfolgerId() const = 0;
    /// The partnership goes on next season.
    virtual bool LaeuftWeiter() const = 0;

protected:
    ~IWerbevertrag() = default;
};
