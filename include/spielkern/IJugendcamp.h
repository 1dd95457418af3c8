#pragma once

#include <cstdint>

struct SJugendcampWerte {
    std::int32_t m_iPreis = 0;
    std::int32_t m_iUnterhalt = 0;
    std::uint8_t m_u8Stufe = 0;
};

/// A camp at which a human manager's club looks for young talent.
class IJugendcamp {
public:
    /// Price and upkeep of the camp kinds 1 to 6; any other kind leaves both as they are.
    virtual void GetBetraege(int art, int& preis, int& unterhalt) const = 0;
    virtual int GetPreis() const = 0;
    virtual int GetUnterhalt() const = 0;
    virtual const SJugendcampWerte& GetWerte() const = 0;
    virtual ~IJugendcamp() = default;
};
