#pragma once

#include "spielkern/GFTKategorie.h"

#include <array>
#include <cstdint>
#include <vector>

/// One line of a finance group; expenses are negative.
struct SFinanzposten {
    std::int64_t m_i64Betrag = 0;
    std::int32_t m_iPersonId = -1;
    GFTKategorie m_eKategorie{};
};

/// The six budgets, in the order of BudgetTyp.
using Budgets = std::array<std::int64_t, 6>;

/// Where a budget stands in Budgets.
constexpr std::size_t BudgetIndex(BudgetTyp typ) { return static_cast<std::size_t>(typ) - 1; }

/// How the president puts money into the club.
enum class ZuschussArt : std::int32_t {
    AusUeberschuss = 0,
    AusVermoegen = 1,
    FuerGehaelter = 2,
    Keiner = 3
};

/// The outcome of asking the president for money.
struct SSaisonbewertung {
    ZuschussArt m_eErgebnis = ZuschussArt::Keiner;
    std::int32_t m_iBetragA = 0; ///< The grant; for help with the wages, a share of it.
    std::int32_t m_iBetragB = 0; ///< The grant, for help with the wages.
    std::int32_t m_iReserve = 0;
};

/// The board's outlook on next season.
struct SBudgetvorschlag {
    std::int64_t m_i64Gehaltsbudget = 0;
    std::int64_t m_i64Transferbudget = 0;
    std::int64_t m_i64GehaelterProfis = 0;
    std::int64_t m_i64GehaelterAmateure = 0;
    std::int64_t m_i64Transfersummen = 0;
    std::int64_t m_i64Handgelder = 0;
    std::int64_t m_i64Transfereinnahmen = 0;
};

/// Why a budget was set as it is. The front end keys the board's explanation by it.
enum class BudgetGrund : std::int32_t {
    Keiner = 0,
    GehaltHoherUeberschuss = 1,
    GehaltKleinerKader = 2,
    GehaltUeberschuss = 3,
    GehaltAusgeglichen = 4,
    GehaltHohesDefizit = 5,
    GehaltDefizit = 6,
    GehaltNeuInChampionsLeague = 7,
    GehaltNeuImEuropapokal = 8,
    GehaltAufstieg = 9,
    GehaltAbstieg = 10,
    GehaltNotlage = 12,
    GehaltSparkurs = 14,
    GehaltEuropapokalVerpasst = 15,
    GehaltKaderZuGross = 16,
    GehaltFinanzstufeGesunken = 17,
    GehaltNichtAusgeschoepft = 18,
    GehaltFinanzstufeGestiegen = 19,
    GehaltLeistungstraegerHalten = 20,
    GehaltErfolgreicheSaison = 21,
    GehaltNeuerAnlauf = 22,
    GehaltHoeheresZiel = 23,
    GehaltKaderAuffuellen = 24,
    GehaltUnveraendert = 25,
    TransferHoherUeberschuss = 26,
    TransferUeberschuss = 27,
    TransferUeberschussMitSchulden = 28,
    TransferDefizit = 29,
    TransferVerkaufNoetig = 30,
    TransferNeuInChampionsLeague = 31,
    TransferNeuImEuropapokal = 32,
    TransferAufstieg = 33,
    TransferHoeheresZiel = 34,
    TransferNeuerAnlauf = 35,
    TransferGutesVorjahr = 36,
    TransferZuGering = 37,
    AngestellteAufstieg = 38,
    AngestellteHoherUeberschuss = 39,
    AngestellteUeberschuss = 40,
    AngestellteAusgeglichen = 41,
    AngestellteHohesDefizit = 42,
    AngestellteDefizit = 43,
    JugendNotlage = 44,
    JugendCampSchliessen = 46,
    JugendNeuesCamp = 47,
    JugendHoherUeberschuss = 48,
    JugendUeberschuss = 49,
    JugendDefizitMitSchulden = 50,
    JugendSchulden = 51,
    JugendNormal = 52,
    BauVorhabenUndUeberschuss = 53,
    BauVorhaben = 54,
    BauGrosszuegig = 55,
    BauErhoeht = 56,
    BauNormal = 57,
    BauKeinGeld = 58,
    PR = 59,
};

/// The board's answer to a request for a higher budget.
enum class BudgetAnfrageErgebnis : std::int32_t {
    Keines = 0,
    HohesDefizit = 60,
    DefizitOhneRuecklagen = 61,
    ZuFrueh = 62,
    SchonErhoeht = 63,
    ZuVieleAnfragen = 64,
    ZuWenigVertrauen = 65,
    Schulden = 66,
    AnderesBudgetErhoeht = 67, ///< Value 1: that budget.
    GehaltNichtNoetig = 68,
    GehaltWegenVerletzung = 69, ///< Value 1: the injured player.
    GehaltWegenSaisonziel = 70,
    GehaltHoherUeberschuss = 71,
    GehaltUeberschuss = 72,
    GehaltKleinerUeberschuss = 73,
    GehaltAbgelehnt = 74,
    TransferZuSpaet = 75,
    TransferNichtNoetig = 76,
    TransferWegenVerletzung = 77, ///< Value 1: the top earner; value 2: the amount.
    TransferWegenSaisonziel = 78, ///< Value 1 of this and the next three: the amount.
    TransferHoherUeberschuss = 79,
    TransferUeberschuss = 80,
    TransferKleinerUeberschuss = 81,
    TransferAbgelehnt = 82,
    AngestellteKnappBewilligt = 83,
    AngestellteBewilligt = 84,
    AngestellteAbgelehnt = 85,
    JugendOderPRKnappBewilligt = 86,
    JugendOderPRBewilligt = 87,
    JugendOderPRAbgelehnt = 88,
    BauOhneBudget = 89,
    BauKnappBewilligt = 90,
    BauBewilligt = 91,
    BauAbgelehnt = 92,
};

