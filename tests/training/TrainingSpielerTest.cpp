#include "clubs/Verein.h"
#include "foundation/FileHandler.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Wochentrainingsplan.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using T = TrainingsTyp;

/// A computer club's first team of twenty field players and two goalkeepers, on a Monday.
class Mannschaft : public testing::Test {
protected:
    void SetUp() override {
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        GetLogik()->SetDatum(CDatum(2007, 10, 1));
        CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        m_pTeam = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        m_pTeam->SetVereinId(verein->GetId());
        for (int i = 0; i < 22; ++i) {
            CSpieler* spieler = CSpieler::ErzeugeImRegister();
            spieler->SetMannschaftsteil(i < 2 ? MannschaftsteilTyp::Torwart : MannschaftsteilTyp::Mittelfeld);
            m_pTeam->AddSpieler(spieler, true);
        }
    }
    void TearDown() override {
        Verwaltung<CKader>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CVerein>().Clear();
        CTraining::Freigeben();
    }

    std::vector<CSpieler*> Spieler() const { return m_pTeam->Spieler(); }

    void Setze(int kondition, int frische) {
        for (CSpieler* spieler : Spieler()) {
            spieler->SetKondition(kondition);
            spieler->SetFrische(frische);
        }
    }

    int Summe(const std::function<int(const CSpieler&)>& wert) const {
        int summe = 0;
        for (const CSpieler* spieler : Spieler()) summe += wert(*spieler);
        return summe;
    }

    std::u16string GewaehlteWoche() {
        CTraining::WaehleWochenplan(m_pTeam, Heute(), -1);
        const CWochentrainingsplan* plan = m_pTeam->FindTrainingsplanObjekt(Heute().GetKalenderwoche());
        return plan ? plan->GetName() : u"";
    }

    CTeam* m_pTeam = nullptr;
};

} // namespace

TEST_F(Mannschaft, TheWeekPlanFollowsConditionAndFreshness) {
    for (const auto& [kondition, frische, woche] :
         {std::tuple{54, 70, u"Kondition"}, {60, 54, u"Frische"}, {50, 50, u"Frische"}, {80, 59, u"Frische"}}) {
        Setze(kondition, frische);
        EXPECT_EQ(GewaehlteWoche(), woche) << kondition << "/" << frische;
    }
    // Fit and fresh, with every skill well trained: a week drawn among the special ones.
    Setze(90, 90);
    for (CSpieler* spieler : Spieler())
        for (int faehigkeit = 1; faehigkeit <= 18; ++faehigkeit) spieler->SetFaehigkeitFortschritt(15, faehigkeit);
    const std::set<std::u16string> gezogen = {u"Abseitsfalle",     u"Pressing",      u"Technik",
                                              u"Zweikampf",        u"Schusskraft",   u"Schussgenauigkeit",
                                              u"Spielintelligenz", u"Schnelligkeit", u"Kopfball"};
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(gezogen.contains(GewaehlteWoche()));
}

TEST_F(Mannschaft, AnUntrainedSkillGetsItsWeekAndTheGoalkeepersTheirFocus) {
    Setze(90, 90);
    for (CSpieler* spieler : Spieler()) {
        for (int faehigkeit = 1; faehigkeit <= 18; ++faehigkeit) spieler->SetFaehigkeitFortschritt(12, faehigkeit);
        spieler->SetFaehigkeitFortschritt(11, Faehigkeit::Zweikampf);
        spieler->SetFaehigkeitFortschritt(11, Faehigkeit::Kopfball);
        spieler->SetFaehigkeitFortschritt(11, Faehigkeit::Paraden);
    }
    EXPECT_EQ(GewaehlteWoche(), u"Zweikampf");
    EXPECT_EQ(m_pTeam->GetWert87(), 3);
}

