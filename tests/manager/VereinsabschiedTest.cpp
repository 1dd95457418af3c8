// A manager who leaves a club that another manager owns as his own club: whichever way he goes, the club names him no
// longer, stays its owner's, and its questions no longer wait for him.
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/EhrungsEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikManager.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "support/Vereinskauf.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

class Vereinsabschied : public TManagerweltJeTest<Vereinsabschied> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }
};

} // namespace

TEST_F(Vereinsabschied, AManagerWhoLeavesAnOwnersClubLeavesItToTheOwnerWhicheverWayHeGoes) {
    struct SFall {
        std::string weg;
        std::function<void(CUser&)> gehen;
    };
    const SFall faelle[] = {
        {"sacked, he leaves", [](CUser& er) { CEreignisRausschmiss(Heute(), er.GetId(), 1).VerarbeiteAntwort({}); }},
        {"he resigns and leaves",
         [](CUser& er) { CEreignisRausschmiss(Heute(), er.GetId(), 0).VerarbeiteAntwort({}); }},
        {"he takes another club",
         [](CUser& er) {
             const IVerein* const anderer = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
             CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
             vertrag->BerechneAngebot(&er, Finde<CVerein>(anderer->GetId())->GetProfisId(), true);
             er.NimmVereinsangebotAn(vertrag->GetId(), true);
             ASSERT_EQ(er.GetVereinId(), anderer->GetId());
         }},
        {"he leaves the game",
         [](CUser& er) {
             std::int32_t id = er.GetId();
             Welt().befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::EntferneManager),
                                         &id, sizeof id);
             ASSERT_EQ(GetUser(id), nullptr);
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        TearDown();
        SetUp();
        CUser& besitzer = *Welt().User();
        // The club of a second manager, which the first buys as his own club.
        IVerein* const zweiter = Welt().BesterVerein(0, CTestwelt::Wahl::Prognose);
        const std::int32_t managerId = Welt().NeuerManager(*zweiter, u"Zweiter");
        ASSERT_NE(managerId, -1);
        CVerein& verein = *Finde<CVerein>(zweiter->GetId());
        ASSERT_TRUE(KaufeVerein(Welt(), besitzer, verein));
        ASSERT_TRUE(verein.IstEigenerVereinDesBesitzers());
        ASSERT_EQ(verein.GetUserId(), managerId);
        if (!verein.FindAngestellter(AufgabenTyp::Oppositionschef)) {
            CAngestellte* const gegner = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
            gegner->SetAngestellterTyp(AufgabenTyp::Oppositionschef);
            verein.AddAngestellten(gegner);
        }
        // A general meeting that has put its question to him and waits for his answer.
        CEreignisJahreshauptversammlung offene(Heute(), verein.GetId());
        ASSERT_TRUE(offene.Execute());

        fall.gehen(*GetUser(managerId));

        EXPECT_EQ(verein.GetUserId(), -1);
        EXPECT_EQ(verein.GetUserObjekt(), nullptr);
        // Losing its manager does not hand an owner's club back to the computer: its owner runs it, with its books.
        EXPECT_TRUE(verein.IstEigenerVereinDesBesitzers());
        EXPECT_FALSE(verein.IstComputer());
        // The open meeting waits for him no longer, and the next one asks nobody and waits for no answer.
        EXPECT_FALSE(offene.Execute());
        EXPECT_FALSE(CEreignisJahreshauptversammlung(Heute(), verein.GetId()).Execute());
        // Given up by its owner as well, the club that nobody runs goes to the computer.
        verein.GibVereinAb();
        EXPECT_TRUE(verein.IstComputer());
        EXPECT_EQ(verein.GetVereinsBesitzer(), -1);
    }
}

TEST_F(Vereinsabschied, AnOwnersClubThatHisManagerHasLeftTellsNobodyOfItsPlayersHonours) {
    CUser& besitzer = *Welt().User();
    CLand& land = *CLand::GetLandByTyp(CTestwelt::kDeutschland);
    CLiga& liga = *land.GetErsteLiga();
    std::vector<IStatistikLigaSaison::STorjaeger> torjaeger;
    // The first league's first goals make top scorers; the honours go to them.
    ASSERT_TRUE(Welt().SpieleBis(
        [&] {
            liga.GetStatistikLigaSaison()->GetTorjaeger(torjaeger, -1);
            return std::ranges::any_of(torjaeger, [&](const auto& e) {
                const CVerein* v = e.Spieler ? Konkret(e.Spieler)->GetVereinObjekt() : nullptr;
                return v && v != Welt().Verein() && e.Summe() == torjaeger.front().Summe();
            });
        },
        60));
    const auto geehrt = std::ranges::find_if(torjaeger, [&](const auto& e) {
        const CVerein* v = e.Spieler ? Konkret(e.Spieler)->GetVereinObjekt() : nullptr;
        return v && v != Welt().Verein() && e.Summe() == torjaeger.front().Summe();
    });
    CVerein& verein = *Konkret(geehrt->Spieler)->GetVereinObjekt();
    // That club's manager, whom its owner keeps on when he buys it as his own club, leaves it.
    const std::int32_t managerId = Welt().NeuerManager(verein, u"Zweiter");
    ASSERT_NE(managerId, -1);
    ASSERT_TRUE(KaufeVerein(Welt(), besitzer, verein));
    ASSERT_TRUE(verein.IstEigenerVereinDesBesitzers());
    CEreignisRausschmiss(Heute(), managerId, 0).VerarbeiteAntwort({});
    ASSERT_EQ(verein.GetUserId(), -1);
    ASSERT_FALSE(verein.IstComputer());

    GetLogik()->GetEreignisse().Clear();
    NSpielkern_dll::CEreignisSportgala(Heute(), land.GetId()).Execute();
    // Each honour that is told goes to a manager of the honoured player's club, never to every manager.
    for (const CEreignis* ereignis :
         GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp{CEreignisSignalSenden::kTyp})) {
        const auto* signal = static_cast<const CEreignisSignalSenden*>(ereignis);
        if (signal->m_u32SignalId != static_cast<std::uint32_t>(Signal::Torschuetzenkoenig) &&
            signal->m_u32SignalId != static_cast<std::uint32_t>(Signal::SpielerDesJahres))
            continue;
        ASSERT_EQ(signal->m_aiEmpfaenger.size(), 1u);
        EXPECT_NE(signal->m_aiEmpfaenger[0], -1);
        EXPECT_NE(GetUser(signal->m_aiEmpfaenger[0]), nullptr);
    }
}

