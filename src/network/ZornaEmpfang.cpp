#include "cups/Pokal.h"
#include "foundation/Log.h"
#include "foundation/SyncObject.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "game/Befehlsrechte.h"
#include "game/Logik.h"
#include "network/Nachrichten.h"
#include "spielkern/IEigenerVerein.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/Signalformen.h"
#include "spielkern/TeamDaten.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/signale/KaderSignale.h"
#include "spielkern/signale/LigawechselSignale.h"
#include "spielkern/signale/PraesidentSignale.h"
#include "spielkern/signale/SpielSignale.h"
#include "spielkern/signale/SpielerSignale.h"
#include "spielkern/signale/SpielstandSignale.h"
#include "spielkern/signale/TeamSignale.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace NNetz;
using enum NetzNachricht;

namespace {

static_assert(sizeof(SSpeicherErgebnis) == Signalform(Signal::SpeichernFertig).groesse);
// The records that packets carry whole, in the layout that a front end reads.
static_assert(sizeof(SFreundschaftsspielAnfrage) == Signalform(Signal::Freundschaftsspielanfrage).groesse);
static_assert(sizeof(SBauvorschlag) == Signalform(Signal::GelaendeVorschlag).groesse);
static_assert(sizeof(SLigawechselSignal) == Signalform(Signal::LigawechselUser).groesse);
static_assert(sizeof(SProbetrainingEinladung) == Signalform(Signal::ProbetrainingEinladung).groesse);
static_assert(sizeof(SLiveMinuteSignal) == Signalform(Signal::LiveMinute).groesse);
static_assert(sizeof(SOperationSignal) == Signalform(Signal::Operation).groesse);
static_assert(sizeof(SVersammlungsergebnis) == Signalform(Signal::JahreshauptversammlungErgebnis).groesse);
static_assert(sizeof(SSportgerichtUrteil) == Signalform(Signal::SportgerichtUrteil).groesse);
static_assert(sizeof(SVerbandstagung) == Signalform(Signal::Verbandstagung).groesse);
static_assert(sizeof(STrainingsverletzungSignal) == Signalform(Signal::Trainingsverletzung).groesse);
static_assert(sizeof(SPruefungsergebnis) == Signalform(Signal::TrainerpruefungErgebnis).groesse);
static_assert(sizeof(SStartplaetzeSignal) == Signalform(Signal::StartplaetzeGeaendert).groesse);
static_assert(sizeof(SStadionnameAngebot) == Signalform(Signal::StadionnameAngebot).groesse);
static_assert(sizeof(SNationalspielerAbstellung) == Signalform(Signal::AbstellungLaenderspiel).element);
static_assert(sizeof(SFreundschaftsspielBilanz) == Signalform(Signal::RueckkehrLaenderspiel).element);
static_assert(sizeof(STurnierBilanz) == Signalform(Signal::RueckkehrTurnier).element);
static_assert(sizeof(SBudgetaenderung) == Signalform(Signal::Budgetaenderung).groesse);
static_assert(sizeof(SNeuzugangsreaktion) == Signalform(Signal::Neuzugangsreaktion).groesse);
static_assert(sizeof(SSkandalspielerSignal) == Signalform(Signal::SkandalspielerAbgegeben).groesse);
static_assert(sizeof(STransferAngebot) == Signalform(Signal::AngebotKaeufer).groesse);
static_assert(sizeof(SVeranstaltungsbericht) == Signalform(Signal::Veranstaltung).groesse);
static_assert(sizeof(SHeimspielEintrag) == Signalform(Signal::EintrittspreiseFestlegen).element);
static_assert(sizeof(CDatum) == Signalform(Signal::TrainingAusgefallen).groesse);

/// The text tables in the order of their request types.
constexpr TextArt ANGEFRAGTE_TABELLEN[] = {TextArt::Person,          TextArt::Land,
                                           TextArt::Stadion,         TextArt::Bild,
                                           TextArt::FanClub,         TextArt::LandZweiterText,
                                           TextArt::LandDritterText, TextArt::LandVierterText,
                                           TextArt::Verein,          TextArt::Logo,
                                           TextArt::Wettbewerb,      TextArt::Verband,
                                           TextArt::System,          TextArt::Praesident};

void SchreibePokale(CSpielstand* strom) {
    std::vector<CPokal*> pokale = Verwaltung<CPokal>().Alle();
    std::erase_if(pokale, [](CPokal* pokal) { return pokal->GetTyp() == PokalTyp::Keiner; });
    strom->WriteULong(static_cast<std::uint32_t>(pokale.size()));
    // Only the client that asked reads these whole records: a cup that the other clients have not had whole yet still
    // travels whole to them with the next changes.
    for (CPokal* pokal : pokale) {
        const bool neu = pokal->IstNeu();
        pokal->Save(strom);
        pokal->SetNeu(neu);
    }
}

void SchreibeLaufendeSpiele(CSpielstand* strom) {
    std::vector<ISpielbericht*> spiele;
    GetLogik()->SendeBefehl50000E3(spiele);
    strom->WriteULong(static_cast<std::uint32_t>(spiele.size()));
    for (const ISpielbericht* spiel : spiele) Schreibe(strom, spiel->GetId());
}

/// Whether a signal packet's payload, behind its recipients and signal, has the length that its signal's form gives:
/// a front end reads the values that the signal names, and a short packet would end before them.
bool PasstZurForm(Signal signal, const CZornaSignalPacket& paket) {
    const SSignalform form = Signalform(signal);
    const std::uint32_t rest = paket.GetRest();
    if (form.art != SignalArt::Paket || form.groesse == PAKET_FREI) return true;
    if (form.element == 0) return rest == form.groesse;
    std::uint32_t anzahl = 0;
    if (rest < std::uint64_t{form.groesse} + sizeof anzahl) return false;
    std::memcpy(&anzahl, paket.GetCursorDaten() + form.groesse, sizeof anzahl);
    return rest == std::uint64_t{form.groesse} + sizeof anzahl + std::uint64_t{anzahl} * form.element;
}

/// Whether a signal that a server passes on as a plain datum can be read as the front end reads that signal: a packet
/// whose header the bytes hold (the front end gets them with zeros behind up to a header), with the values that its
/// signal names, a record of its size (or
/// none, which reads as zeros), or nothing at all. What only this instance can say never comes from a peer.
bool PasstAlsDatum(Signal signal, std::span<const std::uint8_t> inhalt) {
    const SSignalform form = Signalform(signal);
    switch (form.art) {
    case SignalArt::Paket: {
        std::vector<std::uint8_t> paket(inhalt.begin(), inhalt.end());
        if (paket.size() < CZornaPacket::KOPF) paket.resize(CZornaPacket::KOPF);
        return CZornaPacket::IstGanz(paket.data(), paket.size()) &&
               PasstZurForm(signal, CZornaSignalPacket(paket.data(), paket.size()));
    }
    case SignalArt::Daten:
        return inhalt.size() == form.groesse || (inhalt.empty() && form.groesse <= CZornaPacket::KOPF);
    case SignalArt::Nichts: return true;
    case SignalArt::Eigen: return false;
    }
    return false;
}

} // namespace

