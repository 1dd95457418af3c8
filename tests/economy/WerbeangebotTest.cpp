#include "economy/Werbeangebot.h"
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/UserListe.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/IFans.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A human manager's club with its books, its first team and its country.
struct WerbeangebotTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2007, 1, 15));
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
        verein->SetLandId(land->GetId());
        teile = Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
        teile->GetFinanzen().SetVereinsId(verein->GetId());
        verein->SetVereinsbestandteileUserId(teile->GetId());
        team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        team->SetVereinId(verein->GetId());
        team->SetTeamTyp(TeamTyp::UserProfis);
        manager = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
        AddUserId(manager->GetId());
    }
    void TearDown() override {
        EntferneUserId(manager->GetId());
        Verwaltung<CAngestellte>().Clear();
        Verwaltung<CWerbeangebot>().Clear();
        Verwaltung<CWerbevertrag>().Clear();
        Verwaltung<CWerbepartner>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVereinsbestandteileUser>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }
    static SSponsorAntwort Zusage(std::int32_t betrag, std::uint8_t saisons) {
        SSponsorAntwort antwort;
        antwort.m_iBetrag = betrag;
        antwort.m_u8Laufzeit = saisons;
        antwort.m_bAngenommen = 1;
        return antwort;
    }

    /// The talks on an offer made to the manager, queued with him as his week queues them.
    CEreignis& Verhandlung(const CWerbeangebot& angebot) const {
        return *manager->FindeEigenesEreignis(
            manager->Plane<CEreignis_Sponsorverhandlung>(Heute(), std::uint8_t{0}, angebot.GetId()));
    }

    CVerein* verein = nullptr;
    CVereinsbestandteileUser* teile = nullptr;
    CTeam* team = nullptr;
    /// The manager to whom the firms make their offers.
    CUser* manager = nullptr;
};

} // namespace

TEST_F(WerbeangebotTest, AnAcceptedOfferBecomesAContractAndPaysForTheMonthsLeft) {
    CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5);
    ASSERT_NE(angebot, nullptr);
    EXPECT_EQ(angebot->GetArt(), WerbevertragArt::BANDENWERBUNG);
    ASSERT_NE(angebot->GetWerbepartner(), nullptr);
    EXPECT_EQ(angebot->GetWerbepartner()->GetArt(), WerbepartnerArt::Bandenagentur);
    // Asked again in the same week, the firm repeats its offer.
    EXPECT_EQ(CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5), angebot);

    const int angebotId = angebot->GetId();
    angebot->UebernimmAntwort(Zusage(120000, 3));
    angebot->VerarbeiteAntwort();
    EXPECT_EQ(Finde<CWerbeangebot>(angebotId), nullptr);
    const CWerbevertrag* vertrag = Finde<CWerbevertrag>(team->GetBandenwerbungVertragId());
    ASSERT_NE(vertrag, nullptr);
    EXPECT_EQ(vertrag->GetBetrag(), 120000);
    EXPECT_EQ(vertrag->GetLaufzeit(), 3);
    EXPECT_EQ(vertrag->GetUserId(), 5);
    // Mid-January five months of the season are left: five twelfths of the yearly amount come at once.
    EXPECT_EQ(CVereinskapital::RestMonate(), 5);
    EXPECT_EQ(
        teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG),
        50000);

    // A contract with seasons to come leaves no room for another offer of its kind.
    EXPECT_EQ(CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5), nullptr);
}

// The talks take the manager's answer while the firm's question is out, and once: an acceptance before it asked, or a
// second one, makes no further contract and books no further payment.
TEST_F(WerbeangebotTest, TheTalksTakeOneAnswerAndOnlyOnceTheyAsk) {
    GetLogik()->SetDatum(CDatum(2007, 4, 10));
    const auto gebucht = [&] {
        return teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST,
                                              GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG);
    };
    struct SFall {
        const char* name;
        bool gefragt;
        int antworten;
        int vertraege;
    };
    const SFall faelle[] = {
        {"accepted before the firm asked", false, 1, 0},
        {"accepted", true, 1, 1},
        {"accepted twice", true, 2, 1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CWerbeangebot* angebot =
            CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, manager->GetId());
        ASSERT_NE(angebot, nullptr);
        const int vertraegeVorher = Verwaltung<CWerbevertrag>().GetAnzahl();
        const std::int64_t vorher = gebucht();
        CEreignis& verhandlung = Verhandlung(*angebot);
        if (fall.gefragt) {
            ASSERT_TRUE(verhandlung.Execute());
        }
        const SSponsorAntwort zusage = Zusage(static_cast<std::int32_t>(angebot->GetBetrag()), 3);
        std::vector<std::int64_t> nachAntwort;
        for (int i = 0; i < fall.antworten; ++i) {
            verhandlung.VerarbeiteAntwort(CBefehlsDaten::Aus(zusage));
            nachAntwort.push_back(gebucht());
        }
        EXPECT_EQ(Verwaltung<CWerbevertrag>().GetAnzahl(), vertraegeVorher + fall.vertraege);
        EXPECT_EQ(nachAntwort.front() > vorher, fall.vertraege > 0);
        EXPECT_EQ(nachAntwort.back(), nachAntwort.front()) << "a second answer booked again";
        Verwaltung<CWerbevertrag>().Clear();
        team->SetBandenwerbungVertrag(-1);
        Verwaltung<CWerbeangebot>().Clear();
    }
}

