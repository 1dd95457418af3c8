#pragma once

#include "spielkern/AngestelltenTyp.h"

#include <cstdint>
#include <string>
#include <vector>

class CDatum;
class IAngestellter;
class IAusschreibung;
class IFans;
class IInvestmentCompound;
class IKader;
class ILand;
class IManager;
class IMiscCompound;
class IPraesident;
class ISpieler;
class IStadion;
class IStatistikVereinEwig;
class ITeam;
class ITrainer;
class IUser;
class IVereinsbestandteileUser;
class IVereinsgelaende;
namespace NSpielkern_dll {
class IBoerse;
enum class LaenderTyp : std::int32_t;
} // namespace NSpielkern_dll

/// A loan, repaid in monthly instalments.
struct SKredit {
    std::uint8_t m_u8Nummer = 0;
    float m_fBetrag = 0;         ///< The principal.
    float m_fRestschuld = 0;     ///< Filled in by the front end; the finance record sums it.
    std::uint8_t m_u8Monate = 0; ///< Instalments still to pay.
    float m_fRate = 0;
};
static_assert(sizeof(SKredit) == 20);

/// Money put aside for some months.
struct SGeldanlage {
    std::uint8_t m_u8Nummer = 0;
    float m_fBetrag = 0;
    std::uint8_t m_u8Monate = 0; ///< Months until the payout.
    float m_fAuszahlung = 0;
};
static_assert(sizeof(SGeldanlage) == 16);

/// Who treats an injured player.
enum class ArztTyp : std::int32_t {
    Keiner = 0,
    Vereinsarzt = 1,
    Spezialist1 = 2,
    Spezialist2 = 3,
    Spezialist3 = 4
};

/// Why a club cannot go public.
enum class BoersenHindernis : std::int32_t {
    NichtErstklassig = 0,
    ManagerZuKurzImAmt = 1,
    KeinVermoegen = 2,
    NegativeBilanz = 3,
    SaisonzielVerfehlt = 4,
    ZuWenigVertrauen = 5,
    Unvollstaendig = 6, ///< A team, league, manager or contract is missing.
};

/// The league for which a club's staff level is asked.
enum class NiveauModus : std::int32_t {
    Aktuell = 0,
    LigaTiefer = 1,
    LigaHoeher = 2
};

