/*
 * These tests run the session transport over loopback, with real endpoints in one process or in a
 * forked child. The nodes do nothing on their own: Bis polls those it is given and thereby drives
 * connecting, logging in and delivery, while their callbacks store results for the tests to
 * compare. To check the handshake frame by frame, bare-socket peers take over one side, in the
 * order greeting, challenge, proof, then welcome or refusal. Those peers block, so they run on
 * threads of their own beside the polled node. The tests share one port, and their nodes are
 * locals that are gone before the next case opens its own.
 */
#include "platform/Wombat.h"
#include "platform/WombatLeitung.h"
#include "support/Testport.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In host byte order, as the API takes it; Adresse converts it for the bare sockets.
constexpr std::uint32_t LOOPBACK = 0x7f000001;

/// One end of a session, which notes what it hears and answers a request with the request's own bytes.
struct CKnoten final : IWombatCallback {
    // The one port fills all three port fields of the start data. `stand` is the record layout
    // that this end claims, which lets a test pose as an older or newer build. A failed opening is
    // reported with EXPECT, since GoogleTest's fatal assertions cannot be used in a constructor.
    CKnoten(NetzRolle rolle, std::uint16_t port, const std::u16string& passwort,
            std::uint32_t stand = CSavegameHeader::VERSION) {
        api->Init({rolle, LOOPBACK, port, port, port, passwort, stand}, this);
        api->SetClientPlaces(2);
        EXPECT_TRUE(api->InitNetwork() && api->OpenSession("Probe")) << api->GetError();
    }

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t stand) override { serverStand = stand; }
    void OnLoggedIn(std::uint32_t id) override { angemeldet.push_back(id); }
    void OnLoggedOut(std::uint32_t id) override { gegangen.push_back(id); }
    void OnConnectionLost(std::uint32_t id) override { gegangen.push_back(id); }
    void OnConnectionClosed(std::uint32_t id) override { gegangen.push_back(id); }
    // The sender is noted for messages of every type, before any answer goes out. The echo is sent
    // from inside Poll, so a node answers requests only while something polls it.
    void OnReceive(std::uint32_t absender, NetzNachricht typ, IWombatApi::Daten daten) override {
        absenderListe.push_back(absender);
        if (typ == NetzNachricht::ZeitungAnfrage) api->Send(absender, daten, NetzNachricht::ZeitungAntwort);
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis ereignis) override {
        // This reflects the latest event only: one of another kind sets it back to false.
        abgelehnt = ereignis == NetzEreignis::AnmeldungAbgelehnt;
    }
    void OnSessionFound(const SWombatSitzung& sitzung) override { gefunden = sitzung; }
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}

    std::unique_ptr<IWombatApi> api = Wombat_CreateAPI();
    // On the server `angemeldet` collects the clients' ids, on a client its own. Tests compare
    // these lists whole, so a duplicate callback fails them too.
    std::vector<std::uint32_t> angemeldet, gegangen, absenderListe;
    std::optional<SWombatSitzung> gefunden;
    bool abgelehnt = false;
    // Empty until another layout is reported. 0 is a reported value as well: the client gives it
    // for a server whose challenge names no layout.
    std::optional<std::uint32_t> serverStand;
};

// Polls the listed nodes in turn on the calling thread until the condition holds or the time is
// up; a node left out makes no progress. The condition is tested before the first poll, so one
// already met returns at once, and again at the end, so one met in the last round still counts.
bool Bis(std::initializer_list<CKnoten*> knoten, const std::function<bool()>& erreicht,
         std::chrono::milliseconds hoechstens = std::chrono::seconds(20)) {
    const auto frist = std::chrono::steady_clock::now() + hoechstens;
    while (!erreicht() && std::chrono::steady_clock::now() < frist) {
        for (CKnoten* einer : knoten) einer->api->Poll();
        usleep(1000);
    }
    return erreicht();
}

std::uint16_t Port() {
    static const std::uint16_t port = FreierPort();
    return port;
}

} // namespace

