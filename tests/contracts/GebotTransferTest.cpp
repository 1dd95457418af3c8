// The computer clubs' moves in a German world without a manager. In July each move is paid at the buyer's bid, and
// each bid is the fee the rule prices for the player, the buying squad, the role it wants him in and the number of
// other bidders. The bids of the autumn are agreements for January: the winter window opens without them, yet each
// such move is carried out in January.

#include "support/Testwelt.h"

#include "contracts/TransferLogik.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStatistikInternational.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

struct SGebot {
    std::uint32_t betrag = 0;
    bool abloese = false;
    bool erstes = false;
};

/// One world for the suite: the summer's test plays July, the winter's test goes on from there.
/// A world of its own for each test, from the game's first day: each plays on to the window it looks at.
class GebotTransfer : public ::testing::Test {
protected:
    void SetUp() override { s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 1, "3"); }
    void TearDown() override {
        delete s_pWelt;
        s_pWelt = nullptr;
    }
    static CTestwelt* s_pWelt;
};
CTestwelt* GebotTransfer::s_pWelt = nullptr;

} // namespace

TEST_F(GebotTransfer, SummerMovesArePaidAtTheBidThatThePricingRuleGives) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.bereit);
    ILogik& logik = welt.Logik();
    const int jahr = logik.GetDatum()->GetJahr();
    const std::uint32_t ende = CDatum(jahr, 8, 1).GetJulianisch();

    // (player, buying team) -> the bid as it stood on the day it was made.
    std::map<std::pair<std::int32_t, std::int32_t>, SGebot> gebote;
    int nachgerechnet = 0, abweichend = 0;
    // Hour by hour, so that each bid is priced again in the hour of its round, before the day changes the player.
    while (welt.Tag() < ende) {
        welt.Stunde();
        for (const auto& [spielerId, liste] : CTransferLogik::Instance()->GetAnfragen()) {
            if (liste.empty() || gebote.contains({spielerId, liste.front().m_iTeamId})) continue;
            ISpieler* spieler = logik.GetSpieler(spielerId);
            const int mitbieter = static_cast<int>(liste.size()) - 1;
            for (std::size_t i = 0; i < liste.size(); ++i) {
                const STransferanfrage& gebot = liste[i];
                gebote[{spielerId, gebot.m_iTeamId}] = {gebot.m_u32Betrag, gebot.m_bAbloese, i == 0};
                if (i > 0) {
                    EXPECT_GE(liste[i - 1].m_u32Betrag, gebot.m_u32Betrag) << "best bid first";
                }
                if (!gebot.m_bAbloese || !spieler) continue;
                auto erwartet = static_cast<std::uint32_t>(
                    logik.GetAbloese2(gebot.m_iKaderRolle, spieler, logik.GetKader(gebot.m_iTeamId), mitbieter));
                if (mitbieter > 0 && erwartet < 1999) erwartet = 2000;
                ++nachgerechnet;
                if (erwartet != gebot.m_u32Betrag) ++abweichend;
                EXPECT_EQ(gebot.m_u32Betrag, erwartet) << spielerId << " bid by " << gebot.m_iTeamId;
            }
        }
    }

    std::vector<IStatistikInternational::STransferEintrag> transfers;
    logik.GetStatistikInternational()->GetTransfersSaison(transfers);
    int gezahlt = 0;
    for (const auto& t : transfers) {
        const auto gebot = gebote.find({static_cast<int>(t.Spieler), t.Wert2});
        if (gebot == gebote.end()) continue;
        ++gezahlt;
        // Without a human seller no bid is withdrawn: the best one buys.
        EXPECT_TRUE(gebot->second.erstes);
        EXPECT_TRUE(gebot->second.abloese);
        EXPECT_EQ(static_cast<std::uint32_t>(t.Wert3), gebot->second.betrag) << static_cast<int>(t.Spieler);
    }
    std::printf("bids %zu, fee bids recomputed %d (differing %d), paid moves %d of %zu\n", gebote.size(), nachgerechnet,
                abweichend, gezahlt, transfers.size());
    EXPECT_GT(gezahlt, 20);
}

