#pragma once

// The parts of the network library below sessions: one TCP connection, and the UDP search for sessions.

#include "platform/Wombat.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <map>

namespace NWombat {

using Bytes = IWombatApi::Bytes;
using Daten = IWombatApi::Daten;
using Uhr = std::chrono::steady_clock;

enum class RahmenArt : std::uint16_t {
    Aufgabe,    ///< Server to client: the password's salt and a random challenge.
    Nachweis,   ///< The client's proof that it knows the password.
    Willkommen, ///< `an` is the client's new ID.
    Abgelehnt,
    Nachricht,
    Anfrage,
    Antwort,
    KeineAntwort,
    Ereignis,
    Lebenszeichen,
    Abschied,
    Gruss, ///< A client's first frame, at once on connecting: the server answers it with the challenge.
};

/// What precedes every payload on a connection.
struct SKopf {
    std::uint32_t laenge = 0;
    RahmenArt art = RahmenArt::Nachricht;
    std::uint16_t typ = 0;
    std::uint32_t von = 0;
    std::uint32_t an = 0;
    std::uint16_t nummer = 0; ///< Pairs an answer with its request.
    std::uint16_t antwortTyp = 0;
};
static_assert(sizeof(SKopf) == 20);

struct SRahmen {
    SKopf kopf;
    Bytes daten;
};

/// A TCP connection that carries frames. It only buffers: its owner takes the frames out.
class CLeitung : public std::enable_shared_from_this<CLeitung> {
public:
    /// What a server sends: the whole game is one frame.
    static constexpr std::size_t MAX_NACHRICHT = 128u << 20;
    /// What a server takes from a logged-in client in one frame: its commands, chat and newspaper. With the frame
    /// read ahead and the one being handed on, a client costs the server at most about twice this.
    static constexpr std::size_t MAX_NACHRICHT_VOM_CLIENT = 6u << 20;
    /// A frame built once, for every connection it goes to.
    using Rahmen = std::shared_ptr<const Bytes>;

    /// `grenze`: the longest frame this end takes from the other.
    CLeitung(asio::ip::tcp::socket socket, std::size_t grenze);

    static Rahmen Baue(SKopf kopf, Daten daten = {});
    void Starte();
    void Sende(SKopf kopf, Daten daten = {}) { Sende(Baue(kopf, daten)); }
    void Sende(Rahmen rahmen);
    void Schliesse();
    void SetGrenze(std::size_t grenze);
    /// The next complete frame. One that announces more than the limit closes the connection.
    std::optional<SRahmen> Nimm();

    bool Offen() const { return m_Socket.is_open(); }
    bool Sendet() const { return Offen() && !m_Ausgang.empty(); }
    Uhr::time_point ZuletztGehoert() const { return m_Gehoert; }
    Uhr::time_point ZuletztGesendet() const { return m_Gesendet; }

private:
    void Lies();
    void Raeume();
    void Schreibe();
    std::size_t Ungenommen() const { return m_Eingang.size() - m_Entnommen; }

    asio::ip::tcp::socket m_Socket;
    std::size_t m_Grenze;
    std::array<std::uint8_t, 65536> m_Puffer{};
    Bytes m_Eingang;
    std::size_t m_Entnommen = 0;
    /// Reading waits while a whole frame lies ready, so that a peer cannot make the buffer grow beyond one frame.
    bool m_bLiest = false;
    std::deque<Rahmen> m_Ausgang;
    std::size_t m_Geschrieben = 0;
    std::size_t m_Wartend = 0; ///< Bytes still to go of the frames that count against a peer that does not read.
    Uhr::time_point m_Gehoert = Uhr::now();
    Uhr::time_point m_Gesendet = Uhr::now();
};

/// Finds sessions, or lets one be found. Its socket never blocks.
class CSitzungssuche {
public:
    using Meldungen = std::deque<std::function<void(IWombatCallback&)>>;

    CSitzungssuche(asio::io_context& io, IWombatApi::SStart start, std::string name);

    asio::error_code Oeffne();
    void SetInfo(Daten info) { m_Info.assign(info.begin(), info.end()); }
    /// A server's turn.
    void Beantworte();
    /// A client's turn.
    void Suche(std::chrono::milliseconds abstand, Meldungen& meldungen);

private:
    struct SFund {
        SWombatSitzung sitzung;
        int versaeumt = 0;
    };

    void Frage();
    void NimmAntworten(Meldungen& meldungen);

    asio::ip::udp::socket m_Socket;
    IWombatApi::SStart m_Start;
    std::string m_strName;
    Bytes m_Info;
    std::map<std::string, SFund> m_Funde;
    Uhr::time_point m_LetzteFrage;
    int m_iFragen = 0;
};

} // namespace NWombat
