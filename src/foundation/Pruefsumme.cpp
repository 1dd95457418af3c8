/*
 * Creates and opens chunked streams whose leading MARKE announces a checksum at the end, so that
 * Oeffne can tell a file that was cut from one written without a checksum.
 */
#include "foundation/Pruefsumme.h"

#include "foundation/Log.h"
#include "spielkern/Spielstand.h"

namespace NPruefsumme {

bool Erzeuge(CSpielstand& strom, const std::string& pfad) {
    strom.Packer(true);
    strom.MitPruefsumme();
    if (!strom.Create(pfad.c_str())) return false;
    strom.WriteULong(MARKE);
    return true;
}

bool Oeffne(CSpielstand& strom, const std::string& pfad) {
    if (!strom.Open(pfad.c_str())) return false;
    const CSpielstand::Pruefsumme pruefung = strom.PruefeSumme();
    const bool angekuendigt = strom.ReadULong() == MARKE;
    const bool heil = pruefung == CSpielstand::Pruefsumme::Stimmt ||
                      (pruefung == CSpielstand::Pruefsumme::Fehlt && !angekuendigt && strom.Ok());
    if (!heil) {
        DebugLog("The file %s is cut or damaged; nothing is read from it", pfad);
        return false;
    }
    // A file written before files of its kind announced their checksum is read from its first byte.
    if (!angekuendigt) {
        // The test for the mark has consumed the start of the file, which is content here; closing
        // and opening again gives it back to the caller.
        strom.Close();
        return strom.Open(pfad.c_str());
    }
    return true;
}

} // namespace NPruefsumme
