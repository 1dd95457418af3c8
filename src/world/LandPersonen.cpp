/*
 * Looks after a country's people: the market of free staff, the stored person records, the agents
 * and the player finders. The market is a list of ids with a parallel list of one-byte types,
 * which lets a search skip people of another type without looking them up. The byte list holds
 * only while its length matches and its stamp equals the global count of type changes, so changing
 * searches refresh it first and const readers fall back on a full pass. Stored records are used
 * up: whoever fills a referee or staff member from one removes it from the pool. On a server,
 * additions and removals are also noted in two lists that cancel each other out.
 */
#include "clubs/Verein.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Aussehen.h"
#include "people/Berater.h"
#include "people/Manager.h"
#include "people/Schiedsrichter.h"
#include "spielkern/ISpieler.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Privatperson.h"
#include "worldgen/WeltDaten.h"

#include <cstring>

namespace {

constexpr int GENERIERTE_BERATER = 10;

/// A finder's fee by league level and strength tier; 0 stands for the fee of the level above.
constexpr int HONORARSTUFEN = 12;
// Entries left out at the end of a row are 0. Row 0 is full and must stay so, because GetHonorar
// walks up until it meets a fee: tier 12 at level 3 passes three zeros and ends at 1500.
constexpr int HONORAR[UNTERSTE_LIGASTUFE + 1][HONORARSTUFEN] = {
    {50, 75, 100, 125, 150, 175, 200, 225, 250, 500, 1000, 1500},
    {25, 30, 35, 50, 60, 75, 90, 125, 150},
    {10, 20, 30, 40, 50, 60, 70},
    {1, 5, 15, 25, 35},
};

/// Of 100 new coaches, how many are at least of class 0 (the best), 1 and 2; by the club's league level.
using Trainerklassen = std::array<int, 3>;
// Each row holds running totals and must not decrease, as it is searched with upper_bound. Row 0
// means 15 of 100 in class 0, 30 in class 1, 25 in class 2 and the remaining 30 in class 3. The
// last row is for no league.
constexpr Trainerklassen TRAINERKLASSEN[KEINE_LIGASTUFE + 1] = {{15, 45, 70}, {7, 32, 65}, {2, 17, 47},
                                                                {0, 5, 20},   {0, 0, 0},   {0, 3, 20}};
// Here the total reaches 100 at the third entry, so class 3 is never drawn: 70, 20 and 10 of 100
// fall to classes 0, 1 and 2.
constexpr Trainerklassen NATIONALTRAINERKLASSEN = {70, 90, 100};
/// Staff other than coaches come in the class that the club asks for, but never weaker than this one.
constexpr int SCHWAECHSTE_KLASSE = 8;

// Decides the class of a newly made staff member: drawn by chance for coaches, taken from niveau
// for everyone else.
int LoseKlasseAus(const CVerein* verein, AufgabenTyp typ, int niveau) {
    // Relies on the order of the enum: the coaching types must stay together from JugendtrainerA
    // to Nationaltrainer.
    if (typ < AufgabenTyp::JugendtrainerA || typ > AufgabenTyp::Nationaltrainer)
        return std::min(niveau, SCHWAECHSTE_KLASSE);
    const int los = Zufall(100);
    const Trainerklassen* grenzen = &NATIONALTRAINERKLASSEN;
    if (typ != AufgabenTyp::Nationaltrainer) {
        const CTeam* profis = verein ? Konkret(verein->GetProfis()) : nullptr;
        // Without a first team the row is drawn: one of the four league levels, or that of no league.
        int stufe = profis ? profis->GetLigaStufe() : Zufall(5);
        // Of the five numbers drawn, 4 stands for no league and is moved to that row. A real
        // team's level is left as it is.
        if (!profis && stufe == 4) stufe = KEINE_LIGASTUFE;
        grenzen = &TRAINERKLASSEN[std::clamp(stufe, 0, KEINE_LIGASTUFE)];
    }
    // Counts the limits that are not above the draw, and that count is the class. With {15, 45,
    // 70} a draw of 14 gives 0, 15 gives 1, 45 gives 2 and 70 gives 3.
    return static_cast<int>(std::upper_bound(grenzen->begin(), grenzen->end(), los) - grenzen->begin());
}

// Takes the first record that fits out of the pool, keeping the order of the rest. Without a match
// it returns false and leaves both the pool and datensatz untouched.
template <class Bedingung>
bool Entnimm(std::vector<SDBPerson>& pool, SDBPerson& datensatz, Bedingung passt) {
    const auto eintrag = std::find_if(pool.begin(), pool.end(), passt);
    if (eintrag == pool.end()) return false;
    // The move has to come before the erase, which destroys the entry.
    datensatz = std::move(*eintrag);
    pool.erase(eintrag);
    return true;
}

/// A record without a nationality has that of the country that holds it.
SDBPerson MitHeimat(SDBPerson datensatz, LaenderTyp land) {
    // Type 0 stands for no nationality. The record is a copy, so the caller's one keeps its 0.
    if (datensatz.m_u8LaenderTyp == 0) datensatz.m_u8LaenderTyp = static_cast<std::uint8_t>(land);
    return datensatz;
}

// The finder getters return references, so the text for a missing finder must be an object that
// outlives the call.
const std::u16string g_KeinText;

/// A player finder's factor in hundredths, and his highest level.
constexpr int KLEINSTER_FAKTOR = 60;
// Generiere draws within these limits and Load refuses anything outside them. Narrowing them would
// make Load reject finders that were saved under the wider ones.
constexpr int GROESSTER_FAKTOR = 140;
constexpr int HOECHSTE_STUFE = 12;

/// The kept type of a free staff member: his type, or this mark for one who is not found or whose type needs more
/// than a byte, which a search reads from the person himself.
constexpr std::uint8_t UNBEKANNTER_TYP = 0xFF;

// Type 254 is kept as it is, while 255 and everything above it become the mark. Such types are
// still found, only more slowly, because the search stops at each mark and reads the person.
std::uint8_t TypKennung(AufgabenTyp typ) {
    const auto zahl = static_cast<std::uint32_t>(typ);
    return zahl < UNBEKANNTER_TYP ? static_cast<std::uint8_t>(zahl) : UNBEKANNTER_TYP;
}

std::uint8_t TypKennung(const CAngestellte* angestellter) {
    return angestellter ? TypKennung(angestellter->GetAngestellterTyp()) : UNBEKANNTER_TYP;
}

/// The first place from `von` on whose kept type is `gesucht` or unknown, `anzahl` for none. Eight places are tested
/// at once: a zero byte of the word XOR the pattern is a place of that type.
std::size_t NaechsterKandidat(const std::uint8_t* typen, std::size_t von, std::size_t anzahl, std::uint8_t gesucht) {
    constexpr std::uint64_t EINSEN = 0x0101010101010101, HOCH = 0x8080808080808080;
    // Subtracting 1 from a zero byte borrows and sets its high bit. `~wort` removes bytes whose
    // high bit was set before, so the result is nonzero exactly when some byte is zero.
    const auto hatNullbyte = [](std::uint64_t wort) { return ((wort - EINSEN) & ~wort & HOCH) != 0; };
    // The multiplication copies the byte into all eight places: 0x12 becomes 0x1212121212121212.
    const std::uint64_t muster = EINSEN * gesucht;
    for (; von + 8 <= anzahl; von += 8) {
        std::uint64_t wort = 0;
        // Copying avoids any demand on the alignment of the address. The byte order does not
        // matter, as only the presence of a match is asked.
        std::memcpy(&wort, typen + von, sizeof(wort));
        // Inverting turns the mark 0xFF into a zero byte, so the same test finds unknown types.
        // The exact place within the eight is left to the loop below.
        if (hatNullbyte(wort ^ muster) || hatNullbyte(~wort)) break;
    }
    // Finds the place within the group that stopped the loop above, and also covers the last
    // places when fewer than eight remain.
    for (; von < anzahl; ++von) {
        if (typen[von] == gesucht || typen[von] == UNBEKANNTER_TYP) return von;
    }
    return anzahl;
}

/// Whether the staff member named on the market is there and has no club. A savegame may list one whom a club
/// employs: handed to another club, he would work for both.
bool IstFrei(const CAngestellte* angestellter) { return angestellter && angestellter->GetVereinId() == -1; }

} // namespace

