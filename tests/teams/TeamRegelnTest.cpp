#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Spielstandversion.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbevertrag.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "match/System.h"
#include "match/Taktik.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Dateien.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikVereinEwig.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Finanzlage.h"
#include "teams/Kader.h"
#include "teams/Kaderzusammensetzung.h"
#include "teams/Renomee.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Liga.h"
#include "worldgen/Dateninitialisierung.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TeamRegeln : testing::Test {
    void TearDown() override {
        g_Sync.server = false;
        LeereChangedMaps();
        GetSpielberichte().Clear();
        Verwaltung<CPokal>().Clear();
        Verwaltung<CKader>().Clear();
    }

    static CTeam* NeuesTeam() {
        return static_cast<CTeam*>(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)));
    }
};

} // namespace

TEST_F(TeamRegeln, ASingleKnockoutMatchIsJudgedByTheFavouriteWithTheHomeGroundAsOneGoal) {
    // Neither side plays in a league, so neither is the favourite; at home a team should still win.
    CPokal* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::DFBPokal));
    CTeam* heim = NeuesTeam();
    CTeam* gast = NeuesTeam();
    CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetTeam1Id(heim->GetId());
    spiel->SetTeam2Id(gast->GetId());
    spiel->SetArt(SpielTyp::Pokal);
    spiel->SetWettbewerbId(pokal->GetId());

    int auswaertsTore = -1;
    int erlaubteGegentore = -1;
    EXPECT_EQ(heim->BewerteAusgangslage(spiel, auswaertsTore, erlaubteGegentore), 1);
    EXPECT_EQ(gast->BewerteAusgangslage(spiel, auswaertsTore, erlaubteGegentore), 0);
    EXPECT_EQ(auswaertsTore, 0);
    EXPECT_EQ(erlaubteGegentore, 0);
}

// A pairing rates higher the more team 1 outweighs team 2 on the pitch: nothing against a stronger side, 3 from 1.4
// times as strong; an opponent without a line-up weighs nothing, so any side with one outweighs it by more than that.
TEST_F(TeamRegeln, APairingRatesAnOpponentWithoutALineUpAsFarWeaker) {
    const auto aufgestellt = [](CTeam* team, int stufe) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler->SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, stufe);
        spieler->BerechnePositionsstaerken();
        team->AddSpieler(spieler, true);
        team->GetAufstellungObjekt()->SetSpieler(0, spieler->GetId());
    };
    CTeam* team = NeuesTeam();
    aufgestellt(team, 12);
    CTeam* staerker = NeuesTeam();
    aufgestellt(staerker, 15);
    CTeam* schwach = NeuesTeam();
    aufgestellt(schwach, 3);
    CTeam* ohne = NeuesTeam();
    ASSERT_GT(team->GetAufstellungsstaerke(), 0.0f);
    ASSERT_LT(team->GetAufstellungsstaerke(), staerker->GetAufstellungsstaerke());
    ASSERT_GE(team->GetAufstellungsstaerke(), 1.4f * schwach->GetAufstellungsstaerke());
    ASSERT_EQ(ohne->GetAufstellungsstaerke(), 0.0f);

    // None of them has a league, a club or a match: only the strength term differs between the opponents.
    const auto reiz = [&](const CTeam* gegner) {
        return GetLogik()->BewerteSpielpaarung(team->GetId(), gegner->GetId());
    };
    const int basis = reiz(staerker);
    ASSERT_LE(basis, 3);
    EXPECT_EQ(reiz(schwach), basis + 3);
    EXPECT_EQ(reiz(ohne), basis + 3);
    // Without a line-up of its own a side outweighs nobody.
    EXPECT_EQ(GetLogik()->BewerteSpielpaarung(ohne->GetId(), NeuesTeam()->GetId()),
              GetLogik()->BewerteSpielpaarung(ohne->GetId(), staerker->GetId()));
    Verwaltung<CSpieler>().Clear();
}

// A side is the favourite against a squad without strength, and such a squad the outsider against any side with some.
TEST_F(TeamRegeln, ASquadWithoutStrengthIsTheOutsiderAgainstAnySideWithSome) {
    CTeam* team = NeuesTeam();
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    spieler->SetStarkerFuss(StarkerFuss::Beide);
    for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, 12);
    spieler->BerechnePositionsstaerken();
    team->AddSpieler(spieler, true);
    CTeam* ohne = NeuesTeam();
    CTeam* auchOhne = NeuesTeam();
    ASSERT_GT(team->GetKaderstaerke(), 0.0f);
    ASSERT_EQ(ohne->GetKaderstaerke(), 0.0f);

    constexpr std::int32_t kFavorit = 0, kAussenseiter = 1, kOffen = -1;
    const struct {
        CTeam* a;
        CTeam* b;
        std::int32_t vergleich;
    } faelle[] = {{team, ohne, kFavorit}, {ohne, team, kAussenseiter}, {ohne, auchOhne, kOffen},
                  {team, team, kOffen},   {nullptr, team, kOffen},     {team, nullptr, kOffen}};
    for (const auto& fall : faelle)
        EXPECT_EQ(GetLogik()->VergleicheStaerke(fall.a, fall.b), fall.vergleich)
            << (fall.a ? fall.a->GetKaderstaerke() : -1.0f) << " against "
            << (fall.b ? fall.b->GetKaderstaerke() : -1.0f);
    Verwaltung<CSpieler>().Clear();
}

TEST_F(TeamRegeln, ANewFormationReachesTheClientsWithTheElevenInIt) {
    CTeam* team = NeuesTeam();
    team->GetAufstellungObjekt()->SetSpieler(0, 4711);
    g_Sync.server = true;

    const std::int32_t system = 3;
    team->HandleBefehl(static_cast<std::uint32_t>(TeamBefehl::SetzeSystem), CBefehlsDaten(&system, sizeof system));

    const Bytes delta = Geschrieben([&](CSpielstand* strom) { team->GetAufstellungObjekt()->Pack(strom, false); });
    ASSERT_GE(delta.size(), 5u);
    std::uint32_t maske = 0;
    std::memcpy(&maske, &delta[1], sizeof maske);
    EXPECT_EQ(maske & 1u, 1u) << "the eleven travel with the new formation";
    EXPECT_EQ(team->GetAufstellungObjekt()->GetSpieler(0), 4711);
}

TEST_F(TeamRegeln, AVeryWillingPlayerIsTemptedToDopeUnderALenientManager) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 8, 14));
    welt.user->m_iManagerwert = 1;
    welt.verein->AddAngestellten(welt.user);
    ASSERT_EQ(welt.verein->GetManager(), welt.user);
    CTeam* team = NeuesTeam();
    team->SetVereinId(welt.verein->GetId());
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    spieler->SetDopingbereitschaft(5);
    team->AddSpieler(spieler, true);

    // One week in ten at a chance of 10 in 100; a chance of 0 would still dope him one week in a hundred.
    int wochen = 0;
    for (int woche = 0; woche < 1000; ++woche) {
        team->WoechentlichesDoping();
        wochen += spieler->IstGedopt();
    }
    EXPECT_GT(wochen, 60);
    EXPECT_LT(wochen, 160);
    Verwaltung<CSpieler>().Clear();
    welt.Abbauen();
}

TEST_F(TeamRegeln, TheTeamProjectedToFinishFirstEarnsTheFullPointsForThisSeasonsPlace) {
    // A top league of four teams in a country of no international standing: no cup places, no relegation places, so
    // only the last place (p > 4 - 1.5) scores less than the middle of the table.
    SDBLiga datensatz;
    datensatz.m_u8Stufe = 0;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(datensatz);
    std::vector<CTeam*> teams;
    for (std::uint8_t platz = 0; platz < 4; ++platz) {
        CTeam* team = NeuesTeam();
        liga->AddTeam(team);
        team->SetLigaIdVorsaison(liga->GetId());
        team->SetPlatzVorsaison(platz);
        teams.push_back(team);
    }
    const std::array<int, 4> punkte{100, 40, 40, 6};
    for (std::size_t platz = 0; platz < teams.size(); ++platz) {
        ASSERT_EQ(teams[platz]->GetPrognoseplatz(), platz);
        CRenomee renomee(teams[platz]->GetId());
        renomee.Berechne();
        EXPECT_EQ(renomee.GetKomponente(RenomeeKomponente::Saisonplatz), punkte[platz]) << platz;
    }
    Verwaltung<CLiga>().Clear();
}

TEST_F(TeamRegeln, AMovedFinancialLevelReachesTheClients) {
    // Without a league the level starts again from 2; a squad stored at 0 moves on its first reading.
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 12, 24));
    CTeam* team = NeuesTeam();
    team->SetVereinId(welt.verein->GetId());
    g_Sync.server = g_Sync.synchronisiert = true;
    LeereChangedMaps();
    const auto gemerkt = [&] { return GetChangedMap(SyncKlasse::Kader).contains(team->GetId()); };

    const std::uint8_t lage = team->Finanzlage();
    EXPECT_NE(lage, 0);
    EXPECT_EQ(team->GetGespeicherteFinanzlage(), lage);
    EXPECT_TRUE(gemerkt()) << "the clients compute from the stored level, so a new one must travel";

    LeereChangedMaps();
    EXPECT_EQ(team->Finanzlage(), lage);
    EXPECT_FALSE(gemerkt()) << "an unchanged level sends nothing";
    g_Sync.synchronisiert = false;
    welt.Abbauen();
}

TEST_F(TeamRegeln, TheTeamClassReachesTheClientsWhenTheServerFirstReadsIt) {
    CTeam* team = NeuesTeam();
    g_Sync.server = g_Sync.synchronisiert = true;
    const auto gemerkt = [&] { return GetChangedMap(SyncKlasse::Kader).contains(team->GetId()); };
    LeereChangedMaps();
    const std::uint8_t klasse = team->Teamklasse();
    EXPECT_GE(klasse, 1);
    EXPECT_TRUE(gemerkt()) << "the class is kept from its first reading, which the clients must share";
    LeereChangedMaps();
    EXPECT_EQ(team->Teamklasse(), klasse);
    EXPECT_FALSE(gemerkt()) << "a kept class sends nothing";
    g_Sync.synchronisiert = false;
}

// A team's mood and discipline run from 1 to 12, as its setters keep them. A savegame that holds another is damaged.
TEST_F(TeamRegeln, ASavedMoodOrDisciplineOutsideOneToTwelveIsRefused) {
    CTeam* team = NeuesTeam();
    for (const bool stimmung : {true, false}) {
        const auto setze = [&](int wert) { stimmung ? team->SetStimmung(wert) : team->SetDisziplin(wert); };
        setze(5);
        const Bytes vorher = Gespeichert(*team);
        setze(6);
        const Bytes gespeichert = Gespeichert(*team);
        // Only the value's byte tells the two records apart.
        std::vector<std::size_t> stellen;
        for (std::size_t i = 0; i < std::min(vorher.size(), gespeichert.size()); ++i)
            if (vorher[i] != gespeichert[i]) stellen.push_back(i);
        ASSERT_EQ(stellen.size(), 1u);
        for (const int wert : {0, 1, 12, 13, 255}) {
            const bool gueltig = wert >= 1 && wert <= 12;
            Bytes datei = gespeichert;
            datei[stellen[0]] = static_cast<std::uint8_t>(wert);
            CLesestrom strom(datei);
            const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
            EXPECT_EQ(geladen != nullptr, gueltig) << stimmung << " " << wert;
        }
        setze(1);
    }
}

// A team is run by the computer (0), or is a manager's second team (1) or first team (2): a savegame with another type
// is damaged.
TEST_F(TeamRegeln, ASavedTeamTypeOtherThanTheThreeIsRefused) {
    CTeam* team = NeuesTeam();
    team->SetTeamTyp(TeamTyp::UserAmateure);
    const Bytes vorher = Gespeichert(*team);
    team->SetTeamTyp(TeamTyp::UserProfis);
    const Bytes gespeichert = Gespeichert(*team);
    // Only the type's byte tells the two records apart.
    std::vector<std::size_t> stellen;
    for (std::size_t i = 0; i < std::min(vorher.size(), gespeichert.size()); ++i)
        if (vorher[i] != gespeichert[i]) stellen.push_back(i);
    ASSERT_EQ(stellen.size(), 1u);
    for (const int typ : {0, 1, 2, 3, 255}) {
        const bool gueltig = typ <= 2;
        Bytes datei = gespeichert;
        datei[stellen[0]] = static_cast<std::uint8_t>(typ);
        CLesestrom strom(datei);
        const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
        EXPECT_EQ(geladen != nullptr, gueltig) << "saved type " << typ;
        if (geladen) {
            EXPECT_EQ(static_cast<const CTeam&>(*geladen).GetTeamTyp(), static_cast<TeamTyp>(typ));
        }
    }
}

// The class picks a row of the strength bands, of which there are twelve: a savegame or a peer's record that gives
// a team a class beyond them is damaged, where every reading of a squad role took a row past the table's end. No class
// (0) is worked out again at the next reading.
TEST_F(TeamRegeln, ASavedOrSentTeamClassBeyondTheTwelveBandsIsRefused) {
    CTeam* team = NeuesTeam();
    const auto gepackt = [&] { return Geschrieben([&](CSpielstand* strom) { team->Pack(strom, false); }); };
    const Bytes gespeichertOhne = Gespeichert(*team), gepacktOhne = gepackt();
    ASSERT_EQ(team->Teamklasse(), 1) << "a team without a country is of the lowest class";
    const Bytes gespeichert = Gespeichert(*team), gesendet = gepackt();
    // Only the class's byte tells the records before and after its first reading apart.
    const auto stelleDerKlasse = [](const Bytes& ohne, const Bytes& mit) {
        std::vector<std::size_t> stellen;
        for (std::size_t i = 0; i < std::min(ohne.size(), mit.size()); ++i)
            if (ohne[i] != mit[i]) stellen.push_back(i);
        EXPECT_EQ(ohne.size(), mit.size());
        EXPECT_EQ(stellen.size(), 1u);
        return stellen.empty() ? mit.size() : stellen[0];
    };
    const std::size_t imSpielstand = stelleDerKlasse(gespeichertOhne, gespeichert);
    const std::size_t imPaket = stelleDerKlasse(gepacktOhne, gesendet);
    ASSERT_LT(imSpielstand, gespeichert.size());
    ASSERT_LT(imPaket, gesendet.size());

    for (const int klasse : {0, 1, 12, 13, 200, 255}) {
        const bool gueltig = klasse <= 12;
        Bytes datei = gespeichert;
        datei[imSpielstand] = static_cast<std::uint8_t>(klasse);
        CLesestrom strom(datei);
        const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
        EXPECT_EQ(geladen != nullptr, gueltig) << "saved class " << klasse;
        if (geladen) {
            EXPECT_EQ(static_cast<const CTeam&>(*geladen).Teamklasse(), klasse == 0 ? 1 : klasse);
        }

        // A client finds the squad by the class that the record begins with, and takes the rest into it.
        Bytes paket = gesendet;
        paket[imPaket] = static_cast<std::uint8_t>(klasse);
        CTeam empfangen(KaderTyp::Profis);
        CLesestrom paketstrom(paket);
        KaderKlasse kaderklasse{};
        ASSERT_TRUE(Lies(&paketstrom, kaderklasse));
        empfangen.Unpack(&paketstrom);
        EXPECT_EQ(paketstrom.Ok(), gueltig) << "sent class " << klasse;
    }
}

