// A German world's second season, played on from a savegame with the president taking a hand: his black-money offer
// and a second manager's ultimatum, each to its end, a third manager's warning after five defeats, and the rare mails
// that only a second season brings. Runs after the first season, before the program's tests that empty the
// registries.

#include "support/Managerwelt.h"
#include "support/Testwelt.h"

#include "clubs/Verein.h"
#include "communication/EMailSpam.h"
#include "contracts/TrainerVertrag.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "spielkern/IEMail.h"
#include "spielkern/ISpieler.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <gtest/gtest.h>

#include <memory>

#include <map>
#include <set>
#include <tuple>

namespace {

/// The manager's world of the test or the suite that runs.
std::unique_ptr<CTestwelt> g_pWelt;

/// A world for the suite, whose two seasons its first test plays.
class ZweiteSaison : public testing::Test {
protected:
    static void SetUpTestSuite() { g_pWelt = NeueManagerwelt(); }
    static void TearDownTestSuite() { g_pWelt.reset(); }
};

/// The rare mails, with the kinds of their parameters: 12 a day, 4 and 5 a first and a last name.
const std::map<std::string, std::vector<int>> kSelteneMails = {
    {"EMAIL_RETURN_TO_SENDER", {12, 12}},
    {"EMAIL_SEXY_YOLT", {}},
    {"EMAIL_LIZENZVERFAHREN", {4, 5, 4, 5}},
    {"EMAIL_PLATZ_VOLL", {4}},
    {"EMAIL_WEIHNACHTSFEIER_NACHTRAG", {4, 5}},
    {"EMAIL_WEIHNACHTSFEIER", {12, 4, 5}},
    {"EMAIL_LICHT", {}},
    {"EMAIL_FEUERWEHRMANN", {5, 4, 5, 4, 5}},
    {"EMAIL_SUPERHIT", {5, 4, 5, 4, 5, 4, 5}},
    {"EMAIL_ECHTER_SUPERHIT", {5}},
};

struct SPost {
    std::string key;
    std::uint32_t tag;
    std::vector<SEMailParameter> parameter;
};

/// Every mail in his inbox and archive, once.
void SammlePost(const CUser& user, std::set<std::tuple<std::string, std::uint32_t, std::vector<std::int32_t>>>& gesehen,
                std::vector<SPost>& post) {
    for (int archiv = 0; archiv < 2; ++archiv) {
        const int anzahl = archiv ? user.GetAnzahlArchivEMails() : user.GetAnzahlEMails();
        for (int i = 0; i < anzahl; ++i) {
            const IEMail* mail = archiv ? user.GetArchivEMail(i) : user.GetEMail(i);
            if (!mail) continue;
            std::vector<std::int32_t> werte;
            for (const SEMailParameter& p : mail->GetParameterListe()) werte.push_back(p.m_iWert);
            if (gesehen.emplace(mail->GetKey(), mail->GetDatum().GetJulianisch(), werte).second)
                post.push_back({mail->GetKey(), mail->GetDatum().GetJulianisch(), mail->GetParameterListe()});
        }
    }
}

/// The German top-division computer club that the forecast puts last.
IVerein* SchwaechsterVerein(ILogik& logik, const IVerein* ausser = nullptr) {
    IVerein* schwaechster = nullptr;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        if (!team || !verein->IstComputer() || !team->GetLiga() || team->GetLiga()->GetStufe() != 0 ||
            verein->GetLand()->GetTyp() != CTestwelt::kDeutschland || verein == ausser)
            continue;
        if (!schwaechster || team->GetPrognoseplatz() > schwaechster->GetProfis()->GetPrognoseplatz())
            schwaechster = verein;
    }
    return schwaechster;
}

/// The packets of that signal addressed to that manager, from day `ab` on.
int AnzahlFuer(const CTestwelt& welt, Signal signal, std::int32_t userId, std::uint32_t ab = 0) {
    int anzahl = 0;
    for (const CTestwelt::SEmpfangen* e : welt.Alle(signal))
        if (e->tag >= ab) anzahl += Enthaelt(e->Paket().m_aiEmpfaenger, userId);
    return anzahl;
}

