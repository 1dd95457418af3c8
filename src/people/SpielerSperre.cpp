#include "people/SpielerSperre.h"

#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "people/Spieler.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <vector>

namespace {

/// The IDs of the suspensions counted in weeks whose hearing is not pending, sorted; an ID comes once for each such
/// object. There are few at a time: the week counts each of them down and takes it away at 0. Never destroyed, as
/// the suspensions' registry is not.
constinit TDauerhaft<std::vector<std::int32_t>> g_Wochensperren;
std::vector<std::int32_t>& Wochensperren() { return g_Wochensperren.wert; }

/// Countries whose associations let a player with a pending hearing play on.
bool SperrtErstNachVerhandlung(LaenderTyp typ) {
    return IstEinsVon(typ, LaenderTyp::ENG, LaenderTyp::IRL, LaenderTyp::SCO, LaenderTyp::NOI, LaenderTyp::WAL);
}

} // namespace

CSpielerSperre::~CSpielerSperre() { Austragen(); }

void CSpielerSperre::Austragen() {
    if (m_iWochenIndexId == -1) return;
    const auto it = std::lower_bound(Wochensperren().begin(), Wochensperren().end(), m_iWochenIndexId);
    if (it != Wochensperren().end() && *it == m_iWochenIndexId) Wochensperren().erase(it);
    m_iWochenIndexId = -1;
}

void CSpielerSperre::Einordnen() {
    const std::int32_t soll = !m_bSpielsperre && !m_bNaechstesSpiel ? m_iId : -1;
    if (soll == m_iWochenIndexId) return;
    Austragen();
    if (soll == -1) return;
    Wochensperren().insert(std::upper_bound(Wochensperren().begin(), Wochensperren().end(), soll), soll);
    m_iWochenIndexId = soll;
}

bool CSpielerSperre::ZaehltWochen(std::int32_t id) {
    return std::binary_search(Wochensperren().begin(), Wochensperren().end(), id);
}

bool CSpielerSperre::GibtWochensperren() { return !Wochensperren().empty(); }

void CSpielerSperre::HoleVor(const std::vector<CSpieler*>& spieler) {
    const TRegister<CSpielerSperre>& sperren = Verwaltung<CSpielerSperre>();
    // Each step reads what the one before asked for: the players' lists of bans, the lists' IDs, the slots, the
    // bans.
    for (const CSpieler* s : spieler) __builtin_prefetch(&s->GetSperren());
    for (const CSpieler* s : spieler)
        if (!s->GetSperren().empty()) __builtin_prefetch(s->GetSperren().data());
    for (const CSpieler* s : spieler)
        for (const std::int32_t id : s->GetSperren()) sperren.HoleEintragVor(id);
    for (const CSpieler* s : spieler)
        for (const std::int32_t id : s->GetSperren())
            if (const CSpielerSperre* sperre = sperren.MitId(id)) {
                __builtin_prefetch(sperre);
                __builtin_prefetch(reinterpret_cast<const char*>(sperre) + sizeof(CSpielerSperre) - 1);
            }
}

CSpielerSperre* CSpielerSperre::Create() {
    CSpielerSperre* sperre = Verwaltung<CSpielerSperre>().AddNew(std::make_unique<CSpielerSperre>());
    sperre->MarkChanged();
    return sperre;
}

bool CSpielerSperre::IstAktiv() const {
    if (m_bNaechstesSpiel) {
        if (const CLand* land = Finde<CLand>(m_iLandId); land && SperrtErstNachVerhandlung(land->GetTyp()))
            return false;
    }
    if (m_bSpielsperre) return m_u8Spiele > 0 || m_bNaechstesSpiel;
    return m_u8Art == 0;
}

void CSpielerSperre::InitSpiele(int spiele) {
    m_u8Spiele = static_cast<std::uint8_t>(spiele < 0 || spiele > 128 ? 0 : std::min(spiele, kMaxSpiele));
    MarkChanged();
}

void CSpielerSperre::InitArt(std::int32_t geltung, std::int32_t wettbewerbId, std::int32_t grund, int wochen,
                             std::int32_t landId) {
    m_iGeltung = geltung;
    m_iWettbewerbId = wettbewerbId;
    m_iGrund = grund;
    m_u8Art = static_cast<std::uint8_t>(wochen);
    m_iLandId = landId;
    m_bSpielsperre = false;
    Einordnen();
    MarkChanged();
}

