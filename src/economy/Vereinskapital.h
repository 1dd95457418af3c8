#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IVereinskapital.h"

#include <map>
#include <memory>

class CTeam;
class CUser;
class ISpieler;

/// One book: a magnitude for each category, and for salaries, transfers and staff one for each person.
struct SFinanzbuch {
    /// All persons together.
    std::int64_t Get(GFTKategorie kategorie) const;
    std::int64_t Get(GFTKategorie kategorie, std::int32_t personId) const;
    void Addiere(GFTKategorie kategorie, std::int32_t personId, std::int64_t betrag);
    std::int64_t Einnahmen(FinanzGruppe gruppe = FinanzGruppe::Gesamt) const;
    std::int64_t Ausgaben(FinanzGruppe gruppe = FinanzGruppe::Gesamt) const;
    std::int64_t Bilanz() const { return Einnahmen() - Ausgaben(); }
    /// Income divided by expenses; not finite without expenses.
    double Deckung() const { return static_cast<double>(Einnahmen()) / static_cast<double>(Ausgaben()); }
    void HaengePostenAn(FinanzGruppe gruppe, std::vector<SFinanzposten>& posten) const;

    template <class Archiv>
    void Felder(Archiv& a);

private:
    /// Whether each amount, and all of them together, lie within what bookings can add up to.
    bool BetraegeImRahmen() const;

    /// For a category kept by person: the sum over its map.
    std::array<std::int64_t, ANZAHL_GFT_KATEGORIEN> m_ai64Betrag{};
    std::array<std::map<std::int32_t, std::int64_t>, 12> m_amapPersonen;
};

/// In which international competitions a club has played, and will play.
struct STeilnahmen {
    bool m_bWarInChampionsLeague = false;
    bool m_bKommtInChampionsLeague = false;
    bool m_bWarImEuropapokal = false;
    bool m_bKommtInEuropapokal = false;
};

/// How long a club's human manager has been in office.
enum class AmtszeitStufe : std::int32_t {
    KeinManager = 0,
    ErstesJahr = 1,
    Etabliert = 3
};

enum class PrognoseModus : std::uint8_t {
    MitPlan = 0,
    NurPrognose = 1
};

class CVereinskapital final : public CSyncObject, public IVereinskapital {
public:
    CVereinskapital();
    explicit CVereinskapital(CSpielstand* spielstand);
    ~CVereinskapital() override;

