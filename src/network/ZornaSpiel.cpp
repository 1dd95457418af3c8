#include "clubs/Verein.h"
#include "foundation/Log.h"
#include "foundation/SyncObject.h"
#include "foundation/TextTabelle.h"
#include "game/EntwicklerOptionen.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Nachrichten.h"
#include "newspaper/ZeitungVelka.h"

using namespace NNetz;

namespace {

constexpr int STAERKSTE_PACKSTUFE = 9;

/// A table travels as its map and then its index, each text with its terminating zero.
void PushTabelle(CZornaPacket& packet, const CTextTabelle::Texte& texte) {
    for (const bool index : {false, true}) {
        packet.Push(static_cast<std::uint32_t>(texte.size()));
        for (const auto& [key, text] : texte) {
            if (!index) packet.Push(key);
            packet.PushText({text.c_str(), text.size() + 1});
            if (index) packet.Push(key);
        }
    }
}

/// Reads into an empty table of the caller's, so that a table cut short leaves the one in use as it was.
bool PopTabelle(CZornaPacket& packet, CTextTabelle& tabelle) {
    for (const bool index : {false, true}) {
        std::uint32_t anzahl = 0;
        if (!packet.Pop(anzahl)) return false;
        for (; anzahl > 0; --anzahl) {
            std::uint32_t key = 0;
            std::u16string text;
            if (!(index ? packet.PopText(text) && packet.Pop(key) : packet.Pop(key) && packet.PopText(text)))
                return false;
            if (!index) tabelle.TrageEin(key, text.c_str());
        }
    }
    return true;
}

bool LadeZeitung(Daten paket) {
    CPaketleser strom(paket);
    if (strom.Ok()) CZeitungVelka::GetInstance()->Load(&strom);
    return strom.Ok();
}

/// A newspaper kept from a savegame of that version, in the layout of a savegame written now. It is read into a
/// newspaper of its own, so that the host's stays as it is; one that cannot be read is left out.
CZorna::Bytes ZeitungImAktuellenStand(std::uint32_t version, const CZorna::Bytes& zeitung) {
    if (version == CSavegameHeader::VERSION || zeitung.empty()) return zeitung;
    CZeitungVelka umschrift;
    std::uint32_t& leseVersion = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t spiel = std::exchange(leseVersion, version);
    CPaketleser strom(zeitung);
    if (strom.Ok()) umschrift.Load(&strom);
    const bool gelesen = strom.Ok();
    leseVersion = spiel;
    return gelesen ? Paket([&](CSpielstand* schreib) { umschrift.Save(schreib); }) : CZorna::Bytes();
}

/// Whether the game holds the entry's manager as the header names him: a human manager, on the entry's club (0 for
/// none, as the header writes it). The header comes from the savegame as it stands, and the peer that chose the club
/// becomes whom it names: another user's manager, or a person who is no manager at all.
bool HaeltManager(const SSavegameEintrag& eintrag) {
    const CUser* const manager = GetUser(eintrag.m_iPersonId);
    if (!manager || manager->GetId() != eintrag.m_iPersonId) return false;
    const CVerein* const verein = manager->GetVereinObjekt();
    return (verein ? verein->GetId() : 0) == eintrag.m_iVereinsId;
}

} // namespace

CZorna::Bytes NNetz::EigeneZeitung() {
    return Paket([](CSpielstand* strom) { CZeitungVelka::GetInstance()->Save(strom); });
}

void CZorna::SammleZeitungen() {
    m_GesammelteZeitungen.clear();
    m_UmgeschriebeneZeitungen.clear();
    if (!IsServer()) return;
    // Until the network game starts no client holds a game and the host has not read its own newspaper: the users'
    // newspapers are still those of the savegame loaded, which a save in the lobby must keep, also for the users who
    // have not joined yet. One of an older savegame is read by the header's version, which is set for the time of
    // reading: here, and not on the save thread, while the front end may read the header.
    if (!gameStarted) {
        for (const auto& [verein, zeitung] : savedNewspapers)
            m_UmgeschriebeneZeitungen[verein] = ZeitungImAktuellenStand(zeitung.first, zeitung.second);
    }
    ++blockingDepth;
    const CZornaPacket leer;
    for (const auto& [netzId, user] : std::map(peers)) {
        if (user == ownUser || user->m_iUserId == -1) continue;
        auto antwort = RequestPacket(netzId, leer.GetDaten(), leer.GetGroesse(), NetzNachricht::ZeitungAnfrage,
                                     NetzNachricht::ZeitungAntwort);
        if (antwort && antwort->UnpackData())
            m_GesammelteZeitungen[netzId].assign(Rest(*antwort).begin(), Rest(*antwort).end());
    }
    --blockingDepth;
}

