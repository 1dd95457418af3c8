#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "cups/Pokal.h"
#include "foundation/IdIndex.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "people/SpielerGehalt.h"
#include "people/Verletzung.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"
#include "world/WettbewerbGelbeKarten.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace {

double F(float faktor) { return static_cast<double>(faktor); }

/// What a player of that doubled strength step is worth before age, position and contract.
constexpr std::array<std::int32_t, 41> kGrundwerte{
    5000,     5000,     7000,     12500,    20000,    35000,    50000,    70000,    90000,    115000,   150000,
    200000,   300000,   500000,   800000,   1200000,  1800000,  2500000,  3200000,  4000000,  5000000,  6000000,
    7200000,  8500000,  9800000,  11300000, 12800000, 14500000, 16200000, 18000000, 20000000, 22000000, 25000000,
    28000000, 32000000, 36000000, 40000000, 44000000, 49000000, 54000000, 60000000};

/// The country whose market prices a player: his team's, else that of his last club, else his own.
const CLand* BewertungsLand(const CSpieler& spieler) {
    if (const CTeam* team = spieler.GetTeamObjekt()) return team->GetLand();
    if (const CStatistikSpielerEwig* statistik = spieler.GetStatistikSpielerEwig();
        statistik && !statistik->Stationen().empty()) {
        const CVerein* verein = Finde<CVerein>(statistik->Stationen().back().VereinId);
        return verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    }
    return spieler.GetLandObjekt();
}

/// The percentage that an experience class of 1 to 5 makes of a player in a match.
int ErfahrungsProzent(int klasse) {
    switch (klasse) {
    case 2: return 95;
    case 3: return 100;
    case 4: return 105;
    case 5: return 110;
    default: return 90;
    }
}

} // namespace

std::int32_t CSpielerGehalt::GetGrundwert(float staerke) const {
    // A strength below the table's start is worth its first step, one beyond its end its last.
    const int index = std::clamp(ZuInt(2.0 * staerke - 2.0), 0, 40);
    return ZuInt(kGrundwerte[static_cast<std::size_t>(index)] * F(0.6f));
}

float CSpielerGehalt::GetAltersfaktor(int alter) const {
    if (alter < 16) return 0.15f;
    if (alter <= 18) return 1.9f;
    static constexpr std::array<float, 17> kFaktoren{1.7f, 1.55f, 1.35f, 1.2f, 1.15f, 1.1f, 1.05f, 1.0f, 1.0f,
                                                     1.0f, 0.95f, 0.85f, 0.7f, 0.5f,  0.3f, 0.2f,  0.15f};
    return kFaktoren[static_cast<std::size_t>(std::min(alter, 35) - 19)];
}

