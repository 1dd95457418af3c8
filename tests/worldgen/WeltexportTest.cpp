#include "spielkern/Weltexport.h"
#include "clubs/Verein.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Basis.h"
#include "foundation/Pruefsumme.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "platform/Dateien.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILogik.h"
#include "spielkern/Signale.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "worldgen/DBImporter.h"
#include "worldgen/DBLoader.h"
#include "worldgen/LumoExporter.h"
#include "worldgen/Weltaufbau.h"
#include "worldgen/Weltimport.h"

#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>

TEST(Weltexport, TheFirstExportWritesEveryCountryAndASecondOneNothingUntilTheDatabaseChanges) {
    // The first export finds no cache of an earlier one.
    std::filesystem::remove_all("Data.Velka");
    std::vector<unsigned> bereiche, fortschritt;
    sigc::connection bereich = SigExportRange.connect([&](unsigned laender) { bereiche.push_back(laender); });
    sigc::connection schritt = SigExportProgress.connect([&](unsigned land) { fortschritt.push_back(land); });
    ASSERT_TRUE(InitExporter());
    // A front end that shows progress sees every country index once, and the count of countries last.
    std::vector<unsigned> erwartet(146);
    std::iota(erwartet.begin(), erwartet.end(), 0u);
    EXPECT_EQ(bereiche, std::vector<unsigned>{145});
    EXPECT_EQ(fortschritt, erwartet);

    int landdateien = 0;
    int gemeinsame = 0;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator("Data.Velka")) {
        if (!eintrag.is_regular_file()) continue;
        ++(eintrag.path().filename().string().starts_with("land_") ? landdateien : gemeinsame);
    }
    EXPECT_EQ(landdateien, 145);
    EXPECT_EQ(gemeinsame, 5);

    const auto laender = std::filesystem::last_write_time("Data.Velka/BinExport/laender.bin");
    ASSERT_TRUE(InitExporter());
    EXPECT_EQ(bereiche.size(), 1u);
    EXPECT_EQ(fortschritt.size(), erwartet.size());
    EXPECT_EQ(std::filesystem::last_write_time("Data.Velka/BinExport/laender.bin"), laender);

    // A database in the working folder is found before the shipped one; another time stamp makes it a changed one.
    const std::string datenbank = NPlattform::FindeDatenDatei("Data.Velka\\Quarvel2007.dat");
    ASSERT_FALSE(datenbank.empty());
    std::filesystem::copy_file(datenbank, "Data.Velka/Quarvel2007.dat");
    std::filesystem::last_write_time("Data.Velka/Quarvel2007.dat",
                                     std::filesystem::last_write_time(datenbank) - std::chrono::hours(24 * 400));
    ASSERT_TRUE(InitExporter());
    std::filesystem::remove("Data.Velka/Quarvel2007.dat");
    bereich.disconnect();
    schritt.disconnect();
    EXPECT_EQ(bereiche, (std::vector<unsigned>{145, 145}));
    EXPECT_EQ(fortschritt.size(), 2 * erwartet.size());
}

// A writer that cannot write the name pool writes no country: when it stops, it reports that it got through none.
TEST(Weltexport, AWriterStoppedByTheNamePoolReportsThatItGotThroughNoCountry) {
    std::filesystem::remove_all("Data.Velka");
    // A folder in the name pool's place cannot be written over.
    std::filesystem::create_directories("Data.Velka/BinExport/namens_pool.bin");
    std::vector<unsigned> bereiche, fortschritt;
    sigc::connection bereich = SigExportRange.connect([&](unsigned laender) { bereiche.push_back(laender); });
    sigc::connection schritt = SigExportProgress.connect([&](unsigned land) { fortschritt.push_back(land); });
    EXPECT_FALSE(InitExporter());
    bereich.disconnect();
    schritt.disconnect();
    EXPECT_EQ(bereiche, std::vector<unsigned>{145});
    EXPECT_EQ(fortschritt, std::vector<unsigned>{0});
    std::filesystem::remove_all("Data.Velka");
}

// A game without the database library plays from the caches, so the loader that found no library must not end it.
TEST(Weltexport, ALoaderThatFoundNoLibraryIsDestroyedQuietly) {
    auto loader = std::make_unique<CDBLoader>();
    EXPECT_EQ(loader->GetInterface(), nullptr);
    loader.reset();
}

