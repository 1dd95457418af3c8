/*
 * Turns the demand for a match into tickets per category, money for the clubs and people in the
 * blocks. The central path estimates the demand, splits it by category, books the takings, and
 * then fills the blocks and separates home from visiting supporters; advance sales leave it before
 * the blocks are filled. The total and the category counts are shared working state that the steps
 * overwrite in turn, so their order matters. Season tickets use the same category calculation with
 * a demand of their own, and their sales are then spread over the days up to the first matchday.
 * Takings can also be worked out afterwards from a match report.
 */
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Illegales.h"
#include "foundation/Gleitzahl.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "spielkern/ISpielbericht.h"
#include "stadium/Stadion.h"
#include "stadium/Zuschauermodell.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The factors are single-precision constants; products and quotients are formed in extended precision and
// truncated toward zero unless 0.5 is added first. 0.01 is slightly below a hundredth in single precision, so that
// scaling a count by 100 percent can lose a unit.
using G = SGleitzahl;
constexpr float PROZENT = 0.01f;

/// By category in the order of KARTENKATEGORIEN, and by division.
constexpr std::uint32_t STANDARDPREIS[5][4] = {
    {15, 10, 6, 4}, {8, 6, 4, 2}, {25, 15, 10, 6}, {12, 8, 6, 4}, {100, 80, 60, 40}};

// Null for a missing team, a missing club or a club without user parts; callers test the result
// before they use it.
CVereinsbestandteileUser* GetUserTeile(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? GetVereinsbestandteileUser(verein) : nullptr;
}

/// The share of the crowd that supports the visitors.
G GetGastanteil(const CTeam* heim, const CTeam* gast) {
    if (!gast || !gast->GetVereinObjekt()) return 0.05f;
    constexpr float ANTEIL[] = {0.02f, 0.02f, 0.03f, 0.05f, 0.08f, 0.12f};
    const CFans* fans = GetFansVon(gast);
    const std::size_t aufkommen = fans ? fans->GetAufkommen() : 0;
    // A turnout beyond the table falls back to its first entry, 2 percent, rather than to the
    // highest one.
    const G anteil = ANTEIL[aufkommen < std::size(ANTEIL) ? aufkommen : 0];
    // Visitors from another country bring half the share: 0.12 becomes 0.06.
    return heim->GetLandId() != gast->GetLandId() ? anteil * 0.5f : anteil;
}

/// The supporters whom a visiting manager brings along at his club's expense; the fans thank him for it.
int BetreueMitreisende(const CTeam* gast) {
    const CVereinsbestandteileUser* teile = GetUserTeile(gast);
    if (!teile) return 0;
    const int mitreisende = teile->GetFanbetreuung();
    // A point for every 2,000 supporters, at most what the points can count: more care never costs points.
    if (CFans* fans = GetFansVon(gast))
        fans->AddWerbungsPunkte(static_cast<std::uint8_t>(std::clamp(mitreisende / 2000, 0, 255)));
    return std::max(mitreisende, 0);
}

bool IstAusverkauftesFinale(SpielTyp art, int wettbewerbId) {
    const CPokal* pokal = IstEinsVon(art, SpielTyp::Pokal, SpielTyp::Sonstiges) ? Finde<CPokal>(wettbewerbId) : nullptr;
    if (!pokal || !pokal->IstFinale()) return false;
    // Of the cups that belong to a country only its national cup sells out in the final. Cups
    // without a country do so too, except those for national teams and the UICup type.
    if (const ILand* land = pokal->GetLand()) return CLand::GetNationalerPokal(Konkret(land), false) == pokal;
    return !pokal->IstNationalmannschaftsWettbewerb() && pokal->GetTyp() != PokalTyp::UICup;
}

/// A cup tie of one match shares its gate between the two clubs.
bool TeiltEinnahmen(const CPokal* pokal) {
    return pokal && !pokal->IstHinUndRueckspiel() && pokal->GetTyp() != PokalTyp::UEFACup;
}

