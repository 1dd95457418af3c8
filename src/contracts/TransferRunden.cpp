// The computer clubs' daily transfer rounds: each day a seventh of the ranked clubs compares its needs with the
// players in its reach and picks the ones it wants. No chance is involved; the bids that follow carry that.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "events/TransferEreignisse.h"
#include "foundation/StabilOrdnen.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

namespace {

/// Every ranked club has its round once in this many days.
constexpr int kTageJeZyklus = 7;
/// More clubs than this cannot be interested in one player in a round.
constexpr std::size_t kMaxInteressenten = 5;
/// A squad older than this on average buys no player above kAlterHoechstens.
constexpr float kAlterDurchschnittHoechstens = 30.0f;
constexpr int kAlterHoechstens = 27;
/// A squad with more foreigners than this buys no further one off the list.
constexpr int kAuslaenderHoechstens = 5;

/// How many players ahead of the one at hand a walk asks for the next one's record or object.
constexpr std::size_t kVorausGelesen = 8;

/// Strength bands, and so roles, exist only for the team classes 1 to 12.
bool HatRollen(std::uint8_t teamklasse) { return teamklasse >= 1 && teamklasse <= 12; }

/// The higher rating first.
bool VergleicheKandidaten(const CTransferLogik::SKandidat& a, const CTransferLogik::SKandidat& b) {
    return a.wertung > b.wertung;
}

/// Orders the candidates by rating, highest first, keeping the order of equal ratings: the order a stable sort by
/// VergleicheKandidaten gives. A buyer finds hundreds of candidates, whose ratings span a few hundred points, so they
/// are counted into one bucket per rating; a list whose ratings spread much wider than it is long is sorted instead.
void SortiereKandidaten(std::vector<CTransferLogik::SKandidat>& liste) {
    if (liste.size() < 2) return;
    const auto [tiefste, hoechste] = std::minmax_element(
        liste.begin(), liste.end(),
        [](const CTransferLogik::SKandidat& a, const CTransferLogik::SKandidat& b) { return a.wertung < b.wertung; });
    const int oben = hoechste->wertung;
    const auto spanne = static_cast<std::size_t>(oben - tiefste->wertung) + 1;
    if (spanne > 4 * liste.size() + 256) {
        std::stable_sort(liste.begin(), liste.end(), VergleicheKandidaten);
        return;
    }
    // Bucket k holds the rating oben - k; the buckets' starts come from the counts.
    thread_local std::vector<std::size_t> s_start;
    thread_local std::vector<CTransferLogik::SKandidat> s_geordnet;
    std::vector<std::size_t>& start = s_start;
    std::vector<CTransferLogik::SKandidat>& geordnet = s_geordnet;
    start.assign(spanne + 1, 0);
    for (const CTransferLogik::SKandidat& k : liste) ++start[static_cast<std::size_t>(oben - k.wertung) + 1];
    for (std::size_t b = 1; b <= spanne; ++b) start[b] += start[b - 1];
    geordnet.resize(liste.size());
    for (const CTransferLogik::SKandidat& k : liste) geordnet[start[static_cast<std::size_t>(oben - k.wertung)]++] = k;
    liste.swap(geordnet);
}

/// Orders the candidates as SortiereKandidaten does, where the first `geordnet` of them are in that order already and
/// the rest were appended after them: the rest is ordered on its own and merged in, a tie taking the earlier first,
/// which is the order the whole list sorted so would have.
void SortiereAngehaengte(std::vector<CTransferLogik::SKandidat>& liste, std::size_t geordnet) {
    if (geordnet == 0) return SortiereKandidaten(liste);
    if (geordnet >= liste.size()) return;
    thread_local std::vector<CTransferLogik::SKandidat> s_neu;
    thread_local std::vector<CTransferLogik::SKandidat> s_gemischt;
    std::vector<CTransferLogik::SKandidat>& neu = s_neu;
    std::vector<CTransferLogik::SKandidat>& gemischt = s_gemischt;
    neu.assign(liste.begin() + static_cast<std::ptrdiff_t>(geordnet), liste.end());
    SortiereKandidaten(neu);
    gemischt.clear();
    gemischt.reserve(liste.size());
    std::merge(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(geordnet), neu.begin(), neu.end(),
               std::back_inserter(gemischt), VergleicheKandidaten);
    liste.swap(gemischt);
}

} // namespace

// The rounds

std::vector<CTeam*> CTransferLogik::GetTeamsDerRunde() {
    std::vector<CTeam*> teams;
    const CStatistikInternational* const statistik = GetStatistikInternational();
    const std::vector<std::pair<int, int>> rangliste =
        statistik ? *statistik->GetVereinsrangliste() : std::vector<std::pair<int, int>>{};
    if (m_iRundenTag >= kTageJeZyklus) m_iRundenTag = 0;
    const std::size_t n = rangliste.size();
    const std::size_t scheibe = n / kTageJeZyklus;
    const std::size_t k = static_cast<std::size_t>(std::max(m_iRundenTag, 0));
    const std::size_t von = k * scheibe;
    // The last day takes the remainder.
    const std::size_t bis = k == kTageJeZyklus - 1 ? n : (k + 1) * scheibe;
    for (std::size_t i = von; i < bis; ++i) {
        CTeam* const team = Finde<CTeam>(rangliste[i].first);
        if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam) teams.push_back(team);
    }
    return teams;
}

void CTransferLogik::BearbeiteTransferfenster(bool neuerZyklus) {
    if (neuerZyklus) {
        VergissVerkaufsbedarf();
        VergissAnfragenOhneVollzug();
        LeerePools();
        SammleSpitzenvereine();
        SammleAlleLaender();
    }
    BearbeiteTeams(GetTeamsDerRunde(), nullptr);
    ++m_iRundenTag;
    ErzeugeTransferanfragen();
}

// A window opens with no bids standing, except those of a move agreed before it and due inside it: the autumn's
// agreements are carried out in January. Their player stays asked, so that no club bids for him again meanwhile.
void CTransferLogik::VergissAnfragenOhneVollzug() {
    std::set<std::int32_t> offen;
    for (const CEreignis* ereignis : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::TransferVollzug)) {
        const std::int32_t spielerId = static_cast<const CEreignisTransferVollzug*>(ereignis)->GetSpielerId();
        // A player whose every bid was turned down has nothing left to carry out.
        if (const auto eintrag = m_mapAnfragen.find(spielerId);
            eintrag != m_mapAnfragen.end() && !eintrag->second.empty())
            offen.insert(spielerId);
    }
    std::erase_if(m_mapAnfragen, [&offen](const auto& eintrag) { return !offen.contains(eintrag.first); });
    std::erase_if(m_vecAngefragt, [&offen](std::int32_t id) { return !offen.contains(id); });
    MarkiereAngefragte();
}

