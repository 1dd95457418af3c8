#include "statistics/StatistikManager.h"
#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Register.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikNationalteam.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "statistics/StatistikVereinEwig.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>

namespace {

CStatistikManager& FrischerManager() {
    CStatistikManager::Release();
    return *CStatistikManager::Instance();
}

struct Manager : testing::Test {
    void TearDown() override { CStatistikManager::Release(); }
    CStatistikManager& m = FrischerManager();
};

/// The world statistic of a new game, in place of any before.
CStatistikInternational* NeueWeltstatistik() {
    return static_cast<CStatistikInternational*>(FrischerManager().CreateStatistik(StatistikTyp::International, -1));
}

/// Counts the stations in that order.
void Zaehle(CStatistikInternational* welt, std::initializer_list<int> trainer) {
    for (const int id : trainer) welt->ZaehleTrainerStation(id);
}

/// The world statistic read from that record.
void Lade(CStatistikInternational* welt, const Bytes& satz) {
    CLesestrom strom(satz);
    CStatistik::LiesVorspann(&strom);
    welt->Load(&strom);
}

} // namespace

TEST_F(Manager, HandsOutIdsFromItsCounterAndFindsEachStatisticByKindAndOwner) {
    CStatistik* erste = m.CreateStatistik(StatistikTyp::VereinEwig, 7);
    CStatistik* zweite = m.CreateStatistik(StatistikTyp::International, -1);
    ASSERT_TRUE(erste && zweite);
    EXPECT_EQ(erste->GetId(), 1000000000);
    EXPECT_EQ(zweite->GetId(), 1000000001);
    EXPECT_EQ(m.GetStatistik(StatistikTyp::VereinEwig, 7), erste);
    EXPECT_EQ(m.GetStatistik(StatistikTyp::International, -1), zweite);
    EXPECT_EQ(m.GetStatistik(StatistikTyp::VereinEwig, 8), nullptr);
    EXPECT_EQ(m.CreateStatistik(static_cast<StatistikTyp>(11), 1), nullptr);
    EXPECT_EQ(m.CreateStatistik(StatistikTyp::Land, 1)->GetId(), 1000000002) << "an unknown kind uses no id";
}

TEST_F(Manager, AReceivedIdRaisesTheCounterOnlyWhenItIsNotBelowIt) {
    m.CreateStatistikMitId(StatistikTyp::Land, 1, 5, false);
    EXPECT_EQ(m.CreateStatistik(StatistikTyp::Land, 2)->GetId(), 1000000000);
    m.CreateStatistikMitId(StatistikTyp::Land, 3, 1000000007, false);
    EXPECT_EQ(m.CreateStatistik(StatistikTyp::Land, 4)->GetId(), 1000000008);
}

TEST_F(Manager, ASecondStatisticOfAnOwnerReplacesTheFirstInTheLookupButBothAreSaved) {
    m.CreateStatistik(StatistikTyp::LigaSaison, 3);
    CStatistik* neu = m.CreateStatistik(StatistikTyp::LigaSaison, 3);
    EXPECT_EQ(m.GetStatistik(StatistikTyp::LigaSaison, 3), neu);
    const Bytes bytes = Geschrieben([&](CSpielstand* s) { m.Save(s); });
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 152);
    EXPECT_EQ(bytes[5], 2) << "two objects";
}

TEST_F(Manager, TheSectionReadsBackWithTheSameIdsAndBytes) {
    m.CreateStatistik(StatistikTyp::VereinEwig, 11);
    m.CreateStatistik(StatistikTyp::UserEwig, 12, true);
    m.CreateStatistik(StatistikTyp::International, -1);
    const Bytes vorher = Geschrieben([&](CSpielstand* s) { m.Save(s); });
    CStatistikManager::Release();
    CLesestrom strom(vorher);
    CStatistikManager::Instance()->Load(&strom);
    EXPECT_EQ(static_cast<int>(strom.LoadError()), 0);
    CStatistik* user = CStatistikManager::Instance()->GetStatistik(StatistikTyp::UserEwig, 12);
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->GetFlag());
    EXPECT_EQ(user->GetId(), 1000000001);
    EXPECT_EQ(Geschrieben([](CSpielstand* s) { CStatistikManager::Instance()->Save(s); }), vorher);
    EXPECT_EQ(CStatistikManager::Instance()->CreateStatistik(StatistikTyp::Land, 1)->GetId(), 1000000003);
}

// The section holds the statistics in the order of their IDs, each once, from the first ID that the game hands out on.
// One below it, a second under one ID (which would drop the first) or one out of their order is damage.
TEST_F(Manager, ASectionWhoseStatisticIdsAreBelowTheFirstRepeatedOrOutOfOrderIsRefused) {
    constexpr int kErste = CRegisterKern::ERSTE_ID;
    m.CreateStatistik(StatistikTyp::VereinEwig, 11);
    m.CreateStatistik(StatistikTyp::VereinEwig, 12);
    const Bytes heil = Geschrieben([&](CSpielstand* s) { m.Save(s); });
    const auto mit = [&heil](int alt, int neu) {
        Bytes bytes = heil;
        const auto* const muster = reinterpret_cast<const std::uint8_t*>(&alt);
        for (auto bei = std::search(bytes.begin(), bytes.end(), muster, muster + sizeof alt); bei != bytes.end();
             bei = std::search(bei + 1, bytes.end(), muster, muster + sizeof alt))
            std::memcpy(&*bei, &neu, sizeof neu);
        return bytes;
    };
    const struct {
        const char* fall;
        int alt;
        int neu;
        bool gilt;
    } faelle[] = {{"the first under -1", kErste, -1, false},
                  {"the first under a small number", kErste, 5, false},
                  {"the first just below the first ID", kErste, kErste - 1, false},
                  {"the second under the first's ID", kErste + 1, kErste, false},
                  {"the first after the second", kErste, kErste + 7, false},
                  {"the second further on", kErste + 1, kErste + 7, true}};
    for (const auto& [fall, alt, neu, gilt] : faelle) {
        CStatistikManager::Release();
        CLesestrom strom(mit(alt, neu));
        CStatistikManager::Instance()->Load(&strom);
        EXPECT_EQ(strom.Ok(), gilt) << fall;
    }
    CStatistikManager::Release();
    CLesestrom strom(heil);
    CStatistikManager::Instance()->Load(&strom);
    EXPECT_TRUE(strom.Ok());
}

TEST_F(Manager, AFreshManagersRecordHasItsFixedLength) {
    CStatistik* user = m.CreateStatistik(StatistikTyp::UserEwig, 12, true);
    const Bytes bytes = Gespeichert(*user);
    // The prefix and the common part, then the manager's own part with every list empty.
    EXPECT_EQ(bytes.size(), 12u + 17u + 418u);
    EXPECT_EQ(bytes[12], 100);
    EXPECT_EQ(bytes[29], 154);
}

