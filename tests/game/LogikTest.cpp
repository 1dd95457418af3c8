#include "game/Logik.h"
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kLiga = 1000000007;

CSpielbericht* Ligaspiel(int spieltag, bool gespielt) {
    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetArt(SpielTyp::Liga);
    spiel->SetWettbewerbId(kLiga);
    spiel->SetRunde(spieltag);
    if (gespielt) spiel->ErgebnisFestschreiben(true);
    return spiel;
}

std::vector<int> Ids(const std::vector<ISpielbericht*>& spiele) {
    std::vector<int> ids;
    for (const ISpielbericht* spiel : spiele) ids.push_back(spiel->GetId());
    return ids;
}

} // namespace

TEST(Logik, AMatchdayListsItsOpenMatchesAndTheSeasonOnlyItsResults) {
    GetSpielberichte().Clear();
    const int gespielt5 = Ligaspiel(5, true)->GetId();
    const int offen5 = Ligaspiel(5, false)->GetId();
    const int gespielt6 = Ligaspiel(6, true)->GetId();

    std::vector<ISpielbericht*> spiele;
    GetLogik()->GetLigaSpiele(kLiga, 5, spiele);
    EXPECT_EQ(Ids(spiele), (std::vector{gespielt5, offen5}));
    GetLogik()->GetLigaSpiele(kLiga, -1, spiele);
    EXPECT_EQ(Ids(spiele), (std::vector{gespielt5, gespielt6}));
    GetSpielberichte().Clear();
}