std::uint32_t CSpieler::GetMarktwert(bool mitVertrag, std::uint8_t saisons) const {
    const CSpielerGehalt& tabelle = CSpielerGehalt::GetInstance();
    const CLand* land = BewertungsLand(*this);
    std::int64_t grund = tabelle.GetGrundwert(GetStaerke());
    if (land) grund = grund * (9 * land->GetFussballNiveau() + 20) / 100;
    double wert = static_cast<double>(grund) * F(tabelle.GetAltersfaktor(GetAlter()));

    if (IstTorwart()) wert *= F(0.8f);
    if (GetMannschaftsteil() == MannschaftsteilTyp::Abwehr) wert *= F(0.9f);
    const int position = Zahl(GetBestePosition());
    if (position == 7 || position == 8) wert *= F(1.2f);
    if (position == 19) wert *= F(1.1f);

    const CSpielerVertrag* vertrag = nullptr;
    if (mitVertrag)
        vertrag = m_stContract.m_i32VertragNachfolgeId != -1 ? GetNachfolgevertragObjekt() : GetHauptvertragObjekt();
    if (vertrag) {
        const int k = saisons != 0 ? saisons : vertrag->GetRestlaufzeitJahre(true);
        // Days left, a club option counting as a year more; an end already past leaves none.
        const std::int64_t tage = std::int64_t{CDatum::TageZwischen(vertrag->GetDatumBis(), Heute().GetJulianisch())} +
                                  (vertrag->GetVereinOption() ? 365 : 0);
        const auto monate = static_cast<int>(std::max<std::int64_t>(tage, 0) / 30);
        double faktor = F(1.3f);
        switch (k) {
        case 0: faktor = monate < 5 ? 0.0 : monate / 12.0; break;
        case 1: faktor = 1.0 + (monate - 12) / 48.0; break;
        case 2: faktor = F(1.05f); break;
        case 3: faktor = F(1.1f); break;
        case 4: faktor = F(1.2f); break;
        default: break;
        }
        wert *= faktor;
        const CVerein* verein = vertrag->GetVereinObjekt();
        const CLand* vertragsland = verein ? Finde<CLand>(verein->GetLandId()) : GetLandObjekt();
        if (vertragsland) wert *= F(vertragsland->GetMarktwertFaktor());
    }
    if (const CVerletzung* verletzung = GetVerletzungObjekt()) wert *= 1.0 - F(0.01f) * verletzung->GetWochen();
    const int schaeden = HatKreuzbandriss() + HatArchillessehne() + HatKnorpelschaden();
    if (schaeden > 0) wert *= 1.0 - F(0.1f) * schaeden;
    wert *= std::min(GetForm() * F(0.01f), 1.0);
    if (GetNationalteamId() != -1) wert *= F(1.15f);
    // A contract that a savegame ends millions of years ahead makes a factor of months without end: the value stops
    // at the most thousands that its 32 bits hold.
    const std::int64_t tausender =
        std::min(ZuInt<std::int64_t>((wert + 500.0) * F(0.001f)), std::int64_t{UINT32_MAX / 1000});
    return static_cast<std::uint32_t>(std::max<std::int64_t>(tausender * 1000, 1000));
}

// The experience that counts in his next match.

