#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/EigenerVerein.h"
#include "manager/Quorb.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Dateien.h"
#include "platform/System.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/UserDaten.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/signale/UserSignale.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Land.h"
#include "world/LandPerson.h"
#include "world/Liga.h"
#include "world/Tabelle.h"
#include "world/Verband.h"
#include "worldgen/WeltDaten.h"

#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include <sys/resource.h>

namespace {

/// A German world with one human manager, played as a front end plays it. Every test starts from the world as it
/// was made, with the generators at the same point, so that no test sees what another one played.
class CManagerWelt {
public:
    static CManagerWelt& Get() {
        static CManagerWelt welt;
        return welt;
    }

    /// Back to the world just after the manager took his club, and to the same random draws; false when it cannot.
    bool Zuruecksetzen() {
        bewertungen.clear();
        titel.clear();
        if (!m_bStartGespeichert || Lade(kStart) != 0) return false;
        GetRandom()->Seed(kSaat);
        NPlattform::srand(kSaat);
        return true;
    }

    void Spiele(int tage) {
        const std::uint32_t ziel = logik->GetDatum()->GetJulianisch() + static_cast<std::uint32_t>(tage);
        for (int stunde = 0; stunde < 24 * (tage + 30) && logik->GetDatum()->GetJulianisch() < ziel; ++stunde) {
            zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(zeit);
            logik->PollSpeicherThread();
        }
    }

    /// Saves on the save thread, polling as a front end does once a frame, and drawing the frame between; the save's
    /// result.
    std::uint32_t Speichere(const std::u16string& pfad, const std::function<void()>& zeichne = {}) {
        m_bGespeichert = false;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern),
            const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        for (int bild = 0; bild < 60000 && !m_bGespeichert; ++bild) {
            if (zeichne) zeichne();
            logik->PollSpeicherThread();
            if (!m_bGespeichert) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return m_bGespeichert ? m_u32Gespeichert : ~0u;
    }

    /// The load's result.
    std::int32_t Lade(const std::u16string& pfad) {
        m_iGeladen = -1;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielLaden),
            const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        return m_iGeladen;
    }

    ILogik* logik = nullptr;
    /// The board's reviews that reached the front end, in order.
    std::vector<std::pair<Signal, SVorstandsbewertung>> bewertungen;
    /// The titles the front end was told of, in order.
    std::vector<STitelSignal> titel;
    std::int32_t userId = -1;
    std::int32_t vereinId = -1;
    std::int32_t privatgeldAmStart = 0;
    std::uint32_t zeit = 0;

private:
    static constexpr std::uint32_t kSaat = 1;
    static constexpr const char16_t* kStart = u"save\\managerstart.sav";

    CManagerWelt() {
        // A given seed decides everything the new game draws, whichever tests of the program ran before.
        setenv("QUARVEL_RANDOM_SEED", "1", 1);
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &CManagerWelt::Empfange));
        if (!InitExporter()) return;
        logik->Init(0, 0, nullptr);
        GetRandom()->Seed(kSaat);
        NPlattform::srand(kSaat);
        SSpielstartDaten start;
        start.Laender.push_back(static_cast<NSpielkern_dll::LaenderTyp>(12));
        start.Unterligen = 1;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
        if (m_iNeuesSpiel != 0) return;
        for (CVerein* verein : Verwaltung<CVerein>())
            if (verein->GetLiga() && verein->IstComputer() && !verein->HatUser()) {
                vereinId = verein->GetId();
                break;
            }
        spielstart_user manager;
        std::u16string vorname = u"Erika", nachname = u"Muster";
        std::copy(vorname.begin(), vorname.end(), manager.m_wszVorname);
        std::copy(nachname.begin(), nachname.end(), manager.m_wszNachname);
        manager.m_eLand = static_cast<NSpielkern_dll::LaenderTyp>(12);
        manager.m_iVereinsId = vereinId;
        userId = logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &manager, sizeof manager);
        if (const CUser* user = GetUser(userId)) privatgeldAmStart = user->GetPrivatvermoegen();
        m_bStartGespeichert = userId >= 0 && Speichere(kStart) == 0;
    }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        if (signal == Signal::NeuesSpielFertig && daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        if (signal == Signal::LadenFertig && daten) m_iGeladen = *static_cast<const std::int32_t*>(daten);
        if (signal == Signal::SpeichernFertig && daten) {
            m_u32Gespeichert = *static_cast<const std::uint32_t*>(daten);
            m_bGespeichert = true;
        }
        if (IstEinsVon(signal, Signal::Zwischenbewertung, Signal::Saisonbewertung) && daten) {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            SVorstandsbewertung bewertung;
            if (paket.Pop(bewertung)) bewertungen.emplace_back(signal, bewertung);
        }
        if (signal == Signal::LigawechselUser && daten) {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            STitelSignal gewonnen;
            if (paket.Pop(gewonnen)) titel.push_back(gewonnen);
        }
        return 0;
    }

    std::int32_t m_iNeuesSpiel = -1;
    std::int32_t m_iGeladen = -1;
    std::uint32_t m_u32Gespeichert = ~0u;
    bool m_bGespeichert = false;
    bool m_bStartGespeichert = false;
};

/// The manager's first team and its league once the league has played at least so many matchdays, the world played on
/// so many days at a time, at most so many times; null where the manager, his team or its league is missing.
CLiga* LigaNachSpieltag(CManagerWelt& welt, int spieltag, int tage, int mal, CTeam*& team) {
    CUser* const user = GetUser(welt.userId);
    team = user ? user->GetProfis() : nullptr;
    CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    for (int versuch = 0; liga && versuch < mal && liga->GetAktuellerSpieltag() < spieltag; ++versuch)
        welt.Spiele(tage);
    return liga;
}

class ManagerSpiel : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CManagerWelt::Get().Zuruecksetzen()); }
};

} // namespace

TEST_F(ManagerSpiel, AManagerTakesHisClubAndLivesThroughHisFirstWeeks) {
    CManagerWelt& welt = CManagerWelt::Get();
    ASSERT_NE(welt.vereinId, -1);
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetVereinId(), welt.vereinId);
    EXPECT_NE(user->GetLaufenderVertrag(), nullptr);
    EXPECT_GT(welt.privatgeldAmStart, 0);
    // His first events wait in his own queue.
    EXPECT_GT(user->m_Ereignisse.GetAnzahl(), 0u);
    welt.Spiele(45);
    user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetVereinId(), welt.vereinId);
    // He has been paid at least one month's salary, and been written to.
    EXPECT_GT(user->GetPrivatvermoegen(), welt.privatgeldAmStart);
    EXPECT_GT(user->GetAnzahlEMails() + user->GetAnzahlArchivEMails(), 0);
    // A command through the facade reaches him.
    std::int32_t stil = 2;
    welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::Lebensstil), &stil, sizeof stil);
    EXPECT_EQ(user->GetLebensstil(), 2);
}

TEST_F(ManagerSpiel, PlayerSearchHonoursStrengthBoundsNamesAndTheOwnClub) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    std::vector<ISpieler*> alle, stark, schwach;
    NamensKriterien k;
    ASSERT_GT(user->SucheSpieler(k, alle), 0);
    k.iStaerkeMin = 60;
    user->SucheSpieler(k, stark);
    k.iStaerkeMin = -1;
    k.iStaerkeMax = 60;
    user->SucheSpieler(k, schwach);
    // The minimum is inclusive and the maximum exclusive, so the two halves split the whole.
    EXPECT_EQ(stark.size() + schwach.size(), alle.size());
    for (ISpieler* s : stark) EXPECT_GE(static_cast<int>(s->GetStaerke()), 60);

    // A name filter in any case, across first name and last name, finds the player.
    const CSpieler* erster = static_cast<CSpieler*>(alle.front());
    std::u16string name = erster->GetVorname() + u" " + erster->GetNachname();
    NamensKriterien n;
    for (char16_t& c : name)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    n.sName = name.substr(name.size() > 3 ? name.size() / 2 - 1 : 0);
    std::vector<ISpieler*> gefunden;
    user->SucheSpieler(n, gefunden);
    EXPECT_NE(std::find(gefunden.begin(), gefunden.end(), erster), gefunden.end());

    // A search order never offers a player of the searching club.
    SuchauftragKriterien a;
    a.iRegion = 4;
    Suchauftrag auftrag;
    EXPECT_EQ(user->SucheSpielerImLand(user->GetVereinObjekt()->GetLandId(), 0, a, auftrag), 2);
    std::vector<std::int32_t> ids;
    SuchauftragKriterien eigene;
    eigene.iLigaId = user->GetProfis()->GetLigaId();
    CQuorb::SucheImLand(400, user->GetProfis(), eigene, ids);
    // His own league holds his players and those of the other clubs: the search finds only the others.
    ASSERT_FALSE(ids.empty());
    for (std::int32_t id : ids) EXPECT_NE(Finde<CSpieler>(id)->GetKader()->GetVereinId(), welt.vereinId);
}

// A search order's price is its agent's fees for its players, in thousands, and the nearest that 32 bits hold: an agent
// whose factor a savegame brought far beyond any fee makes it the dearest price, never one below nothing.
TEST_F(ManagerSpiel, ASearchOrdersPriceIsTheNearestThatItsBitsHold) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const CLand* land = Konkret(user->GetVereinObjekt()->GetLand());
    ASSERT_NE(land, nullptr);
    auto* agent = const_cast<CLandPerson*>(land->GetVermittler(0));
    ASSERT_NE(agent, nullptr);
    const Bytes vorher = Gespeichert(*agent);
    const auto mitFaktor = [&](float faktor) {
        Bytes bytes = vorher;
        std::memcpy(bytes.data() + 1, &faktor, sizeof faktor);
        CLesestrom strom(bytes);
        agent->Load(&strom);
        return agent->GetFaktor() == faktor;
    };
    // One other club's player of his league, by his age.
    const CSpieler* anderer = nullptr;
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (!anderer && spieler->GetTeamObjekt() &&
            spieler->GetTeamObjekt()->GetLigaId() == user->GetProfis()->GetLigaId() &&
            spieler->GetKader()->GetVereinId() != welt.vereinId)
            anderer = spieler;
    ASSERT_NE(anderer, nullptr);
    SuchauftragKriterien k;
    k.iLigaId = user->GetProfis()->GetLigaId();
    k.iAlterMin = k.iAlterMax = anderer->GetAlter();
    for (const float faktor : {1e30f, 1.0f}) {
        ASSERT_TRUE(mitFaktor(faktor));
        Suchauftrag auftrag;
        ASSERT_EQ(user->SucheSpielerImLand(land->GetId(), 0, k, auftrag), 0);
        std::int64_t preis = 0;
        for (const std::int32_t id : auftrag.aiSpielerIds)
            if (id != -1) preis += agent->GetHonorar(Finde<CSpieler>(id), user->GetProfis());
        EXPECT_EQ(auftrag.iPreis, std::min<std::int64_t>(preis * 1000, INT32_MAX)) << faktor;
        // The order's ID is the country's ID plus 13824 in its upper half, wrapped to 32 bits, and the kind below.
        EXPECT_EQ(static_cast<std::uint32_t>(auftrag.iAuftragId),
                  static_cast<std::uint32_t>((std::uint64_t{static_cast<std::uint32_t>(land->GetId())} + 13824) << 16))
            << land->GetId();

        EXPECT_GT(auftrag.iPreis, 0) << faktor;
    }
    CLesestrom strom(vorher);
    agent->Load(&strom);
}

// A search by squad role asks how each player would stand in the searching team, as the front end's look at a role
// does: a team whose class the game has not read since the season began keeps none, however the front end searches.
TEST_F(ManagerSpiel, APlayerSearchByRoleKeepsNoClassOfTheSearchingTeam) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    team->Jahresbeginn(false);
    const Bytes vorher = Gespeichert(*team);
    for (std::int32_t rolle = 0; rolle <= 4; ++rolle) {
        NamensKriterien k;
        k.iKaderRolle = rolle;
        std::vector<ISpieler*> gefunden;
        user->SucheSpieler(k, gefunden);
        for (ISpieler* s : gefunden) EXPECT_EQ(s->BerechneKaderRolle(team), rolle);
        SuchauftragKriterien a;
        a.iKaderRolle = rolle;
        Suchauftrag auftrag;
        user->SucheSpielerImLand(user->GetVereinObjekt()->GetLandId(), 0, a, auftrag);
        EXPECT_TRUE(Gespeichert(*team) == vorher) << "a search for role " << rolle << " kept the team's class";
    }
}

TEST_F(ManagerSpiel, TheDisplayIndexOfAPlayerFollowsHisTeamPart) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        const std::int32_t index = user->BerechneSpielerIndex(spieler, 3);
        const std::int32_t r = (spieler->GetId() + user->GetId() + 3) % 10;
        const std::int32_t erwartet = static_cast<int>(spieler->GetMannschaftsteil()) != 0 ? r + 1
                                      : r <= 1                                             ? 11
                                      : r <= 7                                             ? r + 10
                                                                                           : 18;
        ASSERT_EQ(index, erwartet);
    }
    // Without a report from his scouts he sees the hidden strengths of a far player only dimly.
    const SStaerkenVerdeckung fremd = user->GetStaerkenVerdeckungFuerId(-5);
    EXPECT_EQ(fremd.m_u8Maske1, 0xF0);
    EXPECT_EQ(fremd.m_u8Maske2, 0xE0);
}

TEST_F(ManagerSpiel, TacticalSystemsFileStaysInTheWorkingFolder) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    user->SpeichereSysteme("../systeme_ausserhalb.sys");
    EXPECT_FALSE(std::filesystem::exists("../systeme_ausserhalb.sys"));
    user->SpeichereSysteme("systeme_test.sys");
    ASSERT_TRUE(std::filesystem::exists("systeme_test.sys"));
    user->LadeSystemDatei("systeme_test.sys");
    std::filesystem::remove("systeme_test.sys");
}

TEST_F(ManagerSpiel, SystemsOrPlansThatCannotBeWrittenWholeLeaveTheFileThatWasThere) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    const auto inhalt = [](const char* pfad) { return NPlattform::LiesDatei(pfad).value_or(""); };
    user->SpeichereSysteme("grenze/systeme.sys");
    ASSERT_TRUE(team->SpeichereTrainingsplaene("grenze/plaene.bin"));
    const std::string systeme = inhalt("grenze/systeme.sys"), plaene = inhalt("grenze/plaene.bin");
    ASSERT_GT(systeme.size(), 1u);
    ASSERT_GT(plaene.size(), 1u);

    // No file as long as these can be written: each write fails on its way.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &grenze), 0);
    const rlimit eng{std::min(systeme.size(), plaene.size()) - 1, grenze.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    user->SpeichereSysteme("grenze/systeme.sys");
    const bool geschrieben = team->SpeichereTrainingsplaene("grenze/plaene.bin");
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(geschrieben);
    EXPECT_TRUE(inhalt("grenze/systeme.sys") == systeme);
    EXPECT_TRUE(inhalt("grenze/plaene.bin") == plaene);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("grenze"), {}), 2);
}

namespace {

/// A file of this kind as it was written before such files announced their checksum: its one chunk without the
/// announcement, and nothing behind it.
std::string OhneAnkuendigung(const std::string& datei) {
    std::uint32_t laenge = 0;
    std::memcpy(&laenge, datei.data() + 1, 4);
    EXPECT_LT(laenge, 65535u);
    laenge -= 4;
    return datei.substr(0, 1) + std::string(reinterpret_cast<const char*>(&laenge), 4) +
           datei.substr(9, datei.size() - 9 - 8);
}

/// The file as it stands after the damage: one byte changed, cut short or without its checksum.
std::vector<std::string> Beschaedigt(const std::string& datei) {
    std::string gekippt = datei;
    gekippt[datei.size() / 2] = static_cast<char>(gekippt[datei.size() / 2] ^ 0x10);
    return {gekippt,
            gekippt.substr(0, gekippt.size() - 8),
            datei.substr(0, datei.size() - 8),
            datei.substr(0, datei.size() - 1),
            datei.substr(0, datei.size() / 2),
            std::string()};
}

} // namespace

