#include "people/Verletzung.h"
#include "clubs/Verein.h"
#include "events/KalenderEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/AufAbwertung.h"
#include "people/Spieler.h"
#include "spielkern/ZornaPacket.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Kader.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Injuries : public testing::Test {
protected:
    void SetUp() override {
        Verwaltung<CVerletzung>().Clear();
        GetLogik()->SetDatum(CDatum(2008, 3, 10));
    }

    /// How often each type comes out of many draws.
    static std::map<int, int> Ziehungen(int art, int gruppe, int anzahl) {
        std::map<int, int> gezogen;
        for (int i = 0; i < anzahl; ++i) ++gezogen[CVerletzung::WaehleTyp(art, gruppe, false)];
        return gezogen;
    }
};

} // namespace

TEST_F(Injuries, TheTableGivesEachTypeItsGroupWeeksAndWeight) {
    struct SFall {
        int typ, gruppe, wochen, gewicht;
    };
    for (const SFall& fall : {SFall{0, 5, 1, 3}, SFall{2, 2, 2, 1}, SFall{24, 0, 7, 2}, SFall{28, 0, 26, 2},
                              SFall{40, 4, 26, 1}, SFall{49, 2, 1, 5}, SFall{63, 4, 1, 0}, SFall{72, 4, 3, 0}}) {
        EXPECT_EQ(CVerletzung::GetTypGruppe(fall.typ), fall.gruppe) << fall.typ;
        EXPECT_EQ(CVerletzung::GetTypWochen(fall.typ), fall.wochen) << fall.typ;
        EXPECT_EQ(CVerletzung::GetTypGewicht(fall.typ), fall.gewicht) << fall.typ;
    }
    EXPECT_TRUE(CVerletzung::WirdTypNieGezogen(63));
    EXPECT_FALSE(CVerletzung::WirdTypNieGezogen(62));
    // Unknown types have no row.
    EXPECT_EQ(CVerletzung::FindTyp(73), nullptr);
    EXPECT_EQ(CVerletzung::GetTypGruppe(-1), -1);
    EXPECT_EQ(CVerletzung::GetTypWochen(99), 0);
}

TEST_F(Injuries, TheDrawKeepsToTheGroupAndTheBodyPartAndNeverTakesTheHiddenTypes) {
    // Group 4, any part: 39 to 47 can come, 63 to 72 never.
    for (const auto& [typ, anzahl] : Ziehungen(CVerletzung::kJedeArt, 4, 2000)) {
        EXPECT_EQ(CVerletzung::GetTypGruppe(typ), 4) << typ;
        EXPECT_LT(typ, 63);
    }
    // Group 1, part 7: only 52 and 56.
    for (const auto& [typ, anzahl] : Ziehungen(7, 1, 200)) EXPECT_TRUE(typ == 52 || typ == 56) << typ;
    // Group 5 has no type of part 3.
    EXPECT_EQ(CVerletzung::WaehleTyp(3, 5, true), -1);
}

TEST_F(Injuries, ATypeIsDrawnAsOftenAsItsWeightSays) {
    // Group 2, part 3: 37 (weight 3), 58 (3) and 59 (3); part 0: 45 (3), 49 (5) and 60 (3).
    const std::map<int, int> gezogen = Ziehungen(0, 2, 11000);
    ASSERT_EQ(gezogen.size(), 3u);
    EXPECT_NEAR(gezogen.at(49) / 11000.0, 5.0 / 11, 0.02);
    EXPECT_NEAR(gezogen.at(45) / 11000.0, 3.0 / 11, 0.02);
}

TEST_F(Injuries, AnInjuryOfAPlayerWhoIsGoneIsDeletedByTheWeeklyPass) {
    CVerletzung* verletzung = CVerletzung::Create();
    ASSERT_NE(verletzung, nullptr);
    EXPECT_EQ(Verwaltung<CVerletzung>().GetAnzahl(), 1);
    CVerletzung::Wochenwechsel(true);
    EXPECT_EQ(Verwaltung<CVerletzung>().GetAnzahl(), 0);
}

