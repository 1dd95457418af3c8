// A client that knows the password but not the rules: a bare transport that logs in to this process's server, takes a
// manager of its own and then sends what an honest front end never would, for the host's club, the host's manager and
// the server's clock. The server carries out what concerns the client's own club and refuses the rest unchanged.
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "events/KarriereEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "game/BefehlsHandler.h"
#include "game/Ereignis.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVerein.h"
#include "spielkern/IZorna.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "support/Netzgast.h"
#include "support/Testport.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLoopback = 0x7f000001;

struct SAnfrage {
    NetzNachricht typ;
    NetzNachricht antwort;
    Bytes daten;
};

/// The stranger's callback: it keeps its ID, and hands what reaches it to the test.
struct SFremder final : SStillerRueckruf {
    std::atomic<std::uint32_t> id = NETZ_NIEMAND;
    /// Run for each message, on the thread that polls the stranger.
    std::function<void(NetzNachricht, std::span<const std::uint8_t>)> beiNachricht;

    void OnLoggedIn(std::uint32_t netzId) override { id = netzId; }
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (beiNachricht) beiNachricht(typ, daten);
    }
};

/// A client of the bare library that keeps the signals that reach it, packets and plain records alike.
struct SHoerer final : SStillerRueckruf {
    std::atomic<std::uint32_t> id = NETZ_NIEMAND;
    std::vector<Signal> signale;
    std::size_t datensaetze = 0;

    void OnLoggedIn(std::uint32_t netzId) override { id = netzId; }

    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (typ == NetzNachricht::SignalDaten) ++datensaetze;
        if (typ != NetzNachricht::SignalSofort && typ != NetzNachricht::SignalEingereiht) return;
        const CZornaSignalPacket paket(daten.data(), daten.size());
        signale.push_back(paket.GetSignal());
    }
};

class FremderClient : public testing::Test, public sigc::trackable {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitExporter());
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &FremderClient::Empfange));
        logik->Init(0, 0, nullptr);
        IZorna& zorna = *logik->GetZornaInterface();
        zorna.SetLoginName("host");
        zorna.CreateOwnUser(u"host");
        SNetzwerkKonfiguration konfiguration;
        konfiguration.m_u16SpielPort = port;
        konfiguration.m_u32SitzungsPort = port + 1u;
        konfiguration.m_u32Adresse = kLoopback;
        konfiguration.m_u8MaxSpieler = 5; // Room for the stranger and the clients that watch it.
        std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
        logik->StarteNetzwerk(&konfiguration);
        ASSERT_TRUE(zorna.IsServer());

        SSpielstartDaten start;
        start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
        start.Unterligen = 0;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
        std::vector<ITeam*> teams;
        ASSERT_TRUE(logik->GetLiga(0));
        logik->GetLiga(0)->GetTeams(teams);
        ASSERT_GE(teams.size(), 2u);
        hostVerein = teams[0]->GetVerein()->GetId();
        gastVerein = teams[1]->GetVerein()->GetId();
        spielstart_user host = Manager(hostVerein, u"Host");
        hostId = logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &host, sizeof host);
        ASSERT_NE(hostId, -1);
        ASSERT_EQ(Finde<CUser>(hostId)->GetVereinId(), hostVerein);
        ASSERT_TRUE(zorna.IsGameLoaded());

        fremd = Wombat_CreateAPI();
        ASSERT_TRUE(fremd->Init({NetzRolle::Client, kLoopback, port, static_cast<std::uint16_t>(port + 1),
                                 static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                                &fremder) &&
                    fremd->InitNetwork() && fremd->OpenSession("FREMD"));
        ASSERT_NE(fremd->Connect(kLoopback, port), NETZ_NIEMAND);
        ASSERT_TRUE(Warte([&] {
            fremd->Poll();
            return fremder.id != NETZ_NIEMAND;
        }));
        SNetzwerkUser selbst;
        selbst.m_u32NetzId = fremder.id;
        selbst.SetDisplayName(u"gast");
        selbst.SetLoginName("gast");
        ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                                NetzNachricht::UserRecord));
        ASSERT_TRUE(Warte([&] {
            fremd->Poll();
            return zorna.GetUserRecord(fremder.id) != nullptr;
        }));
    }

    void TearDown() override {
        fremd.reset();
        logik->BeendeNetzwerk();
        SpielkernRelease(&logik);
    }

    static spielstart_user Manager(std::int32_t vereinsId, std::u16string_view name) {
        spielstart_user start;
        start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, vereinsId);
        start.m_iVereinsId = vereinsId;
        name.copy(start.m_wszNachname, name.size());
        name.copy(start.m_wszVorname, name.size());
        return start;
    }

    /// The stranger's request for a manager, as a client's facade sends it.
    static SAnfrage ManagerAnfrage(std::int32_t vereinsId) {
        spielstart_user start = Manager(vereinsId, u"Gast");
        start.m_bLokal = true; // Claims to be the host's own.
        return {NetzNachricht::ManagerHinzufuegen, NetzNachricht::UserId,
                NNetz::Paket([&](CSpielstand* strom) { start.Pack(strom); })};
    }

    template <class Befehl, class Daten>
    static SAnfrage BefehlsAnfrage(Adressat adressat, std::int32_t id, Befehl befehl, Daten daten) {
        return {NetzNachricht::BefehlAnfrage, NetzNachricht::BefehlErgebnis,
                CBefehlsHandler::Paket(adressat, id, static_cast<std::uint32_t>(befehl), &daten, sizeof daten)};
    }

    /// How a further client of the bare library reaches the server.
    IWombatApi::SStart Zugang() const {
        return {NetzRolle::Client,
                kLoopback,
                port,
                static_cast<std::uint16_t>(port + 1),
                static_cast<std::uint16_t>(port + 17),
                u"Anstoss"};
    }

    /// The stranger asks on a thread of its own, for its requests block; meanwhile this thread serves them.
    std::vector<std::int32_t> Frage(const std::vector<SAnfrage>& anfragen, IWombatApi* api = nullptr) {
        if (!api) api = fremd.get();
        std::vector<std::optional<Bytes>> antworten;
        std::atomic<bool> fertig = false;
        std::thread client([&] {
            for (const SAnfrage& anfrage : anfragen)
                antworten.push_back(api->Request(NETZ_SERVER, anfrage.daten, anfrage.typ, anfrage.antwort));
            fertig = true;
        });
        const bool rechtzeitig = Warte([&] { return fertig.load(); });
        client.join();
        EXPECT_TRUE(rechtzeitig);
        std::vector<std::int32_t> ergebnisse;
        for (std::size_t i = 0; i < antworten.size(); ++i) {
            std::int32_t ergebnis = -100;
            if (!antworten[i]) {
            } else if (anfragen[i].antwort == NetzNachricht::UserId) {
                ergebnis =
                    CBefehlsDaten(antworten[i]->data(), antworten[i]->size()).Lies<std::int32_t>().value_or(-100);
            } else if (CZornaPacket paket(antworten[i]->data(), antworten[i]->size());
                       !paket.UnpackData() || !paket.Pop(ergebnis)) {
                ergebnis = -100;
            }
            ergebnisse.push_back(ergebnis);
        }
        return ergebnisse;
    }

    /// Logs a listening client in under `name` and, for a club ID, gives it the manager of that club; his ID, or -1.
    std::int32_t Hoere(IWombatApi& api, SHoerer& hoerer, const std::string& name, std::int32_t vereinId) {
        EXPECT_TRUE(api.Init(Zugang(), &hoerer) && api.InitNetwork() && api.OpenSession("FREMD"));
        EXPECT_NE(api.Connect(kLoopback, port), NETZ_NIEMAND);
        EXPECT_TRUE(Warte([&] {
            api.Poll();
            return hoerer.id != NETZ_NIEMAND;
        }));
        SNetzwerkUser selbst;
        selbst.m_u32NetzId = hoerer.id;
        selbst.SetLoginName(name.c_str());
        EXPECT_TRUE(api.Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                             NetzNachricht::UserRecord));
        EXPECT_TRUE(Warte([&] {
            api.Poll();
            return logik->GetZornaInterface()->GetUserRecord(hoerer.id) != nullptr;
        }));
        if (vereinId == -1) return -1;
        const std::vector<std::int32_t> id = Frage({ManagerAnfrage(vereinId)}, &api);
        return id.size() == 1 ? id[0] : -1;
    }

    /// The stranger's manager on its own club, or -1.
    std::int32_t GastManager() {
        const std::vector<std::int32_t> manager = Frage({ManagerAnfrage(gastVerein)});
        return manager.size() == 1 ? manager[0] : -1;
    }

    bool Warte(const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < ende;) {
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    int Empfange(std::uint32_t code, void*) {
        if (static_cast<Signal>(code) == Signal::Chat) ++chats;
        if (beiSignal) beiSignal(static_cast<Signal>(code));
        return 0;
    }

    std::size_t chats = 0;
    /// Run by the slot for every signal.
    std::function<void(Signal)> beiSignal;
    const std::uint16_t port = FreierPort(41);
    ILogik* logik = nullptr;
    SFremder fremder;
    std::unique_ptr<IWombatApi> fremd;
    std::int32_t hostId = -1;
    std::int32_t hostVerein = -1;
    std::int32_t gastVerein = -1;
};

} // namespace

