#pragma once

#include <string>

namespace NPlattform {

/// The folder above the one that holds this code: it has lib/ and share/spielkern/ in it.
std::string InstallationsOrdner();

/// Loads a module that lies beside the library, by a name such as "DBInterface.dll"; null on failure.
void* LadeModul(const char* name);
/// A function that the module exports with C linkage; null when it has none of that name.
void* FindeFunktion(void* modul, const char* name);
/// Unloads a module that LadeModul gave; false when the system refuses.
bool GibModulFrei(void* modul);
/// Keeps the library that holds this function loaded for good, and shows its symbols to modules loaded later.
void TeileSymbole(void* funktion);

} // namespace NPlattform
