// What a season of an advertising deal is worth, and the terms that follow from it.

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "spielkern/ICompound.h"
#include "spielkern/IFans.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <cmath>

namespace {

/// The highest turnout level that a club's fans reach.
constexpr int kHoechstesFanaufkommen = 5;

/// Everything about the team that the value of a deal looks at.
struct SWerbelage {
    double titel = 0;
    double finanzStufe = 1;
    double fanStufe = 0;
    double stadionFaktor = 1.0;
    double landFaktor = 0;
    // The league level plus one, so 1 for the top division. A team without a league keeps 4 and is
    // valued like one at level 3, while Lage sets 0 for a level outside 0 to 3, which
    // BerechneAngebotswert turns into a worth of nothing.
    double ligaFaktor = 4;
    bool vizemeister = false;
    bool abgestiegen = false;
};

double StadionFaktor(const CStadion* stadion) {
    switch (stadion ? stadion->GetAnlage18Stufe() : 0) {
    case 1: return 1.05;
    case 2: return 1.1;
    case 3: return 1.35;
    default: return 1.0;
    }
}

// A missing country or a class outside 1 to 4 gives 0. That wipes out Bandenwert completely, since
// the factor multiplies the whole of it, but Sponsorwert loses only its second summand.
double LandFaktor(const CLand* land) {
    switch (land ? land->GetLigaKlasse() : 0) {
    case 1: return 0.3;
    case 2: return 0.7;
    case 3: return 1.2;
    case 4: return 2.5;
    default: return 0;
    }
}

// Adds up the national cup, both international cups and the championship of the country's first
// league. Without statistics there are no titles, and without a country only the international
// ones count.
int Titel(const CVerein& verein, const CLand* land) {
    const CStatistikVereinEwig* statistik = GetStatistikVereinEwig(&verein);
    if (!statistik) return 0;
    int titel = 0;
    if (const IPokal* pokal = land ? land->GetNationalerPokal(false) : nullptr)
        titel += statistik->GetAnzahlTitel(HistorienArt::NationalerPokal, pokal->GetId());
    for (const PokalTyp typ : {PokalTyp::ChampionsLeague, PokalTyp::UEFACup}) {
        if (const CPokal* pokal = CPokal::GetPokalByTyp(typ))
            titel += statistik->GetAnzahlTitel(HistorienArt::InternationalerPokal, pokal->GetId());
    }
    if (land) titel += statistik->GetAnzahlTitel(HistorienArt::Meisterschaft, land->GetErsteLigaId());
    return titel;
}

SWerbelage Lage(const CTeam& team, const CVerein& verein) {
    const CLiga* liga = team.GetLigaObjekt();
    const CLand* land = Finde<CLand>(verein.GetLandId());
    const CLiga* vorsaison = Finde<CLiga>(team.GetLigaIdVorsaison());
    SWerbelage lage;
    lage.titel = Titel(verein, land);
    lage.finanzStufe = verein.FinanzStufe();
    const IFans* fans = verein.GetFans();
    // The fans keep their level within 1 and 5; a byte beyond, from a savegame or the world data, counts as the
    // highest level, where 10 and more made the worth infinite or turned its sign.
    lage.fanStufe = fans ? std::min<int>(fans->GetAufkommen(), kHoechstesFanaufkommen) : 0;
    lage.stadionFaktor = StadionFaktor(Finde<CStadion>(verein.GetStadionId()));
    lage.landFaktor = LandFaktor(land);
    if (liga) lage.ligaFaktor = liga->GetStufe() >= 0 && liga->GetStufe() <= 3 ? liga->GetStufe() + 1 : 0;
    // Places count from 0, so 1 is the runner-up. The league must be the same as last season, at
    // whatever level, which also means that this flag and the next are never both set.
    lage.vizemeister = vorsaison && vorsaison == liga && team.GetPlatzVorsaison() == 1;
    // A higher level number is a lower division. A team that had a league last season and has none
    // now counts as relegated too.
    lage.abgestiegen = vorsaison && (!liga || vorsaison->GetStufe() < liga->GetStufe());
    return lage;
}

bool HatLetztenTitel(PokalTyp typ, const CTeam& team) {
    const CPokal* pokal = CPokal::GetPokalByTyp(typ);
    return pokal && pokal->GetTitelverteidiger() == team.GetId();
}

double Sponsorfaktor(const CWerbepartner& partner) {
    const ISponsor* sponsor = const_cast<CWerbepartner&>(partner).GetSponsor();
    if (!sponsor) return 0;
    if (sponsor->GetGenerischeNr() != 0) return 1.1;
    switch (sponsor->GetKlasse()) {
    case 0: return 1.0;
    case 1: return 0.9;
    case 2: return 0.8;
    default: return 0;
    }
}

// Fans and finances enter through a fourth power, so each level is worth more than the one before:
// the fan part is 120,000 at level 0 and 1,920,000 at level 5. Titles raise the sum towards double
// at most, ten of them by half. The division then divides it by 1, 4, 12 or 32. A sponsor factor
// of 0 still leaves the summand of the country.
double Sponsorwert(const CWerbepartner& partner, const CTeam& team, const CVerein& verein, const SWerbelage& lage) {
    const double fP = Sponsorfaktor(partner);
    const int r = Zufall(21);
    const double fG = lage.ligaFaktor;
    double wert =
        (100.0 / std::pow(10.0 - lage.fanStufe, 4) * 12000000.0 + 4400000000.0 / std::pow(10.0 - lage.finanzStufe, 4)) *
            (1.0 + lage.titel / (lage.titel + 10.0)) * (0.9 + 0.01 * r) * fP / (fG * std::pow(2.0, fG - 1)) +
        0.4 * lage.landFaktor * 1300000.0 / (fG * fG);
    // The title bonuses multiply: a holder of the Champions League and of the national cup gets
    // 1.3 * 1.1 = 1.43 times the worth.
    if (HatLetztenTitel(PokalTyp::ChampionsLeague, team)) wert *= 1.3;
    if (HatLetztenTitel(PokalTyp::UEFACup, team)) wert *= 1.15;
    const CLand* land = Finde<CLand>(verein.GetLandId());
    const IPokal* landespokal = land ? land->GetNationalerPokal(false) : nullptr;
    if (landespokal && landespokal->GetTitelverteidiger() == team.GetId()) wert *= 1.1;
    const CLiga* liga = team.GetLigaObjekt();
    if (liga && liga->GetStufe() == 0 && team.GetPlatzVorsaison() == 0) wert *= 1.25;
    const LaenderTyp typ = land ? land->GetTyp() : LaenderTyp::Keines;
    if (typ == LaenderTyp::FRA) wert *= 0.9;
    if (typ == LaenderTyp::ITA || typ == LaenderTyp::ESP) wert *= 1.2;
    return wert;
}

// Perimeter advertising asks only about the club's situation, not about the firm. Fan and finance
// level 5 in the top division give 2,000,000 + 3,600,000 before the spread of 0.7 to 0.9 and the
// factors for country and stadium.
double Bandenwert(const SWerbelage& lage) {
    const int r = Zufall(21);
    const double fG = lage.ligaFaktor;
    return (100.0 / std::pow(10.0 - lage.finanzStufe, 3) * 2500000.0 +
            100.0 / std::pow(10.0 - lage.fanStufe, 3) * 4500000.0) /
           (fG * std::pow(2.0, fG - 1)) * (0.7 + 0.01 * r) * 0.4 * lage.landFaktor * lage.stadionFaktor;
}

/// The marketing manager counts once he has been on the job for more than four weeks.
bool IstLangeGenugInVermarktung(const CAngestellte& manager) {
    const CDatum heute = Heute();
    const auto tage = static_cast<std::int64_t>(heute.GetJulianisch()) - manager.GetLetzteAufgabenaenderung();
    if (tage < 0) return false;
    // Weeks added to the day of the change until it is no longer before today.
    std::int64_t schritte = (tage + 6) / 7;
    // On an exact multiple of seven days the last step lands on the start of today, so a later
    // hour needs one more. After 28 days the manager therefore counts only once the day has moved
    // on from 0; after 29 days he counts at any time.
    if (tage % 7 == 0 && heute.GetOrdnung() > 0) ++schritte;
    return schritte > 4;
}

// The surcharge on the worth as a fraction, 0.2 for 20 percent. Its parts are added up here, and
// BerechneAngebotswert multiplies by 1 + m.
double Modifikator(const CWerbepartner&, const CTeam& team, const CVerein& verein, WerbevertragArt art,
                   const SWerbelage& lage) {
    double m = 0;
    const CStadion* stadion = Finde<CStadion>(verein.GetStadionId());
    if (art == WerbevertragArt::BANDENWERBUNG) {
        const CStadion* amateurStadion = Finde<CStadion>(verein.GetAmateurStadionId());
        // An amateur team is judged by its own ground if the club has one. Bandenwert and the fan
        // shop below look at the club's main stadium instead.
        const CStadion* platz = team.IstAmateurteam() && amateurStadion ? amateurStadion : stadion;
        switch (platz ? platz->GetAnlage18Stufe() : 0) {
        case 1: m = 0.05f; break;
        case 2: m = 0.15f; break;
        case 3: m = 0.25; break;
        default: break;
        }
    }
    if (stadion && stadion->GetGelaende().HasProperty(NProperty::FANSHOP)) {
        switch (stadion->GetGelaende().GetStage(NProperty::FANSHOP)) {
        case 0: m += 0.10f; break;
        case 1: m += 0.15f; break;
        case 2: m += 0.20f; break;
        default: break;
        }
    }
    // At most one of these three bonuses applies: a runner-up gets 0.2 and nothing further for
    // playing in a continental cup.
    if (lage.vizemeister) m += 0.2f;
    if (lage.abgestiegen)
        m += 0.1f;
    else if (!lage.vizemeister && CPokal::IstImKontinentalpokal(&team))
        m += 0.1f;
    // A spread of 0 to 10 points, whose sign is a second draw. Both draws are made for every kind
    // of deal, so adding or dropping one shifts all later random numbers.
    const int streuung = Zufall(11);
    const bool abzug = (GetRandom()->Rand() & 1) != 0;
    m += (abzug ? -1 : 1) * static_cast<double>(0.01f) * streuung;
    // Only a main sponsor is impressed by the marketing manager: a competence of 60 adds 0.6.
    if (art == WerbevertragArt::HAUPTSPONSOR) {
        const CAngestellte* manager = verein.FindAngestellter(AufgabenTyp::Marketingmanager);
        if (manager && manager->GetAufgabe() == Aufgabe::Vermarktung && IstLangeGenugInVermarktung(*manager))
            m += manager->GetKompetenz() / 100.0;
    }
    return m;
}

double InternationalerFaktor(int klasse) {
    switch (klasse) {
    case 1: return 0.9f;
    case 2: return 0.95f;
    case 5: return 1.05f;
    case 6: return 1.1f;
    default: return 1.0;
    }
}

} // namespace

