// The goals that the board sets a team, and whether they are met.

#include <limits>
#include <optional>

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

namespace {

// Sets a team's goals for league, cups, stadium, finances and board, and later checks them against
// tables, cup rounds and books. MeldeNeuesSaisonziel starts the yearly round: league goal first,
// then cups, stadium and finances; SetzeVorstandsziel draws the board's long-term goal separately
// through CZielwahl. The results are kept in the team's own fields, which the checking methods
// read back. SaisonzielTyp values are compared as numbers, a smaller one being the more ambitious
// goal. ZielErreicht holds the league rules that the goal checks share.
constexpr FinanzbuchTyp kPrognose = FinanzbuchTyp::FB_PROGNOSE;

/// Cup goals; from kRunde up a goal names a round by its number.
enum Pokalziel : int {
    kKeinPokalziel = 0,
    // From here to kViertelfinale the value is the distance from the number of rounds: in a cup of
    // 7 rounds kHalbfinale asks for round 7 - 2 = 5. The checks rely on these being the smallest
    // positive values.
    kFinale = 1,
    kHalbfinale = 2,
    kViertelfinale = 3,
    kZweiteRunde = 4,
    // Added to a round number: 8 stands for round 3.
    kRunde = 5
};
// These values are stored in m_viStadionziele and come back as the partial goal in
// IstSaisonzielErreicht. The value is not the number in the name: kAnlage3 is 2.
enum Stadionziel : int {
    kKeinStadionziel = 0,
    kAnlage1 = 1,
    kAnlage3 = 2
};

/// The round that the team has reached; nothing once the cup is over without having put it out.
std::optional<int> ErreichteRunde(const IPokal& pokal, int teamId) {
    // Asked before the end of the cup, so that a team knocked out early keeps its round after the
    // final instead of counting as a winner.
    const int aus = pokal.GetAusscheidungsrunde(teamId);
    if (aus != -1) return aus;
    if (pokal.GetAktuelleRunde() == pokal.GetAnzahlRunden()) return std::nullopt;
    return pokal.GetAktuelleRunde();
}

/// The board is content with one round less than the goal names.
bool GenuegtDemVorstand(const CPokal* pokal, int teamId, int ziel) {
    if (!pokal) return true;
    if (pokal->GetAnzahlRunden() == 0) return false;
    const std::optional<int> runde = ErreichteRunde(*pokal, teamId);
    if (!runde || ziel == kKeinPokalziel) return true;
    if (ziel < 0) return false;
    // In a cup of 7 rounds the semi-final goal is satisfied from round 7 - 2 - 1 = 4, where
    // IstPokalzielErreicht wants 5.
    if (ziel <= kViertelfinale) return *runde >= pokal->GetAnzahlRunden() - ziel - 1;
    return *runde >= (ziel == kZweiteRunde ? 1 : ziel - kRunde - 1);
}

int NationalesPokalziel(int ligaStufe, int finanzstufe, int runden) {
    if (ligaStufe == 1) return finanzstufe >= 3 && finanzstufe <= 5 ? kZweiteRunde : kKeinPokalziel;
    if (ligaStufe != 0) return kKeinPokalziel;
    if (finanzstufe == 5) return kFinale;
    if (finanzstufe == 4) return kHalbfinale;
    // Aims at the round before the quarter-final: 6 rounds give 2 + kRunde = 7, which is round 2.
    // With 4 rounds or fewer that would be round 0 or less, so the second round is taken.
    return IstEinsVon(finanzstufe, 2, 3) && runden > 4 ? runden - 4 + kRunde : kZweiteRunde;
}

int InternationalesPokalziel(int runden, int einstieg, int finanzstufe, int landesklasse) {
    // Richer clubs are sent closer to the end, and country classes 2 and 3 take off two rounds or
    // one. With 7 rounds, finance level 4 and class 3 this gives 7 - 3 - 1 = 3, stored as 3 +
    // kRunde = 8.
    int runde = runden - (finanzstufe == 5 ? 2 : finanzstufe == 4 ? 3 : IstEinsVon(finanzstufe, 2, 3) ? 4 : 5);
    runde = std::max(0, runde - (landesklasse == 2 ? 2 : landesklasse == 3 ? 1 : 0));
    // A goal equal to the entry round would ask nothing of the team, so none is set.
    if (runde == einstieg) return kKeinPokalziel;
    return runde == runden - 2 ? kHalbfinale : runde == runden - 3 ? kViertelfinale : runde + kRunde;
}

/// Forecast income by forecast expenses, divided as they stand: income without expenses covers them without end, and
/// neither of them covers nothing, as no ratio is more than 1.1 or between 0.9 and 1 then.
double Deckungsgrad(const CVereinskapital& finanzen) {
    // The division is not guarded against zero. It needs IEC 559 arithmetic, where a positive
    // number over zero is infinity and zero over zero is NaN, for which the callers' range tests
    // are false.
    static_assert(std::numeric_limits<double>::is_iec559);
    return static_cast<double>(finanzen.GetEinnahmen(kPrognose)) / static_cast<double>(finanzen.GetAusgaben(kPrognose));
}

std::int64_t Budget(const IVereinskapital& finanzen, BudgetTyp typ) { return finanzen.GetBudgets()[BudgetIndex(typ)]; }

bool GehaelterImBudget(const CVereinskapital& finanzen) {
    // Spending exactly the budget still counts as within it. SetzeFinanzziel and
    // IstFinanzzielErreicht share this test, so the wage goal is only set while it is not met.
    return finanzen.GetAusgabenGruppe(kPrognose, FinanzGruppe::Amateure) +
               finanzen.GetAusgabenGruppe(kPrognose, FinanzGruppe::Profis) <=
           Budget(finanzen, BudgetTyp::BUDGET_GEHALT);
}

/// The choice of a long-term goal for a human manager's first team.
class CZielwahl {
public:
    // Dereferences club, league and finances without a check, so the caller must have tested them,
    // and the stadium too, which WillSparen needs. Members are initialised in the order of their
    // declaration: m_Verein has to stay before m_Finanzen and m_Liga before m_iHoehe.
    CZielwahl(const CTeam& team, const CStatistikUserEwig& userStatistik, const CStatistikVereinEwig& vereinStatistik)
        : m_Team(team), m_Verein(*team.GetVereinObjekt()), m_Liga(*team.GetLigaObjekt()),
          m_Finanzen(*GetFinanzen(&m_Verein)), m_UserStatistik(userStatistik), m_VereinStatistik(vereinStatistik),
          m_iHoehe(5 - m_Liga.GetSpielklasse()) {}