// After its raw values a country stores its name, its two cup names, and only then its association's name.
TEST(Weltexport, ACountryStoresItsCupNamesBeforeItsAssociationName) {
    ASSERT_TRUE(InitExporter());
    std::ifstream datei("Data.Velka/BinExport/laender.bin", std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(datei), {}};
    std::size_t position = 96;
    const auto text = [&] {
        std::int16_t laenge = 0;
        if (position + 2 > inhalt.size()) return std::u16string{};
        std::memcpy(&laenge, inhalt.data() + position, 2);
        position += 2;
        std::u16string gelesen(std::max<int>(laenge, 0), u'\0');
        if (position + 2 * gelesen.size() > inhalt.size()) return std::u16string{};
        std::memcpy(gelesen.data(), inhalt.data() + position, 2 * gelesen.size());
        position += 2 * gelesen.size();
        return gelesen;
    };
    position += 88;
    std::array<std::u16string, 14> welt;
    for (std::u16string& name : welt) name = text();
    // The world cup's name, then the Confederations Cup's.
    EXPECT_EQ(welt[8], u"Cup of the Continents");
    position += 72;
    const std::array<std::u16string, 4> gelesen{text(), text(), text(), text()};

    CDBImporter importer;
    ASSERT_FALSE(importer.GetLaender().empty());
    const SDBLand& land = importer.GetLaender().front();
    ASSERT_NE(land.m_wstrPokalName, land.m_wstrVerbandName);
    EXPECT_EQ(gelesen,
              (std::array{land.m_wstrName, land.m_wstrPokalName, land.m_wstrLigapokalName, land.m_wstrVerbandName}));
}

// A cache written before the global record held the Confederations Cup's name still reads, without that name, and
// the next start writes the caches anew.
TEST(Weltexport, ACacheOfTheVersionBeforeTheConfederationsCupsNameReadsWithoutIt) {
    ASSERT_TRUE(InitExporter());
    const std::string pfad = "Data.Velka/BinExport/laender.bin";
    std::string inhalt;
    {
        std::ifstream datei(pfad, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(datei), {});
    }
    CLumoExporter exporter;
    std::vector<SDBLand> laender;
    SDBWelt neu;
    ASSERT_TRUE(exporter.LoadLaender(laender, neu));
    ASSERT_FALSE(neu.m_wstrConfederationscup.empty());

    // The header's version at 84; the record's raw values, then eight names of two bytes and their characters. A cache
    // of that version ends without a checksum.
    std::string alt = inhalt.substr(0, inhalt.size() - 8);
    const std::uint32_t fuenf = 5;
    std::memcpy(alt.data() + 84, &fuenf, 4);
    std::size_t position = 96 + 88;
    for (int i = 0; i < 8; ++i) {
        std::int16_t laenge = 0;
        std::memcpy(&laenge, alt.data() + position, 2);
        position += 2 + 2 * static_cast<std::size_t>(std::max<int>(laenge, 0));
    }
    alt.erase(position, 2 + 2 * neu.m_wstrConfederationscup.size());
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << alt;

    SDBWelt gelesen;
    std::vector<SDBLand> alteLaender;
    ASSERT_TRUE(exporter.LoadLaender(alteLaender, gelesen));
    EXPECT_EQ(gelesen.m_wstrConfederationscup, u"");
    EXPECT_EQ(gelesen.m_wstrWeltmeisterschaft, neu.m_wstrWeltmeisterschaft);
    EXPECT_EQ(gelesen.m_wstrChampionsLeague, neu.m_wstrChampionsLeague);
    EXPECT_EQ(gelesen.m_wstrAsiencup, neu.m_wstrAsiencup);
    EXPECT_EQ(alteLaender.size(), laender.size());
    EXPECT_FALSE(exporter.CheckLaenderHeader());

    ASSERT_TRUE(InitExporter());
    EXPECT_TRUE(exporter.CheckLaenderHeader());
    SDBWelt wieder;
    ASSERT_TRUE(exporter.LoadLaender(laender, wieder));
    EXPECT_EQ(wieder.m_wstrConfederationscup, neu.m_wstrConfederationscup);
}

