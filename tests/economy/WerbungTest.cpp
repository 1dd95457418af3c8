/*
 * Puts firms, advertising contracts and offers into the shared Verwaltung registries or into saved
 * records and checks what the game's rules make of them. The record tests turn an object into
 * bytes with Gespeichert, sometimes patch a field at a fixed offset, read it back through a
 * CLesestrom and take the stream's Ok() as the verdict. The registry tests set up a few objects,
 * run one rule such as choosing a partner or ending a season, and look the outcome up by ID. The
 * registries outlive a single test, so both fixtures clear them, and a pointer into one is good
 * only until its object is removed.
 */
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "platform/Dateien.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <utility>

namespace {

// Empties the registries on both sides of a test, so that neither leftovers of an earlier suite
// nor this test's own objects can change a count or a random choice.
struct WerbungTest : testing::Test {
    void SetUp() override { Leere(); }
    void TearDown() override { Leere(); }
    static void Leere() {
        Verwaltung<CWerbevertrag>().Clear();
        Verwaltung<CWerbepartner>().Clear();
        Verwaltung<CLand>().Clear();
    }

    // Links firm and country in both directions, by the country's ID on the firm and by the
    // country's own list. The caller only borrows the pointer.
    CSponsor* Sponsor(CLand* land, WerbepartnerArt art, int klasse) {
        CSponsor* sponsor = CSponsor::Create();
        sponsor->SetArt(art);
        sponsor->SetKlasse(klasse);
        sponsor->SetLandId(land->GetId());
        land->AddSponsor(sponsor);
        return sponsor;
    }
};

} // namespace

TEST_F(WerbungTest, ASponsorComesBackWithoutItsUnsavedFields) {
    CSponsor sponsor;
    sponsor.SetId(1000000007);
    sponsor.SetName(u"Brauerei");
    sponsor.SetArt(WerbepartnerArt::Sponsor);
    sponsor.SetKlasse(2);
    sponsor.SetString1("logo.kbi");
    sponsor.SetString2("logo2.kbi");
    sponsor.SetGenerischeNr(3);
    // The record opens with a 32-bit little-endian number, here 6, and then the tag byte 114.
    const Bytes satz = Gespeichert(sponsor);
    // The kind comes first, before the partner's tag, so that the reader can pick the class.
    EXPECT_EQ(Bytes(satz.begin(), satz.begin() + 5), (Bytes{6, 0, 0, 0, 114}));

    CLesestrom strom(satz);
    const auto geladen = CWerbepartner::CreateFromStream(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_NE(geladen, nullptr);
    ISponsor* als = geladen->GetSponsor();
    ASSERT_NE(als, nullptr);
    EXPECT_EQ(geladen->GetName(), u"Brauerei");
    EXPECT_EQ(geladen->GetId(), 1000000007);
    EXPECT_EQ(als->GetKlasse(), 2);
    EXPECT_EQ(als->GetString1(), "logo.kbi");
    EXPECT_EQ(als->GetString2(), "");
    EXPECT_EQ(als->GetGenerischeNr(), 3);
    // Neither value was set above, so these are the ones a sponsor has when nothing gave it
    // others.
    EXPECT_EQ(als->GetDbWertB(), 0);
    EXPECT_EQ(als->GetDbWertA(), -1);
}

TEST_F(WerbungTest, APerimeterRecordIsRebuiltAsAnAgency) {
    CBandenwerbungagentur agentur;
    agentur.SetName(u"Bande");
    CLesestrom strom(Gespeichert(agentur));
    const auto geladen = CWerbepartner::CreateFromStream(&strom);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GetArt(), WerbepartnerArt::Bandenagentur);
    EXPECT_EQ(geladen->GetSponsor(), nullptr);
    EXPECT_EQ(geladen->GetName(), u"Bande");
}

