#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// The numbers of a country record; the country cache holds these bytes as they lie here.
struct SDBLandWerte {
    static constexpr std::uint8_t kNordhalbkugel = 1;
    /// The country's season is offset against the European one.
    static constexpr std::uint8_t kSaisonVersetzt = 2;
    static constexpr std::uint8_t kFlagC = 4;
    /// Set by the export when the country has at least one league.
    static constexpr std::uint8_t kHatLigen = 8;

    /// Number of the country's land file.
    std::int32_t m_iDBId = 0;
    std::int32_t m_iWetter = 0;
    std::int32_t m_iKlimazone = 0;
    /// 1 Europe, 2 Africa, 3 Asia, 4 South America, 5 North and Central America, 6 Oceania.
    std::int32_t m_iKontinent = 0;
    /// A LaenderTyp value; the record's key.
    std::int32_t m_iLaenderTyp = 0;
    /// 1 (weakest) to 4.
    std::int32_t m_iLigaKlasse = 0;
    /// Handed to the set-up of the national association.
    std::int32_t m_iVerbandWert = 0;
    /// Database key of the club stadium that the national team uses, 0 for none.
    std::int32_t m_iNationalstadionKey = 0;
    /// Database key of the country's second association (the league body), 0 for none.
    std::int32_t m_iVerbandKey = 0;
    std::uint8_t m_u8Flags = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
    /// Three values that the country keeps for the front end.
    std::array<std::int32_t, 3> m_aiWerte{};
    /// Database IDs of related countries, 0 for an empty place.
    std::array<std::int32_t, 5> m_aiVerwandteLaender{};

    bool HatLigen() const { return (m_u8Flags & kHatLigen) != 0; }
};
static_assert(sizeof(SDBLandWerte) == 72 && offsetof(SDBLandWerte, m_u8Flags) == 36);

/// A country of the world database.
struct SDBLand : SDBLandWerte {
    std::u16string m_wstrName;
    std::u16string m_wstrVerbandName;
    std::u16string m_wstrPokalName;
    std::u16string m_wstrLigapokalName;
    std::u16string m_wstrVerbandLogo;
    std::u16string m_wstrLogo2;
    std::u16string m_wstrLogo1;
    /// Seven further texts that the country keeps for the front end.
    std::array<std::u16string, 7> m_awstrTexte;
};
