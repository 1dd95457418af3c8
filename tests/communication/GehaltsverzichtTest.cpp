// The president's proposal of a salary waiver, three days after the first team went out of a cup while the club is
// in the red, and the manager's answers to his president's money questions.

#include "communication/Praesidentenstand.h"
#include "support/Managerwelt.h"
#include "support/Testwelt.h"

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "foundation/PackedData.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "spielkern/IEMail.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <memory>

#include <array>
#include <vector>

namespace {

/// The manager's world of the test or the suite that runs.
std::unique_ptr<CTestwelt> g_pWelt;

/// A world of its own for each test, from the start of the game.
class Gehaltsverzicht : public testing::Test {
protected:
    void SetUp() override { g_pWelt = NeueManagerwelt(); }
    void TearDown() override { g_pWelt.reset(); }
};

/// A world of its own for each test, from the start of the game.
class Praesidentenfragen : public testing::Test {
protected:
    void SetUp() override { g_pWelt = NeueManagerwelt(); }
    void TearDown() override { g_pWelt.reset(); }
};

/// The computer club of the top division with the lowest finance level that is still in the national cup.
CVerein* SchwaechsterVerein(const CTestwelt& welt) {
    CVerein* schwaechster = nullptr;
    for (std::uint32_t i = 0; i < welt.Logik().GetVereinAnzahl(); ++i) {
        CVerein* verein = Konkret(welt.Logik().GetVerein(static_cast<std::int32_t>(i)));
        const CTeam* team = verein ? Konkret(verein->GetProfis()) : nullptr;
        const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
        const CPokal* pokal = team ? CLand::GetNationalerPokal(team->GetLand(), false) : nullptr;
        if (!liga || liga->GetStufe() != 0 || !verein->IstComputer() || !pokal ||
            pokal->GetAusscheidungsrunde(team->GetId()) != -1)
            continue;
        if (!schwaechster || verein->FinanzStufe() < schwaechster->FinanzStufe()) schwaechster = verein;
    }
    return schwaechster;
}

/// Enters a team's exit from the cup in its current round, as the cup's draw does for the losers.
struct SAusscheiden : CPokal {
    static void Trage(CPokal& pokal, int teamId) { (pokal.*&SAusscheiden::TrageAusscheidenEin)(teamId); }
};

} // namespace

// A top-division club of finance level 4 or 5 answers for the international cup, any other for the national cup, by
// the level as it stands on the day: the books keep the level of the season's start, and a president who has become
// rich since makes the club one of the great.
TEST_F(Gehaltsverzicht, TheCupThePresidentLooksAtFollowsTheClubsFinanceLevelOfTheDay) {
    CTestwelt& welt = *g_pWelt;
    CVerein* verein = SchwaechsterVerein(welt);
    ASSERT_TRUE(verein);
    ASSERT_NE(welt.NeuerManager(*verein, u"Verzicht", u"Test", true), -1);
    CUser* user = static_cast<CUser*>(welt.Logik().GetUser(verein->GetUserId()));
    CTeam* team = Konkret(verein->GetProfis());
    CVereinskapital* kapital = GetFinanzen(verein);
    auto* praesident = dynamic_cast<CPraesident*>(verein->FindAngestellter(AufgabenTyp::Praesident));
    CPokal* pokal = CLand::GetNationalerPokal(team->GetLand(), false);
    ASSERT_TRUE(user && kapital && praesident && pokal);
    const int vermoegen = praesident->GetPrivatvermoegen();
    // The president acts once the season's fixtures are made, and the cup is to begin.
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            return user->m_PraesiAktivitaeten.Aktualisiere() && pokal->GetAktuelleRunde() == 0 &&
                   pokal->GetAusscheidungsrunde(team->GetId()) == -1;
        },
        120));

    // The books take the level of a rich president's club at the season's start; he then loses his fortune.
    praesident->SetPrivatvermoegen(4);
    kapital->InitSaison();
    praesident->SetPrivatvermoegen(vermoegen);
    ASSERT_GE(kapital->GetFinanzStufe(), 4);
    ASSERT_LT(verein->FinanzStufe(), 4);
    ASSERT_FALSE(team->GetIntPokal()) << "a weak club plays in no international cup";

    // Out of the national cup three days ago, with the club in the red and its goals missed.
    SAusscheiden::Trage(*pokal, team->GetId());
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetArt(SpielTyp::Pokal);
    spiel->SetWettbewerbId(pokal->GetId());
    spiel->SetRunde(pokal->GetAusscheidungsrunde(team->GetId()));
    spiel->SetTeam1Id(team->GetId());
    const CTeam* gegner = team->GetLigaObjekt()->GetTeam(0) != team ? team->GetLigaObjekt()->GetTeam(0)
                                                                    : team->GetLigaObjekt()->GetTeam(1);
    spiel->SetTeam2Id(gegner->GetId());
    spiel->SetDatum(welt.Tag() - 3);
    spiel->ErgebnisFestschreiben(true);
    GetSpielberichte().IndexTeams(spiel, 3);
    kapital->SetVermoegen(-1);
    kapital->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, user->GetId(),
                   std::int64_t{4'000'000'000});
    ASSERT_LT(kapital->GetBilanz(FinanzbuchTyp::FB_PROGNOSE), 0);
    team->SetSaisonzielBits(SaisonzielTyp::Meisterschaft);
    ASSERT_TRUE(team->IstImNatPokal());
    ASSERT_FALSE(team->IstSaisonzielErreicht(ZielBereich::Liga, 0, false));
    ASSERT_FALSE(team->IstSaisonzielErreicht(ZielBereich::NationalerPokal, 0, false));

    // The proposal is drawn at 5 in 100 on each run, also while one stands; its signals reach the front end in the
    // hours that follow.
    const auto vorschlaege = [&](int vermoegenDesPraesidenten) {
        praesident->SetPrivatvermoegen(vermoegenDesPraesidenten);
        spiel->SetDatum(welt.Tag() - 3);
        const int vorher = welt.anzahl[Signal::GehaltsverzichtVorschlag];
        for (int lauf = 0; lauf < 200; ++lauf) user->m_PraesiAktivitaeten.TaeglicheEMails();
        welt.Spiele(1);
        return welt.anzahl[Signal::GehaltsverzichtVorschlag] - vorher;
    };
    EXPECT_GT(vorschlaege(vermoegen), 0) << "a club of level " << int{verein->FinanzStufe()} << " and its national cup";
    EXPECT_EQ(praesidentenstand::Lies(user->m_PraesiAktivitaeten, praesidentenstand::kGehaltsverzicht), 2)
        << "the proposal stands until he answers it";
    EXPECT_EQ(vorschlaege(4), 0) << "a club of level 5 has no international cup to answer for";
}

