// The stands of a stadium: how many a section holds, what building and renovating cost, and what a club pays for its
// stadium's facilities, worked out from the rules of the stands.
#include "stadium/Stadion.h"
#include "stadium/Property.h"
#include "stadium/Zuschauermodell.h"

#include "clubs/Fans.h"
#include "cups/LigaRelegation.h"
#include "economy/Vereinskapital.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "match/Spielbericht.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

void BaueFertig(SStadionBlock& block, int sektion, int plaetze, bool sitze, std::uint8_t alter = 0,
                std::uint8_t stil = 0) {
    block.m_au16Plaetze[sektion] = static_cast<std::uint16_t>(plaetze);
    block.m_au8Sitzplatz[sektion] = sitze;
    block.m_au8Alter[sektion] = alter;
    block.m_au8Stil[sektion] = stil;
}

/// The stadium as a savegame may bring it back, with as many spectators in each ticket category as the record holds.
std::unique_ptr<CStadion> MitZuschauernJeKategorie(CStadion& s, std::uint32_t zuschauerJeKategorie) {
    s.SetZuschauer(0xB2B2B2B2u);
    Bytes satz = Gespeichert(s);
    const std::uint8_t muster[] = {0xB2, 0xB2, 0xB2, 0xB2};
    const auto stelle = std::search(satz.begin(), satz.end(), std::begin(muster), std::end(muster));
    if (stelle == satz.end()) {
        ADD_FAILURE() << "no spectators in the record";
        return nullptr;
    }
    // The record goes on with the visitors and the home supporters, and then the five categories.
    for (std::size_t i = 0; i < 20; ++i)
        satz[static_cast<std::size_t>(stelle - satz.begin()) + 12 + i] =
            static_cast<std::uint8_t>(zuschauerJeKategorie >> (8 * (i % 4)));
    CLesestrom strom(satz);
    auto kopie = std::make_unique<CStadion>(&strom);
    EXPECT_TRUE(strom.Ok());
    return kopie;
}

/// A manager's club whose stadium books on the club's accounts.
class Stadionbau : public ::testing::Test {
protected:
    void SetUp() override {
        club.Erzeuge(CDatum(2007, 1, 4));
        stadion = CStadion::Create();
        stadion->SetVerein(club.verein->GetId());
        club.verein->SetStadionId(stadion->GetId());
    }
    void TearDown() override {
        Verwaltung<CStadion>().Clear();
        club.Abbauen();
    }
    /// The books hold an expense as a positive amount of its category.
    std::int64_t Gebucht(GFTKategorie kategorie) const {
        return club.teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, kategorie);
    }

    SManagerverein club;
    CStadion* stadion = nullptr;
};

} // namespace

TEST(Stadion, ANewSectionHoldsThePlacesOfItsBlocksShapeAndAHighTierOfItsOwnAQuarterMore) {
    CStadion stadion;
    // An open corner (block 2) holds more the further out the section lies.
    EXPECT_EQ(stadion.GetStandardPlaetze(2, 3, true), 1400);
    EXPECT_EQ(stadion.GetStandardPlaetze(2, 3, false), 2700);
    EXPECT_EQ(stadion.GetStandardPlaetze(0, 5, false), 1500);
    EXPECT_EQ(stadion.GetStandardPlaetze(14, 0, true), 0);

    // The only section of tier 1 on a straight block, of a high style: 1,000 x 1.25 seats, 1,500 x 1.25 = 1,875
    // standing places rounded to three digits.
    SStadionBlock& block = stadion.GetBlock(0);
    BaueFertig(block, 0, 1000, true);
    BaueFertig(block, 1, 1000, true, 0, 3);
    block.m_au8Rangsektionen[0] = 1;
    block.m_au8Rangsektionen[1] = 1;
    EXPECT_EQ(stadion.GetStandardPlaetze(0, 1, true), 1250);
    EXPECT_EQ(stadion.GetStandardPlaetze(0, 1, false), 1880);
    EXPECT_EQ(stadion.GetStandardPlaetze(0, 0, true), 1000);
}

TEST(Stadion, AgedSectionsLoseUsablePlacesAndOnlyTheirRoofDecidesTheirCategory) {
    CStadion stadion;
    EXPECT_EQ(stadion.GetKapazitaet(false), 0);
    EXPECT_EQ(stadion.GetZustand(), 0);
    EXPECT_EQ(stadion.GetDachpreis(0), 0);

    // A roofed block of one seated section of 1,000 places aged 30 seasons (class 3, 90 percent usable).
    SStadionBlock& block = stadion.GetBlock(4);
    BaueFertig(block, 0, 1000, true, 30);
    block.m_au8Rangsektionen[0] = 1;
    block.m_u8Dach = 1;
    using enum PlatzKategorie;
    for (const auto& [kategorie, plaetze] :
         {std::pair{Ueberdacht, 900}, std::pair{SitzUeberdacht, 900}, std::pair{Offen, 0}, std::pair{StehUeberdacht, 0},
          std::pair{SitzOffen, 0}, std::pair{StehOffen, 0}}) {
        EXPECT_EQ(stadion.GetKategorieKapazitaet(kategorie, -1, false), plaetze) << static_cast<int>(kategorie);
    }
    // A box row on a tier without a section seats nobody in the box category; the total counts it all the same.
    block.m_au8Loge[0] = 1;
    EXPECT_EQ(stadion.GetKategorieKapazitaet(Loge, -1, false), 0);
    EXPECT_EQ(stadion.GetKapazitaet(false), 1100);

    // Four sections aged 0, 10, 20 and 30 have the mean age 15, class 1; a block of mean age 40 is the worst.
    SStadionBlock& zweiter = stadion.GetBlock(0);
    for (int s = 0; s < 4; ++s) BaueFertig(zweiter, s, 1000, true, static_cast<std::uint8_t>(10 * s));
    zweiter.m_au8Rangsektionen[0] = 4;
    EXPECT_EQ(stadion.GetBlockAlter(0), 15);
    EXPECT_EQ(stadion.GetBlockZustand(0), 1);
    block.m_au8Alter[0] = 40;
    EXPECT_EQ(stadion.GetSchlechtesterBlock(), 4);
    EXPECT_EQ(stadion.GetPlaetze(14, 0), -1);
    EXPECT_EQ(stadion.GetDach(14), 255);
}

TEST(Stadion, TheTicketCategoriesCountTheUsablePlacesOfTheBlocksNotUnderConstruction) {
    CStadion stadion;
    // An open block of 1,000 new seats and 2,000 new standing places.
    SStadionBlock& offen = stadion.GetBlock(0);
    BaueFertig(offen, 0, 1000, true);
    BaueFertig(offen, 1, 2000, false);
    offen.m_au8Rangsektionen[0] = 2;
    // A roofed block of 500 seats aged 30 seasons (90 percent usable) and 800 standing places, with a box row over
    // its first tier, which has a section.
    SStadionBlock& dach = stadion.GetBlock(1);
    BaueFertig(dach, 0, 500, true, 30);
    BaueFertig(dach, 1, 800, false);
    dach.m_au8Rangsektionen[0] = 1;
    dach.m_au8Rangsektionen[1] = 1;
    dach.m_au8Loge[0] = 1;
    dach.m_u8Dach = 1;
    // A block under construction counts for nothing.
    SStadionBlock& baustelle = stadion.GetBlock(2);
    BaueFertig(baustelle, 0, 3000, true);
    baustelle.m_au8Rangsektionen[0] = 1;
    baustelle.m_u8ImBau = 1;

    using enum PlatzKategorie;
    const std::map<PlatzKategorie, int> erwartet = {
        {SitzOffen, 1000}, {StehOffen, 2000}, {SitzUeberdacht, 450}, {StehUeberdacht, 800}, {Loge, 200}};
    const std::array<int, 5> plaetze = stadion.GetKartenplaetze();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(plaetze[i], erwartet.at(KARTENKATEGORIEN[i])) << i;
        EXPECT_EQ(plaetze[i], stadion.GetKategorieKapazitaet(KARTENKATEGORIEN[i], -1, true)) << i;
    }
}

