/*
 * Puts a manager's vote of confidence to his board and checks the answer, the events it queues and
 * what stays with him when he leaves a club. The tests work on the global logic and its shared
 * event queue, so Frage empties that queue before it asks. StelleVertrauensfrage returns 4 when he
 * may stay, 1 to 3 when he is sent away and 0 while his earlier answer is still waiting. The tests
 * on leaving load a prepared record from bytes, call VereinVerlassen and compare what is left with
 * the expected state.
 */
#include "events/KarriereEreignisse.h"
#include "foundation/Archiv.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "support/Managerverein.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

/// A manager who asks his board for a vote of confidence; the president's nature is the last digit of his id.
struct Vertrauensfrage : testing::Test, SManagerverein {
    void SetUp() override { Erzeuge(CDatum(2007, 10, 3, 9)); } // a Wednesday
    void TearDown() override {
        GetLogik()->GetEreignisse().Clear();
        Abbauen();
    }

    // Adds employees until the registry hands out an id whose last digit is ziffer, and makes only
    // that one president; those passed over join no club. The digit must lie between 0 and 9, or
    // the loop never ends.
    void Praesident(int ziffer) {
        CAngestellte* praesident = nullptr;
        do praesident = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        while (praesident->GetId() % 10 != ziffer);
        praesident->SetAngestellterTyp(AufgabenTyp::Praesident);
        verein->AddAngestellten(praesident);
    }

    /// The board's answer, asked afresh: neither the answer nor the dismissal of an earlier vote is waiting.
    std::int32_t Frage(int vertrauen) {
        GetLogik()->GetEreignisse().Clear();
        // An answer of 1, 2 or 3 queues a dismissal, and several votes run on the same manager, so
        // this flag is reset along with the queue.
        user->m_bRausschmissLaeuft = false;
        verein->SetVorstandsvertrauen(vertrauen);
        return user->StelleVertrauensfrage();
    }

    // Counts over the one queue that the managers share, not for the fixture's manager alone.
    static std::size_t Anzahl(EreignisTyp typ) { return GetLogik()->GetEreignisse().GetEreignisseVonTyp(typ).size(); }
};

} // namespace

TEST_F(Vertrauensfrage, TheAnswerFollowsTheBoardsConfidenceAndThePresidentsLastDigit) {
    // Answer 1 is the touchy president's dismissal, 2 the wary one's, 3 the one that any president
    // gives, and 4 lets him stay. The president's nature goes before the general limit: at 62 a
    // digit of 8 gives 1 and not 2, and at 59 a digit of 6 gives 2 and not 3. The limits
    // themselves still pass, as 75 with 8, 65 with 7 and 60 with 3 show.
    struct SFall {
        int vertrauen, ziffer, antwort;
    };
    // A touchy president (8, 9) goes below 75, a wary one (1, 2, 6, 7 and the touchy ones) below 65, any below 60.
    for (const SFall fall : {SFall{70, 8, 1}, {70, 9, 1}, {70, 3, 4}, {74, 8, 1}, {75, 8, 4}, {62, 1, 2}, {62, 2, 2},
                             {62, 6, 2},      {62, 7, 2}, {62, 8, 1}, {62, 0, 4}, {62, 3, 4}, {62, 4, 4}, {62, 5, 4},
                             {64, 7, 2},      {65, 7, 4}, {59, 3, 3}, {59, 0, 3}, {59, 6, 2}, {60, 3, 4}}) {
        // The club is kept from case to case, so the table holds only if the president added last
        // is the one who decides.
        Praesident(fall.ziffer);
        EXPECT_EQ(Frage(fall.vertrauen), fall.antwort) << fall.vertrauen << " " << fall.ziffer;
        // Only an answer that sends him away queues his dismissal.
        EXPECT_EQ(Anzahl(EreignisTyp::Rausschmiss), fall.antwort == 4 ? 0u : 1u) << fall.vertrauen << fall.ziffer;
    }
}

