#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "foundation/FileHandler.h"
#include "foundation/Gleitzahl.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "training/Trainerpruefung.h"
#include "training/Training.h"
#include "training/Trainingslager.h"
#include "training/Wochentrainingsplan.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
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
        m_pTeam = Konkret(verein->GetProfis()) ? Konkret(verein->GetProfis())
                                               : static_cast<CTeam*>(verein->ErzeugeKader(KaderTyp::Profis));
        ASSERT_EQ(m_pTeam->GetVereinObjekt(), verein);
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

namespace {

/// The same squad, now run by a human manager who books camps.
class Lager : public Mannschaft {
protected:
    void SetUp() override {
        Mannschaft::SetUp();
        m_pVerein = m_pTeam->GetVereinObjekt();
        m_pUser = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
        AddUserId(m_pUser->GetId());
        m_pVerein->SetUser(m_pUser->GetId());
        m_pVerein->SetzeBitsetBit(VereinsBit::IstComputer, false);
        m_pVerein->SetVereinsbestandteileUserId(
            Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>())->GetId());
        ASSERT_TRUE(CTrainingslager::LadeRegionen(m_vAngebote));
    }
    void TearDown() override {
        EntferneUserId(m_pUser->GetId());
        Verwaltung<CAngestellte>().Clear();
        Verwaltung<CTrainingslager>().Clear();
        Verwaltung<CVereinsbestandteileUser>().Clear();
        Mannschaft::TearDown();
    }

    bool HatMail(const std::string& key) const {
        for (int i = 0; i < m_pUser->GetAnzahlEMails(); ++i)
            if (m_pUser->GetEMail(i)->GetKey() == key) return true;
        return false;
    }

    /// The offer with the surest effect on form.
    const CTrainingslager& FormAngebot() const {
        const CTrainingslager* bestes = m_vAngebote.front().get();
        std::uint32_t chance = 0;
        for (const auto& angebot : m_vAngebote)
            for (const STrainingslagerEffekt& effekt : angebot->GetEffekte())
                if (effekt.m_eCode == STrainingslagerEffekt::Code::Form && effekt.m_iModifikator > 0 &&
                    effekt.m_u32Chance > chance) {
                    bestes = angebot.get();
                    chance = effekt.m_u32Chance;
                }
        return *bestes;
    }

    CVerein* m_pVerein = nullptr;
    CUser* m_pUser = nullptr;
    std::vector<std::unique_ptr<CTrainingslager>> m_vAngebote;
};

} // namespace

TEST_F(Lager, ABookedCampIsChargedMailedAndWorksAtItsEnd) {
    for (CSpieler* spieler : Spieler()) spieler->SetForm(60);
    const std::int64_t vorher = GetFinanzen(m_pVerein)->GetKontostand();
    CTrainingslager* lager = FormAngebot().Buchen(m_pTeam->GetId(), Heute(), Heute() + 7);
    ASSERT_NE(lager, nullptr);
    EXPECT_LT(GetFinanzen(m_pVerein)->GetKontostand(), vorher);
    EXPECT_TRUE(HatMail("EMAIL_TRAININGSLAGER_BUCHUNG"));
    EXPECT_EQ(m_pTeam->FindTrainingslager(Heute() + 3), lager);

    lager->Beginn();
    EXPECT_TRUE(HatMail("EMAIL_TRAININGSLAGER_BEGINN"));
    EXPECT_NE(lager->GetMomentaufnahme(), nullptr);
    lager->Ende();
    EXPECT_TRUE(HatMail("EMAIL_TRAININGSLAGER_ENDE"));
    EXPECT_GT(Summe([](const CSpieler& s) { return s.GetForm(); }), 60 * 22);
}

// A front end asks for the cost of any stay it likes: one too long for 32 bits costs their largest value, never a
// sum wrapped round to a bargain or a credit.
TEST_F(Lager, TheCostOfAStayIsPlayersTimesPriceTimesTheDaysBetween) {
    const CTrainingslager& angebot = FormAngebot();
    const std::int64_t proTag = std::int64_t{22} * angebot.GetPreisProTag();
    ASSERT_GT(proTag, 0);
    const CDatum von(1900, 1, 1);
    const CDatum bis(9000, 1, 1);
    ASSERT_GT(proTag * (bis - von - 1), std::numeric_limits<std::int32_t>::max());
    for (const auto& [ab, an, kosten] : {std::tuple{Heute(), Heute() + 7, proTag * 6},
                                         {Heute(), Heute() + 1, std::int64_t{0}},
                                         {von, bis, std::int64_t{std::numeric_limits<std::int32_t>::max()}}})
        EXPECT_EQ(angebot.BerechneAufenthaltskosten(m_pTeam->GetId(), ab, an), kosten) << an - ab << " days";
}

