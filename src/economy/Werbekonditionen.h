#pragma once

#include "spielkern/GFTKategorie.h"
#include "spielkern/IWerbepartner.h"

#include <array>

class CTeam;

/// The terms that advertising offers and contracts have in common.
struct SWerbekonditionen {
    static constexpr std::size_t KUENDIGUNGSKLAUSEL = 1;
    static constexpr std::size_t ABSTIEGSKLAUSEL = 3;
    static constexpr std::size_t AUFSTIEGSKLAUSEL = 4;
    /// The relegation and promotion clauses are percentages of the amounts; a relegation takes at most all of them.
    static constexpr std::uint8_t GANZER_BETRAG = 100;

    /// Splits what the firm will spend into the yearly amount and the premiums, and sets duration, clauses and target.
    void Berechne(CTeam* team, float gesamt, bool zielplatzBegrenzen);
    /// The club team with m_iTeamId, or null.
    CTeam* FindeTeam() const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iTeamId = -1;
    std::int32_t m_iWerbepartnerId = -1;
    std::int64_t m_i64Betrag = 0;
    std::uint8_t m_u8Laufzeit = 0;
    WerbevertragArt m_eArt = WerbevertragArt::KEINE;
    std::int32_t m_iLigaPraemie = 0;
    std::int32_t m_iIntPokalPraemie = 0;
    std::int32_t m_iPokalPraemie = 0;
    std::array<std::uint8_t, 5> m_au8Klauseln{};
    Zusatzleistung m_iZusatzleistung = Zusatzleistung::Keine;
    std::uint8_t m_u8Zielplatz = 0;
};

/// The category under which a club books the money of such a contract.
GFTKategorie GetFinanzkategorie(WerbevertragArt art);
