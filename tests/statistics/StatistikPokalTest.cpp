#include "statistics/StatistikPokal.h"
#include "cups/Pokal.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Spielbericht.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace NSpielberechnung;

namespace {

/// A cup of a single round, so that its one match is the final.
struct Endspielpokal final : CPokal {
    Endspielpokal() : CPokal(PokalTyp::SchweizPokal) { SetzeRundenplan(2008, {{0, {5}}}); }
};

/// The same cup with a final of two legs, at the leg that is being played.
struct ZweibeinigerEndspielpokal final : CPokal {
    ZweibeinigerEndspielpokal() : CPokal(PokalTyp::SchweizPokal) {
        SetzeRundenplan(2008, {{0, {5, 12}}});
        m_bHinUndRueckspiel = true;
    }
    void SpieleRueckspiel() { m_bRueckspiel = true; }
};

struct Pokalendspiele : testing::Test {
    void TearDown() override {
        LeereChangedMaps();
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
    }

    /// A frozen final with the given goals and shoot-out goals per side; a return leg names its first leg.
    static CSpielbericht* Endspiel(const CPokal& pokal, std::array<int, 2> tore, std::array<int, 2> elfmeter,
                                   std::array<int, 2> teams = {1001, 1002}, int hinspielId = -1) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetArt(SpielTyp::Pokal);
        spiel->SetWettbewerbId(pokal.GetId());
        spiel->SetTeam1Id(teams[0]);
        spiel->SetTeam2Id(teams[1]);
        if (hinspielId != -1) spiel->SetHinspielId(hinspielId);
        for (int seite : {0, 1}) {
            for (int i = 0; i < tore[seite]; ++i) {
                CSpielTorchance tor;
                tor.m_iTeamId = teams[seite];
                tor.m_u8Flags = CSpielTorchance::Tor;
                spiel->SetMinute(60);
                spiel->AddEreignis(&tor);
            }
            for (int i = 0; i < elfmeter[seite]; ++i) {
                CSpielElfmeter schuss;
                schuss.m_iTeamId = teams[seite];
                schuss.m_bTor = true;
                spiel->SetMinute(120);
                spiel->AddEreignis(&schuss);
            }
        }
        spiel->SetMinute(120);
        spiel->ErgebnisFestschreiben(true);
        return spiel;
    }
};

} // namespace

// A final's score with the shoot-out beyond what its byte holds is kept as the most it holds, never as what wraps.
TEST_F(Pokalendspiele, AFinalsScoreBeyondItsByteIsKeptAsTheMostItHolds) {
    CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<Endspielpokal>());
    ASSERT_TRUE(pokal->IstFinale());
    CStatistikPokalendspiele statistik(pokal->GetId());
    statistik.AddSpiel(Endspiel(*pokal, {250, 250}, {10, 9}));
    statistik.AddSpiel(Endspiel(*pokal, {3, 1}, {0, 0}));

    std::vector<SEndspiel> liste;
    statistik.GetEndspiele(liste);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(std::pair(int{liste[0].Tore1}, int{liste[0].Tore2}), std::pair(255, 255));
    EXPECT_EQ(std::pair(int{liste[1].Tore1}, int{liste[1].Tore2}), std::pair(3, 1));
}

