// The fees of the computer clubs' July moves in a German world without a manager: each move is paid at the buyer's
// bid, and each bid is the fee the rule prices for the player, the buying squad, the role it wants him in and the
// number of other bidders.

#include "support/Testwelt.h"

#include "contracts/TransferLogik.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStatistikInternational.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

struct SGebot {
    std::uint32_t betrag = 0;
    bool abloese = false;
    bool erstes = false;
};

} // namespace

TEST(GebotTransfer, SummerMovesArePaidAtTheBidThatThePricingRuleGives) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1, "3");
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
