// How the board sets the six budgets at the season start.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <cmath>

using enum GFTKategorie;
using enum BudgetTyp;

namespace {

/// A draw from 0 to 100 that is at most the limit.
bool Hoechstens(int grenze) { return GetRandom()->RandRange(0, 100) <= grenze; }

/// A random share of the surplus, from `mindestens` to `mindestens + spanne` percent.
double Anteil(std::int64_t ueberschuss, int mindestens, int spanne) {
    // The product is formed before the division, in floating point, so no whole percent is lost.
    // With a surplus of 1,000,000 and the arguments 35 and 25 the result lies between 350,000 and
    // 600,000. A negative surplus gives a negative share.
    return static_cast<double>(ueberschuss) * (GetRandom()->RandRange(0, spanne) + mindestens) / 100;
}

// A cup that was not found counts as not defended, so callers may pass the result of a lookup
// unchecked.
bool IstTitelverteidiger(const IPokal* pokal, const CTeam* team) {
    return pokal && pokal->GetTitelverteidiger() == team->GetId();
}

} // namespace

/// What the salary and transfer budgets go by.
struct CVereinskapital::SLage {
    CTeam* team = nullptr;
    // GetLage sets this last of the pointers, so a league here implies a team as well. Callers
    // test this one field before they use the rest.
    CLiga* liga = nullptr; ///< Null also when the club has no manager.
    AmtszeitStufe amtszeit = AmtszeitStufe::KeinManager;
    // The rules treat 1.0 as balanced and the part above it as the surplus: 1.3 stands for 30
    // percent. The value need not be finite, which the promotion rule allows for.
    double deckung = 0;
    // Stays 0 without a closed previous season, so rules that ask for good cover in both years
    // fail by themselves.
    double deckungVorjahr = 0;
    int klasse = 1;
    int rang = 4;             ///< 4 in the top division, 1 in the fourth.
    std::int64_t polster = 0; ///< The capital that counts as comfortable in this division.
    STeilnahmen teilnahmen;

    // Being new is not enough: last season must also have covered more than 0.9, or the club falls
    // through to the ordinary rules.
    bool NeuInChampionsLeague() const {
        return teilnahmen.m_bKommtInChampionsLeague && !teilnahmen.m_bWarInChampionsLeague && deckungVorjahr > 0.9;
    }
    bool NeuImEuropapokal() const {
        return teilnahmen.m_bKommtInEuropapokal && !teilnahmen.m_bWarImEuropapokal && deckungVorjahr > 0.9;
    }
    bool GedecktUeber(double grenze) const { return deckungVorjahr > grenze && deckung > grenze; }
    // Needs the league, so it may be asked only after the caller has ruled out an empty situation.
    bool IstKeinFavorit() const { return liga->Platzierung(team->GetId(), TabellenAnsicht::Kaderstaerke) >= 3; }
};

// The default means that no rule applied. BerechneGehaltsbudget then ignores the factor and keeps
// the budget that is already set, whereas GehaltUnveraendert with factor 1 carries the basis over.
struct CVereinskapital::SGehaltsregel {
    BudgetGrund grund = BudgetGrund::Keiner;
    double faktor = 1;
};

