#pragma once

#include "spielkern/Netzwerk.h"

#include <forward_list>

/// The network session. Set the login name, create the own user, then start it with ILogik::StarteNetzwerk, and call
/// Poll once per frame. Without a running session the operations do nothing and answer false, null or -1.
class IZorna {
public:
    /// Handles what has arrived.
    virtual void Poll() = 0;
    /// Sets a TransportOption of the network library to a value.
    virtual bool ForwardPair(std::uint32_t wert, std::uint32_t option) = 0;
    /// Replaces this instance's own user record.
    virtual void CreateOwnUser(const char16_t* anzeigename) = 0;
    virtual bool IsServer() const = 0;
    virtual bool IsClient() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsInLobby() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsGameLoaded() const = 0;
    /// The network ID of the user who plays that manager, or NETZ_NIEMAND.
    virtual std::uint32_t FindNetIdOfUser(int userId) const = 0;
    virtual SNetzwerkUser* GetUserRecord(std::uint32_t netzId) = 0;
    virtual SNetzwerkUser* GetOwnUser() = 0;
    /// The record as it was at the user's log-in, else the current one.
    virtual const SNetzwerkUser* GetUserData(std::uint32_t netzId) = 0;
    virtual SNetzwerkUser* FindUserByClub(int vereinsId) = 0;
    virtual bool IsConnected() const = 0;
    /// Lowers every user's ready count by one.
    virtual void ResetReady() = 0;
    /// Game time runs only while this holds.
    virtual bool AllUsersReady() const = 0;
    /// The version of a session that was found, as CZornaServer::ServerVersion gives it.
    virtual void GetSessionVersion(const char* sitzung, char16_t* puffer, std::uint32_t& laenge) const = 0;
    virtual const char16_t* GetSessionDescription(const char* sitzung) const = 0;
    virtual const CZornaServer* GetSessionInfo(const char* sitzung) const = 0;
    virtual const CZornaStats* GetStatistics() const = 0;
    /// Copies what has been received per synchronised class.
    virtual std::map<std::u16string, CZornaStatistic>&
    CopyClassStatistics(std::map<std::u16string, CZornaStatistic>& ziel) const = 0;
    /// Pushes the sessions that were found onto the list's front, which leaves them in reverse order of their names.
    virtual void ListSessions(std::forward_list<const CZornaServer*>& liste) const = 0;
    /// Joins the server whose IPv4 address SPIELKERN_DEFAULT_SERVER gives (127.0.0.1 without it).
    virtual bool JoinDefaultServer(const char* sitzung) = 0;
    /// Begins to join the server at that address; signals tell the outcome. `handle` may be null.
    virtual bool JoinByAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                               std::uint32_t* handle) = 0;
    /// The same for a session that was found.
    virtual bool JoinByName(const char* sitzung, std::uint32_t* handle) = 0;
    /// Gives up the connection with that handle.
    virtual bool Forward(std::uint32_t handle) = 0;
    /// Sends a code to a peer; a server acts on it itself first.
    virtual bool NotifyUser(NetzEreignis ereignis, std::uint32_t netzId) = 0;
    /// A client's request without data, which waits for its answer.
    virtual bool RequestFromServer(NetzNachricht anfrage, NetzNachricht antwort) = 0;
    virtual bool SendMessage(NetzNachricht typ, const void* daten, std::size_t groesse, std::uint32_t an) = 0;
    /// Sends a text to a user or NETZ_ALLE, and signals it here too.
    virtual bool SendChat(const char16_t* text, std::uint32_t an, bool verwuerfeln) = 0;
    /// Waits for at most that many milliseconds until what was sent to a peer (or NETZ_ALLE) has left this instance.
    virtual bool ForwardFromSelf(std::uint32_t millisekunden, std::uint32_t netzId) = 0;
    /// Refreshes one object on a client. Always false.
    virtual bool RequestObject(NetzObjekt art, int id) = 0;
    /// The network library's last error code, 0 for none, and its text.
    virtual int GetLibraryStatus() const = 0;
    virtual const char* GetLibraryError() const = 0;
    virtual std::map<std::uint32_t, SNetzwerkUser>& CopyUsers(std::map<std::uint32_t, SNetzwerkUser>& ziel) const = 0;
    virtual std::uint32_t GetUserCount() const = 0;
    /// A closed server refuses log-ins.
    virtual void SetServerClosed(bool geschlossen) = 0;
    /// Removes a user, and hands his club to the computer.
    virtual void KickUser(std::uint32_t netzId) = 0;
    /// Sends a client the header of the loaded savegame, from which it chooses its club.
    virtual void SendSavegameHeader(std::uint32_t netzId) = 0;
    /// Hands the club of every manager whom no user plays to the computer.
    virtual void ReleaseOrphanUsers() = 0;
    /// Tells the clients about a user's record, or about all for null.
    virtual void PublishUser(const SNetzwerkUser* user) = 0;
    virtual SNetzwerkUser* FindUserByLogin(const std::string& login) = 0;
    /// The same search as FindUserByLogin.
    virtual SNetzwerkUser* FindPeerByLogin(const std::string& login) = 0;
    /// Sends the server's game to the clients.
    virtual void StartNetworkGame() = 0;
    virtual bool IsGameStarted() const = 0;
    virtual void SetLoginName(const std::string& login) = 0;
    /// Raises or lowers this instance's ready count. True when a server has confirmed it to this client.
    virtual bool SetReady(bool bereit) = 0;

protected:
    ~IZorna() = default;
};
