#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "spielkern/Datum.h"
#include "support/Benotet.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int ERSTE = CRegisterKern::ERSTE_ID;

std::vector<int> IdsVon(const CPackedData::Spiele& spiele) {
    std::vector<int> ids;
    for (const ISpielbericht* spiel : spiele) ids.push_back(static_cast<const CSpielbericht*>(spiel)->GetId());
    return ids;
}

// The store's lists by team, competition and day follow the records that come and go: teams and competitions with
// registry IDs near and far, a key that is no registry ID, and a day. A team's list that was handed out stays where
// it is while the lists of teams never seen before are made.
TEST(Spielberichte, TheListsByTeamCompetitionAndDayFollowTheRecordsThatComeAndGo) {
    CPackedData daten;
    const int nah = ERSTE + 5, fern = ERSTE + 9000, fremd = 7, wettbewerb = ERSTE + 3;
    const std::uint32_t tag = CDatum(2007, 10, 1).GetJulianisch();
    int naechste = ERSTE;
    const auto neu = [&](int heim, int gast, std::uint32_t datum) {
        auto bericht = std::make_unique<CSpielbericht>();
        bericht->SetId(++naechste);
        bericht->SetTeam1Id(heim);
        bericht->SetTeam2Id(gast);
        bericht->SetWettbewerbId(wettbewerb);
        bericht->SetDatum(datum);
        return daten.Insert(std::move(bericht))->GetId();
    };
    const int a = neu(nah, fern, tag), b = neu(fern, fremd, tag), c = neu(nah, fremd, tag + 7);
    EXPECT_EQ(daten.GetSpielIds(nah), (std::vector<int>{a, c}));
    EXPECT_EQ(daten.GetSpielIds(fern), (std::vector<int>{a, b}));
    EXPECT_EQ(daten.GetSpielIds(fremd), (std::vector<int>{b, c}));
    EXPECT_TRUE(daten.GetSpielIds(ERSTE + 6).empty());

    const std::vector<int>& liste = daten.GetSpielIds(nah);
    for (int team = ERSTE + 10000; team < ERSTE + 10000 + 3000; team += 3) neu(team, team + 1, tag + 14);
    EXPECT_EQ(daten.GetSpielIds(ERSTE + 10000 + 2997), std::vector<int>{naechste});
    EXPECT_EQ(&daten.GetSpielIds(nah), &liste);
    EXPECT_EQ(liste, (std::vector<int>{a, c}));

    CPackedData::Spiele spiele;
    daten.GetSpieleAmDatum(CDatum::AusJulianisch(tag), spiele);
    EXPECT_EQ(IdsVon(spiele), (std::vector<int>{a, b}));

    daten.RemoveSpielbericht(a);
    EXPECT_EQ(daten.GetSpielIds(nah), std::vector<int>{c});
    EXPECT_EQ(daten.GetSpielIds(fern), std::vector<int>{b});
    daten.RemoveSpielbericht(b);
    EXPECT_TRUE(daten.GetSpielIds(fern).empty());
    EXPECT_EQ(daten.GetSpielIds(fremd), std::vector<int>{c});
    daten.GetSpieleAmDatum(CDatum::AusJulianisch(tag), spiele);
    EXPECT_TRUE(spiele.empty());
    daten.GetSpieleVonTeam(fremd, spiele, false);
    EXPECT_EQ(IdsVon(spiele), std::vector<int>{c});

    // A record that comes again for a team whose list had emptied.
    const int d = neu(fern, nah, tag + 21);
    EXPECT_EQ(daten.GetSpielIds(fern), std::vector<int>{d});
    EXPECT_EQ(daten.GetSpielIds(nah), (std::vector<int>{c, d}));

    daten.Clear();
    for (const int team : {nah, fern, fremd, ERSTE + 10000}) EXPECT_TRUE(daten.GetSpielIds(team).empty()) << team;
}

