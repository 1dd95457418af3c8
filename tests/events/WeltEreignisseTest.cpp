// The events of a season and the start of the next in a German world, with a manager who answers their questions.

#include "support/Managerwelt.h"
#include "support/Schritte.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "support/Vorstand.h"

#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Ausschreibung.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/EreignisSpielberechnung.h"
#include "events/Ereignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/Stichtage.h"
#include "foundation/PackedData.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/UserListe.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "scripting/PythonBasis.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "spielkern/signale/SpielerSignale.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct SBeobachtet {
    // The general meeting: who led the opposition and who presided when he was asked.
    std::int32_t oppositionschef = -1;
    std::int32_t praesident = -1;
    // The club's board trust when the result arrived.
    int vertrauenBeimErgebnis = -1;
    // Job offers to any manager of the world.
    struct SAngebot {
        std::int32_t userId = -1;
        std::int32_t teamId = -1;
        // The same club's later offers that wait in the manager's queue when he turns it down: serial and day.
        std::vector<std::pair<std::int32_t, std::uint32_t>> spaeter;
    };
    std::vector<SAngebot> angebote;
    // Once set, the first club that offers a manager a job and has no later offer waiting gets one a fortnight on, so
    // that a turned-down club's later offer is there to end unasked whatever the draws of the pool were.
    bool zweitesAngebotPlanen = false;
    // The contracts offered to him.
    std::vector<std::int32_t> vertraege;
    // Verdicts by player: the first length announced, and whether he appealed.
    std::map<std::int32_t, std::pair<int, bool>> urteile;
    std::vector<std::pair<MannschaftspraemieTyp, float>> praemienAngebot;
};

SBeobachtet g_Beobachtet;

/// The manager's world of the suite, gone when the suite ends, so that no other suite finds its objects.
std::unique_ptr<CTestwelt> g_pWelt;

/// The steps of the suite's world, each a test's look at the world on its day.
CSchritte g_Schritte;

class EreignisseEinerWelt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        g_Beobachtet = {};
        g_Schritte.Vergiss();
        g_pWelt = NeueManagerwelt();
    }
    static void TearDownTestSuite() { g_pWelt.reset(); }
    /// The first test of the suite plays its world's steps in the order of their days.
    void SetUp() override;
};

CTestwelt& Welt() {
    CTestwelt& welt = *g_pWelt;
    if (welt.Antwort) return welt;
    // The contract talk and the general meeting need him in office through the season, whatever his results.
    welt.vorstandHaeltZuIhm = true;
    welt.Antwort = [&welt](Signal signal, void*) {
        IBefehlsHandler& befehle = *welt.logik->GetBefehlsHandler();
        SBeobachtet& b = g_Beobachtet;
        switch (signal) {
        case Signal::Jahreshauptversammlung: {
            const CVerein* verein = welt.Verein();
            const CAngestellte* gegner = verein->FindAngestellter(AufgabenTyp::Oppositionschef);
            const CAngestellte* praesident = verein->FindAngestellter(AufgabenTyp::Praesident);
            b.oppositionschef = gegner ? gegner->GetId() : -1;
            b.praesident = praesident ? praesident->GetId() : -1;
            befehle.Antworte(Wahlempfehlung::Praesident);
            return true;
        }
        case Signal::JahreshauptversammlungErgebnis:
            b.vertrauenBeimErgebnis = welt.Verein()->GetVorstandsvertrauen();
            return true;
        case Signal::Vereinsangebot: {
            CZornaSignalPacket paket = welt.empfangen.back().Paket();
            SBeobachtet::SAngebot angebot;
            if (paket.m_aiEmpfaenger.size() != 1 || !paket.Pop(angebot.teamId)) return false;
            angebot.userId = paket.m_aiEmpfaenger[0];
            if (CUser* user = GetUser(angebot.userId)) {
                const std::uint32_t heute = welt.logik->GetDatum()->GetJulianisch();
                for (const CEreignis* e : user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::Vereinsangebot))
                    if (static_cast<const CEreignisVereinsangebot*>(e)->GetTeamId() == angebot.teamId &&
                        e->GetDatum().GetJulianisch() > heute)
                        angebot.spaeter.emplace_back(e->GetSerial(), e->GetDatum().GetJulianisch());
                if (b.zweitesAngebotPlanen && angebot.spaeter.empty()) {
                    b.zweitesAngebotPlanen = false;
                    const CDatum spaeter = CDatum::AusJulianisch(heute + 14, 8);
                    angebot.spaeter.emplace_back(
                        user->Plane<CEreignisVereinsangebot>(spaeter, angebot.userId, angebot.teamId, false),
                        spaeter.GetJulianisch());
                }
            }
            // Every manager turns every club down.
            b.angebote.push_back(angebot);
            befehle.Antworte(std::uint8_t{0});
            return true;
        }
        case Signal::Trainervertragsangebot: {
            CZornaSignalPacket paket = welt.empfangen.back().Paket();
            std::int32_t vertragId = -1;
            if (!paket.Pop(vertragId)) return false;
            // He signs what his own club offers him.
            b.vertraege.push_back(vertragId);
            befehle.Antworte(vertragId);
            return true;
        }
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert: {
            CZornaSignalPacket paket = welt.empfangen.back().Paket();
            SSportgerichtUrteil urteil;
            if (!paket.Pop(urteil)) return false;
            // He appeals against the first verdict and accepts the others.
            const bool berufung = b.urteile.empty();
            b.urteile.try_emplace(urteil.spielerId, urteil.spiele, berufung);
            befehle.Antworte(std::uint8_t{berufung ? std::uint8_t{0} : std::uint8_t{1}});
            return true;
        }
        case Signal::Mannschaftspraemien: {
            CZornaSignalPacket paket = welt.empfangen.back().Paket();
            std::uint32_t anzahl = 0;
            if (!paket.Pop(anzahl)) return false;
            for (std::uint32_t i = 0; i < anzahl; ++i) {
                std::uint32_t art = 0;
                float betrag = 0;
                if (paket.Pop(art, betrag))
                    b.praemienAngebot.emplace_back(static_cast<MannschaftspraemieTyp>(art), betrag);
            }
            // The most generous of the five answers.
            befehle.Antworte(std::uint32_t{4});
            return true;
        }
        default: return false;
        }
    };
    return welt;
}

/// The calendar year in which the running season ends.
int SaisonendJahr(const CTestwelt& welt) {
    const CDatum& heute = *welt.logik->GetDatum();
    return heute.GetMonat() >= 7 ? heute.GetJahr() + 1 : heute.GetJahr();
}

} // namespace

static void ABonusAnswerGivenAsTheQuestionArrivesScalesTheBonusesAndBringsItsReaction() {
    CTestwelt& welt = Welt();
    const int jahr = welt.logik->GetDatum()->GetJahr();
    welt.Bis(CDatum(jahr, 8, 10).GetJulianisch());
    ASSERT_FALSE(g_Beobachtet.praemienAngebot.empty()) << "no bonus talk three weeks into the season";
    const CTeam* team = welt.User()->GetProfis();
    ASSERT_NE(team, nullptr);
    const auto& praemien = team->GetPraemien();
    ASSERT_EQ(praemien.size(), g_Beobachtet.praemienAngebot.size());
    for (std::size_t i = 0; i < praemien.size(); ++i) {
        EXPECT_EQ(praemien[i].m_eArt, g_Beobachtet.praemienAngebot[i].first);
        EXPECT_FLOAT_EQ(praemien[i].m_fBetrag, g_Beobachtet.praemienAngebot[i].second * 1.5f);
    }
    const auto reaktion = welt.Alle(Signal::MannschaftspraemienReaktion);
    ASSERT_EQ(reaktion.size(), 1u);
    EXPECT_EQ(reaktion[0]->Wert<std::int8_t>(), 5);
}
static void AContractTalkThatHeBooksExtendsHisContract() {
    CTestwelt& welt = Welt();
    welt.Bis(CDatum(SaisonendJahr(welt), 3, 1).GetJulianisch());
    CUser* user = welt.User();
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->GetVereinId(), welt.vereinId);
    const CTrainerVertrag* bisher = user->GetLaufenderVertrag();
    ASSERT_NE(bisher, nullptr);
    CDatum bisherBis;
    bisher->GetDatumBis(bisherBis);

    ASSERT_EQ(welt.BucheVertragsgespraech(), 1);
    const std::size_t vorher = g_Beobachtet.vertraege.size();
    welt.Spiele(16);
    ASSERT_GT(g_Beobachtet.vertraege.size(), vorher) << "the talk offered no contract";
    const CTrainerVertrag* neu = user->GetLaufenderVertrag();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetId(), g_Beobachtet.vertraege.back());
    CDatum neuBis;
    neu->GetDatumBis(neuBis);
    EXPECT_GT(neuBis.GetJulianisch(), bisherBis.GetJulianisch());
    EXPECT_EQ(user->GetVereinId(), welt.vereinId);
}

static void VotesOfTheYearStandUntilTheSeasonStartWhichEmptiesThemAndKeepsTheWinners() {
    CTestwelt& welt = Welt();
    ASSERT_NE(welt.User(), nullptr);
    const int jahr = SaisonendJahr(welt);
    welt.Bis(CDatum(jahr, 6, 30).GetJulianisch());

    const CLand* land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(12));
    ASSERT_NE(land, nullptr);
    const int n = land->GetErsteLiga()->GetAnzahlTeams();
    const int q = n / 4;
    for (const auto* liste : {&land->GetSpielerDesJahresListe(), &land->GetTrainerDesJahresListe()}) {
        ASSERT_EQ(liste->size(), 3u);
        const int v1 = (*liste)[0].m_iStimmen, v2 = (*liste)[1].m_iStimmen, v3 = (*liste)[2].m_iStimmen;
        // The winner has half the league's votes and up to a quarter more; three quarters of the rest are shared.
        EXPECT_GE(v1, 2 * q);
        EXPECT_LE(v1, 3 * q);
        EXPECT_EQ(v2 + v3, static_cast<int>((n - v1) * 0.75));
        EXPECT_GE(v2, v3);
    }
    EXPECT_EQ(land->GetSpielerDesJahresListe()[0].m_iId, land->GetSpielerDesJahres());
    EXPECT_EQ(land->GetTrainerDesJahresListe()[0].m_iId, land->GetTrainerDesJahres());
    EXPECT_NE(Finde<CSpieler>(land->GetSpielerDesJahres()), nullptr);
    const IPerson* trainer = welt.logik->GetPerson(land->GetTrainerDesJahres());
    ASSERT_NE(trainer, nullptr);
    EXPECT_EQ(land->GetTrainerDesJahresName(), trainer->GetVorname() + u" " + trainer->GetNachname());

    const int spieler = land->GetSpielerDesJahres(), trainerId = land->GetTrainerDesJahres();
    welt.Bis(CDatum(jahr, 7, 2).GetJulianisch());
    EXPECT_TRUE(land->GetSpielerDesJahresListe().empty());
    EXPECT_TRUE(land->GetTrainerDesJahresListe().empty());
    EXPECT_EQ(land->GetSpielerDesJahres(), spieler);
    EXPECT_EQ(land->GetTrainerDesJahres(), trainerId);
}

