#include "foundation/FileHandler.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/LandDatensatz.h"
#include "statistics/StatistikInternational.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

/// Every country of the game, and the world's statistic read from the shipped ranking file.
struct FuenfJahresWertung : testing::Test {
    static void SetUpTestSuite() {
        Verwaltung<CLand>().Clear();
        for (int typ = 1; typ <= 145; ++typ) {
            SDBLand datensatz;
            datensatz.m_iLaenderTyp = typ;
            Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->InitAusWeltdaten(datensatz, typ);
        }
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        welt = static_cast<CStatistikInternational*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1));
        welt->LeseFuenfJahresWertung();
    }
    static void TearDownTestSuite() { Verwaltung<CLand>().Clear(); }
    /// The club ranking ranks every team there is: none that an earlier test made.
    void SetUp() override { Verwaltung<CKader>().Clear(); }
    static int LandId(LaenderTyp typ) { return CLand::GetLandByTyp(typ)->GetId(); }
    static CStatistikInternational* welt;
};
CStatistikInternational* FuenfJahresWertung::welt = nullptr;

} // namespace

TEST_F(FuenfJahresWertung, TheFileRanksTheFiftyOneEuropeanCountries) {
    ASSERT_EQ(welt->GetAnzahlLaender(false), 51);
    EXPECT_EQ(welt->GetAnzahlLaender(true), 51);
    for (int i = 1; i < 51; ++i)
        EXPECT_GE(welt->GetFuenfJahresPunkte(i - 1, false), welt->GetFuenfJahresPunkte(i, false)) << i;
    // Spain's six seasons, the oldest first: 13.92, 14.5, 15.08, 14.21, 14.79, 13.92; the newest only breaks ties.
    const int spanien = welt->GetWertungIndex(LandId(LaenderTyp::ESP), false);
    ASSERT_NE(spanien, -1);
    EXPECT_NEAR(welt->GetFuenfJahresPunkte(spanien, false), 14.5 + 15.08 + 14.21 + 14.79 + 13.92, 1e-3);
    EXPECT_NEAR(welt->GetSaisonPunkte(spanien, 5, false), 13.92, 1e-4);
    EXPECT_EQ(welt->GetVorjahresPlatz(spanien, false), 0);
    EXPECT_EQ(welt->GetWertungsJahr(0, false) - welt->GetWertungsJahr(5, false), 5);
}

TEST_F(FuenfJahresWertung, ThePlaceInTheRankingGivesTheCountrysEuropeanPlaces) {
    const int erstes = welt->GetWertungLandId(0, false);
    int ersterPlatz = 0, anzahl = 0;
    welt->GetStartplaetze(erstes, StartplatzArt{}, &ersterPlatz, &anzahl);
    EXPECT_EQ(std::pair(ersterPlatz, anzahl), std::pair(1, 2));
    EXPECT_EQ(welt->GetAnzahlStartplaetze(erstes), 8);
    EXPECT_EQ(welt->GetAnzahlStartplaetze(LandId(LaenderTyp::BRA)), 0) << "not in the ranking";
}

TEST_F(FuenfJahresWertung, ARollOverWithoutClubPointsKeepsEveryCountrysValues) {
    std::vector<float> vorher;
    for (int i = 0; i < 51; ++i) vorher.push_back(welt->GetFuenfJahresPunkte(i, true));
    welt->SchliesseWertungsjahr();
    ASSERT_EQ(welt->GetAnzahlLaender(true), 51);
    for (int i = 0; i < 51; ++i) {
        EXPECT_EQ(welt->GetFuenfJahresPunkte(i, true), vorher[i]);
        EXPECT_EQ(welt->GetWertungLandId(i, false), welt->GetWertungLandId(i, true));
    }
}

TEST_F(FuenfJahresWertung, TheRankingReadsBackAndAChangeRecordThatFailsToReadLeavesNone) {
    const Bytes bytes = Gespeichert(*welt);
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    CStatistikInternational kopie;
    kopie.Load(&strom);
    ASSERT_EQ(kopie.GetAnzahlLaender(false), 51);
    EXPECT_EQ(Gespeichert(kopie), bytes);

    Bytes aenderung = Geschrieben([](CSpielstand* s) { welt->SaveDelta(s); });
    const auto tag = std::ranges::find(aenderung, std::uint8_t{158});
    ASSERT_NE(tag, aenderung.end());
    *tag = 159;
    CLesestrom falsch(aenderung);
    kopie.LoadDelta(&falsch);
    EXPECT_EQ(static_cast<int>(falsch.LoadError()), 7);
    EXPECT_EQ(kopie.GetAnzahlLaender(false), 0);
    EXPECT_EQ(kopie.GetAnzahlLaender(true), 0);
}

TEST_F(FuenfJahresWertung, ARecomputedClubRankingReachesTheClientsOnlyWhenItMoved) {
    // The clients read every team's international class from this ranking; the weekly recomputation goes through no
    // setter, so the statistic is recorded for the next sync package whenever the ranking moved.
    g_Sync.server = g_Sync.synchronisiert = true;
    const auto gemerkt = [&] { return GetChangedMap(SyncKlasse::Statistik).contains(welt->GetId()); };
    welt->BerechneVereinsranking();
    LeereChangedMaps();
    welt->BerechneVereinsranking();
    EXPECT_FALSE(gemerkt()) << "an unchanged ranking sends nothing";

    CKader* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    welt->BerechneVereinsranking();
    EXPECT_EQ(welt->GetVereinsklasse(team->GetId()), 6);
    EXPECT_TRUE(gemerkt()) << "a moved ranking travels";

    g_Sync.server = false;
    LeereChangedMaps();
    Verwaltung<CKader>().Clear();
    g_Sync.synchronisiert = false;
    welt->BerechneVereinsranking();
    EXPECT_FALSE(gemerkt()) << "nothing is recorded without a network";
}

