#pragma once

#include <cstdint>

#include "spielkern/Datum.h"

/// One row of the table of injury types.
struct VerletzungsTyp {
    std::int32_t gruppe = 0;    ///< The situation in which it happens, 0 to 5.
    std::uint8_t nachsorge = 0; ///< An after-care stage follows unless the club doctor prevents it.
    std::uint8_t wochen = 0;    ///< Weeks out of action.
    std::uint8_t nurWennErlaubt = 0;
    std::uint8_t merkmal = 0; ///< A further yes or no for the front end's texts.
    std::uint8_t art = 0;     ///< The part of the body, 0 to 8.
    std::uint8_t gewicht = 0; ///< Its shares in the draw.
    std::uint8_t nieGezogen = 0;
    std::uint8_t reserve = 0;
};
static_assert(sizeof(VerletzungsTyp) == 12);

namespace VerletzungsStadium {
enum Typ : std::int32_t {
    Behandlung = 0,
    Reha = 1,
    Nachsorge = 2,
    Aufbautraining = 3,
    Ausgeheilt = 4
};
} // namespace VerletzungsStadium

namespace VerletzungsArzt {
enum Typ : std::int32_t {
    Keiner = 0,
    Vereinsarzt = 1,
    Spezialist1 = 2,
    Spezialist2 = 3,
    Spezialist3 = 4
};
} // namespace VerletzungsArzt

namespace OperationsStand {
enum Typ : std::int32_t {
    Keine = 0,
    Geplant = 1,
    Gelungen = 2,
    Misslungen = 3
};
} // namespace OperationsStand

/// One injury of one player. The player's interface tells the rest.
class IVerletzung {
public:
    /// The day on which it happened.
    virtual CDatum GetBeginn() const = 0;

protected:
    ~IVerletzung() = default;
};