TEST_F(Manager, TheCommonRecordCarriesOwnerAndKindTwice) {
    CStatistik* welt = m.CreateStatistik(StatistikTyp::International, -1);
    const Bytes bytes = Gespeichert(*welt);
    const Bytes kopf(bytes.begin(), bytes.begin() + 29);
    const Bytes erwartet{0xFF, 0xFF, 0xFF, 0xFF, 7,    0,    0, 0, 0, 0, 0, 0, 100, 0x00, 0xCA,
                         0x9A, 0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 0, 0, 0,   0};
    EXPECT_EQ(kopf, erwartet);
}

TEST_F(Manager, RemovingForgetsTheStatisticAndNotesItsId) {
    const int id = m.CreateStatistik(StatistikTyp::Land, 4)->GetId();
    EXPECT_FALSE(m.RemoveStatistik(StatistikTyp::Land, 5));
    EXPECT_TRUE(m.RemoveStatistik(StatistikTyp::Land, 4));
    EXPECT_EQ(m.GetStatistik(StatistikTyp::Land, 4), nullptr);
    EXPECT_EQ(m.GetById(id), nullptr);
    m.CreateStatistik(StatistikTyp::Land, 6);
    EXPECT_TRUE(m.RemoveStatistiken({1000000001, 99}));
    EXPECT_EQ(m.GetStatistik(StatistikTyp::Land, 6), nullptr);
    EXPECT_FALSE(m.HatEntfernteIds()) << "only a server notes them";
}

// A server tells its clients the IDs it removed, the newest first, and each batch once.
TEST_F(Manager, AServerHandsOnTheRemovedIdsNewestFirst) {
    g_Sync.server = true;
    for (const int land : {1, 2, 3}) m.CreateStatistik(StatistikTyp::Land, land);
    for (const int land : {2, 1, 3}) m.RemoveStatistik(StatistikTyp::Land, land);
    g_Sync.server = false;
    ASSERT_TRUE(m.HatEntfernteIds());
    EXPECT_EQ(m.NimmEntfernteIds(), (std::vector{1000000002, 1000000000, 1000000001}));
    EXPECT_FALSE(m.HatEntfernteIds());
    EXPECT_TRUE(m.NimmEntfernteIds().empty());
}

// The list of the coaches with the most stations keeps only coaches still in the world: one who has left, or one
// who never was in it, is gone from it after the next count, as is one of a loaded list.
TEST_F(Manager, TheCoachesStationsKeepOnlyCoachesStillInTheWorld) {
    auto& angestellte = Verwaltung<CAngestellte>();
    const int bleibt = angestellte.AddNew(std::make_unique<CAngestellte>())->GetId();
    const int geht = angestellte.AddNew(std::make_unique<CAngestellte>())->GetId();
    // Where only the coach who stays has counted twice.
    CStatistikInternational* welt = NeueWeltstatistik();
    Zaehle(welt, {bleibt, bleibt});
    const Bytes erwartet = Gespeichert(*welt);

    welt = NeueWeltstatistik();
    Zaehle(welt, {geht, geht, bleibt});
    const Bytes mitGehendem = Gespeichert(*welt);
    angestellte.Remove(geht);
    Zaehle(welt, {bleibt});
    EXPECT_EQ(Gespeichert(*welt), erwartet) << "left since the last count";
    Zaehle(welt, {1999999999});
    EXPECT_EQ(Gespeichert(*welt), erwartet) << "never there";

    welt = NeueWeltstatistik();
    Zaehle(welt, {bleibt});
    Lade(welt, mitGehendem);
    Zaehle(welt, {bleibt});
    EXPECT_EQ(Gespeichert(*welt), erwartet) << "left before the load";
    angestellte.Remove(bleibt);
}

// A coach of a loaded list, whom its first count keeps, is gone from it after the count that follows his leaving.
TEST_F(Manager, ACoachOfALoadedStationsListIsDroppedOnceHeHasLeft) {
    auto& angestellte = Verwaltung<CAngestellte>();
    const int bleibt = angestellte.AddNew(std::make_unique<CTrainer>())->GetId();
    const int geht = angestellte.AddNew(std::make_unique<CTrainer>())->GetId();
    CStatistikInternational* welt = NeueWeltstatistik();
    Zaehle(welt, {bleibt, bleibt, bleibt});
    const Bytes erwartet = Gespeichert(*welt);

    welt = NeueWeltstatistik();
    Zaehle(welt, {geht, bleibt});
    const Bytes satz = Gespeichert(*welt);
    // He who goes is, when the list is loaded, one whom no count has seen yet.
    angestellte.Remove(geht);
    auto spaeter = std::make_unique<CTrainer>();
    spaeter->SetId(geht);
    angestellte.Add(geht, std::move(spaeter));
    welt = NeueWeltstatistik();
    Lade(welt, satz);
    Zaehle(welt, {bleibt});
    angestellte.Remove(geht);
    Zaehle(welt, {bleibt});
    EXPECT_EQ(Gespeichert(*welt), erwartet);
    angestellte.Remove(bleibt);
}

// An older savegame may hold the most travelled coaches out of order: the next count puts the list in order, even
// where the list before the load stood in order.
TEST_F(Manager, AStationsListReadOutOfOrderIsPutInOrderAtTheNextCount) {
    auto& angestellte = Verwaltung<CAngestellte>();
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(angestellte.AddNew(std::make_unique<CTrainer>())->GetId());
    const int a = ids[0], b = ids[1], c = ids[2];
    auto* welt = static_cast<CStatistikInternational*>(m.CreateStatistik(StatistikTyp::International, -1));
    for (const int id : {c, c, c, a, a, b}) welt->ZaehleTrainerStation(id);
    // The record holds C(3), A(2), B(1), ten bytes each; C is moved to the end.
    Bytes satz = Gespeichert(*welt);
    Bytes geordnet;
    for (const auto& [id, anzahl] : {std::pair(c, 3), std::pair(a, 2), std::pair(b, 1)}) {
        Bytes e(10, 0xFF);
        std::memcpy(e.data(), &id, 4);
        const auto stationen = static_cast<std::uint16_t>(anzahl);
        std::memcpy(e.data() + 8, &stationen, 2);
        geordnet.insert(geordnet.end(), e.begin(), e.end());
    }
    const auto stelle = std::search(satz.begin(), satz.end(), geordnet.begin(), geordnet.end());
    ASSERT_NE(stelle, satz.end());
    std::rotate(stelle, stelle + 10, stelle + 30);

    CLesestrom strom(satz);
    CStatistik::LiesVorspann(&strom);
    welt->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    welt->ZaehleTrainerStation(b);
    std::vector<IStatistikInternational::STrainerStation> stationen;
    welt->GetTrainerMitMeistenStationen(stationen);
    std::vector<std::pair<int, int>> liste;
    for (const auto& s : stationen) liste.emplace_back(s.TrainerId, s.Anzahl);
    EXPECT_EQ(liste, (std::vector<std::pair<int, int>>{{c, 3}, {a, 2}, {b, 2}})) << "ties by the lower ID";
    for (const int id : ids) angestellte.Remove(id);
}

