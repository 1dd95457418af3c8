#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Werbepartner.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IZorna.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/VereinsSignale.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikVereinEwig.h"
#include "support/Fremdteams.h"
#include "support/Netzgast.h"
#include "support/Netzserver.h"
#include "support/Testport.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// A server of the bare network library, which sends what the test gives it.
struct SServer final : IWombatCallback {
    std::vector<std::uint32_t> angemeldet;
    /// A client has asked to be counted ready.
    std::atomic<bool> gefragt = false;
    /// The type of the last message that came, -1 once the test has taken it.
    std::atomic<int> empfangen = -1;
    /// How often a client has confirmed a date.
    std::atomic<int> datumBestaetigt = 0;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t netzId) override { angemeldet.push_back(netzId); }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t>) override {
        if (typ == NetzNachricht::Bereit) gefragt = true;
        if (typ == NetzNachricht::DatumBestaetigt) ++datumBestaetigt;
        empfangen = static_cast<int>(typ);
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

/// A bare server's session "PROBE" on this machine, with room for four clients; null where it cannot be opened.
std::unique_ptr<IWombatApi> OeffneServer(SServer& protokoll, std::uint16_t port, std::uint16_t erster,
                                         std::uint16_t letzter) {
    auto server = Wombat_CreateAPI();
    if (!server->Init({NetzRolle::Server, 0x7f000001, port, erster, letzter, u"Anstoss"}, &protokoll) ||
        !server->InitNetwork() || !server->OpenSession("PROBE"))
        return nullptr;
    server->SetClientPlaces(4);
    return server;
}

/// Starts this process's network as the client "client" and joins the session of the server on this machine, whose
/// game port and first session port are given.
bool TrittBei(ILogik& logik, IZorna& zorna, std::uint16_t port, std::uint16_t erster) {
    zorna.SetLoginName("client");
    zorna.CreateOwnUser(u"client");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Client;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = erster;
    konfiguration.m_u32Adresse = 0x7f000001;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik.StarteNetzwerk(&konfiguration);
    return zorna.JoinByAddress(127, 0, 0, 1, nullptr);
}

/// The client's front end: it notes the chat lines and the end of its session.
struct SFrontend : sigc::trackable {
    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::SitzungBeendet) beendet = true;
        if (static_cast<Signal>(code) == Signal::Chat) ++chats;
        if (static_cast<Signal>(code) != Signal::Netzwerkaktivitaet) signale.push_back(static_cast<Signal>(code));
        if (static_cast<Signal>(code) == Signal::Wochenmenue && daten) {
            const auto* const bytes = static_cast<const std::uint8_t*>(daten);
            wochenmenue.emplace(bytes, bytes + CZornaPacket::KOPF);
        }
        return 0;
    }
    bool beendet = false;
    int chats = 0;
    /// Every signal but the notices of network activity.
    std::vector<Signal> signale;
    /// The packet header that the front end reads of the weekly pause's data.
    std::optional<std::vector<std::uint8_t>> wochenmenue;
};

/// A client of this process, and a server of the bare network library that sends it what a test gives it. The game
/// it sends is the one that this process built, with whatever damage the test did to it.
class SpielEmpfang : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitExporter());
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(frontend, &SFrontend::Empfange));
        logik->Init(0, 0, nullptr);
        SSpielstartDaten start;
        start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
        start.Unterligen = 0;
        Befehl(LogikBefehl::NeuesSpiel, &start, sizeof start);
        ASSERT_GT(Verwaltung<CSpieler>().GetAnzahl(), 0u);
    }

    void TearDown() override {
        server.reset();
        logik->BeendeNetzwerk();
        SpielkernRelease(&logik);
    }

    void Befehl(LogikBefehl befehl, void* daten, std::uint32_t groesse) {
        logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl), daten,
                                                groesse);
    }

    /// Takes this process's world as the game to send, ends it here unless the client is to keep a world of its own,
    /// and lets the client log in to the server.
    void Verbinde(bool eigeneWelt = false) {
        spiel = NNetz::Paket(
            [](CSpielstand* strom) {
                GetLogik()->SaveGame(strom);
                GetLogik()->SchreibeEinstellungen(strom);
            },
            9);
        if (!eigeneWelt) Befehl(LogikBefehl::SpielBeenden, nullptr, 0);

        port = FreierPort();
        const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
        server = OeffneServer(protokoll, port, erster, letzter);
        ASSERT_TRUE(server);
        ASSERT_TRUE(TrittBei(*logik, *logik->GetZornaInterface(), port, erster));
        ASSERT_TRUE(Warte([&] { return !protokoll.angemeldet.empty(); }));
    }

    bool Sende(NetzNachricht typ, const CZorna::Bytes& daten) {
        return server->Send(protokoll.angemeldet.front(), daten, typ);
    }

    /// Whether the client has read what the server sent before: a chat line behind it has come, or the session ended.
    bool Angekommen() {
        const int vorher = frontend.chats;
        CZornaChatMsg zeile(NETZ_SERVER);
        zeile.SetText(u"weiter", false);
        return Sende(NetzNachricht::Chat, {zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse()}) &&
               Warte([&] { return frontend.chats > vorher || frontend.beendet; });
    }

    bool Warte(const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < ende;) {
            server->Poll();
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    IZorna& Zorna() { return *logik->GetZornaInterface(); }

    template <typename T>
    static CZorna::Bytes Roh(const T& wert) {
        const auto* const bytes = reinterpret_cast<const std::uint8_t*>(&wert);
        return {bytes, bytes + sizeof wert};
    }

    /// Sends a date a year after the client's own and tells afterwards whether the client's date became it.
    std::function<bool()> SendeDatum(NetzNachricht typ) {
        const CDatum jetzt = *logik->GetDatum();
        CDatum neu(jetzt.GetJahr() + 1, jetzt.GetMonat(), 1);
        neu.Normalisiere();
        EXPECT_TRUE(Sende(typ, Roh(neu)));
        return [=, this] { return *logik->GetDatum() == neu; };
    }

    ILogik* logik = nullptr;
    SFrontend frontend;
    SServer protokoll;
    std::unique_ptr<IWombatApi> server;
    /// The game port of the server that the client joins.
    std::uint16_t port = 0;
    CZorna::Bytes spiel;
};

} // namespace

// A client that receives a game whose player belongs to a squad that is not there refuses it, as a load refuses such
// a savegame, and leaves the session instead of playing a world that would crash days later.
TEST_F(SpielEmpfang, AGameWhoseReferencesLeadNowhereIsRefused) {
    CSpieler* spieler = nullptr;
    for (CSpieler* kandidat : Verwaltung<CSpieler>()) {
        if (!spieler && kandidat->GetTeamId() != -1) spieler = kandidat;
    }
    ASSERT_NE(spieler, nullptr);
    spieler->SetzeTeamIdDirekt(0x7ffffff0);
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    EXPECT_TRUE(Warte([&] { return frontend.beendet; }));
    EXPECT_FALSE(Zorna().IsGameStarted());
}

// A front end may make its own user anew while the session runs, to give it another name: the new record keeps the
// network ID that the server gave, by which the client learns that its own session has ended.
TEST_F(SpielEmpfang, AClientThatMakesItsOwnUserAnewStillLearnsThatItsSessionHasEnded) {
    Verbinde();
    ASSERT_TRUE(Warte([&] { return Zorna().GetOwnUser()->m_u32NetzId != NETZ_NIEMAND; }));
    const std::uint32_t id = Zorna().GetOwnUser()->m_u32NetzId;
    Zorna().CreateOwnUser(u"wieder");
    EXPECT_EQ(Zorna().GetOwnUser()->m_u32NetzId, id);
    EXPECT_EQ(std::u16string(Zorna().GetOwnUser()->m_awcAnzeigename), u"wieder");
    server->Disconnect(protokoll.angemeldet.front());
    EXPECT_TRUE(Warte([&] { return frontend.beendet; }));
}

// The counts of the traffic by message type hold 32 bits, which a long session's packages pass: a count stays at the
// most they hold, both that of what the client sends and that of what it receives.
TEST_F(SpielEmpfang, ATrafficCountStaysAtTheMostItsBitsHold) {
    Verbinde();
    ASSERT_TRUE(Warte([&] { return Zorna().GetOwnUser()->m_u32NetzId != NETZ_NIEMAND; }));
    // The session's own counts, which the front end only reads, set near their end.
    auto& zaehler = *const_cast<CZornaStats*>(Zorna().GetStatistics());
    const auto chat = static_cast<int>(NetzNachricht::Chat);
    zaehler.sent[chat] = zaehler.received[chat] = UINT32_MAX - 2;
    EXPECT_TRUE(Zorna().SendChat(u"ein langer Abend", NETZ_SERVER, false));
    ASSERT_TRUE(Angekommen());
    EXPECT_EQ(zaehler.sent[chat], UINT32_MAX);
    EXPECT_EQ(zaehler.received[chat], UINT32_MAX);
}

// Anyone on the network may answer a search, with any bytes: the client lists the answer's server record with each of
// its texts ended within its field and no password's text, as a server publishes it, and with the address that the
// answer came from.
TEST_F(SpielEmpfang, ASessionIsListedWithItsTextsEndedInTheirFieldsAndNoPasswordsText) {
    const auto port = FreierPort();
    const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
    server = Wombat_CreateAPI();
    ASSERT_TRUE(server->Init({NetzRolle::Server, 0x7f000001, port, erster, letzter, u"Anstoss"}, &protokoll) &&
                server->InitNetwork() && server->OpenSession("FREMD"));
    CZornaServer fremd;
    std::fill(std::begin(fremd.m_awcBeschreibung), std::end(fremd.m_awcBeschreibung), u'B');
    std::fill(std::begin(fremd.m_awcPasswort), std::end(fremd.m_awcPasswort), u'P');
    std::fill(std::begin(fremd.m_acRechner), std::end(fremd.m_acRechner), 'R');
    fremd.m_u32PasswortBytes = 12;
    fremd.m_u16SpielPort = port;
    fremd.m_u32Adresse = 0x01020304;
    server->Publish({reinterpret_cast<const std::uint8_t*>(&fremd), sizeof fremd});

    Zorna().SetLoginName("client");
    Zorna().CreateOwnUser(u"client");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Client;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = erster;
    konfiguration.m_u32Adresse = 0x7f000001;
    logik->StarteNetzwerk(&konfiguration);
    ASSERT_TRUE(Warte([&] { return Zorna().GetSessionInfo("FREMD") != nullptr; }));
    const CZornaServer& gelistet = *Zorna().GetSessionInfo("FREMD");
    EXPECT_EQ(std::u16string(gelistet.m_awcBeschreibung), std::u16string(31, u'B'));
    EXPECT_EQ(std::string(gelistet.m_acRechner), std::string(31, 'R'));
    EXPECT_TRUE(std::all_of(std::begin(gelistet.m_awcPasswort), std::end(gelistet.m_awcPasswort),
                            [](char16_t zeichen) { return zeichen == 0; }));
    // That there is a password stays told.
    EXPECT_EQ(gelistet.m_u32PasswortBytes, 12u);
    EXPECT_EQ(gelistet.m_u16SpielPort, port);
    EXPECT_EQ(gelistet.m_u32Adresse, 0x7f000001u);
}

