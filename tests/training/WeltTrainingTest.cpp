// Training in a German world that really runs: the computer teams' week, a manager's own plan, and two training
// camps, one long enough to work and one too short.

#include "cups/Pokal.h"
#include "support/Testwelt.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Trainingslager.h"

#include "spielkern/GFTKategorie.h"
#include "spielkern/IEMail.h"
#include "spielkern/ILiga.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainingslager.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/IWochentrainingsplan.h"
#include "spielkern/SpielerTypen.h"
#include "spielkern/befehle/TeamBefehle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

struct SWelt {
    CTestwelt welt{{kDeutschland}, 3, "7", CTestwelt::Fragen::Offen};
    std::int32_t userId = -1;
    IVerein* verein = nullptr;

    static inline std::unique_ptr<SWelt> s_pWelt;
    static SWelt& Get() { return *s_pWelt; }

    SWelt() {
        if (!welt.bereit) return;
        ILogik& logik = welt.Logik();
        for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !verein; ++i) {
            IVerein* kandidat = logik.GetVerein(static_cast<std::int32_t>(i));
            if (kandidat && kandidat->IstComputer() && kandidat->GetProfis() && kandidat->GetProfis()->GetLiga()) {
                userId = welt.NeuerManager(*kandidat, u"Seeler");
                verein = kandidat;
            }
        }
    }

    IUser* User() const { return welt.Logik().GetUser(userId); }

    /// The next Monday from today on, at midnight.
    CDatum NaechsterMontag() const {
        CDatum tag = *welt.Logik().GetDatum();
        do tag += 1;
        while (tag.GetWochentagIndex() != 0);
        return CDatum(tag.GetJahr(), tag.GetMonat(), tag.GetTag());
    }

    int Mails(const char* key) const {
        int n = 0;
        for (int i = 0; i < User()->GetAnzahlEMails(); ++i) n += User()->GetEMail(i)->GetKey() == key;
        return n;
    }

    /// Skill with progress, summed over the squad's field players.
    static float Summe(const ITeam& team, std::int32_t faehigkeit) {
        float summe = 0;
        for (int i = 0; i < team.GetAnzahlSpieler(); ++i) {
            const ISpieler* spieler = team.GetSpieler(static_cast<std::uint32_t>(i));
            if (spieler->GetMannschaftsteil() != MannschaftsteilTyp::Torwart)
                summe += spieler->GetFaehigkeitMitFortschritt(faehigkeit);
        }
        return summe;
    }
};

/// A world of its own for each test, from the first day on.
class WeltTraining : public testing::Test {
protected:
    void SetUp() override { SWelt::s_pWelt = std::make_unique<SWelt>(); }
    void TearDown() override { SWelt::s_pWelt.reset(); }
};

} // namespace