// A savegame may bring a coach's count of stations to the top of its two bytes: counting him again keeps him at the
// top of the list, where a wrapped count would put him last and renew his first club.
TEST_F(Manager, AStationCountAtTheTopOfItsFieldStaysThere) {
    auto& angestellte = Verwaltung<CAngestellte>();
    const int a = angestellte.AddNew(std::make_unique<CTrainer>())->GetId();
    const int b = angestellte.AddNew(std::make_unique<CTrainer>())->GetId();
    auto* welt = static_cast<CStatistikInternational*>(m.CreateStatistik(StatistikTyp::International, -1));
    Zaehle(welt, {a, a, b, b});
    Bytes satz = Gespeichert(*welt);
    Bytes eintrag(10, 0xFF);
    std::memcpy(eintrag.data(), &a, 4);
    const std::uint16_t zwei = 2, voll = 0xFFFF;
    std::memcpy(eintrag.data() + 8, &zwei, 2);
    const auto stelle = std::search(satz.begin(), satz.end(), eintrag.begin(), eintrag.end());
    ASSERT_NE(stelle, satz.end());
    std::memcpy(&*stelle + 8, &voll, 2);
    Lade(welt, satz);
    Zaehle(welt, {a});
    std::vector<IStatistikInternational::STrainerStation> stationen;
    welt->GetTrainerMitMeistenStationen(stationen);
    std::vector<std::pair<int, int>> liste;
    for (const auto& s : stationen) liste.emplace_back(s.TrainerId, s.Anzahl);
    EXPECT_EQ(liste, (std::vector<std::pair<int, int>>{{a, 0xFFFF}, {b, 2}}));
    for (const int id : {a, b}) angestellte.Remove(id);
}

TEST(Startplaetze, TheRankingPlaceGivesTheLeaguePlacesOfEachKind) {
    struct SFall {
        int platz, art, erster, anzahl;
    };
    for (const auto& f : std::initializer_list<SFall>{{1, 0, 1, 2},
                                                      {3, 3, 7, 2},
                                                      {4, 1, 3, 1},
                                                      {9, 2, 3, 2},
                                                      {10, 0, 0, 0},
                                                      {15, 3, 4, 2},
                                                      {21, 2, 2, 2},
                                                      {40, 3, 3, 1},
                                                      {0, 1, 0, 0},
                                                      {5, 4, 0, 0}}) {
        int erster = -1, anzahl = -1;
        CStatistikInternational::BerechneStartplaetze(f.platz, static_cast<StartplatzArt>(f.art), &erster, &anzahl);
        EXPECT_EQ(std::pair(erster, anzahl), std::pair(f.erster, f.anzahl)) << f.platz << " " << f.art;
    }
}

TEST_F(Manager, AShortRankingAnswersForAPlaceItDoesNotHold) {
    auto* welt = static_cast<CStatistikInternational*>(m.CreateStatistik(StatistikTyp::International, -1));
    EXPECT_EQ(welt->GetWertungLandId(3, false), -1);
    EXPECT_EQ(welt->GetFuenfJahresPunkte(-1, true), 0.0f);
    EXPECT_EQ(welt->GetVorjahresPlatz(0, false), 0);
    EXPECT_EQ(welt->GetWertungIndex(12, false), -1);
    EXPECT_EQ(welt->GetSaisonPunkte(0, 6, false), -1.0f);
    EXPECT_EQ(welt->GetWertungsJahr(6, true), -1);
    EXPECT_EQ(welt->GetAnzahlStartplaetze(12), 0);
    EXPECT_EQ(welt->GetVereinsranglisteId(-1), -1);
    EXPECT_EQ(welt->GetVereinsklasse(77), 1);
    EXPECT_TRUE(welt->IstVorVerein(77, 78));
}

