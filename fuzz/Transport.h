#pragma once

// The transport of the network targets, in place of the sockets: it hands the fuzzer's messages to the session as the
// sockets would, sends nowhere, and answers a request from the input. Included by one file of each target.

#include "Welt.h"

#include "game/Logik.h"
#include "network/Nachrichten.h"
#include "network/Zorna.h"
#include "platform/Text.h"
#include "platform/Wombat.h"

#include <cstdio>
#include <cstdlib>
#include <map>

using namespace NFuzz;

namespace {

CEingabe* g_pEingabe = nullptr;
IWombatCallback* g_pRueckruf = nullptr;
/// The game as a server sends it to its clients.
Bytes g_Spiel;
/// What the session sends, while seeds are made from it.
std::vector<std::pair<NetzNachricht, Bytes>>* g_pGesendet = nullptr;

/// Accepts everything, sends nowhere, and answers a request with the next block of the input.
class CFuzzTransport final : public IWombatApi {
public:
    ~CFuzzTransport() override { g_pRueckruf = nullptr; }
    bool Init(const SStart&, IWombatCallback* callback) override {
        g_pRueckruf = callback;
        return true;
    }
    bool InitNetwork() override { return true; }
    bool OpenSession(const std::string&) override { return true; }
    bool SetOption(TransportOption, std::uint32_t) override { return true; }
    bool IsRunning() const override { return true; }
    void Poll() override {}
    int GetStatus() const override { return 0; }
    const char* GetError() const override { return ""; }
    void ResetError() override {}
    void SetClientPlaces(int) override {}
    void Publish(Daten) override {}
    std::uint32_t Connect(std::uint32_t, std::uint16_t) override { return 1; }
    bool Abort(std::uint32_t) override { return true; }
    void Disconnect(std::uint32_t netzId) override { m_Users.erase(netzId); }
    void SetUserData(std::uint32_t netzId, const SNetzwerkUser& user) override { m_Users[netzId] = user; }
    const SNetzwerkUser* GetUserData(std::uint32_t netzId) const override {
        const auto it = m_Users.find(netzId);
        return it == m_Users.end() ? nullptr : &it->second;
    }
    bool Send(std::uint32_t, Daten daten, NetzNachricht typ) override {
        if (g_pGesendet) g_pGesendet->emplace_back(typ, Bytes(daten.begin(), daten.end()));
        return true;
    }
    bool Notify(std::uint32_t, NetzEreignis) override { return true; }
    std::optional<Bytes> Request(std::uint32_t, Daten, NetzNachricht, NetzNachricht) override {
        // A request waits; the answer may never come.
        if (!g_pEingabe || g_pEingabe->Nimm<std::uint8_t>() % 2 == 0) return std::nullopt;
        return g_pEingabe->Block(g_pEingabe->Nimm<std::uint16_t>());
    }
    void Decline(std::uint32_t, NetzNachricht) override {}
    bool Flush(std::uint32_t, std::uint32_t) override { return true; }

private:
    std::map<std::uint32_t, SNetzwerkUser> m_Users;
};

/// Makes the small world, and the package in which a server sends it to its clients. True when both came from the
/// store, so that the game is as the world's savegame loads.
bool MacheSpiel() {
    CWelt& welt = CWelt::Get();
    welt.Grundspiel();
    if (auto vorrat = AusDemVorrat("spiel.paket", "grundspiel.sav")) {
        g_Spiel = std::move(*vorrat);
        return welt.GrundspielVomVorrat();
    }
    g_Spiel = NNetz::Paket(
        [](CSpielstand* strom) {
            GetLogik()->SaveGame(strom);
            GetLogik()->SchreibeEinstellungen(strom);
        },
        9);
    InDenVorrat("spiel.paket", g_Spiel);
    return false;
}

/// Starts the session on the transport, with a password, as a server or a client.
void Starte(CZorna& zorna, NetzRolle rolle) {
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = rolle;
    InFeld(konfiguration.m_awcPasswort, u"geheim");
    zorna.SetLoginName("fuzz");
    zorna.CreateOwnUser(u"Erika");
    if (!zorna.Start(konfiguration) || !g_pRueckruf) {
        std::fputs("the session does not start on its transport\n", stderr);
        std::abort();
    }
}

} // namespace

std::unique_ptr<IWombatApi> Wombat_CreateAPI() { return std::make_unique<CFuzzTransport>(); }

std::optional<std::uint32_t> LiesIpAdresse(const std::string&) { return 0x7f000001; }
