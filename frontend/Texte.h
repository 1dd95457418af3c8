#pragma once

#include <string>

/// The display text of a key that the library asks for; the key itself when the table lacks it.
std::u16string Anzeigetext(const std::string& schluessel);
