// Contracts, listings and loans of players in real squads.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "contracts/Vertrag.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NVerhandlung;

namespace {

/// Two clubs with a first team each; the first has `anzahl` players under contract.
struct KaderTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2007, 1, 10));
        for (CTeam*& team : {std::ref(abgeber), std::ref(aufnehmer)}) {
            CVerein* verein = CreateVerein();
            team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        }
    }
    void TearDown() override {
        GetLogik()->Transfermarkt().Clear();
        Verwaltung<CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CAngestellte>().Clear();
    }

    void Besetze(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            CSpieler* spieler = CSpieler::ErzeugeImRegister();
            spieler->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
            abgeber->AddSpieler(spieler, true);
            CSpielerVertrag* vertrag = spieler->CreateVertrag(0, abgeber->GetId(), Heute(), 0, 0, 3);
            ASSERT_NE(vertrag, nullptr);
            spieler->SetVertragHauptId(vertrag->GetId());
            spieler->SetAngestelltSeit(CDatum(2005, 7, 1).GetJulianisch());
            vertrag->SetAbschlussdatum(CDatum(2005, 7, 1).GetJulianisch());
            spieler_.push_back(spieler);
        }
    }

    /// Talks about the first player with the second club; their ID.
    int Verhandlung() {
        SVerhandlungsBeginn beginn;
        beginn.spielerId = spieler_[0]->GetId();
        beginn.abgebendesTeam = abgeber->GetId();
        beginn.aufnehmendesTeam = aufnehmer->GetId();
        return HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1, CBefehlsDaten::Aus(beginn));
    }
    /// The club's answer to a request for a loan (art 1) or for a sale (art 0), as its talks record it.
    static void Antwort(int verhandlungId, std::int32_t art, bool zugestimmt) {
        CVerhandlung* const v = GetVerhandlung(verhandlungId);
        v->GetTransferangebot()->art = art;
        v->GetDaten()->phase = zugestimmt ? Phase::VereinEinig : Phase::VereinAngefragt;
    }
    static void SchliesseLeiheAb(int verhandlungId) {
        HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::SchliesseLeiheAb), verhandlungId, {});
    }
    /// A loan of the first player to the second club, agreed and concluded today.
    CSpielerVertrag* Leihe(std::uint32_t naechsteSaison = 0) {
        const int id = Verhandlung();
        GetVerhandlung(id)->GetDaten()->naechsteSaison = naechsteSaison;
        Antwort(id, 1, true);
        SchliesseLeiheAb(id);
        return spieler_[0]->GetLeihvertragObjekt();
    }

    CTeam* abgeber = nullptr;
    CTeam* aufnehmer = nullptr;
    std::vector<CSpieler*> spieler_;
};

} // namespace

TEST_F(KaderTest, ANewContractTakesTheTermsOfTheOffer) {
    Besetze(1);
    const CSpielerVertrag* vertrag = spieler_[0]->GetHauptvertragObjekt();
    EXPECT_EQ(vertrag->GetSpielerId(), spieler_[0]->GetId());
    EXPECT_EQ(vertrag->GetTeamId(), abgeber->GetId());
    EXPECT_EQ(vertrag->GetDatumBis(), CDatum(2009, 6, 30).GetJulianisch()) << "three seasons from January 2007";
    EXPECT_EQ(vertrag->GetAlterVerein(), -1);
    EXPECT_FALSE(vertrag->IstLeihe());
}

TEST_F(KaderTest, ALoanInJanuaryStartsAtOnceAndEndsOn30June) {
    Besetze(16);
    const CSpielerVertrag* leihe = Leihe();
    ASSERT_NE(leihe, nullptr);
    EXPECT_TRUE(leihe->IstLeihe());
    EXPECT_EQ(leihe->GetAlterVerein(), abgeber->GetVereinId()) << "the lender is a club, not a team";
    EXPECT_EQ(leihe->GetDatumAb(), Heute().GetJulianisch());
    EXPECT_EQ(leihe->GetDatumBis(), CDatum(2007, 6, 30).GetJulianisch());
    EXPECT_EQ(leihe->GetGrundgehalt(), spieler_[0]->GetHauptvertragObjekt()->GetGrundgehalt());
    EXPECT_EQ(spieler_[0]->GetTeamId(), aufnehmer->GetId());
}

