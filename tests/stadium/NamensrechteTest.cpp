// The naming rights of a manager's stadium in a world that runs: he looks for a partner, a firm offers, he signs, and
// the next season start gives the stadium the partner's name and books the money.
#include "spielkern/GFTKategorie.h"
#include "spielkern/IStadion.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

namespace {

class Namensrechte : public TManagerwelt<Namensrechte> {};

} // namespace

TEST_F(Namensrechte, ASoldNameIsOfferedSignedAndCarriedFromTheNextSeasonStart) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IStadion* stadion = welt.Verein()->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const std::u16string alterName = stadion->GetName();

    // He takes the option that pays most at once.
    SStadionnameAngebot angebot;
    int angebote = 0;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal != Signal::StadionnameAngebot) return false;
        CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
        if (!paket.Pop(angebot)) return false;
        ++angebote;
        std::uint8_t wahl = 0;
        for (std::uint8_t option = 1; option < 3; ++option)
            if (angebot.einmalbetrag[option] > angebot.einmalbetrag[wahl]) wahl = option;
        angebot.wahl = wahl;
        welt.befehle->Antworte(wahl);
        return true;
    };
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::StadionnamenVerkauf);
    // The search runs for up to ten weeks, from the first Sunday on.
    const bool angeboten = welt.SpieleBis([&] { return angebote > 0; }, 80);
    welt.Antwort = {};
    ASSERT_TRUE(angeboten);
    const std::uint8_t c = angebot.wahl;
    ASSERT_GT(angebot.jahre[c], 0);
    ASSERT_GT(angebot.einmalbetrag[c] + angebot.jahresbetrag[c], 0);
    const std::u16string neuerName(angebot.name.data(), std::ranges::find(angebot.name, u'\0') - angebot.name.begin());
    ASSERT_FALSE(neuerName.empty());
    const IWerbepartner* partner = welt.logik->GetWerbepartner(angebot.partnerId);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(neuerName, partner->GetName());

    // Signed, the stadium keeps its name for the rest of the season.
    welt.Spiele(7);
    EXPECT_EQ(stadion->GetName(), alterName);

    // The season start names it and books the one-off amount with the first year's.
    const auto gebucht = [&] {
        IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();
        return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST,
                                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME)
                     : -1;
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return stadion->GetName() != alterName; }, 365));
    EXPECT_EQ(stadion->GetName(), neuerName);
    EXPECT_EQ(gebucht(), std::int64_t{angebot.einmalbetrag[c]} + angebot.jahresbetrag[c]);
}
