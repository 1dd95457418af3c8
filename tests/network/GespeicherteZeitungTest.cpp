// The newspapers of a networked savegame keep the layout of the savegame that held them until the network game
// starts, also when the server saves in the lobby meanwhile and its header moves on to this game's version; and a load
// keeps none of the newspapers of the game loaded before.
#include "foundation/Archiv.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Nachrichten.h"
#include "network/Zorna.h"
#include "newspaper/Definitionen.h"
#include "newspaper/Meldung.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITrainer.h"
#include "spielkern/IZorna.h"
#include "spielkern/Netzwerk.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Netzserver.h"
#include "support/Strom.h"
#include "support/Testport.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kAlteVersion = 6000022;

/// A client that keeps the newspaper message that its server sends it.
struct SZeitungsgast final : IWombatCallback {
    std::atomic<std::uint32_t> id = NETZ_NIEMAND;
    std::atomic<bool> userId = false;
    std::optional<Bytes> zeitung;
    std::optional<Bytes> spiel;
    /// The host's user IDs that came after the game, as a client takes them only once it holds the game.
    std::vector<std::int32_t> hostIdsNachDemSpiel;

    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t netzId) override { id = netzId; }
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht typ, std::span<const std::uint8_t> daten) override {
        if (typ == NetzNachricht::UserId) userId = true;
        if (typ == NetzNachricht::Zeitung) zeitung.emplace(daten.begin(), daten.end());
        if (typ == NetzNachricht::Spiel) spiel.emplace(daten.begin(), daten.end());
        if (std::int32_t id = -1; typ == NetzNachricht::HostUserId && spiel && daten.size() == sizeof id) {
            std::memcpy(&id, daten.data(), sizeof id);
            hostIdsNachDemSpiel.push_back(id);
        }
    }
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

/// A newspaper of one item, as this game writes it and as a savegame before the item's third text wrote it.
struct SZeitung {
    Bytes neu;
    Bytes alt;
};

SZeitung EineMeldung() {
    CMeldung meldung("typ", "gruppe");
    meldung.SetText(u"Text");
    meldung.SetInfoText(u"Info");
    meldung.AddZahl(17);
    SZeitung zeitung;
    zeitung.neu = Geschrieben([&](CSpielstand* strom) {
        CSchreiber a(strom);
        a.Tag(SpielstandTag::ZeitungVelka);
        std::vector<std::vector<CMeldung>> rubriken{{meldung}};
        std::map<std::string, SGroupData> gruppen;
        std::vector<std::int32_t> keine;
        std::uint32_t summe = 0;
        std::int32_t saison = 1;
        std::int32_t ausgabe = 3;
        a(saison, ausgabe, rubriken, gruppen, keine, keine, summe);
    });
    const Bytes satz = Gespeichert(meldung);
    const auto wo = std::search(zeitung.neu.begin(), zeitung.neu.end(), satz.begin(), satz.end());
    // The third text (empty: its i16 length alone) follows the two keys and the first two texts.
    const std::size_t dritter =
        static_cast<std::size_t>(wo - zeitung.neu.begin()) + (1 + 3) + (1 + 6) + (2 + 2 * 4) + (2 + 2 * 4);
    zeitung.alt = zeitung.neu;
    if (wo != zeitung.neu.end() && zeitung.alt[dritter] == 0 && zeitung.alt[dritter + 1] == 0)
        zeitung.alt.erase(zeitung.alt.begin() + static_cast<std::ptrdiff_t>(dritter),
                          zeitung.alt.begin() + static_cast<std::ptrdiff_t>(dritter) + 2);
    return zeitung;
}

/// The network package that a server keeps of a user's newspaper.
Bytes Paket(const Bytes& satz) {
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    strom.Write(satz.data(), satz.size());
    return strom.GetNetworkPackage(1);
}

/// The newspaper holds the item as it was saved.
void PruefeMeldung() {
    const IMeldung* const meldung = CZeitungVelka::GetInstance()->GetMeldung(0, 0);
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(meldung->GetText(), u"Text");
    EXPECT_EQ(meldung->GetInfoText(), u"Info");
}

