/*
 * Keeps a club's money in books of amounts by category, beside its cash total, capital and
 * budgets, and moves them to and from savegames and change records. A booking shifts the cash
 * total by its sign and adds its magnitude to one book. Queries pick a book and add up the
 * category ranges of a group, where the side of the range decides between income and expense. One
 * list of fields serves reading and writing, so both keep the same order, and reading ends with
 * checks on the values. The year's closing copies the state, folds the balance into the capital
 * and then empties the books.
 */
#include "economy/Vereinskapital.h"

#include "clubs/Verein.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

#include <span>

using enum GFTKategorie;

namespace {

/// The categories from `von` to `bis`, and the side of the books on which they stand.
struct SBereich {
    // Both ends belong to the range, and the loops walk it by the numeric values of the
    // enumerators. A category inserted into the enum between two ends therefore joins the sums
    // that use the range without any change here.
    GFTKategorie von;
    GFTKategorie bis;
    bool einnahme;
};
constexpr SBereich Ein(GFTKategorie von, GFTKategorie bis) { return {von, bis, true}; }
// A single category is a range with equal ends, so a loop over it runs once.
constexpr SBereich Ein(GFTKategorie kategorie) { return {kategorie, kategorie, true}; }
constexpr SBereich Aus(GFTKategorie von, GFTKategorie bis) { return {von, bis, false}; }
constexpr SBereich Aus(GFTKategorie kategorie) { return {kategorie, kategorie, false}; }

constexpr SBereich PROFIGEHAELTER = Aus(GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE);
constexpr SBereich AMATEURGEHAELTER = Aus(GFT_SPIELERGEHAELTER_AMA_FESTGEHALT, GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE);
constexpr SBereich TRANSFERKOSTEN = Aus(GFT_TRANSFER_AUFWAND, GFT_TRANSFER_STRAFE);
constexpr SBereich PERSONAL = Aus(GFT_ANGESTELLTE_GEHALT, GFT_ANGESTELLTE_FORTBILDUNG);
constexpr SBereich TEAMPRAEMIEN = Aus(GFT_TEAMPRAEMIEN_LIGA, GFT_TEAMPRAEMIEN_SONSTIGES);
constexpr SBereich SPIELPRAEMIEN = Ein(GFT_SPIELPRAEMIEN_NAT_POKAL, GFT_SPIELPRAEMIEN_SONSTIGES);
constexpr SBereich FERNSEHGELDER = Ein(GFT_FERNSEHGELDER_LIGA, GFT_FERNSEHGELDER_CHAMPIONS_LEAGUE);
constexpr SBereich JUGEND = Aus(GFT_JUGENDBEREICH_SPIELER, GFT_JUGENDBEREICH_JUGENDCAMP_KAUF);
constexpr SBereich VERMARKTUNG = Ein(GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, GFT_VERMARKTUNG_SPONSOREN_STADIONNAME);
constexpr SBereich KARTEN = Ein(GFT_KARTENVERKAUF_LIGA, GFT_KARTENVERKAUF_DAUERKARTEN);
constexpr SBereich STADION = Aus(GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU, GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
constexpr SBereich SONSTIGE_KOSTEN = Aus(GFT_SONSTIGES_PROBETRAINING, GFT_SONSTIGES_TRANSFERENTSCHAEDIGUNG);
constexpr SBereich OEFFENTLICHKEIT = Aus(GFT_PR_AUFWAND_FANBETREUUNG, GFT_PR_AUFWAND_HALBZEITPROGRAMM);

/// What each group sums, in the order of FinanzGruppe.
const std::initializer_list<SBereich> GRUPPEN[] = {
    {PROFIGEHAELTER, TEAMPRAEMIEN, Ein(GFT_SPONSOR_GEHALTSZUSCHUSS)},
    {AMATEURGEHAELTER},
    {TEAMPRAEMIEN},
    {PERSONAL, Aus(GFT_SONSTIGES_ABFINDUNG)},
    {JUGEND, Ein(GFT_JUGENDBEREICH_JUGENDCAMP_VERKAUF)},
    {FERNSEHGELDER},
    {VERMARKTUNG},
    {SPIELPRAEMIEN},
    {KARTEN},
    {STADION, Ein(GFT_ERTRAG_VEREINSGELAENDE, GFT_ERTRAG_INVESTITIONEN)},
    {Ein(GFT_TRANSFER_ERTRAG), TRANSFERKOSTEN, Ein(GFT_SPONSOR_TRANSFERZUSCHUSS)},
    {SONSTIGE_KOSTEN, Aus(GFT_SONSTIGES_REISEKOSTEN), Ein(GFT_SONSTIGES_SONSTIGES_ERTRAG),
     Aus(GFT_SONSTIGES_SONSTIGES_AUFWAND), Ein(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG),
     Aus(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND), Ein(GFT_SONSTIGES_MAEZEN)},
    // The totals leave out the manager's salary, the sale of youth camps and the income of the grounds.
    {Ein(GFT_SPONSOR_GEHALTSZUSCHUSS),
     PROFIGEHAELTER,
     AMATEURGEHAELTER,
     Ein(GFT_TRANSFER_ERTRAG),
     TRANSFERKOSTEN,
     Ein(GFT_SPONSOR_TRANSFERZUSCHUSS),
     PERSONAL,
     Aus(GFT_SONSTIGES_ABFINDUNG),
     TEAMPRAEMIEN,
     SPIELPRAEMIEN,
     FERNSEHGELDER,
     JUGEND,
     VERMARKTUNG,
     KARTEN,
     STADION,
     SONSTIGE_KOSTEN,
     Ein(GFT_SONSTIGES_BOERSENGANG),
     Aus(GFT_SONSTIGES_REISEKOSTEN),
     Ein(GFT_SONSTIGES_SONSTIGES_ERTRAG),
     Aus(GFT_SONSTIGES_SONSTIGES_AUFWAND),
     Ein(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG),
     Aus(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND),
     Ein(GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG),
     Aus(GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND),
     Ein(GFT_SONSTIGES_MAEZEN),
     OEFFENTLICHKEIT},
    {OEFFENTLICHKEIT},
    {Aus(GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG, GFT_STADION_VEREINSGELAENDE_UNTERHALT)},
    {Aus(GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU, GFT_STADION_VEREINSGELAENDE_RENOVIERUNG),
     Aus(GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE)},
};

/// The group of other items lists more than it sums.
constexpr SBereich POSTEN_SONSTIGES[] = {SONSTIGE_KOSTEN,
                                         Ein(GFT_SONSTIGES_BOERSENGANG),
                                         Aus(GFT_SONSTIGES_REISEKOSTEN),
                                         Ein(GFT_SONSTIGES_SONSTIGES_ERTRAG),
                                         Aus(GFT_SONSTIGES_SONSTIGES_AUFWAND),
                                         Ein(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG),
                                         Aus(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND),
                                         Aus(GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND),
                                         Ein(GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG),
                                         Ein(GFT_SONSTIGES_MAEZEN),
                                         Aus(GFT_ANGESTELLTE_GEHALT_MANAGER)};

/// The order in which a record holds the single amounts; the income of the grounds follows.
constexpr std::uint8_t SATZFOLGE[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 36, 37, 38, 39, 40, 41,
                                      43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 15, 58, 59, 60, 61,
                                      63, 62, 65, 64, 33, 42, 66, 67, 71, 72, 14, 27, 28, 29, 68, 34, 0,  11, 35};

// A category's position here is the index of its map in m_amapPersonen, so the list must keep as
// many entries as that array has. The record stores the maps without naming their categories:
// after a reordering, stored amounts would be read into other categories.
constexpr GFTKategorie JE_PERSON[] = {GFT_SPIELERGEHAELTER_PRO_FESTGEHALT,
                                      GFT_SPIELERGEHAELTER_PRO_AUFLAUFPRAEMIE,
                                      GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE,
                                      GFT_SPIELERGEHAELTER_AMA_FESTGEHALT,
                                      GFT_SPIELERGEHAELTER_AMA_AUFLAUFPRAEMIE,
                                      GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE,
                                      GFT_TRANSFER_ERTRAG,
                                      GFT_TRANSFER_AUFWAND,
                                      GFT_TRANSFER_HANDGELD,
                                      GFT_TRANSFER_STRAFE,
                                      GFT_ANGESTELLTE_GEHALT,
                                      GFT_ANGESTELLTE_FORTBILDUNG};

/// The category's position in JE_PERSON, or -1.
int PersonenIndex(GFTKategorie kategorie) {
    const auto* platz = std::find(std::begin(JE_PERSON), std::end(JE_PERSON), kategorie);
    return platz == std::end(JE_PERSON) ? -1 : static_cast<int>(platz - JE_PERSON);
}

// Amounts of these two categories stay out of the books: Buche returns before it touches the cash
// total, Addiere ignores them and Get answers 0.
bool IstPrivat(GFTKategorie kategorie) { return kategorie == USER || kategorie == SCHWARZEKASSE; }

// Guards the index into m_ai64Betrag at both ends, since a category cast from a number can also be
// negative.
bool WirdGefuehrt(GFTKategorie kategorie) {
    return Zahl(kategorie) >= 0 && Zahl(kategorie) < ANZAHL_GFT_KATEGORIEN && !IstPrivat(kategorie);
}

bool IstBuch(FinanzbuchTyp buch) { return buch >= FinanzbuchTyp::FB_IST && buch <= FinanzbuchTyp::FB_PROGNOSE; }

// A group outside the table has no ranges, so it sums to 0 and lists nothing. The cast to an
// unsigned type turns a negative value into a huge one, so one comparison covers both ends. The
// span points into the constant table and stays valid after the return.
std::span<const SBereich> Bereiche(FinanzGruppe gruppe) {
    if (static_cast<std::size_t>(gruppe) >= std::size(GRUPPEN)) return {};
    return GRUPPEN[Zahl(gruppe)];
}

// Adds only the ranges on the requested side, because the books hold magnitudes and a mixed sum
// would count income and expense alike. With 100 of professional salaries, 20 of team bonuses and
// 30 of sponsor support, the first group gives 120 as expense and 30 as income.
std::int64_t Summe(const SFinanzbuch& buch, FinanzGruppe gruppe, bool einnahme) {
    std::int64_t summe = 0;
    for (const SBereich& bereich : Bereiche(gruppe)) {
        if (bereich.einnahme != einnahme) continue;
        for (int k = Zahl(bereich.von); k <= Zahl(bereich.bis); ++k) summe += buch.Get(static_cast<GFTKategorie>(k));
    }
    return summe;
}

constexpr std::int64_t kBetragHoechstens = CVereinskapital::kHoechsterBetrag;

// Compares against both limits instead of taking the magnitude first: the smallest 64-bit value
// has no positive counterpart, and negating it would overflow.
bool ImRahmen(std::int64_t betrag) { return betrag >= -kBetragHoechstens && betrag <= kBetragHoechstens; }

/// The reasons that each budget's rule gives, in the order of the budgets; 0 is the reason of no rule.
constexpr std::pair<BudgetGrund, BudgetGrund> GRUENDE_JE_BUDGET[] = {
    {BudgetGrund::GehaltHoherUeberschuss, BudgetGrund::GehaltUnveraendert},
    {BudgetGrund::TransferHoherUeberschuss, BudgetGrund::TransferZuGering},
    {BudgetGrund::AngestellteAufstieg, BudgetGrund::AngestellteDefizit},
    {BudgetGrund::JugendNotlage, BudgetGrund::JugendNormal},
    {BudgetGrund::BauVorhabenUndUeberschuss, BudgetGrund::BauKeinGeld},
    {BudgetGrund::PR, BudgetGrund::PR},
};
// GruendeGueltig uses one index for this table and for m_aiBudgetGrund, which has six places. A
// shorter table would be read past its end.
static_assert(std::size(GRUENDE_JE_BUDGET) == 6);
/// Codes among them that no rule gives.
constexpr int KEIN_GRUND[] = {11, 13, 45};

// The reason of no rule passes for every budget, since that is the value a new record starts with.
// Otherwise the code must lie between the budget's first and last reason, both included, and must
// not be one of the gaps: 11, 13 and 45 fail even inside a range.
bool IstGrundDesBudgets(std::size_t budget, BudgetGrund grund) {
    if (grund == BudgetGrund::Keiner) return true;
    const auto [erster, letzter] = GRUENDE_JE_BUDGET[budget];
    return grund >= erster && grund <= letzter && std::ranges::find(KEIN_GRUND, Zahl(grund)) == std::end(KEIN_GRUND);
}

/// Cuts to whole units after every entry.
template <class Eintrag>
std::int32_t Summe(const std::vector<Eintrag>& eintraege, float Eintrag::*betrag) {
    std::uint32_t summe = 0;
    // The cut after each entry shapes the result: 1.6 and 1.6 give 1, then 2.6 cut to 2, whereas
    // cutting the full sum of 3.2 would give 3. The addition runs in double because a float no
    // longer holds every whole number beyond 16777216.
    for (const Eintrag& eintrag : eintraege) summe = ZuInt<std::uint32_t>(static_cast<double>(summe) + eintrag.*betrag);
    return static_cast<std::int32_t>(summe);
}

} // namespace

std::int64_t SFinanzbuch::Get(GFTKategorie kategorie) const {
    return WirdGefuehrt(kategorie) ? m_ai64Betrag[Zahl(kategorie)] : 0;
}

// A category that is not kept by person ignores the ID and answers with its total. A person
// without an entry counts as 0, and the lookup adds none to the map.
std::int64_t SFinanzbuch::Get(GFTKategorie kategorie, std::int32_t personId) const {
    const int index = PersonenIndex(kategorie);
    if (index < 0) return Get(kategorie);
    const auto eintrag = m_amapPersonen[index].find(personId);
    return eintrag == m_amapPersonen[index].end() ? 0 : eintrag->second;
}

// Adds the same amount to the total and to the person's map, which keeps the total equal to the
// sum over the map. The first booking for a person creates the entry at 0. A negative amount is
// taken as it is and lowers both.
void SFinanzbuch::Addiere(GFTKategorie kategorie, std::int32_t personId, std::int64_t betrag) {
    if (!WirdGefuehrt(kategorie)) return;
    m_ai64Betrag[Zahl(kategorie)] += betrag;
    if (const int index = PersonenIndex(kategorie); index >= 0) m_amapPersonen[index][personId] += betrag;
}

std::int64_t SFinanzbuch::Einnahmen(FinanzGruppe gruppe) const { return Summe(*this, gruppe, true); }

std::int64_t SFinanzbuch::Ausgaben(FinanzGruppe gruppe) const { return Summe(*this, gruppe, false); }

// Appends to the list without clearing it, so a caller can gather several groups in one. The
// overall group has no lines, since its items belong to the single groups.
void SFinanzbuch::HaengePostenAn(FinanzGruppe gruppe, std::vector<SFinanzposten>& posten) const {
    if (gruppe == FinanzGruppe::Gesamt) return;
    for (const SBereich& bereich : gruppe == FinanzGruppe::Sonstiges ? POSTEN_SONSTIGES : Bereiche(gruppe)) {
        // A sponsor's support counts in its group without a line of its own.
        if (IstEinsVon(bereich.von, GFT_SPONSOR_GEHALTSZUSCHUSS, GFT_SPONSOR_TRANSFERZUSCHUSS)) continue;
        // Here the magnitudes get their sign back: an expense of 500 becomes a line of -500.
        const int vorzeichen = bereich.einnahme ? 1 : -1;
        for (int k = Zahl(bereich.von); k <= Zahl(bereich.bis); ++k) {
            const auto kategorie = static_cast<GFTKategorie>(k);
            const int index = PersonenIndex(kategorie);
            // A category not kept by person yields exactly one line, even when its amount is 0,
            // with -1 in place of a person. One kept by person yields a line for each entry of its
            // map, in ascending order of ID, and none when the map is empty.
            if (index < 0) {
                posten.push_back({vorzeichen * Get(kategorie), -1, kategorie});
                continue;
            }
            for (const auto& [personId, betrag] : m_amapPersonen[index])
                posten.push_back({vorzeichen * betrag, personId, kategorie});
        }
    }
}

template <class Archiv>
void SFinanzbuch::Felder(Archiv& a) {
    // Reading has to start from zero: the person amounts are added onto the totals further down,
    // and amounts that the record does not hold must not survive from an earlier state.
    if constexpr (Archiv::LIEST) *this = {};
    for (const std::uint8_t kategorie : SATZFOLGE) a(m_ai64Betrag[kategorie]);
    if (AbVersion(a, 6000012)) {
        for (int k = Zahl(GFT_ERTRAG_VEREINSGELAENDE); k <= Zahl(GFT_ERTRAG_INVESTITIONEN); ++k) a(m_ai64Betrag[k]);
    }
    a(m_amapPersonen);
    if constexpr (Archiv::LIEST) {
        // The check comes before the totals are built, because it is what guarantees that the
        // additions below cannot overflow. A record that fails it leaves at once.
        a.Pruefe(BetraegeImRahmen());
        if (!a.Ok()) return;
        for (std::size_t i = 0; i < m_amapPersonen.size(); ++i) {
            // The record carries the amounts by person, and the total of each such category is
            // rebuilt from them. This restores the rule that a total equals the sum over its map.
            for (const auto& eintrag : m_amapPersonen[i]) m_ai64Betrag[Zahl(JE_PERSON[i])] += eintrag.second;
        }
    }
}

// Adds up magnitudes, so amounts that cancel out still count in full: one at the positive limit
// and one at the negative limit sum to 0 but reach twice the limit here and fail. It runs before
// the person amounts are added to the totals, or they would count twice.
bool SFinanzbuch::BetraegeImRahmen() const {
    // Each magnitude is at most the limit and so is the running total before the next is added: no sum overflows.
    std::int64_t gesamt = 0;
    const auto zaehle = [&gesamt](std::int64_t betrag) {
        // The range test must come first, as it makes the negation in the next step valid for
        // every amount that gets there.
        if (!ImRahmen(betrag) || gesamt > kBetragHoechstens) return false;
        gesamt += betrag < 0 ? -betrag : betrag;
        return true;
    };
    for (const std::int64_t betrag : m_ai64Betrag)
        if (!zaehle(betrag)) return false;
    for (const auto& personen : m_amapPersonen)
        for (const auto& eintrag : personen)
            if (!zaehle(eintrag.second)) return false;
    // The lambda tests the running total only before adding, so the last addition needs this test
    // of its own.
    return gesamt <= kBetragHoechstens;
}

CVereinskapital::CVereinskapital() = default;

CVereinskapital::CVereinskapital(CSpielstand* spielstand) { Load(spielstand); }

CVereinskapital::~CVereinskapital() = default;

// Writes a flag and, if it is 1, last season's record after it. On reading, a flag other than 1
// leaves an object that already exists untouched.
template <class Archiv>
void CVereinskapital::Vorjahr(Archiv& a) {
    std::int32_t vorhanden = !Archiv::LIEST && m_pVorjahr ? 1 : 0;
    a(vorhanden);
    if (vorhanden != 1) return;
    if constexpr (Archiv::LIEST) {
        // Last season's record may not hold one of its own. This limits the nesting to one level,
        // whatever the flag in the record says.
        a.Pruefe(!m_bIstVorjahr);
        if (!a.Ok()) return;
        // A record read over an existing one keeps its last season's object: the front end may hold it.
        if (!m_pVorjahr) m_pVorjahr = std::make_unique<CVereinskapital>();
        // Must be set before the nested record is read, because the check above relies on it
        // there.
        m_pVorjahr->m_bIstVorjahr = true;
    }
    a(*m_pVorjahr);
    // Last season's books are this club's: another club's ID would have them sum that club's loans and deposits.
    if constexpr (Archiv::LIEST) a.Pruefe(m_pVorjahr->m_iVereinsId == m_iVereinsId);
}

// The order of the calls is the layout of the savegame, for reading and writing alike. Fields that
// came later stand behind a version check, and a savegame without them leaves the members as they
// were.
template <class Archiv>
void CVereinskapital::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Vereinskapital);
    a(m_i64Vermoegen, m_iVereinsId, m_i64Kontostand, m_i64Reserve, m_i64KartenLigaVorjahr, m_i64BilanzVorjahr,
      m_iZuschauerSchaetzung);
    a(m_aBuch, m_u8FinanzStufe, m_ai64Budget);
    // Has to follow the club's ID, which the nested record's ID is compared with.
    Vorjahr(a);
    a(m_u8GehaltsSerie, m_u8GehaltsSerieAlt, m_mapBudgetAnfrageStatus, m_mapBudgetAnfragen);
    a(m_bBudgetErhoeht, m_i64Transferspielraum, m_aiBudgetGrund, m_bSaisonstartErledigt);
    if (AbVersion(a, 6000022)) a(m_i64KapitalSaisonstart);
    // The season start's sums stand until the next season start: an older savegame has none and shows 0 till then.
    if (MitVersion(a, VERSION_MIT_SAISONSTARTWERTEN)) a(m_aiSaisonstartWert);
    if constexpr (Archiv::LIEST) a.Pruefe(BetraegeImRahmen() && AnfragenGueltig() && GruendeGueltig());
}

