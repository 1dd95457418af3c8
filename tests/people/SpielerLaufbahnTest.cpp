#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Verhandlung.h"
#include "economy/Vereinskapital.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/AufAbwertung.h"
#include "people/Spieler.h"
#include "people/SpielerGehalt.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "spielkern/IVerhandlung.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/SpielerReferenz.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "support/Managerverein.h"
#include "teams/Finanzlage.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

const CDatum kHeute(2007, 8, 15);

/// Players of an empty world: no clubs, no countries, no managers.
class Laufbahn : public testing::Test {
protected:
    void SetUp() override { GetLogik()->SetDatum(kHeute); }
    void TearDown() override {
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerSperre>().Clear();
        Verwaltung<CVerletzung>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        CSpielerReferenz::Freigeben();
        g_Sync = {};
    }

    static void Heute(const CDatum& datum) { GetLogik()->SetDatum(datum); }

    static CSpieler& Neu() { return *CSpieler::ErzeugeImRegister(); }

    /// A midfielder with every skill at that value.
    static CSpieler& Feldspieler(int wert) {
        CSpieler& spieler = Neu();
        spieler.SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        for (int k = 1; k <= 10; ++k) spieler.SetFaehigkeit(k, wert);
        spieler.BerechnePositionsstaerken();
        return spieler;
    }

    /// A player who is deletable and free since that day.
    static CSpieler& Verwaist(const CDatum& seit) {
        CSpieler& spieler = Neu();
        spieler.SetAngestelltSeit(seit.GetJulianisch());
        spieler.SetKannGeloeschtWerdenFlag(true);
        return spieler;
    }

    static CSpielerVertrag& Vertrag(CSpieler& spieler, std::uint32_t gehalt, int tage) {
        CSpielerVertrag* vertrag = CSpielerVertrag::Create();
        vertrag->SetGrundgehalt(gehalt);
        vertrag->SetDatumBis(kHeute.GetJulianisch() + static_cast<std::uint32_t>(tage));
        spieler.SetVertragHauptId(vertrag->GetId());
        return *vertrag;
    }
};

} // namespace

// The week.

TEST_F(Laufbahn, AGoalkeepersBaseStrengthFollowsHisGoalkeepingSkillsAndHisTeamPart) {
    // The weighted mean of skills 11 to 18 (weights 16, 12, 16, 12, 8, 4, 4, 8 tenths), to the nearest half.
    CSpieler& spieler = Neu();
    spieler.SetMannschaftsteil(MannschaftsteilTyp::Torwart);
    constexpr std::array<int, 8> kWerte{12, 10, 8, 10, 6, 14, 2, 9};
    for (int i = 0; i < 8; ++i) spieler.SetFaehigkeit(Faehigkeit::kErsteTorwart + i, kWerte[i]);
    EXPECT_EQ(spieler.GetGrundStaerke(), 9.5f); // 744 tenths
    spieler.SetFaehigkeit(Faehigkeit::kErsteTorwart, 15);
    EXPECT_EQ(spieler.GetGrundStaerke(), 10.0f); // 792

    // Moved out of goal he is weighed by his field skills; his goalkeeping skills still count when he goes back.
    spieler.SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    for (int k = Faehigkeit::kErsteFeld; k <= Faehigkeit::kLetzteFeld; ++k) spieler.SetFaehigkeit(k, 7);
    EXPECT_EQ(spieler.GetGrundStaerke(), Feldspieler(7).GetGrundStaerke());
    spieler.SetFaehigkeit(Faehigkeit::kErsteTorwart + 1, 4);
    spieler.SetMannschaftsteil(MannschaftsteilTyp::Torwart);
    EXPECT_EQ(spieler.GetGrundStaerke(), 9.0f); // 720
    EXPECT_EQ(spieler.GetBestePosition(), IdealpositionTyp::Torwart);
}

TEST_F(Laufbahn, EveryWeekTheFormHistoryMovesOnAndHighFormFades) {
    CSpieler& hundert = Neu();
    hundert.SetForm(100);
    CSpieler& hoch = Neu();
    hoch.SetForm(115);
    for (int woche = 0; woche < 3; ++woche) hundert.WochenAbschluss();
    EXPECT_EQ(hundert.GetForm(), 100);
    const auto verlauf = hundert.GetFormLetzte12Wochen();
    EXPECT_EQ(verlauf[9], 100);
    EXPECT_EQ(verlauf[11], 100);
    EXPECT_EQ(verlauf[8], 0);

    // (115 - 100)^2 = 225: two certain steps and one with a chance of 25 in 100.
    hoch.WochenAbschluss();
    EXPECT_TRUE(hoch.GetForm() == 112 || hoch.GetForm() == 113) << int(hoch.GetForm());
    EXPECT_EQ(hoch.GetFormLetzte12Wochen()[11], hoch.GetForm());
}

TEST_F(Laufbahn, PrivateMoraleDriftsBackToAHundred) {
    CSpieler& froh = Neu();
    froh.SetPrivateMoral(104);
    CSpieler& traurig = Neu();
    traurig.SetPrivateMoral(96);
    froh.WochenAbschluss();
    traurig.WochenAbschluss();
    EXPECT_EQ(froh.GetPrivateMoral(), 103);
    EXPECT_EQ(traurig.GetPrivateMoral(), 97);
}

TEST_F(Laufbahn, WeeksWithoutAMatchCountOnPastWhatTheirByteHoldsAsTheMostItHolds) {
    // A player who never plays, as a third goalkeeper may not for years: every weekly close counts one more week, and
    // only a match starts the count again.
    CSpieler& spieler = Neu();
    for (int woche = 1; woche <= 300; ++woche) {
        CSpieler::WochenAbschlussAlle();
        ASSERT_EQ(spieler.GetWochenNichtGespielt(), std::min(woche, 255)) << "week " << woche;
    }
    spieler.SetLetzterEinsatz(90, 300, false);
    EXPECT_EQ(spieler.GetWochenNichtGespielt(), 0);
    CSpieler::WochenAbschlussAlle();
    EXPECT_EQ(spieler.GetWochenNichtGespielt(), 1);
}

TEST_F(Laufbahn, AnAbsenceCountsDownByAWeekAndEndsAtNoughtWithNoneLeft) {
    // Away with so many weeks left: the weeks left and whether he is still away after the weekly close. Away with none
    // left, his count goes below nought: that too ends the absence, and leaves none.
    struct SFall {
        int wochen, danach;
        bool abwesend;
    };
    for (const SFall fall : {SFall{3, 2, true}, SFall{1, 0, false}, SFall{0, 0, false}}) {
        CSpieler& spieler = Neu();
        spieler.SetAusfallzeit(fall.wochen);
        spieler.SetAbwesenheit(Anwesenheit::Abwesend);
        spieler.WochenAbschluss();
        EXPECT_EQ(spieler.GetAusfallzeit(), fall.danach) << fall.wochen << " weeks";
        EXPECT_EQ(spieler.PruefeAnwesenheit(Anwesenheit::Abwesend), fall.abwesend) << fall.wochen << " weeks";
    }
}

TEST_F(Laufbahn, ASuspensionOfOneWeekLastsTwoWeeklyRuns) {
    CSpieler& spieler = Neu();
    CSpielerSperre* sperre = CSpielerSperre::Create();
    sperre->InitArt(SperrGeltung::Keine, -1, SperrGrund::Keiner, 1, -1);
    const std::int32_t id = sperre->GetId();
    spieler.AddSperre(sperre);
    spieler.WochenAbschluss();
    ASSERT_EQ(spieler.GetAnzahlSperren(), 1);
    EXPECT_EQ(Finde<CSpielerSperre>(id)->GetArt(), 0);
    spieler.WochenAbschluss();
    EXPECT_EQ(spieler.GetAnzahlSperren(), 0);
    EXPECT_EQ(Finde<CSpielerSperre>(id), nullptr);
}

TEST_F(Laufbahn, TheWeekChangeKeepsLastWeeksFitnessAndLetsAnOffenceExpireAfterFourWeeks) {
    CSpieler& spieler = Neu();
    spieler.SetFrische(100);
    spieler.SetKondition(90);
    spieler.SetGedopt(true);
    spieler.Disziplinarstrafe(1, 5, 0);
    ASSERT_NE(spieler.GetDisziplinarVerstoss(), nullptr);

    Heute(kHeute + 28);
    spieler.Wochenwechsel();
    EXPECT_EQ(spieler.GetFitnessVorwoche(), 105);
    EXPECT_NE(spieler.GetDisziplinarVerstoss(), nullptr);
    Heute(kHeute + 29);
    spieler.Wochenwechsel();
    EXPECT_EQ(spieler.GetDisziplinarVerstoss(), nullptr);
    EXPECT_EQ(spieler.GetWochenInterneSperre(), 0);
}

TEST_F(Laufbahn, AnExpiringOffenceOfGradeTwoIsDrawnForEvenWithoutATeam) {
    // Grade 2 lowers the team's mood on one draw in two, grade 1 never draws: the grade-2 week uses exactly one
    // number more, team or none.
    const auto zahlNachDerWoche = [](int grad, int weitere) {
        Heute(kHeute);
        CSpieler& spieler = Neu();
        spieler.SetKondition(90);
        spieler.SetFrische(90);
        spieler.Disziplinarstrafe(grad, 5, 0);
        Heute(kHeute + 29);
        GetRandom()->Seed(77);
        spieler.Wochenwechsel();
        EXPECT_EQ(spieler.GetDisziplinarVerstoss(), nullptr);
        for (int i = 0; i < weitere; ++i) GetRandom()->Rand();
        return GetRandom()->Rand();
    };
    const std::uint32_t nachGradEins = zahlNachDerWoche(1, 1);
    EXPECT_EQ(zahlNachDerWoche(2, 0), nachGradEins);
}

