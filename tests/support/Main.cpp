#include "support/Testuhr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Each test program works in a temporary folder of its own and plays with a fixed seed and its own clock.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    setenv("QUARVEL_RANDOM_SEED", "1", 0);
    Testuhr::Einsetzen();

    std::string ordner = (std::filesystem::temp_directory_path() / "spielkern-test-XXXXXX").string();
    if (!mkdtemp(ordner.data())) return EXIT_FAILURE;
    std::filesystem::current_path(ordner);
    const int ergebnis = RUN_ALL_TESTS();
    std::filesystem::remove_all(ordner);
    return ergebnis;
}