namespace {

/// How a team stands in its league's last twelve matchdays, as its players' experience reads it.
struct SLigaLage {
    bool endspurt = false;      ///< fewer than twelve matchdays are left
    bool abstiegskampf = false; ///< on a relegation place, or within five points of it
    bool spitze = false;        ///< at or near the top (the title fight) or the promotion places (below the top)
};

/// What a player's experience reads of a team's next opponent: his country in a friendly, this in any other match or
/// where there is none. No pointer is kept, as an answer may be handed on from one memo to the next.
constexpr std::int32_t kKeinGegner = std::numeric_limits<std::int32_t>::min();

std::int32_t GegnerLand(const ITeam* gegner) { return gegner ? gegner->GetLandId() : kKeinGegner; }

/// Only a friendly's experience reads the opponent's country: for any other match none is looked up.
std::int32_t GegnerLandFuerErfahrung(const SNaechstesSpiel& spiel) {
    return spiel.m_eKlasse == SpielKlasse::Freundschaftsspiel ? GegnerLand(GetTeam(spiel.m_iGegnerId)) : kKeinGegner;
}

/// A team's next match (without its venue) and opponent's country, as the experience reads them, the outermost memo
/// that asked it, and the stretch that it may be handed on in (0: none). Working out a league match of the day reads
/// the league's table, which sorts it: such an answer is handed on only while the tables stand as they stood after it
/// (`u64SpielTabellenstand`, 0 for an answer that reads no table), when reading it again would move none. With them,
/// the team's standing in its league, read under a stand of the tables and on a matchday of the league: every player
/// of a squad reads it alike, and it holds while neither moves (0: none kept).
struct SGemerktesSpiel {
    SNaechstesSpiel spiel;
    std::int32_t gegnerLand = kKeinGegner;
    std::uint32_t u32Merker = 0;
    std::uint32_t u32Strecke = 0;
    std::uint64_t u64SpielTabellenstand = 0;
    std::uint64_t u64Tabellenstand = 0;
    const CLiga* liga = nullptr;
    int spieltag = -1;
    SLigaLage lage;
};

int g_iMerkerTiefe = 0;
/// Counts the outermost memos; an answer holds only for the one whose number it carries, so ending a memo forgets
/// every answer without touching them, and the slots are kept for the next memo.
std::uint32_t g_u32Merker = 0;
/// The number of the living stretch (0: none), and the last one handed out. Forgetting every answer gives the
/// living stretch a new number.
std::uint32_t g_u32Strecke = 0;
std::uint32_t g_u32LetzteStrecke = 0;
int g_iStreckenTiefe = 0;
/// The competitions' stand of entrants when the living stretch took its number: a competition added or removed, its
/// type or country changed or its entrants changed, and no answer is handed on.
std::uint64_t g_u64StreckePokale = 0;
CIdIndex g_GemerktePlaetze; ///< Team ID -> its slot in g_vGemerkteSpiele.
std::vector<SGemerktesSpiel> g_vGemerkteSpiele;

/// An answer of an earlier memo of the living stretch that reads as it would be worked out now.
void NeueStrecke() {
    if (++g_u32LetzteStrecke == 0) {
        for (SGemerktesSpiel& g : g_vGemerkteSpiele) g.u32Strecke = 0;
        g_u32LetzteStrecke = 1;
    }
    g_u32Strecke = g_u32LetzteStrecke;
    g_u64StreckePokale = CPokal::GetTeilnahmeStand();
}

/// An answer of an earlier memo of the living stretch that reads as it would be worked out now.
bool WeiterGueltig(const SGemerktesSpiel& g) {
    if (g_u32Strecke == 0 || g.u32Strecke != g_u32Strecke) return false;
    if (g_u64StreckePokale != CPokal::GetTeilnahmeStand()) {
        NeueStrecke();
        return false;
    }
    return g.u64SpielTabellenstand == 0 || g.u64SpielTabellenstand == CTabelle::Stand();
}

/// The team's slot (made on its first question) with the answers of the living memo worked out.
[[gnu::noinline]] std::size_t MerkeNaechstesSpiel(const CTeam& team) {
    int platz = g_GemerktePlaetze.Get(team.GetId());
    if (platz == -1) {
        platz = static_cast<int>(g_vGemerkteSpiele.size());
        g_vGemerkteSpiele.emplace_back();
        g_GemerktePlaetze.Set(team.GetId(), platz);
    }
    const auto slot = static_cast<std::size_t>(platz);
    if (g_vGemerkteSpiele[slot].u32Merker == g_u32Merker) return slot;
    if (WeiterGueltig(g_vGemerkteSpiele[slot])) {
        g_vGemerkteSpiele[slot].u32Merker = g_u32Merker;
        return slot;
    }
    // Held as no match while it is worked out, which may ask other teams (and so move the slots) and this team
    // again.
    g_vGemerkteSpiele[slot] = {SNaechstesSpiel{}, kKeinGegner, g_u32Merker};
    // A league match of the day is described from its league's table.
    const CSpielbericht* heutiges = team.FindAktuellesSpiel();
    const bool liestTabelle = heutiges && heutiges->GetArt() == SpielTyp::Liga;
    SNaechstesSpiel neu;
    team.GetNaechstesSpielFuerErfahrung(neu);
    const std::int32_t gegnerLand = GegnerLandFuerErfahrung(neu);
    g_vGemerkteSpiele[slot] = {neu, gegnerLand, g_u32Merker, g_u32Strecke, liestTabelle ? CTabelle::Stand() : 0};
    return slot;
}

/// The team's slot, its answers those of the living memo. Most questions find them there, and are answered
/// without the work of a first one; nearly every team's ID is one of the index's array, which is read in place.
std::size_t GemerkterPlatz(const CTeam& team) {
    if (const std::int32_t id = team.GetId(); CIdIndex::ImFeld(id)) {
        const int platz = g_GemerktePlaetze.Get(id);
        if (platz != -1 && g_vGemerkteSpiele[static_cast<std::size_t>(platz)].u32Merker == g_u32Merker)
            return static_cast<std::size_t>(platz);
    }
    return MerkeNaechstesSpiel(team);
}

/// The team's next match, and the country of its opponent as GegnerLandFuerErfahrung gives it.
std::int32_t NaechsterGegner(const CTeam& team, SNaechstesSpiel& spiel) {
    if (g_iMerkerTiefe == 0) {
        team.GetNaechsterGegner(spiel, false);
        return GegnerLandFuerErfahrung(spiel);
    }
    const std::size_t slot = GemerkterPlatz(team);
    spiel = g_vGemerkteSpiele[slot].spiel;
    return g_vGemerkteSpiele[slot].gegnerLand;
}

/// Fewer than twelve of the league's matchdays are left: only then does a player's experience read its table.
bool ImEndspurt(const CLiga& liga) {
    return static_cast<std::uint32_t>(liga.GetVorgabeSpieltage() - liga.GetAktuellerSpieltag()) < 12;
}

SLigaLage LiesLigaLage(const CTeam& team, const CLiga& liga) {
    SLigaLage lage;
    if (!ImEndspurt(liga)) return lage;
    lage.endspurt = true;
    const auto punkte = [&liga](int platz) -> std::optional<int> {
        const CTeamTabellendaten* zeile = platz >= 0 ? liga.GetPlatzierungZeile(platz) : nullptr;
        if (!zeile) return std::nullopt;
        return zeile->GetPunkte();
    };
    const std::optional<int> eigene = punkte(team.GetTabellenplatz());
    const std::optional<int> abstieg = punkte(liga.GetAnzahlPlatzierungen() - liga.GetAnzahlAbstiegsplaetze());
    lage.abstiegskampf = liga.IstAbstiegsplatzTeam(team.GetId()) || (abstieg && eigene && *abstieg > *eigene - 5);
    if (liga.GetStufe() == 0) {
        const std::optional<int> erster = punkte(0);
        lage.spitze = team.GetTabellenplatz() == 0 || (erster && eigene && *erster < *eigene + 5);
    } else {
        const std::optional<int> aufstieg = punkte(liga.GetAnzahlAufstiegsplaetze() - 1);
        lage.spitze = liga.IstAufstiegsplatzTeam(team.GetId()) || (aufstieg && eigene && *aufstieg < *eigene + 5);
    }
    return lage;
}

/// Reading a table sorts it by the view asked for, and this reads every table in the same view: once one squad
/// player has read it, the tables stand in that order and his team-mates would read them as he did.
SLigaLage LigaLage(const CTeam& team, const CLiga& liga) {
    if (g_iMerkerTiefe == 0) return LiesLigaLage(team, liga);
    const std::size_t slot = GemerkterPlatz(team);
    if (const SGemerktesSpiel& g = g_vGemerkteSpiele[slot];
        g.u64Tabellenstand == CTabelle::Stand() && g.liga == &liga && g.spieltag == liga.GetAktuellerSpieltag())
        return g.lage;
    const SLigaLage lage = LiesLigaLage(team, liga);
    SGemerktesSpiel& g = g_vGemerkteSpiele[slot];
    g.u64Tabellenstand = CTabelle::Stand();
    g.liga = &liga;
    g.spieltag = liga.GetAktuellerSpieltag();
    g.lage = lage;
    return lage;
}

} // namespace

