/*
 * Checks staff members, presidents, referees, agents and the job market of a country through their
 * setters, getters and saved bytes. People come mostly from the staff factory, which enters them
 * in a global registry. The network cases share one path: switch the server flag on, save a delta
 * once to use up the changes that creation left, change the source, save a second delta, then skip
 * its head and load it into another object. Registries, game date and server flag are global, so
 * the order in which a test sets, saves and clears them is part of what it checks.
 */
#include "clubs/Verein.h"
#include "foundation/SyncObject.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Berater.h"
#include "people/Manager.h"
#include "people/Praesident.h"
#include "people/Schiedsrichter.h"
#include "people/Trainer.h"
#include "support/Strom.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// The President, Referee and Person tests do not use this fixture: they set the game date
// themselves and find the registries as the test before them left them.
class Staff : public testing::Test {
protected:
    void SetUp() override {
        // The job market tests walk the whole registry and count who is in it, so staff left over
        // from an earlier test would falsify their counts.
        Verwaltung<CAngestellte>().Clear();
        // A playable country left over would be stocked too, and its staff would fail the check
        // that everyone on the market belongs to the one country of the test.
        Verwaltung<CLand>().Clear();
        // The tests compare with this day: the start of an employment is expected to be it, and
        // ages in days are counted back from it.
        GetLogik()->SetDatum(CDatum(2007, 7, 2));
    }
    // Some tests end with the server flag still on, and a failed ASSERT leaves a test early.
    // Without this reset the next test would run as a server and keep changes for a delta.
    void TearDown() override { g_Sync.server = false; }

    // The factory registers the person, so the reference must not be used after the staff registry
    // is cleared. For ordinary types the quality becomes the competence: 12 gives 12, and 0 is
    // raised to 1.
    static CAngestellte& Neuer(AufgabenTyp typ, int qualitaet = 5) {
        return *ErzeugeAngestellten(typ, nullptr, qualitaet);
    }
};

/// A playable country without any staff.
CLand& SpielbaresLand() {
    CLand* land = CLand::Create();
    // One set of league rules is enough to make the country playable; the stocking test creates a
    // second country without any and expects no staff there.
    land->AddLigaRegeln(-1, SLigaKonfig{});
    return *land;
}

} // namespace

// AlsKlasse yields null for an object of another class, so a result other than null shows the
// class that was built. The opposition chief shares the president's class but has to keep his own
// type.
TEST_F(Staff, TheFactoryBuildsTheClassThatTheTypeAsksFor) {
    EXPECT_NE(AlsKlasse<CManager>(&Neuer(AufgabenTyp::Geschaeftsfuehrer)), nullptr);
    EXPECT_NE(AlsKlasse<CTrainer>(&Neuer(AufgabenTyp::Nationaltrainer)), nullptr);
    CAngestellte& opposition = Neuer(AufgabenTyp::Oppositionschef);
    EXPECT_NE(AlsKlasse<CPraesident>(&opposition), nullptr);
    EXPECT_EQ(opposition.GetAngestellterTyp(), AufgabenTyp::Oppositionschef);
    const CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    // Compares the dynamic type: a doctor built as some subclass would still convert to the base
    // class, and only this comparison would notice.
    EXPECT_EQ(typeid(arzt), typeid(CAngestellte));
    EXPECT_EQ(arzt.GetAufgabe(), Aufgabe::Nachsorge);
    EXPECT_EQ(Finde<CAngestellte>(arzt.GetId()), &arzt);
}

// The ordinary setter keeps 1 to 12, so 0 becomes 1 and 13 becomes 12.
TEST_F(Staff, CompetenceIsClampedByItsTwoSetters) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    for (const auto& [wert, soll] : std::map<int, int>{{0, 1}, {7, 7}, {13, 12}}) {
        arzt.SetKompetenz(wert);
        EXPECT_EQ(arzt.GetKompetenz(), soll);
    }
    // The direct setter has the wider range of 1 to 100. The market test relies on it to give an
    // opposition chief a competence of 50.
    arzt.SetKompetenzDirekt(150);
    EXPECT_EQ(arzt.GetKompetenz(), 100);
    arzt.SetKompetenzDirekt(-4);
    EXPECT_EQ(arzt.GetKompetenz(), 1);
}

// Types of the same category earn the same at equal competence: the physiotherapist and the
// representative are both in category 2 and both get 22500. Category 0 has no base salary.
TEST_F(Staff, CategoriesGiveTheBaseSalary) {
    struct SFall {
        AufgabenTyp typ;
        int kategorie;
        int grundgehalt; // at competence 6
    };
    for (const SFall& fall : {SFall{AufgabenTyp::Platzwart, 1, 11100}, SFall{AufgabenTyp::Physiotherapeut, 2, 22500},
                              SFall{AufgabenTyp::Trainer, 3, 45000}, SFall{AufgabenTyp::Prominenter, 0, 0},
                              SFall{AufgabenTyp::Repraesentant, 2, 22500}}) {
        CAngestellte& angestellter = Neuer(fall.typ, 6);
        EXPECT_EQ(angestellter.GetKategorie(), fall.kategorie) << Zahl(fall.typ);
        EXPECT_EQ(angestellter.GetGrundgehalt(), fall.grundgehalt) << Zahl(fall.typ);
    }
    CAngestellte& geschaeftsfuehrer = Neuer(AufgabenTyp::Geschaeftsfuehrer);
    // The getter answers 25000 although 999 was just set. The set amount is not lost: the record
    // test below finds the one it sets for a managing director among his saved bytes.
    geschaeftsfuehrer.SetGehalt(999);
    EXPECT_EQ(geschaeftsfuehrer.GetGehalt(), 25000);
    EXPECT_EQ(geschaeftsfuehrer.GetGehaltsVorstellung(), 0);
}

