/*
 * Keeps fifteen options in eight bytes that go into the savegame as they are. The values sit in a
 * plain base struct, apart from the virtual interface, so that saving and loading can copy them as
 * a block. The getters decode their bits on each call, and Set writes them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "spielkern/IOptionen.h"

/// The options as they are stored.
struct COptionenWerte {
    // The default reads as 2, 0, 1, 1, -2, 0.
    std::uint32_t m_u32Felder = 0x4a2; ///< Options 1 to 6.
    // Bit option - 7; the default turns on 7, 9, 10 and 14.
    std::uint8_t m_u8Schalter = 0x8d;  ///< Options 7 to 14.
    std::uint8_t m_u8Schalter2 = 1;    ///< Option 15.
    std::array<std::uint8_t, 2> m_au8Frei{};
};
// Another size would shift whatever follows the record in a savegame.
static_assert(sizeof(COptionenWerte) == 8);

class COptionen final : public IOptionen, public COptionenWerte {
public:
    static constexpr std::int32_t kLetztesFeld = 6;

    std::int32_t GetAutosaveIntervall() const override { return Feld(1); }
    std::int32_t GetOption2() const override { return Feld(2); }
    std::int32_t GetOption3() const override { return Feld(3); }
    std::int32_t GetOption4() const override { return Feld(4); }
    std::int32_t GetOption5() const override { return Feld(5); }
    std::int32_t GetOption6() const override { return Feld(6); }
    bool GetOption7() const override { return Schalter(7); }
    bool GetOption8() const override { return Schalter(8); }
    bool GetOption9() const override { return Schalter(9); }
    bool GetOption10() const override { return Schalter(10); }
    bool GetOption11() const override { return Schalter(11); }
    bool GetOption12() const override { return Schalter(12); }
    bool GetOption13() const override { return Schalter(13); }
    bool GetTrainerpruefung() const override { return Schalter(14); }
    std::int32_t Set(std::int32_t option, const void* wert) override;
    std::uint32_t Speichern(std::FILE* datei) const override;
    std::uint32_t Laden(std::FILE* datei) override;
    bool GetOption15() const override { return (m_u8Schalter2 & 1) != 0; }

    COptionenWerte& Werte() { return *this; }

private:
    // Expects 1 to kLetztesFeld and does not check it.
    std::int32_t Feld(std::int32_t option) const;
    bool Schalter(std::int32_t option) const { return (m_u8Schalter >> (option - 7) & 1) != 0; }
};
