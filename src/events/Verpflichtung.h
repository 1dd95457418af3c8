#pragma once

// The steps of a signing that a negotiation and a computer club's transfer have in common.

#include "contracts/SpielerVertrag.h"
#include "spielkern/ITransfermarkt.h"

class CSpieler;
class CTeam;
class CVerein;

/// Fills in the pay, the length and the clauses that a computer club gives a player whom it values at `wert`.
void ErstelleComputerVertrag(CSpieler& spieler, SVertragsdaten& daten, std::uint32_t wert, CTeam& team);
/// Books the transfer of a bid and makes the player's next contract. The caller dates it and moves the player.
CSpielerVertrag* VerpflichteFuerComputer(CSpieler& spieler, CTeam& team, const STransferanfrage& anfrage,
                                         SVertragsdaten daten);
/// The buyer owes the player's club `offen` of the fee's instalments.
void VereinbareRaten(CVerein* kaeufer, const CSpieler& spieler, std::uint32_t abloese, int raten, int offen);
