#include "cups/Pokal.h"

#include "cups/LigaRelegation.h"
#include "cups/PokalHilfen.h"
#include "cups/domestic/Ligapokale.h"
#include "cups/domestic/NationalePokale.h"
#include "cups/international/Europapokale.h"
#include "cups/international/Weltpokale.h"
#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"
#include "foundation/Log.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>

template <class Archiv>
void Felder(Archiv& a, SPaarung& paarung) {
    a(paarung.m_u8Spieltag, Fuellung(3), paarung.m_iHeimId, paarung.m_iGastId, paarung.m_iHinspielId,
      paarung.m_iStadionId);
}

namespace {

bool IstNationalteamTyp(PokalTyp typ) { return IstMeisterschaftsTyp(typ) || IstQualifikationsTyp(typ); }

std::unique_ptr<CPokal> Baue(PokalTyp typ, int wert1, int wert2, int wert3) {
    const auto kaderTyp = static_cast<KaderTyp>(wert1);
    const auto kontinent = static_cast<Kontinent>(wert2);
    switch (typ) {
    case PokalTyp::DtlLandespokal: return std::make_unique<CDtlLandespokal>(wert1);
    case PokalTyp::DFBPokal: return std::make_unique<CDFBPokal>();
    case PokalTyp::NationalerPokal: return std::make_unique<CPokal>(typ);
    case PokalTyp::FACup: return std::make_unique<CFACup>();
    case PokalTyp::EnglandLigaPokal: return std::make_unique<CEnglandLigaPokal>();
    case PokalTyp::FrankreichPokal: return std::make_unique<CFrankreichPokal>();
    case PokalTyp::FrankreichLigaPokal: return std::make_unique<CFrankreichLigaPokal>();
    case PokalTyp::ItalienPokal: return std::make_unique<CItalienPokal>();
    case PokalTyp::CopaDelRey: return std::make_unique<CCopaDelRey>();
    case PokalTyp::MemphisCup: return std::make_unique<CMemphisCup>();
    case PokalTyp::CommunityShield: return std::make_unique<CCommunityShield>();
    case PokalTyp::DeutschlandLigaPokal: return std::make_unique<CDeutschlandLigaPokal>();
    case PokalTyp::SchweizPokal: return std::make_unique<CSchweizPokal>();
    case PokalTyp::CopaLibertadores: return std::make_unique<CCopaLibertadores>();
    case PokalTyp::AfricanChampionsLeague: return std::make_unique<CAfricanChampionsLeague>();
    case PokalTyp::UEFACup: return std::make_unique<CUEFACup>();
    case PokalTyp::EuroSuperCup: return std::make_unique<CEuroSuperCup>();
    case PokalTyp::UICup: return std::make_unique<CUICup>();
    case PokalTyp::ChampionsLeague: return std::make_unique<CChampionsLeague>();
    case PokalTyp::Weltpokal: return std::make_unique<CWeltpokal>();
    case PokalTyp::CLQuali: return std::make_unique<CCLQuali>();
    case PokalTyp::UEFAQuali: return std::make_unique<CUEFAQuali>();
    case PokalTyp::Europameisterschaft: return std::make_unique<CEuropameisterschaft>(kaderTyp);
    case PokalTyp::Weltmeisterschaft: return std::make_unique<CWeltmeisterschaft>(kaderTyp);
    case PokalTyp::AfricanCupOfNations: return std::make_unique<CAfricanCupOfNations>();
    case PokalTyp::CopaAmerica: return std::make_unique<CCopaAmerica>();
    case PokalTyp::Asiencup: return std::make_unique<CAsiencup>();
    case PokalTyp::GoldCup: return std::make_unique<CGoldCup>();
    case PokalTyp::Confederationscup: return std::make_unique<CConfederationscup>();
    case PokalTyp::WMQuali: return std::make_unique<CWMQuali>(kontinent, kaderTyp);
    case PokalTyp::WMQualiRelegation:
        return std::make_unique<CWMQualiRelegation>(kaderTyp, kontinent, static_cast<Kontinent>(wert3));
    case PokalTyp::EuroQuali: return std::make_unique<CEuroQuali>(kaderTyp);
    case PokalTyp::AsienQuali: return std::make_unique<CAsienQuali>();
    case PokalTyp::AfrikaQuali: return std::make_unique<CAfrikaQuali>();
    case PokalTyp::LigaRelegation: return std::make_unique<CLigaRelegation>();
    default: return nullptr;
    }
}

/// Rises whenever a competition takes another type in place, so that the index by type can tell it is stale.
std::atomic<std::uint64_t> g_u64Typwechsel{0};
/// Rises with every change of any competition's entrants (IndiziereTeilnehmer sees each one).
std::atomic<std::uint64_t> g_u64Teilnehmerwechsel{0};
/// The types 0 to LigaRelegation.
constexpr std::uint32_t kAnzahlTypen = Zahl(PokalTyp::LigaRelegation) + 1;

} // namespace

