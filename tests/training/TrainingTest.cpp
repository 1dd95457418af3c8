/*
 * Tests the weekly training plans, their collection by week, their XML files and savegame records,
 * the library of ready weeks, the training camps and the coach exam. Many checks work on bytes: an
 * object is saved through Geschrieben or Gespeichert, read back from a CLesestrom, and saved again
 * or compared with the bytes of a second object. Other tests write data files into the working
 * folder, where they take precedence over the shipped ones, so they must be removed again before a
 * later test needs the shipped data. The game date, the random generator, the week library and the
 * team store are shared between tests, and a test that depends on one of them sets it up first.
 */
#include "training/Training.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "platform/Dateien.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "training/Trainerpruefung.h"
#include "training/Trainingslager.h"
#include "training/Wochentrainingsplan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using T = TrainingsTyp;

/// Writes a file into the working folder, where data files are looked for first.
void Schreibe(const std::string& name, const std::string& inhalt) {
    // A bare file name has an empty parent path, so "." stands in for it and create_directories
    // gets a folder that exists.
    std::filesystem::create_directories(
        std::filesystem::path(name).parent_path().empty() ? "." : std::filesystem::path(name).parent_path());
    std::ofstream(name, std::ios::binary) << inhalt;
}

// Node i goes to day i / 3 % 7 and unit i % 3 and carries the type typ + i, so each unit can be
// told from its neighbours. With 21 nodes from type 20 the last one, i = 20, is day 6, unit 2,
// type 40. Node 21 would fall on day 0, unit 0 again.
std::string Plandatei(const std::string& name, int knoten, int typ = 20) {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Trainingsplan Name=\"" + name +
                       "\">\n<Trainingsdaten>\n<!-- a comment -->\n";
    for (int i = 0; i < knoten; ++i)
        text += "\t<Data Tag=\"" + std::to_string(i / 3 % 7) + "\" Einheit=\"" + std::to_string(i % 3) + "\" Typ=\"" +
                std::to_string(typ + i) + "\" />\n";
    return text + "</Trainingsdaten>\n</Trainingsplan>";
}

class Training : public testing::Test {
protected:
    // Runs before each test of the fixture, so a test may move the date without carrying it into
    // the next one. 2 July 2007 is a Monday.
    void SetUp() override {
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        GetLogik()->SetDatum(CDatum(2007, 7, 2));
    }
};

} // namespace

// The setter takes the unit before the day, the getter the day before the unit. Hour 13 reaches
// unit 1 and hour 18 unit 2; 5 is not an index and counts as an early hour, so it reaches unit 0.
TEST_F(Training, APlanAddressesItsUnitsByIndexOrByHour) {
    CWochentrainingsplan plan;
    EXPECT_EQ(plan.GetAnzahlEinheiten(true), 0);
    plan.SetEinheit(13, 2, T::Kopfball);
    EXPECT_EQ(plan.GetEinheit(2, 1), T::Kopfball);
    plan.SetEinheit(5, 2, T::Passen);
    EXPECT_EQ(plan.GetEinheit(2, 0), T::Passen);
    // Clears unit 1 of day 2. The check reads the same unit by its hour, so the getter takes hours
    // as well.
    plan.LoescheEinheit(1, 2);
    EXPECT_EQ(plan.GetEinheit(2, 13), T::Frei);

    // Passen on day 2 is still set, and three units of goalkeeper training join it. With true the
    // count is 1 + 3 = 4; with false the goalkeeper units are left out and 1 remains.
    for (const int tag : {0, 3, 6}) plan.SetEinheit(18, tag, T::Torwarttraining);
    EXPECT_EQ(plan.GetAnzahlEinheiten(false), 1);
    EXPECT_EQ(plan.GetAnzahlEinheiten(true), 4);

    // Only the units are copied: the target keeps its own name and value, although the source has
    // neither set.
    CWochentrainingsplan ziel;
    ziel.SetName(u"Ziel");
    ziel.SetKennwert(10);
    CWochentrainingsplan::KopiereEinheiten(plan, ziel);
    EXPECT_EQ(ziel.GetEinheit(6, 2), T::Torwarttraining);
    EXPECT_EQ(ziel.GetName(), u"Ziel");
    EXPECT_EQ(ziel.GetKennwert(), 10u);
}

