#pragma once

#include <cstdint>

#include "spielkern/Datum.h"
#include "spielkern/SaisonzielTyp.h"
#include "spielkern/SpielTyp.h"

/// Where a team plays a match.
enum class Spielort : std::int32_t {
    Unbekannt = 0,
    Heim = 1,
    Auswaerts = 2,
    Neutral = 3
};

/// One fixture in a team's calendar.
struct SSpielTermin {
    CDatum m_Datum;
    std::int32_t m_iHeimId = -1;
    std::int32_t m_iGastId = -1;
    std::int32_t m_iWettbewerbId = -1;
    std::int32_t m_iSpieltag = 0; ///< The matchday or cup round.
    std::int32_t m_iRundenwert = -1;
    SpielTyp m_eArt = SpielTyp::Freundschaft;
    std::uint8_t m_au8Fuellung[3]{};
    std::int32_t m_iEreignisSerial = 0; ///< Friendlies only: the event that will play the match.
    Spielort m_eSeite = Spielort::Unbekannt;

    void Reset() { *this = SSpielTermin{}; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_Datum, m_iHeimId, m_iGastId, m_iWettbewerbId, m_iSpieltag, m_iRundenwert, m_eArt, m_au8Fuellung,
          m_iEreignisSerial, m_eSeite);
    }
};
static_assert(sizeof(SSpielTermin) == 44);

enum class SpielKlasse : std::uint8_t {
    Keine = 0,
    InternationalerPokal = 1,
    NationalerPokal = 2,
    Liga = 3,
    Freundschaftsspiel = 4,
};

/// A team's next match. Without one the opponent is -1 and the class `Keine`.
struct SNaechstesSpiel {
    std::int32_t m_iGegnerId = -1;
    std::int32_t m_iWettbewerbId = 0; ///< The league's or the cup's ID; -1 for a friendly.
    CDatum m_Datum;
    SpielKlasse m_eKlasse = SpielKlasse::Keine;
    SpielTyp m_eArt = SpielTyp::Freundschaft;
    std::int32_t m_iStadionId = 0;
    std::uint8_t m_u8Platzierungscode = 0; ///< League matches only: the table to which the pairing belongs.
    Spielort m_eOrt = Spielort::Unbekannt;

    template <class Archiv>
    void Felder(Archiv& a) {
        std::uint32_t art = (static_cast<std::uint32_t>(m_eKlasse) & 0xF) | (static_cast<std::uint32_t>(m_eArt) & 0xFF)
                                                                                << 4;
        std::uint32_t ort = m_u8Platzierungscode | (static_cast<std::uint32_t>(m_eOrt) & 7) << 8;
        a(m_iGegnerId, m_iWettbewerbId, m_Datum, art, m_iStadionId, ort);
        m_eKlasse = static_cast<SpielKlasse>(art & 0xF);
        m_eArt = static_cast<SpielTyp>(art >> 4 & 0xFF);
        m_u8Platzierungscode = static_cast<std::uint8_t>(ort);
        m_eOrt = static_cast<Spielort>(ort >> 8 & 7);
    }
};

/// The opponents sought for a friendly.
enum class Gegnerklasse : std::uint32_t {
    Topteam = 0,   ///< Top teams of the strongest countries.
    ErsteLiga = 1, ///< At home, without the top teams.
    ZweiteLiga = 2,
    DritteLiga = 3,
    VierteLiga = 4,
    OhneLiga = 5,
    AuslandErsteLiga = 6,
    AuslandUnterklassig = 7,
    Mitspieler = 8, ///< The first teams of human managers.
};

/// A request for a friendly match.
struct SFreundschaftsspielAnfrage {
    CDatum m_Datum;
    std::int32_t m_iTeamId = 0; ///< The team that asks.
    std::int32_t m_iGegnerId = 0;
    std::int32_t m_iUserId = 0;            ///< The manager who is asked, if the opponent has one.
    std::uint32_t m_u32EreignisSerial = 0; ///< Of the search; once agreed, of the match.
    std::int32_t m_iGage = 0;              ///< Paid by the home club to its guest.
    std::uint8_t m_u8Flags = 0;            ///< Bit 0: the asking team plays at home.
    std::uint8_t m_au8Reserviert[3]{};
    Gegnerklasse m_eKlasse = Gegnerklasse::Topteam;

    bool IstHeimspiel() const { return (m_u8Flags & 1) != 0; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_Datum, m_iTeamId, m_iGegnerId, m_iUserId, m_u32EreignisSerial, m_iGage, m_u8Flags, m_au8Reserviert,
          m_eKlasse);
    }
};
static_assert(sizeof(SFreundschaftsspielAnfrage) == 40);
inline void NachTagesnummer(SFreundschaftsspielAnfrage& anfrage) { NachTagesnummer(anfrage.m_Datum); }

/// A player who has been on trial with a team, and the day until which that is remembered.
struct SProbetrainingEintrag {
    std::int32_t m_iSpielerId = -1;
    CDatum m_Datum;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_Datum);
    }
};

/// A premium that the players get when they reach a goal.
struct SMannschaftspraemie {
    MannschaftspraemieTyp m_eArt = MannschaftspraemieTyp::Keine;
    float m_fBetrag = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eArt, m_fBetrag);
    }
};

/// The tables in which a team notes its place before each league match (`ITeam::GetPlatzwert`).
enum class PlatzwertTyp : std::int32_t {
    Gesamt = 1,
    Heim = 2,
    Auswaerts = 3,
    ErsteHalbzeit = 4,
    ZweiteHalbzeit = 5,
    Haupttabelle = 6,
    GruppeA = 7,
    GruppeB = 8,
    Relegation = 9,
};
