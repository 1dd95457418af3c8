// The fee talks of a human manager who buys from a computer club: the reply that ends them names the fee that the
// clubs have agreed on, which is the fee that the player's new contract carries.
#include "clubs/Verein.h"
#include "contracts/Bewertung.h"
#include "contracts/Verhandlung.h"
#include "events/TransferEreignisse.h"
#include "foundation/Basis.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITeam.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

    /// The first player of the team whom the game lets a club talk to; null when there is none.
    static ISpieler* Verhandelbar(ITeam& team) {
        for (int i = 0; i < team.GetAnzahlSpieler(); ++i)
            if (ISpieler* const spieler = team.GetSpieler(i); spieler && spieler->KannVerhandeln()) return spieler;
        return nullptr;
    }

    /// Talks in which his own club sells: the first computer club of his league wants his first player whom a club
    /// may talk to.
    std::int32_t NeuerVerkauf() {
        CTestwelt& welt = *s_pWelt;
        ISpieler* const eigener = Verhandelbar(*welt.Verein()->GetProfis());
        if (!eigener) return -1;
        std::vector<ITeam*> teams;
        welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
        for (ITeam* team : teams) {
            if (!team || team->GetVerein() == welt.Verein()) continue;
            SVerhandlungsBeginn beginn;
            beginn.spielerId = eigener->GetId();
            beginn.abgebendesTeam = welt.Verein()->GetProfisId();
            beginn.aufnehmendesTeam = team->GetId();
            return welt.befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
        }
        return -1;
    }

    std::int32_t NeueVerhandlung() {
        CTestwelt& welt = *s_pWelt;
        std::vector<ITeam*> teams;
        welt.Verein()->GetProfis()->GetLiga()->GetTeams(teams);
        for (ITeam* team : teams) {
            ISpieler* const spieler = team && team->GetVerein() != welt.Verein() ? Verhandelbar(*team) : nullptr;
            if (!spieler) continue;
            SVerhandlungsBeginn beginn;
            beginn.spielerId = spieler->GetId();
            beginn.abgebendesTeam = team->GetId();
            beginn.aufnehmendesTeam = welt.Verein()->GetProfis()->GetId();
            return welt.befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
        }
        return -1;
    }

    /// An offer of his club's.
    static STransferAngebot Angebot(std::uint32_t abloese, std::int32_t nachzahlung, int prozente, int raten,
                                    bool annehmen) {
        STransferAngebot angebot;
        angebot.vereinId = s_pWelt->Verein()->GetId();
        angebot.abloese = abloese;
        angebot.nachzahlung = nachzahlung;
        angebot.SetProzente(prozente);
        angebot.SetRaten(raten);
        if (annehmen) angebot.NimmAn();
        return angebot;
    }

    /// The computer buyer's opening bid in the talks that opened last; nothing when it made none.
    static std::optional<STransferAngebot> Eroeffnungsgebot() {
        CZornaSignalPacket paket = s_pWelt->Alle(Signal::Abloeseverhandlung).back()->Paket();
        std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, gespraech = -1;
        std::uint32_t anzahl = 0;
        STransferAngebot eroeffnung;
        if (!paket.Pop(kaeufer, verkaeufer, spieler, gespraech, anzahl) || anzahl != 1 || !paket.Pop(eroeffnung))
            return std::nullopt;
        return eroeffnung;
    }

    /// Loads into `geladen` the talks as a savegame holds them, with the first bytes equal to `alt` made `neu`.
    template <class T>
    static testing::AssertionResult LadeVeraendert(const CEreignisVerhandlung& ereignis, const T& alt, const T& neu,
                                                   CEreignisVerhandlung& geladen) {
        Bytes satz = Gespeichert(ereignis);
        Bytes vorher(sizeof alt), nachher(sizeof neu);
        std::memcpy(vorher.data(), &alt, sizeof alt);
        std::memcpy(nachher.data(), &neu, sizeof neu);
        const auto stelle = std::search(satz.begin(), satz.end(), vorher.begin(), vorher.end());
        if (stelle == satz.end()) return testing::AssertionFailure() << "the record holds no such bytes";
        std::copy(nachher.begin(), nachher.end(), stelle);
        CLesestrom strom(satz);
        geladen.Load(&strom);
        return strom.Ok() ? testing::AssertionSuccess() : testing::AssertionFailure() << "the record does not load";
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

        const STransferAngebot gebot = Angebot(nimmtForderungAn ? forderung : forderung * 3, STransferAngebot::kOhne,
                                               STransferAngebot::kOhne, STransferAngebot::kOhne, nimmtForderungAn);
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

// Accepting takes the seller's last price as it stands: an answer that accepts while it names a fee of its own, or
// clauses, agrees on the seller's terms, not on the ones it named.
TEST_F(Abloese, AnAcceptanceAgreesOnTheSellersTermsWhateverItNames) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    struct SFall {
        const char* name;
        std::uint32_t abloese; ///< The fee that the answer names.
        std::int32_t nachzahlung;
        int prozente;
        int raten;
    };
    for (const SFall& fall :
         {SFall{"a fee of one", 1, STransferAngebot::kOhne, STransferAngebot::kOhne, STransferAngebot::kOhne},
          SFall{"a fee of nothing and clauses", 0, 1000, 15, 3}}) {
        SCOPED_TRACE(fall.name);
        CEreignisVerhandlung ereignis;
        const std::int32_t id = OeffneGespraech(ereignis, NeueVerhandlung());
        NVerhandlung::CVerhandlung* verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        const std::uint32_t forderung = Forderung();
        ASSERT_GT(forderung, 1u);

        const STransferAngebot annahme = Angebot(fall.abloese, fall.nachzahlung, fall.prozente, fall.raten, true);
        ereignis.VerarbeiteAntwort(CBefehlsDaten(&annahme, sizeof annahme));

        // The seller opened with its price and no clauses.
        const auto antwort = welt.Alle(Signal::AngebotVerkaeufer).back()->Wert<STransferAngebot>();
        EXPECT_TRUE(antwort.IstAngenommen());
        EXPECT_EQ(antwort.abloese, forderung);
        const NVerhandlung::SZahlungsbedingungen& vereinbart = *verhandlung->GetZahlungsbedingungen();
        EXPECT_EQ(vereinbart.abloese, forderung);
        EXPECT_EQ(vereinbart.nachzahlung, 0u);
        EXPECT_EQ(vereinbart.GetProzente(), 0);
        EXPECT_EQ(vereinbart.GetRaten(), 0);
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
}

// A manager who sells to a computer club bids for his own side, whatever club his offer names: one that named the
// buyer would have been taken for the computer's last bid, whose deferred payment the computer's next bid starts
// from, and a payment beyond the computer's price left a fee below nothing that wrapped round to billions.
TEST_F(Abloese, AManagersAskingPriceIsHisSidesWhateverClubItNames) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CEreignisVerhandlung ereignis;
    const std::int32_t id = OeffneGespraech(ereignis, NeuerVerkauf());
    NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
    ASSERT_NE(verhandlung, nullptr);
    CZornaSignalPacket paket = welt.Alle(Signal::Abloeseverhandlung).back()->Paket();
    std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, gespraech = -1;
    std::uint32_t anzahl = 0;
    STransferAngebot eroeffnung;
    ASSERT_TRUE(paket.Pop(kaeufer, verkaeufer, spieler, gespraech, anzahl));
    ASSERT_EQ(anzahl, 1u) << "the computer buyer opens";
    ASSERT_TRUE(paket.Pop(eroeffnung));
    ASSERT_EQ(verkaeufer, welt.Verein()->GetId());

    STransferAngebot forderung;
    forderung.vereinId = kaeufer;
    forderung.abloese = eroeffnung.abloese * 2;
    forderung.nachzahlung = 2'000'000'000;
    forderung.SetProzente(STransferAngebot::kOhne);
    forderung.SetRaten(STransferAngebot::kOhne);
    // Each of the computer's bids at most doubles its price, and defers at most a fifth of it.
    std::uint64_t hoechstpreis = eroeffnung.abloese;
    for (int runde = 1; runde <= 2 && Finde<NVerhandlung::CVerhandlung>(id); ++runde) {
        SCOPED_TRACE(runde);
        hoechstpreis *= 2;
        const std::size_t vorher = welt.Alle(Signal::AngebotKaeufer).size();
        ereignis.VerarbeiteAntwort(CBefehlsDaten(&forderung, sizeof forderung));
        const auto gebote = welt.Alle(Signal::AngebotKaeufer);
        ASSERT_EQ(gebote.size(), vorher + 1);
        const auto gebot = gebote.back()->Wert<STransferAngebot>();
        EXPECT_EQ(gebot.vereinId, kaeufer);
        EXPECT_LE(gebot.abloese, hoechstpreis);
        EXPECT_LE(gebot.nachzahlung, static_cast<std::int32_t>(hoechstpreis / 5));
    }
    if (Finde<NVerhandlung::CVerhandlung>(id))
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
}

