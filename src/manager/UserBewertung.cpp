// The board's review of a manager's season.

#include <cmath>

#include "cups/international/Europapokale.h"
#include "manager/UserUmfeld.h"

namespace {

// The groups of the books that the budgets are judged by.
constexpr FinanzGruppe kProfigehaelter = FinanzGruppe::Profis, kAmateurgehaelter = FinanzGruppe::Amateure,
                       kAngestellte = FinanzGruppe::Angestellte, kJugend = FinanzGruppe::Jugend,
                       kTransfers = FinanzGruppe::Transfers, kPR = FinanzGruppe::PR, kBau = FinanzGruppe::Bau;
// The places of the budgets among the six of the books.
constexpr std::size_t kGehaltsbudget = BudgetIndex(BudgetTyp::BUDGET_GEHALT),
                      kTransferbudget = BudgetIndex(BudgetTyp::BUDGET_TRANSFER),
                      kPersonalbudget = BudgetIndex(BudgetTyp::BUDGET_ANGESTELLTE),
                      kJugendbudget = BudgetIndex(BudgetTyp::BUDGET_JUGEND),
                      kBaubudget = BudgetIndex(BudgetTyp::BUDGET_BAU), kPRbudget = BudgetIndex(BudgetTyp::BUDGET_PR);

// A cup names its last winner until its final is played: before that, its holder won it last season, not this one.
bool HatGewonnen(const CPokal& pokal, int teamId) {
    return pokal.IstBeendet() && pokal.GetTitelverteidiger() == teamId;
}

// Once the final has been played this holds for both finalists, the winner included, and before
// that for nobody.
bool IstFinalist(const CPokal& pokal, int teamId) {
    return pokal.IstBeendet() && IstEinsVon(teamId, pokal.GetTitelverteidiger(), pokal.GetVorjahresfinalist());
}

// Gathers one verdict for one manager. The constructor dereferences club, squad, league and books
// unchecked, so they must exist before an object is built. The scores are only ever added to
// m_Ergebnis, so the caller has to hand it over reset.
class CBewertung {
public:
    // At mid-season the finances are read from the forecast book, at the end of the season from
    // the actual one.
    CBewertung(const CUser& user, SVorstandsbewertung& ergebnis, bool mitte)
        : m_Verein(*user.GetVereinObjekt()), m_Team(*user.GetProfis()), m_Liga(*user.GetLiga()),
          m_Buecher(*user.GetFinanzen()), m_Ergebnis(ergebnis), m_bMitte(mitte),
          m_eBuch(mitte ? FinanzbuchTyp::FB_PROGNOSE : FinanzbuchTyp::FB_IST) {}

    void Sport(const CDatum& vertragsbeginn) {
        const int finanzen = m_Verein.FinanzStufe();
        const int differenz = CUser::BerechneSaisonzielDifferenz(&m_Team);
        CDatum winter(GetSaisonjahr() + 1, 6, 1);
        winter.SetErsteKalenderwoche();
        // Reaching one of the two top goals at the end of the season replaces the table below with
        // a larger reward that shrinks as FinanzStufe rises: level 3 gives 13 - 3 = 10.
        if (!m_bMitte && IstEinsVon(m_Team.GetSaisonziel(), SaisonzielTyp::Meisterschaft, SaisonzielTyp::Aufstieg) &&
            IstZielErreicht(&m_Team)) {
            m_Ergebnis.m_i16Sport += 13 - finanzen;
        } else {
            // Relegation costs extra on top of the table value that follows. At level 3 this is
            // -2.5 * 3 - 0.5 = -8, and with a difference of -2 another -8 is added, -16 in all.
            if (!m_bMitte && m_Liga.IstAbstiegsplatzTeam(m_Team.GetId()) && vertragsbeginn < winter - 7 &&
                SeitWinterImAmt(vertragsbeginn))
                m_Ergebnis.m_i16Sport += ZuInt(-2.5 * finanzen - 0.5);
            // The difference is limited to -2..2 and shifted by 2 to give the index, so meeting
            // the goal exactly (index 2) earns 1 point in both tables.
            m_Ergebnis.m_i16Sport += (m_bMitte ? std::array{-4, -1, 1, 2, 4}
                                               : std::array{-8, -6, 1, 3, 5})[std::clamp(differenz, -2, 2) + 2];
        }
        Pokal(m_Team.GetNatPokal(), true);
        Pokal(m_Team.GetIntPokalObjekt(), false);
        for (const auto& [typ, punkte] : {std::pair{PokalTyp::Weltpokal, 2}, {PokalTyp::EuroSuperCup, 1}}) {
            const CPokal* pokal = CPokal::GetPokalByTyp(typ);
            if (pokal && HatGewonnen(*pokal, m_Team.GetId())) Werte(punkte + 1, punkte);
        }
        // This has to come last: the interim verdict reads the sport score and the cup note that
        // the calls above have built up.
        if (m_bMitte) m_Ergebnis.m_iZwischenurteil = Zwischenurteil(differenz);
    }