// A stranger plays one manager of its own, never the host's and never on the host's club.
TEST_F(FremderClient, TakesAManagerOfItsOwnButNeverTheHostsClub) {
    const std::vector<std::int32_t> ids =
        Frage({ManagerAnfrage(hostVerein), ManagerAnfrage(gastVerein), ManagerAnfrage(-1)});
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], -1);
    ASSERT_NE(ids[1], -1);
    EXPECT_EQ(ids[2], -1) << "a peer plays one manager";
    EXPECT_EQ(Finde<CUser>(hostId)->GetVereinId(), hostVerein);
    EXPECT_EQ(Finde<CUser>(ids[1])->GetVereinId(), gastVerein);
    EXPECT_EQ(logik->GetZornaInterface()->GetUserRecord(NETZ_SERVER)->m_iUserId, hostId);
    EXPECT_EQ(logik->GetZornaInterface()->GetUserRecord(fremder.id)->m_iUserId, ids[1]);
}

// A host's front end may make its own user anew while the session runs, to give it another name: the new record
// takes the old one's place among the peers, under the server's ID and with the host's manager, and the host's save
// holds its newspaper under its club.
TEST_F(FremderClient, AHostThatMakesItsOwnUserAnewKeepsItsPlaceInTheSession) {
    IZorna& zorna = *logik->GetZornaInterface();
    zorna.CreateOwnUser(u"wieder");
    const SNetzwerkUser* const selbst = zorna.GetOwnUser();
    ASSERT_NE(selbst, nullptr);
    EXPECT_EQ(zorna.GetUserRecord(NETZ_SERVER), selbst);
    EXPECT_EQ(selbst->m_u32NetzId, NETZ_SERVER);
    EXPECT_EQ(selbst->m_iUserId, hostId);
    EXPECT_EQ(std::u16string(selbst->m_awcAnzeigename), u"wieder");

    CZorna& sitzung = *GetLogik()->GetZorna();
    sitzung.SammleZeitungen();
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    sitzung.SaveNetzwerkUser(&strom);
    std::uint8_t* bytes = nullptr;
    std::uint32_t groesse = 0;
    strom.GetBuffer(bytes, groesse);
    CSpielstand leser;
    leser.OpenForNetworkPackage();
    leser.SetBuffer(bytes, groesse);
    std::map<int, Bytes> zeitungen;
    ASSERT_TRUE(Lies(&leser, zeitungen));
    EXPECT_FALSE(zeitungen[hostVerein].empty());
}

// Each of the stranger's commands on what is not his is refused and changes nothing; the same commands on his own
// club and manager are carried out.
TEST_F(FremderClient, CommandsOnlyItsOwnClubAndManager) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    CVerein* const host = Finde<CVerein>(hostVerein);
    CVerein* const gast = Finde<CVerein>(gastVerein);
    CSpieler* hostSpieler = nullptr;
    for (CSpieler* spieler : Finde<CTeam>(host->GetProfisId())->Spieler()) {
        if (!hostSpieler) hostSpieler = spieler;
    }
    ASSERT_NE(hostSpieler, nullptr);
    const std::int32_t hostJugend = host->GetJugendEtat();
    const std::int32_t gastJugend = gast->GetJugendEtat();
    const std::uint32_t takt = logik->GetWochendurchlauf();
    const std::int32_t hostSpielerId = hostSpieler->GetId();

    const std::vector<SAnfrage> fremdes = {
        BefehlsAnfrage(Adressat::Verein, hostVerein, VereinBefehl::JugendEtatErhoehen, std::int32_t{50'000}),
        BefehlsAnfrage(Adressat::System, 0, LogikBefehl::EntferneManager, hostId),
        BefehlsAnfrage(Adressat::System, 0, LogikBefehl::SetzeWochendurchlauf, 4'000'000'000u),
        BefehlsAnfrage(Adressat::User, gastId, UserBefehl::VereinUebernehmen, hostVerein),
        BefehlsAnfrage(Adressat::Verein, hostVerein, VereinBefehl::SpielerEntlassen, hostSpielerId),
        BefehlsAnfrage(Adressat::Verein, gastVerein, VereinBefehl::SpielerEntlassen, hostSpielerId),
        BefehlsAnfrage(Adressat::User, hostId, UserBefehl::Lebensstil, std::int32_t{3}),
        BefehlsAnfrage(Adressat::Optionen, 0, 0u, std::uint32_t{0}),
    };
    const std::vector<std::int32_t> abgelehnt = Frage(fremdes);
    ASSERT_EQ(abgelehnt.size(), fremdes.size());
    for (std::size_t i = 0; i < abgelehnt.size(); ++i) EXPECT_EQ(abgelehnt[i], BEFEHL_ABGELEHNT) << "command " << i;
    EXPECT_EQ(host->GetJugendEtat(), hostJugend);
    ASSERT_NE(Finde<CUser>(hostId), nullptr);
    EXPECT_EQ(Finde<CUser>(hostId)->GetVereinId(), hostVerein);
    EXPECT_EQ(Finde<CUser>(gastId)->GetVereinId(), gastVerein);
    EXPECT_EQ(logik->GetWochendurchlauf(), takt);
    EXPECT_EQ(Finde<CSpieler>(hostSpielerId)->GetVereinId(), hostVerein);

    const std::vector<std::int32_t> eigenes = Frage({
        BefehlsAnfrage(Adressat::Verein, gastVerein, VereinBefehl::JugendEtatErhoehen, std::int32_t{50'000}),
        BefehlsAnfrage(Adressat::User, gastId, UserBefehl::Lebensstil, std::int32_t{3}),
    });
    ASSERT_EQ(eigenes.size(), 2u);
    EXPECT_NE(eigenes[0], BEFEHL_ABGELEHNT);
    EXPECT_NE(eigenes[1], BEFEHL_ABGELEHNT);
    EXPECT_GT(gast->GetJugendEtat(), gastJugend);
}

// A client's report that its front end goes on makes its own manager ready and nothing more: the server's clock keeps
// its own time, and no event runs before its hour because another machine's milliseconds said so.
TEST_F(FremderClient, ClockReportsMakeOnlyTheirOwnManagerReady) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    const std::uint32_t takt = logik->GetWochendurchlauf();
    logik->Tick(0);
    const CEreignis* const erstes = GetLogik()->GetEreignisse().GetErstes();
    ASSERT_NE(erstes, nullptr);
    const std::int32_t serial = erstes->GetSerial();
    zorna.GetUserRecord(NETZ_SERVER)->m_iBereit = 0;

    for (const std::int32_t managerId : {hostId, gastId}) {
        const SUhrMeldung uhr{4'000'000'000u, managerId};
        ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&uhr), sizeof uhr},
                                NetzNachricht::UhrFortsetzen));
    }
    ASSERT_TRUE(Warte([&] {
        fremd->Poll();
        return zorna.GetUserRecord(fremder.id)->m_iBereit > 0;
    }));
    EXPECT_EQ(zorna.GetUserRecord(NETZ_SERVER)->m_iBereit, 0) << "the host is not the client's to report";

    // The host goes on too, within the hour.
    zorna.GetUserRecord(NETZ_SERVER)->m_iBereit = 1;
    logik->Tick(takt / 2);
    ASSERT_NE(GetLogik()->GetEreignisse().GetErstes(), nullptr);
    EXPECT_EQ(GetLogik()->GetEreignisse().GetErstes()->GetSerial(), serial);
}

// A stranger's ready count begins where its own record put it, which may be either end of the count's range, and its
// messages move it: at an end it stays there.
TEST_F(FremderClient, ItsReadyCountStopsAtTheEndsOfItsRange) {
    IZorna& zorna = *logik->GetZornaInterface();
    struct SFall {
        std::int32_t vorher;
        NetzNachricht meldung;
        std::int32_t nachher;
    };
    for (const SFall& fall : {SFall{0, NetzNachricht::Bereit, 1}, SFall{INT32_MAX, NetzNachricht::Bereit, INT32_MAX},
                              SFall{INT32_MIN, NetzNachricht::NichtBereit, INT32_MIN},
                              SFall{INT32_MAX, NetzNachricht::NichtBereit, INT32_MAX - 1}}) {
        zorna.GetUserRecord(fremder.id)->m_iBereit = fall.vorher;
        Frage({{fall.meldung, NetzNachricht::BereitBestaetigt, Bytes(4)}});
        EXPECT_EQ(zorna.GetUserRecord(fremder.id)->m_iBereit, fall.nachher) << fall.vorher;
    }
}

namespace {

/// A question that the running event puts to some managers, and counts the answers it takes.
struct SFrage final : CEreignis {
    SFrage() : CEreignis(CDatum(), EreignisTyp::Keines) {}
    bool Execute() override { return false; }
    void VerarbeiteAntwort(CBefehlsDaten) override { ++antworten; }
    int antworten = 0;
};

} // namespace