bool CVereinskapital::BetragImRahmen(std::int64_t betrag) { return ImRahmen(betrag); }

// Amounts inside the limits pass unchanged, and one beyond them becomes the limit itself: 2^53 + 5
// turns into 2^53. SetBudget relies on this, so that a raised budget still passes the check when
// its record is read.
std::int64_t CVereinskapital::Begrenze(std::int64_t betrag) {
    return std::clamp(betrag, -kBetragHoechstens, kBetragHoechstens);
}

bool CVereinskapital::AnfragenGueltig() const {
    // The board names a granted kind to the manager, and counts the kinds asked: each is one of the six budgets,
    // asked or granted.
    return std::ranges::all_of(m_mapBudgetAnfragen, [](const auto& anfrage) {
        return anfrage.first >= BudgetTyp::BUDGET_GEHALT && anfrage.first <= BudgetTyp::BUDGET_PR &&
               (anfrage.second == 0 || anfrage.second == 1);
    });
}

bool CVereinskapital::GruendeGueltig() const {
    // The front end explains each budget by the text of its reason: one that no rule of that budget gives has none.
    for (std::size_t i = 0; i < m_aiBudgetGrund.size(); ++i) {
        if (!IstGrundDesBudgets(i, m_aiBudgetGrund[i])) return false;
    }
    return true;
}

