// Feeds the kept inputs of a fuzz target through its entry point, without libFuzzer: each argument is a file, or a
// folder whose files are fed in name order.

#include "Welt.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path pfad = fs::absolute(argv[i]);
        if (fs::is_directory(pfad)) {
            for (const auto& eintrag : fs::directory_iterator(pfad))
                if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
        } else {
            dateien.push_back(pfad);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& datei : dateien) {
        const NFuzz::Bytes eingabe = NFuzz::LiesDatei(datei.string());
        std::fprintf(stderr, "%s\n", datei.filename().c_str());
        LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", dateien.size());
    return 0;
}