void CTransferLogik::BearbeiteTransferliste(bool neuerZyklus) {
    if (neuerZyklus) {
        VergissVerkaufsbedarf();
        LeerePools();
        SammleSpitzenvereine();
    }
    const std::vector<CTeam*> teams = GetTeamsDerRunde();
    SPool liste;
    std::vector<CSpieler*> gelistete;
    GetLogik()->Transfermarkt().FuerAlleEintraege([&gelistete](std::int32_t spielerId, const STransferEintrag&) {
        if (CSpieler* const spieler = Finde<CSpieler>(spielerId)) gelistete.push_back(spieler);
    });
    // The listed players lie far apart in memory: each is asked for a few places ahead of his turn.
    liste.spieler.reserve(gelistete.size());
    for (std::size_t i = 0; i < gelistete.size(); ++i) {
        if (i + kVorausGelesen < gelistete.size()) gelistete[i + kVorausGelesen]->HoleTagesformVor();
        liste.Add(*gelistete[i], IstAngefragt(gelistete[i]->GetId()), true);
    }
    BearbeiteTeams(teams, &liste);
    ++m_iRundenTag;
    ErzeugeTransferanfragen();
}

// Neither the bids nor the transfer list change while the squads of a round choose.
void CTransferLogik::SPool::Add(CSpieler& s, bool angefragt, bool gelistet) {
    geordnet = false;
    nachPositionGeordnet = false;
    const IdealpositionTyp position = s.GetBestePosition();
    CTeam* const team = s.GetTeamObjekt();
    const int alter = s.GetAlter();
    const bool vereinsteam = team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam;
    spieler.push_back({s.GetId(), s.GetVereinId(), &s, team, static_cast<std::int8_t>(Zahl(s.GetMannschaftsteil())),
                       static_cast<std::int8_t>(Zahl(position)), 0, s.GetStaerke(),
                       static_cast<std::int8_t>(std::clamp(alter, -128, 127)), alter <= s.GetKarriereendeAlter(),
                       angefragt, gelistet, s.Reserviert61(), vereinsteam,
                       vereinsteam && team->GetTeamTyp() == TeamTyp::Computer});
}

void CTransferLogik::SPool::Uebernimm(const SPoolSpieler& eintrag, bool angefragt, bool gelistet) {
    geordnet = false;
    nachPositionGeordnet = false;
    spieler.push_back(eintrag);
    SPoolSpieler& neu = spieler.back();
    neu.angefragt = angefragt;
    neu.gelistet = gelistet;
    // As Add leaves them: the marks of the other pool's tests.
    neu.abgewiesen = false;
    neu.unverkaeuflich = false;
    neu.verkaeuferBekannt = false;
    neu.verkaeuferVorn = false;
    neu.verkaeuferLand = -2;
    neu.verkaeuferStufe = 0;
}

const std::vector<std::size_t>* CTransferLogik::SPool::AnPosition(int schluessel) const {
    if (!nachPositionGeordnet) {
        // Each list is counted first, so that it is filled in its room at once; the keys run from -1 (none) on.
        nachPosition.clear();
        std::array<std::vector<std::size_t>*, 32> nachSchluessel{};
        std::array<std::uint32_t, nachSchluessel.size()> anzahl{};
        const auto index = [&](const SPoolSpieler& p) { return static_cast<std::size_t>(p.schluessel + 1); };
        for (const SPoolSpieler& p : spieler)
            if (index(p) < anzahl.size()) ++anzahl[index(p)];
        for (std::size_t k = 0; k < anzahl.size(); ++k) {
            if (anzahl[k] == 0) continue;
            nachSchluessel[k] = &nachPosition[static_cast<int>(k) - 1];
            nachSchluessel[k]->reserve(anzahl[k]);
        }
        for (std::size_t platz = 0; platz < spieler.size(); ++platz) {
            const SPoolSpieler& p = spieler[platz];
            if (index(p) < nachSchluessel.size())
                nachSchluessel[index(p)]->push_back(platz);
            else
                nachPosition[p.schluessel].push_back(platz);
        }
        nachPositionGeordnet = true;
    }
    const auto it = nachPosition.find(schluessel);
    return it == nachPosition.end() ? nullptr : &it->second;
}

void CTransferLogik::SPool::OrdneNachStaerke() const {
    if (geordnet) return;
    for (std::vector<SPlatz>& teil : nachStaerke) teil.clear();
    ausserhalb.clear();
    nachPositionUndStaerke.clear();
    // All places of players who may be asked for and have a strength, sorted by strength once: the lists are drawn
    // from it in its order.
    std::vector<SPlatz> alleNachStaerke;
    // The lists by best position, from -1 (none) on, and how many each of them and each part's list will hold.
    std::array<std::vector<SPlatz>*, 32> nachSchluessel{};
    std::array<std::uint32_t, nachSchluessel.size()> imSchluessel{};
    std::array<std::uint32_t, kAnzahlMannschaftsteile> imTeil{};
    alleNachStaerke.reserve(spieler.size());
    for (std::size_t platz = 0; platz < spieler.size(); ++platz) {
        const SPoolSpieler& p = spieler[platz];
        if (p.angefragt || !p.imAlter) continue;
        const bool mitStaerke = !std::isnan(p.staerke);
        const bool imRaster = p.teil >= 0 && p.teil < kAnzahlMannschaftsteile;
        if (mitStaerke) {
            alleNachStaerke.push_back({p.staerke, static_cast<std::uint32_t>(platz)});
            if (imRaster) ++imTeil[static_cast<std::size_t>(p.teil)];
            if (const int k = p.schluessel + 1; k >= 0 && k < std::ssize(imSchluessel))
                ++imSchluessel[static_cast<std::size_t>(k)];
        }
        if (!mitStaerke || !imRaster) ausserhalb.push_back(platz);
    }
    for (std::size_t teil = 0; teil < nachStaerke.size(); ++teil) nachStaerke[teil].reserve(imTeil[teil]);
    for (std::size_t k = 0; k < imSchluessel.size(); ++k) {
        if (imSchluessel[k] == 0) continue;
        nachSchluessel[k] = &nachPositionUndStaerke[static_cast<int>(k) - 1];
        nachSchluessel[k]->reserve(imSchluessel[k]);
    }
    std::vector<SPlatz> puffer;
    NOrdnen::StabilNachZahl(alleNachStaerke, puffer, [](const SPlatz& p) { return p.staerke; });
    // Each list gathers its places in the order of the whole: by strength, and equal strengths by place, which is
    // what sorting each list of places in the pool's order by strength, keeping ties, gives.
    for (const SPlatz& platz : alleNachStaerke) {
        const SPoolSpieler& p = spieler[platz.platz];
        if (p.teil >= 0 && p.teil < kAnzahlMannschaftsteile)
            nachStaerke[static_cast<std::size_t>(p.teil)].push_back(platz);
        const int schluessel = p.schluessel;
        if (schluessel + 1 < 0 || schluessel + 1 >= std::ssize(nachSchluessel)) {
            nachPositionUndStaerke[schluessel].push_back(platz);
            continue;
        }
        nachSchluessel[static_cast<std::size_t>(schluessel + 1)]->push_back(platz);
    }
    geordnet = true;
}