// The units begin at byte 8 and there are 7 * 3 of them at 4 bytes each, which makes 8 + 84 = 92
// bytes. The name adds two bytes for each character, so "Woche" adds 10. The units close the
// record, day by day, so unit 2 of day 6 starts 4 bytes before the end.
TEST_F(Training, APlanRecordIsNinetyTwoBytesAndItsName) {
    CWochentrainingsplan plan;
    const Bytes leer = Geschrieben([&](CSpielstand* s) { plan.Save(s); });
    ASSERT_EQ(leer.size(), 92u);
    EXPECT_EQ(leer[0], 17);
    EXPECT_EQ(leer[8], 1); // the first unit, after tag, length, value and flag

    plan.SetName(u"Woche");
    plan.SetKennwert(10);
    plan.SetSonderkennung(true);
    plan.SetEinheit(2, 6, T::Straftraining);
    const Bytes bytes = Geschrieben([&](CSpielstand* s) { plan.Save(s); });
    ASSERT_EQ(bytes.size(), 92u + 10);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(bytes[bytes.size() - 4], 28);

    CLesestrom strom(bytes);
    CWochentrainingsplan kopie;
    kopie.Load(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { kopie.Save(s); }), bytes);
    // The copy still holds "Woche" here. Loading a record with an empty name must overwrite it,
    // not leave the old one standing.
    CLesestrom leerstrom(leer);
    kopie.Load(&leerstrom);
    EXPECT_EQ(kopie.GetName(), u"");
}

TEST_F(Training, ATeamsPlansAreKeptByWeekAndStoredAsAnOrderedMap) {
    // Name, value and the place of the unit all follow from the number, so a mixed-up plan shows
    // in the bytes. 40 gives "Woche O", since 40 % 26 = 14, the value 40, and sprints in unit 1 of
    // day 5.
    const auto plan = [](int woche) {
        CWochentrainingsplan p;
        p.SetName(u"Woche " + std::u16string(1, static_cast<char16_t>(u'A' + woche % 26)));
        p.SetKennwert(static_cast<std::uint32_t>(woche));
        p.SetEinheit(woche % 3, woche % 7, T::Sprints);
        return p;
    };
    // A season's weeks in their order, from the summer over the turn of the year, beside a map of the same weeks.
    CTrainingsplaene plaene;
    std::map<std::uint8_t, CWochentrainingsplan> karte;
    // Holds the address that Setze returned for each week. Callers may keep such a pointer, so it
    // must stay valid while other weeks are added or removed.
    std::map<int, const CWochentrainingsplan*> adressen;
    for (const int woche : {27, 30, 52, 1, 2, 26, 28, 0, 53}) {
        adressen[woche] = &plaene.Setze(static_cast<std::uint8_t>(woche), plan(woche));
        karte[static_cast<std::uint8_t>(woche)] = plan(woche);
    }
    // A week set again keeps its plan's place; no later week moves another's.
    EXPECT_EQ(&plaene.Setze(2, plan(40)), adressen[2]);
    karte[2] = plan(40);
    EXPECT_TRUE(plaene.Entferne(30));
    // Removing reports whether the week was there: 30 has just gone, and 31 was not set at all.
    EXPECT_FALSE(plaene.Entferne(30));
    EXPECT_FALSE(plaene.Entferne(31));
    karte.erase(30);
    adressen.erase(30);
    ASSERT_EQ(plaene.Anzahl(), karte.size());
    for (const auto& [woche, adresse] : adressen) EXPECT_EQ(plaene.Finde(static_cast<std::uint8_t>(woche)), adresse);
    EXPECT_EQ(plaene.Finde(30), nullptr);
    EXPECT_EQ(plaene.Finde(29), nullptr);
    EXPECT_EQ(plaene.Finde(2)->GetKennwert(), 40u);

    // The weeks were set out of order, while a std::map writes its keys in ascending order. Equal
    // bytes therefore mean that the collection is written sorted by week, in the map's own format.
    const Bytes bytes = Geschrieben([&](CSpielstand* s) { Schreibe(s, plaene); });
    ASSERT_EQ(bytes, Geschrieben([&](CSpielstand* s) { Schreibe(s, karte); }));
    CTrainingsplaene gelesen;
    CLesestrom strom(bytes);
    ASSERT_TRUE(Lies(&strom, gelesen));
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { Schreibe(s, gelesen); }), bytes);

    // A week that the record holds twice keeps the plan read first, as the map does.
    std::vector<std::pair<std::uint8_t, CWochentrainingsplan>> doppelt{{5, plan(5)}, {3, plan(3)}, {5, plan(6)}};
    CLesestrom doppelstrom(Geschrieben([&](CSpielstand* s) { Schreibe(s, doppelt); }));
    // The target still holds the eight weeks read above, so a count of 2 also shows that reading
    // replaces the old content.
    ASSERT_TRUE(Lies(&doppelstrom, gelesen));
    ASSERT_EQ(gelesen.Anzahl(), 2u);
    EXPECT_EQ(gelesen.Finde(5)->GetKennwert(), 5u);
    EXPECT_EQ(gelesen.Finde(3)->GetKennwert(), 3u);

    // A whole season planned, where each week lies at its number's place, then a week taken out, which moves the
    // later ones, and a week planned in its place again: each week is found, and set again in place, as the map has it.
    CTrainingsplaene saison;
    std::map<std::uint8_t, std::uint32_t> kennwerte;
    // Looks up the weeks 0 to 60, planned or not, so a lookup that lands on a neighbour's plan is
    // noticed. A failed ASSERT leaves only this lambda, and the test goes on after the call.
    const auto vergleiche = [&] {
        ASSERT_EQ(saison.Anzahl(), kennwerte.size());
        for (int woche = 0; woche <= 60; ++woche) {
            const CWochentrainingsplan* gefunden = saison.Finde(static_cast<std::uint8_t>(woche));
            const auto erwartet = kennwerte.find(static_cast<std::uint8_t>(woche));
            ASSERT_EQ(gefunden != nullptr, erwartet != kennwerte.end()) << woche;
            if (gefunden) {
                EXPECT_EQ(gefunden->GetKennwert(), erwartet->second) << woche;
            }
        }
    };
    // Looks the week up before setting it: a week that already has a plan must get the new one at
    // the same address. The expected value is noted alongside for the next comparison.
    const auto setze = [&](int woche, int kennwert) {
        const CWochentrainingsplan* bisher = saison.Finde(static_cast<std::uint8_t>(woche));
        const CWochentrainingsplan& gesetzt = saison.Setze(static_cast<std::uint8_t>(woche), plan(kennwert));
        if (bisher) {
            EXPECT_EQ(&gesetzt, bisher) << woche;
        }
        kennwerte[static_cast<std::uint8_t>(woche)] = static_cast<std::uint32_t>(kennwert);
    };
    for (int woche = 27; woche <= 52; ++woche) setze(woche, woche);
    for (int woche = 1; woche <= 26; ++woche) setze(woche, woche);
    vergleiche();
    for (int woche = 1; woche <= 52; ++woche) setze(woche, 100 + woche);
    vergleiche();
    EXPECT_TRUE(saison.Entferne(20));
    kennwerte.erase(20);
    vergleiche();
    // Week 21 comes right after the gap and must be found at its moved place, not planned a second
    // time. 53 and later 0 are numbers that the season has not used so far, and 20 fills the gap
    // again.
    setze(21, 200);
    setze(53, 253);
    vergleiche();
    setze(20, 220);
    setze(0, 300);
    vergleiche();
}

