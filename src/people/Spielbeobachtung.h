#pragma once

#include <cstdint>

class CSpielbericht;

/// Completes a manager's order to watch the match and charges his club for the scout. His own matches cost nothing.
void WerteSpielbeobachtungAus(const CSpielbericht& spiel, std::int32_t userId, bool eigenesSpiel);