TEST_F(Staff, SalaryExpectationsAreSpreadAndRounded) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt, 12);
    // A set drops repeated draws, so its size tells how many different amounts came out.
    std::set<int> vorstellungen;
    for (int i = 0; i < 300; ++i) vorstellungen.insert(arzt.BerechneGehaltsVorstellung());
    for (const int gehalt : vorstellungen) {
        EXPECT_EQ(gehalt % 6000, 0);
        EXPECT_GE(gehalt, 188 * 6000);
        EXPECT_LE(gehalt, 229 * 6000);
    }
    // The bounds 188 and 229 leave 42 possible multiples of 6000. More than 20 of them must turn
    // up in 300 draws, so a constant or barely spread result fails.
    EXPECT_GT(vorstellungen.size(), 20u);

    // The rounding step depends on the size of the amount or the person: this groundsman of
    // competence 1 is held to multiples of 1000, the doctor of competence 12 to multiples of 6000.
    CAngestellte& platzwart = Neuer(AufgabenTyp::Platzwart, 1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(platzwart.BerechneGehaltsVorstellung() % 1000, 0);

    CAngestellte& spezialist = Neuer(AufgabenTyp::Spezialarzt);
    // For this type nothing is drawn or rounded: 4321 fits neither step and still comes back
    // unchanged.
    spezialist.SetGehaltsVorstellung(4321);
    EXPECT_EQ(spezialist.BerechneGehaltsVorstellung(), 4321);
}

TEST_F(Staff, AFreeStaffMemberThinksAgainInTheFirstWeekOfJanuaryAndJuly) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt, 12);
    // The days mark the edges of the rule: 7 January is still in, 8 January is out, and 2 March
    // lies early in its month but in the wrong one.
    for (const auto& [datum, neu] : {std::pair{CDatum(2008, 1, 1), true},
                                     {CDatum(2008, 1, 7), true},
                                     {CDatum(2008, 1, 8), false},
                                     {CDatum(2008, 7, 3), true},
                                     {CDatum(2008, 3, 2), false}}) {
        GetLogik()->SetDatum(datum);
        // No draw gives -1, so whether it is still there afterwards tells if he thought again. It
        // has to be set anew for each date, or the amount of the date before would count as a new
        // one.
        arzt.SetGehaltsVorstellung(-1);
        arzt.PruefeGehaltsVorstellung();
        EXPECT_EQ(arzt.GetGehaltsVorstellung() != -1, neu) << datum.GetTag() << "." << datum.GetMonat();
    }
    // Once employed he keeps his expectation, even on 2 January, a day on which a free one would
    // think again.
    arzt.Anstellen(1000000005);
    GetLogik()->SetDatum(CDatum(2009, 1, 2));
    arzt.SetGehaltsVorstellung(-1);
    arzt.PruefeGehaltsVorstellung();
    EXPECT_EQ(arzt.GetGehaltsVorstellung(), -1);
}

TEST_F(Staff, LeavingAClubRemembersItOnce) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    arzt.Anstellen(1000000005);
    EXPECT_EQ(arzt.GetAngestelltSeit(), CDatum(2007, 7, 2));
    arzt.SetVereinId(-1);
    // Leaving a second time must not replace the remembered club with -1, the club he has by then.
    arzt.SetVereinId(-1);
    EXPECT_EQ(arzt.GetLetzterVereinId(), 1000000005);
    EXPECT_EQ(arzt.GetRestgehalt(), 0);
}

// Without a manager to tell, the course still ends: one who left his club meanwhile, or whose club has an owner and
// no manager, may be sent on another one later.
TEST_F(Staff, ACourseWithoutAManagerEndsAndCanRaiseTheCompetence) {
    // The club exists in the registry but nobody manages it, so ending the course finds a club and
    // no one to tell.
    const CVerein* ohneManager = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    // The value -1 stands for a person without a club; he is not employed at all in that round.
    for (const std::int32_t verein : {std::int32_t{-1}, ohneManager->GetId()}) {
        // At 12 the ordinary scale is exhausted, so his courses bring 0. The beginner is put back
        // to 1 before each round and can gain every time.
        CAngestellte& meister = Neuer(AufgabenTyp::Vereinsarzt, 12);
        CAngestellte& anfaenger = Neuer(AufgabenTyp::Vereinsarzt, 1);
        if (verein != -1) meister.Anstellen(verein);
        int gewonnen = 0;
        for (int i = 0; i < 24; ++i) {
            meister.StarteFortbildung(CDatum(2007, 7, 2), CDatum(2007, 7, 20));
            EXPECT_TRUE(meister.IstInFortbildung());
            EXPECT_EQ(meister.BeendeFortbildung(), 0);
            EXPECT_FALSE(meister.IstInFortbildung()) << "club " << verein;
            anfaenger.SetKompetenz(1);
            // The return value is the gain in competence. A gain is left to chance, hence the
            // check of the sum over 24 rounds rather than of a single one.
            gewonnen += anfaenger.BeendeFortbildung();
        }
        EXPECT_EQ(meister.GetKompetenz(), 12);
        // Ending the course leaves its end date in place, so IstInFortbildung cannot be judged
        // from that date alone.
        EXPECT_EQ(meister.GetFortbildungsEnde(), static_cast<std::int32_t>(CDatum(2007, 7, 20).GetJulianisch()));
        EXPECT_GT(gewonnen, 15);
    }
    // The fixture clears staff and countries but not clubs, so the club made here has to go by
    // hand.
    Verwaltung<CVerein>().Clear();
}

TEST_F(Staff, GeneratedStaffHaveTheirTypesAttributes) {
    CAngestellte& scout = Neuer(AufgabenTyp::Talentscout, 12);
    const SScoutKompetenzen s = scout.GetScoutKompetenzen();
    EXPECT_GE(s.ausland, 20);
    EXPECT_LE(s.ausland, 27);
    for (const int wert :
         {s.potentialeinschaetzung, s.starkenerkennung, s.talenteinschaetzung, s.tempo, s.transfervorbereitung}) {
        EXPECT_GE(wert, 4);
        EXPECT_LE(wert, 6);
    }
    // The professional attributes and the scout's competences must show the same tempo; the two
    // getters may not drift apart.
    EXPECT_EQ(scout.GetFachlicheEigenschaften()->Sichtungstempo, s.tempo);
    // The two European regions differ, except that the value 1 may stand in both.
    EXPECT_TRUE(s.europa2 == 1 || s.europa2 != s.europa1);

    CAngestellte& trainer = Neuer(AufgabenTyp::Trainer, 0);
    EXPECT_EQ(trainer.GetKompetenz(), 1);
    EXPECT_EQ(trainer.GetAufgabe(), Aufgabe::Mannschaftstraining);
    for (const CAngestellte* a : {&scout, &trainer}) {
        // The limits are years of 365 days: 8030 is 22 years and 21900 is 60 years before the game
        // date.
        const int tage = static_cast<int>(CDatum(2007, 7, 2).GetJulianisch() - a->GetGeburtsdatum());
        EXPECT_GE(tage, 8030);
        EXPECT_LE(tage, 21900);
        // The file name of the portrait follows the type: a scout draws from the pictures named
        // berater_, a coach from those named manager_.
        EXPECT_TRUE(a->GetAussehen()->GetBildName().starts_with(a == &scout ? u"berater_" : u"manager_"));
    }
    EXPECT_EQ(ErzeugePortraitName("arzt", 0), u"arzt_0.kbi");
}

