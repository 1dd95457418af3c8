/*
 * Pins down how match events are written, read back and placed in memory. The first two tests go
 * through the byte streams of the test support and fix each kind's record length and the byte
 * order of a card. The last one copies events into a CEreignisSpeicher, checks that they are
 * aligned and apart, then empties it and looks for the first place to be used again.
 */
#include "match/report/EreignisFabrik.h"
#include "spielkern/SpielEreignisse.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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
    // Just the ten bytes of the base: two of score, one of minute, two of running number, four of
    // team and one of kind. A caution adds the four of its player, hence 14.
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
    // Numbers stand low byte first: 4464 as 0x70, 0x11. The 6 is the kind and closes the base; the
    // player and the card's three remaining bytes follow.
    const Bytes erwartet{2, 1, 77, 0x70, 0x11, 4, 3, 2, 1, 6, 0x0D, 0x0C, 0x0B, 0x0A, 255, 2, 0};
    EXPECT_EQ(Gespeichert(karte), erwartet);

    CSpielerKarte gelesen;
    // Read from the bytes spelled out above, so that a mistake made alike in writing and reading
    // cannot cancel itself out.
    CLesestrom strom(erwartet);
    gelesen.Load(&strom);
    EXPECT_EQ(gelesen.Grund(), Verstoss_e::Keiner);
    EXPECT_EQ(gelesen.KarteTyp(), KartenTyp::GelbRot);
    EXPECT_EQ(gelesen.ID(), 4464);
    EXPECT_EQ(gelesen.m_iTeamId, 0x01020304);
}

TEST(SpielEreignis, AReportsRoomMakesCopiesSideBySideAndTakesItsBlocksAgainOnceEmptied) {
    CSpielerKarte karte;
    karte.m_u8Minute = 77;
    karte.m_iTeamId = 12;
    CSpielTorchance chance;
    chance.m_u8Minute = 12;
    CEreignisSpeicher speicher;
    // Declared after the store, so the pointers are destroyed before it.
    std::vector<CEreignisSpeicher::Zeiger> ereignisse;
    // Enough for several blocks.
    for (int i = 0; i < 300; ++i)
        ereignisse.push_back(i % 3 ? ErzeugeEreignis(speicher, karte.m_eTyp, &karte)
                                   : ErzeugeEreignis(speicher, chance.m_eTyp, &chance));
    // Each event's place and size, in the order of their places: no two overlap.
    std::vector<std::pair<const char*, std::size_t>> orte;
    for (int i = 0; i < 300; ++i) {
        const CSpielEreignis& e = *ereignisse[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.m_eTyp, i % 3 ? karte.m_eTyp : chance.m_eTyp);
        EXPECT_EQ(e.m_u8Minute, i % 3 ? 77 : 12);
        // A card, too, must lie where a chance could.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&e) % alignof(CSpielTorchance), 0u);
        orte.emplace_back(reinterpret_cast<const char*>(&e), i % 3 ? sizeof(CSpielerKarte) : sizeof(CSpielTorchance));
    }
    // Taken before the sorting, while the front is still the first event made and not the one at
    // the lowest address.
    const char* erster = orte.front().first;
    std::sort(orte.begin(), orte.end());
    // Neighbours may touch: one's end may equal the next one's start.
    for (std::size_t i = 1; i < orte.size(); ++i) EXPECT_LE(orte[i - 1].first + orte[i - 1].second, orte[i].first);
    EXPECT_EQ(ErzeugeEreignis(speicher, static_cast<SpielEreignisse_e>(-1)), nullptr);

    // The events are let go before the store is emptied; otherwise a new one could be laid over
    // one still held.
    ereignisse.clear();
    speicher.Leere();
    const auto wieder = ErzeugeEreignis(speicher, karte.m_eTyp, &karte);
    EXPECT_EQ(wieder->m_u8Minute, 77);
    // The first place held a chance and now takes a card, so reuse does not depend on the kind. It
    // is expected only with kAn set.
    if constexpr (CEreignisSpeicher::kAn) {
        EXPECT_EQ(reinterpret_cast<const char*>(wieder.get()), erster);
    }
}
