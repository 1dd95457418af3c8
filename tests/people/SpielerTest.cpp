#include "people/Spieler.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "match/Taktik.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/SpielerGehalt.h"
#include "people/SpielerSperre.h"
#include "people/Verletzung.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/SpielEreignisse.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Verband.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// Players of an empty world, on a fixed day.
class SpielerTest : public testing::Test {
protected:
    void SetUp() override { GetLogik()->SetDatum(CDatum(2007, 8, 15)); }
    void TearDown() override {
        GetSpielberichte().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerSperre>().Clear();
        GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
        g_Sync = {};
    }

    static CSpieler& Neu() { return *CSpieler::ErzeugeImRegister(); }

    /// A field player whose ten skills are given, with his strengths computed.
    static CSpieler& Feldspieler(const std::array<int, 10>& werte, int fuss = StarkerFuss::Beide) {
        CSpieler& spieler = Neu();
        spieler.SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler.SetStarkerFuss(fuss);
        for (int k = 1; k <= 10; ++k) spieler.SetFaehigkeit(k, werte[k - 1]);
        spieler.BerechnePositionsstaerken();
        return spieler;
    }

    static CSpieler& Torwart(const std::array<int, 8>& werte) {
        CSpieler& spieler = Neu();
        spieler.SetMannschaftsteil(MannschaftsteilTyp::Torwart);
        for (int k = 11; k <= 18; ++k) spieler.SetFaehigkeit(k, werte[k - 11]);
        return spieler;
    }

    /// Where the 248-byte member block starts in a player's record: tag, person record, appearance, four values.
    static constexpr std::size_t kBlock = 1 + 22 + 6 + 4 + 1 + 1 + 2;
};

std::int32_t LiesInt(const Bytes& bytes, std::size_t stelle) {
    std::int32_t wert = 0;
    std::memcpy(&wert, bytes.data() + stelle, sizeof wert);
    return wert;
}

// Players, staff, referees and agents draw their IDs from one counter. At the most that a savegame's load accepts the
// counter stays, where counting on would write a savegame its own load refuses, and a new person takes the lowest ID
// from the first on that no person holds.
TEST_F(SpielerTest, APersonCounterAtTheMostALoadAcceptsGivesTheLowestFreeId) {
    constexpr int ERSTE = CRegisterKern::ERSTE_ID;
    constexpr int OBEN = CRegisterKern::HOECHSTER_GELADENER_ZAEHLER;
    Verwaltung<CAngestellte>().Clear();
    Verwaltung<CSchiedsrichter>().Clear();
    Verwaltung<CBerater>().Clear();
    const std::int32_t vorher = CPerson::GetPersonenzaehler();
    CPerson::SetPersonenzaehler(ERSTE);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Neu().GetId(), ERSTE + n);
    ASSERT_TRUE(Verwaltung<CSpieler>().Remove(ERSTE + 1));

    CPerson::SetPersonenzaehler(OBEN - 1);
    EXPECT_EQ(Neu().GetId(), OBEN - 1);
    for (const int erwartet : {ERSTE + 1, ERSTE + 3, ERSTE + 4}) {
        EXPECT_EQ(Neu().GetId(), erwartet);
        EXPECT_EQ(CPerson::GetPersonenzaehler(), OBEN);
    }
    EXPECT_TRUE(CRegisterKern::LaesstRaum(CPerson::GetPersonenzaehler()));
    CPerson::SetPersonenzaehler(vorher);
}

TEST_F(SpielerTest, ANewPlayerMayBeCalledUpAndMayMoveAndIsContentWithHisMorales) {
    CSpieler& spieler = Neu();
    EXPECT_TRUE(spieler.IstEinberufungMoeglich());
    EXPECT_TRUE(spieler.DarfWechseln());
    EXPECT_FALSE(spieler.IstGedopt() || spieler.KannGeloeschtWerden() || spieler.Karriereende());
    EXPECT_EQ(spieler.GetTeamId(), -1);
    EXPECT_EQ(spieler.GetVertragHauptId(), -1);
    EXPECT_EQ(spieler.GetVertragLeiheId(), -1);
    EXPECT_EQ(spieler.GetVertragNachfolgeId(), -1);
    EXPECT_EQ(spieler.GetVerhandlungsId(), -1);
    EXPECT_EQ(spieler.GetQualitaetBeiVereinseintritt(), Vertragslage::Zufrieden);
    EXPECT_EQ(spieler.GetAngestelltSeit(), CDatum(2007, 8, 15).GetJulianisch());
    EXPECT_EQ(spieler.GetTrainerVerhaeltnis(), 0);
    for (const int moral :
         {int{spieler.GetSportlicheMoralRoh()}, int{spieler.GetVertraglicheMoral()}, int{spieler.GetPrivateMoral()}}) {
        EXPECT_GE(moral, 95);
        EXPECT_LE(moral, 105);
    }
    EXPECT_EQ(spieler.GetNotenschnitt(), CSpieler::kMittlereNote);
    EXPECT_EQ(spieler.GetTeam(), nullptr);
    EXPECT_EQ(spieler.GetLetztesTeam(), nullptr);
    EXPECT_NE(spieler.GetStatistik(), nullptr);
}

TEST_F(SpielerTest, TheSavegameRecordHoldsTheMemberBlockAtItsOffsetsAndEightEmptyCounts) {
    CSpieler& spieler = Neu();
    spieler.SetRueckennummer(23);
    spieler.SetSportlicheMoral(99);
    spieler.SetForm(100);
    spieler.SetKreativitaet(5);
    spieler.SetVersprechen(9);
    const Bytes bytes = Gespeichert(spieler);

    ASSERT_EQ(bytes.size(), kBlock + 248 + 8 * 4);
    EXPECT_EQ(bytes[0], 95);
    EXPECT_EQ(bytes[1], 78); // the person record
    EXPECT_EQ(LiesInt(bytes, 2), spieler.GetId());
    EXPECT_EQ(bytes[kBlock + 2], 23);
    // Flags 19 and 21 are bits 3 and 5 of the third flag byte.
    EXPECT_EQ(bytes[kBlock + 136], 0);
    EXPECT_EQ(bytes[kBlock + 138], 0x28);
    EXPECT_EQ(bytes[kBlock + 142], 99);
    EXPECT_EQ(bytes[kBlock + 145], 100);
    EXPECT_EQ(bytes[kBlock + 155], 9) << "the promise, in the byte after the physical values";
    EXPECT_EQ(LiesInt(bytes, kBlock + 168), -1);
    EXPECT_EQ(LiesInt(bytes, kBlock + 172), -1);
    EXPECT_EQ(LiesInt(bytes, kBlock + 192), static_cast<std::int32_t>(CDatum(2007, 8, 15).GetJulianisch()));
    EXPECT_EQ(LiesInt(bytes, kBlock + 204), Vertragslage::Zufrieden);
    EXPECT_EQ(bytes[kBlock + 208], 5);
    for (std::size_t zaehler = 0; zaehler < 8; ++zaehler) EXPECT_EQ(LiesInt(bytes, kBlock + 248 + 4 * zaehler), 0);
}

TEST_F(SpielerTest, ALoadedPlayerFindsHisInjuryAndCallUpUnderTheIdOfHisRecord) {
    CSpieler& spieler = Neu();
    const std::int32_t id = spieler.GetId();
    const Bytes bytes = Gespeichert(spieler);
    CVerletzung* verletzung = CVerletzung::Create();
    GetLogik()->SetVerletzungDesSpielers(id, verletzung->GetId());
    GetLogik()->SetNationalteamDesSpielers(id, 4711);

    // The record is read into a player made for loading, whose ID only the record gives.
    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_EQ(geladen.GetId(), id);
    EXPECT_EQ(geladen.GetVerletzungObjekt(), verletzung);
    EXPECT_EQ(geladen.GetNationalteamId(), 4711);
    GetLogik()->EntferneVerletzungDesSpielers(id);
    GetLogik()->SetNationalteamDesSpielers(id, -1);
    Verwaltung<CVerletzung>().Clear();
}

TEST_F(SpielerTest, APlayersAgeFollowsHisBirthDateWhenItIsSetTakenOverAndLoaded) {
    // An age counts the whole years: a year less on a day of the year before his birthday's.
    const auto alter = [](const CSpieler& s, int jahr, int monat, int tag) {
        return s.GetAlter(CDatum(jahr, monat, tag));
    };
    CSpieler& spieler = Neu();
    // Every person begins born on 11 April 1972 (the 102nd day of a leap year, as of 2000).
    EXPECT_EQ(alter(spieler, 2000, 4, 10), 27);
    EXPECT_EQ(alter(spieler, 2000, 4, 11), 28);

    spieler.SetGeburtsdatum(CDatum(1990, 3, 1).GetJulianisch());
    EXPECT_EQ(alter(spieler, 2010, 2, 28), 19);
    EXPECT_EQ(alter(spieler, 2010, 3, 1), 20);
    EXPECT_EQ(spieler.GetAlter(), spieler.GetAlter(Heute()));
    EXPECT_EQ(spieler.GetJahrgangsAlter(), Heute().GetJahr() - 1990);

    CSpieler& andere = Neu();
    andere.SetGeburtsdatum(CDatum(1985, 7, 15).GetJulianisch());
    spieler.KopiereVon(&andere);
    EXPECT_EQ(alter(spieler, 2005, 7, 14), 19);
    EXPECT_EQ(alter(spieler, 2005, 7, 15), 20);
    EXPECT_EQ(spieler.GetJahrgangsAlter(), Heute().GetJahr() - 1985);

    // The record is read into a player made for loading, who begins with the first birth date of all.
    andere.SetGeburtsdatum(CDatum(1993, 11, 2).GetJulianisch());
    const Bytes bytes = Gespeichert(andere);
    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_EQ(alter(geladen, 2013, 11, 1), 19);
    EXPECT_EQ(alter(geladen, 2013, 11, 2), 20);
    EXPECT_EQ(geladen.GetAlter(), geladen.GetAlter(Heute()));
    EXPECT_EQ(geladen.GetJahrgangsAlter(), Heute().GetJahr() - 1993);
}

TEST_F(SpielerTest, APlayersConsistencyIsReadAsLastSetAndAsLoaded) {
    CSpieler& spieler = Neu();
    // A consistency has two bits: a value beyond them keeps its low two.
    for (const auto& [wert, konstanz] : {std::pair{2, 2}, std::pair{7, 3}, std::pair{1, 1}}) {
        spieler.SetKonstanz(wert);
        EXPECT_EQ(spieler.GetKonstanz(), konstanz);
    }
    spieler.SetKonstanz(3);
    const Bytes bytes = Gespeichert(spieler);
    spieler.SetKonstanz(2);
    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_EQ(geladen.GetKonstanz(), 3);
    EXPECT_EQ(spieler.GetKonstanz(), 2);

    // A player of the world's database takes it from the two low bits of his character byte.
    SDBSpieler datensatz;
    datensatz.m_u8Charakter = 0b1110;
    CSpieler& importiert = Neu();
    importiert.InitAusDatensatz(datensatz);
    EXPECT_EQ(importiert.GetKonstanz(), 2);
}

// A player of the world's database has the face his record gives: the type and the first feature from the low and
// the next three bits of its appearance word, the variant from the low four bits of its variant word, the second
// feature from the low three bits of its byte. Without a variant the first feature is the fourth.
TEST_F(SpielerTest, APlayerOfTheDatabaseHasTheTypeVariantAndFeaturesOfHisRecord) {
    struct SFall {
        std::uint32_t aussehen, variante;
        std::uint8_t merkmal2;
        std::uint32_t typ, varianteErwartet, merkmal1Erwartet;
        std::uint8_t merkmal2Erwartet;
    };
    const SFall faelle[] = {
        {3 | 5 << 3, 9, 6, 3, 9, 5, 6},
        {6 | 2 << 3 | 0xC0, 0xFF, 0xFB, 6, 15, 2, 3},
        {1 | 7 << 3, 0x30, 2, 1, 0, 4, 2},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.variante);
        SDBSpieler datensatz;
        datensatz.m_u32Aussehen = fall.aussehen;
        datensatz.m_u32AussehenVariante = fall.variante;
        datensatz.m_u8AussehenMerkmal2 = fall.merkmal2;
        CSpieler& spieler = Neu();
        spieler.InitAusDatensatz(datensatz);
        const IAussehen* aussehen = spieler.GetAussehen();
        ASSERT_NE(aussehen, nullptr);
        EXPECT_EQ(aussehen->GetTyp(), fall.typ);
        EXPECT_EQ(aussehen->GetMerkmalA(), fall.varianteErwartet);
        EXPECT_EQ(aussehen->GetMerkmalB(), fall.merkmal1Erwartet);
        EXPECT_EQ(aussehen->GetMerkmalC(), fall.merkmal2Erwartet);
    }
}

