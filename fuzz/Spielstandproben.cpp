// What a damaged or half-written savegame must leave: ./spielstand_proben schnitte | abbruch | thread
//   schnitte: the sound savegame cut at 200 places, and with bytes changed at random, fails with a load result and
//             leaves a library that loads the sound game again, or loads a world that plays a week; the memory that
//             this takes stays within a few times a sound game's.
//   abbruch:  a save killed at any moment, or one whose writes fail, leaves the previous savegame loadable.
//   thread:   saves run on their thread while the front end ticks and plays; built with the thread sanitizer, this
//             shows that the two share nothing unguarded. Each savegame loads.

#include "Welt.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace NFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

long SpeicherKb() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

void Aendere(Bytes& eingabe, std::uint8_t art, std::uint32_t stelle, std::uint32_t wert) {
    eingabe.push_back(art);
    for (int i = 0; i < 4; ++i) eingabe.push_back(static_cast<std::uint8_t>(stelle >> 8 * i));
    for (int i = 0; i < 4; ++i) eingabe.push_back(static_cast<std::uint8_t>(wert >> 8 * i));
}

int Schnitte() {
    CWelt& welt = CWelt::Get();
    const auto groesse = static_cast<std::uint32_t>(welt.GespieltesSpiel().size());
    const long gesund = SpeicherKb();
    for (std::uint32_t i = 1; i <= 200; ++i) {
        Bytes eingabe;
        Aendere(eingabe, 2, static_cast<std::uint32_t>(std::uint64_t{groesse} * i / 201), 0);
        LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    }
    // The generator's seed is fixed, so that a failure can be found again.
    std::mt19937 zufall(20070701);
    for (int i = 0; i < 60; ++i) {
        Bytes eingabe;
        for (std::uint32_t n = zufall() % 16 + 1; n > 0; --n)
            Aendere(eingabe, zufall() % 2, zufall() % groesse, zufall());
        LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    }
    const long hoechstens = SpeicherKb();
    for (const auto& [ergebnis, anzahl] : Ladeergebnisse())
        std::fprintf(stderr, "load result %d: %d of the damaged savegames%s\n", ergebnis, anzahl,
                     ergebnis == 0 || ergebnis == 1 ? ", each then played a week" : "");
    std::fprintf(stderr, "memory: %ld kB with the sound game, %ld kB at most\n", gesund, hoechstens);
    if (hoechstens > 4 * gesund) {
        std::fputs("a damaged savegame took more than four times a sound game's memory\n", stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// Saves in a child process, which the caller ends as it likes; the child's exit status is the save result.
pid_t SpeichereImKind(const std::string& pfad, rlim_t grenze) {
    const pid_t kind = fork();
    if (kind != 0) return kind;
    if (grenze != RLIM_INFINITY) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit begrenzt{grenze, grenze};
        setrlimit(RLIMIT_FSIZE, &begrenzt);
    }
    CWelt::Get().Spiele(24);
    _exit(CWelt::Get().Speichere(pfad) == 0 ? 0 : 3);
}

int Abbruch() {
    CWelt& welt = CWelt::Get();
    const std::string grund = welt.Ordner() + "/grundspiel.sav", pfad = welt.Ordner() + "/spiel.sav";
    const auto alt = welt.Grundspiel();

    int status = 0;
    const auto beginn = std::chrono::steady_clock::now();
    waitpid(SpeichereImKind(pfad, RLIM_INFINITY), &status, 0);
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || welt.Lade(pfad) != 0) {
        std::fputs("a save in a child process failed\n", stderr);
        return EXIT_FAILURE;
    }

    for (int i = 0; i <= 10; ++i) {
        SchreibeDatei(pfad, alt.data(), alt.size());
        const pid_t kind = SpeichereImKind(pfad, RLIM_INFINITY);
        std::this_thread::sleep_for(dauer * i / 10);
        kill(kind, SIGKILL);
        waitpid(kind, &status, 0);
        const std::int32_t ergebnis = welt.Lade(pfad);
        std::fprintf(stderr, "killed after %d%% of a save: load result %d\n", i * 10, ergebnis);
        if (ergebnis != 0) return EXIT_FAILURE;
    }

    // Writes fail once the file has reached a limit: at its first byte, early, halfway, late and at its last byte.
    for (const std::size_t grenze :
         {std::size_t{1}, alt.size() / 10, alt.size() / 2, alt.size() * 9 / 10, alt.size() - 1}) {
        SchreibeDatei(pfad, alt.data(), alt.size());
        waitpid(SpeichereImKind(pfad, grenze), &status, 0);
        const std::int32_t ergebnis = welt.Lade(pfad);
        std::fprintf(stderr, "writes failing from byte %zu: save result %d, load result %d\n", grenze,
                     WEXITSTATUS(status), ergebnis);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 0) {
            std::fputs("a save whose writes failed reported success\n", stderr);
            return EXIT_FAILURE;
        }
        if (ergebnis != 0 || LiesDatei(pfad) != alt) return EXIT_FAILURE;
    }
    if (welt.Lade(grund) != 0) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

int Thread() {
    CWelt& welt = CWelt::Get();
    welt.Grundspiel();
    for (int i = 0; i < 3; ++i) {
        const std::string pfad = welt.Ordner() + "/thread_" + std::to_string(i) + ".sav";
        const auto [ergebnis, ticks] = welt.SpeichereWaehrendDesSpiels(pfad);
        std::fprintf(stderr, "save %d: result %d after %d ticks of the front end\n", i, ergebnis, ticks);
        if (ergebnis != 0 || welt.Lade(pfad) != 0) return EXIT_FAILURE;
        welt.Spiele(24);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    if (argc == 2 && std::strcmp(argv[1], "schnitte") == 0) return Schnitte();
    if (argc == 2 && std::strcmp(argv[1], "abbruch") == 0) return Abbruch();
    if (argc == 2 && std::strcmp(argv[1], "thread") == 0) return Thread();
    std::fputs("usage: spielstand_proben schnitte|abbruch|thread\n", stderr);
    return 2;
}