TEST_F(Staff, TheRecordHoldsTheFieldsInTheirOrderAndTheLoaderChoosesTheClass) {
    CAngestellte& geschaeftsfuehrer = Neuer(AufgabenTyp::Manager, 7);
    // He is built as a manager and only then renamed, which stays within the manager's class. The
    // loader therefore has to choose CManager for type 22 as well, and the 7 given as quality is
    // his manager level.
    static_cast<CManager&>(geschaeftsfuehrer).SetAngestellterTyp(AufgabenTyp::Geschaeftsfuehrer);
    geschaeftsfuehrer.SetGehalt(123456);
    const Bytes bytes = Gespeichert(geschaeftsfuehrer);
    // Type, computer flag, tag, the person, 52 bytes, two special fields, the map, 3 + 8 bytes, the manager's tag.
    const std::size_t person = 1 + 20 + 1 + 6;
    // The parts add up to 118 bytes, 28 of them for the person. A new or resized field changes
    // this sum and moves the offsets checked below.
    ASSERT_EQ(bytes.size(), 4 + 1 + 1 + person + 52 + 16 + 4 + 11 + 1);
    EXPECT_EQ(bytes[0], 22);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[5], 76);
    // The block of 52 bytes begins after the type (4), the flag, the tag and the 28 bytes of the
    // person, thus at 34.
    const std::size_t block = 6 + person;
    // The salary is stored low byte first. Three bytes are enough to compare, since 123456 is
    // 0x1E240 and its fourth byte is zero.
    EXPECT_EQ(bytes[block + 12] | bytes[block + 13] << 8 | bytes[block + 14] << 16, 123456);
    EXPECT_EQ(bytes[block + 48], 7);
    EXPECT_EQ(bytes.back(), 77);

    // The saved object must be gone before loading, so that the lookups below can only meet the
    // loaded one.
    Verwaltung<CAngestellte>().Clear();
    CLesestrom strom(bytes);
    const CAngestellte* geladen = LadeAngestellten(&strom);
    ASSERT_NE(geladen, nullptr);
    EXPECT_NE(AlsKlasse<const CManager>(geladen), nullptr);
    EXPECT_EQ(geladen->GetAngestellterTyp(), AufgabenTyp::Geschaeftsfuehrer);
    EXPECT_EQ(static_cast<const CManager*>(geladen)->GetManagerlevel(), 7);
    // Loading has to push the ID counter past the loaded ID; otherwise the next person created
    // could receive an ID already taken.
    EXPECT_GE(Verwaltung<CAngestellte>().GetNaechsteId(), geladen->GetId() + 1);
    EXPECT_GT(Neuer(AufgabenTyp::Platzwart).GetId(), geladen->GetId());
}

TEST_F(Staff, ADeltaOfAChangeOfClubCarriesTheClubsAndTheMap) {
    g_Sync.server = true;
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    arzt.SetVereinId(1000000005);
    // The bytes are thrown away on purpose: this record uses up the changes of creation and of the
    // first club, so that the next one holds only the departure.
    Geschrieben([&](CSpielstand* s) { arzt.SaveDelta(s); });
    arzt.SetVereinId(-1);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { arzt.SaveDelta(s); });
    // Type, tag, mask, spare word, the new and the previous club, an empty map.
    ASSERT_EQ(delta.size(), 4 + 1 + 4 + 4 + 4 + 4 + 4u);
    // The low byte of the mask follows the four bytes of the type and the tag, at offset 5. Bits 4
    // and 5, together 48, announce the new and the previous club, and the whole record has 25
    // bytes.
    EXPECT_EQ(delta[5], (1 << 4) | (1 << 5));

    CAngestellte& empfaenger = Neuer(AufgabenTyp::Vereinsarzt);
    CLesestrom strom(delta);
    // LoadDelta reads from behind the head, so the head has to be consumed first, here and in the
    // other delta tests.
    UeberliesAngestelltenKopf(&strom);
    // Gives the receiver a club of his own. His last club must afterwards be the one from the
    // record, not the 7 that he himself leaves.
    empfaenger.SetVereinId(7);
    empfaenger.LoadDelta(&strom);
    EXPECT_EQ(empfaenger.GetVereinId(), -1);
    EXPECT_EQ(empfaenger.GetLetzterVereinId(), 1000000005);
}

// The type chooses the class: 11 and 22 a manager, 12 and 13 a president, 14 to 21 a coach, any other a plain staff
// member. A server's change of type within the class is taken; one to another class is refused and changes nothing.
TEST_F(Staff, ADeltaChangesTheTypeOnlyWithinTheClassThatTheTypeChose) {
    using enum AufgabenTyp;
    struct SFall {
        AufgabenTyp bisher;
        AufgabenTyp neu;
        bool gelesen;
    };
    constexpr SFall kFaelle[] = {
        {Cotrainer, Trainer, true},           {Oppositionschef, Praesident, true}, {Manager, Geschaeftsfuehrer, true},
        {Vereinsarzt, Physiotherapeut, true}, {Trainer, Praesident, false},        {Vereinsarzt, Manager, false},
        {Vereinsarzt, Trainer, false},        {Manager, Vereinsarzt, false},       {Praesident, Nationaltrainer, false},
    };
    for (const SFall& fall : kFaelle) {
        SCOPED_TRACE(testing::Message() << Zahl(fall.bisher) << " -> " << Zahl(fall.neu));
        g_Sync.server = true;
        CAngestellte& quelle = Neuer(fall.bisher);
        // Uses up what creation recorded, so that the second record carries the change of type
        // alone.
        Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        quelle.SetAngestellterTyp(fall.neu);
        const Bytes delta = Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        // The receiver is made and loaded with the flag off, as on a peer that is not the server.
        g_Sync.server = false;

        CAngestellte& empfaenger = Neuer(fall.bisher);
        CLesestrom aenderung(delta);
        UeberliesAngestelltenKopf(&aenderung);
        empfaenger.LoadDelta(&aenderung);
        // A refusal shows as a failed stream, and the receiver must keep the type he had. For
        // coach to president, the object is a CTrainer and could not serve as a president.
        EXPECT_EQ(aenderung.Ok(), fall.gelesen);
        EXPECT_EQ(empfaenger.GetAngestellterTyp(), fall.gelesen ? fall.neu : fall.bisher);
    }
}

