// A squad's training session, and the end of its training week.

#include "training/Training.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "events/TrainingsEreignisse.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "spielkern/ICompound.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Land.h"

namespace {

// Hours of the day mark a day's units: 8 is the first, 13 the second, and IstLetzteEinheitDerWoche
// takes every other hour as the third.
constexpr int kAbendstunde = 18;
// Weekday indexes count from Monday as 0, as GetWochentagIndex gives them.
constexpr int kMontag = 0;
constexpr int kMittwoch = 2;
constexpr int kFreitag = 4;

/// Among whom the form care looks for the player in the worst form.
enum Formfoerderung : int {
    // These values are compared with the team's GetByte34, so their order is part of the data's
    // meaning.
    kAus,
    kEinSpieler,
    kAlle,
    kStammelf,
    kErsatz,
    kDefensive,
    kMittelfeld,
    kSturm
};

std::vector<CSpieler*> Verfuegbare(const CTeam& team, bool alle = false) {
    std::vector<CSpieler*> spieler;
    team.GetVerfuegbareSpieler(spieler, alle);
    return spieler;
}

// A missing coach counts as not free, so callers need no null check of their own.
bool IstFrei(const CTrainer* trainer) { return trainer && !trainer->HatSonderschicht(); }

// The modes kAus and kEinSpieler fall to the default and match nobody, so a search with them finds
// no player.
bool KommtInFrage(const CTeam& team, const CSpieler& spieler, int modus) {
    const MannschaftsteilTyp teil = spieler.GetMannschaftsteil();
    switch (modus) {
    case kAlle: return true;
    case kStammelf: return team.GetAufstellungsplatz(&spieler) != -1;
    case kErsatz: return team.GetAufstellungsplatz(&spieler) == -1;
    case kDefensive: return IstEinsVon(teil, MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Abwehr);
    case kMittelfeld: return teil == MannschaftsteilTyp::Mittelfeld;
    case kSturm: return teil == MannschaftsteilTyp::Sturm;
    default: return false;
    }
}

// Steps in only when GetWert33 names no single player (-1) and the mode is one of the groups. The
// care of a named player is left to BetreueZumWochenende, which compares the same value with his
// ID.
void FoerdereFormAutomatisch(const CTeam& team) {
    if (team.GetWert33() == -1 && !IstEinsVon(team.GetByte34(), kAus, kEinSpieler))
        CTraining::FormFoerderung(nullptr, &team, team.GetByte34());
}

// Swaps each entry with one at or before its own place. The loop starts at 1, so an empty list or
// a single entry draws no random number.
void Mische(std::vector<int>& ids) {
    for (std::uint32_t i = 1; i < ids.size(); ++i) std::swap(ids[i], ids[Zufall(i + 1)]);
}

/// Three players at most: those in a run or a crisis, then by lot those whose form stands out.
template <class Phase, class Form>
std::vector<int> WaehleAuffaellige(const std::vector<CSpieler*>& spieler, Phase hatPhase, Form faelltAuf) {
    constexpr std::size_t kPlaetze = 3;
    std::vector<int> erste;
    std::vector<int> weitere;
    for (const CSpieler* s : spieler) {
        if ((s->*hatPhase)())
            erste.push_back(s->GetId());
        else if (faelltAuf(s->GetForm()))
            weitere.push_back(s->GetId());
    }
    // Only the list that the cut to three goes through needs the lot. With two players in a run
    // and five whose form stands out, both of the first stay and the five are shuffled for the one
    // place left; with four in a run, those four are shuffled and the others cannot get in.
    Mische(erste.size() >= kPlaetze ? erste : weitere);
    erste.insert(erste.end(), weitere.begin(), weitere.end());
    // The minimum keeps a short list short; a plain resize to three would pad it with zeros that
    // read as player IDs.
    erste.resize(std::min(erste.size(), kPlaetze));
    return erste;
}

/// A secluded camp is bad for the mood and good for discipline; a lively one the other way round.
void WirkeAblenkung(const CTrainingslager& lager, CTeam& team) {
    // Only the two extremes have an effect, and a camp of the middle value 1 draws no random
    // numbers.
    if (!IstEinsVon(lager.GetAblenkung(), 0, 2)) return;
    // Value 0 gives -1, the secluded camp, and value 2 gives +1, the lively one. Discipline takes
    // the opposite sign below, on a roll of its own.
    const int richtung = lager.GetAblenkung() - 1;
    if (Zufall(100) <= 10) team.AendereStimmung(richtung);
    if (Zufall(100) <= 10) team.AendereDisziplin(-richtung);
}

} // namespace