// The class offset lies between -2 (the poorest financial level and promoted) and 1.5 (level 5 and holder of the
// Champions League): a savegame or a peer's record with another, or with no number, is damaged. Its four bytes follow
// the class's byte.
TEST_F(TeamRegeln, ASavedOrSentClassOffsetBeyondWhatMoneyAndSuccessGiveIsRefused) {
    CTeam* team = NeuesTeam();
    const auto gepackt = [&] { return Geschrieben([&](CSpielstand* strom) { team->Pack(strom, false); }); };
    const Bytes gespeichertOhne = Gespeichert(*team), gepacktOhne = gepackt();
    ASSERT_EQ(team->Teamklasse(), 1);
    const Bytes gespeichert = Gespeichert(*team), gesendet = gepackt();
    const auto stelleDerKlasse = [](const Bytes& ohne, const Bytes& mit) {
        std::size_t stelle = 0;
        while (stelle < std::min(ohne.size(), mit.size()) && ohne[stelle] == mit[stelle]) ++stelle;
        return stelle;
    };
    const std::size_t imSpielstand = stelleDerKlasse(gespeichertOhne, gespeichert) + 1;
    const std::size_t imPaket = stelleDerKlasse(gepacktOhne, gesendet) + 1;
    ASSERT_LE(imSpielstand + sizeof(float), gespeichert.size());
    ASSERT_LE(imPaket + sizeof(float), gesendet.size());
    float gelesen = -1.0f;
    std::memcpy(&gelesen, &gespeichert[imSpielstand], sizeof gelesen);
    ASSERT_EQ(gelesen, 0.0f) << "a team without a league has no offset";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float unendlich = std::numeric_limits<float>::infinity();
    for (const auto& [offset, gueltig] : {std::pair{-2.0f, true},
                                          {1.5f, true},
                                          {-0.5f, true},
                                          {-2.5f, false},
                                          {2.0f, false},
                                          {1e30f, false},
                                          {-unendlich, false},
                                          {nan, false}}) {
        Bytes datei = gespeichert;
        std::memcpy(&datei[imSpielstand], &offset, sizeof offset);
        CLesestrom strom(datei);
        const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
        EXPECT_EQ(geladen != nullptr, gueltig) << "saved offset " << offset;
        if (geladen) {
            EXPECT_EQ(static_cast<const CTeam&>(*geladen).GetTeamklassenoffset(), offset);
        }

        Bytes paket = gesendet;
        std::memcpy(&paket[imPaket], &offset, sizeof offset);
        CTeam empfangen(KaderTyp::Profis);
        CLesestrom paketstrom(paket);
        KaderKlasse kaderklasse{};
        ASSERT_TRUE(Lies(&paketstrom, kaderklasse));
        empfangen.Unpack(&paketstrom);
        EXPECT_EQ(paketstrom.Ok(), gueltig) << "sent offset " << offset;
    }
}

// The lift that a manager's words before a match or at half time give his team counts at its next kick-off or restart,
// days later as a rule: a savegame keeps it, as the last byte of the team's record. The match adds it to a strength
// class, so a record with more than 1 is damaged; one of the version before holds no lift, and the team has none.
TEST_F(TeamRegeln, ASavegameKeepsTheLiftThatTheManagersWordsGaveTheTeam) {
    CTeam* team = NeuesTeam();
    for (const auto& [marke, gueltig] : {std::pair{0, true}, {1, true}, {2, false}, {255, false}}) {
        team->SetMarkierung(marke == 0 ? 0 : 1);
        Bytes datei = Gespeichert(*team);
        ASSERT_FALSE(datei.empty());
        datei.back() = static_cast<std::uint8_t>(marke);
        CLesestrom strom(datei);
        const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
        EXPECT_EQ(geladen != nullptr, gueltig) << marke;
        if (geladen) {
            EXPECT_EQ(static_cast<const CTeam&>(*geladen).GetMarkierung(), marke);
        }
    }

    team->SetMarkierung(1);
    Bytes alt = Gespeichert(*team);
    alt.pop_back();
    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t aktuell = version;
    version = VERSION_MIT_MANNSCHAFTSSCHUB - 1;
    CDateistrom strom(alt);
    const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
    version = aktuell;
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(static_cast<const CTeam&>(*geladen).GetMarkierung(), 0);
}

// A team's renown belongs to the team whose record holds it: a savegame or a peer's record whose renown names another
// team, or none, is damaged, where the renown was worked out for that team and passed to its trainer.
TEST_F(TeamRegeln, ASavedOrSentRenownOfAnotherTeamIsRefused) {
    CTeam* team = NeuesTeam();
    team->Einrichten();
    const CTeam* anderes = NeuesTeam();
    const Bytes gespeichert = Gespeichert(*team);
    const Bytes gesendet = Geschrieben([&](CSpielstand* strom) { team->Pack(strom, false); });
    // The renown's record begins with its tag and its team's ID.
    const auto stelleDesBesitzers = [&](const Bytes& bytes) {
        std::array<std::uint8_t, 5> anfang{static_cast<std::uint8_t>(SpielstandTag::Renomee)};
        const std::int32_t id = team->GetId();
        std::memcpy(&anfang[1], &id, sizeof id);
        const auto stelle = std::search(bytes.begin(), bytes.end(), anfang.begin(), anfang.end());
        EXPECT_NE(stelle, bytes.end());
        return static_cast<std::size_t>(stelle - bytes.begin()) + 1;
    };
    const std::size_t imSpielstand = stelleDesBesitzers(gespeichert);
    const std::size_t imPaket = stelleDesBesitzers(gesendet);
    ASSERT_LE(imSpielstand + 4, gespeichert.size());
    ASSERT_LE(imPaket + 4, gesendet.size());

    for (const std::int32_t besitzer : {team->GetId(), anderes->GetId(), -1}) {
        const bool gueltig = besitzer == team->GetId();
        Bytes datei = gespeichert;
        std::memcpy(&datei[imSpielstand], &besitzer, sizeof besitzer);
        CLesestrom strom(datei);
        const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
        EXPECT_EQ(geladen != nullptr, gueltig) << "saved renown of " << besitzer;

        Bytes paket = gesendet;
        std::memcpy(&paket[imPaket], &besitzer, sizeof besitzer);
        CTeam empfangen(KaderTyp::Profis);
        empfangen.SetId(team->GetId());
        CLesestrom paketstrom(paket);
        KaderKlasse kaderklasse{};
        ASSERT_TRUE(Lies(&paketstrom, kaderklasse));
        empfangen.Unpack(&paketstrom);
        EXPECT_EQ(paketstrom.Ok(), gueltig) << "sent renown of " << besitzer;
    }
}

TEST_F(TeamRegeln, ARecomputedRenownReachesTheClientsOnlyWhenItMoved) {
    // The weekly recomputation goes through no setter; the team must still travel, for the clients never compute it.
    CTeam* team = NeuesTeam();
    team->Einrichten();
    CRenomee* renomee = team->Renomee();
    ASSERT_NE(renomee, nullptr);
    g_Sync.server = g_Sync.synchronisiert = true;
    const auto gemerkt = [&] { return GetChangedMap(SyncKlasse::Kader).contains(team->GetId()); };
    renomee->Berechne();
    LeereChangedMaps();
    renomee->Berechne();
    EXPECT_FALSE(gemerkt()) << "an unchanged renown sends nothing";

    // A star arrives: his strength adds to the renown.
    CSpieler* star = CSpieler::ErzeugeImRegister();
    star->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    star->SetStarkerFuss(StarkerFuss::Beide);
    for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) star->SetFaehigkeit(faehigkeit, 15);
    star->BerechnePositionsstaerken();
    ASSERT_GT(star->GetStaerke(), 13.0f);
    team->AddSpieler(star, true);
    LeereChangedMaps();
    renomee->Berechne();
    EXPECT_GT(renomee->GetKomponente(RenomeeKomponente::Stars), 0);
    EXPECT_TRUE(gemerkt()) << "a moved renown travels with its team";

    g_Sync.server = false;
    LeereChangedMaps();
    renomee->Reset(team->GetId());
    renomee->Berechne();
    EXPECT_FALSE(gemerkt()) << "nothing is recorded without a network";
    g_Sync.synchronisiert = false;
    Verwaltung<CSpieler>().Clear();
}

TEST_F(TeamRegeln, TheBestEighteenAreTheStrongestOfEachPartAndOfEqualOnesTheEarlierInTheSquad) {
    CTeam* team = NeuesTeam();
    // Even field skills make each of these field players a striker, and the strikers have four of the eighteen places.
    const auto neu = [&](int stufe) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler->SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, stufe);
        spieler->BerechnePositionsstaerken();
        team->AddSpieler(spieler, true);
        return spieler;
    };
    CSpieler* a = neu(6);
    CSpieler* b = neu(9);
    CSpieler* c = neu(6);
    CSpieler* d = neu(12);
    CSpieler* e = neu(9);
    CSpieler* f = neu(6);
    for (const CSpieler* spieler : {a, b, c, d, e, f})
        ASSERT_EQ(spieler->GetMannschaftsteil(), MannschaftsteilTyp::Sturm);
    ASSERT_GT(d->GetStaerke(), b->GetStaerke());
    ASSERT_EQ(b->GetStaerke(), e->GetStaerke());
    ASSERT_GT(e->GetStaerke(), a->GetStaerke());
    ASSERT_EQ(a->GetStaerke(), f->GetStaerke());

    // a, c and f are equally strong for the last place: the earliest in the squad takes it.
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{d, b, e, a}));
    // Four of eighteen places taken: their sum stands for a full eighteen.
    const float summe = d->GetStaerke() + b->GetStaerke() + e->GetStaerke() + a->GetStaerke();
    EXPECT_FLOAT_EQ(team->GetKaderstaerke(), summe * 18.0f / 4.0f);
    Verwaltung<CSpieler>().Clear();
}

// The best eighteen are chosen again once one of the squad's players has grown stronger, as a loaded game would
// choose them: the squad strength of a game that was saved and loaded and of one that was not stays the same.
TEST_F(TeamRegeln, APlayerWhoGrowsStrongerIsWeighedInTheSquadStrengthAtTheNextRequest) {
    CTeam* team = NeuesTeam();
    std::vector<CSpieler*> stuermer;
    for (const int stufe : {10, 9, 8, 7, 6}) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler->SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, stufe);
        team->AddSpieler(spieler, true);
        stuermer.push_back(spieler);
    }
    const auto staerke = [](std::initializer_list<const CSpieler*> spieler) {
        float summe = 0;
        for (const CSpieler* s : spieler) summe += s->GetStaerke();
        return summe * 18.0f / 4.0f;
    };
    EXPECT_FLOAT_EQ(team->GetKaderstaerke(), staerke({stuermer[0], stuermer[1], stuermer[2], stuermer[3]}));

    // The weakest of the five trains up to the best: he takes the fourth place, and his strength counts at once.
    for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) stuermer[4]->SetFaehigkeit(faehigkeit, 12);
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{stuermer[4], stuermer[0], stuermer[1], stuermer[2]}));
    EXPECT_FLOAT_EQ(team->GetKaderstaerke(), staerke({stuermer[4], stuermer[0], stuermer[1], stuermer[2]}));
    Verwaltung<CSpieler>().Clear();
}

// The best eighteen are the players under their IDs as the registry holds them now: another player under one of the
// IDs takes his place, one who left the registry drops out, and a squad that changes or is loaded chooses again.
TEST_F(TeamRegeln, TheBestEighteenFollowAReplacementADepartureAChangeOfTheSquadAndALoad) {
    TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    const auto mittelfeld = [](CSpieler& spieler, int stufe) {
        spieler.SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        spieler.SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) spieler.SetFaehigkeit(faehigkeit, stufe);
    };
    const auto neuer = [&](int stufe) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        mittelfeld(*spieler, stufe);
        return spieler;
    };
    CTeam* team = NeuesTeam();
    CSpieler* a = neuer(10);
    CSpieler* b = neuer(8);
    CSpieler* c = neuer(6);
    for (CSpieler* s : {c, a, b}) team->AddSpieler(s, true);
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{a, b, c}));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{a, b, c})) << "asked again with nothing changed";
    const Bytes gespeichert = Gespeichert(*team);

    // Another player with b's ID, weaker than c: the eighteen stay chosen by ID until the squad changes.
    const int idB = b->GetId();
    const std::int32_t zaehler = CPerson::GetPersonenzaehler();
    CPerson::SetPersonenzaehler(idB);
    auto ersatz = std::make_unique<CSpieler>();
    CPerson::SetPersonenzaehler(zaehler);
    ASSERT_EQ(ersatz->GetId(), idB);
    mittelfeld(*ersatz, 4);
    CSpieler* const neuerB = alle.Add(idB, std::move(ersatz));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{a, neuerB, c}));
    ASSERT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{c, a, neuerB}));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{a, neuerB, c})) << "after the squad found its players anew";

    // a leaves the registry: the two left, whether or not the squad has found its players since.
    alle.Remove(a->GetId());
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{neuerB, c}));
    ASSERT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{c, neuerB}));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{neuerB, c}));

    // A stronger player joins ahead of them, then c leaves the squad: the places in the list move each time.
    CSpieler* d = neuer(12);
    team->AddSpieler(d, true);
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{d, c, neuerB}));
    EXPECT_TRUE(team->RemoveSpieler(c, true));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{d, neuerB}));
    EXPECT_EQ(team->GetTop18(), (std::vector<CSpieler*>{d, neuerB}));

    // The squad as saved lists c, a and b's ID; a is gone, so the loaded squad chooses from c and b's new player.
    CLesestrom strom(gespeichert);
    const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
    ASSERT_NE(geladen, nullptr);
    const CTeam& geladenesTeam = static_cast<const CTeam&>(*geladen);
    EXPECT_EQ(geladenesTeam.GetTop18(), (std::vector<CSpieler*>{c, neuerB}));
    EXPECT_EQ(geladenesTeam.GetTop18(), (std::vector<CSpieler*>{c, neuerB}));
    Verwaltung<CKader>().Clear();
    alle.Clear();
}

// A squad's players as it found them stay its own until a player leaves the registry, another takes his ID, or
// one comes under an ID the squad lists without a player; a player added for no squad changes nothing.
TEST_F(TeamRegeln, ASquadsFoundPlayersFollowEveryDepartureReplacementAndArrivalUnderItsIds) {
    TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    const auto unter = [&](int id) {
        auto spieler = std::make_unique<CSpieler>();
        spieler->SetId(id);
        return alle.Add(id, std::move(spieler));
    };
    CTeam* team = NeuesTeam();
    CSpieler* a = CSpieler::ErzeugeImRegister();
    CSpieler* b = CSpieler::ErzeugeImRegister();
    const int idA = a->GetId(), idB = b->GetId();
    team->AddSpieler(a, true);
    team->AddSpieler(b, true);
    EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{a, b}));

    CSpieler::ErzeugeImRegister();
    EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{a, b}));

    CSpieler* const neuerB = unter(idB);
    EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{a, neuerB}));

    alle.Remove(idA);
    EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{neuerB}));

    CSpieler* const neuerA = unter(idA);
    EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{neuerA, neuerB}));
    Verwaltung<CKader>().Clear();
    alle.Clear();
}