// A server's change record is read as a savegame is: a president's character and wealth and a coach's licence
// that no game gives are refused, the last of each that it gives is taken.
TEST_F(Staff, ADeltaWhosePresidentOrCoachHoldsNoCodeOfTheGameIsRefused) {
    struct SFall {
        const char* fall;
        AufgabenTyp typ;
        std::function<void(CAngestellte&)> setze;
        bool gelesen;
    };
    // Each of these helpers returns a setter with its value captured by copy, since it runs long
    // after the helper has returned. The cast inside fits only the class named by the type in the
    // same row.
    const auto charakter = [](int wert) {
        return [wert](CAngestellte& a) { static_cast<CPraesident&>(a).SetCharakter(wert); };
    };
    const auto vermoegen = [](int wert) {
        return [wert](CAngestellte& a) { static_cast<CPraesident&>(a).SetPrivatvermoegen(wert); };
    };
    // The cast lets a number through that the game gives to no licence, such as 7. The codes have
    // gaps: 12 is accepted although the lower 7 is not.
    const auto schein = [](int wert) {
        return
            [wert](CAngestellte& a) { static_cast<CTrainer&>(a).SetTrainerschein(static_cast<Trainerschein>(wert)); };
    };
    using enum AufgabenTyp;
    const SFall faelle[] = {
        {"character 9", Praesident, charakter(9), false}, {"character 8", Praesident, charakter(8), true},
        {"wealth 5", Praesident, vermoegen(5), false},    {"wealth 4", Praesident, vermoegen(4), true},
        {"licence 7", Trainer, schein(7), false},         {"licence 12", Trainer, schein(12), true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        g_Sync.server = true;
        CAngestellte& quelle = Neuer(fall.typ);
        Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        // The setter lets the odd code pass into the record; it is the reader of the delta who
        // refuses it.
        fall.setze(quelle);
        const Bytes delta = Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        g_Sync.server = false;

        CAngestellte& empfaenger = Neuer(fall.typ);
        CLesestrom aenderung(delta);
        UeberliesAngestelltenKopf(&aenderung);
        empfaenger.LoadDelta(&aenderung);
        EXPECT_EQ(aenderung.Ok(), fall.gelesen);
    }
}

TEST_F(Staff, AStaffMemberAnswersHisCommands) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    const std::u16string name = u"Huber";
    // The size counts bytes, two for each UTF-16 unit and two for the closing zero: 12 for these
    // five letters.
    arzt.HandleBefehl(0x5000065, CBefehlsDaten(name.c_str(), 2 * name.size() + 2));
    EXPECT_EQ(arzt.GetNachname(), u"Huber");
    // A new club doctor starts with Nachsorge, as the factory test shows, so this task is a real
    // change.
    const std::int32_t aufgabe = Zahl(Aufgabe::SchnelleHeilung);
    EXPECT_EQ(arzt.HandleBefehl(0x5000066, CBefehlsDaten::Aus(aufgabe)), 0);
    EXPECT_EQ(arzt.GetAufgabe(), Aufgabe::SchnelleHeilung);
    arzt.HandleBefehl(0x5000066, CBefehlsDaten(&aufgabe, 2));
    EXPECT_EQ(arzt.GetAufgabe(), Aufgabe::SchnelleHeilung);
}

TEST_F(Staff, TheJobMarketIsStockedPerTypeAndLevel) {
    const CLand& land = SpielbaresLand();
    CLand::Create(); // not playable
    ArbeitsmarktAuffuellen();

    // Counts the free staff by type and competence. Reading a pair that nobody has yields 0, which
    // the check of the types that are not stocked relies on.
    std::map<std::pair<int, int>, int> frei;
    for (const CAngestellte* a : Verwaltung<CAngestellte>()) {
        // Also shows that the second country, which is not playable, received nobody.
        EXPECT_EQ(a->GetLandId(), land.GetId());
        EXPECT_EQ(a->GetVereinId(), -1);
        ++frei[{Zahl(a->GetAngestellterTyp()), a->GetKompetenz()}];
    }
    // For these types the levels 9 to 12 have fixed numbers, 10, 5, 4 and 2, while each level up
    // to 8 gets a number from 1 to 5.
    for (const int typ : {1, 9, 14, 20, 26, 30, 37, 42, 43}) {
        EXPECT_EQ(frei[std::pair(typ, 9)], 10) << typ;
        EXPECT_EQ(frei[std::pair(typ, 10)], 5) << typ;
        EXPECT_EQ(frei[std::pair(typ, 11)], 4) << typ;
        EXPECT_EQ(frei[std::pair(typ, 12)], 2) << typ;
        for (int stufe = 1; stufe <= 8; ++stufe) {
            EXPECT_GE(frei[std::pair(typ, stufe)], 1);
            EXPECT_LE(frei[std::pair(typ, stufe)], 5);
        }
    }
    // These types are left out of the stocking at every level, among them managers (11, 22) and
    // presidents (12, 13).
    for (const int typ : {11, 12, 13, 21, 22, 23, 24, 25, 31, 36, 38, 41})
        for (int stufe = 1; stufe <= 12; ++stufe) EXPECT_EQ(frei[std::pair(typ, stufe)], 0) << typ;

    // A stocked market is not refilled.
    const int anzahl = Verwaltung<CAngestellte>().GetAnzahl();
    ArbeitsmarktAuffuellen();
    EXPECT_EQ(Verwaltung<CAngestellte>().GetAnzahl(), anzahl);
}

