#include "clubs/Fans.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/StadionEreignisse.h"
#include "foundation/Random.h"
#include "game/EreignisVerwaltung.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <numeric>

namespace {

/// A manager's club with fans and a large open ground, and two other clubs whose teams come to visit.
struct KartenverkaufTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 2, 0));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        // Clubs have more squads than one, so a team's ID is not its club's.
        verein->ErzeugeKader(KaderTyp::Amateure);
        const std::int32_t aktion = 0;
        verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
        ASSERT_NE(verein->GetFans(), nullptr);
        teile->SetVereinId(verein->GetId());
        teile->SetHeimspieloption(1);
        CStadion* const stadion = CStadion::Create();
        stadion->SetVerein(verein->GetId());
        verein->SetStadionId(stadion->GetId());
        stadion->GetBlock(0).m_au16Plaetze[0] = 60000;
        for (CTeam*& gast : gaeste) {
            CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
            anderer->SetLandId(land->GetId());
            gast = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Profis));
        }
        Konkret(verein->GetFans())->SetErzRivale(gaeste[1]->GetVereinId());
    }
    void TearDown() override {
        Verwaltung<CStadion>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    /// Advertising points the fans gain from the last day of advance sales for a home friendly against the guests.
    int PunkteAmLetztenTag(const CTeam& gast) {
        SSpielTermin termin;
        termin.m_Datum = Heute() + 1;
        termin.m_iHeimId = team->GetId();
        termin.m_iGastId = gast.GetId();
        termin.m_eSeite = Spielort::Heim;
        team->AddTermin(termin);
        const int vorher = verein->GetFans()->GetWerbungsPunkte();
        LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(user->GetId());
        EXPECT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
        const SSpieltagseintrag* const eintrag = teile->GetSpieltagseintrag(0);
        if (!eintrag) return -1;
        const int verkauft = std::accumulate(std::begin(eintrag->m_aiVerkauft), std::end(eintrag->m_aiVerkauft), 0);
        EXPECT_LT(verkauft, 60000) << "not sold out, so no draw for a further point";
        return verein->GetFans()->GetWerbungsPunkte() - vorher;
    }

    CTeam* team = nullptr;
    std::array<CTeam*, 2> gaeste{};
};

} // namespace

TEST_F(KartenverkaufTest, TheLastSaleDayWithThePromotionOnGivesTheFansAPoint) {
    EXPECT_EQ(PunkteAmLetztenTag(*gaeste[0]), 1);
}

TEST_F(KartenverkaufTest, TheRivalClubsVisitGivesOneMorePoint) { EXPECT_EQ(PunkteAmLetztenTag(*gaeste[1]), 2); }

TEST_F(KartenverkaufTest, ADaysAdvanceSaleForALeagueHomeMatchBooksItsTicketsAsLeagueGateMoney) {
    // Without the promotion the record counts only what was sold for money.
    teile->SetHeimspieloption(0);
    SSpielTermin termin;
    termin.m_Datum = Heute() + 10;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_eArt = SpielTyp::Liga;
    termin.m_eSeite = Spielort::Heim;
    team->AddTermin(termin);
    LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(user->GetId());
    ASSERT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    const SSpieltagseintrag& eintrag = *teile->GetSpieltagseintrag(0);

    // The record counts the tickets of each category in this order.
    using enum PlatzKategorie;
    const std::array<PlatzKategorie, 5> kategorien{SitzOffen, SitzUeberdacht, StehOffen, StehUeberdacht, Loge};
    const int spieltag = static_cast<int>(termin.m_Datum.GetJulianisch());
    std::int64_t erwartet = 0;
    for (std::size_t i = 0; i < kategorien.size(); ++i)
        erwartet += static_cast<std::int64_t>(eintrag.m_aiVerkauft[i]) *
                    CStadion::GetStandardEintrittspreis(team, kategorien[i], false, spieltag);
    ASSERT_GT(erwartet, 0);
    const CVereinskapital& kapital = teile->GetFinanzen();
    EXPECT_EQ(kapital.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_KARTENVERKAUF_LIGA), erwartet);
    EXPECT_EQ(eintrag.m_iEinnahmen, erwartet);
    EXPECT_EQ(kapital.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_KARTENVERKAUF_SONSTIGES), 0);
}

