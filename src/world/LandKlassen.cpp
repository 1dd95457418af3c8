/*
 * Rates countries by their type: constant tables map a LaenderTyp to a figure, and the CLand
 * getters read them with m_eTyp. A type that a table does not list gets the default passed as its
 * first argument. Two getters have a second source: the market value factor falls back on the
 * continent, and the strength range of a league on the league class when the country has no data.
 * The national cup is looked up by the cup type from the table first and by the country's id after
 * that. The tables are never written, so the getters can be called in any order.
 */
#include "cups/Pokal.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IVerein.h"
#include "world/Laendertabelle.h"
#include "world/Land.h"

#include "clubs/Verein.h"

namespace {

using enum LaenderTyp;

// The default 1 lies below the lowest listed row, so an unlisted country such as CYP ranks last,
// behind the group with 2.
constexpr TLaendertabelle<std::uint8_t>
    FUSSBALLNIVEAU(1, {
                          {10, {ITA, ESP, ENG}},
                          {9, {GER}},
                          {8, {FRA}},
                          {7, {NED, TUR, JPN, GRE}},
                          {6, {ARG, BRA, POR, CZE, SWE, DEN, BEL, USA, SCO, AUT, SUI, CAN}},
                          {5, {MEX, RUS, URU, RSA, KOR}},
                          {4, {COL, YUG, CRO, NOR, POL, CHI, PER, UKR, ISR, VEN}},
                          {3, {ROM, IRL, SLO, FIN, SVK, BUL, HUN, BIH, NOI}},
                          {2, {ISL, EST, BLR, MKD, ALB, LTU, WAL, LAT}},
                      });

// This scale is independent of FUSSBALLNIVEAU: BRA leads here with 12 but has only 6 there, while
// JPN has 7 there and 5 here. Unlisted countries get 1.
constexpr TLaendertabelle<std::uint8_t>
    SPIELERQUALITAET(1, {
                            {12, {BRA}},
                            {11, {FRA, ITA, ENG}},
                            {10, {ARG, NED, GER}},
                            {9, {POR, ESP, CZE}},
                            {8, {SWE, DEN, TUR, GRE}},
                            {7, {YUG, CRO, BEL, RUS, URU, POL}},
                            {6, {ROM, NOR, BUL, AUT, SUI}},
                            {5, {COL, MEX, IRL, JPN, UKR}},
                            {4, {USA, SLO, RSA, CHI, KOR, PER, SVK, ISR, SCO, GEO, HUN, VEN}},
                            {3, {FIN, BIH, LTU, WAL, LAT}},
                            {2, {ISL, CYP, EST, BLR, NOI, ALB, CAN}},
                        });

constexpr TLaendertabelle<int> KATEGORIE(0, {
                                                {3, {ITA, ESP, ENG, GER}},
                                                {2, {FRA, ARG, BRA, POR, NED, TUR, GRE}},
                                                {1, {MEX, YUG, CZE, ROM, SWE, DEN, CRO, BEL, RUS, URU, USA, NOR,
                                                     SLO, POL, JPN, UKR, SVK, ISR, SCO, BUL, AUT, SUI, HUN}},
                                            });
// Must equal the highest category in KATEGORIE, since IstTopLand tests for equality and not for a
// minimum.
constexpr int TOPLAND = 3;

// Marks a country without a factor of its own. A row of MARKTWERTFAKTOR must therefore never use
// 0, or its countries would be rated by continent.
constexpr float NACH_KONTINENT = 0.0f;
constexpr TLaendertabelle<float> MARKTWERTFAKTOR(NACH_KONTINENT,
                                                 {
                                                     {1.2f, {ITA, ESP}},
                                                     {1.1f, {ENG}},
                                                     {1.0f, {GER}},
                                                     {0.9f, {FRA}},
                                                     {0.8f, {YUG, CZE, ROM, CRO, RUS, TUR, SLO, POL, UKR, SVK,
                                                             BUL, GRE, GEO, HUN, BIH, EST, BLR, LTU, MOA, LAT}},
                                                 });
// Indexed by the continent number masked with 7, so it needs exactly eight entries.
constexpr float MARKTWERTFAKTOR_KONTINENT[] = {1.0f, 0.9f, 0.7f, 0.7f, 0.9f, 0.7f, 0.6f, 1.0f};

/// The least and the greatest playing strength of each league level.
struct SLigaNiveau {
    // The first index is the league level with 0 as the top, the second picks the least (0) or the
    // greatest (1) strength.
    float stufe[UNTERSTE_LIGASTUFE + 1][2];
};

// The first argument serves countries that have data but no row here. Ranges of neighbouring
// levels may overlap: in ESP the second level reaches 7.6 while the first starts at 7.5.
constexpr TLaendertabelle<SLigaNiveau>
    LIGANIVEAU({{{2.7f, 3.8f}, {1.8f, 2.8f}, {1.3f, 1.9f}, {1.0f, 1.4f}}},
               {
                   {{{{7.5f, 9.8f}, {5.3f, 7.6f}, {3.2f, 5.4f}, {1.6f, 3.3f}}}, {ESP}},
                   {{{{8.0f, 9.7f}, {5.7f, 7.8f}, {3.3f, 5.5f}, {1.8f, 3.4f}}}, {ITA}},
                   {{{{7.7f, 9.6f}, {5.4f, 7.5f}, {3.4f, 5.6f}, {1.9f, 3.5f}}}, {ENG}},
                   {{{{7.4f, 9.5f}, {5.0f, 7.5f}, {2.8f, 5.2f}, {1.6f, 2.9f}}}, {GER}},
                   {{{{6.0f, 9.0f}, {4.0f, 6.0f}, {2.5f, 4.0f}, {1.3f, 2.5f}}}, {ARG, BRA}},
                   {{{{7.5f, 8.9f}, {5.2f, 7.4f}, {2.7f, 5.0f}, {1.5f, 2.8f}}}, {FRA}},
                   {{{{5.0f, 7.9f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {NED}},
                   {{{{5.0f, 7.8f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {GRE}},
                   {{{{5.0f, 7.7f}, {3.0f, 5.4f}, {2.0f, 3.1f}, {1.2f, 2.2f}}}, {SCO}},
                   {{{{5.2f, 7.3f}, {3.1f, 5.3f}, {1.8f, 3.2f}, {1.2f, 2.0f}}}, {SUI}},
                   {{{{5.0f, 7.3f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {AUT, JPN}},
                   {{{{5.0f, 7.2f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {POR, BEL}},
                   {{{{5.0f, 7.1f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {TUR}},
                   {{{{5.0f, 6.9f}, {3.6f, 5.2f}, {2.0f, 3.5f}, {1.2f, 2.2f}}}, {CZE, UKR, ISR}},
                   {{{{4.7f, 6.9f}, {3.1f, 4.8f}, {1.8f, 3.2f}, {1.1f, 2.0f}}}, {RUS}},
                   {{{{4.7f, 6.5f}, {3.1f, 4.8f}, {1.8f, 3.2f}, {1.1f, 2.0f}}},
                    {POL, YUG, NOR, BUL, CRO, SWE, DEN, COL, URU, PAR, MEX}},
                   {{{{4.3f, 5.8f}, {2.8f, 4.4f}, {1.7f, 2.8f}, {1.1f, 1.8f}}},
                    {SVK, ROM, HUN, CYP, SLO, FIN, CHI, PER, VEN, USA, KOR, TUN, RSA, CMR, NGR, EGY}},
                   {{{{3.6f, 5.3f}, {2.5f, 3.7f}, {1.5f, 2.6f}, {1.1f, 1.7f}}},
                    {LAT, MOA, GEO, BIH, LTU, BOL, ECU, CHN, GHA, MAR}},
                   {{{{3.2f, 4.6f}, {2.1f, 3.2f}, {1.3f, 2.2f}, {1.0f, 1.5f}}},
                    {ISL, MKD, BLR, IRL, MLT, CRC, JAM, CAN, AUS, NZL, CIV, ALG, DRC}},
                   {{{{2.9f, 4.1f}, {2.0f, 2.9f}, {1.3f, 2.1f}, {1.0f, 1.4f}}}, {ARM, WAL, LIE, ALB, EST, NOI}},
               });

/// For a country of unknown type, by its league class 1 to 4.
constexpr SLigaNiveau LIGANIVEAU_NACH_KLASSE[] = {
    {{{30, 40}, {20, 30}, {15, 22}, {10, 16}}},
    {{{33, 45}, {22, 35}, {16, 24}, {10, 18}}},
    {{{50, 69}, {36, 52}, {23, 38}, {14, 25}}},
    {{{63, 85}, {44, 62}, {26, 46}, {16, 28}}},
};

// Keiner as the league cup means that there is none. Keiner as the national cup only means that
// GetNationalerPokal has to search by the country's id.
struct SPokale {
    PokalTyp pokal;
    PokalTyp ligapokal;
};

constexpr TLaendertabelle<SPokale> POKALE({PokalTyp::Keiner, PokalTyp::Keiner},
                                          {
                                              {{PokalTyp::FrankreichPokal, PokalTyp::FrankreichLigaPokal}, {FRA}},
                                              {{PokalTyp::ItalienPokal, PokalTyp::Keiner}, {ITA}},
                                              {{PokalTyp::CopaDelRey, PokalTyp::Keiner}, {ESP}},
                                              {{PokalTyp::FACup, PokalTyp::EnglandLigaPokal}, {ENG}},
                                              {{PokalTyp::DFBPokal, PokalTyp::DeutschlandLigaPokal}, {GER}},
                                              {{PokalTyp::MemphisCup, PokalTyp::Keiner}, {AUT}},
                                              {{PokalTyp::SchweizPokal, PokalTyp::Keiner}, {SUI}},
                                          });

// How deep the amateur levels reach. GetLigaNiveauSkaliert subtracts the lowest league level from
// it to find how often to halve the strength.
constexpr TLaendertabelle<int> AMATEURTIEFE(2, {{4, {ENG}}, {1, {AUT, ESP}}});

} // namespace

std::uint8_t GetSpielerQualitaetsstufe(LaenderTyp typ) { return SPIELERQUALITAET[typ]; }

std::uint8_t CLand::GetFussballNiveau() const { return FUSSBALLNIVEAU[m_eTyp]; }

int CLand::GetLandKategorie() const { return KATEGORIE[m_eTyp]; }

bool CLand::IstTopLand() const { return GetLandKategorie() == TOPLAND; }

int CLand::GetAmateurTiefe() const { return AMATEURTIEFE[m_eTyp]; }

float CLand::GetMarktwertFaktor() const {
    const float faktor = MARKTWERTFAKTOR[m_eTyp];
    // The comparison is exact on purpose: an unlisted country gets back the very constant that was
    // passed as the default. BEL, for example, has no row and takes the value of its continent.
    // The mask keeps the index within 0 to 7.
    return faktor != NACH_KONTINENT ? faktor : MARKTWERTFAKTOR_KONTINENT[Zahl(m_eKontinent) & 7];
}

// Writes through both pointers without a test, so neither may be null.
void CLand::GetLigaNiveau(int stufe, float* minimum, float* maximum) const {
    *minimum = 5.0f;
    *maximum = 7.0f;
    const bool bekannt = GetLandDaten() != nullptr;
    // On a level outside the table, or a country without data whose class is not 1 to 4, the range
    // stays at the 5.0 to 7.0 set above. The class matters only without data, because LIGANIVEAU
    // has a default for every type.
    if (stufe < 0 || stufe > UNTERSTE_LIGASTUFE || (!bekannt && (m_iLigaKlasse < 1 || m_iLigaKlasse > 4))) return;
    // Classes count from 1 and rows from 0. The check above has limited the class to 1 to 4, so
    // the index stays within 0 to 3.
    const SLigaNiveau& niveau = bekannt ? LIGANIVEAU[m_eTyp] : LIGANIVEAU_NACH_KLASSE[m_iLigaKlasse - 1];
    *minimum = niveau.stufe[stufe][0];
    *maximum = niveau.stufe[stufe][1];
}

// Gives the strength range of teams below the lowest league. For ENG with lowest level 2, the
// floor there is 3.4: without nachTiefe the range is 1.7 to 3.4. With it, the depth 4 leaves a
// difference of 2, the loop halves once, and the range is 0.85 to 1.7.
void CLand::GetLigaNiveauSkaliert(const CVerein* verein, float* untere, float* obere, bool nachTiefe) const {
    const int unterste = GetUntersteLigaStufe();
    if (unterste == KEINE_LIGASTUFE) {
        // A country without leagues has no floor to start from, so it takes the range of level 0
        // without halving.
        GetLigaNiveau(0, untere, obere);
    } else {
        // Each level below the pyramid is half as strong as the one above it.
        GetLigaNiveau(unterste, untere, obere);
        *obere = *untere;
        // Halves one time fewer than the difference in levels, because the first level below the
        // pyramid already reaches up to the floor of the lowest league. A difference of 1 or less
        // changes nothing.
        for (int stufen = nachTiefe ? GetAmateurTiefe() - unterste : 0; stufen > 1; --stufen) *obere *= 0.5f;
        *untere = *obere * 0.5f;
    }
    // Both ends are scaled by the same factor, so the proportion between them stays. Without a
    // club the range is left as it is.
    if (verein) {
        *untere *= verein->FinanzFaktor();
        *obere *= verein->FinanzFaktor();
    }
}

// Takes the country as an argument and accepts null, unlike the member overload, which passes
// itself.
CPokal* CLand::GetNationalerPokal(const CLand* land, bool ligapokal) {
    if (!land) return nullptr;
    const PokalTyp typ = ligapokal ? POKALE[land->m_eTyp].ligapokal : POKALE[land->m_eTyp].pokal;
    CPokal* const eigener = typ != PokalTyp::Keiner ? CPokal::GetPokalByTyp(typ) : nullptr;
    // A league cup is known only through the table, so its search ends here, even with null. A
    // national cup goes on to the search by country id, both when the table names none and when
    // the named one was not found.
    if (eigener || ligapokal) return eigener;
    return CPokal::GetNationalerPokalVon(land->m_iId);
}

IPokal* CLand::GetNationalerPokal(bool ligapokal) const { return GetNationalerPokal(this, ligapokal); }