// The manager's answer in the talks settles for the firm's terms or for less: an amount, a premium or a signing money
// above what the firm offered, or a target place easier to reach than the one it set, is held to the firm's; an extra
// service the firm did not offer he does not get, though he may forgo the one it did.
TEST_F(WerbeangebotTest, AnAnswerGetsNoMoreThanTheFirmOffered) {
    GetLogik()->SetDatum(CDatum(2007, 4, 10));
    struct SFall {
        const char* name;
        std::int32_t mehr; ///< Named beyond each amount that the firm offered, or short of it when negative.
        int plaetze;       ///< Named beyond the target place.
        bool gehalten;     ///< The firm's terms stand.
        Zusatzleistung angeboten, verlangt, erhalten; ///< The extra service the firm offered, named, and kept.
    };
    const SFall faelle[] = {
        {"more than the firm offered, and an easier place", 50'000, 3, true, Zusatzleistung::ManagerHandgeld,
         Zusatzleistung::ManagerHandgeld, Zusatzleistung::ManagerHandgeld},
        {"less than the firm offered, and a harder place", -5'000, -1, false, Zusatzleistung::ManagerHandgeld,
         Zusatzleistung::ManagerHandgeld, Zusatzleistung::ManagerHandgeld},
        {"a signing money the firm did not offer", 50'000, 0, true, Zusatzleistung::Keine,
         Zusatzleistung::ManagerHandgeld, Zusatzleistung::Keine},
        {"a signing money for the transfer support offered", 50'000, 0, true, Zusatzleistung::Transferzuschuss,
         Zusatzleistung::ManagerHandgeld, Zusatzleistung::Keine},
        {"the extra service forgone", -5'000, 0, false, Zusatzleistung::Transferzuschuss, Zusatzleistung::Keine,
         Zusatzleistung::Keine},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CWerbeangebot* angebot =
            CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, manager->GetId());
        ASSERT_NE(angebot, nullptr);
        const std::int64_t betrag = 300'000;
        const std::int32_t liga = 60'000, pokal = 20'000, international = 30'000;
        // A team without a league has no target place of its own, nor cup goals: the firm's terms name them.
        SSponsorAntwort firma;
        firma.m_iBetrag = static_cast<std::int32_t>(betrag);
        firma.m_u8Laufzeit = 3;
        firma.m_iLigaPraemie = liga;
        firma.m_iPokalPraemie = pokal;
        firma.m_iIntPokalPraemie = international;
        firma.m_u8Zielplatz = 4;
        firma.m_iZusatzleistung = fall.angeboten;
        firma.m_iManagerHandgeld = 200'000;
        firma.m_bBedenkzeit = 1;
        angebot->UebernimmAntwort(firma);
        SSponsorAntwort antwort;
        antwort.m_iBetrag = static_cast<std::int32_t>(betrag) + fall.mehr;
        antwort.m_iLigaPraemie = liga + fall.mehr;
        antwort.m_iPokalPraemie = pokal + fall.mehr;
        antwort.m_iIntPokalPraemie = international + fall.mehr;
        antwort.m_u8Zielplatz = static_cast<std::uint8_t>(4 + fall.plaetze);
        antwort.m_iZusatzleistung = fall.verlangt;
        antwort.m_iManagerHandgeld = 200'000 + fall.mehr;
        antwort.m_u8Laufzeit = 3;
        // Kept open, the offer stays with the terms of the answer.
        antwort.m_bBedenkzeit = 1;
        CEreignis& verhandlung = Verhandlung(*angebot);
        ASSERT_TRUE(verhandlung.Execute());
        verhandlung.VerarbeiteAntwort(CBefehlsDaten::Aus(antwort));
        const std::int32_t erwartet = fall.gehalten ? 0 : fall.mehr;
        EXPECT_EQ(angebot->GetBetrag(), betrag + erwartet);
        EXPECT_EQ(angebot->GetLigaPraemie(), liga + erwartet);
        EXPECT_EQ(angebot->GetPokalPraemie(), pokal + erwartet);
        EXPECT_EQ(angebot->GetIntPokalPraemie(), international + erwartet);
        EXPECT_EQ(angebot->GetZielplatz(), fall.gehalten ? 4 : 4 + fall.plaetze);
        EXPECT_EQ(angebot->GetZusatzleistung(), fall.erhalten);
        EXPECT_EQ(angebot->GetManagerHandgeld(), 200'000 + erwartet);
        Verwaltung<CWerbeangebot>().Clear();
    }
}

