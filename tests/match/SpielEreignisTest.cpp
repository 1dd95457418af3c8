#include "spielkern/SpielEreignisse.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

using namespace NSpielberechnung;

namespace {

template <class T>
std::size_t Laenge() {
    T ereignis;
    return Gespeichert(ereignis).size();
}

} // namespace

TEST(SpielEreignis, EachKindWritesItsFixedRecordLength) {
    EXPECT_EQ(Laenge<CSpielTorchance>(), 26u);
    EXPECT_EQ(Laenge<CSpielKleineTorChance>(), 25u);
    EXPECT_EQ(Laenge<CSpielElfmeter>(), 20u);
    EXPECT_EQ(Laenge<CSpielerElfmeter>(), 32u);
    EXPECT_EQ(Laenge<CSpielerAuswechslung>(), 21u);
    EXPECT_EQ(Laenge<CSpielerKarte>(), 17u);
    EXPECT_EQ(Laenge<CSpielFehlentscheidung>(), 13u);
    EXPECT_EQ(Laenge<CSpielerVerletzung>(), 23u);
    EXPECT_EQ(Laenge<CSystemUmstellung>(), 12u);
    EXPECT_EQ(Laenge<CAbseitsfalle>(), 19u);
    EXPECT_EQ(Laenge<CSpielerVerwarnung>(), 14u);
    EXPECT_EQ(Laenge<CSpielEnde>(), 10u);
    EXPECT_EQ(Laenge<CAtmosphaere>(), 31u);
}

TEST(SpielEreignis, ACardIsWrittenScoreMinuteNumberTeamKindThenItsOwnFields) {
    CSpielerKarte karte;
    karte.m_u8StandHeim = 2;
    karte.m_u8StandGast = 1;
    karte.m_u8Minute = 77;
    karte.ID(70000); // only the low 16 bits are kept: 4464 = 0x1170
    karte.m_iTeamId = 0x01020304;
    karte.m_iSpielerId = 0x0A0B0C0D;
    karte.KarteTyp(KartenTyp::GelbRot);
    const Bytes erwartet{2, 1, 77, 0x70, 0x11, 4, 3, 2, 1, 6, 0x0D, 0x0C, 0x0B, 0x0A, 255, 2, 0};
    EXPECT_EQ(Gespeichert(karte), erwartet);

    CSpielerKarte gelesen;
    CLesestrom strom(erwartet);
    gelesen.Load(&strom);
    EXPECT_EQ(gelesen.Grund(), Verstoss_e::Keiner);
    EXPECT_EQ(gelesen.KarteTyp(), KartenTyp::GelbRot);
    EXPECT_EQ(gelesen.ID(), 4464);
    EXPECT_EQ(gelesen.m_iTeamId, 0x01020304);
}
