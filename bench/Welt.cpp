// Benchmarks of a world of Germany: creating it from the caches, letting its hours pass, saving and loading it.
// Run from any folder; the caches and savegames go to a folder of their own beside the program.

#include "Laendercodes.h"
#include "Sitzung.h"

#include "spielkern/Datum.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

fs::path Arbeitsordner() {
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    return (fehler ? fs::temp_directory_path() : programm.parent_path()) / "bench-welt";
}

// The world of every benchmark: one at a time, as the library has one game at a time.
std::unique_ptr<CSitzung> g_Welt;

CSitzung& NeueWelt() {
    g_Welt.reset();
    setenv("QUARVEL_RANDOM_SEED", "1", 1);
    g_Welt = std::make_unique<CSitzung>();
    std::string fehler;
    if (!g_Welt->Bereite(fehler) || !g_Welt->NeuesSpiel({*LaenderTypVonCode("GER")}, fehler))
        throw std::runtime_error(fehler);
    return *g_Welt;
}

CSitzung& Welt() { return g_Welt ? *g_Welt : NeueWelt(); }

void NeuesSpiel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Welt.reset();
        state.ResumeTiming();
        NeueWelt();
    }
}
BENCHMARK(NeuesSpiel)->Unit(benchmark::kMillisecond)->Iterations(2);

// Game hours one after another, each timed as a front end sees it between two frames.
void Stunden(benchmark::State& state, int anzahl) {
    CSitzung& welt = Welt();
    std::vector<double> stunden;
    for (auto _ : state) {
        for (int stunde = 0; stunde < anzahl; ++stunde) {
            const auto beginn = Uhr::now();
            welt.Stunde();
            stunden.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count());
        }
    }
    std::sort(stunden.begin(), stunden.end());
    const auto anteil = [&stunden](double p) {
        return stunden[std::min(stunden.size() - 1, static_cast<std::size_t>(p * static_cast<double>(stunden.size())))];
    };
    state.counters["hour_p50_ms"] = anteil(0.5);
    state.counters["hour_p99_ms"] = anteil(0.99);
    state.counters["hour_max_ms"] = stunden.back();
    state.counters["hours"] = benchmark::Counter(static_cast<double>(stunden.size()), benchmark::Counter::kIsRate);
}

// A week of game hours; the counters give each hour's median, 99th percentile and longest.
void Woche(benchmark::State& state) { Stunden(state, 7 * 24); }
BENCHMARK(Woche)->Unit(benchmark::kMillisecond)->Iterations(8);

fs::path Spielstand() { return Arbeitsordner() / "woche.sav"; }

void Speichern(benchmark::State& state) {
    CSitzung& welt = Welt();
    std::string fehler;
    for (auto _ : state)
        if (!welt.Speichere(Spielstand().string(), fehler)) state.SkipWithError(fehler.c_str());
    state.counters["bytes"] = static_cast<double>(fs::file_size(Spielstand()));
}
BENCHMARK(Speichern)->Unit(benchmark::kMillisecond)->Iterations(3);

void Laden(benchmark::State& state) {
    if (!fs::exists(Spielstand())) {
        std::string fehler;
        Welt().Speichere(Spielstand().string(), fehler);
    }
    for (auto _ : state) {
        state.PauseTiming();
        g_Welt.reset();
        g_Welt = std::make_unique<CSitzung>();
        std::string fehler;
        if (!g_Welt->Bereite(fehler)) state.SkipWithError(fehler.c_str());
        state.ResumeTiming();
        if (!g_Welt->Lade(Spielstand().string(), fehler)) state.SkipWithError(fehler.c_str());
    }
}
BENCHMARK(Laden)->Unit(benchmark::kMillisecond)->Iterations(3);

// A year of game hours, on from the loaded weeks above, so that the longest holds a season change and the winter
// re-grading.
void Jahr(benchmark::State& state) { Stunden(state, 365 * 24); }
BENCHMARK(Jahr)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    const fs::path ordner = Arbeitsordner();
    fs::create_directories(ordner);
    fs::current_path(ordner);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_Welt.reset();
    benchmark::Shutdown();
    return 0;
}
