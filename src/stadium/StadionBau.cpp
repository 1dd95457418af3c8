/*
 * Orders, prices and checks the building works of a stadium: its facilities and pitch, and the
 * roofs, sections, corners, boxes and renovations of its blocks. An order first looks for an
 * obstacle, then works out price and weeks, and then goes one of two ways. StarteMassnahme lists a
 * facility or pitch work that takes time, while StarteBlockarbeit marks a block as a building
 * site; both book the price through Buche and leave a notice. A block takes its new shape as soon
 * as the work is ordered, and only the site mark tells that it is unfinished, whereas facilities 1
 * and 3 appear when BeendeMassnahme is called. Quotes share the price code of the orders, so the
 * two agree.
 */
#include "clubs/Verein.h"
#include "game/Buchungen.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "stadium/Bauarbeiten.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"

#include <algorithm>
#include <ranges>

namespace {

using enum BauErgebnis;

constexpr GFTKategorie AUSBAU = GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU;
constexpr GFTKategorie RENOVIERUNG = GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG;
constexpr GFTKategorie INSTANDHALTUNG = GFTKategorie::GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG;

constexpr int ERWEITERUNG_LOGEN = 2;
constexpr int LETZTE_ERWEITERUNG = 3;
// With the developer option on, this replaces the duration of a work, longer or shorter: a roof of
// 26 weeks takes 2, and so does facility 3 with its usual single week.
constexpr int SCHNELLBAU_WOCHEN = 2;

// By the number of sections.
constexpr int DACHPREIS[] = {0, 250000, 500000, 1000000, 3500000, 8000000, 15000000};
// These two tables run side by side: a roof over four sections costs 3,500,000 and takes 14 weeks.
constexpr int DACHWOCHEN[] = {0, 2, 6, 10, 14, 20, 26};
// A block of six sections takes as long as one of five: renovating a block never goes faster as it grows.
constexpr int RENOVIERUNGSWOCHEN[] = {3, 6, 9, 12, 16, 21, 21};
// By the kind of roof.
constexpr int DACHWERT[] = {0, 350000, 350000, 350000, 750000, 750000, 750000};
// Also indexed by the kind of roof, not by sections: a roof of kind 4 takes 7 weeks to pull down,
// however large the block is.
constexpr int DACHABRISSWOCHEN[] = {0, 1, 3, 5, 7, 10, 14};
// By how far the corner is filled in.
constexpr int ECKENABRISSPREIS[] = {0, 50000, 100000, 200000, 500000, 900000, 1400000};
constexpr int ECKENABRISSWOCHEN[] = {0, 2, 4, 6, 8, 10, 14};
// By level.
constexpr int ANLAGE18_PREIS[] = {0, 10000, 1500000, 3000000};
// By the pitch's class.
constexpr int RASENPREIS[] = {0, 10000, 20000, 300000, 300000, 10000};

/// Per 1,000 seats, by height class. The first section of an upper tier carries the tier.
struct SSektionspreis {
    // Paid for every section of the ground tier, its first included, and for those of an upper
    // tier after its first.
    int weitere;
    // Replaces the price above for the section that opens an upper tier.
    int erste;
    // Added to the opening price when the new tier is a high one: 1,150,000 + 600,000 in the
    // lowest class.
    int aufschlagHoch;
};
constexpr SSektionspreis SEKTIONSPREIS[] = {
    {500000, 1150000, 600000}, {750000, 1300000, 550000}, {1000000, 1500000, 500000}};

/// 0 outside the table.
template <std::size_t N>
int Aus(const int (&tabelle)[N], int index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends of
    // the table.
    return static_cast<std::size_t>(index) < N ? tabelle[index] : 0;
}

// The callers pass null for results they do not want. The target type varies because weeks are
// returned as int by some methods and as a byte by others.
template <class T>
void Gib(T* ziel, int wert) {
    if (ziel) *ziel = static_cast<T>(wert);
}

// Picks the row of SEKTIONSPREIS and orders the styles by height: 1 and 3 give class 1, 2 and 4
// give class 2, the rest class 0.
int Hoehenklasse(int stil) { return IstEinsVon(stil, 1, 3) ? 1 : IstEinsVon(stil, 2, 4) ? 2 : 0; }

bool Schnellbau() { return GetEntwicklerOptionen().m_bBauAufBauAuf; }

// A stadium without a club yields no team, which HatTermin and PruefeRasenErneuerung take as no
// match in the way.
const CTeam* GetProfis(const CVerein* verein) { return verein ? Konkret(verein->GetProfis()) : nullptr; }

/// Whether the team has a league or cup match between two days from now, both included.
bool HatTermin(const CTeam* team, int von, int bis) {
    if (!team) return false;
    std::vector<SSpielTermin> termine;
    team->GetTermine(termine);
    return std::any_of(termine.begin(), termine.end(), [&](const SSpielTermin& termin) {
        // Days from today: 0 is a match today, and past matches are negative, so a range from 0
        // leaves them out.
        const int tage = termin.m_Datum - Heute();
        return IstEinsVon(termin.m_eArt, SpielTyp::Liga, SpielTyp::Pokal) && tage >= von && tage <= bis;
    });
}

} // namespace