bool CLand::FreieTypenGelten() const {
    return m_u64FreieTypenStand == CAngestellte::GetTypstand() && m_vFreieTypen.size() == m_viFreieAngestellte.size();
}

// Reads every free person once and stamps the list with the current count. This is the costly way,
// which FrischeFreieTypenAuf avoids while the log of type changes reaches back far enough.
void CLand::LiesFreieTypen() {
    m_vFreieTypen.resize(m_viFreieAngestellte.size());
    for (std::size_t i = 0; i < m_viFreieAngestellte.size(); ++i)
        m_vFreieTypen[i] = TypKennung(Finde<CAngestellte>(m_viFreieAngestellte[i]));
    m_u64FreieTypenStand = CAngestellte::GetTypstand();
}

// Brings the kept types up to date by replaying the type changes since the last stamp, or by
// reading everyone anew if that is not possible.
void CLand::FrischeFreieTypenAuf() {
    const std::uint64_t stand = CAngestellte::GetTypstand();
    if (m_u64FreieTypenStand == stand && m_vFreieTypen.size() == m_viFreieAngestellte.size()) return;
    // A stamp of 0 means that the types were never read. The subtraction is unsigned, so a stamp
    // ahead of the current count gives a huge number and also leads to a full read.
    bool bekannt = m_u64FreieTypenStand != 0 && m_vFreieTypen.size() == m_viFreieAngestellte.size() &&
                   stand - m_u64FreieTypenStand <= CAngestellte::kGemerkteTypwechsel;
    // The whole stretch is checked before anything is replayed: a single -1 in it means that the
    // change cannot be assigned to a person.
    for (std::uint64_t s = m_u64FreieTypenStand + 1; bekannt && s <= stand; ++s)
        bekannt = CAngestellte::GetTypwechsel(s) != -1;
    if (!bekannt) {
        LiesFreieTypen();
        return;
    }
    // The current type is read from the person, not from the log, so somebody who changed several
    // times still ends with the right entry.
    for (std::uint64_t s = m_u64FreieTypenStand + 1; s <= stand; ++s) {
        const int id = CAngestellte::GetTypwechsel(s);
        // The search goes on after a hit because the same id may stand in the list more than once.
        // Ids that are not on the market are passed over.
        for (auto eintrag = std::find(m_viFreieAngestellte.begin(), m_viFreieAngestellte.end(), id);
             eintrag != m_viFreieAngestellte.end(); eintrag = std::find(eintrag + 1, m_viFreieAngestellte.end(), id))
            m_vFreieTypen[eintrag - m_viFreieAngestellte.begin()] = TypKennung(Finde<CAngestellte>(id));
    }
    m_u64FreieTypenStand = stand;
}

