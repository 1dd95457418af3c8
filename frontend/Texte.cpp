#include "Texte.h"

#include "Begleitdateien.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The texts that the library asks a front end for while a world runs without screens.
constexpr std::array<std::pair<std::string_view, std::u16string_view>, 4> kTexte = {{
    {"Amateurstadion", u"Reserve Ground"},
    {"BENUTZERDEFINIERT", u"Custom"},
    {"QUALI_KURZ", u"Qualifying"},
    {"SONSTIGES", u"Other"},
}};

/// UTF-8 to UTF-16; a broken sequence stands as it is, byte by byte.
std::u16string AusUtf8(std::string_view text) {
    std::u16string ergebnis;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int laenge = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (laenge == 0 || i + static_cast<std::size_t>(laenge) > text.size()) {
            ergebnis.push_back(byte);
            ++i;
            continue;
        }
        char32_t zeichen = laenge == 1 ? byte : byte & (0x7F >> laenge);
        for (int k = 1; k < laenge; ++k) zeichen = zeichen << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (zeichen >= 0x10000) {
            zeichen -= 0x10000;
            ergebnis.push_back(static_cast<char16_t>(0xD800 + (zeichen >> 10)));
            ergebnis.push_back(static_cast<char16_t>(0xDC00 + (zeichen & 0x3FF)));
        } else {
            ergebnis.push_back(static_cast<char16_t>(zeichen));
        }
        i += static_cast<std::size_t>(laenge);
    }
    return ergebnis;
}

} // namespace

std::map<std::string, std::u16string> LiesTextdateien(const std::filesystem::path& ordner) {
    std::map<std::string, std::u16string> texte;
    std::error_code fehler;
    // In the order of their names, so that a key that several files give keeps the text of the first by name: the
    // order in which a folder lists its files is any.
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler))
        if (eintrag.path().extension() == ".txt") dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    for (const std::filesystem::path& pfad : dateien) {
        // A file of the installation may be a link; a pipe or a folder that ends in .txt is no text file.
        const std::optional<std::string> inhalt = LiesRegulaereDatei(pfad.string(), true);
        if (!inhalt) continue;
        std::istringstream datei(*inhalt);
        for (std::string zeile; std::getline(datei, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            const auto gleich = zeile.find('=');
            if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) continue;
            std::string text;
            for (std::size_t i = gleich + 1; i < zeile.size(); ++i) {
                if (zeile[i] == '\\' && i + 1 < zeile.size() && zeile[i + 1] == 'n') {
                    text.push_back('\n');
                    ++i;
                } else {
                    text.push_back(zeile[i]);
                }
            }
            texte.emplace(zeile.substr(0, gleich), AusUtf8(text));
        }
    }
    return texte;
}

namespace {

/// The text files that come with the library.
std::map<std::string, std::u16string> MitgelieferteTexte() {
    std::error_code fehler;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) return {};
    return LiesTextdateien(programm.parent_path().parent_path() / "share" / "spielkern" / "Texte");
}

} // namespace

std::u16string Anzeigetext(const std::string& schluessel) {
    for (const auto& [key, text] : kTexte) {
        if (key == schluessel) return std::u16string(text);
    }
    static const std::map<std::string, std::u16string> dateien = MitgelieferteTexte();
    if (const auto text = dateien.find(schluessel); text != dateien.end()) return text->second;
    return std::u16string(schluessel.begin(), schluessel.end());
}
