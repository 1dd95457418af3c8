#pragma once

// Who may give which command from another instance than the server. A network peer plays one manager: what it sends
// may act on his own club, squads, players, staff and negotiations, and on what any manager may use (a listed player,
// a tender, another club's player to make an offer for). What changes the game for everyone is the server's alone.

#include "spielkern/Adressat.h"
#include "spielkern/BefehlsDaten.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

enum class Befehlsrecht : std::uint8_t {
    NurServer, ///< The clock, the managers, loading and saving, the options and the facade's own state.
    Manager,   ///< Any peer that plays a manager, within the checks of its entry.
};

/// What an ID of a command names, and so whose it must be.
enum class Bezug : std::uint8_t {
    Keiner,
    User,    ///< The sender's own manager.
    Verein,  ///< The club that he manages, or the club that he owns.
    Team,    ///< A team of his club, or a team that he manages.
    Spieler, ///< A player of his club.
    /// A player of his club, or one whom the club that he runs has lent out: whose contract he deals with.
    Vertragsspieler,
    /// A player of his club, or one called up to a national team that he manages: whom he lines up and talks to.
    Aufgebot,
    Person,       ///< He himself, or a member of his club's staff.
    Teile,        ///< The user parts of his club.
    Verhandlung,  ///< A negotiation in which a team of his takes part.
    Spielbericht, ///< A match of one of his teams.
    Werbeangebot, ///< An offer to one of his teams.
    FreierVerein, ///< A club that no other human manager runs or owns.
    FreiesTeam,   ///< A team of a club that no other human manager runs or owns.
    /// A staff member to hire: one whom no club employs, and never a human manager.
    FreiesPersonal,
    /// A coach's contract: his own, one offered to him, or one of his club's coaches.
    Trainervertrag,
    /// A negotiation in which a team of his wants the player: the side that makes the offers.
    Kaeuferseite,
    /// A negotiation whose signing appointment falls to him: his team wants the player, or gives him up to a club
    /// without a human manager.
    Unterschrift,
};

/// What a command's data names beyond its fixed fields: lists, packets, and IDs that must fit each other.
enum class Datenpruefung : std::uint8_t {
    Keine,
    /// The talks are for a team of his, about a player whose present team the data names.
    Verhandlungsbeginn,
    /// A loan is concluded by the side that wants the player, from a club that no other human manager runs.
    Leihe,
    /// Offers for the player are refused by the club that gives him up, unless no other human manager runs it.
    Ablehnung,
    /// A packet with the set piece's kind and a list of his players.
    Standardspieler,
    /// A packet with two lists of his players and three numbers.
    Aufstellungsvorgabe,
    /// A packet with a calendar slot and the contract of a sponsor of his.
    Sponsorentermin,
};

struct SBezug {
    /// The addressee's own ID rather than a field of the data.
    static constexpr std::uint16_t ADRESSAT = 0xFFFF;
    /// The i32 at offset 0 of the data, or the addressee's ID when the data is shorter.
    static constexpr std::uint16_t DATEN_ODER_ADRESSAT = 0xFFFE;

    Bezug bezug = Bezug::Keiner;
    std::uint16_t stelle = ADRESSAT;
};

struct SBefehlsrecht {
    /// The kind of addressee the code is for (System, Spieler, User, Angestellter, Trainer, Verein, Team, ...); a
    /// squad shares the team's codes, a manager and a president the staff's.
    Adressat art = Adressat::System;
    std::uint32_t code = 0;
    Befehlsrecht recht = Befehlsrecht::NurServer;
    /// Every ID named here must be the sender's; -1 names nothing, and a field beyond the data is not read either.
    std::array<SBezug, 6> bezuege{};
    Datenpruefung pruefung = Datenpruefung::Keine;
};

/// Every command code with its right, in the order of the code families.
std::span<const SBefehlsrecht> Befehlsrechte();
/// Null for a code that the table lacks.
const SBefehlsrecht* FindeBefehlsrecht(std::uint32_t code);

/// Whether a peer whose manager is `userId` (-1 for a peer without one) may give the command. Codes that the table
/// lacks are the server's; the options, the answer to the running event, script calls and calendars, which have no
/// codes of their own, are judged by their kind.
bool DarfBefehlGeben(std::int32_t userId, Adressat adressat, std::int32_t id, std::uint32_t code, CBefehlsDaten daten);

/// Whether everything that the command names, its addressee and every ID of its data, is what the manager `userId`
/// may name: the same test as for a peer, without the server's own commands. A script call's words after the
/// function's name are the managers for whom it runs, and so must name him.
bool NenntNurEigenes(std::int32_t userId, Adressat adressat, std::int32_t id, std::uint32_t code, CBefehlsDaten daten);

/// The manager from whom a command of this instance comes, where its addressee says so: a command to a manager, or
/// a script call for him. Nothing for any other addressee.
std::optional<std::int32_t> AbsenderDesBefehls(Adressat adressat, std::int32_t id);