// A manager's asking price beyond what a fee's 32 signed bits hold is far above the player's value, and the computer
// buyer does not take it: worked out wrapped, it was worth next to nothing, and the buyer agreed to pay billions.
TEST_F(Abloese, AnAskingPriceOfBillionsIsTooDearForAComputerBuyer) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    for (const std::uint32_t preis : {3'000'000'000u, 4'294'967'295u}) {
        SCOPED_TRACE(preis);
        CEreignisVerhandlung ereignis;
        const std::int32_t id = OeffneGespraech(ereignis, NeuerVerkauf());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        const STransferAngebot forderung =
            Angebot(preis, STransferAngebot::kOhne, STransferAngebot::kOhne, STransferAngebot::kOhne, false);
        const std::size_t vorher = welt.Alle(Signal::AngebotKaeufer).size();
        ereignis.VerarbeiteAntwort(CBefehlsDaten(&forderung, sizeof forderung));

        const auto gebote = welt.Alle(Signal::AngebotKaeufer);
        ASSERT_EQ(gebote.size(), vorher + 1) << "the buyer replies";
        const auto gebot = gebote.back()->Wert<STransferAngebot>();
        EXPECT_FALSE(gebot.IstAngenommen());
        EXPECT_EQ(gebot.reaktion, 4) << "far too dear";
        EXPECT_EQ(verhandlung->GetZahlungsbedingungen()->abloese, 0u) << "nothing agreed";
        if (Finde<NVerhandlung::CVerhandlung>(id))
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
}

