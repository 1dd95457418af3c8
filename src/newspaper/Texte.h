#pragma once

#include "platform/Text.h"

#include <string>
#include <vector>

/// Asks the front end for the display text of a key.
std::u16string GetLokaText(const std::string& schluessel);

/// A text of the localisation library.
std::u16string GetL10nText(std::uint32_t nummer, std::uint32_t gruppe);

/// Replaces %1, %2 and so on by the parameters, and %% by one percent sign. Inserted texts are not searched.
std::u16string ReplacePlatzhalter(std::u16string text, const std::vector<std::u16string>& parameter);

inline std::u16string ZahlAlsText(int zahl) { return FormatW(u"%d", zahl); }
