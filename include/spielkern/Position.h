#pragma once

#include "spielkern/Export.h"

#include <cstdint>

/// The four parts of a team. Where one is stored in a byte, `Keiner` is 255.
enum class MannschaftsteilTyp : std::int32_t {
    Keiner = -1, ///< No part; as a filter: every part.
    Torwart = 0,
    Abwehr = 1,
    Mittelfeld = 2,
    Sturm = 3,
};

namespace NSpielberechnung {

/// A place on the pitch, finer than the team part. The "Aussen" codes mean either flank: a player
/// can have one, a point of the pitch cannot.
enum class IdealpositionTyp : std::int32_t {
    Keine = -1,
    Torwart = 0,
    Libero = 1,
    Innenverteidiger = 2,
    VerteidigerLinks = 3,
    VerteidigerRechts = 4,
    VerteidigerAussen = 5,
    MittelfeldDefensiv = 6,
    MittelfeldZentral = 7,
    MittelfeldOffensiv = 8,
    MittelfeldLinks = 9,
    MittelfeldRechts = 10,
    MittelfeldAussen = 11,
    OffensivLinks = 12,
    OffensivRechts = 13,
    OffensivAussen = 14,
    DefensivLinks = 15,
    DefensivRechts = 16,
    DefensivAussen = 17,
    HaengendeSpitze = 18,
    Mittelstuermer = 19,
    SturmLinks = 20,
    SturmRechts = 21,
    SturmAussen = 22,
};

} // namespace NSpielberechnung

using NSpielberechnung::IdealpositionTyp;

inline constexpr int kAnzahlMannschaftsteile = 4;
inline constexpr int kAnzahlIdealpositionen = 23;

/// The team part that a stored byte stands for.
constexpr MannschaftsteilTyp MannschaftsteilAusByte(std::uint8_t wert) {
    return wert == 255 ? MannschaftsteilTyp::Keiner : static_cast<MannschaftsteilTyp>(wert);
}

/// The team part to which an ideal position belongs.
constexpr MannschaftsteilTyp PositionZuMannschaftsteil(IdealpositionTyp position) {
    if (position < IdealpositionTyp::Torwart || position > IdealpositionTyp::SturmAussen)
        return MannschaftsteilTyp::Keiner;
    if (position == IdealpositionTyp::Torwart) return MannschaftsteilTyp::Torwart;
    if (position <= IdealpositionTyp::VerteidigerAussen) return MannschaftsteilTyp::Abwehr;
    return position <= IdealpositionTyp::DefensivAussen ? MannschaftsteilTyp::Mittelfeld : MannschaftsteilTyp::Sturm;
}

/// Points of the pitch run from 0 to 1: x from left to right, y from the opponent's goal line to the own one.
namespace NPosition {

/// The team part of a point.
SPIELKERN_API MannschaftsteilTyp CalcMt(float x, float y);

/// The ideal position of a point; `Keine` off the pitch.
SPIELKERN_API IdealpositionTyp CalcIp(float x, float y);

} // namespace NPosition
