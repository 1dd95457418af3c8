#include "world/Platzierung.h"
#include "cups/Pokal.h"
#include "spielkern/Datum.h"
#include "spielkern/ILogik.h"
#include "spielkern/LigaDaten.h"
#include "spielkern/Signale.h"
#include "support/Neuspiel.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

/// A new game of Germany with four divisions, played through its first league rounds so that the tables have places.
class CNeueWelt {
public:
    static CNeueWelt& Get() {
        static CNeueWelt welt;
        return welt;
    }

    bool bereit = false;

private:
    CNeueWelt() {
        if (!StarteNeuesSpiel(m_pLogik, sigc::mem_fun(*this, &CNeueWelt::Empfange), {LaenderTyp::GER}, 3)) return;
        if (m_iNeuesSpiel != 0) return;
        const std::uint32_t beginn = m_pLogik->GetDatum()->GetJulianisch();
        for (int stunde = 0; stunde < 24 * 200 && m_pLogik->GetDatum()->GetJulianisch() < beginn + 30; ++stunde) {
            m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
            m_pLogik->Tick(m_u32Zeit);
            m_pLogik->PollSpeicherThread();
        }
        bereit = true;
    }

    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        return 0;
    }

    ILogik* m_pLogik = nullptr;
    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
};

} // namespace

// The Champions League holder's title earns him his place even when he has gone down: his table place is read in his
// country's top league, where he has none, and not as the place he holds in the division below.
TEST(Platzierung, AChampionsLeagueHolderWhoHasGoneDownStillTakesAChampionsLeaguePlace) {
    ASSERT_TRUE(CNeueWelt::Get().bereit);
    CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    std::vector<CLiga*> zweite;
    land->GetLigenDerStufe(zweite, 1);
    ASSERT_FALSE(zweite.empty());
    // The second division's leader: first in his own league, which is not the top league.
    const int halter = zweite.front()->GetTeamIdAufPlatzierung(0);
    ASSERT_NE(halter, -1);
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    const int vorher = championsLeague->GetTitelverteidiger();
    championsLeague->SetTitelverteidiger(halter);

    CPlatzierung().Berechne();

    const auto& eintraege = land->GetQualiEintraege();
    const auto eintrag = std::ranges::find(eintraege, halter, &SPlatzierungsEintrag::m_iTeamId);
    ASSERT_NE(eintrag, eintraege.end()) << "the holder has no entry";
    EXPECT_EQ(eintrag->m_eCode, PlatzierungsArt::ChampionsLeagueDirekt);
    championsLeague->SetTitelverteidiger(vorher);
}
