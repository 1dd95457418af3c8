#pragma once

#include <string>

/// UTF-8 for printing and for the report.
std::string Utf8(const std::u16string& text);
std::string Utf8(const char16_t* text);
