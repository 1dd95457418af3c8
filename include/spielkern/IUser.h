#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "spielkern/AngestelltenTyp.h"
#include "spielkern/AufstellungsModus.h"
#include "spielkern/UserDaten.h"

class CStandardSituation;
class IAngestellter;
class IEMail;
class ILand;
class IManager;
class IPerson;
class ISpielbericht;
class ISpieler;
class IStadionangebot;
class IStatistikUserEwig;
class IStatistikUserSaison;
class ISystem;
class ITaktik;
class ITermine;
class ITrainer;
class ITrainerVertrag;
class IVerein;
class IWerbeangebot;
class IWerbevertrag;
class IWochentrainingsplan;
struct SBaumeldung;
struct SInterview;

namespace NSpielkern_dll {
class IEigenerVerein;
class IIllegales;
} // namespace NSpielkern_dll

/// A human manager. Most changes go through his commands (UserBefehl). A look-up that finds nothing gives null.
class IUser {
public:
    /// One of his six stored formations, or null.
    virtual ISystem* GetSystem(std::int32_t i) = 0;
    /// Whether he is successful and famous enough for a personal sponsor.
    virtual bool ErfuelltErfolgsbedingung() const = 0;
    /// Draws a personal sponsor's offer; 0 when none can be made.
    virtual std::int32_t ErstelleSponsorangebot(SPersoenlichesSponsorangebot& angebot) = 0;
    /// The first team's condition (B), freshness (A) and form (C) on each of seven days.
    virtual float GetVerlaufB(std::int32_t i) const = 0;
    virtual float GetVerlaufA(std::int32_t i) const = 0;
    virtual float GetVerlaufC(std::int32_t i) const = 0;
    /// The week's notes, which the weekly routine empties.
    virtual std::int32_t GetAnzahlEintraege() const = 0;
    virtual void AddEintrag(std::int32_t nummer, std::u16string text) = 0;
    virtual const std::vector<SUserEintrag>& GetEintraege() const = 0;
    virtual const SWertblock* GetWertblock() const = 0;
    /// The front end's own text from the start settings.
    virtual std::string GetKennung() const = 0;
    virtual std::int32_t GetNull(std::int32_t) const = 0;
    /// -1 without a club.
    virtual std::int32_t GetVereinsId() const = 0;
    virtual IVerein* GetVerein() const = 0;
    virtual ITermine* GetTermine() const = 0;
    virtual IManager* GetManager() = 0;
    /// The coach who stands for him in the world of staff and holds his present contract.
    virtual ITrainer* GetTrainer() const = 0;
    /// The contract that he has agreed on and that has not yet begun, or null.
    virtual ITrainerVertrag* GetTrainerVertrag() const = 0;
    virtual IAngestellter* GetAngestellter() const = 0;
    /// The first of that type in his club's first, and second, list of applicants.
    virtual IAngestellter* FindeAngestellten(AufgabenTyp typ) const = 0;
    virtual IAngestellter* FindeAngestelltenListe2(AufgabenTyp typ) const = 0;
    virtual IPerson* GetPerson() const = 0;
    virtual bool IstTrainingsassistentAn() const = 0;
    virtual bool IstAufstellungsassistentAn() const = 0;
    virtual bool IstTaktikassistentAn() const = 0;
    /// Further assistant switches, which commands set.
    virtual bool GetSchalter2() const = 0;
    virtual bool GetSchalter3() const = 0;
    virtual std::int32_t GetSchalter4() const = 0;
    virtual bool GetSchalter6() const = 0;
    virtual bool GetSchalter7() const = 0;
    /// The six abilities run from 1 to 12; the setters do not clamp.
    virtual void SetVerhandlungsgeschick(std::uint8_t wert) = 0;
    virtual std::uint8_t GetVerhandlungsgeschick() const = 0;
    virtual void SetTrainingsgestaltung(std::uint8_t wert) = 0;
    virtual std::uint8_t GetTrainingsgestaltung() const = 0;
    virtual void SetBlickFuerSpieler(std::uint8_t wert) = 0;
    virtual std::uint8_t GetBlickFuerSpieler() const = 0;
    virtual void SetPsychologie(std::uint8_t wert) = 0;
    virtual std::uint8_t GetPsychologie() const = 0;
    virtual void SetAutoritaet(std::uint8_t wert) = 0;
    virtual std::uint8_t GetAutoritaet() const = 0;
    virtual void SetOeffentlichkeitsarbeit(std::uint8_t wert) = 0;
    virtual std::uint8_t GetOeffentlichkeitsarbeit() const = 0;
    /// Two values that he keeps for the front end.
    virtual std::int32_t GetManagerwert() const = 0;
    virtual bool GetManagerschalter() const = 0;
    /// His first team's tactic, or his own without a team.
    virtual ITaktik* GetAktiveTaktik() = 0;
    /// Replaces the list by all players who meet the criteria, and returns their number. Upper-cases the name.
    virtual std::int32_t SucheSpieler(NamensKriterien& kriterien, std::vector<ISpieler*>& spieler) const = 0;
    /// Has one of a country's five agents draw up to three players: 0 found, 1 too many candidates, 2 none.
    virtual std::int32_t SucheSpielerImLand(std::int32_t landId, std::int32_t art,
                                            const SuchauftragKriterien& kriterien, Suchauftrag& ergebnis) = 0;
    /// Pays the agent, who reports his players within four days.
    virtual void BeauftrageSpielervermittler(const SVermittlerAuftrag& auftrag) = 0;
    /// Appends the players whose contracts run out (-1: of any team part) and returns the list's size.
    virtual std::int32_t SucheAblaufendeVertraege(std::int32_t mannschaftsteil,
                                                  std::vector<ISpieler*>& spieler) const = 0;
    /// His plan for that kind of set piece, or null for a kind out of range.
    virtual CStandardSituation* GetStandardSituation(std::int32_t art) = 0;
    virtual void SetStandardSituation(std::int32_t art, const CStandardSituation& standard) = 0;
    virtual const SStandardOption* GetStandardOption(std::int32_t art) const = 0;
    virtual void SetStandardOption(std::int32_t art, std::int32_t wert1, std::int32_t wert2) = 0;
    virtual std::int32_t GetAnzahlEMails() const = 0;
    virtual IEMail* GetEMail(std::int32_t i) const = 0;
    virtual std::int32_t GetAnzahlArchivEMails() const = 0;
    virtual IEMail* GetArchivEMail(std::int32_t i) const = 0;
    /// Fills the list up to four clubs drawn from those that would have him.
    virtual void WaehleZufallsvereine(std::vector<std::int32_t>& vereinIds) = 0;
    /// Appends the clubs that he could apply to; false when his contract forbids it.
    virtual bool GetBewerbbareVereine(std::vector<IVerein*>& vereine) const = 0;
    /// Whether he may apply to the club, and whether only thanks to a clause of his contract.
    virtual bool DarfSichBewerben(std::int32_t vereinId, std::uint8_t& ueberKlausel) const = 0;
    virtual bool SprichtSprache(std::int32_t sprache) const = 0;
    virtual bool SprichtLandessprache(const ILand* land) const = 0;
    /// His native language, then four more or -1.
    virtual void GetSprachen(std::array<std::int32_t, 5>& sprachen) const = 0;
    virtual bool HatStatussymbol(Statussymbol symbol) const = 0;
    /// Whether he has set up a foundation.
    virtual bool HatEinlage() const = 0;
    /// The foundation's capital.
    virtual std::int32_t GetEinlage() const = 0;
    /// Not 0 after this week's autograph signing.
    virtual std::uint8_t GetPrivatstatus() const = 0;
    /// His personal sponsor's contract.
    virtual std::int32_t GetWerbevertragId() const = 0;
    virtual IWerbevertrag* GetWerbevertrag() const = 0;
    /// His public image, 0 to 24.
    virtual std::int32_t GetImage() const = 0;
    /// Fame and reputation run from 0 to 100.
    virtual std::uint8_t GetBekanntheit() const = 0;
    virtual std::uint8_t GetAnsehen() const = 0;
    virtual std::int32_t GetAnsehenStufe() const = 0;
    /// Whether his image lets him take the side job that pays 50,000 a season.
    virtual bool PruefeImageflag() const = 0;
    /// Whether he holds that side job.
    virtual std::uint8_t GetZusatzstatus() const = 0;
    /// Whether the one-time measures 0, 1 and 2 have been used.
    virtual bool GetZusatzflag0() const = 0;
    virtual bool GetZusatzflag1() const = 0;
    virtual bool GetZusatzflag2() const = 0;
    virtual std::int32_t GetAnzahlAuszeichnungen() const = 0;
    virtual const SEhrung* GetAuszeichnung(std::int32_t i) const = 0;
    virtual bool HatAuszeichnung(EhrungTyp art, std::int32_t wert) const = 0;
    /// Mails are kept for 0: the day, 1: a week, 2: three weeks, 3: ever.
    virtual std::int32_t GetEMailAufbewahrung() const = 0;
    /// 0 to 4.
    virtual std::int32_t GetLebensstil() const = 0;
    /// What his lifestyle costs a month.
    virtual std::int32_t GetLebensstilBetrag() const = 0;
    /// -1 for an unknown item.
    virtual std::int32_t GetStatussymbolPreis(Statussymbol symbol) const = 0;
    virtual void SetPrivatvermoegen(std::int32_t betrag) = 0;
    /// His private cash.
    virtual std::int32_t GetPrivatvermoegen() const = 0;
    /// How the assistant picks the eleven (1) and the bench (2).
    virtual AufstellungsModus GetAufstellungsoption1() const = 0;
    virtual AufstellungsModus GetAufstellungsoption2() const = 0;
    /// This season's donations, the sum of all, and the sum of this season's.
    virtual std::int32_t GetSpendenAnzahl() const = 0;
    virtual std::int32_t GetSpendenSumme() const = 0;
    virtual std::int32_t GetSpendenSummeB() const = 0;
    virtual bool PruefeNichts(std::int32_t, std::int32_t) const = 0;
    virtual bool PruefeNichts2(std::int32_t, std::int32_t) const = 0;
    /// The observation orders without a result that lie before today, and (by date) those from today on.
    virtual std::vector<SDatumseintrag> GetVergangeneEintraege() const = 0;
    virtual std::vector<SDatumseintrag> GetKommendeEintraege() const = 0;
    /// 0 too soon, 1 done, 2 too new at the club, 3 not possible.
    virtual std::int32_t Mannschaftsansprache() = 0;
    /// Tests the first team; a signal names the players caught.
    virtual void Dopingtest() = 0;
    virtual std::int32_t GetDopingtests() const = 0;