CPokal::CPokal(PokalTyp typ) : m_eTyp(typ), m_GelbeKarten(std::make_unique<CWettbewerbGelbeKarten>(this)) {}

CPokal::~CPokal() = default;

CPokal* CPokal::ErzeugeVereinswettbewerb(PokalTyp typ, int verband) {
    std::unique_ptr<CPokal> neu = IstNationalteamTyp(typ) ? nullptr : Baue(typ, verband, 0, 0);
    if (!neu) return nullptr;
    CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::move(neu));
    pokal->Initialisiere();
    return pokal;
}

CPokal* CPokal::ErzeugeNationalwettbewerb(PokalTyp typ, int kaderTyp, int kontinent, int zweiterKontinent) {
    if (!IstNationalteamTyp(typ)) return nullptr;
    return Verwaltung<CPokal>().AddNew(Baue(typ, kaderTyp, kontinent, zweiterKontinent));
}

std::unique_ptr<CPokal> CPokal::LiesPokal(CSpielstand* spielstand) {
    PokalTyp typ = PokalTyp::Keiner;
    Lies(spielstand, typ);
    std::unique_ptr<CPokal> pokal = Baue(typ, Zahl(KaderTyp::Nationalteam), 0, 0);
    if (pokal) pokal->Load(spielstand);
    if (!pokal || pokal->m_eTyp != typ) spielstand->Beschaedigt();
    return spielstand->Ok() ? std::move(pokal) : nullptr;
}

CPokal* CPokal::LoadPokal(CSpielstand* spielstand) {
    std::unique_ptr<CPokal> pokal = LiesPokal(spielstand);
    if (!pokal) return nullptr;
    // The server hands out IDs from the first on: under -1 the cup would be what every lookup of no cup finds.
    if (pokal->GetId() < CRegisterKern::ERSTE_ID) {
        DebugLog("network: cup under ID %d refused", pokal->GetId());
        return nullptr;
    }
    // The client holds one cup under the ID, which a record of another class cannot stand for: a change of that
    // cup is refused the same way.
    if (const CPokal* const bisher = Verwaltung<CPokal>().MitId(pokal->GetId());
        bisher && !IstVonKlasse(pokal->GetTyp(), *bisher)) {
        DebugLog("network: cup %d of type %d in the place of one of another class refused", pokal->GetId(),
                 Zahl(pokal->GetTyp()));
        return nullptr;
    }
    if (std::string verweis = FalscherPokalverweis(*pokal); !verweis.empty()) {
        DebugLog("network: %s not found", verweis);
        return nullptr;
    }
    CPokal* const gehalten = Verwaltung<CPokal>().MitId(pokal->GetId());
    if (!gehalten) return Verwaltung<CPokal>().Insert(std::move(pokal));
    // The copy that the client holds takes the record, as it takes a sync package's whole record of it: a front end
    // keeps its pointer to the cup, which a new object in its place would leave to a deleted one. The record is read
    // from the checked cup, so that a refused one leaves the copy as it was; a cup of its own rules that now runs as
    // the general national cup takes that type, as it does on the server.
    CSpielstand satz;
    satz.OpenForNetworkPackage();
    pokal->Save(&satz);
    std::uint8_t* bytes = nullptr;
    std::uint32_t groesse = 0;
    satz.GetBuffer(bytes, groesse);
    CSpielstand leser;
    leser.OpenForNetworkPackage();
    leser.SetBuffer(bytes, groesse);
    PokalTyp typ = PokalTyp::Keiner;
    Lies(&leser, typ);
    gehalten->Load(&leser);
    return gehalten;
}

bool CPokal::IstVonKlasse(PokalTyp typ, const CPokal& pokal) {
    if (typ == PokalTyp::NationalerPokal && dynamic_cast<const CEigenerPokal*>(&pokal)) return true;
    const std::unique_ptr<CPokal> muster = Baue(typ, Zahl(KaderTyp::Nationalteam), 0, 0);
    if (!muster) return false;
    const CPokal& vorbild = *muster;
    return typeid(vorbild) == typeid(pokal);
}

