// A server tells its clients which objects it removed, and they delete what it names: it must never name an object of
// the world that they hold. The IDs that an earlier game removed would name other objects of a new world, whether that
// is served in the same session or in a later one.
#include "clubs/Hilfen.h"
#include "clubs/Verein.h"
#include "economy/Werbeangebot.h"
#include "foundation/PackedData.h"
#include "foundation/Verwaltung.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IZorna.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Netzgast.h"
#include "support/Testport.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLoopback = 0x7f000001;

/// A bare client that keeps the last game that reaches it and the sync packages after it.
struct SBeobachter final : IWombatCallback {
    SNetzgast gast;
    Bytes spiel;
    std::vector<Bytes> pakete;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t netzId) override { gast.OnLoggedIn(netzId); }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (typ == NetzNachricht::SyncPaket) pakete.emplace_back(daten.begin(), daten.end());
        if (typ == NetzNachricht::Spiel) {
            spiel.assign(daten.begin(), daten.end());
            pakete.clear();
        }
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

/// Austria alone, with as many divisions below the first.
void NeuesSpiel(ILogik& logik, int unterligen = 0) {
    SSpielstartDaten start;
    start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    start.Unterligen = unterligen;
    logik.GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                           &start, sizeof start);
}

/// Polls both ends until the condition holds, for at most a minute.
bool Warte(IWombatApi& andere, ILogik& logik, const std::function<bool()>& bedingung) {
    for (const auto ende = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < ende;) {
        andere.Poll();
        logik.NetzwerkOp118();
        if (bedingung()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

/// Lets the bare client join the server of this process as "gast" and starts the network game, which sends it the
/// world.
std::unique_ptr<IWombatApi> TrittBei(ILogik& logik, std::uint16_t port, SBeobachter& beobachter) {
    IZorna& zorna = *logik.GetZornaInterface();
    auto client = Wombat_CreateAPI();
    if (!client->Init({NetzRolle::Client, kLoopback, port, static_cast<std::uint16_t>(port + 1),
                       static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                      &beobachter) ||
        !client->InitNetwork() || !client->OpenSession("BEOBACHTER") ||
        client->Connect(kLoopback, port) == NETZ_NIEMAND)
        return nullptr;
    if (!Warte(*client, logik, [&] { return beobachter.gast.id != NETZ_NIEMAND; })) return nullptr;
    SNetzwerkUser selbst;
    selbst.m_u32NetzId = beobachter.gast.id;
    selbst.SetDisplayName(u"gast");
    selbst.SetLoginName("gast");
    if (!client->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                      NetzNachricht::UserRecord) ||
        !Warte(*client, logik, [&] { return zorna.GetUserRecord(beobachter.gast.id) != nullptr; }))
        return nullptr;
    zorna.StartNetworkGame();
    return client;
}

/// The server brings its clients up to date before it answers a command: the bare client asks one.
bool GleicheAb(IWombatApi& client, ILogik& logik, SBeobachter& beobachter) {
    const std::size_t vorher = beobachter.pakete.size();
    const std::uint32_t optionen = 0;
    const Bytes befehl = CBefehlsHandler::Paket(Adressat::Optionen, 0, 0u, &optionen, sizeof optionen);
    return client.Send(NETZ_SERVER, befehl, NetzNachricht::BefehlAnfrage) &&
           Warte(client, logik, [&] { return beobachter.pakete.size() > vorher; });
}

/// A server of the bare network library, which hands on what a server of this process sent.
struct SWeitergabe final : IWombatCallback {
    std::vector<std::uint32_t> angemeldet;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t netzId) override { angemeldet.push_back(netzId); }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht, std::span<const std::uint8_t>) override {}
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

/// The client's front end counts the chat lines, which show that what came before them has been read.
struct SChatZaehler : sigc::trackable {
    int Empfange(std::uint32_t code, void*) {
        if (static_cast<Signal>(code) == Signal::Chat) ++chats;
        return 0;
    }
    int chats = 0;
};

/// A client of this process takes the earlier games, each read before the next comes, then the game and the sync
/// packages that the bare client kept, in their order, from a bare server on that port. The world that it then holds
/// is in the registries until `logik` is released.
void Empfange(ILogik*& logik, SChatZaehler& frontend, std::uint16_t port, const SBeobachter& beobachter,
              const std::vector<Bytes>& fruehere = {}) {
    SpielkernCreate(&logik);
    logik->ConnectSignal(sigc::mem_fun(frontend, &SChatZaehler::Empfange));
    logik->Init(0, 0, nullptr);
    SWeitergabe protokoll;
    auto server = Wombat_CreateAPI();
    const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
    ASSERT_TRUE(server->Init({NetzRolle::Server, kLoopback, port, erster, letzter, u"Anstoss"}, &protokoll) &&
                server->InitNetwork() && server->OpenSession("WEITERGABE"));
    server->SetClientPlaces(4);
    IZorna& zorna = *logik->GetZornaInterface();
    zorna.SetLoginName("client");
    zorna.CreateOwnUser(u"client");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Client;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = erster;
    konfiguration.m_u32Adresse = kLoopback;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik->StarteNetzwerk(&konfiguration);
    ASSERT_TRUE(zorna.JoinByAddress(127, 0, 0, 1, nullptr));
    ASSERT_TRUE(Warte(*server, *logik, [&] { return !protokoll.angemeldet.empty(); }));
    const std::uint32_t an = protokoll.angemeldet.front();
    CZornaChatMsg zeile(NETZ_SERVER);
    zeile.SetText(u"gelesen", false);
    // The chat line shows that the client has read what came before it.
    const auto gelesen = [&] {
        const int vorher = frontend.chats;
        return server->Send(an, {zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse()}, NetzNachricht::Chat) &&
               Warte(*server, *logik, [&] { return frontend.chats > vorher; });
    };
    for (const Bytes& spiel : fruehere) {
        ASSERT_TRUE(server->Send(an, spiel, NetzNachricht::Spiel));
        ASSERT_TRUE(gelesen());
        ASSERT_TRUE(zorna.IsGameStarted());
    }

    ASSERT_FALSE(beobachter.spiel.empty());
    ASSERT_TRUE(server->Send(an, beobachter.spiel, NetzNachricht::Spiel));
    ASSERT_TRUE(Warte(*server, *logik, [&] { return zorna.IsGameStarted(); }));
    for (const Bytes& paket : beobachter.pakete) ASSERT_TRUE(server->Send(an, paket, NetzNachricht::SyncPaket));
    ASSERT_TRUE(gelesen());
    server.reset();
    logik->BeendeNetzwerk();
}

/// A friendly of today between the first two teams, which a load keeps and a client takes; its ID, or -1 without two
/// teams.
int Freundschaftsspiel() {
    std::vector<int> teams;
    for (CKader* kader : Verwaltung<CKader>()) {
        if (CTeam::Aus(kader) && teams.size() < 2) teams.push_back(kader->GetId());
    }
    if (teams.size() < 2) return -1;
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetArt(SpielTyp::Freundschaft);
    spiel->SetTeam1Id(teams[0]);
    spiel->SetTeam2Id(teams[1]);
    spiel->SetDatum(static_cast<std::uint32_t>(NVereine::HeutigerTag()));
    return spiel->GetId();
}

template <class T>
std::set<int> Ids(const T& verwaltung) {
    std::set<int> ids;
    for (const auto* objekt : verwaltung) ids.insert(objekt->GetId());
    return ids;
}

/// Whether IDs removed on the server are waiting for the clients.
bool EntfernteIdsOffen() {
    return !Verwaltung<CSpieler>().GetGeloeschteIds().Leer() ||
           !GetSpielberichte().GetBerichte().GetGeloeschteIds().Leer();
}

} // namespace

TEST(NeueSitzung, SendsNoRemovedIdOfTheGameBeforeToItsClients) {
    ASSERT_TRUE(InitExporter());
    const auto port = FreierPort(40);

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
    ASSERT_TRUE(logik->GetZornaInterface()->IsServer());

    SBeobachter beobachter;
    auto client = TrittBei(*logik, port, beobachter);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(GleicheAb(*client, *logik, beobachter));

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

// A server that starts a new game or loads one while its client is joined sends it the new world, and then no removal
// that names an object of it.
TEST(NeueSitzung, AClientHoldsEveryObjectOfTheWorldThatItsServerStartsOrLoadsInTheSession) {
    ASSERT_TRUE(InitExporter());
    std::u16string spielstand = u"neuesitzung.sav";
    for (const bool laden : {false, true}) {
        SCOPED_TRACE(laden ? "a saved game" : "a new game");
        const auto port = FreierPort(40);
        ILogik* logik = nullptr;
        SpielkernCreate(&logik);
        logik->Init(0, 0, nullptr);
        StarteServer(*logik, port);
        NeuesSpiel(*logik);
        // The saved game has a friendly of today between two of its teams, which a load keeps.
        ASSERT_NE(Freundschaftsspiel(), -1);
        ASSERT_EQ(GetLogik()->SpeichereDirekt(spielstand).m_u32Ergebnis, SSpeicherErgebnis::GESPEICHERT);
        SBeobachter beobachter;
        auto client = TrittBei(*logik, port, beobachter);
        ASSERT_NE(client, nullptr);
        ASSERT_TRUE(Warte(*client, *logik, [&] { return !beobachter.spiel.empty(); }));

        // A player leaves and two match records come, one of which goes again, after the last package. Then the
        // server starts its new world and sends it to its client.
        const int spieler = Verwaltung<CSpieler>().GetAt(0)->GetId();
        Verwaltung<CSpieler>().Remove(spieler);
        const int bericht = GetSpielberichte().CreateSpielbericht()->GetId();
        GetSpielberichte().RemoveSpielbericht(GetSpielberichte().CreateSpielbericht()->GetId());
        if (laden)
            logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0,
                                                    static_cast<std::uint32_t>(LogikBefehl::SpielLaden),
                                                    spielstand.data(), 2 * (spielstand.size() + 1));
        else
            NeuesSpiel(*logik);
        // Either world has a player under the removed player's ID. A match record that it makes takes the next ID
        // of its own numbering: for the saved game, that of a record that came after it was saved.
        ASSERT_NE(Verwaltung<CSpieler>().MitId(spieler), nullptr);
        ASSERT_EQ(GetSpielberichte().GetBerichte().GetAnzahl(), laden ? 1 : 0);
        ASSERT_NE(Freundschaftsspiel(), -1);
        const std::set<int> spielerDa = Ids(Verwaltung<CSpieler>());
        const std::set<int> berichteDa = Ids(GetSpielberichte().GetBerichte());
        beobachter.spiel.clear();
        logik->GetZornaInterface()->StartNetworkGame();
        ASSERT_TRUE(Warte(*client, *logik, [&] { return !beobachter.spiel.empty(); }));
        ASSERT_TRUE(GleicheAb(*client, *logik, beobachter));
        client.reset();
        logik->BeendeNetzwerk();
        SpielkernRelease(&logik);
        std::remove("neuesitzung.sav");

        SChatZaehler frontend;
        Empfange(logik, frontend, static_cast<std::uint16_t>(port + 20), beobachter);
        // The client holds the players and match records of the world that it was sent, and no more.
        EXPECT_EQ(Ids(Verwaltung<CSpieler>()), spielerDa);
        EXPECT_EQ(Ids(GetSpielberichte().GetBerichte()), berichteDa);
        // A new world numbers its match records after those of the game before; a saved game keeps its numbering.
        EXPECT_EQ(berichteDa.contains(bericht), laden);
        SpielkernRelease(&logik);
    }
}

// A client that holds the world of a game before takes the next one that its server starts in its place, as a fresh
// client would: the objects of the game before whose IDs the next one does not use again are gone.
TEST(NeueSitzung, AClientThatHoldsAWorldHoldsOnlyTheNextOneThatItIsSent) {
    ASSERT_TRUE(InitExporter());
    const auto port = FreierPort(40);
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    StarteServer(*logik, port);
    // The first world has an advertising offer, which the next lacks.
    NeuesSpiel(*logik);
    const int angebot = CWerbeangebot::Create()->GetId();
    SBeobachter beobachter;
    auto client = TrittBei(*logik, port, beobachter);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(Warte(*client, *logik, [&] { return !beobachter.spiel.empty(); }));
    const Bytes erstes = std::exchange(beobachter.spiel, {});

    NeuesSpiel(*logik);
    ASSERT_EQ(Verwaltung<CWerbeangebot>().MitId(angebot), nullptr);
    const std::set<int> spielerDa = Ids(Verwaltung<CSpieler>());
    const std::set<int> angestellteDa = Ids(Verwaltung<CAngestellte>());
    const std::set<int> angeboteDa = Ids(Verwaltung<CWerbeangebot>());
    const std::set<int> vereineDa = Ids(Verwaltung<CVerein>());
    logik->GetZornaInterface()->StartNetworkGame();
    ASSERT_TRUE(Warte(*client, *logik, [&] { return !beobachter.spiel.empty(); }));
    ASSERT_TRUE(GleicheAb(*client, *logik, beobachter));
    client.reset();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);

    SChatZaehler frontend;
    Empfange(logik, frontend, static_cast<std::uint16_t>(port + 20), beobachter, {erstes});
    // The client holds the objects of the world that it was sent last, and no more.
    EXPECT_EQ(Ids(Verwaltung<CSpieler>()), spielerDa);
    EXPECT_EQ(Ids(Verwaltung<CAngestellte>()), angestellteDa);
    EXPECT_EQ(Ids(Verwaltung<CWerbeangebot>()), angeboteDa);
    EXPECT_EQ(Ids(Verwaltung<CVerein>()), vereineDa);
    SpielkernRelease(&logik);
}