// A player on two squads' lists who leaves one of them still makes the other find its players again when he goes;
// one whose ID no list holds goes without the squads noticing.
TEST_F(TeamRegeln, ASquadFindsItsPlayersAgainWhenOneItListsGoesAfterLeavingAnotherSquad) {
    TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    CTeam* erstes = NeuesTeam();
    CTeam* zweites = NeuesTeam();
    CSpieler* a = CSpieler::ErzeugeImRegister();
    CSpieler* b = CSpieler::ErzeugeImRegister();
    CSpieler* ohne = CSpieler::ErzeugeImRegister();
    const int idA = a->GetId();
    erstes->AddSpieler(a, true);
    zweites->AddSpieler(a, true);
    zweites->AddSpieler(b, true);
    EXPECT_EQ(zweites->GefundeneSpieler(), (std::vector<CSpieler*>{a, b}));

    alle.Remove(ohne->GetId());
    EXPECT_EQ(zweites->GefundeneSpieler(), (std::vector<CSpieler*>{a, b}));

    EXPECT_TRUE(erstes->RemoveSpieler(a, true));
    EXPECT_TRUE(erstes->GefundeneSpieler().empty());
    alle.Remove(idA);
    EXPECT_EQ(zweites->GefundeneSpieler(), (std::vector<CSpieler*>{b}));
    Verwaltung<CKader>().Clear();
    alle.Clear();
}

// A walk over many squads asks the memory ahead for the players each squad last found, which may be a list that a
// change has left behind: a player who has left the squad and the game since is not called on, only his address is
// asked for, and the squad finds its players anew when it is next asked.
TEST_F(TeamRegeln, ASquadAsksAheadForThePlayersItLastFoundWithoutCallingOnOneWhoHasGone) {
    TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    const std::vector<std::pair<const char*, void (CKader::*)() const>> vorab{
        {"strengths", &CKader::HoleGefundeneStaerkenVor},
        {"day forms", &CKader::HoleGefundeneTagesformVor},
        {"doping", &CKader::HoleGefundeneDopingVor}};
    for (const auto& [name, hole] : vorab) {
        CTeam* team = NeuesTeam();
        CSpieler* a = CSpieler::ErzeugeImRegister();
        CSpieler* b = CSpieler::ErzeugeImRegister();
        const int idA = a->GetId();
        team->AddSpieler(a, true);
        team->AddSpieler(b, true);
        ASSERT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{a, b})) << name;
        ASSERT_TRUE(team->RemoveSpieler(a, true)) << name;
        alle.Remove(idA);
        (team->*hole)();
        EXPECT_EQ(team->GefundeneSpieler(), (std::vector<CSpieler*>{b})) << name;
        Verwaltung<CKader>().Clear();
        alle.Clear();
    }
}

// The squad keeps its forwards from one reading to the next: every change of a player's part of the team, of his
// team, of the squad's list or of the registry, by whichever way it comes, shows at the next reading as the squad's
// listed players read one by one have it.
TEST_F(TeamRegeln, ASquadsForwardsFollowEveryChangeOfPartTeamListAndRegistry) {
    TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    using enum MannschaftsteilTyp;
    const auto spieler = [](MannschaftsteilTyp teil) {
        CSpieler* neu = CSpieler::ErzeugeImRegister();
        neu->SetMannschaftsteil(teil);
        return neu;
    };
    // Equal skills on both feet: his best place is a forward's.
    const auto gleichStark = [](CSpieler* s) {
        s->SetStarkerFuss(StarkerFuss::Beide);
        for (int k = 1; k <= 10; ++k) s->SetFaehigkeit(k, 10);
        s->BerechnePositionsstaerken();
    };
    // The forwards among the IDs the squad lists, each looked up on its own, in the squad's order.
    const auto frisch = [](const CTeam& team) {
        std::vector<const CSpieler*> stuermer;
        for (const int id : team.SpielerIds())
            if (const CSpieler* s = Finde<CSpieler>(id); s && s->GetMannschaftsteil() == Sturm) stuermer.push_back(s);
        return stuermer;
    };
    // What the server sends of a player's changes since his last record.
    const auto aenderungen = [](CSpieler* vorlage, const std::function<void()>& aendere) {
        g_Sync.server = true;
        Geschrieben([&](CSpielstand* s) { vorlage->SaveDelta(s); });
        aendere();
        Bytes bytes = Geschrieben([&](CSpielstand* s) { vorlage->SaveDelta(s); });
        g_Sync.server = false;
        LeereChangedMaps();
        return bytes;
    };
    CTeam* team = NeuesTeam();
    CTeam* anderes = NeuesTeam();
    CSpieler* a = spieler(Sturm);
    CSpieler* b = spieler(Mittelfeld);
    CSpieler* c = spieler(Sturm);
    for (CSpieler* s : {c, a, b}) team->AddSpieler(s, true);
    EXPECT_EQ(team->GefundeneStuermer(), (std::vector<const CSpieler*>{c, a}));
    EXPECT_EQ(team->GefundeneStuermer(), (std::vector<const CSpieler*>{c, a})) << "asked again with nothing changed";

    struct SSchritt {
        const char* was;
        std::function<void()> aendere;
        std::vector<const CSpieler*> erwartet;
    };
    CSpieler* d = spieler(Sturm);
    // Under c's ID once c has left the registry.
    auto ersatz = std::make_unique<CSpieler>();
    ersatz->SetId(c->GetId());
    ersatz->SetzeTeamIdDirekt(team->GetId());
    CSpieler* const neuerC = ersatz.get();
    CSpieler* geliehen = spieler(Abwehr);
    CSpieler* f = spieler(Abwehr);
    CSpieler* g = spieler(Abwehr);
    CSpieler* h = spieler(Abwehr);
    CSpieler* l = spieler(Abwehr);
    CSpieler* k = spieler(Sturm);
    CSpieler* vorlage = spieler(Abwehr);
    const Bytes wirdStuermer = aenderungen(vorlage, [&] { gleichStark(vorlage); });
    const Bytes wechseltTeam = aenderungen(vorlage, [&] { vorlage->SetzeTeamIdDirekt(anderes->GetId()); });
    // A squad on the server takes k on: its record of the change, read by the squad here, adds him to its list.
    CTeam* vomServer = NeuesTeam();
    g_Sync.server = true;
    vomServer->AddSpieler(k, true);
    const Bytes nimmtAuf = Geschrieben([&](CSpielstand* s) { vomServer->Pack(s, true); });
    g_Sync.server = false;
    LeereChangedMaps();
    SDBSpieler sturmSatz;
    sturmSatz.m_iMannschaftsteil = 3;
    // A forward of this squad whom the server holds under l's ID: the client, which has l under it, takes his whole
    // record into l.
    CSpieler unterLsId;
    unterLsId.SetId(l->GetId());
    unterLsId.SetMannschaftsteil(Sturm);
    unterLsId.SetzeTeamIdDirekt(team->GetId());
    const Bytes ganzerSatz = Gespeichert(unterLsId);
    const SSchritt schritte[] = {
        {"a midfielder becomes a forward", [&] { b->SetMannschaftsteil(Sturm); }, {c, a, b}},
        {"a forward drops back", [&] { a->SetMannschaftsteil(Abwehr); }, {c, b}},
        {"a forward joins by a transfer", [&] { team->AddSpieler(d, false); }, {c, b, d}},
        {"a forward leaves by a transfer",
         [&] {
             team->RemoveSpieler(b, false);
             anderes->AddSpieler(b, false);
         },
         {c, d}},
        {"one who has left changes his part",
         [&] {
             b->SetMannschaftsteil(Abwehr);
             b->SetMannschaftsteil(Sturm);
         },
         {c, d}},
        {"a defender of the squad turns forward", [&] { a->SetMannschaftsteil(Sturm); }, {c, a, d}},
        {"another player takes a forward's ID", [&] { alle.Add(c->GetId(), std::move(ersatz)); }, {a, d}},
        {"the new player under that ID is a forward", [&] { neuerC->SetMannschaftsteil(Sturm); }, {neuerC, a, d}},
        {"a forward leaves the registry", [&] { alle.Remove(a->GetId()); }, {neuerC, d}},
        // A player whose team ID moves on while the squad still lists him tells the squad of his new ID of his
        // changes: the squad keeps no list of him from then on.
        {"a listed forward's team ID moves on by a transfer", [&] { d->SetTeamId(anderes->GetId()); }, {neuerC, d}},
        {"that forward drops back", [&] { d->SetMannschaftsteil(Abwehr); }, {neuerC}},
        {"the squad strikes him off its list", [&] { team->RemoveSpieler(d, true); }, {neuerC}},
        {"a defender joins", [&] { team->AddSpieler(geliehen, true); }, {neuerC}},
        {"the listed defender's team ID is set to another squad's",
         [&] { geliehen->SetzeTeamIdDirekt(anderes->GetId()); },
         {neuerC}},
        {"the defender of another team ID turns forward",
         [&] { geliehen->SetMannschaftsteil(Sturm); },
         {neuerC, geliehen}},
        {"the squad strikes that forward off and takes four defenders",
         [&] {
             team->RemoveSpieler(geliehen, true);
             for (CSpieler* s : {f, g, h, l}) team->AddSpieler(s, true);
         },
         {neuerC}},
        {"a defender's skills are worked over and make a forward of him", [&] { gleichStark(f); }, {neuerC, f}},
        {"a client takes a defender's turn to forward from the server's record of his changes",
         [&] {
             CLesestrom strom(wirdStuermer);
             g->LoadDelta(&strom);
         },
         {neuerC, f, g}},
        {"a defender is made anew from a forward's database record",
         [&] { h->InitAusDatensatz(sturmSatz); },
         {neuerC, f, g, h}},
        {"a client takes a forward's whole record into a defender of the squad under the same ID",
         [&] {
             CLesestrom strom(ganzerSatz);
             l->Load(&strom);
         },
         {neuerC, f, g, h, l}},
        {"a client takes a forward's move to another team from the server's record of his changes",
         [&] {
             CLesestrom strom(wechseltTeam);
             g->LoadDelta(&strom);
         },
         {neuerC, f, g, h, l}},
        {"the forward who moved drops back", [&] { g->SetMannschaftsteil(Abwehr); }, {neuerC, f, h, l}},
        {"a client takes a forward's arrival from the server's record of the squad",
         [&] {
             // The record begins with the squad's class, by which the client finds the squad to take it.
             CLesestrom strom(nimmtAuf);
             KaderKlasse klasse{};
             ASSERT_TRUE(Lies(&strom, klasse));
             team->Unpack(&strom);
         },
         {neuerC, f, h, l, k}},
    };
    for (const SSchritt& schritt : schritte) {
        SCOPED_TRACE(schritt.was);
        team->GefundeneStuermer();
        schritt.aendere();
        EXPECT_EQ(team->GefundeneStuermer(), schritt.erwartet);
        EXPECT_EQ(team->GefundeneStuermer(), frisch(*team));
    }
    EXPECT_EQ(g->GetTeamId(), anderes->GetId());
    Verwaltung<CKader>().Clear();
    alle.Clear();
}

TEST_F(TeamRegeln, ALoadedRenownGivesEveryComponentAndSumItWasSavedWith) {
    CTeam* team = NeuesTeam();
    team->Einrichten();
    CSpieler* star = CSpieler::ErzeugeImRegister();
    star->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    star->SetStarkerFuss(StarkerFuss::Beide);
    for (std::int32_t faehigkeit = 1; faehigkeit <= 10; ++faehigkeit) star->SetFaehigkeit(faehigkeit, 15);
    star->BerechnePositionsstaerken();
    team->AddSpieler(star, true);
    CRenomee* renomee = team->Renomee();
    ASSERT_NE(renomee, nullptr);
    renomee->Berechne();
    ASSERT_GT(renomee->GetKomponente(RenomeeKomponente::Stars), 0);
    const Bytes bytes = Gespeichert(*renomee);

    // Into a renown of its own values, as a client's team receives it, and into a new one, as a savegame builds it.
    CRenomee vorhanden(team->GetId());
    CLesestrom strom(bytes);
    vorhanden.Load(&strom);
    CLesestrom neuerStrom(bytes);
    const CRenomee neu(&neuerStrom);
    for (int nummer = 0; nummer <= Zahl(RenomeeKomponente::Reserve28); ++nummer) {
        const auto komponente = static_cast<RenomeeKomponente>(nummer);
        EXPECT_EQ(vorhanden.GetKomponente(komponente), renomee->GetKomponente(komponente)) << nummer;
        EXPECT_EQ(neu.GetKomponente(komponente), renomee->GetKomponente(komponente)) << nummer;
    }
    EXPECT_EQ(neu.GetSumme(), renomee->GetSumme());
    EXPECT_EQ(Gespeichert(vorhanden), bytes);
    Verwaltung<CSpieler>().Clear();
}

// A renown's components are numbered 0 to 28: one that a savegame stores under another number has no value.
TEST_F(TeamRegeln, ARenownGivesNoValueToAComponentOutsideItsNumbers) {
    Bytes bytes = Gespeichert(*std::make_unique<CRenomee>(-1));
    // Tag, owner, the history block, the league levels and the block again; then the count and the stored pairs of
    // number and value, ascending: the last two are those of 27 and 28.
    constexpr std::size_t kAnzahl = 1 + 4 + 120 + 11 + 120;
    std::uint32_t anzahl = 0;
    ASSERT_GE(bytes.size(), kAnzahl + 4 + 22 * 8);
    std::memcpy(&anzahl, &bytes[kAnzahl], sizeof anzahl);
    ASSERT_EQ(anzahl, 22u);
    const std::pair<std::int32_t, std::int32_t> fremde[] = {{30, 777}, {40, 888}};
    for (std::size_t i = 0; i < std::size(fremde); ++i) {
        const std::size_t paar = kAnzahl + 4 + (20 + i) * 8;
        std::memcpy(&bytes[paar], &fremde[i].first, 4);
        std::memcpy(&bytes[paar + 4], &fremde[i].second, 4);
    }
    CLesestrom strom(bytes);
    const CRenomee geladen(&strom);
    ASSERT_TRUE(strom.Ok());
    for (const int nummer : {29, 30, 31, 40, -1})
        EXPECT_EQ(geladen.GetKomponente(static_cast<RenomeeKomponente>(nummer)), 0) << nummer;
    EXPECT_EQ(geladen.GetSumme(), 0);
}

// A main sponsor who supports the salaries carries half of the top earner's monthly salary: the club pays less, and
// its books show the support as the sponsor's money. A second team's salaries never make the top earner.
TEST_F(TeamRegeln, AMainSponsorsSalarySupportPaysHalfTheTopEarnersSalary) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 9, 1));
    CTeam* profis = CTeam::Aus(welt.verein->ErzeugeKader(KaderTyp::Profis));
    CTeam* amateure = CTeam::Aus(welt.verein->ErzeugeKader(KaderTyp::Amateure));
    const auto besetze = [](CTeam* team, std::uint32_t gehalt) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        team->AddSpieler(spieler, true);
        CSpielerVertrag* vertrag = spieler->CreateVertrag(0, team->GetId(), Heute(), 0, 0, 3);
        spieler->SetVertragHauptId(vertrag->GetId());
        vertrag->SetGrundgehalt(gehalt);
    };
    besetze(profis, 120000);
    besetze(profis, 240000);
    besetze(amateure, 600000);
    SSponsorAntwort antwort;
    antwort.m_iBetrag = 1000000;
    antwort.m_u8Laufzeit = 2;
    antwort.m_iZusatzleistung = Zusatzleistung::Gehaltszuschuss;
    CWerbeangebot angebot;
    angebot.UebernimmAntwort(antwort);
    CWerbevertrag* sponsor = CWerbevertrag::Create();
    sponsor->InitAusAngebot(&angebot);
    sponsor->SetTeamId(profis->GetId());
    sponsor->SetArt(WerbevertragArt::HAUPTSPONSOR);
    profis->SetHauptsponsorVertrag(sponsor->GetId());

    const CVereinskapital& finanzen = welt.teile->GetFinanzen();
    const std::int64_t vorher = finanzen.GetKontostand();
    profis->BucheGehaelter(welt.verein, 12.0f);
    EXPECT_EQ(finanzen.GetKontostand() - vorher, -10000 - 20000 + 10000);
    EXPECT_EQ(finanzen.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SPONSOR_GEHALTSZUSCHUSS), 10000);
    amateure->BucheGehaelter(welt.verein, 12.0f);
    EXPECT_EQ(finanzen.GetKontostand() - vorher, -10000 - 20000 + 10000 - 50000);
    EXPECT_EQ(finanzen.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SPONSOR_GEHALTSZUSCHUSS), 10000);

    Verwaltung<CWerbevertrag>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CSpieler>().Clear();
    welt.Abbauen();
}

