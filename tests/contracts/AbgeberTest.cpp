// The club that lets a player go in a manager's talks is his own: talks that name another club as his lend or sell
// him nowhere, and nor does a loan to no team; talks with his own club go on as before. The contract that he signs
// or is lent on pays the premiums whole.
#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Verhandlung.h"
#include "events/TransferEreignisse.h"
#include "foundation/Basis.h"
#include "foundation/Random.h"
#include "people/Spieler.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ITeam.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

class Abgeber : public TManagerweltJeTest<Abgeber> {
protected:
    /// The first and second computer clubs of his league.
    std::vector<CTeam*> Computerteams() const {
        std::vector<ITeam*> teams;
        s_pWelt->Verein()->GetProfis()->GetLiga()->GetTeams(teams);
        std::vector<CTeam*> fremde;
        for (ITeam* team : teams)
            if (team && team->GetVerein() != s_pWelt->Verein() && team->GetAnzahlSpieler() > 0)
                fremde.push_back(GetTeam(team->GetId()));
        return fremde;
    }

    /// A player of the team who is not on loan and may be talked to, whom the manager's first team would not think
    /// little of, and for whom no other club has bid: he takes an offer of the best attitude for certain.
    static CSpieler* Kandidat(const CTeam& team) {
        const CTeam* const profis = GetTeam(s_pWelt->Verein()->GetProfisId());
        for (CSpieler* spieler : team.Spieler())
            if (spieler && spieler->GetVertragLeiheId() == -1 && spieler->TeamUrteil(profis) != 1 &&
                !CTransferLogik::Instance()->GetBesteAnfrage(spieler->GetId()) && spieler->GetHauptvertragObjekt() &&
                spieler->KannVerhandeln())
                return spieler;
        return nullptr;
    }

    static std::int32_t Beginne(const CSpieler& spieler, std::int32_t abgeber, std::int32_t aufnehmer) {
        SVerhandlungsBeginn beginn;
        beginn.spielerId = spieler.GetId();
        beginn.abgebendesTeam = abgeber;
        beginn.aufnehmendesTeam = aufnehmer;
        return s_pWelt->befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    }
};

} // namespace

TEST_F(Abgeber, OnlyThePlayersOwnClubLetsHimGo) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_GE(fremde.size(), 2u);
    CTeam& eigene = *GetTeam(welt.Verein()->GetProfisId());
    const std::int32_t niemand = -1;
    enum class Schritt {
        Leihe,
        Unterschrift
    };
    struct SFall {
        const char* name;
        Schritt schritt;
        CTeam* seines;       ///< The team that he plays in.
        std::int32_t gebend; ///< The team that the talks name as his.
        std::int32_t nehmend;
        bool geht;
    };
    const SFall faelle[] = {
        {"a loan from his own club", Schritt::Leihe, &eigene, eigene.GetId(), fremde[0]->GetId(), true},
        {"a loan that names the borrower as his club", Schritt::Leihe, fremde[0], eigene.GetId(), eigene.GetId(),
         false},
        {"a loan to no team", Schritt::Leihe, &eigene, eigene.GetId(), niemand, false},
        {"a loan of a player of no club", Schritt::Leihe, nullptr, niemand, eigene.GetId(), false},
        {"a signing from his own club", Schritt::Unterschrift, fremde[0], fremde[0]->GetId(), eigene.GetId(), true},
        {"a signing that names another club as his", Schritt::Unterschrift, fremde[0], fremde[1]->GetId(),
         eigene.GetId(), false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSpieler* const spieler = fall.seines ? Kandidat(*fall.seines) : CSpieler::ErzeugeImRegister();
        ASSERT_NE(spieler, nullptr);
        const std::int32_t verein = spieler->GetVereinId();
        const std::int32_t nachfolger = spieler->GetVertragNachfolgeId();
        const std::int32_t id = Beginne(*spieler, fall.gebend, fall.nehmend);
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        if (fall.schritt == Schritt::Leihe) {
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SchliesseLeiheAb, id);
            EXPECT_EQ(spieler->GetVertragLeiheId() != -1, fall.geht);
            if (!fall.geht) {
                EXPECT_EQ(spieler->GetVereinId(), verein);
            }
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
            continue;
        }
        // He takes the offer for certain: the attitude of the best grade, no rival, a team he thinks well of; and
        // the club that the talks name agreed a fee.
        verhandlung->GetZahlungsbedingungen()->abloese = 500'000;
        verhandlung->GetGehaltsangebot()->haltung = 6;
        verhandlung->GetGehaltsangebot()->gehalt = 100000;
        verhandlung->GetVertragsbedingungen()->jahre = 2;
        CEreignisVerhandlung entscheidung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung);
        entscheidung.Execute();
        // He joins at once, or his contract with the new club follows the one he has.
        EXPECT_EQ(spieler->GetVereinId() == welt.Verein()->GetId() || spieler->GetVertragNachfolgeId() != nachfolger,
                  fall.geht);
        if (!fall.geht) {
            EXPECT_EQ(spieler->GetVereinId(), verein);
        }
        EXPECT_EQ(Finde<NVerhandlung::CVerhandlung>(id), nullptr) << "the talks are over";
    }
}