/// The kinds of a mail's parameters.
std::vector<int> Arten(const std::vector<SEMailParameter>& parameter) {
    std::vector<int> arten;
    for (const SEMailParameter& p : parameter) arten.push_back(static_cast<int>(p.m_eTyp));
    return arten;
}

/// Whether that manager was told of a mail by its key on that day.
bool Angekuendigt(const CTestwelt& welt, std::int32_t userId, const std::string& key, std::uint32_t tag) {
    return std::ranges::any_of(welt.Alle(Signal::NeueEMail), [&](const CTestwelt::SEmpfangen* e) {
        CZornaSignalPacket paket = e->Paket();
        std::uint32_t laenge = 0;
        std::string gemeldet;
        if (!Enthaelt(paket.m_aiEmpfaenger, userId) || e->tag != tag || !paket.Pop(laenge)) return false;
        gemeldet.resize(laenge);
        return paket.PopData(gemeldet.data(), laenge) && gemeldet == key;
    });
}

struct SZweiteSaison {
    std::uint32_t beginn = 0, ende = 0;
    std::vector<SPost> post;
    /// The second manager's.
    std::vector<SPost> post2;
    /// The black-money offer: the day it came, the tries of the day, and what followed his owning up.
    std::uint32_t angebotTag = 0;
    int versuche = 0;
    int vertrauenVorher = 0, vertrauenNachher = 0;
    bool gestanden = false;
    /// His salary as each day ended, from the day he owned up: the fine is reckoned from the salary he has when the
    /// affair comes out, which a new contract may have changed.
    std::map<std::uint32_t, std::uint32_t> gehaltAm;
    /// The ultimatum of the manager of the weakest club: its day, whether the match that decided it was lost, and
    /// whether he was dismissed.
    std::int32_t zweiterUser = -1;
    std::uint32_t ultimatumTag = 0, spieltag = 0;
    /// The rest of the season is played from a loaded game, from that day.
    std::uint32_t geladen = 0;
    /// A third manager at the second-weakest club fields nobody, so that his team loses every match; his board keeps
    /// faith. His president's warning after a series of defeats: its day, its parameters, and the defeats among his
    /// team's newest five league matches before it.
    std::int32_t dritterUser = -1;
    std::vector<SPost> post3;
    std::uint32_t warnungTag = 0;
    std::vector<int> warnungParameter;
    int niederlagenVorWarnung = 0;
    bool entschieden = false, verloren = false, entlassen = false;
};

void SpieleZweiteSaison(SZweiteSaison& s);

const SZweiteSaison& GespielteZweiteSaison() {
    static const SZweiteSaison saison = [] {
        SZweiteSaison s;
        SpieleZweiteSaison(s);
        return s;
    }();
    return saison;
}

/// A dismissed manager takes the first club of his pool that will have him.
void NimmVerein(CTestwelt& welt, std::int32_t userId) {
    CUser* user = static_cast<CUser*>(welt.logik->GetUser(userId));
    if (!user || user->GetVereinObjekt()) return;
    std::vector<std::int32_t> pool;
    user->WaehleZufallsvereine(pool);
    for (std::int32_t vereinId : pool)
        if (!user->GetVereinObjekt())
            welt.Befehle().Sende(Adressat::User, userId, UserBefehl::VereinUebernehmen, vereinId);
}

