#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Appends the data as one zlib stream; false, with nothing appended, when zlib fails.
bool HaengeKomprimiertAn(std::vector<std::uint8_t>& ziel, std::span<const std::uint8_t> daten, int stufe);

/// Inflates a zlib stream of at most `laenge` plain bytes. A length that the stream cannot have is refused unallocated.
std::optional<std::vector<std::uint8_t>> Entpackt(std::span<const std::uint8_t> daten, std::size_t laenge);
