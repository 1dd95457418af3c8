// What a player is worth to a team, worked out from the tables of the transfer market for the players and teams of a
// German world: the fee a buyer pays, the salary a player asks and the salary a team offers. Every factor is a
// single-precision float and the running product is rounded to one after every step; the amounts are truncated.

#include "support/Testwelt.h"

#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The suite shares one world, and whatever a test writes into it (the added player, the call-up,
// the listings) stays for the tests that follow. This works because expected and actual amounts
// are both worked out from the same live objects, so no test relies on a fixed figure.
class Bewertung : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, not before each test; the
    // fixture owns the world until the matching tear-down deletes it.
    static void SetUpTestSuite() { s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 1, "3"); }
    static void TearDownTestSuite() {
        delete s_pWelt;
        s_pWelt = nullptr;
    }
    static CTestwelt* s_pWelt;

    /// Every seventh club team of the world, and every 41st player: of a club, without one, and some listed.
    static void Stichprobe(std::vector<CTeam*>& teams, std::vector<CSpieler*>& spieler) {
        // The count rises only for club teams, because the class check short-circuits before
        // `n++`. The post-increment takes the first one, then those at positions 7, 14 and so on.
        int n = 0;
        for (CKader* kader : Verwaltung<CKader>())
            if (kader->GetKaderKlasse() == KaderKlasse::Vereinsteam && n++ % 7 == 0)
                teams.push_back(static_cast<CTeam*>(kader));
        n = 0;
        for (CSpieler* s : Verwaltung<CSpieler>())
            if (n++ % 41 == 0) spieler.push_back(s);
    }

    /// A player without a club, and a player of the sample called up by his national team.
    static void OhneVereinUndNational(std::vector<CSpieler*>& spieler) {
        // The sample alone need not hold a player without a club, so one is built here to reach
        // the branches for a missing club.
        CSpieler* frei = CSpieler::ErzeugeImRegister();
        frei->SetGeburtsdatum(CDatum(1984, 5, 1).GetJulianisch());
        frei->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        for (std::int32_t f = frei->GetErsteFaehigkeit(); f <= frei->GetLetzteFaehigkeit(); ++f)
            frei->SetFaehigkeit(f, 12, false);
        frei->SetTalent(7);
        // Called after the position, abilities and talent are set, so that anything it derives
        // from them sees the final values.
        frei->BerechnePositionsstaerken();
        spieler.push_back(frei);
        for (CKader* kader : Verwaltung<CKader>())
            if (kader->GetKaderKlasse() == KaderKlasse::Nationalteam) {
                // Index 1 needs a sample of at least two players to be a sampled one, since the
                // new player was appended last. It is also an index that the fee test's listing in
                // steps of five passes over. One call-up is enough, hence the return after the
                // first national team.
                GetLogik()->SetNationalteamDesSpielers(spieler[1]->GetId(), kader->GetId());
                return;
            }
    }
};
CTestwelt* Bewertung::s_pWelt = nullptr;

// The team's country has to exist in the world, as the result is dereferenced at once.
int Niveau(const CTeam& team) { return Finde<CLand>(team.GetLandId())->GetFussballNiveau(); }
// Used directly as an index into tables of seven, so it has to lie between 0 and 6.
int Finanzklasse(const CTeam& team) { return Zahl(team.GetFinanzklasse()); }
// Gives each pairing of player and team a fixed remainder from 0 to 8. Ids 130 and 47 add up to
// 177, which leaves 6: a factor of 0.9 in the fee and 1.0 in the salaries.
int Paar(const CSpieler& spieler, const CTeam& team) { return (spieler.GetId() + team.GetId()) % 9; }

// A loan contract takes precedence over the main one. The result may be null, and callers treat
// that as having no contract.
const CSpielerVertrag* SeinVertrag(const CSpieler& spieler) {
    const CSpielerVertrag* leihe = spieler.GetLeihvertragObjekt();
    return leihe ? leihe : Konkret(spieler.GetHauptvertrag());
}

// False without a contract, so callers have to handle that case separately.
bool Spaet(const CSpielerVertrag* vertrag) { return vertrag && vertrag->EndetInDieserSaison(); }