void CTransferLogik::SPool::VergissUrteile() const {
    for (const std::vector<SPlatz>& teil : nachStaerke)
        for (const SPlatz& platz : teil) platz.urteil = 0;
    for (const auto& [schluessel, plaetze] : nachPositionUndStaerke)
        for (const SPlatz& platz : plaetze) platz.urteil = 0;
}

std::span<const CTransferLogik::SPool::SPlatz> CTransferLogik::SPool::ImBand(const std::vector<SPlatz>& plaetze,
                                                                             float abzug, float min, float max) {
    // The strength less the offset rises with the strength, rounded as it is: the band is a run of the sorted list.
    const auto von = std::partition_point(plaetze.begin(), plaetze.end(),
                                          [abzug, min](const SPlatz& p) { return p.staerke - abzug < min; });
    const auto bis =
        std::partition_point(von, plaetze.end(), [abzug, max](const SPlatz& p) { return p.staerke - abzug <= max; });
    return {von, bis};
}

void CTransferLogik::BearbeiteTeams(const std::vector<CTeam*>& teams, const SPool* liste) {
    // The round only picks candidates: no club's money, standing or competitions change before the moves are made,
    // so each seller's financial level, read for every candidate, is worked out once.
    const CFinanzlageMerker finanzlagen;
    // Whole years are counted by the day of the year, and the count falls as the start moves later: find where it
    // drops below one, once for the round instead of converting each candidate's dates.
    const CDatum& heute = Heute();
    m_u32VorEinemJahr = heute.GetJulianisch();
    while (m_u32VorEinemJahr > 0 && CDatum::JahreZwischen(heute, CDatum::AusJulianisch(m_u32VorEinemJahr)) < 1)
        --m_u32VorEinemJahr;
    m_pStatistik = GetStatistikInternational();
    m_mapPoolCache.clear();
    m_Vorlagen.NeueRunde();
    VergissRundenwissen();
    m_vecPunkte.clear();
    m_NeuAnalysiert.Clear();
    if (!liste) m_Abweisungen.NeueRunde();
    // Every buyer of a round over the listed players walks the same pool, which keeps the verdicts of its walks; it
    // needs the players whose squads the round analyses, each of which forgets what the round knew of its players.
    // A pool of the window serves the few buyers of its country and level, and keeps none.
    m_KaderDerRunde.Clear();
    if (liste)
        for (const CTeam* team : teams)
            for (const CSpieler* spieler : team->GetSpielerListe()) m_KaderDerRunde.Setze(spieler->GetId());
    m_pListe = liste;
    m_pMarkt = &GetLogik()->Transfermarkt();
    for (CTeam* team : teams) {
        if (!BereiteTeamVor(team)) continue;
        ErfuelleKaderbedarf(liste ? *liste : ErmittleKandidaten());
    }
    m_pListe = nullptr;
    m_pMarkt = nullptr;
    m_mapPoolCache.clear();
    m_pTeam = nullptr;
    m_pStatistik = nullptr;
    m_bRollen = false;
}

bool CTransferLogik::BereiteTeamVor(CTeam* team) {
    m_pTeam = team;
    const CVerein* const verein = team->GetVereinObjekt();
    m_iEigenerVerein = verein ? verein->GetId() : -1;
    m_iEigenesVereinsland = verein ? verein->GetLandId() : -1;
    m_iEigeneStufe = team->GetLigaStufe();
    m_pEigenesLand = team->GetLand();
    m_u8TeamKlasse = team->Teamklasse();
    m_bRollen = HatRollen(m_u8TeamKlasse);
    m_fTeamStaerke = team->GetTeamklassenoffset();
    // A human manager does his own buying.
    if (team->GetTeamTyp() != TeamTyp::Computer) return false;
    team->AnalysiereKaderbedarf();
    int auslaender = 0;
    // How many players each part has, counted in the same walk: a part's list is the squad's list filtered by part.
    std::array<int, kAnzahlMannschaftsteile> imTeil{};
    bool unerwartet = false;
    for (const CSpieler* spieler : team->GetSpielerListe()) {
        unerwartet = unerwartet || (m_pListe && !m_KaderDerRunde.Hat(spieler->GetId()));
        if (spieler->Reserviert61()) ++auslaender;
        if (const int teil = Zahl(spieler->GetMannschaftsteil()); teil >= 0 && teil < kAnzahlMannschaftsteile)
            ++imTeil[static_cast<std::size_t>(teil)];
        // The new analysis may release others than the last one, and may list players.
        m_NeuAnalysiert.Setze(spieler->GetId());
        if (!m_pListe) m_Abweisungen.Vergiss(spieler->GetId());
        if (const SRundenstand& stand = m_Rundenstand.Get(spieler->GetId()); stand.wissen != 0 || stand.punkte != -1) {
            SRundenstand& neu = m_Rundenstand.Hole(spieler->GetId());
            neu.wissen = 0;
            neu.punkte = -1;
        }
    }
    // A player who was not in the squad when the round began may have verdicts kept.
    if (unerwartet) m_pListe->VergissUrteile();
    m_u8AuslaenderImKader = static_cast<std::uint8_t>(std::min(auslaender, 255));
    m_fDurchschnittsalter = team->GetDurchschnittsalter();
    m_vecGewaehlt.clear();
    m_mapAuswahl.clear();
    for (std::vector<SKandidat>& liste : m_aKandidaten) liste.clear();
    for (std::int32_t rolle = KaderRolle::Superstar; rolle <= KaderRolle::Ergaenzungsspieler; ++rolle)
        team->Klassenband(rolle, m_aBaender[rolle].first, m_aBaender[rolle].second);
    for (std::int32_t rolle = KaderRolle::Superstar; rolle <= KaderRolle::Ergaenzungsspieler; ++rolle) {
        const auto [min, max] = m_aBaender[rolle];
        bool fuerSich = true;
        // Bands that are not numbers count as meeting.
        for (std::int32_t staerker = KaderRolle::Superstar; staerker < rolle; ++staerker)
            fuerSich = fuerSich && (m_aBaender[staerker].first > max || min > m_aBaender[staerker].second);
        m_aBandFuerSich[rolle] = fuerSich;
    }
    m_stKaeufer = CSpieler::GetPunkteKaeufer(*team, m_pEigenesLand);
    m_iEigenerPlatzInternational = m_pStatistik ? m_pStatistik->GetVereinsPlatz(team->GetId()) : 0;
    for (int teil = 0; teil < static_cast<int>(m_aTeilBesetzung.size()); ++teil)
        m_aTeilBesetzung[teil] = {imTeil[static_cast<std::size_t>(teil)],
                                  team->GetKaderzusammensetzungWert(static_cast<MannschaftsteilTyp>(teil))};
    return true;
}

void CTransferLogik::CVorlagen::NeueRunde() {
    // The numbers of the rounds before are taken away, so that the asks for players without one read a bit each.
    m_Nummer.Leere();
    m_u32Basis += static_cast<std::uint32_t>(m_vecEintraege.size());
    m_vecEintraege.clear();
    // The numbers count on from round to round; long before they could wrap, they start again.
    if (m_u32Basis > (1u << 30)) {
        m_Nummer.Clear();
        m_u32Basis = 0;
    }
}