TEST_F(Laufbahn, AnOffenceOfGradeThreeProposesTwentyMatchesPartlyTurnedIntoMoney) {
    CSpieler& spieler = Neu();
    spieler.Disziplinarstrafe(3, 5, 0);
    const SDisziplinarVerstoss& verstoss = spieler.GetLetzterVerstoss();
    // Without a league the unit is (5 - 5 - 0)^2 x 100 = 0; still every match is either kept or turned into money.
    EXPECT_LE(verstoss.iSpiele, 20);
    EXPECT_EQ(verstoss.iGeldstrafe, 0);
    // A lower grade while one is current keeps the higher.
    spieler.Disziplinarstrafe(1, 7, 2);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eGrad, 3);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eVerstoss, 7);
}

// Injuries.

TEST_F(Laufbahn, AnInjuryIsRecordedAndOnlyLongOnesStayInTheHistory) {
    CSpieler& spieler = Neu();
    spieler.Verletzen(12, 0, false); // 7 weeks
    EXPECT_TRUE(spieler.IstVerletzt());
    EXPECT_TRUE(spieler.GetVerletzungsHistorie().empty());
    EXPECT_TRUE(spieler.WarDieseSaisonSchonVerletzt());
    const std::int32_t erste = GetLogik()->GetVerletzungDesSpielers(spieler.GetId());

    // A new injury replaces the old one without the bookkeeping of a healed injury.
    spieler.Verletzen(15, 0, false); // 12 weeks
    const std::int32_t zweite = GetLogik()->GetVerletzungDesSpielers(spieler.GetId());
    EXPECT_NE(zweite, erste);
    EXPECT_EQ(Finde<CVerletzung>(erste), nullptr);
    EXPECT_EQ(spieler.GetLetzteVerletzung(), -1);
    ASSERT_EQ(spieler.GetVerletzungsHistorie().size(), 1u);
    EXPECT_EQ(spieler.GetVerletzungsHistorie()[0].typ, 15);
    EXPECT_EQ(spieler.GetVerletzungRestwochen(), 12);

    spieler.BeendeVerletzung();
    EXPECT_FALSE(spieler.IstVerletzt());
    EXPECT_EQ(spieler.GetLetzteVerletzung(), 15);
    EXPECT_EQ(spieler.GetDauerLetzteVerletzung(), 12);
}

TEST_F(Laufbahn, AManagerWhoNeverVisitedHisLongInjuredPlayerHearsOfItOnceHeHasBeenAtTheClubOverFourWeeks) {
    // Started weeks count whole: 28 days are 4 weeks, 29 days 5.
    struct SFall {
        int tageImVerein;
        int typ; // 43: 12 weeks, 3: 3 weeks
        bool besucht;
        TeamTyp teamTyp;
        bool mail;
    };
    const SFall faelle[] = {
        {29, 43, false, TeamTyp::UserProfis, true},  {400, 43, false, TeamTyp::UserProfis, true},
        {28, 43, false, TeamTyp::UserProfis, false}, {0, 43, false, TeamTyp::UserProfis, false},
        {400, 43, true, TeamTyp::UserProfis, false}, {400, 43, false, TeamTyp::Computer, false},
        {400, 3, false, TeamTyp::UserProfis, false},
    };
    for (const SFall& fall : faelle) {
        SManagerverein club;
        club.Erzeuge(kHeute);
        club.user->SetAngestelltSeit(kHeute.GetJulianisch() - static_cast<std::uint32_t>(fall.tageImVerein));
        CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        team->SetVereinId(club.verein->GetId());
        team->SetTeamTyp(fall.teamTyp);
        CSpieler& spieler = Neu();
        spieler.SetzeTeamIdDirekt(team->GetId());
        spieler.Verletzen(fall.typ, 0, false);
        if (fall.besucht) spieler.GetVerletzungObjekt()->MerkeBesuch();

        spieler.BeendeVerletzung();
        int mails = 0;
        for (std::int32_t i = 0; i < club.user->GetAnzahlEMails(); ++i) {
            const IEMail* mail = club.user->GetEMail(i);
            if (mail->GetKey() != "EMAIL_FEEDBACK_VERLETZUNG_KEIN_BESUCH") continue;
            ++mails;
            EXPECT_EQ(mail->GetAbsenderId(), spieler.GetId());
            EXPECT_EQ(mail->GetFlag(), 1u);
            ASSERT_EQ(mail->GetParameterAnzahl(), 3u);
            EXPECT_EQ(mail->GetParameter(0).m_eTyp, EMailParameterTyp::Nachname);
            EXPECT_EQ(mail->GetParameter(1).m_eTyp, EMailParameterTyp::SpielerVorname);
            EXPECT_EQ(mail->GetParameter(2).m_eTyp, EMailParameterTyp::SpielerNachname);
        }
        EXPECT_EQ(mails, fall.mail ? 1 : 0) << fall.tageImVerein << " days, type " << fall.typ;
        // Whatever the mail, the player is no longer injured.
        EXPECT_EQ(GetLogik()->GetVerletzungDesSpielers(spieler.GetId()), -1);
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CVerletzung>().Clear();
        Verwaltung<CKader>().Clear();
        club.Abbauen();
    }
}

TEST_F(Laufbahn, TheAbsenceIsTheLongerOfTheStoredOneAndTheInjury) {
    CSpieler& spieler = Neu();
    spieler.SetAusfallzeit(5);
    spieler.Verletzen(3, 0, false); // 3 weeks
    EXPECT_EQ(spieler.GetAusfallzeit(), 5);
    spieler.Verletzen(43, 0, false); // 12 weeks
    EXPECT_EQ(spieler.GetAusfallzeit(), 12);
}

TEST_F(Laufbahn, AShortInjuryHealsAtTheWeeklyPassOnceItsWeeksAreOver) {
    CSpieler& spieler = Neu();
    spieler.SetKondition(60);
    spieler.SetFrische(60);
    spieler.Verletzen(2, 0, false); // 2 weeks, no after-care
    Heute(kHeute + 13);
    CVerletzung::Wochenwechsel(false);
    EXPECT_TRUE(spieler.IstVerletzt());
    Heute(kHeute + 14);
    CVerletzung::Wochenwechsel(true);
    EXPECT_FALSE(spieler.IstVerletzt());
    EXPECT_EQ(Verwaltung<CVerletzung>().GetAnzahl(), 0);
    // The weekly treatment costs condition and freshness.
    EXPECT_EQ(spieler.GetKondition(), 58);
    EXPECT_EQ(spieler.GetLetzteVerletzung(), 2);
}

TEST_F(Laufbahn, AWeakPlayerAfterALongInjuryBuildsUpFitnessFirst) {
    CSpieler& spieler = Neu();
    spieler.SetKondition(30);
    spieler.SetFrische(60);
    spieler.Verletzen(24, 0, false); // torn ligament, 7 weeks
    Heute(kHeute + 49);
    CVerletzung::Wochenwechsel(true);
    ASSERT_NE(spieler.GetVerletzungObjekt(), nullptr);
    EXPECT_TRUE(spieler.HatKreuzbandriss());
    EXPECT_EQ(spieler.GetDatumLetzteSchwereVerletzung(), kHeute.GetJulianisch());
    EXPECT_EQ(spieler.GetVerletzungObjekt()->GetStadium(), VerletzungsStadium::Aufbautraining);
}

// Links and leaving the world.

TEST_F(Laufbahn, SuspensionsAreListedAsOftenAsAddedAndUnknownOnesAreNotRemoved) {
    CSpieler& spieler = Neu();
    CSpielerSperre* sperre = CSpielerSperre::Create();
    EXPECT_EQ(spieler.AddSperre(sperre), 1);
    EXPECT_EQ(spieler.AddSperre(sperre), 2);
    spieler.RemoveSperre(sperre->GetId() + 1);
    EXPECT_EQ(spieler.GetAnzahlSperren(), 2);
    EXPECT_NE(Finde<CSpielerSperre>(sperre->GetId()), nullptr);
}

TEST_F(Laufbahn, ASquadPlayerMayMoveOnlyInTheSecondHalfOfTheSeasonUnlessHeIsFree) {
    CSpieler& frei = Neu();
    CSpieler& gebunden = Neu();
    gebunden.SetzeTeamIdDirekt(123);
    gebunden.SetDarfWechseln(false);
    Heute(CDatum(2008, 2, 1));
    EXPECT_TRUE(gebunden.DarfJetztWechseln());
    Heute(CDatum(2008, 7, 1));
    EXPECT_FALSE(gebunden.DarfJetztWechseln());
    EXPECT_TRUE(frei.DarfJetztWechseln());
}

TEST_F(Laufbahn, TheCleanUpDeletesEveryOrphanedPlayerNotJustTheFirst) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Verwaist(kHeute - 400).GetId());
    CSpieler& gebunden = Verwaist(kHeute - 400);
    gebunden.SetzeTeamIdDirekt(123);
    gebunden.SetKannGeloeschtWerdenFlag(true);
    CSpieler& festgehalten = Verwaist(kHeute - 400);
    CSpielerReferenz referenz;
    referenz = festgehalten.GetId();

    CSpieler::LoescheVerwaisteSpieler(false);
    for (const std::int32_t id : ids) EXPECT_EQ(Finde<CSpieler>(id), nullptr) << id;
    // A player with a link again stays and is no longer deletable; one still referred to waits.
    EXPECT_FALSE(gebunden.KannGeloeschtWerden());
    EXPECT_TRUE(festgehalten.KannGeloeschtWerden());
    EXPECT_EQ(Verwaltung<CSpieler>().GetAnzahl(), 2);
}