// A dismissal takes one answer: a second one, to leave, keeps him at the club whose contract the first took up. The
// weekly repeat follows his leaving, so its answer never takes him out of a club that he has found since.
TEST_F(Vereinsabschied, ADismissalTakesOneAnswerAndItsWeeklyRepeatLeavesHisNewClubAlone) {
    CUser& er = *Welt().User();
    const std::int32_t heimat = er.GetVereinId();
    const auto antworte = [](CEreignisRausschmiss& rausschmiss, std::uint32_t wahl) {
        rausschmiss.VerarbeiteAntwort(CBefehlsDaten::Aus(wahl));
    };

    CEreignisRausschmiss wiederholung(Heute(), er.GetId(), 0, RausschmissSchritt::Verlassen, true);
    antworte(wiederholung, 0);
    EXPECT_EQ(er.GetVereinId(), heimat) << "the weekly repeat took him out of his club";

    const IVerein* const anderer = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
    ASSERT_NE(anderer, nullptr);
    CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
    vertrag->BerechneAngebot(&er, Finde<CVerein>(anderer->GetId())->GetProfisId(), true);
    er.NimmVereinsangebotAn(vertrag->GetId(), false);
    ASSERT_TRUE(er.IstVertragZugesagt());
    CEreignisRausschmiss rausschmiss(Heute(), er.GetId(), 1);
    antworte(rausschmiss, 1);
    ASSERT_EQ(er.GetVereinId(), anderer->GetId());
    antworte(rausschmiss, 0);
    EXPECT_EQ(er.GetVereinId(), anderer->GetId()) << "a second answer took him out of his new club";
}

// A measure before a match stands for that match of his team: a manager who leaves his club before it takes the drill
// or the shift back with him, or its players would keep it until a match of his next team, or for good.
TEST_F(Vereinsabschied, AManagerWhoLeavesBeforeTheMatchTakesHisPreMatchMeasureBack) {
    constexpr int kSpielintelligenz = 3, kZweikampf = 5, kTechnik = 10;
    struct SWeg {
        std::string name;
        std::function<void(CUser&)> gehen;
    };
    const SWeg wege[] = {
        {"sacked", [](CUser& er) { CEreignisRausschmiss(Heute(), er.GetId(), 1).VerarbeiteAntwort({}); }},
        {"he takes another club",
         [](CUser& er) {
             const IVerein* const anderer = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
             CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
             vertrag->BerechneAngebot(&er, Finde<CVerein>(anderer->GetId())->GetProfisId(), true);
             er.NimmVereinsangebotAn(vertrag->GetId(), true);
             ASSERT_EQ(er.GetVereinId(), anderer->GetId());
         }},
    };
    // The duel drill and the two tactical shifts.
    for (const SWeg& weg : wege)
        for (const std::int32_t massnahme : {2, 4, 5}) {
            SCOPED_TRACE(weg.name + ", measure " + std::to_string(massnahme));
            TearDown();
            SetUp();
            CUser& er = *Welt().User();
            const CTeam* const team = er.GetProfis();
            ASSERT_NE(team, nullptr);
            const auto werte = [&] {
                std::vector<int> alle;
                for (const CSpieler* spieler : team->Spieler())
                    for (const int faehigkeit : {kSpielintelligenz, kZweikampf, kTechnik})
                        alle.push_back(spieler->GetFaehigkeit(faehigkeit));
                return alle;
            };
            const std::vector<int> vorher = werte();
            const UserBefehl befehl =
                massnahme <= 3 ? UserBefehl::VorbereitungsMassnahme : UserBefehl::TaktischeVerschiebung;
            Welt().befehle->Sende(Adressat::User, er.GetId(), befehl, massnahme);
            ASSERT_NE(werte(), vorher) << "the measure changed nobody";
            weg.gehen(er);
            ASSERT_NE(er.GetVereinId(), team->GetVereinId());
            EXPECT_EQ(werte(), vorher);
            EXPECT_EQ(er.m_iMassnahme, CUser::Massnahme::Keine);
        }
}

// A course that he has booked and paid for goes on whatever becomes of his club: a dismissal drops his other own
// events at once, and his leaving the club drops what came since, but neither drops the course.
TEST_F(Vereinsabschied, ADismissedManagerKeepsTheCourseHeBooked) {
    const auto kurse = [](const CUser& er) {
        return er.m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::UserFortbildung).size() +
               er.m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::UserFortbildungEnde).size();
    };
    const auto andere = [&](const CUser& er) {
        std::size_t anzahl = 0;
        er.m_Ereignisse.FindeEreignis([&](const CEreignis&) { return ++anzahl, false; });
        return anzahl - kurse(er);
    };
    struct SWeg {
        std::string name;
        std::function<void(CUser&)> entlassen;
    };
    const SWeg wege[] = {
        {"he resigns",
         [](CUser& er) { Welt().befehle->Sende(Adressat::User, er.GetId(), UserBefehl::Ruecktritt, std::uint8_t{0}); }},
        {"the board sacks him", [](CUser& er) { er.EntlasseMitAnsehensverlust(); }},
    };
    for (const SWeg& weg : wege) {
        SCOPED_TRACE(weg.name);
        TearDown();
        SetUp();
        CUser& er = *Welt().User();
        er.SetPrivatvermoegen(1'000'000);
        ASSERT_EQ(Welt().befehle->Sende(Adressat::User, er.GetId(), UserBefehl::Fortbildung, std::int32_t{1}), 1);
        ASSERT_EQ(kurse(er), 1u);
        ASSERT_GT(andere(er), 0u);
        weg.entlassen(er);
        EXPECT_EQ(andere(er), 0u);
        EXPECT_EQ(kurse(er), 1u) << "the dismissal dropped his course";
        CEreignisRausschmiss(Heute(), er.GetId(), 1).VerarbeiteAntwort({});
        ASSERT_EQ(er.GetVereinObjekt(), nullptr);
        EXPECT_EQ(kurse(er), 1u) << "leaving the club dropped his course";
        EXPECT_EQ(er.m_iFortbildungsart, 1);
    }
}