// A savegame holds each report once: a second report under a taken ID is a damaged file, and the load fails with the
// report read first kept. A server's package takes the place of the report under its ID, as the registries' do.
TEST(Spielberichte, ASecondReportUnderATakenIdDamagesASavegameAndReplacesInAPackage) {
    const Bytes abschnitt = Geschrieben([](CSpielstand* strom) {
        strom->WriteTag(SpielstandTag::PackedData);
        Schreibe(strom, ERSTE + 2, 2u);
        for (const int heim : {7, 8}) {
            CSpielbericht bericht;
            bericht.SetId(ERSTE);
            bericht.SetTeam1Id(heim);
            Schreibe(strom, ERSTE, bericht);
        }
    });
    struct SFall {
        bool paket;
        bool ok;
        int heim;
    };
    for (const SFall fall : {SFall{false, false, 7}, SFall{true, true, 8}}) {
        CPackedData daten;
        std::unique_ptr<CSpielstand> strom;
        if (fall.paket)
            strom = std::make_unique<CLesestrom>(abschnitt);
        else
            strom = std::make_unique<CDateistrom>(abschnitt);
        daten.Load(strom.get());
        EXPECT_EQ(strom->Ok(), fall.ok) << fall.paket;
        EXPECT_EQ(daten.GetBerichte().GetAnzahl(), 1) << fall.paket;
        ASSERT_NE(daten.GetById(ERSTE), nullptr) << fall.paket;
        EXPECT_EQ(daten.GetById(ERSTE)->GetTeam1Id(), fall.heim) << fall.paket;
        daten.Clear();
    }
}

// A report keeps the managers who watch its match, each through his scout or in person: a record that names another
// kind of watching is damaged, and one that keeps its observers gives them back.
TEST(Spielberichte, AReportKeepsItsObserversAndRefusesAnotherKindOfWatching) {
    constexpr int kManager = ERSTE + 7;
    struct SFall {
        int art;
        bool ok;
    };
    for (const SFall fall : {SFall{1, true}, SFall{2, true}, SFall{0, false}, SFall{3, false}, SFall{-1, false}}) {
        CSpielbericht bericht;
        bericht.SetId(ERSTE);
        (*bericht.GetSpielerStatus())[kManager] = fall.art;
        CLesestrom strom(Gespeichert(bericht));
        CSpielbericht gelesen;
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.art;
        if (fall.ok) {
            EXPECT_EQ(*gelesen.GetSpielerStatus(), *bericht.GetSpielerStatus()) << fall.art;
        }
    }
}

// A player's league average is the mean of his grades in the team's league matches. A grade holds 16 bits and a
// savegame may bring any number of matches: 32,769 of them at the top grade sum to more than an int holds.
TEST(Spielberichte, ALeagueAverageOfMoreTopGradesThanAnIntSumsIsTheirGrade) {
    constexpr int kTeam = ERSTE + 5, kGegner = ERSTE + 6, kSpieler = ERSTE + 40;
    CSpielbericht vorbild;
    vorbild.SetArt(SpielTyp::Liga);
    vorbild.SetTeam1Id(kTeam);
    vorbild.SetTeam2Id(kGegner);
    struct SFall {
        int spiele;
        std::uint16_t note;
        int schnitt;
    };
    for (const SFall fall : {SFall{3, 250, 250}, SFall{32769, 65535, 65535}, SFall{40000, 60000, 60000}}) {
        CPackedData& daten = GetSpielberichte();
        daten.Clear();
        const Bytes satz = SatzMitNote(vorbild, kSpieler, fall.note);
        for (int i = 0; i < fall.spiele; ++i) daten.Insert(Gelesen(satz, ERSTE + 100 + i));
        // A friendly counts for nothing.
        vorbild.SetArt(SpielTyp::Freundschaft);
        daten.Insert(Gelesen(SatzMitNote(vorbild, kSpieler, 100), ERSTE + 99));
        vorbild.SetArt(SpielTyp::Liga);
        EXPECT_EQ(daten.GetLigaDurchschnittsnote(kSpieler, kTeam), fall.schnitt) << fall.spiele;
        EXPECT_EQ(daten.GetLigaDurchschnittsnote(kSpieler, kGegner), fall.schnitt) << fall.spiele;
        EXPECT_EQ(daten.GetLigaDurchschnittsnote(kSpieler + 1, kTeam), 0) << fall.spiele;
        daten.Clear();
    }
}

} // namespace
