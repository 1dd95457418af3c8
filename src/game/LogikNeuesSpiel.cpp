// A new world, and the human managers who join and leave it.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "events/EreignisSpielberechnung.h"
#include "events/KalenderEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "events/Stichtage.h"
#include "events/TransferEreignisse.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Zorna.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Aussehen.h"
#include "people/Trainer.h"
#include "platform/Speicher.h"
#include "scripting/PythonHandler.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/signale/WeltSignale.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Tabelle.h"
#include "worldgen/DBLoader.h"
#include "worldgen/Dateninitialisierung.h"
#include "worldgen/LumoExporter.h"
#include "worldgen/WeltDaten.h"
#include "worldgen/Weltimport.h"

using NSpielkern_dll::LaenderTyp;

namespace {

constexpr std::int32_t kWeltGebaut = 0;
constexpr std::int32_t kWeltNichtGebaut = 6;
constexpr std::size_t kMaxJobangebote = 4;
/// Where the first job offers come from, as the start data give it; any other value means the top division.
constexpr std::int32_t kJobsInDenErstenZweiLigen = 1;
constexpr std::int32_t kJobsInDerViertenLiga = 2;
constexpr int kStufeErsteLiga = 0;
constexpr int kStufeZweiteLiga = 1;
constexpr int kStufeVierteLiga = 3;

void StarteSkripte() {
    if (!GetEntwicklerOptionen().m_bPython) return;
    CLokaToolStr anfrage("SONSTIGES");
    GetSignal()->SendeSignal(Signal::Textanfrage, &anfrage);
    CPythonHandler::Instance()->CallFunction("Velka");
}

/// A client's managers are created by its server.
std::int32_t BitteUmManager(spielstart_user& daten) {
    daten.m_bLokal = false;
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    daten.Pack(&strom);
    const CZorna::Bytes paket = strom.GetNetworkPackage();

    CZorna* const zorna = GetLogik()->GetZorna();
    // Not held back behind the request: the server sends the new manager's world before his ID, and the command returns
    // with both.
    const auto antwort = zorna->Request(NETZ_SERVER, paket.data(), paket.size(), NetzNachricht::ManagerHinzufuegen,
                                        NetzNachricht::UserId);
    const std::int32_t id =
        antwort ? CBefehlsDaten(antwort->data(), antwort->size()).Lies<std::int32_t>().value_or(-1) : -1;
    if (id == -1) return id;
    GetLogik()->SetAktiverUser(id);
    if (SNetzwerkUser* selbst = zorna->GetOwnUser(); selbst && selbst->m_iUserId == -1) selbst->m_iUserId = id;
    return id;
}

/// The clubs without a human manager in the first or the last third of a league's list.
void SammleFreieVereine(const CLiga& liga, bool vonVorn, std::vector<std::int32_t>& vereine) {
    const int teams = liga.GetAnzahlTeams();
    for (int i = 0; i < std::max(teams / 3, 1); ++i) {
        CTeam* const team = liga.GetTeam(vonVorn ? i : teams - 1 - i);
        if (!team) return;
        const CVerein* const verein = team->GetVereinObjekt();
        if (team->IstAmateurteam() || team->GetTeamTyp() == TeamTyp::UserProfis || !verein) continue;
        if (!verein->IstEigenerVereinDesBesitzers() && !verein->HatUser()) vereine.push_back(verein->GetId());
    }
}

} // namespace

void NeuesSpielStarten(const SSpielstartDaten& daten) { GetLogik()->NeuesSpiel(daten); }

void CLogik::BefehlNeuesSpiel(const SSpielstartDaten* daten) {
    // A client's world comes from its server: it reads no start data.
    if (g_Sync.client) {
        NetzwerkOp118();
        GetSignal()->SendeSignal(Signal::NeuesSpielBeginnt);
        GetSignal()->SendeSignal(Signal::NeuesSpielFertig, &kWeltGebaut);
        return;
    }
    // Without its start data the command builds no world, keeps the running game and reports the failure, as a start
    // without a country does.
    if (!daten) {
        GetSignal()->SendeSignal(Signal::NeuesSpielBeginnt);
        m_iBefehlsErgebnis = kWeltNichtGebaut;
        GetSignal()->SendeSignal(Signal::NeuesSpielFertig, &m_iBefehlsErgebnis);
        return;
    }
    if (g_Sync.server) GetZorna()->SetSpielWirdErstellt();
    NeuesSpiel(*daten);
    GetSignal()->SendeSignal(Signal::NeuesSpielFertig, &m_iBefehlsErgebnis);
}

