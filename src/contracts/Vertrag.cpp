// The terms offered to a player: clauses that step up and down, each step worth points of his satisfaction.

#include "contracts/Vertrag.h"

#include "clubs/Verein.h"
#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <bit>
#include <cmath>
#include <limits>

// Builds a player's offer as a set of clauses, each a base amount with a list of factors and a
// current position, and haggles over it by moving those positions. Init sets the frame and
// discards old clauses, guarantees are set as flags, and BaueKlauseln then reads player, team,
// league and present contract to fill the lists. Every later step goes through Schritt, which adds
// or takes points; ten points make one level of satisfaction on top of the base that flags and
// arguments give. Flags count at the build, so they must be set before it. Save and Load carry the
// whole state through one shared field order.
void RundeBetrag(std::int32_t& betrag) {
    const std::int64_t wert = betrag;
    std::int64_t gerundet = 0;
    // The rounding step grows with the amount, and halves go up: 1234 becomes 1230, 12345 becomes
    // 12300 and 123456 becomes 123000.
    if (wert <= 2000)
        gerundet = (wert + 5) / 10 * 10;
    else if (wert <= 20000)
        gerundet = (wert + 50) / 100 * 100;
    else
        gerundet = (wert + 500) / 1000 * 1000;
    // The largest amounts keep the last whole thousand that an amount can hold, rather than turning negative.
    constexpr std::int64_t kHoechsterTausender = std::numeric_limits<std::int32_t>::max() / 1000 * 1000;
    // The cap is 2147483000. An amount of 2147483600 would round to 2147484000, which 32 bits
    // cannot hold; that is why the sums above run in 64 bits.
    betrag = static_cast<std::int32_t>(std::min(gerundet, kHoechsterTausender));
}

