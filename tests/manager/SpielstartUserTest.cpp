#include "spielkern/SpielstartUser.h"
#include "clubs/Verein.h"
#include "foundation/Verwaltung.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

struct SpielstartUserTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 7, 1));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->AddTeam(team);
    }
    void TearDown() override {
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
    CTeam* team = nullptr;
    CLiga* liga = nullptr;
};

} // namespace

// A league below the four playing levels grades its club's start like a top club: 54 points, abilities up to 11.
TEST_F(SpielstartUserTest, AClubOutsideThePlayingLevelsStartsLikeATopClub) {
    ASSERT_EQ(liga->GetStufe(), KEINE_LIGASTUFE);
    spielstart_user start;
    EXPECT_EQ(start.BerechneAufwertungspunkte({}, verein->GetId()), 54);
    start.Init(NSpielkern_dll::LaenderTyp::GER, {}, verein->GetId());
    EXPECT_EQ(start.m_iLigaWert, 1);
    EXPECT_EQ(start.BerechnePunkte(), 54);
    for (std::uint8_t f : {start.m_u8Verhandlungsgeschick, start.m_u8Trainingsgestaltung, start.m_u8BlickFuerSpieler,
                           start.m_u8Psychologie, start.m_u8Autoritaet, start.m_u8Oeffentlichkeitsarbeit})
        EXPECT_LE(f, 11);
}

// The four playing levels grade the start: the budget is the smaller of (13 - difficulty) x 5 and 42, 30 or 18 for
// levels 1 to 3, the abilities stop at 9, 7 or 5, and the record keeps 12, 6 or 1 as its league value.
TEST_F(SpielstartUserTest, ThePlayingLevelsGradeTheStartPointsTheAbilityCapAndTheLeagueValue) {
    struct SFall {
        std::uint8_t stufe;
        int punkte, obergrenze, ligaWert;
    };
    for (const SFall fall : {SFall{1, 42, 9, 12}, SFall{2, 30, 7, 6}, SFall{3, 18, 5, 1}}) {
        SCOPED_TRACE(fall.stufe);
        SDBLiga datensatz;
        datensatz.m_u8Stufe = fall.stufe;
        liga->InitAusDatenbank(datensatz);
        spielstart_user start;
        EXPECT_EQ(start.BerechneAufwertungspunkte({}, verein->GetId()), fall.punkte);
        start.Init(NSpielkern_dll::LaenderTyp::GER, {}, verein->GetId());
        EXPECT_EQ(start.m_iLigaWert, fall.ligaWert);
        EXPECT_EQ(start.BerechnePunkte(), fall.punkte);
        for (std::uint8_t f :
             {start.m_u8Verhandlungsgeschick, start.m_u8Trainingsgestaltung, start.m_u8BlickFuerSpieler,
              start.m_u8Psychologie, start.m_u8Autoritaet, start.m_u8Oeffentlichkeitsarbeit})
            EXPECT_LE(f, fall.obergrenze);
    }
    SDBLiga erste;
    erste.m_u8Stufe = 1;
    liga->InitAusDatenbank(erste);
    const spielstart_user start;
    EXPECT_EQ(start.BerechneAufwertungspunkte(static_cast<NSpielkern_dll::SchwierigkeitTyp>(5), verein->GetId()), 40);
    EXPECT_EQ(start.BerechneAufwertungspunkte(static_cast<NSpielkern_dll::SchwierigkeitTyp>(4), verein->GetId()), 42);
    EXPECT_EQ(start.BerechneAufwertungspunkte({}, -1), 18);
    EXPECT_EQ(start.m_eLand, NSpielkern_dll::LaenderTyp::GER);
    EXPECT_EQ(start.BerechnePunkte(), 18);
    EXPECT_EQ(start.Managerlevel(), 3);
}