    std::int32_t GetVereinsId() const override { return m_iVereinsId; }
    std::int64_t GetBilanz(FinanzbuchTyp buch) const override;
    std::int64_t GetAusgaben(FinanzbuchTyp buch) const override;
    std::int64_t GetAusgabenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const override;
    std::int64_t GetEinnahmen(FinanzbuchTyp buch) const override;
    std::int64_t GetEinnahmenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const override;
    void GetPosten(FinanzbuchTyp buch, FinanzGruppe gruppe, std::vector<SFinanzposten>& posten) const override;
    std::int64_t GetKontostand() const override { return m_i64Kontostand; }
    std::int64_t GetReserve() const override { return m_i64Reserve; }
    SSaisonbewertung GetSaisonbewertung() override;
    std::int64_t GetVermoegen() const override { return m_i64Vermoegen; }
    std::int64_t GetPlanVereinsvermoegenAufwand() const override;
    std::int64_t GetPlanVereinsvermoegenErtrag() const override;
    const IVereinskapital* GetVorjahr() const override { return m_pVorjahr.get(); }
    const Budgets& GetBudgets() const override { return m_ai64Budget; }
    std::uint8_t GetFinanzStufe() const override { return m_u8FinanzStufe; }
    std::array<BudgetGrund, 6> GetBudgetGruende() const override { return m_aiBudgetGrund; }
    SBudgetvorschlag GetBudgetvorschlag() const override;
    std::int64_t GetGruppenSaldo(FinanzbuchTyp buch, FinanzGruppe gruppe) const override;
    std::int64_t GetBetrag(FinanzbuchTyp buch, GFTKategorie kategorie) const override;
    std::int64_t GetKapital() const override;
    std::int32_t GetBudgetAnfrageStatus(BudgetTyp typ) const override;
    std::int64_t GetTransferspielraum() const override { return m_i64Transferspielraum; }
    std::int64_t GetKapitalSaisonstart() const override { return m_i64KapitalSaisonstart; }
    std::int32_t GetSaisonstartWert29() const override { return m_aiSaisonstartWert[0]; }
    std::int32_t GetSaisonstartWert30() const override { return m_aiSaisonstartWert[1]; }
    std::int32_t GetSaisonstartWert31() const override { return m_aiSaisonstartWert[2]; }
    std::int32_t GetSaisonstartWert32() const override { return m_aiSaisonstartWert[3]; }
    std::int32_t GetSaisonstartWert33() const override { return m_aiSaisonstartWert[4]; }
    std::int32_t GetSummeGeldgeschaefte() const override;
    std::int32_t GetSummeForderungen() const override { return 0; }
    std::int32_t GetSummeVerbindlichkeiten() const override { return 0; }
    std::int32_t GetSummeRatenzahlungen() const override;
    std::int32_t GetSummeNachzahlungen() const override;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);
    /// By the club's ID. Last season's copy travels only inside its owner's record.
    SKennung GetSyncKennung() const override { return {SyncKlasse::Vereinskapital, m_bIstVorjahr ? -1 : m_iVereinsId}; }

    void SetVereinsId(std::int32_t vereinId);
    CVerein* GetVerein() const;
    /// Sets the capital at the season start, not the current money.
    void SetVermoegen(std::int64_t vermoegen) { Setze(m_i64Vermoegen, vermoegen, Feld::Vermoegen); }
    /// The season starts in a row at which the salary budget was cut.
    std::uint8_t GetGehaltsSerie() const { return m_u8GehaltsSerie; }
    /// Those in a row at which it was not.
    std::uint8_t GetGehaltsSerieAlt() const { return m_u8GehaltsSerieAlt; }
    /// Whether an injury has already raised a budget this season.
    bool IstBudgetErhoeht() const { return m_bBudgetErhoeht; }
    void SetBudgetErhoeht(bool erhoeht) { Setze(m_bBudgetErhoeht, erhoeht, Feld::BudgetErhoeht); }
    void SetBudgetAnfrageStatus(BudgetTyp typ, std::int32_t status);
    void KopiereVon(const CVereinskapital& anderes);
    void ResetPraemien();

    // Booking. A book grows by the magnitude; only the running total follows the sign.
    void Buche(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId, std::int64_t betrag);
    void BucheInt(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId, std::int32_t betrag) {
        Buche(buch, kategorie, personId, betrag);
    }
    /// Adds the amount, with its sign, to the book alone.
    void AddiereBuchbetrag(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId, std::int64_t betrag);
    std::int64_t GetBuchbetrag(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId) const;

    /// The largest magnitude of an amount that a record brings in. Bookings are whole units of at most 32 bits, some
    /// thousands a season: no book, capital or cash total comes near it, and below it every sum and balance of a book
    /// stays exact in 64 bits and in a double.
    static constexpr std::int64_t kHoechsterBetrag = std::int64_t{1} << 53;

    // Budgets
    /// Whether an amount lies within what the books may hold: a budget set or raised beyond it is refused, as a
    /// savegame's is.
    static bool BetragImRahmen(std::int64_t betrag);
    /// The nearest amount that a record carries.
    static std::int64_t Begrenze(std::int64_t betrag);
    std::int64_t GetBudget(BudgetTyp typ) const { return m_ai64Budget[BudgetIndex(typ)]; }
    /// A budget that a rule or a raise would carry beyond what a record carries stops there.
    void SetBudget(BudgetTyp typ, std::int64_t betrag) { Setze(m_ai64Budget[BudgetIndex(typ)], Begrenze(betrag)); }
    void SetBudgets(const Budgets& budgets) { Setze(m_ai64Budget, budgets); }
    void AddBudget(BudgetTyp typ, std::int32_t betrag) { SetBudget(typ, GetBudget(typ) + betrag); }
    void SetBudgetGehalt(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_GEHALT, betrag); }
    void SetBudgetTransfer(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_TRANSFER, betrag); }
    void SetBudgetAngestellte(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_ANGESTELLTE, betrag); }
    void SetBudgetJugend(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_JUGEND, betrag); }
    void SetBudgetBau(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_BAU, betrag); }
    void SetBudgetPR(std::int64_t betrag) { SetBudget(BudgetTyp::BUDGET_PR, betrag); }
    void AddBudgetGehalt(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_GEHALT, betrag); }
    void AddBudgetTransfer(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_TRANSFER, betrag); }
    void AddBudgetAngestellte(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_ANGESTELLTE, betrag); }
    void AddBudgetJugend(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_JUGEND, betrag); }
    void AddBudgetBau(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_BAU, betrag); }
    void AddBudgetPR(std::int32_t betrag) { AddBudget(BudgetTyp::BUDGET_PR, betrag); }
    /// The months left in the running season, 0 to 12.
    static std::int32_t RestMonate();

    // The season
    void InitSaison();
    void Saisonstart();
    void Jahresabschluss();
    BudgetGrund BerechneGehaltsbudget();
    BudgetGrund BerechneTransferbudget();
    BudgetGrund BerechneBudgetAngestellte();
    BudgetGrund BerechneBudgetJugend();
    BudgetGrund BerechneBudgetBau();
    BudgetGrund BerechneBudgetPR();
    AmtszeitStufe GetAmtszeitStufe() const;
    /// The two values are -1 unless the answer names a budget, a player or an amount.
    BudgetAnfrageErgebnis BeantworteBudgetanfrage(BudgetTyp typ, std::int32_t& wert1, std::int32_t& wert2);
    ZuschussArt PraesidentenZuschuss(std::int32_t& betragA, std::int32_t& betragB);

    // The forecast. The expectations are worked out once per run, for the first team that asks.
    void BerechnePrognose(PrognoseModus modus);
    std::int32_t GetGespielteSpiele(CTeam* team);
    std::int32_t GetRestPokalspiele(CTeam* team);
    std::int32_t GetRestspiele(CTeam* team);
    float GetErwartetenPlatz(CTeam* team);
    float GetPunkteProSpiel(CTeam* team);
    float GetErwartetePunkte(CTeam* team, bool neuBerechnen);
    std::int64_t SchaetzeFestgehaelter(CTeam* team);
    std::int64_t SchaetzeAuflaufpraemien(CTeam* team);
    std::int64_t SchaetzePunktpraemien(CTeam* team);
    std::int64_t SchaetzeTeampraemieLiga(CTeam* team);
    std::int64_t SchaetzeTeampraemienSonstige(CTeam* team);
    std::int64_t SchaetzeFernsehgeldChampionsLeague(CTeam* team);
    std::int64_t PrognoseFernsehgelderPokal(CTeam* team, CPokal* pokal);

