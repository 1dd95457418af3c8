#pragma once

#include <cstdint>
#include <string>

#include "spielkern/TrainingsTyp.h"

/// What a squad trains in the three sessions (8, 13 and 18 o'clock) of each day of a week.
class IWochentrainingsplan {
public:
    /// `tag` runs from 0 (Monday) to 6. `einheit` is 0 to 2 or the session's hour; anything else means the morning.
    virtual TrainingsTyp& GetEinheit(int tag, int einheit) = 0;
    virtual const std::u16string& GetName() const = 0;
    /// 10 in the weeks of a training camp, else 0.
    virtual std::uint32_t GetKennwert() const = 0;
    /// The week belongs to the training groups.
    virtual bool GetSonderkennung() const = 0;
    /// The units that are not free; the goalkeepers' own units count only on request.
    virtual int GetAnzahlEinheiten(bool mitTyp34) const = 0;
    virtual ~IWochentrainingsplan() = default;
};
