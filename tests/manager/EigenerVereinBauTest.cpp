/*
 * Checks the works that an owner proposes and orders through CEigenerVerein by reading the stadium
 * afterwards: its blocks, its facility and its cost notices. The fixture puts a club and a stadium
 * into the global registries, links them by ID and hands the owner's object the club's ID, which
 * must happen before any proposal. The tests write block data directly, call a proposal or an
 * order and compare what changed. The last one also sends a stadium through its saved bytes, to
 * reach figures that ordinary orders would hardly build up.
 */
#include "clubs/Verein.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/EigenerVerein.h"
#include "stadium/Stadion.h"
#include "support/Strom.h"
#include "teams/Kader.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

/// An owned club whose stadium has blocks of one to three sections, none of them roofed.
struct EigenesStadion : testing::Test {
    // Club and stadium each store the other's ID, so both must exist before they are linked.
    void SetUp() override {
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        stadion = CStadion::Create();
        stadion->SetVerein(verein->GetId());
        verein->SetStadionId(stadion->GetId());
        eigener.SetVerein(verein->GetId());
    }
    // The registries outlive a test, so what is left in them would reach the next one. The squads
    // are cleared too, because one test creates a team.
    void TearDown() override {
        Verwaltung<CStadion>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
    }

    // Fills the first sections with 1000 places each and sets the section count of tier 0 to
    // match: three sections make 3000 places.
    void Sektionen(int block, int anzahl) {
        for (int i = 0; i < anzahl; ++i) stadion->GetBlock(block).m_au16Plaetze[i] = 1000;
        stadion->GetBlock(block).m_au8Rangsektionen[0] = static_cast<std::uint8_t>(anzahl);
    }

    static std::vector<int> Bloecke(const std::vector<SBlockvorschlag>& vorschlag) {
        std::vector<int> bloecke;
        for (const SBlockvorschlag& b : vorschlag) bloecke.push_back(b.iBlock);
        return bloecke;
    }

    // Both point at objects that the registries hold, so they are valid only between SetUp and
    // TearDown.
    CVerein* verein = nullptr;
    CStadion* stadion = nullptr;
    NSpielkern_dll::CEigenerVerein eigener;
};

} // namespace

TEST_F(EigenesStadion, TheHighestAdjacentOpenBlocksAreProposedForARoofAndTheOwnerRoofsThem) {
    for (int b : {3, 4, 5}) Sektionen(b, 3);
    Sektionen(8, 2);
    Sektionen(9, 3);
    stadion->GetBlock(9).m_u8Dach = 1; // already roofed, so not among the candidates
    // Blocks 3, 4 and 5 form a run of three open blocks with three sections each; 8 is open but
    // has only two, and 9 drops out.
    std::vector<SBlockvorschlag> vorschlag;
    std::uint8_t dreier = 0;
    EXPECT_EQ(eigener.VorschlagBloecke(vorschlag, dreier), 10); // three sections take ten weeks
    EXPECT_EQ(Bloecke(vorschlag), (std::vector<int>{3, 4, 5}));
    // 1 reports that a run of three was found.
    EXPECT_EQ(dreier, 1);
    EXPECT_EQ(vorschlag[0].iKosten, 1000000);
    EXPECT_EQ(vorschlag[0].iPlaetze, 3000);

    eigener.StarteBlockbau(vorschlag);
    for (int b : {3, 4, 5}) {
        // The roof counts as present as soon as the works start, while m_u8ImBau marks them as
        // still running.
        EXPECT_NE(stadion->GetBlock(b).m_u8Dach, 0) << b;
        EXPECT_NE(stadion->GetBlock(b).m_u8ImBau, 0) << b;
    }
    EXPECT_EQ(stadion->GetBlock(8).m_u8Dach, 0);
}

TEST_F(EigenesStadion, WithoutARunOfThreeTheLastPairIsProposed) {
    for (int b : {3, 4, 7}) Sektionen(b, 3);
    std::vector<SBlockvorschlag> vorschlag;
    // Starts at 1 so that the 0 expected below must have been written by the call.
    std::uint8_t dreier = 1;
    eigener.VorschlagBloecke(vorschlag, dreier);
    EXPECT_EQ(Bloecke(vorschlag), (std::vector<int>{3, 4}));
    EXPECT_EQ(dreier, 0);
}

