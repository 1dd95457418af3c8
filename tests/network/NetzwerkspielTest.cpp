// A networked game as three front ends play it, each in a process of its own: a server with its manager and two
// clients, each with a manager of his own. Written against the public headers: the front ends see the world only
// through the library's interfaces and signals. Every week the server stops its clock, the clients' managers act, and
// all three write down what they see of the world; the three pictures must be the same. A stranger with the wrong
// password is refused. At the sixth week's stop the game is saved with its users; after the last week the second client
// is killed, and then the server. A new server loads the savegame, both clients join it again, take back their
// managers' clubs and play on. The clients join and take their managers one after the other, so that every run plays
// the same game.
#include "spielkern/Adressat.h"
#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IAngestellter.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ICompound.h"
#include "spielkern/IFans.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPerson.h"
#include "spielkern/ISchiedsrichter.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/IStadion.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/IZorna.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielerTypen.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/StadionDaten.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "support/Testport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// What the parent tells the processes that it starts.
constexpr char kRolle[] = "SPIELKERN_NETZSPIEL_ROLLE";       // "server", "client1", "client2"
constexpr char kOrdner[] = "SPIELKERN_NETZSPIEL_ORDNER";     // where each writes its pictures of the world
constexpr char kPort[] = "SPIELKERN_NETZSPIEL_PORT";         // the server's game port; its session ports follow
constexpr char kWochen[] = "SPIELKERN_NETZSPIEL_WOCHEN";     // how many weeks the server plays
constexpr char kKennwort[] = "SPIELKERN_NETZSPIEL_KENNWORT"; // the password that this process gives

constexpr int kClients = 2;
/// How long a process waits for one step of the game before it gives up.
constexpr auto kGeduld = 600s;
/// What a week of the game may take on a machine loaded far beyond its cores, on top of a stage's patience.
constexpr auto kJeWoche = 40s;
/// The week at whose stop the game is saved, to be loaded and joined again: early enough that no board has yet
/// dismissed a manager, who could then not take back a club from the savegame's header.
constexpr int kSpeicherwoche = 6;

std::string Umgebung(const char* name, const char* vorgabe = "") {
    const char* wert = std::getenv(name);
    return wert ? wert : vorgabe;
}

std::string Utf8(const std::u16string& text) {
    std::string ergebnis;
    for (const char16_t zeichen : text) ergebnis.push_back(zeichen < 128 ? static_cast<char>(zeichen) : '?');
    return ergebnis;
}

std::u16string Breit(const std::string& text) { return {text.begin(), text.end()}; }

