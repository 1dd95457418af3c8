#include "statistics/StatistikManager.h"

#include "manager/User.h"
#include "manager/UserListe.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikNationalteam.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "statistics/StatistikVereinEwig.h"

#include <algorithm>

namespace {

auto Art(StatistikTyp& typ, bool& flag) { return Bits<std::uint64_t>(Bit<5>(typ), Luecke<27>(), Bit<1>(flag)); }

} // namespace

CStatistik::SVorspann CStatistik::LiesVorspann(CSpielstand* spielstand) {
    SVorspann vorspann;
    Lies(spielstand, vorspann.besitzerId, Art(vorspann.typ, vorspann.flag));
    return vorspann;
}

template <class Archiv>
void CStatistik::Kopf(Archiv& a) {
    a.Tag(SpielstandTag::Statistik);
    a(m_iId, m_iBesitzerId, Art(m_eTyp, m_bFlag));
}

template <class Archiv>
void CStatistik::KopfAenderungen(Archiv& a, std::uint32_t maske) {
    a.Tag(SpielstandTag::Statistik);
    a.Maske(maske);
    a.Wenn(Feld::Id, m_iId);
    a.Wenn(Feld::Besitzer, m_iBesitzerId);
    a.Wenn(Feld::Art, Art(m_eTyp, m_bFlag));
}

void CStatistik::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(m_iBesitzerId, Art(m_eTyp, m_bFlag));
    Kopf(a);
    SaveDaten(spielstand);
    VollGeschrieben(spielstand);
}

void CStatistik::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Kopf(a);
    if (a.Ok()) LoadDaten(spielstand);
    m_u64Maske = 0;
}

void CStatistik::SaveDelta(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    KopfAenderungen(a, static_cast<std::uint32_t>(m_u64Maske));
    SaveAenderungen(spielstand);
    m_u64Maske = 0;
}

void CStatistik::LoadDelta(CSpielstand* spielstand) {
    CLeser a(spielstand);
    KopfAenderungen(a, 0);
    if (a.Ok()) LoadAenderungen(spielstand);
}

CStatistikManager* CStatistikManager::Erzeuge() { return s_pInstanz = new CStatistikManager; }

void CStatistikManager::Release() {
    delete s_pInstanz;
    s_pInstanz = nullptr;
}

CStatistikManager::~CStatistikManager() {
    m_bAbbau = true;
    for (auto& [id, statistik] : m_NachId) statistik.reset();
}

std::unique_ptr<CStatistik> CStatistikManager::ErzeugeStatistik(StatistikTyp typ) {
    std::unique_ptr<CStatistik> neu;
    const auto waehle = [&]<class... Klasse>() {
        return ((typ == Klasse::kTyp && (neu = std::make_unique<Klasse>())) || ...);
    };
    waehle.operator()<CStatistikUserEwig, CStatistikUserSaison, CStatistikLigaSaison, CStatistikLigaEwig,
                      CStatistikVereinEwig, CStatistikTeamSaison, CStatistikInternational, CStatistikSpielerEwig,
                      CStatistikLand, CStatistikNationalteam>();
    return neu;
}

CStatistik* CStatistikManager::GetById(int id) const {
    const auto gefunden = m_NachId.find(id);
    return gefunden != m_NachId.end() ? gefunden->second.get() : nullptr;
}

CStatistik* CStatistikManager::Registriere(std::unique_ptr<CStatistik> statistik) {
    CStatistik* neu = statistik.get();
    const int id = neu->GetId();
    // A new statistic takes the next ID, and a savegame gives them in ascending order: both go to the end of the
    // map, where no statistic can have the ID yet.
    if (m_NachId.empty() || std::prev(m_NachId.end())->first < id) {
        m_NachId.emplace_hint(m_NachId.end(), id, std::move(statistik));
    } else {
        Entferne(id);
        m_NachId[id] = std::move(statistik);
    }
    m_NachBesitzer[Zahl(neu->GetTyp())].Set(neu->GetBesitzerId(), neu);
    return neu;
}

int CStatistikManager::NeueId() const {
    if (m_iNaechsteId < CRegisterKern::HOECHSTER_GELADENER_ZAEHLER) return m_iNaechsteId;
    // At the most that a savegame's load accepts the counter stays, and the lowest ID that no statistic holds is
    // taken: counting on would write a savegame that its own load refuses. An ID whose removal a client has not
    // heard of yet is still held there.
    std::vector<std::int64_t> belegt(m_vEntfernteIds.begin(), m_vEntfernteIds.end());
    for (const auto& [id, statistik] : m_NachId) belegt.push_back(id);
    return static_cast<int>(CRegisterKern::KleinsteFreie(std::move(belegt), CRegisterKern::ERSTE_ID));
}

CStatistik* CStatistikManager::CreateStatistik(StatistikTyp typ, int besitzerId, bool flag) {
    return CreateStatistikMitId(typ, besitzerId, NeueId(), flag);
}

