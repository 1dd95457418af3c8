#include "platform/Dateien.h"
#include "foundation/FileHandler.h"
#include "foundation/Pruefsumme.h"
#include "platform/Text.h"
#include "spielkern/Spielstand.h"
#include "support/Dateisystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <set>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

/// The files of the folder whose names begin with `anfang`.
std::vector<std::string> Dateien(const std::string& ordner, const std::string& anfang) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        if (eintrag.path().filename().string().starts_with(anfang)) namen.push_back(eintrag.path().filename());
    }
    return namen;
}

/// The files, by device and inode, that were forced to the disk.
std::set<std::pair<dev_t, ino_t>> g_Gesichert;
/// The permissions of the last file that was opened for writing beside its target, as it was opened.
mode_t g_RechteBeimSchreiben = 0;
/// And its group.
gid_t g_GruppeBeimSchreiben = 0;

std::pair<dev_t, ino_t> Kennung(const struct stat& status) { return {status.st_dev, status.st_ino}; }

/// The ways of the game to write a file in place of another: plain bytes, and a savegame stream.
struct SSchreiber {
    const char* name;
    bool (*schreibe)(const std::string& pfad, const std::string& text);
};
const SSchreiber kSchreiber[] = {
    {"bytes", [](const std::string& pfad, const std::string& text) { return NPlattform::SchreibeDatei(pfad, text); }},
    {"stream",
     [](const std::string& pfad, const std::string& text) {
         NPlattform::CEntwurf entwurf(pfad);
         CSpielstand strom;
         if (entwurf.Pfad().empty() || !NPruefsumme::Erzeuge(strom, entwurf.Pfad())) return false;
         strom.WriteString(text);
         strom.Close();
         return !strom.WriteFailed() && entwurf.Uebernimm() == NPlattform::Ersetzung::Ersetzt;
     }},
    // A savegame is named as text by the front end, and opens the file beside its target under the system's name.
    {"savegame",
     [](const std::string& pfad, const std::string& text) {
         NPlattform::CEntwurf entwurf(NPlattform::FreierPfadZumSchreiben(ZuUtf8(AusUtf8(pfad))));
         CSpielstand strom;
         if (entwurf.Pfad().empty() || !strom.Create(entwurf.Pfad().c_str())) return false;
         strom.WriteString(text);
         strom.Close();
         return !strom.WriteFailed() && entwurf.Uebernimm() == NPlattform::Ersetzung::Ersetzt;
     }},
};

/// A user of the system that is not the one who runs the tests; none when the tests run as someone else than root.
constexpr uid_t kNiemand = 65534;

} // namespace

// Every call of the system's fsync in this program passes here, so that a test can see which files were forced to the
// disk; the system's own then does the work.
extern "C" int fsync(int handle) {
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (fstat(handle, &status) == 0) g_Gesichert.insert(Kennung(status));
    return system(handle);
}

TEST(Dateien, TwoWritersOfOneFileEachWriteTheirOwnAndTheFileIsWholeOneOfThem) {
    fs::create_directories("zwei");
    const std::string erster(3 << 20, 'a'), zweiter(3 << 20, 'b');
    for (int versuch = 0; versuch < 10; ++versuch) {
        bool ersterGeschrieben = false, zweiterGeschrieben = false;
        std::thread faden([&] { ersterGeschrieben = NPlattform::SchreibeDatei("zwei/spiel.sav", erster); });
        zweiterGeschrieben = NPlattform::SchreibeDatei("zwei/spiel.sav", zweiter);
        faden.join();
        const std::string datei = Inhalt("zwei/spiel.sav");
        ASSERT_TRUE(datei == erster || datei == zweiter) << versuch;
        // The one that stands there said that it did.
        EXPECT_TRUE(datei == erster ? ersterGeschrieben : zweiterGeschrieben) << versuch;
        EXPECT_EQ(Dateien("zwei", "spiel.sav.tmp"), std::vector<std::string>{}) << versuch;
    }
}

TEST(Dateien, OfTwoFilesForOneTargetTheOneBegunLaterStaysWhicheverFinishesFirst) {
    const auto schreibe = [](NPlattform::CEntwurf& entwurf, const std::string& text) {
        std::ofstream(entwurf.Pfad(), std::ios::binary) << text;
    };
    {
        NPlattform::CEntwurf frueh("reihe/a.sav"), spaet("reihe/a.sav");
        ASSERT_FALSE(frueh.Pfad().empty());
        ASSERT_NE(frueh.Pfad(), spaet.Pfad());
        schreibe(frueh, "frueh");
        schreibe(spaet, "spaet");
        EXPECT_EQ(spaet.Uebernimm(), NPlattform::Ersetzung::Ersetzt);
        EXPECT_EQ(frueh.Uebernimm(), NPlattform::Ersetzung::Ueberholt);
        EXPECT_EQ(Inhalt("reihe/a.sav"), "spaet");
    }
    {
        NPlattform::CEntwurf frueh("reihe/a.sav"), spaet("reihe/a.sav");
        schreibe(frueh, "frueh");
        schreibe(spaet, "spaet");
        EXPECT_EQ(frueh.Uebernimm(), NPlattform::Ersetzung::Ersetzt);
        EXPECT_EQ(Inhalt("reihe/a.sav"), "frueh");
        EXPECT_EQ(spaet.Uebernimm(), NPlattform::Ersetzung::Ersetzt);
        EXPECT_EQ(Inhalt("reihe/a.sav"), "spaet");
    }
    // A file that never took the target's place is gone with its writer.
    EXPECT_EQ(Dateien("reihe", "a.sav.tmp"), std::vector<std::string>{});
}

