/*
 * Keeps the merchandise agencies that a new world or a user's takeover creates, filed under a
 * country, the international key or a user's ID. The lookups hand out plain pointers into these
 * stores, so ClearAll and LoadAlle, which empty them, end the life of every pointer fetched
 * before. Articles are not held per agency: GetArtikel copies those of its category from one
 * shared catalogue.
 */
#pragma once

#include "foundation/Basis.h"
#include "spielkern/IFanartikelagentur.h"
#include "spielkern/LaenderTyp.h"

#include <vector>

class CSpielstand;

/// National agencies and tenders are filed under their country's type, international ones under this key.
inline constexpr std::int32_t SCHLUESSEL_INTERNATIONAL = ANZAHL_LAENDERTYPEN + 1;

class CFanartikelagentur final : public IFanartikelagentur {
public:
    std::int32_t GetId() const override { return m_iId; }
    FanartikelKategorie GetKategorie() const override;
    AgenturBereich GetBereich() const override;
    std::int32_t GetVariante() const override { return m_iVariante; }
    const std::u16string& GetName() const override;
    std::map<std::int32_t, SFanartikel> GetArtikel() const override;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    static CFanartikelagentur* FindById(std::int32_t id);
    static std::vector<CFanartikelagentur*> GetKandidatenUser(std::int32_t userId, FanartikelKategorie kategorie);
    static std::vector<CFanartikelagentur*> GetKandidaten(std::int32_t schluessel, FanartikelKategorie kategorie);
    /// The 30 agencies of a new world.
    static void ErzeugeInternationale();
    /// The 150 agencies that appear when a user takes over a club of that country.
    static bool ErzeugeFuerUser(NSpielkern_dll::LaenderTyp vereinsland, std::int32_t userId);
    // False means that the category could not be found at all; a list cut short by an incomplete
    // article still returns true.
    static bool LeseKatalog(FanartikelKategorie kategorie);

    static void ClearAll();
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);

private:
    // The variant is drawn modulo varianten, which therefore must not be 0.
    static void Erzeuge(AgenturBereich bereich, std::int32_t schluessel, FanartikelKategorie kategorie,
                        NSpielkern_dll::LaenderTyp namensland, std::uint32_t varianten);
    template <class Archiv>
    void Felder(Archiv& a);

    // Stands until Erzeuge or Load gives the real ID.
    std::int32_t m_iId = INT32_MAX;
    // Saved in four signed bits, like the category: only -8 to 7 survive a savegame.
    std::int8_t m_i8Bereich = 0;
    std::int8_t m_i8Kategorie = 0;
    std::uint32_t m_u32Name = 0;
    std::int32_t m_iVariante = 0;
};
SPIELKERN_KONKRET(IFanartikelagentur, CFanartikelagentur);
