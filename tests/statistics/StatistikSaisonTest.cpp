#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikVereinEwig.h"
#include "support/Benotet.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <variant>

using namespace NSpielberechnung;

namespace {

/// A league of four teams whose clubs exist only as their records, and the matches played in it.
struct SKleineLiga {
    CLiga* liga = nullptr;
    std::vector<CTeam*> teams;
    int naechstesSpiel = 900000;

    static constexpr int kErsterVerein = 700000;
    /// Per team: goalkeeper, two defenders, two midfielders, two forwards.
    static constexpr std::array<MannschaftsteilTyp, 7> kAufstellung{
        MannschaftsteilTyp::Torwart,    MannschaftsteilTyp::Abwehr,     MannschaftsteilTyp::Abwehr,
        MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm,
        MannschaftsteilTyp::Sturm};

    SKleineLiga() {
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::LigaSaison, liga->GetId());
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::LigaEwig, liga->GetId());
        for (int i = 0; i < 4; ++i) {
            CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, kErsterVerein + i));
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::VereinEwig, kErsterVerein + i);
            liga->AddTeam(team);
            teams.push_back(team);
            auto& kader = spieler.emplace_back();
            for (const auto teil : kAufstellung) {
                CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
                s->SetMannschaftsteil(teil);
                team->AddSpieler(s, true);
                kader.push_back(s->GetId());
            }
        }
    }

    CStatistikLigaSaison& Saison() const { return *FindeStatistik<CStatistikLigaSaison>(liga->GetId()); }
    CStatistikLigaEwig& Ewig() const { return *FindeStatistik<CStatistikLigaEwig>(liga->GetId()); }
    CStatistikVereinEwig& Verein(int team) const { return *FindeStatistik<CStatistikVereinEwig>(kErsterVerein + team); }
    CStatistikTeamSaison& TeamSaison(int team) const {
        return *FindeStatistik<CStatistikTeamSaison>(teams[team]->GetId());
    }
    int Id(int team, int nummer) const { return spieler[team][nummer]; }
    std::vector<std::vector<int>> spieler;
};

/// A played league match: both line-ups, then its events in order.
class CSpiel {
public:
    CSpiel(SKleineLiga& welt, int heim, int gast, int runde) : m_Welt(welt) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(welt.naechstesSpiel++);
        neu->SetArt(SpielTyp::Liga);
        neu->SetWettbewerbId(welt.liga->GetId());
        neu->SetRunde(runde);
        neu->SetDatum(2454000 + 7 * runde);
        neu->SetTeam1Id(welt.teams[heim]->GetId());
        neu->SetTeam2Id(welt.teams[gast]->GetId());
        neu->SetPunkteSieg(3);
        neu->SetPunkteRemis(1);
        for (int seite : {0, 1})
            for (int nummer = 0; nummer < std::ssize(SKleineLiga::kAufstellung); ++nummer)
                neu->AddAufstellungseintrag(seite, welt.Id(seite == 0 ? heim : gast, nummer),
                                            SKleineLiga::kAufstellung[nummer]);
        m_pSpiel = GetSpielberichte().Insert(std::move(neu));
        m_aTeams = {heim, gast};
    }

    /// A goal of the side's player; -1 for no assist, and the opponent's keeper concedes it.
    CSpiel& Tor(int minute, int seite, int schuetze, int vorbereiter = -1, Chancenart art = Chancenart::Schuss) {
        CSpielTorchance tor;
        tor.m_iTeamId = TeamId(seite);
        tor.m_iSchuetzeId = m_Welt.Id(m_aTeams[seite], schuetze);
        tor.m_iVorbereiterId = vorbereiter == -1 ? -1 : m_Welt.Id(m_aTeams[seite], vorbereiter);
        tor.m_iTorwartId = m_Welt.Id(m_aTeams[1 - seite], 0);
        tor.m_u8Wert1 = art;
        tor.m_u8Flags = CSpielTorchance::Tor;
        return Ereignis(minute, tor);
    }
    CSpiel& Eigentor(int minute, int seite, int gegner) {
        CSpielTorchance tor;
        tor.m_iTeamId = TeamId(seite);
        tor.m_iSchuetzeId = m_Welt.Id(m_aTeams[1 - seite], gegner);
        tor.m_iTorwartId = m_Welt.Id(m_aTeams[1 - seite], 0);
        tor.m_u8Wert1 = Chancenart::Eigentor;
        tor.m_u8Flags = CSpielTorchance::Tor;
        return Ereignis(minute, tor);
    }
    CSpiel& Karte(int minute, int seite, int nummer, KartenTyp typ) {
        CSpielerKarte karte;
        karte.m_iTeamId = TeamId(seite);
        karte.m_iSpielerId = m_Welt.Id(m_aTeams[seite], nummer);
        karte.KarteTyp(typ);
        return Ereignis(minute, karte);
    }
    /// Brings on a player of another team's squad, who stands in for a substitute.
    CSpiel& Wechsel(int minute, int seite, int raus, int reinTeam, int rein) {
        CSpielerAuswechslung wechsel;
        wechsel.m_iTeamId = TeamId(seite);
        wechsel.m_iSpielerRausId = m_Welt.Id(m_aTeams[seite], raus);
        wechsel.m_iSpielerReinId = m_Welt.Id(reinTeam, rein);
        return Ereignis(minute, wechsel);
    }
    CSpiel& Ballbesitz(int heim) {
        m_pSpiel->SetBallbesitz(heim);
        return *this;
    }
    CSpielbericht* Ende(int minute = 90) {
        m_pSpiel->SetMinute(minute);
        m_pSpiel->ErgebnisFestschreiben(true);
        return m_pSpiel;
    }

private:
    int TeamId(int seite) const { return m_Welt.teams[m_aTeams[seite]]->GetId(); }
    template <class T>
    CSpiel& Ereignis(int minute, T& ereignis) {
        m_pSpiel->SetMinute(minute);
        m_pSpiel->AddEreignis(&ereignis);
        return *this;
    }

    SKleineLiga& m_Welt;
    CSpielbericht* m_pSpiel = nullptr;
    std::array<int, 2> m_aTeams{};
};

/// One season of three matchdays, played once for every test of this file.
struct Ligasaison : testing::Test {
    static SKleineLiga* welt;
    static std::vector<CSpielbericht*> spiele;

    static void SetUpTestSuite() {
        welt = new SKleineLiga;
        auto& w = *welt;
        // Matchday 1: 3:1, with an own goal for the home side, and 0:0.
        spiele.push_back(CSpiel(w, 0, 1, 0)
                             .Tor(10, 0, 5, 3)
                             .Eigentor(46, 0, 1)
                             .Tor(70, 1, 6)
                             .Tor(91, 0, 6, 5, Chancenart::Kopfball)
                             .Karte(20, 1, 1, KartenTyp::Gelb)
                             .Karte(30, 1, 1, KartenTyp::Gelb)
                             .Karte(30, 1, 1, KartenTyp::GelbRot)
                             .Ballbesitz(55)
                             .Ende());
        spiele.push_back(CSpiel(w, 2, 3, 0).Karte(50, 0, 2, KartenTyp::Rot).Ballbesitz(60).Ende());
        for (CSpielbericht* spiel : {spiele[0], spiele[1]}) CStatistikManager::Instance()->SpielAuswerten(spiel);
        // Matchday 2: 1:2, the winner coming on; team 1's starters play on.
        spiele.push_back(
            CSpiel(w, 2, 0, 1).Tor(30, 0, 3).Wechsel(60, 1, 5, 0, 6).Tor(75, 1, 6).Tor(88, 1, 4).Ballbesitz(45).Ende());
        spiele.push_back(CSpiel(w, 1, 3, 1).Tor(5, 1, 5).Ende());
        for (CSpielbericht* spiel : {spiele[2], spiele[3]}) CStatistikManager::Instance()->SpielAuswerten(spiel);
    }
    static void TearDownTestSuite() {
        delete welt;
        welt = nullptr;
    }
};
SKleineLiga* Ligasaison::welt = nullptr;
std::vector<CSpielbericht*> Ligasaison::spiele;

} // namespace

