#pragma once

#include <cstdint>

/// What a manager can commission. The comments name the first and second target of the action.
enum class IllegalesArt : std::int32_t {
    BESTECHUNG_SCHIEDSRICHTER = 0,    ///< The opposing team; the day of the match.
    BESTECHUNG_SCHLUESSELSPIELER = 1, ///< A player of the opposing team; the day of the match.
    BESTECHUNG_BUSFAHRER = 2,         ///< The opposing team; the day of the match.
    ERPRESSUNG_PRAESIDENT = 3,
    ERPRESSUNG_SCHIEDSRICHTER = 4,
    ERPRESSUNG_STARSPIELER = 5, ///< The player.
    VERLEUMDUNG_VEREIN = 6,     ///< The team.
    VERLEUMDUNG_SPIELER = 7,    ///< The player; a team for the mails.
    VERLEUMDUNG_TRAINER = 8,    ///< The coach; his club.
    DIEBSTAHL = 9,              ///< The team.
    BILANZFAELSCHUNG = 10,      ///< The budget: 0 salaries, 1 transfers, 2 staff, 3 youth, 4 PR, 5 construction.
    ATTENTAT = 11,              ///< The player.
    KEINE = 12,
};

enum class IllegalesStatus : std::int32_t {
    ERLEDIGT_ERFOLG = 0,
    ERLEDIGT_MISSERFOLG = 1,
    GEPLANT = 2,
    BESTECHUNG_AKTIV = 3, ///< A successful bribe, waiting for its match.
};

/// Whether the contact will meet the manager.
enum class KontaktStatus : std::int32_t {
    Moeglich = 0,
    AktionGeplant = 1,
    ZuVieleTreffen = 2
};

struct SIllegaleAktion {
    IllegalesArt m_eArt = IllegalesArt::KEINE;
    IllegalesStatus m_eStatus = IllegalesStatus::GEPLANT;
    std::int32_t m_i32Tag = -1; ///< From the front end the latest day (-1: any); once planned, the day of execution.
    std::int32_t m_i32Ziel1 = -1;
    std::int32_t m_i32Ziel2 = -1;
    std::int32_t m_i32Nummer = 0;
};

namespace NSpielkern_dll {

/// A manager's black fund and his illegal dealings.
class IIllegales {
public:
    /// The black fund.
    virtual std::int32_t GetSchwarzgeld() const = 0;
    /// The per mille of the ticket income that goes into it.
    virtual std::uint8_t GetAbzweigung() const = 0;
    /// The meetings arranged in this half-year.
    virtual std::int32_t GetAnzahlKontakte() const = 0;
    /// Whether another meeting can be arranged.
    virtual KontaktStatus GetKontaktStatus() const = 0;
    /// The price of an action in the manager's league.
    virtual std::int32_t GetKosten(IllegalesArt art) const = 0;
    /// What a bribe costs on top, even when it fails.
    virtual std::int32_t GetAnzahlung(IllegalesArt art) const = 0;
    /// The action that is waiting, if any.
    virtual IllegalesArt GetGeplanteArt() const = 0;
    /// The price that the contact names for a meeting.
    virtual std::int32_t GetKontaktPreis() const = 0;
    /// Whether a bribe offered on the spot works: never from a fund of 100000 or less, else one chance in twenty,
    /// read from the game's next random number without drawing it, so that asking changes no later draw.
    virtual bool BestechungGelingt() const = 0;
    virtual ~IIllegales() = default;
};

} // namespace NSpielkern_dll