// Settling for less stops at nothing and at the firm's other terms: an amount below nothing would enter the books as
// income, more seasons bind the firm for longer than it offered, a softer relegation clause or a larger promotion
// clause makes it pay more than it set, and a relegation clause beyond the whole amount would have the club owe it
// money.
TEST_F(WerbeangebotTest, AnAnswerNamesNoAmountBelowNothingNorTermsBeyondTheFirms) {
    GetLogik()->SetDatum(CDatum(2007, 4, 10));
    constexpr std::uint8_t SAISONEN = 3, ABSTIEG = 60, AUFSTIEG = 50;
    struct SFall {
        const char* name;
        void (*nenne)(SSponsorAntwort&);
        std::int64_t (*feld)(const CWerbeangebot&);
        std::int64_t erwartet;
    };
    const auto betrag = [](const CWerbeangebot& a) { return a.GetBetrag(); };
    const auto abstieg = [](const CWerbeangebot& a) { return std::int64_t{a.GetAbstiegsklausel()}; };
    const auto aufstieg = [](const CWerbeangebot& a) { return std::int64_t{a.GetAufstiegsklausel()}; };
    const auto laufzeit = [](const CWerbeangebot& a) { return std::int64_t{a.GetLaufzeit()}; };
    const SFall faelle[] = {
        {"a negative amount", [](SSponsorAntwort& a) { a.m_iBetrag = -120'000; }, betrag, 0},
        {"the lowest amount", [](SSponsorAntwort& a) { a.m_iBetrag = INT32_MIN; }, betrag, 0},
        {"a negative league premium", [](SSponsorAntwort& a) { a.m_iLigaPraemie = -1; },
         [](const CWerbeangebot& a) { return std::int64_t{a.GetLigaPraemie()}; }, 0},
        {"a negative cup premium", [](SSponsorAntwort& a) { a.m_iPokalPraemie = -40'000; },
         [](const CWerbeangebot& a) { return std::int64_t{a.GetPokalPraemie()}; }, 0},
        {"a negative international premium", [](SSponsorAntwort& a) { a.m_iIntPokalPraemie = INT32_MIN; },
         [](const CWerbeangebot& a) { return std::int64_t{a.GetIntPokalPraemie()}; }, 0},
        {"a negative signing money", [](SSponsorAntwort& a) { a.m_iManagerHandgeld = -200'000; },
         [](const CWerbeangebot& a) { return std::int64_t{a.GetManagerHandgeld()}; }, 0},
        {"more seasons", [](SSponsorAntwort& a) { a.m_u8Laufzeit = 200; }, laufzeit, SAISONEN},
        {"fewer seasons", [](SSponsorAntwort& a) { a.m_u8Laufzeit = 1; }, laufzeit, 1},
        {"no relegation clause", [](SSponsorAntwort& a) { a.m_au8Klauseln[3] = 0; }, abstieg, ABSTIEG},
        {"a softer relegation clause", [](SSponsorAntwort& a) { a.m_au8Klauseln[3] = 59; }, abstieg, ABSTIEG},
        {"a harder relegation clause", [](SSponsorAntwort& a) { a.m_au8Klauseln[3] = 90; }, abstieg, 90},
        {"a relegation clause beyond the whole", [](SSponsorAntwort& a) { a.m_au8Klauseln[3] = 255; }, abstieg, 100},
        {"a larger promotion clause", [](SSponsorAntwort& a) { a.m_au8Klauseln[4] = 255; }, aufstieg, AUFSTIEG},
        {"no promotion clause", [](SSponsorAntwort& a) { a.m_au8Klauseln[4] = 0; }, aufstieg, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CWerbeangebot* angebot =
            CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, manager->GetId());
        ASSERT_NE(angebot, nullptr);
        // The firm's terms, and the manager's answer that takes them but for the one he names.
        SSponsorAntwort firma;
        firma.m_iBetrag = 300'000;
        firma.m_u8Laufzeit = SAISONEN;
        firma.m_iLigaPraemie = 60'000;
        firma.m_iPokalPraemie = 20'000;
        firma.m_iIntPokalPraemie = 30'000;
        firma.m_au8Klauseln = {0, 0, 0, ABSTIEG, AUFSTIEG};
        firma.m_iZusatzleistung = Zusatzleistung::ManagerHandgeld;
        firma.m_iManagerHandgeld = 200'000;
        firma.m_bBedenkzeit = 1;
        angebot->UebernimmAntwort(firma);
        SSponsorAntwort antwort = firma;
        fall.nenne(antwort);
        CEreignis& verhandlung = Verhandlung(*angebot);
        ASSERT_TRUE(verhandlung.Execute());
        verhandlung.VerarbeiteAntwort(CBefehlsDaten::Aus(antwort));
        EXPECT_EQ(fall.feld(*angebot), fall.erwartet);
        Verwaltung<CWerbeangebot>().Clear();
    }
}

TEST_F(WerbeangebotTest, TheAcceptCommandTakesTheOfferAsItStands) {
    CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5);
    ASSERT_NE(angebot, nullptr);
    const std::int64_t betrag = angebot->GetBetrag();
    std::int32_t angebotId = angebot->GetId();
    GetLogik()->GetBefehlsHandler()->SendeBefehl(Adressat::Logik, 0,
                                                 static_cast<std::uint32_t>(LogikBefehl::WerbeangebotAuswerten),
                                                 &angebotId, sizeof angebotId);
    EXPECT_EQ(Finde<CWerbeangebot>(angebotId), nullptr);
    const CWerbevertrag* vertrag = Finde<CWerbevertrag>(team->GetBandenwerbungVertragId());
    ASSERT_NE(vertrag, nullptr);
    EXPECT_EQ(vertrag->GetBetrag(), betrag);
    // An ID that names no offer changes nothing.
    std::int32_t keins = angebotId;
    GetLogik()->GetBefehlsHandler()->SendeBefehl(
        Adressat::Logik, 0, static_cast<std::uint32_t>(LogikBefehl::WerbeangebotAuswerten), &keins, sizeof keins);
    EXPECT_EQ(team->GetBandenwerbungVertragId(), vertrag->GetId());
}

// The front end names an offer that it accepts, and the team whose deal it values, by the ID: a number that the
// registry takes for a place among the offers or the squads accepts no offer, and values no team.
TEST_F(WerbeangebotTest, TheFrontEndNamesTheOfferItAcceptsAndTheTeamItValuesByTheirIds) {
    CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5);
    ASSERT_NE(angebot, nullptr);
    CSponsor* sponsor = CSponsor::Create();
    sponsor->SetArt(WerbepartnerArt::Sponsor);
    const std::int32_t platz = 0;
    ASSERT_NE(angebot->GetId(), platz);
    ASSERT_NE(team->GetId(), platz);
    ASSERT_EQ(Finde<CWerbeangebot>(platz), angebot) << "the registry no longer reads a small number as a place";
    ASSERT_EQ(Finde<CTeam>(platz), team) << "the registry no longer reads a small number as a place";

    std::int32_t id = platz;
    GetLogik()->GetBefehlsHandler()->SendeBefehl(
        Adressat::Logik, 0, static_cast<std::uint32_t>(LogikBefehl::WerbeangebotAuswerten), &id, sizeof id);
    EXPECT_FALSE(angebot->IstAngenommen());
    EXPECT_EQ(team->GetBandenwerbungVertragId(), -1);
    EXPECT_EQ(sponsor->BerechneAngebot(platz, WerbevertragArt::HAUPTSPONSOR), 0.0);
    EXPECT_GT(sponsor->BerechneAngebot(team->GetId(), WerbevertragArt::HAUPTSPONSOR), 0.0);
}

// An accepted personal-sponsor offer becomes the contract of the manager whose user ID it carries at the season start;
// a number that the list of managers takes for a place in it gives nobody a sponsor.
TEST_F(WerbeangebotTest, APersonalSponsorGoesToTheManagerOfTheOffersUserId) {
    GetLogik()->SetDatum(CDatum(2007, 4, 10));
    const std::int32_t platz = 0;
    ASSERT_NE(manager->GetId(), platz);
    ASSERT_EQ(GetUser(platz), manager) << "the list of managers no longer reads a small number as a place";
    for (const auto& [userId, erhaelt] : {std::pair{platz, false}, std::pair{manager->GetId(), true}}) {
        SCOPED_TRACE(userId);
        manager->m_iWerbevertragId = -1;
        CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, userId);
        ASSERT_NE(angebot, nullptr);
        // The firm's offer as a savegame may hold it: accepted, for the manager's personal sponsorship.
        Bytes satz = Gespeichert(*angebot);
        constexpr std::size_t ART = 1 + 4 * 4 + 8;
        constexpr std::size_t ANGENOMMEN = ART + 4 + 2;
        satz[ART] = static_cast<std::uint8_t>(WerbevertragArt::PERSOENLICHER_SPONSOR);
        satz[ANGENOMMEN] = 1;
        CLesestrom strom(satz);
        angebot->Load(&strom);
        ASSERT_EQ(angebot->GetArt(), WerbevertragArt::PERSOENLICHER_SPONSOR);
        ASSERT_TRUE(angebot->IstAngenommen());
        ASSERT_EQ(angebot->GetUserId(), userId);

        CWerbeangebot::Saisonstart();
        const CWerbevertrag* vertrag = Finde<CWerbevertrag>(manager->GetWerbevertragId());
        EXPECT_EQ(vertrag != nullptr, erhaelt);
        if (vertrag) {
            EXPECT_EQ(vertrag->GetArt(), WerbevertragArt::PERSOENLICHER_SPONSOR);
        }
    }
}

TEST_F(WerbeangebotTest, AnOfferForATakenSlotWaitsForTheSeasonStart) {
    CWerbevertrag* alt = CWerbevertrag::Create();
    alt->SetArt(WerbevertragArt::BANDENWERBUNG);
    alt->SetTeamId(team->GetId());
    alt->SetLaufzeit(1);
    team->SetBandenwerbungVertrag(alt->GetId());
    // The old contract ends with this season, so offers come only in its last 90 days.
    EXPECT_EQ(CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5), nullptr);
    GetLogik()->SetDatum(CDatum(2007, 4, 10));
    CWerbeangebot* angebot = CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5);
    ASSERT_NE(angebot, nullptr);

    angebot->UebernimmAntwort(Zusage(90000, 2));
    angebot->VerarbeiteAntwort();
    EXPECT_EQ(team->GetBandenwerbungVertragId(), alt->GetId());
    EXPECT_TRUE(angebot->IstAngenommen());
    EXPECT_EQ(CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, 5), nullptr);

    CWerbevertrag::Saisonende();
    CWerbeangebot::Saisonende();
    EXPECT_EQ(team->GetBandenwerbungVertragId(), -1);
    CWerbeangebot::Saisonstart();
    const CWerbevertrag* neu = Finde<CWerbevertrag>(team->GetBandenwerbungVertragId());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetBetrag(), 90000);
    EXPECT_EQ(Verwaltung<CWerbeangebot>().GetAnzahl(), 0);
    // The money of the new season comes with the team's season start, not with the contract.
    EXPECT_EQ(
        teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG),
        0);
}