// A human manager and the trainer record that stands for him on the bench are no staff that a club lets go: he leaves
// by resigning or being dismissed, which ends his contract, his career station and his club's hold on him. Neither he
// himself nor the owner of his club dismisses him as staff, at once or at the season's end.
TEST_F(Vereinsabschied, NoManagerIsDismissedAsStaff) {
    using UB = UserBefehl;
    CUser& besitzer = *Welt().User();
    IVerein* const zweiter = Welt().BesterVerein(0, CTestwelt::Wahl::Prognose);
    const std::int32_t managerId = Welt().NeuerManager(*zweiter, u"Zweiter");
    ASSERT_NE(managerId, -1);
    CVerein& verein = *Finde<CVerein>(zweiter->GetId());
    ASSERT_TRUE(KaufeVerein(Welt(), besitzer, verein));
    ASSERT_TRUE(verein.IstEigenerVereinDesBesitzers());
    CUser& manager = *GetUser(managerId);
    const std::int32_t trainerId = manager.GetTrainerObjekt()->GetId();
    const std::int32_t eigenerTrainer = besitzer.GetTrainerObjekt()->GetId();
    struct SFall {
        const char* wer;
        std::int32_t absender;
        UB befehl;
        std::int32_t id;
    };
    const SFall faelle[] = {
        {"he himself, at once", managerId, UB::PersonalSofortEntlassen, managerId},
        {"his trainer record, at once", managerId, UB::PersonalSofortEntlassen, trainerId},
        {"he himself, at the season's end", managerId, UB::PersonalZumSaisonendeEntlassen, managerId},
        {"the owner's manager, at once", besitzer.GetId(), UB::BesitzPersonalSofortEntlassen, managerId},
        {"his trainer record, by the owner", besitzer.GetId(), UB::BesitzPersonalSofortEntlassen, trainerId},
        {"the owner's manager, at the season's end", besitzer.GetId(), UB::BesitzPersonalZumSaisonendeEntlassen,
         managerId},
        {"the owner himself, at once", besitzer.GetId(), UB::PersonalSofortEntlassen, besitzer.GetId()},
        {"the owner's trainer record", besitzer.GetId(), UB::PersonalSofortEntlassen, eigenerTrainer},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.wer);
        EXPECT_EQ(Welt().befehle->Sende(Adressat::User, fall.absender, fall.befehl, fall.id),
                  Zahl(PersonalErgebnis::Nichts));
        EXPECT_EQ(manager.GetVereinId(), verein.GetId());
        EXPECT_EQ(Finde<CAngestellte>(trainerId)->GetVereinId(), verein.GetId());
        EXPECT_EQ(besitzer.GetVereinId(), Welt().Verein()->GetId());
        EXPECT_EQ(Finde<CAngestellte>(eigenerTrainer)->GetVereinId(), Welt().Verein()->GetId());
        const CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(&verein);
        ASSERT_NE(teile, nullptr);
        EXPECT_TRUE(teile->GetEntlassungen().empty());
        EXPECT_TRUE(GetVereinsbestandteileUser(Welt().Verein())->GetEntlassungen().empty());
    }

    // A list of staff to let go at the season's end that a savegame brings may name him: the club keeps him.
    CVereinsbestandteileUser& teile = *GetVereinsbestandteileUser(&verein);
    const CAngestellte* const cotrainer = verein.FindAngestellter(AufgabenTyp::Cotrainer);
    ASSERT_NE(cotrainer, nullptr);
    ASSERT_EQ(Welt().befehle->Sende(Adressat::User, managerId, UB::PersonalZumSaisonendeEntlassen, cotrainer->GetId()),
              Zahl(PersonalErgebnis::Erledigt));
    const auto alsBytes = [](std::uint32_t wert) {
        return Bytes{static_cast<std::uint8_t>(wert), static_cast<std::uint8_t>(wert >> 8),
                     static_cast<std::uint8_t>(wert >> 16), static_cast<std::uint8_t>(wert >> 24)};
    };
    Bytes satz = Gespeichert(teile);
    Bytes liste = alsBytes(1);
    const Bytes id = alsBytes(static_cast<std::uint32_t>(cotrainer->GetId()));
    liste.insert(liste.end(), id.begin(), id.end());
    const auto stelle = std::search(satz.begin(), satz.end(), liste.begin(), liste.end());
    ASSERT_NE(stelle, satz.end());
    const Bytes er = alsBytes(static_cast<std::uint32_t>(managerId));
    std::copy(er.begin(), er.end(), stelle + 4);
    CLesestrom strom(satz);
    teile.Load(&strom, verein.GetId());
    ASSERT_EQ(teile.GetEntlassungen(), std::vector<std::int32_t>{managerId});
    teile.Saisonende();
    EXPECT_EQ(manager.GetVereinId(), verein.GetId());

    // Without a club, his trainer record is no free staff for another club to hire, at once or at the season's end.
    manager.VereinVerlassen(true);
    ASSERT_EQ(Finde<CAngestellte>(trainerId)->GetVereinId(), -1);
    for (const UB befehl : {UB::PersonalSofortEinstellen, UB::PersonalZumSaisonendeEinstellen}) {
        EXPECT_EQ(Welt().befehle->Sende(Adressat::User, besitzer.GetId(), befehl, trainerId),
                  Zahl(PersonalErgebnis::Nichts));
        EXPECT_EQ(Finde<CAngestellte>(trainerId)->GetVereinId(), -1);
        EXPECT_EQ(Welt().Verein()->GetAngestellterId(AufgabenTyp::Trainer), eigenerTrainer);
    }
}

