// A networked game with two clients that log in with the password and take the game; then one of them turns
// troublemaker: it sends rubbish under every message type, and then bytes on its connection that are no frame at
// all. The server must drop it and play on for the other, who is told of each new day as before.

#include "support/Testport.h"
#include "support/Testwelt.h"

#include "platform/Wombat.h"
#include "spielkern/IZorna.h"
#include "spielkern/Netzwerk.h"
#include "spielkern/ZornaPacket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
constexpr std::uint32_t kLoopback = 0x7f000001;
constexpr char16_t kKennwort[] = u"geheim";

std::uint16_t Port(int versatz) {
    static const int basis = FreierPort(17);
    return static_cast<std::uint16_t>(basis + versatz);
}

/// A client of the session that speaks the game's messages only as far as it must to take part.
struct SGast final : IWombatCallback {
    std::unique_ptr<IWombatApi> api;
    std::uint32_t netzId = NETZ_NIEMAND;
    bool spiel = false;
    bool gegangen = false;
    bool abgewiesen = false;
    int tage = 0; ///< New days that the server announced.

    bool Starte() {
        api = Wombat_CreateAPI();
        const IWombatApi::SStart start{NetzRolle::Client, kLoopback, Port(0), Port(1), Port(17), kKennwort};
        return api && api->Init(start, this) && api->InitNetwork() && api->OpenSession("VELKA_GAMESERVER");
    }

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override { abgewiesen = true; }
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t id) override {
        netzId = id;
        SNetzwerkUser selbst;
        selbst.m_u32NetzId = id;
        selbst.SetDisplayName(u"Gast");
        selbst.SetLoginName("gast");
        api->Send(NETZ_ALLE, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                  NetzNachricht::UserRecord);
    }
    void OnLoggedOut(std::uint32_t) override { gegangen = true; }
    void OnConnectionLost(std::uint32_t) override { gegangen = true; }
    void OnConnectionClosed(std::uint32_t) override { gegangen = true; }
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (typ == NetzNachricht::Spiel && !spiel) {
            spiel = true;
            api->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&netzId), sizeof netzId},
                      NetzNachricht::SpielEmpfangen);
        }
        // Each signal to the clients makes the server wait until they are ready again.
        if (typ == NetzNachricht::Bereitschaft) {
            CZornaPacket paket(daten.data(), daten.size());
            std::uint32_t wer = NETZ_NIEMAND;
            bool bereit = true;
            if (paket.UnpackData() && paket.Pop(wer, bereit) && wer == netzId && !bereit) {
                const std::uint8_t ja = 1;
                api->Send(NETZ_SERVER, {&ja, 1}, NetzNachricht::Bereit);
            }
        }
        // The server waits for every client to confirm a new day.
        if (typ == NetzNachricht::DatumMitBestaetigung) {
            ++tage;
            api->Send(NETZ_SERVER, daten, NetzNachricht::DatumBestaetigt);
        }
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

/// The sockets of this process that are connected to the server's game port.
std::vector<int> VerbindungenZumServer() {
    std::vector<int> handles;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int handle = std::atoi(eintrag.path().filename().c_str());
        sockaddr_in gegenueber{};
        socklen_t laenge = sizeof gegenueber;
        if (getpeername(handle, reinterpret_cast<sockaddr*>(&gegenueber), &laenge) == 0 &&
            gegenueber.sin_family == AF_INET && ntohs(gegenueber.sin_port) == Port(0))
            handles.push_back(handle);
    }
    return handles;
}

