/*
 * Converts text between UTF-8, UTF-16 and code page 1252, changes case, reads numbers and carries
 * out printf-like formatting. The conversions that map one unit to one unit share Umgesetzt, while
 * those to and from UTF-8 change the length and go their own way. Formatiere walks the format, has
 * LiesPlatzhalter take each conversion apart and hands it with its argument to AlsText, which
 * passes numbers on to AlsZahl. Nothing here keeps state between calls.
 */
#include "platform/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Indexed by the byte less 0x80, so it must hold exactly 32 units. The five bytes to which the
// code page gives no character stand for themselves, so that they survive the way there and back.
constexpr std::u16string_view ANSI_AB_0X80 = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

std::string_view OhneVorspann(std::string_view text) {
    // For a text of nothing but blanks the search gives npos; the minimum turns that into removing
    // the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    // std::from_chars takes a minus but no plus. In "+-5" the plus stays, so that the text is no
    // number instead of becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// One conversion of a format: %[flags][width][.precision][length]type.
struct SPlatzhalter {
    std::string flags;
    // A width of 0 pads nothing, a precision of -1 means that none was given, and a type of 0 that
    // the format ended too early.
    int breite = 0;
    int genauigkeit = -1;
    char typ = 0;
};

// Leaves i on the first unit that is no digit, and gives 0 where there is none. The cap of 200,
// applied at each digit, prevents overflow and bounds what AlsZahl must fit into its buffer: the
// largest double with 200 decimals takes 511 characters with its sign.
int LiesZiffern(std::u16string_view format, std::size_t& i) {
    int zahl = 0;
    for (; i < format.size() && format[i] >= u'0' && format[i] <= u'9'; ++i)
        zahl = std::min(zahl * 10 + format[i] - u'0', 200);
    return zahl;
}

// Expects i just past the percent sign and leaves it past the type. From "%-5.2f" come the flags
// "-", width 5, precision 2 and type 'f'.
SPlatzhalter LiesPlatzhalter(std::u16string_view format, std::size_t& i) {
    const auto stehtAuf = [&](std::u16string_view zeichen) {
        return i < format.size() && zeichen.find(format[i]) != zeichen.npos;
    };
    SPlatzhalter platzhalter;
    while (stehtAuf(u"-+ #0")) platzhalter.flags += static_cast<char>(format[i++]);
    platzhalter.breite = LiesZiffern(format, i);
    // A point without digits means precision 0, as in printf, because LiesZiffern then gives 0.
    if (stehtAuf(u".")) platzhalter.genauigkeit = LiesZiffern(format, ++i);
    // Length marks are skipped without being stored: the argument itself knows whether it is wider
    // than 32 bits.
    if (format.substr(i).starts_with(u"I64")) i += 3;
    while (stehtAuf(u"hlz")) ++i;
    if (i < format.size()) platzhalter.typ = static_cast<char>(format[i++]);
    return platzhalter;
}

std::u16string AlsZahl(const SPlatzhalter& platzhalter, const SFormatArgument& argument) {
    const auto istTyp = [&](std::string_view typen) { return typen.find(platzhalter.typ) != typen.npos; };
    // Width and precision are passed as arguments through the stars; snprintf treats a negative
    // precision as none given.
    const std::string kopf = "%" + platzhalter.flags + "*.*";
    char puffer[640];
    if (argument.art == SFormatArgument::Art::Kommazahl || istTyp("feEgG")) {
        // An argument fills only one of the two numbers and leaves the other 0, so the sum is its
        // value whichever kind it is.
        const double wert = argument.kommazahl + static_cast<double>(argument.ganzzahl);
        const std::string format = kopf + (istTyp("feEgG") ? platzhalter.typ : 'g');
        std::snprintf(puffer, sizeof puffer, format.c_str(), platzhalter.breite, platzhalter.genauigkeit, wert);
        // snprintf writes the decimal separator of the current locale; a comma is turned back into
        // a point.
        std::replace(puffer, puffer + std::char_traits<char>::length(puffer), ',', '.');
    } else {
        const bool ohneVorzeichen = istTyp("uxXo");
        long long wert = argument.ganzzahl;
        // Cuts a narrow argument to 32 bits and reads them as the type asks: -1 under %x gives
        // ffffffff, not sixteen digits, and an unsigned 4294967295 under %d gives -1.
        if (!argument.breit) wert = ohneVorzeichen ? wert & UINT32_MAX : static_cast<std::int32_t>(wert);
        // The value is always passed as a long long, so "ll" must stand here whatever length the
        // format named. Types other than u, x, X and o print as signed decimals.
        const std::string format = kopf + "ll" + (ohneVorzeichen ? platzhalter.typ : 'd');
        std::snprintf(puffer, sizeof puffer, format.c_str(), platzhalter.breite, platzhalter.genauigkeit, wert);
    }
    return AusAnsi(puffer);
}

std::u16string AlsText(const SPlatzhalter& platzhalter, const SFormatArgument& argument) {
    std::u16string text;
    if (argument.art == SFormatArgument::Art::Text)
        text = AusAnsi(argument.text);
    else if (argument.art == SFormatArgument::Art::Weittext)
        text = argument.weittext;
    else if (platzhalter.typ == 'c')
        text = static_cast<char16_t>(argument.ganzzahl);
    else
        return AlsZahl(platzhalter, argument);

    // A precision of -1 becomes the largest size_t, so the whole text stays; with "%.3s", "Velka"
    // becomes "Vel".
    text = text.substr(0, static_cast<std::size_t>(platzhalter.genauigkeit));
    // Subtracted as int, so that a text longer than the width gives a negative number, which
    // becomes 0, and not a huge unsigned one. "ab" under "%5s" gets three blanks in front.
    const std::u16string rand(std::max(platzhalter.breite - static_cast<int>(text.size()), 0), u' ');
    return platzhalter.flags.find('-') == std::string::npos ? rand + text : text + rand;
}

/// A character beyond U+FFFF takes two units, a surrogate pair.
bool IstVordereHaelfte(std::uint32_t einheit) { return einheit >= 0xd800 && einheit <= 0xdbff; }
bool IstHintereHaelfte(std::uint32_t einheit) { return einheit >= 0xdc00 && einheit <= 0xdfff; }

// The parameter type of funktion decides how a char is read: std::uint8_t makes byte 0xE4 228,
// std::int8_t makes it -28. The result has as many units as the text.
template <class Ziel, class Quelle, class Funktion>
Ziel Umgesetzt(Quelle text, Funktion funktion) {
    Ziel ergebnis(text.size(), 0);
    for (std::size_t i = 0; i < text.size(); ++i)
        ergebnis[i] = static_cast<typename Ziel::value_type>(funktion(text[i]));
    return ergebnis;
}

} // namespace

