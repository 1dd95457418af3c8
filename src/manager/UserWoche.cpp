// A manager's week.

#include "contracts/SpielerVertrag.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbevertrag.h"
#include "manager/UserUmfeld.h"
#include "people/Verletzung.h"
#include "teams/Jugendcamp.h"

#include <algorithm>

namespace {

// Runs a manager's week. Wochenroutine ages his counters and calls the checks in a fixed order:
// the training settings come first, since they move the mood and discipline that the revolt
// warning then reads, and budget, club offers, sponsors, courses and the end of his contract
// follow. VereinsWoche deals with private money, agreed moves, staff to be dismissed and youth
// scouting. The helpers act by sending mails or planning events for the next day, while flags and
// countdowns on the user keep a message from recurring every week. The player table filled here
// also feeds the getters for training progress.
int WochenBisZumQuartal() { return CDatum::WochenDifferenz(Heute().NaechstesQuartal(), Heute()); }

// Besides the mail this starts the countdown that WocheRevolte waits for. Wochenroutine takes one
// off in the same run, so a warning in week 1 leaves 1, week 2 brings it to 0, and week 3 is the
// first in which WocheRevolte acts again.
void WarneVorRevolte(CUser& user, const char* key) {
    const int cotrainer = user.GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Cotrainer);
    user.AddEMail(key, cotrainer, 0)->Nachname(user.GetId()).Name(cotrainer);
    user.m_u8RevolteCountdown = 2;
}

void Monatsende(CUser& user, CVerein* verein) {
    if (verein && CVereinskapital::RestMonate() == 4) {
        const int absender = GeschaeftsfuehrerVon(verein);
        user.AddEMail("EMAIL_NEUE_SPONSOREN", absender, 0)->Name(absender);
    }
    // Only a contract made out to him for another club is his agreed one, whatever id his record holds.
    const CTrainerVertrag* zugesagt = user.GetZugesagterVertrag();
    const CTeam* kuenftig = zugesagt && user.IstAngebotFuerIhn(*zugesagt) ? zugesagt->GetTeamObjekt() : nullptr;
    // The agreed move falls through when the next team has been relegated. The team was fetched
    // from the contract beforehand, because the contract is removed here and must not be read
    // afterwards.
    if (kuenftig && kuenftig->GetAufAbstieg() == AufAbstiegTyp::Abgestiegen) {
        Verwaltung<CTrainerVertrag>().Remove(std::exchange(user.m_iTrainerVertragId, -1));
        user.SetzeVertragZugesagt(false);
        const int praesident =
            kuenftig->GetVereinObjekt() ? kuenftig->GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Praesident) : -1;
        // Without a president nobody writes, but the contract is gone all the same.
        if (praesident != -1)
            user.AddEMail("EMAIL_EINSTELLUNG_NICHT_MOEGLICH", praesident, 0)
                ->Nachname(user.GetId())
                .Name(praesident)
                .Verein(kuenftig->GetVereinId());
    }
    const CAngestellte* betreuer = verein ? verein->FindAngestellter(AufgabenTyp::Fanbeauftragter) : nullptr;
    // The competence is the chance out of 101: at 50 the roll succeeds for 0 to 50 exclusive, so
    // in 50 of 101 cases, and at 0 it cannot succeed.
    if (betreuer && betreuer->GetAufgabe() == Aufgabe::Fanwerbung && Zufall(101) < betreuer->GetKompetenz())
        Konkret(verein->GetFans())->AddWerbungsPunkte(1);
}

