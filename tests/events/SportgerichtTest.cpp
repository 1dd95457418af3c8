// Bans whose length the sports court works out from what a savegame stored: a long record makes a long ban, and no
// count starts again from nothing at its type's top.

#include "events/SpielerEreignisse.h"
#include "foundation/Random.h"
#include "game/Befehlsrechte.h"
#include "game/Signal.h"
#include "game/SignalVerbindungen.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signalformen.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

/// A manager's English club with one player, whose all-time record a savegame could have filled at will.
struct SportgerichtTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 10, 2, 18));
        SDBLand datensatz;
        datensatz.m_iLaenderTyp = static_cast<int>(NSpielkern_dll::LaenderTyp::ENG);
        land->InitAusWeltdaten(datensatz, datensatz.m_iLaenderTyp);
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
        team->AddSpieler(spieler, true);
    }
    void TearDown() override {
        CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::SpielerEwig, spieler->GetId());
        CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::UserSaison, userId);
        Verwaltung<CSpielerSperre>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    void SetzeRot(int liga, int pokal) {
        auto& werte = spieler->GetStatistikSpielerEwig()->AendereWerte();
        werte.Rot[EinsatzKategorie::Liga] = static_cast<std::uint8_t>(liga);
        werte.Rot[EinsatzKategorie::NationalerPokal] = static_cast<std::uint8_t>(pokal);
    }
    CSpielerSperre* NeueSperre() {
        CSpielerSperre* sperre = CSpielerSperre::Create();
        spieler->AddSperre(sperre);
        return sperre;
    }
    /// One run of the court, silent so that no front end is asked.
    void Verhandle(const CSpielerSperre& sperre, bool berufung = false) {
        CEreignisSportgericht fall(CDatum(2007, 10, 2, 18), spieler->GetId(), sperre.GetId(), berufung, !berufung);
        fall.Execute();
    }

    CTeam* team = nullptr;
    CSpieler* spieler = nullptr;
};

} // namespace

// Every ban the court works out from stored counters or stored bans stays as long as the rules make it, up to the
// most its kind can hold: 255 weeks, or 64 matches.
TEST_F(SportgerichtTest, ALengthBeyondWhatABanHoldsStopsThereInsteadOfWrapping) {
    struct SFall {
        const char* name;
        int grund; // the offence
        int rotLiga, rotPokal;
        int vorherSpiele; // a match ban of the same scope he already holds, -1 none
        bool spielsperre; // what the verdict makes of it
        int laenge;
    };
    const SFall faelle[] = {
        // Doping: 26 or 52 weeks and 499 earlier red cards pass the week count's byte.
        {"doping with 499 earlier cards", 19, 250, 250, -1, false, 255},
        {"doping reaching the byte's top", 19, 230, 0, -1, false, 255},
        // A violent foul of 1 match and 499 earlier cards: far beyond the most matches of a ban.
        {"match ban with 499 earlier cards", 5, 250, 250, -1, true, 64},
        // A new ban of one match merged into a stored one of 200: the merged ban is the longest there is.
        {"merged into a stored ban of 200", 5, 1, 0, 200, true, 64},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzeRot(f.rotLiga, f.rotPokal);
        CSpielerSperre* bestehend = nullptr;
        if (f.vorherSpiele >= 0) {
            bestehend = NeueSperre();
            bestehend->InitSpielsperre(6, 5, f.vorherSpiele, -1, land->GetId());
        }
        CSpielerSperre* sperre = NeueSperre();
        if (f.grund == 19)
            sperre->InitArt(1, -1, 19, 0, land->GetId());
        else
            sperre->InitSpielsperre(1, f.grund, 0, -1, land->GetId());
        Verhandle(*sperre);

        const CSpielerSperre* ergebnis = bestehend ? bestehend : sperre;
        EXPECT_EQ(ergebnis->IstSpielsperre(), f.spielsperre);
        EXPECT_EQ(f.spielsperre ? ergebnis->GetSpiele() : ergebnis->GetArt(), f.laenge);
        for (const std::int32_t id : std::vector(spieler->GetSperren())) spieler->RemoveSperre(id);
    }
}

