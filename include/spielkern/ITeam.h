#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "spielkern/KaderTyp.h"
#include "spielkern/Position.h"
#include "spielkern/SaisonzielTyp.h"
#include "spielkern/TeamDaten.h"
#include "spielkern/TrainingsTyp.h"

enum class WerbevertragArt : std::int32_t;
class IAufstellung;
class IKader;
class ILiga;
class IPokal;
class IRenomee;
class ISpielbericht;
class ISpieler;
class ISponsor;
class IStatistikNationalteam;
class IStatistikTeamSaison;
class ISystem;
class ITaktik;
class ITrainer;
class IVerein;
class IWerbepartner;
class IWerbevertrag;
class IWochentrainingsplan;

/// A club's first or second team, or a national team. What reads the club's human manager answers null, 0 or
/// false for a team without one, unless it says otherwise.
class ITeam {
public:
    virtual ILiga* GetLiga() const = 0;
    virtual IVerein* GetVerein() const = 0;
    virtual IStatistikTeamSaison* GetStatistikTeamSaison() const = 0;
    /// Of the whole squad.
    virtual float GetGrundStaerkeSumme() const = 0;
    virtual bool IstAmateurteam() const = 0;
    virtual bool IstProfiteam() const = 0;
    /// A rich top-division club of one of the strongest countries.
    virtual bool IstTopteam() const = 0;
    /// Stored for the front end.
    virtual std::uint8_t GetByte7() const = 0;
    /// The front end's line-up preset; -1 once an assistant has taken over.
    virtual int GetAufstellungsvorgabe() const = 0;
    virtual ISpieler* GetKapitaen() const = 0;
    virtual int GetKapitaenId() const = 0;
    /// The player on seat 0 to 2 of the team council, or -1.
    virtual int GetMannschaftsratId(std::uint8_t sitz) const = 0;
    /// 1 to 12.
    virtual std::uint8_t GetStimmung() const = 0;
    /// 1 to 12.
    virtual std::uint8_t GetDisziplin() const = 0;
    /// The team trains in groups.
    virtual bool GetFlagBit0() const = 0;
    /// An empty plan, which the team does not keep.
    virtual std::unique_ptr<IWochentrainingsplan> CreateTrainingsplan() const = 0;
    /// The plan of a calendar week, or null.
    virtual IWochentrainingsplan* FindTrainingsplan(std::uint8_t woche) = 0;
    /// Of the available field players: all of them, or those in the eleven.
    virtual float GetDurchschnittMotivation(bool ganzerKader) const = 0;
    /// A goalkeeping skill is averaged over the available goalkeepers, any other over the field players.
    virtual float GetDurchschnittFaehigkeit(int faehigkeit, bool ganzerKader) const = 0;
    virtual float GetDurchschnittKondition(bool ganzerKader) const = 0;
    virtual float GetDurchschnittFrische(bool ganzerKader) const = 0;
    /// How well midfield and attack combine, 0 to 120.
    virtual std::uint32_t GetOffensivwert() const = 0;
    /// The offence bonus earned by pressing drills, 1 to 120.
    virtual std::uint8_t GetTrainingsstandArt4() const = 0;
    /// The defence bonus earned by offside-trap drills, 1 to 120.
    virtual std::uint8_t GetTrainingsstandArt8() const = 0;
    /// How well the defence is organised, 0 to 120.
    virtual std::uint32_t GetDefensivwert() const = 0;
    virtual float GetKonditionBegrenzt(bool ganzerKader) const = 0;
    virtual float GetFrischeBegrenzt(bool ganzerKader) const = 0;
    virtual float GetMotivationBegrenzt(bool ganzerKader) const = 0;
    /// The average form of the best eighteen, 0 to 150.
    virtual float GetFormTop18() const = 0;
    virtual int GetAnzahlTorhueter() const = 0;
    virtual int GetAnzahlAbwehrspieler() const = 0;
    virtual int GetAnzahlMittelfeldspieler() const = 0;
    virtual int GetAnzahlStuermer() const = 0;
    /// The player whose form gets special care, or -1.
    virtual int GetWert33() const = 0;
    /// The mode of the form care, 0 for none.
    virtual std::uint8_t GetByte34() const = 0;
    /// How often the captain has changed.
    virtual std::uint8_t GetByte35() const = 0;
    /// The form boosts used this season under this trainer.
    virtual std::uint8_t GetByte36() const = 0;
    /// A form boost is requested for the next match.
    virtual bool GetFlagBit1() const = 0;
    virtual int GetId() const = 0;
    virtual int GetLigaId() const = 0;
    virtual int GetLandId() const = 0;
    /// The current strengths of the eleven, summed.
    virtual float GetAufstellungsstaerke() const = 0;
    /// The strengths of the eleven on their places, summed.
    virtual float GetPositionsstaerkeSumme() const = 0;
    /// The strength of the best eighteen, summed. Kept until the squad changes.
    virtual float GetKaderstaerke() const = 0;
    virtual bool IstAufgestellt(int spielerId) const = 0;
    virtual int GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp teil) const = 0;
    virtual int GetAnzahlSpieler() const = 0;
    /// The player at this index; beyond the squad, the value is looked up among all players.
    virtual ISpieler* GetSpieler(std::uint32_t index) const = 0;
    /// This and the next three are `GetMannschaftsteilStaerke` by line-up.
    virtual float GetTorwartStaerke() = 0;
    virtual float GetAbwehrStaerke(bool mitFitness) = 0;
    virtual float GetMittelfeldStaerke(bool mitFitness) = 0;
    virtual float GetSturmStaerke(bool mitFitness) = 0;
    virtual int GetAnzahlAufgestellte() const = 0;
    virtual int GetAnzahlAufgestellteMittelfeld() const = 0;
    virtual int GetAnzahlAufgestellteAbwehr() const = 0;
    virtual int GetAnzahlAufgestellteSturm() const = 0;
    virtual int GetAnzahlAufgestellteTorhueter() const = 0;
    virtual bool IstAufstellungUnvollstaendig() const = 0;
    /// Numbers the whole squad afresh: 1 to 12 go to the best players of the classic positions.
    virtual void VergibRueckennummern() = 0;
    /// Gives a number from 13 up to each player without a unique one.
    virtual void VergibFreieRueckennummern() = 0;
    /// A classic number of this team part that none of its players wears, or 0.
    virtual int GetFreieRueckennummer(MannschaftsteilTyp teil) const = 0;
    /// The manager's calendar holds a match this week.
    virtual bool HatWochentermine() const = 0;
    /// The matches in the manager's calendar in the week of this date.
    virtual int ZaehleWochentermine(const CDatum& datum) const = 0;
    /// The players of the eleven who count as foreigners.
    virtual int ZaehleAufgestellteReserviert61() const = 0;
    virtual int GetAnzahlAufgestellteAmateure() const = 0;
    virtual TeamTyp GetTeamTyp() const = 0;
    virtual int GetAnzahlAmateure() const = 0;
    virtual int GetAnzahlNichtAmateure() const = 0;
    /// Fills in the next match and returns the opponent, or null. `ohneTermine` leaves the friendlies out.
    virtual ITeam* GetNaechsterGegner(SNaechstesSpiel& spiel, bool ohneTermine) const = 0;
    /// Today's match, or null.
    virtual ISpielbericht* GetAktuellesSpiel() const = 0;
    /// Appends the players of a team part (`Keiner`: all), by their own part or by their place in the eleven.
    virtual void GetSpielerImMannschaftsteil(MannschaftsteilTyp teil, bool nachAufstellung,
                                             std::vector<ISpieler*>& spieler) const = 0;
    virtual IAufstellung* GetAufstellung() = 0;
    /// Whether the board's goal of an area is met as things stand. `teilziel` names a stadium goal.
    virtual bool IstSaisonzielErreicht(ZielBereich bereich, int teilziel, bool vorsaison) const = 0;
    /// Whether a league goal more than `abstand` steps above the team's own is met.
    virtual bool HatSaisonzielUebertroffen(int abstand, bool vorsaison) const = 0;
    virtual bool IstPokalzielErreicht(bool international) const = 0;
    /// Appends the league, cup and friendly fixtures and sorts the list by day.
    virtual void GetTermine(std::vector<SSpielTermin>& termine) const = 0;
    virtual SaisonzielTyp GetSaisonziel() const = 0;
    /// 0 none, 1 the final, 2 the semi-final, 3 the quarter-final, 4 the second round, from 5 up a round by number.
    virtual int GetNatPokalziel() const = 0;
    virtual int GetIntPokalziel() const = 0;
    virtual VorstandszielTyp GetVorstandsziel() const = 0;
    virtual FinanzzielTyp GetFinanzziel() const = 0;
    virtual bool HatStadionziel(int teilziel) const = 0;
    virtual void GetStadionziele(std::vector<int>& teilziele) const = 0;
    virtual ITrainer* GetTrainer() const = 0;
    virtual const std::vector<int>& GetProbetrainingSpieler() const = 0;
    virtual const std::vector<SProbetrainingEintrag>& GetProbetrainingEintraege() const = 0;
    /// The players invited for a trial this week.
    virtual const std::vector<int>& GetListe86() const = 0;
    /// The focus of the goalkeeper training: 0 none, else the goalkeeping skill 10 + value.
    virtual int GetWert87() const = 0;
    virtual int GetWert87Vorwoche() const = 0;
    /// Stored for the front end.
    virtual std::uint8_t GetByte89() const = 0;
    /// The formation of the line-up.
    virtual ISystem* GetSystem() = 0;
    /// The manager's current formation.
    virtual ISystem* GetManagerSystem() const = 0;
    /// The team plays higher than last season.
    virtual bool IstAufsteiger() const = 0;
    virtual bool IstAbsteiger() const = 0;
    /// The man-marking pairs (marker, marked player) of a human manager's club.
    virtual const std::vector<std::pair<int, int>>* GetUserWertepaare() const = 0;
    virtual ISpieler* GetSpielerAufPosition(int platz) const = 0;
    virtual IKader* GetKader() = 0;
    /// The manager's saved formation 0 to 5.
    virtual ISystem* GetGespeichertesSystem(int index) const = 0;
    /// Appends the players who will be with the team on that day. May replace a lost main contract.
    virtual void GetVerbleibendeSpieler(const CDatum& datum, std::vector<ISpieler*>& spieler) const = 0;
    /// Reserved; does nothing.
    virtual void Unbelegt99() const = 0;
    virtual bool EnthaeltSpieler(int id) const = 0;
    /// The last six results of any kind, the latest first: 0 to 2 a home win, defeat, draw; 3 to 5 away; 6 none.
    virtual void GetFormTabelle(std::array<int, 6>& form, bool nurHeim) const = 0;
    /// Appends the cups in which the team plays.
    virtual void GetPokale(bool mitAusgeschiedenen, std::vector<IPokal*>& pokale) const = 0;
    /// The place (from 0) before the latest league match; -1 for none.
    virtual std::int8_t GetPlatzwert(PlatzwertTyp tabelle) const = 0;
    /// This and the next ask two lists of IDs that last for one season.
    virtual bool EnthaeltId104(int id) const = 0;
    virtual bool EnthaeltId105(int id) const = 0;
    /// Clears the season's lists and ratings, and moves the reputation on by a year.
    virtual void Saisonwechsel() = 0;
    virtual ISponsor* Hauptsponsor() const = 0;
    virtual ISponsor* Nebensponsor1() const = 0;
    virtual ISponsor* Nebensponsor2() const = 0;
    virtual ISponsor* Ausruester() const = 0;
    virtual IWerbepartner* Bandenwerbung() const = 0;
    virtual IWerbevertrag* GetHauptsponsorVertrag() const = 0;
    virtual IWerbevertrag* GetNebensponsorVertrag1() const = 0;
    virtual IWerbevertrag* GetNebensponsorVertrag2() const = 0;
    virtual IWerbevertrag* GetAusruesterVertrag() const = 0;
    virtual IWerbevertrag* GetBandenwerbungVertrag() const = 0;
    /// `nummer` chooses between the secondary sponsors: 0 the first, else the second.
    virtual IWerbevertrag* GetWerbevertrag(WerbevertragArt art, int nummer) const = 0;
    /// The friendlies that are arranged.
    virtual int GetAnzahlTermine() const = 0;
    /// A zero date beyond the list.
    virtual CDatum GetTerminDatum(int index) const = 0;
    virtual bool GetTermin(int index, SSpielTermin& termin) const = 0;
    /// Appends possible opponents and writes the fee into the request. Reseeds the C generator.
    virtual void GetFreundschaftsspielKandidaten(SFreundschaftsspielAnfrage& anfrage,
                                                 std::vector<int>& teamIds) const = 0;
    /// The player strengths that suit the team's league and money; with `saisonwechsel`, next season's league.
    virtual void GetStaerkebereich(float& min, float& max, bool saisonwechsel) const = 0;
    /// From 0; 0xFF for none.
    virtual std::uint8_t GetPlatzVorsaison() const = 0;
    virtual int GetLigaIdVorsaison() const = 0;
    /// The sum over the part's places in the eleven, or with `nachMannschaftsteil` the average of its squad
    /// players. A team without league and line-up gets a line-up first.
    virtual float GetMannschaftsteilStaerke(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) = 0;
    virtual std::uint32_t SummeAuflaufpraemien(const std::vector<int>& spielerIds) const = 0;
    virtual std::uint32_t SummePunktpraemien(const std::vector<int>& spielerIds, int punkte) const = 0;
    /// The last competitive match in the own stadium.
    virtual ISpielbericht* GetLetztesHeimspiel() const = 0;
    /// The last match before today.
    virtual ISpielbericht* GetLetztesSpiel() const = 0;
    virtual IStatistikNationalteam* GetStatistikNationalteam() const = 0;
    /// From 0; 0xFF without a league.
    virtual std::uint8_t GetTabellenplatz() const = 0;
    /// Appends the best two goalkeepers, six defenders, six midfielders and four forwards, strongest first.
    virtual void GetTop18(std::vector<ISpieler*>& spieler) const = 0;
    virtual ITaktik* GetTaktik() = 0;
    /// The national cup, if the team plays or has played in it this season.
    virtual IPokal* IstImNatPokal() const = 0;
    virtual IPokal* GetIntPokal() const = 0;
    /// The seasons until the board may set its next long-term goal.
    virtual std::uint8_t GetByte136() const = 0;
    /// The target value of the long-term goal.
    virtual int GetZielwert() const = 0;
    virtual float GetDurchschnittsalter() const = 0;
    virtual AufAbstiegTyp GetAufAbstieg() const = 0;
    /// The manager's amount for each entry of the list.
    virtual int BerechneListenbetrag(const std::vector<int>& liste) const = 0;
    virtual void GetSpielerNachMannschaftsteil(std::vector<ISpieler*>& spieler, std::uint8_t maske) const = 0;
    /// The best eighteen's average in a skill, with two bounds below and two above it.
    virtual void GetFaehigkeitsband(int faehigkeit, float& schnitt, float& sehrSchwach, float& schwach, float& stark,
                                    float& sehrStark) const = 0;
    /// The national and the international part of the reputation, unweighted; 0 without a reputation.
    virtual int GetRenomeeSumme() const = 0;
    virtual int GetRenomee() const = 0;
    /// The standing in the own country, 1 to 13 (best).
    virtual int GetVereinsKategorie() const = 0;
    /// The international standing, 1 to 6 (best).
    virtual int GetInternationaleKlasse() const = 0;
    virtual IRenomee* GetRenomeeObjekt() const = 0;
    /// The financial level 1 to 7 as it stands now. Reading it stores nothing: the game moves the stored level on.
    virtual std::uint8_t GetFinanzlage() const = 0;
    /// The calibre of player that the team can attract, 1 to 12; fixed for a season once the game has asked for it,
    /// and until then the class as it stands now, which reading does not fix.
    virtual std::uint8_t GetTeamklasse() const = 0;
    /// How well the manager's players matched in the last match, 1 to 5.
    virtual int GetManagerwertA() const = 0;
    /// How well his formation matched, 1 to 5.
    virtual int GetManagerwertB() const = 0;
    /// The grade of the last opponent analysis, 1 (best) to 3; 1 without a manager.
    virtual std::uint8_t GetManagerwertC() const = 0;
    /// The players last reported in top form.
    virtual const std::vector<int>* GetManagerlisteA() const = 0;
    /// The players last reported in low form.
    virtual const std::vector<int>* GetManagerlisteB() const = 0;
    /// A value kept by the manager; -1 without one.
    virtual int GetManagerwertD() const = 0;
    /// 0 to 5.
    virtual int GetTeamgeistNote() const = 0;
    /// The mood of team, fans and trainer together, about 1 to 5.
    virtual int GetGesamtstimmung() const = 0;
    /// How worn out the trainer is, 0 to 511.
    virtual int GetTrainerwert() const = 0;
    /// How the team feels about its next match, 1 to 5.
    virtual std::uint8_t GetSpielbrisanz() const = 0;
    /// The most ambitious league goal that is met; without a league the team's own goal.
    virtual SaisonzielTyp GetErreichtesSaisonziel() const = 0;
    /// The final place that last season and the table so far suggest; 0xFF without a league.
    virtual std::uint8_t GetPrognoseplatz() const = 0;
    /// The place that the board expects.
    virtual std::uint8_t GetZielplatz() const = 0;
    /// From 0; the size of the squad for an outsider.
    virtual std::uint8_t GetStaerkerang(const ISpieler* spieler) const = 0;
    /// Whether the team has a use for the player.
    virtual bool ErmittleTransferbedarf(int spielerId, int unbenutzt) const = 0;
    /// The squad keeps its minima without him.
    virtual bool IstSpielerAbgebbar(ISpieler* spieler) const = 0;
    /// May replace lost main contracts of players on loan.
    virtual std::uint8_t ZaehleVerlieheneSpieler() const = 0;
    /// The strengths that a player of this role has in a team of this class.
    virtual void GetStaerkeband(int rolle, float& min, float& max) const = 0;
    /// The evening unit of the day before, or null without a plan.
    virtual TrainingsTyp* GetTrainingseinheitVortag(const CDatum& datum) = 0;

protected:
    ~ITeam() = default;
};
