/*
 * Checks player contracts and the offers that lead to them, without a running world. The first
 * tests put contracts in the global registry and compare day counts, season counts, release fees
 * and stored bytes with fixed results. They share the game's date, the savegame version and the
 * sync flag, so a test that changes one of these influences what runs after it until it is set
 * again. The offer tests build clauses as a base amount times a list of factors, move through the
 * list step by step and read off amounts and satisfaction. The last test returns to contracts and
 * checks which references to player, team and former club count as sound.
 */
#include "contracts/Vertrag.h"
#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "support/Platz.h"
#include "support/Strom.h"
#include "teams/Kader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace NVerhandlung;

namespace {

// Contracts hold their dates as unsigned day numbers, so the tests can add and subtract days
// directly.
std::uint32_t Tag(int jahr, int monat, int tag) { return CDatum(jahr, monat, tag).GetJulianisch(); }

// Moves the date of the global game logic. Remaining days, expiry and seasons are all measured
// from it, so it has to be set before a contract is asked about them.
void SetzeHeute(int jahr, int monat, int tag) { GetLogik()->SetDatum(CDatum(jahr, monat, tag)); }

/// A contract in the registry, from `ab` to `bis`.
CSpielerVertrag* NeuerVertrag(std::uint32_t ab, std::uint32_t bis, bool vereinOption = false) {
    // The registry holds the contract; callers get a plain pointer that must not be deleted and is
    // of no use once TearDown has cleared the registry.
    CSpielerVertrag* vertrag = CSpielerVertrag::Create();
    SVertragsdaten daten;
    daten.datumBis = bis;
    daten.vereinOption = vereinOption;
    // -1 stands for no former club. The start date is set on its own afterwards, since the terms
    // filled in here carry only the end.
    vertrag->SetVertragsdaten(daten, -1);
    vertrag->SetDatumAb(ab);
    return vertrag;
}

// Every contract test starts on 10 March 2007, in the season that runs from 1 July 2006 to 30 June
// 2007. Clearing the registry afterwards keeps contracts from one test out of the next.
struct SpielerVertragTest : testing::Test {
    void SetUp() override { SetzeHeute(2007, 3, 10); }
    void TearDown() override { Verwaltung<CSpielerVertrag>().Clear(); }
};

} // namespace

// Pins the saved layout byte by byte. Nearly every field gets a value of its own, so two fields
// that swap places show up as a wrong number at a known offset.
TEST_F(SpielerVertragTest, RecordHasTheSixtyNineBytesOfItsLayout) {
    CSpielerVertrag* vertrag = CSpielerVertrag::Create();
    SVertragsdaten daten;
    // Four different bytes, so a changed byte order shows: lowest byte first, they are stored from
    // offset 53 as 04 03 02 01.
    daten.abschlussdatum = 0x01020304;
    daten.grundgehalt = 50000;
    daten.spielerId = 7;
    daten.teamId = 8;
    daten.punktPraemie = 300;
    daten.zufriedenheit = -3;
    daten.vertragsende = VertragsEnde::Regulaer;
    daten.ligaTyp = 1;
    daten.spielerOption = true;
    daten.stammplatz = true;
    daten.abloeseraten = 2;
    vertrag->SetVertragsdaten(daten, 9);

    const Bytes bytes = Gespeichert(*vertrag);
    ASSERT_EQ(bytes.size(), 69u);
    EXPECT_EQ(bytes[0], 'b');
    // 0b1001 is 1 + 8. Bits 1 and 2, the club option and the loan, stay clear because neither was
    // set.
    EXPECT_EQ(bytes[5], 0b1001) << "player option in bit 0, regular place in bit 3";
    // The byte is read back as signed: -3 is stored as 253.
    EXPECT_EQ(static_cast<std::int8_t>(bytes[6]), -3);
    EXPECT_EQ(bytes[7], 3);
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[12], 0);
    // Puts four bytes together with the lowest first, whatever the byte order of the machine that
    // runs the test.
    const auto wort = [&](std::size_t o) {
        return static_cast<std::uint32_t>(bytes[o] | bytes[o + 1] << 8 | bytes[o + 2] << 16 | bytes[o + 3] << 24);
    };
    EXPECT_EQ(wort(13), 7u);
    EXPECT_EQ(wort(17), 8u);
    EXPECT_EQ(wort(21), 9u) << "previous club";
    EXPECT_EQ(wort(25), 50000u);
    EXPECT_EQ(wort(29), 300u);
    EXPECT_EQ(wort(53), 0x01020304u);
    EXPECT_EQ(bytes[65], 0);
    EXPECT_EQ(bytes[66], 2);

    // Loading the record and saving it again has to give the same 69 bytes, so reading and writing
    // agree on the fields that the offsets above leave out as well.
    CLesestrom strom(bytes);
    CSpielerVertrag gelesen(&strom);
    EXPECT_EQ(Gespeichert(gelesen), bytes);
}