    /// Each attempt adds the goals that fit to those of the attempts before, and draws among them all.
    VorstandszielTyp Ziehe() {
        if (WillVerstaerken()) m_vKandidaten.push_back(VorstandszielTyp::Kaderstaerke);
        if (Vermoegen() > 0 && m_Team.GetDurchschnittsalter() > 28.0f)
            m_vKandidaten.push_back(VorstandszielTyp::Verjuengung);
        if (WillAnDieSpitze()) m_vKandidaten.push_back(VorstandszielTyp::Ligaspitze);
        // In the top division the limit is 4 * 4 * 150000 = 2400000, so the goal needs a debt
        // above that; in the fourth it is 150000.
        if (Vermoegen() < -Schuldengrenze() && HatLaune()) m_vKandidaten.push_back(VorstandszielTyp::Schuldenabbau);
        if (WillSparen()) m_vKandidaten.push_back(VorstandszielTyp::Ruecklagen);
        if (WillSichEtablieren()) m_vKandidaten.push_back(VorstandszielTyp::Etablierung);
        if (m_vKandidaten.empty()) return VorstandszielTyp::Keines;
        // A goal that was added by several attempts is in the list several times and is drawn more
        // often. A single candidate is returned without using up a random number.
        return m_vKandidaten[m_vKandidaten.size() > 1 ? Zufall(static_cast<std::uint32_t>(m_vKandidaten.size())) : 0];
    }

    /// The money targets are worked out in 64 bits and kept as the nearest value of the 32 the team holds: a debt
    /// beyond them would wrap to a target far above the cash, and large books to one below it, reached at once.
    int Zielwert(VorstandszielTyp ziel) const {
        switch (ziel) {
        case VorstandszielTyp::Kaderstaerke: return Mal(m_Team.GetKaderstaerke(), 1.05f);
        // Kept for the record of the goal only as far as the check goes: IstVorstandszielErreicht
        // compares the average age with a fixed 27, not with this value.
        case VorstandszielTyp::Verjuengung: return ZuInt(m_Team.GetDurchschnittsalter());
        // With cash of -5000000 in the top division the target is -2600000: the debt has to shrink
        // by the limit, not vanish.
        case VorstandszielTyp::Schuldenabbau: return Auf32(Vermoegen() + Schuldengrenze());
        case VorstandszielTyp::Ruecklagen:
            return Auf32(3 * (m_Finanzen.GetEinnahmen(kPrognose) + m_Finanzen.GetAusgaben(kPrognose)) +
                         WertDesViertteuersten() + Vermoegen());
        default: return 0;
        }
    }

private:
    // Each call draws anew. The conditions that use it test cheaper facts before it, so a number
    // is drawn only when those hold; moving it changes the random sequence.
    static bool HatLaune() { return GetRandom()->RandRange(0, 100) <= 25; }
    std::int64_t Vermoegen() const { return m_Finanzen.GetVermoegen(); }
    std::int64_t Schuldengrenze() const { return m_iHoehe * m_iHoehe * 150000; }
    int Staerkerang() const { return m_Liga.Platzierung(m_Team.GetId(), TabellenAnsicht::Kaderstaerke); }
    // The signed cast makes a stored 0xFF read as -1, which fails the lower bound in
    // WillAnDieSpitze.
    int PlatzVorsaison() const { return static_cast<std::int8_t>(m_Team.GetPlatzVorsaison()); }