void CLogik::NeuesSpiel(const SSpielstartDaten& daten) {
    GetSignal()->SendeSignal(Signal::NeuesSpielBeginnt);
    // A world needs a country whose football is played in full; without one, the running game stays as it is.
    if (daten.Laender.empty()) {
        if (g_Sync.server)
            Verwaltung<CVerein>().GetAnzahl() > 0 ? GetZorna()->SetSpielGeladen() : GetZorna()->SetOhneSpiel();
        m_iBefehlsErgebnis = kWeltNichtGebaut;
        return;
    }
    // What an earlier game, a failed start or a refused load has left would mix with the new world: a load refused
    // before its countries has read staff and texts all the same.
    const COptionenWerte vorher = m_Optionen.Werte();
    ClearGameData();
    m_Optionen.Werte() = vorher;
    CZeitungVelka::GetInstance()->Zuruecksetzen();
    const COptionenWerte optionen = m_Optionen.Werte();
    const CRandom zufall = g_Random;
    bool gebaut = Weltstart(daten);
    // A cache damaged since the front end started is written anew, and the world built again from the same seed.
    if (!gebaut) {
        CLumoExporter caches;
        if (!caches.ErsterDefekterCache().empty() && caches.ErneuereDefekteCaches()) {
            ClearGameData();
            m_Optionen.Werte() = optionen;
            g_Random = zufall;
            gebaut = Weltstart(daten);
        }
    }
    g_Sync.synchronisiert = gebaut;
    // A world that could not be built is no game that a peer's manager or command could join.
    if (g_Sync.server) gebaut ? GetZorna()->SetSpielGeladen() : GetZorna()->SetOhneSpiel();
    m_iBefehlsErgebnis = gebaut ? kWeltGebaut : kWeltNichtGebaut;
}

bool CLogik::Weltstart(const SSpielstartDaten& daten) {
    m_bWeltstart = true;
    SetEinstellung(Einstellung::Schwierigkeit, daten.Einstellung1);
    SetEinstellung(Einstellung::Spielstart, daten.Einstellung3);
    m_u32LetzterAutosave = 0;
    const CInitWorldProgress fortschritt{};
    GetSignal()->SendeSignal(Signal::WeltFortschritt, &fortschritt);
    RufeCallback();
    m_bErsteSaison = true;
    LiesDatendateien();

    GetSpielberichte().NummeriereNeu();
    CDateninitialisierung kontext;
    if (!ImportiereWelt(kontext, daten)) {
        m_Ereignisse.Clear();
        m_bWeltstart = false;
        return false;
    }
    ZerstoereDBLoader();
    StarteSkripte();
    ArbeitsmarktAuffuellen();

    m_Uhrdatum = m_Datum;
    m_u8Stunde = 0;
    PlaneStartereignisse();
    CStatistikManager::Instance()->NachLadenAlle();
    m_u8Zaehler1 = m_u8Zaehler2 = 2;
    for (CLand* land : Verwaltung<CLand>()) land->BerechneRenommeeKlassen();
    if (CStatistikInternational* statistik = ::GetStatistikInternational()) statistik->BerechneVereinsranking();
    // The world's containers are built: their memory goes onto large pages (see the day's event).
    NPlattform::HeapAufGrossseiten();
    m_bWeltstart = false;
    return true;
}

void CLogik::SetzeStartdaten(const SDBWelt& welt) {
    m_Datum.Set(welt.m_iStartjahr - 1, 12, 31);
    m_Datum = m_Datum2 = GetSaisonbeginn(false);
}

// Each of these starts a chain that keeps itself going.
void CLogik::PlaneStartereignisse() {
    const CDatum morgen = m_Datum + 1;
    const CDatum sonntag = WochentagAb(m_Datum, SONNTAG);
    PlaneEreignis<CEreignisTag>(m_Datum.MitOrdnung(1));
    PlaneEreignis<CEreignisSpielberechnung>(m_Datum.MitOrdnung(20));
    PlaneEreignis<CEreignisWochenablaufDatumsAenderung>(morgen);
    m_Ereignisse.AddEreignis(CEreignisHalbjahrende::Erzeuge(true));
    PlaneEreignis<CEreignisTestlaenderspiele>(morgen.MitOrdnung(m_Datum.GetOrdnung()), KaderTyp::Nationalteam);
    PlaneEreignis<CEreignisTestlaenderspiele>(morgen.MitOrdnung(m_Datum.GetOrdnung()), KaderTyp::U21);
    PlaneEreignis<CEreignisWochenwechsel>(sonntag.MitOrdnung(kStundeWochenwechsel));
    PlaneEreignis<CEreignisSaisonstart>(GetSaisonbeginn().MitOrdnung(8));
    PlaneEreignis<CEreignisMenuaufruf>(sonntag.MitOrdnung(8), MenuArt::Woche);
    PlaneEreignis<CEreignisTransferLogik>(m_Datum.MitOrdnung(20));
}

std::int32_t CLogik::NeuerManager(spielstart_user& daten) {
    if (g_Sync.client) return BitteUmManager(daten);
    if (Verwaltung<CLand>().GetAnzahl() == 0) return -1;
    // -1 lets the game choose his club; any other club must exist, and no other manager may run it, own it or have
    // agreed to take it over: taking a club dismisses its manager.
    if (daten.m_iVereinsId != -1 &&
        (!Finde<CVerein>(daten.m_iVereinsId) || FuehrtEinAndererMensch(nullptr, daten.m_iVereinsId) ||
         IstEinemAnderenZugesagt(nullptr, daten.m_iVereinsId)))
        return -1;

    const std::int32_t id = UebernehmeStartverein(daten);
    if (daten.m_bLokal && g_Sync.server) {
        if (SNetzwerkUser* gastgeber = GetZorna()->GetUserRecord(NETZ_SERVER)) gastgeber->m_iUserId = id;
        GetZorna()->Send(NETZ_SERVER, NETZ_ALLE, NetzNachricht::HostUserId, &id, sizeof id);
    }
    m_bAutosaveFaellig = m_Optionen.GetAutosaveIntervall() != 0;
    // A given seed has to decide everything.
    if (!NPlattform::Umgebungsvariable("QUARVEL_RANDOM_SEED")) NPlattform::srand(NPlattform::Millisekunden());
    m_iZufallswort = NPlattform::rand() & 0xFFFF;
    return id;
}