// After a match event a form run starts when a draw of 0..99 lies below the chance: for the reasons 12 to 19 the
// chance of a player of consistency 2 or 3 is the event's own, for every other player and reason the caller's. The
// reason is kept with every success, also when the run itself cannot start.
TEST_F(SpielerTest, AFormRunStartsWithTheChanceOfTheReasonAndTheConsistency) {
    struct SFall {
        int konstanz, grund;
        std::uint32_t vorgabe;
        int chance;
    };
    const SFall faelle[] = {{3, 15, 50, 9},  {2, 15, 50, 3}, {1, 15, 50, 50}, {0, 13, 30, 30},
                            {3, 20, 40, 40}, {2, 12, 0, 2},  {3, 19, 0, 2},   {3, 11, 60, 60}};
    GetRandom()->Seed(20070701);
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "consistency " << fall.konstanz << ", reason " << fall.grund);
        CSpieler& spieler = Neu();
        spieler.SetKonstanz(fall.konstanz);
        bool getroffen = false, verfehlt = false;
        for (int i = 0; i < 400; ++i) {
            spieler.SetFormGrund(0);
            CRandom vorschau = *GetRandom();
            const bool erwartet = vorschau.Modulo(100) < fall.chance;
            spieler.WuerfleFormLauf(fall.grund, fall.vorgabe);
            EXPECT_EQ(spieler.GetFormGrund(), erwartet ? fall.grund : 0);
            (erwartet ? getroffen : verfehlt) = true;
        }
        EXPECT_TRUE(verfehlt);
        EXPECT_EQ(getroffen, fall.chance > 0);
    }
}

// A season's appearances are kept newest first, 32 of them; one skipped is not kept.
TEST_F(SpielerTest, ThePlayersAppearancesKeepTheNewestThirtyTwo) {
    CSpieler& spieler = Neu();
    for (int i = 1; i <= 33; ++i) spieler.AddEinsatz(static_cast<std::uint8_t>(i), SpielTyp::Sonstiges, false);
    spieler.AddEinsatz(99, SpielTyp::Liga, true);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(spieler.GetEinsaetze()[static_cast<std::size_t>(i)], 33 - i) << i;
}

