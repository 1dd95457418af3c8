#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spielkern/PokalTyp.h"
#include "spielkern/Torschuetze.h"

class CDatum;
class ILand;
class ISpielbericht;
class ITabelle;
class ITeam;
enum class Spielort : std::int32_t;

/// One tie of a knock-out round or one fixture of a group.
struct SPaarung {
    /// The group matchday; 0 in a knock-out round.
    std::uint8_t m_u8Spieltag = 0;
    std::int32_t m_iHeimId = -1;
    std::int32_t m_iGastId = -1;
    /// The match record of the first leg, if this is the second.
    std::int32_t m_iHinspielId = -1;
    /// -1 is the home team's ground.
    std::int32_t m_iStadionId = -1;

    bool Enthaelt(std::int32_t teamId) const { return m_iHeimId == teamId || m_iGastId == teamId; }
    bool operator==(const SPaarung&) const = default;
};

/// A cup, tournament, qualifier or play-off. Rounds count from 0. A team is null when it does not exist.
class IPokal {
public:
    /// National-team competitions: the squad kind (else -1), the continent and the second continent (else 0).
    virtual void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const = 0;
    virtual int GetId() const = 0;
    virtual PokalTyp GetTyp() const = 0;
    /// A network client asks the server for a name it does not know yet.
    virtual std::u16string GetName() const = 0;
    /// The number of teams still in the competition.
    virtual int GetAnzahlTeilnehmer() const = 0;
    /// The ID of one of the teams still in; -1 when out of range.
    virtual int GetTeilnehmerId(int index) const = 0;
    /// Null for a competition between countries.
    virtual ILand* GetLand() const = 0;
    /// The team, if it is still in.
    virtual ITeam* GetTeilnehmerTeam(int teamId) const = 0;
    virtual ITeam* GetTeilnehmerTeamAnPosition(int index) const = 0;
    /// Appends every team that has played in this edition.
    virtual void GetTeilnahmeTeams(std::vector<ITeam*>& teams) const = 0;
    /// Appends the teams still in.
    virtual void GetTeilnehmerTeams(std::vector<ITeam*>& teams) const = 0;
    /// The last winner of a club competition: the previous one until the final has been played.
    virtual int GetTitelverteidiger() const = 0;
    /// The last runner-up of a club competition.
    virtual int GetVorjahresfinalist() const = 0;
    /// The round that is the last sixteen, quarter-final, semi-final or final; -1 for any other type.
    virtual int GetRundeZuRundenTyp(RundenTyp typ) const = 0;
    /// Equals the number of rounds once the edition is over.
    virtual std::uint8_t GetAktuelleRunde() const = 0;
    virtual std::uint8_t GetAnzahlRunden() const = 0;
    /// Replaces the list by the matches of the running matchday.
    virtual void GetSpiele(std::vector<ISpielbericht*>& spiele) const = 0;
    virtual RundenTyp GetRundenTyp(int runde) const = 0;
    /// The ties of the current knock-out round.
    virtual int GetAnzahlPaarungen() const = 0;
    virtual const SPaarung* GetPaarung(int index) const = 0;
    /// The fixtures of the groups.
    virtual int GetAnzahlGruppenPaarungslisten() const = 0;
    virtual int GetAnzahlGruppenPaarungen(int gruppe) const = 0;
    virtual const SPaarung* GetGruppenPaarung(int gruppe, int index) const = 0;
    virtual bool IstGruppenphase() const = 0;
    /// The dates of all matchdays of the edition.
    virtual int GetAnzahlTermine() const = 0;
    /// An empty date when out of range.
    virtual CDatum GetTermin(int index) const = 0;
    /// The groups, as lists of team IDs.
    virtual int GetAnzahlGruppenlisten() const = 0;
    virtual const std::vector<int>* GetGruppenliste(int gruppe) const = 0;
    /// Null until the first group matchday has been played.
    virtual ITabelle* GetGruppenTabelle(int gruppe) = 0;
    /// The round in which the team went out; -1 while it is still in or never was.
    virtual int GetAusscheidungsrunde(int teamId) const = 0;
    /// The team, if it has played in this edition.
    virtual ITeam* GetTeilnahmeTeam(int teamId) const = 0;
    virtual ITeam* GetTeilnahmeTeamAnPosition(int index) const = 0;
    virtual bool IstNationalmannschaftsWettbewerb() const = 0;
    /// These three speak of the round that is to be played next.
    virtual bool IstFinale() const = 0;
    virtual bool IstHalbfinale() const = 0;
    virtual bool IstViertelfinale() const = 0;
    /// Whether the competition plays on that day, whatever the hour.
    virtual bool IstSpieltag(const CDatum& datum) const = 0;
    /// True between the reset of an edition and the start of the next.
    virtual bool WartetAufStart() const = 0;
    /// The venue of a domestic final. Builds the country a national stadium if it has no ground at all.
    virtual int GetFinalstadionId() const = 0;
    /// TV money and premiums paid to a team since the last matchday began.
    virtual int GetFernsehgeld(int teamId) const = 0;
    virtual int GetPraemien(int teamId) const = 0;
    /// The same as GetTermin.
    virtual CDatum GetRundenTermin(int index) const = 0;
    /// Whether ties have two legs.
    virtual bool IstHinUndRueckspiel() const = 0;
    /// Whether the second legs (or the replays) are due.
    virtual bool IstRueckspiel() const = 0;
    /// National-team finals, else -1: the squad kind that plays them.
    virtual int GetTurnierkennzahl1() const = 0;
    /// National-team finals, else -1: the title holder.
    virtual int GetTurnierkennzahl2() const = 0;
    /// National-team finals, else -1: the loser of the last final.
    virtual int GetTurnierkennzahl3() const = 0;
    /// Whether the team is still in.
    virtual bool IstTeilnehmer(int teamId) const = 0;
    /// Replaces the list by the twenty best scorers.
    virtual void GetTorschuetzenliste(std::vector<STorschuetze>& liste) const = 0;
    /// -1 for a competition between countries.
    virtual int GetLandId() const = 0;
    /// The number of matchdays of a round.
    virtual int GetAnzahlSpieltage(int runde) const = 0;
    /// The published premium for reaching a round.
    virtual int GetRundenpraemie(int runde) const = 0;
    /// Whether the team has to keep the round's first date free. The French league cup draws random numbers here.
    virtual bool SpieltInRunde(int runde, ITeam* team) const = 0;
    /// The first round the team plays in, or -1. May draw random numbers like SpieltInRunde.
    virtual int GetEinstiegsrunde(ITeam* team) const = 0;
    /// The team's group, or -1.
    virtual int GetGruppeVonTeam(int teamId, bool nurInGruppenphase) const = 0;
    /// The team's row in its group table before the last matchday, or -1.
    virtual int GetVorherigerPlatz(int teamId) const = 0;
    /// The current matchday of the group stage, from 0.
    virtual std::uint8_t GetSpieltag() const = 0;
    virtual std::uint8_t GetAnzahlGruppenspieltage() const = 0;
    /// An extra premium for a round; no competition pays one.
    virtual int GetRundenwert(int runde) const = 0;
    /// The premium that is really paid for a round.
    virtual int GetRundenpraemieNachLand(int runde) const = 0;
    /// The round that the last matchday belonged to.
    virtual int GetLetzteRunde() const = 0;
    virtual PokalRegion GetRegion() const = 0;
    /// The ID of the team's next opponent, or -1. Every pointer may be null; `bis` limits the search in a group stage.
    virtual int GetNaechsterGegner(int teamId, Spielort* wo, int* stadionId, SPaarung* paarung,
                                   const CDatum* bis) const = 0;
    /// Draws a venue for the final of an international club cup; -1 if there is none. Uses random numbers.
    virtual int GetFinalortStadionId() const = 0;

protected:
    ~IPokal() = default;
};
