#pragma once

#include "match/GewichteteAuswahl.h"

#include <array>
#include <cstdint>
#include <span>

/// The actions that the statistics hand out to the players of a side after a match, counted through tables of the
/// choices. Each action takes its words of the generator in turn: the first chooses the team part by `teil`, the second
/// the player of that part by the part's choice in `teile`. Each comes out as one action after the other would draw
/// it with the choices' own `WaehleMit`.
///
/// A count is made only where every choice that an action can reach can be looked up in a table: a total of 1 to
/// `kHoechsteSumme`, no negative weight, the parts from 0 to `kTeile` - 1 and the players below the count's limit and
/// below `kSpieler`. Otherwise it returns false and counts nothing. `breit` lets the processor take eight actions at a
/// time where it can; the counts are the same either way.
namespace NAktionen {

/// The team parts an action can go to.
inline constexpr int kTeile = 4;
/// The largest total of a choice that the tables hold.
inline constexpr int kHoechsteSumme = 1024;
/// The players that a count can name, as many as a choice holds.
inline constexpr int kSpieler = 32;

using Teile = std::array<CGewichteteAuswahl<int>, kTeile>;

/// Successes and failures of a player.
using Stand = std::array<int, 2>;

/// Attempts of four words each, which succeed when the third % 100 and the fourth % 5 together stay below the
/// threshold of the player who takes them: `stand[i]` counts player i's successes [0] and failures [1] (limit:
/// `schwellen`'s size, at most `stand`'s).
bool ZaehleVersuche(const CGewichteteAuswahl<int>& teil, const Teile& teile, std::span<const int> schwellen,
                    std::span<const std::uint32_t> woerter, std::span<Stand> stand, bool breit = true);

} // namespace NAktionen
