#include "clubs/Verein.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Zorna.h"
#include "platform/Wombat.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IZorna.h"
#include "spielkern/Netzwerk.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Netzgast.h"
#include "support/Netzserver.h"
#include "support/Testport.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// The server of a saved game, with one computer club after another for the users who join it.
class Abgang : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NeuesSpielOesterreich(logik));
        ASSERT_EQ(GetLogik()->SpeichereDirekt(u"abgang.sav").m_u32Ergebnis, SSpeicherErgebnis::GESPEICHERT);
        // The server is a process that begins with the load.
        g_Sync.synchronisiert = false;

        IZorna& zorna = StarteHost(*logik, port);
        ASSERT_TRUE(zorna.IsServer());
        ASSERT_EQ(GetLogik()->SpielLaden(u"abgang.sav"), NSpielkern_dll::LoadGame_e::Ok);
    }

    void TearDown() override {
        logik->BeendeNetzwerk();
        SpielkernRelease(&logik);
        std::remove("abgang.sav");
    }

    bool Warte(const std::function<bool()>& bedingung) {
        for (const auto ende = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < ende;) {
            for (const auto& gast : gaeste) {
                if (gast) gast->Poll();
            }
            logik->NetzwerkOp118();
            if (bedingung()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    /// A user logs in, and the server adds a manager for him who takes a computer club; the manager's ID.
    std::int32_t TrittMitManagerBei(const char16_t* name) {
        auto& gast = gaeste.emplace_back(Wombat_CreateAPI());
        auto& mitschrift = mitschriften.emplace_back(std::make_unique<SNetzgast>());
        const auto letzter = static_cast<std::uint16_t>(port + 17);
        if (!gast->Init(
                {NetzRolle::Client, 0x7f000001, port, static_cast<std::uint16_t>(port + 1), letzter, u"Anstoss"},
                mitschrift.get()) ||
            !gast->InitNetwork() || !gast->OpenSession("PROBE") || gast->Connect(0x7f000001, port) == NETZ_NIEMAND ||
            !Warte([&] { return mitschrift->id != NETZ_NIEMAND; }))
            return -1;
        SNetzwerkUser ich;
        ich.m_u32NetzId = mitschrift->id;
        ich.SetDisplayName(name);
        gast->Send(NETZ_SERVER, {reinterpret_cast<const std::uint8_t*>(&ich), sizeof ich}, NetzNachricht::UserRecord);
        IZorna& zorna = *logik->GetZornaInterface();
        if (!Warte([&] { return zorna.GetUserRecord(mitschrift->id) != nullptr; })) return -1;

        CVerein* verein = nullptr;
        for (CVerein* kandidat : Verwaltung<CVerein>()) {
            if (!verein && kandidat->IstComputer() && kandidat->GetProfis()) verein = kandidat;
        }
        if (!verein) return -1;
        spielstart_user start;
        start.Init(verein->GetLand()->GetTyp(), NSpielkern_dll::SchwierigkeitTyp::Normal, verein->GetId());
        start.m_iVereinsId = verein->GetId();
        std::u16string_view(name).copy(start.m_wszNachname, 15);
        start.m_bLokal = false;
        const std::int32_t id = GetLogik()->NeuerManager(start);
        zorna.GetUserRecord(mitschrift->id)->m_iUserId = id;
        return id;
    }

    /// The user who joined last goes, and the server has seen him go.
    bool Geht() {
        const std::uint32_t netzId = mitschriften.back()->id;
        gaeste.back().reset();
        return Warte([&] { return logik->GetZornaInterface()->GetUserRecord(netzId) == nullptr; });
    }

    const std::uint16_t port = FreierPort();
    ILogik* logik = nullptr;
    std::vector<std::unique_ptr<IWombatApi>> gaeste;
    std::vector<std::unique_ptr<SNetzgast>> mitschriften;
};

} // namespace

// A user who leaves the server hands his manager to the computer only once the network game has started: before, the
// clients do not have the world, and a saved game's managers wait for their users, whether the savegame named them or
// they came after it was loaded.
TEST_F(Abgang, AManagerGoesToTheComputerWithHisUserOnlyOnceTheLoadedGameHasStarted) {
    const std::int32_t frueh = TrittMitManagerBei(u"Frueh");
    ASSERT_NE(GetUser(frueh), nullptr);
    const std::int32_t fruehVerein = GetUser(frueh)->GetVereinId();
    ASSERT_TRUE(Geht());
    ASSERT_NE(GetUser(frueh), nullptr) << "his user left before the start, and he was handed to the computer";
    EXPECT_EQ(GetUser(frueh)->GetVereinId(), fruehVerein);
    EXPECT_FALSE(Finde<CVerein>(fruehVerein)->IstComputer());

    const std::int32_t spaet = TrittMitManagerBei(u"Spaet");
    ASSERT_NE(GetUser(spaet), nullptr);
    logik->GetZornaInterface()->StartNetworkGame();
    ASSERT_TRUE(Geht());
    EXPECT_EQ(GetUser(spaet), nullptr) << "his user left the running game, and he stayed a human's";
    EXPECT_NE(GetUser(frueh), nullptr);
}