namespace {

double InternationalerFaktor(int klasse) {
    switch (klasse) {
    case 1: return 0.9f;
    case 2: return 0.95f;
    case 5: return 1.05f;
    case 6: return 1.1f;
    default: return 1.0;
    }
}

} // namespace

TEST_F(WerbeangebotTest, AMainSponsorPaysByFinancesFansAndCountry) {
    // A country of the top category; the team plays in no league, which counts as the fourth level.
    SDBLand daten;
    daten.m_iLaenderTyp = 10;
    daten.m_iLigaKlasse = 4;
    Finde<CLand>(verein->GetLandId())->InitAusWeltdaten(daten, 1);
    CSponsor* sponsor = CSponsor::Create();
    sponsor->SetArt(WerbepartnerArt::Sponsor);
    sponsor->SetKlasse(1);

    const double a = verein->GetFinanzStufe();
    const double b = verein->GetFans() ? verein->GetFans()->GetAufkommen() : 0;
    GetRandom()->Seed(4711);
    const int r = static_cast<int>(GetRandom()->Rand() % 21);
    const int streuung = static_cast<int>(GetRandom()->Rand() % 11);
    const bool abzug = (GetRandom()->Rand() & 1) != 0;
    const double fG = 4;
    const double basis = (100 / std::pow(10 - b, 4) * 12000000 + 4400000000.0 / std::pow(10 - a, 4)) *
                             (0.9 + 0.01 * r) * 0.9 / (fG * std::pow(2, fG - 1)) +
                         0.4 * 2.5 * 1300000 / (fG * fG);
    const double m = (abzug ? -1 : 1) * static_cast<double>(0.01f) * streuung;
    const double erwartet =
        (1 + m) * basis * static_cast<double>(0.8f) * InternationalerFaktor(team->GetInternationaleKlasse());

    GetRandom()->Seed(4711);
    EXPECT_DOUBLE_EQ(sponsor->BerechneAngebot(team->GetId(), WerbevertragArt::HAUPTSPONSOR), erwartet);
    EXPECT_EQ(sponsor->BerechneAngebot(team->GetId() + 99, WerbevertragArt::HAUPTSPONSOR), 0.0);
}

