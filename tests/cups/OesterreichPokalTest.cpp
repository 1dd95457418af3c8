#include "cups/LigaRelegation.h"
#include "cups/Pokal.h"
#include "cups/domestic/NationalePokale.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"
#include "world/WettbewerbGelbeKarten.h"

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPokal.h"
#include "spielkern/Signale.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Neuspiel.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

namespace {

/// For every Austrian team and every date of the cup: whether the team plays in the cup on that date.
using Teilnahmen = std::map<std::pair<int, int>, bool>;

/// Austria with its lower divisions, played from a new game through the cup's first three rounds. At each stage the
/// game is saved and loaded, and the cup is asked who takes part before and after.
class COesterreichischeSaison : public CFrontendSeite {
public:
    /// The season of the suite that runs: each run of the suite plays its own.
    static COesterreichischeSaison& Get() { return *s_pSaison; }
    static void Neu() {
        // The old season gives up the facade before the new one takes it.
        s_pSaison.reset();
        // A facade that earlier tests made goes too, with what they left in the registries.
        ILogik* frueher = GetLogik();
        frueher->Clear();
        SpielkernRelease(&frueher);
        s_pSaison.reset(new COesterreichischeSaison);
    }
    static void Ende() { s_pSaison.reset(); }

    struct SStufe {
        int runde = -1;
        Teilnahmen vorher, nachher;
    };
    bool bereit = false;
    std::vector<SStufe> stufen;

private:
    COesterreichischeSaison() {
        if (!StarteNeuesSpiel(logik, sigc::mem_fun(*this, &COesterreichischeSaison::Empfange), {LaenderTyp::AUT}, 3) ||
            m_iErgebnis != 0)
            return;
        // The season start gives the cup its dates.
        if (!SpieleBis(logik->GetDatum()->GetJulianisch() + 20)) return;
        CPokal* pokal = Pokal();
        if (!pokal || pokal->GetTyp() != PokalTyp::MemphisCup || pokal->GetAnzahlTermine() != 7) return;
        const std::vector<std::uint32_t> halte = {
            pokal->GetTermin(0).GetJulianisch() - 1, pokal->GetTermin(0).GetJulianisch() + 1,
            pokal->GetTermin(1).GetJulianisch() + 1, pokal->GetTermin(2).GetJulianisch() + 1};
        for (const std::uint32_t tag : halte) {
            if (!SpieleBis(tag)) return;
            SStufe& stufe = stufen.emplace_back();
            stufe.runde = Pokal()->GetAktuelleRunde();
            stufe.vorher = Frage();
            const std::u16string pfad = u"save\\oesterreich.sav";
            if (Warte(Befehl(LogikBefehl::SpielSpeichern, pfad.c_str(), 2 * (pfad.size() + 1))) != 0) return;
            m_iErgebnis = -1;
            Befehl(LogikBefehl::SpielLaden, pfad.c_str(), 2 * (pfad.size() + 1));
            if (m_iErgebnis != 0 || !Pokal()) return;
            stufe.nachher = Frage();
        }
        bereit = true;
    }

    CPokal* Pokal() const { return dynamic_cast<CPokal*>(logik->GetPokal(PokalTyp::MemphisCup)); }

    Teilnahmen Frage() const {
        Teilnahmen antworten;
        const CPokal* pokal = Pokal();
        const CLand* land = CLand::GetLandByTyp(LaenderTyp::AUT);
        for (int termin = 0; land && termin < pokal->GetAnzahlTermine(); ++termin)
            for (CTeam* team : land->GetTeams())
                antworten[{team->GetId(), termin}] = pokal->NimmtTeil(pokal->GetTermin(termin), team);
        return antworten;
    }

    bool SpieleBis(std::uint32_t tag) {
        for (int stunde = 0; stunde < 24 * 400 && logik->GetDatum()->GetJulianisch() < tag; ++stunde) {
            m_u32Zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(m_u32Zeit);
            logik->PollSpeicherThread();
        }
        return logik->GetDatum()->GetJulianisch() >= tag;
    }