TEST_F(WerbungTest, FirmsAreChosenByTheirClassForTheLeagueLevel) {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    // Maps each sponsor's ID to its class. The outfitters are left out, so a wrongly chosen one
    // has no entry here.
    std::map<int, int> klasseVon;
    for (int klasse = 0; klasse < 3; ++klasse) {
        klasseVon[Sponsor(land, WerbepartnerArt::Sponsor, klasse)->GetId()] = klasse;
        Sponsor(land, WerbepartnerArt::Ausruester, klasse);
    }
    // The country has firms of classes 0 to 2 only. At levels 3 and 4 none of them fits, and the
    // answer is null rather than the nearest class.
    EXPECT_EQ(CWerbepartner::WaehlePartner(WerbevertragArt::NEBENSPONSOR, 3, land), nullptr);
    EXPECT_EQ(CWerbepartner::WaehlePartner(WerbevertragArt::HAUPTSPONSOR, 4, land), nullptr);
    std::set<int> gewaehlt;
    // The choice is random, so it is repeated until both fitting classes have surely turned up. If
    // the two are equally likely, 40 draws miss one of them about once in 500 billion runs.
    for (int i = 0; i < 40; ++i) {
        CWerbepartner* partner = CWerbepartner::WaehlePartner(WerbevertragArt::HAUPTSPONSOR, 2, land);
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(partner->GetArt(), WerbepartnerArt::Sponsor);
        // The lookup throws for an ID that is not in the map, which also fails the test.
        gewaehlt.insert(klasseVon.at(partner->GetId()));
    }
    // Level 2 takes classes 1 and 2 but not 0, so a firm can be too small for a level as well as
    // too big.
    EXPECT_EQ(gewaehlt, (std::set<int>{1, 2}));
    const CWerbepartner* ausruester = CWerbepartner::WaehlePartner(WerbevertragArt::AUSRUESTER, 0, land);
    ASSERT_NE(ausruester, nullptr);
    EXPECT_EQ(ausruester->GetArt(), WerbepartnerArt::Ausruester);
    EXPECT_EQ(const_cast<CWerbepartner*>(ausruester)->GetSponsor()->GetKlasse(), 0);
}

TEST_F(WerbungTest, BoardsGoToANewAgencyDrawnAsTheOneCandidate) {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    Sponsor(land, WerbepartnerArt::Ausruester, 0);
    GetLogik(); // which seeds the generator when it is made
    GetRandom()->Seed(11);
    // What making the agency draws for its name, and then the pick of the one candidate.
    const CRandom vorher = *GetRandom();
    // Made only to move the generator on by as many draws as a new agency costs. Its ID is kept to
    // show later that the choice did not hand out this one.
    const int erste = CBandenwerbungagentur::Create(land->GetTyp())->GetId();
    // A copy, so that the extra draw for the pick does not touch the shared generator, which is
    // then set back to its state before the first agency.
    CRandom erwartet = *GetRandom();
    erwartet.Rand();
    *GetRandom() = vorher;

    const CWerbepartner* agentur = CWerbepartner::WaehlePartner(WerbevertragArt::BANDENWERBUNG, 0, land);
    ASSERT_NE(agentur, nullptr);
    EXPECT_NE(agentur->GetId(), erste);
    EXPECT_EQ(agentur->GetArt(), WerbepartnerArt::Bandenagentur);
    // Equal next numbers show that both generators stand at the same place. The shared one is
    // copied before drawing, so the check does not advance it.
    EXPECT_EQ(erwartet.Rand(), CRandom(*GetRandom()).Rand());
}

TEST_F(WerbungTest, OnlyAgenciesWithoutAContractOfTheirCountryGo) {
    // Hands back the ID rather than the pointer, because some of these agencies are deleted below.
    const auto agentur = [](int landId) {
        auto* neu = Verwaltung<CWerbepartner>().AddNew(std::make_unique<CBandenwerbungagentur>());
        neu->SetLandId(landId);
        return neu->GetId();
    };
    // One agency per case: named by a contract, unused in the country being cleared, and unused in
    // another country.
    const int benannt = agentur(1);
    const int frei = agentur(1);
    const int anderswo = agentur(2);
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->SetArt(WerbevertragArt::BANDENWERBUNG);
    vertrag->SetWerbepartnerId(benannt);

    CWerbepartner::EntferneUnbenutzteAgenturen(1);
    EXPECT_NE(Finde<CWerbepartner>(benannt), nullptr);
    EXPECT_EQ(Finde<CWerbepartner>(frei), nullptr);
    EXPECT_NE(Finde<CWerbepartner>(anderswo), nullptr);
}