TEST_F(TeamRegeln, AKeptLevelIsForgottenWhenItsMerkerEndsAndIsNotReadOnAnotherThread) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 12, 24));
    // With a country and no league the level starts from 2; a season target beaten lifts it to 3.
    CTeam* team = NeuesTeam();
    team->SetVereinId(welt.verein->GetId());
    {
        const CFinanzlageMerker merker;
        ASSERT_EQ(team->Finanzlage(), 2);
        ASSERT_TRUE(team->IstFinanzlageGemerkt());
        team->SetSaisonzielBits(SaisonzielTyp::Klassenerhalt);
        EXPECT_EQ(team->Finanzlage(), 2) << "kept while the merker lives";
        int andererThread = 0;
        std::thread([&] { andererThread = team->Finanzlage(); }).join();
        EXPECT_EQ(andererThread, 3) << "another thread works it out";
    }
    EXPECT_FALSE(team->IstFinanzlageGemerkt());
    {
        const CFinanzlageMerker merker;
        EXPECT_FALSE(team->IstFinanzlageGemerkt());
        EXPECT_EQ(team->Finanzlage(), 3) << "the next merker starts afresh";
        const CFinanzlageMerker innen;
        EXPECT_TRUE(team->IstFinanzlageGemerkt()) << "a nested merker shares the outer one's levels";
    }
    welt.Abbauen();
}

TEST_F(TeamRegeln, ALevelFromTheLeagueIsKeptForTheWeekWhileOneBuiltOnTheStoredLevelMovesOnEachReading) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 12, 24));
    // With a country and no league the level starts from 2 whatever was stored.
    CTeam* vomGrund = NeuesTeam();
    vomGrund->SetVereinId(welt.verein->GetId());
    // Without a country it builds on the stored level, and a season target beaten raises it by one a reading.
    CTeam* gestuft = NeuesTeam();
    gestuft->SetSaisonzielBits(SaisonzielTyp::Klassenerhalt);
    ASSERT_EQ(gestuft->GetLand(), nullptr);

    std::vector<int> draussen;
    for (int i = 0; i < 3; ++i) draussen.push_back(gestuft->Finanzlage());
    ASSERT_LT(draussen.front(), draussen.back()) << "the level builds on the stored one";
    const std::uint8_t gespeichert = gestuft->GetGespeicherteFinanzlage();
    EXPECT_EQ(gestuft->GetFinanzlage(), std::min(gespeichert + 1, 5));
    EXPECT_EQ(gestuft->GetFinanzlage(), std::min(gespeichert + 1, 5)) << "a front end's look moves nothing";
    EXPECT_EQ(gestuft->GetGespeicherteFinanzlage(), gespeichert);
    const std::uint8_t lage = vomGrund->Finanzlage();
    {
        const CFinanzlageMerker merker;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(vomGrund->Finanzlage(), lage);
            EXPECT_EQ(gestuft->Finanzlage(), std::min(draussen.back() + 1 + i, 5)) << "worked out at each reading";
        }
    }
    EXPECT_EQ(vomGrund->GetGespeicherteFinanzlage(), lage);
    welt.Abbauen();
}

// A load of an older savegame rebuilds the part of each squad's analysis that it did not hold from the squad it read.
// The analysis reads the financial level, which moves on from the stored one at each reading; the team must stay as
// it was saved. (The savegame holds the whole analysis now, which a rebuild of this squad then gives back.)
TEST_F(TeamRegeln, TheSquadAnalysisThatALoadRebuildsLeavesTheTeamAsItWasSaved) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 12, 24));
    // Without a country the level builds on the stored one, and a season target beaten raises it by one a reading.
    CTeam* team = NeuesTeam();
    team->SetSaisonzielBits(SaisonzielTyp::Klassenerhalt);
    ASSERT_EQ(team->GetLand(), nullptr);
    const std::uint8_t vorher = team->Finanzlage();
    ASSERT_LT(vorher, 5);
    ASSERT_GT(team->Finanzlage(), vorher) << "a reading moves this team's level";

    team->StelleKaderanalyseWiederHer();
    const Bytes gespeichert = Gespeichert(*team);
    team->StelleKaderanalyseWiederHer();
    EXPECT_EQ(Gespeichert(*team), gespeichert);
    welt.Abbauen();
}

TEST_F(TeamRegeln, TheClassicNumbersGoToTheBestOfTheirPositionAndDuplicatesAndNonsenseGetTheNextFreeOneFromThirteen) {
    CTeam* team = NeuesTeam();
    const auto torwart = [&](int stufe) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Torwart);
        for (std::int32_t faehigkeit = 11; faehigkeit <= 18; ++faehigkeit) spieler->SetFaehigkeit(faehigkeit, stufe);
        spieler->BerechnePositionsstaerken();
        team->AddSpieler(spieler, true);
        return spieler;
    };
    CSpieler* schwach = torwart(6);
    CSpieler* stark = torwart(9);
    CSpieler* mittel = torwart(7);
    for (const CSpieler* spieler : {schwach, stark, mittel})
        ASSERT_EQ(spieler->GetBestePosition(), IdealpositionTyp::Torwart);
    ASSERT_GT(stark->GetAktuelleStaerke(), mittel->GetAktuelleStaerke());
    ASSERT_GT(mittel->GetAktuelleStaerke(), schwach->GetAktuelleStaerke());

    // Two goalkeepers' places, 1 and 12: the third one, whatever his place in the squad, is numbered from 13.
    team->VergibRueckennummern();
    EXPECT_EQ(stark->GetRueckennummer(), 1);
    EXPECT_EQ(mittel->GetRueckennummer(), 12);
    EXPECT_EQ(schwach->GetRueckennummer(), 13);

    // The earlier of two sevens keeps his; 150 is no number. Neither gets one of the twelve classic numbers.
    schwach->SetRueckennummer(7);
    stark->SetRueckennummer(7);
    mittel->SetRueckennummer(150);
    team->VergibFreieRueckennummern();
    EXPECT_EQ(schwach->GetRueckennummer(), 7);
    EXPECT_EQ(stark->GetRueckennummer(), 13);
    EXPECT_EQ(mittel->GetRueckennummer(), 14);
    Verwaltung<CSpieler>().Clear();
}

TEST_F(TeamRegeln, ALeagueTitleCountsInItsWindowForTenSeasonsAndThenThroughTheCounter) {
    CTeam* team = NeuesTeam();
    team->Einrichten();
    CRenomee* renomee = team->Renomee();
    ASSERT_NE(renomee, nullptr);
    EXPECT_EQ(renomee->GetSchlechtesteLigaStufe(), 5);
    // Champion last season and the one before, runner-up in the two before those.
    auto& plaetze = renomee->Historie().m_au8Platz;
    plaetze[1] = 1;
    plaetze[2] = 1;
    plaetze[3] = 2;
    plaetze[4] = 2;
    renomee->Berechne();
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Meisterschaften), 200 + 100);
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Vizemeisterschaften), 30 + 30);
    // Places 1, 1, 2, 2: an average of 1.5 rounds to 2.
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Platzierungsschnitt), 300);

    // Nine seasons on, the older title has left the window for the counter and the later one is ten seasons back.
    for (int saison = 0; saison < 9; ++saison) renomee->Jahreswechsel();
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Meisterschaften), 66 + 8);
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Vizemeisterschaften), 0);
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Platzierungsschnitt), 0);
}

// A title that leaves its window joins its counter, which holds one byte and stops at the most it holds: a club with
// 255 old titles of a kind keeps 255 rather than none.
TEST_F(TeamRegeln, AnOldTitlesCounterRisesByOneUpToTheMostItsByteHolds) {
    using Historie = SRenomeeHistorie;
    struct SFall {
        const char* name;
        std::uint8_t Historie::*zaehler;
        std::function<void(Historie&)> titelVorZehnJahren;
    };
    const std::vector<SFall> faelle{
        {"league", &Historie::m_u8AlteMeisterschaften, [](Historie& h) { h.m_au8Platz.back() = 1; }},
        {"national cup", &Historie::m_u8AltePokalsiege, [](Historie& h) { h.m_au8Pokalsieg[9] = 1; }},
        {"Champions League", &Historie::m_u8AlteChampionsLeagueTitel,
         [](Historie& h) { h.m_aiChampionsLeague.back() = PokalStufe::Titel; }},
        {"UEFA Cup", &Historie::m_u8AlteUefaCupTitel, [](Historie& h) { h.m_aiUefaCup.back() = PokalStufe::Titel; }},
    };
    for (const SFall& fall : faelle) {
        for (const auto& [vorher, nachher] : std::vector<std::pair<int, int>>{{0, 1}, {254, 255}, {255, 255}}) {
            CTeam* team = NeuesTeam();
            team->Einrichten();
            CRenomee* renomee = team->Renomee();
            ASSERT_NE(renomee, nullptr);
            Historie& h = renomee->Historie();
            h.*fall.zaehler = static_cast<std::uint8_t>(vorher);
            fall.titelVorZehnJahren(h);
            renomee->Jahreswechsel();
            EXPECT_EQ(h.*fall.zaehler, nachher) << fall.name << " from " << vorher;
            Verwaltung<CKader>().Clear();
        }
    }
}

TEST_F(TeamRegeln, ARenownsReasonsAreThoseOfItsLatestComputationAsTheHistoryChanges) {
    CTeam* team = NeuesTeam();
    team->Einrichten();
    CRenomee* renomee = team->Renomee();
    ASSERT_NE(renomee, nullptr);
    const auto gruende = [&] {
        RenomeeGruende alle;
        renomee->GetGruende(alle);
        std::map<RenomeeGrund, std::pair<int, int>> titel;
        for (const auto& [grund, eintrag] : alle) {
            EXPECT_EQ(eintrag.m_eGrund, grund);
            if (IstEinsVon(grund, RenomeeGrund::MeisterVorjahr, RenomeeGrund::MeisterJuengst,
                           RenomeeGrund::VizemeisterJuengst, RenomeeGrund::Platzierungsschnitt))
                titel[grund] = {eintrag.m_u8Anzahl, eintrag.m_u16Punkte};
        }
        return titel;
    };
    using P = std::pair<int, int>;
    auto& plaetze = renomee->Historie().m_au8Platz;
    plaetze[1] = 1;
    plaetze[2] = 1;
    plaetze[3] = 2;
    plaetze[4] = 2;
    renomee->Berechne();
    const std::map<RenomeeGrund, P> vorher{{RenomeeGrund::MeisterVorjahr, P{1, 200}},
                                           {RenomeeGrund::MeisterJuengst, P{1, 100}},
                                           {RenomeeGrund::VizemeisterJuengst, P{2, 60}},
                                           {RenomeeGrund::Platzierungsschnitt, P{1, 300}}};
    EXPECT_EQ(gruende(), vorher);
    renomee->Berechne();
    EXPECT_EQ(gruende(), vorher);

    // Last season outside the top league, a third second place: one reason leaves, one counts once more, one is
    // worth less (places 24, 1, 2, 2 average 7.25).
    plaetze[1] = 0;
    plaetze[5] = 2;
    renomee->Berechne();
    EXPECT_EQ(gruende(), (std::map<RenomeeGrund, P>{{RenomeeGrund::MeisterJuengst, P{1, 100}},
                                                    {RenomeeGrund::VizemeisterJuengst, P{3, 90}},
                                                    {RenomeeGrund::Platzierungsschnitt, P{1, 10}}}));
    plaetze[1] = 1;
    plaetze[5] = 0;
    renomee->Berechne();
    EXPECT_EQ(gruende(), vorher);
}

