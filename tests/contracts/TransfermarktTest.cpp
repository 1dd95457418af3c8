#include "contracts/Transfermarkt.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

namespace {

void Wort(Bytes& b, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> 8 * i));
}

/// An entry record of 31 bytes in its stored order.
void Eintrag(Bytes& b, std::int32_t id, std::uint32_t tag, std::uint32_t preis, std::int32_t art) {
    Wort(b, static_cast<std::uint32_t>(id));
    Wort(b, tag);
    Wort(b, preis);
    Wort(b, static_cast<std::uint32_t>(art));
    Wort(b, 250);                    // second amount
    b.insert(b.end(), {0x0c, 0xfe}); // counter -500
    Wort(b, 500);                    // increment
    b.push_back(1);                  // marked
    Wort(b, 77);                     // country
}

/// A section of one listed player, with the club's impatience and its growth as given.
Bytes EinEintrag(std::int32_t id, std::uint32_t tag, std::int16_t zaehler, std::uint32_t zuwachs) {
    Bytes b = {14};
    Wort(b, 1);
    Wort(b, static_cast<std::uint32_t>(id));
    Wort(b, tag);
    Wort(b, 0);
    Wort(b, 0);
    Wort(b, 0);
    b.push_back(static_cast<std::uint8_t>(zaehler));
    b.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(zaehler) >> 8));
    Wort(b, zuwachs);
    b.push_back(0);
    Wort(b, static_cast<std::uint32_t>(-1));
    Wort(b, 0); // no history
    return b;
}

struct TransfermarktTest : testing::Test {
    void SetUp() override { GetLogik()->SetDatum(CDatum(2006, 9, 20)); }
    std::uint32_t heute = CDatum(2006, 9, 20).GetJulianisch();
    CTransfermarkt liste;
};

} // namespace

TEST_F(TransfermarktTest, SectionRoundTripsAndAnswersByIdOrPosition) {
    Bytes section = {14};
    Wort(section, 3);
    Eintrag(section, 1000000005, heute - 10, 90000, 0);
    Eintrag(section, 1000000009, heute - 2, 1000, 2);
    Eintrag(section, 1000000020, heute - 7, 5000, 3);
    Wort(section, 1);
    Wort(section, 1000000001);
    Wort(section, heute - 3);
    ASSERT_EQ(section.size(), 1 + 4 + 3 * 31 + 4 + 8u);

    CLesestrom strom(section);
    liste.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(Gespeichert(liste), section);

    STransferInfo info;
    ASSERT_TRUE(liste.GetEintrag(2, info)) << "a position below the count";
    EXPECT_EQ(info.art, 3);
    EXPECT_EQ(info.preis, 5000u);
    EXPECT_EQ(info.zusatzbetrag, 250u);
    EXPECT_EQ(info.landId, 77);
    EXPECT_TRUE(info.mitKonditionen);
    EXPECT_TRUE(liste.GetEintrag(1000000009, info));
    EXPECT_EQ(info.art, 2);
    EXPECT_FALSE(liste.GetEintrag(1000000010, info));
    EXPECT_FALSE(liste.GetEintrag(-1, info));
    EXPECT_EQ(liste.GetArt(1000000010), -1);
    EXPECT_EQ(liste.GetPreis(1000000005), 90000);

    std::vector<std::int32_t> ids = {42};
    liste.GetNeueSpieler(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1000000009, 1000000020})) << "listed within the last seven days";
    liste.GetAbgaenge(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1000000001}));
}

TEST_F(TransfermarktTest, ATruncatedSectionFailsTheLoad) {
    Bytes section = {14};
    Wort(section, 1000);
    Eintrag(section, 1000000005, heute, 1, 0);
    CLesestrom strom(section);
    liste.Load(&strom);
    EXPECT_FALSE(strom.Ok());
    EXPECT_TRUE(liste.GetEintraege().empty());
}

