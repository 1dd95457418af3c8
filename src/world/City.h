#pragma once

#include "foundation/SyncObject.h"

#include <cstdint>
#include <limits>
#include <string>

struct SDBCity;

/// A cell of a country's map.
struct SKartenpunkt {
    std::int32_t x = -1;
    std::int32_t y = -1;
};

/// The squared distance of two cells, taken without wrapping: a savegame's coordinates may lie anywhere in their
/// range, and a far city must not come out near. A distance beyond 64 bits is the largest.
constexpr std::uint64_t AbstandQuadrat(SKartenpunkt a, SKartenpunkt b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    const auto x2 = static_cast<std::uint64_t>(dx * dx);
    const auto y2 = static_cast<std::uint64_t>(dy * dy);
    return x2 + y2 < x2 ? std::numeric_limits<std::uint64_t>::max() : x2 + y2;
}

/// A city. The registry's second key is its ID in the world database.
class CCity final : public CSyncObject {
public:
    CCity() = default;
    explicit CCity(CSpielstand* spielstand) { Load(spielstand); }
    void InitAusDatensatz(const SDBCity& datensatz);

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    int GetLookupKey() const { return m_iDBId; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Keine, m_iId}; }
    const std::u16string& GetName() const;
    void SetName(const std::u16string& name);
    /// Its cell on its country's map.
    const SKartenpunkt& GetPosition() const { return m_Position; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    int m_iId = -1;
    int m_iDBId = -1;
    std::uint8_t m_u8AttributA = 0;
    std::uint8_t m_u8AttributB = 255;
    std::uint32_t m_u32Name = UINT32_MAX;
    SKartenpunkt m_Position;
};
