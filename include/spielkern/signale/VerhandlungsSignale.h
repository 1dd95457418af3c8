#pragma once

#include <array>
#include <cstdint>

/// One offer in the haggling over a transfer fee: the front end's answer, and the entries of the dialog's signals.
struct STransferAngebot {
    /// The value of a clause that the offer does not have.
    static constexpr std::int32_t kOhne = -1;

    std::uint8_t merkmale = 0;  ///< Bit 0 accepted, bit 1 broken off, bits 2-6 the percentage clause.
    std::uint8_t ratenBits = 0; ///< Bits 0-2 the instalments.
    std::uint8_t folgeStunde = 0;
    std::uint8_t frei1 = 0;
    std::uint8_t reaktion = 0; ///< Of the computer's side: 0 accepted, 1 (pleased) to 4 (annoyed).
    std::array<std::uint8_t, 3> frei2{};
    std::uint32_t folgeTag = 0; ///< The day number on which the talks shall go on; 0 to go on now.
    std::int32_t vereinId = 0;  ///< The club that makes the offer.
    std::uint32_t abloese = 0;
    std::int32_t nachzahlung = 0;
    std::uint32_t frei3 = 0;

    constexpr bool IstAngenommen() const { return (merkmale & 1) != 0; }
    constexpr bool IstAbgebrochen() const { return (merkmale & 2) != 0; }
    constexpr std::int8_t GetProzente() const {
        return static_cast<std::int8_t>(static_cast<std::int8_t>(merkmale << 1) >> 3);
    }
    constexpr std::int8_t GetRaten() const {
        return static_cast<std::int8_t>(static_cast<std::int8_t>(ratenBits << 5) >> 5);
    }
    constexpr void NimmAn() { merkmale = static_cast<std::uint8_t>((merkmale & ~2) | 1); }
    constexpr void BrichAb() { merkmale |= 2; }
    constexpr void SetProzente(int prozente) {
        merkmale = static_cast<std::uint8_t>((merkmale & 0x83) | (prozente & 31) << 2);
    }
    constexpr void SetRaten(int raten) { ratenBits = static_cast<std::uint8_t>((ratenBits & ~7) | (raten & 7)); }
};
static_assert(sizeof(STransferAngebot) == 28);

/// What an invited player says to a trial.
enum class ProbetrainingSpielerAntwort : std::uint32_t {
    ZuStark = 0,
    Nationalspieler = 2,
    ZuStarkFuerDasTeam = 3,
    FruehererVerein = 4,
    Verletzt = 6,
    StammspielerErsteLiga = 7,
    SpieltHoeherklassig = 8,
    Zusage = 12,
};

/// What his club says.
enum class ProbetrainingVereinAntwort : std::uint32_t {
    Zusage = 0,
    WirdGebraucht = 1,
    SchonGebucht = 3,
    AndererImProbetraining = 4
};

struct SProbetrainingEinladung {
    std::int32_t spielerId = -1;
    std::int32_t teamId = -1;
    std::uint8_t abgelehnt = 0; ///< 0: a question; 1: the player's manager has said no.
    std::array<std::uint8_t, 3> frei{};
};
static_assert(sizeof(SProbetrainingEinladung) == 12);