// Weeks pass between the start of talks and their close: the rule that let them begin is asked again when the loan
// is concluded and when the player decides, and one who may no longer be talked to goes nowhere.
TEST_F(Abgeber, TheRuleThatLetTheTalksBeginHoldsAtTheirClose) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_GE(fremde.size(), 2u);
    CTeam& eigene = *GetTeam(welt.Verein()->GetProfisId());
    enum class Schritt {
        Leihe,
        Unterschrift
    };
    enum class Seither {
        Nichts,
        AnderswoUnterschrieben,
        Karriereende,
        ZuKurzFuerDieLeihliste
    };
    struct SFall {
        const char* name;
        Schritt schritt;
        Seither seither;
        bool geht;
    };
    const SFall faelle[] = {
        {"a loan, nothing since", Schritt::Leihe, Seither::Nichts, true},
        {"a loan of one who has signed for another club since", Schritt::Leihe, Seither::AnderswoUnterschrieben, false},
        {"a loan of one whose career has ended since", Schritt::Leihe, Seither::Karriereende, false},
        // Listed for a loan, a contract that ends within 380 days is too short to lend him on.
        {"a loan of one listed for loan whose contract has run short", Schritt::Leihe, Seither::ZuKurzFuerDieLeihliste,
         false},
        {"a signing, nothing since", Schritt::Unterschrift, Seither::Nichts, true},
        {"a signing of one who has signed for another club since", Schritt::Unterschrift,
         Seither::AnderswoUnterschrieben, false},
        {"a signing of one whose career has ended since", Schritt::Unterschrift, Seither::Karriereende, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool leihe = fall.schritt == Schritt::Leihe;
        CTeam& seines = leihe ? eigene : *fremde[0];
        CTeam& nehmend = leihe ? *fremde[0] : eigene;
        CSpieler* const spieler = Kandidat(seines);
        ASSERT_NE(spieler, nullptr);
        const std::int32_t verein = spieler->GetVereinId();
        const std::int32_t id = Beginne(*spieler, seines.GetId(), nehmend.GetId());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);

        CSpielerVertrag* anderer = nullptr;
        switch (fall.seither) {
        case Seither::Nichts: break;
        case Seither::AnderswoUnterschrieben:
            anderer = CSpielerVertrag::Create();
            anderer->SetTeamId(fremde[1]->GetId());
            anderer->SetDatumAb(GetSaisonbeginn(false).GetJulianisch());
            spieler->SetVertragNachfolgeId(anderer->GetId());
            break;
        case Seither::Karriereende: spieler->SetKarriereende(true); break;
        case Seither::ZuKurzFuerDieLeihliste:
            spieler->SetzeAufTransferliste(TransferArt::Leihe);
            spieler->GetHauptvertragObjekt()->SetDatumBis(Heute().GetJulianisch() + 379);
            break;
        }
        const std::int32_t nachfolger = spieler->GetVertragNachfolgeId();

        if (leihe) {
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SchliesseLeiheAb, id);
            EXPECT_EQ(spieler->GetVertragLeiheId() != -1, fall.geht);
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
        } else {
            // He would take the offer for certain, and his club agreed a fee.
            verhandlung->GetZahlungsbedingungen()->abloese = 500'000;
            verhandlung->GetGehaltsangebot()->haltung = 6;
            verhandlung->GetGehaltsangebot()->gehalt = 100'000;
            verhandlung->GetVertragsbedingungen()->jahre = 2;
            CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
            EXPECT_EQ(spieler->GetVereinId() == welt.Verein()->GetId() ||
                          spieler->GetVertragNachfolgeId() != nachfolger,
                      fall.geht);
            EXPECT_EQ(Finde<NVerhandlung::CVerhandlung>(id), nullptr) << "the talks are over";
        }
        if (!fall.geht) {
            EXPECT_EQ(spieler->GetVereinId(), verein);
            EXPECT_EQ(spieler->GetVertragNachfolgeId(), nachfolger) << "the other club's contract stands";
        }
        if (anderer) {
            spieler->SetVertragNachfolgeId(-1);
            Verwaltung<CSpielerVertrag>().Remove(anderer->GetId());
        }
    }
}