TEST_F(Injuries, RemainingWeeksCountWholeWeeksAndNeverGoBelowNought) {
    CVerletzung verletzung;
    Bytes bytes = Gespeichert(verletzung);
    // The start date is the first field after the two IDs.
    const CDatum beginn(2008, 3, 1);
    std::memcpy(bytes.data() + 9, &beginn, sizeof beginn);
    bytes[bytes.size() - 2] = 3; // weeks
    CLesestrom strom(bytes);
    CVerletzung geladen(&strom);
    EXPECT_EQ(geladen.GetWochen(), 3);
    // 21 days from 1 March, 9 of them past: 12 days left.
    EXPECT_EQ(geladen.GetRestwochen(), 1);
    GetLogik()->SetDatum(CDatum(2008, 3, 30));
    EXPECT_EQ(geladen.GetRestwochen(), 0);
}

// A peer's record or a savegame may give an injury that begins after today, also millions of years ahead: the weeks
// it has left are its days left counted in whole weeks, and stop at the most that their count holds instead of
// starting again from nothing. One that began on the calendar's first day is long over.
TEST_F(Injuries, AnInjuryThatBeginsAfterTodayHasAtMostTheWeeksTheCountHolds) {
    const struct {
        CDatum beginn;
        std::uint8_t wochen;
        std::uint8_t rest;
    } faelle[] = {
        {CDatum(2008, 3, 17), 2, 3},     // 14 days from a week on: 21 left
        {CDatum(2008, 3, 10), 255, 255}, // today, the longest an injury is
        {CDatum(2008, 3, 18), 255, 255}, // 1793 days left, past 255 weeks
        {CDatum(2013, 3, 10), 1, 255},   // five years on
        {CDatum::AusJulianisch(0), 3, 0},
        {CDatum::AusJulianisch(0xFFFF'FFFF), 3, 255},
        {CDatum::AusJulianisch(CDatum(2008, 3, 10).GetJulianisch() + 0x8000'0000u), 3, 255}, // 2^31 days on
    };
    for (const auto& [beginn, wochen, rest] : faelle) {
        CVerletzung verletzung;
        Bytes bytes = Gespeichert(verletzung);
        std::memcpy(bytes.data() + 9, &beginn, sizeof beginn);
        bytes[bytes.size() - 2] = wochen;
        CLesestrom strom(bytes);
        CVerletzung geladen(&strom);
        EXPECT_EQ(geladen.GetRestwochen(), rest) << beginn.GetJulianisch() << " " << int{wochen};
    }
}

TEST_F(Injuries, AnOperationChangesTheWeeksByAThirdOfTheDaysLeftOrByTheDoctorsShareAndKeepsThemInTheirCount) {
    CKader* const kader = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    CSpieler& spieler = *CSpieler::ErzeugeImRegister();
    spieler.SetzeTeamIdDirekt(kader->GetId());
    // An injury of 250 weeks that began today, with no doctor chosen (competence 5): 1750 days left.
    CVerletzung verletzung;
    Bytes bytes = Gespeichert(verletzung);
    const std::int32_t spielerId = spieler.GetId();
    std::memcpy(bytes.data() + 5, &spielerId, sizeof spielerId);
    const CDatum heute = Heute();
    bytes[bytes.size() - 2] = 250;
    // The first draw of the operation fails it when it is at most 5.
    const auto saat = [](bool misslingt) {
        for (std::uint32_t s = 1;; ++s) {
            GetRandom()->Seed(s);
            if ((Zufall(100) <= 5) == misslingt) return s;
        }
    };
    struct SFall {
        CDatum beginn;
        bool misslingt;
        int stand, wochen;
    };
    // Failed: (1750 + 1750 / 3 + 3) / 7 = 333, more than the count holds. Done: trunc(1750 x 5 x 3 x -0.005) = -131,
    // (1750 - 131 + 3) / 7 = 231. An injury that a savegame begins millions of years ahead has more days left than any
    // count: failed, it keeps the most weeks the count holds; done, the fewest an injury keeps. One that began on the
    // calendar's first day is millions of days over: the same the other way round.
    const CDatum fern = CDatum::AusJulianisch(0xFFFF'FFFF), frueh = CDatum::AusJulianisch(0);
    for (const SFall fall :
         {SFall{heute, true, OperationsStand::Misslungen, 255}, SFall{heute, false, OperationsStand::Gelungen, 231},
          SFall{fern, true, OperationsStand::Misslungen, 255}, SFall{fern, false, OperationsStand::Gelungen, 1},
          SFall{frueh, true, OperationsStand::Misslungen, 1}, SFall{frueh, false, OperationsStand::Gelungen, 255}}) {
        std::memcpy(bytes.data() + 9, &fall.beginn, sizeof fall.beginn);
        CLesestrom strom(bytes);
        CVerletzung geladen(&strom);
        ASSERT_EQ(geladen.GetWochen(), 250);
        GetRandom()->Seed(saat(fall.misslingt));
        geladen.Operiere();
        EXPECT_EQ(geladen.GetOperation(), fall.stand);
        EXPECT_EQ(geladen.GetWochen(), fall.wochen) << fall.beginn.GetJulianisch() << " " << fall.misslingt;
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

// The operation event names only the player: it operates on the injury it was planned for, on the planned day, and
// on no other injury of his.
TEST_F(Injuries, AnOperationTakesPlaceOnlyOnAnInjuryThatHasItPlannedForThatDayOrBefore) {
    CKader* const kader = CKader::Erzeuge(KaderTyp::Profis, CreateVerein()->GetId());
    CSpieler& spieler = *CSpieler::ErzeugeImRegister();
    spieler.SetzeTeamIdDirekt(kader->GetId());
    const std::int32_t spielerId = spieler.GetId();
    const CDatum heute = Heute();
    struct SFall {
        const char* name;
        std::int32_t stand;
        CDatum tag;
        bool operiert;
    };
    for (const SFall& fall : {SFall{"planned for today", OperationsStand::Geplant, heute, true},
                              SFall{"planned for a day gone by", OperationsStand::Geplant, heute - 3, true},
                              SFall{"a later injury's own day", OperationsStand::Geplant, heute + 4, false},
                              SFall{"none planned", OperationsStand::Keine, heute, false},
                              SFall{"done already", OperationsStand::Gelungen, heute, false},
                              SFall{"failed already", OperationsStand::Misslungen, heute, false}}) {
        Verwaltung<CVerletzung>().Clear();
        CVerletzung verletzung;
        Bytes bytes = Gespeichert(verletzung);
        const std::int32_t id = 7;
        std::memcpy(bytes.data() + 1, &id, sizeof id);
        std::memcpy(bytes.data() + 5, &spielerId, sizeof spielerId);
        std::memcpy(bytes.data() + 9, &heute, sizeof heute);
        std::memcpy(bytes.data() + 9 + sizeof(CDatum), &fall.tag, sizeof fall.tag);
        std::memcpy(bytes.data() + 9 + 3 * sizeof(CDatum) + 1 + 4, &fall.stand, sizeof fall.stand);
        bytes[bytes.size() - 2] = 20; // weeks
        CLesestrom strom(bytes);
        CVerletzung* const geladen = Verwaltung<CVerletzung>().Add(id, std::make_unique<CVerletzung>(&strom));
        ASSERT_NE(geladen, nullptr);
        ASSERT_EQ(geladen->GetOperation(), fall.stand);
        GetLogik()->SetVerletzungDesSpielers(spielerId, id);
        CEreignisOperation(fall.tag, spielerId).Execute();
        if (fall.operiert) {
            EXPECT_TRUE(geladen->GetOperation() == OperationsStand::Gelungen ||
                        geladen->GetOperation() == OperationsStand::Misslungen)
                << fall.name;
            EXPECT_NE(geladen->GetWochen(), 20) << fall.name;
        } else {
            EXPECT_EQ(geladen->GetOperation(), fall.stand) << fall.name;
            EXPECT_EQ(geladen->GetWochen(), 20) << fall.name;
        }
    }
    GetLogik()->EntferneVerletzungDesSpielers(spielerId);
    Verwaltung<CVerletzung>().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
}

// A manager's hospital visit is to a player of his club; one who has moved to another club since the visit was booked
// is not visited, and that club's manager hears of no visit.
TEST_F(Injuries, AManagerVisitsOnlyAPlayerWhoStillPlaysForHisClub) {
    SManagerverein club;
    club.Erzeuge(Heute());
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetVereinId(club.verein->GetId());
    CTeam* const fremd = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    fremd->SetVereinId(CreateVerein()->GetId());
    for (const bool gewechselt : {false, true}) {
        SCOPED_TRACE(gewechselt ? "moved to another club" : "still his club's");
        CSpieler& spieler = *CSpieler::ErzeugeImRegister();
        spieler.SetzeTeamIdDirekt(team->GetId());
        spieler.Verletzen(28, 0, true);
        ASSERT_NE(spieler.GetVerletzungObjekt(), nullptr);
        spieler.SetMotivation(100);
        const int motivation = spieler.GetMotivation();
        if (gewechselt) spieler.SetzeTeamIdDirekt(fremd->GetId());
        club.LaufeBeimManager<CEreignisTermin>(TerminArt::Krankenbesuch, club.userId, spieler.GetId());
        EXPECT_EQ(spieler.GetVerletzungObjekt()->WurdeBesucht(), !gewechselt);
        EXPECT_EQ(spieler.GetMotivation(), gewechselt ? motivation : motivation + 5);
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Injuries, TheRecordHoldsItsFieldsInTheirOrderAndWidths) {
    CVerletzung verletzung;
    const Bytes bytes = Gespeichert(verletzung);
    // Tag, two IDs, three dates, the doping flag, doctor, operation, type, order, visit and cause flags, stage,
    // weeks, visited.
    ASSERT_EQ(bytes.size(), 1u + 4 + 4 + 3 * sizeof(CDatum) + 1 + 4 + 4 + 4 + 1 + 1 + 1 + 4 + 1 + 1);
    EXPECT_EQ(bytes[0], 96);
    CLesestrom strom(bytes);
    CVerletzung geladen(&strom);
    EXPECT_EQ(Gespeichert(geladen), bytes);
}

// Only treatment, after-care and building up lead on to the end of an injury; a stage the game never writes would keep
// the player out for good, and the record is refused as damaged.
TEST_F(Injuries, ARecordInAStageThatLeadsToNoEndIsRefused) {
    CVerletzung verletzung;
    Bytes bytes = Gespeichert(verletzung);
    const std::size_t stadium = bytes.size() - 6;
    for (const auto& [stand, gelesen] : {std::pair{0, true}, std::pair{2, true}, std::pair{3, true}, std::pair{4, true},
                                         std::pair{1, false}, std::pair{5, false}, std::pair{-1, false}}) {
        std::memcpy(bytes.data() + stadium, &stand, sizeof stand);
        CLesestrom strom(bytes);
        const CVerletzung geladen(&strom);
        EXPECT_EQ(strom.Ok(), gelesen) << stand;
        if (gelesen) {
            EXPECT_EQ(geladen.GetStadium(), stand);
        }
    }
}

// An injury names its player by his ID: the weekly step and an operation act on whoever it finds. A record that names
// him by his place among the players is refused; one whose player has gone still loads, and the weekly pass deletes it.
TEST_F(Injuries, ARecordThatNamesItsPlayerByHisPlaceAmongThePlayersIsRefused) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
    int platz = 0;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        if (spieler->GetId() == ids[2]) break;
        ++platz;
    }
    CVerletzung verletzung;
    Bytes bytes = Gespeichert(verletzung);
    const std::size_t spielerId = 1 + 4; // tag, ID
    for (const auto& [id, gelesen] :
         {std::pair{ids[2], true}, std::pair{-1, true}, std::pair{1999999999, true}, std::pair{platz, false}}) {
        std::memcpy(bytes.data() + spielerId, &id, sizeof id);
        CLesestrom strom(bytes);
        const CVerletzung geladen(&strom);
        EXPECT_EQ(strom.Ok(), gelesen) << id;
    }
    for (int id : ids) Verwaltung<CSpieler>().Remove(id);
}

TEST(Regrading, AReportMapIsItsCountThenEachKeyWithItsList) {
    CZornaPacket paket;
    PushIntVectorMap(paket, {{7, {1, 2}}, {3, {}}});
    ASSERT_EQ(paket.GetNutzdatenGroesse(), 7 * 4u);
    std::array<std::uint32_t, 7> werte{};
    CZornaPacket gelesen(&paket);
    for (std::uint32_t& wert : werte) ASSERT_TRUE(gelesen.Pop(wert));
    EXPECT_EQ(werte, (std::array<std::uint32_t, 7>{2, 3, 0, 7, 2, 1, 2}));

    CZornaPacket leer;
    PushIntVectorMap(leer, {});
    EXPECT_EQ(leer.GetNutzdatenGroesse(), 4u);
}