private:
    enum class Feld {
        Vermoegen,
        Kontostand,
        Reserve,
        KartenVorjahr,
        BilanzVorjahr,
        Zuschauer,
        FinanzStufe,
        GehaltsSerie,
        GehaltsSerieAlt,
        BudgetErhoeht,
        Transferspielraum,
        SaisonstartErledigt,
    };

    struct SErwartungen {
        std::int32_t m_iGespielteSpiele = -1;
        std::int32_t m_iRestspiele = -1;
        float m_fErwarteterPlatz = -1;
        float m_fPunkteProSpiel = -1;
        float m_fErwartetePunkte = -1;
        std::int32_t m_iRestPokalspiele = -1;
    };
    struct SLage;
    struct SGehaltsregel;
    struct SAnfrage;

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void Vorjahr(Archiv& a);
    /// Whether each single amount lies within what bookings can add up to.
    bool BetraegeImRahmen() const;
    /// Whether this season's requests name budgets, each asked or granted.
    bool AnfragenGueltig() const;
    /// Whether each budget's reason is one that its rule gives.
    bool GruendeGueltig() const;

    const SFinanzbuch& GetBuch(FinanzbuchTyp buch) const;
    const SFinanzbuch& Ist() const { return GetBuch(FinanzbuchTyp::FB_IST); }
    const SFinanzbuch& Plan() const { return GetBuch(FinanzbuchTyp::FB_PLAN); }
    const SFinanzbuch& Prognose() const { return GetBuch(FinanzbuchTyp::FB_PROGNOSE); }
    CTeam* GetProfis() const;

    /// Adds an amount to the forecast.
    void Erwarte(GFTKategorie kategorie, std::int64_t betrag);
    /// Adds what has been booked so far to the forecast.
    void Uebernimm(std::initializer_list<GFTKategorie> kategorien);
    void PrognoseMannschaften(CTeam* profis, CTeam* amateure);
    void PrognoseFernsehgelder(CTeam* team);
    void PrognoseSpielpraemien(CTeam* team);
    void PrognoseVermarktung();
    void PrognoseUnterhalt();
    void PrognoseSonstiges();
    void PrognoseJugend();
    void PrognoseBau();
    void PrognosePR();
    void SchaetzeAngestelltenkosten(CTeam* team);
    void SchaetzeTransfers(CTeam* team);
    void SchaetzeKartenverkauf(CTeam* team);
    std::int32_t SchaetzeZuschauer(CTeam* team, CLiga* liga, CStadion* stadion);

    SLage GetLage() const;
    SGehaltsregel GehaltsregelErstesJahr(const SLage& lage) const;
    SGehaltsregel GehaltsregelEtabliert(const SLage& lage) const;
    BudgetGrund TransferregelEtabliert(const SLage& lage, std::int64_t ueberschuss, std::int64_t& budget) const;
    BudgetGrund TransferregelAllgemein(const SLage& lage, std::int64_t ueberschuss, std::int64_t& budget) const;
    BudgetGrund SetzeGerundet(BudgetTyp typ, double betrag, BudgetGrund grund);
    BudgetAnfrageErgebnis PruefeAnfrage(SAnfrage& anfrage);
    BudgetAnfrageErgebnis BeantworteGehaltsanfrage(SAnfrage& anfrage);
    BudgetAnfrageErgebnis BeantworteTransferanfrage(SAnfrage& anfrage);
    BudgetAnfrageErgebnis BeantworteSonstigeAnfrage(BudgetTyp typ);
    void Bewillige(BudgetTyp typ, float faktor);

    std::int64_t m_i64Vermoegen = 0;
    std::int32_t m_iVereinsId = -1;
    std::int64_t m_i64Kontostand = 0;
    std::int64_t m_i64Reserve = 0;
    std::int64_t m_i64KartenLigaVorjahr = 0;
    std::int64_t m_i64BilanzVorjahr = 0;
    std::array<SFinanzbuch, 3> m_aBuch;
    std::array<std::int64_t, 11> m_ai64Praemien{};
    std::int32_t m_iZuschauerSchaetzung = 0;
    std::uint8_t m_u8FinanzStufe = 0;
    std::unique_ptr<CVereinskapital> m_pVorjahr;
    bool m_bIstVorjahr = false;
    Budgets m_ai64Budget{};
    std::uint8_t m_u8GehaltsSerie = 0;
    std::uint8_t m_u8GehaltsSerieAlt = 0;
    SErwartungen m_stErwartungen;
    std::map<BudgetTyp, std::int32_t> m_mapBudgetAnfrageStatus;
    std::map<BudgetTyp, std::int32_t> m_mapBudgetAnfragen; ///< This season's requests: 1 granted, 0 not.
    bool m_bBudgetErhoeht = false;
    std::int64_t m_i64Transferspielraum = -1;
    std::array<BudgetGrund, 6> m_aiBudgetGrund{};
    bool m_bSaisonstartErledigt = false;
    std::int64_t m_i64KapitalSaisonstart = 0;
    std::array<std::int32_t, 5> m_aiSaisonstartWert{};
};
SPIELKERN_KONKRET(IVereinskapital, CVereinskapital);