// The game's own files of systems, training plans and options, damaged after they were written, change nothing when
// they are read back; sound ones, and those written before they carried a checksum, are read as they stand.
TEST_F(ManagerSpiel, ASystemsPlansOrOptionsFileDamagedAfterItWasWrittenChangesNothing) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    CVereinsbestandteileUser* teile = user->GetVereinsbestandteile();
    ASSERT_TRUE(team && teile);
    const auto inhalt = [](const char* pfad) { return NPlattform::LiesDatei(pfad).value_or(""); };

    user->SpeichereSysteme("eigen/systeme.sys");
    const std::string systeme = inhalt("eigen/systeme.sys");
    CWochentrainingsplan plan;
    plan.SetName(u"Eigener Plan");
    team->SetTrainingsplanDerWoche(plan, 5);
    ASSERT_TRUE(team->SpeichereTrainingsplaene("eigen/plaene.bin"));
    const std::string plaene = inhalt("eigen/plaene.bin");
    teile->SchreibeOptionsdatei("eigen/optionen.bin");
    const std::string optionen = inhalt("eigen/optionen.bin");
    ASSERT_GT(optionen.size(), 13u);
    ASSERT_EQ(optionen.size() % 13, 12u);

    // What the game holds, as its own files write it.
    const auto stand = [&] {
        user->SpeichereSysteme("eigen/stand.sys");
        EXPECT_TRUE(team->SpeichereTrainingsplaene("eigen/stand.bin"));
        teile->SchreibeOptionsdatei("eigen/stand.opt");
        return std::array{inhalt("eigen/stand.sys"), inhalt("eigen/stand.bin"), inhalt("eigen/stand.opt")};
    };
    const auto vorher = stand();
    ASSERT_EQ(vorher[0], systeme);
    for (const std::string& kaputt : Beschaedigt(systeme)) {
        NPlattform::SchreibeDatei("eigen/kaputt.sys", kaputt);
        user->LadeSystemDatei("eigen/kaputt.sys");
        EXPECT_TRUE(stand() == vorher) << kaputt.size();
    }
    for (const std::string& kaputt : Beschaedigt(plaene)) {
        NPlattform::SchreibeDatei("eigen/kaputt.bin", kaputt);
        EXPECT_FALSE(team->LadeTrainingsplaene("eigen/kaputt.bin")) << kaputt.size();
        EXPECT_TRUE(stand() == vorher) << kaputt.size();
    }
    for (std::string kaputt : Beschaedigt(optionen)) {
        // The first entry's cost, behind the mark.
        if (kaputt.size() > 13) kaputt[13] = static_cast<char>(kaputt[13] ^ 0x10);
        NPlattform::SchreibeDatei("eigen/kaputt.opt", kaputt);
        teile->LeseOptionsdatei("eigen/kaputt.opt");
        EXPECT_TRUE(stand() == vorher) << kaputt.size();
    }

    // Sound files, and those of the former kind, are read: the plans of a file replace the team's.
    team->EntferneTrainingsplan(5);
    for (const std::string& datei : {plaene, OhneAnkuendigung(plaene)}) {
        NPlattform::SchreibeDatei("eigen/plaene.bin", datei);
        ASSERT_TRUE(team->LadeTrainingsplaene("eigen/plaene.bin"));
        ASSERT_NE(team->FindTrainingsplanObjekt(5), nullptr);
        EXPECT_EQ(team->FindTrainingsplanObjekt(5)->GetName(), u"Eigener Plan");
        team->EntferneTrainingsplan(5);
    }
    std::vector<SOptionseintrag> liste;
    teile->KopiereOptionen(liste);
    const std::int32_t kosten = liste.front().m_iKosten;
    for (const std::string& datei : {optionen, optionen.substr(4, optionen.size() - 4 - 8)}) {
        liste.front().m_iKosten = kosten + 1;
        teile->SetzeOptionen(liste);
        NPlattform::SchreibeDatei("eigen/optionen.bin", datei);
        teile->LeseOptionsdatei("eigen/optionen.bin");
        std::vector<SOptionseintrag> gelesen;
        teile->KopiereOptionen(gelesen);
        EXPECT_EQ(gelesen.front().m_iKosten, kosten);
    }
    for (const std::string& datei : {systeme, OhneAnkuendigung(systeme)}) {
        static_cast<CSystem*>(user->GetSystem(0))->SetName(u"Anders");
        ASSERT_FALSE(stand()[0] == systeme);
        NPlattform::SchreibeDatei("eigen/systeme.sys", datei);
        user->LadeSystemDatei("eigen/systeme.sys");
        EXPECT_TRUE(stand()[0] == systeme);
    }
}

TEST_F(ManagerSpiel, SetPieceCommandsSetTheSettingsAndThePlayerLists) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CZornaPacket werte;
    // Kind 2; a and b are overridden by the word, whose bytes are the four settings in their order.
    werte.Push(std::uint32_t{2}, std::uint8_t{1}, std::uint8_t{1}, std::uint32_t{0x01000203}, std::int32_t{7},
               std::int32_t{9});
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::StandardWerte),
                                                 const_cast<std::uint8_t*>(werte.GetDaten()), werte.GetGroesse());
    const CStandardSituation& standard = user->m_aStandardsituationen[2];
    EXPECT_EQ(standard.m_u8Wert1, 3);
    EXPECT_EQ(standard.m_u8Wert2, 2);
    EXPECT_FALSE(standard.m_bEinzelschuetze);
    EXPECT_TRUE(standard.m_bZweiteListe);
    EXPECT_EQ(standard.m_aiOptionen[1], 7);
    EXPECT_EQ(standard.m_aiOptionen[2], 9);

    // Two players of his first team, in the order he names them.
    const std::vector<std::int32_t> kader = user->GetProfis()->SpielerIds();
    ASSERT_GE(kader.size(), 2u);
    const std::vector<int> zwei = {kader[1], kader[0]};
    const auto liste = [&](std::uint32_t welche) {
        CZornaPacket paket;
        paket.Push(std::uint32_t{0}, std::uint32_t{2}, zwei[0], zwei[1], welche);
        welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                     static_cast<std::uint32_t>(UserBefehl::StandardSpieler),
                                                     const_cast<std::uint8_t*>(paket.GetDaten()), paket.GetGroesse());
    };
    const std::vector<int> schuetzen = user->m_aStandardsituationen[0].m_viSchuetzen;
    liste(1);
    EXPECT_EQ(user->m_aStandardsituationen[0].m_viZiel1, zwei);
    EXPECT_EQ(user->m_aStandardsituationen[0].m_viSchuetzen, schuetzen);
    // A list number above 2 changes nothing.
    const std::vector<int> ziel2 = user->m_aStandardsituationen[0].m_viZiel2;
    liste(3);
    EXPECT_EQ(user->m_aStandardsituationen[0].m_viZiel2, ziel2);
}

TEST_F(ManagerSpiel, StartingTheNewStadiumPaysItsShareAndQueuesTheStagesOfTheWorks) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const CLogik* logik = GetLogik();
    ASSERT_GT(logik->GetAnzahlStadionVorlagen(), 0u);
    // Without a chosen offer nothing happens.
    const std::size_t vorher = user->m_Ereignisse.GetAnzahl();
    user->m_aiStadionangebote = {-1, -1, -1};
    user->StarteStadionneubau();
    EXPECT_EQ(user->m_Ereignisse.GetAnzahl(), vorher);

    user->m_aiStadionangebote = {-1, -1, 0};
    const int bauzeit = logik->GetStadionVorlage(0)->m_u16Vorlagenwert;
    const std::int64_t vermoegen = user->GetFinanzen()->GetVermoegen();
    const std::int64_t anteil = user->BerechneStadionfinanzierung();
    user->StarteStadionneubau();
    EXPECT_EQ(user->GetFinanzen()->GetVermoegen(), vermoegen - anteil);
    EXPECT_EQ(user->m_aiStadionangebote, (std::array<std::int32_t, 3>{-1, -1, -1}));
    const auto fertig = user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::UserStadionneubauFertigstellung);
    ASSERT_EQ(fertig.size(), 1u);
    EXPECT_EQ(fertig.front()->GetDatum().GetJulianisch(),
              Heute().GetJulianisch() + static_cast<std::uint32_t>(bauzeit));
    // The signal of three weeks before the opening is queued only when it does not lie in the past.
    const std::size_t signale = user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::SignalSenden).size();
    EXPECT_EQ(signale, bauzeit >= 21 ? 3u : 2u);
    for (CEreignis* ereignis : fertig) user->m_Ereignisse.EntferneEreignis(ereignis);
    user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::SignalSenden);
}

TEST_F(ManagerSpiel, ADesiredPlayerIsAnsweredOnlyForAnAgreedContract) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    user->m_Wunschliste.m_iWunschspielerPlaetze = 1;
    user->m_Wunschliste.m_aWunschspieler[0] = {SWunschspieler::Status::Gewuenscht, 42};
    const std::int32_t mails = user->GetAnzahlEMails();
    // Without a contract that he has signed for next season the answer is ignored.
    user->m_bVertragZugesagt = false;
    user->VerarbeiteWunschspielerAntwort(42, user->GetProfis()->GetId(), true);
    EXPECT_EQ(user->m_Wunschliste.m_aWunschspieler[0].m_eStatus, SWunschspieler::Status::Gewuenscht);
    EXPECT_EQ(user->GetAnzahlEMails(), mails);
    user->m_Wunschliste.m_aWunschspieler[0] = {};
    user->m_Wunschliste.m_iWunschspielerPlaetze = 0;
}

TEST_F(ManagerSpiel, APlayerPaidTenEleventhsOfHisDemandOrLessComplainsAndLosesMotivation) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    CSpieler* spieler = nullptr;
    for (CSpieler* s : user->GetProfis()->Spieler())
        if (!s->GetLeihvertragObjekt() && s->GetHauptvertragObjekt()) spieler = s;
    ASSERT_NE(spieler, nullptr);
    CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt();
    const std::uint32_t gehaltVorher = vertrag->GetGrundgehalt();
    const auto beschwerden = [&] {
        int anzahl = 0;
        for (int i = 0; i < user->GetAnzahlEMails(); ++i)
            anzahl += user->GetEMail(i)->GetKey() == "EMAIL_UNTERBEZAHLTER_SPIELER";
        return anzahl;
    };
    const int vorher = beschwerden();
    const auto forderung = static_cast<std::uint32_t>(spieler->BerechneGehalt(user->GetProfis(), vertrag));
    ASSERT_GT(forderung, 11u);

    // Paid just above ten elevenths of his demand, he says nothing and keeps his spirit.
    vertrag->SetGrundgehalt(10u * forderung / 11u + 1u);
    spieler->SetMotivation(110);
    user->PruefeUnterbezahlung(spieler->GetId(), 7);
    EXPECT_EQ(beschwerden(), vorher);
    EXPECT_EQ(spieler->GetMotivation(), 110);

    vertrag->SetGrundgehalt(10u * forderung / 11u);
    user->PruefeUnterbezahlung(spieler->GetId(), 7);
    EXPECT_EQ(beschwerden(), vorher + 1);
    EXPECT_EQ(spieler->GetMotivation(), 95);
    vertrag->SetGrundgehalt(gehaltVorher);
}

TEST_F(ManagerSpiel, AContractIsEndedAtTheSeasonsEndOnlyOnce) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    CSpieler* spieler = nullptr;
    for (CSpieler* s : user->GetProfis()->Spieler())
        if (s->GetVertragsendeStatus(true) == 0) spieler = s;
    ASSERT_NE(spieler, nullptr);
    std::int32_t id = spieler->GetId();
    const auto beende = [&] {
        return welt.logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::VertragBeenden), &id, sizeof id);
    };
    EXPECT_EQ(beende(), 1);
    EXPECT_NE(spieler->GetVertragsendeStatus(true), 0);
    // Once it runs out there is nothing more to end.
    EXPECT_EQ(beende(), 4);
}

TEST_F(ManagerSpiel, AManagerCanNeitherReleaseNorEndNorExtendTheContractOfAnotherClubsPlayer) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    // Another club's players: one whose contract could be ended this season, and one who could be released.
    CSpieler* auslaufend = nullptr;
    CSpieler* kuendbar = nullptr;
    for (CVerein* verein : Verwaltung<CVerein>()) {
        const CTeam* profis = verein->GetId() != user->GetVereinId() ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
        for (CSpieler* s : profis ? profis->Spieler() : std::vector<CSpieler*>()) {
            std::uint32_t abfindung = 0;
            if (!auslaufend && s->GetAktuellerVertrag() && s->GetVertragsendeStatus(true) == 0) auslaufend = s;
            if (!kuendbar && s->KannGekuendigtWerden(abfindung)) kuendbar = s;
        }
    }
    const auto sende = [&](UserBefehl befehl, std::int32_t id) {
        return welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                            static_cast<std::uint32_t>(befehl), &id, sizeof id);
    };
    ASSERT_NE(auslaufend, nullptr);
    const std::uint32_t ende = auslaufend->GetAktuellerVertrag()->GetDatumBis();
    EXPECT_EQ(sende(UserBefehl::VertragBeenden, auslaufend->GetId()), 4);
    EXPECT_EQ(auslaufend->GetAktuellerVertrag()->GetDatumBis(), ende);
    const std::array<std::int32_t, 3> verlaengerung{auslaufend->GetId(), 2, 0};
    EXPECT_EQ(welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::VertragVerlaengern,
                                                     verlaengerung),
              5);
    EXPECT_EQ(auslaufend->GetAktuellerVertrag()->GetDatumBis(), ende);
    if (kuendbar) {
        const CVerein* verein = kuendbar->GetVereinObjekt();
        EXPECT_EQ(sende(UserBefehl::SpielerEntlassen, kuendbar->GetId()), 4);
        EXPECT_EQ(kuendbar->GetVereinObjekt(), verein);
    }
}

TEST_F(ManagerSpiel, AStoredTrainingPlanIsAppliedWithItsNameAndFlagAndTheAssistantLeavesTheTeamsChoiceWhenOff) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    team->SetTrainingsplanDerWoche(CWochentrainingsplan(), 50);
    auto* vorlage = static_cast<CWochentrainingsplan*>(user->GetTrainingsplan(0));
    ASSERT_NE(vorlage, nullptr);
    vorlage->SetName(u"Vorbereitung");
    vorlage->SetSonderkennung(true);
    vorlage->SetEinheit(1, 2, TrainingsTyp::Pressing);
    std::uint8_t anwenden[2] = {50, 0};
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::TrainingsplanAnwenden),
                                                 anwenden, sizeof anwenden);
    const CWochentrainingsplan* plan = team->FindTrainingsplanObjekt(50);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetName(), u"Vorbereitung");
    EXPECT_TRUE(plan->GetSonderkennung());
    EXPECT_EQ(plan->GetEinheit(2, 1), TrainingsTyp::Pressing);

    const bool vorher = user->IstTrainingsassistentAn();
    team->SetWert87(3);
    std::int32_t aus = 0;
    welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::Trainingsassistent), &aus, sizeof aus);
    EXPECT_FALSE(user->IstTrainingsassistentAn());
    EXPECT_EQ(team->GetWert87(), 0);
    std::int32_t wieder = vorher ? 1 : 0;
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::Trainingsassistent), &wieder,
                                                 sizeof wieder);
}

TEST_F(ManagerSpiel, HisSalaryComesOnceAMonthFromHisClub) {
    CManagerWelt& welt = CManagerWelt::Get();
    // The game's first week pays no salary, whatever month it starts.
    welt.Spiele(8);
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const std::int32_t gehalt = user->GetGehalt();
    ASSERT_GT(gehalt, 0);
    const std::int32_t bisher = user->m_aiEinkommenssummen.m_iGehalt;
    // The week change runs on Mondays; a month's salary is paid in the week that holds its first days.
    int monate = 0;
    for (CDatum tag = *welt.logik->GetDatum() + 1; tag.GetJulianisch() <= welt.logik->GetDatum()->GetJulianisch() + 40;
         tag += 1)
        monate += tag.GetWochentag() == MONTAG && tag.GetTag() <= 7;
    welt.Spiele(40);
    ASSERT_GE(monate, 1);
    EXPECT_EQ(user->m_aiEinkommenssummen.m_iGehalt - bisher, monate * (gehalt / 12));
}

TEST_F(ManagerSpiel, AManagerSurvivesSaveAndLoadWithHisRecordAndHisCalendar) {
    CManagerWelt& welt = CManagerWelt::Get();
    welt.Spiele(2);
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetTermineObjekt(), nullptr);
    const Bytes record = Gespeichert(*user), kalender = Gespeichert(*user->GetTermineObjekt());
    const std::size_t ereignisse = user->m_Ereignisse.GetAnzahl();
    ASSERT_GT(ereignisse, 0u);
    ASSERT_EQ(welt.Speichere(u"save\\manager.sav"), 0u);
    welt.Spiele(3);
    ASSERT_EQ(welt.Lade(u"save\\manager.sav"), 0);
    user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetVereinId(), welt.vereinId);
    EXPECT_EQ(user->m_Ereignisse.GetAnzahl(), ereignisse);
    EXPECT_EQ(Gespeichert(*user), record);
    ASSERT_NE(user->GetTermineObjekt(), nullptr);
    EXPECT_EQ(Gespeichert(*user->GetTermineObjekt()), kalender);
}

TEST_F(ManagerSpiel, TwoManagersInOneGameKeepTheirOwnClubsSettingsAndPay) {
    CManagerWelt& welt = CManagerWelt::Get();
    // Past the game's first week, which pays neither his salary.
    welt.Spiele(8);
    CUser* erster = GetUser(welt.userId);
    ASSERT_NE(erster, nullptr);
    std::int32_t andererVerein = -1;
    for (CVerein* verein : Verwaltung<CVerein>())
        if (verein->GetLiga() && verein->IstComputer() && !verein->HatUser() && verein->GetId() != welt.vereinId) {
            andererVerein = verein->GetId();
            break;
        }
    ASSERT_NE(andererVerein, -1);
    spielstart_user start;
    const std::u16string vorname = u"Max", nachname = u"Probe";
    std::copy(vorname.begin(), vorname.end(), start.m_wszVorname);
    std::copy(nachname.begin(), nachname.end(), start.m_wszNachname);
    start.m_eLand = static_cast<NSpielkern_dll::LaenderTyp>(12);
    start.m_iVereinsId = andererVerein;
    const std::int32_t zweiterId = welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    CUser* zweiter = GetUser(zweiterId);
    ASSERT_NE(zweiter, nullptr);
    erster = GetUser(welt.userId);
    ASSERT_NE(zweiter, erster);
    EXPECT_EQ(zweiter->GetVereinId(), andererVerein);
    EXPECT_EQ(erster->GetVereinId(), welt.vereinId);

    // A command to one reaches him alone.
    const std::int32_t stilErster = erster->GetLebensstil();
    std::int32_t stil = stilErster == 4 ? 3 : 4;
    welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::User, zweiterId, static_cast<std::uint32_t>(UserBefehl::Lebensstil), &stil, sizeof stil);
    EXPECT_EQ(zweiter->GetLebensstil(), stil);
    EXPECT_EQ(erster->GetLebensstil(), stilErster);

    const std::int32_t gehaltErster = erster->m_aiEinkommenssummen.m_iGehalt;
    welt.Spiele(35);
    erster = GetUser(welt.userId);
    zweiter = GetUser(zweiterId);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(erster->GetVereinId(), welt.vereinId);
    EXPECT_EQ(zweiter->GetVereinId(), andererVerein);
    EXPECT_EQ(Finde<CVerein>(andererVerein)->GetAngestellterId(AufgabenTyp::Manager), zweiter->GetId());
    // Each is paid his own salary, and each gets his own mail.
    EXPECT_EQ(zweiter->m_aiEinkommenssummen.m_iGehalt % (zweiter->GetGehalt() / 12), 0);
    EXPECT_GT(zweiter->m_aiEinkommenssummen.m_iGehalt, 0);
    EXPECT_EQ((erster->m_aiEinkommenssummen.m_iGehalt - gehaltErster) / (erster->GetGehalt() / 12),
              zweiter->m_aiEinkommenssummen.m_iGehalt / (zweiter->GetGehalt() / 12));
    EXPECT_GT(zweiter->GetAnzahlEMails() + zweiter->GetAnzahlArchivEMails(), 0);
}

