/*
 * Runs one network session, as server or client, on top of the transport library. Start creates
 * the library object and registers this class for its callbacks; Poll then works off held messages
 * and lets the library deliver new ones, which go through OnReceive and the queue to Verarbeite.
 * While a request waits or the server's world is held, messages stay queued in order, and their
 * size is counted for each sender, so that one who exceeds the limit is dropped. Sessions found by
 * a search are kept by name for the Join methods. Shutdown drops the library and the session's
 * records, and Start calls it first when a session still exists.
 */
#include "foundation/Log.h"
#include "foundation/PackedData.h"
#include "foundation/SyncObject.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "platform/Text.h"

#include <algorithm>

using namespace NNetz;

namespace {

constexpr std::uint32_t SITZUNGSPORTS = 16;
constexpr std::pair<TransportOption, std::uint32_t> FRISTEN[] = {{TransportOption::Sendefrist, 360000},
                                                                 {TransportOption::Schweigefrist, 720000},
                                                                 {TransportOption::Antwortfrist, 100000},
                                                                 {TransportOption::Suchabstand, 1000}};

Daten AlsDaten(const void* daten, std::size_t groesse) {
    // A null pointer gives an empty payload, whatever size comes with it.
    return {static_cast<const std::uint8_t*>(daten), daten ? groesse : 0};
}

/// What a server answers at once, even while its world is held: the requests that a client makes while it holds the
/// server's own messages back, and that only read the world or move the ready count. Held here too, each end would
/// wait for the other until one of them gave up and the server dropped the client. Such an answer may overtake the
/// client's held commands, whose effects reach it by the sync packages that follow them.
bool BeantwortetDerServerStets(NetzNachricht typ) {
    using enum NetzNachricht;
    // Text requests are matched as a range, so every type numbered between the first and the last
    // of them is answered at once too.
    return IstEinsVon(typ, PokaleAnfrage, ObjektAnfrage, LaufendeSpieleAnfrage, UserListeAnfrage, Bereit,
                      NichtBereit) ||
           (typ >= ErsteTextAnfrage && typ <= LetzteTextAnfrage);
}

} // namespace

CZorna::CZorna() = default;
CZorna::~CZorna() { Shutdown(); }

void CZorna::SetFlags(std::uint32_t neu) {
    // The roles are mirrored in g_Sync, so flags have to be changed through here; a direct
    // assignment would leave the mirror behind.
    flags = neu;
    g_Sync.server = IsServer();
    g_Sync.client = IsClient();
}

void CZorna::Log(const std::string& zeile) const {
    if (!m_Konfiguration.m_bDediziert || IsClient()) return;
    // A peer names itself in some lines: a control character of its name would end the line early, and begin one of
    // its own making, or command the operator's terminal.
    std::string nachricht = zeile;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names: as negative char values they would
    // count as below 0x20 and be replaced.
    std::ranges::replace_if(
        nachricht, [](char zeichen) { return static_cast<unsigned char>(zeichen) < 0x20 || zeichen == 0x7f; }, '?');
    const NPlattform::SOrtszeit zeit = NPlattform::Weltzeit();
    // Turns 24 hours into 12: hour 0 gives 12 AM, 12 gives 12 PM and 13 gives 1 PM.
    const std::string text = Format("%02d:%02d:%02d %s : %s\n", (zeit.stunde + 11) % 12 + 1, zeit.minute, zeit.sekunde,
                                    zeit.stunde < 12 ? "AM" : "PM", nachricht);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

bool CZorna::Start(const SNetzwerkKonfiguration& konfiguration) {
    gameStarted = sessionEnded = endSignalled = false;
    endId = NETZ_NIEMAND;
    // The old session ends before the new configuration is checked, so a refused start leaves none
    // running.
    if (api) Shutdown();
    const std::u16string passwort = AusFeld(konfiguration.m_awcPasswort);
    // A password that fills its field could not be taken, and would leave the server open.
    if (loginName.empty() || passwort.size() == std::size(konfiguration.m_awcPasswort)) return false;
    m_Konfiguration = konfiguration;
    // The kept configuration holds no password; from here on the text comes from the local copy
    // and the caller's record.
    InFeld(m_Konfiguration.m_awcPasswort, u"");
    SetFlags(NICHT_GESTARTET | LOBBY);

    // Logs before it shuts down, because the error text comes from the library object that
    // Shutdown releases.
    const auto scheitere = [this](const char* format) {
        Log(Format(format, GetLibraryError()));
        Shutdown();
        return false;
    };
    api = Wombat_CreateAPI();
    if (!api) return scheitere("Can't create Wombat API");
    const auto ersterPort = static_cast<std::uint16_t>(konfiguration.m_u32SitzungsPort);
    // The sum is capped before it is narrowed: 65530 + 16 gives 65535, where a plain cast of 65546
    // would give port 10.
    const auto letzterPort =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(ersterPort + SITZUNGSPORTS, UINT16_MAX));
    if (!api->Init({konfiguration.m_eRolle, konfiguration.m_u32Adresse, konfiguration.m_u16SpielPort, ersterPort,
                    letzterPort, passwort},
                   this)) {
        return scheitere("Wombat init: %s");
    }
    Log("Starting network services");
    for (const auto& [option, wert] : FRISTEN) api->SetOption(option, wert);
    if (!api->InitNetwork() || !api->OpenSession(AusFeld(konfiguration.m_acSitzungsname)))
        return scheitere("Wombat nextwork init: %s");

    const bool istServer = konfiguration.m_eRolle == NetzRolle::Server;
    // The role is set before the server is set up, while NICHT_GESTARTET stays until that has
    // succeeded.
    SetFlags(flags | (istServer ? SERVER : CLIENT));
    if (istServer && !StarteServer(konfiguration)) return scheitere("Wombat nextwork init: %s");
    SetFlags(flags & ~NICHT_GESTARTET);
    stats.emplace();
    // Nothing held back from an earlier session may reach this one, so the queue and all its
    // counts begin empty together.
    blockingDepth = 0;
    queuedBytes = peakQueuedBytes = 0;
    queue.clear();
    m_WartendJeAbsender.clear();
    InitStatistics();
    return IsConnected();
}

