/*
 * Keeps the match records in a registry and answers questions about them through three indexes of
 * record IDs, by team, competition and day. A new record is only noted in m_vNeue; Indiziere
 * enters it in the lists when the next query runs, once its creator has filled it in. Most queries
 * hand Waehle an index, a key and a condition, while the searches for a latest match walk the
 * team's list backwards. Index entries may be out of date, so the queries look up each ID and test
 * the record itself. Savegames hold the records alone, and loading notes them for indexing again.
 */
#include "foundation/PackedData.h"

#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "platform/PropertySystem.h"

namespace {

constexpr int FORMSPIELE = 6;

using Bericht = const CSpielbericht&;

int HeutigerTag() { return static_cast<int>(Heute().GetJulianisch()); }
bool IstLigaspiel(Bericht b) { return b.GetArt() == SpielTyp::Liga; }
bool IstPokalspiel(Bericht b) { return b.GetArt() == SpielTyp::Pokal; }
bool IstPokalOderSonstiges(Bericht b) { return IstEinsVon(b.GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges); }
bool SpieltMit(Bericht b, int team) { return IstEinsVon(team, b.GetTeam1Id(), b.GetTeam2Id()); }

// Keeps the list ascending and free of duplicates, so entering an ID twice does no harm: 5 put
// into {3, 7} gives {3, 5, 7}, and a second 5 changes nothing. TrageAus needs this order for its
// binary search, and the queries for their ascending results.
void TrageEin(std::vector<int>& ids, int id) {
    const auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it == ids.end() || *it != id) ids.insert(it, id);
}

const std::vector<int> kKeine;

// The subtraction is unsigned: a key one below the first ID wraps round to a huge place beyond
// kDirektGrenze, and so goes to the map instead of reaching in front of the table.
std::size_t PlatzVon(int schluessel) { return static_cast<std::uint32_t>(schluessel) - CRegisterKern::ERSTE_ID; }

void Fuelle(CPackedData::Spiele& spiele, const std::vector<CSpielbericht*>& treffer) {
    spiele.assign(treffer.begin(), treffer.end());
}
// The hits come in ascending ID order, so of several matches that fit, the one with the lowest ID
// is returned.
ISpielbericht* Erstes(const std::vector<CSpielbericht*>& treffer) {
    return treffer.empty() ? nullptr : treffer.front();
}

// Expects that the team plays in the match: whoever is not the home team counts as the away team,
// and a winner other than the team or -1 means that the team lost.
int FormCode(Bericht b, int team) {
    const bool heim = b.GetTeam1Id() == team;
    const int sieger = b.GetSiegerId();
    if (sieger == -1) return heim ? FORM_HEIMREMIS : FORM_AUSWAERTSREMIS;
    if (sieger == team) return heim ? FORM_HEIMSIEG : FORM_AUSWAERTSSIEG;
    return heim ? FORM_HEIMNIEDERLAGE : FORM_AUSWAERTSNIEDERLAGE;
}

} // namespace

// Never makes an entry: an unknown key gets the shared empty list. The reference shows later
// changes to a list that exists, but one to the shared empty list does not follow when the key
// gets its own.
const std::vector<int>& CPackedData::CIndex::Liste(int schluessel) const {
    if (const std::size_t platz = PlatzVon(schluessel); platz < kDirektGrenze)
        return platz < m_Direkt.size() ? m_Direkt[platz] : kKeine;
    const auto liste = m_Rest.find(schluessel);
    return liste == m_Rest.end() ? kKeine : liste->second;
}

std::vector<int>& CPackedData::CIndex::operator[](int schluessel) {
    const std::size_t platz = PlatzVon(schluessel);
    if (platz >= kDirektGrenze) return m_Rest[schluessel];
    // Growing a deque at its end leaves references to its elements valid, which a vector would
    // not. The places skipped get empty lists: place 5 in an empty table makes six of them.
    if (platz >= m_Direkt.size()) m_Direkt.resize(platz + 1);
    return m_Direkt[platz];
}