    bool WillVerstaerken() const {
        const std::int64_t stufe = m_Verein.FinanzStufe();
        // Grows with the square of the finance level and the fourth power of the height: level 3
        // in the top division needs more than 9 * 256 * 3000 + 100000 = 7012000. The 64-bit
        // factors keep the product from overflowing an int.
        const std::int64_t reich = stufe * stufe * m_iHoehe * m_iHoehe * m_iHoehe * m_iHoehe * 3000 + 100000;
        return Vermoegen() > reich &&
               m_Team.GetKaderstaerke() < static_cast<float>(ZuInt(18.0 * m_Liga.NiveauMax(m_Verein))) && HatLaune();
    }

    bool WillAnDieSpitze() const {
        // Strength ranks count from 0, so 3 to 6 are the fourth to seventh strongest squads. The
        // goal asks for rank 2 or better, so it is not already met when it is offered.
        return m_Liga.GetStufe() == 0 && m_Verein.FinanzStufe() >= 4 && Vermoegen() > 10000000 &&
               PlatzVorsaison() >= 2 && PlatzVorsaison() <= 7 && Staerkerang() >= 3 && Staerkerang() <= 6;
    }

    bool WillSparen() const {
        const IStadion& stadion = *m_Verein.GetStadionObjekt();
        return Vermoegen() > 10000000 && Vermoegen() < 30000000 && IstEinsVon(stadion.GetZustand(), 2, 3, 4) &&
               Zuschauerschnitt() < Mal(stadion.GetKapazitaet(true), 0.85f) && Deckungsgrad(m_Finanzen) > 1.1 &&
               HatLaune() && m_Team.GetAnzahlSpieler() >= 4;
    }

    /// Taken from the whole unsigned total: one past what an int holds, cast, made a negative average that was
    /// always below the stadium's capacity.
    std::int64_t Zuschauerschnitt() const {
        const CLiga* vorher = Finde<CLiga>(m_Team.GetLigaIdVorsaison());
        // An average of 0 lets a team without a league last season pass the attendance test in
        // WillSparen.
        if (!vorher) return 0;
        // At least 1 as divisor, for a league without matchdays.
        return std::int64_t{m_UserStatistik.GetLigaZuschauerVorsaison()} /
               std::max(1, vorher->GetAnzahlSpieltage(false));
    }

    /// Promoted two or three seasons ago, and still in the lower third.
    bool WillSichEtablieren() const {
        std::vector<SHistorienEintrag> aufstiege;
        m_VereinStatistik.GetHistorieEintraege(HistorienArt::Aufstieg, m_Liga.GetId(), aufstiege);
        if (aufstiege.empty() || !IstEinsVon(GetSaisonjahr() - aufstiege.back().Saison, 2, 3)) return false;
        const int teams = m_Liga.GetAnzahlTeams();
        // With 18 teams this needs last season's place at 12 or more and a strength rank from 9 to
        // 15. The goal itself is met at rank 7 or better, so there is always something left to
        // gain.
        return m_Team.GetPlatzVorsaison() >= 2 * (teams / 3) && Staerkerang() >= 9 && Staerkerang() <= teams - 3;
    }

    // Ranks players by base salary, not by market value, and returns the market value of the
    // fourth. Players without a contract count as 0 and go to the end; fewer than four players
    // give 0.
    std::int64_t WertDesViertteuersten() const {
        std::vector<CSpieler*> spieler = m_Team.Spieler();
        SortiereAbsteigend(spieler, [](CSpieler* s) {
            const CSpielerVertrag* vertrag = s->GetAktuellerVertrag();
            return vertrag ? vertrag->GetGrundgehalt() : 0u;
        });
        return spieler.size() >= 4 ? spieler[3]->GetMarktwert(true, 0) : 0;
    }

