#include "clubs/Verein.h"
#include "clubs/Fans.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Text.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "stadium/Stadion.h"
#include "support/Platz.h"
#include "support/Strom.h"
#include "teams/Jugendcamp.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <set>

using B = VereinBefehl;
using NSpielkern_dll::CBoerse;

namespace {

struct VereinTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2006, 8, 14));
        CBoerse::ClearAlle();
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    }
    void TearDown() override {
        if (userId != -1) EntferneUserId(userId);
        g_Sync.server = false;
        g_Sync.synchronisiert = false;
        LeereChangedMaps();
        CBoerse::ClearAlle();
    }

    template <class T>
    std::int32_t Befehl(B code, T& daten) {
        return verein->HandleBefehl(code, CBefehlsDaten(&daten, sizeof(T)));
    }

    /// A club in a manager's hands keeps books and has the parts that go with them.
    CVereinskapital& Buecher() {
        auto teile = std::make_unique<CVereinsbestandteileUser>();
        teile->SetVereinId(verein->GetId());
        verein->SetVereinsbestandteileUserId(Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile))->GetId());
        return *GetFinanzen(verein);
    }

    /// The club's manager has a new stadium to build that costs 1,200,000 beyond the grant and the cash: the
    /// banks lend it over 5, 10 or 20 years at 6.0, 7.0 or 7.5 %, in monthly instalments of 23,739, 14,237 or 9,809.
    SKredit Stadionangebot(int angebot = 0) {
        if (!verein->GetUserObjekt()) {
            if (!GetVereinsbestandteileUser(verein)) Buecher();
            CUser* const user = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
            userId = user->GetId();
            AddUserId(userId);
            user->SetVereinId(verein->GetId());
            verein->SetUser(userId);
            user->m_iStadionneubauKosten = 1'200'000;
        }
        constexpr std::uint8_t kMonate[] = {60, 120, 240};
        constexpr float kRaten[] = {23'739.0f, 14'237.0f, 9'809.0f};
        return {.m_fBetrag = 1'200'000.0f, .m_u8Monate = kMonate[angebot], .m_fRate = kRaten[angebot]};
    }

    CVerein* verein = nullptr;
    std::int32_t userId = -1;
};

} // namespace

TEST_F(VereinTest, LoansAndDepositsAreNumberedByWhatTheClubHolds) {
    SKredit kredit{.m_fBetrag = 500000.0f};
    EXPECT_EQ(Befehl(B::Kredit, kredit), 0);
    EXPECT_EQ(kredit.m_u8Nummer, 0);
    Befehl(B::Kredit, kredit);
    EXPECT_EQ(kredit.m_u8Nummer, 1);
    // A stadium loan counts from 1, so that 0 can mean none; its money goes to the builders.
    SKredit stadion = Stadionangebot();
    Befehl(B::Stadionkredit, stadion);
    EXPECT_EQ(stadion.m_u8Nummer, 3);
    EXPECT_EQ(verein->GetKreditFuerStadionneubau(), 3);
    ASSERT_EQ(verein->GetKredite()->size(), 3u);
    EXPECT_EQ(verein->GetKredite()->back().m_fBetrag, 1'200'000.0f);

    SGeldanlage anlage{.m_fBetrag = 100000.0f, .m_u8Monate = 12};
    Befehl(B::Geldanlage, anlage);
    EXPECT_EQ(anlage.m_u8Nummer, 0);
    ASSERT_EQ(verein->GetGeldanlagen()->size(), 1u);
    EXPECT_EQ(verein->GetGeldanlagen()->front().m_u8Monate, 12);

    // A short block is refused and changes nothing.
    const std::uint8_t kurz[4] = {};
    verein->HandleBefehl(B::Kredit, CBefehlsDaten(kurz, sizeof(kurz)));
    EXPECT_EQ(verein->GetKredite()->size(), 3u);
}