// No president is appointed here, so 62, which a wary one would punish, passes and only the
// general limit of 60 is left.
TEST_F(Vertrauensfrage, WithoutPresidentOnlyLowConfidenceDismissesAndAWaitingAnswerBlocksASecondVote) {
    EXPECT_EQ(Frage(62), 4);
    EXPECT_EQ(Frage(59), 3);
    // The answer is still on its way: asking again gives nothing and queues nothing more.
    const std::size_t wartend = GetLogik()->GetEreignisse().GetAnzahl();
    verein->SetVorstandsvertrauen(10);
    // Called directly, because Frage would first empty the queue and so remove the very answer
    // that has to block. A vote held at a confidence of 10 would end in dismissal, so 0 shows that
    // none was held.
    EXPECT_EQ(user->StelleVertrauensfrage(), 0);
    EXPECT_EQ(GetLogik()->GetEreignisse().GetAnzahl(), wartend);
}

TEST_F(Vertrauensfrage, AnotherManagersAnswerOnItsWayDoesNotBlockHisVote) {
    SManagerverein zweiter;
    zweiter.Erzeuge(Heute());
    zweiter.verein->SetVorstandsvertrauen(59);
    // Must come before the second manager's vote, since Frage clears the events of both.
    EXPECT_EQ(Frage(80), 4);
    // The first manager's answer waits; the second asks for the first time, and his board answers him.
    EXPECT_EQ(zweiter.user->StelleVertrauensfrage(), 3);
    // This dismissal is the second manager's; the first was answered 4.
    EXPECT_EQ(Anzahl(EreignisTyp::Rausschmiss), 1u);
    // Each now has his own answer on its way.
    EXPECT_EQ(user->StelleVertrauensfrage(), 0);
    EXPECT_EQ(zweiter.user->StelleVertrauensfrage(), 0);
    // One signal for each manager: the two refused repeats added none.
    EXPECT_EQ(Anzahl(EreignisTyp::SignalSenden), 2u);
    EntferneUserId(zweiter.userId);
}

TEST_F(Vertrauensfrage, TheBoardAnswersOnAMondayOrTwoOrFourDaysLater) {
    // Collects the days on which answers fall due when the vote is asked on the given date. The
    // exact comparison needs each possible day to turn up at least once, so with far fewer rounds
    // than 60 it could fail by chance.
    const auto antworttage = [&](const CDatum& heute) {
        std::set<std::uint32_t> tage;
        GetLogik()->SetDatum(heute);
        for (int i = 0; i < 60; ++i) {
            Frage(80);
            for (const CEreignis* ereignis : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::SignalSenden))
                tage.insert(ereignis->GetDatum().GetJulianisch());
        }
        return tage;
    };
    // From a Wednesday the next Monday, from a Monday that very day.
    const std::uint32_t montag = CDatum(2007, 10, 8).GetJulianisch();
    // Asked on Wednesday 3 October, the answer comes on the 8th, 10th or 12th. Monday the 8th
    // gives the same three days, so an answer can be due on the day of the vote itself.
    EXPECT_EQ(antworttage(CDatum(2007, 10, 3, 9)), (std::set<std::uint32_t>{montag, montag + 2, montag + 4}));
    EXPECT_EQ(antworttage(CDatum(2007, 10, 8, 9)), (std::set<std::uint32_t>{montag, montag + 2, montag + 4}));
}

TEST_F(Vertrauensfrage, AnUnansweredInterviewGoesWithTheClubHeLeaves) {
    SInterview interview;
    interview.m_strFrage = "IV_TEST";
    interview.m_astrAntwort = {"A0", "A1", "A2"};
    interview.m_avecAuswirkungen[0] = {{"VERTRAUEN_VORSTAND", 30}};
    const Bytes gestellt = Geschrieben([&](CSpielstand* s) { Schreibe(s, interview); });
    for (const bool entlassen : {true, false}) {
        CLesestrom strom(gestellt);
        user->m_Interviews.LoadInterview(&strom);
        // Without this check the comparison below would also pass if nothing had been loaded.
        ASSERT_EQ(user->GetInterviews()->m_strFrage, "IV_TEST");
        user->VereinVerlassen(entlassen);
        EXPECT_EQ(*user->GetInterviews(), SInterview{}) << (entlassen ? "dismissed" : "moving on");
        // Gives him his club back, so that the second pass has one to leave as well.
        user->SetVereinId(verein->GetId());
    }
}

