#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Switches for developers, read from "save\SpielkernOptions.ini". They outlive every game.
struct SEntwicklerOptionen {
    // These three are saved with the game.
    bool m_bPokale = true;
    bool m_bMeisterschaften = true;
    bool m_bKomplettewelt = true;

    bool m_bFreundschaftsspieleVereine = true;
    bool m_bFreundschaftsspieleNational = true;
    bool m_bLiga4 = true;
    bool m_bLiga3 = true;
    bool m_bLiga2 = true;
    bool m_bPython = true;
    /// How many steps (lines and calls of Python) one call into an event script may make before it is stopped; 0 or
    /// less lets it run for ever. A second of the script's time.sleep counts as a million steps. Counting work rather
    /// than time stops a call at the same step on every machine, so a slow one plays the same game as a fast one. The
    /// shipped scripts make a few hundred steps at most.
    std::int32_t m_iSkriptSchritte = 1'000'000;
    /// How long, in milliseconds, a script call may go without a single step before it is stopped: the last resort for
    /// a function of the interpreter's own that blocks, which no step counts. No key sets it; it is far beyond any
    /// call's pause, so that it never decides a call that the step count would let finish.
    std::int32_t m_iSkriptStillstandMs = 120'000;
    /// The key SME_TOY_OJN_UIH.
    bool m_bBauAufBauAuf = false;
    bool m_bStadionnamevertrag = false;
    bool m_bVollesHaus = false;
    /// No key sets it.
    bool m_bGlobal = false;
    bool m_bGodmode = false;
    bool m_bFanwerbepunkte = false;
    bool m_bSonderveranstaltungen = false;
    /// Above 1, no savegame is refused for its age.
    std::uint8_t m_u8Kompatibel = 0;
    std::int32_t m_iInternationaleTitel = 0;
    std::int32_t m_iNationaleTitel = 0;
    std::int32_t m_iMeisterTitel = 0;
    std::int32_t m_iTransferlogik = 1;
    std::int32_t m_iVereinsvermoegen = 0;
    std::int32_t m_iPrivatvermoegen = 0;
    std::int32_t m_iVorstandsvertrauen = 0;
    std::int32_t m_iSchwarzeKasse = 0;
    std::string m_strExportOrdner = "BinExport";
    std::string m_strDatendatei = "Quarvel2007.dat";
    bool m_bIllegalesBestechungKlapptImmer = false;
    bool m_bIllegalesKlapptImmer = false;
    bool m_bIllegalesFliegtImmerAuf = false;
    bool m_bIllegalesHatImmerKonsequenzen = false;
    bool m_bIllegalesHatKeineKonsequenzen = false;
    bool m_bUserOhneVerein = false;
    bool m_bZeitung = true;
    std::array<std::int32_t, 4> m_aiServerIp{};

    /// Chooses the world database and the folder of its caches.
    void SetzeDatensatz(std::string name);
};

inline SEntwicklerOptionen g_EntwicklerOptionen;

inline SEntwicklerOptionen& GetEntwicklerOptionen() { return g_EntwicklerOptionen; }