/// What a front end shows of the world: the date, every league's table and matches, every club's squad with its
/// players' state, and each manager with his club's books. Only getters that change nothing.
std::string Weltbild(ILogik& logik) {
    std::ostringstream bild;
    // The referees of the leagues' matches.
    std::set<int> schiedsrichter;
    bild << "date " << logik.GetDatum()->GetJulianisch() << '\n';
    for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
        ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
        if (!liga) continue;
        bild << "league " << liga->GetId() << " matchday " << liga->GetAktuellerSpieltag() << '\n';
        if (ITabelle* tabelle = liga->GetTabelle()) {
            for (int platz = 0; platz < tabelle->GetAnzahlZeilen(); ++platz) {
                const ITeamTabellendaten* zeile = tabelle->GetZeile(platz);
                if (!zeile) continue;
                bild << " row " << platz << ' ' << zeile->GetTeamId() << ' ' << zeile->GetSiege() << '/'
                     << zeile->GetUnentschieden() << '/' << zeile->GetNiederlagen() << ' ' << zeile->GetTore() << ':'
                     << zeile->GetGegentore() << ' ' << zeile->GetPunkte() << '\n';
            }
        }
        if (IStatistikLigaSaison* statistik = liga->GetStatistikSaison()) {
            std::vector<IStatistikLigaSaison::STorjaeger> torjaeger;
            statistik->GetTorjaeger(torjaeger, -1);
            for (const auto& schuetze : torjaeger)
                bild << " scorer " << (schuetze.Spieler ? schuetze.Spieler->GetId() : -1) << ' ' << schuetze.Summe()
                     << '\n';
            // The league's other season statistics, by player and by team.
            const auto spieler = [](const ISpieler* person) { return person ? person->GetId() : -1; };
            const auto mannschaft = [](const ITeam* team) { return team ? team->GetId() : -1; };
            std::vector<IStatistikLigaSaison::SFairness> fairness;
            statistik->GetFairnessTabelle(fairness);
            for (const auto& zeile : fairness)
                bild << " fairness " << zeile.TeamId << ' ' << zeile.Punkte << ' ' << zeile.Gelb << '/' << zeile.GelbRot
                     << '/' << zeile.Rot << '\n';
            std::vector<IStatistikLigaSaison::SKarten> karten;
            statistik->GetKartenSpieler(karten);
            for (const auto& zeile : karten)
                bild << " cards " << spieler(zeile.Spieler) << ' ' << zeile.Gelb << '/' << zeile.GelbRot << '/'
                     << zeile.Rot << '\n';
            std::vector<IStatistikLigaSaison::SSpielerwert> vorlagen;
            statistik->GetVorlagen(vorlagen);
            for (const auto& zeile : vorlagen)
                bild << " assists " << spieler(zeile.Spieler) << ' ' << zeile.Wert << '\n';
            for (const auto liste : {&IStatistikLigaSaison::GetBallbesitz, &IStatistikLigaSaison::GetZuNullSpiele}) {
                std::vector<IStatistikLigaSaison::STeamwert> werte;
                (statistik->*liste)(werte);
                for (const auto& zeile : werte)
                    bild << " team value " << mannschaft(zeile.Team) << ' ' << zeile.Wert << '\n';
            }
        }
        std::vector<ISpielbericht*> spiele;
        liga->GetSpiele(spiele);
        for (const ISpielbericht* spiel : spiele) {
            bild << " match " << spiel->GetId() << ' ' << spiel->GetDatum() << ' ' << spiel->GetTeam1Id() << '-'
                 << spiel->GetTeam2Id() << ' ' << int{spiel->GetToreTeam1()} << ':' << int{spiel->GetToreTeam2()}
                 << (spiel->IsErgebnisFest() ? " final" : "") << " referee " << spiel->GetSchiedsrichterId() << '\n';
            schiedsrichter.insert(spiel->GetSchiedsrichterId());
        }
    }
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (!verein) continue;
        bild << "club " << verein->GetId() << ' ' << Utf8(verein->GetName()) << " capital "
             << verein->GetVereinskapital() << (verein->IstComputer() ? " computer" : "") << '\n';
        bild << " board " << int{verein->GetVorstandsvertrauen()};
        if (const IFans* fans = verein->GetFans())
            bild << " fans " << int{fans->GetZufriedenheit()} << ' ' << int{fans->GetAufkommen()} << ' '
                 << int{fans->GetAtmosphaereLang()} << ' ' << int{fans->GetAtmosphaereKurz()} << ' ' << fans->GetImage()
                 << " fan clubs " << fans->GetAnzahlFanclubs();
        bild << '\n';
        if (IStadion* stadion = verein->GetStadionObjekt()) {
            bild << " stadium " << stadion->GetId() << ' ' << Utf8(stadion->GetName()) << " capacity "
                 << stadion->GetKapazitaet(false) << '/' << stadion->GetKapazitaet(true) << " state "
                 << int{stadion->GetZustand()} << " pitch " << int{stadion->GetRasenzustand()}
                 << (stadion->IstBauAktiv() ? " building" : "") << (stadion->IstRasenInArbeit() ? " turf" : "");
            if (IStadiongelaende* gelaende = stadion->GetStadiongelaende())
                bild << " ground " << gelaende->GetVerkehrswert() << ' ' << gelaende->GetStufenwertArt9();
            bild << " spectators " << stadion->GetZuschauer() << " season tickets " << stadion->GetDauerkartenGesamt()
                 << " blocks";
            for (int block = 0; block < STADION_BLOECKE; ++block)
                bild << ' ' << int{stadion->GetBlockZustand(block)} << '/' << int{stadion->GetDach(block)} << '/'
                     << stadion->GetBlockAlter(block) << (stadion->IstBlockImBau(block) ? "b" : "");
            bild << '\n';
        }
        ITeam* team = verein->GetProfis();
        // The renown behind the estimated capital is the server's, never computed here.
        if (team) bild << " renown " << team->GetRenomee() << '\n';
        for (int s = 0; team && s < team->GetAnzahlSpieler(); ++s) {
            const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(s));
            if (!spieler) continue;
            bild << " player " << spieler->GetId() << " team " << spieler->GetTeamId() << " contract "
                 << spieler->GetVertragHauptId();
            // The clubs that play in a league in full; of the others, who is in the squad.
            if (!team->GetLiga()) {
                bild << '\n';
                continue;
            }
            bild << " strength " << spieler->GetGrundStaerke() << '/' << spieler->GetAktuelleStaerke() << " form "
                 << int{spieler->GetForm()} << " fresh " << int{spieler->GetFrische()} << " condition "
                 << int{spieler->GetKondition()} << " motivation " << int{spieler->GetMotivation()} << " practice "
                 << int{spieler->GetSpielpraxis()} << " out " << spieler->GetAusfallzeit() << " skills";
            for (std::int32_t faehigkeit = Faehigkeit::Schnelligkeit; faehigkeit <= Faehigkeit::kLetzteTorwart;
                 ++faehigkeit)
                bild << ' ' << int{spieler->GetFaehigkeit(faehigkeit)};
            // A contract that the client lacked would be made up here, and differ.
            if (const ISpielerVertrag* vertrag = spieler->GetVertrag())
                bild << " salary " << vertrag->GetGrundgehalt() << " until " << vertrag->GetDatumBis();
            bild << '\n';
        }
    }
    // All staff, with a club or on the job market, by person, so that the registries' order does not matter.
    std::map<std::int32_t, std::string> angestellte;
    for (std::uint32_t i = 0; i < logik.GetAngestellteAnzahl(); ++i) {
        const IAngestellter* angestellter = logik.GetAngestellter(static_cast<std::int32_t>(i));
        if (!angestellter || !angestellter->GetPerson()) continue;
        std::ostringstream zeile;
        zeile << "staff " << angestellter->GetPerson()->GetId() << ' ' << Utf8(angestellter->GetPerson()->GetNachname())
              << " club " << angestellter->GetVereinId() << " post "
              << static_cast<int>(angestellter->GetAngestellterTyp()) << " salary " << angestellter->GetGehalt() << '/'
              << angestellter->GetGrundgehalt() << '/' << angestellter->GetRestgehalt() << " since "
              << angestellter->GetAngestelltSeit().GetJulianisch() << " competence "
              << int{angestellter->GetKompetenz()} << '\n';
        angestellte[angestellter->GetPerson()->GetId()] = zeile.str();
    }
    for (const auto& [id, zeile] : angestellte) bild << zeile;
    for (const int id : schiedsrichter) {
        const ISchiedsrichter* person = logik.GetSchiedsrichter(id);
        bild << "referee " << id;
        if (person) bild << " competence " << int{person->GetKompetenz()} << " picture " << person->GetBildnummer();
        bild << '\n';
    }
    // Every country's renown table, and the world's rankings of countries and clubs.
    for (std::uint32_t i = 0; i < logik.GetLandAnzahl(); ++i) {
        const ILand* land = logik.GetLand(static_cast<std::int32_t>(i));
        if (!land || land->GetRenommeeListe().empty()) continue;
        bild << "country " << land->GetId();
        for (const SRenommeeEintrag& eintrag : land->GetRenommeeListe())
            bild << ' ' << eintrag.m_iTeamId << ':' << eintrag.m_iKlasse;
        bild << '\n';
    }
    if (IStatistikInternational* welt = logik.GetStatistikInternational()) {
        bild << "ranking";
        for (int i = 0; i < welt->GetAnzahlLaender(false); ++i)
            bild << ' ' << welt->GetWertungLandId(i, false) << ':' << welt->GetFuenfJahresPunkte(i, false);
        bild << "\nclubs";
        if (const auto* rangliste = welt->GetVereinsrangliste())
            for (const auto& [teamId, klasse] : *rangliste) bild << ' ' << teamId << ':' << klasse;
        bild << "\ncoaches";
        if (const auto* rangliste = welt->GetTrainerrangliste())
            for (const int trainerId : *rangliste) bild << ' ' << trainerId;
        bild << '\n';
        std::vector<SVereinsSaisonwert> saisonwerte;
        welt->GetVereinsSaisonwertung(saisonwerte);
        for (const SVereinsSaisonwert& wert : saisonwerte)
            bild << "season value " << wert.TeamId << ' ' << wert.LigaWert << ' ' << wert.PokalWert << ' '
                 << wert.EuropaWert << ' ' << int{wert.LetzterTabellenwert} << '\n';
        std::vector<STrainerBilanz> bilanzen;
        welt->GetTrainerBilanzen(bilanzen);
        for (const STrainerBilanz& bilanz : bilanzen)
            bild << "coach record " << bilanz.TrainerId << ' ' << bilanz.TeamId << ' ' << bilanz.Titel << ' '
                 << bilanz.Siege << '/' << bilanz.Unentschieden << '/' << bilanz.Niederlagen << ' ' << bilanz.Punkte
                 << '\n';
        std::vector<IStatistikInternational::STransferEintrag> transfers;
        welt->GetTransfersSaison(transfers);
        for (const auto& transfer : transfers)
            bild << "transfer " << transfer.Wert1 << ' ' << transfer.Wert2 << ' ' << transfer.Wert3 << '\n';
    }
    for (std::uint32_t i = 0; i < logik.GetUserAnzahl(); ++i) {
        IUser* user = logik.GetUser(static_cast<std::int32_t>(i));
        if (!user) continue;
        IVerein* verein = user->GetVerein();
        bild << "manager " << (user->GetPerson() ? user->GetPerson()->GetId() : -1) << " club "
             << (verein ? verein->GetId() : -1) << " mails " << user->GetAnzahlEMails() << " lifestyle "
             << user->GetLebensstil() << '\n';
        IVereinsbestandteileUser* teile = verein ? verein->GetVereinsbestandteileUser() : nullptr;
        if (IVereinskapital* buecher = teile ? teile->GetVereinskapital() : nullptr) {
            bild << " books " << buecher->GetKontostand() << ' ' << buecher->GetEinnahmen(FinanzbuchTyp::FB_IST) << ' '
                 << buecher->GetAusgaben(FinanzbuchTyp::FB_IST) << '\n';
        }
    }
    return bild.str();
}

