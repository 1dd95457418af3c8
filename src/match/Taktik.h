#pragma once

#include "foundation/Basis.h"
#include "spielkern/ITaktik.h"

#include <array>

class CSpielstand;

/// A tactic is a plain value; its owner sees to the network.
class CTaktik final : public ITaktik {
public:
    int GetSpielmacherId() const override { return m_iSpielmacherId; }
    int GetRaumaufteilung() const override { return m_iRaumaufteilung; }
    int GetGrundausrichtung() const override { return m_iGrundausrichtung; }
    int GetEinsatz() const override { return m_iEinsatz; }
    int GetSpielweise() const override { return m_iSpielweise; }
    int GetAngriffsgewicht3() const override { return m_aiAngriffsgewicht[3]; }
    int GetDrangphase() const override { return m_iDrangphase; }
    int GetAngriffsgewicht0() const override { return m_aiAngriffsgewicht[0]; }
    int GetAngriffsgewicht1() const override { return m_aiAngriffsgewicht[1]; }
    int GetAngriffsgewicht2() const override { return m_aiAngriffsgewicht[2]; }
    std::uint8_t GetSchalter0() const override { return m_au8Schalter[0]; }
    std::uint8_t GetSchalter1() const override { return m_au8Schalter[1]; }
    bool GetAbseitsfalle() const override { return m_bAbseitsfalle; }
    int GetGeschonterSpielerId() const override { return m_iGeschonterSpielerId; }
    std::uint8_t GetZusatzwert() const override { return m_u8Zusatzwert; }

    /// Back to the values of a new tactic.
    void Initialisiere() { *this = CTaktik(); }
    /// Takes over every field of the other tactic.
    void Kopieren(const CTaktik& quelle) { *this = quelle; }
    /// Carries out a team command; an unknown one changes nothing. Returns 0.
    int SetzeEigenschaft(TaktikEigenschaft eigenschaft, int wert);
    /// Stores the orientation and, for 0 to 4, applies its preset.
    void SetzeGrundausrichtung(int ausrichtung);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    /// The player whose match strength his game intelligence scales.
    int m_iSpielmacherId = -1;
    /// The player who is spared: his match strength counts 0.8 times. Not saved.
    int m_iGeschonterSpielerId = -1;
    /// A byte setting; for a human manager's first team the match takes it as the side's strength class.
    std::uint8_t m_u8Zusatzwert = 0;
    /// The basic orientation 0 to 4, each with its preset.
    int m_iGrundausrichtung = 2;
    /// Commitment 0 to 4: the chances, cards and injuries of the side follow it.
    int m_iEinsatz = 2;
    int m_iSpielweise = 2;
    /// The four weights, 0 to 3, by which the kinds of the side's attacks and chances are chosen.
    std::array<int, 4> m_aiAngriffsgewicht{};
    /// When the side pushes: 0 never, 1 in the first 15 minutes, 2 while behind, 3 always, 4 in the last quarter of
    /// an hour of normal and of extra time.
    int m_iDrangphase = 0;
    /// 0 to 3: scales the field players by the band of their position.
    int m_iRaumaufteilung = 0;
    /// Two switches of the team; the preset of orientation 4 sets the first.
    std::array<std::uint8_t, 2> m_au8Schalter{};
    bool m_bAbseitsfalle = false;

private:
    template <class Archiv>
    void Felder(Archiv& a);
};

SPIELKERN_KONKRET(ITaktik, CTaktik);