    const CTeam& m_Team;
    const CVerein& m_Verein;
    const CLiga& m_Liga;
    const CVereinskapital& m_Finanzen;
    const CStatistikUserEwig& m_UserStatistik;
    const CStatistikVereinEwig& m_VereinStatistik;
    const std::int64_t m_iHoehe; ///< 4 in the top division down to 1 in the fourth.
    std::vector<VorstandszielTyp> m_vKandidaten;
};

} // namespace

void CTeam::SetSaisonzielBits(SaisonzielTyp ziel) {
    Setze(m_stSaisonziel.Saisonziel, AlsBitfeld<6>(Zahl(ziel)), Feld::Status);
}

void CTeam::SetReferenzziel(int platz) {
    Setze(m_stSaisonziel.Referenzziel, static_cast<std::int8_t>(platz), Feld::Status);
}

void CTeam::BerechneSaisonziel() {
    const CLiga* liga = GetLigaObjekt();
    if (!liga) return;
    const CLiga* vorher = Finde<CLiga>(m_iLigaIdVorsaison);
    const bool aufgestiegen = vorher && vorher->GetStufe() > liga->GetStufe();
    const bool abgestiegen = vorher && vorher->GetStufe() < liga->GetStufe();
    const int teams = liga->GetAnzahlTeams();
    const int rang = liga->Platzierung(GetId(), TabellenAnsicht::Kaderstaerke) + 1;
    // A promoted team is treated as last and a relegated one as first of its new league, since its
    // old place belongs to another division.
    int vorjahr = aufgestiegen ? teams : abgestiegen ? 1 : static_cast<std::int8_t>(m_u8PlatzVorsaison);
    // Without a usable previous season the strength rank stands in for it, so the mean below is
    // the rank itself.
    if (!vorher || GetLogik()->IstErsteSaison()) vorjahr = rang;

    // Aims one place above the mean of strength rank and last season, kept between 1 and the
    // number of teams. Rank 5 and place 8 give 13 / 2 - 1 = 5 in whole numbers.
    int platz = std::min(std::max((rang + vorjahr) / 2 - 1, 1), teams);
    const bool erstklassig = liga->GetStufe() == 0;
    if (platz == 1 && erstklassig) {
        SetSaisonzielBits(SaisonzielTyp::Meisterschaft);
        return;
    }

    SaisonzielTyp ziel = GetSaisonziel();
    const int spitze = erstklassig ? liga->GetInternationalePlaetze() : liga->GetAnzahlAufstiegsplaetze();
    // Tested with the place before the allowance for small leagues, which therefore does not cost
    // a team this goal.
    if (platz <= spitze) ziel = erstklassig ? SaisonzielTyp::InternationalerPlatz : SaisonzielTyp::Aufstieg;
    if (teams <= 14)
        platz += 2; // Small leagues expect two places less.
    else if (platz > spitze && platz <= spitze + 2)
        ziel = SaisonzielTyp::Spitzengruppe;

    // With 18 teams, 6 top places and 3 relegation places, the targets 7 and 8 mean the leading
    // group, 9 and 10 the upper half, 11 to 13 safe midfield, and 14 onwards staying up. The upper
    // half is tested first and wins where the zones overlap.
    if (platz > spitze + 2 && platz <= spitze + 4)
        ziel = SaisonzielTyp::ObereHaelfte;
    else if (platz > teams - liga->GetAnzahlAbstiegsplaetze() - 2)
        ziel = SaisonzielTyp::Klassenerhalt;
    else if (platz > spitze + 4)
        ziel = SaisonzielTyp::GesichertesMittelfeld;

    if (liga->PruefeAbstieg(GetId()) == PlatzStatus::Sicher) ziel = SaisonzielTyp::Keines;
    // The larger value is the easier goal, so a promoted team is asked for safe midfield at most.
    if (aufgestiegen) ziel = std::max(ziel, SaisonzielTyp::GesichertesMittelfeld);
    // The smaller value is the harder goal: a relegated team has to reach at least the leading
    // group, and promotion becomes promotion straight back.
    if (abgestiegen)
        ziel = ziel == SaisonzielTyp::Aufstieg ? SaisonzielTyp::Wiederaufstieg
                                               : std::min(ziel, SaisonzielTyp::Spitzengruppe);

    SetSaisonzielBits(ziel);
    // Moves the old target place to m_u8ZielplatzVorher and sets the new one in one step;
    // assigning the new one first would lose the old.
    m_u8ZielplatzVorher = std::exchange(m_u8Zielplatz, static_cast<std::uint8_t>(platz));
    MarkChanged(Feld::ZielplatzVorher, Feld::Zielplatz);
}