// The fans keep their turnout level within 1 and 5. A byte beyond, from a savegame or the world data, counts as the
// highest level in a deal's value: at 10 the value's fans term divided by nought, and above it the term for 11 came
// out as that for 9.
TEST_F(WerbeangebotTest, AFanLevelBeyondTheHighestCountsAsTheHighest) {
    SDBLand daten;
    daten.m_iLaenderTyp = 10;
    daten.m_iLigaKlasse = 4;
    Finde<CLand>(verein->GetLandId())->InitAusWeltdaten(daten, 1);
    CSponsor* sponsor = CSponsor::Create();
    sponsor->SetArt(WerbepartnerArt::Sponsor);
    sponsor->SetKlasse(1);
    const std::int32_t aktion = 0;
    verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
    CFans* const fans = Konkret(verein->GetFans());
    ASSERT_NE(fans, nullptr);
    const auto wert = [&](std::uint8_t stufe, WerbevertragArt art) {
        fans->SetzeAufkommen(stufe);
        GetRandom()->Seed(4711);
        return sponsor->BerechneAngebotswert(team, art);
    };
    for (const WerbevertragArt art : {WerbevertragArt::HAUPTSPONSOR, WerbevertragArt::BANDENWERBUNG}) {
        const double hoechste = wert(5, art);
        ASSERT_TRUE(std::isfinite(hoechste));
        ASSERT_GT(hoechste, wert(4, art)) << "more fans, more worth";
        for (const std::uint8_t stufe : {6, 9, 10, 11, 255})
            EXPECT_EQ(wert(stufe, art), hoechste) << Zahl(art) << ", level " << int{stufe};
    }
}

