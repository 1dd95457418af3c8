/*
 * Works out figures about a player from his squad, his condition, his career and his club's books.
 * The squad forecast ranks him by basic strength among his team-mates; the performance level first
 * looks at how far he lies below the team's range and otherwise hands over to that forecast. Many
 * results are plain number codes picked by a chain of tests, so the order of the tests is part of
 * the result. The methods are const and look up team, club and statistics afresh, falling back to
 * a neutral value where one of these is absent.
 */
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/TransferLogik.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "spielkern/IVereinskapital.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <map>

namespace {

/// What a manager sees of a player's use in his squad, from a certain starter down to one who hardly plays.
namespace Prognose {
constexpr int Unbekannt = 17;
constexpr int Ueberragend = 15;
constexpr int Stammspieler = 16;
// This value and the three below it leave the next number free, because GetEinsatzPrognose adds 1
// for a player under 23: 13 becomes 14, and 7 becomes 8. A new constant must not take one of those
// gaps.
constexpr int Rotation = 13;
constexpr int Ergaenzung = 11;
constexpr int Reserve = 9;
constexpr int Tribuene = 7;
} // namespace Prognose

} // namespace

// Sorts the team's players by basic strength and turns his place into a code. Places count from 0:
// 12 and beyond are reserve or stand, 8 to 11 supplement, 5 to 7 rotation. Only the first three
// can earn one of the two top codes; whoever meets no test ends as Unbekannt.
std::int32_t CSpieler::GetEinsatzPrognose() const {
    // A front end's look: the financial levels that it reads store nothing.
    const CNurAngesehen angesehen;
    CTeam* team = GetTeamObjekt();
    if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) return Prognose::Unbekannt;
    std::vector<ISpieler*> alle;
    team->GetSpielerImMannschaftsteil(MannschaftsteilTyp::Keiner, false, alle);
    std::vector<const CSpieler*> liste;
    for (ISpieler* spieler : alle) liste.push_back(Konkret(spieler));
    std::sort(liste.begin(), liste.end(), VergleicheGrundStaerke);
    const auto platz = std::find(liste.begin(), liste.end(), this);
    // A player who is not in the list has no rank; without this test the subtraction below would
    // give him the one after the last.
    if (platz == liste.end()) return Prognose::Unbekannt;
    const auto rang = platz - liste.begin();

    const int jung = GetAlter() < 23 ? 1 : 0;
    int einsaetze = 0;
    const int quote = GetEinsatzQuote(&einsaetze);
    // The lowest code needs at least one counted match and a quota below 21. With no match counted
    // the quota says nothing, so he stays a reserve.
    if (rang > 11) return (einsaetze > 0 && quote < 21 ? Prognose::Tribuene : Prognose::Reserve) + jung;
    if (rang >= 8) return Prognose::Ergaenzung + jung;
    if (rang >= 5) return Prognose::Rotation + jung;

    const float staerke = GetGrundStaerke();
    if (rang == 0) {
        // In a squad of one there is no second player to compare with, so 0 stands in for him.
        const float zweiter = liste.size() > 1 ? liste[1]->GetGrundStaerke() : 0.0f;
        if (staerke > zweiter + 1.0f) return Prognose::Ueberragend;
    }
    if (rang <= 2) {
        float min = 0.0f, max = 0.0f;
        team->Staerkebereich(min, max, false);
        // With an upper bound of 80, a player among the first three needs more than 76 to count as
        // a certain starter.
        if (staerke > 0.95f * max) return Prognose::Stammspieler;
    }
    return Prognose::Unbekannt;
}

// Codes 0 to 2 mark a player well below the team's range, 0 being the furthest; they cannot be
// confused with the forecast codes, which start at 7. The object declared first lives until the
// return value is computed, so it also spans the forecast call at the end.
std::int32_t CSpieler::GetLeistungsstufe() const {
    // A front end's look: the financial levels that it reads store nothing.
    const CNurAngesehen angesehen;
    const CTeam* team = GetTeamObjekt();
    if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        float min = 0.0f, max = 0.0f;
        team->Staerkebereich(min, max, false);
        // How far, in percent, he lies below the team's lower bound. A team without a range has nobody below it.
        if (min > 0.0f) {
            // With a lower bound of 60, a strength of 45 lies 25 percent below and gives 2, 30
            // lies 50 percent below and gives 1, and 15 lies 75 percent below and gives 0.
            const float abstand = 100.0f - 100.0f * GetGrundStaerke() / min;
            if (abstand > 20.0f && abstand < 41.0f) return 2;
            if (abstand > 41.0f && abstand < 66.0f) return 1;
            if (abstand >= 66.0f) return 0;
        }
    }
    return GetEinsatzPrognose();
}

