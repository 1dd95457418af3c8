/*
 * Checks the coach class CTrainer through its public calls: drawn competences, bounded fields,
 * career stations, licences, titles, commands, saved records, deltas, reputation and salary
 * offers. The fixture empties the staff registry and sets the game date before each test, and its
 * helpers hand out coaches that live in that registry. Teams, leagues, clubs and countries sit in
 * further global registries that outlast a test, so several tests clear them before or after use.
 * Objects refer to one another by ID, which is why a test registers a league or team first and
 * then passes on its GetId(). The delta tests also switch on the global g_Sync.server.
 */
#include "people/Trainer.h"
#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "events/TrainingsEreignisse.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Puts the eight competences into one array so that a single comparison covers them all. The order
// here is the order of the expected rows in the preset test, so the two must change together.
std::array<int, 8> Werte(const CTrainer& t) {
    return {t.GetAllgemeineTrainingsgestaltung(),
            t.GetTaktischeKompetenz(),
            t.GetMotivationsfaehigkeit(),
            t.GetFitnesstraining(),
            t.GetTorwarttraining(),
            t.GetSpielerfoerderung(),
            t.GetUmgangMitJungenSpielern(),
            t.GetCharakterbildung()};
}

// The date set here, 2 July 2007, is also an expected value: the career test reads 2007 as the
// first year of a station. Only the staff registry is emptied before each test; leftovers in the
// other registries are up to the test concerned.
class Coach : public testing::Test {
protected:
    void SetUp() override {
        Verwaltung<CAngestellte>().Clear();
        GetLogik()->SetDatum(CDatum(2007, 7, 2));
    }
    // Runs after a failed ASSERT as well, so a delta test that stops early does not leave the
    // server flag on for the next test.
    void TearDown() override { g_Sync.server = false; }

    // The cast is unchecked, so typ must be one for which ErzeugeLeerenAngestellten builds a
    // CTrainer; the groundsman in the last test is therefore created without this helper. The
    // reference holds until the coach is removed from the staff registry.
    CTrainer& Neuer(AufgabenTyp typ = AufgabenTyp::Trainer) {
        auto* trainer = static_cast<CTrainer*>(ErzeugeLeerenAngestellten(typ));
        trainer->Generiere(typ, 4, nullptr);
        return *trainer;
    }

    /// A coach with so many points, of a team of a league of that level and of no country.
    CTrainer& NeuerInLiga(int stufe, int punkte) {
        // Both registries are emptied on each call, so a second call within one test would take
        // away the league and team of the first coach.
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        CLiga* liga = CLiga::Create();
        liga->InitAusDatenbank(datensatz);
        CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        // The team gets its league before the coach gets his team, because joining opens a career
        // station that notes the team's league at that moment.
        team->SetLigaId(liga->GetId());
        CTrainer& trainer = Neuer();
        trainer.SetTeamId(team->GetId());
        trainer.SetReputationsPunkte(punkte);
        return trainer;
    }

    /// Draws the competences until the coach has that reputation.
    static void WuerfleBisRuf(CTrainer& trainer, int qualitaet, int ruf) {
        // The reputation is drawn at random and cannot be requested, so the draw is repeated until
        // it fits. The limit of 1000 turns a reputation that cannot occur into a failure instead
        // of an endless loop.
        for (int versuch = 0; versuch < 1000; ++versuch) {
            trainer.WuerfleTrainingskompetenz(qualitaet);
            if (trainer.GetRuf() == ruf) return;
        }
        // FAIL leaves only this helper, which has to return void for it. The calling test goes on
        // and compares the values of the last draw, so one unreachable reputation usually shows up
        // as two failures.
        FAIL() << "reputation " << ruf << " never drawn";
    }
};

} // namespace

