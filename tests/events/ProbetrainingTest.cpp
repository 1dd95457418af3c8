#include "events/ScoutingEreignisse.h"
#include "foundation/Random.h"
#include "game/Befehlsrechte.h"
#include "game/EreignisVerwaltung.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

/// A manager's club whose player goes to a trial at a computer club.
struct ProbetrainingTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 7, 18));
        CVerein* const computer = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        computer->SetLandId(land->GetId());
        gastgeber = CTeam::Aus(computer->ErzeugeKader(KaderTyp::Profis));
        spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Sturm);
    }
    void TearDown() override {
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    /// The manager's first team, made on first need.
    CTeam* Profis() {
        if (!profis) profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        return profis;
    }

    /// The events by type that the manager's queue has gained since the event of the serial was made; they are taken
    /// out of it. Every event made since has a serial between the two.
    std::map<EreignisTyp, int> GebuchtSeit(std::int32_t serial) {
        const std::int32_t danach = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
        std::map<EreignisTyp, int> gebucht;
        for (++serial; serial < danach; ++serial) {
            if (const CEreignis* const ereignis = user->FindeEigenesEreignis(serial)) {
                ++gebucht[ereignis->GetTyp()];
                user->RemoveEreignis(serial);
            }
        }
        return gebucht;
    }

    CTeam* gastgeber = nullptr;
    CTeam* profis = nullptr;
    CSpieler* spieler = nullptr;
};

} // namespace

TEST_F(ProbetrainingTest, TheVerdictMailNamesTheManagerThePlayerAndThePresidentByTheirNames) {
    for (std::uint32_t saat : {1u, 2u, 3u, 4u}) {
        GetRandom()->Seed(saat);
        LaufeBeimManager<CEreignisProbetrainingComputer>(user->GetId(), spieler->GetId(), gastgeber->GetId(), true);
    }
    ASSERT_EQ(user->GetAnzahlEMails(), 4);
    for (int i = 0; i < 4; ++i) {
        const IEMail& mail = *user->GetEMail(i);
        std::vector<std::uint32_t> arten;
        for (const SEMailParameter& p : mail.GetParameterListe()) arten.push_back(static_cast<std::uint32_t>(p.m_eTyp));
        // The manager's surname, the player's and then the president's first and last names, the club.
        EXPECT_EQ(arten, (std::vector<std::uint32_t>{5, 4, 5, 4, 5, 3})) << mail.GetKey();
    }
}

// A manager's answer on a trial is taken once, and only when he has been asked: an answer that comes again, or before
// the question, books no further trial.
TEST_F(ProbetrainingTest, AManagersAnswerOnATrialBooksOneTrialOnlyWhenHeWasAsked) {
    const struct {
        bool gefragt;
        int antworten;
        int probetrainings;
    } faelle[] = {{false, 1, 0}, {true, 1, 1}, {true, 2, 1}, {true, 3, 1}};
    Profis()->AddSpieler(spieler, true);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "asked " << fall.gefragt << ", answers " << fall.antworten);
        auto& einladung =
            BeimManager<CEreignisEinladungProbetraining>(*user, Heute(), userId, userId, spieler->GetId());
        if (fall.gefragt) {
            ASSERT_TRUE(einladung.Execute());
        }
        const std::uint32_t ja = 1;
        for (int i = 0; i < fall.antworten; ++i) einladung.VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
        EXPECT_EQ(GebuchtSeit(einladung.GetSerial())[EreignisTyp::ProbetrainingComputer], fall.probetrainings);
        if (fall.gefragt) {
            EXPECT_FALSE(einladung.Execute()) << "the answer ends the question";
        }
        user->m_Ereignisse.EntferneEreignis(&einladung);
    }
}

// A manager's weekly chain, in which computer clubs may ask for his players, goes on from week to week; a question on
// another manager's invitation, whether answered or not, ends there and adds no second chain.
TEST_F(ProbetrainingTest, OnlyTheWeeklyChainOfComputerClubsQuestionsGoesOnToTheNextWeek) {
    const struct {
        std::int32_t einladerId;
        bool gefragt;
        bool weiter;
    } faelle[] = {{-1, false, true}, {userId, false, false}, {userId, true, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "inviter " << fall.einladerId << ", asked " << fall.gefragt);
        auto& einladung = BeimManager<CEreignisEinladungProbetraining>(*user, Heute(), userId, fall.einladerId,
                                                                       fall.einladerId == -1 ? -1 : spieler->GetId());
        if (fall.gefragt) {
            ASSERT_TRUE(einladung.Execute());
            const std::uint32_t nein = 0;
            einladung.VerarbeiteAntwort(CBefehlsDaten(&nein, sizeof nein));
        }
        const std::unique_ptr<CEreignis> folge = einladung.GetFolgeEreignis();
        EXPECT_EQ(folge != nullptr, fall.weiter);
        if (folge) {
            EXPECT_GT(folge->GetDatum(), Heute());
        }
        user->m_Ereignisse.EntferneEreignis(&einladung);
    }
}

