#include "game/BefehlsHandler.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "economy/Werbeangebot.h"
#include "events/EreignisSpielberechnung.h"
#include "events/MeldungsEreignisse.h"
#include "foundation/Log.h"
#include "foundation/PackedData.h"
#include "game/Befehlsrechte.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "network/Zorna.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "scripting/PythonHandler.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Tabelle.h"

namespace {

constexpr std::int32_t kNichtGefunden = -1;

template <class Befehl>
constexpr std::uint32_t Code(Befehl befehl) {
    return static_cast<std::uint32_t>(befehl);
}

template <class T, class Funktion>
std::int32_t An(T* adressat, Funktion befehl) {
    return adressat ? befehl(*adressat) : kNichtGefunden;
}

std::int32_t UserBefehlAusfuehren(std::int32_t id, std::uint32_t code, CBefehlsDaten daten) {
    // On a server a manager who leaves is taken out of the world with his person and his events, which the event or
    // the command that sent a slot its signal may be working on: as with his removal, not while either runs.
    const bool verlaesstWelt = code == Code(UserBefehl::SpielVerlassen) && g_Sync.server;
    if (verlaesstWelt && GetLogik()->HaeltDieWeltNebenDemBefehl()) return BEFEHL_ABGELEHNT;
    CUser* user = GetUser(id);
    if (!user) return kNichtGefunden;
    const std::int32_t userId = user->GetId();
    const std::int32_t ergebnis = user->HandleBefehl(code, daten);

    // He goes as a manager whom the front end removes goes: the club that he owns is given up, and his statistics go
    // with him. Left behind, the club named as its owner a manager who was no more.
    if (verlaesstWelt) GetLogik()->EntferneManager(userId);
    return ergebnis;
}

/// The commands that end or replace the game, or take a manager out of it, with all that his events hold.
bool NimmtWeltWeg(LogikBefehl befehl) {
    using enum LogikBefehl;
    return IstEinsVon(befehl, NeuesSpiel, SpielLaden, SpielLadenAlle, SpielBeenden, EntferneManager);
}

void SkriptBefehl(std::int32_t userId, CBefehlsDaten daten) {
    const std::string text(daten.Daten(), daten.Daten() + daten.Groesse());
    CPythonHandler::Instance()->CallEreignisFunction(userId, text.substr(0, text.find('\0')));
}

void OptionsBefehl(std::uint32_t option, CBefehlsDaten daten) {
    const std::size_t noetig = option <= COptionen::kLetztesFeld ? sizeof(std::uint32_t) : 1;
    if (daten.Groesse() >= noetig) GetLogik()->GetOptionen()->Set(static_cast<std::int32_t>(option), daten.Daten());
}

bool IstNetzwerkspiel() { return (g_Sync.server || g_Sync.client) && GetLogik()->GetZorna()->IsGameLoaded(); }

/// A weekly plan travels to a peer as its week and its record, never as the address of the sender's object.
std::vector<std::uint8_t> PlanFuerPeers(const void* daten, std::uint32_t groesse) {
    const std::optional<SPlanBefehl> befehl = CBefehlsDaten(daten, groesse).Lies<SPlanBefehl>();
    if (!befehl || !befehl->m_pPlan) return {};
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    strom.Write(&befehl->m_u8Woche, 1);
    Konkret(befehl->m_pPlan)->Save(&strom);
    std::uint8_t* bytes = nullptr;
    std::uint32_t n = 0;
    strom.GetBuffer(bytes, n);
    return {bytes, bytes + n};
}

/// The packet that forwards a command; null when the command must not leave this process.
std::optional<CZorna::Bytes> PeerPaket(Adressat adressat, std::int32_t id, std::uint32_t code, const void* daten,
                                       std::uint32_t groesse) {
    if (code != Code(TeamBefehl::SetzeTrainingsplan)) return CBefehlsHandler::Paket(adressat, id, code, daten, groesse);
    const std::vector<std::uint8_t> plan = PlanFuerPeers(daten, groesse);
    if (plan.empty()) return std::nullopt;
    return CBefehlsHandler::Paket(adressat, id, code, plan.data(), static_cast<std::uint32_t>(plan.size()));
}

/// The zero-terminated UTF-16 text in a command's data.
std::u16string LiesPfad(CBefehlsDaten daten) {
    std::u16string pfad;
    for (std::optional<char16_t> zeichen; (zeichen = daten.Lies<char16_t>(2 * pfad.size())) && *zeichen != 0;)
        pfad += *zeichen;
    return pfad;
}

/// A record that the local front end hands over by its address.
template <class T>
T* AlsObjekt(void* daten, std::uint32_t groesse) {
    return groesse >= sizeof(T) ? static_cast<T*>(daten) : nullptr;
}

/// A command of this instance to a manager, or a script call for him, names only what is his: of several managers
/// who play at one machine, none acts for another. A manager alone in the game keeps the answers of the commands
/// themselves.
bool NenntFremdes(Adressat adressat, std::int32_t id, std::uint32_t code, const void* daten, std::uint32_t groesse) {
    if (GetAnzahlUser() < 2) return false;
    const std::optional<std::int32_t> absender = AbsenderDesBefehls(adressat, id);
    // The addressee is named by his own ID from here on, whether the front end gave his place or his ID.
    if (!absender || NenntNurEigenes(*absender, adressat, *absender, code, CBefehlsDaten(daten, daten ? groesse : 0)))
        return false;
    DebugLog("command %08x to %d/%d names what is not manager %d's: refused", code, static_cast<int>(adressat), id,
             *absender);
    return true;
}

std::uint8_t Verbrauche(std::uint8_t& zaehler) { return zaehler > 0 ? --zaehler : zaehler; }

/// A manager ends the listing of his own club's players only, named by their IDs: another club's player stays on the
/// list, and so does a player without a club, whom the market lists.
std::int32_t NimmVonTransferliste(std::int32_t spielerId) {
    CSpieler* const spieler = PerId<CSpieler>(spielerId);
    if (!spieler || !spieler->GetUserObjekt()) return 0;
    if (spieler->GetVerhandlungsId() == -1) spieler->SetEntschaedigung(false);
    GetLogik()->Transfermarkt().RemoveSpielerCommand(spieler->GetId(), false);
    return 1;
}

} // namespace

