#pragma once

#include <cstdint>

/// The staff type: it decides a staff member's class and salary category, and it is the key of a club's staff map.
enum class AufgabenTyp : std::int32_t {
    Keiner = 0,
    Spielerbeobachter = 1,
    Physiotherapeut = 2,
    Psychologe = 3,
    Fanbeauftragter = 4,
    Pressesprecher = 5,
    Marketingmanager = 6,
    Vereinsarzt = 7,
    JAKoordinator = 8,
    Platzwart = 9,
    Talentsucher = 10,
    Manager = 11,
    Praesident = 12,
    Oppositionschef = 13, ///< His competence is the opposition's influence, 1 to 100.
    JugendtrainerA = 14,
    JugendtrainerB = 15,
    Trainer = 16,
    Amateurtrainer = 17,
    Cotrainer = 18,
    Torwarttrainer = 19,
    Konditionstrainer = 20,
    Nationaltrainer = 21,
    Geschaeftsfuehrer = 22,
    Spezialarzt = 23,
    Verbandspraesident = 24,
    Spielerberater = 25,
    Finanzmanager = 26,
    Baumanager = 27,
    Talentscout = 28,
    Auslandsscout = 29,
    Jugendscout = 30,
    Stadionsprecher = 31,
    ProminenterFan = 32, ///< A club may have several of each of the types 32 to 36.
    Ehrenmitglied = 33,
    Vereinslegende = 34,
    Reporter = 35,
    Kritiker = 36,
    Repraesentant = 37,
    Prominenter = 38,
    Experte = 39,
    Kommentator = 40,
    Moderator = 41,
    Europascout = 42,
    Inlandsscout = 43,
};

/// The highest staff type.
inline constexpr std::int32_t kLetzterAufgabenTyp = 43;

/// The task that a staff member works on at present. Front ends may store further values of their own.
enum class Aufgabe : std::int32_t {
    Keine = 0,
    Gruppengespraeche = 1,
    Einzelgespraech = 2,
    Regeneration = 5,
    SchnelleHeilung = 6,
    Nachsorge = 7,
    Fanwerbung = 8,
    Fanbetreuung = 9,
    Talentsuche = 10,
    Vermarktung = 19,
    Spezialtraining = 20,
    Nachwuchsarbeit = 21,
    Spielbeobachtung = 22,
    Pressearbeit = 23,
    Mannschaftstraining = 24,
    TrainingLeiten = 27,
    TrainingAssistieren = 28,
    Sichtungsreise = 30,
    /// 31 to 34 are a scout's orders while he is away; this one calls him back.
    ScoutZurueckgerufen = 35,
};

/// The licence of a coach.
enum class Trainerschein : std::int32_t {
    Basis = 1,
    ALizenz = 6,         ///< Needed in the third division.
    Fussballlehrer = 12, ///< Needed in the two top divisions.
};

/// True for the types that coach a squad day by day (14 to 20).
constexpr bool IstTrainerTyp(AufgabenTyp typ) {
    return typ >= AufgabenTyp::JugendtrainerA && typ <= AufgabenTyp::Konditionstrainer;
}

/// True for the types that scout players.
constexpr bool IstScoutTyp(AufgabenTyp typ) {
    return typ == AufgabenTyp::Talentsucher || (typ >= AufgabenTyp::Talentscout && typ <= AufgabenTyp::Jugendscout) ||
           typ == AufgabenTyp::Europascout || typ == AufgabenTyp::Inlandsscout;
}
