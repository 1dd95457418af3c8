#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr TerminArt kAusflug{41};

/// The squad of the manager's first team for an outing: a player each, "weg" for one who has left the game since he
/// was listed, and the same name twice for one listed twice.
struct SKaderfall {
    std::string name;
    std::vector<std::string> spieler;
};

/// How many numbers of the game's generator an outing draws with that squad.
int ZiehungenDesAusflugs(const std::vector<std::string>& namen) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2007, 9, 4, 10));
    CTeam* const team = CTeam::Aus(welt.verein->ErzeugeKader(KaderTyp::Profis));
    welt.teile->SetVereinId(welt.verein->GetId());
    std::vector<std::pair<std::string, CSpieler*>> gelistet;
    std::vector<std::int32_t> weg;
    for (const std::string& name : namen) {
        CSpieler* spieler = nullptr;
        for (const auto& [bekannt, s] : gelistet)
            if (bekannt == name) spieler = s;
        if (!spieler) spieler = gelistet.emplace_back(name, CSpieler::ErzeugeImRegister()).second;
        team->AddSpieler(spieler, true);
        if (name == "weg") weg.push_back(spieler->GetId());
    }
    for (const std::int32_t id : weg) Verwaltung<CSpieler>().Remove(id);

    GetRandom()->Seed(5);
    const CRandom vorher = *GetRandom();
    welt.LaufeBeimManager<CEreignisVeranstaltungen>(kAusflug, welt.user->GetId());
    const CRandom nachher = *GetRandom();
    int ziehungen = -1;
    for (int k = 0; k < 100 && ziehungen < 0; ++k) {
        CRandom gezogen = vorher;
        CRandom danach = nachher;
        for (int i = 0; i < k; ++i) gezogen.Rand();
        if (gezogen.Rand() == danach.Rand() && gezogen.Rand() == danach.Rand()) ziehungen = k;
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    welt.Abbauen();
    return ziehungen;
}

TEST(Vereinsveranstaltungen, AnOutingDrawsASecondPlayerOnlyWhereTheSquadFindsAnother) {
    // One player goes on his own, so an outing draws once; a second one is drawn until he is another player.
    const int allein = ZiehungenDesAusflugs({"A"});
    EXPECT_GT(ZiehungenDesAusflugs({"A", "B"}), allein);
    for (const SKaderfall& fall : std::vector<SKaderfall>{{"a player who has left", {"A", "weg"}},
                                                          {"a player listed twice", {"A", "A"}},
                                                          {"left, and listed twice", {"weg", "A", "A", "weg"}}})
        EXPECT_EQ(ZiehungenDesAusflugs(fall.spieler), allein) << fall.name;
}

// A club event counts its kind for the season: the first of a kind has its first outcome, the later ones their
// repeat, and once the limited kinds have been held as often as the setting allows, a further one does not take place.
TEST(Vereinsveranstaltungen, AClubEventCountsItsKindForTheRepeatsAndTheSeasonLimit) {
    constexpr TerminArt kBowling{42};
    SManagerverein welt;
    welt.Erzeuge(CDatum(2007, 9, 4, 10));
    CTeam* const team = CTeam::Aus(welt.verein->ErzeugeKader(KaderTyp::Profis));
    welt.teile->SetVereinId(welt.verein->GetId());
    team->SetStimmung(6);
    const std::int32_t einstellung = GetLogik()->GetEinstellung1();
    const int grenze = einstellung == 0 ? 5 : einstellung == 1 ? 3 : 99;
    for (int lauf = 0; lauf < 7; ++lauf) {
        SCOPED_TRACE(lauf);
        const int stimmung = team->GetStimmung();
        welt.LaufeBeimManager<CEreignisVeranstaltungen>(kBowling, welt.user->GetId());
        const bool findetStatt = lauf < grenze;
        EXPECT_EQ(welt.teile->GetVeranstaltungszaehler(42 - 41), std::min(lauf + 1, grenze));
        EXPECT_EQ(team->GetStimmung(), stimmung + (!findetStatt ? 0 : lauf == 0 ? 1 : -1));
    }
    Verwaltung<CKader>().Clear();
    welt.Abbauen();
}

// A supporters' evening raises the fans' long-term atmosphere by 10, which stays within its 1 to 120 like every other
// change of it does.
TEST(Vereinsveranstaltungen, ASupportersEveningRaisesTheAtmosphereNoFurtherThanItsHighest) {
    constexpr TerminArt kFanabend{65};
    struct SFall {
        std::uint8_t vorher;
        std::uint8_t nachher;
    };
    for (const SFall fall : {SFall{100, 110}, SFall{111, 120}, SFall{120, 120}, SFall{250, 120}}) {
        SManagerverein welt;
        welt.Erzeuge(CDatum(2007, 9, 4, 10));
        welt.verein->ErzeugeKader(KaderTyp::Profis);
        welt.teile->SetVereinId(welt.verein->GetId());
        const std::int32_t aktion = 0;
        welt.verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
        CFans* const fans = Konkret(welt.verein->GetFans());
        ASSERT_NE(fans, nullptr);
        fans->SetAtmosphaereLang(fall.vorher);
        // A seed whose draw gives the usual evening, not the rare one.
        GetRandom()->Seed(5);
        welt.LaufeBeimManager<CEreignisVeranstaltungen>(kFanabend, welt.user->GetId());
        EXPECT_EQ(welt.teile->GetVeranstaltungszaehler(65 - 41), 1) << int{fall.vorher};
        EXPECT_EQ(fans->GetAtmosphaereLang(), fall.nachher) << int{fall.vorher};
        Verwaltung<CKader>().Clear();
        welt.Abbauen();
    }
}

} // namespace
