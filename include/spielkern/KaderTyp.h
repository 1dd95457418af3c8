#pragma once

#include <cstdint>

/// The kind of a squad. A club owns the two teams and the two youth squads, a country the two national teams.
enum class KaderTyp : std::int8_t {
    Keiner = -1,
    Profis = 0,
    Amateure = 1,
    Nationalteam = 2,
    U21 = 3,
    AJugend = 4,
    BJugend = 5,
};

/// What sort of object a squad is. It is the first byte of every squad record.
enum class KaderKlasse : std::uint8_t {
    Vereinsteam = 0,
    Nationalteam = 1,
    Jugend = 2, ///< A plain squad, never a team.
};

constexpr KaderKlasse KlasseVon(KaderTyp typ) {
    switch (typ) {
    case KaderTyp::Profis:
    case KaderTyp::Amateure: return KaderKlasse::Vereinsteam;
    case KaderTyp::Nationalteam:
    case KaderTyp::U21: return KaderKlasse::Nationalteam;
    default: return KaderKlasse::Jugend;
    }
}

/// Who runs a team.
enum class TeamTyp : std::uint8_t {
    Computer = 0,
    UserAmateure = 1, ///< The second team of a human manager's club.
    UserProfis = 2,   ///< The first team of a human manager's club.
};

/// Why a national squad was nominated.
enum class NominierungTyp : std::int32_t {
    Keine = 0,
    Einzelspiel = 1,
    Qualifikation = 2,
    Kontinentalmeisterschaft = 3,
    Konfoederationenpokal = 4,
    Weltmeisterschaft = 5,
};

/// How well off a team is. A team's financial level (`ITeam::GetFinanzlage`) is this value plus one.
enum class FinanzklasseTyp : std::int32_t {
    BrauchtDringendGeld = 0,
    MuessenSparen = 1,
    KoennenIhrLevelGeradeHalten = 2,
    AusreichendeMittelFuerGuteMannschaft = 3,
    GuteFinanzielleMoeglichkeiten = 4,
    MehrAlsGenugGeld = 5,
    GeldSpieltKeineRolle = 6,
};