// typenGelten may be true only if the kept types match the list in length and stamp, otherwise
// people would be missed or the byte list overrun.
void CLand::SammleFreieAngestellte(std::vector<CAngestellte*>& angestellte, AufgabenTyp typ, bool typenGelten) const {
    const std::size_t anzahl = m_viFreieAngestellte.size();
    // The person is always checked himself: a candidate may carry only the unknown mark, or may
    // have a club although he is listed.
    const auto nimm = [&](std::size_t i) {
        if (CAngestellte* frei = Finde<CAngestellte>(m_viFreieAngestellte[i]);
            IstFrei(frei) && frei->GetAngestellterTyp() == typ)
            angestellte.push_back(frei);
    };
    if (!typenGelten) {
        for (std::size_t i = 0; i < anzahl; ++i) nimm(i);
        return;
    }
    const std::uint8_t gesucht = TypKennung(typ);
    const std::uint8_t* const typen = m_vFreieTypen.data();
    for (std::size_t i = NaechsterKandidat(typen, 0, anzahl, gesucht); i < anzahl;
         i = NaechsterKandidat(typen, i + 1, anzahl, gesucht))
        nimm(i);
}

void CLand::GetFreieAngestellte(std::vector<CAngestellte*>& angestellte, AufgabenTyp typ) {
    FrischeFreieTypenAuf();
    SammleFreieAngestellte(angestellte, typ, true);
}

