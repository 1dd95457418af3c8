// Shared by the examples: the library's texts are UTF-16, and the terminal's are UTF-8.
#pragma once

#include <string>
#include <string_view>

// Each pass takes one code point, joining a surrogate pair first, and appends one to four bytes by
// its size.
inline std::string Utf8(std::u16string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bound on i + 1 keeps the read inside the text, and ++i consumes the second half:
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else if (c < 0x800) {
            // For example, 0xFC becomes C3 BC.
            aus += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            aus += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            aus += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                    static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return aus;
}