bool IstLesbaresSignalpaket(Signal signal, const CZornaSignalPacket& paket) {
    const SignalArt art = Signalform(signal).art;
    return (art == SignalArt::Paket || art == SignalArt::Nichts) && PasstZurForm(signal, paket);
}

NetzNachricht NNetz::TextAnfrage(TextArt art) {
    const auto platz =
        std::find(std::begin(ANGEFRAGTE_TABELLEN), std::end(ANGEFRAGTE_TABELLEN), art) - ANGEFRAGTE_TABELLEN;
    return static_cast<NetzNachricht>(Zahl(ErsteTextAnfrage) + platz);
}

void CZorna::Verarbeite(std::uint32_t absender, NetzNachricht typ, Daten daten) {
    if (sessionEnded) return;
    ++inDispatch;
    if (stats) ZaehleDazu(stats->received[Zahl(typ)], daten.size());
    // Each type has one handler. What only a server may say is taken from it alone.
    VerarbeiteMitteilung(absender, typ, daten);
    if (IsServer()) VerarbeiteAnfrage(absender, typ, daten);
    if (absender == NETZ_SERVER) VerarbeiteServernachricht(typ, daten);
    --inDispatch;
    MeldeEnde();
}

std::optional<std::int32_t> CZorna::UserDesAbsenders(std::uint32_t absender) {
    if (absender == NETZ_SERVER && !IsServer()) return std::nullopt;
    const SNetzwerkUser* const user = GetUserRecord(absender);
    return user ? user->m_iUserId : -1;
}