// Looks for the advance sales record of this exact day. It exists for user teams only, and null
// sends the caller on to its own calculation.
const SSpieltagseintrag* FindeVorverkauf(const CTeam* heim, std::uint32_t tag) {
    CVereinsbestandteileUser* teile = heim->GetTeamTyp() == TeamTyp::UserProfis ? GetUserTeile(heim) : nullptr;
    for (int i = 0; teile && i < teile->GetAnzahlSpieltagseintraege(); ++i) {
        const SSpieltagseintrag* eintrag = teile->GetSpieltagseintrag(i);
        if (eintrag->m_Datum.GetJulianisch() == tag) return eintrag;
    }
    return nullptr;
}

/// The day on which one season ticket is sold: most go in the first days and in the last week.
int LoseVerkaufstagAus(int tage) {
    const int letzter = tage - 1;
    // bisLos holds cumulative limits on a scale of 20: draws 0 to 3 give the first two days, 17 to
    // 19 the last seven. With 60 days the last two windows are 21 to 54 and 53 to 59, so they
    // overlap slightly.
    const struct {
        int bisLos;
        int von;
        int bis;
    } fenster[] = {{3, 0, 1},
                   {6, 2, 3},
                   {8, 4, 5},
                   {10, 6, 9},
                   {12, 10, 14},
                   {13, 15, 20},
                   {16, 21, tage - std::min(6, letzter)},
                   {19, tage - std::min(7, letzter), letzter}};
    // A short run-up narrows the draw as well: 10 days allow 0 to 9, which ends at the window from
    // day 6 to 9. The last limit of 19 covers the highest draw, so the search finds a window.
    const int los = Zufall(std::min(letzter, 19) + 1);
    const auto* f = std::find_if(std::begin(fenster), std::end(fenster),
                                 [los](const auto& kandidat) { return los <= kandidat.bisLos; });
    // The bounds are cut to the last day, yet a window can still be closed: 25 days turn the
    // seventh into 21 to 19, and the ticket goes to day 21.
    const int von = std::min(f->von, letzter);
    const int bis = std::min(f->bis, letzter);
    // A window that the short run-up has closed takes its first day without a draw.
    return von > bis ? von : GetRandom()->RandRange(von, bis);
}

} // namespace

// A user team's own price applies unless the caller rules it out; otherwise the price comes from
// the table by category and division. A category without a ticket index costs 0.
std::uint32_t CStadion::GetStandardEintrittspreis(const CTeam* team, PlatzKategorie kategorie, bool ohneEigenePreise,
                                                  int spieltag) {
    const int index = KartenIndex(kategorie);
    if (index < 0) return 0;
    if (!ohneEigenePreise && team->GetTeamTyp() == TeamTyp::UserProfis) {
        if (const CVereinsbestandteileUser* teile = GetUserTeile(team)) return teile->GetKartenpreis(index, spieltag);
    }
    const CLiga* liga = team->GetLigaObjekt();
    // Divisions below the fourth column share its prices, and so does a team without a league.
    return STANDARDPREIS[index][liga ? std::min<unsigned>(liga->GetStufe(), 3) : 3];
}

std::uint32_t CStadion::GetStandardEintrittspreisOhneLiga(PlatzKategorie kategorie) {
    const int index = KartenIndex(kategorie);
    return index < 0 ? 0 : STANDARDPREIS[index][3];
}