void KuendigeVereinsangeboteAn(CUser& user) {
    // The offers of the week after next, from a week ahead to two weeks ahead to the hour.
    const CDatum von = (Heute() + 7).MitOrdnung(Heute().GetOrdnung());
    const CDatum bis = (Heute() + 14).MitOrdnung(Heute().GetOrdnung());
    for (CEreignis* ereignis : user.m_Ereignisse.GetEreignisseVonTyp(CEreignisVereinsangebot::kTyp)) {
        auto* angebot = static_cast<CEreignisVereinsangebot*>(ereignis);
        if (angebot->GetDatum() < von || angebot->GetDatum() > bis) continue;
        // The offer is put to its decision only after the date and the exclusions have passed, so
        // offers outside the window are left undecided for a later week.
        if (user.IstAngebotAusgeschlossen(angebot->GetTeamId()) || !angebot->EntscheideAngebot()) continue;
        const CTeam* team = Finde<CTeam>(angebot->GetTeamId());
        CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
        if (!verein || !team->GetLigaObjekt() || !user.GetLiga()) continue;
        // A higher level number is a lower league. For a manager at level 1, a club in the same
        // country at level 1 or 2 writes through its president, one at level 0 through its
        // managing director.
        const bool chefsache = verein->GetLandId() == user.GetVereinObjekt()->GetLandId() &&
                               team->GetLigaStufe() >= user.GetLiga()->GetStufe();
        const int absender =
            chefsache ? verein->GetAngestellterId(AufgabenTyp::Praesident) : GeschaeftsfuehrerVon(verein);
        // The president speaks for an offer at home from the same level or below, and only a president can; any
        // other offer comes from the managing director, and is made even when the club finds none to send it.
        if (!chefsache || absender != -1)
            user.AddEMail(chefsache ? "EMAIL_VEREINSANGEBOT_1" : "EMAIL_VEREINSANGEBOT_2", absender, 0)
                ->Name(absender)
                .Verein(verein->GetId());
    }
}

void PruefePersoenlichenSponsor(CUser& user) {
    // The exchange stands behind the condition on purpose: the flag is set only once the success
    // condition holds, and from then on it suppresses the mail.
    if (user.ErfuelltErfolgsbedingung() && !std::exchange(user.m_bPersoenlicherSponsorGemeldet, true))
        user.AddEMail("EMAIL_PERSOENLICHER_SPONSOR", 0, 1)->Nachname(user.GetId());
    const CWerbevertrag* vertrag = Finde<CWerbevertrag>(user.m_iWerbevertragId);
    // The contract still counts on the very day it runs out and is removed by the first weekly run
    // after that. The exchange resets the user's id in the same step, so no stale id remains.
    if (vertrag && CDatum(vertrag->GetDatum()).AddJahre(vertrag->GetLaufzeit()) < Heute())
        Verwaltung<CWerbevertrag>().Remove(std::exchange(user.m_iWerbevertragId, -1));
}

// Works once per quarter: five or more weeks ahead of the next quarter the old offers and the flag
// are cleared, and from four weeks ahead one mail goes out, unless a course is already chosen. The
// limit matches the one in ErstelleFortbildungsangebote, which would otherwise clear the list
// instead of filling it.
void BieteFortbildungAn(CUser& user) {
    if (WochenBisZumQuartal() >= 5) {
        user.m_viFortbildungsangebote.clear();
        user.m_bFortbildungAngeboten = false;
    } else if (!user.m_bFortbildungAngeboten && user.m_iFortbildungsart == 0 && user.GetVereinObjekt()) {
        user.ErstelleFortbildungsangebote();
        const int absender = GeschaeftsfuehrerVon(user.GetVereinObjekt());
        user.AddEMail("EMAIL_MANAGERFORTBILDUNG", absender, 0)
            ->Zahl(WochenBisZumQuartal())
            .Datum(Heute().NaechstesQuartal() - 1)
            .Name(absender);
        user.m_bFortbildungAngeboten = true;
        SendeInEinerStunde(Signal::FortbildungAngeboten, user.GetId());
    }
}

void PlaneSponsorverhandlungen(CUser& user, const CTeam& team) {
    for (int art = 1; art <= 4; ++art) {
        CWerbeangebot* angebot =
            CWerbeangebot::ErstelleAngebot(team.GetId(), static_cast<WerbevertragArt>(art), user.GetId());
        // An offer that has been presented before is passed over, so the mark set below keeps it
        // from being planned for a second negotiation.
        if (!angebot || angebot->IstReserviert() || angebot->IstVorgelegt()) continue;
        user.Plane<CEreignis_Sponsorverhandlung>((Heute() + 1).MitOrdnung(Heute().GetOrdnung()), 0, angebot->GetId());
        angebot->SetVorgelegt(true);
    }
}

