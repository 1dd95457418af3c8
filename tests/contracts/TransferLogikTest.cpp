#include "contracts/TransferLogik.h"
#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "events/Verpflichtung.h"
#include "foundation/Basis.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "support/Platz.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "teams/Team.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace {

void Wort(Bytes& b, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> 8 * i));
}

void Gebot(Bytes& b, std::int32_t team, std::uint32_t betrag, bool abloese, std::int32_t rolle, std::uint32_t tag) {
    Wort(b, static_cast<std::uint32_t>(team));
    Wort(b, betrag);
    b.insert(b.end(), {static_cast<std::uint8_t>(abloese), 0, 0, 0});
    Wort(b, static_cast<std::uint32_t>(rolle));
    Wort(b, tag);
}

/// A record with bids for one player: team 7 twice, then team 9.
Bytes Satz() {
    Bytes b;
    Wort(b, 1); // one interested player, who does not exist
    Wort(b, 1000000300);
    Wort(b, 1);
    Wort(b, 5);
    Wort(b, 2);
    Wort(b, 1); // one player with bids
    Wort(b, 1000000100);
    Wort(b, 3);
    Gebot(b, 7, 500000, true, 1, 2454000);
    Gebot(b, 9, 400000, true, 2, 2454000);
    Gebot(b, 7, 300000, false, 0, 2454001);
    Wort(b, 1); // asked
    Wort(b, 1000000100);
    Wort(b, 4); // day of the cycle
    Wort(b, 0); // human squads
    return b;
}

struct TransferLogikTest : testing::Test {
    void SetUp() override {
        // A client builds no pools, so the record is read without a world.
        g_Sync.client = true;
        CTransferLogik::Release();
        CLesestrom strom(satz);
        CTransferLogik::Instance()->Load(&strom);
        ok = strom.Ok();
    }
    void TearDown() override {
        g_Sync.client = false;
        CTransferLogik::Release();
    }
    Bytes satz = Satz();
    bool ok = false;
};

} // namespace

TEST_F(TransferLogikTest, BidsComeBackInTheirOrderWithZeroPadding) {
    ASSERT_TRUE(ok);
    CTransferLogik* logik = CTransferLogik::Instance();
    EXPECT_EQ(logik->GetAnfrageIds(1000000100), (std::vector<std::int32_t>{7, 9, 7}));
    EXPECT_EQ(logik->GetAnzahlAnfragen(1000000100), 3);
    EXPECT_EQ(logik->GetAnzahlAnfragen(1000000101), 0);
    Bytes erwartet = satz;
    // The interest in a player who is gone is dropped.
    erwartet.erase(erwartet.begin() + 4, erwartet.begin() + 20);
    erwartet[0] = 0;
    EXPECT_EQ(Gespeichert(*logik), erwartet);
}

TEST_F(TransferLogikTest, RemovingABidTakesTheTeamsFirstAndKeepsTheEntry) {
    CTransferLogik* logik = CTransferLogik::Instance();
    logik->RemoveAnfrage(1000000100, 7);
    EXPECT_EQ(logik->GetAnfrageIds(1000000100), (std::vector<std::int32_t>{9, 7}));
    EXPECT_EQ(logik->GetBesteAnfrage(1000000100)->m_u32Betrag, 400000u);
    logik->RemoveAnfrage(1000000100, 9);
    logik->RemoveAnfrage(1000000100, 7);
    logik->RemoveAnfrage(1000000100, 7);
    EXPECT_EQ(logik->GetBesteAnfrage(1000000100), nullptr);
    EXPECT_TRUE(logik->GetAnfragen().contains(1000000100)) << "the newspaper still sees an empty list";
    logik->EntferneAnfragen(1000000100);
    EXPECT_FALSE(logik->GetAnfragen().contains(1000000100));
}

