#pragma once

#include "spielkern/Position.h"

class CSpielstand;

/// One of the eleven places of a formation.
class IPosition {
public:
    /// Index in the formation, 0 to 10.
    virtual int GetNummer() const = 0;
    /// The ideal position of the place.
    virtual IdealpositionTyp GetIdealposition() const = 0;
    /// The team part that the place belongs to.
    virtual MannschaftsteilTyp GetMannschaftsteil() const = 0;
    /// From 0 (left) to 1 (right).
    virtual float GetX() const = 0;
    /// From 0 (the opponent's goal line) to 1 (the own one).
    virtual float GetY() const = 0;
    /// True while the place must stay empty after a sending-off.
    virtual bool GetLeerhalten() const = 0;
    virtual ~IPosition() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void Unpack(CSpielstand* spielstand) = 0;
    virtual void Pack(CSpielstand* spielstand, bool zuruecksetzen) = 0;
};