// A computer club lends a player only once it has agreed to lend him, and a player on loan is not lent again.
TEST_F(KaderTest, ALoanIsConcludedOnlyOnceTheClubHasAgreedToIt) {
    // A squad that can spare him.
    Besetze(16);
    enum class Vorher {
        NichtsGefragt,
        LeiheAbgelehnt,
        VerkaufVereinbart,
        LeiheVereinbart,
        SchonVerliehen
    };
    struct SFall {
        const char* was;
        Vorher vorher;
        bool verliehen;
    };
    const SFall faelle[] = {
        {"nothing asked", Vorher::NichtsGefragt, false},
        {"the loan refused", Vorher::LeiheAbgelehnt, false},
        {"a sale agreed, not a loan", Vorher::VerkaufVereinbart, false},
        {"the loan agreed", Vorher::LeiheVereinbart, true},
        {"concluded a second time", Vorher::SchonVerliehen, true},
    };
    std::int32_t ersteLeihe = -1;
    // Talks opened before he was lent, in which his club then agrees to lend him once more.
    const int vorab = Verhandlung();
    ASSERT_NE(vorab, -1);
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const int id = fall.vorher == Vorher::SchonVerliehen ? vorab : Verhandlung();
        ASSERT_NE(id, -1);
        if (fall.vorher == Vorher::LeiheAbgelehnt) Antwort(id, 1, false);
        if (fall.vorher == Vorher::VerkaufVereinbart) Antwort(id, 0, true);
        if (fall.vorher == Vorher::LeiheVereinbart || fall.vorher == Vorher::SchonVerliehen) Antwort(id, 1, true);
        const auto vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();
        SchliesseLeiheAb(id);

        const bool neu = fall.vorher == Vorher::LeiheVereinbart;
        EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege + (neu ? 1 : 0));
        EXPECT_EQ(aufnehmer->EnthaeltSpieler(spieler_[0]->GetId()), fall.verliehen);
        EXPECT_EQ(abgeber->EnthaeltSpieler(spieler_[0]->GetId()), !fall.verliehen);
        if (neu) ersteLeihe = spieler_[0]->GetVertragLeiheId();
        EXPECT_EQ(spieler_[0]->GetVertragLeiheId(), fall.verliehen ? ersteLeihe : -1);
        HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Abbrechen), id, CBefehlsDaten::Aus(id));
    }
}

TEST_F(KaderTest, ALoanAgreedInSeptemberWaitsForJanuary) {
    GetLogik()->SetDatum(CDatum(2006, 9, 15));
    Besetze(16);
    const CSpielerVertrag* leihe = Leihe();
    ASSERT_NE(leihe, nullptr);
    EXPECT_EQ(leihe->GetDatumAb(), CDatum(2007, 1, 1).GetJulianisch());
    EXPECT_EQ(leihe->GetDatumBis(), CDatum(2007, 6, 30).GetJulianisch());
    EXPECT_EQ(spieler_[0]->GetTeamId(), abgeber->GetId()) << "he stays with his club until then";
}

// Paid off, a player leaves professional football; signed again, he is a professional like any other: his club may
// list him, and a loan of him ends with his return to it under his contract.
TEST_F(KaderTest, APlayerPaidOffAndSignedAgainIsListedAndLentLikeAnyOther) {
    Besetze(16);
    CSpieler& spieler = *spieler_[0];
    spieler.Abfinden(0);
    ASSERT_EQ(spieler.GetTeamId(), -1);
    ASSERT_TRUE(spieler.IstReamateurisiert());
    abgeber->AddSpieler(&spieler, false);
    CSpielerVertrag* const vertrag = spieler.CreateVertrag(0, abgeber->GetId(), Heute(), 0, 0, 3);
    ASSERT_NE(vertrag, nullptr);
    spieler.SetVertragHauptId(vertrag->GetId());
    EXPECT_FALSE(spieler.IstReamateurisiert());

    CTransfermarkt& liste = GetLogik()->Transfermarkt();
    EXPECT_TRUE(liste.AddSpieler(spieler.GetId(), nullptr, true));
    liste.RemoveSpieler(spieler.GetId(), false);

    ASSERT_NE(Leihe(), nullptr);
    ASSERT_EQ(spieler.GetTeamId(), aufnehmer->GetId());
    spieler.WechsleVerein();
    EXPECT_EQ(spieler.GetTeamId(), abgeber->GetId());
    EXPECT_EQ(spieler.GetVertragHauptId(), vertrag->GetId());
    EXPECT_EQ(spieler.GetVertragLeiheId(), -1);
}