// The running event takes a client's answer, by command or by event notice, only when it asked the client's manager;
// and only the server may ask everyone to confirm again, which stops the game until they have.
TEST_F(FremderClient, AnswersOnlyWhatItsManagerWasAsked) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    SFrage frage;
    frage.m_aiEmpfaenger = {hostId};
    g_aktuellesEreignis = &frage;
    const auto meldeUndWarte = [&](NetzEreignis ereignis) {
        ASSERT_TRUE(fremd->Notify(NETZ_SERVER, ereignis));
        // A chat line behind it shows that the server has handled the notice.
        const std::size_t vorher = chats;
        CZornaChatMsg zeile(fremder.id);
        zeile.SetText(u"weiter", false);
        ASSERT_TRUE(
            fremd->Send(NETZ_SERVER, {zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse()}, NetzNachricht::Chat));
        ASSERT_TRUE(Warte([&] {
            fremd->Poll();
            return chats > vorher;
        }));
    };

    const std::int32_t antwort = 1;
    EXPECT_EQ(Frage({BefehlsAnfrage(Adressat::Antwort, 0, 0u, antwort)}), std::vector{BEFEHL_ABGELEHNT});
    meldeUndWarte(NetzEreignis::EreignisBeantworten);
    EXPECT_EQ(frage.antworten, 0);

    frage.m_aiEmpfaenger = {gastId};
    EXPECT_NE(Frage({BefehlsAnfrage(Adressat::Antwort, 0, 0u, antwort)}), std::vector{BEFEHL_ABGELEHNT});
    meldeUndWarte(NetzEreignis::EreignisBeantworten);
    EXPECT_EQ(frage.antworten, 2);
    g_aktuellesEreignis = nullptr;

    const int hostBereit = zorna.GetUserRecord(NETZ_SERVER)->m_iBereit;
    ASSERT_GT(hostBereit, 0);
    meldeUndWarte(NetzEreignis::BereitschaftErbeten);
    EXPECT_EQ(zorna.GetUserRecord(NETZ_SERVER)->m_iBereit, hostBereit);
}

// A client that asks for the cups gets their whole records, which only it reads: a cup made since the last changes
// went out still travels whole to the other clients, who do not hold it yet and could read no update of it.
TEST_F(FremderClient, ItsRequestForTheCupsLeavesANewCupToTravelWholeToTheOthers) {
    CPokal* const neu = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
    ASSERT_TRUE(neu);
    neu->MarkChanged();
    ASSERT_TRUE(neu->IstNeu());
    ASSERT_EQ(Frage({{NetzNachricht::PokaleAnfrage, NetzNachricht::Pokale, {}}}).size(), 1u);
    EXPECT_TRUE(neu->IstNeu());
}

// What a client's clock reports do beyond the ready mark is what the host's own front end's reports do, for the
// client's own club: the clock going on gives the bonus players of its club their lift and takes it back from those
// withdrawn, and no other club's; the clock starting again sets it back to hour 0 of the game date.
TEST_F(FremderClient, ClockReportsDoForTheirOwnClubWhatAFrontEndsWould) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    const auto melde = [&](NetzNachricht typ, std::int32_t managerId) {
        const SUhrMeldung uhr{4'000'000'000u, managerId};
        ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&uhr), sizeof uhr}, typ));
        // An answer of the server after it shows that the report was dealt with.
        ASSERT_EQ(Frage({{NetzNachricht::PokaleAnfrage, NetzNachricht::Pokale, {}}}).size(), 1u);
    };
    // A bonus player in each club, and one withdrawn from the client's.
    const auto bonus = [](std::int32_t vereinsId, std::uint32_t index) {
        CVerein* const verein = Finde<CVerein>(vereinsId);
        CSpieler* const spieler = Konkret(verein->GetProfis()->GetSpieler(index));
        spieler->SetMotivation(100);
        GetVereinsbestandteileUser(verein)->AddBonusspieler(spieler->GetId());
        return spieler;
    };
    CSpieler *const eigener = bonus(gastVerein, 0), *const entzogener = bonus(gastVerein, 1),
                    *const desHosts = bonus(hostVerein, 0);
    GetVereinsbestandteileUser(Finde<CVerein>(gastVerein))->RemoveBonusspieler(entzogener->GetId());

    melde(NetzNachricht::UhrFortsetzen, hostId);
    EXPECT_EQ(eigener->GetMotivation(), 100) << "a report for the host's manager is refused whole";
    melde(NetzNachricht::UhrFortsetzen, gastId);
    melde(NetzNachricht::UhrFortsetzen, gastId);
    EXPECT_EQ(eigener->GetMotivation(), 110) << "once, however often the clock goes on";
    EXPECT_EQ(entzogener->GetMotivation(), 90);
    EXPECT_EQ(desHosts->GetMotivation(), 100) << "the host's club is not the client's";

    // Hours on by the server's own clock, then back to hour 0 at the client's report.
    zorna.GetUserRecord(NETZ_SERVER)->m_iBereit = 1;
    const std::uint32_t takt = logik->GetWochendurchlauf();
    logik->Tick(0);
    logik->Tick(5 * takt + 1);
    ASSERT_NE(GetLogik()->GetUhr(), GetLogik()->GetSpieldatum().MitOrdnung(0));
    melde(NetzNachricht::UhrNeuStellen, gastId);
    EXPECT_EQ(GetLogik()->GetUhr(), GetLogik()->GetSpieldatum().MitOrdnung(0));
    // The client's milliseconds did not become the clock's: a call within the hour of the last step moves nothing.
    logik->Tick(5 * takt + 2);
    EXPECT_EQ(GetLogik()->GetUhr(), GetLogik()->GetSpieldatum().MitOrdnung(0));
}

namespace {

/// A client of the bare library that keeps the user records that reach it, with their senders.
struct SZeuge final : SStillerRueckruf {
    struct SEmpfangen {
        std::uint32_t absender;
        SNetzwerkUser user;
    };
    std::atomic<std::uint32_t> id = NETZ_NIEMAND;
    std::vector<SEmpfangen> records;

    void OnLoggedIn(std::uint32_t netzId) override { id = netzId; }

    void OnReceive(std::uint32_t absender, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        SNetzwerkUser user;
        if (typ != NetzNachricht::UserRecord || daten.size() != sizeof user) return;
        std::memcpy(&user, daten.data(), sizeof user);
        records.push_back({absender, user});
    }
};

} // namespace

// A client learns of the others from the server, as the server took them: a record that claims the host's name, the
// host's manager and the host's club reaches the other clients, from the server, under a name of its own and with
// neither manager nor club; and a client that logs in later hears of it in the same form.
TEST_F(FremderClient, ItsOwnRecordReachesTheOtherClientsAsTheServerTookIt) {
    const auto verbinde = [&](IWombatApi& api, IWombatCallback& rueckruf, const std::atomic<std::uint32_t>& id) {
        ASSERT_TRUE(api.Init({NetzRolle::Client, kLoopback, port, static_cast<std::uint16_t>(port + 1),
                              static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                             &rueckruf) &&
                    api.InitNetwork() && api.OpenSession("FREMD"));
        ASSERT_NE(api.Connect(kLoopback, port), NETZ_NIEMAND);
        ASSERT_TRUE(Warte([&] {
            api.Poll();
            return id != NETZ_NIEMAND;
        }));
    };
    SZeuge zeuge, spaeter;
    SNetzgast falscher;
    const auto zeugeApi = Wombat_CreateAPI(), falscherApi = Wombat_CreateAPI(), spaeterApi = Wombat_CreateAPI();
    verbinde(*zeugeApi, zeuge, zeuge.id);
    verbinde(*falscherApi, falscher, falscher.id);

    SNetzwerkUser behauptet;
    behauptet.m_u32NetzId = falscher.id;
    behauptet.m_iUserId = hostId;
    behauptet.m_iVereinsId = hostVerein;
    behauptet.SetDisplayName(u"host");
    behauptet.SetLoginName("host");
    ASSERT_TRUE(falscherApi->Send(NETZ_ALLE, {reinterpret_cast<const std::uint8_t*>(&behauptet), sizeof behauptet},
                                  NetzNachricht::UserRecord));
    const auto vomServer = [&](const SZeuge& z) -> const SNetzwerkUser* {
        for (const SZeuge::SEmpfangen& e : z.records)
            if (e.absender == NETZ_SERVER && e.user.m_u32NetzId == falscher.id) return &e.user;
        return nullptr;
    };
    ASSERT_TRUE(Warte([&] {
        zeugeApi->Poll();
        falscherApi->Poll();
        return vomServer(zeuge) != nullptr;
    }));
    verbinde(*spaeterApi, spaeter, spaeter.id);
    ASSERT_TRUE(Warte([&] {
        spaeterApi->Poll();
        return vomServer(spaeter) != nullptr;
    }));

    for (const SZeuge* z : {&zeuge, &spaeter}) {
        SCOPED_TRACE(z == &zeuge ? "a client there before" : "a client that logs in later");
        const SNetzwerkUser& gehoert = *vomServer(*z);
        EXPECT_EQ(std::u16string(gehoert.m_awcAnzeigename), u"host(1)");
        EXPECT_EQ(gehoert.m_iUserId, -1);
        EXPECT_EQ(gehoert.m_iVereinsId, -1);
    }
}

namespace {

/// A client of the bare library that searches for sessions and keeps the number of players that the last answer of
/// a session showed.
struct SSucher final : SStillerRueckruf {
    std::atomic<int> spieler = -1;

    void OnSessionFound(const SWombatSitzung& sitzung) override { Lies(sitzung); }
    void OnSessionUpdated(const SWombatSitzung& sitzung) override { Lies(sitzung); }

    void Lies(const SWombatSitzung& sitzung) {
        CZornaServer server;
        if (sitzung.info.size() != sizeof server) return;
        std::memcpy(&server, sitzung.info.data(), sizeof server);
        spieler = server.m_u16Spieler;
    }
};

} // namespace

// A client that logs in counts among the players that the server shows to a search until it leaves, also when the
// server never took a record of it: one that sent none, and one whose record named another client.
TEST_F(FremderClient, CountsAmongThePlayersFromItsLogInToItsDeparture) {
    SSucher sucher;
    const auto suche = Wombat_CreateAPI();
    ASSERT_TRUE(suche->Init(Zugang(), &sucher) && suche->SetOption(TransportOption::Suchabstand, 20) &&
                suche->InitNetwork() && suche->OpenSession("SUCHE"));
    const auto zeigt = [&](int spieler) {
        return Warte([&] {
            suche->Poll();
            return sucher.spieler == spieler;
        });
    };
    // The host and the stranger.
    ASSERT_TRUE(zeigt(2));

    for (const bool fremderRecord : {false, true}) {
        SCOPED_TRACE(fremderRecord ? "a record under the stranger's ID" : "no record");
        SNetzgast gast;
        auto api = Wombat_CreateAPI();
        ASSERT_TRUE(api->Init(Zugang(), &gast) && api->InitNetwork() && api->OpenSession("GAST"));
        ASSERT_NE(api->Connect(kLoopback, port), NETZ_NIEMAND);
        ASSERT_TRUE(Warte([&] {
            api->Poll();
            return gast.id != NETZ_NIEMAND;
        }));
        if (fremderRecord) {
            SNetzwerkUser anderer;
            anderer.m_u32NetzId = fremder.id;
            anderer.SetDisplayName(u"gast2");
            ASSERT_TRUE(api->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&anderer), sizeof anderer},
                                  NetzNachricht::UserRecord));
        }
        EXPECT_TRUE(zeigt(3));
        api.reset();
        EXPECT_TRUE(zeigt(2));
        EXPECT_EQ(logik->GetZornaInterface()->GetUserCount(), 2u);
    }
}

