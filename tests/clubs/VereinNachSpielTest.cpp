// What a cup's final leaves its clubs: the board's joy at an unexpected title and the manager's points for it. Both
// are weighed as the match is applied, before the cup moves past its round and while it still names last season's
// holder.
#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "support/Managerverein.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NSpielberechnung;

namespace {

/// A cup standing in the round that the test sets, out of the rounds that it has.
struct Rundenpokal final : CPokal {
    Rundenpokal(PokalTyp typ, int runden, int runde) : CPokal(typ) {
        m_u8AnzahlRunden = static_cast<std::uint8_t>(runden);
        m_u8AktuelleRunde = static_cast<std::uint8_t>(runde);
    }
    void ZweiSpiele(bool rueckspiel) {
        m_bHinUndRueckspiel = true;
        m_bRueckspiel = rueckspiel;
    }
    void Teilnehmer(std::vector<int> ids) { SetzeTeilnehmerIds(std::move(ids)); }
};

struct VereinNachPokalspiel : testing::Test {
    void SetUp() override {
        club.Erzeuge(CDatum(2007, 5, 19));
        profis = static_cast<CTeam*>(club.verein->ErzeugeKader(KaderTyp::Profis));
        gegnerVerein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        gegnerVerein->SetLandId(club.land->GetId());
        gegner = static_cast<CTeam*>(gegnerVerein->ErzeugeKader(KaderTyp::Profis));
    }
    void TearDown() override {
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CLiga>().Clear();
        club.Abbauen();
    }

    Rundenpokal& Pokal(PokalTyp typ, int runden, int runde) {
        return static_cast<Rundenpokal&>(
            *Verwaltung<CPokal>().AddNew(std::make_unique<Rundenpokal>(typ, runden, runde)));
    }

    /// The cup's match of its current round, the manager's team at home, with the given score.
    CSpielbericht* Spiel(const CPokal& pokal, int tore, int gegentore) {
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetArt(SpielTyp::Pokal);
        spiel->SetWettbewerbId(pokal.GetId());
        spiel->SetRunde(pokal.GetAktuelleRunde());
        spiel->SetTeam1Id(profis->GetId());
        spiel->SetTeam2Id(gegner->GetId());
        for (const auto& [team, anzahl] : {std::pair{profis, tore}, std::pair{gegner, gegentore}}) {
            for (int i = 0; i < anzahl; ++i) {
                CSpielTorchance tor;
                tor.m_iTeamId = team->GetId();
                tor.m_u8Flags = CSpielTorchance::Tor;
                spiel->SetMinute(60);
                spiel->AddEreignis(&tor);
            }
        }
        spiel->SetMinute(90);
        spiel->ErgebnisFestschreiben(true);
        return spiel;
    }

    /// The manager's points that the club's weighing of the match gives.
    int Punkte(CSpielbericht* spiel) {
        const int vorher = club.user->m_iVerdienstpunkte;
        club.verein->VerarbeiteSpielergebnis(spiel);
        return club.user->m_iVerdienstpunkte - vorher;
    }

    SManagerverein club;
    CTeam* profis = nullptr;
    CVerein* gegnerVerein = nullptr;
    CTeam* gegner = nullptr;
};

} // namespace

// The match that decides a cup wins it: the final, or the final's second leg. An unexpected title pleases the board
// when the cup's holder, last season's winner, is another team; a won super cup gives the manager 24 points and a won
// world club cup 10. A semi-final, a final's first leg, a qualifier's last round and a lost final win nothing.
TEST_F(VereinNachPokalspiel, TheMatchThatDecidesACupWinsItsTitle) {
    using enum PokalTyp;
    struct SFall {
        const char* name;
        PokalTyp typ;
        int runden;
        int runde;
        int zweiSpiele; // -1 one match, 0 the first leg, 1 the second
        bool titelverteidiger;
        int tore;
        bool unerwartet;
        int punkte;
    };
    const SFall faelle[] = {
        {"super cup won", EuroSuperCup, 1, 0, -1, false, 2, true, 24},
        {"super cup won by its holder", EuroSuperCup, 1, 0, -1, true, 2, false, 24},
        {"super cup lost", EuroSuperCup, 1, 0, -1, false, 0, false, 0},
        {"world club cup won", Weltpokal, 1, 0, -1, false, 2, true, 10},
        {"cup final won", DFBPokal, 6, 5, -1, false, 3, true, 0},
        {"cup semi-final won", DFBPokal, 6, 4, -1, false, 3, false, 0},
        {"final's first leg won", UEFACup, 5, 4, 0, false, 3, false, 0},
        {"final's second leg won", UEFACup, 5, 4, 1, false, 3, true, 0},
        {"qualifier's last round won", CLQuali, 3, 2, 1, false, 3, false, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Rundenpokal& pokal = Pokal(fall.typ, fall.runden, fall.runde);
        if (fall.zweiSpiele != -1) pokal.ZweiSpiele(fall.zweiSpiele == 1);
        pokal.SetTitelverteidiger(fall.titelverteidiger ? profis->GetId() : gegner->GetId());
        CSpielbericht* spiel = Spiel(pokal, fall.tore, 1);
        EXPECT_EQ(club.verein->IstUnerwarteterTitel(spiel), fall.unerwartet);
        EXPECT_EQ(Punkte(spiel), fall.punkte);
        Verwaltung<CPokal>().Clear();
    }
}

// A super cup weighed after it has moved past its final names the winner as its holder: the title is his, and no
// longer unexpected.
TEST_F(VereinNachPokalspiel, ACupThatIsOverNamesItsWinnerAsHolder) {
    Rundenpokal& pokal = Pokal(PokalTyp::EuroSuperCup, 1, 0);
    CSpielbericht* spiel = Spiel(pokal, 2, 1);
    Rundenpokal& vorbei = Pokal(PokalTyp::EuroSuperCup, 1, 1);
    vorbei.SetTitelverteidiger(profis->GetId());
    spiel->SetWettbewerbId(vorbei.GetId());
    EXPECT_FALSE(club.verein->IstUnerwarteterTitel(spiel));
    EXPECT_EQ(Punkte(spiel), 24);
}

// The manager's team that wins its country's cup, in the league and still on the cup's list, earns 15 points in the
// final that it wins, not only in the cup matches after it.
TEST_F(VereinNachPokalspiel, TheNationalCupsFinalEarnsItsWinnersManager) {
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    profis->SetLigaId(liga->GetId());
    Rundenpokal& pokal = Pokal(PokalTyp::DFBPokal, 6, 5);
    pokal.SetLandId(club.land->GetId());
    pokal.Teilnehmer({profis->GetId(), gegner->GetId()});
    pokal.SetTitelverteidiger(gegner->GetId());
    ASSERT_EQ(profis->GetLandId(), club.land->GetId());
    EXPECT_EQ(Punkte(Spiel(pokal, 1, 0)), 15);
    EXPECT_EQ(Punkte(Spiel(pokal, 0, 1)), 0);
}
