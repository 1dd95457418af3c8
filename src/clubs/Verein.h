#pragma once

#include "foundation/Block.h"
#include "foundation/Nachschlagen.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "platform/PropertySystem.h"
#include "spielkern/AngestelltenTyp.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/Datum.h"
#include "spielkern/IVerein.h"
#include "spielkern/KaderTyp.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>

class CDateninitialisierung;
class CFans;
class CSpielbericht;
class CStadion;
class CStatistikVereinEwig;
class CTeam;
class CUser;
class CVereinskapital;
struct SDBSpielername;
struct SDBTeam;
struct STrainerTitel;
struct SDBVerein;
struct SDBVereinsperson;
enum class FortbildungErgebnis : std::int32_t;
enum class VereinBefehl : std::uint32_t;
namespace NSpielkern_dll {
class CBoerse;
}

/// A transfer fee that is paid off over several seasons.
struct SRatenzahlung {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iVereinId = -1; ///< The creditor.
    std::int32_t m_iRate = 0;
    std::uint8_t m_u8OffeneRaten = 0; ///< The coming one included.
};

/// A club's first team and its amateur team, as far as they exist, in that order. The weekly passes ask for them for
/// every club, so they come in a list of their own that needs no allocation.
class CVereinsTeams {
public:
    CTeam* const* begin() const { return m_apTeams.data(); }
    CTeam* const* end() const { return m_apTeams.data() + m_uAnzahl; }
    std::size_t size() const { return m_uAnzahl; }
    bool empty() const { return m_uAnzahl == 0; }
    /// Adds a team that exists; a null one is left out.
    void Fuege(CTeam* team) {
        if (team) m_apTeams[m_uAnzahl++] = team;
    }

private:
    std::array<CTeam*, 2> m_apTeams{};
    std::size_t m_uAnzahl = 0;
};

/// The flags of a club, by bit number. Those from MeisterschaftEntschieden on are only kept.
enum class VereinsBit {
    IstComputer,
    LetztesJahrAnKontinentalPokalTeilgenommen,
    LetztesAuswaertsSpielMitMehrAls3TorenAbstandVerloren,
    IstAnBoerse,
    BoersengangLaeuft,
    MeisterschaftEntschieden,
    AufstiegEntschieden,
    AbstiegEntschieden,
    Wettbewerbsbedingung,
    InternationalerTitel,
    NationalerPokal,
};

class CVerein final : public CSyncObject, public IVerein, public NPropertySystem::IProperty {
public:
    SPIELKERN_AUS_BLOECKEN(CVerein)

    static constexpr std::uint8_t KEINE_PLATZIERUNG = 255;
    static constexpr std::uint8_t KEINE_POKALRUNDE = 255;

    CVerein();
    explicit CVerein(CSpielstand* spielstand);
    ~CVerein() override;

