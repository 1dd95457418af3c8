/*
 * Plays one season of a single league and checks the dates and line-ups in its match records
 * against two rules. The constructor starts the game, waits for the result that the signal handler
 * stores, plays on to the end of May and then looks the league up. Both tests read that one world
 * through Get() and rebuild their facts from the sorted list of Spiele(). They assert bereit
 * first, because liga stays null when the start fails and Spiele() dereferences it.
 */
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Neuspiel.h"
#include "support/Suitenwelt.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace NSpielberechnung;

namespace {

/// Germany's top division alone, played from a new game to the end of May, when its season is over and its match
/// records still exist.
class CBundesliga : public CSuitenwelt<CBundesliga> {
public:
    bool bereit = false;
    const CLiga* liga = nullptr;

    /// The league's finished matches, in the order played.
    std::vector<const CSpielbericht*> Spiele() const {
        std::vector<const CSpielbericht*> spiele;
        for (const CSpielbericht* bericht : GetSpielberichte().GetBerichte()) {
            if (bericht->GetArt() == SpielTyp::Liga && bericht->GetWettbewerbId() == liga->GetId() &&
                bericht->IsErgebnisFest())
                spiele.push_back(bericht);
        }
        // Sorting by date lets the card test count forward and look for a later match from the
        // next element on; matches of one day keep their order in the records.
        std::ranges::stable_sort(spiele, {}, [](const CSpielbericht* bericht) { return bericht->GetDatum(); });
        return spiele;
    }

private:
    friend class CSuitenwelt<CBundesliga>;

    CBundesliga() {
        if (!StarteNeuesSpiel(m_pLogik, sigc::mem_fun(*this, &CBundesliga::Empfange), {LaenderTyp::GER}, 0)) return;
        // Still -1 if no finished signal with data has come, so a missing answer ends the setup
        // just like a reported non-zero result.
        if (m_iNeuesSpiel != 0) return;
        SpieleBisEndeMai(*m_pLogik, m_u32Zeit);
        std::vector<CLiga*> ligen;
        if (const CLand* land = CLand::GetLandByTyp(LaenderTyp::GER)) land->GetLigenDerStufe(ligen, 0);
        liga = ligen.empty() ? nullptr : ligen.front();
        bereit = liga && liga->IstSaisonBeendet();
    }

    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        return 0;
    }

    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
};

class Bundesliga : public CSuitentest<CBundesliga> {};

int Wochentag(std::int32_t tagesnummer) {
    return CDatum::AusJulianisch(static_cast<std::uint32_t>(tagesnummer)).GetWochentag();
}

} // namespace

// A matchday that begins on a Friday is played from Friday to Sunday; the last two are played on one day.
TEST_F(Bundesliga, AFridayMatchdayIsSpreadOverTheWeekendExceptTheLastTwo) {
    ASSERT_TRUE(CBundesliga::Get().bereit);
    std::map<int, std::set<std::int32_t>> tage;
    // The set folds matches of one day together and keeps the earliest day at begin().
    for (const CSpielbericht* spiel : CBundesliga::Get().Spiele()) tage[spiel->GetRunde()].insert(spiel->GetDatum());
    ASSERT_EQ(tage.size(), 34u);
    int verteilt = 0;
    for (const auto& [spieltag, daten] : tage) {
        SCOPED_TRACE(spieltag);
        // Rounds count from 0, so of 34 matchdays the last two are 32 and 33.
        if (spieltag >= 32) {
            EXPECT_EQ(daten.size(), 1u);
            continue;
        }
        if (Wochentag(*daten.begin()) != FREITAG) continue;
        ++verteilt;
        // With a Friday numbered 100 the set must be exactly {100, 101, 102}: a day without a
        // match fails as much as a fourth day.
        EXPECT_EQ(daten, (std::set{*daten.begin(), *daten.begin() + 1, *daten.begin() + 2}));
    }
    // Matchdays that begin on another day are skipped above, so this keeps the test from passing
    // with hardly any checked.
    EXPECT_GT(verteilt, 20);
}

// In the German top division every fifth yellow card bans its player from his team's next league match.
TEST_F(Bundesliga, TheFifthYellowCardSuspendsForTheNextLeagueMatch) {
    ASSERT_TRUE(CBundesliga::Get().bereit);
    const std::vector<const CSpielbericht*> spiele = CBundesliga::Get().Spiele();
    const int letzterSpieltag = CBundesliga::Get().liga->GetAnzahlSpieltage(false) - 1;
    std::map<int, int> karten;
    int gesperrt = 0;
    for (auto spiel = spiele.begin(); spiel != spiele.end(); ++spiel) {
        // Collected in a pass of its own, since a yellow card of a player who also gets a GelbRot
        // in this match must not count, wherever the two stand in the event list.
        std::set<int> gelbRot;
        for (const auto& ereignis : (*spiel)->AlleEreignisse()) {
            if (ereignis->m_eTyp == SpielEreignisse_e::Karte &&
                static_cast<const CSpielerKarte&>(*ereignis).KarteTyp() == KartenTyp::GelbRot)
                gelbRot.insert(static_cast<const CSpielerKarte&>(*ereignis).m_iSpielerId);
        }
        for (const auto& ereignis : (*spiel)->AlleEreignisse()) {
            if (ereignis->m_eTyp != SpielEreignisse_e::Karte) continue;
            const auto& karte = static_cast<const CSpielerKarte&>(*ereignis);
            if (karte.KarteTyp() != KartenTyp::Gelb || gelbRot.contains(karte.m_iSpielerId)) continue;
            // A card of the last matchday lapses with the season.
            if (++karten[karte.m_iSpielerId] < 5 || (*spiel)->GetRunde() == letzterSpieltag) continue;
            // Starting again from 0 makes the tenth counted card ban him once more.
            karten[karte.m_iSpielerId] = 0;
            // GetSeite gives -1 for a team that isn't playing, so this finds the first match of
            // his team on a later date.
            const auto naechstes = std::find_if(spiel + 1, spiele.end(), [&](const CSpielbericht* anderes) {
                return anderes->GetDatum() > (*spiel)->GetDatum() && anderes->GetSeite(ereignis->m_iTeamId) != -1;
            });
            if (naechstes == spiele.end()) continue;
            ++gesperrt;
            const int seite = (*naechstes)->GetSeite(ereignis->m_iTeamId);
            for (int i = 0; i < (*naechstes)->GetAnzahlAufstellung(seite); ++i)
                EXPECT_NE((*naechstes)->GetAufstellungsspielerId(seite, i), karte.m_iSpielerId)
                    << "fifth yellow card in " << (*spiel)->GetId() << ", lined up in " << (*naechstes)->GetId();
        }
    }
    EXPECT_GT(gesperrt, 3);
}
