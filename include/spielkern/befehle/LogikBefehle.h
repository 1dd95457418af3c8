#pragma once

#include <cstdint>
#include <vector>

#include "spielkern/LaenderTyp.h"

/// Commands for Adressat::System. A path is a zero-terminated UTF-16 text.
enum class LogikBefehl : std::uint32_t {
    NeuesSpiel = 16,      ///< SSpielstartDaten.
    NeuerManager = 17,    ///< spielstart_user; returns the manager's ID or -1.
    EntferneManager = 18, ///< The manager's ID; returns 1 when he was removed.
    SpielLaden = 19,      ///< The savegame's path.
    SpielBeenden = 20,
    SetzeEinstellung1 = 21,  ///< u32, of which the low three bits count.
    VerbraucheZaehler1 = 22, ///< Returns the uses that are left.
    VerbraucheZaehler2 = 23, ///< Returns the uses that are left.
    UhrNeuStellen = 24,      ///< SUhrMeldung: the clock starts again at hour 0 of the game date.
    UhrFortsetzen = 25,      ///< SUhrMeldung: the clock goes on where it stood.
    SpielSpeichern = 26,     ///< The savegame's path; saves on a thread of its own.
    Autosave = 27,
    SpielLadenAlle = 29, ///< As SpielLaden; in a network game it also goes to the clients.
    Jobangebote = 31,    ///< A std::vector<std::int32_t>, which receives up to four club IDs.
    JobangeboteVergessen = 32,
    WerbeangebotAuswerten = 0x5000004,  ///< The offer's ID.
    VonTransferlisteNehmen = 0x500004B, ///< The player's ID.
    SetzeWochendurchlauf = 0x50000E1,   ///< u32 milliseconds per game hour.
    Menuaufruf = 0x50000E2,
};

/// The settings of a new game.
struct SSpielstartDaten {
    /// The countries whose football is simulated in full.
    std::vector<NSpielkern_dll::LaenderTyp> Laender;
    /// The difficulty, kept as a signed 3-bit value.
    std::int32_t Einstellung1 = 0;
    /// Where the first job offers come from: 1 the top two divisions, 2 the fourth, otherwise the top division.
    std::int32_t Einstellung3 = 1;
    /// Divisions below the first, 0 to 3.
    std::int32_t Unterligen = 3;
};

/// A manager's front end reports that it is ready for time to run.
struct SUhrMeldung {
    std::uint32_t zeit = 0; ///< The front end's milliseconds, as passed to ILogik::Tick.
    std::int32_t managerId = -1;
};
