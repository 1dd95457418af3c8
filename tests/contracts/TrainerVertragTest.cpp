#include "contracts/TrainerVertrag.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TrainerVertragTest : testing::Test {
    void SetUp() override { GetLogik()->SetDatum(CDatum(2007, 6, 30)); }
    void TearDown() override { Verwaltung<CTrainerVertrag>().Clear(); }
};

} // namespace

TEST_F(TrainerVertragTest, SeasonsAreKeptWithinTheirRange) {
    CTrainerVertrag* vertrag = CTrainerVertrag::Create();
    vertrag->SetLaufzeit(120);
    EXPECT_EQ(vertrag->GetLaufzeit(), 99);
    vertrag->SetLaufzeit(-3);
    EXPECT_EQ(vertrag->GetLaufzeit(), 0);
    // Without a user nothing is offered, but the own club's offer still runs three or four seasons.
    vertrag->ErstelleAngebot(nullptr, -1, 2);
    EXPECT_TRUE(vertrag->GetLaufzeit() == 3 || vertrag->GetLaufzeit() == 4);
    EXPECT_EQ(vertrag->GetAngebotsart(), 2);
    EXPECT_EQ(vertrag->GetTeamId(), -1);
}

// An extension adds the seasons left of the old contract to the new one's. Added up over a long career they stop at
// what the byte holds: wrapped, 99 + 99 + 99 seasons left 41, and a manager who extended year after year saw his
// contract end decades early.
TEST_F(TrainerVertragTest, AnExtensionAddsTheSeasonsLeftUpToTheTopOfTheByte) {
    struct SFall {
        int neu, alt, danach;
    };
    const SFall faelle[] = {{3, 4, 7}, {99, 99, 198}, {99, 156, 255}, {99, 157, 255}, {99, 255, 255}, {0, 0, 0}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.neu << " + " << fall.alt);
        CTrainerVertrag* const alter = CTrainerVertrag::Create();
        // Seasons beyond 99 come only from earlier extensions.
        for (int rest = fall.alt; rest > 0;) {
            CTrainerVertrag* const teil = CTrainerVertrag::Create();
            teil->SetLaufzeit(std::min(rest, 99));
            rest -= teil->GetLaufzeit();
            alter->UebernimmLaufzeit(*teil);
        }
        ASSERT_EQ(alter->GetLaufzeit(), fall.alt);
        CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
        vertrag->SetLaufzeit(fall.neu);
        vertrag->UebernimmLaufzeit(*alter);
        EXPECT_EQ(vertrag->GetLaufzeit(), fall.danach);
    }
}

TEST_F(TrainerVertragTest, WithoutATeamTheContractEndsToday) {
    CTrainerVertrag* vertrag = CTrainerVertrag::Create();
    vertrag->SetLaufzeit(2);
    CDatum ende;
    vertrag->GetDatumBis(ende);
    EXPECT_EQ(ende, CDatum(2007, 6, 30));
}

TEST_F(TrainerVertragTest, RecordRoundTripsWithItsFieldsInOrder) {
    CTrainerVertrag* vertrag = CTrainerVertrag::Create();
    vertrag->SetTrainerId(5);
    vertrag->SetGrundgehalt(250000);
    vertrag->SetZusatzwert(7);
    vertrag->SetLaufzeit(3);
    vertrag->SetDatum(CDatum(2007, 6, 1));
    vertrag->SetZusatzwert2(-2);
    const Bytes satz = Gespeichert(*vertrag);
    ASSERT_EQ(satz.size(), 1 + 10 * 4 + 1 + 4 * 4 + 1 + 4 + 1 + 12 + 1 + 4u);
    EXPECT_EQ(satz[0], 117);
    EXPECT_EQ(satz[1], 5);
    EXPECT_EQ(satz[41], 7) << "the byte after the ten amounts";
    EXPECT_EQ(satz[58], 3) << "seasons";
    CLesestrom strom(satz);
    CTrainerVertrag gelesen(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_TRUE(gelesen.IstNeu());
    EXPECT_EQ(Gespeichert(gelesen), satz);
}

// The eight amounts follow the tag and the manager's and the team's IDs: salary, three premiums, the premium per
// point and three goal premiums. None is ever below nothing, and a record from a savegame or a peer that holds one is
// refused.
TEST_F(TrainerVertragTest, ARecordWithAnAmountBelowNothingIsRefused) {
    const Bytes satz = Gespeichert(*CTrainerVertrag::Create());
    for (std::size_t stelle = 9; stelle <= 37; stelle += 4) {
        for (const auto& [betrag, gelesen] :
             {std::pair{0, true}, std::pair{INT32_MAX, true}, std::pair{-1, false}, std::pair{INT32_MIN, false}}) {
            Bytes geaendert = satz;
            for (int i = 0; i < 4; ++i)
                geaendert[stelle + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(betrag) >> 8 * i);
            CLesestrom strom(geaendert);
            const CTrainerVertrag vertrag(&strom);
            EXPECT_EQ(strom.Ok(), gelesen) << stelle << " " << betrag;
        }
    }
}

namespace {

struct TrainerAngebotTest : TManagerwelt<TrainerAngebotTest> {};

} // namespace

TEST_F(TrainerAngebotTest, ASalaryTwiceBeyondEveryAmountStartsTheOfferAtTheLargestOne) {
    CUser* const user = s_pWelt->User();
    ASSERT_NE(user, nullptr);
    CTrainerVertrag* const bisher = user->GetTrainerObjekt()->GetVertragObjekt();
    ASSERT_NE(bisher, nullptr);
    const CTeam* anderes = nullptr;
    for (const CKader* kader : Verwaltung<CKader>()) {
        const CTeam* const team = Finde<CTeam>(kader->GetId());
        if (!anderes && team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLigaObjekt() &&
            team->GetLigaStufe() == 0 && team->GetId() != bisher->GetTeamId())
            anderes = team;
    }
    ASSERT_NE(anderes, nullptr);
    const std::int32_t gehalt = bisher->GetGrundgehalt();
    bisher->SetGrundgehalt(1500000000);
    CTrainerVertrag* const angebot = CTrainerVertrag::Create();
    angebot->BerechneAngebot(user, anderes->GetId(), false);
    // Twice 1500000000 is more than a salary holds: the offer starts from the most it holds, 2147483647, and keeps at
    // least 0.9 x 0.85 x 0.6 of it whatever the draw and the season.
    EXPECT_GT(angebot->GetGrundgehalt(), 900000000);
    bisher->SetGrundgehalt(gehalt);
    Verwaltung<CTrainerVertrag>().Remove(angebot->GetId());
}
