// Every key that scripts use, asked from Python in a German world with a human manager, and checked against what the
// world holds or shows after the change.

#include "support/Managerwelt.h"
#include "support/Testwelt.h"

#include "clubs/Fans.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "events/MeldungsEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "scripting/PythonBasis.h"
#include "scripting/PythonHandler.h"
#include "stadium/Stadion.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Asks each line ("G KEY:ARGS" or "S KEY:ARGS") through the module's two functions, and writes each reply as "i" and
/// a number or "s" and a text.
constexpr const char* PROBE = R"(import threading

import PythonHandler


def Probe():
    with open("anfragen.txt", encoding="utf-8") as datei:
        anfragen = [zeile for zeile in datei.read().split("\n") if zeile]
    antworten = []
    for anfrage in anfragen:
        frage = PythonHandler.GetString if anfrage[0] == "G" else PythonHandler.SetString
        try:
            antwort = frage(anfrage[2:])
        except RuntimeError as fehler:
            antwort = fehler
        if type(antwort) is RuntimeError:
            antworten.append("e" + str(antwort))
        elif type(antwort) is int:
            antworten.append("i%d" % antwort)
        elif type(antwort) is str:
            antworten.append("s" + antwort)
        else:
            antworten.append("?" + repr(antwort))
    with open("antworten.txt", "w", encoding="utf-8") as datei:
        datei.write("".join(antwort + "\n" for antwort in antworten))


faden = None


def ProbeDanach():
    """Asks from a thread of the script's own, once the call has ended."""
    global faden

    def spaeter():
        threading.Event().wait(0.2)
        Probe()

    faden = threading.Thread(target=spaeter)
    faden.start()


def ProbeWaehrenddessen():
    """Asks from a thread of the script's own, while the call waits for it."""
    einer = threading.Thread(target=Probe)
    einer.start()
    einer.join()


def Ende():
    faden.join()


def Vorrang():
    """Drops what was imported from the shipped scripts before the working folder's were started."""
    import sys
    for modul in ("EreignisHandler", "ProbeEreignisse"):
        sys.modules.pop(modul, None)
)";

/// A scripted event that notes when it ran, and for whom.
constexpr const char* EREIGNIS = R"(import PythonHandler


def Probe_Folge(user):
    gezeigt = PythonHandler.SetString("EREIGNISDARSTELLEN:7:SKRIPT_STREIT:Anna:Berg")
    with open("folge.txt", "a", encoding="utf-8") as datei:
        datei.write("%s %r\n" % (user, gezeigt))


def Probe_Still(*argumente):
    """An event that, this time, has nothing to show."""
    with open("still.txt", "a", encoding="utf-8") as datei:
        datei.write("%r\n" % (argumente,))
)";

/// The weekly decision, which notes each call and then fails.
constexpr const char* WOCHE = R"(def EreignisHandler(user):
    with open("montage.txt", "a", encoding="utf-8") as datei:
        datei.write(user + "\n")
    raise RuntimeError("a fault in a weekly script")
)";

/// A script that remembers in its module how often it was called.
constexpr const char* GEDAECHTNIS = R"(import PythonHandler

gerufen = 0


def Zaehle():
    global gerufen
    gerufen += 1
    with open("gerufen.txt", "w", encoding="utf-8") as datei:
        datei.write(str(gerufen))


def Ersetze():
    PythonHandler.GetString = lambda *argumente: "ersetzt"
    PythonHandler.Merker = 1


def Frage():
    with open("gefragt.txt", "w", encoding="utf-8") as datei:
        datei.write(repr((PythonHandler.GetString("SPIELERFORM"), hasattr(PythonHandler, "Merker"))))
)";

// Builds the text the probe writes for an int reply, so I(-1) is "i-1". The prefix keeps the
// number 1 apart from the text "1", which the probe would write as "s1".
std::string I(std::int64_t zahl) { return "i" + std::to_string(zahl); }
// Builds the text the probe writes for a str reply. The world's texts are UTF-16 and the reply
// file is UTF-8, so they are converted before the comparison; an empty text gives just "s".
std::string S(std::u16string_view text) { return "s" + ZuUtf8(text); }
// The bridge's "no" is the text "false", not Python's False: the probe compares exact types, so a
// bool would be written as "?False" and never equal this.
const std::string FALSCH = "sfalse";
// A bare number for building requests, without the "i" that marks a reply.
std::string Nr(std::int64_t zahl) { return std::to_string(zahl); }

