#include "clubs/Verein.h"
#include "foundation/Log.h"
#include "foundation/SyncObject.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Nachrichten.h"
#include "platform/Text.h"
#include "spielkern/SpielstartUser.h"

using namespace NNetz;

namespace {

constexpr std::size_t LAENGSTER_DOPPELTER_NAME = 29;
constexpr int HOECHSTE_NAMENSNUMMER = 127;

template <class Peers, class Bedingung>
SNetzwerkUser* Suche(const Peers& peers, Bedingung bedingung) {
    for (const auto& [netzId, user] : peers) {
        if (bedingung(*user)) return user.get();
    }
    return nullptr;
}

/// A received record, with both its names terminated.
std::optional<SNetzwerkUser> LiesUser(Daten daten) {
    auto user = Roh<SNetzwerkUser>(daten);
    if (user) {
        user->SetDisplayName(AusFeld(user->m_awcAnzeigename).c_str());
        user->SetLoginName(AusFeld(user->m_acLoginName).c_str());
    }
    return user;
}

// The manager of a peer that has gone may be in the middle of an event, and leaves once it has finished.
void UebergibAnComputer(int userId) { GetLogik()->UebergibAnComputer(userId); }

} // namespace

void CZorna::SetLoginName(const std::string& login) { loginName = login; }

// A server's save tells the host's own newspaper by this record: a save being written ends before the record is
// replaced, and on the save thread it stays.
void CZorna::CreateOwnUser(const char16_t* anzeigename) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    auto neu = std::make_shared<SNetzwerkUser>();
    // While the session runs the new record takes the old one's place: the network ID by which this instance knows
    // its own departure, the manager and club it plays, its readiness, and on a playing host its place among the
    // peers. Left out there, the host's newspaper went unsaved and its manager was handed to nobody at the start.
    if (ownUser && IsStarted()) *neu = *ownUser;
    neu->SetDisplayName(anzeigename ? anzeigename : u"");
    neu->SetLoginName(loginName.c_str());
    for (auto& [netzId, peer] : peers) {
        if (peer == ownUser) peer = neu;
    }
    ownUser = std::move(neu);
    if (api && IsClient() && ownUser->m_u32NetzId != NETZ_NIEMAND) api->SetUserData(ownUser->m_u32NetzId, *ownUser);
}

SNetzwerkUser* CZorna::GetOwnUser() { return ownUser.get(); }
std::uint32_t CZorna::GetUserCount() const { return static_cast<std::uint32_t>(peers.size()); }
SNetzwerkUser* CZorna::FindPeerByLogin(const std::string& login) { return FindUserByLogin(login); }

SNetzwerkUser* CZorna::GetUserRecord(std::uint32_t netzId) {
    const auto it = peers.find(netzId);
    return it == peers.end() ? nullptr : it->second.get();
}

SNetzwerkUser* CZorna::EigenerOderAnderer(std::uint32_t netzId) {
    return ownUser && ownUser->m_u32NetzId == netzId ? GetOwnUser() : GetUserRecord(netzId);
}

const SNetzwerkUser* CZorna::GetUserData(std::uint32_t netzId) {
    const SNetzwerkUser* const hinterlegt = api ? api->GetUserData(netzId) : nullptr;
    return hinterlegt ? hinterlegt : GetUserRecord(netzId);
}

std::uint32_t CZorna::FindNetIdOfUser(int userId) const {
    const SNetzwerkUser* const user = Suche(peers, [=](const auto& u) { return u.m_iUserId == userId; });
    return user ? user->m_u32NetzId : NETZ_NIEMAND;
}

SNetzwerkUser* CZorna::FindUserByClub(int vereinsId) {
    return Suche(peers, [=](const auto& u) { return vereinsId != -1 && u.m_iVereinsId == vereinsId; });
}

void CZorna::FolgeVereinswechsel(int userId, int vereinsId) {
    if (!IsServer()) return;
    if (SNetzwerkUser* const user = GetUserRecord(FindNetIdOfUser(userId))) user->m_iVereinsId = vereinsId;
}

SNetzwerkUser* CZorna::FindUserByLogin(const std::string& login) {
    return Suche(peers, [&](const auto& u) { return !login.empty() && login == u.m_acLoginName; });
}

std::map<std::uint32_t, SNetzwerkUser>& CZorna::CopyUsers(std::map<std::uint32_t, SNetzwerkUser>& ziel) const {
    ziel.clear();
    for (const auto& [netzId, user] : peers) ziel[netzId] = *user;
    return ziel;
}

