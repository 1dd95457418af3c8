// The president's verdict at the season's halfway point: whether the budgets were kept decides between the mails.

#include "communication/EMailSpam.h"
#include "economy/Vereinskapital.h"
#include "foundation/Verwaltung.h"
#include "people/Angestellte.h"
#include "spielkern/IEMail.h"
#include "support/Managerverein.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// A manager's club with a president, a co-trainer and a first team in a league; every budget 0 and nothing spent.
struct Zwischenbilanz : testing::Test {
    void SetUp() override {
        welt.Erzeuge(CDatum(2006, 12, 2));
        CTeam* team = static_cast<CTeam*>(welt.verein->ErzeugeKader(KaderTyp::Profis));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->AddTeam(team);
        for (AufgabenTyp typ : {AufgabenTyp::Praesident, AufgabenTyp::Cotrainer})
            welt.verein->AddAngestellten(ErzeugeAngestellten(typ, nullptr, 6));
        welt.user->m_EMailSpam.SetUser(welt.user);
    }
    void TearDown() override {
        Verwaltung<CKader>().Clear();
        Verwaltung<CLiga>().Clear();
        welt.Abbauen();
    }

    CVereinskapital& Finanzen() { return welt.teile->GetFinanzen(); }
    /// The variant of the mid-season mail that the president sends now.
    int Variante() {
        const int vorher = welt.user->GetAnzahlEMails();
        welt.user->m_EMailSpam.Bergfest();
        EXPECT_EQ(welt.user->GetAnzahlEMails(), vorher + 1);
        const std::string key = welt.user->GetEMail(welt.user->GetAnzahlEMails() - 1)->GetKey();
        EXPECT_EQ(key.rfind("EMAIL_BERGFEST_", 0), 0u) << key;
        return key.back() - '0';
    }

    SManagerverein welt;
    CLiga* liga = nullptr;
};

} // namespace

// The salary budget is planned from the professionals' and the amateurs' pay, so the professionals' fixed salaries
// expected for the season count against it: spending beyond it gives one of the mails 5 to 7, whatever the trust.
TEST_F(Zwischenbilanz, TheProfessionalsPayBeyondTheSalaryBudgetIsAnOverspend) {
    const int id = welt.user->GetId();
    welt.verein->SetVorstandsvertrauen(90);
    EXPECT_LE(Variante(), 4) << "nothing spent, nothing planned";

    Finanzen().Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, id, 1000);
    Finanzen().SetBudgetGehalt(999);
    EXPECT_GE(Variante(), 5) << "one more than planned";

    Finanzen().SetBudgetGehalt(1000);
    EXPECT_LE(Variante(), 4) << "exactly as planned";

    Finanzen().Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SPIELERGEHAELTER_AMA_FESTGEHALT, id, 1);
    EXPECT_GE(Variante(), 5) << "the amateurs' pay counts as well";
}