// Returns the lines of a file without their line ends. A missing file gives no lines, so counting
// the lines of a log before its first entry yields 0.
std::vector<std::string> Zeilen(const std::string& datei) {
    std::vector<std::string> zeilen;
    const std::string inhalt = NPlattform::LiesDatei(datei).value_or("");
    // A line counts only once its newline is written: "a\nb" gives just "a". The scripts whose
    // files are read this way end each entry with a newline.
    for (std::size_t anfang = 0, ende; (ende = inhalt.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
    return zeilen;
}

// Joins one Python handler, set up for the whole suite, with a new world for each test. Requests
// travel through files in the working folder: the C++ side writes anfragen.txt, calls the probe
// script, and reads antworten.txt. State kept in the world therefore ends with the test, while the
// files on disk stay for the next one.
class SchluesselWelt : public testing::Test {
protected:
    // Runs once before the first test. The scripts must lie on disk before the handler is
    // initialised and asked to call them.
    static void SetUpTestSuite() {
        // The probe lies beside a start script in the working folder, which is searched first.
        NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
        NPlattform::SchreibeDatei("Skripte/Schluesselprobe.py", PROBE);
        NPlattform::SchreibeDatei("Skripte/ProbeEreignisse.py", EREIGNIS);
        NPlattform::SchreibeDatei("Skripte/EreignisHandler.py", WOCHE);
        NPlattform::SchreibeDatei("Skripte/Gedaechtnis.py", GEDAECHTNIS);
        CPythonHandler::Instance()->Init();
    }
    // Destroys the last test's world while the test run is still going, instead of leaving it to
    // the destruction of static objects at program end.
    static void TearDownTestSuite() { s_pWelt.reset(); }

    /// A world of its own for each test, from the game's first day.
    static CTestwelt& NeueWelt() {
        // The old world goes before the new one is built. Plain assignment would evaluate
        // NeueManagerwelt() first and so have two worlds alive at once.
        s_pWelt.reset();
        s_pWelt = NeueManagerwelt();
        return *s_pWelt;
    }
    // Static because the suite's teardown and NeueWelt() reach it without a fixture object. It
    // owns the world; the references below only point into it.
    static inline std::unique_ptr<CTestwelt> s_pWelt;

    // Members are initialised in the order of their declaration, and those below are taken from
    // this world, so it must stay first. They are bound once per test: after another NeueWelt()
    // inside a test they refer to a destroyed world, and s_pWelt has to be used instead.
    CTestwelt& welt = NeueWelt();
    CUser& user = *welt.User();
    CVerein& verein = *welt.Verein();
    CTeam& team = *Finde<CTeam>(verein.GetProfisId());
    // The manager's id as request text, appended to the keys that are asked by manager.
    const std::string u = Nr(welt.userId);

    /// The replies to the requests, in their order.
    static std::vector<std::string> Frage(const std::vector<std::string>& anfragen) {
        // The replies are matched to the requests by position alone, so each request must fill
        // exactly one line: the probe skips empty lines, which would shift all later replies.
        std::string text;
        for (const std::string& anfrage : anfragen) text += anfrage + "\n";
        NPlattform::SchreibeDatei("anfragen.txt", text);
        // Removes the replies of the call before, so that a script that fails to run cannot pass
        // with old answers.
        std::remove("antworten.txt");
        EXPECT_TRUE(CPythonHandler::Instance()->CallFunction("Schluesselprobe:Probe"));
        std::vector<std::string> antworten = Zeilen("antworten.txt");
        // The size check reports lost or surplus replies, and the resize then makes the vector fit
        // for indexing. With 3 requests and 2 replies the third becomes "", which equals no
        // expected reply because those start with a prefix letter.
        EXPECT_EQ(antworten.size(), anfragen.size());
        antworten.resize(anfragen.size());
        return antworten;
    }
    // One request in a call of its own. Use it where the world is looked at between two requests;
    // the vector form runs them all before returning.
    static std::string Frage(const std::string& anfrage) { return Frage(std::vector{anfrage})[0]; }

    /// Asks every request of the table, and expects its reply.
    static void Pruefe(const std::vector<std::pair<std::string, std::string>>& tabelle) {
        // All rows go out in a single script call and run in table order. The expected replies
        // were computed when the table was built, before the first request ran, so a row that
        // follows a change must hold the value after that change, not an expression that reads the
        // world.
        std::vector<std::string> anfragen;
        for (const auto& [anfrage, erwartet] : tabelle) anfragen.push_back(anfrage);
        const std::vector<std::string> antworten = Frage(anfragen);
        for (std::size_t i = 0; i < tabelle.size(); ++i) EXPECT_EQ(antworten[i], tabelle[i].second) << tabelle[i].first;
    }

    // Picks the first fit outfield player, so that tests of ordinary values do not start from an
    // injury. If there is none, the first of the squad is taken, which needs a squad that is not
    // empty.
    CSpieler& Feldspieler() {
        for (CSpieler* spieler : team.Spieler())
            if (!spieler->IstTorwart() && !spieler->IstVerletzt()) return *spieler;
        return *team.Spieler().front();
    }
    // Looks the finance record up at each call and dereferences it, so the club must have one.
    CVereinskapital& Finanzen() { return *GetFinanzen(&verein); }
};

// Pairs each skill key with the skill number the world uses. The same table drives the reads, the
// changes and the search for the world's best players, so a skill added here is covered by all
// three.
constexpr std::pair<const char*, int> FAEHIGKEITEN[] = {{"SPIELERSCHNELLIGKEIT", Faehigkeit::Schnelligkeit},
                                                        {"SPIELERSPIELINTELLIGENZ", Faehigkeit::Spielintelligenz},
                                                        {"SPIELERZWEIKAMPF", Faehigkeit::Zweikampf},
                                                        {"SPIELERKOPFBALL", Faehigkeit::Kopfball},
                                                        {"SPIELERSCHUSSGENAUIGKEIT", Faehigkeit::Schussgenauigkeit},
                                                        {"SPIELERSCHUSSKRAFT", Faehigkeit::Schusskraft},
                                                        {"SPIELERTECHNIK", Faehigkeit::Technik},
                                                        {"SPIELERREFLEXE", Faehigkeit::Reflexe},
                                                        {"SPIELERPARADEN", Faehigkeit::Paraden},
                                                        {"SPIELERLUFTHOHEIT", Faehigkeit::Lufthoheit},
                                                        {"SPIELERHERAUSLAUFEN", Faehigkeit::Herauslaufen},
                                                        {"SPIELERBALLSICHERHEIT", Faehigkeit::Ballsicherheit}};

/// The day of the team's last league match of the season, as its fixtures hold it.
CDatum LetzterSpieltag(const CTeam& team) {
    // Walks all fixtures and keeps the latest league date, so their order does not matter and
    // matches of other kinds are passed over. Without a league match the default date comes back,
    // which is why the season test asserts a nonzero day before it relies on the result.
    std::vector<SSpielTermin> termine;
    team.GetTermine(termine);
    CDatum letzter;
    for (const SSpielTermin& termin : termine)
        if (termin.m_eArt == SpielTyp::Liga && termin.m_Datum.GetJulianisch() > letzter.GetJulianisch())
            letzter = termin.m_Datum;
    return letzter;
}

/// Before the first match day 0, then first half, winter break, second half, and 4 from the last match day on.
int Phase(const CLiga& liga, const CTeam& team) {
    // The checks run in calendar order, and each relies on the ones before it having failed. A
    // boundary day belongs to the phase it opens: on the first match day itself the first
    // comparison is false and the answer is 1.
    if (Heute() < liga.GetErsterSpieltag()) return 0;
    if (Heute() < liga.GetWinterpauseBeginn()) return 1;
    if (Heute() < liga.GetWinterpauseEnde()) return 2;
    // Compares day numbers and not dates, so the hour plays no part: the last match day counts as
    // phase 4 from its first hour, where a comparison of full dates could still give 3.
    return Heute().GetJulianisch() < LetzterSpieltag(team).GetJulianisch() ? 3 : 4;
}

} // namespace

// Covers how a request text is taken apart and what is answered when it does not fit: -1 for no
// handler or a refused change, 0 for a direction that is not offered, and "false" where the person
// or event is not found.
TEST_F(SchluesselWelt, KeysArgumentsAndDirectionsAreReadAsTheBridgeDefines) {
    const CSpieler& spieler = Feldspieler();
    const std::string p = Nr(spieler.GetId());
    Pruefe({// No colon, an unknown key and a key in other letters have no handler.
            {"G SPIELERFORM", I(-1)},
            {"S SPIELERFORM", I(-1)},
            {"G GIBTESNICHT:1", I(-1)},
            {"G spielerform:" + p, I(-1)},
            {"G SPIELERFORM :" + p, I(-1)},
            // A missing or unreadable number is 0, which is also a position in a registry: the first manager.
            {"G ANSEHEN:", I(GetUser(0)->GetAnsehen())},
            {"G ANSEHEN:abc", I(GetUser(0)->GetAnsehen())},
            // Digits end at the first other character; blanks before them are skipped.
            {"G SPIELERFORM:" + p + "xyz", I(spieler.GetForm())},
            {"G SPIELERFORM:  " + p, I(spieler.GetForm())},
            {"G NAMENHOLEN:-1", FALSCH},
            // A direction that the key does not offer answers 0, the display's question -1.
            {"S KAPITAEN:" + u, I(0)},
            {"S SPIELERHATTOPFORM:" + u, I(0)},
            {"G GELDAENDERUNG:" + u, I(0)},
            {"G EREIGNISDARSTELLEN:7:X", I(-1)},
            {"G PYTHONASSERT:1", I(0)},
            {"S PYTHONASSERT:1", I(0)},
            // A change without its second argument is refused by the keys that look for it.
            {"S SPIELERTECHNIK:" + p, I(-1)},
            {"S SPIELERFORM:" + p, I(-1)},
            {"S SPIELERMANNSCHAFTSTEIL:" + p, I(-1)},
            {"S SPIELERMANNSCHAFTSTEIL:" + p + ":4", I(-1)},
            {"S SPIELERMANNSCHAFTSTEIL:" + p + ":-1", I(-1)},
            // Nobody to display an event to, and a manager who is not there.
            {"S EREIGNISDARSTELLEN:7:SKRIPT_STREIT", I(-1)},
            {"S EREIGNISDARSTELLEN", I(-1)},
            {"G ANSEHEN:987654", FALSCH},
            {"S VERHANDLUNGSGESCHICK:987654:1", FALSCH},
            {"G KOMPETENZAENDERUNG:987654", FALSCH},
            {"S KOMPETENZAENDERUNG:987654:1", FALSCH},
            // An event name that could reach another module is no event.
            {"G ANZAHLDERAUFRUFEDIESESAISON:" + u + ":os:system", I(0)},
            {"S EREIGNISERZEUGEN:" + u + ":os:system", FALSCH}});
    EXPECT_EQ(spieler.GetFaehigkeit(Faehigkeit::Technik),
              Finde<CSpieler>(spieler.GetId())->GetFaehigkeit(Faehigkeit::Technik));
}

// Compares the read keys with getters called directly on the world's objects. The table is filled
// first and asked at the end; since it holds only reads, the expected values are still current
// when the replies arrive.
TEST_F(SchluesselWelt, PlayerAndTeamValuesAreThoseOfTheWorld) {
    CSpieler& spieler = Feldspieler();
    const std::string p = Nr(spieler.GetId());
    std::vector<std::pair<std::string, std::string>> tabelle;
    for (const auto& [schluessel, faehigkeit] : FAEHIGKEITEN)
        tabelle.emplace_back("G " + std::string(schluessel) + ":" + p, I(spieler.GetFaehigkeit(faehigkeit)));
    // The team value is the sum over the squad divided as integers, so the fraction is dropped:
    // forms 90 and 95 sum to 185 and give 92. The getter is passed in as a member pointer, so one
    // lambda serves all four values.
    const auto mittel = [&](std::uint8_t (CSpieler::*wert)() const) {
        int summe = 0;
        for (const CSpieler* einer : team.Spieler()) summe += (einer->*wert)();
        return I(summe / team.GetAnzahlSpieler());
    };
    // The squad's id, kept apart from the manager's id u: TEAMKONDITION is answered for the
    // squad's id and gives "false" when it is given the manager's.
    const std::string t = Nr(team.GetId());
    tabelle.insert(tabelle.end(),
                   {{"G SPIELERFORM:" + p, I(spieler.GetForm())},
                    {"G SPIELERFRISCHE:" + p, I(spieler.GetFrische())},
                    {"G SPIELERKONDITION:" + p, I(spieler.GetKondition())},
                    {"G SPIELERMOTIVATION:" + p, I(spieler.GetMotivation())},
                    // Form and freshness of a team are asked by manager, condition and motivation by squad.
                    {"G TEAMFORM:" + u, mittel(&CSpieler::GetForm)},
                    {"G TEAMFRISCHE:" + u, mittel(&CSpieler::GetFrische)},
                    {"G TEAMKONDITION:" + t, mittel(&CSpieler::GetKondition)},
                    {"G TEAMMOTIVATION:" + t, mittel(&CSpieler::GetMotivation)},
                    {"G TEAMKONDITION:" + u, FALSCH},
                    {"G WELCHERMANNSCHAFTSTEIL:" + p, I(Zahl(spieler.GetMannschaftsteil()))},
                    {"G SPIELERMANNSCHAFTSTEIL:" + p + ":0", I(Zahl(spieler.GetMannschaftsteil()))},
                    {"G SPIELERSPIELPRAXIS:" + p, I(spieler.GetSpielpraxis())},
                    {"G TEAMSTIMMUNG:" + u, I(team.GetStimmung())},
                    {"G TEAMDISZIPLIN:" + u, I(team.GetDisziplin())},
                    {"G KAPITAEN:" + u, I(team.GetKapitaenId())},
                    {"G ISTSPIELERVERLETZT:" + p, spieler.IstVerletzt() ? I(1) : FALSCH},
                    {"G SPIELERVERLETZEN:" + p, spieler.GetVerletzungWertC() != -1 ? S(u"true") : FALSCH},
                    {"G SPERRESPIELER:" + p, FALSCH},
                    {"G VORNAMENHOLEN:" + u, S(user.GetVorname())},
                    {"G NAMENHOLEN:" + u, S(user.GetNachname())}});
    // A player with a stage name answers with it as first name and with an empty last name, so
    // that the two put together never show his real last name. The empty text is written as "s",
    // which is not the same as "false".
    for (const CSpieler* einer : team.Spieler()) {
        const bool kuenstler = !einer->GetKuenstlername().empty();
        tabelle.emplace_back("G VORNAMENHOLEN:" + Nr(einer->GetId()),
                             S(kuenstler ? einer->GetKuenstlername() : einer->GetVorname()));
        tabelle.emplace_back("G NAMENHOLEN:" + Nr(einer->GetId()), S(kuenstler ? u"" : einer->GetNachname()));
    }
    // A club need not have an assistant coach; without one the two rows are left out and only the
    // other keys are checked.
    if (const CAngestellte* const cotrainer = verein.FindAngestellter(AufgabenTyp::Cotrainer)) {
        tabelle.emplace_back("G NAMENHOLEN:" + Nr(cotrainer->GetId()), S(cotrainer->GetNachname()));
        tabelle.emplace_back("G KOMPETENZAENDERUNG:" + Nr(cotrainer->GetId()), I(cotrainer->GetKompetenz()));
    }
    Pruefe(tabelle);
}

// These keys draw one of the fitting players, so no single reply can be predicted. Each search is
// paired with a predicate written against the world, and the reply has to be one of the players
// who satisfy it, or "false" if nobody does.
TEST_F(SchluesselWelt, SearchesNameAPlayerWhoFitsOrFalseWhenNobodyDoes) {
    using Bedingung = std::function<bool(const CSpieler&)>;
    // Returns a predicate for one trait. The trait number is captured by value because the
    // parameter is gone by the time the predicate is called.
    const auto eigenschaft = [](int e) { return [e](const CSpieler& p) { return p.HatEigenschaft(e); }; };
    // For these searches, injured means that the injury value differs from -1.
    const auto verletzt = [](const CSpieler& p) { return p.GetVerletzungWertC() != -1; };
    // Being in some national squad is not enough: it must be the one of kind Nationalteam. The
    // pointer is checked first, as a player may have no national squad.
    const auto national = [](const CSpieler& p) {
        return p.GetNationalteam() && p.GetNationalteam()->GetKaderTyp() == KaderTyp::Nationalteam;
    };
    // Most searches look only at the professional squad; the amateur and youth rows name their own
    // squads instead.
    const std::vector<int> profis = {team.GetId()};
    struct SSuche {
        std::string anfrage;
        Bedingung passt;
        std::vector<int> kader;
    };
    // Each row holds a request, the condition a drawn player must meet, and the squads he may come
    // from. A request without a colon gets the manager's id appended below; one that has further
    // arguments is written out in full.
    const std::vector<SSuche> suchen = {
        {"EGOISTERMITTELN", eigenschaft(Eigenschaft::Ballverliebt), profis},
        {"BALLVERLIEBTERSPIELERERMITTELN", eigenschaft(Eigenschaft::Ballverliebt), profis},
        {"FROHNATURERMITTELN", eigenschaft(Eigenschaft::Frohnatur), profis},
        {"FUEHRUNGSSPIELERERMITTELN", eigenschaft(Eigenschaft::Fuehrungsspieler), profis},
        {"HITZKOPFERMITTELN", eigenschaft(Eigenschaft::Hitzkopf), profis},
        {"KAEMPFERERMITTELN", eigenschaft(Eigenschaft::Kaempfernatur), profis},
        {"LEICHTSINNIGERSPIELERERMITTELN", eigenschaft(Eigenschaft::Leichtsinnig), profis},
        {"MUSTERPROFIERMITTELN", eigenschaft(Eigenschaft::Musterprofi), profis},
        {"NERVENBUENDELERMITTELN", eigenschaft(Eigenschaft::Nervenschwach), profis},
        {"NERVENSTARKERSPIELERERMITTELN", eigenschaft(Eigenschaft::Nervenstark), profis},
        {"GIERIGERSPIELERERMITTELN", eigenschaft(Eigenschaft::Gierig), profis},
        {"EMPFINDLICHERSPIELERERMITTELN", eigenschaft(Eigenschaft::Empfindlich), profis},
        {"SKANDALNUDELERMITTELN", eigenschaft(Eigenschaft::Skandalnudel), profis},
        {"TRETERERMITTELN", eigenschaft(Eigenschaft::Treter), profis},
        {"FAULERSPIELERERMITTELN", [](const CSpieler& p) { return p.GetTrainingseifer() == 0; }, profis},
        {"TRAININGSWELTMEISTERERMITTELN", [](const CSpieler& p) { return p.GetTrainingseifer() == 4; }, profis},
        {"SPIELERHATFORMKRISE", [](const CSpieler& p) { return p.GetForm() < 80; }, profis},
        {"SPIELERHATTOPFORM", [](const CSpieler& p) { return p.GetForm() >= 100; }, profis},
        {"SPIELERISTLANGZEITVERLETZT", [&](const CSpieler& p) { return verletzt(p) && p.GetAusfallzeit() > 70; },
         profis},
        {"SPIELERWARSCHWERVERLETZT", [&](const CSpieler& p) { return verletzt(p) && p.HatteSchwereVerletzung(); },
         profis},
        {"SPIELERISTNATIONALSPIELER",
         [&](const CSpieler& p) { return national(p) && !p.PruefeAnwesenheit(Anwesenheit::Nationalteam); }, profis},
        {"SPIELERISTNATIONALSPIELERUNDAUFGESTELLT",
         [&](const CSpieler& p) {
             // The chain relies on national(p) having been true, since that is what shows that the
             // national team pointer is set.
             return national(p) && p.GetNationalteam()->GetAufstellungObjekt()->IstInStartelf(p.GetId());
         },
         profis},
        {"SPIELERBEINATIONALTEAM", [](const CSpieler& p) { return p.PruefeAnwesenheit(Anwesenheit::Nationalteam); },
         profis},
        {"ALTERSPIELERIMKADER", [](const CSpieler& p) { return !p.IstTorwart() && p.GetAlter() >= 32; }, profis},
        {"JUNGERSPIELERIMKADER", [](const CSpieler& p) { return p.GetAlter() <= 20; }, profis},
        {"SPIELERHATSPRACHPROBLEM",
         [&](const CSpieler& p) { return !p.HatNationalitaet(team.GetLand()->GetLandDaten()->m_iSprache); }, profis},
        {"AMATEURVORHANDEN", [](const CSpieler& p) { return !p.IstTorwart(); }, {verein.GetAmateureId()}},
        {"JUGENDSPIELERVORHANDEN",
         [](const CSpieler&) { return true; },
         {verein.GetAJugendId(), verein.GetBJugendId()}},
        // The trait to lack, and whether the injured count.
        {"SPIELEROHNEEIGENSCHAFT:" + u + ":HITZKOPF:EGAL", [](const CSpieler& p) { return !p.HatEigenschaft(4); },
         profis},
        {"SPIELEROHNEEIGENSCHAFT:" + u + ":EGAL:NICHTVERLETZT", [&](const CSpieler& p) { return !verletzt(p); },
         profis},
        // The team part (a word), and the trait to have.
        {"ZUFAELLIGERTORWART:" + u + ":TORWART:EGAL:EGAL",
         [](const CSpieler& p) { return p.GetMannschaftsteil() == MannschaftsteilTyp::Torwart; }, profis},
        {"ZUFAELLIGERTORWART:" + u + ":STURM:NERVENSTARK:NICHTVERLETZT",
         [&](const CSpieler& p) {
             // All three arguments must hold together: the team part, the trait, and not being
             // injured. The trait is given as a word in the request and as its number here.
             return p.GetMannschaftsteil() == MannschaftsteilTyp::Sturm && p.HatEigenschaft(9) && !verletzt(p);
         },
         profis},
        {"ZUFAELLIGERTORWART:" + u + ":EGAL:EGAL:EGAL", [](const CSpieler&) { return true; }, profis}};
    std::vector<std::string> anfragen;
    for (const SSuche& suche : suchen) {
        // A colon tells that the row brings its own arguments: "FROHNATURERMITTELN" becomes "G
        // FROHNATURERMITTELN:" plus the id, while "ZUFAELLIGERTORWART:..." only gets the "G " in
        // front.
        const std::string anfrage =
            "G " + (suche.anfrage.find(':') == std::string::npos ? suche.anfrage + ":" + u : suche.anfrage);
        // Each is asked a few times, for each answer is drawn.
        for (int mal = 0; mal < 4; ++mal) anfragen.push_back(anfrage);
    }
    // All searches are asked in one script call, and only then are the fitting players worked out.
    // That is possible because no search changes a player.
    const std::vector<std::string> antworten = Frage(anfragen);
    for (std::size_t i = 0; i < anfragen.size(); ++i) {
        // Four requests in a row belong to one search: replies 0 to 3 to the first, 4 to 7 to the
        // second. The divisor must equal the number of repeats in the loop above.
        const SSuche& suche = suchen[i / 4];
        std::vector<std::string> passende;
        for (const int id : suche.kader) {
            // An id that leads to no squad is passed over, so a club without amateur or youth
            // squads is expected to answer "false".
            if (const CKader* const kader = Finde<CKader>(id))
                for (const CSpieler* p : kader->Spieler())
                    if (suche.passt(*p)) passende.push_back(I(p->GetId()));
        }
        // The two cases are kept apart so that "false" is accepted only when the world really
        // holds nobody who fits, and not as an unlucky draw.
        if (passende.empty())
            EXPECT_EQ(antworten[i], FALSCH) << anfragen[i];
        else
            EXPECT_TRUE(Enthaelt(passende, antworten[i])) << anfragen[i] << " gave " << antworten[i];
    }
    // The count of those without the trait, as scripts have always had it.
    for (const auto& [wort, nummer] : {std::pair{"HITZKOPF", 4}, {"TRETER", 14}}) {
        // Adds 1 for each player who lacks the trait: of 25 players with 3 who have it, the
        // expected reply is 22.
        int ohne = 0;
        for (const CSpieler* p : team.Spieler()) ohne += !p->HatEigenschaft(nummer);
        EXPECT_EQ(Frage("G ANZAHLSPIELERMITEIGENSCHAFT:" + u + ":" + wort), I(ohne)) << wort;
    }
}

// Reads keys about the club, its staff, its manager and its buildings in the first days of the
// game. The expected replies are chosen per key, since some answer a "no" with "false" and others
// with 0.
TEST_F(SchluesselWelt, ClubManagerAndGroundsKeysAnswerWhatTheWorldHolds) {
    // Staff keys answer the id of the person who holds the post, or "false" when the post is
    // empty.
    const auto person = [&](const CAngestellte* wer) { return wer ? I(wer->GetId()) : FALSCH; };
    // For keys that answer 1 or "false". Keys such as BUSHALTESTELLE or VEREINISTANBOERSE answer 0
    // for a no, so their rows use I() on the bool instead.
    const auto eins = [](bool ja) { return ja ? I(1) : FALSCH; };
    std::vector<std::pair<std::string, std::string>> tabelle = {
        {"G FINANZLAGE:" + u, I(Finanzen().GetBilanz(FinanzbuchTyp::FB_IST))},
        {"G INVESTITIONSBEREITSCHAFT:" + u, I(3)},
        {"G VEREINISTANBOERSE:" + u, I(NSpielkern_dll::CBoerse::FindByVerein(verein.GetId()) != nullptr)},
        {"G VEREINVERMOEGEN:" + u, I(Finanzen().GetVermoegen())},
        {"G VEREINVERMOEGEN:987654", I(-1)},
        {"G VEREINHATGESCHAEFTSFUEHRER:" + u, person(verein.GetGeschaeftsfuehrer())},
        {"G VEREINPRAESIDENT:" + u, I(verein.GetAngestellterId(AufgabenTyp::Praesident))},
        {"G PRAESIDENTCHARAKTER:" + u, verein.GetPraesident() ? I(verein.GetPraesident()->GetCharakter()) : FALSCH},
        {"G VORSTANDSVERTRAUEN:" + u, I(verein.GetVorstandsvertrauen())},
        {"G FANZUFRIEDENHEIT:" + u, I(verein.GetFans()->GetZufriedenheit())},
        {"G STADTNAME:" + u, S(verein.GetStadt())},
        {"G ERZRIVALENAME:" + u,
         Finde<CVerein>(verein.GetErzRivale()) ? S(Finde<CVerein>(verein.GetErzRivale())->GetName()) : FALSCH},
        {"G VERHANDLUNGSGESCHICK:" + u, I(user.m_u8Verhandlungsgeschick)},
        {"G TRAININGSGESTALTUNG:" + u, I(user.m_u8Trainingsgestaltung)},
        {"G BLICKFUERSPIELER:" + u, I(user.m_u8BlickFuerSpieler)},
        {"G PSYCHOLOGIE:" + u, I(user.m_u8Psychologie)},
        {"G AUTORITAET:" + u, I(user.m_u8Autoritaet)},
        {"G OEFFENTLICHKEITSARBEIT:" + u, I(user.m_u8Oeffentlichkeitsarbeit)},
        {"G ANSEHEN:" + u, I(user.GetAnsehen())},
        {"G BEKANNTHEIT:" + u, I(user.m_u8Bekanntheit)},
        {"G LEBENSSTIL:" + u, I(user.GetLebensstil())},
        {"G PRIVATVERMOEGEN:" + u, I(user.GetPrivatvermoegen())},
        {"G STATUSSYMBOLVORHANDEN:" + u + ":YACHT", eins(user.HatStatussymbol(static_cast<Statussymbol>(6)))},
        {"G STATUSSYMBOLVORHANDEN:" + u + ":GOLDBARREN", FALSCH},
        {"G LIGAZUGEHOERIGKEIT:" + u, I(verein.GetLiga()->GetLigaNummer())},
        {"G TEAMISTAUFSTEIGER:" + u, eins(team.IstAufsteiger())},
        {"G TEAMISTABSTEIGER:" + u, eins(team.IstAbsteiger())},
        // Before the first match day: no last match, no phase begun, no camp, no tournament of July.
        {"G TEAMERGEBNISLETZTESPFLICHTSPIEL:" + u, FALSCH},
        {"G AKTUELLEPHASE:" + u, I(Phase(*verein.GetLiga(), team))},
        {"G AKTUELLESWETTER:" + u, I(Zahl(Finde<CLand>(verein.GetLandId())->GetWetter()))},
        // Germany in July: summer, the third season of the year counted from winter.
        {"G JAHRESZEIT:" + u, I(Heute().GetMonat() >= 6 && Heute().GetMonat() <= 8 ? 2 : -1)},
        {"G TEAMIMTRAININGSLAGER:" + u, FALSCH},
        {"G ABLENKUNGIMTRAININGSLAGER:" + u, I(0)},
        {"G REISEKURZINTRAININGSLAGER:" + u, FALSCH},
        {"G REISELANGINTRAININGSLAGER:" + u, FALSCH},
        {"G AKTUELLEM:" + u, FALSCH},
        {"G AKTUELLWM:" + u, FALSCH}};
    // Each of these keys asks for the holder of one post, so they share a loop. A post that is not
    // filled is checked as well, through the "false" from person().
    for (const auto& [schluessel, typ] : {std::pair{"VEREINHATSPIELERBEOBACHTER", AufgabenTyp::Spielerbeobachter},
                                          {"VEREINHATPHYSIOTHERAPEUT", AufgabenTyp::Physiotherapeut},
                                          {"VEREINHATPSYCHOLOGE", AufgabenTyp::Psychologe},
                                          {"VEREINHATFANBEAUFTRAGTEN", AufgabenTyp::Fanbeauftragter},
                                          {"VEREINHATPRESSESPRECHER", AufgabenTyp::Pressesprecher},
                                          {"VEREINHATMARKETINGMANAGER", AufgabenTyp::Marketingmanager},
                                          {"VEREINHATVEREINSARZT", AufgabenTyp::Vereinsarzt},
                                          {"VEREINHATJAKOORDINATOR", AufgabenTyp::JAKoordinator},
                                          {"VEREINHATPLATZWART", AufgabenTyp::Platzwart},
                                          {"VEREINHATTALENTSUCHER", AufgabenTyp::Talentsucher},
                                          {"VEREINHATAMATEURTRAINER", AufgabenTyp::Amateurtrainer},
                                          {"VEREINHATCOTRAINER", AufgabenTyp::Cotrainer},
                                          {"VEREINHATTORWARTTRAINER", AufgabenTyp::Torwarttrainer},
                                          {"VEREINHATKONDITIONSTRAINER", AufgabenTyp::Konditionstrainer},
                                          {"OPPOSITIONSCHEF", AufgabenTyp::Oppositionschef}})
        tabelle.emplace_back("G " + std::string(schluessel) + ":" + u, person(verein.FindAngestellter(typ)));
    // The trainer of the A youth comes first; the one of the B youth is named only when the club
    // has no A trainer.
    const CAngestellte* const jugend = verein.FindAngestellter(AufgabenTyp::JugendtrainerA);
    tabelle.emplace_back("G VEREINHATJUGENDTRAINER:" + u,
                         person(jugend ? jugend : verein.FindAngestellter(AufgabenTyp::JugendtrainerB)));
    // Influence belongs to the person, so without an opposition leader the key answers "false"
    // rather than 0.
    const CAngestellte* const chef = verein.FindAngestellter(AufgabenTyp::Oppositionschef);
    tabelle.emplace_back("G OPPOSITIONSEINFLUSS:" + u, chef ? I(chef->GetEinfluss()) : FALSCH);
    // Makes sure that the club has a manager on its staff, so that the 0 expected for his time in
    // office speaks of somebody who is there.
    const CAngestellte* const manager = verein.FindAngestellter(AufgabenTyp::Manager);
    ASSERT_NE(manager, nullptr);
    tabelle.emplace_back("G AMTSZEITMANAGER:" + u, I(0));

    const CStadion& stadion = *Finde<CStadion>(verein.GetStadionId());
    // Answers a building's stage, or "false" where the place does not have it. HasProperty is
    // asked first, so a missing building is not mistaken for one at stage 0. The lambda is generic
    // because the club's grounds, the stadium's grounds and the hotel's compound are different
    // types.
    const auto stufe = [](const auto& ort, const char* name) {
        return ort.HasProperty(name) ? I(ort.GetStage(name)) : FALSCH;
    };
    // The clinic, boarding school, fitness trail and training hall are looked up on the club's
    // grounds, while the fan shop, fan meeting place and restaurant are looked up on the stadium's
    // grounds.
    const CVereinsgelaende& gelaende = *Finde<CVereinsgelaende>(verein.GetVereinsgelaendeId());
    tabelle.insert(tabelle.end(),
                   {{"G ARZTPRAXISVORHANDEN:" + u, stufe(gelaende, NProperty::KLINIK)},
                    {"G INTERNATVORHANDEN:" + u, stufe(gelaende, NProperty::INTERNAT)},
                    {"G KONDITIONSPARCOURSVORHANDEN:" + u, stufe(gelaende, NProperty::KONDITIONSPARCOURS)},
                    {"G TRAININGSHALLEVORHANDEN:" + u, stufe(gelaende, NProperty::KRAFTRAUM)},
                    {"G FANSHOPVORHANDEN:" + u, stufe(stadion.GetGelaende(), NProperty::FANSHOP)},
                    {"G FANTREFFVORHANDEN:" + u, stufe(stadion.GetGelaende(), NProperty::FANTREFF)},
                    {"G RESTAURANTVORHANDEN:" + u, stufe(stadion.GetGelaende(), NProperty::RESTAURANT)},
                    {"G STADIONAUSBAU:" + u, eins(stadion.IstBauAktiv())},
                    {"G STADIONZUSTAND:" + u, I(Zahl(stadion.GetSchlechtesterBlock()))},
                    {"G PLATZZUSTAND:" + u, I(Zahl(stadion.GetRasenzustand()))},
                    {"G BUSHALTESTELLE:" + u, I(stadion.GetGelaende().GetNahverkehr() == Nahverkehr::Bushaltestelle)},
                    {"G STRASSENBAHN:" + u, I(stadion.GetGelaende().GetNahverkehr() == Nahverkehr::Strassenbahn)}});
    // A club without an investment compound is answered as one without a hotel. With a compound,
    // the stage decides as for the other buildings.
    if (auto* const hotel = static_cast<CInvestmentCompound*>(verein.GetInvestmentCompound()))
        tabelle.emplace_back("G HOTELVORHANDEN:" + u, stufe(*hotel, NProperty::HOTEL));
    else
        tabelle.emplace_back("G HOTELVORHANDEN:" + u, FALSCH);
    Pruefe(tabelle);

    // Before the season the table has no places, and the last season's champion is known.
    const CLiga* const vorsaison = Finde<CLiga>(team.GetLigaIdVorsaison());
    // The title needs three things: a league from last season that can be found, level 0, and
    // place 0, since last season's places are counted from 0.
    EXPECT_EQ(Frage("G TEAMISTMEISTER:" + u),
              vorsaison && vorsaison->GetStufe() == 0 && team.GetPlatzVorsaison() == 0 ? I(1) : FALSCH);
    EXPECT_EQ(Frage("G SCHWIERIGKEITSGRAD:" + u), I(GetLogik()->GetEinstellung1()));
    // The game's own generator gives the next of its 32-bit numbers, read with a sign.
    CRandom kopie = *GetRandom();
    // The copy draws ahead while the game's generator stays where it is, so the expected numbers
    // are fixed before the first request. It has to be taken after the requests above, for a draw
    // between copy and question would shift the whole row. The cast gives the sign: 0xFFFFFFFF is
    // expected as -1.
    std::vector<std::pair<std::string, std::string>> zufall;
    for (int i = 0; i < 8; ++i) zufall.emplace_back("G RANDOMNUMBER:egal", I(static_cast<std::int32_t>(kopie.Rand())));
    Pruefe(zufall);
}

// Sends changes and then looks at the world's objects themselves. The reply alone is no proof:
// several keys answer "false" or 0 after a change that was made, and SPIELERSPIELPRAXIS answers 0
// without changing anything.
TEST_F(SchluesselWelt, ChangesReachTheWorld) {
    // Only fit players are gathered, because later steps need to start from players without an
    // injury.
    std::vector<CSpieler*> spieler;
    for (CSpieler* einer : team.Spieler())
        if (!einer->IstVerletzt()) spieler.push_back(einer);
    // The steps below take the players at positions 0 to 5, one for each kind of mishap, so that
    // one player's ban or injury does not affect the next check. The assertion stops the test
    // before an index could run past the end.
    ASSERT_GE(spieler.size(), 8u);
    // The world's best in a skill keeps it; he is not the one whose skills change here.
    const auto spitze = [](const CSpieler* einer) {
        // True as soon as the player leads the world in one skill; leading in a single one is
        // enough to leave him out.
        for (const auto& eintrag : FAEHIGKEITEN)
            if (GetLogik()->GetSpitzenspielerFaehigkeit(eintrag.second) == einer->GetId()) return true;
        return false;
    };
    // Moves the players who lead in no skill to the front and otherwise keeps the order, so the
    // first one is the one whose skills are changed.
    std::stable_partition(spieler.begin(), spieler.end(), [&](const CSpieler* einer) { return !spitze(einer); });
    CSpieler& a = *spieler[0];
    const std::string p = Nr(a.GetId());

    // Skills change by the amount, with its sign.
    for (const auto& [schluessel, faehigkeit] : FAEHIGKEITEN) {
        // The direction depends on the start value, so that the change does not run into a limit:
        // 8 becomes 6, 15 becomes 13, 7 becomes 9 and 0 becomes 2. A clamped result would hide a
        // wrong amount.
        const int vorher = a.GetFaehigkeit(faehigkeit);
        const int um = vorher >= 8 ? -2 : 2;
        EXPECT_EQ(Frage("S " + std::string(schluessel) + ":" + p + ":" + Nr(um)), I(0)) << schluessel;
        // The change is checked twice, on the object and through the read key, so that both
        // directions of a key are known to mean the same skill.
        EXPECT_EQ(a.GetFaehigkeit(faehigkeit), vorher + um) << schluessel;
        EXPECT_EQ(Frage("G " + std::string(schluessel) + ":" + p), I(vorher + um)) << schluessel;
    }

    // A player's form, freshness, condition and motivation, bounded by 0 and 255.
    struct SWert {
        // One row holds the key's ending, shared by the SPIELER and the TEAM form, the getter to
        // check with, and the reply of the player's key, which is not the same for all four
        // values.
        const char* schluessel;
        std::uint8_t (CSpieler::*lies)() const;
        std::string antwort;
    };
    for (const SWert& wert : {SWert{"FORM", &CSpieler::GetForm, I(0)},
                              {"FRISCHE", &CSpieler::GetFrische, I(1)},
                              {"KONDITION", &CSpieler::GetKondition, I(1)},
                              {"MOTIVATION", &CSpieler::GetMotivation, I(0)}}) {
        // Read again for each value, as the round before changed other values of the same player.
        const int vorher = (a.*wert.lies)();
        EXPECT_EQ(Frage("S SPIELER" + std::string(wert.schluessel) + ":" + p + ":-3"), wert.antwort);
        EXPECT_EQ((a.*wert.lies)(), std::max(vorher - 3, 0)) << wert.schluessel;
        std::vector<int> team_vorher;
        // Noted after the player's own change, since he belongs to the squad too and his value has
        // just moved by -3.
        for (const CSpieler* einer : team.Spieler()) team_vorher.push_back((einer->*wert.lies)());
        EXPECT_EQ(Frage("S TEAM" + std::string(wert.schluessel) + ":" + u + ":2"), I(1));
        // Compares by position, which relies on the squad's order staying the same between the
        // note and the check.
        for (std::size_t i = 0; i < team_vorher.size(); ++i)
            EXPECT_EQ((team.Spieler()[i]->*wert.lies)(), std::min(team_vorher[i] + 2, 255)) << wert.schluessel;
    }

    // The team part by number; the playing practice is only read.
    EXPECT_EQ(Frage("S SPIELERMANNSCHAFTSTEIL:" + p + ":3"), I(0));
    // The parts are numbered from 0, and 3 is the attack. The following 9 lies outside the range,
    // is refused with -1 and must leave the part as it was.
    EXPECT_EQ(a.GetMannschaftsteil(), MannschaftsteilTyp::Sturm);
    EXPECT_EQ(Frage("S SPIELERMANNSCHAFTSTEIL:" + p + ":9"), I(-1));
    EXPECT_EQ(a.GetMannschaftsteil(), MannschaftsteilTyp::Sturm);
    // The reply 0 looks like success, so the value itself is compared to show that it did not
    // move.
    const int praxis = a.GetSpielpraxis();
    EXPECT_EQ(Frage("S SPIELERSPIELPRAXIS:" + p + ":5"), I(0));
    EXPECT_EQ(a.GetSpielpraxis(), praxis);

    // Mood and discipline of the team, which keeps them within 1 and 12.
    const int stimmung = team.GetStimmung(), disziplin = team.GetDisziplin();
    // Small steps first, to see the amount arrive, then large ones to reach both ends: -120 leads
    // to 1, and 20 on top of that would be 21 but stops at 12.
    EXPECT_EQ(Frage("S TEAMSTIMMUNG:" + u + ":1"), I(0));
    EXPECT_EQ(Frage("S TEAMDISZIPLIN:" + u + ":-1"), I(0));
    EXPECT_EQ(team.GetStimmung(), std::min(stimmung + 1, 12));
    EXPECT_EQ(team.GetDisziplin(), std::max(disziplin - 1, 1));
    EXPECT_EQ(Frage("S TEAMSTIMMUNG:" + u + ":-120"), I(0));
    EXPECT_EQ(team.GetStimmung(), 1);
    EXPECT_EQ(Frage("S TEAMSTIMMUNG:" + u + ":20"), I(0));
    EXPECT_EQ(team.GetStimmung(), 12);

    // What can befall a player.
    CSpieler &b = *spieler[1], &c = *spieler[2], &d = *spieler[3], &e = *spieler[4], &f = *spieler[5];
    const auto sperren = b.GetAnzahlSperren();
    // A ban is added to those the player has; it replaces none, so the count rises by one.
    EXPECT_EQ(Frage("S SPERRESPIELER:" + Nr(b.GetId()) + ":3"), I(1));
    EXPECT_EQ(b.GetAnzahlSperren(), sperren + 1);
    // A number of matches beyond what a match ban holds bans him for the most there is, not for what wraps.
    for (const auto& [zahl, spiele] : {std::pair{"300", 64}, {"-2", 0}, {"64", 64}}) {
        // Each request adds a ban of its own, so the one just made is the last, at count minus
        // one. Of the amounts, 300 and 64 both give 64 matches, and -2 gives 0.
        EXPECT_EQ(Frage("S SPERRESPIELER:" + Nr(b.GetId()) + ":" + zahl), I(1));
        EXPECT_EQ(b.GetSperre(b.GetAnzahlSperren() - 1)->GetSpiele(), spiele) << zahl;
    }
    // The reply is "false" although the punishment takes effect, so the offence and its date are
    // read from the player.
    EXPECT_EQ(Frage("S SPIELERDISZIPLINARSTRAFE:" + Nr(c.GetId()) + ":MITTEL"), FALSCH);
    EXPECT_EQ(c.GetLetzterVerstoss().eVerstoss, 22);
    EXPECT_EQ(c.GetLetzterVerstoss().datum, Heute());
    CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    // The player is put into the starting eleven if he is not there already. Otherwise the later
    // check that he dropped out of it would hold even if the key did nothing to the line-up.
    if (!aufstellung.IstInStartelf(d.GetId())) aufstellung.SetSpieler(1, d.GetId());
    EXPECT_EQ(Frage("S SPIELERFAELLTAUS:" + Nr(d.GetId()) + ":10"), FALSCH);
    EXPECT_EQ(d.GetAusfallzeit(), 10);
    EXPECT_TRUE(d.PruefeAnwesenheit(Anwesenheit::Abwesend));
    EXPECT_FALSE(aufstellung.IstInStartelf(d.GetId()));
    // A number of weeks beyond the longest absence drops him out for that, and one below none for none.
    for (const auto& [zahl, wochen] : {std::pair{"300", 255}, {"256", 255}, {"-1", 0}, {"255", 255}}) {
        // The new absence replaces the old one, even by a shorter time: after 255 the amount -1
        // brings it to 0. Cut to a byte, 300 would have become 44, 256 would have become 0 and -1
        // would have become 255.
        EXPECT_EQ(Frage("S SPIELERFAELLTAUS:" + Nr(d.GetId()) + ":" + zahl), FALSCH);
        EXPECT_EQ(d.GetAusfallzeit(), wochen) << zahl;
    }
    // Both wishes are put to the same player, and both answer "false" while they change him; his
    // own state is what counts.
    EXPECT_EQ(Frage("S SPIELERWILLWEG:" + Nr(e.GetId())), FALSCH);
    EXPECT_TRUE(e.WillWeg());
    EXPECT_EQ(Frage("S SPIELERRUECKTRITTAUSNATIONALMANNSCHAFT:" + Nr(e.GetId())), FALSCH);
    EXPECT_FALSE(e.IstEinberufungMoeglich());
    // This must come before the table below, which expects the player to be injured. There a
    // second injury is refused with "false", as is one for a player who does not exist.
    EXPECT_EQ(Frage("S SPIELERVERLETZEN:" + Nr(f.GetId()) + ":MUSKELFASERRISS"), S(u"true"));
    EXPECT_TRUE(f.IstVerletzt());
    Pruefe({{"G ISTSPIELERVERLETZT:" + Nr(f.GetId()), I(1)},
            {"G SPIELERVERLETZEN:" + Nr(f.GetId()), S(u"true")},
            {"S SPIELERVERLETZEN:" + Nr(f.GetId()) + ":KREUZBANDRISS", FALSCH},
            {"S SPIELERVERLETZEN:987654:KREUZBANDRISS", FALSCH}});

    // Money: a budget, a booking, and the fortune, which scripts cannot set.
    CVereinskapital& finanzen = Finanzen();
    // Budget and balance are noted before the requests, since the start values of the world are
    // not fixed here.
    const auto gehalt = finanzen.GetBudget(BudgetTyp::BUDGET_GEHALT);
    const auto bilanz = finanzen.GetBilanz(FinanzbuchTyp::FB_IST);
    // The word in the request decides what is moved: a BUDGET_ word changes that budget, a booking
    // category changes the season's balance, and an unknown word changes nothing. All three answer
    // "false".
    EXPECT_EQ(Frage("S GELDAENDERUNG:" + u + ":BUDGET_GEHALT:1000"), FALSCH);
    EXPECT_EQ(finanzen.GetBudget(BudgetTyp::BUDGET_GEHALT), gehalt + 1000);
    EXPECT_EQ(Frage("S GELDAENDERUNG:" + u + ":SONSTIGES_SONSTIGES_AUFWAND:-2000"), FALSCH);
    EXPECT_EQ(finanzen.GetBilanz(FinanzbuchTyp::FB_IST), bilanz - 2000);
    EXPECT_EQ(Frage("G FINANZLAGE:" + u), I(bilanz - 2000));
    EXPECT_EQ(Frage("S GELDAENDERUNG:" + u + ":KEINEKATEGORIE:-2000"), FALSCH);
    EXPECT_EQ(finanzen.GetBilanz(FinanzbuchTyp::FB_IST), bilanz - 2000);
    // A season's balance beyond what a reply holds is answered as the nearest one, never as its low 32 bits.
    constexpr std::int64_t MILLIARDEN = (std::int64_t{1} << 32) + 5;
    // The amount is chosen to land exactly on the target whatever the balance was: bilanz - 2000
    // plus MILLIARDEN - (bilanz - 2000) is MILLIARDEN. Its low 32 bits are 5, so a reply cut to
    // them would be a plausible small number.
    finanzen.Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_KARTENVERKAUF_LIGA, -1, MILLIARDEN - (bilanz - 2000));
    ASSERT_EQ(finanzen.GetBilanz(FinanzbuchTyp::FB_IST), MILLIARDEN);
    EXPECT_EQ(Frage("G FINANZLAGE:" + u), I(INT32_MAX));
    // The category is an expense, so twice the amount is taken away: MILLIARDEN - 2 * MILLIARDEN
    // is -MILLIARDEN, whose low 32 bits would read as -5.
    finanzen.Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, 2 * MILLIARDEN);
    ASSERT_EQ(finanzen.GetBilanz(FinanzbuchTyp::FB_IST), -MILLIARDEN);
    EXPECT_EQ(Frage("G FINANZLAGE:" + u), I(INT32_MIN));
    // The fortune is the cash balance of the finance record, which the season's bookings leave as it is.
    finanzen.SetVermoegen(5'000'000);
    // The value was set directly by the test, as there is no request for it: the S form is refused
    // with -1 and leaves the amount untouched.
    EXPECT_EQ(Frage("G VEREINVERMOEGEN:" + u), I(5'000'000));
    EXPECT_EQ(Frage("S VEREINVERMOEGEN:" + u + ":1000"), I(-1));
    EXPECT_EQ(finanzen.GetVermoegen(), 5'000'000);

    // Board, fans and opposition, bounded.
    const int vertrauen = verein.GetVorstandsvertrauen();
    // The reply is 0 for a plain change and for one that is cut off at 100, so the trust itself is
    // compared after each request.
    EXPECT_EQ(Frage("S VORSTANDSVERTRAUEN:" + u + ":-5"), I(0));
    EXPECT_EQ(verein.GetVorstandsvertrauen(), std::max(vertrauen - 5, 0));
    EXPECT_EQ(Frage("S VORSTANDSVERTRAUEN:" + u + ":500"), I(0));
    EXPECT_EQ(verein.GetVorstandsvertrauen(), 100);
    const int fans = verein.GetFans()->GetZufriedenheit();
    EXPECT_EQ(Frage("S FANZUFRIEDENHEIT:" + u + ":-3"), I(0));
    EXPECT_EQ(verein.GetFans()->GetZufriedenheit(), std::max(fans - 3, 0));
    if (CAngestellte* const chef = verein.FindAngestellter(AufgabenTyp::Oppositionschef)) {
        // The first request lifts the influence to its upper limit of 100, and the second takes
        // away what was missing before. With 40 at the start, 100 + (40 - 100) is 40 again; a
        // start of 0 would end at 1, the lower limit.
        const int einfluss = chef->GetEinfluss();
        EXPECT_EQ(Frage("S OPPOSITIONSEINFLUSS:" + u + ":1000"), I(0));
        EXPECT_EQ(chef->GetEinfluss(), 100);
        EXPECT_EQ(Frage("S OPPOSITIONSEINFLUSS:" + u + ":" + Nr(einfluss - 100)), I(0));
        EXPECT_EQ(chef->GetEinfluss(), std::max(einfluss, 1));
    } else {
        // Without an opposition leader there is nobody to change, and the request still answers 0.
        EXPECT_EQ(Frage("S OPPOSITIONSEINFLUSS:" + u + ":5"), I(0));
    }

    // The manager's competences run 1 to 12, his standing 0 to 100; his private money is booked.
    const int geschick = user.m_u8Verhandlungsgeschick;
    // One step down shows that a negative amount arrives; the loop below then drives all six
    // competences to their upper limit.
    EXPECT_EQ(Frage("S VERHANDLUNGSGESCHICK:" + u + ":-1"), I(1));
    EXPECT_EQ(user.m_u8Verhandlungsgeschick, std::max(geschick - 1, 1));
    for (const char* kompetenz : {"VERHANDLUNGSGESCHICK", "TRAININGSGESTALTUNG", "BLICKFUERSPIELER", "PSYCHOLOGIE",
                                  "AUTORITAET", "OEFFENTLICHKEITSARBEIT"}) {
        // An amount of 100 exceeds the range from any start value, so 12 is expected without
        // noting what was there before.
        EXPECT_EQ(Frage("S " + std::string(kompetenz) + ":" + u + ":100"), I(1));
        EXPECT_EQ(Frage("G " + std::string(kompetenz) + ":" + u), I(12)) << kompetenz;
    }
    EXPECT_EQ(Frage("S ANSEHEN:" + u + ":-500"), I(0));
    EXPECT_EQ(user.GetAnsehen(), 0);
    EXPECT_EQ(Frage("S BEKANNTHEIT:" + u + ":500"), I(0));
    EXPECT_EQ(user.m_u8Bekanntheit, 100);
    // The difference is compared and not a fixed sum, because the start amount comes from the
    // world.
    const int privat = user.GetPrivatvermoegen();
    EXPECT_EQ(Frage("S PRIVATVERMOEGEN:" + u + ":5000"), I(1));
    EXPECT_EQ(user.GetPrivatvermoegen(), privat + 5000);
    // This key takes the id of an employee, not of the manager. His competence ends at 1 on the
    // way down.
    if (CAngestellte* const cotrainer = verein.FindAngestellter(AufgabenTyp::Cotrainer)) {
        const int kompetenz = cotrainer->GetKompetenz();
        EXPECT_EQ(Frage("S KOMPETENZAENDERUNG:" + Nr(cotrainer->GetId()) + ":-1"), I(1));
        EXPECT_EQ(cotrainer->GetKompetenz(), std::max(kompetenz - 1, 1));
        EXPECT_EQ(Frage("G KOMPETENZAENDERUNG:" + Nr(cotrainer->GetId())), I(cotrainer->GetKompetenz()));
    }

    // A tram stop replaces a bus stop.
    const CStadiongelaende& ort = Finde<CStadion>(verein.GetStadionId())->GetGelaende();
    // The six rows run in one script call and depend on their order: each read shows the state
    // left by the change before it. Setting the tram stop must also turn the bus stop's answer to
    // 0.
    Pruefe({{"S BUSHALTESTELLE:" + u, I(1)},
            {"G BUSHALTESTELLE:" + u, I(1)},
            {"G STRASSENBAHN:" + u, I(0)},
            {"S STRASSENBAHN:" + u, I(1)},
            {"G BUSHALTESTELLE:" + u, I(0)},
            {"G STRASSENBAHN:" + u, I(1)}});
    // The object is asked as well, since both read keys are answered from this one value.
    EXPECT_EQ(ort.GetNahverkehr(), Nahverkehr::Strassenbahn);
}