// A camp's effect adds its modifier to the value, which its setter keeps in range: a modifier of a savegame or an
// offers' file at the end of the 32 bits takes the value to the end of its range, not round to the other end.
TEST_F(Lager, AnEffectAtTheLimitOfItsNumberTakesTheValueToTheEndOfItsRange) {
    using Code = STrainingslagerEffekt::Code;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    CTrainingslager* gebucht = FormAngebot().Buchen(m_pTeam->GetId(), Heute(), Heute() + 7);
    ASSERT_NE(gebucht, nullptr);
    // Tag, offer, two dates and nine numbers; then the count of the effects, the effects and the snapshot flag.
    const Bytes satz = Gespeichert(*gebucht);
    constexpr std::size_t kKopf = 65;
    ASSERT_EQ(satz.size(), kKopf + 8 + 12 * gebucht->GetEffekte().size());
    CSpieler* spieler = Spieler().front();
    struct SFall {
        Code code;
        std::int32_t um;
        std::function<int()> lies;
        int erwartet;
    };
    const SFall kFaelle[] = {
        {Code::Stimmung, kMax, [&] { return m_pTeam->GetStimmung(); }, 12},
        {Code::Stimmung, kMin, [&] { return m_pTeam->GetStimmung(); }, 1},
        {Code::Disziplin, kMax, [&] { return m_pTeam->GetDisziplin(); }, 12},
        {Code::Form, kMax, [&] { return spieler->GetForm(); }, 125},
        {Code::Kondition, kMax, [&] { return spieler->GetKondition(); }, 120},
        {Code::Frische, kMin, [&] { return spieler->GetFrische(); }, 1},
    };
    for (const SFall& fall : kFaelle) {
        Bytes bytes(satz.begin(), satz.begin() + kKopf);
        for (const std::uint32_t zahl :
             {1u, static_cast<std::uint32_t>(fall.code), static_cast<std::uint32_t>(fall.um), 100u, 0u})
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(zahl >> (8 * i)));
        CLesestrom strom(bytes);
        const CTrainingslager lager(&strom);
        ASSERT_TRUE(strom.Ok());
        m_pTeam->SetStimmung(6);
        m_pTeam->SetDisziplin(6);
        Setze(60, 60);
        for (CSpieler* s : Spieler()) s->SetForm(100);
        lager.WendeEffekteAn();
        EXPECT_EQ(fall.lies(), fall.erwartet) << static_cast<int>(fall.code) << " " << fall.um;
    }
}

// A bonus player from the amateurs trains with the first team, which his training injuries are held against: the
// guard of thirteen fit players counts the first team's squad, not his own three-man one, and the manager hears of
// the injury as of any first-team player's.
TEST_F(Lager, ABonusPlayerIsInjuredInTrainingAsAPlayerOfTheTeamHeTrainsWith) {
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    CSpieler* bonus = nullptr;
    for (int i = 0; i < 3; ++i) {
        bonus = CSpieler::ErzeugeImRegister();
        bonus->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
        amateure->AddSpieler(bonus, true);
    }
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(m_pVerein);
    teile->SetVereinId(m_pVerein->GetId());
    teile->AddBonusspieler(bonus->GetId());
    std::vector<CSpieler*> verfuegbar;
    m_pTeam->GetVerfuegbareSpieler(verfuegbar, false);
    ASSERT_TRUE(std::ranges::find(verfuegbar, bonus) != verfuegbar.end());

    CTraining training;
    training.Vorbereiten(m_pTeam);
    // A hard game: one unit in 198 ends with an injury.
    for (int i = 0; i < 5000 && !bonus->IstVerletzt(); ++i)
        training.TrainiereSpieler(Heute().MitOrdnung(13), m_pTeam, bonus, T::HartesTrainingsspiel);
    EXPECT_TRUE(bonus->IstVerletzt());
    EXPECT_TRUE(HatMail("VERLETZUNG_SPIELER_EMAIL"));
}

TEST_F(Lager, AShortStayHasNoEffectsAndAnEmptyOneIsRefused) {
    for (CSpieler* spieler : Spieler()) spieler->SetForm(60);
    EXPECT_EQ(FormAngebot().Buchen(m_pTeam->GetId(), Heute(), Heute()), nullptr);
    EXPECT_EQ(FormAngebot().Buchen(m_pTeam->GetId(), Heute() + 2, Heute()), nullptr);
    CTrainingslager* lager = FormAngebot().Buchen(m_pTeam->GetId(), Heute(), Heute() + 4);
    ASSERT_NE(lager, nullptr);
    lager->Ende();
    EXPECT_EQ(Summe([](const CSpieler& s) { return s.GetForm(); }), 60 * 22);
}

