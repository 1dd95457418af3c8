/*
 * Carries a player's injury from the draw of its type through treatment, and if needed after-care
 * or building up, to the removal of the record. A constant table gives each type its group, length
 * and weight. A new record comes from Create and is filled by Beginne; from then on Wochenwechsel
 * takes it through Wochenschritt, which moves m_iStadium on and wears down or restores the
 * player's values. The length m_u8Wochen counts from m_Beginn, not from today, so doctor, doping
 * and operation all act by changing that one number. Healed records are removed only in
 * Wochenwechsel.
 */
#include "people/Verletzung.h"

#include "clubs/Verein.h"
#include "events/SpielerEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "stadium/Compound.h"
#include "teams/Team.h"

#include <array>

namespace {

// One row of kTypen. The rows are filled by position, so a new or moved field shifts each value
// behind it. `nachsorge` and `nieGezogen` are read as yes or no.
struct STypZeile {
    std::int32_t typ;
    std::int32_t gruppe;
    std::uint8_t nachsorge, wochen, merkmal, art, gewicht, nieGezogen;
};

// type, group, after-care, weeks, flag for the front end, body part, weight in the draw, never drawn
constexpr std::array<STypZeile, CVerletzung::kAnzahlTypen> kTypen{{
    {0, 5, 0, 1, 0, 4, 3, 0},   {1, 2, 0, 1, 0, 4, 2, 0},  {2, 2, 0, 2, 1, 4, 1, 0},   {3, 3, 0, 3, 1, 4, 2, 0},
    {4, 3, 0, 6, 1, 4, 2, 0},   {5, 1, 1, 2, 0, 1, 5, 0},  {6, 1, 1, 3, 0, 1, 5, 0},   {7, 1, 1, 4, 1, 1, 3, 0},
    {8, 1, 1, 1, 0, 1, 4, 0},   {9, 1, 1, 1, 0, 1, 5, 0},  {10, 1, 1, 2, 0, 2, 4, 0},  {11, 3, 0, 20, 1, 0, 2, 0},
    {12, 3, 0, 7, 1, 1, 2, 0},  {13, 3, 0, 7, 1, 2, 2, 0}, {14, 3, 0, 7, 1, 2, 2, 0},  {15, 3, 0, 12, 1, 2, 1, 0},
    {16, 3, 0, 12, 1, 3, 2, 0}, {17, 3, 0, 2, 0, 6, 2, 0}, {18, 3, 0, 16, 1, 8, 2, 0}, {19, 0, 0, 20, 1, 0, 3, 0},
    {20, 0, 1, 4, 1, 0, 3, 0},  {21, 0, 1, 3, 0, 0, 3, 0}, {22, 0, 0, 8, 1, 0, 3, 0},  {23, 0, 0, 5, 1, 0, 3, 0},
    {24, 0, 1, 7, 1, 0, 2, 0},  {25, 0, 1, 3, 0, 1, 3, 0}, {26, 0, 1, 3, 0, 1, 4, 0},  {27, 0, 0, 8, 1, 1, 2, 0},
    {28, 0, 0, 26, 1, 2, 2, 0}, {29, 0, 0, 8, 1, 2, 2, 0}, {30, 0, 1, 4, 0, 2, 3, 0},  {31, 0, 1, 2, 0, 2, 4, 0},
    {32, 0, 0, 6, 1, 2, 1, 0},  {33, 0, 1, 4, 0, 3, 2, 0}, {34, 0, 1, 3, 1, 3, 3, 0},  {35, 0, 0, 3, 1, 3, 3, 0},
    {36, 0, 1, 3, 0, 3, 4, 0},  {37, 2, 0, 3, 0, 3, 3, 0}, {38, 0, 1, 2, 0, 3, 3, 0},  {39, 4, 0, 4, 0, 0, 2, 0},
    {40, 4, 0, 26, 0, 0, 1, 0}, {41, 4, 0, 6, 1, 0, 2, 0}, {42, 4, 0, 5, 0, 0, 4, 0},  {43, 4, 0, 12, 0, 0, 3, 0},
    {44, 4, 1, 3, 0, 0, 4, 0},  {45, 2, 1, 2, 0, 0, 3, 0}, {46, 0, 1, 4, 0, 3, 4, 0},  {47, 4, 0, 4, 0, 3, 2, 0},
    {48, 5, 1, 1, 0, 0, 2, 0},  {49, 2, 1, 1, 0, 0, 5, 0}, {50, 5, 1, 1, 1, 1, 2, 0},  {51, 2, 1, 1, 0, 1, 4, 0},
    {52, 1, 1, 1, 0, 7, 3, 0},  {53, 3, 0, 2, 0, 7, 2, 0}, {54, 3, 0, 3, 1, 7, 3, 0},  {55, 3, 0, 5, 1, 7, 2, 0},
    {56, 1, 1, 3, 0, 7, 4, 0},  {57, 2, 1, 1, 0, 7, 3, 0}, {58, 2, 0, 4, 1, 3, 3, 0},  {59, 2, 1, 2, 0, 3, 3, 0},
    {60, 2, 0, 2, 1, 0, 3, 0},  {61, 2, 0, 1, 0, 6, 2, 0}, {62, 2, 0, 2, 0, 2, 3, 0},  {63, 4, 0, 1, 0, 0, 0, 1},
    {64, 4, 0, 1, 0, 0, 0, 1},  {65, 4, 0, 1, 0, 0, 0, 1}, {66, 4, 0, 1, 0, 0, 0, 1},  {67, 4, 0, 1, 0, 0, 0, 1},
    {68, 4, 0, 2, 0, 0, 0, 1},  {69, 4, 0, 2, 0, 0, 0, 1}, {70, 4, 0, 2, 0, 0, 0, 1},  {71, 4, 0, 3, 0, 0, 0, 1},
    {72, 4, 0, 3, 0, 0, 0, 1},
}};

/// The table as the front end reads it, by type.
const std::array<VerletzungsTyp, CVerletzung::kAnzahlTypen>& Tabelle() {
    // Built once, on the first call, and constant afterwards, so pointers into it stay valid. Each
    // row goes to the place named by its own `typ`, not by its position in kTypen; a type listed
    // twice would overwrite one row and leave another blank.
    static const std::array<VerletzungsTyp, CVerletzung::kAnzahlTypen> tabelle = [] {
        std::array<VerletzungsTyp, CVerletzung::kAnzahlTypen> t{};
        for (const STypZeile& z : kTypen) {
            VerletzungsTyp& zeile = t[static_cast<std::size_t>(z.typ)];
            zeile.gruppe = z.gruppe;
            zeile.nachsorge = z.nachsorge;
            zeile.wochen = z.wochen;
            zeile.merkmal = z.merkmal;
            zeile.art = z.art;
            zeile.gewicht = z.gewicht;
            zeile.nieGezogen = z.nieGezogen;
        }
        return t;
    }();
    return tabelle;
}

/// The injuries after which a human manager's player goes under the knife.
bool BrauchtOperationNachTyp(int typ) {
    // An unknown type has group -1 and falls out at the second test. Groups 3 and 4 are operated
    // on except for type 44; in group 0 only the listed types are, so 19 needs an operation and 21
    // does not.
    const int gruppe = CVerletzung::GetTypGruppe(typ);
    if ((gruppe == 3 || gruppe == 4) && typ != 44) return true;
    if (gruppe != 0) return false;
    static constexpr std::array<int, 13> kOperiert{19, 20, 22, 23, 24, 27, 28, 29, 32, 33, 35, 38, 46};
    return std::find(kOperiert.begin(), kOperiert.end(), typ) != kOperiert.end();
}

/// How much a club hospital shields an injured player's freshness, in percent.
int HospitalSchutz(const CSpieler& spieler) {
    // The result feeds the draw in Behandle. -1 means no hospital: freshness then falls without a
    // draw. 0, for a stage not listed here, still draws.
    CVereinsgelaende* gelaende = GetVereinsgelaende(spieler.GetVereinObjekt());
    if (!gelaende || !gelaende->HasProperty("PROP_HOSPITAL")) return -1;
    switch (gelaende->GetStage("PROP_HOSPITAL")) {
    case 0: return 15;
    case 1: return 30;
    case 2: return 50;
    default: return 0;
    }
}

} // namespace

