#include "match/Aufstellungsassistent.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "events/EreignisSpielberechnung.h"
#include "foundation/Arbeitslisten.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Assistent = CAufstellungsassistent;
using enum AufstellungsModus;

namespace {

constexpr int kBankstaerke = 7;

CUser* GetBesitzer(const CTeam* team) {
    const CVerein* verein = team->GetVereinObjekt();
    return verein && verein->IstEigenerVereinDesBesitzers() ? GetUser(verein->GetVereinsBesitzer()) : nullptr;
}

bool IstDeutsch(const CTeam* team) { return team->GetLand() && team->GetLand()->GetTyp() == LaenderTyp::GER; }

/// Stable, for the few players of a squad: the order of a stable sort, without the buffer it takes.
template <class T, class Vor>
void SortiereStabil(std::vector<T>& werte, Vor vor) {
    for (std::size_t i = 1; i < werte.size(); ++i) {
        T eintrag = std::move(werte[i]);
        std::size_t j = i;
        for (; j > 0 && vor(eintrag, werte[j - 1]); --j) werte[j] = std::move(werte[j - 1]);
        werte[j] = std::move(eintrag);
    }
}

/// The higher value goes first.
double Eignung(const CSpieler& s, AufstellungsModus modus) {
    switch (modus) {
    case WenigsteEinsaetze: return -s.GetEinsatzQuote();
    case SchlechtesteForm: return -s.GetForm();
    case BesteForm: return s.GetForm();
    case Kondition: return s.GetKondition();
    case Frische: return s.GetFrische();
    case Fitness: return s.GetEinsatzFitness();
    case HoechsteMotivation: return s.GetMotivation();
    case NiedrigsteMotivation: return -s.GetMotivation();
    case Juengste: return s.GetGeburtsdatum();
    case Erfahrenste: return s.GetErfahrungsfaktorNaechstesSpiel() * 1e8 + s.GetGeburtsdatum();
    case BesteElf:
    case NurStammpositionen:
    case BankMitReservisten: return s.GetAktuelleStaerke();
    default: return -s.GetId();
    }
}

constexpr float kVergeben = -std::numeric_limits<float>::infinity();

#if defined(__SSE2__)
/// The second of a position's free players, the first known (see SucheErsteZwei): the next player after him with his
/// value, or else the first player with the largest value below it; `anzahl` for none.
void SucheZweiten(const float* werte, std::size_t gepolstert, std::size_t anzahl, std::size_t erster,
                  std::size_t& zweiter) {
    const auto groesster = [](__m128 vier) {
        vier = _mm_max_ps(vier, _mm_shuffle_ps(vier, vier, _MM_SHUFFLE(1, 0, 3, 2)));
        return _mm_max_ps(vier, _mm_shuffle_ps(vier, vier, _MM_SHUFFLE(2, 3, 0, 1)));
    };
    const __m128 vergeben = _mm_set1_ps(kVergeben);
    const __m128 hoechster = _mm_set1_ps(werte[erster]);
    // The first player from `ab` on (a multiple of four) with the value, other than `ausser`.
    constexpr std::size_t kNiemand = ~std::size_t{0};
    const auto mitWert = [&](__m128 wert, std::size_t ab, std::size_t ausser) {
        for (std::size_t j = ab; j < gepolstert; j += 4) {
            auto maske = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(werte + j), wert)));
            if (ausser - j < 4) maske &= ~(1u << (ausser - j));
            if (maske != 0) return j + static_cast<std::size_t>(std::countr_zero(maske));
        }
        return anzahl;
    };
    zweiter = mitWert(hoechster, erster & ~std::size_t{3}, erster);
    if (zweiter != anzahl) return;
    __m128 darunter = vergeben;
    for (std::size_t j = 0; j < gepolstert; j += 4) {
        const __m128 vier = _mm_loadu_ps(werte + j);
        const __m128 kleiner = _mm_cmplt_ps(vier, hoechster);
        darunter = _mm_max_ps(darunter, _mm_or_ps(_mm_and_ps(kleiner, vier), _mm_andnot_ps(kleiner, vergeben)));
    }
    darunter = groesster(darunter);
    if (!_mm_comieq_ss(darunter, vergeben)) zweiter = mitWert(darunter, 0, kNiemand);
}
#endif

