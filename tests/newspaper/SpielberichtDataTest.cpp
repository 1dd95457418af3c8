#include "newspaper/SpielberichtData.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "support/Benotet.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace NSpielberechnung;

namespace {

/// Two teams of five: goalkeeper, two defenders, a midfielder and a forward.
struct SZweiTeams {
    static constexpr std::array<MannschaftsteilTyp, 5> kAufstellung{
        MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Abwehr,
        MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm};

    SZweiTeams() {
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        for (int i = 0; i < 2; ++i) {
            CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 710000 + i));
            liga->AddTeam(team);
            teams[i] = team;
            for (const auto teil : kAufstellung) {
                CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
                s->SetMannschaftsteil(teil);
                team->AddSpieler(s, true);
                spieler[i].push_back(s->GetId());
            }
        }
    }

    CLiga* liga = nullptr;
    std::array<CTeam*, 2> teams{};
    std::array<std::vector<int>, 2> spieler;
    int naechstesSpiel = 910000;
};

std::unique_ptr<SZweiTeams> g_pWelt;

SZweiTeams& Welt() {
    if (!g_pWelt) g_pWelt = std::make_unique<SZweiTeams>();
    return *g_pWelt;
}

/// A match of the two teams, its events in the order given.
class CSpiel {
public:
    CSpiel() {
        SZweiTeams& w = Welt();
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(w.naechstesSpiel++);
        neu->SetArt(SpielTyp::Liga);
        neu->SetWettbewerbId(w.liga->GetId());
        neu->SetTeam1Id(w.teams[0]->GetId());
        neu->SetTeam2Id(w.teams[1]->GetId());
        for (int seite : {0, 1})
            for (int nummer = 0; nummer < std::ssize(SZweiTeams::kAufstellung); ++nummer)
                neu->AddAufstellungseintrag(seite, w.spieler[seite][nummer], SZweiTeams::kAufstellung[nummer]);
        m_pSpiel = GetSpielberichte().Insert(std::move(neu));
    }

    CSpiel& Tor(int minute, int seite, int schuetze = 4, Chancenart art = Chancenart::Schuss) {
        CSpielTorchance tor;
        tor.m_iTeamId = Welt().teams[seite]->GetId();
        tor.m_iSchuetzeId = Welt().spieler[art == Chancenart::Eigentor ? 1 - seite : seite][schuetze];
        tor.m_iTorwartId = Welt().spieler[1 - seite][0];
        tor.m_u8Wert1 = art;
        tor.m_u8Flags = CSpielTorchance::Tor;
        return Ereignis(minute, tor);
    }
    /// The penalty awarded, then its chance; `mitEreignis` false leaves out the award.
    CSpiel& Elfmeter(int minute, int seite, bool verwandelt, bool mitEreignis = true) {
        if (mitEreignis) {
            CSpielerElfmeter elfmeter;
            elfmeter.m_iTeamId = Welt().teams[seite]->GetId();
            elfmeter.m_iSchuetzeId = Welt().spieler[seite][4];
            elfmeter.m_aiSchiessen[CSpielerElfmeter::Gefoulter] = Welt().spieler[seite][3];
            elfmeter.m_bTor = verwandelt;
            Ereignis(minute, elfmeter);
        }
        CSpielTorchance chance;
        chance.m_iTeamId = Welt().teams[seite]->GetId();
        chance.m_iSchuetzeId = Welt().spieler[seite][4];
        chance.m_iTorwartId = Welt().spieler[1 - seite][0];
        chance.m_u8Wert1 = Chancenart::Elfmeter;
        chance.m_u8Flags = verwandelt ? CSpielTorchance::Tor : 0;
        return Ereignis(minute, chance);
    }
    CSpiel& Wechsel(int minute, int seite, int raus, int rein) {
        CSpielerAuswechslung wechsel;
        wechsel.m_iTeamId = Welt().teams[seite]->GetId();
        wechsel.m_iSpielerRausId = raus;
        wechsel.m_iSpielerReinId = rein;
        wechsel.MTRein(MannschaftsteilTyp::Sturm);
        return Ereignis(minute, wechsel);
    }
    CSpiel& Karte(int minute, int seite, int spielerId) {
        CSpielerKarte karte;
        karte.m_iTeamId = Welt().teams[seite]->GetId();
        karte.m_iSpielerId = spielerId;
        return Ereignis(minute, karte);
    }
    CSpielbericht& Bericht() { return *m_pSpiel; }
    SSpielberichtData Fakten() {
        m_pSpiel->SetMinute(90);
        m_pSpiel->ErgebnisFestschreiben(true);
        SSpielberichtData fakten;
        fakten.Auswerten(*m_pSpiel);
        return fakten;
    }

private:
    template <class T>
    CSpiel& Ereignis(int minute, T& ereignis) {
        m_pSpiel->SetMinute(minute);
        m_pSpiel->AddEreignis(&ereignis);
        return *this;
    }