bool CZorna::StarteServer(const SNetzwerkKonfiguration& konfiguration) {
    const std::string rechner = NPlattform::Rechnername();
    const bool dediziert = konfiguration.m_bDediziert != 0;
    server = CZornaServer(konfiguration.m_u16SpielPort, GetLogik()->GetVersionMS(), GetLogik()->GetVersionLS());
    Log(Format("%s started as server", rechner));
    if (!server.Setup(dediziert, konfiguration.m_u8MaxSpieler, konfiguration.m_u32Kennwert, rechner.c_str(),
                      AusFeld(konfiguration.m_awcBeschreibung).c_str())) {
        return false;
    }
    // The record tells that there is a password, but never holds its text.
    server.Password(konfiguration.m_awcPasswort,
                    static_cast<std::uint32_t>(2 * AusFeld(konfiguration.m_awcPasswort).size()));
    InFeld(server.m_awcPasswort, u"");
    // The host is a user like the others, entered under the server's own id and ready from the
    // start. A dedicated server has no such user.
    if (!dediziert && ownUser) {
        ownUser->m_u32NetzId = NETZ_SERVER;
        ownUser->SetBereit(true);
        peers[NETZ_SERVER] = ownUser;
    }
    Log(Format("CZornaServer Class size: %d", sizeof server));
    // Has to follow the blanking of the password, since the record goes out byte for byte.
    Veroeffentliche();
    // The host takes one of the places: a maximum of 8 leaves 7 for clients, or 8 on a dedicated
    // server. A maximum of 0 would give -1 and is raised to 0.
    api->SetClientPlaces(std::max(konfiguration.m_u8MaxSpieler - !dediziert, 0));
    return true;
}

void CZorna::Veroeffentliche() {
    // The raw bytes are read back as a CZornaServer in OnSessionFound, so the record's layout is
    // part of what instances exchange.
    if (api) api->Publish(AlsDaten(&server, sizeof server));
}

void CZorna::Shutdown() {
    api.reset();
    server = {};
    stats.reset();
    sessions.clear();
    SetFlags(NICHT_GESTARTET);
    classStatistics.clear();
    // Only a host's own user goes with the session; a user not entered as the server is kept. This
    // is checked before the peers are cleared.
    if (ownUser && GetUserRecord(NETZ_SERVER) == ownUser.get()) ownUser.reset();
    peers.clear();
    angemeldete.clear();
    sessionEnded = endSignalled = false;
}

