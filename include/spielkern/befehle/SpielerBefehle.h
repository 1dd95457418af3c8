#pragma once

#include <cstdint>

/// Commands for Adressat::Spieler. All answer 0 unless said otherwise.
enum class SpielerBefehl : std::uint32_t {
    SetzeRueckennummer = 0x5000067, ///< std::uint8_t.
    WaehleArzt = 0x5000068,         ///< std::int32_t VerletzungsArzt.
    VerhaengeStrafe = 0x5000069,    ///< SDisziplinarVerstoss; answers a Strafurteil.
    MeldeVerstoss = 0x500006A,      ///< std::int32_t grade.
    DopeVerletzten = 0x500006B,
    OrdneBehandlungAn = 0x500006C,
    PlaneKrankenbesuch = 0x500006D, ///< CDatum with the hour 8, 13 or 18; answers 1 when booked.
    Abfinden = 0x500006E,           ///< std::int32_t severance, not negative.
    ZieheVereinsoption = 0x500006F,
    OhneWirkung = 0x500014B,
    AufTransferliste = 0x500014C, ///< std::int32_t TransferArt.
    VonTransferliste = 0x500014D,
};