/// The first two of a position's free players in the order of a stable sort by descending value: the higher value
/// first, of equal values the player who came first. `werte` holds one value per free player, padded to a multiple
/// of four; a player who has taken a place, and the padding, hold minus infinity, which no value is below. `anzahl`
/// stands for none.
void SucheErsteZwei(const float* werte, std::size_t gepolstert, std::size_t anzahl, std::size_t& erster,
                    std::size_t& zweiter) {
#if defined(__SSE2__)
    // With few branches on the values, which follow no order that the processor could foresee: the largest value and
    // the first player who has it, then a second player with the same value or else the first with the largest below.
    const auto groesster = [](__m128 vier) {
        vier = _mm_max_ps(vier, _mm_shuffle_ps(vier, vier, _MM_SHUFFLE(1, 0, 3, 2)));
        return _mm_max_ps(vier, _mm_shuffle_ps(vier, vier, _MM_SHUFFLE(2, 3, 0, 1)));
    };
    const __m128 vergeben = _mm_set1_ps(kVergeben);
    __m128 hoechster = vergeben;
    for (std::size_t j = 0; j < gepolstert; j += 4) hoechster = _mm_max_ps(hoechster, _mm_loadu_ps(werte + j));
    hoechster = groesster(hoechster);
    // The first player from `ab` on (a multiple of four) with the value, other than `ausser`.
    constexpr std::size_t kNiemand = ~std::size_t{0};
    const auto mitWert = [&](__m128 wert, std::size_t ab, std::size_t ausser) {
        for (std::size_t j = ab; j < gepolstert; j += 4) {
            auto maske = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(werte + j), wert)));
            if (ausser - j < 4) maske &= ~(1u << (ausser - j));
            if (maske != 0) return j + static_cast<std::size_t>(std::countr_zero(maske));
        }
        return anzahl;
    };
    erster = zweiter = anzahl;
    if (_mm_comieq_ss(hoechster, vergeben)) return;
    erster = mitWert(hoechster, 0, kNiemand);
    SucheZweiten(werte, gepolstert, anzahl, erster, zweiter);
#else
    erster = zweiter = anzahl;
    for (std::size_t i = 0; i < gepolstert; ++i) {
        if (werte[i] == kVergeben) continue;
        if (erster == anzahl || werte[i] > werte[erster]) {
            zweiter = erster;
            erster = i;
        } else if (zweiter == anzahl || werte[i] > werte[zweiter]) {
            zweiter = i;
        }
    }
#endif
}

/// A position of the open places with its free players' values. Every open place of it reads the same players, so
/// a player who takes a place leaves every position's players at once: his value is marked as gone in each.
struct SPosition {
    IdealpositionTyp position;
    float* werte;
    /// The first two players still free (the number of free players where there is none), and how far the first
    /// stands out from the second, while there are two.
    std::size_t erster = 0, zweiter = 0;
    float vorsprung = 0;
    /// Its open places: once none is left, nobody reads its players again.
    int offen = 0;

    void Suche(std::size_t gepolstert, std::size_t anzahl) {
        SucheErsteZwei(werte, gepolstert, anzahl, erster, zweiter);
        if (zweiter < anzahl) vorsprung = werte[erster] - werte[zweiter];
    }

    /// After one of the first two has taken a place. The first of the rest is the first or else the second, as
    /// no other value is above the second's and none before him equals it; only a new second is sought.
    void SucheNach(std::size_t gewaehlt, std::size_t gepolstert, std::size_t anzahl) {
#if defined(__SSE2__)
        if (gewaehlt == erster) {
            erster = zweiter;
            if (erster == anzahl) return;
        }
        SucheZweiten(werte, gepolstert, anzahl, erster, zweiter);
        if (zweiter < anzahl) vorsprung = werte[erster] - werte[zweiter];
#else
        (void)gewaehlt;
        Suche(gepolstert, anzahl);
#endif
    }
};

/// An open place with its position.
struct SOffenerPlatz {
    IdealpositionTyp position;
    SPosition* beste;

    /// The place whose best candidate stands out more goes first; without two candidates on both sides, the
    /// higher position number. All places have as many candidates left.
    bool VorDem(const SOffenerPlatz& anderer, std::size_t frei) const {
        if (frei < 2) return position > anderer.position;
        return beste->vorsprung > anderer.beste->vorsprung;
    }
};

/// What the best eleven works with.
struct SElfListen {
    std::vector<CSpieler*> frei;
    std::array<SPosition, IAufstellung::kElf> positionen;
    std::vector<float> werte;
    std::vector<SOffenerPlatz> offen;
};

int g_iVerfuegbarkeitsTiefe = 0;
/// The number of the outermost living CVerfuegbarkeitsMerker; 0 while none lives.
std::uint32_t g_u32VerfuegbarkeitsMerker = 0;
std::uint32_t g_u32LetzterVerfuegbarkeitsMerker = 0;

/// A squad's fitness to play as a line-up found it under a CVerfuegbarkeitsMerker. One for each side of a match.
struct SVerfuegbarkeit {
    std::uint32_t merker = 0;
    const CTeam* team = nullptr;
    int wettbewerbId = -1;
    SpielTyp typ = SpielTyp::Liga;
    std::vector<CSpieler*> kader;
    std::vector<bool> verfuegbar;
};
std::array<SVerfuegbarkeit, 2> g_aVerfuegbarkeit;
std::size_t g_iNaechsteVerfuegbarkeit = 0;

