#pragma once

#include <array>
#include <cstdint>

/// What came of a club event. The front end chooses its text by the result and the kind.
struct SVeranstaltungsbericht {
    static constexpr std::uint8_t kMarkiert = 2;
    static constexpr std::int32_t kAusgefallen = 1;
    static constexpr std::int32_t kOhneArt = 26;

    std::uint8_t merkmale = 0;
    std::array<std::uint8_t, 3> frei{};
    std::int32_t spieler1 = -1;
    std::int32_t spieler2 = -1;
    std::int32_t fanclub2 = -1;
    std::int32_t fanclub1 = -1;
    std::int32_t vereinId = -1;
    std::int32_t ergebnis = 0;   ///< 1 did not take place, 2 or 3 too many this season, 4 to 84 an outcome.
    std::int32_t art = kOhneArt; ///< The appointment kind minus 40.
};
static_assert(sizeof(SVeranstaltungsbericht) == 32);

enum class BudgetAnlass : std::uint32_t {
    UEFATeilnahme = 1,
    CLTeilnahme = 2,
    AufstiegMoeglich = 3,
    AbstiegMoeglich = 4,
    Spielervertraege = 5,
    Verletzung = 6,
    SchlechteSaison = 7,
    GuteSaison = 8,
};

/// The board's review of the budgets. A question is answered with the same block.
struct SBudgetaenderung {
    static constexpr std::uint8_t kAbgebrochen = 1;
    static constexpr std::uint8_t kFrage = 2;
    static constexpr std::uint8_t kJa = 4;
    static constexpr std::uint8_t kSpielervertraege = 8;

    std::uint8_t merkmale = 0;
    std::array<char, 64> text{};
    std::array<char, 64> textJa{};
    std::array<char, 64> textNein{};
    std::array<std::uint8_t, 3> frei{};
    std::int32_t bezugId = -1; ///< The injured player.
    std::int64_t gehaltVorher = 0;
    std::int64_t gehaltNachher = 0;
    std::int64_t transferVorher = 0;
    std::int64_t transferNachher = 0;
};
static_assert(sizeof(SBudgetaenderung) == 232);

/// A home match whose admission prices are to be set.
struct SHeimspielEintrag {
    std::array<std::uint8_t, 4> frei{};
    std::int32_t heimId = -1;
    std::int32_t gastId = -1;
    std::uint32_t tag = 0;
    std::int32_t ereignis = -1;
};
static_assert(sizeof(SHeimspielEintrag) == 20);

/// An offer for the stadium's name, with three options, or for the renewal of the running contract.
struct SStadionnameAngebot {
    enum class Art : std::int32_t {
        Keine = 0,
        Einmalig = 1,
        Gemischt = 2,
        Jaehrlich = 3
    };
    static constexpr std::uint8_t kAbgelehnt = 0xFF;

    std::uint8_t verlaengerung = 0;
    std::array<std::uint8_t, 3> jahre{};
    std::uint8_t wahl = 0;
    std::uint8_t vertragsjahre = 0; ///< Of a renewal, whose amounts stand in the first option.
    std::array<std::uint8_t, 2> frei{};
    std::array<std::int32_t, 3> jahresbetrag{};
    std::array<std::int32_t, 3> einmalbetrag{};
    std::int32_t partnerId = -1;
    std::array<Art, 3> art{};
    std::array<char16_t, 64> name{};
};
static_assert(sizeof(SStadionnameAngebot) == 176);

struct SVerbandstagung {
    std::uint32_t fernsehgeld = 0; ///< Per club of the league.
    std::uint32_t modus = 0;
    std::uint32_t frei1 = 0;
    std::uint8_t neuVerhandelt = 0;
    std::array<std::uint8_t, 3> frei2{};
};
static_assert(sizeof(SVerbandstagung) == 16);

/// Whom the manager backs at the general meeting.
enum class Wahlempfehlung : std::uint32_t {
    Niemand = 0,
    Praesident = 1,
    Herausforderer = 2
};

struct SVersammlungsergebnis {
    std::int32_t vereinId = -1;
    std::uint32_t vertrauenVorher = 0;
    std::uint32_t vertrauenNachher = 0;
    /// 0: he backed nobody. Then, in threes from a narrow to a clear vote: the president won with him (1) or
    /// against him (4), the challenger won with him (7) or against him (10).
    std::uint32_t ausgang = 0;
};
static_assert(sizeof(SVersammlungsergebnis) == 16);

struct SPruefungsergebnis {
    enum class Note : std::uint32_t {
        Durchgefallen = 0,
        MitAuszeichnung = 1,
        Bestanden = 4
    };

    std::uint8_t richtige = 0;
    std::array<std::uint8_t, 3> frei{};
    Note note = Note::Durchgefallen;
};
static_assert(sizeof(SPruefungsergebnis) == 8);
