#include "world/Tabelle.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace {

constexpr int LETZTE_MINUTE_ERSTE_HALBZEIT = 46;

/// Whether the first team ranks before the second; nothing when a criterion cannot tell them apart.
using Urteil = std::optional<bool>;

Urteil Mehr(int a, int b) { return a != b ? Urteil(a > b) : std::nullopt; }

Urteil NachMenschlichemManager(const CTeam& a, const CTeam& b) {
    const CVerein* vereinA = a.GetVereinObjekt();
    const CVerein* vereinB = b.GetVereinObjekt();
    return vereinA && vereinB ? Mehr(!vereinA->IstComputer(), !vereinB->IstComputer()) : std::nullopt;
}

Urteil NachVorsaison(const CTeam& a, const CTeam& b) {
    const int ligaIdA = a.GetLigaIdVorsaison();
    const int ligaIdB = b.GetLigaIdVorsaison();
    if (const Urteil urteil = Mehr(ligaIdA != -1, ligaIdB != -1)) return urteil;
    if (ligaIdA != -1) {
        if (ligaIdA == ligaIdB) return a.GetPlatzVorsaison() < b.GetPlatzVorsaison();
        const CLiga* ligaA = Finde<CLiga>(ligaIdA);
        const CLiga* ligaB = Finde<CLiga>(ligaIdB);
        if (!ligaA || !ligaB) return std::nullopt;
        if (const Urteil urteil = Mehr(ligaB->GetStufe(), ligaA->GetStufe())) return urteil;
    }
    return NachMenschlichemManager(a, b);
}

/// By the two teams' matches in the current round of the Champions League: goals, then away goals.
Urteil NachDirektemVergleich(int a, int b) {
    const CPokal* pokal = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    if (!pokal) return std::nullopt;
    int heimA = 0, auswaertsA = 0, heimB = 0, auswaertsB = 0;
    for (int n = 0;
         const ISpielbericht* spiel = GetSpielberichte().FindPokalSpiel(pokal->GetId(), pokal->GetAktuelleRunde(), n);
         ++n) {
        if (spiel->GetTeam1Id() == a && spiel->GetTeam2Id() == b) {
            heimA = spiel->GetToreTeam1();
            auswaertsB = spiel->GetToreTeam2();
        } else if (spiel->GetTeam1Id() == b && spiel->GetTeam2Id() == a) {
            heimB = spiel->GetToreTeam1();
            auswaertsA = spiel->GetToreTeam2();
        }
    }
    const Urteil urteil = Mehr(heimA + auswaertsA, heimB + auswaertsB);
    return urteil ? urteil : Mehr(auswaertsA, auswaertsB);
}

bool StehtVor(const CTeamTabellendaten& a, const CTeamTabellendaten& b, TabellenAnsicht ansicht, SortierModus modus) {
    if (ansicht == TabellenAnsicht::Kaderstaerke) {
        const CTeam* teamA = a.GetTeamObjekt();
        const CTeam* teamB = b.GetTeamObjekt();
        return teamA && (!teamB || teamA->GetKaderstaerke() > teamB->GetKaderstaerke());
    }
    const bool direkt = modus == SortierModus::DirekterVergleich;
    Urteil urteil = Mehr(a.GetPunkte(ansicht), b.GetPunkte(ansicht));
    if (!urteil && direkt) urteil = NachDirektemVergleich(a.GetTeamId(), b.GetTeamId());
    if (!urteil && modus == SortierModus::ToreVorDifferenz) urteil = Mehr(a.GetTore(ansicht), b.GetTore(ansicht));
    if (!urteil) urteil = Mehr(a.GetTordifferenz(ansicht), b.GetTordifferenz(ansicht));
    if (!urteil) urteil = Mehr(a.GetTore(ansicht), b.GetTore(ansicht));
    if (urteil) return *urteil;
    const CTeam* teamA = a.GetTeamObjekt();
    const CTeam* teamB = b.GetTeamObjekt();
    if (teamA && teamB) urteil = direkt ? NachMenschlichemManager(*teamA, *teamB) : NachVorsaison(*teamA, *teamB);
    return urteil.value_or(a.GetTeamId() < b.GetTeamId());
}

