#include "game/EreignisVerwaltung.h"

#include "foundation/Archiv.h"
#include "foundation/Register.h"
#include "game/EreignisHeap.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

/// An event that asks to run again more often than this counts as finished, so that an unanswered question cannot
/// stop the game for good.
constexpr std::uint32_t kMaxWiederholungen = 200;

std::uint32_t g_u32Wiederholungen = 0;
/// The running event after it has been taken off its queue: its code may still be on the stack.
CEreignis* g_pZurueckgezogen = nullptr;

void GibZurueckgezogenesFrei() { delete std::exchange(g_pZurueckgezogen, nullptr); }

std::uint64_t Zeitpunkt(const CDatum& datum) {
    return std::uint64_t{datum.GetJulianisch()} << 8 | static_cast<std::uint64_t>(datum.GetOrdnung());
}

/// An entry's time, from its word where it fits there.
template <class Eintrag>
std::uint64_t ZeitVon(const Eintrag& e) {
    const std::uint64_t oben = e.rang >> 32;
    return oben != kRangVolleZeit ? oben : Zeitpunkt(e.ereignis->GetDatum());
}

constexpr auto kSpaeter = [](const auto& a, const auto& b) {
    return RangSpaeter(a, b, [](const auto& e) { return Zeitpunkt(e.ereignis->GetDatum()); });
};

} // namespace

CEreignis::CEreignis(const CZornaEvent& paket, const CDatum& datum, EreignisTyp typ)
    : CZornaEvent(paket), m_Datum(datum), m_eTyp(typ), m_iSerial(++s_iLetzteSerial) {}

void CEreignis::Save(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::Ereignis);
    Schreibe(spielstand, m_Datum, m_eTyp, m_iSerial);
    CZornaEvent::Save(spielstand);
}

void CEreignis::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    EreignisTyp typ = m_eTyp;
    a.Tag(SpielstandTag::Ereignis);
    a(m_Datum, typ, m_iSerial);
    a.Pruefe(typ == m_eTyp || (typ == EreignisTyp::SaisonstartUserAlt && m_eTyp == EreignisTyp::SaisonstartUser));
    // Serials count up from 1, and -1 is the serial of no event: an appointment without one would find this one, and
    // move or remove it with itself.
    a.Pruefe(m_iSerial >= 0);
    if (a.Ok()) CZornaEvent::Load(spielstand);
}

CEreignisVerwaltung::SEintrag::SEintrag(std::unique_ptr<CEreignis> neues)
    : rang(Rang(Zeitpunkt(neues->GetDatum()), neues->GetSerial())), ereignis(std::move(neues)) {}

std::int32_t CEreignisVerwaltung::SEintrag::Serial() const { return SerialVon(rang); }

bool CEreignisVerwaltung::AddEreignis(std::unique_ptr<CEreignis> ereignis) {
    if (!ereignis || ereignis->GetDatum() < Heute()) return false;
    if (g_Sync.server) m_vHinzugefuegt.push_back(ereignis->GetSerial());
    m_vHeap.emplace_back(std::move(ereignis));
    std::push_heap(m_vHeap.begin(), m_vHeap.end(), kSpaeter);
    MeldeUser();
    return true;
}

void CEreignisVerwaltung::ProcessNext() {
    if (m_vHeap.empty()) return;
    if (g_pZurueckgezogen) GibZurueckgezogenesFrei();

    CEreignis* const ereignis = GetErstes();
    // The next event is one of the root's two children, unless this one plans an earlier one. Most events were
    // planned long ago and have left the caches; asking for both now lets their first reads come while this one runs.
    for (std::size_t kind = 1; kind <= 2 && kind < m_vHeap.size(); ++kind) {
        const CEreignis* const naechstes = m_vHeap[kind].ereignis.get();
        __builtin_prefetch(naechstes);
        __builtin_prefetch(&naechstes->m_Datum);
    }
    g_aktuellesEreignis = m_pInArbeit = ereignis;
    m_eLetzterTyp = ereignis->GetTyp();
    // A late event (one that an old savegame kept without its date) runs at the game's date and hour: the game never
    // goes back in time.
    GetLogik()->SetDatum(std::max(ereignis->GetDatum(), Heute()));
    // A server waits for its clients to confirm a new day, and takes their messages and departures meanwhile: the
    // manager whose event this is may have left the game, and his event with him.
    if (g_aktuellesEreignis != ereignis) return;

    const bool nochEinmal = ereignis->Execute();
    // Withdrawn while it ran, perhaps together with this queue.
    if (g_aktuellesEreignis != ereignis) return;

    ++g_u32Wiederholungen;
    if (nochEinmal && (g_u32Wiederholungen <= kMaxWiederholungen || m_eLetzterTyp == EreignisTyp::Spielberechnung))
        return;

    g_u32Wiederholungen = 0;
    if (CDatum wieder; ereignis->KehrtWieder(wieder)) {
        g_aktuellesEreignis = nullptr;
        StelleWiederEin(ereignis, wieder);
        return;
    }
    std::unique_ptr<CEreignis> folge = ereignis->GetFolgeEreignis();
    g_aktuellesEreignis = nullptr;
    EntferneEreignis(ereignis);
    if (folge) AddEreignis(std::move(folge));
}