// Has to run before the sessions, which take staff, manager and grounds from these members. For a
// team without a club it returns at once and leaves the members as they were.
void CTraining::Vorbereiten(const CTeam* team) {
    const CVerein* verein = team->GetVereinObjekt();
    if (!verein) return;
    m_pTrainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer);
    m_pCotrainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Cotrainer);
    m_pKonditionstrainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Konditionstrainer);
    m_pTorwarttrainer = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Torwarttrainer);
    m_pPhysiotherapeut = verein->FindAngestellter(AufgabenTyp::Physiotherapeut);
    m_pPsychologe = verein->FindAngestellter(AufgabenTyp::Psychologe);
    // A null manager stands for a computer club from here on: KannStattfinden then lets each
    // session take place, and the analyses are skipped.
    m_pUser = verein->IstComputer() ? nullptr : verein->GetUserObjekt();
    m_pLand = team->GetLand();
    IVereinsgelaende* gelaende = verein->GetVereinsgelaende();
    m_iTrainingsplatzStufe = gelaende ? gelaende->GetCompound()->GetStage(NProperty::TRAININGSPLATZ) : 0;
}

// The pointer leads into the team's own plan, so writing through it changes that plan. The plan
// found is also kept in m_pPlan, which TrainiereMannschaft relies on while a week is simulated.
TrainingsTyp* CTraining::GetEinheitFuerDatum(CTeam* team, const CDatum& datum) {
    m_pPlan = team->FindTrainingsplanObjekt(datum.GetKalenderwoche());
    return m_pPlan ? &m_pPlan->GetEinheit(datum.GetWochentagIndex(), datum.GetOrdnung()) : nullptr;
}

bool CTraining::IstLetzteEinheitDerWoche(const CWochentrainingsplan* plan, const CDatum& datum) {
    constexpr int kProTag = CWochentrainingsplan::kEinheitenProTag;
    const int stunde = datum.GetOrdnung();
    // Without a plan there is nothing to search, so Friday evening closes the week.
    if (!plan) return stunde == kAbendstunde && datum.GetWochentagIndex() == kFreitag;
    // The units of the week are numbered through, and the search starts with the one after the
    // date's hour. With three units a day, Wednesday at 13 gives 2 * 3 + 2 = 8, which is Wednesday
    // evening. After the week's last unit the loop has nothing to look at and the answer is true.
    for (int i = datum.GetWochentagIndex() * kProTag + (stunde == 8    ? 1
                                                        : stunde == 13 ? 2
                                                                       : 3);
         i < CWochentrainingsplan::kTage * kProTag; ++i) {
        if (plan->GetEinheit(i / kProTag, i % kProTag) != TrainingsTyp::Frei) return false;
    }
    return true;
}

// The date's own day is left out, whatever the hour. A null plan ends the loop before it starts
// and gives 0.
int CTraining::ZaehleEinheitenDerWoche(const CWochentrainingsplan* plan, TrainingsTyp typ, const CDatum& datum) {
    int anzahl = 0;
    for (int tag = 0; plan && tag < datum.GetWochentagIndex(); ++tag) {
        for (const int stunde : CWochentrainingsplan::kStunden) anzahl += plan->GetEinheit(tag, stunde) == typ;
    }
    return anzahl;
}

/// With the head coach away, somebody else must be free to lead the session, and the players begin to grumble.
bool CTraining::KannStattfinden(CTeam& team, TrainingsTyp typ) const {
    // Only a manager's team whose head coach is employed but away goes further. Amateurs, computer
    // clubs and clubs with no head coach train without any check.
    if (team.IstAmateurteam() || !m_pUser || !m_pTrainer || !m_pTrainer->IstAbwesend()) return true;
    const bool fitness = typ >= TrainingsTyp::Gymnastik && typ <= TrainingsTyp::Aufbautraining;
    // The counter is tested before it is raised, so from 0 the first three sessions under an
    // absent coach pass quietly and the roll starts with the fourth. Since the method changes mood
    // and counter, it must be called just once for a session.
    if (m_pUser->m_u8WocheA > 2 && ZufallProzent(fitness ? 10 : 5)) team.AendereStimmung(-1);
    AddiereBegrenzt(m_pUser->m_u8WocheA, 1);
    m_pUser->MarkChanged();
    // An assistant coach must exist even when a specialist would lead. If he is tied up in an
    // extra shift, a free goalkeeper or fitness coach can stand in, but only for certain kinds of
    // unit.
    return m_pCotrainer &&
           (IstFrei(m_pCotrainer) || (typ == TrainingsTyp::Torwarttraining && IstFrei(m_pTorwarttrainer)) ||
            (IstEinsVon(typ, TrainingsTyp::Waldlauf, TrainingsTyp::Regeneration) && IstFrei(m_pKonditionstrainer)));
}