// An expense is a negative amount; the refund for facility 18 is the one positive booking made
// here.
void CStadion::Buche(GFTKategorie kategorie, std::int64_t betrag, int referenz) const {
    // A plan keeps its club, whose money it shows, but its works are never carried out: the club pays for the works
    // it orders on its stadium.
    if (m_bEntwurf) return;
    BucheVereinsgeld(GetVereinObjekt(), kategorie, referenz, betrag);
}

// Tells of a work under way, not of a finished facility: the flags m_bAnlage1 and m_bAnlage3 are
// separate, and an order has to check both.
bool CStadion::HatMassnahme(AnlagenArt art) const {
    return std::any_of(m_vMassnahmen.begin(), m_vMassnahmen.end(),
                       [art](const SBaumassnahme& m) { return m.m_eArt == art; });
}

int CStadion::GetMassnahmeWochen(AnlagenArt art) const { return GetRestwochen(m_vMassnahmen, art); }

// Asks for the pitch mark instead of the kind, since building facility 1 occupies the pitch as
// well.
bool CStadion::IstRasenInArbeit() const {
    return std::any_of(m_vMassnahmen.begin(), m_vMassnahmen.end(),
                       [](const SBaumassnahme& m) { return m.m_u8Rasen != 0; });
}

// Facility works are kept in a list and block works in the blocks themselves, so both places have
// to be searched.
bool CStadion::IstBauAktiv() const {
    return !m_vMassnahmen.empty() ||
           std::any_of(m_aBlock.begin(), m_aBlock.end(), [](const SStadionBlock& b) { return b.m_u8ImBau != 0; });
}

// The level counts for facility 18 alone, and gives the full price of that level, not the
// difference from the present one.
int CStadion::GetMassnahmeKosten(AnlagenArt art, int stufe) const {
    switch (art) {
    case AnlagenArt::Anlage1: return 1500000;
    case AnlagenArt::Rasen: return RASENPREIS[GetRasenklasse()];
    case AnlagenArt::Anlage3: return 500000;
    case AnlagenArt::Anlage16:
    case AnlagenArt::Anlage17: return 50000;
    case AnlagenArt::Anlage18: return Aus(ANLAGE18_PREIS, stufe);
    default: return 0;
    }
}

// Only a step down to level 1 or 2 is refunded, by the difference in price: from 3 to 1 gives
// 3,000,000 - 10,000 = 2,990,000. Going down to 0 gives nothing. The test for a level above 3
// keeps the table from being read past its end.
int CStadion::GetAnlage18Erstattung(AnlagenArt art, int zielstufe) const {
    if (art != AnlagenArt::Anlage18 || zielstufe < 1 || zielstufe >= m_u8Anlage18Stufe || m_u8Anlage18Stufe > 3)
        return 0;
    return ANLAGE18_PREIS[m_u8Anlage18Stufe] - ANLAGE18_PREIS[zielstufe];
}

BauErgebnis CStadion::StarteAnlage(AnlagenArt art, int stufe) {
    switch (art) {
    case AnlagenArt::Anlage1: return StarteBau();
    case AnlagenArt::Rasen: return ErneuereRasen();
    case AnlagenArt::Anlage3: return StarteBau3();
    case AnlagenArt::Anlage16: return BaueAnlage16();
    case AnlagenArt::Anlage17: return BaueAnlage17();
    case AnlagenArt::Anlage18: return SetAusbau18(stufe);
    default: return Ok;
    }
}

