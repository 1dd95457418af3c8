#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The small files that the front end reads and writes beside the game's own. Each is opened once and its kind asked of
// the open file, never of its name again: a pipe, a device or a folder under the name is turned away without waiting.

/// The whole of a regular file; nothing for any other kind, or when it cannot be read. A link is followed only when
/// `folgeLink` says so: the name is then the link's to choose.
std::optional<std::string> LiesRegulaereDatei(const std::string& pfad, bool folgeLink);
/// Writes a regular file of that name, or makes one; a link, a pipe or a device under the name is left as it is, and
/// nothing is written.
bool SchreibeRegulaereDatei(const std::string& pfad, std::string_view inhalt);

/// The seed that began the game of a savegame, which the front end keeps beside it; nothing when there is none. The
/// file belongs to the savegame, so it is read where it stands and never through a link that leads elsewhere.
std::optional<std::uint32_t> GespeicherterSeed(const std::string& spielstand);
bool SpeichereSeed(const std::string& spielstand, std::uint32_t seed);