TEST(Stadion, ABlockOutsideTheFourteenIsAnEmptyRecordOfNoStadium) {
    CStadion stadion;
    BaueFertig(stadion.GetBlock(13), 0, 1000, true);
    const SStadionBlock letzter = stadion.GetBlock(13);
    for (const int block : {14, -1, 255, std::numeric_limits<int>::min()}) {
        SStadionBlock& keiner = stadion.GetBlock(block);
        EXPECT_EQ(keiner, SStadionBlock{}) << block;
        // What is written into it reaches no block, and the next look at a block outside finds it empty again.
        keiner.m_au16Plaetze[0] = 5000;
        EXPECT_EQ(std::as_const(stadion).GetBlock(block), SStadionBlock{}) << block;
        EXPECT_EQ(stadion.GetBlock(block), SStadionBlock{}) << block;
    }
    EXPECT_EQ(stadion.GetBlock(13), letzter);
    EXPECT_EQ(stadion.GetBlock(0), SStadionBlock{});
}

// A tier's count of sections is a byte that a savegame or a template sets. A section built onto a tier already at
// 255 is built, and the count stays at 255: wrapped to 0, the tier would read as empty.
TEST(Stadion, ATiersCountOfSectionsStopsAtTheTopOfItsByte) {
    struct SFall {
        const char* wie;
        int rang;
        bool fertig; ///< finished at once, as a new club's standard stadium, or ordered for free
        int plaetze;
    };
    constexpr SFall kFaelle[] = {
        {"finished", 0, true, 1000}, {"ordered, ground tier", 0, false, 2000}, {"ordered, upper tier", 1, false, 2000}};
    for (const SFall& fall : kFaelle) {
        SCOPED_TRACE(fall.wie);
        CStadion stadion;
        SStadionBlock& block = stadion.GetBlock(5);
        BaueFertig(block, 0, 1000, true);
        block.m_au8Rangsektionen[0] = 1;
        block.m_au8Rangsektionen[fall.rang] = 255;
        if (fall.fertig)
            stadion.SetStandardAusbau();
        else
            ASSERT_EQ(stadion.BaueSektion(5, fall.rang, 0, true, 2000, true, nullptr, nullptr, nullptr),
                      BauErgebnis::Ok);
        EXPECT_EQ(stadion.GetPlaetze(5, 1), fall.plaetze);
        EXPECT_EQ(stadion.GetRangsektionen(5, fall.rang), 255);
    }
}

TEST(Stadion, RoofsSectionsAndRenovationsArePricedByTheSectionsThatTheBlockHas) {
    CStadion stadion;
    SStadionBlock& block = stadion.GetBlock(0);
    BaueFertig(block, 0, 1000, true, 10);
    BaueFertig(block, 1, 1000, true, 20);
    block.m_au8Rangsektionen[0] = 2;
    EXPECT_EQ(stadion.GetDachpreis(0, 4), 3500000);

    // Renovating two seated sections aged 10 and 20: 10 x (1,000 x 4) + 10 x (1,000 x 7), over 9 weeks.
    EXPECT_EQ(stadion.GetRenovierungskosten(0), 110000);

    // A standing section of 1,500 places as the third of a roofless block, style 0: 1,000 places counted at 500,000
    // per thousand, 1.4 times for the two sections there, over 8 weeks.
    int preis = 0;
    std::uint8_t wochen = 0;
    int plaetze = 0;
    EXPECT_EQ(stadion.BerechneSektion(0, 0, 0, false, 1500, &preis, &wochen, &plaetze), BauErgebnis::Ok);
    EXPECT_EQ(preis, 700000);
    EXPECT_EQ(wochen, 8);

    // A roof over three sections costs 1,000,000 and takes 10 weeks; pulling down one of kind 5 costs 750,000 and
    // takes 10 weeks.
    BaueFertig(block, 2, 1000, true);
    block.m_au8Rangsektionen[0] = 3;
    int dachpreis = 0;
    int dachwochen = 0;
    EXPECT_EQ(stadion.BaueDach(0, false, &dachpreis, &dachwochen), BauErgebnis::Ok);
    EXPECT_EQ(dachpreis, 1000000);
    EXPECT_EQ(dachwochen, 10);
    block.m_u8Dach = 5;
    EXPECT_EQ(stadion.ReisseDachAb(0, false, &dachpreis, &dachwochen), BauErgebnis::Ok);
    EXPECT_EQ(dachpreis, 750000);
    EXPECT_EQ(dachwochen, 10);

    // Only the outermost section can be pulled down.
    EXPECT_EQ(stadion.ReisseAb(0, 1, false, true, nullptr, nullptr, true), BauErgebnis::NichtAeussersteSektion);
}

TEST_F(Stadionbau, TotalsOfPlacesTicketsAndPricesStayWithinWhatTheyAreCountedIn) {
    constexpr int GROESSTE = std::numeric_limits<int>::max();
    constexpr int KLEINSTE = std::numeric_limits<int>::min();
    constexpr std::uint32_t HALB = 0x80000000u;
    KartenPreiseStr preise;
    preise.m_au16Preise = {20, 10, 30, 15, 100}; // in the order 4, 5, 2, 3, 6
    // 1,000 open seats and 2,000 open standing places, and under a roof 500 seats of 30 seasons, 450 of them usable.
    const auto kleines = [](CStadion& s) {
        BaueFertig(s.GetBlock(0), 0, 1000, true);
        BaueFertig(s.GetBlock(0), 1, 2000, false);
        BaueFertig(s.GetBlock(1), 0, 500, true, 30);
        s.GetBlock(1).m_u8Dach = 1;
    };
    // Six sections of 60,000 open seats in every block: 5,040,000 places of category 4.
    const auto riesiges = [](CStadion& s) {
        for (int block = 0; block < STADION_BLOECKE; ++block)
            for (int sektion = 0; sektion < BLOCK_SEKTIONEN; ++sektion)
                BaueFertig(s.GetBlock(block), sektion, 60000, true);
    };
    // Each counter is saved in 32 bits: a record may hold any value there.
    const auto geladen = [](CStadion& s, std::uint32_t zuschauerJeKategorie) {
        const std::unique_ptr<CStadion> kopie = MitZuschauernJeKategorie(s, zuschauerJeKategorie);
        return kopie ? kopie->GetZuschauerKategorien() : 0;
    };
    using enum PlatzKategorie;
    const struct {
        const char* was;
        std::function<int(CStadion&)> wert;
        int erwartet;
    } faelle[] = {
        // (1,000 - 300) x 20 + 2,000 x 10 + (450 - 600) x 30: more season tickets than places lower the value.
        {"unsold places",
         [&](CStadion& s) {
             kleines(s);
             s.SetDauerkarten(SitzOffen, 300);
             s.SetDauerkarten(SitzUeberdacht, 600);
             return s.GetFreierKartenwert();
         },
         29500},
        {"unsold places at the highest price",
         [&](CStadion& s) {
             riesiges(s);
             preise.m_au16Preise = {65535, 65535, 65535, 65535, 65535};
             club.teile->SetKartenpreise(-1, preise);
             return s.GetFreierKartenwert();
         },
         GROESSTE},
        // (1,000 - 4,000,000,000) x 20 alone lies far below.
        {"unsold places with four billion season tickets",
         [&](CStadion& s) {
             kleines(s);
             s.SetDauerkarten(SitzOffen, 4000000000u);
             return s.GetFreierKartenwert();
         },
         KLEINSTE},
        {"season tickets",
         [&](CStadion& s) {
             s.SetDauerkarten(SitzOffen, HALB);
             s.SetDauerkarten(StehOffen, HALB);
             return s.GetDauerkartenGesamt();
         },
         GROESSTE},
        // So many season tickets leave no room for any block work.
        {"block work with more season tickets than places",
         [&](CStadion& s) {
             kleines(s);
             s.SetDauerkarten(SitzOffen, HALB);
             s.SetDauerkarten(StehOffen, HALB);
             return Zahl(s.BaueDach(0, true));
         },
         Zahl(BauErgebnis::ZuVieleDauerkarten)},
        // A category's count beyond what an int holds reads as the most it holds, never as fewer than none.
        {"season tickets of one category",
         [&](CStadion& s) {
             s.SetDauerkarten(SitzOffen, HALB);
             return s.GetDauerkarten(SitzOffen);
         },
         GROESSTE},
        {"spectators of one category of a loaded record",
         [&](CStadion& s) {
             const std::unique_ptr<CStadion> kopie = MitZuschauernJeKategorie(s, 0xFFFFFFFFu);
             return kopie ? kopie->GetZuschauerKat(SitzOffen) : 0;
         },
         GROESSTE},
        {"spectators of a loaded record", [&](CStadion& s) { return geladen(s, 0xFFFFFFFFu); }, GROESSTE},
        {"spectators of a loaded record, in range", [&](CStadion& s) { return geladen(s, 1000); }, 5000},
    };
    for (const auto& fall : faelle) {
        preise.m_au16Preise = {20, 10, 30, 15, 100};
        club.teile->SetKartenpreise(-1, preise);
        CStadion* const neues = CStadion::Create();
        neues->SetVerein(club.verein->GetId());
        EXPECT_EQ(fall.wert(*neues), fall.erwartet) << fall.was;
    }
}

