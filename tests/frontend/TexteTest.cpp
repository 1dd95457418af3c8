// The front end's text files: which text a key stands for.

#include "Texte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct SOrdner {
    std::filesystem::path pfad = std::filesystem::temp_directory_path() / ("texte-" + std::to_string(getpid()));
    SOrdner() { std::filesystem::create_directories(pfad); }
    ~SOrdner() { std::filesystem::remove_all(pfad); }
    void Schreibe(const std::string& name, const std::string& inhalt) const {
        std::ofstream(pfad / name, std::ios::binary) << inhalt;
    }
};

} // namespace

// A key that several files give stands for the text of the file first by name, whatever order the folder lists its
// files in: made in the reverse order, as most folders then list them.
TEST(Textdateien, AKeyOfSeveralFilesTakesTheTextOfTheFirstByName) {
    const SOrdner ordner;
    for (int i = 9; i >= 0; --i)
        ordner.Schreibe("teil" + std::to_string(i) + ".txt", "# of part " + std::to_string(i) + "\nTITEL=Teil " +
                                                                 std::to_string(i) + "\nNUR" + std::to_string(i) +
                                                                 "=x\n");
    ordner.Schreibe("a.dat", "TITEL=no text file\n");

    const auto texte = LiesTextdateien(ordner.pfad);
    ASSERT_EQ(texte.count("TITEL"), 1u);
    EXPECT_EQ(texte.at("TITEL"), u"Teil 0");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(texte.count("NUR" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(texte.size(), 11u);
}