TEST_F(KaderTest, TalksNeedASquadThatCanSpareHim) {
    Besetze(15);
    EXPECT_EQ(PruefeVerhandlung(spieler_[0], 0), Verhandelbar::KaderZuKlein);
    Besetze(1);
    EXPECT_EQ(PruefeVerhandlung(spieler_[0], 0), Verhandelbar::Ja);
}

// Talks open only about a player whom the game lets a club talk to, however the front end names him: another club's
// player or one of none. A refusal opens no talks and leaves the player out of talks; a club's own player talks about
// his contract with it even where it could not spare him.
TEST_F(KaderTest, TalksOpenOnlyAboutAPlayerWhomTheGameLetsAClubTalkTo) {
    Besetze(16);
    const std::uint32_t heute = Heute().GetJulianisch();
    const auto beginne = [](const CSpieler& spieler, std::int32_t abgeber, std::int32_t aufnehmer) {
        SVerhandlungsBeginn beginn;
        beginn.spielerId = spieler.GetId();
        beginn.abgebendesTeam = abgeber;
        beginn.aufnehmendesTeam = aufnehmer;
        return HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1, CBefehlsDaten::Aus(beginn));
    };
    CSpieler* const frei = CSpieler::ErzeugeImRegister();
    frei->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
    CSpieler* const freiAlt = CSpieler::ErzeugeImRegister();
    freiAlt->SetGeburtsdatum(CDatum(1960, 3, 1).GetJulianisch());
    struct SFall {
        const char* name;
        std::function<CSpieler*()> bereite;
        bool offen;
    };
    const SFall faelle[] = {
        {"a player of his club in order", [&] { return spieler_[1]; }, true},
        {"a player with a follow-up contract",
         [&] {
             spieler_[2]->SetVertragNachfolgeId(spieler_[3]->GetVertragHauptId());
             return spieler_[2];
         },
         false},
        {"a player on loan",
         [&] {
             spieler_[4]->SetVertragLeiheId(spieler_[5]->GetVertragHauptId());
             return spieler_[4];
         },
         false},
        {"a player at his career's end",
         [&] {
             spieler_[6]->SetKarriereende(true);
             return spieler_[6];
         },
         false},
        {"a player at his career's end age",
         [&] {
             spieler_[7]->SetGeburtsdatum(CDatum(2006 - spieler_[7]->GetKarriereendeAlter(), 3, 1).GetJulianisch());
             return spieler_[7];
         },
         false},
        {"a player whose contract runs past his career's end age",
         [&] {
             spieler_[8]->GetHauptvertragObjekt()->SetDatumBis(CDatum(2040, 6, 30).GetJulianisch());
             return spieler_[8];
         },
         false},
        {"a player listed for a loan whose contract ends in 379 days",
         [&] {
             spieler_[9]->GetHauptvertragObjekt()->SetDatumBis(heute + 379);
             const CSpielArbeit arbeit;
             EXPECT_TRUE(spieler_[9]->SetzeAufTransferliste(TransferArt::Leihe));
             return spieler_[9];
         },
         false},
        {"a player listed for a loan whose contract ends in 380 days",
         [&] {
             spieler_[10]->GetHauptvertragObjekt()->SetDatumBis(heute + 380);
             const CSpielArbeit arbeit;
             EXPECT_TRUE(spieler_[10]->SetzeAufTransferliste(TransferArt::Leihe));
             return spieler_[10];
         },
         true},
        {"a player of no club", [&] { return frei; }, true},
        {"a player of no club past his career's end age", [&] { return freiAlt; }, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSpieler* const spieler = fall.bereite();
        const int vorher = Verwaltung<CVerhandlung>().GetAnzahl();
        const std::int32_t abgeberId = spieler->GetTeamId() == -1 ? -1 : abgeber->GetId();
        const int id = beginne(*spieler, abgeberId, aufnehmer->GetId());
        EXPECT_EQ(id != -1, fall.offen);
        EXPECT_EQ(Verwaltung<CVerhandlung>().GetAnzahl(), vorher + (fall.offen ? 1 : 0));
        EXPECT_EQ(spieler->GetVerhandlungsId() != -1, fall.offen);
    }

    // A squad of 15 cannot spare him; his own club talks to him all the same.
    ASSERT_TRUE(abgeber->RemoveSpieler(spieler_[15], true));
    EXPECT_EQ(beginne(*spieler_[0], abgeber->GetId(), aufnehmer->GetId()), -1);
    EXPECT_EQ(spieler_[0]->GetVerhandlungsId(), -1);
    EXPECT_NE(beginne(*spieler_[0], abgeber->GetId(), abgeber->GetId()), -1);
}