TEST_F(TransfermarktTest, PackagesCarryChangesOnceAndClientsApplyThem) {
    Bytes section = {14};
    Wort(section, 2);
    Eintrag(section, 1000000005, heute, 1, 0);
    Eintrag(section, 1000000006, heute, 2, 0);
    Wort(section, 0);
    CLesestrom strom(section);
    liste.Load(&strom);

    const Bytes paket = Geschrieben([&](CSpielstand* s) { liste.PackData(s); });
    EXPECT_EQ(paket.size(), 1 + 4 + 2 * 31 + 3 * 4u) << "a load marks every entry";
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { liste.PackData(s); }).size(), 17u) << "and writing clears the marks";

    CTransfermarkt client;
    CLesestrom empfang(paket);
    client.UnpackData(&empfang);
    EXPECT_EQ(client.GetEintraege().size(), 2u);

    // The next package removes one player and records a departure, then drops another.
    Bytes weiter = {14};
    Wort(weiter, 0);
    Wort(weiter, 1);
    Wort(weiter, 1000000005);
    Wort(weiter, 2);
    Wort(weiter, 1000000005);
    Wort(weiter, heute);
    Wort(weiter, 1000000005);
    Wort(weiter, heute);
    Wort(weiter, 0);
    CLesestrom zweites(weiter);
    client.UnpackData(&zweites);
    EXPECT_TRUE(zweites.Ok());
    EXPECT_FALSE(client.IstGelistet(1000000005));
    EXPECT_TRUE(client.IstGelistet(1000000006));
    std::vector<std::int32_t> abgaenge;
    client.GetAbgaenge(abgaenge);
    EXPECT_EQ(abgaenge, (std::vector<std::int32_t>{1000000005})) << "one pair per player";
}

namespace {

std::vector<std::int32_t> Gelistete(const CTransfermarkt& liste) {
    std::vector<std::int32_t> ids;
    liste.FuerAlleEintraege([&ids](std::int32_t id, const STransferEintrag& eintrag) {
        EXPECT_EQ(eintrag.m_iSpielerId, id);
        ids.push_back(id);
    });
    return ids;
}

} // namespace

// The lookups by ID and the walk in ID order follow every listing and removal: a load, a package's removal, the
// list emptied and loaded again.
TEST_F(TransfermarktTest, LookupsAndTheWalkFollowEveryChangeOfTheList) {
    Bytes section = {14};
    Wort(section, 3);
    Eintrag(section, 1000000005, heute, 1, 0);
    Eintrag(section, 1000000070, heute, 2, 0);
    Eintrag(section, 1000300000, heute, 3, 0);
    Wort(section, 0);
    CLesestrom strom(section);
    liste.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(Gelistete(liste), (std::vector<std::int32_t>{1000000005, 1000000070, 1000300000}));
    EXPECT_EQ(liste.GetPreis(1000000070), 2);
    EXPECT_FALSE(liste.IstGelistet(1000000071));
    EXPECT_FALSE(liste.IstGelistet(1000000004));

    Bytes entfernt = {14};
    Wort(entfernt, 0);
    Wort(entfernt, 1);
    Wort(entfernt, 1000000070);
    Wort(entfernt, 0);
    Wort(entfernt, 0);
    CLesestrom paket(entfernt);
    liste.UnpackData(&paket);
    ASSERT_TRUE(paket.Ok());
    EXPECT_FALSE(liste.IstGelistet(1000000070));
    EXPECT_EQ(liste.GetArt(1000000070), -1);
    EXPECT_EQ(Gelistete(liste), (std::vector<std::int32_t>{1000000005, 1000300000}));

    liste.Clear();
    EXPECT_FALSE(liste.IstGelistet(1000000005));
    EXPECT_TRUE(Gelistete(liste).empty());

    CLesestrom nochmal(section);
    liste.Load(&nochmal);
    EXPECT_EQ(Gelistete(liste), (std::vector<std::int32_t>{1000000005, 1000000070, 1000300000}));
    EXPECT_EQ(liste.GetPreis(1000000070), 2);
}