TEST_F(Training, APlanIsExportedAndImportedAgain) {
    CWochentrainingsplan plan;
    plan.SetName(u"Meine Woche");
    for (int tag = 0; tag < 7; ++tag)
        for (int einheit = 0; einheit < 3; ++einheit)
            plan.SetEinheit(einheit, tag, static_cast<TrainingsTyp>(2 + tag * 3 + einheit));
    // The units hold the types 2 to 22 in order, 2 + 6 * 3 + 2 = 22 being the last, so a swap of
    // day and unit would change the text. The folder "export" is made by the export itself if it
    // is missing.
    ASSERT_TRUE(plan.ExportXML("export/plan.xml"));
    const auto text = NPlattform::LiesDatei(NPlattform::FreierPfad("export/plan.xml"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Trainingsplan Name=\"Meine "
                                  "Woche\">\n<Trainingsdaten>\n\t<Data Tag=\"0\" Einheit=\"0\" Typ=\"2\" />\n"));
    EXPECT_TRUE(text->ends_with("Typ=\"22\" />\n</Trainingsdaten>\n</Trainingsplan>"));

    CWochentrainingsplan zurueck;
    ASSERT_TRUE(zurueck.ImportXML("export/plan.xml"));
    EXPECT_EQ(zurueck.GetName(), u"Meine Woche");
    // Comparing the saved bytes covers the 21 units, the value and the flag at once.
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { zurueck.Save(s); }),
              Geschrieben([&](CSpielstand* s) { plan.Save(s); }));

    // A folder that cannot be made: the write fails, and so does the export.
    Schreibe("besetzt", "a file");
    EXPECT_FALSE(plan.ExportXML("besetzt/plan.xml"));
}

