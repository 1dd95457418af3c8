// The fireman's letter among the rare mails: its player is drawn from the first team, and the draw is made whether
// the squad has anybody to name or not.

#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "support/Testwelt.h"

#include "clubs/Verein.h"
#include "communication/EMailSpam.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/IEMail.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

bool HatFeuerwehrmann(const CUser& user, int ab) {
    for (int i = ab; i < user.GetAnzahlEMails(); ++i) {
        if (user.GetEMail(i)->GetKey() == "EMAIL_FEUERWEHRMANN") return true;
    }
    return false;
}

void LoescheNeue(CUser& user, int ab) {
    while (user.GetAnzahlEMails() > ab) user.LoescheEMail(static_cast<const CEMail*>(user.GetEMail(ab)));
}

} // namespace

// The week in which the fireman writes to a manager whose squad is full is played again with his first team emptied:
// the record and the generator stand as they stood before that week. The letter is not written, and what is drawn
// that week falls short of the full squad's week by the letter's own draw alone.
TEST(Feuerwehrmann, TheSquadPositionIsDrawnAlsoWhenTheFirstTeamIsEmpty) {
    std::unique_ptr<CTestwelt> welt = NeueManagerwelt();
    if (!welt->User() || !welt->User()->GetVereinObjekt())
        welt->Uebernimm(welt->BesterVerein(0, CTestwelt::Wahl::Prognose), true);
    CUser* user = welt->User();
    ASSERT_TRUE(user && user->GetProfis());
    CTeam* team = user->GetProfis();
    ASSERT_FALSE(team->Spieler().empty());
    // The rare mails come from the second season on.
    GetLogik()->SetErsteSaison(false);
    const CRandom generator = *GetRandom();
    GetRandom()->Seed(1);

    const int vorher = user->GetAnzahlEMails();
    CEMailSpam spam;
    spam.SetUser(user);
    Bytes record;
    CRandom davor;
    bool geschrieben = false;
    for (int woche = 0; woche < 40000 && !geschrieben; ++woche) {
        // Every week in a season of its own, so that two rare mails a season do not stop the attempts.
        spam.ResetSaison();
        record = Gespeichert(spam);
        davor = *GetRandom();
        spam.WoechentlicheEMails();
        geschrieben = HatFeuerwehrmann(*user, vorher);
        LoescheNeue(*user, vorher);
    }
    ASSERT_TRUE(geschrieben);
    const CRandom voll = *GetRandom();

    for (CSpieler* spieler : team->Spieler()) team->RemoveSpieler(spieler, true);
    ASSERT_TRUE(team->Spieler().empty());
    CEMailSpam leer;
    leer.SetUser(user);
    CLesestrom strom(record);
    leer.Load(&strom);
    *GetRandom() = davor;
    leer.WoechentlicheEMails();
    EXPECT_FALSE(HatFeuerwehrmann(*user, vorher));
    LoescheNeue(*user, vorher);
    GetRandom()->Rand(); // the marker of the letter that the full squad got
    EXPECT_EQ(GetRandom()->GetPosition(), voll.GetPosition());

    *GetRandom() = generator;
    GetLogik()->SetErsteSaison(true);
}