static void TheGeneralMeetingVotesOnTheManagersRecommendationAndMovesTheBoardsTrust() {
    CTestwelt& welt = Welt();
    const auto ergebnis = welt.Alle(Signal::JahreshauptversammlungErgebnis);
    ASSERT_EQ(welt.Alle(Signal::Jahreshauptversammlung).size(), 1u) << "one meeting a season";
    ASSERT_EQ(ergebnis.size(), 1u);
    const auto e = ergebnis[0]->Wert<SVersammlungsergebnis>();
    EXPECT_EQ(e.vereinId, welt.vereinId);
    // He backed the president: the outcome is one of the "with him" or "against him" bands, never "nobody".
    EXPECT_TRUE(e.ausgang >= 1 && e.ausgang <= 12);
    // The result comes an hour after the vote, and this world lifts the board's trust to 95 every hour.
    EXPECT_EQ(std::max(static_cast<int>(e.vertrauenNachher), 95), g_Beobachtet.vertrauenBeimErgebnis);
    constexpr int kAenderung[] = {-3, 3, 1, 0, -5, -3, -2, 4, 2, 0, -3, -2, -1};
    const int vorher = static_cast<int>(e.vertrauenVorher);
    const auto nachher = [&](int aenderung) { return std::clamp(vorher + aenderung, 0, 100); };
    // A lost campaign of the opposition costs four more; the trust stays within 0 and 100.
    EXPECT_TRUE(static_cast<int>(e.vertrauenNachher) == nachher(kAenderung[e.ausgang]) ||
                static_cast<int>(e.vertrauenNachher) == nachher(kAenderung[e.ausgang] - 4))
        << vorher << " -> " << static_cast<int>(e.vertrauenNachher);

    // A challenger who wins becomes president, and the president leads the opposition.
    const CAngestellte* praesident = welt.Verein()->FindAngestellter(AufgabenTyp::Praesident);
    ASSERT_NE(praesident, nullptr);
    EXPECT_EQ(praesident->GetId(), e.ausgang >= 7 ? g_Beobachtet.oppositionschef : g_Beobachtet.praesident);
}

static void AnAppealOrAnAcceptedVerdictDecidesTheBan() {
    CTestwelt& welt = Welt();
    if (g_Beobachtet.urteile.empty()) GTEST_SKIP() << "no verdict that could be appealed in this season";
    for (const auto& [spielerId, urteil] : g_Beobachtet.urteile) {
        const auto [spiele, berufung] = urteil;
        std::vector<SSportgerichtUrteil> schluss;
        for (const Signal s :
             {Signal::BerufungErfolgreich, Signal::BerufungAbgewiesen, Signal::SportgerichtRechtskraeftig})
            for (const auto* e : welt.Alle(s))
                if (const auto u = e->Wert<SSportgerichtUrteil>(); u.spielerId == spielerId) schluss.push_back(u);
        ASSERT_FALSE(schluss.empty()) << "the verdict on player " << spielerId << " was never final";
        if (berufung) {
            EXPECT_FALSE(welt.Alle(Signal::BerufungAngesetzt).empty());
            // A successful appeal takes one match off.
            EXPECT_TRUE(schluss.front().spiele == spiele || schluss.front().spiele + 1 == spiele);
        } else {
            EXPECT_EQ(schluss.front().spiele, spiele);
        }
    }
}

// In the first week of December the board of a lower-division club that stands on a promotion place, without
// promotion as its target, offers its manager bigger budgets for the promotion target; he says yes, and the club
// takes the proposed salary and transfer budgets and the target. Managers take such clubs at the end of November.
static void APromotionBudgetAcceptedByTheManagerSetsTheProposedBudgetsAndTheTarget() {
    CTestwelt& welt = Welt();
    const int jahr = SaisonendJahr(welt) - 1;
    welt.Bis(CDatum(jahr, 11, 27).GetJulianisch());
    const CLand* land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(12));
    ASSERT_NE(land, nullptr);
    std::map<std::int32_t, IVerein*> aufsteiger; // by manager
    for (int stufe = 1; stufe <= 3; ++stufe) {
        std::vector<ILiga*> ligen;
        land->GetLigenDerStufe(ligen, stufe);
        for (ILiga* liga : ligen) {
            std::vector<ITeam*> teams;
            liga->GetTeams(teams);
            for (ITeam* team : teams) {
                IVerein* verein = team->GetVerein();
                if (!verein || !verein->IstComputer() || team != verein->GetProfis() ||
                    !liga->IstAufstiegsplatzTeam(team->GetId()) || Zahl(team->GetSaisonziel()) == 2)
                    continue;
                if (const std::int32_t id = welt.NeuerManager(*verein, u"Aufsteiger", u"Max", true); id != -1)
                    aufsteiger[id] = verein;
            }
        }
    }
    ASSERT_FALSE(aufsteiger.empty()) << "no lower-division club on a promotion place below its target";

    struct SFrage {
        std::int32_t userId = -1;
        SBudgetaenderung block;
    };
    std::vector<SFrage> fragen;
    int bestaetigt = 0;
    const auto weiter = welt.Antwort;
    welt.Antwort = [&](Signal signal, void* daten) {
        // The answer is confirmed with the block as he answered it.
        if (SBudgetaenderung block; signal == Signal::BudgetaenderungBestaetigt && CTestwelt::Paket(daten).Pop(block))
            bestaetigt += (block.merkmale & SBudgetaenderung::kJa) != 0;
        if (signal != Signal::Budgetaenderung) return weiter(signal, daten);
        CZornaSignalPacket paket = CTestwelt::Paket(daten);
        SFrage frage;
        if (paket.m_aiEmpfaenger.size() != 1 || !aufsteiger.contains(paket.m_aiEmpfaenger[0]) ||
            !paket.Pop(frage.block) || !(frage.block.merkmale & SBudgetaenderung::kFrage))
            return weiter(signal, daten);
        frage.userId = paket.m_aiEmpfaenger[0];
        fragen.push_back(frage);
        SBudgetaenderung ja = frage.block;
        ja.merkmale =
            static_cast<std::uint8_t>((ja.merkmale & ~SBudgetaenderung::kAbgebrochen) | SBudgetaenderung::kJa);
        welt.befehle->Antworte(ja);
        return true;
    };
    welt.Bis(CDatum(jahr, 12, 9).GetJulianisch());
    welt.Antwort = weiter;

    ASSERT_FALSE(fragen.empty()) << aufsteiger.size() << " managers, no promotion question";
    EXPECT_EQ(bestaetigt, static_cast<int>(fragen.size()));
    for (const SFrage& frage : fragen) {
        SCOPED_TRACE(frage.userId);
        const SBudgetaenderung& b = frage.block;
        EXPECT_EQ(std::string(b.text.data()), "BUDGET_AENDERUNG_AUFSTIEG_MOEGLICH_FRAGE");
        EXPECT_EQ(std::string(b.textJa.data()), "BUDGET_AENDERUNG_AUFSTIEG_MOEGLICH_JA");
        // Five percent more salaries and more for transfers, rounded to three significant digits.
        EXPECT_GE(b.gehaltNachher, b.gehaltVorher);
        EXPECT_LE(b.gehaltNachher, b.gehaltVorher * 105 / 100 + b.gehaltVorher / 100);
        EXPECT_GE(b.transferNachher, b.transferVorher);
        IVerein* verein = aufsteiger.at(frage.userId);
        const IVereinskapital* finanzen = verein->GetVereinsbestandteileUser()->GetVereinskapital();
        EXPECT_EQ(finanzen->GetBudgets()[BudgetIndex(BudgetTyp::BUDGET_GEHALT)], b.gehaltNachher);
        EXPECT_EQ(finanzen->GetBudgets()[BudgetIndex(BudgetTyp::BUDGET_TRANSFER)], b.transferNachher);
        EXPECT_EQ(Zahl(verein->GetProfis()->GetSaisonziel()), 2);
    }
}

namespace {

/// An event as a loaded game holds it.
struct SGeladen {
    EreignisTyp typ;
    std::uint32_t tag;
    std::int32_t userId; ///< The manager whose queue holds it; -1 for the main queue.
};

/// Every event in the main queue and in the managers' queues, by serial.
std::map<std::int32_t, SGeladen> AlleEreignisse() {
    std::map<std::int32_t, SGeladen> alle;
    std::vector<std::pair<const CEreignisVerwaltung*, std::int32_t>> schlangen{{&GetLogik()->GetEreignisse(), -1}};
    for (CUser* user : AlleUser()) schlangen.emplace_back(&user->m_Ereignisse, user->GetId());
    for (const auto& [schlange, userId] : schlangen)
        schlange->FindeEreignis([&](const CEreignis& e) {
            alle[e.GetSerial()] = {e.GetTyp(), e.GetDatum().GetJulianisch(), userId};
            return false;
        });
    return alle;
}

/// Saves and loads the game, plays to the day or until `halt` holds, and checks that every event loaded with a date
/// before the day on which it stopped has run; the types of the loaded events.
std::set<EreignisTyp> LaufenNachDemLaden(
    CTestwelt& welt, std::uint32_t ende, const std::function<bool()>& halt = [] { return false; }) {
    std::set<EreignisTyp> typen;
    EXPECT_EQ(welt.Speichere(u"save\\ereignisse.sav"), 0u);
    EXPECT_EQ(welt.Lade(u"save\\ereignisse.sav"), 0);
    const std::map<std::int32_t, SGeladen> geladen = AlleEreignisse();
    EXPECT_FALSE(geladen.empty());
    welt.Bis(ende, halt);
    const std::uint32_t bis = welt.Tag();
    std::map<EreignisTyp, int> faellig, gelaufen;
    for (const auto& [serial, e] : geladen) {
        typen.insert(e.typ);
        if (e.tag >= bis) continue;
        const CUser* user = e.userId == -1 ? nullptr : GetUser(e.userId);
        const bool weg = e.userId == -1 ? GetLogik()->GetEreignisse().FindeMitSerial(serial) == nullptr
                                        : !user || user->FindeEigenesEreignis(serial) == nullptr;
        ++faellig[e.typ];
        gelaufen[e.typ] += weg;
        EXPECT_TRUE(weg) << "event " << serial << " of type " << Zahl(e.typ) << " due on day " << e.tag;
    }
    EXPECT_EQ(gelaufen, faellig);
    std::printf("%zu events of %zu types loaded, %zu types due before day %u, all run\n", geladen.size(), typen.size(),
                faellig.size(), bis);
    return typen;
}

/// Whether the main queue holds an event of the type.
bool Geplant(EreignisTyp typ) { return !GetLogik()->GetEreignisse().GetEreignisseVonTyp(typ).empty(); }

} // namespace

// Played last but one: the game is saved and loaded in winter, between the season's end and the next season's start,
// before the managers' season start, and again in the summer window, and every event that was queued then, in the
// main queue or in a manager's, runs on its date in the loaded world: through the season end and the next season
// start, and through the transfer window.
static void EveryEventQueuedWhenTheGameIsSavedRunsOnItsDateAfterTheLoad() {
    CTestwelt& welt = Welt();
    const int jahr = SaisonendJahr(welt);
    const int saisonstarts = welt.anzahl[Signal::Saisonstart];
    const std::uint32_t juli = CDatum(jahr, 7, 2).GetJulianisch();
    std::set<EreignisTyp> typen = LaufenNachDemLaden(welt, juli, [] { return Geplant(EreignisTyp::Saisonstart); });
    EXPECT_TRUE(Geplant(EreignisTyp::Saisonstart)) << "the season ended without a start being queued";
    const std::set<EreignisTyp> wechsel =
        LaufenNachDemLaden(welt, juli, [] { return Geplant(EreignisTyp::SaisonstartUser); });
    EXPECT_TRUE(wechsel.contains(EreignisTyp::Saisonstart));
    EXPECT_FALSE(Geplant(EreignisTyp::Saisonstart)) << "the loaded season start did not run";
    EXPECT_TRUE(Geplant(EreignisTyp::SaisonstartUser)) << "the season started without the managers' start";
    const std::set<EreignisTyp> start = LaufenNachDemLaden(welt, CDatum(jahr, 7, 10).GetJulianisch());
    EXPECT_TRUE(start.contains(EreignisTyp::SaisonstartUser));
    EXPECT_EQ(welt.anzahl[Signal::Saisonstart], saisonstarts + 1);
    ASSERT_NE(welt.User(), nullptr);
    const std::set<EreignisTyp> sommer = LaufenNachDemLaden(welt, CDatum(jahr, 8, 25).GetJulianisch());
    for (const auto* teil : {&wechsel, &start, &sommer}) typen.insert(teil->begin(), teil->end());
    std::printf("%zu event types in all:", typen.size());
    for (const EreignisTyp typ : typen) std::printf(" %u", Zahl(typ));
    std::printf("\n");
}

