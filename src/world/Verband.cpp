/*
 * Keeps the record of a football association, works out what each club gets from its budget, and
 * moves the record to and from savegames. Create registers an empty association, and Init then
 * fills it and draws the budget. GetAnteil and GetPlatzierungsAnteil divide the same pot from
 * GetTopf: the first gives the equal part, the second the part by final place, so a club's whole
 * share is the sum of both under one mode. The full record and the delta each have one field list
 * that serves reading and writing alike.
 */
#include "world/Verband.h"

#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "people/Angestellte.h"
#include "world/Laendertabelle.h"
#include "world/Land.h"

namespace {

using enum LaenderTyp;

/// Countries outside the table: Africa and Asia get less than the rest.
constexpr int NACH_KONTINENT = 0;
constexpr int MILLIONEN_AFRIKA_ASIEN = 15;
constexpr int MILLIONEN_SONST = 40;
// The default 0 marks a country that is not listed. A listed budget must therefore not be 0, or
// Init would replace it with the continent's figure.
constexpr TLaendertabelle<int> BUDGET_IN_MILLIONEN(NACH_KONTINENT, {
                                                                       {400, {ENG}},
                                                                       {350, {ITA, ESP}},
                                                                       {300, {GER}},
                                                                       {180, {FRA}},
                                                                       {150, {TUR, GRE}},
                                                                       {90, {ARG, BRA, POR, NED, JPN}},
                                                                       {60, {BEL, AUT}},
                                                                       {40, {USA, SCO, SUI}},
                                                                       {5, {FAI, AND, LUX, LIE}},
                                                                   });

} // namespace

CVerband* CVerband::Create() {
    CVerband* verband = Verwaltung<CVerband>().AddNew(std::make_unique<CVerband>());
    verband->MarkChanged();
    return verband;
}

// The country must not be null. The distribution mode is left alone, so a new association shares
// out one third by place until SetModus is called.
void CVerband::Init(const std::u16string& name, const std::u16string& logo, const CLand* land, int praesidentId) {
    SetName(name);
    SetLogo(logo);
    m_iLandId = land->GetId();
    m_iPraesidentId = praesidentId;
    m_u8Status = 1;
    m_iDBId = 0;
    int millionen = BUDGET_IN_MILLIONEN[land->GetTyp()];
    if (millionen == NACH_KONTINENT)
        millionen = IstEinsVon(land->GetKontinent(), Kontinent::Afrika, Kontinent::Asien) ? MILLIONEN_AFRIKA_ASIEN
                                                                                          : MILLIONEN_SONST;
    // Up to 5 % either way, in steps of 100000.
    const int prozent = 95 + Zufall(11);
    // Millions times 10000 times percent is already the full amount: 5 at 95 % makes 4750000,
    // which the division cuts to 47 and the last factor brings to 4700000. The product is an int:
    // 400 at 105 % reaches 420000000, but a table entry above 2045 could overflow.
    m_u32Budget = millionen * 10000 * prozent / 100000 * 100000;
}

CVerband* CVerband::GetVerband(int id) { return Finde<CVerband>(id); }

std::uint32_t CVerband::GetAnzahl() { return Verwaltung<CVerband>().GetAnzahl(); }

// Walks the whole registry, which is keyed by the association's own ID and not by this one. Null
// when no association matches.
CVerband* CVerband::FindeVerband(int datenbankId) {
    for (CVerband* verband : Verwaltung<CVerband>()) {
        if (verband->m_iDBId == datenbankId) return verband;
    }
    return nullptr;
}

CAngestellte* CVerband::GetPraesidentVon(const CVerband* verband) {
    return verband ? Verwaltung<CAngestellte>().MitId(verband->m_iPraesidentId) : nullptr;
}

ILand* CVerband::GetLand() const { return Finde<CLand>(m_iLandId); }

IAngestellter* CVerband::GetPraesident() const { return GetPraesidentVon(this); }

const std::u16string& CVerband::GetName() const { return TextVon(TextArt::Verband, m_u32Name); }

const std::u16string& CVerband::GetLogo() const { return TextVon(TextArt::Logo, m_u32Logo); }

// The member holds only a key into the text table. Setter and getter must name the same TextArt,
// or the key would be resolved among texts of another kind.
void CVerband::SetName(const std::u16string& name) { m_u32Name = TextKey(TextArt::Verband, name); }

void CVerband::SetLogo(const std::u16string& logo) { m_u32Logo = TextKey(TextArt::Logo, logo); }

