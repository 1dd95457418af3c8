#include "statistics/StatistikPokal.h"
#include "cups/Pokal.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Spielbericht.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct Pokalendspiele : testing::Test {
    void TearDown() override {
        LeereChangedMaps();
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
    }

    /// A frozen final with the given goals and shoot-out goals per side.
    static CSpielbericht* Endspiel(const CPokal& pokal, std::array<int, 2> tore, std::array<int, 2> elfmeter) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetArt(SpielTyp::Pokal);
        spiel->SetWettbewerbId(pokal.GetId());
        spiel->SetTeam1Id(1001);
        spiel->SetTeam2Id(1002);
        for (int seite : {0, 1}) {
            for (int i = 0; i < tore[seite]; ++i) {
                CSpielTorchance tor;
                tor.m_iTeamId = seite == 0 ? 1001 : 1002;
                tor.m_u8Flags = CSpielTorchance::Tor;
                spiel->SetMinute(60);
                spiel->AddEreignis(&tor);
            }
            for (int i = 0; i < elfmeter[seite]; ++i) {
                CSpielElfmeter schuss;
                schuss.m_iTeamId = seite == 0 ? 1001 : 1002;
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

namespace {

/// Appends a value's bytes as the record holds them.
template <class T>
void Haenge(Bytes& bytes, const T& wert) {
    const auto* anfang = reinterpret_cast<const std::uint8_t*>(&wert);
    bytes.insert(bytes.end(), anfang, anfang + sizeof wert);
}

/// A country's record whose competitions' part holds one competition with a group of one row and a round of one
/// match, each naming the team given; the record's finals of that competition name the team given as both finalists.
Bytes LandMitPokalverlauf(int pokalId, int teamId, const Bytes& endspiele) {
    CStatistikLand land;
    Bytes bytes = Gespeichert(land);
    // After the prefix, the common part and the record's tag: the competitions' part, its tag and its count.
    constexpr std::size_t kAnzahl = 12 + 17 + 1 + 1;
    Bytes verlauf;
    Haenge(verlauf, pokalId);
    // The group rounds: round 0, group 0, one row of the team, its five figures and its three filler bytes.
    for (const std::uint32_t eins : {1u, 0u, 1u, 0u, 1u}) Haenge(verlauf, eins);
    Haenge(verlauf, teamId);
    verlauf.insert(verlauf.end(), {3, 9, 5, 2, 0, 0, 0, 0});
    // The knockout rounds: round 1, one match of the team against nobody, played 2 to 1 in regular time.
    for (const std::uint32_t eins : {1u, 1u, 1u}) Haenge(verlauf, eins);
    Haenge(verlauf, teamId);
    Haenge(verlauf, -1);
    verlauf.insert(verlauf.end(), {2, 1, 1, 0});
    Haenge(verlauf, CDatum(2008, 8, 1));
    Haenge(verlauf, Entscheidungsart::Regulaer);
    // Which rounds are group rounds: none listed.
    Haenge(verlauf, 0u);
    bytes[kAnzahl] = 1;
    bytes.insert(bytes.begin() + kAnzahl + 4, verlauf.begin(), verlauf.end());
    // The finals follow the competitions' part: its count, then the list under the competition's ID.
    const std::size_t finals = kAnzahl + 4 + verlauf.size();
    bytes[finals] = 1;
    Bytes eintrag;
    Haenge(eintrag, pokalId);
    eintrag.insert(eintrag.end(), endspiele.begin(), endspiele.end());
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(finals + 4), eintrag.begin(), eintrag.end());
    return bytes;
}

} // namespace

// The course of the competitions and their finals name their teams by their IDs, as the game writes them: the front
// end looks the teams of a group's table, of a round's matches and of a final up by what they hold. A record that names
// one by a small number, which the registry takes for a place among the teams, is refused; one that names a team that
// has gone, or the team by its ID, loads.
TEST_F(Pokalendspiele, ACompetitionsCourseOrFinalThatNamesATeamByAPlaceLoadsAsDamaged) {
    CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<Endspielpokal>());
    std::vector<int> teams;
    for (int i = 0; i < 3; ++i)
        teams.push_back(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId());
    // The third team's place among the squads.
    int platz = 0;
    for (const CKader* kader : Verwaltung<CKader>()) {
        if (kader->GetId() == teams[2]) break;
        ++platz;
    }
    ASSERT_GE(platz, 0);
    ASSERT_NE(platz, teams[2]);
    // A final between the teams 1001 and 1002, whose numbers the cases replace.
    CStatistikPokalendspiele finale(pokal->GetId());
    finale.AddSpiel(Endspiel(*pokal, {2, 1}, {0, 0}));
    const Bytes finalbytes = Gespeichert(finale);
    const auto mitTeam = [&](int alt, int neu) {
        Bytes bytes = finalbytes;
        const auto* muster = reinterpret_cast<const std::uint8_t*>(&alt);
        for (auto stelle = std::search(bytes.begin(), bytes.end(), muster, muster + 4); stelle != bytes.end();
             stelle = std::search(stelle + 4, bytes.end(), muster, muster + 4))
            std::memcpy(&*stelle, &neu, 4);
        return bytes;
    };
    const Bytes heil = mitTeam(1001, teams[0]);

    const struct {
        const char* fall;
        int verlauf;
        Bytes endspiele;
        bool laedt;
    } faelle[] = {
        {"every team by its ID", teams[2], heil, true},
        {"a team that has gone", 999'999'999, mitTeam(1001, 999'999'999), true},
        {"the course's team by its place", platz, heil, false},
        {"a finalist by his place", teams[2], mitTeam(1002, platz), false},
    };
    for (const auto& [fall, verlauf, endspiele, laedt] : faelle) {
        SCOPED_TRACE(fall);
        CStatistikLand land;
        CLesestrom strom(LandMitPokalverlauf(pokal->GetId(), verlauf, endspiele));
        CStatistik::LiesVorspann(&strom);
        land.Load(&strom);
        EXPECT_EQ(strom.Ok(), laedt);
        if (!laedt) continue;
        // The record reads as written: the front end finds the team in the table, in the match and in the final.
        IStatistikPokal& gelesen = *land.GetPokalStatistik();
        EXPECT_EQ(gelesen.GetGruppenTeamId(pokal->GetId(), 0, 0, 0), verlauf);
        EXPECT_EQ(gelesen.GetGruppenPunkte(pokal->GetId(), 0, 0, 0), 9);
        EXPECT_EQ(gelesen.GetSpielTeam1(pokal->GetId(), 1, 0), verlauf);
        EXPECT_EQ(gelesen.GetSpielTore1(pokal->GetId(), 1, 0), 2);
        std::vector<SEndspiel> gespielt;
        ASSERT_NE(land.GetEndspiele(pokal->GetId()), nullptr);
        land.GetEndspiele(pokal->GetId())->GetEndspiele(gespielt);
        ASSERT_EQ(gespielt.size(), 1u);
        EXPECT_EQ(gespielt[0].Team1Id, verlauf == 999'999'999 ? 999'999'999 : teams[0]);
    }
    Verwaltung<CKader>().Clear();
}