TEST_F(TransferLogikTest, TheDayOfTheCycleLoadsOnlyFromNoughtToSeven) {
    const std::pair<std::int32_t, bool> faelle[] = {
        {0, true}, {6, true}, {7, true}, {-1, false}, {8, false}, {std::numeric_limits<std::int32_t>::min(), false}};
    for (const auto& [tag, gueltig] : faelle) {
        Bytes b = satz;
        const std::size_t stelle = b.size() - 8;
        for (int i = 0; i < 4; ++i) b[stelle + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(tag) >> 8 * i);
        CTransferLogik::Release();
        CLesestrom strom(b);
        CTransferLogik::Instance()->Load(&strom);
        EXPECT_EQ(strom.Ok(), gueltig) << tag;
    }
}

TEST_F(TransferLogikTest, OlderSavegamesHaveNoHumanSquads) {
    satz.resize(satz.size() - 4);
    GetLogik()->GetSavegameHeader()->m_u32Version = 6000020;
    CTransferLogik::Release();
    CDateistrom strom(satz);
    CTransferLogik::Instance()->Load(&strom);
    GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(CTransferLogik::Instance()->GetAnzahlAnfragen(1000000100), 3);
}

TEST(Transferanfragen, TheHigherAmountComesFirstThenTheHigherTeam) {
    STransferanfrage a, b;
    a.m_u32Betrag = 0x80000000u;
    b.m_u32Betrag = 5;
    EXPECT_TRUE(VergleicheAnfragen(a, b)) << "amounts compare unsigned";
    b.m_u32Betrag = a.m_u32Betrag;
    a.m_iTeamId = 3;
    b.m_iTeamId = 4;
    EXPECT_TRUE(VergleicheAnfragen(b, a));
    EXPECT_FALSE(VergleicheAnfragen(a, a));
}

TEST(TransferPool, APlayerAddedAfterASearchIsFoundAtHisPositionByTheNext) {
    GetLogik()->SetDatum(CDatum(2007, 7, 10));
    std::vector<CSpieler*> spieler;
    for (int i = 0; i < 2; ++i) {
        spieler.push_back(CSpieler::ErzeugeImRegister());
        spieler.back()->SetGeburtsdatum(CDatum(1984, 5, 1).GetJulianisch());
    }
    CTransferLogik::SPool pool;
    pool.Add(*spieler[0], false, false);
    const int schluessel = pool.spieler[0].schluessel;
    ASSERT_NE(pool.AnPosition(schluessel), nullptr);
    EXPECT_EQ(*pool.AnPosition(schluessel), std::vector<std::size_t>{0});
    EXPECT_EQ(pool.AnPosition(schluessel + 1), nullptr);
    pool.Add(*spieler[1], false, false);
    ASSERT_EQ(pool.spieler[1].schluessel, schluessel);
    EXPECT_EQ(*pool.AnPosition(schluessel), (std::vector<std::size_t>{0, 1}));
    Verwaltung<CSpieler>().Clear();
}

