#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Spielstandversion.h"
#include "events/EreignisSpielberechnung.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/SpielberechnungData.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "match/TaktikAssistent.h"
#include "match/aftermatch/Nachbereitung.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikUserSaison.h"
#include "support/Neuspiel.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

using namespace NSpielberechnung;

namespace {

/// A small real world, played through the first league rounds and the first cup round, anew for each test: the tests
/// add matches and reports, send players off and move them, which the next one must not find.
std::unique_ptr<CGespielteWelt> g_pKleineWelt;
CGespielteWelt& KleineWelt() { return *g_pKleineWelt; }

class SpieleEinerWelt : public testing::Test {
protected:
    void SetUp() override { g_pKleineWelt = std::make_unique<CGespielteWelt>(75, 24 * 400); }
    void TearDown() override { g_pKleineWelt.reset(); }
};

std::vector<const CSpielbericht*> GespielteSpiele(SpielTyp art) {
    std::vector<const CSpielbericht*> spiele;
    for (const CSpielbericht* bericht : GetSpielberichte().GetBerichte())
        if (bericht->GetArt() == art && bericht->IsErgebnisFest() && !bericht->IsGewertet()) spiele.push_back(bericht);
    return spiele;
}

/// A friendly of the two teams of a played match, with both best elevens chosen and entered in the report as the
/// match day's preparation enters them; the squads' players are added to `spieler` when asked for.
CSpielbericht* FreundschaftsspielWie(const CSpielbericht& vorbild, std::vector<CSpieler*>* spieler = nullptr) {
    CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
    bericht->SetTeam1Id(vorbild.GetTeam1Id());
    bericht->SetTeam2Id(vorbild.GetTeam2Id());
    bericht->SetArt(SpielTyp::Freundschaft);
    for (int seite : {0, 1}) {
        CTeam* team = bericht->GetTeam(seite);
        CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, bericht);
        CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), bericht, AufstellungsModus::BesteElf);
        const CAufstellung& aufstellung = *team->GetAufstellungObjekt();
        for (CSpieler* s : team->Spieler()) {
            if (spieler) spieler->push_back(s);
            if (const int platz = aufstellung.GetIndex(s->GetId()); platz >= 0 && platz < IAufstellung::kElf)
                bericht->AddAufstellungseintrag(seite, s->GetId(),
                                                aufstellung.System().Position(platz).GetMannschaftsteil());
        }
    }
    return bericht;
}

/// The generator and the players' grade tendencies as they stand, so that a match can be rated again from the same
/// start: each rating puts them back first, and gives the grades, the tendencies after it and the next draw.
class CNotenstand {
public:
    explicit CNotenstand(const std::vector<CSpieler*>& spieler) : m_Spieler(spieler), m_Zufall(*GetRandom()) {
        for (const CSpieler* s : spieler) m_Tendenzen.push_back(s->GetNotenTendenz());
    }
    auto Bewerte(CSpielberechnungNoten& verlauf, CSpielbericht& bericht, CSpielberechnungLogik& engine) const {
        *GetRandom() = m_Zufall;
        for (std::size_t i = 0; i < m_Spieler.size(); ++i) m_Spieler[i]->SetNotenTendenz(m_Tendenzen[i]);
        CNotentafel ergebnis;
        verlauf.Berechnen(bericht, ergebnis, engine);
        std::vector<float> danach;
        for (const CSpieler* s : m_Spieler) danach.push_back(s->GetNotenTendenz());
        return std::tuple(ergebnis, danach, GetRandom()->Rand());
    }

private:
    const std::vector<CSpieler*>& m_Spieler;
    CRandom m_Zufall;
    std::vector<float> m_Tendenzen;
};

} // namespace

TEST_F(SpieleEinerWelt, LeagueMatchesKeepTheRulesOfAMatch) {
    ASSERT_TRUE(KleineWelt().bereit);
    const auto spiele = GespielteSpiele(SpielTyp::Liga);
    ASSERT_GE(spiele.size(), 100u);
    int tore = 0, gelbe = 0, heimsiege = 0, wechselnde = 0, chancen = 0, elfer = 0;
    for (const CSpielbericht* spiel : spiele) {
        SCOPED_TRACE(spiel->GetId());
        std::array<int, 2> torereignisse{}, einwechslungen{};
        for (const auto& ereignis : spiel->AlleEreignisse()) {
            const int seite = spiel->GetSeite(ereignis->m_iTeamId);
            if (ereignis->m_eTyp == SpielEreignisse_e::Torchance &&
                static_cast<const CSpielTorchance&>(*ereignis).IstTor())
                ++torereignisse.at(seite);
            chancen += ereignis->m_eTyp == SpielEreignisse_e::Torchance;
            elfer += ereignis->m_eTyp == SpielEreignisse_e::Strafstoss;
            if (ereignis->m_eTyp == SpielEreignisse_e::Auswechslung &&
                static_cast<const CSpielerAuswechslung&>(*ereignis).m_iSpielerReinId != -1)
                ++einwechslungen.at(seite);
        }
        EXPECT_EQ(spiel->GetToreTeam1(), torereignisse[0]);
        EXPECT_EQ(spiel->GetToreTeam2(), torereignisse[1]);
        ASSERT_FALSE(spiel->AlleEreignisse().empty());
        EXPECT_EQ(spiel->AlleEreignisse().back()->m_eTyp, SpielEreignisse_e::SpielEnde);
        EXPECT_LE(einwechslungen[0], 3);
        EXPECT_LE(einwechslungen[1], 3);
        wechselnde += (einwechslungen[0] > 0) + (einwechslungen[1] > 0);
        std::map<int, std::uint16_t> noten;
        spiel->GetNoten(noten);
        EXPECT_FALSE(noten.empty());
        for (const auto& [spieler, note] : noten) {
            EXPECT_EQ(note % 50, 0) << spieler;
            EXPECT_GE(note, 100) << spieler;
            EXPECT_LE(note, 600) << spieler;
        }
        tore += spiel->GetToreTeam1() + spiel->GetToreTeam2();
        gelbe += spiel->GetAnzahlKarten(-1, -1, KartenTyp::Gelb);
        heimsiege += spiel->GetToreTeam1() > spiel->GetToreTeam2();
    }
    const double n = static_cast<double>(spiele.size());
    std::printf("%zu league matches: %.2f goals, %.2f goal chances, %.3f penalties, %.2f yellow cards a match, "
                "%.1f home wins in a hundred\n",
                spiele.size(), tore / n, chancen / n, elfer / n, gelbe / n, 100 * heimsiege / n);
    // Computer sides bring on substitutes.
    EXPECT_GT(wechselnde, static_cast<int>(spiele.size()));
    // A league match brings about three to four cautions, as in the leagues the world is modelled on.
    EXPECT_GT(gelbe / n, 2.0);
    EXPECT_LT(gelbe / n, 5.0);
}

TEST_F(SpieleEinerWelt, EveryPlayersMinutesFromOneWalkAreThoseAskedOneByOne) {
    ASSERT_TRUE(KleineWelt().bereit);
    int verglichen = 0, eingewechselt = 0;
    for (const SpielTyp art : {SpielTyp::Liga, SpielTyp::Pokal})
        for (const CSpielbericht* spiel : GespielteSpiele(art)) {
            SCOPED_TRACE(spiel->GetId());
            const auto alle = spiel->GetEinsatzminutenAller();
            ASSERT_TRUE(std::is_sorted(alle.begin(), alle.end()));
            // Both squads, and an ID that names nobody.
            std::vector<int> ids{0};
            for (int seite : {0, 1})
                for (CSpieler* s : spiel->GetTeam(seite)->Spieler()) ids.push_back(s->GetId());
            for (const int id : ids) {
                const auto eintrag =
                    std::find_if(alle.begin(), alle.end(), [&](const auto& e) { return e.first == id; });
                EXPECT_EQ(eintrag == alle.end() ? -1 : eintrag->second, spiel->GetEinsatzminuten(id)) << id;
            }
            for (const auto& [id, minuten] : alle) {
                EXPECT_EQ(minuten, spiel->GetEinsatzminuten(id)) << id;
                eingewechselt += spiel->IstEingewechselt(id);
            }
            ++verglichen;
        }
    EXPECT_GT(verglichen, 100);
    EXPECT_GT(eingewechselt, verglichen);
}

TEST_F(SpieleEinerWelt, DrawnCupTiesGoToExtraTimeAndPenalties) {
    ASSERT_TRUE(KleineWelt().bereit);
    int verlaengerungen = 0, elfmeterschiessen = 0;
    for (const CSpielbericht* spiel : GespielteSpiele(SpielTyp::Pokal)) {
        if (spiel->GetEntscheidungsmodus() != Entscheidungsmodus::Verlaengerung) continue;
        SCOPED_TRACE(spiel->GetId());
        verlaengerungen += spiel->IsVerlaengerung();
        elfmeterschiessen += spiel->IsElfmeterschiessen();
        // A tie is never left drawn.
        EXPECT_NE(spiel->GetSiegerId(), -1);
        if (spiel->IsElfmeterschiessen()) {
            EXPECT_TRUE(spiel->IsVerlaengerung());
        }
    }
    std::printf("cup ties: %d went to extra time, %d to penalties\n", verlaengerungen, elfmeterschiessen);
    EXPECT_GT(verlaengerungen, 0);
    EXPECT_GT(elfmeterschiessen, 0);
}

// In the German cup's first round the amateur sides play the top division's clubs at home, and the cup's sixty-four
// teams make thirty-two ties.
TEST_F(SpieleEinerWelt, TheGermanCupsFirstRoundPutsTheAmateursAtHomeAgainstTheTopDivision) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CPokal* pokal = CPokal::GetPokalByTyp(PokalTyp::DFBPokal);
    ASSERT_NE(pokal, nullptr) << "Germany has the pyramid of its own cup";
    int spiele = 0, gegenErstligisten = 0;
    for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
        if (spiel->GetWettbewerbId() != pokal->GetId() || spiel->GetRunde() != 0) continue;
        ++spiele;
        const int heim = spiel->GetTeam1()->GetLigaStufe(), gast = spiel->GetTeam2()->GetLigaStufe();
        if (std::min(heim, gast) != 0 || std::max(heim, gast) < 2) continue;
        ++gegenErstligisten;
        EXPECT_GE(heim, 2) << spiel->GetId();
        EXPECT_EQ(gast, 0) << spiel->GetId();
    }
    EXPECT_EQ(spiele, 32);
    EXPECT_GT(gegenErstligisten, 0);
}

// A red card goes to the sports court on the first Monday after the match, which bans the player; a second yellow card
// bans him at once, in Germany only in the top two divisions.
TEST_F(SpieleEinerWelt, APlayerSentOffMissesHisTeamsNextLeagueMatchAfterTheHearing) {
    ASSERT_TRUE(KleineWelt().bereit);
    const auto spiele = GespielteSpiele(SpielTyp::Liga);
    int platzverweise = 0;
    for (const CSpielbericht* spiel : spiele) {
        for (const auto& ereignis : spiel->AlleEreignisse()) {
            if (ereignis->m_eTyp != SpielEreignisse_e::Karte ||
                !static_cast<const CSpielerKarte&>(*ereignis).IstPlatzverweis())
                continue;
            const bool rot = static_cast<const CSpielerKarte&>(*ereignis).KarteTyp() == KartenTyp::Rot;
            if (const CLiga* liga = Finde<CLiga>(spiel->GetWettbewerbId()); !rot && (!liga || liga->GetStufe() > 1))
                continue;
            const int spieler = static_cast<const CSpielerKarte&>(*ereignis).m_iSpielerId;
            const int seite = spiel->GetSeite(ereignis->m_iTeamId);
            // A red card is heard on the first Monday after the match, which may lie after the next match.
            CDatum tag;
            tag.SetJulianisch(static_cast<std::uint32_t>(spiel->GetDatum()));
            const int anhoerung = rot ? spiel->GetDatum() + 7 - tag.GetWochentagIndex() : spiel->GetDatum();
            const CSpielbericht* naechstes = nullptr;
            for (const CSpielbericht* anderes : spiele)
                if (anderes->GetWettbewerbId() == spiel->GetWettbewerbId() && anderes->GetDatum() > anhoerung &&
                    anderes->GetSeite(ereignis->m_iTeamId) != -1 &&
                    (!naechstes || anderes->GetDatum() < naechstes->GetDatum()))
                    naechstes = anderes;
            if (!naechstes) continue;
            ++platzverweise;
            const int dort = naechstes->GetSeite(ereignis->m_iTeamId);
            for (int i = 0; i < naechstes->GetAnzahlAufstellung(dort); ++i)
                EXPECT_NE(naechstes->GetAufstellungsspielerId(dort, i), spieler)
                    << "sent off in " << spiel->GetId() << " on side " << seite << ", lined up in "
                    << naechstes->GetId();
        }
    }
    std::printf("%d players sent off before a league match of their team after the hearing\n", platzverweise);
    EXPECT_GT(platzverweise, 0);
}

// Forwards who outnumber the other side's defenders find room; at kick-off the home side must be measured against the
// away side's real defence, not against one that has not yet been counted.
TEST_F(SpieleEinerWelt, TheHomeSidesStrengthAtKickOffDoesNotDependOnWhichSideIsEvaluatedFirst) {
    ASSERT_TRUE(KleineWelt().bereit);
    int geprueft = 0;
    for (const CSpielbericht* gespielt : GespielteSpiele(SpielTyp::Liga)) {
        if (geprueft == 20) break;
        CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetTeam1Id(gespielt->GetTeam1Id());
        bericht->SetTeam2Id(gespielt->GetTeam2Id());
        bericht->SetArt(SpielTyp::Freundschaft);
        for (CTeam* team : {bericht->GetTeam1(), bericht->GetTeam2()})
            CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, bericht);
        CSpielberechnungLogik engine;
        engine.Init(bericht, true);
        if (engine.IstBeendet()) continue;
        const auto beimAnpfiff = engine.GetDaten().m_aTeam[0].m_afTeilstaerke.m_Werte;
        engine.AktualisiereSeite(0);
        EXPECT_EQ(engine.GetDaten().m_aTeam[0].m_afTeilstaerke.m_Werte, beimAnpfiff) << bericht->GetId();
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 20);
}

// The rating every five minutes counts each event once and goes on from its earlier counts; it must give the grades
// and tendencies of a rating that reads the match from its first event, and draw the same numbers.
TEST_F(SpieleEinerWelt, ARatingThatGoesOnFromEarlierCountsGivesTheGradesOfOneThatCountsTheWholeMatch) {
    ASSERT_TRUE(KleineWelt().bereit);
    int vergleiche = 0, mitWechsel = 0, benotet = 0;
    int gespielt = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (gespielt == 8) break;
        std::vector<CSpieler*> spieler;
        CSpielbericht* bericht = FreundschaftsspielWie(*vorbild, &spieler);
        CSpielberechnungLogik engine;
        engine.Init(bericht, false);
        if (engine.IstBeendet()) continue;
        ++gespielt;
        SCOPED_TRACE(bericht->GetId());
        CSpielberechnungNoten fortlaufend;
        // Up to the last minute of normal time; the final whistle would change the players.
        while (engine.GetMinute() < 90 && !engine.Schritt()) {
            engine.SetPause(false);
            const CRandom zufall = *GetRandom();
            std::vector<float> tendenzen;
            for (const CSpieler* s : spieler) tendenzen.push_back(s->GetNotenTendenz());
            const auto zurueck = [&] {
                *GetRandom() = zufall;
                for (std::size_t i = 0; i < spieler.size(); ++i) spieler[i]->SetNotenTendenz(tendenzen[i]);
            };
            const auto bewerte = [&](CSpielberechnungNoten& noten) {
                CNotentafel ergebnis;
                noten.Berechnen(*bericht, ergebnis, engine);
                std::vector<float> danach;
                for (const CSpieler* s : spieler) danach.push_back(s->GetNotenTendenz());
                return std::tuple(ergebnis, danach, GetRandom()->Rand());
            };
            const auto weiter = bewerte(fortlaufend);
            zurueck();
            CSpielberechnungNoten frisch;
            const auto neu = bewerte(frisch);
            zurueck();
            EXPECT_EQ(std::get<0>(weiter), std::get<0>(neu)) << "minute " << engine.GetMinute();
            EXPECT_EQ(std::get<1>(weiter), std::get<1>(neu)) << "minute " << engine.GetMinute();
            EXPECT_EQ(std::get<2>(weiter), std::get<2>(neu)) << "minute " << engine.GetMinute();
            benotet += !std::get<0>(neu).empty();
            ++vergleiche;
        }
        bool gewechselt = false;
        bericht->FuerJedeEinwechslung([&](const auto&) { gewechselt = true; });
        mitWechsel += gewechselt;
    }
    std::printf("%d ratings compared in %d matches, %d with grades, %d matches with substitutions\n", vergleiche,
                gespielt, benotet, mitWechsel);
    EXPECT_EQ(gespielt, 8);
    EXPECT_GT(benotet, 8 * 50);
    EXPECT_GT(mitWechsel, 0);
}