void CZorna::MeldeEnde() {
    if (!sessionEnded || inDispatch > 0 || std::exchange(endSignalled, true)) return;
    Melde(Signal::SitzungBeendet, &endId);
}

void CZorna::VerarbeiteMitteilung(std::uint32_t absender, NetzNachricht typ, Daten daten) {
    switch (typ) {
    case Befehl:
        if (IsGameLoaded() || IsGameStarted())
            GetBefehlsHandler()->FuehrePaketAus(daten.data(), daten.size(), UserDesAbsenders(absender));
        break;
    case UserRecord: return EmpfangeUser(absender, daten);
    case Chat: {
        CZornaPacket packet(daten.data(), daten.size());
        std::uint8_t verwuerfelt = 0;
        std::uint32_t genannterAbsender = 0;
        if (packet.Pop(verwuerfelt, genannterAbsender) && (genannterAbsender == absender || absender == NETZ_SERVER)) {
            Melde(Signal::Chat, daten.data());
        }
        break;
    }
    case ErsteMitteilung:
    case ZweiteMitteilung:
        if (auto wert = Roh<std::uint8_t>(daten))
            Melde(typ == ErsteMitteilung ? Signal::VerhandlungStimmung : Signal::VerhandlungReaktion, &*wert);
        break;
    default: break;
    }
}

void CZorna::VerarbeiteAnfrage(std::uint32_t absender, NetzNachricht typ, Daten daten) {
    SNetzwerkUser* const user = GetUserRecord(absender);
    CZornaPacket antwort;
    switch (typ) {
    case ManagerHinzufuegen: return NeuerManager(absender, daten);
    case PokaleAnfrage: Send(NETZ_SELBST, absender, Pokale, Paket(SchreibePokale)); break;
    case UhrNeuStellen:
    case UhrFortsetzen:
        // A peer reports for its own manager only. Its milliseconds are another machine's and never set the clock;
        // what goes on with the clock touches its own club alone.
        if (const auto meldung = Roh<SUhrMeldung>(daten);
            meldung && user && meldung->managerId != -1 && user->m_iUserId == meldung->managerId) {
            if (!IstUserBereit(meldung->managerId)) SetUserBereit(meldung->managerId, true);
            if (IsGameLoaded() || IsGameStarted())
                GetLogik()->UhrmeldungEinesClients(typ == UhrNeuStellen, meldung->managerId);
        }
        break;
    case BefehlAnfrage:
        // As a command that needs no answer: a client asks only once it plays the game, which the server holds.
        if (!IsGameLoaded() && !IsGameStarted()) {
            DebugLog("network: command request of %u before the game refused", absender);
            if (api) api->Decline(absender, BefehlErgebnis);
            break;
        }
        antwort.Push(
            GetBefehlsHandler()->FuehrePaketAus(daten.data(), daten.size(), UserDesAbsenders(absender)).value_or(-1));
        // The client is to have the command's effects before its result.
        g_Sync.aenderungenOffen = true;
        SyncChanges();
        SendePacket(NETZ_SELBST, absender, BefehlErgebnis, antwort);
        break;
    case Tagesnotiz: return SendeStatus12();
    case SpielEmpfangen:
        if (!user || Roh<std::uint32_t>(daten) != absender) break;
        user->SetBereit(true);
        if (AllUsersReady()) Melde(Signal::AlleBereit);
        break;
    case LaufendeSpieleAnfrage: Send(NETZ_SELBST, absender, LaufendeSpiele, Paket(SchreibeLaufendeSpiele)); break;
    case ObjektAnfrage: return BeantworteObjektanfrage(absender, daten);
    case UserListeAnfrage: {
        std::vector<std::int32_t> vereine;
        GetLogik()->Jobangebote(vereine, user ? user->m_iUserId : -1, absender);
        PushIntVector(antwort, vereine);
        SendePacket(NETZ_SELBST, absender, UserListe, antwort);
        break;
    }
    case Bereit:
    case NichtBereit:
        if (user) user->SetBereit(typ == Bereit);
        Send(NETZ_SELBST, absender, BereitBestaetigt, Bytes{1});
        break;
    case Vereinswahl:
        if (const auto verein = Roh<int>(daten)) WaehleVerein(absender, *verein);
        break;
    default:
        if (typ >= ErsteTextAnfrage && typ <= LetzteTextAnfrage) BeantworteTextanfrage(absender, typ, daten);
    }
}