TEST_F(Coach, StartsFromThePresetOfHisTypeAndQualityShiftedByHisReputation) {
    struct SFall {
        AufgabenTyp typ;
        int qualitaet;
        int ruf;
        std::array<int, 8> soll;
    };
    // Type, quality and reputation together fix all eight values, so exact numbers can be expected
    // although the draw is random. In the first row a Trainer of quality 0 and reputation 3 has 12
    // for general training, 12 for tactics, 8 for motivation and so on, in the order of Werte.
    for (const SFall& fall : {
             SFall{AufgabenTyp::Trainer, 0, 3, {12, 12, 8, 9, 4, 6, 6, 5}},
             SFall{AufgabenTyp::Konditionstrainer, 3, 2, {0, 1, 3, 7, 1, 2, 1, 2}},
             SFall{AufgabenTyp::Konditionstrainer, 0, 9, {4, 1, 3, 13, 3, 3, 3, 3}},
             SFall{AufgabenTyp::Cotrainer, 1, 7, {7, 6, 5, 6, 3, 4, 4, 3}},
             // The presets end at quality 4; the job market also asks for weaker coaches.
             SFall{AufgabenTyp::Trainer, 9, 7, {6, 4, 3, 3, 2, 2, 3, 2}},
             SFall{AufgabenTyp::JugendtrainerB, 4, 11, {3, 2, 1, 3, 2, 4, 6, 4}},
         }) {
        CTrainer& trainer = Neuer(fall.typ);
        WuerfleBisRuf(trainer, fall.qualitaet, fall.ruf);
        EXPECT_EQ(Werte(trainer), fall.soll) << Zahl(fall.typ) << " quality " << fall.qualitaet;
    }
}

TEST_F(Coach, EachCoachTypeHasItsOwnRangeOfReputations) {
    CTrainer& torwart = Neuer(AufgabenTyp::Torwarttrainer);
    CTrainer& kondition = Neuer(AufgabenTyp::Konditionstrainer);
    std::set<int> torwartRufe, konditionRufe;
    // The sets below must match exactly, so a value outside the range fails, and so does one that
    // is never drawn. The count has to be high enough for the rarest value: were the eleven
    // goalkeeping reputations equally likely, a given one would be missed with a chance of
    // (10/11)^400, below 1e-16.
    for (int i = 0; i < 400; ++i) {
        torwart.WuerfleTrainingskompetenz(2);
        kondition.WuerfleTrainingskompetenz(2);
        torwartRufe.insert(torwart.GetRuf());
        konditionRufe.insert(kondition.GetRuf());
    }
    // The range has a gap: 8 is never drawn for a goalkeeping coach at this quality.
    EXPECT_EQ(torwartRufe, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}));
    EXPECT_EQ(konditionRufe, (std::set<int>{2, 9, 10}));
}

TEST_F(Coach, DescriptionFieldsAreSignedWithinTheirWidth) {
    CTrainer& trainer = Neuer();
    // The setters cut a number to the width of its field instead of refusing it. 31 fills five
    // bits with ones, which reads back as -1; 9 in four signed bits is 9 - 16 = -7; the title
    // count keeps only the low bits of 9 (1001) and gives 1. 18 survives because its field is
    // wider, as five signed bits would turn it into -14.
    trainer.SetRuf(31);
    trainer.SetFaehigkeit(18);
    trainer.SetPhilosophie(9);
    trainer.SetTitelMeister(9);
    EXPECT_EQ(trainer.GetRuf(), -1);
    EXPECT_EQ(trainer.GetFaehigkeit(), 18);
    EXPECT_EQ(trainer.GetPhilosophie(), -7);
    EXPECT_EQ(trainer.GetTitelMeister(), 1);
}

TEST_F(Coach, WearStopsGrowingAtItsLimit) {
    CTrainer& trainer = Neuer();
    trainer.SetAbnutzung(401);
    // At 401 neither setting a higher value nor adding to it has an effect, while a lower value is
    // still taken, so wear can go down again from its limit.
    trainer.SetAbnutzung(450);
    EXPECT_EQ(trainer.GetAbnutzung(), 401);
    trainer.AddAbnutzung(20);
    EXPECT_EQ(trainer.GetAbnutzung(), 401);
    trainer.SetAbnutzung(100);
    EXPECT_EQ(trainer.GetAbnutzung(), 100);
    trainer.SetAbnutzung(30);
    // 30 - 50 would be -20; wear stops at 0.
    trainer.AddAbnutzung(-50);
    EXPECT_EQ(trainer.GetAbnutzung(), 0);
}

TEST_F(Coach, StatusGrowthAndTheSimpleSetters) {
    CTrainer& trainer = Neuer();
    trainer.SetAktuellerStatusImVerein(140);
    EXPECT_EQ(trainer.GetAktuellerStatusImVerein(), 100);
    trainer.SetReputationsPunkte(30);
    // The growth is kept as the distance from the present points, 50 - 30 = 20, so the points must
    // be set before it.
    trainer.SetReputationWachstum(50);
    EXPECT_EQ(trainer.GetReputationWachstum(), 20);
}