void CEreignisVerwaltung::StelleWiederEin(CEreignis* ereignis, const CDatum& datum) {
    // The scouting clocks, most of all events, so spare the heap a new event and the old one's release at every
    // run. Taking the event out makes no serial, so the new one is the serial a new follow-up would have had.
    const auto eintrag = std::ranges::find(m_vHeap, ereignis, [](const SEintrag& e) { return e.ereignis.get(); });
    if (eintrag == m_vHeap.end()) return;
    std::unique_ptr<CEreignis> selbst = NimmHeraus(static_cast<std::size_t>(eintrag - m_vHeap.begin()));
    if (selbst.get() == m_pInArbeit) m_pInArbeit = nullptr;
    selbst->m_iSerial = ++CEreignis::s_iLetzteSerial;
    selbst->m_Datum = datum;
    static const CZornaEvent kNeuesPaket;
    static_cast<CZornaEvent&>(*selbst) = kNeuesPaket;
    AddEreignis(std::move(selbst));
}

bool CEreignisVerwaltung::GetNaechsterTermin(CDatum& datum) const {
    if (m_vHeap.empty()) return false;
    datum = GetErstes()->GetDatum();
    return true;
}

void CEreignisVerwaltung::GetFruehestesDatumVonTyp(CDatum& datum, EreignisTyp typ) const {
    const std::vector<CEreignis*> ereignisse = GetEreignisseVonTyp(typ);
    datum = ereignisse.empty() ? CDatum::AusJulianisch(0) : ereignisse.front()->GetDatum();
}

CEreignis* CEreignisVerwaltung::FindeMitSerial(std::int32_t serial) const {
    const auto eintrag = std::ranges::find(m_vHeap, serial, &SEintrag::Serial);
    return eintrag == m_vHeap.end() ? nullptr : eintrag->ereignis.get();
}

void CEreignisVerwaltung::SammleSerials(std::vector<std::int32_t>& serials) const {
    for (const SEintrag& eintrag : m_vHeap) serials.push_back(eintrag.Serial());
}

std::vector<CEreignis*> CEreignisVerwaltung::GetEreignisseVonTyp(EreignisTyp typ) const {
    std::vector<CEreignis*> ereignisse;
    for (const SEintrag& eintrag : m_vHeap) {
        if (eintrag.ereignis->GetTyp() == typ) ereignisse.push_back(eintrag.ereignis.get());
    }
    std::ranges::sort(ereignisse, {},
                      [](const CEreignis* e) { return std::pair(Zeitpunkt(e->GetDatum()), e->GetSerial()); });
    return ereignisse;
}

bool CEreignisVerwaltung::SetzeEreignisDatum(std::int32_t serial, const CDatum& datum) {
    const auto eintrag = std::ranges::find(m_vHeap, serial, &SEintrag::Serial);
    if (eintrag == m_vHeap.end()) return false;
    eintrag->ereignis->m_Datum = datum;
    eintrag->rang = Rang(Zeitpunkt(datum), eintrag->Serial());
    std::make_heap(m_vHeap.begin(), m_vHeap.end(), kSpaeter);
    MeldeUser();
    return true;
}

template <class Bedingung>
bool CEreignisVerwaltung::Entferne(Bedingung bedingung, bool alle) {
    bool entfernt = false;
    do {
        const auto eintrag = std::ranges::find_if(m_vHeap, bedingung);
        if (eintrag == m_vHeap.end()) break;
        Entsorge(NimmHeraus(static_cast<std::size_t>(eintrag - m_vHeap.begin())));
        entfernt = true;
    } while (alle);
    return entfernt;
}

