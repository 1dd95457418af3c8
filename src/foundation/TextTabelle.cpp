#include "foundation/TextTabelle.h"

#include "foundation/Archiv.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "network/Zorna.h"

#include <algorithm>
#include <cstdint>

CTextTabelle& GetTextTabelle(TextArt art) {
    static TDauerhaft<std::array<CTextTabelle, ANZAHL_TEXTARTEN>> tabellen;
    return tabellen.wert[Zahl(art)];
}

void LeereTextTabellen() {
    for (int art = 0; art < ANZAHL_TEXTARTEN; ++art) GetTextTabelle(static_cast<TextArt>(art)).Clear();
}

namespace {

/// A savegame keeps a text of up to 32767 units. A table holds a longer one cut to that, so that what it holds is what
/// a load gives back: written whole, its length would wrap and it would come back as another. A character of two
/// units is not cut in half.
std::u16string Gekuerzt(const std::u16string& text) {
    constexpr std::size_t kLaengster = INT16_MAX;
    const bool halbesZeichen = text[kLaengster - 1] >= 0xD800 && text[kLaengster - 1] <= 0xDBFF;
    return text.substr(0, kLaengster - halbesZeichen);
}

} // namespace

TextArt CTextTabelle::GetArt() const { return static_cast<TextArt>(this - &GetTextTabelle(TextArt::Land)); }

std::uint32_t CTextTabelle::GetKey(const std::u16string& text) {
    if (text.size() > INT16_MAX) return GetKey(Gekuerzt(text));
    if (const auto it = m_Index.find(text); it != m_Index.end()) return it->second;
    return NeuerKey(text);
}

std::uint32_t CTextTabelle::NeuerKey(const std::u16string& text) {
    if (text.size() > INT16_MAX) return NeuerKey(Gekuerzt(text));
    // The lowest key from the number of texts on that no text holds. None is ever freed, so every key from that
    // number up to where the last search ended is held, and the search goes on from there: a savegame's table whose
    // keys lie above their number would otherwise have every new text walk past all of them.
    auto key = std::max(static_cast<std::uint32_t>(m_Texte.size()), m_u32Suche);
    while (m_Texte.contains(key)) ++key;
    m_u32Suche = key + 1;
    TrageEin(key, text);
    return key;
}

const std::u16string& CTextTabelle::GetText(std::uint32_t key) {
    static const std::u16string leer;
    if (const auto it = m_Texte.find(key); it != m_Texte.end()) return it->second;
    // Outside a client an unknown key is answered, not entered: a look-up, a front end's among them, must not move
    // the keys that later texts are given.
    if (!g_Sync.client) return leer;
    // The table is part of the savegame: a save being written finishes before it takes the new text.
    GetLogik()->WarteAufSpeichern();
    // A key that the server lacks too is remembered as empty, so that it is asked for only once.
    if (const auto text = GetLogik()->GetZorna()->RequestText(GetArt(), key)) TrageEin(key, *text);
    return m_Texte[key];
}

void CTextTabelle::TrageEin(std::uint32_t key, const std::u16string& text) {
    if (text.size() > INT16_MAX) return TrageEin(key, Gekuerzt(text));
    m_Texte[key] = text;
    m_Index.emplace(text, key);
}

void CTextTabelle::Clear() {
    m_Texte.clear();
    m_Index.clear();
    m_u32Suche = 0;
}

void CTextTabelle::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, m_Texte);
    if (GetArt() == TextArt::Person) return;
    // In the order of the keys, not of the hash table, so that the same world gives the same bytes.
    spielstand->WriteULong(static_cast<std::uint32_t>(m_Texte.size()));
    for (const auto& [key, text] : m_Texte) Schreibe(spielstand, text, key);
}

void CTextTabelle::Load(CSpielstand* spielstand) {
    m_Index.clear();
    m_u32Suche = 0;
    Lies(spielstand, m_Texte);
    if (GetArt() != TextArt::Person) {
        Lies(spielstand, m_Index);
        // Each entry names a key that holds its very text. One that names another text's key, or a key of none, would
        // give an object named so the wrong text, or a key that the next new text takes too.
        const auto stimmt = [this](const auto& eintrag) {
            const auto it = m_Texte.find(eintrag.second);
            return it != m_Texte.end() && it->second == eintrag.first;
        };
        if (!std::ranges::all_of(m_Index, stimmt)) spielstand->Beschaedigt();
        return;
    }
    // The person names are stored without their index, which follows from the texts: each text has the first key
    // that was given to it, so that a name registered after the load gets the key it would have got before.
    for (const auto& [key, text] : m_Texte) m_Index.emplace(text, key);
}
