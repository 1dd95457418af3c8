// The ready-made training weeks, the choice among them, and the week of a computer team.

#include <map>

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/IdIndex.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Verletzung.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "world/Saisonkalender.h"

namespace {

/// In the order of Trainingswoche.
constexpr std::array kWochendateien{"Trainingswochen\\Kondition.xml",        "Trainingswochen\\Frische.xml",
                                    "Trainingswochen\\Abseitsfalle.xml",     "Trainingswochen\\Abwehrverhalten.xml",
                                    "Trainingswochen\\GemischteWoche.xml",   "Trainingswochen\\Technik.xml",
                                    "Trainingswochen\\Pressing.xml",         "Trainingswochen\\Konterspiel.xml",
                                    "Trainingswochen\\Standards.xml",        "Trainingswochen\\Zweikampf.xml",
                                    "Trainingswochen\\Schusskraft.xml",      "Trainingswochen\\Schussgenauigkeit.xml",
                                    "Trainingswochen\\Spielintelligenz.xml", "Trainingswochen\\Schnelligkeit.xml",
                                    "Trainingswochen\\Kopfball.xml",         "Trainingswochen\\LeichteKondition.xml",
                                    "Trainingswochen\\BrutaleKondition.xml", "Trainingswochen\\Viererkette.xml",
                                    "Trainingswochen\\Strafwoche.xml",       "Trainingswochen\\Passen.xml"};

using Wochen = std::array<std::optional<CWochentrainingsplan>, kWochendateien.size()>;
constinit TDauerhaft<Wochen> g_Wochen;

/// The weeks that make up for a neglected skill; of equally neglected ones the first.
constexpr std::array kFeldfaehigkeiten{
    Faehigkeit::Technik,          Faehigkeit::Zweikampf,     Faehigkeit::Schusskraft, Faehigkeit::Schussgenauigkeit,
    Faehigkeit::Spielintelligenz, Faehigkeit::Schnelligkeit, Faehigkeit::Kopfball};
constexpr std::array kFaehigkeitswochen{Trainingswoche::Technik,          Trainingswoche::Zweikampf,
                                        Trainingswoche::Schusskraft,      Trainingswoche::Schussgenauigkeit,
                                        Trainingswoche::Spielintelligenz, Trainingswoche::Schnelligkeit,
                                        Trainingswoche::Kopfball};
constexpr std::array kTorwartfaehigkeiten{Faehigkeit::Ballsicherheit, Faehigkeit::Reflexe, Faehigkeit::Paraden,
                                          Faehigkeit::Herauslaufen, Faehigkeit::Lufthoheit};

std::vector<CSpieler*> Verfuegbare(const CTeam& team, MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner) {
    std::vector<CSpieler*> spieler;
    team.GetVerfuegbareSpieler(spieler, false);
    if (teil != MannschaftsteilTyp::Keiner)
        std::erase_if(spieler, [&](const CSpieler* s) { return s->GetMannschaftsteil() != teil; });
    return spieler;
}

template <class Wert>
int Schnitt(const std::vector<CSpieler*>& spieler, Wert wert) {
    int summe = 0;
    for (const CSpieler* s : spieler) summe += std::invoke(wert, s);
    return spieler.empty() ? 0 : summe / static_cast<int>(spieler.size());
}

int Fortschritt(const std::vector<CSpieler*>& spieler, int faehigkeit) {
    return Schnitt(spieler, [&](const CSpieler* s) { return s->GetFaehigkeitFortschritt(faehigkeit); });
}

/// The index of the skill with the least progress, if that is below 12.
template <std::size_t N>
std::optional<std::size_t> Vernachlaessigte(const std::vector<CSpieler*>& spieler,
                                            const std::array<FaehigkeitTyp, N>& faehigkeiten) {
    if (spieler.empty()) return std::nullopt;
    // Every skill's sum from one walk over the players.
    std::array<int, N> summen{};
    for (const CSpieler* s : spieler) {
        for (std::size_t i = 0; i < N; ++i) summen[i] += s->GetFaehigkeitFortschritt(faehigkeiten[i]);
    }
    std::optional<std::size_t> wahl;
    int grenze = 12;
    for (std::size_t i = 0; i < N; ++i) {
        const int fortschritt = summen[i] / static_cast<int>(spieler.size());
        if (fortschritt >= grenze) continue;
        grenze = fortschritt;
        wahl = i;
    }
    return wahl;
}

/// The week's focus for the team's available players.
Trainingswoche WaehleWoche(const CTeam& team, const std::vector<CSpieler*>& spieler, const CTaktik* taktik) {
    constexpr int kErschoepft = 55;
    constexpr int kTopfit = 80;
    int kondition = 0;
    int frische = 0;
    for (const CSpieler* s : spieler) {
        kondition += s->GetKondition();
        frische += s->GetFrische();
    }
    if (!spieler.empty()) {
        kondition /= static_cast<int>(spieler.size());
        frische /= static_cast<int>(spieler.size());
    }
    const Trainingswoche fitness = kondition >= frische ? Trainingswoche::Frische : Trainingswoche::Kondition;
    if (kondition < kErschoepft || frische < kErschoepft) return fitness;
    // A lambda, not the member pointer: through the pointer each call of the virtual getter reads the player's
    // vtable pointer, a line of him that nothing else in his training week reads.
    if (Schnitt(team.GetTop18(), [](const CSpieler* s) { return s->GetFrische(); }) < kErschoepft ||
        frische + 20 < kondition)
        return Trainingswoche::Frische;
    if (const auto index = Vernachlaessigte(spieler, kFeldfaehigkeiten)) return kFaehigkeitswochen[*index];
    if (taktik && taktik->GetAbseitsfalle() && team.GetDefensivwert() < 51) return Trainingswoche::Abseitsfalle;
    if (taktik && taktik->GetDrangphase() != 0 && team.GetOffensivwert() < 60) return Trainingswoche::Pressing;
    if (kondition < kTopfit || frische < kTopfit) return fitness;
    const int los = Zufall(2 + kFaehigkeitswochen.size());
    return los == 0 ? Trainingswoche::Abseitsfalle : los == 1 ? Trainingswoche::Pressing : kFaehigkeitswochen[los - 2];
}

/// The day's change of form: the first of the chances that comes up decides. Each chance is drawn, and worked out,
/// only when the ones before it have not come up.
int LoseFormaenderung(int form, int k, int e) {
    const auto los = [](int prozent) { return ZufallProzent(prozent); };
    // clang-format off
    if (form < 55)  return los(14 * (k + 1) + 3 * e) ? 3 : los((5 - k) * (8 - e)) ? 0 : los(2 * k) ? -1 : 1;
    if (form < 70)  return los(11 * (k + 1) + 3 * e) ? 3 : los((6 - k) * (8 - e)) ? 0 : los(2 * k) ? -1 : 1;
    if (form < 85)  return los(9 * k + 9 + 2 * e) ? 3 : los((6 - k) * (9 - e)) ? 0 : los(2 * k) ? -1 : 1;
    if (form < 95)  return los(8 * k + 3 * e + 16) ? 2 : los((7 - k) * (9 - e)) ? 0 : los(3 * k) ? -1 : 1;
    if (form < 100) return los(6 * k + 2 * e) ? 2 : los(5 * k + 4 * e + 15) ? 1 : los(5 * k + 4 * e + 15) ? -1 : 0;
    if (form >= 105 && form < 120) return los(9 * k) ? -2 : los(3 * k) ? 2 : los(7 * k) ? -1 : los(4 * k) ? 1 : 0;
    return los(6 * k) ? -2 : los(6 * k) ? 2 : los(3 * k) ? -1 : los(3 * k) ? 1 : 0;
    // clang-format on
}

/// The calendar week under which a plan chosen for the date's week is kept; a 53rd week keeps it as the first.
int Planwoche(const CDatum& datum) {
    const int woche = datum.GetKalenderwoche();
    return woche > 52 ? 1 : woche;
}

/// The ready-made week, read from its file at the first ask.
const CWochentrainingsplan& Vorlage(Trainingswoche woche) {
    std::optional<CWochentrainingsplan>& vorlage = g_Wochen.wert[Zahl(woche)];
    if (!vorlage) vorlage.emplace().ImportXML(kWochendateien[Zahl(woche)]);
    return *vorlage;
}

} // namespace

