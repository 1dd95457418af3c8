// The national-team finals: when an edition is played, and in which grounds of its host.

#include "clubs/Verein.h"
#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"
#include "game/Logik.h"
#include "stadium/Stadion.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Text(const CDatum& datum) {
    return std::to_string(datum.GetJahr()) + "-" + std::to_string(datum.GetMonat()) + "-" +
           std::to_string(datum.GetTag());
}

std::vector<std::string> Texte(const CPokal::Termine& termine) {
    std::vector<std::string> texte;
    for (const CDatum& termin : termine) texte.push_back(Text(termin));
    return texte;
}

/// A finals tournament whose venues the tests build by hand.
struct CTestTurnier final : CMeisterschaft {
    CTestTurnier(PokalTyp typ, int gruppen) : CMeisterschaft(KaderTyp::Nationalteam, typ, gruppen, LaenderTyp::GER) {}
    void ErstelleTermine(Termine&) override {}
    void BeendeGruppenphase() override {}
    using CMeisterschaft::VergebeSpielorte;
};

struct Turnier : testing::Test {
    void SetUp() override { GetLogik()->SetDatum(CDatum(2006, 8, 1)); }
    void TearDown() override {
        Verwaltung<CStadion>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }

    CLand* Land(LaenderTyp typ) {
        SDBLand daten;
        daten.m_iLaenderTyp = Zahl(typ);
        daten.m_iKontinent = Zahl(Kontinent::Europa);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(daten, daten.m_iLaenderTyp);
        return land;
    }

    /// A club of the country with a ground of that many places; the ground's ID.
    static int Stadion(const CLand* land, std::uint16_t plaetze) {
        CVerein* verein = CreateVerein();
        verein->SetLandId(land->GetId());
        CStadion* stadion = CStadion::Create();
        stadion->SetVerein(verein->GetId());
        stadion->GetBlock(0).m_au16Plaetze[0] = plaetze;
        verein->SetStadionId(stadion->GetId());
        return stadion->GetId();
    }

    /// The grounds of the venue list, group venues and knock-out venues apart, in the order built.
    static void Orte(const CMeisterschaft& turnier, std::vector<int>& gruppe, std::vector<int>& ko) {
        for (const SSpielort& ort : turnier.GetSpielorte()) (ort.bKO ? ko : gruppe).push_back(ort.iStadionId);
    }
};

// A world of 2006 plays each finals in the first year of its cycle after 2006 and dates the rounds from the
// tournament's week: the group matchdays and rounds alternate Saturday and Wednesday, or follow the continent's plan.
TEST_F(Turnier, EveryFinalsDatesItsRoundsFromTheStartOfItsEdition) {
    struct SFall {
        const char* name;
        std::function<std::unique_ptr<CMeisterschaft>()> baue;
        std::vector<std::string> termine;
        std::string ende;
    };
    const std::vector<SFall> faelle = {
        {"World Cup",
         [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::Nationalteam); },
         {"2010-6-5", "2010-6-9", "2010-6-12", "2010-6-16", "2010-6-19", "2010-6-23", "2010-6-26"},
         "2010-6-27"},
        {"junior World Cup",
         [] { return std::make_unique<CWeltmeisterschaft>(KaderTyp::U21); },
         {"2007-6-2", "2007-6-6", "2007-6-9", "2007-6-13", "2007-6-16", "2007-6-20", "2007-6-23", "2007-6-27"},
         "2007-6-28"},
        {"European Championship",
         [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::Nationalteam); },
         {"2008-6-4", "2008-6-7", "2008-6-11", "2008-6-14", "2008-6-18", "2008-6-21"},
         "2008-6-22"},
        {"junior European Championship",
         [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::U21); },
         {"2009-6-3", "2009-6-6", "2009-6-10"},
         "2009-6-11"},
        {"Confederations Cup",
         [] { return std::make_unique<CConfederationscup>(); },
         {"2009-6-3", "2009-6-6", "2009-6-10", "2009-6-13", "2009-6-17"},
         "2009-6-18"},
        // From the Monday of the starting week: Saturday of week 39, Tuesday of week 1 (the last day of 2007),
        // Saturday of week 22 and Saturday of week 4.
        {"Asian Cup",
         [] { return std::make_unique<CAsiencup>(); },
         {"2008-9-27", "2008-10-4", "2008-10-11", "2008-10-14", "2008-10-18", "2008-10-21"},
         "2008-10-22"},
        {"African Cup of Nations",
         [] { return std::make_unique<CAfricanCupOfNations>(); },
         {"2008-1-1", "2008-1-8", "2008-1-12", "2008-1-19", "2008-1-26", "2008-2-5"},
         "2008-2-6"},
        {"Copa America",
         [] { return std::make_unique<CCopaAmerica>(); },
         {"2008-6-3", "2008-6-7", "2008-6-10", "2008-6-14", "2008-6-17"},
         "2008-6-18"},
        {"Gold Cup",
         [] { return std::make_unique<CGoldCup>(); },
         {"2008-1-29", "2008-2-2", "2008-2-5", "2008-2-9"},
         "2008-2-10"},
    };
    for (const SFall& fall : faelle) {
        const std::unique_ptr<CMeisterschaft> turnier = fall.baue();
        CPokal::Termine termine;
        turnier->ErstelleTermine(termine);
        EXPECT_EQ(Texte(termine), fall.termine) << fall.name;
        EXPECT_EQ(Text(turnier->GetEnddatum()), fall.ende) << fall.name;
    }
}