TEST_F(Staff, TheJobMarketFindsEachFreeStaffMemberUnderTheTypeHeHasNow) {
    using enum AufgabenTyp;
    CLand& land = SpielbaresLand();
    // Creating a person does not offer him: he is free but on no market until the country lists
    // him.
    const auto aufDenMarkt = [&land](AufgabenTyp typ, int qualitaet) {
        CAngestellte* frei = &Neuer(typ, qualitaet);
        land.AddFreierAngestellter(frei);
        return frei;
    };
    // Searches without a club and with the last argument false, so that nobody is created when no
    // one fits.
    const auto gesucht = [&land](AufgabenTyp typ) { return land.SucheFreienAngestellten(nullptr, typ, false); };
    // Both readers: the one through the interface first, which leaves the kept types as they are, then the one that
    // brings them up to date.
    const auto alleFreien = [&land](AufgabenTyp typ) {
        std::vector<IAngestellter*> gelesen;
        // The cast selects the overload of the interface, which works on a constant country and so
        // cannot refresh anything.
        static_cast<const ILand&>(land).GetFreieAngestellte(gelesen, typ);
        std::vector<CAngestellte*> freie;
        land.GetFreieAngestellte(freie, typ);
        // Both readers must return the same people in the same order.
        EXPECT_EQ(gelesen, std::vector<IAngestellter*>(freie.begin(), freie.end())) << Zahl(typ);
        return freie;
    };
    // More on the market than one word of kept types covers, so that those asked for lie beyond the first.
    std::vector<CAngestellte*> kellner;
    for (int i = 0; i < 9; ++i) kellner.push_back(aufDenMarkt(Fanbeauftragter, 3));
    EXPECT_EQ(alleFreien(Fanbeauftragter), kellner);
    // He takes place 9, counted from 0; the two doctors and the psychologist follow at 10, 11 and
    // 12.
    CAngestellte* const platzwart = aufDenMarkt(Platzwart, 4);
    CAngestellte* const arzt = aufDenMarkt(Vereinsarzt, 3);
    CAngestellte* const zweiterArzt = aufDenMarkt(Vereinsarzt, 4);
    CAngestellte* const psychologe = aufDenMarkt(Psychologe, 2);
    // Without a club the search asks for competence 4, else the best below it.
    EXPECT_EQ(gesucht(Vereinsarzt), zweiterArzt);
    EXPECT_EQ(gesucht(Physiotherapeut), nullptr);

    // One on the market takes another type.
    platzwart->SetAngestellterTyp(Physiotherapeut);
    EXPECT_EQ(gesucht(Physiotherapeut), platzwart);
    EXPECT_EQ(gesucht(Platzwart), nullptr);
    EXPECT_EQ(alleFreien(Physiotherapeut), std::vector{platzwart});

    // One on the market takes another type among more changes of others than are kept by ID.
    CAngestellte& anderer = Neuer(Vereinsarzt);
    psychologe->SetAngestellterTyp(Pressesprecher);
    // Runs one time more than changes are kept, and on someone who is not on the market. The
    // psychologist's change, made just before, is then no longer among those kept, and the market
    // must find his new type all the same.
    for (std::uint64_t i = 0; i <= CAngestellte::kGemerkteTypwechsel; ++i)
        anderer.SetAngestellterTyp(i % 2 ? Vereinsarzt : Platzwart);
    EXPECT_EQ(alleFreien(Pressesprecher), std::vector{psychologe});
    EXPECT_EQ(gesucht(Pressesprecher), psychologe);
    psychologe->SetAngestellterTyp(Psychologe);
    EXPECT_EQ(alleFreien(Pressesprecher), std::vector<CAngestellte*>{});
    // One among the first word takes the type of one beyond it.
    kellner[2]->SetAngestellterTyp(Psychologe);
    // The order is that of the places on the market: the changed one stands at place 2, the
    // psychologist at 12.
    EXPECT_EQ(alleFreien(Psychologe), (std::vector{kellner[2], psychologe}));
    kellner[2]->SetAngestellterTyp(Fanbeauftragter);

    // One leaves the market: the others are found under their types.
    EXPECT_TRUE(land.RemoveFreierAngestellter(zweiterArzt->GetId()));
    EXPECT_EQ(alleFreien(Vereinsarzt), std::vector{arzt});
    EXPECT_EQ(alleFreien(Physiotherapeut), std::vector{platzwart});
    EXPECT_EQ(gesucht(Vereinsarzt), arzt);
    EXPECT_EQ(gesucht(Physiotherapeut), platzwart);
    // The psychologist was entered after the one who left and must still be found under his own
    // type.
    EXPECT_EQ(gesucht(Psychologe), psychologe);

    // A managing director who is a manager comes onto the market as a manager.
    CAngestellte* const geschaeftsfuehrer = aufDenMarkt(Geschaeftsfuehrer, 4);
    EXPECT_EQ(gesucht(Manager), geschaeftsfuehrer);
    EXPECT_EQ(gesucht(Geschaeftsfuehrer), nullptr);
    EXPECT_EQ(alleFreien(Manager), std::vector{geschaeftsfuehrer});
    EXPECT_EQ(alleFreien(Geschaeftsfuehrer), std::vector<CAngestellte*>{});

    // A loaded market holds what was saved, in the places that were saved, whatever came and went since.
    const Bytes gespeichert = Geschrieben([&](CSpielstand* s) { land.Save(s); });
    // This takes him off the list only. He stays in the staff registry, so his saved ID leads back
    // to the same object after loading.
    EXPECT_TRUE(land.RemoveFreierAngestellter(platzwart->GetId()));
    CAngestellte* const spaeter = aufDenMarkt(Pressesprecher, 2);
    EXPECT_EQ(alleFreien(Pressesprecher), std::vector{spaeter});
    {
        CLesestrom geladen(gespeichert);
        land.Load(&geladen);
        ASSERT_TRUE(geladen.Ok());
    }
    EXPECT_EQ(alleFreien(Physiotherapeut), std::vector{platzwart});
    // The latecomer was listed after the save, so loading has to drop him instead of adding the
    // saved places to the present ones.
    EXPECT_EQ(alleFreien(Pressesprecher), std::vector<CAngestellte*>{});
    EXPECT_EQ(alleFreien(Manager), std::vector{geschaeftsfuehrer});
    EXPECT_EQ(gesucht(Vereinsarzt), arzt);

    // A change read from a peer brings another type.
    g_Sync.server = true;
    CAngestellte& quelle = Neuer(Vereinsarzt);
    Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
    quelle.SetAngestellterTyp(Psychologe);
    const Bytes delta = Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
    CLesestrom strom(delta);
    UeberliesAngestelltenKopf(&strom);
    // The type changes through the reader here, not through the setter, and the market has to
    // notice this way as well.
    arzt->LoadDelta(&strom);
    ASSERT_EQ(arzt->GetAngestellterTyp(), Psychologe);
    EXPECT_EQ(gesucht(Vereinsarzt), nullptr);
    EXPECT_EQ(alleFreien(Vereinsarzt), std::vector<CAngestellte*>{});
    EXPECT_EQ(alleFreien(Psychologe), (std::vector{arzt, psychologe}));
    // Both are below the wanted 4, and the former doctor with 3 beats the psychologist with 2.
    EXPECT_EQ(gesucht(Psychologe), arzt);
}