    CSpielbericht* m_pSpiel = nullptr;
};

int Id(int seite, int nummer) { return Welt().spieler[seite][nummer]; }
int IdVon(const CSpieler* spieler) { return spieler ? spieler->GetId() : -1; }

/// The league, teams and match records carry IDs that no game hands out: a game saved later in the program would not
/// load with them in its registries.
class SpielberichtData : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        g_pWelt.reset();
        GetLogik()->Clear();
    }
};

} // namespace

TEST_F(SpielberichtData, TheDecidingMinuteAndAComebackFollowTheLead) {
    struct SFall {
        const char* name;
        std::vector<std::pair<int, int>> tore; // minute, side
        int entscheidung;
        bool rueckstand;
        bool remis;
    };
    const SFall faelle[] = {
        {"0:0", {}, -1, false, true},
        {"1:0 2:0 2:1", {{10, 0}, {30, 0}, {80, 1}}, 10, false, false},
        {"0:1 1:1 2:1", {{20, 1}, {50, 0}, {70, 0}}, 70, true, false},
        {"1:0 1:1 1:2", {{5, 0}, {40, 1}, {85, 1}}, 85, true, false},
        {"1:0 1:1", {{15, 0}, {60, 1}}, 60, false, true},
    };
    for (const SFall& fall : faelle) {
        CSpiel spiel;
        for (const auto& [minute, seite] : fall.tore) spiel.Tor(minute, seite);
        const SSpielberichtData fakten = spiel.Fakten();
        EXPECT_EQ(fakten.EntscheidungMinute, fall.entscheidung) << fall.name;
        EXPECT_EQ(fakten.SiegNachRueckstand, fall.rueckstand) << fall.name;
        EXPECT_EQ(fakten.Unentschieden, fall.remis) << fall.name;
    }
}

TEST_F(SpielberichtData, GoalsBeforeTheFirstAgainstAndTheScorersInOrder) {
    const SSpielberichtData fakten = CSpiel().Tor(10, 0, 4).Tor(30, 0, 3).Tor(80, 1, 4).Fakten();
    EXPECT_EQ(fakten.Gewinner, 0);
    EXPECT_EQ(fakten.Seiten[0].ToreVorGegentor, 2);
    EXPECT_EQ(fakten.Seiten[1].ToreVorGegentor, 0) << "side 2 scored only after conceding";
    EXPECT_EQ(fakten.GetErstesTorMinute(SSpielberichtData::HEIM), 10);
    EXPECT_EQ(fakten.GetErstesTorMinute(SSpielberichtData::GAST), 80);
    ASSERT_EQ(fakten.Seiten[0].Torschuetzen.size(), 2u);
    EXPECT_EQ(IdVon(fakten.Seiten[0].Torschuetzen[1].spieler), Id(0, 3));
    EXPECT_EQ(fakten.Seiten[0].Torschuetzen[1].wert, 30);
    EXPECT_EQ(IdVon(fakten.Seiten[0].LetzterTorwart), Id(0, 0)) << "side 1's keeper conceded the last goal against it";
    EXPECT_EQ(IdVon(fakten.Seiten[1].LetzterTorwart), Id(1, 0));
}