// The first search for a position asks the players whose main position it is, not those whose main position the
// squad analysis counts under it (a central midfielder under the attacking midfield, the wide attacking and
// defensive midfielders under the midfield's flanks, a withdrawn striker under the centre-forwards).
TEST(TransferPool, APositionsPlayersAreThoseWhoseMainPositionItIs) {
    GetLogik()->SetDatum(CDatum(2007, 7, 10));
    using enum IdealpositionTyp;
    constexpr std::array kGesucht{MittelfeldZentral, MittelfeldOffensiv, OffensivAussen, DefensivAussen,
                                  MittelfeldAussen,  HaengendeSpitze,    Mittelstuermer};
    // Players of random skills, until one of each position is found.
    std::map<IdealpositionTyp, CSpieler*> nachPosition;
    for (int versuch = 0; versuch < 20000 && nachPosition.size() < kGesucht.size(); ++versuch) {
        CSpieler* s = CSpieler::ErzeugeImRegister();
        s->SetGeburtsdatum(CDatum(1984, 5, 1).GetJulianisch());
        s->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        for (std::int32_t f = s->GetErsteFaehigkeit(); f <= s->GetLetzteFaehigkeit(); ++f)
            s->SetFaehigkeit(f, 1 + Zufall(15), false);
        s->SetFaehigkeit(s->GetErsteFaehigkeit(), 1 + Zufall(15));
        const IdealpositionTyp position = s->GetBestePosition();
        if (std::find(kGesucht.begin(), kGesucht.end(), position) != kGesucht.end() && !nachPosition.contains(position))
            nachPosition[position] = s;
    }
    ASSERT_EQ(nachPosition.size(), kGesucht.size());
    CTransferLogik::SPool pool;
    for (const IdealpositionTyp position : kGesucht) pool.Add(*nachPosition[position], false, false);
    pool.OrdneNachStaerke();
    for (std::size_t platz = 0; platz < kGesucht.size(); ++platz) {
        const int position = Zahl(kGesucht[platz]);
        ASSERT_NE(pool.AnPosition(position), nullptr) << position;
        EXPECT_EQ(*pool.AnPosition(position), std::vector<std::size_t>{platz}) << position;
        const auto mitStaerke = pool.nachPositionUndStaerke.find(position);
        ASSERT_NE(mitStaerke, pool.nachPositionUndStaerke.end()) << position;
        ASSERT_EQ(mitStaerke->second.size(), 1u) << position;
        EXPECT_EQ(mitStaerke->second[0].platz, platz) << position;
    }
    Verwaltung<CSpieler>().Clear();
}

TEST(TransferUrteil, AVerdictIsKeptOnlyWhereNoAnalysisOfTheRoundCanLiftIt) {
    using U = CTransferLogik::SUrteil;
    struct SFall {
        bool imKaderDerRunde, analysiert;
        std::uint8_t erwartet;
    };
    // Turned away, unsellable and only to be read, in each standing of his squad.
    for (const SFall& fall : {SFall{false, false, U::Abgewiesen | U::Unverkaeuflich | U::NurLesen},
                              SFall{true, false, 0}, SFall{true, true, U::NurLesen}})
        EXPECT_EQ(U::Haltbar(fall.imKaderDerRunde, fall.analysiert, true, true, true), fall.erwartet)
            << fall.imKaderDerRunde << fall.analysiert;
    EXPECT_EQ(U::Haltbar(false, false, false, false, false), 0);
    EXPECT_EQ(U::Haltbar(false, false, false, true, false), U::Unverkaeuflich);
}

TEST(TransferUrteil, OnlyABuyerOfAKeyPlayerLooksPastHisBeingUnsellableAndAnOpenRoleRatesThoseOnlyRead) {
    using U = CTransferLogik::SUrteil;
    for (const std::int32_t rolle : {KaderRolle::Superstar, KaderRolle::Topspieler})
        EXPECT_EQ(U::Maske(rolle, true), U::Abgewiesen) << rolle;
    for (const std::int32_t rolle : {KaderRolle::Kaderspieler, KaderRolle::Ergaenzungsspieler})
        EXPECT_EQ(U::Maske(rolle, true), U::Abgewiesen | U::Unverkaeuflich) << rolle;
    EXPECT_EQ(U::Maske(KaderRolle::Superstar, false), U::Abgewiesen | U::NurLesen);
    EXPECT_EQ(U::Maske(KaderRolle::Ergaenzungsspieler, false), U::Abgewiesen | U::Unverkaeuflich | U::NurLesen);
}