TEST_F(Staff, EmployedStaffRaiseTheTargetByOnePerStartedSixteen) {
    CLand& land = SpielbaresLand();
    // The sixteenth employee still belongs to the first group, giving 1; the seventeenth starts a
    // second, giving 2.
    for (const auto& [angestellt, soll] : {std::pair{16, 1}, {17, 2}}) {
        // Removes the staff of the round before, both the employed and those stocked for them,
        // which would otherwise be counted again.
        Verwaltung<CAngestellte>().Clear();
        for (int i = 0; i < angestellt; ++i) {
            CAngestellte& platzwart = Neuer(AufgabenTyp::Platzwart, 3);
            platzwart.SetLandId(land.GetId());
            platzwart.Anstellen(1000000005);
        }
        ArbeitsmarktAuffuellen();
        int frei = 0;
        for (const CAngestellte* a : Verwaltung<CAngestellte>())
            frei +=
                a->GetVereinId() == -1 && a->GetAngestellterTyp() == AufgabenTyp::Platzwart && a->GetKompetenz() == 3;
        EXPECT_EQ(frei, soll) << angestellt;
    }
}

TEST(President, CharacterFortuneAndTheirValues) {
    GetLogik()->SetDatum(CDatum(2007, 7, 2));
    for (int i = 0; i < 60; ++i) {
        // The constructor draws character and wealth, hence the repetition. The two are linked:
        // character 1 comes with wealth 3, any other with at most 2.
        const CPraesident praesident;
        EXPECT_GE(praesident.GetCharakter(), 1);
        EXPECT_LE(praesident.GetCharakter(), 8);
        if (praesident.GetCharakter() == 1)
            EXPECT_EQ(praesident.GetPrivatvermoegen(), 3);
        else
            EXPECT_LE(praesident.GetPrivatvermoegen(), 2);
    }
    CPraesident praesident;
    praesident.SetCharakter(7);
    EXPECT_EQ(
        std::tuple(praesident.GetCharakterwert1(), praesident.GetCharakterwert2(), praesident.GetCharakterwert3()),
        std::tuple(3, 1, 1));
    // The field does not hold the full range of an int: 16 is read back as -16. The first derived
    // value still has an answer for it, 3.
    praesident.SetCharakter(16);
    EXPECT_EQ(praesident.GetCharakter(), -16);
    EXPECT_EQ(praesident.GetCharakterwert1(), 3);

    // The game gives no president a character outside 1 to 8, and a record that holds one is refused: the one
    // saved here holds the last.
    praesident.SetCharakter(8);
    CPraesident zweiter;
    // The same profession on two presidents must lead to the same text key, which is compared in
    // their records below.
    praesident.SetBeruf(u"Metzger");
    zweiter.SetBeruf(u"Metzger");
    EXPECT_EQ(zweiter.GetBeruf(), u"Metzger");
    const Bytes a = Gespeichert(praesident);
    const Bytes b = Gespeichert(zweiter);
    // The profession's key is the second word of the 16 bytes after the tag.
    EXPECT_TRUE(std::equal(a.end() - 12, a.end() - 8, b.end() - 12));
    // The tag of the president's part is followed by 16 bytes, so it stands 17 from the end.
    EXPECT_EQ(a[a.size() - 17], 79);

    CLesestrom strom(a);
    const CAngestellte* geladen = LadeAngestellten(&strom);
    ASSERT_NE(AlsKlasse<const CPraesident>(geladen), nullptr);
    EXPECT_EQ(static_cast<const CPraesident*>(geladen)->GetCharakter(), 8);
}

TEST(Referee, IsMadeForHisClassAndDevelopsEachSeason) {
    GetLogik()->SetDatum(CDatum(2007, 7, 2));
    for (int i = 0; i < 30; ++i) {
        CSchiedsrichter neu;
        neu.Generiere(nullptr, 2);
        EXPECT_GE(neu.GetKompetenz(), 6);
        EXPECT_LE(neu.GetKompetenz(), 9);
        // Born 9125 to 12775 days ago: 25 to 35 years of 365 days, so 24 years old now and then for the leap days.
        const auto tage = static_cast<std::int64_t>(Heute().GetJulianisch()) - neu.GetGeburtsdatum();
        EXPECT_GE(tage, 9125);
        EXPECT_LE(tage, 12775);
    }

    CSchiedsrichter schiri;
    schiri.Generiere(nullptr, 4);
    // The season may raise, lower or keep the competence by chance. Starting at 10, the loop runs
    // until a drop.
    schiri.SetKompetenz(10);
    while (schiri.GetKompetenz() == 10) {
        schiri.Saisonentwicklung();
        // A rise is undone, so that the loop can end only with a lower value; without this he
        // could leave it at 11.
        if (schiri.GetKompetenz() == 11) schiri.SetKompetenz(10);
    }
    EXPECT_EQ(schiri.GetKompetenz(), 9);
    // The drop to 9 also costs him eligibility: he was made with 4 and now has 3.
    EXPECT_EQ(schiri.GetEinsatzberechtigung(), 3);

    CSchiedsrichter alt;
    alt.Generiere(nullptr, 0);
    // In July 2007 he is 46. The season's development then returns false and leaves his competence
    // alone.
    alt.SetGeburtsdatum(CDatum(1961, 1, 1).GetJulianisch());
    const std::uint8_t kompetenz = alt.GetKompetenz();
    EXPECT_FALSE(alt.Saisonentwicklung());
    EXPECT_EQ(alt.GetKompetenz(), kompetenz);

    const Bytes bytes = Gespeichert(schiri);
    EXPECT_EQ(bytes[bytes.size() - 3], 80);
    CLesestrom strom(bytes);
    CSchiedsrichter kopie(&strom);
    EXPECT_EQ(kopie.GetId(), schiri.GetId());
    EXPECT_EQ(kopie.GetEinsatzberechtigung(), 3);
}

