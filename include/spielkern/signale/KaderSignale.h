#pragma once

#include <cstdint>

/// The outcome of an operation.
struct SOperationSignal {
    std::int32_t spielerId = -1;
    std::int32_t arzt = 0; ///< A VerletzungsArzt.
    std::int32_t honorar = 0;
    std::uint16_t restwochen = 0;
    std::uint16_t frei = 0;
    std::int32_t ergebnis = 0; ///< An OperationsStand.
};
static_assert(sizeof(SOperationSignal) == 20);

/// How a squad takes to a new player.
enum class Reaktionscode : std::uint8_t {
    Keine = 0,
    TopverdienerEmpoert = 1,
    TopverdienerVerstimmt = 2,
    Konkurrenzangst = 3,
    Begeisterung = 4,
    Verstaerkung = 5,
    VorstandBeeindruckt = 6,
    Machtkampf = 7,
    ErsteSkandalnudel = 8,
    ZuVieleSkandalnudeln = 9,
    VomErzrivalen = 10,
    StarAllueren = 11,
    SchlechteDisziplin = 12,
    SchlechteStimmung = 13,
    Einsam = 14,
    Kulturschock = 15,
    Landsmann = 16,
    Schneller = 17,
    Zweikampfstaerker = 18,
    Treffsicherer = 19,
    Spielintelligenter = 20,
    Schussstaerker = 21,
    Kopfballstaerker = 22,
    BessereParaden = 23,
    BessereReflexe = 24,
    Langsamer = 25,
    Zweikampfschwaecher = 26,
    Kopfballschwaecher = 27,
    NeuerAnfuehrer = 28,
};

struct SNeuzugangsreaktion {
    Reaktionscode reaktion = Reaktionscode::Keine;
    std::uint8_t frei[3] = {};
    std::int32_t andererSpielerId = -1;
    std::int32_t spielerId = -1;
    std::int32_t vereinId = -1;
};
static_assert(sizeof(SNeuzugangsreaktion) == 16);

/// The reasons in a re-grading report. The signal's data is the down block and then the up block; a block is a
/// std::uint32_t number of players and, for each, his ID, a std::uint32_t number of reasons and the reasons as
/// std::uint32_t.
enum class Wertungsgrund : std::int32_t {
    ZuWenigEinsaetze = 3,
    Ueber36 = 4, ///< Down to Ueber30, one code for each year.
    Ueber30 = 10,
    SaisonzielVerfehlt = 12,
    SaisonzielWeitVerfehlt = 13,
    NoteAb490 = 14,
    NoteUeber450 = 15,
    NoteUeber420 = 16,
    NoteUeber400 = 17,
    NoteUeber380 = 18,
    Auslaender = 19,
    SaisonzielUebertroffen = 26,
    SaisonzielWeitUebertroffen = 27,
    Unter22 = 28,
    Unter25 = 29,
    NoteBis250 = 30,
    NoteBis280 = 31,
    NoteBis300 = 32,
    NoteBis320 = 33,
    NoteBis350 = 34,
    NoteBis380 = 35,
    SpielerDesJahres = 37,
    Torschuetzenkoenig = 38,
};