// Works out whether the club was in Europe last season and whether it will be in the coming one.
// The past is read from the manager's cup record, the future from the club's titles and its final
// place, so the two sides have different sources.
STeilnahmen ErwarteteTeilnahmen(CUser* user, CTeam* team) {
    STeilnahmen teilnahmen;
    const CLiga* vorsaison = Finde<CLiga>(team->GetLigaIdVorsaison());
    // A club that spent last season outside stage 0 gets no participation at all, even if it holds
    // a cup. An unknown league does not stop the search.
    if (vorsaison && vorsaison->GetStufe() != 0) return teilnahmen;

    const CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    const CPokal* uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    for (const auto& ergebnis : user->GetPokalbilanz()) {
        if (championsLeague && ergebnis.m_iPokalId == championsLeague->GetId())
            teilnahmen.m_bWarInChampionsLeague = true;
        // For this cup an entry alone does not count; the record must show round 1 or later.
        if (uefaCup && ergebnis.m_iPokalId == uefaCup->GetId() && ergebnis.m_iRunde >= 1)
            teilnahmen.m_bWarImEuropapokal = true;
    }
    // The wider flag includes the Champions League. A club that moves from there to the UEFA Cup
    // is therefore not new in Europe, and one that drops out of both has missed Europe.
    teilnahmen.m_bWarImEuropapokal |= teilnahmen.m_bWarInChampionsLeague;

    const CStatistikInternational* statistik = GetStatistikInternational();
    // The stored place counts from 0, the starting places from 1, hence the added 1. With a first
    // place of 1 and two places, ranks 1 and 2 qualify and rank 3 does not. Without statistics the
    // first place stays 0 and the answer is no.
    const auto qualifiziert = [&](StartplatzArt art) {
        int erster = 0;
        int anzahl = 0;
        if (statistik) statistik->GetStartplaetze(team->GetLandId(), art, &erster, &anzahl);
        const int platz = team->GetPlatzVorsaison() + 1;
        return erster >= 1 && platz >= erster && platz < erster + anzahl;
    };
    const CLand* land = team->GetLand();
    teilnahmen.m_bKommtInChampionsLeague =
        IstTitelverteidiger(championsLeague, team) || qualifiziert(StartplatzArt::ChampionsLeague);
    // The order of the last condition matters: a successful UEFA Cup check proves that the
    // statistics exist, so they can be used right after it. The unsigned cast turns a negative
    // ranking index into a huge number, which fails the limit of 8.
    teilnahmen.m_bKommtInEuropapokal =
        teilnahmen.m_bKommtInChampionsLeague || IstTitelverteidiger(uefaCup, team) ||
        (land && IstTitelverteidiger(land->GetNationalerPokal(false), team)) ||
        qualifiziert(StartplatzArt::CLQualifikation) ||
        (qualifiziert(StartplatzArt::UEFACup) &&
         static_cast<std::uint32_t>(statistik->GetWertungIndex(team->GetLandId(), false)) < 8);
    return teilnahmen;
}

// True when last season left no national or international cup entry, which includes an empty
// history. Missing statistics give false, so the transfer rule that depends on this is not granted
// on unknown data.
bool OhneHistorieneintragVorjahr(CTeam* team) {
    const CStatistikVereinEwig* statistik = GetStatistikVereinEwig(team->GetVereinObjekt());
    if (!statistik) return false;
    std::vector<SHistorienEintrag> historie;
    statistik->GetHistorie(historie);
    return std::none_of(historie.begin(), historie.end(), [](const SHistorienEintrag& eintrag) {
        return IstEinsVon(eintrag.Art, HistorienArt::NationalerPokal, HistorienArt::InternationalerPokal) &&
               eintrag.Saison == GetSaisonjahr() - 1;
    });
}

// Prepares the figures the season is measured against; the budgets themselves are set in
// Saisonstart. Old requests are cleared even when there is no club, because that happens before
// the early return.
void CVereinskapital::InitSaison() {
    m_mapBudgetAnfrageStatus.clear();
    m_mapBudgetAnfragen.clear();
    SetBudgetErhoeht(false);
    const CVerein* verein = GetVerein();
    if (!verein) return;

    Setze(m_u8FinanzStufe, verein->FinanzStufe(), Feld::FinanzStufe);
    BerechnePrognose(PrognoseModus::MitPlan);
    // Zero means no override. The forecast is run again afterwards because the assets may have
    // changed since the first run.
    if (const std::int32_t vorgabe = GetEntwicklerOptionen().m_iVereinsvermoegen) SetVermoegen(vorgabe);
    BerechnePrognose(PrognoseModus::NurPrognose);

    // These starting values are taken after the possible override and the second forecast. Taken
    // earlier, they would describe a state the season does not begin with.
    m_i64KapitalSaisonstart = GetKapital();
    m_aiSaisonstartWert = {GetSummeGeldgeschaefte(), GetSummeForderungen(), GetSummeVerbindlichkeiten(),
                           GetSummeRatenzahlungen(), GetSummeNachzahlungen()};
    MarkChanged();
}

