/*
 * Keeps a team's line-up as two arrays of player ids, the eleven and the bench, where -1 marks an
 * empty place, together with a CSystem that says where each place stands on the pitch. A place
 * number indexes both the eleven and the positions of m_System, which is how a player leads to his
 * position. Edits note the changed array in m_uiAenderungen on the server and mark the team as
 * changed. Save and Load carry the arrays whole, Pack and Unpack by that mask, and both ways end
 * with m_System.
 */
#include "match/Aufstellung.h"

#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "people/Spieler.h"
#include "teams/Team.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

/// The first place that holds the player, or -1. Every evaluation of an eleven asks it for each player of the
/// squad, so the places are compared four at a time without a branch: three overlapping groups cover 8 to 12.
template <std::size_t N>
int PlatzVon(const std::array<int, N>& plaetze, int spielerId) {
    // Empty places hold -1 themselves, so without this test a search for -1 would find the first
    // gap.
    if (spielerId == -1) return -1;
#if defined(__SSE2__)
    static_assert(N >= 8 && N <= 12);
    const __m128i ziel = _mm_set1_epi32(spielerId);
    const auto treffer = [&](std::size_t ab) {
        const __m128i vier = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plaetze.data() + ab));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(vier, ziel)))) << ab;
    };
    // Each group's four bits are shifted to their place numbers, so a place covered twice sets the
    // same bit twice. With N = 11 the groups start at 0, 4 and 7, and a player on place 7 shows up
    // in the last two, both times as bit 7. The lowest set bit is then the first place.
    const unsigned plaetzeMitIhm = treffer(0) | treffer(4) | treffer(N - 4);
    return plaetzeMitIhm ? std::countr_zero(plaetzeMitIhm) : -1;
#else
    const auto platz = std::find(plaetze.begin(), plaetze.end(), spielerId);
    return platz == plaetze.end() ? -1 : static_cast<int>(platz - plaetze.begin());
#endif
}

// Empty places and ids that Finde does not resolve are left out, so an index into the result is
// not a place number.
template <class Spieler, class Plaetze>
std::vector<Spieler*> SpielerAuf(const Plaetze& plaetze) {
    std::vector<Spieler*> liste;
    liste.reserve(plaetze.size());
    for (int id : plaetze)
        if (CSpieler* spieler = Finde<CSpieler>(id)) liste.push_back(spieler);
    return liste;
}

// Keiner stands for any team part here: each filled place then counts, without looking the player
// up.
bool GehoertZu(int spielerId, MannschaftsteilTyp teil) {
    if (spielerId == -1) return false;
    if (teil == MannschaftsteilTyp::Keiner) return true;
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    return spieler && spieler->GetMannschaftsteil() == teil;
}

} // namespace

CAufstellung::CAufstellung() {
    m_aiStartelf.fill(-1);
    m_aiBank.fill(-1);
}

int CAufstellung::GetIndex(int spielerId) const { return PlatzVon(m_aiStartelf, spielerId); }

int CAufstellung::GetErsatzIndex(int spielerId) const { return PlatzVon(m_aiBank, spielerId); }

int CAufstellung::GetAnzahlErsatzspieler(MannschaftsteilTyp teil) const {
    return static_cast<int>(
        std::count_if(m_aiBank.begin(), m_aiBank.end(), [&](int id) { return GehoertZu(id, teil); }));
}

// Appends to what ids already holds; GetErsatzspielerIds clears the list first.
void CAufstellung::GetErsatzspielerListe(std::vector<int>& ids, MannschaftsteilTyp teil) const {
    for (int id : m_aiBank)
        if (GehoertZu(id, teil)) ids.push_back(id);
}

void CAufstellung::GetErsatzspielerIds(std::vector<int>& ids) const {
    ids.clear();
    GetErsatzspielerListe(ids, MannschaftsteilTyp::Keiner);
}

IPosition* CAufstellung::GetPosition(int platz) { return m_System.GetPosition(platz); }

ISystem* CAufstellung::GetSystem() { return &m_System; }

void CAufstellung::GetStartelfSpieler(std::vector<ISpieler*>& spieler) const {
    spieler = SpielerAuf<ISpieler>(m_aiStartelf);
}

void CAufstellung::GetBankSpieler(std::vector<ISpieler*>& spieler) const { spieler = SpielerAuf<ISpieler>(m_aiBank); }

std::vector<CSpieler*> CAufstellung::StartelfSpieler() const { return SpielerAuf<CSpieler>(m_aiStartelf); }

std::vector<CSpieler*> CAufstellung::BankSpieler() const { return SpielerAuf<CSpieler>(m_aiBank); }

// A player who is not in the eleven gives place -1, which CSystem::GetPosition turns into null.
CPosition* CAufstellung::GetPositionVonSpieler(int spielerId) { return Konkret(GetPosition(GetIndex(spielerId))); }

const CPosition* CAufstellung::GetPositionVonSpieler(int spielerId) const {
    // Position hands out a reference and not a pointer, so a missing player has to be sorted out
    // before the call.
    const int platz = GetIndex(spielerId);
    return platz == -1 ? nullptr : &m_System.Position(platz);
}

