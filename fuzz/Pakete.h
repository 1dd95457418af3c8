#pragma once

// Each kind of network message, read on its own by a session that runs on: a server with three peers logged in, or a
// client that has received the server's game. The world and the session are made once per process, and made again
// after some thousand inputs, since messages change the world as they are meant to. Included by the server's and by
// the client's target.

#include "Transport.h"

#include "foundation/Archiv.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "network/Nachrichten.h"
#include "spielkern/Adressat.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

/// The messages that a peer can send, and which the session reads. The whole game is left to the savegame targets.
constexpr NetzNachricht NACHRICHTEN[] = {
    NetzNachricht::ManagerHinzufuegen,
    NetzNachricht::SignalDaten,
    NetzNachricht::SignalEingereiht,
    NetzNachricht::Datum,
    NetzNachricht::PokaleAnfrage,
    NetzNachricht::Pokale,
    NetzNachricht::UhrFortsetzen,
    NetzNachricht::UhrNeuStellen,
    NetzNachricht::SyncPaket,
    NetzNachricht::Befehl,
    NetzNachricht::BefehlAnfrage,
    NetzNachricht::BefehlErgebnis,
    NetzNachricht::Tagesnotiz,
    NetzNachricht::ServerName,
    NetzNachricht::ServerZustand,
    NetzNachricht::Sitzungseinstellungen,
    NetzNachricht::SpielEmpfangen,
    NetzNachricht::UserRecord,
    NetzNachricht::UserGegangen,
    NetzNachricht::Chat,
    NetzNachricht::UserId,
    NetzNachricht::VereinFrei,
    NetzNachricht::VereinGewaehlt,
    NetzNachricht::ErsteTextAnfrage,
    NetzNachricht::LetzteTextAnfrage,
    NetzNachricht::ErsteMitteilung,
    NetzNachricht::ZweiteMitteilung,
    NetzNachricht::DatumBestaetigt,
    NetzNachricht::HostUserId,
    NetzNachricht::TextTabellen,
    NetzNachricht::Spielstandkopf,
    NetzNachricht::DatumMitBestaetigung,
    NetzNachricht::Bereitschaft,
    NetzNachricht::SignalSofort,
    NetzNachricht::LaufendeSpieleAnfrage,
    NetzNachricht::LaufendeSpiele,
    NetzNachricht::ObjektAnfrage,
    NetzNachricht::Objekt,
    NetzNachricht::UserListeAnfrage,
    NetzNachricht::UserListe,
    NetzNachricht::Bereit,
    NetzNachricht::NichtBereit,
    NetzNachricht::BereitBestaetigt,
};
constexpr std::size_t ANZAHL_NACHRICHTEN = std::size(NACHRICHTEN);

/// Peers of a server get the IDs 1 to 3; a client is 100 to its server.
constexpr std::uint32_t kEigeneId = 100;
constexpr int kEingabenJeSitzung = 2000;
int g_iEingaben = 0;

std::size_t Nummer(NetzNachricht typ) {
    return static_cast<std::size_t>(std::find(std::begin(NACHRICHTEN), std::end(NACHRICHTEN), typ) - NACHRICHTEN);
}

/// The world as it was made, and the session on it; `laden` false when the world is as it was loaded.
void Beginne(bool client, bool laden = true) {
    CWelt& welt = CWelt::Get();
    CZorna& zorna = *GetLogik()->GetZorna();
    zorna.Shutdown();
    if (laden && welt.Lade(welt.Ordner() + "/grundspiel.sav") != 0) {
        std::fputs("the sound game no longer loads\n", stderr);
        std::abort();
    }
    Starte(zorna, client ? NetzRolle::Client : NetzRolle::Server);
    if (client) {
        g_pRueckruf->OnConnectSucceeded();
        g_pRueckruf->OnLoggedIn(kEigeneId);
        g_pRueckruf->OnReceive(NETZ_SERVER, NetzNachricht::Spiel, g_Spiel);
    } else {
        zorna.SetSpielGeladen();
        zorna.StartNetworkGame();
        for (std::uint32_t id = 1; id <= 3; ++id) {
            g_pRueckruf->OnConnected(id);
            g_pRueckruf->OnLoggedIn(id);
        }
    }
}

