// The facade's life: creation, initialisation, the reset between games, and release.

#include "game/Logik.h"

#include "clubs/Verein.h"
#include "communication/Pressekonferenz.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Fanartikelagentur.h"
#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "manager/UserListe.h"
#include "match/SpielberechnungLogik.h"
#include "network/Zorna.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Person.h"
#include "scripting/PythonHandler.h"
#include "spielkern/ITrainer.h"
#include "spielkern/SpielerTypen.h"
#include "stadium/Property.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Trainingslager.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "worldgen/DBLoader.h"
#include "worldgen/IDBInterface.h"
#include "worldgen/WeltDaten.h"
#include "worldgen/Weltimport.h"

#include <clocale>
#include <cstdlib>

namespace {

__attribute__((constructor)) void BibliothekGeladen() {
    DebugLog("Spielkern gestartet.");
    std::setlocale(LC_CTYPE, "");
}

__attribute__((destructor)) void BibliothekEntladen() {
    DebugLog("Spielkern beendet.");
    NPlattform::DebugAusgabe("***********************************\n*** Velka Backend Memory stat's "
                             "***\n***********************************\n");
}

void SaeeZufall() {
    const std::optional<std::string> vorgabe = NPlattform::Umgebungsvariable("QUARVEL_RANDOM_SEED");
    const auto seed =
        vorgabe ? static_cast<std::uint32_t>(std::strtoul(vorgabe->c_str(), nullptr, 0)) : NPlattform::Millisekunden();
    GetRandom()->Seed(seed);
    NPlattform::srand(seed);
}

/// Empties the registries and forgets the IDs that they removed before. An emptied registry hands out its IDs again
/// from the first, so the next world, whether it is served to clients now or later, takes the same IDs for other
/// objects: a client told to remove one of them would delete an object of the new world.
template <class... Klassen>
void Leere() {
    (Verwaltung<Klassen>().Clear(), ...);
    (Verwaltung<Klassen>().GetGeloeschteIds().Leere(), ...);
}

} // namespace

bool SpielkernCreate(ILogik** logik) {
    if (!logik) return false;
    *logik = GetLogik();
    return true;
}

void SpielkernRelease(ILogik** logik) {
    if (!logik || !*logik || (g_pLogik && (g_pLogik->HaeltDieWelt() || g_pLogik->ZornaImAufruf()))) return;
    *logik = nullptr;
    // The world's destructors still reach the facade, so the pointer is forgotten last.
    delete g_pLogik;
    g_pLogik = nullptr;
}

CLogik* ErzeugeLogik() { return new CLogik; }

CLogik::CLogik() : m_pTransfermarkt(std::make_unique<CTransfermarkt>()), m_pWelt(std::make_unique<SDBWelt>()) {
    g_pLogik = this;
    SaeeZufall();
    for (std::size_t i = 0; i < m_UserDateinamen.size(); ++i) m_UserDateinamen[i] = Format("user%d.xml", i);
    // A placeholder, before any date that a game can have.
    m_Datum.SetErsteKalenderwoche();
    m_Datum -= 7;
    LoadEntwicklerOptionen();
}

CLogik::~CLogik() { Clear(); }

void CLogik::Init(std::uint32_t wertA, std::uint32_t wertB, ArchivHandle archiv) {
    // The data files, the name pool, the properties and the database are read anew: not under the Tick's event or
    // the command that a slot interrupted, which goes on with what they gave it and with the game that it is building.
    if (HaeltDieWelt() || !WarteAufSpeichern()) return;
    m_SavegameHeader.Reset();
    m_au32InitWerte = {wertA, wertB};
    GetFileHandler()->SetArchiv(archiv);
    LoadEntwicklerOptionen();
    InitialisiereDaten();

    m_vStadionVorlagen.clear();
    if (IDBInterface* datenbank = GetDBLoader()->GetInterface()) datenbank->GetStadionvorlagen(0, m_vStadionVorlagen);
    ZerstoereDBLoader();

    m_u32VersionMS = NPlattform::VersionMS();
    m_u32VersionLS = NPlattform::VersionLS();
    GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml");
    GetPropertyRegistry()->LoadMatrixFile("Properties/DefaultMatrix.xml");
    CZeitungVelka::GetInstance()->Init();
    m_vAngeboteneVereine.clear();
    m_AngeboteneVereineDerPeers.clear();
}

void CLogik::InitialisiereDaten() {
    if (GetEntwicklerOptionen().m_bPython) CPythonHandler::Instance()->Init();
    OeffneNamensPool();
    CTeam::LeseKaderzusammensetzung();
}