// The qualifiers date their matchdays from their finals: Europe's from the Monday of week 1 of the two years before
// the finals and of their year (Saturdays and Wednesdays); Asia's on ten Saturdays from the first week 33 after the
// day two years before the Asian Cup, which lies in week 39, so the week 33 of the year after; Africa's on the
// Thursdays of weeks 28 to 30 of the current year. The finals of 2008 and 2009 of a world of 2006.
TEST_F(Turnier, TheQualifiersDateTheirMatchdaysFromTheirFinals) {
    for (auto endrunde : std::initializer_list<std::function<std::unique_ptr<CPokal>()>>{
             [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::Nationalteam); },
             [] { return std::make_unique<CEuropameisterschaft>(KaderTyp::U21); },
             [] { return std::make_unique<CAsiencup>(); }, [] { return std::make_unique<CAfricanCupOfNations>(); }})
        Verwaltung<CPokal>().AddNew(endrunde());
    struct SFall {
        const char* name;
        std::function<std::unique_ptr<CQualifikation>()> baue;
        std::vector<std::string> termine;
    };
    const std::vector<SFall> faelle = {
        {"European qualifier",
         [] { return std::make_unique<CEuroQuali>(KaderTyp::Nationalteam); },
         {"2006-9-2", "2006-9-6", "2006-10-7", "2006-10-11", "2006-11-11", "2007-3-21", "2007-9-1", "2007-9-5",
          "2007-10-6", "2007-10-10", "2007-11-10", "2008-3-19"}},
        {"junior European qualifier",
         [] { return std::make_unique<CEuroQuali>(KaderTyp::U21); },
         {"2007-9-1", "2007-9-5", "2007-10-6", "2007-10-10", "2007-11-10", "2008-3-19", "2008-8-30", "2008-9-3",
          "2008-10-4", "2008-10-8", "2008-11-8", "2009-3-18"}},
        {"Asian qualifier",
         [] { return std::make_unique<CAsienQuali>(); },
         {"2007-8-18", "2007-8-25", "2007-9-1", "2007-9-8", "2007-9-15", "2007-9-22", "2007-9-29", "2007-10-6",
          "2007-10-13", "2007-10-20"}},
        {"African qualifier", [] { return std::make_unique<CAfrikaQuali>(); }, {"2006-7-13", "2006-7-20", "2006-7-27"}},
    };
    for (const SFall& fall : faelle) {
        CPokal::Termine termine;
        fall.baue()->ErstelleTermine(termine);
        EXPECT_EQ(Texte(termine), fall.termine) << fall.name;
    }
    Verwaltung<CPokal>().Clear();
}