namespace NVerhandlung {

namespace {

/// The flag bit of each guarantee and extra, and the argument that it gives the offer.
struct SFlag {
    std::int32_t id;
    std::int32_t argument;
};
// The position in this table is the bit number in m_u8Flags, which is written to the savegame.
// Moving a row would give the flags of stored offers another meaning.
constexpr SFlag kFlags[] = {{KLAUSEL_STAMMPLATZ, 24}, {KLAUSEL_HANDGELD, 25}, {KLAUSEL_FIXEABLOESE, 26},
                            {KLAUSEL_EXTRA0, 29},     {KLAUSEL_EXTRA1, 30},   {KLAUSEL_EXTRA2, 31},
                            {KLAUSEL_EXTRA3, 32}};
// The four extras must stay together and in order from this row on, because SetExtra and HatExtra
// add the number of the extra to it.
constexpr int kErstesExtra = 3;
constexpr std::size_t kMaxArgumente = 4;

int FlagBit(std::int32_t id) {
    for (int bit = 0; bit < static_cast<int>(std::size(kFlags)); ++bit)
        if (kFlags[bit].id == id) return bit;
    return -1;
}

/// The one-off extras by the player's overall strength: amount and the number of its text.
struct SExtraZeile {
    std::uint32_t abStaerke;
    std::uint32_t betraege[4];
};
// Rows run from the strongest down, and the last starts at 0, so the search in GetExtraBetrag
// finds a row for every unsigned strength and needs no end check.
constexpr SExtraZeile kExtras[] = {{91, {150000, 220000, 350000, 500000}},
                                   {71, {60000, 85000, 130000, 215000}},
                                   {51, {25000, 40000, 80000, 110000}},
                                   {21, {8000, 17000, 30000, 55000}},
                                   {0, {50, 500, 2500, 8000}}};

// Value lists of the build.
constexpr std::initializer_list<float> kHandgeldA = {1.0f, 1.05f, 1.1f, 1.15f, 1.3f, 1.5f, 2.0f};
// The leading 0 lets the clause be left out of the offer; the list above lacks it, so a clause
// built from that one stays in. AddKlausel finds the starting value by exact comparison, so a
// default has to be written just as it stands in its list.
constexpr std::initializer_list<float> kHandgeldB = {0.0f, 1.0f, 1.05f, 1.1f, 1.15f, 1.3f, 1.5f, 2.0f};
constexpr std::initializer_list<float> kGrundgehalt = {0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f, 1.25f, 1.5f};
constexpr std::initializer_list<float> kAuflaufPraemie = {0.0f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f};
constexpr std::initializer_list<float> kPunktPraemie = {0.0f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f};
// After the 0 the factors fall, since a lower release sum suits the player better. Lists run from
// worst to best for him, so that a step up is a gain.
constexpr std::initializer_list<float> kFixeAbloese = {0.0f, 2.0f, 1.5f, 1.0f};
constexpr std::initializer_list<float> kFixeAbloeseGarantiert = {2.0f, 1.5f, 1.0f};

} // namespace

/// What the build reads of the player, the team and the present contract.
struct CVertrag::SLage {
    const CSpieler* spieler = nullptr;
    const CTeam* team = nullptr;
    const CVerein* verein = nullptr;
    const CLiga* liga = nullptr;
    const CSpielerVertrag* hauptvertrag = nullptr;
    // Also true for a player without a main contract.
    bool auslaufend = true;
    int alter = 0;
    std::uint32_t forderung = 0;    ///< W: the salary he expects at the team.
    std::uint32_t marktwert = 0;    ///< MW
    int staerke = 0;                ///< S
    float teamMin = 0, teamMax = 0; ///< lo, hi: the strength range of the team's level.
    float ligaMin = 0, ligaMax = 0; ///< U, O: the league's, else the team's.
    int einstellung = 5;            ///< Z: 5 for a computer club.
    bool neu = true;                ///< A move to another club.
    bool leihe = false;
    bool gierig = false;
    bool waehlbar = true; ///< Whether the release clause and the end kind offer a choice.
    int saisons = 2;      ///< D
};

// Flags and arguments

bool CVertrag::GetKlauselFlag(std::int32_t id) const {
    // An ID without a flag gives bit -1 and counts as not set; the test on the bit has to come
    // before the shift.
    const int bit = FlagBit(id);
    return bit >= 0 && (m_u8Flags >> bit & 1);
}

void CVertrag::SetKlauselFlag(std::int32_t id, bool wert) {
    const int bit = FlagBit(id);
    if (bit < 0) return;
    if (wert)
        m_u8Flags = static_cast<std::uint8_t>(m_u8Flags | 1 << bit);
    else
        m_u8Flags = static_cast<std::uint8_t>(m_u8Flags & ~(1 << bit));
}

// Replaces the content of the caller's list. Stored arguments come first and flags follow in table
// order, so the cut to four drops flags first: with three stored arguments and two flags, the
// second flag is not named.
void CVertrag::GetPositiveArgumente(std::vector<std::int32_t>& argumente) const {
    argumente = m_vPositiveArgumente;
    for (int bit = 0; bit < static_cast<int>(std::size(kFlags)); ++bit)
        if (m_u8Flags >> bit & 1) argumente.push_back(kFlags[bit].argument);
    if (argumente.size() > kMaxArgumente) argumente.resize(kMaxArgumente);
}

// Handed over uncut, although GetGrundzufriedenheit counts four of them at most.
void CVertrag::GetNegativeArgumente(std::vector<std::int32_t>& argumente) const { argumente = m_vNegativeArgumente; }

std::int32_t CVertrag::GetZufriedenheit() const {
    // The division drops the remainder towards 0: 15 points give one level, and -15 take one. The
    // stored base is used here, so a flag set after the build shows only once the clauses are
    // built again.
    return Auf32(std::int64_t{m_i32Grundzufriedenheit} + m_i32Punkte / 10);
}

std::int32_t CVertrag::GetGrundzufriedenheit() const {
    // Each side counts up to four, so the result lies between -4 and 4. Two flags and three
    // positive arguments make five, counted as 4; with one negative argument the result is 3.
    const std::size_t dafuer = static_cast<std::size_t>(std::popcount(m_u8Flags)) + m_vPositiveArgumente.size();
    return static_cast<std::int32_t>(std::min(dafuer, kMaxArgumente)) -
           static_cast<std::int32_t>(std::min(m_vNegativeArgumente.size(), kMaxArgumente));
}

void CVertrag::SetGrundzufriedenheit(std::int32_t zufriedenheit) {
    m_i32Grundzufriedenheit = zufriedenheit;
    // With the points cleared, GetZufriedenheit returns exactly the value set here.
    m_i32Punkte = 0;
}

// The points stay as they are, and the next BaueKlauseln overwrites this value with the computed
// base.
void CVertrag::SetUnbewertet() { m_i32Grundzufriedenheit = -999; }

void CVertrag::SetExtra(std::int32_t extra, bool wert) {
    // Extra 2 lands on row 5 of the flag table. Numbers outside 0 to 3 are ignored.
    if (extra >= 0 && extra < 4) SetKlauselFlag(kFlags[kErstesExtra + extra].id, wert);
}

bool CVertrag::HatExtra(std::int32_t extra) const {
    return extra >= 0 && extra < 4 && GetKlauselFlag(kFlags[kErstesExtra + extra].id);
}

// The amount follows the player's strength at the time of the call, so it can change while the
// offer stands. Strength 75 falls into the second row; extra 2 then gives 130000 and text number 1
// * 4 + 2 + 1 = 7. A player who is not found counts as strength 0.
std::int32_t CVertrag::GetExtraBetrag(std::int32_t extra, std::uint32_t& betrag) const {
    betrag = 0;
    const CSpieler* const spieler = Finde<CSpieler>(m_i32SpielerId);
    const auto staerke = static_cast<std::uint32_t>(ZuInt(spieler ? spieler->GetGrundStaerke() : 0.0f));
    // Any number outside 0 to 2 takes the last column, so a wrong extra yields an amount rather
    // than an error.
    const int spalte = extra >= 0 && extra < 3 ? extra : 3;
    int zeile = 0;
    while (staerke < kExtras[zeile].abStaerke) ++zeile;
    betrag = kExtras[zeile].betraege[spalte];
    return zeile * 4 + spalte + 1;
}

std::uint32_t CVertrag::GetExtrasSumme() const {
    std::uint32_t summe = 0;
    for (int extra = 0; extra < 4; ++extra) {
        if (!HatExtra(extra)) continue;
        std::uint32_t betrag = 0;
        GetExtraBetrag(extra, betrag);
        summe += betrag;
    }
    return summe;
}

// Clauses

const CVertrag::SKlausel* CVertrag::CKlauseln::Finde(std::int32_t id) const {
    // IDs below kPlaetze live in a fixed array, and a bit in m_u32Belegt says whether the slot
    // counts. The bit must be asked first, because an emptied slot still holds its old values.
    if (id >= 0 && id < kPlaetze) return m_u32Belegt >> id & 1 ? &m_aPlaetze[static_cast<std::size_t>(id)] : nullptr;
    const auto it = m_mapWeitere.find(id);
    return it == m_mapWeitere.end() ? nullptr : &it->second;
}

CVertrag::SKlausel& CVertrag::CKlauseln::operator[](std::int32_t id) {
    // IDs outside the array go to the map, which creates a missing entry just as the array branch
    // below does.
    if (id < 0 || id >= kPlaetze) return m_mapWeitere[id];
    SKlausel& klausel = m_aPlaetze[static_cast<std::size_t>(id)];
    if (!(m_u32Belegt >> id & 1)) {
        // Leere clears only the bits, so a slot taken anew is reset here; otherwise the clause of
        // an earlier offer would show through.
        klausel = SKlausel{};
        m_u32Belegt |= std::uint32_t{1} << id;
    }
    return klausel;
}

void CVertrag::CKlauseln::Leere() {
    m_u32Belegt = 0;
    m_mapWeitere.clear();
}

std::size_t CVertrag::CKlauseln::Anzahl() const {
    // Counts clauses with empty value lists too. Save writes this number ahead of the entries, so
    // it has to match the number of calls that FuerAlle makes.
    return static_cast<std::size_t>(std::popcount(m_u32Belegt)) + m_mapWeitere.size();
}

template <class Funktion>
void CVertrag::CKlauseln::FuerAlle(Funktion funktion) {
    // The map holds only IDs outside the array, so negative ones, then the slots, then the rest
    // gives ascending order over both stores.
    const auto abNull = m_mapWeitere.lower_bound(0);
    for (auto it = m_mapWeitere.begin(); it != abNull; ++it) funktion(it->first, it->second);
    for (std::int32_t id = 0; id < kPlaetze; ++id)
        if (m_u32Belegt >> id & 1) funktion(id, m_aPlaetze[static_cast<std::size_t>(id)]);
    for (auto it = abNull; it != m_mapWeitere.end(); ++it) funktion(it->first, it->second);
}

const CVertrag::SKlausel* CVertrag::FindeKlausel(std::int32_t id) const {
    // Before the build, and for a clause without values, the answer is null. Callers may therefore
    // read the first value of a clause they get without checking the list.
    if (!m_bGebaut) return nullptr;
    const SKlausel* const klausel = m_mapKlauseln.Finde(id);
    return !klausel || klausel->m_vWerte.Leer() ? nullptr : klausel;
}

std::int32_t CVertrag::GetAnzahlWerte(std::int32_t id) const {
    const SKlausel* const klausel = FindeKlausel(id);
    return klausel ? static_cast<std::int32_t>(klausel->m_vWerte.Anzahl()) : 0;
}

std::int32_t CVertrag::GetWert(std::int32_t id, std::int32_t index) {
    // Asking for a value can build the offer, which draws random numbers and clears the points.
    // This is why the method is not const.
    if (!m_bGebaut) BaueKlauseln(false);
    const SKlausel* const klausel = FindeKlausel(id);
    if (!klausel) return -1;
    // -1 asks for the current position. Other negative numbers turn into huge unsigned ones and
    // fail the range check below, giving -1 like a position past the end.
    const std::uint32_t position = index == -1 ? klausel->m_u32Index : static_cast<std::uint32_t>(index);
    if (position >= klausel->m_vWerte.Anzahl()) return -1;
    std::int32_t wert =
        ZuInt(static_cast<double>(klausel->m_u32Basisbetrag) * static_cast<double>(klausel->m_vWerte[position]));
    // Small values are seasons, switches or kinds rather than sums and must stay exact: 15 would
    // otherwise become 20. A base of 12345 at factor 1.1 gives about 13579 and is rounded to
    // 13600.
    if (wert >= 100) RundeBetrag(wert);
    return wert;
}

std::int32_t CVertrag::GetBasisbetrag(std::int32_t id) const {
    const SKlausel* const klausel = FindeKlausel(id);
    return klausel ? static_cast<std::int32_t>(klausel->m_u32Basisbetrag) : -1;
}

std::int32_t CVertrag::GetIndex(std::int32_t id) const {
    const SKlausel* const klausel = FindeKlausel(id);
    return klausel ? static_cast<std::int32_t>(klausel->m_u32Index) : -1;
}

std::int32_t CVertrag::GetMaxIndex(std::int32_t id) const {
    if (!m_bGebaut) return -1;
    const SKlausel* const klausel = m_mapKlauseln.Finde(id);
    return klausel ? static_cast<std::int32_t>(klausel->m_vWerte.Anzahl()) - 1 : -1;
}

void CVertrag::GetBetragsliste(std::int32_t id, std::vector<float>& betraege) {
    const SKlausel* const klausel = FindeKlausel(id);
    if (!klausel) return;
    // The amounts are added behind whatever the list already holds. Before the build nothing is
    // added, because FindeKlausel has already returned null.
    for (std::size_t i = 0; i < klausel->m_vWerte.Anzahl(); ++i)
        betraege.push_back(static_cast<float>(GetWert(id, static_cast<std::int32_t>(i))));
}

std::uint32_t CVertrag::GetDatumBis() {
    const int saisons = GetWert(KLAUSEL_LAUFZEIT);
    // The contract ends on a 30 June, counted from the season in which it starts: with season year
    // 2024 and two seasons it ends in 2026.
    return CDatum(GetSaisonjahr(CDatum::AusJulianisch(m_u32DatumAb)) + saisons, 6, 30).GetJulianisch();
}

// Stepping

std::int32_t CVertrag::Stufenpunkte(std::int32_t id, const SKlausel& klausel, std::uint32_t unterePosition) const {
    // The lower of the two positions names the step, so going up and coming back down are worth
    // the same. Taking a bonus or premium into the offer at all, from 0 to the first factor,
    // weighs 20 instead of the clause's usual points. The list must not be empty here; Schritt
    // checks that first.
    const bool mitNull = klausel.m_vWerte[0] == 0.0f;
    if ((id == KLAUSEL_AUFLAUFPRAEMIE || id == KLAUSEL_PUNKTPRAEMIE || id == KLAUSEL_HANDGELD) && mitNull &&
        unterePosition == 0)
        return 20;
    if (id == KLAUSEL_FIXEABLOESE) {
        const CTeam* const team = Finde<CTeam>(m_i32TeamId);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        // A club that is not found counts as finance level 3, so not as rich. For a rich club the
        // steps from 0 to 2.0, to 1.5 and to 1.0 weigh 30, 20 and 10. In a guaranteed list the
        // step from 2.0 to 1.5 sits at position 0, and the added 1 keeps it at 20.
        const bool reich = (verein ? verein->FinanzStufe() : 3) >= 4;
        // A guaranteed clause has lost its leading 0.
        switch (unterePosition + (mitNull ? 0 : 1)) {
        case 0: return reich ? 30 : 20;
        case 1: return reich ? 20 : 10;
        default: return 10;
        }
    }
    return klausel.m_i32Stufenpunkte;
}

// Returns the position after the step. At either end of the list the position stays and no points
// move; -1 means that the offer is not built or the clause has no values.
std::int32_t CVertrag::Schritt(std::int32_t id, int richtung) {
    if (!m_bGebaut) return -1;
    // An ID not yet known is entered here as a clause without values, which the next check turns
    // away.
    SKlausel& klausel = m_mapKlauseln[id];
    if (klausel.m_vWerte.Leer()) return -1;
    const std::uint32_t alt = klausel.m_u32Index;
    if (richtung > 0 && alt + 1 >= klausel.m_vWerte.Anzahl()) return static_cast<std::int32_t>(alt);
    if (richtung < 0 && alt == 0) return 0;
    const std::uint32_t neu = richtung > 0 ? alt + 1 : alt - 1;
    klausel.m_u32Index = neu;
    const std::int32_t punkte = Stufenpunkte(id, klausel, std::min(alt, neu));
    if (id == KLAUSEL_LAUFZEIT) {
        // Points follow the player's wish: moving away from it costs, moving towards it gains.
        const auto wert = [&klausel](std::uint32_t p) {
            return static_cast<double>(klausel.m_u32Basisbetrag) * static_cast<double>(klausel.m_vWerte[p]);
        };
        // With values 1, 2, 3 and a wish of 3, going from 2 to 3 shrinks the distance from 1 to 0
        // and gains the points, while going back costs them.
        const auto abstand = [&](std::uint32_t p) { return std::abs(ZuInt(m_i32Wunschlaufzeit - wert(p))); };
        AddiereBegrenzt(m_i32Punkte, abstand(neu) > abstand(alt) ? -std::int64_t{punkte} : punkte);
    } else {
        // A savegame may give a step any number of points: the sum stops at the top of its range.
        AddiereBegrenzt(m_i32Punkte, richtung > 0 ? punkte : -std::int64_t{punkte});
    }
    return static_cast<std::int32_t>(neu);
}

std::int32_t CVertrag::Erhoehen(std::int32_t id) { return Schritt(id, 1); }

std::int32_t CVertrag::Verringern(std::int32_t id) { return Schritt(id, -1); }

bool CVertrag::Bewege(std::int32_t id, bool besser) {
    const std::int32_t vorher = GetIndex(id);
    if (id == KLAUSEL_LAUFZEIT) {
        const std::int32_t saisons = GetWert(KLAUSEL_LAUFZEIT);
        if (saisons == m_i32Wunschlaufzeit) return false;
        // Better for the player is nearer to his wish.
        const bool hinauf = (saisons < m_i32Wunschlaufzeit) == besser;
        hinauf ? Erhoehen(id) : Verringern(id);
    } else {
        besser ? Erhoehen(id) : Verringern(id);
    }
    // Comparing positions tells a real move from one stopped at the end of the list.
    return GetIndex(id) != vorher;
}

bool CVertrag::Verbessern(std::int32_t id) { return Bewege(id, true); }

bool CVertrag::Verschlechtern(std::int32_t id) { return Bewege(id, false); }

bool CVertrag::KannVerbessern(std::int32_t id) {
    const SKlausel* const klausel = FindeKlausel(id);
    if (!klausel) return false;
    // The same rule that Pruefe applies: improving either clause in a one-season contract would
    // lead to an offer that it rejects.
    if (m_i32Art == kVertrag && (id == KLAUSEL_FIXEABLOESE || id == KLAUSEL_VERTRAGSENDE) &&
        GetWert(KLAUSEL_LAUFZEIT) == 1)
        return false;
    if (id == KLAUSEL_LAUFZEIT) return GetWert(KLAUSEL_LAUFZEIT) != m_i32Wunschlaufzeit;
    return klausel->m_u32Index + 1 < klausel->m_vWerte.Anzahl();
}

// Returns 0 for an acceptable offer, otherwise the ID of the first clause that stands in the way,
// or 18 while nothing is built.
std::int32_t CVertrag::Pruefe() {
    if (!m_bGebaut) return 18;
    if (IstLeihe()) return 0;
    if (GetWert(KLAUSEL_LAUFZEIT) != 1) return 0;
    // A one-season contract can have neither a release clause nor an early end.
    if (GetWert(KLAUSEL_FIXEABLOESE) != 0) return KLAUSEL_FIXEABLOESE;
    if (GetWert(KLAUSEL_VERTRAGSENDE) != Zahl(VertragsEnde::Regulaer)) return KLAUSEL_VERTRAGSENDE;
    return 0;
}

// Building

void CVertrag::Init(std::int32_t art, std::int32_t teamId, std::uint32_t datumAb, std::int32_t laufzeit,
                    std::int32_t spielerId) {
    m_i32SpielerId = spielerId;
    m_i32TeamId = teamId;
    m_i32Art = art;
    m_u32DatumAb = datumAb;
    // A length of -1 draws two or three seasons; a given length uses up no random number.
    m_i32Laufzeit = laufzeit == -1 ? 2 + static_cast<std::int32_t>(GetRandom()->Rand() & 1) : laufzeit;
    m_i32Grundzufriedenheit = 0;
    m_i32Punkte = 0;
    m_bGebaut = false;
    m_u8Flags = 0;
    // Clauses and flags go, but the lists of positive and negative arguments stay and count again
    // at the next build.
    m_mapKlauseln.Leere();
}

void CVertrag::AddKlausel(std::int32_t id, std::uint32_t basisbetrag, float vorgabe, std::int32_t stufenpunkte,
                          std::initializer_list<float> werte) {
    // A clause that already exists is overwritten completely, which lets BaueKlauseln run again on
    // the same offer.
    SKlausel& klausel = m_mapKlauseln[id];
    klausel.m_vWerte.Leere();
    klausel.m_u32Basisbetrag = basisbetrag;
    klausel.m_i32Stufenpunkte = stufenpunkte;
    klausel.m_u32Index = 0;
    // A guarantee removes the 0, so that the clause cannot be taken out of the offer.
    const bool ohneNull =
        (id == KLAUSEL_HANDGELD || id == KLAUSEL_FIXEABLOESE || id == KLAUSEL_STAMMPLATZ) && GetKlauselFlag(id);
    for (const float wert : werte) {
        if (klausel.m_vWerte.Anzahl() == kMaxWerte) break;
        if (wert == 0.0f && ohneNull) continue;
        // The position counts the values kept so far, so it stays right when the 0 is skipped. If
        // the default itself is the skipped 0, nothing matches and the clause starts on its first
        // remaining value.
        if (wert == vorgabe) klausel.m_u32Index = static_cast<std::uint32_t>(klausel.m_vWerte.Anzahl());
        klausel.m_vWerte.HaengeAn(wert);
    }
}

void CVertrag::BaueKlauseln(bool klausel12Waehlbar) {
    m_i32Grundzufriedenheit = GetGrundzufriedenheit();
    // Set before any clause is added, because the build itself takes steps down, and Schritt
    // refuses them while the offer counts as not built.
    m_bGebaut = true;

    SLage lage;
    lage.spieler = Finde<CSpieler>(m_i32SpielerId);
    lage.team = Finde<CTeam>(m_i32TeamId);
    lage.verein = lage.team ? lage.team->GetVereinObjekt() : nullptr;
    lage.liga = lage.team ? lage.team->GetLigaObjekt() : nullptr;
    lage.leihe = IstLeihe();
    lage.saisons = lage.leihe ? 1 : m_i32Laufzeit;
    if (const CSpieler* const p = lage.spieler) {
        lage.hauptvertrag = p->GetVertragHauptId() != -1 ? p->GetHauptvertragObjekt() : Konkret(p->GetHauptvertrag());
        lage.auslaufend = !lage.hauptvertrag || lage.hauptvertrag->IstAuslaufend();
        lage.alter = p->GetAlter();
        lage.forderung = static_cast<std::uint32_t>(BerechneGehaltsforderung(p, lage.team, true));
        lage.marktwert = p->GetMarktwert(true, 0);
        lage.staerke = ZuInt(p->GetStaerke());
        lage.gierig = p->HatEigenschaft(Eigenschaft::Gierig);
        const CTeam* const bisher = p->GetTeamObjekt();
        // Clubs are compared, not teams: a change between two teams of one club is no move.
        // Without a present or a new team it counts as one.
        lage.neu = !bisher || !lage.team || bisher->GetVereinId() != lage.team->GetVereinId();
    }
    if (lage.team) lage.team->Staerkebereich(lage.teamMin, lage.teamMax, false);
    lage.ligaMin = lage.liga ? lage.liga->GetNiveauMin() : lage.teamMin;
    lage.ligaMax = lage.liga ? lage.liga->GetNiveauMax() : lage.teamMax;
    // The 5 keeps the branches that ask for a setting below 4 to clubs run by a manager.
    lage.einstellung = !lage.verein || lage.verein->IstComputer() ? 5 : GetLogik()->GetEinstellung1();
    // When a player with a main contract gets a new offer of kind kVertrag, the release clause and
    // the end kind are fixed to one value each.
    lage.waehlbar = !(m_i32Art == kVertrag && lage.hauptvertrag);

    // The list holds a single value, equal to the wish set below, so no step can alter the length;
    // another length needs a new Init. The helpers that follow draw random numbers, and changing
    // their order changes what each of them draws.
    AddKlausel(KLAUSEL_LAUFZEIT, 1, static_cast<float>(lage.saisons), 20, {static_cast<float>(lage.saisons)});
    m_i32Wunschlaufzeit = lage.saisons;
    BaueHandgeld(lage);
    const bool mehrVerdient = lage.hauptvertrag && lage.hauptvertrag->GetGrundgehalt() > lage.forderung;
    // A greedy player, or one who already earns more than he would ask here, starts on 1.1: a
    // demand of 100000 opens at 110000, within a range from 85000 to 150000.
    AddKlausel(KLAUSEL_GRUNDGEHALT, lage.forderung, lage.gierig || mehrVerdient ? 1.1f : 1.0f, 10, kGrundgehalt);
    BauePraemien(lage);
    BaueFixeAbloese(lage);
    BaueVertragsende(lage);
    const bool spitze = lage.spieler && lage.spieler->GetSpitzenFaehigkeit() != 0;
    AddKlausel(KLAUSEL_STAMMPLATZ, 1, spitze ? 1.0f : 0.0f, 20, {0.0f, 1.0f});
    AddKlausel(KLAUSEL_ANSCHLUSSVERTRAG, 1, 0.0f, 5, {0.0f});
    BaueOptionen(lage);
    if (klausel12Waehlbar)
        AddKlausel(KLAUSEL_12, 1, 0.0f, 40, {1.0f, 0.0f});
    else
        AddKlausel(KLAUSEL_12, 1, 0.0f, 40, {0.0f});
    // The steps of the build itself leave no points.
    m_i32Punkte = 0;
}

void CVertrag::BaueHandgeld(const SLage& lage) {
    // The longer the contract, the smaller the bonus: a demand of 100000 gives 120000 / 4 = 30000
    // for two seasons and 120000 / 5 = 24000 for three.
    const std::uint32_t handgeld =
        static_cast<std::uint32_t>(Mal<std::int64_t>(lage.forderung, 1.2f) / (lage.saisons + 2));
    if (handgeld == 0) return AddKlausel(KLAUSEL_HANDGELD, 0, 0.0f, 10, {0.0f});
    const bool ueberLiga = static_cast<float>(lage.staerke) > lage.ligaMax;
    if (lage.leihe) return AddKlausel(KLAUSEL_HANDGELD, handgeld, 0.0f, 10, kHandgeldB);
    if (!lage.neu) {
        // lage.auslaufend would not do here, since it is also true without any main contract; this
        // test needs a contract that really runs out.
        const bool auslaufenderVertrag = lage.hauptvertrag && lage.hauptvertrag->IstAuslaufend();
        if (ueberLiga || auslaufenderVertrag) return AddKlausel(KLAUSEL_HANDGELD, handgeld, 1.0f, 10, kHandgeldA);
        return AddKlausel(KLAUSEL_HANDGELD, handgeld, 0.0f, 10, kHandgeldB);
    }
    if (lage.auslaufend) {
        AddKlausel(KLAUSEL_HANDGELD, handgeld, 1.3f, 10, kHandgeldA);
        // One step from 1.3 down to 1.15. The points it costs are cleared at the end of
        // BaueKlauseln.
        if (lage.einstellung < 4) Verringern(KLAUSEL_HANDGELD);
    } else if (lage.gierig) {
        AddKlausel(KLAUSEL_HANDGELD, handgeld, 1.3f, 10, kHandgeldA);
    } else if (ueberLiga) {
        AddKlausel(KLAUSEL_HANDGELD, handgeld, 1.0f, 10, kHandgeldA);
    } else {
        AddKlausel(KLAUSEL_HANDGELD, handgeld, 0.0f, 10, kHandgeldB);
    }
}

void CVertrag::BauePraemien(const SLage& lage) {
    const std::uint32_t spieltage = lage.liga ? static_cast<std::uint32_t>(lage.liga->GetVorgabeSpieltage()) : 0;
    // Returns before the draws, so a team without a league uses up no random numbers here, while a
    // league without matchdays does.
    if (!lage.liga) {
        AddKlausel(KLAUSEL_AUFLAUFPRAEMIE, 0, 0.0f, 5, {0.0f});
        AddKlausel(KLAUSEL_PUNKTPRAEMIE, 0, 0.0f, 5, {0.0f});
        return;
    }
    const auto r2 = static_cast<std::uint32_t>(Zufall(11));
    const auto r3 = static_cast<std::uint32_t>(Zufall(11));
    // A league without matchdays pays no premiums.
    const std::uint32_t teiler = 3 * spieltage;
    // Between 25 and 35 percent of the salary is spread over three times the matchdays; the point
    // premium below takes 20 to 30 percent. A demand of 340000, 34 matchdays and r2 = 5 give
    // 102000 / 102 = 1000.
    std::int32_t auflauf = teiler ? static_cast<std::int32_t>((r2 + 25) * lage.forderung / 100 / teiler) : 0;
    std::int32_t punkte = teiler ? static_cast<std::int32_t>((r3 + 20) * lage.forderung / 100 / teiler) : 0;
    RundeBetrag(auflauf);
    RundeBetrag(punkte);
    AddKlausel(KLAUSEL_AUFLAUFPRAEMIE, static_cast<std::uint32_t>(auflauf), 1.0f, 5, kAuflaufPraemie);
    AddKlausel(KLAUSEL_PUNKTPRAEMIE, static_cast<std::uint32_t>(punkte), 1.0f, 5, kPunktPraemie);
}

void CVertrag::BaueFixeAbloese(const SLage& lage) {
    const float s = static_cast<float>(lage.staerke);
    if (lage.leihe || !lage.waehlbar) return AddKlausel(KLAUSEL_FIXEABLOESE, 0, 0.0f, 10, {0.0f});
    // Starts on 0, as Pruefe accepts no release clause in a one-season contract.
    if (lage.saisons == 1) return AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 0.0f, 10, kFixeAbloese);
    // With a league maximum of 70, a strength from 81 on opens at the market value, the best step
    // for the player; in 30 of 100 cases the clause can still be dropped. From 66 to 80 a coin
    // decides whether it opens there or at 0, and up to 65 it opens at 0.
    if (s > lage.ligaMax + 10) {
        if (Zufall(100) < 30) return AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 1.0f, 10, kFixeAbloese);
        return AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 1.0f, 10, kFixeAbloeseGarantiert);
    }
    if (s > lage.ligaMax - 5) {
        if (GetRandom()->RandRange(0, 1) == 0) {
            AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 1.0f, 10, kFixeAbloese);
            // One step down raises the release sum from 1.0 to 1.5 times the market value.
            if (lage.einstellung < 4) Verringern(KLAUSEL_FIXEABLOESE);
            return;
        }
        return AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 0.0f, 10, kFixeAbloese);
    }
    AddKlausel(KLAUSEL_FIXEABLOESE, lage.marktwert, 0.0f, 10, kFixeAbloese);
}

