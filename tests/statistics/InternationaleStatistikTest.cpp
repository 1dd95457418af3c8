// The world's statistics: its best-of lists and the coaches' ranking.
//
// Each world here is made and let go before the seasons of this program's other world are played: a new game
// makes a new facade, and the one that the other world keeps would go with the old one. The file's name keeps it
// ahead of that world's tests.
#include "contracts/SpielerVertrag.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/ILand.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/ITeam.h"
#include "statistics/StatistikInternational.h"
#include "support/Testwelt.h"
#include "teams/Kader.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

std::vector<CSpieler*> SpielerMitHauptvertrag(std::size_t anzahl) {
    std::vector<CSpieler*> spieler;
    for (CSpieler* s : Verwaltung<CSpieler>()) {
        if (spieler.size() < anzahl && s->GetTeamId() != -1 && s->GetVertragLeiheId() == -1 &&
            Finde<CSpielerVertrag>(s->GetVertragHauptId()))
            spieler.push_back(s);
    }
    return spieler;
}

} // namespace

TEST(TopGehaelter, AMissingMainContractIsDrawnUpOnceAndAValidOneOutlivesAMissingLoan) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    const std::vector<CSpieler*> spieler = SpielerMitHauptvertrag(2);
    ASSERT_EQ(spieler.size(), 2u);
    constexpr std::int32_t kVerschwunden = 1999999999;
    CSpieler& ohneVertrag = *spieler[0];
    CSpieler& ohneLeihe = *spieler[1];
    const std::int32_t hauptvertrag = ohneLeihe.GetVertragHauptId();
    ohneVertrag.SetVertragHauptId(kVerschwunden);
    ohneLeihe.SetVertragLeiheId(kVerschwunden);
    const auto vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();

    std::vector<IStatistikInternational::SGehalt> gehaelter;
    welt.Logik().GetStatistikInternational()->GetTopGehaelter(gehaelter);

    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege + 1) << "one new contract, none orphaned";
    const CSpielerVertrag* neu = Finde<CSpielerVertrag>(ohneVertrag.GetVertragHauptId());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetSpielerId(), ohneVertrag.GetId());
    EXPECT_EQ(ohneLeihe.GetVertragHauptId(), hauptvertrag);
    EXPECT_EQ(gehaelter.size(), 10u);
    for (const auto& e : gehaelter) {
        EXPECT_NE(e.SpielerId, ohneVertrag.GetId()) << "left out while his contract is drawn up";
        EXPECT_NE(e.SpielerId, ohneLeihe.GetId()) << "he plays under no contract";
    }
}

// On a network client a player may arrive before his contract: the client's look at the list leaves him and the
// contracts as they are, for the server's contract to arrive.
TEST(TopGehaelter, AClientDrawsUpNoContractForAPlayerWhoseContractHasNotArrived) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    CSpieler& spieler = *SpielerMitHauptvertrag(1).at(0);
    constexpr std::int32_t kNochNichtDa = 1999999999;
    spieler.SetVertragHauptId(kNochNichtDa);
    const auto vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();

    g_Sync.client = true;
    std::vector<IStatistikInternational::SGehalt> gehaelter;
    welt.Logik().GetStatistikInternational()->GetTopGehaelter(gehaelter);
    g_Sync.client = false;

    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege);
    EXPECT_EQ(spieler.GetVertragHauptId(), kNochNichtDa);
    EXPECT_TRUE(std::none_of(gehaelter.begin(), gehaelter.end(),
                             [&](const auto& e) { return e.SpielerId == spieler.GetId(); }));
}

// A squad's summed value and a signing fee are listed in signed 32-bit fields: beyond them they stand at the most
// the field holds, first in their lists, rather than wrapping to a negative amount at the end or out of them.
TEST(Bestenlisten, ASquadValueOrSigningFeeBeyondItsFieldIsListedAtTheMostItHolds) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    auto& statistik = *Konkret(welt.Logik().GetStatistikInternational());
    constexpr std::int64_t kGrenze = std::numeric_limits<std::int32_t>::max();

    // One club team takes in the players of all the others until their values add up beyond the field.
    std::vector<CKader*> vereinsteams;
    for (CKader* k : Verwaltung<CKader>())
        if (k->GetKaderKlasse() == KaderKlasse::Vereinsteam) vereinsteams.push_back(k);
    ASSERT_GT(vereinsteams.size(), 1u);
    CKader& reich = *vereinsteams.front();
    const auto wert = [&] {
        std::int64_t summe = 0;
        for (const CSpieler* s : reich.Spieler()) summe += s->GetMarktwert(true, 0);
        return summe;
    };
    std::int64_t summe = wert();
    for (CKader* k : vereinsteams)
        for (CSpieler* s : k->Spieler())
            if (k != &reich && summe <= kGrenze) {
                reich.AddSpieler(s, true);
                summe += s->GetMarktwert(true, 0);
            }
    ASSERT_GT(wert(), kGrenze);
    std::vector<IStatistikInternational::SKaderwert> kader;
    statistik.GetWertvollsteKader(kader);
    ASSERT_FALSE(kader.empty());
    EXPECT_EQ(kader.front().TeamId, reich.GetId());
    EXPECT_EQ(kader.front().Wert, kGrenze);

    // A main contract whose signing fee lies beyond the field.
    CSpieler& spieler = *SpielerMitHauptvertrag(1).at(0);
    CSpielerVertrag& vertrag = *Finde<CSpielerVertrag>(spieler.GetVertragHauptId());
    ASSERT_NE(vertrag.GetVereinObjekt(), nullptr);
    SVertragsdaten daten;
    daten.datumBis = vertrag.GetDatumBis();
    daten.grundgehalt = vertrag.GetGrundgehalt();
    daten.handgeld = 3'000'000'000u;
    daten.spielerId = spieler.GetId();
    daten.teamId = vertrag.GetTeamId();
    vertrag.SetVertragsdaten(daten, -1);
    statistik.PruefeTeuerstenTransfer(&spieler);
    std::vector<IStatistikInternational::STransferEintrag> transfers;
    statistik.GetTeuersteTransfers(transfers);
    ASSERT_FALSE(transfers.empty());
    EXPECT_EQ(static_cast<int>(transfers.front().Spieler), spieler.GetId());
    EXPECT_EQ(transfers.front().Wert2, kGrenze);
}