TEST_F(Coach, EachTeamOpensACareerStationAndLeavingClosesIt) {
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    CLiga* liga = CLiga::Create();
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    team->SetLigaId(liga->GetId());

    CTrainer& trainer = Neuer();
    // Setting no team on a coach who has none must not open an empty station.
    trainer.SetTeamId(-1);
    EXPECT_TRUE(trainer.GetStationen().empty());

    trainer.SetTeamId(team->GetId());
    ASSERT_EQ(trainer.GetStationen().size(), 1u);
    EXPECT_EQ(trainer.GetTeam(), team);
    // The date and the team's league both change while he is there, so that the start and end of
    // the station differ. Both ends are read at the moment of the change: 2007 and the first
    // league on joining, 2009 and the new league on leaving.
    GetLogik()->SetDatum(CDatum(2009, 3, 1));
    CLiga* neueLiga = CLiga::Create();
    team->SetLigaId(neueLiga->GetId());
    trainer.SetTeamId(-1);

    const STrainerStation& station = trainer.GetStationen()[0];
    EXPECT_EQ(station.vonJahr, 2007);
    EXPECT_EQ(station.bisJahr, 2009);
    EXPECT_EQ(station.teamId, team->GetId());
    EXPECT_EQ(station.ligaIdBeginn, liga->GetId());
    EXPECT_EQ(station.ligaIdEnde, neueLiga->GetId());

    // A team that the registry does not know gives no league, and a change of team opens without closing.
    trainer.SetTeamId(123);
    // Going straight from 123 to 456 leaves the station of 123 with end year 0; only SetTeamId(-1)
    // filled in the end above. With the closed first station that makes three.
    trainer.SetTeamId(456);
    ASSERT_EQ(trainer.GetStationen().size(), 3u);
    EXPECT_EQ(trainer.GetStationen()[1].ligaIdBeginn, -1);
    EXPECT_EQ(trainer.GetStationen()[1].bisJahr, 0);
    EXPECT_EQ(trainer.GetTeam(), nullptr);
}

TEST_F(Coach, TheTopDivisionsAskForTheirLicences) {
    Verwaltung<CLiga>().Clear();
    std::vector<CLiga*> ligen;
    for (int stufe = 0; stufe < 4; ++stufe) {
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        ligen.push_back(CLiga::Create());
        ligen.back()->InitAusDatenbank(datensatz);
    }
    CTrainer& trainer = Neuer();
    // Rows are licences, columns are league levels with 0 at the top. The basic licence is enough
    // at level 3 only, the A licence from level 2 down, and the highest licence everywhere.
    const std::vector<std::array<bool, 4>> soll = {{false, false, false, true}, // basic licence
                                                   {false, false, true, true},  // A licence
                                                   {true, true, true, true}};
    int zeile = 0;
    for (Trainerschein schein : {Trainerschein::Basis, Trainerschein::ALizenz, Trainerschein::Fussballlehrer}) {
        trainer.SetTrainerschein(schein);
        for (int stufe = 0; stufe < 4; ++stufe)
            EXPECT_EQ(trainer.HatNoetigenTrainerschein(ligen[stufe]), soll[zeile][stufe]) << zeile << " " << stufe;
        // Without a league there is nothing to ask for, so a null pointer passes even with the
        // basic licence.
        EXPECT_TRUE(trainer.HatNoetigenTrainerschein(nullptr));
        ++zeile;
    }
}

TEST_F(Coach, TrainsOnlyTheSkillsThatTrainingCanReach) {
    std::vector<int> trainierbar;
    // A trainable skill comes back unchanged, while 2 comes back as 0. Zero therefore means no
    // skill and has to be left out, or it would count as trainable by equalling itself. The loop
    // starts at -1 and runs to 20 to cover numbers beyond both ends of the list.
    for (int faehigkeit = -1; faehigkeit <= 20; ++faehigkeit)
        if (CTrainer::TrainierbareFaehigkeit(faehigkeit) == faehigkeit && faehigkeit != 0)
            trainierbar.push_back(faehigkeit);
    EXPECT_EQ(trainierbar, (std::vector<int>{1, 3, 5, 6, 8, 9, 10, 11, 13, 14, 15, 18}));
    EXPECT_EQ(CTrainer::TrainierbareFaehigkeit(2), 0);
}

