// A human manager's record of his first team: the scores it keeps, and its balances, series and streaks, which stop
// at the top of their counts.
#include "foundation/SyncObject.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NSpielberechnung;

namespace {

/// A human manager's first team of a goalkeeper and a forward, in a league with a computer club's team.
struct Managerrekord : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 1));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        gegner = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 800000));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->AddTeam(team);
        liga->AddTeam(gegner);
        for (const auto teil : {MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Sturm}) {
            CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
            s->SetMannschaftsteil(teil);
            team->AddSpieler(s, true);
            spieler.push_back(s->GetId());
        }
        statistik = static_cast<CStatistikUserEwig*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserEwig, userId, true));
        ASSERT_NE(statistik, nullptr);
    }
    void TearDown() override {
        CStatistikManager::Release();
        LeereChangedMaps();
        GetSpielberichte().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    int Torwart() const { return spieler[0]; }
    int Stuermer() const { return spieler[1]; }

    /// A home match of the first team, whose forward scores all its goals; the shoot-out's goals are per side. The
    /// forward wins a penalty in play and misses it.
    CSpielbericht* Heimspiel(SpielTyp art, int tore, std::array<int, 2> elfmeter = {},
                             const std::function<void(CSpielbericht&)>& mehr = {}) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(naechstesSpiel++);
        neu->SetArt(art);
        neu->SetWettbewerbId(art == SpielTyp::Liga ? liga->GetId() : -1);
        neu->SetDatum(2454400);
        neu->SetTeam1Id(team->GetId());
        neu->SetTeam2Id(gegner->GetId());
        neu->SetPunkteSieg(3);
        neu->SetPunkteRemis(1);
        neu->AddAufstellungseintrag(0, Torwart(), MannschaftsteilTyp::Torwart);
        neu->AddAufstellungseintrag(0, Stuermer(), MannschaftsteilTyp::Sturm);
        CSpielbericht* spiel = GetSpielberichte().Insert(std::move(neu));
        CSpielerElfmeter strafstoss;
        strafstoss.m_iTeamId = team->GetId();
        strafstoss.m_iSchuetzeId = Stuermer();
        strafstoss.m_aiSchiessen[CSpielerElfmeter::Gefoulter] = Stuermer();
        strafstoss.ElfmeterTyp(ElfmeterTyp::Verschossen);
        spiel->SetMinute(5);
        spiel->AddEreignis(&strafstoss);
        for (int i = 0; i < tore; ++i) {
            CSpielTorchance tor;
            tor.m_iTeamId = team->GetId();
            tor.m_iSchuetzeId = Stuermer();
            tor.m_u8Flags = CSpielTorchance::Tor;
            spiel->SetMinute(60);
            spiel->AddEreignis(&tor);
        }
        for (int seite : {0, 1})
            for (int i = 0; i < elfmeter[seite]; ++i) {
                CSpielElfmeter schuss;
                schuss.m_iTeamId = seite == 0 ? team->GetId() : gegner->GetId();
                schuss.m_bTor = true;
                spiel->SetMinute(120);
                spiel->AddEreignis(&schuss);
            }
        if (mehr) mehr(*spiel);
        spiel->SetMinute(elfmeter[0] + elfmeter[1] ? 120 : 90);
        spiel->ErgebnisFestschreiben(true);
        return spiel;
    }

    CTeam* team = nullptr;
    CTeam* gegner = nullptr;
    CLiga* liga = nullptr;
    std::vector<int> spieler;
    CStatistikUserEwig* statistik = nullptr;
    int naechstesSpiel = 930000;
};

template <class T>
const T& EintragVon(const std::vector<T>& liste, int spielerId) {
    const auto e = std::find_if(liste.begin(), liste.end(), [&](const T& x) { return x.Spieler == spielerId; });
    EXPECT_NE(e, liste.end()) << spielerId;
    return *e;
}

} // namespace

// 250 goals and 10 in the shoot-out are 260, which the score's byte cannot hold: a friendly and the last win keep
// the most it holds instead of the 4 that wraps.
TEST_F(Managerrekord, AScoreWithTheShootOutBeyondItsByteIsKeptAsTheMostItHolds) {
    CStatistikUserEwig::SpielAuswerten(Heimspiel(SpielTyp::Freundschaft, 250, {10, 0}));
    std::vector<SFreundschaftsspiel> freundschaftsspiele;
    statistik->GetFreundschaftsspiele(freundschaftsspiele);
    ASSERT_EQ(freundschaftsspiele.size(), 1u);
    EXPECT_EQ(std::pair(int{freundschaftsspiele[0].Tore}, int{freundschaftsspiele[0].Gegentore}), std::pair(255, 0));

    CStatistikUserEwig::SpielAuswerten(Heimspiel(SpielTyp::Liga, 250, {10, 0}));
    SSerien serien;
    statistik->GetSerien(serien);
    EXPECT_EQ(std::tuple(serien.LetzterSieg.GegnerId, int{serien.LetzterSieg.Tore}, int{serien.LetzterSieg.Gegentore}),
              std::tuple(gegner->GetId(), 255, 0));
}

