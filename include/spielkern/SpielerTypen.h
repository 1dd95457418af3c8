#pragma once

#include <array>
#include <cstdint>

#include "spielkern/Datum.h"

// The codes in this file are counted through, used as table indices and stored in maps, so they convert to int:
// write `Faehigkeit::Technik` or `KaderRolle::Superstar` wherever an operation takes the number.

namespace Faehigkeit {
/// Field players have the skills 1 to 10, goalkeepers 11 to 18. Values run from 0 to 15.
enum FaehigkeitTyp : std::int32_t {
    Keine = 0,
    Schnelligkeit = 1,
    Stellungsspiel = 2,
    Spielintelligenz = 3,
    Abschluss = 4,
    Zweikampf = 5,
    Kopfball = 6,
    Passspiel = 7,
    Schussgenauigkeit = 8,
    Schusskraft = 9,
    Technik = 10,
    Reflexe = 11,
    TorwartStellungsspiel = 12,
    Paraden = 13,
    Lufthoheit = 14,
    Herauslaufen = 15,
    Abschlag = 16,
    Elfmeterabwehr = 17,
    Ballsicherheit = 18,
};
inline constexpr std::int32_t kErsteFeld = 1, kLetzteFeld = 10, kErsteTorwart = 11, kLetzteTorwart = 18;
inline constexpr std::int32_t kHoechstwert = 15;
} // namespace Faehigkeit
using Faehigkeit::FaehigkeitTyp;

namespace Eigenschaft {
/// The character traits of a player.
enum SpielerEigenschaftTyp : std::int32_t {
    Keine = 0,
    Ballverliebt = 1,
    Frohnatur = 2,
    Fuehrungsspieler = 3,
    Hitzkopf = 4,
    Kaempfernatur = 5,
    Leichtsinnig = 6,
    Musterprofi = 7,
    Nervenschwach = 8,
    Nervenstark = 9,
    Gierig = 10,
    Bodenstaendig = 11,
    Empfindlich = 12,
    Skandalnudel = 13,
    Treter = 14,
};
} // namespace Eigenschaft
using Eigenschaft::SpielerEigenschaftTyp;

namespace KaderRolle {
/// What a player is, or would be, to a team.
enum Typ : std::int32_t {
    Superstar = 0,
    Topspieler = 1,
    Kaderspieler = 2,
    Ergaenzungsspieler = 3,
    Keine = 4
};
} // namespace KaderRolle

namespace Beziehung {
/// The kinds of a player's likes and dislikes; each names a club, a staff member or a player by ID.
enum Typ : std::int32_t {
    Lieblingsverein = 0,
    Lieblingstrainer = 1,
    Freund = 2,
    Hassverein = 3,
    Hasstrainer = 4
};
} // namespace Beziehung

namespace Anwesenheit {
enum Typ : std::int32_t {
    Verfuegbar = 0,
    Probetraining = 1,
    Abwesend = 2,
    Nationalteam = 3
};
} // namespace Anwesenheit

namespace AbwesenheitsGrund {
enum Typ : std::int32_t {
    Keiner = 0,
    Verletzt = 1,
    Gesperrt = 2,
    Probetraining = 3,
    Abwesend = 4,
    Nationalteam = 5
};
} // namespace AbwesenheitsGrund

namespace Erfahrung {
enum Typ : std::int32_t {
    Ligaspiel = 0,
    International = 1,
    Meisterschaftskampf = 2,
    Aufstiegskampf = 3,
    Abstiegskampf = 4
};
} // namespace Erfahrung

namespace TeamArt {
/// Which of a player's two teams a query is about; the numbers are those of the squad classes.
enum Typ : std::int32_t {
    Verein = 0,
    National = 1
};
} // namespace TeamArt

namespace StarkerFuss {
enum Typ : std::int32_t {
    Beide = 0,
    Links = 1,
    Rechts = 2
};
} // namespace StarkerFuss

namespace NeuerSpieler {
/// What sort of player is made up.
enum Typ : std::int32_t {
    Profi = 0,           ///< 18 to 23, at the level of the club's first team.
    Amateur = 1,         ///< 18 to 23, at the level of the club's second team.
    Nationalspieler = 2, ///< 20 to 28, at the level of his country.
    U21Spieler = 3,      ///< 18 to 21, well below the level of his country.
    AJugend = 4,
    BJugend = 5,
    Jugendcamp = 6,
    Greis = 7, ///< 80 to 90 and of strength 1.
    ProfiNachwuchs = 8,
    AmateurNachwuchs = 9,
};
} // namespace NeuerSpieler

