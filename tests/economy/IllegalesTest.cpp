#include "economy/Illegales.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct IllegalesTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2006, 9, 20));
        user.SetPrivatvermoegen(50000);
    }
    SIllegaleAktion Aktion(IllegalesArt art, std::int32_t letzterTag = -1) {
        SIllegaleAktion aktion;
        aktion.m_eArt = art;
        aktion.m_i32Tag = letzterTag;
        return aktion;
    }
    CUser user;
    NSpielkern_dll::CIllegales& illegales = user.m_Illegales;
    const std::int32_t heute = static_cast<std::int32_t>(CDatum(2006, 9, 20).GetJulianisch());
};

} // namespace

TEST_F(IllegalesTest, MoneyEntersAndLeavesTheFundOnlyWhenItIsThere) {
    illegales.Einzahlen(80000);
    EXPECT_EQ(illegales.GetSchwarzgeld(), 0);
    EXPECT_EQ(user.GetPrivatvermoegen(), 50000);
    illegales.Einzahlen(-5000);
    EXPECT_EQ(illegales.GetSchwarzgeld(), 0);
    illegales.Einzahlen(20000);
    EXPECT_EQ(illegales.GetSchwarzgeld(), 20000);
    EXPECT_EQ(user.GetPrivatvermoegen(), 30000);

    // A negative amount would fill the fund from nowhere; without a club nothing moves at all.
    illegales.UeberweiseAnVerein(-1000);
    illegales.UeberweiseAnVerein(5000);
    EXPECT_EQ(illegales.GetSchwarzgeld(), 20000);
}

TEST_F(IllegalesTest, WithoutALeagueEveryActionIsFreeAndTheContactCheap) {
    EXPECT_EQ(illegales.GetStufe(), 5);
    EXPECT_EQ(illegales.GetKosten(IllegalesArt::BESTECHUNG_SCHIEDSRICHTER), 0);
    EXPECT_EQ(illegales.GetAnzahlung(IllegalesArt::BESTECHUNG_SCHIEDSRICHTER), 0);
    EXPECT_EQ(illegales.GetKosten(static_cast<IllegalesArt>(13)), 0);
    EXPECT_EQ(illegales.GetKontaktPreis(), 100000 / 6);
    EXPECT_EQ(illegales.GetKontaktStatus(), KontaktStatus::Moeglich);
}

TEST_F(IllegalesTest, PlanningTakesTheEarlierOfDelayAndLatestDay) {
    illegales.PlaneAktion(Aktion(IllegalesArt::ERPRESSUNG_PRAESIDENT, heute + 3));
    ASSERT_EQ(illegales.GetAktionen().size(), 1u);
    EXPECT_EQ(illegales.GetAktionen()[0].m_i32Tag, heute + 3);
    EXPECT_EQ(illegales.GetAktionen()[0].m_eStatus, IllegalesStatus::GEPLANT);
    EXPECT_EQ(illegales.GetAktionen()[0].m_i32Nummer, 1);
    EXPECT_EQ(illegales.GetGeplanteArt(), IllegalesArt::ERPRESSUNG_PRAESIDENT);
    EXPECT_EQ(illegales.GetKontaktStatus(), KontaktStatus::AktionGeplant);
    // One action waits at a time.
    illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL));
    EXPECT_EQ(illegales.GetAktionen().size(), 1u);
}

TEST_F(IllegalesTest, ActionsThatCouldNeverRunAreRefused) {
    // A kind outside the table, and an appointment that has passed, would block every later action.
    illegales.PlaneAktion(Aktion(static_cast<IllegalesArt>(13)));
    illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL, heute - 2));
    GetLogik()->SetDatum(CDatum(2006, 9, 20, 7));
    illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL, heute));
    EXPECT_TRUE(illegales.GetAktionen().empty());
    illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL));
    ASSERT_EQ(illegales.GetAktionen().size(), 1u);
    EXPECT_EQ(illegales.GetAktionen()[0].m_i32Tag, heute + 1);
}

