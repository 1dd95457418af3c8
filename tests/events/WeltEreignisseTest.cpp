// The events of a season and the start of the next in a German world, with a manager who answers their questions.

#include "support/Testwelt.h"

#include "contracts/TrainerVertrag.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/SpielerSignale.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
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
    // Job offers by the offering team, and the contracts offered to him.
    std::vector<std::int32_t> angebote;
    std::vector<std::int32_t> vertraege;
    // Verdicts by player: the first length announced, and whether he appealed.
    std::map<std::int32_t, std::pair<int, bool>> urteile;
    std::vector<std::pair<MannschaftspraemieTyp, float>> praemienAngebot;
};

SBeobachtet g_Beobachtet;

CTestwelt& Welt() {
    CTestwelt& welt = CTestwelt::Managerwelt();
    if (welt.Antwort) return welt;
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
            std::int32_t teamId = -1;
            if (!paket.Pop(teamId)) return false;
            // He turns every club down.
            b.angebote.push_back(teamId);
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

TEST(EreignisseEinerWelt, ABonusAnswerGivenAsTheQuestionArrivesScalesTheBonusesAndBringsItsReaction) {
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
TEST(EreignisseEinerWelt, AContractTalkThatHeBooksExtendsHisContract) {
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

TEST(EreignisseEinerWelt, VotesOfTheYearStandUntilTheSeasonStartWhichEmptiesThemAndKeepsTheWinners) {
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

TEST(EreignisseEinerWelt, TheGeneralMeetingVotesOnTheManagersRecommendationAndMovesTheBoardsTrust) {
    CTestwelt& welt = Welt();
    const auto ergebnis = welt.Alle(Signal::JahreshauptversammlungErgebnis);
    ASSERT_EQ(welt.Alle(Signal::Jahreshauptversammlung).size(), 1u) << "one meeting a season";
    ASSERT_EQ(ergebnis.size(), 1u);
    const auto e = ergebnis[0]->Wert<SVersammlungsergebnis>();
    EXPECT_EQ(e.vereinId, welt.vereinId);
    // He backed the president: the outcome is one of the "with him" or "against him" bands, never "nobody".
    EXPECT_TRUE(e.ausgang >= 1 && e.ausgang <= 12);
    EXPECT_EQ(static_cast<int>(e.vertrauenNachher), g_Beobachtet.vertrauenBeimErgebnis);
    constexpr int kAenderung[] = {-3, 3, 1, 0, -5, -3, -2, 4, 2, 0, -3, -2, -1};
    const int aenderung = static_cast<int>(e.vertrauenNachher) - static_cast<int>(e.vertrauenVorher);
    // A lost campaign of the opposition costs four more.
    EXPECT_TRUE(aenderung == kAenderung[e.ausgang] || aenderung == kAenderung[e.ausgang] - 4) << aenderung;

    // A challenger who wins becomes president, and the president leads the opposition.
    const CAngestellte* praesident = welt.Verein()->FindAngestellter(AufgabenTyp::Praesident);
    ASSERT_NE(praesident, nullptr);
    EXPECT_EQ(praesident->GetId(), e.ausgang >= 7 ? g_Beobachtet.oppositionschef : g_Beobachtet.praesident);
}

TEST(EreignisseEinerWelt, AClubThatHeTurnedDownOffersNoMore) {
    CTestwelt& welt = Welt();
    if (g_Beobachtet.angebote.empty()) GTEST_SKIP() << "no club offered him a job";
    for (const std::int32_t teamId : g_Beobachtet.angebote) {
        EXPECT_EQ(std::ranges::count(g_Beobachtet.angebote, teamId), 1) << "team " << teamId << " asked again";
        if (const CUser* user = welt.User(); user && user->GetVereinId() == welt.vereinId) {
            EXPECT_TRUE(user->IstAngebotAusgeschlossen(teamId));
        }
    }
}

TEST(EreignisseEinerWelt, AnAppealOrAnAcceptedVerdictDecidesTheBan) {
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
TEST(EreignisseEinerWelt, APromotionBudgetAcceptedByTheManagerSetsTheProposedBudgetsAndTheTarget) {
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

/// Saves and loads the game, plays to the day, and checks that every event loaded with a date before it has run;
/// the types of the loaded events.
std::set<EreignisTyp> LaufenNachDemLaden(CTestwelt& welt, std::uint32_t ende) {
    std::set<EreignisTyp> typen;
    EXPECT_EQ(welt.Speichere(u"save\\ereignisse.sav"), 0u);
    EXPECT_EQ(welt.Lade(u"save\\ereignisse.sav"), 0);
    const std::map<std::int32_t, SGeladen> geladen = AlleEreignisse();
    EXPECT_FALSE(geladen.empty());
    welt.Bis(ende);
    std::map<EreignisTyp, int> faellig, gelaufen;
    for (const auto& [serial, e] : geladen) {
        typen.insert(e.typ);
        if (e.tag >= ende) continue;
        const CUser* user = e.userId == -1 ? nullptr : GetUser(e.userId);
        const bool weg = e.userId == -1 ? GetLogik()->GetEreignisse().FindeMitSerial(serial) == nullptr
                                        : !user || user->FindeEigenesEreignis(serial) == nullptr;
        ++faellig[e.typ];
        gelaufen[e.typ] += weg;
        EXPECT_TRUE(weg) << "event " << serial << " of type " << Zahl(e.typ) << " due on day " << e.tag;
    }
    EXPECT_EQ(gelaufen, faellig);
    std::printf("%zu events of %zu types loaded, %zu types due before day %u, all run\n", geladen.size(), typen.size(),
                faellig.size(), ende);
    return typen;
}

} // namespace

// Played last: the game is saved and loaded in winter and again in the summer window, and every event that was
// queued then, in the main queue or in a manager's, runs on its date in the loaded world: through the season end and
// the next season start, and through the transfer window.
TEST(EreignisseEinerWelt, EveryEventQueuedWhenTheGameIsSavedRunsOnItsDateAfterTheLoad) {
    CTestwelt& welt = Welt();
    const int jahr = SaisonendJahr(welt);
    const int saisonstarts = welt.anzahl[Signal::Saisonstart];
    std::set<EreignisTyp> typen = LaufenNachDemLaden(welt, CDatum(jahr, 7, 10).GetJulianisch());
    EXPECT_EQ(welt.anzahl[Signal::Saisonstart], saisonstarts + 1);
    ASSERT_NE(welt.User(), nullptr);
    const std::set<EreignisTyp> sommer = LaufenNachDemLaden(welt, CDatum(jahr, 8, 25).GetJulianisch());
    typen.insert(sommer.begin(), sommer.end());
    std::printf("%zu event types in all\n", typen.size());
}