// Runs once until the flag is reset. The plan has to be computed before the six budgets, since
// their rules read cover and balance from it.
void CVereinskapital::Saisonstart() {
    if (m_bSaisonstartErledigt) return;
    // Several of the calculations return without setting anything when the club, league or stadium
    // is missing. Clearing first keeps last season's amounts from surviving in those cases.
    m_ai64Budget = {};
    BerechnePrognose(PrognoseModus::MitPlan);
    // The braces guarantee evaluation from left to right, so the budgets and their random draws
    // come in this order. The sums below need the finished budgets.
    m_aiBudgetGrund = {BerechneGehaltsbudget(), BerechneTransferbudget(), BerechneBudgetAngestellte(),
                       BerechneBudgetJugend(),  BerechneBudgetBau(),      BerechneBudgetPR()};

    const auto transfers = static_cast<double>(GetGruppenSaldo(FinanzbuchTyp::FB_PROGNOSE, FinanzGruppe::Transfers));
    const auto verplant = static_cast<double>(GetBudget(BUDGET_TRANSFER) + GetBudget(BUDGET_JUGEND) +
                                              GetBudget(BUDGET_BAU) + GetBudget(BUDGET_PR));
    // Nine tenths of the forecast balance count, less eight tenths of the four budgets above;
    // salaries and staff are not among them. With no transfers, a balance of 1,000,000 and budgets
    // of 500,000 this leaves 900,000 - 400,000 = 500,000.
    m_i64Transferspielraum =
        ZuInt<std::int64_t>(transfers + 0.9 * static_cast<double>(Prognose().Bilanz()) - 0.8 * verplant);
    m_bSaisonstartErledigt = true;
    MarkChanged(Feld::Transferspielraum, Feld::SaisonstartErledigt);
}

AmtszeitStufe CVereinskapital::GetAmtszeitStufe() const {
    const CVerein* verein = GetVerein();
    const CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user) return AmtszeitStufe::KeinManager;
    // The seven days are a tolerance: a manager hired 358 days ago already counts as established,
    // one hired 357 days ago is still in the first year.
    return (Heute() + 7) - user->GetAngestelltSeit() >= 365 ? AmtszeitStufe::Etabliert : AmtszeitStufe::ErstesJahr;
}

// Gathers the facts once for the salary and the transfer rules. Without a team, manager or league
// it returns early with the league null and the other values at their defaults.
CVereinskapital::SLage CVereinskapital::GetLage() const {
    SLage lage;
    lage.team = GetProfis();
    CUser* user = lage.team ? GetVerein()->GetUserObjekt() : nullptr;
    if (user) lage.liga = lage.team->GetLigaObjekt();
    if (!lage.liga) return lage;

    lage.amtszeit = GetAmtszeitStufe();
    lage.deckung = Plan().Deckung();
    if (m_pVorjahr) lage.deckungVorjahr = m_pVorjahr->Ist().Deckung();
    // The class is later used as a divisor, so it must not be below 1.
    lage.klasse = std::max(lage.liga->GetSpielklasse(), 1);
    lage.rang = 5 - lage.klasse;
    // The cube makes the demand rise steeply: 3,200,000 in the top division, then 1,350,000,
    // 400,000 and 50,000 in the fourth.
    lage.polster = lage.rang * lage.rang * lage.rang * 50'000;
    lage.teilnahmen = ErwarteteTeilnahmen(user, lage.team);
    return lage;
}

// Hands the reason straight back so that a rule can set its budget and return in a single
// statement.
BudgetGrund CVereinskapital::SetzeGerundet(BudgetTyp typ, double betrag, BudgetGrund grund) {
    SetBudget(typ, RundeBetragSignifikant(ZuInt<std::int64_t>(betrag)));
    return grund;
}

// The first match wins, so the thresholds must stay in this order. Cover of 1.12 gives 1.15 with
// 24 players but 1.1 with 25. The empty result at the end is reached only when the cover is not a
// number.
CVereinskapital::SGehaltsregel CVereinskapital::GehaltsregelErstesJahr(const SLage& lage) const {
    using enum BudgetGrund;
    if (lage.deckung > 1.25) return {GehaltHoherUeberschuss, 1.2};
    if (lage.deckung > 1.1 && lage.team->GetAnzahlSpieler() < 25) return {GehaltKleinerKader, 1.15};
    if (lage.deckung > 1.1) return {GehaltUeberschuss, 1.1};
    if (lage.deckung >= 1.0) return {GehaltAusgeglichen, 1.05};
    if (lage.deckung < 0.9) return {GehaltHohesDefizit, 0.9};
    if (lage.deckung < 1.0) return {GehaltDefizit, 0.95};
    return {};
}