TEST_F(WerbungTest, TheMoneyTableFillsRowByRowAndWrapsIntoTheLastRow) {
    {
        // The inner block closes the file before it is loaded. Binary mode keeps each line end as
        // exactly one CR and LF on every platform.
        std::ofstream datei("Werbepartnergelder.txt", std::ios::binary);
        datei << "# amounts\r\n";
        for (int i = 1; i <= 22; ++i) {
            datei << i * 100 << "\r\n";
            // A comment in the middle must not use up a cell: the 11th value still lands at the
            // start of the third row.
            if (i == 10) datei << "# halfway\r\n";
        }
    }
    CWerbepartner::LoadWerbepartnergelder();
    const CWerbepartner::Gelder& gelder = CWerbepartner::GetWerbepartnergelder();
    // Five values fill a row, so the n-th value goes to row (n - 1) / 5 and column (n - 1) % 5:
    // the 10th, 1000, to [1][4].
    EXPECT_EQ(gelder[0][0], 100);
    EXPECT_EQ(gelder[1][4], 1000);
    EXPECT_EQ(gelder[2][0], 1100);
    // The 21st and 22nd values overwrite the first two cells of the last row.
    EXPECT_EQ(gelder[3][0], 2100);
    EXPECT_EQ(gelder[3][1], 2200);
    // The 18th value stays, because only two values were left over to wrap.
    EXPECT_EQ(gelder[3][2], 1800);
    std::remove("Werbepartnergelder.txt");
}

TEST_F(WerbungTest, ContractsRoundTripInTheirSection) {
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->SetArt(WerbevertragArt::AUSRUESTER);
    vertrag->SetLaufzeit(3);
    vertrag->SetBetrag(1234567);
    vertrag->SetTeamId(42);
    const Bytes section = Geschrieben(CWerbevertrag::SaveAlle);
    // Tag, next ID, count, then the ID before the record of 78 bytes.
    EXPECT_EQ(section.size(), 1u + 4u + 4u + 4u + 78u);
    // Without this the original would still be registered, and the count below could not show that
    // the contract came from the stream.
    Verwaltung<CWerbevertrag>().Clear();
    CLesestrom strom(section);
    CWerbevertrag::LoadAlle(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(Verwaltung<CWerbevertrag>().GetAnzahl(), 1);
    const CWerbevertrag* geladen = Verwaltung<CWerbevertrag>().GetAt(0);
    EXPECT_EQ(geladen->GetArt(), WerbevertragArt::AUSRUESTER);
    EXPECT_EQ(geladen->GetBetrag(), 1234567);
    EXPECT_EQ(geladen->GetTeamId(), 42);
    EXPECT_EQ(geladen->GetSaisonwert(), 60);
    EXPECT_EQ(geladen->GetNachfolgerId(), -1);
    // Three seasons are left here. With one season left the answer is no, as the season-end test
    // expects.
    EXPECT_TRUE(geladen->LaeuftWeiter());
}

namespace {

// Gives each test a fresh team, owned by the registry, for its contracts to name.
struct WerbevertragTest : testing::Test {
    void SetUp() override { team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)); }
    void TearDown() override {
        Verwaltung<CWerbevertrag>().Clear();
        Verwaltung<CKader>().Clear();
    }
    // Names the team in the contract but does not enter the contract in any of the team's slots; a
    // test does that itself where it matters.
    CWerbevertrag* Vertrag(WerbevertragArt art, std::uint8_t saisons) {
        CWerbevertrag* vertrag = CWerbevertrag::Create();
        vertrag->SetArt(art);
        vertrag->SetLaufzeit(saisons);
        vertrag->SetTeamId(team->GetId());
        return vertrag;
    }
    CTeam* team = nullptr;
};

} // namespace

