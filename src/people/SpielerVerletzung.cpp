/*
 * Runs a player's injury from start to finish: it begins one, answers how long he is out, lets the
 * manager plan and make visits, and closes it with its after-effects. The player holds no pointer
 * to his current injury; the game logic maps his id to an injury id, with -1 for none, and the
 * object is then looked up by that id. What must outlast the injury, such as its dates, type and
 * length, is copied into the player's own injury record when it ends. Setters name the changed
 * field group or call MarkChanged, so new writes here should do the same.
 */
#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "statistics/StatistikTeamSaison.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"

namespace {

/// The human manager of the first team of the player's club, or null.
CUser* ManagerDerProfis(const CSpieler& spieler) {
    const CTeam* team = spieler.GetTeamObjekt();
    const CVerein* verein = spieler.GetVereinObjekt();
    // A player in another squad of the same club gets null too, so no visit can be planned for him
    // and no mail is sent about him.
    if (!team || !verein || team->GetTeamTyp() != TeamTyp::UserProfis) return nullptr;
    return GetUser(verein->GetUserId());
}

} // namespace

CVerletzung* CSpieler::GetVerletzungObjekt() const {
    const std::int32_t id = GetLogik()->GetVerletzungDesSpielers(GetId());
    return id == -1 ? nullptr : Finde<CVerletzung>(id);
}

// Three cases: with no injury linked, the stored time counts alone; with a linked id whose object
// is not found, the answer is 0; otherwise the longer of the two wins, so 3 stored weeks against 5
// remaining give 5.
std::uint16_t CSpieler::GetAusfallzeit() const {
    const std::int32_t id = GetLogik()->GetVerletzungDesSpielers(GetId());
    if (id == -1) return m_stInjury.m_u16Ausfallzeit;
    const CVerletzung* verletzung = Finde<CVerletzung>(id);
    if (!verletzung) return 0;
    return std::max<std::uint16_t>(m_stInjury.m_u16Ausfallzeit, verletzung->GetRestwochen());
}

std::uint8_t CSpieler::GetVerletzungRestwochen() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->GetRestwochen() : 0;
}

void CSpieler::SetzeDauerschaden(Flag schaden, const CDatum& beginn) {
    SetzeFlag(schaden, true);
    SetzeFlag(Flag::Verletzung, true);
    Setze(m_stInjury.m_u32DatumLetzteSchwereVerletzung, beginn.GetJulianisch(), Feld::Verletzung);
}

void CSpieler::SetVerletzungArztbehandlung(std::int32_t arzt) {
    if (CVerletzung* verletzung = GetVerletzungObjekt()) verletzung->SetArztwahl(arzt);
}

void CSpieler::Verletzen(std::int32_t typ, std::uint8_t ursache, bool aufstellungBehalten) {
    // A new injury replaces the old one without the bookkeeping of a healed injury.
    const std::int32_t alte = GetLogik()->GetVerletzungDesSpielers(GetId());
    // The object must go before BeendeVerletzung is called: that method then finds no injury,
    // skips the record, form crisis and mail, and only drops the link.
    if (alte != -1) {
        Verwaltung<CVerletzung>().Remove(alte);
        BeendeVerletzung();
    }
    CTeam* team = GetTeamObjekt();
    if (team) {
        if (auto* statistik = FindeStatistik<CStatistikTeamSaison>(team->GetId()))
            statistik->AddVerletzung(m_iSpielerId, typ, 0);
    }
    CVerletzung* verletzung = CVerletzung::Create();
    verletzung->Beginne(*this, typ, ursache);
    GetLogik()->SetVerletzungDesSpielers(m_iSpielerId, verletzung->GetId());

    // Long injuries stay in his record for good.
    if (verletzung->GetWochen() > 11) {
        // Reached from 12 weeks upwards; an injury of exactly 11 weeks leaves no entry.
        m_vecVerletzungsHistorie.push_back({typ, static_cast<std::int32_t>(Heute().GetJulianisch())});
        MarkChanged(Feld::VerletzungsHistorie);
    }
    SetDieseSaisonSchonVerletzt(true);
    if (!aufstellungBehalten) {
        if (team) VerlasseAufstellung(TeamArt::Verein);
        if (GetNationalteam()) VerlasseAufstellung(TeamArt::National);
    }
    MarkChanged();
}