/// What the laxest and the strictest level of a setting do to a player.
void WirkeAufSpieler(CSpieler& s, int einstellung, bool streng) {
    // Setting 0 acts on condition, 1 on freshness and 2 on form. The strict level raises the value
    // by 1 up to a ceiling, the lax one lowers it down to a floor; values already beyond the limit
    // are not pulled back.
    if (einstellung == 0 && (streng ? s.GetKondition() < 80 : s.GetKondition() > 40))
        s.SetKondition(s.GetKondition() + (streng ? 1 : -1));
    // Freshness is the one value that falls by 2, so it needs the max: 41 would drop to 39 and is
    // held at 40.
    if (einstellung == 1 && (streng ? s.GetFrische() < 80 : s.GetFrische() > 40))
        s.SetFrische(streng ? s.GetFrische() + 1 : std::max(s.GetFrische() - 2, 40));
    if (einstellung == 2 && (streng ? s.GetForm() < 95 : s.GetForm() > 70)) s.SetForm(s.GetForm() + (streng ? 1 : -1));
    // Charged for each strict setting, even when the value above has reached its ceiling: three
    // strict settings cost a player 3 motivation a week.
    if (streng) s.SetMotivation(s.GetMotivation() - 1);
}

// Moves a value by at most 1 a week, with a chance that grows with the square of the distance
// computed here. For 4 heading to 10 that is 10 - 4 / 2 = 8, so a roll from 1 to 100 moves it in
// 64 cases. From a distance of 10 on, the step is certain.
int Drift(int wert, int ziel) {
    const int abstand = wert < ziel ? ziel - wert / 2 : wert - ziel / 2;
    return Zufall(100) + 1 > abstand * abstand ? wert : wert < ziel ? wert + 1 : wert - 1;
}

/// His next club grants one wish a week, and decides on the players whom he wants gone.
void BereiteWechselVor(CUser& user) {
    std::vector<SWunschspieler*> offen;
    for (int i = 0; i < user.m_Wunschliste.m_iWunschspielerPlaetze; ++i) {
        if (user.m_Wunschliste.m_aWunschspieler[i].m_eStatus == SWunschspieler::Status::Gewuenscht)
            offen.push_back(&user.m_Wunschliste.m_aWunschspieler[i]);
    }
    SWunschspieler* wunsch = offen.empty() ? nullptr : offen[Zufall(offen.size())];
    // Only one open wish is drawn. If its player can no longer be found, the wish stays open and
    // no other is granted this week.
    if (wunsch && Finde<CSpieler>(wunsch->m_iSpielerId)) wunsch->m_eStatus = SWunschspieler::Status::Bewilligt;
    const CTeam* team = user.GetZugesagterVertrag() ? user.GetZugesagterVertrag()->GetTeamObjekt() : nullptr;
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    for (SVormerkung& kandidat : user.m_aVormerkungen1) {
        CSpieler* spieler = Finde<CSpieler>(kandidat.m_iId);
        if (!verein || !spieler || kandidat.m_bErledigt) continue;
        // Status 0 means that the contract can still be ended, so it is set to the season's end
        // and the entry is marked done, which also stops SetzeStreichkandidat from changing the
        // slot. Otherwise a mail refuses, and the exchange in it frees the slot for another name.
        if (spieler->GetVertragsendeStatus(true) == 0) {
            spieler->SetVertragsende(verein->GetId(), GetSaisonende());
            kandidat.m_bErledigt = true;
        } else {
            const int absender = verein->GetAngestellterId(AufgabenTyp::Manager);
            user.AddEMail("EMAIL_RAUSSPIELER_NEGATIV", absender, 1)
                ->SpielerName(std::exchange(kandidat.m_iId, -1))
                .Name(absender)
                .Verein(verein->GetId());
        }
    }
}

} // namespace

