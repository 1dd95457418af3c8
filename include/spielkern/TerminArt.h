#pragma once

#include <cstdint>

/// Kinds of appointment: the entries of a manager's calendar and the yearly jobs of the world.
enum class TerminArt : std::int32_t {
    Keine = 0,
    Frei = 1, ///< An empty slot of the week view.
    Ligaspiel = 2,
    Pokalspiel = 3,
    Freundschaftsspiel = 4,
    Jahreshauptversammlung = 5,
    Verbandstagung = 6,
    OhneEintrag = 7, ///< Takes no slot of the calendar.
    Spielerverhandlung = 8,
    Abloeseverhandlung = 9,
    Verhandlung = 10,
    Spielbeobachtung = 11,
    Vertragsgespraech = 12, ///< The manager talks about his own contract.
    Vereinsverhandlung = 17,
    Sponsorentermin = 18,
    Fanclubtreffen = 20,
    Autogrammstunde = 23,
    ErsterKursabend = 24, ///< The evenings of the coaching courses run from here to LetzterKursabend.
    KursabendAufbau = 31,
    LetzterKursabend = 32,
    Trainerpruefung = 33,
    Ganztags = 34, ///< A whole day that the manager keeps for himself.
    Probetraining = 35,
    Berufung = 36,
    Pruefungsvorbereitung = 37,
    Krankenbesuch = 38,
    Einzelgespraech = 39,
    Vereinstermin = 40,
    ErsteVeranstaltung = 41, ///< The club events run from here to LetzteVeranstaltung.
    LetzteVeranstaltung = 65,
    Vereinsangebot = 66, ///< Refers to the offered manager contract.
    Erinnerung = 67,
    StadionneubauTermin = 68,
    StadionneubauKredit = 69,
    Sondertermin = 70,
    ZweiterSondertermin = 71,
    AufAbwertung = 72, ///< The half-yearly grading of all players.
    Strafenkatalog = 73,
    Vertragspruefung = 74,
    Ehrungen = 76,
    Neuzugang = 77, ///< A squad reacts to its new player.
    Zwischenbewertung = 78,
    JohnDoe = 79,
    IllegaleAktion = 80,
    IllegalesAufgedeckt = 81,
    IllegalesBestaetigt = 82,
    IllegalesNichtBestaetigt = 83,
};