void CVertrag::BaueVertragsende(const SLage& lage) {
    const float s = static_cast<float>(lage.staerke);
    // The values are numbers of VertragsEnde kinds, which Pruefe compares with Regulaer. Where the
    // kind is not open to choice, each case below keeps its default as the only value.
    const auto klausel = [this](float vorgabe, std::initializer_list<float> werte) {
        AddKlausel(KLAUSEL_VERTRAGSENDE, 1, vorgabe, 20, werte);
    };
    if (lage.leihe) return klausel(3.0f, {3.0f});
    // Without a league the level is -1, which matches neither of the two levels asked for below
    // and leads to the general case at the end.
    const int stufe = lage.liga ? lage.liga->GetStufe() : -1;
    const bool abgestiegen = lage.team && lage.team->GetAufAbstieg() == AufAbstiegTyp::Abgestiegen;
    const bool imBand = s >= lage.ligaMin && s <= lage.ligaMax + 5;
    const bool w = lage.waehlbar;
    if (stufe == 0 && !abgestiegen) {
        // The order of these tests matters: a player far above his team gets the single kind 0
        // even when the clause is otherwise open, before finances or the league's range are looked
        // at.
        if (s > lage.teamMax + 10) return klausel(0.0f, {0.0f});
        const int finanzen = lage.verein ? lage.verein->FinanzStufe() : 3;
        if (s > lage.ligaMax && (finanzen == 4 || finanzen == 5)) {
            if (w) return klausel(0.0f, {1.0f, 0.0f});
            return klausel(0.0f, {0.0f});
        }
        if (imBand) {
            if (w) return klausel(1.0f, {3.0f, 1.0f, 0.0f});
            return klausel(1.0f, {1.0f});
        }
        if (w) return klausel(3.0f, {3.0f, 1.0f, 0.0f});
        return klausel(3.0f, {3.0f});
    }
    if (stufe == 1 && !abgestiegen && imBand) {
        if (w) return klausel(1.0f, {3.0f, 1.0f});
        return klausel(1.0f, {1.0f});
    }
    if (w) return klausel(3.0f, {3.0f, 1.0f});
    klausel(3.0f, {3.0f});
}