TEST_F(Manager, ASeasonTicketShareFromLargeStoredCountsNeitherWrapsNorOverflowsItsByte) {
    // share = home league matches x tickets x 100 / home attendance, kept to what its byte holds.
    struct Fall {
        std::uint8_t heimspiele;
        int karten;
        std::uint32_t zuschauer;
        std::uint8_t anteil;
    };
    const Fall faelle[] = {
        {17, 10000, 500000, 34},       // an ordinary season
        {255, 200000, 51000000, 100},  // the product passes 32 bits
        {34, 100000, 1000000, 255},    // 340 per cent stops at the top of the byte
        {255, 2000000, 10000000, 255}, // both at once
    };
    for (const Fall& f : faelle) {
        auto* user = static_cast<CStatistikUserEwig*>(m.CreateStatistik(StatistikTyp::UserEwig, 12, true));
        user->SetDauerkarten({f.karten, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
        Bytes bytes = Gespeichert(*user);
        // After the tag at 29: the home attendance (four bytes), two more counts, then the home league matches.
        for (int i = 0; i < 4; ++i) bytes[30 + i] = static_cast<std::uint8_t>(f.zuschauer >> (8 * i));
        bytes[42] = f.heimspiele;
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        CStatistikUserEwig geladen;
        geladen.Load(&strom);
        ASSERT_EQ(static_cast<int>(strom.LoadError()), 0);
        geladen.SaisonAbschluss();
        SDauerkarten karten;
        geladen.GetDauerkarten(karten);
        EXPECT_EQ(karten.Kategorien[0].Anteil, f.anteil) << int{f.heimspiele} << " " << f.karten << " " << f.zuschauer;
    }
}

TEST_F(Manager, ASeasonTicketSaleIsKeptAndTheSeasonCloseRemembersIt) {
    auto* user = static_cast<CStatistikUserEwig*>(m.CreateStatistik(StatistikTyp::UserEwig, 12, true));
    user->SetDauerkarten({100, 200, 0, 50, 10}, {300, 250, 200, 150, 70000});
    SDauerkarten karten;
    user->GetDauerkarten(karten);
    EXPECT_EQ(karten.Verkauft, 360u);
    EXPECT_EQ(karten.Kategorien[1].Einnahmen, 200u * 250u);
    EXPECT_EQ(karten.Kategorien[4].Preis, 65535) << "a price beyond 16 bits is kept as the most they hold";
    EXPECT_EQ(karten.Kategorien[4].Einnahmen, 10u * 70000u) << "the revenue is taken from the full price";
    user->SaisonAbschluss();
    user->GetDauerkarten(karten);
    EXPECT_EQ(karten.VerkauftVorsaison, 360u);
    for (const auto& k : karten.Kategorien) EXPECT_EQ(k.Anteil, 0) << "no spectators this season";

    const Bytes bytes = Gespeichert(*user);
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    CStatistikUserEwig geladen;
    geladen.Load(&strom);
    EXPECT_EQ(Gespeichert(geladen), bytes);
    std::array<SSerienEintrag, kAnzahlSerienarten> rekorde;
    geladen.GetRekordSerien(rekorde);
    for (const auto& r : rekorde) EXPECT_EQ(std::pair(int(r.Spieler), int(r.Wert)), std::pair(-1, 0));
    IStatistikUserEwig::SFreundschaftsspielBilanz bilanz;
    geladen.GetFreundschaftsspielBilanz(bilanz);
    EXPECT_EQ(bilanz.Zuschauerschnitt, 0u);
}

// What a category's season tickets took is the tickets times the full season price, kept in 32 bits: beyond them the
// record keeps the most they hold, where the product wrapped to a small sum. The season price shown is kept in 16
// bits, and beyond them as the most they hold: wrapped, a season ticket at 70,000 showed as one at 4,464.
TEST(StatistikUserEwig, SeasonTicketTakingsBeyond32BitsStopAtTheTopOfTheirField) {
    constexpr std::uint32_t kOben = std::numeric_limits<std::uint32_t>::max();
    struct SFall {
        int karten, preis;
        std::uint32_t einnahmen;
        std::uint16_t gezeigt;
    };
    const SFall faelle[] = {
        {100, 300, 30'000, 300},         {65'535, 65'536, kOben - 65'535, 65'535}, {65'535, 65'537, kOben, 65'535},
        {65'536, 65'536, kOben, 65'535}, {60'000, 100'000, kOben, 65'535},         {0, 70'000, 0, 65'535},
        {10, 65'535, 655'350, 65'535},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.karten << " at " << fall.preis);
        CStatistikUserEwig statistik;
        statistik.SetDauerkarten({fall.karten, 0, 0, 0, 0}, {fall.preis, 0, 0, 0, 0});
        SDauerkarten dauerkarten;
        statistik.GetDauerkarten(dauerkarten);
        EXPECT_EQ(dauerkarten.Kategorien[0].Einnahmen, fall.einnahmen);
        EXPECT_EQ(dauerkarten.Kategorien[0].Preis, fall.gezeigt);
    }
}

// A former player's appearances and goals for the manager's club are those of his station there, summed over its
// league levels into the 16 bits that the list shows. Past them the sum stops at their top: wrapped, a career record
// that a savegame brought showed a handful of matches.
TEST(StatistikUserEwig, AFormerPlayersTotalsAtTheClubStopAtTheTopOfTheirSixteenBits) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    CTeam* const profis = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    auto* const bilanz = static_cast<CStatistikUserEwig*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserEwig, club.userId));
    ASSERT_NE(bilanz, nullptr);
    struct SStufe {
        std::uint16_t einsaetze, tore;
    };
    struct SFall {
        std::array<SStufe, 2> stufen;
        std::uint16_t einsaetze, tore;
    };
    const SFall faelle[] = {
        {{{{30'000, 10}, {5, 20}}}, 30'005, 30},
        {{{{30'000, 1}, {35'535, 2}}}, 65'535, 3},
        {{{{40'000, 30'000}, {40'000, 40'000}}}, 65'535, 65'535},
        {{{{65'535, 65'535}, {65'535, 65'535}}}, 65'535, 65'535},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.stufen[0].einsaetze << " + " << fall.stufen[1].einsaetze);
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        CStatistikSpielerEwig* const karriere = spieler->GetStatistikSpielerEwig();
        ASSERT_NE(karriere, nullptr);
        // His career as a savegame brings it back: one station at the club, with two league levels.
        Bytes satz = Gespeichert(*karriere);
        ASSERT_GE(satz.size(), 4u);
        satz.resize(satz.size() - 4); // no stations
        const auto wort = [&satz](std::uint32_t w, int bytes) {
            for (int i = 0; i < bytes; ++i) satz.push_back(static_cast<std::uint8_t>(w >> 8 * i));
        };
        wort(1, 4);
        wort(static_cast<std::uint32_t>(club.verein->GetId()), 4);
        wort(static_cast<std::uint32_t>(KaderTyp::Profis), 4);
        wort(2001, 2);
        wort(2006, 2);
        wort(0, 4);
        wort(2, 4);
        for (std::uint8_t stufe = 0; stufe < 2; ++stufe) {
            wort(stufe, 1);
            wort(fall.stufen[stufe].einsaetze, 2);
            wort(fall.stufen[stufe].tore, 2);
        }
        CLesestrom strom(satz);
        CStatistik::LiesVorspann(&strom);
        karriere->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(karriere->Stationen().size(), 1u);
        ASSERT_EQ(karriere->Stationen()[0].ProLigastufe.size(), 2u);

        bilanz->AddTransfer(spieler->GetId(), profis->GetId(), -1, 100'000, Heute());
        std::vector<SEhemaligerSpieler> ehemalige;
        bilanz->GetEhemaligeSpieler(ehemalige);
        const auto seiner = std::find_if(ehemalige.begin(), ehemalige.end(),
                                         [&](const SEhemaligerSpieler& e) { return e.SpielerId == spieler->GetId(); });
        ASSERT_NE(seiner, ehemalige.end());
        EXPECT_EQ(seiner->Einsaetze, fall.einsaetze);
        EXPECT_EQ(seiner->Tore, fall.tore);
    }
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

// A player's league appearances and goals for the manager start from those of his career, and each league match adds
// to them, up to the top of their 16 bits: a career that a savegame brought near the top wrapped them to nothing.
TEST(StatistikUserEwig, LeagueAppearancesAndGoalsForTheManagerStopAtTheTopOfTheirSixteenBits) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    CTeam* const profis = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    profis->SetTeamTyp(TeamTyp::UserProfis);
    CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const CTeam* const gast = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Profis));
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    auto* const bilanz = static_cast<CStatistikUserEwig*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserEwig, club.userId));
    ASSERT_NE(bilanz, nullptr);
    struct SFall {
        std::uint16_t einsaetze, tore;
        std::uint16_t danachEinsaetze, danachTore;
    };
    const SFall faelle[] = {{100, 7, 101, 8}, {65'534, 65'534, 65'535, 65'535}, {65'535, 65'535, 65'535, 65'535}};
    int naechstesSpiel = 1;
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.einsaetze << " and " << fall.tore);
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        profis->AddSpieler(spieler, true);
        ASSERT_EQ(spieler->GetTeamId(), profis->GetId());
        // His career as a savegame brings it back. It ends with his career league appearances and goals, ten bytes
        // each, an empty calendar of honours and no stations.
        CStatistikSpielerEwig* const karriere = spieler->GetStatistikSpielerEwig();
        ASSERT_NE(karriere, nullptr);
        Bytes satz = Gespeichert(*karriere);
        satz.resize(satz.size() - 4); // the stations
        ASSERT_GE(satz.size(), 28u);
        const std::size_t einsaetze = satz.size() - 24, tore = satz.size() - 14;
        for (int i = 0; i < 2; ++i) {
            satz[einsaetze + i] = static_cast<std::uint8_t>(fall.einsaetze >> 8 * i);
            satz[tore + i] = static_cast<std::uint8_t>(fall.tore >> 8 * i);
        }
        satz.insert(satz.end(), {0, 0, 0, 0});
        CLesestrom strom(satz);
        CStatistik::LiesVorspann(&strom);
        karriere->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(karriere->Werte().KarriereEinsaetze[EinsatzKategorie::Liga], fall.einsaetze);
        ASSERT_EQ(karriere->Werte().KarriereTore[EinsatzKategorie::Liga], fall.tore);

        CSpielbericht spiel;
        spiel.SetId(naechstesSpiel++);
        spiel.SetArt(SpielTyp::Liga);
        spiel.SetWettbewerbId(liga->GetId());
        spiel.SetDatum(Heute().GetJulianisch());
        spiel.SetTeam1Id(profis->GetId());
        spiel.SetTeam2Id(gast->GetId());
        spiel.AddAufstellungseintrag(0, spieler->GetId(), MannschaftsteilTyp::Sturm);
        NSpielberechnung::CSpielTorchance tor;
        tor.m_iTeamId = profis->GetId();
        tor.m_iSchuetzeId = spieler->GetId();
        tor.m_u8Flags = NSpielberechnung::CSpielTorchance::Tor;
        spiel.SetMinute(30);
        spiel.AddEreignis(&tor);
        spiel.SetMinute(90);
        spiel.ErgebnisFestschreiben(true);
        CStatistikUserEwig::SpielAuswerten(&spiel);

        std::vector<SEinsatzBilanz> einsatzbilanz;
        bilanz->GetEinsatzBilanz(einsatzbilanz);
        const auto seine = std::find_if(einsatzbilanz.begin(), einsatzbilanz.end(),
                                        [&](const SEinsatzBilanz& e) { return e.Spieler == spieler->GetId(); });
        ASSERT_NE(seine, einsatzbilanz.end());
        EXPECT_EQ(seine->LigaEinsaetze, fall.danachEinsaetze);
        EXPECT_EQ(seine->LigaTore, fall.danachTore);
    }
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Manager, AClubsTitlesFromTheWorldDatabaseStopAtTheTopOfTheirCount) {
    auto* chronik = static_cast<CStatistikVereinEwig*>(m.CreateStatistik(StatistikTyp::VereinEwig, 5));
    SDBVereinHistorie historie;
    historie.m_u32Meisterschaften = 70000;
    historie.m_u32Pokale = 12;
    chronik->InitAusDatenbank(historie, -1, -1);
    const auto& titel = chronik->GetTitelZaehler();
    EXPECT_EQ(titel[Zahl(TitelKategorie::Meisterschaft)], 65535) << "70000 titles wrapped to 4464";
    EXPECT_EQ(titel[Zahl(TitelKategorie::Pokal)], 12);
}