/// A server with its own user and one joined user, who play the two clubs of its savegame's header.
class GespeicherteZeitung : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NeuesSpielOesterreich(logik));
        IZorna& zorna = StarteHost(*logik, port);
        ASSERT_TRUE(zorna.IsServer());
        const CLiga* const liga = Verwaltung<CLiga>().GetAt(0);
        ASSERT_TRUE(liga && liga->GetAnzahlTeams() >= 2);
        hostVerein = liga->GetTeam(0)->GetVereinId();
        gastVerein = liga->GetTeam(1)->GetVereinId();
        zorna.GetOwnUser()->m_iVereinsId = hostVerein;

        const auto letzter = static_cast<std::uint16_t>(port + 17);
        ASSERT_TRUE(
            gast->Init({NetzRolle::Client, 0x7f000001, port, static_cast<std::uint16_t>(port + 1), letzter, u"Anstoss"},
                       &mitschrift));
        ASSERT_TRUE(gast->InitNetwork() && gast->OpenSession("ZEITUNG"));
        ASSERT_NE(gast->Connect(0x7f000001, port), NETZ_NIEMAND);
        ASSERT_TRUE(Warte([&] { return mitschrift.id != NETZ_NIEMAND; }));
        SNetzwerkUser ich;
        ich.m_u32NetzId = mitschrift.id;
        ich.SetDisplayName(u"gast");
        gast->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&ich), sizeof ich}, NetzNachricht::UserRecord);
        ASSERT_TRUE(Warte([&] { return zorna.GetUserRecord(mitschrift.id) != nullptr; }));
        zorna.GetUserRecord(mitschrift.id)->m_iVereinsId = gastVerein;
    }

    void TearDown() override {
        gast.reset();
        logik->BeendeNetzwerk();
        SpielkernRelease(&logik);
    }

    bool Warte(const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < ende;) {
            gast->Poll();
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    /// The server reads the network users' section of a savegame of that version.
    static void LadeAbschnitt(std::uint32_t version, const std::map<int, Bytes>& zeitungen) {
        GetLogik()->GetSavegameHeader()->m_u32Version = version;
        CLesestrom strom(Geschrieben([&](CSpielstand* schreib) { Schreibe(schreib, zeitungen); }));
        GetLogik()->GetZorna()->LoadNetzwerkUser(&strom);
        ASSERT_TRUE(strom.Ok());
    }

    /// The network users' section that the server writes in the lobby, by club.
    static std::map<int, Bytes> AbschnittDerLobby() {
        GetLogik()->GetSavegameHeader()->Reset();
        GetLogik()->GetZorna()->SammleZeitungen();
        CLesestrom strom(Geschrieben([](CSpielstand* schreib) { GetLogik()->GetZorna()->SaveNetzwerkUser(schreib); }));
        std::map<int, Bytes> zeitungen;
        Lies(&strom, zeitungen);
        EXPECT_TRUE(strom.Ok());
        // The count covers every entry written.
        EXPECT_TRUE(strom.AmEnde());
        return zeitungen;
    }

    /// The server starts the network game of a header that names both clubs and their managers, with an empty
    /// newspaper of its own.
    void Starte() {
        CSavegameHeader& kopf = *GetLogik()->GetSavegameHeader();
        kopf.m_vEintraege.clear();
        for (const int verein : {hostVerein, gastVerein}) {
            const std::vector<CUser*> manager = AlleUser();
            const auto seiner = std::ranges::find(manager, verein, &CUser::GetVereinId);
            SSavegameEintrag eintrag;
            eintrag.m_iPersonId = seiner != manager.end() ? (*seiner)->GetId() : ManagerAuf(*logik, verein);
            eintrag.m_iVereinsId = verein;
            kopf.m_vEintraege.push_back(eintrag);
        }
        CZeitungVelka::GetInstance()->Clear();
        logik->GetZornaInterface()->StartNetworkGame();
    }

    /// The server loads a networked savegame of that version whose two users' newspapers hold one item, saves in the
    /// lobby, loads that save and starts the game: both users get the newspapers of the first savegame.
    void SpeichereInDerLobby(std::uint32_t version) {
        const SZeitung zeitung = EineMeldung();
        const Bytes satz = Paket(version == CSavegameHeader::VERSION ? zeitung.neu : zeitung.alt);
        LadeAbschnitt(version, {{hostVerein, satz}, {gastVerein, satz}});
        GetLogik()->GetSavegameHeader()->Reset();
        CZeitungVelka::GetInstance()->Clear();
        GetLogik()->GetZorna()->SammleZeitungen();
        const Bytes gespeichert =
            Geschrieben([](CSpielstand* strom) { GetLogik()->GetZorna()->SaveNetzwerkUser(strom); });
        // Writing the kept newspapers leaves the host's own as it was.
        EXPECT_EQ(CZeitungVelka::GetInstance()->GetMeldung(0, 0), nullptr);
        EXPECT_EQ(GetLogik()->GetSpielstandVersion(), CSavegameHeader::VERSION);

        GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
        CLesestrom strom(gespeichert);
        GetLogik()->GetZorna()->LoadNetzwerkUser(&strom);
        ASSERT_TRUE(strom.Ok());
        Starte();
        PruefeMeldung();

        ASSERT_TRUE(Warte([&] { return mitschrift.zeitung.has_value(); }));
        CZornaPacket packet(mitschrift.zeitung->data(), mitschrift.zeitung->size());
        std::uint32_t gesendet = 0;
        ASSERT_TRUE(packet.Pop(gesendet));
        EXPECT_EQ(gesendet, CSavegameHeader::VERSION);
        CZeitungVelka::GetInstance()->Clear();
        GetLogik()->GetSavegameHeader()->m_u32Version = gesendet;
        NNetz::CPaketleser gast(NNetz::Rest(packet));
        CZeitungVelka::GetInstance()->Load(&gast);
        EXPECT_TRUE(gast.Ok());
        PruefeMeldung();
    }

    const std::uint16_t port = FreierPort();
    /// Two clubs of the world, which the host's user and the joined user play.
    int hostVerein = -1;
    int gastVerein = -1;
    ILogik* logik = nullptr;
    std::unique_ptr<IWombatApi> gast = Wombat_CreateAPI();
    SZeitungsgast mitschrift;
};

} // namespace