// Ranks the reasons by weight: new European places and promotion come first, then cuts, then
// raises. The previous season is used without a check, so the caller must make sure it exists.
CVereinskapital::SGehaltsregel CVereinskapital::GehaltsregelEtabliert(const SLage& lage) const {
    using enum BudgetGrund;
    CTeam* team = lage.team;
    const bool international = lage.teilnahmen.m_bKommtInEuropapokal;
    // Short of an emergency, the board does not cut three years running.
    const bool darfKuerzen = m_u8GehaltsSerie < 2;

    if (lage.NeuInChampionsLeague()) return {GehaltNeuInChampionsLeague, 1.12};
    if (lage.NeuImEuropapokal()) return {GehaltNeuImEuropapokal, 1.08};
    if (team->IstAufsteiger()) {
        // Promotion brings at least 15 percent, more if the surplus is larger: cover 1.05 gives
        // factor 1.15 and cover 1.3 gives 1.3. Cover that is not finite also falls back to 15,
        // which keeps the budget finite.
        const double prozent = std::isfinite(lage.deckung) ? std::max((lage.deckung - 1) * 100, 15.0) : 15.0;
        return {GehaltAufstieg, 1 + prozent / 100};
    }
    if (team->IstAbsteiger() && darfKuerzen) return {GehaltAbstieg, 0.9};
    // Stands outside the limit on repeated cuts, so cover below 0.7 cuts even after two cuts in a
    // row.
    if (lage.deckung < 0.7) return {GehaltNotlage, 0.9};
    if (darfKuerzen) {
        const std::vector<CSpieler*> kader = team->Spieler();
        // Counts the players who reach the league's minimum level; weaker ones do not make the
        // squad too large. The limit is 28 with European matches and 23 without.
        const auto ligatauglich = std::count_if(kader.begin(), kader.end(), [&](CSpieler* spieler) {
            return spieler->GetGrundStaerke() >= lage.liga->GetNiveauMin();
        });
        const auto geplant =
            static_cast<double>(Plan().Ausgaben(FinanzGruppe::Profis) + Plan().Ausgaben(FinanzGruppe::Amateure));
        if (lage.deckung < 0.85) return {GehaltSparkurs, 0.95};
        if (!international && lage.teilnahmen.m_bWarImEuropapokal) return {GehaltEuropapokalVerpasst, 0.95};
        if (ligatauglich > (international ? 28 : 23)) return {GehaltKaderZuGross, 0.95};
        if (m_pVorjahr->m_u8FinanzStufe > m_u8FinanzStufe) return {GehaltFinanzstufeGesunken, 0.95};
        // Planned wages of 6,000,000 against a former budget of 10,000,000 give 0.6 and lead to a
        // cut. The division is in floating point, so a former budget of 0 does not trap, and with
        // planned wages above zero it does not trigger the cut.
        if (geplant / static_cast<double>(m_pVorjahr->GetBudget(BUDGET_GEHALT)) < 0.7)
            return {GehaltNichtAusgeschoepft, 0.95};
    }
    if (m_pVorjahr->m_u8FinanzStufe < m_u8FinanzStufe) return {GehaltFinanzstufeGestiegen, 1.05};
    // The draw comes last, so a random number is used up only when the other two conditions hold.
    if (HatAuslaufendeLeistungstraeger(team) && lage.deckung > 0.9 && Hoechstens(50))
        return {GehaltLeistungstraegerHalten, 1.05};

    // BerechneGehaltsbudget resets this counter with a cut and raises it otherwise. The raises
    // that test it are thus not repeated season after season.
    const bool nachKuerzung = m_u8GehaltsSerieAlt == 0;
    const bool wohlhabend = m_i64Vermoegen > lage.polster;
    if (lage.deckungVorjahr > 1.2 && team->PruefeReferenzziel() && nachKuerzung && wohlhabend)
        return {GehaltErfolgreicheSaison, 1.05};
    if (lage.GedecktUeber(1.1) && !team->PruefeReferenzziel() && nachKuerzung && wohlhabend && m_u8FinanzStufe > 3)
        return {GehaltNeuerAnlauf, 1.05};
    if (lage.GedecktUeber(1.0)) {
        // The wealth demanded here is lower than above: divided by the rank, the top division's
        // 3,200,000 become 800,000.
        if (team->UebertrifftReferenzziel() && nachKuerzung && m_i64Vermoegen > lage.polster / lage.rang &&
            lage.IstKeinFavorit())
            return {GehaltHoeheresZiel, 1.08};
        if (team->GetAnzahlSpieler() < 20) return {GehaltKaderAuffuellen, 1.08};
    }
    if (international && team->GetAnzahlSpieler() < 24) return {GehaltKaderAuffuellen, 1.08};
    return {GehaltUnveraendert, 1};
}

