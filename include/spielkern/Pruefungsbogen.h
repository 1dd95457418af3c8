#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

enum class FragenKategorie : std::uint32_t {
    Keine = 0,
    Spielstand = 1,
    Historisch = 2,
    Spiellogik = 3,
    Regeln = 4
};

/// One question of the coaching exam.
struct STrainerpruefungFrage {
    static constexpr std::uint8_t kKeineAntwort = 255;

    std::array<char, 256> m_acFrage{};
    /// Zero-terminated; UTF-16 where the answer's bit of `m_u8Breit` is set, else 8-bit text.
    std::array<std::array<char, 256>, 4> m_aacAntworten{};
    std::uint8_t m_u8Breit = 0;
    std::uint8_t m_u8Richtig = kKeineAntwort;
    std::uint8_t m_u8Gewaehlt = kKeineAntwort; ///< Free for the front end.
    std::uint8_t m_u8Fuellung = 0;
    std::uint16_t m_u16Nummer = 0;
    std::uint16_t m_u16Fuellung = 0;
    FragenKategorie m_eKategorie = FragenKategorie::Keine;

    /// Stores at most 127 units as a UTF-16 answer.
    void SetzeAntwort(std::size_t index, std::u16string_view text) {
        text = text.substr(0, 127);
        m_aacAntworten[index].fill(0);
        if (!text.empty()) std::memcpy(m_aacAntworten[index].data(), text.data(), text.size() * sizeof(char16_t));
        m_u8Breit = static_cast<std::uint8_t>(m_u8Breit | 1u << index);
    }
};
static_assert(sizeof(STrainerpruefungFrage) == 1292);

/// The exam sheet. Four right answers pass it.
struct STrainerpruefungBogen {
    std::uint32_t m_u32Reserviert = 0;
    std::array<STrainerpruefungFrage, 5> m_aFragen{};
};
static_assert(sizeof(STrainerpruefungBogen) == 6464);
