#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPokal.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "support/Neuspiel.h"
#include "support/Strom.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Landkarte.h"
#include "world/Liga.h"
#include "worldgen/DBImporter.h"
#include "worldgen/Weltaufbau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

/// A new game of Germany and England with their whole pyramids, built from the world caches as a front end builds it.
class CNeueWelt {
public:
    static CNeueWelt& Get() {
        static CNeueWelt welt;
        return welt;
    }

    bool bereit = false;
    std::vector<IPokal*> pokale;
    /// Each competition's type as the new game made it.
    std::map<int, PokalTyp> typen;

private:
    CNeueWelt() {
        if (!StarteNeuesSpiel(m_pLogik, sigc::mem_fun(*this, &CNeueWelt::Empfange), {LaenderTyp::GER, LaenderTyp::ENG},
                              3))
            return;
        if (m_iNeuesSpiel != 0) return;
        m_pLogik->GetPokalListe(pokale);
        for (const IPokal* pokal : pokale) typen[pokal->GetId()] = pokal->GetTyp();
        // Past the season start, which starts the national cups and may switch off those that cannot be played.
        const std::uint32_t tag = m_pLogik->GetDatum()->GetJulianisch() + 45;
        for (int stunde = 0; stunde < 24 * 60 && m_pLogik->GetDatum()->GetJulianisch() < tag; ++stunde) {
            m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
            m_pLogik->Tick(m_u32Zeit);
        }
        bereit = m_pLogik->GetDatum()->GetJulianisch() >= tag;
    }

    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        return 0;
    }

    ILogik* m_pLogik = nullptr;
    std::int32_t m_iNeuesSpiel = -1;
    std::uint32_t m_u32Zeit = 0;
};

} // namespace

// The season start leaves every competition of its own type.
TEST(Wettbewerbe, ANewGameHasTheNationalCupsOfItsCountriesAndEveryInternationalCompetition) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    std::map<LaenderTyp, int> nationale;
    int vereinspokale = 0, nationalteams = 0;
    for (const IPokal* pokal : CNeueWelt::Get().pokale) {
        const auto typ = static_cast<int>(pokal->GetTyp());
        EXPECT_EQ(pokal->GetTyp(), CNeueWelt::Get().typen[pokal->GetId()]) << pokal->GetId();
        if (pokal->GetLand()) ++nationale[pokal->GetLand()->GetTyp()];
        vereinspokale += typ >= 14 && typ <= 22;
        nationalteams += typ >= 23 && typ <= 34;
    }
    EXPECT_EQ(nationale[LaenderTyp::GER], 23);
    EXPECT_EQ(nationale[LaenderTyp::ENG], 3);
    EXPECT_EQ(nationale.size(), 2u);
    EXPECT_EQ(vereinspokale, 9);
    EXPECT_EQ(nationalteams, 29);
}

// A qualifier carries the name of the finals it leads to; only the Champions League's and the UEFA Cup's add the
// short word for qualifying, which the front end translates. The Confederations Cup has the database's name too.
TEST(Wettbewerbe, EveryCompetitionHasANameAndAQualifierThatOfItsFinals) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    std::map<PokalTyp, std::u16string> namen;
    for (const IPokal* pokal : CNeueWelt::Get().pokale) {
        EXPECT_FALSE(pokal->GetName().empty()) << static_cast<int>(pokal->GetTyp());
        namen.emplace(pokal->GetTyp(), pokal->GetName());
    }
    EXPECT_EQ(namen[PokalTyp::Confederationscup], u"Cup of the Continents");
    for (const auto& [quali, finale] : {std::pair{PokalTyp::WMQuali, PokalTyp::Weltmeisterschaft},
                                        {PokalTyp::WMQualiRelegation, PokalTyp::Weltmeisterschaft},
                                        {PokalTyp::EuroQuali, PokalTyp::Europameisterschaft},
                                        {PokalTyp::AsienQuali, PokalTyp::Asiencup},
                                        {PokalTyp::AfrikaQuali, PokalTyp::AfricanCupOfNations}})
        EXPECT_EQ(namen[quali], namen[finale]) << static_cast<int>(quali);
    EXPECT_TRUE(namen[PokalTyp::CLQuali].starts_with(namen[PokalTyp::ChampionsLeague] + u" "));
}