// Gives each category its part of m_u32Zuschauer by its share of the places, corrected by the
// price and limited to the places. The caller must have set that total first. Negative values for
// kapazitaet or kategorieplaetze mean that they are looked up here, which a caller looping over
// the categories can spare itself.
std::uint32_t CStadion::BerechneZuschauerKategorie(SpielTyp art, const CTeam* team, PlatzKategorie kategorie,
                                                   bool dauerkartenVerkauf, float prozent, bool ohneEigenePreise,
                                                   int spieltag, int kapazitaet, int kategorieplaetze) const {
    const int plaetze = KartenIndex(kategorie) < 0 ? 0
                        : kategorieplaetze >= 0    ? kategorieplaetze
                                                   : GetKategorieKapazitaet(kategorie, -1, true);
    if (plaetze == 0) return 0;
    const G ueblich = GetStandardEintrittspreis(team, kategorie, true, spieltag);
    const CVereinsbestandteileUser* teile = ohneEigenePreise || team->IstAmateurteam() ? nullptr : GetUserTeile(team);
    const bool eigenePreise = teile && !team->GetVereinObjekt()->IstComputer();
    // A ticket price of 0 counts as 1 to keep the division valid. Computer clubs, amateur teams
    // and callers without own prices get the neutral ratio 1.
    const G verhaeltnis =
        eigenePreise ? ueblich / std::max<int>(teile->GetKartenpreis(KartenIndex(kategorie), spieltag), 1) : 1;
    // Dear tickets cost demand quadratically, cheap ones win it more slowly: at a usual price of
    // 15, a price of 20 gives 0.75 x 0.75 = 0.5625, and a price of 10 gives 1 + 0.5 x 0.5 = 1.25.
    const G preisfaktor = verhaeltnis <= 1 ? verhaeltnis * verhaeltnis : G(1) + (verhaeltnis - 1) * (verhaeltnis - 1);

    if (kapazitaet < 0) kapazitaet = GetKapazitaet(true);
    // With a demand of 30,000, 50,000 places in all and 10,000 in this category, the quotient of
    // 0.6 yields 6,000 before the price factor is complete.
    G nachfrage = G(m_u32Zuschauer) / static_cast<std::uint32_t>(kapazitaet) * plaetze * preisfaktor;
    if (prozent < 100.0f) nachfrage *= G(prozent) * PROZENT;
    const int karten = std::clamp((nachfrage + 0.5f).Ganzzahl(), 0, plaetze);
    // Holders of season tickets have paid already, so a league match has at least their number.
    // While season tickets are being sold the old count must not lift the new one, and a partial
    // sale leaves them out as well.
    const bool dauerkartenKommen = art == SpielTyp::Liga && prozent == 100.0f && !dauerkartenVerkauf;
    return static_cast<std::uint32_t>(dauerkartenKommen ? std::max(karten, GetDauerkarten(kategorie)) : karten);
}

void CStadion::MarkiereZuschauer() {
    MarkChanged(Feld::Zuschauer, Feld::ZuschauerGast, Feld::ZuschauerHeim, Feld::ZuschauerKat2, Feld::ZuschauerKat3,
                Feld::ZuschauerKat4, Feld::ZuschauerKat5, Feld::ZuschauerKat6);
}

// Replaces the category counts with the tickets that go in this step of the advance sale. It
// returns false, with all counts at 0, once earlier sales and season tickets have met the demand.
// The total must already be the sum of the categories, because it is both compared here and used
// again for the new counts.
bool CStadion::VerkaufeVorab(SpielTyp art, int wettbewerbId, const CTeam* heim, float prozent, int spieltag,
                             const SSpieltagseintrag* vorverkauf) {
    const SSpieltagseintrag bisher = vorverkauf ? *vorverkauf : SSpieltagseintrag();
    // A savegame's record may carry any counts: summed in 32 bits, counts near the top wrapped to tickets still to
    // sell.
    if (GetZuschauer() <=
        std::accumulate(bisher.m_aiVerkauft.begin(), bisher.m_aiVerkauft.end(), std::int64_t{bisher.m_iDauerkarten})) {
        m_au32ZuschauerKat = {};
        m_u32Zuschauer = 0;
        return false;
    }
    // Season tickets are good for the main stage of the league only.
    const CLiga* liga = art == SpielTyp::Liga ? Finde<CLiga>(wettbewerbId) : nullptr;
    const bool dauerkartenGelten = liga && liga->GetPlatzierungsArtTeam(heim->GetId()) == TabellenArt::Haupt;
    for (int i = 0; i < 5; ++i) {
        const PlatzKategorie kategorie = VERKAUFSREIHENFOLGE[i];
        // Sold tickets are stored in the selling order, hence index i, while the category counts
        // use KartenIndex. With 1,000 places, 700 sold and 400 season tickets the result is -100,
        // which is clamped to 0 before it becomes unsigned.
        const std::int64_t frei = std::int64_t{GetKategorieKapazitaet(kategorie, -1, true)} - bisher.m_aiVerkauft[i] -
                                  (dauerkartenGelten ? GetDauerkarten(kategorie) : 0);
        m_au32ZuschauerKat[KartenIndex(kategorie)] = std::min<std::uint32_t>(
            BerechneZuschauerKategorie(art, heim, kategorie, false, prozent, false, spieltag),
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(frei, 0, std::numeric_limits<std::uint32_t>::max())));
    }
    return true;
}