// Copies the injury's data while it can still be found, then unlinks it. The injury object itself
// is not removed here.
void CSpieler::BeendeVerletzung() {
    if (const CVerletzung* verletzung = GetVerletzungObjekt()) {
        Setze(m_stInjury.m_u32DatumEndeLetzterVerletzung, Heute().GetJulianisch(), Feld::Verletzung);
        Setze(m_stInjury.m_eLetzteVerletzung, verletzung->GetTyp(), Feld::Verletzung);
        Setze(m_stInjury.m_u8DauerLetzteVerletzung, verletzung->GetWochen(), Feld::Verletzung);

        if (verletzung->GetWochen() >= 4) {
            // A consistency of 2 gives a chance of 1, a 3 gives 3, anything else 0. With 3, the
            // draws 0, 1 and 2 start the crisis.
            const int chance = GetKonstanz() == 2 ? 1 : GetKonstanz() == 3 ? 3 : 0;
            // Drawn for every long injury, so that a seed gives the same season whoever was hurt.
            if (Zufall(100) < chance) {
                StarteFormkrise();
                SetFormGrund(FormGrund::Verletzung);
            }
            CUser* user = nullptr;
            if (!verletzung->WurdeBesucht()) user = ManagerDerProfis(*this);
            // Weeks from his start at the club up to today.
            if (user && CDatum::WochenDifferenz(Heute(), user->GetAngestelltSeit()) > 4) {
                if (CEMail* mail = user->AddEMail("EMAIL_FEEDBACK_VERLETZUNG_KEIN_BESUCH", m_iSpielerId, 1))
                    mail->Nachname(user->GetId()).SpielerName(m_iSpielerId);
            }
        }
    }
    // Stands outside the lookup so that the link also goes when the object is already gone, as
    // Verletzen needs.
    GetLogik()->EntferneVerletzungDesSpielers(m_iSpielerId);
}

// Returns true only if the calendar takes the booking. Only the hours 8, 13 and 18 are accepted,
// so 13 becomes midday and 14 is refused.
bool CSpieler::PlaneBesuch(const CDatum& datum) {
    CUser* user = ManagerDerProfis(*this);
    CTermine* termine = user ? user->GetTermineObjekt() : nullptr;
    if (!termine) return false;
    // An hour of its own names no part of the day, and the visit is refused.
    STerminPosition position{datum, STerminPosition::kMorgen};
    switch (datum.GetOrdnung()) {
    case 8: position.teil = STerminPosition::kMorgen; break;
    case 13: position.teil = STerminPosition::kMittag; break;
    case 18: position.teil = STerminPosition::kAbend; break;
    default: return false;
    }
    // A visit on an hour gone by would stand in the calendar with no visit ever made: it is refused.
    if (datum.MitOrdnung(STerminPosition::Stunde(position.teil)) < Heute()) return false;
    if (!termine->IstFrei(position, 1)) return false;
    return termine->BucheTermin(position, TerminArt::Krankenbesuch, m_iSpielerId, -1);
}

void CSpieler::BesucheVerletzten() {
    CVerletzung* verletzung = GetVerletzungObjekt();
    // A recent visit ends the call here, so repeated visits cannot pile up motivation.
    if (!verletzung || verletzung->IstKuerzlichBesucht()) return;
    if (GetTeamObjekt()) {
        const CVerein* verein = GetVereinObjekt();
        if (verein && GetUser(verein->GetUserId()))
            SendeAnUser(Signal::Krankenbesuch, verein->GetUserId(), static_cast<std::uint32_t>(m_iSpielerId));
    }
    // Remembering the visit and the 5 points of motivation do not depend on the signal: they also
    // apply when the club has no user.
    verletzung->MerkeBesuch();
    SetMotivation(GetMotivation() + 5);
}
