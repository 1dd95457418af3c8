// Asking the board for a higher budget, and the president for money.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <optional>

using enum GFTKategorie;
using enum BudgetTyp;
using enum BudgetAnfrageErgebnis;

namespace {

// Answers a club's budget requests and works out the president's grants. BeantworteBudgetanfrage
// notes the request in m_mapBudgetAnfragen, runs the shared refusals in PruefeAnfrage, then passes
// to the salary, transfer or remaining-budget method; a grant is kept in that map as BEWILLIGT,
// and later requests are judged by it. The salary and transfer paths also share m_bBudgetErhoeht.
// PraesidentenZuschuss fills an SZuschussLage with the club's figures and tries its three stages
// in order, booking the first amount that reaches the division's floor.
constexpr std::int32_t BEWILLIGT = 1;

bool MitChance(int prozent) { return GetRandom()->RandRange(1, 100) <= prozent; }

/// The strongest of the six best players who will be out for eight weeks or more, or null.
const CSpieler* VerletzterLeistungstraeger(const CTeam* team) {
    std::vector<CSpieler*> kader = team->Spieler();
    std::sort(kader.begin(), kader.end(), VergleicheSpielerNachStaerke);
    // The size is only ever cut, never raised, so a squad of fewer than six gains no null pointers
    // for the loop to dereference.
    kader.resize(std::min<std::size_t>(kader.size(), 6));
    for (CSpieler* spieler : kader) {
        const CVerletzung* verletzung = spieler->IstVerletzt() ? spieler->GetVerletzungObjekt() : nullptr;
        if (verletzung && verletzung->GetRestwochen() >= 8) return spieler;
    }
    return nullptr;
}

bool IstAufKurs(const CTeam* team) { return team->IstSaisonzielErreicht(ZielBereich::Liga, 0, false); }

/// What the president looks at before he gives money.
struct SZuschussLage {
    double bilanzVorjahr;
    // Planned player wages, the yardstick for surplus and capital in every stage.
    double gehaelter;
    double vermoegen;
    double auslastung; ///< The planned wages in percent of the salary budget.
    int charakter;
    int privatvermoegen;

    // Also the last valid index of the tables by private wealth in FuerGehaelter.
    static constexpr int STEINREICH = 4;

    /// He gives more to a manager who uses his salary budget.
    double NachAuslastung(double hoechstens) const {
        // Each band excludes its upper bound: 97 percent gives 0.9, exactly 100 gives 1.1, and
        // from 110 the caller's own cap applies. Below 85 the factor of 0 wipes out the whole
        // percentage.
        return auslastung < 85    ? 0
               : auslastung < 90  ? 0.3
               : auslastung < 95  ? 0.6
               : auslastung < 100 ? 0.9
               : auslastung < 110 ? 1.1
                                  : hoechstens;
    }

    // A negative share asks for debt of that size: with wages of 10 million, Unter(-0.3) holds
    // only when the capital is below minus 3 million. Unter(0) simply means the club is in debt.
    bool Unter(double anteilDerGehaelter) const { return vermoegen < anteilDerGehaelter * gehaelter; }

    // Each stage gives its amount, or nothing when its rule does not apply: in the fifth division the floor is 0,
    // and an amount of 0 is then a grant.
    std::optional<double> AusUeberschuss() const {
        // Nine entries, so charakter must lie between 0 and 8; PraesidentenZuschuss clamps it
        // before building the struct.
        constexpr double CHARAKTER[] = {1.0, 1.25, 1.0, 1.1, 1.0, 0.9, 1.1, 0.75, 0.9};
        if (bilanzVorjahr <= 0.25 * gehaelter) return std::nullopt;
        // Example: character factor 1.25, no extra for wealth and 97 percent usage give 1.25 * 35
        // * 0.9 = 39.375. With capital at half the wages the next factor is 1, so a surplus of 4
        // million yields 1,575,000.
        double prozent = CHARAKTER[charakter] * 35 * (privatvermoegen == STEINREICH ? 1.3 : 1) * NachAuslastung(1.2);
        // The first match wins, so the thresholds must stay in ascending order. Debt beyond 30
        // percent of the wages makes the factor 0, and the check for 0.2 below then ends the
        // stage.
        prozent *= Unter(-0.3)  ? 0
                   : Unter(0)   ? 0.3
                   : Unter(0.3) ? 0.75
                   : Unter(0.6) ? 1
                   : Unter(1)   ? 1.2
                   : Unter(2)   ? 1.3
                                : 1.4;
        const double anteil = prozent * 0.01;
        if (anteil < 0.2) return std::nullopt;
        return bilanzVorjahr * anteil;
    }