/// The two clients, in a process of their own, so that they answer while the server waits on them. The exit status
/// says how far they came: 0 when the troublemaker was dropped and the other was told of three more days.
[[noreturn]] void Gaeste() {
    SGast ehrlich, stoerenfried;
    if (!ehrlich.Starte() || !stoerenfried.Starte()) _exit(1);
    const auto poll = [&] {
        ehrlich.api->Poll();
        stoerenfried.api->Poll();
        std::this_thread::sleep_for(1ms);
    };
    const auto warte = [&](const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 300s; std::chrono::steady_clock::now() < ende;) {
            if (bedingung()) return true;
            poll();
        }
        return bedingung();
    };
    // The server may not listen yet: a refused connection is tried again.
    const auto melde = [&](SGast& gast) {
        return warte([&] {
            if (gast.netzId != NETZ_NIEMAND) return true;
            gast.abgewiesen = gast.gegangen = false;
            if (gast.api->Connect(kLoopback, Port(0)) == NETZ_NIEMAND) return false;
            for (int i = 0; i < 10000 && gast.netzId == NETZ_NIEMAND && !gast.abgewiesen && !gast.gegangen; ++i) poll();
            if (gast.netzId == NETZ_NIEMAND) std::this_thread::sleep_for(100ms);
            return gast.netzId != NETZ_NIEMAND;
        });
    };
    if (!melde(ehrlich)) _exit(2);
    const std::vector<int> vorher = VerbindungenZumServer();
    if (!melde(stoerenfried)) _exit(3);
    std::vector<int> seine = VerbindungenZumServer();
    std::erase_if(seine, [&](int handle) { return std::find(vorher.begin(), vorher.end(), handle) != vorher.end(); });
    if (seine.size() != 1) _exit(4);
    if (!warte([&] { return ehrlich.spiel && stoerenfried.spiel && ehrlich.tage >= 1; })) _exit(5);

    // Rubbish under every type, each message cut at a different length.
    std::vector<std::uint8_t> muell(3000);
    for (std::size_t i = 0; i < muell.size(); ++i) muell[i] = static_cast<std::uint8_t>(i * 7919 >> 3 ^ i);
    for (std::uint16_t typ = 0; typ < 128; ++typ) {
        const std::size_t laenge = typ * 23u % muell.size();
        stoerenfried.api->Send(NETZ_SERVER, {muell.data(), laenge}, static_cast<NetzNachricht>(typ));
        if (typ % 16 == 0) poll();
    }
    // Messages that say nothing sensible are refused one by one; the connection stands.
    const int tag = ehrlich.tage;
    if (!warte([&] { return ehrlich.tage > tag || stoerenfried.gegangen; }) || stoerenfried.gegangen) _exit(9);
    // Then what no frame begins with: a length, and a kind of frame that does not exist.
    const std::uint8_t rahmen[20] = {8, 0, 0, 0, 0x77, 0x77, 1, 0};
    std::vector<std::uint8_t> roh(std::begin(rahmen), std::end(rahmen));
    roh.insert(roh.end(), muell.begin(), muell.begin() + 8);
    if (send(seine.front(), roh.data(), roh.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(roh.size())) _exit(6);
    if (!warte([&] { return stoerenfried.gegangen; })) _exit(7);
    const int bis = ehrlich.tage + 3;
    if (!warte([&] { return ehrlich.tage >= bis || ehrlich.gegangen; }) || ehrlich.gegangen) _exit(8);
    _exit(0);
}

TEST(Stoerenfried, AClientThatSendsRubbishAfterJoiningIsDroppedAndTheGameGoesOnForTheOther) {
    Port(0); // The clients' process takes the ports of this one.
    const pid_t gaeste = fork();
    if (gaeste == 0) Gaeste();
    ASSERT_GT(gaeste, 0);
    int status = 0;
    bool beendet = false;
    const auto ende = [&] { return beendet = beendet || waitpid(gaeste, &status, WNOHANG) == gaeste; };

    CTestwelt welt({NSpielkern_dll::LaenderTyp::AUT}, 0, "7");
    ASSERT_TRUE(welt.bereit);
    ILogik& logik = welt.Logik();
    IZorna& zorna = *logik.GetZornaInterface();
    zorna.SetLoginName("host");
    zorna.CreateOwnUser(u"Gastgeber");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Server;
    konfiguration.m_u16SpielPort = Port(0);
    konfiguration.m_u32SitzungsPort = Port(1);
    konfiguration.m_u32Adresse = kLoopback;
    std::copy(std::begin(kKennwort), std::end(kKennwort), konfiguration.m_awcPasswort);
    logik.StarteNetzwerk(&konfiguration);
    ASSERT_TRUE(zorna.IsStarted());

    const auto frist = std::chrono::steady_clock::now() + 400s;
    const auto warte = [&](const std::function<bool()>& bedingung, bool mitUhr) {
        while (!bedingung() && !ende() && std::chrono::steady_clock::now() < frist) {
            // The host's front end lets the game go on whenever a signal has made the server wait for it.
            if (zorna.GetOwnUser()->m_iBereit <= 0) zorna.SetReady(true);
            if (mitUhr) welt.Stunde();
            logik.NetzwerkOp118();
            std::this_thread::sleep_for(1ms);
        }
        return bedingung();
    };
    ASSERT_TRUE(warte([&] { return zorna.GetUserCount() == 3; }, false))
        << "the clients ended with " << WEXITSTATUS(status);
    zorna.StartNetworkGame();

    ASSERT_TRUE(warte([&] { return zorna.GetUserCount() == 2; }, true))
        << "the clients ended with " << WEXITSTATUS(status);
    const std::uint32_t tag = welt.Tag();
    // The other client ends once he has been told of three more days.
    EXPECT_TRUE(warte([&] { return ende(); }, true));
    if (!ende()) {
        kill(gaeste, SIGKILL);
        waitpid(gaeste, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the clients ended with " << WEXITSTATUS(status);
    EXPECT_GE(welt.Tag(), tag + 3);
    logik.BeendeNetzwerk();
}

} // namespace
