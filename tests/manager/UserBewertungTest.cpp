#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

namespace {

struct UserBewertungTest : testing::Test, SManagerverein {
    void SetUp() override { Erzeuge(CDatum(2007, 9, 3)); }
    void TearDown() override {
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
};

} // namespace

// The banks lend what the new stadium still costs beyond the grant and 80 % of the cash, as annuities paid monthly.
TEST_F(UserBewertungTest, TheBanksOfferThreeAnnuitiesForWhatTheNewStadiumStillCosts) {
    ASSERT_EQ(verein->GetVereinskapital(), 0);
    user->m_iStadionneubauKosten = 1'500'000;
    user->m_uiStadionneubauZuschuss = 300'000;
    std::vector<SKreditangebot> angebote;
    user->GetKreditangebote(angebote);
    ASSERT_EQ(angebote.size(), 3u);
    struct SErwartet {
        int jahre, zins;
        float rate;
    };
    const SErwartet erwartet[] = {{5, 60, 23'739.0f}, {10, 70, 14'237.0f}, {20, 75, 9'809.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(angebote[i].m_fBetrag, 1'200'000.0f);
        EXPECT_EQ(angebote[i].m_u8Jahre, erwartet[i].jahre);
        EXPECT_EQ(angebote[i].m_u8ZinsPromille, erwartet[i].zins);
        EXPECT_EQ(angebote[i].m_fMonatsrate, erwartet[i].rate);
    }
}

// The image is the first rule that applies: a job taken less than 366 days ago comes before the rescue flag, and the
// rescue flag before a board without confidence.
TEST_F(UserBewertungTest, TheImageIsTheFirstRuleThatApplies) {
    CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    ASSERT_NE(user->GetProfis(), nullptr);
    verein->SetVorstandsvertrauen(59);
    user->SetAngestelltSeit(Heute().GetJulianisch() - 365);
    user->m_bKlassenerhalt = true;
    EXPECT_EQ(user->BestimmeImage(), 19);
    user->SetAngestelltSeit(Heute().GetJulianisch() - 366);
    EXPECT_EQ(user->BestimmeImage(), 1);
    user->m_bKlassenerhalt = false;
    EXPECT_EQ(user->BestimmeImage(), 20);
}

// The player agreement moves by how many of the players he fielded the team's match of the day holds: all eleven
// raise it by 2, ten keep it, and a line-up that is no eleven at all, longer as well as shorter, lowers it by 3.
TEST_F(UserBewertungTest, ThePlayerAgreementFollowsHowManyOfTheElevenTheMatchOfTheDayHolds) {
    CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    const int team = user->GetProfis()->GetId();
    struct SFall {
        int aufgestellt;
        int vorher;
        int nachher;
    };
    for (const SFall fall : {SFall{11, 5, 7},
                             {11, 9, 10},
                             {10, 5, 5},
                             {9, 5, 4},
                             {8, 5, 4},
                             {7, 5, 3},
                             {6, 5, 3},
                             {5, 5, 2},
                             {5, 3, 1},
                             {0, 5, 2},
                             {12, 5, 2},
                             {13, 5, 2},
                             {14, 5, 2}}) {
        GetSpielberichte().Clear();
        GetLogik()->LeereHeutigeSpiele();
        CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetTeam1Id(team);
        spiel->SetTeam2Id(team + 1);
        for (int i = 0; i < fall.aufgestellt; ++i)
            spiel->AddAufstellungseintrag(0, 2'000'000'000 - i, MannschaftsteilTyp::Mittelfeld);
        GetLogik()->SpielVorbereiten(spiel);
        user->m_i8Spieleruebereinstimmung = static_cast<std::int8_t>(fall.vorher);
        user->BewerteAufstellung(spiel);
        EXPECT_EQ(user->m_i8Spieleruebereinstimmung, fall.nachher) << fall.aufgestellt << " fielded";
    }
    GetLogik()->LeereHeutigeSpiele();
    GetSpielberichte().Clear();
}

// The formation agreement counts, over goalkeeper, defence, midfield and attack, the players that the line-up
// fielded beyond what the team's match of the day has in that part. An entry of no part, or of a part byte that
// names none of the four, is no surplus.
TEST_F(UserBewertungTest, TheFormationAgreementCountsOnlyTheSurplusInTheFourTeamParts) {
    CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    const int team = user->GetProfis()->GetId();
    using enum MannschaftsteilTyp;
    const std::vector<MannschaftsteilTyp> grund{Torwart,    Abwehr,     Abwehr,     Abwehr, Abwehr, Mittelfeld,
                                                Mittelfeld, Mittelfeld, Mittelfeld, Sturm,  Sturm};
    const auto mit = [&](std::vector<std::pair<int, MannschaftsteilTyp>> aenderungen) {
        std::vector<MannschaftsteilTyp> teile = grund;
        for (const auto& [platz, teil] : aenderungen) teile[platz] = teil;
        return teile;
    };
    const auto fremd = static_cast<MannschaftsteilTyp>(7);
    struct SFall {
        std::vector<MannschaftsteilTyp> gespielt;
        int nachher;
    };
    const SFall faelle[] = {
        {grund, 6},
        {mit({{9, Abwehr}}), 5},
        {mit({{9, Abwehr}, {10, Abwehr}}), 4},
        {mit({{5, Abwehr}, {6, Abwehr}, {9, Abwehr}, {10, Abwehr}}), 3},
        {mit({{5, Sturm}, {6, Sturm}, {7, Sturm}, {8, Sturm}, {1, Sturm}, {2, Sturm}}), 2},
        {mit({{5, fremd}, {6, fremd}}), 6},
        {mit({{0, Keiner}}), 6},
    };
    for (const SFall& fall : faelle) {
        GetSpielberichte().Clear();
        GetLogik()->LeereHeutigeSpiele();
        const auto bericht = [&](const std::vector<MannschaftsteilTyp>& teile) {
            CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
            spiel->SetTeam1Id(team);
            spiel->SetTeam2Id(team + 1);
            for (int i = 0; i < 11; ++i) spiel->AddAufstellungseintrag(0, 2'000'000'000 - i, teile[i]);
            return spiel;
        };
        GetLogik()->SpielVorbereiten(bericht(grund));
        CSpielbericht* const gespielt = bericht(fall.gespielt);
        user->m_i8Systemuebereinstimmung = 5;
        user->BewerteAufstellung(gespielt);
        EXPECT_EQ(user->m_i8Systemuebereinstimmung, fall.nachher) << &fall - faelle;
    }
    GetLogik()->LeereHeutigeSpiele();
    GetSpielberichte().Clear();
}

// The display index of a player is worked out from r = (player ID + manager's ID + k) mod 10. Two IDs near the top
// that a savegame's counter may stand at pass 31 bits together; the index is that of the whole sum.
TEST(Spielerindex, TwoIDsNearTheTopGiveTheIndexOfTheirWholeSum) {
    const std::int32_t zaehler = CPerson::GetPersonenzaehler();
    CPerson::SetPersonenzaehler(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER - 2);
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 9, 3));
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    CPerson::SetPersonenzaehler(zaehler);
    ASSERT_EQ(std::int64_t{spieler->GetId()} + club.user->GetId(), 3'221'225'467);
    // r = (7 + k) mod 10. A keeper: r 0 or 1 gives 11, 2 to 7 give r + 10, 8 and 9 give 18; any other part r + 1.
    const struct {
        std::uint8_t k;
        MannschaftsteilTyp teil;
        std::int32_t index;
    } faelle[] = {
        {0, MannschaftsteilTyp::Torwart, 17},   {1, MannschaftsteilTyp::Torwart, 18},
        {3, MannschaftsteilTyp::Torwart, 11},   {5, MannschaftsteilTyp::Torwart, 12},
        {255, MannschaftsteilTyp::Torwart, 12}, {0, MannschaftsteilTyp::Sturm, 8},
        {3, MannschaftsteilTyp::Abwehr, 1},     {2, MannschaftsteilTyp::Mittelfeld, 10},
    };
    for (const auto& fall : faelle) {
        spieler->SetMannschaftsteil(fall.teil);
        EXPECT_EQ(club.user->BerechneSpielerIndex(spieler, fall.k), fall.index)
            << int{fall.k} << " " << static_cast<int>(fall.teil);
    }
    Verwaltung<CSpieler>().Clear();
    club.Abbauen();
}