namespace {

/// What the library writes to the debug output meanwhile.
class CDebugzeilen {
public:
    CDebugzeilen() {
        setenv("SPIELKERN_DEBUG", "1", 1);
        testing::internal::CaptureStderr();
    }
    ~CDebugzeilen() {
        if (!m_bGelesen) Zeilen();
    }
    CDebugzeilen(const CDebugzeilen&) = delete;
    CDebugzeilen& operator=(const CDebugzeilen&) = delete;
    std::string Zeilen() {
        m_bGelesen = true;
        unsetenv("SPIELKERN_DEBUG");
        return testing::internal::GetCapturedStderr();
    }

private:
    bool m_bGelesen = false;
};

std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void Schreibe(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

/// A new facade, which the caller releases, that begins a new game with those settings; `ergebnis` takes what it
/// signals when the game is made.
ILogik* NeuesSpiel(SSpielstartDaten start, std::int32_t& ergebnis) {
    ILogik* logik = nullptr;
    SpielkernCreate(&logik);
    logik->ConnectSignal([&ergebnis](std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            ergebnis = *static_cast<const std::int32_t*>(daten);
        return 0;
    });
    logik->Init(0, 0, nullptr);
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &start, sizeof start);
    return logik;
}

/// A record of a made-up sponsor cache: key, kind byte and the lengths of the three texts.
struct SSponsorsatz {
    std::int32_t key;
    std::uint8_t art;
    std::size_t text1 = 1, text2 = 1, text3 = 1;
};

/// Makes the world's sponsors from a sponsor cache of these records, and puts the cache that lay there back.
bool LiesSponsoren(const std::vector<SSponsorsatz>& saetze) {
    const std::filesystem::path pfad = "Data.Velka/BinExport/sponsoren.bin";
    const std::string heil = Inhalt(pfad);
    std::string datei(96, '\0');
    const std::uint32_t kopf[] = {51781, 7, static_cast<std::uint32_t>(saetze.size()), 96};
    std::memcpy(datei.data() + 80, kopf, sizeof kopf);
    const auto text = [&](std::size_t laenge, char zeichen) {
        const auto n = static_cast<std::int16_t>(laenge);
        datei.append(reinterpret_cast<const char*>(&n), 2);
        datei.append(laenge, zeichen);
    };
    for (const SSponsorsatz& satz : saetze) {
        // Key, kind, class, country and two values, and three bytes of padding.
        std::array<char, 12> werte{};
        std::memcpy(werte.data(), &satz.key, 4);
        werte[4] = static_cast<char>(satz.art);
        werte[5] = 1;
        datei.append(werte.data(), werte.size());
        text(1, 'N');
        datei.push_back('\0'); // the name's one unit in 16 bits
        text(satz.text1, 'A');
        text(satz.text2, 'B');
        text(satz.text3, 'C');
    }
    Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));
    const bool gelesen = ErzeugeSponsorenAusCache(CLumoExporter());
    Schreibe(pfad, heil);
    return gelesen;
}

} // namespace

TEST(Weltexport, ACacheDamagedAnywhereIsWrittenAnewWithALineInTheLogAndTheNewGameIsMadeFromIt) {
    ASSERT_TRUE(InitExporter());
    const std::filesystem::path ordner = "Data.Velka/BinExport";
    const std::filesystem::path land = ordner / "land_12.bin";
    ASSERT_TRUE(std::filesystem::exists(land));
    // Emptied, cut short, without its checksum, or with a run of its bytes zeroed, in its header, in its clubs'
    // records or wherever a count of its records stands: the front end's start finds it, says so, and writes the
    // caches anew.
    for (const std::filesystem::path& datei :
         {ordner / "Cities.bin", ordner / "namens_pool.bin", ordner / "laender.bin", land}) {
        const std::string heil = Inhalt(datei);
        ASSERT_EQ(heil.substr(heil.size() - 8, 4), "CRC ") << datei;
        const auto genullt = [&](std::size_t ab, std::size_t n) {
            std::string kaputt = heil;
            std::fill_n(kaputt.begin() + static_cast<std::ptrdiff_t>(ab), std::min(n, heil.size() - 8 - ab), '\0');
            return kaputt;
        };
        std::string gekippt = heil;
        gekippt[100] = static_cast<char>(gekippt[100] ^ 0x01);
        for (const std::string& kaputt :
             {std::string(), heil.substr(0, heil.size() - 1), heil.substr(0, heil.size() / 2),
              heil.substr(0, heil.size() - 8), genullt(heil.size() / 2, 4096), genullt(8, 4096), gekippt}) {
            Schreibe(datei, kaputt);
            std::string zeilen;
            {
                CDebugzeilen debug;
                ASSERT_TRUE(InitExporter()) << datei;
                zeilen = debug.Zeilen();
            }
            EXPECT_TRUE(Inhalt(datei) == heil) << datei << " " << kaputt.size();
            EXPECT_NE(zeilen.find("are written anew"), std::string::npos) << zeilen;
        }
    }

    // Damaged after the start, it is written anew by the new game, which is made all the same, and run after run.
    for (const std::filesystem::path& datei : {ordner / "Cities.bin", land, ordner / "namens_pool.bin"}) {
        const std::string heil = Inhalt(datei);
        std::string kaputt = heil;
        std::fill_n(kaputt.begin() + static_cast<std::ptrdiff_t>(heil.size() / 2), 4096, '\0');
        Schreibe(datei, datei.filename() == "Cities.bin" ? std::string() : kaputt);
        SSpielstartDaten start;
        start.Laender = {LaenderTyp::AUT, LaenderTyp::GER};
        start.Unterligen = 0;
        std::int32_t ergebnis = -1;
        ILogik* logik = NeuesSpiel(start, ergebnis);
        EXPECT_EQ(ergebnis, 0) << datei;
        EXPECT_GT(logik->GetVereinAnzahl(), 0u) << datei;
        EXPECT_TRUE(Inhalt(datei) == heil) << datei;
        SpielkernRelease(&logik);
    }
}

