// The fee talks of a human manager who buys from a computer club: the reply that ends them names the fee that the
// clubs have agreed on, which is the fee that the player's new contract carries.
#include "contracts/Verhandlung.h"
#include "events/TransferEreignisse.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class Abloese : public TManagerwelt<Abloese> {
protected:
    /// Talks with the first computer club of his league about its first player, opened as the fee talks open.
    std::int32_t OeffneGespraech(CEreignisVerhandlung& ereignis, std::int32_t verhandlung) {
        ereignis = CEreignisVerhandlung(*s_pWelt->logik->GetDatum(), verhandlung, VerhandlungsSchritt::Abloese);
        ereignis.Execute();
        return verhandlung;
    }

    std::int32_t NeueVerhandlung() {
        CTestwelt& welt = *s_pWelt;
        std::vector<ITeam*> teams;
        welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
        for (ITeam* team : teams) {
            if (!team || team->GetVerein() == welt.Verein() || team->GetAnzahlSpieler() == 0) continue;
            SVerhandlungsBeginn beginn;
            beginn.spielerId = team->GetSpieler(0)->GetId();
            beginn.abgebendesTeam = team->GetId();
            beginn.aufnehmendesTeam = welt.Verein()->GetProfis()->GetId();
            return welt.befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
        }
        return -1;
    }

    /// The fee that the seller asked when the talks opened.
    static std::uint32_t Forderung() {
        CZornaSignalPacket paket = s_pWelt->Alle(Signal::Abloeseverhandlung).back()->Paket();
        std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, verhandlung = -1;
        std::uint32_t anzahl = 0;
        STransferAngebot angebot;
        if (!paket.Pop(kaeufer, verkaeufer, spieler, verhandlung, anzahl)) return 0;
        for (std::uint32_t i = 0; i < anzahl; ++i) paket.Pop(angebot);
        return paket.Pop(anzahl) && anzahl > 0 && paket.Pop(angebot) ? angebot.abloese : 0;
    }
};

} // namespace

TEST_F(Abloese, TheReplyThatEndsTheTalksNamesTheAgreedFee) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    // He bids far above the asking price, which the seller takes; or he takes the seller's price as it stands.
    for (const bool nimmtForderungAn : {false, true}) {
        SCOPED_TRACE(nimmtForderungAn);
        CEreignisVerhandlung ereignis;
        const std::int32_t id = OeffneGespraech(ereignis, NeueVerhandlung());
        NVerhandlung::CVerhandlung* verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        const std::uint32_t forderung = Forderung();
        ASSERT_GT(forderung, 0u);

        STransferAngebot gebot;
        gebot.vereinId = welt.Verein()->GetId();
        gebot.abloese = nimmtForderungAn ? forderung : forderung * 3;
        gebot.nachzahlung = STransferAngebot::kOhne;
        gebot.SetProzente(STransferAngebot::kOhne);
        gebot.SetRaten(STransferAngebot::kOhne);
        if (nimmtForderungAn) gebot.NimmAn();
        const std::size_t vorher = welt.Alle(Signal::AngebotVerkaeufer).size();
        ereignis.VerarbeiteAntwort(CBefehlsDaten(&gebot, sizeof gebot));

        const auto antworten = welt.Alle(Signal::AngebotVerkaeufer);
        ASSERT_EQ(antworten.size(), vorher + 1) << "one reply";
        const auto antwort = antworten.back()->Wert<STransferAngebot>();
        EXPECT_TRUE(antwort.IstAngenommen());
        EXPECT_FALSE(antwort.IstAbgebrochen());
        EXPECT_EQ(antwort.abloese, gebot.abloese);
        EXPECT_EQ(verhandlung->GetZahlungsbedingungen()->abloese, gebot.abloese);
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
}