TEST_F(Ligasaison, TheScorersAddUpToTheGoalsOfTheTable) {
    std::vector<IStatistikLigaSaison::SScorer> scorer;
    welt->Saison().GetScorerliste(scorer, true);
    int tore = 0, imSpiel = 0;
    for (const auto& e : scorer) tore += e.Tore;
    for (const CSpielbericht* spiel : spiele) imSpiel += spiel->GetTore(0) + spiel->GetTore(1);
    EXPECT_EQ(tore, imSpiel);
    ASSERT_GE(scorer.size(), 2u);
    EXPECT_EQ(scorer[0].Spieler->GetId(), welt->Id(0, 5)) << "a goal and an assist, and the lower ID of two";
    EXPECT_EQ(std::pair(scorer[0].Tore, scorer[0].Vorlagen), std::pair(1, 1));
    EXPECT_EQ(scorer[1].Spieler->GetId(), welt->Id(0, 6));
}

TEST_F(Ligasaison, AnOwnGoalMakesNobodyATopScorerButIsListedAsSuch) {
    std::vector<IStatistikLigaSaison::STorjaeger> team0;
    welt->Saison().GetTorjaeger(team0, welt->teams[0]->GetId());
    int kopfbaelle = 0, summe = 0;
    for (const auto& e : team0) kopfbaelle += e.Kopfball, summe += e.Summe();
    EXPECT_EQ(std::pair(kopfbaelle, summe), std::pair(1, 4));

    std::vector<IStatistikLigaSaison::SEigentore> eigentore;
    welt->Saison().GetEigentore(eigentore);
    ASSERT_EQ(eigentore.size(), 1u);
    EXPECT_EQ(eigentore[0].Spiel, spiele[0]);
    EXPECT_EQ(eigentore[0].SpielerId, welt->Id(1, 1));
    EXPECT_EQ(eigentore[0].Minute, 46);
}

TEST_F(Ligasaison, ASecondYellowReplacesTheFirstCardInTheCount) {
    std::vector<IStatistikLigaSaison::SKarten> karten;
    welt->Saison().GetKartenSpieler(karten);
    ASSERT_EQ(karten.size(), 2u);
    EXPECT_EQ(karten[0].Spieler->GetId(), welt->Id(2, 2)) << "the red card weighs most";
    EXPECT_EQ(karten[0].Punkte, 5);
    EXPECT_EQ(std::tuple(karten[1].Gelb, karten[1].GelbRot, karten[1].Punkte), std::tuple(1, 1, 4));

    std::vector<IStatistikLigaSaison::SFairness> fairness;
    welt->Saison().GetFairnessTabelle(fairness);
    ASSERT_EQ(fairness.size(), 4u);
    EXPECT_EQ(fairness[0].TeamId, welt->teams[0]->GetId()) << "no cards, and the lowest ID of those";
    EXPECT_EQ(fairness[3].TeamId, welt->teams[2]->GetId());
    EXPECT_EQ(std::tuple(fairness[2].Gelb, fairness[2].GelbRot, fairness[2].Punkte), std::tuple(1, 1, 4));
}

TEST_F(Ligasaison, AGoallessDrawIsACleanSheetForBoth) {
    std::vector<IStatistikLigaSaison::STeamwert> zuNull;
    welt->Saison().GetZuNullSpiele(zuNull);
    std::map<int, int> proTeam;
    for (const auto& e : zuNull) proTeam[e.Team->GetId()] = e.Wert;
    EXPECT_EQ(proTeam[welt->teams[2]->GetId()], 1);
    EXPECT_EQ(proTeam[welt->teams[3]->GetId()], 2);
    EXPECT_FALSE(proTeam.contains(welt->teams[0]->GetId()));
}

TEST_F(Ligasaison, PossessionIsAveragedInTenthsOfAPerCent) {
    std::vector<IStatistikLigaSaison::STeamwert> ballbesitz;
    welt->Saison().GetBallbesitz(ballbesitz);
    std::map<int, int> proTeam;
    for (const auto& e : ballbesitz) proTeam[e.Team->GetId()] = e.Wert;
    EXPECT_EQ(proTeam[welt->teams[0]->GetId()], 550) << "55 % at home, 55 % away";
    EXPECT_EQ(proTeam[welt->teams[2]->GetId()], 525);
}

