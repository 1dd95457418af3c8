#pragma once

#include "foundation/Basis.h"
#include "platform/Wombat.h"
#include "spielkern/IZorna.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CSpielstand;
class CZornaSignalPacket;
enum class TextArt : std::uint8_t;

/// The network session. The facade owns one even in a game without network, where it is never started.
class CZorna final : public IZorna, private IWombatCallback {
public:
    using Bytes = std::vector<std::uint8_t>;

    CZorna();
    ~CZorna();

    /// While a method of this object has handed control to a front end's slot, by a signal or by the transport's
    /// callbacks that carry out a peer's messages, the session is neither ended nor started anew: the method goes on
    /// with it once the slot returns.
    bool ImAufruf() const { return m_iImAufruf > 0 || inDispatch > 0; }
    /// Marks a call of the session's that may reach a slot, for as long as it lives.
    class CAufruf {
    public:
        explicit CAufruf(CZorna* zorna) : m_pZorna(zorna) {
            if (m_pZorna) ++m_pZorna->m_iImAufruf;
        }
        ~CAufruf() {
            if (m_pZorna) --m_pZorna->m_iImAufruf;
        }
        CAufruf(const CAufruf&) = delete;
        CAufruf& operator=(const CAufruf&) = delete;

    private:
        CZorna* m_pZorna;
    };

    /// Holds back every message that arrives while it lives, as a blocking request does, until the next poll after
    /// the last hold has ended: for a caller that keeps objects of the world across a wait for a peer's answer, which
    /// the peer's other messages could change or delete meanwhile.
    class CHalteNachrichten {
    public:
        explicit CHalteNachrichten(CZorna* zorna) : m_pZorna(zorna) { ++m_pZorna->blockingDepth; }
        ~CHalteNachrichten() { --m_pZorna->blockingDepth; }
        CHalteNachrichten(const CHalteNachrichten&) = delete;
        CHalteNachrichten& operator=(const CHalteNachrichten&) = delete;

    private:
        CZorna* m_pZorna;
    };

    /// For the answer to a request that held the server's other messages back: when some came meanwhile, the answer
    /// is queued behind them, to be read at the next poll as the message of its type, so that the world takes the
    /// server's messages in the order it sent them; false when none came, and the caller reads the answer at once.
    bool StelleHinterGehaltene(NetzNachricht typ, const Bytes& antwort);

    /// True when the session runs.
    bool Start(const SNetzwerkKonfiguration& konfiguration);
    /// Ends the session: the transport goes, and with it the sessions found and the peers known.
    void Shutdown();

    // The three states of a session; a server tells its clients.
    void SetLobby();
    void SetSpielWirdErstellt();
    void SetSpielGeladen();
    /// Back to the lobby after a load that was refused or a new game that built no world: the session holds no game
    /// to start until one is loaded or built whole.
    void SetOhneSpiel();
    /// A server's notice to its clients that the market has moved on.
    void SendeStatus12();

    /// A message to the sender's own ID is handled at once.
    bool Send(std::uint32_t von, std::uint32_t an, NetzNachricht typ, const void* daten, std::size_t groesse);
    bool Send(std::uint32_t von, std::uint32_t an, NetzNachricht typ, const Bytes& daten) {
        return Send(von, an, typ, daten.data(), daten.size());
    }
    /// Sends a request and waits for the bytes of its answer; other messages are handled meanwhile.
    std::optional<Bytes> Request(std::uint32_t an, const void* daten, std::size_t groesse, NetzNachricht anfrage,
                                 NetzNachricht antwort);
    /// The same for an answer that is a packet.
    std::optional<CZornaPacket> RequestPacket(std::uint32_t an, const void* daten, std::size_t groesse,
                                              NetzNachricht anfrage, NetzNachricht antwort);
    /// A client asks the server for a text that its table lacks.
    std::optional<std::u16string> RequestText(TextArt art, std::uint32_t key);

    /// Changes the ready count of the user who plays that manager.
    void SetUserBereit(int userId, bool bereit);
    /// True also when nobody plays that manager.
    bool IstUserBereit(int userId);

    /// The sync point: while g_Sync.aenderungenOffen is set, a server sends what has changed.
    void SyncChanges();