namespace {

/// An event that the test queued, where it lies and how its record read before the save.
struct SFall {
    EreignisTyp typ = EreignisTyp::Keines;
    const char* wie = "";
    std::int32_t serial = -1;
    std::int32_t userId = -1; ///< The manager whose queue holds it; -1 for the main queue.
    /// After its date: what it must have done.
    std::function<void()> wirkung;
    /// Right after the load: notes what the effect is measured against.
    std::function<void()> nachDemLaden;
    /// For an effect that later events move again: at the start of every hour while it waits, and once in the hour
    /// after it has run.
    std::function<void()> vorDemLauf, nachDemLauf;
    std::uint32_t tag = 0;
    Bytes bytes;
};

CEreignisVerwaltung& Schlange(std::int32_t userId) {
    return userId == -1 ? GetLogik()->GetEreignisse() : GetUser(userId)->m_Ereignisse;
}

/// The serials of the queue's events of that type.
std::set<std::int32_t> Serials(std::int32_t userId, EreignisTyp typ) {
    std::set<std::int32_t> serials;
    for (const CEreignis* e : Schlange(userId).GetEreignisseVonTyp(typ)) serials.insert(e->GetSerial());
    return serials;
}

/// The event of that type that `plane` queued, or -1.
std::int32_t Neues(std::int32_t userId, EreignisTyp typ, const std::function<void()>& plane) {
    const std::set<std::int32_t> vorher = Serials(userId, typ);
    plane();
    for (const std::int32_t serial : Serials(userId, typ))
        if (!vorher.contains(serial)) return serial;
    return -1;
}

bool HatEMail(const CUser& user, const std::string& key, std::uint32_t seit) {
    for (std::int32_t i = 0; i < user.GetAnzahlEMails(); ++i)
        if (const IEMail* mail = user.GetEMail(i); mail->GetKey() == key && mail->GetDatum().GetJulianisch() >= seit)
            return true;
    return false;
}

} // namespace