/// The fee: the market value moved by a third of the combined factor's distance from 1. `k` is 0 or 1.
std::uint64_t Abloese(int klasse, const CSpieler& spieler, const CTeam& kaeufer, int k) {
    constexpr std::array<float, 4> kKlasse{1.6f, 1.2f, 1.0f, 0.9f};
    constexpr std::array<float, 7> kFinanzen{0.75f, 0.9f, 1.0f, 1.05f, 1.1f, 1.15f, 1.3f};
    // By the seller's league level less the buyer's, from -3 to +3.
    constexpr std::array<float, 7> kLigen{1.8f, 1.5f, 1.2f, 1.0f, 0.8f, 0.5f, 0.2f};
    constexpr std::array<float, 9> kPaar{1.3f, 1.2f, 1.1f, 1.05f, 1.0f, 0.95f, 0.9f, 0.85f, 0.8f};
    const CTeam* verkaeufer = spieler.GetTeamObjekt();
    // The order of the multiplications below is part of the expected result: each product is
    // rounded, so swapping two steps can change the last bit and, after truncation, the amount
    // compared for equality.
    float f = 1.0f;
    f *= klasse >= 0 && klasse < 4 ? kKlasse[klasse] : 1.0f;
    f *= kFinanzen[Finanzklasse(kaeufer)];
    // At level 5 the seller's country gives (45 + 20) / 100 = 0.65, while the same level on the
    // buyer's side gives (25 + 60) / 100 = 0.85.
    if (verkaeufer) f *= (9.0f * static_cast<float>(Niveau(*verkaeufer)) + 20.0f) / 100.0f;
    f *= (5.0f * static_cast<float>(Niveau(kaeufer)) + 60.0f) / 100.0f;
    // A seller at level 0 and a buyer at level 2 give -2, index 1 and a factor of 1.5. The clamp
    // keeps larger gaps inside the table.
    if (verkaeufer && kaeufer.GetLigaStufe() != 0)
        f *= kLigen[std::clamp(verkaeufer->GetLigaStufe() - kaeufer.GetLigaStufe(), -3, 3) + 3];
    // The talent as the buyer estimates it, which may differ between buyers; estimates below 5
    // leave the product alone.
    switch (spieler.GetGeschaetztesTalent(kaeufer.GetId())) {
    case 5: f *= 1.05f; break;
    case 6:
    case 7: f *= 1.1f; break;
    case 8:
    case 9: f *= 1.2f; break;
    case 10: f *= 1.35f; break;
    default: break;
    }
    if (k == 1) f *= 1.05f;
    if (spieler.GetNationalteam()) f *= 1.15f;
    f *= kPaar[Paar(spieler, kaeufer)];
    float g = f;
    // The 0.6 acts on the factor, not on the fee. A factor of 1.0 becomes 0.6, its distance -0.4,
    // a third of that about -0.133, so the fee is roughly 87 percent of the market value.
    if (GetLogik()->IstAufTransferliste(spieler.GetId())) g = 0.6f * f;
    // The last step in single precision too, each operation rounded.
    const float abstand = g - 1.0f;
    // Multiplying by the rounded third is not the same as dividing by 3.0f; the two can differ in
    // the last bit.
    const float drittel = abstand * 0.33333334f;
    const float anteil = drittel + 1.0f;
    return static_cast<std::uint64_t>(std::trunc(static_cast<double>(spieler.GetMarktwert(true, 0)) * anteil));
}

// Shared by the salary asked and the salary offered; the fee has its own, wider table.
constexpr std::array<float, 7> kGehaltNachFinanzen{0.75f, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.15f};
float GehaltNachPaar(int r) { return r == 0 ? 1.1f : r == 2 ? 0.95f : 1.0f; }

// `laufend` matters only for a player without a contract: it then suppresses the 1.15 surcharge. A
// contract ending this season brings the surcharge either way.
std::int32_t Forderung(const CSpieler& spieler, const CTeam& team, bool laufend) {
    const CSpielerVertrag* vertrag = SeinVertrag(spieler);
    const auto basis = static_cast<std::uint32_t>(spieler.BerechneGehalt(&team, vertrag, -1.0f));
    float f = 1.0f;
    f *= kGehaltNachFinanzen[Finanzklasse(team)];
    f *= (5.0f * static_cast<float>(Niveau(team)) + 60.0f) / 100.0f;
    if (spieler.GetNationalteam()) f *= 1.05f;
    f *= GehaltNachPaar(Paar(spieler, team));
    // The player's own talent, whereas the offer goes by the team's estimate of it.
    const int talent = spieler.GetTalent();
    f *= talent <= 3 ? 0.85f : talent <= 5 ? 0.95f : talent <= 7 ? 1.0f : talent <= 9 ? 1.05f : 1.15f;
    if (Spaet(vertrag) || (!vertrag && !laufend)) f *= 1.15f;
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(basis) * f));
}

// No team counts as level 5 and so gets the lowest factor, 0.7, like any level from 3 down.
float AngebotNachLiga(const CTeam* team) {
    const int stufe = team ? team->GetLigaStufe() : 5;
    return stufe == 0 ? 1.0f : stufe == 1 ? 0.9f : stufe == 2 ? 0.8f : 0.7f;
}