TEST_F(Vertrauensfrage, AnUltimatumStaysWithTheClubHeLeaves) {
    // The record starts with its tag, then the season's ultimatum flag and the matchday of the ultimatum.
    const std::size_t tag = Geschrieben([](CSpielstand* s) { s->WriteTag(SpielstandTag::PraesiAktivitaeten); }).size();
    const Bytes spieltag = Geschrieben([](CSpielstand* s) { Schreibe(s, std::uint32_t{2454400}); });
    // Starts from the record the manager already has, so that only the flag and the matchday are
    // changed and the later bytes must survive the departure as they were.
    Bytes gestellt = Gespeichert(user->m_PraesiAktivitaeten);
    gestellt[tag] = 1;
    std::ranges::copy(spieltag, gestellt.begin() + static_cast<std::ptrdiff_t>(tag + 1));
    Bytes erwartet = gestellt;
    // Only the matchday falls back to 0. The flag before it stays 1, because the season goes on at
    // the next club.
    std::ranges::fill_n(erwartet.begin() + static_cast<std::ptrdiff_t>(tag + 1), std::ssize(spieltag), 0);
    for (const bool entlassen : {true, false}) {
        CLesestrom strom(gestellt);
        user->m_PraesiAktivitaeten.Load(&strom);
        ASSERT_EQ(Gespeichert(user->m_PraesiAktivitaeten), gestellt);
        user->VereinVerlassen(entlassen);
        EXPECT_EQ(Gespeichert(user->m_PraesiAktivitaeten), erwartet) << (entlassen ? "dismissed" : "moving on");
        user->SetVereinId(verein->GetId());
    }
}

namespace {

/// The president's record as it is stored, field by field in its order.
struct SPraesiSatz {
    // The defaults describe a manager with nothing open: due dates and stages at 0, and the
    // season's flags at 1 so that a departure that wrongly cleared one would show.
    std::uint8_t saisonUltimatum = 1;
    std::uint32_t ultimatumSpieltag = 0;
    std::uint8_t saisonKompetenzepisode = 1;
    std::uint32_t episodeFaellig = 0;
    std::int32_t episodeStufe = 0;
    std::uint8_t jhvStrafe = 0;
    // Holds a stage from 0 to 2 and is no mere flag, although it takes a single byte.
    std::uint8_t gehaltsverzichtOffen = 0;
    std::uint8_t saisonSchwarzeKasse = 1;
    std::uint32_t schwarzeKasseFaellig = 0;
    std::int32_t schwarzeKasseStufe = 0;
    std::uint8_t saisonZuVieleTore = 1, saisonNiederlagenserie = 1, saisonSkandalspieler = 1, saisonDerbyWette = 1;
    std::uint32_t derbyDatum = 0;
    std::uint8_t aufstellungArt = 1;
    std::uint32_t aufstellungSpieltag = 0;
    std::uint8_t saisonSpielerVorschlag = 1;
    std::uint32_t vorschlagSpieltag = 0;
    // Here -1 stands for no player, and a suggested 4711 has to return to it on leaving.
    std::int32_t vorschlagSpielerId = -1;
    std::uint8_t saisonAufAbstiegsplatz = 1;

    Bytes Gespeichert() const {
        return Geschrieben([&](CSpielstand* s) {
            s->WriteTag(SpielstandTag::PraesiAktivitaeten);
            // The order and width of these arguments are the layout. A field moved or widened
            // would shift those after it, and the byte comparisons would no longer match.
            Schreibe(s, saisonUltimatum, ultimatumSpieltag, saisonKompetenzepisode, episodeFaellig, episodeStufe,
                     jhvStrafe, gehaltsverzichtOffen, saisonSchwarzeKasse, schwarzeKasseFaellig, schwarzeKasseStufe);
            Schreibe(s, saisonZuVieleTore, saisonNiederlagenserie, saisonSkandalspieler, saisonDerbyWette, derbyDatum,
                     aufstellungArt, aufstellungSpieltag, saisonSpielerVorschlag, vorschlagSpieltag, vorschlagSpielerId,
                     saisonAufAbstiegsplatz);
        });
    }
};

} // namespace