// A job is one manager's: once another has taken a club or agreed to take it over, his own offer from that club lapses
// when he takes it up, whether he would move at once or at the season's end, and a manager who has come to run the
// club meanwhile keeps it at that season end. Taken up as well, the offer put two managers at one club, the later one
// dismissing the other from it.
TEST_F(Vereinsabschied, AJobThatAnotherManagerHasTakenOrAgreedToTakeIsNoLongerHisToTakeUp) {
    struct SFall {
        std::string name;
        bool ersterSofort;
        bool zweiterSofort;
    };
    const SFall faelle[] = {
        {"the first agreed, the second would move at the season's end", false, false},
        {"the first agreed, the second would move at once", false, true},
        {"the first moved at once, the second would move at the season's end", true, false},
        {"the first moved at once, the second would move at once", true, true},
    };
    const auto angebot = [](CUser& user, const IVerein& verein) {
        CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
        vertrag->BerechneAngebot(&user, Finde<CVerein>(verein.GetId())->GetProfisId(), true);
        return vertrag->GetId();
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        CUser& erster = *Welt().User();
        IVerein* const seiner = Welt().BesterVerein(0, CTestwelt::Wahl::Prognose);
        const std::int32_t zweiterId = Welt().NeuerManager(*seiner, u"Zweiter");
        ASSERT_NE(zweiterId, -1);
        CUser& zweiter = *GetUser(zweiterId);
        const IVerein* const ziel = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
        ASSERT_NE(ziel, nullptr);
        const std::int32_t angebotErster = angebot(erster, *ziel);
        const std::int32_t angebotZweiter = angebot(zweiter, *ziel);

        erster.NimmVereinsangebotAn(angebotErster, fall.ersterSofort);
        ASSERT_EQ(fall.ersterSofort ? erster.GetVereinId() : erster.GetZugesagterVertrag()->GetId(),
                  fall.ersterSofort ? ziel->GetId() : angebotErster);
        zweiter.NimmVereinsangebotAn(angebotZweiter, fall.zweiterSofort);

        EXPECT_EQ(zweiter.GetVereinId(), seiner->GetId());
        EXPECT_FALSE(zweiter.IstVertragZugesagt());
        EXPECT_EQ(zweiter.GetZugesagterVertrag(), nullptr);
        EXPECT_EQ(Finde<CTrainerVertrag>(angebotZweiter), nullptr) << "the lapsed offer stays in the world";
        if (fall.ersterSofort) {
            EXPECT_EQ(erster.GetVereinId(), ziel->GetId());
            EXPECT_EQ(ziel->GetUserId(), erster.GetId());
        } else {
            EXPECT_TRUE(erster.IstVertragZugesagt());
        }
    }

    // The first agreed: neither a new manager nor one without a club takes the club meanwhile, and one who has come
    // to run it by a way that does not ask keeps it at the first's season end.
    TearDown();
    SetUp();
    CUser& erster = *Welt().User();
    const std::int32_t heimat = erster.GetVereinId();
    IVerein* const ziel = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
    ASSERT_NE(ziel, nullptr);
    erster.NimmVereinsangebotAn(angebot(erster, *ziel), false);
    ASSERT_TRUE(erster.IstVertragZugesagt());
    const std::int32_t zweiterId = Welt().NeuerManager(*Welt().BesterVerein(0, CTestwelt::Wahl::Prognose), u"Zweiter");
    ASSERT_NE(zweiterId, -1);
    CUser& zweiter = *GetUser(zweiterId);
    zweiter.VereinVerlassen(false);
    ASSERT_EQ(zweiter.GetVereinObjekt(), nullptr);
    Welt().befehle->Sende(Adressat::User, zweiterId, UserBefehl::VereinUebernehmen, ziel->GetId());
    EXPECT_EQ(zweiter.GetVereinObjekt(), nullptr) << "a manager without a club took it";
    EXPECT_EQ(Welt().NeuerManager(*ziel, u"Neuer"), -1) << "a new manager took the club";
    zweiter.VereinUebernehmen(ziel->GetId());
    ASSERT_EQ(zweiter.GetVereinId(), ziel->GetId());
    EXPECT_FALSE(erster.WechsleVerein());
    EXPECT_EQ(erster.GetVereinId(), heimat);
    EXPECT_FALSE(erster.IstVertragZugesagt());
    EXPECT_EQ(ziel->GetUserId(), zweiterId);
}

// A dismissed manager may answer that he takes up the move he has agreed; one who has agreed none leaves all the same,
// or that answer kept him at the club that dismissed him.
TEST_F(Vereinsabschied, ADismissedManagerWithoutAnAgreedMoveLeavesWhateverHeAnswers) {
    for (const std::uint32_t wahl : {0u, 1u, 7u}) {
        SCOPED_TRACE(wahl);
        TearDown();
        SetUp();
        CUser& er = *Welt().User();
        ASSERT_FALSE(er.IstVertragZugesagt());
        CEreignisRausschmiss rausschmiss(Heute(), er.GetId(), 1);
        ASSERT_TRUE(rausschmiss.Execute());
        rausschmiss.VerarbeiteAntwort(CBefehlsDaten::Aus(wahl));
        rausschmiss.Execute();
        rausschmiss.Execute();
        EXPECT_EQ(er.GetVereinId(), -1);
        EXPECT_EQ(er.GetVereinObjekt(), nullptr);
    }
}

// The season end pays the sponsors' premiums of each manager's club, and of a club that a manager owns: a club that
// one manager owns and another runs is paid once, with the season end of the one who runs it.
TEST_F(Vereinsabschied, AnOwnedClubThatAnotherManagerRunsIsPaidItsSponsorsPremiumsOnce) {
    CUser& besitzer = *Welt().User();
    IVerein* const zweiter = Welt().BesterVerein(0, CTestwelt::Wahl::Prognose);
    const std::int32_t managerId = Welt().NeuerManager(*zweiter, u"Zweiter");
    ASSERT_NE(managerId, -1);
    CVerein& verein = *Finde<CVerein>(zweiter->GetId());
    ASSERT_TRUE(KaufeVerein(Welt(), besitzer, verein));
    ASSERT_EQ(verein.GetVereinsBesitzer(), besitzer.GetId());
    ASSERT_EQ(verein.GetUserId(), managerId);
    CTeam& team = *GetTeam(verein.GetProfisId());
    if (!team.GetHauptsponsorVertragObjekt()) {
        ASSERT_GT(Verwaltung<CWerbepartner>().GetAnzahl(), 0);
        team.ErstelleHauptsponsorVertrag(Verwaltung<CWerbepartner>().GetAt(0));
    }
    CWerbevertrag* const vertrag = team.GetHauptsponsorVertragObjekt();
    ASSERT_NE(vertrag, nullptr);
    ASSERT_GT(vertrag->GetLigaPraemie(), 0);
    // Every place of the table earns the league premium.
    vertrag->SetZielplatz(UINT8_MAX);
    ASSERT_EQ(GetUser(0), &besitzer);
    ASSERT_EQ(GetUser(1)->GetId(), managerId);

    CEreignisSaisonendeUser saisonende(Heute());
    std::int64_t vorher = verein.GetVereinskapital();
    ASSERT_TRUE(saisonende.Execute());
    EXPECT_EQ(verein.GetVereinskapital(), vorher) << "the owner's season end paid the club's premiums";
    vorher = verein.GetVereinskapital();
    ASSERT_TRUE(saisonende.Execute());
    EXPECT_GE(verein.GetVereinskapital() - vorher, vertrag->GetLigaPraemie()) << "its manager's did not";
}