// The command asks as the front end's question does, which makes no contract: a main contract that has gone missing
// is not made anew by talks that the question had let open.
TEST_F(KaderTest, OpeningTalksMakesNoContractThatTheQuestionLeftMissing) {
    Besetze(16);
    CSpieler& spieler = *spieler_[0];
    spieler.SetVertragHauptId(987654321);
    const int vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();
    SVerhandlungsBeginn beginn;
    beginn.spielerId = spieler.GetId();
    beginn.abgebendesTeam = abgeber->GetId();
    beginn.aufnehmendesTeam = aufnehmer->GetId();
    // Run as the game runs a command, at its work, where a reading of his contract would make a new one.
    const CSpielArbeit arbeit;
    EXPECT_NE(HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1, CBefehlsDaten::Aus(beginn)),
              -1);
    EXPECT_EQ(spieler.GetVertragHauptId(), 987654321);
    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege);
}

// Listing reads his contract, and a main contract that has gone missing is made anew on the first read: he is
// listed on the terms of the kind asked for as they stand with the new contract, which a sale's price counts.
TEST_F(KaderTest, ListingAPlayerWhoseMainContractHasGoneMissingPricesHimWithTheNewOne) {
    Besetze(4);
    const std::int32_t arten[] = {TransferArt::Verkauf, TransferArt::Abloesefrei, TransferArt::Leihe,
                                  TransferArt::LeiheMitKaufoption};
    for (std::size_t i = 0; i < std::size(arten); ++i) {
        CSpieler& spieler = *spieler_[i];
        // In form, so that his contract's months left count in his value.
        spieler.SetForm(100);
        spieler.SetVertragHauptId(987654321);
        // Listed as the game lists him, at its work: a look would find the lost contract gone and make none.
        const CSpielArbeit arbeit;
        ASSERT_TRUE(spieler.SetzeAufTransferliste(arten[i]));
        const CSpielerVertrag* neu = Finde<CSpielerVertrag>(spieler.GetVertragHauptId());
        ASSERT_NE(neu, nullptr) << "kind " << arten[i];
        EXPECT_EQ(neu->GetSpielerId(), spieler.GetId());
        EXPECT_EQ(neu->GetTeamId(), abgeber->GetId());
        const STransferEintrag* eintrag = GetLogik()->Transfermarkt().FindEintrag(spieler.GetId());
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(eintrag->m_iArt, arten[i]);
        CSpielerTransfermarkt mitVertrag;
        mitVertrag.Init(spieler.GetId(), arten[i]);
        EXPECT_EQ(eintrag->m_uPreis, static_cast<std::uint32_t>(mitVertrag.GetPreis())) << "kind " << arten[i];
        EXPECT_EQ(eintrag->m_uZusatzbetrag, static_cast<std::uint32_t>(mitVertrag.GetZusatzbetrag()));
    }
}