// In the first year the basis is the planned cost of professionals and amateurs, later it is last
// season's salary budget. An established manager without a closed season gets no rule, and the
// minimum below then sets the floor.
BudgetGrund CVereinskapital::BerechneGehaltsbudget() {
    const SLage lage = GetLage();
    if (!lage.liga) return BudgetGrund::Keiner;

    SGehaltsregel regel;
    std::int64_t basis = 0;
    if (lage.amtszeit == AmtszeitStufe::ErstesJahr) {
        regel = GehaltsregelErstesJahr(lage);
        basis = Plan().Ausgaben(FinanzGruppe::Profis) + Plan().Ausgaben(FinanzGruppe::Amateure);
    } else if (m_pVorjahr) {
        regel = GehaltsregelEtabliert(lage);
        basis = m_pVorjahr->GetBudget(BUDGET_GEHALT);
    }
    const std::int64_t budget = regel.grund == BudgetGrund::Keiner
                                    ? GetBudget(BUDGET_GEHALT)
                                    : ZuInt<std::int64_t>(static_cast<double>(basis) * regel.faktor);
    // The minimum is applied after the factor, so a cut cannot push the budget below what the team
    // requires before rounding.
    SetBudgetGehalt(RundeBetragSignifikant(std::max<std::int64_t>(budget, MindestGehaltsbudget(lage.team))));

    const bool gekuerzt = regel.faktor < 1;
    // A run stops counting at its largest value instead of starting again: after 255 seasons without a cut the board
    // would otherwise take the next for one that follows a cut.
    const auto weiter = [](std::uint8_t serie) {
        return serie == std::numeric_limits<std::uint8_t>::max() ? serie : static_cast<std::uint8_t>(serie + 1);
    };
    // One counter runs while the other stands at 0. Two cuts in a row bring the first to 2, which
    // blocks ordinary cuts; the next season without a cut resets it. The rules above have to read
    // both before they are updated here.
    m_u8GehaltsSerie = gekuerzt ? weiter(m_u8GehaltsSerie) : 0;
    m_u8GehaltsSerieAlt = gekuerzt ? 0 : weiter(m_u8GehaltsSerieAlt);
    MarkChanged(Feld::GehaltsSerie, Feld::GehaltsSerieAlt);
    return regel.grund;
}