void CZorna::OnLoggedIn(std::uint32_t netzId) {
    if (!api) return;
    Log(Format("cb_LoggedIn() ID: %u", netzId));
    if (IsClient()) {
        if (!ownUser) return;
        ownUser->m_u32NetzId = netzId;
        api->SetUserData(netzId, *ownUser);
        Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::UserRecord, GetOwnUser(), sizeof(SNetzwerkUser));
    } else if (server.m_bGeschlossen) {
        api->Notify(netzId, NetzEreignis::AnmeldungAbgelehnt);
        api->Disconnect(netzId);
    } else {
        angemeldete.insert(netzId);
        ++server.m_u16Spieler;
        Veroeffentliche();
        Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::ServerName, server.m_acRechner, std::strlen(server.m_acRechner));
        if (ownUser)
            Send(NETZ_SERVER, netzId, NetzNachricht::UserRecord, GetOwnUser(), sizeof(SNetzwerkUser));
        else
            NotifyUser(NetzEreignis::AnmeldungAngenommen, netzId);
        // A late joiner learns of those who came before him.
        for (const auto& [id, user] : std::map(peers)) {
            if (user != ownUser) Send(NETZ_SERVER, netzId, NetzNachricht::UserRecord, user.get(), sizeof *user);
        }
    }
}

void CZorna::EmpfangeUser(std::uint32_t absender, Daten daten) {
    auto user = LiesUser(daten);
    // The server takes a peer's record of that peer alone. A client takes the users of the session from the server
    // only, as the server took them: a record that another client sends reaches it past the server's checks, also
    // when it is sent to this client alone, and would let that client name itself as it liked, another user's name
    // among it, to the clients that judge its commands and show its chat by its record.
    const bool verbuergt = absender == NETZ_SERVER || (IsServer() && user && user->m_u32NetzId == absender);
    if (!user || !verbuergt) return;
    // A client is no peer of its own: the server passes each user it takes on to every client, this one among them.
    if (!IsServer() && ownUser && user->m_u32NetzId == ownUser->m_u32NetzId) return;
    if (SNetzwerkUser* const bekannt = GetUserRecord(user->m_u32NetzId))
        return Melde(Signal::NetzwerkUserGeaendert, IsServer() ? bekannt : nullptr);
    // Manager and club are the server's to hand out: a peer's own record claims neither.
    if (IsServer()) user->m_iUserId = user->m_iVereinsId = -1;
    if (IsServer() && !MacheNamenEindeutig(*user)) return;
    const auto eintrag = peers[user->m_u32NetzId] = std::make_shared<SNetzwerkUser>(*user);
    const CClientLoggedIn angemeldet(user->m_u32NetzId);
    Melde(Signal::ClientAngemeldet, &angemeldet);
    Log(Format("Client logged in: %S (ID: %u)", eintrag->m_awcAnzeigename, eintrag->m_u32NetzId));
    Melde(Signal::NetzwerkUserGeaendert, eintrag.get());
    // Also to a client that has logged in and not yet sent its own record, whom the server does not know yet.
    if (IsServer()) Send(NETZ_SERVER, NETZ_ALLE, NetzNachricht::UserRecord, eintrag.get(), sizeof *eintrag);
}

bool CZorna::MacheNamenEindeutig(SNetzwerkUser& user) {
    const auto vergeben = [&] {
        return Suche(peers, [&](const auto& u) { return AusFeld(u.m_awcAnzeigename) == user.m_awcAnzeigename; });
    };
    if (!vergeben()) return true;
    const std::u16string wunsch = user.m_awcAnzeigename;
    if (wunsch.size() > LAENGSTER_DOPPELTER_NAME) {
        NotifyUser(NetzEreignis::AnzeigenameZuLang, user.m_u32NetzId);
        return false;
    }
    for (int n = 1; n <= HOECHSTE_NAMENSNUMMER && vergeben(); ++n)
        user.SetDisplayName(FormatW(u"%s(%d)", wunsch, n).c_str());
    CZornaPacket packet;
    packet.Push(user.m_u32NetzId);
    packet.PushText(user.m_awcAnzeigename);
    SendePacket(NETZ_SERVER, NETZ_ALLE, NetzNachricht::AnzeigenameGeaendert, packet);
    return true;
}

void CZorna::PublishUser(const SNetzwerkUser* user) {
    if (!IsServer() || (user && !GetUserRecord(user->m_u32NetzId))) return;
    if (user) {
        Send(NETZ_SERVER, NETZ_ALLE, NetzNachricht::UserRecordGeaendert, user, sizeof *user);
        return Melde(Signal::NetzwerkUserGeaendert, user);
    }
    for (const auto& [netzId, peer] : std::map(peers)) PublishUser(peer.get());
}