// An owner who gives his club up hands all of it back at once, whether he gives it up himself or loses it with its
// place in the leagues: the club names him no longer, his president leaves it, and the club, which no human runs, goes
// back to the computer without the books that he kept for it. Bought again, it starts from a bought club's capital
// and not from the one that its value paid him.
TEST_F(Vereinsabschied, AnOwnerWhoGivesUpHisClubHandsAllOfItBack) {
    struct SFall {
        std::string weg;
        bool mitAbschlag;
        std::function<void(CUser&)> aufgeben;
    };
    const SFall faelle[] = {
        {"he gives it up", false,
         [](CUser& er) {
             Welt().befehle->SendeBefehl(Adressat::User, er.GetId(),
                                         static_cast<std::uint32_t>(UserBefehl::VereinAufgeben), nullptr, 0);
         }},
        {"he loses it, with a part of its value", true, [](CUser& er) { er.GetEigenerVerein()->VereinAufgeben(true); }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        TearDown();
        SetUp();
        CUser& besitzer = *Welt().User();
        CVerein* verein = nullptr;
        for (CVerein* kandidat : Verwaltung<CVerein>())
            if (!verein && kandidat->GetLiga() && kandidat->IstComputer() && !kandidat->HatUser() &&
                kandidat->GetVereinsBesitzer() == -1)
                verein = kandidat;
        ASSERT_NE(verein, nullptr);
        ASSERT_TRUE(KaufeVerein(Welt(), besitzer, *verein));
        const std::int32_t praesident = verein->GetAngestellterId(AufgabenTyp::Praesident);
        ASSERT_EQ(praesident, besitzer.m_iKennungA);
        ASSERT_NE(GetFinanzen(verein), nullptr);
        GetFinanzen(verein)->SetVermoegen(4'000'000);
        const std::int32_t wert = besitzer.m_EigenerVerein.GetVereinswert();
        const std::int32_t privat = besitzer.GetPrivatvermoegen();

        fall.aufgeben(besitzer);

        const std::int64_t erloes =
            fall.mitAbschlag ? static_cast<std::int64_t>(wert * static_cast<double>(0.66f)) : wert;
        EXPECT_EQ(besitzer.GetPrivatvermoegen(), std::min<std::int64_t>(privat + erloes, INT32_MAX));
        EXPECT_FALSE(besitzer.HatBesitzverein());
        EXPECT_EQ(verein->GetVereinsBesitzer(), -1);
        EXPECT_NE(verein->GetAngestellterId(AufgabenTyp::Praesident), praesident);
        EXPECT_TRUE(verein->IstComputer());
        EXPECT_EQ(GetVereinsbestandteileUser(verein), nullptr);

        ASSERT_TRUE(KaufeVerein(Welt(), besitzer, *verein));
        ASSERT_NE(GetFinanzen(verein), nullptr);
        EXPECT_EQ(GetFinanzen(verein)->GetVermoegen(), 1'000'000);
    }
}

// A manager who leaves the game gives up the club that he owns, and only that: a savegame may name as his own club one
// that another manager owns, which stays that manager's with its president and its books.
TEST_F(Vereinsabschied, AManagerWhoLeavesTheGameGivesUpOnlyAClubThatIsHis) {
    CUser& besitzer = *Welt().User();
    const std::int32_t andererId = Welt().NeuerManager(*Welt().BesterVerein(0, CTestwelt::Wahl::Prognose), u"Zweiter");
    ASSERT_NE(andererId, -1);
    CVerein* verein = nullptr;
    for (CVerein* kandidat : Verwaltung<CVerein>())
        if (!verein && kandidat->GetLiga() && kandidat->IstComputer() && !kandidat->HatUser() &&
            kandidat->GetVereinsBesitzer() == -1)
            verein = kandidat;
    ASSERT_NE(verein, nullptr);
    ASSERT_TRUE(KaufeVerein(Welt(), besitzer, *verein));
    GetUser(andererId)->m_iBesitzVereinId = verein->GetId();

    std::int32_t id = andererId;
    Welt().befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::EntferneManager), &id,
                                sizeof id);
    ASSERT_EQ(GetUser(andererId), nullptr);
    EXPECT_EQ(verein->GetVereinsBesitzer(), besitzer.GetId());
    EXPECT_TRUE(verein->IstEigenerVereinDesBesitzers());
    EXPECT_EQ(verein->GetAngestellterId(AufgabenTyp::Praesident), besitzer.m_iKennungA);
    EXPECT_NE(GetVereinsbestandteileUser(verein), nullptr);
}

// A savegame may leave out the statistics of a league: a manager who is sacked from a club of that league, or who takes
// one over there, comes and goes all the same, and no change of coach is counted where nothing keeps the count.
TEST_F(Vereinsabschied, AManagerComesAndGoesInALeagueWhoseStatisticsASavegameLeftOut) {
    CUser& er = *Welt().User();
    CLiga* const liga = er.GetLiga();
    ASSERT_NE(liga, nullptr);
    const std::int32_t heimat = er.GetVereinId();
    for (const StatistikTyp typ : {StatistikTyp::LigaSaison, StatistikTyp::LigaEwig})
        ASSERT_TRUE(CStatistikManager::Instance()->RemoveStatistik(typ, liga->GetId()));
    ASSERT_EQ(liga->GetStatistikLigaSaison(), nullptr);
    ASSERT_EQ(liga->GetStatistikLigaEwig(), nullptr);

    // Some weeks into the game, when a change of coach counts.
    GetLogik()->SetDatum(Heute() + 60);
    er.Rausschmiss(true, std::nullopt, true);
    EXPECT_EQ(er.GetVereinId(), -1);
    er.VereinUebernehmen(heimat);
    EXPECT_EQ(er.GetVereinId(), heimat);
}

namespace {

/// A manager who has bought a third-division club of his own, in a season under way, and left the club he ran: he
/// takes his own over and leaves it, as the commands of a front end have him do.
class Eigentuemer : public testing::Test {
protected:
    void SetUp() override {
        welt = NeueManagerwelt();
        ASSERT_TRUE(welt->Bereit());
        er = welt->User();
        // In the third division the club has a patron as well.
        IVerein* const gekauft = welt->BesterVerein(2, CTestwelt::Wahl::Prognose);
        ASSERT_NE(gekauft, nullptr);
        verein = Finde<CVerein>(gekauft->GetId());
        CTeam& team = *GetTeam(verein->GetProfisId());
        ASSERT_TRUE(welt->SpieleBis([&] { return team.GetLigaObjekt()->LaeuftSaison(); }, 60));
        welt->Spiele(3);
        ASSERT_NE(Heute().GetJulianisch(), GetSaisonbeginn().GetJulianisch());
        ASSERT_TRUE(KaufeVerein(*welt, *er, *verein));
        if (!team.GetHauptsponsorVertragObjekt()) {
            ASSERT_GT(Verwaltung<CWerbepartner>().GetAnzahl(), 0);
            team.ErstelleHauptsponsorVertrag(Verwaltung<CWerbepartner>().GetAt(0));
        }
        Verlassen();
        ASSERT_TRUE(Uebernehmen());
    }
    void Verlassen() {
        CEreignisRausschmiss(Heute(), er->GetId(), 0).VerarbeiteAntwort({});
        ASSERT_EQ(er->GetVereinObjekt(), nullptr);
        ASSERT_TRUE(verein->IstEigenerVereinDesBesitzers());
    }
    bool Uebernehmen() {
        std::int32_t id = verein->GetId();
        welt->befehle->Sende(Adressat::User, er->GetId(), UserBefehl::VereinUebernehmen, id);
        return er->GetVereinId() == verein->GetId() && GetFinanzen(verein);
    }