// Tries amounts that do not fit into a byte, or into a 32-bit number, against values with known
// limits. A large amount up must end at the top and a large one down at the bottom.
TEST_F(SchluesselWelt, AChangeBeyondTheLargestMovesAValueToItsLimitAndNeverTheOtherWay) {
    // Leaves out players who lead in a skill, are injured, or are in a run or a crisis of form, so
    // that the plain limits can be expected. The loop does not stop at a hit, so the last fitting
    // player is the one used.
    CSpieler* gewaehlt = nullptr;
    for (CSpieler* einer : team.Spieler()) {
        bool spitze = false;
        for (const auto& eintrag : FAEHIGKEITEN)
            spitze = spitze || GetLogik()->GetSpitzenspielerFaehigkeit(eintrag.second) == einer->GetId();
        if (!spitze && !einer->IstVerletzt() && !einer->HatFormLauf() && !einer->HatFormKrise()) gewaehlt = einer;
    }
    ASSERT_NE(gewaehlt, nullptr);
    CSpieler& a = *gewaehlt;
    const std::string p = Nr(a.GetId());
    // The lower limit of form depends on this setting: 60 when it is 0, otherwise 40.
    const bool schwer = GetLogik()->GetEinstellung1() != 0;
    // A fighter or leader does not sink as low in motivation: his lower limit is 90 instead of 70.
    const bool unverwuestlich =
        a.HatEigenschaft(Eigenschaft::Kaempfernatur) || a.HatEigenschaft(Eigenschaft::Fuehrungsspieler);

    // Each value from a middle one, with the limits that its setter keeps.
    struct SWert {
        // A row holds the request without its amount, a way to put the value in the middle, a way
        // to read it, and the two limits.
        std::string anfrage;
        std::function<void()> setze;
        std::function<int()> lies;
        int unten, oben;
    };
    // The lambdas capture by reference and run only in this test, while player and team live. The
    // team keys for condition and freshness are set and read on the one chosen player, who stands
    // for the squad. The int{...} widens the byte getters to one common type.
    const std::vector<SWert> werte = {
        {"S SPIELERTECHNIK:" + p, [&] { a.SetFaehigkeit(Faehigkeit::Technik, 7); },
         [&] { return int{a.GetFaehigkeit(Faehigkeit::Technik)}; }, 0, 15},
        {"S SPIELERREFLEXE:" + p, [&] { a.SetFaehigkeit(Faehigkeit::Reflexe, 7); },
         [&] { return int{a.GetFaehigkeit(Faehigkeit::Reflexe)}; }, 0, 15},
        {"S SPIELERFORM:" + p, [&] { a.SetForm(90); }, [&] { return int{a.GetForm()}; }, schwer ? 40 : 60, 125},
        {"S SPIELERFRISCHE:" + p, [&] { a.SetFrische(60); }, [&] { return int{a.GetFrische()}; }, 1, 120},
        {"S SPIELERKONDITION:" + p, [&] { a.SetKondition(60); }, [&] { return int{a.GetKondition()}; }, 1, 120},
        {"S SPIELERMOTIVATION:" + p, [&] { a.SetMotivation(100); }, [&] { return int{a.GetMotivation()}; },
         unverwuestlich ? 90 : 70, 120},
        {"S TEAMKONDITION:" + u, [&] { a.SetKondition(60); }, [&] { return int{a.GetKondition()}; }, 1, 120},
        {"S TEAMFRISCHE:" + u, [&] { a.SetFrische(60); }, [&] { return int{a.GetFrische()}; }, 1, 120},
        {"S TEAMSTIMMUNG:" + u, [&] { team.SetStimmung(6); }, [&] { return int{team.GetStimmung()}; }, 1, 12},
        {"S TEAMDISZIPLIN:" + u, [&] { team.SetDisziplin(6); }, [&] { return int{team.GetDisziplin()}; }, 1, 12},
    };
    // Taken as the low byte, 200 and 257 would lower a value by 56 or raise it by 1, -200 raise it by 56, and 300
    // raise it by 44 only.
    for (const auto& [um, hoch] : {std::pair{"200", true},
                                   {"257", true},
                                   {"300", true},
                                   {"-200", false},
                                   {"-129", false},
                                   {"99999999999", true}}) {
        // Every amount is tried on every value, so a limit kept by one key says nothing about its
        // neighbours. The amount -129 is in the list because its low byte would be 127 and would
        // move the value up.
        for (const SWert& wert : werte) {
            // Back to the middle before each request; otherwise a value already at its limit from
            // the amount before would pass without moving.
            wert.setze();
            // The reply is not compared, as it differs from key to key. For example, technique
            // goes from 7 by 200 to 15 and by -200 to 0.
            Frage(wert.anfrage + ":" + um);
            EXPECT_EQ(wert.lies(), hoch ? wert.oben : wert.unten) << wert.anfrage << " by " << um;
        }
    }
}