// A booking counts against the player booked alone: not against another player on the pitch whose ID leaves the same
// remainder, which the rating looks its players up by first.
TEST_F(SpieleEinerWelt, ABookingCountsAgainstThePlayerBookedAloneAmongPlayersWhoseIdsShareARemainder) {
    ASSERT_TRUE(KleineWelt().bereit);
    int geprueft = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (geprueft == 3) break;
        std::vector<CSpieler*> spieler;
        CSpielbericht* bericht = FreundschaftsspielWie(*vorbild, &spieler);
        CSpielberechnungLogik engine;
        engine.Init(bericht, false);
        if (engine.IstBeendet()) continue;
        while (engine.GetMinute() < 40 && !engine.Schritt()) engine.SetPause(false);
        if (engine.GetMinute() < 40) continue;
        // Two starters still on the pitch whose IDs leave the same remainder by 128 (and so by every smaller power of
        // two): the one with the higher ID is booked.
        std::vector<std::pair<int, int>> aufDemPlatz;
        for (int seite : {0, 1})
            for (const SSpielerSpieldaten& s : engine.GetDaten().m_setSpieler[seite])
                for (const SAufstellungseintrag& eintrag : bericht->GetAufstellung(seite))
                    if (eintrag.m_iSpielerId == s.m_iSpielerId) aufDemPlatz.emplace_back(s.m_iSpielerId, seite);
        std::sort(aufDemPlatz.begin(), aufDemPlatz.end());
        std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> paar;
        for (std::size_t i = 0; i < aufDemPlatz.size() && !paar; ++i)
            for (std::size_t k = i + 1; k < aufDemPlatz.size() && !paar; ++k)
                if ((static_cast<std::uint32_t>(aufDemPlatz[i].first) -
                     static_cast<std::uint32_t>(aufDemPlatz[k].first)) %
                        128 ==
                    0)
                    paar = {aufDemPlatz[i], aufDemPlatz[k]};
        if (!paar) continue;
        SCOPED_TRACE(bericht->GetId());
        const auto [anderer, gebuchter] = *paar;
        // Both ratings count the same stretches of the match: a booking of nobody in the minute comes first.
        const auto bucheIn = [&](int id, int seite) {
            CSpielerKarte karte;
            karte.m_iTeamId = bericht->GetTeamId(seite);
            karte.m_iSpielerId = id;
            karte.m_eKarteTyp = KartenTyp::Gelb;
            bericht->AddEreignis(&karte);
        };
        bucheIn(-1, gebuchter.second);
        const CNotenstand stand(spieler);
        CSpielberechnungNoten ohneKarte;
        const auto vorher = stand.Bewerte(ohneKarte, *bericht, engine);
        bucheIn(gebuchter.first, gebuchter.second);
        CSpielberechnungNoten mitKarte;
        const auto nachher = stand.Bewerte(mitKarte, *bericht, engine);
        const auto note = [](const CNotentafel& noten, int id) {
            const auto eintrag = noten.find(id);
            return eintrag == noten.end() ? -1 : static_cast<int>(eintrag->second);
        };
        ASSERT_NE(note(std::get<0>(vorher), anderer.first), -1);
        ASSERT_NE(note(std::get<0>(vorher), gebuchter.first), -1);
        EXPECT_EQ(note(std::get<0>(nachher), anderer.first), note(std::get<0>(vorher), anderer.first));
        // The card costs him twenty points, a fifth of a grade, before his rating tendency is paid back into his
        // points: a tendency of the same sign that the card's points use up takes its own share off them, so the
        // grade need not grow worse, but it moves, unless it stands at the best or the worst that a grade can be.
        const int ohne = note(std::get<0>(vorher), gebuchter.first);
        if (ohne > 100 && ohne < 550) {
            EXPECT_NE(note(std::get<0>(nachher), gebuchter.first), ohne);
        }
        EXPECT_EQ(std::get<2>(nachher), std::get<2>(vorher));
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 3);
}

// A player sent off, or injured when no substitute is left, leaves the pitch in a change without an incoming player:
// he is taken off all the same, and his season counts it as for a player replaced.
TEST_F(SpieleEinerWelt, APlayerTakenOffWithoutAReplacementCountsHisSubstitutionAsOneReplaced) {
    ASSERT_TRUE(KleineWelt().bereit);
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(gespielt.empty());
    CSpielbericht* bericht = FreundschaftsspielWie(*gespielt.front());
    bericht->SetArt(SpielTyp::Liga);
    const auto bank = bericht->GetTeam(0)->GetAufstellungObjekt()->BankSpieler();
    const auto& elf = bericht->GetAufstellung(0);
    ASSERT_GE(elf.size(), 2u);
    ASSERT_FALSE(bank.empty());
    ASSERT_EQ(bericht->GetTeam(0)->GetTeamTyp(), TeamTyp::Computer);
    CSpieler* ersetzt = Finde<CSpieler>(elf[elf.size() - 1].m_iSpielerId);
    CSpieler* vomPlatz = Finde<CSpieler>(elf[elf.size() - 2].m_iSpielerId);
    CSpieler* ersatz = bank.front();
    ASSERT_TRUE(ersetzt && vomPlatz && ersatz);
    CSpielerAuswechslung wechsel;
    wechsel.m_iTeamId = bericht->GetTeamId(0);
    wechsel.m_iSpielerRausId = ersetzt->GetId();
    wechsel.m_iSpielerReinId = ersatz->GetId();
    bericht->AddEreignis(&wechsel);
    CSpielerAuswechslung platzverweis;
    platzverweis.m_iTeamId = bericht->GetTeamId(0);
    platzverweis.m_iSpielerRausId = vomPlatz->GetId();
    bericht->AddEreignis(&platzverweis);
    ASSERT_EQ(bericht->GetAnzahlWechsel(0, -1, false), 2);

    const auto raus = [](const CSpieler* s) { return s->GetStatistikDieseSaison()->m_ucAuswechslungenDieseSaison; };
    const auto rein = [](const CSpieler* s) { return s->GetStatistikDieseSaison()->m_ucEinwechslungenDieseSaison; };
    const int ersetztVorher = raus(ersetzt), vomPlatzVorher = raus(vomPlatz), ersatzVorher = rein(ersatz);
    CSpielberechnungData daten;
    daten.m_aTeam[0].m_pTeam = bericht->GetTeam(0);
    daten.m_aTeam[1].m_pTeam = bericht->GetTeam(1);
    CNachbereitung::Nachbereiten(*bericht, daten);
    EXPECT_EQ(raus(ersetzt), ersetztVorher + 1);
    EXPECT_EQ(rein(ersatz), ersatzVorher + 1);
    EXPECT_EQ(raus(vomPlatz), vomPlatzVorher + 1);
}

// A heavy league defeat may throw a badly rated player into a crisis, but only when his side has lost: a second leg
// lost by five goals after a first leg won by six wins the tie, and no player of the home side is put to the draw.
// What else the aftermath draws is the same in a friendly, which puts nobody to it: the draws after it tell.
TEST_F(SpieleEinerWelt, AHeavyDefeatInASecondLegThatWinsTheTieDrawsForNoCrisis) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(gespielt.empty());
    const CSpielbericht& vorbild = *gespielt.front();
    CSpielbericht* bericht = FreundschaftsspielWie(vorbild);
    CTeam* heim = bericht->GetTeam(0);
    CTeam* gast = bericht->GetTeam(1);
    const auto schiesse = [&](CSpielbericht& b, const CTeam& team, int tore) {
        const int schuetze = bericht->GetAufstellung(bericht->GetSeite(team.GetId())).back().m_iSpielerId;
        for (int i = 0; i < tore; ++i) {
            CSpielTorchance chance;
            chance.m_iTeamId = team.GetId();
            chance.m_iSchuetzeId = schuetze;
            chance.m_u8Flags = CSpielTorchance::Tor;
            b.SetMinute(10 + 10 * i);
            b.AddEreignis(&chance);
        }
    };
    CSpielberechnungLogik engine;
    engine.Init(bericht, false);
    schiesse(*bericht, *gast, 5);
    bericht->SetMinute(90);
    CSpielberechnungNoten noten;
    bericht->BerechneNoten(true, noten, engine);
    // The home goalkeeper has conceded five: his grade is far beyond 5.0.
    int schlecht = 0;
    for (int id : bericht->EingesetzteSpieler(0)) schlecht += bericht->GetNote(id) >= 500;
    ASSERT_GT(schlecht, 0);

    CSpielbericht* hinspiel = GetSpielberichte().CreateSpielbericht();
    hinspiel->SetTeam1Id(gast->GetId());
    hinspiel->SetTeam2Id(heim->GetId());
    hinspiel->SetArt(SpielTyp::Liga);
    hinspiel->SetWettbewerbId(vorbild.GetWettbewerbId());
    schiesse(*hinspiel, *heim, 6);

    CSpielberechnungData daten;
    daten.m_aTeam[0].m_pTeam = heim;
    daten.m_aTeam[1].m_pTeam = gast;
    const CRandom start = *GetRandom();
    // The next draw after the aftermath of the match as a friendly, as a second leg, and as a league match of its own.
    const auto danach = [&](SpielTyp art, int hinspielId) {
        *GetRandom() = start;
        bericht->SetArt(art);
        bericht->SetWettbewerbId(art == SpielTyp::Liga ? vorbild.GetWettbewerbId() : -1);
        bericht->SetHinspielId(hinspielId);
        CNachbereitung::Nachbereiten(*bericht, daten);
        return GetRandom()->Rand();
    };
    const std::uint32_t ohneKrise = danach(SpielTyp::Freundschaft, -1);
    EXPECT_EQ(bericht->GetVerliererId(), heim->GetId());
    EXPECT_NE(danach(SpielTyp::Liga, -1), ohneKrise) << "a league match lost by five draws for a crisis";
    EXPECT_EQ(danach(SpielTyp::Liga, hinspiel->GetId()), ohneKrise);
    EXPECT_EQ(bericht->GetSiegerId(), heim->GetId());
    *GetRandom() = davor;
}

// A change that takes a player off and leaves his place empty can be completed in the same minute by the player who
// comes on (the report fills him into the same event). A rating that goes on from earlier runs must then see him as
// one that reads the match from its first event does.
TEST_F(SpieleEinerWelt, ARatingThatGoesOnSeesThePlayerWhoCompletesAChangeOfTheSameMinute) {
    ASSERT_TRUE(KleineWelt().bereit);
    int geprueft = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (geprueft == 4) break;
        std::vector<CSpieler*> spieler;
        CSpielbericht* bericht = FreundschaftsspielWie(*vorbild, &spieler);
        CSpielberechnungLogik engine;
        engine.Init(bericht, false);
        const auto bank = bericht->GetTeam(0)->GetAufstellungObjekt()->BankSpieler();
        if (engine.IstBeendet() || bank.empty() || bericht->GetAufstellung(0).empty()) continue;
        SCOPED_TRACE(bericht->GetId());
        CSpielberechnungNoten fortlaufend;
        CNotentafel noten;
        while (engine.GetMinute() < 20 && !engine.Schritt()) {
            engine.SetPause(false);
            fortlaufend.Berechnen(*bericht, noten, engine);
        }
        const auto vergleiche = [&](const char* wann) {
            const CNotenstand stand(spieler);
            const auto bewerte = [&](CSpielberechnungNoten& verlauf) {
                return stand.Bewerte(verlauf, *bericht, engine);
            };
            CSpielberechnungNoten frisch;
            const auto neu = bewerte(frisch);
            EXPECT_EQ(bewerte(fortlaufend), neu) << wann;
        };
        const int raus = bericht->GetAufstellung(0).back().m_iSpielerId, rein = bank.front()->GetId();
        CSpielerAuswechslung weg;
        weg.m_iTeamId = bericht->GetTeamId(0);
        weg.m_iSpielerRausId = raus;
        bericht->AddEreignis(&weg);
        vergleiche("with the place left empty");
        CSpielerAuswechslung dazu;
        dazu.m_iTeamId = bericht->GetTeamId(0);
        dazu.m_iSpielerReinId = rein;
        bericht->AddEreignis(&dazu);
        const auto* ergaenzt = static_cast<const CSpielerAuswechslung*>(bericht->GetLetztesEreignis());
        ASSERT_EQ(ergaenzt->m_eTyp, SpielEreignisse_e::Auswechslung);
        ASSERT_EQ(ergaenzt->m_iSpielerRausId, raus);
        ASSERT_EQ(ergaenzt->m_iSpielerReinId, rein);
        vergleiche("once the change is completed");
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 4);
}

// An engine rates one match after another with the same rating, which forgets the last match at each kick-off: a
// match of the same two teams must not be given the substitutes of the one before.
TEST_F(SpieleEinerWelt, ARatingForgetsTheSubstitutesOfTheLastMatchOfTheSameTeams) {
    ASSERT_TRUE(KleineWelt().bereit);
    int geprueft = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (geprueft == 3) break;
        const auto neuesSpiel = [&] { return FreundschaftsspielWie(*vorbild); };
        CSpielberechnungLogik engine;
        CSpielbericht* erstes = neuesSpiel();
        engine.Init(erstes, false);
        if (engine.IstBeendet()) continue;
        // Rated through the first match as the engine rates it, then kept for the next.
        CSpielberechnungNoten wiederverwendet;
        CNotentafel noten;
        while (engine.GetMinute() < 90 && !engine.Schritt()) {
            engine.SetPause(false);
            wiederverwendet.Berechnen(*erstes, noten, engine);
        }
        bool gewechselt = false;
        erstes->FuerJedeEinwechslung([&](const auto&) { gewechselt = true; });
        if (!gewechselt) continue;
        SCOPED_TRACE(erstes->GetId());

        // The second match is rated once, late: every event of the first lies before that minute.
        CSpielbericht* zweites = neuesSpiel();
        CSpielberechnungLogik zweite;
        zweite.Init(zweites, false);
        if (zweite.IstBeendet()) continue;
        while (zweite.GetMinute() < 90 && !zweite.Schritt()) zweite.SetPause(false);
        std::vector<CSpieler*> spieler;
        for (int seite : {0, 1})
            for (CSpieler* s : zweites->GetTeam(seite)->Spieler()) spieler.push_back(s);
        const CNotenstand stand(spieler);
        const auto bewerte = [&](CSpielberechnungNoten& verlauf) { return stand.Bewerte(verlauf, *zweites, zweite); };
        // As the engine's next kick-off leaves it.
        wiederverwendet.Vergiss();
        CSpielberechnungNoten frisch;
        const auto neu = bewerte(frisch);
        EXPECT_EQ(bewerte(wiederverwendet), neu);
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 3);
}

// A match computed at once keeps each player's day form from the kick-off to the final whistle; that holds only
// while nothing in the minutes (chances, cards, substitutions, ratings, incidents) changes what the day form reads.
// An injured player leaves the eleven, and the kept values start afresh.
TEST_F(SpieleEinerWelt, NoMinuteOfAMatchChangesThePlayersDayForm) {
    ASSERT_TRUE(KleineWelt().bereit);
    int gespielt = 0, wechsel = 0, karten = 0, verletzte = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (gespielt == 12) break;
        CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetTeam1Id(vorbild->GetTeam1Id());
        bericht->SetTeam2Id(vorbild->GetTeam2Id());
        bericht->SetArt(SpielTyp::Freundschaft);
        // Each player's current strength, his strength scaled by his day form.
        std::vector<std::pair<const CSpieler*, float>> anpfiff;
        for (int seite : {0, 1}) {
            CTeam* team = bericht->GetTeam(seite);
            CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, bericht);
            CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), bericht, AufstellungsModus::BesteElf);
        }
        CSpielberechnungLogik engine;
        engine.Init(bericht, false);
        if (engine.IstBeendet()) continue;
        ++gespielt;
        for (int seite : {0, 1})
            for (const CSpieler* s : bericht->GetTeam(seite)->Spieler())
                anpfiff.emplace_back(s, s->GetVerletzungObjekt() ? -1.0f : s->GetAktuelleStaerke());
        SCOPED_TRACE(bericht->GetId());
        // Up to the last minute of normal time; the final whistle changes the players.
        while (engine.GetMinute() < 90 && !engine.Schritt()) {
            engine.SetPause(false);
            for (const auto& [s, staerke] : anpfiff) {
                if (staerke >= 0 && !s->GetVerletzungObjekt()) {
                    EXPECT_EQ(s->GetAktuelleStaerke(), staerke) << s->GetId() << " minute " << engine.GetMinute();
                }
            }
        }
        wechsel += bericht->ZaehleEreignisse(-1, -1, SpielEreignisse_e::Auswechslung);
        karten += bericht->ZaehleEreignisse(-1, -1, SpielEreignisse_e::Karte);
        verletzte += bericht->ZaehleEreignisse(-1, -1, SpielEreignisse_e::Verletzung);
    }
    std::printf("%d matches: %d substitutions, %d cards, %d injuries\n", gespielt, wechsel, karten, verletzte);
    EXPECT_EQ(gespielt, 12);
    EXPECT_GT(wechsel, 0);
    EXPECT_GT(karten, 0);
}

