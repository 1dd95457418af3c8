#pragma once

#include <cstdint>

#include "spielkern/Datum.h"

class IWochentrainingsplan;

/// Commands to a squad or a team. Each names its data.
enum class TeamBefehl : std::uint32_t {
    SetzeJugendsystem = 0x500008B, ///< i32. The only command of a youth squad, and of no team.

    // Formations. The manager keeps a current formation and six saved ones, 0 to 5.
    BenenneSystem0 = 0x500008C, ///< Zero-terminated UTF-16 name; the team then plays that saved formation.
    BenenneSystem1 = 0x500008D,
    BenenneSystem2 = 0x500008E,
    BenenneSystem3 = 0x500008F,
    BenenneSystem4 = 0x5000090,
    SetzeSystem = 0x5000091,               ///< i32 formation number
    SetzeManagerSystem = 0x5000092,        ///< i32 formation number
    VerschiebePosition = 0x5000093,        ///< SPositionBefehl
    VerschiebeManagerPosition = 0x5000094, ///< SPositionBefehl
    TauschePlaetze = 0x5000095,            ///< STauschBefehl
    StelleSpielerAuf = 0x5000096,          ///< SPositionBefehl
    SpeichereManagerSystem = 0x5000097,    ///< i32 saved formation
    UebernehmeTeamSystem = 0x5000098,
    SpeichereTeamSystem = 0x5000099, ///< i32 saved formation
    LadeTeamSystem = 0x500009A,      ///< i32 saved formation
    LadeManagerSystem = 0x500009B,   ///< i32 saved formation
    NimmAusElf = 0x500009C,          ///< i32 player
    SetzeAufBank = 0x500009D,        ///< SPlatzBefehl
    LeereBankplatz = 0x500009E,      ///< SPlatzBefehl

    // The tactic's properties: i32, or u8 for the switches and the extra value.
    TaktikAngriffsgewicht2 = 0x500009F,
    TaktikAngriffsgewicht1 = 0x50000A0,
    TaktikAngriffsgewicht0 = 0x50000A1,
    TaktikEinsatz = 0x50000A2,
    TaktikGrundausrichtung = 0x50000A3,
    TaktikSpielweise = 0x50000A4,
    TaktikAngriffsgewicht3 = 0x50000A5,
    TaktikSchalter0 = 0x50000A6,
    TaktikDrangphase = 0x50000A7,
    TaktikSchalter1 = 0x50000A8,
    TaktikAbseitsfalle = 0x50000A9,
    TaktikRaumaufteilung = 0x50000AA,
    TaktikGeschonterSpieler = 0x50000AB,
    TaktikSpielmacher = 0x50000AC,
    TaktikZusatzwert = 0x50000AD,

    SetzeAufstellungsvorgabe = 0x50000AE,     ///< i32
    AddZuTrainingsgruppe = 0x50000AF,         ///< SWertepaarBefehl: group, player
    SetzeGruppentraining = 0x50000B0,         ///< u8
    KopierePlanInGruppe = 0x50000B1,          ///< SGruppenplanBefehl
    SetzeTorwartSchwerpunkt = 0x50000B2,      ///< i32
    ImportiereTrainingsplan = 0x50000B3,      ///< SPlanDateiBefehl; never passed to or taken from a peer.
    NeuerTrainingsplan = 0x50000B4,           ///< u8 calendar week
    SetzeTrainingsplan = 0x50000B5,           ///< SPlanBefehl
    EntferneTrainingsplan = 0x50000B6,        ///< u8 calendar week
    VereinbareFreundschaftsspiel = 0x50000B7, ///< SFreundschaftsspielAnfrage, which receives the event's serial.
    AddManndeckung = 0x50000B8,               ///< SWertepaarBefehl: marker, marked player
    EntferneManndeckung = 0x50000B9,          ///< SWertepaarBefehl
    LoescheManndeckungen = 0x50000BA,
    LadeSystemDatei = 0x50000BB,          ///< Zero-terminated file name; never passed to or taken from a peer.
    SpeichereSystemDatei = 0x50000BC,     ///< Zero-terminated file name; never passed to or taken from a peer.
    FordereFormSchub = 0x50000BD,         ///< u8
    LadeTrainingsplaene = 0x50000BE,      ///< Zero-terminated file name; never passed to or taken from a peer.
    SpeichereTrainingsplaene = 0x50000BF, ///< Zero-terminated file name; never passed to or taken from a peer.
    LeereTrainingsgruppen = 0x50000C0,
    Auswechseln = 0x50000C1, ///< SAuswechslungBefehl