/// One front end: the library, its signals, its clock and its network session.
class CNetzFrontend {
public:
    explicit CNetzFrontend(std::string name) : m_strName(std::move(name)) {
        SpielkernCreate(&m_pLogik);
        m_pLogik->ConnectSignal(sigc::mem_fun(*this, &CNetzFrontend::Empfange));
        m_pLogik->Init(0, 0, nullptr);
    }
    ~CNetzFrontend() { SpielkernRelease(&m_pLogik); }

    bool Starte(NetzRolle rolle) {
        IZorna& zorna = Zorna();
        zorna.SetLoginName(m_strName);
        zorna.CreateOwnUser(Breit(m_strName).c_str());
        SNetzwerkKonfiguration konfiguration;
        konfiguration.m_eRolle = rolle;
        konfiguration.m_u16SpielPort = static_cast<std::uint16_t>(std::stoi(Umgebung(kPort)));
        konfiguration.m_u32SitzungsPort = konfiguration.m_u16SpielPort + 1u;
        konfiguration.m_u32Adresse = 0x7f000001;
        const std::u16string kennwort = Breit(Umgebung(kKennwort));
        std::copy(kennwort.begin(), kennwort.end(), konfiguration.m_awcPasswort);
        m_pLogik->StarteNetzwerk(&konfiguration);
        return zorna.IsStarted();
    }

    IZorna& Zorna() const { return *m_pLogik->GetZornaInterface(); }
    ILogik& Logik() const { return *m_pLogik; }