// A made-up club takes a club of its country as its model. A country without a club to model it on gets none: no
// club, squad or stadium is left behind, and nothing is drawn.
TEST(Wettbewerbe, ACountryWithoutClubsGetsNoMadeUpClub) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    CLand* const leer = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    const auto anzahl = [] {
        return std::array{Verwaltung<CVerein>().GetAnzahl(), Verwaltung<CKader>().GetAnzahl(),
                          Verwaltung<CStadion>().GetAnzahl()};
    };
    const auto vorher = anzahl();
    const CRandom::SPosition zufall = GetRandom()->GetPosition();
    for (const int stufe : {0, CVerein::BELIEBIGE_STUFE}) EXPECT_EQ(CDBImporter::CreateVerein(leer, stufe), nullptr);
    EXPECT_TRUE(GetRandom()->GetPosition() == zufall);
    EXPECT_EQ(anzahl(), vorher);
    EXPECT_TRUE(leer->GetVereine().empty());
    Verwaltung<CLand>().Remove(leer->GetId());
}

// A country without simulated leagues draws a ranking of its senior teams at the season start: in Europe twelve
// places, made up with new clubs where it has fewer teams. The twelve strongest try for each place from the strongest
// down, each with the chance that the field's spread over its own strength gives; the last one left takes the last
// place. Without the developer switches for cups and the complete world, the ranking is emptied and not drawn.
TEST(Wettbewerbe, ACountryWithoutLeaguesDrawsTheRankingOfItsTwelveStrongestTeams) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    const auto senioren = [](const CLand& land) {
        std::vector<CTeam*> teams;
        for (CTeam* team : land.GetTeams()) {
            if (team->GetKaderKlasse() == KaderKlasse::Vereinsteam) teams.push_back(team);
        }
        return teams;
    };
    std::vector<CLand*> laender;
    for (CLand* land : Verwaltung<CLand>()) {
        if (!land->IstSpielbar() && land->GetKontinent() == Kontinent::Europa) laender.push_back(land);
    }
    ASSERT_FALSE(laender.empty());
    for (const CLand* land : laender) {
        SCOPED_TRACE(land->GetId());
        EXPECT_GE(senioren(*land).size(), 12u);
        for (int platz = 0; platz < 12; ++platz) {
            const CTeam* team = Finde<CTeam>(land->GetTeamIdAufPlatz(platz));
            ASSERT_NE(team, nullptr) << platz;
            EXPECT_EQ(team->GetLandId(), land->GetId());
            EXPECT_EQ(land->GetPlatzVonTeam(team->GetId()), platz);
        }
        EXPECT_EQ(land->GetTeamIdAufPlatz(12), -1);
        // The substitute cup winner is the best team past the country's places in Europe, unless a holder of a
        // European title stands there.
        const auto* wertung = FindeStatistik<CStatistikInternational>(-1);
        ASSERT_NE(wertung, nullptr);
        const int platz = wertung->GetAnzahlStartplaetze(land->GetId());
        const auto haelt = [](int teamId) {
            for (const CPokal* pokal : Verwaltung<CPokal>()) {
                if (IstEinsVon(pokal->GetTyp(), PokalTyp::ChampionsLeague, PokalTyp::UEFACup) &&
                    pokal->GetTitelverteidiger() == teamId)
                    return true;
            }
            return false;
        };
        if (platz + 1 > 12 || haelt(land->GetTeamIdAufPlatz(platz))) continue;
        EXPECT_EQ(land->GetErsatzPokalsieger(), land->GetTeamIdAufPlatz(platz));
        EXPECT_EQ(Finde<CTeam>(land->GetTeamIdAufPlatz(platz))->GetPlatzVorsaison(), platz);
    }

    CLand* land = laender.front();
    std::vector<std::pair<float, int>> teams;
    for (const CTeam* team : senioren(*land)) teams.emplace_back(team->GetKaderstaerke(), team->GetId());
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    teams.resize(12);
    ASSERT_GT(teams.back().first, 0.0f);
    for (std::uint32_t saat = 1; saat <= 5; ++saat) {
        SCOPED_TRACE(saat);
        g_Random.Seed(saat);
        CRandom zufall = g_Random;
        std::vector<std::pair<float, int>> offen = teams;
        std::map<int, int> erwartet;
        while (!offen.empty()) {
            if (offen.size() == 1) {
                erwartet[offen.front().second] = static_cast<int>(erwartet.size());
                break;
            }
            const double spanne = std::abs(offen.front().first - offen.back().first);
            const double d = (spanne > 0 ? spanne : 1.0) * 100;
            for (auto team = offen.begin(); team != offen.end(); ++team) {
                int chance = static_cast<int>(d / (team->first * 0.33333334));
                if (chance == 0) chance = 5;
                if (static_cast<int>(zufall.Rand() % 101) <= chance) {
                    erwartet[team->second] = static_cast<int>(erwartet.size());
                    offen.erase(team);
                    break;
                }
            }
        }
        land->LoseRanglisteAus();
        for (const auto& [id, platz] : erwartet) EXPECT_EQ(land->GetPlatzVonTeam(id), platz) << id;
    }

    SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    const SEntwicklerOptionen bisher = optionen;
    optionen.m_bPokale = optionen.m_bKomplettewelt = false;
    land->LoseRanglisteAus();
    EXPECT_EQ(land->GetTeamIdAufPlatz(0), -1);
    optionen = bisher;
    // The shared world goes on with a drawn ranking.
    land->LoseRanglisteAus();
    EXPECT_NE(land->GetTeamIdAufPlatz(11), -1);
}