CBefehlsHandler* GetBefehlsHandler() {
    static CBefehlsHandler handler;
    return &handler;
}

IBefehlsHandler* CLogik::GetBefehlsHandler() { return ::GetBefehlsHandler(); }

std::vector<std::uint8_t> CBefehlsHandler::Paket(Adressat adressat, std::int32_t id, std::uint32_t code,
                                                 const void* daten, std::uint32_t groesse) {
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    if (!daten) groesse = 0;
    Schreibe(&paket, adressat, id, code, groesse);
    if (groesse > 0) paket.Write(daten, groesse);
    return paket.GetNetworkPackage();
}

bool CBefehlsHandler::IstLokal(std::uint32_t code) {
    using enum LogikBefehl;
    return IstEinsVon(static_cast<LogikBefehl>(code), NeuesSpiel, NeuerManager, SpielLaden, SpielBeenden, UhrNeuStellen,
                      UhrFortsetzen, SpielSpeichern, Autosave, Jobangebote) ||
           IstEinsVon(code, Code(LiveBefehl::Schritt), Code(UserBefehl::SpielVerlassen),
                      Code(UserBefehl::TrainingsplanImportieren), Code(UserBefehl::TrainingsplanExportieren),
                      Code(TeamBefehl::SpeichereSystemDatei), Code(TeamBefehl::SpeichereTrainingsplaene),
                      Code(TeamBefehl::LadeSystemDatei), Code(TeamBefehl::LadeTrainingsplaene),
                      Code(TeamBefehl::ImportiereTrainingsplan));
}