// laender.bin holds, after its 96-byte head, the global record (88 bytes of values, the u32 at 84 the start year, then
// 14 texts) and the countries (72 bytes of values, the u32 at 16 the country's type, then 14 texts); a text is a
// 16-bit count of units before them. A cache that gives a start year outside the calendar's 1 to 9999, a country of
// no type of the game's, or two countries of one type, is one that the export never writes: it is damaged, and is
// written anew from the world database, at the front end's start and by a new game, which is then made from it.
TEST(Weltexport, ACountryListThatTheExportNeverWritesIsDamaged) {
    ASSERT_TRUE(InitExporter());
    const std::filesystem::path pfad = "Data.Velka/BinExport/laender.bin";
    const std::string heil = Inhalt(pfad);
    const std::string inhalt = heil.substr(0, heil.size() - NPruefsumme::SCHLUSS);
    constexpr std::size_t kWelt = 96;
    const auto texte = [&](std::size_t ab) {
        for (int i = 0; i < 14; ++i) {
            std::int16_t laenge = 0;
            std::memcpy(&laenge, inhalt.data() + ab, 2);
            ab += 2 + 2 * static_cast<std::size_t>(std::max<int>(laenge, 0));
        }
        return ab;
    };
    const std::size_t erstes = texte(kWelt + 88), zweites = texte(erstes + 72);
    std::int32_t datenbankjahr = 0;
    std::memcpy(&datenbankjahr, inhalt.data() + kWelt + 84, 4);
    const auto mit = [&](std::size_t stelle, std::int32_t wert) {
        std::string datei = inhalt;
        std::memcpy(datei.data() + stelle, &wert, 4);
        return NPruefsumme::MitPruefsumme(datei);
    };
    std::int32_t ersterTyp = 0;
    std::memcpy(&ersterTyp, inhalt.data() + erstes + 16, 4);
    const struct {
        std::size_t stelle;
        std::int32_t wert;
        bool gehalten;
    } faelle[] = {{kWelt + 84, 2010, true},
                  {kWelt + 84, 1, true},
                  {kWelt + 84, 9999, true},
                  {kWelt + 84, 0, false},
                  {kWelt + 84, -1, false},
                  {kWelt + 84, 10'000, false},
                  {kWelt + 84, INT32_MIN, false},
                  {kWelt + 84, static_cast<std::int32_t>(0x80808080), false},
                  {zweites + 16, ersterTyp, false},
                  {erstes + 16, 0, false},
                  {erstes + 16, ANZAHL_LAENDERTYPEN + 1, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.stelle << " " << fall.wert);
        const std::string datei = mit(fall.stelle, fall.wert);
        Schreibe(pfad, datei);
        ASSERT_TRUE(InitExporter());
        EXPECT_EQ(Inhalt(pfad) == datei, fall.gehalten);
        EXPECT_EQ(Inhalt(pfad) == heil, !fall.gehalten);
    }

    for (const auto& [stelle, wert] :
         {std::pair{kWelt + 84, static_cast<std::int32_t>(0x80808080)}, std::pair{zweites + 16, ersterTyp}}) {
        SCOPED_TRACE(testing::Message() << stelle << " " << wert);
        Schreibe(pfad, mit(stelle, wert));
        SSpielstartDaten start;
        start.Laender = {LaenderTyp::AUT};
        std::int32_t ergebnis = -1;
        ILogik* logik = NeuesSpiel(start, ergebnis);
        EXPECT_EQ(ergebnis, 0);
        EXPECT_EQ(logik->GetDatum()->GetJahr(), datenbankjahr);
        EXPECT_TRUE(Inhalt(pfad) == heil);
        SpielkernRelease(&logik);
    }
    Schreibe(pfad, heil);
}

// A sponsor's record keeps his name in 16-bit units and his three texts in bytes, each with a 16-bit count before it;
// a savegame writes the length of his first and third text in a byte. A sponsor whose first or third text is longer
// is left out of the new world, which would otherwise come back from the savegame with that text cut short.
TEST(Weltexport, ASponsorIsMadeOnlyWithTextsThatASavegameKeepsWhole) {
    ASSERT_TRUE(InitExporter());
    const struct {
        std::int32_t key;
        std::size_t text1, text2, text3;
        bool gemacht;
    } faelle[] = {{11, 255, 0, 255, true},
                  {12, 256, 0, 0, false},
                  {13, 0, 0, 256, false},
                  {14, 300, 300, 300, false},
                  {15, 1, 1, 1, true}};
    std::vector<SSponsorsatz> saetze;
    for (const auto& fall : faelle) saetze.push_back({fall.key, 1, fall.text1, fall.text2, fall.text3});
    Verwaltung<CWerbepartner>().Clear();
    ASSERT_TRUE(LiesSponsoren(saetze));

    std::vector<CSponsor*> sponsoren;
    for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) sponsoren.push_back(dynamic_cast<CSponsor*>(partner));
    std::size_t i = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.key);
        if (!fall.gemacht) continue;
        ASSERT_LT(i, sponsoren.size());
        CSponsor* sponsor = sponsoren[i++];
        ASSERT_TRUE(sponsor);
        EXPECT_EQ(sponsor->GetString1(), std::string(fall.text1, 'A'));
        EXPECT_EQ(sponsor->GetString3(), std::string(fall.text3, 'C'));
        CLesestrom strom(Gespeichert(*sponsor));
        const std::unique_ptr<CWerbepartner> partner = CWerbepartner::CreateFromStream(&strom);
        const auto* geladen = dynamic_cast<const CSponsor*>(partner.get());
        ASSERT_TRUE(geladen);
        EXPECT_EQ(geladen->GetString1(), sponsor->GetString1());
        EXPECT_EQ(geladen->GetString3(), sponsor->GetString3());
    }
    EXPECT_EQ(sponsoren.size(), i);
    Verwaltung<CWerbepartner>().Clear();
}

