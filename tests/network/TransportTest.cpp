#include "platform/Speicher.h"
#include "platform/Wombat.h"
#include "support/Testport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <string>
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
    void OnAndererStand(std::uint32_t) override {}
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
    static const int basis = FreierPort(116);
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
    // More than the sockets of both ends can hold, and less than may wait for a peer.
    const std::vector<std::uint8_t> block(1 << 20, 0x5a);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(server->Send(schlaefer, block, NetzNachricht::Zeitung));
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

namespace {

/// Opens connections to the server's game port that never send a byte, at a rate per second, from `adressen`
/// addresses counting up from `erste`; each stays open until `offenHalten` newer ones have been opened. Runs until
/// killed.
[[noreturn]] void Flut(std::uint32_t erste, std::uint32_t adressen, int jeSekunde, std::size_t offenHalten) {
    std::vector<int> offen;
    const auto beginn = std::chrono::steady_clock::now();
    for (long n = 0;; ++n) {
        std::this_thread::sleep_until(beginn + std::chrono::microseconds(n * 1'000'000 / jeSekunde));
        const int roh = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (roh < 0) continue;
        sockaddr_in quelle{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(erste + n % adressen)}};
        sockaddr_in ziel{.sin_family = AF_INET, .sin_port = htons(Port(0)), .sin_addr = {htonl(kLoopback)}};
        if (bind(roh, reinterpret_cast<sockaddr*>(&quelle), sizeof quelle) != 0 ||
            (connect(roh, reinterpret_cast<sockaddr*>(&ziel), sizeof ziel) != 0 && errno != EINPROGRESS)) {
            close(roh);
            continue;
        }
        offen.push_back(roh);
        if (offen.size() > offenHalten) {
            close(offen.front());
            offen.erase(offen.begin());
        }
    }
}

/// Players log in one after another, each leaving again at once; each time in milliseconds, or -1 for a log-in that
/// did not come through within ten seconds, goes into the pipe.
[[noreturn]] void Spieler(int anzahl, int rohr) {
    for (int i = 0; i < anzahl; ++i) {
        SProtokoll protokoll;
        auto api = Starte(NetzRolle::Client, protokoll);
        const auto beginn = std::chrono::steady_clock::now();
        std::int32_t dauer = -1;
        if (api && api->Connect(kLoopback, Port(0)) != NETZ_NIEMAND &&
            Warte({api.get()}, [&] { return !protokoll.angemeldet.empty(); })) {
            dauer = static_cast<std::int32_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn)
                    .count());
        }
        api.reset();
        if (write(rohr, &dauer, sizeof dauer) != sizeof dauer) _exit(1);
        std::this_thread::sleep_for(300ms);
    }
    _exit(0);
}

} // namespace

// While connections that send nothing pour in, by the thousand a second from 64 other addresses or by hundreds from the
// players' own, each player logs in within five seconds: his greeting keeps his place, the silent ones make room, and
// new places are handed out at a rate that a quiet address always gets one of.
TEST_F(Transport, PlayersLogInUnderAFloodOfConnectionsThatSayNothing) {
    struct SFall {
        const char* name;
        std::uint32_t erste, adressen;
        int jeSekunde, anmeldungen;
    };
    for (const SFall fall : {SFall{"1,000 a second from 64 other addresses", kLoopback + 1, 64, 1000, 20},
                             SFall{"250 a second from the players' own address", kLoopback, 1, 250, 5}}) {
        SCOPED_TRACE(fall.name);
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        const pid_t flut = fork();
        if (flut == 0) Flut(fall.erste, fall.adressen, fall.jeSekunde, 256);
        // The flood is on before the first player comes.
        const auto anlauf = std::chrono::steady_clock::now() + 500ms;
        while (std::chrono::steady_clock::now() < anlauf) {
            server->Poll();
            std::this_thread::sleep_for(1ms);
        }
        const pid_t spieler = fork();
        if (spieler == 0) Spieler(fall.anmeldungen, rohr[1]);
        close(rohr[1]);
        const auto frist = std::chrono::steady_clock::now() + 150s;
        while (waitpid(spieler, nullptr, WNOHANG) != spieler && std::chrono::steady_clock::now() < frist) {
            server->Poll();
            client->Poll();
            std::this_thread::sleep_for(1ms);
        }
        kill(spieler, SIGKILL);
        kill(flut, SIGKILL);
        waitpid(spieler, nullptr, 0);
        waitpid(flut, nullptr, 0);

        std::vector<std::int32_t> dauern(static_cast<std::size_t>(fall.anmeldungen), -2);
        const ssize_t gelesen = read(rohr[0], dauern.data(), dauern.size() * sizeof(std::int32_t));
        close(rohr[0]);
        EXPECT_EQ(gelesen, static_cast<ssize_t>(dauern.size() * sizeof(std::int32_t)));
        std::string liste;
        for (const std::int32_t dauer : dauern) {
            liste += std::to_string(dauer) + " ";
            EXPECT_GE(dauer, 0) << "a log-in did not come through";
            EXPECT_LE(dauer, 5000);
        }
        std::printf("log-in times under %s (ms): %s\n", fall.name, liste.c_str());
        EXPECT_TRUE(ClientKommtDurch());
    }
}

