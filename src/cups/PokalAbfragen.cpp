/*
 * Answers questions about a cup: who takes part, which round a team enters, what kind a round is,
 * which matches and dates lie ahead, who has scored and where the final is played. The queries
 * read the cup's lists of participants, dates, pairings and groups, and report a missing entry
 * mostly as -1 or null. Entry rounds, expected fields and conditions can be costly, so they are
 * kept in tables shared by the whole file while a CEinstiegsrundenMerker lives. A result enters
 * those tables only if working it out left the random generator where it was. Dates, rounds and
 * matchdays are linked by position in m_vTermine, so the order of that list matters throughout.
 */
#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "cups/domestic/NationalePokale.h"
#include "cups/international/Europapokale.h"
#include "foundation/PackedData.h"
#include "foundation/Ziehungen.h"
#include "people/Spieler.h"
#include "stadium/Stadion.h"
#include "world/Tabelle.h"

#include <bit>
#include <unordered_map>
#include <vector>

using namespace NPokal;

namespace {

constexpr std::size_t LAENGE_TORSCHUETZENLISTE = 20;

// Takes any index, negative ones included, and gives null outside the list. The signed size keeps
// -1 from turning into a huge unsigned number in the comparison. The pointer leads into the vector
// and dies when the vector reallocates.
template <class T>
const T* Element(const std::vector<T>& liste, int index) {
    return index >= 0 && index < std::ssize(liste) ? &liste[index] : nullptr;
}

// Searches from the front, so with a duplicate team ID the first entry counts.
const std::pair<int, int>* FindeEintrag(const std::vector<std::pair<int, int>>& liste, int teamId) {
    for (const auto& eintrag : liste)
        if (eintrag.first == teamId) return &eintrag;
    return nullptr;
}

/// The position of the first date on that day, or the number of dates.
int PositionVon(const CPokal::Termine& termine, const CDatum& tag) {
    int position = 0;
    while (position < std::ssize(termine) && termine[position] - tag != 0) ++position;
    return position;
}

// Positions past the end fall back to the last date: with 6 dates, position 8 gives the one at
// index 5. The list must hold at least one date and the position must not be negative.
const CDatum& TerminOderLetzter(const CPokal::Termine& termine, int position) {
    return termine[std::min(position, static_cast<int>(termine.size()) - 1)];
}

// min_element picks the ground that the comparison sorts to the front; among equals the earlier
// one in the list wins. An empty list gives null.
CStadion* Groesstes(const std::vector<CStadion*>& stadien) {
    return stadien.empty() ? nullptr
                           : *std::min_element(stadien.begin(), stadien.end(), CPokal::VergleicheStadiongroesse);
}

/// The counter of a scorer's row for a goal; -1 for an own goal.
int TorZaehler(const NSpielberechnung::CSpielTorchance& tor) {
    using enum NSpielberechnung::Chancenart;
    // The results are indices into STorschuetze::m_aiTore: 0 header, 1 shot with the StarkerFuss
    // flag, 2 other shot, 3 penalty, 4 free kick. Changing one here means changing the readers of
    // that array too.
    switch (tor.m_u8Wert1) {
    case Schuss: return tor.m_u8Flags & NSpielberechnung::CSpielTorchance::StarkerFuss ? 1 : 2;
    case Kopfball: return 0;
    case Freistoss: return 4;
    case Elfmeter: return 3;
    default: return -1;
    }
}

} // namespace

void CPokal::GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const {
    kaderTyp = -1;
    kontinent = 0;
    zweiterKontinent = 0;
}

ILand* CPokal::GetLand() const { return Finde<CLand>(m_iLandId); }

PokalRegion CPokal::GetRegion() const {
    using enum PokalTyp;
    // Relies on the order of the enum: each type up to and including SchweizPokal counts as
    // national. A new type inserted before it becomes national without a change here, and one
    // added after it counts as Welt unless listed below.
    if (m_eTyp <= SchweizPokal || m_eTyp == LigaRelegation) return PokalRegion::National;
    const bool europa = IstEinsVon(m_eTyp, UEFACup, EuroSuperCup, UICup, ChampionsLeague, CLQuali, UEFAQuali,
                                   Europameisterschaft, EuroQuali);
    return europa ? PokalRegion::Europa : PokalRegion::Welt;
}

// Teams

int CPokal::GetTeilnehmerId(int index) const {
    const int* id = Element(m_vTeilnehmer, index);
    return id ? *id : -1;
}

ITeam* CPokal::GetTeilnehmerTeam(int teamId) const { return IstTeilnehmer(teamId) ? FindeTeam(teamId) : nullptr; }

ITeam* CPokal::GetTeilnehmerTeamAnPosition(int index) const { return FindeTeam(GetTeilnehmerId(index)); }