const VerletzungsTyp* CVerletzung::FindTyp(int typ) {
    // The range is tested before the cast, since a negative type would turn into a huge index. The
    // getters below rely on the null for their fallback values.
    return typ >= 0 && typ < kAnzahlTypen ? &Tabelle()[static_cast<std::size_t>(typ)] : nullptr;
}

int CVerletzung::GetTypGruppe(int typ) {
    const VerletzungsTyp* zeile = FindTyp(typ);
    return zeile ? zeile->gruppe : -1;
}

int CVerletzung::GetTypWochen(int typ) {
    const VerletzungsTyp* zeile = FindTyp(typ);
    return zeile ? zeile->wochen : 0;
}

int CVerletzung::GetTypGewicht(int typ) {
    const VerletzungsTyp* zeile = FindTyp(typ);
    return zeile ? zeile->gewicht : 0;
}

bool CVerletzung::WirdTypNieGezogen(int typ) {
    const VerletzungsTyp* zeile = FindTyp(typ);
    return zeile && zeile->nieGezogen;
}

// Example: group 5 with kJedeArt can hold types 0, 48 and 50 with weights 3, 2 and 2, which makes
// 7 lots. A draw of 4 is past the 3 lots of type 0, leaves 1, and so falls on type 48. No row has
// kind 9, so kJedeArt clashes with none.
int CVerletzung::WaehleTyp(int art, int gruppe, bool eingeschraenkteErlaubt) {
    // Every type that may be drawn holds as many lots as its weight, one type's after the other's in the order of
    // the types, and one draw picks a lot. The lots are counted, not laid out: the draw is walked off the weights.
    const auto ziehbar = [&](const VerletzungsTyp& zeile) {
        if (zeile.gruppe != gruppe || (zeile.nurWennErlaubt && !eingeschraenkteErlaubt) || zeile.nieGezogen)
            return false;
        return art == kJedeArt || zeile.art == art;
    };
    std::size_t lose = 0;
    for (const VerletzungsTyp& zeile : Tabelle())
        if (ziehbar(zeile)) lose += zeile.gewicht;
    // Also keeps the modulo below from dividing by zero.
    if (lose == 0) return -1;
    std::size_t los = GetRandom()->Rand() % lose;
    // This pass must use the same test and the same order as the count above; only then is the
    // draw sure to fall within some type's lots.
    for (int typ = 0; typ < kAnzahlTypen; ++typ) {
        const VerletzungsTyp& zeile = Tabelle()[static_cast<std::size_t>(typ)];
        if (!ziehbar(zeile)) continue;
        if (los < zeile.gewicht) return typ;
        los -= zeile.gewicht;
    }
    return -1;
}