std::int32_t CBefehlsHandler::SendeBefehl(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                                          std::uint32_t groesse) {
    if (NenntFremdes(adressat, id, code, daten, groesse)) return BEFEHL_ABGELEHNT;
    const CSpielArbeit arbeit;
    const std::int32_t ergebnis = FuehreAus(adressat, id, code, daten, groesse);
    if (!IstLokal(code) && IstNetzwerkspiel()) {
        g_Sync.aenderungenOffen = true;
        if (std::optional<CZorna::Bytes> paket = PeerPaket(adressat, id, code, daten, groesse))
            GetLogik()->GetZorna()->Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::Befehl, *paket);
    }
    return ergebnis;
}

std::int32_t CBefehlsHandler::SendeAnfrage(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                                           std::uint32_t groesse) {
    if (NenntFremdes(adressat, id, code, daten, groesse)) return BEFEHL_ABGELEHNT;
    const CSpielArbeit arbeit;
    std::int32_t ergebnis = FuehreAus(adressat, id, code, daten, groesse);
    if (IstLokal(code) || !g_Sync.client || !IstNetzwerkspiel()) return ergebnis;

    g_Sync.aenderungenOffen = true;
    const std::optional<CZorna::Bytes> peerPaket = PeerPaket(adressat, id, code, daten, groesse);
    if (!peerPaket) return ergebnis;
    const CZorna::Bytes& paket = *peerPaket;
    std::optional<CZornaPacket> antwort = GetLogik()->GetZorna()->RequestPacket(
        NETZ_SERVER, paket.data(), paket.size(), NetzNachricht::BefehlAnfrage, NetzNachricht::BefehlErgebnis);
    return antwort && antwort->UnpackData() && antwort->Pop(ergebnis) ? ergebnis : -1;
}

std::optional<std::int32_t> CBefehlsHandler::FuehrePaketAus(const void* paket, std::size_t groesse,
                                                            std::optional<std::int32_t> userDesAbsenders) {
    const CSpielArbeit arbeit;
    CSpielstand strom;
    Adressat adressat{};
    std::int32_t id = -1;
    std::uint32_t code = 0;
    std::vector<std::uint8_t> daten;
    strom.OpenForNetworkPackage();
    if (!strom.SetNetworkPackage(paket, groesse) || !Lies(&strom, adressat, id, code, daten)) return std::nullopt;
    // The local commands carry paths and addresses, and no client may make the server load a game.
    if (IstLokal(code) || (g_Sync.server && code == Code(LogikBefehl::SpielLadenAlle))) return BEFEHL_ABGELEHNT;
    if (userDesAbsenders &&
        !DarfBefehlGeben(*userDesAbsenders, adressat, id, code, CBefehlsDaten(daten.data(), daten.size()))) {
        DebugLog("command %08x to %d/%d of manager %d refused", code, static_cast<int>(adressat), id,
                 *userDesAbsenders);
        return BEFEHL_ABGELEHNT;
    }
    if (code == Code(TeamBefehl::SetzeTrainingsplan)) {
        // The peer sent the plan's record; it is rebuilt here, and a damaged one changes nothing.
        if (daten.empty()) return std::nullopt;
        CSpielstand plan;
        plan.OpenForNetworkPackage();
        plan.SetBuffer(daten.data() + 1, daten.size() - 1);
        CWochentrainingsplan neu;
        neu.Load(&plan);
        if (!plan.Ok()) return std::nullopt;
        SPlanBefehl befehl{.m_u8Woche = daten[0], .m_pPlan = &neu};
        return FuehreAus(adressat, id, code, &befehl, sizeof befehl);
    }
    return FuehreAus(adressat, id, code, daten.data(), static_cast<std::uint32_t>(daten.size()));
}