// The premiums that the manager offers, or that a lent player's contract pays, reach his new contract whole, also
// beyond what 16 bits hold.
TEST_F(Abgeber, PremiumsReachTheNewContractWhole) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_FALSE(fremde.empty());
    CTeam& eigene = *GetTeam(welt.Verein()->GetProfisId());
    constexpr std::uint32_t kPunkte = 70'000, kEinsatz = 80'000;
    for (const bool leihe : {false, true}) {
        SCOPED_TRACE(leihe ? "a loan" : "a signing");
        CSpieler* const spieler = Kandidat(leihe ? eigene : *fremde[0]);
        ASSERT_NE(spieler, nullptr);
        const std::int32_t id = Beginne(*spieler, spieler->GetTeamId(), leihe ? fremde[0]->GetId() : eigene.GetId());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        const CSpielerVertrag* neu = nullptr;
        if (leihe) {
            spieler->GetHauptvertragObjekt()->SetPunktPraemie(kPunkte);
            spieler->GetHauptvertragObjekt()->SetAuflaufPraemie(kEinsatz);
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SchliesseLeiheAb, id);
            neu = spieler->GetLeihvertragObjekt();
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
        } else {
            verhandlung->GetZahlungsbedingungen()->abloese = 500'000;
            *verhandlung->GetGehaltsangebot() = {
                .haltung = 6, .gehalt = 100000, .auflaufPraemie = kEinsatz, .punktPraemie = kPunkte};
            verhandlung->GetVertragsbedingungen()->jahre = 2;
            CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
            neu = spieler->GetNachfolgevertragObjekt() ? spieler->GetNachfolgevertragObjekt()
                                                       : spieler->GetHauptvertragObjekt();
        }
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->GetPunktPraemie(), kPunkte);
        EXPECT_EQ(neu->GetAuflaufPraemie(), kEinsatz);
    }
}

