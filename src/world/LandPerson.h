#pragma once

#include <cstdint>
#include <string>

class CLand;
class CSpielstand;
class CTeam;
class ISpieler;

/// One of a country's five player finders, who look for players for a fee.
class CLandPerson final {
public:
    /// Draws his names from the country's name pools, his factor and his level.
    void Generiere(const CLand* land);

    const std::u16string& GetVorname() const;
    const std::u16string& GetNachname() const;
    const std::u16string& GetBild() const;
    void SetVorname(const std::u16string& name);
    void SetNachname(const std::u16string& name);
    float GetFaktor() const { return m_fFaktor; }
    int GetStufe() const { return m_u8Stufe; }
    /// His fee for bringing that player to that team.
    int GetHonorar(const ISpieler* spieler, const CTeam* team) const;

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    float m_fFaktor = 1.0f;     ///< 0.6 to 1.4
    std::uint8_t m_u8Stufe = 1; ///< 1 to 12
    std::uint32_t m_u32Nachname = 0;
    std::uint32_t m_u32Vorname = 0;
    std::uint32_t m_u32Bild = 0;
};