TEST_F(EigenesStadion, ANewSectionGoesToAnOpenBlockAndOnlyTheFirstProposalBuildsIt) {
    for (int b = 0; b < 14; ++b) {
        Sektionen(b, 1);
        // Block 6 is the only one of the fourteen without a roof, so the choice has one possible
        // answer.
        stadion->GetBlock(b).m_u8Dach = b == 6 ? 0 : 1;
    }
    SBauvorschlag vorschlag;
    // Called before VorschlagTribuene, since that call fills the section and would hide whether
    // this one had left it empty.
    eigener.VorschlagTribuene2(vorschlag, 1, 0);
    EXPECT_EQ(vorschlag.iBlock, 6);
    EXPECT_EQ(vorschlag.iStufe, 1);
    EXPECT_EQ(stadion->GetBlock(6).m_au16Plaetze[1], 0);

    eigener.VorschlagTribuene(vorschlag, 1, 0);
    EXPECT_EQ(vorschlag.iBlock, 6);
    EXPECT_NE(stadion->GetBlock(6).m_au16Plaetze[1], 0);
}

// Facility 1 is built anew on the owner's word, but no works begin with a league or cup match less than two weeks
// ahead: then the facility that stands stays, and nothing is paid.
TEST_F(EigenesStadion, AFacilityIsPulledDownOnlyForWorksThatBegin) {
    ASSERT_EQ(stadion->StarteBau(), BauErgebnis::Ok);
    // Two changes of week are enough for the facility to stand; the bound turns a failure into a
    // failed assertion instead of an endless loop.
    for (int woche = 0; woche < 2 && !stadion->HatAnlage1(); ++woche) stadion->Wochenwechsel();
    ASSERT_TRUE(stadion->HatAnlage1());
    CTeam* const team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    ASSERT_NE(team, nullptr);
    struct SFall {
        int tage; ///< Days to the cup match.
        bool baut;
    };
    // The case that builds comes last, because it pulls the facility down and the other two need
    // it standing. 13 and 14 days lie on either side of the two-week limit.
    for (const SFall fall : {SFall{13, false}, SFall{0, false}, SFall{14, true}}) {
        SSpielTermin termin;
        termin.m_Datum = Heute() + fall.tage;
        termin.m_iHeimId = team->GetId();
        termin.m_eArt = SpielTyp::Pokal;
        team->AddTermin(termin);
        eigener.BaueStadion(1);
        EXPECT_EQ(stadion->HatMassnahme(AnlagenArt::Anlage1), fall.baut) << fall.tage;
        EXPECT_EQ(stadion->HatAnlage1(), !fall.baut) << fall.tage;
        // Without this the match of one case would still block the works of the next.
        team->EntferneTermin(termin.m_Datum.GetJulianisch());
    }
}

TEST_F(EigenesStadion, ARoofIsPaidForOnceHoweverOftenItIsOrdered) {
    using Bestellung = void (*)(NSpielkern_dll::CEigenerVerein&, CStadion&);
    // The orders are plain function pointers, which the lambdas below convert to because they
    // capture nothing.
    struct Fall {
        const char* name;
        Bestellung bestellen;
        int block;
        int kosten; // what the block's works cost in all
    };
    // Only the block number is filled in, so the million expected for it must come from the
    // stadium and not from the list.
    static const auto fuerBlock3Zweimal = [](NSpielkern_dll::CEigenerVerein& e, CStadion&) {
        std::vector<SBlockvorschlag> v(2);
        v[0].iBlock = v[1].iBlock = 3;
        e.StarteBlockbau(v);
    };
    static const auto fuerDenGedecktenBlock = [](NSpielkern_dll::CEigenerVerein& e, CStadion&) {
        std::vector<SBlockvorschlag> v(1);
        v[0].iBlock = 4;
        e.StarteBlockbau(v);
    };
    static const auto einzelnZweimal = [](NSpielkern_dll::CEigenerVerein&, CStadion& s) {
        EXPECT_EQ(s.BaueDach(3, true), BauErgebnis::Ok);
        EXPECT_EQ(s.BaueDach(3, true), BauErgebnis::Unveraendert);
    };
    const Fall faelle[] = {
        {"the same block twice in one list", fuerBlock3Zweimal, 3, 1000000},
        {"a block that has its roof", fuerDenGedecktenBlock, 4, 0},
        {"one roof ordered twice", einzelnZweimal, 3, 1000000},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a fresh club and stadium, and both pointers are renewed. The owner's
        // object stays the same and is given the new club's ID.
        TearDown();
        SetUp();
        for (int b : {3, 4}) Sektionen(b, 3);
        stadion->GetBlock(4).m_u8Dach = 1;
        fall.bestellen(eigener, *stadion);
        // Adds up the notices for works on this block alone; a block that already had its roof
        // must come to 0.
        int kosten = 0;
        for (const SBaumeldung& m : stadion->GetMeldungen())
            if (m.m_u8Blockarbeit && m.m_u8Block == fall.block) kosten += m.m_iKosten;
        EXPECT_EQ(kosten, fall.kosten);
        EXPECT_EQ(stadion->GetBlock(fall.block).m_u8Dach, 1);
    }
}

