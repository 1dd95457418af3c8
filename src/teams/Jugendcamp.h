#pragma once

#include "foundation/Basis.h"
#include "spielkern/IJugendcamp.h"

class CSpielstand;

class CJugendcamp final : public IJugendcamp {
public:
    CJugendcamp() = default;
    /// A kind outside 1 to 6 has no price and no level.
    explicit CJugendcamp(int art);
    /// Whether camps of that kind exist: 1 to 6.
    static bool IstArt(int art);
    explicit CJugendcamp(CSpielstand* spielstand) { Load(spielstand); }

    void GetBetraege(int art, int& preis, int& unterhalt) const override;
    int GetPreis() const override { return m_Werte.m_iPreis; }
    int GetUnterhalt() const override { return m_Werte.m_iUnterhalt; }
    const SJugendcampWerte& GetWerte() const override { return m_Werte; }
    int GetStufe() const { return m_Werte.m_u8Stufe; }
    int GetArt() const { return m_iArt; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    /// Whether the amounts and the level are those that a camp of its kind is made with.
    bool HatWerteSeinerArt() const;

    SJugendcampWerte m_Werte;
    std::int32_t m_iArt = 0;
};

SPIELKERN_KONKRET(IJugendcamp, CJugendcamp);
