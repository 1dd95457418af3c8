#include "match/SpielberechnungLogik.h"

#include <gtest/gtest.h>

#include <cmath>

// The match's arithmetic is single precision, and each step of a formula is rounded before the next one acts. The
// values below are ones where taking two steps at once, or in another order, gives a float one unit off, which moves
// the draws that compare against them.

namespace {

/// One step of a formula, rounded to a float.
float F(float x) {
    volatile float wert = x;
    return wert;
}

} // namespace

TEST(Chancenrechnung, AMinutesRateIsTheRateTimesItsStretchsWeightThenTimesNineByTheWeightsSum) {
    struct Fall {
        float rate;
        int minute, gewicht;
    };
    for (const auto& [rate, minute, gewicht] :
         {Fall{52.62f, 11, 10}, Fall{52.62f, 40, 10}, Fall{60.0f, 5, 8}, Fall{61.37f, 90, 15}, Fall{52.62f, 57, 11}}) {
        SCOPED_TRACE(minute);
        EXPECT_EQ(CSpielberechnungLogik::GewichteteRate(rate, minute), F(F(F(rate * gewicht) * 9) / 100));
    }
    // Extra time takes the rate as it stands.
    EXPECT_EQ(CSpielberechnungLogik::GewichteteRate(52.62f, 91), 52.62f);
    EXPECT_EQ(CSpielberechnungLogik::GewichteteRate(52.62f, 120), 52.62f);
    // 60 in the first ten minutes: 60 x 8 x 9 / 100.
    EXPECT_FLOAT_EQ(CSpielberechnungLogik::GewichteteRate(60, 1), 43.2f);
}

TEST(Chancenrechnung, TheAwaySidesRateIsItsRateTimesTheAwayFactorWorkedOutFirst) {
    struct Fall {
        float rate;
        int anteil;
    };
    for (const auto& [rate, anteil] : {Fall{98.992996f, 6}, Fall{66, 0}, Fall{66, 10}, Fall{92.4f, 50}}) {
        SCOPED_TRACE(anteil);
        const float faktor = F(F(2 * anteil + 75) * 0.01f);
        EXPECT_EQ(CSpielberechnungLogik::Auswaertsrate(rate, anteil), F(rate * faktor));
    }
    // Equal teams at a neutral ground with a tenth of the crowd the visitors': 66 x 0.95.
    EXPECT_FLOAT_EQ(CSpielberechnungLogik::Auswaertsrate(66, 10), 62.7f);
}

TEST(Chancenrechnung, AHomeFactorAboveTheDampingBoundGainsTheBoundAndThenLosesTheRatio) {
    struct Fall {
        float faktor, verhaeltnis, erwartet;
    };
    for (const auto& [faktor, verhaeltnis, erwartet] :
         {Fall{1.1172f, 1.378983f, F(F(1.1172f + 1.2f) - 1.378983f)}, Fall{1.07f, 1.4f, F(F(1.07f + 1.2f) - 1.4f)},
          Fall{1.07f, 1.2f, 1.07f}, Fall{1.1f, 0.7f, 1.1f}}) {
        SCOPED_TRACE(verhaeltnis);
        EXPECT_EQ(CSpielberechnungLogik::GedaempfterHeimfaktor(faktor, verhaeltnis), erwartet);
    }
    EXPECT_NEAR(CSpielberechnungLogik::GedaempfterHeimfaktor(1.07f, 1.4f), 0.87f, 1e-6f);
}

TEST(Chancenrechnung, ABreakthroughSetsTheBasePlusTheAttackAgainstTheBasePlusDefencePlusHalfAgainTheKeeper) {
    struct Fall {
        float sturm;
        int spieler;
        float abwehr, torwart, angriffErwartet, abwehrErwartet;
    };
    for (const auto& [sturm, spieler, abwehr, torwart, angriffErwartet, abwehrErwartet] : {
             // A full eleven's attack is taken as it stands: 52.895 x 11 / 11 is a unit above it as a float.
             Fall{52.895f, 11, 62.562f, 13.524f, F(6 + 52.895f), F(F(6 + 62.562f) + F(1.5f * 13.524f))},
             // A side short of players loses an eleventh of its attack for each one.
             Fall{52.895f, 9, 40, 10, F(6 + F(F(52.895f * 9) / 11)), 61},
             Fall{33, 10, 0, 0, 36, 6},
         }) {
        SCOPED_TRACE(spieler);
        // Three forwards against two defenders: no cap.
        const auto [angriff, verteidigung] =
            CSpielberechnungLogik::Durchbruchwerte(sturm, spieler, 3, abwehr, torwart, 2, 0.57f);
        EXPECT_EQ(angriff, angriffErwartet);
        EXPECT_EQ(verteidigung, abwehrErwartet);
    }
}

TEST(Chancenrechnung, TheAttackIsCappedOnlyWhenItsShareOfTheBasedValueExceedsOneAndTheDefencesShare) {
    // Attack 12 and a unit: with the base in, 18 as a float, so four forwards have 3 each; nine of defence over three
    // defenders and a half are 2. Three is not more than 1 + 2: no cap.
    const float sturm = std::nextafter(12.0f, 13.0f);
    ASSERT_GT(sturm / 4, 3.0f);
    const auto [gleich, abwehr] = CSpielberechnungLogik::Durchbruchwerte(sturm, 11, 4, 9, 0, 3, 0.57f);
    EXPECT_EQ(gleich, 18.0f);
    EXPECT_EQ(abwehr, 15.0f);
    // More attack is capped at the share of the defence, but only against more than two defenders.
    EXPECT_FLOAT_EQ(CSpielberechnungLogik::Durchbruchwerte(12.5f, 11, 4, 9, 0, 3, 0.57f).first, 0.57f * 15);
    EXPECT_EQ(CSpielberechnungLogik::Durchbruchwerte(12.5f, 11, 4, 9, 0, 2, 0.57f).first, 18.5f);
    // A cap above the attack leaves it.
    EXPECT_EQ(CSpielberechnungLogik::Durchbruchwerte(12.5f, 11, 4, 9, 0, 3, 2.0f).first, 18.5f);
}

TEST(Chancenrechnung, APlayerTiredByPushingLosesHalfAPerCentForEachTwoMinutesTheStrengthTimesThePerCentFirst) {
    struct Fall {
        float staerke;
        int muede;
        float erwartet;
    };
    for (const auto& [staerke, muede, erwartet] : {
             Fall{0, 0, 0},
             Fall{57.3f, 0, 57.3f},
             Fall{57.3f, -12, 57.3f},
             Fall{57.3f, 1, F(F(57.3f * 100) * 0.01f)},
             Fall{57.3f, 7, F(F(57.3f * 97) * 0.01f)},
             Fall{61.7f, 30, F(F(61.7f * 85) * 0.01f)},
             // Half strength: 30.0074 x 0.5 would be a unit above 30.0074 x 50 x 0.01.
             Fall{30.0074f, 100, F(F(30.0074f * 50) * 0.01f)},
             // Two hundred minutes and more leave nothing.
             Fall{61.7f, 200, 0},
             Fall{61.7f, 451, 0},
         }) {
        SCOPED_TRACE(muede);
        EXPECT_EQ(CSpielberechnungData::NachErmuedung(staerke, muede), erwartet);
    }
}