// The price is asked for without a level, so facility 18 has to go through SetAusbau18 instead.
// The list entry makes the work count as running and blocks a second order of the same kind; the
// notice carries its cost and duration.
BauErgebnis CStadion::StarteMassnahme(AnlagenArt art, int wochen, bool rasen, GFTKategorie kategorie) {
    if (HatMassnahme(art)) return LaeuftBereits;
    const int preis = GetMassnahmeKosten(art);
    const auto dauer = static_cast<std::uint8_t>(Schnellbau() ? SCHNELLBAU_WOCHEN : wochen);
    Buche(kategorie, -preis);
    m_vMassnahmen.push_back({.m_eArt = art, .m_u8Restwochen = dauer, .m_u8Rasen = rasen});
    m_vMeldungen.push_back({.m_eArt = art, .m_u16Wochen = dauer, .m_u16Restwochen = dauer, .m_iKosten = preis});
    MarkChanged();
    return Ok;
}

void CStadion::BeendeMassnahme(AnlagenArt art) {
    if (art == AnlagenArt::Anlage1) m_bAnlage1 = true;
    if (art == AnlagenArt::Anlage3) m_bAnlage3 = true;
    // Both works leave a fresh pitch behind.
    if (IstEinsVon(art, AnlagenArt::Anlage1, AnlagenArt::Rasen)) SetRasenzustand(100);
}

BauErgebnis CStadion::StarteBau() {
    if (m_bAnlage1) return Unveraendert;
    // The works take two weeks, and days 0 to 13 are exactly these fourteen days, so no league or
    // cup match can fall into them.
    if (HatTermin(GetProfis(GetVereinObjekt()), 0, 13)) return SpielStehtBevor;
    return StarteMassnahme(AnlagenArt::Anlage1, 2, true, AUSBAU);
}

BauErgebnis CStadion::StarteBau3() {
    return m_bAnlage3 ? Unveraendert : StarteMassnahme(AnlagenArt::Anlage3, 1, false, AUSBAU);
}

// Concerns pitches of class 3 or 4 alone, as the other classes do without a building week. The
// next match counts if it is at home, whatever its kind; league and cup matches count within the
// same seven days even when played away.
BauErgebnis CStadion::PruefeRasenErneuerung() const {
    const CTeam* team = GetProfis(GetVereinObjekt());
    if (!team || !IstEinsVon(GetRasenklasse(), 3, 4)) return Ok;
    SNaechstesSpiel spiel;
    team->GetNaechstesSpiel(spiel, false);
    const int tage = spiel.m_Datum - Heute();
    const bool heimspiel = spiel.m_iGegnerId != -1 && spiel.m_eOrt == Spielort::Heim && tage >= 0 && tage <= 7;
    return heimspiel || HatTermin(team, 0, 7) ? SpielStehtBevor : Ok;
}

BauErgebnis CStadion::ErneuereRasen() {
    if (GetRasenklasse() == 0) return Ok;
    if (HatMassnahme(AnlagenArt::Rasen)) return LaeuftBereits;
    // A worn pitch is mended overnight; a ruined one is laid anew.
    if (IstEinsVon(GetRasenklasse(), 3, 4)) {
        return PruefeRasenErneuerung() != Ok ? SpielStehtBevor
                                             : StarteMassnahme(AnlagenArt::Rasen, 1, true, INSTANDHALTUNG);
    }
    // The price follows the pitch's class as it is before the repair, so it is booked before the
    // condition is set to 100.
    Buche(INSTANDHALTUNG, -GetMassnahmeKosten(AnlagenArt::Rasen));
    SetRasenzustand(100);
    return Ok;
}

BauErgebnis CStadion::BaueAnlage16() {
    bool vorhanden = false;
    for (int block = 0; block < STADION_BLOECKE; ++block) {
        if (HatBlockAnlage16(block)) {
            vorhanden = true;
        } else {
            SetBlockAnlage16(block, 1);
        }
    }
    if (vorhanden) return Unveraendert;
    Buche(AUSBAU, -GetMassnahmeKosten(AnlagenArt::Anlage16), m_iId);
    return Ok;
}

BauErgebnis CStadion::BaueAnlage17() {
    // There is no building time: the facility stands as soon as it is ordered, and a second order
    // costs nothing.
    if (m_bAnlage17) return Unveraendert;
    Setze(m_bAnlage17, true);
    Buche(AUSBAU, -GetMassnahmeKosten(AnlagenArt::Anlage17), m_iId);
    return Ok;
}

