/*
 * Estimates how many people want to see a match, or want season tickets, before anything is said
 * about where they sit. BerechneNachfrage sets the count to zero and picks one calculation by the
 * kind of match; the result lands in the stadium's m_u32Zuschauer. The calculations share one
 * pattern: a base figure multiplied by factors for fans, money, division and country, where small
 * grades are squared or raised to the fourth power. Missing clubs, fans or countries fall back to
 * neutral or low values, but the home team itself must exist.
 */
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Gleitzahl.h"
#include "stadium/Stadion.h"
#include "stadium/Zuschauermodell.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// The demand for a league match and for season tickets, by division.
constexpr int LIGA_BASIS[] = {22000, 10000, 2000, 350};
constexpr int DAUERKARTEN_BASIS[] = {22000, 4000, 1000, 150};

const CLand* GetLandVon(const CTeam* team) { return Finde<CLand>(team->GetLandId()); }

// A team whose country is not found gets class 0, which no special case below matches, so its
// grades stay as they are.
int GetLandKlasse(const CTeam* team) {
    const CLand* land = GetLandVon(team);
    return land ? land->GetLigaKlasse() : 0;
}

int GetFinanzStufe(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->FinanzStufe() : 1;
}

int GetAufkommen(const CTeam* team) {
    const CFans* fans = GetFansVon(team);
    return fans ? fans->GetAufkommen() : 0;
}

/// In international company a club from a small country counts for less than at home.
int NachLandKlasse(int wert, const CTeam* team) {
    const int klasse = GetLandKlasse(team);
    return klasse == 3 ? std::max(wert - 1, 1) : IstEinsVon(klasse, 1, 2) ? 1 : wert;
}

// The factors are single-precision constants; the products are formed in extended precision.
using G = SGleitzahl;

// In 64 bits: a fan turnout is a byte of the savegame, and its fourth power does not fit in 32.
G Quadratisch(std::int64_t wert, float steigung, float sockel) { return G(wert * wert) * steigung + sockel; }

// The value is squared here and once more in Quadratisch, which makes the fourth power. A grade of
// 5 with 0.0025 and 0.7 gives 625 * 0.0025 + 0.7 = 2.2625, a grade of 1 just 0.7025.
G HochVier(std::int64_t wert, float steigung, float sockel) { return Quadratisch(wert * wert, steigung, sockel); }

// Runs linearly from 0.8 for a satisfaction of 0, also used without fans; 60 gives 1.0.
G Stimmungsfaktor(const CTeam* team) {
    const CFans* fans = GetFansVon(team);
    return G(fans ? fans->GetZufriedenheit() : 0) * 0.0033333334f + 0.8f;
}

/// How much a country's league football draws.
float GetLandFaktor(const CLand* land, float ohneWertung) {
    using enum LaenderTyp;
    if (!land) return 0.5f;
    // The type and continent tests come before the ranking, so these countries keep their factor
    // however their clubs do in it.
    if (IstEinsVon(land->GetTyp(), ITA, ESP)) return 1.2f;
    if (IstEinsVon(land->GetTyp(), FRA, ENG, GER, TUR, GRE) || land->GetKontinent() == Kontinent::Suedamerika)
        return 1.0f;
    if (land->GetKontinent() != Kontinent::Europa) return 0.5f;
    const auto* statistik = FindeStatistik<CStatistikInternational>(-1);
    const int rang = statistik ? statistik->GetWertungIndex(land->GetId(), false) : -1;
    // Rank bounds are exclusive: ranks 0 to 4 give 1.0 and rank 5 gives 0.5. A missing ranking or
    // an unranked country takes the caller's value, 1.0 for season tickets but 0.075 for a league
    // match.
    return rang < 0 ? ohneWertung : rang < 5 ? 1.0f : rang < 20 ? 0.5f : rang < 30 ? 0.25f : rang < 40 ? 0.15f : 0.075f;
}

int GetPokalBasis(const CPokal* pokal, const CTeam* heim) {
    if (!pokal) return 500;
    // The home country's own main cup draws 6500; any other cup that belongs to a country draws
    // 1500.
    if (pokal->GetLand()) return CLand::GetNationalerPokal(GetLandVon(heim), false) == pokal ? 6500 : 1500;
    return pokal->GetTyp() == PokalTyp::UICup ? 1500 : pokal->GetTyp() == PokalTyp::UEFAQuali ? 500 : 10000;
}

} // namespace

CFans* GetFansVon(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? Konkret(verein->GetFans()) : nullptr;
}

// Counts from 0 for the top division. A team without a league stands one step below its country's
// lowest, but at most at 3: with a lowest step of 1 it gets 2.
int CStadion::GetLigaklasse(const CTeam* team) {
    if (const CLiga* liga = team->GetLigaObjekt()) return liga->GetStufe();
    const CLand* land = GetLandVon(team);
    return land ? std::min(land->GetUntersteLigaStufe() + 1, 3) : 3;
}