// All works on a block share one notice, which sums their costs in 32 bits and their weeks in 16. A savegame may bring
// a notice near those tops: a further work leaves them at the top instead of wrapping them to a small or negative
// number.
TEST_F(EigenesStadion, ANoticesCostsAndWeeksStopAtTheTopOfTheirFields) {
    Sektionen(3, 3);
    ASSERT_EQ(stadion->BaueDach(3, true), BauErgebnis::Ok);
    ASSERT_EQ(stadion->GetMeldungen().size(), 1u);
    ASSERT_EQ(stadion->GetMeldungen()[0].m_iKosten, 1000000);
    Bytes satz = Gespeichert(*stadion);
    // The notice's weeks, weeks left and costs stand together; the block's own costs stand elsewhere.
    const SBaumeldung& neu = stadion->GetMeldungen()[0];
    const std::array<std::uint16_t, 2> bauwochen{neu.m_u16Wochen, neu.m_u16Restwochen};
    const std::int32_t kosten = neu.m_iKosten;
    std::vector<std::size_t> stellen;
    // Starts at 4 because the two 16-bit week counts stand in the four bytes before the costs.
    // Comparing both makes a chance match on the costs alone drop out.
    for (std::size_t i = 4; i + sizeof kosten <= satz.size(); ++i)
        if (std::memcmp(satz.data() + i, &kosten, sizeof kosten) == 0 &&
            std::memcmp(satz.data() + i - 4, bauwochen.data(), sizeof bauwochen) == 0)
            stellen.push_back(i);
    // With more than one match the bytes changed below might belong to something else.
    ASSERT_EQ(stellen.size(), 1u);
    // One below the top: the value still loads as it is, but a further cost of two or more would
    // overflow.
    const std::int32_t fastVoll = std::numeric_limits<std::int32_t>::max() - 1;
    const std::uint16_t wochen = std::numeric_limits<std::uint16_t>::max(), restwochen = 0;
    std::memcpy(satz.data() + stellen[0], &fastVoll, sizeof fastVoll);
    std::memcpy(satz.data() + stellen[0] - 4, &wochen, sizeof wochen);
    std::memcpy(satz.data() + stellen[0] - 2, &restwochen, sizeof restwochen);
    CLesestrom strom(satz);
    CStadion geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(geladen.GetMeldungen().size(), 1u);
    // Shows that the changed bytes landed in the costs, so that the result below comes from the
    // further work.
    ASSERT_EQ(geladen.GetMeldungen()[0].m_iKosten, fastVoll);
    ASSERT_EQ(geladen.ReisseDachAb(3, true), BauErgebnis::Ok);
    ASSERT_EQ(geladen.GetMeldungen().size(), 1u);
    const SBaumeldung& meldung = geladen.GetMeldungen()[0];
    // Added without a stop, the costs would turn negative and the weeks would wrap: 65535 plus 3
    // gives 2.
    EXPECT_EQ(meldung.m_iKosten, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(meldung.m_u16Wochen, wochen);
    // The weeks left were saved as 0, so they have room and do take up the new work's weeks.
    EXPECT_GT(meldung.m_u16Restwochen, 0);
}
