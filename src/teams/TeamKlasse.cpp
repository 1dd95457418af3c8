// How rich a team is, and what calibre of player it can attract.

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "game/Logik.h"
#include "spielkern/IPraesident.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLigaEwig.h"
#include "teams/Finanzlage.h"
#include "teams/Renomee.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace {

/// The financial level that a category (1 to 13) in the country gives, for the league levels 0 to 3.
constexpr std::array<std::array<std::uint8_t, 13>, 4> kGrundlage{{
    {2, 2, 2, 2, 2, 2, 2, 3, 4, 4, 5, 6, 6},
    {2, 2, 2, 2, 3, 4, 5, 5, 6, 6, 6, 6, 6},
    {2, 2, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6},
    {3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
}};

struct SBand {
    float min;
    float max;
};
/// By team class and squad role.
constexpr std::array<std::array<SBand, 4>, CTeam::kHoechsteTeamklasse> g_aStaerkebaender{{
    {{{3.5f, 4.5f}, {2.5f, 3.0f}, {1.5f, 2.0f}, {1.0f, 1.0f}}},
    {{{4.5f, 6.0f}, {3.0f, 4.0f}, {2.0f, 2.5f}, {1.0f, 1.5f}}},
    {{{5.5f, 7.0f}, {4.5f, 5.0f}, {2.5f, 4.0f}, {1.0f, 2.0f}}},
    {{{6.5f, 8.0f}, {5.0f, 6.0f}, {3.0f, 4.5f}, {1.5f, 2.5f}}},
    {{{7.5f, 9.0f}, {6.0f, 7.0f}, {3.5f, 5.5f}, {1.5f, 3.0f}}},
    {{{8.5f, 10.0f}, {7.0f, 8.0f}, {4.5f, 6.5f}, {2.5f, 4.0f}}},
    {{{8.5f, 10.0f}, {7.0f, 8.5f}, {5.0f, 6.5f}, {3.0f, 4.5f}}},
    {{{9.5f, 11.0f}, {7.5f, 9.0f}, {5.5f, 7.0f}, {3.5f, 5.0f}}},
    {{{10.5f, 13.0f}, {8.5f, 10.0f}, {6.0f, 8.0f}, {4.0f, 5.5f}}},
    {{{11.5f, 14.0f}, {9.5f, 11.0f}, {6.5f, 9.0f}, {4.5f, 6.0f}}},
    {{{12.5f, 17.0f}, {10.5f, 12.0f}, {8.0f, 10.0f}, {6.0f, 7.5f}}},
    {{{14.5f, 99.0f}, {12.0f, 14.0f}, {9.5f, 11.5f}, {7.0f, 9.0f}}},
}};

int SaisonVorJahren(int jahre) {
    // Asked several times for every team's financial level; the answer changes only with the day.
    struct SMerker {
        std::uint32_t heute = 0;
        std::array<int, 4> saison{};
        std::uint8_t bekannt = 0;
    };
    thread_local SMerker merker;
    const CDatum& heute = Heute();
    if (jahre < 0 || jahre >= static_cast<int>(merker.saison.size())) {
        const CDatum tag = heute - 365 * jahre;
        return tag.GetJahr() - (tag.GetMonat() <= 6 ? 1 : 0);
    }
    if (merker.heute != heute.GetJulianisch()) merker = {heute.GetJulianisch(), {}, 0};
    if (!(merker.bekannt >> jahre & 1)) {
        const CDatum tag = heute - 365 * jahre;
        merker.saison[static_cast<std::size_t>(jahre)] = tag.GetJahr() - (tag.GetMonat() <= 6 ? 1 : 0);
        merker.bekannt = static_cast<std::uint8_t>(merker.bekannt | 1 << jahre);
    }
    return merker.saison[static_cast<std::size_t>(jahre)];
}

/// The first teams of a second league's final tables, for each of the last four seasons that its history holds.
struct SZweitligaErste {
    const CStatistikLigaEwig* statistik = nullptr;
    std::uint64_t stand = 0;
    std::uint32_t heute = 0;
    int anzahl = 0;
    std::array<int, 4> erste{};
};

const SZweitligaErste& ZweitligaErste(const CStatistikLigaEwig& statistik) {
    // Asked for every team's financial level; the answer changes only with the day and with the league's history.
    // Per thread, as a save in the background may read levels too, and on the heap, so that the thread storage
    // holds a pointer: a slot for each league, by its ID.
    using TMerker = std::array<SZweitligaErste, 64>;
    thread_local std::unique_ptr<TMerker> merker;
    if (!merker) merker = std::make_unique<TMerker>();
    SZweitligaErste& e = (*merker)[static_cast<std::uint32_t>(statistik.GetBesitzerId()) % merker->size()];
    const std::uint32_t heute = Heute().GetJulianisch();
    if (e.statistik == &statistik && e.stand == statistik.GetStand() && e.heute == heute) return e;
    e = {&statistik, statistik.GetStand(), heute, std::min(statistik.GetAnzahlSaisons(), 4), {}};
    for (int jahre = 0; jahre < e.anzahl; ++jahre)
        e.erste[static_cast<std::size_t>(jahre)] = statistik.GetErsterImEndstand(SaisonVorJahren(jahre));
    return e;
}

/// A team's financial level, built up step by step.
class CFinanzlage {
public:
    explicit CFinanzlage(const CTeam& team)
        : m_Team(team), m_pVerein(team.GetVereinObjekt()), m_pLand(team.GetLand()),
          m_iStufe(team.GetGespeicherteFinanzlage()) {
        // The renown and the president, read further on, lie somewhere else in memory and depend on nothing read
        // before them: they are asked for first, so that their reads overlap with the country's and the league's.
        if (const CRenomee* renomee = team.Renomee()) renomee->HoleKomponentenVor();
        if (m_pVerein) m_pVerein->HolePraesidentVor();
    }

    int Berechne() {
        if (m_pLand) SetzeGrundlage();
        if (m_pVerein) WerteGeldgeber();
        WerteAnsehen();
        if (m_pLand) WerteZweitligatitel();
        if (m_iStufe < 5 && m_Team.HatSaisonzielUebertroffen(0, true)) HebeBis(5);
        if (m_pVerein) WerteBilanzen();
        return m_iStufe;
    }

    /// Whether the level started from the league and the category, and so not from the stored one.
    bool VonGrundAuf() const { return m_bVonGrundAuf; }

private:
    void HebeBis(int grenze) {
        if (m_iStufe < grenze) ++m_iStufe;
    }

    void SetzeGrundlage() {
        const int liga = m_Team.GetLigaStufe();
        const int kategorie = m_Team.GetVereinsKategorie();
        if (liga < 0 || liga > 3 || (liga == 3 && kategorie == 1 && m_Team.IstAufsteiger())) {
            m_iStufe = 2;
            m_bVonGrundAuf = true;
        } else if (kategorie >= 1 && kategorie <= 13) {
            m_iStufe = kGrundlage[liga][kategorie - 1];
            m_bVonGrundAuf = true;
        }
    }

    void WerteGeldgeber() {
        const IPraesident* praesident = m_pVerein->GetPraesident();
        const int vermoegen = praesident ? praesident->GetPrivatvermoegen() : 0;
        if (vermoegen == 2) HebeBis(4);
        if (vermoegen == 3) HebeBis(6);
        if (vermoegen == 4) m_iStufe = 7;
        if (GetBoerse(m_pVerein)) HebeBis(5);
        const int klasse = m_Team.GetInternationaleKlasse();
        if (klasse == 5) HebeBis(6);
        if (klasse == 6) HebeBis(7);
    }

    void WerteAnsehen() {
        using enum RenomeeKomponente;
        // Asked of every team for every player's wage: the components come from one walk of the reputation.
        constexpr std::array<RenomeeKomponente, 6> kKomponenten{
            FruehereLigen, Reserve14, FrueherErstklassig, International, FrueherZweitklassig, InternationalePokale};
        std::array<int, kKomponenten.size()> punkte{};
        if (const CRenomee* renomee = m_Team.Renomee()) renomee->GetKomponenten(kKomponenten, punkte);
        if (std::any_of(punkte.begin(), punkte.end(), [](int wert) { return wert >= 6; })) HebeBis(6);
        const CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
        const bool dabei = championsLeague && championsLeague->IstTeilnehmer(m_Team.GetId());
        if (dabei) HebeBis(5);
        if ((dabei && m_pLand && m_pLand->IstTopLand()) || punkte[0] > 0) HebeBis(5);
    }

    void WerteZweitligatitel() {
        const CLiga* liga = m_pLand->GetZweiteLiga();
        const CStatistikLigaEwig* statistik = liga ? liga->GetStatistikLigaEwig() : nullptr;
        if (!statistik) return;
        const SZweitligaErste& erste = ZweitligaErste(*statistik);
        int titel = 0;
        bool kuerzlich = false;
        for (int jahre = 0; jahre < erste.anzahl; ++jahre) {
            if (erste.erste[static_cast<std::size_t>(jahre)] != m_Team.GetId()) continue;
            ++titel;
            kuerzlich = kuerzlich || jahre < 3;
        }
        if (kuerzlich) m_iStufe = std::min(m_iStufe + 1, 5);
        if (titel > 1) HebeBis(6);
    }

    void WerteBilanzen() {
        std::int32_t summe = 0;
        for (int jahre = 0; jahre < 3; ++jahre) {
            const std::int64_t neu =
                std::int64_t{summe} + m_pVerein->GetSaisonwert(static_cast<std::uint16_t>(SaisonVorJahren(jahre)));
            if (std::in_range<std::int32_t>(neu)) summe = static_cast<std::int32_t>(neu);
        }
        if (summe > 25000000) HebeBis(5);
        if (summe > 65000000) HebeBis(6);
        if (summe < -60000000 && m_iStufe > 2) --m_iStufe;
    }

    const CTeam& m_Team;
    const CVerein* m_pVerein;
    const CLand* m_pLand;
    int m_iStufe;
    bool m_bVonGrundAuf = false;
};

// Per thread, as a save in the background may read levels too: the number of this thread's outermost living merker,
// 0 while none lives. Each outermost one takes a new number, so that a level kept by an earlier one, or by another
// thread's, is never read; a team keeps its level beside the number it was kept under.
thread_local int g_iFinanzlagenTiefe = 0;
thread_local std::uint32_t g_u32FinanzlageMerker = 0;
std::atomic<std::uint32_t> g_u32LetzterFinanzlageMerker{0};

int MitInternationalerKlasse(int klasse, int international) {
    const auto hebe = [&](int um, int bis) { return klasse < bis ? std::min(klasse + um, bis) : klasse; };
    return international == 3                ? hebe(2, 9)
           : IstEinsVon(international, 4, 5) ? hebe(3, 10)
           : international == 6              ? hebe(4, 11)
                                             : klasse;
}

/// Moves the class by the financial level, and returns what that does to the offset.
float WendeFinanzlageAn(int& klasse, int finanzlage) {
    switch (finanzlage) {
    case 1: --klasse; return klasse > 7 ? -1.5f : klasse >= 5 ? -1.0f : klasse >= 3 ? -0.5f : 0.0f;
    case 2: --klasse; return klasse > 6 ? -1.0f : klasse >= 3 ? -0.5f : 0.0f;
    case 3: --klasse; return -0.5f;
    case 4: --klasse; return 0.0f;
    case 5: klasse -= klasse > 8 ? 1 : 0; return 0.5f;
    case 6: klasse += klasse < 10 ? 1 : 0; return 0.0f;
    case 7: klasse += klasse < 8 ? 2 : 1; return 0.0f;
    default: return 0.0f;
    }
}

/// The richer a team, the greater the success it takes to add anything.
float Erfolgsbonus(const CTeam& team, const CLiga& liga, int klasse, int finanzlage) {
    const CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    const CPokal* uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    if (championsLeague && championsLeague->GetTitelverteidiger() == team.GetId()) return klasse <= 10 ? 1.0f : 0.5f;
    if (team.IstAufsteiger()) return -0.5f;
    if (finanzlage == 7) return 0.0f;
    if (uefaCup && uefaCup->GetTitelverteidiger() == team.GetId()) return klasse <= 9 ? 1.0f : 0.5f;
    if (finanzlage == 6) return 0.0f;
    if (championsLeague && championsLeague->IstTeilnehmer(team.GetId())) return klasse <= 7 ? 1.0f : 0.5f;
    const int platz = static_cast<std::int8_t>(team.GetPlatzVorsaison());
    return platz < 4 || (finanzlage != 5 && platz < liga.GetAnzahlTeams() / 2) ? 0.5f : 0.0f;
}

} // namespace