void CZorna::UebernimmUser(Daten daten) {
    auto neu = LiesUser(daten);
    SNetzwerkUser* const user = neu && IsClient() ? EigenerOderAnderer(neu->m_u32NetzId) : nullptr;
    if (!user) return;
    neu->m_iBereit = user->m_iBereit;
    *user = *neu;
    Melde(Signal::NetzwerkUserGeaendert, user);
}

void CZorna::NeuerManager(std::uint32_t absender, Daten daten) {
    CPaketleser strom(daten);
    spielstart_user start;
    start.Unpack(&strom);
    // A peer plays one manager of its own: it is never the host's, and it takes no club that another human runs or
    // that another peer has chosen, for taking a club dismisses its manager.
    start.m_bLokal = false;
    SNetzwerkUser* const user = GetUserRecord(absender);
    const SNetzwerkUser* const waehler = FindUserByClub(start.m_iVereinsId);
    const bool frei =
        start.m_iVereinsId == -1 ||
        ((!waehler || waehler == user) && std::ranges::none_of(AlleUser(), [&](const CUser* manager) {
             const CVerein* const besitz = manager->GetBesitzvereinObjekt();
             return manager->GetVereinId() == start.m_iVereinsId || (besitz && besitz->GetId() == start.m_iVereinsId);
         }));
    // A front end on the host names clubs by their IDs and spends no more start points than its club allows.
    const auto nachId = [](std::int32_t id) {
        const CVerein* const verein = Finde<CVerein>(id);
        return !verein || verein->GetId() == id;
    };
    const bool waehlbar =
        nachId(start.m_iVereinsId) && nachId(start.m_iZweitvereinId) && start.HaeltSichAnDieStartpunkte();
    // A peer that has chosen a club plays its manager there: its record names the club whose manager it is.
    const bool gewaehlt = user && (user->m_iVereinsId == -1 || user->m_iVereinsId == start.m_iVereinsId);
    const bool erlaubt = user && user->m_iUserId == -1 && frei && waehlbar && gewaehlt;
    if (!erlaubt) Log(Format("Manager refused for ID: %u", absender));
    const int userId = strom.Ok() && IsGameLoaded() && erlaubt ? GetLogik()->NeuerManager(start) : -1;
    if (user && userId != -1) {
        user->m_iUserId = userId;
        // The record names the club of its manager also when the peer chose none in the lobby.
        user->m_iVereinsId = GetUser(userId)->GetVereinsId();
    }
    g_Sync.aenderungenOffen = true;
    Poll();
    Send(NETZ_SELBST, absender, NetzNachricht::UserId, &userId, sizeof userId);
}

void CZorna::WaehleVerein(std::uint32_t absender, int vereinsId) {
    SNetzwerkUser* const user = GetUserRecord(absender);
    if (!user || user->m_iVereinsId == vereinsId) return;
    // A club is chosen in the lobby, for the manager that the peer is to play. Once the game runs, or the peer's
    // manager plays a club, its record stands for that club: what a live match asks of the club's manager goes to
    // the peer that the record names, and another club there would hand the peer that club's pauses.
    // A choice refused is announced as one taken, with the club unchanged: the asker's front end learns the outcome.
    const CUser* const manager = user->m_iUserId == -1 ? nullptr : GetUser(user->m_iUserId);
    const bool gesperrt =
        IsGameStarted() || (user->m_iUserId != -1 && (!manager || manager->GetVereinsId() != vereinsId));
    if (gesperrt) DebugLog("network: club choice of %u for club %d refused", absender, vereinsId);
    const int bisher = user->m_iVereinsId;
    // A club is taken by another peer's choice, or by the club that another peer's manager plays.
    const bool vergeben = FindUserByClub(vereinsId) || Suche(peers, [&](const SNetzwerkUser& u) {
                              const CUser* const anderer = u.m_iUserId == -1 ? nullptr : GetUser(u.m_iUserId);
                              return &u != user && anderer && vereinsId != -1 && anderer->GetVereinsId() == vereinsId;
                          });
    if (!gesperrt && !vergeben) user->m_iVereinsId = vereinsId;

    const SVereinswahl wahl{user->m_iVereinsId, absender};
    CZornaPacket packet;
    packet.Push(wahl.m_u32NetzId, wahl.m_iVereinsId);
    SendePacket(NETZ_SERVER, NETZ_ALLE, NetzNachricht::VereinGewaehlt, packet);
    Melde(Signal::VereinGewaehlt, &wahl);
    if (bisher == -1 || bisher == wahl.m_iVereinsId) return;
    Send(NETZ_SERVER, NETZ_ALLE, NetzNachricht::VereinFrei, &bisher, sizeof bisher);
    const CClientClubAvailable frei(bisher);
    Melde(Signal::VereinFrei, &frei);
}

