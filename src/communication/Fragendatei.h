#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "platform/Text.h"
#include "spielkern/Interview.h"

/// A line of a question file: KEYWORD = value, and for an effect its amount.
struct SFragenzeile {
    enum class Wort {
        Kategorie,
        Frage,
        Parameter,
        Antwort,
        Auswirkung,
        Text,
        Person,
        Zeitungsmeldung
    };

    Wort wort = Wort::Kategorie;
    std::string wert;
    int betrag = 0;
    /// False for an effect whose amount is refused: the line adds no effect, but is still the keyword line
    /// that came last.
    bool gilt = true;
};

/// Hands every line that begins with a keyword, in any letter case, to `lies`. A missing file has no lines.
template <class Leser>
void LiesFragendatei(const char* name, Leser lies) {
    constexpr std::array<std::string_view, 8> kWoerter{"KATEGORIE",  "FRAGE", "PARAMETER", "ANTWORT",
                                                       "AUSWIRKUNG", "TEXT",  "PERSON",    "ZEITUNGSMELDUNG"};
    constexpr std::size_t kFeldlaenge = 260;
    CIniFile datei;
    if (!datei.Open(name)) return;
    bool verstanden = false;
    while (datei.NextLine()) {
        std::string wort;
        std::string gleich;
        datei.ReadString(wort, kFeldlaenge);
        const auto treffer = std::find(kWoerter.begin(), kWoerter.end(), Gross(wort));
        if (treffer == kWoerter.end()) continue;
        SFragenzeile zeile;
        zeile.wort = static_cast<SFragenzeile::Wort>(treffer - kWoerter.begin());
        datei.ReadString(gleich, kFeldlaenge);
        datei.ReadString(zeile.wert, kFeldlaenge);
        if (zeile.wort == SFragenzeile::Wort::Auswirkung) {
            datei.ReadInt(&zeile.betrag);
            if (!SAuswirkung::IstBetrag(zeile.betrag)) {
                DebugLog("The data file %s refuses the effect %s of %i", name, zeile.wert, zeile.betrag);
                zeile.gilt = false;
            }
        }
        verstanden = true;
        lies(zeile);
    }
    if (!verstanden) DebugLog("The data file %s has no line that begins with a keyword", name);
}