// The game writes each ranked team once, with the class of its place, and every country's points as numbers: the wages,
// sponsors and club reckoning read the classes as 1 to 6, and points that are no number order no ranking. A savegame
// or a server that holds anything else is refused as damaged.
TEST_F(FuenfJahresWertung, ARecordWhoseRankingsOrPointsTheGameNeverWritesIsRefused) {
    std::vector<int> teams;
    for (int i = 0; i < 5; ++i)
        teams.push_back(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId());
    welt->BerechneVereinsranking();
    const Bytes bytes = Gespeichert(*welt);
    // The record ends in the club ranking's five pairs of team and class, then the empty coaches' ranking.
    const std::size_t rangliste = bytes.size() - 4 - 5 * 8;
    // After the prefix and common part, the tag, the six years and the count: the first country of the ranking.
    constexpr std::size_t kErstesLand = 12 + 17 + 1 + 12 + 4;
    const auto wort = [&](const Bytes& b, std::size_t stelle) {
        std::int32_t wert = 0;
        std::memcpy(&wert, &b[stelle], sizeof wert);
        return wert;
    };
    ASSERT_EQ(wort(bytes, rangliste - 4), 5);
    ASSERT_EQ(wort(bytes, kErstesLand), welt->GetWertungLandId(0, false));
    const auto mit = [&](std::size_t stelle, std::int32_t wert) {
        Bytes b = bytes;
        std::memcpy(&b[stelle], &wert, sizeof wert);
        return b;
    };
    // The clubs' season values follow both rankings of 29 bytes a country, the club points' count and the years.
    const std::size_t saisonwerte =
        kErstesLand + 29 * std::size_t(welt->GetAnzahlLaender(false) + welt->GetAnzahlLaender(true)) + 4 + 12 + 4;
    ASSERT_EQ(wort(bytes, saisonwerte), 0);
    // The running ranking follows the ranking in force, the club points' count and its years.
    const std::size_t laufend = kErstesLand + 29 * std::size_t(welt->GetAnzahlLaender(false)) + 4 + 12 + 4;
    ASSERT_EQ(wort(bytes, laufend), welt->GetWertungLandId(0, true));
    const auto mitSaisonwert = [&](float ligawert) {
        Bytes b = bytes;
        b[saisonwerte] = 1;
        Bytes eintrag(4 + 3 * 4 + 2);
        std::memcpy(&eintrag[0], &teams[0], 4);
        std::memcpy(&eintrag[4], &ligawert, 4);
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(saisonwerte + 4), eintrag.begin(), eintrag.end());
        return b;
    };
    const float keineZahl = std::numeric_limits<float>::quiet_NaN();
    std::int32_t keineZahlBits = 0;
    std::memcpy(&keineZahlBits, &keineZahl, sizeof keineZahlBits);
    const struct {
        const char* fall;
        Bytes bytes;
        bool abgelehnt;
    } faelle[] = {
        {"as written", bytes, false},
        {"the fourth team of class 6", mit(rangliste + 3 * 8 + 4, 6), true},
        {"the fourth team of a class beyond 6", mit(rangliste + 3 * 8 + 4, 1000000), true},
        {"the second team ranked twice", mit(rangliste + 2 * 8, wort(bytes, rangliste + 8)), true},
        {"points that are no number", mit(kErstesLand + 4 + 4, keineZahlBits), true},
        {"the second country ranked twice", mit(kErstesLand + 29, wort(bytes, kErstesLand)), true},
        {"the first country named by its place", mit(kErstesLand, 0), true},
        {"the running ranking's second country ranked twice", mit(laufend + 29, wort(bytes, laufend)), true},
        {"the running ranking's first country named by its place", mit(laufend, 0), true},
        {"a club's season value that is no number", mitSaisonwert(keineZahl), true},
        {"a club's season value", mitSaisonwert(12.5f), false},
    };
    for (const auto& [fall, daten, abgelehnt] : faelle) {
        SCOPED_TRACE(fall);
        CLesestrom strom(daten);
        CStatistik::LiesVorspann(&strom);
        CStatistikInternational kopie;
        kopie.Load(&strom);
        EXPECT_EQ(!strom.Ok(), abgelehnt);
        if (!abgelehnt) {
            EXPECT_EQ(kopie.GetVereinsklasse(teams[0]), 6);
        }
    }
}

TEST_F(FuenfJahresWertung, ACountryThatTheFileRanksTwiceKeepsItsFirstRecord) {
    const std::string ordner = testing::TempDir() + "s16b-fuenfjahreswertung";
    std::filesystem::create_directories(ordner);
    {
        // Spain, then Italy, then Spain again with better seasons.
        std::ofstream datei(ordner + "/5jahreswertung.txt", std::ios::binary);
        datei << "# ESP\r\n7\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"
              << "# ITA\r\n6\r\n2\r\n2\r\n2\r\n2\r\n2\r\n2\r\n2\r\n"
              << "# ESP\r\n7\r\n3\r\n9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n";
    }
    GetFileHandler()->SetArchiv(ordner.c_str());
    CStatistikInternational neu;
    neu.LeseFuenfJahresWertung();
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    std::filesystem::remove_all(ordner);
    ASSERT_EQ(neu.GetAnzahlLaender(false), 2);
    EXPECT_EQ(neu.GetWertungLandId(0, false), LandId(LaenderTyp::ITA));
    EXPECT_EQ(neu.GetWertungLandId(1, false), LandId(LaenderTyp::ESP));
    EXPECT_FLOAT_EQ(neu.GetFuenfJahresPunkte(1, false), 5.0f);
    EXPECT_EQ(neu.GetAnzahlLaender(true), 2);
}