    IInvestmentCompound* GetInvestmentCompound() const override;
    IMiscCompound* GetMiscCompound() const override;
    ITrainer* GetTrainer() const override;
    ITrainer* GetAmateurtrainer() const override;
    ITrainer* GetCotrainer() const override;
    ITrainer* GetTorwarttrainer() const override;
    ITrainer* GetKonditionstrainer() const override;
    ITrainer* GetJugendtrainerA() const override;
    ITrainer* GetJugendtrainerB() const override;
    ITeam* GetProfis() const override;
    ITeam* GetAmateure() const override;
    IKader* GetAJugend() const override;
    IKader* GetBJugend() const override;
    IManager* GetManager() const override;
    ILand* GetLand() const override;
    IVereinsgelaende* GetVereinsgelaende() const override;
    IPraesident* GetPraesident() const override;
    IPraesident* GetAngestellter13() const override;
    IVereinsbestandteileUser* GetVereinsbestandteileUser() const override;
    void Ungenutzt(std::int32_t wert) override;
    bool IstComputer() const override { return HatBit(VereinsBit::IstComputer); }
    std::int32_t GetId() const override { return m_iId; }
    std::int32_t GetDBId() const override { return m_iDBId; }
    const std::u16string& GetName() const override;
    const std::u16string& GetLogo() const override;
    const std::u16string& GetLogoSmall() const override;
    std::int32_t GetUserId() const override { return m_iUser; }
    std::int32_t GetLandId() const override { return m_iLand; }
    std::int32_t GetVereinsgelaendeId() const override { return m_stCompound.m_iVereinsgelaende; }
    std::int32_t GetAnzahlAngestellte() const override { return static_cast<std::int32_t>(m_mapAngestellte.size()); }
    IAngestellter* GetAngestellter(AufgabenTyp typ) const override;
    std::int32_t GetPhysioRehaMit() const override { return m_iPhysioRehaMit; }
    std::int32_t GetPsychoEinzelgespraechMit() const override { return m_iPsychoEinzelgespraechMit; }
    std::int32_t GetJugendEtat() const override { return m_iJugendEtat; }
    std::int32_t GetAmateurEtat() const override { return m_iAmateurEtat; }
    std::int32_t GetFarbe1() const override { return m_iFarbe1; }
    std::int32_t GetFarbe2() const override { return m_iFarbe2; }
    const std::u16string& GetAbkuerzung() const override;
    const std::u16string& GetKurzform() const override;
    std::uint8_t GetVorstandsvertrauen() const override { return m_ucVorstandsvertrauen; }
    /// The finance level and its factor as a front end reads them: the professional team's financial level that
    /// they read stores nothing.
    std::uint8_t GetFinanzStufe() const override;
    float GetFinanzFaktor() const override;
    /// The same as the game reads them: the professional team's financial level is worked out and stored.
    std::uint8_t FinanzStufe() const;
    float FinanzFaktor() const;
    std::uint8_t GetUserZaehler1() const override;
    std::uint8_t GetUserZaehler2() const override;
    const std::vector<std::int32_t>* GetGescouteteSpieler() override;
    const std::u16string& GetStadt() const override;
    IFans* GetFans() const override;
    IAngestellter* GetPerson(ArztTyp arzt) const override;
    std::int32_t GetPersonKompetenz(ArztTyp arzt) const override;
    std::int32_t GetPersonGehalt(ArztTyp arzt) const override;
    IStadion* GetStadion(bool profis) const override;
    std::int32_t GetStadionIdFuer(bool profis) const override;
    std::int32_t GetStadionId() const override { return m_stCompound.m_iStadionId; }
    std::int32_t GetHeldenStadionId() const override { return m_stCompound.m_iHeldenStadionId; }
    std::int32_t GetAmateurStadionId() const override { return m_stCompound.m_iAmateurStadionId; }
    /// The investment compound's and the other compound's IDs; -1 without one.
    std::int32_t GetInvestmentCompoundId() const { return m_stCompound.m_iInvestCompoundID; }
    std::int32_t GetMiscCompoundId() const { return m_stCompound.m_iMiscCompoundID; }
    IStadion* GetStadionObjekt() const override;
    const CDatum* GetDatumJahreshauptversammlung() const override { return &m_clDatumJahreshauptversammlung; }
    NSpielkern_dll::IBoerse* GetBoerse() const override;
    bool KannAnBoerse(std::vector<BoersenHindernis>& gruende) const override;
    IStatistikVereinEwig* GetStatistikVereinEwig() const override;
    bool IstEigenerVereinDesBesitzers() const override;
    std::int32_t GetGehaltssumme(const std::vector<AufgabenTyp>& typen) const override;
    IUser* GetVereinsBesitzerUser() const override;
    /// The level of a post as a front end reads it: the finance level that it reads stores nothing.
    std::uint8_t GetAngestelltenNiveau(AufgabenTyp typ, std::uint8_t* roh = nullptr,
                                       NiveauModus modus = NiveauModus::Aktuell) const override;
    /// The same as the game reads it.
    std::uint8_t AngestelltenNiveau(AufgabenTyp typ, std::uint8_t* roh = nullptr,
                                    NiveauModus modus = NiveauModus::Aktuell) const;
    std::int32_t GetVereinsBesitzer() const override { return m_iVereinsBesitzer; }
    std::int32_t GetErzRivale() const override;
    std::uint8_t GetVermarktungspotential(std::int32_t region) const override;
    const std::vector<std::int32_t>& GetGewonneneAusschreibungen() const override;
    const std::vector<std::int32_t>& GetLaufendeBewerbungen() const override;
    std::vector<ISpieler*> GetTourStars(const std::vector<NSpielkern_dll::LaenderTyp>* laender) const override;
    std::int32_t GetAusschreibungsEinnahmen(const IAusschreibung* ausschreibung) const override;
    std::uint8_t GetGrammatik() const override { return m_ui8Grammatik; }
    const std::u16string& GetBezeichnungMehrzahl() const override;
    const std::u16string& GetBezeichnungEinzahl() const override;
    const std::u16string& GetBezeichnungAlternative1() const override;
    const std::u16string& GetBezeichnungAlternative2() const override;
    const std::u16string& GetBezeichnungAlternative3() const override;
    /// The capital as a front end reads it: an estimate reads the finance level without storing it.
    std::int64_t GetVereinskapital() const override;
    /// The capital as the game reads it.
    std::int64_t Vereinskapital() const;
    const std::vector<SKredit>* GetKredite() const override { return &m_vKredite; }
    const std::vector<SGeldanlage>* GetGeldanlagen() const override { return &m_vGeldanlagen; }
    std::int32_t GetFirmenwert() const override;
    bool IstTraditionsverein() const override { return m_bTraditionsverein; }
    bool IstZweiteGeige() const override { return m_bZweiteGeige; }
    void GetGroessterErfolg(std::int32_t* art, std::int32_t* wettbewerbId, std::int32_t* saison) const override;
    std::vector<std::int32_t>* GetZahlenliste2() override { return &m_viZahlenliste2; }
    std::int32_t GetLandesverband() const override { return m_ucLandesverband; }