// Uses m_pUser unchecked, because KannStattfinden refuses a session only where there is a manager.
void CTraining::MeldeAusfall(CTeam& team, const CDatum& datum) const {
    // Discipline suffers only while the marker is still 0; it is set further down, so more
    // cancelled sessions cost nothing until it is cleared.
    if (m_pUser->m_u8WocheB == 0) team.AendereDisziplin(-1);
    SendeAnUser(Signal::TrainingAusgefallen, m_pUser->GetId(), datum);
    m_pUser->m_u8WocheB = 1;
    m_pUser->MarkChanged();
}

void CTraining::TeamEffekt(const CDatum& datum, TrainingsTyp typ, CTeam& team) const {
    // Counted only when a case asks for it. It is true from two units of the same kind on earlier
    // days, so a second one on the same day does not count.
    const auto schonOft = [&] { return ZaehleEinheitenDerWoche(m_pPlan, typ, datum) >= 2; };
    const auto stimmung = [&](int prozent, int um) {
        if (ZufallProzent(prozent)) team.AendereStimmung(um);
    };
    switch (typ) {
    // One unit adds as much as Wochenabschluss takes off in a week without any; the offside trap
    // works the same way.
    case TrainingsTyp::Pressing: team.SetTrainingsstandArt4(team.GetTrainingsstandArt4() + 2); break;
    case TrainingsTyp::Abseitsfalle: team.SetTrainingsstandArt8(team.GetTrainingsstandArt8() + 2); break;
    case TrainingsTyp::Spielzuege: stimmung(10, 1); break;
    case TrainingsTyp::Zirkeltraining: stimmung(20, -1); break;
    case TrainingsTyp::Ballkontrolle:
    case TrainingsTyp::Aerobic:
    case TrainingsTyp::Schwimmen:
        if (schonOft()) stimmung(typ == TrainingsTyp::Ballkontrolle ? 20 : 10, -1);
        break;
    case TrainingsTyp::Straftraining:
        // The chance grows with the squad: 18 participants give 36 percent, 50 or more make it
        // certain. Mood and discipline are rolled separately, and the count must have been stored
        // by TrainiereMannschaft beforehand.
        stimmung(2 * m_u8Teilnehmer, -1);
        if (ZufallProzent(2 * m_u8Teilnehmer)) team.AendereDisziplin(1);
        break;
    case TrainingsTyp::Fussballtennis:
        // Here repetition removes the benefit instead of doing harm: from the third day on there
        // is no roll.
        if (!schonOft()) stimmung(20, 1);
        break;
    default: break;
    }
}

void CTraining::SammleKader(const CTeam& team) {
    if (m_bWoche) {
        // Only a player injured this week can be otherwise than at its start: he alone is asked again, once. The
        // week's sessions all happen at one moment and none of them heals anybody, so his answer then holds for the
        // rest of the week, and the week's lists take it.
        if (!m_vecVerletzte.empty()) {
            // Closes the gaps in place. The three lists share one index, so they must be moved and
            // shortened together; if the player at 4 drops out, the one at 5 moves to 4 with his
            // readiness and zeal.
            std::size_t bleiben = 0;
            for (std::size_t i = 0; i < m_vecWochenkader.size(); ++i) {
                CSpieler* spieler = m_vecWochenkader[i];
                bool bereit = m_vecWochenBereit[i] != 0;
                if (Enthaelt(m_vecVerletzte, spieler)) {
                    bereit = spieler->PruefeAnwesenheit(Anwesenheit::Verfuegbar);
                    // A player away with the national team keeps his place but is marked as not
                    // ready; anybody else who is no longer available leaves the list.
                    if (!bereit && !spieler->PruefeAnwesenheit(Anwesenheit::Nationalteam)) continue;
                }
                m_vecWochenkader[bleiben] = spieler;
                m_vecWochenBereit[bleiben] = bereit;
                m_vecWochenEifer[bleiben] = m_vecWochenEifer[i];
                ++bleiben;
            }
            m_vecWochenkader.resize(bleiben);
            m_vecWochenBereit.resize(bleiben);
            m_vecWochenEifer.resize(bleiben);
            m_vecVerletzte.clear();
        }
        return;
    }
    m_vecKader.clear();
    m_vecBereit.clear();
    // The answers are taken afresh below, so earlier injuries need no second look.
    m_vecVerletzte.clear();
    team.GetVerfuegbareSpieler(m_vecKader, false);
    for (const CSpieler* spieler : m_vecKader)
        m_vecBereit.push_back(spieler->PruefeAnwesenheit(Anwesenheit::Verfuegbar));
}