TEST_F(TeamRegeln, AYouthsSkillStepShufflesHisSkillsAndRaisesTheFirstOnesEachByItsChance) {
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    for (int k = 1; k <= 10; ++k) spieler->SetFaehigkeit(k, k == 3 ? 15 : 5);
    const std::vector<int> feld{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    struct SFall {
        std::uint32_t anzahl, punkte;
    };
    for (const SFall fall : {SFall{0, 100}, SFall{3, 100}, SFall{10, 250}, SFall{4, 0}, SFall{10, 40}}) {
        SCOPED_TRACE(testing::Message() << fall.anzahl << " skills at " << fall.punkte);
        for (int k = 1; k <= 10; ++k) spieler->SetFaehigkeit(k, k == 3 ? 15 : 5);
        g_Random.Seed(4711 + fall.anzahl + fall.punkte);
        // The step as the rule gives it: for i = 1 to 9 swap place i with the draw of i + 1, then one draw of 100
        // for each of the first `anzahl` places, a rise below the points.
        CRandom regel = g_Random;
        std::vector<int> liste = feld;
        for (std::uint32_t i = 1; i < liste.size(); ++i) std::swap(liste[i], liste[regel.Modulo(i + 1)]);
        std::array<int, 11> erwartet{};
        for (int k = 1; k <= 10; ++k) erwartet[k] = k == 3 ? 15 : 5;
        bool gestiegen = false;
        for (std::uint32_t i = 0; i < std::min<std::uint32_t>(fall.anzahl, 10); ++i) {
            if (static_cast<std::uint32_t>(regel.Modulo(100)) >= fall.punkte) continue;
            gestiegen = true;
            erwartet[liste[i]] = std::min(erwartet[liste[i]] + 1, 15);
        }

        EXPECT_EQ(CKader::ErhoeheFaehigkeiten(spieler, feld, fall.anzahl, fall.punkte), gestiegen);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(spieler->GetFaehigkeit(k), erwartet[k]) << "skill " << k;
        EXPECT_EQ(g_Random.Rand(), regel.Rand()) << "the step made another number of draws";
    }
    // A skill already at 15 still counts as risen.
    for (int k = 1; k <= 10; ++k) spieler->SetFaehigkeit(k, 15);
    EXPECT_TRUE(CKader::ErhoeheFaehigkeiten(spieler, feld, 1, 100));
    Verwaltung<CSpieler>().Clear();
}

namespace {

/// The two skills that each ideal position teaches a youth; positions without a row teach nothing and draw no more.
std::optional<std::array<int, 2>> LehrtDiePosition(int position) {
    switch (position) {
    case 1: return std::array{6, 3};
    case 2: return std::array{6, 5};
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11: return std::array{8, 1};
    case 6:
    case 19: return std::array{6, 9};
    case 8: return std::array{8, 3};
    case 20:
    case 21:
    case 22: return std::array{10, 1};
    default: return std::nullopt;
    }
}

/// The skill that the position step as the rule gives it raises, drawn from `regel`; 0 for none.
int Positionsschritt(CRandom& regel, MannschaftsteilTyp teil, int formation) {
    if (teil == MannschaftsteilTyp::Torwart) {
        // A goalkeeper: one chance in three of a point in one of his eight skills.
        return regel.Modulo(100) < 33 ? 11 + regel.Modulo(8) : 0;
    }
    if (regel.Modulo(100) >= 50) return 0;
    CSystem system;
    system.SetSystem(formation >= 1 && formation <= 7 ? formation : 4);
    std::vector<int> plaetze;
    for (const CPosition* position : system.GetPositionen(teil)) plaetze.push_back(Zahl(position->GetIdealposition()));
    if (plaetze.empty()) return 0;
    const auto paar = LehrtDiePosition(plaetze[regel.Modulo(static_cast<std::uint32_t>(plaetze.size()))]);
    return paar ? (*paar)[regel.Modulo(2)] : 0;
}

} // namespace

TEST_F(TeamRegeln, AYouthsPositionStepTeachesTheSkillsOfAPlaceOfHisPartInTheYouthFormation) {
    CKader* jugend = Verwaltung<CKader>().AddNew(std::make_unique<CKader>(KaderTyp::AJugend));
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    int faelle = 0;
    // The formations 1 to 7, and two numbers that are none, which keep the places of formation 4.
    for (const int formation : {1, 2, 3, 4, 5, 6, 7, 0, -3}) {
        jugend->SetWert(formation);
        for (const MannschaftsteilTyp teil : kAlleMannschaftsteile) {
            for (std::uint32_t saat = 1; saat <= 40; ++saat) {
                SCOPED_TRACE(testing::Message()
                             << "formation " << formation << ", part " << Zahl(teil) << ", seed " << saat);
                for (int k = 1; k <= 18; ++k) spieler->SetFaehigkeit(k, 5);
                spieler->SetMannschaftsteil(teil);
                ASSERT_EQ(spieler->GetMannschaftsteil(), teil);
                g_Random.Seed(saat * 977 + static_cast<std::uint32_t>(Zahl(teil)));
                CRandom regel = g_Random;
                std::array<int, 19> erwartet{};
                for (int k = 1; k <= 18; ++k) erwartet[k] = 5;
                if (const int faehigkeit = Positionsschritt(regel, teil, formation)) ++erwartet[faehigkeit];
                jugend->ErhoeheFaehigkeitNachPosition(spieler);
                for (int k = 1; k <= 18; ++k) EXPECT_EQ(spieler->GetFaehigkeit(k), erwartet[k]) << "skill " << k;
                EXPECT_EQ(g_Random.Rand(), regel.Rand()) << "the step made another number of draws";
                faelle += std::ranges::count_if(erwartet, [](int wert) { return wert == 6; });
            }
        }
    }
    // The seeds reach the rises, not only the draws that give nothing.
    EXPECT_GT(faelle, 100);
    Verwaltung<CSpieler>().Clear();
}

// The talent step of a youth whose draw of 26 came up: his skills rise by the points, his youth trainer's ability may
// add a point, his place in the youth formation another, and his manager hears of it from the trainer. Each step asks
// for his team part as it stands then: a skill that rises may move him to another part.
TEST_F(TeamRegeln, AYouthsTalentStepRaisesHisSkillsLetsHisTrainerTeachAndTellsTheManager) {
    using namespace Faehigkeit;
    SManagerverein club;
    club.Erzeuge(CDatum(15, 8, 2005));
    CKader* jugend = club.verein->ErzeugeKader(KaderTyp::AJugend);
    CTrainer* trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
    // The youth, and a twin to whom the test gives the points that the rule gives him.
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    CSpieler* zwilling = CSpieler::ErzeugeImRegister();
    // The abilities that name a skill name the one of their own number; those for goalkeepers are 11, 13, 14, 15, 18.
    const auto benannt = [](int koennen) {
        return IstEinsVon(koennen, 1, 3, 5, 6, 8, 9, 10, 11, 13, 14, 15, 18) ? koennen : 0;
    };
    const auto fuerTorhueter = [](int koennen) { return IstEinsVon(koennen, 11, 13, 14, 15, 18); };
    struct SFall {
        MannschaftsteilTyp teil;
        int koennen; ///< The trainer's ability.
    };
    const std::vector<SFall> faelle{{MannschaftsteilTyp::Mittelfeld, 3}, {MannschaftsteilTyp::Abwehr, 12},
                                    {MannschaftsteilTyp::Torwart, 12},   {MannschaftsteilTyp::Torwart, 11},
                                    {MannschaftsteilTyp::Sturm, 15},     {MannschaftsteilTyp::Sturm, 0}};
    int gelehrt = 0;
    for (const SFall& fall : faelle) {
        trainer->SetFaehigkeit(fall.koennen);
        for (std::uint32_t saat = 1, schritte = 0; schritte < 60 && saat < 20000; ++saat) {
            // Only the seeds whose first draw gives the talent step.
            g_Random.Seed(saat * 7919 + static_cast<std::uint32_t>(fall.koennen) * 104729);
            CRandom regel = g_Random;
            if (regel.Modulo(26) != 0) continue;
            ++schritte;
            SCOPED_TRACE(testing::Message()
                         << "part " << Zahl(fall.teil) << ", ability " << fall.koennen << ", seed " << saat);
            for (CSpieler* s : {spieler, zwilling}) {
                for (int k = 1; k <= 18; ++k) s->SetFaehigkeit(k, 5);
                s->SetMannschaftsteil(fall.teil);
                s->SetTalent(0);
            }
            ASSERT_EQ(spieler->GetMannschaftsteil(), fall.teil);
            const std::int32_t mails = club.user->GetAnzahlEMails();

            // Without a first team in a league one skill of his group may rise, here surely (100 points).
            const bool torwart = zwilling->GetMannschaftsteil() == MannschaftsteilTyp::Torwart;
            std::vector<int> liste(torwart ? 8 : 10);
            std::iota(liste.begin(), liste.end(), torwart ? 11 : 1);
            for (std::uint32_t i = 1; i < liste.size(); ++i) std::swap(liste[i], liste[regel.Modulo(i + 1)]);
            if (regel.Modulo(100) < 100) zwilling->AendereFaehigkeit(liste[0], 1);
            // The skill rose, so the manager hears of it: a new mail draws whether it is marked.
            regel.Rand();
            const bool lehrt = fall.koennen != 0 && fuerTorhueter(fall.koennen) ==
                                                        (zwilling->GetMannschaftsteil() == MannschaftsteilTyp::Torwart);
            if (lehrt && regel.Modulo(15) == 0 && benannt(fall.koennen) != 0) {
                zwilling->AendereFaehigkeit(benannt(fall.koennen), 1);
                ++gelehrt;
            }
            if (const int faehigkeit = Positionsschritt(regel, zwilling->GetMannschaftsteil(), jugend->GetWert()))
                zwilling->AendereFaehigkeit(faehigkeit, 1);

            jugend->AufwertungJugendlicher({spieler}, 100, 3, trainer);
            for (int k = 1; k <= 18; ++k)
                EXPECT_EQ(spieler->GetFaehigkeit(k), zwilling->GetFaehigkeit(k)) << "skill " << k;
            EXPECT_EQ(g_Random.Rand(), regel.Rand()) << "the step made another number of draws";
            ASSERT_EQ(club.user->GetAnzahlEMails(), mails + 1);
            const IEMail* mail = club.user->GetEMail(mails);
            EXPECT_EQ(mail->GetKey(), "EMAIL_AUFWERTUNG_JUGENDSPIELER");
            EXPECT_EQ(mail->GetAbsenderId(), trainer->GetId());
            std::vector<EMailParameterTyp> arten;
            for (const SEMailParameter& parameter : mail->GetParameterListe()) arten.push_back(parameter.m_eTyp);
            using enum EMailParameterTyp;
            EXPECT_EQ(arten, (std::vector{SpielerVorname, SpielerNachname, Vorname, Nachname, Angestelltentyp}));
            EXPECT_EQ(mail->GetParameter(0).m_iWert, spieler->GetId());
            EXPECT_EQ(mail->GetParameter(1).m_iWert, spieler->GetId());
            EXPECT_EQ(mail->GetParameter(4).m_iWert, ::Zahl(trainer->GetAngestellterTyp()));
        }
    }
    // The seeds reach the trainer's point, not only the draws of 15 that give nothing.
    EXPECT_GT(gelehrt, 0);
    Verwaltung<CSpieler>().Clear();
    club.Abbauen();
}

// A youth of great talent whose base strength the talent step moves, and who stands above 8 then, may grow in
// personality: a goalkeeper in presence, any other in presence, instinct or creativity. A trait at its highest value,
// 7, stays there: it does not start again from nothing.
TEST_F(TeamRegeln, AStrongYouthMayGrowInPersonalityButNoTraitPassesItsHighest) {
    SManagerverein club;
    club.Erzeuge(CDatum(15, 8, 2005));
    CKader* jugend = club.verein->ErzeugeKader(KaderTyp::AJugend);
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    CSpieler* zwilling = CSpieler::ErzeugeImRegister();
    int gewachsen = 0;
    int gehalten = 0;
    for (const MannschaftsteilTyp teil : {MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Torwart}) {
        for (std::uint32_t saat = 1, schritte = 0; schritte < 80 && saat < 40000; ++saat) {
            g_Random.Seed(saat * 6007 + static_cast<std::uint32_t>(Zahl(teil)));
            CRandom regel = g_Random;
            if (regel.Modulo(26) != 0) continue;
            ++schritte;
            SCOPED_TRACE(testing::Message() << "part " << Zahl(teil) << ", seed " << saat);
            for (CSpieler* s : {spieler, zwilling}) {
                for (int k = 1; k <= 18; ++k) s->SetFaehigkeit(k, 13);
                s->SetMannschaftsteil(teil);
                s->SetTalent(9);
                s->SetPraesenz(7);
                s->SetInstinkt(7);
                s->SetKreativitaet(6);
            }
            const float vorher = zwilling->GetGrundStaerke();
            ASSERT_GT(vorher, 8.0f);

            // No manager's mail and no trainer: the skills of his group, then his place in the formation.
            const bool torwart = zwilling->GetMannschaftsteil() == MannschaftsteilTyp::Torwart;
            std::vector<int> liste(torwart ? 8 : 10);
            std::iota(liste.begin(), liste.end(), torwart ? 11 : 1);
            for (std::uint32_t i = 1; i < liste.size(); ++i) std::swap(liste[i], liste[regel.Modulo(i + 1)]);
            // Without a first team in a league one skill of his group may rise, here surely (100 points).
            if (regel.Modulo(100) < 100) zwilling->AendereFaehigkeit(liste[0], 1);
            if (const int faehigkeit = Positionsschritt(regel, zwilling->GetMannschaftsteil(), jugend->GetWert()))
                zwilling->AendereFaehigkeit(faehigkeit, 1);
            const float nachher = zwilling->GetGrundStaerke();
            if (nachher != vorher && nachher > 8.0f && regel.Modulo(100) > 50) {
                const int art = zwilling->GetBestePosition() == IdealpositionTyp::Torwart ? 0 : regel.Modulo(3);
                // Presence and instinct stand at 7 already; creativity grows from 6.
                if (art == 2) {
                    zwilling->SetKreativitaet(7);
                    ++gewachsen;
                } else {
                    ++gehalten;
                }
            }

            jugend->AufwertungJugendlicher({spieler}, 100, 1, nullptr);
            for (int k = 1; k <= 18; ++k)
                EXPECT_EQ(spieler->GetFaehigkeit(k), zwilling->GetFaehigkeit(k)) << "skill " << k;
            EXPECT_EQ(spieler->GetPraesenz(), 7);
            EXPECT_EQ(spieler->GetInstinkt(), 7);
            EXPECT_EQ(spieler->GetKreativitaet(), zwilling->GetKreativitaet());
            EXPECT_EQ(g_Random.Rand(), regel.Rand()) << "the step made another number of draws";
        }
    }
    // The seeds reach both the growth and the traits held at their highest.
    EXPECT_GT(gewachsen, 0);
    EXPECT_GT(gehalten, 0);
    Verwaltung<CSpieler>().Clear();
    club.Abbauen();
}

// A youth squad's week: a player takes his chance of a talent step only after more than 180 days in the squad, and a
// youth trainer who brings on only the best takes three of them, however many there are. A week without a talent step
// draws once for each player who takes his chance.
TEST_F(TeamRegeln, AYouthSquadGivesItsChanceToThoseInItMoreThanHalfAYearAndAPickingTrainerToThreeOfThem) {
    SManagerverein club;
    club.Erzeuge(CDatum(15, 8, 2005));
    CKader* jugend = club.verein->ErzeugeKader(KaderTyp::AJugend);
    auto* trainer = dynamic_cast<CTrainer*>(ErzeugeAngestellten(AufgabenTyp::JugendtrainerA, club.land, 5));
    ASSERT_NE(trainer, nullptr);
    club.verein->AddAngestellten(trainer);
    ASSERT_EQ(club.verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::JugendtrainerA), trainer);
    const std::uint32_t heute = Heute().GetJulianisch();
    for (const std::uint32_t tage : {400u, 181u, 180u, 10u, 365u, 200u, 0u}) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetAngestelltSeit(heute - tage);
        jugend->AddSpieler(spieler);
    }
    // Four of the seven have been in the squad for more than 180 days.
    const struct {
        int ziel;
        std::uint32_t ziehungen;
    } faelle[] = {{0, 4}, {2, 4}, {1, 3}};
    for (const auto& fall : faelle) {
        trainer->SetZielvorgabe(fall.ziel);
        for (std::uint32_t saat = 1, wochen = 0; wochen < 10 && saat < 10000; ++saat) {
            g_Random.Seed(saat);
            CRandom regel = g_Random;
            bool ohneSchritt = true;
            for (std::uint32_t i = 0; i < fall.ziehungen + 1; ++i) ohneSchritt = ohneSchritt && regel.Modulo(26) != 0;
            if (!ohneSchritt) continue;
            ++wochen;
            regel = g_Random;
            for (std::uint32_t i = 0; i < fall.ziehungen; ++i) regel.Rand();
            jugend->AufwertungJugend();
            EXPECT_EQ(g_Random.Rand(), regel.Rand()) << "mode " << fall.ziel << ", seed " << saat;
        }
    }
    Verwaltung<CSpieler>().Clear();
    club.Abbauen();
}

// The points of a youth squad's talent step: 20, four for each point of its youth trainer's way with young players,
// three for each level of a boarding school (none here), and 10 more when he brings on all of them, 25 more when he
// picks the best. A skill rises when its draw of 100 is below the points, and the manager hears of a rise.
TEST_F(TeamRegeln, AYouthSquadsPointsComeFromItsTrainersWayWithYoungPlayersAndHisAim) {
    SManagerverein club;
    club.Erzeuge(CDatum(15, 8, 2005));
    CKader* jugend = club.verein->ErzeugeKader(KaderTyp::AJugend);
    auto* trainer = dynamic_cast<CTrainer*>(ErzeugeAngestellten(AufgabenTyp::JugendtrainerA, club.land, 5));
    ASSERT_NE(trainer, nullptr);
    club.verein->AddAngestellten(trainer);
    STrainingskompetenz kompetenz;
    kompetenz.UmgangMitJungenSpielern = 7;
    trainer->SetTrainingskompetenz(kompetenz);
    trainer->SetFaehigkeit(0);
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    spieler->SetAngestelltSeit(Heute().GetJulianisch() - 400);
    jugend->AddSpieler(spieler);
    const struct {
        int ziel;
        int punkte;
    } faelle[] = {{0, 20 + 28 + 10}, {1, 20 + 28 + 25}, {2, 20 + 28}};
    for (const auto& fall : faelle) {
        trainer->SetZielvorgabe(fall.ziel);
        for (const int zug : {fall.punkte - 1, fall.punkte}) {
            // A seed whose week gives the talent step and then, after the shuffle of his ten skills, this draw of 100.
            std::uint32_t saat = 1;
            for (; saat < 200000; ++saat) {
                g_Random.Seed(saat);
                CRandom regel = g_Random;
                if (regel.Modulo(26) != 0) continue;
                for (std::uint32_t i = 1; i < 10; ++i) regel.Modulo(i + 1);
                if (regel.Modulo(100) == zug) break;
            }
            ASSERT_LT(saat, 200000u);
            g_Random.Seed(saat);
            for (int k = 1; k <= 18; ++k) spieler->SetFaehigkeit(k, 5);
            spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
            spieler->SetTalent(0);
            const std::int32_t mails = club.user->GetAnzahlEMails();
            jugend->AufwertungJugend();
            EXPECT_EQ(club.user->GetAnzahlEMails(), mails + (zug < fall.punkte ? 1 : 0))
                << "aim " << fall.ziel << ", draw " << zug;
        }
    }
    Verwaltung<CSpieler>().Clear();
    club.Abbauen();
}