// Starts threads inside a script, one that runs during the call and one that goes on after it, and
// lets both send a change, a read and a draw. All three must be turned away and leave no trace in
// the world.
TEST_F(SchluesselWelt, AThreadThatAScriptStartedIsAnsweredNothing) {
    // The world is the game's thread's: a thread of the script's own, asking while the game plays on or while the
    // script waits for it, would read and change it beside the game.
    const int vertrauen = verein.GetVorstandsvertrauen();
    // With a trust of 0 a change of -100 would be invisible, so the check needs room to fall.
    ASSERT_GT(vertrauen, 0);
    // Written by hand and not through Frage(), because that would run the probe on the game's own
    // thread, where it is answered.
    NPlattform::SchreibeDatei("anfragen.txt",
                              "S VORSTANDSVERTRAUEN:" + u + ":-100\nG VORSTANDSVERTRAUEN:" + u + "\nG RANDOMNUMBER:\n");
    // A copy from before the requests. If RANDOMNUMBER were answered, the game's generator would
    // have moved on from it.
    const CRandom vorher = *GetRandom();
    // The probe writes a caught RuntimeError as "e" and its message, so one such line is expected
    // for each of the three requests.
    const std::vector<std::string> abgewiesen(3, "ethe game answers only the script call that it makes, on its thread");
    for (const char* wann : {"ProbeWaehrenddessen", "ProbeDanach"}) {
        std::remove("antworten.txt");
        ASSERT_TRUE(CPythonHandler::Instance()->CallFunction(std::string("Schluesselprobe:") + wann));
        // ProbeDanach returns before its thread has asked, so the reply file is awaited: at most
        // 500 times 20 ms, which is 10 seconds. With ProbeWaehrenddessen the script joins its
        // thread itself and the file is there at once.
        for (int i = 0; i < 500 && !NPlattform::LiesDatei("antworten.txt"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::string(wann) == "ProbeDanach") {
            // The file can exist before it is completely written. Ende joins the thread, so the
            // replies are complete when they are read and no thread runs on into the next test.
            EXPECT_TRUE(CPythonHandler::Instance()->CallFunction("Schluesselprobe:Ende"));
        }
        EXPECT_EQ(Zeilen("antworten.txt"), abgewiesen) << wann;
        EXPECT_EQ(verein.GetVorstandsvertrauen(), vertrauen) << wann;
        // Both sides draw from copies, so the comparison itself does not move the game's generator
        // and the second round can use the same starting copy.
        EXPECT_EQ(CRandom(*GetRandom()).Rand(), CRandom(vorher).Rand()) << wann;
    }
    // The script's own call is answered as ever.
    EXPECT_EQ(Frage("G VORSTANDSVERTRAUEN:" + u), I(vertrauen));
}

TEST_F(SchluesselWelt, AnEventDatedAnyNumberOfDaysBackIsInThePast) {
    // Days and weeks back beyond the calendar's first day are still back, not far ahead: the event is refused.
    const std::vector<std::string> anfragen = {"S EREIGNISERZEUGEN:" + u + ":Probe_Vorzeit:-2147483648",
                                               "S EREIGNISERZEUGEN:" + u + ":Probe_Urzeit:-3000000",
                                               "S FOLGEEREIGNISERZEUGEN:" + u + ":Probe_Vorzeit:-400000",
                                               "S FOLGEEREIGNISERZEUGEN:" + u + ":Probe_Urzeit:-2147483648"};
    // An accepted event answers "false" as well, so only the number of planned events shows
    // whether it was refused. Probe_Vorzeit is asked for once as an event and once as a follow-up;
    // only the former is counted, hence the 1 below.
    for (const std::string& anfrage : anfragen) {
        const std::size_t geplant = user.m_Ereignisse.GetAnzahl();
        EXPECT_EQ(Frage(anfrage), FALSCH) << anfrage;
        EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), geplant) << anfrage;
    }
    // Still counted, as a refused event is.
    EXPECT_EQ(Frage("G ANZAHLDERAUFRUFEDIESENSPIELSTAND:" + u + ":Probe_Vorzeit"), I(1));
}