TEST_F(Laufbahn, ADeletablePlayerGoesWithHisLastReferenceAndNotBefore) {
    const std::int32_t id = Verwaist(kHeute - 400).GetId();
    const std::int32_t anderer = Verwaist(kHeute - 400).GetId();
    {
        CSpielerReferenz erste(id);
        {
            const CSpielerReferenz zweite = erste;
            CSpielerReferenz& selbst = erste;
            erste = selbst;
            EXPECT_FALSE(CSpielerReferenz::DarfSpielerGeloeschtWerden(id));
        }
        // One reference is left, and one never held drops nobody.
        EXPECT_NE(Finde<CSpieler>(id), nullptr);
        EXPECT_FALSE(CSpielerReferenz::DarfSpielerGeloeschtWerden(id));
        const CSpielerReferenz leer;
        EXPECT_TRUE(CSpielerReferenz::DarfSpielerGeloeschtWerden(anderer));
        CSpielerReferenz wechsel(anderer);
        wechsel = id;
        // Moving the reference on released the other player, his last.
        EXPECT_EQ(Finde<CSpieler>(anderer), nullptr);
        EXPECT_NE(Finde<CSpieler>(id), nullptr);
    }
    EXPECT_EQ(Finde<CSpieler>(id), nullptr);
    EXPECT_TRUE(CSpielerReferenz::DarfSpielerGeloeschtWerden(id));
}

TEST_F(Laufbahn, AfterLoadingOnlyPlayersFreeForOverAYearAreDeleted) {
    const std::int32_t kurz = Verwaist(kHeute - 200).GetId();
    const std::int32_t lang = Verwaist(kHeute - 373).GetId();
    CSpieler::LoescheVerwaisteSpieler(true);
    EXPECT_NE(Finde<CSpieler>(kurz), nullptr);
    EXPECT_EQ(Finde<CSpieler>(lang), nullptr);
    CSpieler::LoescheVerwaisteSpieler(false);
    EXPECT_EQ(Finde<CSpieler>(kurz), nullptr);
}

TEST_F(Laufbahn, AFreePlayerWithoutLinksBecomesDeletable) {
    CSpieler& frei = Neu();
    CSpieler& gebunden = Neu();
    gebunden.SetzeTeamIdDirekt(123);
    CSpieler::VerarbeiteVereinsloseSpieler();
    EXPECT_TRUE(frei.KannGeloeschtWerden());
    EXPECT_FALSE(gebunden.KannGeloeschtWerden());
}

// Contracts.

TEST_F(Laufbahn, TheSeveranceIsAYearsSalaryAndMoreForALongContract) {
    CSpieler& lang = Neu();
    Vertrag(lang, 365000, 500);
    CSpieler& kurz = Neu();
    Vertrag(kurz, 365000, 200);
    EXPECT_EQ(lang.BerechneAbfindung(false), 500000u);
    EXPECT_EQ(kurz.BerechneAbfindung(false), 365000u);
    EXPECT_EQ(kurz.BerechneAbfindung(true), 182500u);
    EXPECT_EQ(Neu().BerechneAbfindung(false), 0u);
    // A contract that ended yesterday has no days left to pay for.
    CSpieler& abgelaufen = Neu();
    Vertrag(abgelaufen, 365000, -1);
    EXPECT_EQ(abgelaufen.BerechneAbfindung(false), 365000u);
}

