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
    static constexpr std::uint32_t VERSION = 6000036;
    static constexpr std::uint32_t AELTESTE_VERSION = 6000020;
    /// From this version on the header says, behind the version, that the file ends with a checksum; a file that says
    /// so and ends without one has been cut.
    static constexpr std::uint32_t VERSION_MIT_PRUEFSUMME = 6000026;
    /// The word that says so: "CRC ", which no difficulty setting of an older header, standing there, can be.
    static constexpr std::uint32_t PRUEFSUMME_FOLGT = 0x20435243;

    void Reset() { *this = CSavegameHeader(); }
    void Save(CSpielstand* spielstand) const;
    /// False when the magic is wrong. A header that is cut short, or of a version that announces a checksum and does
    /// not, shows in the stream's load result.
    bool Load(CSpielstand* spielstand);

    std::uint32_t m_u32Datum = 0; ///< The day number of the game date.
    std::int32_t m_iEinstellung = -1;
    std::uint32_t m_u32Version = VERSION;
    /// Whether the header read says that its file ends with a checksum; a header written says so from
    /// VERSION_MIT_PRUEFSUMME on.
    bool m_bEndetMitPruefsumme = false;
    std::vector<SSavegameEintrag> m_vEintraege;
};
