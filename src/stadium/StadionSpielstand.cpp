/*
 * Reads and writes a stadium in two forms: the full record of Save and Load, and the record of
 * changes of Pack and Unpack, led by a mask that says which optional fields follow. One template
 * per form serves both directions, so writer and reader cannot drift apart, and the order of its
 * fields is the format itself. After reading, either form has its values checked by
 * SindArtenMoeglich before the stadium is used further.
 */
#include "foundation/Archiv.h"
#include "stadium/Bauarbeiten.h"
#include "stadium/Stadion.h"

#include <algorithm>
#include <numeric>

namespace {

// Positions in the arrays of five, by the number of the category.
constexpr int KAT2 = KartenIndex(PlatzKategorie::SitzUeberdacht);
constexpr int KAT3 = KartenIndex(PlatzKategorie::StehUeberdacht);
constexpr int KAT4 = KartenIndex(PlatzKategorie::SitzOffen);
constexpr int KAT5 = KartenIndex(PlatzKategorie::StehOffen);
constexpr int KAT6 = KartenIndex(PlatzKategorie::Loge);

// Blocks are written whole, so one changed value in one block brings all of them into a record of
// changes.
template <class Archiv>
void Bloecke(Archiv& a, std::array<SStadionBlock, STADION_BLOECKE>& bloecke) {
    for (SStadionBlock& b : bloecke) {
        a(b.m_au8Stil, b.m_au8Rangsektionen, b.m_au8Erweiterung, b.m_au16Plaetze, b.m_au8Sitzplatz, b.m_au8Alter,
          b.m_u8Dach, b.m_u8Zustand, b.m_u8BlockWertA, b.m_u8BlockWertB, b.m_u8Anlage16, b.m_u8ImBau, b.m_u8Bauwochen,
          b.m_u32Baukosten, b.m_au8Loge, b.m_au8SektionWert);
    }
}

} // namespace

// Tells whether the values just read can be used as kinds, block numbers and section counts. It
// covers the roofs, corners, stages, measures and notices, and says nothing about amounts or
// dates.
bool CStadion::SindArtenMoeglich() const {
    const auto dach = [](const SStadionBlock& b) { return b.m_u8Dach <= LETZTE_DACHART; };
    const auto ecke = [](std::uint8_t fuellung) { return fuellung <= LETZTE_ECKENFUELLUNG; };
    // The stadium's own measures are the facilities 1 and 3 and the renewal of the pitch; a notice belongs to one
    // of them or to the works on one of the blocks.
    const auto massnahme = [](AnlagenArt art) {
        return IstEinsVon(art, AnlagenArt::Anlage1, AnlagenArt::Rasen, AnlagenArt::Anlage3);
    };
    // A notice on block works needs a valid block and no kind of facility; a notice on the stadium
    // needs one of its measures. A marker other than 0 or 1 is refused.
    const auto meldung = [&](const SBaumeldung& m) {
        return m.m_u8Blockarbeit == 1 ? IstBlock(m.m_u8Block) && m.m_eArt == AnlagenArt::Keine
                                      : m.m_u8Blockarbeit == 0 && massnahme(m.m_eArt);
    };
    // Sections fill a block from the pitch outward, and its tiers share them out in that order: a tier's count beyond
    // the sections built would make a tier, its height and its boxes of sections that are not there.
    const auto sektionen = [](const SStadionBlock& b) {
        // The first section without places ends the block; if there is none, all sections are
        // built. Places of 500, 400, 0 mean two sections, so the tiers must add up to 2. Places of
        // 500, 0, 400 fail because a section follows the gap.
        const auto* const ende = std::ranges::find(b.m_au16Plaetze, 0);
        const auto gebaut = static_cast<int>(ende - std::ranges::begin(b.m_au16Plaetze));
        return std::all_of(ende, std::ranges::end(b.m_au16Plaetze), [](std::uint16_t p) { return p == 0; }) &&
               std::accumulate(std::ranges::begin(b.m_au8Rangsektionen), std::ranges::end(b.m_au8Rangsektionen), 0) ==
                   gebaut;
    };
    return std::ranges::all_of(m_aBlock, dach) && std::ranges::all_of(m_aBlock, sektionen) &&
           std::ranges::all_of(m_au8Ecke, ecke) && m_u8NeuerDachtyp <= LETZTE_DACHART &&
           m_u8Anlage18Stufe <= LETZTE_ANLAGE18_STUFE &&
           std::ranges::all_of(m_vMassnahmen, massnahme, &SBaumassnahme::m_eArt) &&
           std::ranges::all_of(m_vMeldungen, meldung);
}

// Six switches share one byte, the first in the lowest position listed, so their order is part of
// the format. Both forms write them without asking the mask.
template <class Archiv>
void CStadion::AusbauFeld(Archiv& a) {
    a(Bits<std::uint8_t>(Bit<1>(m_bAnlage1), Bit<1>(m_bAnlage3), Bit<1>(m_bAnlage17), Bit<1>(m_bOval), Bit<1>(m_bWertD),
                         Bit<1>(m_bWertE)));
}

