#pragma once

#include <cstdint>

/// Commands for Adressat::Spielberechnung. They act on the matches that are being shown live.
enum class LiveBefehl : std::uint32_t {
    SpieleHolen = 0x50000E3, ///< Served by ILogik::SendeBefehl50000E3 only, since it carries addresses.
    Schritt = 0x50000E4,     ///< Advances the calculation by one step.
    Fortsetzen = 0x50000E5,
    TeamsAktualisieren = 0x50000E6, ///< The managers' line-ups and tactics are read again.
    Wechsel = 0x50000E7,            ///< SLiveWechsel.
    SetzeWert = 0x50000E8,          ///< SLiveWert.
    HoleWert = 0x50000E9,           ///< SLiveWert, which receives the value.
    Pause = 0x500010C,              ///< SLivePause.
};

struct SLiveWechsel {
    std::int32_t spielerA = -1; ///< -1: spielerB leaves or comes on without a partner.
    std::int32_t spielerB = -1;
    std::int32_t spielId = -1;
    std::int32_t frei1 = 0;
    std::int32_t position = -1; ///< Where a player who comes on without a partner plays.
    std::int32_t frei2 = 0;
    std::int32_t ergebnis = 0; ///< Receives 0 when the change was made, else the reason for the refusal.
};

struct SLiveWert {
    std::int32_t spielId = -1;
    std::int32_t wert = 0;
};

struct SLivePause {
    std::int32_t frei = 0;
    std::uint8_t pause = 0;
};