// The budget is the smaller of (13 - difficulty) x 5 and the club's cap, for every difficulty the front end may name:
// far below the scale the cap holds, far above it the budget stays negative and nothing is handed out.
TEST_F(SpielstartUserTest, ADifficultyFarOffTheScaleKeepsTheSignOfItsBudget) {
    SDBLiga erste;
    erste.m_u8Stufe = 1;
    liga->InitAusDatenbank(erste);
    struct SFall {
        std::int32_t schwierigkeit;
        bool positiv;
        int ohneVerein, erstligist; ///< Budget without a club, and what Init spends for a top-division club.
    };
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const SFall fall : {SFall{14, false, -5, 18}, SFall{-1'000'000'000, true, 18, 42}, SFall{kMin, true, 18, 42},
                             SFall{500'000'000, false, 0, 18}, SFall{kMax, false, 0, 18}}) {
        SCOPED_TRACE(fall.schwierigkeit);
        const auto schwierigkeit = static_cast<NSpielkern_dll::SchwierigkeitTyp>(fall.schwierigkeit);
        spielstart_user start;
        const int budget = start.BerechneAufwertungspunkte(schwierigkeit, -1);
        EXPECT_EQ(budget > 0, fall.positiv);
        if (fall.ohneVerein != 0) {
            EXPECT_EQ(budget, fall.ohneVerein);
        }
        start.Init(NSpielkern_dll::LaenderTyp::GER, schwierigkeit, verein->GetId());
        EXPECT_EQ(start.BerechnePunkte(), fall.erstligist);
    }
}

// Only the full name exactly as the table holds it selects a hidden mode: no trimming, and case matters.
TEST_F(SpielstartUserTest, AHiddenModeIsChosenByTheExactFullName) {
    struct SFall {
        const char16_t* vorname;
        const char16_t* nachname;
        int index;
    };
    for (const SFall fall :
         {SFall{u"Hoppe", u"Tormevi", 3}, SFall{u"Grunzel5", u"Tormevi", 0}, SFall{u"Sanftbrot", u"Tormevi", 6},
          SFall{u"Hoppe", u"Tormevi ", -1}, SFall{u"hoppe", u"Tormevi", -1}, SFall{u"Hoppe", u"", -1}}) {
        user->SetVorname(fall.vorname);
        user->SetNachname(fall.nachname);
        user->PruefeVersteckterModus();
        EXPECT_EQ(user->m_iVersteckterModus, fall.index);
    }
    user->SetVorname(u"Hoppe");
    user->SetNachname(u"Tormevi");
    user->PruefeVersteckterModus();
    ASSERT_NE(user->GetVersteckterModus(), nullptr);
    EXPECT_EQ(user->GetVersteckterModus()->m_eModus, 4u);
    user->SetNachname(u"Tormevy");
    user->PruefeVersteckterModus();
    EXPECT_EQ(user->GetVersteckterModus(), nullptr);
}

// The birth year that every age is reckoned from is kept in 16 bits: a start date beyond them is bounded to their
// last day, where wrapped it made the new manager born in another year.
TEST_F(SpielstartUserTest, ANewManagersBirthDateIsBoundedToTheYearsThatItsAgeIsReckonedFrom) {
    const std::uint32_t letzter = CDatum(32767, 12, 31).GetJulianisch();
    const struct {
        std::uint32_t datum;
        std::uint32_t erwartet;
    } faelle[] = {
        {CDatum(1972, 12, 31).GetJulianisch(), CDatum(1972, 12, 31).GetJulianisch()},
        {letzter, letzter},
        {letzter + 1, letzter},
        {std::numeric_limits<std::uint32_t>::max(), letzter},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        spielstart_user start;
        start.m_lGebDatum = f.datum;
        const CUser* const neu = ErzeugeUser(start);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->GetGeburtsdatum(), f.erwartet);
        EXPECT_EQ(neu->GetAlter(CDatum(2007, 7, 1)), 2007 - CDatum::AusJulianisch(f.erwartet).GetJahr() - 1);
    }
}