std::unique_ptr<CEreignis> CEreignisVerwaltung::NimmHeraus(std::size_t platz) {
    // Moving the entry up to the root, as if it were the earliest, lets the ordinary pop remove it.
    for (; platz > 0; platz = (platz - 1) / 2) std::swap(m_vHeap[platz], m_vHeap[(platz - 1) / 2]);
    HeapNachHinten(m_vHeap, kSpaeter);
    std::unique_ptr<CEreignis> ereignis = std::move(m_vHeap.back().ereignis);
    m_vHeap.pop_back();

    if (g_Sync.server) m_vErledigt.push_back(ereignis->GetSerial());
    MeldeUser();
    return ereignis;
}

void CEreignisVerwaltung::Entsorge(std::unique_ptr<CEreignis> ereignis) {
    if (ereignis.get() == m_pInArbeit) m_pInArbeit = nullptr;
    if (ereignis.get() != g_aktuellesEreignis) return;
    g_aktuellesEreignis = nullptr;
    g_u32Wiederholungen = 0;
    GibZurueckgezogenesFrei();
    g_pZurueckgezogen = ereignis.release();
}

void CEreignisVerwaltung::EntferneEreignis(const CEreignis* ereignis) {
    Entferne([ereignis](const SEintrag& e) { return e.ereignis.get() == ereignis; }, false);
}

bool CEreignisVerwaltung::EntferneEreignisMitSerial(std::int32_t serial) {
    return Entferne([serial](const SEintrag& e) { return e.Serial() == serial; }, false);
}

bool CEreignisVerwaltung::EntferneEreignisAmDatum(const CDatum& datum) {
    return Entferne([zeit = Zeitpunkt(datum)](const SEintrag& e) { return ZeitVon(e) == zeit; }, false);
}

void CEreignisVerwaltung::EntferneEreignisseVomTyp(EreignisTyp typ, bool alle) {
    Entferne([typ](const SEintrag& e) { return e.ereignis->GetTyp() == typ; }, alle);
}

void CEreignisVerwaltung::Clear() {
    for (SEintrag& eintrag : std::exchange(m_vHeap, {})) Entsorge(std::move(eintrag.ereignis));
    m_vHinzugefuegt.clear();
    m_vErledigt.clear();
}

CSerialTabelle CEreignisVerwaltung::NummeriereNeu(std::span<CEreignisVerwaltung* const> queues) {
    std::vector<SEintrag*> eintraege;
    for (CEreignisVerwaltung* queue : queues)
        for (SEintrag& eintrag : queue->m_vHeap) eintraege.push_back(&eintrag);
    std::ranges::sort(eintraege, {}, &SEintrag::Serial);
    CSerialTabelle tabelle;
    std::int32_t neu = 0;
    for (SEintrag* eintrag : eintraege) {
        tabelle.Setze(eintrag->Serial(), ++neu);
        eintrag->ereignis->m_iSerial = neu;
        // The new serials keep the order of the old, so that each heap stays ordered where it stands.
        eintrag->rang = Rang(Zeitpunkt(eintrag->ereignis->GetDatum()), neu);
    }
    CEreignis::s_iLetzteSerial = neu;
    for (SEintrag* eintrag : eintraege) eintrag->ereignis->NummeriereUm(tabelle);
    return tabelle;
}

void CEreignisVerwaltung::Zuruecksetzen() {
    GibZurueckgezogenesFrei();
    g_u32Wiederholungen = 0;
    CEreignis::s_iLetzteSerial = 0;
}

void CEreignisVerwaltung::MeldeUser() const {
    if (!g_Sync.server || m_iUserId == -1) return;
    if (CUser* user = GetUser(m_iUserId)) user->MarkChanged();
}

void CEreignisVerwaltung::SchreibeKopf(CSpielstand* spielstand, std::size_t anzahl) const {
    spielstand->WriteTag(SpielstandTag::EreignisVerwaltung);
    Schreibe(spielstand, CEreignis::s_iLetzteSerial, m_iUserId, m_Datum, static_cast<std::uint32_t>(anzahl));
}

void CEreignisVerwaltung::SaveKomplett(CSpielstand* spielstand) const {
    SchreibeKopf(spielstand, m_vHeap.size());
    for (const SEintrag& eintrag : m_vHeap) Schreibe(spielstand, eintrag.ereignis->GetTyp(), *eintrag.ereignis);
}