int CTeam::GetVereinsKategorie() const {
    const CLand* land = GetLand();
    return land ? land->GetRenommeeKlasseVon(GetId()) : 1;
}

int CTeam::GetInternationaleKlasse() const {
    const CStatistikInternational* statistik = GetStatistikInternational();
    return statistik ? statistik->GetVereinsklasse(GetId()) : 1;
}

CFinanzlageMerker::CFinanzlageMerker() {
    if (g_iFinanzlagenTiefe++ > 0) return;
    std::uint32_t nummer = ++g_u32LetzterFinanzlageMerker;
    if (nummer == 0) nummer = ++g_u32LetzterFinanzlageMerker;
    g_u32FinanzlageMerker = nummer;
}

CFinanzlageMerker::~CFinanzlageMerker() {
    if (--g_iFinanzlagenTiefe == 0) g_u32FinanzlageMerker = 0;
}

thread_local int g_iAngesehen = 0;

CNurAngesehen::CNurAngesehen() { ++g_iAngesehen; }
CNurAngesehen::~CNurAngesehen() { --g_iAngesehen; }

std::uint8_t CTeam::Finanzlage() const {
    if (g_iAngesehen > 0) return GetFinanzlage();
    std::uint8_t lage = 0;
    if (const std::uint32_t merker = g_u32FinanzlageMerker; merker != 0 && m_u32FinanzlageMerker == merker) {
        lage = m_u8GemerkteFinanzlage;
    } else {
        CFinanzlage rechnung(*this);
        lage = static_cast<std::uint8_t>(rechnung.Berechne());
        if (merker != 0 && rechnung.VonGrundAuf()) {
            m_u8GemerkteFinanzlage = lage;
            m_u32FinanzlageMerker = merker;
        }
    }
    // The level moves on from its stored value, and every reading may move it: the clients must start from the
    // server's value, or their clubs' estimated capital drifts away from the server's.
    if (lage != m_u8Finanzklasse) {
        m_u8Finanzklasse = lage;
        const_cast<CTeam*>(this)->MarkChanged();
    }
    return lage;
}