void CZorna::BeantworteTextanfrage(std::uint32_t absender, NetzNachricht typ, Daten daten) {
    const CTextTabelle::Texte& texte =
        GetTextTabelle(ANGEFRAGTE_TABELLEN[Zahl(typ) - Zahl(ErsteTextAnfrage)]).GetTexte();
    const auto key = Roh<std::uint32_t>(daten);
    if (key && texte.contains(*key)) {
        CZornaPacket antwort;
        antwort.PushText(texte.at(*key));
        SendePacket(NETZ_SELBST, absender, TextAntwort(typ), antwort);
    } else if (api) {
        api->Decline(absender, TextAntwort(typ));
    }
}

void CZorna::VerarbeiteServernachricht(NetzNachricht typ, Daten daten) {
    const auto id = Roh<std::int32_t>(daten);
    const auto packet = [daten] { return CZornaPacket(daten.data(), daten.size()); };
    switch (typ) {
    case SignalDaten: return EmpfangeSignalDaten(daten);
    case SignalEingereiht:
    case SignalSofort: return EmpfangeSignal(typ == SignalSofort, daten);
    case Datum:
    case DatumMitBestaetigung:
        // Before the network game starts this world is not the server's, whose date would move the client's own game;
        // the confirmation is still owed, or the server would wait for it and drop this client.
        if (!IsClient() || !IsGameStarted())
            DebugLog("network: date before the game refused");
        else if (const auto datum = Roh<CDatum>(daten))
            GetLogik()->SetDatum(*datum);
        if (typ == DatumMitBestaetigung) Send(NETZ_SELBST, NETZ_SERVER, DatumBestaetigt, daten.data(), daten.size());
        break;
    case Pokale: {
        // Before the network game starts this world is not the server's, whose cups would land among other objects.
        if (!IsClient() || !IsGameStarted()) return DebugLog("network: cups before the game refused");
        // What the server sends goes into the cups that a save may be writing: a request that does not hold the
        // server's messages back runs them while it waits.
        if (!GetLogik()->WarteAufSpeichern()) return;
        CPaketleser strom(daten);
        LiesPokaleVomServer(&strom);
        break;
    }
    case SyncPaket: return EmpfangeSyncPaket(daten);
    case ServerName:
    case ServerZustand:
        if (!daten.empty() && (typ == ServerName || IsClient())) {
            const std::string wert(daten.begin(), daten.end());
            const CServerStatus status(wert.c_str());
            Melde(typ == ServerName ? Signal::ServerName : Signal::ServerZustand, &status);
        }
        break;
    case Sitzungseinstellungen:
        if (const auto einstellungen = Roh<SSitzungseinstellungen>(daten))
            Melde(Signal::Sitzungseinstellungen, &*einstellungen);
        break;
    case Spiel: return EmpfangeSpiel(daten);
    case UserGegangen:
        if (!id) break;
        RemoveUser(*id);
        return Melde(Signal::NetzwerkUserGegangen, &*id);
    case UserId:
        // A server hands out the managers' IDs with its game: before, they would name users of this client's own.
        if (!IsClient() || !IsGameStarted()) return DebugLog("network: user ID before the game refused");
        if (!id || !ownUser) break;
        ownUser->m_iUserId = *id;
        return Melde(Signal::UserIdZugeteilt, &*id);
    case HostUserId:
        if (!IsClient() || !IsGameStarted()) return DebugLog("network: host's user ID before the game refused");
        if (!id) break;
        if (SNetzwerkUser* const host = GetUserRecord(NETZ_SERVER)) host->m_iUserId = *id;
        if (ownUser && ownUser->m_iUserId == *id) Melde(Signal::UserIdZugeteilt, &*id);
        break;
    case VereinFrei:
        if (id) {
            const CClientClubAvailable frei(*id);
            Melde(Signal::VereinFrei, &frei);
        }
        break;
    case VereinGewaehlt:
        if (SVereinswahl wahl; packet().Pop(wahl.m_u32NetzId, wahl.m_iVereinsId)) Melde(Signal::VereinGewaehlt, &wahl);
        break;
    case TextTabellen: return EmpfangeTextTabellen(daten);
    case Spielstandkopf: {
        // Taken whole or not at all: one damaged or cut short would leave the client's half overwritten. A save being
        // written writes the client's.
        CPaketleser strom(daten);
        CSavegameHeader kopf;
        if (IsClient() && strom.Ok() && kopf.Load(&strom) && strom.Ok() && GetLogik()->WarteAufSpeichern()) {
            *GetLogik()->GetSavegameHeader() = std::move(kopf);
            Melde(Signal::SpielstandkopfEmpfangen);
        }
        break;
    }
    case Bereitschaft:
        if (packet().GetRest() > sizeof(std::uint32_t)) Melde(Signal::Bereitschaft, daten.data());
        break;
    case Objekt: ApplyObjectReply(daten); break;
    case Zeitung: return EmpfangeZeitung(daten);
    case ZeitungAnfrage: return SendeEigeneZeitung();
    case UserRecordGeaendert: return UebernimmUser(daten);
    case AnzeigenameGeaendert: return UebernimmAnzeigename(daten);
    default: break;
    }
}