TEST_F(SpielerTest, ALoadedPlayerWritesTheSameRecordAndKnowsHisStrengths) {
    CSpieler& spieler = Feldspieler({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, StarkerFuss::Links);
    spieler.SetFaehigkeitFortschritt(14, 3);
    spieler.SetBeziehung(Beziehung::Freund, 1000000123);
    spieler.AddDatumswert(CDatum(2007, 8, 1).GetJulianisch(), 2);
    spieler.SetFormGrund(-3);
    spieler.SetLetzterEinsatz(90, 275, true);
    spieler.SetEigenschaft(Eigenschaft::Treter);
    spieler.SetVersprechen(17);
    const Bytes bytes = Gespeichert(spieler);

    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(Gespeichert(geladen), bytes);
    EXPECT_EQ(geladen.GetVersprechen(), 17);
    EXPECT_EQ(geladen.GetFormGrund(), -3);
    EXPECT_EQ(geladen.GetLetzteNote(), 275);
    EXPECT_TRUE(geladen.HatZuletztGetroffen());
    EXPECT_TRUE(geladen.HatEigenschaft(Eigenschaft::Treter));
    EXPECT_EQ(geladen.GetPositionsstaerken().size(), 17u);
    EXPECT_EQ(geladen.GetGrundStaerke(), spieler.GetGrundStaerke());
}

TEST_F(SpielerTest, EveryWayOfChangingASkillLeavesTheStrengthsThatAReloadWouldDerive) {
    struct SFall {
        const char* name;
        std::function<void(CSpieler&)> aendere;
    };
    const std::vector<SFall> faelle = {
        {"set", [](CSpieler& s) { s.SetFaehigkeit(10, 15); }},
        {"set several",
         [](CSpieler& s) {
             for (int k = 6; k <= 10; ++k) s.SetFaehigkeit(k, 14);
         }},
        {"change by an amount", [](CSpieler& s) { s.AendereFaehigkeit(1, -8); }},
        {"raise with balancing",
         [](CSpieler& s) {
             for (int k = 2; k <= 5; ++k) s.ErhoeheFaehigkeit(k, 2);
         }},
        {"lower with balancing",
         [](CSpieler& s) {
             for (int i = 0; i < 6; ++i) s.ErhoeheFaehigkeit(1, -1);
         }},
        {"top skill given", [](CSpieler& s) { s.GibSpitzenfaehigkeit(8); }},
        {"top skill taken",
         [](CSpieler& s) {
             s.GibSpitzenfaehigkeit(8);
             s.NimmSpitzenfaehigkeit();
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSpieler& spieler = Feldspieler({12, 11, 10, 9, 8, 3, 3, 3, 3, 3}, StarkerFuss::Rechts);
        const float vorher = spieler.GetGrundStaerke();
        fall.aendere(spieler);
        const Bytes bytes = Gespeichert(spieler);
        CLesestrom strom(bytes);
        CSpieler geladen(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_NE(spieler.GetGrundStaerke(), vorher);
        EXPECT_EQ(spieler.GetGrundStaerke(), geladen.GetGrundStaerke());
        EXPECT_EQ(spieler.GetBestePosition(), geladen.GetBestePosition());
        EXPECT_EQ(spieler.GetMannschaftsteil(), geladen.GetMannschaftsteil());
        const auto& a = spieler.GetPositionsstaerken();
        const auto& b = geladen.GetPositionsstaerken();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].position, b[i].position);
            EXPECT_EQ(a[i].staerke, b[i].staerke);
        }
        EXPECT_EQ(Gespeichert(geladen), bytes);
        GetLogik()->SetSpitzenspielerFaehigkeit(8, -1);
    }
}

TEST_F(SpielerTest, AnOlderSavegameHasTheFormerCharacterByteAtTheHeadOfTheBlock) {
    CSpieler& spieler = Neu();
    spieler.SetRueckennummer(7);
    spieler.SetVersprechen(4);
    Bytes neu = Gespeichert(spieler);
    // Rebuild the old layout: a leading byte, bytes 0..49, a pad byte, then the two words of 50..53.
    Bytes alt(neu.begin(), neu.begin() + kBlock);
    alt.push_back(42);
    alt.insert(alt.end(), neu.begin() + kBlock, neu.begin() + kBlock + 50);
    alt.push_back(0);
    alt.insert(alt.end(), {0x34, 0x12, 0x78, 0x01});
    alt.insert(alt.end(), neu.begin() + kBlock + 56, neu.end());

    GetLogik()->GetSavegameHeader()->m_u32Version = 6000009;
    CDateistrom strom(alt);
    CSpieler geladen(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(geladen.GetRueckennummer(), 7);
    EXPECT_EQ(geladen.GetObjektivePunkte(), 0x1234);
    EXPECT_EQ(geladen.GetNotensumme(), 0x0178);
    EXPECT_EQ(geladen.GetVersprechen(), 4) << "the old layout has it at the same place";
}

TEST_F(SpielerTest, ARecordWithAnotherTagIsNotRead) {
    CSpieler& spieler = Neu();
    spieler.SetRueckennummer(9);
    Bytes bytes = Gespeichert(spieler);
    bytes[0] = 96;
    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_EQ(strom.LoadError(), NSpielkern_dll::LoadGame_e::FalscherTag);
    EXPECT_EQ(geladen.GetRueckennummer(), 0);
}

TEST_F(SpielerTest, AChangeOfConditionOrFreshnessStaysInItsBoundsAndNoChangeIsNoneForTheClients) {
    CSpieler& spieler = Neu();
    struct SFall {
        int vorher;
        int um;
        int nachher;
    };
    for (const SFall fall : {SFall{50, 0, 50}, SFall{50, 3, 53}, SFall{50, -4, 46}, SFall{118, 5, 120}, SFall{3, -3, 1},
                             SFall{40, -200, 1}}) {
        spieler.SetKondition(fall.vorher);
        spieler.SetFrische(fall.vorher);
        spieler.AendereKondition(fall.um);
        spieler.AendereFrische(fall.um);
        EXPECT_EQ(spieler.GetKondition(), fall.nachher) << fall.vorher << " by " << fall.um;
        EXPECT_EQ(spieler.GetFrische(), fall.nachher) << fall.vorher << " by " << fall.um;
    }

    g_Sync.server = true;
    constexpr std::int32_t kPhysis = 1 << static_cast<int>(CSpieler::Feld::Physis);
    Geschrieben([&](CSpielstand* s) { spieler.SaveDelta(s); });
    spieler.AendereKondition(0);
    spieler.AendereFrische(0);
    const Bytes ohne = Geschrieben([&](CSpielstand* s) { spieler.SaveDelta(s); });
    spieler.AendereFrische(2);
    const Bytes mit = Geschrieben([&](CSpielstand* s) { spieler.SaveDelta(s); });
    g_Sync.server = false;
    EXPECT_EQ(LiesInt(ohne, 1) & kPhysis, 0);
    EXPECT_EQ(LiesInt(mit, 1) & kPhysis, kPhysis);
}

// Form is kept at 150 or below, stamina, freshness and motivation at 120 or below: a record above that is one the game
// never writes, and a doped player's match fitness, 15 above the lower of stamina and freshness, would wrap in its
// byte. The previous form and the week's stores take any byte.
TEST_F(SpielerTest, ARecordWithAConditionAboveItsBoundIsRefusedWholeAndAsAChange) {
    struct SFall {
        std::size_t feld; // within the ten bytes of form, stamina, freshness, ..., motivation
        std::uint8_t wert;
        bool ok;
    };
    const SFall faelle[] = {{0, 150, true},  {0, 151, false}, {1, 120, true},  {1, 121, false},
                            {1, 241, false}, {2, 120, true},  {2, 255, false}, {9, 120, true},
                            {9, 121, false}, {7, 255, true},  {6, 255, true}};
    const auto physis = [](const Bytes& bytes) {
        const std::uint8_t muster[] = {107, 117, 113};
        const auto stelle = std::search(bytes.begin(), bytes.end(), std::begin(muster), std::end(muster));
        EXPECT_NE(stelle, bytes.end());
        return static_cast<std::size_t>(stelle - bytes.begin());
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "byte " << fall.feld << " at " << int{fall.wert});
        CSpieler& spieler = Neu();
        g_Sync.server = true;
        Geschrieben([&](CSpielstand* s) { spieler.SaveDelta(s); });
        spieler.SetForm(107);
        spieler.SetKondition(117);
        spieler.SetFrische(113);
        spieler.SetMotivation(100);
        Bytes delta = Geschrieben([&](CSpielstand* s) { spieler.SaveDelta(s); });
        g_Sync.server = false;
        Bytes ganz = Gespeichert(spieler);
        ganz[physis(ganz) + fall.feld] = fall.wert;
        delta[physis(delta) + fall.feld] = fall.wert;

        CLesestrom strom(ganz);
        CSpieler geladen(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << "whole record";
        CSpieler& empfaenger = Neu();
        CLesestrom aenderung(delta);
        empfaenger.LoadDelta(&aenderung);
        EXPECT_EQ(aenderung.Ok(), fall.ok) << "change";
    }
}

TEST_F(SpielerTest, ADeltaOfSkillsOverwritesExactlyThoseSkillsOnTheClient) {
    CSpieler& empfaenger = Feldspieler({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    g_Sync.server = true;
    CSpieler& sender = Feldspieler({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    Geschrieben([&](CSpielstand* s) { sender.SaveDelta(s); });
    // Neither moves him out of the attack, which would send his team part as well.
    sender.SetFaehigkeit(9, 9);
    sender.SetFaehigkeit(2, 2);
    Bytes delta = Geschrieben([&](CSpielstand* s) { sender.SaveDelta(s); });
    g_Sync.server = false;
    // Tag, mask with bits 22 and 23, the reserved word, the spare strength bytes, then two skills.
    ASSERT_EQ(delta.size(), 1 + 4 + 4 + 8 + 4 + 2 * 5u);
    EXPECT_EQ(LiesInt(delta, 1), (1 << 22) | (1 << 23));
    delta[4] |= 0x80; // bit 31, which means nothing

    CLesestrom strom(delta);
    empfaenger.LoadDelta(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(empfaenger.GetFaehigkeit(9), 9);
    EXPECT_EQ(empfaenger.GetFaehigkeit(2), 2);
    EXPECT_EQ(empfaenger.GetFaehigkeit(1), 5);
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { sender.SaveDelta(s); }).size(), 9u);
}

TEST_F(SpielerTest, AFlankPlayerWithAStrongFootHasAWeakerEntryForTheOtherSide) {
    CSpieler& spieler = Feldspieler({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, StarkerFuss::Links);
    const std::vector<SPositionsstaerke>& liste = spieler.GetPositionsstaerken();
    ASSERT_EQ(liste.size(), 17u);
    const auto staerkeAuf = [&](IdealpositionTyp position) {
        for (const SPositionsstaerke& e : liste)
            if (e.position == position) return e.staerke;
        return -1.0f;
    };
    // Every row weighs to 10, so every place is 10; the weak side 7.5.
    EXPECT_EQ(staerkeAuf(IdealpositionTyp::VerteidigerLinks), 10.0f);
    EXPECT_EQ(staerkeAuf(IdealpositionTyp::VerteidigerRechts), 7.5f);
    EXPECT_EQ(staerkeAuf(IdealpositionTyp::VerteidigerAussen), -1.0f);
    // Equal strengths: the larger code first.
    EXPECT_EQ(liste.front().position, IdealpositionTyp::SturmLinks);
    EXPECT_EQ(spieler.GetBestePosition(), IdealpositionTyp::SturmLinks);
    EXPECT_EQ(spieler.GetMannschaftsteil(), MannschaftsteilTyp::Sturm);
}

TEST_F(SpielerTest, APlaceThatIsNotHisOwnTakesTheFirstEntryOfHisListThatCountsAsThatPlace) {
    // Skills that tell the rows apart, on both feet and either strong foot.
    const std::array<int, 10> werte = {3, 14, 6, 9, 12, 2, 11, 7, 15, 5};
    for (const int fuss : {StarkerFuss::Beide, StarkerFuss::Links, StarkerFuss::Rechts}) {
        CSpieler& spieler = Feldspieler(werte, fuss);
        spieler.SetKreativitaet(2);
        // A day form of 600, as in a full week: his current strength is his strength.
        spieler.SetKondition(100);
        spieler.SetFrische(100);
        spieler.SetTrainerVerhaeltnis(60);
        spieler.SetSportlicheMoral(100);
        spieler.SetVertraglicheMoral(100);
        spieler.SetPrivateMoral(100);
        spieler.SetForm(100);
        for (int tag = 1; tag <= 10; ++tag) spieler.AddDatumswert(Heute().GetJulianisch() - tag, 0);
        ASSERT_EQ(spieler.GetAktuelleStaerke(), spieler.GetStaerke() * 600.0f / 6.0f * 0.01f);
        const auto ausDerListe = [&](IdealpositionTyp position) {
            for (const SPositionsstaerke& e : spieler.GetPositionsstaerken())
                if (spieler.PositionKompatibel(e.position, position))
                    return (e.staerke + spieler.GetSummeAusnahmestaerken()) * 600.0f / 6.0f * 0.01f;
            return 1.0f;
        };
        for (int code = 1; code < kAnzahlIdealpositionen; ++code) {
            const auto position = static_cast<IdealpositionTyp>(code);
            EXPECT_EQ(spieler.GetStaerkeAufPosition(position), ausDerListe(position)) << fuss << " " << code;
        }
        // A new skill moves every place at once.
        spieler.SetFaehigkeit(2, 4);
        spieler.SetFaehigkeit(9, 4);
        for (int code = 1; code < kAnzahlIdealpositionen; ++code) {
            const auto position = static_cast<IdealpositionTyp>(code);
            EXPECT_EQ(spieler.GetStaerkeAufPosition(position), ausDerListe(position)) << fuss << " " << code;
        }
        EXPECT_EQ(spieler.GetStaerkeAufPosition(IdealpositionTyp::Keine), 1.0f);
    }
}

TEST_F(SpielerTest, TheBestPlaceRoundsToTheNearestHalfAndTheOthersDown) {
    // Centre-back weights 1.1 1.6 0.5 0.2 2.3 1.9 0.9 0.8 0.3 0.4: with skill 5 at 9 and the rest 7 he is 7.46.
    CSpieler& spieler = Feldspieler({7, 7, 7, 7, 9, 7, 7, 7, 7, 7});
    const std::vector<SPositionsstaerke>& liste = spieler.GetPositionsstaerken();
    EXPECT_EQ(liste.front().staerke, 7.5f);
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_EQ(liste[i].staerke, 7.0f);
    EXPECT_EQ(spieler.GetStaerke(), 7.5f);
    spieler.SetInstinkt(2);
    spieler.SetPraesenz(1);
    EXPECT_EQ(spieler.GetStaerke(), 10.5f);
}

TEST_F(SpielerTest, AGoalkeepersBaseStrengthIsHisWeightedMeanToTheNearestHalf) {
    EXPECT_EQ(Torwart({10, 10, 10, 10, 10, 10, 10, 10}).GetGrundStaerke(), 10.0f);
    EXPECT_EQ(Torwart({11, 10, 10, 10, 10, 10, 10, 10}).GetGrundStaerke(), 10.0f);
    EXPECT_EQ(Torwart({12, 12, 10, 10, 10, 10, 10, 10}).GetGrundStaerke(), 10.5f);
    CSpieler& torwart = Torwart({10, 10, 10, 10, 10, 10, 10, 10});
    EXPECT_EQ(torwart.GetBestePosition(), IdealpositionTyp::Torwart);
    EXPECT_EQ(torwart.GetStaerkeAufPosition(IdealpositionTyp::VerteidigerAussen), 1.0f);
    EXPECT_EQ(Feldspieler({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}).GetStaerkeAufPosition(IdealpositionTyp::Torwart), 1.0f);
}

TEST_F(SpielerTest, PositionsAndFeetFitByTheirSides) {
    CSpieler& spieler = Neu();
    using enum IdealpositionTyp;
    EXPECT_FALSE(spieler.PositionKompatibel(VerteidigerLinks, VerteidigerRechts));
    EXPECT_TRUE(spieler.PositionKompatibel(VerteidigerRechts, VerteidigerAussen));
    EXPECT_TRUE(spieler.PositionKompatibel(VerteidigerAussen, VerteidigerRechts));
    EXPECT_TRUE(spieler.PositionKompatibel(SturmLinks, SturmAussen));
    EXPECT_FALSE(spieler.PositionKompatibel(SturmLinks, MittelfeldLinks));
    spieler.SetStarkerFuss(StarkerFuss::Rechts);
    EXPECT_FALSE(spieler.PasstFussZuPosition(VerteidigerLinks));
    EXPECT_TRUE(spieler.PasstFussZuPosition(OffensivLinks));
    spieler.SetStarkerFuss(StarkerFuss::Links);
    EXPECT_FALSE(spieler.PasstFussZuPosition(SturmRechts));
}

TEST_F(SpielerTest, SalariesFollowTheTableAndRoundToThousands) {
    const CSpielerGehalt& tabelle = CSpielerGehalt::GetInstance();
    // Without a league a team pays class 5: strength 10 is step 18.
    EXPECT_EQ(tabelle.GetGehalt(nullptr, 1.0f, 10.0f), 187000);
    EXPECT_EQ(tabelle.GetGehalt(nullptr, 1.0f, 0.5f), 2000);
    EXPECT_EQ(tabelle.GetGehalt(nullptr, 1.0f, 25.0f), 2375000);
    EXPECT_EQ(tabelle.PasseGehaltAn(nullptr, 1234499.0f, nullptr), 1234000);
    EXPECT_EQ(tabelle.PasseGehaltAn(nullptr, 1234600.0f, nullptr), 1235000);
    CSpieler& spieler = Neu();
    EXPECT_EQ(spieler.GetGehaltsforderung(1000), 1200);
}

TEST_F(SpielerTest, ASuspensionsMatchCountIsBounded) {
    CSpielerSperre& sperre = *CSpielerSperre::Create();
    const std::pair<int, int> faelle[] = {{200, 0}, {100, 64}, {-1, 0}, {64, 64}, {3, 3}};
    for (const auto& [spiele, gespeichert] : faelle) {
        sperre.InitSpiele(spiele);
        EXPECT_EQ(sperre.GetSpiele(), gespeichert) << spiele;
    }
}

TEST_F(SpielerTest, ASuspensionIsInForceByItsCount) {
    CSpielerSperre& sperre = *CSpielerSperre::Create();
    sperre.InitSpielsperre(SperrGeltung::Land, SperrGrund::Karten, 0, -1, -1);
    EXPECT_FALSE(sperre.IstAktiv());
    sperre.SetNaechstesSpiel(true);
    EXPECT_TRUE(sperre.IstAktiv());
    sperre.InitArt(SperrGeltung::Land, -1, SperrGrund::Doping, 0, -1);
    EXPECT_TRUE(sperre.IstAktiv());
    sperre.SetArt(2);
    EXPECT_FALSE(sperre.IstAktiv());

    const Bytes bytes = Gespeichert(sperre);
    EXPECT_EQ(bytes.size(), 1 + 4 + 1 + 1 + 4 + 1 + 4 + 4 + 1 + 4u);
    CLesestrom strom(bytes);
    CSpielerSperre geladen(&strom);
    EXPECT_EQ(Gespeichert(geladen), bytes);
}

// A suspension names its country by its ID: whether a ban for the next match holds before the hearing is that
// country's rule. A record that names the country by its place among the countries is refused; none or one that has
// gone loads.
TEST_F(SpielerTest, ASuspensionThatNamesItsCountryByItsPlaceIsRefused) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->GetId());
    int platz = 0;
    for (const CLand* land : Verwaltung<CLand>()) {
        if (land->GetId() == ids[2]) break;
        ++platz;
    }
    CSpielerSperre sperre;
    Bytes bytes = Gespeichert(sperre);
    const std::size_t landId = 1 + 4 + 1 + 1; // tag, ID, weeks, matches
    for (const auto& [id, gelesen] :
         {std::pair{ids[2], true}, std::pair{-1, true}, std::pair{1999999999, true}, std::pair{platz, false}}) {
        std::memcpy(bytes.data() + landId, &id, sizeof id);
        CLesestrom strom(bytes);
        const CSpielerSperre geladen(&strom);
        EXPECT_EQ(strom.Ok(), gelesen) << id;
    }
    for (int id : ids) Verwaltung<CLand>().Remove(id);
}

TEST_F(SpielerTest, ADopingBanCountsInEveryCompetitionAndAnInternalOneAfterTheOthers) {
    CSpieler& spieler = Neu();
    spieler.SetWochenInterneSperre(2);
    std::int32_t grund = 0;
    for (const SpielTyp art : {SpielTyp::Liga, SpielTyp::Pokal, SpielTyp::Sonstiges}) {
        EXPECT_EQ(spieler.GetSperrSpiele(12345, art, &grund), 2);
        EXPECT_EQ(grund, SperrGrund::Intern);
    }
    EXPECT_EQ(spieler.GetSperrSpiele(12345, SpielTyp::Freundschaft, &grund), 0);
    EXPECT_EQ(grund, SperrGrund::Keiner);

    CSpielerSperre* doping = CSpielerSperre::Create();
    doping->InitArt(SperrGeltung::Land, -1, SperrGrund::Doping, 5, -1);
    EXPECT_EQ(spieler.AddSperre(doping), 1);
    bool inSpielen = true;
    EXPECT_EQ(spieler.GetSperrSpiele(12345, SpielTyp::Liga, &grund, &inSpielen), 5);
    EXPECT_EQ(grund, SperrGrund::Doping);
    EXPECT_FALSE(inSpielen);
    EXPECT_EQ(spieler.GetSperre(1), nullptr);
    EXPECT_EQ(spieler.GetSperre(0), doping);
}

// Each suspension is made for one player and listed by him once: a savegame whose players list one twice, or two of
// them list the same, is refused.
TEST_F(SpielerTest, ASavegameWhosePlayersListASuspensionTwiceIsRefused) {
    struct SFall {
        const char* name;
        bool ok;
        std::function<void(CSpieler&, CSpieler&, const CSpielerSperre&, const CSpielerSperre&)> liste;
    };
    const std::vector<SFall> faelle = {
        {"each his own", true,
         [](CSpieler& a, CSpieler& b, const CSpielerSperre& s, const CSpielerSperre& t) {
             a.AddSperre(&s);
             b.AddSperre(&t);
         }},
        {"twice by one", false,
         [](CSpieler& a, CSpieler&, const CSpielerSperre& s, const CSpielerSperre& t) {
             a.AddSperre(&s);
             a.AddSperre(&t);
             a.AddSperre(&s);
         }},
        {"by two", false,
         [](CSpieler& a, CSpieler& b, const CSpielerSperre& s, const CSpielerSperre&) {
             a.AddSperre(&s);
             b.AddSperre(&s);
         }},
    };
    for (const SFall& fall : faelle) {
        CSpieler& a = Neu();
        CSpieler& b = Neu();
        fall.liste(a, b, *CSpielerSperre::Create(), *CSpielerSperre::Create());
        const Bytes bytes = Gespeichert(Verwaltung<CSpieler>());
        CLesestrom strom(bytes);
        CSpieler::LadeAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.name;
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerSperre>().Clear();
    }
}

TEST_F(SpielerTest, TheWeekCountsDownEveryBanInWeeksHoweverItBecameOneAndLeavesTheBansInMatches) {
    CSpieler& spieler = Neu();
    const auto neu = [&] {
        CSpielerSperre* sperre = CSpielerSperre::Create();
        spieler.AddSperre(sperre);
        return sperre;
    };
    CSpielerSperre* inSpielen = neu();
    inSpielen->InitSpielsperre(SperrGeltung::Land, SperrGrund::Karten, 2, -1, -1);
    // A ban in matches that a verdict turns into weeks.
    CSpielerSperre* verwandelt = neu();
    verwandelt->InitSpielsperre(SperrGeltung::Land, SperrGrund::Doping, 0, -1, -1);
    verwandelt->InitArt(SperrGeltung::Land, -1, SperrGrund::Doping, 3, -1);
    // A ban in weeks that the verdict turns back into matches.
    CSpielerSperre* zurueck = neu();
    zurueck->InitArt(SperrGeltung::Land, -1, SperrGrund::Karten, 3, -1);
    zurueck->InitSpielsperre(SperrGeltung::Land, SperrGrund::Karten, 1, -1, -1);
    // A ban in weeks whose hearing is pending waits for it.
    CSpielerSperre* verhandlung = neu();
    verhandlung->InitArt(SperrGeltung::Land, -1, SperrGrund::Doping, 1, -1);
    verhandlung->SetNaechstesSpiel(true);
    // A ban in weeks that a savegame or a network package gives anew.
    CSpielerSperre* vorlage = CSpielerSperre::Create();
    vorlage->InitArt(SperrGeltung::Land, -1, SperrGrund::Doping, 2, -1);
    const Bytes bytes = Gespeichert(*vorlage);
    const std::int32_t geladenId = vorlage->GetId();
    Verwaltung<CSpielerSperre>().Remove(geladenId);
    CLesestrom strom(bytes);
    spieler.AddSperre(Verwaltung<CSpielerSperre>().Insert(std::make_unique<CSpielerSperre>(&strom)));
    const std::int32_t verhandlungId = verhandlung->GetId();

    const auto wochen = [](std::int32_t id) {
        const CSpielerSperre* sperre = Finde<CSpielerSperre>(id);
        return sperre ? sperre->GetArt() + 0 : -1;
    };
    spieler.WochenAbschluss();
    EXPECT_EQ(inSpielen->GetSpiele(), 2);
    EXPECT_EQ(verwandelt->GetArt(), 2);
    EXPECT_EQ(zurueck->GetArt(), 3);
    EXPECT_EQ(zurueck->GetSpiele(), 1);
    EXPECT_EQ(wochen(verhandlungId), 1);
    EXPECT_EQ(wochen(geladenId), 1);

    verhandlung->SetNaechstesSpiel(false);
    spieler.WochenAbschluss();
    spieler.WochenAbschluss();
    // A ban at 0 weeks is taken away by the next week.
    EXPECT_EQ(wochen(verhandlungId), -1);
    EXPECT_EQ(wochen(geladenId), -1);
    EXPECT_EQ(verwandelt->GetArt(), 0);
    EXPECT_EQ(spieler.GetAnzahlSperren(), 3);
    spieler.WochenAbschluss();
    EXPECT_EQ(spieler.GetAnzahlSperren(), 2);
    EXPECT_FALSE(CSpielerSperre::GibtWochensperren());
    EXPECT_EQ(inSpielen->GetSpiele(), 2);
}

TEST_F(SpielerTest, FormStaminaAndMotivationStayInTheirBounds) {
    CSpieler& spieler = Neu();
    spieler.SetForm(30);
    EXPECT_EQ(spieler.GetForm(), 60);
    spieler.SetForm(140);
    EXPECT_EQ(spieler.GetForm(), 125);
    spieler.SetForm(125);
    EXPECT_EQ(spieler.GetForm(), 125);

    spieler.SetKondition(50);
    spieler.SetKondition(0);
    spieler.SetFrische(200);
    EXPECT_EQ(spieler.GetKondition(), 1);
    EXPECT_EQ(spieler.GetFrische(), 120);
    spieler.SetMotivation(50);
    EXPECT_EQ(spieler.GetMotivation(), 70);
    spieler.SetEigenschaft(Eigenschaft::Kaempfernatur);
    spieler.SetMotivation(50);
    EXPECT_EQ(spieler.GetMotivation(), 90);
    spieler.SetTrainerVerhaeltnis(-5);
    EXPECT_EQ(spieler.GetTrainerVerhaeltnis(), 1);
    spieler.SetPrivateMoral(0);
    EXPECT_EQ(spieler.GetPrivateMoral(), 1);
    spieler.SetPrivateMoral(200);
    EXPECT_EQ(spieler.GetPrivateMoral(), 125);
}

TEST_F(SpielerTest, TheDayFormIsKeptOnlyWhileItsMerkerLives) {
    CSpieler& spieler = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
    const auto staerke = [&] { return spieler.GetAktuelleStaerke(); };
    spieler.SetForm(110);
    const float bei110 = staerke();
    spieler.SetForm(90);
    const float bei90 = staerke();
    spieler.SetForm(80);
    const float bei80 = staerke();
    ASSERT_LT(bei80, bei90);
    {
        const CTagesformMerker aussen;
        EXPECT_EQ(staerke(), bei80);
        // A change while one lives is not seen: choosing a line-up changes no player.
        spieler.SetForm(110);
        {
            const CTagesformMerker innen;
            EXPECT_EQ(staerke(), bei80) << "a nested merker shares the outermost's values";
        }
        EXPECT_EQ(staerke(), bei80);
    }
    EXPECT_EQ(staerke(), bei110);
    // A later merker works the form out anew, never reading an earlier one's value.
    const CTagesformMerker spaeter;
    spieler.SetForm(90);
    EXPECT_EQ(staerke(), bei90);
}

TEST_F(SpielerTest, AFormRunKeepsTheFormHighAndACrisisLow) {
    CSpieler& spieler = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
    spieler.SetForm(110);
    spieler.StarteFormLauf(); // no team: no run
    EXPECT_FALSE(spieler.HatFormLauf());
    spieler.SetForm(94);
    spieler.StarteFormkrise();
    EXPECT_TRUE(spieler.HatFormKrise());
    EXPECT_EQ(spieler.GetFormKriseDauer(), 1);
    EXPECT_EQ(spieler.GetFormLaufDauer(), 0);
    EXPECT_EQ(spieler.GetForm(), 65);
    spieler.SetForm(90);
    EXPECT_EQ(spieler.GetForm(), 75);
    // A crisis in its first week never ends.
    spieler.FormKriseWoche();
    EXPECT_EQ(spieler.GetFormKriseDauer(), 2);

    CSpieler& torwart = Torwart({8, 8, 8, 8, 8, 8, 8, 8});
    torwart.SetForm(80);
    torwart.StarteFormkrise();
    EXPECT_FALSE(torwart.HatFormKrise());
}

TEST_F(SpielerTest, MatchPracticeCountsTheRecentDaysAndForgetsTheOldOnes) {
    CSpieler& spieler = Neu();
    const std::uint32_t heute = Heute().GetJulianisch();
    // Early in a game every player counts as in practice.
    const int tage = GetLogik()->GetTageDifferenz();
    const int frueh = tage < 100 ? 100 - tage : 0;
    spieler.AddDatumswert(heute - 200, 0);
    EXPECT_EQ(spieler.GetSpielpraxis(), std::min(10 + frueh, 100));
    spieler.AddDatumswert(heute - 3, 1);
    spieler.AddDatumswert(heute - 2, 7);
    EXPECT_EQ(spieler.GetSpielpraxis(), std::min(8 + frueh, 100));
    // A day before the last one counts too, and a day given again counts once, by its latest kind.
    spieler.AddDatumswert(heute - 5, 0);
    EXPECT_EQ(spieler.GetSpielpraxis(), std::min(18 + frueh, 100));
    spieler.AddDatumswert(heute - 2, 0);
    spieler.AddDatumswert(heute - 5, 1);
    EXPECT_EQ(spieler.GetSpielpraxis(), std::min(24 + frueh, 100));
    spieler.AddDatumswert(heute - 2, 7);
    spieler.AddDatumswert(heute - 5, 7);
    EXPECT_EQ(spieler.GetSpielpraxis(), std::min(9 + frueh, 100));

    // A loaded player counts the same days.
    const Bytes bytes = Gespeichert(spieler);
    CLesestrom strom(bytes);
    const CSpieler geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(geladen.GetSpielpraxis(), std::min(9 + frueh, 100));
}

// Within a hundred days of the game's first day every player counts as in practice, up to 100 and no further: also
// when a savegame puts that first day after the game's date, as far ahead as its day number reaches.
TEST_F(SpielerTest, MatchPracticeBeforeTheGamesFirstDayIsFull) {
    CSpieler& spieler = Neu();
    spieler.AddDatumswert(Heute().GetJulianisch() - 3, 0);
    CDatum& ersterTag = const_cast<CDatum&>(*GetLogik()->GetDatum2());
    const CDatum vorher = ersterTag;
    for (const std::uint32_t tag : {Heute().GetJulianisch() + 1, Heute().GetJulianisch() + 100000, UINT32_MAX}) {
        ersterTag.SetJulianisch(tag);
        EXPECT_EQ(spieler.GetSpielpraxis(), 100) << tag;
    }
    ersterTag = vorher;
}

// The days of his matches and training sessions are a map from the day to its event: a savegame's or a server's record
// that lists them out of order, or a day twice, is read as that map, each day once with the event read first for it,
// and a later addition still forgets every day of more than a hundred days ago.
TEST_F(SpielerTest, DaysOfEventsReadOutOfOrderOrTwiceAreReadAsAMap) {
    const auto heute = static_cast<std::int32_t>(Heute().GetJulianisch());
    const std::vector<std::pair<std::int32_t, std::int32_t>> gelistet = {
        {heute - 1, 0}, {heute - 150, 0}, {heute - 1, 7}, {heute - 2, 1}};
    // The count and the entries, as both records hold the list.
    Bytes liste(4 + 8 * gelistet.size());
    const auto anzahl = static_cast<std::uint32_t>(gelistet.size());
    std::memcpy(liste.data(), &anzahl, 4);
    for (std::size_t i = 0; i < gelistet.size(); ++i) {
        std::memcpy(liste.data() + 4 + 8 * i, &gelistet[i].first, 4);
        std::memcpy(liste.data() + 8 + 8 * i, &gelistet[i].second, 4);
    }
    // In a new player's record the list follows the member block and three empty maps.
    constexpr std::size_t kListe = kBlock + 248 + 3 * 4;
    const auto tage = [](CSpieler& spieler) {
        const Bytes bytes = Gespeichert(spieler);
        std::vector<std::pair<std::int32_t, std::int32_t>> werte(static_cast<std::size_t>(LiesInt(bytes, kListe)));
        for (std::size_t i = 0; i < werte.size(); ++i)
            werte[i] = {LiesInt(bytes, kListe + 4 + 8 * i), LiesInt(bytes, kListe + 8 + 8 * i)};
        return werte;
    };
    const std::vector<std::pair<std::int32_t, std::int32_t>> karte = {{heute - 150, 0}, {heute - 2, 1}, {heute - 1, 0}};
    const std::vector<std::pair<std::int32_t, std::int32_t>> danach = {{heute - 2, 1}, {heute - 1, 0}, {heute, 3}};

    for (const bool voll : {true, false}) {
        CSpieler& vorlage = Neu();
        std::unique_ptr<CSpieler> geladen;
        CSpieler* spieler = &Neu();
        if (voll) {
            Bytes bytes = Gespeichert(vorlage);
            ASSERT_EQ(LiesInt(bytes, kListe), 0);
            bytes.erase(bytes.begin() + kListe, bytes.begin() + kListe + 4);
            bytes.insert(bytes.begin() + kListe, liste.begin(), liste.end());
            CLesestrom strom(bytes);
            geladen = std::make_unique<CSpieler>(&strom);
            ASSERT_TRUE(strom.Ok());
            spieler = geladen.get();
        } else {
            // Tag, a mask with bit 30 alone, the reserved word, then the list.
            Bytes delta = {95};
            const std::uint32_t maske = 1u << 30, reserviert = 0;
            delta.insert(delta.end(), reinterpret_cast<const std::uint8_t*>(&maske),
                         reinterpret_cast<const std::uint8_t*>(&maske) + 4);
            delta.insert(delta.end(), reinterpret_cast<const std::uint8_t*>(&reserviert),
                         reinterpret_cast<const std::uint8_t*>(&reserviert) + 4);
            delta.insert(delta.end(), liste.begin(), liste.end());
            CLesestrom strom(delta);
            spieler->LoadDelta(&strom);
            ASSERT_TRUE(strom.Ok());
        }
        EXPECT_EQ(tage(*spieler), karte) << voll;
        spieler->AddDatumswert(heute, 3);
        EXPECT_EQ(tage(*spieler), danach) << voll;
    }
}

TEST_F(SpielerTest, SkillsStayWithinSixPointsOfEachOther) {
    CSpieler& spieler = Feldspieler({9, 3, 3, 9, 9, 9, 9, 9, 9, 9});
    spieler.SetFaehigkeit(1, 20);
    EXPECT_EQ(spieler.GetFaehigkeit(1), 15);
    spieler.SetFaehigkeit(1, -3);
    EXPECT_EQ(spieler.GetFaehigkeit(1), 0);
    spieler.SetFaehigkeit(1, 9);

    std::int32_t geaendert = 0;
    spieler.ErhoeheFaehigkeit(4, 1, &geaendert);
    EXPECT_EQ(geaendert, 2);
    EXPECT_EQ(spieler.GetFaehigkeit(2), 4);
    EXPECT_EQ(spieler.GetFaehigkeit(4), 9);

    CSpieler& schwacher = Feldspieler({4, 10, 4, 4, 4, 4, 4, 4, 4, 4});
    schwacher.ErhoeheFaehigkeit(1, -1, &geaendert);
    EXPECT_EQ(geaendert, 2);
    EXPECT_EQ(schwacher.GetFaehigkeit(2), 9);

    geaendert = 0;
    CSpieler& guter = Feldspieler({12, 12, 15, 12, 12, 12, 12, 12, 12, 12});
    guter.ErhoeheFaehigkeit(3, 1, &geaendert);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(guter.GetFaehigkeit(3), 15);
    schwacher.SetFaehigkeit(5, 13);
    schwacher.AendereFaehigkeit(5, 5);
    EXPECT_EQ(schwacher.GetFaehigkeit(5), 15);
    schwacher.SetFaehigkeitFortschritt(25, 5);
    EXPECT_EQ(schwacher.GetFaehigkeitFortschritt(5), 20);
    EXPECT_EQ(schwacher.GetFaehigkeitFortschritt(6), 10);
}

TEST_F(SpielerTest, TheWorldsBestInASkillKeepsHisFifteenUntilHeIsReleased) {
    CSpieler& spieler = Feldspieler({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    spieler.GibSpitzenfaehigkeit(Faehigkeit::Technik);
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Technik), 15);
    EXPECT_EQ(spieler.GetSpitzenFaehigkeit(), Faehigkeit::Technik);
    EXPECT_EQ(spieler.GetHauptfaehigkeit(), Faehigkeit::Technik);
    spieler.SetFaehigkeit(Faehigkeit::Technik, 3);
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Technik), 15);
    spieler.NimmSpitzenfaehigkeit();
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Technik), 12);
    EXPECT_EQ(spieler.GetSpitzenFaehigkeit(), 0);
    spieler.NimmSpitzenfaehigkeit();
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Technik), 12);
}