    std::uint32_t m_u32Zeit = 0;
    static inline std::unique_ptr<COesterreichischeSaison> s_pSaison;
};

class OesterreichPokalWelt : public testing::Test {
protected:
    static void SetUpTestSuite() { COesterreichischeSaison::Neu(); }
    static void TearDownTestSuite() { COesterreichischeSaison::Ende(); }
};

// The Austrian cup's fields of the first rounds are not in the savegame; a loaded game must still know who was drawn,
// not work the field out afresh from today's strongest amateurs.
TEST_F(OesterreichPokalWelt, WhoTakesPartOnEachCupDateIsTheSameAfterASaveAndALoad) {
    const COesterreichischeSaison& saison = COesterreichischeSaison::Get();
    ASSERT_TRUE(saison.bereit);
    ASSERT_EQ(saison.stufen.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& stufe = saison.stufen[i];
        SCOPED_TRACE("current round " + std::to_string(stufe.runde));
        EXPECT_EQ(stufe.runde, i == 0 ? 0 : i);
        ASSERT_FALSE(stufe.vorher.empty());
        ASSERT_EQ(stufe.nachher.size(), stufe.vorher.size());
        // Team and date index of every answer that changed with the load.
        std::vector<std::pair<int, int>> anders;
        for (const auto& [frage, antwort] : stufe.vorher)
            if (stufe.nachher.at(frage) != antwort) anders.push_back(frage);
        EXPECT_EQ(anders, (std::vector<std::pair<int, int>>{}));
    }
}

// A hostile savegame's Austrian cup in its third round: two hundred thousand teams entered in the first round, and as
// many knocked out in it. The fields of the first rounds are rebuilt from both lists at the load in a fraction of a
// second; a search of the knock-outs for each entrant took a minute.
// A play-off within a league pairs its places first against last, the places lying just above the direct relegation
// places. A country's rules come from the world database or a savegame; whatever they name, the places and the
// relegation places below them are the league's ranking slots.
TEST_F(OesterreichPokalWelt, APlayOffsPlacesAreAmongTheLeaguesRankingSlotsWhateverTheRulesName) {
    ASSERT_TRUE(COesterreichischeSaison::Get().bereit);
    CLand* const land = CLand::GetLandByTyp(LaenderTyp::AUT);
    ASSERT_TRUE(land);
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, 0);
    ASSERT_FALSE(ligen.empty());
    CLiga& liga = *ligen.front();
    const int s = liga.GetAnzahlPlatzierungen();
    ASSERT_GE(s, 4);
    for (int slot = 0; slot < s; ++slot) ASSERT_TRUE(liga.GetTeamAufPlatzierung(slot)) << slot;
    const SLigaKonfig vorher = land->GetLigaRegeln(liga.GetId());

    struct SFall {
        int plaetze;
        int absteiger;
        std::vector<std::pair<int, int>> paare; ///< by ranking slot
    };
    std::vector<std::pair<int, int>> alle;
    for (int i = 0; i < s / 2; ++i) alle.emplace_back(i, s - 1 - i);
    // clang-format off
    const SFall faelle[] = {
        {2, 1, {{s - 3, s - 2}}},     {3, 0, {{s - 3, s - 1}}},
        {2, -5, {{s - 2, s - 1}}},    {2, INT32_MIN, {{s - 2, s - 1}}},
        {2, INT32_MAX, {{0, 1}}},     {INT32_MAX, 0, alle},
        {INT32_MAX, INT32_MIN, alle}, {-3, 0, {}},
    };
    // clang-format on
    for (const SFall& fall : faelle) {
        SLigaKonfig regeln = vorher;
        regeln.m_iRelegationsteams = fall.plaetze;
        regeln.m_iDirekteAbsteiger = fall.absteiger;
        regeln.m_bRelegationEinTeam = 0;
        land->AddLigaRegeln(liga.GetId(), regeln);
        auto* relegation =
            static_cast<CLigaRelegation*>(Verwaltung<CPokal>().AddNew(std::make_unique<CLigaRelegation>()));
        relegation->Einrichten(liga, {});

        std::vector<std::pair<int, int>> gezogen;
        for (int i = 0; relegation->GetPaarung(i); ++i)
            gezogen.emplace_back(relegation->GetPaarung(i)->m_iHeimId, relegation->GetPaarung(i)->m_iGastId);
        std::vector<std::pair<int, int>> erwartet;
        for (const auto& [heim, gast] : fall.paare)
            erwartet.emplace_back(liga.GetTeamAufPlatzierung(heim)->GetId(), liga.GetTeamAufPlatzierung(gast)->GetId());
        EXPECT_EQ(gezogen, erwartet) << fall.plaetze << " places above " << fall.absteiger;

        Verwaltung<CTabelle>().Remove(relegation->GetTabellenId());
        Verwaltung<CPokal>().Remove(relegation->GetId());
    }
    land->AddLigaRegeln(liga.GetId(), vorher);
}