// A record that a savegame brought near the top of its counts goes on to the most they hold; the game reaches it here
// by playing one match over and over, more often than a count of 16 bits holds.
TEST_F(Managerrekord, HisBalancesSeriesAndStreaksStopAtTheTopOfTheirCounts) {
    constexpr int kSpiele = 66000, kGanz = 65535;
    const CSpielbericht* spiel = Heimspiel(SpielTyp::Liga, 1);
    for (int i = 0; i < kSpiele; ++i) CStatistikUserEwig::SpielAuswerten(spiel);

    SSerien s;
    statistik->GetSerien(s);
    EXPECT_EQ(std::tuple(s.Gesamt.Siege, s.Gesamt.OhneNiederlage, s.Heim.Siege, s.Heim.OhneNiederlage),
              std::tuple(kGanz, kGanz, kGanz, kGanz));
    EXPECT_EQ(std::tuple(s.Gesamt.Niederlagen, s.Gesamt.OhneSieg, s.Auswaerts.Siege), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(s.MinutenOhneGegentor, s.MinutenOhneTor, s.SpieleMitDreiToren), std::tuple(kGanz, 0, 0));
    EXPECT_EQ(std::tuple(s.LetzterSieg.SpieleSeither, s.LetzteNiederlage.SpieleSeither), std::tuple(0, kGanz));

    std::vector<SEinsatzBilanz> einsaetze;
    statistik->GetEinsatzBilanz(einsaetze);
    const SEinsatzBilanz& stuermer = EintragVon(einsaetze, Stuermer());
    EXPECT_EQ(std::tuple(stuermer.LigaEinsaetze, stuermer.LigaTore), std::tuple(kGanz, kGanz));
    EXPECT_EQ(EintragVon(einsaetze, Torwart()).LigaEinsaetze, kGanz);
    std::vector<STorBilanz> tore;
    statistik->GetTorBilanz(tore);
    EXPECT_EQ(EintragVon(tore, Stuermer()).LigaTore, kGanz);
    std::vector<SElfmeterBilanz> elfmeter;
    statistik->GetElfmeterBilanz(elfmeter);
    EXPECT_EQ(EintragVon(elfmeter, Stuermer()).Herausgeholt, kGanz);

    // The keeper's clean sheets add 90 minutes a match: wrapped, the streak would fall back after 728 matches and
    // leave its record at 65520.
    std::array<SSerienEintrag, kAnzahlSerienarten> rekorde;
    statistik->GetRekordSerien(rekorde);
    EXPECT_EQ(std::pair(int{rekorde[11].Spieler}, int{rekorde[11].Wert}), std::pair(Torwart(), kGanz));
    EXPECT_EQ(std::pair(int{rekorde[0].Spieler}, int{rekorde[0].Wert}), std::pair(Stuermer(), kGanz));
}

// A streak belongs to a player in the world: a goal whose scorer is none and a penalty scored against a side left
// without a keeper extend nobody's, and the records stay empty; the taker's scored and missed penalties count.
TEST_F(Managerrekord, OnlyAPlayerInTheWorldHasAStreak) {
    constexpr int kNiemand = 424242;
    CStatistikUserEwig::SpielAuswerten(Heimspiel(SpielTyp::Liga, 0, {}, [&](CSpielbericht& spiel) {
        CSpielerElfmeter strafstoss;
        strafstoss.m_iTeamId = team->GetId();
        strafstoss.m_iSchuetzeId = Stuermer();
        strafstoss.ElfmeterTyp(ElfmeterTyp::Treffer1);
        spiel.SetMinute(30);
        spiel.AddEreignis(&strafstoss);
        CSpielTorchance tor;
        tor.m_iTeamId = team->GetId();
        tor.m_iSchuetzeId = kNiemand;
        tor.m_u8Flags = CSpielTorchance::Tor;
        spiel.SetMinute(31);
        spiel.AddEreignis(&tor);
    }));

    std::array<SSerienEintrag, kAnzahlSerienarten> rekorde;
    statistik->GetRekordSerien(rekorde);
    const auto halter = [&](int position) {
        return std::pair(int{rekorde[position].Spieler}, int{rekorde[position].Wert});
    };
    EXPECT_EQ(halter(0), std::pair(-1, 0)) << "goals";
    EXPECT_EQ(halter(10), std::pair(-1, 0)) << "top scorer of the match";
    EXPECT_EQ(halter(9), std::pair(-1, 0)) << "penalties conceded by the keeper";
    EXPECT_EQ(halter(6), std::pair(Stuermer(), 1)) << "penalties scored";
    EXPECT_EQ(halter(7), std::pair(Stuermer(), 1)) << "penalties missed";
}