// A computer buyer's bid rises by a share of itself each round: a bid that a savegame gives near the top of 32 bits
// rises to the most they hold, where it wrapped round to a small one that the manager's price then outweighed.
TEST_F(Abloese, AComputerBuyersBidNearTheTopOf32BitsRisesToTheMostTheyHold) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CEreignisVerhandlung ereignis;
    const std::int32_t id = OeffneGespraech(ereignis, NeuerVerkauf());
    ASSERT_NE(Finde<NVerhandlung::CVerhandlung>(id), nullptr);
    const auto eroeffnung = Eroeffnungsgebot();
    ASSERT_TRUE(eroeffnung) << "the computer buyer opens";

    // The talks as a savegame holds them, with the buyer's bid at 4,290,000,000: a rise of 1 % passes 32 bits.
    CEreignisVerhandlung geladen;
    ASSERT_TRUE(LadeVeraendert(ereignis, eroeffnung->abloese, 4'290'000'000u, geladen));

    // He asks 2,000,000,000, which the risen bid passes.
    STransferAngebot forderung;
    forderung.vereinId = welt.Verein()->GetId();
    forderung.abloese = 2'000'000'000u;
    forderung.nachzahlung = STransferAngebot::kOhne;
    forderung.SetProzente(STransferAngebot::kOhne);
    forderung.SetRaten(STransferAngebot::kOhne);
    const std::size_t vorher = welt.Alle(Signal::AngebotKaeufer).size();
    geladen.VerarbeiteAntwort(CBefehlsDaten(&forderung, sizeof forderung));
    const auto gebote = welt.Alle(Signal::AngebotKaeufer);
    ASSERT_EQ(gebote.size(), vorher + 1);
    const auto gebot = gebote.back()->Wert<STransferAngebot>();
    EXPECT_TRUE(gebot.IstAngenommen());
    EXPECT_EQ(gebot.abloese, forderung.abloese);
    if (Finde<NVerhandlung::CVerhandlung>(id))
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
}

// A computer buyer's bid pays its price less the deferred payment that its last bid named: a deferred payment beyond
// the price, as a savegame may hold it, leaves a fee of nothing, where the difference wrapped round to billions that
// the manager could accept.
TEST_F(Abloese, AComputerBuyersDeferredPaymentBeyondItsPriceLeavesAFeeOfNothing) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CEreignisVerhandlung ereignis;
    const std::int32_t id = OeffneGespraech(ereignis, NeuerVerkauf());
    ASSERT_NE(Finde<NVerhandlung::CVerhandlung>(id), nullptr);
    const auto eroeffnung = Eroeffnungsgebot();
    ASSERT_TRUE(eroeffnung) << "the computer buyer opens";
    ASSERT_LT(eroeffnung->abloese, 1'000'000'000u);

    // The opening bid without clauses, and with 2,000,000,000 to be paid later: more than any price of this player.
    STransferAngebot spaeter = *eroeffnung;
    spaeter.nachzahlung = 2'000'000'000;
    spaeter.SetProzente(STransferAngebot::kOhne);
    spaeter.SetRaten(STransferAngebot::kOhne);
    CEreignisVerhandlung geladen;
    ASSERT_TRUE(LadeVeraendert(ereignis, *eroeffnung, spaeter, geladen));

    // He asks twice the bid and names no clause, so the buyer keeps the terms of its last bid.
    const STransferAngebot forderung = Angebot(eroeffnung->abloese * 2, STransferAngebot::kOhne,
                                               STransferAngebot::kOhne, STransferAngebot::kOhne, false);
    const std::size_t vorher = welt.Alle(Signal::AngebotKaeufer).size();
    geladen.VerarbeiteAntwort(CBefehlsDaten(&forderung, sizeof forderung));
    const auto gebote = welt.Alle(Signal::AngebotKaeufer);
    ASSERT_EQ(gebote.size(), vorher + 1) << "the buyer replies";
    const auto gebot = gebote.back()->Wert<STransferAngebot>();
    EXPECT_EQ(gebot.nachzahlung, spaeter.nachzahlung);
    EXPECT_EQ(gebot.abloese, 0u);
    EXPECT_FALSE(gebot.IstAngenommen());
    if (Finde<NVerhandlung::CVerhandlung>(id))
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
}

// A computer buyer raises the share of a resale that it offers by five points at a time, up to the most that the
// clause's five signed bits hold: past them the share wrapped round to one below nothing, which is no clause at all.
TEST_F(Abloese, AComputerBuyersShareOfAResaleRisesNoFurtherThanItsBitsHold) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    int erhoeht = 0;
    for (std::uint32_t saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE(saat);
        CEreignisVerhandlung ereignis;
        const std::int32_t id = OeffneGespraech(ereignis, NeuerVerkauf());
        ASSERT_NE(Finde<NVerhandlung::CVerhandlung>(id), nullptr);
        const auto eroeffnung = Eroeffnungsgebot();
        ASSERT_TRUE(eroeffnung) << "the computer buyer opens";

        // The talks as a savegame holds them, with the buyer's opening bid offering a share of 12 percent: one raise
        // would pass the 15 that the clause holds.
        STransferAngebot mitAnteil = *eroeffnung;
        mitAnteil.SetProzente(12);
        CEreignisVerhandlung geladen;
        ASSERT_TRUE(LadeVeraendert(ereignis, *eroeffnung, mitAnteil, geladen));

        // He asks twice the bid and a share of his own.
        GetRandom()->Seed(saat);
        const STransferAngebot forderung =
            Angebot(eroeffnung->abloese * 2, STransferAngebot::kOhne, 10, STransferAngebot::kOhne, false);
        const std::size_t vorher = welt.Alle(Signal::AngebotKaeufer).size();
        geladen.VerarbeiteAntwort(CBefehlsDaten(&forderung, sizeof forderung));
        const auto gebote = welt.Alle(Signal::AngebotKaeufer);
        ASSERT_EQ(gebote.size(), vorher + 1) << "the buyer replies";
        const int anteil = gebote.back()->Wert<STransferAngebot>().GetProzente();
        EXPECT_TRUE(anteil == 12 || anteil == 15) << anteil;
        erhoeht += anteil == 15;
        if (Finde<NVerhandlung::CVerhandlung>(id))
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
    // The cases in which the buyer raised the share.
    EXPECT_GT(erhoeht, 0);
}

// The seller's opening price: the fee basis spread by r/100, r from 80 to 110, in single precision and truncated;
// then raised by the reaction code's share and by 1 + (lo + a draw from 0 to hi)/100, at least 1.1.
TEST_F(Abloese, TheSellersOpeningPriceSpreadsTheFeeBasisInSinglePrecision) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::int32_t id = NeueVerhandlung();
    NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
    ASSERT_NE(verhandlung, nullptr);
    CSpieler* const spieler = Finde<CSpieler>(static_cast<int>(verhandlung->GetDaten()->spieler));
    ASSERT_NE(spieler, nullptr);
    const int reaktion = verhandlung->GetTransferangebot()->reaktion;
    const int eile = verhandlung->GetDaten()->schnell != 0;
    const int lo = 20 + 5 * eile + (reaktion == 0 ? 10 : reaktion == 1 ? 5 : 0);
    const int hi = 31 + 10 * eile + (reaktion == 0 ? 20 : reaktion <= 2 ? 10 : 0);
    const auto wert = static_cast<std::uint32_t>(NVerhandlung::BerechneAbloese(
        spieler->Kaderrolle(spieler->GetTeamObjekt()), spieler, GetTeam(welt.Verein()->GetProfisId()), 0));
    ASSERT_GT(wert, 0u);

    int abweichend = 0;
    for (std::uint32_t saat = 1; saat <= 60; ++saat) {
        SCOPED_TRACE(saat);
        GetRandom()->Seed(saat);
        const float streuung = static_cast<float>(GetRandom()->RandRange(80, 110)) / 100.0f;
        const float gestreut = static_cast<float>(wert) * streuung;
        std::uint32_t basis = static_cast<std::uint32_t>(gestreut);
        abweichend += basis != static_cast<std::uint32_t>(static_cast<double>(wert) * streuung);
        if (verhandlung->GetDaten()->interesse) basis = Mal<std::uint32_t>(basis, 1.1f);
        if (reaktion <= 1) basis += basis / static_cast<std::uint32_t>(2 + reaktion);
        const float faktor = std::max(1.0f + static_cast<float>(lo + GetRandom()->RandRange(0, hi)) / 100.0f, 1.1f);

        GetRandom()->Seed(saat);
        CEreignisVerhandlung ereignis;
        OeffneGespraech(ereignis, id);
        EXPECT_EQ(Forderung(), Mal<std::uint32_t>(basis, faktor));
    }
    // The cases in which a product worked in double would have come out otherwise.
    EXPECT_GT(abweichend, 0);
    welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
}

