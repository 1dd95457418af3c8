// A manager's mails over the first season of a German world: which kinds come, how often, and with what.

#include "support/Managerwelt.h"
#include "support/Testwelt.h"

#include "platform/System.h"
#include "spielkern/IEMail.h"
#include "spielkern/befehle/UserBefehle.h"

#include <gtest/gtest.h>

#include <memory>

#include <set>
#include <tuple>

namespace {

/// The manager's world of the test or the suite that runs.
std::unique_ptr<CTestwelt> g_pWelt;

/// A world for the suite, whose first season its first test plays.
class AnekdotenEinerSaison : public testing::Test {
protected:
    static void SetUpTestSuite() { g_pWelt = NeueManagerwelt(); }
    static void TearDownTestSuite() { g_pWelt.reset(); }
};

struct SPost {
    std::string key;
    std::uint32_t tag;
    std::vector<SEMailParameter> parameter;
};

std::vector<SPost> g_Post;
/// The interviews that were announced to him, and of them those that he found without a question.
int g_Interviews = 0;
int g_InterviewsOhneFrage = 0;
/// His birthday in the first season.
std::uint32_t g_Geburtstag = 0;

bool FaengtAn(const std::string& key, std::string_view anfang) { return key.rfind(anfang, 0) == 0; }

/// Plays the first season hour by hour and keeps every mail that reaches him. A club changes the inbox, so the
/// mails are read as they come; a dismissed manager takes a club from his pool.
void SpieleErsteSaison() {
    static bool gespielt = false;
    if (std::exchange(gespielt, true)) return;
    CTestwelt& welt = *g_pWelt;
    const int jahr = welt.logik->GetDatum()->GetJahr() + 1;
    // The computer's calendar shows his birthday, so that on the day the game's date is his birthday too he is greeted
    // without a draw; the other anecdotes each come by a chance of a few in a hundred.
    if (!welt.User()) return;
    const CDatum geburt = CDatum::AusJulianisch(welt.User()->GetGeburtsdatum());
    g_Geburtstag = CDatum(jahr - 1 + (CDatum(jahr - 1, geburt.GetMonat(), geburt.GetTag()) < *welt.logik->GetDatum()),
                          geburt.GetMonat(), geburt.GetTag())
                       .GetJulianisch();
    NPlattform::ErsetzeOrtszeit(NPlattform::SOrtszeit{2026, geburt.GetMonat(), geburt.GetTag(), 12, 0, 0});
    struct SUhrZurueck {
        ~SUhrZurueck() { NPlattform::ErsetzeOrtszeit(std::nullopt); }
    } uhrZurueck;
    // He answers each interview that he is told of, so that the next announcement has a new question to show.
    welt.Antwort = [&welt](Signal signal, void*) {
        if (signal != Signal::InterviewWartet || !welt.User()) return false;
        ++g_Interviews;
        if (welt.User()->GetInterviews()->m_strFrage.empty()) {
            ++g_InterviewsOhneFrage;
            return true;
        }
        welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::InterviewAntwort, std::int32_t{1});
        return true;
    };
    struct SOhneAntwort {
        CTestwelt& welt;
        ~SOhneAntwort() { welt.Antwort = nullptr; }
    } ohneAntwort{welt};
    // The mid-season mail comes to the manager who is in office at the season's middle: the board keeps faith.
    welt.vorstandHaeltZuIhm = true;
    std::set<std::tuple<std::string, std::uint32_t, std::vector<std::int32_t>>> gesehen;
    while (welt.logik->GetDatum()->GetJulianisch() < CDatum(jahr, 6, 30).GetJulianisch()) {
        welt.Spiele(1);
        CUser* user = welt.User();
        if (!user) return;
        std::vector<std::int32_t> pool;
        if (!user->GetVereinObjekt()) user->WaehleZufallsvereine(pool);
        for (std::int32_t vereinId : pool)
            if (!user->GetVereinObjekt())
                welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::VereinUebernehmen,
                                                       vereinId);
        for (int archiv = 0; archiv < 2; ++archiv) {
            const int anzahl = archiv ? user->GetAnzahlArchivEMails() : user->GetAnzahlEMails();
            for (int i = 0; i < anzahl; ++i) {
                const IEMail* mail = archiv ? user->GetArchivEMail(i) : user->GetEMail(i);
                if (!mail) continue;
                std::vector<std::int32_t> werte;
                for (const SEMailParameter& p : mail->GetParameterListe()) werte.push_back(p.m_iWert);
                if (gesehen.emplace(mail->GetKey(), mail->GetDatum().GetJulianisch(), werte).second)
                    g_Post.push_back({mail->GetKey(), mail->GetDatum().GetJulianisch(), mail->GetParameterListe()});
            }
        }
    }
}