TEST_F(SpielerVertragTest, OlderSavegamesHaveNoFeeTermsBytes) {
    CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 6, 30));
    Bytes bytes = Gespeichert(*vertrag);
    // Cuts the last four bytes, offsets 65 to 68. The number of instalments at offset 66 is among
    // them.
    bytes.resize(65);
    // The loader goes by the version in the shared header to know that these bytes are absent. The
    // header is put back right after the read, as later tests load records of the current layout.
    GetLogik()->GetSavegameHeader()->m_u32Version = 6000012;
    CDateistrom strom(bytes);
    CSpielerVertrag gelesen(&strom);
    GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(gelesen.GetDatumBis(), Tag(2008, 6, 30));
    // A field that the old record lacks reads as 0; the end date before the cut is unharmed.
    EXPECT_EQ(gelesen.GetAbloeseraten(), 0);
}

// Loan and deferred payment depend on a former club: SetVertragsdaten drops both when it gets -1
// and keeps both for the same terms with club 5. The second half checks the same rule for a change
// that arrives as a delta.
TEST_F(SpielerVertragTest, WithoutPreviousClubThereIsNoLoanAndNoDeferredPayment) {
    CSpielerVertrag* vertrag = CSpielerVertrag::Create();
    SVertragsdaten daten;
    daten.istLeihe = true;
    daten.nachzahlung = 1000;
    vertrag->SetVertragsdaten(daten, -1);
    EXPECT_FALSE(vertrag->IstLeihe());
    EXPECT_EQ(vertrag->GetNachzahlung(), 0u);
    vertrag->SetVertragsdaten(daten, 5);
    EXPECT_TRUE(vertrag->IstLeihe());
    EXPECT_EQ(vertrag->GetNachzahlung(), 1000u);

    // A peer's change that takes the lending club away leaves no loan either, as a record without one loads.
    g_Sync.server = true;
    CSpielerVertrag* quelle = CSpielerVertrag::Create();
    quelle->SetVertragsdaten(daten, 5);
    Geschrieben([&](CSpielstand* s) { quelle->PackData(s); }); // clears the mask
    // The mask was cleared just before, so the next record carries the former club alone and says
    // nothing of the loan.
    quelle->SetAlterVerein(-1);
    const Bytes ohneVerein = Geschrieben([&](CSpielstand* s) { quelle->PackData(s); });
    g_Sync.server = false;
    // The sender still counts as a loan, as SetAlterVerein leaves the other fields alone. The
    // receiver, a loan from club 5 until now, therefore has to drop loan and payment by itself
    // while unpacking.
    ASSERT_TRUE(quelle->IstLeihe());
    CLesestrom strom(ohneVerein);
    vertrag->UnpackData(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(vertrag->GetAlterVerein(), -1);
    EXPECT_FALSE(vertrag->IstLeihe());
    EXPECT_EQ(vertrag->GetNachzahlung(), 0u);
}

TEST_F(SpielerVertragTest, AnEndedContractHasNoDaysLeftAndTheClubOptionAddsAYear) {
    const std::uint32_t heute = Heute().GetJulianisch();
    // The last day itself counts as 0 days left, and a day in the past gives 0 too, not a negative
    // or wrapped count.
    EXPECT_EQ(NeuerVertrag(heute - 300, heute)->TageBisDatum(false), 0);
    CSpielerVertrag* abgelaufen = NeuerVertrag(heute - 300, heute - 1);
    EXPECT_EQ(abgelaufen->TageBisDatum(false), 0);
    EXPECT_TRUE(abgelaufen->IstAuslaufend());
    EXPECT_TRUE(abgelaufen->EndetInDieserSaison());
    // The option's 365 days are added before the result is held at 0: -1 + 365 = 364. Held at 0
    // first, it would be 365.
    EXPECT_EQ(NeuerVertrag(heute - 300, heute - 1, true)->TageBisDatum(true), 364);

    // 112 days remain to 30 June, 477 with the option. IstAuslaufend counts the option and says
    // no, while EndetInDieserSaison looks at the agreed end date alone and says yes.
    CSpielerVertrag* mitOption = NeuerVertrag(heute, Tag(2007, 6, 30), true);
    EXPECT_EQ(mitOption->TageBisDatum(true), mitOption->TageBisDatum(false) + 365);
    EXPECT_EQ(mitOption->GetRestlaufzeitJahre(true), mitOption->GetRestlaufzeitJahre(false) + 1);
    EXPECT_FALSE(mitOption->IstAuslaufend());
    EXPECT_TRUE(mitOption->EndetInDieserSaison());
}

TEST_F(SpielerVertragTest, AContractExtendedForCenturiesHasTheMostEachCountHolds) {
    // Today is 10 March 2007; 30 June 2307 lies about 109700 days and 300 seasons ahead.
    CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), Tag(2307, 6, 30));
    // The counts stop at the top of 16 and 8 bits. Cut off instead, 300 seasons would turn into
    // 44, and the days into about 44,000.
    EXPECT_EQ(vertrag->TageBisDatum(false), 65535);
    EXPECT_EQ(vertrag->GetLaufzeitTage(), 65535);
    EXPECT_EQ(vertrag->GetRestlaufzeitJahre(false), 255);
    EXPECT_FALSE(vertrag->IstAuslaufend());
    EXPECT_FALSE(vertrag->EndetInDieserSaison());
}

