#pragma once

// The records that a human manager keeps and hands to the front end.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "spielkern/Datum.h"

/// A manager's time at one club.
struct SKarriereStation {
    /// The result with the widest margin.
    struct SRekord {
        std::uint8_t m_u8Tore = 0;
        std::uint8_t m_u8Gegentore = 0;
        std::int32_t m_iGegner = -1;
    };
    enum class Ende : std::uint32_t {
        Entlassen = 0,
        VertragAbgelaufen = 1,
        Gewechselt = 2
    };

    std::int32_t m_iVereinId = -1;
    std::int32_t m_iLigaId = -1; ///< -1 while the station is open.
    std::uint32_t m_u32Beginn = 0;
    std::int8_t m_i8PlatzBeginn = 0;
    std::uint32_t m_u32Ende = 0;
    std::int8_t m_i8PlatzEnde = 0;
    std::int32_t m_iVerdienstpunkteBeginn = 0;
    std::int32_t m_iVerdienstpunkteEnde = 0;
    std::uint16_t m_u16Siege = 0;
    std::uint16_t m_u16Unentschieden = 0;
    std::uint16_t m_u16Niederlagen = 0;
    SRekord m_stHoechsterSieg;
    SRekord m_stHoechsteNiederlage;
    std::uint8_t m_u8Meisterschaften = 0;
    std::uint8_t m_u8Pokalsiege = 0;
    std::uint8_t m_u8InternationalePokalsiege = 0;
    std::uint8_t m_u8Aufstiege = 0;
    std::uint8_t m_u8Abstiege = 0;
    Ende m_eEnde = Ende::Entlassen; ///< Set when he leaves.
};

/// A title in a manager's career.
struct SUserListeneintrag {
    std::int32_t m_iWettbewerbId = -1;
    std::int32_t m_iLigaId = -1; ///< The league that his team played in.
    std::int32_t m_iVereinId = -1;
    CDatum m_Datum;
};

/// A promotion or relegation in a manager's career.
struct SAufAbstiegEintrag {
    std::int32_t m_iLigaId = -1;
    std::int32_t m_iVereinId = -1;
    CDatum m_Datum;
};

/// What a manager has won with one club.
struct SVereinsTitel {
    std::uint16_t m_u16InternationalePokale = 0;
    std::uint16_t m_u16Pokale = 0;
    std::uint16_t m_u16Meisterschaften = 0;
    std::uint16_t m_u16Saisons = 0;
};

enum class EhrungTyp : std::int32_t {
    Landesorden = 0,    ///< Five international cups with clubs of a country; the value is its ID.
    Ehrenbuerger = 1,   ///< A championship for the club's city. This and the next four have a club ID as value.
    Abschiedsspiel = 2, ///< Left a club in friendship after ten seasons.
    Treue16Jahre = 3,
    Treue20Jahre = 4,
    Treue25Jahre = 5,
    Vereinsbesitzer = 6,
    Luxusleben = 7,
    TrainerDesJahres = 8, ///< The value is the team's ID.
};

struct SEhrung {
    EhrungTyp m_eArt = EhrungTyp::Landesorden;
    std::int32_t m_iWert = -1;
    CDatum m_Datum{};
    std::int32_t m_iVereinId = -1;
};

/// An order to watch a match.
struct SDatumseintrag {
    /// The manager goes himself, which takes a day of his calendar.
    static constexpr std::uint8_t kPersoenlich = 0xFF;

    std::int32_t m_iHeimTeamId = -1;
    std::int32_t m_iGastTeamId = -1;
    std::int32_t m_iSpielArt = 0; ///< A SpielTyp value.
    CDatum m_Datum;
    std::int32_t m_iWettbewerbId = -1;
    std::int32_t m_iSpielerId = -1; ///< The player to watch, -1 for the whole match.
    std::int32_t m_iSpielId = -1;   ///< The match's record, once it has been played.
    std::uint8_t m_u8Status = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
};
static_assert(sizeof(SDatumseintrag) == 40);
inline void NachTagesnummer(SDatumseintrag& eintrag) { NachTagesnummer(eintrag.m_Datum); }

/// How far the first team came in a cup this season.
struct SPokalbilanz {
    std::int32_t m_iPokalId = -1;
    std::int32_t m_iRunde = 0;
    bool m_bSieger = false;
    bool m_bFinalist = false;
};

/// What the season's end tells the front end about a manager.
struct SWertblock {
    std::array<std::int32_t, 2> m_aiWerte1{};
    std::array<std::int32_t, 3> m_aiWerte2{};
    std::array<std::int32_t, 2> m_aiWerte3{};
    std::array<std::int32_t, 2> m_aiReserve{};
    /// With a long contract 1 content, 2 reserved, 3 discontent; with an expiring one 4 content, 5 discontent.
    std::int32_t m_iVorstandsurteil = 0;
};

/// The board's review of a season; the scores are added to its confidence.
struct SVorstandsbewertung {
    std::int16_t m_i16Sport = 0;
    std::int16_t m_i16Finanzziel = 0;
    std::int16_t m_i16Forderungen = 0;
    std::int16_t m_i16Zusatzziel = 0;
    std::int16_t m_i16Budgets = 0;
    std::int16_t m_i16Fuellung = 0;
    std::int32_t m_iFinanzurteil = 0;   ///< 0 to 4, at the season's end.
    std::int32_t m_iZwischenurteil = 0; ///< 5 to 19, in February.
};
static_assert(sizeof(SVorstandsbewertung) == 20);

