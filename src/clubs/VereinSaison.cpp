// The club's season: its start, the half-year, a change of league and its end.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "economy/Ausschreibung.h"
#include "economy/Werbevertrag.h"
#include "events/VereinsEreignisse.h"
#include "game/Buchungen.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "spielkern/signale/LigawechselSignale.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikUserSaison.h"
#include "statistics/StatistikVereinEwig.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

using namespace NVereine;
using enum GFTKategorie;

namespace {

/// Who writes about a club's money.
std::int32_t Zustaendiger(const CVerein* verein) {
    // The ID -1 means that the post of managing director is vacant; the mails about instalments
    // are then signed by the holder of role 12, so that the sender is filled in either way.
    const std::int32_t geschaeftsfuehrer = verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer);
    return geschaeftsfuehrer != -1 ? geschaeftsfuehrer : GetRollenId12(verein);
}

// Tells the seller's user that an instalment has come in. ZahleRaten calls this after booking the
// money but before it lowers the counter, and the test for the last instalment relies on that
// order. A club without a user gets no mail.
void MeldeRatenEingang(const CVerein* glaeubiger, const CVerein* schuldner, const SRatenzahlung& rate) {
    CUser* const user = glaeubiger->GetUserObjekt();
    if (!user) return;
    // The counter still includes the instalment being paid, so 1 means that nothing is left after
    // it. The last mail has a text of its own and takes no number.
    const bool letzte = rate.m_u8OffeneRaten <= 1;
    CEMail* const mail = user->AddEMail(letzte ? "EMAIL_RATENZAHLUNG_AN_USER_LETZTE" : "EMAIL_RATENZAHLUNG_AN_USER",
                                        Zustaendiger(glaeubiger), 1);
    mail->Name(Zustaendiger(schuldner)).Verein(schuldner->GetId()).Betrag(rate.m_iRate).Spieler(rate.m_iSpielerId);
    if (!letzte) mail->Zahl(rate.m_u8OffeneRaten);
    mail->Name(Zustaendiger(glaeubiger)).SetMerker(true);
}

// The buyer's counterpart to MeldeRatenEingang, likewise called before the counter goes down. A
// computer club counts as having no user, whatever GetUserObjekt would return.
void MeldeRatenAusgang(const CVerein* schuldner, const SRatenzahlung& rate) {
    CUser* const user = schuldner->IstComputer() ? nullptr : schuldner->GetUserObjekt();
    if (!user) return;
    const bool letzte = rate.m_u8OffeneRaten <= 1;
    // Instalments run on after the player has left, so each of the club's teams is searched for
    // him, and the text changes when none has him any more.
    const bool imKader = std::ranges::any_of(
        schuldner->GetTeams(), [&rate](const CTeam* team) { return team->EnthaeltSpieler(rate.m_iSpielerId); });
    const char* const schluessel =
        letzte ? (imKader ? "EMAIL_RATENZAHLUNG_VON_USER_LETZTE" : "EMAIL_RATENZAHLUNG_VON_USER_LETZTE_NICHT_IM_KADER")
               : (imKader ? "EMAIL_RATENZAHLUNG_VON_USER" : "EMAIL_RATENZAHLUNG_VON_USER_NICHT_IM_KADER");
    CEMail* const mail = user->AddEMail(schluessel, Zustaendiger(schuldner), 1);
    mail->Betrag(rate.m_iRate).Spieler(rate.m_iSpielerId);
    // The instalment just paid is still in the counter and is taken off here: with 3 open, the
    // mail speaks of 2 to come.
    if (!letzte) mail->Zahl(rate.m_u8OffeneRaten - 1);
    mail->Name(Zustaendiger(schuldner)).SetMerker(true);
}

