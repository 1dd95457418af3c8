/*
 * Keeps two separate stores: a linked list of registered objects, found by formatted name, and a
 * map of raw bytes by name. Register puts an object at the head of the list and its destructor
 * unlinks it; the list owns nothing. GetDescriptors and GetValues instead let Describe fill a
 * CSenke and read the members from there.
 */
#include "platform/PropertySystem.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstring>

namespace NPropertySystem {

void CSenke::Bytes(const char* deskriptor, const void* wert, std::size_t groesse) {
    const auto* const anfang = static_cast<const std::uint8_t*>(wert);
    m_vMitglieder.push_back({deskriptor, {anfang, anfang + groesse}});
}

std::vector<std::string> IProperty::GetDescriptors() const {
    CSenke senke;
    Describe(senke);
    std::vector<std::string> deskriptoren;
    for (const CSenke::SMitglied& mitglied : senke.m_vMitglieder) deskriptoren.push_back(mitglied.deskriptor);
    return deskriptoren;
}

std::map<std::string, std::vector<std::uint8_t>> IProperty::GetValues() const {
    CSenke senke;
    Describe(senke);
    std::map<std::string, std::vector<std::uint8_t>> werte;
    for (const CSenke::SMitglied& mitglied : senke.m_vMitglieder) werte.emplace(mitglied.Name(), mitglied.wert);
    return werte;
}

IProperty::~IProperty() {
    if (m_Namen[0].muster) PropertySystem().Entferne(this);
}

void CPropertySystem::Register(const char* muster, IProperty* objekt, int id) {
    IProperty::SName* const namen = objekt->m_Namen;
    // An empty first slot means that the object is not linked yet; linking it twice would break
    // the chain.
    if (!namen[0].muster) {
        objekt->m_pVoriges = nullptr;
        objekt->m_pNaechstes = m_pErstes;
        if (m_pErstes) m_pErstes->m_pVoriges = objekt;
        m_pErstes = objekt;
    }
    // The comparison yields the slot: 0 for a first registration or the same pattern again, which
    // renews the id, and 1 for a different pattern, which replaces what slot 1 held.
    namen[namen[0].muster && std::strcmp(namen[0].muster, muster) != 0] = {muster, id};
}

void CPropertySystem::Entferne(IProperty* objekt) {
    (objekt->m_pVoriges ? objekt->m_pVoriges->m_pNaechstes : m_pErstes) = objekt->m_pNaechstes;
    if (objekt->m_pNaechstes) objekt->m_pNaechstes->m_pVoriges = objekt->m_pVoriges;
}

IProperty* CPropertySystem::Finde(std::string_view name) const {
    // "Tor_12" gives 12; without an underscore npos + 1 wraps to 0 and the whole name is parsed.
    const int id = LiesGanzzahl(name.substr(name.rfind('_') + 1));
    for (IProperty* objekt = m_pErstes; objekt; objekt = objekt->m_pNaechstes) {
        for (const IProperty::SName& kandidat : objekt->m_Namen) {
            if (kandidat.muster && kandidat.id == id && Format(kandidat.muster, "ZORNA", id) == name) return objekt;
        }
    }
    return nullptr;
}

bool CPropertySystem::GetValue(std::string_view name, void* puffer, std::size_t groesse) const {
    if (m_Werte.empty()) return false;
    auto it = m_Werte.find(name);
    if (it == m_Werte.end()) it = m_Werte.find("Defaults." + std::string(name));
    if (it == m_Werte.end()) return false;
    // A shorter value fills only the start: 4 stored bytes leave the last 4 of an 8-byte buffer as
    // they were, and the result is still true.
    std::copy_n(it->second.begin(), std::min(groesse, it->second.size()), static_cast<std::uint8_t*>(puffer));
    return true;
}

void CPropertySystem::SetValue(std::string_view name, const void* wert, std::size_t groesse) {
    const auto* const anfang = static_cast<const std::uint8_t*>(wert);
    m_Werte[std::string(name)].assign(anfang, anfang + groesse);
}

} // namespace NPropertySystem

NPropertySystem::CPropertySystem& PropertySystem() {
    // Never destroyed: registered objects may outlive every static.
    static auto* const system = new NPropertySystem::CPropertySystem;
    return *system;
}