// Works out the crowd of a match, or the next part of an advance sale if prozent is below 100. An
// advance sale returns its ticket count before the blocks and the split of supporters are touched.
// With ohneBuchung no takings are booked, but the counts of this stadium and the visiting fans'
// points still change.
int CStadion::BerechneZuschauer(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast, bool ohneBuchung,
                                bool bloeckeFuellen, float prozent, const SSpieltagseintrag* vorverkauf) {
    if (!heim) return 0;
    const auto spieltag = static_cast<int>((vorverkauf ? vorverkauf->m_Datum : Heute()).GetJulianisch());
    const bool vorab = prozent < 100.0f;
    MarkiereZuschauer();

    BerechneNachfrage(art, wettbewerbId, heim, gast);
    // The mood of the day varies the demand around 100 percent, starting from 95.
    const int laune = 95 + Zufall(11);
    const int nachfrage = (G(laune) * PROZENT * m_u32Zuschauer).Ganzzahl();
    const G gastanteil = GetGastanteil(heim, gast);
    // Care for travelling fans can bring at most twice the normal visiting share: a demand of
    // 20,000 at 5 percent allows 2,000.
    int mitreisende = std::min(BetreueMitreisende(gast), 2 * (nachfrage * gastanteil).Ganzzahl());
    // A demand at the top of its range leaves no room for the travelling supporters in a signed sum.
    m_u32Zuschauer = static_cast<std::uint32_t>(nachfrage) + static_cast<std::uint32_t>(vorab ? 0 : mitreisende);

    // Selling and booking the tickets builds nothing: the capacity is summed over the blocks once.
    const int kapazitaet = GetKapazitaet(true);
    const std::array<int, 5> kategorien = GetKartenplaetze();
    for (int i = 0; i < 5; ++i)
        m_au32ZuschauerKat[i] = BerechneZuschauerKategorie(art, heim, KARTENKATEGORIEN[i], false, 100.0f, false,
                                                           spieltag, kapazitaet, kategorien[i]);
    // Limits and prices have changed the categories, so the total is summed again before the
    // advance sale compares it with earlier sales.
    m_u32Zuschauer = GetZuschauerKategorien();
    if (vorab && !VerkaufeVorab(art, wettbewerbId, heim, prozent, spieltag, vorverkauf)) return 0;
    if (IstAusverkauftesFinale(art, wettbewerbId)) {
        // A sold-out final overrides demand and price, so this has to come after the categories
        // are worked out and before the takings are booked.
        for (int i = 0; i < 5; ++i) m_au32ZuschauerKat[i] = static_cast<std::uint32_t>(kategorien[i]);
    }
    m_u32Zuschauer = GetZuschauerKategorien();
    if (!ohneBuchung) {
        // The category counts already contain the partial sale, so booking uses 100 percent;
        // passing prozent on would reduce them twice.
        for (const PlatzKategorie kategorie : VERKAUFSREIHENFOLGE)
            BucheEinnahmen(art, wettbewerbId, heim, gast, kategorie, 100.0f, spieltag);
    }
    if (vorab) return GetZuschauer();

    const int zuschauer = std::min(GetZuschauer(), kapazitaet);
    m_u32Zuschauer = zuschauer;
    if (bloeckeFuellen) {
        m_au16BlockZuschauer = {};
        MarkChanged(Feld::BlockZuschauer);
        for (const PlatzKategorie kategorie : VERKAUFSREIHENFOLGE)
            VerteileZuschauerAufBloecke(GetZuschauerKat(kategorie), kategorie);
    }
    // More travelling supporters than spectators would leave a negative rest for the home side, so
    // they are cut to half the crowd.
    if (mitreisende > zuschauer) mitreisende = zuschauer / 2;
    // The normal share applies only to those who did not travel with the club: 10,000 spectators,
    // 2,000 of them travelling, at 5 percent give 400 + 2,000 = 2,400 visitors and 7,600 home
    // supporters.
    m_u32ZuschauerGast = ((zuschauer - mitreisende) * gastanteil + 0.5f + mitreisende).Ganzzahl();
    m_u32ZuschauerHeim = m_u32Zuschauer - m_u32ZuschauerGast;
    return zuschauer;
}

