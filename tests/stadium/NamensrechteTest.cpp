// The naming rights of a manager's stadium in a world that runs: he looks for a partner, a firm offers, he signs, and
// the next season start gives the stadium the partner's name and books the money.
#include "spielkern/GFTKategorie.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/IStadion.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "support/Managerwelt.h"
#include "support/Vorstand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

class Namensrechte : public TManagerwelt<Namensrechte> {
public:
    /// The club must keep a league for the contract's seasons and the one after, or its manager goes with it: all four
    /// German divisions, and his assistants to train and set up his team. He signs a contract of the shortest term
    /// any offer has, four seasons, which this seed's search brings.
    static void SetUpTestSuite() {
        s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 3, "1");
        s_pWelt->Uebernimm(s_pWelt->BesterVerein(0, CTestwelt::Wahl::Prognose), true);
        s_pWelt->vorstandHaeltZuIhm = true;
    }

    static inline SStadionnameAngebot s_angebot{};
    static inline std::u16string s_alterName;

    /// He keeps his squad together, so that his club stays in its league for the contract's seasons: he turns down
    /// every club that asks for one of his players, and wants to hear of none of them again.
    static bool LehntAnfragenAb(Signal signal, void* daten) {
        if (signal != Signal::Transferanfrage && signal != Signal::TransferanfrageOhneVerhandlung) return false;
        std::int32_t verhandlungId = -1;
        if (CTestwelt::Paket(daten).Pop(verhandlungId))
            s_pWelt->befehle->Sende(Adressat::Verhandlung, verhandlungId, VerhandlungsBefehl::AbbrechenUndAblehnen,
                                    verhandlungId);
        return true;
    }
    /// ... and extends the contracts that would end with the coming season.
    static void VerlaengertAuslaufendeVertraege() {
        ITeam* profis = s_pWelt->Verein() ? s_pWelt->Verein()->GetProfis() : nullptr;
        for (int i = 0; profis && i < profis->GetAnzahlSpieler(); ++i) {
            const ISpieler* spieler = profis->GetSpieler(static_cast<std::uint32_t>(i));
            if (!spieler || !spieler->GetVertrag() || spieler->GetVertrag()->GetLaufzeitTage() > 400) continue;
            const std::array<std::int32_t, 3> verlaengerung{spieler->GetId(), 2, 0};
            s_pWelt->befehle->Sende(Adressat::User, s_pWelt->userId, UserBefehl::VertragVerlaengern, verlaengerung);
        }
    }
};

} // namespace

TEST_F(Namensrechte, ASoldNameIsOfferedSignedAndCarriedFromTheNextSeasonStart) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IStadion* stadion = welt.Verein()->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const std::u16string alterName = stadion->GetName();

    // He takes the shortest option that pays every season: the options run from the shortest to the longest, and only
    // the last is sure to pay yearly. So that the contract's end comes within a few seasons, he signs only an offer
    // whose option runs the shortest term any offer has, and turns the others down; once he has signed, he turns
    // down the rest.
    constexpr std::uint8_t kKuerzesteLaufzeit = 4;
    SStadionnameAngebot angebot;
    int angebote = 0;
    bool unterschrieben = false;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (LehntAnfragenAb(signal, daten)) return true;
        if (signal != Signal::StadionnameAngebot) return false;
        CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
        SStadionnameAngebot neues;
        if (!paket.Pop(neues)) return false;
        ++angebote;
        std::uint8_t wahl = 0;
        while (wahl < 2 && neues.jahresbetrag[wahl] <= 0) ++wahl;
        const bool nimmt = !unterschrieben && neues.jahre[wahl] == kKuerzesteLaufzeit;
        if (nimmt) {
            neues.wahl = wahl;
            angebot = neues;
            unterschrieben = true;
        }
        welt.befehle->Antworte(nimmt ? wahl : SStadionnameAngebot::kAbgelehnt);
        return true;
    };
    // His board sells the name for a manager a year in his job whose team meets its goal.
    ASSERT_NE(welt.User(), nullptr);
    ASSERT_TRUE(ErfuelleVorstandsbedingungen(*welt.User()));
    welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::StadionnamenVerkauf);
    // The search runs for up to ten weeks, from the first Sunday on; each offer comes within six days of its week.
    const bool angeboten = welt.SpieleBis([&] { return unterschrieben; }, 84);
    welt.Antwort = LehntAnfragenAb;
    ASSERT_TRUE(angeboten) << angebote << " offers, none with an option of " << int{kKuerzesteLaufzeit}
                           << " seasons that pays every season";
    const std::uint8_t c = angebot.wahl;
    ASSERT_GT(angebot.jahre[c], 0);
    ASSERT_GT(angebot.jahresbetrag[c], 0);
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
    ASSERT_GT(s_angebot.jahre[s_angebot.wahl], 0) << "the contract was not signed";
    IStadion* stadion = welt.Verein()->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const int saisons = s_angebot.jahre[s_angebot.wahl];
    const auto gebucht = [&] {
        IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();
        return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST,
                                                             GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME)
                     : -1;
    };

    int saisonstarts = 0;
    int verlaengerungen = 0;
    std::vector<std::int64_t> jahresbuchungen;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (LehntAnfragenAb(signal, daten)) return true;
        if (signal == Signal::Saisonstart) {
            VerlaengertAuslaufendeVertraege();
            ++saisonstarts;
            jahresbuchungen.push_back(gebucht());
        }
        if (signal == Signal::StadionnameVerlaengerung) ++verlaengerungen;
        return false; // the world refuses offers and renewals
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return stadion->GetName() == s_alterName; }, 366 * (saisons + 1)));
    // The first start's signal follows the renaming; the name goes back at the end of the contract's last season.
    // Each of its seasons is paid at its start, the first with the one-off amount, into the books of the club that
    // its manager still runs; the renewal is offered once, in the last season.
    const SStadionnameAngebot& a = s_angebot;
    std::vector<std::int64_t> erwartet(static_cast<std::size_t>(saisons), a.jahresbetrag[a.wahl]);
    erwartet[0] += a.einmalbetrag[a.wahl];
    EXPECT_EQ(jahresbuchungen, erwartet);
    EXPECT_EQ(verlaengerungen, 1);

    // The season start after the end books nothing more for it.
    const int bisher = saisonstarts;
    ASSERT_TRUE(welt.SpieleBis([&] { return saisonstarts > bisher; }, 366));
    welt.Antwort = {};
    EXPECT_EQ(stadion->GetName(), s_alterName);
    ASSERT_EQ(welt.Verein()->GetUserId(), welt.userId) << "his club is run by the computer now";
    EXPECT_EQ(gebucht(), 0);
}