// The users of the session are the server's to tell: a record that another client sends of itself reaches this client
// past the server's checks, whether it is sent to all or to this client alone, and is not taken, whatever name,
// manager and club it claims; one from the server is taken with what it names. This client judges the commands that
// another passes on by its record and shows its chat by it.
TEST_F(SpielEmpfang, AUserIsTakenFromTheServerOnlyAndAsTheServerSendsIt) {
    Verbinde();
    SNetzgast gast;
    auto anderer = Wombat_CreateAPI();
    ASSERT_TRUE(anderer->Init({NetzRolle::Client, 0x7f000001, port, static_cast<std::uint16_t>(port + 1),
                               static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                              &gast) &&
                anderer->InitNetwork() && anderer->OpenSession("PROBE"));
    ASSERT_NE(anderer->Connect(0x7f000001, port), NETZ_NIEMAND);
    ASSERT_TRUE(Warte([&] {
        anderer->Poll();
        return gast.id != NETZ_NIEMAND;
    }));
    const std::uint32_t dieser = Zorna().GetOwnUser()->m_u32NetzId;

    constexpr std::uint32_t VOM_SERVER_GEMELDET = 77;
    struct SFall {
        const char* name;
        IWombatApi* absender;
        std::uint32_t an;
        std::uint32_t netzId;
        bool genommen;
    };
    for (const SFall& fall : {SFall{"another client's, to all", anderer.get(), NETZ_ALLE, gast.id, false},
                              SFall{"another client's, to this client alone", anderer.get(), dieser, gast.id, false},
                              SFall{"the server's", server.get(), NETZ_ALLE, VOM_SERVER_GEMELDET, true}}) {
        SCOPED_TRACE(fall.name);
        SNetzwerkUser record;
        record.m_u32NetzId = fall.netzId;
        record.m_iUserId = 501;
        record.m_iVereinsId = 7001;
        record.SetDisplayName(u"client");
        record.SetLoginName("client");
        ASSERT_TRUE(fall.absender->Send(fall.an, {reinterpret_cast<const std::uint8_t*>(&record), sizeof record},
                                        NetzNachricht::UserRecord));
        // A chat line sent after it on the same way shows when the record has been handled.
        CZornaChatMsg zeile(fall.absender == server.get() ? NETZ_SERVER : gast.id.load());
        zeile.SetText(u"da", false);
        zeile.PackData(1);
        const int chats = frontend.chats;
        ASSERT_TRUE(fall.absender->Send(dieser, {zeile.GetDaten(), zeile.GetGroesse()}, NetzNachricht::Chat));
        ASSERT_TRUE(Warte([&] {
            anderer->Poll();
            return frontend.chats > chats;
        }));
        const SNetzwerkUser* const genommen = Zorna().GetUserRecord(fall.netzId);
        ASSERT_EQ(genommen != nullptr, fall.genommen);
        if (!genommen) continue;
        EXPECT_EQ(genommen->m_iUserId, 501);
        EXPECT_EQ(genommen->m_iVereinsId, 7001);
        EXPECT_EQ(std::u16string(genommen->m_awcAnzeigename), u"client");
    }
}

// A squad's change names the squad's kind first; a change that names another kind than the client's squad has cannot
// be read, and the client leaves rather than follow the server with a world that has parted from it.
TEST_F(SpielEmpfang, ASquadChangeOfTheWrongKindEndsTheSession) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    CKader* kader = nullptr;
    for (CKader* kandidat : Verwaltung<CKader>()) {
        if (!kader && kandidat->GetKaderKlasse() == KaderKlasse::Vereinsteam) kader = kandidat;
    }
    ASSERT_NE(kader, nullptr);
    const auto paket = [&](KaderKlasse klasse) {
        return NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1u << Zahl(SyncKlasse::Kader));
            GetLogik()->SaveLogik(strom);
            CSpielstand aenderung;
            aenderung.OpenForNetworkPackage();
            kader->Pack(&aenderung, false);
            std::uint8_t* daten = nullptr;
            std::uint32_t n = 0;
            aenderung.GetBuffer(daten, n);
            std::vector<std::uint8_t> bytes(daten, daten + n);
            ASSERT_FALSE(bytes.empty());
            bytes[0] = static_cast<std::uint8_t>(klasse);
            Schreibe(strom, std::uint32_t{1}, false, kader->GetId());
            strom->Write(bytes.data(), bytes.size());
            strom->WriteULong(0);
        });
    };
    // The squad's own kind is read as ever.
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, paket(KaderKlasse::Vereinsteam)));
    // A chat line after it shows that the client has read it and stayed.
    CZornaChatMsg zeile(NETZ_SERVER);
    zeile.SetText(u"weiter", false);
    ASSERT_TRUE(Sende(NetzNachricht::Chat, {zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse()}));
    ASSERT_TRUE(Warte([&] { return frontend.chats > 0 || frontend.beendet; }));
    EXPECT_FALSE(frontend.beendet);
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, paket(KaderKlasse::Nationalteam)));
    EXPECT_TRUE(Warte([&] { return frontend.beendet; }));
}

// A statistic's record names its kind, ID and owner again, which never change once it exists. A server's record
// under the ID of a statistic that the client holds, that names another kind, ID or owner, whether in full or as a
// change, cannot be read: the client leaves, and the statistic stays what the client holds it as, found under its
// kind and owner and saved as the kind of its class.
class StatistikEmpfang : public SpielEmpfang, public testing::WithParamInterface<int> {};

TEST_P(StatistikEmpfang, ARecordNamingAnotherKindIdOrOwnerEndsTheSessionAndLeavesTheStatistic) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    std::vector<CVerein*> vereine;
    for (CVerein* verein : Verwaltung<CVerein>())
        if (FindeStatistik<CStatistikVereinEwig>(verein->GetId()) &&
            FindeStatistik<CStatistikTeamSaison>(verein->GetProfisId()))
            vereine.push_back(verein);
    ASSERT_GE(vereine.size(), 2u);
    CStatistik* const eigene = FindeStatistik<CStatistikVereinEwig>(vereine[0]->GetId());
    CStatistik* const fremde = FindeStatistik<CStatistikVereinEwig>(vereine[1]->GetId());
    CStatistik* const andereArt = FindeStatistik<CStatistikTeamSaison>(vereine[0]->GetProfisId());
    const int id = eigene->GetId(), besitzerId = eigene->GetBesitzerId();

    // The full record of a statistic, or its change record with the head's three fields announced.
    const auto satz = [](CStatistik* statistik, bool voll) {
        CSpielstand s;
        s.OpenForNetworkPackage();
        statistik->Save(&s);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        s.GetBuffer(daten, n);
        std::vector<std::uint8_t> bytes(daten, daten + n);
        if (voll) return bytes;
        // Behind the prefix of 12 bytes, the tag, then the mask of the head's fields and the fields as a full record.
        std::vector<std::uint8_t> aenderung{bytes[12], 7, 0, 0, 0};
        aenderung.insert(aenderung.end(), bytes.begin() + 13, bytes.end());
        return aenderung;
    };
    const struct {
        CStatistik* quelle;
        bool voll;
        bool gelesen;
    } faelle[] = {{eigene, true, true}, {andereArt, true, false}, {fremde, true, false}, {fremde, false, false}};
    const auto& fall = faelle[GetParam()];
    const std::vector<std::uint8_t> bytes = satz(fall.quelle, fall.voll);
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
                          strom->WriteULong(1u << Zahl(SyncKlasse::Statistik));
                          GetLogik()->SaveLogik(strom);
                          Schreibe(strom, std::uint32_t{1}, fall.voll, id);
                          strom->Write(bytes.data(), bytes.size());
                          strom->WriteULong(0);
                      })));
    ASSERT_TRUE(Angekommen());
    EXPECT_EQ(frontend.beendet, !fall.gelesen);
    CStatistikManager* const manager = CStatistikManager::Instance();
    ASSERT_EQ(manager->GetById(id), eigene);
    EXPECT_EQ(eigene->GetId(), id);
    EXPECT_EQ(eigene->GetTyp(), StatistikTyp::VereinEwig);
    EXPECT_EQ(eigene->GetBesitzerId(), besitzerId);
    EXPECT_EQ(manager->GetStatistik(StatistikTyp::VereinEwig, besitzerId), eigene);
    EXPECT_EQ(manager->GetById(fremde->GetId()), fremde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StatistikEmpfang, testing::Range(0, 4));

// A squad sent in answer to the client's request names its kind as a change does, and is held to the rules of a whole
// game from the server: a record of another kind, or one whose players or club are not its own, is not read into the
// squad under its ID, which stays as it was; a sound one of its own kind is.
TEST_F(SpielEmpfang, ASquadSentOnRequestIsTakenOnlyInItsOwnKind) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    std::vector<CKader*> kader;
    for (CKader* k : Verwaltung<CKader>()) {
        if (k->GetKaderKlasse() == KaderKlasse::Vereinsteam && k->GetAnzahlSpieler() > 0) kader.push_back(k);
    }
    ASSERT_GE(kader.size(), 2u);
    const int id = kader[0]->GetId();
    const std::vector<int> eigene = kader[0]->SpielerIds();
    const std::vector<int> andere = kader[1]->SpielerIds();
    ASSERT_NE(eigene, andere);
    CTeam* const team = CTeam::Aus(kader[0]);
    const std::uint8_t ziel = team->GetZielplatz();
    const struct {
        const char* was;
        KaderKlasse klasse;
        /// The squad whose record, under the first one's ID, the server sends.
        CKader* quelle;
        int verein;
        bool genommen;
    } faelle[] = {
        {"of another kind", KaderKlasse::Nationalteam, kader[0], kader[0]->GetVereinId(), false},
        {"of its own kind, another squad's with its players", KaderKlasse::Vereinsteam, kader[1],
         kader[0]->GetVereinId(), false},
        {"of its own kind, of a club that is not there", KaderKlasse::Vereinsteam, kader[0], 0x7ffffff0, false},
        {"of its own kind", KaderKlasse::Vereinsteam, kader[0], kader[0]->GetVereinId(), true},
    };
    for (const auto& fall : faelle) {
        ASSERT_TRUE(Sende(NetzNachricht::Objekt, NNetz::Paket([&](CSpielstand* strom) {
                              CSpielstand satz;
                              satz.OpenForNetworkPackage();
                              CTeam* const quelle = CTeam::Aus(fall.quelle);
                              const int quellId = quelle->GetId();
                              const int verein = quelle->GetVereinId();
                              const std::uint8_t quellziel = quelle->GetZielplatz();
                              quelle->SetId(id);
                              quelle->SetVereinId(fall.verein);
                              quelle->SetZielplatz(ziel ^ 1);
                              quelle->Save(&satz);
                              quelle->SetZielplatz(quellziel);
                              quelle->SetVereinId(verein);
                              quelle->SetId(quellId);
                              std::uint8_t* daten = nullptr;
                              std::uint32_t n = 0;
                              satz.GetBuffer(daten, n);
                              std::vector<std::uint8_t> bytes(daten, daten + n);
                              ASSERT_FALSE(bytes.empty());
                              bytes[0] = static_cast<std::uint8_t>(fall.klasse);
                              Schreibe(strom, NetzObjekt::Kader, id, true);
                              strom->Write(bytes.data(), bytes.size());
                          })));
        ASSERT_TRUE(Angekommen()) << fall.was;
        ASSERT_EQ(Verwaltung<CKader>().MitId(id), kader[0]) << fall.was;
        EXPECT_EQ(kader[0]->SpielerIds(), eigene) << fall.was;
        EXPECT_EQ(team->GetZielplatz(), fall.genommen ? ziel ^ 1 : ziel) << fall.was;
        EXPECT_EQ(kader[0]->GetVereinId(), faelle[0].verein) << fall.was;
    }
}