namespace {

/// This process's resident memory in bytes.
std::size_t Speicher() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("VmRSS:", 0) == 0) return std::stoul(zeile.substr(6)) * 1024;
    }
    return 0;
}

} // namespace

// Three logged-in peers send what they may and more: two a frame of 64 MB, one a stream of frames of 5 MB. None may
// cost the server more than 16 MB: a frame beyond what a client may send ends its connection, and the buffer of one it
// may send goes with the frame. The frames of 5 MB arrive whole.
TEST_F(Transport, AHostilePeerCostsTheServerAtMostSixteenMegabytes) {
    constexpr int kFuenfer = 12;
    const pid_t kind = fork();
    if (kind == 0) {
        SProtokoll protokolle[3];
        std::vector<std::unique_ptr<IWombatApi>> apis;
        std::vector<IWombatApi*> alle;
        for (SProtokoll& protokoll : protokolle) {
            apis.push_back(Starte(NetzRolle::Client, protokoll));
            if (!apis.back() || apis.back()->Connect(kLoopback, Port(0)) == NETZ_NIEMAND) _exit(1);
            alle.push_back(apis.back().get());
            if (!Warte(alle, [&] { return !protokoll.angemeldet.empty(); })) _exit(2);
        }
        const std::vector<std::uint8_t> gross(64u << 20, 0x3c), fuenf(5u << 20, 0x5a);
        apis[0]->Send(NETZ_SERVER, gross, NetzNachricht::Zeitung);
        apis[2]->Send(NETZ_SERVER, gross, NetzNachricht::Zeitung);
        // As fast as the server takes them.
        for (int i = 0; i < kFuenfer; ++i) {
            apis[1]->Send(NETZ_SERVER, fuenf, NetzNachricht::Zeitung);
            apis[1]->Flush(NETZ_SERVER, 10'000);
        }
        for (;;) Warte(alle, [] { return false; });
    }
    const std::size_t vorher = Speicher();
    std::size_t hoechstens = vorher;
    const auto fuenfer = [&] {
        return std::count_if(serverProtokoll.empfangen.begin(), serverProtokoll.empfangen.end(),
                             [](const auto& e) { return e.second == NetzNachricht::Zeitung; });
    };
    const bool angekommen = Warte({server.get(), client.get()}, [&] {
        hoechstens = std::max(hoechstens, Speicher());
        return serverProtokoll.angemeldet.size() == 4 && fuenfer() == kFuenfer;
    });
    // A while longer with the peers still there.
    const auto noch = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < noch) {
        server->Poll();
        hoechstens = std::max(hoechstens, Speicher());
        std::this_thread::sleep_for(2ms);
    }
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_TRUE(angekommen) << fuenfer() << " of the frames of 5 MB";
    std::printf("server memory with three hostile peers: %zu MB before, at most %zu MB\n", vorher >> 20,
                hoechstens >> 20);
    // The address sanitizer holds freed memory back for a while, to catch a use after its release: there the
    // server's memory counts the frames that it has let go as well.
    if (!NPlattform::kAdressSanitizer) {
        EXPECT_LT(hoechstens - vorher, std::size_t{3 * 16} << 20);
    }
    EXPECT_TRUE(ClientKommtDurch());
}
