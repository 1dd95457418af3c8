// A manager's players sold in the summer window of a German world that runs: computer clubs ask for them, he is ready
// to talk about the fee and takes each bid as it stands, and each fee reaches his own club's books on the day the
// player signs.
#include "spielkern/GFTKategorie.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

class Verkauf : public TManagerwelt<Verkauf> {};

std::int64_t Transfereinnahmen(const CTestwelt& welt) {
    IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();
    return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_TRANSFER_ERTRAG) : -1;
}

/// The players of both his squads.
std::set<std::int32_t> Kader(const IVerein& verein) {
    std::set<std::int32_t> ids;
    for (const ITeam* team : {verein.GetProfis(), verein.GetAmateure()})
        for (int i = 0; team && i < team->GetAnzahlSpieler(); ++i)
            if (const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i))) ids.insert(spieler->GetId());
    return ids;
}

} // namespace

TEST_F(Verkauf, APlayerSoldToAComputerClubPaysHisFeeIntoTheManagersBooks) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::int32_t vereinId = welt.Verein()->GetId();
    std::set<std::int32_t> kader = Kader(*welt.Verein());
    int anfragen = 0, zusagen = 0;
    welt.Antwort = [&](Signal signal, void* daten) {
        // A club asks for one of his players: he is ready to talk about the fee.
        if (signal == Signal::Transferanfrage || signal == Signal::TransferanfrageOhneVerhandlung) {
            CZornaSignalPacket paket = CTestwelt::Paket(daten);
            std::int32_t verhandlung = -1;
            if (std::ranges::find(paket.m_aiEmpfaenger, welt.userId) == paket.m_aiEmpfaenger.end() ||
                !paket.Pop(verhandlung))
                return false;
            ++anfragen;
            welt.befehle->Sende(Adressat::Verhandlung, verhandlung, VerhandlungsBefehl::PlaneAbloesegespraech);
            return true;
        }
        // The club names its price: he takes it as it stands.
        if (signal != Signal::Abloeseverhandlung) return false;
        CZornaSignalPacket paket = CTestwelt::Paket(daten);
        std::int32_t kaeufer = -1, verkaeufer = -1, spielerId = -1, verhandlung = -1;
        std::uint32_t gebote = 0;
        if (!paket.Pop(kaeufer, verkaeufer, spielerId, verhandlung, gebote) || verkaeufer != vereinId || gebote == 0)
            return false;
        STransferAngebot zusage;
        for (std::uint32_t i = 0; i < gebote; ++i) paket.Pop(zusage);
        zusage.vereinId = vereinId;
        zusage.NimmAn();
        ++zusagen;
        welt.befehle->Antworte(zusage);
        return true;
    };

    // Day by day to the end of the window: whoever leaves his squad for another club's, and what the books gained on
    // that day. A fee paid in instalments books its first one at the move.
    int verkauft = 0;
    std::int64_t gebucht = 0;
    for (int tag = 0; tag < 70 && welt.Logik().GetDatum()->GetMonat() != 9; ++tag) {
        const std::int64_t vorher = Transfereinnahmen(welt);
        welt.Spiele(1);
        ASSERT_EQ(welt.Verein()->GetUserId(), welt.userId) << "the board keeps him";
        std::int64_t abloesen = 0;
        const std::set<std::int32_t> jetzt = Kader(*welt.Verein());
        for (const std::int32_t id : kader) {
            if (jetzt.contains(id)) continue;
            const ISpieler* spieler = welt.Logik().GetSpieler(id);
            const ISpielerVertrag* vertrag = spieler ? spieler->GetHauptvertrag() : nullptr;
            if (!vertrag || !spieler->GetVerein() || spieler->GetVerein()->GetId() == vereinId) continue;
            SCOPED_TRACE(id);
            EXPECT_EQ(vertrag->GetVerein(), spieler->GetVerein());
            ASSERT_NE(vertrag->GetTeam(), nullptr);
            EXPECT_TRUE(vertrag->GetTeam()->EnthaeltSpieler(id));
            if (vertrag->GetHauptzahlung() == 0) continue;
            ++verkauft;
            const std::int8_t raten = vertrag->GetAbloeseraten(); // -1: none agreed
            abloesen += vertrag->GetHauptzahlung() / static_cast<std::uint32_t>(raten > 0 ? raten : 1);
        }
        EXPECT_EQ(Transfereinnahmen(welt) - vorher, abloesen) << "day " << tag;
        gebucht += abloesen;
        kader = jetzt;
    }
    welt.Antwort = {};
    std::printf("%d requests, %d bids accepted, %d of his players sold for fees, %lld booked\n", anfragen, zusagen,
                verkauft, static_cast<long long>(gebucht));
    ASSERT_GT(verkauft, 0) << "no computer club bought one of his players";
    EXPECT_GT(gebucht, 0);
    EXPECT_GE(zusagen, verkauft);
}
