#include "clubs/Fans.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

TEST(Fanclubs, ANewFanClubDrawsItsNameUntilItFindsAFreeOneAndNoneWhenAllAreTaken) {
    GetLogik()->SetDatum(CDatum(2006, 8, 14));
    CFans fans;
    fans.Initialisiere(-1);
    GetRandom()->Seed(11);
    CRandom erwartet = *GetRandom();
    std::set<std::int32_t> vergeben;
    for (int n = 0; n < CFanClub::ANZAHL_NAMEN; ++n) {
        std::int32_t name = static_cast<std::int32_t>(erwartet.Rand() % CFanClub::ANZAHL_NAMEN);
        while (vergeben.contains(name)) name = static_cast<std::int32_t>(erwartet.Rand() % CFanClub::ANZAHL_NAMEN);
        vergeben.insert(name);
        const CFanClub* const fanclub = fans.GruendeFanclub();
        ASSERT_NE(fanclub, nullptr);
        EXPECT_EQ(fanclub->GetNamensIndex(), name) << "club " << n;
    }
    EXPECT_EQ(GetRandom()->Rand(), erwartet.Rand());
    // Every name is taken: no club, and no endless search.
    EXPECT_EQ(fans.GruendeFanclub(), nullptr);
}

TEST(Fanclubs, FansLoadOnlyTheFanClubsThatAClubFounds) {
    GetLogik()->SetDatum(CDatum(2006, 8, 14));
    CFans fans;
    fans.Initialisiere(-1);
    const CFanClub* const offizieller = fans.GruendeOffiziellenFanclub(u"Die Ersten");
    const CFanClub* const erster = fans.GruendeFanclub();
    const CFanClub* const zweiter = fans.GruendeFanclub();
    ASSERT_TRUE(offizieller && erster && zweiter);
    const Bytes gespeichert = Gespeichert(fans);
    // A fan club's record begins with its ID and the year of its founding, which its official flag and the index of
    // its name follow.
    const auto flaggeVon = [&](const CFanClub* fanclub) {
        const auto id = fanclub->GetId();
        const std::uint16_t jahr = 2006;
        Bytes kopf(6);
        std::memcpy(kopf.data(), &id, 4);
        std::memcpy(kopf.data() + 4, &jahr, 2);
        const auto stelle = std::search(gespeichert.begin(), gespeichert.end(), kopf.begin(), kopf.end());
        EXPECT_NE(stelle, gespeichert.end());
        return static_cast<std::size_t>(stelle - gespeichert.begin()) + kopf.size();
    };
    const std::int32_t frei = [&] {
        std::int32_t name = 0;
        while (name == erster->GetNamensIndex() || name == zweiter->GetNamensIndex()) ++name;
        return name;
    }();
    struct SFall {
        const CFanClub* fanclub;
        std::uint8_t offiziell;
        std::int32_t name;
        bool laedt;
    };
    const SFall faelle[] = {
        {zweiter, 0, zweiter->GetNamensIndex(), true},
        {zweiter, 0, frei, true},
        {offizieller, 1, CFanClub::OFFIZIELLER_NAME, true},
        // A second official fan club.
        {zweiter, 1, CFanClub::OFFIZIELLER_NAME, false},
        {zweiter, 1, zweiter->GetNamensIndex(), false},
        // The name of another fan club of the same fans.
        {zweiter, 0, erster->GetNamensIndex(), false},
        // Names that no fan club is founded with.
        {zweiter, 0, CFanClub::ANZAHL_NAMEN, false},
        {zweiter, 0, -1, false},
        {zweiter, 0, CFanClub::OFFIZIELLER_NAME, false},
        {offizieller, 1, frei, false},
        {offizieller, 0, CFanClub::OFFIZIELLER_NAME, false},
    };
    for (const SFall& fall : faelle) {
        Bytes bytes = gespeichert;
        const std::size_t flagge = flaggeVon(fall.fanclub);
        bytes[flagge] = fall.offiziell;
        std::memcpy(bytes.data() + flagge + 1, &fall.name, 4);
        CLesestrom strom(bytes);
        CFans geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.laedt) << "official " << int{fall.offiziell} << ", name " << fall.name;
        if (fall.laedt) {
            EXPECT_EQ(geladen.GetAnzahlFanclubs(), 3);
        }
    }
}

// The season's end founds and dissolves fan clubs on the server; a client's fans take them from the change record,
// held to the fan clubs that a club founds as at a load.
TEST(Fanclubs, AChangeRecordCarriesTheFanClubsFoundedAndDissolved) {
    GetLogik()->SetDatum(CDatum(2006, 8, 14));
    g_Sync.server = true;
    CFans fans;
    fans.Initialisiere(-1);
    fans.GruendeOffiziellenFanclub(u"Die Ersten");
    const CFanClub* const bleibt = fans.GruendeFanclub();
    ASSERT_NE(bleibt, nullptr);
    const Bytes gespeichert = Gespeichert(fans);
    // Sent once, then changed: two founded, one of them dissolved again.
    Geschrieben([&](CSpielstand* strom) { fans.Pack(strom); });
    fans.GruendeFanclub();
    fans.GruendeFanclub();
    fans.EntferneFanclub();
    const Bytes aenderung = Geschrieben([&](CSpielstand* strom) { fans.Pack(strom); });
    g_Sync.server = false;
    std::vector<std::int32_t> namen;
    for (std::int32_t i = 0; i < fans.GetAnzahlFanclubs(); ++i)
        namen.push_back(static_cast<const CFanClub*>(fans.GetFanclub(i))->GetNamensIndex());
    ASSERT_EQ(namen.size(), 3u);

    CLesestrom heil(gespeichert);
    CFans client;
    client.Load(&heil);
    ASSERT_TRUE(heil.Ok());
    CLesestrom strom(aenderung);
    client.Unpack(&strom);
    EXPECT_TRUE(strom.Ok());
    std::vector<std::int32_t> gesehen;
    for (std::int32_t i = 0; i < client.GetAnzahlFanclubs(); ++i)
        gesehen.push_back(static_cast<const CFanClub*>(client.GetFanclub(i))->GetNamensIndex());
    EXPECT_EQ(gesehen, namen);

    // A change record that names two fan clubs alike is no club's fans.
    const std::int32_t anderer = namen[2];
    Bytes doppelt = aenderung;
    const auto stelle = std::find_end(doppelt.begin(), doppelt.end(), reinterpret_cast<const std::uint8_t*>(&anderer),
                                      reinterpret_cast<const std::uint8_t*>(&anderer) + 4);
    ASSERT_NE(stelle, doppelt.end());
    const std::int32_t name = bleibt->GetNamensIndex();
    std::memcpy(&*stelle, &name, 4);
    CLesestrom wieder(gespeichert);
    CFans falsch;
    falsch.Load(&wieder);
    CLesestrom feindlich(doppelt);
    falsch.Unpack(&feindlich);
    EXPECT_FALSE(feindlich.Ok());
}