// A fee that the manager agreed to pay in parts is paid in as many: the transfer books the first, and his club owes
// the seller the others, one a season. A fee in one part leaves nothing owing; a record of none still due would have
// been paid once more at the season start, the whole fee a second time.
TEST_F(Abgeber, AFeeInPartsIsOwedInThePartsThatTheTransferLeaves) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_FALSE(fremde.empty());
    constexpr std::uint32_t kAbloese = 900'000;
    for (const int raten : {1, 2, 3}) {
        SCOPED_TRACE(raten);
        CSpieler* const spieler = Kandidat(*fremde[0]);
        ASSERT_NE(spieler, nullptr);
        const std::int32_t verkaeufer = spieler->GetVereinId();
        const std::int32_t id = Beginne(*spieler, spieler->GetTeamId(), welt.Verein()->GetProfisId());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        verhandlung->GetZahlungsbedingungen()->abloese = kAbloese;
        verhandlung->GetZahlungsbedingungen()->SetKlauseln(0, raten);
        verhandlung->GetGehaltsangebot()->haltung = 6;
        verhandlung->GetGehaltsangebot()->gehalt = 100000;
        verhandlung->GetVertragsbedingungen()->jahre = 2;
        const std::size_t vorher = welt.Verein()->GetRatenzahlungen().size();
        CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
        ASSERT_EQ(Finde<NVerhandlung::CVerhandlung>(id), nullptr) << "he signed";

        const std::vector<SRatenzahlung>& offen = welt.Verein()->GetRatenzahlungen();
        if (raten == 1) {
            EXPECT_EQ(offen.size(), vorher);
            continue;
        }
        ASSERT_EQ(offen.size(), vorher + 1);
        EXPECT_EQ(offen.back().m_iSpielerId, spieler->GetId());
        EXPECT_EQ(offen.back().m_iVereinId, verkaeufer);
        EXPECT_EQ(offen.back().m_iRate, static_cast<std::int32_t>(kAbloese) / raten);
        EXPECT_EQ(offen.back().m_u8OffeneRaten, raten - 1);
    }
}

// A player under contract with a computer club moves to the manager's only with its word: a fee agreed with it, the
// fixed release fee of his contract taken over, or a contract that has run out by the day he joins. A salary offer
// made without any of these, which he would take for certain, ends the talks and leaves him where he is.
TEST_F(Abgeber, HisClubMustLetHimGo) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_FALSE(fremde.empty());
    const std::int32_t eigene = welt.Verein()->GetProfisId();
    enum class Wort {
        Keines,
        Abloese,
        FixeAbloese,
        OhneFixeAbloese,
        VertragAbgelaufen
    };
    struct SFall {
        const char* name;
        Wort wort;
        bool geht;
    };
    const SFall faelle[] = {
        {"no talks with his club", Wort::Keines, false},
        {"a fee agreed with his club", Wort::Abloese, true},
        {"his release fee taken over", Wort::FixeAbloese, true},
        {"a contract without a release fee taken over", Wort::OhneFixeAbloese, false},
        {"a contract that has run out", Wort::VertragAbgelaufen, true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSpieler* const spieler = Kandidat(*fremde[0]);
        ASSERT_NE(spieler, nullptr);
        CSpielerVertrag& vertrag = *spieler->GetHauptvertragObjekt();
        const std::int32_t verein = spieler->GetVereinId();
        const std::int32_t nachfolger = spieler->GetVertragNachfolgeId();
        const std::int32_t id = Beginne(*spieler, spieler->GetTeamId(), eigene);
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        switch (fall.wort) {
        case Wort::Keines: break;
        case Wort::Abloese: verhandlung->GetZahlungsbedingungen()->abloese = 800'000; break;
        case Wort::FixeAbloese:
        case Wort::OhneFixeAbloese:
            vertrag.SetFixeAbloese(fall.wort == Wort::FixeAbloese ? 2'000'000 : 0);
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::UebernimmFixeAbloese, id);
            break;
        case Wort::VertragAbgelaufen: vertrag.SetDatumBis(Heute().GetJulianisch() - 1); break;
        }
        NVerhandlung::SVertragsbedingungen bedingungen;
        bedingungen.jahre = 2;
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SetzeVertragsbedingungen, bedingungen);
        NVerhandlung::SGehaltsangebot gehalt;
        gehalt.haltung = 6;
        gehalt.gehalt = 100'000;
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SendeGehaltsangebot, gehalt);
        CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
        EXPECT_EQ(spieler->GetVereinId() == welt.Verein()->GetId() || spieler->GetVertragNachfolgeId() != nachfolger,
                  fall.geht);
        if (!fall.geht) {
            EXPECT_EQ(spieler->GetVereinId(), verein);
            EXPECT_EQ(spieler->GetVertragNachfolgeId(), nachfolger);
        }
        EXPECT_EQ(Finde<NVerhandlung::CVerhandlung>(id), nullptr) << "the talks are over";
    }
}