// Counts from 1, with 0 for a step outside 0 to 3. Callers that use it as an index or divisor must
// raise it to 1 first.
int CStadion::GetSpielklasse(const CTeam* team) {
    const int klasse = GetLigaklasse(team);
    return klasse >= 0 && klasse <= 3 ? klasse + 1 : 0;
}

// The turnout counts twice, to the fourth power and once more linearly, so a turnout of 0 means no
// season tickets at all. Satisfaction 60, turnout 5, finance grade 3, top division and country
// factor 1 give 1.0 * 2.2625 * 1.08 * 0.5 * 22000 * 0.9, about 24190. The finance grade is
// multiplied by the division, so the same money lifts the demand more in a lower one.
int BerechneDauerkartenNachfrage(const CTeam& team) {
    const int spielklasse = CStadion::GetSpielklasse(&team);
    const int aufkommen = GetAufkommen(&team);
    return (Stimmungsfaktor(&team) * HochVier(aufkommen, 0.0025f, 0.7f) *
            Quadratisch(GetFinanzStufe(&team) * spielklasse, 0.02f, 0.9f) * (G(aufkommen) * 0.1f) *
            DAUERKARTEN_BASIS[std::max(spielklasse, 1) - 1] * GetLandFaktor(GetLandVon(&team), 1.0f) * 0.9f)
        .Ganzzahl();
}

void CStadion::BerechneZuschauerLiga(const CLiga* liga, const CTeam* heim, const CTeam* gast) {
    const int spielklasse = std::max(GetSpielklasse(heim), 1);
    const bool amateure = heim->IstAmateurteam();
    // Amateur teams count with the lowest grades, not with those of the club they belong to.
    const int mittel = amateure ? 1 : GetFinanzStufe(heim);
    const int aufkommen = amateure ? 1 : GetAufkommen(heim);
    const int gegner = gast && !gast->IstAmateurteam() ? GetFinanzStufe(gast) : 1;
    // Leaves the extended precision here; the bonuses below are applied one by one in single
    // precision.
    float nachfrage = (Stimmungsfaktor(heim) * HochVier(gegner, 0.002f, 0.9f) * HochVier(aufkommen, 0.0025f, 0.7f) *
                       Quadratisch(mittel * spielklasse, 0.02f, 0.9f) * LIGA_BASIS[spielklasse - 1] *
                       GetLandFaktor(GetLandVon(heim), 0.075f))
                          .AlsFloat();

    const CVerein* verein = heim->GetVereinObjekt();
    // An amateur team plays in the club's amateur stadium where there is one, otherwise in the
    // main stadium. It matters here just for the deduction for an oval.
    const CStadion* stadion = verein && amateure ? Finde<CStadion>(verein->GetAmateurStadionId()) : nullptr;
    if (verein && !stadion) stadion = Finde<CStadion>(verein->GetStadionId());
    const int platz = liga ? liga->Platzierung(heim->GetId()) : -1;
    if (gast && CTeam::IstDerby(heim, gast)) nachfrage *= 2.0f;
    // Without the test for -1, a club with no arch-rival would match a guest whose club ID is -1.
    // A derby against the arch-rival gets both bonuses, five times the demand.
    if (gast && verein && verein->GetErzRivale() != -1 && verein->GetErzRivale() == gast->GetVereinId())
        nachfrage *= 2.5f;
    if (IstEinsVon(platz, 0, 1)) nachfrage *= 1.3f;
    if (stadion && stadion->IstOval()) nachfrage *= 0.8f;
    // Places count from 0 and are added: 0 and 5 still earn the bonus, 2 and 4 do not.
    if (gast && liga && platz + liga->Platzierung(gast->GetId()) < 6) nachfrage *= 1.2f;
    SetZuschauer(ZuInt<std::uint32_t>(nachfrage));
}

