#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The kinds of merchandise.
enum class FanartikelKategorie : std::int32_t {
    Haushalt = 0,
    Luxus = 1,
    Fashion = 2,
    Medien = 3,
    Fanbedarf = 4
};

inline constexpr int ANZAHL_FANARTIKEL_KATEGORIEN = 5;

/// Whom an agency courts: one user, the clubs of one country, or all clubs.
enum class AgenturBereich : std::int32_t {
    User = 0,
    National = 1,
    International = 2
};

/// An article of the merchandise catalogue.
struct SFanartikel {
    float m_fPreis = 0;
    std::u16string m_strName;
    std::string m_strGrafik;
};

/// A firm that bids for the right to sell a club's merchandise.
class IFanartikelagentur {
public:
    /// The agency's ID.
    virtual std::int32_t GetId() const = 0;
    /// What it sells.
    virtual FanartikelKategorie GetKategorie() const = 0;
    /// Whom it courts.
    virtual AgenturBereich GetBereich() const = 0;
    /// A number by which the front end picks its looks.
    virtual std::int32_t GetVariante() const = 0;
    /// Its name.
    virtual const std::u16string& GetName() const = 0;
    /// The catalogue's articles of its category.
    virtual std::map<std::int32_t, SFanartikel> GetArtikel() const = 0;
    virtual ~IFanartikelagentur() = default;
};