TEST_F(SchluesselWelt, AnEventIsScheduledOnlyUnderACallThatASavegameKeepsWhole) {
    // A savegame keeps a call text of up to 255 bytes: "ProbeEreignisse:" and a name of 239 at the most.
    const auto name = [](std::size_t laenge) { return "Probe_" + std::string(laenge - 6, 'x'); };
    // The prefix "ProbeEreignisse:" has 16 characters, so a name of 239 makes 255 and one of 240
    // makes 256. Both ways of scheduling are tried on each side of that limit.
    const std::vector<std::pair<std::string, bool>> tabelle = {
        {"S EREIGNISERZEUGEN:" + u + ":" + name(239) + ":1", true},
        {"S EREIGNISERZEUGEN:" + u + ":" + name(240) + ":1", false},
        {"S FOLGEEREIGNISERZEUGEN:" + u + ":" + name(239) + ":1", true},
        {"S FOLGEEREIGNISERZEUGEN:" + u + ":" + name(240) + ":1", false}};
    for (const auto& [anfrage, geplant] : tabelle) {
        const std::size_t vorher = user.m_Ereignisse.GetAnzahl();
        EXPECT_EQ(Frage(anfrage), FALSCH) << anfrage;
        // The bool adds 1 or 0, so a row states directly whether the list of events may grow.
        EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), vorher + geplant) << anfrage;
    }
    // The longest allowed name was accepted twice but counts once, since the follow-up is not
    // counted. The longer name is turned away before counting, unlike an event that is refused for
    // its date.
    EXPECT_EQ(Frage("G ANZAHLDERAUFRUFEDIESENSPIELSTAND:" + u + ":" + name(239)), I(1));
    EXPECT_EQ(Frage("G ANZAHLDERAUFRUFEDIESENSPIELSTAND:" + u + ":" + name(240)), I(0));
}