// Covers the single amounts and the budgets. The books are left out because each checks itself
// while it is read.
bool CVereinskapital::BetraegeImRahmen() const {
    return ImRahmen(m_i64Vermoegen) && ImRahmen(m_i64Kontostand) && ImRahmen(m_i64Reserve) &&
           ImRahmen(m_i64KartenLigaVorjahr) && ImRahmen(m_i64BilanzVorjahr) && ImRahmen(m_i64Transferspielraum) &&
           ImRahmen(m_i64KapitalSaisonstart) && std::ranges::all_of(m_ai64Budget, ImRahmen);
}

// The mask goes first, since it tells the reader which of the single fields follow. Books,
// budgets, reasons and request maps have no bit of their own and travel every time, so a change to
// them needs only the general mark.
template <class Archiv>
void CVereinskapital::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Vereinskapital);
    a.Maske(m_u64Maske);
    a.Wenn(Feld::Vermoegen, m_i64Vermoegen);
    a.Wenn(Feld::Kontostand, m_i64Kontostand);
    a.Wenn(Feld::Reserve, m_i64Reserve);
    a.Wenn(Feld::KartenVorjahr, m_i64KartenLigaVorjahr);
    a.Wenn(Feld::BilanzVorjahr, m_i64BilanzVorjahr);
    a.Wenn(Feld::Zuschauer, m_iZuschauerSchaetzung);
    a.Wenn(Feld::FinanzStufe, m_u8FinanzStufe);
    a.Wenn(Feld::GehaltsSerie, m_u8GehaltsSerie);
    a.Wenn(Feld::GehaltsSerieAlt, m_u8GehaltsSerieAlt);
    a.Wenn(Feld::BudgetErhoeht, m_bBudgetErhoeht);
    a.Wenn(Feld::Transferspielraum, m_i64Transferspielraum);
    a.Wenn(Feld::SaisonstartErledigt, m_bSaisonstartErledigt);
    a(m_aiBudgetGrund, m_aBuch, m_ai64Budget);
    Vorjahr(a);
    a(m_mapBudgetAnfrageStatus, m_mapBudgetAnfragen, m_i64KapitalSaisonstart, m_aiSaisonstartWert);
    if constexpr (Archiv::LIEST) a.Pruefe(BetraegeImRahmen() && AnfragenGueltig() && GruendeGueltig());
}