void CLand::GetFreieAngestellte(std::vector<IAngestellter*>& angestellte, AufgabenTyp typ) const {
    // A reader does not change the kept types: while they do not hold, every free one is read.
    std::vector<CAngestellte*> freie;
    SammleFreieAngestellte(freie, typ, FreieTypenGelten());
    // Appends to the caller's list without clearing it.
    angestellte.insert(angestellte.end(), freie.begin(), freie.end());
}

// Puts a person on the market and strips him of his club. Null is ignored. The steps depend on
// their order: what must be known about the old state is read before it is overwritten.
void CLand::AddFreierAngestellter(IAngestellter* angestellter) {
    CAngestellte* frei = Konkret(angestellter);
    if (!frei) return;
    const int id = frei->GetId();
    if (g_Sync.server) {
        // Somebody who was removed and now returns must not stand in both lists, so his removal is
        // withdrawn first.
        if (std::erase(m_viEntfernteAngestellte, id) > 0) MarkChanged(Feld::EntfernteAngestellte);
        m_viNeueAngestellte.push_back(id);
        MarkChanged(Feld::NeueAngestellte);
    }
    // Has to be asked before the id is added, since the lengths differ from then on and the answer
    // would be false. The count of type changes is noted here too, to recognise below whether only
    // his own type has changed.
    const bool typenGelten = FreieTypenGelten();
    const std::uint64_t typstand = CAngestellte::GetTypstand();
    m_viFreieAngestellte.push_back(id);
    // While employed he expects what his club's class pays; back on the market he expects a free man's salary again.
    const bool verlaesstVerein = frei->GetVereinId() != -1;
    frei->SetVereinId(-1);
    frei->SetAngestelltSeit(Heute().GetJulianisch());
    // A manager who was employed as Geschaeftsfuehrer goes back to type Manager. Others who hold
    // that type keep it.
    const bool wirdManager = frei->GetAngestellterTyp() == AufgabenTyp::Geschaeftsfuehrer && AlsKlasse<CManager>(frei);
    if (wirdManager) frei->SetAngestellterTyp(AufgabenTyp::Manager);
    // Comes after club and type have been set, so that the expectation is worked out for his new
    // situation.
    if (wirdManager || verlaesstVerein) frei->BerechneGehaltsVorstellung();
    // If the two lists did not match before the addition, one more entry would not repair them.
    // They stay unequal and the next refresh reads everyone.
    if (m_vFreieTypen.size() + 1 != m_viFreieAngestellte.size()) return;
    m_vFreieTypen.push_back(TypKennung(frei));
    // His own new type is in his entry: when no other type has changed meanwhile, the others still hold.
    if (typenGelten && CAngestellte::GetTypstand() == typstand + (wirdManager ? 1 : 0))
        m_u64FreieTypenStand = CAngestellte::GetTypstand();
}

void CLand::AddFreierAngestellterNachId(int id) { AddFreierAngestellter(Finde<CAngestellte>(id)); }

// Removes the first entry with this id and returns false if there is none. The person himself is
// not changed, so giving him a club is left to the caller.
bool CLand::RemoveFreierAngestellter(int id) {
    const auto eintrag = std::find(m_viFreieAngestellte.begin(), m_viFreieAngestellte.end(), id);
    if (eintrag == m_viFreieAngestellte.end()) return false;
    // The position is kept as a number because the erase below invalidates the iterator.
    const std::ptrdiff_t stelle = eintrag - m_viFreieAngestellte.begin();
    m_viFreieAngestellte.erase(eintrag);
    // Removing the same place keeps the two lists parallel. The stamp can stay, as nobody's type
    // has changed.
    if (m_vFreieTypen.size() == m_viFreieAngestellte.size() + 1) m_vFreieTypen.erase(m_vFreieTypen.begin() + stelle);
    if (g_Sync.server) {
        if (std::erase(m_viNeueAngestellte, id) > 0) MarkChanged(Feld::NeueAngestellte);
        m_viEntfernteAngestellte.push_back(id);
        MarkChanged(Feld::EntfernteAngestellte);
    }
    return true;
}