// The traffic around the ground comes from the manager's season attendance, a count of 32 bits that a savegame may
// bring at any value: a fifth of it, less the relief of the connections in percent.
TEST_F(Stadionbau, TheTrafficOfAGreatSeasonsAttendanceIsAFifthOfItWhateverTheCount) {
    const auto mitSaisonzuschauern = [this](std::uint32_t zuschauer) {
        auto* statistik = static_cast<CStatistikUserEwig*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserEwig, club.userId, true));
        Bytes bytes = Gespeichert(*statistik);
        // The season's home attendance follows the tag.
        for (int i = 0; i < 4; ++i) bytes[30 + i] = static_cast<std::uint8_t>(zuschauer >> (8 * i));
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        statistik->Load(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(club.user->GetStatistikUserEwig()->GetZuschauerSaison(), zuschauer);
    };
    const struct {
        std::uint32_t zuschauer;
        Nahverkehr anbindung;
        int verkehr;
    } faelle[] = {
        {1000000, Nahverkehr::Keiner, 200000},
        {1000000, Nahverkehr::Strassenbahn, 130000},
        {0x80000000u, Nahverkehr::Keiner, 429496729},
        // 858,993,459 x 65 / 100.
        {0xFFFFFFFFu, Nahverkehr::Strassenbahn, 558345748},
        {0xFFFFFFFFu, Nahverkehr::Bushaltestelle, 730144440},
    };
    for (const auto& fall : faelle) {
        mitSaisonzuschauern(fall.zuschauer);
        stadion->GetGelaende().SetNahverkehr(fall.anbindung);
        EXPECT_EQ(stadion->GetGelaende().GetVerkehrswert(), fall.verkehr) << fall.zuschauer;
        CStatistikManager::Release();
    }
}

TEST_F(Stadionbau, AFacilityOrderedTwiceIsPaidOnceAndTheSecondOrderIsRefused) {
    // The second order of a facility under construction is refused, and a refused order costs nothing.
    EXPECT_EQ(stadion->StarteBau3(), BauErgebnis::Ok);
    EXPECT_EQ(stadion->StarteBau3(), BauErgebnis::LaeuftBereits);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU), 500000);
    stadion->Wochenwechsel();
    EXPECT_TRUE(stadion->HatAnlage3());
    EXPECT_EQ(stadion->StarteBau3(), BauErgebnis::Unveraendert);

    // Facility 18: up from level 1 to 3 is paid, down from 3 to 1 refunded, switching level 2 off is free.
    EXPECT_EQ(stadion->SetAusbau18(1), BauErgebnis::Ok);
    EXPECT_EQ(stadion->SetAusbau18(3), BauErgebnis::Ok);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG), 3010000);
    EXPECT_EQ(stadion->SetAusbau18(1), BauErgebnis::Ok);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG), 2990000);
    EXPECT_EQ(stadion->SetAusbau18(2), BauErgebnis::Ok);
    const std::int64_t renovierung = Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG);
    EXPECT_EQ(stadion->SetAusbau18(0), BauErgebnis::Ok);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG), renovierung);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG), 2990000);
}

TEST_F(Stadionbau, AWornPitchIsMendedAtOnceAndTheFirstWeekOfAMonthBooksTheUpkeep) {
    // A pitch at 80 (class 1) is renewed at once for 10,000.
    stadion->SetRasenzustand(80);
    EXPECT_EQ(stadion->ErneuereRasen(), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetRasenzustand(), 100);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG), 10000);

    // The week that moves the date from 28 December to 4 January books a fifth of the usable places.
    SStadionBlock& block = stadion->GetBlock(5);
    BaueFertig(block, 0, 1000, true);
    block.m_au8Rangsektionen[0] = 1;
    stadion->Wochenwechsel();
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_UNTERHALT), 200);
    GetLogik()->SetDatum(CDatum(2007, 1, 11));
    stadion->Wochenwechsel();
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_UNTERHALT), 200);
}

TEST(Stadion, ACrowdGoesToTheBlocksByWeightTheThreeSpecialBlocksCountingThreeAndTheRestOneByOne) {
    struct SFall {
        std::uint8_t sonderblock;
        std::array<int, 3> bloecke;
        int zuschauer;
        std::array<int, 3> erwartet;
    };
    constexpr SFall kFaelle[] = {
        // Blocks 0 to 2 are the special ones: weights 3, 2 and 2 give 1,000 / 7 = 142.857 a weight, 428, 285 and
        // 285, and the two left over go to the first two blocks.
        {0, {2, 5, 6}, 1000, {429, 286, 285}},
        // Special block 255 names the blocks 255, 0 and 1: blocks 0 and 1 weigh 3 and block 2 weighs 2, so 800
        // spectators give 100 a weight.
        {255, {0, 1, 2}, 800, {300, 300, 200}},
    };
    for (const SFall& fall : kFaelle) {
        CStadion stadion;
        for (const int block : fall.bloecke) {
            BaueFertig(stadion.GetBlock(block), 0, 5000, false);
            stadion.GetBlock(block).m_au8Rangsektionen[0] = 1;
        }
        stadion.SetSonderblock(fall.sonderblock);
        stadion.SetZuschauer(static_cast<std::uint32_t>(fall.zuschauer));
        stadion.VerteileZuschauerAufBloecke(fall.zuschauer, PlatzKategorie::StehOffen);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stadion.GetBlockZuschauer(fall.bloecke[i], false), fall.erwartet[i])
                << int{fall.sonderblock} << " " << fall.bloecke[i];
            EXPECT_EQ(stadion.GetBlockZuschauer(fall.bloecke[i], true), 0);
        }

        // A sold-out ground fills every block whatever the count.
        stadion.SetZuschauer(15000);
        stadion.VerteileZuschauerAufBloecke(10, PlatzKategorie::StehOffen);
        for (const int block : fall.bloecke) EXPECT_EQ(stadion.GetBlockZuschauer(block, false), 5000) << block;
    }
}

// Staging a match costs 20 percent of its gate less the last digit of the two teams' IDs added up: 1,001 open seats
// at 4 (a team without a league) take 4,004, and 4,004 x 13 x 0.01 is 520.52. IDs that a savegame carries may add up
// beyond 32 bits, and still their sum's last digit counts.
TEST(Stadion, StagingAMatchCostsAShareOfItsGateThatTheLastDigitOfTheTwoTeamsIdsSumDecides) {
    struct SFall {
        std::int32_t heimId;
        std::int32_t gastId;
        int kosten;
    };
    constexpr SFall kFaelle[] = {
        {1'000'000'003, 1'000'000'004, 520}, // sum ...007: 13 percent
        {1'000'000'005, 1'000'000'005, 800}, // sum ...010: 20 percent
        {1'200'000'003, 1'200'000'004, 520}, // 2,400,000,007: 13 percent
        {1'600'000'000, 1'600'000'009, 440}, // 3,200,000,009: 11 percent
    };
    for (const SFall& fall : kFaelle) {
        for (const std::int32_t id : {fall.heimId, fall.gastId}) {
            auto team = std::make_unique<CTeam>(KaderTyp::Profis);
            team->SetId(id);
            Verwaltung<CKader>().Insert(std::move(team));
        }
        CSpielbericht bericht;
        bericht.SetArt(SpielTyp::Freundschaft);
        bericht.SetTeam1Id(fall.heimId);
        bericht.SetTeam2Id(fall.gastId);
        bericht.SetZuschauer1(1001);
        CStadion stadion;
        float einnahmen = 0;
        float gastanteil = 0;
        int kosten = 0;
        stadion.BerechneSpielEinnahmen(&bericht, einnahmen, gastanteil, kosten);
        EXPECT_EQ(einnahmen, 4004.0f) << fall.heimId;
        EXPECT_EQ(gastanteil, 0.0f) << fall.heimId;
        EXPECT_EQ(kosten, fall.kosten) << fall.heimId << " " << fall.gastId;
        Verwaltung<CKader>().Clear();
    }
}