TEST_F(Coach, TheGreatestTitleGoesByPrecedence) {
    Verwaltung<CPokal>().Clear();
    CTrainer& trainer = Neuer();
    // The odd starting values show which outputs are written. With no titles the category is set
    // to 0, but the competition keeps its -5, so a caller must look at the category first.
    std::int32_t kategorie = -5, wettbewerb = -5, team = -5;
    std::uint16_t jahr = 5;
    trainer.GetWichtigsterTitel(kategorie, wettbewerb, team, jahr);
    EXPECT_EQ(kategorie, 0);
    EXPECT_EQ(wettbewerb, -5);

    const CPokal* uefa = CPokal::ErzeugeVereinswettbewerb(PokalTyp::UEFACup);
    ASSERT_NE(uefa, nullptr);
    GetLogik()->AddTrainerTitel(trainer.GetId(), {STrainerTitel::Kennung(0, 3), 77, 1, 2003});
    GetLogik()->AddTrainerTitel(trainer.GetId(), {STrainerTitel::Kennung(2, 3), 11, 2, 2004});
    trainer.GetWichtigsterTitel(kategorie, wettbewerb, team, jahr);
    EXPECT_EQ(kategorie, 1);
    EXPECT_EQ(wettbewerb, 11);
    EXPECT_EQ(jahr, 2004);

    GetLogik()->AddTrainerTitel(trainer.GetId(), {STrainerTitel::Kennung(3, 1), uefa->GetId(), 3, 2005});
    // This title is newer than the cup and was added after it, yet the cup stays on top: the kind
    // of title decides, not the year or the order of entry.
    GetLogik()->AddTrainerTitel(trainer.GetId(), {STrainerTitel::Kennung(2, 3), 12, 4, 2006});
    trainer.GetWichtigsterTitel(kategorie, wettbewerb, team, jahr);
    EXPECT_EQ(kategorie, 3);
    EXPECT_EQ(wettbewerb, uefa->GetId());
    EXPECT_EQ(team, 3);

    std::vector<STrainerTitel> titel;
    trainer.GetTitel(titel);
    EXPECT_EQ(titel.size(), 4u);
}

TEST_F(Coach, CommandsSetTheShiftTheSystemAndTheTask) {
    CTrainer& trainer = Neuer();
    // An empty optional sends a command without any data, which is not the same as sending 0.
    const auto befehl = [&](TrainerBefehl code, std::optional<std::int32_t> wert) {
        const std::int32_t zahl = wert.value_or(0);
        return trainer.HandleTrainerBefehl(Zahl(code), wert ? CBefehlsDaten::Aus(zahl) : CBefehlsDaten());
    };
    // The large ID shows that the player's number passes through in full width; -1 then ends the
    // extra shift.
    EXPECT_EQ(befehl(TrainerBefehl::SetzeSonderschicht, 1000000123), 0);
    EXPECT_TRUE(trainer.HatSonderschicht());
    EXPECT_EQ(trainer.GetSonderschichtSpielerId(), 1000000123);
    befehl(TrainerBefehl::SetzeSonderschicht, -1);
    EXPECT_FALSE(trainer.HatSonderschicht());

    befehl(TrainerBefehl::SetzeSystem, 7);
    // A command without data leaves the system at 7 rather than setting it to 0.
    befehl(TrainerBefehl::SetzeSystem, std::nullopt);
    EXPECT_EQ(trainer.GetBevorzugtesSystem(), 7);
    // A number beyond what the coach's system holds is refused, and does not wrap onto a system of its own.
    for (const std::int32_t fremd : {256 + 8, 256, -1, -248}) {
        // Cut to a byte, 264 and -248 would both become 8, 256 would become 0 and -1 would become
        // 255. The range must therefore be checked on the full number, before it is narrowed.
        befehl(TrainerBefehl::SetzeSystem, fremd);
        EXPECT_EQ(trainer.GetBevorzugtesSystem(), 7) << fremd;
    }

    befehl(TrainerBefehl::SetzeSchwerpunkt, 3);
    EXPECT_EQ(trainer.GetSchwerpunkt(), 3);
    EXPECT_EQ(trainer.GetEreignisId(), -1);
    befehl(TrainerBefehl::SetzeZielvorgabe, 4);
    EXPECT_EQ(trainer.GetZielvorgabe(), 4);

    befehl(TrainerBefehl::Assistieren, std::nullopt);
    EXPECT_EQ(trainer.GetAufgabe(), Aufgabe::TrainingAssistieren);
    befehl(TrainerBefehl::TrainingLeiten, std::nullopt);
    EXPECT_EQ(trainer.GetAufgabe(), Aufgabe::TrainingLeiten);
}