    /// One frame: an hour of the server's clock (a client's clock is the server's), the signals, the network.
    void Frame(bool mitUhr = true) {
        // A server whose clock stands runs no events at all, so that its world holds still.
        if (mitUhr) m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
        if (mitUhr || Zorna().IsClient()) m_pLogik->Tick(m_u32Zeit);
        m_pLogik->NetzwerkOp118();
        if (m_bWeiter && m_iUserId != -1) {
            // The manager lets the game go on again once he has seen what the server waited on him for.
            m_bWeiter = false;
            SUhrMeldung uhr{m_u32Zeit, m_iUserId};
            System(LogikBefehl::UhrFortsetzen, &uhr, sizeof uhr);
        }
        if (std::exchange(m_bHalbzeit, false)) {
            // The live match of a manager stands at half time until he lets it go on.
            m_pLogik->GetBefehlsHandler()->Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
        }
    }

    /// Frames, with the network only, until the condition holds.
    bool Warte(const std::function<bool()>& bedingung, bool mitUhr = false) {
        for (const auto ende = std::chrono::steady_clock::now() + kGeduld; std::chrono::steady_clock::now() < ende;) {
            if (bedingung()) return true;
            if (std::getenv("SPIELKERN_NETZSPIEL_PROTOKOLL") && ++m_iRunden % 3000 == 0) {
                std::map<std::uint32_t, SNetzwerkUser> users;
                Zorna().CopyUsers(users);
                std::fprintf(stderr, "%s: day %u hour %d,", m_strName.c_str(), m_pLogik->GetDatum()->GetJulianisch(),
                             m_pLogik->GetDatum()->GetOrdnung());
                for (const auto& [id, user] : users)
                    std::fprintf(stderr, " %x:%d/%d", id, user.m_iUserId, user.m_iBereit);
                std::fprintf(stderr, "\n");
            }
            Frame(mitUhr);
            // A server whose clock runs goes on at once while its clients are ready; it rests while it waits on them.
            if (!mitUhr || !AlleBereit()) std::this_thread::sleep_for(1ms);
        }
        return bedingung();
    }

    bool AlleBereit() const {
        std::map<std::uint32_t, SNetzwerkUser> users;
        Zorna().CopyUsers(users);
        return std::ranges::all_of(users, [](const auto& eintrag) { return eintrag.second.m_iBereit > 0; });
    }

    std::int32_t System(LogikBefehl befehl, void* daten, std::uint32_t groesse) {
        return m_pLogik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl),
                                                          daten, groesse);
    }

    /// A manager for the club at that place of the first league's list.
    std::int32_t NeuerManager(int platz) {
        ILiga* liga = m_pLogik->GetLiga(0);
        std::vector<ITeam*> teams;
        if (liga) liga->GetTeams(teams);
        if (platz >= static_cast<int>(teams.size()) || !teams[platz]->GetVerein()) return -1;
        const std::int32_t vereinsId = teams[platz]->GetVerein()->GetId();
        spielstart_user start;
        start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, vereinsId);
        start.m_iVereinsId = vereinsId;
        const std::u16string name = Breit(m_strName);
        std::copy(name.begin(), name.end(), start.m_wszNachname);
        std::copy(name.begin(), name.end(), start.m_wszVorname);
        start.m_u8Startwert = 1;
        m_iUserId = System(LogikBefehl::NeuerManager, &start, sizeof start);
        return m_iUserId;
    }

    void Chat(const std::string& text) { Zorna().SendChat(Breit(text).c_str(), NETZ_ALLE, false); }

    /// Takes back the club of his manager from the savegame's header, which the server has sent.
    bool WaehleVerein() {
        for (const SSavegameEintrag& eintrag : m_pLogik->GetSavegameHeader()->m_vEintraege) {
            if (eintrag.m_wstrNachname != Breit(m_strName)) continue;
            std::int32_t vereinsId = eintrag.m_iVereinsId;
            return Zorna().SendMessage(NetzNachricht::Vereinswahl, &vereinsId, sizeof vereinsId, NETZ_SERVER);
        }
        return false;
    }

    std::int32_t m_iUserId = -1;
    std::int32_t m_iNeuesSpiel = -1;
    std::int32_t m_iGespeichert = -1;
    std::int32_t m_iGeladen = -1;
    bool m_bKopf = false;
    /// How many of m_vChats a client has taken in turn.
    std::size_t m_uGelesen = 0;
    bool m_bGegangen = false;
    bool m_bAbgewiesen = false;
    /// The chat lines that arrived from the others.
    std::vector<std::string> m_vChats;
    std::uint32_t m_u32Zeit = 0;

