// The president's black-money affair at the start of a German game: the manager's answer, and how the affair ends.

#include "communication/Praesidentenstand.h"
#include "support/Managerwelt.h"
#include "support/Testwelt.h"

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "spielkern/IAngestellter.h"
#include "spielkern/IEMail.h"
#include "spielkern/befehle/UserBefehle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The manager's world of the test or the suite that runs.
std::unique_ptr<CTestwelt> g_pWelt;

/// A world of its own for each test, from the start of the game.
class SchwarzeKasse : public testing::Test {
protected:
    void SetUp() override { g_pWelt = NeueManagerwelt(); }
    void TearDown() override { g_pWelt.reset(); }
};

/// The first mail of that key in his inbox or archive dated on or after that julian day, or null.
const IEMail* MailAb(const CUser& user, const char* key, std::uint32_t tag) {
    for (int archiv = 0; archiv < 2; ++archiv) {
        const int anzahl = archiv ? user.GetAnzahlArchivEMails() : user.GetAnzahlEMails();
        for (int i = 0; i < anzahl; ++i) {
            const IEMail* mail = archiv ? user.GetArchivEMail(i) : user.GetEMail(i);
            if (mail && mail->GetKey() == key && mail->GetDatum().GetJulianisch() >= tag) return mail;
        }
    }
    return nullptr;
}

/// His club; when earlier tests left him without one, a new manager takes the club the forecast puts first.
CVerein* SeinVerein(CTestwelt& welt) {
    if (!welt.User() || !welt.User()->GetVereinObjekt())
        welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true);
    return welt.User() ? welt.User()->GetVereinObjekt() : nullptr;
}

/// The president has asked him about the black money, as on 2 May or 4 November when the club holds some.
void Gefragt(CUser& user) { praesidentenstand::Setze(user.m_PraesiAktivitaeten, praesidentenstand::kSchwarzeKasse, 1); }

bool HatBetrag(const IEMail& mail, std::int64_t betrag) {
    return std::ranges::any_of(mail.GetParameterListe(), [&](const SEMailParameter& p) { return p.m_iWert == betrag; });
}

} // namespace

// Answered at the start of the game, before the season's fixtures are made: the answer takes effect at once, and the
// affair is settled once the president's daily round runs again.
TEST_F(SchwarzeKasse, OwningUpCostsTrustAndTheFineIsNamedWhenItComesOut) {
    CTestwelt& welt = *g_pWelt;
    CVerein* verein = SeinVerein(welt);
    ASSERT_TRUE(verein);
    CUser* user = welt.User();
    verein->SetVorstandsvertrauen(80);
    const std::uint32_t heute = welt.Tag();
    Gefragt(*user);
    std::int32_t antwort = 1;
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::AntwortSchwarzeKasse, antwort);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 74);
    welt.Spiele(1);
    EXPECT_EQ(welt.anzahl[Signal::SchwarzeKasseGestanden], 1);
    const IEMail* gefunden = nullptr;
    ASSERT_TRUE(welt.SpieleBis([&] { return (gefunden = MailAb(*user, "EMAIL_SCHWARZE_KASSE_GEFUNDEN", heute)); }, 90));
    const CTrainerVertrag* vertrag = user->GetLaufenderVertrag();
    ASSERT_TRUE(vertrag);
    // Due after the next Monday but one at the earliest; the fine is 40 % of his salary, and no money moves.
    EXPECT_GT(gefunden->GetDatum().GetJulianisch(), heute + 1);
    EXPECT_TRUE(HatBetrag(*gefunden, static_cast<std::int64_t>(0.4 * vertrag->GetGrundgehalt())));
}

// Denying it strengthens the opposition leader half the way to 80, beyond the 1 to 12 of other staff; later either
// the affair comes to nothing and he gains a quarter of the rest, or the one responsible is found and the board's
// trust falls.
TEST_F(SchwarzeKasse, DenyingItStrengthensTheOppositionAndTheAffairEndsOneWayOrTheOther) {
    CTestwelt& welt = *g_pWelt;
    CVerein* verein = SeinVerein(welt);
    ASSERT_TRUE(verein);
    CUser* user = welt.User();
    const IAngestellter* opposition = verein->FindAngestellter(AufgabenTyp::Oppositionschef);
    ASSERT_TRUE(opposition);
    verein->SetVorstandsvertrauen(75);
    const int vorher = opposition->GetKompetenz();
    const std::uint32_t heute = welt.Tag();
    const int versandetVorher = welt.anzahl[Signal::SchwarzeKasseVersandet];
    Gefragt(*user);
    std::int32_t antwort = 0;
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::AntwortSchwarzeKasse, antwort);
    const int danach = vorher + (80 - vorher) / 2;
    EXPECT_EQ(opposition->GetKompetenz(), danach);
    EXPECT_GT(danach, 12);
    welt.Spiele(1);
    EXPECT_EQ(welt.anzahl[Signal::SchwarzeKasseGeleugnet], 1);
    const IEMail* gefunden = nullptr;
    const auto vorbei = [&] {
        gefunden = MailAb(*user, "EMAIL_SCHWARZE_KASSE_VERANTWORTLICHER_GEFUNDEN", heute);
        return gefunden || welt.anzahl[Signal::SchwarzeKasseVersandet] > versandetVorher;
    };
    ASSERT_TRUE(welt.SpieleBis(vorbei, 90));
    if (gefunden) {
        EXPECT_TRUE(
            HatBetrag(*gefunden, static_cast<std::int64_t>(0.85 * user->GetLaufenderVertrag()->GetGrundgehalt())));
        EXPECT_EQ(verein->GetVorstandsvertrauen(), 58);
    } else {
        EXPECT_EQ(opposition->GetKompetenz(), danach + (80 - danach) / 4);
    }
}

// The answer acts on the board of the club he has now. A club without a first team (here one just registered) is
// still looked up afresh: its own opposition leader is strengthened by a denial, and where it has none, nobody is,
// not the leader of the club the president's round last found.
TEST_F(SchwarzeKasse, TheAnswerActsOnlyOnTheBoardOfHisPresentClub) {
    for (const bool mitOpposition : {false, true}) {
        SCOPED_TRACE(mitOpposition);
        TearDown();
        SetUp();
        CTestwelt& welt = *g_pWelt;
        CVerein* verein = SeinVerein(welt);
        ASSERT_TRUE(verein);
        CUser* user = welt.User();
        const IAngestellter* alter = verein->FindAngestellter(AufgabenTyp::Oppositionschef);
        ASSERT_TRUE(alter);
        // His president finds the board of this club; before the fixtures are made he finds no more.
        user->m_PraesiAktivitaeten.Aktualisiere();
        const int alterVorher = alter->GetKompetenz();

        CVerein* ohneTeam = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        CAngestellte* neuer = nullptr;
        if (mitOpposition) {
            neuer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
            neuer->SetAngestellterTyp(AufgabenTyp::Oppositionschef);
            ohneTeam->AddAngestellten(neuer);
        }
        const int neuerVorher = neuer ? neuer->GetKompetenz() : 0;
        user->SetVereinId(ohneTeam->GetId());
        ASSERT_FALSE(user->GetProfis());
        Gefragt(*user);
        user->m_PraesiAktivitaeten.AntwortSchwarzeKasse(0);

        EXPECT_EQ(alter->GetKompetenz(), alterVorher);
        if (neuer) {
            EXPECT_EQ(neuer->GetKompetenz(), neuerVorher + (80 - neuerVorher) / 2);
        }
        user->SetVereinId(verein->GetId());
    }
}