// A salary near the top of its 32 bits, as a savegame may give, is paid out over many years as the most the
// severance holds, and a season's income as the most the signed answer holds: both wrapped round to little, the
// income to a loss.
TEST_F(Laufbahn, TheSeveranceAndTheIncomeOfAHugeSalaryStopAtTheMostTheyHold) {
    const struct {
        std::uint32_t gehalt;
        int tage;
        std::uint32_t abfindung;
        std::int32_t einkommen;
    } faelle[] = {
        {365000, 500, 500000, 365000},
        {4000000000u, 1000, std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {2200000000u, 200, 2200000000u, std::numeric_limits<std::int32_t>::max()},
        // A year's 1,000,000,000 and 635 / 365 of it more for the days beyond the year: 2,739,726,027.
        {1000000000u, 1000, 2739726027u, 1000000000},
    };
    for (const auto& fall : faelle) {
        CSpieler& spieler = Neu();
        Vertrag(spieler, fall.gehalt, fall.tage);
        EXPECT_EQ(spieler.BerechneAbfindung(false), fall.abfindung) << fall.gehalt << " / " << fall.tage;
        EXPECT_EQ(spieler.BerechneJahreseinkommen(nullptr), fall.einkommen) << fall.gehalt;
    }
}

// A new contract pays a share of the salary the player would ask at the team, by his age: 0.7, 0.8, 0.65 or 0.55 of
// it as salary, and premiums per point and per appearance of 0.1 / 0.07 / 0.1 / 0.15 and 0.2 / 0.13 / 0.25 / 0.3 of
// it, divided by 3d + 40 and d + 25 for the last digit d of his ID and then taken at 0.33.
TEST_F(Laufbahn, ANewContractsTermsFollowTheAgeTableTheLastDigitOfTheIdAndTheClauses) {
    CKader* const profis = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    const CTeam* const team = CTeam::Aus(profis);
    ASSERT_NE(team, nullptr);
    struct SAlter {
        int alter;
        double gehalt, punkte, auflauf;
    };
    constexpr SAlter kAlter[] = {{21, 0.7, 0.1, 0.2},   {22, 0.8, 0.07, 0.13}, {27, 0.8, 0.07, 0.13},
                                 {28, 0.65, 0.1, 0.25}, {32, 0.65, 0.1, 0.25}, {33, 0.55, 0.15, 0.3}};
    for (const SAlter& fall : kAlter) {
        SCOPED_TRACE(fall.alter);
        CSpieler& spieler = Feldspieler(12);
        spieler.SetTeamId(profis->GetId());
        spieler.SetZufallsGeburtsdatum(fall.alter);
        ASSERT_EQ(spieler.GetAlter(), fall.alter);
        std::int64_t wert = 0;
        {
            const CFinanzlageMerker finanzlagen;
            wert = static_cast<std::uint32_t>(NVerhandlung::BerechneGehaltsforderung(&spieler, team, true));
        }
        ASSERT_GT(wert, 100000);
        const int d = spieler.GetId() % 10;
        const CSpielerVertrag* const vertrag = spieler.CreateVertrag(0, profis->GetId(), kHeute, 0, 0, 3);
        ASSERT_NE(vertrag, nullptr);
        EXPECT_EQ(vertrag->GetGrundgehalt(), static_cast<std::uint32_t>(static_cast<double>(wert) * fall.gehalt));
        const auto drittel = [](double anteil) {
            return static_cast<std::uint32_t>(static_cast<double>(static_cast<std::int64_t>(anteil)) * 0.33f);
        };
        EXPECT_EQ(vertrag->GetPunktPraemie(), drittel(static_cast<double>(wert) * fall.punkte / (3 * d + 40)));
        EXPECT_EQ(vertrag->GetAuflaufPraemie(), drittel(static_cast<double>(wert) * fall.auflauf / (d + 25)));
        EXPECT_EQ(vertrag->GetVertragsende(), static_cast<NVerhandlung::VertragsEnde>(3));
        EXPECT_EQ(vertrag->GetFixeAbloese(), 0u);
    }

    // The clause sets its option over the terms that the player asked (which may hold options of their own); the fee
    // class sets the fixed fee or the end clause, and the classes above 16 change nothing.
    struct SKlausel {
        int option, klasse, vertragsende;
        std::uint32_t abloese;
    };
    constexpr SKlausel kKlauseln[] = {{1, 1, 3, 100000}, {2, 4, 3, 1000000}, {3, 14, 3, 50000000},
                                      {0, 15, 0, 0},     {0, 16, 1, 0},      {0, 17, 3, 0}};
    for (const SKlausel& fall : kKlauseln) {
        SCOPED_TRACE(fall.klasse);
        CSpieler& spieler = Feldspieler(10);
        spieler.SetTeamId(profis->GetId());
        const CSpielerVertrag* const vertrag =
            spieler.CreateVertrag(0, profis->GetId(), kHeute, fall.option, fall.klasse, 3);
        ASSERT_NE(vertrag, nullptr);
        EXPECT_TRUE(fall.option != 1 || vertrag->GetSpielerOption());
        EXPECT_TRUE(fall.option != 2 || vertrag->GetVereinOption());
        EXPECT_TRUE(fall.option != 3 || vertrag->GetVertragsVerlaengerung() == 20);
        EXPECT_EQ(vertrag->GetVertragsende(), static_cast<NVerhandlung::VertragsEnde>(fall.vertragsende));
        EXPECT_EQ(vertrag->GetFixeAbloese(), fall.abloese);
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
}

// A season's income counts the premium per point on the season's points (three a win for each of his team's matches)
// less one for each stronger team-mate. In a league whose season gives fewer points than that, here none, he counts on
// no points, and his income is his salary and half his premiums per appearance.
TEST_F(Laufbahn, AnIncomeCountsNoPointsWhereHisStrongerTeamMatesOutnumberTheSeasonsPoints) {
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetLigaId(liga->GetId());
    ASSERT_EQ(liga->GetSpieleProTeam(), 0);
    CSpieler& stark = Feldspieler(12);
    CSpieler& schwach = Feldspieler(5);
    for (CSpieler* spieler : {&stark, &schwach}) {
        team->AddSpieler(spieler, true);
        CSpielerVertrag& vertrag = Vertrag(*spieler, 100000, 400);
        vertrag.SetPunktPraemie(1000);
        vertrag.SetAuflaufPraemie(500);
    }
    ASSERT_EQ(team->GetSpielerRang(&schwach), 1);
    EXPECT_EQ(stark.BerechneJahreseinkommen(nullptr), 100000);
    EXPECT_EQ(schwach.BerechneJahreseinkommen(nullptr), 100000);
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CLiga>().Clear();
}

TEST_F(Laufbahn, APlayerWhoseContractRanOutIsNotOpenToAnEarlyExtension) {
    // His id must not rule him out by itself.
    CSpieler* spieler = &Neu();
    while (spieler->GetId() % 10 == 3 || spieler->GetId() % 10 == 8) spieler = &Neu();
    spieler->SetZufallsGeburtsdatum(25);
    spieler->SetAngestelltSeit(kHeute.GetJulianisch() - 800);
    Vertrag(*spieler, 365000, 400);
    spieler->PruefeVertragszufriedenheit();
    EXPECT_EQ(spieler->GetQualitaetBeiVereinseintritt(), Vertragslage::OffenFuerVerlaengerung);
    Vertrag(*spieler, 365000, -1);
    spieler->PruefeVertragszufriedenheit();
    EXPECT_EQ(spieler->GetQualitaetBeiVereinseintritt(), Vertragslage::Zufrieden);
}

// At the end of September an underpaid player always speaks up, unless his strength fell at the last grading; a
// salary not well below what he would ask keeps him quiet. The same whether his team's financial level is kept for the
// week's close or worked out at each reading.
TEST_F(Laufbahn, AnUnderpaidPlayerSpeaksUpUnlessHisStrengthFellAtTheLastGrading) {
    const CDatum ende(2007, 9, 30);
    struct SFall {
        bool gefallen;
        std::uint32_t gehalt;
        bool gemerkt;
        bool unterbezahlt;
    };
    for (const SFall& fall :
         {SFall{false, 1000, false, true}, SFall{false, 1000, true, true}, SFall{true, 1000, false, false},
          SFall{true, 1000, true, false}, SFall{false, 50000000, true, false}}) {
        Heute(ende);
        // A club in a country: its financial level then starts from its league and category, and may be kept.
        CVerein* verein = CreateVerein();
        verein->SetLandId(Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->GetId());
        CTeam* profis = AlsKlasse<CTeam>(CKader::Erzeuge(KaderTyp::Profis, verein->GetId()));
        CSpieler& spieler = Feldspieler(4);
        spieler.SetZufallsGeburtsdatum(25);
        spieler.SetTeamId(profis->GetId());
        // Between one and two years at the club: neither new there nor long enough to be unsettled.
        spieler.SetAngestelltSeit(ende.GetJulianisch() - 500);
        Vertrag(spieler, fall.gehalt, 700);
        spieler.MerkeStaerke();
        if (fall.gefallen)
            for (int k = 1; k <= 10; ++k) spieler.SetFaehigkeit(k, 3);
        spieler.MerkeStaerke();
        {
            const CFinanzlageMerker finanzlagen;
            if (fall.gemerkt) profis->GetFinanzklasse();
            ASSERT_EQ(profis->IstFinanzlageGemerkt(), fall.gemerkt);
            spieler.PruefeVertragszufriedenheit();
        }
        EXPECT_EQ(spieler.GetQualitaetBeiVereinseintritt() == Vertragslage::Unterbezahlt, fall.unterbezahlt)
            << "fell " << fall.gefallen << ", salary " << fall.gehalt << ", level kept " << fall.gemerkt;
        spieler.SetTeamId(-1);
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }
}

// Above a sporting morale of 110 a player is too content to be open to an early extension, unless his team's coach is
// a drill-master, who caps it at 75; at 110 or below the coach changes nothing.
TEST_F(Laufbahn, ADrillMasterCapsTheMoraleThatKeepsAPlayerFromAnEarlyExtension) {
    struct SFall {
        int moral;
        int ruf; ///< the coach's reputation
        bool offen;
    };
    for (const SFall& fall : {SFall{120, CTrainer::kRufSchleifer, true}, SFall{120, 1, false}, SFall{110, 1, true},
                              SFall{100, CTrainer::kRufSchleifer, true}}) {
        CVerein* verein = CreateVerein();
        verein->SetLandId(Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->GetId());
        CTeam* profis = AlsKlasse<CTeam>(CKader::Erzeuge(KaderTyp::Profis, verein->GetId()));
        // The club's coach, whom the player does not count as his favourite.
        auto* trainer = static_cast<CTrainer*>(ErzeugeLeerenAngestellten(AufgabenTyp::Trainer));
        trainer->SetRuf(fall.ruf);
        verein->AddAngestellten(trainer);
        profis->SetTrainerId(trainer->GetId());
        CSpieler* spieler = &Feldspieler(4);
        while (spieler->GetId() % 10 == 3 || spieler->GetId() % 10 == 8) spieler = &Feldspieler(4);
        spieler->SetZufallsGeburtsdatum(25);
        spieler->SetTeamId(profis->GetId());
        // Between one and two years at the club, and more than a year left on a contract of no great salary.
        spieler->SetAngestelltSeit(kHeute.GetJulianisch() - 500);
        Vertrag(*spieler, 365000, 400);
        spieler->SetTrainerVerhaeltnis(70);
        spieler->SetSportlicheMoral(fall.moral);
        spieler->PruefeVertragszufriedenheit();
        EXPECT_EQ(spieler->GetQualitaetBeiVereinseintritt(),
                  fall.offen ? Vertragslage::OffenFuerVerlaengerung : Vertragslage::Zufrieden)
            << "morale " << fall.moral << ", coach's reputation " << fall.ruf;
        spieler->SetTeamId(-1);
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
        Verwaltung<CAngestellte>().Clear();
    }
}

TEST_F(Laufbahn, APlayerLongerThanFiveYearsAtHisClubIsNotOpenToAnEarlyExtension) {
    CSpieler* spieler = &Neu();
    while (spieler->GetId() % 10 == 3 || spieler->GetId() % 10 == 8) spieler = &Neu();
    spieler->SetZufallsGeburtsdatum(25);
    Vertrag(*spieler, 365000, 400);
    // Whole years count by the day of the year: from 1 March 2002 to 29 February 2008 they are six. The days are
    // asked in turn, each after another, as the weeks go by.
    struct SFall {
        CDatum heute, seit;
        bool offen;
    };
    for (const SFall& fall :
         {SFall{kHeute, CDatum(2002, 8, 15), true}, SFall{kHeute, CDatum(2001, 8, 16), true},
          SFall{kHeute, CDatum(2001, 8, 15), false}, SFall{kHeute, CDatum(1995, 1, 1), false},
          SFall{CDatum(2008, 2, 29), CDatum(2002, 3, 1), false}, SFall{CDatum(2008, 2, 29), CDatum(2002, 3, 2), true},
          SFall{CDatum(2008, 3, 1), CDatum(2002, 3, 2), false}, SFall{CDatum(2008, 3, 1), CDatum(2002, 3, 3), true}}) {
        Heute(fall.heute);
        CDatum seit = fall.seit;
        seit.Normalisiere();
        spieler->SetAngestelltSeit(seit.GetJulianisch());
        spieler->PruefeVertragszufriedenheit();
        EXPECT_EQ(spieler->GetQualitaetBeiVereinseintritt(),
                  fall.offen ? Vertragslage::OffenFuerVerlaengerung : Vertragslage::Zufrieden)
            << "since " << seit.GetJulianisch() << ", today " << ::Heute().GetJulianisch();
    }
}

TEST_F(Laufbahn, AContractIsNotProlongedByNoSeasonsNorWithAFollowUp) {
    CSpieler& spieler = Neu();
    CSpielerVertrag& vertrag = Vertrag(spieler, 100000, 300);
    const std::uint32_t ende = vertrag.GetDatumBis();
    EXPECT_FALSE(spieler.VerlaengereVertrag(0, false));
    EXPECT_EQ(vertrag.GetDatumBis(), ende);
    EXPECT_TRUE(spieler.VerlaengereVertrag(3, true));
    EXPECT_GT(vertrag.GetDatumBis(), ende);
    spieler.SetVertragNachfolgeId(CSpielerVertrag::Create()->GetId());
    EXPECT_FALSE(spieler.VerlaengereVertrag(1, false));
}

TEST_F(Laufbahn, DeletingTheContractsUnlinksAllThree) {
    CSpieler& spieler = Neu();
    const std::int32_t haupt = Vertrag(spieler, 1000, 100).GetId();
    const std::int32_t nachfolge = CSpielerVertrag::Create()->GetId();
    const std::int32_t leihe = CSpielerVertrag::Create()->GetId();
    spieler.SetVertragNachfolgeId(nachfolge);
    spieler.SetVertragLeiheId(leihe);
    spieler.LoescheVertraege();
    EXPECT_EQ(spieler.GetVertragHauptId(), -1);
    EXPECT_EQ(spieler.GetVertragNachfolgeId(), -1);
    EXPECT_EQ(spieler.GetVertragLeiheId(), -1);
    for (const std::int32_t id : {haupt, nachfolge, leihe}) EXPECT_EQ(Finde<CSpielerVertrag>(id), nullptr) << id;
}

TEST_F(Laufbahn, ADeletedPlayerTakesHisMainFollowUpAndLoanContractsWithHim) {
    CSpieler& spieler = Neu();
    const std::int32_t haupt = Vertrag(spieler, 1000, 100).GetId();
    const std::int32_t nachfolge = CSpielerVertrag::Create()->GetId();
    const std::int32_t leihe = CSpielerVertrag::Create()->GetId();
    const std::int32_t fremd = CSpielerVertrag::Create()->GetId();
    spieler.SetVertragNachfolgeId(nachfolge);
    spieler.SetVertragLeiheId(leihe);
    Verwaltung<CSpieler>().Remove(spieler.GetId());
    for (const std::int32_t id : {haupt, nachfolge, leihe}) EXPECT_EQ(Finde<CSpielerVertrag>(id), nullptr) << id;
    EXPECT_NE(Finde<CSpielerVertrag>(fremd), nullptr);
}

TEST_F(Laufbahn, ANegativeSeveranceIsRefused) {
    CSpieler& spieler = Neu();
    const std::int32_t betrag = -5;
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::Abfinden), CBefehlsDaten::Aus(betrag)), 0);
    EXPECT_FALSE(spieler.IstReamateurisiert());
    // A command outside the player's vocabulary does nothing.
    EXPECT_EQ(spieler.FuehreBefehlAus(0x5000070, {}), 0);
}