// A game's scripts start as they do in a process of their own, whatever the game before kept in their modules.
TEST_F(SchluesselWelt, AScriptKeepsNothingInItsModuleFromOneGameToTheNext) {
    // Calls the counting script and returns what it noted. The number comes from a variable of the
    // Python module, so it starts at 1 again only if the module was loaded afresh.
    const auto zaehle = [] {
        EXPECT_TRUE(CPythonHandler::Instance()->CallFunction("Gedaechtnis:Zaehle"));
        return NPlattform::LiesDatei("gerufen.txt").value_or("");
    };
    EXPECT_EQ(zaehle(), "1");
    EXPECT_EQ(zaehle(), "2");
    // Saving must not disturb the scripts: the count goes on to 3. The loads further down go back
    // to this savegame.
    ASSERT_EQ(welt.Speichere(u"save\\gedaechtnis.sav"), 0u);
    EXPECT_EQ(zaehle(), "3");
    // The savegame was made when the count stood at 2, yet it starts at 1: the module's memory is
    // dropped, not restored.
    ASSERT_EQ(welt.Lade(u"save\\gedaechtnis.sav"), 0);
    EXPECT_EQ(zaehle(), "1") << "after a load";
    EXPECT_EQ(zaehle(), "2");
    // From here on the fixture's references point into the world that was just destroyed, which is
    // why the lines below go through s_pWelt.
    NeueWelt();
    EXPECT_EQ(zaehle(), "1") << "after a new game";

    // Nor what a script put in the game's own module, in place of its functions or beside them.
    const auto frage = [] {
        // Returns the Python tuple as text: the reply of GetString, and whether the foreign
        // attribute Merker is there.
        EXPECT_TRUE(CPythonHandler::Instance()->CallFunction("Gedaechtnis:Frage"));
        return NPlattform::LiesDatei("gefragt.txt").value_or("");
    };
    // The script replaces a function of the bridge module and adds an attribute. Within the same
    // game both stay, which the next line confirms before the load is tested.
    EXPECT_TRUE(CPythonHandler::Instance()->CallFunction("Gedaechtnis:Ersetze"));
    EXPECT_EQ(frage(), "('ersetzt', True)");
    ASSERT_EQ(s_pWelt->Lade(u"save\\gedaechtnis.sav"), 0);
    // The original function answers again: -1, because the script asks "SPIELERFORM" without a
    // colon. The added attribute is gone too.
    EXPECT_EQ(frage(), "(-1, False)");
}