// Two matches make an English week only inside one calendar week of one year: a friendly fifty-two weeks after the
// team's last match falls on the same week number of the next year, and its players lose one point of freshness, and
// one more with the chance of their minutes, not the three of a second match in a week.
TEST_F(SpieleEinerWelt, AMatchInTheSameWeekNumberOfTheNextYearIsNoSecondMatchOfTheWeek) {
    ASSERT_TRUE(KleineWelt().bereit);
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(gespielt.empty());
    CSpielbericht* bericht = FreundschaftsspielWie(*gespielt.back());
    const CSpielbericht* voriges = GetSpielberichte().GetLetztesSpielAusser(bericht->GetId(), bericht->GetTeam1Id());
    ASSERT_NE(voriges, nullptr);
    const CDatum vorher = CDatum::AusJulianisch(voriges->GetDatum());
    const CDatum spieltag = vorher + 364;
    int jahrVorher = 0, jahr = 0;
    ASSERT_EQ(spieltag.GetKalenderwoche(&jahr), vorher.GetKalenderwoche(&jahrVorher));
    ASSERT_EQ(jahr, jahrVorher + 1);
    bericht->SetDatum(spieltag.GetJulianisch());
    std::vector<std::pair<const CSpieler*, int>> anpfiff;
    for (const SAufstellungseintrag& eintrag : bericht->GetAufstellung(0))
        if (const CSpieler* s = Finde<CSpieler>(eintrag.m_iSpielerId); s && s->GetFrische() >= 10)
            anpfiff.emplace_back(s, s->GetFrische());
    ASSERT_GE(anpfiff.size(), 8u);
    CSpielberechnungLogik engine;
    engine.Init(bericht, true);
    ASSERT_FALSE(engine.IstBeendet());
    while (!engine.Schritt()) engine.SetPause(false);
    // At most one point for the match, one for his minutes and one of the rare tiredness after a rated match.
    int unterDrei = 0;
    for (const auto& [s, frische] : anpfiff) {
        const int verlust = frische - s->GetFrische();
        EXPECT_GE(verlust, 1) << s->GetId();
        EXPECT_LE(verlust, 3) << s->GetId();
        unterDrei += verlust < 3;
    }
    EXPECT_GT(unterDrei, 0);
}

TEST_F(SpieleEinerWelt, ASuspensionIsServedOnlyInTheMatchesThatItsScopeCovers) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    ASSERT_NE(land, nullptr);
    const CLiga* liga = land->GetErsteLiga();
    const CPokal* landespokal = CLand::GetNationalerPokal(land, false);
    const CPokal* international = nullptr;
    for (const CPokal* pokal : Verwaltung<CPokal>())
        if (!international && pokal->GetLandId() == -1) international = pokal;
    ASSERT_TRUE(liga && landespokal && international);
    // A squad in which nobody is suspended yet, so that serving touches only the suspensions made here.
    const CTeam* team = nullptr;
    for (int i = 0; !team && i < liga->GetAnzahlTeams(); ++i) {
        const CTeam* kandidat = liga->GetTeam(i);
        const auto spieler = kandidat ? kandidat->Spieler() : std::vector<CSpieler*>{};
        if (!spieler.empty() && std::ranges::all_of(spieler, [](const CSpieler* s) { return s->GetSperren().empty(); }))
            team = kandidat;
    }
    ASSERT_NE(team, nullptr);
    CSpieler& spieler = *team->Spieler().front();
    const auto spiele = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(spiele.empty());
    const CSpielbericht& bericht = *spiele.front();

    const int ger = land->GetId(), anderesLand = ger + 1, intl = international->GetId();
    struct SFall {
        std::int32_t geltung, landId, wettbewerbId;
        bool offen;
        std::array<bool, 3> abgesessen; ///< in a league match, a match of the country's cup, an international cup
    };
    using namespace SperrGeltung;
    const SFall faelle[] = {
        {Liga, ger, liga->GetId(), false, {true, false, false}},
        {Liga, anderesLand, liga->GetId(), false, {false, false, false}},
        {Liga, ger, liga->GetId(), true, {false, false, false}}, // the hearing has not fixed its length yet
        {Pokal, ger, landespokal->GetId(), false, {false, true, false}},
        {SonstigerPokal, ger, landespokal->GetId(), false, {false, true, false}},
        {Europapokal, -1, intl, false, {false, false, true}},
        {Europapokal, -1, intl + 1, false, {false, false, false}},
        {Land, ger, intl, false, {true, true, true}},
        {Land, anderesLand, intl + 1, false, {false, false, false}},
        {Keine, ger, liga->GetId(), false, {false, false, false}},
    };
    std::vector<std::int32_t> sperren;
    for (const SFall& fall : faelle) {
        CSpielerSperre* sperre = CSpielerSperre::Create();
        sperre->InitSpielsperre(fall.geltung, SperrGrund::Karten, 3, fall.wettbewerbId, fall.landId);
        sperre->SetNaechstesSpiel(fall.offen);
        spieler.AddSperre(sperre);
        sperren.push_back(sperre->GetId());
    }
    const std::pair<const CLiga*, const CPokal*> spielarten[] = {
        {liga, nullptr}, {nullptr, landespokal}, {nullptr, international}};
    for (std::size_t art = 0; art < std::size(spielarten); ++art) {
        bericht.SperrenAbsitzen(team, spielarten[art].first, spielarten[art].second);
        for (std::size_t i = 0; i < std::size(faelle); ++i) {
            int erwartet = 3;
            for (std::size_t bisher = 0; bisher <= art; ++bisher) erwartet -= faelle[i].abgesessen[bisher];
            // One served out is removed from the player and deleted.
            const CSpielerSperre* sperre = Finde<CSpielerSperre>(sperren[i]);
            EXPECT_EQ(sperre ? sperre->GetSpiele() : 0, erwartet) << "suspension " << i << " after match " << art;
            EXPECT_EQ(sperre != nullptr, erwartet > 0) << "suspension " << i << " after match " << art;
        }
    }
    // The suspension of every scope served in all three matches is over and gone.
    EXPECT_EQ(spieler.GetSperren().size(), std::size(faelle) - 1);

    // Two suspensions served out by the same match both go in that pass.
    for (const int id : std::vector(spieler.GetSperren())) spieler.RemoveSperre(id);
    for (int i = 0; i < 2; ++i) {
        CSpielerSperre* sperre = CSpielerSperre::Create();
        sperre->InitSpielsperre(Liga, SperrGrund::Karten, 1, liga->GetId(), ger);
        spieler.AddSperre(sperre);
    }
    bericht.SperrenAbsitzen(team, liga, nullptr);
    EXPECT_TRUE(spieler.GetSperren().empty());
}

// A side's bench reads the fitness to play that its line-up found only under the merker that both ran under: a
// player banned after the line-up's merker ended is left off a bench chosen under a new one.
TEST_F(SpieleEinerWelt, ABenchReadsTheLineUpsFitnessToPlayOnlyUnderTheMerkerBothRanUnder) {
    ASSERT_TRUE(KleineWelt().bereit);
    const auto spiele = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(spiele.empty());
    const CSpielbericht& bericht = *spiele.front();
    CTeam* team = bericht.GetTeam1();
    ASSERT_NE(team, nullptr);
    const CAufstellung& aufstellung = *team->GetAufstellungObjekt();
    const auto bank = [&] {
        std::vector<int> ids;
        aufstellung.GetErsatzspielerIds(ids);
        return ids;
    };
    const auto waehle = [&](bool gemerkt, bool bankDanach) {
        std::optional<CTagesformMerker> tagesform;
        std::optional<CVerfuegbarkeitsMerker> verfuegbarkeit;
        if (gemerkt) {
            tagesform.emplace();
            verfuegbarkeit.emplace();
        }
        CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, &bericht);
        if (bankDanach) CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), &bericht, AufstellungsModus::BesteElf);
    };
    waehle(false, true);
    const std::vector<int> allein = bank();
    waehle(true, true);
    EXPECT_EQ(bank(), allein);
    ASSERT_FALSE(allein.empty());

    CSpieler* gesperrt = Finde<CSpieler>(allein.front());
    ASSERT_NE(gesperrt, nullptr);
    waehle(true, false);
    CSpielerSperre* sperre = CSpielerSperre::Create();
    sperre->InitSpielsperre(SperrGeltung::Liga, SperrGrund::Karten, 3, bericht.GetWettbewerbId(), team->GetLandId());
    gesperrt->AddSperre(sperre);
    ASSERT_FALSE(gesperrt->IstEinsatzbereit(bericht.GetWettbewerbId(), SpielTyp::Liga, Zahl(team->GetKaderKlasse())));
    {
        const CTagesformMerker tagesform;
        const CVerfuegbarkeitsMerker verfuegbarkeit;
        CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), &bericht, AufstellungsModus::BesteElf);
    }
    EXPECT_FALSE(aufstellung.IstAufBank(gesperrt->GetId()));
    gesperrt->RemoveSperre(sperre->GetId());
}

// The crowd's mood is kept within a byte before the ground's limits act: a mood that works out below nothing is the
// quietest crowd, not one wrapped round to the loudest, and one above a byte is the loudest, not a near silent one.
TEST_F(SpieleEinerWelt, ACrowdWhoseMoodWorksOutBelowNothingIsAtItsQuietestAndOneAboveAByteAtItsLoudest) {
    ASSERT_TRUE(KleineWelt().bereit);
    // What the ground makes of a mood already kept within a byte.
    const auto begrenzt = [](const CSpielberechnungLogik& engine, int stimmung) {
        const CSpielberechnungData& daten = engine.GetDaten();
        stimmung = daten.m_u8Stadionwert ? std::min(stimmung, 80) : std::clamp(stimmung, 20, 120);
        return std::clamp(stimmung, daten.m_iStimmungsbasis - 50, daten.m_iStimmungsbasis + 50);
    };
    int stilleMinuten = 0, lauteMinuten = 0, gespielt = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (gespielt == 60 || (stilleMinuten >= 20 && lauteMinuten >= 20)) break;
        // The front end's percentage may be any number: one that a byte's mood times it overflows is loud too.
        for (const int prozent : {100, 400, std::numeric_limits<int>::max()}) {
            CSpielbericht* bericht = FreundschaftsspielWie(*vorbild);
            CSpielberechnungLogik engine;
            engine.SetStimmungsprozent(prozent);
            engine.Init(bericht, false);
            if (engine.IstBeendet()) continue;
            ++gespielt;
            SCOPED_TRACE(bericht->GetId());
            const int heimId = bericht->GetTeamId(0);
            while (engine.GetMinute() < 90 && !engine.Schritt()) {
                engine.SetPause(false);
                const int m = bericht->GetMinute(), basis = engine.GetDaten().m_iStimmungsbasis;
                // Nothing that lifts the home crowd has happened yet (counting this minute's events too): no home
                // chance, no penalty for the visitors, no home sending-off, no visitors' violent conduct and no
                // wrong decision against the home side. The mood is then at most the base less 10 for every five
                // minutes without a home chance, and exactly the base in the first four minutes of a quiet match.
                bool gehoben = false, ereignislos = true;
                for (const auto& e : bericht->AlleEreignisse()) {
                    ereignislos = false;
                    const bool heim = e->m_iTeamId == heimId;
                    if (e->m_eTyp == SpielEreignisse_e::Torchance) gehoben |= heim;
                    if (e->m_eTyp == SpielEreignisse_e::Strafstoss) gehoben |= !heim;
                    if (e->m_eTyp == SpielEreignisse_e::Fehlentscheidung) gehoben |= heim;
                    if (e->m_eTyp == SpielEreignisse_e::Karte) {
                        const auto& karte = static_cast<const CSpielerKarte&>(*e);
                        gehoben |= heim ? karte.IstPlatzverweis() : karte.Grund() == Verstoss_e::Taetlichkeit;
                    }
                }
                if (prozent == 100 && !gehoben && basis - 10 * (m / 5) < 0) {
                    EXPECT_EQ(bericht->GetStimmung(), begrenzt(engine, 0)) << "minute " << m;
                    ++stilleMinuten;
                }
                if (prozent != 100 && ereignislos && m >= 1 && m <= 4 && std::int64_t{basis} * prozent > 25500) {
                    EXPECT_EQ(bericht->GetStimmung(), begrenzt(engine, 255)) << "minute " << m;
                    ++lauteMinuten;
                }
            }
        }
    }
    std::printf("%d quiet and %d loud minutes in %d matches\n", stilleMinuten, lauteMinuten, gespielt);
    EXPECT_GE(stilleMinuten, 20);
    EXPECT_GE(lauteMinuten, 20);
}

namespace {

/// What a case of the table below does to one side of a match between two steps of the engine.
enum class Zug {
    Wechsel,      ///< An outfield player off, the first of the bench on (the one marked before, if any).
    WiederRaus,   ///< The last one that the case brought on off again, the first of the bench on.
    Zurueck,      ///< The first one that the case took off back on, for an outfield player.
    Leer,         ///< An outfield player off, nobody on.
    Ergaenze,     ///< The first of the bench on into the place last left empty.
    Platzverweis, ///< An outfield player sent off: his red card, and off without a replacement.
    BankKarte,    ///< The first of the bench booked before he comes on; he is marked to come on next.
    BankChance,   ///< A chance that the first of the bench misses before he comes on; he is marked to come on next.
    NeuerSpieler, ///< A player joins the world.
};

struct SZug {
    int minute;
    Zug zug;
    int seite;
};

struct SWechselfall {
    const char* name;
    std::vector<SZug> zuege;
    Entscheidungsmodus modus = Entscheidungsmodus::Keiner;
    /// How the match has to end for the case: at the whistle, after penalties, or abandoned.
    enum class Ende {
        Abpfiff,
        Elfmeterschiessen,
        Abbruch
    } ende = Ende::Abpfiff;
};

/// The rating of a match that goes on from its earlier runs against one that counts the match from its first event:
/// after every step of the engine and every move of the case, both rate from the same start and must give the same
/// grades and tendencies and draw the same numbers. False where a move could not be made, or the match did not end
/// as the case asks.
bool SpieleWechselfall(const SWechselfall& fall, const CSpielbericht& vorbild, int& verglichen, int& ergaenzt,
                       std::vector<int>& neueSpieler) {
    std::vector<CSpieler*> spieler;
    CSpielbericht* bericht = FreundschaftsspielWie(vorbild, &spieler);
    bericht->SetEntscheidungsmodus(fall.modus);
    // The changes below are undone in the line-ups once the match is over.
    struct SAufgestellt {
        std::array<CAufstellung*, 2> aufstellung;
        std::array<CAufstellung, 2> vorher{*aufstellung[0], *aufstellung[1]};
        ~SAufgestellt() {
            for (int seite : {0, 1}) *aufstellung[seite] = vorher[seite];
        }
    } aufgestellt{{bericht->GetTeam(0)->GetAufstellungObjekt(), bericht->GetTeam(1)->GetAufstellungObjekt()}};
    CSpielberechnungLogik engine;
    engine.Init(bericht, false);
    if (engine.IstBeendet()) return false;
    SCOPED_TRACE(bericht->GetId());
    CSpielberechnungNoten fortlaufend;
    const auto vergleiche = [&](const char* wann) {
        const CNotenstand stand(spieler);
        CSpielberechnungNoten frisch;
        const auto neu = stand.Bewerte(frisch, *bericht, engine);
        EXPECT_EQ(stand.Bewerte(fortlaufend, *bericht, engine), neu) << wann << ", minute " << engine.GetMinute();
        ++verglichen;
    };

    std::array<std::vector<int>, 2> reingebracht, rausgenommen;
    std::array<int, 2> vorgemerkt{-1, -1}, leererPlatz{-1, -1};
    const auto spielt = [&](int seite, int id) {
        const auto& elf = engine.GetDaten().m_setSpieler[seite];
        return std::any_of(elf.begin(), elf.end(), [id](const SSpielerSpieldaten& s) { return s.m_iSpielerId == id; });
    };
    // The last outfield player on the pitch whom the case has not brought on.
    const auto feldspieler = [&](int seite) {
        const auto& elf = engine.GetDaten().m_setSpieler[seite];
        for (auto s = elf.rbegin(); s != elf.rend(); ++s)
            if (s->m_iRolle != MannschaftsteilTyp::Torwart && !Enthaelt(reingebracht[seite], s->m_iSpielerId))
                return s->m_iSpielerId;
        return -1;
    };
    const auto ersterDerBank = [&](int seite) {
        const auto bank = bericht->GetTeam(seite)->GetAufstellungObjekt()->BankSpieler();
        const bool gemerkt =
            std::any_of(bank.begin(), bank.end(), [&](const CSpieler* s) { return s->GetId() == vorgemerkt[seite]; });
        return gemerkt ? vorgemerkt[seite] : bank.empty() ? -1 : bank.front()->GetId();
    };
    const auto wechsle = [&](int seite, WechselGrund_e grund, int raus, int rein, int platz = -1) {
        if ((raus == -1 && rein == -1) || engine.FuehreWechselAus(grund, raus, rein, platz) != seite) return false;
        if (raus != -1) rausgenommen[seite].push_back(raus);
        if (rein != -1) reingebracht[seite].push_back(rein);
        vorgemerkt[seite] = -1;
        return true;
    };
    const auto ziehe = [&](const SZug& zug) {
        const int seite = zug.seite, teamId = bericht->GetTeamId(seite);
        switch (zug.zug) {
        case Zug::Wechsel:
            return feldspieler(seite) != -1 && ersterDerBank(seite) != -1 &&
                   wechsle(seite, WechselGrund_e::Taktisch, feldspieler(seite), ersterDerBank(seite));
        case Zug::WiederRaus:
            return !reingebracht[seite].empty() && spielt(seite, reingebracht[seite].back()) &&
                   ersterDerBank(seite) != -1 &&
                   wechsle(seite, WechselGrund_e::Taktisch, reingebracht[seite].back(), ersterDerBank(seite));
        case Zug::Zurueck: {
            if (rausgenommen[seite].empty() || feldspieler(seite) == -1) return false;
            // A change brings on a player of the bench: he takes a place on it again first.
            CAufstellung& aufstellung = *bericht->GetTeam(seite)->GetAufstellungObjekt();
            const int frei = aufstellung.GetErsatzIndex(-1);
            aufstellung.SetErsatzspieler(frei != -1 ? frei : 0, rausgenommen[seite].front());
            return wechsle(seite, WechselGrund_e::Taktisch, feldspieler(seite), rausgenommen[seite].front());
        }
        case Zug::Leer: {
            const int raus = feldspieler(seite);
            leererPlatz[seite] = bericht->GetTeam(seite)->GetAufstellungObjekt()->GetIndex(raus);
            return raus != -1 && wechsle(seite, WechselGrund_e::Taktisch, raus, -1);
        }
        case Zug::Ergaenze: {
            const CSpielEreignis* letztes = bericht->GetLetztesEreignis();
            const int rein = ersterDerBank(seite);
            if (rein == -1 || leererPlatz[seite] == -1 ||
                !wechsle(seite, WechselGrund_e::Taktisch, -1, rein, leererPlatz[seite]))
                return false;
            // Taken in the same minute as the change that left the place empty, the report completes that change.
            ergaenzt += bericht->GetLetztesEreignis() == letztes;
            return true;
        }
        case Zug::Platzverweis: {
            const int raus = feldspieler(seite);
            if (raus == -1) return false;
            CSpielerKarte karte;
            karte.m_iTeamId = teamId;
            karte.m_iSpielerId = raus;
            karte.m_eKarteTyp = KartenTyp::Rot;
            bericht->AddEreignis(&karte);
            return wechsle(seite, WechselGrund_e::Rot, raus, -1);
        }
        case Zug::BankKarte: {
            vorgemerkt[seite] = ersterDerBank(seite);
            CSpielerKarte karte;
            karte.m_iTeamId = teamId;
            karte.m_iSpielerId = vorgemerkt[seite];
            karte.m_eKarteTyp = KartenTyp::Gelb;
            bericht->AddEreignis(&karte);
            return vorgemerkt[seite] != -1;
        }
        case Zug::BankChance: {
            vorgemerkt[seite] = ersterDerBank(seite);
            CSpielTorchance chance;
            chance.m_iTeamId = teamId;
            chance.m_iSchuetzeId = vorgemerkt[seite];
            bericht->AddEreignis(&chance);
            return vorgemerkt[seite] != -1;
        }
        case Zug::NeuerSpieler:
            neueSpieler.push_back(Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>())->GetId());
            return true;
        }
        return false;
    };

