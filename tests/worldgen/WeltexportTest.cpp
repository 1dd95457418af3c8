#include "spielkern/Weltexport.h"
#include "worldgen/DBImporter.h"
#include "worldgen/DBLoader.h"

#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

TEST(Weltexport, TheFirstExportWritesEveryCountryAndASecondOneNothing) {
    std::vector<unsigned> bereiche;
    sigc::connection verbindung = SigExportRange.connect([&](unsigned laender) { bereiche.push_back(laender); });
    InitExporter();
    InitExporter();
    verbindung.disconnect();
    EXPECT_EQ(bereiche, std::vector<unsigned>{145});

    int landdateien = 0;
    int gemeinsame = 0;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator("Data.Velka")) {
        if (!eintrag.is_regular_file()) continue;
        ++(eintrag.path().filename().string().starts_with("land_") ? landdateien : gemeinsame);
    }
    EXPECT_EQ(landdateien, 145);
    EXPECT_EQ(gemeinsame, 5);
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