int CSpieler::GetAuffaelligkeit() const {
    const SPhysics& p = m_stPhysics;
    int m = p.m_u8Motivation;
    // The bonus is given once, however many of the three traits he has. A motivation of 65 thus
    // counts as 75 and moves into another band below.
    if (HatEigenschaft(Eigenschaft::Musterprofi) || HatEigenschaft(Eigenschaft::Fuehrungsspieler) ||
        HatEigenschaft(Eigenschaft::Kaempfernatur))
        m += 10;
    if (m >= 70 && m <= 74) return 1;
    // Poor condition or freshness outranks the motivation band from 75 upwards, so these tests
    // must stay ahead of it.
    if (p.m_u8Kondition < 50 && p.m_u8Frische < 55) return 3;
    if (p.m_u8Kondition < 50 && p.m_u8Frische > 55) return 4;
    if (p.m_u8Kondition > 55 && p.m_u8Frische < 50) return 5;
    if (m >= 75 && m <= 90) return 2;
    const CTeam* team = GetTeamObjekt();
    if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) return 0;
    if (m >= 91 && m <= 95) {
        const CLiga* liga = team->GetLigaObjekt();
        // Code 6 needs both: no entry of his appearances says that he played, and the winter break
        // of his league is over.
        const bool nieGespielt = std::find(m_au8Einsatz.begin(), m_au8Einsatz.end(), kEingesetzt) == m_au8Einsatz.end();
        return liga && nieGespielt && liga->GetWinterpauseEnde() < Heute() ? 6 : 7;
    }
    if (m >= 96 && m <= 104) return p.m_u8Form > 95 ? 8 : 9;
    if (m >= 105 && m <= 115) {
        const bool jung = GetAlter() < 22;
        if (jung) return p.m_u8Form > 95 ? 10 : 11;
        if (p.m_u8Form < 80) return 12;
        if (p.m_u8Form > 95) return 13;
    }
    return m >= 116 ? 14 : 0;
}

std::int32_t CSpieler::GetBeraterWunsch() const {
    if (GetBeraterId() != -1) return 0;
    // The last digit of his ID takes the place of a random draw, so the same player gets the same
    // answer at the same age. ID 1234 gives 4: at 28 he gets 3, at 20 he gets 1.
    const int ziffer = m_iSpielerId % 10;
    const int alter = GetAlter();
    if (alter < 23 && ziffer < 2) return 2;
    if (alter > 25 && ziffer < 5) return 3;
    return 1;
}

std::int32_t CSpieler::GetNotenschnittImTeam(std::int32_t teamArt) const {
    const CTeam* team = nullptr;
    if (teamArt == TeamArt::Verein)
        team = GetTeamObjekt();
    else if (teamArt == TeamArt::National)
        team = Finde<CTeam>(GetNationalteamId());
    else
        return kMittlereNote;
    return team ? GetSpielberichte().GetLigaDurchschnittsnote(m_iSpielerId, team->GetId()) : 0;
}