// Market value and re-grading.

TEST_F(Laufbahn, TheBaseValueFollowsTheStrengthTable) {
    const CSpielerGehalt& tabelle = CSpielerGehalt::GetInstance();
    EXPECT_EQ(tabelle.GetGrundwert(10.0f), 1920000);
    EXPECT_EQ(tabelle.GetGrundwert(1.0f), 3000);
    EXPECT_EQ(tabelle.GetGrundwert(0.9f), 3000);
    // 60,000,000 times the single-precision 0.6.
    EXPECT_EQ(tabelle.GetGrundwert(21.0f), 36000001);
    // Below the table's start a strength is worth its first step, not its last.
    EXPECT_EQ(tabelle.GetGrundwert(0.4f), 3000);
    EXPECT_EQ(tabelle.GetGrundwert(0.0f), 3000);
    EXPECT_EQ(tabelle.GetGrundwert(30.0f), 36000001);
    EXPECT_FLOAT_EQ(tabelle.GetAltersfaktor(17), 1.9f);
    EXPECT_FLOAT_EQ(tabelle.GetAltersfaktor(27), 1.0f);
    EXPECT_FLOAT_EQ(tabelle.GetAltersfaktor(40), 0.15f);
    EXPECT_FLOAT_EQ(tabelle.GetAltersfaktor(15), 0.15f);
}

TEST_F(Laufbahn, AMarketValueIsAWholeNumberOfThousandsAndAtLeastOne) {
    CSpieler& spieler = Feldspieler(8);
    const std::uint32_t wert = spieler.GetMarktwert(false, 0);
    EXPECT_GE(wert, 1000u);
    EXPECT_EQ(wert % 1000, 0u);
    // A lame form lowers the value; a high one does not raise it.
    spieler.SetForm(120);
    const std::uint32_t hoch = spieler.GetMarktwert(false, 0);
    spieler.SetForm(80);
    EXPECT_LT(spieler.GetMarktwert(false, 0), hoch);
}

TEST_F(Laufbahn, AContractThatHasRunOutLeavesTheLeastMarketValue) {
    CSpieler& spieler = Feldspieler(8);
    spieler.SetForm(100);
    ASSERT_GT(spieler.GetMarktwert(false, 0), 1000u);
    // A contract that ended yesterday has no months left, not the wrapped count of an unsigned difference.
    Vertrag(spieler, 365000, -1);
    EXPECT_EQ(spieler.GetMarktwert(true, 0), 1000u);
}

// A contract's end that a savegame puts far off: one long past leaves as few months as one that ended yesterday, one
// millions of years ahead as many as any, so that a one-season valuation, which grows with the months left, stops at
// the largest value that its 32 bits hold.
TEST_F(Laufbahn, AContractEndingFarOffCountsItsMonthsOnItsOwnSide) {
    CSpieler& spieler = Feldspieler(8);
    spieler.SetForm(100);
    CSpielerVertrag& vertrag = Vertrag(spieler, 365000, -1);
    const std::uint32_t abgelaufen = spieler.GetMarktwert(true, 1);
    ASSERT_GT(abgelaufen, 1000u);
    struct SFall {
        std::uint32_t bis;
        std::uint32_t wert;
    };
    for (const SFall& fall : {SFall{0, abgelaufen}, SFall{0xFFFF'FFFF, 4'294'967'000u},
                              SFall{kHeute.GetJulianisch() + 0x8000'0000u, 4'294'967'000u}}) {
        vertrag.SetDatumBis(fall.bis);
        EXPECT_EQ(spieler.GetMarktwert(true, 1), fall.wert) << fall.bis;
    }
}

TEST_F(Laufbahn, StrengthBandsAreTheEvenNumbersUpToForty) {
    CSpieler& schwach = Feldspieler(1);
    EXPECT_EQ(CAufAbwertung::GetStaerkeStufe(schwach),
              schwach.GetStaerke() < 2.0f ? 0 : 2 * int(schwach.GetStaerke()) - 2);
    CSpieler& stark = Feldspieler(15);
    EXPECT_EQ(CAufAbwertung::GetStaerkeStufe(stark),
              stark.GetStaerke() >= 21.0f ? 40 : 2 * int(stark.GetStaerke()) - 2);
}

// The talent factor is a quotient and the points its product with a whole number, both formed in extended precision
// with the single-precision 0.6 and truncated: near a whole number a double's 53 digits give one point more. The
// expected points are the exact quotients and products rounded to 64 binary digits.
TEST(Neubewertung, TheTalentFactorsPointsAreFormedInExtendedPrecision) {
    struct SFall {
        float staerke;
        int talent;
        int punkte;
        int erwartet;
    };
    constexpr SFall kFaelle[] = {
        // Cap 6, far below it: 1 + 0.5 x (1 - s / (0.6 x 6)) lies just below 16/15.
        {0x1.8f5c2ap+1f, 4, 15, 15},
        {0x1.8f5c2ap+1f, 4, 30, 31},
        {0x1.8f5c2ap+1f, 4, 25, 26},
        // Above the cap: 3 / 4.5 of 100.
        {4.5f, 1, 100, 66},
        // Between 0.6 of the cap and the cap the factor is 1; talent 0 has cap 0.
        {5.0f, 4, 70, 70},
        {5.0f, 0, 70, 0},
    };
    for (const SFall& fall : kFaelle)
        EXPECT_EQ(CAufAbwertung::Talentpunkte(fall.staerke, fall.talent, fall.punkte), fall.erwartet)
            << fall.staerke << " " << fall.talent << " " << fall.punkte;
}

TEST_F(Laufbahn, ANewcomerIsReGradedOnlyAfterTwentyTwoWeeks) {
    CSpieler& neu = Feldspieler(10);
    neu.SetAngestelltSeit((kHeute - 147).GetJulianisch());
    const float vorher = neu.GetStaerke();
    CAufAbwertung::WerteSpielerAb(neu, 10);
    EXPECT_FLOAT_EQ(neu.GetStaerke(), vorher);

    neu.SetAngestelltSeit((kHeute - 148).GetJulianisch());
    CAufAbwertung::WerteSpielerAb(neu, 10);
    EXPECT_LE(neu.GetStaerke(), vorher - 1.0f + 0.001f);
    const float tiefer = neu.GetStaerke();
    CAufAbwertung::WerteSpielerAuf(neu, 10);
    EXPECT_GE(neu.GetStaerke(), tiefer + 1.0f - 0.001f);
}

// New players.

namespace {

class NeueSpieler : public Laufbahn {
protected:
    void SetUp() override {
        Laufbahn::SetUp();
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = Zahl(LaenderTyp::BRA);
        land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(datensatz, Zahl(LaenderTyp::BRA));
        Heute(CDatum(2008, 3, 15));
    }
    void TearDown() override {
        Laufbahn::TearDown();
        Verwaltung<CLand>().Clear();
    }

    CSpieler& Generiert(int art, MannschaftsteilTyp teil = MannschaftsteilTyp::Mittelfeld) {
        CSpieler& spieler = Neu();
        spieler.Generiere(land, nullptr, art, teil);
        return spieler;
    }

    CLand* land = nullptr;
};

} // namespace

TEST_F(NeueSpieler, ANewPlayerGetsHisCountryHisAgeAndFreshPhysicalValues) {
    for (int i = 0; i < 20; ++i) {
        CSpieler& spieler = Generiert(NeuerSpieler::ProfiNachwuchs);
        EXPECT_GE(spieler.GetAlter(), 17);
        EXPECT_LE(spieler.GetAlter(), 19);
        EXPECT_EQ(spieler.GetLandId(), land->GetId());
        EXPECT_TRUE(spieler.HatNationalitaetDesLandes(land));
        EXPECT_GE(spieler.GetForm(), 95);
        EXPECT_LE(spieler.GetForm(), 105);
        EXPECT_GE(spieler.GetKondition(), 50);
        EXPECT_LE(spieler.GetKondition(), 60);
        EXPECT_GE(spieler.GetFrische(), 60);
        EXPECT_LE(spieler.GetFrische(), 70);
        EXPECT_GE(spieler.GetMotivation(), 90);
        EXPECT_LE(spieler.GetMotivation(), 110);
        EXPECT_GE(spieler.GetKonstanz(), 1);
        EXPECT_LE(spieler.GetKonstanz(), 3);
        EXPECT_EQ(spieler.GetTalent(), 0);
    }
    EXPECT_EQ(land->GetSpielerIds().size(), 20u);
}

