// Plays a world without screens: ./play [--countries GER,ENG,...|all] [--seed N] [--seasons N | --days N]
// [--manager CLUB]... [--load FILE] [--save FILE] [--dir DIR] [--json]
#include "Ausgabe.h"
#include "Begleitdateien.h"
#include "Chronik.h"
#include "Laendercodes.h"
#include "Manager.h"
#include "Sitzung.h"
#include "Text.h"

#include "spielkern/Datum.h"
#include "spielkern/ILogik.h"
#include "spielkern/Signale.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

struct SOptionen {
    std::string laender = "GER,ENG,ESP,ITA,FRA";
    std::uint32_t seed = 1;
    int saisons = 1;
    std::optional<int> tage; ///< Set, the run stops after so many days instead of at a season's end.
    std::string laden;
    std::string speichern;
    std::string ordner = "build/play";
    std::vector<std::string> manager; ///< Clubs by name, or a country code and a place, as "GER:5".
    bool json = false;
};

// A world in which no day passes for so many game hours has stalled.
constexpr int kStundenOhneNeuenTag = 24 * 30;

int Fehler(const std::string& text) {
    std::cerr << "play: " << text << "\n";
    return EXIT_FAILURE;
}

std::string AlsText(const CDatum& datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.GetJahr(), datum.GetMonat(), datum.GetTag());
    return text;
}

/// The chosen countries; false with a message for an unknown or unplayable one.
bool WaehleLaender(CSitzung& sitzung, const std::string& liste, std::vector<NSpielkern_dll::LaenderTyp>& laender,
                   std::string& fehler) {
    const auto spielbar = sitzung.SpielbareLaender();
    if (liste == "all") {
        for (const auto& [typ, name] : spielbar) laender.push_back(typ);
        return !laender.empty() || (fehler = "the world cache has no country with leagues", false);
    }
    std::stringstream eingabe(liste);
    for (std::string code; std::getline(eingabe, code, ',');) {
        const auto typ = LaenderTypVonCode(code);
        if (!typ) {
            fehler = "unknown country '" + code + "'; the countries with leagues are";
            for (const auto& [land, name] : spielbar) fehler += " " + std::string(Laendercode(land));
            return false;
        }
        const bool hatLigen =
            std::any_of(spielbar.begin(), spielbar.end(), [&](const auto& land) { return land.first == *typ; });
        if (!hatLigen) return fehler = "country " + code + " has no leagues to play", false;
        if (std::find(laender.begin(), laender.end(), *typ) == laender.end()) laender.push_back(*typ);
    }
    return !laender.empty() || (fehler = "no country chosen", false);
}

int ZaehleSpieler(ILogik& logik) {
    int anzahl = 0;
    while (logik.GetSpieler(anzahl)) ++anzahl;
    return anzahl;
}

} // namespace