// The second team's training books itself again every week under a new serial: a new choice, no training (focus 3)
// or a target must take off the session that has already run once, not only the one first booked.
TEST_F(Coach, AChoiceOfTheSecondTeamsTrainingReplacesTheSessionsBookedBefore) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 7, 2));
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Amateure));
    CTrainer& trainer = Neuer(AufgabenTyp::Amateurtrainer);
    trainer.SetVereinId(club.verein->GetId());
    trainer.SetTeamId(team->GetId());
    const auto befehl = [&](TrainerBefehl code, std::int32_t wert) {
        trainer.HandleTrainerBefehl(Zahl(code), CBefehlsDaten::Aus(wert));
    };
    // The kinds of the sessions in the manager's queue; each run moves one a week on under a new serial.
    const auto sitzungen = [&] {
        std::vector<TrainingsTyp> arten;
        for (const CEreignis* e : club.user->GetEigeneEreignisseVonTyp(EreignisTyp::Amateurtrainer))
            arten.push_back(static_cast<const CEreignisAmateurtrainer*>(e)->GetTraining());
        return arten;
    };
    const auto laufe = [&] {
        // The serial is noted before the queue runs, because the session that follows has another
        // one. Events are processed until this serial is gone, at most 20, so a session that never
        // runs ends in a failure and not in an endless loop. The assertions leave only this
        // lambda, not the test.
        const std::int32_t gebucht = trainer.GetEreignisId();
        // The manager's own events of a new club come first.
        for (int n = 0; n < 20 && club.user->FindeEigenesEreignis(gebucht); ++n) club.user->ProcessNextEreignis();
        ASSERT_EQ(sitzungen().size(), 1u);
        ASSERT_EQ(club.user->FindeEigenesEreignis(gebucht), nullptr) << "the session ran and booked its next week";
    };

    befehl(TrainerBefehl::SetzeSchwerpunkt, 5);
    EXPECT_EQ(sitzungen(), std::vector{TrainingsTyp{5}});
    EXPECT_NE(club.user->FindeEigenesEreignis(trainer.GetEreignisId()), nullptr);
    laufe();

    // By now the queue holds a session of kind 5 under a serial that the first booking did not
    // have. Exactly one session of kind 6 must remain; if only the first serial were cancelled, 5
    // and 6 would both be there.
    befehl(TrainerBefehl::SetzeSchwerpunkt, 6);
    EXPECT_EQ(sitzungen(), std::vector{TrainingsTyp{6}});
    EXPECT_NE(club.user->FindeEigenesEreignis(trainer.GetEreignisId()), nullptr);
    laufe();

    befehl(TrainerBefehl::SetzeSchwerpunkt, 3);
    EXPECT_TRUE(sitzungen().empty());
    EXPECT_EQ(trainer.GetEreignisId(), -1);

    // Focus 3 has just emptied the queue, so a session is booked and run again to give the target
    // something to remove.
    befehl(TrainerBefehl::SetzeSchwerpunkt, 7);
    laufe();
    befehl(TrainerBefehl::SetzeZielvorgabe, 1);
    EXPECT_TRUE(sitzungen().empty());
    EXPECT_EQ(trainer.GetEreignisId(), -1);

    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

TEST_F(Coach, HisRecordHasItsBlockAfterTheStaffRecordAndReadsBackWhole) {
    CTrainer& trainer = Neuer();
    trainer.SetBevorzugtesSystem(5);
    trainer.SetTeamId(1234);
    trainer.SetRuf(12);
    trainer.SetAbnutzung(300);
    trainer.SetSonderschicht(true);
    const Bytes bytes = Gespeichert(trainer);
    // The qualified call writes only the staff part of the same coach. Its length is thus the
    // offset at which the coach's own block begins, and the checks below do not depend on how long
    // the staff part is.
    const Bytes staff = Geschrieben([&](CSpielstand* s) { trainer.CAngestellte::Save(s); });

    // Tag, 68 bytes, an empty reputation map and one station.
    ASSERT_EQ(bytes.size(), staff.size() + 1 + 68 + 4 + 4 + 16);
    // The sum above is 93 bytes beyond the staff part: the tag, 68 fixed bytes, 4 for the empty
    // map, and 4 plus 16 for the list with the one station that SetTeamId opened. In the indexes
    // below, the 1 after block steps over the tag.
    const std::size_t block = staff.size();
    EXPECT_EQ(bytes[block], 81);
    EXPECT_EQ(bytes[block + 1], 5);      // preferred system
    EXPECT_EQ(bytes[block + 2], 1);      // years as a coach
    EXPECT_EQ(bytes[block + 3], 50);     // standing in the club
    EXPECT_EQ(bytes[block + 1 + 48], 2); // the extra shift, bit 1
    // Low byte first: 300 is stored as 44 and 1, and 44 + 1 x 256 gives 300 again.
    EXPECT_EQ(bytes[block + 1 + 56] | bytes[block + 1 + 57] << 8, 300);
    // Bits 10 to 14 of the description are bits 2 to 6 of its second byte, so the byte is shifted
    // by 2 and masked with 31 to drop the neighbouring fields.
    EXPECT_EQ(bytes[block + 1 + 61] >> 2 & 31, 12); // reputation in bits 10-14 of the description

    CLesestrom strom(bytes);
    CAngestellte* geladen = LadeAngestellten(&strom);
    ASSERT_TRUE(strom.Ok());
    auto* kopie = AlsKlasse<CTrainer>(geladen);
    ASSERT_NE(kopie, nullptr);
    // Saving the loaded copy again and comparing all bytes also covers the fields that are not
    // checked one by one.
    EXPECT_EQ(Gespeichert(*kopie), bytes);
    EXPECT_EQ(kopie->GetRuf(), 12);
    EXPECT_EQ(kopie->GetStationen().size(), 1u);
}