    void Finanzen() {
        // At mid-season the overall judgement is skipped and the budgets are always scored one by
        // one. At the end of the season that happens only when the overall judgement returns
        // false.
        if (m_bMitte || !UrteileUeberBudgets()) BewerteBudgets();
        if (!m_bMitte) Ziele();
        if (m_Buecher.GetBilanz(m_eBuch) <= 0) return;
        // A profit excuses most of what else went wrong.
        for (std::int16_t* wert : {&m_Ergebnis.m_i16Budgets, &m_Ergebnis.m_i16Zusatzziel, &m_Ergebnis.m_i16Forderungen,
                                   &m_Ergebnis.m_i16Finanzziel}) {
            // Integer division drops the remainder towards zero, so -8 becomes -2 and a small
            // penalty such as -3 disappears. The sport score is not eased.
            if (*wert < 0) *wert /= 4;
        }
    }

private:
    // A manager is blamed for the drop only when he has had the squad for longer than the run-in since January.
    bool SeitWinterImAmt(const CDatum& vertragsbeginn) const {
        const CDatum ende = m_Verein.GetLand() ? m_Verein.GetLand()->GetSaisonende(true) : GetSaisonende(true);
        const int imAmt = std::max(ende - vertragsbeginn, 0);
        const int seitJanuar = std::max(ende - CDatum(ende.GetJahr(), 1, 31, 23), 0);
        // Both spans run to the same season end, so a contract begun on 10 January exceeds the
        // second one, while one begun on 20 February does not.
        return imAmt > seitJanuar;
    }

    std::int64_t Ausgaben(FinanzGruppe gruppe) const { return m_Buecher.GetAusgabenGruppe(m_eBuch, gruppe); }
    /// In the order of the budgets.
    Budgets Verbrauch() const {
        // The order must match the BudgetIndex places, because the result is compared element by
        // element with GetBudgets(). Transfers are net, so the entry turns negative when sales
        // bring in more than purchases cost.
        return {Ausgaben(kProfigehaelter) + Ausgaben(kAmateurgehaelter),
                Ausgaben(kTransfers) - m_Buecher.GetEinnahmenGruppe(m_eBuch, kTransfers),
                Ausgaben(kAngestellte),
                Ausgaben(kJugend),
                Ausgaben(kBau),
                Ausgaben(kPR)};
    }

    void Werte(int amEnde, int inDerMitte) {
        m_Ergebnis.m_i16Sport += m_bMitte ? inDerMitte : amEnde;
        // The cup note takes the mid-season value in either mode; Zwischenurteil looks only at
        // whether it is negative.
        m_iPokalnote += inDerMitte;
    }

    void Pokal(const CPokal* pokal, bool national) {
        if (!pokal) return;
        if (HatGewonnen(*pokal, m_Team.GetId())) {
            // A win pays by FinanzStufe and counts double internationally: at level 3 it is 6
            // points for the national cup and 12 for the international one. It bypasses Werte, so
            // the cup note stays as it was.
            m_Ergebnis.m_i16Sport += (national ? 1 : 2) * (9 - m_Verein.FinanzStufe());
            return;
        }
        // A team that enters in a later round has not had its chance yet and is not judged.
        if (pokal->GetEinstiegsrunde(&m_Team) > static_cast<int>(pokal->GetAktuelleRunde())) return;
        const int aus = pokal->GetAusscheidungsrunde(m_Team.GetId());
        // An elimination round of -1 means the team is still in, so the current round stands in
        // for it. The result is the number of rounds beyond the target, negative when short of it.
        const int vorsprung = std::clamp<int>((aus == -1 ? static_cast<int>(pokal->GetAktuelleRunde()) : aus) -
                                                  CUser::BerechnePokalziel(&m_Team, national),
                                              -2, 2);
        // A team still in the cup never loses points, even when it is behind its target.
        if (aus == -1) return Werte(std::max(vorsprung + 1, 0), vorsprung < 0 ? 1 : national ? 3 : 4);
        // After elimination, one round short of the target (index 1) costs 2 points nationally and
        // 3 internationally at the end of the season, but 1 and 2 at mid-season.
        Werte((national ? std::array{-4, -2, 1, 2, 3} : std::array{-6, -3, 1, 3, 4})[vorsprung + 2],
              (vorsprung < 0 ? -1 : 1) * (national ? 1 : 2));
        if (vorsprung < 0 && !m_bMitte) Konkret(m_Verein.GetFans())->AddZufriedenheit(-3);
    }