TEST_F(KaderTest, ListingAgainBeforeThePackageCancelsTheRemoval) {
    Besetze(1);
    CTransfermarkt& liste = GetLogik()->Transfermarkt();
    const std::int32_t id = spieler_[0]->GetId();
    ASSERT_TRUE(liste.AddSpieler(id, nullptr, true));
    EXPECT_FALSE(liste.AddSpieler(id, nullptr, true));
    EXPECT_TRUE(spieler_[0]->IstAufTransfermarkt());
    const STransferEintrag* eintrag = liste.FindEintrag(id);
    EXPECT_EQ(eintrag->m_iZuwachs, 500);
    EXPECT_TRUE(eintrag->m_i16Zaehler == 0 || eintrag->m_i16Zaehler == -500);
    EXPECT_FALSE(eintrag->m_bMitKonditionen) << "listed without terms";
    Geschrieben([&](CSpielstand* s) { liste.PackData(s); });

    g_Sync.server = true;
    EXPECT_TRUE(liste.RemoveSpieler(id, false));
    EXPECT_TRUE(liste.AddSpieler(id, nullptr, true));
    const Bytes paket = Geschrieben([&](CSpielstand* s) { liste.PackData(s); });
    g_Sync.server = false;
    ASSERT_EQ(paket.size(), 1 + 4 + 31 + 3 * 4u) << "the entry, and no removal after it";

    CTransfermarkt client;
    CLesestrom strom(paket);
    client.UnpackData(&strom);
    EXPECT_TRUE(client.IstGelistet(id));
}

TEST_F(KaderTest, TheDeferredPaymentFallsDueOnceAtTheTwentiethAppearance) {
    Besetze(1);
    CSpielerVertrag* vertrag = spieler_[0]->GetHauptvertragObjekt();
    SVertragsdaten daten;
    daten.spielerId = spieler_[0]->GetId();
    daten.teamId = abgeber->GetId();
    daten.nachzahlung = 300000;
    vertrag->SetVertragsdaten(daten, aufnehmer->GetVereinId());
    for (int spiel = 1; spiel < 20; ++spiel) vertrag->ZahleNachzahlung();
    EXPECT_EQ(vertrag->GetTransfersumme(false), 300000u);
    vertrag->ZahleNachzahlung();
    EXPECT_EQ(vertrag->GetNachzahlung(), 0u);
    EXPECT_EQ(vertrag->GetAnzahlSpiele(), 20);
    vertrag->ZahleNachzahlung();
    EXPECT_EQ(vertrag->GetAnzahlSpiele(), 21);
    // A long career at one club: the count stops at the most it holds.
    for (int spiel = 22; spiel <= 300; ++spiel) vertrag->ZahleNachzahlung();
    EXPECT_EQ(vertrag->GetAnzahlSpiele(), 255);

    // A loan's deferred payment is its purchase price, which appearances never pay.
    daten.istLeihe = true;
    vertrag->SetVertragsdaten(daten, aufnehmer->GetVereinId());
    for (int spiel = 0; spiel < 25; ++spiel) vertrag->ZahleNachzahlung();
    EXPECT_EQ(vertrag->GetNachzahlung(), 300000u);
    vertrag->ZahleKaufpreis();
    EXPECT_EQ(vertrag->GetNachzahlung(), 0u);
    EXPECT_EQ(spieler_[0]->GetZuletztBezahlteAbloese(), 300000u);
}

