#pragma once

#include "spielkern/LaenderTyp.h"

#include <optional>
#include <string_view>

/// The three-letter code of a country type; empty for a type that does not exist.
std::string_view Laendercode(NSpielkern_dll::LaenderTyp typ);
/// The country type of a code in capitals or small letters.
std::optional<NSpielkern_dll::LaenderTyp> LaenderTypVonCode(std::string_view code);