void CVertrag::BaueOptionen(const SLage& lage) {
    if (lage.leihe) {
        AddKlausel(KLAUSEL_VERTRAGSVERLAENGERUNG, 1, 0.0f, 5, {0.0f});
        AddKlausel(KLAUSEL_VEREINOPTION, 1, 0.0f, 20, {0.0f});
        AddKlausel(KLAUSEL_SPIELEROPTION, 1, 0.0f, 10, {0.0f});
        return;
    }
    const float s = static_cast<float>(lage.staerke);
    if (lage.alter < 30)
        AddKlausel(KLAUSEL_VERTRAGSVERLAENGERUNG, 1, 0.0f, 5, {0.0f});
    else if (s > lage.teamMax)
        AddKlausel(KLAUSEL_VERTRAGSVERLAENGERUNG, 1, 0.0f, 5, {10.0f, 15.0f, 20.0f, 0.0f});
    else
        AddKlausel(KLAUSEL_VERTRAGSVERLAENGERUNG, 1, 0.0f, 5, {0.0f, 20.0f, 15.0f, 10.0f});
    // The 0 comes last because it is the better value for the player here; the offer opens on it,
    // so this clause can only be stepped down. In the player's own option below the order is
    // reversed.
    AddKlausel(KLAUSEL_VEREINOPTION, 1, 0.0f, 20, {1.0f, 0.0f});
    AddKlausel(KLAUSEL_SPIELEROPTION, 1, s > lage.ligaMax ? 1.0f : 0.0f, 10, {0.0f, 1.0f});
}

