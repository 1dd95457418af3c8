// A manager's pre-match measures as the front end chooses them: the mode is kept as chosen, and one that the game
// does not know changes no player.
#include "contracts/TrainerVertrag.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/befehle/UserBefehle.h"
#include "support/Managerwelt.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

class Managermassnahmen : public TManagerwelt<Managermassnahmen> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }

    static std::int32_t Sende(UserBefehl befehl, std::int32_t modus) {
        return Welt().befehle->Sende(Adressat::User, Welt().userId, befehl, modus);
    }
    /// Motivation, technique and duels of every player of the first team.
    static std::map<std::int32_t, std::array<int, 3>> Werte(const CUser& user) {
        std::map<std::int32_t, std::array<int, 3>> werte;
        for (const CSpieler* spieler : user.GetProfis()->Spieler())
            werte[spieler->GetId()] = {spieler->GetMotivation(), spieler->GetFaehigkeit(10), spieler->GetFaehigkeit(5)};
        return werte;
    }
};

} // namespace

// Modes 1 to 3 drill, 4 and 5 shift, any other does nothing: the mode is kept all the same, the drill's list of
// players is emptied and the shift is worked out, and the game saved with that mode loads with it.
TEST_F(Managermassnahmen, AnUnknownMeasureIsKeptChangesNoPlayerAndTheGameSavedWithItLoads) {
    ASSERT_TRUE(Welt().Bereit());
    constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
    for (const UserBefehl befehl : {UserBefehl::VorbereitungsMassnahme, UserBefehl::TaktischeVerschiebung}) {
        for (const std::int32_t modus : {-1, 6, 7, kGroesste, kKleinste}) {
            CUser& user = *Welt().User();
            ASSERT_NE(user.GetProfis(), nullptr);
            // A drill of motivation first, which lists those it gave to; the measure that takes its place takes
            // back what it gave.
            const auto vorher = Werte(user);
            Sende(UserBefehl::VorbereitungsMassnahme, 1);
            ASSERT_FALSE(user.m_viMassnahmeSpieler.empty());
            user.m_u8TaktischeVerschiebung = 0xEE;

            EXPECT_EQ(Sende(befehl, modus), 0);
            EXPECT_EQ(Zahl(user.m_iMassnahme), modus) << modus;
            EXPECT_EQ(Werte(user), vorher) << modus;
            if (befehl == UserBefehl::VorbereitungsMassnahme) {
                EXPECT_TRUE(user.m_viMassnahmeSpieler.empty()) << modus;
                EXPECT_EQ(user.m_u8TaktischeVerschiebung, 0xEE) << modus;
            } else {
                // The shift is the team's strength per player, cut toward zero.
                const CTeam& team = *user.GetProfis();
                const auto shift = static_cast<std::uint8_t>(static_cast<int>(
                    std::trunc(team.GetGrundStaerkeSumme() / static_cast<float>(team.GetAnzahlSpieler()))));
                EXPECT_EQ(user.m_u8TaktischeVerschiebung, shift) << modus;
            }

            ASSERT_EQ(Welt().Speichere(u"save\\massnahme.sav"), 0u);
            ASSERT_EQ(Welt().Lade(u"save\\massnahme.sav"), 0) << static_cast<std::uint32_t>(befehl) << " " << modus;
            CUser& geladen = *Welt().User();
            EXPECT_EQ(Zahl(geladen.m_iMassnahme), modus);
            // Taken back after the match, it gives nothing back either.
            const auto geladenVorher = Werte(geladen);
            geladen.NimmMassnahmeZurueck();
            EXPECT_EQ(geladen.m_iMassnahme, CUser::Massnahme::Keine);
            EXPECT_EQ(Werte(geladen), geladenVorher) << modus;
        }
    }
}

// A team talk is held at most once a fortnight: the talk held is the last, so that the next one comes at the earliest
// on the fourteenth day after it, at its hour.
TEST_F(Managermassnahmen, ATeamTalkIsHeldAgainOnlyFromTheFourteenthDayAfterTheLast) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTeam* const team = user.GetProfis();
    CTrainerVertrag* const vertrag = user.GetLaufenderVertrag();
    ASSERT_TRUE(team && vertrag);
    const int stimmung = team->GetStimmung();
    const CDatum letzte = user.m_datLetzteAnsprache;
    const std::int32_t einstellung = user.m_iAnspracheEinstellung;
    CDatum vertragsbeginn;
    vertrag->GetDatum(vertragsbeginn);
    const CDatum heute = *Welt().Logik().GetDatum();
    vertrag->SetDatum(heute - 100);
    user.m_iAnspracheEinstellung = 2;
    const auto vorTagen = [&](int tage) {
        CDatum datum = heute;
        datum -= tage;
        return datum;
    };
    for (const auto& [tage, ergebnis] : {std::pair{20, 1}, std::pair{14, 1}, std::pair{13, 0}}) {
        user.m_datLetzteAnsprache = vorTagen(tage);
        team->SetStimmung(8);
        EXPECT_EQ(user.Mannschaftsansprache(), ergebnis) << tage << " days after the last";
        // Held, it is the last talk: the next one the same day is too soon.
        if (ergebnis == 1) {
            EXPECT_EQ(user.Mannschaftsansprache(), 0) << tage;
        }
        EXPECT_EQ(team->GetStimmung(), ergebnis == 1 ? 7 : 8) << tage;
    }
    team->SetStimmung(stimmung);
    user.m_datLetzteAnsprache = letzte;
    user.m_iAnspracheEinstellung = einstellung;
    vertrag->SetDatum(vertragsbeginn);
}