int main(int argc, char** argv) {
    SOptionen optionen;
    CLI::App app{"Plays a football world without screens.", "./play"};
    app.add_option("--countries", optionen.laender, "Countries by code, comma-separated, or all")
        ->capture_default_str();
    app.add_option("--seed", optionen.seed, "The random seed")->capture_default_str();
    auto* saisons = app.add_option("--seasons", optionen.saisons, "Seasons to play")
                        ->capture_default_str()
                        ->check(CLI::Validator(
                            [](const std::string& wert) {
                                return std::stoll(wert) >= 1 ? std::string() : "play at least 1 season";
                            },
                            "1 or more"));
    app.add_option("--days", optionen.tage, "Days to play instead of seasons; 0 only loads and saves")
        ->check(CLI::NonNegativeNumber)
        ->excludes(saisons);
    app.add_option("--load", optionen.laden, "Go on with a savegame");
    app.add_option("--save", optionen.speichern, "Save the game when the run ends");
    app.add_option("--dir", optionen.ordner, "The working folder")
        ->capture_default_str()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--manager", optionen.manager,
                   "Add a human manager for a club: its name, or a country code and its place in the top league, "
                   "as GER:5 (repeatable)")
        ->take_all()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--json", optionen.json, "Print only the report in JSON");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& hilfe) {
        return app.exit(hilfe);
    } catch (const CLI::ParseError& fehler) {
        return Fehler(fehler.what());
    }

    namespace fs = std::filesystem;
    std::error_code fs_fehler;
    // Paths given on the command line mean what they meant before the working folder changes.
    for (std::string* pfad : {&optionen.laden, &optionen.speichern}) {
        if (pfad->empty()) continue;
        const fs::path absolut = fs::absolute(*pfad, fs_fehler);
        if (fs_fehler) return Fehler("cannot use the path " + *pfad + ": " + fs_fehler.message());
        *pfad = absolut.string();
    }
    // A link that leads nowhere or round in a circle is no savegame either.
    if (!optionen.laden.empty() && !fs::is_regular_file(optionen.laden, fs_fehler))
        return Fehler("cannot read the savegame " + optionen.laden + (fs_fehler ? ": " + fs_fehler.message() : ""));
    fs::create_directories(optionen.ordner, fs_fehler);
    fs::current_path(optionen.ordner, fs_fehler);
    if (fs_fehler) return Fehler("cannot use the folder " + optionen.ordner + ": " + fs_fehler.message());

    // The library seeds its generator from the environment when the game object is created.
    setenv("QUARVEL_RANDOM_SEED", std::to_string(optionen.seed).c_str(), 1);
    CSitzung sitzung;
    std::string fehler;
    if (!sitzung.Bereite(fehler)) return Fehler(fehler);
    if (!optionen.laden.empty()) {
        if (!sitzung.Lade(optionen.laden, fehler)) return Fehler(fehler);
    } else {
        std::vector<NSpielkern_dll::LaenderTyp> laender;
        if (!WaehleLaender(sitzung, optionen.laender, laender, fehler)) return Fehler(fehler);
        std::cerr << "Creating a world of " << laender.size() << (laender.size() == 1 ? " country" : " countries")
                  << "...\n";
        if (!sitzung.NeuesSpiel(laender, fehler)) return Fehler(fehler);
    }

    ILogik& logik = sitzung.Logik();
    CManagerschaft managerschaft(logik);
    if (!optionen.laden.empty()) {
        if (!optionen.manager.empty()) return Fehler("managers are added to a new game only");
        managerschaft.UebernimmAlle();
    } else {
        // The managers are of the nationality of the first country played.
        const auto heimat = LaenderTypVonCode(optionen.laender.substr(0, optionen.laender.find(',')));
        const auto nationalitaet = heimat ? *heimat : static_cast<NSpielkern_dll::LaenderTyp>(12);
        for (const std::string& verein : optionen.manager)
            if (!managerschaft.Fuege(verein, nationalitaet, fehler)) return Fehler(fehler);
    }
    CChronik chronik(logik);
    // A loaded game's matches so far belong to its seasons; its seed is the one that it was started with.
    std::uint32_t seed = optionen.seed;
    if (!optionen.laden.empty()) {
        chronik.UebernimmSpielstand();
        seed = GespeicherterSeed(optionen.laden).value_or(0);
    }
    bool saisonZuEnde = false;
    sitzung.BeiSignal = [&](std::int32_t code, void* daten) {
        if (code == static_cast<std::int32_t>(Signal::Saisonende)) saisonZuEnde = true;
        managerschaft.Empfange(code, daten);
    };

    const std::uint32_t startTag = sitzung.Datum().GetJulianisch();
    std::uint32_t letzterTag = startTag;
    int stundenOhneNeuenTag = 0;
    int gespielteSaisons = 0;
    auto saisonBeginn = std::chrono::steady_clock::now();
    std::cerr << "Playing from " << AlsText(sitzung.Datum()) << ".\n";

    while (optionen.tage != 0) {
        sitzung.Stunde();
        chronik.Beobachte();
        managerschaft.Stunde();
        const CDatum& datum = sitzung.Datum();
        const bool neuerTag = datum.GetJulianisch() != letzterTag;
        // The season's transfers only grow until its end starts the list again, in the hours after the last of 30
        // June, and a later reading takes what an earlier one would have: one an hour on that last day takes every
        // move made before the end.
        if (datum.GetMonat() == 6 && datum.GetTag() == 30) chronik.FolgeTransfers();
        if (saisonZuEnde) {
            saisonZuEnde = false;
            // The tables stand as they ended until the next season starts.
            chronik.HalteFest();
            const double sekunden =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - saisonBeginn).count();
            // The signal comes in the first hours of July, after the season of last year has ended.
            chronik.SchliesseSaison(datum.GetJahr() - 1, sekunden);
            managerschaft.SchliesseSaison(chronik.Saisons().back());
            saisonBeginn = std::chrono::steady_clock::now();
            ++gespielteSaisons;
            const int jahr = chronik.Saisons().back().jahr;
            std::cerr << "Season " << jahr << "/" << std::setw(2) << std::setfill('0') << (jahr + 1) % 100
                      << std::setfill(' ') << " ended after " << std::fixed << std::setprecision(1) << sekunden
                      << " s.\n"
                      << std::defaultfloat;
            if (!optionen.tage && gespielteSaisons >= optionen.saisons) break;
        }
        if (neuerTag) {
            letzterTag = datum.GetJulianisch();
            stundenOhneNeuenTag = 0;
            if (datum.GetTag() == 1) std::cerr << AlsText(datum) << "\n";
            if (optionen.tage && letzterTag - startTag >= static_cast<std::uint32_t>(*optionen.tage)) {
                chronik.FolgeTransfers();
                chronik.HalteFest();
                const double sekunden =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - saisonBeginn).count();
                chronik.SchliesseSaison(datum.GetMonat() >= 7 ? datum.GetJahr() : datum.GetJahr() - 1, sekunden);
                managerschaft.SchliesseSaison(chronik.Saisons().back());
                break;
            }
        } else if (++stundenOhneNeuenTag > kStundenOhneNeuenTag) {
            return Fehler("the world stalled on " + AlsText(datum) + " after event type " +
                          std::to_string(static_cast<int>(logik.GetLetzterEreignisTyp())));
        }
    }

    if (!optionen.speichern.empty()) {
        if (!sitzung.Speichere(optionen.speichern, fehler)) return Fehler(fehler);
        // The savegame keeps the generator, not the seed that began the game: the report of a later load names it.
        if (!SpeichereSeed(optionen.speichern, seed))
            std::cerr << "cannot write the seed beside the savegame " << optionen.speichern << "\n";
    }

    SLauf lauf{seed, AlsText(sitzung.Datum()), static_cast<int>(logik.GetVereinAnzahl()), ZaehleSpieler(logik),
               !optionen.laden.empty()};
    if (optionen.json)
        SchreibeJson(std::cout, lauf, chronik, managerschaft);
    else
        SchreibeLesbar(std::cout, lauf, chronik, managerschaft);
    // The world goes with the process. Taking it apart object by object writes nothing and only reads its memory
    // once more, spread the wider the longer the world has played; std::exit still flushes the streams and writes
    // the counts of an instrumented build.
    std::cout.flush();
    std::exit(EXIT_SUCCESS);
}