// A step up costs the whole price of the new level: from 1 to 2 it is 1,500,000, with no credit
// for level 1. A step down to 1 or 2 is refunded, and one to 0 neither costs nor brings anything.
BauErgebnis CStadion::SetAusbau18(int stufe) {
    if (stufe == m_u8Anlage18Stufe || stufe < 0 || stufe > 3) return Unveraendert;
    // The refund is worked out from the present level, so this has to come before the level is
    // changed below.
    if (const int erstattung = GetAnlage18Erstattung(AnlagenArt::Anlage18, stufe); erstattung > 0) {
        Buche(GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, erstattung);
    } else if (stufe > 0) {
        Buche(RENOVIERUNG, -ANLAGE18_PREIS[stufe]);
    }
    Setze(m_u8Anlage18Stufe, stufe, Feld::Anlage18);
    return Ok;
}

BauErgebnis CStadion::BauzustandZuruecksetzen(AnlagenArt art) {
    switch (art) {
    case AnlagenArt::Anlage1: Setze(m_bAnlage1, false); return Ok;
    case AnlagenArt::Anlage3: Setze(m_bAnlage3, false); return Ok;
    case AnlagenArt::Anlage17: Setze(m_bAnlage17, false); return Ok;
    case AnlagenArt::Anlage16:
        for (int block = 0; block < STADION_BLOECKE; ++block) SetBlockAnlage16(block, 0);
        return Ok;
    default: return UnbekannteAnlage;
    }
}

BauErgebnis CStadion::BaueNeu(AnlagenArt art) {
    if (!IstEinsVon(art, AnlagenArt::Anlage1, AnlagenArt::Anlage3)) return UnbekannteAnlage;
    bool& anlage = art == AnlagenArt::Anlage1 ? m_bAnlage1 : m_bAnlage3;
    const bool stand = anlage;
    // StarteBau and StarteBau3 refuse while the flag is set, so it has to be cleared first. If the
    // order then fails, for instance because of a match in five days, the flag is set again and
    // the club keeps its facility.
    if (stand) BauzustandZuruecksetzen(art);
    const BauErgebnis ergebnis = art == AnlagenArt::Anlage1 ? StarteBau() : StarteBau3();
    if (ergebnis != Ok && stand) Setze(anlage, true);
    return ergebnis;
}

BauErgebnis CStadion::PruefeBlockarbeit(int block, bool eckenabriss) const {
    if (!IstBlock(block)) return UngueltigerBlock;
    // Places on building sites do not count: with 20,000 season tickets and 19,500 places outside
    // the sites, no further work may begin.
    if (GetKapazitaet(true) < GetDauerkartenGesamt()) return ZuVieleDauerkarten;
    const int ecke = GetEckenIndex(block);
    // Corner fills matter only in an oval; elsewhere a corner block is treated like the others.
    return !eckenabriss && m_bOval && ecke >= 0 && m_au8Ecke[ecke] != 0 ? EckeGeschlossen : Ok;
}

// The caller has to have checked the block number and any obstacle, because nothing is refused
// here. The block keeps the price of its latest work, while the notice adds up the prices of all
// of them.
void CStadion::StarteBlockarbeit(int block, int preis, int wochen, GFTKategorie kategorie) {
    Buche(kategorie, -static_cast<std::int64_t>(preis));
    SStadionBlock& baustelle = m_aBlock[block];
    baustelle.m_u8ImBau = 1;
    baustelle.m_u32Baukosten = static_cast<std::uint32_t>(preis);
    baustelle.m_u8Bauwochen =
        static_cast<std::uint8_t>(Schnellbau() ? SCHNELLBAU_WOCHEN : std::max<int>(baustelle.m_u8Bauwochen, wochen));

    // All works on a block share one notice, which lasts as long as the longest.
    auto meldung = std::find_if(m_vMeldungen.begin(), m_vMeldungen.end(),
                                [block](const SBaumeldung& m) { return m.m_u8Blockarbeit && m.m_u8Block == block; });
    // The insertion may move the vector's memory, so the search result is replaced by the iterator
    // that insert returns.
    if (meldung == m_vMeldungen.end())
        meldung = m_vMeldungen.insert(meldung, {.m_u8Blockarbeit = 1, .m_u8Block = static_cast<std::uint8_t>(block)});
    // Only the weeks beyond the present end are added: with 6 weeks left, a work of 10 adds 4 and
    // one of 4 adds nothing.
    const int laenger = std::max(wochen - meldung->m_u16Restwochen, 0);
    // A savegame's notice may stand near the top of its costs or weeks: there they stop instead of wrapping.
    AddiereBegrenzt(meldung->m_iKosten, preis);
    AddiereBegrenzt(meldung->m_u16Wochen, laenger);
    AddiereBegrenzt(meldung->m_u16Restwochen, laenger);
    MarkChanged(Feld::Bloecke);
}