// A client that leaves while the server waits in a request, here for the stranger's newspaper before a save, takes
// along what it sent that waited behind the request: its own record does not come back after its departure as a
// peer that never leaves.
TEST_F(FremderClient, WhatItLeftWaitingBehindARequestGoesWithIt) {
    ASSERT_NE(GastManager(), -1);
    IZorna& zorna = *logik->GetZornaInterface();
    // Should the stranger's answer come too early or not at all, the server does not wait for ever.
    ASSERT_TRUE(zorna.ForwardPair(10000, static_cast<std::uint32_t>(TransportOption::Antwortfrist)));

    SNetzgast gast;
    const auto gastApi = Wombat_CreateAPI();
    ASSERT_TRUE(gastApi->Init(Zugang(), &gast) && gastApi->InitNetwork() && gastApi->OpenSession("GAST"));
    std::thread client([&] {
        const auto ende = std::chrono::steady_clock::now() + 30s;
        if (gastApi->Connect(kLoopback, port) == NETZ_NIEMAND) return;
        while (gast.id == NETZ_NIEMAND && std::chrono::steady_clock::now() < ende) {
            gastApi->Poll();
            fremd->Poll();
            std::this_thread::sleep_for(1ms);
        }
        SNetzwerkUser selbst;
        selbst.m_u32NetzId = gast.id;
        selbst.SetDisplayName(u"spaet");
        gastApi->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                      NetzNachricht::UserRecord);
        gastApi->Disconnect(NETZ_SERVER);
        // The server has heard of the departure before the stranger answers and its request ends.
        for (const auto frist = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < frist;) {
            fremd->Poll();
            std::this_thread::sleep_for(1ms);
        }
        const CZornaPacket zeitung;
        fremd->Send(NETZ_SERVER, {zeitung.GetDaten(), zeitung.GetGroesse()}, NetzNachricht::ZeitungAntwort);
    });
    GetLogik()->GetZorna()->SammleZeitungen();
    client.join();
    ASSERT_NE(gast.id, NETZ_NIEMAND);
    for (int i = 0; i < 20; ++i) {
        logik->NetzwerkOp118();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(zorna.GetUserRecord(gast.id), nullptr);
    EXPECT_EQ(zorna.GetUserCount(), 2u);
}