TEST_F(Stadionbau, TheDemandOfAmateurMatchesFollowsTheFansMoodAndTheDivisionBelowTheCountrysLowest) {
    const std::int32_t aktion = 0;
    club.verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
    ASSERT_NE(club.verein->GetFans(), nullptr);
    Konkret(club.verein->GetFans())->SetZufriedenheit(60);
    const CTeam* heim = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Amateure));
    CVerein* anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    anderer->SetLandId(club.land->GetId());
    const CTeam* gast = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Amateure));

    // Two countries of level 4 rate 5 each: (625 x 0.0025 + 0.6) x (25 x 0.02 + 0.9) x (5 x 0.002 + 0.9) x 15,000.
    stadion->BerechneZuschauerLaender(heim, gast);
    EXPECT_EQ(stadion->GetZuschauer(), 41325);

    // Amateurs outside any league of a country without leagues play as the fourth division (350, factor 4), with
    // class and turnout 1 on both sides and a mood of 60: 1.0 x 0.902 x 0.7025 x 1.22 x 350 = 270.57; an oval ground
    // keeps four fifths of it.
    stadion->BerechneZuschauerLiga(nullptr, heim, gast);
    EXPECT_EQ(stadion->GetZuschauer(), 270);
    CStadion* amateurstadion = CStadion::Create();
    SDBStadionDaten oval;
    oval.m_u8Grundriss = 1;
    amateurstadion->UebernimmVorlage(oval);
    club.verein->SetAmateurStadionId(amateurstadion->GetId());
    stadion->BerechneZuschauerLiga(nullptr, heim, gast);
    EXPECT_EQ(stadion->GetZuschauer(), 216);
    Verwaltung<CKader>().Clear();
}

// The fan turnout is a byte of the savegame. Its fourth power, up to 255^4, is more than 32 bits hold: every model
// that raises it so scales with it as the other turnouts do, its figure ending at the largest that it is counted in.
TEST_F(Stadionbau, AFanTurnoutOfAWholeByteRaisesTheDemandAndNeverWrapsIt) {
    const std::int32_t aktion = 0;
    club.verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
    CFans* fans = Konkret(club.verein->GetFans());
    ASSERT_NE(fans, nullptr);
    fans->SetZufriedenheit(60);
    const CTeam* heim = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    CVerein* anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    anderer->SetLandId(club.land->GetId());
    const CTeam* gast = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Amateure));

    const auto hochVier = [](double f, double steigung, double sockel) { return f * f * f * f * steigung + sockel; };
    struct SFall {
        const char* modell;
        std::function<double()> nachfrage;
        double faktor; ///< How the figure grows from a turnout of 1 to one of 255, everything else the same.
        double groesste;
    };
    const auto zuschauer = [this] { return static_cast<double>(static_cast<std::uint32_t>(stadion->GetZuschauer())); };
    const SFall faelle[] = {
        {"league",
         [&] {
             stadion->BerechneZuschauerLiga(nullptr, heim, gast);
             return zuschauer();
         },
         hochVier(255, 0.0025, 0.7) / hochVier(1, 0.0025, 0.7), double(UINT32_MAX)},
        {"friendly",
         [&] {
             stadion->BerechneZuschauerPokal(nullptr, heim, gast);
             return zuschauer();
         },
         hochVier(255, 0.002, 0.9) / hochVier(1, 0.002, 0.9), double(UINT32_MAX)},
        {"season tickets", [&] { return double(BerechneDauerkartenNachfrage(*heim)); },
         hochVier(255, 0.0025, 0.7) / hochVier(1, 0.0025, 0.7) * 255, double(INT32_MAX)},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.modell);
        fans->SetzeAufkommen(1);
        const double einfach = fall.nachfrage();
        ASSERT_GT(einfach, 0);
        fans->SetzeAufkommen(255);
        const double erwartet = std::min(einfach * fall.faktor, fall.groesste);
        // The figure for a turnout of 1 is itself cut to a whole number.
        EXPECT_NEAR(fall.nachfrage(), erwartet, fall.faktor + erwartet * 1e-6);
    }
    Verwaltung<CKader>().Clear();
}

// A category's tickets are trunc((demand / capacity) x places x price factor + 0.5), the quotient and the product
// each rounded to 64 binary digits. Where demand x places / capacity is exactly a half, the rounded quotient decides
// which way it goes; a double's 53 digits go the other way in these cases.
TEST_F(Stadionbau, ACategorysTicketsAreWorkedOutInExtendedPrecision) {
    const CTeam* heim = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Amateure));
    struct SFall {
        std::uint32_t nachfrage;
        int kapazitaet;
        int plaetze;
        float prozent;
        std::uint32_t karten;
    };
    constexpr SFall kFaelle[] = {
        {6109, 22456, 11228, 100.0f, 3054},   // 3,054.5: half of the ground, the quotient rounded down
        {26025, 65236, 18706, 100.0f, 7462},  // 7,462.5
        {54285, 73790, 18997, 100.0f, 13976}, // 13,975.5, the quotient rounded up
        {12576, 86976, 12231, 100.0f, 1769},  // 1,768.5
        {10000, 40000, 12000, 100.0f, 3000},  {30000, 20000, 5000, 100.0f, 5000}, // capped at the places
        {10000, 40000, 12000, 50.0f, 1500}, // 3,000 x 50 x 0.01 + 0.5 = 1,500.49...
    };
    for (const SFall& fall : kFaelle) {
        stadion->SetZuschauer(fall.nachfrage);
        EXPECT_EQ(stadion->BerechneZuschauerKategorie(SpielTyp::Freundschaft, heim, PlatzKategorie::SitzOffen, false,
                                                      fall.prozent, false, -1, fall.kapazitaet, fall.plaetze),
                  fall.karten)
            << fall.nachfrage << " " << fall.kapazitaet << " " << fall.plaetze;
    }
    Verwaltung<CKader>().Clear();
}

// What a category's tickets take is the price times the tickets, beyond what 32 bits hold: 100,000 in each category at
// the highest price take 6,553,500,000.
TEST_F(Stadionbau, ACategorysTakingsAreThePriceTimesTheTicketsHoweverManyTheRecordHolds) {
    CTeam* const profis = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    profis->SetTeamTyp(TeamTyp::UserProfis);
    KartenPreiseStr preise;
    preise.m_au16Preise = {65535, 65535, 65535, 65535, 65535};
    club.teile->SetKartenpreise(-1, preise);
    const std::unique_ptr<CStadion> geladen = MitZuschauernJeKategorie(*stadion, 100000);
    ASSERT_NE(geladen, nullptr);
    using enum PlatzKategorie;
    for (PlatzKategorie kategorie : {SitzUeberdacht, StehUeberdacht, SitzOffen, StehOffen, Loge}) {
        float einnahmen = 0;
        bool geteilt = true;
        EXPECT_EQ(geladen->BerechneEinnahmenKategorie(SpielTyp::Liga, -1, profis, nullptr, kategorie, einnahmen,
                                                      geteilt, 100.0f, -1),
                  GFTKategorie::GFT_KARTENVERKAUF_LIGA);
        EXPECT_EQ(einnahmen, 6553500000.0f) << Zahl(kategorie);
        EXPECT_FALSE(geteilt);
    }
    Verwaltung<CKader>().Clear();
}