TEST_F(Ligasaison, GoalsFallIntoQuartersOfAnHourAndStoppageTime) {
    std::vector<IStatistikLigaSaison::STorverteilung> verteilung;
    welt->Saison().GetTorverteilung(verteilung, welt->teams[0]->GetId());
    ASSERT_EQ(verteilung.size(), 1u);
    const auto& z = verteilung[0];
    EXPECT_EQ(z.Tore, (std::array<std::uint16_t, 7>{1, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(z.Gegentore, (std::array<std::uint16_t, 7>{0, 1, 0, 0, 1, 0, 0}));
}

TEST_F(Ligasaison, ASubstituteWhoScoresIsAJoker) {
    std::vector<IStatistikLigaSaison::SJokertore> joker;
    welt->Saison().GetJokertore(joker);
    ASSERT_EQ(joker.size(), 1u);
    EXPECT_EQ(std::tuple(joker[0].SpielerId, joker[0].Tore, joker[0].Einwechslungen), std::tuple(welt->Id(0, 6), 1, 1))
        << "only the goal of the match in which he came on counts";

    std::map<int, SEinsatzEintrag> einsaetze;
    welt->TeamSaison(0).ZaehleEinsaetze(einsaetze);
    const auto& raus = einsaetze[welt->Id(0, 5)];
    EXPECT_EQ(std::tuple(raus.Einsaetze, raus.Durchgespielt, raus.Ausgewechselt), std::tuple(2, 1, 1));
    const auto& rein = einsaetze[welt->Id(0, 6)];
    EXPECT_EQ(std::tuple(rein.Einsaetze, rein.Eingewechselt, rein.Jokertore), std::tuple(3, 1, 1))
        << "he also started both matches";
}

TEST_F(Ligasaison, TheClubsHeadToHeadAndRunsFollowTheirMatches) {
    int siege = 0, remis = 0, niederlagen = 0;
    welt->Verein(0).GetBilanz(welt->teams[1]->GetId(), siege, remis, niederlagen);
    EXPECT_EQ(std::tuple(siege, remis, niederlagen), std::tuple(1, 0, 0));
    welt->Verein(2).GetBilanz(welt->teams[3]->GetId(), siege, remis, niederlagen);
    EXPECT_EQ(std::tuple(siege, remis, niederlagen), std::tuple(0, 1, 0));
    SVereinRekorde rekorde;
    welt->Verein(0).GetRekorde(rekorde);
    const auto& sieg = rekorde.HoechsterAuswaertssieg;
    EXPECT_EQ((std::pair<int, int>(sieg.Tore, sieg.Gegentore)), std::pair(3, 1))
        << "the first side at no known venue plays away, and 2:1 is the smaller win";
    EXPECT_EQ(rekorde.HoechsterHeimsieg.GegnerId, -1);
    EXPECT_EQ(rekorde.Siegesserie.Wert, 2);
    welt->Verein(2).GetRekorde(rekorde);
    EXPECT_EQ(rekorde.Platzverweise.Wert, 1);
}

TEST_F(Ligasaison, AGoalkeepersRunIsCountedAcrossMatches) {
    std::vector<IStatistikLigaSaison::SSpielerwert> serien;
    welt->Saison().GetTorwartSerien(serien);
    ASSERT_EQ(serien.size(), 2u);
    // Team 3's keeper: two matches without conceding, each stretch adding its 89 minutes.
    EXPECT_EQ(serien[0].Spieler->GetId(), welt->Id(3, 0));
    EXPECT_EQ(serien[0].Wert, 89 + 89);
    // Team 2's: 89 minutes, then beaten in minute 75 of the next match.
    EXPECT_EQ(serien[1].Spieler->GetId(), welt->Id(2, 0));
    EXPECT_EQ(serien[1].Wert, 89 + 75);
}

TEST_F(Ligasaison, OfEqualPlayersTheStrongestElevenTakesThoseItMetFirst) {
    std::vector<int> elf;
    welt->Saison().GetTopElf(elf);
    ASSERT_EQ(elf.size(), 11u);
    EXPECT_EQ(elf[0], welt->Id(0, 0));
    EXPECT_EQ((std::vector<int>(elf.begin() + 8, elf.end())),
              (std::vector<int>{welt->Id(0, 5), welt->Id(0, 6), welt->Id(1, 5)}));
}

TEST_F(Ligasaison, AnEmptyMatchdayHasAnElevenOfEmptyPlaces) {
    SElfDesSpieltags elf;
    CStatistikLigaSaison::BildeElfDesSpieltags(elf, {});
    for (const auto& platz : elf)
        EXPECT_EQ(std::tuple(int(platz.Spieler), platz.TeamId, platz.Wert), std::tuple(-1, -1, 350));
}

// The eleven of a matchday takes each part's best ratings, at most three players of a team; among equal ratings that
// are more than the places left the lot decides, one draw for each of them taken. A grade counts as the rating the
// report gives it, from 100 to 600 in steps of 50.
TEST(ElfDesSpieltags, TakesTheBestRatingsAtMostThreeOfATeamAndDrawsAmongEqualOnes) {
    SKleineLiga welt;
    // Team 0 has four defenders.
    std::vector<int> abwehr{welt.Id(0, 1), welt.Id(0, 2)};
    for (int i = 0; i < 2; ++i) {
        CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        s->SetMannschaftsteil(MannschaftsteilTyp::Abwehr);
        welt.teams[0]->AddSpieler(s, true);
        abwehr.push_back(s->GetId());
    }
    using Noten = std::vector<std::uint16_t>;
    const auto bericht = [&](int heim, int gast, const Noten& heimNoten, const Noten& gastNoten, int id) {
        CSpielbericht vorbild;
        vorbild.SetArt(SpielTyp::Liga);
        vorbild.SetWettbewerbId(welt.liga->GetId());
        vorbild.SetTeam1Id(welt.teams[heim]->GetId());
        vorbild.SetTeam2Id(welt.teams[gast]->GetId());
        std::vector<std::pair<std::int32_t, std::uint16_t>> noten;
        for (int seite : {0, 1}) {
            const int team = seite == 0 ? heim : gast;
            std::vector<int> ids;
            for (int nummer = 0; nummer < std::ssize(SKleineLiga::kAufstellung); ++nummer) {
                vorbild.AddAufstellungseintrag(seite, welt.Id(team, nummer), SKleineLiga::kAufstellung[nummer]);
                ids.push_back(welt.Id(team, nummer));
            }
            if (team == 0)
                for (int id : {abwehr[2], abwehr[3]}) {
                    vorbild.AddAufstellungseintrag(seite, id, MannschaftsteilTyp::Abwehr);
                    ids.push_back(id);
                }
            const Noten& seine = seite == 0 ? heimNoten : gastNoten;
            for (std::size_t i = 0; i < ids.size(); ++i) noten.emplace_back(ids[i], seine[i]);
        }
        std::ranges::sort(noten);
        return Gelesen(SatzMitNoten(vorbild, noten), id);
    };
    // By number: goalkeeper, two defenders, two midfielders, two forwards, then team 0's two other defenders.
    const auto erstes = bericht(0, 1, {300, 100, 100, 100, 100, 100, 100, 100, 100},
                                {350, 150, 200, 200, 260, 100, 100}, CRegisterKern::ERSTE_ID + 5001);
    const auto zweites = bericht(2, 3, {250, 300, 300, 300, 300, 400, 400}, {299, 350, 350, 500, 500, 150, 200},
                                 CRegisterKern::ERSTE_ID + 5002);
    const auto team = [&](int t) { return welt.teams[t]->GetId(); };

    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        g_Random.Seed(seed);
        CRandom los = g_Random;
        using Platz = std::tuple<int, int, int>;
        std::vector<Platz> erwartet;
        // The goalkeepers of teams 2 and 3 share the best rating, 250, for the one place.
        const int torwart = los.Modulo(2) == 0 ? 2 : 3;
        erwartet.emplace_back(welt.Id(torwart, 0), team(torwart), 250);
        // Team 0's four defenders share the best rating for the four places: three of them are drawn in, the fourth
        // is drawn and passed over; the last place is drawn among the one next best.
        std::vector<int> gleich = abwehr;
        for (std::uint32_t n = 4; n > 0; --n) {
            const auto gezogen = gleich.begin() + los.Modulo(n);
            if (n > 1) erwartet.emplace_back(*gezogen, team(0), 100);
            gleich.erase(gezogen);
        }
        los.Modulo(1);
        erwartet.emplace_back(welt.Id(1, 1), team(1), 150);
        // Team 0 has its three: its midfielders and forwards, the best, are passed over. Team 1's two midfielders
        // are the next, and make its three; team 2's two share the rating of the two places left.
        erwartet.emplace_back(welt.Id(1, 3), team(1), 200);
        erwartet.emplace_back(welt.Id(1, 4), team(1), 250);
        std::vector<int> mitte{welt.Id(2, 3), welt.Id(2, 4)};
        const auto zuerst = mitte.begin() + los.Modulo(2);
        erwartet.emplace_back(*zuerst, team(2), 300);
        mitte.erase(zuerst);
        los.Modulo(1);
        erwartet.emplace_back(mitte.front(), team(2), 300);
        // Team 1's forwards are passed over too: team 3's take the attack, the last place by one more draw.
        erwartet.emplace_back(welt.Id(3, 5), team(3), 150);
        los.Modulo(1);
        erwartet.emplace_back(welt.Id(3, 6), team(3), 200);

        SElfDesSpieltags elf;
        CStatistikLigaSaison::BildeElfDesSpieltags(elf, {erstes.get(), zweites.get()});
        std::vector<Platz> plaetze;
        for (const auto& platz : elf) plaetze.emplace_back(int(platz.Spieler), platz.TeamId, platz.Wert);
        EXPECT_EQ(plaetze, erwartet);
        EXPECT_EQ(g_Random.GetPosition(), los.GetPosition()) << "one draw for each tied candidate taken";
    }
    for (int id : {abwehr[2], abwehr[3]}) {
        welt.teams[0]->RemoveSpieler(Finde<CSpieler>(id), true);
        Verwaltung<CSpieler>().Remove(id);
    }
}

TEST_F(Ligasaison, TheAllTimeTableRanksByPointsOrByPointsPerMatch) {
    auto& ewig = welt->Ewig();
    ewig.AddTabellenwerte(welt->teams[3]->GetId(), 20, 40, 30, 20);
    ewig.AddTabellenwerte(welt->teams[1]->GetId(), 4, 10, 8, 2);
    std::vector<IStatistikLigaEwig::SZeile> tabelle;
    ewig.GetEwigeTabelle(true, tabelle);
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle[0].Team->GetId(), welt->teams[3]->GetId());
    ewig.GetEwigeTabelle(false, tabelle);
    EXPECT_EQ(tabelle[0].Team->GetId(), welt->teams[1]->GetId()) << "2.5 points a match before 2.0";
}

// The all-time rows are 16 bits, which a great club's points and goals fill in some centuries: they stop at the top,
// and the club stays at the head of the table instead of wrapping to its foot.
TEST_F(Ligasaison, TheAllTimeTableStopsItsRowsAtTheTopOfTheirCounts) {
    auto& ewig = welt->Ewig();
    for (int n = 0; n < 2; ++n) ewig.AddTabellenwerte(welt->teams[3]->GetId(), 20000, 30000, 25000, 20000);
    ewig.AddTabellenwerte(welt->teams[1]->GetId(), 4, 10, 8, 2);
    std::vector<IStatistikLigaEwig::SZeile> tabelle;
    ewig.GetEwigeTabelle(true, tabelle);
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle[0].Team->GetId(), welt->teams[3]->GetId());
    EXPECT_EQ(std::tuple(tabelle[0].Spiele, tabelle[0].Punkte, tabelle[0].Tore, tabelle[0].Gegentore),
              std::tuple(32767, 32767, 32767, 32767));
}

