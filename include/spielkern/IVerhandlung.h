#pragma once

#include <cstdint>

#include "spielkern/Datum.h"
#include "spielkern/SpielerReferenz.h"

class ISpieler;
class ITeam;

namespace NVerhandlung {

/// The last step that a negotiation has taken.
enum class Phase : std::int32_t {
    Neu = 0,
    VereinAngefragt = 1,
    VereinEinig = 2,
    SpielerAngefragt = 4,
    Schlussgespraech = 5
};

/// Why a club may not talk to a player.
namespace Verhandelbar {
enum Typ : std::int32_t {
    Ja = 0,
    SchonVergeben = 3,
    Karriereende = 4,
    KaderZuKlein = 37,
    VertragZuKurzFuerLeihe = 40
};
} // namespace Verhandelbar

/// What stands in the way of listing a player, or what it costs.
namespace Listbar {
enum Typ : std::int32_t {
    Karriereende = 0,
    HatNachfolgevertrag = 1,
    Ausgeliehen = 2,
    DarfNichtWechseln = 3,
    ManagerWechselt = 4,
    VertragZuNeu = 5,
    OhneEntschaedigung = 6,
    MitEntschaedigung = 7,
};
} // namespace Listbar

/// The core of a negotiation.
struct SVerhandlungsdaten {
    /// Sets the three dates to the empty date, which marks a date as not set: a week before the first calendar week
    /// of year 0, that is 27 December of the year -1.
    SVerhandlungsdaten();

    CSpielerReferenz spieler;
    std::int32_t abgebendesTeam = -1;   ///< The player's present team.
    std::int32_t aufnehmendesTeam = -1; ///< The team that wants him.
    Phase phase = Phase::Neu;
    CDatum naechsterTermin;
    CDatum vorgeschlagenerTermin; ///< Proposed by the manager for the final talk.
    CDatum abschlusstermin;
    std::uint8_t kaderRolle = 0;
    std::uint8_t schnell = 0; ///< The transfer window is closing, so the other side answers faster.
    std::uint8_t interesse = 0;
    std::uint32_t naechsteSaison = 0; ///< The move takes effect at the start of the next season.
};

// The five blocks are stored as they stand, so their unused bytes are members too.

/// The conditions of the contract under discussion.
struct SVertragsbedingungen {
    std::uint8_t bewertung = 0;
    /// A VertragsEnde: the default 0 ends the contract after a season that the team ends outside the European cups;
    /// VertragsEnde::Regulaer lets it run its years.
    std::uint8_t vertragsende = 0;
    std::uint8_t frei1[2] = {};
    std::uint32_t handgeld = 0;
    std::uint8_t option = 0; ///< 1 the player's, 2 the club's.
    std::uint8_t jahre = 0;
    std::uint8_t frei2[2] = {};
    std::uint32_t fixeAbloese = 0;
    std::uint32_t zusatz = 0;
};
static_assert(sizeof(SVertragsbedingungen) == 20);

/// The request to the player's club.
struct STransferangebot {
    std::uint8_t art = 0; ///< 0 a transfer, otherwise a loan.
    std::uint8_t frei1[3] = {};
    std::uint32_t naechsteSaison = 0;
    std::uint8_t schnell = 0;
    std::uint8_t reaktion = 0; ///< 0 to 3.
    std::uint8_t interesse = 0;
    std::uint8_t frei2 = 0;
};
static_assert(sizeof(STransferangebot) == 12);

/// The request to the player.
struct SWechselbedingungen {
    std::uint8_t art = 0; ///< 1 a loan.
    std::uint8_t frei[3] = {};
    std::uint32_t naechsteSaison = 0;
    std::uint8_t schnell = 0;
    std::uint8_t interesse = 0;
    std::uint8_t kaderRolle = 0;
    std::uint8_t ersteMannschaft = 0; ///< 0: he joins the second team.
};
static_assert(sizeof(SWechselbedingungen) == 12);

/// The pay offered to the player.
struct SGehaltsangebot {
    std::int8_t haltung = 0;
    std::uint8_t frei[3] = {};
    std::uint32_t gehalt = 0;
    std::uint32_t auflaufPraemie = 0;
    std::uint32_t punktPraemie = 0;
};
static_assert(sizeof(SGehaltsangebot) == 16);

/// The fee on which the clubs have agreed.
struct SZahlungsbedingungen {
    std::uint8_t klauseln = 0; ///< The sell-on percentage in bits 0-4 and the instalments in bits 5-7, both signed.
    std::uint8_t frei[3] = {};
    std::uint32_t abloese = 0;
    std::uint32_t nachzahlung = 0;

    constexpr std::int8_t GetProzente() const {
        return static_cast<std::int8_t>(static_cast<std::int8_t>(klauseln << 3) >> 3);
    }
    constexpr std::int8_t GetRaten() const { return static_cast<std::int8_t>(static_cast<std::int8_t>(klauseln) >> 5); }
    constexpr void SetKlauseln(int prozente, int raten) {
        klauseln = static_cast<std::uint8_t>((prozente & 31) | (raten & 7) << 5);
    }
};
static_assert(sizeof(SZahlungsbedingungen) == 12);

/// A human manager's talks about one player. The records are handed out to be read and changed in place.
class IVerhandlung {
public:
    virtual SVerhandlungsdaten* GetDaten() = 0;
    virtual SVertragsbedingungen* GetVertragsbedingungen() = 0;
    virtual STransferangebot* GetTransferangebot() = 0;
    virtual SWechselbedingungen* GetWechselbedingungen() = 0;
    virtual SGehaltsangebot* GetGehaltsangebot() = 0;
    virtual SZahlungsbedingungen* GetZahlungsbedingungen() = 0;
    /// The julian day on which the other side answers; 0 when not set.
    virtual std::int32_t GetAntwortdatum() const = 0;
    /// The share of the gap between two amounts that a side gives up; modes 1 to 4.
    virtual std::int32_t BerechneZugestaendnis(std::uint32_t a, std::uint32_t b, std::uint8_t modus) const = 0;
    /// What an offer of fee, deferred payment, sell-on percentage and instalments is worth to a team, as one amount.
    virtual std::int32_t BerechneNeuesAngebot(const ISpieler* spieler, const ITeam* team, std::int32_t basis,
                                              std::int32_t schritt, std::uint8_t bonus, std::int8_t abschlag) const = 0;

protected:
    ~IVerhandlung() = default;
};

} // namespace NVerhandlung