// A match sent on request and the cups that a server sends on their own are held to the rules of a whole game from
// the server: one that names a team that is not there is refused and leaves the client's copy as it was, and a sound
// one still comes.
TEST_F(SpielEmpfang, AMatchSentOnRequestAndTheServersCupsNameTeamsOfTheWorld) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    std::vector<int> teams;
    for (const CKader* k : Verwaltung<CKader>())
        if (k->GetKaderKlasse() == KaderKlasse::Vereinsteam) teams.push_back(k->GetId());
    ASSERT_GE(teams.size(), 3u);
    // The client's copy of a match of the server's.
    auto neu = std::make_unique<CSpielbericht>();
    neu->SetId(CRegisterKern::ERSTE_ID + 4711);
    CSpielbericht* const bericht = GetSpielberichte().Insert(std::move(neu));
    bericht->SetArt(SpielTyp::Freundschaft);
    bericht->SetTeam1Id(teams[0]);
    bericht->SetTeam2Id(teams[1]);
    // A club cup, whose title holder is a club team.
    const std::vector<CPokal*> pokale = Verwaltung<CPokal>().Alle();
    const auto vereinspokal = std::ranges::find_if(pokale, [](const CPokal* p) { return p->IstVereinswettbewerb(); });
    ASSERT_NE(vereinspokal, pokale.end());
    CPokal* pokal = *vereinspokal;
    const int pokalId = pokal->GetId();
    const int titelverteidiger = pokal->GetTitelverteidiger();
    ASSERT_NE(titelverteidiger, teams[2]);

    const struct {
        const char* was;
        bool istPokal;
        int team;
        bool genommen;
    } faelle[] = {
        {"a match naming a team that is not there", false, 0x7ffffff0, false},
        {"a match naming a team of the world", false, teams[2], true},
        {"a cup whose title holder is not there", true, 0x7ffffff0, false},
        {"a cup whose title holder is a team of the world", true, teams[2], true},
    };
    for (const auto& fall : faelle) {
        if (fall.istPokal) {
            ASSERT_TRUE(Sende(NetzNachricht::Pokale, NNetz::Paket([&](CSpielstand* strom) {
                                  strom->WriteULong(1);
                                  pokal->SetTitelverteidiger(fall.team);
                                  pokal->Save(strom);
                                  pokal->SetTitelverteidiger(titelverteidiger);
                              })));
        } else {
            ASSERT_TRUE(Sende(NetzNachricht::Objekt, NNetz::Paket([&](CSpielstand* strom) {
                                  const int zweites = bericht->GetTeam2Id();
                                  Schreibe(strom, NetzObjekt::Spielbericht, bericht->GetId(), true);
                                  bericht->SetTeam2Id(fall.team);
                                  bericht->Save(strom);
                                  bericht->SetTeam2Id(zweites);
                              })));
        }
        ASSERT_TRUE(Angekommen()) << fall.was;
        ASSERT_FALSE(frontend.beendet) << fall.was;
        if (fall.istPokal) {
            CPokal* const jetzt = Verwaltung<CPokal>().MitId(pokalId);
            ASSERT_NE(jetzt, nullptr) << fall.was;
            EXPECT_EQ(jetzt->GetTitelverteidiger(), fall.genommen ? fall.team : titelverteidiger) << fall.was;
            pokal = jetzt;
        } else {
            EXPECT_EQ(bericht->GetTeam2Id(), fall.genommen ? fall.team : teams[1]) << fall.was;
            EXPECT_EQ(bericht->GetTeam1Id(), teams[0]) << fall.was;
        }
    }
}

// A record sent whole names its object's ID again, under which the client's registry holds the object. A server's
// record under one ID that names another, read over an object or as a new one, cannot be read: the client leaves,
// and every object stays under its own ID, none renamed and none taken in another's place.
class FremdeIdEmpfang : public SpielEmpfang, public testing::WithParamInterface<int> {
protected:
    /// Sends b's full record under the ID given, and tells whether the client stayed.
    template <class T>
    bool SendeSatz(SyncKlasse klasse, T& b, int id) {
        CSpielstand s;
        s.OpenForNetworkPackage();
        b.Save(&s);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        s.GetBuffer(daten, n);
        const std::vector<std::uint8_t> bytes(daten, daten + n);
        EXPECT_TRUE(Sende(NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
                              strom->WriteULong(1u << Zahl(klasse));
                              GetLogik()->SaveLogik(strom);
                              Schreibe(strom, std::uint32_t{1}, true, id);
                              strom->Write(bytes.data(), bytes.size());
                              strom->WriteULong(0);
                          })));
        EXPECT_TRUE(Angekommen());
        return !frontend.beendet;
    }

    /// Case 0: a's own record over a; 1: b's record over a; 2: b's record under an ID that nothing has.
    template <class T>
    void Pruefe(SyncKlasse klasse) {
        std::vector<T*> alle = Verwaltung<T>().Alle();
        ASSERT_GE(alle.size(), 2u);
        T* const a = alle[0];
        T* const b = alle[1];
        const int idA = a->GetId(), idB = b->GetId();
        const int frei = Verwaltung<T>().GetNaechsteId() + 1000;
        const int fall = GetParam();
        const bool geblieben = SendeSatz(klasse, fall == 0 ? *a : *b, fall == 2 ? frei : idA);
        EXPECT_EQ(geblieben, fall == 0);
        // An object that another took the place of is gone: it is not looked at.
        ASSERT_EQ(Verwaltung<T>().MitId(idA), a);
        ASSERT_EQ(Verwaltung<T>().MitId(idB), b);
        EXPECT_EQ(a->GetId(), idA);
        EXPECT_EQ(b->GetId(), idB);
        EXPECT_EQ(Verwaltung<T>().MitId(frei), nullptr);
    }

    void SetUp() override {
        SpielEmpfang::SetUp();
        Verbinde();
        ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
        ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    }
};

TEST_P(FremdeIdEmpfang, APlayersContract) { Pruefe<CSpielerVertrag>(SyncKlasse::SpielerVertrag); }
TEST_P(FremdeIdEmpfang, AClub) { Pruefe<CVerein>(SyncKlasse::Verein); }
TEST_P(FremdeIdEmpfang, APlayer) { Pruefe<CSpieler>(SyncKlasse::Spieler); }
TEST_P(FremdeIdEmpfang, ASquad) { Pruefe<CKader>(SyncKlasse::Kader); }
TEST_P(FremdeIdEmpfang, ACup) { Pruefe<CPokal>(SyncKlasse::Pokal); }
TEST_P(FremdeIdEmpfang, AStaffMember) { Pruefe<CAngestellte>(SyncKlasse::Angestellte); }

INSTANTIATE_TEST_SUITE_P(Faelle, FremdeIdEmpfang, testing::Range(0, 3));

// A signal that the server passes on with its raw data reaches the front end with at least a packet header behind its
// pointer: a packet's signal whose data came short, or empty, reads as a packet without payload.
TEST_F(SpielEmpfang, ASignalPassedOnWithShortDataCarriesAtLeastAPacketHeader) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    for (const std::uint32_t laenge : {0u, 2u}) {
        SCOPED_TRACE(laenge);
        frontend.wochenmenue.reset();
        ASSERT_TRUE(Sende(NetzNachricht::SignalDaten, NNetz::Paket([&](CSpielstand* strom) {
                              strom->WriteULong(static_cast<std::uint32_t>(Signal::Wochenmenue));
                              strom->WriteULong(laenge);
                              const std::vector<std::uint8_t> null(laenge, 0);
                              if (laenge > 0) strom->Write(null.data(), laenge);
                          })));
        ASSERT_TRUE(Warte([&] {
            logik->Tick(0);
            return frontend.wochenmenue.has_value();
        }));
        EXPECT_EQ(*frontend.wochenmenue, std::vector<std::uint8_t>(CZornaPacket::KOPF, 0));
        const CZornaSignalPacket paket(frontend.wochenmenue->data(), frontend.wochenmenue->size());
        EXPECT_EQ(paket.GetRest(), 0u);
    }
}

namespace {

/// The bytes of a signal packet for everybody with these values, packed as a server sends it.
template <class... T>
CZorna::Bytes Signalpaket(std::uint32_t signal, const T&... werte) {
    CZornaSignalPacket paket(static_cast<Signal>(signal));
    (paket.Push(werte), ...);
    paket.PackData(1);
    return {paket.GetDaten(), paket.GetDaten() + paket.GetGroesse()};
}

/// A signal with a plain datum, as message 1 carries it.
CZorna::Bytes Signaldaten(std::uint32_t signal, const std::vector<std::uint8_t>& inhalt) {
    return NNetz::Paket([&](CSpielstand* strom) {
        strom->WriteULong(signal);
        strom->WriteULong(static_cast<std::uint32_t>(inhalt.size()));
        if (!inhalt.empty()) strom->Write(inhalt.data(), static_cast<std::uint32_t>(inhalt.size()));
    });
}

} // namespace