/// Stable, and well defined although the order of places need not be transitive.
void SortierePlaetze(std::vector<SOffenerPlatz>& plaetze, std::size_t frei) {
    for (std::size_t i = 1; i < plaetze.size(); ++i)
        for (std::size_t j = i; j > 0 && plaetze[j].VorDem(plaetze[j - 1], frei); --j)
            std::swap(plaetze[j], plaetze[j - 1]);
}

} // namespace

Assistent::CAufstellungsassistent(CTeam* team, AufstellungsModus modus, const CSpielbericht* spiel)
    : m_Aufstellung(*team->GetAufstellungObjekt()), m_vKader(team->Spieler()) {
    m_Zustand.m_pTeam = team;
    m_Zustand.m_pSpielbericht = spiel;
    m_Zustand.m_iModus = modus;
    if (team->GetTeamTyp() == TeamTyp::UserProfis || GetBesitzer(team)) m_Zustand.m_pVBU = team->GetUserBestandteile();
    if (!spiel) return;
    m_Zustand.m_iWettbewerbId = spiel->GetWettbewerbId();
    m_Zustand.m_iWettbewerbTyp = spiel->GetArt();
}

bool Assistent::IstVerfuegbar(CSpieler* s) const {
    return s->IstEinsatzbereit(m_Zustand.m_iWettbewerbId, m_Zustand.m_iWettbewerbTyp,
                               Zahl(m_Zustand.m_pTeam->GetKaderKlasse()));
}
CVerfuegbarkeitsMerker::CVerfuegbarkeitsMerker() {
    if (g_iVerfuegbarkeitsTiefe++ > 0) return;
    if (++g_u32LetzterVerfuegbarkeitsMerker == 0) ++g_u32LetzterVerfuegbarkeitsMerker;
    g_u32VerfuegbarkeitsMerker = g_u32LetzterVerfuegbarkeitsMerker;
}

CVerfuegbarkeitsMerker::~CVerfuegbarkeitsMerker() {
    if (--g_iVerfuegbarkeitsTiefe == 0) g_u32VerfuegbarkeitsMerker = 0;
}

const std::vector<bool>* Assistent::GemerkteVerfuegbarkeit() const {
    const std::uint32_t merker = g_u32VerfuegbarkeitsMerker;
    if (merker == 0) return nullptr;
    for (const SVerfuegbarkeit& v : g_aVerfuegbarkeit)
        if (v.merker == merker && v.team == m_Zustand.m_pTeam && v.wettbewerbId == m_Zustand.m_iWettbewerbId &&
            v.typ == m_Zustand.m_iWettbewerbTyp && v.kader == m_vKader)
            return &v.verfuegbar;
    return nullptr;
}
bool Assistent::IstAusgeschlossen(const CSpieler* s) const {
    return m_Zustand.m_pVBU && Enthaelt(m_Zustand.m_pVBU->GetAufstellungsausschluesse(), s->GetId());
}
bool Assistent::IstBevorzugt(const CSpieler* s) const {
    return m_Zustand.m_pVBU && Enthaelt(m_Zustand.m_pVBU->GetAufstellungsvorzuege(), s->GetId());
}
bool Assistent::StehtInDerElf(const CSpieler* s) const { return m_Aufstellung.IstInStartelf(s->GetId()); }

void Assistent::Setze(CSpieler* spieler, int platz) {
    if (platz < 0) return;
    m_Aufstellung.RemoveErsatzspieler(spieler->GetId());
    m_Aufstellung.SetSpieler(platz, spieler->GetId());
    m_Zustand.m_abBesetzt[platz] = true;
}

void Assistent::SortiereSpieler(std::vector<CSpieler*>& spieler, AufstellungsModus modus) const {
    const TArbeitslisten<std::vector<std::pair<std::pair<bool, double>, CSpieler*>>> listen;
    auto& wertung = *listen;
    wertung.clear();
    wertung.reserve(spieler.size());
    for (CSpieler* s : spieler) wertung.push_back({{IstBevorzugt(s), Eignung(*s, modus)}, s});
    SortiereStabil(wertung, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < spieler.size(); ++i) spieler[i] = wertung[i].second;
}

CSpieler* Assistent::Erster(const std::vector<CSpieler*>& spieler, AufstellungsModus modus) const {
    CSpieler* erster = nullptr;
    std::pair<bool, double> bester{};
    for (CSpieler* s : spieler) {
        const std::pair<bool, double> wert{IstBevorzugt(s), Eignung(*s, modus)};
        if (!erster || wert > bester) {
            erster = s;
            bester = wert;
        }
    }
    return erster;
}

