// A savegame with bytes changed and cut short is loaded, and a world that loads is played for a week. A load that
// fails must leave a library that loads a sound game again. The savegame is that of a world that has played a
// matchday, so that its match records are changed too.

#include "Welt.h"

#include "foundation/Random.h"
#include "spielkern/ILogik.h"

#include <cstdio>
#include <cstdlib>

using namespace NFuzz;

std::map<std::int32_t, int>& NFuzz::Ladeergebnisse() {
    static std::map<std::int32_t, int> ergebnisse;
    return ergebnisse;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CWelt::Get().GespieltesSpiel();
    return 0;
}

/// The input is a list of changes to the sound savegame: [kind u8][offset u32][value u32] each. Kind 0 changes a
/// byte, 1 writes a 32-bit word, 2 cuts the file there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    CWelt& welt = CWelt::Get();
    Bytes spiel = welt.GespieltesSpiel();
    // The changes are made to the bytes before the checksum, which is then worked out for them anew, so that they
    // reach the readers of the sections: a file of this version without one is refused as cut.
    constexpr std::size_t kPruefsumme = 8;
    if (spiel.size() > kPruefsumme) spiel.resize(spiel.size() - kPruefsumme);
    CEingabe eingabe(daten, groesse);
    while (!eingabe.Leer() && !spiel.empty()) {
        const auto art = eingabe.Nimm<std::uint8_t>();
        const std::size_t stelle = eingabe.Nimm<std::uint32_t>() % spiel.size();
        const auto wert = eingabe.Nimm<std::uint32_t>();
        switch (art % 3) {
        case 0: spiel[stelle] ^= static_cast<std::uint8_t>(wert | 1); break;
        case 1:
            for (std::size_t i = 0; i < 4 && stelle + i < spiel.size(); ++i)
                spiel[stelle + i] = static_cast<std::uint8_t>(wert >> 8 * i);
            break;
        default: spiel.resize(stelle); break;
        }
    }
    if (!spiel.empty()) {
        // "CRC " and the sum of every byte before them.
        const std::uint32_t schluss[] = {0x20435243, CRC32Weiter(0, spiel.data(), spiel.size())};
        const auto* const bytes = reinterpret_cast<const std::uint8_t*>(schluss);
        spiel.insert(spiel.end(), bytes, bytes + sizeof schluss);
    }
    const std::string pfad = welt.Ordner() + "/eingabe.sav";
    SchreibeDatei(pfad, spiel.data(), spiel.size());
    const std::int32_t ergebnis = welt.Lade(pfad);
    ++Ladeergebnisse()[ergebnis];
    if (ergebnis == 0 || ergebnis == 1) {
        welt.Spiele(7 * 24);
        return 0;
    }
    const std::string grund = welt.Ordner() + "/gespielt.sav";
    if (const std::int32_t wieder = welt.Lade(grund); wieder != 0) {
        std::fprintf(stderr, "after a failed load (result %d) the sound game no longer loads (result %d)\n", ergebnis,
                     wieder);
        std::abort();
    }
    return 0;
}
