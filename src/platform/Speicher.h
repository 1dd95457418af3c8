#pragma once

#include <cstddef>

namespace NPlattform {

/// The size of a large page of memory.
constexpr std::size_t GROSSSEITE = std::size_t{2} << 20;

/// Zeroed memory of `bytes` (a multiple of GROSSSEITE) that starts on a large page, which the system is asked to back
/// with large pages: walks over many long-lived objects then miss fewer address translations. Null when the system
/// gives none. Nothing else in the process is affected.
void* HoleGrossseiten(std::size_t bytes);
/// Returns memory from HoleGrossseiten.
void GibGrossseiten(void* speicher, std::size_t bytes) noexcept;

} // namespace NPlattform