void SpieleZweiteSaison(SZweiteSaison& s) {
    CTestwelt& welt = *g_pWelt;
    if (!welt.User()) return;
    const CDatum heute = *welt.logik->GetDatum();
    const int jahr = heute.GetJahr() + (heute.GetMonat() >= 7 ? 1 : 0);
    s.beginn = CDatum(jahr, 7, 1).GetJulianisch();
    s.ende = CDatum(jahr + 1, 6, 30).GetJulianisch();
    const std::uint32_t angebotstag = CDatum(jahr, 11, 4).GetJulianisch();
    welt.vorstandHaeltZuIhm = true;
    NimmVerein(welt, welt.userId);
    welt.Bis(s.beginn);
    NimmVerein(welt, welt.userId);
    if (!welt.User() || !welt.User()->GetVereinObjekt()) return;

    // The president takes a hand in the manager's affairs; the first manager keeps money in a black fund.
    std::uint32_t einmischung = 1;
    welt.Befehle().Sende(Adressat::System, 0, LogikBefehl::SetzeEinstellung1, einmischung);
    std::int32_t einlage = 6000;
    welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::SchwarzgeldEinzahlen, einlage);
    // A second manager at the weakest club, whose board has lost patience: between 50 and 60 it neither dismisses him
    // nor trusts him.
    IVerein* schwach = SchwaechsterVerein(*welt.logik);
    if (!schwach) return;
    s.zweiterUser = welt.NeuerManager(*schwach, u"Ultimo", u"Udo", true);
    // He leaves the training undone: without his assistant's plans his team trains nothing but recovery, loses its
    // condition and, with it, its matches.
    std::int32_t ohneTrainingsplan = 0;
    welt.Befehle().SendeBefehl(Adressat::User, s.zweiterUser,
                               static_cast<std::uint32_t>(UserBefehl::Trainingsassistent), &ohneTrainingsplan,
                               sizeof ohneTrainingsplan);
    // Without training his team may still win now and then, or stay in a cup, and the president gives an ultimatum
    // only to a team out of the cups after three league defeats in a row: until it comes he fields nobody, and his
    // assistant lines up the team that plays the match that answers it.
    const auto aufstellungsassistent = [&](std::int32_t an) {
        welt.Befehle().SendeBefehl(Adressat::User, s.zweiterUser,
                                   static_cast<std::uint32_t>(UserBefehl::Aufstellungsassistent), &an, sizeof an);
    };
    aufstellungsassistent(0);
    // A third at the next weakest, who fields nobody, so that his team loses by default; his board keeps faith.
    IVerein* schwaecher = SchwaechsterVerein(*welt.logik, schwach);
    if (!schwaecher) return;
    s.dritterUser = welt.NeuerManager(*schwaecher, u"Pech", u"Paul");
    const auto haltVertrauen = [&] {
        const IUser* zweiter = welt.logik->GetUser(s.zweiterUser);
        IVerein* verein = zweiter ? zweiter->GetVerein() : nullptr;
        if (!verein || s.ultimatumTag != 0) return;
        if (verein->GetVorstandsvertrauen() != 55) Konkret(verein)->SetVorstandsvertrauen(55);
    };
    const auto leereElf = [&](std::int32_t userId) {
        const IUser* user = welt.logik->GetUser(userId);
        IVerein* verein = user ? user->GetVerein() : nullptr;
        ITeam* team = verein ? verein->GetProfis() : nullptr;
        if (!team) return;
        for (int i = team->GetAnzahlSpieler() - 1; i >= 0; --i)
            if (const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i)))
                welt.Befehle().Sende(Adressat::Team, team->GetId(), TeamBefehl::NimmAusElf, spieler->GetId());
    };
    const auto stelltNiemandenAuf = [&] {
        const IUser* dritter = welt.logik->GetUser(s.dritterUser);
        IVerein* verein = dritter ? dritter->GetVerein() : nullptr;
        if (!verein || !verein->GetProfis()) return;
        if (verein->GetVorstandsvertrauen() != 95) Konkret(verein)->SetVorstandsvertrauen(95);
        leereElf(s.dritterUser);
    };

    // The season runs on from a savegame: the president's rounds find their club, league and team again.
    if (welt.Speichere(u"zweite_saison.sav") != 0 || welt.Lade(u"zweite_saison.sav") != 0) return;
    s.geladen = welt.Tag();

    std::set<std::tuple<std::string, std::uint32_t, std::vector<std::int32_t>>> gesehen, gesehen2, gesehen3;
    std::uint32_t entscheidungNach = 0;
    while (welt.Tag() < s.ende) {
        haltVertrauen();
        stelltNiemandenAuf();
        if (s.ultimatumTag == 0) leereElf(s.zweiterUser);
        // The offer is a draw of 3 in 100 on its day: the day is played again from a savegame, with other seeds of
        // the generator, until the draw falls.
        if (welt.Tag() + 1 == angebotstag && s.angebotTag == 0) {
            if (welt.Speichere(u"vor_dem_angebot.sav") != 0) return;
            const int vorher = welt.anzahl[Signal::SchwarzeKasseEntdeckt];
            for (std::uint32_t saat = 1; saat <= 300 && welt.anzahl[Signal::SchwarzeKasseEntdeckt] == vorher; ++saat) {
                if (saat > 1 && welt.Lade(u"vor_dem_angebot.sav") != 0) return;
                // The generator ignores a seed's lowest bit, and neighbouring seeds start alike: spread them.
                GetRandom()->Seed(saat * 2654435761u);
                ++s.versuche;
                welt.Bis(angebotstag + 1);
            }
            if (welt.anzahl[Signal::SchwarzeKasseEntdeckt] == vorher) return;
            s.angebotTag = welt.Alle(Signal::SchwarzeKasseEntdeckt).back()->tag;
            CVerein* verein = welt.User()->GetVereinObjekt();
            // A board that keeps faith would hide the trust he loses.
            welt.vorstandHaeltZuIhm = false;
            s.vertrauenVorher = verein->GetVorstandsvertrauen();
            std::int32_t antwort = 1;
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::AntwortSchwarzeKasse, antwort);
            s.vertrauenNachher = verein->GetVorstandsvertrauen();
            welt.Spiele(1);
            welt.vorstandHaeltZuIhm = true;
            s.gestanden = welt.anzahl[Signal::SchwarzeKasseGestanden] > 0;
        }
        const std::uint32_t gespielt = welt.Tag();
        welt.Spiele(1);
        if (CUser* user = welt.User()) SammlePost(*user, gesehen, s.post);
        if (const CTrainerVertrag* vertrag = s.gestanden && welt.User() ? welt.User()->GetLaufenderVertrag() : nullptr)
            s.gehaltAm[gespielt] = vertrag->GetGrundgehalt();
        if (auto* user = static_cast<CUser*>(welt.logik->GetUser(s.zweiterUser))) SammlePost(*user, gesehen2, s.post2);
        if (auto* user = static_cast<CUser*>(welt.logik->GetUser(s.dritterUser))) SammlePost(*user, gesehen3, s.post3);
        NimmVerein(welt, welt.userId);

        // The ultimatum names the league's next matchday; the president's first round after it looks at the team's
        // latest league or cup match.
        const IUser* zweiter = welt.logik->GetUser(s.zweiterUser);
        const CTeam* team = zweiter && zweiter->GetVerein() && zweiter->GetVerein()->GetProfis()
                                ? Finde<CTeam>(zweiter->GetVerein()->GetProfis()->GetId())
                                : nullptr;
        if (s.ultimatumTag == 0 && team && AnzahlFuer(welt, Signal::PraesidentUltimatum, s.zweiterUser) > 0) {
            s.ultimatumTag = welt.Alle(Signal::PraesidentUltimatum).back()->tag;
            aufstellungsassistent(1);
            CDatum spieltag;
            const CLiga* liga = team->GetLigaObjekt();
            if (liga && liga->GetSpielplan() &&
                liga->GetSpielplan()->NaechsterSpieltag(CDatum::AusJulianisch(s.ultimatumTag), &spieltag))
                s.spieltag = spieltag.GetJulianisch();
        }
        if (s.spieltag != 0 && !s.entschieden && team && welt.Tag() == s.spieltag + 1 && entscheidungNach == 0) {
            const CSpielbericht* spiel = GetSpielberichte().GetLetztesSpiel(team->GetId());
            s.verloren = spiel && spiel->GetVerliererId() == team->GetId();
            entscheidungNach = welt.Tag() + 1;
        }
        const IUser* dritter = welt.logik->GetUser(s.dritterUser);
        const CTeam* verlierer = dritter && dritter->GetVerein() && dritter->GetVerein()->GetProfis()
                                     ? Finde<CTeam>(dritter->GetVerein()->GetProfis()->GetId())
                                     : nullptr;
        if (s.warnungTag == 0 && verlierer) {
            const auto warnung = std::ranges::find_if(
                s.post3, [&](const SPost& p) { return p.key == "EMAIL_NIEDERLAGENSERIE" && p.tag >= s.beginn; });
            if (warnung != s.post3.end()) {
                s.warnungTag = warnung->tag;
                for (const SEMailParameter& p : warnung->parameter)
                    s.warnungParameter.push_back(static_cast<int>(p.m_eTyp));
                std::vector<ISpielbericht*> spiele;
                GetSpielberichte().GetLigaSpieleVonTeam(verlierer->GetLigaId(), verlierer->GetId(), spiele);
                std::erase_if(spiele, [&](const ISpielbericht* spiel) {
                    return static_cast<std::uint32_t>(spiel->GetDatum()) >= s.warnungTag;
                });
                for (std::size_t i = spiele.size() > 5 ? spiele.size() - 5 : 0; i < spiele.size(); ++i)
                    s.niederlagenVorWarnung += spiele[i]->GetVerliererId() == verlierer->GetId();
            }
        }
        if (entscheidungNach != 0 && !s.entschieden && welt.Tag() >= entscheidungNach) {
            s.entschieden = true;
            // A dismissal from an earlier club of his does not answer the ultimatum.
            s.entlassen = AnzahlFuer(welt, Signal::Rausschmiss, s.zweiterUser, s.ultimatumTag) > 0;
        }
        NimmVerein(welt, s.zweiterUser);
    }
}

} // namespace

