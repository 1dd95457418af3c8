#include "clubs/Verein.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/EigenerVerein.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/Kader.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NSpielberechnung;

namespace {

/// An owned club whose first team has played one match, yesterday, against a team of another strength.
struct TrainerVorgabe : testing::Test {
    void SetUp() override { GetLogik()->SetDatum(CDatum(2006, 10, 11)); }
    void TearDown() override { Leere(); }

    void Neu() {
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        gegner = static_cast<CTeam*>(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)));
        eigener.SetVerein(verein->GetId());
    }
    static void Leere() {
        GetSpielberichte().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CVerein>().Clear();
    }

    /// Puts one player of that level into the team's line-up, which gives it a strength above nothing.
    static void Aufgestellt(CTeam& mannschaft, int stufe) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler->SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, stufe);
        spieler->BerechnePositionsstaerken();
        mannschaft.AddSpieler(spieler, true);
        mannschaft.GetAufstellungObjekt()->SetSpieler(0, spieler->GetId());
    }

    /// Yesterday's match of the two, won 1:0 by the winner.
    void Spiel(const CTeam& heim, const CTeam& gast, const CTeam& sieger) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetTeam1Id(heim.GetId());
        spiel->SetTeam2Id(gast.GetId());
        spiel->SetDatum((Heute() - 1).GetJulianisch());
        CSpielTorchance tor;
        tor.m_iTeamId = sieger.GetId();
        tor.m_u8Flags = CSpielTorchance::Tor;
        spiel->SetMinute(60);
        spiel->AddEreignis(&tor);
        spiel->SetMinute(90);
        spiel->ErgebnisFestschreiben(true);
    }

    CVerein* verein = nullptr;
    CTeam* team = nullptr;
    CTeam* gegner = nullptr;
    NSpielkern_dll::CEigenerVerein eigener;
};

} // namespace

// The trainer weighs a target for the next match by the team's latest one: a bold target (kind 1) after a win over a
// far stronger side, a cautious one (kind 0) after a loss to a far weaker side, is taken on an even draw. Otherwise,
// with a form of one match and no league to look at, he doubts it. Where the match was played plays no part.
TEST_F(TrainerVorgabe, ATargetIsJudgedByWhoWonTheLatestMatchAgainstWhom) {
    struct SFall {
        const char* name;
        std::int32_t art;
        bool gegnerStaerker;
        bool eigenerSieg;
        bool gegnerZuhause;
        bool mitZiehung; ///< Whether the even draw decides.
    };
    const SFall faelle[] = {
        {"bold, won away at the stronger side", 1, true, true, true, true},
        {"bold, won at home against the stronger side", 1, true, true, false, true},
        {"bold, lost to the stronger side", 1, true, false, false, false},
        {"bold, won against the weaker side", 1, false, true, false, false},
        {"cautious, lost at home to the weaker side", 0, false, false, false, true},
        {"cautious, lost away at the weaker side", 0, false, false, true, true},
        {"cautious, beat the weaker side", 0, false, true, true, false},
        {"cautious, lost to the stronger side", 0, true, false, false, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Leere();
        Neu();
        ASSERT_NE(team, nullptr);
        Aufgestellt(fall.gegnerStaerker ? *gegner : *team, 12);
        ASSERT_TRUE(fall.gegnerStaerker ? gegner->GetAufstellungsstaerke() > 1.25 * team->GetAufstellungsstaerke()
                                        : 0.7 * team->GetAufstellungsstaerke() > gegner->GetAufstellungsstaerke());
        Spiel(fall.gegnerZuhause ? *gegner : *team, fall.gegnerZuhause ? *team : *gegner,
              fall.eigenerSieg ? *team : *gegner);

        const std::int32_t angenommen = fall.art == 1 ? 0 : 2;
        const std::int32_t bezweifelt = fall.art == 1 ? 1 : 3;
        bool angenommenGesehen = false;
        for (std::uint32_t saat = 1; saat <= 12; ++saat) {
            GetRandom()->Seed(saat);
            const bool gerade = Zufall(100) < 50;
            GetRandom()->Seed(saat);
            const std::int32_t erwartet = fall.mitZiehung && gerade ? angenommen : bezweifelt;
            EXPECT_EQ(eigener.Vorgabe(fall.art), erwartet) << saat;
            angenommenGesehen |= erwartet == angenommen;
        }
        EXPECT_EQ(angenommenGesehen, fall.mitZiehung);
    }
}