// The manager has the fee talks with a computer club scheduled only once it has agreed to talk about selling him:
// before it answers his request, or after it agreed to a loan, the command schedules no talks.
TEST_F(Abgeber, FeeTalksWithAComputerClubFollowItsConsent) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_FALSE(fremde.empty());
    struct SFall {
        const char* name;
        bool angefragt;   ///< He asked the club about the player.
        std::uint8_t art; ///< What he asked for: 0 a transfer, else a loan.
        bool zugestimmt;  ///< The club agreed.
        bool geplant;
    };
    const SFall faelle[] = {
        {"nothing asked", false, 0, false, false},
        {"a transfer asked for, not yet answered", true, 0, false, false},
        {"a transfer agreed to", true, 0, true, true},
        {"a loan agreed to", true, 1, true, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSpieler* const spieler = Kandidat(*fremde[0]);
        ASSERT_NE(spieler, nullptr);
        const std::int32_t id = Beginne(*spieler, spieler->GetTeamId(), welt.Verein()->GetProfisId());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        if (fall.angefragt) {
            NVerhandlung::STransferangebot anfrage;
            anfrage.art = fall.art;
            welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SendeTransferangebot, anfrage);
        }
        // As the club's answer records its consent.
        if (fall.zugestimmt) verhandlung->GetDaten()->phase = NVerhandlung::Phase::VereinEinig;
        // The day of the talks is entered when they are scheduled.
        const CDatum vorher = verhandlung->GetDaten()->abschlusstermin;
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::PlaneAbloesegespraech);
        EXPECT_EQ(verhandlung->GetDaten()->abschlusstermin != vorher, fall.geplant);
        welt.befehle->Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::Abbrechen, id);
    }
}

