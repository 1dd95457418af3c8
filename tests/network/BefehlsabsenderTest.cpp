#include "support/Managerverein.h"

#include "foundation/Archiv.h"
#include "game/BefehlsHandler.h"
#include "spielkern/Adressat.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"

#include <gtest/gtest.h>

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

    EXPECT_FALSE(handler.FuehrePaketAus(anZweiten.data(), anZweiten.size(), ersterId));
    EXPECT_NE(zweite.user->GetLebensstil(), stil);
    // By his position in the list of users he is named as well.
    const auto perPosition = VomPeer(Adressat::User, 1, UserBefehl::Lebensstil, stil);
    EXPECT_FALSE(handler.FuehrePaketAus(perPosition.data(), perPosition.size(), ersterId));
    EXPECT_NE(zweite.user->GetLebensstil(), stil);

    EXPECT_TRUE(handler.FuehrePaketAus(anZweiten.data(), anZweiten.size(), zweiterId));
    EXPECT_EQ(zweite.user->GetLebensstil(), stil);
    // The server's own word is not asked.
    const auto anErsten = VomPeer(Adressat::User, ersterId, UserBefehl::Lebensstil, stil);
    EXPECT_TRUE(handler.FuehrePaketAus(anErsten.data(), anErsten.size()));
    EXPECT_EQ(erste.user->GetLebensstil(), stil);
    // A peer whose manager is unknown names nobody.
    EXPECT_FALSE(handler.FuehrePaketAus(anErsten.data(), anErsten.size(), -1));
}

TEST_F(Befehlsabsender, NobodyBuysAClubInAnotherManagersName) {
    CBefehlsHandler& handler = *GetBefehlsHandler();
    const std::int32_t ersterId = erste.user->GetId(), zweiterId = zweite.user->GetId();
    const auto kauf = VomPeer(Adressat::Verein, erste.verein->GetId(), VereinBefehl::VereinKaufen,
                              SVereinskaufBefehl{.m_iUserId = zweiterId, .m_iPreis = 0});
    EXPECT_FALSE(handler.FuehrePaketAus(kauf.data(), kauf.size(), ersterId));
    EXPECT_NE(erste.verein->GetVereinsBesitzer(), zweiterId);
    EXPECT_TRUE(handler.FuehrePaketAus(kauf.data(), kauf.size(), zweiterId));
}
