/*
 * Adds a favourite player, an occupation and a small group of traits to the staff record, and
 * answers the president interface from them. The getters for character, fortune and the wish to
 * resign read straight from that group. Full records and change records have separate paths, and
 * for the latter each of the three parts has a bit of its own.
 */
#pragma once

#include "people/Angestellte.h"
#include "spielkern/IPraesident.h"

/// A club's president, or the leader of its opposition.
class CPraesident final : public IPraesident, public CAngestellte {
public:
    /// Draws character and fortune.
    CPraesident();
    explicit CPraesident(CSpielstand* spielstand);

    std::int32_t GetCharakter() const override { return m_strEigenschaften.m_eCharakter; }
    std::int32_t GetPrivatvermoegen() const override { return m_strEigenschaften.m_ePrivatvermoegen; }
    std::int32_t GetCharakterwert1() const override;
    std::int32_t GetCharakterwert2() const override;
    std::int32_t GetCharakterwert3() const override;
    // The interface wants a writable pointer from a const method, hence the cast. It points to
    // this same object and is valid only while the president lives.
    IAngestellter* GetAngestellter() const override { return const_cast<CPraesident*>(this); }
    IPerson* GetPerson() const override { return CAngestellte::GetPerson(); }
    bool WillZuruecktreten() const override { return m_strEigenschaften.m_bWillZuruecktreten; }
    std::u16string GetBeruf() const override;

    std::int32_t GetLieblingsspieler() const { return m_iLieblingsspieler; }
    void SetCharakter(int charakter);
    void SetPrivatvermoegen(int vermoegen);
    void SetBeruf(const std::u16string& beruf);

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void Describe(NPropertySystem::CSenke& senke) const override;

private:
    enum class PraesidentFeld {
        Lieblingsspieler,
        Beruf,
        Eigenschaften,
        Anzahl
    };
    // The bits follow those that the base class uses: Lieblingsspieler gets kErstesFreiesBit,
    // Beruf the next and Eigenschaften the one after. Reordering the enumerators changes the
    // meaning of the bits.
    static constexpr int BitVon(PraesidentFeld feld) { return kErstesFreiesBit + Zahl(feld); }

    // All three values share the one bit of Eigenschaften, so a change to any of them concerns the
    // whole group.
    struct SEigenschaften {
        bool m_bWillZuruecktreten = false;
        std::int8_t m_eCharakter = 0;
        std::int8_t m_ePrivatvermoegen = 0;

        template <class Archiv>
        void Felder(Archiv& a);
    };

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);

    std::int32_t m_iLieblingsspieler = -1;
    std::uint32_t m_u32Beruf = 0xFFFFFFFF;
    SEigenschaften m_strEigenschaften;
};
SPIELKERN_KONKRET(IPraesident, CPraesident);