bool CZorna::AllUsersReady() const {
    return !Suche(peers, [](const auto& u) { return u.m_iBereit <= 0; });
}

void CZorna::ResetReady() {
    for (const auto& [netzId, user] : std::map(peers)) user->SetBereit(false);
}

bool CZorna::SetReady(bool bereit) {
    if (IsStarted() && IsClient())
        return RequestFromServer(bereit ? NetzNachricht::Bereit : NetzNachricht::NichtBereit,
                                 NetzNachricht::BereitBestaetigt);
    if (ownUser) ownUser->SetBereit(bereit);
    return false;
}

SNetzwerkUser* CZorna::FindeUser(int userId) {
    SNetzwerkUser* const user = GetUserRecord(FindNetIdOfUser(userId));
    if (!user) Log(Format("Zorna user not found: %d", userId));
    return user;
}

void CZorna::SetUserBereit(int userId, bool bereit) {
    if (SNetzwerkUser* const user = FindeUser(userId)) user->SetBereit(bereit);
}

bool CZorna::IstUserBereit(int userId) {
    const SNetzwerkUser* const user = FindeUser(userId);
    return !user || user->m_iBereit > 0;
}

void CZorna::OnLoggedOut(std::uint32_t netzId) {
    Log(Format("Logged out: ID: %u", netzId));
    Abgang(netzId);
}

void CZorna::OnConnectionLost(std::uint32_t netzId) {
    Log(Format("Connection lost: ID: %u", netzId));
    Abgang(netzId);
}

void CZorna::OnConnectionClosed(std::uint32_t netzId) {
    const SNetzwerkUser* const user = GetUserRecord(netzId);
    Log(user ? Format("cb_ConnectionClosed: %S (ID: %u)", user->m_awcAnzeigename, netzId)
             : Format("cb_ConnectionClosed: ID: %u", netzId));
    Melde(Signal::NetzwerkUserGegangen, &netzId);
    Abgang(netzId);
}

void CZorna::Abgang(std::uint32_t netzId) {
    // What the peer sent before it left that still waits behind a blocking request is no longer its to say: its
    // record would come back for good, and its commands would act for a manager whom the computer now runs.
    VerwirfNachrichtenVon(netzId);
    if (const SNetzwerkUser* const user = GetUserRecord(netzId); user && IsServer()) {
        const int userId = user->m_iUserId;
        RemoveUser(netzId);
        Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::UserGegangen, &netzId, sizeof netzId);
        Melde(Signal::NetzwerkUserEntfernt);
        if (userId != -1 && g_Sync.synchronisiert) UebergibAnComputer(userId);
    } else if (IsServer()) {
        // A client that leaves before its record came, or after it was refused, has still been counted.
        RemoveUser(netzId);
    }
    if (!ownUser || ownUser->m_u32NetzId != netzId) return;
    endId = netzId;
    sessionEnded = true;
    MeldeEnde();
}

void CZorna::RemoveUser(std::uint32_t netzId) {
    peers.erase(netzId);
    // The record's players are the clients logged in, with their own record or without one yet.
    if (!IsServer() || !angemeldete.erase(netzId)) return;
    --server.m_u16Spieler;
    Veroeffentliche();
}

void CZorna::KickUser(std::uint32_t netzId) {
    const SNetzwerkUser* const user = GetUserRecord(netzId);
    if (!IsServer() || !user) return;
    if (user->m_iUserId != -1) UebergibAnComputer(user->m_iUserId);
    NotifyUser(NetzEreignis::Entfernt, netzId);
    if (api) api->Disconnect(netzId);
}

void CZorna::ReleaseOrphanUsers() {
    for (const int userId : std::vector(GetUserIdListe())) {
        if (FindNetIdOfUser(userId) == NETZ_NIEMAND) UebergibAnComputer(userId);
    }
}

void CZorna::SetServerClosed(bool geschlossen) {
    if (!IsServer()) return;
    server.m_bGeschlossen = geschlossen;
    Veroeffentliche();
}
