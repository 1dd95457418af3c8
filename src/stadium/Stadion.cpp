/*
 * Holds the stadium's blocks and answers what follows from them: capacity by category, standard
 * section sizes, age classes, upkeep and ticket value. A stadium is filled either from world data
 * or by adding finished sections, and the getters then work out their results from the block array
 * at each call, with no stored totals. Changes to a stadium can be tried on a draft that the
 * stadium owns and that is copied in either direction. Most queries check their block or section
 * index and answer a bad one with a fixed value, while the building helpers rely on a valid index.
 */
#include "stadium/Stadion.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Returned by byte getters where 0 is a real answer, such as no roof. Getters for which 0 will do
// return 0 instead, and int getters such as GetPlaetze return -1.
constexpr std::uint8_t UNGUELTIG = 255;
constexpr int LOGENPLAETZE = 200;
constexpr std::uint8_t STIL_STANDARDSTADION = 20;
constexpr std::uint8_t STIL_NATIONALSTADION = 30;

// By age class.
constexpr int NUTZBARE_PROZENT[] = {100, 100, 100, 90, 70};
// Charged on the full number of places, not the usable share, so an ageing section costs more
// while it holds fewer.
constexpr int KOSTEN_JE_PLATZ[] = {2, 4, 7, 10, 15};

// The upper bounds are inclusive: 15 gives class 1, 16 gives 2 and 36 gives 4. The result indexes
// both tables above and is also what the condition getters report, so a new class needs an entry
// in each table.
constexpr std::uint8_t Altersklasse(int alter) {
    return alter <= 5 ? 0 : alter <= 15 ? 1 : alter <= 25 ? 2 : alter <= 35 ? 3 : 4;
}

// The usable share by age in years, read once per section where capacities are summed over every block.
constexpr auto NUTZBARE_PROZENT_NACH_ALTER = [] {
    // One entry for each value of a byte, so an age read from a block needs no range check before
    // the lookup.
    std::array<std::uint8_t, 256> prozent{};
    for (int alter = 0; alter < 256; ++alter) prozent[alter] = NUTZBARE_PROZENT[Altersklasse(alter)];
    return prozent;
}();

// Multiplies before it divides, and the division drops the fraction: 1001 places at age 30 give
// 90090 / 100 = 900. The caller must pass a valid section.
int NutzbarePlaetze(const SStadionBlock& block, int sektion) {
    return block.m_au16Plaetze[sektion] * NUTZBARE_PROZENT_NACH_ALTER[block.m_au8Alter[sektion]] / 100;
}

// Each section with places weighs the same, whatever its size: ages 10 and 21 give 15.5. Sections
// without places are left out, since their age would distort the mean.
double MittleresAlter(const SStadionBlock& block) {
    int summe = 0;
    int sektionen = 0;
    for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
        if (block.m_au16Plaetze[s] == 0) continue;
        summe += block.m_au8Alter[s];
        ++sektionen;
    }
    return sektionen > 0 ? static_cast<double>(summe) / sektionen : 0.0;
}

/// The total of five counters of 32 bits each; beyond what the result holds, the greatest value it holds.
int Summe(const std::array<std::uint32_t, 5>& zaehler) {
    // The 64-bit start value makes accumulate add in 64 bits; a plain 0 would make it add in int
    // and lose the high part before Auf32 can limit the result.
    return Auf32(std::accumulate(zaehler.begin(), zaehler.end(), std::int64_t{0}));
}

