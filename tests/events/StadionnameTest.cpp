#include "clubs/Fans.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "events/StadionEreignisse.h"
#include "foundation/Random.h"
#include "game/Befehlsrechte.h"
#include "game/EreignisVerwaltung.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

/// A manager's club in the top division of a country of the strongest class, whose fans come in numbers.
struct StadionnameTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 9, 2, 8));
        SDBLand daten;
        daten.m_iLaenderTyp = 10;
        daten.m_iLigaKlasse = 4;
        land->InitAusWeltdaten(daten, 1);
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        SDBLiga erste;
        erste.m_u8Stufe = 0;
        CLiga* const liga = CLiga::Create();
        liga->InitAusDatenbank(erste);
        liga->AddTeam(team);
        // The club gets its fans with their first action.
        const std::int32_t aktion = 0;
        verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
        ASSERT_NE(verein->GetFans(), nullptr);
        Konkret(verein->GetFans())->SetzeAufkommen(4);
        sponsor = CSponsor::Create();
        sponsor->SetArt(WerbepartnerArt::Sponsor);
        sponsor->SetName(u"Nordwerk");
    }
    void TearDown() override {
        Verwaltung<CStadionnamevertrag>().Clear();
        Verwaltung<CWerbepartner>().Clear();
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    /// A seed whose first draw of 0 to 30 is r.
    static std::uint32_t SaatFuer(int r) {
        for (std::uint32_t saat = 1;; ++saat) {
            GetRandom()->Seed(saat);
            if (GetRandom()->RandRange(0, 30) == r) return saat;
        }
    }

    CTeam* team = nullptr;
    CSponsor* sponsor = nullptr;
};

} // namespace

TEST_F(StadionnameTest, AnAnnualOfferPaysTheOfferValueSpreadOverItsYears) {
    const int f = verein->GetFinanzStufe();
    ASSERT_EQ(team->GetLigaObjekt()->GetStufe(), 0);
    GetRandom()->Seed(SaatFuer(10));
    CEreignisStadionnameAngebot angebot(Heute(), user->GetId(), sponsor->GetId());
    ASSERT_TRUE(angebot.Execute());
    // The third option is the annual one.
    const std::uint8_t wahl = 2;
    angebot.VerarbeiteAntwort(CBefehlsDaten(&wahl, sizeof wahl));
    EXPECT_FALSE(angebot.Execute());

    ASSERT_EQ(Verwaltung<CStadionnamevertrag>().GetAnzahl(), 1);
    const CStadionnamevertrag& vertrag = *Verwaltung<CStadionnamevertrag>().GetAt(0);
    // r = 10: 90 per cent of fans 4 x finances f x 300,000 for the strongest class, in whole years.
    const int wert = 90 * 4 * f * 300'000 / 100;
    ASSERT_GT(vertrag.GetLaufzeit(), 0);
    EXPECT_EQ(vertrag.GetJahresbetrag(), wert / vertrag.GetLaufzeit());
    EXPECT_EQ(vertrag.GetEinmalbetrag(), 0);
    EXPECT_EQ(vertrag.GetPartnerId(), sponsor->GetId());
    EXPECT_EQ(vertrag.GetNeuerName(), u"Nordwerk");
}

// A partner's offer for the stadium's name is put to the club's manager: only he may take it or turn it down.
TEST_F(StadionnameTest, OnlyTheAskedManagerMayAnswerANamingOffer) {
    CEreignisStadionnameAngebot angebot(Heute(), user->GetId(), sponsor->GetId());
    ASSERT_TRUE(angebot.Execute());
    g_aktuellesEreignis = &angebot;
    EXPECT_TRUE(DarfBefehlGeben(user->GetId(), Adressat::Antwort, -1, UINT32_MAX, {}));
    EXPECT_FALSE(DarfBefehlGeben(user->GetId() + 1, Adressat::Antwort, -1, UINT32_MAX, {}));
    g_aktuellesEreignis = nullptr;
}