// The squad answers the waiver he agreed to on the president's next round: three greedy, ball-hogging or
// scandal-prone players refuse it and are named; otherwise a glum squad refuses, and a squad in good spirits gives up
// 15 % of its base pay and its point and appearance premiums.
TEST_F(Gehaltsverzicht, TheSquadAnswersTheAgreedWaiverOnTheNextRound) {
    CTestwelt& welt = *g_pWelt;
    CVerein* verein = Konkret(welt.BesterVerein(0, CTestwelt::Wahl::Prognose));
    ASSERT_TRUE(verein);
    ASSERT_NE(welt.NeuerManager(*verein, u"Verzicht", u"Test", true), -1);
    CUser* user = static_cast<CUser*>(welt.Logik().GetUser(verein->GetUserId()));
    CTeam* team = Konkret(verein->GetProfis());
    ASSERT_TRUE(user && team);
    ASSERT_TRUE(welt.SpieleBis([&] { return user->m_PraesiAktivitaeten.Aktualisiere(); }, 120));

    const auto verweigerer = [&] {
        std::vector<int> ids;
        for (const CSpieler* s : team->Spieler())
            if (s->HatEigenschaft(Eigenschaft::Gierig) || s->HatEigenschaft(Eigenschaft::Ballverliebt) ||
                s->HatEigenschaft(Eigenschaft::Skandalnudel))
                ids.push_back(s->GetId());
        return ids;
    };
    ASSERT_LT(verweigerer().size(), 3u) << "the squad as the world made it";
    CSpielerVertrag* zehntausend = nullptr;
    for (CSpieler* s : team->Spieler())
        if ((zehntausend = s->GetAktuellerVertrag())) break;
    ASSERT_TRUE(zehntausend);
    zehntausend->SetGrundgehalt(10001);

    struct SBezuege {
        std::uint32_t grund, punkt, auflauf;
    };
    const auto bezuege = [&] {
        std::vector<SBezuege> alle;
        for (CSpieler* s : team->Spieler())
            if (const CSpielerVertrag* v = s->GetAktuellerVertrag())
                alle.push_back({v->GetGrundgehalt(), v->GetPunktPraemie(), v->GetAuflaufPraemie()});
        return alle;
    };
    const auto letzteMail = [&](const char* key) -> const IEMail* {
        for (int i = user->GetAnzahlEMails() - 1; i >= 0; --i)
            if (const IEMail* mail = user->GetEMail(i); mail && mail->GetKey() == key) return mail;
        return nullptr;
    };
    const auto gekuerzt = [](std::uint32_t wert) {
        return static_cast<std::uint32_t>(static_cast<double>(wert) * static_cast<double>(0.85f));
    };

    struct SFall {
        const char* was;
        int stimmung;
        int zusaetzlicheVerweigerer;
        const char* mail;
        bool gekuerzt;
    };
    const SFall faelle[] = {
        {"a glum squad", 5, 0, "EMAIL_GEHALTSVERZICHT_2", false},
        {"a squad in good spirits", 6, 0, "EMAIL_GEHALTSVERZICHT_3", true},
        {"three who will not give up a penny", 12, 3, "EMAIL_GEHALTSVERZICHT_1", false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        for (CSpieler* s : team->Spieler()) {
            if (static_cast<int>(verweigerer().size()) >= fall.zusaetzlicheVerweigerer) break;
            s->SetEigenschaft(Eigenschaft::Gierig);
        }
        team->SetStimmung(fall.stimmung);
        ASSERT_EQ(team->GetStimmung(), fall.stimmung);
        praesidentenstand::Setze(user->m_PraesiAktivitaeten, praesidentenstand::kGehaltsverzicht, 1);
        const int zehntausendVorher = static_cast<int>(zehntausend->GetGrundgehalt());
        const std::vector<SBezuege> vorher = bezuege();
        const int mailsVorher = user->GetAnzahlEMails();

        user->m_PraesiAktivitaeten.TaeglicheEMails();

        EXPECT_EQ(praesidentenstand::Lies(user->m_PraesiAktivitaeten, praesidentenstand::kGehaltsverzicht), 0);
        ASSERT_GT(user->GetAnzahlEMails(), mailsVorher);
        const IEMail* mail = letzteMail(fall.mail);
        ASSERT_TRUE(mail);
        const std::vector<SEMailParameter>& p = mail->GetParameterListe();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front().m_eTyp, EMailParameterTyp::Nachname) << "his name first";
        if (fall.zusaetzlicheVerweigerer > 0) {
            const std::vector<int> ids = verweigerer();
            ASSERT_GE(ids.size(), 3u);
            ASSERT_GE(p.size(), 4u);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(p[1 + i], (SEMailParameter{EMailParameterTyp::Spieler, ids[i]}));
        }
        const std::vector<SBezuege> danach = bezuege();
        ASSERT_EQ(danach.size(), vorher.size());
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            const SBezuege& v = vorher[i];
            const SBezuege soll =
                fall.gekuerzt ? SBezuege{gekuerzt(v.grund), gekuerzt(v.punkt), gekuerzt(v.auflauf)} : v;
            EXPECT_EQ(danach[i].grund, soll.grund) << i;
            EXPECT_EQ(danach[i].punkt, soll.punkt) << i;
            EXPECT_EQ(danach[i].auflauf, soll.auflauf) << i;
        }
        EXPECT_EQ(zehntausendVorher, 10001);
        EXPECT_EQ(zehntausend->GetGrundgehalt(), fall.gekuerzt ? 8500u : 10001u);
        zehntausend->SetGrundgehalt(10001);
    }
}