// Adds the spectators of one category to the blocks by weight, special blocks counting 3 and
// others 2. The caller clears the block counts first, since the shares are added to what is there.
// Lodges are left out.
void CStadion::VerteileZuschauerAufBloecke(int anzahl, PlatzKategorie kategorie) {
    if (KartenIndex(kategorie) < 0 || kategorie == PlatzKategorie::Loge) return;
    // Each block keeps two counts, 0 for seats and 1 for standing places; open and covered places
    // of a kind share one.
    const int gruppe = IstEinsVon(kategorie, PlatzKategorie::SitzOffen, PlatzKategorie::SitzUeberdacht) ? 0 : 1;
    struct SOffenerBlock {
        std::uint16_t* zuschauer;
        int plaetze;
        int gewicht;
    };
    // The special blocks are the three that GetSonderbloecke names, which count on past 255 from 0.
    std::uint8_t erster = 0, zweiter = 0, dritter = 0;
    GetSonderbloecke(erster, zweiter, dritter);
    std::vector<SOffenerBlock> bloecke;
    int gewichte = 0;
    for (int block = 0; block < STADION_BLOECKE; ++block) {
        const int plaetze = std::min<int>(GetKategorieKapazitaet(kategorie, block, true), UINT16_MAX);
        if (plaetze == 0) continue;
        bloecke.push_back({&m_au16BlockZuschauer[block][gruppe], plaetze,
                           IstEinsVon(block, int{erster}, int{zweiter}, int{dritter}) ? 3 : 2});
        gewichte += bloecke.back().gewicht;
    }
    if (bloecke.empty()) return;
    MarkChanged(Feld::BlockZuschauer);
    // A full stadium needs no weights: each block with places in this category is simply filled.
    if (GetZuschauer() >= GetKapazitaet(true)) {
        for (const SOffenerBlock& block : bloecke) *block.zuschauer = static_cast<std::uint16_t>(block.plaetze);
        return;
    }

    // Weights 3, 2 and 2 share 700 people as 300, 200 and 200. If the first block holds only 250,
    // the other 50 remain in rest.
    const double einheit = static_cast<float>(anzahl) / static_cast<float>(gewichte);
    int rest = anzahl;
    for (const SOffenerBlock& block : bloecke) {
        const int anteil = std::min(ZuInt(block.gewicht * einheit), block.plaetze);
        *block.zuschauer += anteil;
        rest -= anteil;
    }
    // Those who found no room go one by one to the blocks that have some.
    for (int vorher = 0; rest > 0 && rest != vorher;) {
        vorher = rest;
        for (const SOffenerBlock& block : bloecke) {
            if (rest == 0 || *block.zuschauer >= block.plaetze) continue;
            ++*block.zuschauer;
            --rest;
        }
    }
}