// A player is away at a trial from its booking until its day: then he is back, also when the club that was to hold it
// is gone, as when the manager who invited him has lost his club.
TEST_F(ProbetrainingTest, APlayerIsBackFromHisTrialOnItsDayWhetherOrNotItsClubIsLeft) {
    const struct {
        const char* fall;
        std::int32_t teamId;
        bool beimComputer;
    } faelle[] = {{"at the computer club", gastgeber->GetId(), true},
                  {"at the manager's team", gastgeber->GetId(), false},
                  {"no team left", -1, false},
                  {"no team left, at a computer club", -1, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        GetRandom()->Seed(1);
        spieler->SetAbwesenheit(Anwesenheit::Probetraining);
        if (fall.teamId != -1) gastgeber->AddProbetrainingSpieler(spieler->GetId());
        ASSERT_FALSE(spieler->PruefeAnwesenheit(Anwesenheit::Verfuegbar));
        EXPECT_FALSE(
            LaufeBeimManager<CEreignisProbetrainingComputer>(userId, spieler->GetId(), fall.teamId, fall.beimComputer));
        EXPECT_FALSE(spieler->PruefeAnwesenheit(Anwesenheit::Probetraining));
        EXPECT_TRUE(std::ranges::find(gastgeber->GetProbetrainingSpieler(), spieler->GetId()) ==
                    gastgeber->GetProbetrainingSpieler().end());
    }
}

// The question whether a player may go to a trial is put to his manager: only he may answer it.
TEST_F(ProbetrainingTest, OnlyTheAskedManagerMayAnswerOnATrial) {
    auto& einladung =
        BeimManager<CEreignisEinladungProbetraining>(*user, Heute(), userId, userId + 1, spieler->GetId());
    ASSERT_TRUE(einladung.Execute());
    g_aktuellesEreignis = &einladung;
    EXPECT_TRUE(DarfBefehlGeben(userId, Adressat::Antwort, -1, UINT32_MAX, {}));
    EXPECT_FALSE(DarfBefehlGeben(userId + 1, Adressat::Antwort, -1, UINT32_MAX, {}));
    g_aktuellesEreignis = nullptr;
    user->m_Ereignisse.EntferneEreignis(&einladung);
}

// A manager's calendar is emptied before the day of a trial in it, as when he is dismissed, leaves for another club
// or leaves the game: the trial does not take place, and the player whom it kept away is back, off the trials of the
// club that was to hold it, whether he is the manager's own player at a computer club's trial or another club's at
// the manager's team.
TEST_F(ProbetrainingTest, ATrialInACalendarThatIsEmptiedReleasesItsPlayer) {
    const auto entlassen = [this] {
        user->Rausschmiss(false);
        // The dismissal that it queued leaves with the case.
        CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
        while (const CEreignis* rausschmiss =
                   ereignisse.FindeEreignis([](const CEreignis& e) { return e.GetTyp() == EreignisTyp::Rausschmiss; }))
            ereignisse.EntferneEreignisMitSerial(rausschmiss->GetSerial());
        user->m_bRausschmissLaeuft = false;
    };
    // Taken out of the world as a manager who leaves a networked game is: last, since he is gone then.
    const auto verlassen = [this] { CLogik::EntferneAngestellten(userId); };
    // Leaving for another club, as an accepted job offer has him do.
    const auto wechseln = [this] { user->VereinVerlassen(false); };
    const struct {
        const char* fall;
        std::function<void()> leere;
        bool beimComputer;
    } faelle[] = {{"dismissed, at a computer club", entlassen, true},
                  {"dismissed, at the manager's team", entlassen, false},
                  {"left for another club, at a computer club", wechseln, true},
                  {"left for another club, at the manager's team", wechseln, false},
                  {"left the game", verlassen, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        spieler->SetAbwesenheit(Anwesenheit::Probetraining);
        gastgeber->AddProbetrainingSpieler(spieler->GetId());
        user->Plane<CEreignisProbetrainingComputer>(Heute() + 5, userId, spieler->GetId(), gastgeber->GetId(),
                                                    fall.beimComputer);
        fall.leere();
        EXPECT_FALSE(spieler->PruefeAnwesenheit(Anwesenheit::Probetraining));
        EXPECT_TRUE(std::ranges::find(gastgeber->GetProbetrainingSpieler(), spieler->GetId()) ==
                    gastgeber->GetProbetrainingSpieler().end());
    }
}

// A manager answers for the players of his club as they stand when he answers, and a club for itself only while no
// manager runs it: his yes for a player who has left his club since the question sends nobody to a trial, and a club
// that a manager has taken over since the player's consent puts the question to him instead of letting him go.
TEST_F(ProbetrainingTest, OnlyTheClubThatThePlayerPlaysForLetsHimGoToATrial) {
    const struct {
        const char* fall;
        bool beimManager; // he plays for the manager's club when the answer comes
        bool vereinFragt; // the club's consent, not the manager's answer
        int probetrainings;
        int fragen;
    } faelle[] = {{"the manager's player, yes", true, false, 1, 0},
                  {"left the manager's club, yes", false, false, 0, 0},
                  {"a computer club's player, consent", false, true, 1, 0},
                  {"his club now the manager's, consent", true, true, 0, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Profis()->RemoveSpieler(spieler, true);
        gastgeber->RemoveSpieler(spieler, true);
        spieler->LoescheAbwesenheit(Anwesenheit::Probetraining);
        std::int32_t serial = -1;
        if (fall.vereinFragt) {
            (fall.beimManager ? Profis() : gastgeber)->AddSpieler(spieler, true);
            auto& zustimmung =
                BeimManager<CEreignisProbetrainingVereinZustimmung>(*user, Heute(), userId, spieler->GetId());
            serial = zustimmung.GetSerial();
            EXPECT_FALSE(zustimmung.Execute());
        } else {
            Profis()->AddSpieler(spieler, true);
            auto& einladung =
                BeimManager<CEreignisEinladungProbetraining>(*user, Heute(), userId, userId, spieler->GetId());
            serial = einladung.GetSerial();
            ASSERT_TRUE(einladung.Execute());
            if (!fall.beimManager) {
                Profis()->RemoveSpieler(spieler, true);
                gastgeber->AddSpieler(spieler, true);
            }
            const std::uint32_t ja = 1;
            einladung.VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
        }
        user->RemoveEreignis(serial);
        std::map<EreignisTyp, int> gebucht = GebuchtSeit(serial);
        EXPECT_EQ(gebucht[EreignisTyp::ProbetrainingComputer], fall.probetrainings);
        EXPECT_EQ(gebucht[EreignisTyp::EinladungProbetraining], fall.fragen);
        EXPECT_EQ(spieler->PruefeAnwesenheit(Anwesenheit::Probetraining), fall.probetrainings == 1);
    }
}

// When one manager invites another's player and the other lets him go, the trial is the inviting manager's, as when a
// computer club lets its player come: it stands in his calendar, at his first team, and he pays for it and reads its
// report; the player's own club pays nothing and learns nothing of its own player.
TEST_F(ProbetrainingTest, ATrialBetweenTwoManagersIsTheInvitingManagers) {
    SManagerverein seiner;
    seiner.Erzeuge(Heute());
    CTeam::Aus(seiner.verein->ErzeugeKader(KaderTyp::Profis))->AddSpieler(spieler, true);
    Profis();
    auto& einladung =
        BeimManager<CEreignisEinladungProbetraining>(*seiner.user, Heute(), seiner.userId, userId, spieler->GetId());
    ASSERT_TRUE(einladung.Execute());
    const std::uint32_t ja = 1;
    einladung.VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));

    const std::int32_t danach = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
    std::vector<CEreignis*> beimEinlader;
    int beimGefragten = 0;
    for (std::int32_t serial = einladung.GetSerial() + 1; serial < danach; ++serial) {
        if (CEreignis* ereignis = user->FindeEigenesEreignis(serial)) beimEinlader.push_back(ereignis);
        beimGefragten += seiner.user->FindeEigenesEreignis(serial) != nullptr;
    }
    EXPECT_EQ(beimGefragten, 0);
    ASSERT_EQ(beimEinlader.size(), 1u);
    ASSERT_EQ(beimEinlader[0]->GetTyp(), EreignisTyp::ProbetrainingComputer);
    const std::int64_t kasseVorher = seiner.teile->GetFinanzen().GetKontostand();
    const std::int64_t eigeneKasseVorher = teile->GetFinanzen().GetKontostand();
    EXPECT_FALSE(beimEinlader[0]->Execute());
    // The lowest fee, halved outside the top division: his first team plays in no league.
    EXPECT_EQ(teile->GetFinanzen().GetKontostand(), eigeneKasseVorher - 1000);
    ASSERT_EQ(teile->GetProbetrainingsberichte().size(), 1u);
    EXPECT_EQ(teile->GetProbetrainingsberichte()[0].m_iSpielerId, spieler->GetId());
    EXPECT_TRUE(seiner.teile->GetProbetrainingsberichte().empty());
    EXPECT_EQ(seiner.teile->GetFinanzen().GetKontostand(), kasseVorher);
    EntferneUserId(seiner.userId);
}

// A trial names its player by his ID. A number that the registry takes for a place among the players names whoever
// stands there, and another once the registry has changed: the trial would flag one player as away and bring another
// back, so that the first stayed away from his club for good. Such a number invites nobody and books nothing.
TEST_F(ProbetrainingTest, ATrialNamesItsPlayerByHisIdNeverByHisPlaceAmongThePlayers) {
    gastgeber->AddSpieler(spieler, true);
    Profis();
    const std::int32_t platz = 0;
    ASSERT_EQ(Finde<CSpieler>(platz), spieler) << "the registry no longer reads a small number as a place";

    const std::int32_t vorher = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
    user->BucheProbetraining(platz);
    EXPECT_TRUE(GebuchtSeit(vorher).empty()) << "the manager's invitation";
    EXPECT_TRUE(Profis()->GetListe86().empty()) << "the manager's invitation";

    const struct {
        const char* schritt;
        std::function<bool()> laufe;
    } schritte[] = {
        {"the player's consent",
         [&] { return LaufeBeimManager<CEreignisProbetrainingSpielerZustimmung>(userId, platz, -1); }},
        {"his club's consent", [&] { return LaufeBeimManager<CEreignisProbetrainingVereinZustimmung>(userId, platz); }},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.schritt);
        const std::int32_t serial = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
        EXPECT_FALSE(schritt.laufe());
        EXPECT_TRUE(GebuchtSeit(serial).empty());
        EXPECT_FALSE(spieler->PruefeAnwesenheit(Anwesenheit::Probetraining));
        EXPECT_TRUE(Profis()->GetProbetrainingSpieler().empty());
    }
}

