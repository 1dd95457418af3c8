// The computer clubs' transfer market: the bids they have made, the pools of players they look at, and the record.

#include "contracts/TransferLogik.h"

#include "clubs/Verein.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

namespace {

std::unique_ptr<CTransferLogik> g_pTransferLogik;

/// Savegames before this one do not hold the players of human squads.
constexpr std::uint32_t VERSION_MIT_USERSPIELERN = 6000021;
/// The squads of this many of the best clubs in the world are always in reach.
constexpr int kSpitzenvereine = 10;
/// A player stronger than this is in every club's reach.
constexpr float kStarkerSpieler = 12.0f;
/// The day of the round cycle runs from 0 to 6, and stands at 7 after the cycle's last round.
constexpr std::int32_t kLetzterRundenTag = 7;

/// A player's points (CSpieler::BerechneObjektivePunkte) read him, his contract and the last club of his career, each
/// found through the one before and all far apart in memory: a walk over a squad asks for them in stages, a few
/// players ahead of each one's turn.
[[gnu::always_inline]] inline void HolePunkteVor(const std::vector<CSpieler*>& kader, std::size_t i) {
    constexpr std::size_t kSpieler = 16, kPlaetze = 12, kObjekte = 8, kStationen = 4;
    if (i + kSpieler < kader.size()) kader[i + kSpieler]->HoleTagesformVor();
    if (i + kPlaetze < kader.size()) {
        const CSpieler& spieler = *kader[i + kPlaetze];
        spieler.HoleVertragsplaetzeVor();
        CStatistikManager::Instance()->HoleVor(StatistikTyp::SpielerEwig, spieler.GetId());
    }
    if (i + kObjekte < kader.size()) {
        const CSpieler& spieler = *kader[i + kObjekte];
        spieler.HoleVertraegeVor();
        if (const auto* statistik = FindeStatistik<CStatistikSpielerEwig>(spieler.GetId()))
            statistik->HoleStationenVor();
    }
    if (i + kStationen < kader.size())
        if (const auto* statistik = FindeStatistik<CStatistikSpielerEwig>(kader[i + kStationen]->GetId());
            statistik && !statistik->Stationen().empty())
            __builtin_prefetch(&statistik->Stationen().back());
}

} // namespace

template <class Archiv>
void Felder(Archiv& a, STransferanfrage& anfrage) {
    a(anfrage.m_iTeamId, anfrage.m_u32Betrag, anfrage.m_bAbloese, Fuellung(3), anfrage.m_iKaderRolle,
      anfrage.m_u32Datum);
}

CTransferLogik* CTransferLogik::Instance() {
    if (!g_pTransferLogik) g_pTransferLogik = std::make_unique<CTransferLogik>();
    return g_pTransferLogik.get();
}

void CTransferLogik::Release() { g_pTransferLogik.reset(); }

bool VergleicheAnfragen(const STransferanfrage& a, const STransferanfrage& b) {
    if (a.m_u32Betrag != b.m_u32Betrag) return a.m_u32Betrag > b.m_u32Betrag;
    return a.m_iTeamId > b.m_iTeamId;
}

// Requests

std::vector<std::int32_t> CTransferLogik::GetAnfrageIds(std::int32_t spielerId) const {
    std::vector<std::int32_t> teams;
    if (const auto it = m_mapAnfragen.find(spielerId); it != m_mapAnfragen.end())
        for (const STransferanfrage& anfrage : it->second) teams.push_back(anfrage.m_iTeamId);
    return teams;
}

int CTransferLogik::GetAnzahlAnfragen(std::int32_t spielerId) const {
    const auto it = m_mapAnfragen.find(spielerId);
    return it == m_mapAnfragen.end() ? 0 : static_cast<int>(it->second.size());
}

const STransferanfrage* CTransferLogik::GetBesteAnfrage(std::int32_t spielerId) const {
    const auto it = m_mapAnfragen.find(spielerId);
    return it == m_mapAnfragen.end() || it->second.empty() ? nullptr : &it->second.front();
}

void CTransferLogik::RemoveAnfrage(std::int32_t spielerId, std::int32_t teamId) {
    const auto it = m_mapAnfragen.find(spielerId);
    if (it == m_mapAnfragen.end()) return;
    std::vector<STransferanfrage>& anfragen = it->second;
    const auto anfrage = std::find_if(anfragen.begin(), anfragen.end(),
                                      [teamId](const STransferanfrage& a) { return a.m_iTeamId == teamId; });
    // The entry stays, even when its list is empty now.
    if (anfrage != anfragen.end()) anfragen.erase(anfrage);
}