// Returns the account and, through the references, the takings of one club and whether the other
// club receives the same amount.
GFTKategorie CStadion::BerechneEinnahmenKategorie(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast,
                                                  PlatzKategorie kategorie, float& einnahmen, bool& geteilt,
                                                  float prozent, int spieltag) const {
    const int karten =
        prozent < 100.0f ? (G(prozent) * PROZENT * GetZuschauerKat(kategorie)).Ganzzahl() : GetZuschauerKat(kategorie);
    einnahmen =
        heim && karten > 0
            ? static_cast<float>(std::int64_t{GetStandardEintrittspreis(heim, kategorie, false, spieltag)} * karten)
            : 0.0f;
    geteilt = false;
    if (art == SpielTyp::Liga) return GFTKategorie::GFT_KARTENVERKAUF_LIGA;
    if (art != SpielTyp::Pokal) return GFTKategorie::GFT_KARTENVERKAUF_SONSTIGES;

    if (const CPokal* pokal = Finde<CPokal>(wettbewerbId); TeiltEinnahmen(pokal)) {
        geteilt = pokal->GetTyp() != PokalTyp::DeutschlandLigaPokal && !(pokal->IstFinale() && pokal->WartetAufStart());
        // After a split the amount is already one club's half: 80,000 becomes 40,000 for each. A
        // cup tie that would share its gate but is exempted in the line above brings 0 here.
        einnahmen = geteilt ? einnahmen / 2 : 0.0f;
    }
    return heim && gast && heim->GetLandId() != gast->GetLandId() ? GFTKategorie::GFT_KARTENVERKAUF_INT_POKAL
                                                                  : GFTKategorie::GFT_KARTENVERKAUF_NAT_POKAL;
}

void CStadion::BucheEinnahmen(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast,
                              PlatzKategorie kategorie, float prozent, int spieltag) const {
    if (!heim || !gast) return;
    float einnahmen = 0;
    bool geteilt = false;
    const GFTKategorie konto =
        BerechneEinnahmenKategorie(art, wettbewerbId, heim, gast, kategorie, einnahmen, geteilt, prozent, spieltag);
    // Each club starts from the full einnahmen in a copy of its own, so what one manager diverts
    // does not reduce the other club's booking.
    const auto buche = [&](CVerein* verein) {
        auto betrag = ZuInt<std::int64_t>(einnahmen);
        Schwarzgeldanteil(verein, betrag);
        BucheEinnahme(verein, konto, -1, betrag);
    };
    buche(heim->GetVereinObjekt());
    if (geteilt) buche(gast->GetVereinObjekt());
}

// Moves part of the takings into the manager's fund and lowers betrag by the same sum, so it must
// run before the booking. The rate is in thousandths: 50 of 1,000 on 200,000 diverts 10,000 and
// leaves 190,000. A club without a user keeps everything.
void CStadion::Schwarzgeldanteil(const CVerein* verein, std::int64_t& betrag) {
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user) return;
    NSpielkern_dll::CIllegales* illegales = Konkret(user->GetIllegales());
    // The fund counts in 32 bits: what it cannot hold any more stays with the club's takings.
    const std::int64_t platz = std::int64_t{std::numeric_limits<std::int32_t>::max()} - illegales->GetSchwarzgeld();
    const auto abgezweigt = static_cast<std::int32_t>(
        std::min<std::int64_t>((G(betrag) * (G(illegales->GetAbzweigung()) * 0.001f)).Ganzzahl(), platz));
    if (abgezweigt == 0) return;
    betrag -= abgezweigt;
    illegales->SetSchwarzgeld(illegales->GetSchwarzgeld() + abgezweigt);
}

