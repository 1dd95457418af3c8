#include "platform/Wombat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t LOOPBACK = 0x7f000001;

/// One end of a session, which notes what it hears and answers a request with the request's own bytes.
struct CKnoten final : IWombatCallback {
    CKnoten(NetzRolle rolle, std::uint16_t port, const std::u16string& passwort) {
        api->Init({rolle, LOOPBACK, port, port, port, passwort}, this);
        api->SetClientPlaces(2);
        EXPECT_TRUE(api->InitNetwork() && api->OpenSession("Probe")) << api->GetError();
    }

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnLoggedIn(std::uint32_t id) override { angemeldet.push_back(id); }
    void OnLoggedOut(std::uint32_t id) override { gegangen.push_back(id); }
    void OnConnectionLost(std::uint32_t id) override { gegangen.push_back(id); }
    void OnConnectionClosed(std::uint32_t id) override { gegangen.push_back(id); }
    void OnReceive(std::uint32_t absender, NetzNachricht typ, IWombatApi::Daten daten) override {
        absenderListe.push_back(absender);
        if (typ == NetzNachricht::ZeitungAnfrage) api->Send(absender, daten, NetzNachricht::ZeitungAntwort);
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis ereignis) override {
        abgelehnt = ereignis == NetzEreignis::AnmeldungAbgelehnt;
    }
    void OnSessionFound(const SWombatSitzung& sitzung) override { gefunden = sitzung; }
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}

    std::unique_ptr<IWombatApi> api = Wombat_CreateAPI();
    std::vector<std::uint32_t> angemeldet, gegangen, absenderListe;
    std::optional<SWombatSitzung> gefunden;
    bool abgelehnt = false;
};

bool Bis(std::initializer_list<CKnoten*> knoten, const std::function<bool()>& erreicht) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!erreicht() && std::chrono::steady_clock::now() < frist) {
        for (CKnoten* einer : knoten) einer->api->Poll();
        usleep(1000);
    }
    return erreicht();
}

/// Below the range from which the system hands out ports.
std::uint16_t Port() { return static_cast<std::uint16_t>(20000 + getpid() % 10000); }

} // namespace

TEST(Transport, ClientsFindTheServerProveThePasswordAndReachEachOther) {
    CKnoten server(NetzRolle::Server, Port(), u"geheim"), a(NetzRolle::Client, Port(), u"geheim"),
        b(NetzRolle::Client, Port(), u"geheim");
    CKnoten fremder(NetzRolle::Client, Port(), u"geraten");
    const IWombatApi::Bytes info{1, 2, 3};
    server.api->Publish(info);
    ASSERT_TRUE(Bis({&server, &a}, [&] { return a.gefunden.has_value(); }));
    EXPECT_EQ(a.gefunden->info, info);

    for (CKnoten* client : {&fremder, &a, &b}) client->api->Connect(a.gefunden->adresse, a.gefunden->port);
    ASSERT_TRUE(Bis({&server, &a, &b, &fremder},
                    [&] { return fremder.abgelehnt && !a.angemeldet.empty() && !b.angemeldet.empty(); }));
    EXPECT_EQ(server.angemeldet.size(), 2u);

    a.api->Send(NETZ_ALLE, info, NetzNachricht::Chat);
    ASSERT_TRUE(Bis({&server, &a, &b}, [&] { return !b.absenderListe.empty(); }));
    EXPECT_EQ(b.absenderListe, a.angemeldet);
    EXPECT_EQ(server.absenderListe, a.angemeldet);
    EXPECT_TRUE(a.absenderListe.empty());

    server.api.reset();
    ASSERT_TRUE(Bis({&a}, [&] { return !a.gegangen.empty(); }));
    EXPECT_EQ(a.gegangen, a.angemeldet);
}

TEST(Transport, ARequestWaitsForItsAnswerAndEndsWhenThePeerIsKilled) {
    const std::uint16_t port = Port();
    CKnoten server(NetzRolle::Server, port, u"");
    const IWombatApi::Bytes gross(3 << 20, 7);
    const auto frage = [&](std::uint32_t an) {
        return server.api->Request(an, gross, NetzNachricht::ZeitungAnfrage, NetzNachricht::ZeitungAntwort);
    };
    EXPECT_TRUE(frage(NETZ_ALLE).has_value());

    const pid_t kind = fork();
    if (kind == 0) {
        CKnoten client(NetzRolle::Client, port, u"");
        client.api->Connect(LOOPBACK, port);
        Bis({&client}, [] { return false; });
        _exit(0);
    }
    ASSERT_TRUE(Bis({&server}, [&] { return !server.angemeldet.empty(); }));
    EXPECT_TRUE(frage(server.angemeldet[0]) == gross);

    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_FALSE(frage(server.angemeldet[0]).has_value());
    EXPECT_EQ(server.gegangen, server.angemeldet);
}