void CTraining::LadeWoche(Trainingswoche woche, CWochentrainingsplan& plan) { plan = Vorlage(woche); }

void CTraining::Freigeben() { g_Wochen.wert = {}; }

int CTraining::DurchschnittFortschritt(const CTeam* team, int faehigkeit, MannschaftsteilTyp teil) {
    return Fortschritt(Verfuegbare(*team, teil), faehigkeit);
}

void CTraining::WaehleWochenplan(CTeam* team, const CDatum& datum, int userId) {
    WaehleWochenplan(team, datum, userId, Verfuegbare(*team));
}

CWochentrainingsplan& CTraining::WaehleWochenplan(CTeam* team, const CDatum& datum, int userId,
                                                  std::vector<CSpieler*> verfuegbar) {
    const CUser* user = userId == -1 ? nullptr : GetUser(userId);
    // Choosing the week changes nobody's availability: the goalkeepers are those of the same list.
    const CWochentrainingsplan& plan = Vorlage(WaehleWoche(*team, verfuegbar, user ? &user->m_Taktik : nullptr));
    std::erase_if(verfuegbar, [](const CSpieler* s) { return s->GetMannschaftsteil() != MannschaftsteilTyp::Torwart; });
    if (const auto index = Vernachlaessigte(verfuegbar, kTorwartfaehigkeiten))
        team->SetWert87(kTorwartfaehigkeiten[*index] - Faehigkeit::kLetzteFeld);
    // Copied straight into the team's plan of that week.
    CWochentrainingsplan& gesetzt = team->SetTrainingsplanDerWoche(plan, Planwoche(datum));
    if (team->GetFlagBit0()) gesetzt.SetSonderkennung(true);
    return gesetzt;
}