void Assistent::Aufstellen(CTeam* team, AufstellungsModus modus, bool systemWaehlen, const CSpielbericht* spiel) {
    if (!team) return;
    if (team->GetLigaId() == -1 && team->GetKaderKlasse() != KaderKlasse::Nationalteam) team->PruefeKadergroesse(false);
    StelleElfAuf(team, modus, systemWaehlen, spiel);
}

void Assistent::StelleElfAuf(CTeam* team, AufstellungsModus modus, bool systemWaehlen, const CSpielbericht* spiel) {
    // The eleven of a match being played changes only by the match's changes: lined up anew, it would bring players
    // on and take them off with nothing recorded, and drop those who play it out though they have left the squad.
    if (!team || modus == Unveraendert || CEreignisSpielberechnung::LaufendesLivespiel(team->GetId())) return;
    // No fixture and no player changes while a line-up is chosen, so each player's next match is looked up once per
    // team and his day form once.
    const CNaechsteSpieleMerker merker;
    const CTagesformMerker tagesform;
    Assistent a(team, modus, spiel);
    a.m_Aufstellung.LeereStartelf();
    if (modus == Leeren) return a.m_Aufstellung.LeereBank();
    // The formation's places are set once the candidates are gathered, the first reading of them in a long while:
    // asked for here, they are at hand by then.
    for (int platz = 0; platz < IAufstellung::kElf; ++platz)
        __builtin_prefetch(&a.m_Aufstellung.System().Position(platz));
    a.SammleKandidaten();
    if (modus == NurStammpositionen) return a.BesetzePositionen(Durchgang::Stammposition);
    a.StelleSystemEin(systemWaehlen);
    if (modus == BesteElf)
        // Once for each pass of the other modes: a later run fills what is open and brings wanted players in again.
        for (int durchgang = 0; durchgang < 3; ++durchgang) a.BesetzeBesteElf();
    else
        for (auto durchgang : {Durchgang::Stammposition, Durchgang::Mannschaftsteil, Durchgang::Jeder})
            a.BesetzePositionen(durchgang);
    a.PruefeKontingente();
    a.SichereTorwart();
    a.MerkeVerfuegbarkeit();
}

void Assistent::MerkeVerfuegbarkeit() {
    const std::uint32_t merker = g_u32VerfuegbarkeitsMerker;
    if (merker == 0 || m_Zustand.m_vbVerfuegbar.size() != m_vKader.size()) return;
    // The line-up is done: its squad and their fitness go to the memo as they are.
    SVerfuegbarkeit& v = g_aVerfuegbarkeit[g_iNaechsteVerfuegbarkeit];
    g_iNaechsteVerfuegbarkeit = 1 - g_iNaechsteVerfuegbarkeit;
    v.merker = merker;
    v.team = m_Zustand.m_pTeam;
    v.wettbewerbId = m_Zustand.m_iWettbewerbId;
    v.typ = m_Zustand.m_iWettbewerbTyp;
    std::swap(v.kader, m_vKader);
    std::swap(v.verfuegbar, m_Zustand.m_vbVerfuegbar);
}

void Assistent::NimmInPool(CSpieler* s) {
    // Only the four team parts are ever searched; a player without one is nobody's candidate.
    if (const int teil = Zahl(s->GetMannschaftsteil()); teil >= 0 && teil < kAnzahlMannschaftsteile)
        m_Zustand.m_mapKandidaten[teil].push_back(s);
}

void Assistent::SammleKandidaten() {
    const bool besitzer = GetBesitzer(m_Zustand.m_pTeam);
    m_Zustand.m_vbVerfuegbar.clear();
    m_Zustand.m_vbVerfuegbar.reserve(m_vKader.size());
    for (auto& kandidaten : m_Zustand.m_mapKandidaten) kandidaten.reserve(m_vKader.size());
    for (const CSpieler* s : m_vKader) s->HoleTagesformVor();
    CSpielerSperre::HoleVor(m_vKader);
    // The day forms that rank the candidates look up each player's national team.
    for (const CSpieler* s : m_vKader) GetLogik()->HoleNationalteamDesSpielersVor(s->GetId());
    for (CSpieler* s : m_vKader) {
        m_Zustand.m_vbVerfuegbar.push_back(IstVerfuegbar(s));
        if (m_Zustand.m_vbVerfuegbar.back() && (besitzer || !IstAusgeschlossen(s))) NimmInPool(s);
    }
    for (auto& kandidaten : m_Zustand.m_mapKandidaten) {
        SortiereSpieler(kandidaten, m_Zustand.m_iModus);
        // In an owner's club every player counts twice when formations are compared.
        if (besitzer && m_Zustand.m_pVBU)
            for (CSpieler* s : std::vector<CSpieler*>(kandidaten)) kandidaten.push_back(s);
    }
}