// A loan for the new stadium is taken on the terms that the banks offer the club's manager, and on no other: a
// principal, a length or an instalment of the front end's own, a club with no manager, and a stadium paid for in
// full by the cash are refused and change nothing.
TEST_F(VereinTest, AStadiumLoanIsTakenOnlyOnTheTermsThatTheBanksOffer) {
    SKredit ohneManager{.m_fBetrag = 1'200'000.0f, .m_u8Monate = 60, .m_fRate = 23'739.0f};
    Befehl(B::Stadionkredit, ohneManager);
    EXPECT_TRUE(verein->GetKredite()->empty());

    struct SFall {
        const char* name;
        void (*aendere)(SKredit&);
    };
    const SFall faelle[] = {
        {"principal", [](SKredit& k) { k.m_fBetrag = 5'000'000.0f; }},
        {"no instalment", [](SKredit& k) { k.m_fRate = 0.0f; }},
        {"a smaller instalment", [](SKredit& k) { k.m_fRate -= 1.0f; }},
        {"another offer's length", [](SKredit& k) { k.m_u8Monate = 120; }},
        {"no months", [](SKredit& k) { k.m_u8Monate = 0; }},
        {"no number", [](SKredit& k) { k.m_fBetrag = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const SFall& fall : faelle) {
        SKredit kredit = Stadionangebot();
        fall.aendere(kredit);
        kredit.m_u8Nummer = 77;
        Befehl(B::Stadionkredit, kredit);
        EXPECT_TRUE(verein->GetKredite()->empty()) << fall.name;
        EXPECT_EQ(kredit.m_u8Nummer, 77) << fall.name;
        EXPECT_EQ(verein->GetKreditFuerStadionneubau(), 0) << fall.name;
    }

    // Each of the three offers as it stands; the front end's own field goes with it.
    for (int angebot = 0; angebot < 3; ++angebot) {
        SKredit kredit = Stadionangebot(angebot);
        kredit.m_fRestschuld = 123.0f;
        Befehl(B::Stadionkredit, kredit);
        ASSERT_EQ(verein->GetKredite()->size(), static_cast<std::size_t>(angebot + 1)) << angebot;
        EXPECT_EQ(verein->GetKredite()->back().m_fRate, Stadionangebot(angebot).m_fRate) << angebot;
    }

    // Cash enough to pay for the stadium: the banks offer nothing, and nothing is lent.
    GetFinanzen(verein)->SetVermoegen(2'000'000);
    SKredit bezahlt = Stadionangebot();
    Befehl(B::Stadionkredit, bezahlt);
    EXPECT_EQ(verein->GetKredite()->size(), 3u);
}

// A club deep in debt has more to finance than an offer's amount holds: the banks offer the most it holds, and not
// what is left of the sum cut to 32 bits; a debt of 2^32 / 0.8 would otherwise leave the 1,200,000 of the stadium's
// cost alone to lend, and the command would take that offer.
TEST_F(VereinTest, TheBanksOfferAClubDeepInDebtTheMostAnOfferHoldsNotWhatACutSumLeaves) {
    for (const std::int64_t schulden : {std::int64_t{5'368'709'120}, std::int64_t{4'000'000'000'000'000'000}}) {
        SKredit kredit = Stadionangebot();
        GetFinanzen(verein)->SetVermoegen(-schulden);
        std::vector<SKreditangebot> angebote;
        verein->GetUserObjekt()->GetKreditangebote(angebote);
        ASSERT_EQ(angebote.size(), 3u) << schulden;
        for (const SKreditangebot& angebot : angebote)
            EXPECT_EQ(angebot.m_fBetrag, static_cast<float>(UINT32_MAX)) << schulden;
        Befehl(B::Stadionkredit, kredit);
        EXPECT_TRUE(verein->GetKredite()->empty()) << schulden;
    }
}

// A loan or a deposit is known by its number as long as it runs: one that ends frees its number, and a new one
// takes the number that the count of those held gives only while no running one holds it, else the next free one.
// The stadium's financing finds its loan by number, so no other loan takes that number, even once it is repaid.
TEST_F(VereinTest, NoTwoRunningLoansOrDepositsShareANumber) {
    const auto kredit = [&](B art, std::uint8_t monate) {
        SKredit k{.m_u8Nummer = 99, .m_fBetrag = 1000.0f, .m_u8Monate = monate};
        Befehl(art, k);
        return static_cast<int>(k.m_u8Nummer);
    };
    const auto anlage = [&](std::uint8_t monate) {
        SGeldanlage a{.m_u8Nummer = 99, .m_fBetrag = 1000.0f, .m_u8Monate = monate};
        Befehl(B::Geldanlage, a);
        return static_cast<int>(a.m_u8Nummer);
    };
    // The month's close settles the instalments and pays out the deposits that are due.
    int monat = 8;
    const auto monatsende = [&] { verein->Wochenverarbeitung(CDatum(2006, ++monat, 4)); };
    const auto nummern = [](const auto& saetze) {
        std::vector<int> n;
        for (const auto& s : saetze) n.push_back(s.m_u8Nummer);
        return n;
    };

    // Loans 0 and 1; the first is repaid, and the next loan would count 1, which the second still holds.
    EXPECT_EQ(kredit(B::Kredit, 1), 0);
    EXPECT_EQ(kredit(B::Kredit, 12), 1);
    monatsende();
    EXPECT_EQ(nummern(*verein->GetKredite()), std::vector<int>{1});
    EXPECT_EQ(kredit(B::Kredit, 12), 2);

    // The same for deposits.
    EXPECT_EQ(anlage(1), 0);
    EXPECT_EQ(anlage(12), 1);
    monatsende();
    EXPECT_EQ(nummern(*verein->GetGeldanlagen()), std::vector<int>{1});
    EXPECT_EQ(anlage(12), 2);
}

TEST_F(VereinTest, ALoanKeepsClearOfTheStadiumLoansNumber) {
    const auto kredit = [&](B art, std::uint8_t monate) {
        SKredit k = art == B::Stadionkredit ? Stadionangebot() : SKredit{.m_fBetrag = 1000.0f, .m_u8Monate = monate};
        Befehl(art, k);
        return static_cast<int>(k.m_u8Nummer);
    };
    int monat = 7;
    const auto monatsende = [&] {
        ++monat;
        verein->Wochenverarbeitung(CDatum(2006 + monat / 12, monat % 12 + 1, 4));
    };
    // One loan held: the stadium loan counts 2. Once the first is repaid, a loan counting 1 is free, the next one
    // counts 2, the stadium loan's.
    EXPECT_EQ(kredit(B::Kredit, 1), 0);
    EXPECT_EQ(kredit(B::Stadionkredit, 0), 2);
    monatsende();
    EXPECT_EQ(kredit(B::Kredit, 255), 1);
    EXPECT_EQ(kredit(B::Kredit, 255), 3);
    // Repaid after its five years, the stadium loan still names its number: the stadium's financing would count a
    // loan under it.
    for (int i = 0; i < 60; ++i) monatsende();
    ASSERT_EQ(verein->GetKredite()->size(), 2u);
    EXPECT_EQ(verein->GetKreditFuerStadionneubau(), 2);
    EXPECT_EQ(kredit(B::Kredit, 24), 4);
}

// 256 numbers: with 256 loans running none is free, and the next loan is refused. A stadium
// loan, which never takes 0, finds none free once 255 run.
TEST_F(VereinTest, AClubWithEveryLoanNumberHeldIsRefusedTheNextLoan) {
    for (const bool stadion : {false, true}) {
        SCOPED_TRACE(stadion);
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        std::set<int> vergeben;
        const std::size_t voll = stadion ? 255 : 256;
        // A stadium loan first, which takes 1; then loans that take the other numbers.
        if (stadion) {
            SKredit k = Stadionangebot();
            Befehl(B::Stadionkredit, k);
            vergeben.insert(k.m_u8Nummer);
        }
        while (verein->GetKredite()->size() < voll) {
            SKredit k{.m_fBetrag = 1000.0f, .m_u8Monate = 24};
            Befehl(B::Kredit, k);
            vergeben.insert(k.m_u8Nummer);
        }
        EXPECT_EQ(vergeben.size(), voll);
        SKredit k = stadion ? Stadionangebot() : SKredit{.m_fBetrag = 1000.0f, .m_u8Monate = 24};
        k.m_u8Nummer = 77;
        Befehl(stadion ? B::Stadionkredit : B::Kredit, k);
        EXPECT_EQ(verein->GetKredite()->size(), voll);
        EXPECT_EQ(k.m_u8Nummer, 77);
    }
}

TEST_F(VereinTest, EveryCommandButTheCourseRecordsTheClub) {
    g_Sync.server = true;
    g_Sync.synchronisiert = true;
    const auto gemerkt = [&] { return GetChangedMap(SyncKlasse::Verein).contains(verein->GetId()); };
    for (std::uint32_t code : {0x5000179u, 0x500006fu, 0x5000124u}) {
        LeereChangedMaps();
        EXPECT_EQ(verein->HandleBefehl(static_cast<B>(code), {}), 0);
        EXPECT_TRUE(gemerkt()) << std::hex << code;
    }
    LeereChangedMaps();
    std::int32_t unbekannt = 424242;
    EXPECT_EQ(Befehl(B::Fortbildung, unbekannt), 0);
    EXPECT_FALSE(gemerkt());
}

TEST_F(VereinTest, OnlyAPositiveAmountRaisesTheYouthBudget) {
    for (std::int32_t betrag : {0, -5000}) Befehl(B::JugendEtatErhoehen, betrag);
    EXPECT_EQ(verein->GetJugendEtat(), 0);
    std::int32_t betrag = 25000;
    Befehl(B::JugendEtatErhoehen, betrag);
    Befehl(B::JugendEtatErhoehen, betrag);
    EXPECT_EQ(verein->GetJugendEtat(), 50000);
}

// Tools see the city key under its own value name, though its descriptor names the field as the record does.
TEST_F(VereinTest, TheCityKeyIsHandedOutUnderItsValueName) {
    const std::vector<std::string> deskriptoren = verein->GetDescriptors();
    ASSERT_GE(deskriptoren.size(), 9u);
    EXPECT_EQ(deskriptoren[8], "m_uiStadt:number#Key in der Namensmap fuer den Namen der Stadt");
    const auto werte = verein->GetValues();
    EXPECT_TRUE(werte.contains("m_i32City"));
    EXPECT_FALSE(werte.contains("m_uiStadt"));
    EXPECT_EQ(werte.at("m_i32City").size(), 4u);
    EXPECT_TRUE(werte.contains("m_iRegion"));
}

TEST_F(VereinTest, AClubIsListedOnce) {
    // A club without a league is not one that the board takes public.
    std::vector<BoersenHindernis> gruende;
    ASSERT_FALSE(verein->KannAnBoerse(gruende));
    verein->HandleBefehl(B::Boersengang, {});
    EXPECT_EQ(CBoerse::FindByVerein(verein->GetId()), nullptr);
    verein->GeheAnBoerse();
    CBoerse* const boerse = CBoerse::FindByVerein(verein->GetId());
    ASSERT_NE(boerse, nullptr);
    EXPECT_EQ(verein->GeheAnBoerse(), nullptr);
    EXPECT_EQ(CBoerse::FindByVerein(verein->GetId()), boerse);
    verein->HandleBefehl(B::BoerseVerlassen, {});
    EXPECT_EQ(CBoerse::FindByVerein(verein->GetId()), nullptr);
}

// The board sets the budgets and raises them on request; the manager shares out what it granted. Budgets sent that
// total more than the six hold, or that take one below nothing, are refused whole; a raise by command and a change of
// the board's confidence by command change nothing.
TEST_F(VereinTest, TheManagerSharesOutHisBudgetsButRaisesNeitherThemNorHisBoardsConfidence) {
    CVereinskapital& buecher = Buecher();
    verein->SetVorstandsvertrauen(60);
    constexpr std::int64_t kRahmen = std::int64_t{1} << 53;
    const struct {
        const char* was;
        Budgets vorher;
        Budgets gesendet;
        bool genommen;
    } faelle[] = {
        {"moved between two", {1000, 2000, 300, 400, 500, 600}, {2000, 1000, 300, 400, 500, 600}, true},
        {"less in all", {1000, 2000, 300, 400, 500, 600}, {1000, 2000, 300, 400, 500, 0}, true},
        {"one more in all", {1000, 2000, 300, 400, 500, 600}, {1000, 2000, 300, 400, 500, 601}, false},
        {"one below nothing", {1000, 2000, 300, 400, 500, 600}, {4000, -200, 300, 400, 500, 600}, false},
        {"an overspent one left as it is", {1000, -500, 300, 400, 500, 600}, {0, -500, 300, 400, 500, 1600}, true},
        {"an overspent one covered", {1000, -500, 300, 400, 500, 600}, {0, 0, 300, 400, 500, 1100}, true},
        {"an overspent one made worse", {1000, -500, 300, 400, 500, 600}, {1100, -600, 300, 400, 500, 600}, false},
        {"beyond what the books hold", {0, 0, 0, 0, 0, 0}, {kRahmen + 1, 0, 0, 0, 0, 0}, false},
        {"the largest of amounts", {0, 0, 0, 0, 0, 0}, {INT64_MAX, INT64_MIN, 0, 0, 0, 0}, false},
        {"at the books' edge", {kRahmen, 0, 0, 0, 0, 0}, {0, 0, 0, 0, kRahmen, 0}, true},
    };
    for (const auto& fall : faelle) {
        buecher.SetBudgets(fall.vorher);
        Budgets gesendet = fall.gesendet;
        Befehl(B::BudgetsSetzen, gesendet);
        EXPECT_EQ(buecher.GetBudgets(), fall.genommen ? fall.gesendet : fall.vorher) << fall.was;
    }

    const Budgets vorher{1000, 2000, 300, 400, 500, 600};
    buecher.SetBudgets(vorher);
    for (const auto ziel : {SBudgetAufstockungBefehl::Ziel::Bau, SBudgetAufstockungBefehl::Ziel::Mannschaft}) {
        SBudgetAufstockungBefehl auftrag{.m_u32Betrag = 1'000'000, .m_eZiel = ziel};
        Befehl(B::BudgetAufstocken, auftrag);
    }
    EXPECT_EQ(buecher.GetBudgets(), vorher);
    for (const std::int8_t aenderung : {std::int8_t{127}, std::int8_t{-128}, std::int8_t{1}}) {
        std::int8_t gesendet = aenderung;
        Befehl(B::Vorstandsvertrauen, gesendet);
        EXPECT_EQ(verein->GetVorstandsvertrauen(), 60) << int{aenderung};
    }
}

TEST_F(VereinTest, ABudgetStatusTakesFiveSignedBitsAndThreeBitsOfValue) {
    CVereinskapital& buecher = Buecher();
    for (const auto& [roh, schluessel] : {std::pair{31u, -1}, std::pair{16u, -16}, std::pair{34u, 2}}) {
        SBudgetStatusBefehl status{.m_u32Budget = roh, .m_u8Status = 9};
        Befehl(B::BudgetAnfrageStatus, status);
        EXPECT_EQ(buecher.GetBudgetAnfrageStatus(static_cast<BudgetTyp>(schluessel)), 1) << roh;
    }
}

TEST_F(VereinTest, AStadiumSharedByBothTeamsCountsOneWeekAWeek) {
    CStadion* const stadion = CStadion::Create();
    stadion->SetVerein(verein->GetId());
    verein->SetStadionId(stadion->GetId());
    SStadionBlock& block = stadion->GetBlock(0);
    block.m_u8ImBau = 1;
    block.m_u8Bauwochen = 3;
    verein->Wochenverarbeitung(Heute());
    EXPECT_EQ(stadion->GetBlock(0).m_u8Bauwochen, 2);
    EXPECT_EQ(stadion->GetBlock(0).m_u8ImBau, 1);
    Verwaltung<CStadion>().Clear();
}

TEST_F(VereinTest, AScoutWithoutSpeedReportsTheSameDayAndARecallEndsHisOrder) {
    Buecher();
    CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
    scout->SetVereinId(verein->GetId());
    const CVereinsbestandteileUser& teile = *GetVereinsbestandteileUser(verein);
    SSuchkriterien suche{.m_u32Region = 10, .m_iLaenderTyp = 3, .m_iScoutId = scout->GetId()};
    Befehl(B::Spielersuche, suche);
    const SScoutbericht* bericht = teile.GetScoutbericht(scout->GetId());
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->m_iStartTag, static_cast<std::int32_t>(Heute().GetJulianisch()));
    EXPECT_EQ(bericht->m_u8MinTage, 0);
    EXPECT_EQ(bericht->m_u8MaxTage, 0);
    EXPECT_EQ(bericht->m_iRegion, 10);
    EXPECT_EQ(bericht->m_iZiel, 3);
    EXPECT_EQ(scout->GetAufgabe(), static_cast<Aufgabe>(31));

    const std::int32_t spielerId = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId();
    SBeobachtungsAuftrag sondierung{.m_iSpielerId = spielerId, .m_iScoutId = scout->GetId(), .m_u8Wochen = 2};
    Befehl(B::Transfervorbereitung, sondierung);
    EXPECT_EQ(teile.GetScoutbericht(scout->GetId())->m_u8MinTage, 14);
    EXPECT_EQ(teile.GetScoutbericht(scout->GetId())->m_u8MaxTage, 14);
    ASSERT_NE(teile.GetScoutauftrag(spielerId), nullptr);
    EXPECT_EQ(teile.GetScoutauftrag(spielerId)->m_eStatus, Transferbereitschaft::WirdErkundet);

    SSpielerAuftrag rueckruf{.m_iSpielerId = -1, .m_iScoutId = scout->GetId()};
    Befehl(B::ScoutZurueckrufen, rueckruf);
    EXPECT_EQ(scout->GetAufgabe(), Aufgabe::ScoutZurueckgerufen);
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CSpieler>().Clear();
}

// An observation and a sounding-out name their player by his ID. A number that names nobody, or one that the registry
// takes for a place among the players, sends no scout, keeps his order before and leaves no mark in the list of the
// players being sounded out, which a front end could otherwise fill without end.
TEST_F(VereinTest, AScoutIsSentOnlyAfterAPlayerNamedByHisId) {
    Buecher();
    const CVereinsbestandteileUser& teile = *GetVereinsbestandteileUser(verein);
    const std::int32_t spielerId = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId();
    const std::int32_t platz = 0;
    ASSERT_NE(spielerId, platz);
    ASSERT_NE(Finde<CSpieler>(platz), nullptr) << "the registry no longer reads a small number as a place";
    const struct {
        B befehl;
        std::int32_t ziel;
        bool geschickt;
    } faelle[] = {
        {B::Spielerbeobachtung, spielerId, true},   {B::Spielerbeobachtung, platz, false},
        {B::Spielerbeobachtung, 77, false},         {B::Intensivbeobachtung, spielerId, true},
        {B::Intensivbeobachtung, platz, false},     {B::Intensivbeobachtung, -1, false},
        {B::Transfervorbereitung, spielerId, true}, {B::Transfervorbereitung, platz, false},
        {B::Transfervorbereitung, 77, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(fall.befehl) << ", player " << fall.ziel);
        CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        scout->SetVereinId(verein->GetId());
        if (fall.befehl == B::Transfervorbereitung) {
            SBeobachtungsAuftrag auftrag{.m_iSpielerId = fall.ziel, .m_iScoutId = scout->GetId(), .m_u8Wochen = 2};
            Befehl(fall.befehl, auftrag);
            EXPECT_EQ(teile.GetScoutauftrag(fall.ziel) != nullptr, fall.geschickt);
        } else {
            SSpielerAuftrag auftrag{.m_iSpielerId = fall.ziel, .m_iScoutId = scout->GetId()};
            Befehl(fall.befehl, auftrag);
        }
        EXPECT_EQ(teile.GetScoutbericht(scout->GetId()) != nullptr, fall.geschickt);
        EXPECT_EQ(scout->GetAufgabe() != Aufgabe::Keine, fall.geschickt);
    }
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CSpieler>().Clear();
}

TEST_F(VereinTest, APlayerMovesBetweenTheClubsTeamsAndNoOtherJoins) {
    CKader* const profis = verein->ErzeugeKader(KaderTyp::Profis);
    CKader* const amateure = verein->ErzeugeKader(KaderTyp::Amateure);
    CSpieler* const eigener = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    CSpieler* const fremder = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    amateure->AddSpieler(eigener, true);
    eigener->SetMotivation(80);
    eigener->SetForm(100);
    std::int32_t id = eigener->GetId();
    Befehl(B::SpielerZuProfis, id);
    EXPECT_TRUE(profis->EnthaeltSpieler(id));
    EXPECT_FALSE(amateure->EnthaeltSpieler(id));
    EXPECT_EQ(eigener->GetTeamId(), profis->GetId());
    // A move within the club, not to a new one: his form follows his grades (none yet, which count as 350), and
    // his motivation is his own still.
    EXPECT_EQ(eigener->GetForm(), 90);
    EXPECT_EQ(eigener->GetMotivation(), 80);
    Befehl(B::SpielerZuProfis, id);
    EXPECT_EQ(profis->GetAnzahlSpieler(), 1);

    id = fremder->GetId();
    Befehl(B::SpielerZuAmateuren, id);
    EXPECT_FALSE(amateure->EnthaeltSpieler(id));
    Verwaltung<CKader>().Clear();
    Verwaltung<CSpieler>().Clear();
}

// The manager sends a player of his first team down to the amateurs only where the game's own check finds no reason
// against it: not into a squad of 30, not out of a first team of 18 or fewer, not its captain, not on a contract with
// it of fewer than 185 days. A youth player leaves no first team and goes down all the same.
TEST_F(VereinTest, AFirstTeamPlayerGoesDownToTheAmateursOnlyWhereTheCheckAllowsIt) {
    enum class Grund {
        Keiner,
        AmateureVoll,
        ProfisKnapp,
        Kapitaen,
        VertragZuNeu,
        Jugendspieler
    };
    struct SFall {
        const char* name;
        Grund grund;
        bool geht;
    };
    const SFall faelle[] = {
        {"nothing against it", Grund::Keiner, true},
        {"30 amateurs already", Grund::AmateureVoll, false},
        {"a first team of 18", Grund::ProfisKnapp, false},
        {"the captain", Grund::Kapitaen, false},
        {"a first-team contract of today", Grund::VertragZuNeu, false},
        {"a youth player, the first team of 18", Grund::Jugendspieler, true},
    };
    const auto neuer = [] { return Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>()); };
    for (const SFall& fall : faelle) {
        for (const bool verschieben : {false, true}) {
            SCOPED_TRACE(testing::Message() << fall.name << (verschieben ? ", moved" : ", sent down"));
            CTeam* const profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
            CKader* const amateure = verein->ErzeugeKader(KaderTyp::Amateure);
            CKader* const jugend = verein->ErzeugeKader(KaderTyp::AJugend);
            const bool knapp = fall.grund == Grund::ProfisKnapp || fall.grund == Grund::Jugendspieler;
            for (int i = 0; i < (knapp ? 18 : 19); ++i) profis->AddSpieler(neuer(), true);
            if (fall.grund == Grund::AmateureVoll)
                for (int i = 0; i < 30; ++i) amateure->AddSpieler(neuer(), true);
            CSpieler* const spieler = fall.grund == Grund::Jugendspieler ? neuer() : profis->Spieler().front();
            if (fall.grund == Grund::Jugendspieler) jugend->AddSpieler(spieler, true);
            if (fall.grund == Grund::Kapitaen) profis->SetKapitaen(spieler->GetId());
            if (fall.grund == Grund::VertragZuNeu)
                spieler->SetVertragHauptId(spieler->CreateVertrag(0, profis->GetId(), Heute(), 0, 0, 3)->GetId());

            std::int32_t id = spieler->GetId();
            if (verschieben) {
                SVerschiebeBefehl befehl{.m_iSpielerId = id, .m_iZiel = Zahl(KaderTyp::Amateure)};
                Befehl(B::SpielerVerschieben, befehl);
            } else {
                Befehl(B::SpielerZuAmateuren, id);
            }
            EXPECT_EQ(amateure->EnthaeltSpieler(id), fall.geht);
            EXPECT_EQ(profis->EnthaeltSpieler(id) || jugend->EnthaeltSpieler(id), !fall.geht);
            Verwaltung<CSpielerVertrag>().Clear();
            Verwaltung<CSpieler>().Clear();
            Verwaltung<CKader>().Clear();
        }
    }
}

// The move names its player by his ID: a number that the registry takes for a place among the players moves nobody,
// not the club's own player who happens to stand there.
TEST_F(VereinTest, AMoveToTheYouthNamesItsPlayerByHisId) {
    CKader* const amateure = verein->ErzeugeKader(KaderTyp::Amateure);
    CKader* const jugend = verein->ErzeugeKader(KaderTyp::AJugend);
    CSpieler* const eigener = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    amateure->AddSpieler(eigener, true);
    const std::int32_t platz = 0;
    ASSERT_NE(eigener->GetId(), platz);
    ASSERT_EQ(Finde<CSpieler>(platz), eigener) << "the registry no longer reads a small number as a place";
    for (const auto& [ziel, verschoben] : {std::pair{platz, false}, std::pair{eigener->GetId(), true}}) {
        SVerschiebeBefehl befehl{.m_iSpielerId = ziel, .m_iZiel = Zahl(KaderTyp::AJugend)};
        Befehl(B::SpielerVerschieben, befehl);
        EXPECT_EQ(jugend->EnthaeltSpieler(eigener->GetId()), verschoben) << ziel;
        EXPECT_NE(amateure->EnthaeltSpieler(eigener->GetId()), verschoben) << ziel;
    }
    Verwaltung<CKader>().Clear();
    Verwaltung<CSpieler>().Clear();
}

// An offence on the club's disciplinary list and a suspension within the club are the club's: a move to its other
// team keeps them; his release, a move to another club or the club passing to the computer, which keeps no list and
// counts no manager's week, ends them.
TEST_F(VereinTest, AClubsOffenceAndSuspensionOfAPlayerEndWhenHeLeavesItOrItPassesToTheComputer) {
    enum class Weg {
        ZuDenAmateuren,
        PerBefehlZuDenAmateuren,
        Freigegeben,
        ZuEinemAnderenVerein,
        VereinAnDenComputer
    };
    for (const auto& [weg, bleibt] : {std::pair{Weg::ZuDenAmateuren, 3},
                                      {Weg::PerBefehlZuDenAmateuren, 3},
                                      {Weg::Freigegeben, 0},
                                      {Weg::ZuEinemAnderenVerein, 0},
                                      {Weg::VereinAnDenComputer, 0}}) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(weg));
        CKader* const profis = verein->ErzeugeKader(KaderTyp::Profis);
        CKader* const amateure = verein->ErzeugeKader(KaderTyp::Amateure);
        CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        CKader* const fremd = anderer->ErzeugeKader(KaderTyp::Profis);
        verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
        CSpieler* const spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        profis->AddSpieler(spieler);
        // A first team that can spare him for the amateurs.
        for (int i = 0; i < 18; ++i) profis->AddSpieler(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>()));
        spieler->Disziplinarstrafe(1, 5, 0);
        spieler->SetWochenInterneSperre(3);

        std::int32_t id = spieler->GetId();
        switch (weg) {
        case Weg::ZuDenAmateuren: verein->VerschiebeSpieler(spieler, KaderTyp::Amateure); break;
        case Weg::PerBefehlZuDenAmateuren: Befehl(B::SpielerZuAmateuren, id); break;
        case Weg::Freigegeben: profis->RemoveSpieler(spieler); break;
        case Weg::ZuEinemAnderenVerein: fremd->AddSpieler(spieler); break;
        case Weg::VereinAnDenComputer: verein->SetComputer(true); break;
        }
        if (weg == Weg::ZuDenAmateuren || weg == Weg::PerBefehlZuDenAmateuren) {
            ASSERT_TRUE(amateure->EnthaeltSpieler(id));
        }
        EXPECT_EQ(spieler->GetWochenInterneSperre(), bleibt);
        EXPECT_EQ(spieler->GetSperrSpiele(-1, SpielTyp::Liga), bleibt);
        EXPECT_EQ(spieler->GetDisziplinarVerstoss() != nullptr, bleibt != 0) << "the offence on the club's list";
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Remove(anderer->GetId());
    }
}