// A manager's count of earlier appeals stops at its top: wrapped to 0 it would give him his chances back.
TEST_F(SportgerichtTest, TheAppealCountOfAManagerStopsAtItsTop) {
    constexpr std::uint16_t kTop = std::numeric_limits<std::uint16_t>::max();
    user->m_u16Saisonzaehler = kTop;
    const int bekanntheit = user->GetBekanntheit();
    CSpielerSperre* sperre = NeueSperre();
    sperre->InitSpielsperre(6, 5, 3, -1, land->GetId());
    Verhandle(*sperre, true);
    ASSERT_EQ(user->GetBekanntheit(), bekanntheit + 1) << "the hearing was not held";
    EXPECT_EQ(user->m_u16Saisonzaehler, kTop);
    EXPECT_EQ(sperre->GetSpiele(), 3) << "an appeal against the odds of a manager with so many never wins";
}

// The manager's season count of a player's bans stops at its byte's top when a long ban is added to a stored count.
TEST_F(SportgerichtTest, TheSeasonsCountOfAPlayersBansStopsAtItsTop) {
    SetzeRot(250, 250);
    auto* saison = static_cast<CStatistikUserSaison*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserSaison, userId));
    ASSERT_NE(saison, nullptr);
    saison->AddSperre(spieler->GetId(), 250);
    CSpielerSperre* sperre = NeueSperre();
    sperre->InitArt(1, -1, 19, 0, land->GetId());
    CEreignisSportgericht fall(CDatum(2007, 10, 2, 18), spieler->GetId(), sperre->GetId(), false, false);
    EXPECT_FALSE(fall.Execute()) << "a doping verdict is given at once";
    ASSERT_EQ(sperre->GetArt(), 255);

    std::vector<SKartenSuender> suender;
    saison->GetKartenSuender(suender);
    ASSERT_EQ(suender.size(), 1u);
    EXPECT_EQ(suender[0].Sperren, 255);
}

// A sinner's points are a yellow card's one, a yellow-red's three and a red's five; they stop at their byte's top,
// and the list goes by all of them: with 251 yellow and a red he stays above one with two yellow cards.
TEST_F(SportgerichtTest, TheCardSinnersGoByAllTheirPointsWhichStopAtTheirByte) {
    auto* saison = static_cast<CStatistikUserSaison*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserSaison, userId));
    ASSERT_NE(saison, nullptr);
    CSpieler* zweiter = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    team->AddSpieler(zweiter, true);
    const auto setze = [](CSpieler* s, int gelb, int gelbRot, int rot) {
        auto& werte = s->GetStatistikSpielerEwig()->AendereWerte();
        werte.Gelb[EinsatzKategorie::Liga] = static_cast<std::uint8_t>(gelb);
        werte.GelbRot[EinsatzKategorie::Liga] = static_cast<std::uint8_t>(gelbRot);
        werte.Rot[EinsatzKategorie::Liga] = static_cast<std::uint8_t>(rot);
    };
    const struct {
        int gelb, gelbRot, rot;
        int punkte;
    } faelle[] = {{251, 0, 1, 255}, {255, 255, 255, 255}, {200, 10, 5, 255}, {40, 30, 20, 230}};
    for (const auto& fall : faelle) {
        setze(spieler, fall.gelb, fall.gelbRot, fall.rot);
        setze(zweiter, 2, 0, 0);
        std::vector<SKartenSuender> suender;
        saison->GetKartenSuender(suender);
        ASSERT_EQ(suender.size(), 2u);
        EXPECT_EQ(suender[0].SpielerId, spieler->GetId()) << fall.gelb << " " << fall.gelbRot << " " << fall.rot;
        EXPECT_EQ(suender[0].Punkte, fall.punkte) << fall.gelb << " " << fall.gelbRot << " " << fall.rot;
        EXPECT_EQ(suender[1].Punkte, 2);
    }
    CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::SpielerEwig, zweiter->GetId());
}