void CTraining::SimuliereWoche(CTeam* team) {
    m_bOhneFortschritt = true;
    const CDatum erster = Heute() + 1;
    Vorbereiten(team);
    m_vecWochenkader.clear();
    m_vecWochenEifer.clear();
    m_vecWochenBereit.clear();
    m_vecVerletzte.clear();
    team->GetVerfuegbareSpieler(m_vecWochenkader, m_vecWochenBereit);
    // Their zeal, read next, and their progress, which the choice of the week sums, lie apart from what the list of
    // available players has just read.
    for (const CSpieler* spieler : m_vecWochenkader) {
        spieler->HoleEiferVor();
        spieler->HoleFortschrittVor();
    }
    for (const CSpieler* spieler : m_vecWochenkader) m_vecWochenEifer.push_back(spieler->GetTrainingseifer());
    m_bWoche = true;
    m_oWochenleitung.reset();
    // The plan just chosen, which the team holds as its plan of that week until it is replaced or the plans are
    // cleared: the sessions do neither.
    CWochentrainingsplan* gewaehlt = &WaehleWochenplan(team, erster, -1, m_vecWochenkader);
    const int gewaehlteWoche = Planwoche(erster);
    // The day's plan, as GetEinheitFuerDatum finds it for each of its hours: the hour changes neither the calendar
    // week nor the team's plans, which the sessions only read; so a day of the same calendar week as the day before
    // has the same plan.
    int planwoche = -1;
    CWochentrainingsplan* plan = nullptr;
    for (int tag = 0; tag < 5; ++tag) {
        CDatum datum = erster + tag;
        if (const int kalenderwoche = datum.GetKalenderwoche(); kalenderwoche != planwoche) {
            plan = kalenderwoche == gewaehlteWoche ? gewaehlt : team->FindTrainingsplanObjekt(kalenderwoche);
            planwoche = kalenderwoche;
        }
        const int wochentag = datum.GetWochentagIndex();
        for (const int stunde : CWochentrainingsplan::kStunden) {
            datum.SetOrdnung(stunde);
            m_pPlan = plan;
            const TrainingsTyp* typ = plan ? &plan->GetEinheit(wochentag, stunde) : nullptr;
            if (typ && *typ != TrainingsTyp::Frei) TrainiereMannschaft(team, datum, *typ);
        }
        SammleKader(*team);
        for (std::size_t i = 0; i < m_vecWochenkader.size(); ++i)
            TaeglicheFormschwankung(m_vecWochenkader[i], m_vecWochenEifer[i]);
    }
    // The staff is the one looked up at the start of the week.
    if (const int trainerId = GetTorwarttrainerId(team); trainerId != -1) {
        TrainiereTorhueter(*team, trainerId, erster + 1);
        TrainiereTorhueter(*team, trainerId, erster + 3);
    }
    m_bWoche = false;
    m_oWochenleitung.reset();
    m_vecWochenkader.clear();
    m_vecWochenEifer.clear();
    m_vecWochenBereit.clear();
    m_vecVerletzte.clear();
}

void CTraining::KonditionFrischeOhneLiga(CTeam* team) {
    int pokale = 0;
    for (const CPokal* pokal : Verwaltung<CPokal>()) pokale += pokal->IstTeilnehmer(team->GetId());
    KonditionFrischeOhneLiga(team, pokale);
}