// The front end reads a signal's data in the one form that the signal's table gives it: a packet, a plain record of
// its size, or nothing; a record with pointers or objects in it, or what the network reports of this instance's own
// session, only this instance can give. A server's signal reaches the front end only in the form that the front end
// will read, whichever message carries it: one that it would read as another kind, or past its end, is refused.
TEST_F(SpielEmpfang, AServersSignalReachesTheFrontEndOnlyInTheFormThatItsTableGives) {
    using enum NetzNachricht;
    constexpr auto Code = [](Signal signal) { return static_cast<std::uint32_t>(signal); };
    const std::vector<std::uint8_t> vier(4, 0), acht(8, 0), zwei(2, 0), ergebnis(168, 0);
    // A header that announces 100 bytes of payload, with nothing behind it.
    const std::vector<std::uint8_t> zuLang = {0, 0, 0, 0, 100, 0, 0, 0, 0};
    CZorna::Bytes abgeschnitten = Signalpaket(Code(Signal::Sportgala), std::int32_t{7});
    abgeschnitten.pop_back();
    struct SFall {
        const char* was;
        NetzNachricht nachricht;
        Signal signal;
        CZorna::Bytes daten;
        bool ankommen;
    };
    const SFall faelle[] = {
        {"packet signal as packet", SignalEingereiht, Signal::Wochenwechsel, Signalpaket(Code(Signal::Wochenwechsel)),
         true},
        {"packet signal at once", SignalSofort, Signal::Sportgala, Signalpaket(Code(Signal::Sportgala), 7), true},
        {"packet cut short", SignalSofort, Signal::Sportgala, abgeschnitten, false},
        {"text request as packet", SignalSofort, Signal::Textanfrage, Signalpaket(Code(Signal::Textanfrage)), false},
        {"team name as packet", SignalEingereiht, Signal::Gegnername, Signalpaket(Code(Signal::Gegnername), 1), false},
        {"own session's end as packet", SignalSofort, Signal::SitzungBeendet,
         Signalpaket(Code(Signal::SitzungBeendet), 1), false},
        {"datum as packet", SignalEingereiht, Signal::LadenFertig, Signalpaket(Code(Signal::LadenFertig), 5), false},
        {"no such signal", SignalSofort, static_cast<Signal>(9999), Signalpaket(9999), false},
        {"nothing as packet", SignalEingereiht, Signal::Vereinsgeld, Signalpaket(Code(Signal::Vereinsgeld)), true},
        {"datum of its size", SignalDaten, Signal::LadenFertig, Signaldaten(Code(Signal::LadenFertig), vier), true},
        {"datum without data", SignalDaten, Signal::NeuesSpielFertig, Signaldaten(Code(Signal::NeuesSpielFertig), {}),
         true},
        {"datum too short", SignalDaten, Signal::LadenFertig, Signaldaten(Code(Signal::LadenFertig), zwei), false},
        {"datum too long", SignalDaten, Signal::LadenFertig, Signaldaten(Code(Signal::LadenFertig), acht), false},
        {"save result of its size", SignalDaten, Signal::SpeichernFertig,
         Signaldaten(Code(Signal::SpeichernFertig), ergebnis), true},
        {"save result of 32 bits", SignalDaten, Signal::SpeichernFertig,
         Signaldaten(Code(Signal::SpeichernFertig), vier), false},
        {"save result without data", SignalDaten, Signal::SpeichernFertig,
         Signaldaten(Code(Signal::SpeichernFertig), {}), false},
        {"text request as datum", SignalDaten, Signal::Textanfrage, Signaldaten(Code(Signal::Textanfrage), acht),
         false},
        {"user list as datum", SignalDaten, Signal::UserListeEmpfangen,
         Signaldaten(Code(Signal::UserListeEmpfangen), acht), false},
        {"packet as datum", SignalDaten, Signal::Sportgala,
         Signaldaten(Code(Signal::Sportgala), Signalpaket(Code(Signal::Sportgala), 7)), true},
        {"packet header as datum, announcing more", SignalDaten, Signal::Sportgala,
         Signaldaten(Code(Signal::Sportgala), zuLang), false},
        {"packet header as datum, cut short", SignalDaten, Signal::Wochenmenue,
         Signaldaten(Code(Signal::Wochenmenue), {0, 0, 0, 0, 0xff, 0xff}), false},
        {"nothing as datum", SignalDaten, Signal::Vereinsgeld, Signaldaten(Code(Signal::Vereinsgeld), {}), true},
    };
    Verbinde();
    ASSERT_TRUE(Sende(Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frontend.signale.clear();
        frontend.beendet = false;
        ASSERT_TRUE(Sende(fall.nachricht, fall.daten));
        // Whatever came before the next signal has been passed on by the time that one is.
        ASSERT_TRUE(Sende(SignalEingereiht, Signalpaket(Code(Signal::Silvester))));
        ASSERT_TRUE(Warte([&] {
            logik->Tick(0);
            return std::ranges::count(frontend.signale, Signal::Silvester) > 0;
        }));
        EXPECT_EQ(std::ranges::count(frontend.signale, fall.signal), fall.ankommen ? 1 : 0);
        EXPECT_FALSE(frontend.beendet);
    }
}

// A signal's packet carries the values that its comment names, and the front end reads them so: a packet whose values
// are fewer or more than those, or whose list holds another number of entries than it announces, is refused, whatever
// its header says and whether it comes as a packet or as a datum. A payload of a shape of its own is taken as its
// header gives it.
TEST_F(SpielEmpfang, AServersSignalPacketReachesTheFrontEndOnlyWithTheValuesItsSignalNames) {
    constexpr auto Code = [](Signal signal) { return static_cast<std::uint32_t>(signal); };
    const auto bytes = [](std::size_t n) { return std::vector<std::uint8_t>(n, 0); };
    // A list: its u32 count, then so many entries of so many bytes.
    const auto liste = [](std::uint32_t anzahl, std::size_t eintraege, std::size_t groesse) {
        std::vector<std::uint8_t> daten(sizeof anzahl + eintraege * groesse, 0);
        std::memcpy(daten.data(), &anzahl, sizeof anzahl);
        return daten;
    };
    const auto verbunden = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct SFall {
        const char* was;
        Signal signal;
        std::vector<std::uint8_t> werte;
        bool ankommen;
    };
    const SFall faelle[] = {
        {"no payload", Signal::Wochenmenue, {}, true},
        {"no payload, but a byte", Signal::Wochenmenue, bytes(1), false},
        {"two i32", Signal::RueckennummerWaehlen, bytes(8), true},
        {"two i32, one missing", Signal::RueckennummerWaehlen, bytes(4), false},
        {"two i32 and more", Signal::RueckennummerWaehlen, bytes(12), false},
        {"a u8", Signal::LivePause, bytes(1), true},
        {"a u8 as u32", Signal::LivePause, bytes(4), false},
        {"a club ID and 12 zero bytes", Signal::Jahreshauptversammlung, bytes(16), true},
        {"a club ID alone", Signal::Jahreshauptversammlung, bytes(4), false},
        {"a record", Signal::StadionnameAngebot, bytes(sizeof(SStadionnameAngebot)), true},
        {"a record cut short", Signal::StadionnameAngebot, bytes(sizeof(SStadionnameAngebot) - 1), false},
        {"a list of IDs", Signal::NachDemSpiel, liste(2, 2, 4), true},
        {"an empty list", Signal::NachDemSpiel, liste(0, 0, 4), true},
        {"a list with fewer IDs than it counts", Signal::NachDemSpiel, liste(3, 2, 4), false},
        {"a list with more IDs than it counts", Signal::NachDemSpiel, liste(1, 2, 4), false},
        {"a list without its count", Signal::NachDemSpiel, {}, false},
        {"an ID, a u8 and a list of records", Signal::EintrittspreiseFestlegen,
         verbunden(bytes(5), liste(2, 2, sizeof(SHeimspielEintrag))), true},
        {"an ID, a u8 and a list of records cut short", Signal::EintrittspreiseFestlegen,
         verbunden(bytes(5), liste(2, 1, sizeof(SHeimspielEintrag))), false},
        {"an ID and the list without its u8", Signal::EintrittspreiseFestlegen,
         verbunden(bytes(4), liste(1, 1, sizeof(SHeimspielEintrag))), false},
        {"a text key with its length", Signal::NeueEMail, liste(3, 3, 1), true},
        {"a text key longer than its length", Signal::NeueEMail, liste(1, 3, 1), false},
        {"a shape of its own", Signal::SkriptEreignis, bytes(3), true},
    };
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    for (const SFall& fall : faelle) {
        CZornaSignalPacket paket(fall.signal);
        paket.PushData(fall.werte.data(), fall.werte.size());
        paket.PackData(1);
        const CZorna::Bytes bytes(paket.GetDaten(), paket.GetDaten() + paket.GetGroesse());
        // At once as a packet, or queued as a plain datum that holds the packet.
        for (const bool alsDatum : {false, true}) {
            SCOPED_TRACE(std::string(fall.was) + (alsDatum ? ", as a datum" : ""));
            frontend.signale.clear();
            ASSERT_TRUE(alsDatum ? Sende(NetzNachricht::SignalDaten, Signaldaten(Code(fall.signal), bytes))
                                 : Sende(NetzNachricht::SignalSofort, bytes));
            // Whatever came before the next signal has been passed on by the time that one is.
            ASSERT_TRUE(Sende(NetzNachricht::SignalEingereiht, Signalpaket(Code(Signal::Silvester))));
            ASSERT_TRUE(Warte([&] {
                logik->Tick(0);
                return std::ranges::count(frontend.signale, Signal::Silvester) > 0;
            }));
            EXPECT_EQ(std::ranges::count(frontend.signale, fall.signal), fall.ankommen ? 1 : 0);
        }
    }
}

// A country lists its leagues, clubs, teams and sponsors by the objects themselves. A server's package that removes
// one of them deletes it, and the client's countries list only what is there. One that brings a record naming an
// object that the client holds under another ID in its entry's head is refused: the client leaves, and the object
// stays, listed and registered as it was.
TEST_F(SpielEmpfang, APackageThatRemovesWhatACountryListsLeavesNoCountryListingIt) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));

    // Whether every entry of every country's lists is an object of the registry, compared as addresses only.
    const auto nurVorhandene = [] {
        std::set<const void*> da;
        for (CLiga* liga : Verwaltung<CLiga>()) da.insert(liga);
        for (CVerein* verein : Verwaltung<CVerein>()) da.insert(verein);
        for (CKader* kader : Verwaltung<CKader>()) da.insert(CTeam::Aus(kader));
        for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) da.insert(AlsKlasse<CSponsor>(partner));
        for (CLand* land : Verwaltung<CLand>()) {
            for (const CLiga* liga : land->GetLigen()) {
                if (!da.contains(liga)) return false;
            }
            for (const CVerein* verein : land->GetVereine()) {
                if (!da.contains(verein)) return false;
            }
            for (const CTeam* team : land->GetTeams()) {
                if (!da.contains(team)) return false;
            }
            for (const CSponsor* sponsor : land->GetSponsoren()) {
                if (!da.contains(sponsor)) return false;
            }
        }
        return true;
    };

    CLand* land = nullptr;
    for (CLand* kandidat : Verwaltung<CLand>()) {
        if (!land && !kandidat->GetLigen().empty() && !kandidat->GetVereine().empty()) land = kandidat;
    }
    ASSERT_NE(land, nullptr);
    ASSERT_TRUE(nurVorhandene());

    // The removal of a club: the registries' bits follow the order of their list, in which clubs are the 18th.
    const int entfernt = land->GetVereine().back()->GetId();
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
                          strom->WriteULong(0);
                          GetLogik()->SaveLogik(strom);
                          strom->WriteULong(1u << 17);
                          Schreibe(strom, std::vector<int>{entfernt});
                      })));
    ASSERT_TRUE(Angekommen());
    EXPECT_EQ(Verwaltung<CVerein>().MitId(entfernt), nullptr);
    EXPECT_TRUE(nurVorhandene());
    EXPECT_FALSE(frontend.beendet);

    // A league's record under an ID that the client does not hold.
    CLiga* const liga = land->GetLigen().front();
    const int ligaId = liga->GetId();
    const std::size_t ligen = land->GetLigen().size();
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
                          strom->WriteULong(1u << Zahl(SyncKlasse::Liga));
                          GetLogik()->SaveLogik(strom);
                          Schreibe(strom, std::uint32_t{1}, true, 0x7ffffff0);
                          liga->Save(strom);
                          strom->WriteULong(0);
                      })));
    ASSERT_TRUE(Angekommen());
    EXPECT_TRUE(frontend.beendet);
    EXPECT_EQ(Verwaltung<CLiga>().MitId(ligaId), liga);
    EXPECT_EQ(Verwaltung<CLiga>().MitId(0x7ffffff0), nullptr);
    EXPECT_EQ(land->GetLigen().size(), ligen);
    EXPECT_EQ(land->GetLigen().front(), liga);
    EXPECT_TRUE(nurVorhandene());
}

// A country's pending league moves are carried out at the season end, and its drawn ranking and its qualification
// entries enter teams into the international cups, all as they stand. A server's country record whose move names a
// national squad or another country's team, or whose ranking places one or gives a place twice or one that no draw
// gives, or whose entry names a national squad, is refused: the client leaves. Each case is one country's full record,
// changed in one place.
class LandEmpfang : public SpielEmpfang, public testing::WithParamInterface<int> {};

TEST_P(LandEmpfang, ARecordWhoseMovesRankingOrEntriesNameATeamTheCountryCouldNotHaveNamedEndsTheSession) {
    // The season start draws the rankings and gives the entries.
    CLogik* const welt = GetLogik();
    const std::uint32_t ende = welt->GetDatum()->GetJulianisch() + 2;
    for (std::uint32_t zeit = 0, n = 0; welt->GetDatum()->GetJulianisch() < ende && n < 24 * 40 * 2; ++n)
        welt->Tick(zeit += welt->GetWochendurchlauf() + 1);
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));

    CLand* land = nullptr;
    for (CLand* kandidat : Verwaltung<CLand>()) {
        if (!land && kandidat->GetTeamIdAufPlatz(0) != -1 && !kandidat->GetQualiEintraege().empty() &&
            kandidat->GetLigawechsel().empty())
            land = kandidat;
    }
    ASSERT_NE(land, nullptr);
    const auto [national, fremdesTeam] = FremdteamsFuer(land->GetId());
    ASSERT_NE(national, -1);
    ASSERT_NE(fremdesTeam, -1);
    // The country's full record, as a package carries it.
    const std::string satz = [land] {
        CSpielstand s;
        s.OpenForNetworkPackage();
        land->Save(&s);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        s.GetBuffer(daten, n);
        return std::string(reinterpret_cast<const char*>(daten), n);
    }();
    const auto zahlen = [](std::initializer_list<std::int32_t> werte) {
        return std::string(reinterpret_cast<const char*>(std::data(werte)), werte.size() * 4);
    };
    // The moves, none, stand right before the entries: their count, then each entry's team, place, code and origin.
    const SPlatzierungsEintrag& eintrag = land->GetQualiEintraege().front();
    const std::string eintraege =
        zahlen({static_cast<std::int32_t>(land->GetQualiEintraege().size()), eintrag.m_iTeamId}) +
        static_cast<char>(eintrag.m_u8Platz) +
        zahlen({static_cast<std::int32_t>(eintrag.m_eCode), static_cast<std::int32_t>(eintrag.m_eHerkunft)});
    const std::string keineWechsel = zahlen({0}) + eintraege;
    // A move holds the team, its new and its old league, whether it goes up and three bytes of filling.
    const auto wechsel = [&](std::int32_t team) {
        return zahlen({1, team, -1, -1}) + std::string(4, '\0') + eintraege;
    };
    const std::int32_t erster = land->GetTeamIdAufPlatz(0);
    const std::string rang = zahlen({erster, land->GetPlatzVonTeam(erster)});
    const auto platziert = [&](std::int32_t team) { return zahlen({team, land->GetPlatzVonTeam(erster)}); };
    // The draw gives the places from the first on, each once.
    const std::int32_t zweiter = land->GetTeamIdAufPlatz(1);
    const std::string zweiterRang = zahlen({zweiter, 1});
    std::int32_t plaetze = 0;
    while (land->GetTeamIdAufPlatz(plaetze) != -1) ++plaetze;
    const std::string eintragMit =
        zahlen({static_cast<std::int32_t>(land->GetQualiEintraege().size()), national}) + eintraege.substr(8);
    const struct {
        const char* fall;
        std::string muster;
        std::string ersatz;
        bool gelesen;
    } faelle[] = {
        {"the record as it is", keineWechsel, keineWechsel, true},
        {"a move of a national squad", keineWechsel, wechsel(national), false},
        {"a move of another country's team", keineWechsel, wechsel(fremdesTeam), false},
        {"a national squad ranked", rang, platziert(national), false},
        {"another country's team ranked", rang, platziert(fremdesTeam), false},
        {"a national squad entered", eintraege, eintragMit, false},
        {"a place given twice", zweiterRang, zahlen({zweiter, 0}), false},
        {"a place past the ranked teams", rang, zahlen({erster, plaetze}), false},
        {"a place before the first", rang, zahlen({erster, -1}), false},
    };
    const auto& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.fall);
    const std::size_t stelle = satz.find(fall.muster);
    ASSERT_NE(stelle, std::string::npos);
    ASSERT_EQ(satz.find(fall.muster, stelle + 1), std::string::npos);
    std::string geaendert = satz;
    geaendert.replace(stelle, fall.muster.size(), fall.ersatz);
    const int id = land->GetId();
    ASSERT_TRUE(Sende(NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
                          strom->WriteULong(1u << Zahl(SyncKlasse::Land));
                          GetLogik()->SaveLogik(strom);
                          Schreibe(strom, std::uint32_t{1}, true, id);
                          strom->Write(geaendert.data(), static_cast<std::uint32_t>(geaendert.size()));
                          strom->WriteULong(0);
                      })));
    ASSERT_TRUE(Angekommen());
    EXPECT_EQ(frontend.beendet, !fall.gelesen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LandEmpfang, testing::Range(0, 9));