TEST_F(ManagerSpiel, TheBoardJudgesHimInFebruaryAndAddsItsScoresToItsConfidence) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    // The season start plans it.
    const auto findeFebruar = [&] {
        return user->m_Ereignisse.FindeEreignis([](const CEreignis& ereignis) {
            return ereignis.GetTyp() == CEreignisTermin::kTyp &&
                   static_cast<const CEreignisTermin&>(ereignis).GetArt() == TerminArt::Zwischenbewertung;
        });
    };
    for (int versuch = 0; versuch < 4 && !findeFebruar(); ++versuch) welt.Spiele(15);
    CEreignis* februar = findeFebruar();
    ASSERT_NE(februar, nullptr);
    EXPECT_EQ(februar->GetDatum().GetMonat(), 2);
    EXPECT_EQ(februar->GetDatum().GetTag(), 1);
    // Brought forward to tomorrow, the February review runs as it would then.
    ASSERT_TRUE(user->VerschiebeEreignis(februar->GetSerial(), (*welt.logik->GetDatum() + 1).MitOrdnung(8)));
    const int vertrauen = Finde<CVerein>(welt.vereinId)->GetVorstandsvertrauen();
    welt.bewertungen.clear();
    welt.Spiele(2);
    ASSERT_EQ(welt.bewertungen.size(), 1u);
    const auto& [signal, b] = welt.bewertungen.front();
    EXPECT_EQ(signal, Signal::Zwischenbewertung);
    EXPECT_GE(b.m_iZwischenurteil, 5);
    EXPECT_LE(b.m_iZwischenurteil, 19);
    const int summe = b.m_i16Sport + b.m_i16Finanzziel + b.m_i16Forderungen + b.m_i16Zusatzziel + b.m_i16Budgets;
    EXPECT_EQ(Finde<CVerein>(welt.vereinId)->GetVorstandsvertrauen(), std::clamp(vertrauen + summe, 0, 100));
    EXPECT_EQ(user->GetVereinId(), welt.vereinId);
}

TEST_F(ManagerSpiel, AManagerBuysAClubOfHisOwnRunsItAndGivesItUpOnce) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* kauf = nullptr;
    for (CVerein* verein : Verwaltung<CVerein>())
        if (verein->GetLiga() && verein->IstComputer() && !verein->HatUser() && verein->GetVereinsBesitzer() == -1) {
            kauf = verein;
            break;
        }
    ASSERT_NE(kauf, nullptr);
    // The club is for sale at the amount its offer asks: its financial level at 600,000 each and 600 a stadium seat.
    const CStadion* stadion = kauf->GetStadionFuer(true);
    const CTeam* profis = Finde<CTeam>(kauf->GetProfisId());
    ASSERT_TRUE(stadion && profis);
    std::int64_t verlangt =
        std::int64_t{kauf->FinanzStufe()} * 600'000 + std::int64_t{stadion->GetKapazitaet(true)} * 600;
    if (profis->GetLigaStufe() == 2) verlangt = verlangt * 16 / 9;
    const auto preis = static_cast<std::int32_t>(verlangt);
    user->m_viVereinsangebote.clear();
    user->AddPrivatgeld(preis + 100'000);
    const std::int32_t vorher = user->GetPrivatvermoegen();
    const auto kaufe = [&](std::int32_t gebot) {
        SVereinskaufBefehl befehl{user->GetId(), gebot};
        welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::Verein, kauf->GetId(),
                                                     static_cast<std::uint32_t>(VereinBefehl::VereinKaufen), &befehl,
                                                     sizeof befehl);
    };
    // A club not on his list of clubs for sale is not for sale to him at any price; one on it not below its price,
    // nor beyond his private money, nor below nothing.
    for (const auto& [angeboten, gebot] :
         {std::pair(false, preis), std::pair(false, vorher), std::pair(true, 0), std::pair(true, preis - 1),
          std::pair(true, vorher + 1), std::pair(true, -1)}) {
        user->m_viVereinsangebote.clear();
        if (angeboten) user->m_viVereinsangebote.push_back(kauf->GetId());
        kaufe(gebot);
        EXPECT_FALSE(user->HatBesitzverein()) << angeboten << " " << gebot;
        EXPECT_EQ(kauf->GetVereinsBesitzer(), -1);
        EXPECT_EQ(user->GetPrivatvermoegen(), vorher);
    }
    kaufe(preis);
    ASSERT_TRUE(user->HatBesitzverein());
    EXPECT_EQ(user->GetBesitzvereinObjekt(), kauf);
    EXPECT_EQ(kauf->GetVereinsBesitzer(), user->GetId());
    EXPECT_EQ(user->GetPrivatvermoegen(), vorher - preis);
    EXPECT_TRUE(user->m_viVereinsangebote.empty()) << "a club bought is off the list";

    // He runs it: its weeks go by under him, and he talks to its trainer.
    const auto sende = [&](UserBefehl code) {
        return welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                            static_cast<std::uint32_t>(code), nullptr, 0);
    };
    sende(UserBefehl::Trainergespraech);
    welt.Spiele(8);
    user = GetUser(welt.userId);
    ASSERT_TRUE(user->HatBesitzverein());
    EXPECT_EQ(kauf->GetVereinsBesitzer(), user->GetId());

    // Giving it up pays its value once; a second try pays nothing.
    const std::int32_t wert = user->m_EigenerVerein.GetVereinswert();
    const std::int32_t vorAufgabe = user->GetPrivatvermoegen();
    sende(UserBefehl::VereinAufgeben);
    EXPECT_FALSE(user->HatBesitzverein());
    EXPECT_EQ(user->GetPrivatvermoegen(), vorAufgabe + wert);
    sende(UserBefehl::VereinAufgeben);
    EXPECT_EQ(user->GetPrivatvermoegen(), vorAufgabe + wert);
    welt.Spiele(8);
    EXPECT_EQ(kauf->GetVereinsBesitzer(), -1);
}

// The half-year comes to every manager, with a club or without one: his skill history is emptied and his meetings
// with the underworld are counted afresh.
TEST_F(ManagerSpiel, TheHalfYearReachesEveryManagerWithAClubOrWithout) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    welt.Spiele(30);
    for (const bool mitVerein : {true, false}) {
        if (!mitVerein) {
            std::uint8_t hart = 0;
            welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                         static_cast<std::uint32_t>(UserBefehl::Ruecktritt), &hart, 1);
            welt.Spiele(3);
            ASSERT_EQ(user->GetVereinObjekt(), nullptr);
        }
        user->m_mSpielertabelle[4711] = {};
        user->m_iSpielertabelleIndex = 3;
        ASSERT_NE(user->m_Illegales.Kontaktiere((*welt.logik->GetDatum() + 2).MitOrdnung(10)), -1) << mitVerein;
        ASSERT_GT(user->m_Illegales.GetAnzahlKontakte(), 0);
        CEreignisHalbjahrende(*welt.logik->GetDatum(), false).Execute();
        EXPECT_TRUE(user->m_mSpielertabelle.empty()) << mitVerein;
        EXPECT_EQ(user->m_iSpielertabelleIndex, -1) << mitVerein;
        EXPECT_EQ(user->m_Illegales.GetAnzahlKontakte(), 0) << mitVerein;
    }
}

TEST_F(ManagerSpiel, AResignationTakesTheManagerOutOfHisClubAndHeCanTakeAnother) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    welt.Spiele(30);
    std::uint8_t hart = 0;
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::Ruecktritt), &hart, 1);
    EXPECT_EQ(user->GetKarrierezaehler2(), 1);
    welt.Spiele(3);
    EXPECT_EQ(user->GetVereinObjekt(), nullptr);
    EXPECT_TRUE(Finde<CVerein>(welt.vereinId)->IstComputer());
    // The managing director whom the club hired on the way keeps his own post.
    EXPECT_NE(Finde<CVerein>(welt.vereinId)->FindAngestellter(AufgabenTyp::Geschaeftsfuehrer), nullptr);
    // Neither he nor the trainer record that stands for him on the bench is offered to other clubs.
    ASSERT_NE(user->GetTrainerObjekt(), nullptr);
    const CLand* heimat = user->GetTrainerObjekt()->GetLandObjekt();
    ASSERT_NE(heimat, nullptr);
    EXPECT_FALSE(Enthaelt(heimat->GetFreieAngestellteIds(), user->GetTrainerObjekt()->GetId()));
    EXPECT_FALSE(Enthaelt(heimat->GetFreieAngestellteIds(), user->GetId()));
    EXPECT_EQ(user->GetTrainerObjekt()->GetVereinId(), -1);

    std::vector<std::int32_t> angebote;
    user->WaehleZufallsvereine(angebote);
    ASSERT_FALSE(angebote.empty());
    std::int32_t wahl = angebote.front();
    welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::VereinUebernehmen), &wahl, sizeof wahl);
    EXPECT_EQ(user->GetVereinId(), wahl);
    EXPECT_EQ(Finde<CVerein>(wahl)->GetAngestellterId(AufgabenTyp::Manager), user->GetId());
}

// A conference that renegotiates moves the association's TV money by (r - 5) per cent of it, r drawn from 0 to 10,
// at its opening. Saved before its vote and loaded, it opens again: the money stays as the one renegotiation left it,
// and no further draw is made, so that the game goes on with the draws of the game that was not saved.
TEST_F(ManagerSpiel, AConferenceLoadedBeforeItsVoteRenegotiatesTheTvContractOnce) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* const user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    CLiga* const liga = Konkret(user->GetProfis())->GetLigaObjekt();
    ASSERT_NE(liga, nullptr);
    CVerband* const verband = liga->GetLand() ? liga->GetLand()->GetVerband() : nullptr;
    ASSERT_NE(verband, nullptr);
    constexpr std::int64_t kVorher = 40'000'000;
    constexpr std::uint32_t kSaat = 4711;
    const VerteilungsModus modus = verband->GetModus();
    GetRandom()->Seed(kSaat);
    const int r = Zufall(11);
    const std::int64_t erwartet = kVorher + (r - 5) * kVorher / 100;

    // The TV money after the opening and after the vote, the mode voted for, and the game's next draw.
    const auto tage = [&](bool geladen) {
        verband->SetBudget(static_cast<std::uint32_t>(kVorher));
        verband->SetModus(modus);
        GetRandom()->Seed(kSaat);
        std::unique_ptr<CEreignis> tagung = std::make_unique<CEreignisVerbandstagung>(Heute(), liga->GetId(), true);
        EXPECT_TRUE(tagung->Execute());
        const std::int64_t eroeffnet = verband->GetBudget();
        if (geladen) {
            CLesestrom strom(Gespeichert(*tagung));
            tagung = CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::Verbandstagung);
            if (!tagung || !strom.Ok()) {
                ADD_FAILURE() << "the conference does not load";
                return std::tuple(eroeffnet, std::int64_t{-1}, modus, -1);
            }
            EXPECT_TRUE(tagung->Execute());
        }
        EXPECT_FALSE(tagung->Execute());
        return std::tuple(eroeffnet, std::int64_t{verband->GetBudget()}, verband->GetModus(), Zufall(1000));
    };
    const auto ohneLaden = tage(false);
    EXPECT_EQ(std::get<0>(ohneLaden), erwartet);
    EXPECT_EQ(std::get<1>(ohneLaden), erwartet);
    EXPECT_EQ(tage(true), ohneLaden);
}

// With one manager in the league the conference weighs his wish against the association's mode. A wish for another
// mode carries with 33 in 100, else a second draw below 10 takes the first mode that neither stands for; a wish for
// the mode that stands keeps it unless a draw below 15 and a second below 50 move it to the first other mode.
TEST_F(ManagerSpiel, AConferenceOfOneManagerVotesOnHisWishAsTheDrawsFall) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* const user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    CLiga* const liga = Konkret(user->GetProfis())->GetLigaObjekt();
    ASSERT_NE(liga, nullptr);
    std::vector<int> userIds;
    ASSERT_TRUE(liga->GetUserTeams(&userIds));
    ASSERT_EQ(userIds, std::vector<int>{user->GetId()});
    CVerband* const verband = liga->GetLand() ? liga->GetLand()->GetVerband() : nullptr;
    ASSERT_NE(verband, nullptr);
    const VerteilungsModus vorher = verband->GetModus();
    const std::int32_t wunschVorher = user->m_iFernsehgeldWunsch;
    const auto ersterAusser = [](std::initializer_list<int> modi) {
        int modus = 0;
        while (std::ranges::find(modi, modus) != modi.end()) ++modus;
        return modus;
    };
    int geaendert = 0;
    for (const int modus : {0, 2}) {
        for (const int wunsch : {0, 1, 2}) {
            for (std::uint32_t saat = 1; saat <= 60; ++saat) {
                GetRandom()->Seed(saat);
                const int r1 = Zufall(100);
                const int r2 = Zufall(100);
                const int erwartet = wunsch != modus ? (r1 < 33   ? wunsch
                                                        : r2 < 10 ? ersterAusser({wunsch, modus})
                                                                  : modus)
                                                     : (r1 < 15 && r2 < 50 ? ersterAusser({wunsch}) : modus);
                verband->SetModus(static_cast<VerteilungsModus>(modus));
                user->m_iFernsehgeldWunsch = wunsch;
                GetRandom()->Seed(saat);
                CEreignisVerbandstagung tagung(Heute(), liga->GetId(), false);
                EXPECT_TRUE(tagung.Execute());
                EXPECT_FALSE(tagung.Execute());
                EXPECT_EQ(Zahl(verband->GetModus()), erwartet) << modus << " " << wunsch << " " << saat;
                geaendert += erwartet != modus;
            }
        }
    }
    EXPECT_GT(geaendert, 0);
    verband->SetModus(vorher);
    user->m_iFernsehgeldWunsch = wunschVorher;
}

// The TV money that he is shown is what his club's league pays it this season: last season's, or his old club's,
// is not shown for a season in which no league or no association pays any.
TEST_F(ManagerSpiel, TheTvMoneyShownIsThisSeasonsOfHisClubAndNoneWhereNothingPaysIt) {
    CManagerWelt& welt = CManagerWelt::Get();
    const auto zeigt = [](const CUser& user) { return std::pair(user.m_iTVGeldBasis, user.m_iTVGeldPlatz); };
    const struct {
        const char* was;
        std::function<void(CTeam&)> ohne;
    } faelle[] = {
        {"a first team outside the leagues", [](CTeam& team) { team.SetLigaId(-1); }},
        {"a country without an association",
         [](CTeam& team) { Verwaltung<CVerband>().Remove(team.GetLand()->GetVerband()->GetId()); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_TRUE(welt.Zuruecksetzen());
        CUser* user = GetUser(welt.userId);
        ASSERT_NE(user, nullptr);
        ASSERT_NE(user->GetProfis(), nullptr);
        ASSERT_NE(user->GetProfis()->GetLand()->GetVerband(), nullptr);
        user->Saisonstart();
        EXPECT_GT(user->m_iTVGeldBasis, 0) << "a first-division club of a country with an association";
        fall.ohne(*user->GetProfis());
        user->Saisonstart();
        EXPECT_EQ(zeigt(*user), std::pair(0, 0));
    }

    // He leaves his club and takes one whose first team plays in no league.
    ASSERT_TRUE(welt.Zuruecksetzen());
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    user->Saisonstart();
    ASSERT_GT(user->m_iTVGeldBasis, 0);
    std::uint8_t hart = 0;
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::Ruecktritt), &hart, 1);
    welt.Spiele(3);
    ASSERT_EQ(user->GetVereinObjekt(), nullptr);
    std::vector<std::int32_t> angebote;
    user->WaehleZufallsvereine(angebote);
    ASSERT_FALSE(angebote.empty());
    std::int32_t wahl = angebote.front();
    CTeam* neue = Finde<CTeam>(Finde<CVerein>(wahl)->GetProfisId());
    ASSERT_NE(neue, nullptr);
    neue->SetLigaId(-1);
    welt.logik->GetBefehlsHandler()->SendeBefehl(
        Adressat::User, welt.userId, static_cast<std::uint32_t>(UserBefehl::VereinUebernehmen), &wahl, sizeof wahl);
    ASSERT_EQ(user->GetVereinId(), wahl);
    EXPECT_EQ(zeigt(*user), std::pair(0, 0));
}