TEST_F(Coach, ADeltaCarriesOnlyTheChangedFields) {
    g_Sync.server = true;
    CTrainer& trainer = Neuer();
    CTrainer& empfaenger = Neuer();
    // The first delta carries what has changed since the coach was created and is thrown away. The
    // second, with nothing changed, gives the bare size that the later deltas are measured
    // against.
    Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); });
    const Bytes leer = Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); });

    trainer.SetVertragId(99);
    trainer.SetTrainingskompetenz({1, 2, 3, 4, 5, 6, 7, 8});
    const Bytes delta = Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); });
    // Four bytes for the contract and four for the competences, all eight of which share them.
    EXPECT_EQ(delta.size(), leer.size() + 4 + 4);

    CLesestrom strom(delta);
    // LoadDelta expects the stream to stand behind the staff head, so the head has to be read
    // first.
    UeberliesAngestelltenKopf(&strom);
    empfaenger.LoadDelta(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(empfaenger.GetVertragId(), 99);
    EXPECT_EQ(empfaenger.GetTrainingskompetenz(), (STrainingskompetenz{1, 2, 3, 4, 5, 6, 7, 8}));
    // Saving a delta also marks its changes as sent: the next one is back to the bare size.
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); }).size(), leer.size());
}

TEST_F(Coach, WithoutATeamHisReputationStaysAndItsValueAddsTheSeason) {
    CTrainer& trainer = Neuer();
    trainer.SetReputationsPunkte(70);
    // With no team the season is not rated at all: the result is 0 and no component is written, so
    // the value is just the 70 points.
    EXPECT_EQ(trainer.BerechneReputationErfolge(), 0);
    EXPECT_TRUE(trainer.GetReputationsKomponenten().empty());
    EXPECT_EQ(trainer.GetReputationsWert(), 70);
}

TEST_F(Coach, HisTopDivisionSeasonCountsByTheCategoryOfHisTeamsCountry) {
    // The factor of a country is 0.1, 0.5, 0.8 or 1.0 for its category 0 to 3, and a top division's base is 100 times
    // it. Every country here has the strongest league class, which must not enter.
    struct SFall {
        LaenderTyp typ;
        int basis;
    } const faelle[] = {{LaenderTyp::GER, 100}, {LaenderTyp::FRA, 80}, {LaenderTyp::BRA, 80},
                        {LaenderTyp::MEX, 50},  {LaenderTyp::COL, 10}, {LaenderTyp::LUX, 10}};
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    SDBLiga ligadaten;
    ligadaten.m_u8Stufe = 0;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(ligadaten);
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(Zahl(fall.typ));
        SDBLand landdaten;
        landdaten.m_iLaenderTyp = Zahl(fall.typ);
        landdaten.m_iLigaKlasse = 4;
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        land->InitAusWeltdaten(landdaten, Zahl(fall.typ));
        // The country is reached from the team through its club, so all three must be registered
        // and linked before the season is rated. The league is the same for each case, which
        // leaves the country as the only difference.
        CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        verein->SetLandId(land->GetId());
        CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        team->SetVereinId(verein->GetId());
        team->SetLigaId(liga->GetId());
        CTrainer& trainer = Neuer();
        trainer.SetTeamId(team->GetId());
        trainer.BerechneReputationErfolge();
        ASSERT_EQ(trainer.GetReputationsKomponenten().count(1), 1u);
        // Component 1 is the base before any other factor. For FRA it is 100 x 0.8 = 80.
        EXPECT_EQ(trainer.GetReputationsKomponenten().at(1).wert, static_cast<float>(fall.basis));
    }
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
    Verwaltung<CLand>().Clear();
    Verwaltung<CLiga>().Clear();
}