void CStadion::BerechneZuschauerPokal(const CPokal* pokal, const CTeam* heim, const CTeam* gast) {
    if (!gast) return;
    const bool national = pokal && pokal->GetLand();
    const bool international = pokal && !national;
    // A guest from a lower division than the host counts as the weakest opponent, whatever its
    // money.
    const bool unterklassig = national && GetLigaklasse(heim) < GetLigaklasse(gast);
    const int gegner = unterklassig || gast->IstAmateurteam() ? 1 : NachLandKlasse(GetFinanzStufe(gast), gast);
    // International cups have no common divisions, so the country's class stands in: class 1
    // counts as 3, class 2 as 2, the rest as 1.
    const auto spielklasse = [international](const CTeam* team) {
        if (!international) return GetSpielklasse(team);
        const int klasse = GetLandKlasse(team);
        return klasse == 1 ? 3 : klasse == 2 ? 2 : 1;
    };
    int aufkommen = heim->IstAmateurteam() ? 1 : GetAufkommen(heim);
    if (international) aufkommen = NachLandKlasse(aufkommen, heim);

    // The demand doubles every two rounds.
    const int rundenBisFinale = pokal ? pokal->GetAnzahlRunden() - pokal->GetAktuelleRunde() - 1 : 0;
    const G rundenfaktor = G(8) / G::ZweiHochHalbe(rundenBisFinale);
    // A home side in the top division gets 16 * 0.05 + 0.8 = 1.6, one in the fourth 0.85. The
    // guest's division divides the demand, so a third-division guest cuts it to a third; the lower
    // limit of 1 prevents a division by zero.
    SetZuschauer((GetPokalBasis(pokal, heim) * rundenfaktor * Quadratisch(5 - spielklasse(heim), 0.05f, 0.8f) *
                  HochVier(aufkommen, 0.002f, 0.9f) * HochVier(gegner, 0.002f, 0.9f) / std::max(spielklasse(gast), 1))
                     .Ganzzahl<std::uint32_t>());
}

// Reads the cup without a null test, so the caller must have found it.
void CStadion::BerechneZuschauerChampionsLeague(const CPokal* pokal, const CTeam* heim, const CTeam* gast) {
    if (!gast || pokal->GetTyp() != PokalTyp::ChampionsLeague) return;
    constexpr int BASIS[] = {15000, 19000, 30000, 60000};
    // Equals the length of BASIS, so the test below also keeps the round from running past the
    // table. A further round needs both changed.
    constexpr int FINALE = 4;
    const int runde = pokal->GetAktuelleRunde();
    if (runde >= FINALE) {
        SetZuschauer(runde == FINALE ? GetKapazitaet(true) : 0);
        return;
    }
    SetZuschauer((HochVier(NachLandKlasse(GetFinanzStufe(gast), gast), 0.002f, 0.9f) *
                  HochVier(NachLandKlasse(GetAufkommen(heim), heim), 0.0025f, 0.6f) *
                  Quadratisch(NachLandKlasse(GetFinanzStufe(heim), heim), 0.02f, 0.9f) * BASIS[runde])
                     .Ganzzahl<std::uint32_t>());
}

void CStadion::BerechneZuschauerLaender(const CTeam* heim, const CTeam* gast) {
    if (!gast) return;
    // Country classes 1 to 4 become 2 to 5, and any other class counts as 5.
    const auto ansehen = [](const CTeam* team) {
        const int klasse = GetLandKlasse(team);
        return klasse >= 1 && klasse <= 4 ? klasse + 1 : 5;
    };
    // The home side decides almost everything: a standing of 5 gives 2.1625 * 1.4, one of 2 only
    // 0.64 * 0.98. The guest moves the result by less than one percent, from 0.904 to 0.91.
    SetZuschauer((HochVier(ansehen(heim), 0.0025f, 0.6f) * Quadratisch(ansehen(heim), 0.02f, 0.9f) *
                  (G(ansehen(gast)) * 0.002f + 0.9f) * 15000)
                     .Ganzzahl<std::uint32_t>());
}

void CStadion::BerechneNachfrage(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast) {
    // The calculations return early without a guest, and the count must then read 0 and not the
    // previous match's.
    m_u32Zuschauer = 0;
    switch (art) {
    case SpielTyp::Freundschaft:
        if (heim->GetKaderKlasse() == KaderKlasse::Vereinsteam) {
            // A club friendly is worked out as a cup match without a cup.
            BerechneZuschauerPokal(nullptr, heim, gast);
        } else {
            BerechneZuschauerLaender(heim, gast);
        }
        break;
    case SpielTyp::Liga: BerechneZuschauerLiga(Finde<CLiga>(wettbewerbId), heim, gast); break;
    case SpielTyp::Pokal: {
        const CPokal* pokal = Finde<CPokal>(wettbewerbId);
        if (pokal && pokal->GetTyp() == PokalTyp::ChampionsLeague) {
            BerechneZuschauerChampionsLeague(pokal, heim, gast);
        } else {
            BerechneZuschauerPokal(pokal, heim, gast);
        }
        // The play-off draws three times the crowd, as many as the count holds at most.
        if (pokal && pokal->GetTyp() == PokalTyp::LigaRelegation)
            m_u32Zuschauer = static_cast<std::uint32_t>(
                std::min<std::uint64_t>(std::uint64_t{m_u32Zuschauer} * 3, std::numeric_limits<std::uint32_t>::max()));
        break;
    }
    case SpielTyp::Sonstiges: BerechneZuschauerLaender(heim, gast); break;
    }
}