    // Takes its share from the capital, not from last year's surplus, which only has to be
    // positive. Example: factor 1.0 and 105 percent usage give 27.5; capital of 1.5 times the
    // wages raises that to 30.25 percent of the capital.
    std::optional<double> AusVermoegen() const {
        constexpr double CHARAKTER[] = {1.0, 1.15, 0.9, 1.0, 0.9, 0.8, 1.0, 0.7, 0.8};
        if (vermoegen <= gehaelter || bilanzVorjahr <= 0) return std::nullopt;
        double prozent = CHARAKTER[charakter] * 25 * (privatvermoegen == STEINREICH ? 1.1 : 1) * NachAuslastung(1.15);
        prozent *= Unter(1.4) ? 1 : Unter(2) ? 1.1 : 1.2;
        return prozent * 0.01 * vermoegen;
    }

    std::optional<double> FuerGehaelter(const CTeam* team, const CLiga* liga) const {
        // By league level and private wealth.
        constexpr int CHANCE[4][5] = {
            {0, 0, 0, 0, 0}, {0, 20, 40, 0, 20}, {40, 80, 20, 40, 80}, {100, 100, 100, 100, 100}};
        constexpr double PROZENT[] = {15, 7.5, 15, 22.5, 37.5};
        const int stufe = liga->GetStufe();
        // Guards both table lookups, since privatvermoegen arrives unclamped and CHANCE has rows
        // only for levels 0 to 3. The fifth division, level 4, therefore leaves here.
        if (stufe < 0 || stufe > 3 || privatvermoegen < 0 || privatvermoegen > STEINREICH || !Unter(1.3))
            return std::nullopt;
        if (Zufall(100) >= CHANCE[stufe][privatvermoegen] || auslastung <= 90) return std::nullopt;
        if (privatvermoegen == STEINREICH ? team->GetInternationaleKlasse() == 6 : StaerkstesTeam(liga) == team)
            return std::nullopt;
        // Deep debt gives a flat 2 percent whatever his wealth. Otherwise, wealth 3 with capital
        // at 0.2 of the wages gives 22.5 * 1.2 = 27 percent of the wages.
        const double prozent = Unter(-0.3) ? 2
                                           : PROZENT[privatvermoegen] * (Unter(0)     ? 1.5
                                                                         : Unter(0.3) ? 1.2
                                                                         : Unter(0.6) ? 1
                                                                         : Unter(1)   ? 0.8
                                                                                      : 0.5);
        return prozent * 0.01 * gehaelter;
    }

    // Missing teams count as strength 0 and can't win. On a tie the team listed first stays, and
    // the result is null when no team has a strength above 0.
    static const CTeam* StaerkstesTeam(const CLiga* liga) {
        const CTeam* bestes = nullptr;
        int besteStaerke = 0;
        for (const int id : liga->GetTeamIds()) {
            const CTeam* team = GetTeam(id);
            const int staerke = team ? ZuInt(team->GetKaderstaerke()) : 0;
            if (staerke <= besteStaerke) continue;
            bestes = team;
            besteStaerke = staerke;
        }
        return bestes;
    }
};

std::int32_t ZahleZuschuss(CVerein* verein, double betrag) {
    // The cap comes before the conversion so that the amount fits 32 bits. The integer division
    // then rounds down to full 100,000s: 1,575,000 becomes 1,500,000.
    const std::int32_t zuschuss = ZuInt(std::min(betrag, 100'000'000.0)) / 100'000 * 100'000;
    BucheVereinsgeld(verein, GFT_SONSTIGES_SONSTIGES_ERTRAG, 0, zuschuss);
    return zuschuss;
}

} // namespace

struct CVereinskapital::SAnfrage {
    BudgetTyp typ;
    CVerein* verein;
    CTeam* team;
    int klasse;
    float deckung;
    // Both references point at the caller's variables, so a method that writes here answers the
    // caller directly, and the struct must not outlive the call.
    std::int32_t& wert1;
    std::int32_t& wert2;
};