namespace Vertragslage {
/// How a player stands to his contract; judged anew every week.
enum Typ : std::int32_t {
    Karriereende = 0,
    Ausgeliehen = 1,
    Wechselt = 2,
    Verlaengert = 3,
    NeuImVerein = 4,
    Unzufrieden = 5,
    KuerzlichVerhandelt = 6,
    InVerhandlung = 7,
    WillBesseresTeam = 8,
    KurzeRestlaufzeit = 9,
    Unterbezahlt = 10,
    Zufrieden = 11,
    OffenFuerVerlaengerung = 12,
};
} // namespace Vertragslage

namespace Gespraechsbereitschaft {
/// Whether a player will talk about his contract, and if not, why.
enum Typ : std::int32_t {
    Bereit = 0,
    TeamZuSchwach = 1,
    Ausgeliehen = 2,
    ZuKurzImVerein = 3,
    HatNachfolgevertrag = 4,
    Karriereende = 5,
    SchonVerhandelt = 6,
    VerhandlungLaeuft = 7,
    Abstiegsgefahr = 8,
    ZuTeuer = 9,
    GehaltsrahmenZuKlein = 10,
    KaderVoll = 11,
    LaeuftAusHinrunde = 12,
    LaeuftAusRueckrunde = 13,
    FixeAbloese = 14,
    LangeRestlaufzeit = 15,
};
} // namespace Gespraechsbereitschaft

namespace Versetzung {
/// Why a player cannot be moved to his club's second team.
enum Typ : std::int32_t {
    Moeglich = 0,
    AmateureVoll = 1,
    ProfisZuKlein = 2,
    Kapitaen = 3,
    ZuStark = 6,
    VertragZuNeu = 7
};
} // namespace Versetzung

namespace Strafurteil {
/// How a manager's penalty compares with the usual one.
enum Typ : std::int32_t {
    AngemessenOhneSperre = 0,
    AngemessenSperre = 1,
    AngemessenSperreUndGeld = 2,
    ZuHart = 3,
    ZuMild = 4
};
} // namespace Strafurteil

namespace FormGrund {
/// Why a player's form crisis or run of form began.
enum Typ : std::int32_t {
    KriseNachFinale = 1, ///< A lost final of a great cup.
    KriseNachTitel = 2,
    KriseNachDebakel = 3, ///< A league defeat by five goals or more.
    Ersatzbank = 4,
    Torflaute = 5,
    Verletzung = 7,
    Formtief = 8,
    LaufNachToren = 15,
    LaufNachHattrick = 16,
    LaufNachTitel = 17,
    LaufNachDebuet = 18, ///< His first match for his national team.
};
} // namespace FormGrund

namespace Fehlverhalten {
/// Offences off the pitch, by grade; a card's offence is a `Verstoss_e` below these.
enum Typ : std::int32_t {
    Leicht = 21,
    Mittel = 22,
    Schwer = 23,
};
} // namespace Fehlverhalten

/// A player's last disciplinary offence, or the penalty that his manager imposes for it.
struct SDisziplinarVerstoss {
    std::int32_t eVerstoss = 0;
    std::int32_t eKarte = 0;
    CDatum datum;
    bool bIstAktuell = false;
    std::int32_t eGrad = 0;   ///< 1 to 3.
    std::int32_t iSpiele = 0; ///< Weeks of internal suspension.
    std::int32_t iGeldstrafe = 0;
    std::int32_t iSpielerId = 0;
};
inline void NachTagesnummer(SDisziplinarVerstoss& verstoss) { NachTagesnummer(verstoss.datum); }

/// A player's counters of the running season.
struct SSpielerSaisonstatistik {
    std::uint8_t m_ucEinsaetzeDieseSaison = 0;
    std::uint8_t m_ucMoeglicheEinsaetzeDieseSaison = 0;
    std::uint8_t m_ucToreDieseSaison = 0;
    std::uint8_t m_ucTorvorlagenDieseSaison = 0;
    std::uint8_t m_ucEinwechslungenDieseSaison = 0;
    std::uint8_t m_ucAuswechslungenDieseSaison = 0;
};

/// A long injury in a player's past.
struct SVerletzungsEintrag {
    std::int32_t typ = 0;
    std::int32_t datum = 0; ///< Julian day.
};