void CAufstellung::MarkiereTeam() const {
    if (!g_Sync.server) return;
    if (CKader* team = Verwaltung<CKader>().MitId(m_iTeamId)) team->MarkChanged();
}

// Every change to one of the two arrays has to end here, or Pack would not know that the array
// must be sent.
void CAufstellung::Geaendert(Feld feld) {
    if (g_Sync.server) m_uiAenderungen |= 1u << Zahl(feld);
    MarkiereTeam();
}

void CAufstellung::SetSpieler(int platz, int spielerId) {
    if (platz < 0 || platz >= kElf) return;
    m_aiStartelf[platz] = spielerId;
    Geaendert(Feld::Startelf);
}

// A player stands on one place; one whom a record names on two leaves both, or he would play on from the other.
void CAufstellung::RemoveSpieler(int spielerId) {
    // Each pass empties one place, so the loop ends; for -1 GetIndex finds nothing and it never
    // starts.
    for (int platz = GetIndex(spielerId); platz != -1; platz = GetIndex(spielerId)) SetSpieler(platz, -1);
}

void CAufstellung::SetErsatzspieler(int platz, int spielerId) {
    if (platz < 0 || platz >= kBankplaetze || m_aiBank[platz] == spielerId) return;
    m_aiBank[platz] = spielerId;
    Geaendert(Feld::Bank);
}

// A player who is not on the bench gives index -1, which SetErsatzspieler rejects.
void CAufstellung::RemoveErsatzspieler(int spielerId) { SetErsatzspieler(GetErsatzIndex(spielerId), -1); }

void CAufstellung::LeereStartelf() {
    m_aiStartelf.fill(-1);
    Geaendert(Feld::Startelf);
}

void CAufstellung::LeereBank() {
    m_aiBank.fill(-1);
    Geaendert(Feld::Bank);
}

// Puts reinId on the place of rausId, or on the given place if platz is not -1. The bench stays as
// it is.
void CAufstellung::Austauschen(int platz, int rausId, int reinId, MannschaftsteilTyp teil) {
    // The place must be looked up before RemoveSpieler, since afterwards rausId can no longer be
    // found. If he was not in the eleven, platz stays -1 and nobody is put in.
    if (platz == -1) platz = GetIndex(rausId);
    RemoveSpieler(rausId);
    if (platz >= 0 && platz < kElf) {
        SetSpieler(platz, reinId);
        if (teil >= MannschaftsteilTyp::Torwart && teil <= MannschaftsteilTyp::Sturm)
            m_System.Position(platz).SetMannschaftsteil(teil);
    }
    MarkiereTeam();
}

// Prefers the first substitute of the wanted team part, then a random one who is no goalkeeper,
// then the first on the bench; an empty bench gives -1. With a goalkeeper, a defender and a
// midfielder on the bench and Sturm wanted, erster is the goalkeeper and feldspieler holds the
// other two, one of whom is drawn.
int CAufstellung::WaehleErsatzspieler(MannschaftsteilTyp teil) const {
    std::vector<int> feldspieler;
    int erster = -1;
    for (int id : m_aiBank) {
        if (id == -1) continue;
        if (GehoertZu(id, teil)) return id;
        if (erster == -1) erster = id;
        if (!GehoertZu(id, MannschaftsteilTyp::Torwart)) feldspieler.push_back(id);
    }
    return feldspieler.empty() ? erster : feldspieler[Zufall(feldspieler.size())];
}

bool CAufstellung::NenntPerId() const {
    return std::ranges::all_of(m_aiStartelf, NichtPerPlatz<CSpieler>) &&
           std::ranges::all_of(m_aiBank, NichtPerPlatz<CSpieler>);
}

void CAufstellung::Save(CSpielstand* spielstand) {
    spielstand->WriteTag(SpielstandTag::Aufstellung);
    Schreibe(spielstand, m_aiStartelf, m_aiBank, m_System);
    // A network package has just carried both arrays in full, so nothing is left to send; other
    // saves leave the pending changes noted.
    if (spielstand->IsNetworkPackage()) m_uiAenderungen = 0;
}

void CAufstellung::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Aufstellung);
    a(m_aiStartelf, m_aiBank, m_System);
    a.Pruefe(NenntPerId());
    m_uiAenderungen = 0;
}

void CAufstellung::Pack(CSpielstand* spielstand, bool zuruecksetzen) {
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Aufstellung);
    a.Maske(m_uiAenderungen, true);
    a.Wenn(Feld::Startelf, m_aiStartelf);
    a.Wenn(Feld::Bank, m_aiBank);
    m_System.Pack(spielstand, zuruecksetzen);
}

// Has to read in the order in which Pack writes: tag, mask, eleven, bench, then the formation with
// a mask of its own.
void CAufstellung::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Aufstellung);
    a.Maske(m_uiAenderungen);
    a.Wenn(Feld::Startelf, m_aiStartelf);
    a.Wenn(Feld::Bank, m_aiBank);
    a.Pruefe(NenntPerId());
    for (Feld feld : {Feld::Startelf, Feld::Bank})
        if (a.Hat(feld)) m_uiAenderungen |= 1u << Zahl(feld);
    m_System.Unpack(spielstand);
}