/// The tie-breakers can go in circles among three teams, which an insertion sort survives and a library sort may not.
void SortiereStabil(std::span<CTeamTabellendaten> zeilen, TabellenAnsicht ansicht, SortierModus modus) {
    for (auto zeile = zeilen.begin(); zeile != zeilen.end(); ++zeile) {
        auto platz = zeile;
        while (platz != zeilen.begin() && StehtVor(*zeile, platz[-1], ansicht, modus)) --platz;
        std::rotate(platz, zeile, zeile + 1);
    }
}

int IndexVon(const std::vector<CTeamTabellendaten>& zeilen, int teamId) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].GetTeamId() == teamId) return static_cast<int>(i);
    }
    return -1;
}

int IndexVon(const std::vector<int>& teams, int teamId) {
    const auto gefunden = std::ranges::find(teams, teamId);
    return gefunden == teams.end() ? -1 : static_cast<int>(gefunden - teams.begin());
}

SHistorischeZeile Archiviere(const CTeamTabellendaten* zeile) {
    if (!zeile) return {};
    const STabellenwerte& w = zeile->GetWerte();
    return {zeile->GetTeamId(), w.m_u8Siege,      w.m_u8Unentschieden, w.m_u8Niederlagen,
            w.m_i16Tore,        w.m_i16Gegentore, w.m_i16Punkte};
}

} // namespace

CTeam* CTeamTabellendaten::GetTeamObjekt() const { return AlsKlasse<CTeam>(Verwaltung<CKader>().MitId(m_iTeamId)); }

ITeam* CTeamTabellendaten::GetTeam() const { return GetTeamObjekt(); }

const STabellenwerte& CTeamTabellendaten::GetWerte(TabellenAnsicht ansicht) const {
    static constexpr STabellenwerte KEINE{};
    if (IstEinsVon(ansicht, TabellenAnsicht::Unsortiert, TabellenAnsicht::Kaderstaerke))
        return m_aWerte[Zahl(TabellenAnsicht::Gesamt)];
    return static_cast<std::size_t>(ansicht) < m_aWerte.size() ? m_aWerte[Zahl(ansicht)] : KEINE;
}

void CTeamTabellendaten::SetWerte(TabellenAnsicht ansicht, const STabellenwerte& werte) {
    if (static_cast<std::size_t>(ansicht) < m_aWerte.size()) m_aWerte[Zahl(ansicht)] = werte;
}

void CTeamTabellendaten::AddErgebnis(TabellenAnsicht ansicht, int tore, int gegentore, int siegpunkte,
                                     int remispunkte) {
    STabellenwerte werte = GetWerte(ansicht);
    // A savegame's row may stand at the top of a count: it stays there, where a leader's goals or points would wrap
    // to the bottom of the table.
    AddiereBegrenzt(werte.m_i16Tore, tore);
    AddiereBegrenzt(werte.m_i16Gegentore, gegentore);
    AddiereBegrenzt(tore > gegentore    ? werte.m_u8Siege
                    : tore == gegentore ? werte.m_u8Unentschieden
                                        : werte.m_u8Niederlagen,
                    1);
    AddiereBegrenzt(werte.m_i16Punkte, tore > gegentore ? siegpunkte : tore == gegentore ? remispunkte : 0);
    SetWerte(ansicht, werte);
}

void CTeamTabellendaten::HalbierePunkte() {
    for (STabellenwerte& werte : m_aWerte)
        werte = {.m_i16Punkte = static_cast<std::int16_t>((werte.m_i16Punkte + 1) >> 1)};
}

void CTeamTabellendaten::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, SpielstandTag::TeamTabellendaten, m_iTeamId, m_aWerte);
}

void CTeamTabellendaten::Load(CSpielstand* spielstand) {
    if (spielstand->ReadTag(SpielstandTag::TeamTabellendaten)) Lies(spielstand, m_iTeamId, m_aWerte);
}

CTabelle* CTabelle::Create() {
    CTabelle* tabelle = Verwaltung<CTabelle>().AddNew(std::make_unique<CTabelle>());
    tabelle->MarkChanged();
    return tabelle;
}

namespace {

thread_local int t_iTabellenMerkerTiefe = 0;
/// The number of the outermost living merker on this thread; each takes a new one, so that orders kept under an
/// earlier one are never read.
thread_local std::uint32_t t_u32TabellenMerker = 0;
thread_local std::uint32_t t_u32LetzterTabellenMerker = 0;

/// Only the game's thread changes or sorts the tables, and so moves this; the save thread only reads them.
std::uint64_t g_u64TabellenStand = 1;

} // namespace