void CZorna::EmpfangeSignalDaten(Daten daten) {
    CPaketleser strom(daten);
    Signal signal{};
    Bytes inhalt;
    if (!Lies(&strom, signal, inhalt)) return;
    if (!PasstAlsDatum(signal, inhalt))
        return DebugLog("network: signal %d with %d bytes of data refused", Zahl(signal), inhalt.size());
    GetLogik()->QueueEmpfangenesSignal(inhalt.data(), static_cast<std::uint32_t>(inhalt.size()), signal);
}

void CZorna::EmpfangeSignal(bool sofort, Daten daten) {
    // A packet that its header does not fit, or that cannot be unpacked, has no signal.
    const CZornaSignalPacket signal(daten.data(), daten.size());
    if (!IstLesbaresSignalpaket(signal.GetSignal(), signal)) {
        return DebugLog("network: signal %d in a packet of %d bytes with %d bytes of values refused",
                        signal.m_u32SignalId, daten.size(), signal.GetRest());
    }
    if (sofort)
        Melde(signal.GetSignal(), daten.data());
    else
        GetLogik()->QueueEmpfangenesSignal(daten.data(), static_cast<std::uint32_t>(daten.size()), signal.GetSignal());
}

void CZorna::EmpfangeSyncPaket(Daten daten) {
    // A save being written reads the world that the package changes.
    if (!IsClient() || !IsGameStarted() || !GetLogik()->WarteAufSpeichern()) return;
    CPaketleser strom(daten);
    // Entries carry no length: after one that cannot be applied, this world can no longer follow the server's.
    if (!ReadSyncPackage(&strom) && ownUser) {
        if (api) api->Disconnect(NETZ_SERVER);
        Abgang(ownUser->m_u32NetzId);
    }
}

void CZorna::SendeEigeneZeitung() {
    const Bytes zeitung = EigeneZeitung();
    CZornaPacket antwort;
    antwort.PushData(zeitung.data(), zeitung.size());
    SendePacket(NETZ_SELBST, NETZ_SERVER, ZeitungAntwort, antwort);
}