void CTransferLogik::CVorlagen::Merke(const SPoolSpieler& eintrag) {
    m_vecEintraege.push_back(&eintrag);
    m_Nummer.Set(eintrag.id, m_u32Basis + static_cast<std::uint32_t>(m_vecEintraege.size()));
}

const CTransferLogik::SPool& CTransferLogik::ErmittleKandidaten() {
    const CVerein* const verein = m_pTeam->GetVereinObjekt();
    const CLand* const land = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    const int stufe = m_pTeam->GetLigaStufe();
    const auto [eintrag, neu] = m_mapPoolCache.try_emplace({land ? land->GetId() : -1, stufe});
    SPool& pool = eintrag->second;
    if (!neu) return pool;
    // Each player once: a mark by his ID, none left from the pool built before.
    m_ImPool.Clear();
    const CTransfermarkt& markt = GetLogik()->Transfermarkt();
    const TRegister<CSpieler>& alleSpieler = Verwaltung<CSpieler>();
    const auto nimm = [&](const std::vector<std::int32_t>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The players of a list lie far apart in memory, and so do their entries in the tables by ID that the
            // pool reads for each: his slot in the players' table, his mark, the round's bids, the transfer list
            // and his entry of the round (the marks, bids and list a word of bits for 64 IDs). Those are asked for well
            // ahead of his turn, then the player himself where no other pool has taken him in yet.
            if (i + 2 * kVorausGelesen < ids.size()) {
                const std::int32_t weit = ids[i + 2 * kVorausGelesen];
                alleSpieler.HoleEintragVor(weit);
                m_ImPool.HoleVor(weit);
                m_Angefragt.HoleVor(weit);
                markt.HoleGelistetVor(weit);
                m_Vorlagen.HoleVor(weit);
            }
            if (i + kVorausGelesen < ids.size()) {
                const std::int32_t naechster = ids[i + kVorausGelesen];
                if (const SPoolSpieler* eintrag = m_Vorlagen.Finde(naechster))
                    __builtin_prefetch(eintrag);
                else if (const CSpieler* voraus = Finde<CSpieler>(naechster))
                    voraus->HoleTagesformVor();
            }
            const std::int32_t id = ids[i];
            if (m_ImPool.Hat(id)) continue;
            // Nobody comes or goes while a round chooses: a player taken in by another pool is still there.
            if (const SPoolSpieler* eintrag = m_Vorlagen.Finde(id)) {
                m_ImPool.Setze(id);
                pool.Uebernimm(*eintrag, IstAngefragt(id), markt.IstGelistet(id));
            } else if (CSpieler* spieler = Finde<CSpieler>(id)) {
                m_ImPool.Setze(id);
                pool.Add(*spieler, IstAngefragt(id), markt.IstGelistet(id));
                m_Vorlagen.Merke(pool.spieler.back());
            }
        }
    };
    // The lists in the order they are walked; the pool takes room for all their players at once.
    std::array<const std::vector<std::int32_t>*, 5> listen{};
    std::size_t anzahl = 0;
    const auto merke = [&](const std::vector<std::int32_t>& ids) { listen[anzahl++] = &ids; };
    if (land) {
        if (const auto it = m_mapLandSpieler.find(land->GetId()); it != m_mapLandSpieler.end()) {
            if (stufe != 0)
                if (const auto oben = it->second.find(0); oben != it->second.end()) merke(oben->second);
            if (const auto eigene = it->second.find(stufe); eigene != it->second.end()) merke(eigene->second);
        }
    }
    merke(m_vecTopVereinsSpieler);
    merke(m_vecStarkeSpieler);
    if (land)
        if (const auto it = m_mapUserSpieler.find(Zahl(land->GetTyp())); it != m_mapUserSpieler.end())
            merke(it->second);
    std::size_t raum = 0;
    for (std::size_t i = 0; i < anzahl; ++i) raum += listen[i]->size();
    pool.spieler.reserve(raum);
    for (std::size_t i = 0; i < anzahl; ++i) nimm(*listen[i]);
    return pool;
}

// The needs of one squad

void CTransferLogik::ErfuelleKaderbedarf(const SPool& pool) {
    struct SBedarf {
        int position;
        std::int32_t rolle;
        int anzahl;
    };
    const SKaderanalyse& analyse = m_pTeam->Analyse();
    std::vector<SBedarf> bedarf;
    for (const auto& [teil, rollen] : analyse.m_RollenBedarf) {
        for (const auto& [position, anzahl] : analyse.m_PositionenBedarf) {
            if (Zahl(PositionZuMannschaftsteil(static_cast<IdealpositionTyp>(position))) != teil) continue;
            for (const auto& [rolle, rollenAnzahl] : rollen)
                if (rollenAnzahl > 0) bedarf.push_back({position, rolle, std::max<int>(anzahl, rollenAnzahl)});
        }
    }

    // A role's list gathers the candidates of each of its positions in turn and is ordered after each: how many of
    // it are ordered already.
    std::array<std::size_t, KaderRolle::Keine + 1> geordnet{};
    for (const SBedarf& b : bedarf) {
        SucheKandidatenFuerPosition(b.position, b.rolle, pool);
        std::vector<SKandidat>* const liste = KandidatenDerRolle(b.rolle);
        if (!liste) continue;
        std::size_t& schon = geordnet[static_cast<std::size_t>(b.rolle)];
        SortiereAngehaengte(*liste, schon);
        schon = liste->size();
        int gewaehlt = 0;
        // The list is walked by index: choosing appends to no list of candidates.
        for (std::size_t i = 0; i < liste->size() && gewaehlt < b.anzahl; ++i) {
            const SKandidat kandidat = (*liste)[i];
            CSpieler* const spieler = Finde<CSpieler>(kandidat.spielerId);
            if (!spieler) continue;
            if (!spieler->PositionKompatibel(spieler->GetBestePosition(), static_cast<IdealpositionTyp>(b.position)))
                continue;
            WaehleKandidat(kandidat, *spieler, b.rolle);
            ++gewaehlt;
        }
    }

    // How many of a part and role are still to be chosen: the second search chooses only for itself, so this stands
    // until its own choices.
    const auto offenFuer = [this](int teil, std::int32_t rolle, int anzahl) {
        const auto schon = m_mapAuswahl.find(teil);
        int offen = anzahl;
        if (schon != m_mapAuswahl.end())
            if (const auto r = schon->second.find(rolle); r != schon->second.end())
                offen -= static_cast<int>(r->second.size());
        return offen;
    };
    SNochOffen nochOffen{};
    for (const auto& [teil, rollen] : analyse.m_RollenBedarf)
        for (const auto& [rolle, anzahl] : rollen)
            if (teil >= 0 && teil < kAnzahlMannschaftsteile && rolle >= 0 && rolle <= KaderRolle::Keine)
                nochOffen[static_cast<std::size_t>(teil)][static_cast<std::size_t>(rolle)] =
                    offenFuer(teil, rolle, anzahl) > 0;
    for (std::vector<SKandidat>& liste : m_aKandidaten) liste.clear();
    SucheKandidatenNachRolle(pool, nochOffen);
    for (std::vector<SKandidat>& liste : m_aKandidaten) SortiereKandidaten(liste);
    for (const auto& [teil, rollen] : analyse.m_RollenBedarf) {
        for (const auto& [rolle, anzahl] : rollen) {
            const int offen = offenFuer(teil, rolle, anzahl);
            const std::vector<SKandidat>* const liste = KandidatenDerRolle(rolle);
            if (!liste) continue;
            int gewaehlt = 0;
            for (std::size_t i = 0; i < liste->size() && gewaehlt < offen; ++i) {
                const SKandidat kandidat = (*liste)[i];
                CSpieler* const spieler = Finde<CSpieler>(kandidat.spielerId);
                if (!spieler || Zahl(spieler->GetMannschaftsteil()) != teil) continue;
                WaehleKandidat(kandidat, *spieler, rolle);
                ++gewaehlt;
            }
        }
    }
}

