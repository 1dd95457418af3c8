/*
 * Turns keys and numbers into display text and fills the placeholders in it. One path sends a
 * request object by signal and reads the answer back from it, another asks the localisation
 * library. ReplacePlatzhalter then works on the finished string, with digits of many scripts read
 * through one table of zeros.
 */
#include "newspaper/Texte.h"

#include "game/Logik.h"
#include "game/Signal.h"
#include "platform/L10n.h"

namespace {

/// The digit 0 of each block of ten decimal digits in the basic plane, whatever the script.
constexpr char16_t NULLEN[] = {u'0',   0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                               0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                               0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                               0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

int Ziffernwert(char16_t zeichen) {
    for (const char16_t null : NULLEN)
        if (zeichen >= null && zeichen <= null + 9) return zeichen - null;
    return -1;
}

} // namespace

std::u16string GetLokaText(const std::string& schluessel) {
    if (schluessel.empty()) return {};
    CLokaToolStr anfrage(schluessel);
    // The signal carries a pointer to this local object, so the answer has to be in it before the
    // function returns.
    GetSignal()->SendeSignal(Signal::Textanfrage, &anfrage);
    GetLogik()->HalteEreignisseAn();
    return anfrage.m_wstrText;
}

std::u16string GetL10nText(std::uint32_t nummer, std::uint32_t gruppe) {
    return LibIf().GetText(gruppe, nummer, LibIf().GetHandle(gruppe, nummer));
}

std::u16string ReplacePlatzhalter(std::u16string text, const std::vector<std::u16string>& parameter) {
    for (std::size_t position = text.find(u'%'); position != text.npos; position = text.find(u'%', position)) {
        std::size_t ende = position + 1;
        // The number is capped at one more than the parameter count, so a long run of digits
        // cannot overflow. With two parameters, %12 goes from 1 to min(12, 3) = 3, matches none
        // and stays in the text.
        std::size_t nummer = 0;
        for (; ende < text.size() && Ziffernwert(text[ende]) != -1; ++ende)
            nummer = std::min(10 * nummer + Ziffernwert(text[ende]), parameter.size() + 1);
        if (nummer >= 1 && nummer <= parameter.size()) {
            text.replace(position, ende - position, parameter[nummer - 1]);
            position += parameter[nummer - 1].size();
        } else if (++position < text.size() && text[position] == u'%') {
            // Drops the second sign and searches on behind the first, so %%1 becomes a literal %1.
            text.erase(position, 1);
        }
    }
    return text;
}