namespace {

/// The object's place among those of its registry.
template <class K>
std::int32_t PlatzVon(std::int32_t id) {
    std::int32_t platz = 0;
    for (const auto* objekt : Verwaltung<K>()) {
        if (objekt->GetId() == id) return platz;
        ++platz;
    }
    return -1;
}

/// Whether the statistic reads back from its record with the ID written as the other number. Unless told otherwise, it
/// is read back from its own record afterwards.
bool LaedtMit(CStatistik& statistik, std::int32_t id, std::int32_t zahl, bool zurueck = true) {
    const Bytes vorher = Geschrieben([&](CSpielstand* s) { statistik.Save(s); });
    Bytes bytes = vorher;
    const auto* alt = reinterpret_cast<const std::uint8_t*>(&id);
    for (auto stelle = std::search(bytes.begin(), bytes.end(), alt, alt + 4); stelle != bytes.end();
         stelle = std::search(stelle + 4, bytes.end(), alt, alt + 4))
        std::memcpy(&*stelle, &zahl, 4);
    const auto lade = [&](const Bytes& satz) {
        CLesestrom strom(satz);
        CStatistik::LiesVorspann(&strom);
        statistik.Load(&strom);
        return strom.Ok();
    };
    const bool geladen = lade(bytes);
    if (zurueck) {
        EXPECT_TRUE(lade(vorher));
    }
    return geladen;
}

} // namespace

// The world's records of coaches and its most travelled coaches keep one entry for each coach, as the game counts
// them: a record that holds two entries for one coach, the second under another coach's ID as well, is refused.
TEST_F(Manager, AWorldListThatKeepsTwoEntriesForOneCoachIsRefused) {
    std::vector<CVerein*> vereine;
    std::vector<CTeam*> teams;
    std::vector<std::int32_t> trainer;
    for (int i = 0; i < 2; ++i) {
        vereine.push_back(Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>()));
        teams.push_back(CTeam::Aus(vereine.back()->ErzeugeKader(KaderTyp::Profis)));
        CAngestellte* coach = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
        coach->SetVereinId(vereine.back()->GetId());
        trainer.push_back(coach->GetId());
        teams.back()->SetTrainerId(coach->GetId());
    }
    CStatistikInternational bilanzen;
    bilanzen.BucheTrainerTitel(teams[0]->GetId());
    bilanzen.BucheTrainerTitel(teams[1]->GetId());
    EXPECT_TRUE(LaedtMit(bilanzen, trainer[1], trainer[1]));
    EXPECT_FALSE(LaedtMit(bilanzen, trainer[1], trainer[0]));
    CStatistikInternational gereist;
    gereist.ZaehleTrainerStation(trainer[0]);
    gereist.ZaehleTrainerStation(trainer[1]);
    EXPECT_TRUE(LaedtMit(gereist, trainer[1], trainer[1]));
    EXPECT_FALSE(LaedtMit(gereist, trainer[1], trainer[0]));

    for (std::size_t i = 0; i < vereine.size(); ++i) {
        Verwaltung<CAngestellte>().Remove(trainer[i]);
        Verwaltung<CKader>().Remove(teams[i]->GetId());
        Verwaltung<CVerein>().Remove(vereine[i]->GetId());
    }
}