// A savegame keeps a plan's name of up to 32767 units: a file that names its plan longer is not imported.
TEST_F(Training, APlanIsImportedOnlyUnderANameThatASavegameKeepsWhole) {
    // The two lengths lie on either side of the limit. The longer name is refused and leaves
    // "Vorher" in place; the shorter one must come through a save and a load in full.
    for (const std::size_t laenge : {std::size_t{32767}, std::size_t{32768}}) {
        const std::string name(laenge, 'p');
        Schreibe("name.xml", Plandatei(name, 21));
        CWochentrainingsplan plan;
        plan.SetName(u"Vorher");
        EXPECT_EQ(plan.ImportXML("name.xml"), laenge <= 32767) << laenge;
        CWochentrainingsplan geladen;
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { plan.Save(s); }));
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_TRUE(geladen.GetName() == (laenge <= 32767 ? std::u16string(laenge, u'p') : u"Vorher")) << laenge;
    }
}

TEST_F(Training, AnImportReadsNodeByNodeUntilTwentyOne) {
    Schreibe("kurz.xml", Plandatei("Kurz", 20));
    CWochentrainingsplan kurz;
    // A failed import does not leave the plan untouched: the name and the 20 units read so far
    // stay in it. The last node, i = 19, is day 6, unit 1, type 20 + 19 = 39, and unit 2 stays
    // free.
    EXPECT_FALSE(kurz.ImportXML("kurz.xml"));
    EXPECT_EQ(kurz.GetName(), u"Kurz");
    EXPECT_EQ(kurz.GetEinheit(6, 1), static_cast<T>(39));
    EXPECT_EQ(kurz.GetEinheit(6, 2), T::Frei);

    // 24 nodes: the first 21 count, and the first three units come round again.
    Schreibe("lang.xml", Plandatei("Lang", 24, 2));
    CWochentrainingsplan lang;
    EXPECT_TRUE(lang.ImportXML("lang.xml"));
    // The surplus nodes 21 to 23 name the units of day 0 again with the types 23 to 25. Type 2 in
    // the first unit shows that they no longer count.
    EXPECT_EQ(lang.GetEinheit(0, 0), static_cast<T>(2));
    EXPECT_EQ(lang.GetEinheit(6, 2), static_cast<T>(22));

    // The first text breaks off with its elements unclosed and its node lacks a unit; the second
    // file does not exist. Both simply make the import return false.
    Schreibe("kaputt.xml", "<Trainingsplan Name=\"x\"><Trainingsdaten><Data Tag=\"0\" Typ=\"3\"/>");
    EXPECT_FALSE(CWochentrainingsplan().ImportXML("kaputt.xml"));
    EXPECT_FALSE(CWochentrainingsplan().ImportXML("fehlt.xml"));
}

TEST_F(Training, TheWeekLibraryReadsEachFileOnceUntilItIsReleased) {
    // The loaded weeks are kept beyond a single test, so an earlier test may have filled the
    // library already.
    CTraining::Freigeben();
    CWochentrainingsplan plan;
    CTraining::LadeWoche(Trainingswoche::Frische, plan);
    EXPECT_EQ(plan.GetName(), u"Frische");
    // Every shipped week leaves the weekend free.
    for (int woche = 0; woche <= Zahl(Trainingswoche::Passen); ++woche) {
        CTraining::LadeWoche(static_cast<Trainingswoche>(woche), plan);
        EXPECT_FALSE(plan.GetName().empty()) << woche;
        for (int tag = 5; tag < 7; ++tag)
            for (int einheit = 0; einheit < 3; ++einheit) EXPECT_EQ(plan.GetEinheit(tag, einheit), T::Frei);
        EXPECT_GT(plan.GetAnzahlEinheiten(true), 5) << woche;
    }

    // The loop above has loaded this week already, so the new file goes unnoticed until Freigeben
    // drops what is kept.
    Schreibe("Trainingswochen/Technik.xml", Plandatei("Eigene", 21));
    CTraining::LadeWoche(Trainingswoche::Technik, plan);
    EXPECT_EQ(plan.GetName(), u"Technik");
    CTraining::Freigeben();
    CTraining::LadeWoche(Trainingswoche::Technik, plan);
    EXPECT_EQ(plan.GetName(), u"Eigene");
    // Removing the file alone would not do: the library would go on handing out "Eigene" to later
    // tests.
    std::filesystem::remove("Trainingswochen/Technik.xml");
    CTraining::Freigeben();
}