TEST_F(ZweiteSaison, ThePresidentsBlackMoneyOfferIsAnsweredAndComesOut) {
    const SZweiteSaison& s = GespielteZweiteSaison();
    ASSERT_NE(s.angebotTag, 0u) << s.versuche << " tries";
    // 4 November, announced an hour after the president's round.
    const CDatum tag = CDatum::AusJulianisch(s.angebotTag);
    EXPECT_EQ(tag.GetMonat(), 11);
    EXPECT_TRUE(tag.GetTag() == 4 || tag.GetTag() == 5) << tag.GetTag();
    EXPECT_EQ(AnzahlFuer(*g_pWelt, Signal::SchwarzeKasseEntdeckt, g_pWelt->userId), 1);
    // Owning up costs six points of trust at once; the affair comes out within two weeks, and the fine it names is
    // two fifths of his salary.
    EXPECT_TRUE(s.gestanden);
    EXPECT_EQ(s.vertrauenNachher, s.vertrauenVorher - 6);
    const auto gefunden = std::ranges::find_if(
        s.post, [&](const SPost& p) { return p.key == "EMAIL_SCHWARZE_KASSE_GEFUNDEN" && p.tag > s.angebotTag; });
    ASSERT_NE(gefunden, s.post.end());
    EXPECT_LE(gefunden->tag, s.angebotTag + 15);
    const auto gehalt = s.gehaltAm.find(gefunden->tag);
    ASSERT_NE(gehalt, s.gehaltAm.end());
    EXPECT_TRUE(std::ranges::any_of(gefunden->parameter, [&](const SEMailParameter& p) {
        return p.m_iWert == static_cast<std::int32_t>(0.4 * gehalt->second);
    }));
}