// A manager knows the players of his country's top division and of his own league; a team that plays in no league
// shares no league with his, also when his own first team plays in none.
TEST_F(ManagerSpiel, AManagerKnowsThePlayersOfHisOwnLeagueButNoneForPlayingInNoLeague) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* eigenes = user->GetProfis();
    ASSERT_NE(eigenes, nullptr);
    // Another club's first team of his league, below the top division so that only the same league can tell.
    CTeam* nachbar = nullptr;
    CLiga* unten = nullptr;
    for (CLiga* liga : Verwaltung<CLiga>())
        if (liga->GetLandId() == eigenes->GetLandId() && liga->GetStufe() == 1 && liga->GetAnzahlTeams() > 1)
            unten = liga;
    ASSERT_NE(unten, nullptr);
    for (int i = 0; i < unten->GetAnzahlTeams() && !nachbar; ++i)
        if (CTeam* team = Konkret(unten->GetTeam(i)); team && team->GetVereinId() != user->GetVereinId())
            nachbar = team;
    ASSERT_NE(nachbar, nullptr);
    ASSERT_FALSE(nachbar->Spieler().empty());
    const std::int32_t spieler = nachbar->Spieler().front()->GetId();
    for (const auto& [position, empfehlungen] : eigenes->GetEmpfehlungen())
        for (const SEmpfehlung& empfehlung : empfehlungen) ASSERT_NE(empfehlung.m_iSpielerId, spieler);

    const struct {
        const char* was;
        std::int32_t seineLiga, dessenLiga;
        bool kennt;
    } faelle[] = {
        {"both in the same league", unten->GetId(), unten->GetId(), true},
        {"his team in the league, the other in none", unten->GetId(), -1, false},
        {"both in no league", -1, -1, false},
    };
    for (const auto& fall : faelle) {
        eigenes->SetLigaId(fall.seineLiga);
        nachbar->SetLigaId(fall.dessenLiga);
        EXPECT_EQ(user->KenntSpieler(spieler), fall.kennt) << fall.was;
    }
}

// How well a manager knows a player of his country goes by league level: fully at his first team's level, else by
// the level of the player's league from 5 at the top down; two teams in no league share no level.
TEST_F(ManagerSpiel, AManagerKnowsThePlayersAtHisFirstTeamsLevelFullyButNoneForPlayingInNoLeague) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* eigenes = user->GetProfis();
    ASSERT_NE(eigenes, nullptr);
    CLiga* ligen[2] = {};
    for (CLiga* liga : Verwaltung<CLiga>())
        if (liga->GetLandId() == user->GetVereinObjekt()->GetLandId() && liga->GetStufe() <= 1)
            ligen[liga->GetStufe()] = liga;
    ASSERT_TRUE(ligen[0] && ligen[1]);
    CTeam* anderes = nullptr;
    for (int i = 0; i < ligen[1]->GetAnzahlTeams() && !anderes; ++i)
        if (CTeam* team = Konkret(ligen[1]->GetTeam(i)); team && team->GetVereinId() != user->GetVereinId())
            anderes = team;
    ASSERT_NE(anderes, nullptr);
    ASSERT_FALSE(anderes->Spieler().empty());
    const CSpieler* spieler = anderes->Spieler().front();
    const std::int32_t seineLiga = eigenes->GetLigaId();
    const std::int32_t dessenLiga = anderes->GetLigaId();

    const struct {
        const char* was;
        const CLiga* seine;
        const CLiga* dessen;
        int stufe;
    } faelle[] = {
        {"both at the second level", ligen[1], ligen[1], 5},
        {"his at the second, the other at the top", ligen[1], ligen[0], 5},
        {"his at the top, the other at the second", ligen[0], ligen[1], 4},
        {"his in no league, the other at the second", nullptr, ligen[1], 4},
        {"his at the second, the other in no league", ligen[1], nullptr, 1},
        {"both in no league", nullptr, nullptr, 1},
    };
    for (const auto& fall : faelle) {
        eigenes->SetLigaId(fall.seine ? fall.seine->GetId() : -1);
        anderes->SetLigaId(fall.dessen ? fall.dessen->GetId() : -1);
        EXPECT_EQ(user->BerechneKenntnisstufe(spieler), fall.stufe) << fall.was;
    }
    eigenes->SetLigaId(seineLiga);
    anderes->SetLigaId(dessenLiga);
}

TEST_F(ManagerSpiel, TheDuelDrillReachesTheGoalkeeperOfTheElevenButTheTacticalShiftOnlyOutfieldPlayers) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    constexpr int kZweikampf = 5, kTechnik = 10;
    CSpieler* torwart = nullptr;
    for (int i = 0; i < 11 && !torwart; ++i) {
        CSpieler* s = Finde<CSpieler>(user->GetProfis()->GetAufstellungObjekt()->GetSpieler(i));
        if (s && s->GetMannschaftsteil() == MannschaftsteilTyp::Torwart) torwart = s;
    }
    ASSERT_NE(torwart, nullptr);
    torwart->SetFaehigkeit(kZweikampf, 7);
    torwart->SetFaehigkeit(kTechnik, 7);
    const auto sende = [&](UserBefehl befehl, std::int32_t modus) {
        welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId, static_cast<std::uint32_t>(befehl),
                                                     &modus, sizeof modus);
    };

    sende(UserBefehl::VorbereitungsMassnahme, 2);
    EXPECT_EQ(torwart->GetFaehigkeit(kZweikampf), 9);
    user->NimmMassnahmeZurueck();
    EXPECT_EQ(torwart->GetFaehigkeit(kZweikampf), 7);

    sende(UserBefehl::TaktischeVerschiebung, 4);
    EXPECT_EQ(torwart->GetFaehigkeit(kTechnik), 7);
    EXPECT_EQ(torwart->GetFaehigkeit(kZweikampf), 7);
    user->NimmMassnahmeZurueck();
}

TEST_F(ManagerSpiel, AfterTheMatchAPreMatchDrillTakesBackOnlyWhatItGave) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    constexpr int kZweikampf = 5;
    std::vector<CSpieler*> elf;
    for (int i = 0; i < 11; ++i)
        if (CSpieler* s = Finde<CSpieler>(user->GetProfis()->GetAufstellungObjekt()->GetSpieler(i))) elf.push_back(s);
    ASSERT_GE(elf.size(), 3u);
    // Duels before the drill, and what they are after the match: the top of the scale is kept.
    const std::array<std::pair<int, int>, 3> faelle = {{{7, 7}, {14, 14}, {15, 15}}};
    for (std::size_t i = 0; i < faelle.size(); ++i) elf[i]->SetFaehigkeit(kZweikampf, faelle[i].first);
    std::int32_t massnahme = 2;
    welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId,
                                                 static_cast<std::uint32_t>(UserBefehl::VorbereitungsMassnahme),
                                                 &massnahme, sizeof massnahme);
    EXPECT_EQ(elf[0]->GetFaehigkeit(kZweikampf), 9);
    EXPECT_EQ(elf[1]->GetFaehigkeit(kZweikampf), 15);
    EXPECT_EQ(elf[2]->GetFaehigkeit(kZweikampf), 15);
    // The match's evaluation undoes the measure; a second call finds nothing left to undo.
    user->NimmMassnahmeZurueck();
    user->NimmMassnahmeZurueck();
    for (std::size_t i = 0; i < faelle.size(); ++i)
        EXPECT_EQ(elf[i]->GetFaehigkeit(kZweikampf), faelle[i].second) << "duels " << faelle[i].first;
}

// A second measure before the same match takes the first one's place: what the match's end takes back leaves every
// player as he was before either, whichever two measures the manager took.
TEST_F(ManagerSpiel, ASecondPreMatchMeasureReplacesTheFirstAndTheMatchsEndLeavesNothingOfEither) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    constexpr int kSpielintelligenz = 3, kZweikampf = 5, kTechnik = 10;
    const auto werte = [&] {
        std::vector<int> alle;
        for (const CSpieler* spieler : user->GetProfis()->Spieler())
            for (const int wert : {spieler->GetMotivation(), spieler->GetFaehigkeit(kSpielintelligenz),
                                   spieler->GetFaehigkeit(kZweikampf), spieler->GetFaehigkeit(kTechnik)})
                alle.push_back(wert);
        return alle;
    };
    const auto sende = [&](std::int32_t modus) {
        // Measures 1 to 3 drill the match's players, 4 and 5 shift the outfield players' game.
        const UserBefehl befehl = modus <= 3 ? UserBefehl::VorbereitungsMassnahme : UserBefehl::TaktischeVerschiebung;
        welt.logik->GetBefehlsHandler()->SendeBefehl(Adressat::User, welt.userId, static_cast<std::uint32_t>(befehl),
                                                     &modus, sizeof modus);
    };
    const std::vector<int> vorher = werte();
    for (const auto& [erste, zweite] : {std::pair{2, 3}, std::pair{2, 2}, std::pair{1, 2}, std::pair{3, 1},
                                        std::pair{2, 4}, std::pair{4, 2}, std::pair{4, 5}, std::pair{4, 4}}) {
        sende(erste);
        sende(zweite);
        user->NimmMassnahmeZurueck();
        EXPECT_EQ(werte(), vorher) << "measure " << erste << " then " << zweite;
    }
}

TEST_F(ManagerSpiel, APromotionCountsOnlyForAManagerInChargeBeforeTheLastLeagueMatch) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    const auto letzterLigaSpieltag = [&] {
        CPackedData::Spiele spiele;
        GetSpielberichte().GetSpieleVonTeam(team->GetId(), spiele, true);
        int letzter = -1;
        for (const ISpielbericht* spiel : spiele)
            if (spiel->GetArt() == SpielTyp::Liga) letzter = std::max(letzter, spiel->GetDatum());
        return letzter;
    };
    for (int versuch = 0; versuch < 4 && letzterLigaSpieltag() == -1; ++versuch) welt.Spiele(20);
    const int liga = letzterLigaSpieltag();
    ASSERT_NE(liga, -1);
    // A friendly after the league's last match, as a cup final or a play-off would be, does not count.
    CSpielbericht* danach = GetSpielberichte().CreateSpielbericht();
    danach->SetArt(SpielTyp::Freundschaft);
    danach->SetDatum(static_cast<std::uint32_t>(liga + 2));
    danach->SetTeam1Id(team->GetId());
    GetSpielberichte().IndexTeams(danach, CPackedData::HEIM);
    danach->ErgebnisFestschreiben(true);
    const std::uint32_t seit = user->GetAngestelltSeit().GetJulianisch();
    const int vorher = user->GetAnzahlListe2();

    user->SetAngestelltSeit(static_cast<std::uint32_t>(liga + 1));
    user->AddAufstieg(welt.vereinId);
    EXPECT_EQ(user->GetAnzahlListe2(), vorher);
    user->SetAngestelltSeit(static_cast<std::uint32_t>(liga));
    user->AddAufstieg(welt.vereinId);
    EXPECT_EQ(user->GetAnzahlListe2(), vorher + 1);

    user->SetAngestelltSeit(seit);
    user->m_lstKarriereliste2.pop_back();
    GetSpielberichte().RemoveSpielbericht(danach->GetId());
}

TEST_F(ManagerSpiel, ACoachWearAbove255IsSeenAsRisenNotAsFallen) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTrainer* trainer = user->GetTrainerObjekt();
    ASSERT_NE(trainer, nullptr);
    const int wearVorher = trainer->GetAbnutzung();
    const auto zaehle = [&](const std::string& key) {
        int anzahl = 0;
        for (int i = 0; i < user->GetAnzahlEMails(); ++i) anzahl += user->GetEMail(i)->GetKey() == key;
        return anzahl;
    };
    const int gestiegen = zaehle("E_MAIL_ABNUTZUNG_1_2"), gefallen = zaehle("E_MAIL_ABNUTZUNG_1_0");
    user->m_u8Abnutzung = 250;
    trainer->SetAbnutzung(300);
    user->Wochenroutine(true);
    EXPECT_EQ(zaehle("E_MAIL_ABNUTZUNG_1_2"), gestiegen + 1);
    EXPECT_EQ(zaehle("E_MAIL_ABNUTZUNG_1_0"), gefallen);
    EXPECT_EQ(user->m_u8Abnutzung, 255);
    trainer->SetAbnutzung(wearVorher);
}

TEST_F(ManagerSpiel, AnOwnedClubsPlaceHistoryEndsAtItsPlaceInTheLeagueTable) {
    CManagerWelt& welt = CManagerWelt::Get();
    const CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const CLiga* liga = user->GetLiga();
    ASSERT_NE(liga, nullptr);
    CPackedData::Spiele gespielt;
    for (int versuch = 0; versuch < 4 && gespielt.empty(); ++versuch) {
        GetSpielberichte().GetLigaSpiele(liga->GetId(), gespielt);
        if (gespielt.empty()) welt.Spiele(20);
    }
    ASSERT_FALSE(gespielt.empty());
    // One pair for each matchday played, numbered by the league's matchday from 0 on, however many pairings a
    // matchday has.
    int letzterSpieltag = 0;
    for (const ISpielbericht* bericht : gespielt) letzterSpieltag = std::max(letzterSpieltag, bericht->GetRunde());
    for (const int teamId : liga->GetTeamIds()) {
        const CTeam* team = Finde<CTeam>(teamId);
        ASSERT_NE(team, nullptr);
        NSpielkern_dll::CEigenerVerein eigener;
        eigener.Start(team->GetVereinId());
        const auto verlauf = eigener.GetPlatzierungsverlauf();
        ASSERT_EQ(verlauf.size(), static_cast<std::size_t>(letzterSpieltag) + 1) << "team " << teamId;
        for (std::size_t i = 0; i < verlauf.size(); ++i) EXPECT_EQ(verlauf[i].first, i) << "team " << teamId;
        EXPECT_EQ(verlauf.back().second, liga->GetPlatzierung(teamId)) << "team " << teamId;
    }
}

TEST_F(ManagerSpiel, AtTheSeasonsEndABoardWithoutConfidenceDismissesHim) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* verein = user->GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    // In charge long enough to be judged, and with a board that has lost its trust in him.
    user->SetAngestelltSeit(welt.logik->GetDatum()->GetJulianisch() - 200);
    verein->SetVorstandsvertrauen(0);
    const int entlassungen = user->GetKarrierezaehler2();
    GetLogik()->GetEreignisse().AddEreignis(
        std::make_unique<CEreignisSaisonendeUser>((*welt.logik->GetDatum() + 1).MitOrdnung(8)));
    welt.bewertungen.clear();
    welt.Spiele(3);
    ASSERT_FALSE(welt.bewertungen.empty());
    EXPECT_EQ(welt.bewertungen.front().first, Signal::Saisonbewertung);
    // Its scores could not lift the board's confidence to 60.
    const SVorstandsbewertung& b = welt.bewertungen.front().second;
    EXPECT_LT(b.m_i16Sport + b.m_i16Finanzziel + b.m_i16Forderungen + b.m_i16Zusatzziel + b.m_i16Budgets, 60);
    EXPECT_EQ(user->GetKarrierezaehler2(), entlassungen + 1);
    EXPECT_EQ(user->GetVereinObjekt(), nullptr);
    EXPECT_NE(verein->GetAngestellterId(AufgabenTyp::Manager), user->GetId());
}

// Until its final a cup still names last season's winner and runner-up: the February review judges this season's
// run in the cup, and neither pays last season's trophy again nor expects its holder to reach the final.
TEST_F(ManagerSpiel, TheMidSeasonReviewJudgesThisSeasonsCupRunNotLastSeasonsTrophy) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    for (int woche = 0; woche < 12 && !team->GetNatPokal(); ++woche) welt.Spiele(7);
    CPokal* pokal = team->GetNatPokal();
    ASSERT_NE(pokal, nullptr) << "not in the cup by " << Heute().GetTag() << "." << Heute().GetMonat();
    ASSERT_FALSE(pokal->IstBeendet());
    CVerein* verein = user->GetVereinObjekt();
    const auto bewerte = [&](int sieger, int finalist) {
        pokal->SetTitelverteidiger(sieger);
        pokal->SetVorjahresfinalist(finalist);
        verein->SetVorstandsvertrauen(70);
        SVorstandsbewertung b;
        user->BewerteSaison(b, true);
        EXPECT_GE(b.m_iZwischenurteil, 5) << "no verdict: the review did not run";
        return std::pair{b.m_i16Sport, CUser::BerechnePokalziel(team, true)};
    };
    const auto ohne = bewerte(-1, -1);
    EXPECT_EQ(bewerte(team->GetId(), -1), ohne) << "as last season's winner";
    EXPECT_EQ(bewerte(-1, team->GetId()), ohne) << "as last season's runner-up";
}

namespace {

/// A cup of two rounds whose final has been played, or is still to be played.
struct SEndspielpokal final : CPokal {
    SEndspielpokal(PokalTyp typ, bool ausgespielt) : CPokal(typ) {
        m_u8AnzahlRunden = 2;
        m_u8AktuelleRunde = ausgespielt ? 2 : 1;
    }
};

} // namespace

