#include "support/Managerverein.h"
#include "support/Testport.h"

#include "foundation/Archiv.h"
#include "game/BefehlsHandler.h"
#include "network/Zorna.h"
#include "spielkern/Adressat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/Netzwerk.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

template <class Befehl, class Daten>
std::vector<std::uint8_t> VomPeer(Adressat adressat, std::int32_t id, Befehl befehl, const Daten& daten) {
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    Schreibe(&paket, adressat, id, static_cast<std::uint32_t>(befehl), static_cast<std::uint32_t>(sizeof daten));
    paket.Write(&daten, sizeof daten);
    return paket.GetNetworkPackage();
}

/// Two managers, each with his club, as two peers of one game play them.
class Befehlsabsender : public testing::Test {
protected:
    void SetUp() override {
        erste.Erzeuge(CDatum(1, 7, 2007));
        zweite.Erzeuge(CDatum(1, 7, 2007));
    }
    void TearDown() override {
        EntferneUserId(zweite.user->GetId());
        erste.Abbauen();
    }

    SManagerverein erste, zweite;
};

} // namespace

TEST_F(Befehlsabsender, APeerCommandsOnlyItsOwnManager) {
    CBefehlsHandler& handler = *GetBefehlsHandler();
    const std::int32_t stil = 3;
    const std::int32_t ersterId = erste.user->GetId(), zweiterId = zweite.user->GetId();
    const auto anZweiten = VomPeer(Adressat::User, zweiterId, UserBefehl::Lebensstil, stil);

    EXPECT_EQ(handler.FuehrePaketAus(anZweiten.data(), anZweiten.size(), ersterId), BEFEHL_ABGELEHNT);
    EXPECT_NE(zweite.user->GetLebensstil(), stil);
    // By his position in the list of users he is named as well.
    const auto perPosition = VomPeer(Adressat::User, 1, UserBefehl::Lebensstil, stil);
    EXPECT_EQ(handler.FuehrePaketAus(perPosition.data(), perPosition.size(), ersterId), BEFEHL_ABGELEHNT);
    EXPECT_NE(zweite.user->GetLebensstil(), stil);

    EXPECT_NE(handler.FuehrePaketAus(anZweiten.data(), anZweiten.size(), zweiterId), BEFEHL_ABGELEHNT);
    EXPECT_EQ(zweite.user->GetLebensstil(), stil);
    // The server's own word is not asked.
    const auto anErsten = VomPeer(Adressat::User, ersterId, UserBefehl::Lebensstil, stil);
    EXPECT_NE(handler.FuehrePaketAus(anErsten.data(), anErsten.size()), BEFEHL_ABGELEHNT);
    EXPECT_EQ(erste.user->GetLebensstil(), stil);
    // A peer whose manager is unknown names nobody.
    EXPECT_EQ(handler.FuehrePaketAus(anErsten.data(), anErsten.size(), -1), BEFEHL_ABGELEHNT);
}

// Nor does anybody buy a club that another human manager runs: its owner could sell his players and pick his team.
TEST_F(Befehlsabsender, NobodyBuysAClubInAnotherManagersNameOrAnotherManagersClub) {
    CBefehlsHandler& handler = *GetBefehlsHandler();
    const std::int32_t ersterId = erste.user->GetId(), zweiterId = zweite.user->GetId();
    const auto kauf = VomPeer(Adressat::Verein, zweite.verein->GetId(), VereinBefehl::VereinKaufen,
                              SVereinskaufBefehl{.m_iUserId = zweiterId, .m_iPreis = 0});
    EXPECT_EQ(handler.FuehrePaketAus(kauf.data(), kauf.size(), ersterId), BEFEHL_ABGELEHNT);
    EXPECT_NE(zweite.verein->GetVereinsBesitzer(), zweiterId);
    const auto fremderVerein = VomPeer(Adressat::Verein, erste.verein->GetId(), VereinBefehl::VereinKaufen,
                                       SVereinskaufBefehl{.m_iUserId = zweiterId, .m_iPreis = 0});
    EXPECT_EQ(handler.FuehrePaketAus(fremderVerein.data(), fremderVerein.size(), zweiterId), BEFEHL_ABGELEHNT);
    EXPECT_NE(erste.verein->GetVereinsBesitzer(), zweiterId);
    EXPECT_NE(handler.FuehrePaketAus(kauf.data(), kauf.size(), zweiterId), BEFEHL_ABGELEHNT);
}

TEST_F(Befehlsabsender, APeerClockMessageMakesOnlyItsOwnManagerReady) {
    CZorna& zorna = *GetLogik()->GetZorna();
    zorna.SetLoginName("host");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Server;
    konfiguration.m_u16SpielPort = FreierPort();
    konfiguration.m_u32SitzungsPort = konfiguration.m_u16SpielPort + 1u;
    konfiguration.m_u32Adresse = 0x7f000001;
    std::u16string_view(u"geheim").copy(konfiguration.m_awcPasswort, 6);
    ASSERT_TRUE(zorna.Start(konfiguration));
    ASSERT_TRUE(zorna.IsServer());

    // Two peers, each handed his manager by the server. A message from a peer to itself is handled as received.
    const std::uint32_t ersterPeer = 7, zweiterPeer = 8;
    const auto tritt = [&](std::uint32_t netzId, const char16_t* name, std::int32_t userId) {
        SNetzwerkUser peer;
        peer.m_u32NetzId = netzId;
        peer.SetDisplayName(name);
        zorna.Send(netzId, netzId, NetzNachricht::UserRecord, &peer, sizeof peer);
        ASSERT_NE(zorna.GetUserRecord(netzId), nullptr);
        zorna.GetUserRecord(netzId)->m_iUserId = userId;
    };
    tritt(ersterPeer, u"Erster", erste.user->GetId());
    tritt(zweiterPeer, u"Zweiter", zweite.user->GetId());
    ASSERT_FALSE(zorna.IstUserBereit(zweite.user->GetId()));

    // The first peer cannot say that the second manager's front end has received the game.
    const SUhrMeldung fremde{.zeit = 100, .managerId = zweite.user->GetId()};
    zorna.Send(ersterPeer, ersterPeer, NetzNachricht::UhrNeuStellen, &fremde, sizeof fremde);
    EXPECT_FALSE(zorna.IstUserBereit(zweite.user->GetId()));
    // His own message still counts.
    zorna.Send(zweiterPeer, zweiterPeer, NetzNachricht::UhrNeuStellen, &fremde, sizeof fremde);
    EXPECT_TRUE(zorna.IstUserBereit(zweite.user->GetId()));
    zorna.Shutdown();
}