TEST_F(ZweiteSaison, AnUltimatumEndsInDismissalExactlyWhenTheNextMatchIsLost) {
    const SZweiteSaison& s = GespielteZweiteSaison();
    ASSERT_NE(s.zweiterUser, -1);
    ASSERT_NE(s.ultimatumTag, 0u) << "no ultimatum in the season";
    EXPECT_EQ(AnzahlFuer(*g_pWelt, Signal::PraesidentUltimatum, s.zweiterUser), 1);
    ASSERT_NE(s.spieltag, 0u);
    ASSERT_TRUE(s.entschieden);
    EXPECT_EQ(s.entlassen, s.verloren);
}

TEST_F(ZweiteSaison, FiveLeagueDefeatsInARowBringThePresidentsWarningInALoadedGame) {
    const SZweiteSaison& s = GespielteZweiteSaison();
    ASSERT_NE(s.geladen, 0u);
    ASSERT_NE(s.warnungTag, 0u) << "no warning in the season";
    EXPECT_GT(s.warnungTag, s.geladen);
    EXPECT_EQ(s.niederlagenVorWarnung, 5);
    // To him by his last name, from the president by first and last name; once in the season.
    EXPECT_EQ(s.warnungParameter, (std::vector<int>{5, 4, 5}));
    EXPECT_EQ(std::ranges::count_if(s.post3,
                                    [&](const SPost& p) {
                                        return p.key == "EMAIL_NIEDERLAGENSERIE" && p.tag >= s.beginn &&
                                               p.tag <= s.ende;
                                    }),
              1);
}