// Returns a free person of the type, preferring one whose competence equals the club's level, then
// the highest figure below it. Somebody above the level is never returned from the list. With
// level 4 and candidates of 2, 3 and 6 the result is the one with 3. He stays on the market until
// RemoveFreierAngestellter is called.
CAngestellte* CLand::SucheFreienAngestellten(CVerein* verein, AufgabenTyp typ, bool erzeugen,
                                             const CAngestellte* ausser) {
    const int niveau = verein ? verein->AngestelltenNiveau(typ) : 4;
    FrischeFreieTypenAuf();
    const std::uint8_t gesucht = TypKennung(typ);
    // The pointer stays valid because nothing in the loop alters the list. A new person is added
    // only after it.
    const std::uint8_t* const typen = m_vFreieTypen.data();
    const std::size_t anzahl = m_viFreieAngestellte.size();
    CAngestellte* bester = nullptr;
    for (std::size_t i = NaechsterKandidat(typen, 0, anzahl, gesucht); i < anzahl;
         i = NaechsterKandidat(typen, i + 1, anzahl, gesucht)) {
        CAngestellte* frei = Finde<CAngestellte>(m_viFreieAngestellte[i]);
        if (!IstFrei(frei) || frei == ausser || frei->GetAngestellterTyp() != typ) continue;
        // For an Oppositionschef the competence does not matter, so the first free one is taken.
        if (typ == AufgabenTyp::Oppositionschef || frei->GetKompetenz() == niveau) return frei;
        // The comparison is strict, so among equals the one listed first wins.
        if (frei->GetKompetenz() < niveau && (!bester || frei->GetKompetenz() > bester->GetKompetenz())) bester = frei;
    }
    if (bester || !erzeugen) return bester;
    CAngestellte* neuer = ErzeugeAngestellten(typ, this, LoseKlasseAus(verein, typ, niveau));
    // A newly made person goes through the market too, so callers can treat him like one who was
    // found.
    AddFreierAngestellter(neuer);
    return neuer;
}

void CLand::AddDatensatz(const SDBPerson& datensatz) {
    m_vDatensaetze.push_back(datensatz);
    MarkChanged();
}

// Hands out the record with this key once: a second call finds it gone and returns false, unless
// the key is stored twice.
bool CLand::NimmDatensatz(int id, SDBPerson& datensatz) {
    if (!Entnimm(m_vDatensaetze, datensatz, [id](const SDBPerson& p) { return p.m_iKey == id; })) return false;
    MarkChanged();
    return true;
}

bool CLand::BesetzeSchiedsrichter(CSchiedsrichter* schiedsrichter, int minimum, int maximum) {
    SDBPerson datensatz;
    const auto passt = [&](const SDBPerson& p) {
        // Both limits are inclusive.
        return p.m_u8Art == NPersonenArt::kSchiedsrichter && p.m_u8Kompetenz >= minimum && p.m_u8Kompetenz <= maximum;
    };
    if (!Entnimm(m_vDatensaetze, datensatz, passt)) return false;
    const CLand* heimat =
        datensatz.m_u8LaenderTyp != 0 ? GetLandByTyp(static_cast<LaenderTyp>(datensatz.m_u8LaenderTyp)) : nullptr;
    schiedsrichter->SetVorname(datensatz.m_wstrVorname);
    schiedsrichter->SetNachname(datensatz.m_wstrNachname);
    schiedsrichter->SetGeburtsdatum(datensatz.m_u32Geburtstag);
    // A record without a nationality, or with one for which no country is found, makes him a
    // referee of this country.
    schiedsrichter->SetLandId((heimat ? heimat : this)->m_iId);
    schiedsrichter->SetKompetenz(std::clamp<int>(datensatz.m_u8Kompetenz, 1, 12));
    MarkChanged();
    return true;
}