void CZorna::SaveNetzwerkUser(CSpielstand* spielstand) {
    if (!IsServer()) return;
    // In the lobby the kept newspapers stand for their clubs' users; once the game has started none are kept.
    std::map<int, Bytes> gespeichert = m_UmgeschriebeneZeitungen;
    std::vector<std::pair<int, Bytes>> eintraege;
    for (const auto& [netzId, user] : peers) {
        const CUser* const manager = user->m_iUserId == -1 ? nullptr : GetUser(user->m_iUserId);
        const int verein = manager ? manager->GetVereinsId() : user->m_iVereinsId;
        if (const auto gehalten = gespeichert.find(verein); verein != -1 && gehalten != gespeichert.end()) {
            eintraege.emplace_back(verein, std::move(gehalten->second));
            gespeichert.erase(gehalten);
        } else if (manager) {
            eintraege.emplace_back(verein, user == ownUser ? EigeneZeitung() : m_GesammelteZeitungen[netzId]);
        } else {
            eintraege.emplace_back(-1, Bytes());
        }
    }
    for (auto& [verein, zeitung] : gespeichert) eintraege.emplace_back(verein, std::move(zeitung));
    spielstand->WriteULong(static_cast<std::uint32_t>(eintraege.size()));
    for (const auto& [verein, zeitung] : eintraege) Schreibe(spielstand, verein, zeitung);
}

void CZorna::LeereGespeicherteZeitungen() {
    savedNewspapers.clear();
    m_UmgeschriebeneZeitungen.clear();
}

void CZorna::LoadNetzwerkUser(CSpielstand* spielstand) {
    // The newspapers of a game loaded before belong to none of this game's users.
    LeereGespeicherteZeitungen();
    // A savegame that no server wrote ends here.
    if (!IsServer() || !spielstand->Ok() || spielstand->AmEnde()) return;
    std::map<int, Bytes> zeitungen;
    Lies(spielstand, zeitungen);
    const std::uint32_t version = GetLogik()->GetSpielstandVersion();
    for (auto& [verein, zeitung] : zeitungen) savedNewspapers[verein] = {version, std::move(zeitung)};
}

void CZorna::SendSavegameHeader(std::uint32_t netzId) {
    if (!IsServer() || !GetUserRecord(netzId)) return;
    Send(NETZ_SELBST, netzId, NetzNachricht::Spielstandkopf,
         Paket([](CSpielstand* strom) { GetLogik()->GetSavegameHeader()->Save(strom); }));
}

void CZorna::StartNetworkGame() {
    // A server whose load was refused, or whose new game built no world, would send its peers what the cleared or
    // half-read world has left: there is nothing to start.
    if (IsServer() && ohneSpiel) return;
    // A save being written reads the world, the host's newspaper and the users' records, which the start writes or
    // changes: it waits for the save to end.
    if (!GetLogik()->WarteAufSpeichern()) return;
    if (IsServer()) {
        const auto schreibeSpiel = [](CSpielstand* strom) {
            GetLogik()->SaveGame(strom);
            GetLogik()->SchreibeEinstellungen(strom);
        };
        // A client reads the game into an empty world: the facade's maps and the trainers' titles travel whole, also
        // those that a load or an earlier package left with no changes to send.
        GetLogik()->MerkeAllesFuerDieClients();
        Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::Spiel, Paket(schreibeSpiel, STAERKSTE_PACKSTUFE));
        if (ownUser) ownUser->SetBereit(true);
        bool hostZugeteilt = false;
        for (const SSavegameEintrag& eintrag : std::vector(GetLogik()->GetSavegameHeader()->m_vEintraege)) {
            SNetzwerkUser* const user = FindUserByClub(eintrag.m_iVereinsId);
            if (!user || !HaeltManager(eintrag)) continue;
            TeileManagerZu(*user, eintrag.m_iPersonId);
            hostZugeteilt |= user == GetOwnUser();
        }
        // A client takes the host's manager only once it holds the game, and the host of a new game made him in the
        // lobby, where the clients already there refused his ID: it goes to them again behind the game.
        if (const SNetzwerkUser* const host = GetUserRecord(NETZ_SERVER);
            !hostZugeteilt && host && host == GetOwnUser() && host->m_iUserId != -1)
            SendMessage(NetzNachricht::HostUserId, &host->m_iUserId, sizeof host->m_iUserId, NETZ_ALLE);
        g_Sync.synchronisiert = gameStarted = true;
    }
    savedNewspapers.clear();
}

void CZorna::TeileManagerZu(SNetzwerkUser& user, int userId) {
    user.m_iUserId = userId;
    const bool eigener = &user == GetOwnUser();
    const std::uint32_t netzId = user.m_u32NetzId;
    const auto [version, zeitung] = savedNewspapers[user.m_iVereinsId];
    if (!eigener) Send(NETZ_SELBST, netzId, NetzNachricht::UserId, &userId, sizeof userId);
    if (eigener) {
        // The clients take this message for the host's manager; another user's would take the host's place there.
        SendMessage(NetzNachricht::HostUserId, &userId, sizeof userId, NETZ_ALLE);
        Melde(Signal::UserIdZugeteilt, &userId);
        if (!zeitung.empty()) {
            std::uint32_t& leseVersion = GetLogik()->GetSavegameHeader()->m_u32Version;
            const std::uint32_t spiel = std::exchange(leseVersion, version);
            LadeZeitung(zeitung);
            leseVersion = spiel;
        }
    } else if (!zeitung.empty()) {
        CZornaPacket packet;
        packet.Push(version);
        packet.PushData(zeitung.data(), zeitung.size());
        SendePacket(NETZ_SERVER, netzId, NetzNachricht::Zeitung, packet);
    }
}

