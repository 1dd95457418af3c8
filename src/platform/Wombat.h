#pragma once

#include "spielkern/Netzwerk.h"
#include "spielkern/SavegameHeader.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A session that answered a search.
struct SWombatSitzung {
    std::string name;
    std::uint32_t adresse = 0;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> info; ///< What its server has published.
};

/// What the network library tells its user. Callbacks run only inside Poll and Request, and may call both.
class IWombatCallback {
public:
    /// A server has a new connection, which has yet to log in.
    virtual void OnConnected(std::uint32_t verbindung) = 0;
    /// A client's attempt under that handle failed, or its connection ended before it logged in.
    virtual void OnConnectFailed(std::uint32_t verbindung) = 0;
    /// A client's connection stands, and its log-in follows.
    virtual void OnConnectSucceeded() = 0;
    /// A client's log-in ended because the server writes and reads its records in another layout than this end: each
    /// would misread the other. `serverStand` is the server's layout, 0 for a server that names none.
    virtual void OnAndererStand(std::uint32_t serverStand) = 0;
    /// A log-in succeeded; reported at both ends, a client getting its own ID.
    virtual void OnLoggedIn(std::uint32_t netzId) = 0;
    // A departure is reported once, by one of these three; a client that loses its server gets its own ID.
    virtual void OnLoggedOut(std::uint32_t netzId) = 0;
    virtual void OnConnectionLost(std::uint32_t netzId) = 0;
    virtual void OnConnectionClosed(std::uint32_t netzId) = 0;
    /// The sender is stamped by the server and cannot be forged.
    virtual void OnReceive(std::uint32_t absender, NetzNachricht typ, std::span<const std::uint8_t> daten) = 0;
    /// A peer's event notice, or the library's own (a refused log-in, from NETZ_SERVER).
    virtual void OnEvent(std::uint32_t betroffener, std::uint32_t absender, NetzEreignis ereignis) = 0;
    // A searching client's view of the sessions: one newly answering, one gone silent, one whose published
    // information changed, and the end of the first round of questions.
    virtual void OnSessionFound(const SWombatSitzung& sitzung) = 0;
    virtual void OnSessionLost(const std::string& name) = 0;
    virtual void OnSessionUpdated(const SWombatSitzung& sitzung) = 0;
    virtual void OnSearchDone() = 0;

protected:
    ~IWombatCallback() = default;
};

/// The network library: reliable, ordered messages over TCP between a server and its clients, and UDP to find sessions.
class IWombatApi {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Daten = std::span<const std::uint8_t>;

    struct SStart {
        NetzRolle rolle = NetzRolle::Client;
        std::uint32_t adresse = 0; ///< Where a server listens and a client searches; 0 for everywhere.
        std::uint16_t spielPort = 0;
        std::uint16_t ersterSitzungsPort = 0;
        std::uint16_t letzterSitzungsPort = 0;
        std::u16string passwort;
        /// The layout in which this end writes and reads the game's records, the savegame version of its build; the
        /// two ends of a connection must share it.
        std::uint32_t stand = CSavegameHeader::VERSION;
    };

    /// Says goodbye to its peers.
    virtual ~IWombatApi() = default;

    /// Takes the role, addresses and password; a server derives its log-in key here.
    virtual bool Init(const SStart& start, IWombatCallback* callback) = 0;
    /// A server begins to listen.
    virtual bool InitNetwork() = 0;
    /// A server begins to answer searches, and a client to search.
    virtual bool OpenSession(const std::string& name) = 0;
    /// Sets one of the time limits, in milliseconds; false for an option that is not a time limit.
    virtual bool SetOption(TransportOption option, std::uint32_t wert) = 0;
    /// Whether a session is open: before that, Poll does nothing and no connection makes progress.
    virtual bool IsRunning() const = 0;
    /// Moves the connections on and runs the callbacks of what has happened since the last call.
    virtual void Poll() = 0;

    // The last failure, as a code (0 for none) and as text; ResetError forgets it.
    virtual int GetStatus() const = 0;
    virtual const char* GetError() const = 0;
    virtual void ResetError() = 0;

    /// How many clients a server lets log in.
    virtual void SetClientPlaces(int plaetze) = 0;
    /// What a server's answers to searches carry.
    virtual void Publish(Daten info) = 0;

    /// Begins to join; the connection's handle, or NETZ_NIEMAND.
    virtual std::uint32_t Connect(std::uint32_t adresse, std::uint16_t port) = 0;
    /// Gives up a connection by its handle; false for one not known.
    virtual bool Abort(std::uint32_t verbindung) = 0;
    /// A server removes that client; a client leaves.
    virtual void Disconnect(std::uint32_t netzId) = 0;
    /// The user behind a network ID, kept until he leaves; NETZ_SELBST asks for one's own.
    virtual void SetUserData(std::uint32_t netzId, const SNetzwerkUser& user) = 0;
    virtual const SNetzwerkUser* GetUserData(std::uint32_t netzId) const = 0;

    /// A client's message to NETZ_ALLE reaches the server and the other clients.
    virtual bool Send(std::uint32_t an, Daten daten, NetzNachricht typ) = 0;
    /// Sends an event notice, which carries no data.
    virtual bool Notify(std::uint32_t an, NetzEreignis ereignis) = 0;
    /// Waits for the answer, for NETZ_ALLE from every client. A server drops a client that lets it wait too long.
    virtual std::optional<Bytes> Request(std::uint32_t an, Daten daten, NetzNachricht anfrage,
                                         NetzNachricht antwort) = 0;
    /// Tells a peer that its request will get no answer, so that it need not wait.
    virtual void Decline(std::uint32_t an, NetzNachricht antwort) = 0;
    /// Waits until what was sent to that peer has left.
    virtual bool Flush(std::uint32_t an, std::uint32_t millisekunden) = 0;
};

/// Null when the library cannot start.
std::unique_ptr<IWombatApi> Wombat_CreateAPI();

/// "a.b.c.d" as a number, first byte highest.
std::optional<std::uint32_t> LiesIpAdresse(const std::string& text);
