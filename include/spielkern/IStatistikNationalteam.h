#pragma once

#include "spielkern/Datum.h"

#include <cstdint>
#include <vector>

/// A friendly international. Goals include those of a shoot-out.
struct SLaenderspiel {
    int Team1Id = -1;
    int Team2Id = -1;
    std::uint8_t Tore1 = 0;
    std::uint8_t Tore2 = 0;
    std::uint8_t Halbzeittore1 = 0;
    std::uint8_t Halbzeittore2 = 0;
    bool Gespielt = false;
    int StadionId = -1;
    CDatum Datum;
};

struct SLaenderspielBilanz {
    int GegnerId = -1;
    std::uint16_t Siege = 0;
    std::uint16_t Niederlagen = 0;
    std::uint16_t Unentschieden = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Gegentore = 0;
};

/// A record result; empty while the two goal counts are equal.
struct SLaenderspielRekord {
    int GegnerId = -1;
    std::uint8_t Tore = 0;
    std::uint8_t Gegentore = 0;
    CDatum Datum;
};

/// A national team's history.
class IStatistikNationalteam {
public:
    /// The friendlies entered for the team.
    virtual void GetLaenderspiele(std::vector<SLaenderspiel>& spiele) const = 0;
    /// The results against each opponent.
    virtual void GetBilanzen(std::vector<SLaenderspielBilanz>& bilanzen) const = 0;
    /// The biggest home win.
    virtual void GetHoechsterHeimsieg(SLaenderspielRekord& rekord) const = 0;
    /// The heaviest home defeat.
    virtual void GetHoechsteHeimniederlage(SLaenderspielRekord& rekord) const = 0;
    /// The biggest away win.
    virtual void GetHoechsterAuswaertssieg(SLaenderspielRekord& rekord) const = 0;
    /// The heaviest away defeat.
    virtual void GetHoechsteAuswaertsniederlage(SLaenderspielRekord& rekord) const = 0;

protected:
    ~IStatistikNationalteam() = default;
};
