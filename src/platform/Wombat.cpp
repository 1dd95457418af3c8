/*
 * Runs both ends of a TCP game connection over Asio: a server accepts clients, checks a password
 * proof and passes messages between them, while a client holds one connection to its server. Pumpe
 * drives sockets, reads frames, enforces time limits and finds departures, but only puts closures
 * into m_Meldungen; Poll and Request take them out and run the callbacks. Since callbacks may call
 * Request, which pumps and delivers again, queue and maps must stand up to nesting. Init comes
 * first, then InitNetwork on a server, then OpenSession, without which Pumpe does nothing.
 */
#include "platform/Wombat.h"

#include "platform/WombatLeitung.h"

#include <sodium.h>

#include <cstring>
#include <set>

using namespace std::chrono_literals;

namespace NWombat {
namespace {

// The frame limit given to a connection until it has logged in. The longest data of the log-in are
// the challenge with its layout, 16 + 32 + 4 = 52 bytes; a proof takes 32 + 4 = 36.
constexpr std::size_t MAX_VOR_ANMELDUNG = 64;
// Connections that have yet to log in cost nothing to open. A client greets at once and is then answered with the
// challenge; one that is making progress through the log-in keeps its place. A newcomer takes a free place or that
// of the oldest connection that has sent nothing (of its own address when that holds its share), but never one
// opened in the same round, which has had no chance to greet yet. New places are handed out at a rate per address
// and in all; an address that has kept quiet gets one even when the others have used up the rate in all. A newcomer
// beyond the rates may only take the place of a silent connection of its own address.
constexpr std::size_t MAX_UNANGEMELDETE = 32;
constexpr std::size_t MAX_UNANGEMELDETE_JE_ADRESSE = 4;
// Bounds the accept loop of one round, so that a flood of newcomers cannot keep Pumpe from the
// connections it already has.
constexpr std::size_t MAX_ANNAHMEN_JE_RUNDE = 1024;
// How long a server waits for the greeting. Greeting restarts the clock with ANMELDEFRIST, so an
// unfinished log-in lasts about 2 + 10 = 12 seconds at most.
constexpr auto GRUSSFRIST = 2s;
constexpr auto ANMELDEFRIST = 10s;

// A refill per second and the most that can be saved up. With {4, 8} an address may open eight
// connections at once, and then one more every 250 ms.
struct SRate {
    double jeSekunde = 0;
    double vorrat = 0;
};
constexpr SRate NEUE_JE_ADRESSE{4, 8};
constexpr SRate NEUE_INSGESAMT{64, 64};
constexpr std::size_t MAX_GEMERKTE_ADRESSEN = 4096;

/// New places that may still be handed out, refilled with the time.
struct SEimer {
    double marken = 0;
    std::chrono::steady_clock::time_point stand;

