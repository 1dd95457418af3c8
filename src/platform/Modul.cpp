#include "platform/Modul.h"

#include <filesystem>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace NPlattform {
namespace {

/// The shared library or program that this code is linked into.
fs::path EigeneDatei() {
    Dl_info info{};
    std::error_code fehler;
    dladdr(reinterpret_cast<void*>(&EigeneDatei), &info);
    const fs::path geladenAls = info.dli_fname ? info.dli_fname : "";
    const bool bibliothek = geladenAls.filename().string().find(".so") != std::string::npos;
    return fs::canonical(bibliothek ? geladenAls : "/proc/self/exe", fehler);
}

// Found while the library is loaded: a relative path would mean something else once the working folder has changed.
const std::string g_strInstallation = EigeneDatei().parent_path().parent_path();

} // namespace

std::string InstallationsOrdner() { return g_strInstallation; }

void* LadeModul(const char* name) {
    const std::string pfad = g_strInstallation + "/lib/lib" + fs::path(name).stem().string() + ".so";
    return dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindeFunktion(void* modul, const char* name) { return dlsym(modul, name); }

void TeileSymbole(void* funktion) {
    Dl_info info{};
    if (dladdr(funktion, &info)) dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL | RTLD_NODELETE);
}

bool GibModulFrei(void* modul) { return dlclose(modul) == 0; }

} // namespace NPlattform