TEST_F(SpielerTest, AnOldManIsGeneratedWithSkillsOfOneAndTwo) {
    CSpieler& spieler = Neu();
    spieler.SetMannschaftsteil(MannschaftsteilTyp::Abwehr);
    spieler.GeneriereFaehigkeiten(false, nullptr, NeuerSpieler::Greis);
    int zweier = 0, einser = 0;
    for (int k = 1; k <= 10; ++k) (spieler.GetFaehigkeit(k) == 2 ? zweier : einser) += 1;
    EXPECT_EQ(zweier, 4);
    EXPECT_EQ(einser, 6);
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Stellungsspiel), 2);
    EXPECT_EQ(spieler.GetSummeAusnahmestaerken(), 0);
    std::array<float, 10> verlauf{};
    spieler.GetStaerkeLetzte5Jahre(verlauf);
    for (const float staerke : verlauf) EXPECT_EQ(staerke, spieler.GetStaerke());
}

TEST_F(SpielerTest, AYouthPlayerOfFifteenHasOnlyHisTwoSpecialities) {
    CSpieler& spieler = Neu();
    spieler.SetMannschaftsteil(MannschaftsteilTyp::Torwart);
    spieler.SetZufallsGeburtsdatum(15);
    spieler.GeneriereJugendFaehigkeiten();
    int summe = 0;
    for (int k = 11; k <= 18; ++k) summe += spieler.GetFaehigkeit(k);
    // Eight ones, two more for his country's kind of keeper and one for what keepers do best.
    EXPECT_EQ(summe, 8 + 2 + 1);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(spieler.GetFaehigkeit(k), 0);
}