TEST_F(VereinTest, TheGeneralMeetingFallsOnAMondayWednesdayOrFridayInMayOfTheSeason) {
    CTeam* const team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>())->AddTeam(team);
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Jahreshauptversammlung);

    verein->PlaneJahreshauptversammlung();
    const CDatum& termin = *verein->GetDatumJahreshauptversammlung();
    // A season that begins in August 2006 ends in 2007.
    EXPECT_EQ(termin.GetJahr(), 2007);
    EXPECT_EQ(termin.GetMonat(), 5);
    EXPECT_LE(termin.GetTag(), 30);
    EXPECT_EQ(termin.GetOrdnung(), 8);
    EXPECT_TRUE(termin.GetWochentag() == MONTAG || termin.GetWochentag() == MITTWOCH ||
                termin.GetWochentag() == FREITAG);
    // The meeting is queued for that day, not refused as a date that has passed.
    EXPECT_EQ(ereignisse.GetEreignisseVonTyp(EreignisTyp::Jahreshauptversammlung).size(), 1u);

    ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Jahreshauptversammlung);
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
}

// A physiotherapist of competence 6 expects 40000 at 90 to 110 percent (one draw of 21), divided by the class of his
// club's league (its level + 1, 5 without one), rounded once: below 10000 to 1000, below 30000 to 3000, else to 6000.
TEST_F(VereinTest, AHiredStaffMemberIsPaidWhatHeExpectsOfAClubOfItsLeaguesClass) {
    struct SStufe {
        int stufe; // -1: no league
        // The salary for each spread draw from 0 to 20, worked out by hand: {last draw, salary}, ...
        std::vector<std::pair<std::uint32_t, std::int32_t>> gehalt;
    };
    const std::vector<SStufe> faelle = {
        {0, {{7, 36000}, {20, 42000}}},                        // 36000-38800 and 39200-44000
        {1, {{7, 18000}, {20, 21000}}},                        // 18000-19400 and 19600-22000
        {2, {{11, 12000}, {20, 15000}}},                       // 12000-13466 and 13600-14666
        {3, {{4, 9000}, {9, 10000}, {14, 9000}, {20, 12000}}}, // 9000-9400, 9500-9900, 10000-10400, 10500-11000
        {-1, {{3, 7000}, {16, 8000}, {20, 9000}}},             // 7200-7440, 7520-8480, 8560-8800
    };
    for (const SStufe& fall : faelle) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        CTeam* const profis = CTeam::Aus(club->ErzeugeKader(KaderTyp::Profis));
        if (fall.stufe >= 0) {
            SDBLiga datensatz;
            datensatz.m_u8Stufe = static_cast<std::uint8_t>(fall.stufe);
            CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
            liga->InitAusDatenbank(datensatz);
            liga->AddTeam(profis);
        }
        std::set<std::int32_t> gesehen;
        for (int einstellung = 0; einstellung < 60; ++einstellung) {
            CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
            // What the job market shows of him is a free man's, a top club's expectation.
            physio->SetGehaltsVorstellung(42000);
            CRandom vorher = *GetRandom();
            const auto zug = static_cast<std::uint32_t>(vorher.Rand() % 21);
            club->AddAngestellten(physio);
            const auto stufe = std::ranges::find_if(fall.gehalt, [&](const auto& g) { return zug <= g.first; });
            EXPECT_EQ(physio->GetGehalt(), stufe->second) << "level " << fall.stufe << ", draw " << zug;
            EXPECT_EQ(physio->GetGehaltsVorstellung(), physio->GetGehalt());
            gesehen.insert(physio->GetGehalt());
            club->EntferneAngestellten(physio, false);
        }
        std::set<std::int32_t> moeglich;
        for (const auto& g : fall.gehalt) moeglich.insert(g.second);
        EXPECT_EQ(gesehen, moeglich) << "level " << fall.stufe;

        // One whom a manager chose from the job market is paid what it showed him, at once or at the season's end.
        auto teile = std::make_unique<CVereinsbestandteileUser>();
        teile->SetVereinId(club->GetId());
        CVereinsbestandteileUser* const manager = Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile));
        club->SetVereinsbestandteileUserId(manager->GetId());
        for (const auto befehl :
             {VereinsbestandteileBefehl::SofortEinstellen, VereinsbestandteileBefehl::ZumSaisonendeEinstellen}) {
            CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
            physio->SetGehaltsVorstellung(42000);
            std::int32_t id = physio->GetId();
            manager->HandleBefehl(befehl, CBefehlsDaten(&id, sizeof id));
            if (befehl == VereinsbestandteileBefehl::ZumSaisonendeEinstellen) manager->Saisonende();
            EXPECT_EQ(club->FindAngestellter(AufgabenTyp::Physiotherapeut), physio) << "level " << fall.stufe;
            EXPECT_EQ(physio->GetGehalt(), 42000) << "level " << fall.stufe;
            EXPECT_EQ(physio->GetGehaltsVorstellung(), 42000);
            club->EntferneAngestellten(physio, false);
        }
    }
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CAngestellte>().Clear();
}

// Back on the market a physiotherapist of competence 6 expects 40000 at 90 to 110 percent, rounded to 6000 without a
// club's class: 36000 for the spread draws 0 to 7, 42000 for 8 to 20.
TEST_F(VereinTest, AStaffMemberWhoLeavesAClubExpectsAFreeMansSalaryOnTheMarketAgain) {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    const auto neuerVerein = [&](int stufe) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        club->SetLandId(land->GetId());
        CTeam* const profis = CTeam::Aus(club->ErzeugeKader(KaderTyp::Profis));
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->InitAusDatenbank(datensatz);
        liga->AddTeam(profis);
        return club;
    };
    CVerein* const vierte = neuerVerein(3);
    CVerein* const managerverein = neuerVerein(3);
    auto teile = std::make_unique<CVereinsbestandteileUser>();
    teile->SetVereinId(managerverein->GetId());
    CVereinsbestandteileUser* const manager = Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile));
    managerverein->SetVereinsbestandteileUserId(manager->GetId());

    std::set<std::int32_t> gesehen;
    for (int einstellung = 0; einstellung < 40; ++einstellung) {
        CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
        physio->SetLandId(land->GetId());
        vierte->AddAngestellten(physio);
        ASSERT_LE(physio->GetGehaltsVorstellung(), 12000) << "a fourth-level club's figure";

        CRandom vorher = *GetRandom();
        const auto zug = vorher.Rand() % 21;
        ASSERT_TRUE(vierte->EntferneAngestellten(physio, false));
        const std::int32_t frei = zug <= 7 ? 36000 : 42000;
        EXPECT_EQ(physio->GetGehaltsVorstellung(), frei) << "draw " << zug;
        gesehen.insert(physio->GetGehaltsVorstellung());

        // A manager who hires him from the market pays the figure it shows.
        std::int32_t id = physio->GetId();
        manager->HandleBefehl(VereinsbestandteileBefehl::SofortEinstellen, CBefehlsDaten(&id, sizeof id));
        ASSERT_EQ(managerverein->FindAngestellter(AufgabenTyp::Physiotherapeut), physio);
        EXPECT_EQ(physio->GetGehalt(), frei);
        // A manager's dismissal sends him back as well, where he thinks again.
        ASSERT_TRUE(managerverein->EntferneAngestellten(physio, false));
        EXPECT_GE(physio->GetGehaltsVorstellung(), 36000);
    }
    EXPECT_EQ(gesehen, (std::set<std::int32_t>{36000, 42000}));
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CLand>().Clear();
}

namespace {

/// A club of a new country whose first team plays in a league of the second level.
struct SZweitligist {
    CLand* land;
    CVerein* club;
    CTeam* profis;
    CLiga* liga;
};

SZweitligist ZweitligistEinesLandes() {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    club->SetLandId(land->GetId());
    CTeam* const profis = CTeam::Aus(club->ErzeugeKader(KaderTyp::Profis));
    SDBLiga datensatz;
    datensatz.m_u8Stufe = 2;
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    liga->InitAusDatenbank(datensatz);
    liga->AddTeam(profis);
    return {land, club, profis, liga};
}

} // namespace

