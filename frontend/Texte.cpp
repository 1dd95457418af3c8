#include "Texte.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The texts that the library asks a front end for while a world runs without screens.
constexpr std::array<std::pair<std::string_view, std::u16string_view>, 4> kTexte = {{
    {"Amateurstadion", u"Reserve Ground"},
    {"BENUTZERDEFINIERT", u"Custom"},
    {"QUALI_KURZ", u"Qualifying"},
    {"SONSTIGES", u"Other"},
}};

} // namespace

std::u16string Anzeigetext(const std::string& schluessel) {
    for (const auto& [key, text] : kTexte) {
        if (key == schluessel) return std::u16string(text);
    }
    return std::u16string(schluessel.begin(), schluessel.end());
}