/// The finances of a club that a user manages or owns. An unknown book, group or category reads as 0.
class IVereinskapital {
public:
    /// ID of the club.
    virtual std::int32_t GetVereinsId() const = 0;
    /// Income minus expenses.
    virtual std::int64_t GetBilanz(FinanzbuchTyp buch) const = 0;
    /// All expenses.
    virtual std::int64_t GetAusgaben(FinanzbuchTyp buch) const = 0;
    /// The expenses of one group.
    virtual std::int64_t GetAusgabenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const = 0;
    /// All income.
    virtual std::int64_t GetEinnahmen(FinanzbuchTyp buch) const = 0;
    /// The income of one group.
    virtual std::int64_t GetEinnahmenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const = 0;
    /// Appends the lines of one group.
    virtual void GetPosten(FinanzbuchTyp buch, FinanzGruppe gruppe, std::vector<SFinanzposten>& posten) const = 0;
    /// The signed sum of every booking ever made.
    virtual std::int64_t GetKontostand() const = 0;
    /// A reserve that no rule touches.
    virtual std::int64_t GetReserve() const = 0;
    /// Asks the president for money and books what he grants. He grants at most once a season: once he has, every
    /// further call this season answers with no grant and books nothing.
    virtual SSaisonbewertung GetSaisonbewertung() = 0;
    /// The capital carried over from the seasons before, without this season's bookings; the current money,
    /// GetKapital, is this plus GetBilanz(FB_IST).
    virtual std::int64_t GetVermoegen() const = 0;
    /// Planned spending out of the club's assets.
    virtual std::int64_t GetPlanVereinsvermoegenAufwand() const = 0;
    /// Planned income from the club's assets.
    virtual std::int64_t GetPlanVereinsvermoegenErtrag() const = 0;
    /// The record as it stood at the last season close, or null.
    virtual const IVereinskapital* GetVorjahr() const = 0;
    /// The six budgets.
    virtual const Budgets& GetBudgets() const = 0;
    /// The club's finance level at the season start.
    virtual std::uint8_t GetFinanzStufe() const = 0;
    /// Why each budget was set as it is.
    virtual std::array<BudgetGrund, 6> GetBudgetGruende() const = 0;
    /// The board's outlook on next season.
    virtual SBudgetvorschlag GetBudgetvorschlag() const = 0;
    /// Income minus expenses of one group.
    virtual std::int64_t GetGruppenSaldo(FinanzbuchTyp buch, FinanzGruppe gruppe) const = 0;
    /// The amount of one category, all persons together.
    virtual std::int64_t GetBetrag(FinanzbuchTyp buch, GFTKategorie kategorie) const = 0;
    /// The club's current money: GetVermoegen plus GetBilanz(FB_IST).
    virtual std::int64_t GetKapital() const = 0;
    /// How well the manager has argued for this budget, or -1.
    virtual std::int32_t GetBudgetAnfrageStatus(BudgetTyp typ) const = 0;
    /// The room for transfers, fixed at the season start; -1 before the first.
    virtual std::int64_t GetTransferspielraum() const = 0;
    /// GetKapital when the club's books opened for the season (or when its manager took over, where that came later):
    /// it already counts what the season start booked before, the league's TV money and the stadium's upkeep, which
    /// GetBilanz(FB_IST) counts too. 0 before the first opening.
    virtual std::int64_t GetKapitalSaisonstart() const = 0;
    /// GetSummeGeldgeschaefte at the season start.
    virtual std::int32_t GetSaisonstartWert29() const = 0;
    /// GetSummeForderungen at the season start.
    virtual std::int32_t GetSaisonstartWert30() const = 0;
    /// GetSummeVerbindlichkeiten at the season start.
    virtual std::int32_t GetSaisonstartWert31() const = 0;
    /// GetSummeRatenzahlungen at the season start.
    virtual std::int32_t GetSaisonstartWert32() const = 0;
    /// GetSummeNachzahlungen at the season start.
    virtual std::int32_t GetSaisonstartWert33() const = 0;
    /// What the club's deposits will pay out.
    virtual std::int32_t GetSummeGeldgeschaefte() const = 0;
    /// Other claims; a club has none.
    virtual std::int32_t GetSummeForderungen() const = 0;
    /// Other debts; a club has none.
    virtual std::int32_t GetSummeVerbindlichkeiten() const = 0;
    /// What the club owes on its loans.
    virtual std::int32_t GetSummeRatenzahlungen() const = 0;
    /// The deferred payments in its players' contracts. Creates a player's main contract if it is missing.
    virtual std::int32_t GetSummeNachzahlungen() const = 0;

protected:
    ~IVereinskapital() = default;
};