// A front end's look moves nothing: the level moves on from its stored value only when the game reads it, so that
// how often and when the front end looks changes neither the team's level nor the savegame.
std::uint8_t CTeam::GetFinanzlage() const {
    if (IstFinanzlageGemerkt()) return m_u8GemerkteFinanzlage;
    CFinanzlage rechnung(*this);
    return static_cast<std::uint8_t>(rechnung.Berechne());
}

bool CTeam::IstFinanzlageGemerkt() const {
    const std::uint32_t merker = g_u32FinanzlageMerker;
    return merker != 0 && m_u32FinanzlageMerker == merker;
}

FinanzklasseTyp CTeam::GetFinanzklasse() const {
    const int lage = Finanzlage();
    return static_cast<FinanzklasseTyp>(lage >= 1 && lage <= 7 ? lage - 1 : 0);
}

int CTeam::GetKaderzusammensetzungWert(MannschaftsteilTyp teil) const {
    return IstMannschaftsteil(teil) ? GetZusammensetzung().m_aTeile[Zahl(teil)].m_u8Max : 0;
}

int CTeam::GetKaderzusammensetzungMin(MannschaftsteilTyp teil) const {
    return IstMannschaftsteil(teil) ? GetZusammensetzung().m_aTeile[Zahl(teil)].m_u8Min : 0;
}