/// A football club. An object that the club lacks is answered with null, its ID with -1.
class IVerein {
public:
    /// The club's investments in buildings.
    virtual IInvestmentCompound* GetInvestmentCompound() const = 0;
    /// The club's other buildings.
    virtual IMiscCompound* GetMiscCompound() const = 0;
    /// The head coach.
    virtual ITrainer* GetTrainer() const = 0;
    /// The coach of the amateur team.
    virtual ITrainer* GetAmateurtrainer() const = 0;
    /// The assistant coach.
    virtual ITrainer* GetCotrainer() const = 0;
    /// The goalkeeping coach.
    virtual ITrainer* GetTorwarttrainer() const = 0;
    /// The fitness coach.
    virtual ITrainer* GetKonditionstrainer() const = 0;
    /// The coach of the A youth.
    virtual ITrainer* GetJugendtrainerA() const = 0;
    /// The coach of the B youth.
    virtual ITrainer* GetJugendtrainerB() const = 0;
    /// The first team.
    virtual ITeam* GetProfis() const = 0;
    /// The amateur team.
    virtual ITeam* GetAmateure() const = 0;
    /// The older youth squad; only a club that a user manages has youth squads.
    virtual IKader* GetAJugend() const = 0;
    /// The younger youth squad.
    virtual IKader* GetBJugend() const = 0;
    /// The manager, human or not.
    virtual IManager* GetManager() const = 0;
    /// The club's country.
    virtual ILand* GetLand() const = 0;
    /// The club grounds.
    virtual IVereinsgelaende* GetVereinsgelaende() const = 0;
    /// The president.
    virtual IPraesident* GetPraesident() const = 0;
    /// The leader of the opposition on the board.
    virtual IPraesident* GetAngestellter13() const = 0;
    /// What a club has only while a user manages or owns it.
    virtual IVereinsbestandteileUser* GetVereinsbestandteileUser() const = 0;
    /// Has no effect.
    virtual void Ungenutzt(std::int32_t wert) = 0;
    /// True while no user manages the club.
    virtual bool IstComputer() const = 0;
    /// The club's ID.
    virtual std::int32_t GetId() const = 0;
    /// Its key in the world database; -1 for a made-up club.
    virtual std::int32_t GetDBId() const = 0;
    /// The full name.
    virtual const std::u16string& GetName() const = 0;
    /// File name of the logo.
    virtual const std::u16string& GetLogo() const = 0;
    /// File name of the small logo.
    virtual const std::u16string& GetLogoSmall() const = 0;
    /// The user who manages the club.
    virtual std::int32_t GetUserId() const = 0;
    /// ID of the club's country.
    virtual std::int32_t GetLandId() const = 0;
    /// ID of the club grounds.
    virtual std::int32_t GetVereinsgelaendeId() const = 0;
    /// The number of filled posts, without those that several people can hold.
    virtual std::int32_t GetAnzahlAngestellte() const = 0;
    /// The holder of a post.
    virtual IAngestellter* GetAngestellter(AufgabenTyp typ) const = 0;
    /// The player in rehabilitation with the physiotherapist.
    virtual std::int32_t GetPhysioRehaMit() const = 0;
    /// The player chosen for the psychologist's one-to-one talk.
    virtual std::int32_t GetPsychoEinzelgespraechMit() const = 0;
    /// The money put into youth work this season.
    virtual std::int32_t GetJugendEtat() const = 0;
    /// The amateur team's budget.
    virtual std::int32_t GetAmateurEtat() const = 0;
    /// The first club colour.
    virtual std::int32_t GetFarbe1() const = 0;
    /// The second club colour.
    virtual std::int32_t GetFarbe2() const = 0;
    /// The abbreviation.
    virtual const std::u16string& GetAbkuerzung() const = 0;
    /// The short form of the name.
    virtual const std::u16string& GetKurzform() const = 0;
    /// The board's trust in the management, 0 to 100.
    virtual std::uint8_t GetVorstandsvertrauen() const = 0;
    /// The finance level, 1 (poor) to 5 (rich).
    virtual std::uint8_t GetFinanzStufe() const = 0;
    /// The factor of the finance level, 0.8 to 1.3; 1 while a world is being built.
    virtual float GetFinanzFaktor() const = 0;
    /// Players with a professional contract in a user's amateur team.
    virtual std::uint8_t GetUserZaehler1() const = 0;
    /// Players with an amateur contract in a user's first team.
    virtual std::uint8_t GetUserZaehler2() const = 0;
    /// The players that the scout has reported; drops those who no longer exist.
    virtual const std::vector<std::int32_t>* GetGescouteteSpieler() = 0;
    /// The name of the club's city; empty without one.
    virtual const std::u16string& GetStadt() const = 0;
    /// The supporters.
    virtual IFans* GetFans() const = 0;
    /// A doctor whom the club can consult.
    virtual IAngestellter* GetPerson(ArztTyp arzt) const = 0;
    /// That doctor's competence: 5 for no doctor, -1 when he is missing.
    virtual std::int32_t GetPersonKompetenz(ArztTyp arzt) const = 0;
    /// That doctor's fee; only specialists charge one.
    virtual std::int32_t GetPersonGehalt(ArztTyp arzt) const = 0;
    /// Where the first team (true) or the amateur team (false) plays.
    virtual IStadion* GetStadion(bool profis) const = 0;
    /// The same as an ID.
    virtual std::int32_t GetStadionIdFuer(bool profis) const = 0;
    /// ID of the main stadium.
    virtual std::int32_t GetStadionId() const = 0;
    /// ID of the stadium of the club's great days.
    virtual std::int32_t GetHeldenStadionId() const = 0;
    /// ID of the second stadium.
    virtual std::int32_t GetAmateurStadionId() const = 0;
    /// The main stadium.
    virtual IStadion* GetStadionObjekt() const = 0;
    /// The date of the annual general meeting; all zero without one.
    virtual const CDatum* GetDatumJahreshauptversammlung() const = 0;
    /// The club's stock-market listing.
    virtual NSpielkern_dll::IBoerse* GetBoerse() const = 0;
    /// Whether the club may go public; `gruende` is replaced by the reasons against it.
    virtual bool KannAnBoerse(std::vector<BoersenHindernis>& gruende) const = 0;
    /// The club's all-time statistics.
    virtual IStatistikVereinEwig* GetStatistikVereinEwig() const = 0;
    /// True when a user owns the club as his own club.
    virtual bool IstEigenerVereinDesBesitzers() const = 0;
    /// The salaries of the holders of these posts together.
    virtual std::int32_t GetGehaltssumme(const std::vector<AufgabenTyp>& typen) const = 0;
    /// The user who owns the club.
    virtual IUser* GetVereinsBesitzerUser() const = 0;
    /// The competence, 1 to 12, of the staff that the club can attract; `roh` gets the level before the manager's own
    /// pull and the cap.
    virtual std::uint8_t GetAngestelltenNiveau(AufgabenTyp typ, std::uint8_t* roh = nullptr,
                                               NiveauModus modus = NiveauModus::Aktuell) const = 0;
    /// ID of the user who owns the club.
    virtual std::int32_t GetVereinsBesitzer() const = 0;
    /// ID of the fans' arch-rival.
    virtual std::int32_t GetErzRivale() const = 0;
    /// How well the first team sells in one of the five marketing regions.
    virtual std::uint8_t GetVermarktungspotential(std::int32_t region) const = 0;
    /// The tenders whose merchandise contracts are running.
    virtual const std::vector<std::int32_t>& GetGewonneneAusschreibungen() const = 0;
    /// The tenders on which the club has an undecided bid.
    virtual const std::vector<std::int32_t>& GetLaufendeBewerbungen() const = 0;
    /// The players who can headline a marketing tour, from the given countries or (null) from anywhere.
    virtual std::vector<ISpieler*> GetTourStars(const std::vector<NSpielkern_dll::LaenderTyp>* laender) const = 0;
    /// This week's income from a won tender.
    virtual std::int32_t GetAusschreibungsEinnahmen(const IAusschreibung* ausschreibung) const = 0;
    /// The grammar variant that the newspaper uses for the designations.
    virtual std::uint8_t GetGrammatik() const = 0;
    /// What the newspaper calls the players.
    virtual const std::u16string& GetBezeichnungMehrzahl() const = 0;
    /// What it calls one of them.
    virtual const std::u16string& GetBezeichnungEinzahl() const = 0;
    /// Another name for the club.
    virtual const std::u16string& GetBezeichnungAlternative1() const = 0;
    /// A second one.
    virtual const std::u16string& GetBezeichnungAlternative2() const = 0;
    /// A third one.
    virtual const std::u16string& GetBezeichnungAlternative3() const = 0;
    /// The club's money: from its books if it keeps any (a human manager's club, IVereinskapital::GetKapital), else
    /// an estimate from its league, finance level, fans and its country's ranking. A manager who takes a club over on
    /// the game's first day finds its start capital from the world database instead, which can be several times the
    /// estimate; one who comes later finds the estimate.
    virtual std::int64_t GetVereinskapital() const = 0;
    /// The running loans.
    virtual const std::vector<SKredit>* GetKredite() const = 0;
    /// The running deposits.
    virtual const std::vector<SGeldanlage>* GetGeldanlagen() const = 0;
    /// What a user's club is worth; 0 for other clubs.
    virtual std::int32_t GetFirmenwert() const = 0;
    /// True for a club with a long tradition.
    virtual bool IstTraditionsverein() const = 0;
    /// True when the club plays second fiddle in its city.
    virtual bool IstZweiteGeige() const = 0;
    /// The most prestigious title: `art` 1 league, 2 national cup, 3 international, 4 promotion; 0 for none, the rest
    /// is then left alone.
    virtual void GetGroessterErfolg(std::int32_t* art, std::int32_t* wettbewerbId, std::int32_t* saison) const = 0;
    /// A list that is saved with the club for the front end's use.
    virtual std::vector<std::int32_t>* GetZahlenliste2() = 0;
    /// The number of the club's regional association.
    virtual std::int32_t GetLandesverband() const = 0;

protected:
    ~IVerein() = default;
};