TEST_F(Coach, ASalaryOfferGrowsWithCompetenceAndFallsWithTheDivision) {
    Verwaltung<CLiga>().Clear();
    Verwaltung<CKader>().Clear();
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTrainer& trainer = Neuer();
    trainer.SetKompetenz(5);
    // Without a club, league or career: 18000 + 33750 x 1 x (1 + 1) x (1 + 0.25) x 0.8 / (1 + 2).
    EXPECT_NEAR(BerechneGehaltsangebot(trainer, *team), 40500.0f, 0.5f);

    SDBLiga datensatz;
    datensatz.m_u8Stufe = 1;
    CLiga* zweiteLiga = CLiga::Create();
    zweiteLiga->InitAusDatenbank(datensatz);
    team->SetLigaId(zweiteLiga->GetId());
    // Only the part above the fixed 18000 falls with the division: from 22500 without a league to
    // 6750 here, three tenths of it.
    EXPECT_NEAR(BerechneGehaltsangebot(trainer, *team), 18000.0f + 6750.0f, 0.5f);
}

TEST_F(Coach, LeavesNoNameBehindInThePropertySystem) {
    CTrainer& trainer = Neuer();
    // A coach is listed under two names, one for each class he consists of, and both must go with
    // him. The names are built beforehand because trainer must not be used once Remove has taken
    // him out of the registry.
    const std::string trainerName = "Velka.Backend.ZORNA.CTrainer.ID_" + std::to_string(trainer.GetId());
    const std::string angestellterName = "Velka.Backend.ZORNA.CAngestellte.ID_" + std::to_string(trainer.GetId());
    EXPECT_NE(PropertySystem().Finde(trainerName), nullptr);
    EXPECT_NE(PropertySystem().Finde(angestellterName), nullptr);
    Verwaltung<CAngestellte>().Remove(trainer.GetId());
    EXPECT_EQ(PropertySystem().Finde(trainerName), nullptr);
    EXPECT_EQ(PropertySystem().Finde(angestellterName), nullptr);
}

TEST_F(Coach, HisSeasonIsRatedFromHisTeamsLeagueAndResults) {
    CTrainer& trainer = NeuerInLiga(1, 7);

    const std::uint16_t erfolge = trainer.BerechneReputationErfolge();
    const auto& k = trainer.GetReputationsKomponenten();
    // A second division of a country of unknown class: 0.8 x 40.
    EXPECT_FLOAT_EQ(k.at(1).wert, 32.0f);
    EXPECT_EQ(k.at(1).stufe, 5);
    EXPECT_FLOAT_EQ(k.at(7).wert, 100.0f);
    // No international cup: it adds nothing, and its two last components are not written.
    EXPECT_FLOAT_EQ(k.at(8).wert, 0.0f);
    EXPECT_FALSE(k.contains(9) || k.contains(10));
    // The country's factor counts in the base and once more in the product.
    const double produkt = 32.0 * k.at(5).wert * k.at(4).wert * k.at(3).wert * k.at(2).wert * static_cast<double>(0.8f);
    EXPECT_NEAR(k.at(6).wert, produkt, 1e-3);
    // The fraction is dropped, not rounded. If the four middle factors were all 1, the product
    // would be 32 x 0.8 = 25.6, the season result 25, and the value below 7 + 25.6 cut to 32.
    EXPECT_EQ(erfolge, static_cast<std::uint16_t>(produkt));
    EXPECT_EQ(trainer.GetReputationErfolge(), erfolge);
    EXPECT_EQ(trainer.GetReputationsWert(), static_cast<int>(7 + k.at(6).wert));
}

