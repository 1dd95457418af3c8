#pragma once

#include "foundation/Archiv.h"
#include "foundation/Basis.h"
#include "foundation/Block.h"
#include "spielkern/IPerson.h"

class CLand;

/// A person's portrait and face features. A player is one; other persons hold one once they need it.
class CAussehen : public IAussehen {
public:
    SPIELKERN_AUS_BLOECKEN(CAussehen)

    std::u16string GetBildName() const override;
    std::uint8_t GetMerkmalC() const override { return m_u8MerkmalC; }
    std::uint32_t GetTyp() const override { return m_u8Typ; }
    std::uint32_t GetMerkmalA() const override { return m_u8MerkmalA; }
    std::uint32_t GetMerkmalB() const override { return m_u8MerkmalB; }

    void SetBildName(const std::u16string& name);
    void SetMerkmale(int typ, int merkmalA, int merkmalB, int merkmalC);
    /// Draws a face for someone from that country (null: the game's default country), without a portrait.
    void Erzeuge(const CLand* land);

    template <class Archiv>
    void AussehenFelder(Archiv& a) {
        a(m_u32BildName, Bits<std::uint8_t>(Bit<3>(m_u8Typ), Bit<4>(m_u8MerkmalA)),
          Bits<std::uint8_t>(Bit<3>(m_u8MerkmalB), Bit<3>(m_u8MerkmalC)));
    }

private:
    std::uint32_t m_u32BildName = 0;
    std::uint8_t m_u8Typ = 0;
    std::uint8_t m_u8MerkmalA = 13;
    std::uint8_t m_u8MerkmalB = 4;
    std::uint8_t m_u8MerkmalC = 0;
};
SPIELKERN_KONKRET(IAussehen, CAussehen);