// Appends one entry per participation in list order and does not clear what the caller already has
// in the vector.
void CPokal::GetTeilnahmeTeams(std::vector<ITeam*>& teams) const {
    for (const auto& teilnahme : m_vTeilnahmen) teams.push_back(FindeTeam(teilnahme.first));
}

void CPokal::GetTeilnehmerTeams(std::vector<ITeam*>& teams) const {
    for (const int id : m_vTeilnehmer) teams.push_back(FindeTeam(id));
}

// Looks the ID up in m_vTeilnahmen, whereas GetTeilnehmerId and GetTeilnehmerTeams read
// m_vTeilnehmer. The two lists are separate, so a team found by one route need not be found by the
// other.
CTeam* CPokal::GetTeilnehmer(int teamId) const {
    return FindeEintrag(m_vTeilnahmen, teamId) ? FindeTeam(teamId) : nullptr;
}

CTeam* CPokal::GetTeilnahmeAnPosition(int index) const {
    const auto* teilnahme = Element(m_vTeilnahmen, index);
    return teilnahme ? FindeTeam(teilnahme->first) : nullptr;
}

ITeam* CPokal::GetTeilnahmeTeam(int teamId) const { return GetTeilnehmer(teamId); }

ITeam* CPokal::GetTeilnahmeTeamAnPosition(int index) const { return GetTeilnahmeAnPosition(index); }

int CPokal::GetAusscheidungsrunde(int teamId) const {
    const auto* aus = FindeEintrag(m_vAusgeschieden, teamId);
    return aus ? aus->second : -1;
}

// Appends to the caller's list and reports whether that list has entries, so it should be passed
// in empty if the result is to speak for this cup alone.
bool CPokal::GetBeteiligteUser(std::vector<int>& user) const {
    for (const int id : m_vTeilnehmer) {
        const CTeam* team = FindeTeam(id);
        if (IstUserProfis(team) && VereinVon(team)) user.push_back(VereinVon(team)->GetUserId());
    }
    return !user.empty();
}

bool CPokal::IstDabei(const CTeam* team) const { return team && IstTeilnehmer(team->GetId()); }

// Being in either list is enough. The day is ignored here; BerechneEinstiegsrunde asks
// TeilnahmeNachTag before it relies on that.
bool CPokal::NimmtTeil(const CDatum&, CTeam* team) const { return IstDabei(team) || GetTeilnehmer(IdVon(team)); }

bool CPokal::SpieltInRunde(int runde, CTeam* team) const {
    int position = 0;
    // The first date of a round comes after all matchdays of the earlier rounds: if rounds 0 and 1
    // have 1 and 2 matchdays, round 2 starts at position 3. The second bound keeps an absurdly
    // high round number from looping for long.
    for (int frueher = 0; frueher < runde && frueher < UINT8_MAX; ++frueher) position += GetAnzahlSpieltage(frueher);
    const CDatum* termin = Element(m_vTermine, position);
    return termin && NimmtTeil(*termin, team);
}

bool CPokal::SpieltInRunde(int runde, ITeam* team) const {
    // Needs a name to live until the answer is worked out; an unnamed temporary would be destroyed
    // before the call.
    const CZiehungenZurueck ziehungen;
    return SpieltInRunde(runde, Konkret(team));
}

namespace {

// How many CEinstiegsrundenMerker are alive, as they may be nested. At 0 nothing is remembered and
// each question is worked out afresh.
int g_iEinstiegsMerkerTiefe = 0;

/// Entry rounds by key, open addressing in one array: the coaches' weekly ranking asks for every team of the world
/// in three cups, and a node of its own for each answer, found through a division, cost more than the answer.
class CRundenTafel {
public:
    // Probes slot after slot until the key or a free slot turns up. This ends because Merke keeps
    // at least half the slots free, and a free slot proves absence because single entries are not
    // removed. The pointer is good until the table next grows or is emptied.
    const int* Finde(std::uint64_t schluessel) const {
        if (m_vPlaetze.empty()) return nullptr;
        for (std::size_t i = Start(schluessel);; i = (i + 1) & (m_vPlaetze.size() - 1)) {
            const SPlatz& platz = m_vPlaetze[i];
            if (!platz.belegt) return nullptr;
            if (platz.schluessel == schluessel) return &platz.wert;
        }
    }
    /// A key that is there already keeps its value.
    void Merke(std::uint64_t schluessel, int wert) {
        if (Finde(schluessel)) return;
        // Grows before the insertion, so that the table is at most half full afterwards. With 1024
        // slots the 513th key triggers it, since 2 * 513 exceeds 1024; an empty table gets its
        // first slots here as well.
        if (2 * (m_uAnzahl + 1) > m_vPlaetze.size()) Wachse();
        Lege(schluessel, wert);
        ++m_uAnzahl;
    }
    // Assigning a new table resets slots, count and shift together; clearing just the vector would
    // leave the other two out of step.
    void Leere() { *this = CRundenTafel(); }

private:
    struct SPlatz {
        std::uint64_t schluessel = 0;
        std::int32_t wert = 0;
        // A flag of its own, because any 64-bit value, 0 included, may be a key.
        bool belegt = false;
    };