std::optional<PokalTyp> CPokal::LiesEigenenTyp(CSpielstand* spielstand, const CPokal& pokal) {
    PokalTyp typ = PokalTyp::Keiner;
    if (!Lies(spielstand, typ) || !IstVonKlasse(typ, pokal)) return std::nullopt;
    return typ;
}

void CPokal::SaveAlle(CSpielstand* spielstand) {
    std::vector<CPokal*> pokale = Verwaltung<CPokal>().Alle();
    std::erase_if(pokale, [](const CPokal* pokal) { return pokal->m_eTyp == PokalTyp::Keiner; });
    spielstand->WriteTag(SpielstandTag::Datenverwaltung);
    Schreibe(spielstand, Verwaltung<CPokal>().GetNaechsteId(), static_cast<std::uint32_t>(pokale.size()));
    for (CPokal* pokal : pokale) pokal->Save(spielstand);
}

// A savegame holds each competition once; a server's answer is read into the client's copies (LoadPokal).
void CPokal::LoadAlle(CSpielstand* spielstand) {
    Verwaltung<CPokal>().LoadSection(spielstand, [](CSpielstand* s) {
        if (std::unique_ptr<CPokal> pokal = LiesPokal(s)) Verwaltung<CPokal>().InsertGeladen(std::move(pokal), s);
    });
}

void CPokal::SetTyp(PokalTyp typ) {
    m_eTyp = typ;
    g_u64Typwechsel.fetch_add(1, std::memory_order_relaxed);
}

void CPokal::SetLandId(int landId) {
    Setze(m_iLandId, landId);
    g_u64Typwechsel.fetch_add(1, std::memory_order_relaxed);
}

namespace {

/// The first competition of each type, and the first plain national cup of each country, in ID order; the
/// competitions open to the teams of each country, made when that country is first asked for. Kept until a
/// competition comes, goes, or takes another type or country: only here is it made again. Per thread, as a save in
/// the background asks too.
struct SPokalIndex {
    std::uint64_t stand = ~std::uint64_t{0};
    std::uint64_t typwechsel = ~std::uint64_t{0};
    std::array<CPokal*, kAnzahlTypen> erster{};
    std::unordered_map<int, CPokal*> landespokal;
    std::unordered_map<int, std::vector<const CPokal*>> vereinspokale;
    std::optional<std::vector<const CPokal*>> nationalteampokale;
};

SPokalIndex& PokalIndex() {
    // On the heap, so that the library's static thread storage holds a pointer, not the index.
    thread_local std::unique_ptr<SPokalIndex> eigener;
    if (!eigener) eigener = std::make_unique<SPokalIndex>();
    SPokalIndex& index = *eigener;
    const auto& alle = Verwaltung<CPokal>();
    const std::uint64_t typwechsel = g_u64Typwechsel.load(std::memory_order_relaxed);
    if (index.stand != alle.GetStand() || index.typwechsel != typwechsel) {
        index = {alle.GetStand(), typwechsel, {}, {}, {}, std::nullopt};
        for (CPokal* pokal : alle) {
            if (const auto n = static_cast<std::uint32_t>(Zahl(pokal->GetTyp())); n < kAnzahlTypen && !index.erster[n])
                index.erster[n] = pokal;
            if (pokal->GetTyp() == PokalTyp::NationalerPokal) index.landespokal.try_emplace(pokal->GetLandId(), pokal);
        }
    }
    return index;
}

} // namespace

CPokal* CPokal::GetPokalByTyp(PokalTyp typ) {
    const auto nummer = static_cast<std::uint32_t>(Zahl(typ));
    if (nummer >= kAnzahlTypen) {
        for (CPokal* pokal : Verwaltung<CPokal>())
            if (pokal->m_eTyp == typ) return pokal;
        return nullptr;
    }
    // Asked for every player's wage each week.
    return PokalIndex().erster[nummer];
}

CPokal* CPokal::GetNationalerPokalVon(int landId) {
    // Asked for every coach each week and every player at the re-grading, by the countries without a cup of their
    // own type.
    const auto& landespokal = PokalIndex().landespokal;
    const auto pokal = landespokal.find(landId);
    return pokal != landespokal.end() ? pokal->second : nullptr;
}

