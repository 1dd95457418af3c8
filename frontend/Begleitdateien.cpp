/*
 * Reads and writes small files whole, and keeps a savegame's seed as decimal text in a file named
 * after it. Reader and writer both get their handle from OeffneRegulaer and close it themselves;
 * the seed functions build the name and convert the number. Failures come back as nullopt or
 * false, without a reason.
 */
#include "Begleitdateien.h"

#include <cctype>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The handle of a regular file, opened without waiting for a pipe; -1 for any other kind.
int OeffneRegulaer(const std::string& pfad, int art) {
    // Without O_NONBLOCK, opening a pipe could wait for its other end; the flag is taken off again
    // below, so that the callers' reads and writes block as usual.
    const int handle = open(pfad.c_str(), art | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle < 0) return -1;
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(handle);
        return -1;
    }
    return handle;
}

std::string SeedDatei(const std::string& spielstand) { return spielstand + ".seed"; }

} // namespace

std::optional<std::string> LiesRegulaereDatei(const std::string& pfad, bool folgeLink) {
    const int handle = OeffneRegulaer(pfad, O_RDONLY | (folgeLink ? 0 : O_NOFOLLOW));
    if (handle < 0) return std::nullopt;
    std::string inhalt;
    char puffer[4096];
    for (;;) {
        const ssize_t gelesen = read(handle, puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) continue;
        // Zero marks the end of the file, so an empty file gives an empty string, not nullopt; an
        // error discards what was read so far.
        if (gelesen <= 0) {
            close(handle);
            return gelesen == 0 ? std::optional(std::move(inhalt)) : std::nullopt;
        }
        inhalt.append(puffer, static_cast<std::size_t>(gelesen));
    }
}

bool SchreibeRegulaereDatei(const std::string& pfad, std::string_view inhalt) {
    // Emptied only once it is known to be a regular file: a link's file is never touched.
    const int handle = OeffneRegulaer(pfad, O_WRONLY | O_CREAT | O_NOFOLLOW);
    if (handle < 0) return false;
    bool gelungen = ftruncate(handle, 0) == 0;
    for (std::size_t geschrieben = 0; gelungen && geschrieben < inhalt.size();) {
        const ssize_t n = write(handle, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        gelungen = n > 0;
        if (gelungen) geschrieben += static_cast<std::size_t>(n);
    }
    // close stands first so that the handle is released after a failed write too.
    return close(handle) == 0 && gelungen;
}

std::optional<std::uint32_t> GespeicherterSeed(const std::string& spielstand) {
    const std::optional<std::string> text = LiesRegulaereDatei(SeedDatei(spielstand), false);
    if (!text) return std::nullopt;
    const char* anfang = text->data();
    const char* const ende = anfang + text->size();
    while (anfang != ende && std::isspace(static_cast<unsigned char>(*anfang))) ++anfang;
    std::uint32_t seed = 0;
    // Parsing stops at the newline that SpeichereSeed adds; an empty text, a minus sign or a
    // number above 4294967295 gives nullopt.
    if (std::from_chars(anfang, ende, seed).ec != std::errc()) return std::nullopt;
    return seed;
}

bool SpeichereSeed(const std::string& spielstand, std::uint32_t seed) {
    return SchreibeRegulaereDatei(SeedDatei(spielstand), std::to_string(seed) + "\n");
}