/// Keeps three significant digits of an amount beyond 1000.
std::int64_t RundeBetragSignifikant(std::int64_t betrag);
inline void Runde64BitBetrag(std::int64_t& betrag) { betrag = RundeBetragSignifikant(betrag); }

/// The round, from 0, in which the team is expected to go out.
std::int32_t ErwarteteLetzteRunde(CTeam* team, CPokal* pokal);
/// The matches that it is expected to play until then.
std::int32_t ErwarteteSpielePokal(CTeam* team, CPokal* pokal);
std::int32_t MindestGehaltsbudget(CTeam* team);
STeilnahmen ErwarteteTeilnahmen(CUser* user, CTeam* team);
/// True when the team's club won no cup in the year before this season began.
bool OhneHistorieneintragVorjahr(CTeam* team);
/// True when the contracts of three of the six best players are ending.
bool HatAuslaufendeLeistungstraeger(CTeam* team);

// Sort orders; each puts the stronger or better-paid player first.
/// By whole strength points, then by ID.
bool VergleicheSpielerNachStaerke(ISpieler* a, ISpieler* b);
/// By exact strength alone: sort stably.
bool VergleicheGesamtstaerke(ISpieler* a, ISpieler* b);
/// By base salary alone: sort stably.
bool VergleicheGrundgehalt(ISpieler* a, ISpieler* b);