TEST_F(SpielerTest, AnAppearanceStartsWithItsDefaultsAndReadsOnlyItsOwnBits) {
    CSpieler& spieler = Neu();
    const IAussehen* aussehen = spieler.GetAussehen();
    EXPECT_EQ(aussehen->GetTyp(), 0u);
    EXPECT_EQ(aussehen->GetMerkmalA(), 13u);
    EXPECT_EQ(aussehen->GetMerkmalB(), 4u);
    EXPECT_EQ(aussehen->GetMerkmalC(), 0);
    Bytes bytes = Gespeichert(spieler);
    bytes[1 + 22 + 4] = 0xFF;
    bytes[1 + 22 + 5] = 0xFF;
    CLesestrom strom(bytes);
    CSpieler geladen(&strom);
    EXPECT_EQ(geladen.GetAussehen()->GetTyp(), 7u);
    EXPECT_EQ(geladen.GetAussehen()->GetMerkmalA(), 15u);
    EXPECT_EQ(geladen.GetAussehen()->GetMerkmalB(), 7u);
    EXPECT_EQ(geladen.GetAussehen()->GetMerkmalC(), 7);
}

TEST_F(SpielerTest, AnObserverAlwaysMisjudgesTheSamePlayerTheSameWay) {
    CSpieler& spieler = Neu();
    const int rest = spieler.GetId() % 100;
    const auto beobachter = [rest](int gewuenscht) { return (gewuenscht - rest + 100) % 100; };
    const std::array<std::array<int, 3>, 5> faelle{{{10, 60, 11}, {9, 88, 10}, {1, 70, 1}, {5, 10, 5}, {5, 95, 3}}};
    for (const auto& [talent, r, schaetzung] : faelle) {
        spieler.SetTalent(talent);
        EXPECT_EQ(spieler.GetGeschaetztesTalent(beobachter(r)), schaetzung) << talent << " " << r;
    }
    EXPECT_EQ(spieler.GetStaerkeKlasse(11.0f), 4);
    EXPECT_EQ(spieler.GetStaerkeKlasse(11.65f), 4);
    EXPECT_EQ(spieler.GetStaerkeKlasse(11.95f), 5);
    EXPECT_EQ(spieler.GetStaerkeKlasse(12.0f), 6);
    EXPECT_EQ(spieler.GetStaerkeKlasse(10.2f), 17);
}

// The estimate goes by the last two digits of the sum of the player's and the observer's IDs, taken in 32 bits as the
// IDs are: a sum past the top wraps round below nought, whose remainder, as a byte, falls in the last row.
TEST(Spieler, AnEstimateTakesTheSumOfTwoIdsIn32BitsHoweverHighTheyLie) {
    constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t spieler, beobachter;
        int schaetzung;
    } faelle[] = {
        {1000000005, 1000000040, 6},    // 45
        {1000000005, 1000000060, 7},    // 65
        {kGroesste, kGroesste, 4},      // -2
        {1600000000, 1600000070, 4},    // 3,200,000,070 wraps to -1,094,967,226
        {kKleinste, kKleinste + 60, 7}, // wraps to 60
        {-1, -1, 4},                    // -2
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(CSpieler::GeschaetztesTalent(fall.spieler, 6, fall.beobachter), fall.schaetzung)
            << fall.spieler << " " << fall.beobachter;
}

TEST_F(SpielerTest, YoungPlayersMayLieBelowAWantedStrength) {
    CSpieler& spieler = Feldspieler({7, 8, 8, 7, 7, 8, 7, 8, 7, 8});
    ASSERT_EQ(spieler.GetGrundStaerke(), 7.5f);
    spieler.SetZufallsGeburtsdatum(21);
    EXPECT_TRUE(spieler.StaerkeImBereich(10.0f, 12.0f, true));
    spieler.SetZufallsGeburtsdatum(23);
    EXPECT_FALSE(spieler.StaerkeImBereich(10.0f, 12.0f, true));
    EXPECT_FALSE(spieler.StaerkeImBereich(1.0f, 7.0f, true));
    EXPECT_TRUE(spieler.StaerkeImBereich(0.0f, 8.0f, true));
}

TEST_F(SpielerTest, StatusQueriesOfAFreePlayer) {
    CSpieler& spieler = Feldspieler({7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    EXPECT_TRUE(spieler.PruefeAnwesenheit(Anwesenheit::Verfuegbar));
    spieler.SetAbwesenheit(Anwesenheit::Nationalteam);
    EXPECT_FALSE(spieler.PruefeAnwesenheit(Anwesenheit::Verfuegbar));
    EXPECT_TRUE(spieler.PruefeAnwesenheit(Anwesenheit::Nationalteam));
    EXPECT_FALSE(spieler.IstEinsatzbereit(-1, SpielTyp::Liga, 0));
    EXPECT_TRUE(spieler.IstEinsatzbereit(-1, SpielTyp::Liga, 1));
    EXPECT_EQ(spieler.GetAbwesenheitsGrund(), AbwesenheitsGrund::Nationalteam);
    spieler.LoescheAbwesenheit(Anwesenheit::Nationalteam);
    EXPECT_EQ(spieler.GetAbwesenheitsGrund(), AbwesenheitsGrund::Keiner);
    EXPECT_FALSE(spieler.PruefeAnwesenheit(7));

    std::vector<std::int32_t> eigenschaften{99};
    spieler.GetEigenschaften(eigenschaften);
    EXPECT_TRUE(eigenschaften.empty());
    spieler.SetEigenschaft(Eigenschaft::Treter);
    spieler.SetEigenschaft(Eigenschaft::Frohnatur);
    spieler.SetEigenschaft(15);
    spieler.GetEigenschaften(eigenschaften);
    EXPECT_EQ(eigenschaften, (std::vector<std::int32_t>{2, 14}));
    EXPECT_FALSE(spieler.HatEigenschaft(15));

    EXPECT_EQ(spieler.GetEinsatzPrognose(), 17);
    // He is 35 and has no agent.
    EXPECT_EQ(spieler.GetBeraterWunsch(), spieler.GetId() % 10 < 5 ? 3 : 1);
}

TEST_F(SpielerTest, SportingMoraleFollowsTheRelationToTheCoach) {
    CSpieler& spieler = Neu();
    const std::array<std::array<int, 3>, 4> faelle{{{90, 90, 100}, {98, 90, 103}, {100, 30, 60}, {100, 60, 100}}};
    for (const auto& [moral, verhaeltnis, ergebnis] : faelle) {
        spieler.SetSportlicheMoral(moral);
        spieler.SetTrainerVerhaeltnis(verhaeltnis);
        EXPECT_EQ(spieler.GetSportlicheMoral(), ergebnis) << moral << " " << verhaeltnis;
    }
}

TEST_F(SpielerTest, ExperienceGrowsOnlyBelowItsLimit) {
    CSpieler& spieler = Neu();
    spieler.AddInternationaleErfahrung(99);
    spieler.AddInternationaleErfahrung(5);
    EXPECT_EQ(spieler.GetInternationaleErfahrung(), 104);
    spieler.AddInternationaleErfahrung(5);
    EXPECT_EQ(spieler.GetInternationaleErfahrung(), 104);
    const std::array<std::pair<int, int>, 5> stufen{{{4, 1}, {5, 2}, {24, 2}, {99, 4}, {100, 5}}};
    for (const auto& [wert, stufe] : stufen) {
        CSpieler& anderer = Neu();
        anderer.AddAbstiegskampfErfahrung(wert);
        EXPECT_EQ(anderer.GetErfahrungsStufe(Erfahrung::Abstiegskampf), stufe) << wert;
    }
    EXPECT_EQ(spieler.GetErfahrungsStufe(Erfahrung::Ligaspiel), 0);
    EXPECT_EQ(spieler.GetErfahrungsStufe(9), 0);
}

TEST_F(SpielerTest, OutOfHisTeamPartAPlayerCountsLessAndNeverAboveTen) {
    CSpieler& feld = Feldspieler({14, 14, 10, 14, 14, 9, 14, 14, 14, 14});
    const MannschaftsteilTyp eigener = feld.GetMannschaftsteil();
    const MannschaftsteilTyp anderer =
        eigener == MannschaftsteilTyp::Abwehr ? MannschaftsteilTyp::Sturm : MannschaftsteilTyp::Abwehr;
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(10, eigener, Faehigkeit::Spielintelligenz), 10);
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(10, anderer, Faehigkeit::Spielintelligenz), 7);
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(10, anderer, Faehigkeit::Schnelligkeit), 10);
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Torwart, Faehigkeit::Reflexe), 10);
    // In goal his heading makes his command of the air, his technique his handling.
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Torwart, Faehigkeit::Lufthoheit), 3);
    EXPECT_EQ(feld.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Torwart, Faehigkeit::Ballsicherheit), 10);

    CSpieler& torwart = Torwart({12, 12, 12, 12, 14, 12, 12, 15});
    EXPECT_EQ(torwart.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Sturm, Faehigkeit::Schnelligkeit), 7);
    EXPECT_EQ(torwart.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Sturm, Faehigkeit::Technik), 7);
    EXPECT_EQ(torwart.GetFaehigkeitImMannschaftsteil(0, MannschaftsteilTyp::Sturm, Faehigkeit::Kopfball), 4);
    EXPECT_EQ(torwart.GetFaehigkeitImMannschaftsteil(12, MannschaftsteilTyp::Torwart, Faehigkeit::Reflexe), 12);
}