    // Adds what has accrued since `stand` and caps it: with {4, 8}, 2 left and one second gone, it
    // gives min(8, 2 + 4) = 6. Fractions are kept, so frequent calls lose nothing.
    void Fuelle(std::chrono::steady_clock::time_point jetzt, SRate rate) {
        marken = std::min(rate.vorrat, marken + std::chrono::duration<double>(jetzt - stand).count() * rate.jeSekunde);
        stand = jetzt;
    }
};

// Requests from one peer that are remembered as unanswered; beyond this the oldest is forgotten,
// and a later Send no longer counts as its answer.
constexpr std::size_t MAX_OFFENE_ANFRAGEN = 64;
constexpr auto LEBENSZEICHEN_ABSTAND = 5s;
constexpr std::uint32_t ABSCHIEDSFRIST_MS = 500;

using Schluessel = std::array<std::uint8_t, crypto_auth_KEYBYTES>;

// What a server asks of a client. The salt is the same for all connections, so the server derives
// its key just once; `zufall` is drawn anew for each greeting, so a proof fits only the challenge
// it was made for. It travels as raw bytes, so a changed member changes the protocol.
struct SAufgabe {
    std::uint8_t salz[crypto_pwhash_SALTBYTES] = {};
    std::uint8_t zufall[32] = {};
};

// A view of the object's own bytes, not a copy: it must not outlive `wert`.
template <class T>
Daten AlsDaten(const T& wert) {
    return {reinterpret_cast<const std::uint8_t*>(&wert), sizeof wert};
}

// The challenge, the proof and a refusal for the layout end with the layout of the sender's records. A build before
// this rule sends a challenge and a proof without it, and takes a challenge only of its own length: the two refuse
// each other either way.
Bytes MitStand(Daten daten, std::uint32_t stand) {
    Bytes rahmen(daten.begin(), daten.end());
    rahmen.resize(daten.size() + sizeof stand);
    std::memcpy(rahmen.data() + daten.size(), &stand, sizeof stand);
    return rahmen;
}

/// The layout behind `laenge` bytes of a frame's data; none when the data are not that long and a layout.
std::optional<std::uint32_t> StandNach(Daten daten, std::size_t laenge) {
    std::uint32_t stand = 0;
    // The length must match exactly. With `laenge` 32 only 36 bytes yield a layout, and with 0
    // only 4, so a refusal without data yields none and is told apart from one for the layout.
    if (daten.size() != laenge + sizeof stand) return std::nullopt;
    std::memcpy(&stand, daten.data() + laenge, sizeof stand);
    return stand;
}

/// Slow on purpose: whoever overhears a log-in must pay this for each password he tries.
std::optional<Schluessel> LeiteSchluesselAb(const std::u16string& passwort, const std::uint8_t* salz) {
    // The password goes in as the bytes of its UTF-16 units, two for each, so both ends must hold
    // them in the same byte order to reach the same key.
    Schluessel schluessel{};
    if (!passwort.empty() &&
        crypto_pwhash(schluessel.data(), schluessel.size(), reinterpret_cast<const char*>(passwort.data()),
                      2 * passwort.size(), salz, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // The derivation needs a good deal of memory and fails when it cannot have it. Init then
        // fails, and a client closes its connection.
        return std::nullopt;
    }
    return schluessel;
}

class CWombat final : public IWombatApi {
public:
    ~CWombat() override;

    bool Init(const SStart& start, IWombatCallback* callback) override;
    bool InitNetwork() override;
    bool OpenSession(const std::string& name) override;
    bool SetOption(TransportOption option, std::uint32_t wert) override;
    bool IsRunning() const override { return m_Suche.has_value(); }
    void Poll() override;
    int GetStatus() const override { return m_Fehler.value(); }
    const char* GetError() const override { return m_strFehler.c_str(); }
    // The one caller that passes `auchErfolg`, which lets a success overwrite the remembered
    // failure.
    void ResetError() override { Pruefe({}, true); }
    void SetClientPlaces(int plaetze) override { m_iPlaetze = plaetze; }
    void Publish(Daten info) override;
    std::uint32_t Connect(std::uint32_t adresse, std::uint16_t port) override;
    bool Abort(std::uint32_t verbindung) override;
    void Disconnect(std::uint32_t netzId) override;
    void SetUserData(std::uint32_t netzId, const SNetzwerkUser& user) override { m_UserDaten[netzId] = user; }
    const SNetzwerkUser* GetUserData(std::uint32_t netzId) const override;
    bool Send(std::uint32_t an, Daten daten, NetzNachricht typ) override;
    bool Notify(std::uint32_t an, NetzEreignis ereignis) override;
    std::optional<Bytes> Request(std::uint32_t an, Daten daten, NetzNachricht anfrage, NetzNachricht antwort) override;
    void Decline(std::uint32_t an, NetzNachricht antwort) override;
    bool Flush(std::uint32_t an, std::uint32_t millisekunden) override;

private:
    using Abgang = void (IWombatCallback::*)(std::uint32_t);

    /// On a server a client, under its ID; on a client the server, under NETZ_SERVER.
    struct SPartner {
        std::shared_ptr<CLeitung> leitung;
        bool angemeldet = false;
        SAufgabe aufgabe;
        /// Since the connection was taken, and from its greeting on since then.
        Uhr::time_point seit = Uhr::now();
        bool gegruesst = false;
        /// The server's round in which it was taken.
        std::uint64_t runde = 0;
        /// Where a server's client connects from.
        asio::ip::address adresse;
        // Which callback will report the departure. It is also the mark that no goodbye has been
        // said: once it differs from OnConnectionLost, Bediene reads no more frames from this
        // peer.
        Abgang abgang = &IWombatCallback::OnConnectionLost;
        // Requests already delivered to the callback and not yet answered, oldest first. Send and
        // Decline take them out by the answer type they name.
        std::vector<SKopf> offeneAnfragen;
        /// On a client, the other layout of a server that it has left for it.
        std::optional<std::uint32_t> fremderStand;
    };

    // A Request in progress: the peers still to answer, and the answer that came last. A refusal
    // or a departure only takes the peer out of the set and leaves `antwort` alone.
    struct SWartender {
        std::set<std::uint32_t> ausstehend;
        std::optional<Bytes> antwort;
    };

    bool IstServer() const { return m_Start.rolle == NetzRolle::Server; }
    bool Pruefe(asio::error_code fehler, bool auchErfolg = false);
    void Nimm();
    bool FindePlatz(const asio::ip::address& adresse);
    void Begruesse(SPartner& partner);
    void Pumpe(std::chrono::milliseconds wartezeit);
    void Bediene(std::uint32_t id, SPartner& partner);
    void PruefeFristen(SPartner& partner);
    void MeldeAbgang(std::uint32_t id, const SPartner& partner);
    void PruefeAnmeldung(std::uint32_t id, SPartner& partner, const SRahmen& rahmen);
    void MeldeDichAn(SPartner& server, const SRahmen& rahmen);
    void Empfange(std::uint32_t id, SPartner& partner, SRahmen rahmen);
    bool Verteile(const SKopf& kopf, Daten daten);
    std::optional<std::uint16_t> NimmOffeneAnfrage(std::uint32_t an, NetzNachricht antwort);
    void Verabschiede(SPartner& partner, RahmenArt art, Daten daten = {});
    bool StelleEineZu();

    // Declared first and so destroyed last, since the acceptor and the sockets below are bound to
    // it.
    asio::io_context m_Io;
    asio::ip::tcp::acceptor m_Annahme{m_Io};
    std::optional<asio::ip::tcp::socket> m_Verbindet;
    std::optional<CSitzungssuche> m_Suche;
    SStart m_Start;
    IWombatCallback* m_pCallback = nullptr;
    // Copied into every new connection for its salt; its `zufall` stays unused, as Begruesse fills
    // the connection's own.
    SAufgabe m_Vorlage;
    // Filled only on a server. A client derives its key from the salt in the challenge and does
    // not keep it.
    Schluessel m_Schluessel{};
    int m_iPlaetze = 0;
    // Stays NETZ_SERVER on a server; a client takes over the ID from the server's welcome.
    std::uint32_t m_u32EigeneId = NETZ_SERVER;
    // Counted up before use, so the first is 1. On a server it becomes the client's network ID; on
    // a client it names the attempt and tells a late handler that its attempt is over.
    std::uint32_t m_u32LetzteVerbindung = 0;
    std::uint16_t m_u16LetzteAnfrage = 0;
    std::map<std::uint32_t, SPartner> m_Partner;
    std::map<std::uint32_t, SNetzwerkUser> m_UserDaten;
    std::map<asio::ip::address, SEimer> m_NeueJeAdresse;
    SEimer m_NeueInsgesamt{NEUE_INSGESAMT.vorrat, Uhr::now()};
    std::uint64_t m_u64Runde = 0;
    // Under the request's number. Several can stand here at once when a callback run by one
    // Request starts another.
    std::map<std::uint16_t, SWartender> m_Wartende;
    /// What has happened, in order. Asio's handlers only add to it, so callbacks never run inside Asio.
    CSitzungssuche::Meldungen m_Meldungen;
    // Holds each time limit from the start; SetOption changes these entries but adds none, so the
    // lookups elsewhere find a real value.
    std::map<TransportOption, std::chrono::milliseconds> m_Fristen{{TransportOption::Antwortfrist, 100s},
                                                                   {TransportOption::Suchabstand, 1s},
                                                                   {TransportOption::Schweigefrist, 720s},
                                                                   {TransportOption::Sendefrist, 360s}};
    asio::error_code m_Fehler;
    std::string m_strFehler;
};

CWombat::~CWombat() {
    // The farewell is a courtesy: a handler or the event loop failing while it is sent must not end the process,
    // and the key is wiped whatever happened.
    try {
        // No callback runs from here on: Flush only drives Asio, and what its handlers still queue
        // is dropped with the queue.
        for (auto& [id, partner] : m_Partner) partner.leitung->Sende({.art = RahmenArt::Abschied});
        Flush(NETZ_ALLE, ABSCHIEDSFRIST_MS);
    } catch (...) {
    }
    for (auto& [id, partner] : m_Partner) partner.leitung->Schliesse();
    sodium_memzero(m_Schluessel.data(), m_Schluessel.size());
}

// Remembers a failure and returns whether there was none, so callers can return its result
// directly. A success leaves an earlier failure standing unless `auchErfolg` is set.
bool CWombat::Pruefe(asio::error_code fehler, bool auchErfolg) {
    if (fehler || auchErfolg) {
        m_Fehler = fehler;
        m_strFehler = fehler ? fehler.message() : "";
    }
    return !fehler;
}

bool CWombat::Init(const SStart& start, IWombatCallback* callback) {
    if (start.rolle != NetzRolle::Server && start.rolle != NetzRolle::Client)
        return Pruefe(asio::error::invalid_argument);
    m_Start = start;
    m_pCallback = callback;
    // A client has nothing to derive yet, because the salt comes with the server's challenge.
    if (!IstServer()) return true;
    randombytes_buf(m_Vorlage.salz, sizeof m_Vorlage.salz);
    const auto schluessel = LeiteSchluesselAb(start.passwort, m_Vorlage.salz);
    if (!schluessel) return Pruefe(asio::error::no_memory);
    m_Schluessel = *schluessel;
    return true;
}

bool CWombat::InitNetwork() {
    if (!IstServer()) return true;
    asio::error_code fehler;
    // Each call returns its error, and the chain stops at the first one. Non-blocking mode matters
    // to Nimm, whose accept must fail at once when nobody is waiting instead of halting the round.
    if (m_Annahme.open(asio::ip::tcp::v4(), fehler) ||
        m_Annahme.set_option(asio::socket_base::reuse_address(true), fehler) ||
        m_Annahme.bind({asio::ip::address_v4(m_Start.adresse), m_Start.spielPort}, fehler) ||
        m_Annahme.listen(asio::socket_base::max_listen_connections, fehler) || m_Annahme.non_blocking(true, fehler)) {
        return Pruefe(fehler);
    }
    return true;
}

bool CWombat::OpenSession(const std::string& name) {
    // m_Suche holds a value only if opening worked, and that alone is what IsRunning and Pumpe go
    // by.
    if (!Pruefe(m_Suche.emplace(m_Io, m_Start, name).Oeffne())) m_Suche.reset();
    return IsRunning();
}

bool CWombat::SetOption(TransportOption option, std::uint32_t wert) {
    if (!m_Fristen.contains(option)) return Pruefe(asio::error::invalid_argument);
    m_Fristen[option] = std::chrono::milliseconds(wert);
    return true;
}

void CWombat::Publish(Daten info) {
    // Nothing is stored here without a session, so what is to be published has to be set after
    // OpenSession.
    if (m_Suche) m_Suche->SetInfo(info);
}

const SNetzwerkUser* CWombat::GetUserData(std::uint32_t netzId) const {
    const auto it = m_UserDaten.find(netzId == NETZ_SELBST ? m_u32EigeneId : netzId);
    return it == m_UserDaten.end() ? nullptr : &it->second;
}

void CWombat::Nimm() {
    for (std::size_t i = 0; i < MAX_ANNAHMEN_JE_RUNDE; ++i) {
        asio::error_code fehler;
        asio::ip::tcp::socket socket = m_Annahme.accept(fehler);
        // Any error ends the round's accepting; the usual one only says that no one else is
        // waiting.
        if (fehler) return;
        asio::error_code ohneAdresse;
        const asio::ip::address adresse = socket.remote_endpoint(ohneAdresse).address();
        // Refused without a word: it has not logged in, so nobody hears of it.
        if (!FindePlatz(adresse)) continue;
        const std::uint32_t id = ++m_u32LetzteVerbindung;
        SPartner& partner =
            m_Partner[id] = {std::make_shared<CLeitung>(std::move(socket), MAX_VOR_ANMELDUNG), false, m_Vorlage};
        partner.adresse = adresse;
        // The stamp keeps FindePlatz from giving this place away again before the next round has
        // read a greeting.
        partner.runde = m_u64Runde;
        partner.leitung->Starte();
        m_Meldungen.push_back([id](IWombatCallback& an) { an.OnConnected(id); });
    }
}

// Decides whether a newcomer may stay and closes a silent connection where one must make room. It
// charges both rates only for a new place; a swap made because the rates are used up costs
// nothing.
bool CWombat::FindePlatz(const asio::ip::address& adresse) {
    const auto jetzt = Uhr::now();
    if (m_NeueJeAdresse.size() >= MAX_GEMERKTE_ADRESSEN) {
        // An address whose rate is whole again is as good as unknown.
        for (auto it = m_NeueJeAdresse.begin(); it != m_NeueJeAdresse.end();) {
            it->second.Fuelle(jetzt, NEUE_JE_ADRESSE);
            // An emptied entry is whole again after 8 / 4 = 2 seconds, so only addresses seen very
            // recently survive this sweep.
            it = it->second.marken >= NEUE_JE_ADRESSE.vorrat ? m_NeueJeAdresse.erase(it) : std::next(it);
        }
    }
    SEimer& eigene = m_NeueJeAdresse.try_emplace(adresse, SEimer{NEUE_JE_ADRESSE.vorrat, jetzt}).first->second;
    eigene.Fuelle(jetzt, NEUE_JE_ADRESSE);
    m_NeueInsgesamt.Fuelle(jetzt, NEUE_INSGESAMT);

    // The waiting ones, and the oldest silent one of its own address and of all: IDs grow with the connections' age.
    std::size_t alle = 0, eigeneAnzahl = 0;
    std::optional<std::uint32_t> eigenerStiller, stiller;
    for (const auto& [id, partner] : m_Partner) {
        // Closed connections remain in the map until Pumpe has reported them, but they no longer
        // take up a place.
        if (partner.angemeldet || !partner.leitung->Offen()) continue;
        ++alle;
        const bool vonHier = partner.adresse == adresse;
        eigeneAnzahl += vonHier;
        if (partner.gegruesst || partner.runde == m_u64Runde) continue;
        // The map runs by rising ID, so the first match is the oldest.
        if (!stiller) stiller = id;
        if (vonHier && !eigenerStiller) eigenerStiller = id;
    }
    const auto weiche = [this](std::optional<std::uint32_t> id) {
        if (id) m_Partner.at(*id).leitung->Schliesse();
        return id.has_value();
    };

    // Half the store, 4 of 8, marks an address that has been quiet. It gets past an empty overall
    // rate, while one with 3 left has to wait for it.
    const bool ausgeruht = eigene.marken >= NEUE_JE_ADRESSE.vorrat / 2;
    if (eigene.marken < 1 || (m_NeueInsgesamt.marken < 1 && !ausgeruht)) return weiche(eigenerStiller);
    // At its share of four the address must give up a silent connection of its own. If all four
    // have greeted or are of this round, the newcomer is turned away.
    if (eigeneAnzahl >= MAX_UNANGEMELDETE_JE_ADRESSE && !weiche(eigenerStiller)) return false;
    // Only reached with room in the address's share: a swap above frees as much as it takes, so
    // the total needs no second look.
    if (eigeneAnzahl < MAX_UNANGEMELDETE_JE_ADRESSE && alle >= MAX_UNANGEMELDETE && !weiche(stiller)) return false;
    eigene.marken -= 1;
    // A quiet address can come here with less than one left overall, hence the floor at zero.
    m_NeueInsgesamt.marken = std::max(0.0, m_NeueInsgesamt.marken - 1);
    return true;
}

std::uint32_t CWombat::Connect(std::uint32_t adresse, std::uint16_t port) {
    // A client has one connection at a time. Even a closed one blocks a new attempt until Pumpe
    // has reported and erased it.
    if (IstServer() || m_Verbindet || !m_Partner.empty()) {
        Pruefe(asio::error::already_connected);
        return NETZ_NIEMAND;
    }
    const std::uint32_t verbindung = ++m_u32LetzteVerbindung;
    m_Verbindet.emplace(m_Io).async_connect(
        {asio::ip::address_v4(adresse), port}, [this, verbindung](asio::error_code fehler) {
            // After Abort, or after a newer attempt, the handler of the old one still runs. The
            // number and the empty socket tell it to report nothing.
            if (verbindung != m_u32LetzteVerbindung || !m_Verbindet) return;
            if (Pruefe(fehler)) {
                CLeitung& leitung = *(m_Partner[NETZ_SERVER].leitung =
                                          std::make_shared<CLeitung>(std::move(*m_Verbindet), MAX_VOR_ANMELDUNG));
                leitung.Starte();
                // The client speaks first: the server sends its challenge only in reply to this
                // greeting.
                leitung.Sende({.art = RahmenArt::Gruss});
                m_Meldungen.push_back([](IWombatCallback& an) { an.OnConnectSucceeded(); });
            } else {
                m_Meldungen.push_back([verbindung](IWombatCallback& an) { an.OnConnectFailed(verbindung); });
            }
            m_Verbindet.reset();
        });
    return verbindung;
}

bool CWombat::Abort(std::uint32_t verbindung) {
    // A server looks for the handle among its connections. A client knows only its latest attempt,
    // whether still connecting or already standing.
    const bool bekannt = IstServer() ? m_Partner.contains(verbindung)
                                     : verbindung == m_u32LetzteVerbindung && (m_Verbindet || !m_Partner.empty());
    if (!bekannt) return false;
    // Destroying the socket cancels a pending connect; its handler then finds m_Verbindet empty,
    // so no OnConnectFailed follows.
    m_Verbindet.reset();
    Disconnect(verbindung);
    return true;
}

// Sends a last frame and blocks for up to 500 ms until it is out, then closes. The partner stays
// in the map, so references and iterators held by callers remain valid; a later round of Pumpe
// erases it and reports the departure if there is one to report.
void CWombat::Verabschiede(SPartner& partner, RahmenArt art, Daten daten) {
    partner.leitung->Sende({.art = art}, daten);
    const auto frist = Uhr::now() + std::chrono::milliseconds(ABSCHIEDSFRIST_MS);
    while (partner.leitung->Sendet() && Uhr::now() < frist) {
        // Asio's context counts as stopped once it has run out of work, and would then return at
        // once without doing anything.
        m_Io.restart();
        m_Io.run_one_for(10ms);
    }
    partner.leitung->Schliesse();
    partner.abgang = &IWombatCallback::OnLoggedOut;
}

void CWombat::Disconnect(std::uint32_t netzId) {
    // A client knows its server only under NETZ_SERVER, so whichever ID it is given, it leaves.
    const auto it = m_Partner.find(IstServer() ? netzId : NETZ_SERVER);
    if (it != m_Partner.end()) Verabschiede(it->second, RahmenArt::Abschied);
}

void CWombat::Begruesse(SPartner& partner) {
    partner.gegruesst = true;
    // Restarts the clock: from here on the longer log-in limit applies, and FindePlatz no longer
    // treats the connection as silent.
    partner.seit = Uhr::now();
    randombytes_buf(partner.aufgabe.zufall, sizeof partner.aufgabe.zufall);
    partner.leitung->Sende({.art = RahmenArt::Aufgabe}, MitStand(AlsDaten(partner.aufgabe), m_Start.stand));
}

// Takes a server's connection through its two steps, first an empty greeting and then the proof.
// Anything else before the greeting closes it without a reply; anything else after it is refused.
void CWombat::PruefeAnmeldung(std::uint32_t id, SPartner& partner, const SRahmen& rahmen) {
    if (!partner.gegruesst) {
        if (rahmen.kopf.art == RahmenArt::Gruss && rahmen.daten.empty()) return Begruesse(partner);
        return partner.leitung->Schliesse();
    }
    const auto angemeldete =
        std::count_if(m_Partner.begin(), m_Partner.end(), [](const auto& p) { return p.second.angemeldet; });
    const auto stand = StandNach(rahmen.daten, crypto_auth_BYTES);
    // StandNach has a value only for data of exactly 36 bytes, so this order also ensures that the
    // verification has a whole proof to read.
    const bool bewiesen = rahmen.kopf.art == RahmenArt::Nachweis && stand &&
                          crypto_auth_verify(rahmen.daten.data(), partner.aufgabe.zufall, sizeof partner.aufgabe.zufall,
                                             m_Schluessel.data()) == 0;
    // A client of another layout is told this server's, so that its user learns why.
    if (bewiesen && *stand != m_Start.stand)
        return Verabschiede(partner, RahmenArt::Abgelehnt, MitStand({}, m_Start.stand));
    // A wrong proof and a full server get the same bare refusal. A client that has left still
    // counts until Pumpe has erased it.
    if (!bewiesen || angemeldete >= m_iPlaetze) return Verabschiede(partner, RahmenArt::Abgelehnt);
    partner.angemeldet = true;
    // Only now may frames be larger than those of the log-in.
    partner.leitung->SetGrenze(CLeitung::MAX_NACHRICHT_VOM_CLIENT);
    partner.leitung->Sende({.art = RahmenArt::Willkommen, .an = id});
    m_Meldungen.push_back([id](IWombatCallback& an) { an.OnLoggedIn(id); });
}

// The client's side of the log-in: it answers a challenge with a proof and takes its ID from the
// welcome. Every other path ends at the closing below, where `fremderStand` and `abgang` decide
// what MeldeAbgang tells the user.
void CWombat::MeldeDichAn(SPartner& server, const SRahmen& rahmen) {
    if (rahmen.kopf.art == RahmenArt::Willkommen) {
        server.angemeldet = true;
        server.leitung->SetGrenze(CLeitung::MAX_NACHRICHT);
        m_u32EigeneId = rahmen.kopf.an;
        return m_Meldungen.push_back([id = m_u32EigeneId](IWombatCallback& an) { an.OnLoggedIn(id); });
    }
    const bool aufgabe = rahmen.kopf.art == RahmenArt::Aufgabe;
    // A challenge of an older build's length names no layout.
    const auto stand = aufgabe && rahmen.daten.size() == sizeof(SAufgabe) ? std::optional<std::uint32_t>(0)
                                                                          : StandNach(rahmen.daten, sizeof(SAufgabe));
    // Equal layouts imply one of the two accepted lengths, so the data hold a whole SAufgabe to
    // copy.
    if (aufgabe && stand == m_Start.stand) {
        std::memcpy(&server.aufgabe, rahmen.daten.data(), sizeof(SAufgabe));
        // The slow derivation runs here, inside Pumpe, and holds up that one round of the client.
        if (const auto schluessel = LeiteSchluesselAb(m_Start.passwort, server.aufgabe.salz)) {
            std::uint8_t nachweis[crypto_auth_BYTES];
            crypto_auth(nachweis, server.aufgabe.zufall, sizeof server.aufgabe.zufall, schluessel->data());
            return server.leitung->Sende({.art = RahmenArt::Nachweis}, MitStand(nachweis, m_Start.stand));
        }
    } else if (aufgabe && stand) {
        server.fremderStand = stand;
    } else if (rahmen.kopf.art == RahmenArt::Abgelehnt) {
        server.fremderStand = StandNach(rahmen.daten, 0);
        server.abgang = &IWombatCallback::OnLoggedOut;
    }
    server.leitung->Schliesse();
}

// Handles a frame of a logged-in peer. A server first passes on messages and events meant for
// others; what concerns this end is queued for the callbacks, and an unknown kind closes the
// connection.
void CWombat::Empfange(std::uint32_t id, SPartner& partner, SRahmen rahmen) {
    SKopf& kopf = rahmen.kopf;
    if (IstServer()) {
        // Overwrites whatever sender the client wrote, and must come before Verteile, which uses
        // it to leave the sender out.
        kopf.von = id;
        const bool weiterzugeben = kopf.art == RahmenArt::Nachricht || kopf.art == RahmenArt::Ereignis;
        if (weiterzugeben && kopf.an != NETZ_SERVER) Verteile(kopf, rahmen.daten);
        // Frames for one other client end here, while those for NETZ_ALLE are also handled by the
        // server itself. Requests and answers are never passed on.
        if (weiterzugeben && kopf.an != NETZ_SERVER && kopf.an != NETZ_ALLE) return;
    }
    switch (kopf.art) {
    case RahmenArt::Anfrage:
    case RahmenArt::Nachricht:
        return m_Meldungen.push_back([this, id, rahmen = std::move(rahmen)](IWombatCallback& an) {
            const auto frager = m_Partner.find(id);
            // Noted on delivery and just before the callback, so that a Send from within OnReceive
            // finds the request it answers.
            if (rahmen.kopf.art == RahmenArt::Anfrage && frager != m_Partner.end()) {
                std::vector<SKopf>& offene = frager->second.offeneAnfragen;
                if (offene.size() >= MAX_OFFENE_ANFRAGEN) offene.erase(offene.begin());
                offene.push_back(rahmen.kopf);
            }
            an.OnReceive(rahmen.kopf.von, static_cast<NetzNachricht>(rahmen.kopf.typ), rahmen.daten);
        });
    case RahmenArt::Antwort:
    case RahmenArt::KeineAntwort:
        // Queued like a message, so that the asker has handled whatever was sent before the answer.
        return m_Meldungen.push_back([this, id, rahmen = std::move(rahmen)](IWombatCallback&) mutable {
            const auto it = m_Wartende.find(rahmen.kopf.nummer);
            // An answer counts only from a peer still being waited for; a second one, or one after
            // the Request has ended, is dropped.
            if (it == m_Wartende.end() || !it->second.ausstehend.erase(id)) return;
            if (rahmen.kopf.art == RahmenArt::Antwort) it->second.antwort = std::move(rahmen.daten);
        });
    case RahmenArt::Ereignis:
        return m_Meldungen.push_back(
            [kopf](IWombatCallback& an) { an.OnEvent(NETZ_SELBST, kopf.von, static_cast<NetzEreignis>(kopf.typ)); });
    case RahmenArt::Lebenszeichen: return;
    case RahmenArt::Abschied:
        partner.abgang = IstServer() ? &IWombatCallback::OnLoggedOut : &IWombatCallback::OnConnectionClosed;
        [[fallthrough]];
    default: partner.leitung->Schliesse();
    }
}

// Reads all complete frames of a peer and hands each to the log-in or to Empfange. The state is
// checked anew for each frame, so messages right behind a welcome are already treated as such.
void CWombat::Bediene(std::uint32_t id, SPartner& partner) {
    // What a peer sent before it vanished still counts; what follows a goodbye, ours or its own, does not.
    while (partner.abgang == &IWombatCallback::OnConnectionLost) {
        auto rahmen = partner.leitung->Nimm();
        if (!rahmen) return;
        if (partner.angemeldet)
            Empfange(id, partner, std::move(*rahmen));
        else if (IstServer())
            PruefeAnmeldung(id, partner, *rahmen);
        else
            MeldeDichAn(partner, *rahmen);
    }
}

void CWombat::PruefeFristen(SPartner& partner) {
    CLeitung& leitung = *partner.leitung;
    const auto jetzt = Uhr::now();
    // A client never sets `gegruesst` on its partner, so it is excepted here and has the full ten
    // seconds from connecting.
    if ((!partner.angemeldet &&
         jetzt - partner.seit > (partner.gegruesst || !IstServer() ? ANMELDEFRIST : GRUSSFRIST)) ||
        jetzt - leitung.ZuletztGehoert() > m_Fristen[TransportOption::Schweigefrist] ||
        (leitung.Sendet() && jetzt - leitung.ZuletztGesendet() > m_Fristen[TransportOption::Sendefrist])) {
        leitung.Schliesse();
    } else if (partner.angemeldet && !leitung.Sendet() && jetzt - leitung.ZuletztGesendet() > LEBENSZEICHEN_ABSTAND) {
        leitung.Sende({.art = RahmenArt::Lebenszeichen});
    }
}

// Queues the news of a departure behind the messages the peer had sent. A server keeps quiet about
// a connection that never logged in; a client then learns whether it was the layout, a refusal or
// a failed connection.
void CWombat::MeldeAbgang(std::uint32_t id, const SPartner& partner) {
    if (partner.angemeldet) {
        m_Meldungen.push_back([this, id, abgang = partner.abgang](IWombatCallback& an) {
            // Takes the peer out of every waiting Request, which then need not run into its time
            // limit. The user data are gone before the callback runs.
            for (auto& [nummer, wartender] : m_Wartende) wartender.ausstehend.erase(id);
            m_UserDaten.erase(id);
            (an.*abgang)(IstServer() ? id : m_u32EigeneId);
        });
    } else if (!IstServer() && partner.fremderStand) {
        m_Meldungen.push_back([stand = *partner.fremderStand](IWombatCallback& an) { an.OnAndererStand(stand); });
    } else if (!IstServer() && partner.abgang == &IWombatCallback::OnLoggedOut) {
        m_Meldungen.push_back(
            [](IWombatCallback& an) { an.OnEvent(NETZ_SELBST, NETZ_SERVER, NetzEreignis::AnmeldungAbgelehnt); });
    } else if (!IstServer()) {
        m_Meldungen.push_back(
            [verbindung = m_u32LetzteVerbindung](IWombatCallback& an) { an.OnConnectFailed(verbindung); });
    }
}

// One round of work without any callbacks, which is why the loop over m_Partner can trust its
// iterator: Disconnect or Request called by a user never runs inside it.
void CWombat::Pumpe(std::chrono::milliseconds wartezeit) {
    constexpr int SCHRITTE_JE_RUNDE = 4096;
    if (!m_Suche) return;
    m_Io.restart();
    // Waits for at most one event; the loop below then takes what else is ready, up to a fixed
    // number, so that steady traffic cannot hold the round open.
    if (wartezeit > 0ms) m_Io.run_one_for(wartezeit);
    for (int i = 0; i < SCHRITTE_JE_RUNDE && m_Io.poll_one(); ++i) {
    }

    // Before new connections are taken, those already there have said what they sent, a greeting among it.
    for (auto it = m_Partner.begin(); it != m_Partner.end();) {
        // Read before serving: a connection that closes during this round is served once more in
        // the next, and only then reported and erased.
        const bool warOffen = it->second.leitung->Offen();
        Bediene(it->first, it->second);
        PruefeFristen(it->second);
        if (!warOffen) MeldeAbgang(it->first, it->second);
        it = warOffen ? std::next(it) : m_Partner.erase(it);
    }
    if (IstServer()) {
        Nimm();
        m_Suche->Beantworte();
    } else if (m_Partner.empty()) {
        m_Suche->Suche(m_Fristen[TransportOption::Suchabstand], m_Meldungen);
    }
    ++m_u64Runde;
}

bool CWombat::StelleEineZu() {
    if (m_Meldungen.empty()) return false;
    // Taken out of the queue before it runs, because the callback may call Request, which delivers
    // further entries itself.
    const auto meldung = std::move(m_Meldungen.front());
    m_Meldungen.pop_front();
    meldung(*m_pCallback);
    return true;
}

void CWombat::Poll() {
    Pumpe(0ms);
    // Only as many as were waiting at the start: what callbacks add is left for the next Poll, so
    // callbacks that keep adding cannot hold it forever.
    for (std::size_t n = m_Meldungen.size(); n > 0 && StelleEineZu(); --n) {
    }
}

// Sends one frame to everyone it is meant for. A client gives everything to its server, which
// passes it on; a server picks by `kopf.an` and leaves out the sender.
bool CWombat::Verteile(const SKopf& kopf, Daten daten) {
    if (daten.size() > CLeitung::MAX_NACHRICHT) return Pruefe(asio::error::message_size);
    // A server's message to all succeeds even with no client there; any other needs at least one
    // open, logged-in receiver.
    bool erreicht = IstServer() && kopf.an == NETZ_ALLE;
    // Built once, however many it goes to.
    CLeitung::Rahmen rahmen;
    for (auto& [id, partner] : m_Partner) {
        const bool gemeint = !IstServer() || ((kopf.an == NETZ_ALLE || kopf.an == id) && kopf.von != id);
        if (!gemeint || !partner.angemeldet || !partner.leitung->Offen()) continue;
        if (!rahmen) rahmen = CLeitung::Baue(kopf, daten);
        partner.leitung->Sende(rahmen);
        erreicht = true;
    }
    return erreicht || Pruefe(asio::error::not_connected);
}

// Finds the number under which the asker waits and forgets the request, so that each is answered
// once. With types A, B, A open, an answer of type A goes to the last one.
std::optional<std::uint16_t> CWombat::NimmOffeneAnfrage(std::uint32_t an, NetzNachricht antwort) {
    const auto partner = m_Partner.find(an);
    if (partner == m_Partner.end()) return std::nullopt;
    // Handlers nest, so the latest request is answered first.
    std::vector<SKopf>& offene = partner->second.offeneAnfragen;
    for (auto it = offene.end(); it != offene.begin();) {
        if ((--it)->antwortTyp != static_cast<std::uint16_t>(antwort)) continue;
        const std::uint16_t nummer = it->nummer;
        offene.erase(it);
        return nummer;
    }
    return std::nullopt;
}

bool CWombat::Send(std::uint32_t an, Daten daten, NetzNachricht typ) {
    // If this peer waits for an answer of this type, the message becomes that answer; otherwise it
    // is an ordinary message with number 0.
    const auto nummer = NimmOffeneAnfrage(an, typ);
    return Verteile({0, nummer ? RahmenArt::Antwort : RahmenArt::Nachricht, static_cast<std::uint16_t>(typ),
                     m_u32EigeneId, an, nummer.value_or(0)},
                    daten);
}

void CWombat::Decline(std::uint32_t an, NetzNachricht antwort) {
    // Without a matching open request nothing is sent.
    if (const auto nummer = NimmOffeneAnfrage(an, antwort))
        Verteile({0, RahmenArt::KeineAntwort, 0, m_u32EigeneId, an, *nummer}, {});
}

bool CWombat::Notify(std::uint32_t an, NetzEreignis ereignis) {
    return Verteile({0, RahmenArt::Ereignis, static_cast<std::uint16_t>(ereignis), m_u32EigeneId, an}, {});
}

// Sends the request and keeps network and callbacks going until every asked peer has answered,
// declined or left, or time is up. The result is the answer that came last, or none if there was
// none.
std::optional<Bytes> CWombat::Request(std::uint32_t an, Daten daten, NetzNachricht anfrage, NetzNachricht antwort) {
    std::set<std::uint32_t> gefragte;
    for (const auto& [id, partner] : m_Partner) {
        if (partner.angemeldet && (an == id || an == NETZ_ALLE)) gefragte.insert(id);
    }
    // With no clients a server's question to all is settled by an empty answer; any other question
    // without a receiver has failed.
    if (gefragte.empty()) return IstServer() && an == NETZ_ALLE ? std::optional(Bytes()) : std::nullopt;
    const std::uint16_t nummer = ++m_u16LetzteAnfrage;
    if (!Verteile({0, RahmenArt::Anfrage, static_cast<std::uint16_t>(anfrage), m_u32EigeneId, an, nummer,
                   static_cast<std::uint16_t>(antwort)},
                  daten)) {
        return std::nullopt;
    }

    // The reference stays valid although nested requests add and remove entries of their own, as a
    // map does not move its elements.
    SWartender& wartender = m_Wartende[nummer] = {gefragte};
    const auto frist = Uhr::now() + m_Fristen[TransportOption::Antwortfrist];
    while (!wartender.ausstehend.empty()) {
        // Queued entries go first, and the time is looked at only when the queue is empty, so an
        // answer that has already been read still counts.
        if (StelleEineZu()) continue;
        if (Uhr::now() >= frist) break;
        Pumpe(5ms);
    }
    for (const std::uint32_t saeumiger : wartender.ausstehend) {
        Pruefe(asio::error::timed_out);
        // The check keeps the lookup from creating an entry without a connection. The departure is
        // then reported as a lost connection.
        if (IstServer() && m_Partner.contains(saeumiger)) m_Partner[saeumiger].leitung->Schliesse();
    }
    // Takes out the entry together with the answer; anything arriving later under this number
    // finds no one waiting.
    return std::move(m_Wartende.extract(nummer).mapped().antwort);
}

bool CWombat::Flush(std::uint32_t an, std::uint32_t millisekunden) {
    const auto sendet = [&](const auto& p) {
        // A client has only its server to wait for, so there `an` makes no difference.
        return (an == NETZ_ALLE || an == p.first || !IstServer()) && p.second.leitung->Sendet();
    };
    const auto frist = Uhr::now() + std::chrono::milliseconds(millisekunden);
    while (std::any_of(m_Partner.begin(), m_Partner.end(), sendet)) {
        if (Uhr::now() >= frist) return false;
        // Drives only Asio: no frames are handled and no callbacks run while it waits.
        m_Io.restart();
        m_Io.run_one_for(5ms);
    }
    return true;
}

} // namespace
} // namespace NWombat

std::unique_ptr<IWombatApi> Wombat_CreateAPI() {
    // Only a negative value is a failure; libsodium returns 1 when it was already set up, so a
    // second call here is fine.
    if (sodium_init() < 0) return nullptr;
    try {
        return std::make_unique<NWombat::CWombat>();
    } catch (const std::system_error&) {
        return nullptr;
    }
}

std::optional<std::uint32_t> LiesIpAdresse(const std::string& text) {
    asio::error_code fehler;
    // Only parses the dotted form; a host name is not looked up and gives no value.
    const auto adresse = asio::ip::make_address_v4(text, fehler);
    return fehler ? std::nullopt : std::optional(adresse.to_uint());
}