// A country's coaches of the year and dearest transfers, a league's all-time table, a club's history, a manager's
// records, a player's career, a national team's record, a team's injuries and the world's club and coaches' rankings
// name their coaches, clubs, players, teams, leagues and cups by their IDs. A record that names one by a small number,
// which the registry takes for a place among the others, is refused: the game never writes one, and whoever stands at
// that place would be taken for him.
TEST_F(Manager, ARecordThatNamesAPlayerTeamClubOrCoachByAPlaceIsRefused) {
    std::vector<CVerein*> vereine;
    std::vector<std::int32_t> teams, spieler, trainer;
    for (int i = 0; i < 3; ++i) {
        vereine.push_back(Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>()));
        teams.push_back(vereine.back()->ErzeugeKader(KaderTyp::Profis)->GetId());
        spieler.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
        CAngestellte* coach = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
        coach->SetVereinId(vereine.back()->GetId());
        trainer.push_back(coach->GetId());
    }
    auto& land = *static_cast<CStatistikLand*>(m.CreateStatistik(StatistikTyp::Land, 424242));
    land.AddTrainerDesJahres(trainer[2], 10, 18);
    land.AddLandTransfer(5'000'000, spieler[2], teams[1], teams[2], CDatum(2006, 8, 1));
    auto& liga = *static_cast<CStatistikLigaEwig*>(m.CreateStatistik(StatistikTyp::LigaEwig, 434343));
    liga.AddTabellenwerte(teams[0], 34, 70, 60, 30);
    CLiga* eineLiga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CPokal* einPokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::UEFACup));
    auto& chronik =
        *static_cast<CStatistikVereinEwig*>(m.CreateStatistik(StatistikTyp::VereinEwig, vereine[0]->GetId()));
    chronik.AddLigaEintrag(eineLiga->GetId(), 2006, HistorienArt::Meisterschaft);
    chronik.AddLigaEintrag(einPokal->GetId(), 2006, HistorienArt::InternationalerPokal);
    chronik.AddPlatzierung(eineLiga->GetId(), 0);
    chronik.AddTransfer(spieler[0], teams[1], teams[0], 1'000'000);
    chronik.AddTransfer(spieler[1], teams[0], teams[2], 2'000'000);
    // The manager of the first club, whose record keeps a transfer to his first team.
    CUser* manager = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(manager->GetId());
    manager->SetVereinId(vereine[0]->GetId());
    vereine[0]->SetUser(manager->GetId());
    auto& managerEwig =
        *static_cast<CStatistikUserEwig*>(m.CreateStatistik(StatistikTyp::UserEwig, manager->GetId(), true));
    managerEwig.AddTransfer(spieler[2], teams[1], teams[0], 3'000'000, CDatum(2006, 8, 2));
    auto& managerSaison = *static_cast<CStatistikUserSaison*>(m.CreateStatistik(StatistikTyp::UserSaison, 454545));
    managerSaison.AddSperreEintrag(spieler[2], teams[1], 0, 1, CDatum(2006, 9, 1));
    auto& auswahl = *static_cast<CStatistikNationalteam*>(m.CreateStatistik(StatistikTyp::Nationalteam, 464646));
    auswahl.AddLaenderspiel(teams[0], teams[2], CDatum(2006, 10, 11));
    // A player of the first club, whose career begins there.
    CSpieler* profi = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    CTeam::Aus(Finde<CKader>(teams[0]))->AddSpieler(profi, true);
    CStatistikSpielerEwig& karriere = *profi->GetStatistikSpielerEwig();
    karriere.AktualisiereStation();
    ASSERT_EQ(karriere.Stationen().back().VereinId, vereine[0]->GetId());
    // The first team's season, whose second player was injured.
    auto& teamSaison = *static_cast<CStatistikTeamSaison*>(m.CreateStatistik(StatistikTyp::TeamSaison, teams[0]));
    teamSaison.AddVerletzung(spieler[1], 3);
    // The world's club ranking, of the three club teams.
    auto& welt = *static_cast<CStatistikInternational*>(m.CreateStatistik(StatistikTyp::International, -1));
    welt.BerechneVereinsranking();
    ASSERT_NE(welt.GetVereinsPlatz(teams[1]), welt.GetVereinsrangliste()->size());
    // The world's coaches' ranking, of the three coaches.
    for (std::int32_t id : trainer) Finde<CAngestellte>(id)->SetAngestellterTyp(AufgabenTyp::Trainer);
    welt.BerechneTrainerRanking(false);
    ASSERT_EQ(std::ranges::count(*welt.GetTrainerrangliste(), trainer[1]), 1);

    struct SFall {
        const char* was;
        CStatistik* statistik;
        std::int32_t id, platz;
    };
    const SFall faelle[] = {
        {"coach of the year", &land, trainer[2], PlatzVon<CAngestellte>(trainer[2])},
        {"his club", &land, vereine[2]->GetId(), PlatzVon<CVerein>(vereine[2]->GetId())},
        {"the transfer's player", &land, spieler[2], PlatzVon<CSpieler>(spieler[2])},
        {"the team he left", &land, teams[1], PlatzVon<CKader>(teams[1])},
        {"the team he joined", &land, teams[2], PlatzVon<CKader>(teams[2])},
        {"a team of the all-time table", &liga, teams[0], PlatzVon<CKader>(teams[0])},
        {"a club's title and place in a league", &chronik, eineLiga->GetId(), PlatzVon<CLiga>(eineLiga->GetId())},
        {"a club's cup", &chronik, einPokal->GetId(), PlatzVon<CPokal>(einPokal->GetId())},
        {"a club's record purchase", &chronik, spieler[0], PlatzVon<CSpieler>(spieler[0])},
        {"a club's record sale", &chronik, spieler[1], PlatzVon<CSpieler>(spieler[1])},
        {"a manager's transfer", &managerEwig, spieler[2], PlatzVon<CSpieler>(spieler[2])},
        {"the team it came from", &managerEwig, teams[1], PlatzVon<CKader>(teams[1])},
        {"a manager's banned player", &managerSaison, spieler[2], PlatzVon<CSpieler>(spieler[2])},
        {"the opponent of the ban", &managerSaison, teams[1], PlatzVon<CKader>(teams[1])},
        {"a national team's opponent", &auswahl, teams[2], PlatzVon<CKader>(teams[2])},
        {"a player's club", &karriere, vereine[0]->GetId(), PlatzVon<CVerein>(vereine[0]->GetId())},
        {"a team of the club ranking", &welt, teams[1], PlatzVon<CKader>(teams[1])},
        {"a coach of the coaches' ranking", &welt, trainer[1], PlatzVon<CAngestellte>(trainer[1])},
        {"a team's injured player", &teamSaison, spieler[1], PlatzVon<CSpieler>(spieler[1])},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_NE(fall.platz, -1);
        EXPECT_TRUE(LaedtMit(*fall.statistik, fall.id, fall.id));
        EXPECT_FALSE(LaedtMit(*fall.statistik, fall.id, fall.platz));
        // A number past every place names nobody, as the ID of an object that has gone does.
        EXPECT_TRUE(LaedtMit(*fall.statistik, fall.id, 999'999'999));
    }

    // Nor does a ranking name anybody twice: a coach or a team ranked under another's ID as well.
    EXPECT_FALSE(LaedtMit(welt, trainer[1], trainer[0]));
    EXPECT_FALSE(LaedtMit(welt, teams[1], teams[0]));

    // What a refused record has read is looked up by ID all the same: the team at that place gets no all-time row.
    EXPECT_FALSE(LaedtMit(liga, teams[0], PlatzVon<CKader>(teams[0]), false));
    std::vector<IStatistikLigaEwig::SZeile> tabelle;
    liga.GetEwigeTabelle(true, tabelle);
    EXPECT_TRUE(tabelle.empty());

    for (std::int32_t id : spieler) Verwaltung<CSpieler>().Remove(id);
    CTeam::Aus(Finde<CKader>(teams[0]))->RemoveSpieler(profi, true);
    Verwaltung<CSpieler>().Remove(profi->GetId());
    EntferneUserId(manager->GetId());
    Verwaltung<CAngestellte>().Remove(manager->GetId());
    for (std::int32_t id : trainer) Verwaltung<CAngestellte>().Remove(id);
    for (std::int32_t id : teams) Verwaltung<CKader>().Remove(id);
    for (CVerein* verein : vereine) Verwaltung<CVerein>().Remove(verein->GetId());
    Verwaltung<CLiga>().Remove(eineLiga->GetId());
    Verwaltung<CPokal>().Remove(einPokal->GetId());
}