const std::vector<const CPokal*>& CPokal::GetPokaleFuer(bool nationalteam, int landId) {
    // Every player's current strength asks for his teams' next matches, and most competitions cannot hold them.
    SPokalIndex& index = PokalIndex();
    const auto offen = [&](const CPokal* pokal) {
        return pokal->m_bNationalmannschaften == nationalteam &&
               (nationalteam || pokal->m_iLandId == -1 || pokal->m_iLandId == landId);
    };
    const auto sammle = [&](std::vector<const CPokal*>& pokale) {
        for (const CPokal* pokal : Verwaltung<CPokal>())
            if (offen(pokal)) pokale.push_back(pokal);
    };
    if (nationalteam) {
        if (!index.nationalteampokale) sammle(index.nationalteampokale.emplace());
        return *index.nationalteampokale;
    }
    const auto [eintrag, neu] = index.vereinspokale.try_emplace(landId);
    if (neu) sammle(eintrag->second);
    return eintrag->second;
}

std::uint64_t CPokal::GetTeilnahmeStand() {
    // Each of the three only rises, so their sum stays the same only while none of them moves.
    return Verwaltung<CPokal>().GetStand() + g_u64Typwechsel.load(std::memory_order_relaxed) +
           g_u64Teilnehmerwechsel.load(std::memory_order_relaxed);
}

/// A client is sent everything but the competition's identity.
template <class Archiv>
void CPokal::Felder(Archiv& a, bool vollstaendig) {
    a.Tag(SpielstandTag::Pokal);
    a(*m_GelbeKarten);
    if (vollstaendig) a(m_iId, m_eTyp, m_iLandId, m_u32Name);
    if constexpr (Archiv::LIEST) g_u64Typwechsel.fetch_add(1, std::memory_order_relaxed);
    a(m_bHinUndRueckspiel, m_bErsteSaison, m_u8AnzahlRunden, m_u8AktuelleRunde, m_bRueckspiel);
    a(m_iTitelverteidiger, m_iVorjahresfinalist, m_iErgebnisTeam1, m_iErgebnisTeam2);
    a(m_bGruppenphase, m_bNationalmannschaften, m_u8Spieltag, m_u8AnzahlGruppenspieltage, m_u8GespielteSpieltage,
      m_bWartetAufStart);
    if (!vollstaendig) a(m_iLetzteRunde);
    a(m_vTeilnehmer, m_vTeilnahmen, m_vTermine, m_vPaarungen, m_vGruppen, m_vGruppenTabellen, m_vGruppenPaarungen);
    if constexpr (Archiv::LIEST) IndiziereTeilnehmer();
    a(m_vAusgeschieden, m_vSpielIds, m_mapSpieltageProRunde, m_mapRundenpraemie, m_mapVorherigerPlatz);
    if constexpr (Archiv::LIEST) {
        PruefeRunden(a);
        PruefeVereinsteams(a);
    }
}

template <class Archiv>
void CPokal::PruefeVereinsteams(Archiv& a) const {
    // A club competition plays clubs: a national squad among its entrants, its draws or its holders would play its
    // matches and take its money, and the game never enters one.
    if (!IstVereinswettbewerb()) return;
    const auto national = [](int id) {
        // Only the squad of that ID: the registry would read a small number as a place among the squads.
        const CTeam* const team = id == -1 ? nullptr : GetTeam(id);
        return team && team->GetId() == id && team->GetKaderKlasse() == KaderKlasse::Nationalteam;
    };
    const auto paarungNational = [&](const SPaarung& paarung) {
        return national(paarung.m_iHeimId) || national(paarung.m_iGastId);
    };
    a.Pruefe(std::ranges::none_of(m_vTeilnehmer, national));
    a.Pruefe(std::ranges::none_of(m_vTeilnahmen, [&](const auto& teilnahme) { return national(teilnahme.first); }));
    a.Pruefe(std::ranges::none_of(m_vPaarungen, paarungNational));
    for (const Paarungen& gruppe : m_vGruppenPaarungen) a.Pruefe(std::ranges::none_of(gruppe, paarungNational));
    for (const std::vector<int>& gruppe : m_vGruppen) a.Pruefe(std::ranges::none_of(gruppe, national));
    a.Pruefe(!national(m_iTitelverteidiger) && !national(m_iVorjahresfinalist));
}