// Opens the books of a club that is not run by the computer; Saisonstart makes that check. Stadium
// and user have their turn even if the club has no VereinsbestandteileUser, but everything that
// touches the finances needs it.
void BeginneGeschaeftsjahr(CVerein* verein) {
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(verein);
    // Standard ticket prices are set in the first season only; later starts leave the prices alone
    // here.
    if (teile && GetLogik()->IstErsteSaison()) teile->SetzeStandardKartenpreise();
    if (CStadion* const stadion = verein->GetStadionFuer(true)) stadion->Saisonstart();
    if (CUser* const user = verein->GetUserObjekt()) {
        if (CStatistikUserSaison* const statistik = user->GetStatistikUserSaison()) statistik->Monatswechsel();
        user->Saisonstart();
    }
    if (!teile) return;
    // The order matters: InitSaison prepares the finances, then the teams book their sponsors'
    // money, and only then does the finances' own Saisonstart run, with that income already
    // booked.
    teile->GetFinanzen().InitSaison();
    for (CTeam* team : verein->GetTeams()) team->BucheSponsorenEinnahmen();
    teile->GetFinanzen().Saisonstart();
}

// Each goal reached is worth 2 points, and the two cup goals count as one. League and both cups
// without the stadium give 2 * (1 + 1 + 0) = 4, and the most is 6. The caller must pass a first
// team, as it is used without a check.
void BelohneSaisonziele(CUser* user, const CTeam* profis) {
    const auto erreicht = [profis](ZielBereich bereich) { return profis->IstSaisonzielErreicht(bereich, 0, false); };
    const bool stadion = erreicht(ZielBereich::Stadion);
    user->AddVerdienstpunkte(
        2 * (erreicht(ZielBereich::Liga) +
             (erreicht(ZielBereich::NationalerPokal) || erreicht(ZielBereich::InternationalerPokal)) + stadion));
    user->SetzeWertblock1(stadion ? 1 : 2, 0);
}

/// A managing director's competence follows the league: 10 to 12 in the top one, down to 1 to 3 in the fourth.
void PasseAnLigaAn(CAngestellte* geschaeftsfuehrer, const CLiga* liga) {
    // Tiers count from 0, so the fourth league is 3. A tier below that would give a negative lower
    // bound, so such a club's director stays as he is.
    if (!geschaeftsfuehrer || !liga || liga->GetStufe() > 3) return;
    // Tiers 0, 1, 2 and 3 give the lower bounds 10, 7, 4 and 1; the range ends two above.
    const std::int32_t von = 10 - 3 * liga->GetStufe();
    // The clamped value serves the comparison only and is not written back: a director with 14
    // counts as 12 and keeps his 14 in the top league.
    const std::int32_t kompetenz = std::clamp<std::int32_t>(geschaeftsfuehrer->GetKompetenz(), 1, 12);
    // Someone already within the range keeps his value. In the second league 8 stays, while 12 is
    // drawn anew from 7 to 9.
    if (kompetenz < von || kompetenz > von + 2) geschaeftsfuehrer->SetKompetenz(von + Zufall(3));
}

} // namespace

void CVerein::SaisonstartSchritt(bool ersteSaison) {
    for (CTeam* team : GetTeams()) team->Jahresbeginn(ersteSaison);
    // The flag is derived from last season's cup round and so must be set before the next line
    // clears that round; the other way round it would come out false for every club.
    SetzeBitsetBit(VereinsBit::LetztesJahrAnKontinentalPokalTeilgenommen, m_iLetztePokalRunde != KEINE_POKALRUNDE);
    Setze(m_iLetztePokalRunde, KEINE_POKALRUNDE, Feld::Pokalrunde);
    if (IstComputer()) AktualisiereAngestellte();
    MarkChanged();
}

void CVerein::Saisonstart() {
    Setze(m_iJugendEtat, 0, Feld::JugendEtat);
    PlaneJahreshauptversammlung();
    // The business year opens before the instalments and marketing contracts below are booked, so
    // those bookings fall into finances that are already set up for the new season.
    if (!IstComputer()) BeginneGeschaeftsjahr(this);
    for (CTeam* team : GetTeams()) team->Saisonstart();
    ZahleRaten();
    for (CAusschreibung* vertrag : CAusschreibung::GetLaufende(m_iId)) {
        // The season's fixed sum is booked before the season is counted, so the contract's state
        // after counting has no say in this payment.
        BucheEinnahme(this, GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, 0, vertrag->GetFestbetrag());
        vertrag->ZaehleSaison(m_iId);
    }
}