void CUser::Wochenroutine(bool ersteWocheDesMonats) {
    CVerein* verein = GetVereinObjekt();
    CTeam* team = GetProfis();
    m_u8Privatstatus = 0;
    // The flag falls together with the last blocked week. A counter already at 0 is not
    // decremented, so it cannot wrap.
    if (m_u8Sperrwochen > 0 && --m_u8Sperrwochen == 0) m_u8FlagA = 0;
    WocheEinstellungen();
    // Either value below 3 is enough for this first warning, whereas WocheRevolte needs both below
    // 3. The exchange comes last so that the warning is only marked as given when it is really
    // sent.
    if (team && (team->GetDisziplin() < 3 || team->GetStimmung() < 3) && !std::exchange(m_bStimmungswarnung, true))
        WarneVorRevolte(*this, "EMAIL_WARNUNG_SPIELERREVOLTE");
    WocheRevolte();
    // Counted down after WocheRevolte, so a countdown set in this run already loses one here.
    if (m_u8RevolteCountdown > 0) --m_u8RevolteCountdown;
    m_EMailSpam.WoechentlicheEMails();
    WocheBudgetpruefung();
    // True in the last seven days of a month, when a week from now lies in the next one. This is a
    // different week from the one that ersteWocheDesMonats marks.
    if (Heute().GetMonat() != (Heute() + 7).GetMonat()) Monatsende(*this, verein);
    KuendigeVereinsangeboteAn(*this);
    if (m_bStadionneubauPruefung && m_u8StadionanfrageCountdown > 0 && --m_u8StadionanfrageCountdown == 0) {
        AddEMail("EMAIL_STADIONNEUBAU_ANFRAGE", 0, 1);
        m_bStadionneubauPruefung = false;
    }
    if (verein && ZaehleVeranstaltungen(true) > 1) {
        const int absender = GeschaeftsfuehrerVon(verein);
        AddEMail("EMAIL_ZUVIELE_VERANSTALTUNGEN", absender, 1)->Nachname(GetId()).Name(absender);
    }
    PruefePersoenlichenSponsor(*this);
    m_u8ZaehlerWoche = 0;
    if (ersteWocheDesMonats) m_u8ZaehlerMonat = 0;
    if (!m_vMeldungen.empty()) Plane<CEreignisTermin>((Heute() + 1).MitOrdnung(8), TerminArt::Vereinstermin, GetId());
    if (m_u8Wartezaehler > 0) --m_u8Wartezaehler;
    BieteFortbildungAn(*this);
    // The block is copied before the message is sent and put back afterwards, so whatever the
    // message sets there does not last.
    if (const std::uint8_t sperre = m_u8Sperrwochen; PruefeVertragsende()) {
        // Sent from here, the message is not repeated: it starts no countdown.
        MeldeKeineVerlaengerung();
        m_u8Sperrwochen = sperre;
    }
    m_mSkriptzaehlerWoche.clear();
    ErfasseTrainingsfortschritt();
    m_u8WocheA = m_u8WocheB = 0;
    if (team) PlaneSponsorverhandlungen(*this, *team);
    AddiereBegrenzt(m_uiWochenImVerein, 1);
    // Unrest of 15 costs each player (15 - 13) / 2 = 1 motivation, 20 costs 3. It is cleared below
    // in any case, so it does not carry over into the next week.
    if (team && m_u8Unruhe > 14) {
        for (CSpieler* spieler : team->Spieler())
            spieler->SetMotivation(spieler->GetMotivation() - (m_u8Unruhe - 13) / 2);
    }
    m_u8Unruhe = 0;
    m_vEintraege.clear();
    // The physiotherapist cares for the club's own players, not for one who has left since he was named.
    CSpieler* patient = verein ? Finde<CSpieler>(verein->GetPhysioRehaMit()) : nullptr;
    if (patient && verein->KaderMit(*patient)) {
        if (patient->GetKondition() < 60) patient->SetKondition(patient->GetKondition() + 1);
        if (patient->GetFrische() < 60) patient->SetFrische(patient->GetFrische() + 1);
    }
    m_EigenerVerein.Wochenwechsel();
    // The wear runs to 511 but the check keeps a byte: above 255 it stays at 255 rather than wrapping to a low
    // value, which would tell the manager that his team's wear had fallen.
    if (ersteWocheDesMonats && GetTrainerObjekt())
        PruefeAbnutzung(static_cast<std::uint8_t>(std::min<int>(GetTrainerObjekt()->GetAbnutzung(), 255)));
    LoescheAlteEMails();
    MarkChanged();
}