bool CVertrag::Anpassen(std::int32_t ziel) {
    struct SKandidat {
        std::int32_t id;
        std::uint32_t gewicht;
    };
    std::vector<SKandidat> kandidaten;
    std::uint32_t summe = 0;
    for (std::int32_t id = KLAUSEL_GRUNDGEHALT; id <= KLAUSEL_SPIELEROPTION; ++id) {
        // A clause with a single value cannot move and would waste turns. Before the build no
        // clause has values, so nothing is adjusted.
        if (GetAnzahlWerte(id) < 2) continue;
        const std::uint32_t gewicht = id == KLAUSEL_GRUNDGEHALT                                    ? 40
                                      : id == KLAUSEL_AUFLAUFPRAEMIE || id == KLAUSEL_PUNKTPRAEMIE ? 15
                                      : id == KLAUSEL_HANDGELD                                     ? 10
                                                                                                   : 5;
        kandidaten.push_back({id, gewicht});
        summe += gewicht;
    }
    const auto waehle = [&]() -> std::int32_t {
        if (kandidaten.empty()) return KLAUSEL_KEINE;
        // A weighted draw: with weights 40, 15 and 15 the sum is 70, and a draw of 50 leaves 10
        // after the first and falls below 0 at the second, which is taken.
        std::int64_t r = Zufall(summe);
        for (const SKandidat& k : kandidaten) {
            r -= k.gewicht;
            if (r < 0) return k.id;
        }
        return kandidaten.back().id;
    };
    bool vorherPositiv = ziel - GetZufriedenheit() > 0;
    // The number of random moves is drawn even when there is nothing to move.
    const int zufallszuege = 2 + Zufall(5);
    if (!kandidaten.empty()) {
        // The count runs down to 0 inclusive, so three to seven moves are made, alternating up and
        // down and ending with one down. They vary offers that share the same target.
        for (int j = zufallszuege; j >= 0; --j) {
            const std::int32_t id = waehle();
            j % 2 ? Erhoehen(id) : Verringern(id);
        }
    }
    int wechsel = 0;
    // A step of 20 points shifts satisfaction by two levels and can jump over the target, so the
    // search may swing around it. It stops after 30 turns or at the fourth change of direction.
    for (int zug = 0; zug < 30 && GetZufriedenheit() != ziel; ++zug) {
        const bool positiv = ziel - GetZufriedenheit() > 0;
        const std::int32_t id = waehle();
        if (id != KLAUSEL_KEINE) positiv ? Erhoehen(id) : Verringern(id);
        if (positiv != vorherPositiv && ++wechsel >= 4) break;
        vorherPositiv = positiv;
    }
    // True even when the target was missed; the level reached has to be read from
    // GetZufriedenheit.
    return true;
}