// The manager's queue takes no event dated before the hour that the clock has reached: a stay from an hour of today
// that has gone by begins at the hour the clock stands at, and ends on its last day.
TEST_F(Lager, AStayFromAnHourOfTodayGoneByBeginsNow) {
    GetLogik()->SetDatum(Heute().MitOrdnung(10));
    const CTrainingslager* lager = FormAngebot().Buchen(m_pTeam->GetId(), Heute().MitOrdnung(9), Heute() + 7);
    ASSERT_NE(lager, nullptr);
    const std::vector<CEreignis*> ereignisse = m_pUser->GetEigeneEreignisseVonTyp(EreignisTyp::Trainingslager);
    ASSERT_EQ(ereignisse.size(), 2u);
    EXPECT_EQ(ereignisse[0]->GetDatum(), Heute());
    EXPECT_EQ(ereignisse[1]->GetDatum(), Heute() + 7);
    EXPECT_TRUE(lager->IstAktiv(Heute()));
}

TEST_F(Lager, TheFitnessProgrammeGoesIntoThePlanOfEachDaysWeek) {
    const auto fitness = std::find_if(m_vAngebote.begin(), m_vAngebote.end(),
                                      [](const auto& a) { return a->GetProgramm() == LagerProgramm::Kondition; });
    ASSERT_NE(fitness, m_vAngebote.end());
    // From a Friday to the Thursday after: the arrival day is free, then Saturday and Sunday, then the programme.
    const CDatum freitag = Heute() + 4;
    ASSERT_NE((*fitness)->Buchen(m_pTeam->GetId(), freitag, freitag + 6), nullptr);
    const CWochentrainingsplan* erste = m_pTeam->FindTrainingsplanObjekt(freitag.GetKalenderwoche());
    const CWochentrainingsplan* zweite = m_pTeam->FindTrainingsplanObjekt((freitag + 3).GetKalenderwoche());
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->GetKennwert(), 10u);
    const std::array<std::array<T, 2>, 3> programm{
        {{T::Gymnastik, T::Waldlauf}, {T::Dauerlauf, T::Zirkeltraining}, {T::Krafttraining, T::Dauerlauf}}};
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_EQ(zweite->GetEinheit(tag, 0), programm[tag][0]) << tag;
        EXPECT_EQ(zweite->GetEinheit(tag, 1), programm[tag][1]) << tag;
    }
    // Arrival and weekend write nothing into the first week.
    EXPECT_TRUE(!erste || erste->GetKennwert() != 10u);
}

TEST_F(Lager, TheQuestionAboutTheClubIsAnsweredFromTheWorld) {
    m_pUser->SetVereinId(m_pVerein->GetId());
    std::filesystem::create_directories("fragen");
    std::ofstream("fragen/1 spielstand.txt", std::ios::binary)
        << "01  1\r\n02 Wie viele Torhueter?\r\n03 ANZAHL_TORHUETER\r\n04 ANZAHL_TORHUETER +/- 1\r\n"
           "05 ANZAHL_TORHUETER +/- 3\r\n06 ANZAHL_MITTELFELDSPIELER\r\n";
    const CTrainerpruefung pruefung;
    STrainerpruefungFrage frage;
    ASSERT_TRUE(pruefung.ErzeugeSpielstandFrage(m_pUser->GetId(), frage));
    EXPECT_EQ(frage.m_eKategorie, FragenKategorie::Spielstand);
    EXPECT_EQ(frage.m_u8Breit, 15);
    std::multiset<std::u16string> antworten;
    for (const auto& antwort : frage.m_aacAntworten)
        antworten.insert(std::u16string(reinterpret_cast<const char16_t*>(antwort.data())));
    EXPECT_EQ(antworten, (std::multiset<std::u16string>{u"2", u"1", u"5", u"20"}));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(frage.m_aacAntworten[frage.m_u8Richtig].data())), u"2");

    // A club without an assistant coach cannot answer this question, so no question can be asked.
    std::ofstream("fragen/1 spielstand.txt", std::ios::binary)
        << "01  1\r\n02 Wer ist Ihr Co-Trainer?\r\n03 NAME_COTRAINER\r\n04 ZUFALLSNAME\r\n05 ZUFALLSNAME\r\n"
           "06 ZUFALLSNAME\r\n";
    const CTrainerpruefung ohne;
    STrainerpruefungFrage leer;
    EXPECT_TRUE(ohne.ErzeugeSpielstandFrage(m_pUser->GetId(), leer));
    EXPECT_EQ(leer.m_eKategorie, FragenKategorie::Keine);
    std::filesystem::remove_all("fragen");
}