    std::size_t naechster = 0;
    for (bool ende = false; !ende;) {
        for (; naechster < fall.zuege.size() && fall.zuege[naechster].minute <= engine.GetMinute(); ++naechster) {
            if (!ziehe(fall.zuege[naechster])) return false;
            vergleiche("after a move");
        }
        ende = engine.Schritt();
        engine.SetPause(false);
        vergleiche("after a step");
    }
    using enum SWechselfall::Ende;
    return naechster == fall.zuege.size() && bericht->IsGewertet() == (fall.ende == Abbruch) &&
           (fall.ende != Elfmeterschiessen || bericht->IsElfmeterschiessen());
}

} // namespace

// Whoever comes on joins the counts of a rating that goes on from its earlier runs: in every one of these matches it
// must rate as a count of the whole match from its first event does, after every step and every change, through to
// the final whistle.
TEST_F(SpieleEinerWelt, ARatingThatGoesOnThroughTheChangesOfAMatchGivesTheGradesOfOneThatCountsTheWholeMatch) {
    ASSERT_TRUE(KleineWelt().bereit);
    // The matches below draw for the tests after this one as if they had not been played.
    const CRandom davor = *GetRandom();
    using enum Zug;
    const std::vector<SWechselfall> faelle = {
        {"three changes of one side", {{30, Wechsel, 0}, {55, Wechsel, 0}, {70, Wechsel, 0}}},
        {"both sides change in the same minute", {{40, Wechsel, 0}, {40, Wechsel, 1}, {40, Wechsel, 1}}},
        {"a substitute taken off again", {{25, Wechsel, 1}, {60, WiederRaus, 1}, {80, WiederRaus, 1}}},
        {"a change completed in a second step, in its minute and later",
         {{35, Leer, 0}, {35, Ergaenze, 0}, {50, Leer, 1}, {60, Ergaenze, 1}, {65, Wechsel, 1}}},
        {"players sent off", {{30, Platzverweis, 0}, {50, Wechsel, 0}, {70, Platzverweis, 1}, {75, Wechsel, 1}}},
        {"substitutes named by events before they came on",
         {{20, BankKarte, 0}, {30, BankChance, 1}, {40, Wechsel, 0}, {60, Wechsel, 1}, {65, Wechsel, 0}}},
        {"a player brought back on, and a player who joins the world after the next change",
         {{20, Wechsel, 1}, {30, Zurueck, 1}, {40, Wechsel, 0}, {45, NeuerSpieler, 0}, {55, Wechsel, 0}}},
        {"changes in extra time before penalties",
         {{60, Wechsel, 0}, {100, Wechsel, 0}, {100, Wechsel, 1}, {110, Wechsel, 1}},
         Entscheidungsmodus::Verlaengerung,
         SWechselfall::Ende::Elfmeterschiessen},
        {"a match abandoned with six players left",
         {{10, Wechsel, 0},
          {12, Platzverweis, 0},
          {13, Platzverweis, 0},
          {14, Platzverweis, 0},
          {15, Wechsel, 1},
          {16, Platzverweis, 0},
          {17, Platzverweis, 0}},
         Entscheidungsmodus::Keiner,
         SWechselfall::Ende::Abbruch},
    };
    const std::vector<const CSpielbericht*> vorbilder = GespielteSpiele(SpielTyp::Liga);
    std::vector<int> neueSpieler;
    int vergleiche = 0, ergaenzt = 0;
    for (const SWechselfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A case may need a draw, or a bench that the engine's own changes have not emptied: played in the matches of
        // one pairing after another until one takes it through.
        bool durch = false;
        for (std::size_t i = 0; i < vorbilder.size() && i < 100 && !durch; ++i)
            durch = SpieleWechselfall(fall, *vorbilder[i], vergleiche, ergaenzt, neueSpieler);
        EXPECT_TRUE(durch);
    }
    for (int id : neueSpieler) Verwaltung<CSpieler>().Remove(id);
    *GetRandom() = davor;
    std::printf("%d ratings compared in %zu cases, %d changes completed in their minute\n", vergleiche, faelle.size(),
                ergaenzt);
    EXPECT_GT(ergaenzt, 0);
}

// The game's own rotation before a match measures the parts of both teams: a team outside the leagues whose eleven is
// short gets its eleven from the assistant first, and keeps it for the match.
TEST_F(SpieleEinerWelt, TheRotationBeforeAMatchGivesATeamOutsideTheLeaguesWithAShortElevenItsEleven) {
    ASSERT_TRUE(KleineWelt().bereit);
    CTeam* inLiga = nullptr;
    CTeam* ohneLiga = nullptr;
    for (CKader* kader : Verwaltung<CKader>()) {
        CTeam* const team = dynamic_cast<CTeam*>(kader);
        if (!team || team->GetAnzahlSpieler() < 14) continue;
        if (!inLiga && team->GetLigaObjekt()) inLiga = team;
        if (!ohneLiga && !team->GetLigaObjekt()) ohneLiga = team;
    }
    ASSERT_NE(inLiga, nullptr);
    ASSERT_NE(ohneLiga, nullptr);
    ohneLiga->GetAufstellungObjekt()->LeereStartelf();
    ASSERT_LT(ohneLiga->GetAnzahlAufgestellte(), 7);
    // Ahead by more than fifty and by no more than two hundred: the parts of both are compared.
    CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
    bericht->SetTeam1Id(inLiga->GetId());
    bericht->SetTeam2Id(ohneLiga->GetId());
    bericht->SetArt(SpielTyp::Freundschaft);
    CTaktikAssistent::Rotieren(bericht, inLiga, ohneLiga, 100.0f, 0.0f);
    EXPECT_GE(ohneLiga->GetAnzahlAufgestellte(), 7);
}

// The rotation's leads compare one strength with the other's plus the margin, both floats: a strength that this sum
// only reaches is no lead of 200, though the difference of the two rounds to more. Only the lead of 200 draws (the
// demanding one of its three exchanges), so the draw shows which lead the rotation found.
TEST_F(SpieleEinerWelt, TheRotationsLeadIsTheOpponentsStrengthPlusTheMarginAsFloats) {
    ASSERT_TRUE(KleineWelt().bereit);
    std::vector<CTeam*> teams;
    for (CKader* kader : Verwaltung<CKader>())
        if (CTeam* const team = dynamic_cast<CTeam*>(kader); team && team->GetAnzahlAufgestellte() == 11)
            teams.push_back(team);
    ASSERT_GE(teams.size(), 2u);
    CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
    bericht->SetTeam1Id(teams[0]->GetId());
    bericht->SetTeam2Id(teams[1]->GetId());
    bericht->SetArt(SpielTyp::Freundschaft);
    const float gegner = 471.560883f, knapp = 671.560913f;
    ASSERT_FALSE(knapp > gegner + 200.0f);
    ASSERT_TRUE(knapp - gegner > 200.0f);
    const struct {
        float staerke;
        bool zieht;
    } faelle[] = {{knapp, false}, {std::nextafter(knapp, 1e9f), true}, {gegner + 199.0f, false}};
    CAufstellung& aufstellung = *teams[0]->GetAufstellungObjekt();
    const std::array<int, IAufstellung::kElf> elf = aufstellung.Startelf();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.staerke);
        const CRandom::SPosition davor = GetRandom()->GetPosition();
        CTaktikAssistent::Rotieren(bericht, teams[0], teams[1], fall.staerke, gegner);
        EXPECT_EQ(GetRandom()->GetPosition() != davor, fall.zieht);
        for (int platz = 0; platz < IAufstellung::kElf; ++platz) aufstellung.SetSpieler(platz, elf[platz]);
    }
    GetSpielberichte().RemoveSpielbericht(bericht->GetId());
}

// A professional team of the German top division fields at most three players who play for the amateurs; the surplus
// leaves the eleven even where nobody may take their places. One of them without a team part has no pool of his own
// to be replaced from: he leaves the eleven like the others.
TEST_F(SpieleEinerWelt, TheAmateurQuotaTakesOutASurplusPlayerWithoutATeamPart) {
    ASSERT_TRUE(KleineWelt().bereit);
    CTeam* team = nullptr;
    for (CKader* kader : Verwaltung<CKader>())
        if (CTeam* const t = dynamic_cast<CTeam*>(kader); !team && t && t->IstProfiteam() && t->GetLigaStufe() == 0 &&
                                                          t->GetLand() && t->GetLand()->GetTyp() == LaenderTyp::GER &&
                                                          t->GetAnzahlSpieler() >= 14)
            team = t;
    ASSERT_NE(team, nullptr);
    CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, false, nullptr);
    CSpieler* ohneTeil = Finde<CSpieler>(team->GetAufstellungObjekt()->GetSpieler(1));
    ASSERT_NE(ohneTeil, nullptr);
    const MannschaftsteilTyp seinTeil = ohneTeil->GetMannschaftsteil();
    // Every player of the squad plays for the amateurs: a contract with no team counts so.
    std::vector<std::pair<CSpielerVertrag*, int>> vertraege;
    for (CSpieler* s : team->Spieler())
        if (CSpielerVertrag* v = s->GetAktuellerVertrag()) {
            vertraege.emplace_back(v, v->GetTeamId());
            v->SetTeamId(-1);
        }
    ohneTeil->SetMannschaftsteil(MannschaftsteilTyp::Keiner);
    CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, false, nullptr);
    EXPECT_EQ(team->GetAufstellungObjekt()->StartelfSpieler().size(), 3u);
    ohneTeil->SetMannschaftsteil(seinTeil);
    for (const auto& [v, teamId] : vertraege) v->SetTeamId(teamId);
    CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, false, nullptr);
    CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), nullptr, AufstellungsModus::BesteElf);
}

namespace {

/// A live match's record, as its engine writes it into a savegame.
Bytes LiveSatz(CSpielberechnungLogik& engine) {
    return Geschrieben([&engine](CSpielstand* strom) {
        CSchreiber a(strom);
        engine.SchreibeZustand(a);
    });
}

/// Whether a live match's record reads as the engine of the match, into `engine` or a fresh one.
bool LiesLiveSatz(const Bytes& satz, CSpielbericht* spiel, CSpielberechnungLogik* engine = nullptr) {
    CLesestrom strom(satz);
    CLeser a(&strom);
    CSpielberechnungLogik frisch;
    (engine ? *engine : frisch).LiesZustand(a, spiel);
    return a.Ok();
}

/// A friendly between the teams of the world's first league match, its engine played to the 30th minute; null when
/// the world has played no league match.
CSpielbericht* SpielBisMinute30(CSpielberechnungLogik& engine) {
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    if (gespielt.empty()) return nullptr;
    CSpielbericht* const bericht = FreundschaftsspielWie(*gespielt.front());
    engine.Init(bericht, false);
    while (engine.GetMinute() < 30 && !engine.Schritt()) engine.SetPause(false);
    return bericht;
}

/// A value's bytes, as a record holds it.
template <class T>
Bytes Wort(T wert) {
    Bytes bytes(sizeof wert);
    std::memcpy(bytes.data(), &wert, sizeof wert);
    return bytes;
}

} // namespace

// A match in progress, as a savegame holds it, reads back into an engine that writes the same record; a record whose
// first player breaks a rule of the pitch is refused: a side has at most eleven on the pitch, each of them a player
// of the world by his ID on that side, on a place of one of the four team parts and of one of the places that a pitch
// has.
TEST_F(SpieleEinerWelt, AMatchInProgressReadsBackFromItsRecordAndARecordThatNoPitchCouldHoldIsRefused) {
    ASSERT_TRUE(KleineWelt().bereit);
    CSpielberechnungLogik engine;
    CSpielbericht* const bericht = SpielBisMinute30(engine);
    ASSERT_NE(bericht, nullptr);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    {
        CSpielberechnungLogik gelesen;
        ASSERT_TRUE(LiesLiveSatz(satz, bericht, &gelesen));
        EXPECT_EQ(LiveSatz(gelesen), satz);
    }
    // The home side's players come first: their count, then per player his side, his ID, whether he has a record,
    // his own team part, his strength, the team part of his place and the place.
    const struct {
        const char* fall;
        std::size_t stelle;
        Bytes bytes;
    } faelle[] = {
        {"twelve on the pitch", 0, Wort(12)},
        {"on the other side", 4, Wort(1)},
        {"no player of the world", 8, Wort(-5)},
        {"a player of the world named by his place among the players", 8, Wort(0)},
        {"without his record", 12, {0}},
        {"his own part beyond the four", 13, Wort(4)},
        {"a place of no team part", 21, Wort(-1)},
        {"a place of a part beyond the four", 21, Wort(4)},
        {"a place that no pitch has", 25, Wort(23)},
    };
    ASSERT_GE(satz.size(), 29u);
    for (const auto& fall : faelle) {
        Bytes falsch = satz;
        std::copy(fall.bytes.begin(), fall.bytes.end(), falsch.begin() + static_cast<std::ptrdiff_t>(fall.stelle));
        EXPECT_FALSE(LiesLiveSatz(falsch, bericht)) << fall.fall;
    }
}

// A live match's record belongs to its match and its two teams: read as the engine of a match of other teams, or
// naming a grade tendency that is no number, beyond the bound that a tendency keeps or of a player of another team, or
// a strength that is no number, it is refused, and no player of the world takes the tendency.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordIsRefusedForAnotherMatchAndForTendenciesOrRatesNoMatchCouldHave) {
    ASSERT_TRUE(KleineWelt().bereit);
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(gespielt.empty());
    const CSpielbericht& vorbild = *gespielt.front();
    const auto anderes = std::ranges::find_if(gespielt, [&vorbild](const CSpielbericht* s) {
        return s->GetTeam1Id() != vorbild.GetTeam1Id() && s->GetTeam2Id() != vorbild.GetTeam2Id() &&
               s->GetTeam1Id() != vorbild.GetTeam2Id() && s->GetTeam2Id() != vorbild.GetTeam1Id();
    });
    ASSERT_NE(anderes, gespielt.end());
    CSpielbericht* bericht = FreundschaftsspielWie(vorbild);
    CSpielbericht* fremd = FreundschaftsspielWie(**anderes);
    CSpielberechnungLogik engine;
    engine.Init(bericht, false);
    while (engine.GetMinute() < 30 && !engine.Schritt()) engine.SetPause(false);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    ASSERT_TRUE(LiesLiveSatz(satz, bericht));
    EXPECT_FALSE(LiesLiveSatz(satz, fremd)) << "the engine of a match of other teams";

    // A home player's tendency stands in the record behind his ID.
    CSpieler* const spieler = bericht->GetTeam(0)->Spieler().front();
    const float tendenz = spieler->GetNotenTendenz();
    Bytes eintrag = Wort(static_cast<std::int32_t>(spieler->GetId()));
    const Bytes tendenzBytes = Wort(tendenz);
    eintrag.insert(eintrag.end(), tendenzBytes.begin(), tendenzBytes.end());
    const auto stelle = std::ranges::search(satz, eintrag).begin();
    ASSERT_NE(stelle, satz.end());
    const std::size_t tendenzStelle = static_cast<std::size_t>(stelle - satz.begin()) + 4;
    // The home side's whole strength stands behind its dividers of cards and fouls.
    const Bytes staerke = Wort(engine.GetDaten().m_aTeam[0].m_fGesamtstaerke);
    const auto staerkeStelle = std::ranges::search(satz, staerke).begin();
    ASSERT_NE(staerkeStelle, satz.end());

    const std::int32_t gastspieler = bericht->GetTeam(1)->Spieler().front()->GetId();
    const struct {
        const char* fall;
        std::size_t stelle;
        Bytes bytes;
    } faelle[] = {
        {"a tendency that is no number", tendenzStelle, Wort(std::numeric_limits<float>::quiet_NaN())},
        {"an endless tendency", tendenzStelle, Wort(std::numeric_limits<float>::infinity())},
        {"a tendency beyond the bound", tendenzStelle, Wort(0.6f)},
        {"a tendency below the bound", tendenzStelle, Wort(-0.6f)},
        {"the tendency of an away player", tendenzStelle - 4, Wort(gastspieler)},
        {"a strength that is no number", static_cast<std::size_t>(staerkeStelle - satz.begin()),
         Wort(std::numeric_limits<float>::quiet_NaN())},
    };
    for (const auto& fall : faelle) {
        Bytes falsch = satz;
        std::ranges::copy(fall.bytes, falsch.begin() + static_cast<std::ptrdiff_t>(fall.stelle));
        spieler->SetNotenTendenz(0.3f);
        EXPECT_FALSE(LiesLiveSatz(falsch, bericht)) << fall.fall;
        EXPECT_EQ(spieler->GetNotenTendenz(), 0.3f) << fall.fall;
    }
    spieler->SetNotenTendenz(tendenz);
}