// The clubs of a new world are built before its sponsors: the database's main sponsor and kit supplier of a first
// team, named by their keys, are signed at the first season start, their contracts running for the seasons the
// database gives. A key that names no sponsor leaves the place to the partner chosen for it.
TEST(Weltexport, TheFirstSeasonStartSignsTheSponsorsTheDatabaseGivesAFirstTeam) {
    ASSERT_TRUE(InitExporter());
    Verwaltung<CWerbepartner>().Clear();
    Verwaltung<CKader>().Clear();
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const ohne = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    MerkeDatenbankSponsoren(team->GetId(), 21, 22, 3);
    MerkeDatenbankSponsoren(ohne->GetId(), 99, 98, 4);
    ASSERT_TRUE(LiesSponsoren({{21, 1}, {22, 0}}));
    std::vector<const CWerbepartner*> partner;
    for (const CWerbepartner* p : Verwaltung<CWerbepartner>()) partner.push_back(p);
    ASSERT_EQ(partner.size(), 2u);

    VergebeWerbevertraege();
    const CWerbevertrag* haupt = team->GetHauptsponsorVertragObjekt();
    const CWerbevertrag* ausruester = team->GetAusruesterVertragObjekt();
    ASSERT_TRUE(haupt && ausruester);
    EXPECT_EQ(haupt->GetWerbepartnerId(), partner[0]->GetId());
    EXPECT_EQ(ausruester->GetWerbepartnerId(), partner[1]->GetId());
    EXPECT_EQ(haupt->GetLaufzeit(), 3);
    EXPECT_EQ(ausruester->GetLaufzeit(), 3);
    EXPECT_EQ(ohne->GetHauptsponsorVertragId(), -1);
    EXPECT_EQ(ohne->GetAusruesterVertragId(), -1);

    // Only the first season start signs them.
    team->LoescheSponsorVertraege();
    VergebeWerbevertraege();
    EXPECT_EQ(team->GetHauptsponsorVertragId(), -1);
    Verwaltung<CKader>().Clear();
    Verwaltung<CWerbepartner>().Clear();
}

// The database's sponsors of a world are kept only while that world is built and until its first season start, and
// in a savegame made before it. A game cleared before then leaves them to no other: the game made or loaded next, whose
// teams and partners come under the same IDs, signs none of them at its own first season start.
TEST(Weltexport, AGameClearedBeforeItsFirstSeasonStartLeavesItsDatabaseSponsorsToTheNextGame) {
    ASSERT_TRUE(InitExporter());
    Verwaltung<CWerbepartner>().Clear();
    Verwaltung<CKader>().Clear();
    const int teamId = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    MerkeDatenbankSponsoren(teamId, 21, 22, 3);
    ASSERT_TRUE(LiesSponsoren({{21, 1}, {22, 0}}));
    std::vector<int> partnerIds;
    for (const CWerbepartner* p : Verwaltung<CWerbepartner>()) partnerIds.push_back(p->GetId());
    ASSERT_EQ(partnerIds.size(), 2u);

    GetLogik()->ClearGameData();
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    ASSERT_EQ(team->GetId(), teamId);
    for (const int id : partnerIds) ASSERT_EQ(CSponsor::Create()->GetId(), id);
    VergebeWerbevertraege();
    EXPECT_EQ(team->GetHauptsponsorVertragId(), -1);
    EXPECT_EQ(team->GetAusruesterVertragId(), -1);
    Verwaltung<CKader>().Clear();
    Verwaltung<CWerbepartner>().Clear();
}