// Played last: every kind of event that the season did not leave queued at a save is made as the game makes it,
// through a manager's command where there is one, saved with the game, loaded, and run on its date in the loaded world,
// where it has its effect; its record reads back as it was written. Questions are answered through the command handler.
static void EveryOtherKindOfEventIsSavedInItsQueueLoadedAndRunsWithItsEffect() {
    CTestwelt& welt = Welt();
    // A manager who has lost his job meanwhile is followed by one who takes a club.
    if (!welt.User() || !welt.User()->GetProfis()) {
        ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    }
    ASSERT_TRUE(welt.Bereit());

    // Another manager is dismissed by his board; once he has left his club, the weekly look for a new job is queued.
    std::int32_t entlassenerId = -1, wiederholung = -1;
    for (CUser* u : AlleUser()) {
        if (entlassenerId != -1 || u->GetId() == welt.userId || !u->GetVereinObjekt()) continue;
        for (const bool gezaehlt : {true, false})
            if (entlassenerId == -1 && Neues(-1, EreignisTyp::Rausschmiss, [&] { u->Rausschmiss(gezaehlt); }) != -1)
                entlassenerId = u->GetId();
    }
    if (entlassenerId != -1) {
        const std::set<std::int32_t> vorher = Serials(-1, EreignisTyp::Rausschmiss);
        welt.Spiele(1);
        for (const std::int32_t serial : Serials(-1, EreignisTyp::Rausschmiss))
            if (!vorher.contains(serial)) wiederholung = serial;
        EXPECT_EQ(GetUser(entlassenerId)->GetVereinObjekt(), nullptr) << "the dismissed manager kept his club";
    }

    IBefehlsHandler& befehle = *welt.befehle;
    const std::int32_t userId = welt.userId;
    const std::int32_t vereinId = welt.vereinId;
    CUser* user = welt.User();
    CVerein* verein = welt.Verein();
    CTeam* profis = user->GetProfis();
    ASSERT_NE(profis, nullptr);
    CLand* land = CLand::GetLandByTyp(CTestwelt::kDeutschland);
    ASSERT_NE(land, nullptr);
    const std::int32_t landId = land->GetId();
    const std::uint32_t heute = welt.Tag();
    const auto tag = [&](int tage, int stunde) {
        return (Heute() + tage).MitOrdnung(static_cast<std::uint8_t>(stunde));
    };

    // The players that the cases use: a reserve of his own, and one of a computer club of his league.
    std::vector<CSpieler*> eigene = profis->Spieler();
    ASSERT_GE(eigene.size(), 4u);
    std::ranges::stable_sort(eigene, {}, [](const CSpieler* s) { return s->GetGrundStaerke(); });
    CTeam* gegner = nullptr;
    for (CVerein* v : Verwaltung<CVerein>())
        if (CTeam* t = v->IstComputer() ? GetTeam(v->GetProfisId()) : nullptr;
            !gegner && t && t->GetLigaObjekt() == profis->GetLigaObjekt() && t->Spieler().size() > 3)
            gegner = t;
    ASSERT_NE(gegner, nullptr);
    CSpieler* fremder = gegner->Spieler().back();

    std::vector<SFall> faelle;
    std::map<Signal, int> vorher;
    const auto fall = [&](EreignisTyp typ, const char* wie, std::int32_t serial, std::int32_t schlange,
                          std::function<void()> wirkung = {}) {
        EXPECT_NE(serial, -1) << "no event of type " << Zahl(typ) << " was queued (" << wie << ")";
        if (serial == -1) return;
        faelle.push_back({typ, wie, serial, schlange, std::move(wirkung)});
    };
    // The signal came after the event was queued.
    const auto kam = [&](Signal signal) {
        vorher.try_emplace(signal, welt.anzahl[signal]);
        return [&welt, &vorher, signal] {
            EXPECT_GT(welt.anzahl[signal], vorher.at(signal)) << "no signal " << Zahl(signal);
        };
    };
    const auto morgens = [&](int ab) {
        for (int i = ab; i < ab + 14; ++i)
            if (const STerminPosition p{Heute() + i, STerminPosition::kMorgen}; user->GetTermineObjekt()->IstFrei(p, 1))
                return p;
        return STerminPosition{Heute() + ab, STerminPosition::kMorgen};
    };

    // Those that end at once, and were only ever saved by older games.
    fall(EreignisTyp::AutoSave, "constructor", PlaneEreignis<CEreignisAutoSave>(tag(1, 3)), -1);
    fall(EreignisTyp::VertragsAssistent, "constructor", PlaneEreignis<CEreignisVertragsAssistent>(tag(1, 3)), -1);
    fall(EreignisTyp::SpielerStaerkeAnpassungMeldung, "constructor",
         PlaneEreignis<CEreignisSpielerStaerkeAnpassungMeldung>(tag(1, 3)), -1);
    fall(EreignisTyp::SaisonendePraesidentengespraech, "constructor",
         PlaneEreignis<CEreignisSaisonendePraesidentengespraech>(tag(1, 3), 77), -1);
    fall(EreignisTyp::LaenderspielUserStadionbestimmung, "constructor",
         PlaneEreignis<CEreignisLaenderspielUserStadionbestimmung>(tag(1, 3), 1, 2, 3, 4,
                                                                   std::vector<CDatum>{tag(9, 0), tag(12, 0)}),
         -1);

    // The world's own.
    // Each election adds its three places to the country's list, which the season start empties.
    {
        const auto trainer = std::make_shared<std::size_t>(0), spieler = std::make_shared<std::size_t>(0);
        fall(EreignisTyp::WahlZumTrainerDesJahres, "constructor, as the honours' appointment",
             PlaneEreignis<CEreignisWahlZumTrainerDesJahres>(tag(2, 10), landId), -1, [landId, trainer] {
                 const CLand* l = Finde<CLand>(landId);
                 EXPECT_GE(l->GetTrainerDesJahresListe().size(), *trainer + 3);
                 EXPECT_NE(GetLogik()->GetPerson(l->GetTrainerDesJahres()), nullptr);
             });
        faelle.back().nachDemLaden = [landId, trainer] {
            *trainer = Finde<CLand>(landId)->GetTrainerDesJahresListe().size();
        };
        fall(EreignisTyp::WahlZumSpielerDesJahres, "constructor, as the honours' appointment",
             PlaneEreignis<CEreignisWahlZumSpielerDesJahres>(tag(2, 10), landId), -1, [landId, spieler] {
                 const CLand* l = Finde<CLand>(landId);
                 EXPECT_GE(l->GetSpielerDesJahresListe().size(), *spieler + 3);
                 EXPECT_NE(Finde<CSpieler>(l->GetSpielerDesJahres()), nullptr);
             });
        faelle.back().nachDemLaden = [landId, spieler] {
            *spieler = Finde<CLand>(landId)->GetSpielerDesJahresListe().size();
        };
    }
    fall(EreignisTyp::Sportgala, "constructor, as the honours' appointment",
         PlaneEreignis<NSpielkern_dll::CEreignisSportgala>(tag(3, 19), land->GetId()), -1, kam(Signal::Sportgala));
    fall(EreignisTyp::Dopingpruefung, "constructor, as a league's doping round for one team",
         PlaneEreignis<CEreignisDopingpruefung>(tag(2, 9), profis->GetLigaId(), gegner->GetId()), -1);
    fall(EreignisTyp::EigenerVerein, "constructor, as the monthly own-club step",
         PlaneEreignis<NSpielkern_dll::CEreignisEigenerVerein>(tag(2, 4)), -1,
         [] { EXPECT_TRUE(Geplant(EreignisTyp::EigenerVerein)) << "the monthly step was not queued again"; });
    {
        const CDatum ende(Heute().GetJahr() + 2, 6, 30);
        const std::int32_t spielerId = fremder->GetId(), fremderVerein = gegner->GetVereinId();
        fall(EreignisTyp::Kuendigung, "constructor, as a club's notice",
             PlaneEreignis<CEreignisKuendigung>(tag(2, 0), spielerId, fremderVerein, ende, false), -1,
             [spielerId, ende] {
                 const CSpieler* spieler = Finde<CSpieler>(spielerId);
                 ASSERT_NE(spieler, nullptr);
                 ASSERT_NE(spieler->GetAktuellerVertrag(), nullptr);
                 EXPECT_EQ(spieler->GetAktuellerVertrag()->GetDatumBis(), ende.GetJulianisch());
             });
    }
    {
        const std::int32_t heimId = profis->GetId(), gastId = gegner->GetId();
        const CDatum anstoss = tag(3, 15);
        fall(EreignisTyp::Freundschaftsspiel, "constructor, as an agreed friendly",
             PlaneEreignis<CEreignisFreundschaftsspiel>(anstoss, heimId, gastId, 5000), -1, [heimId, gastId, anstoss] {
                 CPackedData::Spiele spiele;
                 GetSpielberichte().GetSpieleVonTeam(heimId, spiele, true);
                 const bool gespielt = std::ranges::any_of(spiele, [&](const ISpielbericht* s) {
                     return s->GetTeam2Id() == gastId &&
                            static_cast<std::uint32_t>(s->GetDatum()) == anstoss.GetJulianisch();
                 });
                 EXPECT_TRUE(gespielt) << "the friendly was not played";
             });
    }
    // Those that come back every week.
    const auto folgt = [](EreignisTyp typ, std::int32_t serial) {
        return [typ, serial] {
            const std::set<std::int32_t> serials = Serials(-1, typ);
            EXPECT_TRUE(!serials.empty() && *serials.rbegin() > serial) << "not queued again";
        };
    };
    {
        const std::int32_t suche = PlaneEreignis<CEreignisTalentsucher>(tag(2, 11), gegner->GetVereinId());
        fall(EreignisTyp::Talentsucher, "constructor, as a club's weekly search", suche, -1,
             folgt(EreignisTyp::Talentsucher, suche));
        const std::int32_t woche =
            PlaneEreignis<CEreignisAmateurtrainer>(tag(2, 0), verein->GetAmateureId(), TrainingsTyp::Kopfball);
        fall(EreignisTyp::Amateurtrainer, "constructor, as the amateur coach's week", woche, -1,
             folgt(EreignisTyp::Amateurtrainer, woche));
    }
    fall(EreignisTyp::Torwarttraining, "constructor, as the week's goalkeeper training",
         user->Plane<CEreignisTorwarttraining>(tag(2, 10), vereinId), userId);
    fall(EreignisTyp::SignalSenden, "a signal planned for a later hour",
         Neues(-1, EreignisTyp::SignalSenden,
               [&] { ::GetSignal()->PlaneSignalInStunden(Signalpaket(Signal::JohnDoe, userId), 30); }),
         -1, kam(Signal::JohnDoe));

    // The manager's.
    fall(EreignisTyp::SpielerVermittler, "constructor, as a hired agent's find",
         user->Plane<CEreignisSpielerVermittler>(tag(2, 9), userId, fremder->GetId(), 3), userId, [&welt, heute] {
             EXPECT_TRUE(HatEMail(*welt.User(), "SPIELERVERMITTLER_HAT_FELDSPIELER_GEFUNDEN", heute) ||
                         HatEMail(*welt.User(), "SPIELERVERMITTLER_HAT_TORHUETER_GEFUNDEN", heute));
         });
    // Only a player guilty of the gravest breach can be released; a contract left to run is paid off the next day.
    fall(EreignisTyp::ReaktionRausschmissSpieler, "constructor, as a release with a severance pay",
         user->Plane<CEreignisReaktionRausschmissSpieler>(tag(1, 13), eigene[0]->GetId(), 250000, vereinId), userId,
         kam(Signal::Spielerabfindung));
    fall(EreignisTyp::Autogrammstunde, "command: book an autograph session",
         Neues(userId, EreignisTyp::Autogrammstunde,
               [&] { befehle.Sende(Adressat::User, userId, UserBefehl::Autogrammstunde, morgens(2)); }),
         userId, kam(Signal::Autogrammstunde));
    {
        SEinzelgespraechBefehl gespraech;
        gespraech.spielerId = eigene[1]->GetId();
        // A talk is booked only on a free midday: the first from the third day on.
        int tage = 3;
        while (tage < 17 && !user->GetTermineObjekt()->IstFrei(STerminPosition{Heute() + tage, 1}, 1)) ++tage;
        gespraech.datum = tag(tage, 13);
        fall(EreignisTyp::EinzelgespraechMitSpieler, "command: book a talk with a player",
             Neues(userId, EreignisTyp::EinzelgespraechMitSpieler,
                   [&] { befehle.Sende(Adressat::User, userId, UserBefehl::Einzelgespraech, gespraech); }),
             userId, kam(Signal::EinzelgespraechThemen));
    }
    fall(EreignisTyp::ProbetrainingSpielerZustimmung, "command: invite a player to a trial",
         Neues(userId, EreignisTyp::ProbetrainingSpielerZustimmung,
               [&] { befehle.Sende(Adressat::User, userId, UserBefehl::Probetraining, fremder->GetId()); }),
         userId, kam(Signal::ProbetrainingSpielerAntwort));
    fall(EreignisTyp::ProbetrainingVereinZustimmung, "constructor, as a player's consent to a trial",
         user->Plane<CEreignisProbetrainingVereinZustimmung>(tag(4, 0), userId, gegner->Spieler()[1]->GetId()), userId,
         kam(Signal::ProbetrainingVereinAntwort));
    {
        const std::int32_t spielerId = gegner->Spieler()[2]->GetId();
        profis->AddProbetrainingSpieler(spielerId);
        fall(EreignisTyp::ProbetrainingComputer, "constructor, as a club's consent to a trial",
             user->Plane<CEreignisProbetrainingComputer>(tag(4, 16), userId, spielerId, profis->GetId(), false), userId,
             [vereinId, spielerId] {
                 const auto* teile = GetVereinsbestandteileUser(Finde<CVerein>(vereinId));
                 ASSERT_NE(teile, nullptr);
                 EXPECT_TRUE(std::ranges::any_of(teile->GetProbetrainingsberichte(), [&](const auto& b) {
                     return b.m_iSpielerId == spielerId;
                 })) << "the trial left no report";
             });
    }
    fall(EreignisTyp::Veranstaltungen, "command: arrange a club event",
         Neues(userId, EreignisTyp::Veranstaltungen,
               [&] {
                   STerminBefehl veranstaltung;
                   // A whole day's event is booked only on a day free from morning to evening.
                   int tage = 5;
                   while (tage < 19 &&
                          !user->GetTermineObjekt()->IstFrei(STerminPosition{Heute() + tage, STerminPosition::kMorgen},
                                                             GetKalenderKategorie(TerminArt::ErsteVeranstaltung)))
                       ++tage;
                   veranstaltung.position = STerminPosition{Heute() + tage, STerminPosition::kMorgen};
                   veranstaltung.position.datum = veranstaltung.position.datum.MitOrdnung(0);
                   veranstaltung.wert = Zahl(TerminArt::ErsteVeranstaltung);
                   befehle.Sende(Adressat::User, userId, UserBefehl::Veranstaltung, veranstaltung);
               }),
         userId, kam(Signal::Veranstaltung));
    fall(EreignisTyp::JohnDoe, "constructor, as a booked meeting with the contact",
         user->Plane<CEreignisJohnDoe>(tag(4, 20), userId), userId, kam(Signal::JohnDoe));
    fall(EreignisTyp::StadionneubauAngebote, "constructor, as a request for offers",
         user->Plane<CEreignisStadionneubauAngebote>(tag(4, 10), userId, NeubauGroesse::Groesser), userId,
         [&welt, heute] { EXPECT_TRUE(HatEMail(*welt.User(), "EMAIL_STADIONNAUBAU_ANGEBOTE", heute)); });
    {
        // Offers for another manager whose club could build, asked in this manager's queue or in the main queue,
        // reach the other manager neither as offers nor as mail: he asked for none.
        CUser* bauherr = nullptr;
        for (CUser* u : AlleUser()) {
            const CVerein* v = u->GetVereinObjekt();
            const CTeam* t = v ? GetTeam(v->GetProfisId()) : nullptr;
            if (!bauherr && u->GetId() != userId && u->GetId() != entlassenerId && v && v->GetStadionFuer(true) &&
                v->FindAngestellter(AufgabenTyp::Praesident) && t && t->GetLigaObjekt())
                bauherr = u;
        }
        if (bauherr) {
            const std::int32_t bauherrId = bauherr->GetId();
            const auto unangetastet = [bauherrId, heute, angebote = bauherr->m_aiStadionangebote] {
                const CUser* const u = GetUser(bauherrId);
                ASSERT_NE(u, nullptr);
                EXPECT_FALSE(HatEMail(*u, "EMAIL_STADIONNAUBAU_ANGEBOTE", heute));
                EXPECT_EQ(u->m_aiStadionangebote, angebote);
            };
            fall(EreignisTyp::StadionneubauAngebote, "constructor, as another manager's request in this one's queue",
                 user->Plane<CEreignisStadionneubauAngebote>(tag(4, 10), bauherrId, NeubauGroesse::Groesser), userId,
                 unangetastet);
            fall(EreignisTyp::StadionneubauAngebote, "constructor, as another manager's request in the main queue",
                 PlaneEreignis<CEreignisStadionneubauAngebote>(tag(4, 10), bauherrId, NeubauGroesse::Groesser), -1,
                 unangetastet);
        } else {
            ADD_FAILURE() << "no other manager's club could build";
        }
    }
    fall(EreignisTyp::UserStadionneubauFertigstellung, "constructor",
         user->Plane<CEreignisUserStadionneubauFertigstellung>(tag(4, 10), userId), userId);
    fall(EreignisTyp::EintrittspreiseFestlegen, "constructor, as a cup draw",
         user->Plane<CEreignisEintrittspreiseFestlegen>(tag(4, 10), userId, -1, true), userId);
    {
        // A tour of a region with clubs: its friendlies, each of which the tour's plan keeps, and its last day, which
        // pays its fee.
        SMarketingtour tour;
        for (std::int32_t region = 0; region < 16 && tour.m_iRegion == -1; ++region)
            for (const auto typ : GetLaenderDerRegion(region))
                if (const CLand* l = CLand::GetLandByTyp(typ); l && l->GetId() != landId && !l->GetVereine().empty())
                    tour.m_iRegion = region;
        // After the other appointments of these weeks, which a tour would cancel.
        tour.m_iStartTag = static_cast<std::int32_t>(heute) + 16;
        tour.m_iEndTag = tour.m_iStartTag + 12;
        const std::set<std::int32_t> vorherSpiele = Serials(-1, EreignisTyp::Freundschaftsspiel);
        const std::int32_t ende = Neues(-1, EreignisTyp::Marketingtour, [&] {
            befehle.Sende(Adressat::VereinsbestandteileUser, verein->GetVereinsbestandteileUserId(),
                          VereinsbestandteileBefehl::Marketingtour, tour);
        });
        std::int32_t tourspiele = 0, erstes = -1;
        for (const std::int32_t serial : Serials(-1, EreignisTyp::Freundschaftsspiel))
            if (!vorherSpiele.contains(serial)) {
                ++tourspiele;
                if (erstes == -1) erstes = serial;
            }
        EXPECT_GT(tourspiele, 0) << "a tour of region " << tour.m_iRegion << " without friendlies";
        const auto gespielt = [vereinId, tourspiele] {
            const SMarketingtour* plan = GetVereinsbestandteileUser(Finde<CVerein>(vereinId))->GetMarketingtour();
            EXPECT_EQ(std::ranges::count_if(plan->m_aiSpielIds, [](std::int32_t id) { return id != -1; }), tourspiele)
                << "the tour's plan lost friendlies that were saved before they were played";
        };
        fall(EreignisTyp::Freundschaftsspiel, "command: a marketing tour (its friendlies)", erstes, -1, gespielt);
        fall(EreignisTyp::Marketingtour, "command: a marketing tour (its last day)", ende, -1, [&welt, heute] {
            EXPECT_TRUE(HatEMail(*welt.User(), "MARKETINGTOUR_MAIL", heute) ||
                        HatEMail(*welt.User(), "MARKETINGTOUR_BONUS_MAIL", heute));
        });
    }
    {
        // The salary budget as the raise found and left it: the board's reviews of the weeks after it raise it again.
        const auto vorher = std::make_shared<std::int64_t>(0);
        const auto nachher = std::make_shared<std::optional<std::int64_t>>();
        const auto gehalt = [vereinId] {
            return GetFinanzen(Finde<CVerein>(vereinId))->GetBudget(BudgetTyp::BUDGET_GEHALT);
        };
        fall(EreignisTyp::BoersengangBudgetaufstockung, "constructor, as a flotation",
             user->Plane<CEreignisBoersengangBudgetaufstockung>(tag(1, 10), vereinId), userId, [vorher, nachher] {
                 ASSERT_TRUE(nachher->has_value()) << "the raise was never seen to run";
                 EXPECT_EQ(**nachher, static_cast<std::int64_t>(static_cast<double>(*vorher) * 1.2));
             });
        faelle.back().vorDemLauf = [vorher, gehalt] { *vorher = gehalt(); };
        faelle.back().nachDemLauf = [nachher, gehalt] { *nachher = gehalt(); };
    }
    {
        SGebot gebot;
        gebot.m_u8Laufzeit = 1;
        gebot.m_fFaktor = 1.0f;
        gebot.m_i16Chance = 0;
        // The agency answers the bid that the club has made on one of the tenders offered to its manager.
        const std::vector<std::int32_t> angebote = CAusschreibung::GetFuerUser(userId);
        ASSERT_FALSE(angebote.empty());
        gebot.m_iAusschreibungId = angebote.front();
        CAusschreibung::GetGebote(vereinId).push_back(gebot.m_iAusschreibungId);
        fall(EreignisTyp::AusschreibungEntscheidung, "constructor, as a bid on a tender",
             PlaneEreignis<CEreignisAusschreibungEntscheidung>(tag(4, 10), vereinId, gebot), -1, [&welt, heute] {
                 EXPECT_TRUE(HatEMail(*welt.User(), "FANAGENTUR_ANTWORT_NEGATIV", heute)) << "the refusal was not told";
             });
    }

    {
        const CSponsor* partner = nullptr;
        for (CWerbepartner* p : Verwaltung<CWerbepartner>())
            if (const auto* sponsor = dynamic_cast<const CSponsor*>(p);
                !partner && sponsor && sponsor->GetLandId() == profis->GetLandId() && sponsor->GetKlasse() == 0)
                partner = sponsor;
        ASSERT_NE(partner, nullptr);
        const std::int32_t partnerId = partner->GetId();
        fall(EreignisTyp::StadionnameAngebot, "constructor, as the weekly search for a name's buyer",
             PlaneEreignis<CEreignisStadionnameAngebot>(tag(3, 8), userId, partnerId), -1, [partnerId] {
                 bool vertrag = false;
                 for (const CStadionnamevertrag* v : Verwaltung<CStadionnamevertrag>())
                     vertrag |= v->GetPartnerId() == partnerId;
                 EXPECT_TRUE(vertrag) << "the accepted offer made no naming contract";
             });
    }
    // The board sells the name for a manager a year in his job whose team meets its goal.
    fall(EreignisTyp::StadionnameVerkauf, "command: sell the stadium's name",
         Neues(-1, EreignisTyp::StadionnameVerkauf,
               [&] {
                   ASSERT_TRUE(ErfuelleVorstandsbedingungen(*user));
                   befehle.Sende(Adressat::User, userId, UserBefehl::StadionnamenVerkauf);
               }),
         -1);
    {
        // An offer is made only for a kind of contract that a team lacks, or that ends this season in its last weeks:
        // the first manager, his or another, whose team has such a place to fill.
        std::int32_t angebotId = -1;
        CUser* bewerber = nullptr;
        std::vector<CUser*> manager = AlleUser();
        std::ranges::stable_partition(manager, [&](const CUser* u) { return u->GetId() == userId; });
        for (CUser* u : manager) {
            for (int art = 1; art <= 4 && angebotId == -1 && u->GetProfis(); ++art) {
                CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(u->GetProfis()->GetId(),
                                                                        static_cast<WerbevertragArt>(art), u->GetId());
                // One laid before him already, and not yet settled, is asked about again.
                if (!angebot || angebot->IstAbgelehnt() || angebot->IstAngenommen()) continue;
                angebot->SetVorgelegt(true);
                angebotId = angebot->GetId();
                bewerber = u;
            }
            if (bewerber) break;
        }
        EXPECT_NE(bewerber, nullptr) << "no team of a manager has a place for an advertising contract";
        if (bewerber)
            fall(EreignisTyp::Sponsorverhandlung, "constructor, as the week's advertising offers",
                 bewerber->Plane<CEreignis_Sponsorverhandlung>(tag(2, 14), 0, angebotId), bewerber->GetId(),
                 [angebotId] {
                     const CWerbeangebot* angebot = Finde<CWerbeangebot>(angebotId);
                     EXPECT_TRUE(!angebot || angebot->IstAbgelehnt()) << "the declined offer stands";
                 });
    }
    {
        const STerminPosition position = morgens(6);
        const std::int32_t bewerber = gegner->GetVereinId();
        fall(EreignisTyp::VereinsVerhandlung, "constructor, as a booked job interview",
             user->Plane<CEreignisVereinsVerhandlung>(position.datum.MitOrdnung(8), userId, bewerber, false), userId,
             [&welt, vereinId, gefragt = kam(Signal::Vereinsverhandlung)] {
                 gefragt();
                 EXPECT_EQ(welt.User()->GetVereinId(), vereinId) << "he left on a refusal";
             });
    }
    fall(EreignisTyp::Vereinsangebot, "constructor, as the pool's offer of the week",
         user->Plane<CEreignisVereinsangebot>(tag(5, 10), userId, gegner->GetId(), false), userId);
    {
        const std::int32_t art = 1;
        fall(EreignisTyp::UserFortbildung, "command: book a course",
             Neues(userId, EreignisTyp::UserFortbildung,
                   [&] {
                       // He has saved up for it.
                       welt.User()->AddPrivatgeld(100000);
                       for (std::int32_t kurs = art; kurs <= 6; ++kurs)
                           if (befehle.Sende(Adressat::User, userId, UserBefehl::Fortbildung, kurs) == 1) return;
                       ADD_FAILURE() << "no course he could pay for, with " << welt.User()->GetPrivatvermoegen();
                   }),
             userId, [&welt] {
                 EXPECT_FALSE(welt.User()->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::UserFortbildungEnde).empty())
                     << "the course has no end";
             });
        const CDatum beginn = Heute().NaechstesQuartal();
        fall(EreignisTyp::UserFortbildungEnde, "constructor, as a course's end",
             user->Plane<CEreignisUserFortbildungEnde>((beginn + 1).MitOrdnung(20), userId), userId,
             [&welt] { EXPECT_EQ(welt.User()->GetFortbildungsart(), 0); });
    }
    if (CWerbevertrag* vertrag = profis->GetHauptsponsorVertragObjekt();
        vertrag && !vertrag->IstTerminGehalten() && !vertrag->HatSaisonaktion()) {
        const std::int32_t vertragId = vertrag->GetId();
        fall(EreignisTyp::SponsorenTermin, "the sponsor appointment command's booking",
             Neues(userId, EreignisTyp::SponsorenTermin,
                   [&] { user->BucheSponsorentermin(vertragId, morgens(7), Zahl(SponsorenterminArt::Besuch)); }),
             userId, [vertragId, gemeldet = kam(Signal::SponsorenterminErfolg)] {
                 gemeldet();
                 const CWerbevertrag* v = Finde<CWerbevertrag>(vertragId);
                 ASSERT_NE(v, nullptr);
                 EXPECT_TRUE(v->HatSaisonaktion());
             });
    }
    fall(EreignisTyp::FanClubTreffen, "command: meet the fan clubs",
         Neues(userId, EreignisTyp::FanClubTreffen,
               [&] { befehle.Sende(Adressat::User, userId, UserBefehl::Fanclubtreffen, morgens(8)); }),
         userId);
    fall(EreignisTyp::Wochenereignis, "constructor, as a script's weekly event",
         user->Plane<CEreignisWochenereignis>(tag(5, 13), NSkript::Aufruftext("Team_Mannschaftsabend"), userId), userId,
         kam(Signal::SkriptEreignis));
    for (const bool ende : {false, true}) {
        STrainingslagerBefehl buchung;
        buchung.m_iAngebot = 0;
        buchung.m_Beginn = tag(6, 9);
        buchung.m_Ende = tag(9, 9);
        const std::set<std::int32_t> vorherLager = Serials(userId, EreignisTyp::Trainingslager);
        if (!ende) befehle.Sende(Adressat::Team, profis->GetId(), TeamBefehl::BucheTrainingslager, buchung);
        const std::vector<CEreignis*> lager = user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::Trainingslager);
        std::int32_t serial = -1;
        for (const CEreignis* e : lager)
            if (!vorherLager.contains(e->GetSerial()) || ende)
                if (e->GetDatum() == (ende ? buchung.m_Ende : buchung.m_Beginn)) serial = e->GetSerial();
        fall(EreignisTyp::Trainingslager, ende ? "command: book a training camp (its end)" : "command: book a camp",
             serial, userId, ende ? kam(Signal::TrainingslagerEnde) : std::function<void()>([&welt, heute] {
                 EXPECT_TRUE(HatEMail(*welt.User(), "EMAIL_TRAININGSLAGER_BEGINN", heute)) << "the camp did not begin";
             }));
    }
    if (!verein->FindAngestellter(AufgabenTyp::Spielerbeobachter)) {
        std::vector<CAngestellte*> frei;
        land->GetFreieAngestellte(frei, AufgabenTyp::Spielerbeobachter);
        if (!frei.empty())
            befehle.Sende(Adressat::User, userId, UserBefehl::PersonalSofortEinstellen, frei.front()->GetId());
    }
    if (CAngestellte* scout = verein->FindAngestellter(AufgabenTyp::Spielerbeobachter)) {
        SBeobachtungsAuftrag auftrag;
        auftrag.m_iSpielerId = fremder->GetId();
        auftrag.m_iScoutId = scout->GetId();
        auftrag.m_u8Wochen = 1;
        const std::int32_t scoutId = scout->GetId();
        fall(EreignisTyp::ScoutUser, "command: send the scout to sound a player out",
             Neues(userId, EreignisTyp::ScoutUser,
                   [&] { befehle.Sende(Adressat::Verein, vereinId, VereinBefehl::Transfervorbereitung, auftrag); }),
             userId, [scoutId] {
                 const CAngestellte* s = Finde<CAngestellte>(scoutId);
                 ASSERT_NE(s, nullptr);
                 EXPECT_EQ(s->GetAufgabe(), Aufgabe::Keine) << "the scout is still away";
             });
    } else {
        ADD_FAILURE() << "his club has no scout";
    }
    {
        CSpieler* verletzt = nullptr;
        for (CSpieler* s : Verwaltung<CSpieler>())
            if (!verletzt && s->GetVerletzungObjekt() && s->GetTeamObjekt()) verletzt = s;
        if (verletzt) {
            fall(EreignisTyp::Operation, "constructor, as an injury's treatment",
                 PlaneEreignis<CEreignisOperation>(tag(2, 10), verletzt->GetId()), -1);
        } else {
            ADD_FAILURE() << "nobody is injured";
        }
    }
    if (CAngestellte* kotrainer = verein->FindAngestellter(AufgabenTyp::Cotrainer))
        fall(EreignisTyp::AngestellteFortbildung, "constructor, as a staff course's end",
             PlaneEreignis<CEreignisAngestellteFortbildung>(tag(5, 18), kotrainer->GetId()), -1);
    {
        std::vector<SNationalspielerAbstellung> abstellungen(1);
        abstellungen[0].spielerId = eigene.back()->GetId();
        abstellungen[0].nationalteamId = eigene.back()->GetNationalteamId();
        abstellungen[0].einberufung = heute;
        abstellungen[0].spieltag = heute;
        fall(EreignisTyp::UserSpielerRueckkehrNationalteam, "constructor, as a call-up's end",
             user->Plane<CEreignisUserSpielerRueckkehrNationalteam>(tag(3, 12), userId, abstellungen), userId);
    }
    fall(EreignisTyp::Budgetaenderung, "constructor, as the board's weekly budget review (promotion question)",
         user->Plane<CEreignisBudgetaenderung>(tag(3, 0), userId, BudgetAnlass::AufstiegMoeglich, -1), userId,
         kam(Signal::BudgetaenderungBestaetigt));
    fall(EreignisTyp::UserVerhandlung, "constructor, as two managers' fee talks",
         PlaneEreignis<CEreignisUserVerhandlung>(tag(3, 11), vereinId, gegner->GetVereinId(), eigene[2]->GetId()), -1,
         [gefragt = kam(Signal::UserAbloeseverhandlung), weitergegeben = kam(Signal::AngebotKaeufer)] {
             gefragt();
             // His answer is passed on to the other side.
             weitergegeben();
         });

    {
        // Leaving a club he no longer has would cost him merit points and rewrite how his last job ended.
        const auto verdienst = std::make_shared<std::int32_t>(0);
        const auto station = std::make_shared<SKarriereStation::Ende>();
        fall(EreignisTyp::Rausschmiss, "the board's dismissal, its weekly repeat", wiederholung, -1,
             [entlassenerId, verdienst, station] {
                 CUser* entlassen = GetUser(entlassenerId);
                 ASSERT_NE(entlassen, nullptr);
                 EXPECT_EQ(entlassen->m_iVerdienstpunkte, *verdienst);
                 ASSERT_NE(entlassen->GetAktuelleStation(), nullptr);
                 EXPECT_EQ(entlassen->GetAktuelleStation()->m_eEnde, *station);
             });
        if (!faelle.empty() && faelle.back().typ == EreignisTyp::Rausschmiss)
            faelle.back().nachDemLaden = [entlassenerId, verdienst, station] {
                CUser* entlassen = GetUser(entlassenerId);
                *verdienst = entlassen->m_iVerdienstpunkte;
                if (entlassen->GetAktuelleStation()) *station = entlassen->GetAktuelleStation()->m_eEnde;
            };
    }

    ASSERT_FALSE(faelle.empty());
    for (SFall& f : faelle) {
        const CEreignis* e = Schlange(f.userId).FindeMitSerial(f.serial);
        ASSERT_NE(e, nullptr) << "type " << Zahl(f.typ);
        f.tag = e->GetDatum().GetJulianisch();
        f.bytes = Gespeichert(*e);
    }
    // Two kinds keep no record beyond their type: loaded, they have neither date nor serial, and end on the next turn.
    const auto ohneRecord = [](EreignisTyp typ) {
        return typ == EreignisTyp::VertragsAssistent || typ == EreignisTyp::SpielerStaerkeAnpassungMeldung;
    };

    EXPECT_EQ(welt.Speichere(u"save\\alle.sav"), 0u);
    EXPECT_EQ(welt.Lade(u"save\\alle.sav"), 0);
    std::uint32_t ende = heute;
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << Zahl(f.typ) << ", " << f.wie);
        if (ohneRecord(f.typ)) {
            EXPECT_TRUE(f.bytes.empty());
            EXPECT_EQ(Serials(f.userId, f.typ).size(), 1u) << "not in its queue after the load";
            continue;
        }
        const CEreignis* e = Schlange(f.userId).FindeMitSerial(f.serial);
        ASSERT_NE(e, nullptr) << "not in its queue after the load";
        EXPECT_EQ(e->GetTyp(), f.typ);
        EXPECT_EQ(Gespeichert(*e), f.bytes) << "read back otherwise than it was saved";
        if (f.nachDemLaden) f.nachDemLaden();
        ende = std::max(ende, f.tag + 1);
    }

    // His answers: he takes the annual naming offer, declines the advertising offer and the job, takes a talk's first
    // topic, the board's budgets and the other manager's fee, and ends his training camp.
    const auto weiter = welt.Antwort;
    welt.Antwort = [&](Signal signal, void* daten) {
        switch (signal) {
        case Signal::StadionnameAngebot: befehle.Antworte(std::uint8_t{2}); return true;
        case Signal::Sponsorverhandlung: {
            SSponsorAntwort antwort;
            antwort.m_bAbgelehnt = 1;
            befehle.Antworte(antwort);
            return true;
        }
        case Signal::Vereinsverhandlung: befehle.Antworte(std::int32_t{-1}); return true;
        case Signal::EinzelgespraechThemen: {
            CZornaSignalPacket paket = CTestwelt::Paket(daten);
            std::int32_t spielerId = -1;
            std::uint32_t themen = 0, thema = 0;
            if (paket.Pop(spielerId, themen) && themen > 0 && paket.Pop(thema)) befehle.Antworte(thema);
            return true;
        }
        case Signal::Budgetaenderung: {
            SBudgetaenderung block;
            if (CTestwelt::Paket(daten).Pop(block)) befehle.Antworte(block);
            return true;
        }
        case Signal::UserAbloeseverhandlung: {
            STransferAngebot angebot;
            angebot.vereinId = vereinId;
            angebot.merkmale = 1;
            befehle.Antworte(angebot);
            return true;
        }
        case Signal::TrainingslagerEnde: befehle.Antworte(std::uint32_t{0}); return true;
        default: return weiter(signal, daten);
        }
    };
    std::vector<bool> wartet(faelle.size(), true);
    welt.Bis(ende, [&] {
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            SFall& f = faelle[i];
            if (!wartet[i] || (!f.vorDemLauf && !f.nachDemLauf)) continue;
            if (Schlange(f.userId).FindeMitSerial(f.serial)) {
                if (f.vorDemLauf) f.vorDemLauf();
            } else {
                wartet[i] = false;
                if (f.nachDemLauf) f.nachDemLauf();
            }
        }
        return false;
    });
    welt.Antwort = weiter;
    std::printf("%zu kinds of event made, saved, loaded and run:", faelle.size());
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << Zahl(f.typ) << ", " << f.wie);
        if (ohneRecord(f.typ)) {
            EXPECT_TRUE(Serials(f.userId, f.typ).empty()) << "did not run";
        } else {
            EXPECT_EQ(Schlange(f.userId).FindeMitSerial(f.serial), nullptr) << "did not run by its date";
        }
        if (f.wirkung) f.wirkung();
        std::printf(" %u", Zahl(f.typ));
    }
    std::printf("\n");
}

