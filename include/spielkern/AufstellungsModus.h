#pragma once

#include <cstdint>

/// Whom the line-up assistant prefers, for the eleven and for the bench.
enum class AufstellungsModus : std::int32_t {
    WenigsteEinsaetze = 0,
    SchlechtesteForm = 1,
    BesteForm = 2,
    Kondition = 3,
    Frische = 4,
    Fitness = 5,
    HoechsteMotivation = 6,
    NiedrigsteMotivation = 7,
    Juengste = 8,
    Erfahrenste = 9,
    BesteElf = 10,           ///< The standard: the strongest player for every position.
    NurStammpositionen = 11, ///< The strongest, but only on positions that suit them.
    Leeren = 12,             ///< Empties eleven and bench.
    Unveraendert = 13,       ///< Leaves everything as it is.
    BankMitReservisten = 14, ///< The strongest; each part's second substitute is its least used player.
};