    // Picks the number of the interim verdict, first by the distance to the season goal, then by
    // cup form. Without a national cup the cup note is disregarded, as the !pokal branches show.
    // Places count from 0, so 0 is the leader.
    int Zwischenurteil(int differenz) const {
        const bool pokal = m_Team.GetNatPokal(), schlecht = m_iPokalnote < 0,
                   erster = m_Liga.Platzierung(m_Team.GetId()) == 0;
        const int sport = m_Ergebnis.m_i16Sport;
        if (differenz >= 2) return (erster && sport > 0) || !pokal ? 5 : schlecht ? 7 : 6;
        if (differenz == 1) return erster && (sport > 0 || !pokal) ? 8 : !schlecht || !pokal ? 9 : sport >= 0 ? 11 : 10;
        if (differenz == 0) return !pokal ? 19 : schlecht ? 17 : 16;
        if (differenz == -1) return !pokal ? 18 : schlecht ? 15 : 14;
        return schlecht ? 13 : 12;
    }

    /// False when the budgets have to be looked at one by one.
    bool UrteileUeberBudgets() {
        const Budgets verbrauch = Verbrauch(), budget = m_Buecher.GetBudgets();
        bool ueberzogen = false, leicht = false;
        for (std::size_t i = 0; i < budget.size(); ++i) {
            ueberzogen |= verbrauch[i] > budget[i];
            // Transfers are judged by their balance, which must stay above -1.1 times the budget; the others may
            // spend up to 1.1 times theirs.
            const double grenze = 1.1 * static_cast<double>(budget[i]);
            const auto ausgabe = static_cast<double>(verbrauch[i]);
            // An overrun is slight up to a tenth: with a wage budget of 1,000,000, spending
            // 1,050,000 is slight and 1,200,000 is not. For a zero or negative budget the limit is
            // not above the budget itself, so no overrun of it counts as slight.
            leicht |= verbrauch[i] > budget[i] && (i == kTransferbudget ? ausgabe < grenze : ausgabe <= grenze);
        }
        const bool imPlan = m_Buecher.GetBilanz(m_eBuch) >= m_Buecher.GetTransferspielraum();
        if (imPlan && !ueberzogen) m_Ergebnis.m_i16Budgets += 3;
        // Only verdict 0, an overrun together with a balance below plan, makes this return false
        // and sends Finanzen on to the single budgets. Verdict 4 is a balance below plan with
        // every budget kept.
        m_Ergebnis.m_iFinanzurteil = imPlan ? (!ueberzogen ? 1 : leicht ? 3 : 2) : ueberzogen ? 0 : 4;
        return m_Ergebnis.m_iFinanzurteil != 0;
    }

