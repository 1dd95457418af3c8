#pragma once

#include <cstdint>

class CSpieler;
class CTeam;

namespace NVerhandlung {

/// The transfer fee that the team has to pay. `rolle` is a KaderRolle; `konkurrenten` counts the other bidders.
std::uint64_t BerechneAbloese(std::int32_t rolle, const CSpieler* spieler, const CTeam* team, int konkurrenten);
/// The salary that the player expects from the team. Unless it is for a running contract, being free raises it.
std::int32_t BerechneGehaltsforderung(const CSpieler* spieler, const CTeam* team, bool fuerLaufendenVertrag);
/// The salary that the team offers him; `rolle` makes it generous (0) to mean (3).
std::int32_t BerechneAngebotswert(std::int32_t rolle, const CTeam* team, const CSpieler* spieler, int konkurrenten);

} // namespace NVerhandlung