namespace {

/// Where a live match's record holds the minutes of the two sides' planned sendings-off, before any shoot-out: behind
/// them stand the three flags of the computation, the phase and the next one, the three factors of easing off, the
/// strength ratio, the balance of possession, the two shot weights, whether a shoot-out is new, its kicks, next
/// takers and goals of each side, the two (empty) lists of its takers and the crowd's percentage.
std::size_t KartenminutenStelle(const Bytes& satz) {
    constexpr std::size_t kDahinter = 3 * 1 + 2 * 4 + 3 * 4 + 4 + 4 + 2 * 4 + 1 + 2 * 4 + 2 * 8 + 2 * 4 + 2 * 4 + 4;
    return satz.size() - kDahinter - 2 * sizeof(std::int32_t);
}

std::array<std::int32_t, 2> Kartenminuten(const Bytes& satz) {
    std::array<std::int32_t, 2> minuten{};
    std::memcpy(minuten.data(), satz.data() + KartenminutenStelle(satz), sizeof minuten);
    return minuten;
}

/// The engine's match goes on from its record with these planned minutes.
void PlaneKartenminuten(std::unique_ptr<CSpielberechnungLogik>& engine, CSpielbericht* bericht,
                        std::array<std::int32_t, 2> minuten) {
    Bytes satz = LiveSatz(*engine);
    std::memcpy(satz.data() + KartenminutenStelle(satz), minuten.data(), sizeof minuten);
    auto gelesen = std::make_unique<CSpielberechnungLogik>();
    ASSERT_TRUE(LiesLiveSatz(satz, bericht, gelesen.get()));
    engine = std::move(gelesen);
}

} // namespace

// A live match's record holds only counts that play can reach: a shoot-out in which the home side has kicked as often
// as the away side or once more and each side has scored at most once a kick, a stoppage of one to five minutes left
// that leads to the end of a period, and shot weights of one or more. Any other is refused, for a shoot-out or a
// stoppage that started from it would never end.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordIsRefusedForAShootOutStoppageOrShotWeightNoMatchCouldReach) {
    ASSERT_TRUE(KleineWelt().bereit);
    CSpielberechnungLogik engine;
    CSpielbericht* const bericht = SpielBisMinute30(engine);
    ASSERT_NE(bericht, nullptr);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    // Behind the planned sendings-off: three flags, the phase and the next one, three factors, the strength ratio,
    // the balance of possession, the two shot weights, whether the shoot-out is new, each side's kicks, next takers
    // and goals; before them the stoppage left stands 25 bytes back.
    const std::size_t k = KartenminutenStelle(satz);
    const std::size_t phase = k + 11, nachPhase = k + 15, gewichte = k + 39, schuesse = k + 48, tore = k + 72,
                      nachspielzeit = k - 25;
    const auto paar = [](std::int32_t a, std::int32_t b) {
        Bytes bytes = Wort(a), zweites = Wort(b);
        bytes.insert(bytes.end(), zweites.begin(), zweites.end());
        return bytes;
    };
    const std::int32_t kNachspiel = 6, kHalbzeit = 3, kWiederanpfiff = 4;
    using Aenderungen = std::vector<std::pair<std::size_t, Bytes>>;
    // Stoppage time with minutes left, leading to a phase.
    const auto nachspiel = [&](std::int32_t danach, std::uint8_t uebrig) {
        return Aenderungen{{phase, Wort(kNachspiel)}, {nachPhase, Wort(danach)}, {nachspielzeit, {uebrig}}};
    };
    const struct {
        const char* fall;
        Aenderungen aenderungen;
        bool gilt;
    } faelle[] = {
        {"the home side one kick ahead, scored", {{schuesse, paar(1, 0)}, {tore, paar(1, 0)}}, true},
        {"both sides five kicks, four and five scored", {{schuesse, paar(5, 5)}, {tore, paar(4, 5)}}, true},
        {"kicks below none", {{schuesse, paar(-1000000, -1000000)}}, false},
        {"the away side a kick ahead", {{schuesse, paar(0, 1)}}, false},
        {"the home side two kicks ahead", {{schuesse, paar(2, 0)}}, false},
        {"more goals than kicks", {{schuesse, paar(1, 1)}, {tore, paar(1, 2)}}, false},
        {"goals below none", {{schuesse, paar(1, 1)}, {tore, paar(-1, 0)}}, false},
        {"three minutes of stoppage left before half time", nachspiel(kHalbzeit, 3), true},
        {"a stoppage with no minute left", nachspiel(kHalbzeit, 0), false},
        {"a stoppage of six minutes left", nachspiel(kHalbzeit, 6), false},
        {"a stoppage that leads to stoppage", nachspiel(kNachspiel, 3), false},
        {"a stoppage that leads to a kick-off", nachspiel(kWiederanpfiff, 3), false},
        {"a home shot weight of none", {{gewichte, paar(0, 1)}}, false},
        {"an away shot weight below none", {{gewichte, paar(1, -4)}}, false},
    };
    for (const auto& fall : faelle) {
        Bytes geaendert = satz;
        for (const auto& [stelle, bytes] : fall.aenderungen)
            std::ranges::copy(bytes, geaendert.begin() + static_cast<std::ptrdiff_t>(stelle));
        EXPECT_EQ(LiesLiveSatz(geaendert, bericht), fall.gilt) << fall.fall;
    }
}

// The balance of possession moves by one at most in every fourth running minute, a shot adds three to its side's
// weight, each factor of easing off is drawn from two to four in halves and the strength ratio is held within its
// bounds: a live match's record whose balance lies more than 40 from even, whose weight lies beyond what shots can add,
// or whose factor or ratio no draw or bound gives is refused. From such a balance the home side's share of possession
// would leave 0 to 100, and the game's next savegame would hold a report that its load refuses; the sum of two such
// weights overflows, and so does a leading side's attack eased by such a factor or ratio.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordIsRefusedForAPossessionShotWeightOrEasingOffNoMatchCouldReach) {
    ASSERT_TRUE(KleineWelt().bereit);
    CSpielberechnungLogik engine;
    CSpielbericht* const bericht = SpielBisMinute30(engine);
    ASSERT_NE(bericht, nullptr);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    // Behind the planned sendings-off, the three flags and the two phases stand the three factors of easing off, the
    // strength ratio, the balance of possession and the two shot weights.
    const std::size_t k = KartenminutenStelle(satz);
    const std::size_t faktoren = k + 19, verhaeltnis = k + 31, saldo = k + 35, gewichte = k + 39;
    const struct {
        const char* fall;
        std::size_t stelle;
        Bytes bytes;
        bool gilt;
    } faelle[] = {
        {"a balance of 40 for the home side", saldo, Wort(40), true},
        {"a balance of 40 for the away side", saldo, Wort(-40), true},
        {"a balance of 41 for the home side", saldo, Wort(41), false},
        {"a balance of 41 for the away side", saldo, Wort(-41), false},
        {"a balance of a thousand", saldo, Wort(1000), false},
        {"a home shot weight of sixteen million", gewichte, Wort(1 << 24), true},
        {"a home shot weight beyond it", gewichte, Wort((1 << 24) + 1), false},
        {"an away shot weight at the largest number", gewichte + 4, Wort(std::numeric_limits<std::int32_t>::max()),
         false},
        {"a damping divisor of two", faktoren, Wort(2.0f), true},
        {"a goals threshold of four", faktoren + 4, Wort(4.0f), true},
        {"a lead threshold of three and a half", faktoren + 8, Wort(3.5f), true},
        {"a damping divisor of none", faktoren, Wort(0.0f), false},
        {"a damping divisor near none", faktoren, Wort(1e-30f), false},
        {"a goals threshold of four and a half", faktoren + 4, Wort(4.5f), false},
        {"a lead threshold between the halves", faktoren + 8, Wort(2.25f), false},
        {"a strength ratio at its lower bound", verhaeltnis, Wort(SSpielKonstanten::m_fVerhaeltnisMin), true},
        {"a strength ratio at its upper bound", verhaeltnis, Wort(SSpielKonstanten::m_fVerhaeltnisMax), true},
        {"a strength ratio below its bounds", verhaeltnis, Wort(0.5f), false},
        {"a strength ratio far above its bounds", verhaeltnis, Wort(1e30f), false},
    };
    for (const auto& fall : faelle) {
        Bytes geaendert = satz;
        std::ranges::copy(fall.bytes, geaendert.begin() + static_cast<std::ptrdiff_t>(fall.stelle));
        EXPECT_EQ(LiesLiveSatz(geaendert, bericht), fall.gilt) << fall.fall;
    }
}

// A shoot-out starts from no kick, each side's takers listed at its first kick. A live match's record holds a shoot-out
// that has begun only in the shoot-out's phase or after the final whistle, with takers for every side that has players
// on its pitch, and a halted match only where the developer's option ends it in its next step; any other is refused,
// for no step would end the match. A shoot-out still new starts from none, whatever counts its record holds.
TEST_F(SpieleEinerWelt, AShootOutStartsFromNoKickAndARecordOfOneThatNoStepWouldEndIsRefused) {
    ASSERT_TRUE(KleineWelt().bereit);
    CSpielberechnungLogik engine;
    CSpielbericht* const bericht = SpielBisMinute30(engine);
    ASSERT_NE(bericht, nullptr);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    // Behind the planned sendings-off as in the record's table above; the minute stands 28 bytes before them, the
    // running minute 27, and the two lists of takers, each a count and its IDs, follow the shoot-out's goals.
    const std::size_t k = KartenminutenStelle(satz);
    const std::size_t phase = k + 11, neu = k + 47, schuesse = k + 48, tore = k + 72, listen = k + 80, minute = k - 28,
                      spielminute = k - 27;
    const std::array<std::int32_t, 2> spieler = {engine.GetDaten().m_setSpieler[0].front().m_iSpielerId,
                                                 engine.GetDaten().m_setSpieler[1].front().m_iSpielerId};
    const auto liste = [](std::vector<std::int32_t> ids) {
        Bytes bytes = Wort(static_cast<std::int32_t>(ids.size()));
        for (std::int32_t id : ids) {
            const Bytes wort = Wort(id);
            bytes.insert(bytes.end(), wort.begin(), wort.end());
        }
        return bytes;
    };
    const auto paar = [](std::int32_t a, std::int32_t b) {
        Bytes bytes = Wort(a), zweites = Wort(b);
        bytes.insert(bytes.end(), zweites.begin(), zweites.end());
        return bytes;
    };
    const std::int32_t kHalt = 0, kElfmeterschiessen = 14, kAbpfiff = 15;
    struct SFall {
        const char* fall;
        std::vector<std::pair<std::size_t, Bytes>> aenderungen;
        std::optional<Bytes> schuetzen;
        bool gilt;
    };
    Bytes beideListen = liste({spieler[0]}), heimListe = liste({spieler[0]});
    const Bytes gast = liste({spieler[1]}), leer = liste({});
    beideListen.insert(beideListen.end(), gast.begin(), gast.end());
    heimListe.insert(heimListe.end(), leer.begin(), leer.end());
    const SFall faelle[] = {
        {"a new shoot-out in its phase", {{phase, Wort(kElfmeterschiessen)}}, std::nullopt, true},
        {"a shoot-out under way, each side with a taker",
         {{phase, Wort(kElfmeterschiessen)}, {neu, {0}}},
         beideListen,
         true},
        {"a shoot-out decided, before the final whistle's work",
         {{phase, Wort(kAbpfiff)}, {neu, {0}}},
         beideListen,
         true},
        {"a shoot-out under way with no takers", {{phase, Wort(kElfmeterschiessen)}, {neu, {0}}}, std::nullopt, false},
        {"a shoot-out under way, the away side without takers",
         {{phase, Wort(kElfmeterschiessen)}, {neu, {0}}},
         heimListe,
         false},
        {"a shoot-out begun in the first half", {{neu, {0}}}, beideListen, false},
        {"a match halted without the developer's option",
         {{phase, Wort(kHalt)}, {minute, {46}}, {spielminute, {1}}},
         std::nullopt,
         false},
    };
    ASSERT_FALSE(GetEntwicklerOptionen().m_bGodmode);
    const auto geaendert = [&](const SFall& fall) {
        Bytes bytes = satz;
        for (const auto& [stelle, wert] : fall.aenderungen)
            std::ranges::copy(wert, bytes.begin() + static_cast<std::ptrdiff_t>(stelle));
        if (fall.schuetzen) {
            const auto ab = bytes.begin() + static_cast<std::ptrdiff_t>(listen);
            bytes.erase(ab, ab + 2 * sizeof(std::int32_t));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(listen), fall.schuetzen->begin(),
                         fall.schuetzen->end());
        }
        return bytes;
    };
    for (const SFall& fall : faelle) EXPECT_EQ(LiesLiveSatz(geaendert(fall), bericht), fall.gilt) << fall.fall;

    // A new shoot-out whose record says five kicks each, five and four scored, takes at least three kicks a side: a
    // count of its own it never had would have let the next two kicks decide it.
    const SFall neuMitZaehlern = {
        "", {{phase, Wort(kElfmeterschiessen)}, {schuesse, paar(5, 5)}, {tore, paar(5, 4)}}, std::nullopt, true};
    CSpielberechnungLogik weiter;
    ASSERT_TRUE(LiesLiveSatz(geaendert(neuMitZaehlern), bericht, &weiter));
    for (int schritt = 0; schritt < 100 && !weiter.Schritt(); ++schritt) weiter.SetPause(false);
    ASSERT_TRUE(weiter.IstBeendet());
    std::array<int, 2> kicks{};
    bericht->FuerJedes<CSpielElfmeter>(
        [&](const CSpielElfmeter& kick) { ++kicks[kick.m_iTeamId != bericht->GetTeam1Id()]; });
    EXPECT_GE(kicks[0], 3);
    EXPECT_GE(kicks[1], 3);
    EXPECT_TRUE(kicks[0] == kicks[1] || kicks[0] == kicks[1] + 1);
}

// A live match's record keeps each side's planned substitutions, at most as many as the match allows a side, and the
// earliest of their minutes, which every minute of the match asks first; a record that keeps more, or an earliest
// minute later than its plans, which would hold them back past their minutes, is refused.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordIsRefusedForMorePlannedChangesThanTheMatchAllowsOrAnEarliestMinuteBehindThem) {
    ASSERT_TRUE(KleineWelt().bereit);
    CSpielberechnungLogik engine;
    CSpielbericht* const bericht = SpielBisMinute30(engine);
    ASSERT_NE(bericht, nullptr);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    // Before the cap of the attack against the defence stand the two earliest minutes, and before them the plans: a
    // count and, for each plan, its side and minute.
    const std::size_t frueheste = KartenminutenStelle(satz) - 40;
    const auto zahl = [&satz](std::size_t stelle) {
        std::int32_t wert = 0;
        std::memcpy(&wert, satz.data() + stelle, sizeof wert);
        return wert;
    };
    std::size_t anzahl = 0;
    std::array<std::int32_t, 2> geplant{}, erste{1000, 1000};
    for (std::size_t n = 0; n < 64; ++n) {
        const std::size_t liste = frueheste - 8 * n;
        if (zahl(liste - 4) != static_cast<std::int32_t>(n)) continue;
        std::array<std::int32_t, 2> zaehler{}, minimum{1000, 1000};
        bool passt = true;
        for (std::size_t i = 0; i < n && passt; ++i) {
            const std::int32_t seite = zahl(liste + 8 * i), minute = zahl(liste + 8 * i + 4);
            passt = seite == 0 || seite == 1;
            if (passt) {
                ++zaehler[static_cast<std::size_t>(seite)];
                minimum[static_cast<std::size_t>(seite)] = std::min(minimum[static_cast<std::size_t>(seite)], minute);
            }
        }
        if (passt && minimum[0] == zahl(frueheste) && minimum[1] == zahl(frueheste + 4)) {
            anzahl = n;
            geplant = zaehler;
            erste = minimum;
            break;
        }
    }
    const int seite = geplant[0] > 0 ? 0 : 1;
    ASSERT_GT(geplant[static_cast<std::size_t>(seite)], 0);
    const std::size_t erlaubt = bericht->GetMaxWechsel();
    ASSERT_LE(static_cast<std::size_t>(geplant[static_cast<std::size_t>(seite)]), erlaubt);
    const std::size_t eigene = frueheste + 4 * static_cast<std::size_t>(seite);
    // The side's plans made up to `plaene` with changes in minute 95.
    const auto mitPlaenen = [&](std::size_t plaene) {
        Bytes bytes = satz;
        const std::size_t dazu = plaene - static_cast<std::size_t>(geplant[static_cast<std::size_t>(seite)]);
        Bytes neue;
        for (std::size_t i = 0; i < dazu; ++i)
            for (const std::int32_t wert : {seite, 95}) {
                const Bytes wort = Wort(wert);
                neue.insert(neue.end(), wort.begin(), wort.end());
            }
        std::ranges::copy(Wort(std::min(erste[static_cast<std::size_t>(seite)], 95)),
                          bytes.begin() + static_cast<std::ptrdiff_t>(eigene));
        std::ranges::copy(Wort(static_cast<std::int32_t>(anzahl + dazu)),
                          bytes.begin() + static_cast<std::ptrdiff_t>(frueheste - 8 * anzahl - 4));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(frueheste), neue.begin(), neue.end());
        return bytes;
    };
    EXPECT_TRUE(LiesLiveSatz(mitPlaenen(erlaubt), bericht)) << "as many changes as the match allows";
    EXPECT_FALSE(LiesLiveSatz(mitPlaenen(erlaubt + 1), bericht)) << "one change more";
    Bytes spaeter = satz;
    std::ranges::copy(Wort(std::int32_t{1000}), spaeter.begin() + static_cast<std::ptrdiff_t>(eigene));
    if (erste[static_cast<std::size_t>(seite)] != 1000) {
        EXPECT_FALSE(LiesLiveSatz(spaeter, bericht)) << "an earliest minute behind the plans";
    }
    Bytes frueher = satz;
    std::ranges::copy(Wort(std::int32_t{40}), frueher.begin() + static_cast<std::ptrdiff_t>(eigene));
    EXPECT_FALSE(LiesLiveSatz(frueher, bericht)) << "an earliest minute before the plans";
}