// Germany's regional leagues take a team from outside the league system by region. Among candidates that their
// regions do not accept, a league takes the one whose city lies nearest to one of its regions, at a distance above
// nothing, the earlier region and the earlier team on a tie. Among candidates that a region accepts, it draws: a
// second team with the chance (level + 1)^2 in 101, then one of the kind at random.
TEST(Wettbewerbe, AGermanRegionalLeagueTakesATeamFromOutsideByItsRegions) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    ASSERT_TRUE(land->HatRegionalkarte());
    const CLandkarte& karte = *land->GetLandkarte();
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, 3);
    ASSERT_EQ(ligen.size(), 9u);
    const auto draussen = [land](bool amateure) {
        std::vector<CTeam*> teams;
        for (CTeam* team : land->GetTeams()) {
            if (team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLigaId() == -1 &&
                !team->IstAufstiegskandidat() && team->IstAmateurteam() == amateure)
                teams.push_back(team);
        }
        return teams;
    };
    const std::vector<CTeam*> profis = draussen(false);
    ASSERT_FALSE(profis.empty());

    int gewaehlt = 0;
    for (CLiga* liga : ligen) {
        SCOPED_TRACE(liga->GetId());
        CTeam* naechstes = nullptr;
        int kleinster = 0;
        for (const int region : liga->GetRegionen()) {
            for (CTeam* team : profis) {
                const CCity* stadt = Finde<CCity>(team->GetVereinObjekt()->GetCityId());
                const int abstand = stadt ? karte.GetAbstandQuadrat(region, stadt->GetPosition()) : -1;
                if (abstand > 0 && (!naechstes || abstand < kleinster)) {
                    naechstes = team;
                    kleinster = abstand;
                }
            }
        }
        if (!naechstes) continue;
        ++gewaehlt;
        CTeam* team = land->WaehleNaechstenAufsteiger(profis, liga);
        EXPECT_EQ(team, naechstes);
        ASSERT_NE(team, nullptr);
        EXPECT_TRUE(team->IstAufstiegskandidat());
        team->SetFlagBit2(false);
    }
    EXPECT_GT(gewaehlt, 0);

    // The draw among the candidates that the league's regions accept.
    const int stufe = 3;
    const int chance = land->GetAmateurTiefe() <= stufe ? (stufe + 1) * (stufe + 1) : 0;
    int gezogen = 0;
    for (CLiga* liga : ligen) {
        SCOPED_TRACE(liga->GetId());
        const auto ausDerRegion = [liga](std::vector<CTeam*> teams) {
            std::erase_if(teams, [liga](const CTeam* team) {
                return !liga->IstRegionZugelassen(team->GetVereinObjekt()->GetRegion());
            });
            return teams;
        };
        const std::vector<CTeam*> erste = ausDerRegion(profis);
        std::vector<CTeam*> zweite = ausDerRegion(draussen(true));
        std::erase_if(zweite, [stufe](const CTeam* team) {
            const CLiga* obere = team->GetVereinObjekt()->GetLiga();
            return !obere || obere->GetStufe() >= stufe;
        });
        if (erste.empty() && zweite.empty()) continue;
        ++gezogen;
        for (std::uint32_t saat = 1; saat <= 5; ++saat) {
            g_Random.Seed(saat);
            CRandom zufall = g_Random;
            const bool zweitesTeam = chance > 0 && static_cast<int>(zufall.Rand() % 101) < chance;
            const std::vector<CTeam*>& aus = (zweitesTeam && !zweite.empty()) || erste.empty() ? zweite : erste;
            CTeam* erwartet = aus[zufall.Rand() % aus.size()];
            CTeam* team = land->WaehleAufsteiger(liga);
            EXPECT_EQ(team, erwartet) << saat;
            ASSERT_NE(team, nullptr);
            team->SetFlagBit2(false);
        }
    }
    EXPECT_GT(gezogen, 0);
}