// Asks the player again only if he has been injured since the list was made; for the others the
// stored answer still holds.
bool CTraining::IstNochBereit(std::size_t index) const {
    const CSpieler* spieler = Kader()[index];
    return !Enthaelt(m_vecVerletzte, spieler) || spieler->PruefeAnwesenheit(Anwesenheit::Verfuegbar);
}

void CTraining::TrainiereMannschaft(CTeam* team, const CDatum& datum, TrainingsTyp typ) {
    // Comes before the squad is collected and has side effects on mood and the manager's counter,
    // even when the session then takes place.
    const bool findetStatt = KannStattfinden(*team, typ);
    SammleKader(*team);
    const std::vector<CSpieler*>& kader = Kader();
    const std::vector<std::uint8_t>& bereit = Bereit();
    int teilnehmer = 0;
    if (typ != TrainingsTyp::Torwarttraining)
        teilnehmer = static_cast<int>(std::count_if(bereit.begin(), bereit.end(), [](auto b) { return b != 0; }));
    else
        for (std::size_t i = 0; i < kader.size(); ++i) teilnehmer += bereit[i] != 0 && kader[i]->IstTorwart();
    // Stored before TeamEffekt, whose punishment training reads it. For goalkeeper training only
    // the goalkeepers who are ready have been counted.
    m_u8Teilnehmer = static_cast<std::uint8_t>(teilnehmer);
    if (!findetStatt) return MeldeAusfall(*team, datum);

    // A simulated week has just found the plan of this date to ask for the session's kind.
    if (!m_bWoche) m_pPlan = team->FindTrainingsplanObjekt(datum.GetKalenderwoche());
    if (m_pPlan && team->GetTeamTyp() != TeamTyp::UserProfis) m_pPlan->SetSonderkennung(false);
    m_pLager = team->FindTrainingslager(datum);
    if (m_pLager) WirkeAblenkung(*m_pLager, *team);
    TeamEffekt(datum, typ, *team);
    // Starts from "no change", so percentages from an earlier session cannot reach this one.
    m_iGewinnProzent = 0;
    m_iVerlustProzent = 0;

    if (typ == TrainingsTyp::Formanalyse && m_pUser) {
        ErmittleSpitzenform(m_pUser, kader);
        ErmittleFormtief(m_pUser, kader);
    }
    if (IstEinsVon(typ, TrainingsTyp::Gegneranalyse, TrainingsTyp::GenaueGegneranalyse) && m_pUser)
        BenoteAnalyse(*team, typ);
    // Groups follow plans of their own, so TrainiereGruppen does the week's end itself and the
    // rest of this method is skipped.
    if (typ == TrainingsTyp::Gruppentraining) return TrainiereGruppen(datum, *team);

    const bool letzte = IstLetzteEinheitDerWoche(m_pPlan, datum);
    if (letzte) {
        FoerdereFormAutomatisch(*team);
        Wochenabschluss(datum, *team);
    }
    SLeitung leitung;
    if (!m_bWoche) {
        leitung = GetLeitung(*team, datum, -1);
    } else {
        // The staff stays the same throughout a simulated week, so its leadership is worked out
        // once, at the first session that gets here.
        if (!m_oWochenleitung) m_oWochenleitung = GetLeitung(*team, datum, -1);
        leitung = *m_oWochenleitung;
        // The camp depends on the date, so the stored value from the first session must be
        // replaced each time.
        leitung.lager = m_pLager;
    }
    const SRahmen rahmen = GetRahmen(datum, typ, leitung);
    TrainiereKader(datum, *team, typ, leitung, rahmen, letzte && BetreutEinzelne(*team));
}