// Today is 10 March 2007, in season 2006. A contract that a savegame begins on the calendar's first day, in
// season -4713, has run 6719 seasons; one that begins millions of years ahead lies as many seasons ahead.
TEST_F(SpielerVertragTest, TheSeasonsSinceAFarOffBeginningLieOnTheirSide) {
    struct SFall {
        std::uint32_t ab;
        std::int32_t jahre;
    };
    // 30 June 2001 is the last day of season 2000, hence 2006 - 2000 = 6; a day later it would be
    // 5. The start in 67006 gives -65000, which needs more than 16 bits, and the last case is the
    // highest day number there is.
    for (const SFall& fall : {SFall{Tag(2006, 7, 1), 0}, SFall{Tag(2001, 6, 30), 6}, SFall{0, 2006 + 4713},
                              SFall{Tag(67006, 7, 1), 2006 - 67006}, SFall{0xFFFF'FFFF, 2006 - 11754508}}) {
        const CSpielerVertrag* vertrag = NeuerVertrag(fall.ab, Tag(2307, 6, 30));
        EXPECT_EQ(vertrag->GetJahreSeitBeginn(false), fall.jahre) << fall.ab;
    }
}

// Two questions that can differ: IstAuslaufend counts days against a limit, EndetInDieserSaison
// compares seasons. 1 February 2008 is near enough for the first but belongs to the next season,
// so the second is false and one season remains.
TEST_F(SpielerVertragTest, ExpiryFollowsTheSeason) {
    // Today is 10 March 2007, in the season that ends on 30 June 2007.
    struct SFall {
        std::uint32_t bis;
        bool auslaufend, endetInDieserSaison;
        int restJahre;
    };
    const SFall faelle[] = {
        {Tag(2007, 6, 30), true, true, 0},   {Tag(2008, 2, 1), true, false, 1}, // 328 days: below 345
        {Tag(2008, 3, 20), false, false, 1}, // 376 days, and after the 1 July that starts the next season
        {Tag(2008, 3, 31), false, false, 1}, // 387 days
        {Tag(2009, 6, 30), false, false, 2}, {Tag(2006, 6, 30), true, true, 0}, // ended last season
    };
    for (const SFall& fall : faelle) {
        const CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), fall.bis);
        EXPECT_EQ(vertrag->IstAuslaufend(), fall.auslaufend) << fall.bis;
        EXPECT_EQ(vertrag->EndetInDieserSaison(), fall.endetInDieserSaison) << fall.bis;
        EXPECT_EQ(vertrag->GetRestlaufzeitJahre(false), fall.restJahre) << fall.bis;
    }
}

// The answer has to follow today's date at each call. Setting the date back to June must bring
// back the first answer, so a result remembered from July would fail here.
TEST_F(SpielerVertragTest, TheSeasonAContractEndsInMovesOnWithTheFirstOfJuly) {
    const CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 6, 30));
    SetzeHeute(2007, 6, 29);
    EXPECT_FALSE(vertrag->EndetInDieserSaison()) << "367 days ahead, after the season that ends tomorrow";
    SetzeHeute(2007, 7, 1);
    EXPECT_TRUE(vertrag->EndetInDieserSaison()) << "the last day of the season that begins today";
    SetzeHeute(2007, 6, 29);
    EXPECT_FALSE(vertrag->EndetInDieserSaison());
}

TEST_F(SpielerVertragTest, LengthIsZeroWhenTheStartLiesAfterTheEnd) {
    // The start lies 185 days after the end. Day numbers are unsigned, so a plain subtraction
    // would wrap to a huge length; the method answers 0.
    EXPECT_EQ(NeuerVertrag(Tag(2008, 1, 1), Tag(2007, 6, 30))->GetLaufzeitTage(), 0);
    // The length is the difference of the two dates: 30 - 1 = 29, without counting the first day
    // as well.
    EXPECT_EQ(NeuerVertrag(Tag(2007, 6, 1), Tag(2007, 6, 30))->GetLaufzeitTage(), 29);
}

// Prolonging goes by seasons, not by 365 days. 1 February 2008 lies in the season that ends on 30
// June 2008, so one more season leads to 30 June 2009 and not to 1 February 2009.
TEST_F(SpielerVertragTest, ProlongingMovesTheEndToA30June) {
    CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 6, 30));
    vertrag->Verlaengere(1);
    EXPECT_EQ(vertrag->GetDatumBis(), Tag(2009, 6, 30));
    CSpielerVertrag* mitten = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 2, 1));
    mitten->Verlaengere(1);
    EXPECT_EQ(mitten->GetDatumBis(), Tag(2009, 6, 30));
}