// Other clubs look at a manager whose contract ends with the season or carries the president's special clause: the
// managers who took lower-division clubs last season are in that last season now. Each of them turns every offer
// down; a club that he turned down asks him no more this season, and its later offers in his queue end on their days.
static void AClubThatAManagerTurnedDownOffersHimNoMore() {
    CTestwelt& welt = Welt();
    const std::size_t vorher = g_Beobachtet.angebote.size();
    const int jahr = SaisonendJahr(welt);
    g_Beobachtet.zweitesAngebotPlanen = true;
    welt.Bis(CDatum(jahr, 1, 31).GetJulianisch());
    const std::uint32_t heute = welt.logik->GetDatum()->GetJulianisch();
    const std::vector<SBeobachtet::SAngebot> angebote(
        g_Beobachtet.angebote.begin() + static_cast<std::ptrdiff_t>(vorher), g_Beobachtet.angebote.end());
    ASSERT_FALSE(angebote.empty()) << "no club offered a manager a job from September to January";
    std::set<std::int32_t> manager;
    int spaeterAbgelaufen = 0;
    for (const SBeobachtet::SAngebot& a : angebote) {
        SCOPED_TRACE(testing::Message() << "manager " << a.userId << ", team " << a.teamId);
        manager.insert(a.userId);
        EXPECT_EQ(
            std::ranges::count_if(
                angebote, [&](const SBeobachtet::SAngebot& b) { return b.userId == a.userId && b.teamId == a.teamId; }),
            1)
            << "asked again";
        const CUser* user = GetUser(a.userId);
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(user->IstAngebotAusgeschlossen(a.teamId));
        for (const auto& [serial, tag] : a.spaeter) {
            if (tag >= heute) continue;
            ++spaeterAbgelaufen;
            EXPECT_EQ(user->FindeEigenesEreignis(serial), nullptr) << "a later offer did not end on its day";
        }
    }
    std::printf("%zu offers to %zu managers, %d later offers of clubs turned down that ended unasked\n",
                angebote.size(), manager.size(), spaeterAbgelaufen);
    EXPECT_GT(spaeterAbgelaufen, 0) << "no club that was turned down had another offer due";
}