    std::unique_ptr<CTestwelt> welt;
    CUser* er = nullptr;
    CVerein* verein = nullptr;
};

} // namespace

// The second take-over in a season finds the season's money on the club's books and pays none of it again.
TEST_F(Eigentuemer, HisClubTakenOverAgainInTheSameSeasonIsNotPaidItsSeasonsMoneyAgain) {
    struct SGeld {
        const char* was;
        GFTKategorie kategorie;
        std::int64_t einmal = 0;
    };
    SGeld gelder[] = {
        {"league TV money", GFTKategorie::GFT_FERNSEHGELDER_LIGA},
        {"patron", GFTKategorie::GFT_SONSTIGES_MAEZEN},
        {"season tickets", GFTKategorie::GFT_KARTENVERKAUF_DAUERKARTEN},
        {"main sponsor", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR},
    };
    for (SGeld& geld : gelder) {
        geld.einmal = GetFinanzen(verein)->GetBetrag(FinanzbuchTyp::FB_IST, geld.kategorie);
        EXPECT_GT(geld.einmal, 0) << geld.was << " was not paid at the first take-over";
    }
    for (int mal = 2; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        Verlassen();
        ASSERT_TRUE(Uebernehmen());
        for (const SGeld& geld : gelder) {
            EXPECT_EQ(GetFinanzen(verein)->GetBetrag(FinanzbuchTyp::FB_IST, geld.kategorie), geld.einmal)
                << geld.was << " was paid again";
        }
    }
}

// The season's money of a take-over draws the patron's number also when his money is on the books already, and pays
// him once: with all of the season's money booked, the patron's number is its one draw, and no money or mail follows.
TEST_F(Eigentuemer, HisClubTakenOverAgainDrawsThePatronsNumberWithoutPayingHimAgain) {
    CTeam& team = *GetTeam(verein->GetProfisId());
    CLiga& liga = *team.GetLigaObjekt();
    ASSERT_TRUE(IstEinsVon(liga.GetStufe(), 2, 3));
    ASSERT_TRUE(liga.LaeuftSaison());
    const CVereinskapital& finanzen = *GetFinanzen(verein);
    const std::int64_t maezen = finanzen.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_MAEZEN);
    const std::int64_t kontostand = finanzen.GetKontostand();
    ASSERT_GT(maezen, 0);
    const int mails = er->GetAnzahlEMails();

    CRandom erwartet = *GetRandom();
    erwartet.Rand();
    er->HoleSaisongelderNach(verein, &team, &liga);
    EXPECT_EQ(GetRandom()->GetPosition(), erwartet.GetPosition());
    EXPECT_EQ(finanzen.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_MAEZEN), maezen);
    EXPECT_EQ(finanzen.GetKontostand(), kontostand);
    EXPECT_EQ(er->GetAnzahlEMails(), mails);
}

// A club that stays its owner's between two managers keeps its cash: what the last season lost stays lost.
TEST_F(Eigentuemer, HisClubKeepsItsCashWhenItsManagerLeavesAndComesBack) {
    CVereinskapital& finanzen = *GetFinanzen(verein);
    BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, 50'000'000);
    finanzen.Jahresabschluss();
    const std::int64_t vermoegen = finanzen.GetVermoegen();
    Verlassen();
    EXPECT_EQ(GetFinanzen(verein)->GetVermoegen(), vermoegen) << "his leaving";
    ASSERT_TRUE(Uebernehmen());
    EXPECT_EQ(GetFinanzen(verein)->GetVermoegen(), vermoegen) << "his coming back";
}

// The season's first day: a manager whose club is his before the season start is paid by it, once; a club taken over
// after it has run, on the same day, is paid what it would have paid, as a club taken over later in the season is.
TEST(Saisongelder, AClubTakenOverOnTheSeasonsFirstDayIsPaidItsSeasonsMoneyOnceBeforeOrAfterTheSeasonStart) {
    const std::unique_ptr<CTestwelt> welt = NeueManagerwelt();
    ASSERT_TRUE(welt->Bereit());
    CUser& er = *welt->User();
    const auto tvGeld = [](const CVerein& verein) {
        const CVereinskapital* finanzen = GetFinanzen(&verein);
        return finanzen ? finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_FERNSEHGELDER_LIGA) : -1;
    };
    // What the association pays a team of this league for the season: a promoted one as the league's last.
    const auto saisonTvGeld = [](CTeam& team) -> std::int64_t {
        const CLiga& liga = *team.GetLigaObjekt();
        const CVerband& verband = *team.GetLand()->GetVerband();
        const int platz = team.IstAufsteiger()  ? liga.GetAnzahlTeams() - 1
                          : team.IstAbsteiger() ? 0
                                                : team.GetPlatzVorsaison();
        return std::int64_t{verband.GetAnteil(liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus())} +
               verband.GetPlatzierungsAnteil(platz, liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus());
    };
    CVerein& erster = *welt->Verein();
    CTeam& ersteProfis = *GetTeam(erster.GetProfisId());
    ASSERT_EQ(Heute().GetJulianisch(), GetSaisonbeginn().GetJulianisch());
    ASSERT_FALSE(ersteProfis.GetLigaObjekt()->LaeuftSaison());
    EXPECT_EQ(tvGeld(erster), 0) << "the take-over before the season start paid the season's TV money";
    ASSERT_TRUE(welt->SpieleBis([&] { return ersteProfis.GetLigaObjekt()->LaeuftSaison(); }, 1));
    ASSERT_EQ(Heute().GetJulianisch(), GetSaisonbeginn().GetJulianisch());
    EXPECT_GT(saisonTvGeld(ersteProfis), 0);
    EXPECT_EQ(tvGeld(erster), saisonTvGeld(ersteProfis)) << "the season start did not pay it once";

    // The same day, after the season start: he leaves and takes over a third-division club of the computer.
    CEreignisRausschmiss(Heute(), er.GetId(), 0).VerarbeiteAntwort({});
    ASSERT_EQ(er.GetVereinObjekt(), nullptr);
    IVerein* const frei = welt->BesterVerein(2, CTestwelt::Wahl::Prognose);
    ASSERT_NE(frei, nullptr);
    CVerein& neuer = *Finde<CVerein>(frei->GetId());
    ASSERT_TRUE(neuer.IstComputer());
    CTeam& neueProfis = *GetTeam(neuer.GetProfisId());
    std::int32_t id = neuer.GetId();
    welt->befehle->Sende(Adressat::User, er.GetId(), UserBefehl::VereinUebernehmen, id);
    ASSERT_EQ(er.GetVereinId(), neuer.GetId());
    const CVereinskapital* finanzen = GetFinanzen(&neuer);
    ASSERT_NE(finanzen, nullptr);
    EXPECT_EQ(tvGeld(neuer), saisonTvGeld(neueProfis));
    EXPECT_EQ(er.GetTVGeldBasis() + er.GetTVGeldPlatz(), saisonTvGeld(neueProfis));
    const std::int64_t maezen = finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_MAEZEN);
    const int f = neuer.FinanzStufe();
    EXPECT_GE(maezen, f * 15'000 + 365'000);
    EXPECT_LE(maezen, (f + 9) * 15'000 + 365'000);
    EXPECT_GT(finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_KARTENVERKAUF_DAUERKARTEN), 0);

    // The rest of the day and the next ones pay none of it again.
    welt->Spiele(2);
    EXPECT_EQ(tvGeld(neuer), saisonTvGeld(neueProfis));
    EXPECT_EQ(GetFinanzen(&neuer)->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_MAEZEN), maezen);
}