// The worth of a pay offer is weighed against a rival's bid whole: a point premium great enough that the worth passes
// 32 bits is worth more than any bid, and a player offered the best attitude takes it for certain. Wrapped, the worth
// fell below the rival's, his chance was halved, and about every second seed sent him to the rival.
TEST_F(Abgeber, AnOfferWorthMoreThan32BitsHoldOutweighsARivalsBid) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    const std::vector<CTeam*> fremde = Computerteams();
    ASSERT_GE(fremde.size(), 2u);
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // A player of another computer club than the bidder's: the squads that the earlier seeds sold from run short.
        CSpieler* spieler = nullptr;
        for (std::size_t i = 0; i < fremde.size() && !spieler; ++i)
            if (i != 1) spieler = Kandidat(*fremde[i]);
        ASSERT_NE(spieler, nullptr);
        // The second computer club bids for him, as a savegame's transfer logic records it.
        Bytes satz;
        const auto wort = [&satz](std::uint32_t w) {
            for (int i = 0; i < 4; ++i) satz.push_back(static_cast<std::uint8_t>(w >> 8 * i));
        };
        wort(0);
        wort(1);
        wort(static_cast<std::uint32_t>(spieler->GetId()));
        wort(1);
        wort(static_cast<std::uint32_t>(fremde[1]->GetId()));
        wort(2'000'000);
        satz.insert(satz.end(), {1, 0, 0, 0});
        wort(static_cast<std::uint32_t>(KaderRolle::Kaderspieler));
        wort(Heute().GetJulianisch());
        for (int leer = 0; leer < 3; ++leer) wort(0);
        CLesestrom strom(satz);
        CTransferLogik::Instance()->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_NE(CTransferLogik::Instance()->GetBesteAnfrage(spieler->GetId()), nullptr);

        const std::int32_t id = Beginne(*spieler, spieler->GetTeamId(), welt.Verein()->GetProfisId());
        NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
        ASSERT_NE(verhandlung, nullptr);
        verhandlung->GetZahlungsbedingungen()->abloese = 500'000;
        verhandlung->GetVertragsbedingungen()->jahre = 2;
        // The least point premium whose weight (3k + 40) takes the worth past 32 bits; wrapped, the worth is below 67.
        const auto k = static_cast<int>((std::int64_t{spieler->GetBeraterId()} + spieler->GetId()) % 10);
        const std::uint64_t gewicht = static_cast<std::uint64_t>(3 * k + 40);
        const auto punkte = static_cast<std::uint32_t>(((std::uint64_t{1} << 32) + gewicht - 1) / gewicht);
        *verhandlung->GetGehaltsangebot() = {.haltung = 6, .gehalt = 0, .auflaufPraemie = 0, .punktPraemie = punkte};
        GetRandom()->Seed(seed);
        CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
        const CSpielerVertrag* const nachfolger = spieler->GetNachfolgevertragObjekt();
        EXPECT_TRUE(spieler->GetVereinId() == welt.Verein()->GetId() ||
                    (nachfolger && nachfolger->GetTeamId() == welt.Verein()->GetProfisId()))
            << "he signs for the manager's club";
    }
}

// A club's own player talks about his contract on terms of their own, but not once his career is ending: at the age
// at which it ends, or once he has said so, the talks do not begin, and talks begun before he said so end without a
// new contract when he decides.
TEST_F(Abgeber, AnOwnPlayerWhoseCareerEndsSignsNoExtension) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CTeam& eigene = *GetTeam(welt.Verein()->GetProfisId());
    CSpieler* const spieler = Kandidat(eigene);
    ASSERT_NE(spieler, nullptr);
    const std::uint32_t geboren = spieler->GetGeburtsdatum();
    const auto vertraege = [&] { return std::pair{spieler->GetVertragHauptId(), spieler->GetVertragNachfolgeId()}; };
    const auto stand = vertraege();

    spieler->SetKarriereende(true);
    EXPECT_EQ(Beginne(*spieler, eigene.GetId(), eigene.GetId()), -1) << "he has said that his career ends";
    spieler->SetKarriereende(false);
    // Born so that he has just reached the age at which his career ends.
    const CDatum heute = Heute();
    spieler->SetGeburtsdatum(
        CDatum(heute.GetJahr() - spieler->GetKarriereendeAlter(), heute.GetMonat(), 1).GetJulianisch());
    ASSERT_EQ(spieler->GetAlter(), spieler->GetKarriereendeAlter());
    EXPECT_EQ(Beginne(*spieler, eigene.GetId(), eigene.GetId()), -1) << "he has reached the age";
    spieler->SetGeburtsdatum(geboren);

    const std::int32_t id = Beginne(*spieler, eigene.GetId(), eigene.GetId());
    NVerhandlung::CVerhandlung* const verhandlung = Finde<NVerhandlung::CVerhandlung>(id);
    ASSERT_NE(verhandlung, nullptr) << "one whose career goes on talks about his contract";
    verhandlung->GetGehaltsangebot()->haltung = 6;
    verhandlung->GetGehaltsangebot()->gehalt = 100'000;
    verhandlung->GetVertragsbedingungen()->jahre = 2;
    spieler->SetKarriereende(true);
    CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
    EXPECT_EQ(Finde<NVerhandlung::CVerhandlung>(id), nullptr) << "the talks are over";
    EXPECT_EQ(vertraege(), stand);
    spieler->SetKarriereende(false);
}