TEST_F(Training, ATeamWithoutPlayersGetsTheFreshnessWeekForTheWeekOfTheDate) {
    Verwaltung<CKader>().Clear();
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetWert87(3);
    // The date lies in another week than the game date from SetUp, so the plan must be filed under
    // the week of the date passed in.
    const CDatum datum(2007, 10, 3);
    CTraining::WaehleWochenplan(team, datum, -1);
    const CWochentrainingsplan* plan = team->FindTrainingsplanObjekt(datum.GetKalenderwoche());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetName(), u"Frische");
    EXPECT_FALSE(plan->GetSonderkennung());
    EXPECT_EQ(team->GetWert87(), 3);
}

TEST_F(Training, TheLastUnitOfTheWeekIsTheOneAfterWhichNothingTrains) {
    CWochentrainingsplan plan;
    plan.SetEinheit(0, 2, T::Technik);
    plan.SetEinheit(1, 4, T::Passen);
    // Gives a time in the plan's week: tag counts the days from Monday, and the hour selects the
    // unit. On day 4, hour 8 still has the unit of hour 13 ahead of it, which is the last one
    // planned.
    const auto um = [](int tag, int stunde) { return (CDatum(2007, 7, 2) + tag).MitOrdnung(stunde); };
    EXPECT_FALSE(CTraining::IstLetzteEinheitDerWoche(&plan, um(2, 8)));
    EXPECT_FALSE(CTraining::IstLetzteEinheitDerWoche(&plan, um(4, 8)));
    EXPECT_TRUE(CTraining::IstLetzteEinheitDerWoche(&plan, um(4, 13)));
    // Without a plan the week ends with the evening unit of day 4, the Friday.
    EXPECT_TRUE(CTraining::IstLetzteEinheitDerWoche(nullptr, um(4, 18)));
    EXPECT_FALSE(CTraining::IstLetzteEinheitDerWoche(nullptr, um(3, 18)));

    // Technik now stands in unit 2 of day 0 and unit 0 of day 2. The count takes only units before
    // the given time: at hour 8 of day 2 the unit of that very hour is left out, which gives 1,
    // and a day later it is 2.
    plan.SetEinheit(2, 0, T::Technik);
    EXPECT_EQ(CTraining::ZaehleEinheitenDerWoche(&plan, T::Technik, um(0, 8)), 0);
    EXPECT_EQ(CTraining::ZaehleEinheitenDerWoche(&plan, T::Technik, um(2, 8)), 1);
    EXPECT_EQ(CTraining::ZaehleEinheitenDerWoche(&plan, T::Technik, um(3, 8)), 2);
}

// The skills 1 to 18 map to the categories 4 to 21 and back. A number outside its range gives 0 in
// either direction, so callers must treat 0 as no match: category 22 does not become skill 19.
TEST_F(Training, CategoriesAreSkillsMovedByThree) {
    EXPECT_EQ(FaehigkeitZuKategorie(1), 4);
    EXPECT_EQ(FaehigkeitZuKategorie(18), 21);
    EXPECT_EQ(FaehigkeitZuKategorie(0), 0);
    EXPECT_EQ(FaehigkeitZuKategorie(19), 0);
    EXPECT_EQ(KategorieZuFaehigkeit(21), 18);
    EXPECT_EQ(KategorieZuFaehigkeit(3), 0);
    EXPECT_EQ(KategorieZuFaehigkeit(22), 0);
}