std::u16string AusUtf8(std::string_view text) {
    std::string gueltig;
    // The blank ends a sequence that is cut short at the text's end.
    const std::string mitEnde = std::string(text) + ' ';
    utf8::replace_invalid(mitEnde.begin(), mitEnde.end(), std::back_inserter(gueltig));
    std::u16string ergebnis;
    // The blank is no continuation byte, so it is still the last byte after the repair and is
    // dropped here. The unchecked conversion needs valid input, which the repair has just
    // produced.
    utf8::unchecked::utf8to16(gueltig.begin(), gueltig.end() - 1, std::back_inserter(ergebnis));
    return ergebnis;
}

std::string ZuUtf8(std::u16string_view text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t zeichen = text[i];
        if (IstVordereHaelfte(zeichen) && i + 1 < text.size() && IstHintereHaelfte(text[i + 1])) {
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0xF400 | 0x200 = 0xF600, and with
            // 0x10000 added U+1F600. The increment consumes the second half.
            zeichen = 0x10000 + ((zeichen & 0x3ff) << 10 | (text[++i] & 0x3ff));
        } else if (IstVordereHaelfte(zeichen) || IstHintereHaelfte(zeichen)) {
            // Only this one unit is replaced; the next is judged by itself and may still begin a
            // valid pair.
            zeichen = 0xfffd;
        }
        utf8::unchecked::append(zeichen, std::back_inserter(ergebnis));
    }
    return ergebnis;
}

std::u16string AusAnsi(std::string_view text) {
    return Umgesetzt<std::u16string>(text,
                                     [](std::uint8_t b) { return b >= 0x80 && b < 0xa0 ? ANSI_AB_0X80[b - 0x80] : b; });
}