CTeam::STeamklasse CTeam::BerechneTeamklasse(bool speichern) const {
    const CLand* land = GetLand();
    const CLiga* liga = GetLigaObjekt();
    int klasse = 1;
    float offset = 0;
    if (land && liga) {
        const int finanzlage = speichern ? Finanzlage() : GetFinanzlage();
        klasse = MitInternationalerKlasse(CLiga::GetLigaQualitaet(liga->GetStufe(), land->GetTyp()),
                                          GetInternationaleKlasse());
        offset = WendeFinanzlageAn(klasse, finanzlage);
        offset += Erfolgsbonus(*this, *liga, klasse, finanzlage);
    } else if (land) {
        klasse = CLiga::GetLigaQualitaet(land->GetTiefsteLigaStufe(), land->GetTyp()) - 1;
    }
    return {static_cast<std::uint8_t>(std::clamp(klasse, 1, int{kHoechsteTeamklasse})), offset};
}

std::uint8_t CTeam::Teamklasse() const {
    if (m_u8Teamklasse != 0) return m_u8Teamklasse;
    if (g_iAngesehen > 0) return GetTeamklasse();
    const STeamklasse berechnet = BerechneTeamklasse(true);
    m_u8Teamklasse = berechnet.klasse;
    m_f32Teamklassenoffset = berechnet.offset;
    // Kept from the first reading until the season starts: the clients take the server's, read when it was read.
    const_cast<CTeam*>(this)->MarkChanged();
    return m_u8Teamklasse;
}

// The class is kept from the game's first reading of a season; a front end that looks before it sees the class
// worked out now, and keeps nothing, so that its look does not fix the class at its own moment.
std::uint8_t CTeam::GetTeamklasse() const {
    return m_u8Teamklasse != 0 ? m_u8Teamklasse : BerechneTeamklasse(false).klasse;
}