    void BewerteBudgets() {
        const Budgets verbrauch = Verbrauch(), budget = m_Buecher.GetBudgets();
        // The penalties are halved by a profit in the actual book, even at mid-season when the
        // spending comes from the forecast.
        const int teiler = m_Buecher.GetBilanz(FinanzbuchTyp::FB_IST) > 0 ? 2 : 1;
        for (const auto& [i, gewicht] :
             {std::pair{kGehaltsbudget, 1.0}, {kPersonalbudget, 0.7}, {kJugendbudget, 0.7}, {kPRbudget, 0.6}}) {
            // The second test also keeps the division below away from zero. A kept wage budget
            // earns a point in both modes, the other three only at mid-season.
            if (verbrauch[i] <= budget[i] || verbrauch[i] <= 0) {
                m_Ergebnis.m_i16Budgets += i == kGehaltsbudget || m_bMitte;
                continue;
            }
            // This is the share of the spending that the budget did not cover, scaled up. Spending
            // 1,000,000 against 800,000 gives 0.2, so 2 at the end of the season and 2.8 at
            // mid-season. It is positive here, as the power of 1.5 requires.
            const double ueberzug =
                (m_bMitte ? 14 : 10) * (1 - static_cast<double>(budget[i]) / static_cast<double>(verbrauch[i]));
            // The penalty grows faster than the overrun: a value of 2 gives about 0.5 - (2.83 +
            // 0.9) = -3.2 for wages. Budgets other than wages stop at -20 before the halving, and
            // any overrun costs at least 1 point.
            const int strafe = ZuInt(0.5 - (std::pow(ueberzug, 1.5) + 0.9f) * gewicht);
            // A budget below nothing makes the wage penalty boundless: the score stops at the most it can lose, where
            // the penalty wrapped to a gain.
            AddiereBegrenzt(m_Ergebnis.m_i16Budgets,
                            std::min((i == kGehaltsbudget ? strafe : std::max(strafe, -20)) / teiler, -1));
        }
        // Transfers and building are scored by the amount left over, not by a share; a negative
        // balance means overspent.
        CUser::BewerteBudgetsaldo(&m_Verein, m_Ergebnis, budget[kTransferbudget] - verbrauch[kTransferbudget], &m_Liga,
                                  kTransfers, m_bMitte);
        CUser::BewerteBudgetsaldo(&m_Verein, m_Ergebnis, budget[kBaubudget] - verbrauch[kBaubudget], &m_Liga, kBau,
                                  m_bMitte);
    }

    int Zusatzziel(int niveau) const {
        const auto note = [](int lohn, bool erreicht, bool knapp, bool nah) {
            // The tests run from strictest to loosest, so the first that holds decides: full
            // reward, nothing, -4 or -8.
            return erreicht ? lohn : knapp ? 0 : nah ? -4 : -8;
        };
        const double ziel = m_Team.GetZielwert(), staerke = m_Team.GetKaderstaerke(),
                     alter = m_Team.GetDurchschnittsalter(), geld = m_Buecher.GetVermoegen();
        // Both places count from 0, one by the table and one by squad strength, so a sum of 6 can
        // mean second in one and sixth in the other.
        const int platz = m_Liga.Platzierung(m_Team.GetId()),
                  rang = m_Liga.Platzierung(m_Team.GetId(), TabellenAnsicht::Kaderstaerke), summe = platz + rang;
        const VorstandszielTyp art = m_Team.GetVorstandsziel();
        // The leeway for money goals grows with the square of the level: level 4 gives 16 * 5000 =
        // 80,000.
        const int spielraum = niveau * niveau * 5000;
        using enum VorstandszielTyp;
        // The factors are 1/1.01 and 1/1.05. For a goal of 100, a strength of 99.5 scores 0, 96
        // scores -4 and 95 scores -8.
        if (art == Kaderstaerke) return note(7, staerke >= ziel, staerke > ziel * 0.990099, staerke > ziel * 0.952381);
        if (art == Verjuengung) return note(7, alter <= 27, alter < 27.3, alter < 28.5);
        if (art == Ligaspitze)
            return note(8, platz >= 0 && platz < 3 && rang < 3, summe >= 0 && summe < 8, summe >= 0 && summe < 12);
        // The goal itself is checked without leeway. FinanzStufe widens only the penalty-free
        // margin for Ruecklagen; the wider margin of 30 times the leeway is the same for both
        // goals.
        if (art == Schuldenabbau || art == Ruecklagen)
            return note(7, geld >= ziel, geld + spielraum * (art == Ruecklagen ? m_Verein.FinanzStufe() : 1) > ziel,
                        geld + spielraum * 30 > ziel);
        return art == Etablierung ? note(8, rang <= 8 && platz <= 7, summe <= 17, summe <= 21) : 0;
    }