// The invited player answers on the coming Wednesday, or on the day itself when it is a Wednesday, at the hour of the
// invitation.
TEST_F(ProbetrainingTest, TheInvitedPlayerAnswersOnTheComingWednesdayAtTheHourOfTheInvitation) {
    gastgeber->AddSpieler(spieler, true);
    Profis();
    const struct {
        CDatum heute;
        CDatum antwort;
    } faelle[] = {
        {CDatum(2007, 9, 7, 18), CDatum(2007, 9, 12, 18)},  // a Friday
        {CDatum(2007, 9, 10, 9), CDatum(2007, 9, 12, 9)},   // a Monday
        {CDatum(2007, 9, 12, 14), CDatum(2007, 9, 12, 14)}, // a Wednesday
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.heute.GetJulianisch());
        GetLogik()->SetDatum(fall.heute);
        const std::int32_t vorher = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
        user->BucheProbetraining(spieler->GetId());
        const std::int32_t danach = CEreignisScouting(Heute(), -1, ScoutingTakt::Taeglich).GetSerial();
        const CEreignis* einladung = nullptr;
        for (std::int32_t serial = vorher + 1; serial < danach && !einladung; ++serial)
            einladung = user->FindeEigenesEreignis(serial);
        ASSERT_NE(einladung, nullptr);
        EXPECT_EQ(einladung->GetTyp(), EreignisTyp::ProbetrainingSpielerZustimmung);
        EXPECT_EQ(einladung->GetDatum().GetJulianisch(), fall.antwort.GetJulianisch());
        EXPECT_EQ(einladung->GetDatum().GetOrdnung(), fall.antwort.GetOrdnung());
        GebuchtSeit(vorher);
    }
}