TEST_F(SpielerVertragTest, ReleaseFeeOfAContractEndingWithinAWeekIsNothing) {
    // Both results come back through references. They start at 5 so that a 0 proves the method
    // wrote it.
    std::int32_t klausel = 5, betrag = 5;
    NeuerVertrag(Tag(2006, 7, 1), Heute().GetJulianisch() + 6)
        ->BerechneVertragsabloese(Heute().GetJulianisch(), nullptr, klausel, betrag);
    EXPECT_EQ(klausel, 0);
    EXPECT_EQ(betrag, 0);
    // With more than a week to run, the fixed fee comes back unchanged as the clause. The second
    // amount depends on the player, and this contract names none that exists.
    CSpielerVertrag* mitKlausel = NeuerVertrag(Tag(2006, 7, 1), Tag(2009, 6, 30));
    mitKlausel->SetFixeAbloese(800000);
    mitKlausel->BerechneVertragsabloese(Heute().GetJulianisch(), nullptr, klausel, betrag);
    EXPECT_EQ(klausel, 800000);
    EXPECT_EQ(betrag, 0) << "a player who cannot be found is worth nothing";
}

// The week is counted on the day numbers as they are: a contract on the calendar's last days, with the club's option,
// still runs years beyond the week, and one on its first days has long ended.
TEST_F(SpielerVertragTest, ReleaseFeeCountsTheWeekAtTheCalendarsEnds) {
    struct SFall {
        std::uint32_t bis;
        bool vereinOption;
        std::int32_t klausel;
    };
    // The first end lies 256 days below the top of the unsigned range: adding 365 days for the
    // option would wrap it to day 109, and the contract would seem long over. For day 3 the danger
    // is reversed, as 3 minus today would wrap to a far future.
    for (const SFall& fall :
         {SFall{0xFFFF'FF00u, true, 800000}, SFall{0xFFFF'FF00u, false, 800000}, SFall{3, false, 0}}) {
        SCOPED_TRACE(fall.bis);
        CSpielerVertrag* const vertrag = NeuerVertrag(Tag(2006, 7, 1), fall.bis);
        vertrag->SetFixeAbloese(800000);
        vertrag->SetVereinOption(fall.vereinOption);
        std::int32_t klausel = 5, betrag = 5;
        vertrag->BerechneVertragsabloese(Heute().GetJulianisch(), nullptr, klausel, betrag);
        EXPECT_EQ(klausel, fall.klausel);
        EXPECT_EQ(betrag, 0);
    }
}

// Setters mark their field in a change mask, and PackData on the server writes the marked fields
// and clears the mask. A first pack is needed, or the delta would still hold what building the
// contract had marked.
TEST_F(SpielerVertragTest, DeltaRecordCarriesOnlyTheChangedFields) {
    g_Sync.server = true;
    CSpielerVertrag* vertrag = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 6, 30));
    Geschrieben([&](CSpielstand* s) { vertrag->PackData(s); }); // clears the mask
    vertrag->SetGrundgehalt(1234);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { vertrag->PackData(s); });
    // Back to normal before the receiver is built, since the flag is global.
    g_Sync.server = false;
    ASSERT_EQ(delta.size(), 13u);
    // The mask follows the first byte, lowest byte first. Bit 10 is bit 2 of the second mask byte,
    // so that byte is 1 << 2 = 4 and the one before it 0.
    EXPECT_EQ(delta[1], 0);
    EXPECT_EQ(delta[2], 4) << "bit 10";

    CSpielerVertrag* empfaenger = NeuerVertrag(Tag(2006, 7, 1), Tag(2008, 6, 30));
    Bytes mitFremdenBits = delta;
    // Sets a bit that the sender never set and for which no data follows. The receiver has to pass
    // over it and still read the salary.
    mitFremdenBits[4] = 0x80; // bit 31
    CLesestrom strom(mitFremdenBits);
    empfaenger->UnpackData(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(empfaenger->GetGrundgehalt(), 1234u);
}

// The order of the descriptors counts, not just their number. The four flags share one entry, in
// the order of their bits in the saved record.
TEST_F(SpielerVertragTest, DescribesItsTwentyOneMembers) {
    const auto deskriptoren = NeuerVertrag(0, 0)->GetDescriptors();
    ASSERT_EQ(deskriptoren.size(), 21u);
    EXPECT_EQ(deskriptoren.front(), "m_i32Id:number#Vertrags ID");
    EXPECT_EQ(deskriptoren[17], "m_u32Abschlussdatum:number(unsigned)#Julian Date");
    EXPECT_EQ(deskriptoren.back(),
              "m_stBools:bitfield(m_bSpielerOption:1,m_bVereinOption:1,m_bIstLeihe:1,m_bStammplatz:1)");
}

// The offered terms

TEST(Angebot, AmountsAreRoundedByTheirSize) {
    // The pairs sit on the borders between the steps: tens up to 2000, hundreds up to 20000,
    // thousands above, with halves going up. So 1995 becomes 2000, 12962 becomes 13000 and 20500
    // becomes 21000.
    const std::pair<std::int32_t, std::int32_t> faelle[] = {{1994, 1990},   {1995, 2000},   {2000, 2000},
                                                            {2001, 2000},   {20000, 20000}, {20499, 20000},
                                                            {20500, 21000}, {95, 100},      {12962, 13000}};
    // Each pair is copied out of the table because RundeBetrag changes its argument in place.
    for (auto [betrag, gerundet] : faelle) {
        RundeBetrag(betrag);
        EXPECT_EQ(betrag, gerundet);
    }
}