void CPackedData::CIndex::TrageAus(int schluessel, int id) {
    const std::size_t platz = PlatzVon(schluessel);
    // For a key of the table this stays end(), by which the last step tells the two stores apart.
    const auto rest = platz < kDirektGrenze ? m_Rest.end() : m_Rest.find(schluessel);
    std::vector<int>* ids = platz < m_Direkt.size() ? &m_Direkt[platz] : rest != m_Rest.end() ? &rest->second : nullptr;
    if (!ids) return;
    const auto it = std::lower_bound(ids->begin(), ids->end(), id);
    if (it != ids->end() && *it == id) ids->erase(it);
    if (!ids->empty()) return;
    // A map entry can go altogether, but a place in the table must stay, or all later keys would
    // shift. Swapping with a fresh vector gives its memory back, where clear() would keep the
    // capacity.
    if (rest != m_Rest.end())
        m_Rest.erase(rest);
    else
        std::vector<int>().swap(*ids);
}

void CPackedData::CIndex::Clear() {
    m_Direkt.clear();
    m_Rest.clear();
}

CPackedData& GetSpielberichte() {
    static TDauerhaft<CPackedData> berichte;
    return berichte.wert;
}

CSpielbericht* CPackedData::CreateSpielbericht() {
    auto bericht = std::make_unique<CSpielbericht>();
    bericht->SetId(m_Berichte.NeueId());
    PropertySystem().Register("Velka.Backend.%s.CSpielbericht.ID_%d", bericht.get(), bericht->GetId());
    return Insert(std::move(bericht));
}

CSpielbericht* CPackedData::Insert(std::unique_ptr<CSpielbericht> bericht) {
    ++m_u64Stand;
    // The ID is read before the record is moved into the registry. Its teams, competition and day
    // are not read yet, as a record just created does not have them.
    m_vNeue.push_back(bericht->GetId());
    return m_Berichte.Insert(std::move(bericht));
}

// Enters the teams at once and leaves competition and day to the next Indiziere. A list of a team
// that the record no longer names is not touched; Waehle and LetztesVonTeam skip such entries
// through SpieltMit.
void CPackedData::IndexTeams(CSpielbericht* bericht, std::uint8_t seiten) {
    ++m_u64Stand;
    if ((seiten & HEIM) && bericht->GetTeam1Id() != -1) TrageEin(m_NachTeam[bericht->GetTeam1Id()], bericht->GetId());
    if ((seiten & GAST) && bericht->GetTeam2Id() != -1) TrageEin(m_NachTeam[bericht->GetTeam2Id()], bericht->GetId());
    // Looking at the last ID alone avoids the usual repeat, when a record is created and indexed
    // straight away. Other repeats only cost time, since TrageEin ignores them.
    if (m_vNeue.empty() || m_vNeue.back() != bericht->GetId()) m_vNeue.push_back(bericht->GetId());
}

void CPackedData::Indiziere() {
    if (m_vNeue.empty()) return;
    for (const int id : m_vNeue) {
        const CSpielbericht* const bericht = GetById(id);
        // RemoveSpielbericht leaves m_vNeue alone, so an ID noted here may belong to a record that
        // is already gone.
        if (!bericht) continue;
        for (const int team : {bericht->GetTeam1Id(), bericht->GetTeam2Id()}) {
            if (team != -1) TrageEin(m_NachTeam[team], id);
        }
        TrageEin(m_NachWettbewerb[bericht->GetWettbewerbId()], id);
        TrageEin(m_NachTag[bericht->GetDatum()], id);
    }
    m_vNeue.clear();
}