// While the server waits in a request, here for the stranger's newspaper before a save, what the stranger sends waits
// behind it, but no more of it than twice the longest message that a client may send: a stranger that sends more has
// broken the protocol and is left, and nothing of what it sent is carried out. Of three chat lines of 5 MiB each, two
// wait and the third leaves the stranger.
TEST_F(FremderClient, OneThatSendsMoreThanItMayBehindARequestIsLeft) {
    const std::int32_t gastManager = GastManager();
    ASSERT_NE(gastManager, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    CZorna& server = *GetLogik()->GetZorna();
    ASSERT_TRUE(zorna.ForwardPair(10000, static_cast<std::uint32_t>(TransportOption::Antwortfrist)));
    // A text that does not compress, so that each line is about 5 MiB on the wire too.
    std::u16string text((5u << 20) / 2, u'x');
    std::uint32_t zufall = 1;
    for (char16_t& zeichen : text) {
        zufall = zufall * 1664525u + 1013904223u;
        zeichen = static_cast<char16_t>(0x4e00 + (zufall >> 16) % 0x5000);
    }
    // Longer than a front end lets a line be, as a stranger may send it.
    CZornaPacket zeile;
    zeile.Push(std::uint8_t{0}, fremder.id.load(), static_cast<std::uint32_t>(text.size()));
    zeile.PushData(text.data(), 2 * text.size());
    const Bytes chat(zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse());
    std::atomic<bool> fertig = false;
    std::thread client([&] {
        for (int i = 0; i < 3; ++i) fremd->Send(NETZ_SERVER, chat, NetzNachricht::Chat);
        for (const auto frist = std::chrono::steady_clock::now() + 2s;
             !fertig && std::chrono::steady_clock::now() < frist;) {
            fremd->Poll();
            std::this_thread::sleep_for(1ms);
        }
        const CZornaPacket zeitung;
        fremd->Send(NETZ_SERVER, {zeitung.GetDaten(), zeitung.GetGroesse()}, NetzNachricht::ZeitungAntwort);
    });
    server.SammleZeitungen();
    fertig = true;
    client.join();
    for (int i = 0; i < 50; ++i) {
        logik->NetzwerkOp118();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server.GetWartendeBytesSpitze(), 2 * (chat.size() + 20));
    EXPECT_EQ(server.GetWartendeBytes(), 0u);
    EXPECT_EQ(chats, 0u);
    EXPECT_EQ(zorna.GetUserRecord(fremder.id), nullptr);
    EXPECT_EQ(zorna.FindNetIdOfUser(gastManager), NETZ_NIEMAND);
}

// The server waits for its clients to confirm each new day that an event begins, and hears meanwhile of a client that
// leaves: the stranger's manager, whose own event began the day, goes with it, and his event is not run for him.
TEST_F(FremderClient, AnEventWhoseManagerLeftWhileItsDayWasConfirmedIsNotRun) {
    const std::int32_t gastManager = GastManager();
    ASSERT_NE(gastManager, -1);
    ASSERT_TRUE(
        logik->GetZornaInterface()->ForwardPair(10000, static_cast<std::uint32_t>(TransportOption::Antwortfrist)));
    struct CProbe : CEreignis {
        CProbe(const CDatum& datum, std::int32_t manager, std::vector<bool>& laeufe)
            : CEreignis(datum, EreignisTyp::Keines), manager(manager), laeufe(laeufe) {}
        bool Execute() override {
            laeufe.push_back(GetUser(manager) != nullptr);
            return false;
        }
        std::int32_t manager;
        std::vector<bool>& laeufe;
    };
    std::vector<bool> laeufe;
    CEreignisVerwaltung& ereignisse = Finde<CUser>(gastManager)->m_Ereignisse;
    ereignisse.Clear();
    ASSERT_TRUE(ereignisse.AddEreignis(std::make_unique<CProbe>(Heute() + 1, gastManager, laeufe)));
    std::thread client([&] {
        for (const auto frist = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < frist;) {
            fremd->Poll();
            std::this_thread::sleep_for(1ms);
        }
        fremd->Disconnect(NETZ_SERVER);
    });
    ereignisse.ProcessNext();
    client.join();
    EXPECT_EQ(Finde<CUser>(gastManager), nullptr);
    EXPECT_EQ(laeufe, std::vector<bool>{});
}

// While the server waits for its clients to confirm a new day, its Tick has begun the day's event, which a slot of its
// signals may also poll in: a command of a client that comes meanwhile waits until the Tick has ended and is carried
// out at the next poll, in the order it came, neither under the event nor refused because of it. A request that a
// client makes while it holds the server's messages back, as it does for an object, is answered in the wait, as in the
// wait for the newspapers before a save: held there too, each end would wait for the other until the server dropped the
// client.
TEST_F(FremderClient, ItsCommandsInTheNewDaysWaitAreCarriedOutOnceTheEventIsDone) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_TRUE(zorna.ForwardPair(5000, static_cast<std::uint32_t>(TransportOption::Antwortfrist)));
    CVerein* const verein = Finde<CVerein>(gastVerein);
    const auto befehl = [](Adressat adressat, std::int32_t id, auto code, auto daten) {
        return CBefehlsHandler::Paket(adressat, id, static_cast<std::uint32_t>(code), &daten, sizeof daten);
    };
    const CZornaPacket objekt = [] {
        CZornaPacket anfrage;
        anfrage.Push(NetzObjekt::Kader, -1);
        return anfrage;
    }();

    struct SFall {
        const char* was;
        /// What the stranger sends when the server asks it, before it answers.
        std::vector<std::pair<NetzNachricht, Bytes>> befehle;
        /// Whether the stranger first asks for an object and waits for the answer.
        bool fragtObjekt = false;
        /// The server's question: the new day's, or the one for the newspaper before a save.
        NetzNachricht frage = NetzNachricht::DatumMitBestaetigung;
        /// Whether the commands have been carried out.
        std::function<bool()> ausgefuehrt = [] { return true; };
    };
    const std::int32_t jugend = verein->GetJugendEtat();
    CSpieler* const spieler = Konkret(verein->GetProfis()->GetSpieler(0));
    ASSERT_NE(spieler, nullptr);
    const std::int32_t spielerId = spieler->GetId();
    // A grave offence lets his club end his contract.
    spieler->Disziplinarstrafe(3, 1, 0);
    const std::vector<SFall> faelle = {
        {"the youth budget, then a player dismissed",
         {{NetzNachricht::Befehl,
           befehl(Adressat::Verein, gastVerein, VereinBefehl::JugendEtatErhoehen, std::int32_t{50'000})},
          {NetzNachricht::Befehl, befehl(Adressat::Verein, gastVerein, VereinBefehl::SpielerEntlassen, spielerId)}},
         false,
         NetzNachricht::DatumMitBestaetigung,
         [&] { return verein->GetJugendEtat() > jugend && Finde<CSpieler>(spielerId)->GetVereinId() != gastVerein; }},
        {"an object asked for in the new day's wait", {}, true},
        {"an object asked for in the wait for the newspaper", {}, true, NetzNachricht::ZeitungAnfrage},
    };
    ASSERT_TRUE(fremd->SetOption(TransportOption::Antwortfrist, 5000));
    std::uint32_t zeit = 0;
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        std::atomic<bool> gefragt = false, beantwortet = false, objektErhalten = false, ende = false;
        Bytes frage;
        fremder.beiNachricht = [&](NetzNachricht typ, std::span<const std::uint8_t> daten) {
            if (typ == NetzNachricht::DatumMitBestaetigung || typ == NetzNachricht::ZeitungAnfrage) {
                frage.assign(daten.begin(), daten.end());
                gefragt = true;
            }
        };
        std::thread client([&] {
            while (!ende) {
                fremd->Poll();
                if (gefragt.exchange(false)) {
                    // The first question of the case gets the case's messages; each is answered.
                    if (!beantwortet.exchange(true)) {
                        for (const auto& [typ, daten] : fall.befehle) fremd->Send(NETZ_SERVER, daten, typ);
                        if (fall.fragtObjekt)
                            objektErhalten = fremd
                                                 ->Request(NETZ_SERVER, {objekt.GetDaten(), objekt.GetGroesse()},
                                                           NetzNachricht::ObjektAnfrage, NetzNachricht::Objekt)
                                                 .has_value();
                    }
                    const CZornaPacket zeitung;
                    if (fall.frage == NetzNachricht::DatumMitBestaetigung)
                        fremd->Send(NETZ_SERVER, frage, NetzNachricht::DatumBestaetigt);
                    else
                        fremd->Send(NETZ_SERVER, {zeitung.GetDaten(), zeitung.GetGroesse()},
                                    NetzNachricht::ZeitungAntwort);
                }
                std::this_thread::sleep_for(1ms);
            }
        });
        if (fall.frage == NetzNachricht::ZeitungAnfrage) {
            GetLogik()->GetZorna()->SammleZeitungen();
        } else {
            for (int stunde = 0; stunde < 24 * 3 && !beantwortet; ++stunde) {
                zeit += logik->GetWochendurchlauf() + 1;
                // Both front ends go on at every pause.
                for (const std::uint32_t netzId : {NETZ_SERVER, fremder.id.load()})
                    zorna.GetUserRecord(netzId)->m_iBereit = 1;
                logik->Tick(zeit);
            }
        }
        EXPECT_TRUE(beantwortet);
        EXPECT_EQ(objektErhalten, fall.fragtObjekt);
        EXPECT_NE(zorna.GetUserRecord(fremder.id), nullptr) << "the server dropped the stranger";
        if (!fall.befehle.empty()) {
            EXPECT_FALSE(fall.ausgefuehrt()) << "carried out under the event";
        }
        for (int i = 0; i < 50 && !fall.ausgefuehrt(); ++i) {
            logik->NetzwerkOp118();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(fall.ausgefuehrt());
        ende = true;
        client.join();
        fremder.beiNachricht = nullptr;
    }
}

// A slot of a command's signal that polls the network leaves what a client sends waiting until the command has
// returned: a command of its own, and the empty answer to the running event that it gives by notice, which would
// otherwise reach the event in the middle of the command.
TEST_F(FremderClient, WhatItSendsWhileACommandRunsWaitsUntilTheCommandHasReturned) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    CVerein* const verein = Finde<CVerein>(gastVerein);
    CZorna& server = *GetLogik()->GetZorna();
    SFrage frage;
    frage.m_aiEmpfaenger = {gastId};
    g_aktuellesEreignis = &frage;
    const std::int32_t jugend = verein->GetJugendEtat();
    struct SFall {
        const char* was;
        std::function<void()> sende;
        std::function<bool()> ausgefuehrt;
    };
    const std::vector<SFall> faelle = {
        {"a command",
         [&] {
             const std::int32_t mehr = 50'000;
             fremd->Send(NETZ_SERVER,
                         CBefehlsHandler::Paket(Adressat::Verein, gastVerein,
                                                static_cast<std::uint32_t>(VereinBefehl::JugendEtatErhoehen), &mehr,
                                                sizeof mehr),
                         NetzNachricht::Befehl);
         },
         [&] { return verein->GetJugendEtat() > jugend; }},
        {"the answer to the running event", [&] { fremd->Notify(NETZ_SERVER, NetzEreignis::EreignisBeantworten); },
         [&] { return frage.antworten > 0; }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fall.sende();
        {
            const CLogik::CBefehlLaeuft laeuft(*GetLogik());
            ASSERT_TRUE(Warte([&] {
                fremd->Poll();
                return server.GetWartendeBytes() > 0 || fall.ausgefuehrt();
            }));
            EXPECT_FALSE(fall.ausgefuehrt()) << "carried out under the command";
        }
        EXPECT_TRUE(Warte([&] { return fall.ausgefuehrt(); }));
    }
    g_aktuellesEreignis = nullptr;
}

// A slot runs inside the session's call that sent its signal, a peer's chat line that the server carries out or the
// host's own: from there the front end can neither end, stop or start the session, nor clear or release the facade.
// Each is refused and changes nothing; the session goes on with the stranger in it.
TEST_F(FremderClient, FromTheSlotOfASessionsSignalTheSessionCannotBeEndedOrReplaced) {
    SNetzwerkKonfiguration neu;
    neu.m_u16SpielPort = static_cast<std::uint16_t>(port + 40);
    neu.m_u32SitzungsPort = port + 41u;
    neu.m_u32Adresse = kLoopback;
    const struct {
        const char* fall;
        std::function<void(ILogik&)> aufruf;
    } aufrufe[] = {
        {"end the network", [](ILogik& l) { l.BeendeNetzwerk(); }},
        {"stop the network", [](ILogik& l) { l.NetzwerkStop(); }},
        {"start a session", [&](ILogik& l) { l.StarteNetzwerk(&neu); }},
        {"connect anew", [](ILogik& l) { l.VerbindeMitServer(true); }},
        {"clear the facade", [](ILogik& l) { l.Clear(); }},
        {"release the facade",
         [](ILogik& l) {
             ILogik* zeiger = &l;
             SpielkernRelease(&zeiger);
         }},
    };
    const struct {
        const char* fall;
        std::function<void()> sende;
    } wege[] = {
        {"the stranger's chat line",
         [&] {
             CZornaChatMsg zeile(fremder.id);
             zeile.SetText(u"hallo", false);
             fremd->Send(NETZ_SERVER, {zeile.GetDaten(), zeile.GetDaten() + zeile.GetGroesse()}, NetzNachricht::Chat);
         }},
        {"the host's chat line", [&] { logik->GetZornaInterface()->SendChat(u"hallo", NETZ_ALLE, false); }},
    };
    IZorna* const zorna = logik->GetZornaInterface();
    for (const auto& weg : wege) {
        for (const auto& aufruf : aufrufe) {
            SCOPED_TRACE(std::string(weg.fall) + ", " + aufruf.fall);
            bool lief = false;
            beiSignal = [&](Signal signal) {
                if (signal != Signal::Chat || std::exchange(lief, true)) return;
                aufruf.aufruf(*logik);
            };
            const std::size_t vorher = chats;
            weg.sende();
            ASSERT_TRUE(Warte([&] {
                fremd->Poll();
                return chats > vorher;
            }));
            beiSignal = nullptr;
            EXPECT_TRUE(lief);
            ASSERT_EQ(logik->GetZornaInterface(), zorna);
            EXPECT_TRUE(zorna->IsServer());
            EXPECT_TRUE(zorna->IsConnected());
            EXPECT_NE(zorna->GetUserRecord(fremder.id), nullptr);
            EXPECT_NE(logik->GetLiga(0), nullptr);
        }
    }
}

// The start of a network game hands each manager of the savegame's header to the peer that chose his club, and only
// as the game holds him: an entry that names the host's manager or a player on the stranger's club gives the stranger
// no manager, and the entry of the club's own manager gives it him.
TEST_F(FremderClient, TakesFromTheSavegameHeaderOnlyTheManagerOfTheClubItChose) {
    spielstart_user start = Manager(gastVerein, u"Zweiter");
    start.m_bLokal = false;
    const std::int32_t zweiter = GetLogik()->NeuerManager(start);
    ASSERT_NE(zweiter, -1);
    ASSERT_EQ(Finde<CUser>(zweiter)->GetVereinId(), gastVerein);
    const std::int32_t spieler = Finde<CTeam>(Finde<CVerein>(gastVerein)->GetProfisId())->Spieler().front()->GetId();

    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&gastVerein), sizeof gastVerein},
                            NetzNachricht::Vereinswahl));
    SNetzwerkUser* const gast = zorna.GetUserRecord(fremder.id);
    ASSERT_TRUE(Warte([&] {
        fremd->Poll();
        return gast->m_iVereinsId == gastVerein;
    }));

    const struct {
        const char* was;
        std::int32_t person;
        std::int32_t erhaelt;
    } faelle[] = {
        {"the host's manager", hostId, -1},
        {"a player", spieler, -1},
        {"the club's own manager", zweiter, zweiter},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        gast->m_iUserId = -1;
        SSavegameEintrag eintrag;
        eintrag.m_iPersonId = fall.person;
        eintrag.m_iVereinsId = gastVerein;
        GetLogik()->GetSavegameHeader()->m_vEintraege = {eintrag};
        zorna.StartNetworkGame();
        EXPECT_EQ(gast->m_iUserId, fall.erhaelt);
        EXPECT_EQ(zorna.GetUserRecord(NETZ_SERVER)->m_iUserId, hostId);
    }
}

