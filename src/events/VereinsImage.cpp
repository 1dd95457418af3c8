// What the public sees in a manager's club, recomputed every quarter.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "events/Stichtage.h"
#include "events/VereinsEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <map>
#include <set>

namespace {

constexpr int kFairsteTeams = 3;
// Counted in days back from today; a match exactly 90 days old still counts.
constexpr int kTageDerDemuetigung = 90;

/// The first team's finished league matches, seen from its side.
struct SLigaspiel {
    // Goals are stored from the team's own side, home or away, so the rules can compare tore with
    // gegentore directly.
    int tore = 0;
    int gegentore = 0;
    // Stays 0.0 when the opponent can't be found. Such a match can then count as a defeat by a
    // weaker side in Blamabel(), but not as a win over a stronger one in Riesentoeter() as long as
    // the team's own strength isn't negative.
    float gegnerstaerke = 0.0f;
    int datum = 0;
};

// Ids without a match report are skipped, so the result can be shorter than the list of ids. The
// shares in Blamabel() and Riesentoeter() are taken of the matches returned here.
std::vector<SLigaspiel> Ligaspiele(const CTeam& team) {
    std::vector<int> ids;
    GetSpielberichte().GetSpieleVonTeams(ids, team.GetId(), SpielTyp::Liga);
    std::vector<SLigaspiel> spiele;
    for (const int id : ids) {
        const CSpielbericht* const bericht = Finde<CSpielbericht>(id);
        if (!bericht) continue;
        // Side 0 is the report's first team, so 1 - seite is the opponent in either case.
        const int seite = bericht->GetTeam1Id() == team.GetId() ? 0 : 1;
        const CTeam* const gegner = GetTeam(bericht->GetTeamId(1 - seite));
        spiele.push_back({bericht->GetTore(seite), bericht->GetTore(1 - seite),
                          gegner ? gegner->GetKaderstaerke() : 0.0f, bericht->GetDatum()});
    }
    return spiele;
}

// The division drops the fraction: ages 30, 31 and 31 sum to 92 and give 30. An empty list gives
// 0, which would pass as very young, so callers test for emptiness themselves.
int Durchschnittsalter(const std::vector<const CSpieler*>& spieler) {
    int summe = 0;
    for (const CSpieler* s : spieler) summe += s->GetAlter();
    return spieler.empty() ? 0 : summe / static_cast<int>(spieler.size());
}

// Collects the matches and players once in the constructor, then tests every image rule against
// them. It holds references and non-owning pointers, so club, team, fans and players must outlive
// it; Execute() uses it only as a temporary.
class CImageRegeln {
public:
    CImageRegeln(CVerein& verein, CTeam& team, const CFans* fans)
        : m_Verein(verein), m_Team(team), m_pFans(fans), m_vSpiele(Ligaspiele(team)) {
        for (const CSpieler* s : team.Spieler()) m_vSpieler.push_back(s);
    }

    // Several rules can hold at once, and each one that does adds one entry, so all of them have
    // the same number of entries in the later draw. The result is empty if none holds. The call
    // isn't free of side effects, because Pokalheld() may change the club.
    std::vector<std::int32_t> Kandidaten() {
        std::vector<std::int32_t> kandidaten;
        const auto pruefe = [&](bool gilt, Vereinsimage image) {
            if (gilt) kandidaten.push_back(static_cast<std::int32_t>(image));
        };
        pruefe(Fahrstuhl(), Vereinsimage::Fahrstuhl);
        pruefe(Fair(), Vereinsimage::Fair);
        pruefe(Blamabel(), Vereinsimage::Blamabel);
        pruefe(Riesentoeter(), Vereinsimage::Riesentoeter);
        pruefe(Techniker(), Vereinsimage::Techniker);
        pruefe(Pokalheld(), Vereinsimage::Pokalheld);
        pruefe(Alt(), Vereinsimage::Alt);
        pruefe(Zaehle([](const CSpieler& s) { return s.HatEigenschaft(Eigenschaft::Empfindlich); }) >= 3,
               Vereinsimage::Sensibel);
        pruefe(Gedemuetigt(), Vereinsimage::Gedemuetigt);
        pruefe(Legionaere(), Vereinsimage::Legionaere);
        // Without the emptiness test a team with no players would have an average of 0 and count
        // as young.
        pruefe(!m_vSpieler.empty() && Durchschnittsalter(m_vSpieler) < 22, Vereinsimage::Jung);
        pruefe(Zaehle([](const CSpieler& s) { return s.GetStaerke() > 10.0f; }) >= 11, Vereinsimage::Stark);
        pruefe(Multikulti(), Vereinsimage::Multikulti);
        pruefe(m_pFans && m_pFans->HatTitel(0) && m_pFans->HatTitel(1), Vereinsimage::Serienmeister);
        pruefe(Meister(), Vereinsimage::Meister);
        return kandidaten;
    }

private:
    template <class Bedingung>
    int Zaehle(Bedingung bedingung) const {
        return static_cast<int>(std::ranges::count_if(m_vSpieler, [&](const CSpieler* s) { return bedingung(*s); }));
    }