std::uint64_t CTabelle::Stand() { return g_u64TabellenStand; }

namespace {

thread_local int t_iSpielArbeit = 0;
thread_local bool t_bGearbeitet = false;
/// The front end's answers to signals under way on this thread, also on the save thread, which sends some.
thread_local int t_iAntworten = 0;

} // namespace

CSpielArbeit::CSpielArbeit() { ++t_iSpielArbeit; }
CSpielArbeit::~CSpielArbeit() {
    if (--t_iSpielArbeit == 0) t_bGearbeitet = true;
}
bool CSpielArbeit::FrontendSieht() { return t_iSpielArbeit == 0 && (t_bGearbeitet || t_iAntworten > 0); }
void CSpielArbeit::Vergiss() { t_bGearbeitet = false; }
CSpielArbeit::CAntwort::CAntwort() : m_iTiefe(std::exchange(t_iSpielArbeit, 0)) { ++t_iAntworten; }
CSpielArbeit::CAntwort::~CAntwort() {
    --t_iAntworten;
    t_iSpielArbeit = m_iTiefe;
}

CTabellenMerker::CTabellenMerker() {
    if (t_iTabellenMerkerTiefe++ > 0) return;
    if (++t_u32LetzterTabellenMerker == 0) ++t_u32LetzterTabellenMerker;
    t_u32TabellenMerker = t_u32LetzterTabellenMerker;
}

CTabellenMerker::~CTabellenMerker() {
    if (--t_iTabellenMerkerTiefe == 0) t_u32TabellenMerker = 0;
}

std::uint32_t CTabellenMerker::Nummer() { return t_u32TabellenMerker; }

void CTabelle::MarkiereGeaendert() {
    // Every change of a row or of the mode passes here.
    m_u64Inhalt = ++g_u64TabellenStand;
    for (auto& ansicht : m_aGemerkt)
        for (SGemerkteSortierung& gemerkt : ansicht) gemerkt.merker = 0;
    if (!m_bTemporaer) MarkChanged();
}

void CTabelle::SetSortierModus(SortierModus modus) {
    m_iSortierModus = modus;
    m_iAnsicht = TabellenAnsicht::Unsortiert;
    MarkiereGeaendert();
}

void CTabelle::SetSaisonKennung(int kennung) {
    m_iSaisonKennung = kennung;
    MarkiereGeaendert();
}

void CTabelle::Init(const std::vector<int>& teamIds) {
    m_viSlotTeam = teamIds;
    m_vecZeilen = std::vector<CTeamTabellendaten>(teamIds.begin(), teamIds.end());
    MerkeZeilenTeams();
    m_iAnsicht = TabellenAnsicht::Unsortiert;
    MarkiereGeaendert();
}

void CTabelle::MerkeZeilenTeams() {
    m_viZeilenTeams.resize(m_vecZeilen.size());
    for (std::size_t platz = 0; platz < m_vecZeilen.size(); ++platz)
        m_viZeilenTeams[platz] = m_vecZeilen[platz].GetTeamId();
}

void CTabelle::Leeren() {
    m_iSaisonKennung = -1;
    m_iSortierModus = SortierModus::Normal;
    Init({});
}

void CTabelle::AddSpiel(const CSpielbericht* bericht, int minute) {
    using enum TabellenAnsicht;
    const int pause = minute > 0 ? std::min(minute, LETZTE_MINUTE_ERSTE_HALBZEIT) : LETZTE_MINUTE_ERSTE_HALBZEIT;
    const int teams[] = {bericht->GetTeam1Id(), bericht->GetTeam2Id()};
    const int tore[] = {bericht->GetToreTeam1(minute), bericht->GetToreTeam2(minute)};
    const int halbzeit[] = {bericht->GetHalbzeittoreTeam1(pause), bericht->GetHalbzeittoreTeam2(pause)};
    for (const int seite : {0, 1}) {
        const int index = IndexVon(m_viZeilenTeams, teams[seite]);
        if (index < 0) continue;
        CTeamTabellendaten* zeile = &m_vecZeilen[index];
        const int gegner = 1 - seite;
        const auto werte = [&](TabellenAnsicht ansicht, int eigene, int fremde) {
            zeile->AddErgebnis(ansicht, eigene, fremde, bericht->GetPunkteSieg(), bericht->GetPunkteRemis());
        };
        werte(Gesamt, tore[seite], tore[gegner]);
        werte(seite == 0 ? Heim : Auswaerts, tore[seite], tore[gegner]);
        werte(bericht->IsUnentschiedenMoeglich() ? Hinrunde : Rueckrunde, tore[seite], tore[gegner]);
        werte(ErsteHalbzeit, halbzeit[seite], halbzeit[gegner]);
        werte(ZweiteHalbzeit, tore[seite] - halbzeit[seite], tore[gegner] - halbzeit[gegner]);
    }
    m_iAnsicht = Unsortiert;
    MarkiereGeaendert();
}

