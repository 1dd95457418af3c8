#include "communication/Interviews.h"
#include "clubs/Verein.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/PackedData.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace NSpielberechnung;

namespace {

/// A question file in a folder of its own, which becomes the data folder.
class CFragenordner {
public:
    explicit CFragenordner(const std::string& inhalt) {
        m_Ordner = std::filesystem::temp_directory_path() / ("interviews_" + std::to_string(++s_iNummer));
        std::filesystem::create_directories(m_Ordner);
        std::ofstream(m_Ordner / "Interview.txt", std::ios::binary) << inhalt;
        GetFileHandler()->SetArchiv(m_Ordner.c_str());
    }
    ~CFragenordner() {
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        std::filesystem::remove_all(m_Ordner);
    }

private:
    static inline int s_iNummer = 0;
    std::filesystem::path m_Ordner;
};

/// One question under each category, keyed by the category, with five answers A0..A4 that each raise the mood.
std::string Fragen(std::initializer_list<const char*> kategorien) {
    std::string text;
    for (const char* kategorie : kategorien) {
        text += std::string("KATEGORIE = ") + kategorie + "\r\nFRAGE = " + kategorie + "\r\n";
        for (int i = 0; i < 5; ++i) text += "ANTWORT = A" + std::to_string(i) + "\r\nAUSWIRKUNG = STIMMUNG 1\r\n";
    }
    return text;
}

TEST(Interviewdatei, LinesFillQuestionsAsTheKeywordBeforeThemSays) {
    const CFragenordner ordner("# comment\r\n"
                               "FRAGE = OHNE_KATEGORIE\r\n"
                               "kategorie = K\r\n"
                               "FRAGE = X\r\nPARAMETER = A\r\nPARAMETER = B\r\n"
                               "AUSWIRKUNG = STIMMUNG 5\r\n" // before any answer: belongs to none
                               "ANTWORT = Y\r\nAUSWIRKUNG = DISZIPLIN -3\r\nPARAMETER = P\r\n"
                               "ANTWORT = Z\r\nZEITUNGSMELDUNG = N\r\nPARAMETER = Q\r\n"
                               "ANTWORT = \"mit Leer, Komma\" rest\r\n"
                               "ANTWORT = A4\r\nANTWORT = A5\r\n"
                               "ANTWORT = A6\r\nAUSWIRKUNG = STIMMUNG 9\r\n" // a sixth answer is ignored whole
                               "KATEGORIE = k\r\nFRAGE = klein\r\n"
                               "KATEGORIE = K\r\nFRAGE = X2\r\n");
    CInterviews interviews;
    interviews.Load(nullptr);
    const auto& fragen = interviews.GetFragen();
    ASSERT_EQ(fragen.count(""), 1u);
    ASSERT_EQ(fragen.count("k"), 1u);
    ASSERT_EQ(fragen.at("K").size(), 2u);
    const SInterviewFrage& x = fragen.at("K")[0];
    EXPECT_EQ(x.m_vecTexte, (std::vector<std::string>{"X", "A"}));
    EXPECT_EQ(x.m_aAntworten[0].m_vecTexte, (std::vector<std::string>{"Y"}));
    EXPECT_EQ(x.m_aAntworten[0].m_vecAuswirkungen, (std::vector<SAuswirkung>{{"DISZIPLIN", -3}}));
    EXPECT_EQ(x.m_aAntworten[1].m_vecZeitungsmeldung, (std::vector<std::string>{"N", "Q"}));
    EXPECT_EQ(x.m_aAntworten[2].m_vecTexte, (std::vector<std::string>{"mit Leer, Komma"}));
    EXPECT_EQ(x.m_aAntworten[4].m_vecTexte, (std::vector<std::string>{"A5"}));
    EXPECT_TRUE(x.m_aAntworten[4].m_vecAuswirkungen.empty());
    EXPECT_EQ(fragen.at("K")[1].m_vecTexte, (std::vector<std::string>{"X2"}));

    // A second load files every question twice.
    interviews.Load(nullptr);
    EXPECT_EQ(interviews.GetFragen().at("K").size(), 4u);
}

// A KATEGORIE line counts the current question's answers afresh, and a refused effect is still the keyword line
// before the next one, after which a PARAMETER line names nothing.
TEST(Interviewdatei, LinesAfterANewCategoryOrARefusedEffectFillWhatTheKeywordBeforeThemSays) {
    const struct {
        const char* fall;
        const char* zeilen;
        std::array<std::vector<std::string>, 3> antworten; // texts of the first three answers
    } faelle[] = {
        {"an answer after a new category is the first again",
         "ANTWORT = A0\r\nANTWORT = A1\r\nKATEGORIE = L\r\nANTWORT = B\r\n",
         {{{"A0", "B"}, {"A1"}, {}}}},
        {"a parameter after a refused effect",
         "ANTWORT = Y\r\nAUSWIRKUNG = STIMMUNG 99999\r\nPARAMETER = P\r\n",
         {{{"Y"}, {}, {}}}},
    };
    for (const auto& fall : faelle) {
        const CFragenordner ordner(std::string("KATEGORIE = K\r\nFRAGE = X\r\n") + fall.zeilen);
        CInterviews interviews;
        interviews.Load(nullptr);
        const SInterviewFrage& frage = interviews.GetFragen().at("K").at(0);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(frage.m_aAntworten[i].m_vecTexte, fall.antworten[i]) << fall.fall;
        EXPECT_TRUE(frage.m_aAntworten[0].m_vecAuswirkungen.empty()) << fall.fall;
    }
}

TEST(Interviewdatei, TheShippedFileAsksEveryOccasionWithFiveAnswersThatDoSomething) {
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    CInterviews interviews;
    interviews.Load(nullptr);
    // 67 league and 29 cup occasions.
    EXPECT_EQ(interviews.GetFragen().size(), 96u);
    for (const auto& [kategorie, fragen] : interviews.GetFragen()) {
        EXPECT_FALSE(fragen.empty()) << kategorie;
        for (const SInterviewFrage& frage : fragen)
            for (const SInterviewAntwort& antwort : frage.m_aAntworten) {
                EXPECT_EQ(antwort.m_vecTexte.size() >= 1, true) << kategorie;
                EXPECT_FALSE(antwort.m_vecAuswirkungen.empty()) << kategorie << " " << frage.m_vecTexte[0];
            }
    }
}

TEST(Interviewdatei, AnEffectOfMoreThanTenThousandEitherWayIsRefusedWithItsLine) {
    // Each amount as written, and whether the answer keeps its effect.
    const std::vector<std::pair<std::string, bool>> faelle{
        {"10000", true},       {"-10000", true},       {"10001", false},       {"-10001", false},
        {"2147483647", false}, {"-2147483648", false}, {"99999999999", false}, {"-99999999999", false}};
    for (const auto& [betrag, behalten] : faelle) {
        const CFragenordner ordner("KATEGORIE = K\r\nFRAGE = F\r\nANTWORT = A\r\nAUSWIRKUNG = STIMMUNG " + betrag +
                                   "\r\nAUSWIRKUNG = DISZIPLIN 2\r\n");
        CInterviews interviews;
        interviews.Load(nullptr);
        std::vector<SAuswirkung> erwartet;
        if (behalten) erwartet.push_back({"STIMMUNG", std::stoi(betrag)});
        erwartet.push_back({"DISZIPLIN", 2});
        EXPECT_EQ(interviews.GetFragen().at("K")[0].m_aAntworten[0].m_vecAuswirkungen, erwartet) << betrag;
    }
}

TEST(Interviewdatei, ASavedInterviewWithAnEffectOfMoreThanTenThousandEitherWayDoesNotLoad) {
    for (const auto& [betrag, laedt] : std::vector<std::pair<std::int32_t, bool>>{
             {10000, true}, {-10000, true}, {10001, false}, {-10001, false}, {INT32_MAX, false}, {INT32_MIN, false}}) {
        SInterview interview;
        interview.m_strFrage = "F";
        interview.m_avecAuswirkungen[2] = {{"FORM_MANNSCHAFT", 1}, {"MOTIVATION_MANNSCHAFT", betrag}};
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, interview); }));
        CInterviews interviews;
        interviews.LoadInterview(&strom);
        EXPECT_EQ(strom.Ok(), laedt) << betrag;
    }
}

