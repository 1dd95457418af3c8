#pragma once

#include <cstdint>

/// The board's goal for the league season. A smaller value is more ambitious.
enum class SaisonzielTyp : std::int32_t {
    Unbestimmt = 0,
    Meisterschaft = 1,
    Aufstieg = 2,
    Wiederaufstieg = 3,
    InternationalerPlatz = 4,
    Spitzengruppe = 5, ///< Within two places of the international or the promotion places.
    ObereHaelfte = 6,
    GesichertesMittelfeld = 7,
    Klassenerhalt = 8,
    Keines = 9, ///< Relegation is already decided.
};

/// The areas in which the board sets goals.
enum class ZielBereich : std::int32_t {
    Liga = 0,
    NationalerPokal = 1,
    InternationalerPokal = 2,
    Vorstand = 3,
    Finanzen = 4,
    Stadion = 5,
};

/// The board's long-term goal for a human manager.
enum class VorstandszielTyp : std::int32_t {
    Keines = 0,
    Kaderstaerke = 1,
    Verjuengung = 2,
    Ligaspitze = 3,
    Schuldenabbau = 4,
    Ruecklagen = 5,
    Etablierung = 6,
};

enum class FinanzzielTyp : std::int32_t {
    Keines = 0,
    PositiveBilanz = 1,
    Gehaltsbudget = 2,
    Personalbudget = 3,
};

/// Whether a team changes its league at the end of the running season.
enum class AufAbstiegTyp : std::int32_t {
    Geblieben = 0, ///< The season is over and the team stays where it is.
    Abgestiegen = 1,
    Aufgestiegen = 2,
    Offen = 3, ///< From the season start until the decision.
};

/// The kind of a title.
enum class SaisonerfolgTyp : std::int32_t {
    InternationalerPokal = 1,
    NationalerPokal = 2,
    Meisterschaft = 3,
};

/// What a team premium is agreed for.
enum class MannschaftspraemieTyp : std::int32_t {
    Keine = 0,
    Meisterschaft = 1,
    Aufstieg = 2,
    InternationalerPlatz = 3,
    Klassenerhalt = 4,
};

/// Facts about a team's standing in its league and its national cup.
enum class Wettbewerbsbedingung : std::int32_t {
    MeisterSicher = 0,
    UefaCupPlatz = 1,
    ChampionsLeaguePlatz = 2,
    MeisterMoeglich = 3,
    MeisterUnmoeglich = 4,
    AufstiegSicher = 5,
    AufstiegMoeglich = 6,
    AufstiegUnmoeglich = 7,
    InternationalSicher = 8,
    InternationalMoeglich = 9,
    InternationalUnmoeglich = 10,
    Pokalsieger = 11,
    ImPokal = 12,
    NichtImPokal = 13,
    KlassenerhaltSicher = 14,
    AbstiegMoeglich = 15,
    AbstiegSicher = 16,
    AbstiegUnmoeglich = 17,
};