void CZorna::UebernimmAnzeigename(Daten daten) {
    CZornaPacket inhalt(daten.data(), daten.size());
    std::uint32_t netzId = 0;
    std::u16string name;
    SNetzwerkUser* const user =
        IsClient() && inhalt.Pop(netzId) && inhalt.PopText(name) ? EigenerOderAnderer(netzId) : nullptr;
    if (!user) return;
    user->SetDisplayName(name.c_str());
    Melde(Signal::NetzwerkUserGeaendert, user);
}

void CZorna::OnEvent(std::uint32_t betroffener, std::uint32_t absender, NetzEreignis ereignis) {
    Melde(Signal::Netzwerkaktivitaet);
    const bool vomServer = absender == NETZ_SERVER;
    switch (ereignis) {
    case NetzEreignis::EreignisBeantworten:
        // It answers the event that runs when it is carried out, and waits as a command does behind the messages held
        // back: in the new day's wait it would answer the event that has just begun, not the one that asked. The host's
        // own answer is its front end's, as a command of its own would be.
        if (vomServer && IsServer()) return BeantworteEreignis(absender);
        return Reihe({absender, NetzNachricht{}, {}, false, true});
    case NetzEreignis::ZustandErbeten:
        if (IsServer()) {
            const auto zustand = IsLoading()      ? ServerZustand_e::SpielWirdGeladen
                                 : IsGameLoaded() ? ServerZustand_e::SpielGeladen
                                                  : ServerZustand_e::Lobby;
            SendMessage(ServerZustand, &zustand, 1, absender);
        }
        break;
    case NetzEreignis::EinstellungenErbeten: {
        const SSitzungseinstellungen einstellungen{{}, GetLogik()->GetEinstellung1(), GetLogik()->GetEinstellung3()};
        SendMessage(Sitzungseinstellungen, &einstellungen, sizeof einstellungen, absender);
        break;
    }
    case NetzEreignis::AnmeldungAbgelehnt:
        if (vomServer) Melde(Signal::AnmeldungAbgelehnt);
        break;
    case NetzEreignis::UserRecordErbeten:
        if (const SNetzwerkUser* const user = IsServer() ? GetOwnUser()
                                              : api      ? api->GetUserData(betroffener)
                                                         : nullptr) {
            for (const std::uint32_t an : {NETZ_ALLE, absender}) Send(NETZ_SELBST, an, UserRecord, user, sizeof *user);
        }
        break;
    case NetzEreignis::Entfernt:
        if (vomServer && IsClient()) Melde(Signal::VomServerEntfernt);
        break;
    case NetzEreignis::BereitschaftErbeten:
    case NetzEreignis::BereitschaftErneutErbeten:
        // Only the server asks everyone to confirm again; a peer would stop the game for all.
        if (!vomServer) break;
        ResetReady();
        return Melde(ereignis == NetzEreignis::BereitschaftErbeten ? Signal::BereitschaftErbeten
                                                                   : Signal::BereitschaftErneutErbeten);
    case NetzEreignis::TextTabellenErbeten: return SendeTextTabellen(absender);
    case NetzEreignis::AnmeldungAngenommen:
        if (vomServer && IsClient()) Melde(Signal::ClientAngemeldet);
        break;
    default: break;
    }
}

void CZorna::BeantworteEreignis(std::uint32_t absender) {
    if (sessionEnded) return;
    ++inDispatch;
    // An empty answer to the running event, which a peer gives only when the event asked its manager.
    if (const auto user = absender == NETZ_SERVER ? std::nullopt : UserDesAbsenders(absender);
        !user || DarfBefehlGeben(*user, Adressat::Antwort, -1, UINT32_MAX, {})) {
        GetBefehlsHandler()->FuehreAus(Adressat::Antwort, -1, UINT32_MAX, nullptr, 0);
    }
    --inDispatch;
    MeldeEnde();
}

bool CZorna::NotifyUser(NetzEreignis ereignis, std::uint32_t netzId) {
    Melde(Signal::Netzwerkaktivitaet);
    if (IsServer()) OnEvent(netzId, NETZ_SERVER, ereignis);
    if (!api) return false;
    if (api->Notify(netzId, ereignis)) return true;
    Log(api->GetError());
    api->ResetError();
    return false;
}
