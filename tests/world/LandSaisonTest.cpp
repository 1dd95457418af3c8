// A country's share of the season: the referees it keeps for its leagues, the team it sends up into a league
// from outside the league system, and the promotion and relegation it works out once a season. Expected values follow
// the rules, not the code.

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Schiedsrichter.h"
#include "statistics/StatistikLigaEwig.h"
#include "teams/Team.h"
#include "world/AufAbstieg.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

CLand* NeuesLand(int typ) {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = typ;
    datensatz.m_iKontinent = 1;
    datensatz.m_iKlimazone = 1;
    datensatz.m_iWetter = 2;
    datensatz.m_iLigaKlasse = 3;
    datensatz.m_u8Flags = SDBLand::kNordhalbkugel;
    land->InitAusWeltdaten(datensatz, 100 + typ);
    return land;
}

/// A league of the country type whose rules name its size, and when asked with its first teams.
CLiga* NeueLiga(LaenderTyp typ, int stufe, int teams, int absteiger = 3, bool mitTeams = false) {
    SDBLiga datensatz;
    datensatz.m_u8Stufe = static_cast<std::uint8_t>(stufe);
    datensatz.m_u8LaenderTyp = static_cast<std::uint8_t>(typ);
    datensatz.m_stKonfig.m_iAnzahlTeams = teams;
    datensatz.m_stKonfig.m_iDirekteAbsteiger = absteiger;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(datensatz);
    for (int i = 0; mitTeams && i < teams; ++i)
        liga->AddTeam(CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 800000 + 100 * stufe + i)));
    return liga;
}

CSchiedsrichter* NeuerSchiedsrichter(const CLand* land, int klasse, int kompetenz) {
    CSchiedsrichter* schiri = Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
    schiri->Generiere(land, klasse);
    schiri->SetKompetenz(kompetenz);
    return schiri;
}

std::array<int, 5> KlassenDerSchiedsrichter(const CLand* land) {
    std::array<int, 5> klassen{};
    for (const CSchiedsrichter* schiri : Verwaltung<CSchiedsrichter>()) {
        if (schiri->GetLandId() == land->GetId()) ++klassen.at(schiri->GetEinsatzberechtigung());
    }
    return klassen;
}

/// A club of the country whose first team, and second team when asked, plays in the league given (none: -1).
CVerein* NeuerVerein(CLand* land, CLiga* liga, bool zweitesTeam = false) {
    CVerein* verein = CreateVerein();
    verein->SetLandId(land->GetId());
    CTeam* profis = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
    if (zweitesTeam) verein->ErzeugeKader(KaderTyp::Amateure);
    if (liga) liga->AddTeam(profis);
    land->AddVerein(verein);
    return verein;
}

} // namespace

// The levels below the top need a referee for each match of a matchday, and one league's worth in reserve: a top
// league of 18 above two of 18 needs 18, shared six in ten and four in ten between the two best classes; the two of
// 18 above one of 16 need 27 of class 2; the lowest level needs none. The country's referees who pass their season
// count towards their class, one who is too old leaves, and another country's referees play no part.
TEST(Schiedsrichter, ACountryMakesUpTheRefereesThatItsLeagueLevelsNeedByClass) {
    GetLogik()->SetDatum(CDatum(2007, 7, 1));
    CLand* land = NeuesLand(Zahl(LaenderTyp::NED));
    CLand* nachbar = NeuesLand(Zahl(LaenderTyp::BEL));
    NeueLiga(LaenderTyp::NED, 0, 18);
    NeueLiga(LaenderTyp::NED, 1, 18);
    NeueLiga(LaenderTyp::NED, 1, 18);
    NeueLiga(LaenderTyp::NED, 2, 16);
    // Competence 11 stays within class 4 whichever way a season moves it.
    for (int i = 0; i < 2; ++i) NeuerSchiedsrichter(land, 4, 11);
    CSchiedsrichter* alt = NeuerSchiedsrichter(land, 4, 11);
    alt->SetGeburtsdatum(CDatum(1950, 1, 1).GetJulianisch());
    const int altId = alt->GetId();
    NeuerSchiedsrichter(nachbar, 4, 11);

    land->PruefeSchiedsrichter();

    // Class 4: (4 x 18 + 5) / 10 = 7, of which 2 were there; class 3: (6 x 18 + 5) / 10 = 11; class 2: 18 / 2 x 3.
    EXPECT_EQ(KlassenDerSchiedsrichter(land), (std::array<int, 5>{0, 0, 27, 11, 7}));
    EXPECT_EQ(PerId<CSchiedsrichter>(altId), nullptr);
    EXPECT_EQ(KlassenDerSchiedsrichter(nachbar), (std::array<int, 5>{0, 0, 0, 0, 1}));

    // At the next season start a referee may have moved into another class: each class is made up again to what it
    // needs, and one that holds more keeps them.
    land->PruefeSchiedsrichter();
    const std::array<int, 5> bedarf = {0, 0, 27, 11, 7};
    const std::array<int, 5> danach = KlassenDerSchiedsrichter(land);
    for (int klasse = 0; klasse < 5; ++klasse) EXPECT_GE(danach[klasse], bedarf[klasse]) << klasse;
    GetLogik()->Clear();
}