// The market keeps a managing director as a manager; the post he leaves is still the managing director's, whether
// he goes by himself, with a successor, or at the season's end on his manager's notice.
TEST_F(VereinTest, AManagingDirectorWhoLeavesEmptiesHisOwnPostAndNotTheManagers) {
    using enum AufgabenTyp;
    enum class Weg {
        Allein,
        MitNachfolger,
        ZumSaisonende
    };
    for (const Weg weg : {Weg::Allein, Weg::MitNachfolger, Weg::ZumSaisonende}) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(weg));
        const auto [land, club, profis, liga] = ZweitligistEinesLandes();
        CAngestellte* const manager = ErzeugeAngestellten(Manager, land, 6);
        CAngestellte* const direktor = ErzeugeAngestellten(Geschaeftsfuehrer, land, 6);
        club->AddAngestellten(manager);
        club->AddAngestellten(direktor);
        ASSERT_EQ(club->FindAngestellter(Geschaeftsfuehrer), direktor);
        ASSERT_EQ(club->FindAngestellter(Manager), manager);

        if (weg == Weg::ZumSaisonende) {
            auto teile = std::make_unique<CVereinsbestandteileUser>();
            teile->SetVereinId(club->GetId());
            CVereinsbestandteileUser* const user = Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile));
            club->SetVereinsbestandteileUserId(user->GetId());
            club->SetComputer(false);
            std::int32_t id = direktor->GetId();
            user->HandleBefehl(VereinsbestandteileBefehl::ZumSaisonendeEntlassen, CBefehlsDaten(&id, sizeof id));
            ASSERT_EQ(user->GetEntlassungen(), std::vector<std::int32_t>{id});
            user->Saisonende();
        } else {
            ASSERT_TRUE(club->EntferneAngestellten(direktor, weg == Weg::MitNachfolger));
        }
        EXPECT_EQ(club->FindAngestellter(Manager), manager);
        EXPECT_EQ(direktor->GetVereinId(), -1) << "he is on the market";
        const CAngestellte* const nachfolger = club->FindAngestellter(Geschaeftsfuehrer);
        EXPECT_NE(nachfolger, direktor);
        // Alone he leaves the post empty; a successor, or the manager's club at the season's end, fills it.
        EXPECT_EQ(nachfolger != nullptr, weg != Weg::Allein);
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CAngestellte>().Clear();
        Verwaltung<CLand>().Clear();
    }
}

// A man on a manager's list for the season's end is no club's yet: he may be named on a second manager's list, and
// the candidates released go back to the market, where any club may hire him. The season's end takes him on only while
// no club employs him, so that he is never on two clubs' staff.
TEST_F(VereinTest, TheSeasonsEndHiresOnlyAManWhomNoClubHasTakenMeanwhile) {
    enum class Weg {
        ZweiteListe,
        VomMarkt,
        SchonEingestellt
    };
    for (const Weg weg : {Weg::ZweiteListe, Weg::VomMarkt, Weg::SchonEingestellt}) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(weg));
        const auto managerverein = [] {
            CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
            auto teile = std::make_unique<CVereinsbestandteileUser>();
            teile->SetVereinId(club->GetId());
            club->SetVereinsbestandteileUserId(
                Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile))->GetId());
            return club;
        };
        CVerein* const erster = managerverein();
        CVerein* const zweiter = managerverein();
        CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(erster);
        CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
        std::int32_t id = physio->GetId();
        teile->HandleBefehl(VereinsbestandteileBefehl::ZumSaisonendeEinstellen, CBefehlsDaten(&id, sizeof id));
        ASSERT_EQ(teile->GetEinstellungen(), std::vector<std::int32_t>{id});

        CVerein* besitzer = zweiter;
        switch (weg) {
        case Weg::ZweiteListe:
            // The other manager's season ends first.
            GetVereinsbestandteileUser(zweiter)->HandleBefehl(VereinsbestandteileBefehl::ZumSaisonendeEinstellen,
                                                              CBefehlsDaten(&id, sizeof id));
            GetVereinsbestandteileUser(zweiter)->Saisonende();
            break;
        case Weg::VomMarkt:
            teile->HandleBefehl(VereinsbestandteileBefehl::KandidatenFreigeben, {});
            zweiter->AddAngestellten(physio);
            break;
        case Weg::SchonEingestellt:
            erster->AddAngestellten(physio);
            besitzer = erster;
            break;
        }
        ASSERT_EQ(physio->GetVereinId(), besitzer->GetId());
        teile->Saisonende();
        EXPECT_EQ(physio->GetVereinId(), besitzer->GetId());
        EXPECT_EQ(besitzer->FindAngestellter(AufgabenTyp::Physiotherapeut), physio);
        EXPECT_EQ(erster->HatAngestellten(physio), besitzer == erster);
        EXPECT_EQ(zweiter->HatAngestellten(physio), besitzer == zweiter);
        EXPECT_TRUE(teile->GetEinstellungen().empty());
        Verwaltung<CVereinsbestandteileUser>().Clear();
        Verwaltung<CAngestellte>().Clear();
    }
}

// The candidates released go back to the market once each, and only while no club employs them: a second release
// listed a free man twice, and one whom a club had taken meanwhile was set free while that club still held him.
TEST_F(VereinTest, ReleasedCandidatesGoBackToTheMarketOnceAndOnlyWhileFree) {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    auto neu = std::make_unique<CVereinsbestandteileUser>();
    neu->SetVereinId(verein->GetId());
    CVereinsbestandteileUser* const teile = Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(neu));
    verein->SetVereinsbestandteileUserId(teile->GetId());
    CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, land, 6);
    CAngestellte* const psychologe = ErzeugeAngestellten(AufgabenTyp::Psychologe, land, 6);
    for (CAngestellte* kandidat : {physio, psychologe}) {
        land->AddFreierAngestellter(kandidat);
        std::int32_t id = kandidat->GetId();
        teile->HandleBefehl(VereinsbestandteileBefehl::ZumSaisonendeEinstellen, CBefehlsDaten(&id, sizeof id));
    }
    const auto amMarkt = [&](const CAngestellte* a) {
        return std::ranges::count(land->GetFreieAngestellteIds(), a->GetId());
    };
    ASSERT_EQ(amMarkt(physio) + amMarkt(psychologe), 0);

    teile->HandleBefehl(VereinsbestandteileBefehl::KandidatenFreigeben, {});
    EXPECT_EQ(amMarkt(physio), 1);
    anderer->AddAngestellten(psychologe);
    ASSERT_EQ(amMarkt(psychologe), 0);
    teile->HandleBefehl(VereinsbestandteileBefehl::KandidatenFreigeben, {});
    EXPECT_EQ(amMarkt(physio), 1);
    EXPECT_EQ(amMarkt(psychologe), 0);
    EXPECT_EQ(psychologe->GetVereinId(), anderer->GetId());
    EXPECT_TRUE(anderer->HatAngestellten(psychologe));
    Verwaltung<CVereinsbestandteileUser>().Clear();
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CLand>().Clear();
}

// A sacked coach goes back to his country's market, where the board looking for his successor finds him; it never
// takes him back, not even when he is the only free coach.
TEST_F(VereinTest, ABoardNeverHiresTheCoachItHasJustSacked) {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    verein->SetLandId(land->GetId());
    const std::int32_t niveau = verein->GetAngestelltenNiveau(AufgabenTyp::Trainer);
    const auto leereMarkt = [land] {
        std::vector<CAngestellte*> frei;
        land->GetFreieAngestellte(frei, AufgabenTyp::Trainer);
        for (const CAngestellte* f : frei) land->RemoveFreierAngestellter(f->GetId());
    };
    // Many dismissals, so that the board looks both at home and in the neighbouring countries.
    for (int entlassung = 0; entlassung < 60; ++entlassung) {
        const bool mitAnderem = entlassung % 2 == 1;
        leereMarkt();
        CAngestellte* anderer = nullptr;
        if (mitAnderem) {
            // Further from the club's level than the sacked coach, whom the board would otherwise prefer.
            anderer = ErzeugeAngestellten(AufgabenTyp::Trainer, land, niveau > 1 ? niveau - 1 : niveau + 1);
            land->AddFreierAngestellter(anderer);
        }
        CAngestellte* const trainer = ErzeugeAngestellten(AufgabenTyp::Trainer, land, niveau);
        verein->AddAngestellten(trainer);
        ASSERT_TRUE(verein->EntferneAngestellten(trainer, false));
        verein->StelleNeuenTrainerEin(trainer);
        CAngestellte* const neuer = verein->FindAngestellter(AufgabenTyp::Trainer);
        ASSERT_NE(neuer, nullptr);
        EXPECT_NE(neuer, trainer) << (mitAnderem ? "with another free coach" : "alone on the market");
        // Alone, the market finds a new man, whom the board pays at its level.
        if (!mitAnderem) {
            EXPECT_EQ(neuer->GetKompetenz(), niveau);
        }
        ASSERT_TRUE(verein->EntferneAngestellten(neuer, false));
    }
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CLand>().Clear();
}

TEST_F(VereinTest, ANewOwnerTravelsInTheFullRecordForTheDeltaHasNoFieldForHim) {
    g_Sync.server = true;
    g_Sync.synchronisiert = true;
    const Bytes ohne = Geschrieben([&](CSpielstand* strom) { verein->Pack(strom); });
    verein->SetNeu(false);

    verein->SetVereinsBesitzer(7);
    const Bytes mit = Geschrieben([&](CSpielstand* strom) { verein->Pack(strom); });
    ASSERT_GE(mit.size(), 5u);
    EXPECT_EQ(mit[1], 1u << 7) << "only the owner's bit is set";
    EXPECT_EQ(mit.size(), ohne.size()) << "the bit carries no bytes";
    EXPECT_TRUE(verein->IstNeu()) << "so the next package sends the club whole";
}

TEST_F(VereinTest, TakingBackAManMarkingGivenTwiceLeavesTheOther) {
    CVereinsbestandteileUser teile;
    teile.AddPaar(7, 11);
    teile.AddPaar(8, 12);
    teile.AddPaar(7, 11);
    teile.RemovePaar(7, 11);
    const std::vector<std::pair<std::int32_t, std::int32_t>> uebrig = {{8, 12}, {7, 11}};
    EXPECT_EQ(teile.GetPaare(), uebrig);
    teile.RemovePaar(9, 9);
    EXPECT_EQ(teile.GetPaare(), uebrig);
}

TEST_F(VereinTest, AStaffMembersMonthlySalaryIsTheExactTwelfthOfHisYearsCutToAWholeUnit) {
    CVereinskapital& buecher = Buecher();
    verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
    struct SFall {
        std::int32_t gehalt;
        std::int64_t monat; // the salary / 12, cut toward zero
    };
    const SFall faelle[] = {
        {120'000, 10'000},
        {30'000'011, 2'500'000}, // 2500000.92: a float holds the salary as 30000012, a twelfth of 2500001
        {25'165'823, 2'097'151}, // 2097151.92: a float quotient rounds up to 2097152
        {2'147'483'647, 178'956'970},
        {-1'200, 0}, // no negative salary is paid
    };
    for (const SFall& fall : faelle) {
        CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
        verein->AddAngestellten(physio);
        physio->SetGehalt(fall.gehalt);
        const std::int64_t vorher =
            buecher.GetBuchbetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_ANGESTELLTE_GEHALT, physio->GetId());
        verein->ZahleGehaelter(12.0f);
        EXPECT_EQ(buecher.GetBuchbetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_ANGESTELLTE_GEHALT, physio->GetId()) -
                      vorher,
                  fall.monat)
            << fall.gehalt;
        verein->EntferneAngestellten(physio, false);
    }
}

namespace {

/// Reads a record's bytes field by field, in the widths that the stream holds them.
struct SCursor {
    const Bytes& bytes;
    std::size_t pos = 0;
    template <class T>
    T Lies() {
        T wert{};
        if (pos + sizeof wert <= bytes.size()) std::memcpy(&wert, bytes.data() + pos, sizeof wert);
        pos += sizeof wert;
        return wert;
    }
    void Ueber(std::size_t n) { pos += n; }
};

} // namespace