// An older networked savegame is loaded and saved in the lobby, which moves the header on to this game's version:
// the host reads its own newspaper, and its user's client the newspaper that it is sent, by the older version.
TEST_F(GespeicherteZeitung, ANewspaperOfAnOlderSavegameIsReadByItsVersionAfterASaveInTheLobby) {
    const SZeitung zeitung = EineMeldung();
    ASSERT_EQ(zeitung.alt.size() + 2, zeitung.neu.size());
    LadeAbschnitt(kAlteVersion, {{hostVerein, Paket(zeitung.alt)}, {gastVerein, Paket(zeitung.alt)}});
    GetLogik()->GetSavegameHeader()->Reset();
    ASSERT_EQ(GetLogik()->GetSpielstandVersion(), CSavegameHeader::VERSION);

    Starte();
    PruefeMeldung();
    EXPECT_EQ(GetLogik()->GetSpielstandVersion(), CSavegameHeader::VERSION);

    ASSERT_TRUE(Warte([&] { return mitschrift.zeitung.has_value(); }));
    CZornaPacket packet(mitschrift.zeitung->data(), mitschrift.zeitung->size());
    std::uint32_t version = 0;
    ASSERT_TRUE(packet.Pop(version));
    EXPECT_EQ(version, kAlteVersion);
    // The client reads the bytes by the version that the message names.
    CZeitungVelka::GetInstance()->Clear();
    GetLogik()->GetSavegameHeader()->m_u32Version = version;
    NNetz::CPaketleser strom(NNetz::Rest(packet));
    CZeitungVelka::GetInstance()->Load(&strom);
    EXPECT_TRUE(strom.Ok());
    PruefeMeldung();
}

// A savegame that no server wrote ends before the network users' section: its users get no newspaper of the networked
// savegame loaded before, whose users played the same clubs.
TEST_F(GespeicherteZeitung, ALoadKeepsNoNewspaperOfTheGameLoadedBefore) {
    const SZeitung zeitung = EineMeldung();
    LadeAbschnitt(CSavegameHeader::VERSION, {{hostVerein, Paket(zeitung.neu)}, {gastVerein, Paket(zeitung.neu)}});
    CLesestrom ohneAbschnitt(Bytes{});
    GetLogik()->GetZorna()->LoadNetzwerkUser(&ohneAbschnitt);
    ASSERT_TRUE(ohneAbschnitt.Ok());

    Starte();
    EXPECT_EQ(CZeitungVelka::GetInstance()->GetMeldung(0, 0), nullptr);
    // The user's client learns its manager, and then no newspaper comes.
    ASSERT_TRUE(Warte([&] { return mitschrift.userId.load(); }));
    for (int runde = 0; runde < 200; ++runde) {
        gast->Poll();
        logik->NetzwerkOp118();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(mitschrift.zeitung.has_value());
}

// A save in the lobby, before any client holds a game, keeps the users' newspapers of the savegame loaded, in the
// layout of the savegame it writes.
TEST_F(GespeicherteZeitung, ASaveInTheLobbyKeepsTheUsersNewspapersOfTheSavegame) {
    SpeichereInDerLobby(CSavegameHeader::VERSION);
}

TEST_F(GespeicherteZeitung, ASaveInTheLobbyRewritesTheNewspapersOfAnOlderSavegameInItsOwnLayout) {
    SpeichereInDerLobby(kAlteVersion);
}

// The users of the savegame's third club have not joined when the server saves in the lobby: their newspaper is kept
// beside those of the users who have.
TEST_F(GespeicherteZeitung, ASaveInTheLobbyKeepsTheNewspaperOfAUserWhoHasNotJoined) {
    constexpr int kFernerVerein = 303;
    const Bytes satz = Paket(EineMeldung().neu);
    LadeAbschnitt(CSavegameHeader::VERSION, {{hostVerein, satz}, {gastVerein, satz}, {kFernerVerein, satz}});
    const std::map<int, Bytes> erwartet{{hostVerein, satz}, {gastVerein, satz}, {kFernerVerein, satz}};
    EXPECT_EQ(AbschnittDerLobby(), erwartet);
}

// The server loads a networked savegame and then sets up a new game in the lobby: neither a save in the lobby nor the
// start of the new game hands its users the newspapers of the savegame, whose clubs the users play again.
TEST_F(GespeicherteZeitung, ANewGameKeepsNoNewspaperOfTheGameLoadedBefore) {
    const Bytes satz = Paket(EineMeldung().neu);
    LadeAbschnitt(CSavegameHeader::VERSION, {{hostVerein, satz}, {gastVerein, satz}});
    SSpielstartDaten welt;
    welt.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    welt.Unterligen = 0;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &welt, sizeof welt);

    // Neither user has a manager yet.
    const std::map<int, Bytes> keine{{-1, Bytes()}};
    EXPECT_EQ(AbschnittDerLobby(), keine);
    Starte();
    EXPECT_EQ(CZeitungVelka::GetInstance()->GetMeldung(0, 0), nullptr);
}