// Has to mirror the conditions in BetreueZumWochenende. Work added there without a matching
// condition here would be passed over whenever nothing else applies. The goalkeeper coach drops
// out without skill progress because his shift raises nothing but skills.
bool CTraining::BetreutEinzelne(const CTeam& team) const {
    const auto schicht = [](const CTrainer* trainer) { return trainer && trainer->HatSonderschicht(); };
    return team.GetByte34() == kEinSpieler ||
           (m_pPsychologe && m_pPsychologe->GetAufgabe() == Aufgabe::Einzelgespraech) ||
           (!m_bOhneFortschritt && schicht(m_pTorwarttrainer)) || schicht(m_pCotrainer) ||
           schicht(m_pKonditionstrainer);
}

/// What the staff's work with single players has achieved over the week.
void CTraining::BetreueZumWochenende(const CDatum& datum, CTeam& team, CSpieler& spieler, const SLeitung& leitung) {
    if (team.GetWert33() == spieler.GetId() && team.GetByte34() == kEinSpieler)
        FormFoerderung(&spieler, &team, kEinSpieler);

    if (m_pPsychologe && m_pPsychologe->GetAufgabe() == Aufgabe::Einzelgespraech &&
        team.GetVereinObjekt()->GetPsychoEinzelgespraechMit() == spieler.GetId()) {
        // The square is a percentage, and what exceeds 100 becomes a sure point plus a chance of a
        // second. Competence 7 gives 49 percent for one point; 12 gives 144, so one point for
        // certain and 44 percent for another. At exactly 10 the roll itself is certain.
        const int wirkung = m_pPsychologe->GetKompetenz() * m_pPsychologe->GetKompetenz();
        const int sicher = wirkung > 100 ? 1 : 0;
        spieler.SetMotivation(spieler.GetMotivation() + sicher + ZufallProzent(wirkung - 100 * sicher));
    }
    if (!m_bOhneFortschritt && HatSonderschichtMit(m_pTorwarttrainer, spieler) &&
        ZufallProzent(5 * m_pTorwarttrainer->GetKompetenz())) {
        const int faehigkeit = Faehigkeit::kErsteTorwart + Zufall(8);
        spieler.SetFaehigkeitFortschritt(spieler.GetFaehigkeitFortschritt(faehigkeit) + 1, faehigkeit);
    }
    if (HatSonderschichtMit(m_pCotrainer, spieler) && spieler.GetForm() < 100) spieler.SetForm(spieler.GetForm() + 1);
    if (HatSonderschichtMit(m_pKonditionstrainer, spieler)) {
        using enum TrainingsTyp;
        // Both arrays need the same length, since the choice between them below must have one
        // type.
        constexpr std::array kErholung{Gymnastik,    Regeneration, Regeneration, Regeneration, Regeneration,
                                       Regeneration, Schwimmen,    Regeneration, Aerobic,      Regeneration};
        constexpr std::array kAufbau{Gymnastik, Waldlauf, Dauerlauf, Zirkeltraining, Krafttraining,
                                     Dauerlauf, Sprints,  Waldlauf,  Krafttraining,  Waldlauf};
        // The choice is made once, before the first unit, so the freshness and condition changed
        // by these ten units do not switch the list. Equal values lead to the build-up list.
        for (const TrainingsTyp typ : spieler.GetFrische() < spieler.GetKondition() ? kErholung : kAufbau)
            TrainiereSpieler(datum, team, spieler, typ, leitung);
    }
}

