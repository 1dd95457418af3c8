/*
 * Describes a formation as eleven places on the pitch, each with coordinates, a team part and an
 * ideal position. Coordinates are fractions of the pitch's width and length, with y = 0 at the
 * opponent's goal line and y = 1 at the own. SetSystem fills all places from a table of templates,
 * while SetzePosition moves a single one; both derive team part and ideal position by the same
 * NPosition rules. The formation and each place keep separate change masks, so Pack writes the
 * formation's own fields first and then lets every place write its changes.
 */
#include "match/System.h"

#include "foundation/Archiv.h"
#include "foundation/TextTabelle.h"

#include <array>

namespace {

struct SPunkt {
    int x, y;
};

/// The places of a formation, one for each of the eleven.
constexpr int kPlaetze = 11;

/// Formation points are drawn on a pitch of 70 by 110 units, the own goal at the bottom.
constexpr float kBreite = 70;
constexpr float kLaenge = 110;

// The three counts leave out the goalkeeper and so add up to ten. The first point of each row is
// his: {35, 105} becomes x = 0.5 and y = 0.95, inside the goalkeeper's zone.
struct SSystemvorlage {
    int abwehr, mittelfeld, sturm;
    SPunkt punkte[kPlaetze];
};

// clang-format off
constexpr SSystemvorlage kSysteme[kAnzahlSysteme] = {
    {5, 4, 1, {{35, 105}, {35, 101}, {21, 94}, {49, 94}, {8, 92}, {62, 92}, {8, 54}, {62, 54}, {35, 50}, {35, 74}, {35, 11}}},
    {5, 3, 2, {{35, 105}, {19, 94}, {35, 94}, {51, 94}, {8, 90}, {62, 90}, {8, 54}, {62, 54}, {35, 50}, {21, 11}, {49, 11}}},
    {4, 5, 1, {{35, 105}, {23, 94}, {47, 94}, {8, 94}, {62, 94}, {35, 75}, {23, 58}, {47, 58}, {8, 44}, {62, 44}, {35, 11}}},
    {4, 4, 2, {{35, 105}, {23, 94}, {47, 94}, {8, 94}, {62, 94}, {35, 75}, {8, 54}, {62, 54}, {35, 35}, {21, 11}, {49, 11}}},
    {4, 3, 3, {{35, 105}, {23, 94}, {47, 94}, {8, 94}, {62, 94}, {35, 54}, {8, 54}, {62, 54}, {8, 19}, {62, 19}, {35, 8}}},
    {3, 5, 2, {{35, 105}, {19, 94}, {35, 94}, {51, 94}, {35, 38}, {23, 75}, {47, 75}, {8, 44}, {62, 44}, {21, 11}, {49, 11}}},
    {3, 4, 3, {{35, 105}, {19, 94}, {35, 94}, {51, 94}, {35, 74}, {8, 54}, {62, 54}, {35, 35}, {8, 19}, {62, 19}, {35, 8}}},
};
// clang-format on

const SSystemvorlage* Vorlage(int system) {
    // Formations are numbered from 1, so number 1 is entry 0; 0 and numbers beyond the table give
    // null.
    return system >= 1 && system <= kAnzahlSysteme ? &kSysteme[system - 1] : nullptr;
}

// A rectangle in fractions of the pitch, borders included, so neighbours share their edges. Some
// zones on the right reach up to y = 0 and rely on the earlier ones to take the front part: the
// point (62, 54), as x = 0.89 and y = 0.49, lies below SturmRechts and OffensivRechts and so falls
// to MittelfeldRechts, though DefensivRechts holds it too.
struct SZone {
    float xMin, yMin, xMax, yMax;
    IdealpositionTyp position;
};

using enum IdealpositionTyp;

// The first zone that holds a point wins.
constexpr SZone kZonen[] = {
    {0.0f, 0.0f, 0.23f, 0.27f, SturmLinks},         {0.23f, 0.0f, 0.77f, 0.18f, Mittelstuermer},
    {0.23f, 0.18f, 0.77f, 0.27f, HaengendeSpitze},  {0.77f, 0.0f, 1.0f, 0.27f, SturmRechts},
    {0.0f, 0.27f, 0.23f, 0.39f, OffensivLinks},     {0.0f, 0.39f, 0.23f, 0.64f, MittelfeldLinks},
    {0.0f, 0.64f, 0.23f, 0.77f, DefensivLinks},     {0.23f, 0.27f, 0.77f, 0.41f, MittelfeldOffensiv},
    {0.23f, 0.41f, 0.77f, 0.6f, MittelfeldZentral}, {0.23f, 0.6f, 0.77f, 0.77f, MittelfeldDefensiv},
    {0.77f, 0.0f, 1.0f, 0.39f, OffensivRechts},     {0.77f, 0.0f, 1.0f, 0.64f, MittelfeldRechts},
    {0.77f, 0.0f, 1.0f, 0.77f, DefensivRechts},     {0.0f, 0.77f, 0.23f, 1.0f, VerteidigerLinks},
    {0.23f, 0.77f, 0.39f, 1.0f, Innenverteidiger},  {0.39f, 0.77f, 0.61f, 0.86f, Innenverteidiger},
    {0.61f, 0.77f, 0.77f, 1.0f, Innenverteidiger},  {0.77f, 0.77f, 1.0f, 1.0f, VerteidigerRechts},
    {0.39f, 0.86f, 0.61f, 0.95f, Libero},           {0.39f, 0.95f, 0.61f, 1.0f, Torwart},
};

bool IstPlatz(int index) { return index >= 0 && index < kPlaetze; }

} // namespace