CNaechsteSpieleMerker::CNaechsteSpieleMerker() {
    if (g_iMerkerTiefe++ > 0) return;
    // After four billion memos the numbers come round again: start from empty slots so no old answer matches.
    if (++g_u32Merker == 0) {
        g_GemerktePlaetze.Clear();
        g_vGemerkteSpiele = {};
        g_u32Merker = 1;
    }
}

CNaechsteSpieleMerker::~CNaechsteSpieleMerker() { --g_iMerkerTiefe; }

CNaechsteSpieleStrecke::CNaechsteSpieleStrecke() {
    if (g_iStreckenTiefe++ == 0) NeueStrecke();
}

CNaechsteSpieleStrecke::~CNaechsteSpieleStrecke() {
    if (--g_iStreckenTiefe == 0) g_u32Strecke = 0;
}

// Out of line, so that the lookup stays inline on the memo's own path.
[[gnu::noinline]] void VergissNaechstesSpiel(std::int32_t teamId) {
    if (g_vGemerkteSpiele.empty()) return;
    if (const int platz = g_GemerktePlaetze.Get(teamId); platz != -1)
        g_vGemerkteSpiele[static_cast<std::size_t>(platz)].u32Strecke = 0;
}

void VergissNaechsteSpiele() {
    if (g_u32Strecke != 0) NeueStrecke();
}