// The world club cup and the super cup count for the manager whose team won them this season: until a cup's final
// is played it still names last season's winner, whose trophy the board does not pay again. Won, the world club cup
// gives three points at the season's end and two in February, the super cup two and one.
TEST_F(ManagerSpiel, TheBoardCountsAWorldOrSuperCupOnlyOnceItsFinalIsPlayed) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    CVerein* verein = user->GetVereinObjekt();
    // The world's own cups of the two kinds make way for the test's.
    std::vector<int> andere;
    for (const CPokal* pokal : Verwaltung<CPokal>())
        if (IstEinsVon(pokal->GetTyp(), PokalTyp::Weltpokal, PokalTyp::EuroSuperCup)) andere.push_back(pokal->GetId());
    for (const int id : andere) Verwaltung<CPokal>().Remove(id);
    const auto sport = [&](bool saisonmitte) {
        verein->SetVorstandsvertrauen(100);
        SVorstandsbewertung b;
        user->BewerteSaison(b, saisonmitte);
        return static_cast<int>(b.m_i16Sport);
    };
    struct SFall {
        PokalTyp typ;
        bool ausgespielt;
        int amEnde, inDerMitte;
    };
    for (const SFall& fall : {SFall{PokalTyp::Weltpokal, true, 3, 2}, SFall{PokalTyp::EuroSuperCup, true, 2, 1},
                              SFall{PokalTyp::Weltpokal, false, 0, 0}, SFall{PokalTyp::EuroSuperCup, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "cup type " << Zahl(fall.typ) << (fall.ausgespielt ? ", final played" : ""));
        CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<SEndspielpokal>(fall.typ, fall.ausgespielt));
        ASSERT_EQ(CPokal::GetPokalByTyp(fall.typ), pokal);
        for (const bool saisonmitte : {false, true}) {
            pokal->SetTitelverteidiger(-1);
            const int ohne = sport(saisonmitte);
            pokal->SetTitelverteidiger(team->GetId());
            EXPECT_EQ(sport(saisonmitte) - ohne, saisonmitte ? fall.inDerMitte : fall.amEnde)
                << (saisonmitte ? "in February" : "at the season's end");
        }
        Verwaltung<CPokal>().Remove(pokal->GetId());
    }
    EXPECT_EQ(user->GetVereinObjekt(), verein) << "the board kept him";
}

namespace {

/// The goals of play of each side as the match's events give them, and the shoot-out's.
struct STore {
    std::array<int, 2> spiel{};
    std::array<int, 2> elfmeter{};
};

STore ToreDerEreignisse(const CSpielbericht& bericht) {
    STore tore;
    const std::array teams{bericht.GetTeam1Id(), bericht.GetTeam2Id()};
    for (const auto& ereignis : bericht.AlleEreignisse()) {
        using NSpielberechnung::CSpielElfmeter, NSpielberechnung::CSpielTorchance;
        const bool chance = ereignis->m_eTyp == CSpielTorchance::kTyp;
        const bool tor =
            chance ? static_cast<const CSpielTorchance&>(*ereignis).IstTor()
                   : ereignis->m_eTyp == CSpielElfmeter::kTyp && static_cast<const CSpielElfmeter&>(*ereignis).m_bTor;
        for (const int seite : {0, 1})
            if (tor && ereignis->m_iTeamId == teams[static_cast<std::size_t>(seite)])
                ++(chance ? tore.spiel : tore.elfmeter)[static_cast<std::size_t>(seite)];
    }
    return tore;
}

} // namespace

// The manager watches his league's matches live, and the game is saved while some of the day's matches are over and
// one of his league's with a goal so far is not; then it is loaded. The unfinished matches go on where they stood:
// each counts the goals of its events once and grades only its players, and once the day's calculation is through,
// the league table counts every goal of the season once.
TEST_F(ManagerSpiel, AGameSavedDuringAMatchDayFinishesItsUnfinishedMatchesAndCountsEachGoalOnce) {
    CManagerWelt& welt = CManagerWelt::Get();
    IBefehlsHandler& befehle = *welt.logik->GetBefehlsHandler();
    befehle.Sende(Adressat::User, welt.userId, UserBefehl::SetAssistentenwert,
                  static_cast<std::int32_t>(SpielAnzeige::Live));
    ASSERT_EQ(GetUser(welt.userId)->m_iAssistentenwert, static_cast<std::int32_t>(SpielAnzeige::Live));
    const CVerein* verein = Finde<CVerein>(welt.vereinId);
    ASSERT_NE(verein, nullptr);
    const CLiga* liga = Konkret(verein->GetProfis())->GetLigaObjekt();
    ASSERT_NE(liga, nullptr);
    // A load makes every object anew.
    const std::int32_t ligaId = liga->GetId();

    // Hour by hour to a match day on which a match of his league with a goal is unfinished while another match is
    // over.
    const auto mitten = [ligaId] {
        bool offenMitTor = false, vorbei = false;
        for (const CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele()) {
            const STore tore = ToreDerEreignisse(*spiel);
            vorbei |= spiel->IsErgebnisFest();
            offenMitTor |= !spiel->IsErgebnisFest() && spiel->GetArt() == SpielTyp::Liga &&
                           spiel->GetWettbewerbId() == ligaId && tore.spiel[0] + tore.spiel[1] > 0;
        }
        return offenMitTor && vorbei;
    };
    const auto stunde = [&welt] {
        welt.zeit += welt.logik->GetWochendurchlauf() + 1;
        welt.logik->Tick(welt.zeit);
        welt.logik->PollSpeicherThread();
    };
    // A live match stands at half time until the front end lets it go on: the matches of another competition go on.
    for (int stunden = 0; stunden < 24 * 60 && !mitten(); ++stunden) {
        befehle.Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
        stunde();
    }
    ASSERT_TRUE(mitten()) << "no match day with a goal in an unfinished match";
    std::vector<std::int32_t> heute, offen;
    for (const CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele()) {
        heute.push_back(spiel->GetId());
        if (!spiel->IsErgebnisFest()) offen.push_back(spiel->GetId());
    }
    const std::uint32_t tag = welt.logik->GetDatum()->GetJulianisch();
    ASSERT_EQ(welt.Speichere(u"save\\spieltag.sav"), 0u);
    ASSERT_EQ(welt.Lade(u"save\\spieltag.sav"), 0);

    const auto fertig = [&heute] {
        return std::ranges::all_of(heute, [](std::int32_t id) {
            const CSpielbericht* spiel = Finde<CSpielbericht>(id);
            return spiel && spiel->IsErgebnisFest();
        });
    };
    // The day's matches are applied, the league table among them, only after the last of them is over.
    const auto ausgewertet = [&fertig] { return fertig() && GetLogik()->GetHeutigeSpiele().empty(); };
    for (int stunden = 0; stunden < 48 && !ausgewertet(); ++stunden) stunde();
    ASSERT_TRUE(ausgewertet()) << "the match day did not end";
    EXPECT_EQ(welt.logik->GetDatum()->GetJulianisch(), tag);
    std::printf("%zu matches on day %u, %zu of them unfinished at the save\n", heute.size(), tag, offen.size());
    for (const std::int32_t id : heute) {
        const CSpielbericht& spiel = *Finde<CSpielbericht>(id);
        SCOPED_TRACE(testing::Message() << "match " << id << (Enthaelt(offen, id) ? ", unfinished at the save" : ""));
        const STore tore = ToreDerEreignisse(spiel);
        EXPECT_EQ(static_cast<int>(spiel.GetToreTeam1()), tore.spiel[0]);
        EXPECT_EQ(static_cast<int>(spiel.GetToreTeam2()), tore.spiel[1]);
        EXPECT_EQ(spiel.GetToreMitElfmetern(0), tore.spiel[0] + tore.elfmeter[0]);
        EXPECT_EQ(spiel.GetToreMitElfmetern(1), tore.spiel[1] + tore.elfmeter[1]);
        // Only those who played in the match as it was played to the end have grades.
        std::vector<int> dabei = spiel.EingesetzteSpieler(0);
        for (const int spieler : spiel.EingesetzteSpieler(1)) dabei.push_back(spieler);
        for (const auto& [spieler, note] : spiel.Noten()) EXPECT_TRUE(Enthaelt(dabei, spieler)) << spieler;
    }

    // The table holds the season's finished league matches once each: their count and their goals.
    liga = Finde<CLiga>(ligaId);
    ASSERT_NE(liga, nullptr);
    std::map<std::int32_t, std::pair<int, int>> spieleUndTore;
    for (const CSpielbericht* bericht : GetSpielberichte().GetBerichte()) {
        if (bericht->GetArt() != SpielTyp::Liga || bericht->GetWettbewerbId() != ligaId || !bericht->IsErgebnisFest())
            continue;
        const STore tore = ToreDerEreignisse(*bericht);
        for (const int seite : {0, 1}) {
            auto& [spiele, geschossen] = spieleUndTore[seite == 0 ? bericht->GetTeam1Id() : bericht->GetTeam2Id()];
            ++spiele;
            geschossen += tore.spiel[static_cast<std::size_t>(seite)];
        }
    }
    CTabelle* tabelle = liga->GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    ASSERT_FALSE(spieleUndTore.empty());
    for (const auto& [team, spiele] : spieleUndTore) EXPECT_NE(tabelle->GetZeileByTeam(team), nullptr) << team;
    for (const CTeamTabellendaten& zeile : tabelle->GetZeilen()) {
        SCOPED_TRACE(zeile.GetTeamId());
        const auto [spiele, geschossen] = spieleUndTore[zeile.GetTeamId()];
        EXPECT_EQ(zeile.GetSiege() + zeile.GetUnentschieden() + zeile.GetNiederlagen(), spiele);
        EXPECT_EQ(zeile.GetTore(), geschossen);
    }
}

TEST_F(ManagerSpiel, ATalkToTheTeamAfterTheFourthMatchdayOnlyCountsWhileItsLeaguesSeasonRuns) {
    CManagerWelt& welt = CManagerWelt::Get();
    CTeam* team = nullptr;
    CLiga* const liga = LigaNachSpieltag(welt, 4, 15, 8, team);
    ASSERT_NE(liga, nullptr);
    ASSERT_GE(liga->GetAktuellerSpieltag(), 4);
    // Between the season's end and the next start the league keeps its last matchday but plays no table.
    liga->BeendeSaison();
    ASSERT_GE(liga->GetAktuellerSpieltag(), 4);
    team->SetStimmung(6);
    const std::int32_t massnahme = 1;
    EXPECT_EQ(
        welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::EinmaligeMassnahme, massnahme),
        2);
    EXPECT_EQ(team->GetStimmung(), 5);
}

TEST_F(ManagerSpiel, AStationKeepsTheWidestWinAndDefeatAndScriptEventsCountByWeekSeasonAndCareer) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    SKarriereStation* station = user->GetAktuelleStation();
    ASSERT_NE(station, nullptr);
    using SRekord = SKarriereStation::SRekord;
    const auto rekord = [](const SRekord& r) { return std::tuple(int{r.m_u8Tore}, int{r.m_u8Gegentore}, r.m_iGegner); };

    // A wider margin wins; at the same margin, more goals of one's own, or, for a defeat, more goals conceded. A
    // defeat is handed over with the opponent's goals first.
    struct SFall {
        bool sieg;
        SRekord bisher;
        int tore, gegentore;
        bool ersetzt;
    };
    const SFall faelle[] = {
        {true, {4, 0, 7}, 5, 0, true},  {true, {5, 0, 7}, 6, 1, true},   {true, {4, 2, 7}, 3, 1, false},
        {true, {2, 0, 7}, 2, 0, false}, {false, {0, 3, 7}, 1, 4, true},  {false, {0, 3, 7}, 1, 3, false},
        {false, {1, 4, 7}, 0, 4, true}, {false, {1, 4, 7}, 0, 3, false},
    };
    for (const SFall& fall : faelle) {
        SRekord& gespeichert = fall.sieg ? station->m_stHoechsterSieg : station->m_stHoechsteNiederlage;
        gespeichert = fall.bisher;
        if (fall.sieg)
            user->SetzeHoechstenSieg(fall.tore, fall.gegentore, 9);
        else
            user->SetzeHoechsteNiederlage(fall.gegentore, fall.tore, 9);
        EXPECT_EQ(rekord(gespeichert), fall.ersetzt ? std::tuple(fall.tore, fall.gegentore, 9) : rekord(fall.bisher))
            << (fall.sieg ? "win " : "defeat ") << fall.tore << ":" << fall.gegentore;
    }

    // The week's count starts afresh at 1 for a key that was never counted before, or since the career's counts
    // were emptied.
    const std::string key = "TEST_SKRIPTEREIGNIS";
    const auto zaehler = [&] {
        return std::tuple(user->m_mSkriptzaehlerWoche[key], user->m_mSkriptzaehlerSaison[key],
                          user->m_mSkriptzaehlerGesamt[key]);
    };
    user->ZaehleSkriptEreignis(key);
    EXPECT_EQ(zaehler(), std::tuple(1, 1, 1));
    user->ZaehleSkriptEreignis(key);
    EXPECT_EQ(zaehler(), std::tuple(2, 2, 2));
    user->m_mSkriptzaehlerWoche.clear();
    user->ZaehleSkriptEreignis(key);
    EXPECT_EQ(zaehler(), std::tuple(1, 3, 3));
    user->ZaehleSkriptEreignis(key);
    user->LoescheSkriptEreignisseGesamt();
    user->ZaehleSkriptEreignis(key);
    EXPECT_EQ(zaehler(), std::tuple(1, 5, 1));
}

// A game saved between a manager's pre-match measure and the match that ends it, and loaded, plays on as the game
// that was not loaded: the match takes back what the measure gave, and the scripted events go on from the counts
// that they had, so that the season's events are not scheduled again.
TEST_F(ManagerSpiel, AGameSavedBetweenAMeasureAndItsMatchTakesTheMeasureBackAndCountsTheScriptedEventsOn) {
    CManagerWelt& welt = CManagerWelt::Get();
    for (int tag = 0; tag < 200 && GetUser(welt.userId)->m_mSkriptzaehlerGesamt.empty(); ++tag) welt.Spiele(1);
    CUser* user = GetUser(welt.userId);
    ASSERT_FALSE(user->m_mSkriptzaehlerGesamt.empty()) << "no scripted event in 200 days";
    // Duels + 2 for the eleven and the outfield players on the bench, until the next match's evaluation.
    std::int32_t zweikampf = static_cast<std::int32_t>(CUser::Massnahme::Zweikampf);
    welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::VorbereitungsMassnahme, zweikampf);
    const std::vector<std::int32_t> spieler = user->m_viMassnahmeSpieler;
    ASSERT_FALSE(spieler.empty());

    using Zaehler = std::map<std::string, std::int32_t>;
    struct SStand {
        std::vector<std::array<int, 3>> werte; ///< Duels, game intelligence and motivation of each drilled player.
        std::array<Zaehler, 3> skripte;        ///< The week's, the season's and the game's counts.
        bool operator==(const SStand&) const = default;
    };
    const auto stand = [&] {
        const CUser& u = *GetUser(welt.userId);
        SStand s{{}, {u.m_mSkriptzaehlerWoche, u.m_mSkriptzaehlerSaison, u.m_mSkriptzaehlerGesamt}};
        for (const std::int32_t id : spieler) {
            const CSpieler* einer = Finde<CSpieler>(id);
            s.werte.push_back(einer ? std::array<int, 3>{einer->GetFaehigkeit(Faehigkeit::Zweikampf),
                                                         einer->GetFaehigkeit(Faehigkeit::Spielintelligenz),
                                                         einer->GetMotivation()}
                                    : std::array<int, 3>{-1, -1, -1});
        }
        return s;
    };
    const SStand gespeichert = stand();
    ASSERT_EQ(welt.Speichere(u"save\\massnahme.sav"), 0u);
    // Ten days hold a match of his team.
    welt.Spiele(10);
    EXPECT_EQ(GetUser(welt.userId)->m_iMassnahme, CUser::Massnahme::Keine);
    const SStand ohneLaden = stand();

    ASSERT_EQ(welt.Lade(u"save\\massnahme.sav"), 0);
    user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->m_iMassnahme, CUser::Massnahme::Zweikampf);
    EXPECT_EQ(user->m_viMassnahmeSpieler, spieler);
    EXPECT_TRUE(stand() == gespeichert);
    welt.Spiele(10);
    EXPECT_EQ(GetUser(welt.userId)->m_iMassnahme, CUser::Massnahme::Keine);
    EXPECT_TRUE(stand() == ohneLaden);
}

/// Loads a manager's record as the game saved it, its staff member's head first; whether the load took it.
static bool LaedtManager(CUser& user, const Bytes& bytes) {
    CLesestrom strom(bytes);
    UeberliesAngestelltenKopf(&strom);
    user.Load(&strom);
    return strom.Ok();
}

// A manager's record that keeps a line-up place outside the eleven, or a measure that does not exist, fails the load
// as damaged: the place indexes the kept positions, and the measure decides what is taken back.
TEST_F(ManagerSpiel, AManagersRecordWithAKeptPlaceOutsideTheElevenOrAnUnknownMeasureIsRefused) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->GetProfis(), nullptr);
    user->SichereAufstellung();
    const CAufstellung& aufstellung = *user->GetProfis()->GetAufstellungObjekt();
    // The kept line-up as the record holds it: the count of places, then each place with its player.
    Bytes muster;
    const auto haenge = [&muster](std::int32_t wert) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&wert);
        muster.insert(muster.end(), bytes, bytes + sizeof wert);
    };
    haenge(11);
    for (int platz = 0; platz < 11; ++platz) {
        haenge(platz);
        haenge(aufstellung.GetSpieler(platz));
    }
    const Bytes satz = Gespeichert(*user);
    const auto gefunden = std::ranges::search(satz, muster);
    ASSERT_FALSE(gefunden.empty());
    const auto letzterPlatz = std::distance(satz.begin(), gefunden.begin()) + 4 + 10 * 8;

    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    EXPECT_TRUE(laedt(satz));
    Bytes ausserhalb = satz;
    ausserhalb[static_cast<std::size_t>(letzterPlatz)] = 11;
    EXPECT_FALSE(laedt(ausserhalb));
    user->m_iMassnahme = static_cast<CUser::Massnahme>(6);
    EXPECT_FALSE(laedt(Gespeichert(*user)));
}