std::int32_t CSpieler::GetEinsatzListe(std::int32_t* summe) const {
    const CDatum& heute = Heute();
    // A season bears the year in which it starts: August 2010 and March 2011 both give 2010.
    const int saison = heute.GetMonat() > 6 ? heute.GetJahr() : heute.GetJahr() - 1;
    // A season counts once in a country however many of his stations there span it; so the seasons of his stations
    // are joined by country first, and then only the seasons of which a league keeps an eleven are read. A savegame's
    // stations may span every year that their numbers hold.
    struct SSaisonsImLand {
        const CLand* land = nullptr;
        std::vector<std::pair<int, int>> spannen;
    };
    std::map<std::int32_t, SSaisonsImLand> jeLand;
    if (const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig()) {
        for (const SSpielerStation& station : statistik->Stationen()) {
            const CVerein* verein = Finde<CVerein>(station.VereinId);
            const CLand* land = verein ? Konkret(verein->GetLand()) : nullptr;
            if (!land) continue;
            // An end of 0 marks the station that is still running, so it reaches to the current
            // season.
            const int ende = station.Ende == 0 ? saison : station.Ende;
            if (station.Beginn > ende) continue;
            SSaisonsImLand& imLand = jeLand[land->GetId()];
            imLand.land = land;
            imLand.spannen.emplace_back(station.Beginn, ende);
        }
    }
    int anzahl = 0;
    std::int64_t nominierungen = 0;
    for (auto& [landId, imLand] : jeLand) {
        std::vector<std::pair<int, int>>& spannen = imLand.spannen;
        std::sort(spannen.begin(), spannen.end());
        std::vector<std::pair<int, int>> vereint;
        for (const auto& [von, bis] : spannen) {
            // Sorted by start, a span that overlaps or directly follows the last one extends it:
            // 2001-2003 and 2004-2006 become 2001-2006. The larger end is kept because a later
            // span may lie wholly inside the earlier.
            if (!vereint.empty() && von <= vereint.back().second + 1)
                vereint.back().second = std::max(vereint.back().second, bis);
            else
                vereint.emplace_back(von, bis);
        }
        const auto dabei = [&vereint](int jahr) {
            // The joined spans are sorted and apart, so only the last one that starts no later
            // than the year can contain it; the search finds the one after it and steps back.
            const auto danach =
                std::upper_bound(vereint.begin(), vereint.end(), jahr,
                                 [](int j, const std::pair<int, int>& spanne) { return j < spanne.first; });
            return danach != vereint.begin() && std::prev(danach)->second >= jahr;
        };
        for (const CLiga* liga : imLand.land->GetLigen()) {
            const CStatistikLigaEwig* ligastatistik = FindeStatistik<CStatistikLigaEwig>(liga->GetId());
            if (!ligastatistik) continue;
            for (const int jahr : ligastatistik->GetSaisonsMitElf()) {
                SElfDesSpieltags elf{};
                if (!dabei(jahr) || !ligastatistik->GetElfDerSaison(jahr, elf)) continue;
                const auto platz = std::find_if(elf.begin(), elf.end(), [this](const SElfPosition& p) {
                    return static_cast<int>(p.Spieler) == m_iSpielerId;
                });
                if (platz == elf.end()) continue;
                // The nominations of that season; a team ID would add up to nothing meaningful.
                nominierungen += platz->Wert;
                // The sum covers his whole career, but the count takes the current season alone.
                if (jahr == saison && !imLand.land->IstAufAbstiegBerechnet()) ++anzahl;
            }
        }
    }
    if (summe) *summe = Auf32(nominierungen);
    return anzahl;
}

std::int32_t CSpieler::GetTransferBilanz() const {
    const CTeam* team = GetTeamObjekt();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein || verein->IstComputer()) return 0;
    IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
    IVereinskapital* kapital = teile ? teile->GetVereinskapital() : nullptr;
    if (!kapital) return 0;
    std::vector<SFinanzposten> posten;
    kapital->GetPosten(FinanzbuchTyp::FB_IST, team->IstAmateurteam() ? FinanzGruppe::Amateure : FinanzGruppe::Profis,
                       posten);
    std::int64_t summe = 0;
    for (const SFinanzposten& eintrag : posten)
        if (eintrag.m_iPersonId == m_iSpielerId) summe += eintrag.m_i64Betrag;
    // The books hold amounts far beyond an int: a balance beyond it stops at its end, where a cut would turn its sign.
    return Auf32(-summe);
}

// Rates a value given by the caller instead of his own ability. In a line-up the ideal position of
// his place decides the part of the team, whereas GetPositionsWert asks the place itself.
int CSpieler::GetPositionsWertMitWert(std::int32_t faehigkeit, int wert, std::int32_t teamArt) const {
    const CPosition* position = GetPositionObjekt(teamArt);
    const MannschaftsteilTyp teil =
        position ? PositionZuMannschaftsteil(position->GetIdealposition()) : GetMannschaftsteil();
    return GetFaehigkeitImMannschaftsteil(wert, teil, faehigkeit);
}

// Replaces whatever the caller's vector held and returns that same vector.
std::vector<std::int32_t>& CSpieler::GetTransferAnfragen(std::vector<std::int32_t>& teams) const {
    teams = CTransferLogik::Instance()->GetAnfrageIds(m_iSpielerId);
    return teams;
}

ISpielerTransfermarkt* CSpieler::GetTransfermarktEintrag() const { return &CSpielerTransfermarkt::GetArbeitskopie(); }