TEST_F(SpielberichtData, ThePerspectivesNameTheWinnerTheLoserAndOnADrawTheHomeSide) {
    using enum SSpielberichtData::Perspektive;
    // Away win: the winner is the away side; 4 and 5 are the home and the away side, any other code the home side.
    const SSpielberichtData sieg = CSpiel().Tor(20, 1, 4).Tor(60, 0, 3).Tor(75, 1, 3).Fakten();
    const std::pair<int, int> erstesTor[] = {{HEIM, 60}, {GAST, 20}, {GEWINNER, 20}, {VERLIERER, 60},
                                             {4, 60},    {5, 20},    {6, 60},        {-1, 60}};
    for (const auto& [perspektive, minute] : erstesTor)
        EXPECT_EQ(sieg.GetErstesTorMinute(perspektive), minute) << "perspective " << perspektive;
    EXPECT_EQ(sieg.GetLetztesTorMinute(GEWINNER), 75);
    EXPECT_EQ(IdVon(sieg.GetLetzterTorschuetze(GEWINNER)), Id(1, 3));
    EXPECT_EQ(sieg.GetStaerksterJeTeil(HEIM, SSpielberichtData::ANZAHL_TEILE), nullptr);
    EXPECT_EQ(sieg.GetStaerksterJeTeil(HEIM, -1), nullptr);

    const SSpielberichtData remis = CSpiel().Tor(10, 1, 4).Tor(50, 0, 4).Fakten();
    EXPECT_EQ(remis.GetErstesTorMinute(GEWINNER), 50) << "a draw counts for the home side";
    EXPECT_EQ(remis.GetErstesTorMinute(VERLIERER), 10);
}

TEST_F(SpielberichtData, OfTwoScorersWithEqualGoalsTheLowerIdIsTopScorer) {
    const SSpielberichtData fakten = CSpiel().Tor(10, 1, 4).Tor(20, 1, 3).Tor(30, 1, 4).Tor(40, 1, 3).Fakten();
    EXPECT_EQ(fakten.Gewinner, 1);
    EXPECT_EQ(IdVon(fakten.Seiten[1].Torschuetzenkoenig), std::min(Id(1, 3), Id(1, 4)));
    EXPECT_EQ(fakten.Seiten[1].TorschuetzenkoenigTore, 2);
    EXPECT_EQ(fakten.Seiten[0].Torschuetzenkoenig, nullptr);
}

TEST_F(SpielberichtData, PenaltiesAreRecordedOnlyWithTheirAward) {
    const SSpielberichtData fakten =
        CSpiel().Elfmeter(12, 0, false).Elfmeter(50, 1, true).Elfmeter(70, 1, false, false).Fakten();
    const auto& verschossen = fakten.Seiten[0];
    EXPECT_EQ(IdVon(verschossen.ElfmeterNichtVerwandeltSpielerA), Id(0, 4));
    EXPECT_EQ(IdVon(verschossen.ElfmeterNichtVerwandeltSpielerB), Id(0, 3));
    EXPECT_EQ(verschossen.ElfmeterNichtVerwandeltMinute, 12);
    EXPECT_EQ(fakten.Seiten[0].ElfmeterVerwandeltMinute, 0);
    EXPECT_EQ(fakten.Seiten[1].ElfmeterVerwandeltMinute, 50);
    EXPECT_EQ(fakten.Seiten[1].ElfmeterNichtVerwandeltSpielerA, nullptr)
        << "the chance of minute 70 has no award and records nothing";
}