CVerletzung* CVerletzung::Create() {
    // The registry takes ownership; the caller gets a plain pointer, which is no longer valid once
    // Wochenwechsel has removed the record. Until Beginne runs, the record names no player and no
    // type.
    CVerletzung* verletzung = Verwaltung<CVerletzung>().AddNew(std::make_unique<CVerletzung>());
    verletzung->MarkChanged();
    return verletzung;
}

// Negative when the injury begins after today.
int CVerletzung::TageSeitBeginn() const { return Heute() - m_Beginn; }

std::uint8_t CVerletzung::GetRestwochen() const {
    // An injury of a peer's record may begin after today, also far ahead: its weeks stop at the most the count holds.
    const std::int64_t rest = std::int64_t{m_Beginn - Heute()} + 7 * m_u8Wochen;
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(rest / 7, 0, 255));
}

CAngestellte* CVerletzung::GetArzt() const {
    if (m_iArzt == VerletzungsArzt::Vereinsarzt) {
        const CSpieler* spieler = Finde<CSpieler>(m_iSpielerId);
        const CVerein* verein = spieler ? spieler->GetVereinObjekt() : nullptr;
        return verein ? verein->FindAngestellter(AufgabenTyp::Vereinsarzt) : nullptr;
    }
    // A specialist's index in GetLogik()'s list is the choice minus 2, so the values of
    // VerletzungsArzt and the order of that list belong together.
    if (m_iArzt >= VerletzungsArzt::Spezialist1 && m_iArzt <= VerletzungsArzt::Spezialist3)
        return Finde<CAngestellte>(GetLogik()->GetSpezialistId(static_cast<std::size_t>(m_iArzt - 2)));
    return nullptr;
}