// The IDs stand at the front of the full record and are absent from the record of changes, which
// goes to a stadium that already has them.
template <class Archiv>
void CStadion::Felder(Archiv& a) {
    auto& zuschauer = m_au32ZuschauerKat;
    auto& dauerkarten = m_au32DauerkartenKat;
    a.Tag(SpielstandTag::Stadion);
    a(m_iVereinsId, m_iId, m_iDatenbankId);
    AusbauFeld(a);
    a(m_iReferenz);
    Bloecke(a, m_aBlock);
    a(m_u8Sonderblock, m_u8WertA, m_uiNameId, m_u8WertB, m_u8Anlage18Stufe, m_u8Rasenzustand, m_u8Wochenwert, m_u8Stil,
      m_au8Ecke, m_u8WertC);
    a(m_u32DauerkartenVerkauft, m_u8TerminWochen, m_u32Zuschauer, m_u32ZuschauerGast, m_u32ZuschauerHeim);
    // The categories follow the order of the format, 5, 4, 3, 2, 6, and not that of the array; a
    // loop over the array would swap the figures of existing records.
    a(zuschauer[KAT5], zuschauer[KAT4], zuschauer[KAT3], zuschauer[KAT2], zuschauer[KAT6], m_clDatumReserve,
      m_u8NeuerDachtyp);
    a(dauerkarten[KAT4], dauerkarten[KAT5], dauerkarten[KAT6], m_au16BlockZuschauer, m_iLandKennung);
    // The season tickets of categories 2 and 3 come after the lists and the grounds, apart from
    // the other three.
    a(m_vMassnahmen, m_vTermine, m_vTerminWerte, m_Gelaende, dauerkarten[KAT2], dauerkarten[KAT3], m_vMeldungen,
      m_iNamensvertragId);
    // The check belongs at the end, as it compares fields from all over the record. The writer's
    // version does not contain it.
    if constexpr (Archiv::LIEST) a.Pruefe(SindArtenMoeglich());
}

// Follows the field order of the full record, but a field marked in the mask is the only optional
// kind. A new field needs its line here and in Felder, and a bit of its own.
template <class Archiv>
void CStadion::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Stadion);
    // Must come before the fields, since each later question about a field is answered from this
    // mask.
    a.Maske(m_u64Maske);
    AusbauFeld(a);
    a.Wenn(Feld::Referenz, m_iReferenz);
    if (a.Hat(Feld::Bloecke)) Bloecke(a, m_aBlock);
    a.Wenn(Feld::Sonderblock, m_u8Sonderblock);
    a.Wenn(Feld::WertA, m_u8WertA);
    a.Wenn(Feld::Name, m_uiNameId);
    a.Wenn(Feld::WertB, m_u8WertB);
    a.Wenn(Feld::Anlage18, m_u8Anlage18Stufe);
    a.Wenn(Feld::Rasenzustand, m_u8Rasenzustand);
    a.Wenn(Feld::Wochenwert, m_u8Wochenwert);
    a.Wenn(Feld::Stil, m_u8Stil);
    a.Wenn(Feld::Ecken, m_au8Ecke);
    a.Wenn(Feld::WertC, m_u8WertC);
    a.Wenn(Feld::DauerkartenVerkauft, m_u32DauerkartenVerkauft);
    a.Wenn(Feld::TerminWochen, m_u8TerminWochen);
    a.Wenn(Feld::Zuschauer, m_u32Zuschauer);
    a.Wenn(Feld::ZuschauerGast, m_u32ZuschauerGast);
    a.Wenn(Feld::ZuschauerHeim, m_u32ZuschauerHeim);
    a.Wenn(Feld::ZuschauerKat5, m_au32ZuschauerKat[KAT5]);
    a.Wenn(Feld::ZuschauerKat4, m_au32ZuschauerKat[KAT4]);
    a.Wenn(Feld::ZuschauerKat3, m_au32ZuschauerKat[KAT3]);
    a.Wenn(Feld::ZuschauerKat2, m_au32ZuschauerKat[KAT2]);
    a.Wenn(Feld::ZuschauerKat6, m_au32ZuschauerKat[KAT6]);
    a.Wenn(Feld::DatumReserve, m_clDatumReserve);
    a.Wenn(Feld::NeuerDachtyp, m_u8NeuerDachtyp);
    a.Wenn(Feld::DauerkartenKat4, m_au32DauerkartenKat[KAT4]);
    a.Wenn(Feld::DauerkartenKat5, m_au32DauerkartenKat[KAT5]);
    a.Wenn(Feld::DauerkartenKat6, m_au32DauerkartenKat[KAT6]);
    a.Wenn(Feld::BlockZuschauer, m_au16BlockZuschauer);
    // The lists and the grounds have no bit in the mask and travel in each record, as do the
    // notices below.
    a(m_vMassnahmen, m_vTermine, m_vTerminWerte, m_Gelaende);
    a.Wenn(Feld::DauerkartenKat2, m_au32DauerkartenKat[KAT2]);
    a.Wenn(Feld::DauerkartenKat3, m_au32DauerkartenKat[KAT3]);
    a(m_vMeldungen);
    a.Wenn(Feld::Namensvertrag, m_iNamensvertragId);
    if constexpr (Archiv::LIEST) a.Pruefe(SindArtenMoeglich());
}

void CStadion::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

// The grounds learn the stadium's ID after the fields are read, because m_iId is not known
// earlier. The mask is emptied last, so a freshly loaded stadium has no changes pending.
void CStadion::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    m_Gelaende.SetStadionId(m_iId);
    m_u64Maske = 0;
}

void CStadion::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CStadion::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
    // The grounds have just been read anew and are tied to this stadium again; m_iId itself did
    // not come with the record.
    m_Gelaende.SetStadionId(m_iId);
}
