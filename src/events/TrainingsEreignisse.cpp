// The training units, the goalkeeper training, the training camps and the amateur coach.

#include "events/TrainingsEreignisse.h"

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Trainingslager.h"
#include "training/Wochentrainingsplan.h"

namespace {

constexpr int kErsteStunde = 8;
constexpr int kZweiteStunde = 13;
constexpr int kDritteStunde = 18;
constexpr int kFreitag = 4;

/// A match or a friendly in the calendar takes the place of the unit.
bool MatchImKalender(const CTermine& termine) {
    const STermin* const termin = termine.FindTerminZurTageszeit();
    return termin &&
           IstEinsVon(termin->m_iArt, TerminArt::Ligaspiel, TerminArt::Pokalspiel, TerminArt::Freundschaftsspiel);
}

std::vector<CSpieler*> Verfuegbare(const CTeam& team) {
    std::vector<CSpieler*> spieler;
    team.GetVerfuegbareSpieler(spieler, true);
    return spieler;
}

bool OhneFormtrend(const CSpieler& spieler) { return !spieler.HatFormKrise() && !spieler.HatFormLauf(); }

int Zufallszahl() { return Zufall(100); }

} // namespace

void CEreignisTraining::FormgewinnDurchTraining(CSpieler* spieler) {
    if (!OhneFormtrend(*spieler)) return;
    const int f = spieler->GetForm();
    const int k = spieler->GetKonstanz();
    const int e = spieler->GetTrainingseifer();
    const int r1 = Zufallszahl();
    int schritt = 0;
    if (f < 55) {
        schritt = r1 < 14 * (k + 1) + 3 * e ? 3 : 1;
    } else if (f < 70) {
        schritt = r1 < 11 * (k + 1) + 3 * e ? 3 : 1;
    } else if (f < 85) {
        schritt = r1 < 9 * (k + 1) + 2 * e ? 3 : 1;
    } else if (f < 95) {
        schritt = r1 < 8 * k + 3 * e + 16 ? 2 : 1;
    } else if (f < 100) {
        schritt = r1 < 2 * e + 6 * k ? 2 : Zufallszahl() < 4 * e + 5 * k + 15 ? 1 : 0;
    } else if (f >= 105 && f < 120) {
        schritt = r1 < 3 * k ? 2 : Zufallszahl() < 4 * k ? 1 : 0;
    } else {
        schritt = r1 < 6 * k ? 2 : Zufallszahl() < 3 * k ? 1 : 0;
    }
    if (schritt != 0) spieler->SetForm(f + schritt);
}

void CEreignisTraining::TaeglicherFormverlust(CSpieler* spieler) {
    if (!OhneFormtrend(*spieler)) return;
    const int f = spieler->GetForm();
    const int k = spieler->GetKonstanz();
    const int e = spieler->GetTrainingseifer();
    const int r1 = Zufallszahl();
    int schritt = 0;
    // Below 95 the first draw keeps the form; only the second one may cost a point.
    const auto haelt = [&](int grenze, int verlustGrenze) { return r1 < grenze ? 0 : Zufallszahl() < verlustGrenze; };
    if (f < 55) {
        schritt = haelt((8 - e) * (5 - k), 2 * k);
    } else if (f < 70) {
        schritt = haelt((8 - e) * (6 - k), 2 * k);
    } else if (f < 85) {
        schritt = haelt((9 - e) * (6 - k), 2 * k);
    } else if (f < 95) {
        schritt = haelt((9 - e) * (7 - k), 3 * k);
    } else if (f < 100) {
        schritt = r1 < 5 * (k + 3) + 4 * e ? 1 : 0;
    } else if (f >= 105 && f < 120) {
        schritt = r1 < 9 * k ? 2 : Zufallszahl() < 7 * k ? 1 : 0;
    } else {
        schritt = r1 < 6 * k ? 2 : Zufallszahl() < 3 * k ? 1 : 0;
    }
    if (schritt != 0) spieler->SetForm(f - schritt);
}