TEST_F(VereinTest, AManagersPartsRecordHoldsItsFieldsInTheirOrderAndWidths) {
    CVereinsbestandteileUser teile;
    teile.SetId(21);
    teile.SetImagewert(6);
    teile.SetHeimspieloption(1);
    teile.SetFanbetreuung(3);
    teile.SetAuswaertsfans(4567);
    teile.AddAufstellungsausschluss(101);
    teile.AddAufstellungsvorzug(102);
    teile.AddGescoutetenSpieler(103);
    teile.AddPaar(7, 11);
    teile.AddZuTrainingsgruppe(4, 104);
    teile.SetKartenverkaufFlag(true);
    teile.AddOption({.m_iEintrag = 5, .m_iKategorie = 2, .m_iKosten = 300, .m_u8Aktiv = 1});
    teile.SetText(9, u"ab");
    teile.SetKenntnisstufe(105, 3);
    teile.SetFinanztag(2'460'000);

    const Bytes satz = Gespeichert(teile);
    const Bytes finanzen = Gespeichert(teile.GetFinanzen());
    SCursor c{satz};
    EXPECT_EQ(c.Lies<std::uint8_t>(), 9);
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "youth camps";
    ASSERT_TRUE(std::equal(finanzen.begin(), finanzen.end(), satz.begin() + c.pos));
    c.Ueber(finanzen.size());
    EXPECT_EQ(c.Lies<std::int32_t>(), -1) << "club";
    EXPECT_EQ(c.Lies<std::int32_t>(), 21) << "id";
    EXPECT_EQ(c.Lies<std::uint16_t>(), 0) << "the two counters";
    EXPECT_EQ(c.Lies<std::int32_t>(), 6) << "image";
    EXPECT_EQ(c.Lies<std::int32_t>(), 0) << "reserved word";
    for (const std::uint16_t preis : {13, 7, 19, 9, 63}) EXPECT_EQ(c.Lies<std::uint16_t>(), preis);
    EXPECT_EQ(c.Lies<std::uint8_t>(), 1) << "home-match option";
    EXPECT_EQ(c.Lies<std::int32_t>(), 3) << "fan care";
    EXPECT_EQ(c.Lies<std::int32_t>(), 4567) << "away figure";
    EXPECT_EQ(c.Lies<std::uint8_t>(), 0);
    EXPECT_EQ(c.Lies<std::uint16_t>(), 0);
    for (const std::int32_t spieler : {101, 102, 103}) {
        EXPECT_EQ(c.Lies<std::uint32_t>(), 1u);
        EXPECT_EQ(c.Lies<std::int32_t>(), spieler);
    }
    EXPECT_EQ(c.Lies<std::uint32_t>(), 1u) << "pairs";
    EXPECT_EQ(c.Lies<std::int32_t>(), 7);
    EXPECT_EQ(c.Lies<std::int32_t>(), 11);
    EXPECT_EQ(c.Lies<std::uint8_t>(), 0) << "season-ticket percentage";
    for (int gruppe = 0; gruppe < ANZAHL_TRAININGSGRUPPEN; ++gruppe)
        c.Ueber(Gespeichert(*static_cast<CWochentrainingsplan*>(teile.GetTrainingsplan(gruppe))).size());
    for (int gruppe = 0; gruppe < 4; ++gruppe) EXPECT_EQ(c.Lies<std::uint32_t>(), 0u);
    EXPECT_EQ(c.Lies<std::uint32_t>(), 1u);
    EXPECT_EQ(c.Lies<std::int32_t>(), 104);
    const std::size_t eintraege = c.pos;
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "match-day entries";
    EXPECT_EQ(c.Lies<std::uint8_t>(), 1) << "ticket sales flag";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "bonus players";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "bonus withdrawals";
    EXPECT_EQ(c.Lies<std::int32_t>(), 0) << "fan-care total";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "front-end list";
    c.Ueber(25);
    EXPECT_EQ(c.Lies<std::uint32_t>(), 1u) << "options, 13 bytes each";
    EXPECT_EQ(c.Lies<std::int32_t>(), 5);
    EXPECT_EQ(c.Lies<std::int32_t>(), 2);
    EXPECT_EQ(c.Lies<std::int32_t>(), 300);
    EXPECT_EQ(c.Lies<std::uint8_t>(), 1);
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "staff to hire";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "staff to dismiss";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "prices by match";
    EXPECT_EQ(c.Lies<std::uint32_t>(), 1u) << "texts";
    EXPECT_EQ(c.Lies<std::int32_t>(), 9);
    EXPECT_EQ(c.Lies<std::int16_t>(), 2);
    EXPECT_EQ(c.Lies<char16_t>(), u'a');
    EXPECT_EQ(c.Lies<char16_t>(), u'b');
    EXPECT_EQ(c.Lies<std::uint32_t>(), 1u) << "knowledge levels";
    EXPECT_EQ(c.Lies<std::int32_t>(), 105);
    EXPECT_EQ(c.Lies<std::uint8_t>(), 3);
    EXPECT_EQ(c.Lies<std::uint32_t>(), 0u) << "scouting reports";
    for (const std::int32_t wert : {0, 0, -1, -1, -1, -1, -1, -1, 0}) EXPECT_EQ(c.Lies<std::int32_t>(), wert);
    for (int liste = 0; liste < 4; ++liste) EXPECT_EQ(c.Lies<std::uint32_t>(), 0u);
    EXPECT_EQ(c.Lies<std::int32_t>(), 2'460'000) << "finance day";
    EXPECT_EQ(c.pos, satz.size());

    // The network record leaves out the two ids and carries the finances in their own network form.
    Bytes erwartet(satz.begin(), satz.begin() + 5);
    const Bytes finanzenNetz = Geschrieben([&](CSpielstand* strom) { teile.GetFinanzen().Pack(strom); });
    erwartet.insert(erwartet.end(), finanzenNetz.begin(), finanzenNetz.end());
    erwartet.insert(erwartet.end(), satz.begin() + 5 + finanzen.size() + 8, satz.end());
    EXPECT_EQ(Geschrieben([&](CSpielstand* strom) { teile.Pack(strom); }), erwartet);

    // A match-day entry is stored id, date, six values, then a, b, kind, league, capacity, extra.
    Bytes mitEintrag = satz;
    Bytes eintrag;
    const auto haenge = [&](const auto& wert) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&wert);
        eintrag.insert(eintrag.end(), b, b + sizeof wert);
    };
    haenge(std::uint32_t{1});
    haenge(std::int32_t{31});
    haenge(CDatum(2006, 9, 2));
    for (const std::int32_t wert : {1, 2, 3, 4, 5, 600}) haenge(wert);
    for (const std::int32_t wert : {40, 41, 42, 43, 44, 45}) haenge(wert);
    mitEintrag.erase(mitEintrag.begin() + eintraege, mitEintrag.begin() + eintraege + 4);
    mitEintrag.insert(mitEintrag.begin() + eintraege, eintrag.begin(), eintrag.end());
    CLesestrom strom(mitEintrag);
    CVereinsbestandteileUser geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(geladen.GetAnzahlSpieltagseintraege(), 1);
    const SSpieltagseintrag& e = *geladen.GetSpieltagseintrag(0);
    EXPECT_EQ(e.m_iGegnerId, 31);
    EXPECT_EQ(e.m_Datum, CDatum(2006, 9, 2));
    EXPECT_EQ(e.m_aiVerkauft, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(e.m_iEinnahmen, 600) << "the cost booked when the match is called off";
    EXPECT_EQ(e.m_iZuschauerHeim, 40);
    EXPECT_EQ(e.m_iZuschauerGast, 41);
    EXPECT_EQ(e.m_iArt, 42);
    EXPECT_EQ(e.m_iWettbewerbId, 43);
    EXPECT_EQ(e.m_iDauerkarten, 44) << "capacity";
    EXPECT_EQ(e.m_iEinnahmenLetzterTag, 45);
    EXPECT_EQ(geladen.GetFinanztag(), 2'460'000);
}

// Every booking is a whole amount of 32 bits, and a loan or a deposit whose sums would book more is refused when it
// is taken: a record that holds one loads as damaged, for its monthly booking would take the books past what a
// savegame may hold. A peer's change record of the club, which carries the loans and deposits whole, is refused so too.
TEST_F(VereinTest, AClubRecordWhoseLoanOrDepositWouldBookBeyond32BitsLoadsAsDamaged) {
    Buecher();
    SKredit kredit{.m_fBetrag = 1234567.0f, .m_u8Monate = 12, .m_fRate = 12345.0f};
    SGeldanlage anlage{.m_fBetrag = 765432.0f, .m_u8Monate = 6, .m_fAuszahlung = 54321.0f};
    Befehl(B::Kredit, kredit);
    Befehl(B::Geldanlage, anlage);
    ASSERT_EQ(verein->GetKredite()->size(), 1u);
    ASSERT_EQ(verein->GetGeldanlagen()->size(), 1u);
    const Bytes satz = Gespeichert(*verein);
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (const float feld : {kredit.m_fBetrag, kredit.m_fRate, anlage.m_fBetrag, anlage.m_fAuszahlung}) {
        const auto stelle = std::search(satz.begin(), satz.end(), reinterpret_cast<const std::uint8_t*>(&feld),
                                        reinterpret_cast<const std::uint8_t*>(&feld) + sizeof feld);
        ASSERT_NE(stelle, satz.end()) << feld;
        for (const auto& [wert, ok] :
             {std::pair{2e9f, true}, {-2e9f, true}, {kNaN, true}, {3e9f, false}, {-3e9f, false}, {1e30f, false}}) {
            Bytes gepatcht = satz;
            std::memcpy(gepatcht.data() + (stelle - satz.begin()), &wert, sizeof wert);
            CLesestrom strom(gepatcht);
            CVerein geladen(&strom);
            EXPECT_EQ(strom.Ok(), ok) << feld << " as " << wert;
        }
    }
    const Bytes aenderung = Geschrieben([&](CSpielstand* s) { verein->Pack(s); });
    for (const float feld : {kredit.m_fBetrag, kredit.m_fRate, anlage.m_fBetrag, anlage.m_fAuszahlung}) {
        const auto stelle =
            std::search(aenderung.begin(), aenderung.end(), reinterpret_cast<const std::uint8_t*>(&feld),
                        reinterpret_cast<const std::uint8_t*>(&feld) + sizeof feld);
        ASSERT_NE(stelle, aenderung.end()) << feld << ", change";
        for (const auto& [wert, ok] : {std::pair{2e9f, true}, {kNaN, true}, {3e9f, false}, {-3e9f, false}}) {
            Bytes gepatcht = aenderung;
            std::memcpy(gepatcht.data() + (stelle - aenderung.begin()), &wert, sizeof wert);
            CLesestrom heil(satz);
            CVerein empfaenger(&heil);
            ASSERT_TRUE(heil.Ok());
            CLesestrom strom(gepatcht);
            empfaenger.Unpack(&strom);
            EXPECT_EQ(strom.Ok(), ok) << feld << " as " << wert << ", change";
        }
    }
}

// The fans travel in their club's record and are that club's: a record whose fans name another club, or none, loads
// as damaged, on a load and on a client that takes the full record into the club it knows.
TEST_F(VereinTest, AClubRecordWhoseFansNameAnotherClubLoadsAsDamaged) {
    const CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    // A club saved before it had fans writes fans of its own.
    const Bytes satz = Gespeichert(*verein);
    // The fans' record begins with its tag and its club's ID.
    std::array<std::uint8_t, 5> anfang{static_cast<std::uint8_t>(SpielstandTag::Fans)};
    const std::int32_t selbst = verein->GetId();
    std::memcpy(&anfang[1], &selbst, sizeof selbst);
    const auto stelle = std::search(satz.begin(), satz.end(), anfang.begin(), anfang.end());
    ASSERT_NE(stelle, satz.end());
    const auto idStelle = static_cast<std::size_t>(stelle - satz.begin()) + 1;

    for (const std::int32_t besitzer : {selbst, anderer->GetId(), -1}) {
        const bool ok = besitzer == selbst;
        Bytes gepatcht = satz;
        std::memcpy(&gepatcht[idStelle], &besitzer, sizeof besitzer);
        CLesestrom strom(gepatcht);
        const CVerein geladen(&strom);
        EXPECT_EQ(strom.Ok(), ok) << "fans of " << besitzer;
        if (ok) {
            EXPECT_EQ(static_cast<const CFans*>(geladen.GetFans())->GetVereinsId(), selbst);
        }

        CLesestrom heil(satz);
        CVerein bekannt(&heil);
        ASSERT_TRUE(heil.Ok());
        CLesestrom voll(gepatcht);
        bekannt.LadeVerein(&voll);
        EXPECT_EQ(voll.Ok(), ok) << "fans of " << besitzer << ", full record to a client";
    }
}

// The books in a manager's parts are his club's, and so are last season's inside them: parts whose books, or whose
// last season's books, name another club, or none, load as damaged.
TEST_F(VereinTest, ManagerPartsWhoseBooksNameAnotherClubLoadAsDamaged) {
    const CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    CVereinskapital& buecher = Buecher();
    constexpr std::int64_t kVorjahr = 3'141'592;
    constexpr std::int64_t kJetzt = 2'718'281;
    buecher.SetVermoegen(kVorjahr);
    buecher.Jahresabschluss();
    buecher.SetVermoegen(kJetzt);
    const Bytes satz = Gespeichert(*GetVereinsbestandteileUser(verein));

    // A finance record begins with its tag, its capital and its club's ID.
    const std::int32_t selbst = verein->GetId();
    const auto idStelle = [&](std::int64_t vermoegen) {
        std::array<std::uint8_t, 13> anfang{static_cast<std::uint8_t>(SpielstandTag::Vereinskapital)};
        std::memcpy(&anfang[1], &vermoegen, sizeof vermoegen);
        std::memcpy(&anfang[9], &selbst, sizeof selbst);
        const auto stelle = std::search(satz.begin(), satz.end(), anfang.begin(), anfang.end());
        EXPECT_NE(stelle, satz.end());
        return static_cast<std::size_t>(stelle - satz.begin()) + 9;
    };
    const std::size_t stellen[] = {idStelle(kJetzt), idStelle(kVorjahr)};
    ASSERT_LT(stellen[0], stellen[1]);

    for (const std::size_t stelle : stellen) {
        for (const std::int32_t besitzer : {selbst, anderer->GetId(), -1}) {
            Bytes gepatcht = satz;
            std::memcpy(&gepatcht[stelle], &besitzer, sizeof besitzer);
            CLesestrom strom(gepatcht);
            const CVereinsbestandteileUser geladen(&strom);
            EXPECT_EQ(strom.Ok(), besitzer == selbst) << "books at byte " << stelle << " of club " << besitzer;
        }
    }
}