    BestimmeKapitaen = 0x50000ED,
    SetzeKapitaen = 0x50000EE,            ///< i32 player
    SetzeElfplatz = 0x50000FA,            ///< SPlatzBefehl
    SetzeBankplatz = 0x50000FB,           ///< SPlatzBefehl
    NimmVonBank = 0x50000FC,              ///< i32 player
    AnspracheVorDemSpiel = 0x5000106,     ///< SAnspracheBefehl, statements 35 to 42; gives 1 when it hits the mark.
    AnspracheZurHalbzeit = 0x5000107,     ///< SAnspracheBefehl, statements 1 to 15
    AnspracheNachDemSpiel = 0x5000108,    ///< SAnspracheBefehl, statements 16 to 34
    WechsleKapitaen = 0x500010E,          ///< SWertepaarBefehl: player, KapitaenswechselGrund
    BestimmeKapitaenMitGrund = 0x500010F, ///< i32 KapitaenswechselGrund

    // The evening unit before a match; i32 day number of the match.
    VorabendTaktikbesprechung = 0x5000112,
    VorabendFormanalyse = 0x5000113,
    VorabendGegneranalyse = 0x5000114,
    VorabendGenaueGegneranalyse = 0x5000115,

    BenenneTrainingsplan = 0x5000117, ///< SPlanNameBefehl
    BucheTrainingslager = 0x5000121,  ///< STrainingslagerBefehl
};

enum class KapitaenswechselGrund : std::int32_t {
    Formschwaeche = 0,
    Fehlverhalten = 1,
    Neuanfang = 2,
    Absetzung = 3,
};

struct SWertepaarBefehl {
    std::int32_t m_iErster = 0;
    std::int32_t m_iZweiter = 0;
};

struct SPositionBefehl {
    std::int32_t m_iSpielerId = -1; ///< Read by `StelleSpielerAuf` only.
    std::int8_t m_i8Platz = 0;
    std::uint8_t m_au8Fuellung[3]{};
    float m_fX = 0;
    float m_fY = 0;
};

struct STauschBefehl {
    std::int16_t m_i16PlatzA = 0;
    std::int16_t m_i16PlatzB = 0;
};

struct SPlatzBefehl {
    std::int32_t m_iSpielerId = -1;
    std::int8_t m_i8Platz = 0;
    std::uint8_t m_au8Fuellung[3]{};
};

struct SPlanDateiBefehl {
    std::uint8_t m_u8Woche = 0;
    char m_acDatei[260]{};
};

struct SPlanNameBefehl {
    std::uint8_t m_u8Woche = 0;
    std::uint8_t m_u8Fuellung = 0;
    char16_t m_acName[260]{};
};

/// Peers receive the plan's record after the first four bytes, in the pointer's place.
struct SPlanBefehl {
    std::uint8_t m_u8Woche = 0;
    IWochentrainingsplan* m_pPlan = nullptr;
};

struct SGruppenplanBefehl {
    std::int32_t m_iGruppe = 0;
    std::uint8_t m_u8Woche = 0;
    std::uint8_t m_au8Fuellung[3]{};
};

struct SAuswechslungBefehl {
    std::int32_t m_iRausId = -1;
    std::int32_t m_iReinId = -1;
    std::int32_t m_iSpielberichtId = -1;
    std::uint8_t m_au8Reserviert[4]{};
    std::int32_t m_iPlatz = -1; ///< -1: the place of the player who goes off.
    std::uint8_t m_u8Erzwungen = 0;
    std::uint8_t m_au8Fuellung[3]{};
};

struct SAnspracheBefehl {
    std::int32_t m_iSpielberichtId = -1;
    std::int32_t m_iAussage = 0;
    std::int32_t m_iZurueckhaltend = 0; ///< With the low byte set, the favourable effects are left out.
    std::int32_t m_iSpielerId = -1;
};

struct STrainingslagerBefehl {
    std::int32_t m_iAngebot = 0;
    CDatum m_Beginn;
    CDatum m_Ende;
};
inline void NachTagesnummer(STrainingslagerBefehl& befehl) {
    NachTagesnummer(befehl.m_Beginn);
    NachTagesnummer(befehl.m_Ende);
}
