#pragma once

#include <cstdint>
#include <vector>

namespace NSpielkern_dll {

/// The price histories of a listing.
enum class Kursverlauf : std::int32_t {
    Monate = 0,
    Tage = 1,
    Jahre = 2
};

/// A club's stock-market listing. A share is one percent of the club.
class IBoerse {
public:
    /// The shares that the club still holds.
    virtual std::uint8_t GetAnteile() const = 0;
    /// The majority that it must keep.
    virtual std::uint8_t GetMindestanteile() const = 0;
    /// The shares that it can still sell.
    virtual std::uint8_t GetVerkaeuflicheAnteile() const = 0;
    /// What so many shares would fetch.
    virtual std::int64_t GetWertAnteile(std::uint8_t anzahl) const = 0;
    /// The last 12 month ends, 20 days or 10 year ends, oldest first.
    virtual const std::vector<float>& GetKursverlauf(Kursverlauf verlauf) const = 0;
    /// The latest price.
    virtual float GetAktuellerKurs() const = 0;
    /// True when selling so many shares would cost the majority.
    virtual bool UnterschreitetMindestanteil(std::int32_t anzahl) const = 0;
    /// The value of squads, grounds, stadium and sporting standing together.
    virtual std::uint64_t GetGesamtwert() const = 0;
    /// Delists the club. This destroys the listing.
    virtual void Entfernen() = 0;

protected:
    ~IBoerse() = default;
};

} // namespace NSpielkern_dll