TEST_F(StadionnameTest, TheOldStadiumsNamingPartnerGetsBackTheMonthsStillToComeAndTheYearsLeft) {
    CStadion* const alt = CStadion::Create();
    alt->SetVerein(verein->GetId());
    verein->SetStadionId(alt->GetId());
    CStadion* const neu = CStadion::Create();
    user->m_iNeuesStadionId = neu->GetId();
    // 120,000 a year and 1,000,000 once for ten seasons, of which the first has begun and paid both.
    CStadionnamevertrag* const vertrag = CStadionnamevertrag::Create();
    vertrag->Abschliessen(verein, 120'000, 1'000'000, sponsor->GetId(), u"Nordwerk-Arena", 10);
    vertrag->Saisonstart();
    ASSERT_EQ(alt->GetNamensvertragId(), vertrag->GetId());
    const auto gebucht = [&](GFTKategorie kategorie) {
        return teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, kategorie);
    };
    ASSERT_EQ(gebucht(GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_STADIONNAME), 1'120'000);

    // Monday 1 October: nine months of the season are still to come.
    GetLogik()->SetDatum(CDatum(2007, 10, 1, 8));
    ASSERT_EQ(CVereinskapital::RestMonate(), 9);
    EXPECT_FALSE(LaufeBeimManager<CEreignisUserStadionneubauFertigstellung>(user->GetId()));

    // 120,000 x 9 / 12 and 1,000,000 / 10 x 10 seasons left.
    EXPECT_EQ(gebucht(GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND), 90'000 + 1'000'000);
    EXPECT_EQ(Verwaltung<CStadionnamevertrag>().GetAnzahl(), 0);
    EXPECT_EQ(verein->GetStadionId(), neu->GetId());
    Verwaltung<CStadion>().Clear();
}

// A naming contract's seasons still to run are a byte: an extension that would carry them past it leaves them at
// 255, where they wrapped to fewer seasons than the contract had before.
TEST_F(StadionnameTest, AnExtensionStopsTheSeasonsLeftAtTheMostTheirByteHolds) {
    for (const int saisons : {4, 127, 128, 200, 255}) {
        CStadionnamevertrag* const vertrag = CStadionnamevertrag::Create();
        vertrag->Abschliessen(verein, 120'000, 1'000'000, sponsor->GetId(), u"Nordwerk-Arena",
                              static_cast<std::uint8_t>(saisons));
        vertrag->Verlaengern();
        EXPECT_EQ(vertrag->GetRestlaufzeit(), std::min(2 * saisons, 255)) << saisons << " seasons";
    }
}

// Moving into a new stadium, a season-ticket holder keeps his season ticket wherever the new stadium has a place of
// his category for him; of a category with fewer places, as many as there are places keep theirs.
TEST_F(StadionnameTest, SeasonTicketHoldersMoveIntoTheNewStadiumAsFarAsItHasPlacesForThem) {
    CStadion* const alt = CStadion::Create();
    alt->SetVerein(verein->GetId());
    verein->SetStadionId(alt->GetId());
    CStadion* const neu = CStadion::Create();
    user->m_iNeuesStadionId = neu->GetId();
    const auto baue = [](SStadionBlock& block, int sektion, int plaetze, bool sitze) {
        block.m_au16Plaetze[sektion] = static_cast<std::uint16_t>(plaetze);
        block.m_au8Sitzplatz[sektion] = sitze;
    };
    // An open block of 1,500 seats and 3,000 standing places, and a roofed block of 800 seats.
    SStadionBlock& offen = neu->GetBlock(0);
    baue(offen, 0, 1500, true);
    baue(offen, 1, 3000, false);
    offen.m_au8Rangsektionen[0] = 2;
    SStadionBlock& dach = neu->GetBlock(1);
    baue(dach, 0, 800, true);
    dach.m_au8Rangsektionen[0] = 1;
    dach.m_u8Dach = 1;
    using enum PlatzKategorie;
    const struct {
        PlatzKategorie kategorie;
        int inhaber;
        int behalten;
    } faelle[] = {
        {SitzOffen, 2000, 1500}, {StehOffen, 1000, 1000}, {SitzUeberdacht, 800, 800}, {StehUeberdacht, 300, 0}};
    for (const auto& fall : faelle) alt->SetDauerkarten(fall.kategorie, static_cast<std::uint32_t>(fall.inhaber));

    EXPECT_FALSE(LaufeBeimManager<CEreignisUserStadionneubauFertigstellung>(user->GetId()));
    ASSERT_EQ(verein->GetStadionId(), neu->GetId());
    for (const auto& fall : faelle)
        EXPECT_EQ(neu->GetDauerkarten(fall.kategorie), fall.behalten) << static_cast<int>(fall.kategorie);
    Verwaltung<CStadion>().Clear();
}

// A finished building hands the club a stadium that nobody else has, and a project given up takes away only that one:
// a savegame may name the club's own stadium there, another club's, or one that a club keeps for its amateurs, and
// none of them changes hands or leaves the world.
TEST_F(StadionnameTest, ANewStadiumIsOneThatNobodyElseHas) {
    CStadion* const alt = CStadion::Create();
    alt->SetVerein(verein->GetId());
    verein->SetStadionId(alt->GetId());
    CStadion* const fremd = CStadion::Create();
    fremd->SetVerein(verein->GetId() + 1);
    CStadion* const amateure = CStadion::Create();
    verein->SetAmateurStadionId(amateure->GetId());
    for (const CStadion* belegt : {alt, fremd, amateure}) {
        const std::int32_t id = belegt->GetId();
        user->m_iNeuesStadionId = id;
        EXPECT_FALSE(LaufeBeimManager<CEreignisUserStadionneubauFertigstellung>(user->GetId()));
        EXPECT_EQ(verein->GetStadionId(), alt->GetId()) << id;
        ASSERT_NE(Finde<CStadion>(id), nullptr) << id;
        EXPECT_EQ(Finde<CStadion>(id)->GetVereinsId(), id == amateure->GetId() ? -1 : belegt->GetVereinsId());
        user->m_iNeuesStadionId = id;
        user->VerwerfeStadionprojekt();
        EXPECT_NE(Finde<CStadion>(id), nullptr) << id;
    }
    // The stadium built for him is his club's once it is finished, and the old one is pulled down.
    const std::int32_t neu = CStadion::Create()->GetId(), altId = alt->GetId();
    user->m_iNeuesStadionId = neu;
    EXPECT_FALSE(LaufeBeimManager<CEreignisUserStadionneubauFertigstellung>(user->GetId()));
    EXPECT_EQ(verein->GetStadionId(), neu);
    EXPECT_EQ(Finde<CStadion>(altId), nullptr);
    Verwaltung<CStadion>().Clear();
}

// An offer made, or answered, closes its contract on the terms that its record keeps: a savegame or a peer's record
// whose terms the partner never offers loads as damaged. A renewal takes the running contract's terms, and an offer
// not yet made draws them anew, so their blocks load whatever they hold.
TEST_F(StadionnameTest, ANamingOfferLoadsOnlyWithTermsThatThePartnerOffers) {
    GetRandom()->Seed(SaatFuer(10));
    CEreignisStadionnameAngebot angebot(Heute(), user->GetId(), sponsor->GetId());
    ASSERT_TRUE(angebot.Execute());
    const Bytes gemacht = Gespeichert(angebot);
    ASSERT_GT(gemacht.size(), sizeof(SStadionnameAngebot) + 2);
    // The record ends with its asked and waiting flags and the offer's block.
    const std::size_t block = gemacht.size() - sizeof(SStadionnameAngebot);
    SStadionnameAngebot vorlage;
    std::memcpy(&vorlage, gemacht.data() + block, sizeof vorlage);
    ASSERT_EQ(vorlage.art[2], SStadionnameAngebot::Art::Jaehrlich);
    const std::size_t einmalig = vorlage.art[0] == SStadionnameAngebot::Art::Einmalig ? 0 : 1;

    using Art = SStadionnameAngebot::Art;
    const struct {
        const char* name;
        std::function<void(SStadionnameAngebot&)> aendere;
        bool beantwortet = false;
        bool ok = false;
        std::int32_t vertragId = -1;
        std::uint8_t gefragt = 1;
    } faelle[] = {
        {"as made", [](SStadionnameAngebot&) {}, false, true},
        {"answered as made", [](SStadionnameAngebot& a) { a.wahl = 2; }, true, true},
        {"with a negative annual amount", [](SStadionnameAngebot& a) { a.jahresbetrag[2] = -1; }},
        {"answered, with a negative one-off amount",
         [](SStadionnameAngebot& a) {
             a.wahl = 0;
             a.einmalbetrag[0] = -1'000'000;
         },
         true},
        {"with terms of years the partner never draws",
         [](SStadionnameAngebot& a) {
             a.jahre = {4, 6, 200};
         }},
        {"answered, with terms of no years",
         [](SStadionnameAngebot& a) {
             a.jahre = {0, 0, 0};
         },
         true},
        {"whose longest option pays once as well", [](SStadionnameAngebot& a) { a.einmalbetrag[2] = 5'000'000; }},
        {"whose longest option is a one-off", [](SStadionnameAngebot& a) { a.art[2] = Art::Einmalig; }},
        {"whose one-off option pays by the year too",
         [einmalig](SStadionnameAngebot& a) {
             a.art[einmalig] = Art::Einmalig;
             a.jahresbetrag[einmalig] = 5'000'000;
         }},
        {"whose option is of no kind", [](SStadionnameAngebot& a) { a.art[0] = Art::Keine; }},
        {"not yet made, whatever its block", [](SStadionnameAngebot& a) { a.jahresbetrag[2] = -1; }, false, true, -1,
         0},
        {"of a renewal, whatever its block",
         [](SStadionnameAngebot& a) {
             a.jahre = {0, 0, 0};
         },
         false, true, 7},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Bytes bytes = gemacht;
        SStadionnameAngebot geaendert = vorlage;
        fall.aendere(geaendert);
        std::memcpy(bytes.data() + block, &geaendert, sizeof geaendert);
        bytes[block - 2] = fall.gefragt;
        bytes[block - 1] = fall.beantwortet ? 0 : 1;
        // The contract's ID stands before the two flags.
        std::memcpy(bytes.data() + block - 2 - sizeof fall.vertragId, &fall.vertragId, sizeof fall.vertragId);
        CLesestrom strom(bytes);
        const std::unique_ptr<CEreignis> geladen =
            CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::StadionnameAngebot);
        EXPECT_EQ(geladen && strom.Ok(), fall.ok);
    }
}