namespace {

/// A server of the bare network library on a thread of its own, for the client's requests block the test's thread.
/// Each round it polls, sends `spiel` once a client has logged in, and lets `runde` send what a test gives.
class SServerThread {
public:
    SServerThread(CZorna::Bytes spiel, std::function<void(IWombatApi&, SServer&, std::uint32_t client)> runde)
        : port(FreierPort()), thread([this, spiel = std::move(spiel), runde = std::move(runde)] {
              const auto server = OeffneServer(protokoll, port, Erster(), static_cast<std::uint16_t>(port + 17));
              if (!server) return;
              bereit = true;
              bool gesendet = false;
              while (!ende) {
                  server->Poll();
                  const std::uint32_t client =
                      protokoll.angemeldet.empty() ? NETZ_NIEMAND : protokoll.angemeldet.front();
                  if (client != NETZ_NIEMAND && !std::exchange(gesendet, true))
                      server->Send(client, spiel, NetzNachricht::Spiel);
                  if (client != NETZ_NIEMAND) runde(*server, protokoll, client);
                  std::this_thread::sleep_for(1ms);
              }
          }) {
        while (!bereit) std::this_thread::sleep_for(1ms);
    }
    ~SServerThread() { Halte(); }

    void Halte() {
        ende = true;
        if (thread.joinable()) thread.join();
    }

    /// Joins this server as this process's client and polls until `bis` holds, for 20 seconds at most.
    bool TrittBei(ILogik& logik, CZorna& zorna, const std::function<bool()>& bis) {
        if (!::TrittBei(logik, zorna, port, Erster())) return false;
        for (const auto frist = std::chrono::steady_clock::now() + 20s;
             !bis() && std::chrono::steady_clock::now() < frist;) {
            zorna.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return bis();
    }

private:
    std::uint16_t Erster() const { return static_cast<std::uint16_t>(port + 1); }

    SServer protokoll;
    const std::uint16_t port;
    std::atomic<bool> ende = false, bereit = false;
    std::thread thread;
};

} // namespace

// While a client waits for the server's answer to its ready request, what else arrives is held back, counted with its
// size and the room of its entry, and handled at the next poll.
TEST(Warteschlange, AMessageArrivingDuringAReadyRequestWaitsForTheNextPoll) {
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    SFrontend frontend;
    logik->ConnectSignal(sigc::mem_fun(frontend, &SFrontend::Empfange));
    logik->Init(0, 0, nullptr);

    // The server runs on a thread of its own, for the client's request blocks this one.
    const auto port = FreierPort();
    const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
    CZornaChatMsg zeile(NETZ_SERVER);
    zeile.SetText(u"inzwischen", false);
    const CZorna::Bytes chat(zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse());
    SServer protokoll;
    std::atomic<bool> ende = false, bereit = false;
    std::thread serverThread([&] {
        const auto server = OeffneServer(protokoll, port, erster, letzter);
        if (!server) return;
        bereit = true;
        while (!ende) {
            server->Poll();
            if (protokoll.gefragt.exchange(false) && !protokoll.angemeldet.empty()) {
                server->Send(protokoll.angemeldet.front(), chat, NetzNachricht::Chat);
                server->Send(protokoll.angemeldet.front(), CZorna::Bytes{1}, NetzNachricht::BereitBestaetigt);
            }
            std::this_thread::sleep_for(1ms);
        }
    });
    while (!bereit) std::this_thread::sleep_for(1ms);

    CZorna& zorna = *GetLogik()->GetZorna();
    ASSERT_TRUE(TrittBei(*logik, zorna, port, erster));
    for (const auto frist = std::chrono::steady_clock::now() + 20s;
         zorna.GetOwnUser()->m_u32NetzId == NETZ_NIEMAND && std::chrono::steady_clock::now() < frist;)
        zorna.Poll();
    ASSERT_NE(zorna.GetOwnUser()->m_u32NetzId, NETZ_NIEMAND);

    EXPECT_TRUE(zorna.SetReady(true));
    EXPECT_EQ(frontend.chats, 0);
    EXPECT_EQ(zorna.GetWartendeBytes(), chat.size() + 20);
    zorna.Poll();
    EXPECT_EQ(frontend.chats, 1);
    EXPECT_EQ(zorna.GetWartendeBytes(), 0u);
    EXPECT_EQ(zorna.GetWartendeBytesSpitze(), chat.size() + 20);

    ende = true;
    serverThread.join();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

// While a client waits for its server's answer to a call that a front end makes among objects it holds, a sync package
// that the server sends before the answer waits for the next poll: a club that it removes is there until the call has
// returned, so that no pointer the front end or the call holds is left to a deleted object, and the answer is read
// behind it, in the order the server sent them. A new manager is the exception: the server sends his world before his
// ID, and the command that asked for him returns with both.
TEST(Warteschlange, ASyncPackageArrivingWhileAClientWaitsForAnAnswerWaitsForTheNextPoll) {
    ILogik* logik = nullptr;
    ASSERT_TRUE(NeuesSpielOesterreich(logik));
    ASSERT_GE(Verwaltung<CVerein>().GetAnzahl(), 3u);
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::FACup), nullptr);
    const CZorna::Bytes spiel = NNetz::Paket(
        [](CSpielstand* strom) {
            GetLogik()->SaveGame(strom);
            GetLogik()->SchreibeEinstellungen(strom);
        },
        9);
    // The object asked for, which the sync package gives another squad's record and the answer, sent after it, its own.
    std::vector<CKader*> vereinsteams;
    for (CKader* k : Verwaltung<CKader>()) {
        if (k->GetKaderKlasse() == KaderKlasse::Vereinsteam && k->GetAnzahlSpieler() > 0) vereinsteams.push_back(k);
    }
    ASSERT_GE(vereinsteams.size(), 2u);
    const int kader = vereinsteams[0]->GetId();
    const std::vector<int> eigene = vereinsteams[0]->SpielerIds(), andere = vereinsteams[1]->SpielerIds();
    ASSERT_NE(eigene, andere);
    const auto spielerIds = [&] { return Verwaltung<CKader>().MitId(kader)->SpielerIds(); };
    // The cup that the answer brings again, which the client's copy under its ID takes once it is read: the client has
    // given its copy another country meanwhile.
    CPokal* pokal = Verwaltung<CPokal>().GetAt(0);
    const int pokalId = pokal->GetId();
    const int pokalLand = pokal->GetLandId();

    struct SFall {
        const char* was;
        NetzNachricht anfrage, antwort;
        CZorna::Bytes antwortDaten;
        std::function<void()> aufruf;
        /// Whether the sync package waits for the next poll, or has been read when the call returns.
        bool gehalten;
        /// What else the case checks when the call has returned and after the next poll.
        std::function<void(bool gepollt)> pruefe;
        /// What the sync package writes before the removal of a club.
        std::function<void(CSpielstand*)> aenderung;
        int entfernt = -1;
        CZorna::Bytes sync;
    };
    spielstart_user manager;
    std::vector<SFall> faelle;
    faelle.push_back({"a missing cup", NetzNachricht::PokaleAnfrage, NetzNachricht::Pokale,
                      NNetz::Paket([&](CSpielstand* strom) {
                          strom->WriteULong(1);
                          pokal->Save(strom);
                      }),
                      [&] {
                          pokal->SetLandId(pokalLand + 1);
                          EXPECT_EQ(logik->GetPokal(PokalTyp::FACup), nullptr);
                      },
                      true,
                      [&](bool gepollt) {
                          EXPECT_EQ(Verwaltung<CPokal>().MitId(pokalId), pokal);
                          EXPECT_EQ(pokal->GetLandId() == pokalLand, gepollt);
                      }});
    faelle.push_back({"an object", NetzNachricht::ObjektAnfrage, NetzNachricht::Objekt,
                      NNetz::Paket([&](CSpielstand* strom) {
                          Schreibe(strom, NetzObjekt::Kader, kader, true);
                          vereinsteams[0]->Save(strom);
                      }),
                      [&] { logik->GetZornaInterface()->RequestObject(NetzObjekt::Kader, kader); }, true,
                      [&, ziel = CTeam::Aus(vereinsteams[0])->GetZielplatz()](bool) {
                          EXPECT_EQ(spielerIds(), eigene);
                          EXPECT_EQ(CTeam::Aus(Verwaltung<CKader>().MitId(kader))->GetZielplatz(), ziel);
                      },
                      [&](CSpielstand* strom) {
                          // Another target place for this squad: a change that the answer undoes.
                          CTeam* const team = CTeam::Aus(vereinsteams[0]);
                          const std::uint8_t ziel = team->GetZielplatz();
                          Schreibe(strom, std::uint32_t{1}, true, kader);
                          team->SetZielplatz(ziel ^ 1);
                          team->Save(strom);
                          team->SetZielplatz(ziel);
                      }});
    faelle.push_back(
        {"a manager", NetzNachricht::ManagerHinzufuegen, NetzNachricht::UserId, CZorna::Bytes{0xff, 0xff, 0xff, 0xff},
         [&] {
             EXPECT_EQ(logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0,
                                                               static_cast<std::uint32_t>(LogikBefehl::NeuerManager),
                                                               &manager, sizeof manager),
                       -1);
         },
         false});
    // Each case removes a club of its own: the registries' bits follow the order of their list, in which clubs are
    // the 18th.
    // Not the club of the squad that a case changes, which would then name a club that is not there.
    std::vector<int> vereine;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (verein->GetId() != vereinsteams[0]->GetVereinId()) vereine.push_back(verein->GetId());
    ASSERT_GE(vereine.size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        faelle[i].entfernt = vereine[i];
        faelle[i].sync = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(faelle[i].aenderung ? 1u << Zahl(SyncKlasse::Kader) : 0);
            GetLogik()->SaveLogik(strom);
            if (faelle[i].aenderung) faelle[i].aenderung(strom);
            strom->WriteULong(1u << 17);
            Schreibe(strom, std::vector<int>{faelle[i].entfernt});
        });
    }
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden),
                                            nullptr, 0);

    // The server sends each case's sync package just before that case's answer.
    std::atomic<std::size_t> fall = 0;
    SServerThread server(spiel, [&](IWombatApi& api, SServer& protokoll, std::uint32_t client) {
        const SFall& jetzt = faelle[std::min<std::size_t>(fall, faelle.size() - 1)];
        if (protokoll.empfangen == static_cast<int>(jetzt.anfrage)) {
            protokoll.empfangen = -1;
            api.Send(client, jetzt.sync, NetzNachricht::SyncPaket);
            api.Send(client, jetzt.antwortDaten, jetzt.antwort);
        }
    });
    CZorna& zorna = *GetLogik()->GetZorna();
    ASSERT_TRUE(server.TrittBei(*logik, zorna, [&] { return zorna.IsGameStarted(); }));
    pokal = Verwaltung<CPokal>().MitId(pokalId);
    ASSERT_NE(pokal, nullptr);

    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].was);
        fall = i;
        ASSERT_NE(Verwaltung<CVerein>().MitId(faelle[i].entfernt), nullptr);
        faelle[i].aufruf();
        EXPECT_EQ(Verwaltung<CVerein>().MitId(faelle[i].entfernt) != nullptr, faelle[i].gehalten);
        if (faelle[i].pruefe) faelle[i].pruefe(false);
        zorna.Poll();
        EXPECT_EQ(Verwaltung<CVerein>().MitId(faelle[i].entfernt), nullptr);
        if (faelle[i].pruefe) faelle[i].pruefe(true);
    }

    server.Halte();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

