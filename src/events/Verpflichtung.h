#pragma once

// The steps of a signing that a negotiation and a computer club's transfer have in common.

#include "contracts/SpielerVertrag.h"
#include "spielkern/ITransfermarkt.h"

class CSpieler;
class CTeam;
class CVerein;
namespace NVerhandlung {
class CVerhandlung;
}

/// A contract with fewer days left than this asks no fee: the player may go for nothing.
inline constexpr int kTageBisAbloesefrei = 150;

/// Fills in the pay, the length and the clauses that a computer club gives a player whom it values at `wert`.
void ErstelleComputerVertrag(CSpieler& spieler, SVertragsdaten& daten, std::uint32_t wert, CTeam& team);
/// The bid that a computer club's signing completes: the first of a club with which the player's manager settled the
/// fee, else the best bid. Null without bids.
const STransferanfrage* WaehleAnfrage(std::int32_t spielerId);
/// The terms that the buyer's talks with the player's club settled replace the bid's: the fee, when one was settled or
/// his contract has too few days left for one (else the price bid for him stands), the deferred payment, the clauses
/// and the instalments, all of which the buyer owes.
void UebernimmVereinbarung(NVerhandlung::CVerhandlung& gespraech, const CSpieler& spieler, CVerein* kaeufer,
                           STransferanfrage& anfrage, SVertragsdaten& daten);
/// Books the transfer of a bid and makes the player's next contract. The caller dates it and moves the player.
CSpielerVertrag* VerpflichteFuerComputer(CSpieler& spieler, CTeam& team, const STransferanfrage& anfrage,
                                         SVertragsdaten daten);
/// The buyer owes the player's club `offen` of the fee's instalments.
void VereinbareRaten(CVerein* kaeufer, const CSpieler& spieler, std::uint32_t abloese, int raten, int offen);