// An index only narrows the search: the condition tests the record as it is now.
template <class Bedingung>
std::vector<CSpielbericht*> CPackedData::Waehle(const Index& index, int schluessel, Bedingung bedingung) {
    // Must come before the list is fetched: it can add IDs to that list, or make it in the first
    // place.
    Indiziere();
    std::vector<CSpielbericht*> treffer;
    for (const int id : index.Liste(schluessel)) {
        CSpielbericht* const bericht = GetById(id);
        // Team and competition are checked again here, the day is not; a query by day has to do
        // that in its condition.
        if (!bericht || (&index == &m_NachTeam && !SpieltMit(*bericht, schluessel))) continue;
        if (&index == &m_NachWettbewerb && bericht->GetWettbewerbId() != schluessel) continue;
        if (bedingung(*bericht)) treffer.push_back(bericht);
    }
    return treffer;
}

// Walks from the highest ID down and returns the first match that passes, so the latest is the one
// with the highest ID; dates are not compared with each other. The condition may also gather data
// on the way, as in GetFormTabelle.
template <class Bedingung>
CSpielbericht* CPackedData::LetztesVonTeam(int team, Bedingung bedingung) {
    const std::vector<int>& ids = GetSpielIds(team);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        CSpielbericht* const bericht = GetById(*it);
        if (bericht && SpieltMit(*bericht, team) && bedingung(*bericht)) return bericht;
    }
    return nullptr;
}

template <class Bedingung>
void CPackedData::Entferne(Bedingung bedingung) {
    // The body deletes the record that the loop stands on, so it relies on Rueckwaerts() allowing
    // that.
    for (const CSpielbericht* bericht : m_Berichte.Rueckwaerts()) {
        if (bedingung(*bericht)) RemoveSpielbericht(bericht->GetId());
    }
}

const std::vector<int>& CPackedData::GetSpielIds(int team) {
    Indiziere();
    return m_NachTeam.Liste(team);
}

void CPackedData::RemoveSpielbericht(int id) {
    const CSpielbericht* const bericht = GetById(id);
    if (!bericht) return m_Berichte.GetGeloeschteIds().Merke(id);
    // The record's own fields lead to its lists, so they are read before Remove deletes it. A
    // record not indexed yet is simply not found in them.
    m_NachTeam.TrageAus(bericht->GetTeam1Id(), id);
    m_NachTeam.TrageAus(bericht->GetTeam2Id(), id);
    m_NachWettbewerb.TrageAus(bericht->GetWettbewerbId(), id);
    m_NachTag.TrageAus(bericht->GetDatum(), id);
    ++m_u64Stand;
    m_Berichte.Remove(id);
}

void CPackedData::RemoveSpiele(int wettbewerb, bool liga, std::span<const int> behalten) {
    Entferne([=](Bericht b) {
        // The list of records to keep protects friendlies and other matches only; league matches
        // of the competition go regardless. When a cup is removed, friendlies and other matches
        // all stay.
        if (IstEinsVon(b.GetArt(), SpielTyp::Freundschaft, SpielTyp::Sonstiges))
            return liga && std::ranges::find(behalten, b.GetId()) == behalten.end();
        return IstLigaspiel(b) == liga && b.GetWettbewerbId() == wettbewerb;
    });
}

void CPackedData::Clear() {
    // Carried over the registry's Clear, so that the IDs of deleted records are not handed out
    // again.
    const int naechsteId = m_Berichte.GetNaechsteId();
    for (const CSpielbericht* bericht : m_Berichte) m_Berichte.GetGeloeschteIds().Merke(bericht->GetId());
    m_Berichte.Clear();
    m_Berichte.SetNaechsteId(naechsteId);
    ++m_u64Stand;
    m_NachTeam.Clear();
    m_NachWettbewerb.Clear();
    m_NachTag.Clear();
    m_vNeue.clear();
}

void CPackedData::NummeriereNeu() {
    if (m_Berichte.GetAnzahl() == 0 && m_Berichte.GetGeloeschteIds().Leer())
        m_Berichte.SetNaechsteId(CRegisterKern::ERSTE_ID);
}

void CPackedData::Save(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::PackedData);
    Schreibe(spielstand, m_Berichte.GetNaechsteId(), m_Berichte.GetAnzahl());
    for (CSpielbericht* bericht : m_Berichte) Schreibe(spielstand, bericht->GetId(), *bericht);
}