TEST_F(IllegalesTest, AFalsificationAlwaysSucceedsAndTheHalfYearClearsDoneActions) {
    illegales.PlaneAktion(Aktion(IllegalesArt::BILANZFAELSCHUNG));
    ASSERT_EQ(illegales.GetAktionen().size(), 1u);
    GetLogik()->SetDatum(CDatum(2006, 9, 21, 6));
    illegales.FuehreTerminAus(1);
    EXPECT_EQ(illegales.GetAktionen()[0].m_eStatus, IllegalesStatus::ERLEDIGT_ERFOLG);
    EXPECT_EQ(illegales.GetKontaktStatus(), KontaktStatus::Moeglich);

    const Bytes block = Gespeichert(illegales);
    // Fund, rate, contacts, a count and one record of six words, the last serial.
    EXPECT_EQ(block.size(), 4u + 1u + 4u + 4u + 24u + 4u);
    NSpielkern_dll::CIllegales kopie;
    CLesestrom strom(block);
    kopie.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(Gespeichert(kopie), block);

    illegales.Halbjahresende();
    EXPECT_TRUE(illegales.GetAktionen().empty());
    EXPECT_EQ(illegales.GetAnzahlKontakte(), 0);
}

// An appointment finds its action by number: a savegame whose last number lies below an action it gives must not
// let a new action take that action's number.
TEST_F(IllegalesTest, ANewActionAfterALoadTakesANumberOfItsOwn) {
    illegales.PlaneAktion(Aktion(IllegalesArt::BILANZFAELSCHUNG));
    GetLogik()->SetDatum(CDatum(2006, 9, 21, 6));
    illegales.FuehreTerminAus(1);
    Bytes block = Gespeichert(illegales);
    std::fill(block.end() - 4, block.end(), std::uint8_t{0});
    CLesestrom strom(block);
    illegales.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL));
    ASSERT_EQ(illegales.GetAktionen().size(), 2u);
    EXPECT_EQ(illegales.GetAktionen()[0].m_i32Nummer, 1);
    EXPECT_EQ(illegales.GetAktionen()[1].m_i32Nummer, 2);
}

// A last number that a savegame gave at the most that its load accepts stays there, and a new action takes the
// lowest number that no action holds: counting on would write a savegame that its own load refuses.
TEST_F(IllegalesTest, ALastNumberAtTheTopGivesTheLowestFreeNumberAndTheNextSavegameLoads) {
    constexpr std::int32_t kOben = CRegisterKern::HOECHSTER_GELADENER_ZAEHLER;
    illegales.PlaneAktion(Aktion(IllegalesArt::BILANZFAELSCHUNG));
    GetLogik()->SetDatum(CDatum(2006, 9, 21, 6));
    illegales.FuehreTerminAus(1);
    for (const auto& [letzte, erwartet] : {std::pair{kOben - 2, kOben - 1}, {kOben - 1, 2}}) {
        Bytes block = Gespeichert(illegales);
        for (int i = 0; i < 4; ++i) block.at(block.size() - 4 + i) = static_cast<std::uint8_t>(letzte >> 8 * i);
        CLesestrom strom(block);
        illegales.Load(&strom);
        ASSERT_TRUE(strom.Ok()) << letzte;
        illegales.PlaneAktion(Aktion(IllegalesArt::DIEBSTAHL));
        ASSERT_EQ(illegales.GetAktionen().size(), 2u) << letzte;
        EXPECT_EQ(illegales.GetAktionen()[1].m_i32Nummer, erwartet) << letzte;
        CLesestrom wieder(Gespeichert(illegales));
        illegales.Load(&wieder);
        EXPECT_TRUE(wieder.Ok()) << letzte;
        // Back to the one action carried out.
        CLesestrom zurueck(block);
        illegales.Load(&zurueck);
    }
}

TEST_F(IllegalesTest, AConfirmedBriberyCostsThreeQuartersOfThePrivateWealth) {
    user.SetPrivatvermoegen(100000);
    illegales.PlaneAktion(Aktion(IllegalesArt::BESTECHUNG_SCHIEDSRICHTER));
    ASSERT_EQ(illegales.GetAktionen().size(), 1u);

    illegales.BearbeiteAufdeckung(1, AufdeckungsPhase::NichtBestaetigt);
    EXPECT_EQ(user.GetPrivatvermoegen(), 100000);
    // The amount is rounded the way offered amounts are, which takes ten off a negative round sum.
    illegales.BearbeiteAufdeckung(1, AufdeckungsPhase::Bestaetigt);
    EXPECT_EQ(user.GetPrivatvermoegen(), 100000 - 74990);
    EXPECT_EQ(user.GetImage(), 24);
    // An action that is no longer on record has no consequences.
    illegales.BearbeiteAufdeckung(2, AufdeckungsPhase::Bestaetigt);
    EXPECT_EQ(user.GetPrivatvermoegen(), 100000 - 74990);
}