// The deferred payment is the buying club's debt to the seller: a player on loan elsewhere at his twentieth
// appearance leaves it with the buyer, whether he plays for a third club or for the seller itself.
TEST_F(KaderTest, TheBuyerPaysTheDeferredPaymentWhileThePlayerIsOnLoan) {
    CTeam* dritter = CTeam::Aus(CreateVerein()->ErzeugeKader(KaderTyp::Profis));
    // Only a manager's club keeps books.
    std::map<const CTeam*, CVereinsbestandteileUser*> buecher;
    for (CTeam* team : {abgeber, aufnehmer, dritter}) {
        CVereinsbestandteileUser* teile =
            Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
        teile->GetFinanzen().SetVereinsId(team->GetVereinId());
        team->GetVereinObjekt()->SetVereinsbestandteileUserId(teile->GetId());
        buecher[team] = teile;
    }
    const auto fuehreBuecher = [&](bool ja) {
        for (const auto& [team, teile] : buecher) team->GetVereinObjekt()->SetzeBitsetBit(VereinsBit::IstComputer, !ja);
    };
    const auto kontostand = [&](const CTeam* team) { return buecher.at(team)->GetFinanzen().GetKontostand(); };
    struct SFall {
        const char* was;
        CTeam* verkaeufer;
    };
    const SFall faelle[] = {{"on loan at a third club", dritter}, {"lent back to the seller", aufnehmer}};
    Besetze(16);
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CSpieler& spieler = *spieler_[0];
        CSpielerVertrag* vertrag = spieler.GetHauptvertragObjekt();
        SVertragsdaten daten;
        daten.spielerId = spieler.GetId();
        daten.teamId = abgeber->GetId();
        daten.datumBis = CDatum(2010, 6, 30).GetJulianisch();
        daten.nachzahlung = 300000;
        vertrag->SetVertragsdaten(daten, fall.verkaeufer->GetVereinId());
        ASSERT_NE(Leihe(), nullptr);
        ASSERT_EQ(spieler.GetTeamId(), aufnehmer->GetId());

        fuehreBuecher(true);
        const std::int64_t kaeufer = kontostand(abgeber);
        const std::int64_t leihender = kontostand(aufnehmer);
        const std::int64_t verkaeufer = kontostand(fall.verkaeufer);
        for (int spiel = 1; spiel <= 20; ++spiel) vertrag->ZahleNachzahlung();
        fuehreBuecher(false);
        EXPECT_EQ(vertrag->GetNachzahlung(), 0u);
        EXPECT_EQ(kontostand(abgeber) - kaeufer, -300000) << "the buyer pays";
        EXPECT_EQ(kontostand(fall.verkaeufer) - verkaeufer, 300000) << "the seller receives";
        if (fall.verkaeufer != aufnehmer) {
            EXPECT_EQ(kontostand(aufnehmer), leihender) << "the borrower owes nothing";
        }

        spieler.WechsleVerein();
        ASSERT_EQ(spieler.GetTeamId(), abgeber->GetId()) << "back from his loan";
    }
    // A contract whose team is gone has nobody to pay: the seller is paid nothing out of nowhere.
    SVertragsdaten ohneTeam;
    ohneTeam.spielerId = spieler_[0]->GetId();
    ohneTeam.nachzahlung = 300000;
    CSpielerVertrag* vertrag = spieler_[0]->GetHauptvertragObjekt();
    vertrag->SetVertragsdaten(ohneTeam, dritter->GetVereinId());
    fuehreBuecher(true);
    const std::int64_t vorher = kontostand(dritter);
    for (int spiel = 1; spiel <= 20; ++spiel) vertrag->ZahleNachzahlung();
    fuehreBuecher(false);
    EXPECT_EQ(kontostand(dritter), vorher);
    Verwaltung<CVereinsbestandteileUser>().Clear();
}

TEST_F(KaderTest, AFeeInInstalmentsRecordsTheWholeFee) {
    Besetze(1);
    CSpielerVertrag* vertrag = spieler_[0]->GetHauptvertragObjekt();
    SVertragsdaten daten;
    daten.spielerId = spieler_[0]->GetId();
    daten.teamId = abgeber->GetId();
    daten.hauptzahlung = 1000001;
    daten.abloeseraten = 2;
    vertrag->SetVertragsdaten(daten, aufnehmer->GetVereinId());
    vertrag->ZahleAbloese(*spieler_[0]);
    EXPECT_EQ(spieler_[0]->GetZuletztBezahlteAbloese(), 1000001u);
}

TEST_F(KaderTest, AMoveWaitsForTheNextWindow) {
    Besetze(1);
    const CSpieler* spieler = spieler_[0];
    struct SFall {
        CDatum heute, basis;
        Wechselzeitpunkt zeitpunkt;
        CDatum ergebnis;
    };
    const SFall faelle[] = {
        {CDatum(2006, 10, 20), CDatum(2006, 10, 20), Wechselzeitpunkt::NaechstesFenster, CDatum(2007, 1, 1)},
        {CDatum(2006, 7, 10), CDatum(2006, 7, 10), Wechselzeitpunkt::NaechstesFenster, CDatum(2006, 8, 8)},
        {CDatum(2007, 3, 1), CDatum(2007, 3, 1), Wechselzeitpunkt::NaechstesFenster, CDatum(2007, 7, 1)},
        {CDatum(2006, 8, 5), CDatum(2006, 8, 5), Wechselzeitpunkt::NaechsteSaison, CDatum(2007, 7, 1)},
        {CDatum(2006, 8, 5), CDatum(2006, 8, 5), Wechselzeitpunkt::Sofort, CDatum(2006, 9, 3)},
    };
    for (const SFall& fall : faelle) {
        GetLogik()->SetDatum(fall.heute);
        const CDatum tag = BerechneWechseldatum(TransferArt::Verkauf, spieler, fall.zeitpunkt, fall.basis);
        EXPECT_EQ(tag.GetJulianisch(), fall.ergebnis.GetJulianisch())
            << fall.heute.GetTag() << "." << fall.heute.GetMonat() << ".";
    }
    EXPECT_EQ(BerechneVorlaufTage(spieler, 7), -1);
}