// A human manager may open contract talks with a player only when the player has been with the club a whole year:
// the readiness code 3 says he joined less than a year ago, and only then.
static void APlayerTalksAboutHisContractOnlyAfterAWholeYearAtTheClub() {
    CTestwelt& welt = Welt();
    CTeam* team = welt.User() ? welt.User()->GetProfis() : nullptr;
    ASSERT_NE(team, nullptr);
    const CDatum heute = *welt.logik->GetDatum();
    int neu = 0, laenger = 0;
    for (CSpieler* spieler : team->Spieler()) {
        if (!spieler->GetAktuellerVertrag() || spieler->GetVertragLeiheId() != -1) continue;
        const std::int32_t code = spieler->PruefeVerlaengerungsgespraech(team->GetId());
        if (code == 1) continue;
        const bool keinJahr = CDatum::JahreZwischen(heute, CDatum::AusJulianisch(spieler->GetAngestelltSeit())) < 1;
        SCOPED_TRACE(testing::Message() << "player " << spieler->GetId() << " joined " << spieler->GetAngestelltSeit());
        EXPECT_EQ(code == 3, keinJahr);
        ++(keinJahr ? neu : laenger);
    }
    EXPECT_GT(neu + laenger, 5);
    EXPECT_GT(laenger, 0);
}

// A contract that a savegame ends a hundred or millions of years ahead runs long: a player asked to talk about it
// never takes it for one that ends this season or gives no reason at all, which only a short contract leaves.
static void APlayerWhoseContractEndsFarAheadTakesItForALongOne() {
    CTestwelt& welt = Welt();
    CTeam* team = welt.User() ? welt.User()->GetProfis() : nullptr;
    ASSERT_NE(team, nullptr);
    const std::uint32_t heute = welt.logik->GetDatum()->GetJulianisch();
    int gefragt = 0;
    for (CSpieler* spieler : team->Spieler()) {
        CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
        if (!vertrag || spieler->GetVertragLeiheId() != -1) continue;
        const std::uint32_t bis = vertrag->GetDatumBis();
        for (const std::uint32_t fern : {heute + 40'000u, 0xFFFF'FFFFu}) {
            vertrag->SetDatumBis(fern);
            const std::int32_t code = spieler->PruefeVerlaengerungsgespraech(team->GetId());
            SCOPED_TRACE(testing::Message() << "player " << spieler->GetId() << ", contract to " << fern);
            EXPECT_FALSE(code == 0 || code == 12 || code == 13) << code;
            gefragt += code > 8;
        }
        vertrag->SetDatumBis(bis);
    }
    EXPECT_GT(gefragt, 0);
}

