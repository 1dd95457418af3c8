// Players in a German world that really runs: the weekly close of form, condition and freshness, and the winter
// re-grading of strengths.

#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "support/Testwelt.h"

#include "spielkern/Datum.h"
#include "spielkern/ISpieler.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

namespace {

class WeltSpieler : public ::testing::Test {
protected:
    static void SetUpTestSuite() { welt = std::make_unique<CTestwelt>(); }
    static void TearDownTestSuite() { welt.reset(); }

    static std::map<std::int32_t, std::array<std::uint8_t, 12>> FormVerlaeufe() {
        std::map<std::int32_t, std::array<std::uint8_t, 12>> verlaeufe;
        for (const CSpieler* spieler : Verwaltung<CSpieler>())
            verlaeufe[spieler->GetId()] = spieler->GetFormLetzte12Wochen();
        return verlaeufe;
    }

    static inline std::unique_ptr<CTestwelt> welt;
};

TEST_F(WeltSpieler, JedeWocheRueckenDieFormwochenUndDieWerteBleibenInIhrenGrenzen) {
    ASSERT_TRUE(welt->bereit);
    for (int woche = 0; woche < 3; ++woche) {
        const auto vorher = FormVerlaeufe();
        welt->Spiele(7);
        int geprueft = 0;
        for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
            const ISpieler& s = *spieler;
            EXPECT_GE(s.GetForm(), 40) << s.GetId();
            EXPECT_LE(s.GetForm(), 150) << s.GetId();
            EXPECT_GE(s.GetKondition(), 1) << s.GetId();
            EXPECT_LE(s.GetKondition(), 120) << s.GetId();
            EXPECT_GE(s.GetFrische(), 1) << s.GetId();
            EXPECT_LE(s.GetFrische(), 120) << s.GetId();
            const auto alt = vorher.find(s.GetId());
            if (alt == vorher.end()) continue;
            // One week's close: the oldest week drops out, the others move one place, and the newest is the form
            // the player had at that close.
            const auto jetzt = s.GetFormLetzte12Wochen();
            for (int i = 0; i < 11; ++i) ASSERT_EQ(jetzt[i], alt->second[i + 1]) << s.GetId() << " week " << i;
            EXPECT_GE(jetzt[11], 40) << s.GetId();
            ++geprueft;
        }
        EXPECT_GT(geprueft, 10000) << "week " << woche;
    }
}

TEST_F(WeltSpieler, DieWinterUmstufungHebtUndSenktStaerken) {
    ASSERT_TRUE(welt->bereit);
    const int jahr = welt->Logik().GetDatum()->GetMonat() >= 7 ? welt->Logik().GetDatum()->GetJahr()
                                                               : welt->Logik().GetDatum()->GetJahr() - 1;
    // The run comes at noon on the day before the winter window opens; from the morning to the afternoon of that
    // day nothing else moves a skill.
    welt->Bis(CDatum(jahr, 12, 31).GetJulianisch());
    for (int stunde = 0; stunde < 8; ++stunde) welt->Stunde();
    std::map<std::int32_t, float> vorher;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) vorher[spieler->GetId()] = spieler->GetStaerke();
    for (int stunde = 0; stunde < 8; ++stunde) welt->Stunde();
    ASSERT_EQ(welt->Logik().GetDatum()->GetMonat(), 12);

    int gestiegen = 0, gefallen = 0, gleich = 0;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        const auto alt = vorher.find(spieler->GetId());
        if (alt == vorher.end()) continue;
        const float neu = spieler->GetStaerke();
        if (neu > alt->second + 1e-4f)
            ++gestiegen;
        else if (neu < alt->second - 1e-4f)
            ++gefallen;
        else
            ++gleich;
    }
    std::printf("winter re-grading: %d rose, %d fell, %d unchanged\n", gestiegen, gefallen, gleich);
    EXPECT_GT(gestiegen, 100);
    EXPECT_GT(gefallen, 100);
    EXPECT_GT(gleich, gestiegen + gefallen);
}

} // namespace
