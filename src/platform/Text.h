#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// Invalid sequences become U+FFFD.
std::u16string AusUtf8(std::string_view text);
/// A surrogate without its partner becomes U+FFFD.
std::string ZuUtf8(std::u16string_view text);
/// Code page 1252, which is Latin-1 but for 0x80 to 0x9f.
std::u16string AusAnsi(std::string_view text);
/// Back to code page 1252; a unit that it lacks becomes '?'.
std::string ZuAnsi(std::u16string_view text);
/// Each byte becomes one unit, sign-extended; Verengt keeps each unit's low byte and so undoes it.
std::u16string Erweitert(std::string_view text);
std::string Verengt(std::u16string_view text);

/// Small letters for Latin, Greek and Cyrillic capitals; other units stay.
char16_t Klein(char16_t zeichen);
std::u16string Klein(std::u16string_view text);
/// These three change and compare ASCII letters only.
std::string Klein(std::string_view text);
std::string Gross(std::string_view text);
bool GleichOhneGrossKlein(std::string_view a, std::string_view b);

/// Like atoi and atof, whatever the locale; 0 for no number.
int LiesGanzzahl(std::string_view text);
double LiesKommazahl(std::string_view text);

/// The text in a fixed-size field, up to its first 0 or the field's end.
template <class Zeichen, std::size_t N>
std::basic_string<Zeichen> AusFeld(const Zeichen (&feld)[N]) {
    const std::basic_string_view<Zeichen> alles(feld, N);
    return std::basic_string<Zeichen>(alles.substr(0, alles.find(Zeichen{})));
}

/// Fills a fixed-size field with as much of the text as leaves room for a 0, and zeros.
template <class Zeichen, std::size_t N>
void InFeld(Zeichen (&feld)[N], std::type_identity_t<std::basic_string_view<Zeichen>> text) {
    for (std::size_t i = 0; i < N; ++i) feld[i] = i + 1 < N && i < text.size() ? text[i] : Zeichen{};
}

/// One argument of Format or FormatW.
struct SFormatArgument {
    enum class Art {
        Ganzzahl,
        Kommazahl,
        Text,
        Weittext
    };

    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    SFormatArgument(T wert) : art(Art::Ganzzahl), breit(sizeof(T) > 4), ganzzahl(static_cast<std::int64_t>(wert)) {}
    SFormatArgument(double wert) : art(Art::Kommazahl), kommazahl(wert) {}
    SFormatArgument(std::string_view wert) : art(Art::Text), text(wert) {}
    SFormatArgument(std::u16string_view wert) : art(Art::Weittext), weittext(wert) {}
    SFormatArgument(const char* wert) : SFormatArgument(std::string_view(wert ? wert : "")) {}
    SFormatArgument(const char16_t* wert) : SFormatArgument(std::u16string_view(wert ? wert : u"")) {}
    SFormatArgument(const std::string& wert) : SFormatArgument(std::string_view(wert)) {}
    SFormatArgument(const std::u16string& wert) : SFormatArgument(std::u16string_view(wert)) {}

    Art art;
    bool breit = false;
    std::int64_t ganzzahl = 0;
    double kommazahl = 0;
    std::string_view text;
    std::u16string_view weittext;
};

/// What FormatW and Format call: each conversion takes the next argument, and one without an argument gives nothing.
std::u16string Formatiere(std::u16string_view format, std::initializer_list<SFormatArgument> argumente);

/// printf for wide text, type-safe and without locale: %s and %S both take an 8-bit or a wide text.
template <class... T>
std::u16string FormatW(std::u16string_view format, const T&... argumente) {
    return Formatiere(format, {SFormatArgument(argumente)...});
}

/// The same for 8-bit text.
template <class... T>
std::string Format(std::string_view format, const T&... argumente) {
    return ZuAnsi(FormatW(AusAnsi(format), argumente...));
}