void Assistent::StelleSystemEin(bool systemWaehlen) {
    const CUser* besitzer = GetBesitzer(m_Zustand.m_pTeam);
    m_Aufstellung.System().SetSystem(systemWaehlen ? WaehleSystem()
                                     : besitzer    ? besitzer->m_EigenerVerein.GetVorgabeSystem()
                                                   : m_Aufstellung.System().GetSystem());
}

void Assistent::BesetzePositionen(Durchgang durchgang) {
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
        const CPosition& p = m_Aufstellung.System().Position(platz);
        for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil) {
            if (teil != Zahl(p.GetMannschaftsteil()) &&
                (durchgang != Durchgang::Jeder || teil == Zahl(MannschaftsteilTyp::Torwart)))
                continue;
            for (CSpieler* s : m_Zustand.m_mapKandidaten[teil])
                if (!m_Zustand.m_abBesetzt[platz] && !StehtInDerElf(s) &&
                    (durchgang != Durchgang::Stammposition ||
                     s->PositionKompatibel(s->GetBestePosition(), p.GetIdealposition())))
                    Setze(s, platz);
        }
    }
}

void Assistent::BesetzeBesteElf() {
    const bool offenerPlatz =
        std::find(m_Zustand.m_abBesetzt.begin(), m_Zustand.m_abBesetzt.end(), false) != m_Zustand.m_abBesetzt.end();
    if (!offenerPlatz && !m_Zustand.m_pVBU) return;
    const bool gesammelt = m_Zustand.m_vbVerfuegbar.size() == m_vKader.size();
    const TArbeitslisten<SElfListen> listen;
    std::vector<CSpieler*>& frei = listen->frei;
    frei.clear();
    for (std::size_t i = 0; i < m_vKader.size(); ++i) {
        CSpieler* const s = m_vKader[i];
        if (!StehtInDerElf(s) && !IstAusgeschlossen(s) && (gesammelt ? m_Zustand.m_vbVerfuegbar[i] : IstVerfuegbar(s)))
            frei.push_back(s);
    }
    // One set of values per position: the places of one position share it.
    std::array<SPosition, IAufstellung::kElf>& positionen = listen->positionen;
    const std::size_t anzahl = frei.size(), gepolstert = (anzahl + 3) / 4 * 4;
    std::vector<float>& werte = listen->werte;
    // Room for every position: each free player's value on the positions sought is written below, and only their
    // padding is set here.
    if (werte.size() < gepolstert * IAufstellung::kElf) werte.resize(gepolstert * IAufstellung::kElf);
    std::size_t anzahlPositionen = 0;
    std::array<IdealpositionTyp, IAufstellung::kElf> gesucht{};
    std::vector<SOffenerPlatz>& offen = listen->offen;
    offen.clear();
    // A decided place has no entry: an entry of its position would find no place and be passed over.
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
        if (m_Zustand.m_abBesetzt[platz]) continue;
        const IdealpositionTyp position = m_Aufstellung.System().Position(platz).GetIdealposition();
        if (const auto gleich =
                std::find_if(offen.begin(), offen.end(), [&](const auto& o) { return o.position == position; });
            gleich != offen.end()) {
            // The entry found is read before the list grows: growing it may move the entries.
            SPosition* const beste = gleich->beste;
            offen.push_back({position, beste});
            ++beste->offen;
            continue;
        }
        gesucht[anzahlPositionen] = position;
        SPosition& beste = positionen[anzahlPositionen];
        beste = {position, werte.data() + anzahlPositionen * gepolstert};
        beste.offen = 1;
        ++anzahlPositionen;
        offen.push_back({position, &beste});
    }
    for (std::size_t p = 0; p < anzahlPositionen; ++p)
        std::fill(werte.begin() + static_cast<std::ptrdiff_t>(p * gepolstert + anzahl),
                  werte.begin() + static_cast<std::ptrdiff_t>((p + 1) * gepolstert), kVergeben);
    // Each player's values on all the positions at once: his strength and day form are read once for them.
    for (std::size_t i = 0; i < anzahl; ++i)
        frei[i]->GetStaerkenAufPositionen(gesucht.data(), anzahlPositionen, werte.data() + i, gepolstert);
    for (std::size_t p = 0; p < anzahlPositionen; ++p) positionen[p].Suche(gepolstert, anzahl);
    // First the places whose best candidate stands out most, and at first only with players who are at home there.
    bool nurStammposition = true;
    for (std::size_t uebrig = anzahl; !offen.empty() && uebrig > 0; --uebrig) {
        SortierePlaetze(offen, uebrig);
        auto wahl = std::find_if(offen.begin(), offen.end(), [&](const SOffenerPlatz& o) {
            const CSpieler* s = frei[o.beste->erster];
            return !nurStammposition || s->PositionKompatibel(s->GetBestePosition(), o.position);
        });
        if (wahl == offen.end()) {
            nurStammposition = false;
            wahl = offen.begin();
        }
        const std::size_t gewaehlt = wahl->beste->erster;
        int platz = 0;
        while (m_Zustand.m_abBesetzt[platz] ||
               m_Aufstellung.System().Position(platz).GetIdealposition() != wahl->position)
            ++platz;
        Setze(frei[gewaehlt], platz);
        --wahl->beste->offen;
        offen.erase(wahl);
        for (std::size_t p = 0; p < anzahlPositionen; ++p) {
            SPosition& position = positionen[p];
            position.werte[gewaehlt] = kVergeben;
            if (position.offen > 0 && (position.erster == gewaehlt || position.zweiter == gewaehlt))
                position.SucheNach(gewaehlt, gepolstert, anzahl);
        }
    }
    SetzeBevorzugteEin();
}