int CStadion::GetDachpreis(int block, int sektionen) const {
    if (!IstBlock(block)) return 0;
    if (sektionen == -1) sektionen = GetAnzahlSektionen(block);
    // A count outside the table is priced as a single section.
    return DACHPREIS[sektionen >= 0 && sektionen <= BLOCK_SEKTIONEN ? sektionen : 1];
}

int CStadion::GetDachwochen(int sektionen) { return Aus(DACHWOCHEN, sektionen); }

int CStadion::GetDachwert(int block) const { return Aus(DACHWERT, GetDach(block)); }

int CStadion::GetDachwertGesamt() const {
    int wert = 0;
    for (int block = 0; block < STADION_BLOECKE; ++block) {
        // A roof is worth its kind plus its size: kind 4 over three sections gives 750,000 +
        // 1,000,000 = 1,750,000.
        if (GetDach(block) != 0) wert += GetDachwert(block) + GetDachpreis(block);
    }
    return wert;
}

BauErgebnis CStadion::BaueDach(int block, bool ausfuehren, int* preis, int* wochen) {
    if (!IstBlock(block)) return UngueltigerBlock;
    // The obstacle stops an order only; a quote goes on and still reports price and weeks.
    if (const BauErgebnis hindernis = PruefeBlockarbeit(block); ausfuehren && hindernis != Ok) return hindernis;
    const int sektionen = GetAnzahlSektionen(block);
    if (sektionen == 0) return KeineSektion;
    // A ready-made stadium has no kind of roof of its own yet.
    const int dach = std::max<int>(m_u8NeuerDachtyp, 1);
    // The block already has this roof (or it is being built): the owner does not pay for it again.
    if (ausfuehren && GetDach(block) == dach) return Unveraendert;
    Gib(preis, DACHPREIS[sektionen]);
    Gib(wochen, DACHWOCHEN[sektionen]);
    // A quote shows the roof on a plan or an offer; a club's stadium gets one only as paid works.
    if (ausfuehren || m_bEntwurf) Setze(m_aBlock[block].m_u8Dach, dach, Feld::Bloecke);
    if (ausfuehren) StarteBlockarbeit(block, DACHPREIS[sektionen], DACHWOCHEN[sektionen]);
    return Ok;
}

BauErgebnis CStadion::ReisseDachAb(int block, bool ausfuehren, int* preis, int* wochen) {
    if (!IstBlock(block)) return UngueltigerBlock;
    if (GetDach(block) == 0) return KeinDach;
    // Price and weeks depend on the kind of roof, so they are read before the roof is removed.
    const int kosten = GetDachwert(block);
    const int dauer = Aus(DACHABRISSWOCHEN, GetDach(block));
    Gib(preis, kosten);
    Gib(wochen, dauer);
    if (ausfuehren) {
        m_aBlock[block].m_u8Dach = 0;
        StarteBlockarbeit(block, kosten, dauer);
    }
    return Ok;
}

