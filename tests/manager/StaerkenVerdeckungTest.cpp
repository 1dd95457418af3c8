#include "manager/User.h"
#include "spielkern/UserDaten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr char kSchalter[] = "QUARVEL2007_ZEIGE_VERSTECKTE_STAERKEN";

/// Runs in a process started afresh from the program file, so that the library is loaded with the environment as it
/// stands then; the process takes its working folder with it. Exits with 0 when a manager without scouting reports
/// gets these masks.
[[noreturn]] void PruefeMasken(std::uint8_t maske1, std::uint8_t maske2, bool danachGesetzt) {
    if (danachGesetzt) setenv(kSchalter, "1", 1);
    const CUser user;
    const SStaerkenVerdeckung masken = user.GetStaerkenVerdeckung(nullptr);
    std::error_code fehler;
    std::filesystem::remove_all(std::filesystem::current_path(), fehler);
    _exit(masken.m_u8Maske1 == maske1 && masken.m_u8Maske2 == maske2 ? 0 : 1);
}

} // namespace

// A developer's switch shows a manager every hidden strength. It counts as it stood when the library was loaded:
// defined then, with any value or none, it hides nothing; defined later, it changes nothing.
TEST(VersteckteStaerken, TheSwitchCountsAsItStoodWhenTheLibraryWasLoaded) {
    const std::string stil = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* wert : {"", "0", "ja"}) {
        SCOPED_TRACE(wert);
        setenv(kSchalter, wert, 1);
        EXPECT_EXIT(PruefeMasken(0, 0, false), testing::ExitedWithCode(0), "");
    }
    unsetenv(kSchalter);
    EXPECT_EXIT(PruefeMasken(0xF0, 0xE0, true), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, stil);
}