int CVerletzung::GetArztKompetenz() const {
    if (m_iArzt == VerletzungsArzt::Keiner) return 5;
    const CAngestellte* arzt = GetArzt();
    return arzt ? arzt->GetKompetenz() : -1;
}

// Succeeds only if the chosen doctor exists and is set to this very task; otherwise it fails
// without drawing a number. The competence of 5 that GetArztKompetenz gives for no doctor does not
// count here.
bool CVerletzung::ArztHatErfolg(Aufgabe aufgabe) const {
    const CAngestellte* arzt = m_iArzt != VerletzungsArzt::Keiner ? GetArzt() : nullptr;
    if (!arzt || arzt->GetAufgabe() != aufgabe) return false;
    return Zufall(100) < arzt->GetKompetenz();
}

void CVerletzung::MerkeBesuch() {
    // This mark is cleared again in the course of the injury, while m_bBesucht stays set until
    // Beginne fills the record anew.
    m_bBesuch = true;
    m_bBesucht = true;
    MarkChanged();
}

// Expects a fresh record from Create: m_iStadium is not set here and has to stand at treatment
// already, as it does by default.
void CVerletzung::Beginne(const CSpieler& spieler, int typ, std::uint8_t ursache) {
    m_iSpielerId = spieler.GetId();
    m_iTyp = typ;
    m_iArzt = VerletzungsArzt::Keiner;
    m_iOperation = OperationsStand::Keine;
    m_bDoping = m_bAnordnung = m_bBesuch = m_bBesucht = false;
    m_Beginn = Heute();
    m_u8Wochen = static_cast<std::uint8_t>(GetTypWochen(typ));

    CUser* user = nullptr;
    // Without a team or a club there is no user, hence no operation and no doping, and no doctor
    // is chosen. A club doctor, if the club has one, is the first choice for every new injury.
    if (spieler.GetTeamObjekt()) {
        if (const CVerein* verein = spieler.GetVereinObjekt()) {
            user = GetUser(verein->GetUserId());
            if (verein->FindAngestellter(AufgabenTyp::Vereinsarzt)) m_iArzt = VerletzungsArzt::Vereinsarzt;
        }
    }
    if (user && BrauchtOperationNachTyp(typ)) {
        // The first working day of next week, Monday to Friday.
        CDatum tag = Heute() + (7 - Heute().GetWochentagIndex());
        tag += Zufall(5);
        m_Operationsdatum = tag;
        m_iOperation = OperationsStand::Geplant;
        // The event carries the player's ID, not the injury's.
        user->AddEreignis(std::make_unique<CEreignisOperation>(tag, m_iSpielerId));
    }
    if (user && user->GetManagerschalter() && spieler.GetDopingbereitschaft() > 0) m_bDoping = true;
    m_u8Ursache = ursache;
    MarkChanged();
}

