#include "foundation/Register.h"

#include "foundation/Archiv.h"
#include "foundation/SyncObject.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {
/// How many slots of the direct table one registered object may pay for.
constexpr std::size_t DIREKT_JE_OBJEKT = 256;

/// The registries that have gaps now.
std::vector<const CRegisterKern*>& MitLuecken() {
    static auto* registries = new std::vector<const CRegisterKern*>;
    return *registries;
}
} // namespace

void CGeloeschteIds::Merke(int id) {
    if (g_Sync.server) m_vIds.push_back(id);
}

void CGeloeschteIds::Schreibe(CSpielstand* spielstand) {
    if (m_vIds.empty()) return;
    std::unordered_set<int> gesehen;
    std::erase_if(m_vIds, [&](int id) { return !gesehen.insert(id).second; });
    std::reverse(m_vIds.begin(), m_vIds.end());
    ::Schreibe(spielstand, m_vIds);
    m_vIds.clear();
}

std::size_t CRegisterKern::PositionNach(int id) const {
    if (m_vEintraege.empty() || m_vEintraege.back().id <= id) return m_vEintraege.size();
    const auto istDahinter = [](int gesucht, const SEintrag& eintrag) { return gesucht < eintrag.id; };
    return std::upper_bound(m_vEintraege.begin(), m_vEintraege.end(), id, istDahinter) - m_vEintraege.begin();
}

void* CRegisterKern::SucheBinaer(int id) const {
    if (m_vEintraege.empty() || id < m_vEintraege.front().id) return nullptr;
    const SEintrag& eintrag = m_vEintraege[PositionNach(id) - 1];
    return eintrag.id == id ? eintrag.objekt : nullptr;
}

std::size_t CRegisterKern::DirektGrenze() const {
    return std::min<std::size_t>(DIREKT_JE_OBJEKT * m_vEintraege.size(), ERSTE_ID);
}

void CRegisterKern::ErweitereDirektzugriff(std::size_t groesse) {
    const std::size_t bisher = m_vNachId.size();
    if (groesse > m_vNachId.capacity()) {
        // Before the table moves, it may start at the oldest object instead: when the objects of its first quarter
        // have all gone, the table is built anew from there.
        const auto erstes = std::find_if(m_vEintraege.begin(), m_vEintraege.end(),
                                         [](const SEintrag& eintrag) { return eintrag.objekt != nullptr; });
        if (erstes != m_vEintraege.end() && erstes->id > m_iBasis &&
            static_cast<std::size_t>(erstes->id - m_iBasis) * 4 > groesse) {
            BaueDirektzugriff(erstes->id);
            return;
        }
    }
    m_vNachId.resize(groesse);
    // The objects beyond the table's old end lie at the end of the list: as a world is loaded or grows, only the one
    // just added. A few steps back find them; more are searched for.
    const int ersteNeue = m_iBasis + static_cast<int>(bisher);
    std::size_t erste = m_vEintraege.size();
    while (erste > 0 && m_vEintraege[erste - 1].id >= ersteNeue && m_vEintraege.size() - erste < 8) --erste;
    if (erste > 0 && m_vEintraege[erste - 1].id >= ersteNeue) erste = PositionNach(ersteNeue - 1);
    for (std::size_t i = erste; i < m_vEintraege.size(); ++i) {
        const std::size_t platz = static_cast<std::uint32_t>(m_vEintraege[i].id) - static_cast<std::uint32_t>(m_iBasis);
        if (platz >= groesse) break;
        m_vNachId[platz] = m_vEintraege[i].objekt;
    }
}

void CRegisterKern::BaueDirektzugriff(int basis) {
    std::size_t groesse = 0;
    if (!m_vEintraege.empty() && m_vEintraege.back().id >= basis)
        groesse = std::min<std::size_t>(static_cast<std::size_t>(m_vEintraege.back().id - basis) + 1, DirektGrenze());
    std::vector<void*> tabelle;
    // Room to grow by as much again before the next move.
    tabelle.reserve(2 * groesse);
    tabelle.resize(groesse);
    for (std::size_t i = PositionNach(basis - 1); i < m_vEintraege.size(); ++i) {
        const std::size_t platz = static_cast<std::uint32_t>(m_vEintraege[i].id) - static_cast<std::uint32_t>(basis);
        if (platz >= groesse) break;
        tabelle[platz] = m_vEintraege[i].objekt;
    }
    m_vNachId = std::move(tabelle);
    m_iBasis = basis;
}

void CRegisterKern::TrageEin(int id, void* objekt, Loescher loescher) {
    m_Loescher = loescher;
    ++m_u64Stand;
    if (id >= m_iNaechsteId) m_iNaechsteId = id < LETZTE_ID ? id + 1 : LETZTE_ID;

    void* ersetzt = nullptr;
    const std::size_t position = PositionNach(id);
    if (position > 0 && m_vEintraege[position - 1].id == id) {
        ersetzt = std::exchange(m_vEintraege[position - 1].objekt, objekt);
        // Filling the last gap leaves nothing to close: only registries with gaps are listed.
        if (!ersetzt && --m_iLuecken == 0) std::erase(MitLuecken(), this);
    } else
        m_vEintraege.insert(m_vEintraege.begin() + static_cast<std::ptrdiff_t>(position), {id, objekt});

    // The direct table may be sparse, but a stray huge ID must not size it: such an object is found by searching.
    if (m_vNachId.empty() && id >= ERSTE_ID) m_iBasis = id;
    const std::size_t platz = static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(m_iBasis);
    // The next ID after the table's end, as a load and a growing world give them one by one, takes the slot at its
    // end while the table has room: no other object belongs there, as none has that ID.
    if (platz < m_vNachId.size())
        m_vNachId[platz] = objekt;
    else if (platz == m_vNachId.size() && platz < m_vNachId.capacity() && id >= m_iBasis && platz < DirektGrenze())
        m_vNachId.push_back(objekt);
    else if (id >= m_iBasis && platz < DirektGrenze())
        ErweitereDirektzugriff(platz + 1);
    else if (id < m_iBasis && id >= ERSTE_ID &&
             static_cast<std::size_t>(m_iBasis - id) + m_vNachId.size() < DirektGrenze())
        BaueDirektzugriff(id);

    if (ersetzt) {
        ++m_u64Abgaenge;
        m_Loescher(ersetzt);
    }
}