// The guests' travelling supporters, that their manager's fan care counts, are part of the crowd sold so far: a guest
// who cares for more of them than the ground has sold fills it with his own, and leaves no home spectators below none.
TEST_F(KartenverkaufTest, TravellingSupportersBeyondTheCrowdSoldFillItAndLeaveNoHomeSpectatorsBelowNone) {
    CVerein* const gastverein = gaeste[0]->GetVereinObjekt();
    CVereinsbestandteileUser* const gastteile =
        Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
    gastverein->SetVereinsbestandteileUserId(gastteile->GetId());
    gastteile->AddFanbetreuung(100000);
    ASSERT_EQ(GetVereinsbestandteileUser(gastverein), gastteile);
    SSpielTermin termin;
    termin.m_Datum = Heute() + 1;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_eSeite = Spielort::Heim;
    team->AddTermin(termin);
    LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(user->GetId());
    ASSERT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    const SSpieltagseintrag& eintrag = *teile->GetSpieltagseintrag(0);
    const int gesamt =
        std::accumulate(std::begin(eintrag.m_aiVerkauft), std::end(eintrag.m_aiVerkauft), eintrag.m_iDauerkarten);
    ASSERT_GT(gesamt, 0);
    ASSERT_LT(gesamt, 100000);
    EXPECT_EQ(eintrag.m_iZuschauerGast, gesamt);
    EXPECT_EQ(eintrag.m_iZuschauerHeim, 0);
    Verwaltung<CVereinsbestandteileUser>().Remove(gastteile->GetId());
}

// The advance sales are those of the manager's own club, in his own queue: a sale that names him from another
// manager's queue, or from the main queue, sells no ticket.
TEST_F(KartenverkaufTest, TheAdvanceSaleRunsOnlyFromTheQueueOfTheManagerWhoseClubItIs) {
    SSpielTermin termin;
    termin.m_Datum = Heute() + 10;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_eArt = SpielTyp::Liga;
    termin.m_eSeite = Spielort::Heim;
    team->AddTermin(termin);
    CUser* const anderer = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(anderer->GetId());
    const CDatum heute = Heute();
    GetLogik()
        ->GetEreignisse()
        .FindeMitSerial(PlaneEreignis<CEreignisUserKartenverkaeufeBerechnen>(heute, userId))
        ->Execute();
    anderer->FindeEigenesEreignis(anderer->Plane<CEreignisUserKartenverkaeufeBerechnen>(heute, userId))->Execute();
    EXPECT_EQ(teile->GetAnzahlSpieltagseintraege(), 0);
    LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(userId);
    EXPECT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    GetLogik()->GetEreignisse().Clear();
    EntferneUserId(anderer->GetId());
}

// A record that a savegame gave may carry any counts. One whose tickets and season tickets come to the expected
// crowd or more counts the ground as sold out, however far past what an int holds: the advance sale sells nothing.
TEST_F(KartenverkaufTest, ARecordWhoseCountsComeToMoreThanAnIntHoldsSellsNothingMore) {
    CStadion* const stadion = Finde<CStadion>(verein->GetStadionId());
    ASSERT_NE(stadion, nullptr);
    const auto verkaufe = [&](const std::array<std::int32_t, 5>& verkauft, std::int32_t dauerkarten) {
        SSpieltagseintrag eintrag;
        eintrag.m_Datum = Heute() + 10;
        eintrag.m_iGegnerId = gaeste[0]->GetId();
        eintrag.m_iArt = Zahl(SpielTyp::Freundschaft);
        eintrag.m_aiVerkauft = verkauft;
        eintrag.m_iDauerkarten = dauerkarten;
        return stadion->BerechneZuschauer(SpielTyp::Freundschaft, -1, team, gaeste[0], true, false, 50.0f, &eintrag);
    };
    ASSERT_GT(verkaufe({}, 0), 0) << "an empty record sells tickets";
    constexpr std::int32_t kOben = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::array<std::int32_t, 5> verkauft;
        std::int32_t dauerkarten;
    } faelle[] = {
        {{kOben, 1, 0, 0, 0}, 0}, {{kOben, kOben, kOben, kOben, kOben}, 0}, {{0, 0, 0, 0, 1}, kOben},
        {{1, 1, 1, 1, 1}, kOben}, {{kOben / 2, 0, kOben / 2, 0, 2}, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(verkaufe(f.verkauft, f.dauerkarten), 0) << f.verkauft[0] << " " << f.dauerkarten;
}

// Tickets sold and season tickets are counts. A savegame whose record of a home match holds a negative one, which
// would sell a category beyond its places and give the match a negative crowd, is refused at its load.
TEST_F(KartenverkaufTest, ASavegameWithANegativeTicketCountIsRefused) {
    SSpielTermin termin;
    termin.m_Datum = Heute() + 10;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_eSeite = Spielort::Heim;
    teile->AddSpieltagseintrag(termin);
    SSpieltagseintrag& eintrag = *teile->GetSpieltagseintrag(0);
    const struct {
        int zaehler; ///< 0 to 4 a category, 5 the season tickets
        std::int32_t wert;
        bool geladen;
    } faelle[] = {{0, 0, true}, {2, 1000, true}, {0, -1, false}, {4, -60000, false}, {5, 0, true}, {5, -1, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.zaehler << ": " << fall.wert);
        eintrag.m_aiVerkauft = {};
        eintrag.m_iDauerkarten = 0;
        (fall.zaehler < 5 ? eintrag.m_aiVerkauft[static_cast<std::size_t>(fall.zaehler)] : eintrag.m_iDauerkarten) =
            fall.wert;
        CLesestrom strom(Gespeichert(*teile));
        CVereinsbestandteileUser geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.geladen);
    }
}