// BerechneSaisonziel writes its result into the team, so the current goal is saved before and
// restored after. Only the goal bits are put back.
SaisonzielTyp CTeam::ErmittleSaisonziel() {
    const SaisonzielTyp bisher = GetSaisonziel();
    BerechneSaisonziel();
    const SaisonzielTyp neu = GetSaisonziel();
    SetSaisonzielBits(bisher);
    return neu;
}

// Less means more ambitious: the goal worked out now is compared with the reference goal.
bool CTeam::UebertrifftReferenzziel() { return ErmittleSaisonziel() < GetReferenzziel(); }

bool CTeam::PruefeReferenzziel() {
    // The fallback measures the team in last season's league. If that league is not found, the
    // goal counts as met.
    return UebertrifftReferenzziel() || IstSaisonzielErreicht(Finde<CLiga>(m_iLigaIdVorsaison), GetReferenzziel());
}

void CTeam::MeldeNeuesSaisonziel() {
    if (!GetLogik()->IstErsteSaison()) {
        const SaisonzielTyp bisher = GetSaisonziel();
        BerechneSaisonziel();
        CUser* user = GetManager();
        const int praesident = GetRollenId12(GetVereinObjekt());
        // The mail goes only to a human manager's first team, and only if the club has a president
        // to sign it and the goal has really changed.
        if (user && praesident != -1 && GetSaisonziel() != bisher && m_u8TeamTyp == TeamTyp::UserProfis) {
            user->AddEMail("EMAIL_NEUES_SAISONZIEL", praesident, 1)
                ->Nachname(user->GetId())
                .AddParameter(EMailParameterTyp::Saisonziel, Zahl(GetSaisonziel()))
                .Name(praesident);
        }
    }
    // These goals are renewed in the first season too, when the league goal is left alone.
    SetzePokalziele();
    SetzeStadionziele();
    SetzeFinanzziel();
}

namespace {

/// Whether the team meets a league goal, with its ranking slot read at most once into `platz` for all the goals
/// asked of it in a row. Reading the slot sorts the league's tables by the overall view; what these goals read
/// besides (the league's places, the country's rules, the team's promotion) sorts and changes nothing, so a
/// second reading would find the tables as the first left them and give the same slot.
bool ZielErreicht(const CTeam& team, const CLiga* liga, SaisonzielTyp ziel, std::optional<int>& platz) {
    if (!liga) return true;
    const bool erstklassig = liga->GetStufe() == 0;
    const auto slot = [&] {
        // The cached slot holds for one team and one league. A caller must use a fresh optional
        // for another pair, or it gets the wrong place.
        if (!platz) platz = liga->Platzierung(team.GetId());
        return *platz;
    };
    const auto stehtVor = [&](int grenze) {
        // As unsigned numbers, a slot of -1 becomes the largest value and stands before no
        // ordinary limit, so a team without a place does not meet the goal.
        return static_cast<std::uint32_t>(slot()) < static_cast<std::uint32_t>(grenze);
    };
    const auto spitze = [&] {
        return erstklassig ? liga->GetInternationalePlaetze() : liga->GetAnzahlAufstiegsplaetze();
    };
    // Once the country has worked out promotion and relegation, the recorded outcome decides
    // instead of the table place.
    const auto entschieden = [&] { return team.GetLand() && team.GetLand()->IstAufAbstiegBerechnet(); };
    switch (ziel) {
    case SaisonzielTyp::Meisterschaft: return erstklassig && stehtVor(1);
    case SaisonzielTyp::Aufstieg:
    case SaisonzielTyp::Wiederaufstieg:
        return !erstklassig &&
               (entschieden() ? team.GetAufAbstieg() == AufAbstiegTyp::Aufgestiegen : liga->IstAufstiegsplatz(slot()));
    case SaisonzielTyp::InternationalerPlatz: return erstklassig && stehtVor(spitze());
    case SaisonzielTyp::Spitzengruppe: return stehtVor(spitze() + 2);
    case SaisonzielTyp::ObereHaelfte: return stehtVor(spitze() + 4);
    case SaisonzielTyp::GesichertesMittelfeld:
        // Same border as in BerechneSaisonziel: with 18 teams and 3 relegation places, slots 0 to
        // 12 meet it, which are the places 1 to 13.
        return stehtVor(liga->GetAnzahlTeams() - liga->GetAnzahlAbstiegsplaetze() - 2);
    case SaisonzielTyp::Klassenerhalt:
        return entschieden() ? team.GetAufAbstieg() != AufAbstiegTyp::Abgestiegen : !liga->IstAbstiegsplatz(slot());
    // The loop in GetErreichtesSaisonziel counts upwards until a goal is met and relies on this
    // case to end.
    default: return true;
    }
}

} // namespace