// Pays one instalment of every transfer still being paid off. With three open, an entry is settled
// in three calls and leaves the list in the third. Saisonstart makes one call per season.
void CVerein::ZahleRaten() {
    if (m_vRatenzahlungen.empty()) return;
    for (SRatenzahlung& rate : m_vRatenzahlungen) {
        BucheAusgabe(this, GFT_TRANSFER_AUFWAND, rate.m_iSpielerId, rate.m_iRate);
        // The buyer has paid by now in any case. If the selling club can't be found, only the
        // income and its mail are dropped.
        if (CVerein* const glaeubiger = Finde<CVerein>(rate.m_iVereinId)) {
            BucheEinnahme(glaeubiger, GFT_TRANSFER_ERTRAG, rate.m_iSpielerId, rate.m_iRate);
            MeldeRatenEingang(glaeubiger, this, rate);
        }
        MeldeRatenAusgang(this, rate);
        // The counter is unsigned, so without the check an entry at 0 would wrap to 255 and go on
        // being paid.
        if (rate.m_u8OffeneRaten > 0) --rate.m_u8OffeneRaten;
    }
    // Settled entries go only after the loop, as erasing within it would invalidate the iteration.
    std::erase_if(m_vRatenzahlungen, [](const SRatenzahlung& rate) { return rate.m_u8OffeneRaten == 0; });
    MarkChanged();
}

// Draws the day of the annual meeting from a window of 30 days, preferring days free of league
// dates and, for a user's club, of appointments in his calendar. Without a league nothing is
// planned and the old date stands.
void CVerein::PlaneJahreshauptversammlung() {
    const CLiga* const liga = GetLiga();
    if (!liga) return;
    // A computer club has no calendar to respect, so for it the league's dates alone decide.
    const CUser* const user = IstComputer() ? nullptr : GetUserObjekt();
    CTermine* const termine = user ? user->GetTermineObjekt() : nullptr;
    const CLand* const land = Finde<CLand>(m_iLand);

    std::vector<CDatum> sitzungstage;
    std::vector<CDatum> freie;
    // The window opens in the year the season ends, on the first of May, or of October in a
    // country whose season is shifted.
    CDatum tag(GetSaisonende().GetJahr(), land && land->IstSaisonVersetzt() ? 10 : 5, 1, 8);
    // Any 30 days in a row hold at least 12 Mondays, Wednesdays and Fridays, so the list of
    // meeting days is never empty and the draw below always has something to choose from.
    for (int i = 0; i < 30; ++i, tag += 1) {
        if (!IstEinsVon(tag.GetWochentag(), MONTAG, MITTWOCH, FREITAG)) continue;
        sitzungstage.push_back(tag);
        if (liga->GetTerminArt(tag) == 0 && (!termine || termine->IstFrei(tag, STerminPosition::kAbend, 1)))
            freie.push_back(tag);
    }
    // The meeting has to be held, if need be on a day that is taken.
    const std::vector<CDatum>& auswahl = freie.empty() ? sitzungstage : freie;
    m_clDatumJahreshauptversammlung = auswahl[Zufall(static_cast<std::uint32_t>(auswahl.size()))];
    MarkChanged(Feld::Hauptversammlung);
    PlaneEreignis<CEreignisJahreshauptversammlung>(m_clDatumJahreshauptversammlung, m_iId);
    // On a taken day the meeting is held all the same, and the appointment standing there keeps its slot.
    if (const auto position = STerminPosition::ZurStunde(m_clDatumJahreshauptversammlung);
        termine && termine->IstFrei(position, GetKalenderKategorie(TerminArt::Jahreshauptversammlung)))
        termine->BucheTermin(position, TerminArt::Jahreshauptversammlung);
}