// An instalment is part of a fee owed to the club that sold the player: a record, or a peer's change record, whose
// instalment is less than nothing or is owed by the club to itself loads as damaged.
TEST_F(VereinTest, AClubRecordOwingANegativeInstalmentOrOneToItselfLoadsAsDamaged) {
    constexpr std::int32_t kSpieler = 0x5A5A1234, kVerkaeufer = 0x4B4B5678;
    verein->AddRatenzahlung({kSpieler, kVerkaeufer, 250'000, 3});
    const Bytes satz = Gespeichert(*verein);
    const Bytes aenderung = Geschrieben([&](CSpielstand* s) { verein->Pack(s); });
    const std::int32_t selbst = verein->GetId();
    struct Fall {
        const char* name;
        std::size_t feld; // 1 the creditor, 2 the instalment
        std::int32_t wert;
        bool ok;
    };
    for (const Fall& fall : {Fall{"as stored", 2, 250'000, true}, Fall{"no money", 2, 0, true},
                             Fall{"less than nothing", 2, -1, false}, Fall{"the lowest amount", 2, INT32_MIN, false},
                             Fall{"another creditor", 1, kVerkaeufer + 1, true}, Fall{"itself", 1, selbst, false}}) {
        for (const bool paket : {false, true}) {
            Bytes gepatcht = paket ? aenderung : satz;
            const auto stelle =
                std::search(gepatcht.begin(), gepatcht.end(), reinterpret_cast<const std::uint8_t*>(&kSpieler),
                            reinterpret_cast<const std::uint8_t*>(&kSpieler) + sizeof kSpieler);
            ASSERT_NE(stelle, gepatcht.end()) << fall.name;
            std::memcpy(&*stelle + 4 * fall.feld, &fall.wert, sizeof fall.wert);
            CLesestrom strom(gepatcht);
            if (paket) {
                CLesestrom heil(satz);
                CVerein empfaenger(&heil);
                ASSERT_TRUE(heil.Ok());
                empfaenger.Unpack(&strom);
            } else {
                CVerein geladen(&strom);
            }
            EXPECT_EQ(strom.Ok(), fall.ok) << fall.name << (paket ? ", change" : "");
        }
    }
}

// The board's trust runs from 0 to 100, and the board's weekly record of a manager's club holds the trust of the weeks
// gone by: a record whose trust lies outside loads as damaged, and so does one, or a peer's change record, whose
// weekly record holds a week outside.
TEST_F(VereinTest, AClubRecordWhoseBoardTrustLiesOutsideNoneToFullLoadsAsDamaged) {
    Stadionangebot();
    verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
    for (const std::int32_t vertrauen : {77, 61}) {
        verein->SetVorstandsvertrauen(vertrauen);
        verein->WoechentlichesVorstandsvertrauen();
    }
    ASSERT_EQ(verein->GetVorstandsvertrauenVerlauf(), (std::vector<std::int32_t>{77, 61}));
    const Bytes satz = Gespeichert(*verein);
    const Bytes aenderung = Geschrieben([&](CSpielstand* s) { verein->Pack(s); });
    verein->SetVorstandsvertrauen(62);
    const Bytes anders = Gespeichert(*verein);
    ASSERT_EQ(anders.size(), satz.size());
    const auto [stelle, _] = std::mismatch(satz.begin(), satz.end(), anders.begin());
    ASSERT_NE(stelle, satz.end());
    const auto vertrauenStelle = static_cast<std::size_t>(stelle - satz.begin());
    ASSERT_EQ(satz[vertrauenStelle], 61);
    ASSERT_TRUE(std::equal(satz.begin() + static_cast<std::ptrdiff_t>(vertrauenStelle) + 1, satz.end(),
                           anders.begin() + static_cast<std::ptrdiff_t>(vertrauenStelle) + 1));

    for (const auto& [wert, ok] : {std::pair{0, true}, {100, true}, {101, false}, {255, false}}) {
        Bytes gepatcht = satz;
        gepatcht[vertrauenStelle] = static_cast<std::uint8_t>(wert);
        CLesestrom strom(gepatcht);
        const CVerein geladen(&strom);
        EXPECT_EQ(strom.Ok(), ok) << "trust " << wert;
        if (ok) {
            EXPECT_EQ(geladen.GetVorstandsvertrauen(), wert);
        }
    }

    constexpr std::array<std::int32_t, 2> kWochen{77, 61};
    const auto* const wochen = reinterpret_cast<const std::uint8_t*>(kWochen.data());
    for (const std::int32_t wert : {0, 100, 101, -1, INT32_MIN}) {
        const bool ok = wert >= 0 && wert <= 100;
        for (const bool paket : {false, true}) {
            Bytes gepatcht = paket ? aenderung : satz;
            const auto woche = std::search(gepatcht.begin(), gepatcht.end(), wochen, wochen + sizeof kWochen);
            ASSERT_NE(woche, gepatcht.end());
            std::memcpy(&*woche, &wert, sizeof wert);
            CLesestrom strom(gepatcht);
            if (paket) {
                CLesestrom heil(satz);
                CVerein empfaenger(&heil);
                ASSERT_TRUE(heil.Ok());
                empfaenger.Unpack(&strom);
            } else {
                CVerein geladen(&strom);
            }
            EXPECT_EQ(strom.Ok(), ok) << "a week of " << wert << (paket ? ", change" : "");
        }
    }
}

// A season ticket discount takes off at most the whole price; a record that holds more loads as damaged, for its
// season's ticket sale would book a negative income.
TEST_F(VereinTest, AManagersPartsRecordWithASeasonTicketDiscountAboveTheWholePriceLoadsAsDamaged) {
    CVereinsbestandteileUser teile;
    std::uint8_t prozent = 77;
    teile.HandleBefehl(VereinsbestandteileBefehl::DauerkartenProzent, CBefehlsDaten(&prozent, 1));
    ASSERT_EQ(teile.GetDauerkartenProzent(), 77);
    const Bytes satz = Gespeichert(teile);
    // Tag, camp count, finances, club and own id, two counters, image, reserved word, five prices, home-match option,
    // fan care, away fans, grounds flag, season state, four empty lists.
    const std::size_t stelle =
        1 + 4 + Gespeichert(teile.GetFinanzen()).size() + 8 + 2 + 4 + 4 + 10 + 1 + 4 + 4 + 1 + 2 + 4 * 4;
    ASSERT_EQ(satz.at(stelle), 77);
    for (const auto& [wert, ok] : {std::pair{0, true}, {100, true}, {101, false}, {255, false}}) {
        Bytes gepatcht = satz;
        gepatcht[stelle] = static_cast<std::uint8_t>(wert);
        CLesestrom strom(gepatcht);
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), ok) << wert;
        if (ok) {
            EXPECT_EQ(geladen.GetDauerkartenProzent(), wert);
        }
    }
}

namespace {

/// The record with the first (or, for `letztes`, the last) four bytes that hold `alt` set to `neu`.
Bytes MitErsetztemWort(Bytes bytes, std::int32_t alt, std::int32_t neu, bool letztes) {
    const auto* muster = reinterpret_cast<const std::uint8_t*>(&alt);
    const auto stelle = letztes ? std::find_end(bytes.begin(), bytes.end(), muster, muster + 4)
                                : std::search(bytes.begin(), bytes.end(), muster, muster + 4);
    EXPECT_NE(stelle, bytes.end());
    if (stelle != bytes.end()) std::memcpy(&*stelle, &neu, 4);
    return bytes;
}

/// Whether a manager's club parts record, or for `paket` its change record, loads.
bool TeileLaden(const Bytes& bytes, bool paket) {
    CLesestrom strom(bytes);
    CVereinsbestandteileUser geladen;
    if (paket)
        geladen.Unpack(&strom);
    else
        geladen.Load(&strom, -1);
    return strom.Ok();
}

} // namespace

// A man-marking pair names its marker and his man by their IDs: the match weighs the marked player by the strength of
// whoever the pair's first number finds. A savegame or a server's record whose pair names either of them by his place
// among the players is refused; one that names a player who has gone still loads.
TEST_F(VereinTest, AManagersPartsRecordWhoseManMarkingNamesAPlayerByHisPlaceLoadsAsDamaged) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
    CVereinsbestandteileUser teile;
    teile.AddPaar(ids[1], ids[2]);
    const Bytes satz = Gespeichert(teile);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { teile.Pack(s); });
    for (const bool paket : {false, true})
        for (const int id : {ids[1], ids[2]}) {
            SCOPED_TRACE(std::string(id == ids[1] ? "the marker" : "the marked player") +
                         (paket ? ", change record" : ""));
            const Bytes& bytes = paket ? delta : satz;
            const int platz = PlatzVon<CSpieler>(id);
            ASSERT_GE(platz, 0);
            EXPECT_TRUE(TeileLaden(bytes, paket));
            EXPECT_FALSE(TeileLaden(MitErsetztemWort(bytes, id, platz, false), paket));
            EXPECT_TRUE(TeileLaden(MitErsetztemWort(bytes, id, 1999999999, false), paket)) << "a player who has gone";
        }
    for (int id : ids) Verwaltung<CSpieler>().Remove(id);
}

// The club's lists of players and staff name each by his ID: the game and the front end look them up by what the
// lists hold. A savegame or a server's record that names one by his place among the others is refused; one that names
// somebody who has gone still loads.
TEST_F(VereinTest, AManagersPartsRecordWhoseListsNameAPlayerOrStaffMemberByHisPlaceLoadsAsDamaged) {
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
    CAngestellte* const kandidat = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, nullptr, 6);
    CAngestellte* const platzwart = ErzeugeAngestellten(AufgabenTyp::Platzwart, nullptr, 6);
    verein->AddAngestellten(platzwart);
    verein->ErzeugeKader(KaderTyp::Profis);
    CVereinsbestandteileUser teile;
    teile.SetVereinId(verein->GetId());
    teile.AddAufstellungsausschluss(ids[1]);
    teile.AddAufstellungsvorzug(ids[2]);
    teile.AddGescoutetenSpieler(ids[3]);
    teile.SperreAnfragen(ids[4]);
    teile.AddBonusspieler(ids[5]);
    teile.AddBonusspieler(ids[6]);
    teile.RemoveBonusspieler(ids[6]);
    for (const auto& [befehl, wer] : {std::pair(VereinsbestandteileBefehl::ZumSaisonendeEinstellen, kandidat),
                                      std::pair(VereinsbestandteileBefehl::ZumSaisonendeEntlassen, platzwart)}) {
        std::int32_t id = wer->GetId();
        teile.HandleBefehl(befehl, CBefehlsDaten(&id, sizeof id));
    }
    ASSERT_EQ(teile.GetEinstellungen(), std::vector<std::int32_t>{kandidat->GetId()});
    ASSERT_EQ(teile.GetEntlassungen(), std::vector<std::int32_t>{platzwart->GetId()});
    ASSERT_TRUE(teile.IstBonusspieler(ids[5]));
    const Bytes satz = Gespeichert(teile);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { teile.Pack(s); });
    const struct {
        const char* was;
        int id;
        int platz;
    } faelle[] = {
        {"excluded from the line-up", ids[1], PlatzVon<CSpieler>(ids[1])},
        {"preferred in the line-up", ids[2], PlatzVon<CSpieler>(ids[2])},
        {"on the watch list", ids[3], PlatzVon<CSpieler>(ids[3])},
        {"kept from offers", ids[4], PlatzVon<CSpieler>(ids[4])},
        {"called up", ids[5], PlatzVon<CSpieler>(ids[5])},
        {"sent back", ids[6], PlatzVon<CSpieler>(ids[6])},
        {"to be hired", kandidat->GetId(), PlatzVon<CAngestellte>(kandidat->GetId())},
        {"to be let go", platzwart->GetId(), PlatzVon<CAngestellte>(platzwart->GetId())},
    };
    for (const bool paket : {false, true})
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.was) + (paket ? ", change record" : ""));
            const Bytes& bytes = paket ? delta : satz;
            ASSERT_GE(fall.platz, 0);
            EXPECT_TRUE(TeileLaden(bytes, paket));
            EXPECT_FALSE(TeileLaden(MitErsetztemWort(bytes, fall.id, fall.platz, true), paket));
            EXPECT_TRUE(TeileLaden(MitErsetztemWort(bytes, fall.id, 1999999999, true), paket))
                << "somebody who has gone";
        }
    for (int id : ids) Verwaltung<CSpieler>().Remove(id);
}

TEST_F(VereinTest, AManagersPartsRecordWhoseYouthCampCostsLessThanNothingLoadsAsDamaged) {
    CVereinsbestandteileUser teile;
    const Bytes satz = Gespeichert(teile);
    CJugendcamp camp(1);
    const struct {
        std::int32_t unterhalt;
        bool ok;
    } faelle[] = {{1'000'000, true}, {0, false}, {-1, false}, {std::numeric_limits<std::int32_t>::min(), false}};
    for (const auto& fall : faelle) {
        Bytes campSatz = Gespeichert(camp);
        std::memcpy(campSatz.data() + 1 + 4, &fall.unterhalt, sizeof fall.unterhalt); // tag, price, running cost
        Bytes mitCamp(satz.begin(), satz.begin() + 1);
        const std::uint32_t eins = 1;
        mitCamp.insert(mitCamp.end(), reinterpret_cast<const std::uint8_t*>(&eins),
                       reinterpret_cast<const std::uint8_t*>(&eins) + sizeof eins);
        mitCamp.insert(mitCamp.end(), campSatz.begin(), campSatz.end());
        mitCamp.insert(mitCamp.end(), satz.begin() + 5, satz.end());
        CLesestrom strom(mitCamp);
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.unterhalt;
        // In August the cost is shared over the eleven months up to the season's end.
        if (fall.ok) {
            EXPECT_EQ(geladen.GetJugendcampKosten(), static_cast<std::uint64_t>(fall.unterhalt / 11));
        }
    }
}