// Pools

void CTransferLogik::LeerePools() {
    m_vecTopVereinsSpieler.clear();
    m_mapUserSpieler.clear();
    m_vecStarkeSpieler.clear();
    m_mapLandSpieler.clear();
}

void CTransferLogik::SammleSpitzenvereine(bool neu) {
    const CStatistikInternational* const statistik = GetStatistikInternational();
    if (!statistik) return;
    int genommen = 0;
    for (const auto& [teamId, wert] : *statistik->GetVereinsrangliste()) {
        if (genommen == kSpitzenvereine) break;
        CTeam* const team = Finde<CTeam>(teamId);
        if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) continue;
        ++genommen;
        for (CSpieler* spieler : team->GetSpielerListe()) {
            if (neu) spieler->BerechneObjektivePunkte();
            m_vecTopVereinsSpieler.push_back(spieler->GetId());
        }
    }
}

void CTransferLogik::SammleSpielerDesLandes(const CLand& land, bool neu) {
    for (CTeam* team : land.GetTeams()) {
        if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) continue;
        if (neu)
            team->AnalysiereKaderbedarf();
        else
            team->StelleKaderanalyseWiederHer();
        const CLiga* const liga = team->GetLigaObjekt();
        const int stufe = liga ? liga->GetStufe() : KEINE_LIGASTUFE;
        const CVerein* const verein = team->GetVereinObjekt();
        const CLand* const vereinsland = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
        const std::vector<CSpieler*> kader = team->GetSpielerListe();
        for (std::size_t i = 0; i < kader.size(); ++i) {
            if (neu) HolePunkteVor(kader, i);
            CSpieler* const spieler = kader[i];
            const std::int32_t id = spieler->GetId();
            m_mapLandSpieler[land.GetId()][stufe].push_back(id);
            if (neu) spieler->BerechneObjektivePunkte();
            if (spieler->GetStaerke() > kStarkerSpieler) m_vecStarkeSpieler.push_back(id);
            if (team->GetTeamTyp() != TeamTyp::Computer && vereinsland)
                m_mapUserSpieler[Zahl(vereinsland->GetTyp())].push_back(id);
        }
    }
}

void CTransferLogik::SammleAlleLaender(bool neu) {
    for (const CLand* land : Verwaltung<CLand>()) SammleSpielerDesLandes(*land, neu);
}

void CTransferLogik::CRundenstaende::Vergiss(Feld feld) {
    std::vector<std::int32_t>& ids = m_aVermerkt[Liste(feld)];
    for (const std::int32_t id : ids) {
        SRundenstand& stand = Hole(id);
        switch (feld) {
        case Interessenten: stand.interessenten = nullptr; break;
        case Verkaufsbedarf: stand.verkaufsbedarf = -1; break;
        case Rundenwissen:
            stand.wissen = 0;
            stand.punkte = -1;
            break;
        }
        stand.vermerkt = static_cast<std::uint8_t>(stand.vermerkt & ~feld);
    }
    ids.clear();
}

std::map<std::int32_t, std::int8_t> CTransferLogik::CRundenstaende::Verkaufsbedarfe() const {
    std::map<std::int32_t, std::int8_t> bedarfe;
    for (const std::int32_t id : m_aVermerkt[Liste(Verkaufsbedarf)])
        if (const std::int8_t bedarf = Get(id).verkaufsbedarf; bedarf != -1) bedarfe[id] = bedarf;
    return bedarfe;
}

void CTransferLogik::CRundenstaende::SetzeVerkaufsbedarfe(const std::map<std::int32_t, std::int8_t>& bedarfe) {
    for (const auto& [id, bedarf] : bedarfe) {
        SRundenstand& stand = Hole(id);
        stand.verkaufsbedarf = bedarf;
        Vermerke(id, stand, Verkaufsbedarf);
    }
}

// Record

void CTransferLogik::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(m_mapInteressenten, m_mapAnfragen, m_vecAngefragt, m_iRundenTag, m_mapUserSpieler);
    // The pools and the answers stand for the rest of the cycle, while the squads they were taken from change: a
    // savegame keeps them, so that the next rounds look at the players they would have looked at.
    if (!spielstand->IsNetworkPackage() && GetLogik()->GetSpielstandVersion() >= VERSION_MIT_RUNDENSTAND)
        a(m_mapLandSpieler, m_vecStarkeSpieler, m_vecTopVereinsSpieler, m_Rundenstand.Verkaufsbedarfe());
}