TEST_F(SpielberichtData, AnOwnGoalCountsForTheSideItIsCreditedTo) {
    const SSpielberichtData fakten = CSpiel().Tor(33, 0, 1, Chancenart::Eigentor).Fakten();
    EXPECT_EQ(IdVon(fakten.Seiten[0].EigentorSpieler), Id(1, 1));
    EXPECT_EQ(fakten.Seiten[0].EigentorMinute, 33);
    EXPECT_EQ(fakten.Seiten[1].EigentorSpieler, nullptr);
    EXPECT_EQ(fakten.EntscheidungMinute, 33);
}

// The facts rate each player by the rating his report gives, from 100 to 600 in steps of 50: a grade that a savegame
// stores beyond them counts as that rating. Of two defenders the best is the one of the lower rating, the worst the
// one of the higher; a stored 0 is a rating of 100, not a player without one.
TEST_F(SpielberichtData, ThePartsBestAndWorstAreRatedByTheRatingsTheReportGives) {
    CSpiel spiel;
    CSpielbericht& bericht = spiel.Bericht();
    bericht.SetMinute(90);
    bericht.ErgebnisFestschreiben(true);
    const auto gelesen = Gelesen(
        SatzMitNoten(bericht, {{Id(0, 1), 349}, {Id(0, 2), 40}, {Id(1, 1), 651}, {Id(1, 2), 0}}), bericht.GetId());
    SSpielberichtData fakten;
    fakten.Auswerten(*gelesen);
    struct SFall {
        int seite;
        int bester, besteNote, schlechtester, schlechtesteNote;
    };
    for (const SFall& fall : {SFall{0, Id(0, 2), 100, Id(0, 1), 300}, SFall{1, Id(1, 2), 100, Id(1, 1), 600}}) {
        SCOPED_TRACE(fall.seite);
        const SSpielberichtData::SNoten& abwehr =
            fakten.Seiten[fall.seite].NoteJeTeil[Zahl(MannschaftsteilTyp::Abwehr)];
        EXPECT_EQ(IdVon(abwehr.Bester.spieler), fall.bester);
        EXPECT_EQ(abwehr.Bester.wert, fall.besteNote);
        EXPECT_EQ(IdVon(abwehr.Schlechtester.spieler), fall.schlechtester);
        EXPECT_EQ(abwehr.Schlechtester.wert, fall.schlechtesteNote);
    }
}

TEST_F(SpielberichtData, TheStartersTookPartAndTheRestOfTheSquadDidNot) {
    SZweiTeams& w = Welt();
    CSpieler* ersatz = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    ersatz->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    w.teams[1]->AddSpieler(ersatz, true);
    const SSpielberichtData fakten = CSpiel().Tor(10, 0).Fakten();
    EXPECT_EQ(fakten.Seiten[0].Eingesetzt.size(), SZweiTeams::kAufstellung.size());
    EXPECT_TRUE(fakten.Seiten[0].NichtEingesetzt.empty());
    ASSERT_EQ(fakten.Seiten[1].NichtEingesetzt.size(), 1u);
    EXPECT_EQ(fakten.Seiten[1].NichtEingesetzt[0], ersatz);
    w.teams[1]->RemoveSpieler(ersatz, true);
}

// A player who played for one side and has joined the other's squad since the match counts for the side he played
// for: the other side does not list him among its squad who did not play.
TEST_F(SpielberichtData, APlayerWhoJoinedTheOtherSquadSinceTheMatchSatOutForNeitherSide) {
    for (const int seite : {0, 1}) {
        SCOPED_TRACE(seite == 0 ? "a home player, now of the away squad" : "an away player, now of the home squad");
        CSpiel spiel;
        CSpieler* const gewechselt = Finde<CSpieler>(Id(seite, 3));
        Welt().teams[seite]->RemoveSpieler(gewechselt, true);
        Welt().teams[1 - seite]->AddSpieler(gewechselt, true);
        const SSpielberichtData fakten = spiel.Fakten();
        Welt().teams[1 - seite]->RemoveSpieler(gewechselt, true);
        Welt().teams[seite]->AddSpieler(gewechselt, true);
        // The sides' perspectives are their numbers.
        EXPECT_TRUE(Enthaelt(fakten.GetEingesetzt(seite), gewechselt));
        EXPECT_FALSE(Enthaelt(fakten.GetNichtEingesetzt(1 - seite), gewechselt));
    }
}