bool CEreignisTraining::Execute() {
    CTeam* const team = GetTeam(m_iTeamId);
    if (!team || team->GetKaderKlasse() == KaderKlasse::Jugend) return false;

    CTraining training;
    const TrainingsTyp* const einheit = training.GetEinheitFuerDatum(team, GetDatum());
    std::optional<TrainingsTyp> typ;
    if (einheit) typ = *einheit;

    // The manager trains the teams of his own club, in his own queue.
    const CVerein* const verein = team->GetVereinObjekt();
    CUser* const user = verein ? VereinDesManagers(*verein, *this) : nullptr;
    const CTermine* const termine = user ? user->GetTermineObjekt() : nullptr;
    if (!termine) return false;

    const bool amateure = team->IstAmateurteam();
    if (GetDatum().GetOrdnung() == kErsteStunde) {
        if (amateure) {
            for (CSpieler* spieler : Verfuegbare(*team)) CTraining::TaeglicheFormschwankung(spieler);
        } else if (GetDatum().GetWochentagIndex() <= kFreitag) {
            user->m_u8Kennwert1 = 0;
            for (CSpieler* spieler : Verfuegbare(*team)) TaeglicherFormverlust(spieler);
        }
    }

    // A plan that carries the mark follows the team's group training, and its units do not count for the week.
    bool planMarkiert = false;
    if (CWochentrainingsplan* plan = team->FindTrainingsplanObjekt(GetDatum().GetKalenderwoche());
        plan && plan->GetSonderkennung()) {
        plan->SetSonderkennung(team->GetFlagBit0());
        planMarkiert = true;
    }
    if (team->GetFlagBit0()) typ = TrainingsTyp::Gruppentraining;

    if (MatchImKalender(*termine)) return false;
    if (!typ) {
        if (team->GetTeamTyp() != TeamTyp::UserProfis) return false;
        typ = TrainingsTyp::Regeneration;
    }
    if (*typ == TrainingsTyp::Frei) return false;

    training.Vorbereiten(team);
    training.TrainiereMannschaft(team, GetDatum(), *typ);

    if (amateure) return false;
    if (user->m_u8Kennwert1 == 0) {
        user->m_u8Kennwert1 = 1;
        for (CSpieler* spieler : Verfuegbare(*team)) FormgewinnDurchTraining(spieler);
    }
    if (!planMarkiert) {
        ++user->m_u8Unruhe;
        user->MarkChanged();
    }
    return false;
}

std::unique_ptr<CEreignis> CEreignisTraining::GetFolgeEreignis() {
    const int stunde = GetDatum().GetOrdnung();
    const CDatum naechste = stunde < kZweiteStunde   ? GetDatum().MitOrdnung(kZweiteStunde)
                            : stunde < kDritteStunde ? GetDatum().MitOrdnung(kDritteStunde)
                                                     : (GetDatum() + 1).MitOrdnung(kErsteStunde);
    return std::make_unique<CEreignisTraining>(naechste, 1, m_iTeamId);
}

bool CEreignisTorwarttraining::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    CTeam* const profis = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    CTeam* const amateure = verein ? GetTeam(verein->GetAmateureId()) : nullptr;
    // The keepers of his own club train, in his own queue, where his week planned their session.
    if (!profis || !amateure || !VereinDesManagers(*verein, *this)) return false;

    std::int32_t trainerId = verein->GetAngestellterId(AufgabenTyp::Torwarttrainer);
    if (trainerId == -1) {
        const CTrainer* const trainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer);
        if (!trainer) return false;
        trainerId = trainer->IstAbwesend() ? verein->GetAngestellterId(AufgabenTyp::Cotrainer) : trainer->GetId();
    }
    if (trainerId == -1) return false;

    CUser* const user = verein->GetUserObjekt();
    const CTermine* const termine = user ? user->GetTermineObjekt() : nullptr;
    if (!termine || MatchImKalender(*termine)) return false;

    CTraining().Torwarttraining(profis, trainerId, GetDatum());
    CTraining().Torwarttraining(amateure, trainerId, GetDatum());
    return false;
}