void CLogik::ClearGameData() {
    if (!WarteAufSpeichern()) return;
    m_iStandardManagerId = -1;
    m_pTransfermarkt->Clear();
    m_Optionen.Werte() = {};
    StelleWeltOptionenWieder();
    // A server's newspapers of a loaded networked savegame would otherwise go to the users of the next game.
    if (m_pZorna) m_pZorna->LeereGespeicherteZeitungen();

    Leere<CAngestellte, CSchiedsrichter, CBerater, CLand, CCity, CSpielplan, CLiga, CVerband>();
    GetSpielberichte().Clear();
    // The match records keep their numbering while their removals wait for the clients of a session, so that the
    // clients drop the records of this game and no record of the next takes one of their IDs. Without a session
    // nobody waits for them, and the next world is numbered from the first ID, as in a fresh start.
    if (!g_Sync.server) GetSpielberichte().GetBerichte().GetGeloeschteIds().Leere();
    // A leaving player takes his contracts, injury and bans out of their registries one at a time, each removal
    // moving the rest of that registry: emptied before him, they have nothing left to move.
    Leere<CPokal, CSpielerVertrag, CVerletzung, CSpielerSperre>();
    {
        // Nor need the players take out their links to what goes in this sweep anyway: the countries and the
        // market above, the statistics, the maps by player, the injuries' index and the transfer requests below.
        const CSpieler::CGanzeWeltGeht ganzeWelt;
        Leere<CSpieler>();
    }
    Leere<CTermine, CTrainingslager, CKader, CStadion>();
    Leere<CVerein, CVereinsbestandteileUser, CVereinsgelaende, CInvestmentCompound, CMiscCompound>();
    Leere<CWerbepartner, CWerbevertrag, CTrainerVertrag, CWerbeangebot, CStadionnamevertrag, CTabelle>();
    Leere<NVerhandlung::CVerhandlung>();
    for (const int id : std::vector(GetUserIdListe())) EntferneUserId(id);
    CPerson::SetPersonenzaehler(CRegisterKern::ERSTE_ID);

    m_Ereignisse.Clear();
    CEreignisVerwaltung::Zuruecksetzen();
    CSpielberechnungLogik::VergissGesendeteMinute();
    // A script of this game that was called for a user and showed him nothing leaves him to no later game's scripts.
    CEreignisDarstellen::SetUser(-1);
    CPythonHandler::Instance()->VergissSkriptModule();
    LeereHeutigeSpiele();
    m_VorgemerkteSpiele.clear();

    LoeschePressekonferenz();
    NSpielkern_dll::CBoerse::ClearAlle();
    CStatistikManager::Release();
    CSpielplan::FreeVorlagen();
    CTransferLogik::Release();
    CAusschreibung::ClearAll();
    CFanartikelagentur::ClearAll();
    LeereTextTabellen();
    LeereChangedMaps();
    // A game loaded next is a network game only once a session starts it, as in a process that played none before.
    g_Sync.synchronisiert = false;
    g_Sync.aenderungenOffen = false;
    // The front ends' one listing record names a player and his terms of this game.
    CSpielerTransfermarkt::GetArbeitskopie() = CSpielerTransfermarkt();

    for (CZuordnung* zuordnung : {&m_Spitzenspieler, &m_Berater, &m_Nationalteams, &m_EntlassenVon}) zuordnung->Clear();
    m_Verletzungen.Clear();
    m_TrainerTitel.clear();
    // Nothing of the next game's titles has changed yet: the flag is saved with it, and tells a session to send them.
    m_bTrainerTitelGeaendert = false;
    // Saved with the game too: whether today's match-day menu is planned, and the word drawn when the first manager
    // joins, which a game without a manager has not drawn.
    m_bSpieltagsmenueGeprueft = false;
    m_iZufallswort = -1;
    // Only a savegame gives the third date, so the next game has the one of a game never loaded.
    m_Datum3 = CDatum(0, 0, 0, 0);
    // What the world database said of the game's world: a game loaded next has only what its savegame holds of it.
    *m_pWelt = {};
    VergissDatenbankSponsoren();
    m_aiSpezialisten.fill(-1);
    m_LaenderIds.clear();
    m_vAngeboteneVereine.clear();
    m_AngeboteneVereineDerPeers.clear();
    m_u8Marktindex1 = kMarktindex1;
    m_u8Marktindex2 = kMarktindex2;
    m_iAutosaveNummer = 0;
    m_u32LetzterAutosave = 0;
    m_u8Stunde = 0;
    m_iAktiverUser = 0;
    m_iLetzterEreignisTyp = EreignisTyp::Keines;
}