// Reconstructs the takings and costs of a match from its report, preferring a stored advance sales
// record. Without one the category counts of this stadium are overwritten, as the calculation
// reads them from there. If either team is missing, both takings are 0 and kosten keeps the
// caller's value.
void CStadion::BerechneSpielEinnahmen(const ISpielbericht* bericht, float& einnahmen, float& gastanteil, int& kosten) {
    einnahmen = gastanteil = 0.0f;
    const CTeam* heim = bericht ? Finde<CTeam>(bericht->GetTeam1Id()) : nullptr;
    const CTeam* gast = bericht ? Finde<CTeam>(bericht->GetTeam2Id()) : nullptr;
    if (!heim || !gast) return;
    const SpielTyp art = bericht->GetArt();
    if (const SSpieltagseintrag* vorverkauf = FindeVorverkauf(heim, bericht->GetDatum())) {
        kosten = vorverkauf->m_iEinnahmenLetzterTag;
        einnahmen = static_cast<float>(vorverkauf->m_iEinnahmen);
        if (art == SpielTyp::Pokal && TeiltEinnahmen(Finde<CPokal>(bericht->GetWettbewerbId()))) gastanteil = einnahmen;
        return;
    }

    // The report numbers its categories differently; this order matches KARTENKATEGORIEN, which
    // the loop below relies on.
    const int besucher[] = {bericht->GetZuschauer1(), bericht->GetZuschauer0(), bericht->GetZuschauer3(),
                            bericht->GetZuschauer2(), bericht->GetZuschauer4()};
    for (int i = 0; i < 5; ++i)
        m_au32ZuschauerKat[i] =
            std::max(besucher[i] - (art == SpielTyp::Liga ? GetDauerkarten(KARTENKATEGORIEN[i]) : 0), 0);
    MarkiereZuschauer();
    using enum PlatzKategorie;
    for (const PlatzKategorie kategorie : {SitzUeberdacht, SitzOffen, StehUeberdacht, StehOffen, Loge}) {
        float teil = 0;
        bool geteilt = false;
        BerechneEinnahmenKategorie(art, bericht->GetWettbewerbId(), heim, gast, kategorie, teil, geteilt, 100.0f,
                                   bericht->GetDatum());
        einnahmen += teil;
        if (geteilt) gastanteil += teil;
    }
    // Staging a match costs 11 to 20 percent of its gate, always the same for the same pair. Two IDs that a savegame
    // may carry add up to more than 32 bits hold.
    const auto rest = static_cast<int>((std::int64_t{heim->GetId()} + gast->GetId()) % 10);
    // IDs 7 and 15 give a rest of 2 and so 18 percent. The result is truncated: a gate of 100,000
    // costs 17,999, because PROZENT lies just below a hundredth.
    kosten = ((G(einnahmen) + gastanteil) * (20 - rest) * PROZENT).Ganzzahl();
}

namespace {

/// The most days of a sales history that are read before the weekly count clears it: those of 255 weeks and one more.
constexpr int kLaengsterVerkaufsverlauf = 257 * 7 - 1;

/// 1 - discount x 0.01: neither the factor nor the products are stored in single precision.
G Dauerkartenfaktor(int rabatt) { return G(1) - G(rabatt) * PROZENT; }

} // namespace

std::int64_t CStadion::GetDauerkartenBetrag(std::uint32_t preis, int rabatt, int karten, int heimspiele) {
    return (G(preis) * Dauerkartenfaktor(rabatt) * karten * heimspiele).Ganzzahl<std::int64_t>();
}

// Rounds the price of a single ticket, whereas the booked total is truncated only at the end. A
// price of 10 with 15 percent off for 17 matches is 144.5 and shows as 145, yet 1,000 tickets are
// booked as 144,500.
int CStadion::GetDauerkartenSaisonpreis(std::uint32_t preis, int rabatt, int heimspiele) {
    return (G(preis) * heimspiele * Dauerkartenfaktor(rabatt) + 0.5f).Ganzzahl();
}

