#pragma once

#include "game/Logik.h"

/// Savegames since this one hold what the transfer rounds of a cycle go on from: each squad's whole analysis, the
/// candidate pools and the sellers' answers kept for the cycle; and each league's ranking slots. A game loaded from one
/// goes on as the game that was saved.
constexpr std::uint32_t VERSION_MIT_RUNDENSTAND = 6000027;

/// Savegames since this one hold what an event has drawn and chosen before its question and whether the question is
/// out, so that a game saved while a manager is being asked goes on as the game that was not saved.
constexpr std::uint32_t VERSION_MIT_FRAGESTAND = 6000028;

/// Savegames since this one hold a day's match calculation as it stands: the matches still to be computed at once,
/// those shown live, the followed ones, and each live match's engine between two of its minutes, so that a game saved
/// during the day's matches, a live match among them, goes on as the game that was not saved.
constexpr std::uint32_t VERSION_MIT_LIVESTAND = 6000029;

/// Savegames since this one hold the first title holders that the world database names, which the first season start
/// gives the Champions League, the UEFA Cup and the Copa Libertadores, so that a game saved before it goes on as the
/// game that was not saved.
constexpr std::uint32_t VERSION_MIT_ERSTEN_TITELTRAEGERN = 6000030;

/// Savegames since this one hold, in a live match's engine, the managers' settings as its sides were last read for
/// them, so that a reading after the load that finds nothing changed since leaves the match as it stands, as it does in
/// the game that was not saved.
constexpr std::uint32_t VERSION_MIT_MANAGERSTAND = 6000031;

/// Savegames since this one hold, with a day's live matches, the minute that their steps last announced: live matches
/// that stand a minute apart announce the minute of the one ahead once, and the loaded game does not announce it again
/// for the one behind, as the game that was not saved does not.
constexpr std::uint32_t VERSION_MIT_GESENDETER_MINUTE = 6000032;

/// Savegames since this one hold what the game set aside for later and could not find again at a load: each club's
/// start capital from the world database, which a manager who takes the club on the world's first day is given; the
/// sponsors that the world database gives the first teams, which the first season start signs; the managers who watch
/// each match, as they stood when the day's matches were prepared; the clubs already offered to a job seeker, who is
/// offered each club once; and what a manager has set for his matches (the team talk, the half-time programme, the
/// premiums per player) and his vote on the TV money, the reactions to new players that his squad had today, and what
/// a team has heard from him and the last change of captain that it took as his measure.
constexpr std::uint32_t VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN = 6000033;

/// Savegames since this one hold, in a manager's club's books, the sums of its money transactions, claims,
/// liabilities, instalments and back payments as they stood at the season's start, which the front end shows beside
/// today's: a loaded game showed none until the next season start.
constexpr std::uint32_t VERSION_MIT_SAISONSTARTWERTEN = 6000034;

/// Savegames since this one hold what lies before a manager and is taken up in a later week: the premium that he has
/// promised as an owner for his club's next match, the coaching exam's sheet while he sits it, the contract laid before
/// him in a job interview, the player whom his scout is sounding out, the warnings of his team-handling settings and
/// the co-trainer's word on the disciplinary list that he has had once, and the second value of his value pair. A
/// loaded game paid no premium, could not lay the sheet or the contract before him again, had the scout sound out
/// nobody, and warned and explained anew.
constexpr std::uint32_t VERSION_MIT_VORGELEGTEM = 6000035;

/// Savegames since this one hold, with each team, the lift that its manager's words before a match or at half time
/// gave it for the next kick-off or restart, which may come after a save. A loaded game played that match without it,
/// while the team remembered the words as heard and took them no second time.
constexpr std::uint32_t VERSION_MIT_MANNSCHAFTSSCHUB = 6000036;

/// Whether a record holds a field of a savegame version, read or written: a savegame is written as the version of its
/// header, the current one as a game saves. A peer's records hold it always.
template <class Archiv>
bool MitVersion(const Archiv& a, std::uint32_t version) {
    return a.Strom()->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= version;
}

/// Whether a record holds a field that savegames have had since that version. A peer sends its records as this game
/// writes them; only a savegame holds them as the version in its header wrote them.
template <class Archiv>
bool AbVersion(const Archiv& a, std::uint32_t version) {
    return !Archiv::LIEST || a.Strom()->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= version;
}