// A scripted event's count is how often it was scheduled: a manager's record with a count below 0 fails the load as
// damaged, in the week's, the season's and the game's counts alike.
TEST_F(ManagerSpiel, AManagersRecordWithAScriptedEventCountBelowZeroIsRefused) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    const std::string key = "TEST_SKRIPTEREIGNIS_UNTEN";
    for (auto* zaehler : {&user->m_mSkriptzaehlerWoche, &user->m_mSkriptzaehlerSaison, &user->m_mSkriptzaehlerGesamt}) {
        for (const auto& [wert, geladen] :
             {std::pair{INT_MAX, true}, {1, true}, {0, true}, {-1, false}, {INT_MIN, false}}) {
            (*zaehler)[key] = wert;
            EXPECT_EQ(laedt(Gespeichert(*user)), geladen) << wert;
        }
        zaehler->erase(key);
    }
    EXPECT_TRUE(laedt(Gespeichert(*user)));
}

/// The manager's record as a savegame of a version before 6000035 holds it: without the premium promised to his owned
/// club, which ends that club's record inside his, and without what he has been told once and his value pair's second
/// value, which end his own. The premium is found as a value that stands nowhere else in the record.
static Bytes AlsAelteresSatz(CUser& user) {
    constexpr std::int32_t kMarke = 0x5a17e5ed;
    constexpr std::size_t kEinmaliges = 3 + 1 + 4;
    NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();
    const std::int32_t praemie = eigener.GetPraemie();
    eigener.SetPraemie(kMarke);
    Bytes satz = Gespeichert(user);
    eigener.SetPraemie(praemie);
    satz.resize(satz.size() - kEinmaliges);
    std::uint8_t marke[sizeof kMarke];
    std::memcpy(marke, &kMarke, sizeof kMarke);
    const auto stelle = std::search(satz.begin(), satz.end(), std::begin(marke), std::end(marke));
    EXPECT_NE(stelle, satz.end());
    if (stelle != satz.end()) satz.erase(stelle, stelle + sizeof kMarke);
    return satz;
}

// What a manager's club pays at its matches, its half-time programme and its premiums per player, is never below
// nothing, as his commands set it: a record that holds one below fails the load as damaged. A savegame of the version
// before, whose game took such a sum from the front end, loads with it.
TEST_F(ManagerSpiel, AManagersRecordWithAMatchPremiumBelowNothingIsRefused) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t aktuell = version;
    for (std::int32_t* feld :
         {&user->m_iHalbzeitprogrammKosten, &user->m_iTeampraemieProSpieler, &user->m_iSiegpraemieProSpieler}) {
        const std::int32_t vorher = *feld;
        for (const auto& [wert, geladen] : {std::pair{INT_MAX, true}, {0, true}, {-1, false}, {INT_MIN, false}}) {
            *feld = wert;
            const Bytes satz = Gespeichert(*user);
            EXPECT_EQ(laedt(satz), geladen) << wert;
            version = 6000033;
            CDateistrom alt(AlsAelteresSatz(*user));
            UeberliesAngestelltenKopf(&alt);
            user->Load(&alt);
            EXPECT_TRUE(alt.Ok()) << wert;
            EXPECT_EQ(*feld, wert);
            version = aktuell;
        }
        *feld = vorher;
    }
    EXPECT_TRUE(laedt(Gespeichert(*user)));
}

// A manager's record holds his mail period as one of the four that the front end offers, his fame and reputation on
// their scale of 0 to 100, and each wish for a player of his next club in one of its four states: a record beyond
// any of them fails the load as damaged.
TEST_F(ManagerSpiel, AManagersRecordWithAMailPeriodFameOrWishStateBeyondItsScaleIsRefused) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    const auto pruefe = [&](auto& feld, std::initializer_list<std::pair<int, bool>> faelle) {
        const auto vorher = feld;
        for (const auto& [wert, geladen] : faelle) {
            feld = static_cast<std::remove_reference_t<decltype(feld)>>(wert);
            EXPECT_EQ(laedt(Gespeichert(*user)), geladen) << wert;
        }
        feld = vorher;
    };
    pruefe(user->m_iEMailAufbewahrung, {{0, true}, {3, true}, {4, false}, {-1, false}, {INT_MAX, false}});
    // A savegame of the version before, whose game took any period from the front end, loads with it.
    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t aktuell = version;
    const std::int32_t periode = user->m_iEMailAufbewahrung;
    for (const std::int32_t wert : {4, -1, INT_MAX}) {
        user->m_iEMailAufbewahrung = wert;
        version = 6000034;
        CDateistrom alt(AlsAelteresSatz(*user));
        UeberliesAngestelltenKopf(&alt);
        user->m_iEMailAufbewahrung = 0;
        user->Load(&alt);
        EXPECT_TRUE(alt.Ok()) << wert;
        EXPECT_EQ(user->m_iEMailAufbewahrung, wert);
        version = aktuell;
    }
    user->m_iEMailAufbewahrung = periode;
    pruefe(user->m_u8Bekanntheit, {{0, true}, {100, true}, {101, false}, {255, false}});
    pruefe(user->m_u8Ansehen, {{0, true}, {100, true}, {101, false}, {255, false}});
    for (SWunschspieler& wunsch : user->m_Wunschliste.m_aWunschspieler)
        pruefe(wunsch.m_eStatus, {{0, true}, {3, true}, {4, false}, {-1, false}});
    EXPECT_TRUE(laedt(Gespeichert(*user)));
}

// A lifestyle level is one of 0 to 4, each with its monthly cost, and each month adds it to the season's lifestyle
// points, a byte. Another level neither comes from the front end nor passes a load, and the points stop at the top
// of their byte.
TEST_F(ManagerSpiel, ALifestyleLevelOutsideZeroToFourIsNeitherTakenNorLoaded) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    const Bytes anfang = Gespeichert(*user);
    constexpr std::int32_t kVorher = 2;
    const auto sende = [&](std::int32_t stufe) {
        welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::Lebensstil, stufe);
    };
    for (const auto& [stufe, gilt] :
         {std::pair{0, true}, {4, true}, {5, false}, {-1, false}, {INT_MIN, false}, {INT_MAX, false}}) {
        sende(kVorher);
        sende(stufe);
        EXPECT_EQ(user->GetLebensstil(), gilt ? stufe : kVorher) << stufe;
        user->m_iLebensstil = stufe;
        EXPECT_EQ(laedt(Gespeichert(*user)), gilt) << stufe;
        user->m_iLebensstil = kVorher;
        ASSERT_TRUE(laedt(Gespeichert(*user)));
    }
    for (const auto& [punkte, stufe, danach] : {std::tuple{10, 4, 14}, {251, 4, 255}, {254, 4, 255}, {255, 1, 255}}) {
        user->m_u8Lebensstilpunkte = static_cast<std::uint8_t>(punkte);
        user->m_iLebensstil = stufe;
        user->VereinsWoche(true);
        EXPECT_EQ(user->m_u8Lebensstilpunkte, danach) << punkte << " " << stufe;
    }
    EXPECT_TRUE(laedt(anfang));
}

// A team-handling setting is one of the levels 0 to 4. Another neither comes from the front end nor passes a load; the
// targets of mood and discipline that follow the settings are any byte that the season start reckons, and load.
TEST_F(ManagerSpiel, ATeamHandlingSettingOutsideZeroToFourIsNeitherTakenNorLoaded) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    const Bytes anfang = Gespeichert(*user);
    const std::array<std::uint8_t, 8> vorher = user->m_au8Einstellungen;
    constexpr std::uint8_t kVorher = 2;
    for (int einstellung = 0; einstellung < 3; ++einstellung) {
        const auto befehl = static_cast<UserBefehl>(static_cast<std::uint32_t>(UserBefehl::Einstellung1) +
                                                    static_cast<std::uint32_t>(einstellung));
        const auto stufe = [&] { return user->m_au8Einstellungen[3 + static_cast<std::size_t>(einstellung)]; };
        for (const auto& [wert, gilt] : {std::pair{0, true}, {4, true}, {5, false}, {128, false}, {255, false}}) {
            const auto byte = static_cast<std::uint8_t>(wert);
            welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, befehl, kVorher);
            welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, befehl, byte);
            EXPECT_EQ(stufe(), gilt ? byte : kVorher) << einstellung << " " << wert;
            user->m_au8Einstellungen[3 + static_cast<std::size_t>(einstellung)] = byte;
            EXPECT_EQ(laedt(Gespeichert(*user)), gilt) << einstellung << " " << wert;
            user->m_au8Einstellungen = vorher;
            ASSERT_TRUE(laedt(Gespeichert(*user)));
        }
    }
    for (const std::uint8_t ziel : {std::uint8_t{0}, std::uint8_t{12}, std::uint8_t{24}, std::uint8_t{255}}) {
        user->m_au8Einstellungen[6] = user->m_au8Einstellungen[7] = ziel;
        EXPECT_TRUE(laedt(Gespeichert(*user))) << int{ziel};
        EXPECT_EQ(user->GetZielstimmung(), ziel);
        user->m_au8Einstellungen = vorher;
    }
    EXPECT_TRUE(laedt(anfang));
}

// The staff marked for dismissal leave in the week, each with a successor hired, and every mark is cleared. A mark
// that a savegame puts on the manager himself, or on the trainer record that stands for him on the bench, dismisses
// no one: the club stays his.
TEST_F(ManagerSpiel, TheWeeksDismissalsSpareTheManagerAndTheTrainerRecordThatStandsForHim) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* verein = user->GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    ASSERT_FALSE(user->m_bVertragZugesagt);
    const CTrainer* trainer = user->GetTrainerObjekt();
    ASSERT_NE(trainer, nullptr);
    ASSERT_EQ(verein->GetAngestellterId(AufgabenTyp::Manager), user->GetId());
    ASSERT_EQ(verein->GetAngestellterId(AufgabenTyp::Trainer), trainer->GetId());
    // One of the club's other staff.
    AufgabenTyp posten = AufgabenTyp::Keiner;
    for (const AufgabenTyp typ : {AufgabenTyp::Cotrainer, AufgabenTyp::Geschaeftsfuehrer, AufgabenTyp::Vereinsarzt,
                                  AufgabenTyp::Pressesprecher, AufgabenTyp::Spielerbeobachter})
        if (posten == AufgabenTyp::Keiner && verein->GetAngestellterId(typ) != -1) posten = typ;
    ASSERT_NE(posten, AufgabenTyp::Keiner);
    const std::int32_t anderer = verein->GetAngestellterId(posten);
    user->m_aVormerkungen2 = {{{false, user->GetId()}, {false, trainer->GetId()}, {false, anderer}}};
    user->VereinsWoche(false);
    EXPECT_EQ(verein->GetAngestellterId(AufgabenTyp::Manager), user->GetId());
    EXPECT_EQ(verein->GetAngestellterId(AufgabenTyp::Trainer), trainer->GetId());
    EXPECT_FALSE(verein->IstComputer());
    EXPECT_EQ(user->GetVereinObjekt(), verein);
    EXPECT_NE(verein->GetAngestellterId(posten), anderer);
    for (const SVormerkung& vormerkung : user->m_aVormerkungen2) EXPECT_EQ(vormerkung.m_iId, -1);
}

// What a manager's record says a measure gave a player is taken back from the player: more than a measure can give,
// in either direction, fails the load as damaged, down to the most negative number, which has no magnitude of its own.
TEST_F(ManagerSpiel, AManagersRecordWhoseMeasureGaveMoreThanAMeasureCanIsRefused) {
    CManagerWelt& welt = CManagerWelt::Get();
    const auto zweikampf = static_cast<std::int32_t>(CUser::Massnahme::Zweikampf);
    welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::VorbereitungsMassnahme, zweikampf);
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const std::vector<std::int32_t> spieler = user->m_viMassnahmeSpieler;
    ASSERT_FALSE(spieler.empty());
    // The measure, its players, then what it gave each, by his ID.
    Bytes muster;
    const auto haenge = [&muster](std::int32_t wert) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&wert);
        muster.insert(muster.end(), bytes, bytes + sizeof wert);
    };
    haenge(zweikampf);
    haenge(static_cast<std::int32_t>(spieler.size()));
    for (const std::int32_t id : spieler) haenge(id);
    haenge(static_cast<std::int32_t>(std::set(spieler.begin(), spieler.end()).size()));
    haenge(std::ranges::min(spieler));
    const Bytes satz = Gespeichert(*user);
    const auto gefunden = std::ranges::search(satz, muster);
    ASSERT_FALSE(gefunden.empty());
    const auto ersteWirkung = static_cast<std::size_t>(std::distance(satz.begin(), gefunden.end()));

    const auto laedt = [&user](const Bytes& bytes) { return LaedtManager(*user, bytes); };
    const struct {
        std::int32_t wirkung;
        bool laedt;
    } faelle[] = {
        {20, true}, {-20, true}, {21, false}, {-21, false}, {std::numeric_limits<std::int32_t>::min(), false}};
    for (const auto& [wirkung, erwartet] : faelle) {
        Bytes geaendert = satz;
        std::memcpy(&geaendert[ersteWirkung], &wirkung, sizeof wirkung);
        EXPECT_EQ(laedt(geaendert), erwartet) << wirkung;
    }
}

// The header of a savegame gives the manager's place in his league, which is read from a table that reading sorts.
// The save thread leaves the tables as they are: the front end may read them on its own thread while the save is
// written, so the table is left sorted by another view, and the save must not move it back.
TEST_F(ManagerSpiel, TheSaveThreadReadsTheManagersPlaceWithoutSortingHisLeaguesTable) {
    CManagerWelt& welt = CManagerWelt::Get();
    CTeam* team = nullptr;
    CLiga* const liga = LigaNachSpieltag(welt, 3, 1, 90, team);
    ASSERT_NE(liga, nullptr);
    ASSERT_GE(liga->GetAktuellerSpieltag(), 3);
    CTabelle* tabelle = liga->GetTabelle();
    ASSERT_NE(tabelle, nullptr);
    const int platz = static_cast<const ITabelle*>(tabelle)->GetPlatz(team->GetId()) + 1;
    tabelle->Sortiere(TabellenAnsicht::Heim);

    // The start of a save is reported on the save thread, before it reads the world.
    std::atomic<bool> begonnen = false;
    std::uint64_t standBeimBeginn = 0;
    sigc::connection verbindung = welt.logik->ConnectSignal([&](std::uint32_t code, void*) {
        if (static_cast<Signal>(code) == Signal::SpeichernBeginnt) {
            standBeimBeginn = CTabelle::Stand();
            begonnen = true;
        }
        return 0;
    });
    // The front end shows the table while the game is saved.
    std::vector<int> gezeigt;
    const std::uint32_t ergebnis = welt.Speichere(u"save\\tabellenplatz.sav", [&] {
        gezeigt.push_back(static_cast<const ITabelle*>(tabelle)->GetPlatz(team->GetId()) + 1);
    });
    verbindung.disconnect();
    ASSERT_EQ(ergebnis, 0u);
    ASSERT_TRUE(begonnen);
    EXPECT_EQ(CTabelle::Stand(), standBeimBeginn);
    EXPECT_EQ(std::ranges::count(gezeigt, platz), std::ssize(gezeigt));

    const auto& eintraege = welt.logik->GetSavegameHeader()->m_vEintraege;
    const auto eintrag = std::ranges::find(eintraege, welt.userId, &SSavegameEintrag::m_iPersonId);
    ASSERT_NE(eintrag, eintraege.end());
    EXPECT_EQ(eintrag->m_u8Platz, platz);
    EXPECT_EQ(eintrag->m_u8Spieltag, liga->GetAktuellerSpieltag());
}

// The header keeps a name of up to 32767 units: the front end's name for the next opponent is taken only as long as
// that, and the club's own name stands for a longer one, so that the header read from the file is the one written.
TEST_F(ManagerSpiel, TheHeaderTakesTheFrontEndsNameOfTheOpponentOnlyAsLongAsItKeepsIt) {
    CManagerWelt& welt = CManagerWelt::Get();
    const std::u16string pfad = u"save\\gegnername.sav";
    const auto gegner = [&](const CSavegameHeader& kopf) -> std::optional<std::u16string> {
        const auto eintrag = std::ranges::find(kopf.m_vEintraege, welt.userId, &SSavegameEintrag::m_iPersonId);
        if (eintrag == kopf.m_vEintraege.end()) return std::nullopt;
        return eintrag->m_wstrNaechsterGegner;
    };
    // Once the season has begun the manager's team has a next match.
    CTeam* team = nullptr;
    ASSERT_NE(LigaNachSpieltag(welt, 1, 1, 90, team), nullptr);
    ASSERT_EQ(welt.Speichere(pfad), 0u);
    const std::u16string verein = gegner(*welt.logik->GetSavegameHeader()).value_or(u"");
    ASSERT_FALSE(verein.empty());
    for (const std::size_t laenge : {std::size_t{32767}, std::size_t{32768}}) {
        const std::u16string name(laenge, u'g');
        sigc::connection verbindung = welt.logik->ConnectSignal([&](std::uint32_t code, void* daten) {
            if (static_cast<Signal>(code) == Signal::Gegnername) *static_cast<std::u16string*>(daten) = name;
            return 0;
        });
        const std::uint32_t ergebnis = welt.Speichere(pfad);
        verbindung.disconnect();
        ASSERT_EQ(ergebnis, 0u);
        CSavegameHeader gelesen;
        ASSERT_TRUE(welt.logik->LeseSavegameHeader(pfad, gelesen));
        // Compared whole, but not printed: the names are long.
        EXPECT_TRUE(gegner(gelesen) == (laenge <= 32767 ? name : verein)) << laenge;
        EXPECT_TRUE(gegner(gelesen) == gegner(*welt.logik->GetSavegameHeader())) << laenge;
    }
}