// The order of the steps matters. Treatment may shorten the weeks, so the end is tested after it;
// the doping date is set before the end, so that the last treated day counts too. Building up
// comes last and can begin in the same call in which treatment ends.
void CVerletzung::Wochenschritt(CSpieler& spieler, bool woechentlich) {
    // The 14 days run from the start of the injury, not of the after-care. A one-week injury
    // treated until day 7 stays in after-care until day 14; a longer one leaves it at the next
    // step.
    if (m_iStadium == VerletzungsStadium::Nachsorge && TageSeitBeginn() >= 14) {
        m_bAnordnung = m_bBesuch = false;
        m_iStadium = VerletzungsStadium::Ausgeheilt;
        MarkChanged();
        return;
    }
    // Once treatment is over, the doping mark lasts until more than 28 days have passed since the
    // last doped day. Until then Wochenwechsel keeps the record, even a healed one.
    if (m_iStadium != VerletzungsStadium::Behandlung && m_bDoping && m_LetzteBehandlung + 28 < Heute()) {
        m_bDoping = false;
        MarkChanged();
    }
    if (m_iStadium == VerletzungsStadium::Behandlung && woechentlich) Behandle(spieler);
    if (m_iStadium == VerletzungsStadium::Behandlung && m_bDoping) {
        m_LetzteBehandlung = Heute();
        MarkChanged();
    }
    if (m_iStadium == VerletzungsStadium::Behandlung && TageSeitBeginn() >= 7 * m_u8Wochen) BeendeBehandlung(spieler);
    if (m_iStadium == VerletzungsStadium::Aufbautraining && woechentlich && spieler.GetWochenNichtGespielt() > 0)
        BaueAuf(spieler);
}

void CVerletzung::Behandle(CSpieler& spieler) {
    const int tage = TageSeitBeginn();
    // Days 91 to 97 are a window of seven days, so steps a week apart meet it exactly once. Only
    // injuries still in treatment by then get here.
    if (tage > 90 && tage < 98) m_bBesuch = false;
    // The test for 0 is needed here and below: the count is an unsigned byte and would wrap round
    // to 255 weeks.
    if (ArztHatErfolg(Aufgabe::SchnelleHeilung) && m_u8Wochen > 0) --m_u8Wochen;
    spieler.SetForm(spieler.GetForm() > 100 ? spieler.GetForm() - 2 : spieler.GetForm() - 1);
    spieler.SetKondition(spieler.GetKondition() - 2);
    const int schutz = HospitalSchutz(spieler);
    if (schutz < 0 || GetRandom()->RandRange(0, 100) > schutz) spieler.SetFrische(spieler.GetFrische() - 1);
    if (m_bDoping) {
        // Gives back one of the two points taken above, so a doped player loses 1 a week instead
        // of 2.
        spieler.SetKondition(spieler.GetKondition() + 1);
        if (Zufall(100) <= 7 && m_u8Wochen > 0) --m_u8Wochen;
    }
    MarkChanged();
}

void CVerletzung::BeendeBehandlung(CSpieler& spieler) {
    m_iOperation = OperationsStand::Keine;
    // Fitness is tested before after-care: a player below 45 in either value goes to building up,
    // which leads straight to healed, even for a type with after-care. BaueAuf tests the same
    // limit of 45, and the two must agree.
    if (spieler.GetFrische() >= 45 && spieler.GetKondition() >= 45) {
        const VerletzungsTyp* zeile = FindTyp(m_iTyp);
        if (!zeile || !zeile->nachsorge) {
            m_iStadium = VerletzungsStadium::Ausgeheilt;
        } else if (ArztHatErfolg(Aufgabe::Nachsorge)) {
            m_bBesuch = false;
            m_iStadium = VerletzungsStadium::Ausgeheilt;
        } else {
            m_iStadium = VerletzungsStadium::Nachsorge;
        }
    } else {
        m_iStadium = VerletzungsStadium::Aufbautraining;
    }
    // The lasting marks keep the day the injury happened, not the day treatment ended, and are set
    // whichever stage comes next.
    if (m_iTyp == kKreuzbandriss) spieler.SetKreuzbandriss(m_Beginn);
    if (m_iTyp == kArchillessehne) spieler.SetArchillessehne(m_Beginn);
    if (m_iTyp == kKnorpelschaden) spieler.SetKnorpelschaden(m_Beginn);
    MarkChanged();
}