TEST(TransferPool, AnEntryOfTheRoundIsTakenInWithItsListingOfNowAndANewRoundForgetsIt) {
    constexpr std::int32_t kId = 1000000100;
    CTransferLogik::SPoolSpieler eintrag;
    eintrag.id = kId;
    eintrag.schluessel = 3;
    eintrag.staerke = 7;
    CTransferLogik::CVorlagen vorlagen;
    vorlagen.NeueRunde();
    vorlagen.Merke(eintrag);
    ASSERT_NE(vorlagen.Finde(kId), nullptr);
    EXPECT_EQ(vorlagen.Finde(kId + 1), nullptr);

    // The first pool's tests turn him away and learn his seller; another pool's buyers test him afresh.
    eintrag.abgewiesen = eintrag.unverkaeuflich = eintrag.verkaeuferBekannt = eintrag.verkaeuferVorn = true;
    eintrag.verkaeuferLand = 4;
    eintrag.verkaeuferStufe = 2;
    // A pool already gathered by position sees the player taken in after it.
    CTransferLogik::SPool pool;
    EXPECT_EQ(pool.AnPosition(3), nullptr);
    pool.Uebernimm(*vorlagen.Finde(kId), true, true);
    ASSERT_EQ(pool.spieler.size(), 1u);
    const CTransferLogik::SPoolSpieler& uebernommen = pool.spieler[0];
    EXPECT_TRUE(uebernommen.angefragt);
    EXPECT_TRUE(uebernommen.gelistet);
    EXPECT_EQ(uebernommen.staerke, 7);
    EXPECT_FALSE(uebernommen.abgewiesen || uebernommen.unverkaeuflich || uebernommen.verkaeuferBekannt ||
                 uebernommen.verkaeuferVorn);
    EXPECT_EQ(uebernommen.verkaeuferLand, -2);
    EXPECT_EQ(uebernommen.verkaeuferStufe, 0);
    ASSERT_NE(pool.AnPosition(3), nullptr);
    EXPECT_EQ(*pool.AnPosition(3), std::vector<std::size_t>{0});

    // A new round forgets every entry of the last, the neighbours of a new one too.
    CTransferLogik::SPoolSpieler nachbar = eintrag;
    nachbar.id = kId + 1;
    vorlagen.Merke(nachbar);
    ASSERT_NE(vorlagen.Finde(kId + 1), nullptr);
    vorlagen.NeueRunde();
    EXPECT_EQ(vorlagen.Finde(kId), nullptr);
    EXPECT_EQ(vorlagen.Finde(kId + 1), nullptr);
    eintrag.staerke = 9;
    vorlagen.Merke(eintrag);
    ASSERT_NE(vorlagen.Finde(kId), nullptr);
    EXPECT_EQ(vorlagen.Finde(kId)->staerke, 9);
    EXPECT_EQ(vorlagen.Finde(kId + 1), nullptr);
}

TEST(TransferRundenstand, EachForgettingEmptiesItsFieldOfEveryRecordSetSinceTheLast) {
    using R = CTransferLogik::CRundenstaende;
    // One record in the array by ID, one past it.
    for (const std::int32_t id : {CRegisterKern::ERSTE_ID + 40, CRegisterKern::ERSTE_ID + (1 << 22) + 5}) {
        R staende;
        const std::vector<CTransferLogik::Interessent> liste{{5, 2}};
        // A round tests him: it finds what it finds of him, whether his squad needs him, and a buyer wants him.
        const auto teste = [&](std::uint8_t wissen, std::int32_t punkte) {
            CTransferLogik::SRundenstand& stand = staende.Hole(id);
            staende.Vermerke(id, stand, R::Rundenwissen);
            stand.wissen = wissen;
            stand.punkte = punkte;
            if (stand.verkaufsbedarf == -1) {
                stand.verkaufsbedarf = 1;
                staende.Vermerke(id, stand, R::Verkaufsbedarf);
            }
            stand.interessenten = &liste;
            staende.Vermerke(id, stand, R::Interessenten);
        };
        teste(3, 0);
        // The round's end forgets the buyers, the next round's start what it found; the cycle's need stays.
        staende.Vergiss(R::Interessenten);
        staende.Vergiss(R::Rundenwissen);
        EXPECT_EQ(staende.Get(id).interessenten, nullptr);
        EXPECT_EQ(staende.Get(id).wissen, 0);
        EXPECT_EQ(staende.Get(id).punkte, -1);
        EXPECT_EQ(staende.Get(id).verkaufsbedarf, 1);
        // Tested again in the next round: the round after forgets that too, and a new cycle his squad's need.
        teste(5, 1);
        EXPECT_EQ(staende.Get(id).wissen, 5);
        EXPECT_EQ(staende.Get(id).interessenten, &liste);
        staende.Vergiss(R::Interessenten);
        staende.Vergiss(R::Rundenwissen);
        staende.Vergiss(R::Verkaufsbedarf);
        const CTransferLogik::SRundenstand leer = staende.Get(id);
        EXPECT_EQ(leer.interessenten, nullptr);
        EXPECT_EQ(leer.wissen, 0);
        EXPECT_EQ(leer.punkte, -1);
        EXPECT_EQ(leer.verkaufsbedarf, -1);
        EXPECT_EQ(staende.Get(id + 1).punkte, -1) << "a neighbour never tested";
    }
}