// A manager's whole record from a peer is written as the game writes one today, whatever savegame the receiving
// game was loaded from: it is read to its end, with his home country and what stands before his next match.
TEST_F(ManagerSpiel, AManagersWholeRecordFromAPeerIsReadWholeInAGameLoadedFromAnOlderSavegame) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    user->m_eHeimatland = static_cast<NSpielkern_dll::LaenderTyp>(7);
    user->m_iMassnahme = CUser::Massnahme::Zweikampf;
    const Bytes satz = Gespeichert(*user);
    user->m_eHeimatland = static_cast<NSpielkern_dll::LaenderTyp>(12);
    user->m_iMassnahme = CUser::Massnahme::Keine;

    std::uint32_t& version = welt.logik->GetSavegameHeader()->m_u32Version;
    const std::uint32_t geladen = std::exchange(version, 6000016);
    CLesestrom strom(satz);
    UeberliesAngestelltenKopf(&strom);
    user->Load(&strom);
    version = geladen;
    EXPECT_TRUE(strom.Ok());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_EQ(user->m_eHeimatland, static_cast<NSpielkern_dll::LaenderTyp>(7));
    EXPECT_EQ(user->m_iMassnahme, CUser::Massnahme::Zweikampf);
}

TEST_F(ManagerSpiel, AClubsJobOfferIsAnnouncedByItsPresidentAtHomeAndOtherwiseByItsDirectorWithOrWithoutOne) {
    enum class Fall {
        Zuhause,
        ZuhauseOhnePraesident,
        Fremd,
        FremdOhneDirektor
    };
    struct SErwartet {
        Fall fall;
        const char* key; // nullptr: no notice
        bool absender;
    };
    const std::vector<SErwartet> faelle = {
        {Fall::Zuhause, "EMAIL_VEREINSANGEBOT_1", true},
        {Fall::ZuhauseOhnePraesident, nullptr, false},
        {Fall::Fremd, "EMAIL_VEREINSANGEBOT_2", true},
        // A club from a country that is not in the world has no job market to hire a director from.
        {Fall::FremdOhneDirektor, "EMAIL_VEREINSANGEBOT_2", false},
    };
    constexpr std::uint32_t kSaat = 77;
    constexpr std::int32_t kKeinLand = 999999;
    struct SWoche {
        std::vector<const IEMail*> mails;
        std::vector<std::uint32_t> danach; // the draws that follow the week
        std::int32_t absender = -1, vereinId = -1;
    };
    // One week of the manager with an offer from a club of his own level, which has decided to make it; with
    // `ausgeschlossen` he ignores that club's offers.
    const auto woche = [&](Fall fall, bool ausgeschlossen) {
        SWoche w;
        CManagerWelt& welt = CManagerWelt::Get();
        EXPECT_TRUE(welt.Zuruecksetzen());
        CUser* user = GetUser(welt.userId);
        const CLiga* eigene = user ? user->GetLiga() : nullptr;
        CTrainerVertrag* vertrag =
            user && user->GetTrainerObjekt() ? user->GetTrainerObjekt()->GetVertragObjekt() : nullptr;
        if (!eigene || !vertrag) {
            ADD_FAILURE() << "the manager has no league or no contract";
            return w;
        }
        // A contract ending this season leaves him free to hear offers; those he had are not this week's.
        vertrag->SetLaufzeit(1);
        for (const CEreignis* alt : user->m_Ereignisse.GetEreignisseVonTyp(CEreignisVereinsangebot::kTyp))
            user->RemoveEreignis(alt->GetSerial());
        for (const int teamId : eigene->GetTeamIds()) {
            CTeam* team = Finde<CTeam>(teamId);
            CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
            if (!verein || verein->GetId() == user->GetVereinId()) continue;
            // A director hired at home stays when the club is from elsewhere; a club that has none finds none there.
            if (fall == Fall::FremdOhneDirektor && verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer) != -1)
                continue;
            if (fall != Fall::FremdOhneDirektor) verein->GetGeschaeftsfuehrer();
            if (fall == Fall::Fremd || fall == Fall::FremdOhneDirektor) verein->SetLandId(kKeinLand);
            if (fall == Fall::ZuhauseOhnePraesident)
                verein->EntferneAngestellten(verein->FindAngestellter(AufgabenTyp::Praesident), false);
            const std::int32_t id = user->Plane<CEreignisVereinsangebot>(
                (Heute() + 10).MitOrdnung(Heute().GetOrdnung()), user->GetId(), teamId, false);
            auto* angebot = static_cast<CEreignisVereinsangebot*>(user->m_Ereignisse.FindeMitSerial(id));
            for (int versuch = 0; angebot && versuch < 2000 && !angebot->IstAngebotBeschlossen(); ++versuch)
                angebot->EntscheideAngebot();
            if (!angebot || !angebot->IstAngebotBeschlossen()) {
                user->RemoveEreignis(id);
                continue;
            }
            w.vereinId = verein->GetId();
            w.absender = fall == Fall::Zuhause ? verein->GetAngestellterId(AufgabenTyp::Praesident)
                         : fall == Fall::Fremd ? verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer)
                                               : -1;
            if (ausgeschlossen) user->m_sAusgeschlosseneTeams.insert(teamId);
            break;
        }
        if (w.vereinId == -1) {
            ADD_FAILURE() << "no club of his league makes him an offer";
            return w;
        }
        const int vorher = user->GetAnzahlEMails();
        GetRandom()->Seed(kSaat);
        user->Wochenroutine(false);
        for (int i = vorher; i < user->GetAnzahlEMails(); ++i)
            if (user->GetEMail(i)->GetKey().starts_with("EMAIL_VEREINSANGEBOT")) w.mails.push_back(user->GetEMail(i));
        for (int i = 0; i < 4; ++i) w.danach.push_back(GetRandom()->Rand());
        return w;
    };
    for (const SErwartet& e : faelle) {
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(e.fall));
        const SWoche ohne = woche(e.fall, true);
        const SWoche mit = woche(e.fall, false);
        ASSERT_EQ(ohne.danach.size(), 4u);
        ASSERT_EQ(mit.danach.size(), 4u);
        EXPECT_TRUE(ohne.mails.empty());
        // The club's decision draws once, and a notice once more.
        const std::size_t zuege = e.key ? 2 : 1;
        EXPECT_EQ(mit.danach[0], ohne.danach[zuege]) << "the offer did not draw " << zuege << " times";
        if (!e.key) {
            EXPECT_TRUE(mit.mails.empty());
            continue;
        }
        ASSERT_EQ(mit.mails.size(), 1u);
        const IEMail* mail = mit.mails[0];
        EXPECT_EQ(mail->GetKey(), e.key);
        EXPECT_EQ(mail->GetFlag(), 0u);
        EXPECT_EQ(e.absender, mit.absender != -1);
        EXPECT_EQ(mail->GetAbsenderId(), mit.absender);
        const CAngestellte* person = Finde<CAngestellte>(mit.absender);
        const std::vector<SEMailParameter> erwartet = {
            {EMailParameterTyp::Vorname, person ? person->GetVornameKey() : -1},
            {EMailParameterTyp::Nachname, person ? person->GetNachnameKey() : -1},
            {EMailParameterTyp::Verein, mit.vereinId},
        };
        EXPECT_EQ(mail->GetParameterListe(), erwartet);
    }
    EXPECT_TRUE(CManagerWelt::Get().Zuruecksetzen());
}

// The week's notices are of the offers from a week ahead to two weeks ahead, both to the hour of the day.
TEST_F(ManagerSpiel, AJobOfferIsAnnouncedFromAWeekToTwoWeeksAheadToTheHour) {
    constexpr int kStunde = 12;
    struct SFall {
        int tage, stunde;
        bool angekuendigt;
    };
    const std::vector<SFall> faelle = {
        {7, kStunde - 1, false}, {7, kStunde, true},       {10, 0, true},
        {14, kStunde, true},     {14, kStunde + 1, false}, {15, 0, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "in " << fall.tage << " days at hour " << fall.stunde);
        CManagerWelt& welt = CManagerWelt::Get();
        ASSERT_TRUE(welt.Zuruecksetzen());
        GetLogik()->SetDatum(Heute().MitOrdnung(kStunde));
        CUser* user = GetUser(welt.userId);
        const CLiga* eigene = user ? user->GetLiga() : nullptr;
        ASSERT_NE(eigene, nullptr);
        for (const CEreignis* alt : user->m_Ereignisse.GetEreignisseVonTyp(CEreignisVereinsangebot::kTyp))
            user->RemoveEreignis(alt->GetSerial());
        // An offer that a club of his league with a president has decided to make.
        bool geplant = false;
        for (const int teamId : eigene->GetTeamIds()) {
            const CTeam* team = Finde<CTeam>(teamId);
            const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
            if (!verein || verein->GetId() == user->GetVereinId() ||
                verein->GetAngestellterId(AufgabenTyp::Praesident) == -1)
                continue;
            const std::int32_t id = user->Plane<CEreignisVereinsangebot>((Heute() + fall.tage).MitOrdnung(fall.stunde),
                                                                         user->GetId(), teamId, false);
            auto* angebot = static_cast<CEreignisVereinsangebot*>(user->m_Ereignisse.FindeMitSerial(id));
            for (int versuch = 0; angebot && versuch < 2000 && !angebot->IstAngebotBeschlossen(); ++versuch)
                angebot->EntscheideAngebot();
            if (angebot && angebot->IstAngebotBeschlossen()) {
                geplant = true;
                break;
            }
            user->RemoveEreignis(id);
        }
        ASSERT_TRUE(geplant) << "no club of his league makes him an offer";
        const int vorher = user->GetAnzahlEMails();
        user->Wochenroutine(false);
        int mails = 0;
        for (int i = vorher; i < user->GetAnzahlEMails(); ++i)
            mails += user->GetEMail(i)->GetKey() == "EMAIL_VEREINSANGEBOT_1";
        EXPECT_EQ(mails, fall.angekuendigt ? 1 : 0);
    }
    EXPECT_TRUE(CManagerWelt::Get().Zuruecksetzen());
}

// In the last week of a month the contract that he agreed with a club that has since gone down is struck out; a
// record whose agreed contract is another coach's leaves that contract standing.
TEST_F(ManagerSpiel, AtTheMonthsEndOnlyHisOwnAgreedContractWithARelegatedClubIsStruckOut) {
    for (const bool seiner : {true, false}) {
        SCOPED_TRACE(seiner ? "his contract" : "another coach's contract");
        CManagerWelt& welt = CManagerWelt::Get();
        ASSERT_TRUE(welt.Zuruecksetzen());
        CUser* user = GetUser(welt.userId);
        ASSERT_NE(user, nullptr);
        ASSERT_NE(user->GetTrainerObjekt(), nullptr);
        // A club of his league that has gone down, and its coach.
        CTeam* absteiger = nullptr;
        const CTrainer* trainer = nullptr;
        for (const int teamId : user->GetLiga()->GetTeamIds()) {
            CTeam* team = Finde<CTeam>(teamId);
            const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
            if (absteiger || !verein || verein->GetId() == user->GetVereinId()) continue;
            trainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer);
            if (trainer) absteiger = team;
        }
        ASSERT_NE(absteiger, nullptr);
        absteiger->MeldeFansAufAbstieg(AufAbstiegTyp::Abgestiegen);
        CTrainerVertrag* zugesagt = CTrainerVertrag::Create();
        zugesagt->SetTrainerId(seiner ? user->GetTrainerObjekt()->GetId() : trainer->GetId());
        zugesagt->SetTeamId(absteiger->GetId());
        const std::int32_t id = zugesagt->GetId();
        user->m_iTrainerVertragId = id;
        GetLogik()->SetDatum(Heute().LetzterTagDesMonats());
        user->Wochenroutine(false);
        EXPECT_EQ(Finde<CTrainerVertrag>(id) == nullptr, seiner);
        EXPECT_EQ(user->m_iTrainerVertragId, seiner ? -1 : id);
    }
    EXPECT_TRUE(CManagerWelt::Get().Zuruecksetzen());
}

// A manager's counts kept in his record (weeks at his club, the counts of scripted events and of appointments in a
// week, the season's donations) stop at the top of their types, where a savegame may bring them: one more would wrap
// them to nought or to a negative count.
TEST_F(ManagerSpiel, AManagersCountsStopAtTheTopOfTheirTypes) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const auto wochen = user->m_uiWochenImVerein;
    for (const std::uint32_t vorher : {UINT32_MAX - 1, UINT32_MAX}) {
        user->m_uiWochenImVerein = vorher;
        user->Wochenroutine(false);
        EXPECT_EQ(user->m_uiWochenImVerein, UINT32_MAX) << "weeks at his club";
    }
    user->m_uiWochenImVerein = wochen;

    const std::string key = "TEST_SKRIPTEREIGNIS_OBEN";
    user->m_mSkriptzaehlerGesamt[key] = user->m_mSkriptzaehlerWoche[key] = user->m_mSkriptzaehlerSaison[key] = INT_MAX;
    user->ZaehleSkriptEreignis(key);
    EXPECT_EQ(std::tuple(user->m_mSkriptzaehlerWoche[key], user->m_mSkriptzaehlerSaison[key],
                         user->m_mSkriptzaehlerGesamt[key]),
              std::tuple(INT_MAX, INT_MAX, INT_MAX));
    for (auto* zaehler : {&user->m_mSkriptzaehlerGesamt, &user->m_mSkriptzaehlerWoche, &user->m_mSkriptzaehlerSaison})
        zaehler->erase(key);

    const CDatum tag = Heute() + 400;
    user->m_mTermineProWoche[tag.GetKalenderwoche()] = INT_MAX;
    user->ZaehleTermin(tag);
    EXPECT_EQ(user->m_mTermineProWoche[tag.GetKalenderwoche()], INT_MAX) << "appointments in a week";
    user->m_mTermineProWoche.erase(tag.GetKalenderwoche());

    const auto geld = user->m_iPrivatvermoegen;
    const auto spenden = std::tuple(user->m_iSpendenAnzahl, user->m_iSpendenSumme, user->m_iSpendenSummeB);
    user->m_iPrivatvermoegen = 1'000'000;
    user->m_iSpendenAnzahl = INT_MAX;
    ASSERT_TRUE(user->Spende(10'000));
    EXPECT_EQ(user->m_iSpendenAnzahl, INT_MAX) << "the season's donations";
    user->m_iPrivatvermoegen = geld;
    std::tie(user->m_iSpendenAnzahl, user->m_iSpendenSumme, user->m_iSpendenSummeB) = spenden;
}

// Each match of his team adds its wear to the coach's wear that the manager last saw, a byte that the monthly check
// fills with at most 255: at its top it stays, where it wrapped to a small value and the next check mailed a rise of
// the wear that had not happened.
TEST_F(ManagerSpiel, TheCoachWearTheManagerSawStopsAtTheTopOfItsByte) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTrainer* trainer = user->GetTrainerObjekt();
    ASSERT_NE(trainer, nullptr);
    trainer->SetAbnutzung(511);
    user->m_u8Abnutzung = 254;
    const std::int32_t spiel = user->m_iLetztesSpielId;
    for (int tag = 0; tag < 40 && user->m_iLetztesSpielId == spiel; ++tag) welt.Spiele(1);
    ASSERT_NE(user->m_iLetztesSpielId, spiel) << "his team played";
    EXPECT_EQ(user->m_u8Abnutzung, 255);
}