template <class Platz>
void CTransferLogik::HoleTestsVor(const SPool& pool, const std::vector<Platz>& plaetze, std::size_t i) const {
    // Most tests are short, so each stage lies a few tests further ahead than the one after it; his record comes
    // first, as it tells whether his contract is still to be read.
    constexpr std::size_t kStand = 4 * kVorausGelesen, kIds = 3 * kVorausGelesen, kPlaetze = 2 * kVorausGelesen,
                          kVertraege = kVorausGelesen;
    const auto vertragUnbekannt = [&](std::size_t voraus) -> const CSpieler* {
        if (i + voraus >= plaetze.size()) return nullptr;
        const SPoolSpieler& p = pool.spieler[plaetze[i + voraus]];
        return p.objekt && !(m_Rundenstand.Get(p.id).wissen & SRundenwissen::VertragBekannt) ? p.objekt : nullptr;
    };
    if (i + kStand < plaetze.size()) {
        const std::int32_t id = pool.spieler[plaetze[i + kStand]].id;
        m_Rundenstand.Vorab(id);
        // The first test that rates him reads his career, found through his statistic: its slot in the index is
        // asked for with his record, before the record tells whether he has been rated.
        CStatistikManager::Instance()->HoleVor(StatistikTyp::SpielerEwig, id);
    }
    if (const CSpieler* spieler = vertragUnbekannt(kIds)) spieler->HoleVertragsIdsVor();
    if (const CSpieler* spieler = vertragUnbekannt(kPlaetze)) spieler->HoleVertragsplaetzeVor();
    if (const CSpieler* spieler = vertragUnbekannt(kVertraege)) spieler->HoleVertraegeVor();
    // Then, where he has not been rated, the statistic and its first station.
    const auto ungewertet = [&](std::size_t voraus) -> const CStatistikSpielerEwig* {
        if (i + voraus >= plaetze.size()) return nullptr;
        const SPoolSpieler& p = pool.spieler[plaetze[i + voraus]];
        return p.objekt && m_Rundenstand.Get(p.id).punkte == -1 ? FindeStatistik<CStatistikSpielerEwig>(p.id) : nullptr;
    };
    if (const CStatistikSpielerEwig* statistik = ungewertet(kIds)) statistik->HoleStationenVor();
    if (const CStatistikSpielerEwig* statistik = ungewertet(kPlaetze); statistik && !statistik->Stationen().empty())
        __builtin_prefetch(statistik->Stationen().data());
    // The first test that asks whether his club team needs him walks its squad, whose players lie all over memory:
    // the squad's record of the players it found, that list, then what each one's part and strength read. Each
    // stage asks for a squad once while its players follow one another.
    const auto kaderUnbekannt = [&](std::size_t voraus) -> const CTeam* {
        if (i + voraus >= plaetze.size()) return nullptr;
        const SPoolSpieler& p = pool.spieler[plaetze[i + voraus]];
        return p.objekt && p.vereinsteam && m_Rundenstand.Get(p.id).verkaufsbedarf == -1 ? p.team : nullptr;
    };
    const auto neu = [](const CTeam* team, const CTeam*& zuletzt) {
        return team && std::exchange(zuletzt, team) != team;
    };
    if (const CTeam* team = kaderUnbekannt(kIds); neu(team, m_aKaderVorgeholt[0])) team->HoleGefundeneVor();
    if (const CTeam* team = kaderUnbekannt(kPlaetze); neu(team, m_aKaderVorgeholt[1])) team->HoleGefundeneListeVor();
    if (const CTeam* team = kaderUnbekannt(kVertraege); neu(team, m_aKaderVorgeholt[2]))
        team->HoleGefundeneStaerkenVor();
}

void CTransferLogik::SucheKandidatenFuerPosition(int position, std::int32_t rolle, const SPool& pool) {
    // The squads keep no scouting reports of their own, so the pool is all there is; it holds each player once.
    const auto pruefe = [&](const SPoolSpieler& p) {
        SKandidat kandidat;
        // A player found has the role asked for.
        if (IstKandidat(p, rolle, kandidat)) m_aKandidaten[static_cast<std::size_t>(rolle)].push_back(kandidat);
    };
    const bool imBand = m_bRollen && rolle >= KaderRolle::Superstar && rolle <= KaderRolle::Ergaenzungsspieler &&
                        !std::isnan(m_fTeamStaerke);
    if (!imBand) {
        const std::vector<std::size_t>* const anPosition = pool.AnPosition(position);
        if (!anPosition) return;
        for (const std::size_t platz : *anPosition) {
            const SPoolSpieler& p = pool.spieler[platz];
            if (p.angefragt || !p.imAlter || BerechneKaderRolle(p.staerke) != rolle || BleibtAbgewiesen(p, rolle))
                continue;
            pruefe(p);
        }
        return;
    }
    // A player of a role has his strength in its band: only the band of the position's players is read, and those
    // found are tested in the pool's order. The lists by strength hold a part of those at each position, so none
    // of them has a list where the position has no player.
    pool.OrdneNachStaerke();
    const auto mitStaerke = pool.nachPositionUndStaerke.find(position);
    if (mitStaerke == pool.nachPositionUndStaerke.end()) return;
    std::vector<std::size_t>& treffer = m_vecPositionsTreffer;
    treffer.clear();
    const bool fuerSich = m_aBandFuerSich[rolle];
    // Every player found is rated, so only the verdicts that turn him away leave him out.
    const std::uint8_t maske = SUrteil::Maske(rolle, true);
    // A test changes only what the round knows of its own player: those whom it would turn away as before are left
    // out before the walk.
    const std::span<const SPool::SPlatz> band =
        SPool::ImBand(mitStaerke->second, m_fTeamStaerke, m_aBaender[rolle].first, m_aBaender[rolle].second);
    if (&pool != m_pListe) {
        for (const SPool::SPlatz& p : band)
            if ((fuerSich || BerechneKaderRolle(p.staerke) == rolle) && !BleibtAbgewiesen(pool.spieler[p.platz], rolle))
                treffer.push_back(p.platz);
    } else {
        for (const SPool::SPlatz& p : band) {
            if (!(fuerSich || BerechneKaderRolle(p.staerke) == rolle) || (p.urteil & maske) != 0) continue;
            const SPoolSpieler& spieler = pool.spieler[p.platz];
            if (!BleibtAbgewiesen(spieler, rolle))
                treffer.push_back(p.platz);
            else
                p.urteil |= HaltbaresUrteil(spieler, false);
        }
    }
    std::sort(treffer.begin(), treffer.end());
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        HoleTestsVor(pool, treffer, i);
        pruefe(pool.spieler[treffer[i]]);
    }
}