// Between the closing of a season and the start of the next, a club taken over has its season's money from the season
// start alone: the closing has emptied its books for the new season, and a take-over that paid the season's money
// again had the season start pay it a second time.
TEST(Saisongelder, AClubTakenOverAfterTheSeasonsClosingIsPaidByTheNextSeasonStartAlone) {
    const std::unique_ptr<CTestwelt> welt = NeueManagerwelt();
    ASSERT_TRUE(welt->Bereit());
    CUser& er = *welt->User();
    CLiga& seine = *GetTeam(welt->Verein()->GetProfisId())->GetLigaObjekt();
    ASSERT_TRUE(welt->SpieleBis([&] { return seine.LaeuftSaison(); }, 1));
    ASSERT_TRUE(welt->SpieleBis([&] { return !seine.LaeuftSaison(); }, 370));
    ASSERT_EQ(Heute().GetJulianisch(), GetSaisonende().GetJulianisch());

    CEreignisRausschmiss(Heute(), er.GetId(), 0).VerarbeiteAntwort({});
    ASSERT_EQ(er.GetVereinObjekt(), nullptr);
    IVerein* const frei = welt->BesterVerein(2, CTestwelt::Wahl::Prognose);
    ASSERT_NE(frei, nullptr);
    CVerein& verein = *Finde<CVerein>(frei->GetId());
    ASSERT_TRUE(verein.IstComputer());
    std::int32_t id = verein.GetId();
    welt->befehle->Sende(Adressat::User, er.GetId(), UserBefehl::VereinUebernehmen, id);
    ASSERT_EQ(er.GetVereinId(), verein.GetId());
    const auto gebucht = [&](GFTKategorie kategorie) {
        return GetFinanzen(&verein)->GetBetrag(FinanzbuchTyp::FB_IST, kategorie);
    };
    ASSERT_NE(GetFinanzen(&verein), nullptr);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_FERNSEHGELDER_LIGA), 0);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_SONSTIGES_MAEZEN), 0);

    CTeam& team = *GetTeam(verein.GetProfisId());
    ASSERT_TRUE(welt->SpieleBis([&] { return team.GetLigaObjekt()->LaeuftSaison(); }, 2));
    const CLiga& liga = *team.GetLigaObjekt();
    const CVerband& verband = *team.GetLand()->GetVerband();
    const int platz = team.IstAufsteiger()  ? liga.GetAnzahlTeams() - 1
                      : team.IstAbsteiger() ? 0
                                            : team.GetPlatzVorsaison();
    EXPECT_EQ(gebucht(GFTKategorie::GFT_FERNSEHGELDER_LIGA),
              std::int64_t{verband.GetAnteil(liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus())} +
                  verband.GetPlatzierungsAnteil(platz, liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus()));
    const std::int64_t maezen = gebucht(GFTKategorie::GFT_SONSTIGES_MAEZEN);
    const int f = verein.FinanzStufe();
    if (liga.GetStufe() == 2) {
        EXPECT_GE(maezen, f * 15'000 + 365'000);
        EXPECT_LE(maezen, (f + 9) * 15'000 + 365'000);
    } else if (liga.GetStufe() == 3) {
        EXPECT_GE(maezen, (f + 31) * 10'000);
        EXPECT_LE(maezen, (f + 40) * 10'000);
    }
}

// A first team without perimeter boards has them let when a manager takes its club over, and they are paid once for
// the season: at once when it is under way, the other contracts' money following without them; with the other
// contracts at the season start when the take-over comes between the seasons.
TEST(Saisongelder, TheBoardsLetWithATakeOverArePaidOnceForTheSeason) {
    const std::unique_ptr<CTestwelt> welt = NeueManagerwelt();
    ASSERT_TRUE(welt->Bereit());
    CUser& er = *welt->User();
    CLiga& seine = *GetTeam(welt->Verein()->GetProfisId())->GetLigaObjekt();
    const auto uebernimm = [&]() -> CTeam* {
        CEreignisRausschmiss(Heute(), er.GetId(), 0).VerarbeiteAntwort({});
        IVerein* const frei = welt->BesterVerein(2, CTestwelt::Wahl::Prognose);
        if (!frei || er.GetVereinObjekt()) return nullptr;
        CVerein& verein = *Finde<CVerein>(frei->GetId());
        CTeam* const profis = GetTeam(verein.GetProfisId());
        profis->SetBandenwerbungVertrag(-1);
        std::int32_t id = verein.GetId();
        welt->befehle->Sende(Adressat::User, er.GetId(), UserBefehl::VereinUebernehmen, id);
        return er.GetVereinId() == verein.GetId() && GetFinanzen(&verein) ? profis : nullptr;
    };
    const auto banden = [](const CTeam& team) {
        return GetFinanzen(team.GetVereinObjekt())
            ->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG);
    };

    ASSERT_TRUE(welt->SpieleBis([&] { return seine.LaeuftSaison(); }, 1));
    welt->Spiele(3);
    CTeam* profis = uebernimm();
    ASSERT_NE(profis, nullptr);
    ASSERT_TRUE(profis->GetLigaObjekt()->LaeuftSaison());
    ASSERT_NE(profis->GetBandenwerbungVertrag(), nullptr);
    const std::int64_t betrag = profis->GetBandenwerbungVertrag()->GetBetrag();
    EXPECT_GT(betrag, 0);
    EXPECT_GT(GetFinanzen(profis->GetVereinObjekt())
                  ->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR),
              0)
        << "the other contracts were not paid";
    EXPECT_EQ(banden(*profis), betrag) << "during the season";

    ASSERT_TRUE(welt->SpieleBis([&] { return !seine.LaeuftSaison(); }, 370));
    ASSERT_EQ(Heute().GetJulianisch(), GetSaisonende().GetJulianisch());
    profis = uebernimm();
    ASSERT_NE(profis, nullptr);
    ASSERT_NE(profis->GetBandenwerbungVertrag(), nullptr);
    const std::int64_t naechster = profis->GetBandenwerbungVertrag()->GetBetrag();
    ASSERT_TRUE(welt->SpieleBis([&] { return profis->GetLigaObjekt()->LaeuftSaison(); }, 2));
    ASSERT_EQ(profis->GetBandenwerbungVertrag()->GetBetrag(), naechster);
    EXPECT_EQ(banden(*profis), naechster) << "between the seasons";
}

