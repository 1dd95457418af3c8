#include "spielkern/Weltexport.h"
#include "worldgen/DBLoader.h"

#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <filesystem>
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