TEST(SpielerTransfermarkt, AReleaseClauseCapsThePriceList) {
    // A record capped by a release clause of 800000, at the factor 1.
    Bytes satz;
    for (const std::uint32_t wert : {1000000005u, 800000u, 10u, 0u, 10u, 0u}) Wort(satz, wert);
    satz.push_back(1);
    CLesestrom strom(satz);
    CSpielerTransfermarkt konditionen;
    konditionen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(Gespeichert(konditionen), satz);
    EXPECT_EQ(konditionen.GetPreis(-1), 800000);
    std::vector<std::int32_t> preise;
    konditionen.GetPreisliste(preise);
    ASSERT_EQ(preise.size(), 10u) << "only the factors below 1";
    EXPECT_EQ(preise[0], 0);
    EXPECT_EQ(preise[9], 760000);
    konditionen.ErhoehePreisIndex();
    EXPECT_EQ(konditionen.GetPreisIndex(), 10);

    CSpielerTransfermarkt frei;
    frei.SetPreis(1000000);
    preise.clear();
    frei.GetPreisliste(preise);
    EXPECT_EQ(preise.size(), 20u);
    EXPECT_EQ(preise[19], 2000000);
    for (int i = 0; i < 12; ++i) frei.ErhoehePreisIndex();
    EXPECT_EQ(frei.GetPreisIndex(), 19) << "never onto the end mark";
}

TEST(SpielerTransfermarkt, AnIndexOutsideTheTableFailsTheLoad) {
    Bytes satz;
    for (const std::uint32_t wert : {1u, 800000u, 25u, 0u, 10u, 0u}) Wort(satz, wert);
    satz.push_back(0);
    CLesestrom strom(satz);
    CSpielerTransfermarkt konditionen;
    konditionen.Load(&strom);
    EXPECT_FALSE(strom.Ok());
}

// A listed player on loan whose main contract has gone missing gets one new main contract from the day's upkeep,
// not a second beside it that nobody holds.
TEST(TransfermarktWelt, TheUpkeepMakesALostMainContractOfAPlayerOnLoanAnewOnce) {
    CTestwelt welt;
    ASSERT_TRUE(welt.bereit);
    CTransfermarkt& markt = GetLogik()->Transfermarkt();
    CSpieler* spieler = nullptr;
    for (CSpieler* s : Verwaltung<CSpieler>())
        if (s->GetTeamId() != -1 && s->GetVertragLeiheId() == -1 && s->GetVertragNachfolgeId() == -1 &&
            s->GetVerhandlungsId() == -1 && s->GetHauptvertragObjekt() &&
            !s->GetHauptvertrag()->EndetInDieserSaison() &&
            (markt.IstGelistet(s->GetId()) || markt.AddSpieler(s->GetId(), nullptr, false))) {
            spieler = s;
            break;
        }
    ASSERT_NE(spieler, nullptr);
    const std::int32_t id = spieler->GetId();
    Verwaltung<CSpielerVertrag>().Remove(spieler->GetVertragHauptId());
    spieler->SetVertragLeiheId(CSpielerVertrag::Create()->GetId());
    const auto seineVertraege = [id] {
        int n = 0;
        for (const CSpielerVertrag* v : Verwaltung<CSpielerVertrag>()) n += v->GetSpielerId() == id;
        return n;
    };
    ASSERT_EQ(seineVertraege(), 0);

    markt.VerarbeiteTag();
    EXPECT_EQ(seineVertraege(), 1);
    const CSpielerVertrag* const neu = spieler->GetHauptvertragObjekt();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetSpielerId(), id);
}

// A player sold within three days of his listing is not among those who left the list. A savegame's listing day near
// the top of its 32 bits lies after any day of the game: three days on from it wrapped to the first days of the
// calendar, and the sale counted as one long after the listing.
TEST_F(TransfermarktTest, ASaleCountsAsALeavingOnlyThreeDaysAfterTheListing) {
    struct SFall {
        std::uint32_t gelistet;
        bool abgang;
    };
    const SFall faelle[] = {
        {heute - 4, true}, {heute - 3, false}, {heute, false}, {0xffffffffu - 2, false}, {0xffffffffu, false}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.gelistet);
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        CLesestrom strom(EinEintrag(spieler->GetId(), fall.gelistet, 0, 0));
        liste.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_TRUE(liste.RemoveSpieler(spieler->GetId(), true));
        std::vector<std::int32_t> ids;
        liste.GetAbgaenge(ids);
        EXPECT_EQ(!ids.empty(), fall.abgang);
    }
}