// A block is wholly covered or wholly open, so its roof decides which categories can match at all.
// Ueberdacht and Offen take seats and standing places together: a roofed block asked for Offen or
// SitzOffen gives 0.
int KategorieKapazitaet(const SStadionBlock& block, PlatzKategorie kategorie) {
    using enum PlatzKategorie;
    int plaetze = 0;
    if (kategorie == Loge) {
        for (int oberrang = 0; oberrang < 2; ++oberrang) {
            // Boxes are numbered by upper tier, so box 0 belongs to tier 1, hence the + 1. A box
            // counts only once its tier has a section, and age does not reduce it.
            if (block.m_au8Loge[oberrang] && block.m_au8Rangsektionen[oberrang + 1] > 0) plaetze += LOGENPLAETZE;
        }
        return plaetze;
    }
    const bool dach = block.m_u8Dach != 0;
    const bool alle = kategorie == (dach ? Ueberdacht : Offen);
    const bool sitze = alle || kategorie == (dach ? SitzUeberdacht : SitzOffen);
    const bool stehplaetze = alle || kategorie == (dach ? StehUeberdacht : StehOffen);
    if (!sitze && !stehplaetze) return 0;
    for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
        // The section's kind picks which of the two flags applies. A section not yet built has no
        // places and adds 0.
        if (block.m_au8Sitzplatz[s] ? sitze : stehplaetze) plaetze += NutzbarePlaetze(block, s);
    }
    return plaetze;
}

} // namespace

// Ownership passes to the manager with the unique_ptr; the returned pointer is only for use and
// must not be deleted.
CStadion* CStadion::Create() {
    CStadion* stadion = Verwaltung<CStadion>().AddNew(std::make_unique<CStadion>());
    stadion->MarkChanged();
    return stadion;
}

// The grounds keep their own copy of the id, so it must be set here and not on the member alone.
void CStadion::SetId(int id) {
    m_iId = id;
    m_Gelaende.SetStadionId(id);
}

// A draft names no sync class, which keeps it from being taken for the stadium it was copied from.
CSyncObject::SKennung CStadion::GetSyncKennung() const {
    return {m_bEntwurf ? SyncKlasse::Keine : SyncKlasse::Stadion, m_iId};
}

// Replaces the blocks and fittings but leaves the club, the country and the ticket counters as
// they are.
void CStadion::UebernimmVorlage(const SDBStadionDaten& vorlage) {
    m_aBlock = vorlage.m_aBlock;
    // World data may name a kind of roof or a level past the last that the game has: the stadium takes that last one,
    // as its savegame holds no other.
    for (SStadionBlock& block : m_aBlock) block.m_u8Dach = std::min(block.m_u8Dach, LETZTE_DACHART);
    SetName(vorlage.m_wstrName);
    m_u8Stil = vorlage.m_u8Stil;
    m_bAnlage17 = vorlage.m_u8AnlagenA & 1;
    m_bAnlage3 = vorlage.m_u8AnlagenA & 2;
    m_bAnlage1 = vorlage.m_u8AnlagenB & 1;
    m_u8Anlage18Stufe = std::min(vorlage.m_u8Anlage18Stufe, LETZTE_ANLAGE18_STUFE);
    m_bOval = vorlage.m_u8Grundriss & 1;
    // Stored one higher than in the world data: a template value of 4 becomes 5, and
    // GetSonderbloecke then gives 5, 6 and 7.
    m_u8Sonderblock = vorlage.m_u8Sonderblock + 1;
    m_u8WertA = vorlage.m_u8WertA;
    m_iDatenbankId = vorlage.m_iKey;
    // Comes after the new database id is set, so that an index built from here on reads the new
    // value.
    Verwaltung<CStadion>().VerwirfIndex();

    // New roofs match the first one that the stadium has.
    const auto ueberdacht =
        std::find_if(m_aBlock.begin(), m_aBlock.end(), [](const SStadionBlock& block) { return block.m_u8Dach != 0; });
    // Zero stands for no roof, so the + 1 moves the draw past it.
    m_u8NeuerDachtyp = ueberdacht != m_aBlock.end() ? ueberdacht->m_u8Dach : Zufall(6) + 1;
    // The name is not listed because SetName has already marked it.
    MarkChanged(Feld::Bloecke, Feld::Stil, Feld::Anlage18, Feld::Sonderblock, Feld::WertA, Feld::NeuerDachtyp);
}