TEST(TransferRundenstand, ALoadForgetsTheBuyersOfTheGameBeforeAndNotesItsOwn) {
    g_Sync.client = true;
    CTransferLogik::Release();
    const std::int32_t id = CSpieler::ErzeugeImRegister()->GetId();
    // One interested team for him, no bids, nobody asked, the first day of a cycle, no human squads.
    Bytes mitIhm;
    for (const std::uint32_t w : {1u, static_cast<std::uint32_t>(id), 1u, 5u, 2u, 0u, 0u, 0u, 0u}) Wort(mitIhm, w);
    const Bytes ohneIhn = Satz();
    CTransferLogik* logik = CTransferLogik::Instance();
    for (int mal = 0; mal < 2; ++mal) {
        CLesestrom mit(mitIhm);
        logik->Load(&mit);
        ASSERT_TRUE(mit.Ok());
        const auto* interessenten = logik->GetRundenstand(id).interessenten;
        ASSERT_NE(interessenten, nullptr) << mal;
        EXPECT_EQ(*interessenten, (std::vector<CTransferLogik::Interessent>{{5, 2}}));
        CLesestrom ohne(ohneIhn);
        logik->Load(&ohne);
        EXPECT_EQ(logik->GetRundenstand(id).interessenten, nullptr) << mal;
    }
    g_Sync.client = false;
    CTransferLogik::Release();
    Verwaltung<CSpieler>().Clear();
}

TEST(TransferAbweisung, AMarkHoldsForTheEntriesAskedAsItWasAndOnlyUntilWhatTheRoundKnowsOfHimIsEmptied) {
    // A player beside another in the array, and one whose ID lies beyond it.
    constexpr std::int32_t kAnderer = 1000000101;
    constexpr std::int32_t schluessel = KaderRolle::Topspieler, kader = KaderRolle::Kaderspieler;
    using A = CTransferLogik::CAbweisungen;
    struct SFall {
        const char* grund;
        std::function<void(A&, std::int32_t)> merke;
        // Whether the test is left out, read from an entry that does not list him and from one that does, for a
        // buyer who wants him as a key player and as one who does not.
        bool ungelistetSchluessel, ungelistetKader, gelistetSchluessel, gelistetKader;
    };
    const SFall faelle[] = {
        // A young contract or too many interested clubs, found from either entry.
        {"young contract, unlisted", [](A& a, std::int32_t id) { a.WeiseAb(id, false, false); }, true, true, true,
         true},
        {"young contract, listed", [](A& a, std::int32_t id) { a.WeiseAb(id, true, false); }, true, true, true, true},
        // A bar of his own is asked only where the entry does not list him.
        {"bar of his own", [](A& a, std::int32_t id) { a.WeiseAb(id, false, true); }, true, true, false, false},
        // Unsellable: a key player's buyer looks past it; an unlisted entry asked more on the way than a listed one.
        {"unsellable, unlisted", [](A& a, std::int32_t id) { a.Unverkaeuflich(id, false); }, false, true, false, true},
        {"unsellable, listed", [](A& a, std::int32_t id) { a.Unverkaeuflich(id, true); }, false, false, false, true},
    };
    for (const std::int32_t id : {1000000100, 1000000100 + (1 << 22) + 5}) {
        for (const SFall& fall : faelle) {
            A abweisungen;
            fall.merke(abweisungen, id);
            EXPECT_EQ(abweisungen.Bleibt(id, false, schluessel), fall.ungelistetSchluessel) << fall.grund << id;
            EXPECT_EQ(abweisungen.Bleibt(id, false, kader), fall.ungelistetKader) << fall.grund << id;
            EXPECT_EQ(abweisungen.Bleibt(id, true, schluessel), fall.gelistetSchluessel) << fall.grund << id;
            EXPECT_EQ(abweisungen.Bleibt(id, true, kader), fall.gelistetKader) << fall.grund << id;
            EXPECT_FALSE(abweisungen.Bleibt(kAnderer, false, kader)) << fall.grund << id;

            // The analysis of his squad empties what the round knows of him, and lifts his marks alone.
            fall.merke(abweisungen, id);
            abweisungen.WeiseAb(kAnderer, false, false);
            abweisungen.Vergiss(id);
            for (const bool gelistet : {false, true})
                for (const std::int32_t rolle : {schluessel, kader})
                    EXPECT_FALSE(abweisungen.Bleibt(id, gelistet, rolle)) << fall.grund << id << gelistet << rolle;
            EXPECT_TRUE(abweisungen.Bleibt(kAnderer, true, kader)) << fall.grund << id;

            // A new round lifts every mark.
            fall.merke(abweisungen, id);
            abweisungen.NeueRunde();
            for (const bool gelistet : {false, true}) {
                EXPECT_FALSE(abweisungen.Bleibt(id, gelistet, kader)) << fall.grund << id << gelistet;
                EXPECT_FALSE(abweisungen.Bleibt(kAnderer, gelistet, kader)) << fall.grund << id << gelistet;
            }
        }
    }
}