// Answering makes every draw of its effects at once: an answer keeps no more effects than the game can answer in a
// moment, neither from the question file nor from a savegame.
TEST(Interviewdatei, AnAnswerKeepsAtMostThirtyTwoEffects) {
    constexpr std::size_t kHoechstens = 32;
    std::string zeilen = "KATEGORIE = K\r\nFRAGE = F\r\nANTWORT = A\r\n";
    for (std::size_t i = 0; i <= kHoechstens; ++i) zeilen += "AUSWIRKUNG = STIMMUNG " + std::to_string(i + 1) + "\r\n";
    zeilen += "ANTWORT = B\r\nAUSWIRKUNG = DISZIPLIN 2\r\n";
    const CFragenordner ordner(zeilen);
    CInterviews interviews;
    interviews.Load(nullptr);
    const SInterviewFrage& frage = interviews.GetFragen().at("K").at(0);
    std::vector<SAuswirkung> erste;
    for (std::size_t i = 0; i < kHoechstens; ++i) erste.push_back({"STIMMUNG", static_cast<std::int32_t>(i + 1)});
    EXPECT_EQ(frage.m_aAntworten[0].m_vecAuswirkungen, erste);
    EXPECT_EQ(frage.m_aAntworten[1].m_vecAuswirkungen, (std::vector<SAuswirkung>{{"DISZIPLIN", 2}}));

    // The effects of each offered answer, and whether the savegame loads.
    for (const auto& [antwort, anzahl, laedt] : std::vector<std::tuple<std::size_t, std::size_t, bool>>{
             {0, kHoechstens, true}, {0, kHoechstens + 1, false}, {2, kHoechstens, true}, {2, 100000, false}}) {
        SInterview interview;
        interview.m_strFrage = "F";
        interview.m_avecAuswirkungen[antwort].assign(anzahl, {"MOTIVATION_MANNSCHAFT", 10000});
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, interview); }));
        CInterviews geladen;
        geladen.LoadInterview(&strom);
        EXPECT_EQ(strom.Ok(), laedt) << antwort << " " << anzahl;
    }
}