TEST_F(GebotTransfer, MovesAgreedInTheAutumnAreCarriedOutInJanuary) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.bereit);
    ILogik& logik = welt.Logik();
    const int jahr = logik.GetDatum()->GetMonat() >= 7 ? logik.GetDatum()->GetJahr() : logik.GetDatum()->GetJahr() - 1;
    const std::uint32_t herbst = CDatum(jahr, 9, 1).GetJulianisch();
    const std::uint32_t fenster = CDatum(jahr + 1, 1, 1).GetJulianisch();
    const std::uint32_t ende = CDatum(jahr + 1, 2, 1).GetJulianisch();

    // Player -> the best bid of the autumn, as it stood when it was made.
    std::map<std::int32_t, STransferanfrage> herbstgebote;
    // Who joined the club that bid for him: a buyer may list him again and release him unsold before 1 February.
    std::set<std::int32_t> angekommen;
    // Who was without a club before he joined the club that bid for him: released by his own in the meantime.
    std::set<std::int32_t> freigestellt;
    while (welt.Tag() < ende) {
        welt.Bis(welt.Tag() + 1, [&] {
            for (const auto& [spielerId, gebot] : herbstgebote)
                if (const ISpieler* spieler = logik.GetSpieler(spielerId);
                    spieler && spieler->GetTeamId() == -1 && !angekommen.contains(spielerId))
                    freigestellt.insert(spielerId);
            return false;
        });
        for (const auto& [spielerId, gebot] : herbstgebote)
            if (const ISpieler* spieler = logik.GetSpieler(spielerId);
                spieler && spieler->GetTeamId() == gebot.m_iTeamId)
                angekommen.insert(spielerId);
        for (const auto& [spielerId, liste] : CTransferLogik::Instance()->GetAnfragen()) {
            if (liste.empty()) continue;
            const auto gebot = herbstgebote.find(spielerId);
            if (gebot != herbstgebote.end()) {
                // Asked once, he is not bid for again until his move is done, not even when the window opens.
                EXPECT_EQ(liste.front().m_iTeamId, gebot->second.m_iTeamId) << spielerId;
                EXPECT_EQ(liste.front().m_u32Betrag, gebot->second.m_u32Betrag) << spielerId;
            } else if (liste.front().m_u32Datum >= herbst && liste.front().m_u32Datum < fenster) {
                // Agreed in the autumn: the summer's agreements fall in July and August, or on 1 January.
                herbstgebote[spielerId] = liste.front();
            }
        }
    }
    ASSERT_GT(herbstgebote.size(), 20u) << "the autumn's transfer-list rounds made bids";

    // Each player's last move of the season, as the statistic booked it.
    std::map<std::int32_t, IStatistikInternational::STransferEintrag> zuletzt;
    std::vector<IStatistikInternational::STransferEintrag> transfers;
    logik.GetStatistikInternational()->GetTransfersSaison(transfers);
    for (const auto& t : transfers) zuletzt[static_cast<int>(t.Spieler)] = t;
    int gewechselt = 0, frei = 0;
    for (const auto& [spielerId, gebot] : herbstgebote) {
        const CSpieler* spieler = static_cast<CSpieler*>(logik.GetSpieler(spielerId));
        ASSERT_NE(spieler, nullptr);
        EXPECT_TRUE(angekommen.contains(spielerId)) << spielerId << " went to the club that bid for him";
        gewechselt += angekommen.contains(spielerId);
        if (!gebot.m_bAbloese) continue;
        const auto zug = zuletzt.find(spielerId);
        if (!freigestellt.contains(spielerId)) {
            ASSERT_NE(zug, zuletzt.end()) << spielerId;
            EXPECT_EQ(zug->second.Wert2, gebot.m_iTeamId) << spielerId;
            EXPECT_EQ(static_cast<std::uint32_t>(zug->second.Wert3), gebot.m_u32Betrag) << spielerId;
        } else {
            // Released by his club before the move came, he joined as a free player, for nothing: no fee is booked
            // that no club would receive. Only his release may have been booked, to no club.
            if (zug != zuletzt.end()) {
                EXPECT_EQ(zug->second.Wert2, -1) << spielerId;
                EXPECT_EQ(zug->second.Wert3, 0) << spielerId;
            }
            ++frei;
        }
    }
    std::printf("autumn bids %zu, moved in January %d, %d of them released before and signed free\n",
                herbstgebote.size(), gewechselt, frei);
}