// An answer shifted by an offset at either end of an int shows the number the rule gives, or fails where the shifted
// value fits neither way: a division (or a table place, by the same offset) shifted in 32 bits wrapped round into a
// value that passed the test.
TEST_F(Lager, AnOffsetAtTheEndOfAnIntShiftsTheDivisionWithoutWrapping) {
    m_pUser->SetVereinId(m_pVerein->GetId());
    SDBLiga datensatz;
    datensatz.m_u8Stufe = 0;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(datensatz);
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    liga->AddTeam(amateure);

    // The first line of each block names the right answer, the other three the wrong ones.
    const auto antworten = [&](const std::string& zeile) {
        std::filesystem::create_directories("fragen");
        std::ofstream("fragen/1 spielstand.txt", std::ios::binary)
            << "01  1\r\n02 Frage\r\n03 " << zeile << "\r\n04 " << zeile << "\r\n05 " << zeile << "\r\n06 " << zeile
            << "\r\n";
        const CTrainerpruefung pruefung;
        STrainerpruefungFrage frage;
        EXPECT_TRUE(pruefung.ErzeugeSpielstandFrage(m_pUser->GetId(), frage));
        std::filesystem::remove_all("fragen");
        if (frage.m_eKategorie != FragenKategorie::Spielstand) return std::u16string(u"-");
        return std::u16string(reinterpret_cast<const char16_t*>(frage.m_aacAntworten[0].data()));
    };
    const std::u16string ohneFrage = u"-";
    const auto zahl = [](std::int64_t wert) {
        const std::string text = std::to_string(wert);
        return std::u16string(text.begin(), text.end());
    };
    struct SFall {
        std::string zeile;
        std::u16string erwartet;
    };
    const SFall kFaelle[] = {
        // The first division: 1 - N is not above 0 and 1 + N is above 5; 1 - (-2^31) is above 0.
        {"LIGA_AMATEURE +/- 2147483647", ohneFrage},
        {"LIGA_AMATEURE +/- -2147483648", zahl(std::int64_t{1} + 2147483648)},
        {"LIGA_AMATEURE +/- 4", u"5"},
        {"LIGA_AMATEURE +/- 5", ohneFrage},
        {"LIGA_AMATEURE", u"1"},
    };
    for (const SFall& fall : kFaelle) EXPECT_EQ(antworten(fall.zeile), fall.erwartet) << fall.zeile;
    Verwaltung<CLiga>().Clear();
}

// A crowded pitch scales a loss by ((n - 20)^2 / 3 + 100) x value x 0.01 + 0.5, truncated: the single-precision
// hundredth lies a little below a hundredth, so a product ending in 50 gives the lower whole number.
TEST(Trainingsverlust, ACrowdedPitchScalesTheLossWithTheSinglePrecisionHundredth) {
    struct SFall {
        int wert;
        int teilnehmer;
        int erwartet;
    };
    constexpr SFall kFaelle[] = {
        {30, 30, 40},   // 133 x 30 = 3,990: 39.9 + 0.5
        {50, 22, 50},   // 101 x 50 = 5,050: 50.5 less a trace, + 0.5
        {50, 30, 66},   // 133 x 50 = 6,650
        {49, 22, 49},   // 4,949
        {150, 21, 150}, // 100 x 150
        {50, 20, 50},   // twenty players or fewer leave the value
        {-150, 22, -150},
    };
    for (const SFall& fall : kFaelle)
        EXPECT_EQ(CTraining::ImGedraenge(fall.wert, fall.teilnehmer), fall.erwartet)
            << fall.wert << " " << fall.teilnehmer;
}

// The loss is worked out in whole numbers; it must be the number that the product in extended precision gives, for
// every crowd a unit can hold and for values up to those whose product no longer fits an int and wraps.
TEST(Trainingsverlust, TheWholeNumberFormGivesTheExtendedPrecisionResult) {
    const auto erweitert = [](int wert, int teilnehmer) {
        const int zuViele = teilnehmer - 20;
        return (SGleitzahl((zuViele * zuViele / 3 + 100) * wert) * 0.01f + 0.5f).Ganzzahl();
    };
    for (int teilnehmer = 21; teilnehmer <= 255; ++teilnehmer) {
        for (int wert = -1000; wert <= 1000; ++wert) {
            ASSERT_EQ(CTraining::ImGedraenge(wert, teilnehmer), erweitert(wert, teilnehmer))
                << wert << " " << teilnehmer;
        }
        for (const int wert : {std::numeric_limits<int>::min(), -200001, -116029, 116029, 116030, 200001,
                               std::numeric_limits<int>::max()})
            ASSERT_EQ(CTraining::ImGedraenge(wert, teilnehmer), erweitert(wert, teilnehmer))
                << wert << " " << teilnehmer;
    }
}

