#pragma once

#include <cstdint>

namespace NSpielkern_dll {

/// The countries of the world, named by their three-letter codes.
enum class LaenderTyp : std::int32_t {
    Keines = 0,
    FRA = 1,
    ARG = 2,
    BRA = 3,
    POR = 4,
    COL = 5,
    ITA = 6,
    ESP = 7,
    NED = 8,
    MEX = 9,
    ENG = 10,
    YUG = 11,
    GER = 12,
    PAR = 13,
    CZE = 14,
    ROM = 15,
    SWE = 16,
    DEN = 17,
    IRL = 18,
    CRO = 19,
    BEL = 20,
    RUS = 21,
    URU = 22,
    TUR = 23,
    USA = 24,
    HON = 25,
    NOR = 26,
    SLO = 27,
    TUN = 28,
    IRI = 29,
    CRC = 30,
    POL = 31,
    KSA = 32,
    RSA = 33,
    TRI = 34,
    JPN = 35,
    MAR = 36,
    CMR = 37,
    ECU = 38,
    CHI = 39,
    NGR = 40,
    EGY = 41,
    KOR = 42,
    PER = 43,
    CIV = 44,
    UKR = 45,
    FIN = 46,
    SVK = 47,
    AUS = 48,
    ISR = 49,
    SCO = 50,
    BUL = 51,
    ISL = 52,
    JAM = 53,
    ANG = 54,
    CHN = 55,
    AUT = 56,
    GRE = 57,
    GEO = 58,
    GUA = 59,
    UAE = 60,
    GHA = 61,
    THA = 62,
    ZAM = 63,
    UZB = 64,
    SUI = 65,
    ZIM = 66,
    HUN = 67,
    SEN = 68,
    TOG = 69,
    BOL = 70,
    BIH = 71,
    IRQ = 72,
    LBR = 73,
    ALG = 74,
    CUB = 75,
    KUW = 76,
    DRC = 77,
    BUR = 78,
    CYP = 79,
    QAT = 80,
    VEN = 81,
    HAI = 82,
    NZL = 83,
    EST = 84,
    BLR = 85,
    ESA = 86,
    INA = 87,
    MKD = 88,
    NOI = 89,
    OMA = 90,
    SYR = 91,
    ALB = 92,
    CAN = 93,
    LIB = 94,
    CGO = 95,
    ARM = 96,
    LTU = 97,
    JOR = 98,
    KAZ = 99,
    WAL = 100,
    GAB = 101,
    NAM = 102,
    MOA = 103,
    KEN = 104,
    LAT = 105,
    VIE = 106,
    BAR = 107,
    MLI = 108,
    GUI = 109,
    BRN = 110,
    PAN = 111,
    MAL = 112,
    AZE = 113,
    TKM = 114,
    SIN = 115,
    LBA = 116,
    UGA = 117,
    FAI = 118,
    SUD = 119,
    MAW = 120,
    IND = 121,
    MAD = 122,
    FIJ = 123,
    MRI = 124,
    BDI = 125,
    VIN = 126,
    TAH = 127,
    MOZ = 128,
    SKN = 129,
    LCA = 130,
    MLT = 131,
    RWA = 132,
    SWZ = 133,
    LES = 134,
    GRN = 135,
    SOL = 136,
    YEM = 137,
    ETH = 138,
    PRK = 139,
    HGK = 140,
    SLE = 141,
    AND = 142,
    LUX = 143,
    LIE = 144,
    SMR = 145,
};

} // namespace NSpielkern_dll

using NSpielkern_dll::LaenderTyp;

/// Country types run from 1 to this number.
inline constexpr int ANZAHL_LAENDERTYPEN = 145;

enum class Kontinent : std::int32_t {
    Keiner = 0,
    Europa = 1,
    Afrika = 2,
    Asien = 3,
    Suedamerika = 4,
    Nordamerika = 5, ///< with Central America and the Caribbean
    Ozeanien = 6,
};

/// A country's weather of the day.
enum class WetterTyp : std::uint8_t {
    Keines = 0,
    ExtremHeiss = 1,
    Sonne = 2,
    Bewoelkt = 3,
    Nebel = 4,
    LeichterRegen = 5,
    StarkerRegen = 6,
    Schnee = 7,
    ExtremKalt = 8,
};

/// The fixed facts of a country type that are built into the library.
struct SLandDaten {
    Kontinent m_eKontinent;
    std::int32_t m_iNamenspool; ///< 1..16: the pool of first and last names
    std::int32_t m_iNordhalbkugel;
    std::int32_t m_iSaisonVersetzt;
    std::int32_t m_iKlasseC;
    std::int32_t m_iKlasseD;
    std::uint8_t m_au8Aussehen[6]; ///< percentages of the appearance types 1, 2, 3, 4, 6 and 5
    std::int32_t m_iKlasseE;
    const char16_t* m_pKuerzel;
    std::int32_t m_iSprache; ///< 1..62
    std::int32_t m_iKlasseF;
    const char* m_pVerwandte; ///< related country types as ",4,21,", or empty
};
