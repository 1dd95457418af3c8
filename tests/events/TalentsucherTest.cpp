#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "events/ScoutingEreignisse.h"
#include "foundation/Random.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// A club whose talent scout has the best eye and whose youth squads are empty.
struct TalentsucherTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 3, 8));
        verein->ErzeugeKader(KaderTyp::AJugend);
        verein->ErzeugeKader(KaderTyp::BJugend);
        CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        scout->SetAngestellterTyp(AufgabenTyp::Talentsucher);
        scout->SetKompetenzDirekt(100);
        verein->AddAngestellten(scout);
    }
    void TearDown() override {
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }
};

} // namespace

TEST_F(TalentsucherTest, AFoundTalentsStrengthFollowsTheSkillsHeWasGiven) {
    int gefunden = 0;
    for (std::uint32_t saat = 1; saat <= 40 && gefunden < 5; ++saat) {
        const int vorher = Verwaltung<CSpieler>().GetAnzahl();
        GetRandom()->Seed(saat);
        CEreignisTalentsucher(Heute(), verein->GetId()).Execute();
        if (Verwaltung<CSpieler>().GetAnzahl() == vorher) continue;
        ++gefunden;
        CSpieler& talent = *Verwaltung<CSpieler>().GetAt(vorher);
        if (talent.IstTorwart()) continue;
        const float staerke = talent.GetStaerke();
        // Reading a savegame recomputes the strengths; a fresh talent must not change by it.
        talent.BerechnePositionsstaerken();
        EXPECT_EQ(talent.GetStaerke(), staerke) << "seed " << saat;
    }
    EXPECT_GT(gefunden, 0);
}

// A manager's calendar is emptied, as when he is dismissed or leaves for another club: the reports of his club's scouts
// that it held will not come, and the scouts are back from their assignments, free for the next order.
TEST_F(TalentsucherTest, AScoutWhoseReportIsDroppedWithHisManagersCalendarIsBackFromHisAssignment) {
    const auto entlassen = [this] {
        user->Rausschmiss(false);
        // The dismissal that it queued leaves with the case.
        CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
        while (const CEreignis* rausschmiss =
                   ereignisse.FindeEreignis([](const CEreignis& e) { return e.GetTyp() == EreignisTyp::Rausschmiss; }))
            ereignisse.EntferneEreignisMitSerial(rausschmiss->GetSerial());
        user->m_bRausschmissLaeuft = false;
    };
    // Last, since he has no club then.
    const auto wechseln = [this] { user->VereinVerlassen(false); };
    const struct {
        const char* fall;
        std::function<void()> leere;
    } faelle[] = {{"dismissed", entlassen}, {"left for another club", wechseln}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        verein->AddAngestellten(scout);
        scout->SetAufgabe(static_cast<Aufgabe>(Zahl(ScoutAuftrag::Intensivbeobachtung)));
        const SSpielerAuftrag auftrag{-1, scout->GetId()};
        const std::int32_t serial = user->Plane<CEreignisScoutUser>(Heute() + 20, ScoutAuftrag::Intensivbeobachtung,
                                                                    verein->GetId(), &auftrag, nullptr, nullptr);
        SScoutbericht bericht;
        bericht.m_iEreignis = serial;
        teile->SetScoutbericht(scout->GetId(), bericht);
        fall.leere();
        EXPECT_EQ(user->FindeEigenesEreignis(serial), nullptr);
        EXPECT_EQ(scout->GetAufgabe(), Aufgabe::Keine);
        ASSERT_NE(teile->GetScoutbericht(scout->GetId()), nullptr);
        EXPECT_EQ(teile->GetScoutbericht(scout->GetId())->m_iEreignis, -1);
    }
}