TEST_F(WerbevertragTest, TheSeasonEndCountsDownAndFreesTheSlotsOfEndedContracts) {
    CWerbevertrag* haupt = Vertrag(WerbevertragArt::HAUPTSPONSOR, 2);
    CWerbevertrag* neben = Vertrag(WerbevertragArt::NEBENSPONSOR, 1);
    CWerbevertrag* persoenlich = Vertrag(WerbevertragArt::PERSOENLICHER_SPONSOR, 3);
    team->SetHauptsponsorVertrag(haupt->GetId());
    team->SetNebensponsorVertrag2(neben->GetId());
    haupt->SetSaisonaktion(true);
    // The ID is taken now because the season's end deletes this contract, after which the pointer
    // must not be used.
    const int nebenId = neben->GetId();

    // The main sponsor goes from 2 seasons to 1 and keeps its slot. The second sponsor goes from 1
    // to 0, so its slot returns to -1 and the contract is removed.
    CWerbevertrag::Saisonende();
    EXPECT_EQ(team->GetHauptsponsorVertragId(), haupt->GetId());
    EXPECT_EQ(haupt->GetLaufzeit(), 1);
    EXPECT_FALSE(haupt->HatSaisonaktion());
    EXPECT_FALSE(haupt->LaeuftWeiter());
    EXPECT_EQ(team->GetNebensponsorVertrag2Id(), -1);
    EXPECT_EQ(Finde<CWerbevertrag>(nebenId), nullptr);
    // A personal sponsor's contract is not counted down here, though it names the same team.
    EXPECT_EQ(persoenlich->GetLaufzeit(), 3);
}

TEST_F(WerbevertragTest, PromotionAndRelegationClausesScaleTheMoney) {
    // The negotiated terms: 60 percent less after relegation, 50 percent more after promotion.
    SSponsorAntwort antwort;
    antwort.m_iBetrag = 1000000;
    antwort.m_iLigaPraemie = 200000;
    antwort.m_u8Laufzeit = 3;
    antwort.m_au8Klauseln = {0, 0, 0, 60, 50};
    CWerbeangebot angebot;
    angebot.UebernimmAntwort(antwort);
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    // The terms travel from answer to offer to contract. The fourth clause becomes the relegation
    // clause, the fifth the promotion clause.
    vertrag->InitAusAngebot(&angebot);
    EXPECT_EQ(vertrag->GetLaufzeit(), 3);
    EXPECT_EQ(vertrag->GetAbstiegsklausel(), 60);
    // False means relegation: 40 percent of 1000000 and of 200000 remain.
    vertrag->WendeKlauselAn(false);
    EXPECT_EQ(vertrag->GetBetrag(), 400000);
    EXPECT_EQ(vertrag->GetLigaPraemie(), 80000);
    // The promotion works on the amounts already cut, not on the negotiated ones: 400000 x 1.5 =
    // 600000.
    vertrag->WendeKlauselAn(true);
    EXPECT_EQ(vertrag->GetBetrag(), 600000);
    EXPECT_EQ(vertrag->GetLigaPraemie(), 120000);

    // A relegation takes the whole amount at most, also under a clause beyond it that a saved game holds: the sponsor
    // never comes to charge the club.
    antwort.m_au8Klauseln = {0, 0, 0, 255, 50};
    angebot.UebernimmAntwort(antwort);
    vertrag->InitAusAngebot(&angebot);
    // Starting again from 1000000, a cut of 255 percent would give -1550000 if it were not held at
    // 100.
    vertrag->WendeKlauselAn(false);
    EXPECT_EQ(vertrag->GetBetrag(), 0);
    EXPECT_EQ(vertrag->GetLigaPraemie(), 0);
}