// A club is read from the first index entry of its key, so a land file that lists a key twice offers that club once,
// under the first entry's strength, and not at all once it has been read.
TEST(Weltexport, AClubListedTwiceInALandFileIsOfferedOnce) {
    // The header: magic, version, the counts of leagues, clubs and the three kinds of person, a reserved word and the
    // four blocks' offsets; then per club its key, its two teams' keys around the strength, and its block's offset.
    const std::uint32_t kopf[12] = {51778, 7, 0, 4, 0, 0, 0, 0, 128, 128, 128, 128};
    const std::uint32_t index[4][5] = {{5, 0, 10, 0, 128}, {7, 0, 30, 0, 128}, {5, 0, 20, 0, 128}, {9, 0, 10, 0, 128}};
    std::string datei(sizeof kopf + sizeof index, '\0');
    std::memcpy(datei.data(), kopf, sizeof kopf);
    std::memcpy(datei.data() + sizeof kopf, index, sizeof index);
    const std::filesystem::path pfad = "Data.Velka/BinExport/land_99999.bin";
    std::filesystem::create_directories(pfad.parent_path());
    Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));

    CLumoExporter exporter;
    const bool offen = exporter.OpenLand(99999);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> vorher, nachher;
    exporter.ReadFreieVereine(vorher);
    SDBVerein verein;
    SDBTeam profis, amateure;
    exporter.ReadVerein(5, verein, profis, amateure);
    exporter.ReadFreieVereine(nachher);
    exporter.CloseLand();
    std::filesystem::remove(pfad);

    ASSERT_TRUE(offen);
    using Angebot = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(vorher, (Angebot{{30, 7}, {10, 5}, {10, 9}}));
    EXPECT_EQ(nachher, (Angebot{{30, 7}, {10, 9}}));
}

// The start's check of the caches finds each club of a land file by its key. A file of a few megabytes that lists
// four hundred thousand clubs, each with a block of his own, is found readable in a moment: a search through the whole
// index for each club had taken minutes.
TEST(Weltexport, ALandFileOfManyClubsIsCheckedInAMoment) {
    ASSERT_TRUE(InitExporter());
    const std::filesystem::path pfad = "Data.Velka/BinExport/land_12.bin";
    const std::string heil = Inhalt(pfad);
    constexpr std::uint32_t kVereine = 400'000;
    // A club's block is zeros but for his key at 148 and his country's type at 152: its values, its texts empty, no
    // team, no facility. The blocks lie 50 bytes apart, one over the other: the keys and types of the blocks around a
    // club's fall in the description of his stadium, which may hold anything.
    constexpr std::size_t kBlock = 212 + 7 * 2 + 804 + 2 + 5 * 2 + 4, kAbstand = 50;
    const std::uint32_t ab = 48 + 20 * kVereine;
    const std::uint32_t kopf[12] = {51778, 7, 0, kVereine, 0, 0, 0, 0, ab, ab, ab, ab};
    std::string datei(ab + (kVereine - 1) * kAbstand + kBlock, '\0');
    std::memcpy(datei.data(), kopf, sizeof kopf);
    const auto deutschland = static_cast<std::int32_t>(LaenderTyp::GER);
    for (std::uint32_t i = 0; i < kVereine; ++i) {
        const std::uint32_t block = ab + static_cast<std::uint32_t>(i * kAbstand), key = i + 1;
        const std::uint32_t eintrag[5] = {key, 0, 0, 0, block};
        std::memcpy(datei.data() + 48 + 20 * i, eintrag, sizeof eintrag);
        std::memcpy(datei.data() + block + 148, &key, 4);
        std::memcpy(datei.data() + block + 152, &deutschland, 4);
    }
    Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));
    CLumoExporter exporter;
    const auto beginn = std::chrono::steady_clock::now();
    const std::string defekt = exporter.ErsterDefekterCache();
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    Schreibe(pfad, heil);
    EXPECT_EQ(defekt, "");
    EXPECT_LT(dauer, std::chrono::seconds(10));
}

