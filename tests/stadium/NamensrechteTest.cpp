// The naming rights of a manager's stadium in a world that runs: he looks for a partner, a firm offers, he signs, and
// the next season start gives the stadium the partner's name and books the money.
#include "spielkern/GFTKategorie.h"
#include "spielkern/IStadion.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class Namensrechte : public TManagerwelt<Namensrechte> {
public:
    static inline SStadionnameAngebot s_angebot{};
    static inline std::u16string s_alterName;
};

} // namespace

TEST_F(Namensrechte, ASoldNameIsOfferedSignedAndCarriedFromTheNextSeasonStart) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IStadion* stadion = welt.Verein()->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const std::u16string alterName = stadion->GetName();

    // He takes the first option, which always has the shortest length (4 or 6 seasons).
    SStadionnameAngebot angebot;
    int angebote = 0;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal != Signal::StadionnameAngebot) return false;
        CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
        if (!paket.Pop(angebot)) return false;
        ++angebote;
        const std::uint8_t wahl = 0;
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
    s_angebot = angebot;
    s_alterName = alterName;
}

// The contract runs its seasons out: the renewal it offers in its last season is refused, the old name comes back at
// that season's end and the season start after it books nothing. This plays several seasons, so it runs only when
// SPIELKERN_NAMENSRECHTE_ENDE is set (the long test label sets it).
TEST_F(Namensrechte, TheOldNameReturnsWhenTheContractsSeasonsAreOver) {
    if (!std::getenv("SPIELKERN_NAMENSRECHTE_ENDE")) GTEST_SKIP() << "plays several seasons";
    CTestwelt& welt = *s_pWelt;
    ASSERT_GT(s_angebot.jahre[0], 0) << "the contract was not signed";
    IStadion* stadion = welt.Verein()->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const int saisons = s_angebot.jahre[0];
    const auto gebucht = [&] {
        IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();
        return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST,
                                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME)
                     : -1;
    };

    int saisonstarts = 0;
    int verlaengerungen = 0;
    std::vector<std::int64_t> jahresbuchungen;
    welt.Antwort = [&](Signal signal, void*) {
        if (signal == Signal::Saisonstart) {
            ++saisonstarts;
            jahresbuchungen.push_back(gebucht());
        }
        if (signal == Signal::StadionnameVerlaengerung) ++verlaengerungen;
        return false; // the world refuses offers and renewals
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return stadion->GetName() == s_alterName; }, 366 * (saisons + 1)));
    // The first start's signal follows the renaming; the name goes back at the end of the contract's last season.
    EXPECT_EQ(saisonstarts, saisons);
    ASSERT_FALSE(jahresbuchungen.empty());
    EXPECT_EQ(jahresbuchungen[0], std::int64_t{s_angebot.einmalbetrag[0]} + s_angebot.jahresbetrag[0]);
    // The club's books are read through its manager's parts (-1 once no manager runs it); a renewal goes only to the
    // manager who runs the club.
    for (std::size_t i = 1; i < jahresbuchungen.size(); ++i)
        if (jahresbuchungen[i] != -1) {
            EXPECT_EQ(jahresbuchungen[i], s_angebot.jahresbetrag[0]);
        }
    EXPECT_LE(verlaengerungen, 1);

    const int bisher = saisonstarts;
    ASSERT_TRUE(welt.SpieleBis([&] { return saisonstarts > bisher; }, 366));
    welt.Antwort = {};
    EXPECT_EQ(stadion->GetName(), s_alterName);
    EXPECT_LE(gebucht(), 0);
}