CStadion::SSektionsplan CStadion::PlaneSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze,
                                               bool gratis) const {
    // A refusal leaves the plan's numbers at 0, and the callers pass these on as price, weeks and
    // places.
    if (!IstBlock(block)) return {UngueltigerBlock};
    if (rang < 0 || rang >= BLOCK_RAENGE) return {UngueltigerRang};
    const BauErgebnis hindernis = PruefeBlockarbeit(block);
    // A free section may be built in spite of an obstacle, but its price is then reported as 0.
    if (!gratis && hindernis != Ok) return {hindernis};
    // The new section is tried on a copy, so that the standard places and the height are judged as
    // if it stood already, while the method stays without effect on the stadium.
    SStadionBlock entwurf = m_aBlock[block];
    const int sektion = GetAnzahlSektionen(block);
    if (sektion == BLOCK_SEKTIONEN) return {BlockVoll};
    // An upper tier needs at least one section in the tier beneath it.
    if (rang > 0 && entwurf.m_au8Rangsektionen[rang - 1] == 0) return {UngueltigerRang};
    // The height class may stay or rise towards the outside but never fall: behind a section of
    // style 2, style 4 is accepted and style 1 refused.
    if (sektion > 0 && Hoehenklasse(stil) < Hoehenklasse(entwurf.m_au8Stil[sektion - 1])) return {StilZuNiedrig};

    // A tier's count is a byte that a savegame sets: at its top it stays there rather than reading as an empty tier.
    if (entwurf.m_au8Rangsektionen[rang] < UINT8_MAX) ++entwurf.m_au8Rangsektionen[rang];
    entwurf.m_au8Stil[sektion] = stil;
    if (plaetze == -1) plaetze = GetStandardPlaetze(entwurf, GetBlockForm(block), sektion, sitzplaetze);
    // The block stores the places of a section in 16 bits, and a section with 0 places would count
    // as absent.
    if (plaetze <= 0 || plaetze > UINT16_MAX) return {Unveraendert};
    const bool erste = rang > 0 && entwurf.m_au8Rangsektionen[rang] == 1;
    const bool hoch = erste && IstSektionHoch(entwurf, rang, -1);
    // For the third section of a block, sektion is 2: it takes 8 weeks, or 10 when it opens an
    // upper tier and 12 when that tier is high.
    const int wochen = (hoch ? 4 : erste ? 2 : 0) + 4 + 2 * sektion;

    // Each section further out costs a fifth more, and a roof has to be rebuilt.
    const SSektionspreis& satz = SEKTIONSPREIS[Hoehenklasse(stil)];
    const std::int64_t jeTausend = erste ? satz.erste + (hoch ? satz.aufschlagHoch : 0) : satz.weitere;
    // Standing places are priced as two thirds as many seats. 2,000 seats of style 1 as the third
    // section, opening no upper tier, cost 2,000 x 750,000 / 1000 = 1,500,000, times 7 / 5 =
    // 2,100,000, plus 200,000 for seating. The rate is 64 bits wide because the product before the
    // division can exceed an int.
    int preis = static_cast<int>((sitzplaetze ? plaetze : plaetze * 2 / 3) * jeTausend / 1000 * (5 + sektion) / 5);
    if (sitzplaetze) preis += 200000;
    if (entwurf.m_u8Dach != 0) preis += GetDachwert(block) + GetDachpreis(block, sektion);
    return {Ok, sektion, plaetze, hindernis == Ok ? preis : 0, wochen};
}

BauErgebnis CStadion::BerechneSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze, int* preis,
                                      std::uint8_t* wochen, int* gebautePlaetze) const {
    const SSektionsplan plan = PlaneSektion(block, rang, stil, sitzplaetze, plaetze, false);
    Gib(preis, plan.preis);
    Gib(wochen, plan.wochen);
    Gib(gebautePlaetze, plan.plaetze);
    return plan.ergebnis;
}

BauErgebnis CStadion::BaueSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze, bool gratis,
                                  int* preis, std::uint8_t* wochen, int* gebautePlaetze) {
    const SSektionsplan plan = PlaneSektion(block, rang, stil, sitzplaetze, plaetze, gratis);
    Gib(preis, plan.preis);
    Gib(wochen, plan.wochen);
    Gib(gebautePlaetze, plan.plaetze);
    if (plan.ergebnis != Ok) return plan.ergebnis;

    // From here on, the real block gets what PlaneSektion tried on its copy; a change to one has
    // to be made in the other.
    SStadionBlock& ziel = m_aBlock[block];
    if (ziel.m_au8Rangsektionen[rang] < UINT8_MAX) ++ziel.m_au8Rangsektionen[rang];
    ziel.m_au8Stil[plan.sektion] = stil;
    ziel.m_au8Sitzplatz[plan.sektion] = sitzplaetze;
    ziel.m_au16Plaetze[plan.sektion] = static_cast<std::uint16_t>(plan.plaetze);
    ziel.m_au8Alter[plan.sektion] = 0;
    // A free section is finished at once: no booking, no site and no notice.
    if (!gratis) StarteBlockarbeit(block, plan.preis, plan.wochen);
    MarkChanged(Feld::Bloecke);
    return Ok;
}

// The result is 0 whenever the demolition is not possible, so 0 does not mean free of charge.
int CStadion::GetAbrisskosten(int block, int sektion, bool ecke) const {
    if (PruefeBlockarbeit(block, ecke) != Ok) return 0;
    if (ecke) return m_bOval && GetEckenIndex(block) >= 0 ? Aus(ECKENABRISSPREIS, m_au8Ecke[GetEckenIndex(block)]) : 0;
    // Sections come down from the outside: this one must have places and the next one none.
    if (GetPlaetze(block, sektion) <= 0 || GetPlaetze(block, sektion + 1) > 0) return 0;
    return (sektion < 3 ? 100000 : 150000) + GetDachwert(block);
}