TEST_F(IllegalesTest, BlackmailIsNeverFoundOut) {
    illegales.PlaneAktion(Aktion(IllegalesArt::ERPRESSUNG_STARSPIELER));
    const std::size_t vorher = user.m_Ereignisse.GetAnzahl();
    illegales.BearbeiteAufdeckung(1, AufdeckungsPhase::FliegtAuf);
    EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), vorher);
    illegales.BearbeiteAufdeckung(1, AufdeckungsPhase::Bestaetigt);
    EXPECT_EQ(user.GetPrivatvermoegen(), 50000);
}

// His wealth, of which a found-out action's fine takes three quarters, is his private money and the prices of what he
// owns, as far as its 32 bits reach: a villa (2,000,000) on top of private money near the top of its range leaves it
// at the top, never a debt, which the fine would pay him.
TEST_F(IllegalesTest, HisWealthAtTheTopOfItsRangeStaysThere) {
    constexpr std::int32_t kGroesste = INT32_MAX;
    user.SetStatussymbolBesitz(Statussymbol::Villa);
    const std::pair<std::int32_t, std::int32_t> faelle[] = {{50'000, 2'050'000},
                                                            {kGroesste - 2'000'000, kGroesste},
                                                            {kGroesste - 1'999'999, kGroesste},
                                                            {kGroesste, kGroesste}};
    for (const auto& [privat, vermoegen] : faelle) {
        user.SetPrivatvermoegen(privat);
        EXPECT_EQ(user.BerechnePrivatvermoegen(), vermoegen) << privat;
    }
}

namespace {

/// A manager's block with one action: fund, meetings, and the action's kind and state (day, targets, number 1).
Bytes Block(std::int32_t schwarzgeld, std::int32_t kontakte, std::int32_t art, std::int32_t status) {
    Bytes b;
    const auto wort = [&b](std::int32_t w) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> 8 * i));
    };
    wort(schwarzgeld);
    b.push_back(0); // share of the takings
    wort(kontakte);
    wort(1);
    for (const std::int32_t feld : {art, status, 2453999, -1, -1, 1}) wort(feld);
    wort(1); // last number
    return b;
}

} // namespace

// An action's kind picks its row of the price and chance tables, and this game plans only kinds that have one: a
// savegame whose planned action is of another kind is damaged. So is one whose action is in a state that no action
// passes through, whose meetings count below none, or whose fund is so deep that an action's price would carry it
// past 32 bits: the dearest, a key player's bribe in the top division, takes 160,000 and a down payment of 24,000.
TEST_F(IllegalesTest, ASavegameBlockThatNoGameCouldWriteIsRefused) {
    constexpr std::int32_t kTiefst = std::numeric_limits<std::int32_t>::min();
    struct SFall {
        const char* was;
        Bytes block;
        bool gueltig;
    } faelle[] = {
        {"a referee's bribe", Block(100000, 0, 0, 2), true},
        {"an attempt", Block(100000, 0, 11, 2), true},
        {"no action", Block(100000, 0, 12, 2), false},
        {"kind -1", Block(100000, 0, -1, 2), false},
        {"kind 99", Block(100000, 0, 99, 2), false},
        {"done and succeeded", Block(100000, 0, 0, 0), true},
        {"an active bribe", Block(100000, 0, 0, 3), true},
        {"state -1", Block(100000, 0, 0, -1), false},
        {"state 4", Block(100000, 0, 0, 4), false},
        {"four meetings", Block(100000, 4, 0, 2), true},
        {"meetings below none", Block(100000, -1, 0, 2), false},
        {"a fund in debt by one bribe", Block(-184000, 0, 1, 2), true},
        {"a fund as deep as a bribe can still be paid from", Block(kTiefst + 184000, 0, 1, 2), true},
        {"a fund one deeper", Block(kTiefst + 183999, 0, 1, 2), false},
        {"the deepest fund", Block(kTiefst, 0, 1, 2), false},
    };
    for (const SFall& fall : faelle) {
        CLesestrom strom(fall.block);
        illegales.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.gueltig) << fall.was;
    }
}