void CTransferLogik::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    std::map<std::int32_t, std::vector<Interessent>> interessenten;
    a(interessenten, m_mapAnfragen, m_vecAngefragt, m_iRundenTag);
    // A day before the cycle would give the first clubs of the ranking round after round, and the others none.
    a.Pruefe(m_iRundenTag >= 0 && m_iRundenTag <= kLetzterRundenTag);
    // The rounds and the transfers look the players and the bidding teams up by what the record holds: a small number
    // would be taken for whoever stands at that place among them, so that another team bid or another player moved.
    const auto spieler = [](std::int32_t id) { return NichtPerPlatz<CSpieler>(id); };
    const auto alleSpieler = [&](const std::vector<std::int32_t>& ids) { return std::ranges::all_of(ids, spieler); };
    a.Pruefe(std::ranges::all_of(interessenten,
                                 [&](const auto& eintrag) {
                                     return spieler(eintrag.first) &&
                                            std::ranges::all_of(eintrag.second, [](const Interessent& interessent) {
                                                return NichtPerPlatz<CTeam>(interessent.first);
                                            });
                                 }) &&
             std::ranges::all_of(m_mapAnfragen,
                                 [&](const auto& eintrag) {
                                     return spieler(eintrag.first) &&
                                            std::ranges::all_of(eintrag.second, [](const STransferanfrage& gebot) {
                                                return NichtPerPlatz<CTeam>(gebot.m_iTeamId);
                                            });
                                 }) &&
             alleSpieler(m_vecAngefragt));
    if (!a.Ok()) return;
    m_mapInteressenten.clear();
    VergissInteressenten();
    for (auto& [spielerId, paare] : interessenten) {
        // Interests in players who are gone are dropped.
        if (!Finde<CSpieler>(spielerId)) continue;
        auto& liste = m_mapInteressenten[spielerId];
        liste = std::move(paare);
        SRundenstand& stand = m_Rundenstand.Hole(spielerId);
        stand.interessenten = &liste;
        m_Rundenstand.Vermerke(spielerId, stand, CRundenstaende::Interessenten);
    }
    MarkiereAngefragte();
    LeerePools();
    // The managers' players travel in every package of the server's, whatever savegame this game was loaded from.
    if (!spielstand->IsNetworkPackage() && GetLogik()->GetSpielstandVersion() < VERSION_MIT_USERSPIELERN) return;
    std::map<std::int32_t, std::vector<std::int32_t>> userSpieler;
    a(userSpieler);
    a.Pruefe(std::ranges::all_of(userSpieler, [&](const auto& typ) { return alleSpieler(typ.second); }));
    if (!a.Ok()) return;
    for (auto& [typ, ids] : userSpieler) {
        std::erase_if(ids, [](std::int32_t id) { return !Finde<CSpieler>(id); });
        m_mapUserSpieler[typ] = std::move(ids);
    }
    if (spielstand->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() < VERSION_MIT_RUNDENSTAND) return;
    // The pools hold IDs, as the rounds do, which pass by those who have left the world.
    std::map<std::int32_t, std::int8_t> verkaufsbedarfe;
    a(m_mapLandSpieler, m_vecStarkeSpieler, m_vecTopVereinsSpieler, verkaufsbedarfe);
    a.Pruefe(alleSpieler(m_vecStarkeSpieler) && alleSpieler(m_vecTopVereinsSpieler) &&
             std::ranges::all_of(m_mapLandSpieler, [&](const auto& land) {
                 return std::ranges::all_of(land.second, [&](const auto& stufe) { return alleSpieler(stufe.second); });
             }));
    if (!a.Ok()) return;
    m_Rundenstand.SetzeVerkaufsbedarfe(verkaufsbedarfe);
    m_bPoolsGeladen = true;
}

void CTransferLogik::NachDemLaden() {
    // A client sees no candidates: the server's clubs do the buying.
    if (g_Sync.client) return;
    // A savegame that holds the pools and the squads' analyses has given the state back as it was.
    if (std::exchange(m_bPoolsGeladen, false)) return;
    // The saved lists of the managers' players stand over what the walk over the countries finds.
    auto gespeichert = std::move(m_mapUserSpieler);
    LeerePools();
    SammleSpitzenvereine(false);
    SammleAlleLaender(false);
    for (auto& [typ, ids] : gespeichert) m_mapUserSpieler[typ] = std::move(ids);
}