void CTraining::BenoteAnalyse(const CTeam& team, TrainingsTyp typ) const {
    const auto hoch = [&](int wert) { return wert * wert * (typ == TrainingsTyp::GenaueGegneranalyse ? wert : 1); };
    // Each roll above the value it is compared with adds one. The two rolls on the coaches' value
    // cannot both do so, as one needs a value below 99 and the other one above 100, so the mark
    // ends between 1 and 3.
    int note = 1;
    if (const CAngestellte* scout = team.GetVereinObjekt()->FindAngestellter(AufgabenTyp::Talentscout)) {
        // From 8 up his four bits read as a negative number.
        const int blick = (scout->GetScoutKompetenzen().potentialeinschaetzung ^ 8) - 8;
        // The comparison is unsigned, so a negative cube counts as a huge number and adds nothing:
        // 9 reads as -7, and its cube -343 lies above any roll.
        note += static_cast<std::uint32_t>(hoch(blick)) < static_cast<std::uint32_t>(Zufall(100));
    }
    int koennen = m_pTrainer && !m_pTrainer->IstAbwesend() ? m_pTrainer->GetAllgemeineTrainingsgestaltung() : 0;
    if (m_pCotrainer && !m_pCotrainer->IstAbwesend()) koennen += m_pCotrainer->GetTaktischeKompetenz();
    // Ability 6 in league class 1 gives 10: squared 100, while the cube 1000 leaves 232 after the
    // remainder.
    const int wert = hoch(std::max(koennen, 1) + 5 - team.GetLigaKlasse()) % 256;
    note += wert < Zufall(100);
    if (wert > 100) note += wert - 100 < Zufall(100);
    m_pUser->m_u8Kennwert13 = static_cast<std::uint8_t>(note);
    m_pUser->MarkChanged();
}

// A player in a run qualifies whatever his form; the others need at least 110. ErmittleFormtief is
// the counterpart, with a crisis or a form of 90 at most.
void CTraining::ErmittleSpitzenform(CUser* user, const std::vector<CSpieler*>& spieler) {
    user->m_viZusatzlisteA = WaehleAuffaellige(spieler, &CSpieler::HatFormLauf, [](int form) { return form >= 110; });
    user->MarkChanged();
}

void CTraining::ErmittleFormtief(CUser* user, const std::vector<CSpieler*>& spieler) {
    user->m_viZusatzlisteB = WaehleAuffaellige(spieler, &CSpieler::HatFormKrise, [](int form) { return form <= 90; });
    user->MarkChanged();
}

void CTraining::TrainiereGruppen(const CDatum& datum, CTeam& team) {
    const CVereinsbestandteileUser* teile = team.GetUserBestandteile();
    if (!teile) return;
    const SLeitung leitung = GetLeitung(team, datum, -1);
    // The club's coaches train its own players: a group that names another, as a savegame may, passes him over, and so
    // does one that names a player by his place among the players, which is another player's as soon as one leaves.
    const CVerein* verein = team.GetVereinObjekt();
    bool letzte = false;
    for (int gruppe = 0; gruppe < ANZAHL_TRAININGSGRUPPEN; ++gruppe) {
        // m_pPlan moves on with each group, so after the loop it is the last group's plan that
        // Wochenabschluss reads.
        m_pPlan = Konkret(teile->GetTrainingsplan(gruppe));
        TrainingsTyp typ =
            m_pPlan ? m_pPlan->GetEinheit(datum.GetWochentagIndex(), datum.GetOrdnung()) : TrainingsTyp::Frei;
        // The standard group has a fixed unit whatever its plan says, even when it has none.
        if (gruppe == CVereinsbestandteileUser::STANDARDGRUPPE) typ = TrainingsTyp::Aufbautraining;
        letzte = letzte || IstLetzteEinheitDerWoche(m_pPlan, datum);
        for (int i = 0; typ != TrainingsTyp::Frei && i < teile->GetAnzahlInGruppe(gruppe); ++i) {
            const int id = teile->GetSpielerInGruppe(gruppe, i);
            if (CSpieler* spieler = Finde<CSpieler>(id);
                spieler && spieler->GetId() == id && verein && verein->KaderMit(*spieler))
                TrainiereSpieler(datum, team, *spieler, typ, leitung);
        }
    }
    // Asking here as well keeps the automatic form care, which has no check of its own, from
    // running again after the week is closed.
    if (letzte && !team.IstWochenabschlussErfolgt()) {
        FoerdereFormAutomatisch(team);
        Wochenabschluss(datum, team);
    }
}