// A play-off against the league below meets its champion, and with more play-off places than leagues below, the
// places after the champion: each team of the play-off plays one tie and enters once, where the champion met two of
// the league's teams at once.
TEST_F(OesterreichPokalWelt, APlayOffAgainstTheLeagueBelowMeetsEachOfItsTeamsOnce) {
    ASSERT_TRUE(COesterreichischeSaison::Get().bereit);
    CLand* const land = CLand::GetLandByTyp(LaenderTyp::AUT);
    ASSERT_TRUE(land);
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, 0);
    ASSERT_FALSE(ligen.empty());
    CLiga& liga = *ligen.front();
    std::vector<CLiga*> untere;
    liga.GetUntereLigen(untere);
    ASSERT_EQ(untere.size(), 1u) << "one league below the top one";
    const int s = liga.GetAnzahlPlatzierungen();
    ASSERT_GE(s, 4);
    const SLigaKonfig vorher = land->GetLigaRegeln(liga.GetId());
    for (const int plaetze : {1, 2}) {
        SCOPED_TRACE(plaetze);
        SLigaKonfig regeln = vorher;
        regeln.m_iRelegationsteams = plaetze;
        regeln.m_iDirekteAbsteiger = 1;
        regeln.m_bRelegationEinTeam = 1;
        land->AddLigaRegeln(liga.GetId(), regeln);
        auto* relegation =
            static_cast<CLigaRelegation*>(Verwaltung<CPokal>().AddNew(std::make_unique<CLigaRelegation>()));
        relegation->Einrichten(liga, {});

        // The play-off places lie just above the last place; the best of them meets the last of the opponents.
        std::vector<std::pair<int, int>> erwartet;
        for (int i = 0; i < plaetze; ++i)
            erwartet.emplace_back(liga.GetTeamAufPlatzierung(s - 1 - plaetze + i)->GetId(),
                                  untere[0]->GetTeamAufPlatzierung(plaetze - 1 - i)->GetId());
        std::vector<std::pair<int, int>> gezogen;
        for (int i = 0; relegation->GetPaarung(i); ++i)
            gezogen.emplace_back(relegation->GetPaarung(i)->m_iHeimId, relegation->GetPaarung(i)->m_iGastId);
        EXPECT_EQ(gezogen, erwartet);
        std::vector<int> teilnehmer;
        for (const auto& [heim, gast] : erwartet) teilnehmer.insert(teilnehmer.end(), {heim, gast});
        EXPECT_EQ(relegation->GetTeilnehmerIds(), teilnehmer);
        ASSERT_NE(relegation->GetTabelle(), nullptr);
        EXPECT_EQ(relegation->GetTabelle()->GetAnzahlZeilen(), 2 * plaetze);

        Verwaltung<CTabelle>().Remove(relegation->GetTabellenId());
        Verwaltung<CPokal>().Remove(relegation->GetId());
    }
    land->AddLigaRegeln(liga.GetId(), vorher);
}

/// A play-off's season state, which only the play-off and its league set.
struct CRelegationsstand : CPokal {
    using CPokal::m_bGruppenphase;
    using CPokal::m_u8AnzahlRunden;
};