TEST_F(Vertrauensfrage, APresidentsRecordWhoseAffairStandsAtNoStageOfItsKindLoadsAsDamaged) {
    struct SFall {
        const char* was;
        // Changes a single field of an otherwise valid record, so that a refusal can only come
        // from that field.
        void (*setze)(SPraesiSatz&);
        bool geladen;
    };
    // The staff episode has six stages (0 to 5), the black money four (0 to 3), the salary waiver three (0 to 2) and
    // the line-up advice three (0 to 2).
    const SFall faelle[] = {
        {"staff episode answered", [](SPraesiSatz& s) { s.episodeStufe = 5; }, true},
        {"staff episode past its last stage", [](SPraesiSatz& s) { s.episodeStufe = 6; }, false},
        {"staff episode before its first stage", [](SPraesiSatz& s) { s.episodeStufe = -1; }, false},
        {"black money denied", [](SPraesiSatz& s) { s.schwarzeKasseStufe = 3; }, true},
        {"black money past its last stage", [](SPraesiSatz& s) { s.schwarzeKasseStufe = 4; }, false},
        {"black money before its first stage", [](SPraesiSatz& s) { s.schwarzeKasseStufe = -1; }, false},
        {"salary waiver proposed", [](SPraesiSatz& s) { s.gehaltsverzichtOffen = 2; }, true},
        {"salary waiver past its last stage", [](SPraesiSatz& s) { s.gehaltsverzichtOffen = 3; }, false},
        {"line-up advice for the attack", [](SPraesiSatz& s) { s.aufstellungArt = 2; }, true},
        {"line-up advice of no kind", [](SPraesiSatz& s) { s.aufstellungArt = 3; }, false},
    };
    for (const SFall& fall : faelle) {
        SPraesiSatz satz;
        fall.setze(satz);
        const Bytes bytes = satz.Gespeichert();
        CLesestrom strom(bytes);
        user->m_PraesiAktivitaeten.Load(&strom);
        // A refusal shows in the stream's state, so Ok is asked after Load. The staff episode, for
        // instance, loads at 5 and is refused at 6 and at -1.
        EXPECT_EQ(strom.Ok(), fall.geladen) << fall.was;
    }
}

TEST_F(Vertrauensfrage, NothingHisPresidentHasRunningFollowsHimToTheNextClub) {
    struct SFall {
        const char* was;
        void (*oeffne)(SPraesiSatz&);
    };
    // Each is open at the club he leaves; what has happened this season (the flags set above) stays done.
    const SFall faelle[] = {
        {"derby bet", [](SPraesiSatz& s) { s.derbyDatum = 2454400; }},
        {"accepted salary waiver", [](SPraesiSatz& s) { s.gehaltsverzichtOffen = 1; }},
        {"line-up advice", [](SPraesiSatz& s) { s.aufstellungSpieltag = 2454400; }},
        {"player suggestion",
         [](SPraesiSatz& s) {
             s.vorschlagSpieltag = 2454400;
             s.vorschlagSpielerId = 4711;
         }},
        {"staff episode waiting for the answer",
         [](SPraesiSatz& s) {
             // Due date and stage are opened together, and both must be back at 0 afterwards,
             // whichever stage had been reached.
             s.episodeFaellig = 2454400;
             s.episodeStufe = 3;
         }},
        {"staff episode answered",
         [](SPraesiSatz& s) {
             s.episodeFaellig = 2454400;
             s.episodeStufe = 5;
         }},
        {"black money offered",
         [](SPraesiSatz& s) {
             s.schwarzeKasseFaellig = 2454400;
             s.schwarzeKasseStufe = 1;
         }},
        {"black money denied",
         [](SPraesiSatz& s) {
             s.schwarzeKasseFaellig = 2454400;
             s.schwarzeKasseStufe = 3;
         }},
    };
    const Bytes erwartet = SPraesiSatz{}.Gespeichert();
    for (const SFall& fall : faelle) {
        for (const bool entlassen : {true, false}) {
            SPraesiSatz offen;
            fall.oeffne(offen);
            const Bytes gestellt = offen.Gespeichert();
            CLesestrom strom(gestellt);
            user->m_PraesiAktivitaeten.Load(&strom);
            // The record must write back byte for byte, which proves that the matter was open
            // before he left.
            ASSERT_EQ(Gespeichert(user->m_PraesiAktivitaeten), gestellt) << fall.was;
            user->VereinVerlassen(entlassen);
            EXPECT_EQ(Gespeichert(user->m_PraesiAktivitaeten), erwartet) << fall.was << (entlassen ? " dismissed" : "");
            user->SetVereinId(verein->GetId());
        }
    }
}