// Returns a verdict code, and the order of the tests decides which one wins: a running negotiation
// beats everything about the club, and a board confidence below 70 beats the remaining term. With
// 200 days left (6 months), confidence 75 and a manager not in demand the result is 10; with
// confidence 85 it is 5.
std::int32_t CUser::BewerteVertragsverlaengerung() const {
    const CTrainerVertrag* vertrag = GetLaufenderVertrag();
    if (m_bVertragZugesagt || !vertrag) return 6;
    CTermine* termine = GetTermineObjekt();
    if (termine && (termine->GetNaechsterTermin(TerminArt::Vertragsgespraech) ||
                    termine->GetNaechsterTermin(TerminArt::Vereinsverhandlung)))
        return 11;
    if (!GetVereinObjekt()) return 10;
    const int monate = (EndeVon(*vertrag) - Heute()) / 30;
    const int vertrauen = GetVereinObjekt()->GetVorstandsvertrauen();
    const bool erfolg =
        std::ranges::all_of(std::array{0, 1, 2, 5}, [&](int bereich) { return IstZielErreicht(GetProfis(), bereich); });
    // Reputation 50 and competence 8 give exactly 90, which is not yet in demand; 51 would be.
    const bool begehrt = m_u8Ansehen + 5 * GetKompetenz() > 90;
    if (vertrauen < 70) return 7;
    if (monate > 23) return 8;
    if (monate > 12) return begehrt ? 0 : 9;
    if (begehrt) return erfolg ? 1 : 2;
    return erfolg && monate < 6 ? 4 : vertrauen > 80 ? 5 : 10;
}

// Codes 7 and 10 are the refusals: too little confidence, or no reason found to keep him. They are
// only acted on in the last four weeks of the season and when no more than one year is left on the
// contract.
bool CUser::PruefeVertragsende() const {
    return GetLaufenderVertrag() && GetLaufenderVertrag()->GetLaufzeit() <= 1 && GetLiga() &&
           CDatum::WochenDifferenz(GetLiga()->GetSaisonende(), Heute()) <= 4 &&
           IstEinsVon(BewerteVertragsverlaengerung(), 7, 10);
}

int CUser::ZaehleVeranstaltungen(bool naechsteWoche) const {
    if (!GetTermineObjekt()) return 0;
    int anzahl = 0;
    // The week starts at the coming Monday, or seven days earlier for the current one. Only part 0
    // of an entry is counted, so its further parts do not raise the number.
    for (const STermin& termin : GetTermineObjekt()->GetWoche(NaechsterMontag() - (naechsteWoche ? 0 : 7)).termine)
        anzahl += termin.m_iArt >= TerminArt::ErsteVeranstaltung && termin.m_iArt <= TerminArt::LetzteVeranstaltung &&
                  termin.m_u8Teil == 0;
    return anzahl;
}

void CUser::ErstelleFortbildungsangebote() {
    if (WochenBisZumQuartal() > 4) return m_viFortbildungsangebote.clear();
    // Offers already drawn are kept, so a repeated call within the same period does not change the
    // choice.
    if (!m_viFortbildungsangebote.empty()) return;
    while (m_viFortbildungsangebote.size() < 2) {
        const int kurs = Zufall(6) + 1;
        // A course drawn twice is dropped and the loop draws again, so the two offers always
        // differ.
        if (!Enthaelt(m_viFortbildungsangebote, kurs)) Haenge(m_viFortbildungsangebote, kurs);
    }
}

void CUser::ErfasseTrainingsfortschritt() {
    const int woche = Heute().GetKalenderwoche();
    // The table has 52 columns; a week 53 is not recorded and leaves the index on the last week
    // written.
    if (woche < 1 || woche > 52 || !GetProfis()) return;
    for (const CSpieler* spieler : GetProfis()->Spieler()) {
        const auto [eintrag, neu] = m_mSpielertabelle.try_emplace(spieler->GetId());
        for (int i = 0; i <= 18; ++i) {
            // A new player's rows are filled with -1 for "no value", which is where
            // GetWochenmittel stops. Row 0 gets no progress and keeps its -1.
            if (neu) eintrag->second[i].fill(-1);
            if (i > 0) eintrag->second[i][woche - 1] = spieler->GetFaehigkeitFortschritt(i);
        }
    }
    Speichere(m_iSpielertabelleIndex, woche - 1);
}

int CUser::GetWochenwert(std::int32_t spielerId, int faehigkeit) const {
    const auto* wochen =
        m_mSpielertabelle.contains(spielerId) ? Element(m_mSpielertabelle.at(spielerId), faehigkeit) : nullptr;
    return wochen && m_iSpielertabelleIndex >= 0 ? (*wochen)[m_iSpielertabelleIndex] : -1;
}

