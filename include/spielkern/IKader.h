#pragma once

#include <cstdint>
#include <vector>

#include "spielkern/BefehlsDaten.h"
#include "spielkern/KaderTyp.h"

class ISpieler;
class IVerein;

/// An ordered list of players that belongs to a club or a country.
class IKader {
public:
    /// Any player of the world, whether or not he is in this squad.
    virtual ISpieler* GetSpielerById(int id) const = 0;
    /// The first player on this place of the eleven; for -1 the first player without a place.
    virtual ISpieler* GetSpielerAufPosition(int platz) const = 0;
    virtual bool EnthaeltSpieler(int id) const = 0;
    virtual int GetAnzahlSpieler() const = 0;
    /// Null for a national team.
    virtual IVerein* GetVerein() const = 0;
    virtual int GetVereinId() const = 0;
    virtual int GetId() const = 0;
    /// The formation number of a youth squad, -8 to 7.
    virtual int GetWert() const = 0;
    virtual void SetWert(int wert) = 0;
    /// Runs one of the commands of `TeamBefehl`.
    virtual int HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten) = 0;
    virtual KaderTyp GetKaderTyp() const = 0;
    virtual KaderKlasse GetKaderKlasse() const = 0;
    /// Replaces the list by the players whose team part has its bit set in the mask.
    virtual void GetSpielerNachMannschaftsteil(std::vector<ISpieler*>& spieler, std::uint8_t maske) const = 0;

protected:
    ~IKader() = default;
};
