#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/IPosition.h"
#include "spielkern/ISystem.h"

#include <array>
#include <vector>

/// A place of a formation. A change sets its mask bit on a server; marking the team is up to the caller.
class CPosition final : public IPosition {
public:
    int GetNummer() const override { return m_iNummer; }
    IdealpositionTyp GetIdealposition() const override { return m_eIdealposition; }
    MannschaftsteilTyp GetMannschaftsteil() const override { return m_eMannschaftsteil; }
    float GetX() const override { return m_fX; }
    float GetY() const override { return m_fY; }
    bool GetLeerhalten() const override { return m_bLeerhalten; }
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool zuruecksetzen) override;

    void SetX(float x) { Setze(m_fX, x, Feld::X); }
    void SetY(float y) { Setze(m_fY, y, Feld::Y); }
    void SetNummer(int nummer) { Setze(m_iNummer, nummer, Feld::Nummer); }
    void SetIdealposition(IdealpositionTyp position) { Setze(m_eIdealposition, position, Feld::Idealposition); }
    void SetMannschaftsteil(MannschaftsteilTyp teil) { Setze(m_eMannschaftsteil, teil, Feld::Mannschaftsteil); }
    void SetLeerhalten(bool leer) { Setze(m_bLeerhalten, leer, Feld::Leerhalten); }
    /// Moves the place, and with it its team part and ideal position.
    void SetzeKoordinaten(float x, float y);
    /// Derives the team part, or the ideal position, from where the place stands.
    void BerechneMannschaftsteil() { SetMannschaftsteil(NPosition::CalcMt(m_fX, m_fY)); }
    void BerechneIdealposition() { SetIdealposition(NPosition::CalcIp(m_fX, m_fY)); }
    /// Back to the values of a new place, without a change being recorded.
    void Leeren();

private:
    enum class Feld {
        X,
        Y,
        Nummer,
        Idealposition,
        Mannschaftsteil,
        Leerhalten
    };

    template <class T>
    void Setze(T& feld, T wert, Feld bit) {
        if (feld == wert) return;
        feld = wert;
        if (g_Sync.server) m_uiAenderungen |= 1u << Zahl(bit);
    }
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a, bool zuruecksetzen);

    float m_fX = 0;
    float m_fY = 0;
    int m_iNummer = -1;
    IdealpositionTyp m_eIdealposition = IdealpositionTyp::Keine;
    MannschaftsteilTyp m_eMannschaftsteil = MannschaftsteilTyp::Keiner;
    bool m_bLeerhalten = false;
    std::uint32_t m_uiAenderungen = 0;
};

SPIELKERN_KONKRET(IPosition, CPosition);

/// The formations have the numbers 1 to this.
inline constexpr int kAnzahlSysteme = 7;

/// The players per team part of formation 1 to 7; any other number leaves the counts as they are.
void GetSystemVerteilung(int system, int& abwehr, int& mittelfeld, int& sturm);

/// A formation. It is a plain value: assignment copies it.
class CSystem final : public ISystem {
public:
    CSystem();

    IPosition* GetPosition(int index) override;
    const std::u16string& GetName() const override;
    void GetVerteilung(int& abwehr, int& mittelfeld, int& sturm) const override;
    int GetSystem() const override { return m_iSystem; }
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool zuruecksetzen) override;

    /// The place must be 0 to 10.
    CPosition& Position(int platz) { return m_aPositionen[platz]; }
    const CPosition& Position(int platz) const { return m_aPositionen[platz]; }
    /// The places of a team part, or all.
    std::vector<CPosition*> GetPositionen(MannschaftsteilTyp teil);

    /// Sets the number and, for 1 to 7, moves all places.
    void SetSystem(int nummer);
    /// Sets the number alone.
    void SetSystemNummer(int nummer);
    /// The formation's own name, kept as a key of the text table.
    void SetName(const std::u16string& name);
    /// The key of its name in the formations' text table.
    std::uint32_t GetNameId() const { return m_uiNameId; }
    /// x from 0 to 70, y from 0 to 110.
    void SetzePosition(int index, int x, int y);
    /// Swaps where two places stand; their numbers stay.
    void TauschePositionen(int a, int b);
    /// Every place back to a new, unplaced one.
    void LeerePositionen();
    /// Starts afresh as a 5-3-2.
    void Zuruecksetzen();

private:
    enum class Feld {
        System,
        Name
    };

    template <class Archiv>
    void Felder(Archiv& a);

    std::array<CPosition, 11> m_aPositionen;
    std::uint32_t m_uiNameId = 0;
    int m_iSystem = 0;
    std::uint32_t m_uiAenderungen = 0;
};

SPIELKERN_KONKRET(ISystem, CSystem);