void CVerein::Halbjahresende() {
    // A user club's manager has his half-year with every other manager, club or none, in the half-year's event.
    if (IstComputer()) Halbjahresentwicklung();
    for (CTeam* team : GetTeams()) team->PruefeVertragsenden();
    // A club may have no fans object yet; reading or writing its record creates one.
    if (m_pFans) m_pFans->Halbjahr();
}

void CVerein::SaisonendeLand() {
    if (IstComputer()) Personalwechsel();
    // BelohneSaisonziele uses the first team unchecked, hence the test for it here.
    if (CUser* const user = GetUserObjekt(); user && Profis(this)) BelohneSaisonziele(user, Profis(this));
    if (CStadion* const stadion = GetStadionFuer(true)) stadion->Saisonwechsel();
    // The sponsors' bonuses are paid before the accounts are closed in the next line, so that they
    // belong to the season that earned them.
    for (CTeam* team : GetTeams()) team->ZahleSponsorPraemien();
    if (CVereinskapital* const finanzen = GetFinanzen(this)) finanzen->Jahresabschluss();
}

// Handles promotion or relegation for any of the club's teams, whatever the name says. The user's
// amateurs bring a mail, his first team points and an entry in his record; contracts and season
// goal are adapted for every team.
void CVerein::AmateurAufAbstieg(CTeam* team, bool aufstieg) {
    if (!team) return;
    CUser* const user = GetUserObjekt();
    if (user && team->GetTeamTyp() == TeamTyp::UserAmateure) {
        const std::int32_t praesident = GetRollenId12(this);
        user->AddEMail(aufstieg ? "EMAIL_AUFSTIEG_AMATEUR" : "EMAIL_ABSTIEG_AMATEUR", praesident, 1)
            ->Nachname(user->GetId())
            .Name(praesident);
    } else if (user && team->GetTeamTyp() == TeamTyp::UserProfis) {
        user->AddVerdienstpunkte(aufstieg ? 20 : -20);
        if (aufstieg)
            user->AddAufstieg(m_iId);
        else
            user->AddAbstieg(m_iId, GetSaisonbeginn());
    }
    if (CStatistikVereinEwig* const statistik = ::GetStatistikVereinEwig(this); statistik && team->IstProfiteam())
        statistik->AddLigaEintrag(team->GetLigaIdVorsaison(), GetSaisonjahr(),
                                  aufstieg ? HistorienArt::Aufstieg : HistorienArt::Abstieg);

    for (std::int32_t id :
         {team->GetHauptsponsorVertragId(), team->GetNebensponsorVertrag1Id(), team->GetNebensponsorVertrag2Id(),
          team->GetAusruesterVertragId(), team->GetBandenwerbungVertragId()}) {
        // A team need not have all five contracts; an ID that leads to none is passed over.
        if (CWerbevertrag* const vertrag = Finde<CWerbevertrag>(id)) vertrag->WendeKlauselAn(aufstieg);
    }
    team->SetSaisonzielBits(aufstieg ? SaisonzielTyp::Klassenerhalt : SaisonzielTyp::Wiederaufstieg);

    if (aufstieg) {
        const std::int32_t geschaeftsfuehrer = GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer);
        // HebeAbstiegsoptionenAuf stands first because it does the work and must run for computer
        // clubs too. The conditions behind it only decide whether the managing director writes
        // about it.
        if (team->HebeAbstiegsoptionenAuf() && !IstComputer() && user && geschaeftsfuehrer != -1)
            user->AddEMail("EMAIL_ABSTIEGSOPTION_BEI_AUFSTIEG", geschaeftsfuehrer, 1)->Name(geschaeftsfuehrer);
        if (const CTrainer* const trainer = team->GetTrainerObjekt())
            AddTrainerHistorie(trainer, {STrainerTitel::Kennung(TitelGruppe::Aufstieg, 3), team->GetLigaId(), m_iId,
                                         static_cast<std::uint16_t>(Heute().GetJahr())});
    }
    // Only a move of the first team touches the club as a whole, such as its placements and its
    // staff.
    if (team->GetId() == GetProfisId()) ErsterTeamLigawechsel(team, aufstieg);
}