// The server saves in the lobby on the save thread, after loading an older networked savegame whose users' newspapers
// it rewrites in this game's layout: the front end, which reads the header every frame meanwhile, finds it at this
// game's version throughout, and the savegame holds every newspaper whole.
TEST_F(GespeicherteZeitung, ASaveInTheLobbyOnTheSaveThreadLeavesTheHeadersVersionAlone) {
    const Bytes satz = Paket(EineMeldung().alt);
    std::map<int, Bytes> zeitungen;
    for (const int verein : {hostVerein, gastVerein, 301, 302, 303, 304, 305, 306, 307, 308}) zeitungen[verein] = satz;
    LadeAbschnitt(kAlteVersion, zeitungen);
    GetLogik()->GetSavegameHeader()->Reset();

    std::set<std::uint32_t> gesehen;
    ASSERT_TRUE(GetLogik()->SpeichereImThread(u"lobby.sav"));
    for (const auto ende = std::chrono::steady_clock::now() + 60s;
         GetLogik()->SpeichertGerade() && std::chrono::steady_clock::now() < ende;)
        gesehen.insert(logik->GetSavegameHeader()->m_u32Version);
    logik->PollSpeicherThread();
    gesehen.insert(logik->GetSavegameHeader()->m_u32Version);
    EXPECT_EQ(gesehen, std::set{CSavegameHeader::VERSION});

    ASSERT_EQ(GetLogik()->SpielLaden(u"lobby.sav"), NSpielkern_dll::LoadGame_e::Ok);
    const std::map<int, Bytes> geladen = AbschnittDerLobby();
    EXPECT_EQ(geladen.size(), zeitungen.size());
    for (const auto& [verein, zeitung] : geladen) {
        SCOPED_TRACE(verein);
        EXPECT_TRUE(zeitungen.contains(verein));
        CZeitungVelka::GetInstance()->Clear();
        NNetz::CPaketleser strom(zeitung);
        CZeitungVelka::GetInstance()->Load(&strom);
        EXPECT_TRUE(strom.Ok());
        PruefeMeldung();
    }
}

// The front end starts the network game while a save in the lobby is written: the world is written for the clients,
// on the front end's thread and with the progress of a save, and the managers and newspapers are handed out only when
// the save has ended.
TEST_F(GespeicherteZeitung, TheNetworkGameStartsAfterASaveInTheLobbyHasEnded) {
    const std::thread::id frontend = std::this_thread::get_id();
    int geschrieben = 0;
    bool waehrendDesSpeicherns = false;
    sigc::connection verbindung = logik->ConnectSignal([&](std::uint32_t code, void*) {
        if (static_cast<Signal>(code) == Signal::SpeicherFortschritt && std::this_thread::get_id() == frontend) {
            ++geschrieben;
            waehrendDesSpeicherns = waehrendDesSpeicherns || GetLogik()->SpeichertGerade();
        }
        return 0;
    });
    ASSERT_TRUE(GetLogik()->SpeichereImThread(u"lobby.sav"));
    logik->GetZornaInterface()->StartNetworkGame();
    verbindung.disconnect();
    EXPECT_TRUE(logik->GetZornaInterface()->IsGameStarted());
    EXPECT_GT(geschrieben, 0);
    EXPECT_FALSE(waehrendDesSpeicherns);
    logik->PollSpeicherThread();
}