int CTraining::ZaehlePokalteilnahmen(const CTeam& team) {
    if (!m_Pokalteilnahmen) {
        TIdIndex<std::uint16_t, 0>& anzahl = m_Pokalteilnahmen.emplace();
        // The last competition that counted each team, so that one listing a team twice counts it once.
        CIdIndex zuletzt;
        int nummer = 0;
        for (const CPokal* pokal : Verwaltung<CPokal>()) {
            for (const int id : pokal->GetTeilnehmerIds()) {
                if (zuletzt.Get(id) == nummer) continue;
                zuletzt.Set(id, nummer);
                anzahl.Set(id, static_cast<std::uint16_t>(anzahl.Get(id) + 1));
            }
            ++nummer;
        }
    }
    return m_Pokalteilnahmen->Get(team.GetId());
}

void CTraining::KonditionFrischeOhneLiga(CTeam* team, int pokale) {
    // In percent, for the six weeks of preparation from 1 July on.
    constexpr std::array kKondition{60, 75, 95, 120, 110, 105};
    constexpr std::array kFrische{95, 85, 70, 60, 80, 95};
    // Each competition that lists the team takes five from the base.
    const int basis = 56 - 5 * pokale;
    const auto woche = static_cast<std::size_t>(Heute().GetKalenderwoche() -
                                                GetTransferfensterWoche(TransferfensterGrenze::SommerBeginn));
    const bool vorbereitung = woche < kKondition.size();
    // Read in place: setting condition and freshness changes no squad. The players lie apart in memory, so all of
    // them are asked for before the first is set.
    const std::vector<CSpieler*>& kader = team->GefundeneSpieler();
    for (const CSpieler* spieler : kader) spieler->HoleKonditionVor();
    for (CSpieler* spieler : kader) {
        spieler->SetKondition((basis + Zufall(11)) * (vorbereitung ? kKondition[woche] : 100) / 100);
        spieler->SetFrische((basis + Zufall(11)) * (vorbereitung ? kFrische[woche] : 100) / 100);
    }
}

void CTraining::WoechentlicheVerletzung(CTeam* team) {
    // Read in place: only the last step, after the choice, changes anything, and it changes no squad.
    const std::vector<CSpieler*>& kader = team->GefundeneSpieler();
    const auto verletzt = [](const CSpieler* s) { return s->GetVerletzungWertC() != -1; };
    if (kader.empty() || Zaehle(kader, verletzt) >= 3) return;
    CSpieler* spieler = nullptr;
    for (int versuch = 0; versuch < 10 && (!spieler || verletzt(spieler)); ++versuch)
        spieler = kader[Zufall(static_cast<std::uint32_t>(kader.size()))];
    if (verletzt(spieler) || !ZufallProzent(21)) return;
    int typ = -1;
    while (typ == -1) {
        const int gruppe = Zufall(6);
        const int ursache = Zufall(10);
        typ = CVerletzung::WaehleTyp(ursache, gruppe, false);
    }
    spieler->Verletzen(typ, 1, false);
}

void CTraining::TaeglicheFormschwankung(CSpieler* spieler) {
    if (spieler->HatFormKrise() || spieler->HatFormLauf()) return;
    TaeglicheFormschwankung(spieler, spieler->GetTrainingseifer());
}

void CTraining::TaeglicheFormschwankung(CSpieler* spieler, int eifer) {
    if (spieler->HatFormKrise() || spieler->HatFormLauf()) return;
    if (const int um = LoseFormaenderung(spieler->GetForm(), spieler->GetKonstanz(), eifer))
        spieler->SetForm(spieler->GetForm() + um);
}

void CTraining::PsychologeWoche(CTeam* team) {
    const CVerein* verein = team->GetVereinObjekt();
    const CAngestellte* psychologe = verein ? verein->FindAngestellter(AufgabenTyp::Psychologe) : nullptr;
    if (!psychologe || psychologe->GetAufgabe() != Aufgabe::Gruppengespraeche) return;
    if (team->GetDisziplin() < 5 && ZufallProzent(psychologe->GetKompetenz())) team->AendereDisziplin(1);
    if (team->GetStimmung() > 10 && ZufallProzent(psychologe->GetKompetenz())) team->AendereStimmung(-1);
    if (team->GetStimmung() < 4 && ZufallProzent(psychologe->GetKompetenz())) team->AendereStimmung(1);
}