CUser* CEreignisTrainingslager::Manager(const CTrainingslager& lager) const {
    // Only the club's current manager hears of it, and only from his own queue.
    const CTeam* const team = GetTeam(lager.GetTeamId());
    const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? VereinDesManagers(*verein, *this) : nullptr;
}

bool CEreignisTrainingslager::Execute() {
    if (m_bGelaufen) {
        const CTrainingslager* const lager =
            std::exchange(m_bErneutFragen, false) && m_bWartet ? Finde<CTrainingslager>(m_iLagerId) : nullptr;
        if (const CUser* manager = lager ? Manager(*lager) : nullptr)
            SendeAnUser(Signal::TrainingslagerEnde, manager->GetId(), m_iLagerId);
        return m_bWartet;
    }
    m_bGelaufen = true;
    CTrainingslager* const lager = Finde<CTrainingslager>(m_iLagerId);
    if (!lager) return m_bWartet = false;
    // A camp begins and ends on the days it was booked for, whoever runs its team's club by then: the record sits in
    // the queue of the manager who booked it, who may have left the club meanwhile, so the camp's own dates tell a
    // start or an end from one that would take stock in the middle of the stay or close it early.
    const std::int64_t heute = Heute().GetJulianisch();
    const std::int64_t beginn = lager->GetBeginn().GetJulianisch();
    const std::int64_t ende = lager->GetEnde().GetJulianisch();
    CUser* const manager = Manager(*lager);
    if (!m_bEnde) {
        if (beginn <= heute && heute <= ende) lager->Beginn(manager != nullptr);
        return m_bWartet = false;
    }
    if (heute < ende) return m_bWartet = false;
    lager->Ende(manager != nullptr);
    if (!manager) {
        // Nobody is asked to read the report, so nobody's word would close the camp: it closes now.
        Verwaltung<CTrainingslager>().Remove(m_iLagerId);
        return m_bWartet = false;
    }
    m_bWartet = true;
    FrageAn(manager->GetId());
    SendeAnUser(Signal::TrainingslagerEnde, manager->GetId(), m_iLagerId);
    return m_bWartet;
}

void CEreignisTrainingslager::VerarbeiteAntwort(CBefehlsDaten /*antwort*/) {
    // The manager has read the camp's report: the camp is over for good. Only the open question takes his word, which
    // the camp's end asks in its manager's queue.
    if (!std::exchange(m_bWartet, false)) return;
    Verwaltung<CTrainingslager>().Remove(m_iLagerId);
}

bool CEreignisAmateurtrainer::Execute() {
    CTeam* const team = GetTeam(m_iTeamId);
    if (!team || team->GetKaderKlasse() == KaderKlasse::Jugend) return false;
    // The amateur coach plans for his club's team, in its manager's queue.
    if (!team->GetVereinObjekt() || !VereinDesManagers(*team->GetVereinObjekt(), *this)) return false;
    CWochentrainingsplan* const plan = team->FindTrainingsplanObjekt(Heute().GetKalenderwoche());
    if (!plan) return false;

    constexpr int kPlaetze = 2;
    constexpr int kMaxVersuche = 100;
    int gesetzt = 0;
    for (int versuche = 0; gesetzt < kPlaetze && versuche <= kMaxVersuche; ++versuche) {
        const int tag = Zufall(7);
        const int einheit = Zufall(3);
        if (plan->GetEinheit(tag, einheit) == TrainingsTyp::Frei) continue;
        plan->SetEinheit(einheit, tag, m_eTraining);
        ++gesetzt;
    }
    return false;
}

std::unique_ptr<CEreignis> CEreignisAmateurtrainer::GetFolgeEreignis() {
    return std::make_unique<CEreignisAmateurtrainer>((GetDatum() + 7).MitOrdnung(0), m_iTeamId, m_eTraining);
}