// Save pairs with Load and Pack with Unpack. Both pairs open with the same tag but lay out their
// fields differently, so a record must be read by the partner of the method that wrote it.
void CVereinskapital::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CVereinskapital::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CVereinskapital::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CVereinskapital::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
}

// The ID is also the key by which GetSyncKennung names this object, and the link by which
// GetVerein finds the club on each call.
void CVereinskapital::SetVereinsId(std::int32_t vereinId) {
    m_iVereinsId = vereinId;
    MarkChanged();
}

CVerein* CVereinskapital::GetVerein() const { return Finde<CVerein>(m_iVereinsId); }

// Null when no club is found under the ID, so callers have to test the result.
CTeam* CVereinskapital::GetProfis() const {
    const CVerein* verein = GetVerein();
    return verein ? Konkret(verein->GetProfis()) : nullptr;
}

// An unknown book gives a shared empty one, so queries built on this answer 0 instead of reading
// outside the array. It is static, which keeps the returned reference valid.
const SFinanzbuch& CVereinskapital::GetBuch(FinanzbuchTyp buch) const {
    static const SFinanzbuch leer;
    return IstBuch(buch) ? m_aBuch[Zahl(buch)] : leer;
}

std::int64_t CVereinskapital::GetBilanz(FinanzbuchTyp buch) const { return GetBuch(buch).Bilanz(); }

