// The club's week and month.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Ausschreibung.h"
#include "foundation/Gleitzahl.h"
#include "game/Buchungen.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "stadium/Stadion.h"
#include "training/Training.h"

using namespace NVereine;
using enum GFTKategorie;

namespace {

/// Nine to ten weeks before a trusted manager's contract ends, the board lets him know that it would extend it.
void BieteVerlaengerungAn(const CUser* user, std::int32_t vertrauen) {
    const CTrainerVertrag* const vertrag = user->GetLaufenderVertrag();
    if (!vertrag || vertrauen < 90) return;
    CDatum ende;
    vertrag->GetDatumBis(ende);
    const std::int32_t tage = ende - Heute();
    if (tage <= 63 || tage >= 71) return;
    if (const std::int32_t status = user->BewerteVertragsverlaengerung(); status >= 0 && status <= 4)
        SendeInEinerStunde(Signal::VertragsverlaengerungMoeglich, user->GetId());
}

/// Counts a month off; true when it was the last.
bool ZaehleMonat(std::uint8_t& monate) { return monate == 0 || --monate == 0; }

} // namespace

void CVerein::Wochenwechsel(bool monatsanfang, std::int32_t kalenderwoche) {
    EntferneAbgelaufeneSperren();
    if (IstComputer() && !IstEigenerVereinDesBesitzers())
        SetVereinsBesitzer(-1);
    else if (monatsanfang)
        ZahleGehaelter(12.0f);

    for (CTeam* team : GetTeams()) team->Wochenroutine(kalenderwoche);
    if (monatsanfang && m_pFans) {
        m_pFans->Fanbetreuung();
        if (Heute().GetMonat() % 3 == 1) m_pFans->PruefeImage();
    }
    if (CUser* const user = GetUserObjekt())
        user->VereinsWoche(monatsanfang);
    else
        AktualisiereAngestellte();

    if (IstEinsVon(kalenderwoche, 6, 27, 36)) GleicheKaderAus();
    if (IstEinsVon(kalenderwoche, 27, 36)) PruefeKader();
    MarkChanged();
}

void CVerein::ZahleGehaelter(float teiler) {
    const CSammelbuchung zahltag;
    for (const CAngestellte* angestellter : GetAngestellte()) {
        // A human manager is paid by his own contract.
        if (!IstComputer() &&
            IstEinsVon(angestellter->GetAngestellterTyp(), AufgabenTyp::Manager, AufgabenTyp::Trainer))
            continue;
        // The quotient is formed in extended precision: a salary above 2^24 does not fit a float, and a float
        // quotient of a large salary rounds up to the next whole unit where the exact one lies just below it.
        if (const SGleitzahl betrag = SGleitzahl(angestellter->GetGehalt()) / SGleitzahl(teiler); betrag > 0)
            BucheAusgabe(this, GFT_ANGESTELLTE_GEHALT, angestellter->GetId(), betrag.Ganzzahl<std::int64_t>());
    }
    for (KaderTyp typ : {KaderTyp::Profis, KaderTyp::Amateure, KaderTyp::AJugend, KaderTyp::BJugend}) {
        if (CKader* const kader = GetKader(typ)) kader->BucheGehaelter(this, teiler);
    }
}

void CVerein::HoleWocheVor() const {
    const CStadion* const stadion = GetStadionFuer(true);
    if (stadion) stadion->HoleWocheVor();
    if (const CStadion* const amateurstadion = GetStadionFuer(false); amateurstadion && amateurstadion != stadion)
        amateurstadion->HoleWocheVor();
    // The squad's players as it last found them, while that list still holds.
    if (const CTeam* const profis = Profis(this)) profis->HoleGefundeneDopingVor();
}

void CVerein::Wochenverarbeitung(const CDatum& datum) {
    const CDatum zuletzt = CDatum::AusJulianisch(m_clLetzteWoche);
    if (datum.GetMonat() > zuletzt.GetMonat() || datum.GetJahr() > zuletzt.GetJahr()) Monatsabschluss();

    if (CTeam* const profis = Profis(this)) profis->WoechentlichesDoping();
    for (CTeam* team : GetTeams()) team->NeueWoche();
    CStadion* const stadion = GetStadionFuer(true);
    if (stadion) {
        stadion->RasenWoche();
        stadion->Wochenwechsel();
    }
    // Where the second team plays in the club's own stadium, that stadium's week has already run.
    if (CStadion* const amateurstadion = GetStadionFuer(false); amateurstadion && amateurstadion != stadion)
        amateurstadion->Wochenwechsel();
    WoechentlichesVorstandsvertrauen();
    if (CVereinsgelaende* const gelaende = ::GetVereinsgelaende(this)) gelaende->Wochenablauf();
    Setze(m_clLetzteWoche, datum.GetJulianisch(), Feld::LetzteWoche);
    if (const CUser* const user = IstComputer() ? nullptr : GetUserObjekt())
        BieteVerlaengerungAn(user, m_ucVorstandsvertrauen);

    for (KaderTyp typ : {KaderTyp::AJugend, KaderTyp::BJugend}) {
        if (CKader* const jugend = GetKader(typ)) jugend->AufwertungJugend();
    }
    for (const CAusschreibung* vertrag : CAusschreibung::GetLaufende(m_iId))
        BucheEinnahme(this, GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL_BETEILIGUNG, 0, GetAusschreibungsEinnahmen(vertrag));
    MarkChanged();
}

void CVerein::Monatsabschluss() {
    if (const CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this))
        BucheAusgabe(this, GFT_JUGENDBEREICH_JUGENDCAMP, 0,
                     static_cast<std::int64_t>(teile->GetJugendcampKosten()) / 12);
    for (CTeam* team : GetTeams()) CTraining::PsychologeWoche(team);
    if (!IstComputer()) MonatlicheJugendspieler();
    SetTransferBilanz(static_cast<std::int32_t>(std::int64_t{m_iTransferBilanz} * 8 / 10));

    // Each entry is settled before it is booked, because a booking makes the forecast read these lists.
    for (std::size_t i = 0; i < m_vKredite.size();) {
        const std::int64_t rate = ZuInt<std::int64_t>(m_vKredite[i].m_fRate);
        if (ZaehleMonat(m_vKredite[i].m_u8Monate))
            m_vKredite.erase(m_vKredite.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        BucheAusgabe(this, GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND, -1, rate);
    }
    for (std::size_t i = 0; i < m_vGeldanlagen.size();) {
        if (!ZaehleMonat(m_vGeldanlagen[i].m_u8Monate)) {
            ++i;
            continue;
        }
        const std::int64_t auszahlung = ZuInt<std::int64_t>(m_vGeldanlagen[i].m_fAuszahlung);
        m_vGeldanlagen.erase(m_vGeldanlagen.begin() + static_cast<std::ptrdiff_t>(i));
        BucheEinnahme(this, GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG, -1, auszahlung);
    }
}