// The analysis of a buyer's squad may put its surplus players on the transfer list while a round runs, after other
// buyers' pools have taken them in. A test of such a player later in the round finds him listed, and so asks none of
// the bars that only an unlisted player must pass (his stay, his career, his squad's consent).
TEST(TransferRundeWelt, APlayerListedByHisSquadsAnalysisIsTestedAsListedForTheRestOfTheRound) {
    CTestwelt welt{{LaenderTyp::GER, LaenderTyp::ENG, LaenderTyp::ESP, LaenderTyp::ITA, LaenderTyp::FRA},
                   3,
                   "5",
                   CTestwelt::Fragen::Offen};
    ASSERT_TRUE(welt.bereit);
    using W = CTransferLogik::SRundenwissen;
    constexpr std::uint8_t kUngelistet = W::GesperrtBekannt | W::EntbehrlichBekannt;
    CTransferLogik& logik = *CTransferLogik::Instance();
    CTransfermarkt& markt = GetLogik()->Transfermarkt();
    const auto gelistete = [&markt] {
        std::set<std::int32_t> ids;
        markt.FuerAlleEintraege([&](std::int32_t id, const STransferEintrag&) { ids.insert(id); });
        return ids;
    };
    int imLaufGelistetUndGetestet = 0, ungelistetGetestet = 0;
    for (int tag = 0; tag < 7; ++tag) {
        // The cycle begins with every squad analysed, its surplus listed. On the later days the listings have lapsed,
        // and the analyses of the round's squads list their surplus again, after some pools have taken them in.
        if (tag > 0)
            for (const std::int32_t id : gelistete()) markt.RemoveSpieler(id, false);
        const std::set<std::int32_t> vorher = gelistete();
        logik.BearbeiteTransferfenster(tag == 0);
        markt.FuerAlleEintraege([&](std::int32_t id, const STransferEintrag&) {
            const CTransferLogik::SRundenstand stand = logik.GetRundenstand(id);
            ungelistetGetestet += (stand.wissen & kUngelistet) != 0;
            imLaufGelistetUndGetestet += !vorher.contains(id) && stand.wissen != 0;
        });
    }
    EXPECT_EQ(ungelistetGetestet, 0);
    // The round's analyses list players, and some of them are tested afterwards.
    EXPECT_GT(imLaufGelistetUndGetestet, 0);
}