std::int64_t CVereinskapital::GetAusgaben(FinanzbuchTyp buch) const { return GetBuch(buch).Ausgaben(); }

std::int64_t CVereinskapital::GetAusgabenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const {
    return GetBuch(buch).Ausgaben(gruppe);
}

std::int64_t CVereinskapital::GetEinnahmen(FinanzbuchTyp buch) const { return GetBuch(buch).Einnahmen(); }

std::int64_t CVereinskapital::GetEinnahmenGruppe(FinanzbuchTyp buch, FinanzGruppe gruppe) const {
    return GetBuch(buch).Einnahmen(gruppe);
}

// Positive when the group brings in more than it costs: 30 of income against 120 of expense gives
// -90.
std::int64_t CVereinskapital::GetGruppenSaldo(FinanzbuchTyp buch, FinanzGruppe gruppe) const {
    return GetEinnahmenGruppe(buch, gruppe) - GetAusgabenGruppe(buch, gruppe);
}

void CVereinskapital::GetPosten(FinanzbuchTyp buch, FinanzGruppe gruppe, std::vector<SFinanzposten>& posten) const {
    if (IstBuch(buch)) GetBuch(buch).HaengePostenAn(gruppe, posten);
}

std::int64_t CVereinskapital::GetBetrag(FinanzbuchTyp buch, GFTKategorie kategorie) const {
    return GetBuch(buch).Get(kategorie);
}