// A club is chosen in the lobby, for the manager that the stranger is to play: once its manager plays a club it can
// name only that club, and once the game runs none, for its record then decides which client gets the pause that a
// live match gives a club's manager. Every choice, taken or refused, is announced with the club the stranger then
// has, so that its front end learns the outcome.
TEST_F(FremderClient, ChoosesAClubOnlyInTheLobbyAndOnlyForItsManager) {
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    SNetzwerkUser* const gast = zorna.GetUserRecord(fremder.id);
    ASSERT_NE(gast, nullptr);
    // The announcements that reach the stranger, by network ID and club.
    std::vector<std::pair<std::uint32_t, std::int32_t>> gewaehlt;
    fremder.beiNachricht = [&](NetzNachricht typ, std::span<const std::uint8_t> daten) {
        std::uint32_t netzId = 0;
        std::int32_t verein = 0;
        if (CZornaPacket paket(daten.data(), daten.size());
            typ == NetzNachricht::VereinGewaehlt && paket.Pop(netzId, verein))
            gewaehlt.emplace_back(netzId, verein);
    };
    const struct {
        const char* was;
        std::int32_t manager;
        bool gestartet;
        std::int32_t verein;
        std::int32_t erhaelt;
    } faelle[] = {
        {"in the lobby, with no manager", -1, false, gastVerein, gastVerein},
        {"its manager's club", gastId, false, gastVerein, gastVerein},
        {"another club than its manager's", gastId, false, hostVerein, -1},
        {"the club of the host's manager", -1, false, hostVerein, -1},
        {"once the game runs", -1, true, gastVerein, -1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        gast->m_iUserId = fall.manager;
        gast->m_iVereinsId = -1;
        if (fall.gestartet) zorna.StartNetworkGame();
        ASSERT_EQ(zorna.IsGameStarted(), fall.gestartet);
        gewaehlt.clear();
        ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&fall.verein), sizeof fall.verein},
                                NetzNachricht::Vereinswahl));
        // A request behind the choice is answered once the server has taken the choice.
        ASSERT_EQ(Frage({{NetzNachricht::LaufendeSpieleAnfrage, NetzNachricht::LaufendeSpiele, Bytes(4)}}).size(), 1u);
        EXPECT_EQ(gast->m_iVereinsId, fall.erhaelt);
        EXPECT_EQ(zorna.FindUserByClub(fall.verein) == gast, fall.erhaelt != -1);
        EXPECT_TRUE(Warte([&] {
            fremd->Poll();
            return !gewaehlt.empty();
        }));
        EXPECT_EQ(gewaehlt, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{fremder.id, fall.erhaelt}}));
    }
    fremder.beiNachricht = nullptr;
}

// A stranger that has chosen a club in the lobby takes a manager on that club alone, for its record then names the
// club whose manager it is.
TEST_F(FremderClient, TakesAManagerOnlyOnTheClubItChose) {
    std::vector<ITeam*> teams;
    logik->GetLiga(0)->GetTeams(teams);
    ASSERT_GE(teams.size(), 3u);
    const std::int32_t dritterVerein = teams[2]->GetVerein()->GetId();
    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_TRUE(fremd->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&gastVerein), sizeof gastVerein},
                            NetzNachricht::Vereinswahl));
    ASSERT_TRUE(Warte([&] { return zorna.GetUserRecord(fremder.id)->m_iVereinsId == gastVerein; }));
    const std::vector<std::int32_t> ids = Frage({ManagerAnfrage(dritterVerein), ManagerAnfrage(-1)});
    EXPECT_EQ(ids, (std::vector<std::int32_t>{-1, -1}));
    EXPECT_EQ(zorna.GetUserRecord(fremder.id)->m_iUserId, -1);
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    EXPECT_EQ(Finde<CUser>(gastId)->GetVereinId(), gastVerein);
}

// A load that fails has cleared the world of the game before, and a new game without countries builds none: the
// session holds no game then, and the stranger's manager and commands land nowhere.
TEST_F(FremderClient, TakesNoManagerAndNoCommandWhileTheServerHoldsNoGame) {
    IZorna& zorna = *logik->GetZornaInterface();
    const std::u16string fehlt = u"fremd-fehlt.sav";
    const std::u16string kaputt = u"fremd-kaputt.sav";
    std::filesystem::remove(std::filesystem::path(fehlt));
    std::ofstream(std::filesystem::path(kaputt), std::ios::binary) << std::string(4096, 'x');
    SSpielstartDaten ohneLaender;
    ohneLaender.Unterligen = 0;
    for (const std::u16string& pfad : {fehlt, kaputt}) {
        SCOPED_TRACE(ZuUtf8(pfad));
        ASSERT_TRUE(zorna.IsGameLoaded());
        EXPECT_NE(GetLogik()->SpielLaden(pfad), NSpielkern_dll::LoadGame_e::Ok);
        EXPECT_FALSE(zorna.IsGameLoaded());
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &ohneLaender, sizeof ohneLaender);
        EXPECT_FALSE(zorna.IsGameLoaded());
        // Refused, the manager's request is answered with no manager and the command's with none at all.
        EXPECT_EQ(Frage({ManagerAnfrage(-1), BefehlsAnfrage(Adressat::System, 0, LogikBefehl::Menuaufruf, 0)}),
                  (std::vector<std::int32_t>{-1, -100}));
        EXPECT_EQ(logik->GetUserAnzahl(), 0u);
        // Nor does the host's start send the stranger the cleared world.
        zorna.StartNetworkGame();
        EXPECT_FALSE(zorna.IsGameStarted());

        SSpielstartDaten start;
        start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
        start.Unterligen = 0;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
    }
    std::filesystem::remove(std::filesystem::path(kaputt));
}