void CVerein::AddTrainerHistorie(const CAngestellte* trainer, const STrainerTitel& titel) {
    // The title is filed under the trainer's ID, so the trainer must not be null.
    GetLogik()->AddTrainerTitel(trainer->GetId(), titel);
}

void CVerein::ErsterTeamLigawechsel(CTeam* team, bool aufstieg) {
    // Places reached in the old league no longer count: all five slots are emptied, and Saisonende
    // fills them again one season at a time.
    m_aucPlatzierungLetzteFuenfJahre.fill(KEINE_PLATZIERUNG);
    MarkChanged(Feld::Platzierungen);
    if (Chance(30)) ErsetzeCotrainer();

    if (CUser* const user = GetUserObjekt()) {
        // A first team without a league after the change costs the user his job. The signal below
        // goes out to him all the same.
        if (!IstComputer() && !team->GetLigaObjekt()) user->Rausschmiss(true);
        SLigawechselSignal signal;
        // The flag marks the relegation of a user's first team only; in every other case the
        // signal carries just the new league.
        if (!aufstieg && team->GetTeamTyp() == TeamTyp::UserProfis) signal.m_u32Merkmale |= SLigawechselSignal::ABSTIEG;
        signal.m_iLigaId = team->GetLigaId();
        SendeAnUser(Signal::LigawechselUser, user->GetId(), signal);
    }
    // Only a computer club's manager grows or shrinks by one point with the result.
    if (CAngestellte* const manager = IstComputer() ? FindAngestellter(AufgabenTyp::Manager) : nullptr)
        manager->SetKompetenz(manager->GetKompetenz() + (aufstieg ? 1 : -1));
}

void CVerein::Saisonende() {
    const CTeam* const profis = Profis(this);
    // Shifting first frees slot 0 for the season just ended, and the oldest place drops out: 3, 5,
    // 1, 8, 2 becomes new, 3, 5, 1, 8.
    std::shift_right(m_aucPlatzierungLetzteFuenfJahre.begin(), m_aucPlatzierungLetzteFuenfJahre.end(), 1);
    m_aucPlatzierungLetzteFuenfJahre[0] = profis ? profis->GetPlatzVorsaison() : KEINE_PLATZIERUNG;
    MarkChanged(Feld::Platzierungen);

    ErneuerePersonal();
    if (IstComputer()) SaisonJugendspieler();
    JugendSaisonende();
    if (IstComputer()) {
        const CLiga* const liga = GetLiga();
        // The divisor grows with the square of the class. At a FinanzStufe of 8 the top league
        // gives 2,000,000 and the second 500,000; a club without a league counts as class 4 and
        // gets 125,000.
        const std::int32_t klasse = liga ? std::min(liga->GetStufe() + 1, 5) : 4;
        Setze(m_iAmateurEtat, FinanzStufe() * 250'000 / (klasse * klasse), Feld::AmateurEtat);
    }
    if (m_pFans) m_pFans->Saisonende();
    if (CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this)) teile->Saisonende();
    if (CUser* const user = GetUserObjekt()) user->Saisonwechsel();
    // Asked after ErneuerePersonal, so that a post left empty by then is still filled before the
    // teams change season.
    if (!FindAngestellter(AufgabenTyp::Manager)) HoleManager();
    for (CTeam* team : GetTeams()) team->Saisonwechsel();
    // Director and league may both be missing; PasseAnLigaAn then does nothing.
    PasseAnLigaAn(FindAngestellter(AufgabenTyp::Geschaeftsfuehrer), GetLiga());
}