// The return leg decides a two-legged final, and the first leg's entry, whose teams stand the other way round, takes
// its winner: a first leg drawn or won by the side that then loses the final never names the final's loser as winner.
TEST_F(Pokalendspiele, TheFirstLegOfATwoLeggedFinalTakesTheWinnerOfTheReturnLeg) {
    const struct {
        const char* fall;
        std::array<int, 2> hinspiel;
        std::array<int, 2> rueckspiel;
        int hinspielSieger;
        int sieger;
    } faelle[] = {
        {"a drawn first leg", {1, 1}, {0, 2}, -1, 1001},
        {"a first leg won by the later loser", {2, 1}, {2, 0}, 1001, 1002},
        {"a first leg won by the winner", {3, 0}, {1, 0}, 1001, 1001},
    };
    for (const auto& [fall, hin, rueck, hinspielSieger, sieger] : faelle) {
        SCOPED_TRACE(fall);
        auto* pokal = static_cast<ZweibeinigerEndspielpokal*>(
            Verwaltung<CPokal>().AddNew(std::make_unique<ZweibeinigerEndspielpokal>()));
        ASSERT_TRUE(pokal->IstFinale());
        CStatistikPokalendspiele statistik(pokal->GetId());
        const CSpielbericht* hinspiel = Endspiel(*pokal, hin, {0, 0});
        statistik.AddSpiel(hinspiel);
        std::vector<SEndspiel> liste;
        statistik.GetEndspiele(liste);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].SiegerId, hinspielSieger);

        pokal->SpieleRueckspiel();
        statistik.AddSpiel(Endspiel(*pokal, rueck, {0, 0}, {1002, 1001}, hinspiel->GetId()));
        statistik.GetEndspiele(liste);
        ASSERT_EQ(liste.size(), 2u);
        EXPECT_EQ(std::pair(liste[0].Team1Id, liste[0].Team2Id), std::pair(1001, 1002));
        EXPECT_EQ(std::pair(liste[1].Team1Id, liste[1].Team2Id), std::pair(1002, 1001));
        EXPECT_EQ(liste[0].SiegerId, sieger);
        EXPECT_EQ(liste[1].SiegerId, sieger);
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
    }
}

// The game files each competition's finals under its ID. A savegame or a server that files a list under another key
// would leave its competition taking none of its finals: the record loads as damaged.
TEST_F(Pokalendspiele, AListOfFinalsFiledUnderAnotherCompetitionLoadsAsDamaged) {
    constexpr int kPokal = 77;
    CStatistikPokalendspiele liste(kPokal);
    const Bytes listenbytes = Gespeichert(liste);
    using Gefunden = std::function<IStatistikPokalendspiele*(CStatistik&)>;
    const auto land = [](CStatistik& s) { return static_cast<CStatistikLand&>(s).GetEndspiele(kPokal); };
    const auto vereine = [](CStatistik& s) {
        return static_cast<CStatistikInternational&>(s).GetEndspieleInternational(kPokal);
    };
    const auto turniere = [](CStatistik& s) {
        return static_cast<CStatistikInternational&>(s).GetEndspieleLaenderturnier(kPokal);
    };
    // After the prefix and common part and the record's tag: the country's competitions' part (its tag and an empty
    // count) before its finals; the world's years, rankings, club points, season values, coaches and transfers,
    // all empty, before its club competitions' finals and then its tournaments'.
    constexpr std::size_t kNachTag = 12 + 17 + 1;
    constexpr std::size_t kWeltfinals = kNachTag + 12 + 4 + 4 + 12 + 4 + 4 + 4 + 4 + 4;
    const struct {
        const char* fall;
        bool land;
        std::size_t stelle;
        Gefunden gefunden;
    } halter[] = {
        {"a country's cups", true, kNachTag + 5, land},
        {"the international club competitions", false, kWeltfinals, vereine},
        {"the national-team tournaments", false, kWeltfinals + 4, turniere},
    };
    for (const auto& [fall, istLand, stelle, gefunden] : halter)
        for (const int schluessel : {kPokal, kPokal + 1}) {
            SCOPED_TRACE(std::string(fall) + (schluessel == kPokal ? ", under its own ID" : ", under another"));
            std::unique_ptr<CStatistik> statistik;
            if (istLand)
                statistik = std::make_unique<CStatistikLand>();
            else
                statistik = std::make_unique<CStatistikInternational>();
            Bytes bytes = Gespeichert(*statistik);
            ASSERT_LE(stelle + 4, bytes.size());
            ASSERT_EQ(Bytes(bytes.begin() + stelle, bytes.begin() + stelle + 4), Bytes(4, 0));
            bytes[stelle] = 1;
            Bytes eintrag(4);
            std::memcpy(eintrag.data(), &schluessel, sizeof schluessel);
            eintrag.insert(eintrag.end(), listenbytes.begin(), listenbytes.end());
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(stelle + 4), eintrag.begin(), eintrag.end());
            CLesestrom strom(bytes);
            CStatistik::LiesVorspann(&strom);
            statistik->Load(&strom);
            EXPECT_EQ(strom.Ok(), schluessel == kPokal);
            if (schluessel == kPokal) {
                EXPECT_NE(gefunden(*statistik), nullptr);
            }
        }
}