TEST_F(Training, TheOffersFileHoldsTheCampsWithTheirEffects) {
    std::vector<std::unique_ptr<CTrainingslager>> angebote;
    ASSERT_TRUE(CTrainingslager::LadeRegionen(angebote));
    ASSERT_GE(angebote.size(), 32u);
    std::set<int> regionen;
    for (std::size_t i = 0; i < angebote.size(); ++i) {
        // An offer's number is its index in the list, so the order of the loaded list must be
        // kept.
        EXPECT_EQ(angebote[i]->GetAngebot(), static_cast<int>(i));
        regionen.insert(angebote[i]->GetRegion());
    }
    EXPECT_FALSE(regionen.contains(3));
    EXPECT_FALSE(regionen.contains(4));

    using Code = STrainingslagerEffekt::Code;
    // The text gives percentage, code and amount, while the structure holds code, amount and
    // percentage. Amounts may be negative. An entry with an unknown code is dropped and the ones
    // after it are still read.
    EXPECT_EQ(CTrainingslager::ParseEffekte("50% Fo 2, 30% S 1"),
              (std::vector<STrainingslagerEffekt>{{Code::Form, 2, 50}, {Code::Stimmung, 1, 30}}));
    EXPECT_EQ(CTrainingslager::ParseEffekte("10% K -3"),
              (std::vector<STrainingslagerEffekt>{{Code::Kondition, -3, 10}}));
    EXPECT_TRUE(CTrainingslager::ParseEffekte("nothing here").empty());
    EXPECT_EQ(CTrainingslager::ParseEffekte("5% Xy 1, 7% Fr 4"),
              (std::vector<STrainingslagerEffekt>{{Code::Frische, 4, 7}}));
}

TEST_F(Training, ACampRecordHoldsItsEffectsAndItsSnapshotWithFreshnessFirst) {
    std::vector<std::unique_ptr<CTrainingslager>> angebote;
    ASSERT_TRUE(CTrainingslager::LadeRegionen(angebote));
    // A camp with at least two effects makes the variable part of the record count. With k = 2 the
    // record has 73 + 24 = 97 bytes, and 97 + 90 = 187 with a snapshot.
    const auto mitEffekten = std::ranges::find_if(angebote, [](const auto& a) { return a->GetEffekte().size() >= 2; });
    ASSERT_NE(mitEffekten, angebote.end());
    CTrainingslager& lager = **mitEffekten;
    const std::size_t k = lager.GetEffekte().size();
    const Bytes ohne = Gespeichert(lager);
    // Tag, offer, two dates of 12 bytes, nine numbers, the count of the effects, 12 bytes each, the snapshot flag.
    ASSERT_EQ(ohne.size(), 73u + 12 * k);
    EXPECT_EQ(ohne[0], 15);
    EXPECT_EQ(ohne[ohne.size() - 4], 0);

    // The same record with a snapshot: 18 skill means, then freshness before condition, motivation, form, two bytes.
    Bytes mit(ohne.begin(), ohne.end() - 4);
    // Replaces the four bytes of the flag, which were cut off above, by a 1 with its low byte
    // first.
    for (const std::uint8_t byte : {1, 0, 0, 0}) mit.push_back(byte);
    const auto schreibeFloat = [&mit](float wert) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&wert);
        mit.insert(mit.end(), b, b + sizeof wert);
    };
    for (int i = 0; i < 18; ++i) schreibeFloat(static_cast<float>(i));
    // The four values differ so that a swap shows: 40 comes first and must arrive as freshness, 70
    // as condition. The 22 floats and two single bytes make up the 90 bytes.
    for (const float wert : {40.0f, 70.0f, 90.0f, 100.0f}) schreibeFloat(wert);
    mit.push_back(3);
    mit.push_back(4);
    ASSERT_EQ(mit.size(), 73u + 12 * k + 90);

    CLesestrom strom(mit);
    CTrainingslager geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    const STrainingslagerMomentaufnahme* werte = geladen.GetMomentaufnahme();
    ASSERT_NE(werte, nullptr);
    EXPECT_EQ(werte->m_afFaehigkeiten[17], 17.0f);
    EXPECT_EQ(werte->m_fFrische, 40.0f);
    EXPECT_EQ(werte->m_fKondition, 70.0f);
    EXPECT_EQ(werte->m_u8Defensivbonus, 4);
    EXPECT_EQ(geladen.GetEffekte(), lager.GetEffekte());
    // Writing the loaded camp must give back the same bytes, which also covers the fields not
    // checked one by one.
    EXPECT_EQ(Gespeichert(geladen), mit);
}

