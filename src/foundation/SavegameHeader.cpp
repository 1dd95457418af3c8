#include "spielkern/SavegameHeader.h"

#include "foundation/Archiv.h"

template <class Archiv>
void Felder(Archiv& a, SSavegameEintrag& e) {
    a(e.m_strLoginName, e.m_u8Platz, e.m_u8Spieltag, e.m_iVereinsId, e.m_iPersonId);
    a(e.m_wstrNachname, e.m_wstrVorname, e.m_wstrVerein, e.m_wstrLiga, e.m_wstrNaechsterGegner);
}

void CSavegameHeader::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, MAGIC, m_u32Version, m_iEinstellung, m_u32Datum, m_vEintraege);
}

bool CSavegameHeader::Load(CSpielstand* spielstand) {
    m_vEintraege.clear();
    if (spielstand->ReadULong() != MAGIC) return false;
    Lies(spielstand, m_u32Version, m_iEinstellung, m_u32Datum, m_vEintraege);
    return true;
}