// A new game finds the clubs that a country's leagues list by their keys. A land file whose one league lists four
// hundred thousand clubs that the file lacks ends the new game's first try in a moment: a search through the clubs
// gathered so far for each club listed had taken minutes first. The export never lists a club that the file lacks,
// so the file is damaged: it is written anew, and the game made from it.
TEST(Weltexport, ANewGameFromALeagueOfManyClubsEndsInAMoment) {
    ASSERT_TRUE(InitExporter());
    std::vector<SDBLand> laender;
    SDBWelt welt;
    ASSERT_TRUE(CLumoExporter().LoadLaender(laender, welt));
    const auto oesterreich = std::ranges::find(laender, Zahl(LaenderTyp::AUT), &SDBLand::m_iLaenderTyp);
    ASSERT_NE(oesterreich, laender.end());
    const std::filesystem::path pfad = "Data.Velka/BinExport/land_" + std::to_string(oesterreich->m_iDBId) + ".bin";
    const std::string heil = Inhalt(pfad);
    ASSERT_FALSE(heil.empty());

    // The header, then one league of the first division with an empty name and its club keys.
    constexpr std::uint32_t kVereine = 400'000;
    SDBLigaWerte liga;
    liga.m_iKey = 1;
    liga.m_u8Stufe = 0;
    liga.m_u8LaenderTyp = static_cast<std::uint8_t>(Zahl(LaenderTyp::AUT));
    const std::uint32_t ende = 48 + sizeof liga + 2 + 4 + 4 * kVereine;
    const std::uint32_t kopf[12] = {51778, 7, 1, 0, 0, 0, 0, 0, 48, ende, ende, ende};
    std::string datei(ende, '\0');
    std::memcpy(datei.data(), kopf, sizeof kopf);
    std::memcpy(datei.data() + 48, &liga, sizeof liga);
    std::memcpy(datei.data() + 48 + sizeof liga + 2, &kVereine, 4);
    for (std::uint32_t i = 0; i < kVereine; ++i) {
        const std::uint32_t key = 1'000'000 + i;
        std::memcpy(datei.data() + 48 + sizeof liga + 6 + 4 * i, &key, 4);
    }
    Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));

    SSpielstartDaten start;
    start.Laender = {LaenderTyp::AUT};
    start.Unterligen = 0;
    std::int32_t ergebnis = -1;
    const auto beginn = std::chrono::steady_clock::now();
    ILogik* logik = NeuesSpiel(start, ergebnis);
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    SpielkernRelease(&logik);
    const bool neu = Inhalt(pfad) == heil;
    Schreibe(pfad, heil);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(neu);
    EXPECT_LT(dauer, std::chrono::seconds(10));
}

namespace {

/// A world database of countries alone, each ID naming its type and name, and the ID its record gives, where that is
/// not the one it was asked for.
class CLaenderDatenbank final : public IDBInterface {
public:
    explicit CLaenderDatenbank(std::vector<std::pair<int, std::u16string>> laender, std::vector<int> satzIds = {})
        : m_Laender(std::move(laender)), m_vSatzIds(std::move(satzIds)) {}

    void GetStadionvorlagen(int, std::vector<SDBStadion>& vorlagen) override { vorlagen.clear(); }
    void GetLand(int landId, SDBLand& land) override {
        land = {};
        land.m_iDBId = m_vSatzIds.empty() ? landId : m_vSatzIds[static_cast<std::size_t>(landId)];
        land.m_iLaenderTyp = m_Laender[static_cast<std::size_t>(landId)].first;
        land.m_wstrName = m_Laender[static_cast<std::size_t>(landId)].second;
    }
    void GetLiga(int, SDBLiga& liga, std::vector<std::uint32_t>& keys) override {
        liga = {};
        keys.clear();
    }
    void GetVereine(int, std::vector<SDBVerein>& vereine, const SDBLand&) override { vereine.clear(); }
    void GetKader(const std::vector<std::uint32_t>&, std::vector<SDBTeam>& teams,
                  const std::vector<SDBKaderVorbereitung>&) override {
        teams.clear();
    }
    void GetKaderVorbereitung(const std::vector<std::uint32_t>&, std::vector<SDBKaderVorbereitung>& v) override {
        v.clear();
    }
    void GetSpielernamen(int, std::vector<SDBSpielername>& namen) override { namen.clear(); }
    void GetVereinspersonen(int, std::vector<SDBVereinsperson>& personen) override { personen.clear(); }
    void GetNamensPool(SDBNamensPool& pool) override { pool = {}; }
    void GetLandEintraege(int, std::vector<SLandEintrag>& personen) override { personen.clear(); }
    void GetSponsoren(int, std::vector<SDBSponsor>& sponsoren) override { sponsoren.clear(); }
    void GetCities(std::vector<SDBCity>& cities) override { cities.clear(); }
    bool GetLaenderListe(std::vector<SDBEintrag>& laender) override {
        laender.clear();
        for (std::size_t id = 0; id < m_Laender.size(); ++id)
            laender.push_back({"L" + std::to_string(id), static_cast<std::int32_t>(id)});
        return true;
    }
    void GetLigenListe(const SDBLandSchluessel&, std::vector<SDBEintrag>& ligen) override { ligen.clear(); }
    void GetVerbaende(std::vector<SDBVerband>& verbaende) override { verbaende.clear(); }
    void GetWelt(SDBWelt& welt) override { welt = {}; }

private:
    std::vector<std::pair<int, std::u16string>> m_Laender;
    std::vector<int> m_vSatzIds;
};

} // namespace