/// Two clubs in a league; the manager leads the first.
struct Interviewwelt : testing::Test {
    static constexpr int kSpieler = 11;

    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2006, 9, 20));
        liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        for (int i = 0; i < 2; ++i) {
            CVerein* verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
            CTeam* team = static_cast<CTeam*>(verein->ErzeugeKader(KaderTyp::Profis));
            liga->AddTeam(team);
            vereine.push_back(verein);
            teams.push_back(team);
            auto& ids = spieler.emplace_back();
            for (int n = 0; n < kSpieler; ++n) {
                CSpieler* s = CSpieler::ErzeugeImRegister();
                s->SetMannschaftsteil(n == 0 ? MannschaftsteilTyp::Torwart : MannschaftsteilTyp::Mittelfeld);
                team->AddSpieler(s, true);
                ids.push_back(s->GetId());
            }
        }
        user.CAngestellte::SetVereinId(vereine[0]->GetId());
        user.SetOeffentlichkeitsarbeit(10);
        vereine[0]->SetVorstandsvertrauen(80);
    }
    void TearDown() override {
        Verwaltung<CKader>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLiga>().Clear();
    }

    void Lade(std::initializer_list<const char*> kategorien) { LadeText(Fragen(kategorien)); }
    void LadeText(const std::string& text) {
        const CFragenordner ordner(text);
        interviews = CInterviews();
        interviews.Load(&user);
    }

    /// A match of the manager's team at home (or away); goals as (minute, scoring club 0 or 1, player number).
    CSpielbericht* Spiel(bool heim, std::initializer_list<std::array<int, 3>> tore,
                         std::initializer_list<std::array<int, 3>> wechsel = {}) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(naechstesSpiel++);
        neu->SetArt(SpielTyp::Liga);
        neu->SetWettbewerbId(liga->GetId());
        neu->SetRunde(3);
        neu->SetTeam1Id(teams[heim ? 0 : 1]->GetId());
        neu->SetTeam2Id(teams[heim ? 1 : 0]->GetId());
        for (int seite : {0, 1})
            for (int n = 0; n < kSpieler; ++n)
                neu->AddAufstellungseintrag(seite, spieler[(seite == 0) == heim ? 0 : 1][n],
                                            MannschaftsteilTyp::Mittelfeld);
        CSpielbericht* bericht = GetSpielberichte().Insert(std::move(neu));
        // Substitutions as (minute, club, player number coming on for number 10).
        for (const auto& [minute, verein, nummer] : wechsel) {
            CSpielerAuswechslung w;
            w.m_iTeamId = teams[verein]->GetId();
            w.m_iSpielerRausId = spieler[verein][10];
            w.m_iSpielerReinId = spieler[verein][nummer];
            bericht->SetMinute(minute);
            bericht->AddEreignis(&w);
        }
        for (const auto& [minute, verein, nummer] : tore) {
            CSpielTorchance tor;
            tor.m_iTeamId = teams[verein]->GetId();
            tor.m_iSchuetzeId = spieler[verein][nummer];
            tor.m_u8Flags = CSpielTorchance::Tor;
            bericht->SetMinute(minute);
            bericht->AddEreignis(&tor);
        }
        bericht->SetMinute(90);
        bericht->ErgebnisFestschreiben(true);
        return bericht;
    }

    CLiga* liga = nullptr;
    std::vector<CVerein*> vereine;
    std::vector<CTeam*> teams;
    std::vector<std::vector<int>> spieler;
    CUser user;
    CInterviews interviews;
    int naechstesSpiel = 910000;
};