// While the game only looks, a class that the game has not read this season is worked out now with its offset and
// kept by neither: the offset stored beside it belongs to the class of an earlier reading, last season's as a rule.
CTeam::STeamklasse CTeam::GeleseneTeamklasse() const {
    if (m_u8Teamklasse == 0 && g_iAngesehen > 0) return BerechneTeamklasse(false);
    Teamklasse();
    return {m_u8Teamklasse, m_f32Teamklassenoffset};
}

float CTeam::OffsetOhneKlasse() const {
    return g_iAngesehen > 0 ? BerechneTeamklasse(false).offset : m_f32Teamklassenoffset;
}

void CTeam::Staerkeband(int rolle, float& min, float& max) const {
    BandDerKlasse(GeleseneTeamklasse(), rolle, min, max);
}

void CTeam::GetStaerkeband(int rolle, float& min, float& max) const {
    BandDerKlasse(m_u8Teamklasse != 0 ? STeamklasse{m_u8Teamklasse, m_f32Teamklassenoffset} : BerechneTeamklasse(false),
                  rolle, min, max);
}

void CTeam::BandDerKlasse(const STeamklasse& klasse, int rolle, float& min, float& max) {
    if (klasse.klasse <= g_aStaerkebaender.size() && rolle >= KaderRolle::Superstar &&
        rolle <= KaderRolle::Ergaenzungsspieler) {
        min = g_aStaerkebaender[klasse.klasse - 1][rolle].min;
        max = g_aStaerkebaender[klasse.klasse - 1][rolle].max;
    }
    min += klasse.offset;
    max += klasse.offset;
}

void CTeam::Klassenband(int rolle, float& min, float& max) const {
    BandDerKlasse({GeleseneTeamklasse().klasse, 0.0f}, rolle, min, max);
}

std::int32_t CTeam::KaderRolleBei(float staerke) const {
    // From the strongest role down, each band read only when the strength has not reached the one above. The bands
    // measure the strength less the class offset: adding the offset to the bounds instead rounds differently.
    const STeamklasse klasse = GeleseneTeamklasse();
    const std::array<SBand, 4>& baender = g_aStaerkebaender[static_cast<std::size_t>(klasse.klasse) - 1];
    const float abstand = staerke - klasse.offset;
    const auto von = [&](std::int32_t rolle) { return baender[static_cast<std::size_t>(rolle)].min; };
    const auto bis = [&](std::int32_t rolle) { return baender[static_cast<std::size_t>(rolle)].max; };
    if (abstand >= von(KaderRolle::Superstar)) return KaderRolle::Superstar;
    if (abstand >= von(KaderRolle::Topspieler) && abstand <= bis(KaderRolle::Topspieler)) return KaderRolle::Topspieler;
    if (abstand >= von(KaderRolle::Kaderspieler) && abstand <= bis(KaderRolle::Kaderspieler))
        return KaderRolle::Kaderspieler;
    if (abstand <= bis(KaderRolle::Ergaenzungsspieler)) return KaderRolle::Ergaenzungsspieler;
    return KaderRolle::Keine;
}

void CTeam::GetStaerkebereich(float& min, float& max, bool saisonwechsel) const {
    const CNurAngesehen angesehen;
    Staerkebereich(min, max, saisonwechsel);
}

void CTeam::Staerkebereich(float& min, float& max, bool saisonwechsel) const {
    const CLand* land = GetLand();
    const CVerein* verein = GetVereinObjekt();
    min = max = 0;
    if (!land) return;
    int finanzstufe = verein ? verein->FinanzStufe() : 3;
    int stufe = GetLigaStufe();
    const AufAbstiegTyp wechsel = saisonwechsel ? GetAufAbstieg() : AufAbstiegTyp::Geblieben;
    if (!GetLigaObjekt()) {
        if (wechsel == AufAbstiegTyp::Aufgestiegen) stufe = land->GetUntersteLigaStufe();
    } else if (wechsel == AufAbstiegTyp::Aufgestiegen) {
        stufe = std::max(stufe - 1, 0);
        if (IstProfiteam()) finanzstufe = std::max(finanzstufe - 1, 1);
    } else if (wechsel == AufAbstiegTyp::Abgestiegen) {
        stufe = stufe == 3 ? KEINE_LIGASTUFE : stufe + 1;
        if (IstProfiteam()) finanzstufe = std::min(finanzstufe + 1, 5);
    }

    if (stufe == KEINE_LIGASTUFE)
        land->GetLigaNiveauSkaliert(nullptr, &min, &max, IstAmateurteam());
    else
        land->GetLigaNiveau(stufe, &min, &max);
    if (verein) {
        min *= GetFinanzFaktorFuerStufe(finanzstufe);
        max *= GetFinanzFaktorFuerStufe(finanzstufe);
    }
}
