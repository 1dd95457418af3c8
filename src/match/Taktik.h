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
    void Kopieren(const CTaktik& quelle) { *this = quelle; }
    /// Carries out a team command; an unknown one changes nothing. Returns 0.
    int SetzeEigenschaft(TaktikEigenschaft eigenschaft, int wert);
    /// Stores the orientation and, for 0 to 4, applies its preset.
    void SetzeGrundausrichtung(int ausrichtung);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    int m_iSpielmacherId = -1;
    /// Not saved.
    int m_iGeschonterSpielerId = -1;
    std::uint8_t m_u8Zusatzwert = 0;
    int m_iGrundausrichtung = 2;
    int m_iEinsatz = 2;
    int m_iSpielweise = 2;
    std::array<int, 4> m_aiAngriffsgewicht{};
    int m_iDrangphase = 0;
    int m_iRaumaufteilung = 0;
    std::array<std::uint8_t, 2> m_au8Schalter{};
    bool m_bAbseitsfalle = false;

private:
    template <class Archiv>
    void Felder(Archiv& a);
};

SPIELKERN_KONKRET(ITaktik, CTaktik);
