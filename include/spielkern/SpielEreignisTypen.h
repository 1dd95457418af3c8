#pragma once

#include <cstdint>

namespace NSpielberechnung {

/// What happened in a match; each value has its class in SpielEreignisse.h.
enum class SpielEreignisse_e : std::uint8_t {
    Torchance = 1,
    KleineTorchance = 2,
    Strafstoss = 3,     ///< A penalty awarded during play.
    Elfmeterschuss = 4, ///< A kick of a shoot-out.
    Auswechslung = 5,
    Karte = 6,
    Fehlentscheidung = 7,
    Verletzung = 8,
    SystemUmstellung = 9,
    Abseitsfalle = 10,
    Verwarnung = 11,
    SpielEnde = 12,
    Atmosphaere = 13,
    Alle = 14, ///< Only for searches.
};

enum class KartenTyp : std::uint8_t {
    Keine = 0, ///< As a filter: every card.
    Gelb = 1,
    GelbRot = 2,
    Rot = 3,
};

/// The offence behind a card.
enum class Verstoss_e : std::int32_t {
    Keiner = -1,
    Meckern = 0,
    Zeitspiel = 1,
    TaktischesFoul = 2,
    Halten = 3,
    Handspiel = 4,
    HandspielVorDemTor = 5, ///< Also gives the other side a penalty.
    Torjubel = 6,
    Unsportlichkeit = 7,
    GrobeUnsportlichkeit = 8,
    Schwalbe = 9,
    Foulspiel = 10,
    GrobesFoulspiel = 11,
    Spielverzoegerung = 12,
    AngriffAufSchiedsrichter = 13,
    Taetlichkeit = 14,
    Beleidigung = 15,
    Notbremse = 16,
};

/// How a penalty ended; the six ways of scoring differ only in the commentary.
enum class ElfmeterTyp : std::uint8_t {
    Keiner = 0,
    Treffer1 = 1,
    Treffer2 = 2,
    Treffer3 = 3,
    Treffer4 = 4,
    Treffer5 = 5,
    Treffer6 = 6,
    Verschossen = 7,
    Gehalten = 8,
};

/// A row of the table of injury types.
enum class Verletzungs_e : std::int32_t {
    Keine = -1
};

enum class WechselGrund_e : std::uint8_t {
    Keiner = 0,
    GelbRot = 1,
    Rot = 2,
    Verletzung = 3,
    Taktisch = 4,
    Angeordnet = 5, ///< Ordered by a manager during a live match.
    Erzwungen = 6,  ///< Ordered by a manager who had to replace a player.
};

/// How a chance was finished.
enum class Chancenart : std::uint8_t {
    Keine = 0,
    Schuss = 1,
    Kopfball = 2,
    Freistoss = 3,
    Elfmeter = 4,
    Eigentor = 5,
};

/// How a chance came about. The values 1 to 9 are moves from open play, told apart by the commentary.
enum class Angriffsart : std::uint8_t {
    Keine = 0,
    Ecke = 10,
    Freistossflanke = 11,
};

/// What the referee got wrong.
enum class Fehlentscheidungsart : std::uint8_t {
    Keine = 0,
    FalscheKarte = 1,
    NurErmahnt = 2,
    AbseitsUebersehen = 4,
    Bestochen = 5,
};

/// Cues for the commentary; a match has each at most once.
enum class Atmosphaerenart : std::uint8_t {
    Keine = 0,
    RuhigerBeginn = 2,
    Dauerdruck = 3,
    HeimMussAufholen = 4,
    HeimMussHochGewinnen = 5,
    GastMussAufholen = 6,
    GastMussHochGewinnen = 7,
    Torfestival = 11,
    ChancenOhneTor = 13,
    FrueherPlatzverweis = 14,
    Verschnaufpause = 15,
    NachStarkemBeginn = 16,
    Kartenflut = 17,
    VieleChancen = 20,
    DruckImRueckstand = 22,
    StarkerSpieler = 23,
    SchwacherSpieler = 24,
    Verlaengerung = 25,
    Elfmeterschiessen = 26,
    FrueheKarten = 27,
    TorlosVorSchluss = 28,
    RemisVorSchluss = 29,
};

} // namespace NSpielberechnung

/// How a match that is level after 90 minutes is decided.
enum class Entscheidungsmodus : std::uint8_t {
    Keiner = 0,            ///< The draw stands.
    Elfmeterschiessen = 1, ///< A shoot-out at once.
    GoldenGoal = 2,
    SilverGoal = 3,
    Verlaengerung = 4,                  ///< Extra time, then a shoot-out.
    AuswaertstoreNachVerlaengerung = 5, ///< The same, but away goals count only after extra time.
};

/// Whether a match is computed in one go or minute by minute for a watching front end.
enum class SpielAnzeige : std::uint8_t {
    Ergebnis = 1,
    Live = 6,
};

/// Where a side plays, seen from its club.
enum class Heimstatus : std::int32_t {
    OhneVerein = 0,
    Heim = 1,
    Auswaerts = 2,
    Neutral = 3,
};