// A name that world creation joins from texts of the world caches (a qualifier's from its finals' name, a club made
// without a record from its city's) keeps at most the 32767 units whose count a savegame writes in 16 bits, and comes
// back whole from it. Runs last: it adds competitions and a club to the shared world.
TEST(Wettbewerbe, ANameJoinedFromTheCachesTextsKeepsWhatASavegameKeeps) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    const std::u16string lang(32767, u'n');
    SDBWelt& welt = GetLogik()->GetWelt();
    welt.m_wstrChampionsLeague = welt.m_wstrUEFACup = lang;
    for (CCity* city : Verwaltung<CCity>()) city->SetName(lang);
    const int bisher = Verwaltung<CPokal>().GetAnzahl();
    ErzeugePokale();
    const CVerein* verein = CDBImporter::CreateVerein(CLand::GetLandByTyp(LaenderTyp::GER));
    ASSERT_NE(verein, nullptr);

    std::map<PokalTyp, std::u16string> pokale;
    for (int i = bisher; i < Verwaltung<CPokal>().GetAnzahl(); ++i) {
        const CPokal* pokal = Verwaltung<CPokal>().GetAt(i);
        pokale[pokal->GetTyp()] = pokal->GetName();
    }
    const struct {
        const char* was;
        std::u16string name;
        std::u16string vorn;
    } faelle[] = {
        {"Champions League qualifier", pokale[PokalTyp::CLQuali], lang},
        {"UEFA Cup qualifier", pokale[PokalTyp::UEFAQuali], lang},
        {"Champions League", pokale[PokalTyp::ChampionsLeague], lang},
        {"club made without a record", verein->GetName(), verein->GetAbkuerzung() + u" " + lang},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(fall.name.size(), 32767u);
        EXPECT_TRUE(fall.name == fall.vorn.substr(0, 32767));
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { s->WriteWString(fall.name); }));
        std::u16string gelesen;
        strom.ReadWString(gelesen);
        EXPECT_TRUE(gelesen == fall.name);
    }
}
