/*
 * Supplies a country's sponsors from shuffled pools, one for each league level and contract type.
 * GetNaechstenWerbepartner hands out the next id and has FuelleWerbepartnerPool draw afresh once
 * the position has passed the end or meets -1, the mark of an unfilled slot.
 */
#include "economy/Werbepartner.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "world/Land.h"

namespace {

constexpr int SPONSORKLASSE_DER_STUFE[UNTERSTE_LIGASTUFE + 1] = {0, 0, 1, 2};

bool GibtEsPool(int stufe, int art) {
    return stufe >= 0 && stufe <= UNTERSTE_LIGASTUFE && art >= Zahl(WerbevertragArt::HAUPTSPONSOR) &&
           art <= Zahl(WerbevertragArt::AUSRUESTER);
}

int Ziehe(const std::vector<int>& ids) { return ids[Zufall(static_cast<std::uint32_t>(ids.size()))]; }

} // namespace

CLand::SWerbepool::SWerbepool() {
    for (auto& art : ids) art.fill(-1);
}

void CLand::GetWerbepartner(std::vector<ISponsor*>& sponsoren, int art) const {
    sponsoren.clear();
    for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
        ISponsor* sponsor = partner->GetLandId() == m_iId ? partner->GetSponsor() : nullptr;
        if (sponsor && sponsor->GetDbWertA() == art) sponsoren.push_back(sponsor);
    }
}

CSponsor* CLand::GetNaechstenWerbepartner(int stufe, int art) {
    if (!GibtEsPool(stufe, art)) return nullptr;
    const auto& ids = m_aWerbepools[stufe].ids[art - 1];
    std::uint8_t& naechster = m_aWerbepools[stufe].naechster[art - 1];
    // The refill writes into the same arrays, so both references read the new ids and position
    // afterwards. In a country without sponsors the id is still -1.
    if (naechster >= SWerbepool::GROESSE || ids[naechster] == -1) FuelleWerbepartnerPool(art, stufe);
    MarkChanged(Feld::Werbepools);
    return Finde<CSponsor>(ids[naechster++]);
}

void CLand::FuelleWerbepartnerPool(int art, int stufe) {
    if (!GibtEsPool(stufe, art)) return;
    MarkChanged(Feld::Werbepools);
    // This empties the level's pools of the other contract types too; they read -1 and refill on
    // their next request.
    m_aWerbepools[stufe] = {};
    const WerbepartnerArt gesucht =
        art == Zahl(WerbevertragArt::AUSRUESTER) ? WerbepartnerArt::Ausruester : WerbepartnerArt::Sponsor;
    int erster = -1;
    std::vector<int> pool;
    std::vector<int> auffueller;
    for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
        const ISponsor* sponsor = partner->GetLandId() == m_iId ? partner->GetSponsor() : nullptr;
        if (!sponsor) continue;
        if (erster == -1) erster = partner->GetId();
        if (partner->GetArt() == gesucht && sponsor->GetKlasse() == SPONSORKLASSE_DER_STUFE[stufe])
            (sponsor->GetGenerischeNr() != 0 ? pool : auffueller).push_back(partner->GetId());
    }
    if (erster == -1) return;
    // Whatever its own kind and class, the first partner steps in when no fitting one has a
    // generic number. It also keeps Ziehe from drawing out of an empty list.
    if (pool.empty()) pool.push_back(erster);
    while (pool.size() < SWerbepool::GROESSE) pool.push_back(Ziehe(auffueller.empty() ? pool : auffueller));
    // Shuffling before the copy makes a pool longer than GROESSE yield a random selection and
    // spreads the fillers.
    for (std::uint32_t i = 1; i < pool.size(); ++i) std::swap(pool[i], pool[Zufall(i + 1)]);
    std::copy_n(pool.begin(), SWerbepool::GROESSE, m_aWerbepools[stufe].ids[art - 1].begin());
}