TEST_F(Interviewwelt, TheResultNamesTheQuestionAndSkillChoosesTheAnswers) {
    Lade({"LIGAALLGEMEINGEWONNENHOCHGEWONNEN", "LIGAALLGEMEINGEWONNEN"});
    // Skill to the first answer offered.
    for (const auto& [geschick, erste] : std::vector<std::pair<int, int>>{{10, 0}, {9, 1}, {6, 1}, {5, 2}}) {
        user.SetOeffentlichkeitsarbeit(static_cast<std::uint8_t>(geschick));
        interviews.NachSpiel(Spiel(true, {{10, 0, 1}, {30, 0, 2}, {50, 0, 3}}), SpielTyp::Liga);
        const SInterview& interview = interviews.GetInterview();
        EXPECT_EQ(interview.m_strFrage, "LIGAALLGEMEINGEWONNENHOCHGEWONNEN");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(interview.m_astrAntwort[i], "A" + std::to_string(erste + i)) << geschick;
    }
    // 3:1 away is no longer high.
    interviews.NachSpiel(Spiel(false, {{10, 0, 1}, {30, 0, 2}, {50, 0, 3}, {60, 1, 4}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINGEWONNEN");
}

TEST_F(Interviewwelt, PlaceholdersTakeTheScoreFromBothSides) {
    std::string text = "KATEGORIE = LIGAALLGEMEINGEWONNEN\r\nFRAGE = F\r\nPARAMETER = ERGEBNIS\r\n"
                       "ANTWORT = A0\r\nPARAMETER = USERTORE\r\nANTWORT = A1\r\nPARAMETER = GEGNERTORE\r\n"
                       "ANTWORT = A2\r\nPARAMETER = gegnertore\r\n";
    for (int i = 3; i < 5; ++i) text += "ANTWORT = A" + std::to_string(i) + "\r\n";
    LadeText(text);
    // An away win 3:1 is written as the home side sees it.
    interviews.NachSpiel(Spiel(false, {{10, 0, 1}, {30, 0, 2}, {50, 1, 3}, {60, 0, 4}}), SpielTyp::Liga);
    const SInterview& interview = interviews.GetInterview();
    ASSERT_EQ(interview.m_strFrage, "F");
    EXPECT_EQ(interview.m_vecFrageParameter, (std::vector<std::u16string>{u"1 : 3"}));
    EXPECT_EQ(interview.m_avecAntwortParameter[0], (std::vector<std::u16string>{u"3"}));
    EXPECT_EQ(interview.m_avecAntwortParameter[1], (std::vector<std::u16string>{u"1"}));
    EXPECT_TRUE(interview.m_avecAntwortParameter[2].empty());
}

TEST_F(Interviewwelt, AnOfferedInterviewStaysWhenNoQuestionFits) {
    Lade({"LIGAALLGEMEINGEWONNEN"});
    EXPECT_TRUE(interviews.NachSpiel(Spiel(true, {{10, 0, 1}}), SpielTyp::Liga));
    ASSERT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINGEWONNEN");
    // The defeat asks nothing: nothing new is offered, and the question of the win still waits.
    EXPECT_FALSE(interviews.NachSpiel(Spiel(true, {{10, 1, 1}}), SpielTyp::Liga));
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINGEWONNEN");
}

TEST_F(Interviewwelt, TheFavouriteClubIsRecognisedByItsClub) {
    Lade({"LIGAALLGEMEINGEWONNENLIEBLINGSVEREIN"});
    user.m_iKennungB = vereine[1]->GetId();
    interviews.NachSpiel(Spiel(true, {{10, 0, 1}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINGEWONNENLIEBLINGSVEREIN");
}

TEST_F(Interviewwelt, OnlyTheOwnSubstituteScoresTheWinningGoal) {
    Lade({"LIGASPIELVERLAUFJOKERSIEGTOR", "LIGAALLGEMEINGEWONNEN"});
    // The opponent's substitute scores last, but the manager's side wins.
    interviews.NachSpiel(Spiel(true, {{10, 0, 1}, {20, 0, 2}, {80, 1, 5}}, {{70, 1, 5}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINGEWONNEN");
    // His own substitute scores the winner in the last minutes.
    interviews.NachSpiel(Spiel(true, {{10, 0, 1}, {20, 1, 2}, {88, 0, 5}}, {{70, 0, 5}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGASPIELVERLAUFJOKERSIEGTOR");
}

// The hat-trick asked about is one of a player who played for the manager's side, also when he has left its squad
// since; not one of an opponent who has joined it since. Each match is a win away from home that asks nothing else.
TEST_F(Interviewwelt, AHatTrickIsTheManagersWhenItsScorerPlayedForHisSide) {
    Lade({"LIGASPIELVERLAUFSPIELERMITHATTRICK", "LIGAALLGEMEINGEWONNEN"});
    const struct {
        const char* fall;
        int verein;   // the scorer's club in the match
        int nach;     // his club at the final whistle; -1 for none
        bool gefragt; // whether the manager is asked about the hat-trick
    } faelle[] = {
        {"his player", 0, 0, true},
        {"his player, released since", 0, -1, true},
        {"his player, transferred to the opponent since", 0, 1, true},
        {"the opponent's player, transferred to his club since", 1, 0, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CSpieler* const schuetze = Finde<CSpieler>(spieler[fall.verein][3]);
        // 3:1 with the manager's hat-trick; 4:3 with the opponent's in the second half, from 3:0.
        CSpielbericht* const bericht =
            fall.verein == 0
                ? Spiel(false, {{10, 1, 6}, {20, 0, 3}, {30, 0, 3}, {40, 0, 3}})
                : Spiel(false, {{10, 0, 1}, {20, 0, 2}, {30, 0, 4}, {50, 1, 3}, {60, 1, 3}, {70, 1, 3}, {80, 0, 5}});
        if (fall.nach != fall.verein) {
            teams[fall.verein]->RemoveSpieler(schuetze, true);
            if (fall.nach != -1) teams[fall.nach]->AddSpieler(schuetze, true);
        }
        interviews.NachSpiel(bericht, SpielTyp::Liga);
        EXPECT_EQ(interviews.GetInterview().m_strFrage,
                  fall.gefragt ? "LIGASPIELVERLAUFSPIELERMITHATTRICK" : "LIGAALLGEMEINGEWONNEN");
        if (fall.nach != fall.verein) {
            if (fall.nach != -1) teams[fall.nach]->RemoveSpieler(schuetze, true);
            teams[fall.verein]->AddSpieler(schuetze, true);
        }
        // Each match asks anew.
        interviews.NachSpiel(Spiel(false, {{10, 0, 1}}), SpielTyp::Liga);
    }
}

TEST_F(Interviewwelt, AnEndangeredManagerIsAskedLast) {
    Lade({"LIGAALLGEMEINVERLOREN", "LIGAGEFAEHRDETERTRAINER"});
    interviews.NachSpiel(Spiel(true, {{10, 1, 1}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAALLGEMEINVERLOREN");
    vereine[0]->SetVorstandsvertrauen(64);
    interviews.NachSpiel(Spiel(true, {{10, 1, 1}}), SpielTyp::Liga);
    EXPECT_EQ(interviews.GetInterview().m_strFrage, "LIGAGEFAEHRDETERTRAINER");
}

// A savegame writes the length of a text key or an effect name in a byte: a question that would offer a longer one
// is never asked, so that no interview comes back from a savegame cut short or empty.
TEST_F(Interviewwelt, AQuestionIsAskedOnlyWhenTheSavegameKeepsItsKeysAndEffectNames) {
    // The line of a question with five answers that each key's length goes into, and whether the manager is asked.
    const struct {
        const char* ort;
        std::size_t laenge;
        bool gefragt;
    } faelle[] = {
        {"question", 255, true},
        {"question", 256, false},
        {"answer 0", 255, true},
        {"answer 0", 256, false},
        {"answer 4", 256, false},
        {"effect of answer 2", 255, true},
        {"effect of answer 2", 256, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.ort) + " " + std::to_string(fall.laenge));
        const std::string lang(fall.laenge, 'Q');
        const std::string ort = fall.ort;
        std::string text = "KATEGORIE = LIGAALLGEMEINGEWONNEN\r\nFRAGE = " + (ort == "question" ? lang : "F") + "\r\n";
        for (int i = 0; i < 5; ++i) {
            const std::string nummer = std::to_string(i);
            text += "ANTWORT = " + (ort == "answer " + nummer ? lang : "A" + nummer) + "\r\n";
            text += "AUSWIRKUNG = " + (ort == "effect of answer " + nummer ? lang : "STIMMUNG") + " 1\r\n";
        }
        LadeText(text);
        user.SetOeffentlichkeitsarbeit(0); // answers 2, 3, 4
        interviews.NachSpiel(Spiel(true, {{10, 0, 1}}), SpielTyp::Liga);
        const SInterview angeboten = interviews.GetInterview();
        EXPECT_EQ(!angeboten.m_strFrage.empty(), fall.gefragt);
        if (!fall.gefragt) continue;
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { interviews.SaveInterview(s); }));
        interviews.LoadInterview(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(interviews.GetInterview(), angeboten);
    }
}

TEST_F(Interviewwelt, TheOfferedInterviewTravelsWithTheGameAndItsAnswerTakesEffect) {
    SInterview interview;
    interview.m_strFrage = "IV_TEST";
    interview.m_vecFrageParameter = {u"2 : 1"};
    interview.m_astrAntwort = {"A0", "A1", "A2"};
    interview.m_avecAuswirkungen[1] = {
        {"STIMMUNG", -5}, {"VERTRAUEN_VORSTAND", 30}, {"ANSEHEN_MANAGER", -15}, {"stimmung", 4}};
    const Bytes bytes = Geschrieben([&](CSpielstand* s) { Schreibe(s, interview); });
    // Question key, one parameter of five characters, then the three answers.
    ASSERT_GE(bytes.size(), 1u + 7 + 4 + 2 + 10);
    EXPECT_EQ(bytes[0], 7);

    CLesestrom strom(bytes);
    interviews.SetUser(&user);
    interviews.LoadInterview(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(interviews.GetInterview(), interview);
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { interviews.SaveInterview(s); }), bytes);

    teams[0]->SetStimmung(2);
    user.SetAnsehen(10);
    interviews.WendeAntwortAn(3); // no such answer
    EXPECT_EQ(teams[0]->GetStimmung(), 2);
    interviews.WendeAntwortAn(1);
    EXPECT_EQ(teams[0]->GetStimmung(), 1);
    EXPECT_EQ(vereine[0]->GetVorstandsvertrauen(), 100);
    EXPECT_EQ(user.GetAnsehen(), 0);

    // An empty interview is a key of length 0, no parameters and three empty answers.
    interviews.LeereInterview();
    EXPECT_EQ(Geschrieben([&](CSpielstand* s) { interviews.SaveInterview(s); }), Bytes(1 + 4 + 3 * (1 + 4 + 4), 0));
}

TEST_F(Interviewwelt, PlayerEffectsDrawOnePlayerPerPoint) {
    SInterview interview;
    interview.m_avecAuswirkungen[0] = {{"MOTIVATION_MANNSCHAFT", 3}, {"FORM_ABWEHR", 0}};
    CLesestrom strom(Geschrieben([&](CSpielstand* s) { Schreibe(s, interview); }));
    interviews.SetUser(&user);
    interviews.LoadInterview(&strom);
    const auto summe = [&] {
        int motivation = 0;
        for (int id : spieler[0]) motivation += Finde<CSpieler>(id)->GetMotivation();
        return motivation;
    };
    for (int id : spieler[0]) Finde<CSpieler>(id)->SetMotivation(90);
    const int vorher = summe();
    interviews.WendeAntwortAn(0);
    // Three draws, with replacement, each raise one player by one.
    EXPECT_EQ(summe(), vorher + 3);
}

} // namespace