// The yearly amount of an offer or contract is booked on a club every season: a record whose amount lies beyond what a
// club's books hold is refused, while any the game makes, a personal sponsor's below zero among them, comes back.
TEST_F(WerbungTest, ARecordWhoseAmountTheBooksCannotHoldIsRefused) {
    // The limit, 9007199254740992, itself still counts as valid, with either sign.
    constexpr std::int64_t GRENZE = std::int64_t{1} << 53;
    // The offer's amount follows its tag and four IDs.
    constexpr std::size_t BETRAG_IM_ANGEBOT = 1 + 4 * 4;
    struct SFall {
        std::int64_t betrag;
        bool geladen;
    };
    const SFall faelle[] = {
        {-50'000, true}, {GRENZE, true}, {-GRENZE, true}, {GRENZE + 1, false}, {INT64_MAX, false}, {INT64_MIN, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.betrag);
        CWerbevertrag vertrag;
        vertrag.SetArt(WerbevertragArt::PERSOENLICHER_SPONSOR);
        vertrag.SetBetrag(fall.betrag);
        CLesestrom vertragsstrom(Gespeichert(vertrag));
        // A constructor has no result to return, so a refusal shows only in the stream's state,
        // and the amount is compared only for an accepted record.
        const CWerbevertrag zurueck(&vertragsstrom);
        EXPECT_EQ(vertragsstrom.Ok(), fall.geladen);
        if (fall.geladen) {
            EXPECT_EQ(zurueck.GetBetrag(), fall.betrag);
        }

        CWerbeangebot angebot;
        Bytes satz = Gespeichert(angebot);
        // The amount is written straight into bytes 17 to 24 of an otherwise valid record, so
        // nothing else can cause the refusal.
        std::memcpy(satz.data() + BETRAG_IM_ANGEBOT, &fall.betrag, sizeof fall.betrag);
        CLesestrom angebotsstrom(satz);
        const CWerbeangebot angebotZurueck(&angebotsstrom);
        EXPECT_EQ(angebotsstrom.Ok(), fall.geladen);
        if (fall.geladen) {
            EXPECT_EQ(angebotZurueck.GetBetrag(), fall.betrag);
        }
    }
}

// A firm, a deal and an offer are each of one of their kinds, which the front end is given as they stand: a record
// of another kind is refused, and so is a firm built as a sponsor whose record calls it an agency.
TEST_F(WerbungTest, ARecordOfAKindThatTheGameHasNotIsRefused) {
    // The offer's kind follows its tag, four IDs and its amount.
    constexpr std::size_t ART_IM_ANGEBOT = 1 + 4 * 4 + 8;
    // Kinds 0 to 5 exist; the cases are both ends of that range and the first number beyond each.
    const std::pair<std::int32_t, bool> deals[] = {{-1, false}, {0, true}, {5, true}, {6, false}};
    for (const auto& [art, ok] : deals) {
        SCOPED_TRACE(art);
        CWerbevertrag vertrag;
        vertrag.SetArt(static_cast<WerbevertragArt>(art));
        CLesestrom vertragsstrom(Gespeichert(vertrag));
        const CWerbevertrag zurueck(&vertragsstrom);
        EXPECT_EQ(vertragsstrom.Ok(), ok);

        CWerbeangebot angebot;
        Bytes satz = Gespeichert(angebot);
        // The kind takes the four bytes from offset 25, right behind the amount.
        std::memcpy(satz.data() + ART_IM_ANGEBOT, &art, sizeof art);
        CLesestrom angebotsstrom(satz);
        const CWerbeangebot angebotZurueck(&angebotsstrom);
        EXPECT_EQ(angebotsstrom.Ok(), ok);
        if (ok) {
            EXPECT_EQ(Zahl(angebotZurueck.GetArt()), art);
        }
    }

    // The kind that leads the record builds a sponsor; the record's own kind follows in it.
    const std::pair<WerbepartnerArt, bool> firmen[] = {
        {static_cast<WerbepartnerArt>(5), false},
        {WerbepartnerArt::Bandenagentur, false},
        {WerbepartnerArt::Sonstiger, true},
    };
    for (const auto& [art, ok] : firmen) {
        SCOPED_TRACE(Zahl(art));
        CSponsor sponsor;
        sponsor.SetArt(art);
        Bytes satz = Gespeichert(sponsor);
        const std::int32_t alsSponsor = Zahl(WerbepartnerArt::Sponsor);
        // Only the leading kind is replaced. Left as saved, an agency's number there would have
        // the reader build an agency, and the mismatch would not be tested.
        std::memcpy(satz.data(), &alsSponsor, sizeof alsSponsor);
        CLesestrom strom(satz);
        const auto geladen = CWerbepartner::CreateFromStream(&strom);
        // A refused firm gives both a null pointer and a failed stream.
        EXPECT_EQ(geladen != nullptr, ok);
        EXPECT_EQ(strom.Ok(), ok);
    }
}