bool NaechsteSpieleGemerkt() { return g_iMerkerTiefe > 0; }

std::uint8_t CSpieler::BerechneErfahrung(std::map<std::int32_t, std::int32_t>* stufen, CTeam* team) const {
    // The league of his team, which every league-match level and the title and relegation fights read.
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    const auto zaehle = [&](int art) __attribute__((always_inline)) {
        const int klasse = ErfahrungsStufeIn(art, liga);
        if (stufen) (*stufen)[art] = klasse;
        return ErfahrungsProzent(klasse);
    };
    SNaechstesSpiel vereinsspiel, laenderspiel;
    const std::int32_t vereinsgegner = team ? NaechsterGegner(*team, vereinsspiel) : kKeinGegner;
    CNationalTeam* nationalteam = GetNationalteam();
    const std::int32_t laendergegner = nationalteam ? NaechsterGegner(*nationalteam, laenderspiel) : kKeinGegner;
    const bool hatVereinsspiel = team && vereinsspiel.m_eKlasse != SpielKlasse::Keine;
    const bool hatLaenderspiel = nationalteam && laenderspiel.m_eKlasse != SpielKlasse::Keine;
    if (!hatVereinsspiel && !hatLaenderspiel) return 100;
    const bool vereinZuerst =
        hatVereinsspiel &&
        (!hatLaenderspiel || vereinsspiel.m_Datum.GetJulianisch() < laenderspiel.m_Datum.GetJulianisch() ||
         (vereinsspiel.m_Datum.GetJulianisch() == laenderspiel.m_Datum.GetJulianisch() &&
          vereinsspiel.m_Datum.GetOrdnung() <= laenderspiel.m_Datum.GetOrdnung()));
    const SNaechstesSpiel& spiel = vereinZuerst ? vereinsspiel : laenderspiel;
    const std::int32_t gegnerLand = vereinZuerst ? vereinsgegner : laendergegner;
    // The class is a signed field of four bits.
    const int klasse = MitVorzeichen<4>(static_cast<int>(spiel.m_eKlasse) & 0xF);
    // An international cup and the classes beyond a friendly count international experience, as does a friendly
    // against a team of another country; a national cup, any other friendly and a league match count league
    // experience.
    int art = Erfahrung::Ligaspiel;
    switch (klasse) {
    case 1:
    case 5:
    case 6:
    case 7: art = Erfahrung::International; break;
    case 4:
        if (gegnerLand != kKeinGegner && team && gegnerLand != team->GetLandId()) art = Erfahrung::International;
        break;
    case 2:
    case 3: break;
    default: return 100;
    }
    int prozent = zaehle(art);
    if (klasse != 3 || !liga) return static_cast<std::uint8_t>(prozent);
    const SLigaLage lage = LigaLage(*team, *liga);
    if (!lage.endspurt) return static_cast<std::uint8_t>(prozent);
    if (lage.abstiegskampf) prozent = prozent * zaehle(4) / 100;
    if (lage.spitze) prozent = prozent * zaehle(liga->GetStufe() == 0 ? 2 : 3) / 100;
    return static_cast<std::uint8_t>(prozent);
}

std::optional<std::uint8_t> CSpieler::ErfahrungHoechstens(const CTeam* team) const {
    // A league's table is read in its last twelve matchdays, and for a league match of the day.
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (liga && ImEndspurt(*liga)) return std::nullopt;
    if (team && team->FindAktuellesSpiel()) return std::nullopt;
    if (const CNationalTeam* nationalteam = GetNationalteam(); nationalteam && nationalteam->FindAktuellesSpiel())
        return std::nullopt;
    // Else every kind of match counts his league or his international class, or nothing.
    return static_cast<std::uint8_t>(std::max({100, ErfahrungsProzent(ErfahrungsStufeIn(Erfahrung::Ligaspiel, liga)),
                                               ErfahrungsProzent(ErfahrungsStufeIn(Erfahrung::International, liga))}));
}

