#pragma once

#include "spielkern/Export.h"

/// A counted reference to a player: while one exists, he is not deleted. Releasing the last reference to a player who
/// has become deletable deletes him.
class SPIELKERN_API CSpielerReferenz final {
public:
    CSpielerReferenz() = default;
    explicit CSpielerReferenz(int id) { *this = id; }
    CSpielerReferenz(const CSpielerReferenz& andere) { *this = andere.m_iSpielerId; }
    CSpielerReferenz& operator=(const CSpielerReferenz& andere) { return *this = andere.m_iSpielerId; }
    /// A moved reference takes the other's count with it and leaves the other empty: a list that grows moves its
    /// references without counting each player up and down.
    CSpielerReferenz(CSpielerReferenz&& andere) noexcept : m_iSpielerId(andere.m_iSpielerId) {
        andere.m_iSpielerId = -1;
    }
    CSpielerReferenz& operator=(CSpielerReferenz&& andere) noexcept {
        if (this == &andere) return *this;
        const int bisher = m_iSpielerId;
        m_iSpielerId = andere.m_iSpielerId;
        andere.m_iSpielerId = -1;
        _SpielerFreigeben(bisher);
        return *this;
    }
    /// Holds that player instead; -1 empties the reference.
    CSpielerReferenz& operator=(int id);
    ~CSpielerReferenz() { _SpielerFreigeben(m_iSpielerId); }

    /// The player's ID, -1 for an empty reference.
    operator int() const { return m_iSpielerId; }

    /// Whether no reference holds that player.
    static bool DarfSpielerGeloeschtWerden(int id);
    /// Forgets all counts.
    static void Freigeben();

private:
    static void _SpielerFreigeben(int id);

    int m_iSpielerId = -1;
};