void CZorna::SetZustand(std::uint32_t flag, ServerZustand_e zustand) {
    // The three state flags exclude each other, so all are cleared before one is set; the role
    // flags stay.
    SetFlags((flags & ~(LOBBY | SPIEL_WIRD_GELADEN | SPIEL_GELADEN)) | flag);
    if (api && IsServer()) api->Send(NETZ_ALLE, AlsDaten(&zustand, 1), NetzNachricht::ServerZustand);
}

void CZorna::SetLobby() { SetZustand(LOBBY, ServerZustand_e::Lobby); }
void CZorna::SetSpielWirdErstellt() { SetZustand(SPIEL_WIRD_GELADEN, ServerZustand_e::SpielWirdGeladen); }
void CZorna::SetSpielGeladen() {
    ohneSpiel = false;
    SetZustand(SPIEL_GELADEN, ServerZustand_e::SpielGeladen);
}
void CZorna::SetOhneSpiel() {
    // For the peers this is the ordinary lobby; only `ohneSpiel` tells the two apart here, until a
    // game is loaded.
    ohneSpiel = true;
    SetLobby();
}

void CZorna::SendeStatus12() {
    if (IsServer()) Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::Tagesnotiz, Bytes{0});
}

void CZorna::Poll() {
    if (GetLogik()->SpeichertGerade()) return;
    const CAufruf aufruf(this);
    // Held messages come first, since those the library delivers next are newer.
    ProcessQueue();
    // The local handle keeps the library object alive if a message handled during its Poll calls
    // Shutdown, which resets `api`.
    if (const auto bibliothek = api) bibliothek->Poll();
}

bool CZorna::HaeltNachrichtenZurueck() const {
    // A server's Tick runs an event, or a command runs, whose objects a peer's command could change or delete: a
    // slot of theirs may poll, and the new day's wait takes the peers' messages while the event has begun.
    return blockingDepth > 0 || (IsServer() && GetLogik()->HaeltDieWelt());
}

void CZorna::ProcessQueue() {
    // One pass takes at most as many messages as were waiting when it began. Holding and emptiness
    // are tested anew before each, because handling one can start a wait, run this method again or
    // clear the queue.
    for (std::size_t n = queue.size(); n > 0 && !HaeltNachrichtenZurueck() && !queue.empty(); --n) {
        const SNachricht nachricht = std::move(queue.front());
        // Taken out before it is handled, so that a nested pass can't handle it a second time.
        queue.pop_front();
        if (nachricht.antwortAufEreignis)
            BeantworteEreignis(nachricht.absender);
        else
            Verarbeite(nachricht.absender, nachricht.typ, nachricht.daten);
        if (nachricht.gezaehlt) ZaehleWartend(nachricht.absender, nachricht.daten.size(), false);
    }
}

void CZorna::ZaehleWartend(std::uint32_t absender, std::size_t groesse, bool hinzu) {
    // Every message costs WARTEPLATZ on top of its bytes, so a flood of empty ones reaches the
    // limit too.
    const auto bytes = static_cast<std::uint32_t>(groesse) + WARTEPLATZ;
    std::uint32_t& vomAbsender = m_WartendJeAbsender[absender];
    if (hinzu) {
        queuedBytes += bytes;
        vomAbsender += bytes;
        peakQueuedBytes = std::max(peakQueuedBytes, queuedBytes);
        return;
    }
    // A start-up from within a message has set the counts back to 0 meanwhile.
    queuedBytes -= std::min(queuedBytes, bytes);
    vomAbsender -= std::min(vomAbsender, bytes);
    // Senders with nothing waiting have no entry, which Reihe reads as 0.
    if (vomAbsender == 0) m_WartendJeAbsender.erase(absender);
}

void CZorna::VerwirfNachrichtenVon(std::uint32_t netzId) {
    std::erase_if(queue, [&](const SNachricht& nachricht) {
        if (nachricht.absender != netzId) return false;
        // Only messages that were added to the counts may be taken off them; an answer placed by
        // StelleHinterGehaltene never was.
        if (nachricht.gezaehlt) ZaehleWartend(nachricht.absender, nachricht.daten.size(), false);
        return true;
    });
}

void CZorna::VerlasseUeberlaeufer(std::uint32_t absender) {
    DebugLog("network: %u sent more than it may while a request waited, and is left", absender);
    VerwirfNachrichtenVon(absender);
    if (api) api->Disconnect(absender);
    // When it is the server that sent too much, the one who departs is this client's own user, not
    // the server.
    if (absender == NETZ_SERVER && ownUser) return Abgang(ownUser->m_u32NetzId);
    Abgang(absender);
}