// The next edition comes a cycle later on the same day of the same calendar week. Week 1 of 2014 begins in December
// 2013, so the African Cup of 2014 starts on the last day of 2013; the one after it is still the one of 2016.
TEST_F(Turnier, TheNextEditionKeepsTheCycleAlsoWhenWeekOneBeginsInDecember) {
    EXPECT_EQ(Text(CWeltmeisterschaft(KaderTyp::Nationalteam).GetNaechsterStart()), "2014-5-31");
    GetLogik()->SetDatum(CDatum(2012, 8, 1));
    const CAfricanCupOfNations afrika;
    EXPECT_EQ(Text(afrika.GetPhaseninfo()), "2013-12-31");
    EXPECT_EQ(Text(afrika.GetNaechsterStart()), "2016-1-5");
}

// Two venues a group from the host's big grounds in the order they are found, then its small ones, then round again;
// the knock-out matches in the largest of them, or in turn when the host had to go round.
TEST_F(Turnier, TheVenuesAreTheHostsBigGroundsInTheOrderFoundThenTheSmallOnes) {
    CLand* gastgeber = Land(LaenderTyp::GER);
    const CLand* nachbar = Land(LaenderTyp::AUT);
    Stadion(nachbar, 60000);
    {
        // Twenty big grounds for eight groups; one place fewer than 30000 is small; the largest of all is the
        // eighteenth, which no group plays in.
        const int klein = Stadion(gastgeber, 29999);
        std::vector<int> gross;
        for (int i = 0; i < 20; ++i)
            gross.push_back(Stadion(gastgeber, i == 0 ? 30000 : i == 9 ? 40000 : i == 17 ? 50000 : 30000 + i));
        CTestTurnier wm(PokalTyp::Weltmeisterschaft, 8);
        wm.VergebeSpielorte();
        std::vector<int> gruppe, ko;
        Orte(wm, gruppe, ko);
        EXPECT_EQ(gruppe, std::vector<int>(gross.begin(), gross.begin() + 16));
        EXPECT_EQ(ko, std::vector<int>(8 + 4 + 2 + 1 + 1, gross[9]));
        EXPECT_FALSE(std::count(gruppe.begin(), gruppe.end(), klein));
        for (std::size_t i = 0; i < wm.GetSpielorte().size() && i < 16; ++i) {
            EXPECT_EQ(wm.GetSpielorte()[i].iRunde, static_cast<int>(i / 2)) << i;
            EXPECT_EQ(wm.GetSpielorte()[i].iSpiel, static_cast<int>(i % 2)) << i;
        }
        // Built once an edition.
        wm.VergebeSpielorte();
        EXPECT_EQ(wm.GetSpielorte().size(), 16u + 16u);
    }
    Verwaltung<CStadion>().Clear();
    {
        // Three big and two small grounds for four groups: all five, then the big ones again; the knock-out rounds
        // go through the five from the first.
        const int klein1 = Stadion(gastgeber, 29999);
        const int gross1 = Stadion(gastgeber, 30000);
        const int gross2 = Stadion(gastgeber, 45000);
        const int klein2 = Stadion(gastgeber, 10000);
        const int gross3 = Stadion(gastgeber, 35000);
        CTestTurnier em(PokalTyp::Europameisterschaft, 4);
        em.VergebeSpielorte();
        std::vector<int> gruppe, ko;
        Orte(em, gruppe, ko);
        EXPECT_EQ(gruppe, (std::vector<int>{gross1, gross2, gross3, klein1, klein2, gross1, gross2, gross3}));
        EXPECT_EQ(ko, (std::vector<int>{gross1, gross2, gross3, klein1, gross1, gross2, gross1, gross1}));
    }
    Verwaltung<CStadion>().Clear();
    {
        // Without a club ground the national stadium hosts every match.
        CTestTurnier goldCup(PokalTyp::GoldCup, 2);
        goldCup.VergebeSpielorte();
        std::vector<int> gruppe, ko;
        Orte(goldCup, gruppe, ko);
        ASSERT_NE(gastgeber->GetErsatzstadion(), -1);
        EXPECT_EQ(gruppe, std::vector<int>(4, gastgeber->GetErsatzstadion()));
        EXPECT_EQ(ko, std::vector<int>(1, gastgeber->GetErsatzstadion()));
    }
}

} // namespace