TEST(Spielerkarriere, AMatchOfALeagueThatIsGoneStillCountsAtHisClub) {
    SKleineLiga welt;
    CSpielbericht* spiel = CSpiel(welt, 0, 1, 0).Tor(10, 0, 5, 3).Karte(20, 1, 1, KartenTyp::Gelb).Ende();
    spiel->SetWettbewerbId(-7);
    CStatistikManager::Instance()->SpielAuswerten(spiel);

    for (const auto& [team, nummer, tore, vorlagen] :
         {std::tuple(0, 5, 1, 0), std::tuple(0, 3, 0, 1), std::tuple(1, 1, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << "team " << team << ", player " << nummer);
        const CSpieler* spieler = Finde<CSpieler>(welt.Id(team, nummer));
        const CStatistikSpielerEwig* karriere = spieler->GetStatistikSpielerEwig();
        ASSERT_NE(karriere, nullptr);
        const auto& w = karriere->Werte();
        EXPECT_EQ(std::tuple(int{w.Einsaetze[EinsatzKategorie::Liga]}, int{w.Tore[EinsatzKategorie::Liga]},
                             int{w.KarriereEinsaetze[EinsatzKategorie::Liga]}, int{w.Gelb[EinsatzKategorie::Liga]}),
                  std::tuple(0, 0, 0, 0))
            << "no known league to count for";
        ASSERT_EQ(karriere->Stationen().size(), 1u);
        int einsaetze = 0, stationsTore = 0;
        for (const auto& [stufe, bilanz] : karriere->Stationen().back().ProLigastufe) {
            einsaetze += bilanz.Einsaetze;
            stationsTore += bilanz.Tore;
        }
        EXPECT_EQ(std::pair(einsaetze, stationsTore), std::pair(1, tore)) << "his club counts the match";
        const auto* saison = spieler->GetStatistikDieseSaison();
        EXPECT_EQ(std::tuple(int{saison->m_ucEinsaetzeDieseSaison}, int{saison->m_ucToreDieseSaison},
                             int{saison->m_ucTorvorlagenDieseSaison}),
                  std::tuple(1, tore, vorlagen));
    }
}

TEST(Spielerkarriere, TheSideStillThereCountsAMatchWhoseOpponentIsGone) {
    SKleineLiga welt;
    constexpr int kVerschwunden = 987654;
    CSpielbericht* spiel = CSpiel(welt, 0, 1, 0).Tor(10, 0, 5).Ende();
    spiel->SetTeam2Id(kVerschwunden);
    CStatistikManager::Instance()->SpielAuswerten(spiel);

    const CStatistikSpielerEwig* karriere = Finde<CSpieler>(welt.Id(0, 5))->GetStatistikSpielerEwig();
    ASSERT_NE(karriere, nullptr);
    EXPECT_EQ((std::pair<int, int>(karriere->Werte().Einsaetze[EinsatzKategorie::Liga],
                                   karriere->Werte().Tore[EinsatzKategorie::Liga])),
              std::pair(1, 1));
    int siege = 0, remis = 0, niederlagen = 0;
    welt.Verein(0).GetBilanz(kVerschwunden, siege, remis, niederlagen);
    EXPECT_EQ(std::tuple(siege, remis, niederlagen), std::tuple(1, 0, 0));
    SVereinRekorde rekorde;
    welt.Verein(0).GetRekorde(rekorde);
    EXPECT_EQ(rekorde.Siegesserie.Wert, 1);
}

TEST(Vereinschronik, ADrawEndsTheRunsOfWinsAndOfDefeats) {
    SKleineLiga welt;
    // Team 0 against team 1: won, drawn, won, won.
    for (const int tore : {1, 0, 1, 1}) {
        CSpiel spiel(welt, 0, 1, 0);
        if (tore) spiel.Tor(10, 0, 5);
        CStatistikManager::Instance()->SpielAuswerten(spiel.Ende());
    }
    SVereinRekorde rekorde;
    welt.Verein(0).GetRekorde(rekorde);
    EXPECT_EQ(rekorde.Siegesserie.Wert, 2);
    welt.Verein(1).GetRekorde(rekorde);
    EXPECT_EQ(rekorde.Niederlagenserie.Wert, 2);
    EXPECT_EQ((std::pair<int, int>(rekorde.UngeschlagenPunkte, rekorde.UngeschlagenSpiele)), std::pair(1, 1));
}

TEST(Vereinschronik, ATitleWonInPlayCountsOnce) {
    SKleineLiga welt;
    auto& chronik = welt.Verein(2);
    // The title booking enters the title in the history and raises its counter.
    chronik.AddLigaEintrag(welt.liga->GetId(), 2006, HistorienArt::Meisterschaft);
    chronik.ZaehleTitel(TitelKategorie::Meisterschaft);
    EXPECT_EQ(chronik.GetAnzahlTitel(HistorienArt::Meisterschaft, -1), 1);
    EXPECT_EQ(chronik.GetAnzahlTitel(HistorienArt::Meisterschaft, welt.liga->GetId()), 1);
    // A title from before the game began has only its counter.
    chronik.GetTitelZaehler()[Zahl(TitelKategorie::Pokal)] = 2;
    EXPECT_EQ(chronik.GetAnzahlTitel(HistorienArt::NationalerPokal, -1), 2);
    chronik.AddLigaEintrag(welt.liga->GetId(), 2006, HistorienArt::Aufstieg);
    EXPECT_EQ(chronik.GetAnzahlTitel(HistorienArt::Aufstieg, -1), 1);
}

// A cup won in play enters the club's history, and the title booking raises a counter only for the country's cup and
// league cup, the world club cup, the UEFA cup, the Champions League and the super cup: each win counts once, also
// that of a cup which raises no counter, beside the titles of its kind from before the game began.
TEST(Vereinschronik, EveryCupWonInPlayCountsOnce) {
    struct SFall {
        PokalTyp typ;
        bool desLandes;
        int vorherKontinental;
        HistorienArt art;
        int titel;
    };
    for (const auto& [typ, desLandes, vorher, art, titel] : {
             SFall{PokalTyp::NationalerPokal, true, 0, HistorienArt::NationalerPokal, 1},
             SFall{PokalTyp::ChampionsLeague, false, 0, HistorienArt::InternationalerPokal, 1},
             SFall{PokalTyp::UEFACup, false, 0, HistorienArt::InternationalerPokal, 1},
             SFall{PokalTyp::CopaLibertadores, false, 0, HistorienArt::InternationalerPokal, 1},
             SFall{PokalTyp::AfricanChampionsLeague, false, 0, HistorienArt::InternationalerPokal, 1},
             SFall{PokalTyp::CopaLibertadores, false, 2, HistorienArt::InternationalerPokal, 3},
         }) {
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        verein->SetLandId(land->GetId());
        CTeam* team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(typ));
        ASSERT_TRUE(team && pokal);
        if (desLandes) pokal->SetLandId(land->GetId());
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::VereinEwig, verein->GetId());
        auto& chronik = *FindeStatistik<CStatistikVereinEwig>(verein->GetId());
        chronik.GetTitelZaehler()[Zahl(TitelKategorie::Landesmeisterpokal)] = static_cast<std::uint16_t>(vorher);
        VerbucheSpielStatistik(-1, pokal->GetId(), team->GetId());
        EXPECT_EQ(chronik.GetAnzahlTitel(art, pokal->GetId()), titel) << Zahl(typ) << " " << vorher;
        EXPECT_EQ(chronik.GetAnzahlTitel(art, -1), titel) << Zahl(typ) << " " << vorher;
    }
}

TEST_F(Ligasaison, TheFormTableCoversTheSixMonthsUpToTheDate) {
    const auto bilanz = [&](std::uint32_t tag) {
        SBilanz b;
        welt->TeamSaison(0).GetBilanz(CDatum::AusJulianisch(tag), b);
        return std::tuple<int, int, int, int, int>(b.Unentschieden, b.Siege, b.Niederlagen, b.Tore, b.Gegentore);
    };
    EXPECT_EQ(bilanz(2454007), std::tuple(0, 2, 0, 5, 2));
    EXPECT_EQ(bilanz(2454006), std::tuple(0, 1, 0, 3, 1));
    EXPECT_EQ(bilanz(2454007 + 200), std::tuple(0, 0, 0, 0, 0));
    SBilanz remis;
    welt->TeamSaison(3).GetBilanz(CDatum::AusJulianisch(2454007), remis);
    EXPECT_EQ((std::pair<int, int>(remis.Unentschieden, remis.Siege)), std::pair(1, 1))
        << "a draw is the first counter";
}

