#pragma once

#include <array>
#include <cstdint>

#include "spielkern/KaderTyp.h"
#include "spielkern/KleineAbbildung.h"
#include "spielkern/Position.h"
#include "spielkern/SpielerTypen.h"

/// How many players, and of which roles, a team of one financial class keeps. Fringe players have no limits.
struct SKaderzusammensetzung {
    static constexpr int kBegrenzteRollen = 3;

    struct STeil {
        std::uint8_t m_u8Min = 0;
        std::uint8_t m_u8Max = 0;
        std::array<std::uint8_t, kBegrenzteRollen> m_au8RolleMin{};
    };

    std::array<STeil, kAnzahlMannschaftsteile> m_aTeile{};
    std::uint8_t m_u8GesamtMin = 0;
    std::uint8_t m_u8GesamtMax = 0;
    std::array<std::uint8_t, kBegrenzteRollen> m_au8RolleMin{};
    std::array<std::uint8_t, kBegrenzteRollen> m_au8RolleMax{};
};

/// The record of a class; all zero until the file has been read.
const SKaderzusammensetzung& GetKaderzusammensetzung(FinanzklasseTyp klasse);

/// Players by team part and squad role. A missing entry means 0. A squad's analysis rebuilds these tables for each
/// transfer round, so they keep the entries of every part (Keiner included) and role in place.
using RollenTabelle =
    TKleineAbbildung<std::int32_t, TKleineAbbildung<std::int32_t, std::uint8_t, KaderRolle::Keine + 1>,
                     kAnzahlMannschaftsteile + 1>;
/// Players by position key (CTeam::GetPositionsschluessel, or -1 for none). A missing entry means 0.
using PositionsTabelle = TKleineAbbildung<std::int32_t, std::uint8_t, 24>;

/// Players by team part and squad role (0 to KaderRolle::Keine); players outside the four parts are not counted.
using RollenZaehler = std::array<std::array<std::uint8_t, KaderRolle::Keine + 1>, kAnzahlMannschaftsteile>;
/// Players by position key (CTeam::GetPositionsschluessel, 0 to 22); a player without a key is not counted.
using PositionsZaehler = std::array<std::uint8_t, 23>;

/// What a team lacks and what it can spare, as its last analysis found. Only the first two tables are saved.
struct SKaderanalyse {
    RollenTabelle m_RollenBedarf;
    RollenTabelle m_RollenUeberschuss;
    RollenZaehler m_RollenAnzahl{}; ///< The planned state: with the wants, without the surplus.
    PositionsZaehler m_PositionenAnzahl{};
    PositionsTabelle m_PositionenBedarf;
    PositionsTabelle m_PositionenUeberschuss;
    std::int8_t m_i8Abweichung = 0; ///< Minus the number of players by which the squad misses its size limits.
    bool m_bGezaehlt = false;       ///< Whether the squad has been counted: until then no count stands.

    /// Whether the tables hold no more entries than the game gives them keys: a part for each value of a player's
    /// part byte, the roles up to none, the position keys with none. A table that a savegame fills to the brim would
    /// end the game at the first player it is asked about.
    bool TabellenMoeglich() const;
};