// A player wanted by a squad whose main contract has gone missing is bid for as a player without contract, and the
// one lookup of his contract makes him a new main contract: one, not a second beside it that nobody holds.
TEST(TransferAnfragenWelt, APlayerWhoseMainContractIsLostGetsOneNewContractAndOfferValueBids) {
    CTestwelt welt;
    ASSERT_TRUE(welt.bereit);
    const std::vector<std::pair<int, int>>& rangliste =
        *welt.Logik().GetStatistikInternational()->GetVereinsrangliste();
    ASSERT_GE(rangliste.size(), 14u);
    // The first day of a cycle takes the squads at the top of the ranking; he plays for the last one.
    const CTeam* const seines = Finde<CTeam>(rangliste.back().first);
    const std::int32_t kaeufer = rangliste.front().first;
    ASSERT_TRUE(seines && seines->GetAnzahlSpieler() > 0);
    CSpieler* const spieler = seines->GetSpielerListe().front();
    const std::int32_t id = spieler->GetId();
    GetLogik()->Transfermarkt().RemoveSpieler(id, false);
    ASSERT_EQ(spieler->GetVertragLeiheId(), -1);
    const CSpielerVertrag* const alt = spieler->GetHauptvertragObjekt();
    ASSERT_NE(alt, nullptr);
    Verwaltung<CSpielerVertrag>().Remove(alt->GetId());
    const auto seineVertraege = [id] {
        int n = 0;
        for (const CSpielerVertrag* v : Verwaltung<CSpielerVertrag>()) n += v->GetSpielerId() == id;
        return n;
    };
    ASSERT_EQ(seineVertraege(), 0);

    // One squad wants him, on the first day of a cycle, with no bids standing.
    Bytes satz;
    for (const std::uint32_t w : {1u, static_cast<std::uint32_t>(id), 1u, static_cast<std::uint32_t>(kaeufer),
                                  static_cast<std::uint32_t>(KaderRolle::Kaderspieler), 0u, 0u, 0u, 0u})
        Wort(satz, w);
    CLesestrom strom(satz);
    CTransferLogik& logik = *CTransferLogik::Instance();
    logik.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    {
        // The round as the game runs it, at its work: a look would find the lost contract gone and make none.
        const CSpielArbeit arbeit;
        logik.BearbeiteTransferliste(false);
    }

    EXPECT_EQ(seineVertraege(), 1);
    const CSpielerVertrag* const neu = spieler->GetHauptvertragObjekt();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetSpielerId(), id);
    const STransferanfrage* const gebot = logik.GetBesteAnfrage(id);
    ASSERT_NE(gebot, nullptr);
    EXPECT_EQ(gebot->m_iTeamId, kaeufer);
    EXPECT_FALSE(gebot->m_bAbloese) << "this round treats him as without contract";
}

