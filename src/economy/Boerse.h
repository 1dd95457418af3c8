#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/IBoerse.h"

#include <array>

namespace NSpielkern_dll {

enum class Spielausgang : std::int32_t {
    Sieg = 0,
    Niederlage = 1,
    Unentschieden = 2
};
enum class VerkaufsErgebnis : std::int32_t {
    Verkauft = 0,
    MehrheitInGefahr = 1,
    Ungueltig = 2
};

class CBoerse final : public CSyncObject, public IBoerse {
public:
    static constexpr std::uint8_t ALLE_ANTEILE = 100;
    static constexpr std::uint8_t MINDESTANTEILE = 51;

    /// A passing mood of the market, in per mille of the price.
    class CVarianz {
    public:
        std::int32_t GetWert() const { return m_iWert; }
        template <class Archiv>
        void Felder(Archiv& a) {
            a(m_iWert);
        }

    protected:
        std::int32_t m_iWert = 0;
    };

    class CVarianzRandom final : public CVarianz {
    public:
        void NaechsterTag();
    };

    class CVarianzSpielausgang final : public CVarianz {
    public:
        void Ausloesen(Spielausgang ausgang);
        void NaechsterTag();
        template <class Archiv>
        void Felder(Archiv& a) {
            a(m_iWert, m_eAusgang, m_u8Tage);
            // A match sets the counter to 3 with a win, a loss or a draw; it only counts down from there.
            a.Pruefe(m_u8Tage <= 3 && Zahl(m_eAusgang) >= 0 && Zahl(m_eAusgang) <= 2);
        }

    private:
        Spielausgang m_eAusgang = Spielausgang::Sieg;
        std::uint8_t m_u8Tage = 0;
    };

    class CVarianzTransfer final : public CVarianz {
    public:
        /// A purchase lifts the price, a sale lowers it.
        void Ausloesen(bool kauf);
        void NaechsterTag();
    };

    class CVarianzAusscheidung final : public CVarianz {
    public:
        void Ausloesen();
        void NaechsterTag();
    };

    explicit CBoerse(std::int32_t vereinId = -1);

    std::uint8_t GetAnteile() const override { return m_u8Anteile; }
    std::uint8_t GetMindestanteile() const override { return MINDESTANTEILE; }
    std::uint8_t GetVerkaeuflicheAnteile() const override;
    std::int64_t GetWertAnteile(std::uint8_t anzahl) const override;
    const std::vector<float>& GetKursverlauf(Kursverlauf verlauf) const override;
    float GetAktuellerKurs() const override;
    bool UnterschreitetMindestanteil(std::int32_t anzahl) const override;
    std::uint64_t GetGesamtwert() const override;
    void Entfernen() override;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::Boerse, m_iVereinId}; }

    std::int32_t GetVereinId() const { return m_iVereinId; }
    CVarianzSpielausgang& GetVarianzSpielausgang() { return m_VarianzSpielausgang; }
    CVarianzTransfer& GetVarianzTransfer() { return m_VarianzTransfer; }
    CVarianzAusscheidung& GetVarianzAusscheidung() { return m_VarianzAusscheidung; }

    VerkaufsErgebnis VerkaufeAnteile(std::int32_t anzahl);
    void BerechneKurs();
    void ErfassePokalrunden();
    std::uint64_t BerechneKaderwert() const;
    std::uint64_t BerechneGelaendewert() const;
    std::uint64_t BerechneStadionwert() const;
    std::uint32_t BerechneSportwert() const;
    std::uint32_t BerechneLigawert() const;

    /// Lists the club; null when it is listed already.
    static CBoerse* Boersengang(std::int32_t vereinId);
    /// The club's listing, or null.
    static CBoerse* FindByVerein(std::int32_t vereinId);
    /// The whole daily step of every listing.
    static void Handelstag();
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);
    static void ClearAlle();

private:
    template <class Archiv>
    void Felder(Archiv& a);
    void Notiere(Kursverlauf verlauf, float kurs);

    std::int32_t m_iVereinId;
    std::array<std::vector<float>, 3> m_avKurse;
    std::uint8_t m_u8Anteile = ALLE_ANTEILE;
    CVarianzRandom m_VarianzRandom;
    CVarianzSpielausgang m_VarianzSpielausgang;
    CVarianzTransfer m_VarianzTransfer;
    CVarianzAusscheidung m_VarianzAusscheidung;
};
SPIELKERN_KONKRET(IBoerse, CBoerse);

/// A listing's price from the club's total value and the sum of its four variances: (value + value x variance x
/// 0.001) x 0.0000001 in extended precision, with the constants in single precision, stored in single precision.
float Kurs(std::uint32_t wert, std::int32_t varianz);

} // namespace NSpielkern_dll