// Talks that opened between two managers carry no price of the computer's. When one manager has left his club since,
// its computer side answers the other with the price that it opens talks with: the fee basis, spread from 80 to 110
// percent, at least a tenth above it for a seller and at most nine tenths of it less the reaction's share for a
// buyer. Without a price the seller took a bid of 1, and the buyer bid nothing.
TEST_F(Abloese, AComputerSideThatTakesTheTalksOverFromAManagerAnswersWithItsOwnPrice) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    for (const bool verkauft : {false, true}) {
        SCOPED_TRACE(verkauft ? "the buyer's manager left" : "the seller's manager left");
        const std::int32_t id = verkauft ? NeuerVerkauf() : NeueVerhandlung();
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        CSpieler* const spieler = Finde<CSpieler>(static_cast<int>(verhandlung->GetDaten()->spieler));
        CTeam* const bieter = GetTeam(verhandlung->GetDaten()->aufnehmendesTeam);
        CTeam* const abgeber = GetTeam(verhandlung->GetDaten()->abgebendesTeam);
        ASSERT_TRUE(spieler && bieter && abgeber);
        CVerein* const andererVerein = (verkauft ? bieter : abgeber)->GetVereinObjekt();
        ASSERT_NE(andererVerein, nullptr);
        const std::int32_t anderer = welt.NeuerManager(*andererVerein, u"Zweiter");
        ASSERT_NE(anderer, -1);

        CEreignisVerhandlung ereignis;
        OeffneGespraech(ereignis, id);
        ASSERT_FALSE(Eroeffnungsgebot()) << "between two managers nobody opens";
        ASSERT_EQ(Forderung(), 0u);
        static_cast<CUser*>(welt.logik->GetUser(anderer))->VereinVerlassen(false);
        ASSERT_EQ(andererVerein->GetUserObjekt(), nullptr);

        const double wert =
            static_cast<double>(NVerhandlung::BerechneAbloese(spieler->Kaderrolle(spieler->GetTeamObjekt()), spieler,
                                                              GetTeam(bieter->GetVereinObjekt()->GetProfisId()), 0));
        ASSERT_GT(wert, 10'000.0);
        const std::size_t vorher = welt.Alle(verkauft ? Signal::AngebotKaeufer : Signal::AngebotVerkaeufer).size();
        const STransferAngebot angebot = Angebot(verkauft ? 3'000'000'000u : 1u, STransferAngebot::kOhne,
                                                 STransferAngebot::kOhne, STransferAngebot::kOhne, false);
        ereignis.VerarbeiteAntwort(CBefehlsDaten(&angebot, sizeof angebot));
        const auto antworten = welt.Alle(verkauft ? Signal::AngebotKaeufer : Signal::AngebotVerkaeufer);
        ASSERT_EQ(antworten.size(), vorher + 1) << "the computer replies";
        const auto antwort = antworten.back()->Wert<STransferAngebot>();
        EXPECT_FALSE(antwort.IstAngenommen());
        EXPECT_EQ(verhandlung->GetZahlungsbedingungen()->abloese, 0u) << "nothing agreed";
        const int reaktion = verhandlung->GetTransferangebot()->reaktion;
        const int eile = verhandlung->GetDaten()->schnell != 0;
        if (verkauft) {
            // The least a buyer bids: the least basis, less the reaction's share, at the lowest factor; its bid rises
            // from there, and with no clause asked for it defers nothing.
            const int lo = 20 - 5 * eile - (reaktion == 0 ? 10 : reaktion == 1 ? 5 : 0);
            const int hi = 31 - 10 * eile - (reaktion == 0 ? 20 : reaktion <= 2 ? 10 : 0);
            const double anteil = reaktion <= 1 ? 1.0 - 1.0 / (2 + reaktion) : 1.0;
            EXPECT_GE(antwort.abloese, 0.8 * wert * anteil * (1.0 - (lo + hi) / 100.0) - 10);
        } else {
            // A bid of 1 is far too low: the seller cuts its price by at most 3 percent and a third of the bidder's
            // skill.
            const IManager* const manager = bieter->GetVereinObjekt()->GetManager();
            const int geschick = manager ? manager->GetVerhandlungsgeschick() : 0;
            EXPECT_EQ(antwort.reaktion, 4);
            EXPECT_GE(antwort.abloese, 0.8 * wert * 1.1 * (97 - geschick / 3) / 100.0 - 100);
        }
        if (Finde<NVerhandlung::CVerhandlung>(id))
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
}