TEST(Trainerrangliste, ACoachOfAnotherCountrysNationalTeamIsGradedInNeitherCountrysList) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    auto& statistik = *Konkret(welt.Logik().GetStatistikInternational());
    statistik.BerechneTrainerRanking(false);
    const std::vector<int>& rangliste = *statistik.GetTrainerrangliste();
    ASSERT_GT(rangliste.size(), 40u);
    // The twenty-first coach of the world; his grade comes from his place in his country's list.
    CTrainer& trainer = *Finde<CTrainer>(rangliste[20]);
    const CLand* deutschland = CLand::GetLandByTyp(CTestwelt::kDeutschland);
    const CLand* schweiz = CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::SUI);
    ASSERT_TRUE(deutschland && schweiz && deutschland->GetNationalteam(KaderTyp::Nationalteam));
    const std::int32_t nationalteam = deutschland->GetNationalteam(KaderTyp::Nationalteam)->GetId();

    // A German coaching the German national team is looked for in the German list, where he stands.
    trainer.SetTeamId(nationalteam);
    trainer.SetLandId(deutschland->GetId());
    statistik.BerechneTrainerRanking(false);
    ASSERT_EQ(rangliste[20], trainer.GetId());
    EXPECT_LE(trainer.GetReputation(), 6);
    // A Swiss coaching it is listed under Switzerland but looked for in the German list: he keeps the grade 9 of
    // the unranked.
    trainer.SetLandId(schweiz->GetId());
    statistik.BerechneTrainerRanking(false);
    ASSERT_EQ(rangliste[20], trainer.GetId());
    EXPECT_EQ(trainer.GetReputation(), 9);
}

TEST(Trainerrangliste, ACoachWhoComesGoesOrChangesHisPostIsRankedAsTheStaffNowStand) {
    CTestwelt welt({CTestwelt::kDeutschland}, 0);
    ASSERT_TRUE(welt.bereit);
    auto& statistik = *Konkret(welt.Logik().GetStatistikInternational());
    const std::vector<int>& rangliste = *statistik.GetTrainerrangliste();
    const auto gelistet = [&](int id) { return std::find(rangliste.begin(), rangliste.end(), id) != rangliste.end(); };
    // Every coach among the staff, found afresh.
    const auto trainerIds = [] {
        std::vector<int> ids;
        for (CAngestellte* person : Verwaltung<CAngestellte>())
            if (person->IstTrainer() && AlsKlasse<CTrainer>(person)) ids.push_back(person->GetId());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto rangiere = [&] {
        statistik.BerechneTrainerRanking(false);
        std::vector<int> ids = rangliste;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    ASSERT_EQ(rangiere(), trainerIds());
    ASSERT_EQ(rangiere(), trainerIds()) << "the same staff a second time";
    ASSERT_GT(rangliste.size(), 3u);
    CTrainer& wechselt = *Finde<CTrainer>(rangliste[0]);
    const int geht = rangliste[1];

    wechselt.SetAngestellterTyp(AufgabenTyp::Nationaltrainer);
    EXPECT_EQ(rangiere(), trainerIds());
    EXPECT_FALSE(gelistet(wechselt.GetId())) << "no longer a coach's post";
    wechselt.SetAngestellterTyp(AufgabenTyp::Trainer);
    EXPECT_EQ(rangiere(), trainerIds());
    EXPECT_TRUE(gelistet(wechselt.GetId())) << "a coach again";

    ASSERT_TRUE(Verwaltung<CAngestellte>().Remove(geht));
    EXPECT_EQ(rangiere(), trainerIds());
    EXPECT_FALSE(gelistet(geht)) << "gone from the world";

    CAngestellte* neu = ErzeugeAngestellten(AufgabenTyp::Cotrainer, CLand::GetLandByTyp(CTestwelt::kDeutschland), 50);
    ASSERT_TRUE(neu && AlsKlasse<CTrainer>(neu));
    EXPECT_EQ(rangiere(), trainerIds());
    EXPECT_TRUE(gelistet(neu->GetId())) << "new in the world";
}