// An injury comes once in factor x base units, the product formed exactly and truncated. A camp divides the base
// of 600 or 400 by its factor and stores the quotient in single precision, a little below the true one: times the
// factor that undoes it, the product lies just below a whole number, which a single-precision product rounds up to.
TEST(Trainingsverletzung, TheRiskIsOneInTheExactProductOfFactorAndBase) {
    struct SFall {
        float faktor;
        float basis;
        std::uint32_t einerVon;
    };
    const SFall kFaelle[] = {
        {1.0f, 600.0f, 600},
        {1.1f, 600.0f, 660},                 // a training court: 660.0000143
        {1.2f, 600.0f / 1.2f, 599},          // the week's protection in a camp of the best equipment
        {1.1f, 600.0f / 1.1f, 599},          // a training court in a camp of the second class
        {0.33f * 0.75f, 600.0f / 1.1f, 134}, // a hard game in the evening unit, in that camp
        {2.0f * 1.2f, 400.0f / 1.2f, 799},   // swimming, protected, in winter, in the best camp
        {0.0f, 600.0f, 0},
    };
    for (const SFall& fall : kFaelle)
        EXPECT_EQ(CTraining::EinerVon(fall.faktor, fall.basis), fall.einerVon) << fall.faktor << " x " << fall.basis;
}

// The boost lifts every player's form by 3 while it is fresh and lowers the mood for sure once it is worn (the fourth
// of a season and later); a season's count at the top of its byte stays worn, where one more would count as none.
TEST_F(Mannschaft, TheFormBoostWearsOffWithItsCountAndTheCountStopsAtTheTopOfItsByte) {
    for (const auto& [bisher, danach, stimmungWeniger] :
         {std::tuple{0, 1, 0}, std::tuple{3, 4, 1}, std::tuple{254, 255, 1}, std::tuple{255, 255, 1}}) {
        SCOPED_TRACE(bisher);
        for (CSpieler* spieler : Spieler()) spieler->SetForm(60);
        m_pTeam->SetStimmung(8);
        m_pTeam->SetByte36(static_cast<std::uint8_t>(bisher));
        m_pTeam->SetFlagBit1(true);
        CTrainingslager::FormSchub(m_pTeam);
        EXPECT_EQ(m_pTeam->GetByte36(), danach);
        EXPECT_EQ(m_pTeam->GetStimmung(), 8 - stimmungWeniger);
        EXPECT_FALSE(m_pTeam->GetFlagBit1());
        if (bisher == 0) {
            EXPECT_EQ(Summe([](const CSpieler& s) { return s.GetForm(); }), 63 * 22);
        }
    }
}

// A manager's counts of player-units by kind of training stop at the top of their 16 bits.
TEST_F(Lager, TheManagersCountsOfTrainedUnitsStopAtTheTopOfTheirBits) {
    CTraining training;
    training.Vorbereiten(m_pTeam);
    CSpieler* spieler = Spieler().back();
    for (const auto& [typ, zaehler] :
         {std::pair{T::Straftraining, &m_pUser->m_au16Zaehler[0]}, std::pair{T::Waldlauf, &m_pUser->m_au16Zaehler[2]},
          std::pair{T::Kopfball, &m_pUser->m_au16WerteA[0]}, std::pair{T::Pressing, &m_pUser->m_au16WerteA[1]}}) {
        SCOPED_TRACE(static_cast<int>(typ));
        for (const auto& [vorher, nachher] : {std::pair{5, 6}, std::pair{65534, 65535}, std::pair{65535, 65535}}) {
            *zaehler = static_cast<std::uint16_t>(vorher);
            spieler->SetKondition(100);
            spieler->SetFrische(100);
            training.TrainiereSpieler(Heute().MitOrdnung(13), m_pTeam, spieler, typ);
            EXPECT_EQ(*zaehler, nachher);
        }
    }
}

// A player called up from the amateurs, or put in a training group, who leaves the club's amateurs is no longer
// listed for the first team nor trained in a group: the club would train and field a player of another club.
TEST_F(Lager, APlayerWhoLeavesTheAmateursLeavesTheFirstTeamsListAndTheTrainingGroups) {
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    m_pTeam->SetTeamTyp(TeamTyp::UserProfis);
    amateure->SetTeamTyp(TeamTyp::UserAmateure);
    CSpieler* bonus = CSpieler::ErzeugeImRegister();
    bonus->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    amateure->AddSpieler(bonus, true);
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(m_pVerein);
    teile->SetVereinId(m_pVerein->GetId());
    teile->AddBonusspieler(bonus->GetId());
    teile->AddZuTrainingsgruppe(1, bonus->GetId());
    const auto listet = [&] {
        std::vector<CSpieler*> verfuegbar;
        m_pTeam->GetVerfuegbareSpieler(verfuegbar, false);
        return std::ranges::find(verfuegbar, bonus) != verfuegbar.end();
    };
    ASSERT_TRUE(listet());
    ASSERT_EQ(teile->GetAnzahlInGruppe(1), 1);

    amateure->RemoveSpieler(bonus, true);
    EXPECT_FALSE(listet());
    EXPECT_EQ(teile->GetAnzahlBonusspieler(), 0);
    EXPECT_EQ(teile->GetAnzahlInGruppe(1), 0);
}