// The template must come first, as it overwrites both the style and the roofs. Only blocks that
// have a roof get the given one; open blocks stay open.
void CStadion::UebernimmVorlageMitStil(const SDBStadionDaten& vorlage, std::uint8_t dach, std::uint8_t stil) {
    UebernimmVorlage(vorlage);
    m_u8Stil = stil;
    for (SStadionBlock& block : m_aBlock) {
        if (block.m_u8Dach != 0) block.m_u8Dach = dach;
    }
}

// Appends a section to the lowest tier of a block, without building time or cost. The number of
// sections with places serves as the next free index, so they must lie without gaps from 0. The
// block must be valid, and the places must be above 0 and fit 16 bits: a section with 0 places
// would count as free and be overwritten by the next call.
void CStadion::BaueFertigeSektion(int block, std::uint8_t stil, bool sitzplaetze, int plaetze) {
    SStadionBlock& ziel = m_aBlock[block];
    const int sektion = GetAnzahlSektionen(block);
    // A full block stays unchanged; going on would write past the section arrays.
    if (sektion == BLOCK_SEKTIONEN) return;
    // The tier's count is a byte that a savegame sets: at its top it stays there rather than wrapping to none.
    if (ziel.m_au8Rangsektionen[0] < UINT8_MAX) ++ziel.m_au8Rangsektionen[0];
    ziel.m_au8Stil[sektion] = stil;
    ziel.m_au8Sitzplatz[sektion] = sitzplaetze;
    ziel.m_au16Plaetze[sektion] = static_cast<std::uint16_t>(plaetze);
    MarkChanged(Feld::Bloecke);
}

// Gives an empty stadium 1000 seats and 3 x 1500 standing places, 5500 in all. The sections are
// appended, so a second call would add four more.
void CStadion::SetStandardAusbau() {
    BaueFertigeSektion(5, STIL_STANDARDSTADION, true, 1000);
    for (const int block : {10, 11, 12}) BaueFertigeSektion(block, STIL_STANDARDSTADION, false, 1500);
}

// The oval shape must be set before the loop, since GetStandardPlaetze reads it through
// GetBlockForm. On empty blocks a straight then gets 3 x 1000 seats and a curve 1000 + 1200 + 1400
// = 3600.
void CStadion::SetNationalstadionAusbau(const CLand& land) {
    SetName(land.GetName());
    m_bOval = true;
    Setze(m_u8Stil, Zufall(8), Feld::Stil);
    for (int block = 0; block < STADION_BLOECKE; ++block) {
        for (int sektion = 0; sektion < 3; ++sektion)
            BaueFertigeSektion(block, STIL_NATIONALSTADION, true, GetStandardPlaetze(block, sektion, true));
    }
    // Set directly from the country, whereas SetVerein derives it from the club.
    m_iLandKennung = Zahl(land.GetTyp());
}

// The part that every stadium has goes through UebernimmVorlage, so an offer gets the same limits
// on roofs and levels.
void CStadionangebot::CopyFrom(const SDBStadion& vorlage) {
    m_u16Vorlagenwert = vorlage.m_u16Vorlagenwert;
    m_u32Vorlagenwert = vorlage.m_u32Vorlagenwert;
    m_strVorlagentext = vorlage.m_strVorlagentext;
    m_avListe = vorlage.m_avListe;
    UebernimmVorlage(vorlage);
}

// The stadium stores only the club's id and looks the club up at each call, so callers must be
// ready for null.
CVerein* CStadion::GetVereinObjekt() const { return Finde<CVerein>(m_iVereinsId); }

IVerein* CStadion::GetVerein() const { return GetVereinObjekt(); }

// The country follows the club. With no club, or a club without a country, the previous country
// stays.
void CStadion::SetVerein(int vereinsId) {
    m_iVereinsId = vereinsId;
    const CVerein* verein = GetVereinObjekt();
    if (const ILand* land = verein ? verein->GetLand() : nullptr) m_iLandKennung = Zahl(land->GetTyp());
    MarkChanged();
}