// What a manager's career adds up (his results and goals, the results at his station, his titles per club, his merit
// points) and the season's doping tests stop at the ends of their types, where a savegame may bring them: one more
// would wrap them to nought or to a negative count.
TEST_F(ManagerSpiel, AManagersCareerRecordStopsAtTheEndsOfItsTypes) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    CVereinsbestandteileUser* teile = user->GetVereinsbestandteile();
    SKarriereStation* station = user->GetAktuelleStation();
    ASSERT_TRUE(team && teile && station && !team->Spieler().empty());
    ASSERT_NE(team->GetLigaObjekt(), nullptr);
    const CTeam* gegner = nullptr;
    for (const int id : team->GetLigaObjekt()->GetTeamIds())
        if (const CTeam* kandidat = Finde<CTeam>(id); !gegner && id != team->GetId() && !kandidat->Spieler().empty())
            gegner = kandidat;
    ASSERT_NE(gegner, nullptr);

    struct SFall {
        int tore, gegentore, zaehler;
        std::uint16_t SKarriereStation::*stationszaehler;
    };
    for (const SFall& fall : {SFall{1, 0, CUser::kSiege, &SKarriereStation::m_u16Siege},
                              SFall{0, 0, CUser::kUnentschieden, &SKarriereStation::m_u16Unentschieden},
                              SFall{0, 1, CUser::kNiederlagen, &SKarriereStation::m_u16Niederlagen}}) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetArt(SpielTyp::Liga);
        spiel->SetTeam1Id(team->GetId());
        spiel->SetTeam2Id(gegner->GetId());
        for (int seite : {0, 1}) {
            const CTeam* schuetzen = seite == 0 ? team : gegner;
            for (int n = 0; n < (seite == 0 ? fall.tore : fall.gegentore); ++n) {
                NSpielberechnung::CSpielTorchance tor;
                tor.m_iTeamId = schuetzen->GetId();
                tor.m_iSchuetzeId = schuetzen->Spieler().back()->GetId();
                tor.m_iTorwartId = (seite == 0 ? gegner : team)->Spieler().front()->GetId();
                tor.m_u8Wert1 = NSpielberechnung::Chancenart::Schuss;
                tor.m_u8Flags = NSpielberechnung::CSpielTorchance::Tor;
                spiel->SetMinute(10 + n);
                spiel->AddEreignis(&tor);
            }
        }
        spiel->SetMinute(90);
        spiel->ErgebnisFestschreiben(true);
        ASSERT_EQ(std::pair(spiel->GetToreMitElfmetern(0), spiel->GetToreMitElfmetern(1)),
                  std::pair(fall.tore, fall.gegentore));
        for (const int zaehler : {fall.zaehler, int{CUser::kTore}, int{CUser::kGegentore}})
            user->m_aiKarrierezaehler[zaehler] = INT_MAX;
        station->*fall.stationszaehler = UINT16_MAX;
        teile->ZaehleSpielergebnis(spiel);
        EXPECT_EQ(std::tuple(user->m_aiKarrierezaehler[fall.zaehler], user->m_aiKarrierezaehler[CUser::kTore],
                             user->m_aiKarrierezaehler[CUser::kGegentore], station->*fall.stationszaehler),
                  std::tuple(INT_MAX, INT_MAX, INT_MAX, std::uint16_t{UINT16_MAX}))
            << fall.tore << ":" << fall.gegentore;
        GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    }

    SVereinsTitel& titel = user->m_mTitelProVerein[welt.vereinId];
    titel.m_u16Pokale = titel.m_u16InternationalePokale = UINT16_MAX;
    user->VerarbeiteTitel(SaisonerfolgTyp::NationalerPokal, -1);
    user->VerarbeiteTitel(SaisonerfolgTyp::InternationalerPokal, -1);
    const std::pair<int, int> pokale(titel.m_u16Pokale, titel.m_u16InternationalePokale);
    EXPECT_EQ(pokale, std::pair(UINT16_MAX, UINT16_MAX)) << "cup wins at his club";

    for (const auto& [vorher, punkte, nachher] :
         {std::tuple(INT_MAX - 10, 35, INT_MAX), std::tuple(INT_MIN + 5, -20, INT_MIN), std::tuple(100, -20, 80)}) {
        user->m_iVerdienstpunkte = vorher;
        user->AddVerdienstpunkte(punkte);
        EXPECT_EQ(user->m_iVerdienstpunkte, nachher) << vorher << " merit points and " << punkte;
    }

    user->m_u8Dopingtests = UINT8_MAX;
    user->Dopingtest();
    EXPECT_EQ(user->GetDopingtests(), UINT8_MAX) << "doping tests this season";

    // Titles at more clubs than an int counts, each at the top of its counts, as a savegame may bring them.
    const std::map<std::int32_t, SVereinsTitel> titelProVerein = user->m_mTitelProVerein;
    for (std::int32_t id = -2; id > -40002; --id) {
        SVereinsTitel& viele = user->m_mTitelProVerein[id];
        viele.m_u16InternationalePokale = viele.m_u16Pokale = viele.m_u16Meisterschaften = UINT16_MAX;
    }
    int international = 0, nationale = 0, meisterschaften = 0;
    user->SummiereDreifachzaehler(international, nationale, meisterschaften);
    EXPECT_EQ(std::tuple(international, nationale, meisterschaften), std::tuple(INT_MAX, INT_MAX, INT_MAX))
        << "titles at all his clubs";

    // A coaching offer counts his titles as the factor s / (s + 2) + 0.8: about 1.8 for so many, 0.8 for none, the
    // rest of the offer beyond its 18000 unchanged. Two sums at the top of an int must not add up to -2 and nothing.
    for (auto& [id, titel] : user->m_mTitelProVerein) titel.m_u16Meisterschaften = 0;
    const CTrainer* coach = user->GetTrainerObjekt();
    const CTeam* angebot = Konkret(Finde<CVerein>(welt.vereinId)->GetProfis());
    ASSERT_NE(coach, nullptr);
    ASSERT_NE(angebot, nullptr);
    const double mitTiteln = BerechneGehaltsangebot(*coach, *angebot) - 18000.0;
    user->m_mTitelProVerein.clear();
    const double ohneTitel = BerechneGehaltsangebot(*coach, *angebot) - 18000.0;
    EXPECT_NEAR(mitTiteln / ohneTitel, 1.8 / 0.8, 1e-4) << "a coaching offer for so many titles";
    user->m_mTitelProVerein = titelProVerein;
}

// The front end is told how often his club has now won the cup, in 16 bits: a club history that holds as many wins as
// they can show, as a savegame may bring, shows that many, not nought.
TEST_F(ManagerSpiel, TheTitleCountShownForAClubsLongHistoryStopsAtWhatTheSignalHolds) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* verein = Finde<CVerein>(welt.vereinId);
    IStatistikVereinEwig* historie = verein->GetStatistikVereinEwig();
    const CPokal* pokal = CLand::GetNationalerPokal(Konkret(verein->GetLand()), false);
    ASSERT_TRUE(historie && pokal);
    for (const auto& [vorher, gezeigt] :
         {std::pair(std::uint16_t{41}, std::uint16_t{42}), std::pair(std::uint16_t{65534}, std::uint16_t{65535}),
          std::pair(std::uint16_t{65535}, std::uint16_t{65535})}) {
        historie->GetTitelZaehler().fill(vorher);
        welt.titel.clear();
        user->VerarbeiteTitel(SaisonerfolgTyp::NationalerPokal, pokal->GetId());
        ASSERT_EQ(welt.titel.size(), 1u) << vorher;
        EXPECT_EQ(welt.titel.front().wettbewerbId, pokal->GetId());
        EXPECT_EQ(welt.titel.front().anzahl, gezeigt) << vorher;
    }
}

// A wage budget below nothing, which the front end may set, is overspent by any wages at all, and by far: the
// February review's budget score falls as low as it goes and the board loses all confidence. The penalty wrapped in
// the score's 16 bits and came out as nought or a gain.
TEST_F(ManagerSpiel, AWageBudgetBelowNothingCostsTheBoardsConfidenceInTheMidSeasonReview) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVereinskapital* finanzen = user->GetFinanzen();
    CVerein* verein = user->GetVereinObjekt();
    ASSERT_TRUE(finanzen && verein);
    const auto loehne = [&] {
        return finanzen->GetAusgabenGruppe(FinanzbuchTyp::FB_PROGNOSE, FinanzGruppe::Profis) +
               finanzen->GetAusgabenGruppe(FinanzbuchTyp::FB_PROGNOSE, FinanzGruppe::Amateure);
    };
    for (int woche = 0; woche < 6 && loehne() <= 0; ++woche) welt.Spiele(7);
    ASSERT_GT(loehne(), 0) << "the season's forecast holds wages";
    for (const std::int64_t budget : {std::int64_t{-1'000'000'000}, std::int64_t{-1'000'000'000'000}}) {
        finanzen->SetBudget(BudgetTyp::BUDGET_GEHALT, budget);
        verein->SetVorstandsvertrauen(70);
        SVorstandsbewertung b;
        user->BewerteSaison(b, true);
        ASSERT_GE(b.m_iZwischenurteil, 5) << "the review ran";
        EXPECT_LT(b.m_i16Budgets, -1000) << budget;
        EXPECT_EQ(verein->GetVorstandsvertrauen(), 0) << budget;
    }
}

// The personal sponsor's offer is the record of the last five years' titles, between a fifth less and a fifth more:
// an offer beyond what its 32 bits hold is the most they hold, of its own sign, where it wrapped to any amount.
TEST_F(ManagerSpiel, APersonalSponsorsOfferBeyond32BitsIsTheMostItHolds) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    // Half a million international cups of this year: 2.5e11 before the factor, so that any factor but nought passes
    // what 32 bits hold.
    user->m_lstKarriereliste5.assign(500'000, SUserListeneintrag{-1, -1, welt.vereinId, Heute()});
    SPersoenlichesSponsorangebot angebot{};
    ASSERT_EQ(user->ErstelleSponsorangebot(angebot), 1);
    EXPECT_TRUE(angebot.m_iBetrag == 0 || angebot.m_iBetrag == INT_MAX || angebot.m_iBetrag == INT_MIN)
        << angebot.m_iBetrag;
    user->m_lstKarriereliste5.clear();
}

// The president who stands for a manager at a club that he buys is a free president, or the one at the club that he
// owns: an ID kept in the savegame that names another club's president, or the manager himself, is not taken, or
// buying a club would put that man at the head of two clubs or hand the club to a manager as its president.
TEST_F(ManagerSpiel, AManagersOwnPresidentIsAFreePresidentWhateverTheSavegameKept) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    const CAngestellte* fremder = nullptr;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (verein->GetId() != welt.vereinId && !fremder) fremder = verein->FindAngestellter(AufgabenTyp::Praesident);
    ASSERT_NE(fremder, nullptr);
    const std::int32_t fremdId = fremder->GetId(), fremdVerein = fremder->GetVereinId();

    user->m_iKennungA = -1;
    const CAngestellte* eigener = user->GetEigenerPraesident();
    ASSERT_NE(eigener, nullptr);
    const std::int32_t eigenerId = eigener->GetId();
    EXPECT_EQ(std::pair(eigener->GetAngestellterTyp(), eigener->GetVereinId()), std::pair(AufgabenTyp::Praesident, -1));
    EXPECT_EQ(user->GetEigenerPraesident()->GetId(), eigenerId) << "the one chosen is kept";

    for (const auto& [was, id] :
         {std::pair("another club's president", fremdId), {"the manager himself", user->GetId()}}) {
        user->m_iKennungA = id;
        const CAngestellte* praesident = user->GetEigenerPraesident();
        ASSERT_NE(praesident, nullptr) << was;
        EXPECT_NE(praesident->GetId(), id) << was;
        EXPECT_EQ(std::pair(praesident->GetAngestellterTyp(), praesident->GetVereinId()),
                  std::pair(AufgabenTyp::Praesident, -1))
            << was;
    }
    EXPECT_EQ(Finde<CAngestellte>(fremdId)->GetVereinId(), fremdVerein);
}

// The season change closes a manager's season once. Its counters become last season's, lifestyle turns into fame
// and the status symbol pays; with an agreed move he goes to his new club under the agreed contract, which is not
// counted down. The new club, whose season end comes after his old one's, finds his season closed already: it
// counted the new contract down and rolled his counters to nought a second time.
TEST_F(ManagerSpiel, TheSeasonChangeClosesAManagersSeasonOnceAlsoWhenHeMovesToAClubStillToClose) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* alter = user->GetVereinObjekt();
    ASSERT_TRUE(alter && user->GetLiga() && user->GetTrainerObjekt());
    CVerein* neuer = nullptr;
    for (const int id : user->GetLiga()->GetTeamIds())
        if (CTeam* team = Finde<CTeam>(id);
            !neuer && team->GetVereinId() != alter->GetId() && !team->GetVereinObjekt()->HatUser())
            neuer = team->GetVereinObjekt();
    ASSERT_NE(neuer, nullptr);

    CTrainerVertrag* angebot = CTrainerVertrag::Create();
    angebot->SetTrainerId(user->GetTrainerObjekt()->GetId());
    angebot->SetTeamId(neuer->GetProfisId());
    angebot->SetLaufzeit(3);
    user->NimmVereinsangebotAn(angebot->GetId(), false);
    ASSERT_TRUE(user->IstVertragZugesagt());

    user->m_au16Zaehler = {4, 1, 7, 9, 9, 9};
    user->m_u8Lebensstilpunkte = 48;
    user->SetBekanntheit(50);
    user->m_bStatusflag = true;
    const auto geld = user->GetPrivatvermoegen();
    const auto saisons = user->m_aiKarrierezaehler[CUser::kSaisons];

    alter->Saisonende();
    ASSERT_EQ(user->GetVereinId(), neuer->GetId()) << "he moves at his old club's season end";
    neuer->Saisonende();

    EXPECT_EQ(user->GetLaufenderVertrag(), angebot);
    EXPECT_EQ(angebot->GetLaufzeit(), 3) << "the agreed contract is not counted down";
    EXPECT_EQ(user->m_au16Zaehler, (std::array<std::uint16_t, 6>{0, 0, 0, 4, 1, 7}));
    EXPECT_EQ(user->m_aiKarrierezaehler[CUser::kSaisons], saisons + 1);
    EXPECT_EQ(user->GetBekanntheit(), 52) << "48 lifestyle points";
    EXPECT_EQ(user->m_u8Lebensstilpunkte, 0);
    EXPECT_EQ(user->GetPrivatvermoegen(), geld + 50'000) << "the status symbol pays once";
    EXPECT_FALSE(user->IstVertragZugesagt());
}

// A course goes on through a change of club: a manager dismissed with a course booked keeps it and the evenings he
// has attended, and at his next club he is still on it and books no second one. Taking the club counted him on no
// course, so that a second course could be booked beside the first, whose end then ended the second.
TEST_F(ManagerSpiel, ACourseGoesOnThroughAChangeOfClubAndLeavesNoRoomForASecond) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CVerein* neuer = nullptr;
    for (CVerein* verein : Verwaltung<CVerein>())
        if (!neuer && verein->GetId() != welt.vereinId && verein->IstComputer() && verein->GetLiga() &&
            !verein->IstEigenerVereinDesBesitzers())
            neuer = verein;
    ASSERT_NE(neuer, nullptr);
    user->AddPrivatgeld(100'000);
    CDatum beginn;
    std::int32_t preis = 0;
    ASSERT_TRUE(user->BucheFortbildung(26, beginn, preis));
    user->m_mTermineProWoche[12] = 3;

    user->VereinVerlassen(true);
    user->VereinUebernehmen(neuer->GetId());
    ASSERT_EQ(user->GetVereinId(), neuer->GetId());
    EXPECT_EQ(user->GetFortbildungsart(), 26);
    EXPECT_EQ(user->SummiereWerte(), 3) << "the evenings he attended";
    EXPECT_FALSE(user->BucheFortbildung(1, beginn, preis)) << "a second course";
    EXPECT_EQ(user->m_Ereignisse.GetEreignisseVonTyp(CEreignisUserFortbildung::kTyp).size(), 1u);
}

// The manager chooses one of the building offers, once: the new stadium is built with roofs of a kind that a stadium
// has, and while it waits for its financier a further choice builds no second one beside it.
TEST_F(ManagerSpiel, ANewStadiumIsChosenOnceAndRoofedWithAKindThatExists) {
    CManagerWelt& welt = CManagerWelt::Get();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    ASSERT_GT(GetLogik()->GetAnzahlStadionVorlagen(), 0u);
    CTermine* termine = user->GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    const auto termin = [&] {
        std::vector<const STermin*> t;
        termine->GetTermine(t, TerminArt::StadionneubauTermin, true);
        return t.size();
    };
    const int stadien = Verwaltung<CStadion>().GetAnzahl();
    const std::int32_t mails = user->GetAnzahlEMails();
    const std::size_t termineVorher = termin();
    user->m_iNeuesStadionId = -1;
    user->m_aiStadionangebote = {0, 0, 0};
    user->m_uiStadionneubauZuschuss = 700'000;

    // A roof of no kind: nothing is built, and the grant stays.
    for (const std::uint8_t dach : {std::uint8_t{0}, std::uint8_t{7}, std::uint8_t{255}}) {
        user->StadionneubauGeldgeber(0, 1, dach);
        EXPECT_EQ(user->m_iNeuesStadionId, -1) << int{dach};
        EXPECT_EQ(Verwaltung<CStadion>().GetAnzahl(), stadien) << int{dach};
        EXPECT_EQ(user->m_uiStadionneubauZuschuss, 700'000u) << int{dach};
    }

    user->StadionneubauGeldgeber(0, 1, 3);
    const CStadion* neu = Finde<CStadion>(user->m_iNeuesStadionId);
    ASSERT_NE(neu, nullptr);
    int ueberdacht = 0;
    for (int block = 0; block < STADION_BLOECKE; ++block) {
        EXPECT_TRUE(neu->GetDach(block) == 0 || neu->GetDach(block) == 3) << block;
        ueberdacht += neu->GetDach(block) == 3;
    }
    EXPECT_GT(ueberdacht, 0);
    EXPECT_EQ(user->m_aiStadionangebote[2], 0);
    EXPECT_EQ(Verwaltung<CStadion>().GetAnzahl(), stadien + 1);
    const std::size_t termineNachher = termin();
    EXPECT_GT(termineNachher, termineVorher);
    EXPECT_EQ(user->GetAnzahlEMails(), mails + 1);

    // Chosen again while it waits: the same stadium, one appointment, one mail.
    const std::int32_t gewaehlt = user->m_iNeuesStadionId;
    user->m_uiStadionneubauZuschuss = 500'000;
    user->StadionneubauGeldgeber(2, 1, 4);
    EXPECT_EQ(user->m_iNeuesStadionId, gewaehlt);
    EXPECT_EQ(Verwaltung<CStadion>().GetAnzahl(), stadien + 1);
    EXPECT_EQ(termin(), termineNachher);
    EXPECT_EQ(user->GetAnzahlEMails(), mails + 1);
    EXPECT_EQ(user->m_uiStadionneubauZuschuss, 500'000u);

    termine->EntferneTermineVonArt(TerminArt::StadionneubauTermin);
    user->VerwerfeStadionprojekt();
}