void CTransferLogik::SucheKandidatenNachRolle(const SPool& pool, const SNochOffen& nochOffen) {
    const RollenTabelle& bedarf = m_pTeam->Analyse().m_RollenBedarf;
    const auto gebraucht = [&bedarf](int teil, std::int32_t rolle) {
        const auto t = bedarf.find(teil);
        if (t == bedarf.end()) return false;
        const auto r = t->second.find(rolle);
        return r != t->second.end() && r->second != 0;
    };
    // The squad's needs stand while the pool is walked: read them once for every part and role.
    constexpr int kRollen = KaderRolle::Keine + 1;
    std::array<std::array<bool, kRollen>, kAnzahlMannschaftsteile> gesucht{};
    for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil)
        for (std::int32_t rolle = 0; rolle < kRollen; ++rolle) gesucht[teil][rolle] = gebraucht(teil, rolle);
    const auto passt = [&](const SPoolSpieler& p, std::int32_t rolle) {
        const bool imRaster = p.teil >= 0 && p.teil < kAnzahlMannschaftsteile && rolle >= 0 && rolle < kRollen;
        return imRaster ? gesucht[p.teil][rolle] : gebraucht(p.teil, rolle);
    };
    // The role is one that BerechneKaderRolle gives. A candidate of a part and role with nothing left to choose is
    // tested all the same, for what the test asks first for later buyers, but neither rated nor listed: only the
    // candidates of his part are chosen from his role's list.
    const auto gewaehlt = [&nochOffen](const SPoolSpieler& p, std::int32_t rolle) {
        return p.teil < 0 || p.teil >= kAnzahlMannschaftsteile ||
               nochOffen[static_cast<std::size_t>(p.teil)][static_cast<std::size_t>(rolle)];
    };
    // Whether the test of him would change nothing: a test changes only what the round knows of its own player, so
    // this holds from before the first test of the walk to his own.
    const auto ueberfluessig = [&](const SPoolSpieler& p, std::int32_t rolle) {
        return BleibtAbgewiesen(p, rolle) || (!gewaehlt(p, rolle) && NurNochZuLesen(p) != NurLesenFuer::Keinen);
    };
    const auto teste = [&](const SPoolSpieler& p, std::int32_t rolle) {
        const bool waehlen = gewaehlt(p, rolle);
        SKandidat kandidat;
        if (IstKandidat(p, rolle, kandidat, waehlen) && waehlen)
            m_aKandidaten[static_cast<std::size_t>(rolle)].push_back(kandidat);
    };
    const auto pruefe = [&](const SPoolSpieler& p, std::int32_t rolle) {
        if (!ueberfluessig(p, rolle)) teste(p, rolle);
    };

    // Every squad of a round walks the same pool, and most want few roles: only the strength bands of the roles
    // wanted are read, and the players found are then tested in the pool's order. A squad that wants players
    // without a role, or whose bands are not numbers, walks the whole pool.
    bool ganz = !HatRollen(m_u8TeamKlasse);
    for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil) ganz = ganz || gesucht[teil][KaderRolle::Keine];
    ganz = ganz || std::isnan(m_fTeamStaerke);
    if (ganz) {
        for (const SPoolSpieler& p : pool.spieler) {
            if (p.angefragt || !p.imAlter) continue;
            const std::int32_t rolle = BerechneKaderRolle(p.staerke);
            if (passt(p, rolle)) pruefe(p, rolle);
        }
        return;
    }

    pool.OrdneNachStaerke();
    const bool merken = &pool == m_pListe;
    // The places found, one bit each, so that they are read back in the pool's order without sorting them.
    // The role of each place found is noted beside its bit.
    std::vector<std::uint64_t>& treffer = m_vecTreffer;
    std::vector<std::int8_t>& rollen = m_vecTrefferRollen;
    treffer.assign((pool.spieler.size() + 63) / 64, 0);
    rollen.resize(pool.spieler.size());
    const auto merke = [&treffer, &rollen](std::size_t platz, std::int32_t rolle) {
        treffer[platz / 64] |= std::uint64_t{1} << (platz % 64);
        rollen[platz] = static_cast<std::int8_t>(rolle);
    };
    // Only the places whose test would change something are marked.
    for (std::int32_t rolle = KaderRolle::Superstar; rolle <= KaderRolle::Ergaenzungsspieler; ++rolle) {
        const auto [min, max] = m_aBaender[rolle];
        const bool fuerSich = m_aBandFuerSich[rolle];
        for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil) {
            if (!gesucht[teil][rolle]) continue;
            const bool offen = nochOffen[static_cast<std::size_t>(teil)][static_cast<std::size_t>(rolle)];
            const std::uint8_t maske = SUrteil::Maske(rolle, offen);
            const std::span<const SPool::SPlatz> band =
                SPool::ImBand(pool.nachStaerke[static_cast<std::size_t>(teil)], m_fTeamStaerke, min, max);
            if (!merken) {
                for (std::size_t i = 0; i < band.size(); ++i) {
                    // A band's players lie apart in the pool: each is asked for a few places ahead of his turn.
                    if (i + kVorausGelesen < band.size())
                        __builtin_prefetch(&pool.spieler[band[i + kVorausGelesen].platz]);
                    const SPool::SPlatz& p = band[i];
                    // A stronger role's band may overlap this one's, and takes the player first.
                    if ((fuerSich || BerechneKaderRolle(p.staerke) == rolle) &&
                        !ueberfluessig(pool.spieler[p.platz], rolle))
                        merke(p.platz, rolle);
                }
                continue;
            }
            for (std::size_t i = 0; i < band.size(); ++i) {
                // A band's players lie apart in the pool: each whose verdicts do not already leave him out is asked
                // for a few places ahead of his turn.
                if (i + kVorausGelesen < band.size())
                    if (const SPool::SPlatz& voraus = band[i + kVorausGelesen]; (voraus.urteil & maske) == 0)
                        __builtin_prefetch(&pool.spieler[voraus.platz]);
                const SPool::SPlatz& p = band[i];
                // A stronger role's band may overlap this one's, and takes the player first.
                if (!(fuerSich || BerechneKaderRolle(p.staerke) == rolle) || (p.urteil & maske) != 0) continue;
                // As ueberfluessig asks it, his part being the list's.
                const SPoolSpieler& spieler = pool.spieler[p.platz];
                const bool abgewiesen = BleibtAbgewiesen(spieler, rolle);
                const NurLesenFuer lesen = abgewiesen || offen ? NurLesenFuer::Keinen : NurNochZuLesen(spieler);
                const bool nurLesen = lesen == NurLesenFuer::Alle;
                // What holds for this buyer alone is not kept.
                if (!abgewiesen && lesen == NurLesenFuer::Keinen)
                    merke(p.platz, rolle);
                else if (abgewiesen || nurLesen)
                    p.urteil |= HaltbaresUrteil(spieler, nurLesen);
            }
        }
    }
    for (const std::size_t platz : pool.ausserhalb) {
        const std::int32_t rolle = BerechneKaderRolle(pool.spieler[platz].staerke);
        if (passt(pool.spieler[platz], rolle) && !ueberfluessig(pool.spieler[platz], rolle)) merke(platz, rolle);
    }
    std::vector<std::uint32_t>& plaetze = m_vecTrefferPlaetze;
    plaetze.clear();
    for (std::size_t wort = 0; wort < treffer.size(); ++wort) {
        for (std::uint64_t bits = treffer[wort]; bits != 0; bits &= bits - 1)
            plaetze.push_back(static_cast<std::uint32_t>(wort * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
    }
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        HoleTestsVor(pool, plaetze, i);
        teste(pool.spieler[plaetze[i]], rollen[plaetze[i]]);
    }
}