// The value draws its spreads in a fixed order whatever the team's league: the base value's spread, for a secondary
// sponsor the divisor, then the modifier's spread and its sign. A league whose level lies outside the four divisions
// has no league factor and makes the deal worth nothing, after the same draws as a fourth-division team.
TEST_F(WerbeangebotTest, ADealsValueDrawsItsSpreadsWhateverTheLeaguesLevel) {
    SDBLand daten;
    daten.m_iLaenderTyp = 10;
    daten.m_iLigaKlasse = 4;
    CLand* land = Finde<CLand>(verein->GetLandId());
    land->InitAusWeltdaten(daten, 1);
    CSponsor* sponsor = CSponsor::Create();
    sponsor->SetArt(WerbepartnerArt::Sponsor);
    sponsor->SetKlasse(2);
    const auto liga = [&](int stufe) {
        SDBLiga datensatz;
        datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
        CLiga* neu = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        neu->InitAusDatenbank(datensatz);
        land->AddLiga(neu);
        return neu;
    };
    CLiga* vierte = liga(3);
    CLiga* unterhalb = liga(4);

    struct SFall {
        WerbevertragArt art;
        int ziehungen;
    };
    constexpr SFall kFaelle[] = {
        {WerbevertragArt::HAUPTSPONSOR, 3},
        {WerbevertragArt::NEBENSPONSOR, 4},
        {WerbevertragArt::AUSRUESTER, 3},
        {WerbevertragArt::BANDENWERBUNG, 3},
        {WerbevertragArt::PERSOENLICHER_SPONSOR, 3},
    };
    const auto naechsteNach = [](int ziehungen) {
        GetRandom()->Seed(4711);
        for (int i = 0; i < ziehungen; ++i) GetRandom()->Rand();
        return GetRandom()->Rand();
    };
    for (const SFall& fall : kFaelle) {
        for (CLiga* in : {vierte, unterhalb}) {
            team->SetLigaId(in->GetId());
            GetRandom()->Seed(4711);
            const double wert = sponsor->BerechneAngebotswert(team, fall.art);
            const std::uint32_t danach = GetRandom()->Rand();
            EXPECT_EQ(danach, naechsteNach(fall.ziehungen))
                << "kind " << Zahl(fall.art) << ", level " << in->GetStufe();
            if (in == vierte)
                EXPECT_GT(wert, 0.0) << "kind " << Zahl(fall.art);
            else
                EXPECT_EQ(wert, 0.0) << "kind " << Zahl(fall.art);
        }
    }
    team->SetLigaId(-1);
    Verwaltung<CLiga>().Clear();
}

/// A competition in which one team has played this season.
struct CTeilnahmePokal : CPokal {
    CTeilnahmePokal(PokalTyp typ, int teamId) : CPokal(typ) {
        if (teamId == -1) return;
        NimmTeilnehmerAuf(teamId);
        ErgaenzeEintraege();
    }
};