    bool Fahrstuhl() const {
        if (!m_pFans) return false;
        int ab = 0;
        int auf = 0;
        // Looks at five season entries, 0 to 4, and needs two relegations and two promotions among
        // them; three relegations and one promotion aren't enough.
        for (int saison = 0; saison < 5; ++saison) {
            ab += m_pFans->IstAbgestiegen(saison);
            auf += m_pFans->IstAufgestiegen(saison);
        }
        return ab >= 2 && auf >= 2;
    }

    bool Fair() const {
        const CLiga* const liga = CLiga::GetLiga(m_Team.GetLigaId());
        const IStatistikLigaSaison* const statistik = liga ? liga->GetStatistikSaison() : nullptr;
        // At matchday 0 the rule doesn't apply, whatever the fairness table holds.
        if (!statistik || liga->GetAktuellerSpieltag() == 0) return false;
        std::vector<IStatistikLigaSaison::SFairness> tabelle;
        statistik->GetFairnessTabelle(tabelle);
        // The table may have fewer than three rows; the minimum keeps the end iterator within it.
        const auto ende = tabelle.begin() + std::min<std::ptrdiff_t>(kFairsteTeams, std::ssize(tabelle));
        return std::any_of(tabelle.begin(), ende, [&](const auto& zeile) { return zeile.TeamId == m_Team.GetId(); });
    }

    bool Blamabel() const {
        const float staerke = m_Team.GetKaderstaerke();
        const auto niederlagen = std::ranges::count_if(
            m_vSpiele, [&](const SLigaspiel& s) { return s.tore < s.gegentore && s.gegnerstaerke < staerke; });
        // The half is rounded down: of 17 matches, 8 defeats by weaker teams are enough.
        return !m_vSpiele.empty() && niederlagen >= std::ssize(m_vSpiele) / 2;
    }

    bool Riesentoeter() const {
        const float staerke = m_Team.GetKaderstaerke();
        const auto siege = std::ranges::count_if(
            m_vSpiele, [&](const SLigaspiel& s) { return s.tore > s.gegentore && s.gegnerstaerke > staerke; });
        // The third is rounded down too: of 17 matches, 5 wins over stronger teams are enough.
        return !m_vSpiele.empty() && siege >= std::ssize(m_vSpiele) / 3;
    }

    bool Techniker() const {
        return Zaehle([](const CSpieler& s) {
                   return s.GetMannschaftsteil() != MannschaftsteilTyp::Torwart &&
                          s.GetFaehigkeit(Faehigkeit::Technik) > 10;
               }) > 5;
    }

    /// The club's heroes' stadium becomes that of the final it won, whichever image is chosen.
    bool Pokalheld() {
        // The first matching cup ends the search, so a team holding several cups gets the final
        // stadium of the one that comes first in the iteration. Titles in the two qualifying
        // competitions don't count.
        for (const CPokal* pokal : Verwaltung<CPokal>()) {
            if (pokal->GetTitelverteidiger() != m_Team.GetId() ||
                IstEinsVon(pokal->GetTyp(), PokalTyp::CLQuali, PokalTyp::UEFAQuali))
                continue;
            if (m_Verein.GetHeldenStadionId() != pokal->GetFinalstadionId())
                m_Verein.SetHeldenStadionId(pokal->GetFinalstadionId());
            return true;
        }
        return false;
    }