// A savegame may hold a player's honours of every year that the list can count but one. An honour of that year is not
// kept, and one of a year he holds is added to it; the game goes on.
TEST(Karriere, AListOfHonoursFullToTheBrimKeepsWhatItHoldsAndTakesNoOtherYear) {
    SKleineLiga welt;
    CStatistikSpielerEwig* karriere = Finde<CSpieler>(welt.Id(0, 5))->GetStatistikSpielerEwig();
    ASSERT_NE(karriere, nullptr);
    constexpr int FREI = 2007;
    auto& eintraege = karriere->AendereWerte().JahresEintraege;
    for (int jahr = 0; jahr <= UINT16_MAX; ++jahr)
        if (jahr != FREI) eintraege[static_cast<std::uint16_t>(jahr)] = Zahl(JahresEhrung::SpielerDesJahres);
    ASSERT_EQ(eintraege.size(), eintraege.max_size());

    EXPECT_NO_THROW(karriere->AddJahresEhrung(FREI, JahresEhrung::Torschuetzenkoenig));
    EXPECT_FALSE(karriere->Werte().JahresEintraege.contains(FREI));
    karriere->AddJahresEhrung(FREI - 1, JahresEhrung::Torschuetzenkoenig);
    EXPECT_EQ(karriere->Werte().JahresEintraege.at(FREI - 1),
              Zahl(JahresEhrung::SpielerDesJahres) | Zahl(JahresEhrung::Torschuetzenkoenig));
    EXPECT_EQ(karriere->Werte().JahresEintraege.size(), eintraege.max_size());
}

TEST(Teamsaison, ArrivalsAndDeparturesKeepPlayersOfEqualStrength) {
    SKleineLiga welt;
    // Two forwards of equal strength move from team 3 to team 2 in the second half of the season.
    CDatum maerz(2007, 3, 15);
    maerz.Normalisiere();
    GetLogik()->SetDatum(maerz);
    for (int nummer : {5, 6}) {
        CSpieler* spieler = Finde<CSpieler>(welt.Id(3, nummer));
        CStatistikSpielerEwig* karriere = spieler->GetStatistikSpielerEwig();
        karriere->AktualisiereStation();
        welt.teams[3]->RemoveSpieler(spieler, true);
        welt.teams[2]->AddSpieler(spieler, true);
        karriere->AktualisiereStation();
    }
    IStatistikTeamSaison::STransferListen neu, alt;
    welt.TeamSaison(2).GetTransfers(neu, INT32_MAX);
    welt.TeamSaison(3).GetTransfers(alt, INT32_MAX);
    ASSERT_EQ(neu.Zugaenge.size(), 2u);
    EXPECT_EQ(neu.Zugaenge[0].Spieler->GetId(), welt.Id(3, 5));
    EXPECT_TRUE(neu.Abgaenge.empty());
    EXPECT_EQ(alt.Abgaenge.size(), 2u);
    IStatistikTeamSaison::STransferListen einer;
    welt.TeamSaison(2).GetTransfers(einer, 1);
    EXPECT_EQ(einer.Zugaenge.size(), 1u);
}

// A starter taken off has played no complete match; one who has left the game since is counted for no appearance,
// and his going off takes no complete match from him below none.
TEST(Teamsaison, AStarterTakenOffCountsNoCompleteMatchAlsoWhenHeIsGoneSince) {
    SKleineLiga welt;
    // Team 0's forwards 5 and 6 go off for two players who stand in for substitutes.
    CSpiel(welt, 0, 1, 0).Wechsel(60, 0, 5, 2, 6).Wechsel(70, 0, 6, 2, 5).Ende();
    const int gegangen = welt.Id(0, 5);
    CSpieler* spieler = Finde<CSpieler>(gegangen);
    welt.teams[0]->RemoveSpieler(spieler, true);
    Verwaltung<CSpieler>().Remove(gegangen);
    ASSERT_EQ(PerId<CSpieler>(gegangen), nullptr);

    std::map<int, SEinsatzEintrag> einsaetze;
    welt.TeamSaison(0).ZaehleEinsaetze(einsaetze);
    const auto zahlen = [&](int id) {
        const SEinsatzEintrag& e = einsaetze[id];
        return std::tuple(e.Einsaetze, e.Eingewechselt, e.Ausgewechselt, e.Durchgespielt);
    };
    using Zahlen = std::tuple<int, int, int, int>;
    EXPECT_EQ(zahlen(gegangen), Zahlen(0, 0, 1, 0));
    EXPECT_EQ(zahlen(welt.Id(0, 6)), Zahlen(1, 0, 1, 0));
    EXPECT_EQ(zahlen(welt.Id(2, 6)), Zahlen(1, 1, 0, 0));
    EXPECT_EQ(zahlen(welt.Id(0, 1)), Zahlen(1, 0, 0, 1));
}

TEST_F(Ligasaison, TheClubRankingGivesEveryClubTeamItsClassAndSurvivesASave) {
    const SKleineLiga weitere[3];
    auto* international = static_cast<CStatistikInternational*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1));
    international->BerechneVereinsranking();
    const auto& rangliste = *international->GetVereinsrangliste();
    ASSERT_GE(rangliste.size(), 11u);
    for (std::size_t i = 0; i < rangliste.size(); ++i) {
        const int erwartet = i < 3 ? 6 : i < 10 ? 5 : i < 20 ? 4 : i < 30 ? 3 : i < 40 ? 2 : 1;
        EXPECT_EQ(international->GetVereinsklasseAn(static_cast<int>(i)), erwartet) << i;
        EXPECT_EQ(international->GetVereinsklasse(rangliste[i].first), erwartet);
        EXPECT_EQ(international->GetVereinsPlatz(rangliste[i].first), static_cast<int>(i));
    }
    const int erster = rangliste.front().first, letzter = rangliste.back().first;
    EXPECT_TRUE(international->IstVorVerein(erster, letzter));
    EXPECT_FALSE(international->IstVorVerein(-5, letzter)) << "an unranked team is before no ranked one";
    EXPECT_EQ(international->GetPlatzDifferenz(-5, rangliste[5].first), -5);

    const Bytes bytes = Gespeichert(*international);
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    CStatistikInternational geladen;
    geladen.Load(&strom);
    EXPECT_EQ(static_cast<int>(strom.LoadError()), 0);
    EXPECT_EQ(geladen.GetVereinsklasse(letzter), international->GetVereinsklasse(letzter));
    EXPECT_EQ(geladen.GetVereinsPlatz(letzter), international->GetVereinsPlatz(letzter));
    EXPECT_EQ(Gespeichert(geladen), Gespeichert(*international)) << "the record reads back to the same bytes";
}

TEST(Ligasaisonrekord, ElevensAndChangesOfCoachReadBackAndANewSeasonEmptiesThem) {
    SKleineLiga welt;
    auto& saison = welt.Saison();
    saison.AddElfDesSpieltags();
    saison.AddTrainerwechsel(nullptr, welt.teams[1]);
    EXPECT_EQ(saison.GetAnzahlElfDesSpieltags(), 1);
    const Bytes bytes = Gespeichert(saison);
    // The prefix and common part, then the tag, one eleven of 11 places of 12 bytes, one change of 24 bytes.
    EXPECT_EQ(bytes.size(), 12u + 17u + 1u + 4u + 132u + 4u + 24u);
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    CStatistikLigaSaison geladen;
    geladen.Load(&strom);
    EXPECT_EQ(Gespeichert(geladen), bytes);
    std::vector<STrainerwechsel> wechsel;
    geladen.GetTrainerwechsel(wechsel);
    ASSERT_EQ(wechsel.size(), 1u);
    EXPECT_EQ(wechsel[0].TeamId, welt.teams[1]->GetId());

    saison.NeueSaison();
    SElfDesSpieltags elf;
    EXPECT_EQ(saison.GetAnzahlElfDesSpieltags(), 0);
    EXPECT_FALSE(saison.GetElfDesSpieltags(0, elf));
}