std::int64_t CVereinskapital::GetBuchbetrag(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId) const {
    return GetBuch(buch).Get(kategorie, personId);
}

std::int64_t CVereinskapital::GetPlanVereinsvermoegenAufwand() const {
    return Plan().Get(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND);
}

std::int64_t CVereinskapital::GetPlanVereinsvermoegenErtrag() const {
    return Plan().Get(GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG);
}

// The capital holds the state at the last closing, and the balance of the running season comes on
// top: 1000 with 300 earned and 200 spent gives 1100. Categories that the overall group leaves out
// do not move it.
std::int64_t CVereinskapital::GetKapital() const { return m_i64Vermoegen + Ist().Bilanz(); }

// Adds the payouts of the club's investments, cut to whole units entry by entry. Without a club
// the sum is 0.
std::int32_t CVereinskapital::GetSummeGeldgeschaefte() const {
    const CVerein* verein = GetVerein();
    return verein ? Summe(*verein->GetGeldanlagen(), &SGeldanlage::m_fAuszahlung) : 0;
}

std::int32_t CVereinskapital::GetSummeRatenzahlungen() const {
    const CVerein* verein = GetVerein();
    return verein ? Summe(*verein->GetKredite(), &SKredit::m_fRestschuld) : 0;
}

// Answers -1 for a budget whose status was never set, which keeps it apart from a stored 0.
std::int32_t CVereinskapital::GetBudgetAnfrageStatus(BudgetTyp typ) const {
    const auto eintrag = m_mapBudgetAnfrageStatus.find(typ);
    return eintrag == m_mapBudgetAnfrageStatus.end() ? -1 : eintrag->second;
}