// A side's sending-off planned for revenge ends its minute when the minute comes, also when no card can be given
// because no hothead of the side is on the pitch: after the two sides' chances nothing more happens in it (no foul,
// card, caution, injury, change, offside trap or set piece). Only the chances may have left a missed penalty or an
// offside trap that failed.
TEST_F(SpieleEinerWelt, APlannedSendingOffEndsItsMinuteAlsoWhenNoHotheadIsOnThePitchToBeSentOff) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const auto hitzkopf = [](const CSpielberechnungLogik& engine, int seite) {
        return std::ranges::any_of(engine.GetDaten().m_setSpieler[seite], [](const SSpielerSpieldaten& s) {
            return s.m_pSpieler->HatEigenschaft(Eigenschaft::Hitzkopf);
        });
    };
    int geprueft = 0;
    for (const CSpielbericht* vorbild : GespielteSpiele(SpielTyp::Liga)) {
        if (geprueft > 0) break;
        CSpielbericht* bericht = FreundschaftsspielWie(*vorbild);
        auto engine = std::make_unique<CSpielberechnungLogik>();
        engine->Init(bericht, false);
        if (engine->IstBeendet() || (hitzkopf(*engine, 0) && hitzkopf(*engine, 1))) continue;
        SCOPED_TRACE(bericht->GetId());
        ASSERT_EQ(Kartenminuten(LiveSatz(*engine)), (std::array<std::int32_t, 2>{-1, -1}));
        while (engine->GetMinute() < 88 && !engine->IstBeendet()) {
            const int minute = engine->GetMinute(), seite = minute % 2;
            const bool planen = minute > 10 && !hitzkopf(*engine, seite);
            std::array<std::int32_t, 2> geplant{-1, -1};
            geplant[seite] = minute;
            if (planen) PlaneKartenminuten(engine, bericht, geplant);
            const std::size_t vorher = bericht->AlleEreignisse().size();
            engine->Schritt();
            engine->SetPause(false);
            if (!planen) continue;
            // A chance that ended the minute first leaves the plan for a minute that does not come again.
            if (Kartenminuten(LiveSatz(*engine))[seite] != -1) {
                PlaneKartenminuten(engine, bericht, {-1, -1});
                continue;
            }
            ++geprueft;
            bool strafstoss = false;
            for (std::size_t i = vorher; i < bericht->AlleEreignisse().size(); ++i) {
                const CSpielEreignis& ereignis = *bericht->AlleEreignisse()[i];
                strafstoss |= ereignis.m_eTyp == SpielEreignisse_e::Strafstoss;
                EXPECT_TRUE(ereignis.m_eTyp == SpielEreignisse_e::Abseitsfalle ||
                            ereignis.m_eTyp == SpielEreignisse_e::Strafstoss ||
                            (strafstoss && ereignis.m_eTyp == SpielEreignisse_e::Torchance))
                    << "minute " << minute << ": an event of kind " << int(ereignis.m_eTyp);
            }
        }
    }
    std::printf("%d minutes of a planned sending-off without a hothead\n", geprueft);
    EXPECT_GT(geprueft, 20);
    *GetRandom() = davor;
}

// The day's calculation in a savegame: the day is split once, each of its matches computed at once or live, and a
// followed match is named once; the next match to compute at once is at most one past the last, and each live match
// has its engine while they run and none before; the minute that the live matches' steps last announced is one that a
// match stands on, or none yet. A record that breaks one of these is refused; one that names a match that is not the
// day's is found out once the day's matches are known.
TEST_F(SpieleEinerWelt, TheDaysCalculationInASavegameNamesEachOfTheDaysMatchesOnceAndHasAnEngineForEachLiveOne) {
    ASSERT_TRUE(KleineWelt().bereit);
    ASSERT_GE(GetLogik()->GetSpielstandVersion(), VERSION_MIT_LIVESTAND);
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_GE(gespielt.size(), 3u);
    const std::int32_t a = gespielt[0]->GetId(), b = gespielt[1]->GetId(), c = gespielt[2]->GetId();
    using Ids = std::vector<std::int32_t>;
    enum : std::uint32_t {
        Start = 0,
        Sofort = 1,
        Live = 2,
        LiveEnde = 3,
        Aufteilen = 5
    };
    const struct {
        const char* fall;
        std::uint32_t zustand, naechstes;
        Ids sofort, live, verfolgt;
        std::uint32_t engines;
        bool gelesen;
        std::int32_t gesendet = -1;
    } faelle[] = {
        {"split, computing at once", Sofort, 1, {a, b}, {c}, {c}, 0, true},
        {"all computed at once", Sofort, 2, {a, b}, {c}, {c}, 0, true},
        {"after the live matches", LiveEnde, 2, {a, b}, {c}, {c}, 0, true},
        {"before the split", Aufteilen, 0, {}, {}, {c}, 0, true},
        {"a fresh calculation", Start, 0, {}, {}, {}, 0, true},
        {"a match twice at once", Sofort, 0, {a, a}, {c}, {c}, 0, false},
        {"a match at once and live", Sofort, 0, {a, b}, {b}, {c}, 0, false},
        {"a match followed twice", Sofort, 0, {a, b}, {c}, {c, c}, 0, false},
        {"no match of the world", Sofort, 0, {a, b}, {-5}, {c}, 0, false},
        {"a followed match that is none", Sofort, 0, {a, b}, {c}, {-5}, 0, false},
        {"split lists before the split", Aufteilen, 0, {a}, {}, {c}, 0, false},
        {"split lists at the start", Start, 0, {a}, {c}, {}, 0, false},
        {"the next match past the end", Sofort, 3, {a, b}, {c}, {c}, 0, false},
        {"live matches without engines", Live, 2, {a, b}, {c}, {c}, 0, false},
        {"an engine before the live matches", Sofort, 1, {a, b}, {c}, {c}, 1, false},
        {"a minute announced", Sofort, 1, {a, b}, {c}, {c}, 0, true, 62},
        {"the last minute that a match can stand on", Sofort, 1, {a, b}, {c}, {c}, 0, true, 255},
        {"a minute before the first", Sofort, 1, {a, b}, {c}, {c}, 0, false, -2},
        {"a minute past the last", Sofort, 1, {a, b}, {c}, {c}, 0, false, 256},
    };
    for (const auto& fall : faelle) {
        const Bytes satz = Geschrieben([&fall](CSpielstand* strom) {
            CSchreiber s(strom);
            Ids sofort = fall.sofort, live = fall.live, verfolgt = fall.verfolgt;
            std::uint32_t zustand = fall.zustand, naechstes = fall.naechstes;
            bool userSpielt = true, gemeldet = false;
            s(zustand, naechstes, sofort, live, verfolgt, userSpielt, gemeldet);
            s.Anzahl(fall.engines);
            std::int32_t gesendet = fall.gesendet;
            s(gesendet);
        });
        CDateistrom strom(satz);
        CLeser leser(&strom);
        CEreignisSpielberechnung berechnung;
        berechnung.Felder(leser);
        EXPECT_EQ(leser.Ok(), fall.gelesen) << fall.fall;
    }
    // Read whole, the calculation names only matches of the day.
    const Bytes satz = Geschrieben([&](CSpielstand* strom) {
        CSchreiber s(strom);
        Ids sofort{a, b}, live{c}, verfolgt{c};
        std::uint32_t zustand = Sofort, naechstes = 0;
        bool userSpielt = true, gemeldet = false;
        s(zustand, naechstes, sofort, live, verfolgt, userSpielt, gemeldet);
        s.Anzahl(0);
        std::int32_t gesendet = -1;
        s(gesendet);
    });
    CDateistrom strom(satz);
    CLeser leser(&strom);
    CEreignisSpielberechnung berechnung;
    berechnung.Felder(leser);
    ASSERT_TRUE(leser.Ok());
    EXPECT_TRUE(berechnung.NurSpieleVon({c, b, a}));
    EXPECT_FALSE(berechnung.NurSpieleVon({a, b})) << "a live match of another day";
    EXPECT_FALSE(berechnung.NurSpieleVon({b, c})) << "a match of another day at once";
}

// A live match's record stands for the match as its engine left it between two steps: no player stands on both
// pitches, though one who left his own squad while on the pitch, also for the opponent's, is on it; a side's kicks in a
// shoot-out are taken by its own players; and an engine plays on only while its report's result is open, as the step
// that ends a match (the final whistle, an abandonment, a side awarded the match) fixes the result. A record that
// breaks one of these is refused; a taker of the shoot-out whom a change has taken off is not.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordIsRefusedWherePlayersOfOtherTeamsPlayOrItsEndDisagreesWithItsReport) {
    ASSERT_TRUE(KleineWelt().bereit);
    // The matches below draw for the tests after this one as if they had not been played.
    const CRandom davor = *GetRandom();
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    // A friendly decided by penalties at once, stopped after the first kick of its shoot-out.
    const CSpielbericht* vorbild = nullptr;
    CSpielbericht* bericht = nullptr;
    auto engine = std::make_unique<CSpielberechnungLogik>();
    for (std::size_t i = 0; i < gespielt.size() && i < 100 && !vorbild; ++i) {
        bericht = FreundschaftsspielWie(*gespielt[i]);
        bericht->SetEntscheidungsmodus(Entscheidungsmodus::Elfmeterschiessen);
        engine = std::make_unique<CSpielberechnungLogik>();
        engine->Init(bericht, false);
        while (!engine->Schritt() && !bericht->IsElfmeterschiessen()) engine->SetPause(false);
        if (!engine->IstBeendet()) vorbild = gespielt[i];
    }
    ASSERT_TRUE(vorbild) << "no friendly went to penalties";
    // A refused record gives no player of the world the tendency that it names.
    CSpieler* const markiert = bericht->GetTeam(0)->Spieler().front();
    const auto liest = [markiert](const Bytes& satz, CSpielbericht* spiel) {
        const float tendenz = markiert->GetNotenTendenz();
        markiert->SetNotenTendenz(0.3f);
        const bool gelesen = LiesLiveSatz(satz, spiel);
        EXPECT_TRUE(gelesen || markiert->GetNotenTendenz() == 0.3f) << "a refused record set a tendency";
        markiert->SetNotenTendenz(tendenz);
        return gelesen;
    };
    const Bytes satz = LiveSatz(*engine);
    ASSERT_TRUE(liest(satz, bericht));

    // The home eleven comes first, ordered by the players' IDs: its count, then 25 bytes a player, his ID behind his
    // side. A player of another team takes the place of one whose neighbours keep the order.
    const auto& elf = engine->GetDaten().m_setSpieler[0];
    ASSERT_FALSE(elf.empty());
    const auto anStelle = [&elf](const std::vector<CSpieler*>& fremde) -> std::optional<std::pair<std::size_t, int>> {
        for (std::size_t k = 0; k < elf.size(); ++k)
            for (const CSpieler* fremder : fremde) {
                const int id = fremder->GetId();
                if ((k == 0 || elf[k - 1].m_iSpielerId < id) && (k + 1 == elf.size() || id < elf[k + 1].m_iSpielerId))
                    return std::pair(8 + 25 * k, id);
            }
        return std::nullopt;
    };
    const auto dritte = std::ranges::find_if(gespielt, [vorbild](const CSpielbericht* s) {
        return s->GetTeam1Id() != vorbild->GetTeam1Id() && s->GetTeam1Id() != vorbild->GetTeam2Id();
    });
    ASSERT_NE(dritte, gespielt.end());
    std::vector<CSpieler*> gastelf;
    for (const SSpielerSpieldaten& s : engine->GetDaten().m_setSpieler[1]) gastelf.push_back(s.m_pSpieler);
    const auto gast = anStelle(gastelf);
    const auto dritter = anStelle((*dritte)->GetTeam1()->Spieler());
    ASSERT_TRUE(gast && dritter);

    // The home side's takers stand in the record behind their count, after the home eleven's own entries and before
    // the away side's takers: the last run of the home eleven's IDs behind their count.
    std::optional<std::size_t> schuetzenStelle;
    for (std::size_t stelle = satz.size() - 4; stelle-- > 0 && !schuetzenStelle;) {
        std::int32_t anzahl = 0;
        std::memcpy(&anzahl, satz.data() + stelle, 4);
        if (anzahl != static_cast<std::int32_t>(elf.size()) || stelle + 4 + 4 * elf.size() > satz.size()) continue;
        std::vector<int> ids(elf.size());
        std::memcpy(ids.data(), satz.data() + stelle + 4, 4 * elf.size());
        if (std::ranges::all_of(ids, [&engine](int id) {
                const SSpielerSpieldaten* s = engine->FindeSpielerSpieldaten(id);
                return s && s->m_iSeite == 0;
            }))
            schuetzenStelle = stelle + 4;
    }
    ASSERT_TRUE(schuetzenStelle) << "the home side's takers";
    const CSpieler* ersatz = nullptr;
    for (const CSpieler* s : bericht->GetTeam(0)->Spieler())
        if (!engine->FindeSpielerSpieldaten(s->GetId())) ersatz = s;
    ASSERT_TRUE(ersatz);

    const struct {
        const char* fall;
        std::size_t stelle;
        std::int32_t id;
        bool gelesen;
    } faelle[] = {
        {"a player of the away eleven in the home eleven", gast->first, gast->second, false},
        // As one of the home eleven who has since moved to a third club: the record cannot tell him from one who
        // never stood on that pitch.
        {"a player of a third team in the home eleven", dritter->first, dritter->second, true},
        {"an away player among the home side's takers", *schuetzenStelle,
         engine->GetDaten().m_setSpieler[1].front().m_iSpielerId, false},
        {"a home taker whom a change has taken off", *schuetzenStelle, ersatz->GetId(), true},
    };
    for (const auto& fall : faelle) {
        Bytes falsch = satz;
        std::ranges::copy(Wort(fall.id), falsch.begin() + static_cast<std::ptrdiff_t>(fall.stelle));
        EXPECT_EQ(liest(falsch, bericht), fall.gelesen) << fall.fall;
    }

    // A player of the home eleven who leaves the squad while he is on the pitch, released or transferred to the away
    // side or to a third club, is on it until the side is next evaluated: a game saved then loads.
    {
        CTeam* const heim = bericht->GetTeam(0);
        CSpieler* const gegangen = Finde<CSpieler>(elf.front().m_iSpielerId);
        ASSERT_TRUE(gegangen && heim->EnthaeltSpieler(gegangen->GetId()));
        CTeam* const gastteam = bericht->GetTeam(1);
        CTeam* const drittteam = (*dritte)->GetTeam1();
        for (CTeam* const zu : {static_cast<CTeam*>(nullptr), gastteam, drittteam}) {
            SCOPED_TRACE(!zu ? "released" : zu == gastteam ? "transferred to the away side" : "to a third club");
            heim->RemoveSpieler(gegangen, true);
            if (zu) zu->AddSpieler(gegangen, true);
            // His grade tendency goes on with him as with the rest of the eleven.
            const float tendenz = gegangen->GetNotenTendenz();
            gegangen->SetNotenTendenz(0.25f);
            const Bytes danach = LiveSatz(*engine);
            gegangen->SetNotenTendenz(0);
            CSpielberechnungLogik gelesen;
            EXPECT_TRUE(LiesLiveSatz(danach, bericht, &gelesen));
            EXPECT_EQ(LiveSatz(gelesen), danach);
            const SSpielerSpieldaten* const gelesenerSpieler = gelesen.FindeSpielerSpieldaten(gegangen->GetId());
            EXPECT_TRUE(gelesenerSpieler && gelesenerSpieler->m_iSeite == 0);
            EXPECT_EQ(gegangen->GetNotenTendenz(), 0.25f);
            gegangen->SetNotenTendenz(tendenz);
            if (zu) zu->RemoveSpieler(gegangen, true);
            heim->AddSpieler(gegangen, true);
        }
    }

    // The same record read for friendlies of the same teams: one whose result is open, one awarded to a side, one
    // whose result is fixed.
    CSpielbericht* offen = FreundschaftsspielWie(*vorbild);
    CSpielbericht* gewertet = FreundschaftsspielWie(*vorbild);
    gewertet->WerteKampflos(true);
    CSpielbericht* fest = FreundschaftsspielWie(*vorbild);
    fest->ErgebnisFestschreiben(true);
    EXPECT_TRUE(liest(satz, offen));
    EXPECT_FALSE(liest(satz, gewertet)) << "an engine that plays on for a match awarded to a side";
    EXPECT_FALSE(liest(satz, fest)) << "an engine that plays on for a match whose result is fixed";
    // Played to the final whistle, the engine's record is read only for a match whose result is fixed.
    while (!engine->Schritt()) engine->SetPause(false);
    const Bytes ende = LiveSatz(*engine);
    EXPECT_TRUE(liest(ende, bericht));
    EXPECT_TRUE(liest(ende, fest));
    EXPECT_FALSE(liest(ende, offen)) << "an engine that is over for a match whose result is open";
    *GetRandom() = davor;
}