BauErgebnis CStadion::ReisseEckeAb(int block, bool angebot, int* preis, int* wochen) {
    const int ecke = GetEckenIndex(block);
    if (!m_bOval || ecke < 0) return KeineEcke;
    if (m_au8Ecke[ecke] == 0) return Unveraendert;
    // Both values depend on how far the corner is filled, so they are read before it is opened: a
    // fill of 4 costs 500,000 and takes 8 weeks.
    const int kosten = GetAbrisskosten(block, 0, true);
    const int dauer = Aus(ECKENABRISSWOCHEN, m_au8Ecke[ecke]);
    Gib(preis, kosten);
    Gib(wochen, dauer);
    // A quote opens the corner on a plan only: the club's own stadium loses its corner as paid works.
    if (angebot && !m_bEntwurf) return Ok;
    if (!angebot) StarteBlockarbeit(block, kosten, dauer);
    Setze(m_au8Ecke[ecke], 0, Feld::Ecken, Feld::Bloecke);
    return Ok;
}

BauErgebnis CStadion::ReisseAb(int block, int sektion, bool ecke, bool angebot, int* preis, int* wochen,
                               bool behalten) {
    if (!IstBlock(block)) return UngueltigerBlock;
    if (const BauErgebnis hindernis = PruefeBlockarbeit(block, ecke); !angebot && hindernis != Ok) return hindernis;
    if (ecke) return ReisseEckeAb(block, angebot, preis, wochen);
    if (!IstSektion(block, sektion)) return BlockVoll;
    if (GetPlaetze(block, sektion) == 0 || GetPlaetze(block, sektion + 1) > 0) return NichtAeussersteSektion;

    SStadionBlock& ziel = m_aBlock[block];
    int rang = BLOCK_RAENGE - 1;
    while (rang > 0 && ziel.m_au8Rangsektionen[rang] == 0) --rang;
    const bool oberrangFaellt = rang > 0 && ziel.m_au8Rangsektionen[rang] == 1;
    const int kosten = GetAbrisskosten(block, sektion, false);
    // The roof comes off with the section, hence its weeks. Section 3 as the last of an upper tier
    // under a roof of kind 2 takes 4 + 2 + 3 + 3 = 12 weeks.
    const int dauer = (oberrangFaellt ? 4 : 0) + 2 + sektion + Aus(DACHABRISSWOCHEN, ziel.m_u8Dach);
    Gib(preis, kosten);
    Gib(wochen, dauer);
    // A quote on a club's stadium only returns the figures; on a plan it shows the result. With
    // behalten the block keeps its shape even when the work is ordered and paid for.
    if (!behalten && (!angebot || m_bEntwurf)) {
        ziel.m_au8Stil[sektion] = 0;
        ziel.m_au16Plaetze[sektion] = 0;
        ziel.m_au8Sitzplatz[sektion] = 0;
        if (ziel.m_au8Rangsektionen[rang] > 0) --ziel.m_au8Rangsektionen[rang];
        // The boxes are stored per upper tier, counted from 0, hence rang - 1; they go when the
        // last section of their tier does.
        if (oberrangFaellt) ziel.m_au8Loge[rang - 1] = 0;
        ziel.m_u8Dach = 0;
    }
    if (!angebot) StarteBlockarbeit(block, kosten, dauer);
    MarkChanged(Feld::Bloecke);
    return Ok;
}

void CStadion::GetUmbauKosten(bool zuSitzplaetzen, int* kosten, int* wochen) const {
    Gib(kosten, zuSitzplaetzen ? 200000 : 100000);
    Gib(wochen, 1);
}

BauErgebnis CStadion::BaueSitzplaetzeUm(int block, int sektion, bool sitzplaetze) {
    if (!IstBlock(block)) return UngueltigerBlock;
    if (!IstSektion(block, sektion)) return BlockVoll;
    // A section without places has nothing to convert.
    if (IstSitzplatz(block, sektion) == sitzplaetze || m_aBlock[block].m_au16Plaetze[sektion] == 0) return Unveraendert;
    std::uint16_t& plaetze = m_aBlock[block].m_au16Plaetze[sektion];
    // A section is known by its places: one left without any would be built over by the block's next section.
    plaetze = std::max<std::uint16_t>(ZuInt<std::uint16_t>(sitzplaetze ? plaetze * 2 / 3 : plaetze * 3 / 2), 1);
    m_aBlock[block].m_au8Sitzplatz[sektion] = sitzplaetze;
    int kosten = 0;
    int wochen = 0;
    GetUmbauKosten(sitzplaetze, &kosten, &wochen);
    StarteBlockarbeit(block, kosten, wochen);
    return Ok;
}