// The club itself must exist as well: equal ids alone could match when both name no club.
bool CStadion::IstUserStadion() const {
    const CUser* user = GetUser(GetLogik()->GetAktiverUser());
    return user && GetVereinObjekt() && user->GetVereinsId() == m_iVereinsId;
}

const std::u16string& CStadion::GetName() const { return TextVon(TextArt::Stadion, m_uiNameId); }

// The stadium keeps only a key into the text table, and GetName resolves it.
void CStadion::SetName(const std::u16string& name) {
    m_uiNameId = TextKey(TextArt::Stadion, name);
    MarkChanged(Feld::Name);
}

// The draft is made on the first call and marked as one before anything is copied into it. Later
// calls return the same draft with its edits and do not refresh it from the stadium; for a new
// start, call VerwerfePlanung first.
IStadion* CStadion::GetPlanung() {
    if (!m_pPlanung) {
        m_pPlanung = std::make_unique<CStadion>();
        m_pPlanung->WirdEntwurf();
        KopiereNach(m_pPlanung.get());
    }
    return m_pPlanung.get();
}

// Destroys the draft, so pointers obtained from GetPlanung are no longer valid.
void CStadion::VerwerfePlanung() { m_pPlanung.reset(); }

void CStadion::WirdEntwurf() {
    m_bEntwurf = true;
    m_Gelaende.WirdEntwurf();
}

// Serves to fill a draft and equally to carry one over into a stadium. The id, the name, the draft
// flag and the ticket and spectator counts are not copied, so the target keeps its identity. A new
// member that a plan may change has to be added here.
void CStadion::KopiereNach(IStadion* ziel) const {
    if (!ziel) return;
    CStadion& kopie = *Konkret(ziel);
    kopie.m_iVereinsId = m_iVereinsId;
    kopie.m_iLandKennung = m_iLandKennung;
    kopie.m_bAnlage1 = m_bAnlage1;
    kopie.m_bAnlage3 = m_bAnlage3;
    kopie.m_bAnlage17 = m_bAnlage17;
    kopie.m_bOval = m_bOval;
    kopie.m_iReferenz = m_iReferenz;
    kopie.m_u8WertB = m_u8WertB;
    kopie.m_u8Anlage18Stufe = m_u8Anlage18Stufe;
    kopie.m_u8Rasenzustand = m_u8Rasenzustand;
    kopie.m_u8Stil = m_u8Stil;
    kopie.m_u8WertC = m_u8WertC;
    kopie.m_u8NeuerDachtyp = m_u8NeuerDachtyp;
    kopie.m_Gelaende.KopiereVon(m_Gelaende);
    kopie.m_aBlock = m_aBlock;
    kopie.m_au8Ecke = m_au8Ecke;
}

std::uint8_t CStadion::GetDach(int block) const { return IstBlock(block) ? m_aBlock[block].m_u8Dach : UNGUELTIG; }

bool CStadion::HatBlockAnlage16(int block) const { return IstBlock(block) && m_aBlock[block].m_u8Anlage16; }

bool CStadion::IstBlockImBau(int block) const { return IstBlock(block) && m_aBlock[block].m_u8ImBau; }

const SStadionBlock& CStadion::GetBlock(int block) const {
    static const SStadionBlock keiner{};
    return IstBlock(block) ? m_aBlock[block] : keiner;
}

SStadionBlock& CStadion::GetBlock(int block) {
    // A front end may write into what it is given; what it writes into no block is dropped at the next such call.
    static SStadionBlock keiner{};
    if (IstBlock(block)) return m_aBlock[block];
    // All bad indexes share this one object, so clearing it also resets what an earlier caller
    // still refers to.
    keiner = {};
    return keiner;
}

std::uint8_t CStadion::GetBlockWertA(int block) const {
    return IstBlock(block) ? m_aBlock[block].m_u8BlockWertA : UNGUELTIG;
}

std::uint8_t CStadion::GetBlockWertB(int block) const { return IstBlock(block) ? m_aBlock[block].m_u8BlockWertB : 0; }

