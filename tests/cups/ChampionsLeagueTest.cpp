// The Champions League's group draw, on the countries of the shipped five-year ranking, and its saved record.

#include "clubs/Verein.h"
#include "cups/international/Europapokale.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "spielkern/LandDatensatz.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

struct ChampionsLeagueAuslosung : testing::Test {
    void SetUp() override {
        for (int typ = 1; typ <= 145; ++typ) {
            SDBLand datensatz;
            datensatz.m_iLaenderTyp = typ;
            Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->InitAusWeltdaten(datensatz, typ);
        }
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        auto* welt = static_cast<CStatistikInternational*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1));
        welt->LeseFuenfJahresWertung();
        for (int rang = 0; rang < welt->GetAnzahlLaender(false); ++rang)
            rangliste.push_back(Finde<CLand>(welt->GetWertungLandId(rang, false)));
    }
    void TearDown() override {
        CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::International, -1);
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }

    CTeam* Team(const CLand* land) {
        CVerein* verein = CreateVerein();
        verein->SetLandId(land->GetId());
        return CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, verein->GetId()));
    }

    std::vector<CLand*> rangliste;
};

} // namespace

// The champions and runners-up of the four best countries head one group each; every other club goes to one of the
// smallest groups without a countryman; a club of a country outside the ranking is not drawn at all.
TEST_F(ChampionsLeagueAuslosung, TheFourBestCountriesHeadTheGroupsAndCountrymenPlayApart) {
    ASSERT_GE(rangliste.size(), 12u);
    CPokal::Teams feld;
    std::set<int> koepfe;
    // Four clubs of each of the four best countries, the first two qualified as champion and runner-up; two clubs of
    // each of the next eight.
    for (std::size_t rang = 0; rang < 12; ++rang) {
        std::vector<SPlatzierungsEintrag> eintraege;
        for (int i = 0; i < (rang < 4 ? 4 : 2); ++i) {
            CTeam* team = Team(rangliste[rang]);
            feld.push_back(team);
            if (rang < 4 && i < 2) {
                SPlatzierungsEintrag eintrag;
                eintrag.m_iTeamId = team->GetId();
                eintrag.m_u8Platz = static_cast<std::uint8_t>(i);
                eintraege.push_back(eintrag);
                koepfe.insert(team->GetId());
            }
        }
        rangliste[rang]->SetQualiEintraege(eintraege);
    }
    // Listed in the middle of the field, which is drawn country by country in the ranking's order.
    const CTeam* ausserhalb = Team(CLand::GetLandByTyp(LaenderTyp::BRA));
    ASSERT_EQ(std::find(rangliste.begin(), rangliste.end(), ausserhalb->GetLand()), rangliste.end());
    feld.insert(feld.begin() + 10, const_cast<CTeam*>(ausserhalb));

    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        GetRandom()->Seed(seed);
        CPokal::Gruppen gruppen;
        CChampionsLeague::LoseGruppen(feld, gruppen);
        ASSERT_EQ(gruppen.size(), 8u);
        std::set<int> gezogen;
        for (const std::vector<int>& gruppe : gruppen) {
            EXPECT_EQ(gruppe.size(), 4u) << seed;
            EXPECT_EQ(std::count_if(gruppe.begin(), gruppe.end(), [&](int id) { return koepfe.contains(id); }), 1)
                << "one head a group, seed " << seed;
            std::set<int> laender;
            for (const int id : gruppe) {
                laender.insert(GetTeam(id)->GetLandId());
                gezogen.insert(id);
            }
            EXPECT_EQ(laender.size(), gruppe.size()) << "no countrymen, seed " << seed;
        }
        EXPECT_EQ(gezogen.size(), 32u);
        EXPECT_FALSE(gezogen.contains(ausserhalb->GetId()));
    }
}

// A club's group bonus is at most six wins' worth and never below nothing: a savegame that holds another amount was
// not written by the game, and adding the next matchday's bonus to it would run past its width.
TEST(ChampionsLeague, AGroupBonusBeyondSixWinsOrBelowNothingIsRefusedOnLoad) {
    constexpr std::int32_t kSieg = 325095;
    const Bytes ohneBonus = Gespeichert(*std::make_unique<CChampionsLeague>());
    const struct {
        std::int32_t betrag;
        bool gilt;
    } faelle[] = {{0, true},         {kSieg / 2, true},
                  {6 * kSieg, true}, {6 * kSieg + 1, false},
                  {-1, false},       {std::numeric_limits<std::int32_t>::max(), false}};
    for (const auto& fall : faelle) {
        // The record ends with the count of the bonus entries, none; one entry takes its place.
        Bytes satz(ohneBonus.begin() + 4, ohneBonus.end() - 4);
        const Bytes eintrag = Geschrieben([&](CSpielstand* s) {
            CSchreiber a(s);
            a(std::uint32_t{1}, std::int32_t{4711}, fall.betrag);
        });
        satz.insert(satz.end(), eintrag.begin(), eintrag.end());
        CChampionsLeague gelesen;
        CLesestrom strom(satz);
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.gilt) << fall.betrag;
    }
}