// A hostile savegame's report of many events about a squad of twenty thousand: others brought on in their place
// again and again, or each shown a card that suspended him, or as many penalty awards of one minute as there are
// chances of another. Each squad player is asked after once among those who played or were suspended, and each chance
// after its award, so that the facts take a fraction of a second; a search of the whole list for each took minutes.
TEST_F(SpielberichtData, AReportOfManyEventsIsToldInTimeInProportionToIt) {
    constexpr int kAnzahl = 20'000;
    struct SFall {
        const char* name;
        std::function<void(CSpiel&, const std::vector<CSpieler*>&)> ereignisse;
        std::function<void(const SSpielberichtData&)> pruefe;
    };
    const SFall faelle[] = {
        {"none brought on, but others two hundred thousand times",
         [](CSpiel& spiel, const std::vector<CSpieler*>&) {
             for (int mal = 0; mal < 10 * kAnzahl; ++mal) spiel.Wechsel(60, 0, Id(0, 4), Id(1, mal % 5));
         },
         [](const SSpielberichtData& fakten) {
             EXPECT_EQ(fakten.Seiten[0].Eingesetzt.size(), SZweiTeams::kAufstellung.size() + 10 * kAnzahl);
             EXPECT_EQ(fakten.Seiten[0].NichtEingesetzt.size(), static_cast<std::size_t>(kAnzahl));
         }},
        {"all suspended by a card, each shown two",
         [](CSpiel& spiel, const std::vector<CSpieler*>& kader) {
             for (int minute : {50, 60})
                 for (CSpieler* s : kader) {
                     s->SetWochenInterneSperre(1);
                     spiel.Karte(minute, 0, s->GetId());
                 }
         },
         [](const SSpielberichtData& fakten) {
             ASSERT_EQ(fakten.Seiten[0].GesperrtImSpiel.size(), static_cast<std::size_t>(kAnzahl));
             EXPECT_EQ(fakten.GesperrtAlle.size(), static_cast<std::size_t>(kAnzahl));
             // The last card counts, and the side's list is in the order of the match.
             EXPECT_EQ(fakten.Seiten[0].GesperrtImSpiel.front().wert, 60);
             EXPECT_EQ(fakten.Seiten[0].GesperrtImSpiel.front().spieler->GetId() + kAnzahl - 1,
                       fakten.Seiten[0].GesperrtImSpiel.back().spieler->GetId());
             EXPECT_TRUE(fakten.Seiten[0].AusfallGesperrtVorher.empty());
         }},
        {"penalty chances of a minute without an award",
         [](CSpiel& spiel, const std::vector<CSpieler*>&) {
             for (int i = 0; i < kAnzahl; ++i) spiel.Elfmeter(70, 0, false);
             for (int i = 0; i < kAnzahl; ++i) spiel.Elfmeter(80, 0, false, false);
         },
         [](const SSpielberichtData& fakten) { EXPECT_EQ(fakten.Seiten[0].ElfmeterNichtVerwandeltMinute, 70); }},
    };
    SZweiTeams& w = Welt();
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<CSpieler*> kader;
        for (int i = 0; i < kAnzahl; ++i) {
            CSpieler* s = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
            s->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
            w.teams[0]->AddSpieler(s, true);
            kader.push_back(s);
        }
        CSpiel spiel;
        fall.ereignisse(spiel, kader);
        const auto beginn = std::chrono::steady_clock::now();
        const SSpielberichtData fakten = spiel.Fakten();
        EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(2));
        for (CSpieler* s : kader) w.teams[0]->RemoveSpieler(s, true);
        fall.pruefe(fakten);
    }
}