TEST_F(VereinTest, AManagersPartsRecordWhoseYouthCampIsNotWhatItsKindMakesLoadsAsDamaged) {
    CVereinsbestandteileUser teile;
    const Bytes satz = Gespeichert(teile);
    // Kind 1 costs 1 500 000, runs at 1 000 000 and has level 10; kind 5 runs dearer than it costs; a camp of a kind
    // that is none is made with no amounts and no level.
    const struct {
        std::int32_t art, preis, unterhalt;
        std::uint8_t stufe;
        bool ok;
    } faelle[] = {
        {1, 1'500'000, 1'000'000, 10, true},
        {5, 600'000, 850'000, 6, true},
        {7, 0, 0, 0, true},
        {1, 1'500'001, 1'000'000, 10, false},
        {1, 2'000'000'000, 1'000'000, 10, false},
        {1, 1'500'000, 999'999, 10, false},
        {1, 1'500'000, 1'000'000, 11, false},
        {1, 1'500'000, 1'000'000, 255, false},
        {7, 0, 0, 100, false},
        {0, -1'000'000, 0, 0, false},
        {2, 1'500'000, 1'000'000, 10, false},
    };
    CJugendcamp camp(1);
    for (const auto& fall : faelle) {
        Bytes campSatz = Gespeichert(camp);
        // Tag, price, running cost, level with three bytes of padding, kind.
        std::memcpy(campSatz.data() + 1, &fall.preis, sizeof fall.preis);
        std::memcpy(campSatz.data() + 5, &fall.unterhalt, sizeof fall.unterhalt);
        campSatz[9] = fall.stufe;
        std::memcpy(campSatz.data() + 13, &fall.art, sizeof fall.art);
        Bytes mitCamp(satz.begin(), satz.begin() + 1);
        const std::uint32_t eins = 1;
        mitCamp.insert(mitCamp.end(), reinterpret_cast<const std::uint8_t*>(&eins),
                       reinterpret_cast<const std::uint8_t*>(&eins) + sizeof eins);
        mitCamp.insert(mitCamp.end(), campSatz.begin(), campSatz.end());
        mitCamp.insert(mitCamp.end(), satz.begin() + 5, satz.end());
        CLesestrom strom(mitCamp);
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.art << " " << fall.preis << " " << fall.unterhalt << " " << +fall.stufe;
        if (fall.ok) {
            ASSERT_EQ(geladen.GetAnzahlJugendcamps(), 1);
            const CJugendcamp* gelesen = Konkret(geladen.GetJugendcamp(0));
            EXPECT_EQ(gelesen->GetArt(), fall.art);
            EXPECT_EQ(gelesen->GetPreis(), fall.preis);
            EXPECT_EQ(gelesen->GetStufe(), fall.stufe);
        }
    }
}

TEST_F(VereinTest, AManagersPartsRecordLoadsFanCareOnlyInTheUnitsThatCanBeBought) {
    CVereinsbestandteileUser teile;
    const Bytes satz = Gespeichert(teile);
    // Tag, camp count, finances, club and own id, two counters, image, reserved word, five prices, home-match option.
    const std::size_t einheiten = 1 + 4 + Gespeichert(teile.GetFinanzen()).size() + 8 + 2 + 4 + 4 + 10 + 1;
    constexpr std::int32_t hoechstens = std::numeric_limits<std::int32_t>::max() / 20; // 20 money units each
    const struct {
        std::int32_t einheiten;
        bool ok;
    } faelle[] = {{0, true}, {5, true}, {hoechstens, true}, {hoechstens + 1, false}, {-1, false}};
    for (const auto& fall : faelle) {
        Bytes gepatcht = satz;
        std::memcpy(gepatcht.data() + einheiten, &fall.einheiten, sizeof fall.einheiten);
        CLesestrom strom(gepatcht);
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.einheiten;
        if (fall.ok) {
            EXPECT_EQ(geladen.GetFanbetreuung(), fall.einheiten);
        }
    }
}

TEST_F(VereinTest, AManagersPartsRecordLoadsOnlyTheFourLevelsOfKnowingAPlayer) {
    CVereinsbestandteileUser teile;
    constexpr std::int32_t spielerId = 0x5A5A1234;
    teile.SetKenntnisstufe(spielerId, NKenntnis::BEOBACHTET);
    const Bytes satz = Gespeichert(teile);
    // The entry of the map of levels: the player's ID, then his level.
    Bytes eintrag(5);
    std::memcpy(eintrag.data(), &spielerId, 4);
    eintrag[4] = NKenntnis::BEOBACHTET;
    const auto gefunden = std::search(satz.begin(), satz.end(), eintrag.begin(), eintrag.end());
    ASSERT_NE(gefunden, satz.end());
    const std::size_t stufe = static_cast<std::size_t>(gefunden - satz.begin()) + 4;
    for (const auto& [wert, ok] : {std::pair{1, true}, {2, true}, {4, true}, {0, false}, {5, false}, {255, false}}) {
        Bytes gepatcht = satz;
        gepatcht[stufe] = static_cast<std::uint8_t>(wert);
        CLesestrom strom(gepatcht);
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), ok) << wert;
        if (ok) {
            EXPECT_EQ(geladen.GetGespeicherteKenntnisstufe(spielerId), wert);
        }
    }
}

TEST(FanbetreuungSumme, TheSeasonsFanCareTakingsStopAtTheLargestSumTheRecordCarries) {
    CVereinsbestandteileUser teile;
    struct SFall {
        std::int64_t betrag;
        std::int32_t summe;
    };
    // About seventeen sold-out home matches of promotion tickets at the top price pass an int.
    for (const SFall fall : {SFall{2'000'000'000, 2'000'000'000}, SFall{147'483'647, INT32_MAX},
                             SFall{130'000'000, INT32_MAX}, SFall{INT32_MAX, INT32_MAX}}) {
        teile.AddFanbetreuungSumme(fall.betrag);
        EXPECT_EQ(teile.GetFanbetreuungSumme(), fall.summe) << fall.betrag;
    }
}