void CVereinskapital::SetBudgetAnfrageStatus(BudgetTyp typ, std::int32_t status) {
    m_mapBudgetAnfrageStatus[typ] = status;
    MarkChanged();
}

// An amount of -500 for person 7 lowers the cash total by 500 and raises the book by 500. The
// category decides the side in the book, not the sign, so a caller must pass expenses as negative
// and income as positive. The cash total moves whichever book is named.
void CVereinskapital::Buche(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId, std::int64_t betrag) {
    if (IstPrivat(kategorie)) return;
    m_i64Kontostand += betrag;
    AddiereBuchbetrag(buch, kategorie, personId, betrag < 0 ? -betrag : betrag);
    MarkChanged(Feld::Kontostand);
}

// Changes neither the cash total nor the change mark, and a negative amount reduces the book. An
// unknown book is ignored.
void CVereinskapital::AddiereBuchbetrag(FinanzbuchTyp buch, GFTKategorie kategorie, std::int32_t personId,
                                        std::int64_t betrag) {
    if (IstBuch(buch)) m_aBuch[Zahl(buch)].Addiere(kategorie, personId, betrag);
}

void CVereinskapital::ResetPraemien() {
    m_ai64Praemien = {};
    MarkChanged();
}

// Takes over amounts, books and budgets but not the requests, the reasons or the salary streaks.
// The link to last season and the flag that marks such a copy also stay as they are, so a copy
// never drags along an older season.
void CVereinskapital::KopiereVon(const CVereinskapital& anderes) {
    m_i64Vermoegen = anderes.m_i64Vermoegen;
    m_iVereinsId = anderes.m_iVereinsId;
    m_i64Kontostand = anderes.m_i64Kontostand;
    m_i64Reserve = anderes.m_i64Reserve;
    m_i64KartenLigaVorjahr = anderes.m_i64KartenLigaVorjahr;
    m_i64BilanzVorjahr = anderes.m_i64BilanzVorjahr;
    m_aBuch = anderes.m_aBuch;
    m_ai64Praemien = anderes.m_ai64Praemien;
    m_iZuschauerSchaetzung = anderes.m_iZuschauerSchaetzung;
    m_ai64Budget = anderes.m_ai64Budget;
    m_u8FinanzStufe = anderes.m_u8FinanzStufe;
    MarkChanged(Feld::Vermoegen, Feld::Kontostand, Feld::Reserve, Feld::KartenVorjahr, Feld::BilanzVorjahr,
                Feld::Zuschauer, Feld::FinanzStufe);
}