int CUser::GetWochenmittel(std::int32_t spielerId, int faehigkeit) const {
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    int summe = spieler ? spieler->GetFaehigkeitFortschritt(faehigkeit) : 0, anzahl = 1;
    // Also protects the lookup below: for a player who is not in the table, at() would throw.
    if (GetWochenwert(spielerId, faehigkeit) == -1) return summe;
    const auto& wochen = m_mSpielertabelle.at(spielerId)[faehigkeit];
    // Walks back through the year as a ring, where (0 + 51) % 52 leads from column 0 to 51, until
    // a gap or 52 values including the current one. A current value of 6 with 4 and 2 recorded
    // before a gap gives 12 / 3 = 4.
    for (int woche = m_iSpielertabelleIndex; anzahl < 52 && wochen[woche] != -1; woche = (woche + 51) % 52, ++anzahl)
        summe += wochen[woche];
    return summe / anzahl;
}

void CUser::WocheEinstellungen() {
    constexpr std::array kStimmung = {3, 1, 0, -1, -5}, kDisziplin = {-5, -1, 0, 1, 3};
    CTeam* team = GetProfis();
    if (!team) return;
    // Slots 0 to 2 hold how many weeks each setting has been counted, 3 to 5 its level from 0
    // (lax) to 4 (strict), 6 the target for mood and 7 the target for discipline.
    auto& werte = m_au8Einstellungen;
    int lasch = 0, streng = 0, wochen = 0;
    for (int i = 0; i < 3; ++i) {
        const int stufe = werte[3 + i];
        if (stufe == 2) continue;
        // Level 2 is neutral and skipped above. Level 0 adds 3 to the mood target and takes 5 from
        // discipline, level 4 does the reverse with -5 and +3; both targets stay within 0 to 12.
        werte[6] = std::clamp(werte[6] + Wert(kStimmung, stufe), 0, 12);
        werte[7] = std::clamp(werte[7] + Wert(kDisziplin, stufe), 0, 12);
        if (stufe != 0 && stufe != 4) continue;
        ++(stufe == 0 ? lasch : streng);
        wochen += werte[i];
        for (CSpieler* spieler : team->Spieler()) WirkeAufSpieler(*spieler, i, stufe == 4);
    }
    const int kapitaen = team->GetKapitaenId();
    // Compares the average weeks of the extreme settings by whole-number division: a lax one at 7
    // weeks and a strict one at 3 give 10 / 2 = 5, which is enough. The mixed case is tested first
    // and so takes precedence.
    const char* key = lasch > 0 && streng > 0 && wochen / (lasch + streng) > 4 ? "EMAIL_WARN_EINSTELLUNG_WILLKUERLICH"
                      : streng >= 2 && wochen / streng > 4                     ? "EMAIL_WARN_EINSTELLUNG_5_MEHRERE"
                      : lasch >= 2 && wochen / lasch > 4                       ? "EMAIL_WARN_EINSTELLUNG_1_MEHRERE"
                                                                               : nullptr;
    if (key && !Enthaelt(m_abEinstellungGewarnt, true)) {
        // Marking all three also silences the single warnings below, so the manager does not get
        // both kinds in one week.
        m_abEinstellungGewarnt.fill(true);
        AddEMail(key, kapitaen, 0)->Name(kapitaen);
    }
    for (int i = 0; i < 3; ++i) {
        // The exchange is reached only when the setting is extreme and has lasted at least five
        // weeks, so an early check does not use up its warning.
        if (werte[i] <= 4 || !IstEinsVon(werte[3 + i], 0, 4) || std::exchange(m_abEinstellungGewarnt[i], true))
            continue;
        AddEMail(werte[3 + i] == 0 ? "EMAIL_WARN_EINSTELLUNG_1" : "EMAIL_WARN_EINSTELLUNG_5", kapitaen, 0)
            ->AddParameter(EMailParameterTyp::Grund, 2 * i + 1)
            .AddParameter(EMailParameterTyp::Grund, 2 * i + 2)
            .Name(kapitaen);
    }
    team->SetStimmung(Drift(team->GetStimmung(), werte[6]));
    team->SetDisziplin(Drift(team->GetDisziplin(), werte[7]));
    // Counted up last, so the warnings above judge the weeks before this one; the count stops at
    // 255.
    for (int i = 0; i < 3; ++i) Speichere(werte[i], std::min(werte[i] + 1, 255));
}