void CZorna::OnReceive(std::uint32_t absender, NetzNachricht typ, Daten daten) {
    Melde(Signal::Netzwerkaktivitaet);
    if (IsServer() && BeantwortetDerServerStets(typ)) return Verarbeite(absender, typ, daten);
    // The bytes are copied, because the message may wait in the queue long after this call has
    // returned.
    Reihe({absender, typ, {daten.begin(), daten.end()}, false});
}

void CZorna::Reihe(SNachricht nachricht) {
    // Always through the queue, so that no message overtakes one that was held back.
    nachricht.gezaehlt = HaeltNachrichtenZurueck() || !queue.empty();
    if (nachricht.gezaehlt) {
        const std::uint32_t absender = nachricht.absender;
        const std::uint32_t grenze = absender == NETZ_SERVER ? MAX_WARTEND_VOM_SERVER : MAX_WARTEND_VOM_CLIENT;
        const auto vomAbsender = m_WartendJeAbsender.find(absender);
        const std::uint64_t schon = vomAbsender == m_WartendJeAbsender.end() ? 0 : vomAbsender->second;
        // Tested before anything is counted or stored: a message that exactly fills the limit is
        // still taken, and one byte more drops the sender together with all it has waiting.
        if (schon + nachricht.daten.size() + WARTEPLATZ > grenze) return VerlasseUeberlaeufer(absender);
        ZaehleWartend(absender, nachricht.daten.size(), true);
    }
    queue.push_back(std::move(nachricht));
    ProcessQueue();
}

bool CZorna::Send(std::uint32_t von, std::uint32_t an, NetzNachricht typ, const void* daten, std::size_t groesse) {
    Melde(Signal::Netzwerkaktivitaet);
    // A message to oneself skips the library and the queue, and so succeeds even without a
    // session.
    if (von == an) {
        Verarbeite(von, typ, AlsDaten(daten, groesse));
        return true;
    }
    if (!api) return false;
    if (!api->Send(an, AlsDaten(daten, groesse), typ)) {
        Log(api->GetError());
        return false;
    }
    // Only payload bytes that the library accepted are counted, by message type.
    if (stats) ZaehleDazu(stats->sent[Zahl(typ)], groesse);
    return true;
}

bool CZorna::SendePacket(std::uint32_t von, std::uint32_t an, NetzNachricht typ, CZornaPacket& packet) {
    // Packs the caller's packet in place, before its data and size are read for sending.
    packet.PackData(1);
    return Send(von, an, typ, packet.GetDaten(), packet.GetGroesse());
}

bool CZorna::SendMessage(NetzNachricht typ, const void* daten, std::size_t groesse, std::uint32_t an) {
    return api && Send(IsServer() ? NETZ_SERVER : NETZ_SELBST, an, typ, daten, groesse);
}

bool CZorna::SendChat(const char16_t* text, std::uint32_t an, bool verwuerfeln) {
    if (!api) return false;
    CZornaChatMsg nachricht(ownUser ? ownUser->m_u32NetzId : NETZ_SERVER);
    nachricht.SetText(text, verwuerfeln);
    const bool gesendet = SendePacket(NETZ_SELBST, an, NetzNachricht::Chat, nachricht);
    // The sender's own side shows the text even when sending failed; only the result tells of
    // that.
    Melde(Signal::Chat, nachricht.GetDaten());
    return gesendet;
}

std::optional<CZorna::Bytes> CZorna::Request(std::uint32_t an, const void* daten, std::size_t groesse,
                                             NetzNachricht anfrage, NetzNachricht antwort) {
    const CAufruf aufruf(this);
    Melde(Signal::Netzwerkaktivitaet);
    // Held locally for the same reason as in Poll: the session may end while the request waits.
    const auto bibliothek = api;
    auto ergebnis = bibliothek ? bibliothek->Request(an, AlsDaten(daten, groesse), anfrage, antwort) : std::nullopt;
    if (ergebnis && stats) ZaehleDazu(stats->sent[Zahl(anfrage)], groesse);
    return ergebnis;
}

std::optional<CZornaPacket> CZorna::RequestPacket(std::uint32_t an, const void* daten, std::size_t groesse,
                                                  NetzNachricht anfrage, NetzNachricht antwort) {
    const auto bytes = Request(an, daten, groesse, anfrage, antwort);
    // An answer too short for a packet's head is treated like no answer.
    if (!bytes || bytes->size() < CZornaPacket::KOPF) return std::nullopt;
    return CZornaPacket(bytes->data(), bytes->size());
}