// Each country's cache file is found by its type, so a database that lists a second country of a type already read
// keeps the first: the second would never get a file of its own, and every start would export the caches again. A
// country of a type that the game does not know is left out as well: a cache holding it would be damaged.
TEST(Weltexport, ASecondCountryOfATypeOrOneOfNoTypeInTheDatabaseIsLeftOut) {
    const int oesterreich = Zahl(LaenderTyp::AUT), deutschland = Zahl(LaenderTyp::GER);
    CLaenderDatenbank datenbank({{oesterreich, u"Erstes"},
                                 {deutschland, u"Zweites"},
                                 {oesterreich, u"Drittes"},
                                 {0, u"Ohne Typ"},
                                 {deutschland, u"Viertes"},
                                 {ANZAHL_LAENDERTYPEN + 1, u"Unbekannt"},
                                 {oesterreich, u"Fuenftes"}});
    CDBImporter importer(&datenbank);
    std::vector<std::pair<int, std::u16string>> gelesen;
    for (const SDBLand& land : importer.GetLaender()) gelesen.emplace_back(land.m_iLaenderTyp, land.m_wstrName);
    EXPECT_EQ(gelesen,
              (std::vector<std::pair<int, std::u16string>>{{oesterreich, u"Erstes"}, {deutschland, u"Zweites"}}));
    ASSERT_TRUE(importer.FindeLand(deutschland));
    EXPECT_EQ(importer.FindeLand(deutschland)->m_iDBId, 1);
}

// Each country's land file is named by its record's database ID: a database whose records give two countries one ID
// keeps the first of them, whose file the second would overwrite.
TEST(Weltexport, ASecondCountryOfADatabaseIDIsLeftOut) {
    const int oesterreich = Zahl(LaenderTyp::AUT), deutschland = Zahl(LaenderTyp::GER), schweiz = Zahl(LaenderTyp::SUI);
    CLaenderDatenbank datenbank({{oesterreich, u"Erstes"}, {deutschland, u"Zweites"}, {schweiz, u"Drittes"}},
                                {7, 9, 7});
    CDBImporter importer(&datenbank);
    std::vector<std::pair<int, std::u16string>> gelesen;
    for (const SDBLand& land : importer.GetLaender()) gelesen.emplace_back(land.m_iDBId, land.m_wstrName);
    EXPECT_EQ(gelesen, (std::vector<std::pair<int, std::u16string>>{{7, u"Erstes"}, {9, u"Zweites"}}));
}

// Each country of laender.bin has its land file under its database ID (the u32 at the start of its record; a record
// whose byte 36 has no 8 holds no leagues). A list that gives two countries one ID is one that the export never
// writes: both would take their clubs from the one file, one country none of its own and the other the same clubs
// twice. It is damaged and written anew, and the new game made after it has each club once.
TEST(Weltexport, ACountryListThatGivesTwoCountriesOneDatabaseIDIsDamaged) {
    ASSERT_TRUE(InitExporter());
    const std::filesystem::path pfad = "Data.Velka/BinExport/laender.bin";
    const std::string heil = Inhalt(pfad);
    std::string inhalt = heil.substr(0, heil.size() - NPruefsumme::SCHLUSS);
    const auto texte = [&](std::size_t ab) {
        for (int i = 0; i < 14; ++i) {
            std::int16_t laenge = 0;
            std::memcpy(&laenge, inhalt.data() + ab, 2);
            ab += 2 + 2 * static_cast<std::size_t>(std::max<int>(laenge, 0));
        }
        return ab;
    };
    std::uint32_t anzahl = 0;
    std::memcpy(&anzahl, inhalt.data() + offsetof(SCacheKopf, m_u32Anzahl), 4);
    // Two countries without leagues, whose files the start's check finds readable whichever of them it opens.
    std::vector<std::size_t> ohneLigen;
    for (std::size_t ab = texte(sizeof(SCacheKopf) + 88), i = 0; i < anzahl; ++i, ab = texte(ab + 72)) {
        if ((inhalt[ab + 36] & SDBLand::kHatLigen) == 0) ohneLigen.push_back(ab);
    }
    ASSERT_GE(ohneLigen.size(), 2u);
    std::int32_t zweiter = 0;
    std::memcpy(&zweiter, inhalt.data() + ohneLigen[1] + 16, 4);
    std::memcpy(inhalt.data() + ohneLigen[1], inhalt.data() + ohneLigen[0], 4);
    const std::string datei = NPruefsumme::MitPruefsumme(inhalt);
    Schreibe(pfad, datei);
    ASSERT_TRUE(InitExporter());
    EXPECT_TRUE(Inhalt(pfad) == heil);

    Schreibe(pfad, datei);
    SSpielstartDaten start;
    start.Laender = {LaenderTyp::AUT};
    std::int32_t ergebnis = -1;
    ILogik* logik = NeuesSpiel(start, ergebnis);
    EXPECT_EQ(ergebnis, 0);
    std::map<int, int> vereine;
    std::size_t vomZweiten = 0;
    for (const CVerein* verein : Verwaltung<CVerein>()) {
        EXPECT_EQ(++vereine[verein->GetDBId()], 1) << verein->GetDBId();
        vomZweiten += Zahl(verein->GetLand()->GetTyp()) == zweiter;
    }
    EXPECT_GT(vomZweiten, 0u);
    EXPECT_TRUE(Inhalt(pfad) == heil);
    SpielkernRelease(&logik);
    Schreibe(pfad, heil);
}