// A league's play-off is one round of ties over two legs, and the league waits for its end before the country's
// promotion and relegation; its table holds the teams of its ties in their order, each two rows a tie, and the league
// reads its play-off places from there. A savegame's or a server's play-off of no round or of two, of single matches
// or of groups, or whose table holds other teams or another order, is held to be damaged.
TEST_F(OesterreichPokalWelt, APlayOffOfAnotherFormThanOneRoundOverTwoLegsOrWithAnotherTableIsRefused) {
    ASSERT_TRUE(COesterreichischeSaison::Get().bereit);
    CLand* const land = CLand::GetLandByTyp(LaenderTyp::AUT);
    ASSERT_TRUE(land);
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, 0);
    ASSERT_FALSE(ligen.empty());
    CLiga& liga = *ligen.front();
    ASSERT_GE(liga.GetAnzahlPlatzierungen(), 4);
    const CTeam* const anderes = liga.GetTeamAufPlatzierung(0);
    ASSERT_TRUE(anderes);
    // Two play-off places within the league above one that goes down: one tie of the third last and the second last.
    const SLigaKonfig vorher = land->GetLigaRegeln(liga.GetId());
    SLigaKonfig regeln = vorher;
    regeln.m_iRelegationsteams = 2;
    regeln.m_iDirekteAbsteiger = 1;
    regeln.m_bRelegationEinTeam = 0;
    land->AddLigaRegeln(liga.GetId(), regeln);
    const struct {
        const char* fall;
        std::function<void(CLigaRelegation&)> stoere;
        bool beschaedigt;
    } faelle[] = {
        {"one round over two legs", [](CLigaRelegation&) {}, false},
        {"no round", [](CLigaRelegation& p) { p.*& CRelegationsstand::m_u8AnzahlRunden = 0; }, true},
        {"two rounds", [](CLigaRelegation& p) { p.*& CRelegationsstand::m_u8AnzahlRunden = 2; }, true},
        {"single matches", [](CLigaRelegation& p) { p.SetHinUndRueckspiel(false); }, true},
        {"groups", [](CLigaRelegation& p) { p.*& CRelegationsstand::m_bGruppenphase = true; }, true},
        {"a table of the tie's teams the other way round",
         [](CLigaRelegation& p) {
             std::vector<int> teams = p.GetTeilnehmerIds();
             std::reverse(teams.begin(), teams.end());
             p.GetTabelle()->Init(teams);
         },
         true},
        {"a table with a team of no tie",
         [&](CLigaRelegation& p) {
             p.GetTabelle()->Init({p.GetTeilnehmerIds()[0], anderes->GetId()});
         },
         true},
    };
    for (const auto& [fall, stoere, beschaedigt] : faelle) {
        auto* relegation =
            static_cast<CLigaRelegation*>(Verwaltung<CPokal>().AddNew(std::make_unique<CLigaRelegation>()));
        relegation->Einrichten(liga, {});
        ASSERT_EQ(relegation->GetTeilnehmerIds().size(), 2u) << fall;
        ASSERT_NE(relegation->GetTabelle(), nullptr) << fall;
        stoere(*relegation);
        EXPECT_EQ(!FalscherPokalverweis(*relegation).empty(), beschaedigt) << fall;
        Verwaltung<CTabelle>().Remove(relegation->GetTabellenId());
        Verwaltung<CPokal>().Remove(relegation->GetId());
    }
    land->AddLigaRegeln(liga.GetId(), vorher);
}

TEST(OesterreichPokal, ALoadRebuildsTheFieldsInTimeInProportionToTheLists) {
    constexpr int kAnzahl = 200'000;
    std::vector<std::pair<int, int>> teilnahmen, ausgeschieden;
    for (int i = 0; i < kAnzahl; ++i) {
        teilnahmen.emplace_back(1'000'000'000 + i, 1);
        ausgeschieden.emplace_back(1'000'000'000 + 2 * i, 0);
    }
    const Bytes bytes = Geschrieben([&](CSpielstand* s) {
        CSchreiber a(s);
        a.Tag(SpielstandTag::Pokal);
        CWettbewerbGelbeKarten(static_cast<CPokal*>(nullptr)).Save(s);
        a(std::int32_t{1'000'000'000}, PokalTyp::MemphisCup, std::int32_t{-1}, std::uint32_t{0});
        // Two-legged, first season, seven rounds, the third under way, the first leg.
        a(false, true, std::uint8_t{7}, std::uint8_t{2}, false);
        a(std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{-1});
        a(false, false, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}, false);
        // No entrants now, the entries, and no dates, pairings, groups, group tables or group pairings.
        a(std::vector<int>{}, teilnahmen, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0},
          std::uint32_t{0});
        // The knock-outs, and no matches, matchdays, premiums or places of last season; then no ranking.
        a(ausgeschieden, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0});
    });
    CMemphisCup cup;
    CLesestrom strom(bytes);
    const auto beginn = std::chrono::steady_clock::now();
    cup.Load(&strom);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(cup.GetAktuelleRunde(), 2);
    EXPECT_EQ(cup.GetTeilnahmen().size(), static_cast<std::size_t>(kAnzahl));
}

} // namespace
