#pragma once

class CDatum;

/// The dates and pairings of a league season.
class ISpielplan {
public:
    /// The first matchday strictly after a date, and its index from 0 (-1 when there is none).
    virtual bool NaechsterSpieltag(CDatum nach, CDatum* datum, int* index = nullptr) const = 0;
    virtual int GetLigaId() const = 0;
    virtual int GetId() const = 0;
    /// The number of matchdays that have pairings.
    virtual int GetAnzahlSpieltagEintraege() const = 0;

protected:
    ~ISpielplan() = default;
};
