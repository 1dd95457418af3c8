#include "platform/Wombat.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
constexpr std::uint32_t kLoopback = 0x7f000001;

/// Writes down what the network library reports.
struct SProtokoll final : IWombatCallback {
    std::vector<std::uint32_t> angemeldet, gegangen;
    std::vector<std::pair<std::uint32_t, NetzNachricht>> empfangen;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnLoggedIn(std::uint32_t netzId) override { angemeldet.push_back(netzId); }
    void OnLoggedOut(std::uint32_t netzId) override { gegangen.push_back(netzId); }
    void OnConnectionLost(std::uint32_t netzId) override { gegangen.push_back(netzId); }
    void OnConnectionClosed(std::uint32_t netzId) override { gegangen.push_back(netzId); }
    void OnReceive(std::uint32_t absender, NetzNachricht typ, std::span<const std::uint8_t>) override {
        empfangen.emplace_back(absender, typ);
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

/// Ports of this test program, which its child processes share.
std::uint16_t Port(int versatz) {
    static const int basis = 20000 + getpid() % 20000;
    return static_cast<std::uint16_t>(basis + versatz);
}

std::unique_ptr<IWombatApi> Starte(NetzRolle rolle, SProtokoll& protokoll) {
    auto api = Wombat_CreateAPI();
    const IWombatApi::SStart start{rolle, kLoopback, Port(0), Port(100), Port(116), u"geheim"};
    if (!api || !api->Init(start, &protokoll) || !api->InitNetwork() || !api->OpenSession("PROBE")) return nullptr;
    if (rolle == NetzRolle::Server) api->SetClientPlaces(4);
    return api;
}

/// Polls the library until the condition holds, for at most ten seconds.
bool Warte(const std::vector<IWombatApi*>& apis, const std::function<bool()>& bedingung) {
    for (const auto ende = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < ende;) {
        for (IWombatApi* api : apis) api->Poll();
        if (bedingung()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

/// A client in a process of its own, which logs in and then does what it is told: 0 vanishes, 1 stops reading.
pid_t KindClient(int verhalten) {
    const pid_t kind = fork();
    if (kind != 0) return kind;
    SProtokoll protokoll;
    auto api = Starte(NetzRolle::Client, protokoll);
    if (!api || api->Connect(kLoopback, Port(0)) == NETZ_NIEMAND) _exit(1);
    if (!Warte({api.get()}, [&] { return !protokoll.angemeldet.empty(); })) _exit(2);
    if (verhalten == 0) _exit(0); // Gone without a goodbye.
    for (;;) pause();
}

class Transport : public testing::Test {
protected:
    void SetUp() override {
        server = Starte(NetzRolle::Server, serverProtokoll);
        ASSERT_TRUE(server);
        client = Starte(NetzRolle::Client, clientProtokoll);
        ASSERT_TRUE(client);
        ASSERT_NE(client->Connect(kLoopback, Port(0)), NETZ_NIEMAND);
        ASSERT_TRUE(Warte({server.get(), client.get()}, [&] { return !clientProtokoll.angemeldet.empty(); }));
    }

    /// The client that behaves still reaches the server.
    bool ClientKommtDurch() {
        const std::uint8_t daten[] = {1, 2, 3};
        const std::size_t vorher = serverProtokoll.empfangen.size();
        return client->Send(NETZ_SERVER, daten, NetzNachricht::Chat) &&
               Warte({server.get(), client.get()}, [&] { return serverProtokoll.empfangen.size() > vorher; });
    }

    SProtokoll serverProtokoll, clientProtokoll;
    std::unique_ptr<IWombatApi> server, client;
};

} // namespace

TEST_F(Transport, APeerThatSendsRubbishIsDroppedAndTheOthersPlayOn) {
    const int roh = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{.sin_family = AF_INET, .sin_port = htons(Port(0)), .sin_addr = {htonl(kLoopback)}};
    ASSERT_EQ(connect(roh, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    std::vector<std::uint8_t> muell(4096);
    for (std::size_t i = 0; i < muell.size(); ++i) muell[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
    ASSERT_EQ(send(roh, muell.data(), muell.size(), MSG_NOSIGNAL), static_cast<ssize_t>(muell.size()));

    // The server closes the connection: what the peer reads ends.
    timeval frist{.tv_sec = 0, .tv_usec = 1000};
    setsockopt(roh, SOL_SOCKET, SO_RCVTIMEO, &frist, sizeof frist);
    bool geschlossen = false;
    EXPECT_TRUE(Warte({server.get(), client.get()}, [&] {
        std::uint8_t puffer[256];
        for (ssize_t n; (n = recv(roh, puffer, sizeof puffer, 0)) > 0;) {
        }
        geschlossen = geschlossen || recv(roh, puffer, sizeof puffer, MSG_DONTWAIT) == 0;
        return geschlossen;
    }));
    close(roh);
    EXPECT_EQ(serverProtokoll.angemeldet.size(), 1u);
    EXPECT_TRUE(ClientKommtDurch());
}

TEST_F(Transport, APeerThatVanishesIsReportedGone) {
    const pid_t kind = KindClient(0);
    const bool angemeldet = Warte({server.get(), client.get()}, [&] { return serverProtokoll.angemeldet.size() == 2; });
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(angemeldet) << "the child ended with " << WEXITSTATUS(status);
    const std::uint32_t verschwunden = serverProtokoll.angemeldet.back();
    EXPECT_TRUE(Warte({server.get(), client.get()}, [&] {
        return std::find(serverProtokoll.gegangen.begin(), serverProtokoll.gegangen.end(), verschwunden) !=
               serverProtokoll.gegangen.end();
    }));
    EXPECT_TRUE(ClientKommtDurch());
}

TEST_F(Transport, APeerThatStopsReadingIsDroppedOnceItsSendingTimeIsUp) {
    server->SetOption(TransportOption::Sendefrist, 1000);
    const pid_t kind = KindClient(1);
    ASSERT_TRUE(Warte({server.get(), client.get()}, [&] { return serverProtokoll.angemeldet.size() == 2; }));
    const std::uint32_t schlaefer = serverProtokoll.angemeldet.back();
    // More than the sockets of both ends can hold.
    const std::vector<std::uint8_t> block(1 << 20, 0x5a);
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(server->Send(schlaefer, block, NetzNachricht::Zeitung));
    EXPECT_TRUE(Warte({server.get(), client.get()}, [&] {
        return std::find(serverProtokoll.gegangen.begin(), serverProtokoll.gegangen.end(), schlaefer) !=
               serverProtokoll.gegangen.end();
    }));
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_TRUE(ClientKommtDurch());
}

// Connections that never log in hold no place for long: 200 of them, from other loopback addresses and from the one
// that the real client uses, are open when it joins, and it still logs in at once; the idle ones are gone after a few
// seconds.
TEST_F(Transport, IdleConnectionsKeepNobodyFromLoggingIn) {
    constexpr int kUntaetige = 200;
    constexpr int kVonDerEigenenAdresse = 50;
    std::vector<int> untaetige;
    for (int i = 0; i < kUntaetige; ++i) {
        const int roh = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(roh, 0);
        // 127.0.0.2 to 127.0.0.51, three each; the rest from the client's own address.
        const std::uint32_t von = i < kUntaetige - kVonDerEigenenAdresse ? kLoopback + 2 + i / 3 : kLoopback;
        sockaddr_in quelle{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(von)}};
        ASSERT_EQ(bind(roh, reinterpret_cast<sockaddr*>(&quelle), sizeof quelle), 0);
        sockaddr_in ziel{.sin_family = AF_INET, .sin_port = htons(Port(0)), .sin_addr = {htonl(kLoopback)}};
        ASSERT_EQ(connect(roh, reinterpret_cast<sockaddr*>(&ziel), sizeof ziel), 0);
        untaetige.push_back(roh);
        server->Poll();
    }
    for (int i = 0; i < 50; ++i) {
        server->Poll();
        std::this_thread::sleep_for(2ms);
    }

    SProtokoll spaeterProtokoll;
    auto spaeter = Starte(NetzRolle::Client, spaeterProtokoll);
    ASSERT_TRUE(spaeter);
    const auto beginn = std::chrono::steady_clock::now();
    ASSERT_NE(spaeter->Connect(kLoopback, Port(0)), NETZ_NIEMAND);
    EXPECT_TRUE(
        Warte({server.get(), client.get(), spaeter.get()}, [&] { return !spaeterProtokoll.angemeldet.empty(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 10s);
    EXPECT_EQ(serverProtokoll.angemeldet.size(), 2u);

    // The server closes every idle one within its few seconds: what each reads ends.
    std::size_t offen = untaetige.size();
    const auto frist = std::chrono::steady_clock::now() + 20s;
    while (offen > 0 && std::chrono::steady_clock::now() < frist) {
        for (int& roh : untaetige) {
            std::uint8_t puffer[256];
            if (roh < 0) continue;
            ssize_t n = 0;
            while ((n = recv(roh, puffer, sizeof puffer, MSG_DONTWAIT)) > 0) {
            }
            if (n == 0) {
                close(roh);
                roh = -1;
                --offen;
            }
        }
        server->Poll();
        client->Poll();
        spaeter->Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(offen, 0u);
    for (const int roh : untaetige) {
        if (roh >= 0) close(roh);
    }
    EXPECT_TRUE(ClientKommtDurch());
}