// A player called up to the first team is one player in each list of a squad: the first team lists its own players
// and then those called up, the amateurs theirs and then those called up, and one who is both is listed once.
TEST_F(Lager, ACalledUpPlayerIsListedOnceInEachSquadsList) {
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    CSpieler* amateur = CSpieler::ErzeugeImRegister();
    amateur->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    amateure->AddSpieler(amateur, true);
    CSpieler* eigener = Spieler().back();
    eigener->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(m_pVerein);
    teile->SetVereinId(m_pVerein->GetId());
    teile->AddBonusspieler(amateur->GetId());
    teile->AddBonusspieler(eigener->GetId());
    ASSERT_EQ(teile->GetAnzahlBonusspieler(), 2);

    const auto einmal = [](const std::vector<CSpieler*>& liste, const CSpieler* spieler) {
        return std::ranges::count(liste, spieler) == 1;
    };
    for (CTeam* team : {m_pTeam, amateure}) {
        SCOPED_TRACE(team == m_pTeam ? "first team" : "amateurs");
        for (const MannschaftsteilTyp teil : {MannschaftsteilTyp::Keiner, MannschaftsteilTyp::Sturm}) {
            const std::vector<CSpieler*> liste = team->GetSpielerListe(teil);
            EXPECT_EQ(std::set(liste.begin(), liste.end()).size(), liste.size());
            EXPECT_TRUE(einmal(liste, amateur));
            std::vector<int> ids;
            team->GetSpielerIds(ids, teil);
            EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
        }
    }
    EXPECT_TRUE(einmal(m_pTeam->GetSpielerListe(), eigener));
    for (const bool alle : {true, false}) {
        std::vector<CSpieler*> verfuegbar;
        m_pTeam->GetVerfuegbareSpieler(verfuegbar, alle);
        EXPECT_TRUE(einmal(verfuegbar, amateur) && einmal(verfuegbar, eigener)) << alle;
        EXPECT_EQ(std::set(verfuegbar.begin(), verfuegbar.end()).size(), verfuegbar.size()) << alle;
    }
}

// A club's squads are worth their players' market values, each player once: one called up to the first team is still
// one player of his amateurs, and his call-up adds nothing to the club's value on the stock market.
TEST_F(Lager, ACallUpLeavesTheSquadsValueOnTheStockMarketAsItWas) {
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    CSpieler* amateur = Spieler().back();
    m_pTeam->RemoveSpieler(amateur, true);
    amateure->AddSpieler(amateur, true);
    ASSERT_GT(amateur->GetMarktwert(true, 0), 0);
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(m_pVerein);
    teile->SetVereinId(m_pVerein->GetId());
    NSpielkern_dll::CBoerse* boerse = NSpielkern_dll::CBoerse::Boersengang(m_pVerein->GetId());
    ASSERT_NE(boerse, nullptr);
    const std::uint64_t wert = boerse->BerechneKaderwert();
    teile->AddBonusspieler(amateur->GetId());
    ASSERT_EQ(teile->GetAnzahlBonusspieler(), 1);
    EXPECT_EQ(boerse->BerechneKaderwert(), wert);
    boerse->Entfernen();
}

// Call-ups and training groups that name a player of another club, as a savegame may, or one of the club's own players
// by his place among the players, neither list him for the first team nor train him; the club's own players named by
// their IDs in the same group train.
TEST_F(Lager, CallUpsAndGroupsNamingAnotherClubsPlayerOrAPlacePassHimOver) {
    CSpieler* fremder = CSpieler::ErzeugeImRegister();
    fremder->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    CTeam* amateure = Konkret(m_pVerein->GetAmateure())
                          ? Konkret(m_pVerein->GetAmateure())
                          : static_cast<CTeam*>(m_pVerein->ErzeugeKader(KaderTyp::Amateure));
    CSpieler* amateur = CSpieler::ErzeugeImRegister();
    amateur->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    amateure->AddSpieler(amateur, true);
    CSpieler* eigener = Spieler().back();
    const auto platz = [](const CSpieler* spieler) {
        int n = 0;
        for (const CSpieler* s : Verwaltung<CSpieler>()) {
            if (s == spieler) return n;
            ++n;
        }
        return -1;
    };
    ASSERT_EQ(Finde<CSpieler>(platz(amateur)), amateur);
    ASSERT_NE(platz(amateur), amateur->GetId());
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(m_pVerein);
    teile->SetVereinId(m_pVerein->GetId());
    const auto listet = [&](const CSpieler* spieler) {
        std::vector<CSpieler*> verfuegbar;
        m_pTeam->GetVerfuegbareSpieler(verfuegbar, false);
        return std::ranges::find(verfuegbar, spieler) != verfuegbar.end();
    };
    for (const auto& [berufen, gelistet] :
         {std::pair{fremder->GetId(), false}, {platz(amateur), false}, {amateur->GetId(), true}}) {
        teile->AddBonusspieler(berufen);
        EXPECT_EQ(listet(berufen == fremder->GetId() ? fremder : amateur), gelistet) << berufen;
        teile->RemoveBonusspieler(berufen);
    }

    CWochentrainingsplan kopfball;
    for (int tag = 0; tag < CWochentrainingsplan::kTage; ++tag)
        for (int einheit = 0; einheit < CWochentrainingsplan::kEinheitenProTag; ++einheit)
            kopfball.SetEinheit(einheit, tag, T::Kopfball);
    teile->SetTrainingsplan(1, kopfball);
    for (const auto& [gruppe, einheiten] : {std::pair{std::vector{fremder->GetId()}, 0},
                                            {std::vector{fremder->GetId(), eigener->GetId()}, 1},
                                            {std::vector{platz(eigener)}, 0}}) {
        teile->ClearTrainingsgruppen();
        for (const int id : gruppe) teile->AddZuTrainingsgruppe(1, id);
        m_pUser->m_au16WerteA[0] = 0;
        CTraining training;
        training.Vorbereiten(m_pTeam);
        training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(8), T::Gruppentraining);
        EXPECT_EQ(m_pUser->m_au16WerteA[0], einheiten);
    }
}

