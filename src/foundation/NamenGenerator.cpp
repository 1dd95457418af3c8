#include "foundation/NamenGenerator.h"

#include "foundation/Archiv.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "spielkern/BefehlsDaten.h"
#include "world/Land.h"

#include <algorithm>
#include <utility>

bool CNamenGenerator::Open(std::string datei, std::string_view name) {
    Close();
    m_Datei = std::move(datei);
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    strom.SetBuffer(reinterpret_cast<const std::uint8_t*>(m_Datei.data()), m_Datei.size());

    CLeser a(&strom);
    a(Fuellung(4));
    m_vPositionen.resize(a.Anzahl(0, sizeof(std::uint32_t)));
    for (SPool& pool : m_Pools) {
        for (SBereich* bereich : {&pool.vornamen, &pool.nachnamen}) {
            a(bereich->start, bereich->anzahl);
            a.Pruefe(std::uint64_t{bereich->start} + bereich->anzahl <= m_vPositionen.size());
        }
    }
    for (std::uint32_t& position : m_vPositionen) a(position);
    if (a.Ok()) return true;
    DebugLog("Cannot read the name pool %s", name);
    Close();
    return false;
}

bool CNamenGenerator::AlleNamenLesbar() const {
    return !m_Datei.empty() && std::ranges::all_of(m_vPositionen, [this](std::uint32_t position) {
        const CBefehlsDaten rest = CBefehlsDaten(m_Datei.data(), m_Datei.size()).Ab(position);
        const auto laenge = rest.Lies<std::int16_t>();
        return laenge && *laenge >= 0 && rest.Groesse() >= 2 + 2 * static_cast<std::size_t>(*laenge);
    });
}

void CNamenGenerator::Close() { *this = CNamenGenerator(); }

void CNamenGenerator::GetZufallsName(NSpielkern_dll::LaenderTyp land, std::u16string& name, bool vorname,
                                     CRandom& zufall) const {
    if (m_Datei.empty()) return;
    const SLandDaten* const daten = CLand::GetLandDatenByTyp(land);
    const SPool& pool = m_Pools.at(daten ? daten->m_iNamenspool : 0);
    const SBereich& bereich = vorname ? pool.vornamen : pool.nachnamen;
    name = bereich.anzahl ? ReadName(m_vPositionen[bereich.start + zufall.Modulo(bereich.anzahl)]) : u"???";
}

std::u16string CNamenGenerator::ReadName(std::size_t position) const {
    const CBefehlsDaten rest = CBefehlsDaten(m_Datei.data(), m_Datei.size()).Ab(position);
    const int laenge = rest.Lies<std::int16_t>().value_or(0);
    if (laenge < 1 || rest.Groesse() < 2 + 2 * static_cast<std::size_t>(laenge)) return {};
    std::u16string name(laenge, u'\0');
    std::memcpy(name.data(), rest.Daten() + 2, 2 * name.size());
    return name;
}