    /// Before a save, on the game's thread: a server fetches its users' newspapers and, in the lobby, rewrites those
    /// kept from a loaded savegame in the layout of the savegame it writes, which the save thread must not do.
    void SammleZeitungen();
    /// The savegame section with every user's newspaper, which only a server writes and reads; it writes what
    /// SammleZeitungen gathered.
    void SaveNetzwerkUser(CSpielstand* spielstand);
    void LoadNetzwerkUser(CSpielstand* spielstand);
    /// The newspapers kept from a loaded savegame belong to its game: a game that takes its place, new or loaded, drops
    /// them.
    void LeereGespeicherteZeitungen();

    void Poll() override;
    bool ForwardPair(std::uint32_t wert, std::uint32_t option) override;
    void CreateOwnUser(const char16_t* anzeigename) override;
    bool IsServer() const override { return (flags & SERVER) != 0; }
    bool IsClient() const override { return (flags & CLIENT) != 0; }
    bool IsStarted() const override { return (flags & NICHT_GESTARTET) == 0; }
    bool IsInLobby() const override { return (flags & LOBBY) != 0; }
    bool IsLoading() const override { return (flags & SPIEL_WIRD_GELADEN) != 0; }
    bool IsGameLoaded() const override { return (flags & SPIEL_GELADEN) != 0; }
    std::uint32_t FindNetIdOfUser(int userId) const override;
    SNetzwerkUser* GetUserRecord(std::uint32_t netzId) override;
    SNetzwerkUser* GetOwnUser() override;
    const SNetzwerkUser* GetUserData(std::uint32_t netzId) override;
    SNetzwerkUser* FindUserByClub(int vereinsId) override;
    /// On a server, the record of the peer that plays this human manager names the club he has now taken or left
    /// (-1): a live match finds the club's manager by it.
    void FolgeVereinswechsel(int userId, int vereinsId);
    bool IsConnected() const override;
    void ResetReady() override;
    bool AllUsersReady() const override;
    void GetSessionVersion(const char* sitzung, char16_t* puffer, std::uint32_t& laenge) const override;
    const char16_t* GetSessionDescription(const char* sitzung) const override;
    const CZornaServer* GetSessionInfo(const char* sitzung) const override;
    const CZornaStats* GetStatistics() const override;
    std::map<std::u16string, CZornaStatistic>&
    CopyClassStatistics(std::map<std::u16string, CZornaStatistic>& ziel) const override;
    void ListSessions(std::forward_list<const CZornaServer*>& liste) const override;
    bool JoinDefaultServer(const char* sitzung) override;
    bool JoinByAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint32_t* handle) override;
    bool JoinByName(const char* sitzung, std::uint32_t* handle) override;
    bool Forward(std::uint32_t handle) override;
    bool NotifyUser(NetzEreignis ereignis, std::uint32_t netzId) override;
    bool RequestFromServer(NetzNachricht anfrage, NetzNachricht antwort) override;
    bool SendMessage(NetzNachricht typ, const void* daten, std::size_t groesse, std::uint32_t an) override;
    bool SendChat(const char16_t* text, std::uint32_t an, bool verwuerfeln) override;
    bool ForwardFromSelf(std::uint32_t millisekunden, std::uint32_t netzId) override;
    bool RequestObject(NetzObjekt art, int id) override;
    /// Applies a server's sync package to this world; false once a record in it cannot be, after which the world no
    /// longer follows the server's.
    bool ReadSyncPackage(CSpielstand* strom);
    int GetLibraryStatus() const override;
    const char* GetLibraryError() const override;
    std::map<std::uint32_t, SNetzwerkUser>& CopyUsers(std::map<std::uint32_t, SNetzwerkUser>& ziel) const override;
    std::uint32_t GetUserCount() const override;
    void SetServerClosed(bool geschlossen) override;
    void KickUser(std::uint32_t netzId) override;
    void SendSavegameHeader(std::uint32_t netzId) override;
    void ReleaseOrphanUsers() override;
    void PublishUser(const SNetzwerkUser* user) override;
    SNetzwerkUser* FindUserByLogin(const std::string& login) override;
    SNetzwerkUser* FindPeerByLogin(const std::string& login) override;
    void StartNetworkGame() override;
    bool IsGameStarted() const override { return gameStarted; }
    void SetLoginName(const std::string& login) override;
    bool SetReady(bool bereit) override;

    /// The bytes of the messages that wait behind a blocking request now, and the most there ever were.
    std::uint32_t GetWartendeBytes() const { return queuedBytes; }
    std::uint32_t GetWartendeBytesSpitze() const { return peakQueuedBytes; }

