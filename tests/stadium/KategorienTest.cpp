// The kinds of facility that a compound read from a savegame may build, by category: what its record lists, a kind
// listed twice keeping the category read first, and a kind the compound already knew keeping its own.
#include "stadium/Compound.h"

#include "foundation/Archiv.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Eintraege = std::vector<std::pair<std::string, std::int32_t>>;

/// A club's investment compound without facilities whose categories are listed in the record's order.
Bytes Satz(const Eintraege& eintraege) {
    return Geschrieben([&](CSpielstand* strom) {
        CSchreiber a(strom);
        a.Tag(SpielstandTag::InvestmentCompound);
        a(std::int32_t{7}, std::int32_t{3});
        a.Tag(SpielstandTag::Compound);
        a.Anzahl(eintraege.size());
        for (const auto& eintrag : eintraege) a(eintrag.first, eintrag.second);
        a.Anzahl(0);
    });
}

CategoryMap Kategorien(const CCompound& compound) {
    CategoryMap kategorien;
    compound.GetCategories(kategorien);
    return kategorien;
}

} // namespace

TEST(Kategorien, EachLoadedCompoundHoldsTheCategoriesOfItsOwnRecord) {
    const struct {
        Eintraege satz;
        CategoryMap erwartet;
    } faelle[] = {
        {{{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}},
        {{{"PROP_HOTEL", 1}, {"PROP_KINO", 3}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 3}}},
        {{{"PROP_HOTEL", 1}}, {{"PROP_HOTEL", 1}}},
        {{{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}},
        {{{"PROP_KINO", 2}, {"PROP_HOTEL", 1}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}},
        {{{"PROP_KINO", 5}, {"PROP_HOTEL", 1}, {"PROP_KINO", 2}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 5}}},
        {{}, {}},
        {{{"PROP_HOTEL", 1}, {"PROP_KINO", 3}}, {{"PROP_HOTEL", 1}, {"PROP_KINO", 3}}},
    };
    std::vector<std::unique_ptr<CInvestmentCompound>> geladene;
    for (const auto& fall : faelle) {
        CLesestrom strom(Satz(fall.satz));
        geladene.push_back(std::make_unique<CInvestmentCompound>(&strom));
        ASSERT_TRUE(strom.Ok());
    }
    for (std::size_t i = 0; i < geladene.size(); ++i) EXPECT_EQ(Kategorien(*geladene[i]), faelle[i].erwartet) << i;
}

TEST(Kategorien, ACompoundLoadedAgainKeepsTheCategoriesOfTheKindsItKnewAndAddsTheOthers) {
    const Bytes satz = Satz({{"PROP_HOTEL", 1}, {"PROP_KINO", 2}});
    CLesestrom erster(satz), auchErster(satz);
    CInvestmentCompound compound(&erster);
    CInvestmentCompound anderer(&auchErster);

    CLesestrom zweiter(Satz({{"PROP_BAR", 4}, {"PROP_KINO", 3}}));
    compound.Load(&zweiter);
    ASSERT_TRUE(zweiter.Ok());
    EXPECT_EQ(Kategorien(compound), (CategoryMap{{"PROP_BAR", 4}, {"PROP_HOTEL", 1}, {"PROP_KINO", 2}}));

    // Loaded with what it holds, or with a part of it, it holds the same.
    CLesestrom dritter(Satz({{"PROP_BAR", 4}, {"PROP_HOTEL", 1}, {"PROP_KINO", 2}}));
    compound.Load(&dritter);
    CLesestrom vierter(Satz({{"PROP_KINO", 9}}));
    compound.Load(&vierter);
    EXPECT_EQ(Kategorien(compound), (CategoryMap{{"PROP_BAR", 4}, {"PROP_HOTEL", 1}, {"PROP_KINO", 2}}));

    // A record cut short leaves the categories as they were.
    Bytes kurz = Satz({{"PROP_SAUNA", 6}, {"PROP_ZOO", 8}});
    kurz.resize(kurz.size() - 10);
    CLesestrom abgebrochen(kurz);
    anderer.Load(&abgebrochen);
    EXPECT_FALSE(abgebrochen.Ok());
    EXPECT_EQ(Kategorien(anderer), (CategoryMap{{"PROP_HOTEL", 1}, {"PROP_KINO", 2}}));
}