// The eleven of the season seats players by their team part alone: one whose savegame gives him no part of the four,
// or a part the game never gives, is nominated but has no place, and the others take theirs.
TEST(Ligasaisonrekord, ThePlayersOfNoTeamPartHaveNoPlaceInTheElevenOfTheSeason) {
    SKleineLiga welt;
    auto& saison = welt.Saison();
    saison.AddElfDesSpieltags();
    Bytes bytes = Gespeichert(saison);
    // The prefix and common part, the tag and the count, then the eleven's places of 12 bytes: his ID first.
    const auto setzePlatz = [&](int platz, int spielerId) {
        std::memcpy(&bytes[12 + 17 + 1 + 4 + 12 * platz], &spielerId, sizeof spielerId);
    };
    const int torwart = welt.Id(0, 0), verteidiger = welt.Id(0, 1), ohneTeil = welt.Id(1, 1), fremd = welt.Id(1, 2);
    setzePlatz(0, torwart);
    setzePlatz(1, verteidiger);
    setzePlatz(2, ohneTeil);
    setzePlatz(3, fremd);
    Finde<CSpieler>(ohneTeil)->SetMannschaftsteil(MannschaftsteilTyp::Keiner);
    Finde<CSpieler>(fremd)->SetMannschaftsteil(static_cast<MannschaftsteilTyp>(200));
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    saison.Load(&strom);
    ASSERT_EQ(saison.GetAnzahlElfDesSpieltags(), 1);

    SElfDesSpieltags elf;
    welt.Ewig().BildeElfDerSaison(elf);
    std::vector<std::tuple<int, int, int>> plaetze;
    for (const auto& platz : elf) plaetze.emplace_back(int(platz.Spieler), platz.TeamId, platz.Wert);
    std::vector<std::tuple<int, int, int>> erwartet(11, {-1, -1, -1});
    erwartet[0] = {torwart, welt.teams[0]->GetId(), 1};
    erwartet[1] = {verteidiger, welt.teams[0]->GetId(), 1};
    EXPECT_EQ(plaetze, erwartet);
}

TEST_F(Ligasaison, TheFixtureListGroupsPlayedMatchesByCompetition) {
    std::vector<SWettbewerbsGruppe<SSpielplanEintrag>> gruppen;
    welt->TeamSaison(0).GetSpielplan(gruppen);
    ASSERT_FALSE(gruppen.empty());
    EXPECT_TRUE(gruppen[0].Liga);
    EXPECT_EQ(gruppen[0].WettbewerbId, welt->liga->GetId());
    ASSERT_EQ(gruppen[0].Eintraege.size(), 2u);
    EXPECT_EQ(gruppen[0].Eintraege[0].Spiel, spiele[0]);
    EXPECT_EQ(gruppen[0].Eintraege[1].Termin.m_iHeimId, welt->teams[2]->GetId());
    EXPECT_EQ(gruppen[0].Eintraege[1].Termin.m_iSpieltag, 1);

    std::vector<SWettbewerbsGruppe<ISpielbericht*>> heimspiele;
    welt->TeamSaison(0).GetHeimspiele(heimspiele);
    EXPECT_TRUE(heimspiele.empty()) << "a club that does not exist has no stadium";
    std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>> einnahmen;
    EXPECT_EQ(welt->TeamSaison(0).GetZuschauereinnahmen(einnahmen), 0);
    EXPECT_TRUE(einnahmen.empty());
}

// A team's season reads each player's grade as the rating his report gives, from 100 to 600 in steps of 50: its list
// of grades and a player's average take a grade that a savegame stores beyond the ratings as that rating, and a stored
// 0 as the best.
TEST(Teamsaison, TheListOfGradesAndTheAveragesTakeTheRatingsTheReportGives) {
    SKleineLiga welt;
    CSpielbericht vorbild;
    vorbild.SetArt(SpielTyp::Liga);
    vorbild.SetWettbewerbId(welt.liga->GetId());
    vorbild.SetTeam1Id(welt.teams[0]->GetId());
    vorbild.SetTeam2Id(welt.teams[1]->GetId());
    vorbild.ErgebnisFestschreiben(true);
    struct SFall {
        std::uint16_t gespeichert;
        int note;
    };
    constexpr std::array<SFall, 6> kFaelle{{{349, 300}, {40, 100}, {651, 600}, {0, 100}, {65535, 600}, {250, 250}}};
    std::vector<std::pair<std::int32_t, std::uint16_t>> noten;
    for (std::size_t i = 0; i < kFaelle.size(); ++i)
        noten.emplace_back(welt.Id(0, static_cast<int>(i)), kFaelle[i].gespeichert);
    const std::int32_t spielId = CRegisterKern::ERSTE_ID + 6001;
    GetSpielberichte().Insert(Gelesen(SatzMitNoten(vorbild, noten), spielId));

    CStatistikTeamSaison& saison = welt.TeamSaison(0);
    std::vector<SNotenEintrag> liste;
    saison.GetNotenliste(liste);
    for (std::size_t i = 0; i < kFaelle.size(); ++i) {
        const int id = welt.Id(0, static_cast<int>(i));
        SCOPED_TRACE(testing::Message() << "stored " << kFaelle[i].gespeichert);
        const auto eintrag = std::ranges::find(liste, id, [](const SNotenEintrag& e) { return e.Spieler->GetId(); });
        ASSERT_NE(eintrag, liste.end());
        EXPECT_EQ(eintrag->Schnitt, kFaelle[i].note);
        EXPECT_EQ(eintrag->Letzte, kFaelle[i].note);
        EXPECT_EQ(saison.GetNotenschnitt(id), kFaelle[i].note);
    }
    GetSpielberichte().RemoveSpielbericht(spielId);
}

// An early round of a domestic cup shares the gate wherever it is played, and is priced by the home side; a home side
// that is gone since is priced as a team without a league.
// A team's season counts the players missing injured at each league match, in an int that a savegame may bring at any
// value: at the top it stays there instead of wrapping to fewer than none.
TEST(Teamsaison, TheInjuryAbsencesStopAtTheTopOfTheirCount) {
    constexpr std::int32_t kHoechstens = std::numeric_limits<std::int32_t>::max();
    SKleineLiga welt;
    CDatum tag(2007, 3, 15);
    tag.Normalisiere();
    GetLogik()->SetDatum(tag);
    // Injured a week before the match, and so missing in it.
    Finde<CSpieler>(welt.Id(0, 1))->Verletzen(12, 0, false);
    GetLogik()->SetDatum(tag + 7);
    CStatistikTeamSaison& saison = welt.TeamSaison(0);
    for (const auto& [vorher, nachher] :
         {std::pair(5, 6), std::pair(kHoechstens - 1, kHoechstens), std::pair(kHoechstens, kHoechstens)}) {
        Bytes bytes = Gespeichert(saison);
        // The counter follows the tag.
        for (int i = 0; i < 4; ++i)
            bytes[30 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(vorher) >> (8 * i));
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        saison.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        int anzahl = 0, ausfaelle = 0;
        ASSERT_EQ(saison.GetVerletzungen(anzahl, ausfaelle), vorher);
        saison.NachLigaspiel();
        EXPECT_EQ(saison.GetVerletzungen(anzahl, ausfaelle), nachher) << vorher;
    }
}

// The injury absences are a count of players missing: a savegame with fewer than none is none the game writes.
TEST(Teamsaison, ASavegameWithANegativeCountOfInjuryAbsencesIsRefused) {
    SKleineLiga welt;
    CStatistikTeamSaison& saison = welt.TeamSaison(0);
    for (const auto& [anzahl, gilt] : {std::pair(0, true), std::pair(7, true), std::pair(-1, false),
                                       std::pair(std::numeric_limits<std::int32_t>::min(), false)}) {
        Bytes bytes = Gespeichert(saison);
        for (int i = 0; i < 4; ++i)
            bytes[30 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(anzahl) >> (8 * i));
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        CStatistikTeamSaison geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), gilt) << anzahl;
    }
}

TEST(Teamsaison, ASharedCupGateWhoseHomeSideIsGoneIsPricedAsATeamWithoutALeague) {
    constexpr int kLand = 4711, kVerschwunden = 123456;
    CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    verein->SetLandId(kLand);
    CTeam* team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    CPokal* pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
    ASSERT_TRUE(team && pokal);
    pokal->SetLandId(kLand);
    auto neu = std::make_unique<CSpielbericht>();
    neu->SetId(910000);
    neu->SetArt(SpielTyp::Pokal);
    neu->SetWettbewerbId(pokal->GetId());
    neu->SetDatum(2454100);
    neu->SetTeam1Id(kVerschwunden);
    neu->SetTeam2Id(team->GetId());
    neu->SetZuschauer1(100); // category 4
    neu->SetZuschauer3(10);  // category 2
    neu->SetZuschauer0(20);  // category 5
    neu->SetZuschauer2(30);  // category 3
    neu->SetZuschauer4(1);   // category 6
    CSpielbericht* spiel = GetSpielberichte().Insert(std::move(neu));
    spiel->SetMinute(90);
    spiel->ErgebnisFestschreiben(true);

    std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>> gruppen;
    // Without a league: 4 for category 4, 6 for roofed seats (2), 2 for category 5, 4 for category 3, 40 for boxes;
    // half the gate for the away side.
    constexpr int kEinnahmen = (100 * 4 + 10 * 6 + 20 * 2 + 30 * 4 + 1 * 40) / 2;
    EXPECT_EQ(FindeStatistik<CStatistikTeamSaison>(team->GetId())->GetZuschauereinnahmen(gruppen), kEinnahmen);
    ASSERT_EQ(gruppen.size(), 1u);
    ASSERT_EQ(gruppen[0].Eintraege.size(), 1u);
    EXPECT_EQ(gruppen[0].Eintraege[0].Gegner, nullptr);
    EXPECT_EQ(gruppen[0].Eintraege[0].Zuschauer, 161);
}