// Leaves GetKapital unchanged: with a capital of 1000 and a balance of 100 it gives 1100 before,
// and afterwards the capital is 1100 and the empty books add 0. The cash total is not touched.
void CVereinskapital::Jahresabschluss() {
    // Last season's record is overwritten in place rather than replaced: a front end keeps the object it was handed
    // until the world is cleared.
    if (!m_pVorjahr) {
        m_pVorjahr = std::make_unique<CVereinskapital>();
        m_pVorjahr->m_bIstVorjahr = true;
    }
    // Must come before the changes below, so that the copy keeps the full books and the capital
    // with which the season began.
    m_pVorjahr->KopiereVon(*this);

    m_i64BilanzVorjahr = Ist().Bilanz();
    m_i64Vermoegen += m_i64BilanzVorjahr;
    m_i64KartenLigaVorjahr = Ist().Get(GFT_KARTENVERKAUF_LIGA);
    // Empties all three books, plan and forecast included. The balance and the league ticket
    // income have to be taken out before this step.
    m_aBuch = {};
    m_bSaisonstartErledigt = false;
    MarkChanged(Feld::BilanzVorjahr, Feld::Vermoegen, Feld::KartenVorjahr, Feld::SaisonstartErledigt);
}

std::int32_t CVereinskapital::RestMonate() {
    const CDatum& heute = Heute();
    // Adding 12 before the remainder carries the count across the turn of the year: from November
    // to a season end in June, (6 - 11 + 12) % 12 gives 7. In the closing month itself it gives 0.
    std::int32_t monate = (GetSaisonende().GetMonat() - heute.GetMonat() + 12) % 12;
    // A month whose first week is still running has not been paid for yet.
    const CDatum letzterSonntag = heute - (heute.GetWochentagIndex() + 1);
    // On 3 November with weekday index 2, going back three days leads to 31 October. As 10 is less
    // than 11, November still counts and 7 becomes 8.
    if (letzterSonntag.GetMonat() < heute.GetMonat()) ++monate;
    return std::min(monate, 12);
}

std::int64_t RundeBetragSignifikant(std::int64_t betrag) {
    std::int64_t einheit = 1;
    while (betrag / einheit >= 1000 || betrag / einheit <= -1000) einheit *= 10;
    // The unit leaves at most three digits in front: for 123567 it is 1000 and the remainder 567.
    // Doubled and divided in whole numbers, 1134 / 1000 gives 1, so the result is 124000, while
    // 123456 gives 123000. Halves go away from zero, and negative amounts mirror positive ones
    // because the remainder keeps the sign. Below 1000 the unit is 1 and nothing changes. The
    // division must stay ahead of the last multiplication, or the rounding is lost.
    const std::int64_t rest = betrag % einheit;
    return betrag - rest + 2 * rest / einheit * einheit;
}