// Splits the pitch by y alone, except that the goalkeeper needs a small box in front of his goal
// as well. A y of 94 / 110 = 0.85 is Abwehr, and a y of exactly 0.27 already counts as Mittelfeld.
MannschaftsteilTyp NPosition::CalcMt(float x, float y) {
    if (y < 0.27f) return MannschaftsteilTyp::Sturm;
    if (y < 0.77f) return MannschaftsteilTyp::Mittelfeld;
    return x >= 0.39f && x <= 0.61f && y >= 0.95f && y <= 1.0f ? MannschaftsteilTyp::Torwart
                                                               : MannschaftsteilTyp::Abwehr;
}

IdealpositionTyp NPosition::CalcIp(float x, float y) {
    for (const SZone& zone : kZonen)
        if (x >= zone.xMin && x <= zone.xMax && y >= zone.yMin && y <= zone.yMax) return zone.position;
    // The zones cover the whole pitch, so this is reached only for a point outside 0 to 1.
    return Keine;
}

namespace {

/// A formation's place as SetzeKoordinaten works it out.
struct SVorlagenplatz {
    float x, y;
    MannschaftsteilTyp teil;
    IdealpositionTyp position;
};

/// Every formation's places, worked out once: each line-up of each match sets its formation anew.
const std::array<SVorlagenplatz, kPlaetze>& Vorlagenplaetze(int system) {
    static const auto kAlle = [] {
        std::array<std::array<SVorlagenplatz, kPlaetze>, kAnzahlSysteme> alle{};
        for (int s = 0; s < kAnzahlSysteme; ++s) {
            for (int i = 0; i < kPlaetze; ++i) {
                // The same scaling as in SetzePosition, so that a template place and one set by
                // hand from the same point agree.
                const float x = static_cast<float>(kSysteme[s].punkte[i].x) * (1.0f / kBreite);
                const float y = static_cast<float>(kSysteme[s].punkte[i].y) * (1.0f / kLaenge);
                alle[s][i] = {x, y, NPosition::CalcMt(x, y), NPosition::CalcIp(x, y)};
            }
        }
        return alle;
    }();
    // The caller must have checked the number, as SetSystem does through Vorlage; 0 would index
    // before the table.
    return kAlle[system - 1];
}

} // namespace

// An unknown formation leaves the three outputs untouched, so the caller has to give them starting
// values.
void GetSystemVerteilung(int system, int& abwehr, int& mittelfeld, int& sturm) {
    const SSystemvorlage* vorlage = Vorlage(system);
    if (!vorlage) return;
    abwehr = vorlage->abwehr;
    mittelfeld = vorlage->mittelfeld;
    sturm = vorlage->sturm;
}

void CPosition::SetzeKoordinaten(float x, float y) {
    SetX(x);
    SetY(y);
    // Has to come after both setters, since team part and ideal position follow from the new
    // coordinates.
    BerechneMannschaftsteil();
    BerechneIdealposition();
}

void CPosition::Leeren() {
    // The assignment resets the mask along with everything else; without the copy, changes noted
    // but not yet packed would be lost.
    const std::uint32_t aenderungen = m_uiAenderungen;
    *this = CPosition();
    m_uiAenderungen = aenderungen;
}

template <class Archiv>
void CPosition::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Position);
    a(m_fX, m_fY, m_iNummer, m_eIdealposition, m_eMannschaftsteil, m_bLeerhalten);
    a.Pruefe(m_eMannschaftsteil >= MannschaftsteilTyp::Keiner && m_eMannschaftsteil <= MannschaftsteilTyp::Sturm);
    // After a full read or a full network package both sides agree, so no change is pending; an
    // ordinary save keeps the mask.
    if (Archiv::LIEST || a.Strom()->IsNetworkPackage()) m_uiAenderungen = 0;
}

template <class Archiv>
void CPosition::Aenderungen(Archiv& a, bool zuruecksetzen) {
    a.Tag(SpielstandTag::Position);
    a.Maske(m_uiAenderungen, !zuruecksetzen);
    a.Wenn(Feld::X, m_fX);
    a.Wenn(Feld::Y, m_fY);
    a.Wenn(Feld::Nummer, m_iNummer);
    a.Wenn(Feld::Idealposition, m_eIdealposition);
    a.Wenn(Feld::Mannschaftsteil, m_eMannschaftsteil);
    a.Wenn(Feld::Leerhalten, m_bLeerhalten);
    // Tests the value held now, so it runs whether or not the team part was among the changed
    // fields.
    a.Pruefe(m_eMannschaftsteil >= MannschaftsteilTyp::Keiner && m_eMannschaftsteil <= MannschaftsteilTyp::Sturm);
}