bool CZorna::StelleHinterGehaltene(NetzNachricht typ, const Bytes& antwort) {
    // With nothing held there is nothing to overtake, so the answer is not queued and false leaves
    // it to the caller. Otherwise it takes its turn behind the held messages, outside the server's
    // limit.
    if (queue.empty()) return false;
    queue.push_back({NETZ_SERVER, typ, antwort, false});
    return true;
}

std::optional<std::u16string> CZorna::RequestText(TextArt art, std::uint32_t key) {
    // The caller is in the middle of using an object, which a sync package could delete.
    ++blockingDepth;
    auto antwort = RequestPacket(NETZ_SERVER, &key, sizeof key, TextAnfrage(art), TextAntwort(TextAnfrage(art)));
    --blockingDepth;
    std::u16string text;
    // Nothing means no answer or an unreadable one, which differs from a text that is empty.
    return antwort && antwort->PopText(text) ? std::optional(text) : std::nullopt;
}

bool CZorna::RequestFromServer(NetzNachricht anfrage, NetzNachricht antwort) {
    if (!IsClient()) return false;
    const std::uint32_t leer = 0;
    // The hold lasts until the signals below are sent, not just for the request: `spiele` points
    // to objects that a held message could delete.
    ++blockingDepth;
    const auto bytes = Request(NETZ_SERVER, &leer, sizeof leer, anfrage, antwort);
    bool gelungen = bytes.has_value();
    std::vector<int> ids;
    if (gelungen && antwort == NetzNachricht::LaufendeSpiele) {
        CPaketleser strom(*bytes);
        gelungen = Lies(&strom, ids);
        std::vector<ISpielbericht*> spiele;
        for (const int id : ids) {
            // Ids without a match report here are left out: of 4, 7 and 9 with 7 unknown, the
            // signal carries two pointers.
            if (CSpielbericht* const spiel = Finde<CSpielbericht>(id)) spiele.push_back(spiel);
        }
        if (gelungen) Melde(Signal::LaufendeSpieleEmpfangen, &spiele);
    } else if (gelungen && antwort == NetzNachricht::UserListe) {
        CZornaPacket packet(bytes->data(), bytes->size());
        gelungen = ReadIdListe(packet, ids);
        if (gelungen) Melde(Signal::UserListeEmpfangen, &ids);
    }
    // An answer of any other type counts as success by its arrival alone.
    --blockingDepth;
    return gelungen;
}

bool CZorna::ForwardPair(std::uint32_t wert, std::uint32_t option) {
    // The library takes the option first and the value second, the reverse of this method's
    // parameters.
    return api && api->SetOption(static_cast<TransportOption>(option), wert);
}
bool CZorna::Forward(std::uint32_t handle) { return api && api->Abort(handle); }
bool CZorna::IsConnected() const { return api && api->IsRunning(); }
int CZorna::GetLibraryStatus() const { return api ? api->GetStatus() : -1; }
const char* CZorna::GetLibraryError() const { return api ? api->GetError() : nullptr; }
// Points into this object and ends with Shutdown, so callers should not keep it.
const CZornaStats* CZorna::GetStatistics() const { return stats ? &*stats : nullptr; }

bool CZorna::ForwardFromSelf(std::uint32_t millisekunden, std::uint32_t netzId) {
    Melde(Signal::Netzwerkaktivitaet);
    return api && api->Flush(netzId, millisekunden);
}

std::map<std::u16string, CZornaStatistic>&
CZorna::CopyClassStatistics(std::map<std::u16string, CZornaStatistic>& ziel) const {
    // Replaces what the target map held rather than adding to it.
    return ziel = classStatistics;
}

void CZorna::OnSessionFound(const SWombatSitzung& sitzung) {
    Melde(Signal::Netzwerkaktivitaet);
    auto eintrag = Roh<CZornaServer>(sitzung.info);
    // An answer too short for a whole record is ignored.
    if (!eintrag) return;
    // The address reported by the transport replaces the one written in the record, which is only
    // the sender's claim.
    eintrag->m_u32Adresse = sitzung.adresse;
    // Whoever answers a search may send any bytes: the texts end within their fields, and the password's is blank, as
    // a server publishes it.
    InFeld(eintrag->m_awcBeschreibung, AusFeld(eintrag->m_awcBeschreibung));
    InFeld(eintrag->m_acRechner, AusFeld(eintrag->m_acRechner));
    InFeld(eintrag->m_awcPasswort, u"");
    // A session that answers again under the same name overwrites its earlier entry.
    sessions[sitzung.name] = *eintrag;
}