void Assistent::SetzeBevorzugteEin() {
    for (CSpieler* s : m_vKader) {
        if (!IstBevorzugt(s) || StehtInDerElf(s) || !IstVerfuegbar(s)) continue;
        const bool torwart = s->GetBestePosition() == IdealpositionTyp::Torwart;
        int platz = torwart ? 0 : -1;
        float geringsterVerlust = 0;
        for (const CSpieler* q : m_vKader) {
            const CPosition* p = torwart ? nullptr : m_Aufstellung.GetPositionVonSpieler(q->GetId());
            if (!p) continue;
            const float verlust =
                q->GetStaerkeAufPosition(p->GetIdealposition()) - s->GetStaerkeAufPosition(p->GetIdealposition());
            if (platz != -1 && verlust >= geringsterVerlust) continue;
            platz = m_Aufstellung.GetIndex(q->GetId());
            geringsterVerlust = verlust;
        }
        Setze(s, platz);
    }
}

void Assistent::SichereTorwart() {
    for (int platz = 0; platz < IAufstellung::kElf; ++platz)
        if (m_Aufstellung.GetSpieler(platz) != -1 &&
            m_Aufstellung.System().Position(platz).GetMannschaftsteil() == MannschaftsteilTyp::Torwart)
            return;
    const auto elf = m_Aufstellung.StartelfSpieler();
    if (elf.empty()) return;
    CSpieler* spieler = elf[Zufall(elf.size())];
    m_Aufstellung.RemoveSpieler(spieler->GetId());
    Setze(spieler, 0);
}

int Assistent::WaehleSystem() const {
    using enum Systemgruppe;
    const CTeam* team = m_Zustand.m_pTeam;
    const CSpielbericht* spiel = m_Zustand.m_pSpielbericht;
    const CTeam* gegner = spiel ? spiel->GetGegnerTeam(team->GetId()) : nullptr;
    if (!gegner) return BestesSystem(Ausgeglichen, Offensiv);
    // The outlook is the goal margin that the team should reach, 1 where the sides are even, as in a league match of
    // equal squads: above it the team starts as the favourite, below it as the underdog.
    constexpr int kAusgeglichen = 1;
    int auswaertstore = 0, gegentore = 0;
    const int lage = team->BewerteAusgangslage(spiel, auswaertstore, gegentore) - kAusgeglichen;
    float eigene = team->GetKaderstaerke();
    if (lage != 0) eigene = lage > 0 ? eigene * 10 * 0.11111111f : eigene * 9 * 0.1f;
    // Away from home a team is one step more careful.
    const int mut = (5 * eigene > 6 * gegner->GetKaderstaerke()) - (10 * eigene < 9 * gegner->GetKaderstaerke()) -
                    (spiel->GetTeam1() != team);
    return mut > 0    ? BestesSystem(Offensiv, Ausgeglichen)
           : mut > -2 ? BestesSystem(Ausgeglichen, mut == 0 ? Offensiv : Defensiv)
                      : BestesSystem(Defensiv, Ausgeglichen);
}

