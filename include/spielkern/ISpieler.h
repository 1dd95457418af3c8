#pragma once

#include "spielkern/Position.h"
#include "spielkern/SpielTyp.h"
#include "spielkern/SpielerTypen.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class IAussehen;
class IBerater;
class IKader;
class IPerson;
class IPosition;
class ISpielerSperre;
class ISpielerTransfermarkt;
class ISpielerVertrag;
class IStatistikSpielerEwig;
class ITeam;
class IVerein;
class IVerletzung;

/// A player's base strength on one position.
struct SPositionsstaerke {
    IdealpositionTyp position = IdealpositionTyp::Keine;
    float staerke = 0.0f;
};

/// A football player. The codes that it names are in SpielerTypen.h, IVerletzung.h and ISpielerSperre.h.
class ISpieler {
public:
    virtual std::int32_t GetId() const = 0;
    /// The squad he belongs to; -1 without one.
    virtual std::int32_t GetTeamId() const = 0;
    /// His team; null for a free player and for a youth player.
    virtual ITeam* GetTeam() const = 0;
    /// His team, or else the first team of his last club.
    virtual ITeam* GetLetztesTeam() const = 0;
    virtual IVerein* GetVerein() const = 0;
    /// His squad, of any kind.
    virtual IKader* GetKader() const = 0;
    virtual IAussehen* GetAussehen() const = 0;
    /// His nationality codes beside that of his own country.
    virtual const std::vector<std::int32_t>& GetNationalitaeten() const = 0;
    /// He has left the game and is deleted once nothing refers to him.
    virtual bool KannGeloeschtWerden() const = 0;
    virtual std::int32_t GetVerhandlungsId() const = 0;
    /// Always true.
    virtual bool Reserviert10(std::int32_t, std::int32_t) const = 0;
    /// His Vertragslage.
    virtual std::int32_t GetQualitaetBeiVereinseintritt() const = 0;
    /// Always false.
    virtual bool Reserviert12(std::int32_t) const = 0;
    /// The age at which he retires: 32 to 36, for goalkeepers 33 to 40.
    virtual std::int32_t GetKarriereendeAlter() const = 0;
    /// A StarkerFuss.
    virtual std::int32_t GetStarkerFuss() const = 0;
    /// 1 to 120.
    virtual std::uint8_t GetFrische() const = 0;
    /// 40 to 150; 100 is normal.
    virtual std::uint8_t GetForm() const = 0;
    /// 1 to 120.
    virtual std::uint8_t GetKondition() const = 0;
    virtual std::uint8_t GetFormVorwoche() const = 0;
    virtual std::uint8_t GetKonditionVorwoche() const = 0;
    virtual std::uint8_t GetFitnessVorwoche() const = 0;
    virtual std::uint8_t GetFrischeVorwoche() const = 0;
    virtual std::uint8_t GetStaerkeVorwoche() const = 0;
    /// The training progress that his human manager last noted for the skill; -1 without one.
    virtual std::int32_t GetUserEintrag(std::int32_t faehigkeit) const = 0;
    /// The training progress in a skill, 0 to 20; 10 is neutral.
    virtual std::uint8_t GetFaehigkeitFortschritt(std::int32_t faehigkeit) const = 0;
    /// The progress less the noted one.
    virtual std::int32_t GetFortschrittGegenUserEintrag(std::int32_t faehigkeit) const = 0;
    /// The mean progress over his human manager's weekly records; 0 without such a manager.
    virtual std::int32_t GetFortschrittDurchschnitt(std::int32_t faehigkeit) const = 0;
    /// What training does to his strength, 0.5 to 1.3; 1 in a computer team.
    virtual float GetTrainingsfaktor() const = 0;
    virtual MannschaftsteilTyp GetMannschaftsteil() const = 0;
    virtual IdealpositionTyp GetBestePosition() const = 0;
    /// Whether the positions are equal, or one is the other without a side.
    virtual bool PositionKompatibel(IdealpositionTyp a, IdealpositionTyp b) const = 0;
    /// His place in the eleven of his club or national team (a TeamArt), or null.
    virtual IPosition* GetPosition(std::int32_t teamArt) const = 0;
    /// The julian day on which he joined his club, or left his last one.
    virtual std::uint32_t GetAngestelltSeit() const = 0;
    virtual bool IstGedopt() const = 0;
    /// He has left professional football.
    virtual bool IstReamateurisiert() const = 0;
    /// A fifth above the usual salary at his team; without a team, above the amount given.
    virtual std::int32_t GetGehaltsforderung(std::int32_t ersatz) const = 0;
    /// 0 when he has an agent; otherwise his attitude to agents, 1 to 3.
    virtual std::int32_t GetBeraterWunsch() const = 0;
    /// His agent; null while he has none. Looking does not give him one: the game does when it deals with his agent.
    virtual IBerater* GetBerater() const = 0;
    /// His current injury, or null.
    virtual IVerletzung* GetVerletzung() const = 0;
    /// Whether the injury happened in training.
    virtual std::uint8_t GetVerletzungMerkmalD() const = 0;
    /// The weeks for which he is still out, through absence or injury.
    virtual std::uint16_t GetAusfallzeit() const = 0;
    /// Whether the manager has lately visited him in hospital.
    virtual std::uint8_t GetVerletzungMerkmalC() const = 0;
    /// Whether the injury is treated with doping.
    virtual std::uint8_t GetVerletzungMerkmalA() const = 0;
    /// Whether the manager has ordered a special treatment.
    virtual std::uint8_t GetVerletzungMerkmalB() const = 0;
    /// The type of the injury; -1 without one.
    virtual std::int32_t GetVerletzungWertC() const = 0;
    /// The OperationsStand of the injury.
    virtual std::int32_t GetVerletzungWertB() const = 0;
    /// The day of the operation; false without an injury.
    virtual bool GetVerletzungDatum2(CDatum& datum) const = 0;
    /// The day on which the treatment ends; false without an injury.
    virtual bool GetVerletzungEnde(CDatum& datum) const = 0;
    /// His match practice, 0 to 100.
    virtual std::uint8_t GetSpielpraxis() const = 0;
    /// 70 to 120.
    virtual std::uint8_t GetMotivation() const = 0;
    /// 0 to 3.
    virtual std::uint8_t GetDopingbereitschaft() const = 0;
    /// Whether he is in that state of Anwesenheit.
    virtual bool PruefeAnwesenheit(std::int32_t art) const = 0;
    /// He has an injury that is still being treated.
    virtual bool IstVerletzt() const = 0;
    /// His injury is in after-care.
    virtual bool IstVerletzungStatus2() const = 0;
    /// He is building up fitness after an injury.
    virtual bool IstVerletzungStatus3() const = 0;
    /// Fit, present and not barred from the competition (-1: any). For TeamArt::National he may be away with his
    /// country.
    virtual bool IstEinsatzbereit(std::int32_t wettbewerbId, SpielTyp art, std::int32_t teamArt) const = 0;
    virtual bool IstNeuzugang() const = 0;
    /// The VerletzungsArzt who treats the injury.
    virtual std::int32_t GetVerletzungWertA() const = 0;
    /// A skill with its training progress as tenths, at most 15.
    virtual float GetFaehigkeitMitFortschritt(std::int32_t faehigkeit) const = 0;
    /// A skill as it counts in the team part in which he is lined up.
    virtual std::int32_t GetPositionsWert(std::int32_t faehigkeit, std::int32_t teamArt) const = 0;
    /// The lower of stamina and freshness.
    virtual std::uint8_t GetFitness() const = 0;
    /// Whether he takes up a foreigner's place; always false, as no league limits them.
    virtual bool Reserviert61() const = 0;
    /// His contract is with a second team, or he has none.
    virtual bool SpieltBeiAmateuren() const = 0;
    virtual std::uint8_t GetAusfallzeitSaisonGesamt() const = 0;
    virtual bool PsychoGespraechLetzteWoche() const = 0;
    /// His manager has had a word with him this half-year.
    virtual bool EinzelgespraechMitUser() const = 0;
    /// He has announced his retirement.
    virtual bool Karriereende() const = 0;
    virtual std::int32_t GetAnzahlSperren() const = 0;
    virtual ISpielerSperre* GetSperre(std::int32_t index) const = 0;
    virtual ISpielerSperre* GetSperreMitId(std::int32_t id) const = 0;
    virtual std::uint8_t GetRueckennummer() const = 0;
    virtual IPerson* GetPerson() const = 0;
    /// The current contract: that of his loan, or else the main one (see GetHauptvertrag).
    virtual ISpielerVertrag* GetVertrag() const = 0;
    /// If the main contract has gone missing, a new one is made (drawing random numbers) and this call answers null.
    virtual ISpielerVertrag* GetHauptvertrag() const = 0;
    virtual ISpielerVertrag* GetLeihvertrag() const = 0;
    /// The contract that starts when the running one ends.
    virtual ISpielerVertrag* GetNachfolgevertrag() const = 0;
    virtual std::int32_t GetVertragHauptId() const = 0;
    virtual std::int32_t GetVertragLeiheId() const = 0;
    virtual std::int32_t GetVertragNachfolgeId() const = 0;
    /// A Versetzung.
    virtual std::int32_t PruefeVersetzungZuAmateuren() const = 0;
    /// The KaderRolle that he would have in the team.
    virtual std::int32_t BerechneKaderRolle(const ITeam* team) const = 0;
    /// The skill in which he is the world's best, or else his best one.
    virtual std::int32_t GetHauptfaehigkeit() const = 0;
    virtual std::int32_t GetSchwaechsteFaehigkeit() const = 0;
    /// The current contract's GetAblaufStatus; 0 without one.
    virtual std::int32_t GetVertragsendeStatus(bool mitSaisonende) const = 0;
    /// His mean grade, times 100, in that team's league matches.
    virtual std::int32_t GetNotenschnittImTeam(std::int32_t teamArt) const = 0;
    /// His strength from the skills alone, 0 to 15 in halves.
    virtual float GetGrundStaerke() const = 0;
    /// His current strength on that position.
    virtual float GetStaerkeAufPosition(IdealpositionTyp position) const = 0;
    /// His strength scaled by fitness, experience, morale, practice, form and training.
    virtual float GetAktuelleStaerke() const = 0;
    /// His current strength where he is lined up, or else on his best position.
    virtual float GetStaerkeInAufstellung(std::int32_t teamArt) const = 0;
    /// The offence that awaits the club's reaction, or null.
    virtual const SDisziplinarVerstoss* GetDisziplinarVerstoss() const = 0;
    /// The TransferArt under which he is listed.
    virtual std::int32_t MeldeAnLogik() const = 0;
    /// His market value, a multiple of 1000. `saisons`, unless 0, stands in for the seasons left on his contract.
    virtual std::uint32_t GetMarktwert(bool mitVertrag, std::uint8_t saisons) const = 0;
    /// What a season would earn him under the contract (null: the current one).
    virtual std::int32_t BerechneJahreseinkommen(const ISpielerVertrag* vertrag) const = 0;
    /// Empty when he has none.
    virtual std::u16string GetKuenstlername() const = 0;
    virtual bool HatKreuzbandriss() const = 0;
    virtual bool HatArchillessehne() const = 0;
    virtual bool HatKnorpelschaden() const = 0;
    /// The national team for which he is nominated; -1 for none.
    virtual std::int32_t GetNationalteamId() const = 0;
    virtual std::uint8_t GetVerletzungRestwochen() const = 0;
    /// The skill in which he alone in the world has 15; 0 for none.
    virtual std::int32_t GetSpitzenFaehigkeit() const = 0;
    /// For how many matches or weeks he is barred from a competition, why (a SperrGrund), and whether these are
    /// matches.
    virtual std::int32_t GetSperrSpiele(std::int32_t wettbewerbId, SpielTyp art, std::int32_t* grund = nullptr,
                                        bool* inSpielen = nullptr) const = 0;
    /// 0 to 15.
    virtual std::uint8_t GetFaehigkeit(std::int32_t faehigkeit) const = 0;
    /// Whether a grave offence allows his dismissal, and the severance.
    virtual bool KannGekuendigtWerden(std::uint32_t& abfindung) const = 0;
    /// What he has cost a human manager's club this season.
    virtual std::int32_t GetTransferBilanz() const = 0;
    /// This and the next three come from his team's season statistic; -1 without a team.
    virtual std::int32_t GetTeamSaisonWert1() const = 0;
    virtual std::int32_t GetTeamSaisonWert2() const = 0;
    /// His assists.
    virtual std::int32_t GetTeamSaisonWert3() const = 0;
    /// His goals.
    virtual std::int32_t GetTeamSaisonWert4() const = 0;
    /// An NVerhandlung::Listbar, with the compensation that listing him would cost.
    virtual std::int32_t PruefeTransferliste(std::uint32_t& entschaedigung) const = 0;
    /// Whether another club may talk to him.
    virtual bool KannVerhandeln() const = 0;
    /// Does nothing.
    virtual void Reserviert110(std::int32_t, std::int32_t, std::int32_t, std::int32_t) const = 0;
    /// Always true.
    virtual bool Reserviert111(std::int32_t, std::int32_t, std::int32_t) const = 0;
    /// Always false.
    virtual bool Reserviert112(std::int32_t, std::int32_t, std::int32_t) const = 0;
    /// Always 0.
    virtual std::int32_t Reserviert113(const ITeam*) const = 0;
    /// Always 0.
    virtual std::int32_t Reserviert114(std::int32_t, std::int32_t, std::int32_t) const = 0;
    /// This and the next three are GetPerson.
    virtual IPerson* AlsPerson1() const = 0;
    virtual IPerson* AlsPerson2() const = 0;
    virtual IPerson* AlsPerson3() const = 0;
    virtual IPerson* AlsPerson4() const = 0;
    /// 0 to 2 for a player far below his team's level; otherwise GetEinsatzPrognose.
    virtual std::int32_t GetLeistungsstufe() const = 0;
    virtual std::uint8_t GetNotenAnzahl() const = 0;
    /// His mean grade this season, times 100; 350 without grades.
    virtual std::int32_t GetNotenschnitt() const = 0;
    /// His all-time statistic, which is created on first use.
    virtual IStatistikSpielerEwig* GetStatistik() const = 0;
    /// Whether one more yellow card in that league or cup would suspend him.
    virtual bool GetWettbewerbsWert(std::int32_t wettbewerbId, bool liga) const = 0;
    /// The club for which he played in that year, or null.
    virtual IVerein* GetVereinInJahr(std::int32_t jahr) const = 0;
    /// Whether he is waiting for an operation.
    virtual bool PruefeVerletzungWerte() const = 0;
    /// Whether he reaches his retirement age by the end of his contract.
    virtual bool KarriereendeNachVertrag() const = 0;
    /// An AbwesenheitsGrund.
    virtual std::int32_t GetAbwesenheitsGrund() const = 0;
    /// False for a flank that does not suit his strong foot.
    virtual bool PasstFussZuPosition(IdealpositionTyp position) const = 0;
    /// Records an offence of grade 1 to 3 and sets the club's reaction going.
    virtual void Disziplinarstrafe(std::int32_t grad, std::int32_t verstoss, std::int32_t karte) = 0;
    /// The one working record with which players are listed.
    virtual ISpielerTransfermarkt* GetTransfermarktEintrag() const = 0;
    /// Does nothing.
    virtual void Reserviert131() const = 0;
    virtual bool WillWeg() const = 0;
    /// How often he stands in a league's eleven of the running season; `summe` adds up the first values of his entries
    /// of all seasons.
    virtual std::int32_t GetEinsatzListe(std::int32_t* summe) const = 0;
    virtual std::uint32_t GetZuletztBezahlteAbloese() const = 0;
    /// The ID that he keeps for a kind of Beziehung; -1 for none.
    virtual std::int32_t GetBeziehung(std::int32_t art) const = 0;
    virtual const std::map<std::int32_t, std::int32_t>& GetBeziehungen() const = 0;
    /// 1 to 100.
    virtual std::int8_t GetTrainerVerhaeltnis() const = 0;
    /// His base strength on each position, best first; empty for a goalkeeper.
    virtual const std::vector<SPositionsstaerke>& GetPositionsstaerken() const = 0;
    /// This and the next two are his exceptional strengths, 0 to 7.
    virtual std::uint8_t GetKreativitaet() const = 0;
    virtual std::uint8_t GetInstinkt() const = 0;
    virtual std::uint8_t GetPraesenz() const = 0;
    virtual std::uint16_t GetSummeAusnahmestaerken() const = 0;
    /// The base strength plus the exceptional strengths.
    virtual float GetStaerke() const = 0;
    /// Oldest first.
    virtual std::array<std::uint8_t, 12> GetFormLetzte12Wochen() const = 0;
    virtual std::uint8_t GetTalent() const = 0;
    /// A slave-driver of a coach raises a low zeal by one.
    virtual std::uint8_t GetTrainingseifer() const = 0;
    /// 1 steady to 3 erratic.
    virtual std::uint8_t GetKonstanz() const = 0;
    virtual std::uint8_t GetVerletzungsanfaelligkeit() const = 0;
    virtual bool HatFormLauf() const = 0;
    virtual bool HatFormKrise() const = 0;
    /// In weeks.
    virtual std::uint8_t GetFormKriseDauer() const = 0;
    /// In weeks.
    virtual std::uint8_t GetFormLaufDauer() const = 0;
    /// What set off his last run or crisis.
    virtual std::int32_t GetFormGrund() const = 0;
    /// His sporting morale as his coach and his form shape it.
    virtual std::int8_t GetSportlicheMoral() const = 0;
    virtual std::uint8_t GetVertraglicheMoral() const = 0;
    virtual std::uint8_t GetPrivateMoral() const = 0;
    /// The mean of the three.
    virtual std::int32_t GetMoral() const = 0;
    virtual float GetLigaspielErfahrung() const = 0;
    virtual std::uint8_t GetInternationaleErfahrung() const = 0;
    virtual std::uint8_t GetMeisterschaftskampfErfahrung() const = 0;
    virtual std::uint8_t GetAufstiegskampfErfahrung() const = 0;
    virtual std::uint8_t GetAbstiegskampfErfahrung() const = 0;
    /// His class, 1 to 5, in a kind of Erfahrung; 0 where it does not apply.
    virtual std::int32_t GetErfahrungsStufe(std::int32_t art) const = 0;
    /// The percentage that his experience is worth in the next match; enters the class of each kind that counts.
    virtual std::uint8_t GetErfahrungFuerNaechstesSpiel(std::map<std::int32_t, std::int32_t>& stufen) const = 0;
    /// The percentage alone.
    virtual std::uint8_t GetErfahrungsfaktorNaechstesSpiel() const = 0;
    /// In weeks.
    virtual std::uint8_t GetDauerLetzteVerletzung() const = 0;
    /// His injuries of more than eleven weeks, oldest first.
    virtual const std::vector<SVerletzungsEintrag>& GetVerletzungsHistorie() const = 0;
    /// His traits, in ascending order.
    virtual void GetEigenschaften(std::vector<std::int32_t>& eigenschaften) const = 0;
    virtual const SSpielerSaisonstatistik* GetStatistikDieseSaison() const = 0;
    /// 0: the team is beneath him; 1: it only just suffices; 2: it is good enough.
    virtual std::int32_t BewerteTeam(const ITeam* team) const = 0;
    /// BewerteTeam by ID.
    virtual std::int32_t BewerteKader(std::int32_t teamId) const = 0;
    /// Whether he towers over the team by more than the margin.
    virtual bool IstUeberragend(const ITeam* team, float abstand) const = 0;
    /// A Gespraechsbereitschaft. A refusal because of the table is noted by the club as a talk.
    virtual std::int32_t PruefeVerlaengerungsgespraech(std::int32_t teamId) = 0;
    /// The teams that have bid for him, best bid first.
    virtual std::vector<std::int32_t>& GetTransferAnfragen(std::vector<std::int32_t>& teams) const = 0;
    virtual float GetStaerkeBeiVereinseintritt() const = 0;
    /// Always 3.
    virtual std::int32_t GetPersonTyp() const = 0;
    /// His strength after each of the last ten re-gradings, oldest first. A server sends the values along with its next
    /// update.
    virtual void GetStaerkeLetzte5Jahre(std::array<float, 10>& staerken) = 0;
    virtual bool HatEigenschaft(std::int32_t eigenschaft) const = 0;
    /// A class of excellence 3 to 6 for that strength; 17 below.
    virtual std::int32_t GetStaerkeKlasse(float staerke) const = 0;
    /// His prospects of playing, 7 to 17.
    virtual std::int32_t GetEinsatzPrognose() const = 0;

protected:
    ~ISpieler() = default;
};
