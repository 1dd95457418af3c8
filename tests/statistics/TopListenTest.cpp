// The world's best-of lists that the front end and the newspaper ask for.
#include "contracts/SpielerVertrag.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "spielkern/IStatistikInternational.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

namespace {

// Breaks one contract reference on each of two players, asks for the top salary list, then checks
// the list and the contract registry. The helper picks players with a resolvable main contract and
// no loan, so the broken reference is the only irregularity the test brings in.
std::vector<CSpieler*> SpielerMitHauptvertrag(std::size_t anzahl) {
    std::vector<CSpieler*> spieler;
    for (CSpieler* s : Verwaltung<CSpieler>()) {
        if (spieler.size() < anzahl && s->GetTeamId() != -1 && s->GetVertragLeiheId() == -1 &&
            Finde<CSpielerVertrag>(s->GetVertragHauptId()))
            spieler.push_back(s);
    }
    return spieler;
}

} // namespace

TEST(TopGehaelter, AMissingMainContractIsDrawnUpOnceAndAValidOneOutlivesAMissingLoan) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    const std::vector<CSpieler*> spieler = SpielerMitHauptvertrag(2);
    // The helper returns fewer players when the registry runs out, and the indexing below needs
    // both.
    ASSERT_EQ(spieler.size(), 2u);
    constexpr std::int32_t kVerschwunden = 1999999999;
    CSpieler& ohneVertrag = *spieler[0];
    CSpieler& ohneLeihe = *spieler[1];
    const std::int32_t hauptvertrag = ohneLeihe.GetVertragHauptId();
    ohneVertrag.SetVertragHauptId(kVerschwunden);
    ohneLeihe.SetVertragLeiheId(kVerschwunden);
    // Counted right before the query: with n contracts here, n + 2 afterwards would mean that the
    // missing loan, or a second pass, had added one too.
    const auto vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();

    std::vector<IStatistikInternational::SGehalt> gehaelter;
    welt.Logik().GetStatistikInternational()->GetTopGehaelter(gehaelter);

    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege + 1) << "one new contract, none orphaned";
    // Looked up through the player's current ID, so a contract added without being linked to him
    // fails here.
    const CSpielerVertrag* neu = Finde<CSpielerVertrag>(ohneVertrag.GetVertragHauptId());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetSpielerId(), ohneVertrag.GetId());
    EXPECT_EQ(ohneLeihe.GetVertragHauptId(), hauptvertrag);
    EXPECT_EQ(gehaelter.size(), 10u);
    for (const auto& e : gehaelter) {
        EXPECT_NE(e.SpielerId, ohneVertrag.GetId()) << "left out while his contract is drawn up";
        EXPECT_NE(e.SpielerId, ohneLeihe.GetId()) << "he plays under no contract";
    }
}