TEST(Angebot, TheLargestAmountsKeepTheirLastWholeThousand) {
    // Rounded to the nearest thousand, except where that thousand lies beyond what an amount holds.
    const std::pair<std::int32_t, std::int32_t> faelle[] = {{2147483000, 2147483000},
                                                            {2147483499, 2147483000},
                                                            {2147483500, 2147483000},
                                                            {2147483647, 2147483000},
                                                            {-2147483647, -2147483640}};
    for (auto [betrag, gerundet] : faelle) {
        const std::int32_t vorher = betrag;
        RundeBetrag(betrag);
        EXPECT_EQ(betrag, gerundet) << vorher;
    }
}

namespace {

/// An offer built without player or team, whose clauses a test then sets.
struct AngebotTest : testing::Test {
    void SetUp() override {
        SetzeHeute(2006, 8, 1);
        // The offer runs for two seasons from 1 August 2006; both -1 leave team and player open.
        // BaueKlauseln has to follow, as Pruefe turns down an offer whose clauses are not built.
        angebot.Init(CVertrag::kVertrag, -1, Tag(2006, 8, 1), 2, -1);
        angebot.BaueKlauseln(true);
    }
    CVertrag angebot;
};

} // namespace

TEST_F(AngebotTest, ValuesBelowAHundredAreNotRounded) {
    // The arguments are clause, base amount, factor to start from, points per step and the factors
    // to choose from. Adding a clause again replaces it.
    angebot.AddKlausel(KLAUSEL_GRUNDGEHALT, 95, 1.0f, 10, {1.0f});
    EXPECT_EQ(angebot.GetWert(KLAUSEL_GRUNDGEHALT), 95);
    angebot.AddKlausel(KLAUSEL_GRUNDGEHALT, 12345, 1.05f, 10, {1.0f, 1.05f});
    // 12345 * 1.05 is about 12962, rounded to 13000. Step 0 is 12345 itself, rounded to 12300.
    EXPECT_EQ(angebot.GetWert(KLAUSEL_GRUNDGEHALT), 13000);
    EXPECT_EQ(angebot.GetWert(KLAUSEL_GRUNDGEHALT, 0), 12300);
    // A step beyond the list and a clause the offer does not have both answer -1.
    EXPECT_EQ(angebot.GetWert(KLAUSEL_GRUNDGEHALT, 7), -1);
    EXPECT_EQ(angebot.GetWert(99), -1);
}

TEST_F(AngebotTest, AReleaseClauseBeyondEveryAmountOffersTheLargestOne) {
    // Twice a market value of three thousand millions: more than an amount holds.
    angebot.AddKlausel(KLAUSEL_FIXEABLOESE, 3000000000u, 2.0f, 10, {0.0f, 2.0f, 1.5f, 1.0f});
    // The base fits an unsigned number but not a signed amount, and factor 2 makes it six thousand
    // millions. Each step ends at the last whole thousand that fits instead of wrapping to a
    // negative fee.
    EXPECT_EQ(angebot.GetWert(KLAUSEL_FIXEABLOESE), 2147483000);
    EXPECT_EQ(angebot.GetWert(KLAUSEL_FIXEABLOESE, 2), 2147483000);
    EXPECT_EQ(angebot.GetWert(KLAUSEL_FIXEABLOESE, 3), 2147483000) << "3000000000 itself does not fit";
}

TEST_F(AngebotTest, StepsAtTheEndsChangeNothing) {
    // The offer starts on the upper of two values. Both calls return the step reached, and a call
    // that cannot move earns or costs nothing; otherwise the second step down would make it -2.
    angebot.AddKlausel(KLAUSEL_GRUNDGEHALT, 1000, 1.0f, 10, {0.9f, 1.0f});
    EXPECT_EQ(angebot.Erhoehen(KLAUSEL_GRUNDGEHALT), 1);
    EXPECT_EQ(angebot.Erhoehen(KLAUSEL_GRUNDGEHALT), 1);
    EXPECT_EQ(angebot.GetZufriedenheit(), 0);
    EXPECT_EQ(angebot.Verringern(KLAUSEL_GRUNDGEHALT), 0);
    EXPECT_EQ(angebot.Verringern(KLAUSEL_GRUNDGEHALT), 0);
    EXPECT_EQ(angebot.GetZufriedenheit(), -1) << "10 points down";
}