// Each call draws its spreads afresh, so asking twice about the same team gives two different
// worths; a caller has to keep the result it wants to use. A team without a club is worth 0, and
// no number is drawn for it.
double CWerbepartner::BerechneAngebotswert(CTeam* team, WerbevertragArt art) const {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein) return 0;
    const SWerbelage lage = Lage(*team, *verein);
    double wert = 0;
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR:
    case WerbevertragArt::NEBENSPONSOR:
    case WerbevertragArt::AUSRUESTER:
    case WerbevertragArt::PERSOENLICHER_SPONSOR: wert = Sponsorwert(*this, *team, *verein, lage); break;
    case WerbevertragArt::BANDENWERBUNG: wert = Bandenwert(lage); break;
    default: return 0;
    }
    if (art == WerbevertragArt::NEBENSPONSOR) {
        // A richer club gets a smaller divisor and a narrower spread: finance level 1 divides by 6
        // to 11, level 5 by 6 or 7.
        const auto spanne = static_cast<std::uint32_t>(7 - ZuInt(lage.finanzStufe));
        wert /= 6 + Zufall(spanne);
    } else if (art == WerbevertragArt::AUSRUESTER || art == WerbevertragArt::PERSOENLICHER_SPONSOR) {
        const int a = ZuInt(lage.finanzStufe);
        // The division is in whole numbers on purpose of the steps it makes: levels up to 3 give
        // 0.25, level 4 gives (64 / 50 + 1) * 0.25 = 0.5 and level 5 gives 0.75.
        wert *= (a * a * a / 50 + 1) * 0.25;
    }
    const double m = Modifikator(*this, *team, *verein, art, lage);
    // A league level out of range has no factor, and such a team is worth nothing to a firm; its spreads are drawn
    // all the same, so that the draws after it do not depend on the league's level.
    if (lage.ligaFaktor == 0) return 0;
    return (1 + m) * wert * static_cast<double>(0.8f) * InternationalerFaktor(team->GetInternationaleKlasse());
}

