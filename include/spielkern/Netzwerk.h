#pragma once

#include "spielkern/ZornaPacket.h"

#include <cstdint>
#include <map>
#include <string>

// Network IDs with a fixed meaning; every other one is a logged-in user's.
constexpr std::uint32_t NETZ_SELBST = 0xEFFFFF88;
constexpr std::uint32_t NETZ_SERVER = 0xEFFFFFCC;
constexpr std::uint32_t NETZ_ALLE = 0xEFFFFFDD;
constexpr std::uint32_t NETZ_NIEMAND = 0xFFFFFFFF;

/// The types of message between the instances of a networked game.
enum class NetzNachricht : std::uint16_t {
    ManagerHinzufuegen = 0, ///< Answered by UserId.
    SignalDaten = 1,
    SignalEingereiht = 2,
    Datum = 3,
    PokaleAnfrage = 4, ///< Answered by Pokale.
    Pokale = 5,
    UhrFortsetzen = 6, ///< A client's LogikBefehl::UhrFortsetzen, carried out on the server.
    UhrNeuStellen = 7, ///< A client's LogikBefehl::UhrNeuStellen, carried out on the server.
    SyncPaket = 8,
    Befehl = 9,
    BefehlAnfrage = 10, ///< Answered by BefehlErgebnis.
    BefehlErgebnis = 11,
    Tagesnotiz = 12,
    ServerName = 14,
    ServerZustand = 15,
    Sitzungseinstellungen = 16,
    Spiel = 18,
    SpielEmpfangen = 19,
    UserRecord = 20,
    UserGegangen = 21,
    Chat = 23,
    UserId = 26,
    VereinFrei = 27,
    VereinGewaehlt = 28,
    ErsteTextAnfrage = 29, ///< One type for each text table; the answer's type is 20 higher.
    LetzteTextAnfrage = 42,
    ErsteMitteilung = 43,
    ZweiteMitteilung = 44,
    DatumBestaetigt = 46,
    HostUserId = 48,
    TextTabellen = 63,
    Spielstandkopf = 64,
    DatumMitBestaetigung = 65, ///< Answered by DatumBestaetigt.
    Bereitschaft = 66,
    SignalSofort = 67,
    LaufendeSpieleAnfrage = 68,
    LaufendeSpiele = 69,
    ObjektAnfrage = 70,
    Objekt = 71,
    UserListeAnfrage = 72,
    UserListe = 73,
    Bereit = 74, ///< Answered by BereitBestaetigt, like NichtBereit.
    NichtBereit = 75,
    BereitBestaetigt = 76,
    Zeitung = 77,
    ZeitungAnfrage = 78,
    ZeitungAntwort = 79,
    UserRecordGeaendert = 80,
    Vereinswahl = 81,
    AnzeigenameGeaendert = 163,
};

/// The codes that IZorna::NotifyUser sends to a peer.
enum class NetzEreignis : std::uint16_t {
    EreignisBeantworten = 13, ///< Gives the running event an empty answer.
    ZustandErbeten = 15,
    EinstellungenErbeten = 16,
    AnmeldungAbgelehnt = 17,
    UserRecordErbeten = 20,
    Entfernt = 22,
    BereitschaftErbeten = 24,
    BereitschaftErneutErbeten = 25,
    TextTabellenErbeten = 45,
    AnmeldungAngenommen = 47,
    AnzeigenameZuLang = 164,
};

enum class NetzRolle : std::uint16_t {
    Server = 1,
    Client = 2,
};

enum class ServerZustand_e : std::uint8_t {
    Lobby = 3,
    SpielWirdGeladen = 4,
    SpielGeladen = 5,
};

/// The settings of the network library, in milliseconds; see IZorna::ForwardPair.
enum class TransportOption : std::uint32_t {
    Antwortfrist = 19,  ///< How long a request waits for its answer.
    Suchabstand = 21,   ///< The time between two searches for sessions.
    Schweigefrist = 23, ///< A peer from which nothing has come for so long is lost.
    Sendefrist = 25,    ///< A peer that takes no data for so long is lost.
};

/// What IZorna::RequestObject can refresh.
enum class NetzObjekt : std::uint8_t {
    Spielbericht = 1,
    Kader = 2,
};

/// What a session is started with.
struct SNetzwerkKonfiguration {
    std::uint8_t m_bDediziert = 0;   ///< The server has no manager of its own, and logs to the console.
    std::uint8_t m_u8MaxSpieler = 3; ///< The host included.
    NetzRolle m_eRolle = NetzRolle::Server;
    std::uint16_t m_u16SpielPort = 9971; ///< TCP.
    std::uint16_t m_u16Reserviert = 0;
    std::uint32_t m_u32Kennwert = 0;        ///< Published with the server's record, for the front end's own use.
    std::uint32_t m_u32SitzungsPort = 7070; ///< UDP, for finding sessions; the 16 ports after it are used too.
    char m_acSitzungsname[32] = "VELKA_GAMESERVER";
    char16_t m_awcBeschreibung[32] = {};
    char16_t m_awcPasswort[16] = {}; ///< At most 15 units; a client gives the server's.
    /// The IPv4 address on which a server listens, first byte highest (0x7f000001 is loopback); 0 for all.
    std::uint32_t m_u32Adresse = 0;
};
static_assert(sizeof(SNetzwerkKonfiguration) == 148);

