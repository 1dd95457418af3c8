#include "spielkern/Weltexport.h"
#include "platform/Dateien.h"
#include "worldgen/DBImporter.h"
#include "worldgen/DBLoader.h"

#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>

TEST(Weltexport, TheFirstExportWritesEveryCountryAndASecondOneNothingUntilTheDatabaseChanges) {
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
    for (int i = 0; i < 13; ++i) text();
    position += 72;
    const std::array<std::u16string, 4> gelesen{text(), text(), text(), text()};

    CDBImporter importer;
    ASSERT_FALSE(importer.GetLaender().empty());
    const SDBLand& land = importer.GetLaender().front();
    ASSERT_NE(land.m_wstrPokalName, land.m_wstrVerbandName);
    EXPECT_EQ(gelesen,
              (std::array{land.m_wstrName, land.m_wstrPokalName, land.m_wstrLigapokalName, land.m_wstrVerbandName}));
}