// A country's replacement stadium belongs to no club; a tournament that it hosts brings teams from elsewhere there.
// The match has the weather of the country where it is played, not that of the home side's country.
static void AMatchInAStadiumAbroadHasTheWeatherOfTheCountryWhereItIsPlayed() {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    const CLiga* const liga = welt.User()->GetLiga();
    ASSERT_NE(liga, nullptr);
    std::vector<CTeam*> teams;
    for (const std::int32_t id : liga->GetTeamIds()) {
        CTeam* const team = GetTeam(id);
        if (team && team->GetTeamTyp() == TeamTyp::Computer && teams.size() < 2) teams.push_back(team);
    }
    ASSERT_EQ(teams.size(), 2u);
    const CLand* const heimat = teams[0]->GetLand();
    ASSERT_NE(heimat, nullptr);
    // The weather changes daily; within a few days some other country has other weather than the home side's.
    const CLand* gastgeber = nullptr;
    for (int tage = 0; !gastgeber && tage < 20; ++tage) {
        if (tage > 0) welt.Bis(welt.logik->GetDatum()->GetJulianisch() + 1);
        for (const CLand* land : Verwaltung<CLand>()) {
            if (!gastgeber && land->GetWetter() != heimat->GetWetter()) gastgeber = land;
        }
    }
    ASSERT_NE(gastgeber, nullptr) << "every country kept the weather of the home side's";
    const CStadion* const stadion = CLand::ErzeugeNationalstadion(gastgeber->GetTyp());
    ASSERT_NE(stadion, nullptr);
    ASSERT_EQ(stadion->GetVereinObjekt(), nullptr);

    for (CTeam* team : teams) {
        if (team->GetAnzahlAufgestellte() < 7)
            CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, nullptr);
        ASSERT_GE(team->GetAnzahlAufgestellte(), 7);
    }
    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetDatum(welt.logik->GetDatum()->GetJulianisch());
    spiel->SetTeam1Id(teams[0]->GetId());
    spiel->SetTeam2Id(teams[1]->GetId());
    spiel->SetArt(SpielTyp::Sonstiges);
    spiel->SetStadionId(stadion->GetId());
    std::map<std::int32_t, CSpielbericht*> userSpiele;
    const bool bereit = CEreignisSpielberechnung::BereiteSpielVor(spiel, userSpiele);
    const int wetter = spiel->GetWetter();
    GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    ASSERT_TRUE(bereit);
    EXPECT_EQ(wetter, Zahl(gastgeber->GetWetter()));
    EXPECT_NE(wetter, Zahl(heimat->GetWetter()));
}

// At a manager's home match his ticket office has counted the crowd: the fill is a hundred times the five block
// counts over the capacity, worked out in whole numbers however large a savegame made the counts, and a ground filled
// past what the fill's byte holds shows that byte's top, never a count that wrapped to a nearly empty ground.
static void TheFillOfAManagersHomeMatchIsItsTicketCountsOverTheCapacity() {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    CUser* const user = welt.User();
    ASSERT_NE(user, nullptr);
    CVerein* const verein = user->GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    CTeam* const heim = GetTeam(verein->GetProfisId());
    CStadion* const stadion = Finde<CStadion>(verein->GetStadionId());
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(verein);
    ASSERT_TRUE(heim && stadion && teile);
    CTeam* gast = nullptr;
    for (const std::int32_t id : user->GetLiga()->GetTeamIds()) {
        CTeam* const team = GetTeam(id);
        if (!gast && team && team->GetTeamTyp() == TeamTyp::Computer) gast = team;
    }
    ASSERT_NE(gast, nullptr);
    for (CTeam* team : {heim, gast}) {
        if (team->GetAnzahlAufgestellte() < 7)
            CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, nullptr);
        ASSERT_GE(team->GetAnzahlAufgestellte(), 7);
    }
    const std::int64_t plaetze = stadion->GetKapazitaet(true);
    ASSERT_GT(plaetze, 0);
    if (!teile->GetNaechsterSpieltagseintrag()) {
        SSpielTermin termin;
        termin.m_Datum = Heute();
        termin.m_iHeimId = heim->GetId();
        termin.m_iGastId = gast->GetId();
        termin.m_eArt = SpielTyp::Pokal;
        teile->AddSpieltagseintrag(termin);
    }
    SSpieltagseintrag* const eintrag = teile->GetNaechsterSpieltagseintrag();
    ASSERT_NE(eintrag, nullptr);
    const SSpieltagseintrag davor = *eintrag;
    const std::uint8_t abnutzung = user->m_u8Abnutzung;
    const std::int32_t letztesSpiel = user->m_iLetztesSpielId;

    constexpr std::int32_t kDreiBytes = 0xFFFFFF;
    const std::int32_t voll = static_cast<std::int32_t>(plaetze / 5);
    const struct {
        std::array<std::int32_t, 5> verkauft;
        std::int64_t erwartet;
    } faelle[] = {
        {{voll / 2, voll / 2, 0, 0, 0}, std::int64_t{voll / 2} * 2 * 100 / plaetze},
        {{voll, voll, voll, voll, voll}, std::int64_t{voll} * 5 * 100 / plaetze},
        // A hundred times these sums passes what an int holds.
        {{kDreiBytes, kDreiBytes, 0, 0, 0}, std::min<std::int64_t>(std::int64_t{kDreiBytes} * 2 * 100 / plaetze, 255)},
        {{kDreiBytes, kDreiBytes, kDreiBytes, kDreiBytes, kDreiBytes}, 255},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.verkauft[0] << " and " << fall.verkauft[2]);
        // Not a league match: the counts are the tickets sold alone, with no season tickets added.
        eintrag->m_iArt = Zahl(SpielTyp::Pokal);
        eintrag->m_aiVerkauft = fall.verkauft;
        CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetDatum(welt.logik->GetDatum()->GetJulianisch());
        spiel->SetTeam1Id(heim->GetId());
        spiel->SetTeam2Id(gast->GetId());
        spiel->SetArt(SpielTyp::Sonstiges);
        spiel->SetStadionId(stadion->GetId());
        std::map<std::int32_t, CSpielbericht*> userSpiele;
        const bool bereit = CEreignisSpielberechnung::BereiteSpielVor(spiel, userSpiele);
        const int auslastung = spiel->GetAuslastung();
        const int zuschauer = spiel->GetZuschauer();
        GetSpielberichte().RemoveSpielbericht(spiel->GetId());
        user->StelleAufstellungWiederHer();
        ASSERT_TRUE(bereit);
        EXPECT_EQ(zuschauer,
                  fall.verkauft[0] + fall.verkauft[1] + fall.verkauft[2] + fall.verkauft[3] + fall.verkauft[4]);
        EXPECT_EQ(auslastung, fall.erwartet);
    }
    *eintrag = davor;
    user->m_u8Abnutzung = abnutzung;
    user->m_iLetztesSpielId = letztesSpiel;
    user->MarkChanged();
}

// A league match that has lost one of its sides is still applied after the day's matches: its league counts the
// pairing as done, and the side that is left gets its trainer's match count as after any league match.
static void ALeagueMatchWithoutOneSideIsStillCountedAsDoneByItsLeague() {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    ASSERT_TRUE(GetLogik()->GetHeutigeSpiele().empty());
    CLiga* liga = nullptr;
    CTeam* heim = nullptr;
    for (CLiga* kandidat : Verwaltung<CLiga>()) {
        for (const std::int32_t id : kandidat->GetTeamIds()) {
            CTeam* const team = GetTeam(id);
            const CTrainer* const trainer = team ? team->GetTrainerObjekt() : nullptr;
            if (!heim && trainer && trainer->GetAbnutzung() + 2 < CTrainer::kAbnutzungsgrenze) heim = team;
        }
        if (heim && !liga) liga = kandidat;
    }
    ASSERT_NE(liga, nullptr);
    const int erledigt = liga->GetErledigtePaarungen();
    const int abnutzung = heim->GetTrainerObjekt()->GetAbnutzung();

    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetDatum(welt.logik->GetDatum()->GetJulianisch());
    spiel->SetArt(SpielTyp::Liga);
    spiel->SetWettbewerbId(liga->GetId());
    spiel->SetTeam1Id(heim->GetId());
    spiel->SetTeam2Id(-1);
    GetLogik()->SpielVorbereiten(spiel);
    CEreignisSpielberechnung::WerteSpieleAus();
    GetLogik()->LeereHeutigeSpiele();
    GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    const int gezaehlt = liga->GetErledigtePaarungen();
    // The byte counts round to where the shared world had it, so that its matchday closes as it would have.
    while (liga->GetErledigtePaarungen() != erledigt) liga->ZaehleErledigtePaarung();

    EXPECT_EQ(gezaehlt, erledigt + 1);
    EXPECT_EQ(heim->GetTrainerObjekt()->GetAbnutzung(), abnutzung + 2);
}

// A manager whose contract ends with the season gets six offers after the half of the league, the second three in
// the last eight weeks before its last matchday. With fewer weeks left, some of those weeks lie before this one, and
// an offer dated in the past is refused by the queue: the draws are made all the same.
static void TheLateOffersOfAnEndingContractAreDrawnFromTheLastEightWeeksThoughSomeAreGone() {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    CUser* const user = welt.User();
    const CLiga* const liga = user->GetLiga();
    ASSERT_NE(liga, nullptr);
    ASSERT_TRUE(welt.SpieleBis([&] { return liga->GetSpielplan() != nullptr; }, 60)) << "no fixtures";
    CDatum letzter = *welt.logik->GetDatum();
    for (CDatum tag = letzter; liga->GetSpielplan()->NaechsterSpieltag(tag, &tag);) letzter = tag;
    // A Saturday five weeks and a few days before it: this week's Monday to Friday are gone.
    std::uint32_t samstag = letzter.GetJulianisch() - 42;
    while (CDatum::AusJulianisch(samstag).GetWochentagIndex() != 5) ++samstag;
    ASSERT_GT(samstag, welt.Tag()) << "the league's season is too far on";
    welt.Bis(samstag);
    const CDatum heute = *welt.logik->GetDatum();
    const int wochen = std::max((static_cast<int>(letzter.GetJulianisch() - heute.GetJulianisch()) + 6) / 7 - 1, 2);
    ASSERT_EQ(wochen, 5);

    CTrainerVertrag* const vertrag = user->GetTrainerObjekt()->GetVertragObjekt();
    ASSERT_NE(vertrag, nullptr);
    ASSERT_EQ(user->m_iTrainerVertragId, -1);
    const int laufzeit = vertrag->GetLaufzeit();
    const std::int32_t status = vertrag->GetStatus();
    vertrag->SetLaufzeit(1);
    vertrag->SetStatus(0);
    const auto angebote = [&] {
        std::map<std::int32_t, std::uint32_t> tage;
        for (const CEreignis* e : user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::Vereinsangebot))
            tage[e->GetSerial()] = e->GetDatum().GetJulianisch();
        return tage;
    };
    const std::map<std::int32_t, std::uint32_t> vorher = angebote();
    const CRandom zufall = *GetRandom();
    CEreignis* const pool = user->FindeEigenesEreignis(
        user->Plane<CEreignisVereinsangebotspoolErstellen>(heute, user->GetId(), AngebotsPhase::Halbzeit));
    ASSERT_NE(pool, nullptr);
    pool->Execute();
    user->m_Ereignisse.EntferneEreignis(pool);
    const CRandom::SPosition danach = GetRandom()->GetPosition();
    std::multiset<std::uint32_t> geplant;
    for (const auto& [serial, tag] : angebote()) {
        if (vorher.contains(serial)) continue;
        geplant.insert(tag);
        user->RemoveEreignis(serial);
    }
    vertrag->SetLaufzeit(laufzeit);
    vertrag->SetStatus(status);

    // The same pool from the same draws, then the offers by the rule.
    *GetRandom() = zufall;
    CEreignisVereinsangebotspoolErstellen::FuellePool(user, AngebotsPhase::Halbzeit);
    const auto belegt = std::ranges::count_if(user->m_aiAngebotspool, [](std::int32_t id) { return id != -1; });
    const int anzahl = static_cast<int>(std::min<std::ptrdiff_t>(6, belegt));
    ASSERT_EQ(anzahl, 6);
    std::vector<int> benutzt;
    std::multiset<std::uint32_t> erwartet;
    for (int j = 0; j < anzahl; ++j) {
        const int von = j < anzahl / 2 ? 1 : wochen - 8;
        int woche = GetRandom()->RandRange(von, wochen - 1);
        while (std::ranges::find(benutzt, woche) != benutzt.end()) woche = GetRandom()->RandRange(von, wochen - 1);
        benutzt.push_back(woche);
        GetRandom()->Rand(); // the pool slot
        GetRandom()->Rand(); // the coin for the cup argument
        const CDatum tag = (Wochenanfang(heute + 7 * woche) + Zufall(5)).MitOrdnung(8);
        if (!(tag < heute)) erwartet.insert(tag.GetJulianisch());
    }
    EXPECT_EQ(GetRandom()->GetPosition(), danach);
    EXPECT_EQ(geplant, erwartet);
    EXPECT_TRUE(std::ranges::any_of(benutzt, [](int woche) { return woche < 1; }))
        << "no late offer fell before this week";
}