TEST_F(KaderTest, ListingTermsFollowThePlayersValueAndReleaseClause) {
    Besetze(1);
    CSpieler& spieler = *spieler_[0];
    const auto wert = static_cast<std::int32_t>(spieler.GetMarktwert(true, 0));
    ASSERT_GT(wert, 0);
    CSpielerTransfermarkt konditionen;
    konditionen.Init(spieler.GetId());
    EXPECT_EQ(konditionen.GetArt(), TransferArt::Verkauf);
    std::int32_t gerundet = wert;
    RundeBetrag(gerundet);
    EXPECT_EQ(konditionen.GetPreis(-1), gerundet);

    konditionen.SetArt(TransferArt::LeiheMitKaufoption);
    const std::int32_t x = static_cast<std::int32_t>(std::int64_t{wert} * 8 / 10);
    std::int32_t zusatz = x / 3, preis = x - x / 3;
    RundeBetrag(zusatz);
    RundeBetrag(preis);
    EXPECT_EQ(konditionen.GetZusatzbetrag(-1), zusatz);
    EXPECT_EQ(konditionen.GetPreis(-1), preis);

    konditionen.SetArt(TransferArt::Leihe);
    std::int32_t leihgebuehr = static_cast<std::int32_t>(spieler.GetMarktwert(false, 0) >> 2);
    RundeBetrag(leihgebuehr);
    EXPECT_EQ(konditionen.GetPreis(-1), 0);
    EXPECT_EQ(konditionen.GetZusatzbetrag(-1), leihgebuehr);

    // A release clause below his value caps the price, and the factors above 1 are gone.
    spieler.GetHauptvertragObjekt()->SetFixeAbloese(static_cast<std::uint32_t>(wert / 2));
    for (int i = 0; i < 5; ++i) konditionen.ErhoehePreisIndex();
    konditionen.SetArt(TransferArt::Verkauf);
    EXPECT_EQ(konditionen.GetPreisIndex(), CSpielerTransfermarkt::kNormalerIndex);
    std::vector<std::int32_t> preise;
    konditionen.GetPreisliste(preise);
    EXPECT_EQ(preise.size(), 10u);
}

TEST_F(KaderTest, ASquadReactsTwiceADayAtMostAndOnlyAtAManagersClub) {
    Besetze(3);
    CSpieler* neu = spieler_[2];
    EXPECT_EQ(ReagiereAufNeuzugang(neu, abgeber, nullptr), Reaktionscode::Keine) << "a computer club";

    CUser* user = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(user->GetId());
    abgeber->GetVereinObjekt()->SetUser(user->GetId());
    user->ZaehleNeuzugangsreaktion();
    user->ZaehleNeuzugangsreaktion();
    const CRandom vorher = *GetRandom();
    EXPECT_EQ(ReagiereAufNeuzugang(neu, abgeber, nullptr), Reaktionscode::Keine);
    CRandom nachher = *GetRandom();
    CRandom erwartet = vorher;
    EXPECT_EQ(nachher.Rand(), erwartet.Rand()) << "the third arrival draws nothing";

    // After the day's routine the squad may react again; whatever it does, it counts.
    user->TaeglicheEMails();
    EXPECT_EQ(user->GetNeuzugangsreaktionen(), 0);
    int reaktionen = 0;
    for (int i = 0; i < 40; ++i) reaktionen += ReagiereAufNeuzugang(neu, abgeber, nullptr) != Reaktionscode::Keine;
    EXPECT_EQ(user->GetNeuzugangsreaktionen(), reaktionen);
    EXPECT_LE(reaktionen, 2);
    EntferneUserId(user->GetId());
}
