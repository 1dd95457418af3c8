/*
 * Parses the text file into one list at the first question and answers from that list ever after.
 * A handle is an index into it, so GetHandle searches and GetText goes straight to the entry. When
 * the file cannot be read the list stays empty, and GetHandle gives -1.
 */
#include "platform/L10n.h"

#include "platform/Dateien.h"
#include "platform/Text.h"

#include <sstream>
#include <vector>

namespace {

struct SText {
    std::uint32_t gruppe;
    std::uint32_t nummer;
    std::u16string text;
};

std::vector<SText> LiesTexte() {
    std::vector<SText> texte;
    std::istringstream datei(NPlattform::LiesDatei(NPlattform::FindeDatenDatei("Texte\\L10n.txt")).value_or(""));
    for (std::string zeile; std::getline(datei, zeile);) {
        const std::size_t punkt = zeile.find('.');
        const std::size_t gleich = zeile.find('=');
        // Without a dot, punkt is npos and so greater than gleich, which drops the line; a dot
        // that comes only in the text does the same.
        if (zeile.starts_with('#') || gleich == zeile.npos || punkt > gleich) continue;
        texte.push_back({static_cast<std::uint32_t>(LiesGanzzahl(zeile)),
                         static_cast<std::uint32_t>(LiesGanzzahl(zeile.substr(punkt + 1))),
                         AusUtf8(zeile.substr(gleich + 1))});
    }
    return texte;
}

const std::vector<SText>& Texte() {
    static const std::vector<SText> texte = LiesTexte();
    return texte;
}

// The -1 from GetHandle becomes the largest size_t here and fails the range test.
bool Passt(std::size_t handle, std::uint32_t gruppe, std::uint32_t nummer) {
    return handle < Texte().size() && Texte()[handle].gruppe == gruppe && Texte()[handle].nummer == nummer;
}

} // namespace

int CL10nLib::GetHandle(std::uint32_t gruppe, std::uint32_t nummer) const {
    for (std::size_t handle = 0; handle < Texte().size(); ++handle) {
        if (Passt(handle, gruppe, nummer)) return static_cast<int>(handle);
    }
    return -1;
}

std::u16string CL10nLib::GetText(std::uint32_t gruppe, std::uint32_t nummer, int handle) const {
    return Passt(handle, gruppe, nummer) ? Texte()[handle].text : std::u16string();
}

CL10nLib& LibIf() {
    static CL10nLib bibliothek;
    return bibliothek;
}