void CUser::WocheRevolte() {
    const CTeam* team = GetProfis();
    if (!team || m_u8RevolteCountdown > 0 || !m_bStimmungswarnung || team->GetDisziplin() >= 3 ||
        team->GetStimmung() >= 3)
        return;
    // The flag alternates between the second warning and the revolt itself. If both values stay
    // below 3, a first warning in week 1 is followed by the second in week 3 and the revolt in
    // week 5; the countdown of 6 then puts the next warning in week 11.
    Speichere(m_bZweiteRevoltewarnung, !m_bZweiteRevoltewarnung);
    if (m_bZweiteRevoltewarnung) return WarneVorRevolte(*this, "EMAIL_WARNUNG_SPIELERREVOLTE_2");
    SendeInEinerStunde(Signal::Spielerrevolte, GetId());
    m_u8RevolteCountdown = 6;
}

void CUser::PruefeAbnutzung(std::uint8_t abnutzung) {
    const int vorher = m_u8Abnutzung;
    if (vorher == abnutzung) return;
    Speichere(m_u8Abnutzung, abnutzung);
    // At most one mail goes out per change, and the first match wins: a jump from 100 to 255
    // reports only the step over 120, a fall from 255 to 100 only the step below 250.
    const char* key = vorher <= 120 && abnutzung > 120   ? "E_MAIL_ABNUTZUNG_0_1"
                      : vorher <= 250 && abnutzung > 250 ? "E_MAIL_ABNUTZUNG_1_2"
                      : vorher > 250 && abnutzung <= 250 ? "E_MAIL_ABNUTZUNG_2_1"
                      : vorher > 120 && abnutzung <= 120 ? "E_MAIL_ABNUTZUNG_1_0"
                                                         : nullptr;
    const int cotrainer = GetVereinObjekt() ? GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Cotrainer) : -1;
    if (key) AddEMail(key, cotrainer, 1)->Name(cotrainer).SetMerker(true);
}

