#pragma once

#include "spielkern/SaisonzielTyp.h"

#include <cstdint>

class CDatum;
class ITeam;
class ITrainer;

namespace Vertragsklausel {
/// A manager's contract status: where he may apply while the contract runs.
enum Typ : std::int32_t {
    Keine = 0,         ///< Only in its last season.
    Sondervertrag = 1, ///< Granted by the president: to clubs whose board has little trust in its manager.
    HoehereLiga = 2,   ///< To clubs of a higher league.
};
} // namespace Vertragsklausel

/// The contract, or job offer, between a human manager and a team.
class ITrainerVertrag {
public:
    virtual ITrainer* GetTrainer() const = 0;
    virtual ITeam* GetTeam() const = 0;
    /// The yearly salary.
    virtual std::int32_t GetGrundgehalt() const = 0;
    /// Paid at the season's end for each season goal reached: in the league, the national cup and the
    /// international cup.
    virtual std::int32_t GetPraemie1() const = 0;
    virtual std::int32_t GetPraemie2() const = 0;
    virtual std::int32_t GetPraemie3() const = 0;
    /// Paid per league point won.
    virtual std::int32_t GetPunktPraemie() const = 0;
    /// Paid for a title: the league, the national cup, an international cup.
    virtual std::int32_t GetZielpraemie1() const = 0;
    virtual std::int32_t GetZielpraemie2() const = 0;
    virtual std::int32_t GetZielpraemie3() const = 0;
    /// A term that the manager's contract command stores.
    virtual std::uint8_t GetZusatzwert() const = 0;
    /// The 30 June on which it ends.
    virtual void GetDatumBis(CDatum& datum) const = 0;
    /// A `Vertragsklausel::Typ`.
    virtual std::int32_t GetStatus() const = 0;
    /// False once the manager has declined the offer.
    virtual bool IstGueltig() const = 0;
    /// The seasons left, the running one included.
    virtual std::uint8_t GetLaufzeit() const = 0;
    virtual SaisonzielTyp GetSaisonziel() const = 0;
    virtual std::int32_t GetNatPokalziel() const = 0;
    virtual std::int32_t GetIntPokalziel() const = 0;
    /// The day on which it was drawn up.
    virtual void GetDatum(CDatum& datum) const = 0;
    virtual std::int32_t GetId() const = 0;
    /// A second term that the manager's contract command stores.
    virtual std::int32_t GetZusatzwert2() const = 0;

protected:
    ~ITrainerVertrag() = default;
};
