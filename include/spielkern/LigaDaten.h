#pragma once

#include <cstdint>

/// The level of a team or club that plays in no league. Levels count from 0, the top division.
inline constexpr int KEINE_LIGASTUFE = 5;
/// The lowest level that a country's leagues reach.
inline constexpr int UNTERSTE_LIGASTUFE = 3;

/// The matches that a table query counts, or what it sorts by.
enum class TabellenAnsicht : std::int32_t {
    Unsortiert = -1, ///< reads as Gesamt
    Gesamt = 0,
    Heim = 1,
    Auswaerts = 2,
    Hinrunde = 3,
    Rueckrunde = 4,
    ErsteHalbzeit = 5,
    ZweiteHalbzeit = 6,
    Kaderstaerke = 7, ///< the values of Gesamt, sorted by squad strength
};

/// The table to which a ranking slot or a pairing belongs.
enum class TabellenArt : std::int32_t {
    Keine = -1,
    Haupt = 0,
    GruppeA = 1,
    GruppeB = 2,
    Relegation = 3,
    Endstand = 4, ///< archived tables only: the league's final ranking
    PlayOff = 5,  ///< pairings only: knock-out rounds, kept in the table of group A
};

enum class SortierModus : std::int32_t {
    Normal = 0,
    Paarweise = 1, ///< rows 0 and 1, 2 and 3, ... each pair on its own
    ToreVorDifferenz = 2,
    Unsortiert = 4,
    DirekterVergleich = 5,
};

/// Whether a team will end the season on a place.
enum class PlatzStatus : std::int32_t {
    Unentschieden = 0,
    Sicher = 1,
    Offen = 2,
    Unerreichbar = 3
};

/// A team's record in one view of a table.
struct STabellenwerte {
    std::uint8_t m_u8Siege = 0;
    std::uint8_t m_u8Unentschieden = 0;
    std::uint8_t m_u8Niederlagen = 0;
    std::uint8_t m_u8Reserviert = 0;
    std::int16_t m_i16Tore = 0;
    std::int16_t m_i16Gegentore = 0;
    std::int16_t m_i16Punkte = 0;

    int GetSpiele() const { return m_u8Siege + m_u8Unentschieden + m_u8Niederlagen; }
    bool operator==(const STabellenwerte&) const = default;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u8Siege, m_u8Unentschieden, m_u8Niederlagen, m_u8Reserviert, m_i16Tore, m_i16Gegentore, m_i16Punkte);
    }
};

/// A row of an archived table.
struct SHistorischeZeile {
    std::int32_t m_iTeamId = 0;
    std::uint8_t m_u8Siege = 0;
    std::uint8_t m_u8Unentschieden = 0;
    std::uint8_t m_u8Niederlagen = 0;
    std::int16_t m_i16Tore = 0;
    std::int16_t m_i16Gegentore = 0;
    std::int16_t m_i16Punkte = 0;

    bool operator==(const SHistorischeZeile&) const = default;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_u8Siege, m_u8Unentschieden, m_u8Niederlagen, m_i16Tore, m_i16Gegentore, m_i16Punkte);
    }
};

enum class RundenModus : std::int32_t {
    Keine = 0,
    Gruppe = 1,        ///< a group of teams from the main table
    MitUnterligen = 2, ///< group B only: joined by teams from the leagues below
    PlayOff = 3,       ///< group A only: four teams, two-legged semi-finals and final
};

/// What a second-stage group takes over from the main table.
enum class RundenUebernahme : std::int32_t {
    Keine = 0,
    Zeilen = 1,
    Direktvergleiche = 2,
    Nichts = 3,
    HalbePunkte = 4
};

/// A group of a league's second stage.
struct SLigaRunde {
    RundenModus m_iModus = RundenModus::Keine;
    std::int32_t m_iDurchgaenge = 1; ///< each pair meets this number + 1 times
    RundenUebernahme m_iUebernahme = RundenUebernahme::Keine;
    std::int32_t m_iAnzahlTeams = 4;
    std::int32_t m_iEigeneTeams = 4; ///< those that come from this league's main table
    std::int32_t m_iErsterPlatz = 0; ///< main-table place of the first; from 1 in the world database, else from 0

    bool IstAktiv() const { return m_iModus != RundenModus::Keine; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iModus, m_iDurchgaenge, m_iUebernahme, m_iAnzahlTeams, m_iEigeneTeams, m_iErsterPlatz);
    }
};

/// The rules of a league, kept by its country.
struct SLigaKonfig {
    std::int32_t m_iDurchgaenge = 1; ///< each pair meets this number + 1 times
    std::uint8_t m_u8Flags = 1;
    std::uint8_t m_au8Fuellung1[3]{};
    std::int32_t m_iAnzahlTeams = 18;
    std::int32_t m_iWertC = 1;
    std::int32_t m_iDirekteAbsteiger = 3;
    std::int32_t m_iRelegationsteams = 0;
    std::uint8_t m_bRelegationEinTeam = 1; ///< each play-off pair holds one team of this league, not two
    std::uint8_t m_au8Fuellung2[3]{};
    SLigaRunde m_BlockA;
    SLigaRunde m_BlockB;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iDurchgaenge, m_u8Flags, m_au8Fuellung1, m_iAnzahlTeams, m_iWertC, m_iDirekteAbsteiger, m_iRelegationsteams,
          m_bRelegationEinTeam, m_au8Fuellung2);
        m_BlockA.Felder(a);
        m_BlockB.Felder(a);
    }
};
static_assert(sizeof(SLigaKonfig) == 76);

/// What a table place means (0 to 9), where a qualification comes from (10 to 12, 23), and the stage at
/// which a qualified team enters its European competition (13 to 22).
enum class PlatzierungsArt : std::int32_t {
    Keine = 0,
    Aufstieg = 2,
    Abstieg = 3,
    ChampionsLeague = 4,
    ChampionsLeagueQualifikation = 5,
    UefaCup = 6,
    Intertoto = 7,
    Afrika = 8,
    Suedamerika = 9,
    UefaCupSieger = 10,
    ChampionsLeagueSieger = 11,
    Pokalsieger = 12,
    ChampionsLeagueQuali1 = 13,
    ChampionsLeagueQuali2 = 14,
    ChampionsLeagueQuali3 = 15,
    ChampionsLeagueDirekt = 16,
    UefaCupQuali1 = 17,
    UefaCupQuali2 = 18,
    UefaCupDirekt = 19,
    IntertotoRunde1 = 20,
    IntertotoRunde2 = 21,
    IntertotoRunde3 = 22,
    FairPlay = 23,
};

/// A country's place in a European club competition of the next season.
struct SPlatzierungsEintrag {
    static constexpr std::uint8_t KEIN_PLATZ = 255;

    std::int32_t m_iTeamId = -1;
    std::uint8_t m_u8Platz = KEIN_PLATZ; ///< the table place that earned it
    PlatzierungsArt m_eCode = PlatzierungsArt::Keine;
    PlatzierungsArt m_eHerkunft = PlatzierungsArt::Keine;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_u8Platz, m_eCode, m_eHerkunft);
    }
};

/// Why a team did not move as the table said, or moved without the table saying so.
enum class AufAbstiegsVermerk : std::uint8_t {
    Keiner = 0,
    Umgruppiert = 3,    ///< moved to a parallel league to even out their sizes
    StufeGesperrt = 4,  ///< amateur teams may not play that high
    ProfisAufStufe = 5, ///< the club's first team plays at that level
    BeideBleiben = 6,   ///< first team and amateur team would have swapped levels
    Zwangsabstieg = 7,  ///< the club's first team comes down to its level
};