/// A user of the session. Travels as these 144 bytes.
struct SPIELKERN_API SNetzwerkUser {
    /// Null leaves the name as it is; a long one is cut.
    void SetDisplayName(const char16_t* name);
    /// The same for the 8-bit login name.
    void SetLoginName(const char* name);
    /// Raises or lowers the ready count; a server tells its clients and its front end.
    void SetBereit(bool bereit);

    std::int32_t m_iBereit = 0; ///< Above 0, the user lets the game go on.
    std::uint32_t m_u32NetzId = NETZ_NIEMAND;
    std::int32_t m_iUserId = -1; ///< The manager whom he plays.
    std::int32_t m_iVereinsId = -1;
    char16_t m_awcAnzeigename[32] = {};
    char m_acLoginName[64] = {};
};
static_assert(sizeof(SNetzwerkUser) == 144);

/// What a server publishes about its session. Travels as these 156 bytes, with the password's text blanked.
class SPIELKERN_API CZornaServer {
public:
    CZornaServer() = default;
    /// A record with empty texts and nobody counted yet.
    CZornaServer(std::uint16_t spielPort, std::uint32_t versionMS, std::uint32_t versionLS);

    /// False without a host name.
    bool Setup(bool dediziert, std::uint16_t maxSpieler, std::uint32_t kennwert, const char* rechner,
               const char16_t* beschreibung);
    /// Takes a password of 1 to 31 bytes and ignores any other.
    void Password(const char16_t* text, std::uint32_t bytes);
    /// Each part is the low byte of its half of the two version words.
    void ServerVersion(std::uint8_t& major, std::uint8_t& minor, std::uint8_t& build, std::uint8_t& revision) const;
    /// The version as text; `laenge` gives the buffer's capacity and receives the text's length, if it fits.
    void ServerVersion(char16_t* puffer, std::uint32_t& laenge) const;

    std::uint8_t m_bDediziert = 0;
    std::uint8_t m_bGeschlossen = 0;
    std::uint16_t m_u16SpielPort = 0;
    std::uint16_t m_u16MaxSpieler = 0;
    std::uint16_t m_u16Spieler = 0;
    std::uint32_t m_u32VersionMS = 0;
    std::uint32_t m_u32VersionLS = 0;
    std::uint32_t m_u32Kennwert = 0;
    std::uint32_t m_u32PasswortBytes = 0;
    char16_t m_awcBeschreibung[32] = {};
    char16_t m_awcPasswort[16] = {};
    char m_acRechner[32] = {};
    std::uint32_t m_u32Adresse = 0; ///< 0 as published; in a client's list, the IPv4 address that answered.
};
static_assert(sizeof(CZornaServer) == 156);

/// The bytes sent and received, by message type.
struct CZornaStats {
    std::map<int, std::uint32_t> sent;
    std::map<int, std::uint32_t> received;
};

/// What a client has received for one synchronised class.
struct CZornaStatistic {
    std::uint32_t m_u32Bytes = 0;
    std::uint32_t m_u32Eintraege = 0;
    std::u16string m_wstrName;
};

/// A chat message. The front end builds one from the data of Signal::Chat.
class SPIELKERN_API CZornaChatMsg final : public CZornaPacket {
public:
    static constexpr std::uint32_t MAX_LAENGE = 400;

    explicit CZornaChatMsg(std::uint32_t absender) : m_u32Absender(absender) {}
    explicit CZornaChatMsg(const std::uint8_t* bytes);

    /// Stores the text, cut to MAX_LAENGE, and writes the payload. Scrambling only hides it from a casual glance.
    void SetText(const char16_t* text, bool verwuerfeln);
    /// The plain text.
    const char16_t* Data();
    std::uint32_t GetAbsender() const { return m_u32Absender; }

private:
    std::uint8_t m_bVerwuerfelt = 0;
    std::uint32_t m_u32Absender = 0;
    std::u16string m_wstrText;
};

/// The data of Signal::ServerName (a text) and Signal::ServerZustand (one byte).
struct SPIELKERN_API CServerStatus final : CZornaEvent {
    explicit CServerStatus(const char* wert) : m_pWert(wert) {}
    const char* m_pWert;
};

struct SPIELKERN_API CClientLoggedIn final : CZornaEvent {
    explicit CClientLoggedIn(std::uint32_t netzId) : m_u32NetzId(netzId) {}
    std::uint32_t m_u32NetzId;
};

struct SPIELKERN_API CClientClubAvailable final : CZornaEvent {
    explicit CClientClubAvailable(std::int32_t vereinsId) : m_iVereinsId(vereinsId) {}
    std::int32_t m_iVereinsId;
};

struct SVereinswahl {
    std::int32_t m_iVereinsId = -1;
    std::uint32_t m_u32NetzId = NETZ_NIEMAND;
};

struct SSitzungseinstellungen {
    std::uint32_t m_au32Reserviert[3] = {};
    std::int32_t m_iEinstellung1 = 0;
    std::int32_t m_iEinstellung3 = 0;
    std::int32_t m_iKennung = 3;
};