private:
    int Empfange(std::uint32_t code, void* daten) {
        switch (static_cast<Signal>(code)) {
        case Signal::NeuesSpielFertig:
            if (daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
            break;
        case Signal::SpeichernFertig:
            if (daten) m_iGespeichert = *static_cast<const std::int32_t*>(daten);
            break;
        case Signal::LadenFertig:
            if (daten) m_iGeladen = *static_cast<const std::int32_t*>(daten);
            break;
        case Signal::SpielstandkopfEmpfangen: m_bKopf = true; break;
        case Signal::Bereitschaft: {
            // The server waits on a user; when it is this one, he answers once he has seen it.
            CZornaPacket paket(static_cast<const std::uint8_t*>(daten));
            std::uint32_t netzId = 0;
            std::uint8_t bereit = 1;
            const SNetzwerkUser* selbst = Zorna().GetOwnUser();
            const bool gelesen = paket.UnpackData() && paket.Pop(netzId, bereit);
            if (std::getenv("SPIELKERN_NETZSPIEL_PROTOKOLL"))
                std::fprintf(stderr, "%s: ready %d %x %d\n", m_strName.c_str(), gelesen, netzId, bereit);
            if (gelesen && !bereit && selbst &&
                (netzId == selbst->m_u32NetzId || (Zorna().IsServer() && netzId == NETZ_SERVER)))
                m_bWeiter = true;
            break;
        }
        case Signal::Chat: {
            CZornaChatMsg nachricht(static_cast<const std::uint8_t*>(daten));
            const SNetzwerkUser* selbst = Zorna().GetOwnUser();
            // A client takes its orders from the server alone; the server hears every client.
            const bool annehmen = Zorna().IsServer() ? !selbst || nachricht.GetAbsender() != selbst->m_u32NetzId
                                                     : nachricht.GetAbsender() == NETZ_SERVER;
            if (annehmen) m_vChats.push_back(Utf8(nachricht.Data()));
            break;
        }
        case Signal::SitzungBeendet: m_bGegangen = true; break;
        case Signal::VerbindungFehlgeschlagen:
        case Signal::AnmeldungAbgelehnt: m_bAbgewiesen = true; break;
        case Signal::LiveSteht: m_bHalbzeit = true; break;
        default: break;
        }
        return 0;
    }

    std::string m_strName;
    ILogik* m_pLogik = nullptr;
    bool m_bWeiter = false;
    bool m_bHalbzeit = false;
    int m_iRunden = 0;
};

bool HatChat(const CNetzFrontend& frontend, const std::string& text) {
    return std::find(frontend.m_vChats.begin(), frontend.m_vChats.end(), text) != frontend.m_vChats.end();
}

void SchreibeBild(const std::string& wer, const std::string& woche, ILogik& logik) {
    std::ofstream(Umgebung(kOrdner) + "/" + wer + "-" + woche + ".txt") << Weltbild(logik);
}

/// Removes the folder that the test program made for this process, which its end skips.
void RaeumeAuf() {
    std::error_code fehler;
    std::filesystem::remove_all(std::filesystem::current_path(), fehler);
}

/// Killed as a process can be at any moment, after removing its folder.
[[noreturn]] void Stirb() {
    RaeumeAuf();
    std::fflush(nullptr);
    raise(SIGKILL);
    std::abort();
}

/// The server plays the weeks `von` to `bis`; at the end of each its clock stands, each client's manager acts, and
/// then all look at the same world. Weeks are named by a prefix and their number.
int SpieleWochen(CNetzFrontend& server, const std::string& praefix, int von, int bis) {
    for (int woche = von; woche <= bis; ++woche) {
        const std::uint32_t bis = server.Logik().GetDatum()->GetJulianisch() + 7;
        if (!server.Warte([&] { return server.Logik().GetDatum()->GetJulianisch() >= bis; }, true)) return 15;
        const std::string w = praefix + std::to_string(woche);
        server.Chat("halt:" + w);
        if (!server.Warte([&] {
                return HatChat(server, "acted:" + w + ":client1") && HatChat(server, "acted:" + w + ":client2");
            }))
            return 16;
        server.Chat("look:" + w);
        if (!server.Warte(
                [&] { return HatChat(server, "seen:" + w + ":client1") && HatChat(server, "seen:" + w + ":client2"); }))
            return 17;
        SchreibeBild("server", w, server.Logik());
    }
    return 0;
}

/// A client follows the server's weeks until a chat line other than a stop arrives.
int FolgeWochen(CNetzFrontend& client, const std::string& name, const std::string& praefix) {
    for (int woche = 1;; ++woche) {
        const std::string w = praefix + std::to_string(woche);
        if (!client.Warte([&] { return client.m_vChats.size() > client.m_uGelesen || client.m_bGegangen; })) return 25;
        if (client.m_bGegangen) return 26;
        if (client.m_vChats[client.m_uGelesen++] != "halt:" + w) return 0;
        // His manager changes his way of life; the server runs the command and answers after the world's changes.
        std::int32_t stil = woche % 3 + 1;
        client.Logik().GetBefehlsHandler()->SendeAnfrage(
            Adressat::User, client.m_iUserId, static_cast<std::uint32_t>(UserBefehl::Lebensstil), &stil, sizeof stil);
        client.Chat("acted:" + w + ":" + name);
        if (!client.Warte([&] { return HatChat(client, "look:" + w) || client.m_bGegangen; })) return 27;
        ++client.m_uGelesen;
        SchreibeBild(name, w, client.Logik());
        client.Chat("seen:" + w + ":" + name);
    }
}

/// Saves through the save thread, as a front end does, and keeps a copy in the shared folder.
bool Speichere(CNetzFrontend& server) {
    std::u16string pfad = u"save\\netz.sav";
    pfad.push_back(u'\0');
    server.m_iGespeichert = -1;
    if (!server.System(LogikBefehl::SpielSpeichern, pfad.data(), static_cast<std::uint32_t>(2 * pfad.size())))
        return false;
    for (const auto ende = std::chrono::steady_clock::now() + kGeduld;
         server.m_iGespeichert < 0 && std::chrono::steady_clock::now() < ende;) {
        server.Logik().PollSpeicherThread();
        server.Logik().NetzwerkOp118();
        std::this_thread::sleep_for(1ms);
    }
    if (server.m_iGespeichert != 0) return false;
    for (const auto& datei : std::filesystem::recursive_directory_iterator(".")) {
        if (datei.path().filename() == "netz.sav") {
            std::filesystem::copy_file(datei.path(), Umgebung(kOrdner) + "/netz.sav",
                                       std::filesystem::copy_options::overwrite_existing);
            return true;
        }
    }
    return false;
}