TEST_F(SpielerTest, TrainingCountsOnlyInATeamThatAManagerRuns) {
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CSpieler& spieler = Feldspieler({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    spieler.SetzeTeamIdDirekt(team->GetId());
    for (int k = 1; k <= 10; ++k) spieler.SetFaehigkeitFortschritt(20, k);
    EXPECT_EQ(spieler.GetTrainingsfaktor(), 1.0f);
    team->SetTeamTyp(TeamTyp::UserProfis);
    EXPECT_FLOAT_EQ(spieler.GetTrainingsfaktor(), 1.3f);
    for (int k = 1; k <= 10; ++k) spieler.SetFaehigkeitFortschritt(0, k);
    EXPECT_FLOAT_EQ(spieler.GetTrainingsfaktor(), 0.5f);

    CSpieler& ohneFortschritt = Feldspieler({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    ohneFortschritt.SetzeTeamIdDirekt(team->GetId());
    ohneFortschritt.SetFaehigkeitFortschritt(0, 3);
    EXPECT_FLOAT_EQ(ohneFortschritt.GetTrainingsfaktor(), 1.1341f);
}

TEST_F(SpielerTest, TheSquadRoleFollowsTheBandsOfTheTeamClass) {
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    ASSERT_EQ(team->Teamklasse(), 1);
    // Class 1: superstars from 3.5, top players 2.5 to 3.0, squad players 1.5 to 2.0, fringe players to 1.0.
    const std::array<std::pair<int, int>, 5> faelle{{{4, KaderRolle::Superstar},
                                                     {3, KaderRolle::Topspieler},
                                                     {2, KaderRolle::Kaderspieler},
                                                     {1, KaderRolle::Ergaenzungsspieler},
                                                     {0, KaderRolle::Ergaenzungsspieler}}};
    for (const auto& [wert, rolle] : faelle) {
        CSpieler& spieler = Feldspieler({wert, wert, wert, wert, wert, wert, wert, wert, wert, wert});
        EXPECT_EQ(spieler.BerechneKaderRolle(team), rolle) << wert;
    }
    CSpieler& star = Feldspieler({4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    EXPECT_FALSE(star.IstUeberragend(team, 0.0f));
    star.SetInstinkt(1);
    EXPECT_TRUE(star.IstUeberragend(team, 0.0f));
    EXPECT_FALSE(star.IstUeberragend(team, 1.0f));
    EXPECT_EQ(star.BerechneKaderRolle(nullptr), KaderRolle::Keine);
    EXPECT_FALSE(star.IstUeberragend(nullptr, 0.0f));
}

// A team of the given class whose class offset is kept as given, as a savegame brings it.
std::unique_ptr<CKader> TeamMitKlasse(std::uint8_t klasse, float offset) {
    CTeam team(KaderTyp::Profis);
    team.Teamklasse();
    Bytes bytes = Gespeichert(team);
    // The record ends with the class, its offset and the tactic, and then what the team has heard: three moments of a
    // match ID and no statements, and the day of no rewarded change of captain; last the lift of its manager's words.
    constexpr std::size_t kGehoert =
        3 * (sizeof(std::int32_t) + sizeof(std::uint32_t)) + sizeof(std::int32_t) + sizeof(std::uint8_t);
    const std::size_t stelle = bytes.size() - kGehoert - Gespeichert(*team.GetTaktikObjekt()).size() - sizeof offset;
    bytes[stelle - 1] = klasse;
    std::memcpy(bytes.data() + stelle, &offset, sizeof offset);
    CLesestrom strom(bytes);
    return CKader::LiesAusStrom(&strom);
}

// The roles measure a player's strength less the team's class offset against the class's bands, both ends included;
// the superstar's test measures his strength less the margin against the top of the class's band, without the
// offset. Adding the offset to the bounds rounds differently where a band's edge meets a power of two.
TEST_F(SpielerTest, TheSquadRoleMeasuresTheStrengthLessTheClassOffsetAgainstTheBands) {
    struct SFall {
        std::uint8_t klasse;
        float offset;
        int staerke;
        std::int32_t rolle;
    };
    const std::array<SFall, 5> faelle{{
        // 2 + 1e-7 is 2 as a float: the top of the squad players' band 1.5 to 2.0.
        {1, -1e-7f, 2, KaderRolle::Kaderspieler},
        // 2 - 1e-7 lies below the squad players' band 2.0 to 2.5 and above the fringe players' top of 1.5.
        {2, 1e-7f, 2, KaderRolle::Keine},
        // 8 + 4e-7 is 8 as a float: the top of the top players' band 7.0 to 8.0.
        {6, -4e-7f, 8, KaderRolle::Topspieler},
        // 8 - 4e-7 lies below the squad players' band 8.0 to 10.0 and above the fringe players' top of 7.5.
        {11, 4e-7f, 8, KaderRolle::Keine},
        {6, 0.0f, 8, KaderRolle::Topspieler},
    }};
    for (const SFall& fall : faelle) {
        const std::unique_ptr<CKader> kader = TeamMitKlasse(fall.klasse, fall.offset);
        const CTeam* team = static_cast<const CTeam*>(kader.get());
        ASSERT_EQ(team->Teamklasse(), fall.klasse);
        ASSERT_EQ(team->GetTeamklassenoffset(), fall.offset);
        const int w = fall.staerke;
        CSpieler& spieler = Feldspieler({w, w, w, w, w, w, w, w, w, w});
        ASSERT_EQ(spieler.GetStaerke(), static_cast<float>(w));
        EXPECT_EQ(spieler.BerechneKaderRolle(team), fall.rolle)
            << "class " << +fall.klasse << ", offset " << fall.offset;
    }

    // Class 4's superstars reach to 8.0; 8 + 6e-6 - 6e-6 is just below 8 as floats. A strength of 9 less a margin of
    // 1 is 8, not above the top.
    const std::unique_ptr<CKader> kader = TeamMitKlasse(4, 6e-6f);
    const CTeam* team = static_cast<const CTeam*>(kader.get());
    CSpieler& star = Feldspieler({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    ASSERT_EQ(star.BerechneKaderRolle(team), KaderRolle::Superstar);
    EXPECT_FALSE(star.IstUeberragend(team, 1.0f));
    EXPECT_TRUE(star.IstUeberragend(team, 0.999999f)) << "the next float above 8";
}

TEST_F(SpielerTest, ASuperstarJudgesATeamByHowFarHeStandsOutAboveItsBandWithACappedBonus) {
    // Class 1: superstars from 3.5, the band's top at 4.5. Players of 25, so the bonus is capped at 1.5.
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    ASSERT_EQ(team->Teamklasse(), 1);
    // Players whose ID adds nothing of its own to the bonus (IDs ending in 0, 1 or 2 do).
    const auto spieler = [](int wert, int instinkt) -> CSpieler& {
        CSpieler* neu = nullptr;
        do neu = &Feldspieler({wert, wert, wert, wert, wert, wert, wert, wert, wert, wert});
        while (neu->GetId() % 10 <= 2);
        CSpieler& s = *neu;
        s.SetInstinkt(instinkt);
        s.SetGeburtsdatum(CDatum(1982, 1, 1).GetJulianisch());
        return s;
    };
    struct SFall {
        int wert, instinkt;
        float staerke;
        std::int32_t eigenes; ///< judging his own team: outstanding there is worth half a point
        std::int32_t fremdes; ///< a player without a team: 1.5 for that, capped at 1.5
    };
    const std::array<SFall, 5> faelle{{
        {3, 1, 4.0f, 1, 1}, // not above the top: 1.15 times his strength is
        {4, 1, 5.0f, 1, 1}, // above it by less than any bonus he has
        {5, 1, 6.0f, 0, 1}, // above it by the cap exactly: half a point leaves him above, the cap does not
        {5, 2, 7.0f, 0, 0}, // above it by more than the cap
        {1, 1, 2.0f, 2, 2}, // no superstar at all
    }};
    for (const SFall& fall : faelle) {
        CSpieler& ohneTeam = spieler(fall.wert, fall.instinkt);
        ASSERT_FLOAT_EQ(ohneTeam.GetStaerke(), fall.staerke);
        EXPECT_EQ(ohneTeam.BewerteTeam(team), fall.fremdes) << fall.staerke;

        CSpieler& imTeam = spieler(fall.wert, fall.instinkt);
        team->AddSpieler(&imTeam, true);
        imTeam.SetzeTeamIdDirekt(team->GetId());
        EXPECT_EQ(imTeam.BewerteTeam(team), fall.eigenes) << fall.staerke;
        EXPECT_EQ(imTeam.BewerteKader(team->GetId()), fall.eigenes) << fall.staerke;
    }
    EXPECT_EQ(spieler(5, 2).BewerteTeam(nullptr), 0);
}

TEST_F(SpielerTest, ADeletedPlayerTakesHisSuspensionsAndHisEntriesInTheFacadesMapsAlong) {
    CSpieler& spieler = Neu();
    const std::int32_t id = spieler.GetId();
    CSpielerSperre* sperre = CSpielerSperre::Create();
    spieler.AddSperre(sperre);
    GetLogik()->SetBeraterDesSpielers(id, 1000000007);
    GetLogik()->SetNationalteamDesSpielers(id, 1000000008);
    ASSERT_EQ(Verwaltung<CSpielerSperre>().GetAnzahl(), 1);

    EXPECT_TRUE(Verwaltung<CSpieler>().Remove(id));
    EXPECT_EQ(Verwaltung<CSpielerSperre>().GetAnzahl(), 0);
    EXPECT_EQ(GetLogik()->GetBeraterDesSpielers(id), -1);
    EXPECT_EQ(GetLogik()->GetNationalteamDesSpielers(id), -1);
}

// Emptied whole, the world takes the players' links along with everything they lead to; a player who leaves the
// next world alone still takes his own.
TEST_F(SpielerTest, AWorldEmptiedWholeLeavesNoLinkOfItsPlayersAndAPlayerOfTheNextWorldStillTakesHisAlong) {
    const auto verlinke = [](CSpieler& spieler) {
        spieler.AddSperre(CSpielerSperre::Create());
        GetLogik()->SetBeraterDesSpielers(spieler.GetId(), 1000000007);
        GetLogik()->SetNationalteamDesSpielers(spieler.GetId(), 1000000008);
        GetLogik()->SetEntlassenVon(spieler.GetId(), 1000000009);
        return spieler.GetId();
    };
    const auto ohneVerbindungen = [](std::int32_t id) {
        EXPECT_EQ(Verwaltung<CSpielerSperre>().GetAnzahl(), 0);
        EXPECT_EQ(GetLogik()->GetBeraterDesSpielers(id), -1);
        EXPECT_EQ(GetLogik()->GetNationalteamDesSpielers(id), -1);
        EXPECT_EQ(GetLogik()->GetEntlassenVon(id), -1);
        EXPECT_EQ(CStatistikManager::Instance()->GetStatistik(StatistikTyp::SpielerEwig, id), nullptr);
    };

    const std::int32_t ersterId = verlinke(Neu());
    ASSERT_NE(CStatistikManager::Instance()->GetStatistik(StatistikTyp::SpielerEwig, ersterId), nullptr);
    GetLogik()->ClearGameData();
    EXPECT_EQ(Verwaltung<CSpieler>().GetAnzahl(), 0);
    ohneVerbindungen(ersterId);

    GetLogik()->SetDatum(CDatum(2007, 8, 15));
    const std::int32_t zweiterId = verlinke(Neu());
    ASSERT_NE(CStatistikManager::Instance()->GetStatistik(StatistikTyp::SpielerEwig, zweiterId), nullptr);
    ASSERT_EQ(Verwaltung<CSpielerSperre>().GetAnzahl(), 1);
    EXPECT_TRUE(Verwaltung<CSpieler>().Remove(zweiterId));
    ohneVerbindungen(zweiterId);
}

TEST_F(SpielerTest, ThePropertySystemSeesTheDescribedMembersThenThePerson) {
    CSpieler& spieler = Neu();
    const std::vector<std::string> deskriptoren = spieler.GetDescriptors();
    ASSERT_GE(deskriptoren.size(), 29u);
    EXPECT_EQ(deskriptoren[0], "Kuenstlername:string(encoding=unicode)#Kuenstlername des Spielers");
    EXPECT_EQ(deskriptoren[5], "m_u8Charaktereigenschaft:number(unsigned)#Charaktereigenschaft");
    EXPECT_TRUE(deskriptoren[18].starts_with("m_tBools:bitfield(m_bNeueAnzeigenstufe:1,"));
    EXPECT_TRUE(deskriptoren[27].starts_with("m_stExperience:bitfield("));
    EXPECT_TRUE(deskriptoren[28].starts_with("Vorname:"));
    const auto werte = spieler.GetValues();
    const std::vector<std::uint8_t> na = {'N', 0, 'A', 0};
    EXPECT_EQ(werte.at("Kuenstlername"), na);
    EXPECT_EQ(werte.at("m_tBools").size(), 5u);
    EXPECT_EQ(werte.at("m_stContract").size(), 36u);
}

TEST_F(SpielerTest, AnArtistNameIsKeptOnceInTheNameRegistry) {
    CSpieler& a = Neu();
    CSpieler& b = Neu();
    EXPECT_EQ(a.GetKuenstlername(), u"");
    a.SetKuenstlername(u"Kaiser");
    b.SetKuenstlername(u"Kaiser");
    EXPECT_EQ(b.GetKuenstlername(), u"Kaiser");
    EXPECT_EQ(Gespeichert(a)[1 + 22 + 6], Gespeichert(b)[1 + 22 + 6]);
}

// Key 0 stands for no artist name. A name registered before any artist name, as a world's first player's first name
// is, holds it: an artist name that spells it is still his, before and after a load, and shared by the next one.
TEST_F(SpielerTest, AnArtistNameThatSpellsTheFirstRegisteredNameIsKept) {
    LeereTextTabellen();
    CSpieler& erster = Neu();
    erster.SetVorname(u"Jan");
    ASSERT_EQ(erster.GetVornameKey(), 0);
    CSpieler& a = Neu();
    CSpieler& b = Neu();
    a.SetKuenstlername(u"Jan");
    b.SetKuenstlername(u"Jan");
    EXPECT_EQ(a.GetKuenstlername(), u"Jan");
    EXPECT_EQ(Gespeichert(a)[1 + 22 + 6], Gespeichert(b)[1 + 22 + 6]);
    EXPECT_EQ(erster.GetKuenstlername(), u"");
    EXPECT_EQ(erster.GetVorname(), u"Jan");

    CTextTabelle& namen = GetTextTabelle(TextArt::Person);
    const Bytes gespeichert = Gespeichert(namen);
    LeereTextTabellen();
    CLesestrom strom(gespeichert);
    namen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(b.GetKuenstlername(), u"Jan");
    CSpieler& c = Neu();
    c.SetKuenstlername(u"Jan");
    EXPECT_EQ(Gespeichert(c)[1 + 22 + 6], Gespeichert(b)[1 + 22 + 6]);
    LeereTextTabellen();
}

TEST_F(SpielerTest, RelationsFromTheWorldDatabaseBecomeIds) {
    CSpieler& freund = Neu();
    freund.SetDatenbankId(4711);
    CSpieler& spieler = Neu();
    spieler.SetBeziehung(Beziehung::Freund, 4711);
    spieler.SetBeziehung(Beziehung::Lieblingsverein, 815);
    spieler.SetBeziehung(7, 99);
    CSpieler::LoeseBeziehungenAuf();
    EXPECT_EQ(spieler.GetBeziehung(Beziehung::Freund), freund.GetId());
    EXPECT_EQ(spieler.GetBeziehung(Beziehung::Lieblingsverein), -1);
    EXPECT_EQ(spieler.GetBeziehung(7), 99);
    EXPECT_EQ(spieler.GetBeziehung(Beziehung::Hasstrainer), -1);
}

TEST_F(SpielerTest, APhaseThatCannotEndStaysAtItsLongestLength) {
    // A crisis after a match graded worse than 4.0, and a run after a good match, have no chance to end: the weeks
    // count up to the most their seven bits hold and the phase goes on.
    struct SFall {
        bool krise;
        int note;
        int form;
    };
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    for (const SFall fall : {SFall{true, 500, 80}, SFall{false, 200, 110}}) {
        CSpieler& spieler = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
        team->AddSpieler(&spieler, true);
        spieler.SetForm(fall.form);
        fall.krise ? spieler.StarteFormkrise() : spieler.StarteFormLauf();
        ASSERT_TRUE(fall.krise ? spieler.HatFormKrise() : spieler.HatFormLauf());
        spieler.SetLetzterEinsatz(90, fall.note, false);
        for (int woche = 0; woche < 140; ++woche) fall.krise ? spieler.FormKriseWoche() : spieler.FormLaufWoche();
        EXPECT_EQ(int{fall.krise ? spieler.GetFormKriseDauer() : spieler.GetFormLaufDauer()}, 127) << fall.krise;
    }
}

TEST_F(SpielerTest, AfterTwoWeeksOfCrisisAGoodMatchEndsItThreeTimesInFive) {
    int beendet = 0;
    constexpr int kVersuche = 2000;
    for (int i = 0; i < kVersuche; ++i) {
        CSpieler& spieler = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
        spieler.SetForm(80);
        spieler.StarteFormkrise();
        spieler.FormKriseWoche();
        ASSERT_EQ(spieler.GetFormKriseDauer(), 2);
        spieler.SetLetzterEinsatz(90, 200, false);
        spieler.FormKriseWoche();
        if (!spieler.HatFormKrise()) ++beendet;
    }
    EXPECT_GT(beendet, kVersuche * 55 / 100);
    EXPECT_LT(beendet, kVersuche * 65 / 100);
}

TEST_F(SpielerTest, AtTheSeasonStartTheValuesMoveHalfWayToTheirUsualLevels) {
    CSpieler& spieler = Neu();
    spieler.SetKondition(100);
    spieler.SetFrische(30);
    spieler.SetForm(120);
    spieler.SetMotivation(80);
    spieler.SetDarfWechseln(false);
    spieler.SetErpresst(true);
    spieler.ErhoeheTore();
    spieler.AddNote(250);
    spieler.SaisonstartZuruecksetzen(false);
    EXPECT_EQ(spieler.GetKondition(), 70);
    EXPECT_EQ(spieler.GetFrische(), 50);
    EXPECT_EQ(spieler.GetForm(), 110);
    EXPECT_EQ(spieler.GetMotivation(), 90);
    EXPECT_TRUE(spieler.DarfWechseln());
    EXPECT_FALSE(spieler.IstErpresst());
    EXPECT_TRUE(spieler.HatNeueAnzeigenstufe());
    EXPECT_EQ(spieler.GetStatistikDieseSaison()->m_ucToreDieseSaison, 0);
    EXPECT_EQ(spieler.GetNotenAnzahl(), 0);

    // In the first season only a player who joined in an earlier year may move.
    spieler.SetDarfWechseln(false);
    spieler.SaisonstartZuruecksetzen(true);
    EXPECT_FALSE(spieler.DarfWechseln());
    spieler.SetAngestelltSeit(CDatum(2006, 7, 1).GetJulianisch());
    spieler.SaisonstartZuruecksetzen(true);
    EXPECT_TRUE(spieler.DarfWechseln());
}

TEST_F(SpielerTest, WhatStandsOutAboutAPlayerInATeamThisWeek) {
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CSpieler& spieler = Neu();
    spieler.SetzeTeamIdDirekt(team->GetId());
    spieler.SetKondition(60);
    spieler.SetFrische(60);
    spieler.SetForm(100);
    struct SFall {
        int motivation;
        SpielerEigenschaftTyp eigenschaft;
        int ergebnis;
    };
    const SFall faelle[] = {{72, Eigenschaft::Keine, 1},
                            {85, Eigenschaft::Keine, 2},
                            {85, Eigenschaft::Musterprofi, 7},
                            {100, Eigenschaft::Keine, 9},
                            {110, Eigenschaft::Fuehrungsspieler, 14},
                            {110, Eigenschaft::Keine, 0}};
    for (const SFall& fall : faelle) {
        CSpieler& einer = Neu();
        einer.SetzeTeamIdDirekt(team->GetId());
        einer.SetKondition(60);
        einer.SetFrische(60);
        einer.SetForm(90);
        einer.SetZufallsGeburtsdatum(25);
        einer.SetEigenschaft(fall.eigenschaft);
        einer.SetMotivation(fall.motivation);
        EXPECT_EQ(einer.GetAuffaelligkeit(), fall.ergebnis) << fall.motivation;
    }
    // Stamina below 50 with freshness of exactly 55 is neither tired nor fresh.
    spieler.SetKondition(40);
    spieler.SetFrische(55);
    spieler.SetMotivation(100);
    EXPECT_EQ(spieler.GetAuffaelligkeit(), 8);
}

TEST_F(SpielerTest, TheCurrentStrengthIsTheStrengthTimesTheMeanOfSixPercentages) {
    CSpieler& spieler = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
    spieler.SetKondition(100);
    spieler.SetFrische(100);
    spieler.SetTrainerVerhaeltnis(60);
    spieler.SetSportlicheMoral(100);
    spieler.SetVertraglicheMoral(100);
    spieler.SetPrivateMoral(100);
    spieler.SetForm(100);
    for (int tag = 1; tag <= 10; ++tag) spieler.AddDatumswert(Heute().GetJulianisch() - tag, 0);
    ASSERT_EQ(spieler.GetSpielpraxis(), 100);
    // Without a next match his experience counts 100, and outside a manager's team training 1.0.
    EXPECT_FLOAT_EQ(spieler.GetAktuelleStaerke(), 8.0f);
    spieler.SetForm(70);
    EXPECT_FLOAT_EQ(spieler.GetAktuelleStaerke(), 8.0f * 570.0f / 600.0f);
    spieler.SetGedopt(true);
    EXPECT_FLOAT_EQ(spieler.GetAktuelleStaerke(), 8.0f * 585.0f / 600.0f);
    EXPECT_FLOAT_EQ(spieler.GetStaerkeAufPosition(spieler.GetBestePosition()), spieler.GetAktuelleStaerke());
}

TEST_F(SpielerTest, AYouthPlayerHasTheSpecialityOfHisCountrysFootball) {
    const auto land = [](LaenderTyp typ, Kontinent kontinent) {
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = Zahl(typ);
        datensatz.m_iKontinent = Zahl(kontinent);
        CLand* neu = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        neu->InitAusWeltdaten(datensatz, 0);
        return neu->GetId();
    };
    const std::pair<std::int32_t, std::int32_t> faelle[] = {
        {land(LaenderTyp::BRA, Kontinent::Suedamerika), Faehigkeit::Technik},
        {land(LaenderTyp::GER, Kontinent::Europa), Faehigkeit::Zweikampf},
        {land(LaenderTyp::CMR, Kontinent::Afrika), Faehigkeit::Schnelligkeit}};
    for (const auto& [landId, spezialitaet] : faelle) {
        CSpieler& spieler = Neu();
        spieler.SetLandId(landId);
        spieler.SetMannschaftsteil(MannschaftsteilTyp::Abwehr);
        spieler.SetZufallsGeburtsdatum(15);
        spieler.GeneriereJugendFaehigkeiten();
        EXPECT_GE(spieler.GetFaehigkeit(spezialitaet), 3) << spezialitaet;
        int summe = 0;
        for (int k = 1; k <= 10; ++k) summe += spieler.GetFaehigkeit(k);
        EXPECT_EQ(summe, 10 + 2 + 1);
    }
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CLand>().Clear();
    Verwaltung<CVerband>().Clear();
}

TEST_F(SpielerTest, ADeltaCarriesTheChangedGroupsToTheClient) {
    CSpieler& empfaenger = Feldspieler({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    g_Sync.server = true;
    CSpieler& sender = Feldspieler({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    Geschrieben([&](CSpielstand* s) { sender.SaveDelta(s); });
    sender.SetRueckennummer(10);
    sender.SetGedopt(true);
    sender.SetPrivateMoral(77);
    sender.SetZuletztBezahlteAbloese(123456);
    sender.SetBeziehung(Beziehung::Hassverein, 1000000042);
    sender.AddLigaspielErfahrung(2.5f);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { sender.SaveDelta(s); });
    g_Sync.server = false;
    // Tag, mask, reserved word, then the number, the flags, the morales, the contract, experience and relations.
    EXPECT_EQ(delta.size(), 1 + 4 + 4 + 1 + 5 + 4 + 36 + 8 + 4 + 8u);

    CLesestrom strom(delta);
    empfaenger.LoadDelta(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(empfaenger.GetRueckennummer(), 10);
    EXPECT_TRUE(empfaenger.IstGedopt());
    EXPECT_EQ(empfaenger.GetPrivateMoral(), 77);
    EXPECT_EQ(empfaenger.GetZuletztBezahlteAbloese(), 123456u);
    EXPECT_EQ(empfaenger.GetBeziehung(Beziehung::Hassverein), 1000000042);
    EXPECT_EQ(empfaenger.GetLigaspielErfahrung(), 2.5f);
    // The contract group travels whole, so the sender's employment date comes along.
    EXPECT_EQ(empfaenger.GetAngestelltSeit(), sender.GetAngestelltSeit());
}

TEST_F(SpielerTest, AtMostTwoPlayersOfATeamAreInARunOfFormAtOnce) {
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    std::vector<CSpieler*> spieler;
    for (int i = 0; i < 3; ++i) {
        CSpieler& einer = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
        team->AddSpieler(&einer, true);
        einer.SetForm(110);
        einer.StarteFormLauf();
        spieler.push_back(&einer);
    }
    EXPECT_TRUE(spieler[0]->HatFormLauf());
    EXPECT_TRUE(spieler[1]->HatFormLauf());
    EXPECT_FALSE(spieler[2]->HatFormLauf());
    EXPECT_EQ(spieler[0]->GetForm(), 135);
    spieler[0]->SetForm(100);
    EXPECT_EQ(spieler[0]->GetForm(), 120);
    spieler[0]->SetForm(200);
    EXPECT_EQ(spieler[0]->GetForm(), 150);
    // No crisis during a run; the third may have one.
    spieler[0]->SetForm(80);
    spieler[0]->StarteFormkrise();
    EXPECT_FALSE(spieler[0]->HatFormKrise());
    spieler[2]->SetForm(80);
    spieler[2]->StarteFormkrise();
    EXPECT_TRUE(spieler[2]->HatFormKrise());
    // A run in its first week never ends.
    spieler[1]->FormLaufWoche();
    EXPECT_EQ(spieler[1]->GetFormLaufDauer(), 2);
}

TEST_F(SpielerTest, TheExpectedUseFollowsThePlaceInTheSquadsOrderOfStrength) {
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    std::vector<CSpieler*> kader;
    for (int i = 0; i < 13; ++i) {
        // 14, then 12 down to 1: the best stands more than one above the second.
        const int wert = i == 0 ? 14 : 13 - i;
        CSpieler& einer = Feldspieler({wert, wert, wert, wert, wert, wert, wert, wert, wert, wert});
        team->AddSpieler(&einer, true);
        kader.push_back(&einer);
    }
    EXPECT_EQ(kader[0]->GetEinsatzPrognose(), 15);
    // A team without a strength range has every top player above 95 % of it.
    EXPECT_EQ(kader[1]->GetEinsatzPrognose(), 16);
    EXPECT_EQ(kader[4]->GetEinsatzPrognose(), 17);
    EXPECT_EQ(kader[5]->GetEinsatzPrognose(), 13);
    EXPECT_EQ(kader[8]->GetEinsatzPrognose(), 11);
    EXPECT_EQ(kader[12]->GetEinsatzPrognose(), 9);
    kader[12]->SetZufallsGeburtsdatum(22);
    EXPECT_EQ(kader[12]->GetEinsatzPrognose(), 10);
    // Without a lower bound he lies below it by nothing, and his use decides.
    EXPECT_EQ(kader[12]->GetLeistungsstufe(), 10);
}

TEST_F(SpielerTest, ADeletedPlayerLeavesHisCountrysNationalTeamFirst) {
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = Zahl(LaenderTyp::NED);
    datensatz.m_iKontinent = Zahl(Kontinent::Europa);
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    land->InitAusWeltdaten(datensatz, 0);
    CTeam* nationalteam = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Nationalteam));
    land->AddNationalteam(nationalteam->GetId());

    CSpieler& spieler = Neu();
    spieler.SetLandId(land->GetId());
    land->AddSpieler(spieler.GetId());
    nationalteam->AddSpieler(&spieler);
    ASSERT_TRUE(nationalteam->EnthaeltSpieler(spieler.GetId()));
    ASSERT_EQ(spieler.GetNationalteamId(), nationalteam->GetId());

    const std::int32_t id = spieler.GetId();
    Verwaltung<CSpieler>().Remove(id);
    EXPECT_FALSE(nationalteam->EnthaeltSpieler(id));
    EXPECT_EQ(GetLogik()->GetNationalteamDesSpielers(id), -1);
    EXPECT_TRUE(land->GetSpielerIds().empty());
    Verwaltung<CKader>().Clear();
    Verwaltung<CLand>().Clear();
    Verwaltung<CVerband>().Clear();
}

TEST_F(SpielerTest, AFreePlayerWithoutLinksOrLeaguesHasNoFutureInTheGame) {
    CSpieler& spieler = Feldspieler({6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    EXPECT_FALSE(spieler.IstVermittelbar(true));
    spieler.SetVerhandlungsId(1000000001);
    EXPECT_TRUE(spieler.IstVermittelbar(false));
    spieler.LoescheVerhandlungsId();
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    spieler.SetzeTeamIdDirekt(team->GetId());
    EXPECT_TRUE(spieler.IstVermittelbar(true));
    EXPECT_FALSE(spieler.IstVermittelbar(false));
}

// A forward's goal drought counts the minutes he played in his team's matches, newest first, up to his last goal or
// until they pass 300; from 300 minutes on he faces the chance of a crisis, which takes a draw.
TEST_F(SpielerTest, AGoalDroughtCountsTheMinutesPlayedBackToTheLastGoal) {
    /// A match of his team: his minutes (-1: he was not in the side) and whether he scored.
    struct SEinsatz {
        int minuten;
        bool tor = false;
    };
    const struct {
        const char* fall;
        std::vector<SEinsatz> spiele; ///< newest first
        bool chance;
    } faelle[] = {
        {"300 minutes with a match sat out", {{90}, {-1}, {90}, {90}, {30}}, true},
        {"299 minutes with a match sat out", {{90}, {-1}, {90}, {90}, {29}}, false},
        {"past 300 before the match he scored in", {{90}, {90}, {90}, {45}, {90, true}}, true},
        {"his goal ends the count", {{90}, {90, true}, {90}, {90}, {90}}, false},
        {"a goal in the latest match", {{90, true}, {90}, {90}, {90}, {90}}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        CSpieler& stuermer = Feldspieler({8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
        stuermer.SetMannschaftsteil(MannschaftsteilTyp::Sturm);
        team->AddSpieler(&stuermer, true);
        // The store numbers its records in the order they are made, so the oldest comes first.
        std::uint32_t tag =
            GetLogik()->GetDatum()->GetJulianisch() - 7 * static_cast<std::uint32_t>(fall.spiele.size());
        for (auto spiel = fall.spiele.rbegin(); spiel != fall.spiele.rend(); ++spiel, tag += 7) {
            CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
            bericht->SetTeam1Id(team->GetId());
            bericht->SetDatum(tag);
            if (spiel->minuten != -1) {
                bericht->AddAufstellungseintrag(0, stuermer.GetId(), MannschaftsteilTyp::Sturm);
                if (spiel->tor) {
                    NSpielberechnung::CSpielTorchance chance;
                    chance.m_iTeamId = team->GetId();
                    chance.m_iSchuetzeId = stuermer.GetId();
                    chance.m_u8Flags = NSpielberechnung::CSpielTorchance::Tor;
                    bericht->SetMinute(1);
                    bericht->AddEreignis(&chance);
                }
                if (spiel->minuten < 90) {
                    NSpielberechnung::CSpielerAuswechslung wechsel;
                    wechsel.m_iTeamId = team->GetId();
                    wechsel.m_iSpielerRausId = stuermer.GetId();
                    bericht->SetMinute(spiel->minuten);
                    bericht->AddEreignis(&wechsel);
                }
            }
            bericht->SetMinute(90);
            ASSERT_EQ(bericht->GetEinsatzminuten(stuermer.GetId()), spiel->minuten);
        }
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        stuermer.PruefeTorflaute();
        EXPECT_EQ(GetRandom()->GetPosition() != vorher, fall.chance);
    }
}

} // namespace

// A player's counts of the season and of his call-ups are bytes that a savegame may bring to their top: each further
// match, goal or call-up leaves them at 255 instead of wrapping them to nought.
TEST_F(SpielerTest, HisCountsStopAtTheMostTheirBytesHold) {
    CSpieler& spieler = Neu();
    const SSpielerSaisonstatistik& s = *spieler.GetStatistikDieseSaison();
    const struct {
        const char* was;
        void (CSpieler::*erhoehe)();
        std::function<int()> wert;
    } zaehler[] = {
        {"appearances", &CSpieler::ErhoeheEinsaetze, [&] { return s.m_ucEinsaetzeDieseSaison; }},
        {"possible appearances", &CSpieler::ErhoeheMoeglicheEinsaetze,
         [&] { return s.m_ucMoeglicheEinsaetzeDieseSaison; }},
        {"goals", &CSpieler::ErhoeheTore, [&] { return s.m_ucToreDieseSaison; }},
        {"assists", &CSpieler::ErhoeheTorvorlagen, [&] { return s.m_ucTorvorlagenDieseSaison; }},
        {"substitutions on", &CSpieler::ErhoeheEinwechslungen, [&] { return s.m_ucEinwechslungenDieseSaison; }},
        {"substitutions off", &CSpieler::ErhoeheAuswechslungen, [&] { return s.m_ucAuswechslungenDieseSaison; }},
        {"call-ups", &CSpieler::ErhoeheEinberufungen, [&] { return spieler.GetAnzahlEinberufungen(); }},
        {"weeks without a match", &CSpieler::ErhoeheWochenNichtGespielt,
         [&] { return spieler.GetWochenNichtGespielt(); }},
    };
    for (const auto& z : zaehler) {
        for (int n = 0; n < 254; ++n) (spieler.*z.erhoehe)();
        const int vorher = z.wert();
        (spieler.*z.erhoehe)();
        EXPECT_EQ(z.wert(), vorher + 1) << z.was;
        (spieler.*z.erhoehe)();
        (spieler.*z.erhoehe)();
        EXPECT_EQ(z.wert(), 255) << z.was;
    }
}

// The season's grades are summed in 16 bits and counted in a byte, for their average. A grade that the sum or the
// count no longer holds is left out, so that the average stays the average of the grades it holds.
TEST_F(SpielerTest, AGradeBeyondWhatItsSumOrCountHoldsIsLeftOut) {
    const struct {
        int note, anzahl;
        int gezaehlt, schnitt;
    } faelle[] = {
        {100, 300, 255, 100}, // the count's top
        {600, 120, 109, 600}, // the sum's: 109 x 600 = 65,400
        {350, 40, 40, 350},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.anzahl << " grades of " << fall.note);
        CSpieler& spieler = Neu();
        for (int n = 0; n < fall.anzahl; ++n) spieler.AddNote(fall.note);
        EXPECT_EQ(spieler.GetNotenAnzahl(), fall.gezaehlt);
        EXPECT_EQ(spieler.GetNotensumme(), fall.gezaehlt * fall.note);
        EXPECT_EQ(spieler.GetNotenschnitt(), fall.schnitt);
    }
}

// What the books of a human manager's club hold for a player, negated: a balance beyond what an int holds, which a
// savegame's books may carry, stops at that end, where a cut to an int would turn it into a gain.
TEST_F(SpielerTest, APlayersBalanceInHisClubsBooksStopsAtTheEndsOfAnInt) {
    SManagerverein welt;
    welt.Erzeuge(Heute());
    CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, welt.verein->GetId()));
    CSpieler& spieler = Neu();
    team->AddSpieler(&spieler, true);
    ASSERT_EQ(spieler.GetTeamObjekt()->GetVereinObjekt(), welt.verein);
    CVereinskapital& buecher = welt.teile->GetFinanzen();
    const struct {
        GFTKategorie kategorie;
        std::int64_t betrag;
        std::int32_t bilanz;
    } faelle[] = {
        {GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, 2'000'000'000, 2'000'000'000},
        {GFTKategorie::GFT_SPIELERGEHAELTER_PRO_AUFLAUFPRAEMIE, 1'000'000'000, INT32_MAX},
        {GFTKategorie::GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE, 5'000'000'000, INT32_MAX},
    };
    for (const auto& fall : faelle) {
        buecher.Buche(FinanzbuchTyp::FB_IST, fall.kategorie, spieler.GetId(), fall.betrag);
        EXPECT_EQ(spieler.GetTransferBilanz(), fall.bilanz) << fall.betrag;
    }
    team->RemoveSpieler(&spieler, true);
    welt.Abbauen();
}

// A buyer's rating asks for the clubs of a player's career, in the order they first appear, and the years he spent at
// each. A savegame's career of half a million stations, each at a club of its own, is read at once, and a club's
// years over tens of thousands of stations count as the many years they are, not as what an int cut from them.
TEST_F(SpielerTest, ACareerOfVeryManyStationsGivesItsClubsAndTheirYearsAtOnce) {
    const CDatum heute = Heute();
    const auto karriereIn = [](CKader& kader) -> CStatistikSpielerEwig& {
        CSpieler& spieler = Neu();
        kader.AddSpieler(&spieler, true);
        return *spieler.GetStatistikSpielerEwig();
    };

    // Forty thousand stations at one club, each from year 1 to year 60000: 2.4 thousand million years.
    CKader& treu = *CKader::Erzeuge(KaderTyp::Profis, 700000);
    CStatistikSpielerEwig& lang = karriereIn(treu);
    GetLogik()->SetDatum(CDatum(60000, 7, 1));
    for (int n = 0; n < 40000; ++n) {
        lang.AktualisiereStation();
        lang.SetStationBeginn(CDatum(1, 7, 1));
        lang.SetStationEnde();
    }
    GetLogik()->SetDatum(heute);
    ASSERT_EQ(lang.Stationen().back().Ende - lang.Stationen().back().Beginn, 59999);
    const CSpieler::SPunkteGrundlage langeDa = Finde<CSpieler>(lang.GetBesitzerId())->GetPunkteGrundlage();
    ASSERT_EQ(langeDa.anzahlLangeVereine, 1);
    EXPECT_EQ(langeDa.langeVereine[0], 700000);

    // Half a million stations, each at another club, each begun this year and running.
    CKader& wanderer = *CKader::Erzeuge(KaderTyp::Profis, 800000);
    CStatistikSpielerEwig& viele = karriereIn(wanderer);
    for (int n = 0; n < 500000; ++n) {
        wanderer.SetVereinId(800000 + n);
        viele.AktualisiereStation();
    }
    const auto beginn = std::chrono::steady_clock::now();
    const CSpieler::SPunkteGrundlage kurz = Finde<CSpieler>(viele.GetBesitzerId())->GetPunkteGrundlage();
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(2));
    EXPECT_EQ(kurz.ersterVerein, 800000);
    EXPECT_EQ(kurz.anzahlLangeVereine, 0);
}