// Each value below the limit gains 10 a week: a freshness of 30 goes to 40 and then 50, so it
// takes two steps. The record itself changes only when the stage does, hence the mark only there.
void CVerletzung::BaueAuf(CSpieler& spieler) {
    if (spieler.GetFrische() < 45) spieler.SetFrische(spieler.GetFrische() + 10);
    if (spieler.GetKondition() < 45) spieler.SetKondition(spieler.GetKondition() + 10);
    if (spieler.GetFrische() >= 45 && spieler.GetKondition() >= 45) {
        m_iStadium = VerletzungsStadium::Ausgeheilt;
        m_bBesuch = false;
        MarkChanged();
    }
}

void CVerletzung::Wochenwechsel(bool woechentlich) {
    std::vector<std::int32_t> erledigt;
    const auto& verletzungen = Verwaltung<CVerletzung>();
    // The injuries lie all over memory, and so do their players' slots in the table by ID, which is all most steps
    // read of a player: the injury some places ahead is asked for, and the slot of one whose injury has come by then.
    constexpr int kVerletzungVoraus = 16, kSpielerVoraus = 8;
    auto verletzungVoraus = verletzungen.begin(), spielerVoraus = verletzungen.begin();
    // Both iterators stop at the end, so fewer injuries than the distance do no harm. They only
    // fetch memory early; the result does not depend on them.
    for (int i = 0; i < kVerletzungVoraus && verletzungVoraus != nullptr; ++i) ++verletzungVoraus;
    for (int i = 0; i < kSpielerVoraus && spielerVoraus != nullptr; ++i) ++spielerVoraus;
    for (CVerletzung* verletzung : verletzungen) {
        if (verletzungVoraus != nullptr) {
            if (const CVerletzung* voraus = *verletzungVoraus) {
                __builtin_prefetch(&voraus->m_iSpielerId);
                __builtin_prefetch(&voraus->m_iStadium);
            }
            ++verletzungVoraus;
        }
        if (spielerVoraus != nullptr) {
            if (const CVerletzung* voraus = *spielerVoraus) Verwaltung<CSpieler>().HoleEintragVor(voraus->m_iSpielerId);
            ++spielerVoraus;
        }
        CSpieler* spieler = Finde<CSpieler>(verletzung->m_iSpielerId);
        if (!spieler) {
            // An injury whose player no longer exists is dropped without a step.
            erledigt.push_back(verletzung->m_iId);
            continue;
        }
        verletzung->Wochenschritt(*spieler, woechentlich);
        // A healed record stays while either mark is set, and BeendeVerletzung is not called from
        // here until both are gone.
        if (!verletzung->m_bDoping && !verletzung->m_bAnordnung &&
            verletzung->m_iStadium == VerletzungsStadium::Ausgeheilt) {
            // Only the player's current injury ends his absence; a stale one just goes.
            if (GetLogik()->GetVerletzungDesSpielers(spieler->GetId()) == verletzung->m_iId)
                spieler->BeendeVerletzung();
            erledigt.push_back(verletzung->m_iId);
        }
    }
    // Removal waits until the loop is done, because the loop and the two iterators ahead of it are
    // still walking the same collection.
    for (const std::int32_t id : erledigt) Verwaltung<CVerletzung>().Remove(id);
}