// A stadium bears one partner's name at a time. While a contract holds it beyond this season, signed and waiting for
// the season start or running on past it, the search for a partner makes no offer and ends, and an offer made before
// is not taken: two contracts would both be paid for the one name. In a contract's last season the name is free for
// the next partner, from the season after.
TEST_F(StadionnameTest, AStadiumsNameIsSoldToOnePartnerAtATime) {
    CStadion* const stadion = CStadion::Create();
    stadion->SetVerein(verein->GetId());
    verein->SetStadionId(stadion->GetId());
    sponsor->SetLandId(team->GetLandId());
    // A search whose first draw of 0 to 30 is 29 or 30 makes an offer whatever the team's place.
    std::uint32_t zweiAngebote = 1;
    for (;; ++zweiAngebote) {
        GetRandom()->Seed(zweiAngebote);
        if (Zufall(31) >= 29) break;
    }
    const struct {
        const char* name;
        int saisons;
        int begonnen;
        bool frei;
    } faelle[] = {
        {"without a contract", 0, 0, true},
        {"with a contract signed that waits for the season start", 10, 0, false},
        {"with a contract in its first season", 10, 1, false},
        {"with a contract that has two seasons to go", 4, 3, false},
        {"with a contract in its last season", 4, 4, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Verwaltung<CStadionnamevertrag>().Clear();
        if (fall.saisons > 0) {
            CStadionnamevertrag* const vertrag = CStadionnamevertrag::Create();
            vertrag->Abschliessen(verein, 120'000, 0, sponsor->GetId() + 1, u"Altwerk-Arena",
                                  static_cast<std::uint8_t>(fall.saisons));
            for (int saison = 0; saison < fall.begonnen; ++saison) {
                if (saison > 0) vertrag->Saisonende();
                vertrag->Saisonstart();
            }
            ASSERT_EQ(vertrag->GetRestlaufzeit(), fall.saisons - std::max(fall.begonnen - 1, 0));
        }
        const int vorher = Verwaltung<CStadionnamevertrag>().GetAnzahl();

        GetRandom()->Seed(zweiAngebote);
        CEreignisStadionnameVerkauf suche(Heute(), user->GetId(), 1);
        EXPECT_FALSE(suche.Execute());
        const std::vector<CEreignis*> angebote =
            GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::StadionnameAngebot);
        EXPECT_EQ(angebote.size(), fall.frei ? 1u : 0u);
        for (CEreignis* angebot : angebote) GetLogik()->GetEreignisse().EntferneEreignis(angebot);
        EXPECT_EQ(suche.GetFolgeEreignis() != nullptr, fall.frei);

        GetRandom()->Seed(SaatFuer(10));
        CEreignisStadionnameAngebot angebot(Heute(), user->GetId(), sponsor->GetId());
        ASSERT_TRUE(angebot.Execute());
        const std::uint8_t wahl = 2;
        angebot.VerarbeiteAntwort(CBefehlsDaten(&wahl, sizeof wahl));
        EXPECT_FALSE(angebot.Execute());
        EXPECT_EQ(Verwaltung<CStadionnamevertrag>().GetAnzahl(), vorher + (fall.frei ? 1 : 0));
    }
    Verwaltung<CStadion>().Clear();
}