// A home match's takings in advance are 32 bits, which a savegame's record may bring to their top: a day's sale
// leaves them there instead of wrapping them to a loss.
TEST_F(KartenverkaufTest, TheTakingsOfARecordNearTheirTopStopThere) {
    teile->SetHeimspieloption(0);
    SSpielTermin termin;
    termin.m_Datum = Heute() + 10;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_eArt = SpielTyp::Liga;
    termin.m_eSeite = Spielort::Heim;
    team->AddTermin(termin);
    teile->AddSpieltagseintrag(termin);
    ASSERT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    SSpieltagseintrag& eintrag = *teile->GetSpieltagseintrag(0);
    eintrag.m_iEinnahmen = std::numeric_limits<std::int32_t>::max() - 1;
    LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(user->GetId());
    ASSERT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    ASSERT_GT(std::accumulate(std::begin(eintrag.m_aiVerkauft), std::end(eintrag.m_aiVerkauft), 0), 0) << "sold";
    EXPECT_EQ(eintrag.m_iEinnahmen, std::numeric_limits<std::int32_t>::max());
}

namespace {
/// A cup of one round: its only round is the final, which sells out its ground whatever the prices.
struct EinrundigerPokal final : CPokal {
    EinrundigerPokal() : CPokal(PokalTyp::SchweizPokal) { SetzeRundenplan(2008, {{0, {5}}}); }
};
} // namespace

// A sold-out final at the top price may take more than 32 bits hold: 65,538 places of one category at 65,535 come to
// 4,295,032,830 (with a hundred seats at 1, 4,295,032,930), half of which the cup's home club keeps. The record's
// takings stop at the top of their type, where the product wrapped in 32 bits to 65,534, and the club's account books
// the whole of its half.
TEST_F(KartenverkaufTest, ASoldOutFinalAtTheTopPriceTakesMoreThan32BitsHold) {
    teile->SetHeimspieloption(0);
    // Open standing at the top price, and a few open seats so cheap that the demand fills the ground.
    const auto preis = [&](VereinsbestandteileBefehl befehl, std::uint16_t wert) {
        teile->HandleBefehl(befehl, CBefehlsDaten(&wert, sizeof wert));
    };
    preis(VereinsbestandteileBefehl::PreisStehOffen, 65535);
    preis(VereinsbestandteileBefehl::PreisSitzOffen, 1);
    CStadion* const stadion = Finde<CStadion>(verein->GetStadionId());
    ASSERT_NE(stadion, nullptr);
    stadion->GetBlock(1).m_au16Plaetze[0] = 5538;
    stadion->GetBlock(2).m_au16Plaetze[0] = 100;
    stadion->GetBlock(2).m_au8Sitzplatz[0] = 1;
    ASSERT_EQ(stadion->GetKategorieKapazitaet(PlatzKategorie::StehOffen, -1, true), 65538);
    ASSERT_EQ(stadion->GetKategorieKapazitaet(PlatzKategorie::SitzOffen, -1, true), 100);
    const CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::make_unique<EinrundigerPokal>());
    ASSERT_TRUE(pokal->IstFinale());
    SSpielTermin termin;
    termin.m_Datum = Heute() + 10;
    termin.m_iHeimId = team->GetId();
    termin.m_iGastId = gaeste[0]->GetId();
    termin.m_iWettbewerbId = pokal->GetId();
    termin.m_eArt = SpielTyp::Pokal;
    termin.m_eSeite = Spielort::Heim;
    team->AddTermin(termin);
    LaufeBeimManager<CEreignisUserKartenverkaeufeBerechnen>(user->GetId());
    ASSERT_EQ(teile->GetAnzahlSpieltagseintraege(), 1);
    const SSpieltagseintrag& eintrag = *teile->GetSpieltagseintrag(0);
    EXPECT_EQ(std::accumulate(std::begin(eintrag.m_aiVerkauft), std::end(eintrag.m_aiVerkauft), 0), 65638);
    EXPECT_EQ(eintrag.m_iEinnahmen, std::numeric_limits<std::int32_t>::max());
    // The gate is reckoned in float: a 32-bit one's last few units go.
    EXPECT_NEAR(static_cast<double>(
                    teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_KARTENVERKAUF_NAT_POKAL)),
                (65538.0 * 65535 + 100) / 2, 256);
    Verwaltung<CPokal>().Clear();
}