// Sets guarantees and extras at random until the base satisfaction reaches the target. This
// belongs before BaueKlauseln, which reads the flags when it drops the 0 from a list and when it
// stores the base.
bool CVertrag::GewaehreZusagen(std::int32_t ziel) {
    if (GetGrundzufriedenheit() >= ziel) return true;
    std::vector<std::int32_t> kandidaten = {KLAUSEL_STAMMPLATZ, KLAUSEL_HANDGELD, KLAUSEL_FIXEABLOESE, KLAUSEL_EXTRA0,
                                            KLAUSEL_EXTRA1,     KLAUSEL_EXTRA2,   KLAUSEL_EXTRA3};
    // A loan has no release clause to guarantee.
    if (IstLeihe()) std::erase(kandidaten, KLAUSEL_FIXEABLOESE);
    while (GetGrundzufriedenheit() < ziel) {
        // Each candidate is drawn once, so the loop ends even if a flag was already set or the
        // limit of four keeps the base from rising. On failure the flags set so far remain.
        if (kandidaten.empty()) return false;
        const auto nummer = static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(kandidaten.size())));
        SetKlauselFlag(kandidaten[nummer], true);
        kandidaten.erase(kandidaten.begin() + static_cast<std::ptrdiff_t>(nummer));
    }
    return true;
}