    // Records
    static std::unique_ptr<CVerein> CreateFromStream(CSpielstand* spielstand);
    void Save(CSpielstand* spielstand);
    /// Reads a full record, then enters the club with its country and the property system.
    void LadeVerein(CSpielstand* spielstand);
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);
    void Describe(NPropertySystem::CSenke& senke) const override;
    SKennung GetSyncKennung() const override { return {SyncKlasse::Verein, m_iId}; }
    std::int32_t GetLookupKey() const { return m_iDBId; }

    // Identity and texts
    void SetId(std::int32_t id) { m_iId = id; }
    void SetLandId(std::int32_t landId) { m_iLand = landId; }
    std::int32_t GetCityId() const { return m_i32City; }
    void SetCityId(std::int32_t cityId) { m_i32City = cityId; }
    std::int32_t GetRegion() const { return m_iRegion; }
    void SetRegion(std::int32_t region) { m_iRegion = region; }
    void SetName(const std::u16string& name);
    void SetLogo(const std::u16string& pfad);
    void SetLogoSmall(const std::u16string& pfad);
    void SetAbkuerzung(const std::u16string& text);
    void SetKurzform(const std::u16string& text);
    void SetGrammatik(std::uint8_t grammatik) { m_ui8Grammatik = grammatik; }
    void SetBezeichnungMehrzahl(const std::u16string& text);
    void SetBezeichnungEinzahl(const std::u16string& text);
    void SetBezeichnungAlternative1(const std::u16string& text);
    void SetBezeichnungAlternative2(const std::u16string& text);
    void SetBezeichnungAlternative3(const std::u16string& text);

    // Plain fields
    bool HatBit(VereinsBit bit) const { return (m_stBitset >> Zahl(bit) & 1) != 0; }
    void SetzeBitsetBit(VereinsBit bit, bool wert);
    void SetUser(std::int32_t userId);
    /// The club's owner; a client learns of a new one from the club's next full record.
    void SetVereinsBesitzer(std::int32_t userId);
    CUser* GetUserObjekt() const;
    std::int32_t GetVereinsbestandteileUserId() const { return m_iVereinsbestandteileUserId; }
    void SetVereinsbestandteileUserId(std::int32_t id) { Setze(m_iVereinsbestandteileUserId, id, Feld::Bestandteile); }
    /// Makes and registers the club's squad of that kind, a team for the first and second team.
    CKader* ErzeugeKader(KaderTyp typ);
    void SetPhysioRehaMit(std::int32_t spielerId) { Setze(m_iPhysioRehaMit, spielerId, Feld::PhysioReha); }
    void SetPsychoEinzelgespraechMit(std::int32_t spielerId) {
        Setze(m_iPsychoEinzelgespraechMit, spielerId, Feld::Einzelgespraech);
    }
    /// The first stadium is also the heroes' stadium.
    void SetStadionId(std::int32_t stadionId);
    void SetHeldenStadionId(std::int32_t stadionId) {
        Setze(m_stCompound.m_iHeldenStadionId, stadionId, Feld::Compound);
    }
    void SetAmateurStadionId(std::int32_t stadionId) {
        Setze(m_stCompound.m_iAmateurStadionId, stadionId, Feld::Compound);
    }
    CStadion* GetStadionFuer(bool profis) const;
    std::int32_t GetProfisId() const { return m_stSquad.m_iProfis; }
    std::int32_t GetAmateureId() const { return m_stSquad.m_iAmateure; }
    std::int32_t GetAJugendId() const { return m_stSquad.m_iAJugend; }
    std::int32_t GetBJugendId() const { return m_stSquad.m_iBJugend; }
    std::int32_t GetTransferBilanz() const { return m_iTransferBilanz; }
    void SetTransferBilanz(std::int32_t bilanz) { Setze(m_iTransferBilanz, bilanz, Feld::TransferBilanz); }
    /// The number of the loan taken for a new stadium; 0 for none.
    std::uint8_t GetKreditFuerStadionneubau() const { return m_ui8KreditFuerStadionneubau; }
    void SetKreditFuerStadionneubau(std::uint8_t nummer) {
        Setze(m_ui8KreditFuerStadionneubau, nummer, Feld::Stadionkredit);
    }
    std::uint8_t GetLetztePokalRunde() const { return m_iLetztePokalRunde; }
    /// The final places, from 0, of the last five seasons in this league, latest first.
    const std::array<std::uint8_t, 5>& GetPlatzierungLetzteFuenfJahre() const {
        return m_aucPlatzierungLetzteFuenfJahre;
    }
    /// The amount stored for that season; 0 when there is none.
    std::int32_t GetSaisonwert(std::uint16_t saison) const;
    /// Adds to how well the club is known in a marketing region, up to 255.
    void ErhoeheZaehler(std::int32_t schluessel, std::uint8_t betrag);
    void AddRatenzahlung(const SRatenzahlung& rate);
    const std::vector<SRatenzahlung>& GetRatenzahlungen() const { return m_vRatenzahlungen; }
    const std::vector<std::int32_t>& GetVerhandlungen() const { return m_viVerhandlungen; }
    /// The staff on the club's posts of one, by post, and on its lists of several.
    const std::map<AufgabenTyp, std::int32_t>& GetAngestelltenposten() const { return m_mapAngestellte; }
    const std::array<std::vector<std::int32_t>, 5>& GetAngestelltenlisten() const { return m_aviAngestelltenListen; }
    void AddVerhandlung(std::int32_t verhandlungId);
    void EntferneVerhandlung(std::int32_t verhandlungId);
    void AddVereinsperson(const SDBVereinsperson& person);
    /// Drops the contact bans whose last day has passed.
    void EntferneAbgelaufeneSperren();
    /// Whether the club may approach the player.
    bool IstNichtGesperrt(std::int32_t spielerId);

    // The board's trust
    void SetVorstandsvertrauen(std::int32_t vertrauen);
    void AendereVorstandsvertrauen(std::int32_t aenderung);
    /// A change that takes effect with the next week.
    std::int8_t GetVorstandsVertrauenAenderung() const { return m_iVorstandsVertrauenAenderung; }
    void SetVorstandsVertrauenAenderung(std::int32_t aenderung) {
        Setze(m_iVorstandsVertrauenAenderung, aenderung, Feld::VertrauenAenderung);
    }
    const std::vector<std::int32_t>& GetVorstandsvertrauenVerlauf() const { return m_viVorstandsvertrauenVerlauf; }
    /// The board's regard for the club's successes: last season's title or promotion, and the cups it holds.
    std::int32_t GetRenommeeBonus() const;
    /// Whether the first team won a top league last season.
    bool IstMeister() const;
    /// Whether this match won the club a league title it did not aim for, or a cup it did not hold.
    bool IstUnerwarteterTitel(CSpielbericht* spiel) const;
    /// The trust lost, 0 or -1, when the first team lost a friendly by five goals or more to a side of no higher class.
    std::int32_t FreundschaftsspielBlamage(CSpielbericht* spiel) const;
    /// Applies the board's reaction to a match of the first team and returns the change of trust.
    std::int32_t VorstandsvertrauenNachSpiel(CSpielbericht* spiel);
    std::int32_t VertrauensaenderungLiga(std::int32_t tore, std::int32_t gegentore) const;
    std::int32_t VertrauensaenderungPokal(CSpielbericht* spiel);
    void WoechentlichesVorstandsvertrauen();

    // Staff
    /// The person ID of a post's holder, or -1.
    std::int32_t GetAngestellterId(AufgabenTyp typ) const {
        const auto platz = static_cast<std::uint32_t>(typ);
        return platz < m_aiAngestellte.size() ? m_aiAngestellte[platz] : WertOder(m_mapAngestellte, typ, -1);
    }
    CAngestellte* FindAngestellter(AufgabenTyp typ) const;
    template <class Rolle>
    Rolle* GetAngestellterObjekt(AufgabenTyp typ) const {
        return Finde<Rolle>(GetAngestellterId(typ));
    }
    /// Asks the memory ahead for the slot in the staff's table of the club's president, which GetPraesident reads
    /// first after the club.
    void HolePraesidentVor() const;
    /// Asks the memory ahead for the club's ID and its coach's, which a player's weekly contract check reads of the
    /// club last, for the walk over all players to ask a few players ahead.
    void HoleBindungVor() const {
        __builtin_prefetch(&m_iId);
        __builtin_prefetch(&m_aiAngestellte[static_cast<std::size_t>(AufgabenTyp::Trainer)]);
    }
    /// Asks the memory ahead for what the club's week reads of its stadiums and of its first team's players, for the
    /// walk over all clubs to ask of the next club while this one's week runs.
    void HoleWocheVor() const;
    /// By position in the order of the posts; null past the end.
    CAngestellte* GetAngestellterNr(std::int32_t n) const;
    /// The holders of all posts, in that order.
    std::vector<CAngestellte*> GetAngestellte() const;
    /// What a club pays one whom it hires.
    enum class Gehaltswahl : std::uint8_t {
        /// What he expects of a club of its class, worked out once he has joined.
        NachVerein,
        /// His expectation as it stands: what the job market showed the manager who chose him, or the expectation of
        /// a human's own persons, whose pay is not the club's.
        WieGezeigt,
    };
    void AddAngestellten(CAngestellte* angestellter, Gehaltswahl gehalt = Gehaltswahl::NachVerein);
    /// Sends him back to the job market; false unless he holds his post at this club.
    bool EntferneAngestellten(CAngestellte* angestellter, bool mitErsatz);
    bool EntferneAusAngestelltenliste(CAngestellte* angestellter);
    /// Hires one when the post is vacant.
    CAngestellte* GetGeschaeftsfuehrer();
    /// Fills the manager's post from the country's free managers, else from the job market.
    void HoleManager();
    /// Puts a new assistant coach of the club's level in the post.
    void ErsetzeCotrainer();
    /// At a computer club the opposition leader may take the presidency, or leave.
    void Vorstandswechsel();
    /// A computer club may part with its manager or assistant coach after relegation, promotion or a missed goal.
    void Personalwechsel();
    /// After a league defeat a computer club may dismiss its coach, by the points of the last matches.
    void PruefeTrainerentlassung(CSpielbericht* spiel);
    /// The coach who has just been dismissed is no candidate.
    void StelleNeuenTrainerEin(const CAngestellte* vorgaenger = nullptr);
    bool HatAngestellten(const CAngestellte* angestellter) const;
    static void AddTrainerHistorie(const CAngestellte* trainer, const STrainerTitel& titel);
    /// The half-yearly change of a computer club's coach and manager.
    void Halbjahresentwicklung();
    FortbildungErgebnis StarteFortbildung(std::int32_t angestellterId);
    /// These two are defined with the staffing rules, in the manager folder.
    void AktualisiereAngestellte();
    void PasseAngestellteAn();

    // Management and ownership
    void SetComputer(bool istComputer);
    /// The board's trust and, for a club whose books are new to its managers, its money when a manager starts.
    void SetzeManagerStart(bool neueBuecher);
    /// Whether a user works here or is about to talk to the club.
    bool HatUser() const;
    void KaufeVerein(std::int32_t userId);
    /// The owner gives the club up: his president leaves and the club belongs to nobody.
    void GibVereinAb();

    // Squads
    /// The B youth does not count.
    bool IstEigenerKader(std::int32_t kaderId) const;
    /// The first team and the amateur team, as far as they exist.
    CVereinsTeams GetTeams() const;
    /// The first team's league, or null.
    CLiga* GetLiga() const;
    /// The club's squad that holds the player, or null.
    CKader* KaderMit(const CSpieler& spieler) const;
    /// `intern` is for a player who only moves within the club.
    bool EntferneSpieler(CSpieler* spieler, bool intern);
    /// A player of the club's who is let go, before he leaves his team: he no longer counts among the professionals
    /// in its amateur team or the amateurs in its first team.
    void ZaehleEntlassung(const CSpieler& spieler);
    void AddSpielerZuKader(KaderTyp kader, CSpieler* spieler);
    void VerschiebeSpieler(CSpieler* spieler, KaderTyp ziel);
    /// A human manager's teams work out their best eighteen afresh.
    void SetzeTeamsTop18();
    /// The market value of the squad's players, capped at the largest 32-bit amount.
    static std::int32_t GetKaderwert(CKader* kader);
    /// A computer club moves young players between its first and amateur teams by what each team part lacks.
    void GleicheKaderAus();
    /// The computer-run teams bring their squads to size.
    void PruefeKader();
    /// A computer club takes up its options on ending contracts; a human manager is told that some end.
    void PruefeVertraege();
    /// Both teams waive their options on the contracts that end.
    void TagesschrittTeams();
    void StartePsychoEinzelgespraech();
    void BeendePsychoEinzelgespraech();

    // Youth
    /// One player for each full 100 percent, and one more, from the camp's country, by the rest. Returns their number.
    std::int32_t WuerfleJugendspieler(std::int32_t prozent, CLand* campLand);
    /// The month's chance of a new youth player, by the youth budget.
    void MonatlicheJugendspieler();
    /// The season's new youth players, by financial level and league height.
    void SaisonJugendspieler();
    void ErzeugeJugendspieler(CLand* campLand);
    void ErzeugeJugendspielerAusDatenbank(const SDBSpielername& datensatz);
    void JugendSaisonende();
    void ErhoeheJugendEtat(std::int32_t betrag);

    // Money
    std::int32_t SchaetzeVermoegen() const;
    /// Books the staff's and players' salaries, each divided by `teiler`.
    void ZahleGehaelter(float teiler);
    /// What a friendly of `team` against `gegner` (which may be null) is worth to this club.
    std::int32_t Freundschaftsspielgage(CTeam* team, CTeam* gegner) const;
    NSpielkern_dll::CBoerse* GeheAnBoerse();

    // The calendar
    void Wochenwechsel(bool monatsanfang, std::int32_t kalenderwoche);
    void Wochenverarbeitung(const CDatum& datum);
    /// The day number of the week that was processed last, which tells the next week whether a month has begun.
    std::uint32_t GetLetzteWoche() const { return m_clLetzteWoche; }
    void VerarbeiteSpielergebnis(CSpielbericht* spiel);
    /// The teams' start of the year; a computer club also sees to its staff.
    void SaisonstartSchritt(bool ersteSaison);
    void Saisonstart();
    void PlaneJahreshauptversammlung();
    /// The half-year's change of staff, contracts and fans.
    void Halbjahresende();
    /// The club's part of the country's season end: staff, season-goal rewards, stadium, sponsors' bonuses, books.
    void SaisonendeLand();
    /// What a team's promotion or relegation means for the manager, the club's history and its advertising contracts.
    void AmateurAufAbstieg(CTeam* team, bool aufstieg);
    void Saisonende();

    std::int32_t HandleBefehl(VereinBefehl befehl, CBefehlsDaten daten);

    // Both fill a club fresh from CreateVerein whose country has been set.
    void ErzeugeVerein(CDateninitialisierung& import, const SDBVerein& datensatz, const SDBTeam* profis,
                       const SDBTeam* amateure, CLiga* profiLiga, CLiga* amateurLiga, bool mitAmateuren);
    /// Makes up a club like one of that league level; BELIEBIGE_STUFE takes any club as the model.
    void ErzeugeNachVorlage(CLand* land, std::int32_t ligaStufe);
    static constexpr std::int32_t BELIEBIGE_STUFE = 5;

