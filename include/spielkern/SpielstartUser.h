#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "spielkern/Export.h"
#include "spielkern/LaenderTyp.h"

class CSpielstand;

namespace NSpielkern_dll {
/// From the easiest upwards; every step costs a new manager five start points.
enum class SchwierigkeitTyp : std::int32_t {
    SehrLeicht = 0,
    Leicht,
    Normal,
    Schwer,
    SehrSchwer,
    Extrem
};
} // namespace NSpielkern_dll

/// Describes a human manager before he exists. The front end fills it and hands it over with the command that adds a
/// manager.
class SPIELKERN_API spielstart_user {
public:
    spielstart_user();

    /// Resets the record for a new choice and spreads the start points that the club allows over the abilities at
    /// random. It does not keep the club: set m_iVereinsId.
    void Init(NSpielkern_dll::LaenderTyp land, NSpielkern_dll::SchwierigkeitTyp schwierigkeit, std::int32_t vereinId);
    /// The start points that a manager of that club may spend.
    int BerechneAufwertungspunkte(NSpielkern_dll::SchwierigkeitTyp schwierigkeit, std::int32_t vereinId) const;
    /// The points that the current choice costs.
    std::uint8_t BerechnePunkte() const;
    std::uint8_t Managerlevel() const;
    /// Whether a front end could have made this choice with Init and the start points: what the abilities, the coaching
    /// ability and the languages cost stays within the points of the easiest difficulty at the club, beside the
    /// club's language that Init gives a manager who starts abroad. The cost is counted in full, not as a byte.
    bool HaeltSichAnDieStartpunkte() const;

    /// The three assistant switches do not travel.
    void Pack(CSpielstand* spielstand) const;
    void Unpack(CSpielstand* spielstand);

    char16_t m_wszVorname[15] = {};
    char16_t m_wszNachname[22] = {};
    char m_szKennung[17] = {}; ///< The front end's own; the manager keeps 15 characters.
    std::uint32_t m_lGebDatum = 0;
    NSpielkern_dll::LaenderTyp m_eLand{};
    NSpielkern_dll::LaenderTyp m_eHeimatland{}; ///< 0: the nationality.
    std::uint8_t m_u8Verhandlungsgeschick = 3;
    std::uint8_t m_u8Trainingsgestaltung = 3;
    std::uint8_t m_u8BlickFuerSpieler = 3;
    std::uint8_t m_u8Psychologie = 3;
    std::uint8_t m_u8Autoritaet = 3;
    std::uint8_t m_u8Oeffentlichkeitsarbeit = 3;
    std::int32_t m_iVereinsId = -1;               ///< -1: the game chooses; a club that does not exist is refused.
    std::int32_t m_iZweitvereinId = -1;           ///< His favourite club.
    std::int32_t m_iErsetzterAngestellterId = -1; ///< A free staff member whose place in the world he takes.
    std::array<std::int32_t, 4> m_aiSprachen{-1, -1, -1, -1};
    std::uint32_t m_eFaehigkeit = 0; ///< A special coaching ability; costs 12 points.
    std::int32_t m_iManagerwert = 0;
    std::int32_t m_iLigaWert = 1;
    std::uint32_t m_eBevorzugtesSystem = 3;
    std::uint8_t m_ePhilosophie = 0;
    std::uint8_t m_u8Managerschalter = 0;
    bool m_bLokal = true; ///< Cleared by a client before it sends the record to its server.
    bool m_bStartflag = false;
    std::array<std::vector<std::uint8_t>, 3> m_avDaten; ///< The front end's own; saved with the manager.
    bool m_bTrainingsassistent = false;
    bool m_bTaktikassistent = false;
    bool m_bAufstellungsassistent = false;
    /// Not 0: the first team's shirt numbers are given out afresh at each season start, and the manager is asked for
    /// each new player's (Signal::RueckennummerWaehlen).
    std::uint8_t m_u8Startwert = 0;

private:
    template <class Archiv>
    void Felder(Archiv& a);
    int SummeDerFaehigkeiten() const;
};