// The pot is reckoned wider than the budget: the budget may stand near the top of its range after many
// conferences, and a league of more than 18 teams, or two thirds of a pot, would run past it.
std::uint64_t CVerband::GetTopf(std::uint32_t teams, std::uint32_t stufe) const {
    // One divisor for each league level, counted from 0: the top level draws on the whole budget,
    // the fourth on a 256th of it, and deeper levels get nothing.
    constexpr std::uint32_t TEILER[] = {1, 4, 32, 256};
    // The share of a club is reckoned as if the league had this many.
    constexpr std::uint32_t TEAMS_JE_ANTEIL = 18;
    if (stufe >= std::size(TEILER)) return 0;
    // A budget of 400000000 at level 1 with 20 teams gives 100000000, then 5555555 for each club,
    // then 111111100 for the league. The rounding below makes that 111100000.
    const std::uint64_t topf = std::uint64_t{m_u32Budget / TEILER[stufe] / TEAMS_JE_ANTEIL} * teams;
    // The step grows with the pot, and the pot is always rounded down, so that rounding never adds
    // money.
    const std::uint64_t schritt = topf <= 10000 ? 10 : topf <= 100000 ? 1000 : topf <= 1000000 ? 10000 : 100000;
    return topf / schritt * schritt;
}

std::uint32_t CVerband::GetAnteil(std::uint32_t teams, std::uint32_t stufe, VerteilungsModus modus) const {
    if (teams == 0) return 0;
    const std::uint64_t topf = GetTopf(teams, stufe);
    // The mode names the part that goes by place, so the equal part is what remains: of a pot of
    // 111100000 for 20 teams each club gets 5555000, 3703333 or 1851666.
    switch (modus) {
    case VerteilungsModus::Gleich: return static_cast<std::uint32_t>(topf / teams);
    case VerteilungsModus::EinDrittelNachPlatz: return static_cast<std::uint32_t>(2 * topf / 3 / teams);
    case VerteilungsModus::ZweiDrittelNachPlatz: return static_cast<std::uint32_t>(topf / 3 / teams);
    }
    return 0;
}

// The place counts from 0: the champion gets as many parts as there are teams, and the club at
// teams - 1 gets one.
std::uint32_t CVerband::GetPlatzierungsAnteil(std::uint32_t platz, std::uint32_t teams, std::uint32_t stufe,
                                              VerteilungsModus modus) const {
    // The last club gets one part, and each place above it one more.
    const std::uint64_t teile = std::uint64_t{teams} * (std::uint64_t{teams} + 1) / 2;
    if (teile == 0 || platz >= teams ||
        !IstEinsVon(modus, VerteilungsModus::EinDrittelNachPlatz, VerteilungsModus::ZweiDrittelNachPlatz))
        return 0;
    const std::uint64_t drittel = modus == VerteilungsModus::EinDrittelNachPlatz ? 1 : 2;
    // The value of one part is rounded down before it is multiplied, so the places differ by equal
    // amounts and together never exceed their third or two thirds. With a pot of 111100000, 20
    // teams and one third by place, 210 parts are worth 176349 each: 3526980 for the champion.
    return static_cast<std::uint32_t>(drittel * GetTopf(teams, stufe) / 3 / teile * (teams - platz));
}

template <class Archiv>
void CVerband::PruefeModus(Archiv& a) const {
    // The conferences choose among the three modes; any other would share out nothing to the clubs.
    if constexpr (Archiv::LIEST)
        a.Pruefe(m_iModus >= VerteilungsModus::Gleich && m_iModus <= VerteilungsModus::ZweiDrittelNachPlatz);
}

template <class Archiv>
void CVerband::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Verband);
    // The order is the layout of the full record. A field moved or added here changes what older
    // savegames are read as.
    a(m_u32Name, m_u32Logo, m_iLandId, m_iPraesidentId, m_u8Status, m_iDBId, m_u32Budget, m_iModus, m_iId);
    PruefeModus(a);
}

template <class Archiv>
void CVerband::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Verband);
    // The mask comes first because it tells the reader which of the fields below follow. Name,
    // logo, country, status and database key are not part of a delta and travel only in the full
    // record.
    a.Maske(m_u64Maske);
    a.Wenn(Feld::Praesident, m_iPraesidentId);
    a.Wenn(Feld::Budget, m_u32Budget);
    a.Wenn(Feld::Modus, m_iModus);
    PruefeModus(a);
}

void CVerband::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CVerband::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // What was just loaded is the new baseline, so no field counts as changed for the next delta.
    m_u64Maske = 0;
}

void CVerband::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CVerband::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
}