std::int64_t CRegisterKern::KleinsteFreie(std::vector<std::int64_t> belegt, std::int64_t erste) {
    std::ranges::sort(belegt);
    for (const std::int64_t nummer : belegt) {
        if (nummer > erste) break;
        if (nummer == erste) ++erste;
    }
    return erste;
}

int CRegisterKern::FreieId() const {
    if (!std::exchange(m_bGenannteGeordnet, true)) {
        std::ranges::sort(m_vGenannteIds);
        m_vGenannteIds.erase(std::unique(m_vGenannteIds.begin(), m_vGenannteIds.end()), m_vGenannteIds.end());
    }
    auto eintrag = std::ranges::lower_bound(m_vEintraege, ERSTE_ID, {}, &SEintrag::id);
    auto genannt = std::ranges::lower_bound(m_vGenannteIds, ERSTE_ID);
    for (int id = ERSTE_ID;; ++id) {
        while (eintrag != m_vEintraege.end() && eintrag->id < id) ++eintrag;
        while (genannt != m_vGenannteIds.end() && *genannt < id) ++genannt;
        // A gap is the place of an object that has gone.
        const bool registriert = eintrag != m_vEintraege.end() && eintrag->id == id && eintrag->objekt;
        if (!registriert && (genannt == m_vGenannteIds.end() || *genannt != id)) return id;
    }
}

void CRegisterKern::BehalteGenannteId(int id) {
    if (id < ERSTE_ID) return;
    m_vGenannteIds.push_back(id);
    m_bGenannteGeordnet = false;
}

bool CRegisterKern::Remove(int id) {
    void* const objekt = Suche(id);
    if (!objekt) return false;
    ++m_u64Stand;
    ++m_u64Abgaenge;
    m_GeloeschteIds.Merke(id);
    m_vEintraege[PositionNach(id) - 1].objekt = nullptr;
    if (m_iLuecken++ == 0) MitLuecken().push_back(this);
    if (m_iLuecken * 8 > m_vEintraege.size()) Verdichte();
    const std::size_t platz = static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(m_iBasis);
    if (platz < m_vNachId.size()) m_vNachId[platz] = nullptr;
    m_Loescher(objekt);
    return true;
}

void CRegisterKern::Clear() {
    // Emptied first, so that no destructor finds an object that is already gone.
    Verdichte();
    const std::vector<SEintrag> eintraege = std::exchange(m_vEintraege, {});
    m_vNachId = std::vector<void*>();
    m_iBasis = ERSTE_ID;
    ++m_u64Stand;
    ++m_u64Abgaenge;
    m_iNaechsteId = ERSTE_ID;
    m_vGenannteIds.clear();
    m_bGenannteGeordnet = true;
    for (const SEintrag& eintrag : eintraege) m_Loescher(eintrag.objekt);
    for (const auto& [objekt, loescher] : std::exchange(m_vBeiseite, {})) loescher(objekt);
}

bool CRegisterKern::IstPaket(const CSpielstand* spielstand) { return spielstand->IsNetworkPackage(); }

void CRegisterKern::LegeBeiseite(void* objekt, Loescher loescher, CSpielstand* spielstand) {
    m_vBeiseite.emplace_back(objekt, loescher);
    spielstand->Beschaedigt();
}

void CRegisterKern::Verdichte() const {
    if (m_iLuecken == 0) return;
    std::erase_if(m_vEintraege, [](const SEintrag& eintrag) { return !eintrag.objekt; });
    m_iLuecken = 0;
    std::erase(MitLuecken(), this);
}

void CRegisterKern::VerdichteAlle() {
    while (!MitLuecken().empty()) MitLuecken().back()->Verdichte();
}

void CRegisterKern::SchreibeKopf(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::Datenverwaltung);
    Schreibe(spielstand, m_iNaechsteId, GetAnzahl());
}

int CRegisterKern::LiesKopf(CSpielstand* spielstand) {
    CLeser a(spielstand);
    int anzahl = 0;
    a.Tag(SpielstandTag::Datenverwaltung);
    a(m_iNaechsteId, anzahl);
    PruefeNaechsteId(spielstand);
    return anzahl;
}

void CRegisterKern::PruefeNaechsteId(CSpielstand* spielstand) const {
    if ((m_iNaechsteId < ERSTE_ID || !LaesstRaum(m_iNaechsteId)) && !IstPaket(spielstand)) spielstand->Beschaedigt();
}

bool CRegisterKern::LiestWeiter(const CSpielstand* spielstand) { return spielstand->Ok(); }
