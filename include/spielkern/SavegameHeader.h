#pragma once

#include "spielkern/Spielstand.h"

/// What a load screen shows of one human manager.
struct SSavegameEintrag {
    std::uint8_t m_u8Platz = 0xff;    ///< From 1.
    std::uint8_t m_u8Spieltag = 0xff; ///< The matchdays that his league has played.
    std::int32_t m_iPersonId = -1;
    std::int32_t m_iVereinsId = -1; ///< 0 when he has no club.
    std::string m_strLoginName;
    std::u16string m_wstrNachname;
    std::u16string m_wstrVorname;
    std::u16string m_wstrVerein;
    std::u16string m_wstrLiga;
    std::u16string m_wstrNaechsterGegner;
};

/// The beginning of a savegame, which can be read without loading the game.
class SPIELKERN_API CSavegameHeader final {
public:
    static constexpr std::uint32_t MAGIC = 0xFEEDBACC;
    static constexpr std::uint32_t VERSION = 6000025;
    static constexpr std::uint32_t AELTESTE_VERSION = 6000020;

    void Reset() { *this = CSavegameHeader(); }
    void Save(CSpielstand* spielstand) const;
    /// False when the magic is wrong. A header that is cut short shows in the stream's load result.
    bool Load(CSpielstand* spielstand);

    std::uint32_t m_u32Datum = 0; ///< The day number of the game date.
    std::int32_t m_iEinstellung = -1;
    std::uint32_t m_u32Version = VERSION;
    std::vector<SSavegameEintrag> m_vEintraege;
};