namespace {

/// A staff member of that post, taken on by the club.
template <class Rolle = CTrainer>
Rolle* Stelle(CVerein& verein, AufgabenTyp typ) {
    auto* angestellter = static_cast<Rolle*>(ErzeugeLeerenAngestellten(typ));
    verein.AddAngestellten(angestellter);
    return angestellter;
}

} // namespace

// With the head coach away somebody free must lead the session: the assistant, or, when he is on a shift with one
// player, the goalkeeper coach for the keepers' session and the fitness coach for a forest run or a recovery. A session
// that nobody leads is called off, and the first one of the week costs the team a point of discipline.
TEST_F(Lager, WithTheHeadCoachAwayASessionNeedsAFreeCoachToLeadIt) {
    struct SFall {
        const char* name;
        bool cotrainer, schicht, torwarttrainer, konditionstrainer;
        T typ;
        bool findetStatt;
    };
    for (const SFall& fall :
         {SFall{"nobody", false, false, true, true, T::Torwarttraining, false},
          SFall{"a free assistant", true, false, false, false, T::Taktiktraining, true},
          SFall{"the assistant on a shift", true, true, true, true, T::Taktiktraining, false},
          SFall{"the keepers with their coach", true, true, true, false, T::Torwarttraining, true},
          SFall{"a run with the fitness coach", true, true, false, true, T::Waldlauf, true},
          SFall{"a recovery with the fitness coach", true, true, false, true, T::Regeneration, true},
          SFall{"a run without the fitness coach", true, true, true, false, T::Waldlauf, false}}) {
        SCOPED_TRACE(fall.name);
        std::vector<CAngestellte*> stab;
        CTrainer* chef = Stelle(*m_pVerein, AufgabenTyp::Trainer);
        chef->SetAbwesend(true);
        stab.push_back(chef);
        if (fall.cotrainer) {
            CTrainer* cotrainer = Stelle(*m_pVerein, AufgabenTyp::Cotrainer);
            cotrainer->SetSonderschicht(fall.schicht);
            stab.push_back(cotrainer);
        }
        if (fall.torwarttrainer) stab.push_back(Stelle(*m_pVerein, AufgabenTyp::Torwarttrainer));
        if (fall.konditionstrainer) stab.push_back(Stelle(*m_pVerein, AufgabenTyp::Konditionstrainer));
        m_pTeam->SetDisziplin(8);
        m_pUser->m_u8WocheA = 0;
        m_pUser->m_u8WocheB = 0;

        CTraining training;
        training.Vorbereiten(m_pTeam);
        for (int einheit = 0; einheit < 2; ++einheit)
            training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(8), fall.typ);
        EXPECT_EQ(m_pUser->m_u8WocheA, 2);
        EXPECT_EQ(m_pUser->m_u8WocheB, fall.findetStatt ? 0 : 1);
        EXPECT_EQ(m_pTeam->GetDisziplin(), fall.findetStatt ? 8 : 7);
        for (CAngestellte* angestellter : stab) m_pVerein->EntferneAngestellten(angestellter, false);
    }
}