// A team that goes up into a league from outside the league system is a first team in no league, or a second team
// whose first team plays higher, and then only from the country's lowest level for second teams on: in a country of
// depth 2, a league of level 1 never receives one, and a league of level 2 receives one with the chance of 9 in 100.
// Without the regional map the choice is a plain random one, and a chosen team is not chosen again.
TEST(Aufsteiger, ASecondTeamGoesUpOnlyFromItsCountrysDepthWithTheChanceOfItsLevel) {
    GetLogik()->SetDatum(CDatum(2007, 6, 1));
    CLand* land = NeuesLand(Zahl(LaenderTyp::NED));
    ASSERT_EQ(land->GetAmateurTiefe(), 2);
    CLiga* erste = NeueLiga(LaenderTyp::NED, 0, 18);
    CLiga* zweite = NeueLiga(LaenderTyp::NED, 1, 18);
    CLiga* dritte = NeueLiga(LaenderTyp::NED, 2, 18);
    const CVerein* oben = NeuerVerein(land, erste, true);
    const CVerein* draussen = NeuerVerein(land, nullptr);
    NeuerVerein(land, zweite);
    ASSERT_FALSE(land->HatRegionalkarte());
    const CTeam* amateure = Konkret(oben->GetAmateure());
    const CTeam* profis = Konkret(draussen->GetProfis());

    struct SFall {
        const char* name;
        CLiga* liga;
        int chance; // in 101 draws, of a second team
    };
    const SFall faelle[] = {{"level 1, above the depth", zweite, 0}, {"level 2, at the depth", dritte, 9}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (std::uint32_t saat = 1; saat <= 40; ++saat) {
            g_Random.Seed(saat);
            CRandom erwartet = g_Random;
            // With one candidate of each kind, the draw of the kind is the only one that counts.
            const bool zweitesTeam = fall.chance > 0 && static_cast<int>(erwartet.Rand() % 101) < fall.chance;
            CTeam* gewaehlt = land->WaehleAufsteiger(fall.liga);
            ASSERT_NE(gewaehlt, nullptr);
            EXPECT_EQ(gewaehlt, zweitesTeam ? amateure : profis) << "seed " << saat;
            EXPECT_TRUE(gewaehlt->IstAufstiegskandidat());
            const_cast<CTeam*>(gewaehlt)->SetFlagBit2(false);
        }
    }

    // Once chosen, a team is no candidate: the second call of a season takes the other one.
    CTeam* erster = land->WaehleAufsteiger(dritte);
    CTeam* zweiter = land->WaehleAufsteiger(dritte);
    EXPECT_NE(erster, zweiter);
    for (const CTeam* team : {erster, zweiter}) EXPECT_TRUE(team == amateure || team == profis);
    GetLogik()->Clear();
}

// Promotion and relegation are worked out once a season, when the last league of the country is over: a league that
// ends while another still plays leaves them, and a second call after the last one does nothing more. Each league's
// season is archived with them, under the year in which it started.
TEST(AufAbstieg, TheCountryWorksOutItsMovesOnceWhenItsLastLeagueIsOver) {
    GetLogik()->SetDatum(CDatum(2008, 5, 20));
    CLand* land = NeuesLand(Zahl(LaenderTyp::NED));
    CLiga* oben = NeueLiga(LaenderTyp::NED, 0, 4, 1, true);
    CLiga* unten = NeueLiga(LaenderTyp::NED, 1, 4, 0, true);
    unten->SetUebergeordneteLigaId(oben->GetId());
    for (CLiga* liga : {oben, unten}) liga->StarteSaison();
    // The season that started in 2007.
    const auto archiviert = [](const CLiga* liga) {
        return liga->GetStatistikLigaEwig()->GetHistorischeTabelle(2007, TabellenArt::Haupt) != nullptr;
    };

    while (!oben->IstSaisonBeendet()) oben->NachSpieltag();
    ASSERT_TRUE(oben->IstSaisonBeendet());
    ASSERT_FALSE(unten->IstSaisonBeendet());
    land->StarteAufAbstieg();
    EXPECT_FALSE(land->IstAufAbstiegBerechnet());
    EXPECT_TRUE(land->GetLigawechsel().empty());
    EXPECT_FALSE(archiviert(oben));

    while (!unten->IstSaisonBeendet()) unten->NachSpieltag();
    EXPECT_TRUE(land->IstAufAbstiegBerechnet());
    // One team down from the top league, one up from below.
    const std::vector<AufAbstiegsWechsel> wechsel = land->GetLigawechsel();
    ASSERT_EQ(wechsel.size(), 2u);
    EXPECT_EQ(wechsel[0].iTeamId, oben->GetTeamIdAufPlatzierung(3));
    EXPECT_EQ(wechsel[1].iTeamId, unten->GetTeamIdAufPlatzierung(0));
    for (const CLiga* liga : {oben, unten}) EXPECT_TRUE(archiviert(liga));

    land->StarteAufAbstieg();
    EXPECT_EQ(land->GetLigawechsel().size(), wechsel.size());
    GetLogik()->Clear();
}