std::uint8_t CStadion::GetErweiterung(int block, int oberrang) const {
    return IstOberrang(block, oberrang) ? m_aBlock[block].m_au8Erweiterung[oberrang] : 0;
}

bool CStadion::HatLoge(int block, int oberrang) const {
    return IstOberrang(block, oberrang) && m_aBlock[block].m_au8Loge[oberrang];
}

std::uint8_t CStadion::GetRangsektionen(int block, int rang) const {
    return IstBlock(block) && rang >= 0 && rang < BLOCK_RAENGE ? m_aBlock[block].m_au8Rangsektionen[rang] : UNGUELTIG;
}

bool CStadion::IstSitzplatz(int block, int sektion) const {
    return IstSektion(block, sektion) && m_aBlock[block].m_au8Sitzplatz[sektion];
}

std::uint8_t CStadion::GetSektionsStil(int block, int sektion) const {
    return IstSektion(block, sektion) ? m_aBlock[block].m_au8Stil[sektion] : UNGUELTIG;
}

std::uint8_t CStadion::GetSektionsWert(int block, int sektion) const {
    return IstSektion(block, sektion) ? m_aBlock[block].m_au8SektionWert[sektion] : 0;
}

// -1 means no such section, while 0 means a section that is not built.
int CStadion::GetPlaetze(int block, int sektion) const {
    return IstSektion(block, sektion) ? m_aBlock[block].m_au16Plaetze[sektion] : -1;
}

// A section exists when it has places. The block is not checked here and must be valid.
int CStadion::GetAnzahlSektionen(int block) const {
    const auto& plaetze = m_aBlock[block].m_au16Plaetze;
    return BLOCK_SEKTIONEN - static_cast<int>(std::count(plaetze, plaetze + BLOCK_SEKTIONEN, 0));
}

void CStadion::SetErweiterung(int block, int oberrang, std::uint8_t art) {
    if (IstOberrang(block, oberrang)) Setze(m_aBlock[block].m_au8Erweiterung[oberrang], art, Feld::Bloecke);
}

void CStadion::SetSitzplatz(int block, int sektion, std::uint8_t wert) {
    // A club's stadium turns standing into seats, or back, only through the paid conversion.
    if (IstSektion(block, sektion) && m_bEntwurf) Setze(m_aBlock[block].m_au8Sitzplatz[sektion], wert, Feld::Bloecke);
}

void CStadion::SetBlockAnlage16(int block, std::uint8_t wert) {
    if (IstBlock(block)) Setze(m_aBlock[block].m_u8Anlage16, wert, Feld::Bloecke);
}

void CStadion::SetDach(int block, std::uint8_t dach) {
    // Only the look of a roof that stands changes: a roof is put up, or pulled down, as paid works.
    if (IstBlock(block) && m_aBlock[block].m_u8Dach != 0 && dach >= 1 && dach <= LETZTE_DACHART)
        m_aBlock[block].m_u8Dach = dach;
}

void CStadion::GetSonderbloecke(std::uint8_t& erster, std::uint8_t& zweiter, std::uint8_t& dritter) const {
    erster = m_u8Sonderblock;
    zweiter = m_u8Sonderblock + 1;
    dritter = m_u8Sonderblock + 2;
}

// Gives the position in m_au8Ecke, not a block number: block 9 gives 2, and block 3, which is no
// corner, gives -1.
int CStadion::GetEckenIndex(int block) {
    constexpr int ECKEN[] = {2, 6, 9, 13};
    const int* ecke = std::find(ECKEN, ECKEN + 4, block);
    return ecke != ECKEN + 4 ? static_cast<int>(ecke - ECKEN) : -1;
}