bool CTeam::IstSaisonzielErreicht(const CLiga* liga, SaisonzielTyp ziel) const {
    std::optional<int> platz;
    return ZielErreicht(*this, liga, ziel, platz);
}

bool CTeam::IstSaisonzielVerfehlt(bool vorsaison, bool ueberspringen) const {
    if (ueberspringen) return false;
    const CLiga* liga = Finde<CLiga>(vorsaison ? m_iLigaIdVorsaison : m_iLigaId);
    // A missing league counts as missed here, while ZielErreicht counts it as met.
    if (!liga) return true;
    const bool erstklassig = liga->GetStufe() == 0;
    // The limits are looser than in ZielErreicht and leave a gap where a goal is neither met nor
    // missed. With 6 international places, slots 0 to 5 meet that goal and slots from 10 on miss
    // it. A slot of -1 is behind each of these limits.
    const auto stehtHinter = [&](int grenze) {
        return static_cast<std::uint32_t>(liga->Platzierung(GetId())) > static_cast<std::uint32_t>(grenze);
    };
    switch (GetSaisonziel()) {
    case SaisonzielTyp::Meisterschaft: return erstklassig && stehtHinter(2);
    case SaisonzielTyp::Aufstieg:
    case SaisonzielTyp::Wiederaufstieg: return !erstklassig && stehtHinter(liga->GetAnzahlAufstiegsplaetze() + 3);
    case SaisonzielTyp::InternationalerPlatz: return erstklassig && stehtHinter(liga->GetInternationalePlaetze() + 3);
    case SaisonzielTyp::Spitzengruppe: return stehtHinter(liga->GetInternationalePlaetze() + 5);
    case SaisonzielTyp::ObereHaelfte: return stehtHinter(liga->GetInternationalePlaetze() + 7);
    case SaisonzielTyp::GesichertesMittelfeld:
    // Missing safe midfield is forgiven as long as the team stays up.
    case SaisonzielTyp::Klassenerhalt: return !IstSaisonzielErreicht(liga, SaisonzielTyp::Klassenerhalt);
    case SaisonzielTyp::Keines: return PruefeWettbewerbsbedingung(Wettbewerbsbedingung::AbstiegSicher);
    default: return false;
    }
}

bool CTeam::HatSaisonzielUebertroffen(int abstand, bool vorsaison) const {
    // Goals below this limit are tried from the most ambitious on. A goal of 5 with a distance of
    // 1 gives 4, so 1 to 3 are tried; a limit of 1 leaves none, and the answer is false.
    const int grenze = std::clamp(Zahl(GetSaisonziel()) - abstand, 1, Zahl(SaisonzielTyp::Keines));
    const CLiga* liga = Finde<CLiga>(vorsaison ? m_iLigaIdVorsaison : m_iLigaId);
    std::optional<int> platz;
    for (int ziel = 1; ziel < grenze; ++ziel) {
        // Promotion and promotion straight back are reached by the same places: the second is not asked again.
        if (ziel == Zahl(SaisonzielTyp::Wiederaufstieg)) continue;
        if (ZielErreicht(*this, liga, static_cast<SaisonzielTyp>(ziel), platz)) return true;
    }
    return false;
}

SaisonzielTyp CTeam::GetErreichtesSaisonziel() const {
    const CLiga* liga = GetLigaObjekt();
    if (!liga) return GetSaisonziel();
    // Climbs from the hardest goal to easier ones and stops at the first that is met. The shared
    // slot saves reading the table again for each goal.
    int ziel = Zahl(SaisonzielTyp::Meisterschaft);
    std::optional<int> platz;
    while (!ZielErreicht(*this, liga, static_cast<SaisonzielTyp>(ziel), platz)) ++ziel;
    return static_cast<SaisonzielTyp>(ziel);
}

bool CTeam::IstSaisonzielErreicht(ZielBereich bereich, int teilziel, bool vorsaison) const {
    const CLiga* liga = Finde<CLiga>(vorsaison ? m_iLigaIdVorsaison : m_iLigaId);
    switch (bereich) {
    case ZielBereich::Liga: return IstSaisonzielErreicht(liga, GetSaisonziel());
    case ZielBereich::NationalerPokal: return GenuegtDemVorstand(GetNatPokal(), GetId(), GetNatPokalziel());
    case ZielBereich::InternationalerPokal: return GenuegtDemVorstand(GetIntPokalObjekt(), GetId(), GetIntPokalziel());
    case ZielBereich::Vorstand: return IstVorstandszielErreicht(liga);
    case ZielBereich::Finanzen: return IstFinanzzielErreicht();
    case ZielBereich::Stadion: {
        if (!liga || teilziel == kKeinStadionziel) return true;
        const CVerein* verein = GetVereinObjekt();
        // An amateur team is measured by the stadium the club returns for amateurs, not by the
        // main one.
        const IStadion* stadion = verein ? verein->GetStadion(!IstAmateurteam()) : nullptr;
        return stadion &&
               (teilziel == kAnlage1 ? stadion->HatAnlage1() : teilziel == kAnlage3 && stadion->HatAnlage3());
    }
    }
    return false;
}