    void Ziele() {
        const int niveau = 5 - m_Liga.GetSpielklasse();
        const FinanzzielTyp ziel = m_Team.GetFinanzziel();
        if (m_Team.GetByte136() == 1) m_Ergebnis.m_i16Zusatzziel += Zusatzziel(niveau);
        const std::int64_t bilanz = m_Buecher.GetBilanz(m_eBuch);
        using enum FinanzzielTyp;
        // In division 1 the level is 4, so a loss of up to 20,000 costs nothing and a larger one 6
        // points.
        if (ziel == PositiveBilanz) m_Ergebnis.m_i16Finanzziel += bilanz > 0 ? 4 : bilanz >= -5000 * niveau ? 0 : -6;
        if (ziel == Gehaltsbudget || ziel == Personalbudget) {
            const std::size_t welches = ziel == Gehaltsbudget ? kGehaltsbudget : kPersonalbudget;
            const std::int64_t verbrauch = Verbrauch()[welches], budget = m_Buecher.GetBudgets()[welches];
            // Overspending by up to 2 percent is neutral: on a budget of 1,000,000, spending
            // 1,010,000 scores 0 and 1,030,000 scores -6.
            m_Ergebnis.m_i16Finanzziel += verbrauch <= budget                              ? 4
                                          : verbrauch > ZuInt<std::int64_t>(1.02 * budget) ? -6
                                                                                           : 0;
        }
        std::vector<int> forderungen;
        m_Team.GetStadionziele(forderungen);
        const CStadion* stadion = Finde<CStadion>(m_Verein.GetStadionId());
        for (const int forderung : forderungen) {
            // Demands with other numbers are ignored. The stadium is used without a check here
            // because BewerteSaison returns early when there is none.
            if (forderung == 1 || forderung == 2)
                m_Ergebnis.m_i16Forderungen +=
                    (forderung == 1 ? stadion->HatAnlage1() : stadion->HatAnlage3()) ? 2 : -4;
        }
    }

    CVerein& m_Verein;
    CTeam& m_Team;
    CLiga& m_Liga;
    CVereinskapital& m_Buecher;
    SVorstandsbewertung& m_Ergebnis;
    bool m_bMitte;
    FinanzbuchTyp m_eBuch;
    int m_iPokalnote = 0;
};

} // namespace

// Positive means better than the goal, negative worse, and 0 also stands for a missing team or
// league. Lower goal numbers are the better ones: the loop stops at the first goal reached, or at
// 9 if none of 1 to 8 is. A goal of 5 with 3 reached gives 2.
int CUser::BerechneSaisonzielDifferenz(CTeam* team) {
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return 0;
    int erreicht = 1, ziel = Zahl(team->GetSaisonziel());
    while (erreicht < 9 && !team->IstSaisonzielErreicht(liga, static_cast<SaisonzielTyp>(erreicht))) ++erreicht;
    // Goals 1 and 2 are treated as 3 on both sides, so reaching 1 with a goal of 2 gives 0 rather
    // than a surplus.
    if (ziel == 1 || ziel == 2) {
        ziel = 3;
        erreicht = std::max(erreicht, 3);
    }
    // A place among the first six softens the miss: 4 - 5 = -1 instead of -2.
    if (liga->GetStufe() >= 1 && ziel == 3 && erreicht == 5 && liga->Platzierung(team->GetId()) < 6) ziel = 4;
    return ziel - erreicht;
}

// Turns the cup goal into the round that Pokal compares with the round reached.
int CUser::BerechnePokalziel(CTeam* team, bool national) {
    const CPokal* pokal = national ? team->GetNatPokal() : team->GetIntPokalObjekt();
    if (!pokal) return 0;
    const int runden = pokal->GetAnzahlRunden(), ziel = national ? team->GetNatPokalziel() : team->GetIntPokalziel();
    if (pokal->GetAusscheidungsrunde(team->GetId()) == -1 && IstFinalist(*pokal, team->GetId())) return runden;
    // Goals 1 to 3 count back from the number of rounds. With 6 rounds, goal 1 means round 5, or 4
    // once the current round is 6.
    if (ziel >= 1 && ziel <= 3) return runden - ziel - (static_cast<int>(pokal->GetAktuelleRunde()) == runden);
    return ziel == 4 ? 1 : ziel >= 5 ? ziel - 6 : 0;
}