// The club's impatience grows by the low 16 bits of its growth each day and acts once it passes 999, dropping by 1000.
// A savegame's counter near either end of its 16 bits stops there: wrapped, an impatience at the top turned into a
// patience that never ran out, and one at the bottom into one that acted at once.
TEST(TransfermarktWelt, TheClubsImpatienceStopsAtTheEndsOfItsSixteenBits) {
    CTestwelt welt;
    ASSERT_TRUE(welt.bereit);
    CTransfermarkt& markt = GetLogik()->Transfermarkt();
    CSpieler* spieler = nullptr;
    for (CSpieler* s : Verwaltung<CSpieler>())
        if (s->GetTeamId() != -1 && s->GetVertragLeiheId() == -1 && s->GetVertragNachfolgeId() == -1 &&
            s->GetVerhandlungsId() == -1 && s->GetHauptvertragObjekt() && s->GetAlter() < 28 &&
            !s->GetHauptvertrag()->EndetInDieserSaison()) {
            spieler = s;
            break;
        }
    ASSERT_NE(spieler, nullptr);
    const std::int32_t id = spieler->GetId();
    struct SFall {
        std::int16_t zaehler;
        std::uint32_t zuwachs;
        std::int16_t danach;
    };
    const SFall faelle[] = {
        {500, 500, 0},                 // 1000 acts
        {32767, 500, 31767},           // stops at the top, then acts
        {32500, 500, 31767},           //
        {-32768, 0xffffffffu, -32768}, // growth -1 in its low 16 bits: stops at the bottom, never acts
        {-500, 0x10000u + 100u, -400}, // only the low 16 bits grow it
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.zaehler << " + " << fall.zuwachs);
        CLesestrom strom(EinEintrag(id, Heute().GetJulianisch(), fall.zaehler, fall.zuwachs));
        markt.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        markt.VerarbeiteTag();
        ASSERT_TRUE(markt.GetEintraege().contains(id));
        EXPECT_EQ(markt.GetEintraege().at(id).m_i16Zaehler, fall.danach);
    }
}

// A club that fills its squad takes a free player from the buckets, which the list filled earlier. One who has since
// been signed, begun talks, left the list or the game is free no more: he is passed over and the next one taken, and
// he is not offered again.
TEST_F(TransfermarktTest, ABucketHandsOutOnlyAPlayerWhoIsStillFree) {
    enum class Seither {
        Frei,
        Verpflichtet,
        InVerhandlung,
        NichtGelistet,
        Geloescht
    };
    for (const Seither seither :
         {Seither::Frei, Seither::Verpflichtet, Seither::InVerhandlung, Seither::NichtGelistet, Seither::Geloescht}) {
        SCOPED_TRACE(static_cast<int>(seither));
        CSpieler* const erster = CSpieler::ErzeugeImRegister();
        CSpieler* const zweiter = CSpieler::ErzeugeImRegister();
        const std::int32_t ersterId = erster->GetId();
        for (CSpieler* spieler : {erster, zweiter}) spieler->SetMannschaftsteil(MannschaftsteilTyp::Abwehr);
        Bytes section = {14};
        Wort(section, 2);
        Eintrag(section, ersterId, heute, 1, 0);
        Eintrag(section, zweiter->GetId(), heute, 1, 0);
        Wort(section, 0);
        CLesestrom strom(section);
        liste.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        liste.RebuildBuckets();
        switch (seither) {
        case Seither::Frei: break;
        case Seither::Verpflichtet: erster->SetzeTeamIdDirekt(zweiter->GetId()); break;
        case Seither::InVerhandlung: erster->SetVerhandlungsId(7); break;
        case Seither::NichtGelistet: ASSERT_TRUE(liste.RemoveSpieler(ersterId, false)); break;
        case Seither::Geloescht: Verwaltung<CSpieler>().Remove(ersterId); break;
        }
        const CSpieler* const genommen = liste.HoleSpielerAusBucket(0, MannschaftsteilTyp::Abwehr, 13);
        const CSpieler* const danach = liste.HoleSpielerAusBucket(0, MannschaftsteilTyp::Abwehr, 13);
        if (seither == Seither::Frei) {
            EXPECT_EQ(genommen, erster);
            EXPECT_EQ(danach, zweiter);
        } else {
            EXPECT_EQ(genommen, zweiter);
            EXPECT_EQ(danach, nullptr);
        }
        liste.ClearBuckets();
    }
}