// Stricter than the board's view in GenuegtDemVorstand: no cup means not met, and the named round
// itself must be reached. Without a goal, any reached round other than 0 is enough.
bool CTeam::IstPokalzielErreicht(bool international) const {
    const IPokal* pokal = international ? GetIntPokal() : IstImNatPokal();
    const int ziel = international ? GetIntPokalziel() : GetNatPokalziel();
    if (!pokal || pokal->GetAnzahlRunden() == 0) return false;
    const std::optional<int> runde = ErreichteRunde(*pokal, GetId());
    if (!runde) return true;
    if (ziel <= kKeinPokalziel) return ziel == kKeinPokalziel && *runde != 0;
    if (ziel <= kViertelfinale) return *runde >= pokal->GetAnzahlRunden() - ziel;
    return *runde >= (ziel == kZweiteRunde ? 2 : ziel - kRunde);
}

bool CTeam::IstVorstandszielErreicht(const CLiga* liga) const {
    const CVereinskapital* finanzen = GetFinanzen(GetVereinObjekt());
    if (!finanzen || !liga) return false;
    // Both ranks count from 0, so (2, 2) asks for the top three in the table and in squad
    // strength.
    const auto gehoertZu = [&](int platz, int rang) {
        return liga->Platzierung(GetId()) <= platz && liga->Platzierung(GetId(), TabellenAnsicht::Kaderstaerke) <= rang;
    };
    switch (GetVorstandsziel()) {
    case VorstandszielTyp::Keines: return true;
    case VorstandszielTyp::Kaderstaerke: return GetKaderstaerke() >= static_cast<float>(m_iZielwert);
    case VorstandszielTyp::Verjuengung: return GetDurchschnittsalter() <= 27.0f;
    case VorstandszielTyp::Ligaspitze: return gehoertZu(2, 2);
    case VorstandszielTyp::Schuldenabbau:
    // Compares with the target fixed when the goal was drawn, so later changes in the forecast do
    // not move it.
    case VorstandszielTyp::Ruecklagen: return finanzen->GetVermoegen() >= m_iZielwert;
    case VorstandszielTyp::Etablierung: return gehoertZu(8, 7);
    }
    return false;
}

bool CTeam::IstFinanzzielErreicht() const {
    const CVereinskapital* finanzen = GetFinanzen(GetVereinObjekt());
    if (!finanzen) return false;
    switch (m_iFinanzziel) {
    case FinanzzielTyp::Keines: return true;
    case FinanzzielTyp::PositiveBilanz: return finanzen->GetBilanz(kPrognose) > 0;
    case FinanzzielTyp::Gehaltsbudget: return GehaelterImBudget(*finanzen);
    case FinanzzielTyp::Personalbudget:
        return finanzen->GetAusgabenGruppe(kPrognose, FinanzGruppe::Angestellte) <=
               Budget(*finanzen, BudgetTyp::BUDGET_ANGESTELLTE);
    }
    return false;
}

void CTeam::SetzePokalziele() {
    // Cleared before the early return, so a team without a club or country does not keep last
    // season's goals.
    m_stPokalziele.NatPokalziel = kKeinPokalziel;
    m_stPokalziele.IntPokalziel = kKeinPokalziel;
    MarkChanged(Feld::Status);
    const CVerein* verein = GetVereinObjekt();
    const CLand* land = GetLand();
    if (!verein || !land) return;

    const CPokal* landespokal = CLand::GetNationalerPokal(land, false);
    if (landespokal && landespokal->GetEinstiegsrunde(this) != -1 && GetLigaObjekt())
        m_stPokalziele.NatPokalziel =
            AlsBitfeld<5>(NationalesPokalziel(GetLigaStufe(), verein->FinanzStufe(), landespokal->GetAnzahlRunden()));

    // The order matters: the loop stops at the first cup with an entry round, so a team entered in
    // both gets its goal from the Champions League.
    for (const auto& [typ, runden] : {std::pair{PokalTyp::ChampionsLeague, 5}, std::pair{PokalTyp::UEFACup, 7}}) {
        const CPokal* pokal = CPokal::GetPokalByTyp(typ);
        const int einstieg = pokal ? pokal->GetEinstiegsrunde(this) : -1;
        if (einstieg == -1) continue;
        m_stPokalziele.IntPokalziel =
            AlsBitfeld<5>(InternationalesPokalziel(runden, einstieg, verein->FinanzStufe(), land->GetLigaKlasse()));
        break;
    }
}

