// Each data file that the game reads, missing and malformed, must give a debug line that names it:
// ./daten_proben prints one line per file and fails when a file went unnamed.

#include "Welt.h"

#include "foundation/FileHandler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace NFuzz;

// The setup hook that libFuzzer would call; this program has its own main and must call it itself.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

/// What the reader wrote to stderr.
std::string Ausgabe(const std::function<void()>& lies) {
    const std::string datei = CWelt::Get().Ordner() + "/ausgabe.txt";
    // Text still buffered belongs to the old target and has to leave before descriptor 2 is
    // redirected. Working on the descriptor also catches output that bypasses stdio.
    std::fflush(stderr);
    const int alt = dup(2);
    const int neu = open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(neu, 2);
    close(neu);
    lies();
    // Flushed before the descriptor is put back, or buffered lines of the reader would miss the
    // file and go to the real stderr.
    std::fflush(stderr);
    dup2(alt, 2);
    close(alt);
    const Bytes text = LiesDatei(datei);
    return {text.begin(), text.end()};
}

std::string Klein(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    for (char& zeichen : text) zeichen = static_cast<char>(std::tolower(static_cast<unsigned char>(zeichen)));
    return text;
}

// Only the file name counts, without its folder and regardless of case: "daten/Land.dat" is found
// in a line that says "LAND.DAT".
bool Nennt(const std::string& ausgabe, const std::string& name) {
    return Klein(ausgabe).find(Klein(std::filesystem::path(name).filename().string())) != std::string::npos;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    setenv("SPIELKERN_DEBUG", "1", 1);
    CWelt& welt = CWelt::Get();
    // The shipped files, of which one at a time is taken away.
    const std::filesystem::path kopie = std::filesystem::path(welt.Ordner()) / "daten";
    std::filesystem::copy(SPIELKERN_DATEN, kopie, std::filesystem::copy_options::recursive);
    // Kept as a string of its own, since SetArchiv is called for every file before the old value
    // is needed again. Empty stands for no archive and is handed back as nullptr.
    const std::string archiv = GetFileHandler()->GetArchiv() ? GetFileHandler()->GetArchiv() : "";
    int ungenannt = 0;
    for (const SDatenDatei& datei : DatenDateien()) {
        if (!datei.geliefert) continue;
        const std::filesystem::path pfad = std::filesystem::path(welt.Ordner()) / datei.name;
        const bool gab = std::filesystem::exists(pfad);
        // The content is kept in memory because the file is first removed and then overwritten
        // with the malformed text.
        const Bytes vorher = gab ? LiesDatei(pfad.string()) : Bytes{};

        // Neither here nor among the shipped files.
        std::filesystem::remove(pfad);
        const std::filesystem::path geliefert = kopie / datei.name, beiseite = kopie / "beiseite";
        std::error_code fehler;
        // The error code keeps a failed rename from throwing, and it also records whether there is
        // anything to move back afterwards.
        std::filesystem::rename(geliefert, beiseite, fehler);
        GetFileHandler()->SetArchiv(kopie.c_str());
        const bool fehlendGenannt = Nennt(Ausgabe(datei.lies), datei.name);
        GetFileHandler()->SetArchiv(archiv.empty() ? nullptr : archiv.c_str());
        if (!fehler) std::filesystem::rename(beiseite, geliefert);

        const std::string kaputt = "\x01\xff<<Kopf ohne Ende\r\n\xfe\x02";
        // The folder may not exist yet when the working folder had no such file.
        std::filesystem::create_directories(pfad.parent_path());
        SchreibeDatei(pfad.string(), reinterpret_cast<const std::uint8_t*>(kaputt.data()), kaputt.size());
        const bool kaputtGenannt = Nennt(Ausgabe(datei.lies), datei.name);

        if (gab)
            SchreibeDatei(pfad.string(), vorher.data(), vorher.size());
        else
            std::filesystem::remove(pfad);
        // One more reading with the original state restored, outside Ausgabe, so that its output
        // is not judged.
        datei.lies();
        std::printf("%-45s missing: %-7s malformed: %s\n", datei.name.c_str(), fehlendGenannt ? "named" : "SILENT",
                    kaputtGenannt ? "named" : "SILENT");
        // Each silent case adds 1, so a file that goes unnamed both times counts as 2.
        ungenannt += !fehlendGenannt + !kaputtGenannt;
    }
    std::printf("%d cases gave no debug line that names the file\n", ungenannt);
    return ungenannt == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