// The season-ticket factor 1 - discount x 0.01 is formed in extended precision like the products it enters: with
// the single-precision hundredth a discount of 5 gives a factor a trace above 0.95, so 28.5 + 0.5 reaches 29.
TEST(Dauerkarten, TheDiscountFactorAndTheProductsAreFormedInExtendedPrecision) {
    struct SBetrag {
        std::uint32_t preis;
        int rabatt;
        int karten;
        int heimspiele;
        std::int64_t betrag;
    };
    constexpr SBetrag kBetraege[] = {
        {13, 1, 2469, 33, 1'048'608}, // 1,048,608.99...
        {17, 1, 2657, 29, 1'296'801}, {25, 0, 1000, 17, 425'000}, {12, 10, 800, 17, 146'880}, {15, 100, 500, 17, 0},
    };
    for (const SBetrag& fall : kBetraege)
        EXPECT_EQ(CStadion::GetDauerkartenBetrag(fall.preis, fall.rabatt, fall.karten, fall.heimspiele), fall.betrag)
            << fall.preis << " " << fall.rabatt << " " << fall.karten;

    struct SPreis {
        std::uint32_t preis;
        int rabatt;
        int heimspiele;
        int saisonpreis;
    };
    constexpr SPreis kPreise[] = {
        {1, 5, 10, 10}, {2, 5, 5, 10}, {1, 5, 30, 29}, {12, 10, 17, 184}, {25, 0, 17, 425}, {15, 100, 17, 0},
    };
    for (const SPreis& fall : kPreise)
        EXPECT_EQ(CStadion::GetDauerkartenSaisonpreis(fall.preis, fall.rabatt, fall.heimspiele), fall.saisonpreis)
            << fall.preis << " " << fall.rabatt << " " << fall.heimspiele;
}

TEST_F(Stadionbau, TicketPricesFollowTheLeagueLevelUnlessTheManagersFirstTeamSetsItsOwn) {
    const auto liga = [this](int stufe) {
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        CLiga* const neu = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        neu->InitAusDatenbank(datensatz);
        club.land->AddLiga(neu);
        return neu;
    };
    const auto computerteam = [](CLand* land, CLiga* in) {
        CVerein* const verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        verein->SetLandId(land->GetId());
        CTeam* const team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        if (in) in->AddTeam(team);
        return team;
    };
    CLiga* const erste = liga(0);
    CLiga* const zweite = liga(1);
    using enum PlatzKategorie;
    constexpr PlatzKategorie kategorien[] = {SitzUeberdacht, StehUeberdacht, SitzOffen, StehOffen, Loge};
    const auto preise = [&](const CTeam* team, bool ohneEigenePreise, int spieltag) {
        std::vector<std::uint32_t> liste;
        for (PlatzKategorie k : kategorien)
            liste.push_back(CStadion::GetStandardEintrittspreis(team, k, ohneEigenePreise, spieltag));
        return liste;
    };
    using Preise = std::vector<std::uint32_t>;

    // A computer club of the second division: 15 for a roofed seat, 80 for a box.
    const CTeam* zweitligist = computerteam(club.land, zweite);
    EXPECT_EQ(preise(zweitligist, false, -1), (Preise{15, 8, 10, 6, 80}));
    EXPECT_EQ(CStadion::GetStandardEintrittspreis(zweitligist, static_cast<PlatzKategorie>(1), false, -1), 0u);
    EXPECT_EQ(CStadion::GetStandardEintrittspreis(zweitligist, static_cast<PlatzKategorie>(7), false, -1), 0u);
    EXPECT_EQ(CStadion::GetLigaklasse(zweitligist), 1);
    EXPECT_EQ(CStadion::GetSpielklasse(zweitligist), 2);

    // The manager's first team charges his prices of the match day; told to leave them out, its division's.
    CTeam* const profis = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    erste->AddTeam(profis);
    profis->SetTeamTyp(TeamTyp::UserProfis);
    KartenPreiseStr eigene;
    eigene.m_au16Preise = {20, 9, 30, 14, 120}; // in the order 4, 5, 2, 3, 6
    club.teile->SetKartenpreise(100, eigene);
    EXPECT_EQ(preise(profis, false, 100), (Preise{30, 14, 20, 9, 120}));
    EXPECT_EQ(preise(profis, true, 100), (Preise{25, 12, 15, 8, 100}));
    EXPECT_EQ(CStadion::GetSpielklasse(profis), 1);

    // His second team pays the defaults; without a league, the last column, though its class is one below the
    // country's lowest division.
    CTeam* const amateure = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Amateure));
    amateure->SetTeamTyp(TeamTyp::UserAmateure);
    EXPECT_EQ(preise(amateure, false, 100), (Preise{6, 4, 4, 2, 40}));
    EXPECT_EQ(CStadion::GetLigaklasse(amateure), 2);
    EXPECT_EQ(CStadion::GetSpielklasse(amateure), 3);

    // A team of a country without leagues is of the fourth division.
    CLand* const ohneLigen = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    const CTeam* fern = computerteam(ohneLigen, nullptr);
    EXPECT_EQ(CStadion::GetLigaklasse(fern), 3);
    EXPECT_EQ(CStadion::GetSpielklasse(fern), 4);
    EXPECT_EQ(preise(fern, false, -1), (Preise{6, 4, 4, 2, 40}));

    Verwaltung<CKader>().Clear();
    Verwaltung<CLiga>().Clear();
}

TEST_F(Stadionbau, ABlockAsGoodAsNewIsNotRenovatedAgain) {
    SStadionBlock& block = stadion->GetBlock(0);
    BaueFertig(block, 0, 1000, true, 20);
    BaueFertig(block, 1, 1000, false, 20);
    block.m_u8Zustand = 60;
    const int kosten = stadion->GetRenovierungskosten(0);
    ASSERT_GT(kosten, 0);
    EXPECT_EQ(stadion->RenoviereBlock(0), BauErgebnis::Ok);
    EXPECT_EQ(block.m_u8Zustand, 100);
    EXPECT_EQ(stadion->RenoviereBlock(0), BauErgebnis::Unveraendert);
    EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG), kosten);

    // Worn by age alone, or by condition alone, a block is renovated.
    block.m_au8Alter[1] = 5;
    EXPECT_EQ(stadion->RenoviereBlock(0), BauErgebnis::Ok);
    block.m_u8Zustand = 99;
    EXPECT_EQ(stadion->RenoviereBlock(0), BauErgebnis::Ok);
}

// A renovation keeps the block under construction by its number of sections, 4 weeks more for each box row; the
// largest block takes no less than one of five sections.
TEST_F(Stadionbau, ARenovationTakesTheWeeksOfTheBlocksSectionsAndBoxRows) {
    const struct {
        int sektionen;
        bool loge;
        int wochen;
    } faelle[] = {{1, false, 6}, {2, true, 13}, {5, false, 21}, {6, false, 21}, {6, true, 25}};
    for (const auto& fall : faelle) {
        CStadion& neues = *CStadion::Create();
        neues.SetVerein(club.verein->GetId());
        SStadionBlock& block = neues.GetBlock(4);
        for (int s = 0; s < fall.sektionen; ++s) BaueFertig(block, s, 1000, true, 30);
        block.m_au8Rangsektionen[0] = static_cast<std::uint8_t>(std::min(fall.sektionen, 2));
        block.m_au8Rangsektionen[1] = static_cast<std::uint8_t>(std::max(fall.sektionen - 2, 0));
        block.m_au8Loge[0] = fall.loge;
        ASSERT_EQ(neues.RenoviereBlock(4), BauErgebnis::Ok) << fall.sektionen;
        for (int woche = 1; woche < fall.wochen; ++woche) neues.Wochenwechsel();
        EXPECT_TRUE(neues.IstBlockImBau(4)) << fall.sektionen << ' ' << fall.loge;
        neues.Wochenwechsel();
        EXPECT_FALSE(neues.IstBlockImBau(4)) << fall.sektionen << ' ' << fall.loge;
    }
}