TEST_F(Coach, HisReputationValueFollowsHisPointsHisSeasonAndWhatHeReads) {
    CTrainer& trainer = NeuerInLiga(0, 7);
    // Asking for the value before the season is rated makes a stale result visible: it must follow
    // the rating and each later change of the points.
    ASSERT_EQ(trainer.GetReputationsWert(), 7);

    // The value is his points and the running season's national and international parts, as they stand now.
    const auto wert = [&] {
        const auto& k = trainer.GetReputationsKomponenten();
        // The sum is made a whole number after each part and not once at the end, since fractions
        // of both parts could otherwise add up to one more. Component 10 is missing without an
        // international cup, hence the check for the key.
        double summe = trainer.GetReputationsPunkte();
        for (const int schluessel : {6, 10})
            if (k.contains(schluessel)) summe = ZuInt(summe + static_cast<double>(k.at(schluessel).wert));
        return static_cast<int>(summe);
    };
    trainer.BerechneReputationErfolge();
    // Makes sure that the season counts for more than a whole point; otherwise the bound of 41
    // after setting 40 points would prove nothing.
    ASSERT_GT(trainer.GetReputationsKomponenten().at(6).wert, 1.0f);
    EXPECT_EQ(trainer.GetReputationsWert(), wert());
    trainer.SetReputationsPunkte(40);
    EXPECT_EQ(trainer.GetReputationsWert(), wert());
    EXPECT_GE(trainer.GetReputationsWert(), 41);

    // A coach who reads another's changes takes his value, whatever he had worked out before.
    g_Sync.server = true;
    CTrainer& empfaenger = Neuer();
    // The receiver works out his value once before reading, so that LoadDelta has an earlier
    // result to replace.
    EXPECT_EQ(empfaenger.GetReputationsWert(), 0);
    Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); });
    trainer.SetReputationsPunkte(90);
    CLesestrom delta(Geschrieben([&](CSpielstand* s) { trainer.SaveDelta(s); }));
    UeberliesAngestelltenKopf(&delta);
    empfaenger.LoadDelta(&delta);
    ASSERT_TRUE(delta.Ok());
    // The receiver gets 90 exactly, without the season that the sender adds to his own points. The
    // full record below does carry the season, so there the two values agree.
    EXPECT_EQ(empfaenger.GetReputationsWert(), 90);

    CTrainer geladen;
    EXPECT_EQ(geladen.GetReputationsWert(), 0);
    CLesestrom ganz(Gespeichert(trainer));
    UeberliesAngestelltenKopf(&ganz);
    geladen.Load(&ganz);
    ASSERT_TRUE(ganz.Ok());
    EXPECT_EQ(geladen.GetReputationsWert(), trainer.GetReputationsWert());
}

TEST_F(Coach, HisTeamFindsHimAfterEveryChangeOfTheStaff) {
    Verwaltung<CKader>().Clear();
    CTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTrainer& erster = Neuer();
    team->SetTrainer(&erster);
    ASSERT_EQ(team->GetTrainerObjekt(), &erster);
    // The ID is kept because erster must not be used after his removal further down.
    const int id = erster.GetId();

    // Others come and go; he stays.
    CTrainer& zweiter = Neuer();
    Verwaltung<CAngestellte>().Remove(ErzeugeLeerenAngestellten(AufgabenTyp::Platzwart)->GetId());
    EXPECT_EQ(team->GetTrainerObjekt(), &erster);

    // Gone from the staff, he is gone from the team as well, though it keeps his ID.
    Verwaltung<CAngestellte>().Remove(id);
    // The team holds only the ID and looks the coach up in the staff registry, so a removal there
    // needs no call to the team. Callers must expect a null coach even when the team's coach ID is
    // set.
    EXPECT_EQ(team->GetTrainerId(), id);
    EXPECT_EQ(team->GetTrainerObjekt(), nullptr);

    // A staff member of another kind under his ID is no coach, and a coach under it who trains the team is the team's.
    auto platzwart = std::make_unique<CAngestellte>();
    platzwart->SetAngestellterTyp(AufgabenTyp::Platzwart);
    Verwaltung<CAngestellte>().Add(id, std::move(platzwart));
    EXPECT_EQ(team->GetTrainerObjekt(), nullptr);
    // Registering a coach under the ID the team remembers is not enough. He is found only once his
    // own team ID names this team, so the link must hold from both sides.
    CTrainer* nachfolger = Verwaltung<CAngestellte>().Add(id, std::make_unique<CTrainer>());
    EXPECT_EQ(team->GetTrainerObjekt(), nullptr) << "he trains no team";
    nachfolger->SetTeamId(team->GetId());
    EXPECT_EQ(team->GetTrainerObjekt(), nachfolger);

    team->SetTrainer(&zweiter);
    EXPECT_EQ(team->GetTrainerObjekt(), &zweiter);
    team->EntferneTrainer();
    EXPECT_EQ(team->GetTrainerObjekt(), nullptr);
}