// The server's record of the stranger names the club that its manager plays, by which a live match finds whom to give
// the pause when the club loses a player: the club that the manager was given, also when the stranger chose none in
// the lobby; none once he has left it; and the club that he takes over next.
TEST_F(FremderClient, ItsRecordNamesTheClubItsManagerPlays) {
    std::vector<ITeam*> teams;
    logik->GetLiga(0)->GetTeams(teams);
    ASSERT_GE(teams.size(), 3u);
    const std::int32_t dritterVerein = teams[2]->GetVerein()->GetId();
    IZorna& zorna = *logik->GetZornaInterface();
    SNetzwerkUser* const gast = zorna.GetUserRecord(fremder.id);
    ASSERT_NE(gast, nullptr);
    ASSERT_EQ(gast->m_iVereinsId, -1);
    const std::int32_t gastId = GastManager();
    ASSERT_NE(gastId, -1);
    EXPECT_EQ(gast->m_iVereinsId, gastVerein);
    EXPECT_EQ(zorna.FindUserByClub(gastVerein), gast);

    CUser* const manager = Finde<CUser>(gastId);
    manager->VereinVerlassen(true);
    EXPECT_EQ(gast->m_iVereinsId, -1);
    EXPECT_EQ(zorna.FindUserByClub(gastVerein), nullptr);
    manager->VereinUebernehmen(dritterVerein);
    ASSERT_EQ(manager->GetVereinId(), dritterVerein);
    EXPECT_EQ(gast->m_iVereinsId, dritterVerein);
    EXPECT_EQ(zorna.FindUserByClub(dritterVerein), gast);
    EXPECT_EQ(zorna.FindUserByClub(gastVerein), nullptr);
}

namespace {

/// Whether a staff member is on the job market of his country.
bool AufDemMarkt(const CAngestellte* person) {
    const CLand* const land = person ? person->GetLandObjekt() : nullptr;
    return land && std::ranges::count(land->GetFreieAngestellteIds(), person->GetId()) > 0;
}

} // namespace

// The stranger's start record is held to what a front end on the host could choose: the start points that its club
// allows at the easiest difficulty, clubs named by their IDs, and a staff member to replace from a job market. A record
// beyond that gets no manager and leaves the world as it was; within it the stranger gets his manager.
TEST_F(FremderClient, ItsStartRecordHoldsToWhatAFrontEndCouldChoose) {
    int hostPosition = -1;
    for (int i = 0; i < Verwaltung<CVerein>().GetAnzahl(); ++i) {
        if (Verwaltung<CVerein>().GetAt(i)->GetId() == hostVerein) hostPosition = i;
    }
    ASSERT_NE(hostPosition, -1);
    ASSERT_NE(hostPosition, hostVerein) << "the host's club is to be named by a position that is not its ID";
    // A free staff member, named by his ID.
    std::int32_t freiNachId = -1;
    for (const std::int32_t id : CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::AUT)->GetFreieAngestellteIds()) {
        if (freiNachId == -1) freiNachId = id;
    }
    ASSERT_NE(freiNachId, -1);
    const std::int32_t ausserhalb = static_cast<CAngestellte*>(logik->CreateStandardManager())->GetId();
    ASSERT_FALSE(AufDemMarkt(Verwaltung<CAngestellte>().MitId(ausserhalb)));

    const struct {
        const char* was;
        std::function<void(spielstart_user&)> aendere;
        std::int32_t erhalten; ///< A staff member whom the record names and who stays.
    } faelle[] = {
        {"points beyond the club's", [](spielstart_user& s) { s.m_u8Autoritaet += 20; }, -1},
        {"a coaching ability beyond the points", [](spielstart_user& s) { s.m_eFaehigkeit = 1; }, -1},
        {"points whose sum wraps as a byte",
         [](spielstart_user& s) {
             s.m_u8Verhandlungsgeschick = 255;
             s.m_u8Trainingsgestaltung = s.m_u8BlickFuerSpieler = s.m_u8Psychologie = s.m_u8Autoritaet = 3;
             s.m_u8Oeffentlichkeitsarbeit = 7;
             s.m_aiSprachen.fill(-1);
         },
         -1},
        {"the host's club by its position", [&](spielstart_user& s) { s.m_iVereinsId = hostPosition; }, -1},
        {"a staff member off the job market", [&](spielstart_user& s) { s.m_iErsetzterAngestellterId = ausserhalb; },
         ausserhalb},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        spielstart_user start = Manager(gastVerein, u"Gast");
        fall.aendere(start);
        const std::vector<std::int32_t> id = Frage({{NetzNachricht::ManagerHinzufuegen, NetzNachricht::UserId,
                                                     NNetz::Paket([&](CSpielstand* strom) { start.Pack(strom); })}});
        ASSERT_EQ(id.size(), 1u);
        if (fall.erhalten == -1) {
            EXPECT_EQ(id[0], -1);
            EXPECT_EQ(Finde<CUser>(hostId)->GetVereinId(), hostVerein);
        } else {
            // The staff member is not the record's to replace; the manager is the stranger's all the same.
            EXPECT_NE(id[0], -1);
            EXPECT_NE(Verwaltung<CAngestellte>().MitId(fall.erhalten), nullptr);
        }
        if (id[0] != -1) GetLogik()->EntferneManager(id[0]);
        logik->GetZornaInterface()->GetUserRecord(fremder.id)->m_iUserId = -1;
    }

    spielstart_user start = Manager(gastVerein, u"Gast");
    start.m_iErsetzterAngestellterId = freiNachId;
    const std::vector<std::int32_t> id = Frage({{NetzNachricht::ManagerHinzufuegen, NetzNachricht::UserId,
                                                 NNetz::Paket([&](CSpielstand* strom) { start.Pack(strom); })}});
    ASSERT_EQ(id.size(), 1u);
    ASSERT_NE(id[0], -1);
    EXPECT_EQ(Finde<CUser>(id[0])->GetVereinId(), gastVerein);
    EXPECT_EQ(Verwaltung<CAngestellte>().MitId(freiNachId), nullptr) << "he gave his place to the new manager";
}

// The stranger's requests for job offers draw clubs for its own manager: it is offered no club twice, and however often
// it asks, the clubs that the game offers to the host's manager are there for him.
TEST_F(FremderClient, ItsJobOffersUseUpNoOtherManagersOffers) {
    ASSERT_NE(GastManager(), -1);
    const SAnfrage angebote{NetzNachricht::UserListeAnfrage, NetzNachricht::UserListe, {}};
    const std::vector<std::int32_t> anzahl = Frage({angebote, angebote, angebote, angebote, angebote, angebote});
    ASSERT_EQ(anzahl.size(), 6u);
    EXPECT_GT(anzahl[0], 0);
    EXPECT_EQ(anzahl.back(), 0) << "its own offers are used up";

    std::vector<std::int32_t> vereine;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::Jobangebote),
                                            &vereine, sizeof vereine);
    EXPECT_EQ(static_cast<std::int32_t>(vereine.size()), anzahl[0]) << "the host is offered as many clubs";
}

// A dedicated server writes each peer's display name into its console log as text: a name with a line break and a
// terminal's escape sequence in it ends no line early, forges no line of its own and sends the terminal no command.
TEST(DediziertesProtokoll, APeersNameWritesNoLineAndNoCommandOfItsOwn) {
    ASSERT_TRUE(InitExporter());
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    IZorna& zorna = *logik->GetZornaInterface();
    zorna.SetLoginName("server");
    const auto port = FreierPort();
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_bDediziert = 1;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = port + 1u;
    konfiguration.m_u32Adresse = kLoopback;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);

    testing::internal::CaptureStdout();
    logik->StarteNetzwerk(&konfiguration);
    SNetzgast gast;
    const auto api = Wombat_CreateAPI();
    const bool angemeldet = zorna.IsServer() &&
                            api->Init({NetzRolle::Client, kLoopback, port, static_cast<std::uint16_t>(port + 1),
                                       static_cast<std::uint16_t>(port + 17), u"Anstoss"},
                                      &gast) &&
                            api->InitNetwork() && api->OpenSession("GAST") &&
                            api->Connect(kLoopback, port) != NETZ_NIEMAND;
    const auto warte = [&](const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < ende;) {
            api->Poll();
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };
    bool eingetragen = angemeldet && warte([&] { return gast.id != NETZ_NIEMAND; });
    if (eingetragen) {
        SNetzwerkUser selbst;
        selbst.m_u32NetzId = gast.id;
        selbst.SetDisplayName(u"gast\nAM : Stopped\x1b[2J");
        api->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&selbst), sizeof selbst},
                  NetzNachricht::UserRecord);
        eingetragen = warte([&] { return zorna.GetUserRecord(gast.id) != nullptr; });
    }
    logik->BeendeNetzwerk();
    const std::string konsole = testing::internal::GetCapturedStdout();
    SpielkernRelease(&logik);

    ASSERT_TRUE(eingetragen);
    EXPECT_NE(konsole.find("Client logged in: gast?AM : Stopped?[2J (ID: "), std::string::npos) << konsole;
    EXPECT_EQ(konsole.find("\nAM : Stopped"), std::string::npos);
    EXPECT_EQ(konsole.find('\x1b'), std::string::npos);
}