TEST_F(NeueSpieler, AYouthPlayerIsBornInHisYearAndABrazilianIsATalent) {
    const int q = GetSpielerQualitaetsstufe(LaenderTyp::BRA);
    const int p = q * q;
    for (int i = 0; i < 30; ++i) {
        CSpieler& spieler = Generiert(NeuerSpieler::AJugend, MannschaftsteilTyp::Sturm);
        const int jahr = CDatum::AusJulianisch(spieler.GetGeburtsdatum()).GetJahr();
        EXPECT_TRUE(jahr == 1990 || jahr == 1991) << jahr;
        // Without a club the talent starts at 1; the country adds its bonus.
        EXPECT_GE(spieler.GetTalent(), 1 + p / 100);
        EXPECT_LE(spieler.GetTalent(), 2 + p / 100);
    }
}

TEST_F(NeueSpieler, AYouthTalentOfAWeakClubStaysAtNoughtInsteadOfWrapping) {
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = Zahl(LaenderTyp::LUX);
    CLand* klein = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    klein->InitAusWeltdaten(datensatz, Zahl(LaenderTyp::LUX));
    // A club without a league, a coach or a boarding school: 1 + 0 - 5 + 3 = -1 before the country's bonus.
    CVerein* verein = CreateVerein();
    int nullen = 0;
    for (int i = 0; i < 20; ++i) {
        CSpieler& spieler = Neu();
        spieler.Generiere(klein, verein, NeuerSpieler::BJugend, MannschaftsteilTyp::Abwehr);
        EXPECT_LE(spieler.GetTalent(), 1);
        nullen += spieler.GetTalent() == 0;
    }
    EXPECT_GE(nullen, 15);
    Verwaltung<CVerein>().Clear();
}

// Changing squads.