void CUser::BewerteBudgetsaldo(const CVerein* verein, SVorstandsbewertung& bewertung, std::int64_t saldo,
                               const CLiga* liga, FinanzGruppe gruppe, bool saisonmitte) {
    using Stufen = std::array<std::pair<int, int>, 5>;
    // The division is held at 1 or more because its square divides the limits below.
    const int klasse = std::max(liga->GetSpielklasse(), 1), mittel = gruppe == kTransfers ? -3
                                                                     : gruppe == kBau     ? -4
                                                                                          : 0;
    const Stufen mitte{{{-5'000'000, -15}, {-2'500'000, -9}, {-1'250'000, -6}, {-600'000, mittel}, {-50'000, -1}}};
    const Stufen ende{{{-4'000'000, -8}, {-2'000'000, -5}, {-1'000'000, mittel}, {-500'000, -1}, {-25'000, -1}}};
    // The limits run from the worst down to the mildest, and the first one undercut decides. They
    // grow with FinanzStufe and shrink with the square of the division: at level 2 in division 2,
    // -4,000,000 becomes -2,000,000.
    for (const auto& [grenze, punkte] : saisonmitte ? mitte : ende) {
        if (saldo >= grenze * verein->FinanzStufe() / (klasse * klasse)) continue;
        bewertung.m_i16Budgets += punkte;
        return;
    }
    // A balance that undercuts no limit earns a point at mid-season and nothing at the end.
    bewertung.m_i16Budgets += saisonmitte;
}

void CUser::BewerteSaison(SVorstandsbewertung& b, bool saisonmitte) {
    CVerein* verein = GetVereinObjekt();
    if (!GetLiga() || !GetLaufenderVertrag() || !GetFinanzen() || !verein->GetFans() ||
        !Finde<CStadion>(verein->GetStadionId()))
        return;
    // The reset is needed because the scoring only adds; points from an earlier review would
    // otherwise count again.
    b = {};
    CBewertung bewertung(*this, b, saisonmitte);
    bewertung.Sport(BeginnVon(*GetLaufenderVertrag()));
    bewertung.Finanzen();
    verein->SetVorstandsvertrauen(std::clamp<int>(verein->GetVorstandsvertrauen() + b.m_i16Sport + b.m_i16Finanzziel +
                                                      b.m_i16Forderungen + b.m_i16Zusatzziel + b.m_i16Budgets,
                                                  0, 100));
    // This must follow the update of the confidence: a manager at 65 who loses 8 points stands at
    // 57 and is dismissed, though only at the end of the season.
    if (!saisonmitte && verein->GetVorstandsvertrauen() < 60) Rausschmiss(true);
}

void CUser::BewerteSaisonVorstand() {
    // The 0 remains as the result when there is no club or no running contract.
    Speichere(m_aiWertblock.m_iVorstandsurteil, 0);
    if (!GetVereinObjekt() || !GetLaufenderVertrag()) return;
    const int vertrauen = GetVereinObjekt()->GetVorstandsvertrauen();
    const bool lang = EndeVon(*GetLaufenderVertrag()) - Heute() > 180;
    // Verdicts 1 to 3 are for contracts with more than 180 days left, 4 and 5 for shorter ones. A
    // confidence of 80 gives 2 in the first case and 4 in the second.
    m_aiWertblock.m_iVorstandsurteil = lang ? (vertrauen > 80 ? 1 : vertrauen >= 60 ? 2 : 3) : vertrauen >= 75 ? 4 : 5;
}

void CUser::ErstellePokalbilanz() {
    // Clearing comes before the check, so a manager without a squad ends up with an empty list.
    Speichere(m_vPokalbilanz, {});
    if (!GetProfis()) return;
    const int team = GetProfis()->GetId();
    for (const CPokal* pokal : Verwaltung<CPokal>()) {
        if (!pokal->IstTeilnehmer(team)) continue;
        SPokalbilanz bilanz{pokal->GetId(), pokal->GetAusscheidungsrunde(team)};
        if (const auto* sommerpokal = dynamic_cast<const CUICup*>(pokal)) {
            // This cup can have several winners, so the team is looked up in a list. A team
            // neither eliminated nor among the winners counts as a finalist, and its round changes
            // from -1 to 0.
            bilanz.m_bSieger = Enthaelt(sommerpokal->GetSieger(), team);
            bilanz.m_bFinalist = !bilanz.m_bSieger && bilanz.m_iRunde == -1;
            if (bilanz.m_bFinalist) bilanz.m_iRunde = 0;
        } else {
            bilanz.m_bSieger = pokal->GetTitelverteidiger() == team;
            bilanz.m_bFinalist = !bilanz.m_bSieger && pokal->GetVorjahresfinalist() == team;
            // Winner and finalist get the cup's current round in place of their elimination round.
            if (bilanz.m_bSieger || bilanz.m_bFinalist) bilanz.m_iRunde = pokal->GetAktuelleRunde();
        }
        m_vPokalbilanz.push_back(bilanz);
    }
}