// The court asks the manager of the player's club whether he accepts its verdict or appeals: only he may answer.
TEST_F(SportgerichtTest, OnlyTheManagerOfThePlayersClubMayAnswerTheCourt) {
    // A country without the fixed tariff, where a manager may accept or appeal.
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = static_cast<int>(NSpielkern_dll::LaenderTyp::GER);
    land->InitAusWeltdaten(datensatz, datensatz.m_iLaenderTyp);
    CSpielerSperre* const sperre = NeueSperre();
    constexpr int kGrobesFoul = 10;
    sperre->InitSpielsperre(1, kGrobesFoul, 1, -1, land->GetId());
    CEreignisSportgericht fall(CDatum(2007, 10, 2, 18), spieler->GetId(), sperre->GetId(), false, false);
    ASSERT_TRUE(fall.Execute()) << "the court asked nobody";
    g_aktuellesEreignis = &fall;
    EXPECT_TRUE(DarfBefehlGeben(userId, Adressat::Antwort, -1, UINT32_MAX, {}));
    EXPECT_FALSE(DarfBefehlGeben(userId + 1, Adressat::Antwort, -1, UINT32_MAX, {}));
    EXPECT_FALSE(DarfBefehlGeben(-1, Adressat::Antwort, -1, UINT32_MAX, {}));
    g_aktuellesEreignis = nullptr;
}

// A case loaded while the court asks the manager puts its verdict to him again as it was put, the ban eased or not:
// the front end of the loaded game has not been told, and without his answer the case would wait for nothing. It asks
// once.
TEST_F(SportgerichtTest, ACaseLoadedWhileItsManagerIsAskedAsksHimAgainAsItAsked) {
    SDBLand datensatz;
    datensatz.m_iLaenderTyp = static_cast<int>(NSpielkern_dll::LaenderTyp::GER);
    land->InitAusWeltdaten(datensatz, datensatz.m_iLaenderTyp);
    std::vector<std::pair<Signal, Bytes>> gesendet;
    sigc::connection verbindung = GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t code, void* daten) {
        const auto* bytes = static_cast<const std::uint8_t*>(daten);
        if (!bytes || Signalform(static_cast<Signal>(code)).art != SignalArt::Paket) return 0;
        std::uint32_t laengen[2] = {};
        std::memcpy(laengen, bytes, sizeof laengen);
        gesendet.emplace_back(static_cast<Signal>(code),
                              Bytes(bytes, bytes + CZornaPacket::KOPF + laengen[bytes[8] ? 0 : 1]));
        return 0;
    });
    // A failed assertion leaves the test early: the listener goes with it.
    const std::unique_ptr<sigc::connection, void (*)(sigc::connection*)> trenne(
        &verbindung, [](sigc::connection* c) { c->disconnect(); });
    std::set<Signal> gefragt;
    // A rough foul is banned for 3 to 5 matches, and the court eases a ban of it by one in 31 cases of 101.
    constexpr int kGrobesFoul = 10;
    for (std::uint32_t saat = 1; saat < 100 && gefragt.size() < 2; ++saat) {
        SCOPED_TRACE(saat);
        GetRandom()->Seed(saat);
        CSpielerSperre* const sperre = NeueSperre();
        sperre->InitSpielsperre(1, kGrobesFoul, 1, -1, land->GetId());
        CEreignisSportgericht fall(CDatum(2007, 10, 2, 18), spieler->GetId(), sperre->GetId(), false, false);
        gesendet.clear();
        ASSERT_TRUE(fall.Execute());
        ASSERT_EQ(gesendet.size(), 1u);
        const std::pair<Signal, Bytes> frage = gesendet.front();
        gefragt.insert(frage.first);

        CEreignisSportgericht geladen;
        CLesestrom strom(Gespeichert(fall));
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        gesendet.clear();
        EXPECT_TRUE(geladen.Execute()) << "the loaded case did not wait for the answer";
        ASSERT_EQ(gesendet.size(), 1u) << "not asked again after the load";
        EXPECT_EQ(gesendet.front(), frage) << "asked otherwise after the load";
        gesendet.clear();
        EXPECT_TRUE(geladen.Execute());
        EXPECT_TRUE(gesendet.empty()) << "asked again on every run";
    }
    EXPECT_EQ(gefragt, (std::set{Signal::SportgerichtUrteil, Signal::SportgerichtUrteilGemildert}));
}
