#pragma once

#include "spielkern/LigaDaten.h"

#include <cstdint>
#include <string>
#include <vector>

class CDatum;
class ILand;
class ISpielbericht;
class IStatistikLigaEwig;
class IStatistikLigaSaison;
class ITabelle;
class ITeam;
class ITeamTabellendaten;
class IVerband;
class IVerein;

/// A division of a country.
///
/// Its order is a list of up to 40 ranking slots, counted from 0. Each names a place in one of the league's
/// tables: the main table, a group of the second stage, or the relegation play-off.
class ILiga {
public:
    virtual ILand* GetLand() const = 0;
    virtual const std::u16string& GetName() const = 0;
    virtual int GetId() const = 0;
    virtual int GetLandId() const = 0;
    virtual const CDatum& GetErsterSpieltag() const = 0;
    /// The day after the last matchday.
    virtual const CDatum& GetSaisonende() const = 0;
    virtual const CDatum& GetWinterpauseBeginn() const = 0;
    virtual const CDatum& GetWinterpauseEnde() const = 0;
    virtual IVerband* GetVerband() const = 0;
    /// The table that a ranking slot refers to.
    virtual TabellenArt GetPlatzierungsArt(int slot) const = 0;
    /// A pairing of a matchday; false when there is no such pairing. A resting team's opponent is null.
    virtual bool GetPaarung(int index, ITeam** heim, ITeam** gast, int spieltag, bool* hinspiel = nullptr,
                            bool* rueckspiel = nullptr, bool* relegation = nullptr) const = 0;
    /// The ranking slots in use; more than the teams while teams from below take part.
    virtual int GetAnzahlPlatzierungen() const = 0;
    /// The table in which a team is ranked, and through `platz` its place in that table.
    virtual TabellenArt GetPlatzierungTeam(int teamId, int* platz) const = 0;
    /// A team's ranking slot, or -1.
    virtual int GetPlatzierung(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    /// The team in a ranking slot, or -1.
    virtual int GetTeamIdAufPlatzierung(int slot, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    /// The row in a ranking slot, or null; valid until its table is sorted by another view.
    virtual const ITeamTabellendaten* GetPlatzierungZeile(int slot,
                                                          TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const = 0;
    /// An archived table of the season that began in the given year, or null.
    virtual const std::vector<SHistorischeZeile>* GetHistorischeTabelle(int saison, TabellenArt art) const = 0;
    /// GetTerminTyp() on a matchday, else 0.
    virtual int GetTerminArt(const CDatum& datum) const = 0;
    /// The matchdays played so far, which is the index of the next one.
    virtual int GetAktuellerSpieltag() const = 0;
    /// The first matchday of the second stage, or -1.
    virtual int GetStartZweiteRunde() const = 0;
    virtual int GetSpielplanId() const = 0;
    virtual int GetAnzahlTeams() const = 0;
    /// 0 is the top division.
    virtual int GetStufe() const = 0;
    /// Whether a human manager's first team plays here; appends those managers' IDs.
    virtual bool GetUserTeams(std::vector<int>* userIds = nullptr) const = 0;
    /// The bounds of the league's playing strength, scaled by a club's means when one is given.
    virtual float GetNiveauMin(const IVerein* verein = nullptr) const = 0;
    virtual float GetNiveauMax(const IVerein* verein = nullptr) const = 0;
    /// The league's two per-team player limits: 11 and 3.
    virtual std::uint8_t GetSpielerlimit1() const = 0;
    virtual std::uint8_t GetSpielerlimit2() const = 0;
    /// The appointment kind of a league matchday.
    virtual int GetTerminTyp() const = 0;
    /// One entry per team; null for a team that no longer exists.
    virtual void GetTeams(std::vector<ITeam*>& teams) const = 0;
    /// A table with today's matches entered up to a minute; valid until the next call.
    virtual ITabelle* GetLiveTabelle(int minute, TabellenArt art = TabellenArt::Haupt) = 0;
    /// One of the season's tables; Relegation is the play-off's. Null when the season has none of that kind.
    virtual ITabelle* GetTabelle(TabellenArt art = TabellenArt::Haupt) const = 0;
    virtual IStatistikLigaSaison* GetStatistikSaison() const = 0;
    virtual IStatistikLigaEwig* GetStatistikEwig() const = 0;
    /// Whether a team's ranking slot, or a slot, goes down or up as the table stands; false while no season runs.
    virtual bool IstAbstiegsplatzTeam(int teamId) const = 0;
    virtual bool IstAbstiegsplatz(int slot) const = 0;
    virtual bool IstAufstiegsplatzTeam(int teamId) const = 0;
    virtual bool IstAufstiegsplatz(int slot) const = 0;
    /// The season's matchdays, with or without those of the relegation play-off.
    virtual int GetAnzahlSpieltage(bool gesamt) const = 0;
    /// The matchdays of the main stage as the country's rules give them.
    virtual int GetVorgabeSpieltage() const = 0;
    /// An 8-bit text that stays empty.
    virtual const std::string& GetKennung() const = 0;
    /// The table in which a team is ranked.
    virtual TabellenArt GetPlatzierungsArtTeam(int teamId) const = 0;
    /// The match records of the current matchday.
    virtual const std::vector<int>& GetSpielberichtIds() const = 0;
    /// Those records themselves.
    virtual void GetSpiele(std::vector<ISpielbericht*>& spiele) const = 0;
    /// The league into which this one promotes, or -1.
    virtual int GetUebergeordneteLigaId() const = 0;
    /// Both counts include the places that lead into a play-off or a second stage.
    virtual int GetAnzahlAbstiegsplaetze() const = 0;
    virtual int GetAnzahlAufstiegsplaetze() const = 0;
    /// Sicher: the title, or a promotion place, is the team's for certain. Unerreichbar: out of its reach.
    virtual PlatzStatus PruefeMeisterschaft(int teamId) const = 0;
    virtual PlatzStatus PruefeAufstieg(int teamId) const = 0;
    /// Whether the team ends in this ranking slot or above it.
    virtual PlatzStatus PruefePlatz(int teamId, int platz) const = 0;
    /// Sicher: relegated for certain. Unerreichbar: safe.
    virtual PlatzStatus PruefeAbstieg(int teamId) const = 0;
    /// 1 to 12.
    virtual int GetLigaQualitaet() const = 0;
    /// Whether all matchdays, and the relegation play-off, have been played.
    virtual bool IstSaisonBeendet() const = 0;

protected:
    ~ILiga() = default;
};
