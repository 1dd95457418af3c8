// The front end's own small files are read and written only as regular files where they stand: a pipe under the name
// would hold the front end up, and a link would read or overwrite a file that the name never meant.

#include "Begleitdateien.h"
#include "Texte.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Inhalt(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

void Schreibe(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

/// Feeds the pipe to a reader that opens it within half a second, and lets it be otherwise.
class CEinspeiser {
public:
    CEinspeiser(fs::path rohr, std::string text)
        : m_Faden([rohr = std::move(rohr), text = std::move(text)] {
              for (const auto ende = std::chrono::steady_clock::now() + 500ms; std::chrono::steady_clock::now() < ende;
                   std::this_thread::sleep_for(5ms)) {
                  const int handle = open(rohr.c_str(), O_WRONLY | O_NONBLOCK);
                  if (handle < 0) continue;
                  // A front end that looks at the pipe and lets it go may close it before the bytes come: the write
                  // then fails, and must not end the test program with a broken pipe.
                  [[maybe_unused]] const ssize_t geschrieben = write(handle, text.data(), text.size());
                  close(handle);
                  return;
              }
          }) {}
    ~CEinspeiser() {
        m_Faden.join();
        std::signal(SIGPIPE, m_Vorher);
    }

private:
    void (*m_Vorher)(int) = std::signal(SIGPIPE, SIG_IGN);
    std::thread m_Faden;
};

} // namespace

TEST(Begleitdateien, OnlyARegularFileWhereTheNameStandsIsReadOrWritten) {
    const fs::path ordner = fs::current_path() / "begleit";
    const fs::path spielstand = ordner / "spiel.sav";
    const fs::path seed = ordner / "spiel.sav.seed";
    const fs::path fremd = ordner / "fremd.txt";
    const fs::path texte = ordner / "Texte";
    struct SFall {
        const char* was;
        /// Puts the name in place; what it returns keeps a pipe fed while the case runs.
        std::function<std::optional<CEinspeiser>()> lege;
        std::function<void()> pruefe;
    };
    const SFall faelle[] = {
        {"the seed of a savegame, a regular file",
         [&] {
             Schreibe(seed, "77\n");
             return std::nullopt;
         },
         [&] { EXPECT_EQ(GespeicherterSeed(spielstand), 77u); }},
        {"the seed of a savegame, a link to another file",
         [&] {
             Schreibe(fremd, "77\n");
             fs::create_symlink(fremd, seed);
             return std::nullopt;
         },
         [&] { EXPECT_EQ(GespeicherterSeed(spielstand), std::nullopt); }},
        {"the seed of a savegame, a pipe",
         [&] {
             mkfifo(seed.c_str(), 0600);
             return std::optional<CEinspeiser>(std::in_place, seed, "77\n");
         },
         [&] { EXPECT_EQ(GespeicherterSeed(spielstand), std::nullopt); }},
        {"the seed written beside a savegame, a regular file",
         [&] {
             Schreibe(seed, "1234567890\n");
             return std::nullopt;
         },
         [&] {
             EXPECT_TRUE(SpeichereSeed(spielstand, 5));
             EXPECT_EQ(Inhalt(seed), "5\n");
         }},
        {"the seed written beside a savegame, a link to another file",
         [&] {
             Schreibe(fremd, "keep");
             fs::create_symlink(fremd, seed);
             return std::nullopt;
         },
         [&] {
             EXPECT_FALSE(SpeichereSeed(spielstand, 5));
             EXPECT_EQ(Inhalt(fremd), "keep");
             EXPECT_TRUE(fs::is_symlink(seed));
         }},
        {"the seed written beside a savegame, a pipe",
         [&] {
             mkfifo(seed.c_str(), 0600);
             return std::nullopt;
         },
         [&] {
             const int leser = open(seed.c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(leser, 0);
             EXPECT_FALSE(SpeichereSeed(spielstand, 5));
             char puffer[8];
             EXPECT_LE(read(leser, puffer, sizeof puffer), 0);
             close(leser);
         }},
        {"a text file of the installation, a link to a regular file",
         [&] {
             Schreibe(fremd, "KEY=Text\\nzwei\n");
             fs::create_symlink(fremd, texte / "a.txt");
             return std::nullopt;
         },
         [&] {
             const auto gelesen = LiesTextdateien(texte);
             ASSERT_TRUE(gelesen.contains("KEY"));
             EXPECT_EQ(gelesen.at("KEY"), u"Text\nzwei");
         }},
        {"a text file of the installation, a pipe",
         [&] {
             mkfifo((texte / "a.txt").c_str(), 0600);
             return std::optional<CEinspeiser>(std::in_place, texte / "a.txt", "KEY=Text\n");
         },
         [&] { EXPECT_FALSE(LiesTextdateien(texte).contains("KEY")); }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fs::remove_all(ordner);
        fs::create_directories(texte);
        const auto anfang = std::chrono::steady_clock::now();
        {
            const std::optional<CEinspeiser> einspeiser = fall.lege();
            fall.pruefe();
            // Nothing waits for the pipe's other end.
            EXPECT_LT(std::chrono::steady_clock::now() - anfang, 400ms);
        }
    }
}