void CZorna::EmpfangeSpiel(Daten daten) {
    if (!IsClient() || !ownUser) return;
    const std::uint32_t netzId = ownUser->m_u32NetzId;
    ++blockingDepth;
    CPaketleser strom(daten);
    std::string verweis;
    {
        // The front end hears how far the game has been read while it is being read: the world is held as a load's
        // command holds it, so that its answer neither ends, replaces nor reads anew the half-read game.
        const CLogik::CBefehlLaeuft haelt(*GetLogik());
        // A game is read into an empty world, as a savegame is: the world of a game that the server sent before would
        // keep every object whose ID the new one does not use again.
        GetLogik()->ClearGameData();
        GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
        if (strom.Ok()) GetLogik()->LoadGame(&strom);
        if (strom.Ok() && !strom.AmEnde()) GetLogik()->LeseEinstellungen(&strom);
        // A game that names objects it does not hold would crash this client days later, as a damaged savegame would.
        if (strom.Ok()) verweis = ToterVerweis();
    }
    if (!verweis.empty()) DebugLog("network game: %s not found", verweis);
    if (strom.Ok() && verweis.empty()) {
        Send(NETZ_SELBST, NETZ_SERVER, NetzNachricht::SpielEmpfangen, &netzId, sizeof netzId);
        Melde(Signal::SpielEmpfangen);
        if (api) api->Notify(NETZ_SERVER, NetzEreignis::TextTabellenErbeten);
        g_Sync.synchronisiert = gameStarted = true;
    } else {
        if (api) api->Disconnect(NETZ_SERVER);
        Abgang(netzId);
    }
    --blockingDepth;
}

void CZorna::SendeTextTabellen(std::uint32_t an) {
    if (!IsServer()) return;
    CZornaPacket packet;
    for (const TextArt art : GESENDETE_TABELLEN) PushTabelle(packet, GetTextTabelle(art).GetTexte());
    SendePacket(NETZ_SELBST, an, NetzNachricht::TextTabellen, packet);
}

void CZorna::EmpfangeTextTabellen(Daten daten) {
    if (!IsClient()) return;
    // A client asks for the tables once it holds the game, which they belong to; taken before, they would report the
    // game loaded that this client has not received.
    if (!IsGameStarted()) return DebugLog("network: text tables before the game refused");
    // A save being written writes the tables.
    if (!GetLogik()->WarteAufSpeichern()) return;
    CZornaPacket packet(daten.data(), daten.size());
    // The tables are taken whole or not at all: one cut short would leave texts of two worlds side by side.
    std::array<CTextTabelle, std::size(GESENDETE_TABELLEN)> gelesen;
    bool lesbar = packet.UnpackData() && packet.GetRest() > 0;
    for (std::size_t i = 0; lesbar && i < gelesen.size(); ++i) lesbar = PopTabelle(packet, gelesen[i]);
    if (lesbar) {
        for (std::size_t i = 0; i < gelesen.size(); ++i) std::swap(GetTextTabelle(GESENDETE_TABELLEN[i]), gelesen[i]);
    } else {
        DebugLog("network: text tables of %d bytes refused", daten.size());
    }
    // The game is loaded all the same: a text that the tables lack is asked of the server when it is wanted, and
    // nobody sends the tables again.
    Melde(Signal::TexteEmpfangen);
    SetSpielGeladen();
}

void CZorna::EmpfangeZeitung(Daten daten) {
    CZornaPacket packet(daten.data(), daten.size());
    std::uint32_t version = 0;
    if (!IsClient() || !packet.Pop(version)) return;
    // The newspaper of the manager whom the game just handed this client: it belongs to that game.
    if (!IsGameStarted()) return DebugLog("network: newspaper before the game refused");
    // A save being written writes the newspaper, and the header's version that it is read by.
    if (!GetLogik()->WarteAufSpeichern()) return;
    // A newspaper is read by its savegame's layout, which only the versions that a load takes have.
    const bool alterEgal = GetEntwicklerOptionen().m_u8Kompatibel > 1;
    if (version > CSavegameHeader::VERSION || (version < CSavegameHeader::AELTESTE_VERSION && !alterEgal))
        return DebugLog("network: newspaper of savegame version %u refused", version);
    std::uint32_t& leseVersion = GetLogik()->GetSavegameHeader()->m_u32Version;
    std::swap(leseVersion, version);
    if (LadeZeitung(Rest(packet))) Melde(Signal::ZeitungFertig);
    leseVersion = version;
}