namespace {

/// Appends the value's bytes as the stream holds them.
template <class T>
void Haenge(Bytes& bytes, T wert) {
    const auto* anfang = reinterpret_cast<const std::uint8_t*>(&wert);
    bytes.insert(bytes.end(), anfang, anfang + sizeof wert);
}

/// Whether the object reads the record whole.
template <class T>
bool Liest(T& objekt, const Bytes& satz, bool mitVorspann) {
    CLesestrom strom(satz);
    if (mitVorspann) CStatistik::LiesVorspann(&strom);
    objekt.Load(&strom);
    return strom.Ok();
}

} // namespace

// The finals of a competition, the course of its rounds, and the world's transfer lists, coaches' records and
// stations, clubs' season values and coaches' ranking hand the front end their competitions, teams, clubs, players and
// coaches by their IDs, which it looks up by a number that it takes for a place among the others when it is small. A
// country's or the world's record that names one by such a place is refused; by its ID, or by a number past every
// place (as an object that has gone), it loads. The records are built byte by byte as the game writes them.
TEST_F(Manager, AFinalARoundOrAListOfTheWorldThatNamesItsObjectsByAPlaceIsRefused) {
    CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const std::int32_t team1 = verein->ErzeugeKader(KaderTyp::Profis)->GetId();
    const std::int32_t team2 = verein->ErzeugeKader(KaderTyp::Amateure)->GetId();
    const std::int32_t spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId();
    const std::int32_t trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>())->GetId();
    const std::int32_t land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->GetId();
    const std::int32_t pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::UEFACup))->GetId();

    const auto woerter = [](std::initializer_list<std::int32_t> werte, std::size_t nullen = 0) {
        Bytes b;
        for (const std::int32_t wert : werte) Haenge(b, wert);
        b.insert(b.end(), nullen, 0);
        return b;
    };
    // The competition's list of one final of 2006, won 2:1 after 1:0 at half-time in normal time, filed under its ID.
    const auto endspiele = [&](std::int32_t pokalId, std::int32_t erstes, std::int32_t zweites, std::int32_t landId,
                               std::int32_t sieger) {
        Bytes b = woerter({pokalId});
        b.push_back(Zahl(SpielstandTag::StatistikPokalendspiele));
        Haenge(b, pokalId);
        Haenge(b, 1U);
        Haenge(b, std::uint16_t{2006});
        b.insert(b.end(), {2, 1, 1, 0});
        for (const std::int32_t wert : {erstes, zweites, landId, 0, sieger}) Haenge(b, wert);
        return b;
    };
    // The record of a competition of one group round (0, one group of one row: 3 matches, 9 points, 5:2) and one
    // knock-out round (1, one first leg, 2:1, undated), under its ID.
    const auto runden = [&](std::int32_t pokalId, std::int32_t zeile, std::int32_t heim, std::int32_t gast) {
        Bytes b = woerter({pokalId, 1, 0, 1, 0, 1, zeile});
        b.insert(b.end(), {3, 9, 5, 2, 0, 0, 0, 0});
        for (const std::int32_t wert : {1, 1, 1, heim, gast}) Haenge(b, wert);
        b.insert(b.end(), {2, 1, 1, 0});
        b.insert(b.end(), 12, 0);
        for (const std::int32_t wert : {0, 2, 0}) Haenge(b, wert);
        b.push_back(1);
        Haenge(b, 1);
        b.push_back(0);
        return b;
    };
    // An empty record of the country or the world with one entry in the list whose count stands at that place of its
    // own part, behind the prefix (12 bytes), the common part (17) and the tag.
    const auto mitEintrag = [](CStatistik&& leer, std::size_t zaehler, const Bytes& eintrag) {
        Bytes b = Gespeichert(leer);
        const auto stelle = static_cast<std::ptrdiff_t>(12 + 17 + 1 + zaehler);
        EXPECT_EQ(Bytes(b.begin() + stelle, b.begin() + stelle + 4), Bytes(4, 0));
        b[static_cast<std::size_t>(stelle)] = 1;
        b.insert(b.begin() + stelle + 4, eintrag.begin(), eintrag.end());
        return b;
    };
    const auto welt = [&](std::size_t zaehler, const Bytes& eintrag) {
        return mitEintrag(CStatistikInternational(), zaehler, eintrag);
    };
    const auto landesrekord = [&](std::size_t zaehler, const Bytes& eintrag) {
        return mitEintrag(CStatistikLand(), zaehler, eintrag);
    };
    // The counts of the world's lists; those of the country's cups and their finals.
    constexpr std::size_t kSaisonwerte = 36, kTrainerbilanzen = 40, kStationen = 44, kZahlungen = 48,
                          kEndspieleVereine = 52, kEndspieleTurniere = 56, kTransfers = 60, kTransfersDanach = 64,
                          kPokalteilVereine = 69, kPokalteilQualifikation3 = 89, kTrainerrangliste = 97;
    constexpr std::size_t kLandPokale = 1, kLandEndspiele = 5;

    const auto liesWelt = [](const Bytes& satz) {
        CStatistikInternational statistik;
        return Liest(statistik, satz, true);
    };
    const auto liesLand = [](const Bytes& satz) {
        CStatistikLand statistik;
        return Liest(statistik, satz, true);
    };
    struct SFall {
        const char* was;
        std::function<Bytes(std::int32_t)> satz;
        std::function<bool(const Bytes&)> liest;
        std::int32_t id, platz;
    };
    const auto amTeam = [&](std::int32_t team) { return PlatzVon<CKader>(team); };
    const SFall faelle[] = {
        {"a final's competition",
         [&](std::int32_t n) { return welt(kEndspieleVereine, endspiele(n, team1, team2, land, team1)); }, liesWelt,
         pokal, PlatzVon<CPokal>(pokal)},
        {"its first team",
         [&](std::int32_t n) { return welt(kEndspieleVereine, endspiele(pokal, n, team2, land, team2)); }, liesWelt,
         team1, amTeam(team1)},
        {"its second team",
         [&](std::int32_t n) { return welt(kEndspieleVereine, endspiele(pokal, team1, n, land, team1)); }, liesWelt,
         team2, amTeam(team2)},
        {"the country of its ground",
         [&](std::int32_t n) { return welt(kEndspieleVereine, endspiele(pokal, team1, team2, n, team1)); }, liesWelt,
         land, PlatzVon<CLand>(land)},
        {"its winner", [&](std::int32_t n) { return welt(kEndspieleVereine, endspiele(pokal, team1, team2, land, n)); },
         liesWelt, team2, amTeam(team2)},
        {"a tournament final's team",
         [&](std::int32_t n) { return welt(kEndspieleTurniere, endspiele(pokal, n, team2, land, team2)); }, liesWelt,
         team1, amTeam(team1)},
        {"a country's final's team",
         [&](std::int32_t n) { return landesrekord(kLandEndspiele, endspiele(pokal, team1, n, land, team1)); },
         liesLand, team2, amTeam(team2)},
        {"a recorded competition",
         [&](std::int32_t n) { return welt(kPokalteilVereine, runden(n, team1, team1, team2)); }, liesWelt, pokal,
         PlatzVon<CPokal>(pokal)},
        {"a group's team", [&](std::int32_t n) { return welt(kPokalteilVereine, runden(pokal, n, team2, team2)); },
         liesWelt, team1, amTeam(team1)},
        {"a pairing's home team",
         [&](std::int32_t n) { return welt(kPokalteilVereine, runden(pokal, team2, n, team2)); }, liesWelt, team1,
         amTeam(team1)},
        {"a pairing's away team",
         [&](std::int32_t n) { return welt(kPokalteilVereine, runden(pokal, team1, team1, n)); }, liesWelt, team2,
         amTeam(team2)},
        {"a qualification's team",
         [&](std::int32_t n) { return welt(kPokalteilQualifikation3, runden(pokal, n, team2, team2)); }, liesWelt,
         team1, amTeam(team1)},
        {"a country's cup's team",
         [&](std::int32_t n) { return landesrekord(kLandPokale, runden(pokal, team1, n, team2)); }, liesLand, team1,
         amTeam(team1)},
        {"a club's season value", [&](std::int32_t n) { return welt(kSaisonwerte, woerter({n}, 14)); }, liesWelt, team1,
         amTeam(team1)},
        {"a coach's record",
         [&](std::int32_t n) {
             return welt(kTrainerbilanzen, woerter({n, -1}, 12));
         },
         liesWelt, trainer, PlatzVon<CAngestellte>(trainer)},
        {"the first team of his record",
         [&](std::int32_t n) {
             return welt(kTrainerbilanzen, woerter({-1, n}, 12));
         },
         liesWelt, team1, amTeam(team1)},
        {"a coach's stations",
         [&](std::int32_t n) {
             return welt(kStationen, woerter({n, -1}, 2));
         },
         liesWelt, trainer, PlatzVon<CAngestellte>(trainer)},
        {"the first club of his stations",
         [&](std::int32_t n) {
             return welt(kStationen, woerter({-1, n}, 2));
         },
         liesWelt, verein->GetId(), PlatzVon<CVerein>(verein->GetId())},
        {"a record payment's player",
         [&](std::int32_t n) {
             return welt(kZahlungen, woerter({n, -1, 5}, 2));
         },
         liesWelt, spieler, PlatzVon<CSpieler>(spieler)},
        {"the club that paid it",
         [&](std::int32_t n) {
             return welt(kZahlungen, woerter({-1, n, 5}, 2));
         },
         liesWelt, verein->GetId(), PlatzVon<CVerein>(verein->GetId())},
        {"a transfer's player",
         [&](std::int32_t n) {
             return welt(kTransfers, woerter({n, -1, -1, 5}));
         },
         liesWelt, spieler, PlatzVon<CSpieler>(spieler)},
        {"the team he left",
         [&](std::int32_t n) {
             return welt(kTransfers, woerter({-1, n, -1, 5}));
         },
         liesWelt, team1, amTeam(team1)},
        {"the team he joined",
         [&](std::int32_t n) {
             return welt(kTransfers, woerter({-1, -1, n, 5}));
         },
         liesWelt, team2, amTeam(team2)},
        {"a transfer of next season",
         [&](std::int32_t n) {
             return welt(kTransfersDanach, woerter({n, team1, team2, 5}));
         },
         liesWelt, spieler, PlatzVon<CSpieler>(spieler)},
        {"the coaches' ranking", [&](std::int32_t n) { return welt(kTrainerrangliste, woerter({n})); }, liesWelt,
         trainer, PlatzVon<CAngestellte>(trainer)},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_NE(fall.platz, -1);
        EXPECT_TRUE(fall.liest(fall.satz(fall.id)));
        EXPECT_FALSE(fall.liest(fall.satz(fall.platz)));
        EXPECT_TRUE(fall.liest(fall.satz(999'999'999)));
    }

    // The records by ID read back as built.
    {
        CStatistikInternational statistik;
        ASSERT_TRUE(Liest(statistik, welt(kEndspieleVereine, endspiele(pokal, team1, team2, land, team1)), true));
        IStatistikPokalendspiele* liste = statistik.GetEndspieleInternational(pokal);
        ASSERT_NE(liste, nullptr);
        std::vector<SEndspiel> finals;
        liste->GetEndspiele(finals);
        ASSERT_EQ(finals.size(), 1U);
        EXPECT_EQ(std::tuple(finals[0].Jahr, finals[0].Tore1, finals[0].Tore2, finals[0].Halbzeittore1,
                             finals[0].Team1Id, finals[0].Team2Id, finals[0].LandId, finals[0].SiegerId),
                  std::tuple(std::uint16_t{2006}, std::uint8_t{2}, std::uint8_t{1}, std::uint8_t{1}, team1, team2, land,
                             team1));
    }
    {
        CStatistikInternational statistik;
        ASSERT_TRUE(Liest(statistik, welt(kPokalteilVereine, runden(pokal, team1, team1, team2)), true));
        IStatistikPokal& teil = *statistik.GetPokalStatistikVereine();
        EXPECT_EQ(teil.GetAnzahlRunden(pokal), 2);
        EXPECT_TRUE(teil.IstGruppenrunde(pokal, 0));
        EXPECT_EQ(std::tuple(teil.GetGruppenTeamId(pokal, 0, 0, 0), teil.GetGruppenSpiele(pokal, 0, 0, 0),
                             teil.GetGruppenPunkte(pokal, 0, 0, 0), teil.GetGruppenTore(pokal, 0, 0, 0)),
                  std::tuple(team1, 3, 9, 5));
        EXPECT_EQ(std::tuple(teil.GetSpielTeam1(pokal, 1, 0), teil.GetSpielTeam2(pokal, 1, 0),
                             teil.GetSpielTore1(pokal, 1, 0), teil.IstGespielt(pokal, 1, 0)),
                  std::tuple(team1, team2, 2, true));
    }
    {
        CStatistikInternational statistik;
        ASSERT_TRUE(Liest(statistik, welt(kTransfers, woerter({spieler, team1, team2, 5})), true));
        std::vector<CStatistikInternational::STransferEintrag> transfers;
        statistik.GetTransfersSaison(transfers);
        ASSERT_EQ(transfers.size(), 1U);
        EXPECT_EQ(std::tuple(static_cast<int>(transfers[0].Spieler), transfers[0].Wert1, transfers[0].Wert2,
                             transfers[0].Wert3),
                  std::tuple(spieler, team1, team2, 5));
    }

    Verwaltung<CPokal>().Remove(pokal);
    Verwaltung<CLand>().Remove(land);
    Verwaltung<CAngestellte>().Remove(trainer);
    Verwaltung<CSpieler>().Remove(spieler);
    for (const std::int32_t id : {team1, team2}) Verwaltung<CKader>().Remove(id);
    Verwaltung<CVerein>().Remove(verein->GetId());
}