// Record

template <class Archiv>
void CVertrag::CWerte::Felder(Archiv& a) {
    // A list with its count. A clause holds no more values than a build gives it.
    const std::size_t anzahl = a.Anzahl(m_u8Anzahl, sizeof(float));
    // The values go into an array of fixed size, so the count is checked before any bytes are
    // read; a failed archive leaves the list empty.
    a.Pruefe(anzahl <= kMaxWerte);
    if constexpr (Archiv::LIEST) m_u8Anzahl = a.Ok() ? static_cast<std::uint8_t>(anzahl) : 0;
    if (m_u8Anzahl) a.Bytes(m_aWerte.data(), m_u8Anzahl * sizeof(float));
}

template <class Archiv>
void CVertrag::SKlausel::Felder(Archiv& a) {
    a(m_u32Basisbetrag, m_u32Index, m_i32Stufenpunkte, m_vWerte);
    // The position must name a value of the list.
    a.Pruefe(m_vWerte.Leer() || m_u32Index < m_vWerte.Anzahl());
}

template <class Archiv>
void CVertrag::Felder(Archiv& a) {
    a.Tag(SpielstandTag::VerhandlungVertrag);
    // The same order serves writing and reading. A field inserted or moved here shifts everything
    // behind it in existing savegames.
    a(m_i32SpielerId, m_i32TeamId, m_i32Grundzufriedenheit, m_i32Punkte, m_i32Laufzeit, m_bGebaut, m_i32Art,
      m_u32DatumAb, m_u8Flags, m_i32Wunschlaufzeit, m_vPositiveArgumente, m_vNegativeArgumente);
}

void CVertrag::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    // The number goes ahead of the pairs of ID and clause, because Load takes its loop count from
    // it.
    auto anzahl = static_cast<std::uint32_t>(m_mapKlauseln.Anzahl());
    a(anzahl);
    m_mapKlauseln.FuerAlle([&a](std::int32_t id, SKlausel& klausel) { a(id, klausel); });
}

void CVertrag::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // A loaded clause replaces the one of its ID; the others stay.
    for (std::size_t n = a.Anzahl(0, 20); n > 0 && a.Ok(); --n) {
        std::int32_t id = 0;
        SKlausel klausel;
        a(id, klausel);
        // An entry is taken over only if it was read completely and its position passed the check;
        // the first failure ends the loop, and clauses loaded before it stay.
        if (a.Ok()) m_mapKlauseln[id] = std::move(klausel);
    }
}

} // namespace NVerhandlung