/// `k` is 0 or 1.
std::int32_t Angebot(int grosszuegigkeit, const CTeam& team, const CSpieler& spieler, int k) {
    constexpr std::array<float, 4> kGrosszuegigkeit{1.1f, 1.0f, 0.9f, 0.8f};
    const CSpielerVertrag* vertrag = SeinVertrag(spieler);
    const CTeam* eigenes = spieler.GetTeamObjekt();
    const auto basis = static_cast<std::uint32_t>(spieler.BerechneGehalt(&team, vertrag, -1.0f));
    float f = 1.0f;
    // A value outside the table is neutral; the test passes 4 to reach this case.
    f *= grosszuegigkeit >= 0 && grosszuegigkeit < 4 ? kGrosszuegigkeit[grosszuegigkeit] : 1.0f;
    f *= kGehaltNachFinanzen[Finanzklasse(team)];
    if (eigenes) f *= (9.0f * static_cast<float>(Niveau(*eigenes)) + 20.0f) / 100.0f;
    f *= (5.0f * static_cast<float>(Niveau(team)) + 60.0f) / 100.0f;
    // The league counts twice, for the player's present club and for the team making the offer. A
    // player without a club and a team at level 2 give 0.7 * 0.8 = 0.56.
    f *= AngebotNachLiga(eigenes);
    f *= AngebotNachLiga(&team);
    if (k == 1) f *= 1.03f;
    if (spieler.GetNationalteam()) f *= 1.05f;
    f *= GehaltNachPaar(Paar(spieler, team));
    switch (spieler.GetGeschaetztesTalent(team.GetId())) {
    case 4: f *= 0.85f; break;
    case 5: f *= 0.95f; break;
    case 8:
    case 9: f *= 1.05f; break;
    case 10: f *= 1.15f; break;
    default: break;
    }
    // Unlike in the salary asked, a missing contract always brings the surcharge here.
    if (Spaet(vertrag) || !vertrag) f *= 1.15f;
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(basis) * f));
}

} // namespace

TEST_F(Bewertung, TheFeeMovesTheMarketValueByAThirdOfTheCombinedFactorsDistanceFromOne) {
    // A failed ASSERT leaves the test at once, so nothing below runs on a world that is not ready.
    ASSERT_TRUE(s_pWelt->bereit);
    std::vector<CTeam*> teams;
    std::vector<CSpieler*> spieler;
    Stichprobe(teams, spieler);
    OhneVereinUndNational(spieler);
    // Some of them listed, whose combined factor counts 0.6 of itself.
    for (std::size_t i = 0; i < spieler.size(); i += 5)
        if (spieler[i]->GetTeamObjekt()) GetLogik()->Transfermarkt().AddSpieler(spieler[i]->GetId(), nullptr, false);
    // These counts show that the sample really reached the special branches; without them the
    // comparisons could pass while never touching one.
    int ohneVerein = 0, gelistet = 0, national = 0, ersteLiga = 0;
    for (const CTeam* kaeufer : teams) ersteLiga += kaeufer->GetLigaStufe() == 0;
    for (const CSpieler* s : spieler) {
        ohneVerein += s->GetTeamObjekt() == nullptr;
        gelistet += GetLogik()->IstAufTransferliste(s->GetId());
        national += s->GetNationalteam() != nullptr;
        // Class 4 lies past the end of the class table and checks the neutral fallback.
        for (const CTeam* kaeufer : teams)
            for (int klasse = 0; klasse <= 4; ++klasse)
                for (int k = 0; k <= 1; ++k)
                    ASSERT_EQ(NVerhandlung::BerechneAbloese(klasse, s, kaeufer, k), Abloese(klasse, *s, *kaeufer, k))
                        << "player " << s->GetId() << ", buyer " << kaeufer->GetId() << ", class " << klasse << ", k "
                        << k;
    }
    EXPECT_GT(ohneVerein, 0);
    EXPECT_GT(gelistet, 0);
    EXPECT_GT(national, 0);
    // Buyers of the top division, who pay nothing for the league, and of the one below.
    EXPECT_GT(ersteLiga, 0);
    // At least one buyer has to be below the top division, or the league table would never be
    // applied.
    EXPECT_LT(ersteLiga, static_cast<int>(teams.size()));
}

TEST_F(Bewertung, TheSalaryAskedAndTheSalaryOfferedFollowTheirTables) {
    ASSERT_TRUE(s_pWelt->bereit);
    std::vector<CTeam*> teams;
    std::vector<CSpieler*> spieler;
    Stichprobe(teams, spieler);
    OhneVereinUndNational(spieler);
    for (const CSpieler* s : spieler)
        for (const CTeam* team : teams) {
            // Both values are tried for every pair, though the expected amount differs only for
            // players without a contract.
            for (const bool laufend : {false, true})
                ASSERT_EQ(NVerhandlung::BerechneGehaltsforderung(s, team, laufend), Forderung(*s, *team, laufend))
                    << "player " << s->GetId() << ", team " << team->GetId() << ", running contract " << laufend;
            for (int grosszuegigkeit = 0; grosszuegigkeit <= 4; ++grosszuegigkeit)
                for (int k = 0; k <= 1; ++k)
                    ASSERT_EQ(NVerhandlung::BerechneAngebotswert(grosszuegigkeit, team, s, k),
                              Angebot(grosszuegigkeit, *team, *s, k))
                        << "player " << s->GetId() << ", team " << team->GetId() << ", generosity " << grosszuegigkeit
                        << ", k " << k;
        }
}