void CTabelle::SetZeile(const CTeamTabellendaten& zeile) {
    // The row keeps its team, so the teams kept beside the rows stay as they are.
    const int index = IndexVon(m_viZeilenTeams, zeile.GetTeamId());
    if (index < 0) return;
    m_vecZeilen[index] = zeile;
    m_iAnsicht = TabellenAnsicht::Unsortiert;
    MarkiereGeaendert();
}

std::array<CTabelle::SGemerkteSortierung, 2>* CTabelle::GemerkteSortierungen(TabellenAnsicht ansicht) const {
    // Under a merker the same rows in the same order sort to the same order: the rows' values and everything the
    // tie-breakers read stay as they are while it lives. The direct comparison reads the day's cup results, which a
    // forfeit can set, so those tables are always sorted.
    const std::uint32_t merker = CTabellenMerker::Nummer();
    return merker != 0 && ansicht >= TabellenAnsicht::Gesamt && ansicht < TabellenAnsicht::Kaderstaerke &&
                   m_iSortierModus != SortierModus::DirekterVergleich
               ? &m_aGemerkt[Zahl(ansicht)]
               : nullptr;
}

const CTabelle::SGemerkteSortierung* CTabelle::GemerkteSortierung(TabellenAnsicht ansicht) const {
    const std::array<SGemerkteSortierung, 2>* gemerkte = GemerkteSortierungen(ansicht);
    if (!gemerkte) return nullptr;
    const std::uint32_t merker = CTabellenMerker::Nummer();
    for (const SGemerkteSortierung& gemerkt : *gemerkte) {
        if (gemerkt.merker == merker && gemerkt.vorher == m_viZeilenTeams) return &gemerkt;
    }
    return nullptr;
}

void CTabelle::SortiereZeilen(std::vector<CTeamTabellendaten>& zeilen, TabellenAnsicht ansicht) const {
    if (ansicht > TabellenAnsicht::Kaderstaerke) return;
    if (const SGemerkteSortierung* gemerkt = GemerkteSortierung(ansicht)) {
        // Every team's places in five views lead here many times a day: the rows go through a buffer kept on the
        // thread instead of one made for each call.
        thread_local std::vector<CTeamTabellendaten> vorher;
        vorher.assign(zeilen.begin(), zeilen.end());
        for (std::size_t platz = 0; platz < zeilen.size(); ++platz) zeilen[platz] = vorher[gemerkt->herkunft[platz]];
        return;
    }

    std::array<SGemerkteSortierung, 2>* const gemerkte = GemerkteSortierungen(ansicht);
    std::vector<int> vorher;
    if (gemerkte) vorher = m_viZeilenTeams;
    const std::size_t gruppe = m_iSortierModus == SortierModus::Paarweise ? 2 : zeilen.size();
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += gruppe)
        SortiereStabil(std::span(zeilen).subspan(i, gruppe), ansicht, m_iSortierModus);
    if (!gemerkte) return;

    // Where each row came from, told by its team; a table that holds a team twice is not kept.
    std::vector<std::uint32_t> herkunft(zeilen.size());
    for (std::size_t platz = 0; platz < zeilen.size(); ++platz) {
        const auto erster = std::find(vorher.begin(), vorher.end(), zeilen[platz].GetTeamId());
        if (erster == vorher.end() || std::find(erster + 1, vorher.end(), *erster) != vorher.end()) return;
        herkunft[platz] = static_cast<std::uint32_t>(erster - vorher.begin());
    }
    // A new order takes the place of one from an earlier merker, else of the first.
    const std::uint32_t merker = CTabellenMerker::Nummer();
    SGemerkteSortierung& neu = (*gemerkte)[(*gemerkte)[0].merker == merker && (*gemerkte)[1].merker != merker];
    neu = {merker, std::move(vorher), std::move(herkunft)};
}

