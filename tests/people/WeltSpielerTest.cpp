// Players and staff in a German world that really runs: the job market as the new world stocks it, the weekly close
// of form, condition and freshness, and the winter re-grading of strengths.

#include "foundation/Verwaltung.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "support/Testwelt.h"

#include "spielkern/Datum.h"
#include "spielkern/ILand.h"
#include "spielkern/ISpieler.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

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

TEST_F(WeltSpieler, DerArbeitsmarktJedesSpielbarenLandesIstFuerJedeArtUndStufeGefuellt) {
    ASSERT_TRUE(welt->bereit);
    // Employed and free staff per country, type and competence level.
    std::map<std::int32_t, std::array<std::array<int, 13>, 88>> zahl;
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
        const IAngestellter& a = *angestellter;
        const int stufe = a.GetKompetenz(), art = static_cast<int>(a.GetAngestellterTyp());
        if (stufe < 1 || stufe > 12 || art < 0 || art > 43) continue;
        ++zahl[angestellter->GetLandId()][static_cast<std::size_t>(a.GetVereinId() == -1 ? art + 44 : art)]
              [static_cast<std::size_t>(stufe)];
    }
    std::vector<ILand*> laender;
    welt->Logik().GetLandListe(laender);
    int spielbar = 0, freieAufStufe9 = 0;
    for (const ILand* land : laender) {
        if (!land || !land->IstSpielbar()) continue;
        ++spielbar;
        auto& block = zahl[land->GetId()];
        for (int art = 1; art <= 43; ++art) {
            // Managers, presidents, scouts and the like are not kept on the market.
            if (art == 11 || art == 12 || art == 13 || (art >= 21 && art <= 25) || (art >= 31 && art <= 36) ||
                (art >= 38 && art <= 41))
                continue;
            for (int stufe = 1; stufe <= 12; ++stufe) {
                const int angestellt = block[static_cast<std::size_t>(art)][static_cast<std::size_t>(stufe)];
                const int frei = block[static_cast<std::size_t>(art + 44)][static_cast<std::size_t>(stufe)];
                const int ziel = stufe == 9    ? 10
                                 : stufe == 10 ? 5
                                 : stufe == 11 ? 4
                                 : stufe == 12 ? 2
                                               : std::max(1, (17 * angestellt + 15) / 16);
                EXPECT_GE(angestellt + frei, ziel) << land->GetId() << " type " << art << " level " << stufe;
                if (stufe == 9) freieAufStufe9 += frei;
            }
        }
    }
    std::printf("job market: %d playable countries, %d free staff at level 9\n", spielbar, freieAufStufe9);
    EXPECT_GE(spielbar, 1);
    EXPECT_GT(freieAufStufe9, 0);
}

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

TEST_F(WeltSpieler, UeberDasSaisonendeGehenAlteSpielerUndNeueKommen) {
    ASSERT_TRUE(welt->bereit);
    const int jahr = welt->Logik().GetDatum()->GetJahr() + (welt->Logik().GetDatum()->GetMonat() >= 7 ? 1 : 0);
    welt->Bis(CDatum(jahr, 6, 20).GetJulianisch());
    std::map<std::int32_t, bool> vorher; // id -> leaves when his contract ends
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        vorher[spieler->GetId()] = spieler->KarriereendeNachVertrag();
    welt->Bis(CDatum(jahr, 7, 10).GetJulianisch());

    int geloescht = 0, davonImRuhestand = 0, neu = 0;
    std::map<std::int32_t, bool> jetzt;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        jetzt[spieler->GetId()] = true;
        neu += !vorher.contains(spieler->GetId());
    }
    for (const auto& [id, ruhestand] : vorher) {
        if (jetzt.contains(id)) continue;
        ++geloescht;
        davonImRuhestand += ruhestand;
    }
    std::printf("season end: %d players deleted (%d had announced retirement), %d new\n", geloescht, davonImRuhestand,
                neu);
    EXPECT_GT(davonImRuhestand, 100);
    EXPECT_GT(neu, 100);
}

} // namespace