TEST(Dateien, AWriterOfAnotherProcessWaitsForTheEarlierOneSoThatTheOneBegunLaterStays) {
    fs::create_directories("prozesse");
    int los[2] = {};
    ASSERT_EQ(pipe(los), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        char zeichen = 0;
        const bool gelesen = read(los[0], &zeichen, 1) == 1;
        _exit(gelesen && NPlattform::SchreibeDatei("prozesse/spiel.sav", "spaet") ? 0 : 1);
    }
    ASSERT_GT(kind, 0);
    {
        NPlattform::CEntwurf frueh("prozesse/spiel.sav");
        std::ofstream(frueh.Pfad(), std::ios::binary) << "frueh";
        ASSERT_EQ(write(los[1], "x", 1), 1);
        // Time for the other process to write and rename its file, were it not to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(frueh.Uebernimm(), NPlattform::Ersetzung::Ersetzt);
        EXPECT_EQ(Inhalt("prozesse/spiel.sav"), "frueh");
    }
    int status = -1;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Inhalt("prozesse/spiel.sav"), "spaet");
    EXPECT_EQ(Dateien("prozesse", "spiel.sav.tmp"), std::vector<std::string>{});
    close(los[0]);
    close(los[1]);
}

TEST(Dateien, WhatAWriterKilledOnTheWayLeftBesideTheTargetGoesWithTheNextWrite) {
    const pid_t kind = fork();
    if (kind == 0) _exit(0);
    ASSERT_GT(kind, 0);
    waitpid(kind, nullptr, 0);
    fs::create_directories("reste");
    const std::string tot = "spiel.sav.tmp" + std::to_string(kind) + "-7";
    // The process that runs the test, one that lives, another target's and a name of another shape stay.
    const std::string bleiben[] = {"spiel.sav.tmp" + std::to_string(getpid()) + "-999999", "spiel.sav.tmp1-1",
                                   "ander.sav.tmp" + std::to_string(kind) + "-7",
                                   "spiel.sav.tmp" + std::to_string(kind), "spiel.sav.tmpalt"};
    for (const std::string& name : bleiben) std::ofstream("reste/" + name) << "x";
    std::ofstream("reste/" + tot) << "x";
    ASSERT_TRUE(NPlattform::SchreibeDatei("reste/spiel.sav", "neu"));
    EXPECT_FALSE(fs::exists("reste/" + tot));
    for (const std::string& name : bleiben) EXPECT_TRUE(fs::exists("reste/" + name)) << name;
}

TEST(Dateien, WhatTheGameWritesNamesExactlyTheFileItWasGivenWhileDataFilesAreFoundInAnyCase) {
    fs::create_directories("Spiele");
    std::ofstream("Spiele/mein.sav") << "alt";
    // Read, the name is found in any letter case.
    EXPECT_EQ(NPlattform::FreierPfad("spiele\\MEIN.SAV"), "Spiele/mein.sav");
    ASSERT_TRUE(NPlattform::SchreibeDatei(NPlattform::FreierPfadZumSchreiben("spiele\\MEIN.SAV"), "neu"));
    EXPECT_EQ(Inhalt("Spiele/mein.sav"), "alt");
    EXPECT_EQ(Inhalt("spiele/MEIN.SAV"), "neu");
    // Once there, the exact name is the one read.
    EXPECT_EQ(NPlattform::FreierPfad("spiele\\MEIN.SAV"), "spiele/MEIN.SAV");

    ASSERT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfadZumSchreiben("SPIELE\\Mein.sav"), "drei"));
    EXPECT_EQ(Inhalt("Spiele/mein.sav"), "alt");
    EXPECT_EQ(Inhalt("SPIELE/Mein.sav"), "drei");
    EXPECT_EQ(NPlattform::ArbeitsPfadZumSchreiben("..\\draussen.sav"), "");

    // Reading a data file still finds it under any spelling, the exact one first.
    EXPECT_EQ(NPlattform::ArbeitsPfad("SPIELE\\Mein.sav"), "SPIELE/Mein.sav");
    fs::create_directories("Daten");
    std::ofstream("Daten/Liste.txt") << "x";
    EXPECT_EQ(NPlattform::ArbeitsPfad("daten\\LISTE.TXT"), "Daten/Liste.txt");
}

TEST(Dateien, AFailedWriteSaysWhyAndLeavesTheFileThatWasThere) {
    fs::create_directories("fehler/ordner.sav");
    std::ofstream("fehler/datei") << "keine Ordner";
    const struct {
        const char* pfad;
        int fehler;
    } faelle[] = {{"fehler/ordner.sav", EISDIR}, {"fehler/datei/spiel.sav", ENOTDIR}, {"", ENOENT}};
    for (const auto& fall : faelle) {
        int fehler = 0;
        EXPECT_FALSE(NPlattform::SchreibeDatei(fall.pfad, "inhalt", &fehler)) << fall.pfad;
        EXPECT_EQ(fehler, fall.fehler) << fall.pfad << ": " << NPlattform::Fehlertext(fehler);
    }
    EXPECT_TRUE(fs::is_directory("fehler/ordner.sav"));
    EXPECT_EQ(Dateien("fehler", "ordner.sav.tmp"), std::vector<std::string>{});
    EXPECT_EQ(NPlattform::Fehlertext(EISDIR), "Is a directory");

    // Folders missing on the way are made.
    EXPECT_TRUE(NPlattform::SchreibeDatei("fehler/neu/tiefer/spiel.sav", "inhalt"));
    EXPECT_EQ(Inhalt("fehler/neu/tiefer/spiel.sav"), "inhalt");
}