namespace {

/// The manager of the home team of the first league match played, who takes its club when first asked for; null when
/// he could not.
CUser* ManagerDesErstenHeimteams() {
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    CVerein* const verein = gespielt.empty() ? nullptr : gespielt.front()->GetTeam1()->GetVereinObjekt();
    if (!verein) return nullptr;
    if (!verein->GetUserObjekt()) {
        spielstart_user start;
        start.Init(verein->GetLand()->GetTyp(), NSpielkern_dll::SchwierigkeitTyp::Normal, verein->GetId());
        start.m_iVereinsId = verein->GetId();
        std::u16string(u"Elf").copy(start.m_wszNachname, 3);
        start.m_bTrainingsassistent = start.m_bTaktikassistent = start.m_bAufstellungsassistent = true;
        GetLogik()->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    }
    CUser* const user = verein->GetUserObjekt();
    return user && gespielt.front()->GetTeam1()->GetTeamTyp() == TeamTyp::UserProfis ? user : nullptr;
}

} // namespace

// A live match's record holds a manager's tactic as it stood at the kick-off, which his team takes up again after the
// final whistle: read in full, the record gives it to him; refused, even by its last check, it leaves his tactic as
// it was.
TEST_F(SpieleEinerWelt, ALiveMatchsRecordRefusedLeavesTheManagersTacticAsItWas) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    CUser* const user = ManagerDesErstenHeimteams();
    ASSERT_TRUE(user);
    const CSpielbericht& vorbild = *GespielteSpiele(SpielTyp::Liga).front();
    CSpielbericht* bericht = FreundschaftsspielWie(vorbild);
    CSpielberechnungLogik engine;
    engine.Init(bericht, false);
    while (engine.GetMinute() < 30 && !engine.Schritt()) engine.SetPause(false);
    ASSERT_FALSE(engine.IstBeendet());
    const Bytes satz = LiveSatz(engine);
    CTaktik& taktik = *bericht->GetTeam(0)->GetUserBestandteile()->GetTaktik();
    const int anpfiff = taktik.m_iEinsatz;
    // An engine that plays on is refused for a match whose result is fixed, the record's last check.
    CSpielbericht* fest = FreundschaftsspielWie(vorbild);
    fest->ErgebnisFestschreiben(true);
    taktik.m_iEinsatz = anpfiff + 1;
    EXPECT_FALSE(LiesLiveSatz(satz, fest));
    EXPECT_EQ(taktik.m_iEinsatz, anpfiff + 1) << "a refused record changed the manager's tactic";
    EXPECT_TRUE(LiesLiveSatz(satz, bericht));
    EXPECT_EQ(taktik.m_iEinsatz, anpfiff) << "the tactic of the kick-off";
    *GetRandom() = davor;
}

// A manager's list of penalty takers is his front end's to write, with any IDs: in a shoot-out his side's kicks are
// taken by the players of the list who stand on his side's pitch, never by an opponent the list names.
TEST_F(SpieleEinerWelt, AManagersPenaltyTakersKickInAShootOutOnlyForTheSideTheyPlayFor) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    CUser* const user = ManagerDesErstenHeimteams();
    ASSERT_TRUE(user);
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    CTeam* const heim = gespielt.front()->GetTeam1();

    // Friendlies of the same pairing, each with draws of its own, until one goes to penalties.
    int kicks = 0;
    for (int versuch = 0; versuch < 40 && kicks == 0; ++versuch) {
        CSpielbericht* bericht = FreundschaftsspielWie(*gespielt.front());
        bericht->SetEntscheidungsmodus(Entscheidungsmodus::Elfmeterschiessen);
        // His list names the opponent's eleven first, then one of his own.
        std::vector<int>& liste = user->m_aStandardsituationen[Zahl(StandardArt::Elfmeter)].m_viSchuetzen;
        liste.clear();
        for (const CSpieler* s : bericht->GetTeam(1)->GetAufstellungObjekt()->StartelfSpieler())
            liste.push_back(s->GetId());
        liste.push_back(heim->GetAufstellungObjekt()->StartelfSpieler().back()->GetId());
        CSpielberechnungLogik engine;
        engine.BerechneKomplett(bericht);
        bericht->FuerJedes<CSpielElfmeter>([&](const CSpielElfmeter& kick) {
            if (kick.m_iTeamId != heim->GetId()) return;
            ++kicks;
            EXPECT_TRUE(heim->EnthaeltSpieler(kick.m_iSchuetzeId)) << "a kick of player " << kick.m_iSchuetzeId;
        });
    }
    EXPECT_GT(kicks, 0) << "no friendly of his team went to penalties";
    *GetRandom() = davor;
}

// A change is made for the side whose pitch the outgoing player leaves, and brings on only a player of that side, from
// its bench or its squad. A substitute released or transferred since the kick-off, a substitute of the opponent, or
// a change that names nobody changes no eleven and records no change for either side; a substitute of the side comes
// on as before. The same holds for the match read back from a savegame made at that moment.
TEST_F(SpieleEinerWelt, AChangeBringsOnOnlyAPlayerOfTheSideWhosePitchTheOutgoingPlayerLeaves) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(gespielt.empty());
    enum class Vorher {
        Nichts,
        Entlassen,
        ZumGegner
    };
    const struct {
        const char* fall;
        Vorher vorher;
        bool rausVomPlatz;
        int reinVon; // the side of whose bench the incoming player is; -1 for nobody
        int seite;   // the side that the change is made for; -1 for none
    } faelle[] = {
        {"a home substitute for a home player", Vorher::Nichts, true, 0, 0},
        {"a home substitute released since the kick-off", Vorher::Entlassen, true, 0, -1},
        {"a home substitute transferred to the away squad since the kick-off", Vorher::ZumGegner, true, 0, -1},
        {"an away substitute for a home player", Vorher::Nichts, true, 1, -1},
        {"nobody for nobody", Vorher::Nichts, false, -1, -1},
    };
    for (const auto& fall : faelle)
        for (const bool geladen : {false, true}) {
            SCOPED_TRACE(std::string(fall.fall) + (geladen ? ", after a load" : ""));
            CSpielbericht* bericht = FreundschaftsspielWie(*gespielt.front());
            CTeam* const heim = bericht->GetTeam(0);
            CTeam* const gast = bericht->GetTeam(1);
            CSpielberechnungLogik engine;
            engine.Init(bericht, false);
            ASSERT_FALSE(engine.IstBeendet());
            const std::array<CAufstellung, 2> aufgestellt{*heim->GetAufstellungObjekt(), *gast->GetAufstellungObjekt()};
            const int raus = fall.rausVomPlatz ? engine.GetDaten().m_setSpieler[0].back().m_iSpielerId : -1;
            CSpieler* const rein = fall.reinVon == -1
                                       ? nullptr
                                       : bericht->GetTeam(fall.reinVon)->GetAufstellungObjekt()->BankSpieler().back();
            ASSERT_TRUE(fall.reinVon == -1 || rein);
            const int reinId = rein ? rein->GetId() : -1;
            if (fall.vorher != Vorher::Nichts) heim->RemoveSpieler(rein, true);
            if (fall.vorher == Vorher::ZumGegner) gast->AddSpieler(rein, true);
            const std::array<std::array<int, IAufstellung::kElf>, 2> elfen{heim->GetAufstellungObjekt()->Startelf(),
                                                                           gast->GetAufstellungObjekt()->Startelf()};
            CSpielberechnungLogik gelesen;
            if (geladen) {
                ASSERT_TRUE(LiesLiveSatz(LiveSatz(engine), bericht, &gelesen));
            }

            EXPECT_EQ((geladen ? gelesen : engine)
                          .FuehreWechselAus(WechselGrund_e::Angeordnet, raus, reinId, fall.rausVomPlatz ? -1 : 3),
                      fall.seite);
            EXPECT_EQ(bericht->GetAnzahlWechsel(-1, -1, false), fall.seite == -1 ? 0 : 1);
            for (int seite : {0, 1}) {
                const CAufstellung& aufstellung = *bericht->GetTeam(seite)->GetAufstellungObjekt();
                EXPECT_EQ(aufstellung.IstInStartelf(reinId), reinId != -1 && seite == fall.seite) << "side " << seite;
                if (seite != fall.seite) {
                    EXPECT_EQ(aufstellung.Startelf(), elfen[seite]) << "side " << seite;
                }
            }

            if (fall.vorher == Vorher::ZumGegner) gast->RemoveSpieler(rein, true);
            if (fall.vorher != Vorher::Nichts) heim->AddSpieler(rein, true);
            *heim->GetAufstellungObjekt() = aufgestellt[0];
            *gast->GetAufstellungObjekt() = aufgestellt[1];
        }
    *GetRandom() = davor;
}

namespace {

/// A friendly of the teams of a played league match, played to the final whistle, and the team of a third club.
struct SAbgepfiffen {
    CSpielbericht* bericht = nullptr;
    CTeam* dritter = nullptr;
};
SAbgepfiffen Abgepfiffen() {
    const std::vector<const CSpielbericht*> gespielt = GespielteSpiele(SpielTyp::Liga);
    if (gespielt.empty()) return {};
    CSpielbericht* bericht = FreundschaftsspielWie(*gespielt.front());
    CSpielberechnungLogik engine;
    engine.BerechneKomplett(bericht);
    const auto dritte = std::ranges::find_if(gespielt, [bericht](const CSpielbericht* s) {
        return s->GetTeam1Id() != bericht->GetTeam1Id() && s->GetTeam1Id() != bericht->GetTeam2Id();
    });
    return {bericht, dritte == gespielt.end() ? nullptr : (*dritte)->GetTeam1()};
}

} // namespace

// What the final whistle does to a player is done to him for the side he played for: a home player who has left the
// home squad during the match (released, transferred to the away side or to a third club) counts for the home side in
// the match's statistics, loses freshness and changes form by his rating, and has his appearance entered, as he would
// had he stayed; the away side does not count him as one of its squad who did not play.
TEST_F(SpieleEinerWelt, AfterTheFinalWhistleAPlayerCountsForTheSideHePlayedForThoughHeHasLeftItsSquad) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const SAbgepfiffen spiel = Abgepfiffen();
    ASSERT_TRUE(spiel.bericht && spiel.dritter);
    CSpielbericht* const bericht = spiel.bericht;
    CTeam* const heim = bericht->GetTeam(0);
    CTeam* const gast = bericht->GetTeam(1);
    CTeam* const dritter = spiel.dritter;
    // The last of the home squad who played and was rated: every walk of the squad meets him where it would have.
    CSpieler* spieler = nullptr;
    for (CSpieler* s : heim->Spieler())
        if (bericht->GetNote(s->GetId()) != -1 && Enthaelt(bericht->EingesetzteSpieler(0), s->GetId())) spieler = s;
    ASSERT_TRUE(spieler);

    CSpielberechnungData daten;
    daten.m_pSpielbericht = bericht;
    daten.m_aTeam[0].m_pTeam = heim;
    daten.m_aTeam[1].m_pTeam = gast;
    const CRandom start = *GetRandom();
    const int frische = spieler->GetFrische(), form = spieler->GetForm();
    // The match's statistics, his freshness and form after it, and the next draw; then the appearance entered.
    const auto nachDemSpiel = [&] {
        *GetRandom() = start;
        spieler->SetFrische(frische);
        spieler->SetForm(form);
        CStatistikFaker::Faken(daten);
        CNachbereitung::Nachbereiten(*bericht, daten);
        const auto danach =
            std::tuple(bericht->GetQuote1Team1(), spieler->GetFrische(), spieler->GetForm(), GetRandom()->Rand());
        const std::array<std::uint8_t, 32> einsaetze = spieler->GetEinsaetze();
        SpielberichtAuswerten(bericht);
        EXPECT_EQ(spieler->GetEinsaetze()[0], CSpieler::kEingesetzt) << "his newest appearance";
        EXPECT_TRUE(std::equal(einsaetze.begin(), einsaetze.end() - 1, spieler->GetEinsaetze().begin() + 1))
            << "one appearance entered";
        return danach;
    };
    const auto geblieben = nachDemSpiel();

    const struct {
        const char* fall;
        CTeam* zu;
    } faelle[] = {
        {"released", nullptr},
        {"transferred to the away side", gast},
        {"transferred to a third club", dritter},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        heim->RemoveSpieler(spieler, true);
        if (fall.zu) fall.zu->AddSpieler(spieler, true);
        EXPECT_EQ(nachDemSpiel(), geblieben);
        if (fall.zu) fall.zu->RemoveSpieler(spieler, true);
        heim->AddSpieler(spieler, true);
    }
    *GetRandom() = davor;
}

// Possession and the share of headers won are 50 + trunc(d + e + 0.5), d the difference between the sides' average
// skills in tenths: where the averages lie exactly half a point apart (a skill sum of 95 against 40 over eleven, or 99
// against 44), d is 0.5 and the share 51 + e, whatever the noise e of the draw.
TEST_F(SpieleEinerWelt, PossessionAndHeadersWonGoByTheExactDifferenceOfTheSidesAverageSkills) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const SAbgepfiffen spiel = Abgepfiffen();
    ASSERT_TRUE(spiel.bericht);
    CSpielbericht* const bericht = spiel.bericht;
    CSpielberechnungData daten;
    daten.m_pSpielbericht = bericht;
    const int vorsprung = bericht->GetTore(0) - bericht->GetTore(1);

    // The skills that a case sets, the value of each line-up entry by side and its place among the side's field
    // players (the goalkeeper's is -1), the draw's modulus and the sign of its noise.
    const struct {
        const char* fall;
        std::vector<int> faehigkeiten;
        int (*wert)(int seite, int feldplatz);
        std::uint32_t modul;
        int vorzeichen;
        int (*anteil)(const CSpielberechnungData& daten);
    } faelle[] = {
        {"possession",
         {Faehigkeit::Zweikampf, Faehigkeit::Technik},
         [](int seite, int feldplatz) { return seite == 1      ? 4
                                               : feldplatz < 5 ? 10
                                                               : 9; },
         7,
         vorsprung > 0 ? 1 : -1,
         [](const CSpielberechnungData& d) {
             CStatistikFaker::BerechneBallbesitz(d);
             return int(d.m_pSpielbericht->GetBallbesitz(0));
         }},
        {"headers won",
         {Faehigkeit::Kopfball},
         [](int seite, int) { return seite == 1 ? 4 : 9; },
         vorsprung != 0 ? 11u : 5u,
         vorsprung < 0 ? -1 : 1,
         CStatistikFaker::BerechneKopfballquote},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        std::vector<std::tuple<CSpieler*, int, int>> vorher;
        for (int seite : {0, 1}) {
            ASSERT_EQ(bericht->GetAnzahlAufstellung(seite), 11);
            int feldplatz = 0, torhueter = 0;
            for (int i = 0; i < 11; ++i) {
                CSpieler* s = bericht->GetAufstellungsspielerObjekt(seite, i);
                ASSERT_TRUE(s);
                torhueter += s->IstTorwart();
                const int wert = fall.wert(seite, s->IstTorwart() ? -1 : feldplatz++);
                for (int f : fall.faehigkeiten) {
                    vorher.emplace_back(s, f, s->GetFaehigkeit(f));
                    s->SetFaehigkeit(f, wert, false);
                    ASSERT_EQ(s->GetFaehigkeit(f), wert);
                }
            }
            ASSERT_EQ(torhueter, 1) << "side " << seite;
        }
        bool halbeOhneRauschen = false;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            GetRandom()->Seed(seed);
            CRandom naechster = *GetRandom();
            const int rauschen = int(naechster.Rand() % fall.modul) - 2;
            halbeOhneRauschen |= rauschen == 0;
            EXPECT_EQ(fall.anteil(daten), 51 + fall.vorzeichen * rauschen) << "noise " << rauschen;
        }
        EXPECT_TRUE(halbeOhneRauschen);
        for (const auto& [s, f, wert] : vorher) s->SetFaehigkeit(f, wert, false);
    }
    *GetRandom() = davor;
}