    // The top bits of the product choose the slot: with 1024 slots the shift is 54, which leaves
    // 10 bits, 0 to 1023. Without slots the shift would be 64, which is undefined for a 64-bit
    // value, so Finde returns early on an empty table and Wachse sets the shift before anything is
    // placed.
    std::size_t Start(std::uint64_t schluessel) const {
        return static_cast<std::size_t>((schluessel * 0x9E37'79B9'7F4A'7C15u) >> m_uVerschiebung);
    }
    // Expects a key that is not in the table yet and a free slot. It leaves the count alone, so
    // Wachse can use it to move entries that are already counted.
    void Lege(std::uint64_t schluessel, int wert) {
        std::size_t i = Start(schluessel);
        while (m_vPlaetze[i].belegt) i = (i + 1) & (m_vPlaetze.size() - 1);
        m_vPlaetze[i] = {schluessel, wert, true};
    }
    void Wachse() {
        std::vector<SPlatz> alte(m_vPlaetze.empty() ? 1024 : 2 * m_vPlaetze.size());
        // After the swap the member holds the new free slots and the local vector the old entries.
        // The shift must follow the new size before they are placed again, as their start slots
        // change: 2048 slots give 64 - 11 = 53.
        alte.swap(m_vPlaetze);
        m_uVerschiebung = 64 - static_cast<unsigned>(std::countr_zero(m_vPlaetze.size()));
        for (const SPlatz& platz : alte)
            if (platz.belegt) Lege(platz.schluessel, platz.wert);
    }

    // Empty or a power of two in size, which the wrap-around with size - 1 depends on.
    std::vector<SPlatz> m_vPlaetze;
    std::size_t m_uAnzahl = 0;
    unsigned m_uVerschiebung = 64;
};

/// The entry rounds kept while a CEinstiegsrundenMerker lives, by competition ID in the high and team ID in the low
/// word.
CRundenTafel g_Einstiegsrunden;
/// The expected fields kept while one lives, by competition ID in the high and the case in the low word.
std::unordered_map<std::uint64_t, CPokal::Teams> g_mapErwarteteFelder;
// Answers of GemerkteBedingung, keyed like the expected fields above.
std::unordered_map<std::uint64_t, bool> g_mapBedingungen;

// Both halves pass through 32-bit unsigned first. Otherwise a negative low part would be
// sign-extended over the high word; (3, -1) gives 0x00000003FFFFFFFF.
std::uint64_t Schluessel(std::int32_t hoch, std::int32_t tief) {
    return std::uint64_t{static_cast<std::uint32_t>(hoch)} << 32 | static_cast<std::uint32_t>(tief);
}

} // namespace

// From here on answers are reused without a check whether the cups have changed. The object should
// therefore live only across questions between which participants, dates and rounds stay as they
// are.
CEinstiegsrundenMerker::CEinstiegsrundenMerker() { ++g_iEinstiegsMerkerTiefe; }

CEinstiegsrundenMerker::~CEinstiegsrundenMerker() {
    // Just the outermost object empties the tables; an inner one leaves the entries to those
    // around it.
    if (--g_iEinstiegsMerkerTiefe == 0) {
        g_Einstiegsrunden.Leere();
        g_mapErwarteteFelder = decltype(g_mapErwarteteFelder){};
        g_mapBedingungen = decltype(g_mapBedingungen){};
    }
}

// The case number must stand for one condition within the cup, because together with the cup's ID
// it is the whole key. Two conditions sharing a number would get each other's answer.
bool CPokal::GemerkteBedingung(int fall, const std::function<bool()>& pruefe) const {
    if (g_iEinstiegsMerkerTiefe == 0) return pruefe();
    const std::uint64_t schluessel = Schluessel(m_iId, fall);
    if (const auto gemerkt = g_mapBedingungen.find(schluessel); gemerkt != g_mapBedingungen.end())
        return gemerkt->second;
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    const bool erfuellt = pruefe();
    // A check that drew random numbers is not kept: reusing its answer would skip those draws and
    // shift all later ones.
    if (GetRandom()->GetPosition() == vorher) g_mapBedingungen.emplace(schluessel, erfuellt);
    return erfuellt;
}

// Remembers the whole field and not the answer for one team, so further teams asked about the same
// case cost a search of the list. As above, the case number must identify the field.
bool CPokal::ErwartetEnthaelt(int fall, CTeam* team, const std::function<void(Teams&)>& ermittle) const {
    const auto enthaelt = [team](const Teams& feld) { return std::find(feld.begin(), feld.end(), team) != feld.end(); };
    if (g_iEinstiegsMerkerTiefe == 0) {
        Teams feld;
        ermittle(feld);
        return enthaelt(feld);
    }
    const std::uint64_t schluessel = Schluessel(m_iId, fall);
    if (const auto gemerkt = g_mapErwarteteFelder.find(schluessel); gemerkt != g_mapErwarteteFelder.end())
        return enthaelt(gemerkt->second);
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    Teams feld;
    ermittle(feld);
    // Has to be settled before the field is moved into the map, which leaves the local list
    // without its content.
    const bool drin = enthaelt(feld);
    if (GetRandom()->GetPosition() == vorher) g_mapErwarteteFelder.emplace(schluessel, std::move(feld));
    return drin;
}

int CPokal::GetEinstiegsrunde(ITeam* team) const {
    const CZiehungenZurueck ziehungen;
    return GetEinstiegsrunde(Konkret(team));
}

int CPokal::GetEinstiegsrunde(CTeam* team) const {
    // Without a team there is no ID for the key, so the question goes straight to the calculation.
    if (g_iEinstiegsMerkerTiefe == 0 || !team) return BerechneEinstiegsrunde(team);
    const std::uint64_t schluessel = Schluessel(m_iId, team->GetId());
    // Null means not remembered yet; a remembered -1 is a full answer, namely that the team does
    // not enter this cup.
    if (const int* gemerkt = g_Einstiegsrunden.Finde(schluessel)) return *gemerkt;
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    const int runde = BerechneEinstiegsrunde(team);
    if (GetRandom()->GetPosition() == vorher) g_Einstiegsrunden.Merke(schluessel, runde);
    return runde;
}

int CPokal::BerechneEinstiegsrunde(CTeam* team) const {
    // Where taking part does not depend on the day, the first round, whose first date is the first of all, decides
    // for every later one.
    if (m_u8AnzahlRunden > 0 && !TeilnahmeNachTag()) return SpieltInRunde(0, team) ? 0 : -1;
    // Here taking part may change with the day, so the rounds are tried in order and the first hit
    // is the entry round.
    for (int runde = 0; runde < m_u8AnzahlRunden; ++runde)
        if (SpieltInRunde(runde, team)) return runde;
    if (m_u8AnzahlRunden > 0) return -1;

    // Before the draw only a direct place is certain.
    switch (QualifikationVon(team)) {
    case PlatzierungsArt::ChampionsLeague:
    case PlatzierungsArt::ChampionsLeagueQualifikation:
    case PlatzierungsArt::ChampionsLeagueDirekt: return m_eTyp == PokalTyp::ChampionsLeague ? 0 : -1;
    // The place counts only for the matching cup: a team with a UefaCup place gets 0 when the
    // UEFACup is asked and -1 when the ChampionsLeague is.
    case PlatzierungsArt::UefaCup:
    case PlatzierungsArt::UefaCupDirekt: return m_eTyp == PokalTyp::UEFACup ? 0 : -1;
    case PlatzierungsArt::Afrika: return m_eTyp == PokalTyp::AfricanChampionsLeague ? 0 : -1;
    case PlatzierungsArt::Suedamerika: return m_eTyp == PokalTyp::CopaLibertadores ? 0 : -1;
    default: return -1;
    }
}

bool CPokal::IstImKontinentalpokal(const CTeam* team) {
    const CLand* land = LandVon(team);
    if (!land) return false;
    const auto spieltIn = [team](PokalTyp typ) {
        const CPokal* pokal = GetPokalByTyp(typ);
        return pokal && pokal->GetTeilnehmer(team->GetId());
    };
    switch (land->GetKontinent()) {
    case Kontinent::Europa:
        // In Europe both cups must exist before either is asked; if one is missing the answer is
        // false even for a participant of the other.
        return GetPokalByTyp(PokalTyp::UEFACup) && GetPokalByTyp(PokalTyp::ChampionsLeague) &&
               (spieltIn(PokalTyp::UEFACup) || spieltIn(PokalTyp::ChampionsLeague));
    case Kontinent::Afrika: return spieltIn(PokalTyp::AfricanChampionsLeague);
    case Kontinent::Suedamerika: return spieltIn(PokalTyp::CopaLibertadores);
    default: return false;
    }
}

// Rounds

int CPokal::GetRundeZuRundenTyp(RundenTyp typ) const {
    if (typ < RundenTyp::Achtelfinale || typ > RundenTyp::Finale) return -1;
    // Counts back from the last round and relies on consecutive enum values. With 6 rounds the
    // final is round 5 and the type two before it round 3. A cup with too few rounds yields a
    // negative number, which is no round of it.
    return m_u8AnzahlRunden - 1 - (Zahl(RundenTyp::Finale) - Zahl(typ));
}

RundenTyp CPokal::GetRundenTyp(int runde) const {
    // The special types come first, because counting back from the final further down would give
    // their early rounds another name.
    if (IstQualifikationsTyp(m_eTyp)) return RundenTyp::Qualifikation;
    if (m_eTyp == PokalTyp::CLQuali) return runde >= 0 && runde <= 2 ? RundenTyp::Qualifikation : RundenTyp::Hauptrunde;
    if (m_eTyp == PokalTyp::UEFACup && runde == 1) return RundenTyp::Vorrunde;
    if (IstMeisterschaftsTyp(m_eTyp) && runde == 0) return RundenTyp::Vorrunde;

    // The two great European cups know their rounds even before they are drawn.
    const int runden = m_eTyp == PokalTyp::UEFACup ? 7 : m_eTyp == PokalTyp::ChampionsLeague ? 5 : m_u8AnzahlRunden;
    // Counted wide: a front end may ask for any round, and one far below the first is a main round as any other.
    const std::int64_t bisZumFinale = std::max<std::int64_t>(0, std::int64_t{runden} - 1 - runde);
    // With the 5 rounds of the ChampionsLeague, round 4 is 0 away and gives the final, round 1 is
    // 3 away and gives the earliest type named by distance, and round 0 is 4 away and falls
    // through to Vorrunde. Rounds beyond the last were raised to 0 and count as the final.
    if (bisZumFinale <= 3) return static_cast<RundenTyp>(Zahl(RundenTyp::Finale) - static_cast<int>(bisZumFinale));
    return runde == 0 ? RundenTyp::Vorrunde : RundenTyp::Hauptrunde;
}

int CPokal::GetAnzahlSpieltage(int runde) const { return GetMapWert(m_mapSpieltageProRunde, runde, 0); }

// With two legs the second one decides; a single match decides unless it belongs to the group
// phase.
bool CPokal::IstEntscheidungsspiel() const { return m_bHinUndRueckspiel ? m_bRueckspiel : !m_bGruppenphase; }

int CPokal::GetSpielGewicht() const {
    using enum PokalTyp;
    if (IstInternational())
        return IstEinsVon(m_eTyp, CopaLibertadores, AfricanChampionsLeague, UEFACup, ChampionsLeague, Weltpokal) ? 2
                                                                                                                 : 0;
    // Means one of the last three rounds of a cup with at least five: with 6 rounds, 3 to 5
    // qualify, since 6 - 3 is below 4.
    const bool spaeteRunde = m_u8AnzahlRunden > 4 && m_u8AnzahlRunden - m_u8AktuelleRunde < 4;
    const bool gross =
        IstEinsVon(m_eTyp, DFBPokal, NationalerPokal, FACup, FrankreichPokal, ItalienPokal, CopaDelRey, MemphisCup);
    return spaeteRunde && gross ? 2 : 0;
}

// Groups and pairings

const SPaarung* CPokal::GetPaarung(int index) const { return Element(m_vPaarungen, index); }

int CPokal::GetAnzahlGruppenPaarungen(int gruppe) const {
    const Paarungen* paarungen = Element(m_vGruppenPaarungen, gruppe);
    return paarungen ? static_cast<int>(paarungen->size()) : 0;
}

const SPaarung* CPokal::GetGruppenPaarung(int gruppe, int index) const {
    const Paarungen* paarungen = Element(m_vGruppenPaarungen, gruppe);
    return paarungen ? Element(*paarungen, index) : nullptr;
}

const std::vector<int>* CPokal::GetGruppenliste(int gruppe) const { return Element(m_vGruppen, gruppe); }

int CPokal::GetAnzahlGruppen() const { return static_cast<int>(m_vGruppenTabellen.size()); }

CTabelle* CPokal::GetGruppe(int gruppe) {
    // Element gives a const pointer, so it serves as the range check alone and the table is taken
    // from the member itself.
    return Element(m_vGruppenTabellen, gruppe) ? &m_vGruppenTabellen[gruppe] : nullptr;
}

ITabelle* CPokal::GetGruppenTabelle(int gruppe) { return GetGruppe(gruppe); }

// With the flag set, groups still stored after the group phase are ignored; without it they are
// searched as well.
int CPokal::GetGruppeVonTeam(int teamId, bool nurInGruppenphase) const {
    if (nurInGruppenphase && !m_bGruppenphase) return -1;
    for (int gruppe = 0; gruppe < std::ssize(m_vGruppen); ++gruppe)
        if (Enthaelt(m_vGruppen[gruppe], teamId)) return gruppe;
    return -1;
}

int CPokal::GetVorherigerPlatz(int teamId) const { return GetMapWert(m_mapVorherigerPlatz, teamId); }

// Finds the pairing whichever of the two teams is at home, in the group pairings during the group
// phase and in the round's pairings otherwise, then follows its m_iHinspielId to the report.
CSpielbericht* CPokal::GetHinspiel(int team1, int team2) const {
    const auto suche = [&](const Paarungen& paarungen) -> const SPaarung* {
        for (const SPaarung& paarung : paarungen)
            if (paarung.Enthaelt(team1) && paarung.Enthaelt(team2)) return &paarung;
        return nullptr;
    };
    const SPaarung* paarung = m_bGruppenphase ? nullptr : suche(m_vPaarungen);
    for (const Paarungen& gruppe : m_vGruppenPaarungen)
        if (m_bGruppenphase && !paarung) paarung = suche(gruppe);
    return paarung ? Finde<CSpielbericht>(paarung->m_iHinspielId) : nullptr;
}

CPokal::Spiele CPokal::GetHeutigeSpiele() const {
    Spiele spiele;
    for (const int id : m_vSpielIds)
        if (CSpielbericht* spiel = Finde<CSpielbericht>(id)) spiele.push_back(spiel);
    return spiele;
}

void CPokal::GetSpiele(std::vector<ISpielbericht*>& spiele) const {
    // Only the matches that are there, as a league gives its own: the round's eleven reads every match it is handed.
    const Spiele heutige = GetHeutigeSpiele();
    spiele.assign(heutige.begin(), heutige.end());
}

void CPokal::GetTorschuetzenliste(std::vector<STorschuetze>& liste) const {
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetPokalSpieleGespielt(m_iId, spiele);
    std::map<int, STorschuetze> schuetzen;
    for (ISpielbericht* spiel : spiele) {
        Konkret(spiel)->FuerJedesTor([&](const NSpielberechnung::CSpielTorchance& tor) {
            // The counter is checked before the map is touched, because the access alone would
            // create a row for a player who has merely scored an own goal.
            if (const int zaehler = TorZaehler(tor); zaehler != -1) ++schuetzen[tor.m_iSchuetzeId].m_aiTore[zaehler];
        });
    }
    liste.clear();
    for (auto& [spielerId, schuetze] : schuetzen) {
        schuetze.m_pSpieler = Finde<CSpieler>(spielerId);
        if (schuetze.m_pSpieler) liste.push_back(schuetze);
    }
    // The rows arrive in order of player ID from the map and the sort is stable, so scorers with
    // equal totals stay in that order, also where the list is cut off.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const STorschuetze& a, const STorschuetze& b) { return a.GetTore() > b.GetTore(); });
    if (liste.size() > LAENGE_TORSCHUETZENLISTE) liste.resize(LAENGE_TORSCHUETZENLISTE);
}

// Dates

CDatum CPokal::GetTermin(int index) const {
    const CDatum* termin = Element(m_vTermine, index);
    return termin ? *termin : CDatum();
}

bool CPokal::IstSpieltag(const CDatum& datum) const { return PositionVon(m_vTermine, datum) < std::ssize(m_vTermine); }

bool CPokal::IstTermin(const CDatum& datum, int index) const {
    return Element(m_vTermine, index) && datum - m_vTermine[index] == 0;
}

bool CPokal::IstAbTermin(const CDatum& datum, int index) const {
    return Element(m_vTermine, index) && datum - m_vTermine[index] >= 0;
}

// Takes the first date that fits, which is the next one only as long as m_vTermine ascends.
// Today's date also counts on request while GetOrdnung is below 20. On false the output is left
// untouched.
bool CPokal::GetNaechsteRunde(CDatum& termin, bool heuteMitzaehlen) const {
    const CDatum& jetzt = Heute();
    for (const CDatum& kandidat : m_vTermine) {
        if (kandidat > jetzt || (heuteMitzaehlen && kandidat - jetzt == 0 && jetzt.GetOrdnung() < 20)) {
            termin = kandidat;
            return true;
        }
    }
    return false;
}

const SPaarung* CPokal::FindeNaechstesGruppenspiel(int teamId, const CDatum& tag, const CDatum* bis) const {
    const int position = PositionVon(m_vTermine, tag);
    for (const Paarungen& gruppe : m_vGruppenPaarungen) {
        for (const SPaarung& paarung : gruppe) {
            if (!paarung.Enthaelt(teamId) || paarung.m_u8Spieltag < m_u8Spieltag) continue;
            // A matchday before the one of that day is still to be played, on that day. A later one is over once
            // its hour has passed, even on its own day.
            const bool nachgeholt = paarung.m_u8Spieltag < position;
            // If the day is at position 3, a pairing of matchday 2 that is still open gets the
            // date at 3, while one of matchday 4 keeps its own date at 4.
            const CDatum& termin = TerminOderLetzter(m_vTermine, nachgeholt ? position : paarung.m_u8Spieltag);
            if (!nachgeholt && termin < Heute()) continue;
            // The first pairing that gets this far settles the matter: if it lies after the limit
            // the answer is null, and no later pairing is tried.
            return bis && termin - *bis > 0 ? nullptr : &paarung;
        }
    }
    return nullptr;
}

int CPokal::GetNaechsterGegner(int teamId, Spielort* wo, int* stadionId, SPaarung* paarung, const CDatum* bis) const {
    CDatum tag;
    if (!GetNaechsteRunde(tag, true)) return -1;
    // GetNaechsteRunde may already point past today late in the day; on a matchday the search
    // still has to start from today's position.
    if (IstSpieltag(Heute())) tag = Heute();

    const SPaarung* spiel = nullptr;
    if (m_bGruppenphase) {
        spiel = FindeNaechstesGruppenspiel(teamId, tag, bis);
    } else {
        for (const SPaarung& kandidat : m_vPaarungen)
            if (!spiel && kandidat.Enthaelt(teamId)) spiel = &kandidat;
    }
    if (!spiel) return -1;

    const bool heim = spiel->m_iHeimId == teamId;
    // A final counts as such if it is one match outside the group phase; a cup of a single round
    // qualifies without asking IstFinale.
    const bool endspiel = !m_bGruppenphase && !m_bHinUndRueckspiel && (IstFinale() || m_u8AnzahlRunden == 1);
    const bool neutral = endspiel || m_eTyp == PokalTyp::DeutschlandLigaPokal;
    // The outputs are optional and are written only once a match is found, so after -1 they hold
    // what the caller put in.
    if (wo) *wo = neutral ? Spielort::Neutral : heim ? Spielort::Heim : Spielort::Auswaerts;
    if (stadionId) *stadionId = spiel->m_iStadionId;
    if (paarung) *paarung = *spiel;
    return heim ? spiel->m_iGastId : spiel->m_iHeimId;
}

void CPokal::ErstelleTermine(int teamId, std::vector<SSpielTermin>& spiele, Termine* tage) const {
    CDatum naechster;
    if (!GetNaechsteRunde(naechster, true)) return;
    const int position = PositionVon(m_vTermine, naechster);
    const bool heuteSpieltag = IstSpieltag(Heute());

    const auto trageEin = [&](const CDatum& datum, const SPaarung& paarung, bool neutral) {
        SSpielTermin& termin = spiele.emplace_back();
        termin.m_Datum = datum;
        termin.m_iHeimId = paarung.m_iHeimId;
        termin.m_iGastId = paarung.m_iGastId;
        termin.m_iWettbewerbId = m_iId;
        termin.m_iSpieltag = m_u8AktuelleRunde;
        termin.m_eArt = m_bNationalmannschaften ? SpielTyp::Sonstiges : SpielTyp::Pokal;
        // A cup fixture uses these two fields for its venue and the kind of its round.
        termin.m_iRundenwert = paarung.m_iStadionId;
        termin.m_iEreignisSerial = Zahl(GetRundenTyp(m_u8AktuelleRunde));
        termin.m_eSeite = neutral                       ? Spielort::Neutral
                          : paarung.m_iHeimId == teamId ? Spielort::Heim
                                                        : Spielort::Auswaerts;
        // The list of days grows in step with the fixtures added here, one date for each.
        if (tage) tage->push_back(datum);
    };

    if (m_bGruppenphase) {
        const int ab = m_u8Spieltag + (heuteSpieltag && Heute().GetOrdnung() > 23 ? 1 : 0);
        int erster = -1;
        for (const Paarungen& gruppe : m_vGruppenPaarungen) {
            for (const SPaarung& paarung : gruppe) {
                if (!paarung.Enthaelt(teamId) || paarung.m_u8Spieltag < ab) continue;
                if (erster == -1) erster = paarung.m_u8Spieltag;
                // Dates are counted from the team's first open pairing, which falls on the next
                // date. With that date at position 4 and the first open matchday 3, matchday 5
                // lands at position 6. An earlier matchday later in the list is held at the first
                // date by the maximum with 0.
                trageEin(TerminOderLetzter(m_vTermine, position + std::max(0, paarung.m_u8Spieltag - erster)), paarung,
                         false);
            }
        }
        return;
    }

    Spielort wo = Spielort::Unbekannt;
    SPaarung paarung;
    if (GetNaechsterGegner(teamId, &wo, nullptr, &paarung, nullptr) == -1) return;
    if (!heuteSpieltag) trageEin(naechster, paarung, wo == Spielort::Neutral);
    if (m_bHinUndRueckspiel && !m_bRueckspiel && GetAnzahlSpieltage(m_u8AktuelleRunde) != 1) {
        // Home and away change places for the second leg. This has to come before the entry is
        // made, since the side of the team is read from the pairing.
        std::swap(paarung.m_iHeimId, paarung.m_iGastId);
        trageEin(heuteSpieltag ? naechster : TerminOderLetzter(m_vTermine, position + 1), paarung,
                 wo == Spielort::Neutral);
    }
}

// Goes through all cups and adds to the list without emptying it first.
void CPokal::AktualisiereTeamTermine(int teamId, std::vector<SSpielTermin>& spiele) {
    for (const CPokal* pokal : Verwaltung<CPokal>())
        if (pokal->IstTeilnehmer(teamId)) pokal->ErstelleTermine(teamId, spiele, nullptr);
}

// Venues

int CPokal::GetFinalstadionId() const {
    const CLand* land = Finde<CLand>(m_iLandId);
    if (!land) return -1;
    // Stays null for all other cups, and the national stadium then has first claim. A regional cup
    // passes it over and chooses among the grounds of its own association.
    const auto* regional = m_eTyp == PokalTyp::DtlLandespokal ? dynamic_cast<const CDtlLandespokal*>(this) : nullptr;
    const CStadion* nationalstadion = Finde<CStadion>(land->GetNationalstadion());
    if (!regional && nationalstadion) return nationalstadion->GetId();

    std::vector<CStadion*> stadien;
    for (const CTeam* team : land->GetTeams()) {
        CStadion* const stadion = StadionVon(team);
        if (stadion && (!regional || VereinVon(team)->GetLandesverband() == regional->GetLandesverband()))
            stadien.push_back(stadion);
    }
    const CStadion* stadion = Groesstes(stadien);
    // Reached with neither a club ground nor a national stadium, so this query can have CLand make
    // a stadium.
    if (!stadion && !nationalstadion) stadion = CLand::ErzeugeNationalstadion(land->GetTyp());
    return stadion ? stadion->GetId() : -1;
}

int CPokal::GetFinalortStadionId() const {
    // Once the final is drawn, its venue is the ground it is played at.
    const bool gezogen = SpieltFinaleAmFinalort() && !m_bGruppenphase && !m_bHinUndRueckspiel &&
                         !m_vPaarungen.empty() && m_u8AnzahlRunden > 0 && m_u8AktuelleRunde + 1 >= m_u8AnzahlRunden;
    // In the last round there is one match to look at, the first pairing. With 7 rounds this
    // applies from round 6 on, as 6 + 1 reaches 7.
    if (gezogen) return m_vPaarungen.front().m_iStadionId;
    const CZiehungenZurueck ziehungen;
    return WaehleFinalort();
}

/// One of the ten best countries hosts, in a big ground of a leading club that is not in the final.
int CPokal::WaehleFinalort() const {
    const std::vector<CLand*> laender = LaenderNachRang();
    CLand* const* gastgeber = Element(laender, Zufall(10));
    // Fewer countries than the number drawn from leave the index without an entry, and no host is
    // chosen.
    if (!gastgeber) return -1;
    CLand* const land = *gastgeber;
    const Kontinent kontinent = land->GetKontinent();
    const int vereine = kontinent == Kontinent::Europa ? 10 : kontinent == Kontinent::Suedamerika ? 6 : 3;

    std::vector<CStadion*> stadien;
    for (int platz = 0; platz < vereine; ++platz) {
        const CTeam* team = CChampionsLeague::GetTeamAufPlatz(land, nullptr, platz);
        // Before any pairing exists no club can be ruled out, so the check for finalists is
        // skipped.
        if (!m_vPaarungen.empty() && m_vPaarungen.front().Enthaelt(IdVon(team))) continue;
        CStadion* const stadion = StadionVon(team);
        if (stadion && stadion->GetKapazitaet(true) > 30000) stadien.push_back(stadion);
    }
    // The second draw happens just for a European host with a suitable ground; elsewhere the
    // largest suitable one is taken. Changing this condition changes how many random numbers are
    // used.
    if (!stadien.empty() && kontinent == Kontinent::Europa) return stadien[Zufall(stadien.size())]->GetId();
    if (stadien.empty()) {
        // If no leading club has a ground of more than 30000, the grounds of all professional
        // teams of the country compete without regard to capacity or finalists, and the largest
        // wins in Europe too.
        for (const CTeam* team : land->GetTeams())
            if (CStadion* stadion = team->IstProfiteam() ? StadionVon(team) : nullptr) stadien.push_back(stadion);
    }
    return stadien.empty() ? -1 : Groesstes(stadien)->GetId();
}
