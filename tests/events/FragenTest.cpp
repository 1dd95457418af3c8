// A question that an event puts to one manager is his: only he may answer it, in a networked game as well.

#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "foundation/Random.h"
#include "game/Befehlsrechte.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Fragen : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 10, 2, 18));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    }
    void TearDown() override {
        g_aktuellesEreignis = nullptr;
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    /// A player of the manager's team.
    CSpieler* SeinSpieler() {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        team->AddSpieler(spieler);
        return spieler;
    }
    /// The event, queued with the manager as the game queues his questions.
    template <class T, class... Argumente>
    CEreignis* Eingeplant(Argumente&&... argumente) {
        return user->FindeEigenesEreignis(user->Plane<T>(Heute(), std::forward<Argumente>(argumente)...));
    }

    CTeam* team = nullptr;
};

} // namespace

TEST_F(Fragen, OnlyTheAskedManagerMayAnswerTheQuestionsPutToHim) {
    const CSpieler* const spieler = SeinSpieler();
    const struct {
        const char* was;
        std::function<CEreignis*()> frage;
    } faelle[] = {
        {"a talk with a player",
         [&] { return Eingeplant<CEreignisEinzelgespraechMitSpieler>(userId, spieler->GetId()); }},
        {"the catalogue of fines", [&] { return Eingeplant<CEreignisTermin>(TerminArt::Strafenkatalog, userId); }},
        {"a dismissal", [&] { return Eingeplant<CEreignisRausschmiss>(userId, std::uint8_t{0}); }},
        // While he stays without a club, the weekly repeat tells him again and waits for his answer on a move.
        {"a dismissal's weekly repeat",
         [&] {
             return Eingeplant<CEreignisRausschmiss>(userId, std::uint8_t{0}, RausschmissSchritt::Verlassen, true);
         }},
        // A scout with the best eye at a club without youth: the week's draws find a talent, and the search waits.
        {"a talent scout's find",
         [&] {
             CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
             scout->SetAngestellterTyp(AufgabenTyp::Talentsucher);
             scout->SetKompetenzDirekt(100);
             verein->AddAngestellten(scout);
             std::uint32_t saat = 1;
             for (; saat < 100; ++saat) {
                 GetRandom()->Seed(saat);
                 if (CEreignisTalentsucher(Heute(), verein->GetId()).Execute()) break;
             }
             GetRandom()->Seed(saat);
             return Eingeplant<CEreignisTalentsucher>(verein->GetId());
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CEreignis* const ereignis = fall.frage();
        ASSERT_NE(ereignis, nullptr);
        ASSERT_TRUE(ereignis->Execute()) << "the question was not asked";
        g_aktuellesEreignis = ereignis;
        EXPECT_TRUE(DarfBefehlGeben(userId, Adressat::Antwort, -1, UINT32_MAX, {}));
        EXPECT_FALSE(DarfBefehlGeben(userId + 1, Adressat::Antwort, -1, UINT32_MAX, {}));
        EXPECT_FALSE(DarfBefehlGeben(-1, Adressat::Antwort, -1, UINT32_MAX, {}));
        g_aktuellesEreignis = nullptr;
    }
}

// The manager picks one topic of those the talk offers, and holds one talk: a second answer, or a topic that was
// never offered, leaves the player as he was.
TEST_F(Fragen, ATalkWithAPlayerIsHeldOnceAndOnlyOnATopicItOffered) {
    user->SetPsychologie(20);
    const struct {
        const char* was;
        std::vector<std::uint32_t> antworten;
        int form;
    } faelle[] = {
        // Form 62, below 85, offers the form talk: 62 + (110 - 62) / 3; its threshold 8 * 20 never fails.
        {"one answer", {1}, 78},
        {"the same answer twice", {1, 1}, 78},
        // Top form, above 95, is not offered at 62: its threshold 5 * 20 would never fail.
        {"a topic not offered", {8}, 62},
        {"one not offered, then one offered", {8, 1}, 62},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CSpieler* const spieler = SeinSpieler();
        spieler->SetForm(62);
        CEreignis* const gespraech = Eingeplant<CEreignisEinzelgespraechMitSpieler>(userId, spieler->GetId());
        ASSERT_NE(gespraech, nullptr);
        ASSERT_TRUE(gespraech->Execute());
        for (const std::uint32_t thema : fall.antworten) gespraech->VerarbeiteAntwort(CBefehlsDaten::Aus(thema));
        EXPECT_EQ(spieler->GetForm(), fall.form);
        EXPECT_FALSE(gespraech->Execute());
    }
}