struct SEinkommenssummen {
    std::int32_t m_iGehalt = 0;
    std::int32_t m_iPraemien = 0;
    std::int32_t m_iGesamt = 0;
};

struct SStandardOption {
    std::int32_t m_iWert1 = 0;
    std::int32_t m_iWert2 = 0;
    std::int32_t m_iWert3 = 100;
};

/// A player whom a manager would like to find at his next club.
struct SWunschspieler {
    enum class Status : std::int32_t {
        Frei,
        Gewuenscht,
        Bewilligt,
        Zugesagt
    };

    Status m_eStatus = Status::Frei;
    std::int32_t m_iSpielerId = -1;
};

struct SWunschliste {
    std::int32_t m_iWunschspielerPlaetze = 0; ///< How many of the entries can be used.
    std::vector<std::int32_t> m_viWunschspielerKandidaten;
    std::array<SWunschspieler, 5> m_aWunschspieler{};
};

/// Someone who is to leave a club.
struct SVormerkung {
    bool m_bErledigt = false;
    std::int32_t m_iId = -1;
};

struct SSpielerGrund {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iGrund = 0;
};

struct STrainingslagerZeitraum {
    CDatum m_Beginn;
    CDatum m_Ende;
};

struct SUserEintrag {
    std::int32_t m_iNummer = 0;
    std::u16string m_wstrText;
};

/// A club that is for sale.
struct SKaufangebot {
    std::int32_t m_iVereinId = -1;
    std::uint32_t m_u32Preis = 0;
};

struct SNamensvertragInfo {
    std::u16string m_wstrName;
    std::int32_t m_iVertragId = -1;
    std::int32_t m_iBetrag = 0;
    std::int32_t m_iLaufzeit = 0;
    std::uint32_t m_u32Beginn = 0;
};

struct SKreditangebot {
    std::array<std::int32_t, 2> m_aiReserve{};
    float m_fBetrag = 0;
    std::uint8_t m_u8Jahre = 0;
    std::uint8_t m_u8ZinsPromille = 0;
    float m_fMonatsrate = 0;
};

/// An offer of a personal sponsor.
struct SPersoenlichesSponsorangebot {
    std::int32_t m_iArt = 0;
    std::int32_t m_iWertA = 0;
    std::int32_t m_iWertB = 0;
    std::int32_t m_iWertC = 0;
    std::int32_t m_iPersonId = -1;
    std::int32_t m_iPartnerId = -1;
    std::uint8_t m_u8Laufzeit = 0; ///< In years.
    std::int32_t m_iBetrag = 0;
};

struct SVermittlerAuftrag {
    std::int32_t m_iHonorar = 0;
    std::int32_t m_iWert = 0;
    std::array<std::int32_t, 3> m_aiSpielerIds{-1, -1, -1}; ///< -1 ends the list.
};

/// Two bit masks of the strengths that the front end hides.
struct SStaerkenVerdeckung {
    std::uint8_t m_u8Maske1 = 0;
    std::uint8_t m_u8Maske2 = 0;
};

enum class Statussymbol : std::int32_t {
    Villa = 1,
    Statue,
    Suedseeinsel,
    Sportwagen,
    Ferienhaus,
    Yacht,
    Motorrad,
    Biographie,
    Pool,
    Weltreise,
    Mondflug,
    Privatjet,
};

/// The search criteria that all player searches share.
struct SuchKriterien {
    std::int32_t iRegion = 0; ///< 0 any, 1 the searching team's country, 2 no foreigners, 3 foreigners.
    std::int32_t iAlterMin = -1;
    std::int32_t iAlterMax = -1;
    std::int32_t iStaerkeMin = -1;
    std::int32_t iStaerkeMax = -1; ///< Exclusive.
    std::int32_t iMannschaftsteil = -1;
    std::int32_t iPosition = -1;
    std::int32_t iTeamLand = 0;  ///< A LaenderTyp value.
    std::int32_t iLigaStufe = 5; ///< Any other value asks for a league below the top division.
    std::int32_t iKaderRolle = -1;
    std::int32_t iLigaId = -1;
    /// 1 without a team, 2 contract expires, 3 fixed fee, 4 his contract ends on relegation, 5 it ends when his
    /// team misses the European cups.
    std::int32_t iVertrag = 0;
};

struct SuchauftragKriterien : SuchKriterien {
    struct SBereich {
        std::int32_t iMin = -1;
        std::int32_t iMax = -1;
    };
    std::uint32_t uiWertMax = 0xFFFFFFFF;
    /// For the skills 1, 9, 8, 10, 3, 5, 6, 15, 11, 13, 14 and 18.
    std::array<SBereich, 12> aFaehigkeiten{};
};

struct NamensKriterien : SuchKriterien {
    std::int32_t iBesteFaehigkeit = 0;
    std::u16string sName;
    std::uint32_t uiWertMax = 0xFFFFFFFF;
};

struct Suchauftrag {
    std::int32_t iPreis = 0;
    std::int32_t iAuftragId = 0;
    std::array<std::int32_t, 3> aiSpielerIds{-1, -1, -1};
};