void CTabelle::StelleUm(std::span<const std::uint32_t> herkunft, TabellenAnsicht ansicht, std::uint64_t schritte) {
    g_u64TabellenStand += schritte;
    m_iAnsicht = ansicht;
    if (herkunft.empty()) return;
    thread_local std::vector<CTeamTabellendaten> vorher;
    vorher.assign(m_vecZeilen.begin(), m_vecZeilen.end());
    for (std::size_t platz = 0; platz < m_vecZeilen.size(); ++platz) m_vecZeilen[platz] = vorher[herkunft[platz]];
    MerkeZeilenTeams();
}

void CTabelle::Sortiere(TabellenAnsicht ansicht) {
    if (ansicht == m_iAnsicht) return;
    ++g_u64TabellenStand;
    m_iAnsicht = ansicht;
    if (m_iSortierModus == SortierModus::Unsortiert) return;
    SortiereZeilen(m_vecZeilen, ansicht);
    MerkeZeilenTeams();
}

std::vector<CTeamTabellendaten> CTabelle::GetZeilenSortiert(TabellenAnsicht ansicht) const {
    std::vector<CTeamTabellendaten> zeilen = m_vecZeilen;
    if (ansicht != m_iAnsicht && m_iSortierModus != SortierModus::Unsortiert) SortiereZeilen(zeilen, ansicht);
    return zeilen;
}

ITeamTabellendaten* CTabelle::GetZeile(int platz, TabellenAnsicht ansicht) const {
    if (platz < 0 || platz >= GetAnzahlZeilen()) return nullptr;
    // The table's own row that a sorted copy has at that place: it stays the caller's while the table is unchanged,
    // whichever rows of other tables are asked meanwhile and on whichever thread. A table that holds a team twice
    // gives one of its rows with the same values, which reads the same.
    std::vector<CTeamTabellendaten> kopie = m_vecZeilen;
    SortiereZeilen(kopie, ansicht);
    const auto zeile = std::find(m_vecZeilen.begin(), m_vecZeilen.end(), kopie[platz]);
    return const_cast<CTeamTabellendaten*>(&*zeile);
}

int CTabelle::GetPlatz(int teamId, TabellenAnsicht ansicht) const {
    // Sorting moves the rows but never adds one.
    const int jetzt = IndexVon(m_viZeilenTeams, teamId);
    if (jetzt < 0) return -1;
    if (ansicht <= TabellenAnsicht::Kaderstaerke) {
        if (const SGemerkteSortierung* gemerkt = GemerkteSortierung(ansicht)) {
            const auto platz = std::find(gemerkt->herkunft.begin(), gemerkt->herkunft.end(), jetzt);
            return static_cast<int>(platz - gemerkt->herkunft.begin());
        }
    }
    std::vector<CTeamTabellendaten> kopie = m_vecZeilen;
    SortiereZeilen(kopie, ansicht);
    return IndexVon(kopie, teamId);
}

int CTabelle::GetPlatz(int teamId, TabellenAnsicht ansicht) {
    if (CSpielArbeit::FrontendSieht()) return IndexVon(GetZeilenSortiert(ansicht), teamId);
    Sortiere(ansicht);
    return IndexVon(m_viZeilenTeams, teamId);
}

const CTeamTabellendaten* CTabelle::GetZeile(int platz, TabellenAnsicht ansicht) {
    if (platz < 0 || platz >= GetAnzahlZeilen()) return nullptr;
    if (CSpielArbeit::FrontendSieht()) return GetZeileOhneSortieren(platz, ansicht);
    Sortiere(ansicht);
    return &m_vecZeilen[platz];
}

int CTabelle::GetTeamIdAufPlatz(int platz, TabellenAnsicht ansicht) {
    if (platz < 0 || platz >= GetAnzahlZeilen()) return -1;
    if (CSpielArbeit::FrontendSieht()) return GetZeilenSortiert(ansicht)[static_cast<std::size_t>(platz)].GetTeamId();
    Sortiere(ansicht);
    return m_viZeilenTeams[platz];
}

