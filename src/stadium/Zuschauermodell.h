#pragma once

#include "spielkern/StadionDaten.h"

class CFans;
class CLand;
class CTeam;

/// The order in which tickets are sold and booked, and in which an advance sale counts them.
inline constexpr PlatzKategorie VERKAUFSREIHENFOLGE[5] = {PlatzKategorie::SitzOffen, PlatzKategorie::SitzUeberdacht,
                                                          PlatzKategorie::StehOffen, PlatzKategorie::StehUeberdacht,
                                                          PlatzKategorie::Loge};

/// The fans of a team's club, or null.
CFans* GetFansVon(const CTeam* team);
/// How many people want season tickets for a team, however large its stadium.
int BerechneDauerkartenNachfrage(const CTeam& team);