std::int32_t CBefehlsHandler::FuehreAus(Adressat adressat, std::int32_t id, std::uint32_t code, void* bytes,
                                        std::uint32_t groesse) {
    CLogik& logik = *GetLogik();
    if (!logik.WarteAufSpeichern()) return -1;
    const CLogik::CBefehlLaeuft laeuft(logik);
    if (!bytes) groesse = 0;
    const CBefehlsDaten daten(bytes, groesse);
    const auto alsAngestellter = [&](CAngestellte& person) { return person.CAngestellte::HandleBefehl(code, daten); };

    switch (adressat) {
    case Adressat::System:
    case Adressat::Logik: return logik.FuehreSystembefehlAus(code, bytes, groesse);
    case Adressat::Spieler:
        return An(Finde<CSpieler>(id), [&](CSpieler& spieler) { return spieler.FuehreBefehlAus(code, daten); });
    case Adressat::User: return UserBefehlAusfuehren(id, code, daten);
    case Adressat::Manager: return An(logik.GetManager(id), alsAngestellter);
    case Adressat::Trainer:
        return An(logik.GetTrainerObjekt(id),
                  [&](CTrainer& trainer) { return trainer.HandleTrainerBefehl(code, daten); });
    case Adressat::Praesident: return An(logik.GetPraesidentObjekt(id), alsAngestellter);
    case Adressat::Angestellter: return An(Finde<CAngestellte>(id), alsAngestellter);
    case Adressat::Verein:
        return An(Finde<CVerein>(id),
                  [&](CVerein& verein) { return verein.HandleBefehl(static_cast<VereinBefehl>(code), daten); });
    case Adressat::Kader:
        return An(Finde<CKader>(id), [&](CKader& kader) {
            kader.HandleBefehl(code, daten);
            return 0;
        });
    case Adressat::Team: return An(GetTeam(id), [&](CTeam& team) { return team.HandleBefehl(code, daten); });
    case Adressat::Skript: SkriptBefehl(id, daten); break;
    case Adressat::Antwort:
        if (g_aktuellesEreignis) g_aktuellesEreignis->VerarbeiteAntwort(daten);
        break;
    case Adressat::Spielbericht:
        return An(Finde<CSpielbericht>(id), [&](CSpielbericht& spiel) {
            spiel.HandleBefehl(code, daten);
            return 0;
        });
    // A calendar has no commands of its own; it is changed through its manager's.
    case Adressat::Termine: return Finde<CTermine>(id) ? 0 : kNichtGefunden;
    case Adressat::VereinsbestandteileUser:
        if (auto* teile = Finde<CVereinsbestandteileUser>(id))
            teile->HandleBefehl(static_cast<VereinsbestandteileBefehl>(code), daten);
        break;
    case Adressat::Optionen: OptionsBefehl(code, daten); break;
    case Adressat::Spielberechnung: SpielberechnungBefehl(code, bytes, groesse); break;
    case Adressat::Transfermarkt: logik.Transfermarkt().FuehreBefehlAus(code, daten); break;
    case Adressat::Verhandlung: return NVerhandlung::HandleBefehl(code, id, daten);
    }
    return 0;
}