// The points of the steps add up to the top of their range and no further, however many points a step is worth:
// a tenth of them is the satisfaction.
TEST_F(AngebotTest, StepPointsStopAtTheTopOfTheirRange) {
    constexpr std::int32_t kHoch = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kTief = std::numeric_limits<std::int32_t>::min();
    // Two steps of the largest worth would overflow, so the sum stops at the limit: 2147483647 /
    // 10 = 214748364. A step down subtracts, which for the lowest number means a negation that
    // does not fit in 32 bits. The last row shows the plain case: 2 * 10 / 10 = 2.
    const struct {
        std::int32_t klausel;
        std::int32_t stufenpunkte;
        int schritte; ///< up if positive, down if negative
        std::int32_t zufriedenheit;
    } faelle[] = {
        {KLAUSEL_GRUNDGEHALT, kHoch, 2, kHoch / 10},
        {KLAUSEL_GRUNDGEHALT, kHoch, -2, kTief / 10},
        {KLAUSEL_GRUNDGEHALT, kTief, -2, kHoch / 10},
        {KLAUSEL_LAUFZEIT, kHoch, 2, kTief / 10},
        {KLAUSEL_GRUNDGEHALT, 10, 2, 2},
    };
    for (const auto& fall : faelle) {
        CVertrag vertrag;
        vertrag.Init(CVertrag::kVertrag, -1, Tag(2006, 8, 1), 2, -1);
        vertrag.BaueKlauseln(true);
        // From the middle of five values, the wish 3 for the running time.
        vertrag.AddKlausel(fall.klausel, 1, 3.0f, fall.stufenpunkte, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
        ASSERT_EQ(vertrag.GetZufriedenheit(), 0);
        // Two steps fit on either side of the middle value, so each one really moves and counts.
        for (int i = 0; i < std::abs(fall.schritte); ++i)
            fall.schritte > 0 ? vertrag.Erhoehen(fall.klausel) : vertrag.Verringern(fall.klausel);
        EXPECT_EQ(vertrag.GetZufriedenheit(), fall.zufriedenheit)
            << fall.klausel << " " << fall.stufenpunkte << " " << fall.schritte;
    }
}

TEST_F(AngebotTest, SeasonsEarnPointsTowardsTheWish) {
    // Wish 2, values 1 to 3.
    angebot.AddKlausel(KLAUSEL_LAUFZEIT, 1, 2.0f, 20, {1.0f, 2.0f, 3.0f});
    // For the running time the distance from the wish counts, not the direction. Going from 2 to 3
    // costs 20 points, coming back earns them, and going on to 1 costs them again.
    angebot.Erhoehen(KLAUSEL_LAUFZEIT);
    EXPECT_EQ(angebot.GetZufriedenheit(), -2);
    angebot.Verringern(KLAUSEL_LAUFZEIT);
    EXPECT_EQ(angebot.GetZufriedenheit(), 0);
    angebot.Verringern(KLAUSEL_LAUFZEIT);
    EXPECT_EQ(angebot.GetZufriedenheit(), -2);
    // Verbessern picks the direction that leads to the wish, here up from 1 to 2, and returns
    // false once there is nothing to gain.
    EXPECT_TRUE(angebot.Verbessern(KLAUSEL_LAUFZEIT));
    EXPECT_EQ(angebot.GetWert(KLAUSEL_LAUFZEIT), 2);
    EXPECT_FALSE(angebot.Verbessern(KLAUSEL_LAUFZEIT)) << "already the wish";
    EXPECT_FALSE(angebot.KannVerbessern(KLAUSEL_LAUFZEIT));
}

TEST_F(AngebotTest, TheFirstPremiumAndReleaseStepsHaveTheirOwnWorth) {
    angebot.AddKlausel(KLAUSEL_AUFLAUFPRAEMIE, 100, 0.0f, 5, {0.0f, 1.0f, 1.25f});
    // The step away from 0 is worth 20 points whatever the clause says; the next is worth its own
    // 5. 25 points are 2 in satisfaction, as the tenth is cut off.
    angebot.Erhoehen(KLAUSEL_AUFLAUFPRAEMIE);
    EXPECT_EQ(angebot.GetZufriedenheit(), 2) << "20 points from 0 to the first amount";
    angebot.Erhoehen(KLAUSEL_AUFLAUFPRAEMIE);
    EXPECT_EQ(angebot.GetZufriedenheit(), 2) << "then 5";
    // Without a team the financial level counts as 3: 20, 10 and 10.
    angebot.AddKlausel(KLAUSEL_FIXEABLOESE, 1000, 0.0f, 10, {0.0f, 2.0f, 1.5f, 1.0f});
    // The factors fall from 2.0 to 1.0 after the 0, so a step up lowers the fee and still earns
    // points. 20 + 10 = 30 points add 3.
    angebot.Erhoehen(KLAUSEL_FIXEABLOESE);
    angebot.Erhoehen(KLAUSEL_FIXEABLOESE);
    EXPECT_EQ(angebot.GetZufriedenheit(), 2 + 3);
}

TEST_F(AngebotTest, AGuaranteeDropsTheZero) {
    // The flag is set before the clause is added. Of the three factors 1.0 and 1.05 remain, and
    // the offer starts on the first of them although the requested 0 is gone.
    angebot.SetKlauselFlag(KLAUSEL_HANDGELD, true);
    angebot.AddKlausel(KLAUSEL_HANDGELD, 1000, 0.0f, 10, {0.0f, 1.0f, 1.05f});
    EXPECT_EQ(angebot.GetIndex(KLAUSEL_HANDGELD), 0);
    EXPECT_EQ(angebot.GetWert(KLAUSEL_HANDGELD), 1000);
    EXPECT_EQ(angebot.GetMaxIndex(KLAUSEL_HANDGELD), 1);
}

TEST_F(AngebotTest, ArgumentsAndFlagsMakeTheBaseSatisfaction) {
    EXPECT_EQ(angebot.GetGrundzufriedenheit(), 0);
    angebot.SetKlauselFlag(KLAUSEL_STAMMPLATZ, true);
    angebot.SetKlauselFlag(KLAUSEL_HANDGELD, true);
    angebot.SetExtra(3, true);
    EXPECT_TRUE(angebot.GetKlauselFlag(KLAUSEL_EXTRA3));
    EXPECT_FALSE(angebot.GetKlauselFlag(KLAUSEL_GRUNDGEHALT));
    std::vector<std::int32_t> argumente;
    angebot.GetPositiveArgumente(argumente);
    EXPECT_EQ(argumente, (std::vector<std::int32_t>{24, 25, 32}));
    // One point for each argument in the list, two flags and one extra.
    EXPECT_EQ(angebot.GetGrundzufriedenheit(), 3);
    std::uint32_t betrag = 1;
    EXPECT_EQ(angebot.GetExtraBetrag(3, betrag), 20) << "the weakest row";
    EXPECT_EQ(betrag, 8000u);
    EXPECT_EQ(angebot.GetExtrasSumme(), 8000u);
}

TEST_F(AngebotTest, OneSeasonContractsMayNotHaveAReleaseClause) {
    // Pruefe returns the number of a clause that breaks a rule, or 0 if none does. With one season
    // to run, any release fee above 0 is refused.
    angebot.AddKlausel(KLAUSEL_LAUFZEIT, 1, 1.0f, 20, {1.0f});
    angebot.AddKlausel(KLAUSEL_FIXEABLOESE, 100000, 1.0f, 10, {0.0f, 1.0f});
    EXPECT_EQ(angebot.Pruefe(), KLAUSEL_FIXEABLOESE);
    // Takes the release clause back to 0 first, so that the forbidden kind of contract end is what
    // Pruefe finds next.
    angebot.AddKlausel(KLAUSEL_FIXEABLOESE, 100000, 0.0f, 10, {0.0f, 1.0f});
    angebot.AddKlausel(KLAUSEL_VERTRAGSENDE, 1, 1.0f, 20, {3.0f, 1.0f});
    EXPECT_EQ(angebot.Pruefe(), KLAUSEL_VERTRAGSENDE);
    // The list still has a higher step, but with one season it would break the rule, so no
    // improvement is offered.
    EXPECT_FALSE(angebot.KannVerbessern(KLAUSEL_FIXEABLOESE));
    CVertrag leihe;
    leihe.Init(CVertrag::kLeihe, -1, Tag(2006, 8, 1), 2, -1);
    EXPECT_EQ(leihe.Pruefe(), 18) << "not built";
    leihe.BaueKlauseln(false);
    EXPECT_EQ(leihe.Pruefe(), 0);
}

TEST_F(AngebotTest, ALoanIsBuiltForOneSeasonWithoutOptions) {
    CVertrag leihe;
    // Three seasons are asked for, yet a loan gets one: from 10 August 2006 it ends on 30 June
    // 2007.
    leihe.Init(CVertrag::kLeihe, -1, Tag(2006, 8, 10), 3, -1);
    leihe.BaueKlauseln(true);
    EXPECT_EQ(leihe.GetWert(KLAUSEL_LAUFZEIT), 1);
    EXPECT_EQ(leihe.GetDatumBis(), Tag(2007, 6, 30));
    EXPECT_EQ(leihe.GetWert(KLAUSEL_VERTRAGSENDE), 3);
    EXPECT_EQ(leihe.GetWert(KLAUSEL_FIXEABLOESE), 0);
    for (const auto klausel : {KLAUSEL_VERTRAGSVERLAENGERUNG, KLAUSEL_VEREINOPTION, KLAUSEL_SPIELEROPTION})
        EXPECT_EQ(leihe.GetMaxIndex(klausel), 0);
    EXPECT_EQ(angebot.GetDatumBis(), Tag(2008, 6, 30)) << "two seasons from August 2006";
}

TEST_F(AngebotTest, RecordReadsIntoAnOfferThatKeepsItsOtherClauses) {
    CVertrag quelle;
    quelle.Init(CVertrag::kVertrag, 4, Tag(2006, 8, 1), 2, 3);
    quelle.BaueKlauseln(false);
    quelle.SetExtra(1, true);
    const Bytes satz = Gespeichert(quelle);

    // Load merges by clause number: what the record holds replaces the clause of the same number,
    // and the rest stays. Reusing an offer therefore does not empty it.
    angebot.AddKlausel(42, 1, 1.0f, 1, {1.0f});
    CLesestrom strom(satz);
    angebot.Load(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(angebot.GetSpielerId(), 3);
    EXPECT_TRUE(angebot.HatExtra(1));
    EXPECT_EQ(angebot.GetWert(42), 1) << "a clause that the record does not hold stays";
    EXPECT_EQ(angebot.GetMaxIndex(KLAUSEL_12), 0) << "one that it holds is replaced";
}

TEST_F(AngebotTest, ARecordKeepsClausesOfEveryIdAndReadsBackToTheSameBytes) {
    // Clause numbers outside the built set, one of them negative, have to survive saving. Their
    // amounts are 8 * 1.5 = 12 and 9 * 2 = 18.
    angebot.AddKlausel(42, 8, 1.5f, 3, {1.0f, 1.5f});
    angebot.AddKlausel(-3, 9, 2.0f, 4, {2.0f});
    angebot.Erhoehen(KLAUSEL_EXTRA0);
    const Bytes satz = Gespeichert(angebot);
    CVertrag gelesen;
    CLesestrom strom(satz);
    gelesen.Load(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(Gespeichert(gelesen), satz);
    EXPECT_EQ(gelesen.GetWert(42), 12);
    EXPECT_EQ(gelesen.GetWert(-3), 18);
    EXPECT_EQ(gelesen.GetMaxIndex(KLAUSEL_EXTRA0), -1) << "a step on a clause without values leaves it empty";
    EXPECT_EQ(gelesen.GetWert(KLAUSEL_GRUNDGEHALT), angebot.GetWert(KLAUSEL_GRUNDGEHALT));
}

TEST_F(AngebotTest, AdjustingAnOfferWithoutChoicesChangesNothing) {
    CVertrag fest;
    fest.Init(CVertrag::kLeihe, -1, Tag(2006, 8, 1), 1, -1);
    fest.BaueKlauseln(false);
    // Leaves salary and regular place one value each, so Anpassen finds nothing to move, and still
    // reports success.
    fest.AddKlausel(KLAUSEL_GRUNDGEHALT, 1000, 1.0f, 10, {1.0f});
    fest.AddKlausel(KLAUSEL_STAMMPLATZ, 1, 0.0f, 20, {0.0f});
    const Bytes vorher = Gespeichert(fest);
    GetRandom()->Seed(77);
    // A copy of the generator in the same state. After one draw from it, both have to give the
    // same next number, which proves that Anpassen drew exactly once. More or fewer draws would
    // shift every random result after it.
    CRandom erwartet = *GetRandom();
    EXPECT_TRUE(fest.Anpassen(5));
    EXPECT_EQ(Gespeichert(fest), vorher);
    // The number of random moves is drawn all the same, and nothing else.
    erwartet.Rand();
    EXPECT_EQ(GetRandom()->Rand(), erwartet.Rand());
}

// A player's contract names its player, its team and the club that sold him by their IDs: the wages, the loan's price
// and the fees go by what they find. A contract that names one of them by its place among the others makes the world
// damaged; one that names what has gone does not.
TEST_F(SpielerVertragTest, AContractThatNamesItsPlayerTeamOrFormerClubByItsPlaceLeadsNowhere) {
    // The registries take ownership of these objects and give them the IDs that the contract
    // refers to.
    const int spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId();
    CVerein* const kaeufer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    CVerein* const verkaeufer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const int team = kaeufer->ErzeugeKader(KaderTyp::Profis)->GetId();
    // A place is only valid while its registry stays unchanged, so the places are read after
    // everything has been added.
    const int spielerPlatz = PlatzVon<CSpieler>(spieler);
    const int teamPlatz = PlatzVon<CKader>(team);
    const int vereinPlatz = PlatzVon<CVerein>(verkaeufer->GetId());
    ASSERT_TRUE(spielerPlatz >= 0 && teamPlatz >= 0 && vereinPlatz >= 0);
    // An ID that none of the objects here has. It counts as a reference to something gone, which
    // is allowed.
    constexpr int kWeg = 1999999999;
    const struct {
        const char* was;
        int spieler, team, verkaeufer;
        bool heil;
    } faelle[] = {
        {"by their IDs", spieler, team, verkaeufer->GetId(), true},
        {"none of them", -1, -1, -1, true},
        {"what has gone", kWeg, kWeg, kWeg, true},
        {"the player by his place", spielerPlatz, team, verkaeufer->GetId(), false},
        {"the team by its place", spieler, teamPlatz, verkaeufer->GetId(), false},
        {"the seller by its place", spieler, team, vereinPlatz, false},
    };
    CSpielerVertrag* const vertrag = CSpielerVertrag::Create();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        vertrag->SetVertragsdaten({.spielerId = fall.spieler, .teamId = fall.team}, fall.verkaeufer);
        // An empty result means that no reference is wrong. Each row with a place changes just one
        // of the three, so a failure points to the reference that was not checked.
        EXPECT_EQ(FalscherSatzverweis(*vertrag).empty(), fall.heil);
    }
    // TearDown clears contracts only, so team, clubs and player have to be removed here or they
    // would stay for later tests.
    Verwaltung<CKader>().Remove(team);
    Verwaltung<CVerein>().Remove(kaeufer->GetId());
    Verwaltung<CVerein>().Remove(verkaeufer->GetId());
    Verwaltung<CSpieler>().Remove(spieler);
}