namespace {

/// A rules file with 3 easy, 2 middling and 4 hard questions, each named by its number.
std::string Regeldatei(int leicht, int mittel, int schwer) {
    std::string text = "// rules\r\n\r\n";
    int nummer = 0;
    // The number runs on across the three levels: with 3, 2 and 4 questions the easy ones are 0 to
    // 2, the middling ones 3 and 4, the hard ones 5 to 8. A drawn number thus tells its level.
    for (const auto& [anzahl, stufe] : {std::pair{leicht, 1}, {mittel, 2}, {schwer, 3}}) {
        for (int i = 0; i < anzahl; ++i, ++nummer) {
            text += "01  " + std::to_string(stufe) + "\r\n02 Frage " + std::to_string(nummer) + "\r\n";
            text += "03 richtig\r\n04 falsch a\r\n05 falsch b\r\n06 falsch c\r\n\r\n";
        }
    }
    return text;
}

// Skips the six characters of "Frage " and reads the number behind them.
int Nummer(const STrainerpruefungFrage& frage) { return std::atoi(frage.m_acFrage.data() + 6); }

} // namespace

TEST_F(Training, TheExamChoosesQuestionsByDifficultyBand) {
    Schreibe("fragen/3 regeln.txt", Regeldatei(3, 2, 4));
    Schreibe("fragen/4 historisch.txt", Regeldatei(2, 0, 3));
    const CTrainerpruefung pruefung;
    // Collects the numbers seen in 200 draws. The largest band has four questions, so one that can
    // be drawn is practically certain to turn up, and the set can be compared with the whole band.
    const auto gezogen = [&](FragenKategorie kategorie, int schwierigkeit) {
        std::set<int> nummern;
        for (int i = 0; i < 200; ++i) {
            STrainerpruefungFrage frage;
            EXPECT_TRUE(pruefung.WaehleFrage(kategorie, schwierigkeit, frage));
            nummern.insert(Nummer(frage));
        }
        return nummern;
    };
    EXPECT_EQ(gezogen(FragenKategorie::Regeln, 0), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(gezogen(FragenKategorie::Regeln, 1), (std::set<int>{3, 4}));
    EXPECT_EQ(gezogen(FragenKategorie::Regeln, 2), (std::set<int>{5, 6, 7, 8}));
    // A difficulty beyond the three bands falls back to the first question of the file.
    EXPECT_EQ(gezogen(FragenKategorie::Regeln, 3), (std::set<int>{0}));
    // Without middling questions the first hard one stands in.
    EXPECT_EQ(gezogen(FragenKategorie::Historisch, 1), (std::set<int>{2}));

    // A category without questions returns false and leaves the question marked as having no
    // answer.
    STrainerpruefungFrage fremd;
    EXPECT_FALSE(pruefung.WaehleFrage(FragenKategorie::Keine, 0, fremd));
    EXPECT_EQ(fremd.m_u8Richtig, STrainerpruefungFrage::kKeineAntwort);
    // The test of the shipped question files would otherwise read these instead.
    std::filesystem::remove_all("fragen");
}

TEST_F(Training, TheRightAnswerLandsWhereTheShuffleSentTheFirstLine) {
    Schreibe("fragen/2 spiellogik.txt",
             "01 42 x\r\n02 " + std::string(70, 'q') + "\r\n03 eins\r\n04 zwei\r\n05 drei\r\n06 vier\r\n");
    const CTrainerpruefung pruefung;
    std::set<int> plaetze;
    for (int i = 0; i < 100; ++i) {
        STrainerpruefungFrage frage;
        ASSERT_TRUE(pruefung.WaehleFrage(FragenKategorie::Spiellogik, 0, frage));
        EXPECT_EQ(std::string(frage.m_aacAntworten[frage.m_u8Richtig].data()), "eins");
        std::set<std::string> antworten;
        for (const auto& antwort : frage.m_aacAntworten) antworten.insert(antwort.data());
        EXPECT_EQ(antworten, (std::set<std::string>{"eins", "zwei", "drei", "vier"}));
        EXPECT_EQ(std::string(frage.m_acFrage.data()).size(), 64u);
        EXPECT_EQ(frage.m_u16Nummer, 42);
        EXPECT_EQ(frage.m_eKategorie, FragenKategorie::Spiellogik);
        plaetze.insert(frage.m_u8Richtig);
    }
    // In 100 draws the right answer has stood in each of the four places, so its position gives
    // nothing away.
    EXPECT_EQ(plaetze.size(), 4u);
    std::filesystem::remove_all("fragen");
}

TEST_F(Training, ASheetHasFiveQuestionsFromTheShippedFiles) {
    CTrainerpruefung pruefung;
    STrainerpruefungBogen bogen;
    pruefung.ErstelleBogen(-1, 0, bogen);
    // The fourth place has no category here, so its text is not checked below.
    const FragenKategorie soll[] = {FragenKategorie::Historisch, FragenKategorie::Regeln, FragenKategorie::Spiellogik,
                                    FragenKategorie::Keine, FragenKategorie::Historisch};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bogen.m_aFragen[i].m_eKategorie, soll[i]) << i;
        if (i != 3) {
            EXPECT_NE(bogen.m_aFragen[i].m_acFrage[0], 0) << i;
        }
    }
    // Reads the number behind "+/-" and ignores what follows it; without that mark the result is
    // 0.
    EXPECT_EQ(CTrainerpruefung::LeseAbweichung("TORE +/- 3"), 3);
    EXPECT_EQ(CTrainerpruefung::LeseAbweichung("TORDIFFERENZ +/- 12 mehr"), 12);
    EXPECT_EQ(CTrainerpruefung::LeseAbweichung("TORE"), 0);
    for (int i = 0; i < 20; ++i) {
        const int schwierigkeit = CTrainerpruefung::BerechneSchwierigkeit(-1, 2);
        EXPECT_GE(schwierigkeit, 1);
        EXPECT_LE(schwierigkeit, 2);
    }
}