private:
    enum class Feld {
        VertrauenAenderung,
        Vertrauen,
        Stadionkredit,
        Pokalrunde,
        Platzierungen,
        User,
        Bestandteile,
        Besitzer,
        PhysioReha,
        Einzelgespraech,
        JugendEtat,
        AmateurEtat,
        TransferBilanz,
        Farbe1,
        Farbe2,
        LetzteWoche,
        Hauptversammlung,
        Bitset,
        Namen,
        Compound,
        Squad,
    };

    struct SNamen {
        std::uint32_t m_uiName = 0;
        std::uint32_t m_uiLogo = 0;
        std::uint32_t m_uiLogoSmall = 0;
        std::uint32_t m_u32Abkuerzung = 0;
        std::uint32_t m_u32Kurzform = 0;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(m_uiName, m_uiLogo, m_uiLogoSmall, m_u32Abkuerzung, m_u32Kurzform);
        }
    };
    struct SCompound {
        std::int32_t m_iHeldenStadionId = -1;
        std::int32_t m_iStadionId = -1;
        std::int32_t m_iAmateurStadionId = -1;
        std::int32_t m_iVereinsgelaende = -1;
        std::int32_t m_iInvestCompoundID = -1;
        std::int32_t m_iMiscCompoundID = -1;

        template <class Archiv>
        void Felder(Archiv& a, bool mitMisc = true) {
            a(m_iHeldenStadionId, m_iStadionId, m_iAmateurStadionId, m_iVereinsgelaende, m_iInvestCompoundID);
            if (mitMisc) a(m_iMiscCompoundID);
        }
    };
    struct SSquad {
        std::int32_t m_iProfis = -1;
        std::int32_t m_iAmateure = -1;
        std::int32_t m_iAJugend = -1;
        std::int32_t m_iBJugend = -1;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(m_iProfis, m_iAmateure, m_iAJugend, m_iBJugend);
        }
    };
    struct SKontaktsperre {
        std::int32_t m_iSpielerId = -1;
        std::int32_t m_iBisTag = 0;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(m_iSpielerId, m_iBisTag);
        }
    };

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void Personal(Archiv& a);
    template <class Archiv>
    void PruefeGeldgeschaefte(Archiv& a) const;
    void SetzeName(std::uint32_t& schluessel, std::uint32_t neu);

    std::int32_t* KaderId(KaderTyp typ);
    CKader* GetKader(KaderTyp typ) const;
    void NimmBetriebAuf();
    void SetzeBezeichnungen(const std::array<std::u16string, 5>& texte);
    CFans& SichereFans();
    void SichereVorstand();
    void EntferneBestandteile();
    CSpieler* GetGespraechspartner() const;
    CPokal* GetNationalenPokal() const;
    bool HaeltPokal(const CPokal* pokal) const;
    void ErzeugeStadien(const SDBVerein& datensatz);
    void ErzeugeFans(const SDBVerein& datensatz);
    CVereinsbestandteileUser* ErzeugeBestandteile();
    void UebergibAnUser();
    bool UebergibAnComputer();
    void LoeseJugendAuf();
    CAngestellte* HoleVomMarkt(AufgabenTyp typ, const CAngestellte* ausser = nullptr);
    void MeldeTrainerAnBesitzer();

    void Monatsabschluss();
    void ZahleRaten();
    void VergibManagerpunkte(CSpielbericht* spiel);
    void ErsterTeamLigawechsel(CTeam* team, bool aufstieg);
    void ErneuerePersonal();

    std::int32_t FuehreBefehlAus(VereinBefehl befehl, CBefehlsDaten daten);
    void GeldBefehl(VereinBefehl befehl, CBefehlsDaten daten);
    std::int32_t StadionBefehl(CStadion& stadion, VereinBefehl befehl, CBefehlsDaten daten);
    void EntlasseSpieler(CSpieler* spieler);
    void BewirbDich(CBefehlsDaten daten);
    void BeantworteBudgetanfrage(CBefehlsDaten daten);
    void Scoutauftrag(VereinBefehl befehl, CBefehlsDaten daten);

    std::vector<std::int32_t> m_viVorstandsvertrauenVerlauf;
    std::unique_ptr<CFans> m_pFans;
    std::map<AufgabenTyp, std::int32_t> m_mapAngestellte;
    // The same posts by staff type, for the look-ups: written only where the map is (AddAngestellten,
    // RemoveAngestellten, Personal when it reads), and rebuilt from it there.
    std::array<std::int32_t, kLetzterAufgabenTyp + 1> m_aiAngestellte = LeereAngestellte();
    static constexpr std::array<std::int32_t, kLetzterAufgabenTyp + 1> LeereAngestellte() {
        std::array<std::int32_t, kLetzterAufgabenTyp + 1> leer{};
        leer.fill(-1);
        return leer;
    }
    void BaueAngestelltenIndex();
    /// The posts that several people can hold.
    std::array<std::vector<std::int32_t>, 5> m_aviAngestelltenListen;
    std::vector<SKontaktsperre> m_vKontaktsperren;
    std::map<std::int32_t, std::uint8_t> m_mapMarketingRegionen;
    std::vector<std::int32_t> m_viVerhandlungen;
    std::vector<SKredit> m_vKredite;
    std::vector<SGeldanlage> m_vGeldanlagen;
    std::map<std::uint16_t, std::int32_t> m_mapSaisonbetraege;
    std::vector<std::int32_t> m_viZahlenliste2;
    std::vector<SRatenzahlung> m_vRatenzahlungen;
    /// From the world database; not saved.
    std::vector<SDBVereinsperson> m_vVereinspersonen;
    /// From the world database; saved, for a manager who takes the club on the world's first day.
    std::int32_t m_iStartkapital = 0;

    bool m_bZweiteGeige = false;
    bool m_bTraditionsverein = false;
    std::uint8_t m_ucLandesverband = 0;
    std::int32_t m_iId = -1;
    std::int32_t m_i32City = -1;
    std::int32_t m_iDBId = -1;
    std::int32_t m_iLand = -1;
    std::int32_t m_iRegion = -1;
    std::uint8_t m_ui8Grammatik = 0;
    std::uint32_t m_u32BezeichnungMehrzahl = 0;
    std::uint32_t m_u32BezeichnungEinzahl = 0;
    std::uint32_t m_u32BezeichnungAlternative1 = 0;
    std::uint32_t m_u32BezeichnungAlternative2 = 0;
    std::uint32_t m_u32BezeichnungAlternative3 = 0;

    std::int8_t m_iVorstandsVertrauenAenderung = 0;
    std::uint8_t m_ucVorstandsvertrauen = 0;
    std::uint8_t m_ui8KreditFuerStadionneubau = 0;
    std::uint8_t m_iLetztePokalRunde = KEINE_POKALRUNDE;
    std::array<std::uint8_t, 5> m_aucPlatzierungLetzteFuenfJahre{};
    std::int32_t m_iUser = -1;
    std::int32_t m_iVereinsbestandteileUserId = -1;
    std::int32_t m_iVereinsBesitzer = -1;
    std::int32_t m_iPhysioRehaMit = -1;
    std::int32_t m_iPsychoEinzelgespraechMit = -1;
    std::int32_t m_iJugendEtat = 0;
    std::int32_t m_iAmateurEtat = 0;
    std::int32_t m_iTransferBilanz = 0;
    std::int32_t m_iFarbe1 = 0;
    std::int32_t m_iFarbe2 = 0;
    std::uint32_t m_clLetzteWoche = 0;
    CDatum m_clDatumJahreshauptversammlung;
    std::uint16_t m_stBitset = 1 << Zahl(VereinsBit::IstComputer);
    SNamen m_stNames;
    SCompound m_stCompound;
    SSquad m_stSquad;
};
SPIELKERN_KONKRET(IVerein, CVerein);

/// A new, empty club in the registry.
CVerein* CreateVerein();

// These answer null, or -1, also for a null club.
CVereinsbestandteileUser* GetVereinsbestandteileUser(const CVerein* verein);
/// The books of a club that a user manages or owns.
CVereinskapital* GetFinanzen(const CVerein* verein);
CVereinsgelaende* GetVereinsgelaende(const CVerein* verein);
CInvestmentCompound* GetInvestmentCompoundObjekt(const CVerein* verein);
CMiscCompound* GetMiscCompoundObjekt(const CVerein* verein);
CStatistikVereinEwig* GetStatistikVereinEwig(const CVerein* verein);
NSpielkern_dll::CBoerse* GetBoerse(const CVerein* verein);
/// The president's person ID.
std::int32_t GetRollenId12(const CVerein* verein);
/// The assistant coach's person ID.
std::int32_t GetRollenId18(const CVerein* verein);

float GetFinanzFaktorFuerStufe(std::int32_t stufe);
/// The three countries of a marketing region (0 to 4); none for another number.
std::vector<NSpielkern_dll::LaenderTyp> GetLaenderDerRegion(std::int32_t region);
