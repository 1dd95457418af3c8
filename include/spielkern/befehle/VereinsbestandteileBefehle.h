#pragma once

#include <cstdint>

/// Commands for the user parts of a club, addressed by the parts' own ID.
enum class VereinsbestandteileBefehl : std::uint32_t {
    PreisSitzUeberdacht = 0x50000D1, ///< std::uint16_t.
    DauerkartenProzent = 0x50000D2,  ///< std::uint8_t.
    PreisSitzOffen = 0x50000D3,      ///< std::uint16_t.
    PreisStehUeberdacht = 0x50000D4, ///< std::uint16_t.
    PreisStehOffen = 0x50000D5,      ///< std::uint16_t.
    PreisLoge = 0x50000D6,           ///< std::uint16_t.
    KandidatenFreigeben = 0x50000D7, ///< Returns the staff who were to be hired to the job market.
    SofortEntlassen = 0x50000D8,     ///< The staff member's ID, as for the next three.
    SofortEinstellen = 0x50000D9,
    ZumSaisonendeEntlassen = 0x50000DA,
    ZumSaisonendeEinstellen = 0x50000DB,
    TrainerEntlassen = 0x50000DC, ///< Without severance pay.
    PrognoseBerechnen = 0x50000DD,
    BonusspielerEntfernen = 0x50000DE,   ///< The player's ID.
    BonusspielerHinzufuegen = 0x50000DF, ///< The player's ID.
    /// A packet: std::uint32_t count, then day number and KartenPreiseStr for each match. Without data: the usual
    /// default prices.
    Kartenpreise = 0x50000F9,
    Marketingtour = 0x5000167, ///< SMarketingtour.
};

/// The answer to a command that hires or dismisses staff.
enum class PersonalErgebnis : std::int32_t {
    Nichts = 0,
    Erledigt = 1,
    SchonVorgemerkt = 7,
    ZuSpaet = 8
};