// A report holds up to 24 bits of spectators in each block category: the income of such gates passes what an int
// holds over a season, and the total then reads as the most it holds, never as a wrapped or negative sum.
TEST(Teamsaison, TicketIncomeBeyondAnIntReadsAsTheMostItHolds) {
    constexpr int kLand = 4712, kVerschwunden = 123457, kVoll = 0xFFFFFF, kSpiele = 5;
    CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    verein->SetLandId(kLand);
    CTeam* team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    CPokal* pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
    ASSERT_TRUE(team && pokal);
    pokal->SetLandId(kLand);
    for (int i = 0; i < kSpiele; ++i) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(911000 + i);
        neu->SetArt(SpielTyp::Pokal);
        neu->SetWettbewerbId(pokal->GetId());
        neu->SetDatum(2454100 + i);
        neu->SetTeam1Id(kVerschwunden);
        neu->SetTeam2Id(team->GetId());
        for (auto setze : {&CSpielbericht::SetZuschauer0, &CSpielbericht::SetZuschauer1, &CSpielbericht::SetZuschauer2,
                           &CSpielbericht::SetZuschauer3, &CSpielbericht::SetZuschauer4})
            (neu.get()->*setze)(kVoll);
        CSpielbericht* spiel = GetSpielberichte().Insert(std::move(neu));
        spiel->SetMinute(90);
        spiel->ErgebnisFestschreiben(true);
    }
    std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>> gruppen;
    // Priced as a team without a league, 4 + 6 + 2 + 4 + 40 for the five categories; half the gate for the away side.
    constexpr std::int64_t kJeSpiel = std::int64_t{kVoll} * (4 + 6 + 2 + 4 + 40) / 2;
    static_assert(kJeSpiel * kSpiele > INT32_MAX);
    EXPECT_EQ(FindeStatistik<CStatistikTeamSaison>(team->GetId())->GetZuschauereinnahmen(gruppen), INT32_MAX);
    ASSERT_EQ(gruppen.size(), 1u);
    ASSERT_EQ(gruppen[0].Eintraege.size(), std::size_t{kSpiele});
    for (const auto& e : gruppen[0].Eintraege) EXPECT_EQ(e.Einnahmen, kJeSpiel);
}

// A season's crowd lists add up the crowds of its matches: per home team, ranked by the average, and per round. A
// match holds two crowds of three bytes each; 65 matches at their most pass what the lists' counts hold, which then
// stop at the largest they show, and the team still ranks by its true average.
TEST(Zuschauerlisten, TheCrowdsOfARoundAndOfATeamsHomeMatchesStopAtTheLargestCountTheListsHold) {
    constexpr int kVoll = 0xFFFFFF;
    constexpr std::int32_t kHoechstens = std::numeric_limits<std::int32_t>::max();
    constexpr std::pair<int, std::int32_t> kFaelle[] = {
        {1, 2 * kVoll}, {64, 64 * 2 * kVoll}, {65, kHoechstens}, {200, kHoechstens}};
    for (const auto& [spiele, summe] : kFaelle) {
        SCOPED_TRACE(spiele);
        SKleineLiga welt;
        for (int n = 0; n < spiele; ++n) {
            CSpielbericht* spiel = CSpiel(welt, 0, 1, 0).Ende();
            spiel->SetZuschauer5(kVoll);
            spiel->SetZuschauer6(kVoll);
        }
        // Another home team of small crowds on the next round.
        CSpiel(welt, 2, 3, 1).Ende()->SetZuschauer5(1000);

        IStatistikLigaSaison::SZuschauerStatistik listen;
        welt.Saison().GetZuschauerStatistik(listen);
        ASSERT_EQ(listen.Spieltage.size(), 2u);
        EXPECT_EQ(listen.Spieltage[0].Zuschauer, summe);
        EXPECT_EQ(listen.Spieltage[0].Spiele, spiele);
        EXPECT_EQ(listen.Spieltage[1].Zuschauer, 1000);
        ASSERT_EQ(listen.Teams.size(), 2u);
        EXPECT_EQ(listen.Teams[0].Team, welt.teams[0]);
        EXPECT_EQ(listen.Teams[0].Zuschauer, summe);
        EXPECT_EQ(listen.Teams[0].Heimspiele, spiele);
        EXPECT_EQ(listen.Teams[1].Team, welt.teams[2]);
        EXPECT_EQ(listen.Teams[1].Zuschauer, 1000);
    }
}

// The referees rank by their average grade, the best first, from the whole sum of their grades: a grade holds 16 bits,
// and a savegame's 32,769 matches of one referee at the top grade sum to more than the list's count holds, which
// stops there.
TEST(Schiedsrichterliste, ARefereesAverageOfMoreTopGradesThanAnIntSumsIsTheirGrade) {
    constexpr std::int32_t kHoechstens = std::numeric_limits<std::int32_t>::max();
    SKleineLiga welt;
    CSchiedsrichter* streng = Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
    CSchiedsrichter* gut = Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
    const auto leite = [&](const CSchiedsrichter* schiedsrichter, int note) {
        CSpielbericht* spiel = CSpiel(welt, 0, 1, 0).Ende();
        spiel->SetSchiedsrichterId(schiedsrichter->GetId());
        spiel->SetSpielnote(note);
    };
    for (int n = 0; n < 32769; ++n) leite(streng, 65535);
    leite(gut, 100);
    leite(gut, 300);

    IStatistikLigaSaison::SSchiedsrichterListen listen;
    welt.Saison().GetSchiedsrichter(listen);
    ASSERT_EQ(listen.Beste.size(), 2u);
    EXPECT_EQ(listen.Beste[0].Schiedsrichter, gut);
    EXPECT_EQ(std::tuple(listen.Beste[0].NotenSumme, listen.Beste[0].Spiele, listen.Beste[0].Notenschnitt),
              std::tuple(400, 2, 200));
    EXPECT_EQ(listen.Beste[1].Schiedsrichter, streng);
    EXPECT_EQ(std::tuple(listen.Beste[1].NotenSumme, listen.Beste[1].Spiele, listen.Beste[1].Notenschnitt),
              std::tuple(kHoechstens, 32769, 65535));
    ASSERT_EQ(listen.Schlechteste.size(), 2u);
    EXPECT_EQ(listen.Schlechteste[0].Schiedsrichter, streng);
}

// A club's chronicle counts the season's home matches in a byte and their crowds in 32 bits, for the season's average
// crowd. A season of very many home matches, or of the largest crowds a match holds (two of three bytes each), stops
// them at their tops rather than wrapping them to small numbers.
TEST(Vereinschronik, TheSeasonsHomeMatchesAndTheirCrowdsStopAtTheTopOfTheirCounts) {
    constexpr int kVoll = 0xFFFFFF;
    const struct {
        int spiele;
        int zuschauer; ///< in each of a match's two counts
        int heimspiele;
        std::uint32_t summe;
    } faelle[] = {{3, 500, 3, 3000},
                  {256, 500, 255, 256000},
                  {128, kVoll, 128, 128u * 2 * kVoll},
                  {129, kVoll, 129, std::numeric_limits<std::uint32_t>::max()}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.spiele);
        SKleineLiga welt;
        for (int n = 0; n < fall.spiele; ++n) {
            CSpielbericht* spiel = CSpiel(welt, 0, 1, 0).Ende();
            spiel->SetZuschauer5(fall.zuschauer);
            spiel->SetZuschauer6(fall.zuschauer);
            CStatistikManager::Instance()->SpielAuswerten(spiel);
        }
        EXPECT_EQ(welt.Verein(0).GetAnzahlHeimspiele(), fall.heimspiele);
        EXPECT_EQ(welt.Verein(0).GetZuschauerSumme(), fall.summe);
        EXPECT_EQ(welt.Verein(1).GetAnzahlHeimspiele(), 0);
    }
}