std::uint8_t CSpieler::GetErfahrungFuerNaechstesSpiel(std::map<std::int32_t, std::int32_t>& stufen) const {
    return BerechneErfahrung(&stufen, GetTeamObjekt());
}

std::uint8_t CSpieler::GetErfahrungsfaktorNaechstesSpiel() const { return BerechneErfahrung(nullptr, GetTeamObjekt()); }

// Matches.

void CSpieler::WuerfleFormLauf(std::int32_t grund, std::uint32_t chance) {
    static constexpr std::array<std::pair<int, int>, 8> kChancen{
        {{2, 7}, {1, 4}, {2, 7}, {3, 9}, {2, 5}, {1, 3}, {1, 5}, {1, 2}}};
    std::int64_t c = chance;
    const int konstanz = GetKonstanz();
    if (grund >= 12 && grund <= 19 && (konstanz == 2 || konstanz == 3)) {
        const auto& zeile = kChancen[static_cast<std::size_t>(grund - 12)];
        c = konstanz == 2 ? zeile.first : zeile.second;
    }
    if (Zufall(100) >= c) return;
    StarteFormLauf();
    SetFormGrund(grund);
}

void CSpieler::AddEinsatz(std::uint8_t eintrag, SpielTyp art, bool ueberspringen) {
    if (ueberspringen) return;
    std::copy_backward(m_au8Einsatz.begin(), m_au8Einsatz.end() - 1, m_au8Einsatz.end());
    m_au8Einsatz[0] = eintrag;
    MarkChanged(Feld::Einsatz);
    if (eintrag != kEingesetzt || (art != SpielTyp::Liga && art != SpielTyp::Pokal)) return;
    if (CSpielerVertrag* vertrag = GetHauptvertragObjekt()) vertrag->ZahleNachzahlung();
}

bool CSpieler::GetWettbewerbsWert(std::int32_t wettbewerbId, bool liga) const {
    const CWettbewerbGelbeKarten* karten = nullptr;
    if (liga) {
        if (CLiga* l = Finde<CLiga>(wettbewerbId)) karten = &l->GetGelbeKarten();
    } else if (CPokal* pokal = Finde<CPokal>(wettbewerbId)) {
        karten = &pokal->GetGelbeKarten();
    }
    if (!karten) return false;
    return karten->WirdGesperrt(m_iSpielerId);
}

// The transfer logic's points.

void CSpieler::BerechneObjektivePunkte() {
    int punkte = 0;
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    const int saisons = vertrag ? vertrag->GetRestlaufzeitJahre(true) : 0;
    punkte += saisons == 0 ? 20 : saisons == 1 ? 4 : saisons == 2 ? 2 : 0;
    if (vertrag && vertrag->GetFixeAbloese() != 0) {
        const auto p =
            static_cast<std::uint32_t>(std::uint64_t{GetMarktwert(true, 0)} * 100 / vertrag->GetFixeAbloese());
        // The cheaper the release clause against his value, the likelier a buyer pays it.
        punkte += p < 50 ? 14 : p < 70 ? 10 : p < 95 ? 7 : p < 110 ? 5 : p < 125 ? 3 : 0;
    }
    const CTeam* team = GetTeamObjekt();
    if (team && KaderUrteil(team->GetId()) == 0) punkte += 9;
    if (GetLogik()->Transfermarkt().FindEintrag(m_iSpielerId)) punkte += 7;
    if (GetNationalteam()) punkte += 3;
    if (const CVerein* verein = GetVereinObjekt(); verein && verein->GetUserId() != -1) punkte += 2;
    const int alter = GetAlter();
    punkte += alter < 22 ? 8 : alter < 26 ? 6 : alter < 31 ? 3 : 0;
    if (GetErfahrungsStufe(Erfahrung::Ligaspiel) >= 4) punkte += 5;
    if (HatFormKrise()) punkte -= 5;
    if (HatFormLauf()) punkte += 5;
    if (team && Reserviert61()) punkte -= 4;
    if (team) {
        const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
        const CVerein* letzter = statistik && !statistik->Stationen().empty()
                                     ? Finde<CVerein>(statistik->Stationen().back().VereinId)
                                     : nullptr;
        if (const CLand* land = letzter ? Finde<CLand>(letzter->GetLandId()) : nullptr) {
            if (land->GetSpielerDesJahres() == m_iSpielerId) punkte += 5;
            if (land->GetTorschuetzenkoenig() == m_iSpielerId) punkte += 4;
        }
    }
    Setze(m_i16ObjektivePunkteFuerNeuzugang, static_cast<std::int16_t>(punkte), Feld::ObjektivePunkte);
}