// In an oval, six blocks are straight and all others are curves, and the corner states play no
// part. Otherwise a corner's entry in m_au8Ecke decides whether it is closed.
BlockForm CStadion::GetBlockForm(int block) const {
    if (!IstBlock(block)) return BlockForm::Keine;
    if (m_bOval) return IstEinsVon(block, 3, 4, 5, 10, 11, 12) ? BlockForm::Gerade : BlockForm::Kurve;
    const int ecke = GetEckenIndex(block);
    if (ecke < 0) return BlockForm::Gerade;
    return m_au8Ecke[ecke] != 0 ? BlockForm::GeschlosseneEcke : BlockForm::OffeneEcke;
}

// The lowest tier is never high. A section of -1 stands for the tier's first one, found by adding
// up the tiers below: with 3, 2 and 1 sections, tier 2 starts at 3 + 2 = 5. That sum can pass the
// last section, so the range is checked before the style is read.
bool CStadion::IstSektionHoch(const SStadionBlock& block, int rang, int sektion) {
    if (rang != 1 && rang != 2) return false;
    if (sektion == -1) sektion = std::accumulate(block.m_au8Rangsektionen, block.m_au8Rangsektionen + rang, 0);
    return sektion >= 0 && sektion < BLOCK_SEKTIONEN && IstEinsVon(block.m_au8Stil[sektion], 3, 4);
}

bool CStadion::IstSektionHoch(int block, int rang, int sektion) const {
    return IstBlock(block) && IstSektionHoch(m_aBlock[block], rang, sektion);
}

// Curves grow with the section index and return at once, without the surcharge below: seats in
// section 2 come to 1400. A straight has one size for every section, and corners read the tables.
// A closed corner or no form gives 0.
int CStadion::GetStandardPlaetze(const SStadionBlock& block, BlockForm form, int sektion, bool sitzplaetze) {
    constexpr int ECKE_SITZE[] = {200, 400, 800, 1400, 2000, 2600};
    constexpr int ECKE_STEHPLAETZE[] = {300, 600, 1200, 2700, 3000, 3900};
    // Guards the table lookup, whose tables have six entries each; BLOCK_SEKTIONEN must not exceed
    // that.
    const bool gueltig = sektion >= 0 && sektion < BLOCK_SEKTIONEN;
    int plaetze = 0;
    if (form == BlockForm::Kurve) return !gueltig ? 0 : sitzplaetze ? 1000 + 200 * sektion : 1500 + 300 * sektion;
    if (form == BlockForm::Gerade) plaetze = sitzplaetze ? 1000 : 1500;
    if (form == BlockForm::OffeneEcke && gueltig) plaetze = (sitzplaetze ? ECKE_SITZE : ECKE_STEHPLAETZE)[sektion];

    // A high section that forms a tier of its own holds a quarter more, rounded to three digits.
    for (int rang = 0, erste = 0; rang < BLOCK_RAENGE; erste += block.m_au8Rangsektionen[rang++]) {
        // erste is the index at which the tier starts, so the test holds only for the sole section
        // of an upper tier. Passing -1 makes IstSektionHoch look at that same section.
        if (sektion != erste || block.m_au8Rangsektionen[rang] != 1 || !IstSektionHoch(block, rang, -1)) continue;
        // 1500 standing places become 1875 and then 1880; 300 become 375 and stay, as only results
        // above 1000 are rounded to tens.
        plaetze = Mal(plaetze, 1.25f);
        return plaetze > 1000 ? (plaetze + 5) / 10 * 10 : plaetze;
    }
    return plaetze;
}

// Uses the block's present tiers and styles, so the answer for a section can change as the block
// is extended.
int CStadion::GetStandardPlaetze(int block, int sektion, bool sitzplaetze) const {
    return IstBlock(block) ? GetStandardPlaetze(m_aBlock[block], GetBlockForm(block), sektion, sitzplaetze) : 0;
}

int CStadion::GetKapazitaet(bool ohneBaustellen) const {
    int plaetze = 0;
    for (const SStadionBlock& block : m_aBlock) {
        if (ohneBaustellen && block.m_u8ImBau) continue;
        for (int s = 0; s < BLOCK_SEKTIONEN; ++s) plaetze += NutzbarePlaetze(block, s);
        for (const std::uint8_t loge : block.m_au8Loge) plaetze += loge ? LOGENPLAETZE : 0;
    }
    return plaetze;
}