// The staff that a manager or an owner has chosen to hire at the season's end are taken off the job market until then.
// When the club's manager parts go, because its manager leaves or its owner gives it up to the computer, they go back
// to the market: kept off it, they were neither hired nor free for any club again.
TEST_F(Vereinsabschied, TheStaffChosenForTheSeasonsEndGoBackToTheMarketWhenTheClubsManagerPartsGo) {
    using UB = UserBefehl;
    struct SFall {
        std::string weg;
        bool besitzer;
        std::function<void(CUser&)> gehen;
    };
    const SFall faelle[] = {
        {"he is dismissed", false,
         [](CUser& er) {
             er.EntlasseMitAnsehensverlust();
             CEreignisRausschmiss(Heute(), er.GetId(), 1).VerarbeiteAntwort({});
         }},
        {"he leaves the game", false,
         [](CUser& er) {
             Welt().befehle->SendeBefehl(Adressat::User, er.GetId(), static_cast<std::uint32_t>(UB::SpielVerlassen),
                                         nullptr, 0);
         }},
        {"the owner gives up his club", true,
         [](CUser& er) {
             Welt().befehle->SendeBefehl(Adressat::User, er.GetId(), static_cast<std::uint32_t>(UB::VereinAufgeben),
                                         nullptr, 0);
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        TearDown();
        SetUp();
        CUser& er = *Welt().User();
        CVerein* verein = er.GetVereinObjekt();
        if (fall.besitzer) {
            verein = nullptr;
            for (CVerein* kandidat : Verwaltung<CVerein>())
                if (!verein && kandidat->GetLiga() && kandidat->IstComputer() && !kandidat->HatUser() &&
                    kandidat->GetVereinsBesitzer() == -1)
                    verein = kandidat;
            ASSERT_NE(verein, nullptr);
            ASSERT_TRUE(KaufeVerein(Welt(), er, *verein));
        }
        ASSERT_NE(verein, nullptr);
        CLand* const land = Finde<CLand>(verein->GetLandId());
        ASSERT_NE(land, nullptr);
        CAngestellte* const physio = ErzeugeAngestellten(AufgabenTyp::Physiotherapeut, land, 6);
        land->AddFreierAngestellter(physio);
        const auto amMarkt = [&] { return std::ranges::count(land->GetFreieAngestellteIds(), physio->GetId()); };
        ASSERT_EQ(amMarkt(), 1);
        Welt().befehle->Sende(Adressat::User, er.GetId(),
                              fall.besitzer ? UB::BesitzPersonalZumSaisonendeEinstellen
                                            : UB::PersonalZumSaisonendeEinstellen,
                              physio->GetId());
        ASSERT_NE(GetVereinsbestandteileUser(verein), nullptr);
        ASSERT_EQ(GetVereinsbestandteileUser(verein)->GetEinstellungen(), std::vector<std::int32_t>{physio->GetId()});
        ASSERT_EQ(amMarkt(), 0);

        fall.gehen(er);

        ASSERT_EQ(GetVereinsbestandteileUser(verein), nullptr);
        EXPECT_EQ(physio->GetVereinId(), -1);
        EXPECT_EQ(amMarkt(), 1) << "the chosen physiotherapist is lost to the market";
    }
}

// A manager without a club has no job to resign from or to be dismissed from: neither a resignation nor leaving the
// game costs him standing or skills, counts a dismissal in his career, marks him as being dismissed, drops the job
// offers waiting in his own queue, or tells him that he has been dismissed.
TEST_F(Vereinsabschied, AManagerWithoutAClubHasNoJobToResignFrom) {
    using UB = UserBefehl;
    struct SFall {
        std::string weg;
        std::function<void(CUser&)> gehen;
    };
    const SFall faelle[] = {
        {"he resigns",
         [](CUser& er) { Welt().befehle->Sende(Adressat::User, er.GetId(), UB::Ruecktritt, std::uint8_t{0}); }},
        {"he resigns at once",
         [](CUser& er) { Welt().befehle->Sende(Adressat::User, er.GetId(), UB::Ruecktritt, std::uint8_t{1}); }},
        {"he leaves the game",
         [](CUser& er) {
             Welt().befehle->SendeBefehl(Adressat::User, er.GetId(), static_cast<std::uint32_t>(UB::SpielVerlassen),
                                         nullptr, 0);
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        TearDown();
        SetUp();
        CUser& er = *Welt().User();
        er.VereinVerlassen(false);
        ASSERT_EQ(er.GetVereinObjekt(), nullptr);
        ASSERT_FALSE(er.m_bRausschmissLaeuft);
        er.SetAnsehen(60);
        er.SetPsychologie(5);
        er.SetAutoritaet(5);
        const IVerein* const bieter = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee);
        ASSERT_NE(bieter, nullptr);
        er.AddEreignis(std::make_unique<CEreignisVereinsangebot>(
            Heute() + 3, er.GetId(), Finde<CVerein>(bieter->GetId())->GetProfisId(), false));
        const auto angebote = [&] { return er.m_Ereignisse.GetEreignisseVonTyp(CEreignisVereinsangebot::kTyp).size(); };
        ASSERT_EQ(angebote(), 1u);
        const std::int32_t entlassungen = er.GetKarrierezaehler2(), punkte = er.m_iVerdienstpunkte;
        const auto entlassungsereignisse = [] {
            return GetLogik()->GetEreignisse().GetEreignisseVonTyp(CEreignisRausschmiss::kTyp).size();
        };
        const std::size_t vorher = entlassungsereignisse();

        fall.gehen(er);

        EXPECT_EQ(er.GetAnsehen(), 60);
        EXPECT_EQ(er.GetPsychologie(), 5);
        EXPECT_EQ(er.GetAutoritaet(), 5);
        EXPECT_EQ(er.GetKarrierezaehler2(), entlassungen);
        EXPECT_EQ(er.m_iVerdienstpunkte, punkte);
        EXPECT_FALSE(er.m_bRausschmissLaeuft);
        EXPECT_EQ(angebote(), 1u) << "the offer waiting for him was dropped";
        EXPECT_EQ(entlassungsereignisse(), vorher) << "a dismissal was queued";
    }
}
