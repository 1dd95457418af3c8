/*
 * Fills a city from its world database record and uses one field list for both saving and loading,
 * so the order there is the savegame layout. The name is held only as a text table key.
 */
#include "world/City.h"

#include "foundation/Archiv.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "worldgen/WeltDaten.h"

void CCity::InitAusDatensatz(const SDBCity& datensatz) {
    m_iDBId = datensatz.m_iKey;
    m_u8AttributA = datensatz.m_u8AttributA;
    m_u8AttributB = datensatz.m_u8AttributB;
    m_Position = {datensatz.m_iX, datensatz.m_iY};
    SetName(datensatz.m_wstrName);
    // The registry's second key, m_iDBId, has just changed, so its index is discarded.
    Verwaltung<CCity>().VerwirfIndex();
}

const std::u16string& CCity::GetName() const { return TextVon(TextArt::Land, m_u32Name); }

void CCity::SetName(const std::u16string& name) { m_u32Name = TextKey(TextArt::Land, name); }

template <class Archiv>
void CCity::Felder(Archiv& a) {
    a.Tag(SpielstandTag::City);
    a(m_iId, m_iDBId, m_u8AttributA, m_u8AttributB, m_u32Name, m_Position.x, m_Position.y);
}

void CCity::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CCity::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