/// The server: waits for both clients, builds the world, starts the network game and plays week by week.
int SpieleServer() {
    // The world database is written to its caches first, from which the world is built.
    if (!InitExporter()) return 9;
    CNetzFrontend server("host");
    if (!server.Starte(NetzRolle::Server)) return 10;
    std::ofstream(Umgebung(kOrdner) + "/open");
    if (!server.Warte([&] { return server.Zorna().GetUserCount() == 1 + kClients; })) return 11;

    SSpielstartDaten start;
    start.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    start.Unterligen = 0;
    server.System(LogikBefehl::NeuesSpiel, &start, sizeof start);
    if (server.m_iNeuesSpiel != 0) return 12;
    if (server.NeuerManager(0) == -1) return 13;
    server.Zorna().StartNetworkGame();

    // Each client takes a club of his own once he holds the game.
    const auto alleHabenManager = [&] {
        std::map<std::uint32_t, SNetzwerkUser> users;
        server.Zorna().CopyUsers(users);
        return std::ranges::all_of(users, [](const auto& eintrag) { return eintrag.second.m_iUserId != -1; });
    };
    if (!server.Warte(alleHabenManager)) return 14;
    // The game is saved with every user's newspaper, to be joined again, and played on.
    const int wochen = std::stoi(Umgebung(kWochen, "6"));
    if (const int fehler = SpieleWochen(server, "", 1, std::min(wochen, kSpeicherwoche))) return fehler;
    if (!Speichere(server)) return 32;
    if (const int fehler = SpieleWochen(server, "", kSpeicherwoche + 1, wochen)) return fehler;

    // The second client's process is killed: its manager is removed, and time goes on without him.
    server.Chat("die");
    if (!server.Warte([&] { return server.Zorna().GetUserCount() == kClients; })) return 18;
    const std::uint32_t bis = server.Logik().GetDatum()->GetJulianisch() + 3;
    if (!server.Warte([&] { return server.Logik().GetDatum()->GetJulianisch() >= bis; }, true)) return 19;
    server.Chat("look:gone");
    if (!server.Warte([&] { return HatChat(server, "seen:gone:client1"); })) return 30;
    SchreibeBild("server", "gone", server.Logik());
    // Then the server dies, and its last client is told.
    Stirb();
    return 31;
}

/// The server of the saved game: loads it, lets the clients choose their clubs from its header, and plays on.
int SpieleServerWieder() {
    CNetzFrontend server("host");
    std::filesystem::create_directories("save");
    std::filesystem::copy_file(Umgebung(kOrdner) + "/netz.sav", "save/netz.sav");
    if (!server.Starte(NetzRolle::Server)) return 50;
    std::ofstream(Umgebung(kOrdner) + "/open");
    std::u16string pfad = u"save\\netz.sav";
    pfad.push_back(u'\0');
    server.System(LogikBefehl::SpielLaden, pfad.data(), static_cast<std::uint32_t>(2 * pfad.size()));
    if (server.m_iGeladen != 0) return 51;
    if (!server.Warte([&] { return server.Zorna().GetUserCount() == 1 + kClients; })) return 52;
    std::map<std::uint32_t, SNetzwerkUser> users;
    for (const auto& [netzId, user] : server.Zorna().CopyUsers(users)) {
        if (netzId != NETZ_SERVER) server.Zorna().SendSavegameHeader(netzId);
    }
    if (!server.WaehleVerein()) return 53;
    const auto alleHabenVereine = [&] {
        std::map<std::uint32_t, SNetzwerkUser> alle;
        server.Zorna().CopyUsers(alle);
        return std::ranges::all_of(alle, [](const auto& eintrag) { return eintrag.second.m_iVereinsId != -1; });
    };
    if (!server.Warte(alleHabenVereine)) return 54;
    server.Zorna().StartNetworkGame();
    server.m_iUserId = server.Zorna().GetOwnUser()->m_iUserId;
    if (const int fehler = SpieleWochen(server, "again", 1, 1)) return fehler;
    server.Chat("end");
    server.Warte([&] { return server.Zorna().GetUserCount() == 1; });
    return 0;
}

bool TrittBei(CNetzFrontend& client) {
    // The server may still be writing its world caches: a refused connection is tried again.
    const auto angemeldet = [&] {
        const SNetzwerkUser* selbst = client.Zorna().GetOwnUser();
        return selbst && selbst->m_u32NetzId != NETZ_NIEMAND;
    };
    while (!angemeldet()) {
        client.m_bAbgewiesen = false;
        if (!client.Zorna().JoinByAddress(127, 0, 0, 1, nullptr)) return false;
        if (!client.Warte([&] { return angemeldet() || client.m_bAbgewiesen; })) return false;
        if (client.m_bAbgewiesen) std::this_thread::sleep_for(200ms);
    }
    return true;
}

