#pragma once

#include "foundation/Block.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/AngestelltenTyp.h"
#include "spielkern/IVerletzung.h"

class CAngestellte;
class CSpieler;

/// One injury of one player, from the day it happens until he is fit again. It always travels whole.
class CVerletzung final : public CSyncObject, public IVerletzung {
public:
    SPIELKERN_AUS_BLOECKEN(CVerletzung)

    static constexpr int kAnzahlTypen = 73;
    /// The kind that matches every type in WaehleTyp.
    static constexpr int kJedeArt = 9;
    /// The three types that leave a lasting mark.
    static constexpr int kKreuzbandriss = 24, kArchillessehne = 28, kKnorpelschaden = 40;

    CVerletzung() = default;
    explicit CVerletzung(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, registered injury. Players are injured through CSpieler::Verletzen.
    static CVerletzung* Create();

    /// The row of an injury type, or null.
    static const VerletzungsTyp* FindTyp(int typ);
    /// -1 for an unknown type.
    static int GetTypGruppe(int typ);
    // 0 for an unknown type.
    static int GetTypWochen(int typ);
    static int GetTypGewicht(int typ);
    static bool WirdTypNieGezogen(int typ);
    /// Draws a type of that kind and group by weight; -1, without a draw, when none fits.
    static int WaehleTyp(int art, int gruppe, bool eingeschraenkteErlaubt);
    /// Advances all injuries and ends those that are over. Without `woechentlich` only the dates are checked.
    static void Wochenwechsel(bool woechentlich);

    CDatum GetBeginn() const override { return m_Beginn; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Verletzung, m_iId}; }
    std::int32_t GetId() const { return m_iId; }
    void SetId(std::int32_t id) { m_iId = id; }
    std::int32_t GetSpielerId() const { return m_iSpielerId; }
    std::int32_t GetTyp() const { return m_iTyp; }
    /// The whole length, counted from the start.
    std::uint8_t GetWochen() const { return m_u8Wochen; }
    std::uint8_t GetRestwochen() const;
    /// A VerletzungsStadium.
    std::int32_t GetStadium() const { return m_iStadium; }
    /// A VerletzungsArzt.
    std::int32_t GetArztwahl() const { return m_iArzt; }
    /// An OperationsStand.
    std::int32_t GetOperation() const { return m_iOperation; }
    const CDatum& GetOperationsdatum() const { return m_Operationsdatum; }
    const CDatum& GetLetzteBehandlung() const { return m_LetzteBehandlung; }
    bool IstGedopt() const { return m_bDoping; }
    bool IstAngeordnet() const { return m_bAnordnung; }
    bool IstKuerzlichBesucht() const { return m_bBesuch; }
    bool WurdeBesucht() const { return m_bBesucht; }
    std::uint8_t GetUrsache() const { return m_u8Ursache; }
    /// The chosen doctor, or null.
    CAngestellte* GetArzt() const;
    /// 5 when none is chosen, -1 when the chosen one does not exist.
    int GetArztKompetenz() const;

    void SetWochen(int wochen) { Setze(m_u8Wochen, wochen); }
    void SetArztwahl(std::int32_t arzt) { Setze(m_iArzt, arzt); }
    void SetDoping(bool doping) { Setze(m_bDoping, doping); }
    void SetAnordnung(bool anordnung) { Setze(m_bAnordnung, anordnung); }
    void MerkeBesuch();

    /// Fills a new injury, and books the operation if a human manager's player needs one.
    void Beginne(const CSpieler& spieler, int typ, std::uint8_t ursache);
    void Operiere();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    int TageSeitBeginn() const;
    bool ArztHatErfolg(Aufgabe aufgabe) const;
    void Wochenschritt(CSpieler& spieler, bool woechentlich);
    void Behandle(CSpieler& spieler);
    void BeendeBehandlung(CSpieler& spieler);
    void BaueAuf(CSpieler& spieler);

    std::int32_t m_iId = -1;
    std::int32_t m_iSpielerId = -1;
    std::uint8_t m_u8Wochen = 0;
    CDatum m_Beginn;
    CDatum m_Operationsdatum;
    CDatum m_LetzteBehandlung; ///< The last week in which he was doped.
    bool m_bDoping = false;
    std::int32_t m_iArzt = VerletzungsArzt::Keiner;
    std::int32_t m_iOperation = OperationsStand::Keine;
    std::int32_t m_iTyp = -1;
    bool m_bAnordnung = false;
    bool m_bBesuch = false; ///< Visited in the current period.
    std::uint8_t m_u8Ursache = 0;
    std::int32_t m_iStadium = VerletzungsStadium::Behandlung;
    bool m_bBesucht = false; ///< Visited at all.
};
SPIELKERN_KONKRET(IVerletzung, CVerletzung);
