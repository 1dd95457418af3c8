#pragma once

// Which staff a club of a given standing may keep.

#include <vector>

#include "spielkern/AngestelltenTyp.h"

class CAngestellte;
class CLand;
class CVerein;

/// A club's staff types, sorted by what is wrong with their holders.
struct SPersonalListen {
    std::vector<AufgabenTyp> m_vNichtErlaubt;
    std::vector<AufgabenTyp> m_vZuStark;
    std::vector<AufgabenTyp> m_vZuSchwach;
};

/// 1 (highest) to 5, from the level of the first team's league.
int GetVereinsklasse(int ligaStufe, const CLand* land);
bool IstArbeitsplatzImmerErlaubt(AufgabenTyp typ, const CVerein* verein);
bool IstArbeitsplatzErlaubt(AufgabenTyp typ, const CVerein* verein, int ligaStufe);
SPersonalListen SortiereAngestellte(CVerein* verein);
/// Gives a staff member the standard task of his type; other types keep theirs.
void SetzeAufgabeNachTyp(CAngestellte* angestellter);