void CSpielerSperre::InitSpielsperre(std::int32_t geltung, std::int32_t grund, int spiele, std::int32_t wettbewerbId,
                                     std::int32_t landId) {
    m_iGeltung = geltung;
    m_iGrund = grund;
    m_u8Spiele = static_cast<std::uint8_t>(spiele);
    m_iWettbewerbId = wettbewerbId;
    m_iLandId = landId;
    m_bSpielsperre = true;
    Einordnen();
    MarkChanged();
}

template <class Archiv>
void CSpielerSperre::Felder(Archiv& a) {
    a.Tag(SpielstandTag::SpielerSperre);
    a(m_iId, m_u8Art, m_u8Spiele, m_iLandId, m_bNaechstesSpiel, m_iGeltung, m_iWettbewerbId, m_bSpielsperre, m_iGrund);
    // Whether a ban for the next match holds before the hearing is the rule of the country that the ban names, looked
    // up by what it holds: a small number would be taken for whichever country stands at that place.
    if constexpr (Archiv::LIEST) a.Pruefe(NichtPerPlatz<CLand>(m_iLandId));
}

void CSpielerSperre::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CSpielerSperre::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    Einordnen();
}

ISpielerSperre* CSpieler::GetSperre(std::int32_t index) const {
    if (index < 0 || index >= GetAnzahlSperren()) return nullptr;
    return Finde<CSpielerSperre>(m_vecSperren[index]);
}

ISpielerSperre* CSpieler::GetSperreMitId(std::int32_t id) const { return Finde<CSpielerSperre>(id); }

std::int32_t CSpieler::GetSperrSpiele(std::int32_t wettbewerbId, SpielTyp art, std::int32_t* grund,
                                      bool* inSpielen) const {
    if (grund) *grund = SperrGrund::Keiner;
    if (inSpielen) *inSpielen = false;
    if (art == SpielTyp::Freundschaft) return 0;
    // Asked for every player before every match; most have no ban, and then the competition needs no looking up.
    if (m_vecSperren.empty()) {
        if (m_u8WochenInterneSperre == 0) return 0;
        if (grund) *grund = SperrGrund::Intern;
        return m_u8WochenInterneSperre;
    }
    const CLiga* liga = art == SpielTyp::Liga ? Finde<CLiga>(wettbewerbId) : nullptr;
    const CPokal* pokal = art == SpielTyp::Pokal || art == SpielTyp::Sonstiges ? Finde<CPokal>(wettbewerbId) : nullptr;

    for (const std::int32_t id : m_vecSperren) {
        const CSpielerSperre* sperre = Finde<CSpielerSperre>(id);
        if (!sperre) continue;
        if (grund) *grund = sperre->GetGrund();
        int anzahl = sperre->GetArt();
        if (sperre->IstSpielsperre()) {
            anzahl = sperre->GetSpiele();
            if (inSpielen) *inSpielen = true;
        }
        if (sperre->GetGrund() == SperrGrund::Doping) return anzahl;

        const int geltung = sperre->GetGeltung();
        if (geltung == SperrGeltung::Land && sperre->IstAktiv()) {
            if (anzahl == 0 && sperre->GetNaechstesSpiel()) anzahl = 1;
            if (pokal && ((pokal->GetLandId() != -1 && pokal->GetLandId() == sperre->GetLandId()) ||
                          (pokal->GetLandId() == -1 && pokal->GetId() == sperre->GetWettbewerbId())))
                return anzahl;
            if (liga && liga->GetLandId() == sperre->GetLandId()) return anzahl;
        } else if (geltung == SperrGeltung::Liga && liga && liga->GetId() == sperre->GetWettbewerbId() &&
                   sperre->IstAktiv()) {
            return anzahl;
        } else if (geltung >= SperrGeltung::Pokal && geltung <= SperrGeltung::Laenderspiele && pokal &&
                   pokal->GetId() == sperre->GetWettbewerbId() && sperre->IstAktiv()) {
            return anzahl;
        }
    }
    if (m_u8WochenInterneSperre > 0) {
        if (grund) *grund = SperrGrund::Intern;
        return m_u8WochenInterneSperre;
    }
    return 0;
}