/// What has not been practised fades.
void CTraining::Wochenabschluss(const CDatum& datum, CTeam& team) const {
    // Holds each skill from 1 to 18 once. The order settles which random draw falls to which
    // skill, so another order gives other results from the same sequence.
    constexpr std::array kReihenfolge{1, 2, 8, 10, 3, 5, 6, 4, 7, 9, 15, 11, 13, 14, 18, 12, 16, 17};
    if (team.IstWochenabschlussErfolgt()) return;
    team.SetFlagBit4(true);
    // A null plan counts as no practice, so the level drops then too.
    if (ZaehleEinheitenDerWoche(m_pPlan, TrainingsTyp::Abseitsfalle, datum) == 0)
        team.SetTrainingsstandArt8(team.GetTrainingsstandArt8() - 2);
    if (ZaehleEinheitenDerWoche(m_pPlan, TrainingsTyp::Pressing, datum) == 0)
        team.SetTrainingsstandArt4(team.GetTrainingsstandArt4() - 2);
    // The tactical levels above fade even without skill progress; only the loss of skills is left
    // out.
    if (m_bOhneFortschritt) return;
    for (CSpieler* spieler : Verfuegbare(team, true)) {
        for (const int faehigkeit : kReihenfolge) {
            // Each skill is rolled separately, so a player loses a point in about seven of the 18
            // on average.
            if (ZufallProzent(40))
                spieler->SetFaehigkeitFortschritt(spieler->GetFaehigkeitFortschritt(faehigkeit) - 1, faehigkeit);
        }
    }
}

void CTraining::FormFoerderung(CSpieler* spieler, const CTeam* team, int modus) {
    if (!spieler) {
        for (CSpieler* kandidat : Verfuegbare(*team)) {
            // The search starts from 120, so nobody at or above that is picked, and among equals
            // the first in the list stays.
            if (KommtInFrage(*team, *kandidat, modus) && kandidat->GetForm() < (spieler ? spieler->GetForm() : 120))
                spieler = kandidat;
        }
    }
    // The worse the form, the likelier the help: 90 gives 30 percent, 66 or less is certain, and
    // from 100 up nothing happens. A search that found nobody ends here too.
    if (spieler && spieler->GetForm() < 100 && ZufallProzent(3 * (100 - spieler->GetForm())))
        spieler->SetForm(spieler->GetForm() + 1);
}

int CTraining::GetTorwarttrainerId(const CTeam* team) {
    const CVerein* verein = team->GetVereinObjekt();
    if (!verein) return -1;
    if (const int id = verein->GetAngestellterId(AufgabenTyp::Torwarttrainer); id != -1) return id;
    const CTrainer* chef = verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer);
    // With the head coach away, the assistant's ID is passed on as it is.
    return !chef ? -1 : chef->IstAbwesend() ? verein->GetAngestellterId(AufgabenTyp::Cotrainer) : chef->GetId();
}

void CTraining::Torwarttraining(CTeam* team, int trainerId, const CDatum& datum) {
    // Looks up the staff first, so this can be called on a fresh object.
    Vorbereiten(team);
    TrainiereTorhueter(*team, trainerId, datum);
}

void CTraining::PlaneTorwarttraining(const CDatum& datum, int userId) {
    CUser* user = GetUser(userId);
    const CVerein* verein = user ? user->GetVereinObjekt() : nullptr;
    if (!verein) return;
    // The coming Monday, or the date itself if it is one: Wednesday gives (7 - 2) % 7 = 5 days,
    // Monday 7 % 7 = 0.
    const CDatum montag = datum + (7 - datum.GetWochentagIndex()) % 7;
    CTeam* profis = user->GetProfis();
    // Without a free goalkeeper coach the professionals' own plan has to make room for the units.
    if (profis && !IstFrei(verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Torwarttrainer))) {
        const CWochentrainingsplan* bisher = profis->FindTrainingsplanObjekt(montag.GetKalenderwoche());
        // Works on a copy, or on a new plan if the week has none, so the result must be stored
        // again. What stood on the two evenings is replaced, and the rest of the week stays.
        CWochentrainingsplan plan = bisher ? *bisher : CWochentrainingsplan();
        for (const int tag : {kMontag, kMittwoch}) plan.SetEinheit(kAbendstunde, tag, TrainingsTyp::Torwarttraining);
        profis->SetTrainingsplanDerWoche(plan, montag.GetKalenderwoche());
    }
    // The events are planned in either case, whether or not the professionals' plan was changed.
    for (const int tag : {kMontag, kMittwoch})
        user->Plane<CEreignisTorwarttraining>((montag + tag).MitOrdnung(kAbendstunde), verein->GetId());
}