BudgetAnfrageErgebnis CVereinskapital::BeantworteBudgetanfrage(BudgetTyp typ, std::int32_t& wert1,
                                                               std::int32_t& wert2) {
    // Set before any return, so an answer that carries no value leaves -1 in both.
    wert1 = wert2 = -1;
    CVerein* verein = GetVerein();
    const CLiga* liga = verein && verein->GetUserObjekt() ? verein->GetLiga() : nullptr;
    if (!liga || typ < BUDGET_GEHALT || typ > BUDGET_PR) return Keines;

    MarkChanged();
    // The request is entered before it is checked, so refused ones count towards the limit in
    // PruefeAnfrage too. try_emplace leaves an existing entry alone, which preserves an earlier
    // BEWILLIGT.
    m_mapBudgetAnfragen.try_emplace(typ, 0);
    // The division is held at 1 or more because the transfer limit divides by its cube.
    SAnfrage anfrage{
        typ,   verein, GetProfis(), std::max(liga->GetSpielklasse(), 1), static_cast<float>(Prognose().Deckung()),
        wert1, wert2};
    if (const BudgetAnfrageErgebnis absage = PruefeAnfrage(anfrage); absage != Keines) return absage;
    if (typ == BUDGET_GEHALT) return BeantworteGehaltsanfrage(anfrage);
    if (typ == BUDGET_TRANSFER) return BeantworteTransferanfrage(anfrage);
    return BeantworteSonstigeAnfrage(typ);
}