// The stadium skims the manager's share of the takings into his fund, but only as much as its 32 bits can still
// hold: the rest stays with the club, where a full fund wrapped to a debt of two billion.
TEST(Schwarzgeld, TheSkimmedShareFillsTheFundUpToItsTop) {
    SManagerverein club;
    club.Erzeuge(CDatum(2006, 9, 20));
    NSpielkern_dll::CIllegales& illegales = club.user->m_Illegales;
    illegales.SetAbzweigung(255);
    struct SFall {
        std::int32_t fonds;
        std::int32_t fondsDanach;
        std::int64_t einnahmeDanach;
    };
    // 255 per mille of 1000 is 255.
    constexpr std::int32_t VOLL = std::numeric_limits<std::int32_t>::max();
    for (const SFall& fall :
         {SFall{0, 255, 745}, SFall{-500, -245, 745}, SFall{VOLL - 100, VOLL, 900}, SFall{VOLL, VOLL, 1000}}) {
        illegales.SetSchwarzgeld(fall.fonds);
        std::int64_t einnahme = 1000;
        CStadion::Schwarzgeldanteil(club.verein, einnahme);
        EXPECT_EQ(illegales.GetSchwarzgeld(), fall.fondsDanach) << fall.fonds;
        EXPECT_EQ(einnahme, fall.einnahmeDanach) << fall.fonds;
    }
    club.Abbauen();
}

// Slandering a coach costs his board's trust down to 55 and no further; a board that trusts him less already keeps
// its view, whether he coaches another club or the manager's own, whose board the manager could otherwise win back.
TEST(Verleumdung, ACoachSlanderedLosesHisBoardsTrustDownTo55AndNeverGainsIt) {
    SManagerverein club;
    club.Erzeuge(CDatum(2006, 9, 20));
    CVerein* gegner = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    NSpielkern_dll::CIllegales& illegales = club.user->m_Illegales;
    GetEntwicklerOptionen().m_bIllegalesKlapptImmer = true;
    struct SFall {
        CVerein* ziel;
        std::int32_t vorher;
        std::int32_t nachher;
    };
    int tag = 20;
    for (const SFall& fall : {SFall{gegner, 70, 65}, SFall{gegner, 58, 55}, SFall{gegner, 55, 55},
                              SFall{gegner, 40, 40}, SFall{club.verein, 30, 30}}) {
        fall.ziel->SetVorstandsvertrauen(fall.vorher);
        GetLogik()->SetDatum(CDatum(2006, 9, tag));
        SIllegaleAktion aktion;
        aktion.m_eArt = IllegalesArt::VERLEUMDUNG_TRAINER;
        aktion.m_i32Tag = -1;
        aktion.m_i32Ziel1 = -1;
        aktion.m_i32Ziel2 = fall.ziel->GetId();
        illegales.PlaneAktion(aktion);
        ASSERT_EQ(illegales.GetAktionen().back().m_eStatus, IllegalesStatus::GEPLANT);
        GetLogik()->SetDatum(CDatum(2006, 9, tag + 1, 6));
        tag += 2;
        illegales.FuehreTerminAus(illegales.GetAktionen().back().m_i32Nummer);
        ASSERT_EQ(illegales.GetAktionen().back().m_eStatus, IllegalesStatus::ERLEDIGT_ERFOLG);
        EXPECT_EQ(fall.ziel->GetVorstandsvertrauen(), fall.nachher) << fall.vorher;
    }
    GetEntwicklerOptionen().m_bIllegalesKlapptImmer = false;
    club.Abbauen();
}

TEST_F(IllegalesTest, AskingWhetherABribeWorksDrawsNothingAndADebtBuysNobody) {
    // The answer is the game's next number read, not drawn: asked again it is the same, and the game draws on from
    // where it stood.
    for (const std::int32_t fonds : {std::numeric_limits<std::int32_t>::min(), -1, 0, 100000, 100001, 5000000}) {
        illegales.SetSchwarzgeld(fonds);
        bool jemals = false;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            GetRandom()->Seed(seed);
            const CRandom::SPosition vorher = GetRandom()->GetPosition();
            const bool gelingt = illegales.BestechungGelingt();
            EXPECT_EQ(GetRandom()->GetPosition(), vorher) << fonds;
            EXPECT_EQ(illegales.BestechungGelingt(), gelingt) << fonds;
            EXPECT_EQ(gelingt, fonds > 100000 && Zufall(20) == 0) << fonds << " seed " << seed;
            jemals = jemals || gelingt;
        }
        EXPECT_EQ(jemals, fonds > 100000) << fonds;
    }
}
