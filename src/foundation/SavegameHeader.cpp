#include "spielkern/SavegameHeader.h"

#include "foundation/Archiv.h"

template <class Archiv>
void Felder(Archiv& a, SSavegameEintrag& e) {
    a(e.m_strLoginName, e.m_u8Platz, e.m_u8Spieltag, e.m_iVereinsId, e.m_iPersonId);
    a(e.m_wstrNachname, e.m_wstrVorname, e.m_wstrVerein, e.m_wstrLiga, e.m_wstrNaechsterGegner);
}

void CSavegameHeader::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, MAGIC, m_u32Version);
    if (m_u32Version >= VERSION_MIT_PRUEFSUMME) Schreibe(spielstand, PRUEFSUMME_FOLGT);
    Schreibe(spielstand, m_iEinstellung, m_u32Datum, m_vEintraege);
}

bool CSavegameHeader::Load(CSpielstand* spielstand) {
    m_vEintraege.clear();
    m_bEndetMitPruefsumme = false;
    if (spielstand->ReadULong() != MAGIC) return false;
    Lies(spielstand, m_u32Version);
    // The word behind the version is the announcement, or in an older header already its difficulty setting. An
    // announcement is believed whatever the version says, so that a file whose version was damaged is still held to
    // its checksum.
    const std::uint32_t folgt = spielstand->ReadULong();
    m_bEndetMitPruefsumme = folgt == PRUEFSUMME_FOLGT;
    if (m_bEndetMitPruefsumme)
        Lies(spielstand, m_iEinstellung);
    else if (m_u32Version >= VERSION_MIT_PRUEFSUMME)
        spielstand->Beschaedigt();
    else
        m_iEinstellung = static_cast<std::int32_t>(folgt);
    Lies(spielstand, m_u32Datum, m_vEintraege);
    return true;
}