void CLogik::Clear() {
    if (HaeltDieWelt() || ZornaImAufruf() || !WarteAufSpeichern()) return;
    CSpielArbeit::Vergiss();
    // The session goes first, so that the emptying of the world is not sent to anybody.
    m_pZorna.reset();
    g_Sync = {};
    m_EmpfangeneSignale.clear();
    m_vVorgemerkteSpielstaende.clear();
    m_vVorgemerkteAbgaenge.clear();
    m_bSpeichernOffen = false;

    ClearGameData();
    m_vTrainingslagerAngebote.clear();
    GetPropertyRegistry()->Clear();
    ZerstoereDBLoader();
    GetRandom()->Reset();
    NSpielkern_dll::CSignal::Loesche();
    CPythonHandler::Instance()->Clear();
    GetFileHandler()->SetArchiv(nullptr);
    CZeitungVelka::Release();
    CTraining::Freigeben();
}

std::size_t CLogik::GetAnzahlStadionVorlagen() const { return m_vStadionVorlagen.size(); }

const SDBStadion* CLogik::GetStadionVorlage(std::size_t index) const {
    return index < m_vStadionVorlagen.size() ? &m_vStadionVorlagen[index] : nullptr;
}

std::int32_t CLogik::GetVorgegebeneSpitzenfaehigkeit(std::int32_t spielerKey) const {
    // The skill of each of the database's top players, in the order of its list.
    using namespace Faehigkeit;
    constexpr std::int32_t kFaehigkeiten[] = {Schnelligkeit, Schusskraft, Schussgenauigkeit, Technik,
                                              Kopfball,      Zweikampf,   Spielintelligenz,  Reflexe,
                                              Herauslaufen,  Lufthoheit,  Paraden,           Ballsicherheit};
    for (std::size_t i = 0; i < std::size(kFaehigkeiten); ++i) {
        if (m_pWelt->m_aiSpitzenspieler[i] == spielerKey) return kFaehigkeiten[i];
    }
    return 0;
}

std::int32_t CLogik::GetSpitzenfaehigkeitDesSpielers(std::int32_t spielerId) const {
    std::optional<std::int32_t> gefunden;
    m_Spitzenspieler.FuerAlle([&](std::int32_t faehigkeit, std::int32_t id) {
        if (!gefunden && id == spielerId && id != -1) gefunden = faehigkeit;
    });
    return gefunden.value_or(0);
}

const std::vector<STrainerTitel>& CLogik::GetTrainerTitel(std::int32_t trainerId) const {
    static const std::vector<STrainerTitel> keine;
    const auto titel = m_TrainerTitel.find(trainerId);
    return titel == m_TrainerTitel.end() ? keine : titel->second;
}

std::vector<STrainerTitel>& CLogik::AendereTrainerTitel(std::int32_t trainerId) {
    m_bTrainerTitelGeaendert = true;
    return m_TrainerTitel[trainerId];
}

void CLogik::AddTrainerTitel(std::int32_t trainerId, const STrainerTitel& titel) {
    AendereTrainerTitel(trainerId).push_back(titel);
}

void CLogik::AddLandId(std::int32_t landId) {
    if (landId != 0 && !Enthaelt(m_LaenderIds, landId)) m_LaenderIds.push_back(landId);
}

void CLogik::SetUserDateiname(std::uint32_t index, const std::string& name) {
    if (index < m_UserDateinamen.size() && WarteAufSpeichern()) m_UserDateinamen[index] = name.substr(0, 255);
}

std::string CLogik::GetUserDateiname(std::uint32_t index) const {
    return index < m_UserDateinamen.size() ? m_UserDateinamen[index] : std::string();
}

CZorna* CLogik::ErzeugeZorna() {
    m_pZorna = std::make_unique<CZorna>();
    m_pZorna->SetLobby();
    return m_pZorna.get();
}

IZorna* CLogik::GetZornaInterface() { return GetZorna(); }

void CLogik::VerbindeMitServer(bool alsServer) {
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_eRolle = alsServer ? NetzRolle::Server : NetzRolle::Client;
    StarteNetzwerk(&konfiguration);
}

bool CLogik::ZornaImAufruf() const { return m_pZorna && m_pZorna->ImAufruf(); }

void CLogik::StarteNetzwerk(const SNetzwerkKonfiguration* konfiguration) {
    if (konfiguration && !ZornaImAufruf() && WarteAufSpeichern()) GetZorna()->Start(*konfiguration);
}

void CLogik::NetzwerkStop() {
    if (m_pZorna && !ZornaImAufruf() && WarteAufSpeichern()) m_pZorna->Shutdown();
}

void CLogik::NetzwerkOp118() {
    if (m_pZorna && !SpeichertGerade()) m_pZorna->Poll();
}

void CLogik::BeendeNetzwerk() {
    if (ZornaImAufruf() || !WarteAufSpeichern()) return;
    NetzwerkStop();
    m_pZorna.reset();
}
