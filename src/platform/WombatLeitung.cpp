/*
 * Moves length-prefixed frames over an asynchronous TCP connection and exchanges fixed-size UDP
 * packets to find sessions. Received chunks gather in m_Eingang until Nimm cuts a frame out of
 * them; taking a frame can restart a read that paused because enough lay ready. Outgoing frames
 * queue in m_Ausgang and are written one after another. The search is polled instead: a server
 * calls Beantworte and a client calls Suche, which queues its findings as Meldungen. A CLeitung
 * must be owned by a shared_ptr before Starte, since its pending handlers keep it alive.
 */
#include "platform/WombatLeitung.h"

#include "platform/Text.h"

#include <cstring>

namespace NWombat {
namespace {

/// What may wait for a peer that does not read: after that it is dropped. A frame larger than this (the whole game,
/// built once for every client) is not counted, so that it never pushes anybody out.
constexpr std::size_t MAX_WARTEND = 16u << 20;
/// A buffer this large that holds much less than it could is given back once a frame is taken out.
constexpr std::size_t BEHALTENER_EINGANG = 1u << 20;
constexpr std::size_t MAX_FUNDE = 256;
// An answer sets the count back to 0 and every question raises it, so a silent session goes 1, 2,
// 3 and is lost at 4, when three questions have gone unanswered.
constexpr int MAX_VERSAEUMT = 3;
constexpr int PAKETE_JE_RUNDE = 64;

/// Question and answer have the same size, so that a forged question gains an attacker nothing.
struct SSuchpaket {
    static constexpr std::uint32_t FRAGE = 0x3f4b5053;
    static constexpr std::uint32_t ANTWORT = 0x214b5053;

    std::uint32_t kennung = FRAGE;
    std::uint16_t spielPort = 0;
    std::uint16_t infoLaenge = 0;
    char name[32] = {};
    std::uint8_t info[256] = {};
};

bool Empfange(asio::ip::udp::socket& socket, SSuchpaket& paket, asio::ip::udp::endpoint& von) {
    asio::error_code fehler;
    // A datagram of another size gets the mark 0, which callers skip without ending their loop; an
    // error, such as an empty queue on the non-blocking socket, ends it.
    if (socket.receive_from(asio::buffer(&paket, sizeof paket), von, 0, fehler) != sizeof paket) paket.kennung = 0;
    return !fehler;
}

void Schicke(asio::ip::udp::socket& socket, const SSuchpaket& paket, const asio::ip::udp::endpoint& an) {
    asio::error_code egal;
    socket.send_to(asio::buffer(&paket, sizeof paket), an, 0, egal);
}

} // namespace

CLeitung::CLeitung(asio::ip::tcp::socket socket, std::size_t grenze) : m_Socket(std::move(socket)), m_Grenze(grenze) {}

CLeitung::Rahmen CLeitung::Baue(SKopf kopf, Daten daten) {
    kopf.laenge = static_cast<std::uint32_t>(daten.size());
    auto rahmen = std::make_shared<Bytes>(sizeof kopf + daten.size());
    std::memcpy(rahmen->data(), &kopf, sizeof kopf);
    std::copy(daten.begin(), daten.end(), rahmen->begin() + sizeof kopf);
    return rahmen;
}

void CLeitung::Starte() {
    asio::error_code egal;
    m_Socket.set_option(asio::ip::tcp::no_delay(true), egal);
    Lies();
}

// Pending reads and writes then complete with an error, while bytes already received stay and can
// still be taken with Nimm.
void CLeitung::Schliesse() {
    asio::error_code egal;
    m_Socket.close(egal);
}

void CLeitung::Lies() {
    m_bLiest = true;
    m_Socket.async_read_some(
        asio::buffer(m_Puffer), [this, selbst = shared_from_this()](asio::error_code fehler, std::size_t n) {
            m_bLiest = false;
            if (fehler) return Schliesse();
            // Taken bytes are dropped here, once per read, so that taking several small frames
            // from one chunk does not shift the rest each time.
            m_Eingang.erase(m_Eingang.begin(),
                            m_Eingang.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_Entnommen, 0)));
            m_Eingang.insert(m_Eingang.end(), m_Puffer.begin(), m_Puffer.begin() + n);
            m_Gehoert = Uhr::now();
            // Reading pauses once a frame of the largest size would fit: with a limit of 1000, at
            // 1020 unread bytes. Raeume resumes it.
            if (Ungenommen() < sizeof(SKopf) + m_Grenze) Lies();
        });
}