// The world starts on a Saturday: the camps and the plan are for the weeks ahead, the computer teams train at the
// first week change.
TEST_F(WeltTraining, AManagersCampsAndPlanAndTheComputerTeamsWeek) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ASSERT_NE(w.User(), nullptr);
    ILogik& logik = w.welt.Logik();
    IBefehlsHandler& befehle = w.welt.Befehle();
    ITeam& team = *w.verein->GetProfis();
    const CDatum montag = w.NaechsterMontag();
    const int woche = montag.GetKalenderwoche();

    // The camp whose condition effect is the largest, for seven days from Monday; in the week after, a stay of four
    // days at the same place.
    std::uint32_t angebot = logik.GetListenAnzahl();
    double erwartet = 0;
    for (std::uint32_t i = 0; i < logik.GetListenAnzahl(); ++i) {
        const auto* lager = static_cast<const CTrainingslager*>(logik.GetListenEintrag(i));
        for (const STrainingslagerEffekt& effekt : lager->GetEffekte())
            if (effekt.m_eCode == STrainingslagerEffekt::Code::Kondition &&
                effekt.m_u32Chance * effekt.m_iModifikator / 100.0 > erwartet) {
                angebot = i;
                erwartet = effekt.m_u32Chance * effekt.m_iModifikator / 100.0;
            }
    }
    ASSERT_LT(angebot, logik.GetListenAnzahl()) << "no camp raises the condition";
    const auto kondition = [&team] {
        int summe = 0;
        for (int i = 0; i < team.GetAnzahlSpieler(); ++i)
            summe += team.GetSpieler(static_cast<std::uint32_t>(i))->GetKondition();
        return summe;
    };
    const auto gebucht = [&] {
        return w.verein->GetVereinsbestandteileUser()->GetVereinskapital()->GetBetrag(
            FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER);
    };
    const std::int64_t kostenVorher = gebucht();
    const STrainingslagerBefehl lang{static_cast<std::int32_t>(angebot), montag, montag + 7};
    befehle.Sende(Adressat::Team, team.GetId(), TeamBefehl::BucheTrainingslager, lang);
    const std::int64_t kostenLang = gebucht();
    EXPECT_GT(kostenLang, kostenVorher);
    const STrainingslagerBefehl kurz{static_cast<std::int32_t>(angebot), montag + 14, montag + 18};
    befehle.Sende(Adressat::Team, team.GetId(), TeamBefehl::BucheTrainingslager, kurz);
    EXPECT_GT(gebucht(), kostenLang);
    EXPECT_EQ(w.Mails("EMAIL_TRAININGSLAGER_BUCHUNG"), 2);

    // The computer teams' first week: every league team has a plan for the new week, and fresher or tireder players.
    std::map<std::int32_t, float> frischeVorher;
    std::vector<ITeam*> computerteams;
    for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i) {
        ITeam* kandidat = logik.GetKader(static_cast<std::int32_t>(i));
        if (kandidat && kandidat->GetVerein() && kandidat->GetVerein()->IstComputer() && kandidat->GetLiga()) {
            computerteams.push_back(kandidat);
            frischeVorher[kandidat->GetId()] = kandidat->GetDurchschnittFrische(true);
        }
    }
    ASSERT_GT(computerteams.size(), 50u);
    w.welt.Bis(montag.GetJulianisch());
    int ohnePlan = 0, unveraendert = 0;
    for (ITeam* computerteam : computerteams) {
        ohnePlan += computerteam->FindTrainingsplan(static_cast<std::uint8_t>(woche)) == nullptr;
        unveraendert += computerteam->GetDurchschnittFrische(true) == frischeVorher[computerteam->GetId()];
    }
    EXPECT_EQ(ohnePlan, 0);
    EXPECT_EQ(unveraendert, 0);

    // The week after the long camp, his own plan: heading in the mornings and afternoons from Monday to Friday.
    const CDatum planmontag = montag + 7;
    const auto planwoche = static_cast<std::uint8_t>(planmontag.GetKalenderwoche());
    befehle.Sende(Adressat::Team, team.GetId(), TeamBefehl::NeuerTrainingsplan, planwoche);
    IWochentrainingsplan* plan = team.FindTrainingsplan(planwoche);
    ASSERT_NE(plan, nullptr);
    for (int tag = 0; tag < 5; ++tag)
        for (int einheit = 0; einheit < 2; ++einheit) plan->GetEinheit(tag, einheit) = TrainingsTyp::Kopfball;

    // The long camp: it begins with a mail and ends with one, and its effect on the condition comes at its end.
    w.welt.Bis(montag.GetJulianisch() + 1);
    EXPECT_EQ(w.Mails("EMAIL_TRAININGSLAGER_BEGINN"), 1);
    w.welt.Bis(lang.m_Ende.GetJulianisch());
    const int konditionLang = kondition();
    w.welt.Bis(lang.m_Ende.GetJulianisch() + 1, [&] { return w.Mails("EMAIL_TRAININGSLAGER_ENDE") == 1; });
    EXPECT_EQ(w.Mails("EMAIL_TRAININGSLAGER_ENDE"), 1);
    const int gewinnLang = kondition() - konditionLang;

    // The plan's week: the heading of the field players comes on more than an untrained skill.
    const float kopfball = SWelt::Summe(team, Faehigkeit::Kopfball);
    const float schusskraft = SWelt::Summe(team, Faehigkeit::Schusskraft);
    w.welt.Bis(planmontag.GetJulianisch() + 5);
    const float kopfballGewinn = SWelt::Summe(team, Faehigkeit::Kopfball) - kopfball;
    const float andererGewinn = SWelt::Summe(team, Faehigkeit::Schusskraft) - schusskraft;
    std::printf("heading +%.2f, shooting power %+.2f over the squad in the week of the plan\n", kopfballGewinn,
                andererGewinn);
    EXPECT_GT(kopfballGewinn, andererGewinn + 1.0f);

    // The short camp mails its start and end, but four days change nothing at the end.
    w.welt.Bis(kurz.m_Ende.GetJulianisch());
    const int konditionKurz = kondition();
    w.welt.Bis(kurz.m_Ende.GetJulianisch() + 1, [&] { return w.Mails("EMAIL_TRAININGSLAGER_ENDE") == 2; });
    EXPECT_EQ(w.Mails("EMAIL_TRAININGSLAGER_BEGINN"), 2);
    EXPECT_EQ(w.Mails("EMAIL_TRAININGSLAGER_ENDE"), 2);
    const int gewinnKurz = kondition() - konditionKurz;
    std::printf("condition at the end of the long stay %+d (expected about %+.0f), of the short one %+d\n", gewinnLang,
                erwartet * team.GetAnzahlSpieler(), gewinnKurz);
    EXPECT_GT(gewinnLang, erwartet * team.GetAnzahlSpieler() / 2);
    EXPECT_EQ(gewinnKurz, 0);
}

// A team outside the leagues loses five of its week's fitness base for each competition that lists it; the week's
// change counts them from one table for all teams.
TEST_F(WeltTraining, TheWeekCountsTheCompetitionsOfEveryTeamOutsideTheLeagues) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    // The competitions list their teams in the season's first weeks.
    const auto einerGelistet = [] {
        for (CKader* kader : Verwaltung<CKader>())
            if (const CTeam* team = CTeam::Aus(kader); team && !team->GetLigaObjekt())
                for (const CPokal* pokal : Verwaltung<CPokal>())
                    if (pokal->IstTeilnehmer(team->GetId())) return true;
        return false;
    };
    w.welt.SpieleBis(einerGelistet, 60);
    CTraining training;
    int teams = 0, gelistet = 0;
    for (CKader* kader : Verwaltung<CKader>()) {
        const CTeam* team = CTeam::Aus(kader);
        if (!team || team->GetLigaObjekt()) continue;
        int erwartet = 0;
        for (const CPokal* pokal : Verwaltung<CPokal>()) erwartet += pokal->IstTeilnehmer(team->GetId());
        EXPECT_EQ(training.ZaehlePokalteilnahmen(*team), erwartet) << team->GetId();
        ++teams;
        gelistet += erwartet > 0;
    }
    std::printf("%d teams outside the leagues, %d of them in a competition\n", teams, gelistet);
    EXPECT_GT(teams, 100);
    EXPECT_GT(gelistet, 0);
}
