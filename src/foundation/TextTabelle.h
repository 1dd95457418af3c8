#pragma once

#include "foundation/Block.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

class CSpielstand;

/// The text tables, in the order in which a savegame carries them.
enum class TextArt : std::uint8_t {
    Land, ///< Names of countries and cities.
    FanClub,
    LandZweiterText,
    LandDritterText,
    LandVierterText,
    Verein, ///< Names and designations of clubs.
    Logo,
    Wettbewerb,
    Bild,
    Stadion,
    Verband,
    System, ///< Names of formations.
    Praesident,
    Person, ///< First, last and artist names.
};
constexpr int ANZAHL_TEXTARTEN = static_cast<int>(TextArt::Person) + 1;

/// Interns the texts of world objects: an object keeps a key, and equal texts share one.
class CTextTabelle {
public:
    /// Their nodes come from block storage: the names of a world are tens of thousands, all read at a load.
    using Texte = std::map<std::uint32_t, std::u16string, std::less<std::uint32_t>,
                           TBlockAllokator<std::pair<const std::uint32_t, std::u16string>>>;

    /// The text's key; a new text gets an unused one.
    std::uint32_t GetKey(const std::u16string& text);
    /// Stores the text under an unused key, even when the table holds it already, and gives that key.
    std::uint32_t NeuerKey(const std::u16string& text);
    /// The key's text, valid until the table is emptied; empty for an unknown key. A client asks the server first.
    const std::u16string& GetText(std::uint32_t key);

    /// All texts by key.
    const Texte& GetTexte() const { return m_Texte; }
    /// Stores the text under that key, as a client does with a text received from its server.
    void TrageEin(std::uint32_t key, const std::u16string& text);
    void Clear();

    /// The map and then the index; the table of person names has its map alone.
    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    TextArt GetArt() const;

    Texte m_Texte;
    std::unordered_map<std::u16string, std::uint32_t, std::hash<std::u16string>, std::equal_to<std::u16string>,
                       TBlockAllokator<std::pair<const std::u16string, std::uint32_t>>>
        m_Index;
    /// Where the search for the next new text's key goes on: every key from the number of texts up to here is held.
    std::uint32_t m_u32Suche = 0;
};

/// The program's table of that kind.
CTextTabelle& GetTextTabelle(TextArt art);
/// Empties every table, for a new game.
void LeereTextTabellen();

inline std::uint32_t TextKey(TextArt art, const std::u16string& text) { return GetTextTabelle(art).GetKey(text); }
inline const std::u16string& TextVon(TextArt art, std::uint32_t key) { return GetTextTabelle(art).GetText(key); }

/// The table of person names.
struct CNamenRegistry {
    static std::uint32_t GetKey(const std::u16string& name) { return TextKey(TextArt::Person, name); }
    static const std::u16string& GetName(std::uint32_t key) { return TextVon(TextArt::Person, key); }
};
