#pragma once

#include "spielkern/LigaDaten.h"

class ITeam;

/// A team's row in a table. A view that the table does not keep reads as 0.
class ITeamTabellendaten {
public:
    /// Null when the team no longer exists.
    virtual ITeam* GetTeam() const = 0;
    virtual int GetTeamId() const = 0;
    virtual int GetSiege(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetUnentschieden(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetNiederlagen(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetTore(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetGegentore(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetTordifferenz(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual int GetPunkte(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    /// Each of these copies one whole view.
    virtual void GetGesamtBilanz(STabellenwerte& werte) const = 0;
    virtual void GetHeimBilanz(STabellenwerte& werte) const = 0;
    virtual void GetAuswaertsBilanz(STabellenwerte& werte) const = 0;
    virtual void GetRueckrundenBilanz(STabellenwerte& werte) const = 0;
    virtual void GetHinrundenBilanz(STabellenwerte& werte) const = 0;
    virtual void GetErsteHalbzeitBilanz(STabellenwerte& werte) const = 0;
    virtual void GetZweiteHalbzeitBilanz(STabellenwerte& werte) const = 0;
    virtual ~ITeamTabellendaten() = default;
};

/// The standings of a league stage or a cup group. Places count from 0; asking leaves the table as it is.
class ITabelle {
public:
    virtual int GetAnzahlZeilen() const = 0;
    /// The row on a place, or null: the table's own row, valid until the table changes.
    virtual ITeamTabellendaten* GetZeile(int platz, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    /// -1 when the team has no row.
    virtual int GetPlatz(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    virtual SortierModus GetSortierModus() const = 0;

protected:
    ~ITabelle() = default;
};

/// The final standings of a past league season; read through ILiga::GetHistorischeTabelle.
class ITabelleHistorisch {
public:
    virtual ~ITabelleHistorisch() = default;
};