// A signal for one manager reaches only the client that plays it, one for several managers each of their clients
// once, and one for all every client; the host's own manager is served by the server itself.
TEST_F(FremderClient, AManagersSignalReachesOnlyTheClientsOfTheManagersItNames) {
    std::vector<ITeam*> teams;
    logik->GetLiga(0)->GetTeams(teams);
    ASSERT_GE(teams.size(), 4u);
    SHoerer erster, zweiter;
    const auto ersterApi = Wombat_CreateAPI(), zweiterApi = Wombat_CreateAPI();
    const std::int32_t manager[2] = {Hoere(*ersterApi, erster, "hoerer0", teams[2]->GetVerein()->GetId()),
                                     Hoere(*zweiterApi, zweiter, "hoerer1", teams[3]->GetVerein()->GetId())};
    ASSERT_GE(manager[0], 0);
    ASSERT_GE(manager[1], 0);

    const struct {
        const char* fall;
        std::vector<std::int32_t> empfaenger;
        std::size_t beimErsten, beimZweiten;
    } faelle[] = {
        {"the first's manager", {manager[0]}, 1, 0},
        {"the second's manager", {manager[1]}, 0, 1},
        {"the host's manager", {hostId}, 0, 0},
        {"a manager that nobody plays", {999999}, 0, 0},
        {"both, one twice, and the host", {manager[1], hostId, manager[0], manager[1]}, 1, 1},
        {"all", {}, 1, 1},
        {"one and all", {manager[0], kAnAlle}, 1, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        erster.signale.clear();
        zweiter.signale.clear();
        CZornaEvent paket(Signal::Sportgala, true);
        paket.m_aiEmpfaenger = fall.empfaenger;
        paket.Push(std::int32_t{7});
        GetSignal()->SendeSignalPaket(paket, true);
        // A signal for all behind it marks the end of what the first could bring.
        CZornaEvent ende(Signal::Wochenwechsel, false);
        GetSignal()->SendeSignalPaket(ende, true);
        ASSERT_TRUE(Warte([&] {
            ersterApi->Poll();
            zweiterApi->Poll();
            return !erster.signale.empty() && erster.signale.back() == Signal::Wochenwechsel &&
                   !zweiter.signale.empty() && zweiter.signale.back() == Signal::Wochenwechsel;
        }));
        EXPECT_EQ(std::ranges::count(erster.signale, Signal::Sportgala), fall.beimErsten);
        EXPECT_EQ(std::ranges::count(zweiter.signale, Signal::Sportgala), fall.beimZweiten);
    }
}

// What a server tells one manager, or the managers of a few clubs, reaches only the clients that play them: a club
// that nobody manages names nobody, and a client that plays no manager has no season to begin. A signal that the
// server hands its own front end goes to no client at all.
TEST_F(FremderClient, ANoticeForSomeManagersReachesNoOtherClient) {
    std::vector<ITeam*> teams;
    CLiga* const liga = Finde<CLiga>(logik->GetLiga(0)->GetId());
    liga->GetTeams(teams);
    ASSERT_GE(teams.size(), 6u);
    std::array<SHoerer, 3> hoerer;
    std::array<std::unique_ptr<IWombatApi>, 3> api = {Wombat_CreateAPI(), Wombat_CreateAPI(), Wombat_CreateAPI()};
    const std::int32_t erster = Hoere(*api[0], hoerer[0], "hoerer0", teams[2]->GetVerein()->GetId());
    ASSERT_GE(erster, 0);
    const std::int32_t zweiter = Hoere(*api[1], hoerer[1], "hoerer1", teams[3]->GetVerein()->GetId());
    ASSERT_GE(zweiter, 0);
    Hoere(*api[2], hoerer[2], "ohneManager", -1);

    CTeam& ohneManager = *Finde<CTeam>(teams[4]->GetId());
    ASSERT_EQ(ohneManager.GetVereinObjekt()->GetUserId(), -1);
    ASSERT_FALSE(ohneManager.Spieler().empty());
    const std::int32_t seinSpieler = ohneManager.Spieler().front()->GetId();
    CTeam& ersterTeam = *Finde<CTeam>(teams[2]->GetId());
    const std::int32_t ersterSpieler = ersterTeam.Spieler().front()->GetId();
    const std::int32_t bieter = teams[5]->GetId();
    ASSERT_FALSE(GetLogik()->IstAufTransferliste(seinSpieler));
    ASSERT_FALSE(GetLogik()->IstAufTransferliste(ersterSpieler));

    // The severance is paid from the queue of the club's manager, where his release of the player put it; a club that
    // nobody manages has no such queue.
    const auto abfindung = [](std::int32_t spielerId, const ITeam* team) {
        CUser* const user = GetUser(team->GetVerein()->GetUserId());
        CEreignisVerwaltung& schlange = user ? user->m_Ereignisse : GetLogik()->GetEreignisse();
        CEreignis* const ereignis = schlange.FindeMitSerial(schlange.Plane<CEreignisReaktionRausschmissSpieler>(
            Heute(), spielerId, 250000, team->GetVerein()->GetId()));
        ASSERT_NE(ereignis, nullptr);
        ereignis->Execute();
        schlange.EntferneEreignis(ereignis);
    };
    const auto anfrage = [&](std::int32_t spielerId) {
        CEreignisTransferanfrageUser(Heute(), spielerId, bieter).Execute();
    };
    // A chance in a live match of two teams of the league, followed by the given managers.
    const auto livespiel = [&](std::size_t heim, std::size_t gast, std::vector<std::int32_t> beobachter) {
        CSpielbericht spiel;
        spiel.SetTeam1Id(teams[heim]->GetId());
        spiel.SetTeam2Id(teams[gast]->GetId());
        spiel.SetAnzeige(SpielAnzeige::Live);
        for (const std::int32_t id : beobachter) spiel.SetzeBeobachter(true, id);
        NSpielberechnung::CSpielTorchance chance;
        chance.m_iTeamId = teams[heim]->GetId();
        spiel.AddEreignis(&chance);
    };
    const struct {
        const char* fall;
        std::function<void()> ausloesen;
        std::vector<Signal> signale; ///< None: the plain records are counted.
        std::array<std::size_t, 3> erwartet;
    } faelle[] = {
        {"a severance paid by a club that nobody manages",
         [&] { abfindung(seinSpieler, teams[4]); },
         {Signal::Spielerabfindung},
         {0, 0, 0}},
        {"a severance paid by the first's club",
         [&] { abfindung(ersterSpieler, teams[2]); },
         {Signal::Spielerabfindung},
         {1, 0, 0}},
        {"a request for a player of a club that nobody manages",
         [&] { anfrage(seinSpieler); },
         {Signal::Transferanfrage, Signal::TransferanfrageOhneVerhandlung},
         {0, 0, 0}},
        {"a request for a player of the first's club",
         [&] { anfrage(ersterSpieler); },
         {Signal::Transferanfrage, Signal::TransferanfrageOhneVerhandlung},
         {1, 0, 0}},
        {"the conference of a league whose managed team has lost its manager",
         [&] {
             std::vector<std::pair<CTeam*, TeamTyp>> vorher;
             for (ITeam* t : teams) {
                 CTeam* const team = Finde<CTeam>(t->GetId());
                 vorher.emplace_back(team, team->GetTeamTyp());
                 team->SetTeamTyp(team == &ohneManager ? TeamTyp::UserProfis : TeamTyp::Computer);
             }
             CEreignisVerbandstagung tagung(Heute(), liga->GetId(), false);
             tagung.Execute();
             tagung.Execute();
             for (auto [team, typ] : vorher) team->SetTeamTyp(typ);
         },
         {Signal::Verbandstagung, Signal::VerbandstagungEnde},
         {0, 0, 0}},
        {"the season's preview and goals",
         [&] {
             GetLogik()->GetEreignisse().Clear();
             CEreignisSaisonstartUser(Heute()).Execute();
             for (CEreignis* geplant : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::SignalSenden))
                 geplant->Execute();
             GetLogik()->GetEreignisse().Clear();
         },
         {Signal::Saisonvorschau, Signal::Saisonziele},
         {2, 2, 0}},
        {"a signal that the server hands its own front end",
         [] { GetSignal()->EmpfangeSignal(Signal::SpielEmpfangen, nullptr, 0); },
         {},
         {0, 0, 0}},
        {"a live match of the first's club that nobody follows",
         [&] { livespiel(2, 4, {}); },
         {Signal::LiveEreignis},
         {1, 0, 0}},
        {"a live match of two clubs that nobody manages or follows",
         [&] { livespiel(4, 5, {}); },
         {Signal::LiveEreignis},
         {0, 0, 0}},
        {"a live match of the first's club that the second follows",
         [&] { livespiel(2, 4, {zweiter}); },
         {Signal::LiveEreignis},
         {0, 1, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        for (SHoerer& h : hoerer) {
            h.signale.clear();
            h.datensaetze = 0;
        }
        fall.ausloesen();
        // A signal for all behind it marks the end of what the case could bring.
        CZornaEvent ende(Signal::Wochenwechsel, false);
        GetSignal()->SendeSignalPaket(ende, true);
        ASSERT_TRUE(Warte([&] {
            for (auto& a : api) a->Poll();
            return std::ranges::all_of(hoerer, [](const SHoerer& h) {
                return !h.signale.empty() && h.signale.back() == Signal::Wochenwechsel;
            });
        }));
        for (std::size_t i = 0; i < hoerer.size(); ++i) {
            const std::size_t erhalten =
                fall.signale.empty() ? hoerer[i].datensaetze
                                     : static_cast<std::size_t>(std::ranges::count_if(hoerer[i].signale, [&](Signal s) {
                                           return std::ranges::find(fall.signale, s) != fall.signale.end();
                                       }));
            EXPECT_EQ(erhalten, fall.erwartet[i]) << "client " << i;
        }
    }
}