    // The career lists, oldest entry first: 1 league titles, 2 promotions, 3 relegations, 4 domestic and
    // 5 international cup wins. A missing entry gives -1 or the cleared date.
    virtual std::int32_t GetAnzahlListe1() const = 0;
    virtual CDatum GetLetztesDatumListe1() const = 0;
    /// The competition.
    virtual std::int32_t GetWert1Liste1(std::int32_t i) const = 0;
    virtual CDatum GetDatumListe1(std::int32_t i) const = 0;
    /// The club.
    virtual std::int32_t GetWert3Liste1(std::int32_t i) const = 0;
    /// The league that the team played in.
    virtual std::int32_t GetWert2Liste1(std::int32_t i) const = 0;
    virtual std::int32_t GetAnzahlListe2() const = 0;
    virtual CDatum GetLetztesDatumListe2() const = 0;
    /// The league.
    virtual std::int32_t GetWert1Liste2(std::int32_t i) const = 0;
    virtual CDatum GetDatumListe2(std::int32_t i) const = 0;
    /// The club.
    virtual std::int32_t GetWert2Liste2(std::int32_t i) const = 0;
    virtual std::int32_t GetAnzahlListe3() const = 0;
    virtual CDatum GetLetztesDatumListe3() const = 0;
    /// The league.
    virtual std::int32_t GetWert1Liste3(std::int32_t i) const = 0;
    virtual CDatum GetDatumListe3(std::int32_t i) const = 0;
    /// The club.
    virtual std::int32_t GetWert2Liste3(std::int32_t i) const = 0;
    virtual std::int32_t GetAnzahlListe4() const = 0;
    virtual CDatum GetLetztesDatumListe4() const = 0;
    /// The competition.
    virtual std::int32_t GetWert1Liste4(std::int32_t i) const = 0;
    virtual CDatum GetDatumListe4(std::int32_t i) const = 0;
    /// The club.
    virtual std::int32_t GetWert3Liste4(std::int32_t i) const = 0;
    /// The league that the team played in.
    virtual std::int32_t GetWert2Liste4(std::int32_t i) const = 0;
    virtual std::int32_t GetAnzahlListe5() const = 0;
    virtual CDatum GetLetztesDatumListe5() const = 0;
    /// The competition.
    virtual std::int32_t GetWert1Liste5(std::int32_t i) const = 0;
    virtual CDatum GetDatumListe5(std::int32_t i) const = 0;
    /// The club.
    virtual std::int32_t GetWert3Liste5(std::int32_t i) const = 0;
    /// The league that the team played in.
    virtual std::int32_t GetWert2Liste5(std::int32_t i) const = 0;