private:
    static constexpr std::uint32_t NICHT_GESTARTET = 1;
    static constexpr std::uint32_t CLIENT = 2;
    static constexpr std::uint32_t SERVER = 4;
    static constexpr std::uint32_t LOBBY = 8;
    static constexpr std::uint32_t SPIEL_WIRD_GELADEN = 16;
    static constexpr std::uint32_t SPIEL_GELADEN = 32;

    using Daten = IWombatApi::Daten;

    struct SNachricht {
        std::uint32_t absender;
        NetzNachricht typ;
        Bytes daten;
        /// Held back behind a blocking request or an earlier message, and so counted in queuedBytes.
        bool gezaehlt;
        /// A peer's notice that answers the running event, which has no payload.
        bool antwortAufEreignis = false;
    };
    /// What a held-back message counts for: its payload and the room of its queue entry.
    static constexpr std::uint32_t WARTEPLATZ = 20;
    /// What one peer may have held back at a time: twice the longest message that the transport takes from it, the
    /// whole game from a server, a command, chat line or newspaper from a client. A peer that sends more while a
    /// request waits is not following the protocol, and is left.
    static constexpr std::uint32_t MAX_WARTEND_VOM_SERVER = 256u << 20;
    static constexpr std::uint32_t MAX_WARTEND_VOM_CLIENT = 12u << 20;

    void OnConnected(std::uint32_t verbindung) override;
    void OnConnectFailed(std::uint32_t verbindung) override;
    void OnConnectSucceeded() override;
    void OnAndererStand(std::uint32_t serverStand) override;
    void OnLoggedIn(std::uint32_t netzId) override;
    void OnLoggedOut(std::uint32_t netzId) override;
    void OnConnectionLost(std::uint32_t netzId) override;
    void OnConnectionClosed(std::uint32_t netzId) override;
    void OnReceive(std::uint32_t absender, NetzNachricht typ, Daten daten) override;
    void OnEvent(std::uint32_t betroffener, std::uint32_t absender, NetzEreignis ereignis) override;
    void OnSessionFound(const SWombatSitzung& sitzung) override;
    void OnSessionLost(const std::string& name) override;
    void OnSessionUpdated(const SWombatSitzung& sitzung) override { OnSessionFound(sitzung); }
    void OnSearchDone() override;

    // The session
    void SetFlags(std::uint32_t neu);
    void SetZustand(std::uint32_t flag, ServerZustand_e zustand);
    bool StarteServer(const SNetzwerkKonfiguration& konfiguration);
    void Veroeffentliche();
    bool Verbinde(std::uint32_t adresse, const CZornaServer* gewaehlt, std::uint32_t* handle);
    /// A line on the console of a dedicated server.
    void Log(const std::string& zeile) const;
    bool SendePacket(std::uint32_t von, std::uint32_t an, NetzNachricht typ, CZornaPacket& packet);

    // Receiving
    /// Whether a peer's message waits in the queue now rather than being carried out.
    bool HaeltNachrichtenZurueck() const;
    void ProcessQueue();
    /// Queues the message behind those held back, or carries it out when none are and nothing holds it.
    void Reihe(SNachricht nachricht);
    /// A peer's empty answer to the running event.
    void BeantworteEreignis(std::uint32_t absender);
    /// Drops what a peer that has left still had waiting behind a blocking request.
    void VerwirfNachrichtenVon(std::uint32_t netzId);
    /// Counts a held-back message in or out, in all and for its sender.
    void ZaehleWartend(std::uint32_t absender, std::size_t groesse, bool hinzu);
    /// A peer that has more waiting than it may is disconnected and has left; a client whose server does so leaves.
    void VerlasseUeberlaeufer(std::uint32_t absender);
    void Verarbeite(std::uint32_t absender, NetzNachricht typ, Daten daten);
    void VerarbeiteMitteilung(std::uint32_t absender, NetzNachricht typ, Daten daten);
    void VerarbeiteAnfrage(std::uint32_t absender, NetzNachricht typ, Daten daten);
    void VerarbeiteServernachricht(NetzNachricht typ, Daten daten);
    void EmpfangeSignalDaten(Daten daten);
    /// A signal packet from the server, reported at once or queued behind the events.
    void EmpfangeSignal(bool sofort, Daten daten);
    void EmpfangeSyncPaket(Daten daten);
    /// Answers the server's request for this client's newspaper.
    void SendeEigeneZeitung();
    void UebernimmAnzeigename(Daten daten);
    void BeantworteTextanfrage(std::uint32_t absender, NetzNachricht typ, Daten daten);
    void MeldeEnde();
    /// Whom a peer's commands may name: nobody but its own manager; the server is not asked.
    std::optional<std::int32_t> UserDesAbsenders(std::uint32_t absender);

    // Users
    SNetzwerkUser* FindeUser(int userId);
    SNetzwerkUser* EigenerOderAnderer(std::uint32_t netzId);
    void EmpfangeUser(std::uint32_t absender, Daten daten);
    bool MacheNamenEindeutig(SNetzwerkUser& user);
    void UebernimmUser(Daten daten);
    void NeuerManager(std::uint32_t absender, Daten daten);
    void WaehleVerein(std::uint32_t absender, int vereinsId);
    void Abgang(std::uint32_t netzId);
    void RemoveUser(std::uint32_t netzId);

    // The game
    void EmpfangeSpiel(Daten daten);
    void SendeTextTabellen(std::uint32_t an);
    void EmpfangeTextTabellen(Daten daten);
    void EmpfangeZeitung(Daten daten);
    void TeileManagerZu(SNetzwerkUser& user, int userId);

    // Synchronisation
    void InitStatistics();
    void WriteSyncPackage(CSpielstand* strom);
    void Zaehle(const char16_t* klasse, std::uint32_t bytes, std::size_t eintraege);
    void BeantworteObjektanfrage(std::uint32_t absender, Daten daten);
    bool ApplyObjectReply(Daten daten);

    /// Shared, so that it outlives a shutdown from within one of its callbacks.
    std::shared_ptr<IWombatApi> api;
    SNetzwerkKonfiguration m_Konfiguration;
    CZornaServer server;
    std::optional<CZornaStats> stats;
    /// On a playing host also one of peers.
    std::shared_ptr<SNetzwerkUser> ownUser;
    std::map<std::uint32_t, std::shared_ptr<SNetzwerkUser>> peers;
    /// On a server, the clients that its record counts among its players: each from its log-in to its departure,
    /// whether its own record came or not.
    std::set<std::uint32_t> angemeldete;
    std::map<std::string, CZornaServer> sessions;
    std::string loginName;
    std::map<std::u16string, CZornaStatistic> classStatistics;
    /// By club: from a loaded savegame, until the network game starts, each with the version of the savegame that
    /// held it: a newspaper keeps that savegame's layout, also when a save in the lobby has moved the header on.
    std::map<int, std::pair<std::uint32_t, Bytes>> savedNewspapers;
    /// By network ID: for the next save.
    std::map<std::uint32_t, Bytes> m_GesammelteZeitungen;
    /// By club: for the next save in the lobby, savedNewspapers in the layout of a savegame written now.
    std::map<int, Bytes> m_UmgeschriebeneZeitungen;
    /// Messages wait here while blockingDepth is above 0, and a server's peers' messages while its world is held.
    std::deque<SNachricht> queue;
    int blockingDepth = 0;
    std::uint32_t queuedBytes = 0;
    /// queuedBytes by sender.
    std::map<std::uint32_t, std::uint32_t> m_WartendJeAbsender;
    std::uint32_t peakQueuedBytes = 0;
    int inDispatch = 0;
    int m_iImAufruf = 0;
    bool sessionEnded = false;
    bool endSignalled = false;
    std::uint32_t endId = NETZ_NIEMAND;
    std::uint32_t flags = NICHT_GESTARTET;
    bool gameStarted = false;
    /// What a refused load or an unbuilt world has left is no game: nothing of it is sent to the peers.
    bool ohneSpiel = false;
};

SPIELKERN_KONKRET(IZorna, CZorna);

/// Whether a front end can read the packet as the signal's: a packet with the values that the signal names, or a signal
/// without data. What a server sends its clients, and what a savegame plans to send, is of that form: a record of
/// this instance's own, or an object, read from a packet's bytes would be whatever they made of it.
bool IstLesbaresSignalpaket(Signal signal, const CZornaSignalPacket& paket);