void CUser::WocheBudgetpruefung() {
    CTeam* team = GetProfis();
    CLiga* liga = GetLiga();
    CVereinskapital* finanzen = GetFinanzen();
    if (m_bBudgetaenderungGeplant || !liga || !finanzen) return;
    const int monat = Heute().GetMonat();
    const bool monatsanfang = Heute().GetTag() <= 7;
    // Divided as floating point, so planned expenses of 0 give infinity or NaN instead of a crash.
    const double deckung = static_cast<double>(finanzen->GetEinnahmen(FinanzbuchTyp::FB_PLAN)) /
                           static_cast<double>(finanzen->GetAusgaben(FinanzbuchTyp::FB_PLAN));
    const auto biete = [&](int anlass, int spielerId = -1) {
        // Closes the check at the top, so later weeks plan nothing more while the flag stands.
        m_bBudgetaenderungGeplant = true;
        Plane<CEreignisBudgetaenderung>((Heute() + 1).MitOrdnung(0), GetId(), static_cast<BudgetAnlass>(anlass),
                                        spielerId);
    };
    constexpr int kAufstieg = 3, kAbstieg = 4, kVertraege = 5, kVerletzung = 6, kSchlechteSaison = 7, kGuteSaison = 8;
    if (monatsanfang && monat >= 9 && deckung > 0.9) {
        std::vector<CSpieler*> kader = team->Spieler();
        std::stable_sort(kader.begin(), kader.end(), VergleicheGrundgehalt);
        kader.resize(std::min<std::size_t>(kader.size(), 4));
        // Looks among the first four in the salary order for a player injured for at least eight
        // more weeks who is not yet on the list; only the first match gives an occasion.
        const auto star = std::ranges::find_if(kader, [&](const CSpieler* s) {
            return s->IstVerletzt() && s->GetVerletzung() && Konkret(s->GetVerletzung())->GetRestwochen() >= 8 &&
                   !Enthaelt(m_viZusatzlisteD, s->GetId());
        });
        if (star != kader.end()) biete(kVerletzung, (*star)->GetId());
    }
    if (monat == 11) {
        // The required wealth grows with the square: at GetSpielklasse() 1 it is 4 * 4 * 50,000 =
        // 800,000, at 3 it is 200,000.
        const int niveau = 5 - liga->GetSpielklasse();
        if (!IstZielErreicht(team) && deckung > 1.1 && finanzen->GetGehaltsSerieAlt() == 0 &&
            finanzen->GetVermoegen() > niveau * niveau * 50'000 && Zufall(101) <= 20)
            biete(kSchlechteSaison);
        if (monatsanfang && HatAuslaufendeLeistungstraeger(team) && deckung > 0.9) biete(kVertraege);
    }
    if (monat != 12 || !monatsanfang) return;
    const bool grosszuegig = Zufall(101) <= 5;
    // Written as a negation so that NaN, which fails every comparison, also ends the check here.
    if (!(deckung > 0.9)) return;
    if (grosszuegig && IstEinsVon(liga->Platzierung(team->GetId()), 0, 1)) biete(kGuteSaison);
    if (liga->GetStufe() != 0 && liga->IstAufstiegsplatzTeam(team->GetId()) &&
        team->GetSaisonziel() != SaisonzielTyp::Aufstieg)
        biete(kAufstieg);
    if (liga->IstAbstiegsplatzTeam(team->GetId()) && team->GetSaisonziel() != SaisonzielTyp::Klassenerhalt &&
        GetVereinObjekt()->FinanzStufe() > 2)
        biete(kAbstieg);
}

void CUser::VereinsWoche(bool ersteWocheDesMonats) {
    m_u8VerhandlungsereignisseWoche = 0;
    if (ersteWocheDesMonats) {
        // A season's months give 48 points at most; a savegame's count near the top stays there instead of wrapping.
        m_u8Lebensstilpunkte = static_cast<std::uint8_t>(std::min(m_u8Lebensstilpunkte + m_iLebensstil, 255));
        AddPrivatgeld(-GetLebensstilBetrag());
    }
    if (ersteWocheDesMonats && Heute() > *GetLogik()->GetDatum2() + 7) {
        AddPrivatgeld(GetGehalt() / 12, GFTKategorie::GFT_ANGESTELLTE_GEHALT_MANAGER, true);
        // Added in 64 bits, so the sum cannot overflow before Auf32 brings it back to 32.
        m_aiEinkommenssummen.m_iGehalt = Auf32(std::int64_t{m_aiEinkommenssummen.m_iGehalt} + GetGehalt() / 12);
    }
    if (m_bVertragZugesagt) {
        BereiteWechselVor(*this);
    } else if (CVerein* verein = GetVereinObjekt()) {
        // A mark that a savegame puts on the manager himself, or on the trainer record that stands for him on the
        // bench, dismisses no one: the club would go back to the computer under a manager who still runs it.
        for (SVormerkung& vormerkung : m_aVormerkungen2) {
            // The exchange empties each slot whether or not anyone is dismissed, so a mark is
            // handled only once.
            auto* angestellter = Finde<CAngestellte>(std::exchange(vormerkung.m_iId, -1));
            if (angestellter && !IstMenschlicherManager(*angestellter))
                verein->EntferneAngestellten(angestellter, true);
        }
    }
    // Authority 6 is neutral. At 9 discipline rises by 1 in 3 of 100 weeks, at 4 it falls by 1 in
    // 2 of 100.
    const int autoritaet = m_u8Autoritaet - 6;
    if (GetProfis() && autoritaet != 0 && Zufall(100) < std::abs(autoritaet))
        GetProfis()->AendereDisziplin(autoritaet > 0 ? 1 : -1);
    if (ersteWocheDesMonats) Jugendscouting();
    m_EigenerVerein.PruefeBeobachtungen();
    m_EigenerVerein.LoescheVorhandeneSpieler();
    MarkChanged();
}

void CUser::Jugendscouting() {
    CVereinsbestandteileUser* teile = GetVereinsbestandteile();
    for (int i = 0; teile && i < static_cast<int>(teile->GetAnzahlJugendcamps()); ++i) {
        const CJugendcamp* camp = Konkret(teile->GetJugendcamp(i));
        std::vector<CLand*> laender;
        for (CLand* land : Verwaltung<CLand>()) {
            // The camp's kind is compared with the continent's number, so each camp draws one
            // random country from its own continent, and a camp without a matching country yields
            // nobody.
            if (Zahl(land->GetKontinent()) == camp->GetArt()) laender.push_back(land);
        }
        if (!laender.empty())
            GetVereinObjekt()->WuerfleJugendspieler(camp->GetStufe(), laender[Zufall(laender.size())]);
    }
}
