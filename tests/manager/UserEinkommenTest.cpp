/*
 * Signs a personal sponsor offer for a manager, then looks the contract up by the ID he holds and
 * checks its terms and his private money.
 */
#include "economy/Werbevertrag.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"

#include <gtest/gtest.h>

TEST(UserEinkommen, APersonalSponsorContractIsMadeAndPaysTheManager) {
    // Fixed before signing, since the contract is expected to carry the game's current date.
    GetLogik()->SetDatum(CDatum(2006, 9, 20));
    CUser user;
    user.SetPrivatvermoegen(1000);
    SPersoenlichesSponsorangebot angebot;
    angebot.m_iPartnerId = 77;
    angebot.m_u8Laufzeit = 3;
    angebot.m_iBetrag = 400000;
    user.SchliessePersoenlichenSponsorvertrag(angebot);
    const CWerbevertrag* vertrag = Finde<CWerbevertrag>(user.GetWerbevertragId());
    ASSERT_NE(vertrag, nullptr);
    EXPECT_EQ(vertrag->GetArt(), WerbevertragArt::PERSOENLICHER_SPONSOR);
    EXPECT_EQ(vertrag->GetUserId(), user.GetId());
    EXPECT_EQ(vertrag->GetWerbepartnerId(), 77);
    EXPECT_EQ(vertrag->GetLaufzeit(), 3);
    EXPECT_EQ(vertrag->GetBetrag(), 400000);
    EXPECT_EQ(vertrag->GetDatum(), CDatum(2006, 9, 20));
    // The whole amount arrives at signing: 1000 + 400000 = 401000.
    EXPECT_EQ(user.GetPrivatvermoegen(), 401000);

    // An offer that came out below zero binds the sponsor but takes nothing from the manager.
    angebot.m_iBetrag = -100000;
    user.SchliessePersoenlichenSponsorvertrag(angebot);
    // Still the first signing's balance; booking the negative amount would leave 301000.
    EXPECT_EQ(user.GetPrivatvermoegen(), 401000);
}