/// A client: joins, receives the game, takes a club, and acts at each of the server's stops.
int SpieleClient(const std::string& name, int platz) {
    CNetzFrontend client(name);
    if (!client.Starte(NetzRolle::Client)) return 20;
    if (!TrittBei(client)) return 21;
    std::ofstream(Umgebung(kOrdner) + "/" + name + "-joined");
    if (!client.Warte([&] { return client.Zorna().IsGameLoaded() || client.m_bGegangen; })) return 22;
    if (client.m_bGegangen) return 23;
    const bool zweiter = name != "client1";
    if (zweiter && !client.Warte([] { return std::filesystem::exists(Umgebung(kOrdner) + "/client1-manager"); }))
        return 24;
    if (client.NeuerManager(platz) == -1) return 24;
    if (!zweiter) std::ofstream(Umgebung(kOrdner) + "/client1-manager");
    if (const int fehler = FolgeWochen(client, name, "")) return fehler;
    if (client.m_vChats[client.m_uGelesen - 1] != "die") return 33;

    if (name == "client2") Stirb();
    if (!client.Warte([&] { return HatChat(client, "look:gone") || client.m_bGegangen; })) return 28;
    std::int32_t stil = 0;
    client.Logik().GetBefehlsHandler()->SendeAnfrage(
        Adressat::User, client.m_iUserId, static_cast<std::uint32_t>(UserBefehl::Lebensstil), &stil, sizeof stil);
    SchreibeBild(name, "gone", client.Logik());
    client.Chat("seen:gone:" + name);
    // A dead server is noticed by the connection, not by waiting for ever.
    client.m_bGegangen = false;
    const auto frist = std::chrono::steady_clock::now() + 30s;
    while (!client.m_bGegangen && std::chrono::steady_clock::now() < frist) {
        client.Frame(false);
        std::this_thread::sleep_for(1ms);
    }
    return client.m_bGegangen ? 0 : 29;
}

/// A client of the saved game: joins again, takes back his manager's club from the savegame's header and plays on.
int SpieleClientWieder(const std::string& name) {
    CNetzFrontend client(name);
    if (!client.Starte(NetzRolle::Client)) return 60;
    if (!TrittBei(client)) return 61;
    if (!client.Warte([&] { return client.m_bKopf || client.m_bGegangen; }) || !client.WaehleVerein()) return 62;
    if (!client.Warte([&] { return client.Zorna().IsGameLoaded() || client.m_bGegangen; })) return 63;
    client.m_iUserId = client.Zorna().GetOwnUser()->m_iUserId;
    if (client.m_iUserId == -1 || !client.Logik().GetUser(client.m_iUserId)) return 64;
    const int fehler = FolgeWochen(client, name, "again");
    return fehler != 0 ? fehler : client.m_vChats[client.m_uGelesen - 1] == "end" ? 0 : 65;
}

/// A stranger who gives the wrong password is refused and never logged in.
int SpieleFremden() {
    CNetzFrontend fremder("stranger");
    if (!fremder.Starte(NetzRolle::Client)) return 40;
    if (!fremder.Zorna().JoinByAddress(127, 0, 0, 1, nullptr)) return 41;
    const SNetzwerkUser* selbst = fremder.Zorna().GetOwnUser();
    const auto frist = std::chrono::steady_clock::now() + 20s;
    while (!fremder.m_bAbgewiesen && std::chrono::steady_clock::now() < frist && selbst->m_u32NetzId == NETZ_NIEMAND) {
        fremder.Frame(false);
        std::this_thread::sleep_for(1ms);
    }
    if (selbst->m_u32NetzId != NETZ_NIEMAND) return 42;
    return fremder.m_bAbgewiesen ? 0 : 43;
}

pid_t Starte(const std::string& rolle, const std::map<std::string, std::string>& werte) {
    std::vector<std::string> umgebung;
    for (char** eintrag = environ; *eintrag; ++eintrag) umgebung.emplace_back(*eintrag);
    umgebung.push_back(std::string(kRolle) + "=" + rolle);
    for (const auto& [name, wert] : werte) umgebung.push_back(name + "=" + wert);
    std::vector<char*> env;
    for (std::string& eintrag : umgebung) env.push_back(eintrag.data());
    env.push_back(nullptr);
    std::string programm = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=NetzwerkRolle.*";
    std::string kurz = "--gtest_brief=1";
    char* argv[] = {programm.data(), filter.data(), kurz.data(), nullptr};
    pid_t kind = -1;
    return posix_spawn(&kind, programm.c_str(), nullptr, nullptr, argv, env.data()) == 0 ? kind : -1;
}

/// Whether the process is still running; a process that has ended stays to be waited for.
bool Lebt(pid_t kind) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(kind), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