// The exam is harder the more of his course the manager missed: of w = (days + 6) / 7 - 1 weeks with three
// appointments each, p = (3w - attended) * w count; 34 of them add half a step, 867 a whole one. A manager with a
// reputation of 60 starts from a whole step and one below 60 from half a step; the sheet takes the whole steps.
TEST_F(Training, TheExamIsHarderTheMoreOfTheCourseTheManagerMissed) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2007, 7, 2));
    // A draw of 1 of 4 neither adds nor takes half a step.
    std::uint32_t seed = 1;
    // Tries seeds until the first draw gives 1. The test uses up that draw, so each case below
    // seeds again to meet it anew.
    for (GetRandom()->Seed(seed); Zufall(4) != 1; GetRandom()->Seed(++seed)) {
    }
    struct SFall {
        CDatum beginn;
        int ansehen;
        int soll;
    };
    const CDatum heute = Heute();
    // No appointment was attended, so p = 3w * w. 28 days give w = 34 / 7 - 1 = 3 and p = 27, too
    // little to add to the half step: 0. 29 days give w = 4 and p = 48, and two halves make 1. 113
    // days give w = 16 and p = 768, so 1.5 counts as 1. 120 days give w = 17 and p = 867, a whole
    // step more: 2.
    for (const SFall fall : {SFall{heute - 28, 59, 0},  // w = 3, p = 27
                             SFall{heute - 29, 59, 1},  // w = 4, p = 48
                             SFall{heute - 113, 60, 1}, // w = 16, p = 768
                             SFall{heute - 120, 60, 2}, // w = 17, p = 867
                             SFall{CDatum(), 60, 2},    // all the weeks since the first day of the calendar
                             // A course that a savegame begins far ahead has lasted no day, as one begun today:
                             // w = -1, p = 3.
                             SFall{heute, 60, 1}, SFall{CDatum::AusJulianisch(0xFFFF'FFFF), 60, 1},
                             SFall{CDatum::AusJulianisch(heute.GetJulianisch() + 0x8000'0000u), 60, 1}}) {
        welt.user->m_datFortbildungsbeginn = fall.beginn;
        welt.user->SetAnsehen(fall.ansehen);
        GetRandom()->Seed(seed);
        EXPECT_EQ(CTrainerpruefung::BerechneSchwierigkeit(welt.user->GetId(), 0), fall.soll)
            << fall.beginn.GetJulianisch();
    }
    welt.Abbauen();
}

// A camp's number for the front end runs from 1 to 9, anew on every call, and asking for it draws nothing of the
// game's: a game plays the same whatever its front end asks.
TEST_F(Training, ACampsNumberForTheFrontEndDrawsNothingOfTheGames) {
    const CTrainingslager lager;
    GetRandom()->Seed(7);
    // The position is taken after seeding and compared after all the calls, so a single draw from
    // the game's generator would show.
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    std::set<int> zahlen;
    for (int i = 0; i < 500; ++i) {
        // The call goes through the interface, as a front end would make it. Over 500 calls each
        // of the nine numbers must turn up.
        const int zahl = static_cast<const ITrainingslager&>(lager).Zufallszahl();
        EXPECT_GE(zahl, 1);
        EXPECT_LE(zahl, 9);
        zahlen.insert(zahl);
    }
    EXPECT_EQ(zahlen.size(), 9u);
    EXPECT_EQ(GetRandom()->GetPosition(), vorher);
}