CTeam* CTabelle::GetTeamAufPlatz(int platz, TabellenAnsicht ansicht) {
    return Finde<CTeam>(GetTeamIdAufPlatz(platz, ansicht));
}

const CTeamTabellendaten* CTabelle::GetZeileOhneSortieren(int platz, TabellenAnsicht ansicht) const {
    if (platz < 0 || platz >= GetAnzahlZeilen()) return nullptr;
    return GetZeileByTeam(GetZeilenSortiert(ansicht)[static_cast<std::size_t>(platz)].GetTeamId());
}

const CTeamTabellendaten* CTabelle::GetZeileByTeam(int teamId) const {
    const int index = IndexVon(m_viZeilenTeams, teamId);
    return index >= 0 ? &m_vecZeilen[index] : nullptr;
}

int CTabelle::GetTeamIdVonSlot(int slot) const {
    return static_cast<std::size_t>(slot) < m_viSlotTeam.size() ? m_viSlotTeam[slot] : -1;
}

bool CTabelle::SindTeamsMoeglich() const {
    // A slot plays its team's fixtures and a row gives its team's place, which promotes and relegates it. A team named
    // by its place among the squads would play and move in another's stead, a national squad in a club's, and a team
    // in two slots against itself. A team that has gone plays no more.
    const auto moeglich = [](const std::vector<int>& ids) {
        std::vector<int> teams;
        teams.reserve(ids.size());
        for (const int id : ids) {
            if (id == -1) continue;
            const CTeam* const team = Finde<CTeam>(id);
            if (team && (team->GetId() != id || team->GetKaderKlasse() != KaderKlasse::Vereinsteam)) return false;
            teams.push_back(id);
        }
        std::ranges::sort(teams);
        return std::ranges::adjacent_find(teams) == teams.end();
    };
    return moeglich(m_viSlotTeam) && moeglich(m_viZeilenTeams);
}

template <class Archiv>
void CTabelle::Felder(Archiv& a) {
    // A row record and the team ID of its slot.
    constexpr std::size_t BYTES_JE_TEAM = 75 + 4;
    a.Tag(SpielstandTag::Tabelle);
    a(m_iId, m_iSaisonKennung);
    const std::size_t teams = a.Anzahl(m_vecZeilen.size(), BYTES_JE_TEAM);
    m_vecZeilen.resize(teams);
    m_viSlotTeam.resize(teams, -1);
    a(m_iAnsicht, m_iSortierModus);
    for (CTeamTabellendaten& zeile : m_vecZeilen) a(zeile);
    for (int& teamId : m_viSlotTeam) a(teamId);
    if constexpr (Archiv::LIEST) MerkeZeilenTeams();
}

void CTabelle::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CTabelle::Load(CSpielstand* spielstand) {
    m_u64Inhalt = ++g_u64TabellenStand;
    CLeser a(spielstand);
    Felder(a);
}

CTabelleHistorisch::CTabelleHistorisch(const CLiga* liga) {
    using enum TabellenArt;
    for (const TabellenArt art : {Haupt, GruppeA, GruppeB, Relegation}) {
        CTabelle* tabelle = liga->GetTabelle(art);
        if (!tabelle) continue;
        auto& zeilen = m_mapTabellen[art];
        for (int platz = 0; platz < tabelle->GetAnzahlZeilen(); ++platz)
            zeilen.push_back(Archiviere(tabelle->GetZeile(platz)));
    }
    auto& endstand = m_mapTabellen[Endstand];
    for (int slot = 0; slot < liga->GetAnzahlPlatzierungen(); ++slot)
        endstand.push_back(Archiviere(liga->GetPlatzierungZeile(slot)));
}

const std::vector<SHistorischeZeile>* CTabelleHistorisch::GetTabelle(TabellenArt art) const {
    const auto eintrag = m_mapTabellen.find(art);
    return eintrag != m_mapTabellen.end() ? &eintrag->second : nullptr;
}

void CTabelleHistorisch::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, SpielstandTag::TabelleHistorisch, m_mapTabellen);
}

void CTabelleHistorisch::Load(CSpielstand* spielstand) {
    if (spielstand->ReadTag(SpielstandTag::TabelleHistorisch)) Lies(spielstand, m_mapTabellen);
}