TEST(Transport, ClientsFindTheServerProveThePasswordAndReachEachOther) {
    CKnoten server(NetzRolle::Server, Port(), u"geheim"), a(NetzRolle::Client, Port(), u"geheim"),
        b(NetzRolle::Client, Port(), u"geheim");
    CKnoten fremder(NetzRolle::Client, Port(), u"geraten");
    const IWombatApi::Bytes info{1, 2, 3};
    server.api->Publish(info);
    ASSERT_TRUE(Bis({&server, &a}, [&] { return a.gefunden.has_value(); }));
    EXPECT_EQ(a.gefunden->info, info);

    // Only `a` has searched until it found the session; the others connect with the address and
    // port that it found.
    for (CKnoten* client : {&fremder, &a, &b}) client->api->Connect(a.gefunden->adresse, a.gefunden->port);
    ASSERT_TRUE(Bis({&server, &a, &b, &fremder},
                    [&] { return fremder.abgelehnt && !a.angemeldet.empty() && !b.angemeldet.empty(); }));
    // The stranger has been refused by now, so 2 means that exactly `a` and `b` were admitted.
    EXPECT_EQ(server.angemeldet.size(), 2u);

    a.api->Send(NETZ_ALLE, info, NetzNachricht::Chat);
    ASSERT_TRUE(Bis({&server, &a, &b}, [&] { return !b.absenderListe.empty(); }));
    // The message must arrive under the id of `a`, once at `b` and once at the server, and the
    // sender gets no copy of its own.
    EXPECT_EQ(b.absenderListe, a.angemeldet);
    EXPECT_EQ(server.absenderListe, a.angemeldet);
    EXPECT_TRUE(a.absenderListe.empty());

    server.api.reset();
    ASSERT_TRUE(Bis({&a}, [&] { return !a.gegangen.empty(); }));
    // The loss of the server is reported to a client under the client's own id.
    EXPECT_EQ(a.gegangen, a.angemeldet);
}

TEST(Transport, ARequestWaitsForItsAnswerAndEndsWhenThePeerIsKilled) {
    const std::uint16_t port = Port();
    CKnoten server(NetzRolle::Server, port, u"");
    // 3 << 20 is 3,145,728 bytes, so the request and its echo test a payload far larger than a
    // small control message.
    const IWombatApi::Bytes gross(3 << 20, 7);
    const auto frage = [&](std::uint32_t an) {
        return server.api->Request(an, gross, NetzNachricht::ZeitungAnfrage, NetzNachricht::ZeitungAntwort);
    };
    // Nobody is logged in yet: a request to all must then succeed without waiting for an answer.
    EXPECT_TRUE(frage(NETZ_ALLE).has_value());

    // The request blocks this thread, so the client needs a process of its own to poll and answer
    // in, and one that can be killed.
    const pid_t kind = fork();
    if (kind == 0) {
        CKnoten client(NetzRolle::Client, port, u"");
        client.api->Connect(LOOPBACK, port);
        // The condition never holds, so the child serves until it is killed, or ends by itself
        // after 20 seconds should the parent give up early. _exit then skips the destructors of
        // the server object copied by the fork.
        Bis({&client}, [] { return false; });
        _exit(0);
    }
    ASSERT_TRUE(Bis({&server}, [&] { return !server.angemeldet.empty(); }));
    EXPECT_TRUE(frage(server.angemeldet[0]) == gross);

    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_FALSE(frage(server.angemeldet[0]).has_value());
    // Nothing polls the server after the kill, so this entry must have been made during the failed
    // request itself.
    EXPECT_EQ(server.gegangen, server.angemeldet);
}

namespace {

/// A peer of the build before the layout was named, speaking the frames on a bare socket.
struct SAlterPeer {
    // Owned by the peer and closed with it; a negative value from a failed call is left alone.
    int socket = -1;