// No advertising offer lives across a season start, and the offers after it are numbered from the first ID again. A
// client drops the offers of the season before and holds the new ones, also those that take an old one's ID.
TEST(NeueSitzung, AClientHoldsTheOffersOfTheNewSeasonOnly) {
    ASSERT_TRUE(InitExporter());
    const auto port = FreierPort(40);
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    StarteServer(*logik, port);
    NeuesSpiel(*logik);
    SBeobachter beobachter;
    auto client = TrittBei(*logik, port, beobachter);
    ASSERT_NE(client, nullptr);

    const auto biete = [](std::int32_t betrag) {
        SSponsorAntwort antwort;
        antwort.m_iBetrag = betrag;
        CWerbeangebot* angebot = CWerbeangebot::Create();
        angebot->UebernimmAntwort(antwort);
        return angebot->GetId();
    };
    const int erstes = biete(1);
    biete(2);
    ASSERT_TRUE(GleicheAb(*client, *logik, beobachter));
    CWerbeangebot::Saisonstart();
    ASSERT_EQ(Verwaltung<CWerbeangebot>().GetAnzahl(), 0);
    ASSERT_EQ(biete(3), erstes);
    ASSERT_TRUE(GleicheAb(*client, *logik, beobachter));
    client.reset();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);

    SChatZaehler frontend;
    Empfange(logik, frontend, static_cast<std::uint16_t>(port + 20), beobachter);
    ASSERT_EQ(Verwaltung<CWerbeangebot>().GetAnzahl(), 1);
    const CWerbeangebot* angebot = Verwaltung<CWerbeangebot>().MitId(erstes);
    ASSERT_NE(angebot, nullptr);
    EXPECT_EQ(angebot->GetBetrag(), 3);
    SpielkernRelease(&logik);
}