bool CLand::BesetzeAngestellten(IAngestellter* angestellter, int qualitaet) {
    SDBPerson datensatz;
    const int job = Zahl(angestellter->GetAngestellterTyp());
    const auto passt = [&](const SDBPerson& p) {
        // All three must match exactly, so a record without a nationality is not used here, unlike
        // in BesetzeSchiedsrichter.
        return p.m_u8Kompetenz == qualitaet && p.m_u8LaenderTyp == Zahl(m_eTyp) && JobDerPersonenArt(p.m_u8Art) == job;
    };
    if (!Entnimm(m_vDatensaetze, datensatz, passt)) return false;
    // A record that has waited for years appears at the age that it had when the game began.
    if (const int jahre = Heute().GetJahr() - GetLogik()->GetDatum2()->GetJahr(); jahre > 4) {
        // With a start in 2000 and the year 2010, somebody born in 1970 becomes one born in 1980
        // and is about 30, as at the start. Up to four years the birthday is left alone.
        datensatz.m_u32Geburtstag = CDatum::AusJulianisch(datensatz.m_u32Geburtstag).AddJahre(jahre).GetJulianisch();
    }
    // The qualified name runs the version of CPerson itself, and the competence is therefore set
    // separately afterwards.
    Konkret(angestellter)->CPerson::InitAusDatensatz(datensatz);
    angestellter->SetKompetenz(datensatz.m_u8Kompetenz);
    MarkChanged();
    return true;
}

void CLand::AddPersonAusDatensatz(const SDBPerson& datensatz) {
    m_vPersonen.push_back(std::make_unique<CPrivatperson>());
    m_vPersonen.back()->InitAusDatensatz(MitHeimat(datensatz, m_eTyp));
    MarkChanged(Feld::Personen);
}

// The agent belongs to the central administration and the country keeps only his id, whereas
// AddPersonAusDatensatz stores the object in the country itself.
void CLand::AddBeraterAusDatensatz(const SDBPerson& datensatz) {
    CBerater* berater = Verwaltung<CBerater>().AddNew(std::make_unique<CBerater>());
    berater->InitAusDatensatz(MitHeimat(datensatz, m_eTyp));
    // The index is dropped once the record has been applied, and the id is read only after that.
    Verwaltung<CBerater>().VerwirfIndex();
    m_viBerater.push_back(berater->GetId());
    MarkChanged(Feld::Berater);
}

void CLand::ErzeugeBerater() {
    for (int i = 0; i < GENERIERTE_BERATER; ++i) {
        CBerater* berater = Verwaltung<CBerater>().AddNew(std::make_unique<CBerater>());
        berater->SetLandId(m_iId);
        berater->SetZufallsName(this);
        // The look must exist before WaehlePortrait can choose a picture for it.
        berater->GetOderErzeugeAussehen().Erzeuge(this);
        WaehlePortrait(berater->GetOderErzeugeAussehen(), AufgabenTyp::Spielerberater);
        m_viBerater.push_back(berater->GetId());
    }
    MarkChanged(Feld::Berater);
}

const CLandPerson* CLand::GetVermittler(int index) const {
    // The cast turns a negative index into a huge number, so one comparison covers both ends: -1
    // gives null just like an index past the last finder.
    return static_cast<std::size_t>(index) < m_vVermittler.size() ? &m_vVermittler[index] : nullptr;
}

const std::u16string& CLand::GetVermittlerName2(int index) const {
    return GetVermittler(index) ? GetVermittler(index)->GetVorname() : g_KeinText;
}

const std::u16string& CLand::GetVermittlerName1(int index) const {
    return GetVermittler(index) ? GetVermittler(index)->GetNachname() : g_KeinText;
}

const std::u16string& CLand::GetVermittlerText(int index) const {
    return GetVermittler(index) ? GetVermittler(index)->GetBild() : g_KeinText;
}

// Levels start at 1, so -1 cannot be mistaken for a finder's real value.
int CLand::GetVermittlerWert(int index) const { return GetVermittler(index) ? GetVermittler(index)->GetStufe() : -1; }

int CLand::GetVermittlerHonorar(int index, const CTeam* team, const ISpieler* spieler) const {
    return GetVermittler(index) ? GetVermittler(index)->GetHonorar(spieler, team) : -1;
}

