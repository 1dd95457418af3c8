#pragma once

#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"

#include <cstdint>

class CVerein;

/// Books money on the account of a club that a human manager runs or owns; computer clubs keep no books.
/// An expense is negative.
void BucheVereinsgeld(CVerein* verein, GFTKategorie kategorie, std::int32_t referenz, std::int64_t betrag);
inline void BucheEinnahme(CVerein* verein, GFTKategorie kategorie, std::int32_t referenz, std::int64_t betrag) {
    BucheVereinsgeld(verein, kategorie, referenz, betrag);
}
/// While one lives, bookings leave the forecast alone; it is redone once per club when the last one ends. A pay day
/// books every salary on its own, and the forecast reads only the books, so the result is the same.
class CSammelbuchung final {
public:
    CSammelbuchung();
    ~CSammelbuchung();
    CSammelbuchung(const CSammelbuchung&) = delete;
    CSammelbuchung& operator=(const CSammelbuchung&) = delete;
};

/// Takes the cost as a positive amount.
inline void BucheAusgabe(CVerein* verein, GFTKategorie kategorie, std::int32_t referenz, std::int64_t betrag) {
    BucheVereinsgeld(verein, kategorie, referenz, -betrag);
}

/// Why a player moves. The booking is the same for all.
enum class WechselArt : std::int32_t {
    Transfer = 0,
    Entlassung = 4,
    Karriereende = 6
};

/// Records a move in the statistics, the transfer balances and the stock market. It does not move the player.
void VollzieheSpielerwechsel(std::int32_t spielerId, std::int32_t vonTeamId, std::int32_t nachTeamId,
                             std::int32_t abloese, WechselArt art, CDatum datum);

/// Records a title. One of the two competitions is -1.
void VerbucheSpielStatistik(std::int32_t ligaId, std::int32_t pokalId, std::int32_t teamId);