template <class Archiv>
void CPokal::PruefeRunden(Archiv& a) const {
    // Rounds and matchdays are counted in bytes: a team goes out in the current round, comes in at the next, and a
    // round has no more matchdays than its matchday counter can reach. A team comes in once. The TV weights and the
    // boards' and forecasts' sums are worked out from these and would overrun on anything else.
    for (const auto& [teamId, runde] : m_vAusgeschieden) a.Pruefe(runde >= 0 && runde <= UINT8_MAX);
    for (const auto& [runde, spieltage] : m_mapSpieltageProRunde) a.Pruefe(spieltage >= 0 && spieltage <= UINT8_MAX);
    std::vector<int> eingetreten;
    eingetreten.reserve(m_vTeilnahmen.size());
    for (const auto& [teamId, runde] : m_vTeilnahmen) {
        a.Pruefe(runde >= 0 && runde <= UINT8_MAX + 1);
        eingetreten.push_back(teamId);
    }
    std::ranges::sort(eingetreten);
    a.Pruefe(std::ranges::adjacent_find(eingetreten) == eingetreten.end());
    // Every cup steps its round on past each round played, the last included, and no further: the round after the
    // last is the finished cup. One beyond it would read the prize of no round and be played by nobody.
    a.Pruefe(m_u8AktuelleRunde <= m_u8AnzahlRunden);
    // No draw pairs a team with itself: its match would count twice in its group or send it on against nobody.
    const auto gegenSich = [](const SPaarung& paarung) {
        return paarung.m_iHeimId != -1 && paarung.m_iHeimId == paarung.m_iGastId;
    };
    a.Pruefe(std::ranges::none_of(m_vPaarungen, gegenSich));
    // The ties of a round are played on one day, each team in one: a team in two would play twice and go on twice.
    std::vector<int> koTeams;
    koTeams.reserve(2 * m_vPaarungen.size());
    for (const SPaarung& paarung : m_vPaarungen)
        for (const int id : {paarung.m_iHeimId, paarung.m_iGastId})
            if (id != -1) koTeams.push_back(id);
    std::ranges::sort(koTeams);
    a.Pruefe(std::ranges::adjacent_find(koTeams) == koTeams.end());
    for (const Paarungen& gruppe : m_vGruppenPaarungen) a.Pruefe(std::ranges::none_of(gruppe, gegenSich));
}

CTeam* CPokal::FindeTeam(int id) const { return IstVereinswettbewerb() ? NPokal::Vereinsteam(id) : GetTeam(id); }

CPokal::Teams CPokal::FindeTeams(const std::vector<int>& ids) const {
    Teams teams;
    for (const int id : ids)
        if (CTeam* team = FindeTeam(id)) teams.push_back(team);
    return teams;
}

bool CPokal::IstRanglisteDesLandes(const std::map<int, int>& rangliste) const {
    std::vector<int> teams;
    teams.reserve(rangliste.size());
    for (const auto& [platz, teamId] : rangliste) {
        const CTeam* const team = GetTeam(teamId);
        if (team && (team->GetId() != teamId || team->GetLandId() != m_iLandId ||
                     team->GetKaderKlasse() != KaderKlasse::Vereinsteam))
            return false;
        teams.push_back(teamId);
    }
    std::ranges::sort(teams);
    return std::ranges::adjacent_find(teams) == teams.end();
}

bool CPokal::KannAntreten(std::int32_t id) const {
    const CTeam* const team = id == -1 ? nullptr : GetTeam(id);
    return team && team->GetId() == id &&
           team->GetKaderKlasse() == (IstVereinswettbewerb() ? KaderKlasse::Vereinsteam : KaderKlasse::Nationalteam);
}

bool CPokal::IstTeamliste(const std::vector<int>& ids) const {
    std::vector<int> teams;
    teams.reserve(ids.size());
    for (const int id : ids) {
        if (id == -1) continue;
        if (!KannAntreten(id)) return false;
        teams.push_back(id);
    }
    std::ranges::sort(teams);
    return std::ranges::adjacent_find(teams) == teams.end();
}