std::optional<SRahmen> CLeitung::Nimm() {
    const Daten vorrat = Daten(m_Eingang).subspan(m_Entnommen);
    if (vorrat.size() < sizeof(SKopf)) return std::nullopt;
    SRahmen rahmen;
    std::memcpy(&rahmen.kopf, vorrat.data(), sizeof(SKopf));
    if (rahmen.kopf.laenge > m_Grenze) Schliesse();
    // Also catches a frame that is still incomplete: with 60 payload bytes here and 80 announced,
    // nothing is taken and the header is read again next time.
    if (rahmen.kopf.laenge > std::min(m_Grenze, vorrat.size() - sizeof(SKopf))) return std::nullopt;
    const Daten inhalt = vorrat.subspan(sizeof(SKopf), rahmen.kopf.laenge);
    rahmen.daten.assign(inhalt.begin(), inhalt.end());
    m_Entnommen += sizeof(SKopf) + inhalt.size();
    // Comes after the copy, because it may replace the buffer that inhalt points into.
    Raeume();
    return rahmen;
}

void CLeitung::SetGrenze(std::size_t grenze) {
    m_Grenze = grenze;
    Raeume();
}

void CLeitung::Raeume() {
    // No buffer outlives its frame: what is left of a large one moves into one of its own size.
    if (m_Eingang.capacity() > BEHALTENER_EINGANG && Ungenommen() < m_Eingang.capacity() / 4) {
        m_Eingang = Bytes(m_Eingang.begin() + static_cast<std::ptrdiff_t>(m_Entnommen), m_Eingang.end());
        m_Entnommen = 0;
    }
    if (!m_bLiest && Offen() && Ungenommen() < sizeof(SKopf) + m_Grenze) Lies();
}

void CLeitung::Sende(Rahmen rahmen) {
    if (!Offen()) return;
    // With 15 MiB waiting, a frame of 2 MiB closes the connection, while one of 40 MiB is queued
    // uncounted.
    if (rahmen->size() <= MAX_WARTEND && m_Wartend + rahmen->size() > MAX_WARTEND) return Schliesse();
    if (rahmen->size() <= MAX_WARTEND) m_Wartend += rahmen->size();
    m_Ausgang.push_back(std::move(rahmen));
    // More than one entry means a write is already under way, and its handler goes on with the
    // queue; a second write would mix the bytes of two frames.
    if (m_Ausgang.size() == 1) Schreibe();
}

void CLeitung::Schreibe() {
    m_Gesendet = Uhr::now();
    // The queue's front keeps the bytes alive during the write. After 50 of 120 bytes, the next
    // write starts at offset 50.
    const auto rest = asio::buffer(*m_Ausgang.front()) + m_Geschrieben;
    m_Socket.async_write_some(rest, [this, selbst = shared_from_this()](asio::error_code fehler, std::size_t n) {
        // After a failed write the reading side still takes what the peer sent last, and then closes.
        if (fehler) return;
        if (m_Ausgang.front()->size() <= MAX_WARTEND) m_Wartend -= n;
        m_Geschrieben += n;
        if (m_Geschrieben == m_Ausgang.front()->size()) {
            m_Ausgang.pop_front();
            m_Geschrieben = 0;
        }
        if (!m_Ausgang.empty()) Schreibe();
    });
}

CSitzungssuche::CSitzungssuche(asio::io_context& io, IWombatApi::SStart start, std::string name)
    : m_Socket(io), m_Start(std::move(start)), m_strName(std::move(name)) {}