void CPackedData::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    int naechsteId = 0;
    a.Tag(SpielstandTag::PackedData);
    a(naechsteId);
    if (!a.Ok()) return;
    // Only now, with the header read, are the old records given up; a failure before this leaves
    // them in place. Clear notes their IDs as removed, and the last step forgets those that the
    // loaded game uses. Counted from the first ID: with old records 5, 6 and 7, a loaded record 5
    // and next ID 7, only 6 remains noted.
    Clear();
    m_Berichte.SetNaechsteId(naechsteId);
    for (std::size_t n = a.Anzahl(0); n > 0 && a.Ok(); --n) {
        int id = -1;
        a(id);
        auto bericht = std::make_unique<CSpielbericht>(spielstand);
        // A savegame holds each report once, as every registry holds its objects; a server's package takes the place
        // of the report that a client holds under the ID.
        a.Pruefe(id >= CRegisterKern::ERSTE_ID && id == bericht->GetId() &&
                 (spielstand->IsNetworkPackage() || !GetById(id)));
        if (a.Ok()) Insert(std::move(bericht));
    }
    // The next report takes the next ID, which names a match only from the first ID on, and the game must have room
    // to count on from it.
    a.Pruefe(m_Berichte.GetNaechsteId() >= CRegisterKern::ERSTE_ID &&
             CRegisterKern::LaesstRaum(m_Berichte.GetNaechsteId()));
    // A server that loads a game in its session still owes its clients the removal of the game before's records.
    // The loaded game holds some of their IDs and hands out the others from its next ID on: the full records that
    // come under those IDs take the old records' places on the clients, and only the rest are removed there.
    m_Berichte.GetGeloeschteIds().VergissFalls(
        [&](int id) { return id >= m_Berichte.GetNaechsteId() || GetById(id) != nullptr; });
}

ISpielbericht* CPackedData::FindLigaSpiel(int wettbewerb, int runde, int nummer) {
    return Erstes(Waehle(m_NachWettbewerb, wettbewerb, [=](Bericht b) {
        // GetRunde holds the matchday and GetSpieltag the match's number in it. The number is cut
        // to eight bits, so 258 is looked up as 2.
        return IstLigaspiel(b) && b.GetRunde() == runde && b.GetSpieltag() == static_cast<std::uint8_t>(nummer);
    }));
}

ISpielbericht* CPackedData::FindPokalSpiel(int wettbewerb, int runde, int nummer) {
    return Erstes(Waehle(m_NachWettbewerb, wettbewerb, [=](Bericht b) {
        return IstPokalOderSonstiges(b) && b.GetRunde() == runde &&
               b.GetSpieltag() == static_cast<std::uint8_t>(nummer);
    }));
}

void CPackedData::GetLigaSpieleDerRunde(Spiele& spiele, int wettbewerb, int runde) {
    Fuelle(spiele,
           Waehle(m_NachWettbewerb, wettbewerb, [=](Bericht b) { return IstLigaspiel(b) && b.GetRunde() == runde; }));
}

void CPackedData::GetPokalSpiele(Spiele& spiele, int wettbewerb, int runde) {
    Fuelle(spiele, Waehle(m_NachWettbewerb, wettbewerb, [=](Bericht b) {
               return IstPokalOderSonstiges(b) && b.IsErgebnisFest() && (runde == -1 || b.GetRunde() == runde);
           }));
}

void CPackedData::GetSpieleVonTeam(int team, Spiele& spiele, bool nurGespielte) {
    Fuelle(spiele, Waehle(m_NachTeam, team, [=](Bericht b) { return !nurGespielte || b.IsErgebnisFest(); }));
}

void CPackedData::GetLigaSpieleVonTeam(int wettbewerb, int team, Spiele& spiele) {
    Fuelle(spiele, Waehle(m_NachTeam, team, [=](Bericht b) {
               return IstLigaspiel(b) && b.GetWettbewerbId() == wettbewerb && b.IsErgebnisFest();
           }));
}