// The pay that a computer club gives a player it signs is shares of what it values him at, by his age; the premiums
// are a third of their shares and hold 16 bits. A high value pays them at the most those bits hold: cut to 16 bits
// before the third was taken, a point premium of a tenth of a million wrapped round to a small one.
TEST(TransferAnfragenWelt, AComputerClubsPremiumsForAValuablePlayerStopAtTheMostTheirBitsHold) {
    CTestwelt welt;
    ASSERT_TRUE(welt.bereit);
    const std::vector<std::pair<int, int>>& rangliste =
        *welt.Logik().GetStatistikInternational()->GetVereinsrangliste();
    ASSERT_GE(rangliste.size(), 2u);
    CTeam* const kaeufer = Finde<CTeam>(rangliste.front().first);
    const CTeam* const seines = Finde<CTeam>(rangliste.back().first);
    ASSERT_TRUE(kaeufer && seines && seines->GetAnzahlSpieler() > 0);
    CSpieler& spieler = *seines->GetSpielerListe().front();

    // The buyer's bid for him, which the contract is made for.
    Bytes satz;
    for (const std::uint32_t w :
         {0u, 1u, static_cast<std::uint32_t>(spieler.GetId()), 1u, static_cast<std::uint32_t>(kaeufer->GetId()),
          500000u, 1u, static_cast<std::uint32_t>(KaderRolle::Kaderspieler), Heute().GetJulianisch(), 0u, 0u, 0u})
        Wort(satz, w);
    CLesestrom strom(satz);
    CTransferLogik::Instance()->Load(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_NE(CTransferLogik::Instance()->GetBesteAnfrage(spieler.GetId()), nullptr);

    // The shares of point and appearance premium by age: below 22, to 27, to 32, and older.
    const int alter = spieler.GetAlter();
    const std::pair<float, float> anteile = alter < 22   ? std::pair{0.1f, 0.2f}
                                            : alter < 28 ? std::pair{0.07f, 0.13f}
                                            : alter < 33 ? std::pair{0.1f, 0.25f}
                                                         : std::pair{0.15f, 0.3f};
    const auto praemie = [](std::uint32_t wert, float anteil) {
        return static_cast<std::uint16_t>(std::min<std::uint32_t>(
            Mal<std::uint32_t>(Mal<std::uint32_t>(wert, anteil), 0.33f), std::numeric_limits<std::uint16_t>::max()));
    };
    for (const std::uint32_t wert : {100'000u, 1'000'000u, 4'000'000'000u}) {
        SCOPED_TRACE(wert);
        SVertragsdaten daten;
        ErstelleComputerVertrag(spieler, daten, wert, *kaeufer);
        EXPECT_EQ(daten.punktPraemie, praemie(wert, anteile.first));
        EXPECT_EQ(daten.auflaufPraemie, praemie(wert, anteile.second));
    }
    CTransferLogik::Instance()->EntferneAnfragen(spieler.GetId());
}

// The rounds and the transfers look the players and the bidding teams of the record up by what it holds. A record that
// names one of them by its place among the others is refused; one that names a player or a team who has gone loads.
TEST_F(TransferLogikTest, ARecordThatNamesAPlayerOrABiddingTeamByItsPlaceIsRefused) {
    const int spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId();
    CVerein* const verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const int team = verein->ErzeugeKader(KaderTyp::Profis)->GetId();
    const int spielerPlatz = PlatzVon<CSpieler>(spieler);
    const int teamPlatz = PlatzVon<CKader>(team);
    ASSERT_TRUE(spielerPlatz >= 0 && teamPlatz >= 0);
    Bytes mitKader = satz;
    mitKader.resize(mitKader.size() - 4);
    for (const std::uint32_t w : {1u, 2u, 1u, 1000000400u}) Wort(mitKader, w); // one country type with one player
    const struct {
        const char* was;
        const Bytes& satz;
        std::size_t stelle;
        bool spielerStelle;
    } faelle[] = {
        {"an interested team's player", satz, 4, true},
        {"an interested team", satz, 12, false},
        {"a player with bids", satz, 24, true},
        {"a bidding team", satz, 32, false},
        {"an asked player", satz, 96, true},
        {"a player of the human squads", mitKader, 116, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_LE(fall.stelle + 4, fall.satz.size());
        const auto laden = [&](std::int32_t wert) {
            Bytes b = fall.satz;
            std::memcpy(b.data() + fall.stelle, &wert, sizeof wert);
            CTransferLogik::Release();
            CLesestrom strom(b);
            CTransferLogik::Instance()->Load(&strom);
            return strom.Ok();
        };
        EXPECT_TRUE(laden(fall.spielerStelle ? spieler : team));
        EXPECT_TRUE(laden(1999999999)) << "gone";
        EXPECT_FALSE(laden(fall.spielerStelle ? spielerPlatz : teamPlatz));
    }
    Verwaltung<CKader>().Remove(team);
    Verwaltung<CVerein>().Remove(verein->GetId());
    Verwaltung<CSpieler>().Remove(spieler);
}