bool CLogik::EntferneManager(std::int32_t userId) {
    CUser* const user = ::GetUser(userId);
    if (!user) return false;
    const std::int32_t id = user->GetId();
    CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::UserEwig, id);
    CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::UserSaison, id);
    if (user->HatBesitzverein()) {
        // Only a club that names him as its owner is his to give up: a savegame may name another manager's here.
        if (CVerein* verein = user->GetBesitzvereinObjekt(); verein && verein->GetVereinsBesitzer() == id)
            verein->GibVereinAb();
        user->m_EigenerVerein.VereinAufgeben(true);
    }
    user->VereinVerlassen(true);
    EntferneAngestellten(id);
    EntferneUserId(id);
    return true;
}

void CLogik::Jobangebote(std::vector<std::int32_t>& vereine, std::optional<std::int32_t> userId,
                         std::optional<std::uint32_t> peer) {
    vereine.clear();
    const CUser* const user = ::GetUser(userId.value_or(GetLokalerUser()));
    const CLand* const land = CLand::GetLandByTyp(user ? user->m_eHeimatland : m_eStandardLandTyp);
    if (!land) return;

    const int hoechsteLiga = GetEinstellung3() == kJobsInDerViertenLiga ? kStufeVierteLiga : kStufeErsteLiga;
    const int tiefsteLiga = GetEinstellung3() == kJobsInDenErstenZweiLigen ? kStufeZweiteLiga : hoechsteLiga;
    std::vector<std::int32_t> kandidaten;
    for (const CLiga* liga : Verwaltung<CLiga>()) {
        const int stufe = liga->GetStufe();
        if (liga->GetLandId() == land->GetId() && stufe >= hoechsteLiga && stufe <= tiefsteLiga) {
            SammleFreieVereine(*liga, stufe == hoechsteLiga, kandidaten);
        }
    }

    std::vector<std::int32_t>* const angebotenFuerPeer = peer ? &m_AngeboteneVereineDerPeers[*peer] : nullptr;
    for (std::size_t zug = 0; zug < kMaxJobangebote && !kandidaten.empty(); ++zug) {
        const std::int32_t vereinId = ZieheHeraus(kandidaten);
        if (Enthaelt(m_vAngeboteneVereine, vereinId) || (angebotenFuerPeer && Enthaelt(*angebotenFuerPeer, vereinId)))
            continue;
        vereine.push_back(vereinId);
        (angebotenFuerPeer ? *angebotenFuerPeer : m_vAngeboteneVereine).push_back(vereinId);
    }
}

IAngestellter* CLogik::CreateStandardManager() {
    if (CAngestellte* vorhanden = Verwaltung<CAngestellte>().MitId(m_iStandardManagerId)) return vorhanden;
    if (!WarteAufSpeichern()) return nullptr;

    CAngestellte* const person = ErzeugeLeerenAngestellten(AufgabenTyp::Marketingmanager);
    person->Generiere(AufgabenTyp::Marketingmanager, 0, CLand::GetLandByTyp(LaenderTyp::ENG));
    person->SetNachname(u"Smith");
    person->SetVorname(u"John");
    person->GetOderErzeugeAussehen().SetBildName(u"smith.kbi");
    m_iStandardManagerId = person->GetId();
    return person;
}

void CLogik::EntlasseTrainer(ITrainer* trainer) {
    CVerein* const verein = trainer ? Konkret(trainer)->GetVereinObjekt() : nullptr;
    // The record that stands for a human manager on the bench is no coach that his club lets go: he leaves it by his
    // own road, and the club kept a coach in his place while he still ran it.
    if (!verein || IstMenschlicherManager(*Konkret(trainer)) || !WarteAufSpeichern()) return;
    const CSpielArbeit arbeit;
    const std::int32_t id = Konkret(trainer)->GetId();
    verein->EntferneAngestellten(Konkret(trainer), true);
    if (CLand* land = Konkret(verein->GetLand())) land->RemoveFreierAngestellter(id);
}

void CLogik::EntferneAngestellten(std::int32_t id) {
    const CAngestellte* const person = Finde<CAngestellte>(id);
    if (!person) return;
    // A manager leaves with his calendar.
    if (const auto* user = dynamic_cast<const CUser*>(person)) user->SageProbetrainingsAb();
    if (CLand* land = person->GetLandObjekt()) land->RemoveFreierAngestellter(person->GetId());
    Verwaltung<CAngestellte>().Remove(person->GetId());
}