std::int16_t CSpieler::GetPunkteFuerTeam(const CTeam* team) const {
    if (!team) return static_cast<std::int16_t>(0x8000);
    return GetPunkteFuerTeam(GetPunkteGrundlage(), GetPunkteKaeufer(*team, team->GetLand()));
}

CSpieler::SPunkteGrundlage CSpieler::GetPunkteGrundlage() const {
    SPunkteGrundlage g;
    g.spieler = this;
    g.statistik = GetStatistikSpielerEwig();
    g.land = GetLandObjekt();
    if (g.land) {
        g.landesNationalitaet = NationalitaetVon(g.land);
        g.landesNiveau = g.land->GetFussballNiveau();
    }
    g.id = m_iSpielerId;
    g.punkte = m_i16ObjektivePunkteFuerNeuzugang;
    g.talent = GetTalent();
    if (const CKader* eigenes = GetKaderObjekt()) {
        g.hatKader = true;
        g.kaderVerein = eigenes->GetVereinId();
    }
    if (m_vecNationalitaeten.size() <= g.nationalitaeten.size()) {
        std::copy(m_vecNationalitaeten.begin(), m_vecNationalitaeten.end(), g.nationalitaeten.begin());
        g.anzahlNationalitaeten = static_cast<std::uint8_t>(m_vecNationalitaeten.size());
    } else {
        g.vieleNationalitaeten = true;
    }
    if (g.statistik && !g.statistik->Stationen().empty()) {
        const std::vector<SSpielerStation>& stationen = g.statistik->Stationen();
        g.hatStationen = true;
        g.ersterVerein = stationen.front().VereinId;
        // Years by club, in the order the clubs first appear. Every buyer's first rating of a player asks this, and
        // a career has few clubs: they are counted in place unless his stations are many, and then each club is found
        // by an index, as a savegame's career may name a new club at each of half a million stations. The years
        // are summed in 64 bits: so many stations of a club may span more years than an int holds.
        using SJahre = std::pair<std::int32_t, std::int64_t>;
        constexpr std::size_t kVereineInPlatz = 16;
        std::array<SJahre, kVereineInPlatz> inPlatz;
        std::vector<SJahre> viele;
        std::map<std::int32_t, std::size_t> stelleVon;
        if (stationen.size() > inPlatz.size()) viele.resize(stationen.size());
        const std::span<SJahre> platz = viele.empty() ? std::span<SJahre>(inPlatz) : std::span<SJahre>(viele);
        std::size_t anzahl = 0;
        for (const SSpielerStation& station : stationen) {
            const int jahre = station.Ende - station.Beginn;
            SJahre* it = platz.data() + anzahl;
            if (viele.empty()) {
                it = std::find_if(platz.data(), it,
                                  [&station](const SJahre& eintrag) { return eintrag.first == station.VereinId; });
            } else if (const auto gefunden = stelleVon.find(station.VereinId); gefunden != stelleVon.end()) {
                it = platz.data() + gefunden->second;
            } else {
                stelleVon.emplace(station.VereinId, anzahl);
            }
            if (it == platz.data() + anzahl)
                platz[anzahl++] = {station.VereinId, jahre};
            else
                it->second += jahre;
        }
        for (const auto& [verein, summe] : platz.first(anzahl)) {
            if (summe <= 5) continue;
            if (g.anzahlLangeVereine == g.langeVereine.size()) {
                g.vieleLangeVereine = true;
                break;
            }
            g.langeVereine[g.anzahlLangeVereine++] = verein;
        }
    }
    g.international = GetErfahrungsStufe(Erfahrung::International) >= 4;
    g.meisterschaftskampf = GetErfahrungsStufe(Erfahrung::Meisterschaftskampf) >= 4;
    g.aufstiegskampf = GetErfahrungsStufe(Erfahrung::Aufstiegskampf) >= 4;
    g.abstiegskampf = GetErfahrungsStufe(Erfahrung::Abstiegskampf) >= 4;
    return g;
}

