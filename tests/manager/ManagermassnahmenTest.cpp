// A manager's pre-match measures as the front end chooses them: the game keeps only those it knows.
#include "manager/User.h"
#include "spielkern/befehle/UserBefehle.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

class Managermassnahmen : public TManagerwelt<Managermassnahmen> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }

    static std::vector<char> Spielstand(const char* name) {
        EXPECT_EQ(Welt().Speichere(u"save\\" + std::u16string(name, name + std::strlen(name)) + u".sav"), 0u);
        std::ifstream datei(std::string("save/") + name + ".sav", std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }
    static std::int32_t Sende(UserBefehl befehl, std::int32_t modus) {
        return Welt().befehle->Sende(Adressat::User, Welt().userId, befehl, modus);
    }
};

} // namespace

// The savegame holds the measure that the match day is to take back, and a game whose measure it does not know is
// read as damaged: a measure out of the list is refused when it is chosen, so that the game saved after it loads.
TEST_F(Managermassnahmen, AnUnknownMeasureIsRefusedAndTheGameSavedAfterItLoads) {
    ASSERT_TRUE(Welt().Bereit());
    using enum CUser::Massnahme;
    constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
    struct SFall {
        UserBefehl befehl;
        std::int32_t gueltig;
        CUser::Massnahme gewaehlt;
    };
    for (const SFall fall : {SFall{UserBefehl::VorbereitungsMassnahme, 1, Motivation},
                             SFall{UserBefehl::TaktischeVerschiebung, 4, MehrTechnik}}) {
        const std::vector<char> vorher = Spielstand("vorher");
        const CUser& user = *Welt().User();
        for (const std::int32_t modus : {-1, Zahl(MehrKampf) + 1, kGroesste, kKleinste}) {
            EXPECT_EQ(Sende(fall.befehl, modus), 0);
            EXPECT_EQ(user.m_iMassnahme, Keine) << modus;
        }
        EXPECT_TRUE(Spielstand("nachher") == vorher) << static_cast<std::uint32_t>(fall.befehl);
        ASSERT_EQ(Welt().Lade(u"save\\nachher.sav"), 0) << static_cast<std::uint32_t>(fall.befehl);

        // A measure that the game knows is taken, and saved, and the match day takes it back.
        CUser& geladen = *Welt().User();
        Sende(fall.befehl, fall.gueltig);
        EXPECT_EQ(geladen.m_iMassnahme, fall.gewaehlt);
        Spielstand("gewaehlt");
        ASSERT_EQ(Welt().Lade(u"save\\gewaehlt.sav"), 0);
        EXPECT_EQ(Welt().User()->m_iMassnahme, fall.gewaehlt);
        Welt().User()->NimmMassnahmeZurueck();
    }
}
