/*
 * Turns UTF-16 into UTF-8 by reading one code point at a time, joining surrogate pairs, and
 * writing it as one to four bytes. The pointer overload hands on to the string one and gives an
 * empty string for null.
 */
#include "Text.h"

std::string Utf8(const std::u16string& text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t zeichen = text[i];
        if (zeichen >= 0xD800 && zeichen < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the ++i consumes the
            // low half, which would otherwise be read again as a lone one.
            zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (zeichen >= 0xD800 && zeichen < 0xE000) {
            // UTF-8 has no form for half a pair, so U+FFFD stands in.
            zeichen = 0xFFFD;
        }
        if (zeichen < 0x80) {
            ergebnis += static_cast<char>(zeichen);
        } else if (zeichen < 0x800) {
            ergebnis += static_cast<char>(0xC0 | zeichen >> 6);
            ergebnis += static_cast<char>(0x80 | (zeichen & 0x3F));
        } else if (zeichen < 0x10000) {
            ergebnis += static_cast<char>(0xE0 | zeichen >> 12);
            ergebnis += static_cast<char>(0x80 | (zeichen >> 6 & 0x3F));
            ergebnis += static_cast<char>(0x80 | (zeichen & 0x3F));
        } else {
            ergebnis += static_cast<char>(0xF0 | zeichen >> 18);
            ergebnis += static_cast<char>(0x80 | (zeichen >> 12 & 0x3F));
            ergebnis += static_cast<char>(0x80 | (zeichen >> 6 & 0x3F));
            ergebnis += static_cast<char>(0x80 | (zeichen & 0x3F));
        }
    }
    return ergebnis;
}

std::string Utf8(const char16_t* text) { return text ? Utf8(std::u16string(text)) : std::string(); }