std::int32_t CLogik::FuehreSystembefehlAus(std::uint32_t code, void* bytes, std::uint32_t groesse) {
    const CBefehlsDaten daten(bytes, groesse);
    const std::optional<std::int32_t> zahl = daten.Lies<std::int32_t>();
    // The command itself counts among those that run.
    if (HaeltDieWeltNebenDemBefehl() && NimmtWeltWeg(static_cast<LogikBefehl>(code))) return BEFEHL_ABGELEHNT;

    switch (static_cast<LogikBefehl>(code)) {
    case LogikBefehl::NeuesSpiel: BefehlNeuesSpiel(AlsObjekt<SSpielstartDaten>(bytes, groesse)); break;
    case LogikBefehl::NeuerManager: {
        auto* const start = AlsObjekt<spielstart_user>(bytes, groesse);
        return start ? NeuerManager(*start) : -1;
    }
    case LogikBefehl::EntferneManager:
        // Managers leave a network game by the server's word alone, which takes no peer's command for it: a client
        // that removed one of its own would go on in a world that the server's is not.
        if (g_Sync.client) return BEFEHL_ABGELEHNT;
        return zahl && EntferneManager(*zahl);
    case LogikBefehl::SpielLaden:
    case LogikBefehl::SpielLadenAlle:
        // A command that names no file loads none, and says so as for any file that cannot be opened.
        ClearGameData();
        return BefehlSpielLaden(LiesPfad(daten));
    case LogikBefehl::SpielBeenden:
        GetSignal()->SendeSignal(Signal::SpielBeendet);
        ClearGameData();
        break;
    case LogikBefehl::SetzeEinstellung1:
        if (zahl) SetEinstellung(Einstellung::Schwierigkeit, *zahl);
        break;
    case LogikBefehl::VerbraucheZaehler1: return Verbrauche(m_u8Zaehler1);
    case LogikBefehl::VerbraucheZaehler2: return Verbrauche(m_u8Zaehler2);
    case LogikBefehl::UhrNeuStellen: MeldeUhr(true, daten); break;
    case LogikBefehl::UhrFortsetzen: MeldeUhr(false, daten); break;
    // A save that names no file fails, and says so with the signals of every save.
    case LogikBefehl::SpielSpeichern: return SpeichereImThread(LiesPfad(daten));
    case LogikBefehl::Autosave: Autosave(); break;
    case LogikBefehl::Jobangebote:
        if (auto* vereine = AlsObjekt<std::vector<std::int32_t>>(bytes, groesse)) Jobangebote(*vereine);
        break;
    case LogikBefehl::JobangeboteVergessen:
        m_vAngeboteneVereine.clear();
        m_AngeboteneVereineDerPeers.clear();
        break;
    case LogikBefehl::WerbeangebotAuswerten:
        // The front end's yes to the offer as it stands: accepted, then acted on. The offer is named by its ID: a
        // number that the registry takes for a place among the offers would accept whichever stood there.
        if (CWerbeangebot* angebot = zahl ? PerId<CWerbeangebot>(*zahl) : nullptr) angebot->Annehmen();
        break;
    case LogikBefehl::VonTransferlisteNehmen: return zahl ? NimmVonTransferliste(*zahl) : 0;
    case LogikBefehl::SetzeWochendurchlauf:
        if (zahl && *zahl != 0) SetWochendurchlauf(static_cast<std::uint32_t>(*zahl));
        break;
    case LogikBefehl::Menuaufruf: PlaneEreignis<CEreignisMenuaufruf>(m_Datum, MenuArt::Befehl); break;
    }
    return 0;
}

void CLogik::MeldeUhr(bool neuStellen, CBefehlsDaten daten) {
    const std::optional<SUhrMeldung> meldung = daten.Lies<SUhrMeldung>();
    if (!meldung) return;
    if (g_Sync.client) {
        GetZorna()->Send(NETZ_SELBST, NETZ_SERVER,
                         neuStellen ? NetzNachricht::UhrNeuStellen : NetzNachricht::UhrFortsetzen, &*meldung,
                         sizeof *meldung);
        return;
    }
    if (g_Sync.server && meldung->managerId != -1 && !GetZorna()->IstUserBereit(meldung->managerId)) {
        GetZorna()->SetUserBereit(meldung->managerId, true);
    }

    if (neuStellen) {
        StelleUhrNeu();
    } else {
        for (CUser* user : AlleUser()) {
            if (CVereinsbestandteileUser* teile = user->GetVereinsbestandteile()) teile->WendeMotivationsbonusAn();
        }
    }
    m_u32LetzterStundenschritt = meldung->zeit;
}

void CLogik::UhrmeldungEinesClients(bool neuStellen, std::int32_t managerId) {
    if (neuStellen) return StelleUhrNeu();
    CUser* const user = Finde<CUser>(managerId);
    if (CVereinsbestandteileUser* teile = user ? user->GetVereinsbestandteile() : nullptr)
        teile->WendeMotivationsbonusAn();
}

void CLogik::StelleUhrNeu() {
    m_Uhrdatum = m_Datum;
    m_u8Stunde = 0;
}