namespace {

/// A share of the whole, held as a float, and changed by p percent.
std::int32_t Anteil(float gesamt, float anteil, int vorzeichen) {
    // The sign decides whether the 1 to 8 percent are added or taken off. A whole of 1,000,000
    // with a share of 0.7 and -1 ends between 644,000 and 693,000.
    const auto s = static_cast<float>(static_cast<double>(gesamt) * static_cast<double>(anteil));
    const int p = 1 + static_cast<int>(GetRandom()->Rand() & 7);
    return ZuInt(s + vorzeichen * p * static_cast<double>(s) * static_cast<double>(0.01f));
}

/// A cut of 0 to 20 percent.
std::int64_t Kuerze(std::int64_t betrag) {
    const int r = Zufall(21);
    return ZuInt<std::int64_t>((80 + r) * static_cast<double>(betrag) * static_cast<double>(0.01f));
}

} // namespace

// Splits the yearly whole into amount and premiums; the team must not be null, which both callers
// check. The league premium has to be set first, because the share of a cup without a target is
// partly passed on to it: 2 percent of the whole for the national cup, 5 for the international
// one. A term whose condition fails keeps its old value.
void SWerbekonditionen::Berechne(CTeam* team, float gesamt, bool zielplatzBegrenzen) {
    const auto f = static_cast<double>(gesamt);
    m_i64Betrag = Anteil(gesamt, 0.7f, -1);
    m_iLigaPraemie = Anteil(gesamt, 0.15f, 1);
    if (team->GetNatPokalziel() != 0)
        m_iPokalPraemie = Anteil(gesamt, 0.05f, -1);
    else
        m_iLigaPraemie = ZuInt(m_iLigaPraemie + f * static_cast<double>(0.02f));
    if (team->GetIntPokalziel() != 0)
        m_iIntPokalPraemie = Anteil(gesamt, 0.1f, 1);
    else
        m_iLigaPraemie = ZuInt(m_iLigaPraemie + f * static_cast<double>(0.05f));
    m_u8Laufzeit = static_cast<std::uint8_t>(3 + (GetRandom()->Rand() & 1));
    const CLiga* liga = team->GetLigaObjekt();
    // A top division team cannot be promoted, so the clause is set only below level 0.
    if (liga && liga->GetStufe() > 0) m_au8Klauseln[AUFSTIEGSKLAUSEL] = 50;
    m_au8Klauseln[ABSTIEGSKLAUSEL] = 60;
    if (liga) {
        // The target lies two places behind the rank by squad strength. In a league of 18, rank 17
        // gives 19, which an offer holds to 18 and a contract without negotiation does not.
        int ziel = liga->Platzierung(team->GetId(), TabellenAnsicht::Kaderstaerke) + 2;
        if (zielplatzBegrenzen && ziel >= liga->GetAnzahlTeams()) ziel = liga->GetAnzahlTeams();
        m_u8Zielplatz = static_cast<std::uint8_t>(ziel);
    }
}