bool CPokal::SindTeamsMoeglich() const {
    // A team drawn into two groups, or twice into one, would meet itself in the next group schedule.
    std::vector<int> gruppenteams;
    for (const std::vector<int>& gruppe : m_vGruppen)
        gruppenteams.insert(gruppenteams.end(), gruppe.begin(), gruppe.end());
    const auto antretend = [this](int id) { return KannAntreten(id); };
    // A pairing becomes a match on its day: each side is a team that may play here, or none, which leaves it out.
    const auto paarung = [&](const SPaarung& p) {
        return (p.m_iHeimId == -1 || antretend(p.m_iHeimId)) && (p.m_iGastId == -1 || antretend(p.m_iGastId));
    };
    // A group's table gives its places, which take teams on to the next round: each slot and each row is a team
    // that may play here, once.
    const auto tabelle = [&](const CTabelle& t) {
        return IstTeamliste(t.GetSlotTeams()) && IstTeamliste(t.GetZeilenTeams());
    };
    // A group's table is its group's, made from the group's teams in their order: a table of other teams would put a
    // team of no group, or of another, on the places that go on to the next round. A competition of national squads
    // that draws new groups for a later phase drops the tables of the earlier ones with them.
    const auto tabelleDerGruppe = [&] {
        if (m_vGruppenTabellen.size() > m_vGruppen.size()) return false;
        for (std::size_t gruppe = 0; gruppe < m_vGruppenTabellen.size(); ++gruppe)
            if (m_vGruppenTabellen[gruppe].GetSlotTeams() != m_vGruppen[gruppe]) return false;
        return true;
    };
    // A team enters once.
    return tabelleDerGruppe() && std::ranges::all_of(m_vTeilnehmer, antretend) && IstTeamliste(m_vTeilnehmer) &&
           std::ranges::all_of(m_vTeilnahmen, [&](const auto& teilnahme) { return antretend(teilnahme.first); }) &&
           IstTeamliste(gruppenteams) && std::ranges::all_of(m_vPaarungen, paarung) &&
           std::ranges::all_of(m_vGruppenPaarungen,
                               [&](const Paarungen& gruppe) { return std::ranges::all_of(gruppe, paarung); }) &&
           std::ranges::all_of(m_vGruppenTabellen, tabelle);
}

// A team enters a competition once: entered twice it would be paid, televised and drawn twice.
void CPokal::SetzeTeilnehmerIds(std::vector<int> ids) {
    std::vector<int> sortiert = ids;
    std::ranges::sort(sortiert);
    std::erase(sortiert, -1);
    if (std::ranges::adjacent_find(sortiert) == sortiert.end()) {
        m_vTeilnehmer = std::move(ids);
    } else {
        m_vTeilnehmer.clear();
        for (const int id : ids)
            if (id == -1 || !Enthaelt(m_vTeilnehmer, id)) m_vTeilnehmer.push_back(id);
    }
    IndiziereTeilnehmer();
}

void CPokal::NimmTeilnehmerAuf(int teamId) {
    if (teamId != -1 && IstTeilnehmer(teamId)) return;
    m_vTeilnehmer.push_back(teamId);
    IndiziereTeilnehmer();
}

void CPokal::IndiziereTeilnehmer() {
    g_u64Teilnehmerwechsel.fetch_add(1, std::memory_order_relaxed);
    m_vTeilnehmerBits.clear();
    m_uTeilnehmerErstesWort = 0;
    const auto wort = [](int id) { return static_cast<std::size_t>(id >> 6); };
    bool erstes = true;
    std::size_t letztes = 0;
    for (const int id : m_vTeilnehmer) {
        if (id < 0) continue;
        m_uTeilnehmerErstesWort = erstes ? wort(id) : std::min(m_uTeilnehmerErstesWort, wort(id));
        letztes = erstes ? wort(id) : std::max(letztes, wort(id));
        erstes = false;
    }
    if (erstes || letztes - m_uTeilnehmerErstesWort >= kHoechstensTeilnehmerWorte) return;
    m_vTeilnehmerBits.assign(letztes - m_uTeilnehmerErstesWort + 1, 0);
    for (const int id : m_vTeilnehmer) {
        if (id >= 0) m_vTeilnehmerBits[wort(id) - m_uTeilnehmerErstesWort] |= std::uint64_t{1} << (id & 63);
    }
}

void CPokal::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(m_eTyp);
    Felder(a, true);
    VollGeschrieben(spielstand);
}

void CPokal::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, true);
}

void CPokal::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(m_eTyp);
    Felder(a, false);
}

void CPokal::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, false);
}

CSyncObject::SKennung CPokal::GetSyncKennung() const {
    const bool bekannt = m_eTyp != PokalTyp::Keiner && m_iId != -1;
    return {bekannt ? SyncKlasse::Pokal : SyncKlasse::Keine, m_iId};
}

void CPokal::SetName(const std::u16string& name) { m_u32Name = TextKey(TextArt::Wettbewerb, name); }

std::u16string CPokal::GetName() const { return TextVon(TextArt::Wettbewerb, m_u32Name); }