    bool Alt() const {
        std::vector<const CSpieler*> spielende;
        for (const CSpieler* s : m_vSpieler) {
            if (s->GetEinsatzQuote() > 0) spielende.push_back(s);
        }
        // Only players with some playing time enter the average. As the fraction is dropped, an
        // average of 30.9 becomes 30 and fails; it takes at least 31.
        return !spielende.empty() && Durchschnittsalter(spielende) > 30;
    }

    bool Gedemuetigt() const {
        const int heute = static_cast<int>(Heute().GetJulianisch());
        return std::ranges::any_of(m_vSpiele, [&](const SLigaspiel& s) {
            return s.tore == 0 && s.gegentore == 9 && heute - s.datum <= kTageDerDemuetigung;
        });
    }

    bool Legionaere() const {
        std::map<std::int32_t, int> proLand;
        for (const CSpieler* s : m_vSpieler) {
            // Counts per country, not foreigners as a whole: six players from one foreign country
            // and six from another don't qualify, a seventh from either does. The club's own
            // country is tested first, so its players never enter the map.
            if (s->GetLandId() != m_Verein.GetLandId() && ++proLand[s->GetLandId()] >= 7) return true;
        }
        return false;
    }

    bool Multikulti() const {
        const CLiga* const liga = CLiga::GetLiga(m_Team.GetLigaId());
        const CLand* const land = liga ? liga->GetLand() : nullptr;
        if (!land) return false;
        const float schwelle = 10.0f * static_cast<float>(land->GetLigaRegeln(liga->GetId()).m_iWertC);
        std::set<std::int32_t> laender;
        for (const CSpieler* s : m_vSpieler) {
            // The set keeps each country once, the home country included, so ten different
            // countries are needed among the players who reach the threshold.
            if (s->GetGrundStaerke() >= schwelle) laender.insert(s->GetLandId());
        }
        return laender.size() >= 10;
    }

    bool Meister() const {
        const CLiga* const liga = CLiga::GetLiga(m_Team.GetLigaIdVorsaison());
        return liga && liga->GetStufe() == 0 && liga->Platzierung(m_Team.GetId(), TabellenAnsicht::Gesamt) == 0;
    }

    CVerein& m_Verein;
    CTeam& m_Team;
    const CFans* m_pFans;
    std::vector<SLigaspiel> m_vSpiele;
    std::vector<const CSpieler*> m_vSpieler;
};

// Gives the first day of the next quarter, strictly after the date passed in. May gives (5 - 1) /
// 3 * 3 + 4 = 7, so 1 July. October to December would give month 13 and are therefore handled
// first, as 1 January of the following year.
CDatum NaechstesQuartal(const CDatum& datum) {
    const int monat = datum.GetMonat();
    if (monat >= 10) return CDatum(datum.GetJahr() + 1, 1, 1);
    return CDatum(datum.GetJahr(), (monat - 1) / 3 * 3 + 4, 1);
}

} // namespace

bool CEreignisImageBestimmen::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    // The image is that of the manager's own club, recomputed in his own queue.
    if (!verein || !VereinDesManagers(*verein, *this)) return false;
    CTeam* const team = GetTeam(verein->GetProfisId());
    CVereinsbestandteileUser* const teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    if (!team || !teile) return false;
    // May be null; the rules that need the fans then simply don't hold.
    CFans* const fans = Konkret(verein->GetFans());

    const std::vector<std::int32_t> kandidaten = CImageRegeln(*verein, *team, fans).Kandidaten();
    // With no candidate the image is reset to 0, so an earlier image doesn't outlast the quarter
    // in which its rule stopped holding.
    const std::int32_t image = kandidaten.empty() ? 0 : ZieheAus(kandidaten);
    if (teile->GetImagewert() != image) teile->SetImagewert(image);

    // Comes after the new value is stored, and runs even if the image stayed the same.
    if (fans) fans->PruefeImage();
    return false;
}

// Keeps the quarterly chain going from the event's own date, whatever Execute() found. A
// default-constructed event without a club id has no successor.
std::unique_ptr<CEreignis> CEreignisImageBestimmen::GetFolgeEreignis() {
    if (m_iVereinId == -1) return nullptr;
    return std::make_unique<CEreignisImageBestimmen>(NaechstesQuartal(GetDatum()), m_iVereinId);
}