/// Seeds: what a server sends while its world plays some days, and what a client sends when it joins and plays.
void SchreibeSaat(bool client, const std::string& ordner) {
    std::vector<std::pair<NetzNachricht, Bytes>> gesendet;
    g_pGesendet = &gesendet;
    CZorna& zorna = *GetLogik()->GetZorna();
    // The other side's messages are what this side reads.
    Beginne(!client);
    if (client) {
        for (int tag = 0; tag < 4; ++tag) {
            CWelt::Get().Spiele(24);
            g_Sync.aenderungenOffen = true;
            zorna.SyncChanges();
        }
    } else {
        zorna.SendChat(u"Hallo", NETZ_ALLE, false);
        CWelt::Get().Spiele(24);
        g_Sync.aenderungenOffen = true;
        zorna.SyncChanges();
    }
    g_pGesendet = nullptr;
    zorna.Shutdown();
    if (!client) {
        // What a client sends only when its manager acts: commands to his club and to himself, and the clock.
        const auto befehl = [](Adressat adressat, std::int32_t id, std::uint32_t code) {
            CSpielstand paket;
            paket.OpenForNetworkPackage();
            const std::uint8_t daten[16] = {};
            Schreibe(&paket, adressat, id, code, std::uint32_t{sizeof daten});
            paket.Write(daten, sizeof daten);
            return paket.GetNetworkPackage();
        };
        for (const NetzNachricht typ : {NetzNachricht::Befehl, NetzNachricht::BefehlAnfrage}) {
            gesendet.emplace_back(typ, befehl(Adressat::Verein, CWelt::Get().VereinId(),
                                              static_cast<std::uint32_t>(VereinBefehl::BaueInvestition)));
            gesendet.emplace_back(typ, befehl(Adressat::User, CWelt::Get().UserId(),
                                              static_cast<std::uint32_t>(UserBefehl::AufstellungsModus)));
        }
        const SUhrMeldung uhr{1000, CWelt::Get().UserId()};
        const auto* roh = reinterpret_cast<const std::uint8_t*>(&uhr);
        for (const NetzNachricht typ : {NetzNachricht::UhrFortsetzen, NetzNachricht::UhrNeuStellen})
            gesendet.emplace_back(typ, Bytes(roh, roh + sizeof uhr));
    }
    // Every other kind, with a word of zeros.
    for (const NetzNachricht typ : NACHRICHTEN) {
        if (std::none_of(gesendet.begin(), gesendet.end(), [typ](const auto& paar) { return paar.first == typ; }))
            gesendet.emplace_back(typ, Bytes(4, 0));
    }
    std::filesystem::create_directories(ordner);
    std::map<NetzNachricht, int> zahl;
    for (const auto& [typ, daten] : gesendet) {
        const std::size_t nummer = Nummer(typ);
        if (nummer == ANZAHL_NACHRICHTEN || zahl[typ] >= 3 || daten.size() > (256u << 10)) continue;
        // A server hears its peer 1, a client its server.
        Bytes saat = {static_cast<std::uint8_t>(nummer), static_cast<std::uint8_t>(client ? 0 : 1)};
        for (int i = 0; i < 2; ++i) saat.push_back(static_cast<std::uint8_t>(daten.size() >> 8 * i));
        saat.insert(saat.end(), daten.begin(), daten.end());
        SchreibeDatei(ordner + "/" + std::to_string(Zahl(typ)) + "_" + std::to_string(zahl[typ]++), saat.data(),
                      saat.size());
    }
}

void BeginneProzess(bool client) {
    const bool geladen = MacheSpiel();
    if (const char* ordner = std::getenv("SPIELKERN_FUZZ_SAAT")) {
        SchreibeSaat(client, ordner);
        std::exit(0);
    }
    Beginne(client, !geladen);
}

/// The input: [kind u8][sender u8][length u16][the message], and after it the answers to the requests that reading it
/// makes, each [answered u8][length u16][answer]. A server hears from its peers 1 to 3 and from an unknown one; a
/// client from its server, mostly.
void LiesNachricht(bool client, const std::uint8_t* daten, std::size_t groesse) {
    if (++g_iEingaben > kEingabenJeSitzung) {
        g_iEingaben = 0;
        Beginne(client);
    }
    CEingabe eingabe(daten, groesse);
    const NetzNachricht typ = NACHRICHTEN[eingabe.Nimm<std::uint8_t>() % ANZAHL_NACHRICHTEN];
    const auto wahl = eingabe.Nimm<std::uint8_t>();
    const std::uint32_t absender = client ? (wahl % 4 == 3 ? 1 : NETZ_SERVER) : wahl % 5;
    const Bytes nachricht = eingabe.Block(eingabe.Nimm<std::uint16_t>());
    g_pEingabe = &eingabe;
    if (g_pRueckruf) g_pRueckruf->OnReceive(absender, typ, nachricht);
    g_pEingabe = nullptr;
    // A message that ended the session: the next input finds a new one.
    if (!GetLogik()->GetZorna()->IsStarted() || !g_pRueckruf) g_iEingaben = kEingabenJeSitzung;
}

} // namespace