void CZorna::OnSessionLost(const std::string& name) {
    Melde(Signal::Netzwerkaktivitaet);
    sessions.erase(name);
}

void CZorna::OnSearchDone() {
    Melde(Signal::Netzwerkaktivitaet);
    Melde(Signal::SitzungssucheBeendet);
}

const CZornaServer* CZorna::GetSessionInfo(const char* sitzung) const {
    // The result points into `sessions`: it ends when that session is lost or the network shuts
    // down. A null name is looked up as an empty one.
    const auto it = sessions.find(sitzung ? sitzung : "");
    return it == sessions.end() ? nullptr : &it->second;
}

const char16_t* CZorna::GetSessionDescription(const char* sitzung) const {
    const CZornaServer* const eintrag = GetSessionInfo(sitzung);
    return eintrag ? eintrag->m_awcBeschreibung : nullptr;
}

void CZorna::GetSessionVersion(const char* sitzung, char16_t* puffer, std::uint32_t& laenge) const {
    // For an unknown session the buffer and the length stay as they were.
    if (const CZornaServer* const eintrag = GetSessionInfo(sitzung)) eintrag->ServerVersion(puffer, laenge);
}

void CZorna::ListSessions(std::forward_list<const CZornaServer*>& liste) const {
    // Adding at the front reverses the order of `sessions`, and entries already in the list stay
    // behind the new ones.
    for (const auto& [name, eintrag] : sessions) liste.push_front(&eintrag);
}

bool CZorna::Verbinde(std::uint32_t adresse, const CZornaServer* gewaehlt, std::uint32_t* handle) {
    const std::uint16_t port = gewaehlt ? gewaehlt->m_u16SpielPort : m_Konfiguration.m_u16SpielPort;
    // True means only that an attempt has begun; its outcome arrives later through
    // OnConnectSucceeded or OnConnectFailed. A server, a missing library or address 0 gives
    // NETZ_NIEMAND and thus false.
    const std::uint32_t verbindung = api && IsClient() && adresse ? api->Connect(adresse, port) : NETZ_NIEMAND;
    if (handle) *handle = verbindung;
    return verbindung != NETZ_NIEMAND;
}

bool CZorna::JoinByName(const char* sitzung, std::uint32_t* handle) {
    const CZornaServer* const gewaehlt = GetSessionInfo(sitzung);
    // An unknown name passes address 0, which Verbinde refuses.
    return Verbinde(gewaehlt ? gewaehlt->m_u32Adresse : 0, gewaehlt, handle);
}

bool CZorna::JoinByAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint32_t* handle) {
    const std::uint32_t adresse = std::uint32_t{a} << 24 | b << 16 | c << 8 | d;
    // A session found at that address tells the port of its game.
    const auto gefunden =
        std::ranges::find(sessions, adresse, [](const auto& sitzung) { return sitzung.second.m_u32Adresse; });
    return Verbinde(adresse, gefunden != sessions.end() ? &gefunden->second : nullptr, handle);
}

bool CZorna::JoinDefaultServer(const char* sitzung) {
    const auto adresse = LiesIpAdresse(NPlattform::Umgebungsvariable("SPIELKERN_DEFAULT_SERVER").value_or("127.0.0.1"));
    // An address that can't be read becomes 0 and fails in Verbinde. The session's name
    // contributes only the port, not the address.
    return Verbinde(adresse.value_or(0), GetSessionInfo(sitzung), nullptr);
}

void CZorna::OnConnected(std::uint32_t verbindung) {
    Melde(Signal::Netzwerkaktivitaet);
    Log(Format("Async Connected: CONN: %u", verbindung));
}

void CZorna::OnConnectFailed(std::uint32_t) { Melde(Signal::VerbindungFehlgeschlagen); }
void CZorna::OnConnectSucceeded() { Melde(Signal::VerbindungAufgebaut); }
// The signal carries a pointer to this call's parameter, so a receiver has to copy the value.
void CZorna::OnAndererStand(std::uint32_t serverStand) { Melde(Signal::AndererStand, &serverStand); }