TEST_F(ZweiteSaison, TheRareMailsOfTheSecondSeasonAreAtMostTwoForEachManagerEachAnnouncedWithTheirParameters) {
    const SZweiteSaison& s = GespielteZweiteSaison();
    const CTestwelt& welt = *g_pWelt;
    // Each of them is a matter of chance, a few in a thousand on the weeks that allow it: in one season this world
    // may bring none, and a week that brings them for certain is made below.
    for (const auto& [post, userId] :
         {std::pair(&s.post, welt.userId), std::pair(&s.post2, s.zweiterUser), std::pair(&s.post3, s.dritterUser)}) {
        int selten = 0;
        for (const SPost& p : *post) {
            const auto art = kSelteneMails.find(p.key);
            if (p.tag < s.beginn || p.tag > s.ende || art == kSelteneMails.end()) continue;
            ++selten;
            EXPECT_EQ(Arten(p.parameter), art->second) << p.key;
            EXPECT_TRUE(Angekuendigt(welt, userId, p.key, p.tag)) << p.key;
        }
        EXPECT_LE(selten, 2);
    }
}

TEST_F(ZweiteSaison, WeekAfterWeekTheRareMailsComeTwoInASeasonEachAnnouncedWithTheirParameters) {
    static_cast<void>(GespielteZweiteSaison());
    CTestwelt& welt = *g_pWelt;
    CUser* user = welt.User();
    const CVerein* verein = user ? user->GetVereinObjekt() : nullptr;
    ASSERT_TRUE(verein && user->GetLiga()) << "he has no club at the end of the second season";
    ASSERT_FALSE(GetLogik()->IstErsteSaison());
    // The weekly mails come only from a club with a president and an assistant coach.
    ASSERT_NE(verein->GetAngestellterId(AufgabenTyp::Praesident), -1);
    ASSERT_NE(verein->GetAngestellterId(AufgabenTyp::Cotrainer), -1);

    // His weekly mails from a record without cooldowns, on one day of the second season, for as many weeks as it
    // takes: the world's generator and his inbox are given back as they were.
    const CRandom generator = *GetRandom();
    GetRandom()->Seed(1);
    const int vorher = user->GetAnzahlEMails();
    CEMailSpam spam;
    spam.SetUser(user);
    struct SSelten {
        SPost post;
        int woche;
    };
    std::vector<SSelten> selten;
    constexpr int kWochen = 4000;
    int gelesen = vorher;
    const auto woche = [&](int nummer) {
        spam.WoechentlicheEMails();
        for (; gelesen < user->GetAnzahlEMails(); ++gelesen) {
            const IEMail* mail = user->GetEMail(gelesen);
            if (mail && kSelteneMails.contains(mail->GetKey()))
                selten.push_back(
                    {{mail->GetKey(), mail->GetDatum().GetJulianisch(), mail->GetParameterListe()}, nummer});
        }
    };
    for (int i = 0; i < kWochen; ++i) woche(i);
    const std::size_t inEinerSaison = selten.size();
    // A new season allows two more.
    spam.ResetSaison();
    for (int i = kWochen; i < 2 * kWochen && selten.size() == inEinerSaison; ++i) woche(i);

    std::vector<const CEMail*> neu;
    for (int i = vorher; i < user->GetAnzahlEMails(); ++i) neu.push_back(static_cast<const CEMail*>(user->GetEMail(i)));
    for (const CEMail* mail : neu) user->LoescheEMail(mail);
    *GetRandom() = generator;

    EXPECT_EQ(inEinerSaison, 2u) << "in " << kWochen << " weeks of one season";
    EXPECT_EQ(selten.size(), inEinerSaison + 1) << "the new season brings none";
    for (const SSelten& e : selten) {
        EXPECT_EQ(Arten(e.post.parameter), kSelteneMails.at(e.post.key)) << e.post.key;
        EXPECT_EQ(e.post.tag, welt.Tag()) << e.post.key;
        EXPECT_TRUE(Angekuendigt(welt, welt.userId, e.post.key, e.post.tag)) << e.post.key;
    }
    // Two of one kind never come in one season: each has a cooldown of two years or more.
    if (inEinerSaison == 2) {
        EXPECT_NE(selten[0].post.key, selten[1].post.key);
    }
    EXPECT_EQ(user->GetAnzahlEMails(), vorher);
}