TEST_F(Laufbahn, AMoveWithinTheClubChangesOnlyTheFormAndAMoveToAnotherClubStartsAfresh) {
    const int verein = CreateVerein()->GetId();
    const int andererVerein = CreateVerein()->GetId();
    CKader* profis = CKader::Erzeuge(KaderTyp::Profis, verein);
    CKader* amateure = CKader::Erzeuge(KaderTyp::Amateure, verein);
    CKader* fremde = CKader::Erzeuge(KaderTyp::Profis, andererVerein);
    CSpieler& spieler = Neu();
    spieler.SetTeamId(profis->GetId());
    const auto stationen = [&spieler] { return spieler.GetStatistikSpielerEwig()->Stationen().size(); };
    ASSERT_EQ(stationen(), 1u);

    spieler.SetMotivation(80);
    spieler.SetErpresst(true);
    spieler.SetForm(120);
    spieler.SetTeamId(amateure->GetId());
    // No grades yet: the mean counts as 350, which gives 100 - (350 - 250) / 10.
    EXPECT_EQ(spieler.GetForm(), 90);
    EXPECT_EQ(spieler.GetMotivation(), 80);
    EXPECT_TRUE(spieler.IstErpresst());
    EXPECT_EQ(stationen(), 1u);

    spieler.SetTeamId(fremde->GetId());
    EXPECT_EQ(spieler.GetMotivation(), 100);
    EXPECT_FALSE(spieler.IstErpresst());
    EXPECT_EQ(stationen(), 2u);
    EXPECT_EQ(spieler.GetVereinId(), andererVerein);

    // Released, he is free at once and dated from today.
    spieler.SetTeamId(-1);
    EXPECT_TRUE(spieler.DarfWechseln());
    EXPECT_EQ(spieler.GetAngestelltSeit(), kHeute.GetJulianisch());
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

TEST_F(Laufbahn, APlayerWithoutATeamOrALeagueLeavesProfessionalFootballWhenHisContractEnds) {
    CSpieler& spieler = Feldspieler(2);
    const std::int32_t vertrag = Vertrag(spieler, 1000, 10).GetId();
    EXPECT_TRUE(spieler.WechsleVerein());
    EXPECT_EQ(spieler.GetVertragHauptId(), -1);
    EXPECT_EQ(Finde<CSpielerVertrag>(vertrag), nullptr);
    EXPECT_TRUE(spieler.IstReamateurisiert());
    EXPECT_TRUE(spieler.KannGeloeschtWerden());
}

TEST_F(Laufbahn, AFollowUpContractTakesOverAndTheOldOneIsDeleted) {
    CSpieler& spieler = Neu();
    const std::int32_t alt = Vertrag(spieler, 1000, 10).GetId();
    CSpielerVertrag* neu = CSpielerVertrag::Create();
    spieler.SetVertragNachfolgeId(neu->GetId());
    EXPECT_TRUE(spieler.WechsleVerein());
    EXPECT_EQ(spieler.GetVertragHauptId(), neu->GetId());
    EXPECT_EQ(spieler.GetVertragNachfolgeId(), -1);
    EXPECT_EQ(Finde<CSpielerVertrag>(alt), nullptr);
    EXPECT_FALSE(spieler.IstReamateurisiert());
}

TEST_F(Laufbahn, ASellOnShareOfAFeeOfHundredsOfMillionsIsBookedInFull) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CKader* profis = CKader::Erzeuge(KaderTyp::Profis, club.verein->GetId());
    CKader* kaeufer = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    CSpieler& spieler = Neu();
    // The last station of his career is the managed club: it both owes the share and receives it.
    spieler.SetTeamId(profis->GetId());
    SVertragsdaten alt;
    alt.spielerId = spieler.GetId();
    alt.teamId = profis->GetId();
    alt.abloesezusatz = 20;
    CSpielerVertrag* endet = CSpielerVertrag::Create();
    endet->SetVertragsdaten(alt, -1);
    spieler.SetVertragHauptId(endet->GetId());
    SVertragsdaten neu;
    neu.spielerId = spieler.GetId();
    neu.teamId = kaeufer->GetId();
    neu.hauptzahlung = 300000000;
    CSpielerVertrag* folgt = CSpielerVertrag::Create();
    folgt->SetVertragsdaten(neu, -1);
    spieler.SetVertragNachfolgeId(folgt->GetId());

    EXPECT_TRUE(spieler.WechsleVerein());
    // 20 % of 300 000 000.
    const CVereinskapital& buecher = club.teile->GetFinanzen();
    EXPECT_EQ(buecher.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_TRANSFER_AUFWAND), 60000000);
    EXPECT_EQ(buecher.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_TRANSFER_ERTRAG), 60000000);
    EXPECT_EQ(spieler.GetVertragHauptId(), folgt->GetId());
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Laufbahn, AMainContractReplacedWhileHisContractEndsLeavesNoContractBehind) {
    CKader* profis = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    for (const bool mitNachfolger : {false, true}) {
        CSpieler& spieler = Neu();
        spieler.SetTeamId(profis->GetId());
        // His main contract has gone missing.
        spieler.SetVertragHauptId(987654321);
        std::int32_t nachfolger = -1;
        if (mitNachfolger) {
            SVertragsdaten daten;
            daten.spielerId = spieler.GetId();
            daten.teamId = profis->GetId();
            CSpielerVertrag* neu = CSpielerVertrag::Create();
            neu->SetVertragsdaten(daten, -1);
            nachfolger = neu->GetId();
            spieler.SetVertragNachfolgeId(nachfolger);
        }
        EXPECT_TRUE(spieler.WechsleVerein());
        std::vector<std::int32_t> seine;
        for (const CSpielerVertrag* vertrag : Verwaltung<CSpielerVertrag>())
            if (vertrag->GetSpielerId() == spieler.GetId()) seine.push_back(vertrag->GetId());
        EXPECT_EQ(seine, mitNachfolger ? std::vector<std::int32_t>{nachfolger} : std::vector<std::int32_t>{});
        EXPECT_EQ(spieler.GetVertragHauptId(), nachfolger);
    }
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

// A main contract that has gone missing is made anew by the game at its work, and the lookup that finds it gone still
// answers none. A look finds none and changes nothing: the front end's, a save's or a load's, and a client's, whose
// contracts the server makes and sends.
TEST_F(Laufbahn, OnlyTheGameAtItsWorkMakesAMainContractThatHasGoneMissingAnew) {
    CKader* profis = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    enum class Wer {
        Spiel,
        Blick,
        Client
    };
    const struct {
        const char* was;
        Wer wer;
    } faelle[] = {{"the game at its work", Wer::Spiel}, {"a look", Wer::Blick}, {"a client at its work", Wer::Client}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CSpieler& spieler = Neu();
        spieler.SetTeamId(profis->GetId());
        constexpr std::int32_t kVerschwunden = 987654321;
        spieler.SetVertragHauptId(kVerschwunden);
        const int vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();
        {
            std::optional<CSpielArbeit> arbeit;
            std::optional<CSpielArbeit::CBlick> blick;
            if (fall.wer == Wer::Blick)
                blick.emplace();
            else
                arbeit.emplace();
            g_Sync.client = fall.wer == Wer::Client;
            EXPECT_EQ(spieler.GetHauptvertrag(), nullptr);
            // A look asked again still finds none; the game finds the new one.
            EXPECT_EQ(spieler.GetVertrag() == nullptr, fall.wer != Wer::Spiel);
            g_Sync = {};
        }
        const bool neu = fall.wer == Wer::Spiel;
        EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege + (neu ? 1 : 0));
        if (neu) {
            const CSpielerVertrag* vertrag = Finde<CSpielerVertrag>(spieler.GetVertragHauptId());
            ASSERT_NE(vertrag, nullptr);
            EXPECT_EQ(vertrag->GetSpielerId(), spieler.GetId());
            EXPECT_EQ(vertrag->GetTeamId(), profis->GetId());
        } else {
            EXPECT_EQ(spieler.GetVertragHauptId(), kVerschwunden);
        }
    }
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

TEST_F(Laufbahn, AProfessionalWhoseContractBeganUnder185DaysAgoOrBeginsLaterIsNotMovedToTheAmateurs) {
    CVerein* verein = CreateVerein();
    CKader* profis = verein->ErzeugeKader(KaderTyp::Profis);
    // More than eighteen professionals, so that the squad could spare one.
    for (int i = 0; i < 19; ++i) profis->AddSpieler(&Neu(), true);
    CSpieler& spieler = *profis->Spieler().front();
    CSpielerVertrag* vertrag = CSpielerVertrag::Create();
    vertrag->SetTeamId(profis->GetId());
    spieler.SetVertragHauptId(vertrag->GetId());
    // Days since the contract began (below nought: it begins later) and the reason given.
    struct SFall {
        int tage, grund;
    };
    for (const SFall fall : {SFall{184, 7}, SFall{0, 7}, SFall{-30, 7}, SFall{185, 0}}) {
        vertrag->SetDatumAb(static_cast<std::uint32_t>(static_cast<int>(kHeute.GetJulianisch()) - fall.tage));
        EXPECT_EQ(spieler.PruefeVersetzungZuAmateuren(), fall.grund) << fall.tage << " days";
    }
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

TEST_F(Laufbahn, NoticeForALaterEndIsGivenOnSomeDayBeforeIt) {
    CSpieler& spieler = Neu();
    Vertrag(spieler, 1000, 100);
    const std::size_t geplant = GetLogik()->GetEreignisse().GetAnzahl();
    spieler.Kuendige(-1, kHeute + 30, false);
    EXPECT_EQ(GetLogik()->GetEreignisse().GetAnzahl(), geplant + 1);
}

TEST_F(Laufbahn, AReGradingRunMovesStrengthsAndKeepsEveryPlayersHistory) {
    Heute(CDatum(2008, 6, 29));
    std::vector<CSpieler*> spieler;
    for (int i = 0; i < 40; ++i) {
        spieler.push_back(&Feldspieler(6 + i % 4));
        spieler.back()->SetAngestelltSeit(CDatum(2007, 7, 1).GetJulianisch());
    }
    std::vector<float> vorher;
    for (const CSpieler* s : spieler) vorher.push_back(s->GetStaerke());

    GetAufAbwertung()->Ausfuehren();
    int tiefer = 0, hoeher = 0;
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        const float jetzt = spieler[i]->GetStaerke();
        tiefer += jetzt < vorher[i];
        hoeher += jetzt > vorher[i];
        EXPECT_FLOAT_EQ(spieler[i]->GetStaerkeVerlauf().back(), jetzt);
        EXPECT_FLOAT_EQ(spieler[i]->GetStaerkeVerlauf()[8], 0.0f);
    }
    // Free players carry 100 points against them, so each band loses some, and as many rise in the bands below.
    EXPECT_GT(tiefer, 0);
    EXPECT_GT(hoeher, 0);
}

TEST_F(Laufbahn, APenaltyBeyondWhatABytesWeeksCanHoldIsRefused) {
    // The manager punishes a player of his club.
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CSpieler& spieler = Neu();
    spieler.SetzeTeamIdDirekt(team->GetId());
    spieler.Disziplinarstrafe(2, 5, 0);
    SDisziplinarVerstoss strafe = spieler.GetLetzterVerstoss();
    strafe.iSpiele = 100000;
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::VerhaengeStrafe), CBefehlsDaten::Aus(strafe)), 0);
    EXPECT_NE(spieler.GetDisziplinarVerstoss(), nullptr);
    strafe.iSpiele = 2;
    // Without a league only the fines count, and they are the same: a fair suspension.
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::VerhaengeStrafe), CBefehlsDaten::Aus(strafe)),
              Strafurteil::AngemessenSperre);
    EXPECT_EQ(spieler.GetWochenInterneSperre(), 2);
    EXPECT_EQ(spieler.GetDisziplinarVerstoss(), nullptr);
    // The offence is closed: a second penalty for it would suspend him again.
    strafe.iSpiele = 5;
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::VerhaengeStrafe), CBefehlsDaten::Aus(strafe)), 0);
    EXPECT_EQ(spieler.GetWochenInterneSperre(), 2);
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Laufbahn, AManagerReportsAnOffenceOnlyOfAGradeThatOffencesHave) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CSpieler& spieler = Neu();
    spieler.SetzeTeamIdDirekt(team->GetId());
    const auto melde = [&](std::int32_t grad) {
        return spieler.FuehreBefehlAus(Zahl(SpielerBefehl::MeldeVerstoss), CBefehlsDaten::Aus(grad));
    };
    for (const std::int32_t grad :
         {0, 4, -1, 99, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(melde(grad), 0);
        EXPECT_EQ(spieler.GetDisziplinarVerstoss(), nullptr) << "grade " << grad;
    }
    // A sending-off afterwards is an offence of grade 3, with the twenty matches that grade proposes, not one that a
    // reported grade 99 would have kept above it with none.
    spieler.Disziplinarstrafe(3, 5, 0);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eGrad, 3);
    // An offence of a grade that offences have is recorded, with no offence and no card of the match.
    spieler.BeendeVereinsstrafen();
    EXPECT_EQ(melde(2), 0);
    ASSERT_NE(spieler.GetDisziplinarVerstoss(), nullptr);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eGrad, 2);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eVerstoss, -1);
    EXPECT_EQ(spieler.GetLetzterVerstoss().eKarte, 0);
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Laufbahn, AManagerReleasesAgainstSeveranceNeitherAPlayerOnLoanNorOneWhoHasSignedElsewhere) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CTeam* const fremd = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    fremd->SetVereinId(CreateVerein()->GetId());
    const auto vertrag = [](const CSpieler& spieler, const CTeam* bei) {
        CSpielerVertrag* v = CSpielerVertrag::Create();
        SVertragsdaten daten;
        daten.spielerId = spieler.GetId();
        daten.teamId = bei->GetId();
        v->SetVertragsdaten(daten, -1);
        v->SetDatumBis(kHeute.GetJulianisch() + 400);
        return v->GetId();
    };
    enum class Fall {
        Leihe,
        Nachfolger,
        NurHauptvertrag
    };
    for (const Fall fall : {Fall::Leihe, Fall::Nachfolger, Fall::NurHauptvertrag}) {
        SCOPED_TRACE(static_cast<int>(fall));
        CSpieler& spieler = Neu();
        spieler.SetzeTeamIdDirekt(team->GetId());
        // On loan his main contract is with the club that lent him; signed elsewhere, his next one is.
        const std::int32_t haupt = vertrag(spieler, fall == Fall::Leihe ? fremd : team);
        spieler.SetVertragHauptId(haupt);
        const std::int32_t leihe = fall == Fall::Leihe ? vertrag(spieler, team) : -1;
        const std::int32_t nachfolger = fall == Fall::Nachfolger ? vertrag(spieler, fremd) : -1;
        spieler.SetVertragLeiheId(leihe);
        spieler.SetVertragNachfolgeId(nachfolger);
        const std::int64_t vorher = GetFinanzen(club.verein)->GetKontostand();

        const std::int32_t betrag = 1000;
        EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::Abfinden), CBefehlsDaten::Aus(betrag)), 0);
        if (fall == Fall::NurHauptvertrag) {
            // His own club's player with no other contract goes, against the severance.
            EXPECT_TRUE(spieler.IstReamateurisiert());
            EXPECT_EQ(spieler.GetVertragHauptId(), -1);
            EXPECT_EQ(GetFinanzen(club.verein)->GetKontostand(), vorher - betrag);
            continue;
        }
        EXPECT_FALSE(spieler.IstReamateurisiert());
        EXPECT_EQ(spieler.GetTeamId(), team->GetId());
        EXPECT_EQ(spieler.GetVertragHauptId(), haupt);
        EXPECT_EQ(spieler.GetVertragLeiheId(), leihe);
        EXPECT_EQ(spieler.GetVertragNachfolgeId(), nachfolger);
        EXPECT_NE(Finde<CSpielerVertrag>(haupt), nullptr);
        EXPECT_EQ(GetFinanzen(club.verein)->GetKontostand(), vorher);
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

