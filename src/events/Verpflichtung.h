#pragma once

// The steps of a signing that a negotiation and a computer club's transfer have in common.

#include "contracts/SpielerVertrag.h"
#include "spielkern/ITransfermarkt.h"

#include <optional>

class CSpieler;
class CTeam;
class CVerein;
namespace NVerhandlung {
class CVerhandlung;
}

/// A contract with fewer days left than this asks no fee: the player may go for nothing.
inline constexpr int kTageBisAbloesefrei = 150;

/// Whether the player is of no club: a fee for him goes to nobody, and he joins for nothing, as every free player does.
bool OhneVerein(const CSpieler& spieler);
/// Whether the team's bids stand: those of a computer club's team. A national squad bids for nobody, and a club that a
/// manager has taken over since made none of the bids that the computer made for it: he never asked for the player.
bool BietetNochImmer(const CTeam* team);
/// Whether the talks settled a fee with the player's club: agreed on, or the fixed release fee of his contract.
bool HaeltAbloese(NVerhandlung::CVerhandlung* verhandlung);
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
/// What the club of `anfrage` offers the player, with the other bidders for him raising it.
std::uint32_t Angebotswert(const CSpieler& spieler, const CTeam& team, const STransferanfrage& anfrage);
/// Books the transfer of a bid, then makes the player's next contract on the terms that the buyer gives a player whom
/// it values at `wert`; without one, at what it offers him once the transfer is booked. The caller dates the contract
/// and moves the player.
CSpielerVertrag* VerpflichteFuerComputer(CSpieler& spieler, CTeam& team, const STransferanfrage& anfrage,
                                         SVertragsdaten daten, std::optional<std::uint32_t> wert = std::nullopt);
/// The fee is paid in `raten` equal parts: the transfer books the first, and the buyer owes the player's club the
/// others, one at each of the season starts that follow.
void VereinbareRaten(CVerein* kaeufer, const CSpieler& spieler, std::uint32_t abloese, int raten);