// A savegame's career or club record may stand at the top of a count's type: a match or a title leaves it there
// instead of wrapping it to nought, and a count one below rises to the top.
TEST(Spielerkarriere, CountsAtTheTopOfTheirTypeStayThere) {
    constexpr auto L = EinsatzKategorie::Liga;
    using Zeiger = std::variant<std::uint8_t*, std::uint16_t*>;
    for (const int unten : {1, 0}) {
        SCOPED_TRACE(testing::Message() << unten << " below the top");
        SKleineLiga welt;
        const auto werte = [&](int team, int nummer) -> SSpielerSaisonwerte& {
            return Finde<CSpieler>(welt.Id(team, nummer))->GetStatistikSpielerEwig()->AendereWerte();
        };
        SSpielerSaisonwerte &schuetze = werte(0, 5), &vorbereiter = werte(0, 3), &verwarnter = werte(1, 1);
        const int form = Finde<CSpieler>(welt.Id(0, 5))->GetForm();
        const struct {
            const char* was;
            Zeiger zaehler;
            int zuwachs;
        } zaehler[] = {
            {"appearances", &schuetze.Einsaetze[L], 1},
            {"career appearances", &schuetze.KarriereEinsaetze[L], 1},
            {"goals", &schuetze.Tore[L], 1},
            {"career goals", &schuetze.KarriereTore[L], 1},
            {"assists", &vorbereiter.Vorlagen[L], 1},
            {"yellow cards", &verwarnter.Gelb[L], 1},
            {"form", &schuetze.FormSumme, form},
            {"titles", &welt.Verein(0).GetTitelZaehler()[Zahl(TitelKategorie::Meisterschaft)], 1},
        };
        const auto oben = [](const Zeiger& z) {
            return std::visit(
                [](auto* p) { return std::int64_t{std::numeric_limits<std::remove_pointer_t<decltype(p)>>::max()}; },
                z);
        };
        for (const auto& z : zaehler)
            std::visit([&](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(oben(z.zaehler) - unten); },
                       z.zaehler);
        CStatistikManager::Instance()->SpielAuswerten(
            CSpiel(welt, 0, 1, 0).Tor(10, 0, 5, 3).Karte(20, 1, 1, KartenTyp::Gelb).Ende());
        welt.Verein(0).ZaehleTitel(TitelKategorie::Meisterschaft);
        for (const auto& z : zaehler) {
            const std::int64_t wert = std::visit([](auto* p) { return std::int64_t{*p}; }, z.zaehler);
            EXPECT_EQ(wert, std::min(oben(z.zaehler), oben(z.zaehler) - unten + z.zuwachs)) << z.was;
        }
    }
}

// The running series of a club's chronicle (wins, defeats, unbeaten points and matches, the season's points, the
// minutes without a goal) are 16-bit counts that a savegame may bring to their top. A match leaves them there instead
// of wrapping them to nought, and the record that it sets holds the top. The season's points stop one short of it,
// which marks a season without a league match.
TEST(Vereinschronik, TheRunningSeriesStopAtTheTopOfTheirCounts) {
    constexpr int kOben = std::numeric_limits<std::uint16_t>::max();
    // Where each series lies from the record's end: then the three chronicle counts, the title counts and the amateur
    // team's coach changes.
    constexpr std::size_t kNachSerien = 2 + 2 + 2 + 14 + 2;
    using R = SVereinRekorde;
    const struct {
        const char* was;
        int team; ///< team 0 wins 1:0 with the goal in minute 10
        std::size_t vomEnde;
        int wert;
        std::function<int(const R&)> rekord;
        int erwartet;
    } faelle[] = {
        {"wins in a row", 0, kNachSerien + 14, kOben - 1, [](const R& r) { return r.Siegesserie.Wert; }, kOben},
        {"wins in a row at the top", 0, kNachSerien + 14, kOben, [](const R& r) { return r.Siegesserie.Wert; }, kOben},
        {"defeats in a row", 1, kNachSerien + 12, kOben, [](const R& r) { return r.Niederlagenserie.Wert; }, kOben},
        {"unbeaten points", 0, kNachSerien - 2, kOben - 2, [](const R& r) { return r.UngeschlagenPunkte; }, kOben},
        {"unbeaten matches", 0, kNachSerien - 4, kOben, [](const R& r) { return r.UngeschlagenSpiele; }, kOben},
        {"minutes without a goal", 0, kNachSerien + 2, kOben - 5, [](const R& r) { return r.OhneTor.Minuten; }, kOben},
        {"minutes without conceding", 1, kNachSerien + 6, kOben - 5, [](const R& r) { return r.OhneGegentor.Minuten; },
         kOben},
        {"the season's points", 0, kNachSerien + 10, kOben - 2, [](const R& r) { return r.MeistePunkte.Wert; },
         kOben - 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SKleineLiga welt;
        CStatistikVereinEwig& chronik = welt.Verein(fall.team);
        Bytes satz = Gespeichert(chronik);
        ASSERT_EQ(satz[satz.size() - kNachSerien - 10], 0xFF) << "a new chronicle's season points mark no match";
        const auto wert = static_cast<std::uint16_t>(fall.wert);
        std::memcpy(satz.data() + satz.size() - fall.vomEnde, &wert, sizeof wert);
        CLesestrom strom(satz);
        CStatistik::LiesVorspann(&strom);
        chronik.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        CStatistikManager::Instance()->SpielAuswerten(CSpiel(welt, 0, 1, 0).Tor(10, 0, 5).Ende());
        chronik.SaisonAbschluss();
        R rekorde;
        chronik.GetRekorde(rekorde);
        EXPECT_EQ(fall.rekord(rekorde), fall.erwartet);
    }
}

// The snapshot of a manager's ticket prices after a league match keeps a byte per category: a price beyond it is kept
// as the most the byte holds, where its low byte made a box at 1000 one at 232 and seats at 300 ones at 44, and the
// gate that the season's figures show a fraction of what was taken.
TEST(Teamsaison, TicketPricesBeyondAByteAreKeptAsTheMostItHolds) {
    SManagerverein club;
    CDatum tag(2007, 3, 15);
    tag.Normalisiere();
    club.Erzeuge(tag);
    CTeam* team = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    ASSERT_NE(team, nullptr);
    team->SetTeamTyp(TeamTyp::UserProfis);
    CPokal* pokal = CPokal::ErzeugeVereinswettbewerb(PokalTyp::NationalerPokal);
    ASSERT_NE(pokal, nullptr);
    pokal->SetLandId(club.land->GetId() + 1);
    const auto julianisch = static_cast<std::int32_t>(tag.GetJulianisch());
    // Open seats (category 4) at 300, boxes (6) at 1000, the rest at the byte's top and below it.
    club.teile->SetKartenpreise(julianisch, KartenPreiseStr{0, 0, {300, 0, 255, 254, 1000}});
    auto neu = std::make_unique<CSpielbericht>();
    neu->SetId(912000);
    neu->SetArt(SpielTyp::Pokal);
    neu->SetWettbewerbId(pokal->GetId());
    neu->SetDatum(julianisch);
    neu->SetTeam1Id(team->GetId());
    neu->SetTeam2Id(123458);
    neu->SetStadionId(club.verein->GetStadionIdFuer(true));
    neu->SetZuschauer1(10); // category 4
    neu->SetZuschauer3(3);  // category 2
    neu->SetZuschauer2(5);  // category 3
    neu->SetZuschauer4(2);  // category 6
    CSpielbericht* spiel = GetSpielberichte().Insert(std::move(neu));
    spiel->SetMinute(90);
    spiel->ErgebnisFestschreiben(true);

    CStatistikTeamSaison* saison = FindeStatistik<CStatistikTeamSaison>(team->GetId());
    ASSERT_NE(saison, nullptr);
    saison->NachLigaspiel();
    std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>> gruppen;
    EXPECT_EQ(saison->GetZuschauereinnahmen(gruppen), 10 * 255 + 3 * 255 + 5 * 254 + 2 * 255);
    club.Abbauen();
}
