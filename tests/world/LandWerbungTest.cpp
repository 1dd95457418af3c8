// The pools from which a country hands its sponsors to the advertising offers of its clubs, ten per kind and league
// level. Expected values follow the rules, not the tables of the code.

#include "economy/Werbepartner.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int HAUPTSPONSOR = 1, NEBENSPONSOR = 2, AUSRUESTER = 3;

struct LandWerbung : testing::Test {
    void SetUp() override {
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = 8;
        datensatz.m_iKontinent = 1;
        land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(datensatz, 108);
        SDBLand fremd = datensatz;
        fremd.m_iLaenderTyp = 1;
        anderes = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        anderes->InitAusWeltdaten(fremd, 101);
    }
    void TearDown() override {
        Verwaltung<CWerbepartner>().Clear();
        Verwaltung<CLand>().Clear();
    }

    int Sponsor(const CLand* von, WerbepartnerArt art, int klasse, int zweiterWert) {
        CSponsor* sponsor = CSponsor::Create();
        sponsor->SetLandId(von->GetId());
        sponsor->SetArt(art);
        sponsor->SetKlasse(klasse);
        sponsor->SetGenerischeNr(zweiterWert);
        return sponsor->GetId();
    }

    /// The IDs that ten requests of a kind hand out, in order.
    std::vector<int> ZehnMal(int stufe, int art) {
        std::vector<int> ids;
        for (int i = 0; i < 10; ++i) {
            const CSponsor* sponsor = land->GetNaechstenWerbepartner(stufe, art);
            ids.push_back(sponsor ? sponsor->GetId() : -1);
        }
        return ids;
    }

    CLand* land = nullptr;
    CLand* anderes = nullptr;
};

} // namespace

// A pool takes the country's sponsors of the kind's type and the level's class; when there is none, the country's
// first sponsor of any type fills it. A sponsor of another country never serves.
TEST_F(LandWerbung, APoolTakesTheSponsorsOfItsTypeAndClassElseTheCountrysFirst) {
    Sponsor(anderes, WerbepartnerArt::Sponsor, 0, 1);
    const int ausruester = Sponsor(land, WerbepartnerArt::Ausruester, 0, 1);
    const int zweitklassig = Sponsor(land, WerbepartnerArt::Sponsor, 1, 1);
    const int drittklassig = Sponsor(land, WerbepartnerArt::Sponsor, 2, 1);
    struct SFall {
        int stufe, art, erwartet;
    };
    for (const SFall& fall :
         {SFall{0, HAUPTSPONSOR, ausruester}, SFall{1, NEBENSPONSOR, ausruester}, SFall{2, HAUPTSPONSOR, zweitklassig},
          SFall{3, NEBENSPONSOR, drittklassig}, SFall{0, AUSRUESTER, ausruester}, SFall{2, AUSRUESTER, ausruester}}) {
        SCOPED_TRACE(testing::Message() << "level " << fall.stufe << ", kind " << fall.art);
        EXPECT_EQ(ZehnMal(fall.stufe, fall.art), std::vector<int>(10, fall.erwartet));
    }
    // Another kind of contract has no pool.
    EXPECT_EQ(land->GetNaechstenWerbepartner(0, 4), nullptr);
}

// A pool of one sponsor with a second value holds him once and is filled up by draws among those without one; then
// the ten are shuffled, each place from the second on swapped with a drawn one up to it. The eleventh request refills.
TEST_F(LandWerbung, APoolIsFilledByDrawsAmongTheSponsorsWithoutASecondValueThenShuffled) {
    const int mit = Sponsor(land, WerbepartnerArt::Sponsor, 0, 7);
    const std::vector<int> ohne = {Sponsor(land, WerbepartnerArt::Sponsor, 0, 0),
                                   Sponsor(land, WerbepartnerArt::Sponsor, 0, 0),
                                   Sponsor(land, WerbepartnerArt::Sponsor, 0, 0)};
    const auto erwartet = [&] {
        std::vector<int> pool = {mit};
        while (pool.size() < 10) pool.push_back(ohne[static_cast<std::size_t>(g_Random.Modulo(3))]);
        for (std::uint32_t i = 1; i < pool.size(); ++i) std::swap(pool[i], pool[g_Random.Modulo(i + 1)]);
        return pool;
    };
    for (const std::uint32_t seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        g_Random.Seed(seed);
        const std::vector<int> zuerst = erwartet();
        const std::vector<int> danach = erwartet();
        g_Random.Seed(seed);
        EXPECT_EQ(ZehnMal(0, HAUPTSPONSOR), zuerst);
        EXPECT_EQ(ZehnMal(0, HAUPTSPONSOR), danach);
    }
}

// A refill replaces the whole block of the level: the pools of the other kinds are emptied and refill at their next
// request, while the other levels keep theirs until their ten are handed out.
TEST_F(LandWerbung, ARefillEmptiesTheOtherKindsOfItsLevelOnly) {
    const int erster = Sponsor(land, WerbepartnerArt::Sponsor, 0, 1);
    EXPECT_EQ(land->GetNaechstenWerbepartner(0, HAUPTSPONSOR)->GetId(), erster);
    EXPECT_EQ(land->GetNaechstenWerbepartner(1, HAUPTSPONSOR)->GetId(), erster);
    // From now on a refill of levels 0 and 1 finds only the second.
    Finde<CSponsor>(erster)->SetKlasse(1);
    const int zweiter = Sponsor(land, WerbepartnerArt::Sponsor, 0, 1);
    EXPECT_EQ(land->GetNaechstenWerbepartner(0, NEBENSPONSOR)->GetId(), zweiter);
    EXPECT_EQ(ZehnMal(0, HAUPTSPONSOR), std::vector<int>(10, zweiter));
    std::vector<int> stufe1(9, erster);
    stufe1.push_back(zweiter);
    EXPECT_EQ(ZehnMal(1, HAUPTSPONSOR), stufe1);
}