// An answer counts only while its question stands: not before it is asked, not a second time, not from another
// manager, and not once it has lapsed. Each would otherwise cut his pay, or cost or win the board's trust, as often as
// it came.
TEST_F(Praesidentenfragen, OnlyAQuestionThatStandsIsAnsweredAndOnlyOnce) {
    CTestwelt& welt = *g_pWelt;
    std::array<CUser*, 2> user{};
    std::array<CVerein*, 2> verein{};
    for (std::size_t i = 0; i < 2; ++i) {
        verein[i] = Konkret(welt.BesterVerein(0, CTestwelt::Wahl::Renommee));
        ASSERT_TRUE(verein[i]);
        ASSERT_NE(welt.NeuerManager(*verein[i], i == 0 ? u"Gefragt" : u"Anders", u"Test"), -1);
        user[i] = static_cast<CUser*>(welt.Logik().GetUser(verein[i]->GetUserId()));
        ASSERT_TRUE(user[i] && user[i]->GetLaufenderVertrag());
    }
    CAngestellte* opposition = verein[0]->FindAngestellter(AufgabenTyp::Oppositionschef);
    ASSERT_TRUE(opposition);
    // The salary waiver is answered once the season's fixtures are made.
    ASSERT_TRUE(welt.SpieleBis(
        [&] { return user[0]->m_PraesiAktivitaeten.Aktualisiere() && user[1]->m_PraesiAktivitaeten.Aktualisiere(); },
        120));

    enum class Frage {
        Gehaltsverzicht,
        SchwarzeKasse
    };
    enum class An {
        Ihn,
        DenAnderen,
        IhnNachDemAbschied,
        IhnNachDemSaisonstart
    };
    struct SFall {
        const char* was;
        Frage frage;
        std::uint8_t
            stand; ///< Waiver: 0 none, 1 agreed, 2 proposed. Black money: 0 none, 1 asked, 2 owned up, 3 denied.
        An an;
        std::int32_t antwort;
        int vertrauen;
        bool gekuerzt;
        bool oppositionGestaerkt;
        std::uint8_t standDanach;
    };
    constexpr Frage G = Frage::Gehaltsverzicht;
    constexpr Frage S = Frage::SchwarzeKasse;
    const SFall faelle[] = {
        {"waiver proposed, he agrees", G, 2, An::Ihn, 1, 53, true, false, 1},
        {"waiver proposed, he refuses", G, 2, An::Ihn, 0, 48, false, false, 0},
        {"no waiver proposed", G, 0, An::Ihn, 1, 50, false, false, 0},
        {"waiver agreed before", G, 1, An::Ihn, 1, 50, false, false, 1},
        {"waiver refused before", G, 0, An::Ihn, 0, 50, false, false, 0},
        {"waiver proposed to him, answered for another manager", G, 2, An::DenAnderen, 1, 50, false, false, 2},
        {"waiver proposed last season", G, 2, An::IhnNachDemSaisonstart, 1, 50, false, false, 0},
        {"waiver proposed at the club he has left", G, 2, An::IhnNachDemAbschied, 1, 50, false, false, 0},
        {"black money asked, he owns up", S, 1, An::Ihn, 1, 44, false, false, 2},
        {"black money asked, he denies", S, 1, An::Ihn, 0, 50, false, true, 3},
        {"nothing asked, he owns up", S, 0, An::Ihn, 1, 50, false, false, 0},
        {"nothing asked, he denies", S, 0, An::Ihn, 0, 50, false, false, 0},
        {"owned up before", S, 2, An::Ihn, 0, 50, false, false, 2},
        {"denied before", S, 3, An::Ihn, 1, 50, false, false, 3},
        {"black money asked of him, answered for another manager", S, 1, An::DenAnderen, 1, 50, false, false, 1},
        {"black money asked at the club he has left", S, 1, An::IhnNachDemAbschied, 1, 50, false, false, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::size_t stelle =
            fall.frage == G ? praesidentenstand::kGehaltsverzicht : praesidentenstand::kSchwarzeKasse;
        std::array<std::int32_t, 2> gehalt{};
        for (std::size_t i = 0; i < 2; ++i) {
            verein[i]->SetVorstandsvertrauen(50);
            gehalt[i] = user[i]->GetLaufenderVertrag()->GetGrundgehalt();
            praesidentenstand::Setze(user[i]->m_PraesiAktivitaeten, praesidentenstand::kGehaltsverzicht, 0);
            praesidentenstand::Setze(user[i]->m_PraesiAktivitaeten, praesidentenstand::kSchwarzeKasse, 0);
        }
        praesidentenstand::Setze(user[0]->m_PraesiAktivitaeten, stelle, fall.stand);
        opposition->SetKompetenzDirekt(40);
        if (fall.an == An::IhnNachDemAbschied) user[0]->m_PraesiAktivitaeten.Verwerfen();
        if (fall.an == An::IhnNachDemSaisonstart) user[0]->m_PraesiAktivitaeten.ResetSaison();

        std::int32_t antwort = fall.antwort;
        welt.befehle->Sende(Adressat::User, user[fall.an == An::DenAnderen ? 1 : 0]->GetId(),
                            fall.frage == G ? UserBefehl::AntwortGehaltsverzicht : UserBefehl::AntwortSchwarzeKasse,
                            antwort);

        // A waiver cuts his pay by 15 %; denying the black money takes the opposition leader half the way to 80.
        const auto gekuerzt = static_cast<std::int32_t>(static_cast<double>(gehalt[0]) * 0.85f);
        EXPECT_EQ(user[0]->GetLaufenderVertrag()->GetGrundgehalt(), fall.gekuerzt ? gekuerzt : gehalt[0]);
        EXPECT_EQ(verein[0]->GetVorstandsvertrauen(), fall.vertrauen);
        EXPECT_EQ(opposition->GetKompetenz(), fall.oppositionGestaerkt ? 60 : 40);
        EXPECT_EQ(praesidentenstand::Lies(user[0]->m_PraesiAktivitaeten, stelle), fall.standDanach);
        EXPECT_EQ(user[1]->GetLaufenderVertrag()->GetGrundgehalt(), gehalt[1]);
        EXPECT_EQ(verein[1]->GetVorstandsvertrauen(), 50);
        EXPECT_EQ(praesidentenstand::Lies(user[1]->m_PraesiAktivitaeten, stelle), 0);
    }
    for (CUser* u : user) {
        praesidentenstand::Setze(u->m_PraesiAktivitaeten, praesidentenstand::kGehaltsverzicht, 0);
        praesidentenstand::Setze(u->m_PraesiAktivitaeten, praesidentenstand::kSchwarzeKasse, 0);
        std::int32_t id = u->GetId();
        welt.befehle->Sende(Adressat::System, 0, LogikBefehl::EntferneManager, id);
    }
}