// Returns the reason and writes the amount to the reference. If nothing matches, the amount is
// left untouched, and the caller takes its 0 as the sign to try the general rules.
BudgetGrund CVereinskapital::TransferregelEtabliert(const SLage& lage, std::int64_t ueberschuss,
                                                    std::int64_t& budget) const {
    using enum BudgetGrund;
    const auto gewaehre = [&](BudgetGrund grund, int mindestens, int spanne, int zuschlag) {
        budget = ZuInt<std::int64_t>(Anteil(ueberschuss, mindestens, spanne) + zuschlag);
        return grund;
    };
    // Scales a supplement by finance level and division in whole numbers: level 5 with 500,000
    // gives 1,250,000 in the second division.
    const auto nachLiga = [&](int betrag) { return m_u8FinanzStufe * betrag / lage.klasse; };
    CTeam* team = lage.team;

    if (lage.NeuInChampionsLeague()) return gewaehre(TransferNeuInChampionsLeague, 35, 25, m_u8FinanzStufe * 1'500'000);
    if (lage.NeuImEuropapokal()) return gewaehre(TransferNeuImEuropapokal, 35, 25, nachLiga(500'000));
    if (lage.deckung > 1.0 && team->IstAufsteiger()) return gewaehre(TransferAufstieg, 25, 25, nachLiga(200'000));
    // The limit is negative, so moderate debt is tolerated: in the top division assets may go down
    // to just above -800,000.
    if (lage.GedecktUeber(1.0) && team->UebertrifftReferenzziel() && m_i64Vermoegen > -lage.polster / lage.rang &&
        lage.IstKeinFavorit()) {
        return gewaehre(TransferHoeheresZiel, 25, 25, nachLiga(150'000));
    }
    if (lage.GedecktUeber(1.1) && !team->PruefeReferenzziel() && OhneHistorieneintragVorjahr(team) &&
        m_i64Vermoegen > lage.polster && m_u8FinanzStufe > 3) {
        return gewaehre(TransferNeuerAnlauf, 25, 25, nachLiga(150'000));
    }
    if (lage.deckungVorjahr > 1.2 && m_i64Vermoegen > lage.polster) return gewaehre(TransferGutesVorjahr, 25, 15, 0);
    return Keiner;
}

// Decides by the sign of the assets first and the cover second. Assets of exactly 0 match neither
// branch and leave the amount as it was.
BudgetGrund CVereinskapital::TransferregelAllgemein(const SLage& lage, std::int64_t ueberschuss,
                                                    std::int64_t& budget) const {
    using enum BudgetGrund;
    const auto gewaehre = [&](BudgetGrund grund, double betrag) {
        budget = ZuInt<std::int64_t>(betrag);
        return grund;
    };
    if (m_i64Vermoegen > 0) {
        if (lage.deckung > 1.1) return gewaehre(TransferHoherUeberschuss, Anteil(ueberschuss, 35, 25));
        if (lage.deckung >= 1.0) return gewaehre(TransferUeberschuss, Anteil(ueberschuss, 10, 25));
        if (lage.deckung < 1.0) return gewaehre(TransferDefizit, 0);
    } else if (m_i64Vermoegen < 0) {
        // In debt the board releases only 5 to 15 percent of the surplus, against 10 to 35 percent
        // for the same cover with money in hand.
        if (lage.deckung >= 1.0) return gewaehre(TransferUeberschussMitSchulden, Anteil(ueberschuss, 5, 10));
        if (lage.deckung < 1.0) {
            // The club has to sell, for most of what its best-paid player earns.
            std::uint32_t spitzengehalt = 0;
            // Players without a current contract are passed over. A top salary of 2,000,000 gives
            // a budget of -1,600,000, the sum to be raised by sales.
            for (CSpieler* spieler : lage.team->Spieler()) {
                if (const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag())
                    spitzengehalt = std::max(spitzengehalt, vertrag->GetGrundgehalt());
            }
            return gewaehre(TransferVerkaufNoetig, -0.8 * spitzengehalt);
        }
    }
    return Keiner;
}

BudgetGrund CVereinskapital::BerechneTransferbudget() {
    const SLage lage = GetLage();
    if (!lage.liga) return BudgetGrund::Keiner;

    // Takes transfers out of the planned balance, so that the surplus does not depend on the thing
    // being budgeted. A balance of 1,000,000 with 400,000 spent and 100,000 received becomes
    // 1,300,000.
    const std::int64_t ueberschuss =
        Plan().Bilanz() + Plan().Get(GFT_TRANSFER_AUFWAND) - Plan().Get(GFT_TRANSFER_ERTRAG);
    BudgetGrund grund = BudgetGrund::Keiner;
    std::int64_t budget = 0;
    if (lage.amtszeit == AmtszeitStufe::Etabliert && m_pVorjahr)
        grund = TransferregelEtabliert(lage, ueberschuss, budget);
    // The amount can differ from 0 only if the established rules ran, and those require a previous
    // season, so it can be used here without another check.
    if (budget != 0) {
        // Four fifths of what was left last year are carried over, but no more than the surplus
        // and never less than 0. A budget of 1,000,000 with a transfer balance of -400,000 leaves
        // 600,000 and adds 480,000; a surplus of 300,000 would limit that to 300,000.
        const std::int64_t rest = m_pVorjahr->GetBudget(BUDGET_TRANSFER) +
                                  m_pVorjahr->GetGruppenSaldo(FinanzbuchTyp::FB_IST, FinanzGruppe::Transfers);
        budget +=
            std::max<std::int64_t>(std::min(ZuInt<std::int64_t>(0.8 * static_cast<double>(rest)), ueberschuss), 0);
    } else if (lage.amtszeit == AmtszeitStufe::ErstesJahr || m_pVorjahr) {
        // An established manager without a closed season has nothing the board could go by.
        if (const BudgetGrund allgemein = TransferregelAllgemein(lage, ueberschuss, budget);
            allgemein != BudgetGrund::Keiner)
            grund = allgemein;
    }

    // In the two top divisions a budget too small to buy anybody is dropped or topped up.
    if (const int stufe = lage.liga->GetStufe(); stufe == 0 || stufe == 1) {
        // In stage 0 an amount of 349,999 becomes 0, while 350,000 is lifted to 500,000. Dropping
        // replaces the reason found earlier.
        const bool zuGering = budget < (stufe == 0 ? 350'000 : 70'000);
        budget = zuGering ? 0 : std::max<std::int64_t>(budget, stufe == 0 ? 500'000 : 100'000);
        if (zuGering) grund = BudgetGrund::TransferZuGering;
    }
    SetBudgetTransfer(RundeBetragSignifikant(budget));
    return grund;
}

BudgetGrund CVereinskapital::BerechneBudgetAngestellte() {
    using enum BudgetGrund;
    const CTeam* team = GetProfis();
    if (!team) return Keiner;

    std::int64_t basis =
        m_pVorjahr && GetAmtszeitStufe() == AmtszeitStufe::Etabliert ? m_pVorjahr->GetBudget(BUDGET_ANGESTELLTE) : 0;
    // Covers the first year, a missing previous season and a former staff budget of 0, which would
    // otherwise stay 0 whatever the factor.
    if (basis == 0) basis = Plan().Get(GFT_ANGESTELLTE_GEHALT);
    const auto mal = [&](double faktor, BudgetGrund grund) {
        return SetzeGerundet(BUDGET_ANGESTELLTE, static_cast<double>(basis) * faktor, grund);
    };

    const double deckung = Plan().Deckung();
    // Promotion has to be tested before the cover levels: a promoted club with cover 1.3 gets 1.4,
    // not 1.2.
    if (deckung > 1 && team->IstAufsteiger()) return mal(1.4, AngestellteAufstieg);
    if (deckung > 1.25) return mal(1.2, AngestellteHoherUeberschuss);
    if (deckung > 1.1) return mal(1.1, AngestellteUeberschuss);
    if (deckung >= 1) return mal(1.05, AngestellteAusgeglichen);
    if (deckung < 0.9) return mal(0.9, AngestellteHohesDefizit);
    if (deckung < 1) return mal(0.95, AngestellteDefizit);
    return Keiner;
}

BudgetGrund CVereinskapital::BerechneBudgetJugend() {
    using enum BudgetGrund;
    const CVerein* verein = GetVerein();
    const CVereinsbestandteileUser* bestandteile = GetVereinsbestandteileUser(verein);
    // The league is looked up only when the club's facilities exist, so one null test covers both
    // for the code below.
    const CLiga* liga = bestandteile ? verein->GetLiga() : nullptr;
    if (!liga) return Keiner;

    // Worked out wide: a loaded finance level may be any byte, and its square times the rate passes an int.
    const auto groesse = static_cast<double>((5 - liga->GetSpielklasse()) * m_u8FinanzStufe);
    // The rate is multiplied by the square of division rank times finance level. Level 6 in the
    // second division gives 18, and a rate of 3300 then adds 1,069,200 to the camp costs.
    const auto setze = [&](int satz, int zuschlag, BudgetGrund grund) {
        return SetzeGerundet(
            BUDGET_JUGEND,
            static_cast<double>(bestandteile->GetJugendcampKosten()) + satz * groesse * groesse + zuschlag, grund);
    };
    const std::int64_t ueberschuss = Plan().Bilanz();
    if (ueberschuss < 0 && m_i64Vermoegen < 0) {
        if (bestandteile->HatJugendcamp() && GetAmtszeitStufe() == AmtszeitStufe::Etabliert) {
            // Debt beyond 4,000,000 settles the matter without a draw; smaller debt leads to the
            // next case only by chance. The negative supplements lower the budget by a fixed sum.
            if (m_i64Vermoegen < -4'000'000) return setze(2700, -500'000, JugendNotlage);
            if (Hoechstens(20)) return setze(2400, -450'000, JugendCampSchliessen);
        }
        return setze(2100, 0, JugendDefizitMitSchulden);
    }
    if (ueberschuss > 2'500'000 && m_i64Vermoegen >= 2'000'000) {
        return Hoechstens(30) ? setze(3300, 1'700'000, JugendNeuesCamp) : setze(3900, 0, JugendHoherUeberschuss);
    }
    if (ueberschuss > 0 && m_i64Vermoegen >= 0) return setze(3300, 0, JugendUeberschuss);
    // What remains is a mixed picture, such as a surplus with debts or a deficit with money in
    // hand. The assets then decide only the reason, not the amount.
    return setze(2700, 0, m_i64Vermoegen < 0 ? JugendSchulden : JugendNormal);
}

BudgetGrund CVereinskapital::BerechneBudgetBau() {
    using enum BudgetGrund;
    const CTeam* team = GetProfis();
    const CStadion* stadion = team ? GetVerein()->GetStadionFuer(true) : nullptr;
    if (!stadion) return Keiner;

    std::vector<int> ziele;
    team->GetStadionziele(ziele);
    // Removing other goals first means that a list that is not empty contains only goals with a
    // price below.
    std::erase_if(ziele, [](int ziel) { return ziel != 1 && ziel != 2; });
    double vorhaben = 0;
    for (const int ziel : ziele)
        vorhaben += stadion->GetMassnahmeKosten(ziel == 1 ? AnlagenArt::Anlage1 : AnlagenArt::Anlage3);

    const auto ueberschuss = static_cast<double>(Plan().Bilanz());
    const bool hatGeld = m_i64Vermoegen > 0 && ueberschuss > 0;
    // Planned projects are budgeted in full even without money; the fifth of the surplus is an
    // extra. Costs of 3,000,000 and a surplus of 1,000,000 give 3,200,000.
    if (!ziele.empty() && hatGeld)
        return SetzeGerundet(BUDGET_BAU, vorhaben + std::trunc(0.2 * ueberschuss), BauVorhabenUndUeberschuss);
    if (!ziele.empty()) return SetzeGerundet(BUDGET_BAU, vorhaben, BauVorhaben);
    if (!hatGeld) return SetzeGerundet(BUDGET_BAU, 0, BauKeinGeld);
    if (Hoechstens(10)) return SetzeGerundet(BUDGET_BAU, 0.4 * ueberschuss, BauGrosszuegig);
    // This second draw happens only after the first has failed, so its chance applies to the
    // remaining cases.
    if (Hoechstens(20)) return SetzeGerundet(BUDGET_BAU, 0.25 * ueberschuss, BauErhoeht);
    return SetzeGerundet(BUDGET_BAU, 0.1 * ueberschuss, BauNormal);
}

BudgetGrund CVereinskapital::BerechneBudgetPR() {
    const CVerein* verein = GetVerein();
    const CLiga* liga = verein ? verein->GetLiga() : nullptr;
    const int klasse = liga ? liga->GetSpielklasse() : 0;
    // Stands for a missing club or league too, and keeps the divisions below from dividing by
    // zero.
    if (klasse == 0) return BudgetGrund::Keiner;

    // Dividing twice makes the budget fall with the square of the division: level 6 gives 900,000
    // in the first and 225,000 in the second. It is then scaled by income over expenses, so 12
    // million against 10 million turns 225,000 into 270,000.
    const double basis = m_u8FinanzStufe * 150'000 / klasse / klasse;
    const auto ausgaben = static_cast<double>(Plan().Ausgaben());
    return SetzeGerundet(BUDGET_PR, ausgaben == 0 ? basis : basis * static_cast<double>(Plan().Einnahmen()) / ausgaben,
                         BudgetGrund::PR);
}