// A client that misses a cup asks its server for the cups and reads the answer as soon as it comes, when nothing came
// before it: the client's copy of a cup that it brings takes its record, and the call itself has none to give.
TEST(Pokalanfrage, TheCupsOfTheServersAnswerAreReadWhenNothingCameBeforeIt) {
    ILogik* logik = nullptr;
    ASSERT_TRUE(NeuesSpielOesterreich(logik));
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::FACup), nullptr);
    const CZorna::Bytes spiel = NNetz::Paket(
        [](CSpielstand* strom) {
            GetLogik()->SaveGame(strom);
            GetLogik()->SchreibeEinstellungen(strom);
        },
        9);
    CPokal* pokal = Verwaltung<CPokal>().GetAt(0);
    const int pokalId = pokal->GetId();
    const int land = pokal->GetLandId();
    const CZorna::Bytes pokale = NNetz::Paket([&](CSpielstand* strom) {
        strom->WriteULong(1);
        pokal->Save(strom);
    });
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden),
                                            nullptr, 0);

    SServerThread server(spiel, [&](IWombatApi& api, SServer& protokoll, std::uint32_t client) {
        if (protokoll.empfangen != static_cast<int>(NetzNachricht::PokaleAnfrage)) return;
        protokoll.empfangen = -1;
        api.Send(client, pokale, NetzNachricht::Pokale);
    });
    CZorna& zorna = *GetLogik()->GetZorna();
    ASSERT_TRUE(server.TrittBei(*logik, zorna, [&] { return zorna.IsGameStarted(); }));
    pokal = Verwaltung<CPokal>().MitId(pokalId);
    ASSERT_NE(pokal, nullptr);
    pokal->SetLandId(land + 1);

    // The client's copy takes the record, and a front end's pointer to it stays good.
    EXPECT_EQ(logik->GetPokal(PokalTyp::FACup), nullptr);
    EXPECT_EQ(Verwaltung<CPokal>().MitId(pokalId), pokal);
    EXPECT_EQ(pokal->GetLandId(), land);

    server.Halte();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

// A front end gives a command in a slot, and the command asks for a save, which starts once the command has ended,
// while the client waits for the server's answer. What the server sends before that answer changes the world that the
// save writes: it is taken once the save has ended. The slot's thread holds the lock of the slots, which the save
// thread needs before it reads anything: it writes only once the client waits for it, or once the slot has returned.
TEST(Warteschlange, WhatTheServerSendsDuringACommandsRequestIsTakenOnceTheSaveItAskedForHasEnded) {
    ILogik* logik = nullptr;
    ASSERT_TRUE(NeuesSpielOesterreich(logik));
    CLogik& spiel = *GetLogik();
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    const std::int32_t manager = spiel.NeuerManager(start);
    ASSERT_NE(manager, -1);
    const CZorna::Bytes welt = NNetz::Paket(
        [](CSpielstand* strom) {
            GetLogik()->SaveGame(strom);
            GetLogik()->SchreibeEinstellungen(strom);
        },
        9);

    // What each message would change: a club that a sync package removes, a squad's target place that its record
    // gives, a cup that comes again, the header's date, the text tables and the newspaper.
    const int eigenerVerein = GetUser(manager)->GetVereinsId();
    int verein = -1;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (v->GetId() != eigenerVerein && verein == -1) verein = v->GetId();
    CKader* kader = nullptr;
    for (CKader* k : Verwaltung<CKader>())
        if (!kader && k->GetKaderKlasse() == KaderKlasse::Vereinsteam && k->GetVereinId() != verein) kader = k;
    ASSERT_NE(verein, -1);
    ASSERT_NE(kader, nullptr);
    const int kaderId = kader->GetId();
    const std::uint8_t ziel = CTeam::Aus(kader)->GetZielplatz();
    const int pokalId = Verwaltung<CPokal>().GetAt(0)->GetId();
    const bool zweiSpiele = Verwaltung<CPokal>().GetAt(0)->IstHinUndRueckspiel();
    const std::uint32_t datum = 12345;
    const auto gepackt = [](CZornaPacket packet) {
        packet.PackData(1);
        return CZorna::Bytes(packet.GetDaten(), packet.GetDaten() + packet.GetGroesse());
    };
    // This world's text tables, which the client needs to play its game; the last case's add a text to the persons'.
    std::vector<CTextTabelle::Texte> texte;
    for (const TextArt art : NNetz::GESENDETE_TABELLEN) texte.push_back(GetTextTabelle(art).GetTexte());
    constexpr std::uint32_t neuerText = 0x7ffffff0;
    const auto tabellen = [&](bool mitNeuem) {
        CZornaPacket packet;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            CTextTabelle::Texte tabelle = texte[i];
            if (mitNeuem && NNetz::GESENDETE_TABELLEN[i] == TextArt::Person) tabelle[neuerText] = u"neu";
            for (const bool index : {false, true}) {
                packet.Push(static_cast<std::uint32_t>(tabelle.size()));
                for (const auto& [key, text] : tabelle) {
                    if (!index) packet.Push(key);
                    packet.PushText({text.c_str(), text.size() + 1});
                    if (index) packet.Push(key);
                }
            }
        }
        return gepackt(packet);
    };
    CZornaPacket zeitung;
    zeitung.Push(CSavegameHeader::VERSION);
    const CZorna::Bytes eigeneZeitung = NNetz::EigeneZeitung();
    zeitung.PushData(eigeneZeitung.data(), eigeneZeitung.size());
    bool zeitungGelesen = false;
    CPokal* pokal = nullptr;

    struct SFall {
        const char* was;
        NetzNachricht typ;
        CZorna::Bytes daten;
        std::function<bool()> genommen;
    };
    const std::vector<SFall> faelle = {
        {"a sync package", NetzNachricht::SyncPaket, NNetz::Paket([&](CSpielstand* strom) {
             strom->WriteULong(0);
             GetLogik()->SaveLogik(strom);
             strom->WriteULong(1u << 17);
             Schreibe(strom, std::vector<int>{verein});
         }),
         [&] { return Verwaltung<CVerein>().MitId(verein) == nullptr; }},
        {"an object", NetzNachricht::Objekt, NNetz::Paket([&](CSpielstand* strom) {
             Schreibe(strom, NetzObjekt::Kader, kaderId, true);
             CTeam::Aus(kader)->SetZielplatz(ziel ^ 1);
             kader->Save(strom);
             CTeam::Aus(kader)->SetZielplatz(ziel);
         }),
         [&] { return CTeam::Aus(Verwaltung<CKader>().MitId(kaderId))->GetZielplatz() == (ziel ^ 1); }},
        {"a cup that comes again with the other leg rule", NetzNachricht::Pokale, NNetz::Paket([&](CSpielstand* strom) {
             strom->WriteULong(1);
             CPokal* const eigener = Verwaltung<CPokal>().MitId(pokalId);
             eigener->SetHinUndRueckspiel(!zweiSpiele);
             eigener->Save(strom);
             eigener->SetHinUndRueckspiel(zweiSpiele);
         }),
         // Read into the copy that a front end may hold.
         [&] { return Verwaltung<CPokal>().MitId(pokalId) == pokal && pokal->IstHinUndRueckspiel() != zweiSpiele; }},
        {"the header", NetzNachricht::Spielstandkopf, NNetz::Paket([&](CSpielstand* strom) {
             CSavegameHeader kopf;
             kopf.m_u32Datum = datum;
             kopf.Save(strom);
         }),
         [&] { return GetLogik()->GetSavegameHeader()->m_u32Datum == datum; }},
        {"a newspaper", NetzNachricht::Zeitung, gepackt(zeitung), [&] { return zeitungGelesen; }},
        {"the text tables", NetzNachricht::TextTabellen, tabellen(true),
         [&] { return GetTextTabelle(TextArt::Person).GetTexte().contains(neuerText); }},
    };
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden),
                                            nullptr, 0);

    // The server sends this world's text tables behind the game, and each case's message just before the answer to
    // the command's request.
    CZornaPacket ergebnis;
    ergebnis.Push(std::int32_t{0});
    const CZorna::Bytes antwort = gepackt(ergebnis);
    std::atomic<std::size_t> fall = 0;
    bool tabellenGesendet = false;
    SServerThread server(welt, [&](IWombatApi& api, SServer& protokoll, std::uint32_t client) {
        if (!std::exchange(tabellenGesendet, true)) api.Send(client, tabellen(false), NetzNachricht::TextTabellen);
        if (protokoll.empfangen == static_cast<int>(NetzNachricht::BefehlAnfrage)) {
            protokoll.empfangen = -1;
            const SFall& jetzt = faelle[std::min<std::size_t>(fall, faelle.size() - 1)];
            api.Send(client, jetzt.daten, jetzt.typ);
            api.Send(client, antwort, NetzNachricht::BefehlErgebnis);
        }
    });
    CZorna& zorna = *spiel.GetZorna();
    ASSERT_TRUE(server.TrittBei(*logik, zorna, [&] { return zorna.IsGameLoaded(); }));

    // The front end's slot gives the command; the command's signal asks for the save.
    const std::thread::id frontend = std::this_thread::get_id();
    const std::u16string pfad = u"warten.sav";
    bool geben = false, frageSpeichern = false;
    bool genommen = false, gespeichert = false;
    std::vector<std::uint32_t> ergebnisse;
    sigc::connection verbindung = logik->ConnectSignal([&](std::uint32_t code, void* daten) {
        if (std::this_thread::get_id() != frontend) return 0;
        const auto signal = static_cast<Signal>(code);
        if (signal == Signal::ZeitungFertig) zeitungGelesen = true;
        if (signal == Signal::SpeichernFertig)
            ergebnisse.push_back(static_cast<const SSpeicherErgebnis*>(daten)->m_u32Ergebnis);
        if (signal == Signal::NeueEMail && std::exchange(frageSpeichern, false)) {
            logik->GetBefehlsHandler()->SendeBefehl(
                Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern),
                const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        }
        if (signal == Signal::Netzwerkaktivitaet && std::exchange(geben, false)) {
            frageSpeichern = true;
            logik->GetBefehlsHandler()->SendeAnfrage(
                Adressat::User, manager, static_cast<std::uint32_t>(UserBefehl::AlleEMailsLoeschen), nullptr, 0);
            gespeichert = !spiel.SpeichertGerade();
            genommen = faelle[fall].genommen();
        }
        return 0;
    });
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].was);
        fall = i;
        pokal = Verwaltung<CPokal>().MitId(pokalId);
        ASSERT_NE(pokal, nullptr);
        ASSERT_FALSE(faelle[i].genommen());
        geben = true;
        genommen = gespeichert = false;
        ergebnisse.clear();
        GetSignal()->SendeSignal(Signal::Netzwerkaktivitaet);
        EXPECT_TRUE(gespeichert);
        EXPECT_TRUE(genommen);
        spiel.WarteAufSpeichern();
        spiel.PollSpeicherThread();
        EXPECT_EQ(ergebnisse, std::vector{SSpeicherErgebnis::GESPEICHERT});
    }
    verbindung.disconnect();

    server.Halte();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

