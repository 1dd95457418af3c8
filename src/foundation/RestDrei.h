#pragma once

#include <cstdint>
#include <span>

/// Each word mod 3, as the generator's batched draws of Modulo(3) reduce them; `ziel` holds at least as many.
void RestDrei(std::span<const std::uint32_t> woerter, std::span<int> ziel);