TEST(Dateien, AFileSystemThatIsReadOnlyOrFullIsNamedAsTheSystemNamesIt) {
    const CEigenesDateisystem klein("voll", false), gesperrt("nurlesen", true);
    if (!klein.Gemountet() || !gesperrt.Gemountet()) GTEST_SKIP() << "this process may not mount a file system";
    const std::string& voll = klein.Pfad();
    const std::string& nurLesen = gesperrt.Pfad();
    int fehler = 0;
    EXPECT_FALSE(NPlattform::SchreibeDatei(nurLesen + "/spiel.sav", "inhalt", &fehler));
    EXPECT_EQ(NPlattform::Fehlertext(fehler), "Read-only file system");

    ASSERT_TRUE(NPlattform::SchreibeDatei(voll + "/spiel.sav", "alt"));
    EXPECT_FALSE(NPlattform::SchreibeDatei(voll + "/spiel.sav", std::string(1 << 20, 'x'), &fehler));
    EXPECT_EQ(NPlattform::Fehlertext(fehler), "No space left on device");
    EXPECT_EQ(Inhalt(voll + "/spiel.sav"), "alt");
    EXPECT_EQ(Dateien(voll, "spiel.sav.tmp"), std::vector<std::string>{});
}

// A file is on the disk before it takes the place of the one that was there: a machine that stops right after can
// leave the old file or the new one, never a file with nothing in it.
TEST(Dateien, AFileIsOnTheDiskBeforeItTakesTheTargetsPlace) {
    fs::create_directories("sicher");
    for (const SSchreiber& schreiber : kSchreiber) {
        const std::string pfad = std::string("sicher/") + schreiber.name + ".sav";
        std::ofstream(pfad) << "alt";
        g_Gesichert.clear();
        ASSERT_TRUE(schreiber.schreibe(pfad, "neu")) << schreiber.name;
        struct stat status {};
        ASSERT_EQ(stat(pfad.c_str(), &status), 0) << schreiber.name;
        EXPECT_TRUE(g_Gesichert.contains(Kennung(status))) << schreiber.name;
    }
}

// Someone who may write the folder puts something else under a file's name once, just before or just after the game
// opens it: every open by name of this program passes here, fopen's and the system's own.
namespace {

struct STausch {
    std::string pfad;
    bool vorDemOeffnen = false;
    std::function<void()> tue;
};
std::optional<STausch> g_Tausch;

void Tausche(const char* pfad, bool vorDemOeffnen) {
    if (!g_Tausch || g_Tausch->pfad != pfad || g_Tausch->vorDemOeffnen != vorDemOeffnen) return;
    const std::function<void()> tue = std::move(g_Tausch->tue);
    g_Tausch.reset();
    tue();
}

} // namespace

extern "C" int open(const char* pfad, int flags, ...) {
    static const auto system = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    mode_t rechte = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        rechte = static_cast<mode_t>(va_arg(rest, int));
        va_end(rest);
    }
    Tausche(pfad, true);
    const int handle = system(pfad, flags, rechte);
    if (handle >= 0) Tausche(pfad, false);
    return handle;
}

// The file written in place of another keeps whose the other was and what it allowed: a savegame that only its owner
// may read stays so, and one that may not be written is not replaced, as it would not be when written in place.
// Every fopen of this program passes here too, so that a test sees with which permissions a file written beside its
// target is written.
extern "C" FILE* fopen(const char* pfad, const char* modus) {
    static const auto system = reinterpret_cast<FILE* (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "fopen"));
    Tausche(pfad, true);
    FILE* const datei = system(pfad, modus);
    if (datei) Tausche(pfad, false);
    struct stat status {};
    if (datei && modus[0] == 'w' && std::strstr(pfad, ".tmp") && fstat(fileno(datei), &status) == 0) {
        g_RechteBeimSchreiben = status.st_mode & 07777;
        g_GruppeBeimSchreiben = status.st_gid;
    }
    return datei;
}

// The file written beside its target is opened anew from the handle it was made with.
extern "C" FILE* fdopen(int handle, const char* modus) {
    static const auto system = reinterpret_cast<FILE* (*)(int, const char*)>(dlsym(RTLD_NEXT, "fdopen"));
    FILE* const datei = system(handle, modus);
    struct stat status {};
    if (datei && modus[0] == 'w' && fstat(handle, &status) == 0) {
        g_RechteBeimSchreiben = status.st_mode & 07777;
        g_GruppeBeimSchreiben = status.st_gid;
    }
    return datei;
}