// The end of the week, in the last session after which no unit trains, runs once a week: a bonus that the week did
// not practise before today falls by 2 but not below 1. The psychologist's talk partner gains motivation in each such
// session, for sure from a psychologist of competence 10 and with one more point on a chance of 21 in a hundred from
// one of 11.
TEST_F(Lager, TheWeeksLastSessionEndsTheWeekOnce) {
    const CDatum freitagabend = (Heute() + 4).MitOrdnung(18);
    CWochentrainingsplan plan;
    plan.SetEinheit(0, 1, T::Abseitsfalle);   // Tuesday morning
    plan.SetEinheit(2, 4, T::Taktiktraining); // Friday evening, the last unit
    m_pTeam->SetTrainingsplanDerWoche(plan, freitagabend.GetKalenderwoche());
    m_pTeam->SetTrainingsstandArt4(5);
    m_pTeam->SetTrainingsstandArt8(10);
    const auto sitzung = [&] {
        CTraining training;
        training.Vorbereiten(m_pTeam);
        training.TrainiereMannschaft(m_pTeam, freitagabend, T::Taktiktraining);
    };
    // Pressing was never practised; the offside trap was, on Tuesday.
    for (const int erwartet : {3, 1, 1}) {
        m_pTeam->NeueWoche();
        sitzung();
        sitzung();
        EXPECT_EQ(m_pTeam->GetTrainingsstandArt4(), erwartet);
        EXPECT_EQ(m_pTeam->GetTrainingsstandArt8(), 10);
    }

    auto* psychologe = Stelle<CAngestellte>(*m_pVerein, AufgabenTyp::Psychologe);
    psychologe->SetAufgabe(Aufgabe::Einzelgespraech);
    CSpieler* partner = Spieler().back();
    m_pVerein->SetPsychoEinzelgespraechMit(partner->GetId());
    for (const auto& [kompetenz, hoechstens] : {std::pair{10, 1}, std::pair{11, 2}}) {
        SCOPED_TRACE(kompetenz);
        psychologe->SetKompetenzDirekt(kompetenz);
        std::map<int, int> gewinne;
        for (int woche = 0; woche < 200; ++woche) {
            partner->SetMotivation(80);
            sitzung();
            ++gewinne[partner->GetMotivation() - 80];
        }
        EXPECT_EQ(gewinne[1] + (hoechstens == 2 ? gewinne[2] : 0), 200);
        if (hoechstens == 2) {
            EXPECT_GT(gewinne[2], 20);
            EXPECT_LT(gewinne[2], 65);
        }
    }
}

// The form analysis names the players of a run of form and, where they are fewer than three, others drawn among
// those of form 110 or more; the low-form list likewise those of form 90 or less. Three at most each.
TEST_F(Lager, TheFormAnalysisNamesThreePlayersAtMost) {
    std::vector<CSpieler*> spieler = Spieler();
    for (CSpieler* s : spieler) s->SetForm(100);
    spieler[3]->SetForm(112);
    spieler[4]->SetForm(110);
    std::set<int> tief;
    for (std::size_t i = 10; i < 14; ++i) {
        spieler[i]->SetForm(spieler[i]->GetForm() - 10 - static_cast<int>(i) % 2);
        tief.insert(spieler[i]->GetId());
    }
    CTraining training;
    training.Vorbereiten(m_pTeam);
    training.TrainiereMannschaft(m_pTeam, Heute().MitOrdnung(8), T::Formanalyse);

    EXPECT_EQ(std::set<int>(m_pUser->m_viZusatzlisteA.begin(), m_pUser->m_viZusatzlisteA.end()),
              (std::set<int>{spieler[3]->GetId(), spieler[4]->GetId()}));
    EXPECT_EQ(m_pUser->m_viZusatzlisteA.size(), 2u);
    ASSERT_EQ(m_pUser->m_viZusatzlisteB.size(), 3u);
    for (const int id : m_pUser->m_viZusatzlisteB) EXPECT_TRUE(tief.contains(id)) << id;
    EXPECT_EQ(std::set<int>(m_pUser->m_viZusatzlisteB.begin(), m_pUser->m_viZusatzlisteB.end()).size(), 3u);
}

// A psychologist at team work, and no other, steadies a team once a week: competence 100 lifts a discipline below 5
// and brings a mood above 10 down, for sure.
TEST_F(Lager, ThePsychologistsTeamWorkSteadiesTheTeam) {
    auto* psychologe = Stelle<CAngestellte>(*m_pVerein, AufgabenTyp::Psychologe);
    psychologe->SetKompetenzDirekt(100);
    for (const auto& [aufgabe, disziplin, stimmung] :
         {std::tuple{Aufgabe::Gruppengespraeche, 5, 10}, std::tuple{Aufgabe::Einzelgespraech, 4, 11}}) {
        psychologe->SetAufgabe(aufgabe);
        m_pTeam->SetDisziplin(4);
        m_pTeam->SetStimmung(11);
        CTraining::PsychologeWoche(m_pTeam);
        EXPECT_EQ(m_pTeam->GetDisziplin(), disziplin);
        EXPECT_EQ(m_pTeam->GetStimmung(), stimmung);
    }
}
