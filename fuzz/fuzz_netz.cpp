// Network messages from peers, to a server and to a client, before and after they log in. The transport is this
// program's own: it hands the fuzzer's messages to the session as the sockets would, and answers requests from the
// input too.

#include "Transport.h"

#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "network/Nachrichten.h"
#include "network/Zorna.h"
#include "platform/Text.h"
#include "platform/Wombat.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

/// Peers get the IDs from 1 on; the client itself is 100.
constexpr std::uint32_t kEigeneId = 100;
constexpr int kEingabenJeWelt = 200;
int g_iEingaben = 0;

std::uint32_t Absender(std::uint8_t wahl, std::uint32_t roh) {
    switch (wahl % 5) {
    case 0: return NETZ_SERVER;
    case 4: return roh;
    default: return wahl % 5;
    }
}

/// Seeds of a client in a running game: the sync packages that a server sends while its world plays some days.
void SchreibeSaat(const std::string& ordner) {
    CZorna& zorna = *GetLogik()->GetZorna();
    std::vector<std::pair<NetzNachricht, Bytes>> gesendet;
    g_pGesendet = &gesendet;
    Starte(zorna, NetzRolle::Server);
    zorna.SetSpielGeladen();
    zorna.StartNetworkGame();
    for (int tag = 0; tag < 4; ++tag) {
        CWelt::Get().Spiele(24);
        g_Sync.aenderungenOffen = true;
        zorna.SyncChanges();
    }
    g_pGesendet = nullptr;
    zorna.Shutdown();
    std::filesystem::create_directories(ordner);
    int nummer = 0;
    for (const auto& [typ, daten] : gesendet) {
        if (typ != NetzNachricht::SyncPaket) continue;
        Bytes saat = {8 | 4 | 2 | 1, 0, 0, 0, 0, 0, 0};
        saat.push_back(static_cast<std::uint8_t>(Zahl(typ)));
        saat.push_back(0);
        for (int i = 0; i < 4; ++i) saat.push_back(static_cast<std::uint8_t>(daten.size() >> 8 * i));
        saat.insert(saat.end(), daten.begin(), daten.end());
        const std::string pfad = ordner + "/sync_" + std::to_string(nummer++);
        SchreibeDatei(pfad, saat.data(), saat.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MacheSpiel();
    if (const char* ordner = std::getenv("SPIELKERN_FUZZ_SAAT")) {
        SchreibeSaat(ordner);
        std::exit(0);
    }
    return 0;
}

/// The input: [role u8: bit 0 client, bit 1 logged in, bit 2 game loaded, bit 3 a client that has received the game],
/// then steps: [step u8] and its fields. Step 0 a message [sender u8][raw sender u32][type u16][length u32][data]; 1 a
/// peer logs in [ID u8]; 2 a peer leaves [ID u8][how u8]; 3 an event [sender u8][event u16]; 4 an hour of the game; 5
/// the sync point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    CWelt& welt = CWelt::Get();
    if (++g_iEingaben > kEingabenJeWelt) {
        g_iEingaben = 0;
        if (welt.Lade(welt.Ordner() + "/grundspiel.sav") != 0) {
            std::fputs("the sound game no longer loads\n", stderr);
            std::abort();
        }
    }
    CEingabe eingabe(daten, groesse);
    g_pEingabe = &eingabe;
    CZorna& zorna = *GetLogik()->GetZorna();
    const auto rolle = eingabe.Nimm<std::uint8_t>();
    const bool client = rolle & 1;
    Starte(zorna, client ? NetzRolle::Client : NetzRolle::Server);
    if (rolle & 4) zorna.SetSpielGeladen();
    if (client && (rolle & 2)) {
        g_pRueckruf->OnConnectSucceeded();
        g_pRueckruf->OnLoggedIn(kEigeneId);
    }
    // The whole world arrives as the server sends it, and replaces this one: sync packages apply to it.
    if (client && (rolle & 8)) g_pRueckruf->OnReceive(NETZ_SERVER, NetzNachricht::Spiel, g_Spiel);

    while (!eingabe.Leer() && g_pRueckruf && zorna.IsStarted()) {
        switch (eingabe.Nimm<std::uint8_t>() % 6) {
        case 0: {
            const auto wahl = eingabe.Nimm<std::uint8_t>();
            const std::uint32_t von = Absender(wahl, eingabe.Nimm<std::uint32_t>());
            const auto typ = static_cast<NetzNachricht>(eingabe.Nimm<std::uint16_t>());
            const Bytes nachricht = eingabe.Block(eingabe.Nimm<std::uint32_t>());
            g_pRueckruf->OnReceive(von, typ, nachricht);
            break;
        }
        case 1: {
            const std::uint32_t id = eingabe.Nimm<std::uint8_t>() % 4 + 1;
            g_pRueckruf->OnConnected(id);
            g_pRueckruf->OnLoggedIn(client ? kEigeneId : id);
            break;
        }
        case 2: {
            const std::uint32_t id = Absender(eingabe.Nimm<std::uint8_t>(), kEigeneId);
            switch (eingabe.Nimm<std::uint8_t>() % 3) {
            case 0: g_pRueckruf->OnLoggedOut(id); break;
            case 1: g_pRueckruf->OnConnectionLost(id); break;
            default: g_pRueckruf->OnConnectionClosed(id); break;
            }
            break;
        }
        case 3: {
            const std::uint32_t von = Absender(eingabe.Nimm<std::uint8_t>(), 0);
            g_pRueckruf->OnEvent(client ? kEigeneId : von, von,
                                 static_cast<NetzEreignis>(eingabe.Nimm<std::uint16_t>()));
            break;
        }
        case 4: welt.Spiele(1); break;
        default: zorna.SyncChanges(); break;
        }
    }
    g_pEingabe = nullptr;
    zorna.Shutdown();
    return 0;
}
