#pragma once

#include "spielkern/Position.h"

#include <vector>

class CSpielstand;
class IPosition;
class ISpieler;
class ISystem;

/// A team's line-up: its formation, the eleven and the bench. An empty place holds -1.
class IAufstellung {
public:
    static constexpr int kElf = 11;
    static constexpr int kBankplaetze = 10;

    /// Substitutes of a team part, or all.
    virtual int GetAnzahlErsatzspieler(MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner) const = 0;
    /// The player's place in the eleven, or -1.
    virtual int GetIndex(int spielerId) const = 0;
    /// The player on place 0 to 10, or -1.
    virtual int GetSpieler(int platz) const = 0;
    /// Appends the substitutes of a team part, or all.
    virtual void GetErsatzspielerListe(std::vector<int>& ids, MannschaftsteilTyp teil) const = 0;
    /// Replaces the list by all substitutes.
    virtual void GetErsatzspielerIds(std::vector<int>& ids) const = 0;
    /// Whether the player is a substitute.
    virtual bool IstAufBank(int spielerId) const = 0;
    /// The player's place on the bench, or -1.
    virtual int GetErsatzIndex(int spielerId) const = 0;
    /// Whether the player is in the eleven.
    virtual bool IstInStartelf(int spielerId) const = 0;
    /// The formation's position for place 0 to 10; null otherwise.
    virtual IPosition* GetPosition(int platz) = 0;
    /// The formation.
    virtual ISystem* GetSystem() = 0;
    /// The player on bench place 0 to 9, or -1.
    virtual int GetErsatzspieler(int platz) const = 0;
    /// Replaces the list by the players of the eleven.
    virtual void GetStartelfSpieler(std::vector<ISpieler*>& spieler) const = 0;
    /// Replaces the list by the players on the bench.
    virtual void GetBankSpieler(std::vector<ISpieler*>& spieler) const = 0;
    virtual ~IAufstellung() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void Unpack(CSpielstand* spielstand) = 0;
    virtual void Pack(CSpielstand* spielstand, bool zuruecksetzen) = 0;
};
