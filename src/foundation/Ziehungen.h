#pragma once

#include "foundation/Random.h"
#include "platform/System.h"

#include <cstdint>

/// While one lives, draws go on as usual; when it ends, the game's generator and the C generator stand again where
/// they stood when it began. For a front end's look at something that the game works out with a draw: the look gets
/// its answer, and the game's random numbers, and so the rest of the game, stay as they would have been without it.
class CZiehungenZurueck {
public:
    CZiehungenZurueck() : m_Spiel(*GetRandom()), m_u32C(NPlattform::RandZustand()) {}
    ~CZiehungenZurueck() {
        *GetRandom() = m_Spiel;
        NPlattform::srand(m_u32C);
    }
    CZiehungenZurueck(const CZiehungenZurueck&) = delete;
    CZiehungenZurueck& operator=(const CZiehungenZurueck&) = delete;

private:
    CRandom m_Spiel;
    std::uint32_t m_u32C;
};
