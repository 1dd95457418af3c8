#pragma once

#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/Torschuetze.h"

class CSpielstand;

enum class Entscheidungsart : std::int32_t {
    Regulaer = 0,
    Verlaengerung = 1,
    Elfmeterschiessen = 2,
    GoldenGoal = 3,
    SilverGoal = 4,
};

/// The course of competitions, round by round. Rounds, groups and rows count from 0; what is not recorded
/// answers -1 for an ID and 0 or false otherwise. Goals include those of a shoot-out.
class IStatistikPokal {
public:
    /// The number of recorded competitions.
    virtual int GetAnzahlPokale() const = 0;
    /// One of them, in ID order.
    virtual int GetPokalId(int index) const = 0;
    /// The rounds recorded so far.
    virtual int GetAnzahlRunden(int pokalId) const = 0;
    /// Whether the round is played in groups.
    virtual bool IstGruppenrunde(int pokalId, int runde) const = 0;
    /// Whether the team got past the round.
    virtual bool IstWeiter(int pokalId, int runde, int teamId) const = 0;
    /// The groups of a round.
    virtual int GetAnzahlGruppen(int pokalId, int runde) const = 0;
    /// The rows of a group.
    virtual int GetAnzahlGruppenteams(int pokalId, int runde, int gruppe) const = 0;
    /// A row's place, from 0.
    virtual int GetGruppenPlatz(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// A row's team.
    virtual int GetGruppenTeamId(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// Its goals.
    virtual int GetGruppenTore(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// Its goals against.
    virtual int GetGruppenGegentore(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// Its matches.
    virtual int GetGruppenSpiele(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// Its points.
    virtual int GetGruppenPunkte(int pokalId, int runde, int gruppe, int zeile) const = 0;
    /// The matches of a knock-out round; a return leg follows its first leg.
    virtual int GetAnzahlSpiele(int pokalId, int runde) const = 0;
    /// A match's home team.
    virtual int GetSpielTeam1(int pokalId, int runde, int index) const = 0;
    /// Its away team.
    virtual int GetSpielTeam2(int pokalId, int runde, int index) const = 0;
    /// The home team's goals.
    virtual int GetSpielTore1(int pokalId, int runde, int index) const = 0;
    /// The away team's goals.
    virtual int GetSpielTore2(int pokalId, int runde, int index) const = 0;
    /// Whether the result is in.
    virtual bool IstGespielt(int pokalId, int runde, int index) const = 0;
    /// The match's date.
    virtual CDatum GetSpielDatum(int pokalId, int runde, int index) const = 0;
    /// How it was decided.
    virtual Entscheidungsart GetEntscheidung(int pokalId, int runde, int index) const = 0;
    /// The eleven of the latest matchday. Draws random numbers to break ties.
    virtual void GetElfDerRunde(int pokalId, SElfDesSpieltags& elf) const = 0;
    /// The competition's top scorers.
    virtual void GetTorjaeger(int pokalId, std::vector<STorschuetze>& liste) const = 0;
    virtual ~IStatistikPokal() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void LoadDelta(CSpielstand* spielstand) = 0;
    virtual void SaveDelta(CSpielstand* spielstand) = 0;
};

/// One match of a final. Goals include those of a shoot-out.
struct SEndspiel {
    std::uint16_t Jahr = 0;
    std::uint8_t Tore1 = 0;
    std::uint8_t Tore2 = 0;
    std::uint8_t Halbzeittore1 = 0;
    std::uint8_t Halbzeittore2 = 0;
    int Team1Id = -1;
    int Team2Id = -1;
    int LandId = -1; ///< Of the venue.
    Entscheidungsart Entscheidung = Entscheidungsart::Regulaer;
    int SiegerId = -1;
};

/// All finals ever played in one competition.
class IStatistikPokalendspiele {
public:
    /// The finals in the order played.
    virtual void GetEndspiele(std::vector<SEndspiel>& endspiele) const = 0;
    /// The competition.
    virtual int GetPokalId() const = 0;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void LoadDelta(CSpielstand* spielstand) = 0;
    virtual void SaveDelta(CSpielstand* spielstand) = 0;

protected:
    ~IStatistikPokalendspiele() = default;
};