CSpieler::SPunkteKaeufer CSpieler::GetPunkteKaeufer(const CTeam& team, const CLand* teamland) {
    SPunkteKaeufer k;
    k.team = &team;
    k.land = teamland;
    k.vereinId = team.GetVereinId();
    if (teamland) {
        k.nationalitaet = NationalitaetVon(teamland);
        k.niveau = teamland->GetFussballNiveau();
    }
    k.saisonziel = team.GetSaisonziel();
    return k;
}

namespace {

/// Whether the buyer has secured international football next season (CTeam::IstNochImPokal(false)), asked as often
/// as a rating asks it: an answer that drew a lot is asked again, so that the next asking draws again.
bool KaeuferInternationalSicher(const CSpieler::SPunkteKaeufer& k) {
    if (k.internationalSicher >= 0) return k.internationalSicher != 0;
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    const bool sicher = k.team->IstNochImPokal(false);
    if (GetRandom()->GetPosition() == vorher) k.internationalSicher = sicher ? 1 : 0;
    return sicher;
}

} // namespace

void CSpieler::FrageWieDieWertung(const SPunkteGrundlage& g, const SPunkteKaeufer& k) {
    if (g.international) static_cast<void>(KaeuferInternationalSicher(k));
}

std::int16_t CSpieler::GetPunkteFuerTeam(const SPunkteGrundlage& g, const SPunkteKaeufer& k) {
    int punkte = g.punkte;
    // HatNationalitaetDesLandes, with both countries' codes worked out once.
    if (k.land) {
        const std::vector<std::int32_t>& alle = g.spieler->m_vecNationalitaeten;
        const std::span<const std::int32_t> seine =
            g.vieleNationalitaeten ? std::span<const std::int32_t>(alle)
                                   : std::span<const std::int32_t>(g.nationalitaeten.data(), g.anzahlNationalitaeten);
        if (std::find(seine.begin(), seine.end(), k.nationalitaet) != seine.end() ||
            (g.land && g.landesNationalitaet == k.nationalitaet))
            punkte += 8;
    }
    const CTeam& team = *k.team;
    const int talent = GeschaetztesTalent(g.id, g.talent, team.GetId());
    punkte += talent >= 9 && talent <= 10 ? 25 : talent >= 7 && talent <= 8 ? 15 : talent >= 5 && talent <= 6 ? 5 : 0;
    const std::int32_t verein = k.vereinId;
    if (g.hatKader && g.kaderVerein == verein) punkte += 22;
    if (g.land && k.land && g.landesNiveau > k.niveau) punkte -= 20;
    // International experience counts for a buyer who will play international football next season. That question
    // reads its league and the competitions, the experience a glance: ask that first.
    if (g.international && KaeuferInternationalSicher(k)) punkte += 4;
    const SaisonzielTyp ziel = k.saisonziel;
    if ((ziel == SaisonzielTyp::Meisterschaft && g.meisterschaftskampf) ||
        (ziel == SaisonzielTyp::Aufstieg && g.aufstiegskampf) ||
        (ziel == SaisonzielTyp::Klassenerhalt && g.abstiegskampf))
        punkte += 4;
    if (g.hatStationen) {
        bool treu = g.ersterVerein == verein;
        if (!treu && g.vieleLangeVereine) {
            std::int64_t jahre = 0;
            for (const SSpielerStation& station : g.statistik->Stationen())
                if (station.VereinId == verein) jahre += station.Ende - station.Beginn;
            treu = jahre > 5;
        } else if (!treu) {
            const auto lange = g.langeVereine.begin();
            treu = std::find(lange, lange + g.anzahlLangeVereine, verein) != lange + g.anzahlLangeVereine;
        }
        if (treu) punkte += 4;
    }
    return static_cast<std::int16_t>(punkte);
}