// The club's option prolongs the club's own contract with the player by a season. A player on loan with an option to
// buy him holds his main contract with the club that lent him: the borrowing club's option neither prolongs that
// contract nor is used up.
// Once the manager has agreed to move to another club, the contracts of the club that he leaves are no longer his to
// change, also where he asks as the player: he neither releases one of its players against severance nor prolongs
// one's contract by the club's option. Freed of the agreed move, he does both again.
TEST_F(Laufbahn, AManagerWhoHasAgreedToMoveNeitherReleasesNorProlongsAPlayerOfTheClubHeLeaves) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CSpieler& spieler = Neu();
    spieler.SetzeTeamIdDirekt(team->GetId());
    CSpielerVertrag& vertrag = Vertrag(spieler, 1000, 400);
    vertrag.SetTeamId(team->GetId());
    vertrag.SetVereinOption(true);
    const std::uint32_t ende = vertrag.GetDatumBis();
    const std::int64_t kontostand = GetFinanzen(club.verein)->GetKontostand();
    const std::int32_t abfindung = 5000;

    club.user->SetzeVertragZugesagt(true);
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::ZieheVereinsoption), {}), 0);
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::Abfinden), CBefehlsDaten::Aus(abfindung)), 0);
    EXPECT_EQ(vertrag.GetDatumBis(), ende);
    EXPECT_TRUE(vertrag.GetVereinOption());
    EXPECT_EQ(spieler.GetVertragHauptId(), vertrag.GetId());
    EXPECT_FALSE(spieler.IstReamateurisiert());
    EXPECT_EQ(GetFinanzen(club.verein)->GetKontostand(), kontostand);

    club.user->SetzeVertragZugesagt(false);
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::ZieheVereinsoption), {}), 0);
    EXPECT_GT(vertrag.GetDatumBis(), ende);
    EXPECT_FALSE(vertrag.GetVereinOption());
    EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::Abfinden), CBefehlsDaten::Aus(abfindung)), 0);
    EXPECT_TRUE(spieler.IstReamateurisiert());
    EXPECT_EQ(GetFinanzen(club.verein)->GetKontostand(), kontostand - abfindung);

    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

// A club that keeps the player it has on loan makes the loan his main contract; where his main contract had gone
// missing, the one that the game makes anew on the way goes too, and no contract of his is left without him.
TEST_F(Laufbahn, ALoanTakenOverLeavesNoContractBehindWhereHisMainContractHadGoneMissing) {
    CKader* const profis = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    CSpieler& spieler = Neu();
    spieler.SetTeamId(profis->GetId());
    constexpr std::int32_t kVerschwunden = 987654321;
    spieler.SetVertragHauptId(kVerschwunden);
    CSpielerVertrag* const leihe = CSpielerVertrag::Create();
    leihe->SetTeamId(profis->GetId());
    leihe->SetIstLeihe(true);
    leihe->SetVereinOption(true);
    leihe->SetDatumBis(CDatum(2008, 6, 30).GetJulianisch());
    spieler.SetVertragLeiheId(leihe->GetId());
    const int vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();
    {
        const CSpielArbeit arbeit;
        spieler.UebernehmeLeihvertrag();
    }
    EXPECT_EQ(spieler.GetVertragHauptId(), leihe->GetId());
    EXPECT_EQ(spieler.GetVertragLeiheId(), -1);
    EXPECT_FALSE(leihe->IstLeihe());
    EXPECT_EQ(leihe->GetDatumBis(), CDatum(2009, 6, 30).GetJulianisch());
    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege);
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
}

TEST_F(Laufbahn, AClubExercisesItsOptionOnlyOnItsOwnMainContractWithThePlayer) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CTeam* const fremd = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    fremd->SetVereinId(CreateVerein()->GetId());
    const auto vertrag = [](const CSpieler& spieler, const CTeam* bei, bool option) {
        CSpielerVertrag* v = CSpielerVertrag::Create();
        SVertragsdaten daten;
        daten.spielerId = spieler.GetId();
        daten.teamId = bei->GetId();
        v->SetVertragsdaten(daten, -1);
        v->SetDatumBis(kHeute.GetJulianisch() + 400);
        v->SetVereinOption(option);
        return v;
    };
    for (const bool leihe : {false, true}) {
        SCOPED_TRACE(leihe ? "on loan with an option to buy" : "his own club's contract with the option");
        CSpieler& spieler = Neu();
        spieler.SetzeTeamIdDirekt(team->GetId());
        CSpielerVertrag* const haupt = vertrag(spieler, leihe ? fremd : team, !leihe);
        spieler.SetVertragHauptId(haupt->GetId());
        CSpielerVertrag* const geliehen = leihe ? vertrag(spieler, team, true) : nullptr;
        spieler.SetVertragLeiheId(geliehen ? geliehen->GetId() : -1);
        const std::uint32_t endeVorher = haupt->GetDatumBis();

        EXPECT_EQ(spieler.FuehreBefehlAus(Zahl(SpielerBefehl::ZieheVereinsoption), {}), 0);
        if (!leihe) {
            EXPECT_GT(haupt->GetDatumBis(), endeVorher);
            EXPECT_FALSE(haupt->GetVereinOption());
            continue;
        }
        EXPECT_EQ(haupt->GetDatumBis(), endeVorher);
        EXPECT_EQ(geliehen->GetDatumBis(), kHeute.GetJulianisch() + 400);
        EXPECT_TRUE(geliehen->GetVereinOption());
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

// The compensation is a fifth of the salary for the rest of the contract when he earns above his team's band (a
// tenth within it): for the highest salaries over a long rest, beyond what 32 bits hold, up to the most they hold.
TEST(Entschaedigung, AClubThatListedAContentPlayerPaysHimWhenHeLeaves) {
    struct SFall {
        std::uint32_t gehalt;
        std::uint32_t restTage;
        bool genau; ///< Whether the amount is worked out here: above the band, by a fifth.
    };
    constexpr SFall faelle[] = {{3650000, 400, false}, {4000000000u, 400, true}, {4000000000u, 60000, true}};
    for (const SFall& fall : faelle) {
        SManagerverein club;
        club.Erzeuge(kHeute);
        CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        team->SetVereinId(club.verein->GetId());
        CSpieler& spieler = *CSpieler::ErzeugeImRegister();
        spieler.SetzeTeamIdDirekt(team->GetId());
        CSpielerVertrag* vertrag = CSpielerVertrag::Create();
        vertrag->SetTeamId(team->GetId());
        vertrag->SetGrundgehalt(fall.gehalt);
        vertrag->SetAbschlussdatum(kHeute.GetJulianisch() - 400);
        vertrag->SetDatumBis(kHeute.GetJulianisch() + fall.restTage);
        spieler.SetVertragHauptId(vertrag->GetId());
        spieler.SetEntschaedigung(true);
        std::uint32_t betrag = 0;
        ASSERT_EQ(NVerhandlung::PruefeTransferliste(&spieler, betrag), NVerhandlung::Listbar::MitEntschaedigung)
            << fall.gehalt;
        ASSERT_GT(betrag, 0u);
        if (fall.genau) {
            const std::uint64_t fuenftel = std::uint64_t{fall.gehalt / 365} * vertrag->TageBisDatum(false) / 5;
            EXPECT_EQ(betrag, std::min<std::uint64_t>(fuenftel, UINT32_MAX)) << fall.restTage;
        }
        const std::int64_t vorher = GetFinanzen(club.verein)->GetKontostand();

        spieler.SetTeamId(-1);
        EXPECT_EQ(GetFinanzen(club.verein)->GetKontostand(), vorher - betrag);
        EXPECT_FALSE(spieler.HatEntschaedigung());

        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        club.Abbauen();
    }
}

TEST(InterneStrafe, AHarshPenaltyWeighsTheManagersAuthorityAgainstHalfItsWeeks) {
    SManagerverein club;
    club.Erzeuge(kHeute);
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CSpieler& spieler = *CSpieler::ErzeugeImRegister();
    spieler.SetzeTeamIdDirekt(team->GetId());
    GetRandom()->Seed(4711);

    // Without a league only fines weigh, and a fine where none is standard is harsher. The raise of the team's
    // discipline comes when a draw of 0..100 is at most x = (authority - trunc(discipline x 1.2)) x (weeks / 2).
    struct SFall {
        int autoritaet, disziplin, wochen, mindestens, hoechstens;
    };
    const SFall faelle[] = {
        // x = 254 x 0: only a draw of 0, one in 101.
        {255, 1, 1, 0, 8},
        // x = 50 x 1: 51 draws in 101.
        {56, 5, 2, 70, 135},
    };
    for (const SFall& fall : faelle) {
        club.user->SetAutoritaet(static_cast<std::uint8_t>(fall.autoritaet));
        int erhoeht = 0;
        for (int i = 0; i < 200; ++i) {
            team->SetDisziplin(fall.disziplin);
            SDisziplinarVerstoss strafe = spieler.GetLetzterVerstoss();
            strafe.iSpiele = fall.wochen;
            strafe.iGeldstrafe = 1;
            ASSERT_EQ(spieler.VerhaengeInterneStrafe(strafe), Strafurteil::ZuHart);
            erhoeht += team->GetDisziplin() - fall.disziplin;
        }
        EXPECT_GE(erhoeht, fall.mindestens) << fall.wochen;
        EXPECT_LE(erhoeht, fall.hoechstens) << fall.wochen;
    }

    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Laufbahn, ACareerFirstAskedForAtAClubBeginsThereAndAFreePlayersBeginsEmpty) {
    const int verein = CreateVerein()->GetId();
    CKader* profis = CKader::Erzeuge(KaderTyp::Profis, verein);
    const auto ohneKarriere = [] {
        CSpieler& spieler = Neu();
        CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::SpielerEwig, spieler.GetId());
        return &spieler;
    };
    EXPECT_TRUE(ohneKarriere()->GetStatistikSpielerEwig()->Stationen().empty());

    CSpieler& spieler = *ohneKarriere();
    spieler.SetzeTeamIdDirekt(profis->GetId());
    const std::vector<SSpielerStation>& stationen = spieler.GetStatistikSpielerEwig()->Stationen();
    ASSERT_EQ(stationen.size(), 1u);
    EXPECT_EQ(stationen.front().VereinId, verein);
    EXPECT_EQ(stationen.front().Beginn, kHeute.GetJahr());
    // Asked again, the same career: no second station.
    EXPECT_EQ(spieler.GetStatistikSpielerEwig()->Stationen().size(), 1u);
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}