asio::error_code CSitzungssuche::Oeffne() {
    asio::error_code fehler;
    if (m_Socket.open(asio::ip::udp::v4(), fehler) || m_Socket.non_blocking(true, fehler)) return fehler;
    if (m_Start.rolle == NetzRolle::Client) return m_Socket.set_option(asio::socket_base::broadcast(true), fehler);
    // Several servers on one computer each take a port of the range.
    for (int port = m_Start.ersterSitzungsPort; port <= m_Start.letzterSitzungsPort; ++port) {
        if (!m_Socket.bind({asio::ip::address_v4(m_Start.adresse), static_cast<std::uint16_t>(port)}, fehler)) break;
    }
    return fehler;
}

void CSitzungssuche::Beantworte() {
    SSuchpaket frage;
    asio::ip::udp::endpoint von;
    for (int i = 0; i < PAKETE_JE_RUNDE && Empfange(m_Socket, frage, von); ++i) {
        if (frage.kennung != SSuchpaket::FRAGE || m_Info.empty()) continue;
        SSuchpaket antwort{SSuchpaket::ANTWORT, m_Start.spielPort,
                           static_cast<std::uint16_t>(std::min(m_Info.size(), sizeof frage.info))};
        InFeld(antwort.name, m_strName);
        std::copy_n(m_Info.begin(), antwort.infoLaenge, antwort.info);
        Schicke(m_Socket, antwort, von);
    }
}

void CSitzungssuche::Frage() {
    using asio::ip::address_v4;
    // An int counter gets past a last port of 65535, where a 16-bit one would wrap to 0 and loop
    // on.
    for (int nummer = m_Start.ersterSitzungsPort; nummer <= m_Start.letzterSitzungsPort; ++nummer) {
        const auto port = static_cast<std::uint16_t>(nummer);
        // Address 0 asks this computer and the local network; a server reached both ways answers
        // twice, and the second, equal answer reports nothing.
        Schicke(m_Socket, {}, {m_Start.adresse ? address_v4(m_Start.adresse) : address_v4::loopback(), port});
        if (!m_Start.adresse) Schicke(m_Socket, {}, {address_v4::broadcast(), port});
    }
}

void CSitzungssuche::NimmAntworten(Meldungen& meldungen) {
    SSuchpaket antwort;
    asio::ip::udp::endpoint von;
    for (int i = 0; i < PAKETE_JE_RUNDE && Empfange(m_Socket, antwort, von); ++i) {
        if (antwort.kennung != SSuchpaket::ANTWORT || antwort.infoLaenge > sizeof antwort.info) continue;
        const SWombatSitzung sitzung{AusFeld(antwort.name), von.address().to_v4().to_uint(), antwort.spielPort,
                                     Bytes(antwort.info, antwort.info + antwort.infoLaenge)};
        const auto bekannt = m_Funde.find(sitzung.name);
        if (bekannt == m_Funde.end()) {
            if (m_Funde.size() >= MAX_FUNDE) continue;
            meldungen.push_back([sitzung](IWombatCallback& an) { an.OnSessionFound(sitzung); });
        } else if (bekannt->second.sitzung.info != sitzung.info) {
            meldungen.push_back([sitzung](IWombatCallback& an) { an.OnSessionUpdated(sitzung); });
        }
        m_Funde[sitzung.name] = {sitzung};
    }
}

void CSitzungssuche::Suche(std::chrono::milliseconds abstand, Meldungen& meldungen) {
    NimmAntworten(meldungen);
    if (m_iFragen > 0 && Uhr::now() - m_LetzteFrage < abstand) return;
    // True at the second question, so the answers to the first have had one abstand to arrive, and
    // their messages stand before this one.
    if (m_iFragen++ == 1) meldungen.push_back([](IWombatCallback& an) { an.OnSearchDone(); });
    for (auto it = m_Funde.begin(); it != m_Funde.end();) {
        const bool verloren = ++it->second.versaeumt > MAX_VERSAEUMT;
        // The name is copied into the message, since the entry is erased before the message runs.
        if (verloren) meldungen.push_back([name = it->first](IWombatCallback& an) { an.OnSessionLost(name); });
        it = verloren ? m_Funde.erase(it) : std::next(it);
    }
    m_LetzteFrage = Uhr::now();
    Frage();
}

} // namespace NWombat