void CPosition::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CPosition::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CPosition::Pack(CSpielstand* spielstand, bool zuruecksetzen) {
    CSchreiber a(spielstand);
    Aenderungen(a, zuruecksetzen);
}

void CPosition::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a, true);
}

CSystem::CSystem() {
    SetSystem(kSystem442);
    // SetSystem may have marked the formation number as changed, but the starting formation is no
    // change to send.
    m_uiAenderungen = 0;
}

IPosition* CSystem::GetPosition(int index) { return IstPlatz(index) ? &m_aPositionen[index] : nullptr; }

const std::u16string& CSystem::GetName() const { return TextVon(TextArt::System, m_uiNameId); }

void CSystem::SetName(const std::u16string& name) { m_uiNameId = TextKey(TextArt::System, name); }

void CSystem::GetVerteilung(int& abwehr, int& mittelfeld, int& sturm) const {
    GetSystemVerteilung(m_iSystem, abwehr, mittelfeld, sturm);
}

// The pointers lead into this object's own array and must not outlive it. Keiner selects all
// eleven places.
std::vector<CPosition*> CSystem::GetPositionen(MannschaftsteilTyp teil) {
    std::vector<CPosition*> positionen;
    for (CPosition& position : m_aPositionen)
        if (teil == MannschaftsteilTyp::Keiner || position.GetMannschaftsteil() == teil)
            positionen.push_back(&position);
    return positionen;
}

void CSystem::SetSystemNummer(int nummer) {
    if (nummer != m_iSystem && g_Sync.server) m_uiAenderungen |= 1u << Zahl(Feld::System);
    m_iSystem = nummer;
}

void CSystem::SetSystem(int nummer) {
    SetSystemNummer(nummer);
    // A number without a template is still stored, and the places then stay where they are.
    if (!Vorlage(nummer)) return;
    // As SetzePosition sets each place, with its team part and position already worked out.
    const std::array<SVorlagenplatz, kPlaetze>& plaetze = Vorlagenplaetze(nummer);
    for (int i = 0; i < kPlaetze; ++i) {
        CPosition& position = m_aPositionen[i];
        position.SetX(plaetze[i].x);
        position.SetY(plaetze[i].y);
        position.SetMannschaftsteil(plaetze[i].teil);
        position.SetIdealposition(plaetze[i].position);
        position.SetNummer(i);
    }
}

// Takes pitch units: (35, 54) becomes x = 0.5 and y = 0.49, which makes the place Mittelfeld and
// MittelfeldZentral.
void CSystem::SetzePosition(int index, int x, int y) {
    if (!IstPlatz(index)) return;
    m_aPositionen[index].SetzeKoordinaten(static_cast<float>(x) * (1.0f / kBreite),
                                          static_cast<float>(y) * (1.0f / kLaenge));
    m_aPositionen[index].SetNummer(index);
}

// Swaps the coordinates alone, so each place keeps its number and m_bLeerhalten. Team part and
// ideal position are worked out anew, which replaces a team part that was set by hand.
void CSystem::TauschePositionen(int a, int b) {
    if (!IstPlatz(a) || !IstPlatz(b)) return;
    // The copy is needed because the next line overwrites the coordinates of a before b has
    // received them.
    const CPosition vorher = m_aPositionen[a];
    m_aPositionen[a].SetzeKoordinaten(m_aPositionen[b].GetX(), m_aPositionen[b].GetY());
    m_aPositionen[b].SetzeKoordinaten(vorher.GetX(), vorher.GetY());
}

void CSystem::LeerePositionen() {
    for (CPosition& position : m_aPositionen) position.Leeren();
}

void CSystem::Zuruecksetzen() {
    // SetSystem does not touch m_bLeerhalten, so the places are emptied first. The formation after
    // a reset is 5-3-2, unlike the 4-4-2 of a new object.
    LeerePositionen();
    SetSystem(kSystem532);
}

template <class Archiv>
void CSystem::Felder(Archiv& a) {
    a.Tag(SpielstandTag::System);
    a(m_iSystem, m_uiNameId, m_aPositionen);
    if (Archiv::LIEST || a.Strom()->IsNetworkPackage()) m_uiAenderungen = 0;
}

void CSystem::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CSystem::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CSystem::Pack(CSpielstand* spielstand, bool zuruecksetzen) {
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::System);
    a.Maske(m_uiAenderungen, !zuruecksetzen);
    a.Wenn(Feld::System, m_iSystem);
    a.Wenn(Feld::Name, m_uiNameId);
    // Each place writes its tag and mask even if nothing in it changed, so Unpack can read all
    // eleven without a count.
    for (CPosition& position : m_aPositionen) position.Pack(spielstand, zuruecksetzen);
}

void CSystem::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::System);
    a.Maske(m_uiAenderungen);
    a.Wenn(Feld::System, m_iSystem);
    a.Wenn(Feld::Name, m_uiNameId);
    for (CPosition& position : m_aPositionen) position.Unpack(spielstand);
}