std::string ZuAnsi(std::u16string_view text) {
    return Umgesetzt<std::string>(text, [](char16_t zeichen) -> std::size_t {
        // Units from 0x80 to 0x9f must go through the table too, as those bytes mean other
        // characters: U+0081 is found there, U+0080 is not and becomes '?'. The euro sign, at
        // place 0, gives 0x80.
        if (zeichen < 0x80 || (zeichen >= 0xa0 && zeichen <= 0xff)) return zeichen;
        const std::size_t platz = ANSI_AB_0X80.find(zeichen);
        return platz == ANSI_AB_0X80.npos ? '?' : 0x80 + platz;
    });
}

std::u16string Erweitert(std::string_view text) {
    // Byte 0xE4 becomes the unit 0xFFE4, whose low byte is still 0xE4; bytes below 0x80 keep their
    // value.
    return Umgesetzt<std::u16string>(text, [](std::int8_t b) { return b; });
}

std::string Verengt(std::u16string_view text) {
    return Umgesetzt<std::string>(text, [](char16_t zeichen) { return zeichen; });
}

char16_t Klein(char16_t c) {
    const auto liegtIn = [c](char16_t von, char16_t bis) { return c >= von && c <= bis; };
    // In these ranges the small letter lies 0x20 above its capital: U+00C4 becomes U+00E4. The
    // multiplication sign lies among the capitals and would turn into the division sign.
    if (liegtIn(u'A', u'Z') || (liegtIn(u'À', u'Þ') && c != u'×') || liegtIn(u'Α', u'Ω') || liegtIn(u'А', u'Я'))
        return c + 0x20;
    // Must come before the range below that contains it, where setting the lowest bit would give
    // the dotless i.
    if (c == u'İ') return u'i';
    if (c == u'Ÿ') return u'ÿ';
    // In Latin Extended-A each capital is followed by its small letter.
    if (liegtIn(u'Ā', u'ķ') || liegtIn(u'Ŋ', u'ŷ')) return c | 1;
    // Here the capitals have the odd codes: U+0139 becomes U+013A, while an even code, already a
    // small letter, stays.
    if (liegtIn(u'Ĺ', u'ň') || liegtIn(u'Ź', u'ž')) return c + (c & 1);
    return c;
}

std::u16string Klein(std::u16string_view text) {
    return Umgesetzt<std::u16string>(text, [](char16_t c) { return Klein(c); });
}

std::string Klein(std::string_view text) {
    return Umgesetzt<std::string>(text, [](char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; });
}

std::string Gross(std::string_view text) {
    return Umgesetzt<std::string>(text, [](char c) { return c >= 'a' && c <= 'z' ? c - 0x20 : c; });
}

bool GleichOhneGrossKlein(std::string_view a, std::string_view b) {
    // Comparing the sizes first spares the two lowered copies when the lengths differ.
    return a.size() == b.size() && Klein(a) == Klein(b);
}

int LiesGanzzahl(std::string_view text) {
    text = OhneVorspann(text);
    int wert = 0;
    // Without a number, from_chars leaves wert at 0, and whatever follows the digits is ignored:
    // "12abc" gives 12. A number too large for int goes to the limit on its own side, so
    // "-99999999999" gives INT32_MIN.
    if (std::from_chars(text.data(), text.data() + text.size(), wert).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT32_MIN : INT32_MAX;
    }
    return wert;
}

double LiesKommazahl(std::string_view text) {
    text = OhneVorspann(text);
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

std::u16string Formatiere(std::u16string_view format, std::initializer_list<SFormatArgument> argumente) {
    std::u16string ergebnis;
    // The arguments hold only views of their texts, which must live until this call returns.
    // Arguments left over at the end are ignored.
    const SFormatArgument* naechstes = argumente.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format[i++] != u'%') {
            ergebnis += format[i - 1];
            continue;
        }
        // i already stands past the percent sign here. "%%" is read as a conversion of type '%'
        // and uses up no argument.
        const SPlatzhalter platzhalter = LiesPlatzhalter(format, i);
        if (platzhalter.typ == '%')
            ergebnis += u'%';
        else if (naechstes != argumente.end())
            ergebnis += AlsText(platzhalter, *naechstes++);
    }
    return ergebnis;
}
