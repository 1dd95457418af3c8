/*
 * Holds a compile-time table of skill weights for twelve field positions and finds the row that
 * belongs to a position code. Each row hands out the same ten weights, which add up to 100, in its
 * own order. PositionsgewichteVon picks the row, and the row's Gewicht then gives the share of one
 * skill.
 */
#pragma once

#include "spielkern/Position.h"

#include <array>

/// What each of the field skills 1 to 10 counts on a position, in percent.
struct SPositionsgewichte {
    IdealpositionTyp position;
    std::array<int, 10> prozent;
    /// The two forms of a flank position.
    IdealpositionTyp links = IdealpositionTyp::Keine;
    IdealpositionTyp rechts = IdealpositionTyp::Keine;

    // Skills count from 1 and the array from 0: skill 5 of Innenverteidiger reads prozent[4],
    // which is 23. A number outside 1 to 10 would read beyond the array.
    constexpr int Gewicht(int faehigkeit) const { return prozent[faehigkeit - 1]; }
    constexpr bool IstFlanke() const { return links != IdealpositionTyp::Keine; }
};

inline constexpr std::array<SPositionsgewichte, 12> Positionsgewichte = [] {
    using enum IdealpositionTyp;
    return std::array<SPositionsgewichte, 12>{{
        {Innenverteidiger, {11, 16, 5, 2, 23, 19, 9, 8, 3, 4}},
        {VerteidigerAussen, {16, 19, 11, 2, 23, 5, 4, 9, 3, 8}, VerteidigerLinks, VerteidigerRechts},
        {Libero, {2, 23, 19, 3, 16, 8, 11, 9, 4, 5}},
        {MittelfeldDefensiv, {4, 16, 23, 2, 19, 8, 11, 9, 3, 5}},
        {MittelfeldZentral, {9, 4, 23, 5, 3, 2, 19, 11, 8, 16}},
        {DefensivAussen, {23, 9, 19, 3, 11, 2, 8, 16, 4, 5}, DefensivLinks, DefensivRechts},
        {MittelfeldAussen, {19, 8, 23, 5, 3, 2, 11, 16, 4, 9}, MittelfeldLinks, MittelfeldRechts},
        {OffensivAussen, {16, 3, 23, 8, 4, 2, 9, 19, 5, 11}, OffensivLinks, OffensivRechts},
        {MittelfeldOffensiv, {9, 2, 23, 8, 3, 4, 19, 5, 16, 11}},
        {HaengendeSpitze, {16, 2, 11, 23, 3, 5, 9, 4, 19, 8}},
        {SturmAussen, {19, 3, 8, 23, 2, 4, 5, 11, 16, 9}, SturmLinks, SturmRechts},
        {Mittelstuermer, {9, 3, 4, 19, 2, 16, 8, 5, 23, 11}},
    }};
}();

/// The row of a field position, whichever its side; the first row for any other code.
constexpr const SPositionsgewichte& PositionsgewichteVon(IdealpositionTyp position) {
    // VerteidigerLinks and VerteidigerRechts both end at the VerteidigerAussen row, found through
    // links and rechts.
    for (const SPositionsgewichte& zeile : Positionsgewichte)
        if (zeile.position == position || (zeile.IstFlanke() && (zeile.links == position || zeile.rechts == position)))
            return zeile;
    // Keine lands here too, so a caller cannot tell it from Innenverteidiger.
    return Positionsgewichte[0];
}