// Ten times the yearly upkeep. A bad block returns the number of the error code in place of a
// price, so callers must check the block first.
int CStadion::GetRenovierungskosten(int block) const {
    return IstBlock(block) ? 10 * GetInstandhaltung(m_aBlock[block]) : Zahl(UngueltigerBlock);
}

BauErgebnis CStadion::RenoviereBlock(int block) {
    if (!IstBlock(block)) return UngueltigerBlock;
    SStadionBlock& ziel = m_aBlock[block];
    // A block as good as new (or being renovated) has nothing to renovate, and the owner does not pay again.
    bool neu = ziel.m_u8Zustand == 100;
    for (int s = 0; neu && s < BLOCK_SEKTIONEN; ++s) neu = ziel.m_au16Plaetze[s] == 0 || ziel.m_au8Alter[s] == 0;
    if (neu) return Unveraendert;
    // Each upper tier with boxes adds four weeks: four sections and one such tier take 16 + 4 =
    // 20.
    const int wochen = RENOVIERUNGSWOCHEN[GetAnzahlSektionen(block)] + 4 * (HatLoge(block, 0) + HatLoge(block, 1));
    // The order is placed before ages and condition are reset, so the price is that of the block
    // as it was.
    StarteBlockarbeit(block, GetRenovierungskosten(block), wochen, RENOVIERUNG);
    for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
        if (ziel.m_au16Plaetze[s] != 0) ziel.m_au8Alter[s] = 0;
    }
    ziel.m_u8Zustand = 100;
    return Ok;
}

void CStadion::GetErweiterungKosten(int art, int* kosten, int* wochen) const {
    constexpr int KOSTEN[] = {100000, 0, 2500000, 100000};
    constexpr int WOCHEN[] = {4, 0, 8, 4};
    Gib(kosten, Aus(KOSTEN, art));
    Gib(wochen, Aus(WOCHEN, art));
}

BauErgebnis CStadion::BaueErweiterung(int block, int oberrang, int art) {
    if (!IstBlock(block)) return UngueltigerBlock;
    if (!IstOberrang(block, oberrang)) return UngueltigerRang;
    // The kind is kept in a byte and priced from its table: another is no extension at all.
    if (art < 0 || art > LETZTE_ERWEITERUNG) return UnbekannteAnlage;
    if (art == ERWEITERUNG_LOGEN) {
        // Boxes that stand already are not paid for again.
        if (HatLoge(block, oberrang)) return Unveraendert;
        m_aBlock[block].m_au8Loge[oberrang] = 1;
    }
    SetErweiterung(block, oberrang, static_cast<std::uint8_t>(art));
    int kosten = 0;
    int wochen = 0;
    GetErweiterungKosten(art, &kosten, &wochen);
    StarteBlockarbeit(block, kosten, wochen);
    return Ok;
}

void StadionBloeckeAngleichen(int stadionId) {
    CStadion* stadion = Finde<CStadion>(stadionId);
    if (!stadion) return;
    // Counts a section by its places, as the building methods do, not by the tiers' counts.
    const auto sektionen = [stadion](int block) {
        const auto& plaetze = stadion->GetBlock(block).m_au16Plaetze;
        return std::count_if(plaetze, plaetze + BLOCK_SEKTIONEN, [](int n) { return n != 0; });
    };
    constexpr std::pair<int, int> SEITEN[] = {{0, 3}, {3, 5}, {6, 9}, {10, 12}};
    for (const auto& [erster, letzter] : SEITEN) {
        int bester = erster;
        bool ungleich = false;
        for (int block = erster + 1; block <= letzter; ++block) {
            // Comparing with the best block so far is enough to notice any difference on the side.
            // With 2, 2, 4 and 3 sections the third block becomes the model; among equals the
            // first one stays.
            ungleich = ungleich || sektionen(block) != sektionen(bester);
            if (sektionen(block) > sektionen(bester)) bester = block;
        }
        if (!ungleich) continue;
        const SStadionBlock vorbild = stadion->GetBlock(bester);
        for (int block = erster; block <= letzter; ++block) {
            if (block == bester) continue;
            for (int rang = 0; rang < BLOCK_RAENGE; ++rang) {
                // Style, seating and places come from the model's first section, even for its
                // upper tiers. Each section is ordered as paid work, and one that BaueSektion
                // refuses is passed over.
                for (int n = 0; n < vorbild.m_au8Rangsektionen[rang]; ++n) {
                    stadion->BaueSektion(block, rang, vorbild.m_au8Stil[0], vorbild.m_au8Sitzplatz[0],
                                         vorbild.m_au16Plaetze[0], false);
                }
            }
        }
    }
}