// Keines means that nothing stands against the request. The order matters: the first reason that
// applies is the one reported, and only the last two cost the manager the board's trust.
BudgetAnfrageErgebnis CVereinskapital::PruefeAnfrage(SAnfrage& anfrage) {
    constexpr int VERTRAUENSVERLUST = 5;
    const int rang = 5 - anfrage.klasse;
    if (anfrage.deckung < 0.8f) return HohesDefizit;
    // Weak coverage is forgiven when there are reserves: 4 * 4 * 100,000 = 1.6 million in division
    // 1, but 400,000 in division 3.
    if (anfrage.deckung < 0.9f && m_i64Vermoegen < rang * rang * 100'000) return DefizitOhneRuecklagen;
    if (Heute() < CDatum(GetSaisonjahr(), 10, 1)) return ZuFrueh;
    if (m_mapBudgetAnfragen[anfrage.typ] == BEWILLIGT) return SchonErhoeht;
    // The current request is already in the map, so asking for a third kind of budget is refused
    // here even if the first two were turned down.
    if (m_mapBudgetAnfragen.size() >= 3) return ZuVieleAnfragen;
    if (anfrage.verein->GetVorstandsvertrauen() < 65) return ZuWenigVertrauen;

    // In some years the board takes it badly when an indebted club is asked for more pay.
    if (IstEinsVon(anfrage.typ, BUDGET_GEHALT, BUDGET_ANGESTELLTE) && m_i64Vermoegen < 0 &&
        IstEinsVon(GetSaisonjahr() % 10, 1, 4, 8)) {
        anfrage.verein->AendereVorstandsvertrauen(-VERTRAUENSVERLUST);
        return Schulden;
    }
    // A grant for the requested type has already returned SchonErhoeht, so one found here belongs
    // to another budget, whose type goes back in wert1.
    for (const auto& [typ, stand] : m_mapBudgetAnfragen) {
        if (stand != BEWILLIGT) continue;
        anfrage.wert1 = Zahl(typ);
        anfrage.verein->AendereVorstandsvertrauen(-VERTRAUENSVERLUST);
        return AnderesBudgetErhoeht;
    }
    return Keines;
}

// Scales the present budget, so 2,000,000 at 1.05 becomes about 2,100,000. Transfer grants don't
// pass through here, as they add a sum instead.
void CVereinskapital::Bewillige(BudgetTyp typ, float faktor) {
    m_mapBudgetAnfragen[typ] = BEWILLIGT;
    SetBudget(typ, Mal<std::int64_t>(static_cast<double>(GetBudget(typ)), faktor));
}

BudgetAnfrageErgebnis CVereinskapital::BeantworteGehaltsanfrage(SAnfrage& anfrage) {
    const auto bewillige = [this](BudgetAnfrageErgebnis ergebnis) {
        Bewillige(BUDGET_GEHALT, 1.05f);
        return ergebnis;
    };
    const bool aufKurs = IstAufKurs(anfrage.team);
    const CSpieler* verletzter = VerletzterLeistungstraeger(anfrage.team);
    if (aufKurs && !verletzter) return GehaltNichtNoetig;
    // The flag is shared with the transfer request, so an injury can justify only one of the two
    // while it is set.
    if (verletzter && !m_bBudgetErhoeht) {
        SetBudgetErhoeht(true);
        anfrage.wert1 = verletzter->GetId();
        return bewillige(GehaltWegenVerletzung);
    }
    if (!aufKurs && anfrage.deckung > 1.1f) return bewillige(GehaltWegenSaisonziel);
    // A team behind its target was already granted above 1.1, so this roll is reached only by one
    // on course whose injury argument is used up. A failed roll falls through to the next: at
    // coverage 1.3 the chances of 45, 25 and 10 percent add up to about 63.
    if (anfrage.deckung > 1.2f && MitChance(45)) return bewillige(GehaltHoherUeberschuss);
    if (anfrage.deckung > 1.1f && MitChance(25)) return bewillige(GehaltUeberschuss);
    if (anfrage.deckung > 1.0f && MitChance(10)) return bewillige(GehaltKleinerUeberschuss);
    return GehaltAbgelehnt;
}

BudgetAnfrageErgebnis CVereinskapital::BeantworteTransferanfrage(SAnfrage& anfrage) {
    if (Heute() - GetWinterTransferEnde() > 0) return TransferZuSpaet;
    const CSpieler* verletzter = VerletzterLeistungstraeger(anfrage.team);
    if (IstAufKurs(anfrage.team) && !verletzter) return TransferNichtNoetig;

    // A grant is a share of what the best-paid player is worth.
    const std::vector<CSpieler*> kader = anfrage.team->Spieler();
    // Must precede the search below, whose result is dereferenced and would be the end iterator
    // for an empty squad.
    if (kader.empty()) return TransferAbgelehnt;
    CSpieler* spitzenverdiener = *std::min_element(kader.begin(), kader.end(), VergleicheGrundgehalt);
    // The amount is written to whichever output the caller names: wert2 for an injury, where wert1
    // holds a player's ID, and wert1 otherwise.
    const auto bewillige = [&](BudgetAnfrageErgebnis ergebnis, float anteil, std::int32_t& betrag) {
        // The limit falls with the cube of the division: at FinanzStufe 4 it is 6,000,000 in
        // division 1, 750,000 in division 2 and 222,222 in division 3.
        const std::int32_t grenze =
            anfrage.verein->FinanzStufe() * 1'500'000 / (anfrage.klasse * anfrage.klasse * anfrage.klasse);
        betrag = std::min(Mal(static_cast<std::uint32_t>(spitzenverdiener->GetMarktwert(true, 0)), anteil), grenze);
        m_mapBudgetAnfragen[BUDGET_TRANSFER] = BEWILLIGT;
        AddBudgetTransfer(betrag);
        return ergebnis;
    };
    if (verletzter && !m_bBudgetErhoeht) {
        SetBudgetErhoeht(true);
        anfrage.wert1 = spitzenverdiener->GetId();
        return bewillige(TransferWegenVerletzung, 0.6f, anfrage.wert2);
    }
    // Stricter than the salary request, which accepts any miss of the target. The user object was
    // checked in BeantworteBudgetanfrage.
    if (anfrage.verein->GetUserObjekt()->BerechneSaisonzielDifferenz(anfrage.team) < -1 && anfrage.deckung > 1.1f) {
        return bewillige(TransferWegenSaisonziel, 0.4f, anfrage.wert1);
    }
    if (anfrage.deckung > 1.2f && MitChance(45)) return bewillige(TransferHoherUeberschuss, 0.6f, anfrage.wert1);
    if (anfrage.deckung > 1.1f && MitChance(25)) return bewillige(TransferUeberschuss, 0.3f, anfrage.wert1);
    if (anfrage.deckung > 1.0f && MitChance(5)) return bewillige(TransferKleinerUeberschuss, 0.3f, anfrage.wert1);
    return TransferAbgelehnt;
}

BudgetAnfrageErgebnis CVereinskapital::BeantworteSonstigeAnfrage(BudgetTyp typ) {
    const bool bau = typ == BUDGET_BAU;
    const bool personal = typ == BUDGET_ANGESTELLTE;
    // A percentage rise on 0 would still be 0.
    if (bau && GetBudget(typ) == 0) return BauOhneBudget;

    const std::int32_t status = GetBudgetAnfrageStatus(typ);
    // Only status 1 and 2 have a chance; any other falls through to the refusal. The better status
    // doubles the rise for building, while the other budgets get 5 percent either way.
    if (status == 1 && MitChance(20)) {
        Bewillige(typ, bau ? 1.1f : 1.05f);
        return bau ? BauKnappBewilligt : personal ? AngestellteKnappBewilligt : JugendOderPRKnappBewilligt;
    }
    if (status == 2 && MitChance(75)) {
        Bewillige(typ, bau ? 1.2f : 1.05f);
        return bau ? BauBewilligt : personal ? AngestellteBewilligt : JugendOderPRBewilligt;
    }
    return bau ? BauAbgelehnt : personal ? AngestellteAbgelehnt : JugendOderPRAbgelehnt;
}

SSaisonbewertung CVereinskapital::GetSaisonbewertung() {
    SSaisonbewertung bewertung;
    // Not a mere query: this call books the money and stores the day of the grant.
    bewertung.m_eErgebnis = PraesidentenZuschuss(bewertung.m_iBetragA, bewertung.m_iBetragB);
    return bewertung;
}

ZuschussArt CVereinskapital::PraesidentenZuschuss(std::int32_t& betragA, std::int32_t& betragB) {
    constexpr std::int32_t SPERRFRIST_TAGE = 720;
    CVerein* verein = GetVerein();
    CVereinsbestandteileUser* bestandteile = GetVereinsbestandteileUser(verein);
    if (!m_pVorjahr || !bestandteile) return ZuschussArt::Keiner;
    const CLiga* liga = verein->GetLiga();
    const IPraesident* praesident = verein->GetPraesident();
    if (!liga || !praesident) return ZuschussArt::Keiner;

    double gehaelter = 0;
    // Walks the enum by number, so every category placed between these two counts as wages.
    for (int k = Zahl(GFT_SPIELERGEHAELTER_PRO_FESTGEHALT); k <= Zahl(GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE); ++k) {
        gehaelter += static_cast<double>(Plan().Get(static_cast<GFTKategorie>(k)));
    }
    // The values follow the field order of SZuschussLage. The budget is raised to at least 1 so
    // that the usage never divides by zero.
    const SZuschussLage lage{static_cast<double>(m_pVorjahr->Ist().Bilanz()),
                             gehaelter,
                             static_cast<double>(m_i64Vermoegen),
                             gehaelter * 100 / static_cast<double>(std::max<std::int64_t>(GetBudget(BUDGET_GEHALT), 1)),
                             std::clamp(praesident->GetCharakter(), 0, 8),
                             praesident->GetPrivatvermoegen()};
    // The floor is 1.6 million at level 0, 100,000 at level 3 and 0 at level 4.
    const int rang = 4 - liga->GetStufe();
    const double mindestens = rang * rang * 100'000;

    // The president gives at most once a season, however often the manager asks: the day of his last grant is kept
    // with the club, and a grant made since this season began answers every further request with none. The day of
    // his last share of the capital, which alone keeps that share back for two years, is kept apart from it.
    const auto heute = static_cast<std::int32_t>(Heute().GetJulianisch());
    const std::int32_t letzterZuschuss = bestandteile->GetFinanztag();
    const std::int32_t letzteGabe = std::max(bestandteile->GetLetzterZuschusstag(), letzterZuschuss);
    if (letzteGabe != 0 && letzteGabe >= static_cast<std::int32_t>(GetSaisonbeginn().GetJulianisch())) {
        return ZuschussArt::Keiner;
    }
    // Every stage pays through this, so no grant can miss the day that blocks the next one this
    // season.
    const auto zahle = [&](double betrag) {
        bestandteile->SetLetzterZuschusstag(heute);
        return ZahleZuschuss(verein, betrag);
    };

    // An amount below the floor doesn't end the request; the next stage is tried.
    if (const std::optional<double> betrag = lage.AusUeberschuss(); betrag && *betrag >= mindestens) {
        betragA = zahle(*betrag);
        return ZuschussArt::AusUeberschuss;
    }
    const bool gesperrt = letzterZuschuss != 0 && heute - letzterZuschuss <= SPERRFRIST_TAGE;
    if (const std::optional<double> betrag = gesperrt ? std::nullopt : lage.AusVermoegen();
        betrag && *betrag >= mindestens) {
        bestandteile->SetFinanztag(heute);
        betragA = zahle(*betrag);
        return ZuschussArt::AusVermoegen;
    }
    if (const std::optional<double> betrag = lage.FuerGehaelter(GetProfis(), liga); betrag && *betrag >= mindestens) {
        betragB = zahle(*betrag);
        // Here betragB is the sum booked and betragA only a part of it, which grows with the
        // capital: of 1,000,000 it is 300,000 for a club in debt and 800,000 once the capital
        // covers the wages.
        betragA = ZuInt(betragB * (lage.Unter(0) ? 0.3 : lage.Unter(0.5) ? 0.5 : lage.Unter(1) ? 0.6 : 0.8));
        return ZuschussArt::FuerGehaelter;
    }
    return ZuschussArt::Keiner;
}