int Anzahl(std::string_view anfang) {
    return static_cast<int>(std::ranges::count_if(g_Post, [&](const SPost& p) { return FaengtAn(p.key, anfang); }));
}

} // namespace

TEST_F(AnekdotenEinerSaison, EveryMailIsAnnouncedAndTheDailyAnecdotesCome) {
    SpieleErsteSaison();
    CTestwelt& welt = *g_pWelt;
    ASSERT_GT(g_Post.size(), 50u);
    // Each mail is announced by its key, as it comes.
    int angekuendigt = 0;
    for (const auto* e : welt.Alle(Signal::NeueEMail)) {
        CZornaSignalPacket paket = e->Paket();
        std::uint32_t laenge = 0;
        if (paket.Pop(laenge) && laenge > 1) ++angekuendigt;
    }
    EXPECT_GE(angekuendigt, static_cast<int>(g_Post.size()));
    // The daily anecdotes: at least one of birthdays, grumblers, praise, former coaches, promoted rivals.
    EXPECT_GT(Anzahl("EMAIL_GEBURTSTAG") + Anzahl("EMAIL_MOTZER_") + Anzahl("EMAIL_LOB_") + Anzahl("EMAIL_EXCOACH_") +
                  Anzahl("EMAIL_AUFSTEIGER_"),
              0);
    // The greeting on his birthday, which the computer's calendar shows too.
    const auto gruss = std::ranges::find(g_Post, std::string("EMAIL_GEBURTSTAG"), &SPost::key);
    ASSERT_NE(gruss, g_Post.end());
    EXPECT_EQ(gruss->tag, g_Geburtstag);
    EXPECT_EQ(Anzahl("EMAIL_GEBURTSTAG"), 1);
    // The first of April fools him once, on its day.
    for (const SPost& post : g_Post) {
        if (!FaengtAn(post.key, "EMAIL_APRIL_APRIL_")) continue;
        const CDatum datum = CDatum::AusJulianisch(post.tag);
        EXPECT_EQ(datum.GetMonat(), 4);
        EXPECT_EQ(datum.GetTag(), 1);
    }
    EXPECT_LE(Anzahl("EMAIL_APRIL_APRIL_"), 1);
}

TEST_F(AnekdotenEinerSaison, AnInterviewIsAnnouncedOnlyWhileItsQuestionWaits) {
    SpieleErsteSaison();
    // The first and the middle match day of the league ask him at least.
    EXPECT_GE(g_Interviews, 2);
    EXPECT_EQ(g_InterviewsOhneFrage, 0);
}

TEST_F(AnekdotenEinerSaison, OneMidSeasonMailFromThePresidentAndNoRareMailInTheFirstSeason) {
    SpieleErsteSaison();
    ASSERT_EQ(Anzahl("EMAIL_BERGFEST_"), 1);
    const auto bergfest =
        std::ranges::find_if(g_Post, [](const SPost& p) { return FaengtAn(p.key, "EMAIL_BERGFEST_"); });
    // Addressed to him by his last name, from the president by first and last name (as name keys), about the club.
    ASSERT_EQ(bergfest->parameter.size(), 4u);
    EXPECT_EQ(bergfest->parameter[0].m_eTyp, EMailParameterTyp::Nachname);
    EXPECT_EQ(bergfest->parameter[1].m_eTyp, EMailParameterTyp::Vorname);
    EXPECT_EQ(bergfest->parameter[2].m_eTyp, EMailParameterTyp::Nachname);
    EXPECT_EQ(bergfest->parameter[3].m_eTyp, EMailParameterTyp::Verein);
    EXPECT_NE(Finde<CVerein>(bergfest->parameter[3].m_iWert), nullptr);
    const int variante = bergfest->key.back() - '0';
    EXPECT_TRUE(variante >= 1 && variante <= 7) << bergfest->key;

    // The fan representative, the once-only curiosities and the rare mails wait for the second season.
    for (const char* key : {"EMAIL_FANBETREUER_", "EMAIL_FREUNDIN", "EMAIL_PIMSU_EMAIL", "EMAIL_RETURN_TO_SENDER",
                            "EMAIL_SEXY_YOLT", "EMAIL_LIZENZVERFAHREN", "EMAIL_PLATZ_VOLL", "EMAIL_WEIHNACHTSFEIER",
                            "EMAIL_LICHT", "EMAIL_FEUERWEHRMANN", "EMAIL_SUPERHIT", "EMAIL_ECHTER_SUPERHIT"})
        EXPECT_EQ(Anzahl(key), 0) << key;
}