CStatistik* CStatistikManager::CreateStatistikMitId(StatistikTyp typ, int besitzerId, int id, bool flag) {
    auto neu = ErzeugeStatistik(typ);
    if (!neu) return nullptr;
    neu->SetTyp(typ);
    neu->SetBesitzerId(besitzerId);
    neu->SetId(id);
    neu->SetFlag(flag);
    // A server may name the largest ID: the next then stops there, as a client hands out none of its own.
    if (id >= m_iNaechsteId) m_iNaechsteId = id < CRegisterKern::LETZTE_ID ? id + 1 : CRegisterKern::LETZTE_ID;
    return Registriere(std::move(neu));
}

void CStatistikManager::Entferne(int id) {
    // The statistic dies only once both maps have forgotten it.
    const auto alt = m_NachId.extract(id);
    if (alt && GetStatistik(alt.mapped()->GetTyp(), alt.mapped()->GetBesitzerId()) == alt.mapped().get())
        m_NachBesitzer[Zahl(alt.mapped()->GetTyp())].Set(alt.mapped()->GetBesitzerId(), nullptr);
}

bool CStatistikManager::RemoveStatistik(StatistikTyp typ, int besitzerId) {
    const CStatistik* statistik = GetStatistik(typ, besitzerId);
    if (!statistik) return m_bAbbau;
    if (g_Sync.server) m_vEntfernteIds.push_back(statistik->GetId());
    Entferne(statistik->GetId());
    return true;
}

std::vector<int> CStatistikManager::NimmEntfernteIds() {
    std::vector<int> ids = std::exchange(m_vEntfernteIds, {});
    std::ranges::reverse(ids);
    return ids;
}

bool CStatistikManager::RemoveStatistiken(const std::vector<int>& ids) {
    for (int id : ids) Entferne(id);
    return true;
}

void CStatistikManager::Save(CSpielstand* spielstand) {
    spielstand->WriteTag(SpielstandTag::StatistikManager);
    Schreibe(spielstand, m_iNaechsteId, static_cast<std::uint32_t>(m_NachId.size()));
    for (const auto& [id, statistik] : m_NachId) Schreibe(spielstand, statistik->GetTyp(), *statistik);
}

void CStatistikManager::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::StatistikManager);
    a(m_iNaechsteId);
    // The next statistic takes this ID, which the game counts from the first ID on (-1 would be a statistic that no
    // client is told of), and the game must have room to count on from it.
    a.Pruefe(m_iNaechsteId >= CRegisterKern::ERSTE_ID && CRegisterKern::LaesstRaum(m_iNaechsteId));
    // The statistics are written in the order of their IDs, each once, and the game hands them out from the first ID
    // on: a second statistic under one ID would drop the first with all it counted, and one below the first ID is one
    // that a server could not send to its clients.
    std::int64_t vorige = std::int64_t{CRegisterKern::ERSTE_ID} - 1;
    for (auto anzahl = a.Anzahl(0); anzahl > 0 && a.Ok(); --anzahl) {
        StatistikTyp typ{};
        // The owner (4 bytes) and kind (8) in front of the record; its own head repeats them.
        a(typ, Fuellung(12));
        auto statistik = ErzeugeStatistik(typ);
        if (statistik) statistik->Load(spielstand);
        a.Pruefe(statistik && statistik->GetTyp() == typ);
        // A new statistic takes the next ID, and would replace one that a savegame gave under it.
        if (a.Ok()) a.Pruefe(statistik->GetId() > vorige);
        if (a.Ok()) a.Pruefe(CRegisterKern::ZaehleUeber(statistik->GetId(), m_iNaechsteId));
        if (!a.Ok()) break;
        vorige = statistik->GetId();
        Registriere(std::move(statistik));
    }
}

void CStatistikManager::FuerAlle(void (CStatistik::*schritt)()) {
    // A step may release a player, and so remove his statistic.
    for (auto eintrag = m_NachId.begin(); eintrag != m_NachId.end();) {
        const int id = eintrag->first;
        (*eintrag->second.*schritt)();
        eintrag = m_NachId.upper_bound(id);
    }
}

void CStatistikManager::SpielAuswerten(const CSpielbericht* spiel) {
    // A side that is gone is left out by each record; the side still there counts its match.
    if (spiel->IsGewertet()) return;
    if (auto* welt = GetStatistikInternational()) welt->SpielAuswerten(spiel);
    CStatistikLand::SpielAuswertenLand(spiel);
    CStatistikNationalteam::SpielAuswerten(spiel);
    if (GetAnzahlUser() > 0) CStatistikUserEwig::SpielAuswerten(spiel);
    CStatistikSpielerEwig::SpielAuswerten(spiel);
    CStatistikVereinEwig::SpielAuswerten(spiel);
}

void CStatistikManager::Wochenwechsel() {
    for (int id : GetUserIdListe())
        if (auto* statistik = FindeStatistik<CStatistikUserSaison>(id)) statistik->Wochenwechsel();
}
