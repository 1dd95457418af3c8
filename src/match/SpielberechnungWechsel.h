#pragma once

#include "match/SpielberechnungData.h"

#include <span>

class CSpielberechnungLogik;
class CSpieler;

/// Plans and makes the substitutions of the sides that the computer runs.
class CSpielberechnungWechsel final {
public:
    /// The minute of a substitution that is made during the interval.
    static constexpr int kHalbzeit = 1000;

    /// A substitution planned for a side, due once its minute has passed.
    struct SGeplanterWechsel {
        int seite = 0;
        int minute = 0;
    };

    /// Starts a match: forgets the last plan and plans the substitutions of each computer-run side.
    void Init(CSpielberechnungLogik* logik);
    /// Makes the side's substitutions that are due; true when there was one. Outside the interval nothing is due up
    /// to the side's earliest planned minute, which every minute of a match asks first.
    bool PruefeGeplanteWechsel(int seite, int minute, bool halbzeit) {
        return (halbzeit || minute > m_aiFrueheste[seite]) && WechsleFaellige(seite, minute, halbzeit);
    }
    /// Takes off a starter chosen by the score and brings on a fitting substitute; true when one was made.
    bool TaktischerWechsel(int seite);
    /// Changes to the formation that fits the players on the pitch, if there is one; true when it changed.
    bool PasseSystemAn(int seite);

    /// The plan of a match in progress, in a savegame; a loaded plan belongs to `logik`.
    template <class Archiv>
    void Zustand(Archiv& a, CSpielberechnungLogik* logik);

private:
    /// The starters on the pitch who may be taken off.
    using Kandidaten = std::span<const SSpielerSpieldaten* const>;

    /// The candidates' grades, in their order (-1 for none), how many have one, and the sum of those.
    struct SNoten {
        std::array<int, IAufstellung::kElf> note{};
        int benotet = 0;
        int summe = 0;
    };

    void PlaneWechsel(int seite);
    /// Makes the side's substitutions that are due.
    bool WechsleFaellige(int seite, int minute, bool halbzeit);
    SNoten LiesNoten(Kandidaten kandidaten) const;
    static const SSpielerSpieldaten* WaehleSchlechtbenotet(Kandidaten kandidaten, const SNoten& noten,
                                                           MannschaftsteilTyp teil, int abstand, int minimum);
    static const SSpielerSpieldaten* WaehleMuedesten(Kandidaten kandidaten, MannschaftsteilTyp teil, int minimum);
    /// One of the bench's players of the team part who is strong enough, or -1.
    int WaehleEinwechselspieler(Kandidaten kandidaten, const SSpielerSpieldaten& raus,
                                std::span<const CSpieler* const> bank, MannschaftsteilTyp teil, int prozent,
                                int maximum) const;

    /// Keeps the side's earliest planned minute, which only planning and the substitutions made change.
    void MerkeFrueheste(int seite);

    std::vector<SGeplanterWechsel> m_vGeplanteWechsel;
    /// Each side's earliest planned minute; the interval's minute when there is none.
    std::array<int, 2> m_aiFrueheste{kHalbzeit, kHalbzeit};
    CSpielberechnungLogik* m_pLogik = nullptr;
};