// A group's share of headers won gives each player trunc(w / avg x T/3 + 0.5) + trunc(2T/3 + 0.5), avg the group's
// mean weight, then one up for each of the first 4n draws that picks him (the (r % n)-th in ID order) and one down for
// each of the next 4n; nobody ends above 90.
TEST_F(SpieleEinerWelt, AGroupsShareOfHeadersWonGoesByTheExactShareOfEachWeight) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const SAbgepfiffen spiel = Abgepfiffen();
    ASSERT_TRUE(spiel.bericht);
    CSpielbericht* const bericht = spiel.bericht;
    std::vector<int> ids = bericht->EingesetzteSpieler(0);
    ASSERT_GE(ids.size(), 3u);
    std::sort(ids.begin(), ids.end());
    const struct {
        const char* fall;
        std::vector<int> gewichte;
        int ziel;
        std::vector<int> anteile; ///< Before the draws, by ID.
        bool gedeckelt;
    } faelle[] = {
        // 7/10 x 15 = 10.5 and 13/10 x 15 = 19.5, each rounded up; 2 x 45/3 = 30.
        {"a share of a whole and a half", {7, 13}, 45, {11 + 30, 20 + 30}, false},
        {"shares below and above a half", {10, 12, 14}, 50, {14 + 33, 17 + 33, 19 + 33}, false},
        {"weights of nought share alike", {0, 0}, 45, {15 + 30, 15 + 30}, false},
        // 95/3 + 0.5 and 190/3 + 0.5: 95, above the top.
        {"one player above 90", {10}, 95, {32 + 63}, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        std::vector<std::pair<int, int>> gruppe;
        // Given in falling ID order: the shares go by ID all the same.
        for (std::size_t i = fall.gewichte.size(); i-- > 0;) gruppe.emplace_back(ids[i], fall.gewichte[i]);
        const int n = static_cast<int>(gruppe.size());
        GetRandom()->Seed(7);
        CRandom wuerfe = *GetRandom();
        std::vector<int> erwartet = fall.anteile;
        for (int i = 0; i < 8 * n; ++i) erwartet[wuerfe.Rand() % static_cast<std::uint32_t>(n)] += i < 4 * n ? 1 : -1;
        CStatistikFaker::VerteileProzente(*bericht, gruppe, fall.ziel);
        std::map<int, int> zaehler;
        bericht->GetSpielerZaehler(CSpielbericht::KOPFBALLQUOTE, zaehler);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(zaehler[ids[static_cast<std::size_t>(i)]],
                      fall.gedeckelt ? 90 : erwartet[static_cast<std::size_t>(i)])
                << "player " << i;
    }
    *GetRandom() = davor;
}

// The stadium's fill at kick-off is a hundred times the report's home and away crowds over the capacity, in whole
// numbers: crowds as large as the report's three bytes hold give that quotient, not a product that wrapped.
TEST_F(SpieleEinerWelt, TheStadiumsFillAtKickOffIsAHundredTimesTheCrowdsOverTheCapacity) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const SAbgepfiffen spiel = Abgepfiffen();
    ASSERT_TRUE(spiel.bericht);
    CSpielbericht* const bericht = spiel.bericht;
    ASSERT_TRUE(bericht->GetVerein1());
    bericht->SetStadionId(bericht->GetVerein1()->GetStadionId());
    const CStadion* stadion = bericht->GetStadionObjekt();
    ASSERT_TRUE(stadion);
    const std::int64_t plaetze = stadion->GetKapazitaet(true);
    ASSERT_GT(plaetze, 1);
    for (const int zuschauer : {30000, 0xFFFFFF}) {
        SCOPED_TRACE(zuschauer);
        bericht->SetZuschauer5(zuschauer);
        bericht->SetZuschauer6(zuschauer);
        CSpielberechnungData daten;
        daten.BereiteMannschaftenVor(bericht);
        EXPECT_EQ(daten.m_iAuslastung, 2 * std::int64_t{zuschauer} * 100 / plaetze);
    }
    *GetRandom() = davor;
}

// The eleven of a matchday names each player with the team he played for: one who has left its squad since the match
// (released, transferred to the other side or to a third club) stands in it with that team, and counts towards its
// three players at the most, as he would had he stayed.
TEST_F(SpieleEinerWelt, TheElevenOfAMatchdayNamesAPlayerWithTheTeamHePlayedForThoughHeHasLeftIt) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    const SAbgepfiffen spiel = Abgepfiffen();
    ASSERT_TRUE(spiel.bericht && spiel.dritter);
    CSpielbericht* const bericht = spiel.bericht;
    CTeam* const heim = bericht->GetTeam(0);
    CTeam* const gast = bericht->GetTeam(1);
    const CRandom start = *GetRandom();
    const auto elf = [&] {
        *GetRandom() = start;
        SElfDesSpieltags gewaehlt;
        CStatistikLigaSaison::BildeElfDesSpieltags(gewaehlt, {bericht});
        std::vector<std::pair<int, int>> plaetze;
        for (const SElfPosition& platz : gewaehlt) plaetze.emplace_back(int(platz.Spieler), platz.TeamId);
        return plaetze;
    };
    const auto geblieben = elf();
    const auto gewaehlt = std::ranges::find_if(
        geblieben, [heim](const auto& platz) { return platz.first != -1 && platz.second == heim->GetId(); });
    ASSERT_NE(gewaehlt, geblieben.end()) << "no home player in the eleven";
    CSpieler* const spieler = Finde<CSpieler>(gewaehlt->first);
    ASSERT_TRUE(spieler && heim->EnthaeltSpieler(spieler->GetId()));
    for (CTeam* const zu : {static_cast<CTeam*>(nullptr), gast, spiel.dritter}) {
        SCOPED_TRACE(!zu ? "released" : zu == gast ? "transferred to the away side" : "to a third club");
        heim->RemoveSpieler(spieler, true);
        if (zu) zu->AddSpieler(spieler, true);
        EXPECT_EQ(elf(), geblieben);
        if (zu) zu->RemoveSpieler(spieler, true);
        heim->AddSpieler(spieler, true);
    }
    *GetRandom() = davor;
}

// A team's list of grades averages every graded league match, also where a savegame brings more of them than the
// entry's counts hold: the counts stop at their top instead of wrapping to nought.
TEST_F(SpieleEinerWelt, TheGradeListAveragesMoreGradedMatchesThanItsCountsHold) {
    ASSERT_TRUE(KleineWelt().bereit);
    const auto ligaspiele = GespielteSpiele(SpielTyp::Liga);
    ASSERT_FALSE(ligaspiele.empty());
    const CSpielbericht& vorbild = *ligaspiele.front();
    const CTeam* team = vorbild.GetTeam(0);
    ASSERT_TRUE(team);
    const auto* saison = FindeStatistik<CStatistikTeamSaison>(team->GetId());
    ASSERT_TRUE(saison);
    const auto eintrag = [&](int spielerId) {
        std::vector<SNotenEintrag> liste;
        saison->GetNotenliste(liste);
        const auto gefunden =
            std::ranges::find_if(liste, [&](const auto& e) { return e.Spieler->GetId() == spielerId; });
        return gefunden == liste.end() ? SNotenEintrag{} : *gefunden;
    };
    const auto benotet = std::ranges::find_if(vorbild.GetAufstellung(0), [&](const auto& platz) {
        return vorbild.GetNote(platz.m_iSpielerId) != -1 && team->EnthaeltSpieler(platz.m_iSpielerId);
    });
    ASSERT_NE(benotet, vorbild.GetAufstellung(0).end());
    const int spielerId = benotet->m_iSpielerId, note = vorbild.GetNote(spielerId);
    const SNotenEintrag vorher = eintrag(spielerId);
    ASSERT_GT(vorher.BenoteteSpiele, 0);

    // Copies of the match, as a savegame may hold them.
    constexpr int kKopien = 300;
    const Bytes bytes = Gespeichert(const_cast<CSpielbericht&>(vorbild));
    std::vector<int> kopien;
    for (int i = 0; i < kKopien; ++i) {
        auto kopie = std::make_unique<CSpielbericht>();
        CLesestrom strom(bytes);
        kopie->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        kopie->SetId(1900000000 + i);
        CSpielbericht* eingefuegt = GetSpielberichte().Insert(std::move(kopie));
        GetSpielberichte().IndexTeams(eingefuegt, CPackedData::HEIM | CPackedData::GAST);
        kopien.push_back(eingefuegt->GetId());
    }
    const SNotenEintrag nachher = eintrag(spielerId);
    for (const int id : kopien) GetSpielberichte().RemoveSpielbericht(id);

    const int spiele = vorher.BenoteteSpiele + kKopien, summe = vorher.Summe + kKopien * note;
    EXPECT_EQ(nachher.Schnitt, summe / spiele);
    EXPECT_EQ(std::tuple(int{nachher.Spiele}, int{nachher.BenoteteSpiele}, int{nachher.Summe}),
              std::tuple(255, 255, std::min(summe, 65535)));
    EXPECT_EQ(nachher.Letzte, note);
}

// The eleven of a matchday seats its players by their team part: a graded player of no part, or of a part the game
// never gives that a savegame brings, has no place in it.
TEST_F(SpieleEinerWelt, AGradedPlayerOfNoTeamPartHasNoPlaceInTheElevenOfTheMatchday) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    CSpielbericht* const bericht = Abgepfiffen().bericht;
    ASSERT_TRUE(bericht);
    const CRandom start = *GetRandom();
    const auto elf = [&] {
        *GetRandom() = start;
        SElfDesSpieltags gewaehlt;
        CStatistikLigaSaison::BildeElfDesSpieltags(gewaehlt, {bericht});
        std::vector<int> ids;
        for (const SElfPosition& platz : gewaehlt) ids.push_back(int(platz.Spieler));
        return ids;
    };
    // Two field players of the eleven: a goalkeeper's kept strength would go with his part.
    std::vector<CSpieler*> feldspieler;
    for (const int id : elf())
        if (CSpieler* s = id == -1 ? nullptr : Finde<CSpieler>(id); s && !s->IstTorwart()) feldspieler.push_back(s);
    ASSERT_GE(feldspieler.size(), 2u);
    const std::array<std::pair<CSpieler*, MannschaftsteilTyp>, 2> geaendert{
        {{feldspieler[0], MannschaftsteilTyp::Keiner}, {feldspieler[1], static_cast<MannschaftsteilTyp>(200)}}};
    std::vector<MannschaftsteilTyp> vorher;
    for (const auto& [s, teil] : geaendert) {
        vorher.push_back(s->GetMannschaftsteil());
        s->SetMannschaftsteil(teil);
    }
    std::vector<int> ohne;
    EXPECT_NO_THROW(ohne = elf());
    for (const auto& [s, teil] : geaendert) EXPECT_FALSE(Enthaelt(ohne, s->GetId())) << Zahl(teil);
    for (std::size_t i = 0; i < geaendert.size(); ++i) geaendert[i].first->SetMannschaftsteil(vorher[i]);
    *GetRandom() = davor;
}

namespace {

/// A league match like the one given, in which the home side's last player of the line-up is sent off.
CSpielbericht* LigaspielMitPlatzverweis(const CSpielbericht& vorbild, CSpieler*& spieler) {
    CSpielbericht* bericht = FreundschaftsspielWie(vorbild);
    bericht->SetArt(SpielTyp::Liga);
    bericht->SetWettbewerbId(vorbild.GetWettbewerbId());
    spieler = Finde<CSpieler>(bericht->GetAufstellung(0).back().m_iSpielerId);
    if (!spieler) return bericht;
    CSpielerKarte karte;
    karte.m_iTeamId = bericht->GetTeam(0)->GetId();
    karte.m_iSpielerId = spieler->GetId();
    karte.KarteTyp(KartenTyp::Rot);
    bericht->SetMinute(60);
    bericht->AddEreignis(&karte);
    bericht->SetMinute(90);
    bericht->ErgebnisFestschreiben(true);
    return bericht;
}

} // namespace

// A player sent off in a league match is entered in the season statistics of the manager of the side he was sent off
// for, also when he has left its squad since.
TEST_F(SpieleEinerWelt, ASendingOffIsEnteredForTheManagerOfTheSideThePlayerWasSentOffFor) {
    ASSERT_TRUE(KleineWelt().bereit);
    CUser* const user = ManagerDesErstenHeimteams();
    ASSERT_TRUE(user);
    const CSpielbericht& vorbild = *GespielteSpiele(SpielTyp::Liga).front();
    ASSERT_TRUE(Finde<CLiga>(vorbild.GetWettbewerbId()));
    const auto eintraege = [&user] {
        std::vector<SSperreEintrag> liste;
        if (const auto* statistik = FindeStatistik<CStatistikUserSaison>(user->GetId()))
            statistik->GetSperreEintraege(liste);
        return liste.size();
    };
    for (const bool zumGegner : {false, true}) {
        SCOPED_TRACE(zumGegner ? "transferred to the opponent since" : "released since");
        CSpieler* spieler = nullptr;
        CSpielbericht* bericht = LigaspielMitPlatzverweis(vorbild, spieler);
        CTeam* const heim = bericht->GetTeam(0);
        CTeam* const gast = bericht->GetTeam(1);
        ASSERT_EQ(heim->GetManager(), user);
        ASSERT_TRUE(spieler);
        heim->RemoveSpieler(spieler, true);
        if (zumGegner) gast->AddSpieler(spieler, true);
        const std::size_t vorher = eintraege();
        const std::vector<int> sperren = spieler->GetSperren();
        bericht->KartenAuswerten();
        EXPECT_EQ(eintraege(), vorher + 1);
        // His ban is taken off again: the tests after this one go on without it.
        for (int id : spieler->GetSperren())
            if (!Enthaelt(sperren, id)) spieler->RemoveSperre(id);
        if (zumGegner) gast->RemoveSpieler(spieler, true);
        heim->AddSpieler(spieler, true);
    }
}

// A player of a human manager's club sent off has his appeal heard on the evening of the coming Monday (two weeks on
// in the British countries). The hearing goes into the manager's calendar when that evening is free; an appointment
// that stands there keeps it, and its event.
TEST_F(SpieleEinerWelt, TheAppealHearingLeavesAStandingAppointmentInTheManagersCalendar) {
    ASSERT_TRUE(KleineWelt().bereit);
    CUser* const user = ManagerDesErstenHeimteams();
    ASSERT_TRUE(user && user->GetTermineObjekt());
    CTermine& termine = *user->GetTermineObjekt();
    const CSpielbericht& vorbild = *GespielteSpiele(SpielTyp::Liga).front();
    const CLiga* const liga = Finde<CLiga>(vorbild.GetWettbewerbId());
    ASSERT_TRUE(liga && liga->GetLand());
    using enum LaenderTyp;
    const bool britisch = IstEinsVon(liga->GetLand()->GetTyp(), ENG, IRL, SCO, NOI, WAL);
    const CDatum anhoerung = Heute() + (britisch ? 14 : 7 - Heute().GetWochentagIndex());
    for (const bool belegt : {false, true}) {
        SCOPED_TRACE(belegt ? "evening taken" : "evening free");
        termine.StreicheTermin({anhoerung, STerminPosition::kAbend});
        if (belegt) {
            ASSERT_TRUE(termine.BucheTermin({anhoerung, STerminPosition::kAbend}, TerminArt::Autogrammstunde,
                                            user->GetId(), 4711));
        }
        CSpieler* spieler = nullptr;
        CSpielbericht* bericht = LigaspielMitPlatzverweis(vorbild, spieler);
        ASSERT_EQ(bericht->GetTeam(0)->GetManager(), user);
        ASSERT_TRUE(spieler);
        const std::vector<int> sperren = spieler->GetSperren();
        bericht->KartenAuswerten();
        const STermin* abend = termine.FindTermin(anhoerung, STerminPosition::kAbend);
        ASSERT_TRUE(abend);
        if (belegt) {
            EXPECT_EQ(abend->m_iArt, TerminArt::Autogrammstunde);
            EXPECT_EQ(abend->m_iEreignis, 4711);
        } else {
            EXPECT_EQ(abend->m_iArt, TerminArt::Berufung);
            EXPECT_EQ(abend->m_iReferenz, spieler->GetId());
        }
        termine.LoescheEintrag({anhoerung, STerminPosition::kAbend});
        for (int id : spieler->GetSperren())
            if (!Enthaelt(sperren, id)) spieler->RemoveSperre(id);
    }
}

// The computer marks a manager's outstanding men for the match in his club's list. A set-up that runs again for the
// same match (a live match whose engine was lost is computed anew) finds its pairs there already: each stands once.
TEST_F(SpieleEinerWelt, TheComputersMarkingsOfAManagersMenStandOnceWhenTheSetUpRunsAgain) {
    ASSERT_TRUE(KleineWelt().bereit);
    const CRandom davor = *GetRandom();
    ASSERT_TRUE(ManagerDesErstenHeimteams());
    CSpielbericht* const bericht = FreundschaftsspielWie(*GespielteSpiele(SpielTyp::Liga).front());
    CTeam* const managers = bericht->GetTeam(0);
    CTeam* const computers = bericht->GetTeam(1);
    CVereinsbestandteileUser& teile = *managers->GetUserBestandteile();
    teile.LoeschePaare();
    // Against a side this weak each playmaker and forward stands out: the computer marks each whom its men can hold.
    CTaktik taktik;
    computers->PasseTaktikAnGegnerAn(&taktik, managers, false, 100.0f, 0.01f, 11);
    const std::vector<std::pair<std::int32_t, std::int32_t>> einmal = teile.GetPaare();
    ASSERT_FALSE(einmal.empty());
    computers->PasseTaktikAnGegnerAn(&taktik, managers, false, 100.0f, 0.01f, 11);
    EXPECT_EQ(teile.GetPaare(), einmal);
    teile.LoeschePaare();
    *GetRandom() = davor;
}
