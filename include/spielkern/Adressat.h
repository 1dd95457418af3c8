#pragma once

#include <cstdint>

/// Who carries out a command. Where the addressee is a world object, the command names it by its ID.
enum class Adressat : std::int32_t {
    System = 0,
    Logik = 1, ///< The same as System.
    Spieler = 2,
    User = 3,
    Manager = 4,
    Trainer = 5,
    Praesident = 6,
    Angestellter = 8,
    Verein = 9,
    Kader = 12,
    Team = 13,
    Skript = 15,  ///< The data is a text that goes to the event scripts together with the ID.
    Antwort = 16, ///< The data answers the question of the running event.
    Spielbericht = 17,
    Termine = 18,
    VereinsbestandteileUser = 19,
    Optionen = 20, ///< The code is the number of the option.
    Spielberechnung = 21,
    Transfermarkt = 22,
    Verhandlung = 23,
};