void CVerletzung::Operiere() {
    CSpieler* spieler = Finde<CSpieler>(m_iSpielerId);
    CVerein* verein = spieler ? spieler->GetVereinObjekt() : nullptr;
    if (!verein) return;

    std::int32_t honorar = 0;
    // Only a specialist sends a bill, and his fee is his salary. For the club doctor or none the
    // fee stays 0 and is sent as 0 below.
    if (m_iArzt >= VerletzungsArzt::Spezialist1 && m_iArzt <= VerletzungsArzt::Spezialist3) {
        if (const CAngestellte* arzt = GetArzt()) honorar = arzt->GetGehalt();
        if (honorar > 0) BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_FREMDE_AERZTE, 0, honorar);
    }
    const int kompetenz = GetArztKompetenz();
    // The operation works on the days still left, not on the whole length; the outcome is then
    // added to the whole.
    const std::int64_t resttage = std::int64_t{m_Beginn - Heute()} + 7 * m_u8Wochen;
    std::int64_t aenderung = 0;
    if (Zufall(100) <= 5) {
        // A failure adds a third of the days left: with 7 weeks, one of them past, 42 days are
        // left and 14 are added, and (49 + 14 + 3) / 7 gives 9 weeks.
        aenderung = resttage / 3;
        m_iOperation = OperationsStand::Misslungen;
    } else {
        // A success takes off 1.5 percent of the days left per point of competence. With the same
        // 42 days and a competence of 40 that is about 25 days, so 7 weeks become 3. From 67
        // points on, it takes off all the days left or more.
        aenderung = ZuInt<std::int64_t>(static_cast<double>(resttage) * kompetenz * 3.0 * -0.005);
        m_iOperation = OperationsStand::Gelungen;
    }
    // A failed operation on a long injury can add more weeks than the count holds: it keeps the most it holds.
    m_u8Wochen = static_cast<std::uint8_t>(std::clamp<std::int64_t>((7 * m_u8Wochen + aenderung + 3) / 7, 1, 255));
    MarkChanged();

    const CTeam* team = spieler->GetTeamObjekt();
    // The changed record is already marked; the packet is extra and goes out only for a
    // professional squad's player at a club with a user.
    if (!team || team->GetKaderTyp() != KaderTyp::Profis) return;
    const std::int32_t userId = verein->GetUserId();
    if (!GetUser(userId)) return;
    CZornaEvent paket(Signal::Operation, true);
    // The order and width of the values pushed make up the packet's layout, so its reader must
    // match them. The weeks sent are those still left after the operation.
    paket.AddEmpfaenger(userId);
    paket.Push(static_cast<std::uint32_t>(m_iSpielerId));
    paket.Push(static_cast<std::uint32_t>(m_iArzt & 0xF));
    paket.Push(static_cast<std::uint32_t>(honorar));
    paket.Push(static_cast<std::uint16_t>(GetRestwochen()));
    paket.Push(std::uint16_t{0});
    paket.Push(static_cast<std::uint32_t>(m_iOperation & 0x7));
    GetSignal()->SendeSignalPaket(paket);
}

// Saving and loading share this one list, so their order cannot drift apart; a change to it
// changes the layout of the savegame. On loading, the checks run after the values are already in
// the members.
template <class Archiv>
void CVerletzung::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Verletzung);
    a(m_iId, m_iSpielerId, m_Beginn, m_Operationsdatum, m_LetzteBehandlung, m_bDoping, m_iArzt, m_iOperation, m_iTyp,
      m_bAnordnung, m_bBesuch, m_u8Ursache, m_iStadium, m_u8Wochen, m_bBesucht);
    // The weekly step moves an injury on only from treatment, after-care and building up; in any other stage it
    // would keep its player out for good. The game never writes the stage of rehabilitation itself.
    if constexpr (Archiv::LIEST)
        a.Pruefe(m_iStadium == VerletzungsStadium::Behandlung || m_iStadium == VerletzungsStadium::Nachsorge ||
                 m_iStadium == VerletzungsStadium::Aufbautraining || m_iStadium == VerletzungsStadium::Ausgeheilt);
    // The weekly step heals, and an operation bills, whoever the record's player ID finds: a small number would be
    // taken for whoever stands at that place among the players.
    if constexpr (Archiv::LIEST) a.Pruefe(NichtPerPlatz<CSpieler>(m_iSpielerId));
}

void CVerletzung::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CVerletzung::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