TEST(Dateien, AFileWrittenInPlaceOfAnotherKeepsItsOwnerAndPermissionsAndOneThatMayNotBeWrittenStays) {
    fs::create_directories("rechte");
    for (const SSchreiber& schreiber : kSchreiber) {
        const std::string pfad = std::string("rechte/") + schreiber.name + ".sav";
        std::ofstream(pfad) << "alt";
        for (const mode_t rechte : {0600, 0640, 0664}) {
            ASSERT_EQ(chmod(pfad.c_str(), rechte), 0);
            ASSERT_TRUE(schreiber.schreibe(pfad, "neu")) << schreiber.name;
            struct stat status {};
            ASSERT_EQ(stat(pfad.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, rechte) << schreiber.name;
        }
    }

    // A file of another user that root writes stays that user's.
    if (getuid() == 0) {
        for (const SSchreiber& schreiber : kSchreiber) {
            const std::string pfad = std::string("rechte/") + schreiber.name + ".sav";
            ASSERT_EQ(chown(pfad.c_str(), kNiemand, kNiemand), 0);
            ASSERT_TRUE(schreiber.schreibe(pfad, "neu")) << schreiber.name;
            struct stat status {};
            ASSERT_EQ(stat(pfad.c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, kNiemand) << schreiber.name;
            EXPECT_EQ(status.st_gid, kNiemand) << schreiber.name;
        }
    }

    // Someone who may write the folder but not the file: root may write any file, so another user tries.
    const fs::path ordner = fs::temp_directory_path() / ("rechte-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::all);
    for (const SSchreiber& schreiber : kSchreiber) {
        const std::string pfad = (ordner / (std::string(schreiber.name) + ".sav")).string();
        std::ofstream(pfad) << "alt";
        ASSERT_EQ(chmod(pfad.c_str(), 0444), 0);
        const pid_t kind = fork();
        if (kind == 0) {
            if (getuid() == 0 && (setgid(kNiemand) != 0 || setuid(kNiemand) != 0)) _exit(3);
            _exit(schreiber.schreibe(pfad, "neu") ? 1 : 0);
        }
        ASSERT_GT(kind, 0);
        int status = -1;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << schreiber.name << ": " << status;
        EXPECT_EQ(Inhalt(pfad), "alt") << schreiber.name;
        EXPECT_EQ(Dateien(ordner.string(), std::string(schreiber.name) + ".sav.tmp"), std::vector<std::string>{});
    }
    fs::remove_all(ordner);
}

// A file that only some may read is never readable by others while its successor is written, and its owner writes it
// again whatever its permissions take from him but the right to write it: he may, in place.
TEST(Dateien, AFileWrittenInPlaceOfAnotherIsReadableOnlyByThoseWhoMayReadThatOneAndItsOwnerWritesItAgain) {
    const fs::path ordner = fs::temp_directory_path() / ("geschuetzt-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::all);
    const pid_t kind = fork();
    if (kind == 0) {
        // The file's owner is the one who writes it, and root may read anything: another user writes.
        if (getuid() == 0 && (setgid(kNiemand) != 0 || setuid(kNiemand) != 0)) _exit(3);
        umask(022);
        for (const mode_t rechte : {0600, 0640, 0644, 0620, 0200}) {
            for (const SSchreiber& schreiber : kSchreiber) {
                const std::string pfad = (ordner / (std::string(schreiber.name) + ".sav")).string();
                fs::remove(pfad);
                std::ofstream(pfad) << "alt";
                ASSERT_EQ(chmod(pfad.c_str(), rechte), 0);
                g_RechteBeimSchreiben = 07777;
                EXPECT_TRUE(schreiber.schreibe(pfad, "neu")) << schreiber.name << " " << std::oct << rechte;
                // Group and others have no right to the file being written that the file there denies them.
                EXPECT_EQ(g_RechteBeimSchreiben & 077 & ~rechte, 0u)
                    << schreiber.name << " " << std::oct << rechte << " written as " << g_RechteBeimSchreiben;
                struct stat status {};
                ASSERT_EQ(stat(pfad.c_str(), &status), 0);
                EXPECT_EQ(status.st_mode & 07777, rechte) << schreiber.name;
                ASSERT_EQ(chmod(pfad.c_str(), 0600), 0);
                EXPECT_NE(Inhalt(pfad).find("neu"), std::string::npos) << schreiber.name << " " << std::oct << rechte;
                EXPECT_EQ(Dateien(ordner.string(), std::string(schreiber.name) + ".sav.tmp"),
                          std::vector<std::string>{});
            }
        }
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ASSERT_GT(kind, 0);
    int status = -1;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove_all(ordner);
}

// A file far larger than any data file, such as one that holds no blocks of its own, is not read: neither straight nor
// through the archive is room made for it, which the memory may not hold.
TEST(Dateien, AFileLargerThanTheLargestThatTheGameReadsIsNotRead) {
    fs::create_directories("riesig");
    const std::uintmax_t groesse = std::uintmax_t{NPlattform::kGroessteDatei} + 1;
    std::ofstream("riesig/pokale.ini") << "CL Sieger Land 12, Platz 2";
    std::error_code fehler;
    fs::resize_file("riesig/pokale.ini", groesse, fehler);
    if (fehler) GTEST_SKIP() << "this file system cannot hold a file of " << groesse << " bytes";
    EXPECT_FALSE(NPlattform::LiesDatei("riesig/pokale.ini").has_value());
    EXPECT_FALSE(GetFileHandler()->ReadAll("riesig/pokale.ini").has_value());
    fs::remove("riesig/pokale.ini");

    // A file of a data file's size is read as before.
    std::ofstream("riesig/klein.ini") << "CL Sieger Land 12, Platz 2";
    EXPECT_EQ(NPlattform::LiesDatei("riesig/klein.ini"), "CL Sieger Land 12, Platz 2");
    EXPECT_EQ(GetFileHandler()->ReadAll("riesig/klein.ini"), "CL Sieger Land 12, Platz 2");
}

// A device or a pipe named as the file takes the bytes where it stands, as written in place: it is never replaced by a
// file, which would take, say, the null device from everyone else.
TEST(Dateien, ADeviceOrAPipeNamedAsTheFileTakesTheBytesAndStaysWhatItWas) {
    fs::create_directories("geraete");
    for (const SSchreiber& schreiber : kSchreiber) {
        const std::string geraet = std::string("geraete/null-") + schreiber.name;
        if (mknod(geraet.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            EXPECT_TRUE(schreiber.schreibe(geraet, "neu")) << schreiber.name;
            EXPECT_TRUE(fs::is_character_file(geraet)) << schreiber.name;
            fs::remove(geraet);
        }

        const std::string rohr = std::string("geraete/rohr-") + schreiber.name;
        ASSERT_EQ(mkfifo(rohr.c_str(), 0666), 0);
        const int leser = open(rohr.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(leser, 0);
        EXPECT_TRUE(schreiber.schreibe(rohr, "neu")) << schreiber.name;
        EXPECT_TRUE(fs::is_fifo(rohr)) << schreiber.name;
        std::string gelesen(256, '\0');
        const ssize_t n = read(leser, gelesen.data(), gelesen.size());
        gelesen.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_NE(gelesen.find("neu"), std::string::npos) << schreiber.name;
        close(leser);
        fs::remove(rohr);
        EXPECT_EQ(Dateien("geraete", "rohr-" + std::string(schreiber.name) + ".tmp"), std::vector<std::string>{});
    }
}

// A device or a pipe is written as it was found when the write began: a link that takes its name meanwhile is not
// followed, and the file that the link names stays as it was.
TEST(Dateien, APipeWhoseNameALinkTakesWhileItIsWrittenStillTakesTheBytes) {
    fs::create_directories("getauscht");
    const std::string rohr = "getauscht/spiel.sav";
    const std::string anderes = "getauscht/anderes";
    for (const bool strom : {false, true}) {
        SCOPED_TRACE(strom ? "a stream" : "bytes");
        fs::remove(rohr);
        std::ofstream(anderes) << "fremd";
        ASSERT_EQ(mkfifo(rohr.c_str(), 0666), 0);
        const int leser = open(rohr.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(leser, 0);
        {
            NPlattform::CEntwurf entwurf(rohr);
            ASSERT_FALSE(entwurf.Pfad().empty());
            ASSERT_EQ(unlink(rohr.c_str()), 0);
            ASSERT_EQ(symlink("anderes", rohr.c_str()), 0);
            if (strom) {
                CSpielstand spielstand;
                ASSERT_TRUE(NPruefsumme::Erzeuge(spielstand, entwurf.Pfad()));
                spielstand.WriteString("neu");
                spielstand.Close();
            } else {
                const NPlattform::Datei datei = NPlattform::OeffneDatei(entwurf.Pfad(), "wb");
                ASSERT_TRUE(datei);
                EXPECT_EQ(std::fwrite("neu", 3, 1, datei.get()), 1u);
            }
            EXPECT_EQ(entwurf.Uebernimm(), NPlattform::Ersetzung::Ersetzt);
        }
        EXPECT_EQ(Inhalt(anderes), "fremd");
        EXPECT_TRUE(fs::is_symlink(rohr));
        std::string gelesen(256, '\0');
        const ssize_t n = read(leser, gelesen.data(), gelesen.size());
        gelesen.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_NE(gelesen.find("neu"), std::string::npos);
        close(leser);
    }
}

// A name as long as a folder's entry may have is written as any other: the file written beside it takes a name of its
// own that fits, and is gone once the target has taken its place.
TEST(Dateien, ATargetWhoseNameIsAsLongAsTheSystemAllowsIsWritten) {
    fs::remove_all("lang");
    fs::create_directories("lang");
    std::size_t geschrieben = 0;
    for (const SSchreiber& schreiber : kSchreiber) {
        // Letters of one byte, and of two after one of one byte or none, so that the file written beside the target is
        // cut inside a letter for one of the two: it is cut before it.
        const struct { const char *vorne, *buchstabe; } namen[] = {{"", "x"}, {"", "\u00fc"}, {"y", "\u00fc"}};
        for (const auto& [vorne, buchstabe] : namen) {
            for (const std::size_t laenge : {200u, 250u, 255u}) {
                std::string name = std::string(schreiber.name) + vorne;
                while (name.size() + std::strlen(buchstabe) + 4 <= laenge) name += buchstabe;
                name.append(laenge - 4 - name.size(), 'x');
                name += ".sav";
                ASSERT_EQ(name.size(), laenge);
                std::ofstream("lang/" + name) << "alt";
                EXPECT_TRUE(schreiber.schreibe("lang/" + name, "neu")) << schreiber.name << " " << laenge;
                EXPECT_NE(Inhalt("lang/" + name).find("neu"), std::string::npos) << schreiber.name << " " << laenge;
                ++geschrieben;
            }
        }
    }
    EXPECT_EQ(Dateien("lang", "").size(), geschrieben);
}

// Someone who may write the folder may take the name of the file written beside the target while it is written: a
// link to another file, or a file of his own. The writer still writes the file that was made, the other file keeps its
// bytes and permissions, and what took the name never takes the target's place.
TEST(Dateien, WhatTakesTheNameOfTheFileBeingWrittenIsNeitherWrittenNorPutInPlaceOfTheTarget) {
    fs::remove_all("fremd");
    fs::create_directories("fremd");
    enum class Wann {
        VorDemSchreiben,
        VorDemErsetzen
    };
    enum class Was {
        Link,
        Datei
    };
    const struct {
        Wann wann;
        Was was;
    } faelle[] = {{Wann::VorDemSchreiben, Was::Link},
                  {Wann::VorDemSchreiben, Was::Datei},
                  {Wann::VorDemErsetzen, Was::Link},
                  {Wann::VorDemErsetzen, Was::Datei}};
    for (const auto& fall : faelle) {
        for (const bool strom : {false, true}) {
            const std::string fallname = std::to_string(static_cast<int>(fall.wann)) + "/" +
                                         std::to_string(static_cast<int>(fall.was)) + (strom ? " stream" : " bytes");
            const std::string ziel = "fremd/spiel.sav";
            const std::string anderes = "fremd/anderes";
            std::ofstream(ziel) << "alt";
            ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);
            // Root gives the file back to its owner: never the other file.
            if (getuid() == 0) {
                ASSERT_EQ(chown(ziel.c_str(), kNiemand, kNiemand), 0);
            }
            fs::remove(anderes);
            std::ofstream(anderes) << "fremd";
            ASSERT_EQ(chmod(anderes.c_str(), 0604), 0);
            {
                NPlattform::CEntwurf entwurf(ziel);
                ASSERT_FALSE(entwurf.Pfad().empty());
                const auto nimmDenNamen = [&] {
                    ASSERT_EQ(unlink(entwurf.Pfad().c_str()), 0);
                    if (fall.was == Was::Link)
                        ASSERT_EQ(symlink("anderes", entwurf.Pfad().c_str()), 0);
                    else
                        std::ofstream(entwurf.Pfad()) << "untergeschoben";
                };
                if (fall.wann == Wann::VorDemSchreiben) nimmDenNamen();
                if (strom) {
                    CSpielstand spielstand;
                    ASSERT_TRUE(NPruefsumme::Erzeuge(spielstand, entwurf.Pfad())) << fallname;
                    spielstand.WriteString("neu");
                    spielstand.Close();
                    EXPECT_FALSE(spielstand.WriteFailed()) << fallname;
                } else {
                    const NPlattform::Datei datei = NPlattform::OeffneDatei(entwurf.Pfad(), "wb");
                    ASSERT_TRUE(datei) << fallname;
                    EXPECT_EQ(std::fwrite("neu", 3, 1, datei.get()), 1u) << fallname;
                }
                if (fall.wann == Wann::VorDemErsetzen) nimmDenNamen();
                EXPECT_EQ(entwurf.Uebernimm(), NPlattform::Ersetzung::Fehler) << fallname;
                EXPECT_EQ(entwurf.Fehler(), ENOENT) << fallname;
            }
            EXPECT_EQ(Inhalt(ziel), "alt") << fallname;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ziel))) << fallname;
            EXPECT_EQ(Inhalt(anderes), "fremd") << fallname;
            struct stat status {};
            ASSERT_EQ(stat(anderes.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0604u) << fallname;
            EXPECT_EQ(status.st_uid, getuid()) << fallname;
            // What took the name is not this process's to remove.
            EXPECT_EQ(Dateien("fremd", "spiel.sav.tmp").size(), 1u) << fallname;
            for (const std::string& name : Dateien("fremd", "spiel.sav.tmp")) fs::remove("fremd/" + name);
        }
    }
}

// A writer who may not give the file back to its owner keeps its group where he may, so that the group's members go on
// reading and writing it; a group that he cannot keep gets no more than everyone else had. While it is written, the
// file's group is the writer's, which gets no right to it.
TEST(Dateien, AFileThatItsWriterCannotGiveBackKeepsItsGroupOrGivesTheNewGroupNoMoreThanOthersHad) {
    if (getuid() != 0) GTEST_SKIP() << "only root may set up files of other users and groups";
    constexpr gid_t kGruppe = 4321;
    const fs::path ordner = fs::temp_directory_path() / ("gruppe-" + std::to_string(getpid()));
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::all);
    const struct {
        bool mitglied;
        mode_t rechte, danach;
        gid_t gruppe;
    } faelle[] = {{true, 0660, 0660, kGruppe}, {true, 0664, 0664, kGruppe}, {false, 0642, 0622, kNiemand}};
    for (const auto& fall : faelle) {
        for (const SSchreiber& schreiber : kSchreiber) {
            const std::string pfad = (ordner / (std::string(schreiber.name) + ".sav")).string();
            fs::remove(pfad);
            std::ofstream(pfad) << "alt";
            ASSERT_EQ(chown(pfad.c_str(), 0, kGruppe), 0);
            ASSERT_EQ(chmod(pfad.c_str(), fall.rechte), 0);
            const pid_t kind = fork();
            if (kind == 0) {
                const gid_t gruppen[] = {kGruppe};
                if (setgroups(fall.mitglied ? 1 : 0, gruppen) != 0 || setgid(kNiemand) != 0 || setuid(kNiemand) != 0)
                    _exit(3);
                g_RechteBeimSchreiben = 0;
                if (!schreiber.schreibe(pfad, "neu")) _exit(1);
                _exit(g_GruppeBeimSchreiben != kGruppe && (g_RechteBeimSchreiben & 070) != 0 ? 2 : 0);
            }
            ASSERT_GT(kind, 0);
            int status = -1;
            ASSERT_EQ(waitpid(kind, &status, 0), kind);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << schreiber.name << ": " << status;
            struct stat danach {};
            ASSERT_EQ(stat(pfad.c_str(), &danach), 0);
            EXPECT_EQ(danach.st_gid, fall.gruppe) << schreiber.name << " " << std::oct << fall.rechte;
            EXPECT_EQ(danach.st_mode & 07777, fall.danach) << schreiber.name << " " << std::oct << fall.rechte;
        }
    }
    fs::remove_all(ordner);
}

// A savegame named through a symbolic link is written to the file that the link names, which keeps its permissions,
// and the link stays, as it would written in place; a link that names no file yet makes that file. A link that someone
// else put into a folder where everyone may put files is not followed, as the system would not follow it either.
TEST(Dateien, ASymbolicLinkStaysAndTheFileThatItNamesTakesTheBytes) {
    fs::remove_all("links");
    fs::create_directories("links/echt");
    for (const SSchreiber& schreiber : kSchreiber) {
        const std::string echt = std::string("links/echt/") + schreiber.name + ".sav";
        const std::string link = std::string("links/") + schreiber.name + ".sav";
        const std::string kette = std::string("links/kette-") + schreiber.name + ".sav";
        const std::string offen = std::string("links/offen-") + schreiber.name + ".sav";
        std::ofstream(echt) << "alt";
        ASSERT_EQ(chmod(echt.c_str(), 0604), 0);
        fs::create_symlink(std::string("echt/") + schreiber.name + ".sav", link);
        fs::create_symlink(fs::absolute(link), kette);
        fs::create_symlink(std::string("echt/neu-") + schreiber.name + ".sav", offen);
        for (const std::string& name : {link, kette}) {
            EXPECT_TRUE(schreiber.schreibe(name, "neu-" + name)) << name;
            EXPECT_TRUE(fs::is_symlink(name)) << name;
            EXPECT_NE(Inhalt(echt).find("neu-" + name), std::string::npos) << name;
            struct stat status {};
            ASSERT_EQ(stat(echt.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0604u) << name;
        }
        EXPECT_TRUE(schreiber.schreibe(offen, "neu")) << offen;
        EXPECT_TRUE(fs::is_symlink(offen)) << offen;
        EXPECT_NE(Inhalt(std::string("links/echt/neu-") + schreiber.name + ".sav").find("neu"), std::string::npos);
        // Three links and the folder for each writer so far, and the two files the links name: nothing else.
        EXPECT_EQ(Dateien("links", "").size() + Dateien("links/echt", "").size(), 1 + 5 * (&schreiber - kSchreiber + 1))
            << schreiber.name;
    }

    if (getuid() != 0) return;
    const fs::path offen = fs::temp_directory_path() / ("offen-" + std::to_string(getpid()));
    fs::create_directories(offen);
    ASSERT_EQ(chmod(offen.c_str(), 01777), 0);
    std::ofstream("links/opfer") << "opfer";
    const std::string untergeschoben = (offen / "spiel.sav").string();
    fs::create_symlink(fs::absolute("links/opfer"), untergeschoben);
    ASSERT_EQ(lchown(untergeschoben.c_str(), kNiemand, kNiemand), 0);
    int fehler = 0;
    EXPECT_FALSE(NPlattform::SchreibeDatei(untergeschoben, "neu", &fehler));
    EXPECT_EQ(fehler, EACCES);
    EXPECT_EQ(Inhalt("links/opfer"), "opfer");
    // Nor is a device or a pipe that such a link names written where it stands.
    const std::string rohr = (offen / "rohr.sav").string();
    ASSERT_EQ(mkfifo("links/rohr", 0666), 0);
    const int leser = open("links/rohr", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    fs::create_symlink(fs::absolute("links/rohr"), rohr);
    ASSERT_EQ(lchown(rohr.c_str(), kNiemand, kNiemand), 0);
    EXPECT_FALSE(NPlattform::SchreibeDatei(rohr, "neu", &fehler));
    EXPECT_EQ(fehler, EACCES);
    char gelesen[16] = {};
    EXPECT_LE(read(leser, gelesen, sizeof gelesen), 0);
    close(leser);
    // His own link, or the folder owner's, is followed.
    ASSERT_EQ(lchown(untergeschoben.c_str(), 0, 0), 0);
    EXPECT_TRUE(NPlattform::SchreibeDatei(untergeschoben, "neu"));
    EXPECT_EQ(Inhalt("links/opfer"), "neu");
    fs::remove_all(offen);
}

// A link may name its file by any bytes that the system takes, which need be no text and may hold a backslash, a
// letter of a name and no folder's end to the system: the file written beside the target is written and opened under
// exactly its own name, so that the file that the link names takes the bytes and nothing else is left in the folder.
TEST(Dateien, AFileNamedThroughALinkByBytesThatAreNoTextTakesTheBytesAndNothingElseIsMade) {
    struct SFall {
        const char* name;
        std::string ziel;
    };
    const std::vector<SFall> faelle{{"a backslash", "a\\b.sav"},
                                    {"a byte that begins no letter", "caf\xe9.sav"},
                                    {"a letter cut short", "ende\xc3.sav"}};
    for (const SSchreiber& schreiber : kSchreiber) {
        for (const SFall& fall : faelle) {
            fs::remove_all("roh");
            fs::create_directories("roh");
            const std::string echt = "roh/" + fall.ziel;
            std::ofstream(echt) << "alt";
            fs::create_symlink(fall.ziel, "roh/spiel.sav");
            EXPECT_TRUE(schreiber.schreibe("roh/spiel.sav", "neu")) << schreiber.name << ", " << fall.name;
            EXPECT_TRUE(fs::is_symlink("roh/spiel.sav")) << schreiber.name << ", " << fall.name;
            EXPECT_NE(Inhalt(echt).find("neu"), std::string::npos) << schreiber.name << ", " << fall.name;
            // The link and the file that it names: no other file, and no folder made on the way.
            std::vector<std::string> namen;
            for (const auto& eintrag : fs::recursive_directory_iterator("roh"))
                namen.push_back(eintrag.path().lexically_relative("roh").string());
            std::ranges::sort(namen);
            EXPECT_EQ(namen, (std::vector<std::string>{fall.ziel, "spiel.sav"})) << schreiber.name << ", " << fall.name;
        }
    }
    fs::remove_all("roh");
}

// What the game reads is the file that it opened, as large and of the kind that the open found it, whatever its name
// names a moment later: a larger file put in its place cannot pass as the smaller one, nor is the smaller one read
// beyond its end, and what is no file, a folder or a pipe put there before the open, is not read at all.
TEST(Dateien, AFileIsReadAsLargeAndOfTheKindThatItsOpenFoundIt) {
    struct SLeser {
        const char* name;
        std::optional<std::string> (*lies)(const std::string& pfad);
    };
    const SLeser leser[] = {
        {"bytes", [](const std::string& pfad) { return NPlattform::LiesDatei(pfad); }},
        {"archive",
         [](const std::string& pfad) -> std::optional<std::string> {
             const std::unique_ptr<SArchivDatei, void (*)(SArchivDatei*)> datei(arc_CreateFile(nullptr, pfad.c_str()),
                                                                                arc_ReleaseFile);
             if (!datei) return std::nullopt;
             std::string inhalt(arc_FileLength(datei.get()), '\0');
             inhalt.resize(arc_Read(datei.get(), inhalt.data(), static_cast<std::uint32_t>(inhalt.size())));
             return inhalt;
         }},
        // A savegame whose first byte says that it is not packed hands out its bytes as they stand.
        {"savegame",
         [](const std::string& pfad) -> std::optional<std::string> {
             CSpielstand strom;
             if (!strom.Open(pfad.c_str())) return std::nullopt;
             std::string inhalt(strom.Rest(), '\0');
             strom.Read(inhalt.data(), inhalt.size());
             return std::string(1, '\0') + inhalt;
         }},
    };
    const std::string klein("\0klein", 6), gross = std::string(1, '\0') + std::string(100, 'g');
    fs::create_directories("tausch");
    const auto groesser = [](const std::string& pfad) {
        std::ofstream(pfad + ".neu", std::ios::binary) << std::string(1, '\0') + std::string(100, 'g');
        ASSERT_EQ(std::rename((pfad + ".neu").c_str(), pfad.c_str()), 0);
    };
    int rohrHandle = -1;
    struct SFall {
        const char* name;
        bool vorDemOeffnen;
        std::function<void(const std::string&)> tausch;
        std::optional<std::string> erwartet;
    };
    const SFall faelle[] = {
        {"larger after", false, groesser, klein},
        {"larger before", true, groesser, gross},
        {"folder before", true,
         [](const std::string& pfad) {
             fs::remove(pfad);
             fs::create_directory(pfad);
         },
         std::nullopt},
        // The pipe has a writer and more bytes than the file had, so that a reader that opened it would not wait.
        {"pipe before", true,
         [&rohrHandle](const std::string& pfad) {
             fs::remove(pfad);
             ASSERT_EQ(mkfifo(pfad.c_str(), 0600), 0);
             rohrHandle = ::open(pfad.c_str(), O_RDWR | O_NONBLOCK);
             ASSERT_GE(rohrHandle, 0);
             const std::string rohr(200, 'r');
             ASSERT_EQ(write(rohrHandle, rohr.data(), rohr.size()), static_cast<ssize_t>(rohr.size()));
         },
         std::nullopt},
    };
    for (const SLeser& l : leser) {
        for (const SFall& fall : faelle) {
            const std::string pfad = std::string("tausch/") + l.name + "-" + fall.name;
            std::ofstream(pfad, std::ios::binary) << klein;
            g_Tausch = STausch{pfad, fall.vorDemOeffnen, [&] { fall.tausch(pfad); }};
            EXPECT_EQ(l.lies(pfad), fall.erwartet) << l.name << ", " << fall.name;
            EXPECT_FALSE(g_Tausch.has_value()) << l.name << ", " << fall.name << ": the file was not opened";
            g_Tausch.reset();
            if (rohrHandle >= 0) close(std::exchange(rohrHandle, -1));
        }
    }
}

// A file read from a folder stands in that folder: no name leads out of it, nor does a symbolic link, even one to a
// file beside it, or one that the folder's own name is.
TEST(Dateien, AFileReadFromAFolderStandsInIt) {
    fs::create_directories("ordner/unter");
    fs::create_directories("anderswo");
    std::ofstream("ordner/eigen.py") << "eigen";
    std::ofstream("ordner/unter/tief.py") << "tief";
    std::ofstream("anderswo/fremd.py") << "fremd";
    std::ofstream("fremd.py") << "fremd";
    fs::create_symlink(fs::absolute("anderswo/fremd.py"), "ordner/hinaus.py");
    fs::create_symlink("eigen.py", "ordner/daneben.py");
    fs::create_symlink(fs::absolute("ordner"), "verweis");
    ASSERT_EQ(mkfifo("ordner/rohr.py", 0600), 0);
    const struct {
        const char* ordner;
        const char* name;
        std::optional<std::string> erwartet;
    } faelle[] = {
        {"ordner", "eigen.py", "eigen"},
        {"ordner", "hinaus.py", std::nullopt},
        {"ordner", "daneben.py", std::nullopt},
        {"verweis", "eigen.py", std::nullopt},
        {"ordner", "unter/tief.py", std::nullopt},
        {"ordner", "../fremd.py", std::nullopt},
        {"ordner", "..", std::nullopt},
        {"ordner", "unter", std::nullopt},
        {"ordner", "rohr.py", std::nullopt},
        {"ordner", "fehlt.py", std::nullopt},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(NPlattform::LiesDateiImOrdner(fall.ordner, fall.name), fall.erwartet)
            << fall.ordner << ", " << fall.name;
    fs::remove_all("ordner");
    fs::remove_all("anderswo");
    fs::remove("verweis");
    fs::remove("fremd.py");
}