void CTeam::SetzeStadionziele() {
    // The list is stored even when it stays empty, which removes old goals in the first season,
    // outside the top division or when both facilities exist.
    std::vector<int> ziele;
    const CVerein* verein = GetVereinObjekt();
    const IStadion* stadion = verein ? verein->GetStadionObjekt() : nullptr;
    if (stadion && GetLigaStufe() == 0 && !GetLogik()->IstErsteSaison()) {
        if (!stadion->HatAnlage3()) ziele.push_back(kAnlage3);
        if (!stadion->HatAnlage1()) ziele.push_back(kAnlage1);
    }
    Setze(m_viStadionziele, ziele);
}

void CTeam::SetzeFinanzziel() {
    // Only one goal is kept, and each later test overwrites the earlier ones: the staff budget
    // outranks wages, and wages outrank the balance.
    FinanzzielTyp ziel = FinanzzielTyp::Keines;
    const CVereinskapital* finanzen = GetFinanzen(GetVereinObjekt());
    if (finanzen && !GetLogik()->IstErsteSaison()) {
        const IVereinskapital* vorjahr = finanzen->GetVorjahr();
        const double deckung = Deckungsgrad(*finanzen);
        const std::int64_t personal = Budget(*finanzen, BudgetTyp::BUDGET_ANGESTELLTE);
        // Only for a forecast just short of even: income of 95 against expenses of 100 fits, 90
        // against 100 does not.
        if (finanzen->GetVermoegen() < 0 && vorjahr && vorjahr->GetBilanz(FinanzbuchTyp::FB_IST) < 0 && deckung > 0.9 &&
            deckung < 1.0)
            ziel = FinanzzielTyp::PositiveBilanz;
        if (!GehaelterImBudget(*finanzen) && finanzen->GetGehaltsSerie() != 0) ziel = FinanzzielTyp::Gehaltsbudget;
        if (finanzen->GetGruppenSaldo(kPrognose, FinanzGruppe::Angestellte) > personal && vorjahr &&
            Budget(*vorjahr, BudgetTyp::BUDGET_ANGESTELLTE) > personal)
            ziel = FinanzzielTyp::Personalbudget;
    }
    Setze(m_iFinanzziel, ziel, Feld::Finanzziel);
}

void CTeam::SetzeVorstandsziel() {
    constexpr int kVersuche = 11;
    constexpr std::uint8_t kPause = 3;
    const CVerein* verein = GetVereinObjekt();
    CUser* user = GetManager();
    // These tests cover what CZielwahl dereferences without asking, so they have to come before it
    // is built.
    if (!user || !GetLigaObjekt() || !GetFinanzen(verein) || GetLogik()->IstErsteSaison() ||
        !verein->GetStadionObjekt())
        return;
    const CStatistikUserEwig* userStatistik = user->GetStatistikUserEwig();
    const CStatistikVereinEwig* vereinStatistik = GetStatistikVereinEwig(verein);
    // While the pause is running, the current goal and its target stay untouched.
    if (!userStatistik || !vereinStatistik || m_u8VorstandszielPause != 0) return;

    // The board never sets the same goal twice running.
    CZielwahl wahl(*this, *userStatistik, *vereinStatistik);
    const VorstandszielTyp bisher = GetVorstandsziel();
    VorstandszielTyp ziel = bisher;
    // The attempts share one CZielwahl, so its candidates pile up and the mood is drawn again each
    // time. A team without a goal thus gets up to eleven chances of finding one.
    for (int versuch = 0; versuch < kVersuche && ziel == bisher; ++versuch) ziel = wahl.Ziehe();
    if (ziel == bisher) ziel = VorstandszielTyp::Keines;

    m_stPokalziele.Vorstandsziel = AlsBitfeld<5>(Zahl(ziel));
    // Worked out for the final choice, after a repeated goal has been dropped. Goals without a
    // target value, such as Ligaspitze, store 0 and are checked by fixed places.
    m_iZielwert = wahl.Zielwert(ziel);
    m_u8VorstandszielPause = kPause;
    MarkChanged(Feld::Status, Feld::VorstandszielPause, Feld::Zielwert);
}
