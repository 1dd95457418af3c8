#pragma once

#include <cstdint>

/// Commands for Adressat::Angestellter.
enum class AngestelltenBefehl : std::uint32_t {
    SetzeVorname = 0x5000064,  ///< A zero-terminated UTF-16 text.
    SetzeNachname = 0x5000065, ///< A zero-terminated UTF-16 text.
    SetzeAufgabe = 0x5000066,  ///< std::int32_t Aufgabe.
};

/// Commands for Adressat::Trainer.
enum class TrainerBefehl : std::uint32_t {
    SetzeZielvorgabe = 0x500005E,   ///< std::int32_t; cancels the pending training of the second team.
    SetzeSchwerpunkt = 0x500005F,   ///< std::int32_t; books that training for next week.
    SetzeSystem = 0x5000060,        ///< std::int32_t, optional.
    SetzeSonderschicht = 0x5000061, ///< std::int32_t player ID, or -1 for none.
    Assistieren = 0x5000062,
    TrainingLeiten = 0x5000063,
};