TEST_F(WerbeangebotTest, OnlyItsContinentsClubCupRaisesASponsorsOffer) {
    // Playing in the continent's club cup this season adds 0.1 to the offer's modifier: in Europe the Champions
    // League or the UEFA Cup, and only while both exist; in Africa the African club cup. The other cups between
    // clubs of several countries do not count.
    struct SFall {
        Kontinent kontinent;
        std::vector<PokalTyp> pokale;
        PokalTyp teilnahme;
        bool zaehlt;
    };
    using enum PokalTyp;
    const std::vector<SFall> faelle = {
        {Kontinent::Europa, {ChampionsLeague, UEFACup}, Keiner, false},
        {Kontinent::Europa, {ChampionsLeague, UEFACup}, ChampionsLeague, true},
        {Kontinent::Europa, {ChampionsLeague, UEFACup}, UEFACup, true},
        {Kontinent::Europa, {UEFACup}, UEFACup, false},
        {Kontinent::Europa, {ChampionsLeague, UEFACup, CLQuali}, CLQuali, false},
        {Kontinent::Europa, {ChampionsLeague, UEFACup, UICup}, UICup, false},
        {Kontinent::Europa, {ChampionsLeague, UEFACup, EuroSuperCup}, EuroSuperCup, false},
        {Kontinent::Afrika, {AfricanChampionsLeague}, AfricanChampionsLeague, true},
        {Kontinent::Asien, {Weltpokal}, Weltpokal, false},
    };
    CSponsor* sponsor = CSponsor::Create();
    sponsor->SetArt(WerbepartnerArt::Sponsor);
    sponsor->SetKlasse(1);
    GetRandom()->Seed(4711);
    GetRandom()->Rand();
    const int streuung = static_cast<int>(GetRandom()->Rand() % 11);
    const bool abzug = (GetRandom()->Rand() & 1) != 0;
    const double m = (abzug ? -1 : 1) * static_cast<double>(0.01f) * streuung;

    const auto angebot = [&](const SFall& fall) {
        SDBLand daten;
        daten.m_iLaenderTyp = 10;
        daten.m_iLigaKlasse = 4;
        daten.m_iKontinent = Zahl(fall.kontinent);
        Finde<CLand>(verein->GetLandId())->InitAusWeltdaten(daten, 1);
        Verwaltung<CPokal>().Clear();
        for (const PokalTyp typ : fall.pokale)
            Verwaltung<CPokal>().AddNew(
                std::make_unique<CTeilnahmePokal>(typ, typ == fall.teilnahme ? team->GetId() : -1));
        GetRandom()->Seed(4711);
        return sponsor->BerechneAngebot(team->GetId(), WerbevertragArt::HAUPTSPONSOR);
    };
    for (const SFall& fall : faelle) {
        const double ohne = angebot({fall.kontinent, fall.pokale, Keiner, false});
        const double faktor = fall.zaehlt ? (1 + (static_cast<double>(0.1f) + m)) / (1 + m) : 1.0;
        EXPECT_NEAR(angebot(fall) / ohne, faktor, 1e-12)
            << "continent " << Zahl(fall.kontinent) << ", cup " << Zahl(fall.teilnahme);
    }
    Verwaltung<CPokal>().Clear();
}

TEST_F(WerbeangebotTest, ASponsorHelpsOutOfADeficitOncePerSeason) {
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->SetArt(WerbevertragArt::NEBENSPONSOR);
    vertrag->SetTeamId(team->GetId());
    vertrag->SetBetrag(1234567);
    CVereinskapital& kapital = teile->GetFinanzen();
    kapital.Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, -10);

    GetRandom()->Seed(99);
    const int prozent = 20 + static_cast<int>(GetRandom()->Rand() % 31);
    const auto roh = static_cast<std::int64_t>(prozent * static_cast<double>(0.01f) * 1234567);
    std::int64_t stelle = 1;
    while (roh / stelle >= 100) stelle *= 10;
    GetRandom()->Seed(99);
    const std::int64_t betrag = vertrag->Sonderzahlung(false);
    // Whatever the kind of contract, the help is booked as main sponsorship, rounded down to two digits.
    EXPECT_EQ(betrag, roh / stelle * stelle);
    EXPECT_LE(betrag, roh);
    EXPECT_EQ(kapital.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR), betrag);
    EXPECT_TRUE(vertrag->IstSonderzahlungGeleistet());
    EXPECT_TRUE(vertrag->HatSaisonaktion());
    EXPECT_EQ(vertrag->Sonderzahlung(false), 0);
}

namespace {

/// Two managers' clubs, each with its managing director, who writes the manager's mail about sponsors.
struct WerbeangebotListeTest : testing::Test {
    void SetUp() override {
        for (SManagerverein* verein : {&erster, &zweiter}) {
            verein->Erzeuge(CDatum(2007, 7, 9));
            verein->verein->AddAngestellten(ErzeugeAngestellten(AufgabenTyp::Geschaeftsfuehrer, nullptr, 5));
        }
    }
    void TearDown() override {
        Verwaltung<CWerbeangebot>().Clear();
        zweiter.Abbauen();
        erster.Abbauen();
    }
    /// A new offer that the manager keeps open; its ID.
    static int OffenesAngebot(CUser& user) {
        SSponsorAntwort antwort;
        antwort.m_bBedenkzeit = 1;
        CWerbeangebot* angebot = CWerbeangebot::Create();
        angebot->UebernimmAntwort(antwort);
        user.AddWerbeangebot(angebot->GetId());
        return angebot->GetId();
    }

    SManagerverein erster, zweiter;
};

} // namespace