TEST_F(VereinTest, AClubsEstimatedAssetsStopAtTheLimitsOfTheirTypeWhateverItsTransferBalance) {
    // A club without a league and a country is worth its ground share alone, (0.8 + 0.1 x (ID mod 5)) x 50000,
    // besides its transfer balance.
    const std::int64_t anteil = 40'000 + 5'000 * (verein->GetId() % 5);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t bilanz;
        std::int64_t erwartet;
    } faelle[] = {
        {0, anteil}, {-1'000'000, anteil - 1'000'000}, {kMax, kMax}, {kMax - 10'000, kMax}, {kMin, kMin + anteil}};
    for (const auto& fall : faelle) {
        verein->SetTransferBilanz(fall.bilanz);
        EXPECT_EQ(verein->SchaetzeVermoegen(), fall.erwartet) << fall.bilanz;
        EXPECT_EQ(verein->Vereinskapital(), fall.erwartet) << fall.bilanz;
    }
}

TEST_F(VereinTest, TheSalarySumOfAClubsStaffStopsAtTheLargest32BitAmount) {
    using enum AufgabenTyp;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t trainer;
        std::int32_t cotrainer;
        std::vector<AufgabenTyp> typen;
        std::int64_t erwartet;
    } faelle[] = {
        {1'000, 2'000, {Trainer, Cotrainer}, 3'000},
        {1'000, 2'000, {Trainer, Torwarttrainer}, 1'000},
        {kMax, 1, {Trainer, Cotrainer}, kMax},
        {kMax, kMax, {Trainer, Cotrainer, Trainer}, kMax},
    };
    CAngestellte* const trainer = ErzeugeAngestellten(Trainer, nullptr, 6);
    CAngestellte* const cotrainer = ErzeugeAngestellten(Cotrainer, nullptr, 6);
    verein->AddAngestellten(trainer);
    verein->AddAngestellten(cotrainer);
    for (const auto& fall : faelle) {
        trainer->SetGehalt(fall.trainer);
        cotrainer->SetGehalt(fall.cotrainer);
        EXPECT_EQ(verein->GetGehaltssumme(fall.typen), fall.erwartet) << fall.trainer << " + " << fall.cotrainer;
    }
    Verwaltung<CAngestellte>().Clear();
}

// A post has one holder. A manager who hires for a post that is held lets its holder go as a dismissal does: at once
// with his severance, and not within the season's last 90 days; at the season's end as the staff let go then go. The
// holder goes back to the job market, where another club can hire him; taken over, he stayed the club's man whom it
// neither listed nor paid. A human manager's trainer record on the bench makes way for nobody, and the newcomer then
// stays on the market.
TEST_F(VereinTest, HiringForAHeldPostLetsItsHolderGoAsADismissalDoes) {
    using VB = VereinsbestandteileBefehl;
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    verein->SetLandId(land->GetId());
    CTeam* const profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    CVereinskapital& buecher = Buecher();
    verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
    CVereinsbestandteileUser& teile = *GetVereinsbestandteileUser(verein);
    CUser* const mensch = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    userId = mensch->GetId();
    AddUserId(userId);

    enum class Weg {
        Sofort,
        Spaet,
        Saisonende
    };
    struct SFall {
        const char* name;
        AufgabenTyp typ;
        Weg weg;
        bool menschlich; // the post is held by the trainer record of a human manager
    };
    const SFall faelle[] = {
        {"physio at once", AufgabenTyp::Physiotherapeut, Weg::Sofort, false},
        {"coach at once", AufgabenTyp::Trainer, Weg::Sofort, false},
        {"physio 89 days before the season's end", AufgabenTyp::Physiotherapeut, Weg::Spaet, false},
        {"coach at the season's end", AufgabenTyp::Trainer, Weg::Saisonende, false},
        {"physio at the season's end", AufgabenTyp::Physiotherapeut, Weg::Saisonende, false},
        {"the manager's bench at once", AufgabenTyp::Trainer, Weg::Sofort, true},
        {"the manager's bench at the season's end", AufgabenTyp::Trainer, Weg::Saisonende, true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GetLogik()->SetDatum(fall.weg == Weg::Spaet ? CDatum(2007, 4, 2) : CDatum(2006, 8, 14));
        CAngestellte* const bisher = ErzeugeAngestellten(fall.typ, nullptr, 6);
        bisher->SetLandId(land->GetId());
        verein->AddAngestellten(bisher);
        mensch->m_iTrainerId = fall.menschlich ? bisher->GetId() : -1;
        CAngestellte* const neuer = ErzeugeAngestellten(fall.typ, nullptr, 6);
        neuer->SetLandId(land->GetId());
        land->AddFreierAngestellter(neuer);
        const std::int64_t abfindung = bisher->GetRestgehalt();
        const std::int64_t vorher = buecher.GetKapital();

        std::int32_t id = neuer->GetId();
        const auto ergebnis =
            teile.HandleBefehl(fall.weg == Weg::Saisonende ? VB::ZumSaisonendeEinstellen : VB::SofortEinstellen,
                               CBefehlsDaten(&id, sizeof id));
        if (fall.weg == Weg::Saisonende) {
            EXPECT_EQ(ergebnis, Zahl(PersonalErgebnis::Erledigt));
            EXPECT_EQ(verein->FindAngestellter(fall.typ), bisher) << "he goes only at the season's end";
            teile.Saisonende();
        }
        const bool ersetzt = !fall.menschlich && fall.weg != Weg::Spaet;
        if (fall.weg != Weg::Saisonende) {
            EXPECT_EQ(ergebnis, Zahl(ersetzt                  ? PersonalErgebnis::Erledigt
                                     : fall.weg == Weg::Spaet ? PersonalErgebnis::ZuSpaet
                                                              : PersonalErgebnis::Nichts));
        }
        CAngestellte* const frei = ersetzt ? bisher : neuer;
        CAngestellte* const haelt = ersetzt ? neuer : bisher;
        EXPECT_EQ(verein->FindAngestellter(fall.typ), haelt);
        EXPECT_EQ(haelt->GetVereinId(), verein->GetId());
        EXPECT_EQ(frei->GetVereinId(), -1);
        EXPECT_TRUE(Enthaelt(land->GetFreieAngestellteIds(), frei->GetId())) << "the one who is free is on the market";
        EXPECT_FALSE(Enthaelt(land->GetFreieAngestellteIds(), haelt->GetId()));
        if (fall.typ == AufgabenTyp::Trainer) {
            EXPECT_EQ(profis->GetTrainerObjekt(), haelt);
        }
        EXPECT_EQ(buecher.GetKapital(), vorher - (ersetzt && fall.weg == Weg::Sofort ? abfindung : 0))
            << "severance is paid for the one let go at once";

        verein->EntferneAngestellten(haelt, false);
    }
    mensch->m_iTrainerId = -1;
    Verwaltung<CLand>().Clear();
}

// A fee paid off in instalments is paid once a season: the buyer books the instalment as transfer spending and the
// seller as transfer income, the seller's manager hears how many instalments were still open before this one and the
// buyer's how many are left after it, the last one in its own words, and the record leaves the list with its last
// payment. Each writes through his club's managing director, or its president where it has none.
TEST_F(VereinTest, AnInstalmentIsPaidEachSeasonStartAndTheRecordGoesWithTheLastOne) {
    using enum EMailParameterTyp;
    using P = SEMailParameter;
    struct Seite {
        CVerein* verein;
        CUser* user;
        const CAngestellte* zustaendiger;
    };
    const auto richteEin = [](CVerein* club, AufgabenTyp amt, const char16_t* vorname, const char16_t* nachname) {
        auto teile = std::make_unique<CVereinsbestandteileUser>();
        teile->SetVereinId(club->GetId());
        club->SetVereinsbestandteileUserId(Verwaltung<CVereinsbestandteileUser>().AddNew(std::move(teile))->GetId());
        CUser* const user = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
        AddUserId(user->GetId());
        user->SetVereinId(club->GetId());
        club->SetUser(user->GetId());
        club->SetzeBitsetBit(VereinsBit::IstComputer, false);
        CAngestellte* const amtstraeger = ErzeugeAngestellten(amt, nullptr, 6);
        amtstraeger->SetVorname(vorname);
        amtstraeger->SetNachname(nachname);
        club->AddAngestellten(amtstraeger);
        return Seite{club, user, amtstraeger};
    };
    const Seite kaeufer = richteEin(verein, AufgabenTyp::Geschaeftsfuehrer, u"Kai", u"Kaufmann");
    const Seite verkaeufer = richteEin(Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>()),
                                       AufgabenTyp::Praesident, u"Vera", u"Verkauf");
    constexpr std::int32_t kSpieler = 4711, kRate = 125'000, kAndererSpieler = 4712, kAndereRate = 7'000;
    verein->AddRatenzahlung({kSpieler, verkaeufer.verein->GetId(), kRate, 3});
    verein->AddRatenzahlung({kAndererSpieler, verkaeufer.verein->GetId(), kAndereRate, 2});

    // The instalment mails that came since the last look, the one about the given player among them.
    const auto neueMails = [](const CUser* user, std::size_t& gelesen) {
        std::vector<const CEMail*> mails;
        for (; gelesen < static_cast<std::size_t>(user->GetAnzahlEMails()); ++gelesen) {
            const auto* const mail = static_cast<const CEMail*>(user->GetEMail(static_cast<int>(gelesen)));
            if (mail->GetKey().starts_with("EMAIL_RATENZAHLUNG")) mails.push_back(mail);
        }
        return mails;
    };
    const auto ueber = [](const std::vector<const CEMail*>& mails, std::int32_t spieler) -> const CEMail* {
        for (const CEMail* mail : mails) {
            if (std::ranges::find(mail->GetParameterListe(), P{Spieler, spieler}) != mail->GetParameterListe().end())
                return mail;
        }
        return nullptr;
    };
    std::size_t anVerkaeufer = 0, anKaeufer = 0;
    neueMails(verkaeufer.user, anVerkaeufer);
    neueMails(kaeufer.user, anKaeufer);
    const CAngestellte* const k = kaeufer.zustaendiger;
    const CAngestellte* const v = verkaeufer.zustaendiger;
    struct Saison {
        std::int32_t offenVorher;
        const char* anVerkaeufer;
        const char* anKaeufer;
    };
    for (const Saison& saison :
         {Saison{3, "EMAIL_RATENZAHLUNG_AN_USER", "EMAIL_RATENZAHLUNG_VON_USER_NICHT_IM_KADER"},
          Saison{2, "EMAIL_RATENZAHLUNG_AN_USER", "EMAIL_RATENZAHLUNG_VON_USER_NICHT_IM_KADER"},
          Saison{1, "EMAIL_RATENZAHLUNG_AN_USER_LETZTE", "EMAIL_RATENZAHLUNG_VON_USER_LETZTE_NICHT_IM_KADER"}}) {
        SCOPED_TRACE(testing::Message() << saison.offenVorher << " open");
        const std::int64_t kaeuferVorher = GetFinanzen(verein)->GetKapital();
        const std::int64_t verkaeuferVorher = GetFinanzen(verkaeufer.verein)->GetKapital();
        // The second record, two instalments long, is paid in the first two seasons.
        const bool zweiteLaeuft = saison.offenVorher >= 2;
        verein->Saisonstart();

        const std::int64_t gezahlt = kRate + (zweiteLaeuft ? kAndereRate : 0);
        EXPECT_EQ(GetFinanzen(verein)->GetKapital(), kaeuferVorher - gezahlt);
        EXPECT_EQ(GetFinanzen(verkaeufer.verein)->GetKapital(), verkaeuferVorher + gezahlt);

        const auto anV = neueMails(verkaeufer.user, anVerkaeufer);
        const auto anK = neueMails(kaeufer.user, anKaeufer);
        EXPECT_EQ(anV.size(), zweiteLaeuft ? 2u : 1u);
        EXPECT_EQ(anK.size(), zweiteLaeuft ? 2u : 1u);
        const CEMail* const an = ueber(anV, kSpieler);
        ASSERT_NE(an, nullptr);
        EXPECT_EQ(an->GetKey(), saison.anVerkaeufer);
        EXPECT_EQ(an->GetAbsenderId(), v->GetId());
        EXPECT_TRUE(an->GetMerker());
        std::vector<P> erwartet = {{Vorname, k->GetVornameKey()},
                                   {Nachname, k->GetNachnameKey()},
                                   {Verein, verein->GetId()},
                                   {Betrag, kRate},
                                   {Spieler, kSpieler}};
        if (saison.offenVorher > 1) erwartet.push_back({Zahl, saison.offenVorher});
        erwartet.insert(erwartet.end(), {{Vorname, v->GetVornameKey()}, {Nachname, v->GetNachnameKey()}});
        EXPECT_EQ(an->GetParameterListe(), erwartet);

        const CEMail* const von = ueber(anK, kSpieler);
        ASSERT_NE(von, nullptr);
        EXPECT_EQ(von->GetKey(), saison.anKaeufer);
        EXPECT_EQ(von->GetAbsenderId(), k->GetId());
        EXPECT_TRUE(von->GetMerker());
        erwartet = {{Betrag, kRate}, {Spieler, kSpieler}};
        if (saison.offenVorher > 1) erwartet.push_back({Zahl, saison.offenVorher - 1});
        erwartet.insert(erwartet.end(), {{Vorname, k->GetVornameKey()}, {Nachname, k->GetNachnameKey()}});
        EXPECT_EQ(von->GetParameterListe(), erwartet);
        if (saison.offenVorher == 2) {
            EXPECT_EQ(ueber(anV, kAndererSpieler)->GetKey(), "EMAIL_RATENZAHLUNG_AN_USER_LETZTE");
            EXPECT_EQ(ueber(anK, kAndererSpieler)->GetKey(), "EMAIL_RATENZAHLUNG_VON_USER_LETZTE_NICHT_IM_KADER");
        }

        const std::size_t bleiben = saison.offenVorher == 3 ? 2 : saison.offenVorher == 2 ? 1 : 0;
        ASSERT_EQ(verein->GetRatenzahlungen().size(), bleiben);
        if (bleiben > 0) {
            EXPECT_EQ(verein->GetRatenzahlungen()[0].m_iSpielerId, kSpieler);
            EXPECT_EQ(verein->GetRatenzahlungen()[0].m_u8OffeneRaten, saison.offenVorher - 1);
        }
    }
    EntferneUserId(kaeufer.user->GetId());
    EntferneUserId(verkaeufer.user->GetId());
}

// A computer club whose first team changes league gives the team its new season goal, forgets its placements of the
// last five seasons and moves its manager's competence one step with the team, within 1 to 12; the coach of a
// promoted team has the promotion, to the team's new league, among his career records.
TEST_F(VereinTest, AComputerClubsFirstTeamMovingLeagueSetsItsGoalPlacementsManagerAndCoach) {
    using enum AufgabenTyp;
    struct Fall {
        bool aufstieg;
        std::int32_t kompetenz;
        std::int32_t danach;
    };
    for (const Fall& fall : {Fall{true, 6, 7}, Fall{true, 12, 12}, Fall{false, 6, 5}, Fall{false, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << (fall.aufstieg ? "promoted" : "relegated") << " at " << fall.kompetenz);
        const auto [land, club, profis, liga] = ZweitligistEinesLandes();
        CAngestellte* const manager = ErzeugeAngestellten(Manager, land, 6);
        club->AddAngestellten(manager);
        manager->SetKompetenz(fall.kompetenz);
        CAngestellte* const trainer = ErzeugeAngestellten(Trainer, land, 6);
        club->AddAngestellten(trainer);
        profis->SetTrainer(trainer);
        ASSERT_TRUE(club->IstComputer());
        const std::size_t titel = GetLogik()->GetTrainerTitel(trainer->GetId()).size();

        club->AmateurAufAbstieg(profis, fall.aufstieg);

        // Staying up after a promotion, going straight back up after a relegation.
        EXPECT_EQ(static_cast<int>(profis->GetSaisonziel()), fall.aufstieg ? 8 : 3);
        EXPECT_EQ(club->GetPlatzierungLetzteFuenfJahre(), (std::array<std::uint8_t, 5>{255, 255, 255, 255, 255}));
        EXPECT_EQ(manager->GetKompetenz(), fall.danach);
        const std::vector<STrainerTitel>& karriere = GetLogik()->GetTrainerTitel(trainer->GetId());
        ASSERT_EQ(karriere.size(), titel + (fall.aufstieg ? 1 : 0));
        if (fall.aufstieg) {
            const STrainerTitel& aufstieg = karriere.back();
            EXPECT_EQ(aufstieg.kennung, 3u << 3);
            EXPECT_EQ(aufstieg.wettbewerbId, liga->GetId());
            EXPECT_EQ(aufstieg.teamId, club->GetId());
            EXPECT_EQ(aufstieg.jahr, Heute().GetJahr());
        }
    }
}

// A club made up after a model takes a club of the asked level as its model, or any club with a first team for the
// level of every club: its colours and logo, a name of one of the nine prefixes and the model's city, an amateur team
// where the model has one, and the small default stadium of 1,000 seats and 4,500 standing places, with no second.
TEST_F(VereinTest, AClubMadeUpAfterAModelTakesAClubOfTheLevelAndOneOfTheNinePrefixes) {
    CLand* const land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    struct Vorbild {
        const char16_t* logo;
        int stufe; // -1 no league, -2 no first team
        bool amateure;
    };
    const Vorbild vorbilder[] = {
        {u"A", 2, true}, {u"B", 2, false}, {u"C", 1, true}, {u"D", -1, false}, {u"E", -2, true}};
    for (const Vorbild& vorbild : vorbilder) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        club->SetLandId(land->GetId());
        club->SetLogo(vorbild.logo);
        if (vorbild.stufe != -2) {
            CTeam* const profis = CTeam::Aus(club->ErzeugeKader(KaderTyp::Profis));
            if (vorbild.stufe >= 0) {
                SDBLiga datensatz;
                datensatz.m_u8Stufe = static_cast<std::uint8_t>(vorbild.stufe);
                CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
                liga->InitAusDatenbank(datensatz);
                liga->AddTeam(profis);
            }
        }
        if (vorbild.amateure) club->ErzeugeKader(KaderTyp::Amateure);
        land->AddVerein(club);
    }
    const std::pair<const char16_t*, const char16_t*> vorsilben[] = {
        {u"FC ", u"FC"},     {u"Fortuna ", u"Fortuna"}, {u"VfB ", u"VfB"},
        {u"1.FC ", u"1.FC"}, {u"VfL ", u"VfL"},         {u"Borussia ", u"Borussia"},
        {u"SV ", u"SV"},     {u"TSV ", u"TSV"},         {u"Kickers ", u"Kickers"}};

    for (const int stufe : {2, CVerein::BELIEBIGE_STUFE}) {
        SCOPED_TRACE(testing::Message() << "level " << stufe);
        std::set<std::u16string> modelle;
        for (int i = 0; i < 40; ++i) {
            CVerein* const neu = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
            neu->SetLandId(land->GetId());
            neu->ErzeugeNachVorlage(land, stufe);
            const auto vorbild = std::ranges::find(vorbilder, neu->GetLogo(), [](const Vorbild& v) { return v.logo; });
            ASSERT_NE(vorbild, std::end(vorbilder));
            EXPECT_TRUE(stufe == 2 ? vorbild->stufe == 2 : vorbild->stufe != -2) << "model " << Verengt(vorbild->logo);
            modelle.insert(vorbild->logo);
            // The models have no city: the name is the prefix alone, its blank included, and the short form empty.
            EXPECT_TRUE(std::ranges::any_of(vorsilben, [&](const auto& v) {
                return neu->GetName() == v.first && neu->GetAbkuerzung() == v.second;
            })) << Verengt(neu->GetName());
            EXPECT_EQ(neu->GetKurzform(), u"");
            ASSERT_NE(neu->GetProfis(), nullptr);
            EXPECT_EQ(neu->GetAmateure() != nullptr, vorbild->amateure);
            EXPECT_EQ(neu->GetLiga(), nullptr);
            ASSERT_NE(neu->GetStadionObjekt(), nullptr);
            EXPECT_EQ(neu->GetStadionObjekt()->GetKapazitaet(true), 5'500);
            EXPECT_EQ(neu->GetAmateurStadionId(), -1);
            EXPECT_TRUE(neu->IstComputer());
        }
        if (stufe == 2) {
            EXPECT_EQ(modelle, (std::set<std::u16string>{u"A", u"B"}));
        }
    }

    // For the level of every club, a first team that plays in no league makes its club a model all the same.
    CLand* const ohneLigen = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    for (const bool mitProfis : {false, true}) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        club->SetLandId(ohneLigen->GetId());
        club->SetLogo(mitProfis ? u"mit" : u"ohne");
        if (mitProfis) club->ErzeugeKader(KaderTyp::Profis);
        ohneLigen->AddVerein(club);
    }
    CVerein* const neu = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    neu->SetLandId(ohneLigen->GetId());
    neu->ErzeugeNachVorlage(ohneLigen, CVerein::BELIEBIGE_STUFE);
    EXPECT_EQ(neu->GetLogo(), u"mit");
}