TEST_F(SchluesselWelt, ScriptedEventsAreCountedShownAndRunWhileTheWorldPlays) {
    // Has to come before an event runs: Python does not search again for a module it has already
    // imported, so the versions from the working folder would not be picked up.
    ASSERT_TRUE(CPythonHandler::Instance()->CallFunction("Schluesselprobe:Vorrang"));
    // Scheduling draws the day and the hour, even when the week's event is planned already; nobody draws nothing.
    const auto draws = [](CRandom vorher, int n) {
        // Checks that exactly n numbers were drawn since the copy was taken: the copy is moved on
        // by n, and its next number must equal the next one of the game's generator. That one is
        // copied too, so checking draws nothing from the game.
        for (int i = 0; i < n; ++i) vorher.Rand();
        return vorher.Rand() == CRandom(*GetRandom()).Rand();
    };
    // An unknown manager must cost no draw, or a mistaken id would change the course of the game's
    // random numbers.
    CRandom vorher = *GetRandom();
    EXPECT_EQ(Frage("S EREIGNISERZEUGEN:987654:Probe_Folge:0"), FALSCH);
    EXPECT_TRUE(draws(vorher, 0));
    EXPECT_EQ(Frage("S EREIGNISERZEUGEN:" + u + ":Probe_Folge:0"), FALSCH);
    // Taken anew after the first scheduling, so that the draws counted below are those of the
    // table alone.
    vorher = *GetRandom();
    Pruefe({{"G ANZAHLDERAUFRUFEDIESESAISON:" + u + ":Probe_Folge", I(1)},
            {"G ANZAHLDERAUFRUFEDIESENSPIELSTAND:" + u + ":Probe_Folge", I(1)},
            // Once a week at most.
            {"S EREIGNISERZEUGEN:" + u + ":Probe_Folge:1", FALSCH},
            {"G ANZAHLDERAUFRUFEDIESESAISON:" + u + ":Probe_Folge", I(1)},
            {"G ANZAHLDERAUFRUFEDIESESAISON:" + u + ":Probe_Anderes", I(0)},
            // A follow-up in the next week, which is not counted.
            {"S FOLGEEREIGNISERZEUGEN:" + u + ":Probe_Folge:1", FALSCH},
            {"G ANZAHLDERAUFRUFEDIESENSPIELSTAND:" + u + ":Probe_Folge", I(1)}});
    // Two rows of the table schedule, the repeated event and the follow-up, and each draws a day
    // and an hour: 2 times 2 is 4. The counting keys draw nothing.
    EXPECT_TRUE(draws(vorher, 4));
    // A name whose module could be another's schedules nothing, and is drawn for as any other.
    for (const std::string schluessel : {"EREIGNISERZEUGEN", "FOLGEEREIGNISERZEUGEN"}) {
        const std::size_t geplant = user.m_Ereignisse.GetAnzahl();
        // The refusal must come after the two draws, so the generator moves on as it does for an
        // accepted name while the list of events stays the same.
        vorher = *GetRandom();
        EXPECT_EQ(Frage("S " + schluessel + ":" + u + ":os.path_Probe:1"), FALSCH);
        EXPECT_TRUE(draws(vorher, 2)) << schluessel;
        EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), geplant) << schluessel;
    }

    // A mail needs its key, text number and importance, then pairs of parameter kind and value.
    const int mails = user.GetAnzahlEMails();
    // The user is set before each request, because a display that succeeds uses the setting up.
    // Without this a refusal could come from the missing user instead of the arguments under test.
    const auto zeige = [&](const std::string& anfrage) {
        CEreignisDarstellen::SetUser(welt.userId);
        return Frage("S EREIGNISDARSTELLEN:" + anfrage);
    };
    // Complete: the key, text number 3, importance HOCH, and one pair of kind and value. It is the
    // only one of these requests that adds a mail.
    EXPECT_EQ(zeige("6:SKRIPT_MAIL:3:HOCH:GELDWERT:5000"), I(0));
    EXPECT_EQ(user.GetAnzahlEMails(), mails + 1);
    EXPECT_EQ(Frage("S EREIGNISDARSTELLEN:6:SKRIPT_MAIL:3:HOCH"), I(-1)); // Shown once, then nobody is set.
    // Missing importance here, and in the next request a parameter kind without its value. Both
    // are refused as a whole, so the number of mails stays the same.
    EXPECT_EQ(zeige("6:SKRIPT_MAIL:3"), I(-1));
    EXPECT_EQ(zeige("6:SKRIPT_MAIL:3:HOCH:GELDWERT"), I(-1));
    EXPECT_EQ(user.GetAnzahlEMails(), mails + 1);
    // A question without its answers, and a kind that does not exist, send nothing.
    EXPECT_EQ(zeige("0:SKRIPT_FRAGE"), I(-1));
    EXPECT_EQ(zeige("9:SKRIPT_FRAGE:A:B"), I(-1));
    EXPECT_EQ(zeige("-1:SKRIPT_FRAGE:A:B"), I(-1));

    // Two weeks: each Monday's decision runs once for the manager, though it raises each time; the event and its
    // follow-up run and show their texts to the manager alone.
    welt.empfangen.clear();
    std::vector<std::uint32_t> montage;
    // Fifteen days hold two Mondays, or three if the first day is one itself, so the total checked
    // after the loop rests on the weekday on which this world starts.
    for (int tag = 0; tag < 15; ++tag) {
        // The weekly script adds a line before it raises, so the growth of the file counts its
        // runs even though each one fails.
        const std::size_t vorher = Zeilen("montage.txt").size();
        welt.Spiele(1);
        const std::size_t nachher = Zeilen("montage.txt").size();
        // After a day is played the date stands on the next one, so the day whose events ran is
        // the one before.
        const CDatum gestern = Heute() - 1;
        EXPECT_EQ(nachher - vorher, gestern.GetWochentag() == MONTAG ? 1u : 0u) << gestern.GetJulianisch();
        if (nachher > vorher) montage.push_back(gestern.GetJulianisch());
    }
    EXPECT_EQ(montage.size(), 2u);
    for (const std::string& zeile : Zeilen("montage.txt")) EXPECT_EQ(zeile, u);
    // Two runs, the week's event and its follow-up, each noting the manager's id and the reply 0
    // of its display. A display without a set user would have noted -1.
    EXPECT_EQ(Zeilen("folge.txt"), (std::vector<std::string>{u + " 0", u + " 0"}));
    const auto gezeigt = welt.Alle(Signal::SkriptEreignis);
    ASSERT_EQ(gezeigt.size(), 2u);
    for (const auto* signal : gezeigt) {
        // The packet is read in the order it was filled: kind, length of the key, the key's bytes,
        // three counts, then the texts. A value skipped here would shift everything behind it.
        CZornaSignalPacket paket = signal->Paket();
        EXPECT_EQ(paket.m_aiEmpfaenger, std::vector<std::int32_t>{user.GetId()});
        int art = -1;
        std::uint32_t laenge = 0;
        ASSERT_TRUE(paket.Pop(art, laenge));
        EXPECT_EQ(art, 7);
        // The string gets its length first, as PopData writes straight into its buffer.
        std::string schluessel(laenge, '\0');
        ASSERT_TRUE(paket.PopData(schluessel.data(), laenge));
        EXPECT_EQ(schluessel, "SKRIPT_STREIT");
        // Preset to 9 so that the zeros checked below must come from the packet. The event brings
        // no answers, only the two values from its request, Anna and Berg.
        std::uint32_t antworten = 9, zweite = 9, werte = 0;
        ASSERT_TRUE(paket.Pop(antworten, zweite, werte));
        EXPECT_EQ(antworten + zweite, 0u);
        ASSERT_EQ(werte, 2u);
        std::u16string vorname, nachname;
        ASSERT_TRUE(paket.PopText(vorname) && paket.PopText(nachname));
        EXPECT_EQ(vorname + u" " + nachname, u"Anna Berg");
    }
}