CTeam* SWerbekonditionen::FindeTeam() const { return Finde<CTeam>(m_iTeamId); }

GFTKategorie GetFinanzkategorie(WerbevertragArt art) {
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR: return GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR;
    case WerbevertragArt::NEBENSPONSOR: return GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR;
    case WerbevertragArt::AUSRUESTER: return GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER;
    case WerbevertragArt::BANDENWERBUNG: return GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG;
    // A personal sponsor pays the manager, not the club; what the club might still get counts as main sponsorship.
    default: return GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR;
    }
}

void CWerbeangebot::BerechneKonditionen() {
    CTeam* team = FindeTeam();
    const CWerbepartner* partner = Finde<CWerbepartner>(m_iWerbepartnerId);
    if (!team || !partner) return;
    // The worth is cut twice before it is split, so 1,000,000 may shrink to 640,000. The
    // contract's own version below cuts the value it is given only once.
    const std::int64_t wert = ZuInt<std::int64_t>(partner->BerechneAngebotswert(team, m_eArt));
    const std::int64_t einmal = Kuerze(wert);
    Berechne(team, static_cast<float>(Kuerze(einmal)), true);
    MarkChanged();
}

void CWerbevertrag::BerechneKonditionen(std::int64_t wert) {
    CTeam* team = FindeTeam();
    if (!team) return;
    Berechne(team, static_cast<float>(Kuerze(wert)), false);
    m_bZusatzleistungGenutzt = false;
    // Berechne writes the fields directly, so the change is reported once, after the last of them
    // is set.
    MarkChanged();
}