TEST_F(Stadionbau, AQuoteOrADirectSettingChangesAPlanButNeverTheClubsStadiumAndBooksNothing) {
    // Block 0 holds a seated and a standing section, without a roof.
    const auto aufbauen = [](CStadion& s) {
        BaueFertig(s.GetBlock(0), 0, 1000, true);
        BaueFertig(s.GetBlock(0), 1, 1500, false);
        s.GetBlock(0).m_au8Rangsektionen[0] = 2;
    };
    const struct {
        const char* was;
        std::function<void(IStadion&)> tun;
    } faelle[] = {
        {"roof quoted", [](IStadion& s) { EXPECT_EQ(s.BaueDach(0, false), BauErgebnis::Ok); }},
        {"outer section quoted",
         [](IStadion& s) { EXPECT_EQ(s.ReisseAb(0, 1, false, true, nullptr, nullptr, false), BauErgebnis::Ok); }},
        {"standing set to seats", [](IStadion& s) { s.SetSitzplatz(0, 1, 1); }},
    };
    for (const auto& fall : faelle) {
        CStadion& neues = *CStadion::Create();
        neues.SetVerein(club.verein->GetId());
        aufbauen(neues);
        const SStadionBlock vorher = neues.GetBlock(0);
        IStadion& plan = *neues.GetPlanung();
        fall.tun(neues);
        fall.tun(plan);
        const SStadionBlock& nachher = neues.GetBlock(0);
        EXPECT_EQ(nachher.m_u8Dach, vorher.m_u8Dach) << fall.was;
        EXPECT_EQ(nachher.m_au8Rangsektionen[0], 2) << fall.was;
        for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
            EXPECT_EQ(nachher.m_au16Plaetze[s], vorher.m_au16Plaetze[s]) << fall.was << ' ' << s;
            EXPECT_EQ(nachher.m_au8Sitzplatz[s], vorher.m_au8Sitzplatz[s]) << fall.was << ' ' << s;
        }
        EXPECT_FALSE(neues.IstBlockImBau(0)) << fall.was;
        EXPECT_EQ(Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU), 0) << fall.was;
        // The plan shows what the quote or the setting would make of the block.
        const SStadionBlock& geplant = plan.GetBlock(0);
        EXPECT_TRUE(geplant.m_u8Dach != 0 || geplant.m_au16Plaetze[1] == 0 || geplant.m_au8Sitzplatz[1] != 0)
            << fall.was;
    }
}

// A section is converted between seats and standing at two thirds or one and a half times its places; the smallest
// section keeps one place, and the block's next section is built beside it.
TEST_F(Stadionbau, AConvertedSectionKeepsAPlaceAndTheNextSectionIsBuiltBesideIt) {
    SStadionBlock& block = stadion->GetBlock(3);
    BaueFertig(block, 0, 1, false);
    block.m_au8Rangsektionen[0] = 1;
    EXPECT_EQ(stadion->BaueSitzplaetzeUm(3, 0, true), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(3, 0), 1);
    EXPECT_TRUE(stadion->IstSitzplatz(3, 0));
    EXPECT_EQ(stadion->BaueSektion(3, 0, 0, true, -1, false), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(3, 0), 1);
    EXPECT_EQ(stadion->GetPlaetze(3, 1), 1000);
    EXPECT_EQ(stadion->GetRangsektionen(3, 0), 2);

    // 1,500 standing places become 1,000 seats and 1,000 seats 1,500 standing places.
    BaueFertig(block, 2, 1500, false);
    block.m_au8Rangsektionen[0] = 3;
    EXPECT_EQ(stadion->BaueSitzplaetzeUm(3, 2, true), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(3, 2), 1000);
    EXPECT_EQ(stadion->BaueSitzplaetzeUm(3, 2, false), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(3, 2), 1500);
}