namespace {

/// A player of that team part in the squad, with the skills given (the skill, its value and its progress).
CSpieler* Spieler(CTeam* team, MannschaftsteilTyp teil, std::initializer_list<std::array<int, 3>> faehigkeiten) {
    CSpieler* spieler = CSpieler::ErzeugeImRegister();
    // A field player first, so that his skills give him field strengths.
    spieler->SetMannschaftsteil(teil);
    for (const auto& [faehigkeit, wert, fortschritt] : faehigkeiten) {
        spieler->SetFaehigkeit(faehigkeit, wert);
        spieler->SetFaehigkeitFortschritt(fortschritt, faehigkeit);
    }
    // His strengths are worked out before his team part is set again, which they set from his skills.
    spieler->BerechnePositionsstaerken();
    spieler->SetMannschaftsteil(teil);
    team->AddSpieler(spieler, true);
    return spieler;
}

} // namespace

namespace {

/// A composition file that gives every financial class these records.
std::string Kaderregeln(const std::array<SKaderzusammensetzung, 7>& klassen) {
    constexpr std::array kKlassen{"BrauchtDringendGeld",           "MuessenSparen",
                                  "KoennenIhrLevelGeradeHalten",   "AusreichendeMittelFuerGuteMannschaft",
                                  "GuteFinanzielleMoeglichkeiten", "MehrAlsGenugGeld",
                                  "GeldSpieltKeineRolle"};
    constexpr std::array kTeile{"Torhueter", "Abwehr", "Mittelfeld", "Sturm"};
    const auto zahl = [](std::uint8_t wert) { return "\"" + std::to_string(wert) + "\""; };
    std::string text = "<?xml version=\"1.0\"?><Kaderzusammenstellung>";
    for (std::size_t k = 0; k < klassen.size(); ++k) {
        const SKaderzusammensetzung& r = klassen[k];
        text += std::string("<") + kKlassen[k] + ">";
        for (std::size_t p = 0; p < kTeile.size(); ++p) {
            const auto& t = r.m_aTeile[p];
            text += std::string("<") + kTeile[p] + "><Data GesamtMin=" + zahl(t.m_u8Min) +
                    " GesamtMax=" + zahl(t.m_u8Max) + " SuperstarMin=" + zahl(t.m_au8RolleMin[0]) +
                    " TopspielerMin=" + zahl(t.m_au8RolleMin[1]) + " ErgaenzungMin=" + zahl(t.m_au8RolleMin[2]) +
                    "/></" + kTeile[p] + ">";
        }
        text += "<Gesamt><Data GesamtMin=" + zahl(r.m_u8GesamtMin) + " GesamtMax=" + zahl(r.m_u8GesamtMax) +
                " SuperstarMin=" + zahl(r.m_au8RolleMin[0]) + " SuperstarMax=" + zahl(r.m_au8RolleMax[0]) +
                " TopspielerMin=" + zahl(r.m_au8RolleMin[1]) + " TopspielerMax=" + zahl(r.m_au8RolleMax[1]) +
                " ErgaenzungMin=" + zahl(r.m_au8RolleMin[2]) + " ErgaenzungMax=" + zahl(r.m_au8RolleMax[2]) +
                "/></Gesamt></" + kKlassen[k] + ">";
    }
    return text + "</Kaderzusammenstellung>";
}

/// The composition records that hold now, one per financial class.
std::array<SKaderzusammensetzung, 7> GeltendeKaderregeln() {
    std::array<SKaderzusammensetzung, 7> klassen{};
    for (std::size_t k = 0; k < klassen.size(); ++k)
        klassen[k] = GetKaderzusammensetzung(static_cast<FinanzklasseTyp>(k));
    return klassen;
}

/// Whether a composition file that gives every financial class these records is written and read.
bool GiltKaderregeln(const std::array<SKaderzusammensetzung, 7>& klassen) {
    return NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad("kaderzusammensetzung.xml"), Kaderregeln(klassen)) &&
           CTeam::LeseKaderzusammensetzung();
}

/// The same for one record that every financial class shares.
bool GiltKaderregeln(const SKaderzusammensetzung& regel) {
    std::array<SKaderzusammensetzung, 7> klassen;
    klassen.fill(regel);
    return GiltKaderregeln(klassen);
}

/// The entries of a table that are not 0, as (part, role, count).
std::vector<std::array<int, 3>> Eintraege(const RollenTabelle& tabelle) {
    std::vector<std::array<int, 3>> eintraege;
    for (const auto& [teil, rollen] : tabelle)
        for (const auto& [rolle, anzahl] : rollen)
            if (anzahl != 0) eintraege.push_back({teil, rolle, anzahl});
    return eintraege;
}

} // namespace

// A squad of five goalkeepers, one a superstar, measured against one set of rules, worked out rule by rule: the
// role minima of each part, the goalkeepers' maximum, the squad's role minima and maxima (ties of the parts going to
// the attack, a role given up by the first part in the order that can spare it, else the last), the field parts'
// minima and the squad's size, and the positions that a squad of goalkeepers lacks.
TEST_F(TeamRegeln, ASquadOfGoalkeepersWantsAndSparesWhatTheCompositionRulesSayRuleByRule) {
    const std::array<SKaderzusammensetzung, 7> vorher = GeltendeKaderregeln();
    SKaderzusammensetzung r;
    r.m_aTeile[0] = {2, 3, {0, 1, 1}};
    r.m_aTeile[1] = {6, 8, {0, 1, 2}};
    r.m_aTeile[2] = {6, 8, {0, 1, 2}};
    r.m_aTeile[3] = {4, 5, {0, 0, 1}};
    r.m_u8GesamtMin = 20;
    r.m_u8GesamtMax = 24;
    r.m_au8RolleMin = {2, 3, 8};
    r.m_au8RolleMax = {2, 2, 12};
    ASSERT_TRUE(GiltKaderregeln(r));

    CTeam* team = NeuesTeam();
    const auto torwart = [&](int wert) {
        CSpieler* spieler = Spieler(team, MannschaftsteilTyp::Torwart, {});
        for (int faehigkeit = Faehigkeit::kErsteTorwart; faehigkeit <= Faehigkeit::kLetzteTorwart; ++faehigkeit)
            spieler->SetFaehigkeit(faehigkeit, wert);
        return spieler;
    };
    ASSERT_EQ(torwart(15)->Kaderrolle(team), KaderRolle::Superstar);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(torwart(1)->Kaderrolle(team), KaderRolle::Ergaenzungsspieler);
    team->AnalysiereKaderbedarf();
    const SKaderanalyse& analyse = team->Analyse();

    // Goalkeepers: a top player and a squad player wanted, four fringe goalkeepers to spare (each then taken by its
    // player's listing). The squad lacks a superstar, found in the attack; two squad players, both in the attack;
    // and it has one top player too many, given up by the defence.
    namespace R = KaderRolle;
    EXPECT_EQ(Eintraege(analyse.m_RollenBedarf), (std::vector<std::array<int, 3>>{{0, R::Topspieler, 1},
                                                                                  {0, R::Kaderspieler, 1},
                                                                                  {1, R::Topspieler, 1},
                                                                                  {1, R::Kaderspieler, 2},
                                                                                  {1, R::Ergaenzungsspieler, 4},
                                                                                  {2, R::Topspieler, 1},
                                                                                  {2, R::Kaderspieler, 2},
                                                                                  {2, R::Ergaenzungsspieler, 3},
                                                                                  {3, R::Superstar, 1},
                                                                                  {3, R::Kaderspieler, 3}}));
    EXPECT_EQ(Eintraege(analyse.m_RollenUeberschuss), (std::vector<std::array<int, 3>>{{1, R::Topspieler, 1}}));
    const RollenZaehler geplant{{{1, 1, 1, 0, 0}, {0, 0, 2, 4, 0}, {0, 1, 2, 3, 0}, {1, 0, 3, 0, 0}}};
    EXPECT_EQ(analyse.m_RollenAnzahl, geplant);
    // Nineteen planned, one short of the least.
    EXPECT_EQ(analyse.m_i8Abweichung, -1);
    using Positionen = std::map<std::int32_t, std::uint8_t>;
    const Positionen gewollt{{2, 3}, {3, 1}, {4, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}, {19, 2}, {20, 1}, {21, 1}};
    EXPECT_EQ(Positionen(analyse.m_PositionenBedarf), gewollt);
    // Reading an entry enters it with 0; none holds a player to spare.
    for (const auto& [schluessel, anzahl] : analyse.m_PositionenUeberschuss) EXPECT_EQ(anzahl, 0) << schluessel;

    EXPECT_TRUE(GiltKaderregeln(vorher));
    NPlattform::LoescheDatei(NPlattform::ArbeitsPfad("kaderzusammensetzung.xml"));
    Verwaltung<CSpieler>().Clear();
}