    // The career counters: unused, dismissals, seasons, wins, draws, defeats, goals for, goals against.
    virtual std::int32_t GetKarrierezaehler1() const = 0;
    virtual std::int32_t GetKarrierezaehler2() const = 0;
    virtual std::int32_t GetKarrierezaehler3() const = 0;
    virtual std::int32_t GetKarrierezaehler4() const = 0;
    virtual std::int32_t GetKarrierezaehler5() const = 0;
    virtual std::int32_t GetKarrierezaehler6() const = 0;
    virtual std::int32_t GetKarrierezaehler7() const = 0;
    virtual std::int32_t GetKarrierezaehler8() const = 0;

    // Club, career and plans
    /// Whether a fan-club meeting can be arranged.
    virtual bool IstVereinsflagAus() const = 0;
    /// Two bytes that the front end keeps for a season.
    virtual std::uint8_t GetStatusA() const = 0;
    virtual std::uint8_t GetStatusB() const = 0;
    /// 0 lets the line-up assistant choose the formation as well.
    virtual std::int32_t GetAufstellungsoption3() const = 0;
    virtual const SKarriereStation* GetKarrierestation(std::int32_t i) const = 0;
    virtual const SKarriereStation* GetLetzteKarrierestation() const = 0;
    virtual const std::vector<SKarriereStation>& GetKarrierestationen() const = 0;
    virtual std::uint8_t GetStatusC() const = 0;
    /// The board's confidence as a grade from 1 to 9.
    virtual std::int32_t GetVorstandsvertrauenStufe() const = 0;
    virtual const SWunschliste* GetWunschspieler(std::uint8_t& vertragZugesagt) const = 0;
    /// One of the three players whom his next club is to let go.
    virtual const SVormerkung* GetVormerkung(std::int32_t i) const = 0;
    /// Appends the players of his next club who can still be named for that.
    virtual void GetStreichkandidatenAuswahl(std::vector<ISpieler*>& spieler) const = 0;
    /// The board's attitude to a new contract: 0 to 5 willing, 6 to 11 not.
    virtual std::int32_t BewerteVertragsverlaengerung() const = 0;
    /// 1 once he has signed elsewhere, 2 when the staff member is marked for dismissal, else 0.
    virtual std::int32_t PruefeVormerkung(std::int32_t angestellterId) const = 0;
    /// The week's players who deserve a rebuke, and praise.
    virtual const std::vector<SSpielerGrund>& GetBeschwerden() const = 0;
    virtual const std::vector<SSpielerGrund>& GetLob() const = 0;
    virtual std::int32_t GetAnzahlTrainingslager() const = 0;
    virtual const STrainingslagerZeitraum* GetTrainingslager(std::int32_t i) const = 0;
    virtual bool GetSchalter9() const = 0;
    virtual void GetFortbildungsangebote(std::vector<std::int32_t>& arten) const = 0;
    /// The course that he has booked, 0 for none.
    virtual std::int32_t GetFortbildungsart() const = 0;
    virtual bool PruefeSpieler(std::int32_t) const = 0;
    virtual ISpielbericht* GetLetztesSpiel() const = 0;
    virtual const std::vector<SPokalbilanz>& GetPokalbilanz() const = 0;
    virtual bool GetSchalter10() const = 0;
    /// His level at each season's start, newest first; returns how many are known.
    virtual std::int32_t GetManagerlevelVerlauf(std::array<std::int32_t, 12>& verlauf) const = 0;
    virtual const SEinkommenssummen* GetEinkommenssummen() const = 0;
    virtual std::int32_t GetWunschspielerPlaetze() const = 0;
    virtual bool HatEinzelgespraechGeplant(std::int32_t spielerId) const = 0;
    /// Books a course for the next quarter: 1 to 6 an ability, 7 to 24 a coaching speciality, 26 and up a language.
    virtual bool BucheFortbildung(std::int32_t art, CDatum& beginn, std::int32_t& preis) = 0;
    /// The notices of finished building works.
    virtual std::int32_t GetAnzahlMeldungen() const = 0;
    virtual const SBaumeldung* GetMeldung(std::int32_t i) const = 0;
    virtual void LoescheMeldungen() = 0;
    /// One of his seven stored plans, or null.
    virtual IWochentrainingsplan* GetTrainingsplan(std::int32_t i) = 0;
    virtual IStatistikUserEwig* GetStatistikEwig() const = 0;
    virtual IStatistikUserSaison* GetStatistikSaison() const = 0;
    /// 0 when the stadium's name may be sold, else the reason 1 to 7.
    virtual std::int32_t PruefeStadionnamensrechte() const = 0;
    virtual void LoescheAlteEMails() = 0;
    /// Whether the season nears its end with his contract expiring and the board unwilling.
    virtual bool PruefeVertragsende() const = 0;
    /// A counter of the front end's, cleared by a dismissal.
    virtual std::int32_t GetAktionszaehler() const = 0;
    virtual void ErhoeheAktionszaehler() = 0;
    virtual void LoescheAktionszaehler() = 0;
    /// Whether the president has announced that he will not extend the contract.
    virtual std::uint8_t GetFlagA() const = 0;
    /// The clubs that he can buy, with their prices.
    virtual void BerechneVereinsangebote(std::vector<SKaufangebot>& angebote) const = 0;
    virtual std::uint8_t GetFlagB() const = 0;
    /// Leaves the record alone when the stadium's name is not sold.
    virtual void GetStadionnamensvertrag(SNamensvertragInfo& vertrag) const = 0;
    /// Appends the course kinds of the languages that he could learn.
    virtual void GetSprachkurse(std::vector<std::int32_t>& arten) const = 0;
    virtual bool IstStadionneubauAusgeschrieben() const = 0;
    virtual std::int32_t GetNeuesStadionId() const = 0;
    virtual bool IstStadionneubauPruefung() const = 0;
    /// Appends new objects, which the caller frees with LoescheStadionangebote.
    virtual void GetStadionangebote(std::vector<IStadionangebot*>& angebote) const = 0;
    virtual void LoescheStadionangebote(std::vector<IStadionangebot*>& angebote) const = 0;
    virtual std::int32_t GetStadionangebotId(std::int32_t i) const = 0;
    /// Puts a new stadium out to tender: 100 plus the variant (0 to 2), or the reason 1 to 9 against it.
    virtual std::int32_t StadionneubauAusschreiben(std::int32_t variante) = 0;
    /// The capital that his club needs for a new stadium.
    virtual std::int32_t BerechneVereinsbudget() const = 0;
    virtual std::uint32_t GetStadionneubauZuschuss() const = 0;
    virtual std::int32_t GetStadionneubauKosten() const = 0;
    /// Appends three loans for what the new stadium still lacks.
    virtual void GetKreditangebote(std::vector<SKreditangebot>& angebote) const = 0;
    virtual const std::vector<std::int32_t>& GetVermittelteSpieler() const = 0;
    virtual float GetWertfaktor() const = 0;
    /// The club that he owns, or null.
    virtual IVerein* GetBesitzverein() const = 0;
    virtual bool HatBesitzverein() const = 0;
    /// The half-time programme that he has chosen.
    virtual std::int32_t GetWertepaar1() const = 0;
    virtual std::int32_t GetWertepaar2() const = 0;
    /// A byte that the front end keeps for a season.
    virtual std::uint8_t GetStatusD() const = 0;
    virtual void SetStatusD(std::uint8_t status) = 0;
    /// A counter (kind 0 to 2) that the front end keeps for a season.
    virtual std::int32_t GetZaehler(std::int32_t art, std::int32_t schluessel) const = 0;
    /// The training camps that the board still expects; -1 when it expects none.
    virtual std::int32_t GetFehlendeAnzahl() const = 0;
    /// This season's appeals before the sports court.
    virtual std::uint16_t GetSaisonzaehler() const = 0;
    virtual NSpielkern_dll::IEigenerVerein* GetEigenerVerein() = 0;
    /// How strictly he handles the team in three respects, 0 to 4.
    virtual std::uint8_t GetEinstellung1() const = 0;
    virtual std::uint8_t GetEinstellung2() const = 0;
    virtual std::uint8_t GetEinstellung3() const = 0;
    virtual std::uint8_t GetZielstimmung() const = 0;
    virtual std::uint8_t GetZieldisziplin() const = 0;
    /// Asks for a release clause: 0 and 1 grant it at once, 2 to 6 refuse.
    virtual std::int32_t PruefeSondervertrag() = 0;
    virtual std::int32_t GetTVGeldBasis() const = 0;
    virtual std::int32_t GetTVGeldPlatz() const = 0;
    /// Whether he has signed with another club for the next season.
    virtual bool IstVertragZugesagt() const = 0;
    /// What his club itself pays for the new stadium.
    virtual std::int64_t BerechneStadionfinanzierung() const = 0;
    virtual std::uint8_t GetPrivatstatus2() const = 0;
    /// All open advertising offers.
    virtual void GetWerbeangebote(std::vector<IWerbeangebot*>& angebote) const = 0;
    virtual std::int32_t GetAnzahlEigeneWerbeangebote() const = 0;
    virtual bool IstVertrauensanfrageGestellt() const = 0;
    virtual NSpielkern_dll::IIllegales* GetIllegales() = 0;
    /// A skill of the player, always the same for the same manager and k.
    virtual std::int32_t BerechneSpielerIndex(const ISpieler* spieler, std::uint8_t k) const = 0;
    /// The range in which that staff member puts the player's talent.
    virtual void SchaetzeSpieler(const ISpieler* spieler, AufgabenTyp schaetzer, std::uint8_t& min,
                                 std::uint8_t& max) const = 0;
    /// Kind 3 an international cup, 1 a league title, 2 the national cup, 0 nothing (the rest is left alone).
    virtual void GetGroessterErfolg(std::int32_t& art, std::int32_t& wettbewerbId, std::uint32_t& tag) const = 0;
    /// Whether he sees the player's exact data.
    virtual bool KenntSpieler(std::int32_t spielerId) const = 0;
    virtual SStaerkenVerdeckung GetStaerkenVerdeckung(const ISpieler* spieler) const = 0;
    virtual SStaerkenVerdeckung GetStaerkenVerdeckungFuerId(std::int32_t spielerId) const = 0;
    /// A former player's relation to him; 70 for any other.
    virtual std::uint8_t GetSchluesselbyte(std::int32_t spielerId) const = 0;
    /// Replaces one of the front end's three byte sequences.
    virtual void SetDaten(const std::vector<std::uint8_t>& daten, std::int32_t i) = 0;
    /// His latest promotion, and relegation, with the club.
    virtual bool FindeAufstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const = 0;
    virtual bool FindeAbstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const = 0;
    /// Not 0: shirt numbers are given out automatically.
    virtual std::uint8_t GetStartwert() const = 0;
    /// The interview that waits for his answer.
    virtual const SInterview* GetInterviews() const = 0;
    /// How well his club knows the player, 1 to 4.
    virtual std::uint8_t GetSpielerstatus(const ISpieler* spieler) const = 0;
    /// His picture, or null.
    virtual const std::uint8_t* GetBild(std::uint32_t& breite) const = 0;
    /// The last four repeat earlier operations.
    virtual const std::vector<std::int32_t>& GetVermittelteSpieler2() const = 0;
    virtual NSpielkern_dll::IEigenerVerein* GetEigenerVerein2() = 0;
    virtual NSpielkern_dll::IEigenerVerein* GetEigenerVerein3() = 0;
    virtual NSpielkern_dll::IEigenerVerein* GetEigenerVerein4() = 0;

protected:
    ~IUser() = default;
};
