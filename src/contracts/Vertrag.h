#pragma once

#include "spielkern/IVertrag.h"

#include <array>
#include <initializer_list>
#include <map>

class CSpielstand;

/// Rounds to tens up to 2000, to hundreds up to 20000, and to thousands above.
void RundeBetrag(std::int32_t& betrag);

namespace NVerhandlung {

/// The terms offered to a player. An offer lives for one operation and is no world object.
class CVertrag final : public IVertrag {
public:
    /// The kinds of offer.
    static constexpr std::int32_t kVertrag = 0, kLeihe = 2, kLeiheMitKaufoption = 3;

    /// -1 seasons draws 2 or 3.
    void Init(std::int32_t art, std::int32_t teamId, std::uint32_t datumAb, std::int32_t laufzeit,
              std::int32_t spielerId);
    /// Builds all clauses from what the player is worth to the team.
    void BaueKlauseln(bool klausel12Waehlbar);
    /// Replaces a clause; it starts at the value `vorgabe`.
    void AddKlausel(std::int32_t id, std::uint32_t basisbetrag, float vorgabe, std::int32_t stufenpunkte,
                    std::initializer_list<float> werte);
    /// Moves clauses at random, then steers the player's satisfaction towards the target. Always true.
    bool Anpassen(std::int32_t ziel);
    /// Grants guarantees and extras at random until the base satisfaction reaches the target.
    bool GewaehreZusagen(std::int32_t ziel);
    std::int32_t GetAnzahlWerte(std::int32_t id) const;
    void SetGrundzufriedenheit(std::int32_t zufriedenheit);

    bool GetKlauselFlag(std::int32_t id) const override;
    void SetKlauselFlag(std::int32_t id, bool wert) override;
    void GetPositiveArgumente(std::vector<std::int32_t>& argumente) const override;
    void GetNegativeArgumente(std::vector<std::int32_t>& argumente) const override;
    std::int32_t GetGrundzufriedenheit() const override;
    void SetExtra(std::int32_t extra, bool wert) override;
    bool HatExtra(std::int32_t extra) const override;
    std::int32_t GetExtraBetrag(std::int32_t extra, std::uint32_t& betrag) const override;
    std::int32_t GetZufriedenheit() const override;
    std::int32_t GetWert(std::int32_t id, std::int32_t index = -1) override;
    std::int32_t GetBasisbetrag(std::int32_t id) const override;
    std::int32_t GetIndex(std::int32_t id) const override;
    std::int32_t GetMaxIndex(std::int32_t id) const override;
    void GetBetragsliste(std::int32_t id, std::vector<float>& betraege) override;
    std::int32_t Erhoehen(std::int32_t id) override;
    bool KannVerbessern(std::int32_t id) override;
    std::int32_t Verringern(std::int32_t id) override;
    std::int32_t GetSpielerId() const override { return m_i32SpielerId; }
    std::int32_t GetTeamId() const override { return m_i32TeamId; }
    bool IstLeihe() const override { return m_i32Art == kLeihe || m_i32Art == kLeiheMitKaufoption; }
    std::uint32_t GetDatumBis() override;
    std::uint32_t GetDatumAb() const override { return m_u32DatumAb; }
    std::int32_t GetNull(std::int32_t, std::int32_t) const override { return 0; }
    void SetUnbewertet() override;
    bool Verbessern(std::int32_t id) override;
    bool Verschlechtern(std::int32_t id) override;
    std::int32_t Pruefe() override;
    std::uint32_t GetExtrasSumme() const override;
    std::int32_t GetArt() const override { return m_i32Art; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    /// No clause is built with more values.
    static constexpr std::size_t kMaxWerte = 21;
    /// A clause's values in place: a contract drawn up by the rules asks the memory for none.
    class CWerte {
    public:
        std::size_t Anzahl() const { return m_u8Anzahl; }
        bool Leer() const { return m_u8Anzahl == 0; }
        float operator[](std::size_t position) const { return m_aWerte[position]; }
        void Leere() { m_u8Anzahl = 0; }
        /// Only while fewer than kMaxWerte are held.
        void HaengeAn(float wert) { m_aWerte[m_u8Anzahl++] = wert; }

        template <class Archiv>
        void Felder(Archiv& a);

    private:
        std::uint8_t m_u8Anzahl = 0;
        std::array<float, kMaxWerte> m_aWerte{};
    };
    struct SKlausel {
        std::uint32_t m_u32Basisbetrag = 0;
        std::uint32_t m_u32Index = 0;
        std::int32_t m_i32Stufenpunkte = 0;
        /// Factors of the base amount for money; otherwise the terms themselves.
        CWerte m_vWerte;

        template <class Archiv>
        void Felder(Archiv& a);
    };
    /// The clauses by ID. Those of the build have a place each, so that drawing up a contract by the rules asks the
    /// memory for nothing; a clause of any other ID is kept in a map.
    class CKlauseln {
    public:
        /// Null where there is none.
        const SKlausel* Finde(std::int32_t id) const;
        /// A new clause without values where there is none.
        SKlausel& operator[](std::int32_t id);
        void Leere();
        std::size_t Anzahl() const;
        /// Calls `funktion(id, klausel)` for each, in the order of their IDs.
        template <class Funktion>
        void FuerAlle(Funktion funktion);

    private:
        static constexpr std::int32_t kPlaetze = KLAUSEL_LAUFZEIT + 1;
        std::array<SKlausel, kPlaetze> m_aPlaetze{};
        /// Bit `id` for each place that holds a clause.
        std::uint32_t m_u32Belegt = 0;
        std::map<std::int32_t, SKlausel> m_mapWeitere;
    };
    struct SLage;

    template <class Archiv>
    void Felder(Archiv& a);
    /// Null when the offer is not built, or the clause is missing or empty.
    const SKlausel* FindeKlausel(std::int32_t id) const;
    std::int32_t Schritt(std::int32_t id, int richtung);
    std::int32_t Stufenpunkte(std::int32_t id, const SKlausel& klausel, std::uint32_t unterePosition) const;
    bool Bewege(std::int32_t id, bool besser);
    void BaueHandgeld(const SLage& lage);
    void BauePraemien(const SLage& lage);
    void BaueFixeAbloese(const SLage& lage);
    void BaueVertragsende(const SLage& lage);
    void BaueOptionen(const SLage& lage);

    std::int32_t m_i32SpielerId = -1;
    std::int32_t m_i32TeamId = -1;
    std::int32_t m_i32Grundzufriedenheit = 0;
    std::int32_t m_i32Punkte = 0;
    std::int32_t m_i32Laufzeit = 0;
    bool m_bGebaut = false;
    std::int32_t m_i32Art = kVertrag;
    CKlauseln m_mapKlauseln;
    std::uint32_t m_u32DatumAb = 0;
    std::uint8_t m_u8Flags = 0;
    std::vector<std::int32_t> m_vPositiveArgumente;
    std::vector<std::int32_t> m_vNegativeArgumente;
    std::int32_t m_i32Wunschlaufzeit = 0;
};

} // namespace NVerhandlung