int Assistent::BestesSystem(Systemgruppe erste, Systemgruppe ersatz) const {
    Systemwertung wertung;
    SStaerkesummen summen;
    if (!BewerteSystemgruppe(erste, wertung, summen)) BewerteSystemgruppe(ersatz, wertung, summen);
    return std::max_element(wertung.begin(), wertung.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

bool Assistent::BewerteSystemgruppe(Systemgruppe gruppe, Systemwertung& wertung, SStaerkesummen& summen) const {
    // Offensive, balanced and defensive formations, each group in the order in which they are weighed; 0 ends a group.
    constexpr int kSysteme[3][3] = {{ISystem::kSystem343, ISystem::kSystem433},
                                    {ISystem::kSystem352, ISystem::kSystem442},
                                    {ISystem::kSystem451, ISystem::kSystem532, ISystem::kSystem541}};
    bool besetzbar = false;
    for (int system : kSysteme[Zahl(gruppe)]) besetzbar |= system && BewerteSystem(system, wertung, summen);
    return besetzbar;
}

bool Assistent::BewerteSystem(int system, Systemwertung& wertung, SStaerkesummen& summen) const {
    int bedarf[] = {1, 0, 0, 0}, punkte = 0;
    GetSystemVerteilung(system, bedarf[1], bedarf[2], bedarf[3]);
    bool besetzbar = true;
    for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil) {
        // The first candidates of the part, as many as the formation asks for, count with their base strength.
        const std::vector<CSpieler*>& kandidaten = m_Zustand.m_mapKandidaten[teil];
        const std::size_t anzahl = std::min(static_cast<std::size_t>(std::max(bedarf[teil], 0)), kandidaten.size());
        auto& summe = summen.summe[teil];
        std::size_t& gezaehlt = summen.anzahl[teil];
        if (anzahl < summe.size()) {
            for (; gezaehlt < anzahl; ++gezaehlt)
                summe[gezaehlt + 1] = summe[gezaehlt] + ZuInt(kandidaten[gezaehlt]->GetGrundStaerke());
            punkte += summe[anzahl];
        } else {
            for (std::size_t i = 0; i < anzahl; ++i) punkte += ZuInt(kandidaten[i]->GetGrundStaerke());
        }
        besetzbar &= std::ssize(kandidaten) >= bedarf[teil];
    }
    wertung.emplace_back(system, punkte);
    return besetzbar;
}

int Assistent::GetAmateurLimit(const CTeam* team) { return team->GetLigaStufe() >= 2 && IstDeutsch(team) ? 11 : 3; }

// Only the professionals of a German club in the top two leagues count those of the eleven who play for the amateurs.
bool Assistent::ZaehltAmateure() const {
    const CTeam* team = m_Zustand.m_pTeam;
    return team->IstProfiteam() && team->GetLigaStufe() < 2 && IstDeutsch(team);
}

void Assistent::ZaehleKontingent(CSpieler* spieler) {
    if (ZaehltAmateure() && spieler->SpieltBeiAmateuren()) m_Zustand.m_vecAmateure.push_back(spieler);
}

void Assistent::PruefeKontingente() {
    // The team's test first: most teams count nobody, and then no player of the eleven need be asked.
    if (ZaehltAmateure())
        for (CSpieler* s : m_vKader)
            if (StehtInDerElf(s)) ZaehleKontingent(s);
    SortiereSpieler(m_Zustand.m_vecAmateure, m_Zustand.m_iModus);
    ReduziereKontingent(GetAmateurLimit(m_Zustand.m_pTeam));
}

void Assistent::ReduziereKontingent(int limit) {
    while (std::ssize(m_Zustand.m_vecAmateure) > limit) {
        const auto liste = m_Zustand.m_vecAmateure;
        if (std::none_of(liste.rbegin(), liste.rend(), [&](CSpieler* s) { return ErsetzeSpieler(s); }))
            ErsetzeDurchKaderspieler(liste.back());
    }
}

bool Assistent::IstEinsetzbar(CSpieler* s) const {
    return IstVerfuegbar(s) && (m_Zustand.m_pTeam->IstAmateurteam() || !s->SpieltBeiAmateuren() ||
                                GetAmateurLimit(m_Zustand.m_pTeam) > std::ssize(m_Zustand.m_vecAmateure) + 1);
}

CSpieler* Assistent::FindeErsatz(const std::vector<CSpieler*>& kandidaten) const {
    for (CSpieler* s : kandidaten)
        if (!StehtInDerElf(s) && IstEinsetzbar(s)) return s;
    return nullptr;
}

void Assistent::NimmAusElf(CSpieler* spieler) {
    m_Aufstellung.RemoveSpieler(spieler->GetId());
    std::erase(m_Zustand.m_vecAmateure, spieler);
}

bool Assistent::ErsetzeSpieler(CSpieler* spieler) {
    // A player without a team part has no pool of his own to be replaced from.
    if (!IstMannschaftsteil(spieler->GetMannschaftsteil())) return false;
    CSpieler* ersatz = FindeErsatz(m_Zustand.m_mapKandidaten[Zahl(spieler->GetMannschaftsteil())]);
    if (!ersatz) return false;
    Setze(ersatz, m_Aufstellung.GetIndex(spieler->GetId()));
    NimmAusElf(spieler);
    ZaehleKontingent(ersatz);
    return true;
}

void Assistent::ErsetzeDurchKaderspieler(CSpieler* spieler) {
    CSpieler* ersatz = FindeErsatz(m_vKader);
    if (ersatz) Setze(ersatz, m_Aufstellung.GetIndex(spieler->GetId()));
    NimmAusElf(spieler);
    if (ersatz) ZaehleKontingent(ersatz);
}

void Assistent::SpielerAuswaehlen(int teamId, const CSpielbericht* spiel, AufstellungsModus modus) {
    CTeam* team = Finde<CTeam>(teamId);
    if (!team || modus == Unveraendert) return;
    const CNaechsteSpieleMerker merker;
    const CTagesformMerker tagesform;
    Assistent a(team, modus, spiel);
    a.m_Aufstellung.LeereBank();
    if (modus == Leeren) return;
    // A club team's bench reads the contract of each player of the eleven and of each candidate, to count those who
    // play for the amateurs. The contracts and their slots in the table by ID lie all over memory: the whole squad's
    // slots are asked for together, then its contracts, so that their reads overlap.
    if (team->GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        for (const CSpieler* s : a.m_vKader) s->HoleVertragsplaetzeVor();
        for (const CSpieler* s : a.m_vKader) s->HoleVertraegeVor();
    }
    // Under the line-up's merker the squad's fitness to play is the one the line-up found.
    const std::vector<bool>* verfuegbar = a.GemerkteVerfuegbarkeit();
    // A player who has left the pitch of the team's match being played, taken off or sent off, may not sit on its
    // bench again: a change would bring him back on.
    const CSpielberechnungLogik* const live = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
    std::size_t frei = 0;
    for (std::size_t i = 0; i < a.m_vKader.size(); ++i) {
        CSpieler* const s = a.m_vKader[i];
        if (!a.StehtInDerElf(s) && !a.IstAusgeschlossen(s) && (verfuegbar ? (*verfuegbar)[i] : a.IstVerfuegbar(s)) &&
            !(live && live->GetSpielbericht()->HatPlatzVerlassen(s->GetId())))
            a.m_vKader[frei++] = s;
    }
    a.m_vKader.resize(frei);
    // The orders by appearances read each candidate's list of match days, which lies apart from the rest of him
    // and may span two lines of memory.
    if (modus == WenigsteEinsaetze || modus == BankMitReservisten)
        for (const CSpieler* s : a.m_vKader) {
            const auto& einsaetze = s->GetEinsaetze();
            __builtin_prefetch(einsaetze.data());
            __builtin_prefetch(einsaetze.data() + einsaetze.size() - 1);
        }
    a.BesetzeBank();
    a.ErsatzbankAuffuellen();
}

void Assistent::SetzeAufBank(const CSpieler* s) {
    if (const int platz = m_Aufstellung.GetAnzahlErsatzspieler();
        platz < kBankstaerke && !m_Aufstellung.IstAufBank(s->GetId()))
        m_Aufstellung.SetErsatzspieler(platz, s->GetId());
}

void Assistent::BesetzeBank() {
    const CTeam* team = m_Zustand.m_pTeam;
    const bool verein = team->GetKaderKlasse() == KaderKlasse::Vereinsteam;
    // The places left for those who play for the amateurs are counted at the first candidate who does: most
    // benches have none.
    std::optional<int> amateurplaetze;
    for (auto& liste : m_Zustand.m_mapKandidaten) liste.reserve(m_vKader.size());
    for (CSpieler* s : m_vKader) {
        if (verein && s->SpieltBeiAmateuren()) {
            if (!amateurplaetze) amateurplaetze = GetAmateurLimit(team) - team->GetAnzahlAufgestellteAmateure();
            if ((*amateurplaetze)-- <= 0) continue;
        }
        NimmInPool(s);
    }
    for (auto& liste : m_Zustand.m_mapKandidaten) {
        if (liste.empty()) continue;
        SortiereSpieler(liste, m_Zustand.m_iModus);
        SetzeAufBank(liste.front());
        if (liste.front()->IstTorwart() || liste.size() < 2) continue;
        liste.erase(liste.begin());
        // The reservist with the fewest appearances: only the first of that order is asked for.
        SetzeAufBank(m_Zustand.m_iModus == BankMitReservisten ? Erster(liste, WenigsteEinsaetze) : liste.front());
    }
}

void Assistent::ErsatzbankAuffuellen() {
    if (m_Aufstellung.GetAnzahlErsatzspieler() >= kBankstaerke) return;
    SortiereSpieler(m_vKader, m_Zustand.m_iModus);
    for (bool torwart : {false, true})
        for (const CSpieler* s : m_vKader)
            if (s->IstTorwart() == torwart) SetzeAufBank(s);
}