TEST_F(Mannschaft, AComputerTeamsQuickWeekMovesFitnessButNoSkill) {
    Setze(70, 70);
    const int frische = Summe([](const CSpieler& s) { return s.GetFrische(); });
    const int kondition = Summe([](const CSpieler& s) { return s.GetKondition(); });
    CTraining training;
    training.SimuliereWoche(m_pTeam);

    const CWochentrainingsplan* plan = m_pTeam->FindTrainingsplanObjekt((Heute() + 1).GetKalenderwoche());
    ASSERT_NE(plan, nullptr);
    EXPECT_GT(plan->GetAnzahlEinheiten(true), 0);
    EXPECT_NE(Summe([](const CSpieler& s) { return s.GetFrische(); }), frische);
    EXPECT_NE(Summe([](const CSpieler& s) { return s.GetKondition(); }), kondition);
    for (const CSpieler* spieler : Spieler())
        for (int faehigkeit = 1; faehigkeit <= 18; ++faehigkeit)
            EXPECT_EQ(spieler->GetFaehigkeitFortschritt(faehigkeit), 10);
    for (const CSpieler* spieler : Spieler()) {
        EXPECT_GE(spieler->GetFrische(), 1);
        EXPECT_LE(spieler->GetFrische(), 120);
    }
}

TEST_F(Mannschaft, TrainingRaisesTheProgressOfTheSkillsItTrains) {
    Setze(100, 100);
    CWochentrainingsplan plan;
    for (int tag = 0; tag < 5; ++tag) plan.SetEinheit(0, tag, T::Kopfball);
    m_pTeam->SetTrainingsplanDerWoche(plan, Heute().GetKalenderwoche());
    const int kopfball = Summe([](const CSpieler& s) { return s.GetFaehigkeitFortschritt(Faehigkeit::Kopfball); });

    CTraining training;
    training.Vorbereiten(m_pTeam);
    training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(8), T::Kopfball);
    training.TrainiereMannschaft(m_pTeam, (Heute() + 1).MitOrdnung(8), T::Kopfball);
    // Twenty field players, each with about nine chances in ten of a point per unit.
    EXPECT_GT(Summe([](const CSpieler& s) { return s.GetFaehigkeitFortschritt(Faehigkeit::Kopfball); }), kopfball + 25);
    // Goalkeepers train their own skills in a heading session.
    for (const CSpieler* spieler : Spieler())
        if (spieler->IstTorwart()) {
            EXPECT_EQ(spieler->GetFaehigkeitFortschritt(Faehigkeit::Kopfball), 10);
        }
}

TEST_F(Mannschaft, GoalkeeperTrainingTrainsOnlyTheGoalkeepers) {
    CTraining training;
    training.Vorbereiten(m_pTeam);
    for (int i = 0; i < 5; ++i) training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(8), T::Torwarttraining);
    int torwart = 0;
    int feld = 0;
    for (const CSpieler* spieler : Spieler())
        for (int faehigkeit = 1; faehigkeit <= 18; ++faehigkeit)
            (spieler->IstTorwart() ? torwart : feld) += spieler->GetFaehigkeitFortschritt(faehigkeit) - 10;
    EXPECT_GT(torwart, 0);
    EXPECT_EQ(feld, 0);
}

TEST_F(Mannschaft, RecoveryNeverInjuresAndFreshensUp) {
    Setze(100, 40);
    CTraining training;
    training.Vorbereiten(m_pTeam);
    for (int i = 0; i < 200; ++i) training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(13), T::Regeneration);
    for (const CSpieler* spieler : Spieler()) {
        EXPECT_FALSE(spieler->IstVerletzt());
        EXPECT_GT(spieler->GetFrische(), 100);
    }
}

TEST_F(Mannschaft, OutsideALeagueThePreSeasonWeekDecidesFitness) {
    GetLogik()->SetDatum(CDatum(2007, 7, 16)); // three calendar weeks after that of 1 July
    CTraining::KonditionFrischeOhneLiga(m_pTeam);
    for (const CSpieler* spieler : Spieler()) {
        EXPECT_GE(spieler->GetKondition(), 67);
        EXPECT_LE(spieler->GetKondition(), 79);
        EXPECT_GE(spieler->GetFrische(), 33);
        EXPECT_LE(spieler->GetFrische(), 39);
    }
}

TEST_F(Mannschaft, TheDailyFormDriftLiftsLowForm) {
    for (CSpieler* spieler : Spieler()) spieler->SetForm(50);
    for (int tag = 0; tag < 30; ++tag)
        for (CSpieler* spieler : Spieler()) CTraining::TaeglicheFormschwankung(spieler);
    EXPECT_GT(Summe([](const CSpieler& s) { return s.GetForm(); }), 50 * 22);
}