/// Waits until the file exists, the process has ended or the deadline has passed.
void WarteAuf(const std::filesystem::path& datei, pid_t kind, std::chrono::steady_clock::time_point frist) {
    while (!std::filesystem::exists(datei) && Lebt(kind) && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(20ms);
}

/// Waits for the process; kills it when it takes too long (-1). Its exit code, or 128 and the signal that ended it.
int Ende(pid_t kind, std::chrono::steady_clock::time_point frist) {
    int status = 0;
    while (waitpid(kind, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > frist) {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

std::string Lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

/// The first line in which two pictures differ.
std::string ErsterUnterschied(const std::string& a, const std::string& b) {
    std::istringstream ea(a), eb(b);
    std::string za, zb;
    for (int zeile = 1;; ++zeile) {
        const bool ha = static_cast<bool>(std::getline(ea, za)), hb = static_cast<bool>(std::getline(eb, zb));
        if (!ha && !hb) return {};
        if (!ha || !hb || za != zb) return "line " + std::to_string(zeile) + ": '" + za + "' / '" + zb + "'";
    }
}

} // namespace

// The part that each started process plays; skipped in a plain run of the test program.
TEST(NetzwerkRolle, Spielt) {
    const std::string rolle = Umgebung(kRolle);
    if (rolle.empty()) GTEST_SKIP() << "played only by the processes of a network game";
    const int ergebnis = rolle == "server"             ? SpieleServer()
                         : rolle == "stranger"         ? SpieleFremden()
                         : rolle == "again:server"     ? SpieleServerWieder()
                         : rolle.starts_with("again:") ? SpieleClientWieder(rolle.substr(6))
                                                       : SpieleClient(rolle, rolle == "client1" ? 1 : 2);
    RaeumeAuf();
    std::fflush(nullptr);
    _exit(ergebnis);
}

TEST(Netzwerkspiel, AServerAndTwoClientsSeeTheSameWorldEveryWeek) {
    const std::filesystem::path ordner = std::filesystem::absolute(Umgebung(kOrdner, "netzspiel"));
    std::filesystem::create_directories(ordner);
    const int wochen = std::stoi(Umgebung(kWochen, "6"));
    const std::map<std::string, std::string> werte{{kOrdner, ordner.string()},
                                                   {kPort, std::to_string(FreierPort())},
                                                   {kWochen, std::to_string(wochen)},
                                                   {kKennwort, "Anstoss"}};
    for (const char* merker : {"open", "client1-joined", "client1-manager"}) std::filesystem::remove(ordner / merker);
    const pid_t server = Starte("server", werte);
    ASSERT_GT(server, 0);
    // Each stage has its deadline, after which its processes are killed; the weeks take the longest.
    const auto frist = std::chrono::steady_clock::now() + kGeduld + wochen * kJeWoche;
    WarteAuf(ordner / "open", server, frist);
    std::map<std::string, std::string> falsch = werte;
    falsch[kKennwort] = "Abseits";
    const pid_t fremder = Starte("stranger", falsch);
    const pid_t client1 = Starte("client1", werte);
    WarteAuf(ordner / "client1-joined", client1, frist);
    const pid_t client2 = Starte("client2", werte);
    EXPECT_EQ(Ende(fremder, frist), 0) << "the wrong password is refused";
    EXPECT_EQ(Ende(client2, frist), 128 + SIGKILL);
    EXPECT_EQ(Ende(server, frist), 128 + SIGKILL) << "the server plays on after the client's death";
    EXPECT_EQ(Ende(client1, frist), 0) << "the last client is told of the server's death";

    for (int woche = 1; woche <= wochen; ++woche) {
        const std::string w = std::to_string(woche);
        const std::string bild = Lies(ordner / ("server-" + w + ".txt"));
        ASSERT_FALSE(bild.empty()) << "week " << w;
        // Both clients' managers changed their way of life that week, and the server's world has it.
        const std::string stil = " lifestyle " + std::to_string(woche % 3 + 1) + "\n";
        int geaendert = 0;
        for (std::size_t stelle = bild.find(stil); stelle != std::string::npos; stelle = bild.find(stil, stelle + 1))
            ++geaendert;
        EXPECT_EQ(geaendert, kClients) << "week " << w;
        for (const char* client : {"client1", "client2"}) {
            const std::string gesehen = Lies(ordner / (std::string(client) + "-" + w + ".txt"));
            EXPECT_EQ(ErsterUnterschied(bild, gesehen), "") << client << " in week " << w;
        }
    }
    // After the second client's death his manager is gone and a computer runs his club; the first client sees the
    // same world.
    const std::string danach = Lies(ordner / "server-gone.txt");
    const auto manager = [](const std::string& bild) {
        std::map<std::string, std::string> vereine;
        std::istringstream zeilen(bild);
        for (std::string art, id, wort, verein; zeilen >> art;) {
            if (art == "manager" && zeilen >> id >> wort >> verein) vereine[id] = verein;
            std::getline(zeilen, art);
        }
        return vereine;
    };
    const auto vorher = manager(Lies(ordner / ("server-" + std::to_string(wochen) + ".txt")));
    const auto nachher = manager(danach);
    ASSERT_EQ(vorher.size(), 1u + kClients);
    ASSERT_EQ(nachher.size(), static_cast<std::size_t>(kClients));
    for (const auto& [id, verein] : vorher) {
        // A manager whom his board dismissed left no club behind.
        if (nachher.contains(id) || verein == "-1") continue;
        const std::size_t zeile = danach.find("\nclub " + verein + " ");
        ASSERT_NE(zeile, std::string::npos);
        const std::string text = danach.substr(zeile + 1, danach.find('\n', zeile + 1) - zeile - 1);
        EXPECT_TRUE(text.ends_with(" computer")) << text;
    }
    EXPECT_EQ(ErsterUnterschied(danach, Lies(ordner / "client1-gone.txt")), "");

    // The saved game is loaded by a new server, and both clients join it again with their managers.
    std::filesystem::remove(ordner / "open");
    const pid_t wieder = Starte("again:server", werte);
    const auto wiederFrist = std::chrono::steady_clock::now() + kGeduld + kJeWoche;
    WarteAuf(ordner / "open", wieder, wiederFrist);
    const pid_t wieder1 = Starte("again:client1", werte);
    const pid_t wieder2 = Starte("again:client2", werte);
    EXPECT_EQ(Ende(wieder, wiederFrist), 0);
    EXPECT_EQ(Ende(wieder1, wiederFrist), 0);
    EXPECT_EQ(Ende(wieder2, wiederFrist), 0);
    const std::string weiter = Lies(ordner / "server-again1.txt");
    EXPECT_EQ(manager(weiter).size(), 1u + kClients);
    for (const char* client : {"client1", "client2"})
        EXPECT_EQ(ErsterUnterschied(weiter, Lies(ordner / (std::string(client) + "-again1.txt"))), "") << client;
}