// Gives in one pass what GetKategorieKapazitaet gives for each ticket category without building
// sites. The two must change together, or the places shown and the places sold drift apart.
std::array<int, 5> CStadion::GetKartenplaetze() const {
    using enum PlatzKategorie;
    // Each section counts for the category of its kind of place under its block's roof or in the open, as
    // KategorieKapazitaet counts it.
    constexpr int kSitzOffen = KartenIndex(SitzOffen), kStehOffen = KartenIndex(StehOffen);
    constexpr int kSitzUeberdacht = KartenIndex(SitzUeberdacht), kStehUeberdacht = KartenIndex(StehUeberdacht);
    std::array<int, 5> plaetze{};
    for (const SStadionBlock& block : m_aBlock) {
        if (block.m_u8ImBau) continue;
        const bool dach = block.m_u8Dach != 0;
        for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
            const int index =
                block.m_au8Sitzplatz[s] ? (dach ? kSitzUeberdacht : kSitzOffen) : (dach ? kStehUeberdacht : kStehOffen);
            plaetze[static_cast<std::size_t>(index)] += NutzbarePlaetze(block, s);
        }
        plaetze[KartenIndex(Loge)] += KategorieKapazitaet(block, Loge);
    }
    return plaetze;
}

// Block -1 means the whole stadium; any other index that is no block gives 0.
int CStadion::GetKategorieKapazitaet(PlatzKategorie kategorie, int block, bool ohneBaustellen) const {
    const auto kapazitaet = [&](const SStadionBlock& b) {
        return ohneBaustellen && b.m_u8ImBau ? 0 : KategorieKapazitaet(b, kategorie);
    };
    if (block != -1) return IstBlock(block) ? kapazitaet(m_aBlock[block]) : 0;
    int plaetze = 0;
    for (const SStadionBlock& b : m_aBlock) plaetze += kapazitaet(b);
    return plaetze;
}

// Standing places are charged at two thirds and then 0.66 of their number: 1500 count as 660 and
// cost 1320 in the youngest class, where 1500 seats cost 3000.
int CStadion::GetInstandhaltung(const SStadionBlock& block) {
    int kosten = 0;
    for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
        const int plaetze = block.m_au16Plaetze[s];
        const int sitzwert = block.m_au8Sitzplatz[s] ? plaetze : Mal(plaetze * 2 / 3, 0.66f);
        kosten += sitzwert * KOSTEN_JE_PLATZ[Altersklasse(block.m_au8Alter[s])];
    }
    return kosten;
}

int CStadion::GetBlockAlter(int block) const { return IstBlock(block) ? ZuInt(MittleresAlter(m_aBlock[block])) : -1; }

// Goes by the mean age of the block's sections, so one old section among new ones may not show.
std::uint8_t CStadion::GetBlockZustand(int block) const {
    return IstBlock(block) ? Altersklasse(GetBlockAlter(block)) : UNGUELTIG;
}

std::uint8_t CStadion::GetSchlechtesterBlock() const {
    std::uint8_t klasse = 0;
    // The loop visits valid blocks only, so UNGUELTIG never enters the maximum. Blocks being built
    // are included, unlike in GetZustand.
    for (int block = 0; block < STADION_BLOECKE; ++block) klasse = std::max(klasse, GetBlockZustand(block));
    return klasse;
}

// Averages the block means, so each block weighs the same. The 0.5 rounds to the nearest year:
// means of 5 and 6 give 5.5, then 6, which is class 1. With no finished block the result is 0 and
// nothing is divided.
std::uint8_t CStadion::GetZustand() const {
    double summe = 0;
    int bloecke = 0;
    for (const SStadionBlock& block : m_aBlock) {
        if (block.m_au8Rangsektionen[0] == 0 || block.m_u8ImBau) continue;
        summe += MittleresAlter(block);
        ++bloecke;
    }
    return bloecke > 0 ? Altersklasse(ZuInt(summe / bloecke + 0.5)) : 0;
}

