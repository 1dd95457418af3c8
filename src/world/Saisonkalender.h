#pragma once

#include "spielkern/Datum.h"
#include "spielkern/ILand.h"

// A season runs from 1 July to 30 June. `aktuell` asks for the season that holds today, else for the next one.

/// The year in which the current season began.
int GetSaisonjahr();
/// The year in which the season that holds that day began.
int GetSaisonjahr(const CDatum& tag);
CDatum GetSaisonbeginn(bool aktuell = true);
CDatum GetSaisonende(bool aktuell = true);
CDatum GetSommerTransferBeginn(bool aktuell = true);
CDatum GetSommerTransferEnde(bool aktuell = true);
CDatum GetWinterTransferBeginn(bool aktuell = true);
CDatum GetWinterTransferEnde(bool aktuell = true);
/// One of the four dates above.
CDatum GetTransferfensterDatum(TransferfensterGrenze grenze, bool aktuell = true);
/// The calendar week of a boundary in the current season.
int GetTransferfensterWoche(TransferfensterGrenze grenze);
/// Today while a window is open, else the day on which the next one opens.
CDatum GetNaechstesTransferfenster();

/// The summer window, the first half, the winter window or the second half.
Saisonphase GetSaisonphase(const CDatum& datum);
/// The phase of today.
Saisonphase GetAktuelleSaisonphase();
/// Sets the date to the end of the season that begins in that year.
void SetSaisonendeDatum(CDatum& datum, int jahr);