void CPackedData::GetLigaSpiele(int wettbewerb, Spiele& spiele) {
    Fuelle(spiele,
           Waehle(m_NachWettbewerb, wettbewerb, [](Bericht b) { return IstLigaspiel(b) && b.IsErgebnisFest(); }));
}

void CPackedData::GetPokalSpieleGespielt(int wettbewerb, Spiele& spiele) { GetPokalSpiele(spiele, wettbewerb, -1); }

void CPackedData::GetSpieleVonTeams(std::vector<int>& ids, int team, SpielTyp typ) {
    ids.clear();
    for (const CSpielbericht* bericht :
         Waehle(m_NachTeam, team, [=](Bericht b) { return b.GetArt() == typ && b.IsErgebnisFest(); })) {
        ids.push_back(bericht->GetId());
    }
}

void CPackedData::GetSpieleAmDatum(const CDatum& datum, Spiele& spiele) {
    const int tag = static_cast<int>(datum.GetJulianisch());
    // Waehle does not check the day itself, so this condition drops a record whose date has
    // changed since it was indexed.
    Fuelle(spiele, Waehle(m_NachTag, tag, [=](Bericht b) { return b.GetDatum() == tag; }));
}

CSpielbericht* CPackedData::GetLetztesSpiel(int team) {
    return LetztesVonTeam(
        team, [](Bericht b) { return (IstLigaspiel(b) || IstPokalspiel(b)) && b.GetDatum() < HeutigerTag(); });
}

CSpielbericht* CPackedData::GetLetztesSpielAusser(int spielId, int team) {
    return LetztesVonTeam(team, [=](Bericht b) { return b.GetId() != spielId && b.GetDatum() < HeutigerTag(); });
}

void CPackedData::GetFormTabelle(int form[6], int team, bool nurHeim, std::optional<SpielTyp> typ) {
    std::fill_n(form, FORMSPIELE, FORM_KEIN_SPIEL);
    int gefunden = 0;
    // The search serves as a loop here and its result is dropped: false moves on to the next older
    // ID, true ends the walk at the sixth entry. With two matches, form[0] and form[1] get codes
    // and the other four keep FORM_KEIN_SPIEL.
    LetztesVonTeam(team, [&](Bericht b) {
        if (b.GetDatum() == HeutigerTag() || (typ && b.GetArt() != *typ) || (nurHeim && b.GetTeam1Id() != team))
            return false;
        form[gefunden++] = FormCode(b, team);
        return gefunden == FORMSPIELE;
    });
}

int CPackedData::GetLigaDurchschnittsnote(int spieler, int team) {
    // A grade is up to 16 bits, and a savegame may hold any number of a team's matches.
    std::int64_t summe = 0;
    int anzahl = 0;
    for (const CSpielbericht* bericht : Waehle(m_NachTeam, team, IstLigaspiel)) {
        const int note = bericht->GetNoteRoh(spieler);
        // -1 means no grade; such a match counts neither in the sum nor in the divisor.
        if (note == -1) continue;
        summe += note;
        ++anzahl;
    }
    // The division drops the fraction: grades 7, 8 and 8 give 23 / 3 = 7.
    return anzahl ? static_cast<int>(summe / anzahl) : 0;
}

int CPackedData::GetPokalSiege(int team, int wettbewerb) {
    return static_cast<int>(Waehle(m_NachWettbewerb, wettbewerb, [=](Bericht b) {
                                // Counts SpielTyp::Pokal alone, whereas GetPokalSpiele also takes
                                // SpielTyp::Sonstiges.
                                return IstPokalspiel(b) && b.GetSiegerId() == team;
                            }).size());
}

// A drawn match's winner is -1.
int CPackedData::GetAnzahlPokalUnentschieden(int wettbewerb) { return GetPokalSiege(-1, wettbewerb); }