// The flag asks the generator for a first name when true and a surname when false. The picture key
// is not set here.
void CLandPerson::Generiere(const CLand* land) {
    std::u16string name;
    GetLogik()->GetNamenGenerator().GetZufallsName(land->GetTyp(), name, true);
    SetVorname(name);
    GetLogik()->GetNamenGenerator().GetZufallsName(land->GetTyp(), name, false);
    SetNachname(name);
    // Draws 60 to 140 and scales to 0.6 to 1.4. Load builds its limits with the same
    // multiplication by 0.01f, so both end values pass there exactly.
    m_fFaktor = static_cast<float>(Zufall(GROESSTER_FAKTOR - KLEINSTER_FAKTOR + 1) + KLEINSTER_FAKTOR) * 0.01f;
    m_u8Stufe = static_cast<std::uint8_t>(Zufall(HOECHSTE_STUFE) + 1);
}

const std::u16string& CLandPerson::GetVorname() const { return CNamenRegistry::GetName(m_u32Vorname); }

const std::u16string& CLandPerson::GetNachname() const { return CNamenRegistry::GetName(m_u32Nachname); }

const std::u16string& CLandPerson::GetBild() const { return TextVon(TextArt::Bild, m_u32Bild); }

// Only the registry's key is kept, and the getter turns it back into the text.
void CLandPerson::SetVorname(const std::u16string& name) { m_u32Vorname = CNamenRegistry::GetKey(name); }

void CLandPerson::SetNachname(const std::u16string& name) { m_u32Nachname = CNamenRegistry::GetKey(name); }

// Multiplies the table fee by the club's finance factor and his own. For strength 85 and a team at
// level 2 the tier is 8, where row 2 has 0 and row 1 gives 125. Finance stage 4 makes that 137.5,
// and a factor of 1.2 about 165.
int CLandPerson::GetHonorar(const ISpieler* spieler, const CTeam* team) const {
    constexpr float NACH_FINANZSTUFE[] = {1.0f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
    // Ten points of strength make one tier. No player or a strength below 10 counts as the first
    // tier, 120 and more as the twelfth.
    const int klasse = std::clamp(spieler ? ZuInt(spieler->GetGrundStaerke()) / 10 : 1, 1, HONORARSTUFEN) - 1;
    // No team, or one outside the leagues, is charged like a team of the lowest level.
    int stufe = std::clamp(team ? team->GetLigaStufe() : KEINE_LIGASTUFE, 0, UNTERSTE_LIGASTUFE);
    while (HONORAR[stufe][klasse] == 0) --stufe;
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    const std::size_t finanzen = verein ? verein->FinanzStufe() : 0;
    // A finance stage beyond the array is treated like stage 0, with a factor of 1.0.
    return Mal(static_cast<double>(NACH_FINANZSTUFE[finanzen < std::size(NACH_FINANZSTUFE) ? finanzen : 0]) *
                   HONORAR[stufe][klasse],
               m_fFaktor);
}

// The order must be the same as in Load: the first name comes before the surname here, although
// the fields are declared the other way round.
void CLandPerson::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, SpielstandTag::SpielerVermittler, m_fFaktor, m_u8Stufe, m_u32Vorname, m_u32Nachname,
             m_u32Bild);
}

void CLandPerson::Load(CSpielstand* spielstand) {
    // Without the tag the finder keeps the values he has.
    if (!spielstand->ReadTag(SpielstandTag::SpielerVermittler)) return;
    Lies(spielstand, m_fFaktor, m_u8Stufe, m_u32Vorname, m_u32Nachname, m_u32Bild);
    // His factor scales the fee that the club is asked, his level how many players he finds: a finder whom no game
    // draws would ask less than nothing, or without bound.
    const bool gezogen = m_fFaktor >= static_cast<float>(KLEINSTER_FAKTOR) * 0.01f &&
                         m_fFaktor <= static_cast<float>(GROESSTER_FAKTOR) * 0.01f && m_u8Stufe >= 1 &&
                         m_u8Stufe <= HOECHSTE_STUFE;
    // If reading itself failed, the savegame is not marked again. A factor that is not a number
    // fails both comparisons and is refused as well.
    if (spielstand->Ok() && !gezogen) spielstand->Beschaedigt();
}