// The front end makes its own user afresh while the host plays a manager and a save is written: the save, which tells
// the host's own newspaper by that record, ends first and holds the host's newspaper under his club.
TEST_F(GespeicherteZeitung, TheOwnUserIsMadeAfreshOnlyOnceASaveHasEnded) {
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, -1);
    const std::int32_t id = GetLogik()->NeuerManager(start);
    ASSERT_NE(id, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_EQ(zorna.GetOwnUser()->m_iUserId, id);
    const std::map<int, Bytes> vorher = AbschnittDerLobby();
    ASSERT_TRUE(vorher.contains(GetUser(id)->GetVereinsId()));

    ASSERT_TRUE(GetLogik()->SpeichereImThread(u"eigener.sav"));
    zorna.CreateOwnUser(u"neu");
    EXPECT_FALSE(GetLogik()->SpeichertGerade());
    logik->PollSpeicherThread();
    EXPECT_EQ(std::u16string(zorna.GetOwnUser()->m_awcAnzeigename), u"neu");

    ASSERT_EQ(GetLogik()->SpielLaden(u"eigener.sav"), NSpielkern_dll::LoadGame_e::Ok);
    EXPECT_EQ(AbschnittDerLobby(), vorher);
}

// The game that the server sends holds the top player of each skill, each player's agent, national team and the
// manager who released him, and the trainers' titles, also where a load or an earlier package has left none of them
// to be sent as a change: a client reads the game into an empty world.
TEST_F(GespeicherteZeitung, TheGameSentToTheClientsHoldsTheFacadesMapsAndTheTrainersTitlesWhole) {
    const CSpieler* const spieler = Verwaltung<CSpieler>().GetAt(0);
    const CAngestellte* const trainer = Verwaltung<CAngestellte>().GetAt(0);
    ASSERT_TRUE(spieler && trainer);
    const std::int32_t id = spieler->GetId();
    const std::int32_t trainerId = trainer->GetId();
    CLogik& facade = *GetLogik();
    facade.SetSpitzenspielerFaehigkeit(4, id);
    facade.SetBeraterDesSpielers(id, 1000123);
    facade.SetNationalteamDesSpielers(id, 1000456);
    facade.SetEntlassenVon(id, 1000789);
    facade.AddTrainerTitel(trainerId, STrainerTitel{STrainerTitel::Kennung(1, 2), 17, 18, 2003});
    // As after a package or a load: nothing of them is left to be sent as a change.
    Geschrieben([&](CSpielstand* strom) { facade.SaveLogik(strom); });

    Starte();
    ASSERT_TRUE(Warte([&] { return mitschrift.spiel.has_value(); }));
    facade.ClearGameData();
    NNetz::CPaketleser strom(*mitschrift.spiel);
    facade.LoadGame(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(facade.GetSpitzenspielerFaehigkeit(4), id);
    EXPECT_EQ(facade.GetBeraterDesSpielers(id), 1000123);
    EXPECT_EQ(facade.GetNationalteamDesSpielers(id), 1000456);
    EXPECT_EQ(facade.GetEntlassenVon(id), 1000789);
    ASSERT_EQ(facade.GetTrainerTitel(trainerId).size(), 1u);
    EXPECT_EQ(facade.GetTrainerTitel(trainerId).front().wettbewerbId, 17);
}

// The host of a new game makes his manager in the lobby, while a client is already there: that client refuses the
// host's user ID until it holds the game, and a new game's header names nobody. The ID comes to it again behind the
// game, so that its record of the host names the host's manager.
TEST_F(GespeicherteZeitung, AClientInTheLobbyOfANewGameLearnsTheHostsManagerBehindTheGame) {
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, hostVerein);
    start.m_iVereinsId = hostVerein;
    start.m_bLokal = true;
    const std::int32_t hostId = logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    ASSERT_NE(hostId, -1);
    IZorna& zorna = *logik->GetZornaInterface();
    ASSERT_EQ(zorna.GetUserRecord(NETZ_SERVER)->m_iUserId, hostId);
    GetLogik()->GetSavegameHeader()->m_vEintraege.clear();
    zorna.StartNetworkGame();
    ASSERT_TRUE(Warte([&] { return !mitschrift.hostIdsNachDemSpiel.empty(); }));
    EXPECT_EQ(mitschrift.hostIdsNachDemSpiel, std::vector{hostId});
}