// The club weighs its offer on every run of the offer, also while the manager is asked. An offer loaded while he is
// asked puts the question to him again on a run that the game not saved never made, as he answered before the next
// one: that run draws nothing for the club's decision, and the run after it weighs the offer as every run does.
static void AnOfferLoadedWhileItsQuestionIsOpenAsksAgainAndWeighsTheOfferOnItsNextRun() {
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.Bereit());
    CUser* const user = welt.User();
    const CLiga* const liga = user->GetLiga();
    ASSERT_NE(liga, nullptr);
    CTrainerVertrag* const vertrag = user->GetTrainerObjekt()->GetVertragObjekt();
    ASSERT_NE(vertrag, nullptr);
    ASSERT_EQ(user->m_iTrainerVertragId, -1);
    // His contract ends with the season, so that clubs may offer him a job; the questions are left unanswered.
    const int laufzeit = vertrag->GetLaufzeit();
    vertrag->SetLaufzeit(1);
    const auto antwort =
        std::exchange(welt.Antwort, [](Signal signal, void*) { return signal == Signal::Vereinsangebot; });
    const int fragenVorher = welt.anzahl[Signal::Vereinsangebot];
    const auto ziehungen = [](CEreignis& ereignis, bool& weiter) {
        CRandom zaehler = *GetRandom();
        weiter = ereignis.Execute();
        int n = 0;
        for (; n < 10 && !(zaehler.GetPosition() == GetRandom()->GetPosition()); ++n) zaehler.Rand();
        return n;
    };

    // The offers run in his own queue, as the game queues them, and are taken out of it again.
    CEreignisVereinsangebot* gefragt = nullptr;
    const std::vector<int>& ids = liga->GetTeamIds();
    for (std::size_t versuch = 0; versuch < 50 * ids.size() && !gefragt; ++versuch) {
        const CTeam* const team = GetTeam(ids[versuch % ids.size()]);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        if (!verein || !verein->IstComputer() || user->IstAngebotAusgeschlossen(team->GetId())) continue;
        auto* const angebot = static_cast<CEreignisVereinsangebot*>(user->FindeEigenesEreignis(
            user->Plane<CEreignisVereinsangebot>(Heute(), user->GetId(), team->GetId(), false)));
        if (angebot && angebot->Execute())
            gefragt = angebot;
        else if (angebot)
            user->m_Ereignisse.EntferneEreignis(angebot);
    }
    const bool einesGefragt = gefragt != nullptr;
    if (gefragt) {
        bool weiter = false;
        EXPECT_EQ(ziehungen(*gefragt, weiter), 1) << "the waiting run did not weigh the offer";
        EXPECT_TRUE(weiter);
        auto geladen = std::make_unique<CEreignisVereinsangebot>();
        CLesestrom strom(Gespeichert(*gefragt));
        user->m_Ereignisse.EntferneEreignis(gefragt);
        geladen->Load(&strom);
        CEreignisVereinsangebot& wieder = *geladen;
        user->AddEreignis(std::move(geladen));
        const int fragen = welt.anzahl[Signal::Vereinsangebot];
        EXPECT_EQ(ziehungen(wieder, weiter), 0) << "the run that asks again weighed the offer";
        EXPECT_TRUE(weiter) << "the loaded offer does not wait for the answer";
        EXPECT_EQ(welt.anzahl[Signal::Vereinsangebot], fragen + 1) << "the loaded offer did not ask again";
        EXPECT_EQ(ziehungen(wieder, weiter), 1) << "the run after it did not weigh the offer";
        EXPECT_TRUE(weiter);
        EXPECT_EQ(welt.anzahl[Signal::Vereinsangebot], fragen + 1) << "the loaded offer asked a second time";
        user->m_Ereignisse.EntferneEreignis(&wieder);
    }
    welt.Antwort = antwort;
    vertrag->SetLaufzeit(laufzeit);
    ASSERT_TRUE(einesGefragt) << "no club of his league decided to offer him its job";
    EXPECT_GT(welt.anzahl[Signal::Vereinsangebot], fragenVorher);
}

void EreignisseEinerWelt::SetUp() {
    g_Schritte.Spiele({
        {"ABonusAnswerGivenAsTheQuestionArrivesScalesTheBonusesAndBringsItsReaction",
         ABonusAnswerGivenAsTheQuestionArrivesScalesTheBonusesAndBringsItsReaction},
        {"AContractTalkThatHeBooksExtendsHisContract", AContractTalkThatHeBooksExtendsHisContract},
        {"VotesOfTheYearStandUntilTheSeasonStartWhichEmptiesThemAndKeepsTheWinners",
         VotesOfTheYearStandUntilTheSeasonStartWhichEmptiesThemAndKeepsTheWinners},
        {"TheGeneralMeetingVotesOnTheManagersRecommendationAndMovesTheBoardsTrust",
         TheGeneralMeetingVotesOnTheManagersRecommendationAndMovesTheBoardsTrust},
        {"AnAppealOrAnAcceptedVerdictDecidesTheBan", AnAppealOrAnAcceptedVerdictDecidesTheBan},
        {"APromotionBudgetAcceptedByTheManagerSetsTheProposedBudgetsAndTheTarget",
         APromotionBudgetAcceptedByTheManagerSetsTheProposedBudgetsAndTheTarget},
        {"EveryEventQueuedWhenTheGameIsSavedRunsOnItsDateAfterTheLoad",
         EveryEventQueuedWhenTheGameIsSavedRunsOnItsDateAfterTheLoad},
        {"EveryOtherKindOfEventIsSavedInItsQueueLoadedAndRunsWithItsEffect",
         EveryOtherKindOfEventIsSavedInItsQueueLoadedAndRunsWithItsEffect},
        {"AClubThatAManagerTurnedDownOffersHimNoMore", AClubThatAManagerTurnedDownOffersHimNoMore},
        {"APlayerTalksAboutHisContractOnlyAfterAWholeYearAtTheClub",
         APlayerTalksAboutHisContractOnlyAfterAWholeYearAtTheClub},
        {"APlayerWhoseContractEndsFarAheadTakesItForALongOne", APlayerWhoseContractEndsFarAheadTakesItForALongOne},
        {"AMatchInAStadiumAbroadHasTheWeatherOfTheCountryWhereItIsPlayed",
         AMatchInAStadiumAbroadHasTheWeatherOfTheCountryWhereItIsPlayed},
        {"TheFillOfAManagersHomeMatchIsItsTicketCountsOverTheCapacity",
         TheFillOfAManagersHomeMatchIsItsTicketCountsOverTheCapacity},
        {"ALeagueMatchWithoutOneSideIsStillCountedAsDoneByItsLeague",
         ALeagueMatchWithoutOneSideIsStillCountedAsDoneByItsLeague},
        {"TheLateOffersOfAnEndingContractAreDrawnFromTheLastEightWeeksThoughSomeAreGone",
         TheLateOffersOfAnEndingContractAreDrawnFromTheLastEightWeeksThoughSomeAreGone},
        {"AnOfferLoadedWhileItsQuestionIsOpenAsksAgainAndWeighsTheOfferOnItsNextRun",
         AnOfferLoadedWhileItsQuestionIsOpenAsksAgainAndWeighsTheOfferOnItsNextRun},
    });
}

TEST_F(EreignisseEinerWelt, ABonusAnswerGivenAsTheQuestionArrivesScalesTheBonusesAndBringsItsReaction) {
    g_Schritte.Melde();
}
TEST_F(EreignisseEinerWelt, AContractTalkThatHeBooksExtendsHisContract) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, VotesOfTheYearStandUntilTheSeasonStartWhichEmptiesThemAndKeepsTheWinners) {
    g_Schritte.Melde();
}
TEST_F(EreignisseEinerWelt, TheGeneralMeetingVotesOnTheManagersRecommendationAndMovesTheBoardsTrust) {
    g_Schritte.Melde();
}
TEST_F(EreignisseEinerWelt, AnAppealOrAnAcceptedVerdictDecidesTheBan) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, APromotionBudgetAcceptedByTheManagerSetsTheProposedBudgetsAndTheTarget) {
    g_Schritte.Melde();
}
TEST_F(EreignisseEinerWelt, EveryEventQueuedWhenTheGameIsSavedRunsOnItsDateAfterTheLoad) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, EveryOtherKindOfEventIsSavedInItsQueueLoadedAndRunsWithItsEffect) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, AClubThatAManagerTurnedDownOffersHimNoMore) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, APlayerTalksAboutHisContractOnlyAfterAWholeYearAtTheClub) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, APlayerWhoseContractEndsFarAheadTakesItForALongOne) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, AMatchInAStadiumAbroadHasTheWeatherOfTheCountryWhereItIsPlayed) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, TheFillOfAManagersHomeMatchIsItsTicketCountsOverTheCapacity) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, ALeagueMatchWithoutOneSideIsStillCountedAsDoneByItsLeague) { g_Schritte.Melde(); }
TEST_F(EreignisseEinerWelt, TheLateOffersOfAnEndingContractAreDrawnFromTheLastEightWeeksThoughSomeAreGone) {
    g_Schritte.Melde();
}
TEST_F(EreignisseEinerWelt, AnOfferLoadedWhileItsQuestionIsOpenAsksAgainAndWeighsTheOfferOnItsNextRun) {
    g_Schritte.Melde();
}