namespace {

/// A client of the bare network library, which keeps the user ids that reach it.
struct SMitschrift final : IWombatCallback {
    std::uint32_t netzId = NETZ_NIEMAND;
    std::vector<std::int32_t> userIds, hostUserIds;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t id) override { netzId = id; }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        std::int32_t id = -1;
        if (daten.size() != sizeof id) return;
        std::memcpy(&id, daten.data(), sizeof id);
        if (typ == NetzNachricht::UserId) userIds.push_back(id);
        if (typ == NetzNachricht::HostUserId) hostUserIds.push_back(id);
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

} // namespace

// When a saved game goes to the clients, each of its managers goes to the user who took his club: the client learns
// its own by the user id message, and all learn the host's by the host's message, which names the host's manager and
// no other, or every client would take the last manager handed out for the host's.
TEST(Spielstart, EachClientLearnsItsOwnManagerAndTheHostsOnly) {
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    SSpielstartDaten start;
    start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    start.Unterligen = 0;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &start, sizeof start);

    const auto port = FreierPort();
    const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
    IZorna& zorna = *logik->GetZornaInterface();
    zorna.SetLoginName("host");
    zorna.CreateOwnUser(u"host");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = erster;
    konfiguration.m_u32Adresse = 0x7f000001;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik->StarteNetzwerk(&konfiguration);
    ASSERT_TRUE(zorna.IsServer());

    const CLiga* const liga = Verwaltung<CLiga>().GetAt(0);
    ASSERT_TRUE(liga && liga->GetAnzahlTeams() >= 2);
    const std::int32_t hostVerein = liga->GetTeam(0)->GetVereinId(), clientVerein = liga->GetTeam(1)->GetVereinId();
    const std::int32_t hostManager = ManagerAuf(*logik, hostVerein), clientManager = ManagerAuf(*logik, clientVerein);
    ASSERT_NE(hostManager, -1);
    ASSERT_NE(clientManager, -1);
    zorna.GetOwnUser()->m_iVereinsId = hostVerein;
    SSavegameEintrag host, gast;
    host.m_iPersonId = hostManager;
    host.m_iVereinsId = hostVerein;
    gast.m_iPersonId = clientManager;
    gast.m_iVereinsId = clientVerein;
    GetLogik()->GetSavegameHeader()->m_vEintraege = {host, gast};

    SMitschrift mitschrift;
    auto client = Wombat_CreateAPI();
    ASSERT_TRUE(client->Init({NetzRolle::Client, 0x7f000001, port, erster, letzter, u"Anstoss"}, &mitschrift) &&
                client->InitNetwork() && client->OpenSession("PROBE"));
    ASSERT_NE(client->Connect(0x7f000001, port), NETZ_NIEMAND);
    const auto warte = [&](const std::function<bool()>& bedingung, std::chrono::milliseconds frist = 20s) {
        for (const auto ende = std::chrono::steady_clock::now() + frist; std::chrono::steady_clock::now() < ende;) {
            client->Poll();
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };
    ASSERT_TRUE(warte([&] { return mitschrift.netzId != NETZ_NIEMAND; }));
    SNetzwerkUser ich;
    ich.m_u32NetzId = mitschrift.netzId;
    ich.SetDisplayName(u"gast");
    ASSERT_TRUE(client->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&ich), sizeof ich},
                             NetzNachricht::UserRecord));
    ASSERT_TRUE(client->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&clientVerein), sizeof clientVerein},
                             NetzNachricht::Vereinswahl));
    ASSERT_TRUE(warte([&] { return zorna.FindUserByClub(clientVerein) != nullptr; }));

    zorna.StartNetworkGame();
    ASSERT_TRUE(warte([&] { return !mitschrift.userIds.empty() && !mitschrift.hostUserIds.empty(); }));
    // Time for anything that would follow.
    warte([] { return false; }, 500ms);
    EXPECT_EQ(mitschrift.userIds, std::vector<std::int32_t>{clientManager});
    EXPECT_EQ(mitschrift.hostUserIds, std::vector<std::int32_t>{hostManager});
    EXPECT_EQ(zorna.FindUserByClub(clientVerein)->m_iUserId, clientManager);

    client.reset();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

// A client that joins by address a session that it has found joins that session's game on the port that the session
// names, whatever port its own configuration gives.
TEST_F(SpielEmpfang, AFoundSessionIsJoinedByAddressOnTheGamePortThatItNames) {
    const auto port = FreierPort();
    const auto erster = static_cast<std::uint16_t>(port + 1), letzter = static_cast<std::uint16_t>(port + 17);
    server = Wombat_CreateAPI();
    ASSERT_TRUE(server->Init({NetzRolle::Server, 0x7f000001, port, erster, letzter, u"Anstoss"}, &protokoll) &&
                server->InitNetwork() && server->OpenSession("FREMD"));
    server->SetClientPlaces(4);
    CZornaServer gefunden;
    gefunden.m_u16SpielPort = port;
    server->Publish({reinterpret_cast<const std::uint8_t*>(&gefunden), sizeof gefunden});

    Zorna().SetLoginName("client");
    Zorna().CreateOwnUser(u"client");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = NetzRolle::Client;
    konfiguration.m_u16SpielPort = static_cast<std::uint16_t>(port + 100);
    konfiguration.m_u32SitzungsPort = erster;
    konfiguration.m_u32Adresse = 0x7f000001;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik->StarteNetzwerk(&konfiguration);
    ASSERT_TRUE(Warte([&] { return Zorna().GetSessionInfo("FREMD") != nullptr; }));
    ASSERT_TRUE(Zorna().JoinByAddress(127, 0, 0, 1, nullptr));
    EXPECT_TRUE(Warte([&] { return !protokoll.angemeldet.empty(); }));
}

// The server's text tables replace the client's all together or not at all: a message with one table cut short
// within an entry leaves every table as it was, tells the front end of no texts and loads no game.
TEST_F(SpielEmpfang, TextTablesWithOneCutShortLeaveEveryTableAsItWasAndStillEndTheStart) {
    constexpr int ganz = static_cast<int>(std::size(NNetz::GESENDETE_TABELLEN));
    // Every table holds the one text "neu" under key 7; the table at `kaputt` ends after its entry's key.
    const auto nachricht = [&](int kaputt) {
        CZornaPacket packet;
        for (int i = 0; i < ganz; ++i) {
            packet.Push(std::uint32_t{1});
            packet.Push(std::uint32_t{7});
            if (i == kaputt) break;
            packet.PushText({u"neu", 4});
            packet.Push(std::uint32_t{1});
            packet.PushText({u"neu", 4});
            packet.Push(std::uint32_t{7});
        }
        packet.PackData(1);
        return CZorna::Bytes(packet.GetDaten(), packet.GetDaten() + packet.GetGroesse());
    };
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    const auto tabellen = [&] {
        std::vector<std::map<std::uint32_t, std::u16string>> texte;
        for (const TextArt art : NNetz::GESENDETE_TABELLEN)
            texte.emplace_back(GetTextTabelle(art).GetTexte().begin(), GetTextTabelle(art).GetTexte().end());
        return texte;
    };
    const auto vorher = tabellen();
    ASSERT_NE(vorher.front().size(), 1u);

    for (const auto& [was, kaputt] :
         {std::pair{"first", 0}, {"middle", ganz / 2}, {"last", ganz - 1}, {"none", ganz}}) {
        SCOPED_TRACE(was);
        frontend.signale.clear();
        ASSERT_TRUE(Sende(NetzNachricht::TextTabellen, nachricht(kaputt)));
        ASSERT_TRUE(Sende(NetzNachricht::SignalEingereiht, Signalpaket(static_cast<std::uint32_t>(Signal::Silvester))));
        ASSERT_TRUE(Warte([&] {
            logik->Tick(0);
            return std::ranges::count(frontend.signale, Signal::Silvester) > 0;
        }));
        const bool angenommen = kaputt == ganz;
        // Taken or not, the tables end the client's start: no second copy comes, and a missing text is asked for.
        EXPECT_EQ(std::ranges::count(frontend.signale, Signal::TexteEmpfangen), 1);
        EXPECT_TRUE(Zorna().IsGameLoaded());
        const auto nachher = tabellen();
        for (int i = 0; i < ganz; ++i) {
            SCOPED_TRACE(i);
            if (angenommen)
                EXPECT_EQ(nachher[i], (std::map<std::uint32_t, std::u16string>{{7, u"neu"}}));
            else
                EXPECT_EQ(nachher[i], vorher[i]);
        }
    }
}

// What belongs to the game that the server plays is taken only once the client holds that game: before, the world of a
// client that joined with a game of its own is not the server's, and the server's cups, an object's record, the text
// tables or a newspaper would land among its objects, its date would move the client's game and the managers' IDs
// would name its users. A date to confirm is confirmed all the same. The same messages are taken once the game has
// come.
TEST_F(SpielEmpfang, WhatBelongsToTheServersGameIsTakenOnlyOnceTheClientHoldsIt) {
    Verbinde(true);
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::FACup), nullptr);
    Zorna().ForwardPair(1000, static_cast<std::uint32_t>(TransportOption::Antwortfrist));
    const auto signale = [&](Signal signal) { return std::ranges::count(frontend.signale, signal); };
    // Each sends its message into the world as it stands and tells afterwards whether the message was taken.
    struct SFall {
        const char* was;
        std::function<std::function<bool()>()> sende;
    };
    const SFall faelle[] = {
        {"cups",
         [&]() -> std::function<bool()> {
             CPokal* const pokal = Verwaltung<CPokal>().GetAt(0);
             const int id = pokal->GetId();
             const bool zweiSpiele = pokal->IstHinUndRueckspiel();
             // The cup's own record with the other leg rule.
             EXPECT_TRUE(Sende(NetzNachricht::Pokale, NNetz::Paket([&](CSpielstand* strom) {
                                   strom->WriteULong(1);
                                   pokal->SetHinUndRueckspiel(!zweiSpiele);
                                   pokal->Save(strom);
                                   pokal->SetHinUndRueckspiel(zweiSpiele);
                               })));
             // A cup read goes into the copy under its ID, which a front end may hold.
             return
                 [=] { return Verwaltung<CPokal>().MitId(id) == pokal && pokal->IstHinUndRueckspiel() != zweiSpiele; };
         }},
        {"an object",
         [&]() -> std::function<bool()> {
             std::vector<CKader*> kader;
             for (CKader* k : Verwaltung<CKader>()) {
                 if (k->GetKaderKlasse() == KaderKlasse::Vereinsteam && k->GetAnzahlSpieler() > 0) kader.push_back(k);
             }
             EXPECT_GE(kader.size(), 1u);
             const int id = kader[0]->GetId();
             CTeam* const team = CTeam::Aus(kader[0]);
             const std::uint8_t ziel = team->GetZielplatz();
             // The squad's own record with another target place.
             EXPECT_TRUE(Sende(NetzNachricht::Objekt, NNetz::Paket([&](CSpielstand* strom) {
                                   Schreibe(strom, NetzObjekt::Kader, id, true);
                                   team->SetZielplatz(ziel ^ 1);
                                   team->Save(strom);
                                   team->SetZielplatz(ziel);
                               })));
             return [=] { return CTeam::Aus(Verwaltung<CKader>().MitId(id))->GetZielplatz() == (ziel ^ 1); };
         }},
        {"text tables",
         [&]() -> std::function<bool()> {
             CZornaPacket packet;
             for (std::size_t i = 0; i < std::size(NNetz::GESENDETE_TABELLEN); ++i) {
                 for (const bool index : {false, true}) {
                     packet.Push(std::uint32_t{1});
                     if (!index) packet.Push(std::uint32_t{7});
                     packet.PushText({u"neu", 4});
                     if (index) packet.Push(std::uint32_t{7});
                 }
             }
             packet.PackData(1);
             const auto vorher = signale(Signal::TexteEmpfangen);
             EXPECT_TRUE(
                 Sende(NetzNachricht::TextTabellen, {packet.GetDaten(), packet.GetDaten() + packet.GetGroesse()}));
             return [=, this] { return signale(Signal::TexteEmpfangen) > vorher && Zorna().IsGameLoaded(); };
         }},
        {"asking for a missing cup",
         [&]() -> std::function<bool()> {
             protokoll.empfangen = -1;
             // This server does not answer while the client waits.
             EXPECT_EQ(logik->GetPokal(PokalTyp::FACup), nullptr);
             return [&] { return protokoll.empfangen == static_cast<int>(NetzNachricht::PokaleAnfrage); };
         }},
        {"a newspaper",
         [&]() -> std::function<bool()> {
             CZornaPacket packet;
             packet.Push(CSavegameHeader::VERSION);
             const CZorna::Bytes zeitung = NNetz::EigeneZeitung();
             packet.PushData(zeitung.data(), zeitung.size());
             packet.PackData(1);
             const auto vorher = signale(Signal::ZeitungFertig);
             EXPECT_TRUE(Sende(NetzNachricht::Zeitung, {packet.GetDaten(), packet.GetDaten() + packet.GetGroesse()}));
             return [=] { return signale(Signal::ZeitungFertig) > vorher; };
         }},
        {"the date", [&] { return SendeDatum(NetzNachricht::Datum); }},
        {"the date to confirm",
         [&]() -> std::function<bool()> {
             const int vorher = protokoll.datumBestaetigt;
             const std::function<bool()> genommen = SendeDatum(NetzNachricht::DatumMitBestaetigung);
             // Confirmed also when not taken: a server that waits in vain for it drops the client.
             return [=, this] {
                 EXPECT_TRUE(Warte([&] { return protokoll.datumBestaetigt > vorher; }));
                 return genommen();
             };
         }},
        {"the own user's ID",
         [&]() -> std::function<bool()> {
             const int neu = Zorna().GetOwnUser()->m_iUserId + 7;
             EXPECT_TRUE(Sende(NetzNachricht::UserId, Roh(neu)));
             return [=, this] { return Zorna().GetOwnUser()->m_iUserId == neu; };
         }},
        {"the host's user ID",
         [&]() -> std::function<bool()> {
             // The host's ID told to the client whose own it is: taken, that client hears its ID given.
             const int id = Zorna().GetOwnUser()->m_iUserId = 900 + static_cast<int>(frontend.signale.size());
             const auto vorher = signale(Signal::UserIdZugeteilt);
             EXPECT_TRUE(Sende(NetzNachricht::HostUserId, Roh(id)));
             return [=] { return signale(Signal::UserIdZugeteilt) > vorher; };
         }},
    };
    for (const bool spielDa : {false, true}) {
        if (spielDa) {
            ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
            ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
        }
        for (const SFall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.was) + (spielDa ? " in the game" : " before the game"));
            const std::function<bool()> genommen = fall.sende();
            ASSERT_TRUE(Angekommen());
            EXPECT_EQ(genommen(), spielDa);
        }
    }
    EXPECT_FALSE(frontend.beendet);
}