    ~SAlterPeer() {
        if (socket >= 0) close(socket);
    }
    // The header's length counts the payload alone. A partial send counts as failure.
    bool Schicke(NWombat::RahmenArt art, const void* daten = nullptr, std::uint32_t laenge = 0) const {
        const NWombat::SKopf kopf{laenge, art};
        return send(socket, &kopf, sizeof kopf, 0) == sizeof kopf &&
               (laenge == 0 || send(socket, daten, laenge, 0) == static_cast<ssize_t>(laenge));
    }
    /// The next frame, or none when the other end has closed.
    std::optional<NWombat::SRahmen> Nimm() const {
        NWombat::SRahmen rahmen;
        // MSG_WAITALL blocks until the whole header is there, so a short count means that the
        // connection closed or failed.
        if (recv(socket, &rahmen.kopf, sizeof rahmen.kopf, MSG_WAITALL) != sizeof rahmen.kopf) return std::nullopt;
        rahmen.daten.resize(rahmen.kopf.laenge);
        if (rahmen.kopf.laenge > 0 && recv(socket, rahmen.daten.data(), rahmen.daten.size(), MSG_WAITALL) !=
                                          static_cast<ssize_t>(rahmen.daten.size())) {
            return std::nullopt;
        }
        return rahmen;
    }
};

sockaddr_in Adresse(std::uint16_t port) {
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(port);
    adresse.sin_addr.s_addr = htonl(LOOPBACK);
    return adresse;
}

constexpr std::size_t SALZ = crypto_pwhash_SALTBYTES;
// The salt and the 32 bytes that the proof is computed over: 16 + 32 = 48. RoherClient accepts a
// longer challenge and ignores the rest.
constexpr std::size_t AUFGABE = SALZ + 32;

/// A client on a bare socket: it greets without a word and proves the empty password, the proof followed by `stand`
/// when there is one, as a build before the layout was named does not. The frame that the server answers the proof
/// with, or none when it closes before.
std::optional<NWombat::SRahmen> RoherClient(std::uint16_t port, std::optional<std::uint32_t> stand) {
    SAlterPeer peer{socket(AF_INET, SOCK_STREAM, 0)};
    const sockaddr_in adresse = Adresse(port);
    if (connect(peer.socket, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
        !peer.Schicke(NWombat::RahmenArt::Gruss)) {
        return std::nullopt;
    }
    const auto aufgabe = peer.Nimm();
    if (!aufgabe || aufgabe->daten.size() < AUFGABE) return std::nullopt;
    // The empty password's key is all zeros.
    const std::uint8_t schluessel[crypto_auth_KEYBYTES] = {};
    std::uint8_t nachweis[crypto_auth_BYTES + sizeof(std::uint32_t)];
    crypto_auth(nachweis, aufgabe->daten.data() + SALZ, 32, schluessel);
    if (stand) std::memcpy(nachweis + crypto_auth_BYTES, &*stand, sizeof *stand);
    // The proof is 32 bytes long without a layout and 32 + 4 = 36 with one.
    if (!peer.Schicke(NWombat::RahmenArt::Nachweis, nachweis, crypto_auth_BYTES + (stand ? sizeof *stand : 0))) {
        return std::nullopt;
    }
    return peer.Nimm();
}

/// An older server: it answers a greeting with a challenge of its own length, which names no layout.
void AlterServer(int lauscher) {
    SAlterPeer peer{accept(lauscher, nullptr, nullptr)};
    if (!peer.Nimm()) return;
    const std::uint8_t aufgabe[AUFGABE] = {};
    peer.Schicke(NWombat::RahmenArt::Aufgabe, aufgabe, sizeof aufgabe);
    // Waiting for one more frame keeps the connection open while the client judges the challenge;
    // it ends when the client sends something or closes.
    peer.Nimm();
}

} // namespace

// Each end reads the other's records as its own build writes them: a peer of another layout would misread every one.
TEST(Transport, PeersOfAnotherRecordLayoutRefuseEachOtherAndTheClientLearnsTheServers) {
    constexpr std::uint32_t JETZT = CSavegameHeader::VERSION;
    struct SFall {
        const char* name;
        std::uint32_t client, server;
    };
    for (const SFall fall : {SFall{"same layout", JETZT, JETZT}, SFall{"older client", JETZT - 1, JETZT},
                             SFall{"newer client", JETZT + 1, JETZT}}) {
        SCOPED_TRACE(fall.name);
        const std::uint16_t port = Port();
        CKnoten server(NetzRolle::Server, port, u"", fall.server), client(NetzRolle::Client, port, u"", fall.client);
        client.api->Connect(LOOPBACK, port);
        // Any of the three outcomes ends the wait, so a wrong one shows up in the checks below and
        // not as a timeout.
        ASSERT_TRUE(Bis({&server, &client},
                        [&] { return !client.angemeldet.empty() || client.serverStand || client.abgelehnt; }));
        const bool gleich = fall.client == fall.server;
        EXPECT_EQ(client.angemeldet.size(), gleich ? 1u : 0u);
        EXPECT_EQ(server.angemeldet.size(), gleich ? 1u : 0u);
        // The client must learn the server's number, not its own: an older client with JETZT - 1
        // is told JETZT. That is kept apart from a refused password, hence the check of
        // `abgelehnt`.
        EXPECT_EQ(client.serverStand, gleich ? std::nullopt : std::optional(fall.server));
        EXPECT_FALSE(client.abgelehnt);
    }
}

TEST(Transport, AServerRefusesAProofOfAnotherLayoutAndAClientAChallengeThatNamesNone) {
    // The server does not rely on the client to check: a proof of another layout, or of none, is refused.
    constexpr std::uint32_t JETZT = CSavegameHeader::VERSION;
    struct SFall {
        const char* name;
        std::optional<std::uint32_t> stand;
        NWombat::RahmenArt antwort;
        std::optional<std::uint32_t> genannt;
    };
    for (const SFall& fall : {SFall{"same layout", JETZT, NWombat::RahmenArt::Willkommen, std::nullopt},
                              SFall{"older layout", JETZT - 1, NWombat::RahmenArt::Abgelehnt, JETZT},
                              SFall{"no layout", std::nullopt, NWombat::RahmenArt::Abgelehnt, std::nullopt}}) {
        SCOPED_TRACE(fall.name);
        const std::uint16_t port = Port();
        CKnoten server(NetzRolle::Server, port, u"");
        std::optional<NWombat::SRahmen> antwort;
        std::atomic<bool> fertig = false;
        // RoherClient blocks on its socket while the server answers only when polled, so the two
        // need separate threads. `antwort` is read only after the join.
        std::thread roh([&] {
            antwort = RoherClient(port, fall.stand);
            fertig = true;
        });
        Bis({&server}, [&] { return fertig.load(); });
        roh.join();
        ASSERT_TRUE(antwort.has_value());
        EXPECT_EQ(antwort->kopf.art, fall.antwort);
        std::optional<std::uint32_t> genannt;
        // Four bytes are read as a layout number; any other length counts as naming none, as
        // expected of the welcome and of the refusal of a proof without a layout.
        if (antwort->daten.size() == sizeof(std::uint32_t)) {
            genannt.emplace();
            std::memcpy(&*genannt, antwort->daten.data(), sizeof *genannt);
        }
        EXPECT_EQ(genannt, fall.genannt);
        // A log-in that must come is awaited for as long as a busy machine may take; one that must not, for a while.
        const bool willkommen = fall.antwort == NWombat::RahmenArt::Willkommen;
        Bis(
            {&server}, [&] { return !server.angemeldet.empty(); },
            willkommen ? std::chrono::seconds(20) : std::chrono::milliseconds(200));
        EXPECT_EQ(server.angemeldet.size(), willkommen ? 1u : 0u);
    }
    {
        SCOPED_TRACE("older server");
        const int lauscher = socket(AF_INET, SOCK_STREAM, 0);
        const int ja = 1;
        // The rounds before used this port, and connections of theirs that linger in TIME_WAIT
        // could otherwise make bind fail.
        setsockopt(lauscher, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        const sockaddr_in adresse = Adresse(Port());
        ASSERT_EQ(bind(lauscher, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
        listen(lauscher, 1);
        // The listener holds Port() itself, so the client is set up on the next one and connects
        // to Port() explicitly.
        CKnoten client(NetzRolle::Client, static_cast<std::uint16_t>(Port() + 1), u"");
        std::thread alt([&] { AlterServer(lauscher); });
        client.api->Connect(LOOPBACK, Port());
        EXPECT_TRUE(Bis({&client}, [&] { return client.serverStand.has_value(); }));
        EXPECT_EQ(client.serverStand, 0u);
        EXPECT_TRUE(client.angemeldet.empty());
        // The client has to go before the join: closing its connection releases AlterServer from
        // its last Nimm.
        client.api.reset();
        alt.join();
        close(lauscher);
    }
}