// A part's weight is its best players' weights over their number, a third for three and a half for the two forwards,
// and the fraction counts: a defence of one squad player (1/3) is weaker than an attack of one (1/2), and a defence
// of two top players and a squad player (13/3) stronger than a midfield of two top players (12/3). Cut to whole
// numbers, both pairs were even and the tie rule chose the other part.
TEST_F(TeamRegeln, ThePartsOfASquadAreWeighedWithTheFractionOfTheirAverage) {
    const std::array<SKaderzusammensetzung, 7> vorher = GeltendeKaderregeln();
    namespace R = KaderRolle;
    using enum MannschaftsteilTyp;
    struct SFall {
        const char* was;
        std::array<std::uint8_t, 3> rolleMin, rolleMax;
        std::vector<std::pair<MannschaftsteilTyp, int>> kader;
        std::vector<std::array<int, 3>> bedarf;
        RollenZaehler geplant; ///< A player to spare leaves the count of his part and role.
    };
    const SFall faelle[] = {
        {"a superstar wanted",
         {1, 0, 0},
         {5, 20, 30},
         {{Abwehr, R::Kaderspieler},
          {Mittelfeld, R::Topspieler},
          {Mittelfeld, R::Topspieler},
          {Mittelfeld, R::Topspieler},
          {Sturm, R::Kaderspieler}},
         {{1, R::Superstar, 1}},
         {{{0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 1, 0, 0}}}},
        {"a top player to spare",
         {0, 0, 0},
         {5, 3, 30},
         {{Abwehr, R::Topspieler},
          {Abwehr, R::Topspieler},
          {Abwehr, R::Kaderspieler},
          {Mittelfeld, R::Topspieler},
          {Mittelfeld, R::Topspieler}},
         {},
         {{{0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    };
    // The skill of every field skill that makes a player of each role in a new team.
    const auto wertFuer = [&](MannschaftsteilTyp teil, int rolle) {
        for (int wert = 1; wert <= 20; ++wert) {
            CTeam* probe = NeuesTeam();
            CSpieler* spieler = Spieler(probe, teil, {});
            for (int f = Faehigkeit::kErsteFeld; f <= Faehigkeit::kLetzteFeld; ++f) spieler->SetFaehigkeit(f, wert);
            spieler->BerechnePositionsstaerken();
            spieler->SetMannschaftsteil(teil);
            if (spieler->Kaderrolle(probe) == rolle) return wert;
        }
        return 0;
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SKaderzusammensetzung r;
        for (auto& teil : r.m_aTeile) teil = {0, 30, {0, 0, 0}};
        r.m_u8GesamtMin = 0;
        r.m_u8GesamtMax = 40;
        r.m_au8RolleMin = fall.rolleMin;
        r.m_au8RolleMax = fall.rolleMax;
        ASSERT_TRUE(GiltKaderregeln(r));
        CTeam* team = NeuesTeam();
        for (const auto& [teil, rolle] : fall.kader) {
            const int wert = wertFuer(teil, rolle);
            ASSERT_NE(wert, 0) << "no skill makes role " << rolle;
            CSpieler* spieler = Spieler(team, teil, {});
            for (int f = Faehigkeit::kErsteFeld; f <= Faehigkeit::kLetzteFeld; ++f) spieler->SetFaehigkeit(f, wert);
            spieler->BerechnePositionsstaerken();
            spieler->SetMannschaftsteil(teil);
            ASSERT_EQ(spieler->Kaderrolle(team), rolle);
        }
        team->AnalysiereKaderbedarf();
        EXPECT_EQ(Eintraege(team->Analyse().m_RollenBedarf), fall.bedarf);
        EXPECT_EQ(team->Analyse().m_RollenAnzahl, fall.geplant);
    }

    EXPECT_TRUE(GiltKaderregeln(vorher));
    NPlattform::LoescheDatei(NPlattform::ArbeitsPfad("kaderzusammensetzung.xml"));
    Verwaltung<CSpieler>().Clear();
}

// The computer's tactic weighs skills summed over the eleven, the sum cut to a whole number after each player: a
// skill of 0 fallen back by half a point takes a sum of 6 down to 5, where cutting each player's value alone keeps 6.
TEST_F(TeamRegeln, TheAutomaticTacticCutsTheRunningSumOfASkillAfterEachPlayer) {
    using namespace Faehigkeit;
    const auto pruefe = [&](MannschaftsteilTyp teil, int gewichtet, std::array<int, 2> andere,
                            int (ITaktik::*einstellung)() const, int erwartet) {
        CTeam* team = NeuesTeam();
        // The first player sets 6 in the skill that would win and 5 in the two others, the second 0 in all three,
        // his first fallen back to a value of -0.5: the sums are 5 each.
        CSpieler* erster = Spieler(team, teil, {{gewichtet, 6, 10}, {andere[0], 5, 10}, {andere[1], 5, 10}});
        CSpieler* zweiter = Spieler(team, teil, {{gewichtet, 0, 5}, {andere[0], 0, 10}, {andere[1], 0, 10}});
        ASSERT_FLOAT_EQ(zweiter->GetFaehigkeitMitFortschritt(gewichtet), -0.5f);
        team->GetAufstellungObjekt()->SetSpieler(1, erster->GetId());
        team->GetAufstellungObjekt()->SetSpieler(2, zweiter->GetId());
        CTaktik taktik;
        team->ErstelleAutoTaktik(&taktik, -1);
        ASSERT_EQ(erster->GetMannschaftsteil(), teil);
        ASSERT_EQ(zweiter->GetMannschaftsteil(), teil);
        EXPECT_EQ((taktik.*einstellung)(), erwartet) << "skill " << gewichtet;
    };
    // The midfielders' averages of 5 / 2 each are level: the middle setting, 2, not the 1 of the game-reading skill.
    pruefe(MannschaftsteilTyp::Mittelfeld, Spielintelligenz, {Schussgenauigkeit, Schusskraft},
           &ITaktik::GetAngriffsgewicht1, 2);
    // The forwards' level sums give 1, not the 2 of the game-reading skill.
    pruefe(MannschaftsteilTyp::Sturm, Spielintelligenz, {Technik, Passspiel}, &ITaktik::GetAngriffsgewicht2, 1);
    Verwaltung<CSpieler>().Clear();
}

// A player may leave a computer team when his part keeps its minimum without him and his role its minimum as the
// last analysis planned the squad. Planned none of his role, the role keeps one fewer than none, below any minimum,
// so that he may not leave even where his role has no minimum; before any analysis no count stands.
TEST_F(TeamRegeln, APlayerOfARoleTheAnalysisPlannedNoneOfMayNotLeave) {
    using namespace Faehigkeit;
    struct SFall {
        bool gezaehlt;
        std::uint8_t geplant; ///< Superstar goalkeepers as the analysis planned them.
        bool entbehrlich;
    };
    const std::vector<SFall> faelle{{false, 0, true}, {true, 1, true}, {true, 0, false}};
    for (const SFall& fall : faelle) {
        CTeam* team = NeuesTeam();
        // A superstar between the posts and three more goalkeepers: more than any financial class asks for.
        const auto torwart = [&](int wert) {
            CSpieler* spieler = Spieler(team, MannschaftsteilTyp::Torwart, {});
            for (int faehigkeit = kErsteTorwart; faehigkeit <= kLetzteTorwart; ++faehigkeit)
                spieler->SetFaehigkeit(faehigkeit, wert);
            return spieler;
        };
        CSpieler* star = torwart(15);
        for (int i = 0; i < 3; ++i) torwart(1);
        ASSERT_EQ(star->Kaderrolle(team), KaderRolle::Superstar);
        const SKaderzusammensetzung& regeln = team->GetZusammensetzung();
        ASSERT_EQ(regeln.m_aTeile[0].m_au8RolleMin[KaderRolle::Superstar], 0);
        ASSERT_LT(regeln.m_aTeile[0].m_u8Min, 4);

        SKaderanalyse& analyse = team->Analyse();
        analyse.m_bGezaehlt = fall.gezaehlt;
        analyse.m_RollenAnzahl[0][KaderRolle::Superstar] = fall.geplant;
        EXPECT_EQ(team->IstSpielerEntbehrlich(star), fall.entbehrlich)
            << (fall.gezaehlt ? "planned " : "not counted, ") << int{fall.geplant};
    }
    Verwaltung<CSpieler>().Clear();
}

// The defensive and the offensive value are ten times the eleven's average in positioning or in reading the game on
// their places, plus the drills, at most 120; a lone player whose skill of 0 has fallen back half a point takes the
// average to -5, and the value stops at 0 rather than wrap round to the largest unsigned number.
TEST_F(TeamRegeln, TheDefensiveAndOffensiveValuesStopAtNoneBelow) {
    using namespace Faehigkeit;
    struct SFall {
        MannschaftsteilTyp teil;
        int faehigkeit;
        std::uint32_t (CTeam::*wert)() const;
    };
    const std::vector<SFall> faelle{{MannschaftsteilTyp::Abwehr, Stellungsspiel, &CTeam::GetDefensivwert},
                                    {MannschaftsteilTyp::Mittelfeld, Spielintelligenz, &CTeam::GetOffensivwert},
                                    {MannschaftsteilTyp::Sturm, Spielintelligenz, &CTeam::GetOffensivwert}};
    for (const SFall& fall : faelle) {
        CTeam* team = NeuesTeam();
        CSpieler* spieler = Spieler(team, fall.teil, {{fall.faehigkeit, 0, 5}});
        // On the first place of his part in the formation.
        int platz = 0;
        while (platz < IAufstellung::kElf &&
               team->GetAufstellungObjekt()->GetPosition(platz)->GetMannschaftsteil() != fall.teil)
            ++platz;
        ASSERT_LT(platz, IAufstellung::kElf);
        team->GetAufstellungObjekt()->SetSpieler(platz, spieler->GetId());
        ASSERT_NE(team->GetAufstellungsposition(spieler), nullptr);
        EXPECT_EQ((team->*fall.wert)(), 0u) << Zahl(fall.teil);
    }
    Verwaltung<CSpieler>().Clear();
}

// The tables of a squad's analysis take their keys from the team parts (each value of a player's part byte), the roles
// up to none and the position keys with none. A savegame whose table holds more entries than that is damaged: filled
// to the brim, the table ends the game at the first player that the next round of transfers asks it about.
TEST_F(TeamRegeln, ASavedAnalysisWithMoreEntriesThanItsKeysCanNameIsRefused) {
    constexpr int kTeile = 256, kRollen = KaderRolle::Keine + 1, kPositionen = kAnzahlIdealpositionen + 1;
    struct SFall {
        const char* was;
        std::function<void(SKaderanalyse&, int)> fuelle;
        int hoechstens;
    };
    const std::vector<SFall> faelle{
        {"parts wanted",
         [](SKaderanalyse& a, int n) {
             for (int teil = -1; teil < n - 1; ++teil) a.m_RollenBedarf[teil][KaderRolle::Superstar] = 1;
         },
         kTeile},
        {"roles to spare",
         [](SKaderanalyse& a, int n) {
             for (int rolle = 0; rolle < n; ++rolle) a.m_RollenUeberschuss[0][rolle] = 1;
         },
         kRollen},
        {"positions wanted",
         [](SKaderanalyse& a, int n) {
             for (int position = -1; position < n - 1; ++position) a.m_PositionenBedarf[position] = 1;
         },
         kPositionen},
        {"positions to spare",
         [](SKaderanalyse& a, int n) {
             for (int position = -1; position < n - 1; ++position) a.m_PositionenUeberschuss[position] = 1;
         },
         kPositionen},
    };
    for (const SFall& fall : faelle) {
        for (const int anzahl : {fall.hoechstens, fall.hoechstens + 1}) {
            CTeam* team = NeuesTeam();
            team->Einrichten();
            fall.fuelle(team->Analyse(), anzahl);
            const Bytes gespeichert = Gespeichert(*team);
            CLesestrom strom(gespeichert);
            const std::unique_ptr<CKader> geladen = CKader::LiesAusStrom(&strom);
            EXPECT_EQ(geladen != nullptr, anzahl <= fall.hoechstens) << fall.was << ", " << anzahl << " entries";
            // What the game can give it comes back whole.
            if (geladen) {
                EXPECT_EQ(Gespeichert(*geladen), gespeichert) << fall.was;
            }
        }
    }
}

// A team counts its changes of captain in a byte, which a savegame may bring to its top: further changes leave it
// there instead of wrapping it to nought.
TEST_F(TeamRegeln, ItsCountOfCaptainChangesStopsAtTheMostItsByteHolds) {
    CTeam* team = NeuesTeam();
    for (int n = 0; n < 254; ++n) team->SetKapitaen(1000 + n % 2);
    EXPECT_EQ(team->GetByte35(), 254);
    team->SetKapitaen(2000);
    EXPECT_EQ(team->GetByte35(), 255);
    team->SetKapitaen(2001);
    team->SetKapitaen(2002);
    EXPECT_EQ(team->GetByte35(), 255);
}

TEST_F(TeamRegeln, TheTrainingOfTheDayBeforeIsTheLastUnitOfThatDayInItsWeeksPlan) {
    // Each plan marks its last unit of every day with its own week and the day, so that the answer tells both.
    CTeam* team = NeuesTeam();
    const auto marke = [](int woche, int tag) { return static_cast<TrainingsTyp>(100 * woche + tag); };
    for (const int woche : {1, 2, 51, 52}) {
        CWochentrainingsplan plan;
        for (int tag = 0; tag < 7; ++tag) plan.SetEinheit(2, tag, marke(woche, tag));
        team->SetTrainingsplanDerWoche(plan, woche);
    }
    struct SFall {
        CDatum datum;
        std::optional<TrainingsTyp> einheit;
    };
    // 2027 begins on a Friday: its first week begins on Monday 4 January, and the days before belong to the last
    // week of 2026, which the calendar counts as its week 52 like the one before it.
    const std::array<SFall, 6> faelle{{
        {CDatum(2027, 1, 13), marke(2, 1)},   // a Wednesday: Tuesday of the same week
        {CDatum(2027, 1, 11), marke(1, 6)},   // a Monday: Sunday of the week before
        {CDatum(2027, 1, 4), marke(52, 6)},   // the year's first Monday: Sunday of the year before's last week
        {CDatum(2026, 12, 28), marke(52, 6)}, // Monday of the 53rd week: the Sunday before is in week 52 too
        {CDatum(2026, 12, 21), marke(51, 6)},
        {CDatum(2027, 1, 19), std::nullopt}, // a Tuesday of week 3, which has no plan
    }};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.datum.GetJulianisch());
        TrainingsTyp* einheit = static_cast<ITeam*>(team)->GetTrainingseinheitVortag(fall.datum);
        ASSERT_EQ(einheit != nullptr, fall.einheit.has_value());
        if (einheit) {
            EXPECT_EQ(*einheit, *fall.einheit);
        }
    }
}

// Before the match the manager's words weigh the two elevens' strengths against each other as single-precision
// products. Here 0.8 times the team's strength 5.5 is 4.4000001 in single precision, the opponent's strength to the
// last bit, though the exact product lies just below it: the call for composure (40) holds, the must-win match (41, 0.7
// times) does not, and the claim to be the better side (42) holds.
TEST_F(TeamRegeln, ThePreMatchTalkComparesTheStrengthsAsSinglePrecisionProducts) {
    const auto mitSpieler = [](MannschaftsteilTyp teil, const std::array<int, 10>& faehigkeiten) {
        CTeam* team = NeuesTeam();
        // What else a new player has is drawn: from one seed, the two differ only in what is set here.
        GetRandom()->Seed(99);
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->SetMannschaftsteil(teil);
        spieler->SetStarkerFuss(StarkerFuss::Beide);
        for (std::int32_t f = 1; f <= 10; ++f) spieler->SetFaehigkeit(f, faehigkeiten[f - 1]);
        spieler->BerechnePositionsstaerken();
        team->AddSpieler(spieler, true);
        team->GetAufstellungObjekt()->SetSpieler(0, spieler->GetId());
        return team;
    };
    GetLogik()->SetDatum(CDatum(2008, 3, 10));
    const struct {
        int aussage;
        bool erfolg;
    } faelle[] = {{40, true}, {41, false}, {42, true}};
    for (const auto& [aussage, erfolg] : faelle) {
        CTeam* team = mitSpieler(MannschaftsteilTyp::Abwehr, {13, 5, 12, 15, 3, 10, 9, 17, 18, 3});
        CTeam* gegner = mitSpieler(MannschaftsteilTyp::Abwehr, {13, 8, 19, 8, 16, 9, 2, 1, 2, 5});
        const float a = team->GetAufstellungsstaerke();
        const float b = gegner->GetAufstellungsstaerke();
        ASSERT_EQ(a, 5.5f);
        ASSERT_EQ(b, 4.4000001f);
        ASSERT_EQ(0.8f * a, b);
        ASSERT_LT(static_cast<double>(0.8f) * a, b);
        CSpielbericht* spiel = GetSpielberichte().CreateSpielbericht();
        spiel->SetTeam1Id(team->GetId());
        spiel->SetTeam2Id(gegner->GetId());
        spiel->SetDatum(Heute().GetJulianisch());
        EXPECT_EQ(team->ReaktionAufAussageC(spiel->GetId(), aussage, true), erfolg) << aussage;
    }
}

// A manager's calling off of a friendly takes out the team's friendly of that day and nothing else: a fixture whose
// serial names another event, as a savegame may hold, calls off neither that event nor the fixture's own match.
TEST_F(TeamRegeln, CallingOffAFriendlyTakesOutOnlyThatTeamsFriendlyOfTheDay) {
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    CTeam* team = NeuesTeam();
    const CTeam* gegner = NeuesTeam();
    const CTeam* heim = NeuesTeam();
    const CTeam* gast = NeuesTeam();
    const CDatum tag = (Heute() + 10).MitOrdnung(18);
    const std::int32_t eigenes = PlaneEreignis<CEreignisFreundschaftsspiel>(tag, team->GetId(), gegner->GetId(), 0);
    const std::int32_t fremdes = PlaneEreignis<CEreignisFreundschaftsspiel>(tag + 2, heim->GetId(), gast->GetId(), 0);
    const std::int32_t anderntags =
        PlaneEreignis<CEreignisFreundschaftsspiel>(tag + 4, team->GetId(), gast->GetId(), 0);
    const std::int32_t spieltag = PlaneEreignis<CEreignisSpieltag>(tag + 6, -1, true);
    for (const std::int32_t serial : {eigenes, fremdes, anderntags, spieltag}) ASSERT_GT(serial, 0);

    struct SFall {
        const char* was;
        CDatum tag;
        std::int32_t serial;
        bool gefaelscht;
    };
    const std::array<SFall, 4> faelle{{
        {"another club's friendly", tag + 2, fremdes, true},
        {"a matchday", tag + 6, spieltag, true},
        {"the team's friendly of another day", tag + 8, anderntags, true},
        {"the team's own friendly of the day", tag, eigenes, false},
    }};
    for (const SFall& fall : faelle) {
        if (fall.gefaelscht) {
            SSpielTermin termin;
            termin.m_Datum = fall.tag;
            termin.m_iHeimId = team->GetId();
            termin.m_iGastId = gegner->GetId();
            termin.m_iEreignisSerial = fall.serial;
            team->AddTermin(termin);
        }
        EXPECT_TRUE(team->StorniereFreundschaftsspiel(fall.tag)) << fall.was;
        EXPECT_EQ(ereignisse.FindeMitSerial(fall.serial) == nullptr, !fall.gefaelscht) << fall.was;
    }
    // The friendly called off leaves both teams' fixtures; the others keep theirs.
    EXPECT_EQ(gegner->GetAnzahlTermine(), 0);
    EXPECT_EQ(heim->GetAnzahlTermine(), 1);
    EXPECT_EQ(gast->GetAnzahlTermine(), 2);
    ereignisse.Clear();
}

// A sponsor slot of a team holds a contract of the team's own of the slot's kind, one contract to a slot: the game
// fills them with no other. A slot that a savegame or a peer's record made name another team's contract, a contract
// of another kind, or the contract of the other secondary slot counts as empty: the team books no money from it, and
// nothing of the team treats it as its own.
TEST_F(TeamRegeln, ASponsorSlotCountsOnlyTheTeamsOwnContractOfItsKind) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 7, 1));
    CTeam* team = NeuesTeam();
    team->SetVereinId(welt.verein->GetId());
    const CTeam* anderes = NeuesTeam();
    const auto vertrag = [](const CTeam* besitzer, WerbevertragArt art, std::int64_t betrag) {
        CWerbevertrag* neu = CWerbevertrag::Create();
        neu->SetTeamId(besitzer->GetId());
        neu->SetArt(art);
        neu->SetBetrag(betrag);
        return neu->GetId();
    };
    using enum WerbevertragArt;
    const std::int32_t haupt = vertrag(team, HAUPTSPONSOR, 1000);
    const std::int32_t neben = vertrag(team, NEBENSPONSOR, 200);
    const std::int32_t neben2 = vertrag(team, NEBENSPONSOR, 30);
    const std::int32_t ausruester = vertrag(team, AUSRUESTER, 4);
    const std::int32_t fremd = vertrag(anderes, HAUPTSPONSOR, 50000);
    const std::int32_t fremdeBande = vertrag(anderes, BANDENWERBUNG, 600000);

    using enum GFTKategorie;
    const struct {
        const char* fall;
        std::array<std::int32_t, 5> plaetze; // main, secondary 1 and 2, kit, perimeter
        std::int64_t hauptsponsor, nebensponsor, ausruester, bande;
    } faelle[] = {
        {"each its own", {haupt, neben, neben2, ausruester, -1}, 1000, 230, 4, 0},
        {"another team's", {fremd, neben, -1, ausruester, fremdeBande}, 0, 200, 4, 0},
        {"another kind", {ausruester, haupt, -1, neben, -1}, 0, 0, 0, 0},
        {"one contract in both secondary slots", {-1, neben, neben, -1, -1}, 0, 200, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto& [h, n1, n2, a, b] = f.plaetze;
        team->SetHauptsponsorVertrag(h);
        team->SetNebensponsorVertrag1(n1);
        team->SetNebensponsorVertrag2(n2);
        team->SetAusruesterVertrag(a);
        team->SetBandenwerbungVertrag(b);
        const CVereinskapital& kapital = welt.teile->GetFinanzen();
        const std::array kategorien{GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR,
                                    GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER, GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG};
        std::array<std::int64_t, 4> vorher{};
        for (std::size_t i = 0; i < kategorien.size(); ++i)
            vorher[i] = kapital.GetBetrag(FinanzbuchTyp::FB_IST, kategorien[i]);
        team->BucheSponsorenEinnahmen();
        const std::array erwartet{f.hauptsponsor, f.nebensponsor, f.ausruester, f.bande};
        for (std::size_t i = 0; i < kategorien.size(); ++i)
            EXPECT_EQ(kapital.GetBetrag(FinanzbuchTyp::FB_IST, kategorien[i]) - vorher[i], erwartet[i])
                << f.fall << ", booking kind " << Zahl(kategorien[i]);
        // What the team shows and mails about is what it books.
        EXPECT_EQ(team->GetHauptsponsorVertrag() != nullptr, f.hauptsponsor != 0) << f.fall;
        EXPECT_EQ(team->GetBandenwerbungVertrag() != nullptr, f.bande != 0) << f.fall;
    }
    Verwaltung<CWerbevertrag>().Clear();
    welt.Abbauen();
}

