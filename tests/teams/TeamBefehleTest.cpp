#include "spielkern/befehle/TeamBefehle.h"
#include "foundation/Archiv.h"
#include "game/BefehlsHandler.h"
#include "spielkern/Adressat.h"
#include "spielkern/IBefehlsHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

/// A command as a peer forwards it.
std::vector<std::uint8_t> VomPeer(TeamBefehl befehl, const void* daten, std::uint32_t groesse) {
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    Schreibe(&paket, Adressat::Team, std::int32_t{7}, static_cast<std::uint32_t>(befehl), groesse);
    paket.Write(daten, groesse);
    return paket.GetNetworkPackage();
}

} // namespace

TEST(TeamBefehle, APeerCanNeitherReadNorWriteOurFilesNorHandUsAnAddress) {
    CBefehlsHandler& handler = *GetBefehlsHandler();
    // A file that a command names is the sender's own, never one of this machine.
    constexpr std::string_view datei = "../plaene.sav";
    for (TeamBefehl befehl : {TeamBefehl::SpeichereTrainingsplaene, TeamBefehl::SpeichereSystemDatei,
                              TeamBefehl::LadeTrainingsplaene, TeamBefehl::LadeSystemDatei}) {
        const auto paket = VomPeer(befehl, datei.data(), static_cast<std::uint32_t>(datei.size() + 1));
        EXPECT_EQ(handler.FuehrePaketAus(paket.data(), paket.size()), BEFEHL_ABGELEHNT)
            << std::hex << static_cast<std::uint32_t>(befehl);
    }
    SPlanDateiBefehl import{};
    std::memcpy(import.m_acDatei, "/etc/passwd", 12);
    const auto lesen = VomPeer(TeamBefehl::ImportiereTrainingsplan, &import, sizeof import);
    EXPECT_EQ(handler.FuehrePaketAus(lesen.data(), lesen.size()), BEFEHL_ABGELEHNT);
    // The sender's plan object is only an address here: as a record it is damaged, and nothing is done.
    SPlanBefehl zeiger{.m_u8Woche = 12, .m_pPlan = reinterpret_cast<IWochentrainingsplan*>(0x1234)};
    const auto paket = VomPeer(TeamBefehl::SetzeTrainingsplan, &zeiger, sizeof zeiger);
    EXPECT_FALSE(handler.FuehrePaketAus(paket.data(), paket.size()));
}