// The front end plans on a copy of the club's stadium and throws it away: whatever is built on the plan, in the stands,
// as a facility or on its grounds, is shown there and never paid for. The club pays for what it orders on its stadium.
TEST_F(Stadionbau, WorksOnAPlanAreNeverBookedOnTheClub) {
    GetPropertyRegistry()->Clear();
    ASSERT_TRUE(GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml"));
    constexpr GFTKategorie KATEGORIEN[] = {
        GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU, GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG,
        GFTKategorie::GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG,
        GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG};
    const auto gebucht = [&] {
        std::int64_t summe = 0;
        for (const GFTKategorie kategorie : KATEGORIEN) summe += Gebucht(kategorie);
        return summe;
    };
    // Block 0 holds two seated sections aged 20, under no roof; the pitch is worn (class 1).
    BaueFertig(stadion->GetBlock(0), 0, 1000, true, 20);
    BaueFertig(stadion->GetBlock(0), 1, 1000, true, 20);
    stadion->GetBlock(0).m_au8Rangsektionen[0] = 2;
    stadion->SetRasenzustand(80);

    const struct {
        const char* was;
        std::function<BauErgebnis(CStadion&)> tun;
    } faelle[] = {
        {"section", [](CStadion& s) { return s.BaueSektion(0, 0, 0, true, -1, false); }},
        {"roof", [](CStadion& s) { return s.BaueDach(0, true); }},
        {"renovation", [](CStadion& s) { return s.RenoviereBlock(0); }},
        {"pitch", [](CStadion& s) { return s.ErneuereRasen(); }},
        {"facility 1", [](CStadion& s) { return s.StarteBau(); }},
        {"facility 3", [](CStadion& s) { return s.StarteBau3(); }},
        {"facility 16", [](CStadion& s) { return s.BaueAnlage16(); }},
        {"facility 17", [](CStadion& s) { return s.BaueAnlage17(); }},
        {"facility 18", [](CStadion& s) { return s.SetAusbau18(3); }},
        {"fan shop on the grounds",
         [](CStadion& s) {
             std::string instanz;
             return s.GetGelaende().Build("PROP_FANSHOP", instanz) ? BauErgebnis::Ok : BauErgebnis::Unveraendert;
         }},
    };
    for (const auto& fall : faelle) {
        CStadion& plan = *Konkret(stadion->GetPlanung());
        EXPECT_EQ(fall.tun(plan), BauErgebnis::Ok) << fall.was;
        EXPECT_EQ(gebucht(), 0) << fall.was;
        EXPECT_FALSE(stadion->IstBauAktiv()) << fall.was;
        EXPECT_EQ(stadion->GetGelaende().GetPropertyCount(), 0) << fall.was;
        stadion->VerwerfePlanung();
    }
    // The same roof over two sections on the club's stadium costs it 500,000.
    EXPECT_EQ(stadion->BaueDach(0, true), BauErgebnis::Ok);
    EXPECT_EQ(gebucht(), 500000);
    GetPropertyRegistry()->Clear();
}

// A closed corner of an oval stadium is opened by a demolition that the club pays and waits for, priced and timed by
// how far the corner is filled in; a quote gives the price and the weeks and opens nothing. Every other work on the
// block waits until the corner is open.
TEST_F(Stadionbau, AClosedCornerIsOpenedAsPaidWorksAndAQuoteOpensNothing) {
    // No rule of the game fills a corner in: a savegame brings the stadium back with its corners 1, 3, 6 and 2
    // (blocks 2, 6, 9 and 13). The style byte is written just before the corners.
    SDBStadionDaten vorlage;
    vorlage.m_u8Grundriss = 1;
    CStadion oval;
    oval.UebernimmVorlageMitStil(vorlage, 1, 0xB7);
    Bytes satz = Gespeichert(oval);
    const std::uint8_t muster[] = {0xB7, 0, 0, 0, 0};
    const auto stelle = std::search(satz.begin(), satz.end(), std::begin(muster), std::end(muster));
    ASSERT_NE(stelle, satz.end());
    const std::uint8_t ecken[] = {1, 3, 6, 2};
    std::copy(std::begin(ecken), std::end(ecken), stelle + 1);
    CLesestrom strom(satz);
    CStadion& s = *Verwaltung<CStadion>().AddNew(std::make_unique<CStadion>(&strom));
    ASSERT_TRUE(strom.Ok());
    s.SetVerein(club.verein->GetId());
    club.verein->SetStadionId(s.GetId());

    const auto abreissen = [&](std::uint8_t block, bool angebot, std::uint8_t sektion = 0) {
        SSektionAbreissenBefehl befehl{.m_u8Block = block,
                                       .m_u8Sektion = sektion,
                                       .m_u8Ecke = 1,
                                       .m_u8NurAngebot = angebot ? std::uint8_t{1} : std::uint8_t{0}};
        return static_cast<BauErgebnis>(
            club.verein->HandleBefehl(VereinBefehl::SektionAbreissen, CBefehlsDaten(&befehl, sizeof befehl)));
    };
    const auto bau = [&] { return Gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU); };

    // The quote: the price and the weeks of corner 3, and the corner stays as it was.
    int preis = 0, wochen = 0;
    EXPECT_EQ(s.ReisseAb(6, 0, true, true, &preis, &wochen, false), BauErgebnis::Ok);
    EXPECT_EQ(preis, 200'000);
    EXPECT_EQ(wochen, 6);
    EXPECT_EQ(abreissen(6, true), BauErgebnis::Ok);
    EXPECT_EQ(s.GetAbrisskosten(6, 0, true), 200'000);
    EXPECT_FALSE(s.IstBlockImBau(6));
    EXPECT_EQ(bau(), 0);

    // A closed corner stops the other works on its block.
    SDachBefehl dach{.m_u8Block = 13, .m_u8Ausfuehren = 1};
    EXPECT_EQ(club.verein->HandleBefehl(VereinBefehl::DachBauen, CBefehlsDaten(&dach, sizeof dach)),
              Zahl(BauErgebnis::EckeGeschlossen));

    struct SFall {
        std::uint8_t block;
        std::int64_t preis;
        std::uint8_t wochen;
    };
    std::int64_t gebucht = 0;
    for (const SFall fall : {SFall{2, 50'000, 2}, SFall{9, 1'400'000, 14}, SFall{13, 100'000, 4}}) {
        EXPECT_EQ(s.GetAbrisskosten(fall.block, 0, true), fall.preis) << int{fall.block};
        EXPECT_EQ(abreissen(fall.block, false), BauErgebnis::Ok) << int{fall.block};
        gebucht += fall.preis;
        EXPECT_EQ(bau(), gebucht) << int{fall.block};
        EXPECT_TRUE(s.IstBlockImBau(fall.block)) << int{fall.block};
        EXPECT_EQ(s.GetBlock(fall.block).m_u8Bauwochen, fall.wochen) << int{fall.block};
        // Open now: nothing more to demolish, and nothing to pay for it.
        EXPECT_EQ(s.GetAbrisskosten(fall.block, 0, true), 0) << int{fall.block};
        EXPECT_EQ(abreissen(fall.block, false), BauErgebnis::Unveraendert) << int{fall.block};
    }
    EXPECT_EQ(bau(), 1'550'000);
    // A block that is no corner has no corner to demolish.
    EXPECT_EQ(abreissen(0, false), BauErgebnis::KeineEcke);
    EXPECT_EQ(bau(), 1'550'000);
}

// Roof kinds, corner fills, the level of facility 18, the kinds of the stadium's measures and the blocks of its notices
// pick rows of the building tables. A savegame or a server's package with a value that the game never writes there
// loads as damaged; the last value that it does write loads. The bytes stand where the layout of the two records puts
// them: the full record has its blocks of 54 bytes from byte 18, the delta record from byte 6 (tag, mask and facility
// byte before them), each block's roof at byte 35 of it; both end with the notices, of 24 bytes each, and the full
// record with the naming contract after them.
TEST_F(Stadionbau, ARecordWhoseBytesPickNoRowOfTheBuildingTablesLoadsAsDamaged) {
    BaueFertig(stadion->GetBlock(0), 0, 1000, true);
    stadion->GetBlock(0).m_au8Rangsektionen[0] = 1;
    ASSERT_EQ(stadion->StarteBau3(), BauErgebnis::Ok);
    ASSERT_EQ(stadion->BaueDach(0, true), BauErgebnis::Ok);
    ASSERT_EQ(stadion->GetMeldungen().size(), 2u);

    g_Sync.server = true;
    using F = CStadion::Feld;
    stadion->MarkChanged(F::Bloecke, F::Anlage18, F::Ecken, F::NeuerDachtyp);
    const Bytes delta = Geschrieben([&](CSpielstand* strom) { stadion->Pack(strom); });
    g_Sync.server = false;
    const Bytes voll = Gespeichert(*stadion);

    // Offsets from the end are negative.
    struct SStelle {
        int voll;
        int delta;
    };
    const SStelle DACH_13{18 + 54 * 13 + 35, 6 + 54 * 13 + 35};
    const SStelle ANLAGE18{781, 762};
    const SStelle ECKE_3{788, 766};
    const SStelle NEUER_DACHTYP{839, 767};
    const SStelle MASSNAHME{918, 774};
    const SStelle MELDUNG_MASSNAHME{-52, -48};
    const SStelle MELDUNG_BLOCK{-28, -24};
    const struct {
        const char* was;
        SStelle stelle;
        int abstand; ///< within the entry
        std::uint8_t wert;
        bool laedt;
    } faelle[] = {
        {"roof kind 6", DACH_13, 0, 6, true},
        {"roof kind 7", DACH_13, 0, 7, false},
        {"roof kind 255", DACH_13, 0, 255, false},
        {"facility 18 at level 3", ANLAGE18, 0, 3, true},
        {"facility 18 at level 4", ANLAGE18, 0, 4, false},
        {"a corner filled to 6", ECKE_3, 0, 6, true},
        {"a corner filled to 7", ECKE_3, 0, 7, false},
        {"new roofs of kind 6", NEUER_DACHTYP, 0, 6, true},
        {"new roofs of kind 7", NEUER_DACHTYP, 0, 7, false},
        {"a renewal of the pitch", MASSNAHME, 0, 2, true},
        {"a measure of no kind", MASSNAHME, 0, 0, false},
        {"a measure of facility 18", MASSNAHME, 0, 18, false},
        {"a measure of a kind of the grounds", MASSNAHME, 0, 4, false},
        {"a measure of a kind beyond the bytes", MASSNAHME, 3, 1, false},
        {"the notice of facility 1", MELDUNG_MASSNAHME, 4, 1, true},
        {"the notice of a measure of no kind", MELDUNG_MASSNAHME, 4, 0, false},
        {"the notice of facility 16", MELDUNG_MASSNAHME, 4, 16, false},
        {"a notice of works on block 13", MELDUNG_BLOCK, 1, 13, true},
        {"a notice of works on block 14", MELDUNG_BLOCK, 1, 14, false},
        {"a notice of works on block 255", MELDUNG_BLOCK, 1, 255, false},
        {"a notice of works that are neither", MELDUNG_BLOCK, 0, 2, false},
        {"a notice of block works for a measure", MELDUNG_BLOCK, 4, 3, false},
    };
    // The facility 3 and the roof of block 0 stand where the layout puts them.
    for (const bool istDelta : {false, true}) {
        const Bytes& satz = istDelta ? delta : voll;
        const auto byte = [&](SStelle stelle, int abstand) {
            const int i = (istDelta ? stelle.delta : stelle.voll) + abstand;
            return satz.at(static_cast<std::size_t>(i < 0 ? static_cast<int>(satz.size()) + i : i));
        };
        ASSERT_EQ(byte(DACH_13, -54 * 13), 1) << istDelta;
        ASSERT_EQ(byte(MASSNAHME, 0), 3) << istDelta;
        ASSERT_EQ(byte(MELDUNG_MASSNAHME, 4), 3) << istDelta;
        ASSERT_EQ(byte(MELDUNG_BLOCK, 0), 1) << istDelta;
    }
    for (const auto& fall : faelle) {
        for (const bool istDelta : {false, true}) {
            Bytes satz = istDelta ? delta : voll;
            const int stelle = (istDelta ? fall.stelle.delta : fall.stelle.voll) + fall.abstand;
            satz.at(static_cast<std::size_t>(stelle < 0 ? static_cast<int>(satz.size()) + stelle : stelle)) = fall.wert;
            CLesestrom strom(satz);
            if (istDelta) {
                // A client's stadium as the full record gave it, then the server's changes.
                CLesestrom erst(voll);
                CStadion empfaenger(&erst);
                ASSERT_TRUE(erst.Ok()) << fall.was;
                empfaenger.Unpack(&strom);
            } else {
                CStadion geladen(&strom);
            }
            EXPECT_EQ(strom.Ok(), fall.laedt) << fall.was << (istDelta ? " in a package" : " in a savegame");
        }
    }
}

// World data whose stadium names a kind of roof past the sixth or facility 18 past level 3 gives a stadium with the
// last of each, which its savegame brings back; a roof kind the data does have stays as it is.
TEST(Stadion, AStadiumFromWorldDataWithAKindPastTheLastTakesTheLastAndLoadsFromItsSavegame) {
    SDBStadionDaten vorlage;
    vorlage.m_aBlock[0].m_u8Dach = 9;
    vorlage.m_aBlock[1].m_u8Dach = 4;
    vorlage.m_aBlock[2].m_u8Dach = 255;
    vorlage.m_u8Anlage18Stufe = 7;
    CStadion stadion;
    stadion.UebernimmVorlage(vorlage);
    EXPECT_EQ(stadion.GetDach(0), 6);
    EXPECT_EQ(stadion.GetDach(1), 4);
    EXPECT_EQ(stadion.GetDach(2), 6);
    EXPECT_EQ(stadion.GetDach(3), 0);
    EXPECT_EQ(stadion.GetNeuerDachtyp(), 6);
    EXPECT_EQ(stadion.GetAnlage18Stufe(), 3);
    CLesestrom strom(Gespeichert(stadion));
    const CStadion geladen(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(geladen.GetDach(0), 6);
}

// The works jobs of the stadium grounds and of the club grounds come only from records: one of the grounds' kinds
// takes its kind to a level of 0 to 3 when it ends, and a record whose job names a higher level loads as damaged. A job
// of another kind loads and ends without effect. The job list follows the grounds' own fields: 19 bytes in the stadium
// grounds' record, 11 in the club grounds'.
TEST(Stadion, AGroundsRecordWhoseJobLeavesAKindAtALevelPastTheThirdLoadsAsDamaged) {
    const auto mitAuftrag = [](Bytes satz, std::size_t liste, int art, std::uint8_t stufe) {
        satz.at(liste) = 1;
        const std::uint8_t auftrag[] = {1, 0, static_cast<std::uint8_t>(art), 0, 0, 0, stufe, 0};
        satz.insert(satz.begin() + static_cast<std::ptrdiff_t>(liste + 4), std::begin(auftrag), std::end(auftrag));
        return satz;
    };
    // Kinds 6 and 11 are of the stadium grounds and of the club grounds; 10 and 6 of the other ones.
    struct SAuftrag {
        bool stadion;
        int art;
        std::uint8_t stufe;
        bool laedt;
    };
    const SAuftrag faelle[] = {{true, 6, 3, true},   {true, 6, 4, false},   {true, 9, 255, false}, {true, 10, 9, true},
                               {false, 11, 3, true}, {false, 11, 5, false}, {false, 6, 9, true}};
    for (const SAuftrag& fall : faelle) {
        const std::string was = (fall.stadion ? "stadium grounds, kind " : "club grounds, kind ") +
                                std::to_string(fall.art) + " to level " + std::to_string(fall.stufe);
        if (fall.stadion) {
            CStadiongelaende gelaende;
            const Bytes satz = Gespeichert(gelaende);
            ASSERT_EQ(satz.at(19), 0) << was;
            CLesestrom strom(mitAuftrag(satz, 19, fall.art, fall.stufe));
            CStadiongelaende geladen;
            geladen.Load(&strom);
            EXPECT_EQ(strom.Ok(), fall.laedt) << was;
            if (!fall.laedt) continue;
            geladen.Wochenablauf();
            EXPECT_EQ(geladen.GetAusbaustufe(fall.art), fall.art == 6 ? fall.stufe : 0) << was;
        } else {
            CVereinsgelaende gelaende;
            const Bytes satz = Gespeichert(gelaende);
            ASSERT_EQ(satz.at(11), 0) << was;
            CLesestrom strom(mitAuftrag(satz, 11, fall.art, fall.stufe));
            CVereinsgelaende geladen(&strom);
            EXPECT_EQ(strom.Ok(), fall.laedt) << was;
            if (!fall.laedt) continue;
            geladen.Wochenablauf();
            EXPECT_EQ(geladen.GetAusbaustufe(fall.art), fall.art == 11 ? fall.stufe : 0) << was;
        }
    }
}

// The stadium counts the matches played on its pitch since the week's care in a byte. A count at the top of the byte
// stays there: wrapped, the 256th match left the record of a pitch that nobody had played on.
TEST(Stadion, TheWeeksMatchCountStopsAtTheTopOfItsByte) {
    CStadion* const stadion = CStadion::Create();
    const Bytes unbespielt = Gespeichert(*stadion);
    for (int spiel = 0; spiel < 255; ++spiel) stadion->ZaehleSpiel();
    const Bytes voll = Gespeichert(*stadion);
    ASSERT_NE(voll, unbespielt);
    stadion->ZaehleSpiel();
    EXPECT_EQ(Gespeichert(*stadion), voll);
    Verwaltung<CStadion>().Clear();
}

// A league's relegation play-off draws three times the demand of the same tie in another club cup, as much as the
// demand holds at most. Tripled in 32 bits, a demand between a third and a half of what they hold wrapped to less
// than the tie's own, and the play-off sold fewer tickets than an ordinary cup tie.
TEST_F(Stadionbau, ARelegationPlayOffDrawsNoFewerThanAnOrdinaryCupTieHoweverGreatTheDemand) {
    stadion->GetBlock(0).m_au16Plaetze[0] = 60000;
    CTeam* const heim = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
    heim->SetTeamTyp(TeamTyp::UserProfis);
    // Prices far above the usual keep the sale below the places, so that it follows the demand.
    KartenPreiseStr preise;
    preise.m_au16Preise = {2000, 2000, 2000, 2000, 2000};
    club.teile->SetKartenpreise(static_cast<std::int32_t>(Heute().GetJulianisch()), preise);
    const std::int32_t aktion = 0;
    club.verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
    CFans* const fans = Konkret(club.verein->GetFans());
    ASSERT_NE(fans, nullptr);
    CVerein* const anderer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    anderer->SetLandId(club.land->GetId());
    const CTeam* const gast = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Profis));

    struct CEinfacherPokal : CPokal {
        explicit CEinfacherPokal(PokalTyp typ) : CPokal(typ) {}
    };
    const CPokal* const relegation = Verwaltung<CPokal>().AddNew(std::make_unique<CLigaRelegation>());
    const CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CEinfacherPokal>(PokalTyp::UEFACup));
    const auto verkauft = [&](const CPokal& wettbewerb) {
        GetRandom()->Seed(4711);
        return stadion->BerechneZuschauer(SpielTyp::Pokal, wettbewerb.GetId(), heim, gast, true, false);
    };

    bool gefunden = false;
    for (int stufe = 1; stufe <= 255 && !gefunden; ++stufe) {
        fans->SetzeAufkommen(static_cast<std::uint8_t>(stufe));
        stadion->BerechneZuschauerPokal(relegation, heim, gast);
        const std::uint64_t nachfrage = static_cast<std::uint32_t>(stadion->GetZuschauer());
        // Three times the demand passes 32 bits by less than it holds itself.
        if (nachfrage * 3 <= std::numeric_limits<std::uint32_t>::max() || nachfrage > (1u << 31) - 1) continue;
        gefunden = true;
        SCOPED_TRACE(testing::Message() << "turnout " << stufe << ", demand " << nachfrage);
        const int gewoehnlich = verkauft(*pokal);
        ASSERT_GT(gewoehnlich, 1000);
        ASSERT_LT(gewoehnlich, 20000) << "far from sold out";
        EXPECT_GE(verkauft(*relegation), gewoehnlich);
    }
    EXPECT_TRUE(gefunden) << "a turnout whose demand tripled passes 32 bits";
    Verwaltung<CPokal>().Clear();
    Verwaltung<CKader>().Clear();
}
