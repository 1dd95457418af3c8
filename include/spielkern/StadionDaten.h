#pragma once

#include <cstdint>

inline constexpr int STADION_BLOECKE = 14;
inline constexpr int BLOCK_SEKTIONEN = 6;
inline constexpr int BLOCK_RAENGE = 3;

/// One stand of a stadium: up to six sections, filled from the pitch outward, in up to three tiers.
struct SStadionBlock {
    std::uint32_t m_u32Baukosten = 0;                ///< cost of the work started last
    std::uint16_t m_au16Plaetze[BLOCK_SEKTIONEN]{};  ///< 0 = no section
    std::uint8_t m_au8Stil[BLOCK_SEKTIONEN]{};       ///< 0..4 when built; 20 and 30 in ready-made stadiums
    std::uint8_t m_au8Rangsektionen[BLOCK_RAENGE]{}; ///< sections per tier
    std::uint8_t m_au8Erweiterung[2]{};              ///< extension on tiers 1 and 2; 2 = boxes
    std::uint8_t m_au8Alter[BLOCK_SEKTIONEN]{};      ///< in seasons
    std::uint8_t m_u8Dach = 0;                       ///< roof kind 1..6, 0 = open
    std::uint8_t m_u8Zustand = 0;
    std::uint8_t m_u8BlockWertA = 0;
    std::uint8_t m_u8BlockWertB = 0;
    std::uint8_t m_u8Bauwochen = 0;
    std::uint8_t m_au8SektionWert[BLOCK_SEKTIONEN]{};
    std::uint8_t m_au8Loge[2]{}; ///< box rows on tiers 1 and 2
    std::uint8_t m_u8Anlage16 = 0;
    std::uint8_t m_u8ImBau = 0;
    std::uint8_t m_au8Sitzplatz[BLOCK_SEKTIONEN]{}; ///< 1 = seats, 0 = standing places
    std::uint8_t m_au8Fuellung[2]{};

    bool operator==(const SStadionBlock&) const = default;
};

/// Kinds of place in a stadium. Tickets are sold for the last five.
enum class PlatzKategorie : std::int32_t {
    Ueberdacht = 0,
    Offen = 1,
    SitzUeberdacht = 2,
    StehUeberdacht = 3,
    SitzOffen = 4,
    StehOffen = 5,
    Loge = 6,
};

/// The order in which every array of five ticket figures holds the categories.
inline constexpr PlatzKategorie KARTENKATEGORIEN[5] = {PlatzKategorie::SitzOffen, PlatzKategorie::StehOffen,
                                                       PlatzKategorie::SitzUeberdacht, PlatzKategorie::StehUeberdacht,
                                                       PlatzKategorie::Loge};

/// Position of a category in KARTENKATEGORIEN; -1 when no tickets are sold for it.
constexpr int KartenIndex(PlatzKategorie kategorie) {
    for (int i = 0; i < 5; ++i) {
        if (KARTENKATEGORIEN[i] == kategorie) {
            return i;
        }
    }
    return -1;
}

enum class BlockForm : std::int32_t {
    Keine = 0,
    Gerade = 1,
    Kurve = 2,
    OffeneEcke = 3,
    GeschlosseneEcke = 4
};

/// Facilities and works. Kinds 4 to 15 are the works of the stadium grounds and the club grounds.
enum class AnlagenArt : std::int32_t {
    Keine = 0,
    Anlage1 = 1, ///< built into the pitch, which it leaves like new
    Rasen = 2,
    Anlage3 = 3,
    Anlage16 = 16, ///< fitted block by block
    Anlage17 = 17,
    Anlage18 = 18, ///< has the levels 0 to 3
};

/// The answer to a building order.
enum class BauErgebnis : std::int32_t {
    Ok = 0,
    UngueltigerBlock = 2,
    ZuVieleDauerkarten = 3,
    EckeGeschlossen = 5,
    LaeuftBereits = 7,
    KeineSektion = 8,
    Unveraendert = 10,
    BlockVoll = 11,
    KeineEcke = 12,
    NichtAeussersteSektion = 13,
    UngueltigerRang = 16,
    StilZuNiedrig = 17,
    SpielStehtBevor = 18,
    UnbekannteAnlage = 19,
    KeinDach = 20,
};

/// A running measure of a stadium, or a works job of its grounds or of the club grounds.
struct SBaumassnahme {
    AnlagenArt m_eArt = AnlagenArt::Keine;
    std::uint8_t m_u8Restwochen = 0;
    std::uint8_t m_u8Rasen = 0;     ///< 1 when the work is on the pitch
    std::uint8_t m_u8Zielstufe = 0; ///< grounds only: the level that the kind gets
    std::uint8_t m_u8Reserve = 0;
};

/// Announces a work while it runs, and goes to the club's manager when it ends.
struct SBaumeldung {
    std::uint8_t m_u8Blockarbeit = 0; ///< 1 = block work, 0 = measure
    std::uint8_t m_u8Block = 0;
    std::uint16_t m_u16Reserve = 0;
    AnlagenArt m_eArt = AnlagenArt::Keine;
    std::uint16_t m_u16Wochen = 0;
    std::uint16_t m_u16Restwochen = 0;
    std::int32_t m_iKosten = 0;
    std::int32_t m_iStadionId = -1; ///< set when the work ends
    std::int32_t m_iReferenz = -1;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u8Blockarbeit, m_u8Block, m_u16Reserve, m_eArt, m_u16Wochen, m_u16Restwochen, m_iKosten, m_iStadionId,
          m_iReferenz);
    }
};
static_assert(sizeof(SBaumeldung) == 24);
