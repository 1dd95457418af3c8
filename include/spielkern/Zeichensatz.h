#pragma once

#include "spielkern/Export.h"

/// Converts n bytes of code page 1252 to UTF-16 and writes a terminating 0 at ziel[n].
SPIELKERN_API void CharToWChar(char16_t* ziel, const char* quelle, int n);
/// The reverse; a unit that the code page lacks becomes '?'.
SPIELKERN_API void WCharToChar(char* ziel, const char16_t* quelle, int n);