TEST(Person, AgeCountsBirthdaysAndAgentsKeepOnlyThePerson) {
    GetLogik()->SetDatum(CDatum(2007, 2, 28));
    CBerater berater;
    berater.SetGeburtsdatum(CDatum(1980, 2, 29).GetJulianisch());
    // Counts calendar years only, 2007 less 1980, although the birthday is still to come.
    EXPECT_EQ(berater.GetJahrgangsAlter(), 27);
    // Born on 29 February, he has his birthday on 1 March in a year without that day. On 28
    // February he is thus still 26, and 27 the day after.
    EXPECT_EQ(berater.GetAlter(), 26);
    EXPECT_EQ(berater.GetAlter(CDatum(2007, 3, 1)), 27);

    GetLogik()->SetDatum(CDatum(2007, 1, 1));
    for (int i = 0; i < 100; ++i) {
        berater.SetZufallsGeburtsdatum(30);
        const int jahr = CDatum::AusJulianisch(berater.GetGeburtsdatum()).GetJahr();
        const int tag = CDatum::AusJulianisch(berater.GetGeburtsdatum()).GetTagImJahr();
        // On 1 January nearly every birthday of the year is still ahead, so someone of 30 was born
        // in 1976; only the first two days of the year give 1977.
        EXPECT_EQ(jahr, tag <= 2 ? 1977 : 1976) << tag;
    }

    berater.SetVorname(u"Ida");
    const Bytes bytes = Gespeichert(berater);
    // These are the 1 + 20 + 1 bytes that a person takes in the staff record above, without the 6
    // for an appearance.
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes.back(), 0); // no appearance
    const auto werte = berater.GetValues();
    // No last name was set, and the value then reads NA, as UTF-16 with the low byte first.
    EXPECT_EQ(werte.at("Nachname"), (std::vector<std::uint8_t>{'N', 0, 'A', 0}));

    const std::int32_t zaehler = CPerson::GetPersonenzaehler();
    CLesestrom strom(bytes);
    CBerater kopie(&strom);
    EXPECT_EQ(kopie.GetId(), berater.GetId());
    EXPECT_EQ(kopie.GetVorname(), u"Ida");
    EXPECT_EQ(kopie.GetAussehen(), nullptr);
    // A person read from a stream counts as one more person, just as a new one does.
    EXPECT_EQ(CPerson::GetPersonenzaehler(), zaehler + 1);
}

// A savegame keeps a name of up to 32767 units: the commands refuse a longer one, which would be loaded as another.
TEST_F(Staff, AStaffMembersNameIsSetOnlyAsLongAsASavegameKeepsIt) {
    CAngestellte& arzt = Neuer(AufgabenTyp::Vereinsarzt);
    arzt.SetVorname(u"Eva");
    arzt.SetNachname(u"Huber");
    // The longest length that 16 signed bits can count, and one more.
    for (const std::size_t laenge : {std::size_t{32767}, std::size_t{32768}}) {
        for (const std::uint32_t befehl : {0x5000064u, 0x5000065u}) {
            // What must remain after a refusal. In the second round it is the accepted name of
            // 32767 units, which differs from the refused one by its length.
            const std::u16string vorher = befehl == 0x5000064u ? arzt.GetVorname() : arzt.GetNachname();
            const std::u16string name(laenge, befehl == 0x5000064u ? u'v' : u'n');
            arzt.HandleBefehl(befehl, CBefehlsDaten(name.c_str(), 2 * name.size() + 2));
            const Bytes gespeichert = Geschrieben([](CSpielstand* s) { GetTextTabelle(TextArt::Person).Save(s); });
            // The tables must be empty before loading, so that the name read below comes from the
            // saved bytes and not from memory.
            LeereTextTabellen();
            CLesestrom geladen(gespeichert);
            GetTextTabelle(TextArt::Person).Load(&geladen);
            ASSERT_TRUE(geladen.Ok());
            // Compared whole, but not printed: the names are long.
            EXPECT_TRUE((befehl == 0x5000064u ? arzt.GetVorname() : arzt.GetNachname()) ==
                        (laenge <= 32767 ? name : vorher))
                << befehl << " " << laenge;
        }
    }
}

// A staff member on the market has no club: one whom a savegame lists there while a club employs him is neither
// handed to another club nor shown as free.
TEST_F(Staff, TheJobMarketPassesOverOneWhomAClubEmploys) {
    using enum AufgabenTyp;
    CLand& land = SpielbaresLand();
    CAngestellte& angestellt = Neuer(Vereinsarzt, 4);
    CAngestellte& frei = Neuer(Vereinsarzt, 3);
    land.AddFreierAngestellter(&angestellt);
    land.AddFreierAngestellter(&frei);
    // He gets his club only after being listed, so his ID stays on the market. With 4 he would be
    // the perfect match, yet the free one with 3 is offered.
    angestellt.SetVereinId(4711);
    EXPECT_EQ(land.SucheFreienAngestellten(nullptr, Vereinsarzt, false), &frei);
    std::vector<CAngestellte*> freie;
    land.GetFreieAngestellte(freie, Vereinsarzt);
    EXPECT_EQ(freie, std::vector{&frei});
    std::vector<IAngestellter*> gelesen;
    static_cast<const ILand&>(land).GetFreieAngestellte(gelesen, Vereinsarzt);
    EXPECT_EQ(gelesen, std::vector<IAngestellter*>{&frei});
}

