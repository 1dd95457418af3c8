#pragma once

#include "spielkern/SpielEreignisse.h"
#include "spielkern/SpielTyp.h"

#include <map>
#include <vector>

class ILiga;
class IPokal;
class ISpieler;
class IStadion;
class ITeam;

/// The record of one match.
///
/// A side is 0 (home), 1 (away) or the ID of either team; where events are counted or collected, -1 means both
/// sides. A minute of -1 means "up to now". Grades are in hundredths, from 100 (best) to 600.
class ISpielbericht {
public:
    /// The record's ID.
    virtual int GetId() const = 0;
    /// The day of the match as a julian day number.
    virtual int GetDatum() const = 0;
    /// False when the match must decide a tie.
    virtual bool IsUnentschiedenMoeglich() const = 0;
    /// Whether the match allows an interview.
    virtual bool GetMerker6() const = 0;
    /// Whether the match is computed in detail for a watching manager.
    virtual bool IsLiveBerechnung() const = 0;
    /// The player's grade in half grades, or -1; the minute is not used.
    virtual int GetNote(int spielerId, int minute = -1) const = 0;
    /// Every rated player's grade in half grades.
    virtual void GetNoten(std::map<int, std::uint16_t>& noten) const = 0;
    /// Whether a shoot-out has begun.
    virtual bool IsElfmeterschiessen() const = 0;
    /// Whether a golden goal ended the match.
    virtual bool IsVorzeitigEntschieden() const = 0;
    /// Whether a silver goal ended the match.
    virtual bool IsModus3Ende() const = 0;
    /// Whether extra time has begun.
    virtual bool IsVerlaengerung() const = 0;
    /// The same as `IsElfmeterschiessen`.
    virtual bool IsElfmeterschiessen2() const = 0;
    /// Whether the match wears the pitch more than usual.
    virtual bool GetMerker3() const = 0;
    /// A mark that the simulation only carries along.
    virtual bool GetMerker4() const = 0;
    /// How a draw is decided.
    virtual Entscheidungsmodus GetEntscheidungsmodus() const = 0;
    /// The home team.
    virtual int GetTeam1Id() const = 0;
    /// The away team.
    virtual int GetTeam2Id() const = 0;
    /// The team of a side, or null.
    virtual ITeam* GetTeamInterface(int seite) const = 0;
    /// The home team, or null.
    virtual ITeam* GetTeam1Interface() const = 0;
    /// The away team, or null.
    virtual ITeam* GetTeam2Interface() const = 0;
    /// The team of the other side, or -1.
    virtual int GetGegnerId(int seite) const = 0;
    /// The managers who observe the match, by ID, each with his kind of observation (1 or 2).
    virtual std::map<int, int>* GetSpielerStatus() = 0;
    /// Whether the manager's observation is of kind 2.
    virtual bool HatSpielerStatus2(int userId) const = 0;
    /// The first manager whose observation is of kind 2, or -1.
    virtual int GetErsterSpielerStatus2() const = 0;
    /// Substitutions allowed per side.
    virtual std::uint8_t GetMaxWechsel() const = 0;
    /// The kind of match.
    virtual SpielTyp GetArt() const = 0;
    /// The league's matchday or the cup's round, from 0.
    virtual int GetRunde() const = 0;
    /// The index of the pairing within its round.
    virtual std::uint8_t GetSpieltag() const = 0;
    /// The venue, or -1.
    virtual int GetStadionId() const = 0;
    /// The state of the pitch in per cent.
    virtual std::uint8_t GetRasenzustand() const = 0;
    /// The league or cup, or -1.
    virtual int GetWettbewerbId() const = 0;
    /// The league of a league match, else null.
    virtual ILiga* GetLiga() const = 0;
    /// The competition of a cup or national-team match, else null.
    virtual IPokal* GetPokal() const = 0;
    /// The first leg of a return match, else -1.
    virtual int GetHinspielId() const = 0;
    /// Points for a win.
    virtual std::uint8_t GetPunkteSieg() const = 0;
    /// Points for a draw.
    virtual std::uint8_t GetPunkteRemis() const = 0;
    /// Every player's counter 0 to 4; -1 for any other index.
    virtual void GetSpielerZaehler(int index, std::map<int, int>& werte) const = 0;
    /// Successful actions per player.
    virtual void GetSpielerZaehler1(std::map<int, int>& werte) const = 0;
    /// Failed actions per player.
    virtual void GetSpielerZaehler2(std::map<int, int>& werte) const = 0;
    /// Actions in goal chances per player.
    virtual void GetSpielerZaehler3(std::map<int, int>& werte) const = 0;
    /// Headers won per player, in per cent.
    virtual void GetSpielerZaehler4(std::map<int, int>& werte) const = 0;
    /// Whether the side has a substitution left.
    virtual bool KannWechseln(int seite) const = 0;
    /// The venue, or null.
    virtual IStadion* GetStadion() const = 0;
    /// Corners that led to a chance or half-chance.
    virtual int GetEcken(int seite, int minute = -1) const = 0;
    /// The home side's corners so far.
    virtual int GetEckenTeam1(int /*minute*/ = -1) const = 0;
    /// The away side's corners so far.
    virtual int GetEckenTeam2(int /*minute*/ = -1) const = 0;
    /// The home side's share of the fouls, in per cent.
    virtual int GetQuote1Team1() const = 0;
    /// The away side's share of them.
    virtual int GetQuote1Team2() const = 0;
    /// The home side's running share of the play, in per cent.
    virtual int GetQuote2Team1() const = 0;
    /// The away side's share of it.
    virtual int GetQuote2Team2() const = 0;
    /// Offside traps set by the side.
    virtual int GetAnzahlAbseitsfallen(int seite) const = 0;
    /// Those of them that worked.
    virtual int GetAnzahlErfolgreicheAbseitsfallen(int seite) const = 0;
    /// The side's chance in 90 of keeping its defensive drill after the match.
    virtual std::uint8_t GetSeitenwert(int seite) const = 0;
    /// The number of events up to the minute.
    virtual int GetAnzahlEreignisseBis(int minute = -1) const = 0;
    /// An event by position, or null.
    virtual NSpielberechnung::CSpielEreignis* GetEreignis(int index) const = 0;
    /// The latest event, or null.
    virtual NSpielberechnung::CSpielEreignis* GetLetztesEreignis() const = 0;
    /// The home side's shoot-out goals.
    virtual std::uint8_t GetElfmetertoreTeam1(int minute = -1) const = 0;
    /// The away side's shoot-out goals.
    virtual std::uint8_t GetElfmetertoreTeam2(int minute = -1) const = 0;
    /// A side's shoot-out goals; the final number once the match is over.
    virtual std::uint8_t GetElfmetertore(int seite, int minute = -1) const = 0;
    /// Whether the match was awarded 3:0 instead of being played out.
    virtual bool IsGewertet() const = 0;
    /// Whether the match is over.
    virtual bool IsErgebnisFest() const = 0;
    /// The leading or winning team, over both legs in a return match; -1 when level.
    virtual int GetSiegerId() const = 0;
    /// The other team; -1 when level.
    virtual int GetVerliererId() const = 0;
    /// The number of rated players.
    virtual int GetAnzahlNoten() const = 0;
    /// The player's grade as stored, or -1.
    virtual int GetNoteRoh(int spielerId) const = 0;
    /// The current minute; after the match its length.
    virtual std::uint8_t GetMinute() const = 0;
    /// Whether the player started for either side.
    virtual bool IstAufgestellt(int spielerId) const = 0;
    /// A starter, or null.
    virtual ISpieler* GetAufstellungsspieler(int seite, int index) const = 0;
    /// The number of starters.
    virtual int GetAnzahlAufstellung(int seite) const = 0;
    /// A starter's ID, or -1.
    virtual int GetAufstellungsspielerId(int seite, int index) const = 0;
    /// The group of a cup match; 255 in a knock-out round.
    virtual std::uint8_t GetGruppe() const = 0;
    /// Minutes on the pitch; -1 for a player who took no part.
    virtual int GetEinsatzminuten(int spielerId, int minute = -1) const = 0;
    /// Replaces the list by the starters and, if asked, those who came on.
    virtual void GetEingesetzteSpieler(int seite, std::vector<int>& ids, bool mitEinwechslungen) const = 0;
    /// Replaces the list by those on the pitch in that minute.
    virtual void GetSpielerAufDemPlatz(int seite, MannschaftsteilTyp teil, int minute,
                                       std::vector<ISpieler*>& spieler) const = 0;
    /// Appends the scorer of every three goals in a row within one half.
    virtual void GetHattricks(std::vector<int>& ids) const = 0;
    /// The home crowd.
    virtual int GetZuschauer5() const = 0;
    /// The away crowd.
    virtual int GetZuschauer6() const = 0;
    /// Both crowds together.
    virtual int GetZuschauer56() const = 0;
    /// How full the stadium is, in per cent.
    virtual std::uint8_t GetAuslastung() const = 0;
    /// The spectators of all five block categories.
    virtual int GetZuschauer() const = 0;
    /// Spectators in block category 4.
    virtual int GetZuschauer1() const = 0;
    /// Spectators in block category 5.
    virtual int GetZuschauer0() const = 0;
    /// Spectators in block category 2.
    virtual int GetZuschauer3() const = 0;
    /// Spectators in block category 3.
    virtual int GetZuschauer2() const = 0;
    /// Spectators in block category 6.
    virtual int GetZuschauer4() const = 0;
    /// The matchday within a cup's group phase.
    virtual std::uint8_t GetGruppenspieltag() const = 0;
    /// A grade for the entertainment, from goals and chances.
    virtual int GetSpielnoteBerechnet(int minute = -1) const = 0;
    /// Cards of one kind; `Keine` counts all.
    virtual int GetAnzahlKarten(int seite, int minute, NSpielberechnung::KartenTyp typ) const = 0;
    /// Cards of every kind.
    virtual int GetAnzahlKartenEreignisse(int seite = -1, int minute = -1) const = 0;
    /// Goals from play, counted from the events.
    virtual int GetAnzahlTore(int seite = -1, int minute = -1) const = 0;
    /// A side's goals from play; the final or awarded number once the match is over.
    virtual std::uint8_t GetTore(int seite, int minute = -1) const = 0;
    /// The home side's goals.
    virtual std::uint8_t GetToreTeam1(int minute = -1) const = 0;
    /// The away side's goals.
    virtual std::uint8_t GetToreTeam2(int minute = -1) const = 0;
    /// The home side's goals at half time, or in an earlier minute.
    virtual std::uint8_t GetHalbzeittoreTeam1(int minute = -1) const = 0;
    /// The away side's goals at half time, or in an earlier minute.
    virtual std::uint8_t GetHalbzeittoreTeam2(int minute = -1) const = 0;
    /// Possession in per cent; anything but the home side means the away side.
    virtual int GetBallbesitz(int seite) const = 0;
    /// The player's share of won duels, in per cent.
    virtual std::uint8_t GetSpielerZaehler0(int spielerId) const = 0;
    /// Players who left the pitch, or only those replaced.
    virtual int GetAnzahlWechsel(int seite, int minute, bool nurMitEinwechslung) const = 0;
    /// One of them, counted over both sides, or null.
    virtual NSpielberechnung::CSpielerAuswechslung* GetWechsel(int index, bool nurMitEinwechslung) const = 0;
    /// Penalties awarded during play.
    virtual int GetAnzahlStrafstoesse(int seite = -1, int minute = -1) const = 0;
    /// Kicks of the shoot-out.
    virtual int GetAnzahlElfmeterschuesse(int seite = -1, int minute = -1) const = 0;
    /// Appends copies of the goals.
    virtual void GetToreListe(std::vector<NSpielberechnung::CSpielTorchance>* tore, int seite = -1,
                              int minute = -1) const = 0;
    /// A goal by position among the goals, or null.
    virtual NSpielberechnung::CSpielTorchance* GetTor(int index) const = 0;
    /// Real chances, goals included.
    virtual int GetAnzahlTorchancen(int seite = -1, int minute = -1) const = 0;
    /// Appends copies of them.
    virtual void GetTorchancen(std::vector<NSpielberechnung::CSpielTorchance>* chancen, int seite = -1,
                               int minute = -1) const = 0;
    /// One of them, or null.
    virtual NSpielberechnung::CSpielTorchance* GetTorchance(int index) const = 0;
    /// Half-chances.
    virtual int GetAnzahlKleineChancen(int seite = -1, int minute = -1) const = 0;
    /// One of them, or null.
    virtual NSpielberechnung::CSpielKleineTorChance* GetKleineChance(int index) const = 0;
    /// Injuries.
    virtual int GetAnzahlVerletzungen(int seite = -1, int minute = -1) const = 0;
    /// One of them, or null.
    virtual NSpielberechnung::CSpielerVerletzung* GetVerletzung(int index) const = 0;
    /// A penalty awarded during play, or null.
    virtual NSpielberechnung::CSpielerElfmeter* GetStrafstoss(int index) const = 0;
    /// Appends copies of them.
    virtual void GetStrafstoesse(std::vector<NSpielberechnung::CSpielerElfmeter>* elfmeter, int seite = -1,
                                 int minute = -1) const = 0;
    /// A kick of the shoot-out, or null.
    virtual NSpielberechnung::CSpielElfmeter* GetElfmeterschuss(int index) const = 0;
    /// Appends copies of them.
    virtual void GetElfmeterschuesse(std::vector<NSpielberechnung::CSpielElfmeter>* schuesse, int seite = -1,
                                     int minute = -1) const = 0;
    /// Appends copies of the cards.
    virtual void GetKarten(std::vector<NSpielberechnung::CSpielerKarte>* karten, int seite = -1,
                           int minute = -1) const = 0;
    /// A card, or null.
    virtual NSpielberechnung::CSpielerKarte* GetKarte(int index) const = 0;
    /// Whether the player was shown a first yellow card.
    virtual bool HatGelbeKarte(int spielerId, int minute = -1) const = 0;
    /// Whether the player was shown a straight red card.
    virtual bool HatRoteKarte(int spielerId, int minute = -1) const = 0;
    /// Appends copies of the warnings without a card.
    virtual void GetVerwarnungen(std::vector<NSpielberechnung::CSpielerVerwarnung>* verwarnungen, int seite = -1,
                                 int minute = -1) const = 0;
    /// One of them, or null.
    virtual NSpielberechnung::CSpielerVerwarnung* GetVerwarnung(int index) const = 0;
    /// Whether the player had such a warning.
    virtual bool IstVerwarnt(int spielerId, int minute = -1) const = 0;
    /// The referee, or -1.
    virtual int GetSchiedsrichterId() const = 0;
    /// The referee's grade.
    virtual std::uint16_t GetSpielnote() const = 0;
    /// The weather of the match, a `WetterTyp` from 0 (none) to 8.
    virtual int GetWetter() const = 0;
    /// A goalkeeper's outstanding saves.
    virtual int GetGlanzparaden(int spielerId, int minute = -1) const = 0;
    /// Whether that receiver follows the match live.
    virtual bool IstBeobachter(int id) const = 0;
    /// Whose ground it is, seen from the side.
    virtual Heimstatus GetHeimstatus(int seite) const = 0;
    /// The player's goals.
    virtual int GetToreVonSpieler(int spielerId, int minute = -1) const = 0;
    /// The player's assists.
    virtual int GetTorvorlagenVonSpieler(int spielerId, int minute = -1) const = 0;
    /// The same as `GetEreignis`.
    virtual NSpielberechnung::CSpielEreignis* GetEreignis2(int index) const = 0;
    /// Whether the match belongs to a competition.
    virtual bool IsPflichtspiel() const = 0;
    /// The crowd's mood.
    virtual std::uint8_t GetStimmung() const = 0;
    /// Periods completed: 1 at half time, 2 after 90 minutes, 3 and 4 in extra time.
    virtual std::uint8_t GetAbschnitt() const = 0;
    /// The minute without stoppage time.
    virtual std::uint8_t GetRegulaereMinute() const = 0;
    /// The team part in which a starter began.
    virtual MannschaftsteilTyp GetAufstellungsMannschaftsteil(int seite, int index) const = 0;

protected:
    ~ISpielbericht() = default;
};
