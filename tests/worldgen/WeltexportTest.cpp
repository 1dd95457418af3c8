#include "spielkern/Weltexport.h"

#include <gtest/gtest.h>
#include <sigc++/connection.h>

#include <filesystem>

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
