#pragma once

#include <cstdint>

/// What a squad does in one training unit. A value without a name starts a session that trains nothing.
enum class TrainingsTyp : std::uint32_t {
    Frei = 1, ///< No session.
    Taktikbesprechung = 2,
    Taktiktraining = 3,
    Pressing = 4,
    Spielzuege = 5,
    Konterspiel = 6,
    Viererkette = 7,
    Abseitsfalle = 8,
    Kopfball = 9,
    Flanken = 10,
    Passen = 11,
    Zweikampf = 12,
    HartesTrainingsspiel = 13,
    Ballkontrolle = 14,
    Schusskraft = 15,
    Dribbling = 16,
    Technik = 17,
    Gymnastik = 18, ///< Protects against injuries for the rest of the week.
    Aerobic = 19,
    Sprints = 20,
    Krafttraining = 21,
    Schwimmen = 22,
    Dauerlauf = 23,
    Waldlauf = 24,
    Zirkeltraining = 25,
    Aufbautraining = 26,
    Stellungsspiel = 27,
    Straftraining = 28,
    Elfmeter = 29,
    Freistoesse = 30,
    Ecken = 31,
    Freistossflanken = 32,
    Regeneration = 33,
    Torwarttraining = 34,
    Gruppentraining = 35, ///< The club's five training groups follow their own plans.
    Fussballtennis = 36,
    Formanalyse = 37,         ///< Reports the players in top form and in low form.
    Gegneranalyse = 38,       ///< Earns the manager a training grade.
    GenaueGegneranalyse = 39, ///< Earns a training grade, more easily a good one.
};
