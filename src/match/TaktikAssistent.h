#pragma once

#include "spielkern/AufstellungsModus.h"

class CSpielbericht;
class CSpieler;
class CTeam;

/// Gets both sides ready for a match: line-ups, benches and the computer's rotation.
class CTaktikAssistent final {
public:
    /// A human manager's side is made ready by his settings. Two computer sides each rotate and choose their bench;
    /// against a human manager the computer side only chooses its bench.
    static void BereiteSpielVor(CSpielbericht* spiel);
    /// A computer side whose line-up holds a player who may no longer play the match, banned since it was made, picks
    /// its eleven and its bench again as at the preparation, without rotating: it would play a man short otherwise.
    static void StelleNeuAuf(CSpielbericht* spiel, CTeam* team);
    /// Rests or drops players of a computer team, and returns the mode in which to choose its bench.
    static AufstellungsModus Rotieren(const CSpielbericht* spiel, CTeam* team, CTeam* gegner);
    /// The same, with the strengths of both line-ups known.
    static AufstellungsModus Rotieren(const CSpielbericht* spiel, CTeam* team, CTeam* gegner, float staerke,
                                      float gegnerStaerke);
    /// Rotates the team against that opponent, then chooses its bench in the mode that the rotation gave.
    static void RotierenUndBank(const CSpielbericht* spiel, CTeam* team, CTeam* gegner);
    /// The same, with the strengths of both line-ups known.
    static void RotierenUndBank(const CSpielbericht* spiel, CTeam* team, CTeam* gegner, float staerke,
                                float gegnerStaerke);

private:
    /// Whether `kandidat` should leave the eleven rather than `bisher`.
    using Wahlregel = bool (*)(CSpieler* bisher, CSpieler* kandidat);

    /// True when a human manager is in charge of the side.
    static bool BereiteSeiteVor(CSpielbericht* spiel, CTeam* team, const CTeam* gegner);
    static bool TauscheSpieler(const CSpielbericht* spiel, CTeam* team, Wahlregel regel, int prozent);
    static bool WaehleMuedesten(CSpieler* bisher, CSpieler* kandidat);
    static bool WaehleUnterNiveau(CSpieler* bisher, CSpieler* kandidat);
    static bool WaehleSchwaechsten(CSpieler* bisher, CSpieler* kandidat);
    static bool WaehleErsatzmann(CSpieler* raus, CSpieler* bisher, CSpieler* kandidat, int prozent);
};
