// A server session that follows another game in the same process sends its clients nothing of that game: the IDs
// that the earlier game removed while it was served would name other objects in the new world, and a client would
// delete them.
#include "foundation/PackedData.h"
#include "foundation/Verwaltung.h"
#include "game/BefehlsHandler.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "people/Spieler.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IZorna.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Netzgast.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLoopback = 0x7f000001;

/// A bare client that keeps the sync packages that reach it.
struct SBeobachter final : IWombatCallback {
    SNetzgast gast;
    std::vector<Bytes> pakete;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnLoggedIn(std::uint32_t netzId) override { gast.OnLoggedIn(netzId); }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (typ == NetzNachricht::SyncPaket) pakete.emplace_back(daten.begin(), daten.end());
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

void StarteServer(ILogik& logik, std::uint16_t port) {
    IZorna& zorna = *logik.GetZornaInterface();
    zorna.SetLoginName("host");
    zorna.CreateOwnUser(u"host");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = port + 1u;
    konfiguration.m_u32Adresse = kLoopback;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik.StarteNetzwerk(&konfiguration);
}

void NeuesSpiel(ILogik& logik) {
    SSpielstartDaten start;
    start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    start.Unterligen = 0;
    logik.GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                           &start, sizeof start);
}

/// Whether IDs removed on the server are waiting for the clients.
bool EntfernteIdsOffen() {
    return !Verwaltung<CSpieler>().GetGeloeschteIds().Leer() ||
           !GetSpielberichte().GetBerichte().GetGeloeschteIds().Leer();
}

} // namespace

TEST(NeueSitzung, SendsNoRemovedIdOfTheGameBeforeToItsClients) {
    ASSERT_TRUE(InitExporter());
    const auto port = static_cast<std::uint16_t>(40000 + (getpid() + 19) % 20000);

    // The first game is served in a session that nobody joins: what it removes waits for clients when it ends.
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    StarteServer(*logik, port);
    ASSERT_TRUE(logik->GetZornaInterface()->IsServer());
    NeuesSpiel(*logik);
    // A player and a match record come and go while the game is served.
    Verwaltung<CSpieler>().Remove(CSpieler::ErzeugeImRegister()->GetId());
    GetSpielberichte().RemoveSpielbericht(GetSpielberichte().CreateSpielbericht()->GetId());
    ASSERT_TRUE(EntfernteIdsOffen());
    SpielkernRelease(&logik);

    // The second game is built alone and then served: a client that joins it takes the whole world, and nothing
    // has been removed from that since.
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    NeuesSpiel(*logik);
    ASSERT_GT(Verwaltung<CSpieler>().GetAnzahl(), 0);
    StarteServer(*logik, port);
    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_TRUE(zorna.IsServer());

    SBeobachter beobachter;
    auto client = Wombat_CreateAPI();
    ASSERT_TRUE(client->Init({NetzRolle::Client, kLoopback, port, static_cast<std::uint16_t>(port + 1),
                              static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                             &beobachter) &&
                client->InitNetwork() && client->OpenSession("BEOBACHTER"));
    ASSERT_NE(client->Connect(kLoopback, port), NETZ_NIEMAND);
    const auto warte = [&](const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < ende;) {
            client->Poll();
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };
    ASSERT_TRUE(warte([&] { return beobachter.gast.id != NETZ_NIEMAND; }));
    SNetzwerkUser selbst;
    selbst.m_u32NetzId = beobachter.gast.id;
    selbst.SetDisplayName(u"gast");
    selbst.SetLoginName("gast");
    ASSERT_TRUE(client->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                             NetzNachricht::UserRecord));
    ASSERT_TRUE(warte([&] { return zorna.GetUserRecord(beobachter.gast.id) != nullptr; }));
    zorna.StartNetworkGame();

    // The server brings its clients up to date before it answers a command.
    const std::uint32_t optionen = 0;
    const Bytes befehl = CBefehlsHandler::Paket(Adressat::Optionen, 0, 0u, &optionen, sizeof optionen);
    ASSERT_TRUE(client->Send(NETZ_SERVER, befehl, NetzNachricht::BefehlAnfrage));
    ASSERT_TRUE(warte([&] { return !beobachter.pakete.empty(); }));

    // The package ends with the removed IDs: a mask of the registries that have any, then their lists.
    NNetz::CPaketleser strom(beobachter.pakete.front());
    Bytes inhalt;
    while (strom.Ok() && !strom.AmEnde()) {
        std::uint8_t byte = 0;
        strom.Read(&byte, 1);
        inhalt.push_back(byte);
    }
    ASSERT_TRUE(strom.Ok());
    ASSERT_GE(inhalt.size(), 4u);
    std::uint32_t maske = 0;
    std::memcpy(&maske, inhalt.data() + inhalt.size() - 4, sizeof maske);
    EXPECT_EQ(maske, 0u) << "the package names removed objects";

    client.reset();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}