// Sells the season tickets of a user club, books them by category and records the sales history.
// m_u32Zuschauer serves as the demand that the category calculation reads, so it is set before the
// loop and reset to 0 after it.
void CStadion::DauerkartenVerkauf() {
    CVerein* verein = GetVereinObjekt();
    const CTeam* team = verein ? Konkret(verein->GetProfis()) : nullptr;
    if (!team || team->GetTeamTyp() != TeamTyp::UserProfis) return;
    const CLiga* liga = team->GetLigaObjekt();
    const CLand* land = Finde<CLand>(team->GetLandId());
    // Half of the matchdays are at home: 34 give 17. Without a country the number is 0, and so are
    // the prices and bookings.
    const int heimspiele = land ? land->GetSpieltageDerRunde(team->GetLigaId(), TabellenArt::Haupt) / 2 : 0;
    const CVereinsbestandteileUser* teile = GetUserTeile(team);
    const int rabatt = teile ? teile->GetDauerkartenProzent() : 0;

    // Season tickets can claim at most 60 percent of the stadium, 30,000 of 50,000 places.
    m_u32Zuschauer = std::min(BerechneDauerkartenNachfrage(*team), (G(GetKapazitaet(true)) * 0.6f).Ganzzahl());
    std::array<int, 5> anzahl{};
    std::array<int, 5> preise{};
    for (int i = 0; i < 5; ++i) {
        const PlatzKategorie kategorie = VERKAUFSREIHENFOLGE[i];
        const std::uint32_t preis = GetStandardEintrittspreis(team, kategorie, false, -1);
        anzahl[i] =
            static_cast<int>(BerechneZuschauerKategorie(SpielTyp::Liga, team, kategorie, true, 100.0f, false, -1));
        preise[i] = GetDauerkartenSaisonpreis(preis, rabatt, heimspiele);
        SetDauerkarten(kategorie, anzahl[i]);
        BucheEinnahme(verein, GFTKategorie::GFT_KARTENVERKAUF_DAUERKARTEN, -1,
                      GetDauerkartenBetrag(preis, rabatt, anzahl[i], heimspiele));
    }
    m_u32Zuschauer = 0;
    if (auto* statistik = FindeStatistik<CStatistikUserEwig>(verein->GetUserId()))
        statistik->SetDauerkarten(anzahl, preise);
    // The sum is taken after all categories are set and before the history, which draws a day for
    // each ticket counted here.
    m_u32DauerkartenVerkauft = GetDauerkartenGesamt();
    if (liga) ErstelleVerkaufsverlauf(*liga);
    MarkChanged(Feld::DauerkartenVerkauft, Feld::TerminWochen, Feld::Zuschauer);
}

void CStadion::ErstelleVerkaufsverlauf(const CLiga& liga) {
    const CSpielplan* plan = liga.GetSpielplan();
    CDatum auftakt;
    // The search starts from yesterday so that a matchday today is still found. Without a plan or
    // a coming matchday no history is made.
    if (!plan || !plan->NaechsterSpieltag(Heute() - 1, &auftakt) || Heute() > auftakt) return;
    // Fewer than seven days give 255 weeks, and so do more weeks than the count holds; the history stops where the
    // count would clear it, so that a first matchday far ahead fills no table of millions of days.
    const int wochen = (auftakt - Heute()) / 7 - 1;
    m_u8TerminWochen = static_cast<std::uint8_t>(wochen < 0 ? 255 : std::min(wochen, 255));
    // A first matchday today would give 0 days; at least one is needed to hold the tickets.
    const int tage = std::clamp(auftakt - Heute(), 1, kLaengsterVerkaufsverlauf);
    std::vector<std::uint32_t> verkauft(tage);
    for (std::uint32_t karte = 0; karte < m_u32DauerkartenVerkauft; ++karte) ++verkauft[LoseVerkaufstagAus(tage)];
    // Dates and counts are appended in equal number, so that entries at the same position belong
    // together.
    for (int tag = 0; tag < tage; ++tag) m_vTermine.push_back(Heute() + tag);
    m_vTerminWerte.insert(m_vTerminWerte.end(), verkauft.begin(), verkauft.end());
}