std::vector<CTransferLogik::SKandidat>* CTransferLogik::KandidatenDerRolle(std::int32_t rolle) {
    return rolle >= 0 && rolle < std::ssize(m_aKandidaten) ? &m_aKandidaten[static_cast<std::size_t>(rolle)] : nullptr;
}

std::int32_t CTransferLogik::BerechneKaderRolle(float staerke) const {
    if (!m_bRollen) return KaderRolle::Keine;
    // The bands measure his strength less the squad's class offset.
    const float abstand = staerke - m_fTeamStaerke;
    for (std::int32_t rolle = KaderRolle::Superstar; rolle <= KaderRolle::Ergaenzungsspieler; ++rolle)
        if (abstand >= m_aBaender[rolle].first && abstand <= m_aBaender[rolle].second) return rolle;
    return KaderRolle::Keine;
}

// The candidate test

bool CTransferLogik::Gelistet(const SPoolSpieler& p) const {
    return m_NeuAnalysiert.Hat(p.id) && m_pMarkt ? m_pMarkt->IstGelistet(p.id) : p.gelistet;
}

bool CTransferLogik::IstKandidat(const SPoolSpieler& p, std::int32_t rolle, SKandidat& kandidat, bool bewerten) {
    CSpieler* const spieler = p.objekt;
    if (!spieler || p.angefragt) return false;
    // His ID from the pool: the quick refusals need not read him at all.
    const std::int32_t id = p.id;
    // A club does not buy its own players: they move between its squads without a fee.
    if (m_iEigenerVerein != -1 && p.verein == m_iEigenerVerein) return false;
    const auto unterEinemJahr = [this](std::uint32_t seit) { return seit > m_u32VorEinemJahr; };
    // Every buyer of the round asks the same of him: what does not depend on the buyer is worked out by the first.
    // Asking for his main contract can make one; only the first asks, as later asks find it.
    // His record, read once for all the test asks of it; nothing the test calls makes records of others.
    SRundenstand& stand = m_Rundenstand.Hole(id);
    // The test writes what it finds, and the round forgets it.
    m_Rundenstand.Vermerke(id, stand, CRundenstaende::Rundenwissen);
    const auto merke = [&stand](std::uint8_t bekannt, std::uint8_t bit, bool wahr) {
        stand.wissen = static_cast<std::uint8_t>(stand.wissen | bekannt | (wahr ? bit : 0));
    };
    const auto weiss = [&stand](std::uint8_t bit) { return (stand.wissen & bit) != 0; };
    if (!weiss(SRundenwissen::VertragBekannt)) {
        const CSpielerVertrag* vertrag = spieler->GetLeihvertragObjekt();
        if (!vertrag) vertrag = Konkret(spieler->GetHauptvertrag());
        merke(SRundenwissen::VertragBekannt, SRundenwissen::VertragJung,
              vertrag && unterEinemJahr(vertrag->GetDatumAb()));
    }
    // Once he is turned away for a reason of his own, what the test asked on the way is known: every later buyer
    // of the round is turned away too, asking nothing: in a round over the listed players his entry keeps it, in one
    // of the window his ID (CAbweisungen). A bar of his own and a squad that cannot spare him are asked only where
    // his entry does not list him; the reasons before them hold for either entry.
    const bool gelistet = Gelistet(p);
    const auto weiseAb = [this, id, gelistet, &p](bool nurUngelistet = false) {
        if (m_pListe)
            p.abgewiesen = true;
        else
            m_Abweisungen.WeiseAb(id, gelistet, nurUngelistet);
        return false;
    };
    // A player stays at least a year with a new contract.
    if (weiss(SRundenwissen::VertragJung)) return weiseAb();

    // A squad exactly at its limit for his part may still take one.
    const int teil = p.teil;
    if (teil >= 0 && teil < static_cast<int>(m_aTeilBesetzung.size())) {
        if (m_aTeilBesetzung[teil].second < m_aTeilBesetzung[teil].first) return false;
    } else {
        std::vector<int> alle;
        m_pTeam->GetSpielerIds(alle, spieler->GetMannschaftsteil());
        if (m_pTeam->GetKaderzusammensetzungWert(spieler->GetMannschaftsteil()) < static_cast<int>(alle.size()))
            return false;
    }

    if (const std::vector<Interessent>* liste = stand.interessenten) {
        if (liste->size() >= kMaxInteressenten) return weiseAb();
        for (const Interessent& interessent : *liste)
            if (interessent.first == m_pTeam->GetId()) return false;
    }

    CTeam* const vereinsteam = p.vereinsteam ? p.team : nullptr;
    // A listed player is offered, so nothing else about him stands in the way.
    if (!gelistet) {
        if (m_u8AuslaenderImKader > kAuslaenderHoechstens && p.auslaender) return false;
        if (p.alter > kAlterHoechstens && m_fDurchschnittsalter > kAlterDurchschnittHoechstens) return false;
        if (!weiss(SRundenwissen::GesperrtBekannt))
            merke(SRundenwissen::GesperrtBekannt, SRundenwissen::Gesperrt,
                  (unterEinemJahr(spieler->GetAngestelltSeit()) && !spieler->HatEigenschaft(Eigenschaft::Gierig)) ||
                      spieler->KarriereendeNachVertrag());
        if (weiss(SRundenwissen::Gesperrt)) return weiseAb(true);
        if (p.computerteam) {
            if (!weiss(SRundenwissen::EntbehrlichBekannt))
                merke(SRundenwissen::EntbehrlichBekannt, SRundenwissen::Entbehrlich,
                      vereinsteam->IstSpielerEntbehrlich(spieler));
            if (!weiss(SRundenwissen::Entbehrlich)) return weiseAb(true);
        }
    }

    if (vereinsteam) {
        // Whether his squad needs him is asked once a cycle, by the first buyer who comes to it; a player whom it
        // does not need is for sale.
        if (stand.verkaufsbedarf == -1) {
            stand.verkaufsbedarf = vereinsteam->Transferbedarf(id) ? 1 : 0;
            m_Rundenstand.Vermerke(id, stand, CRundenstaende::Verkaufsbedarf);
        }
        if (stand.verkaufsbedarf != 0 && !IstVerkaufsbereit(p, *spieler, *vereinsteam, rolle, stand)) {
            // Needed, and his contract does not make his club willing: only a buyer who wants him as a key player
            // can still change its mind (IstVerkaufsbereit).
            if (!(stand.wissen & SRundenwissen::Bereit)) {
                if (m_pListe)
                    p.unverkaeuflich = true;
                else
                    m_Abweisungen.Unverkaeuflich(id, gelistet);
            }
            return false;
        }
    }
    // A buyer chooses a few players, each of whom has it among his interests (and so is turned away above).
    if (std::find(m_vecGewaehlt.begin(), m_vecGewaehlt.end(), id) != m_vecGewaehlt.end()) return false;
    kandidat.spielerId = id;
    // Rated by every buyer of the round: his own part is worked out by the first.
    if (stand.punkte == -1) {
        stand.punkte = static_cast<std::int32_t>(m_vecPunkte.size());
        m_vecPunkte.push_back(spieler->GetPunkteGrundlage());
        stand.fragtInternational = m_vecPunkte.back().international;
    }
    const CSpieler::SPunkteGrundlage& grundlage = m_vecPunkte[static_cast<std::size_t>(stand.punkte)];
    if (bewerten)
        kandidat.wertung = CSpieler::GetPunkteFuerTeam(grundlage, m_stKaeufer);
    else
        CSpieler::FrageWieDieWertung(grundlage, m_stKaeufer);
    return true;
}