// The numbers do not run in order of condition: class 5 lies between 0 and 1. A value of 95 gives
// 5, 80 gives 1 and 34 gives 4.
int CStadion::GetRasenklasse() const {
    const int zustand = m_u8Rasenzustand;
    return zustand >= 100 ? 0 : zustand >= 90 ? 5 : zustand >= 75 ? 1 : zustand >= 55 ? 2 : zustand >= 35 ? 3 : 4;
}

// Counts sections in all tiers, whatever their size, roof or age: four sections are worth 40000.
int CStadion::GetAusbauwert() const {
    int sektionen = 0;
    for (const SStadionBlock& block : m_aBlock)
        sektionen = std::accumulate(block.m_au8Rangsektionen, block.m_au8Rangsektionen + BLOCK_RAENGE, sektionen);
    return 10000 * sektionen;
}

// A category without a ticket index has no counter and gives 0.
int CStadion::GetZuschauerKat(PlatzKategorie kategorie) const {
    const int index = KartenIndex(kategorie);
    return index >= 0 ? Auf32(m_au32ZuschauerKat[index]) : 0;
}

int CStadion::GetZuschauerKategorien() const { return Summe(m_au32ZuschauerKat); }

int CStadion::GetBlockZuschauer(int block, bool sitzend) const {
    return IstBlock(block) ? m_au16BlockZuschauer[block][sitzend ? 0 : 1] : 0;
}

int CStadion::GetDauerkarten(PlatzKategorie kategorie) const {
    const int index = KartenIndex(kategorie);
    // Beyond what an int holds, the most it holds: a negative count took more seats than there are.
    return index >= 0 ? Auf32(m_au32DauerkartenKat[index]) : 0;
}

void CStadion::SetDauerkarten(PlatzKategorie kategorie, std::uint32_t anzahl) {
    // Must stand in the order of KartenIndex, because one index picks both the counter and the
    // field marked as changed.
    constexpr Feld FELDER[] = {Feld::DauerkartenKat4, Feld::DauerkartenKat5, Feld::DauerkartenKat2,
                               Feld::DauerkartenKat3, Feld::DauerkartenKat6};
    if (const int index = KartenIndex(kategorie); index >= 0) Setze(m_au32DauerkartenKat[index], anzahl, FELDER[index]);
}

int CStadion::GetDauerkartenGesamt() const { return Summe(m_au32DauerkartenKat); }

int CStadion::GetTerminWert(const CDatum& datum) const {
    // A missing date gives the list's size, which the next line rejects. Values are matched to
    // dates by position, so both lengths are checked; of equal dates, the first counts.
    const std::size_t index = std::find(m_vTermine.begin(), m_vTermine.end(), datum) - m_vTermine.begin();
    return index < m_vTermine.size() && index < m_vTerminWerte.size() ? static_cast<int>(m_vTerminWerte[index]) : 0;
}

// Values the places not taken by season tickets: 1000 places, 200 season tickets and a price of 15
// add 12000. Blocks being built offer no places here.
int CStadion::GetFreierKartenwert() const {
    const CVerein* verein = GetVereinObjekt();
    const CVereinsbestandteileUser* teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    if (!teile) return 0;
    // A price may be anything up to 65,535: the terms are worked out wide, and the total kept within the result.
    std::int64_t wert = 0;
    // The index is used unchecked, so this list may hold only categories that have a ticket index.
    for (const PlatzKategorie kategorie : KARTENKATEGORIEN) {
        const int index = KartenIndex(kategorie);
        const std::int64_t frei =
            std::int64_t{GetKategorieKapazitaet(kategorie, -1, true)} - m_au32DauerkartenKat[index];
        wert += frei * teile->GetKartenpreis(index, -1);
    }
    return Auf32(wert);
}