// Plays into the season until the first match is over and compares the keys that depend on
// fixtures, reports and the table. Afterwards the date alone is moved to the end of the season to
// see the last phase begin.
TEST_F(SchluesselWelt, TheSeasonsKeysFollowItsMatches) {
    const CLiga& liga = *verein.GetLiga();
    // The season's start, in the game's first days, dates its matchdays.
    welt.SpieleBis([&] { return liga.GetErsterSpieltag().GetJulianisch() != 0; }, 30);
    // The search above gives up after 30 days, so a season that has not started is reported here
    // before its dates are used.
    ASSERT_NE(liga.GetErsterSpieltag().GetJulianisch(), 0u);
    // Two days past the first match day, so that the team's first match has been played and its
    // report can be found.
    welt.Bis(liga.GetErsterSpieltag().GetJulianisch() + 2);
    const CSpielbericht* const spiel = GetSpielberichte().GetLetztesSpiel(team.GetId());
    ASSERT_NE(spiel, nullptr);
    // Counted from the view of the side listed first. The reply is from the view of the manager's
    // team, so the sign is turned when it was listed second: a 1:3 gives -2 here and 2 as reply.
    const int tore = spiel->GetToreTeam1() - spiel->GetToreTeam2();
    std::vector<SSpielTermin> termine;
    team.GetTermine(termine);
    const CVerein* const rivale = Finde<CVerein>(verein.GetErzRivale());
    // Without a rival the status is "false". With one it starts as 1, for no match nearby, until a
    // fixture below says otherwise.
    std::string status = rivale ? I(1) : FALSCH, tage = FALSCH;
    for (const SSpielTermin& termin : termine) {
        // The missing rival is tested first, so the pointer is not used when it is null. Matches
        // of the rival against other clubs would count only if they were among this team's own
        // fixtures.
        if (!rivale || (termin.m_iHeimId != rivale->GetProfisId() && termin.m_iGastId != rivale->GetProfisId()))
            continue;
        // The day numbers are turned into signed values before subtracting; otherwise a match in
        // the past would give a huge positive distance.
        const int abstand =
            static_cast<int>(termin.m_Datum.GetJulianisch()) - static_cast<int>(Heute().GetJulianisch());
        // A match 1 to 6 days ahead gives status 2 and its distance as the days. One today or up
        // to 6 days ago gives status 3 and no days: a distance of 0 already belongs to the past.
        if (abstand > 0 && abstand < 7) {
            status = I(2);
            tage = I(abstand);
        } else if (abstand <= 0 && abstand > -7) {
            status = I(3);
        }
    }
    // Here places are counted from 1. The key answers 1 for the leader, 2 for a place that goes
    // down, and "false" for the rest of the table.
    const int platz = liga.GetPlatzierung(team.GetId());
    Pruefe({{"G TEAMERGEBNISLETZTESPFLICHTSPIEL:" + u, I(spiel->GetTeam1Id() == team.GetId() ? tore : -tore)},
            {"G AKTUELLEPHASE:" + u, I(1)},
            {"G TEAMTABELLENPLATZ:" + u, platz == 1                                ? I(1)
                                         : liga.IstAbstiegsplatzTeam(team.GetId()) ? I(2)
                                                                                   : FALSCH},
            {"G HEUTETRAINING:" + u, team.FindTrainingsplanObjekt(Heute().GetKalenderwoche()) ? I(1) : FALSCH},
            {"G ERZRIVALE:" + u + ":STATUS", status},
            {"G ERZRIVALE:" + u, tage},
            {"G ERZRIVALE:" + u + ":TAGE_BIS_SPIEL", tage},
            {"G AMTSZEITMANAGER:" + u, I(0)}});

    // The season's last phase begins on its last matchday, at any hour of it.
    const CDatum heute = Heute();
    const CDatum letzter = LetzterSpieltag(team);
    ASSERT_NE(letzter.GetJulianisch(), 0u);
    // The evening before the last match day still belongs to phase 3, and its own first hour
    // already to phase 4. That pair fails if the hour is taken into the comparison.
    for (const auto& [tag, phase] : {std::pair{CDatum::AusJulianisch(letzter.GetJulianisch() - 1).MitOrdnung(20), 3},
                                     {letzter.MitOrdnung(0), 4},
                                     {letzter.MitOrdnung(20), 4}}) {
        // Only the clock is set; none of the days between are played, so the fixtures and the
        // table stay as they are.
        GetLogik()->SetDatum(tag);
        Pruefe({{"G AKTUELLEPHASE:" + u, I(phase)}});
    }
    // Puts the date back where the played world stands, since the days skipped never happened.
    GetLogik()->SetDatum(heute);
}

// A display goes to the user that the game set before the script call that shows it. A script of the game that ran
// before a load, whose user was set and never shown anything, leaves none to the loaded game: as in a fresh process,
// its scripts show nothing until the game sets a user again. The world is loaded from its own savegame, so the tests
// after this one find it as it was.
TEST_F(SchluesselWelt, ALoadedGameShowsNothingToTheUserThatAScriptBeforeTheLoadWasCalledFor) {
    const std::u16string pfad = u"save\\darstellen.sav";
    // Saved before the user is set, so the pending setting exists only in the running process and
    // not in the savegame's world.
    ASSERT_EQ(welt.Speichere(pfad), 0u);
    CEreignisDarstellen::SetUser(welt.userId);
    // The user set just before has not been shown anything. This load is what must clear him.
    ASSERT_EQ(welt.Lade(pfad), 0);
    SUhrMeldung uhr{welt.Zeit(), -1};
    // Orders the loaded game's clock to go on from the world's own time, through the same command
    // path the game uses.
    welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrFortsetzen), &uhr,
                               sizeof uhr);
    // The manager is looked up again through the world; the fixture's reference was bound before
    // the load.
    ASSERT_NE(welt.User(), nullptr);
    const int mails = welt.User()->GetAnzahlEMails();
    // The request is the same, complete one that succeeds further down, so the -1 can only come
    // from there being no user.
    EXPECT_EQ(Frage("S EREIGNISDARSTELLEN:6:SKRIPT_MAIL:3:HOCH:GELDWERT:5000"), I(-1));
    EXPECT_EQ(welt.User()->GetAnzahlEMails(), mails);
    // Set again, the user is shown the mail.
    CEreignisDarstellen::SetUser(welt.userId);
    EXPECT_EQ(Frage("S EREIGNISDARSTELLEN:6:SKRIPT_MAIL:3:HOCH:GELDWERT:5000"), I(0));
    EXPECT_EQ(welt.User()->GetAnzahlEMails(), mails + 1);
}

// The user that the game sets for a scripted event, run when it falls due or named by the front end, is that call's
// alone: a call for which the game sets nobody, such as another manager's weekly decision, shows nothing to him.
TEST_F(SchluesselWelt, AScriptedEventThatShowedNothingLeavesItsUserToNoLaterCall) {
    // The two ways in which a scripted event gets its user: as a planned event that is carried
    // out, and by name through the handler. Both run Probe_Still, which displays nothing and so
    // does not use the user up.
    const std::vector<std::pair<const char*, std::function<void()>>> aufrufe = {
        {"due",
         [&] {
             auto ereignis = std::make_unique<CEreignisWochenereignis>(Heute() + 1, NSkript::Aufruftext("Probe_Still"),
                                                                       welt.userId);
             // Taken before the move. Moving the unique_ptr hands over ownership but leaves the
             // object where it is, so the reference stays valid as long as the manager's list
             // holds the event.
             CEreignis& geplant = *ereignis;
             user.AddEreignis(std::move(ereignis));
             ASSERT_EQ(user.FindeEigenesEreignis(geplant.GetSerial()), &geplant);
             // Carried out by hand, although it is dated tomorrow, so that no day has to be played
             // and no other script comes between. It is then removed so that it does not run a
             // second time.
             geplant.Execute();
             user.RemoveEreignis(geplant.GetSerial());
         }},
        {"named", [&] { CPythonHandler::Instance()->CallEreignisFunction(welt.userId, "Probe_Still"); }}};
    for (const auto& [wie, aufruf] : aufrufe) {
        const int mails = user.GetAnzahlEMails();
        // The script notes each run, and the file keeps the lines of earlier rounds, so the growth
        // by one shows that it really ran and that the refusal below is not due to a call that
        // failed.
        const std::size_t gelaufen = Zeilen("still.txt").size();
        aufruf();
        EXPECT_EQ(Zeilen("still.txt").size(), gelaufen + 1) << wie;
        // The arguments would make a valid mail, as parameters are optional. It is refused because
        // the event's user no longer counts once its call has ended.
        EXPECT_EQ(Frage("S EREIGNISDARSTELLEN:6:SKRIPT_MAIL:3:HOCH"), I(-1)) << wie;
        EXPECT_EQ(user.GetAnzahlEMails(), mails) << wie;
    }
}

// A savegame keeps a mail's key of up to 255 bytes: a script's mail under a longer key is refused, as another text
// would be named after a reload.
TEST_F(SchluesselWelt, AScriptsMailIsSentOnlyUnderAKeyThatASavegameKeepsWhole) {
    // The prefix has 7 characters: 7 + 248 is 255, the longest key that is kept, and 7 + 249 is
    // 256, one too many. The different letters keep the two apart in a failure message.
    const std::string kurz = "SKRIPT_" + std::string(255 - 7, 'K');
    const std::string lang = "SKRIPT_" + std::string(256 - 7, 'L');
    const int mails = welt.User()->GetAnzahlEMails();
    for (const auto& [schluessel, antwort] : {std::pair{kurz, I(0)}, std::pair{lang, I(-1)}}) {
        // Set for each round, because the first mail uses the setting up and the second must be
        // refused for its key alone.
        CEreignisDarstellen::SetUser(welt.userId);
        EXPECT_EQ(Frage("S EREIGNISDARSTELLEN:6:" + schluessel + ":3:HOCH"), antwort) << schluessel.size();
    }
    // The exact count matters further down, where the new mail is found by its position.
    ASSERT_EQ(welt.User()->GetAnzahlEMails(), mails + 1);
    const std::u16string pfad = u"save\\mailschluessel.sav";
    ASSERT_EQ(welt.Speichere(pfad), 0u);
    ASSERT_EQ(welt.Lade(pfad), 0);
    // Counted from 0, the mail that was added to the earlier ones stands at position mails. Its
    // key must come back from the savegame with all 255 characters.
    ASSERT_EQ(welt.User()->GetAnzahlEMails(), mails + 1);
    EXPECT_EQ(welt.User()->GetEMail(mails)->GetKey(), kurz);
}