CTransferLogik::NurLesenFuer CTransferLogik::NurNochZuLesen(const SPoolSpieler& p) const {
    const SRundenstand stand = m_Rundenstand.Get(p.id);
    const auto weiss = [&stand](std::uint8_t bit) { return (stand.wissen & bit) != 0; };
    // Each question that the test asks only of its first buyer must have been asked, in the order the test asks
    // them; and the rating must ask the buyer nothing (FrageWieDieWertung) that could draw a lot.
    if (!weiss(SRundenwissen::VertragBekannt) || stand.punkte == -1) return NurLesenFuer::Keinen;
    if (stand.fragtInternational && m_stKaeufer.internationalSicher < 0) return NurLesenFuer::Keinen;
    if (!Gelistet(p) &&
        !(weiss(SRundenwissen::GesperrtBekannt) && (!p.computerteam || weiss(SRundenwissen::EntbehrlichBekannt))))
        return NurLesenFuer::Keinen;
    if (p.vereinsteam &&
        (stand.verkaufsbedarf == -1 || (stand.verkaufsbedarf != 0 && !weiss(SRundenwissen::BereitBekannt))))
        return NurLesenFuer::Keinen;
    return stand.fragtInternational ? NurLesenFuer::DenKaeufer : NurLesenFuer::Alle;
}

bool CTransferLogik::IstVerkaufsbereit(const SPoolSpieler& p, CSpieler& spieler, CTeam& verkaeufer, std::int32_t rolle,
                                       SRundenstand& stand) {
    // Every buyer of the round asks this of the same needed players; the first asks as before, the rest read it.
    std::uint8_t& wissen = stand.wissen;
    if (!(wissen & SRundenwissen::BereitBekannt)) {
        const CSpielerVertrag* vertrag = spieler.GetLeihvertragObjekt();
        if (!vertrag) vertrag = spieler.GetHauptvertragObjekt();
        bool bereit =
            vertrag && vertrag->GetRestlaufzeitJahre(true) < 2 && spieler.KaderUrteil(verkaeufer.GetId()) == 0;
        if (vertrag && vertrag->EndetInDieserSaison()) bereit = true;
        wissen =
            static_cast<std::uint8_t>(wissen | SRundenwissen::BereitBekannt | (bereit ? SRundenwissen::Bereit : 0));
    }
    const bool schluesselspieler = rolle == KaderRolle::Superstar || rolle == KaderRolle::Topspieler;
    if (schluesselspieler && !p.verkaeuferBekannt) {
        const CVerein* const verkaeuferVerein = verkaeufer.GetVereinObjekt();
        p.verkaeuferLand = verkaeuferVerein ? verkaeuferVerein->GetLandId() : -2;
        p.verkaeuferStufe = static_cast<std::int16_t>(std::clamp(verkaeufer.GetLigaStufe(), -32768, 32767));
        p.verkaeuferVorn = m_pStatistik && m_pStatistik->GetVereinsPlatz(verkaeufer.GetId()) < 20;
        p.verkaeuferBekannt = true;
    }
    const bool willig = (wissen & SRundenwissen::Bereit) != 0 ||
                        (rolle == KaderRolle::Superstar && m_iEigeneStufe <= p.verkaeuferStufe);

    if (schluesselspieler) {
        // A club sells a key player only to a club well above it.
        const std::int32_t kaeuferLand = m_iEigenesVereinsland;
        const std::int32_t verkaeuferLand = p.verkaeuferLand;
        const std::int32_t kaeufer = m_pTeam->GetId();
        if (kaeuferLand == verkaeuferLand) {
            if (const CLand* const land = Finde<CLand>(kaeuferLand)) {
                const int platz = land->GetRang(verkaeufer.GetId());
                if (platz < 5 ? land->GetRang(kaeufer) == 0 : land->GetRangAbstand(kaeufer, verkaeufer.GetId()) < -5)
                    return true;
            }
        } else if (const CStatistikInternational* const statistik = m_pStatistik) {
            if (p.verkaeuferVorn ? m_iEigenerPlatzInternational < 10
                                 : statistik->GetPlatzDifferenz(kaeufer, verkaeufer.GetId()) < -10)
                return true;
        }
    }
    return willig;
}

void CTransferLogik::WaehleKandidat(const SKandidat& kandidat, CSpieler& spieler, std::int32_t rolle) {
    m_vecGewaehlt.push_back(spieler.GetId());
    m_pTeam->AddTransferkandidat(spieler.GetId());
    m_mapAuswahl[Zahl(spieler.GetMannschaftsteil())][rolle].push_back(kandidat);
    auto& interessenten = m_mapInteressenten[spieler.GetId()];
    interessenten.emplace_back(m_pTeam->GetId(), rolle);
    SRundenstand& stand = m_Rundenstand.Hole(spieler.GetId());
    stand.interessenten = &interessenten;
    m_Rundenstand.Vermerke(spieler.GetId(), stand, CRundenstaende::Interessenten);
}