// A team's trainer is the staff member who trains it. A team whose record names one who trains another team or none,
// as a savegame or a peer's record may hold, has no trainer: it neither reads his wear nor, when its club dismisses
// its trainer, takes the other team's trainer from that team.
TEST_F(TeamRegeln, ATeamsTrainerIsOnlyTheOneWhoTrainsIt) {
    CTeam* team = NeuesTeam();
    const CTeam* anderes = NeuesTeam();
    const struct {
        const char* fall;
        std::int32_t trainiert; // the team that the trainer trains after he was made this team's
        bool seiner;
    } faelle[] = {
        {"his own", team->GetId(), true}, {"another team's", anderes->GetId(), false}, {"nobody's", -1, false}};
    for (const auto& f : faelle) {
        auto* trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
        team->SetTrainer(trainer);
        trainer->SetAbnutzung(250);
        trainer->SetTeamId(f.trainiert);
        EXPECT_EQ(team->GetTrainer() == trainer, f.seiner) << f.fall;
        EXPECT_EQ(team->GetTrainerwert(), f.seiner ? 250 : 0) << f.fall;
        team->EntferneTrainer();
        EXPECT_EQ(trainer->GetTeamId(), f.seiner ? -1 : f.trainiert) << f.fall;
    }
    Verwaltung<CAngestellte>().Clear();
}

// A player's record names the team that he joins next season by its key in the world's data, 0 for none. Only a team
// that the data gave that key is it: -1 is the key of every team whose record has not been read, or that has none.
TEST_F(TeamRegeln, AnImportedPlayerJoinsNextSeasonOnlyTheTeamThatTheDataGaveHisKey) {
    CDateninitialisierung import;
    CTeam* ohneSatz = NeuesTeam();
    ohneSatz->Einrichten();
    SDBTeam zielsatz;
    zielsatz.m_iKey = 77;
    CTeam* ziel = NeuesTeam();
    ziel->ImportiereKader(import, &zielsatz);
    const struct {
        std::int32_t key;
        const CTeam* naechstes;
    } faelle[] = {{77, ziel}, {-1, nullptr}, {78, nullptr}, {0, nullptr}};
    for (const auto& f : faelle) {
        SDBTeam satz;
        satz.m_iKey = 100 + f.key;
        satz.m_vSpieler.emplace_back().m_iNaechstesTeamKey = f.key;
        CTeam* team = NeuesTeam();
        team->ImportiereKader(import, &satz);
        ASSERT_FALSE(team->SpielerIds().empty()) << f.key;
        const CSpieler* spieler = Finde<CSpieler>(team->SpielerIds().front());
        ASSERT_NE(spieler, nullptr) << f.key;
        const CSpielerVertrag* folge = spieler->GetNachfolgevertragObjekt();
        EXPECT_EQ(folge ? folge->GetTeamId() : -1, f.naechstes ? f.naechstes->GetId() : -1) << f.key;
    }
    GetLogik()->GetEreignisse().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CSpieler>().Clear();
}

// A club's titles name their competitions by ID. One that a savegame's club record names by its place among the
// competitions counts for none: the renown would credit the club with whichever cup stands at that place.
TEST_F(TeamRegeln, ARenownCountsAClubsTitleOnlyForTheCompetitionOfItsId) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 12, 24));
    SDBLand europa;
    europa.m_iKontinent = Zahl(Kontinent::Europa);
    welt.land->InitAusWeltdaten(europa, 0);
    const CPokal* weltpokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::Weltpokal));
    auto* statistik = static_cast<CStatistikVereinEwig*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::VereinEwig, welt.verein->GetId()));
    ASSERT_NE(statistik, nullptr);
    CTeam* team = NeuesTeam();
    team->SetVereinId(welt.verein->GetId());
    team->Einrichten();
    CRenomee* renomee = team->Renomee();
    ASSERT_NE(renomee, nullptr);
    ASSERT_EQ(Finde<CPokal>(0), weltpokal) << "the only competition stands at place 0";

    // Won this season: 50 points for a world club cup.
    statistik->AddLigaEintrag(0, GetSaisonjahr(), HistorienArt::InternationalerPokal);
    renomee->Berechne();
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Weltpokal), 0);
    statistik->AddLigaEintrag(weltpokal->GetId(), GetSaisonjahr(), HistorienArt::InternationalerPokal);
    renomee->Berechne();
    EXPECT_EQ(renomee->GetKomponente(RenomeeKomponente::Weltpokal), 50);
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CSpieler>().Clear();
    welt.Abbauen();
}

// A manager marks a man of another club with one of his own players, one man each; the markings that the opponent's
// computer made of his own players stay in his club's list until the match has been played.
TEST_F(TeamRegeln, AManMarkerIsOneOfTheClubsOwnOnOneManAndTheOpponentsMarkingsStay) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2006, 8, 14));
    auto* team = static_cast<CTeam*>(welt.verein->ErzeugeKader(KaderTyp::Profis));
    const auto neuer = [&](bool eigener) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        if (eigener) team->AddSpieler(spieler, true);
        return spieler->GetId();
    };
    const int a = neuer(true), b = neuer(true), x = neuer(false), y = neuer(false);
    using Paare = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The opponent's computer has x mark a.
    welt.teile->AddPaar(x, a);
    const auto sende = [&](TeamBefehl befehl, std::int32_t bewacher, std::int32_t gegenspieler) {
        const SWertepaarBefehl paar{bewacher, gegenspieler};
        team->HandleBefehl(static_cast<std::uint32_t>(befehl), CBefehlsDaten(&paar, sizeof paar));
    };
    struct SFall {
        const char* was;
        TeamBefehl befehl;
        std::int32_t bewacher, gegenspieler;
        Paare danach;
    };
    for (const SFall& fall : {
             SFall{"a marks x", TeamBefehl::AddManndeckung, a, x, {{x, a}, {a, x}}},
             SFall{"a marks a second man", TeamBefehl::AddManndeckung, a, y, {{x, a}, {a, x}}},
             SFall{"a marks x again", TeamBefehl::AddManndeckung, a, x, {{x, a}, {a, x}}},
             SFall{"another club's player marks", TeamBefehl::AddManndeckung, y, x, {{x, a}, {a, x}}},
             SFall{"b marks his own team mate", TeamBefehl::AddManndeckung, b, a, {{x, a}, {a, x}}},
             SFall{"b marks nobody", TeamBefehl::AddManndeckung, b, 1'999'999'999, {{x, a}, {a, x}}},
             SFall{"b marks y", TeamBefehl::AddManndeckung, b, y, {{x, a}, {a, x}, {b, y}}},
             SFall{
                 "the opponent's marking taken back", TeamBefehl::EntferneManndeckung, x, a, {{x, a}, {a, x}, {b, y}}},
             SFall{"a's marking taken back", TeamBefehl::EntferneManndeckung, a, x, {{x, a}, {b, y}}},
             SFall{"all taken back", TeamBefehl::LoescheManndeckungen, -1, -1, {{x, a}}},
         }) {
        sende(fall.befehl, fall.bewacher, fall.gegenspieler);
        EXPECT_EQ(welt.teile->GetPaare(), fall.danach) << fall.was;
    }
    Verwaltung<CSpieler>().Clear();
    welt.Abbauen();
}

// In the weeks of the youth timetable a team that no human runs as his first team takes young players until each of
// its parts had the minimum of its financial class, each under a main contract with it; a human manager's first
// team finds its own players.
TEST_F(TeamRegeln, TheYouthTimetableFillsEveryPartToItsMinimumExceptForAHumansFirstTeam) {
    constexpr int kNachwuchswoche = 36; // outside the weeks of listings, options and terminations
    const std::array<SKaderzusammensetzung, 7> vorher = GeltendeKaderregeln();
    SKaderzusammensetzung r;
    r.m_aTeile[0] = {2, 3, {0, 0, 0}};
    r.m_aTeile[1] = {3, 8, {0, 0, 0}};
    r.m_aTeile[2] = {1, 8, {0, 0, 0}};
    r.m_aTeile[3] = {2, 5, {0, 0, 0}};
    r.m_u8GesamtMin = 20;
    r.m_u8GesamtMax = 24;
    ASSERT_TRUE(GiltKaderregeln(r));

    for (const TeamTyp typ : {TeamTyp::Computer, TeamTyp::UserProfis}) {
        SDBLiga datensatz;
        datensatz.m_u8Stufe = 1;
        CLiga* liga = CLiga::Create();
        liga->InitAusDatenbank(datensatz);
        CTeam* team = NeuesTeam();
        liga->AddTeam(team);
        team->SetTeamTyp(typ);
        const CSpieler* torwart = Spieler(team, MannschaftsteilTyp::Torwart, {});

        team->Wochenroutine(kNachwuchswoche);
        // One goalkeeper, three defenders, a midfielder and two forwards are missing. A new player's skills may make
        // him a player of another part, so the squad is counted as a whole.
        const std::vector<CSpieler*> spieler = team->Spieler();
        EXPECT_EQ(std::ssize(spieler), typ == TeamTyp::Computer ? 8 : 1) << Zahl(typ);
        for (const CSpieler* neu : spieler) {
            if (neu == torwart) continue;
            const CSpielerVertrag* vertrag = neu->GetHauptvertragObjekt();
            ASSERT_NE(vertrag, nullptr);
            EXPECT_EQ(vertrag->GetTeamId(), team->GetId());
        }
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CLiga>().Clear();
    }
    EXPECT_TRUE(GiltKaderregeln(vorher));
    NPlattform::LoescheDatei(NPlattform::ArbeitsPfad("kaderzusammensetzung.xml"));
}

// A title goes to the team's trainer in his list of successes (group 2 for a league, 3 for a cup, the kind above) and
// to its club's flags; to the human manager only when his first team won it.
TEST_F(TeamRegeln, ATitleReachesTheTrainerAndTheClubAndOnlyAFirstTeamsOneTheManager) {
    struct SFall {
        KaderTyp kader;
        SaisonerfolgTyp art;
        std::uint32_t kennung;
        std::optional<VereinsBit> bit;
        int titelDesManagers;
    };
    const std::vector<SFall> faelle{
        {KaderTyp::Amateure, SaisonerfolgTyp::NationalerPokal, 3 | 2 << 3, VereinsBit::NationalerPokal, 0},
        {KaderTyp::Profis, SaisonerfolgTyp::InternationalerPokal, 3 | 1 << 3, VereinsBit::InternationalerTitel, 1},
        {KaderTyp::Profis, SaisonerfolgTyp::NationalerPokal, 3 | 2 << 3, VereinsBit::NationalerPokal, 1},
        {KaderTyp::Profis, SaisonerfolgTyp::Meisterschaft, 2 | 3 << 3, std::nullopt, 1},
    };
    for (const SFall& fall : faelle) {
        SManagerverein welt;
        welt.Erzeuge(CDatum(2008, 5, 20));
        auto* team = static_cast<CTeam*>(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(fall.kader)));
        team->SetVereinId(welt.verein->GetId());
        auto* trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
        team->SetTrainerId(trainer->GetId());
        ASSERT_EQ(team->GetTrainerObjekt(), trainer);

        constexpr int kWettbewerb = 77;
        team->VerarbeiteSaisonerfolg(fall.art, kWettbewerb);
        const std::vector<STrainerTitel>& titel = GetLogik()->GetTrainerTitel(trainer->GetId());
        ASSERT_EQ(titel.size(), 1u) << Zahl(fall.kader);
        EXPECT_EQ(titel[0].kennung, fall.kennung);
        EXPECT_EQ(titel[0].wettbewerbId, kWettbewerb);
        EXPECT_EQ(titel[0].teamId, team->GetId());
        EXPECT_EQ(titel[0].jahr, 2008);
        for (const VereinsBit bit : {VereinsBit::NationalerPokal, VereinsBit::InternationalerTitel})
            EXPECT_EQ(welt.verein->HatBit(bit), fall.bit == bit) << Zahl(fall.art);
        EXPECT_EQ(welt.user->m_u8TitelDieserSaison, fall.titelDesManagers) << Zahl(fall.kader);
        GetLogik()->AendereTrainerTitel(trainer->GetId()).clear();
        Verwaltung<CKader>().Clear();
        welt.Abbauen();
    }
}

// The squad size drawn last season comes into force, and the next is min + (next number mod (max - min + 1)) of the
// financial class's whole-squad bounds; bounds the wrong way round give the minimum without a draw.
TEST_F(TeamRegeln, TheNextSquadSizeIsDrawnWithinItsBoundsAndNotDrawnAtAllWhenTheyCross) {
    const std::array<SKaderzusammensetzung, 7> vorher = GeltendeKaderregeln();
    struct SFall {
        std::uint8_t min, max;
    };
    for (const SFall fall : {SFall{20, 25}, SFall{25, 20}, SFall{22, 22}}) {
        SKaderzusammensetzung r;
        r.m_u8GesamtMin = fall.min;
        r.m_u8GesamtMax = fall.max;
        ASSERT_TRUE(GiltKaderregeln(r));

        CTeam* team = NeuesTeam();
        const int bisher = team->GetKadergroesseSoll(false);
        CRandom nachgezogen = *GetRandom();
        const int erwartet = fall.min > fall.max
                                 ? fall.min
                                 : fall.min + static_cast<int>(nachgezogen.Rand() % (fall.max - fall.min + 1u));
        team->WuerfleKadergroesse();
        EXPECT_EQ(team->GetKadergroesseSoll(true), bisher);
        EXPECT_EQ(team->GetKadergroesseSoll(false), erwartet) << int{fall.min} << ".." << int{fall.max};
        EXPECT_TRUE(GetRandom()->GetPosition() == nachgezogen.GetPosition()) << int{fall.min} << ".." << int{fall.max};
    }
    EXPECT_TRUE(GiltKaderregeln(vorher));
    NPlattform::LoescheDatei(NPlattform::ArbeitsPfad("kaderzusammensetzung.xml"));
}