TEST_F(Staff, ASalaryOrExpectationBelowNothingIsRefusedAtLoadAndTakenAsNoneFromTheDatabase) {
    struct SFall {
        std::int32_t gehalt;
        std::int32_t vorstellung;
        bool gelesen;
    };
    // Zero is the lowest amount allowed for both fields. The rows with one negative field show
    // that either alone is enough for a refusal.
    constexpr SFall kFaelle[] = {
        {0, 0, true}, {45000, 30000, true}, {-1, 30000, false}, {INT32_MIN, 0, false}, {45000, -1, false}};
    for (const SFall& fall : kFaelle) {
        SCOPED_TRACE(testing::Message() << fall.gehalt << " / " << fall.vorstellung);
        g_Sync.server = true;
        CAngestellte& quelle = Neuer(AufgabenTyp::Vereinsarzt);
        Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        quelle.SetGehalt(fall.gehalt);
        quelle.SetGehaltsVorstellung(fall.vorstellung);
        // The same values go through both readers, the delta and the whole record, which must
        // agree on what they refuse.
        const Bytes delta = Geschrieben([&](CSpielstand* s) { quelle.SaveDelta(s); });
        const Bytes ganz = Gespeichert(quelle);

        CLesestrom geladen(ganz);
        LadeAngestellten(&geladen);
        EXPECT_EQ(geladen.Ok(), fall.gelesen);

        CAngestellte& empfaenger = Neuer(AufgabenTyp::Vereinsarzt);
        CLesestrom aenderung(delta);
        UeberliesAngestelltenKopf(&aenderung);
        empfaenger.LoadDelta(&aenderung);
        EXPECT_EQ(aenderung.Ok(), fall.gelesen);
    }

    SDBPerson satz;
    // The import corrects instead of refusing: a negative salary in the database becomes 0.
    satz.m_iGehalt = -250000;
    CAngestellte& importiert = Neuer(AufgabenTyp::Physiotherapeut);
    importiert.InitAngestelltenAusDatensatz(satz, AufgabenTyp::Physiotherapeut);
    EXPECT_EQ(importiert.GetGehalt(), 0);
}

// A club asks the market for a staff member of its wanted level (4 without a club): the first of that level, else the
// best below it, the first of equals; one above it is never offered. Asked to, the market makes one of the level when
// none fits, and puts him on the market. An opposition chief is the first of his type, whatever his level.
TEST_F(Staff, TheJobMarketOffersTheFirstOfTheWantedLevelElseTheBestBelowIt) {
    using enum AufgabenTyp;
    struct SFall {
        const char* name;
        std::vector<int> kompetenzen;
        int gewaehlt; // index of the one offered, -1 for none
    };
    // The wanted level is 4. In the third row 5 is too high, 2 is worse than 3, and of the two
    // with 3 the one at index 1 comes first.
    const SFall faelle[] = {
        {"the one below, not the one above", {5, 3}, 1},
        {"one of the level found later, before the best below", {5, 3, 4}, 2},
        {"of two equally good below, the first", {2, 3, 5, 3}, 1},
        {"only above", {5, 6}, -1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new country for each case starts with an empty market, so the people of the case
        // before do not take part.
        CLand& land = SpielbaresLand();
        // Another type of the wanted level plays no part.
        land.AddFreierAngestellter(&Neuer(Psychologe, 4));
        std::vector<CAngestellte*> aerzte;
        for (const int kompetenz : fall.kompetenzen) {
            aerzte.push_back(&Neuer(Vereinsarzt));
            aerzte.back()->SetKompetenz(kompetenz);
            land.AddFreierAngestellter(aerzte.back());
        }
        EXPECT_EQ(land.SucheFreienAngestellten(nullptr, Vereinsarzt, false),
                  fall.gewaehlt >= 0 ? aerzte[fall.gewaehlt] : nullptr);
        // Only the case without a match goes on to have someone made.
        if (fall.gewaehlt >= 0) continue;
        CAngestellte* neuer = land.SucheFreienAngestellten(nullptr, Vereinsarzt, true);
        ASSERT_NE(neuer, nullptr);
        EXPECT_EQ(neuer->GetAngestellterTyp(), Vereinsarzt);
        EXPECT_EQ(neuer->GetKompetenz(), 4);
        EXPECT_TRUE(Enthaelt(land.GetFreieAngestellteIds(), neuer->GetId()));
        // The search that may not create anyone now returns the same person, so he was really
        // listed and not just handed out.
        EXPECT_EQ(land.SucheFreienAngestellten(nullptr, Vereinsarzt, false), neuer);
    }

    CLand& land = SpielbaresLand();
    CAngestellte& erster = Neuer(Oppositionschef);
    // At 50 he is far above the wanted 4 and the second chief matches it exactly; the first is
    // still the one offered.
    erster.SetKompetenzDirekt(50);
    CAngestellte& zweiter = Neuer(Oppositionschef);
    zweiter.SetKompetenzDirekt(4);
    land.AddFreierAngestellter(&erster);
    land.AddFreierAngestellter(&zweiter);
    EXPECT_EQ(land.SucheFreienAngestellten(nullptr, Oppositionschef, false), &erster);
}

// A server sends the market's changes as the IDs added and removed since its last change record: one removed and
// added again travels as added only, so that the peer keeps him; one added and removed again as removed. Outside a
// network game nothing is kept for a change record.
TEST_F(Staff, TheJobMarketsChangesTravelAsTheIDsAddedAndRemovedSinceTheLastRecord) {
    using enum AufgabenTyp;
    CLand& land = SpielbaresLand();
    CAngestellte& ohneNetz = Neuer(Vereinsarzt);
    // Listed before the server flag is set, so no record mentions him and the peer does not learn
    // of him.
    land.AddFreierAngestellter(&ohneNetz);

    g_Sync.server = true;
    CAngestellte& bleibt = Neuer(Vereinsarzt);
    CAngestellte& geht = Neuer(Psychologe);
    land.AddFreierAngestellter(&bleibt);
    CLand peer;
    // Saving also closes the list of changes, so each call carries only what happened since the
    // one before.
    const auto empfange = [&] {
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { land.SaveDelta(s); }));
        peer.LoadDelta(&strom);
    };
    empfange();
    EXPECT_EQ(peer.GetFreieAngestellteIds(), std::vector{bleibt.GetId()});

    land.AddFreierAngestellter(&geht);
    EXPECT_TRUE(land.RemoveFreierAngestellter(geht.GetId()));
    // This one the peer already has. Sent as removed and added both, he could be lost there,
    // depending on the order of reading.
    EXPECT_TRUE(land.RemoveFreierAngestellter(bleibt.GetId()));
    land.AddFreierAngestellter(&bleibt);
    // He is no longer listed, so a second removal reports false.
    EXPECT_FALSE(land.RemoveFreierAngestellter(geht.GetId()));
    empfange();
    // The addition names someone already on the peer's list, who must not appear there twice.
    EXPECT_EQ(peer.GetFreieAngestellteIds(), std::vector{bleibt.GetId()});
    EXPECT_EQ(land.GetFreieAngestellteIds(), (std::vector{ohneNetz.GetId(), bleibt.GetId()}));
}