TEST_F(WerbeangebotListeTest, AnOfferThatIsGoneLeavesTheListBeforeItsIdNamesAnotherManagersOffer) {
    const int id = OffenesAngebot(*erster.user);
    // No offer lives across a season start.
    CWerbeangebot::Saisonstart();
    ASSERT_EQ(Finde<CWerbeangebot>(id), nullptr);
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    CWerbeangebot::PruefeOffeneAngebote();
    EXPECT_EQ(erster.user->GetAnzahlEigeneWerbeangebote(), 0);
    EXPECT_EQ(GetRandom()->GetPosition(), vorher);

    // The new season's first offer takes the ID again: the other manager's, which he keeps open. A draw of 20 or less
    // of 101 withdraws an open offer, and the manager whose offer it is learns that from his director.
    ASSERT_EQ(OffenesAngebot(*zweiter.user), id);
    std::uint32_t seed = 1;
    for (GetRandom()->Seed(seed); GetRandom()->Rand() % 101 > 20; GetRandom()->Seed(++seed)) {
    }
    GetRandom()->Seed(seed);
    const int mailsErster = erster.user->GetAnzahlEMails(), mailsZweiter = zweiter.user->GetAnzahlEMails();
    CWerbeangebot::PruefeOffeneAngebote();
    EXPECT_TRUE(Finde<CWerbeangebot>(id)->IstAbgelehnt());
    EXPECT_EQ(zweiter.user->GetAnzahlEigeneWerbeangebote(), 0);
    EXPECT_EQ(zweiter.user->GetAnzahlEMails(), mailsZweiter + 1);
    EXPECT_EQ(erster.user->GetAnzahlEMails(), mailsErster);
}

// The front end's yes takes an offer that stands, and once: a second yes to an offer that waits for its slot would pay
// the manager's signing bonus again, and a yes to one that the firm has withdrawn would sign what it no longer offers.
TEST_F(WerbeangebotListeTest, TheAcceptCommandTakesOnlyAnOfferThatStandsAndOnlyOnce) {
    // Spring: the first club's perimeter contract is in its last season, the second club has none.
    GetLogik()->SetDatum(CDatum(2008, 4, 10));
    std::array<SManagerverein*, 2> vereine{&erster, &zweiter};
    std::array<CTeam*, 2> teams{};
    for (std::size_t i = 0; i < 2; ++i) {
        teams[i] = static_cast<CTeam*>(vereine[i]->verein->ErzeugeKader(KaderTyp::Profis));
        teams[i]->SetTeamTyp(TeamTyp::UserProfis);
    }
    CWerbevertrag* alt = CWerbevertrag::Create();
    alt->SetArt(WerbevertragArt::BANDENWERBUNG);
    alt->SetTeamId(teams[0]->GetId());
    alt->SetLaufzeit(1);
    teams[0]->SetBandenwerbungVertrag(alt->GetId());

    // Each manager keeps an offer with a signing bonus open; the firm withdraws the second one, which leaves it
    // declined and still kept open.
    const auto offen = [](bool zurueckgezogen) {
        SSponsorAntwort antwort;
        antwort.m_iBetrag = 90000;
        antwort.m_u8Laufzeit = 2;
        antwort.m_iZusatzleistung = Zusatzleistung::ManagerHandgeld;
        antwort.m_iManagerHandgeld = 1000;
        antwort.m_bBedenkzeit = 1;
        antwort.m_bAbgelehnt = zurueckgezogen ? 1 : 0;
        return antwort;
    };
    std::array<std::int32_t, 2> ids{};
    for (std::size_t i = 0; i < 2; ++i) {
        CWerbeangebot* angebot =
            CWerbeangebot::ErstelleAngebot(teams[i]->GetId(), WerbevertragArt::BANDENWERBUNG, vereine[i]->userId);
        ASSERT_NE(angebot, nullptr);
        angebot->UebernimmAntwort(offen(false));
        angebot->VerarbeiteAntwort();
        ids[i] = angebot->GetId();
    }
    Finde<CWerbeangebot>(ids[1])->UebernimmAntwort(offen(true));

    struct SFall {
        const char* was;
        std::size_t verein;
        std::int32_t handgeld;
        bool angenommen;
    };
    const SFall faelle[] = {
        {"kept open, then accepted", 0, 1000, true},
        {"accepted before", 0, 0, true},
        {"withdrawn by the firm", 1, 0, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CUser& user = *vereine[fall.verein]->user;
        const std::int32_t vorher = user.GetPrivatvermoegen();
        std::int32_t id = ids[fall.verein];
        GetLogik()->GetBefehlsHandler()->SendeBefehl(
            Adressat::Logik, 0, static_cast<std::uint32_t>(LogikBefehl::WerbeangebotAuswerten), &id, sizeof id);
        EXPECT_EQ(user.GetPrivatvermoegen(), vorher + fall.handgeld);
        ASSERT_NE(Finde<CWerbeangebot>(id), nullptr);
        EXPECT_EQ(Finde<CWerbeangebot>(id)->IstAngenommen(), fall.angenommen);
    }
    // The first waits for its slot; no contract is signed for the second.
    EXPECT_EQ(teams[0]->GetBandenwerbungVertragId(), alt->GetId());
    EXPECT_EQ(teams[1]->GetBandenwerbungVertragId(), -1);

    Verwaltung<CWerbevertrag>().Clear();
    Verwaltung<CWerbepartner>().Clear();
    Verwaltung<CKader>().Clear();
}