// A newspaper is read by the layout of the savegame version that comes with it, which must be one that a load takes:
// a newer one, or one older than the oldest, would be read by a layout that it does not have.
TEST_F(SpielEmpfang, ANewspaperIsReadOnlyUnderASavegameVersionThatALoadTakes) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    const CZorna::Bytes zeitung = NNetz::EigeneZeitung();
    for (const auto& [version, genommen] : {std::pair{CSavegameHeader::VERSION, true},
                                            {CSavegameHeader::VERSION + 1, false},
                                            {CSavegameHeader::AELTESTE_VERSION - 1, false},
                                            {0u, false}}) {
        SCOPED_TRACE(version);
        CZornaPacket packet;
        packet.Push(version);
        packet.PushData(zeitung.data(), zeitung.size());
        packet.PackData(1);
        frontend.signale.clear();
        ASSERT_TRUE(Sende(NetzNachricht::Zeitung, {packet.GetDaten(), packet.GetDaten() + packet.GetGroesse()}));
        ASSERT_TRUE(Sende(NetzNachricht::SignalEingereiht, Signalpaket(static_cast<std::uint32_t>(Signal::Silvester))));
        ASSERT_TRUE(Warte([&] {
            logik->Tick(0);
            return std::ranges::count(frontend.signale, Signal::Silvester) > 0;
        }));
        EXPECT_EQ(std::ranges::count(frontend.signale, Signal::ZeitungFertig), genommen ? 1 : 0);
        EXPECT_EQ(GetLogik()->GetSavegameHeader()->m_u32Version, CSavegameHeader::VERSION);
    }
}

// A savegame header that the server sends is taken whole or not at all: one with another magic, or cut short, leaves
// the client's header as it was, its managers' entries and the version that its game is read by included.
TEST_F(SpielEmpfang, ASavegameHeaderIsTakenOnlyWhole) {
    Verbinde();
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    ASSERT_TRUE(Warte([&] { return Zorna().IsGameStarted(); }));
    CSavegameHeader& eigener = *GetLogik()->GetSavegameHeader();
    eigener.m_u32Datum = 4711;
    eigener.m_vEintraege.resize(2);
    CSavegameHeader neu;
    neu.m_u32Datum = 815;
    neu.m_u32Version = CSavegameHeader::AELTESTE_VERSION;
    const CZorna::Bytes ganz = NNetz::Paket([&](CSpielstand* strom) { neu.Save(strom); });
    const CZorna::Bytes fremd = NNetz::Paket([&](CSpielstand* strom) {
        strom->WriteULong(CSavegameHeader::MAGIC ^ 1);
        neu.Save(strom);
    });
    const CZorna::Bytes kurz = NNetz::Paket([&](CSpielstand* strom) {
        strom->WriteULong(CSavegameHeader::MAGIC);
        strom->WriteULong(CSavegameHeader::AELTESTE_VERSION);
    });
    for (const auto& [was, daten, genommen] : {std::tuple{"another magic", fremd, false},
                                               {"cut short after its version", kurz, false},
                                               {"whole", ganz, true}}) {
        SCOPED_TRACE(was);
        frontend.signale.clear();
        ASSERT_TRUE(Sende(NetzNachricht::Spielstandkopf, daten));
        ASSERT_TRUE(Angekommen());
        EXPECT_EQ(std::ranges::count(frontend.signale, Signal::SpielstandkopfEmpfangen), genommen ? 1 : 0);
        EXPECT_EQ(eigener.m_u32Datum, genommen ? 815u : 4711u);
        EXPECT_EQ(eigener.m_u32Version, genommen ? CSavegameHeader::AELTESTE_VERSION : CSavegameHeader::VERSION);
        EXPECT_EQ(eigener.m_vEintraege.size(), genommen ? 0u : 2u);
    }
}

// A client asks the server to carry out a command, as it sends one, only once it plays the server's game: before the
// server holds a game, its world is none that a peer's command could be meant for, and the request is declined.
TEST(Befehlsanfrage, IsAnsweredOnlyOnceTheServerHoldsAGame) {
    ILogik* logik = nullptr;
    ASSERT_TRUE(InitExporter());
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    const auto port = FreierPort();
    IZorna& zorna = StarteHost(*logik, port);
    ASSERT_TRUE(zorna.IsServer());
    ASSERT_FALSE(zorna.IsGameLoaded());

    SMitschrift mitschrift;
    auto client = Wombat_CreateAPI();
    ASSERT_TRUE(client->Init({NetzRolle::Client, 0x7f000001, port, static_cast<std::uint16_t>(port + 1),
                              static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                             &mitschrift) &&
                client->InitNetwork() && client->OpenSession("PROBE"));
    ASSERT_NE(client->Connect(0x7f000001, port), NETZ_NIEMAND);
    for (const auto ende = std::chrono::steady_clock::now() + 20s;
         mitschrift.netzId == NETZ_NIEMAND && std::chrono::steady_clock::now() < ende;) {
        client->Poll();
        logik->NetzwerkOp118();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_NE(mitschrift.netzId, NETZ_NIEMAND);

    // A command that no peer may give, which a server that takes the request answers with its refusal.
    const CZorna::Bytes befehl = CBefehlsHandler::Paket(Adressat::Optionen, 0, 1, nullptr, 0);
    for (const bool spielDa : {false, true}) {
        SCOPED_TRACE(spielDa);
        if (spielDa) {
            SSpielstartDaten start;
            start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
            start.Unterligen = 0;
            logik->GetBefehlsHandler()->SendeBefehl(
                Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
            ASSERT_TRUE(zorna.IsGameLoaded());
        }
        std::optional<CZorna::Bytes> antwort;
        std::atomic<bool> fertig = false;
        std::thread frage([&] {
            antwort = client->Request(NETZ_SERVER, befehl, NetzNachricht::BefehlAnfrage, NetzNachricht::BefehlErgebnis);
            fertig = true;
        });
        for (const auto ende = std::chrono::steady_clock::now() + 60s;
             !fertig && std::chrono::steady_clock::now() < ende;) {
            logik->NetzwerkOp118();
            std::this_thread::sleep_for(1ms);
        }
        frage.join();
        ASSERT_EQ(antwort.has_value(), spielDa);
        if (!spielDa) continue;
        CZornaPacket paket(antwort->data(), antwort->size());
        std::int32_t ergebnis = 0;
        EXPECT_TRUE(paket.UnpackData() && paket.Pop(ergebnis));
        EXPECT_EQ(ergebnis, BEFEHL_ABGELEHNT);
    }

    client.reset();
    logik->BeendeNetzwerk();
    SpielkernRelease(&logik);
}

// A client reads the server's game as a load reads a savegame, and tells its front end how far it has come: a command
// or a call from that slot that would end the game, load or begin another or read the data files anew is refused, and
// the client plays the game that the server sent. Carried out there, it emptied or replaced the world that the game
// was being read into.
class SpielEmpfangUnterBefehl : public SpielEmpfang, public testing::WithParamInterface<int> {};

TEST_P(SpielEmpfangUnterBefehl, ACommandFromASlotWhileTheServersGameIsReadIsRefused) {
    std::u16string pfad = u"save\\nicht_da.sav";
    const auto pfadBefehl = [&](LogikBefehl befehl) {
        return logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl),
                                                       pfad.data(), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
    };
    const struct {
        const char* fall;
        std::function<std::int32_t()> rufe;
    } faelle[] = {
        {"end the game",
         [&] {
             return logik->GetBefehlsHandler()->SendeBefehl(
                 Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielBeenden), nullptr, 0);
         }},
        {"load a savegame", [&] { return pfadBefehl(LogikBefehl::SpielLaden); }},
        {"load a savegame for every peer", [&] { return pfadBefehl(LogikBefehl::SpielLadenAlle); }},
        {"set the library up again",
         [&] {
             logik->Init(0, 0, nullptr);
             return BEFEHL_ABGELEHNT;
         }},
    };
    const auto& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.fall);
    const std::size_t spieler = Verwaltung<CSpieler>().GetAnzahl(), vereine = Verwaltung<CVerein>().GetAnzahl();
    Verbinde();
    std::vector<std::int32_t> ergebnisse;
    int fortschritte = 0;
    // Halfway through, where the world holds part of the game.
    sigc::connection verbindung = logik->ConnectSignal([&](std::uint32_t code, void*) {
        if (static_cast<Signal>(code) == Signal::LadeFortschritt && ++fortschritte == 3)
            ergebnisse.push_back(fall.rufe());
        return 0;
    });
    ASSERT_TRUE(Sende(NetzNachricht::Spiel, spiel));
    EXPECT_TRUE(Warte([&] { return Zorna().IsGameStarted() || frontend.beendet; }));
    verbindung.disconnect();
    EXPECT_EQ(ergebnisse, std::vector<std::int32_t>{BEFEHL_ABGELEHNT});
    EXPECT_TRUE(Zorna().IsGameStarted());
    EXPECT_FALSE(frontend.beendet);
    EXPECT_EQ(Verwaltung<CSpieler>().GetAnzahl(), spieler);
    EXPECT_EQ(Verwaltung<CVerein>().GetAnzahl(), vereine);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SpielEmpfangUnterBefehl, testing::Range(0, 4));