void CEreignisVerwaltung::Save(CSpielstand* spielstand) {
    std::vector<const CEreignis*> neue;
    if (!m_vHinzugefuegt.empty()) {
        std::unordered_map<std::int32_t, const CEreignis*> wartende;
        for (const SEintrag& eintrag : m_vHeap) wartende.emplace(eintrag.Serial(), eintrag.ereignis.get());
        for (const std::int32_t serial : m_vHinzugefuegt) {
            if (const auto ereignis = wartende.find(serial); ereignis != wartende.end())
                neue.push_back(ereignis->second);
        }
    }
    SchreibeKopf(spielstand, neue.size());
    for (const CEreignis* ereignis : neue) Schreibe(spielstand, ereignis->GetTyp(), *ereignis);
    Schreibe(spielstand, m_vErledigt);
    m_vHinzugefuegt.clear();
    m_vErledigt.clear();
}

void CEreignisVerwaltung::LiesEreignisse(CSpielstand* spielstand, bool nurKuenftige) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::EreignisVerwaltung);
    std::int32_t letzte = 0;
    a(letzte, m_iUserId, m_Datum);
    // Each new event takes the serial after the last, and the game must have room to count on.
    a.Pruefe(CRegisterKern::LaesstRaum(std::int64_t{letzte} + 1));
    // The serials are counted for all queues at once: a whole savegame's queues each raise the count to their own, but
    // never lower it below one that another queue of it has loaded. A server's change record raises a client's count
    // to the server's but never lowers it: the events that the client queued itself meanwhile keep their serials, and
    // its next one must take none of theirs.
    CEreignis::s_iLetzteSerial = std::max(CEreignis::s_iLetzteSerial, letzte);
    // A change record carries the events added since the last one, and a whole record sent in between carried them
    // already: a client that holds the event (its serial and type) keeps the one it holds, or it would hold the event
    // twice, and a game it saved would be refused on loading. An event without a record of its own has no serial (0)
    // to tell it by.
    std::unordered_map<std::int32_t, EreignisTyp> gehalten;
    if (nurKuenftige)
        for (const SEintrag& eintrag : m_vHeap) gehalten.emplace(eintrag.Serial(), eintrag.ereignis->GetTyp());
    for (std::size_t n = a.Anzahl(0, sizeof(EreignisTyp)); n > 0; --n) {
        EreignisTyp typ{};
        if (!Lies(spielstand, typ)) break;
        std::unique_ptr<CEreignis> ereignis = CreateEreignis(spielstand, typ);
        // An event is found and removed by its serial: a new one must not take the serial of one loaded here.
        if (ereignis) {
            std::int64_t naechste = std::int64_t{CEreignis::s_iLetzteSerial} + 1;
            a.Pruefe(CRegisterKern::ZaehleUeber(ereignis->GetSerial(), naechste));
            if (!a.Ok()) break;
            CEreignis::s_iLetzteSerial = static_cast<std::int32_t>(naechste - 1);
        }
        bool doppelt = false;
        if (nurKuenftige && ereignis && ereignis->GetSerial() != 0) {
            const auto [gleich, neu] = gehalten.emplace(ereignis->GetSerial(), ereignis->GetTyp());
            doppelt = !neu && gleich->second == ereignis->GetTyp();
        }
        if (ereignis && !doppelt && !(nurKuenftige && ereignis->GetDatum() < Heute()))
            m_vHeap.emplace_back(std::move(ereignis));
    }
    std::make_heap(m_vHeap.begin(), m_vHeap.end(), kSpaeter);
}

void CEreignisVerwaltung::Load2(CSpielstand* spielstand) {
    m_eLetzterTyp = EreignisTyp::Keines;
    Clear();
    LiesEreignisse(spielstand, false);
}

void CEreignisVerwaltung::Load(CSpielstand* spielstand) {
    LiesEreignisse(spielstand, true);
    std::vector<std::int32_t> serials;
    if (!Lies(spielstand, serials) || serials.empty()) return;

    const std::unordered_set<std::int32_t> erledigt(serials.begin(), serials.end());
    for (SEintrag& eintrag : std::exchange(m_vHeap, {})) {
        if (erledigt.contains(eintrag.Serial()))
            Entsorge(std::move(eintrag.ereignis));
        else
            m_vHeap.push_back(std::move(eintrag));
    }
    std::make_heap(m_vHeap.begin(), m_vHeap.end(), kSpaeter);
}
