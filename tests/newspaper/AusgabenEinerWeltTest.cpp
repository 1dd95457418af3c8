// The weekly issues of a season in a world of two countries, with a manager at a German top club, held against the
// world they report on. The world is built before the program's other tests leave their small leagues and matches
// behind.

#include "support/Strom.h"
#include "support/Testwelt.h"

#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "cups/Pokal.h"
#include "events/TransferEreignisse.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "newspaper/Definitionen.h"
#include "newspaper/Meldung.h"
#include "newspaper/MeldungCreator.h"
#include "newspaper/Themen.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "spielkern/IMeldung.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/ITabelle.h"
#include "spielkern/IZeitung.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/befehle/UserBefehle.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Verband.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <tuple>

namespace {

constexpr auto kNiederlande = NSpielkern_dll::LaenderTyp::NED;

/// The items of the issue on the page that a front end shows, in page order.
std::vector<IMeldung*> Meldungen(IZeitung& zeitung) {
    std::vector<IMeldung*> alle;
    for (std::uint32_t rubrik = 0; rubrik < zeitung.GetAnzahlRubriken(); ++rubrik) {
        std::vector<std::uint32_t> indizes;
        zeitung.GetIndizes(rubrik, indizes);
        for (const std::uint32_t index : indizes)
            if (IMeldung* meldung = zeitung.GetMeldung(rubrik, index)) alle.push_back(meldung);
    }
    return alle;
}

/// The newspaper's display texts that come with the library: KEY=text, with "\n" for a new line.
std::map<std::string, std::u16string> Zeitungstexte() {
    std::map<std::string, std::u16string> texte;
    const std::string inhalt = GetFileHandler()->ReadAll("Texte\\Zeitung.txt").value_or("");
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string zeile = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::size_t gleich = zeile.find('=');
        if (zeile.empty() || zeile[0] == '#' || gleich == std::string::npos) continue;
        std::string text = zeile.substr(gleich + 1);
        for (std::size_t i = text.find("\\n"); i != std::string::npos; i = text.find("\\n", i + 1))
            text.replace(i, 2, "\n");
        texte.emplace(zeile.substr(0, gleich), AusUtf8(text));
    }
    return texte;
}

/// The German computer club that the forecast puts first in the top division.
IVerein* BesterDeutscherVerein(ILogik& logik) {
    IVerein* bester = nullptr;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        if (!team || !verein->IstComputer() || !team->GetLiga() || team->GetLiga()->GetStufe() != 0 ||
            verein->GetLand()->GetTyp() != CTestwelt::kDeutschland)
            continue;
        if (!bester || team->GetPrognoseplatz() < bester->GetProfis()->GetPrognoseplatz()) bester = verein;
    }
    return bester;
}

/// A Dutch coach with a club. The shipped portrait names nobody: its definition must name a coach of the running
/// world by his ID, so the test gives one in the working folder, where data files are looked for first.
const CTrainer* NiederlaendischerTrainer() {
    for (CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
        const CTrainer* trainer = Finde<CTrainer>(angestellter->GetId());
        const CVerein* verein = trainer ? trainer->GetVereinObjekt() : nullptr;
        if (verein && verein->GetLand() && verein->GetLand()->GetTyp() == kNiederlande) return trainer;
    }
    return nullptr;
}

bool SchreibePortraet(std::int32_t trainerId) {
    std::string xml = GetFileHandler()->ReadAll("Zeitung\\Portraet.xml").value_or("");
    const std::string meldung = "<Meldung typ=\"portrait\" creator=\"portrait_trainer\" sperre=\"30\">";
    const std::size_t stelle = xml.find(meldung);
    if (stelle == std::string::npos) return false;
    xml.insert(stelle + meldung.size(),
               "<Bedingungen><Paar typ=\"trainerid\" wert=\"" + std::to_string(trainerId) + "\"/></Bedingungen>");
    return NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad("Zeitung\\Portraet.xml"), xml);
}

/// The creator that wrote the item: the one of its definition.
std::string CreatorVon(const IMeldung& meldung) {
    if (SGroupData* gruppe = ZeitungsDaten().FindeGruppe(meldung.GetGruppe()))
        if (const auto typ = gruppe->m_Meldungen.find(meldung.GetTyp());
            typ != gruppe->m_Meldungen.end() && !typ->second.empty())
            return typ->second.front().m_pCreator->GetKey();
    return {};
}

/// The display text as a front end shows it: each {kind:n} replaced by the item's n-th value of that kind.
std::string Aufgeloest(const IMeldung& meldung) {
    static const std::regex marke(R"(\{(spieler|verein|zahl|wert):([0-9]+)\})");
    std::string rest = ZuUtf8(meldung.GetText());
    std::string text;
    std::smatch treffer;
    while (std::regex_search(rest, treffer, marke)) {
        text += treffer.prefix();
        const auto n = static_cast<std::uint32_t>(std::stoul(treffer[2]));
        const std::string art = treffer[1];
        if (art == "spieler")
            text += meldung.GetSpieler(n) ? ZuUtf8(meldung.GetSpieler(n)->GetPerson()->GetNachname()) : "?";
        else if (art == "verein")
            text += meldung.GetVerein(n) ? ZuUtf8(meldung.GetVerein(n)->GetName()) : "?";
        else if (art == "zahl")
            text += std::to_string(meldung.GetZahl(n));
        else
            text += std::to_string(meldung.GetWert(n));
        rest = treffer.suffix();
    }
    return text + rest;
}

/// What a season of Sunday papers printed, and what the world was when it printed it.
struct SSaison {
    std::map<std::string, int> gruppen;
    std::map<std::string, int> creators;
    /// Award items, and the papers built within the award week.
    int preise = 0;
    int papiereInDerPreiswoche = 0;
    /// The papers from the first Sunday of July to his country's first matchday, but for the award week, those of
    /// them with a team check of a club of its top division, and the clubs so checked by season.
    int papiereVorDerSaison = 0;
    int teamchecksVorDerSaison = 0;
    std::set<std::pair<int, std::int32_t>> gepruefteTeams;
    /// The papers of the calendar weeks 20 to 26 but for the award and pre-season ones: the week, the country whose
    /// second division's leader the week's team check is about, that leader (-1 for none) and the teams that the paper
    /// checked.
    struct STeamcheckZumSaisonende {
        int woche = 0;
        LaenderTyp land = LaenderTyp::Keines;
        std::int32_t tabellenfuehrer = -1;
        std::vector<std::int32_t> geprueft;
    };
    std::vector<STeamcheckZumSaisonende> teamchecksZumSaisonende;
    int berichte = 0;
    /// The papers of the day after a league match of his, and those of them with a front-page report on it.
    int tageNachLigaspiel = 0;
    // Of those, the days whose front page leads with a match, and those where the match is his.
    int spielberichteNachLigaspiel = 0;
    int berichteNachLigaspiel = 0;
    bool gebucht = false;
    bool portraetGeschrieben = false;
    /// Portraits whose count of national titles differs from the coach's league titles and national cup wins.
    int portraets = 0;
    int falschGezaehltePortraets = 0;
    std::vector<std::u16string> offenePlatzhalter;
    /// His league's goal page and table, written in mid-season from a definition without an alternative row text,
    /// with the number of rows of each.
    std::u16string torjaegerSeite;
    std::u16string tabellenSeite;
    int torjaegerZeilen = -1;
    int tabellenZeilen = -1;
    /// His fans' letter on his last match, written in mid-season: the scorer that it names from his league's list,
    /// the last in that list who has a goal, and the list's first.
    std::int32_t briefTorjaeger = -2;
    std::int32_t letzterMitTor = -2;
    std::int32_t ersterDerListe = -2;
    /// Whether a letter on his team's run of league matches comes, written on that day, with the league's first
    /// matchday where it is, on the calendar's first day and millions of years ahead.
    std::vector<bool> serienbriefe;
    /// Whether a letter on a promotion, then on a relegation, of his club comes after a league match of his in the
    /// spring, the success booked under the season of that match, then under the season before.
    std::vector<bool> erfolgsbriefe;
    /// Whether a letter that asks for a match of national interest, then one that asks for a match of none, comes
    /// after the same match as a league match and as one of a kind that no match of the game has.
    std::vector<bool> nationalbriefe;
};

/// The fans' letter on the manager's last match, written from a definition that asks nothing of it; null when the
/// match gives no letter. The world draws as it would have without it.
std::unique_ptr<CMeldung> Fanbrief() {
    const CRandom vorher = g_Random;
    SMeldungData daten;
    daten.m_pCreator = CreateCreator("fancorner_spielbericht");
    daten.m_TextIds["template"] = {"%1 %2: %3"};
    daten.m_TextIds["text"] = {"T"};
    daten.ReadConditions();
    auto meldung = std::make_unique<CMeldung>();
    const bool geschrieben = daten.m_pCreator->SelectSubject(daten) && daten.m_pCreator->FillMeldung(*meldung, daten);
    g_Random = vorher;
    return geschrieben ? std::move(meldung) : nullptr;
}

/// Whether a fans' letter on the run of league matches of the manager's team comes: a run without defeat or one
/// without a win, one of which every run of one match or more is. The world draws as it would have without it.
bool Serienbrief() {
    bool geschrieben = false;
    for (const char* serie : {"ohne_niederlage", "ohne_sieg"}) {
        const CRandom vorher = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("fancorner_spielbericht");
        daten.m_Bedingungen = {{"serie", serie}, {"serie_min", "1"}, {"serie_max", "1000"}};
        daten.ReadConditions();
        geschrieben |= daten.m_pCreator->SelectSubject(daten);
        g_Random = vorher;
    }
    return geschrieben;
}

/// Whether a fans' letter on the manager's last match comes that asks one thing of it, as "aufstieg" "ja" asks for a
/// promotion of his club this season. The world draws as it would have without it.
bool Brief(const char* bedingung, const char* wert) {
    const CRandom vorher = g_Random;
    SMeldungData daten;
    daten.m_pCreator = CreateCreator("fancorner_spielbericht");
    daten.m_Bedingungen = {{bedingung, wert}};
    daten.ReadConditions();
    const bool geschrieben = daten.m_pCreator->SelectSubject(daten);
    g_Random = vorher;
    return geschrieben;
}

void SetzeSaison(CLiga& liga, const CDatum& erster, const CDatum& ende);

/// A league page written from a definition whose only row text numbers its row; null when the page is not due.
std::unique_ptr<CMeldung> SeiteOhneAlternativeZeile(const std::string& key) {
    SMeldungData daten;
    daten.m_pCreator = CreateCreator(key);
    daten.m_TextIds["zeile"] = {"Z%1|"};
    auto meldung = std::make_unique<CMeldung>();
    if (!daten.m_pCreator || !daten.m_pCreator->SelectSubject(daten) || !daten.m_pCreator->FillMeldung(*meldung, daten))
        return nullptr;
    return meldung;
}

/// The world of the suite, gone when the suite ends: its text requests would otherwise reach the tests after it.
std::unique_ptr<CTestwelt> g_pWelt;
CTestwelt& Welt() { return *g_pWelt; }

class ZeitungEinerWelt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        g_pWelt = std::make_unique<CTestwelt>(std::vector{CTestwelt::kDeutschland, kNiederlande}, 3, "1",
                                              CTestwelt::Fragen::Amt);
        g_pWelt->Uebernimm(BesterDeutscherVerein(*g_pWelt->logik), true);
    }
    static void TearDownTestSuite() { g_pWelt.reset(); }
};

void Spiele(SSaison& s);

const SSaison& Saison() {
    static const SSaison saison = [] {
        SSaison s;
        Spiele(s);
        return s;
    }();
    return saison;
}

void Spiele(SSaison& s) {
    CTestwelt& welt = Welt();
    if (!welt.User()) return;
    // The front end's texts, so that the library's own placeholders show when one is left unfilled.
    static const std::map<std::string, std::u16string> texte = Zeitungstexte();
    welt.Antwort = [](Signal signal, void* daten) {
        if (signal != Signal::Textanfrage || !daten) return false;
        auto* anfrage = static_cast<CLokaToolStr*>(daten);
        const auto text = texte.find(anfrage->m_strSchluessel);
        anfrage->m_wstrText = text != texte.end()
                                  ? text->second
                                  : std::u16string(anfrage->m_strSchluessel.begin(), anfrage->m_strSchluessel.end());
        return true;
    };
    // A changed definition file is read again when a game is loaded.
    const CTrainer* portraetiert = NiederlaendischerTrainer();
    const std::int32_t portraetId = portraetiert ? portraetiert->GetId() : -1;
    if (portraetiert && SchreibePortraet(portraetiert->GetId())) {
        s.portraetGeschrieben = welt.Speichere(u"portraet.sav") == 0 && welt.Lade(u"portraet.sav") == 0;
    }

    const int jahr = welt.logik->GetDatum()->GetJahr() + 1;
    const CDatum preiswoche = [jahr] {
        CDatum tag(jahr, 7, 3);
        while (tag.GetWochentag() != SONNTAG) tag = tag + 1;
        return tag;
    }();
    bool& gebucht = s.gebucht;
    // The paper of every Sunday evening, read as the front end reads it: in the hour after its signal.
    std::size_t ausgaben = 0;
    for (int stunde = 0; stunde < 24 * 7 * 54; ++stunde) {
        welt.Stunde();
        if (welt.anzahl[Signal::Zeitung] == static_cast<int>(ausgaben)) continue;
        ausgaben = static_cast<std::size_t>(welt.anzahl[Signal::Zeitung]);
        // He keeps his club into the next season, so that its country's awards are his paper's.
        if (!gebucht && welt.logik->GetDatum()->GetJulianisch() >= CDatum(jahr, 3, 1).GetJulianisch())
            gebucht = welt.BucheVertragsgespraech() == 1;
        CUser* user = welt.User();
        // A dismissed manager takes the first club of his pool that will have him, so that he has a paper.
        std::vector<std::int32_t> pool;
        if (user && !user->GetVereinObjekt()) user->WaehleZufallsvereine(pool);
        for (std::int32_t vereinId : pool) {
            if (user->GetVereinObjekt()) break;
            welt.logik->GetBefehlsHandler()->Sende(Adressat::User, welt.userId, UserBefehl::VereinUebernehmen,
                                                   vereinId);
        }
        const CLiga* liga = user ? user->GetLiga() : nullptr;
        if (s.torjaegerZeilen < 4 && liga && liga->GetAktuellerSpieltag() > 5) {
            if (const auto seite = SeiteOhneAlternativeZeile("liga_torjaeger")) {
                s.torjaegerSeite = seite->GetText();
                for (s.torjaegerZeilen = 0; seite->GetSpieler(static_cast<std::uint32_t>(s.torjaegerZeilen));)
                    ++s.torjaegerZeilen;
            }
            if (const auto seite = SeiteOhneAlternativeZeile("liga_tabelle")) {
                s.tabellenSeite = seite->GetText();
                s.tabellenZeilen = liga->GetAnzahlPlatzierungen();
            }
        }
        if (s.briefTorjaeger == -2 && liga && liga->GetAktuellerSpieltag() > 5 && liga->GetStatistikSaison()) {
            if (const auto brief = Fanbrief()) {
                // Its players: best and weakest, four places, two of the grades of either side, sixteen places,
                // one fielded and one unused player of either side, four penalties and both last goalkeepers come
                // before the league's scorer.
                const ISpieler* genannt = brief->GetSpieler(36);
                s.briefTorjaeger = genannt ? genannt->GetId() : -1;
                std::vector<IStatistikLigaSaison::STorjaeger> liste;
                liga->GetStatistikSaison()->GetTorjaeger(liste, -1);
                for (const auto& eintrag : liste) {
                    if (s.ersterDerListe == -2) s.ersterDerListe = eintrag.Spieler->GetId();
                    if (eintrag.Summe() > 0) s.letzterMitTor = eintrag.Spieler->GetId();
                }
                CLiga& heimliga = *Finde<CLiga>(liga->GetId());
                const Bytes ligaVorher = Gespeichert(heimliga);
                const CDatum erster = liga->GetErsterSpieltag(), ende = liga->GetSaisonende();
                for (const CDatum auftakt : {erster, CDatum::AusJulianisch(0), CDatum(7000000, 1, 1)}) {
                    SetzeSaison(heimliga, auftakt, ende);
                    s.serienbriefe.push_back(Serienbrief());
                }
                CLesestrom strom(ligaVorher);
                heimliga.Load(&strom);
            }
        }
        const CTeam* eigene = user && user->GetVereinObjekt() ? NZeitung::ProfisVon(user->GetVereinObjekt()) : nullptr;
        const CSpielbericht* letztes = eigene ? Konkret(eigene->GetLetztesSpiel()) : nullptr;
        if (s.erfolgsbriefe.empty() && liga && letztes && letztes->GetArt() == SpielTyp::Liga &&
            welt.logik->GetDatum()->GetMonat() <= 6 && Fanbrief()) {
            // A season begins in July: a match of the spring is of the season that began the year before.
            const CDatum tag = CDatum::AusJulianisch(letztes->GetDatum());
            const int saison = tag.GetJahr() - (tag.GetMonat() <= 6 ? 1 : 0);
            CStatistikVereinEwig& chronik = *GetStatistikVereinEwig(user->GetVereinObjekt());
            const Bytes vorher = Gespeichert(chronik);
            for (const auto& [art, erfolg] :
                 {std::pair(HistorienArt::Aufstieg, "aufstieg"), std::pair(HistorienArt::Abstieg, "abstieg")}) {
                for (const int jahr : {saison, saison - 1}) {
                    chronik.AddLigaEintrag(liga->GetId(), jahr, art);
                    s.erfolgsbriefe.push_back(Brief(erfolg, "ja"));
                    CLesestrom strom(vorher);
                    CStatistik::LiesVorspann(&strom);
                    chronik.Load(&strom);
                    ASSERT_TRUE(strom.Ok());
                }
            }
            CSpielbericht& spiel = *Konkret(eigene->GetLetztesSpiel());
            for (const SpielTyp art : {SpielTyp::Liga, static_cast<SpielTyp>(4)}) {
                spiel.SetArt(art);
                for (const char* wert : {"ja", "nein"}) s.nationalbriefe.push_back(Brief("national", wert));
            }
            spiel.SetArt(SpielTyp::Liga);
        }
        IZeitung& zeitung = *welt.logik->GetZeitung();
        zeitung.BuildAusgabe();
        const int seitPreiswoche = welt.logik->GetDatum()->GetJulianisch() - preiswoche.GetJulianisch();
        if (seitPreiswoche >= 0 && seitPreiswoche <= 7) ++s.papiereInDerPreiswoche;
        const CLand* heimat =
            user && user->GetVereinObjekt() ? Finde<CLand>(user->GetVereinObjekt()->GetLandId()) : nullptr;
        const CLiga* ersteLiga = heimat ? heimat->GetErsteLiga() : nullptr;
        const CDatum heute = *welt.logik->GetDatum();
        CDatum auftakt(heute.GetJahr(), 7, 1);
        while (auftakt.GetWochentag() != SONNTAG) auftakt = auftakt + 1;
        const bool vorDerSaison = ersteLiga && heute - auftakt >= 0 && heute - ersteLiga->GetErsterSpieltag() < 0;
        // The award week's front page has the awards in place of the title page and its team check.
        const std::vector<IMeldung*> meldungen = Meldungen(zeitung);
        const bool mitPreisen = std::any_of(meldungen.begin(), meldungen.end(), [](const IMeldung* m) {
            return m->GetGruppe() == "headline_fussballer_des_jahres";
        });
        if (vorDerSaison && !mitPreisen) ++s.papiereVorDerSaison;
        const CLand* nationalitaet = NZeitung::UserHeimat();
        if (const int woche = heute.GetKalenderwoche();
            woche >= 20 && woche <= 26 && !mitPreisen && nationalitaet && nationalitaet->GetErsteLiga() &&
            !(heute - auftakt >= 0 && heute - nationalitaet->GetErsteLiga()->GetErsterSpieltag() < 0)) {
            // A week 26 that reaches into July has the home league's pre-season checks instead. The other papers
            // check the second divisions of Germany, France, the Netherlands, England, Italy and Spain, one a week,
            // with the manager's own country third and Turkey in its place where it is one of them.
            using enum LaenderTyp;
            const LaenderTyp eigenes = nationalitaet->GetTyp();
            const std::map<LaenderTyp, std::vector<LaenderTyp>> WOCHEN{
                {GER, {TUR, FRA, GER, NED, ENG, ITA, ESP}},
                {NED, {GER, FRA, NED, TUR, ENG, ITA, ESP}},
            };
            const auto reihe = WOCHEN.find(eigenes);
            const std::vector<LaenderTyp> laender =
                reihe != WOCHEN.end() ? reihe->second : std::vector{GER, FRA, eigenes, NED, ENG, ITA, ESP};
            SSaison::STeamcheckZumSaisonende eintrag{woche, laender[static_cast<std::size_t>(woche - 20)]};
            const CLand* land = CLand::GetLandByTyp(eintrag.land);
            const CLiga* zweite = land ? land->GetZweiteLiga() : nullptr;
            const CTeam* erster = zweite ? zweite->GetTeamAufPlatzierung(0) : nullptr;
            eintrag.tabellenfuehrer = erster ? erster->GetId() : -1;
            for (const IMeldung* meldung : meldungen)
                if (meldung->GetGruppe() == "headline_teamcheck")
                    eintrag.geprueft.push_back(meldung->GetTeam(0) ? meldung->GetTeam(0)->GetId() : -1);
            s.teamchecksZumSaisonende.push_back(eintrag);
        }
        const ITeam* profis = user && user->GetVereinObjekt() ? user->GetVereinObjekt()->GetProfis() : nullptr;
        const CSpielbericht* gestern = profis ? GetSpielberichte().GetLetztesSpielAusser(-1, profis->GetId()) : nullptr;
        if (gestern &&
            (gestern->GetArt() != SpielTyp::Liga || gestern->GetDatum() + 1 != static_cast<int>(heute.GetJulianisch())))
            gestern = nullptr;
        if (gestern) ++s.tageNachLigaspiel;
        static const std::regex platzhalter("%[1-9]");
        for (IMeldung* meldung : meldungen) {
            if (vorDerSaison && !mitPreisen && meldung->GetGruppe() == "headline_teamcheck" && meldung->GetTeam(0) &&
                ersteLiga->GetPlatzierung(meldung->GetTeam(0)->GetId()) >= 0) {
                ++s.teamchecksVorDerSaison;
                s.gepruefteTeams.insert({ersteLiga->GetErsterSpieltag().GetJahr(), meldung->GetTeam(0)->GetId()});
            }
            ++s.gruppen[meldung->GetGruppe()];
            // Which creator wrote it: the one of its definition.
            if (SGroupData* gruppe = ZeitungsDaten().FindeGruppe(meldung->GetGruppe()))
                if (const auto typ = gruppe->m_Meldungen.find(meldung->GetTyp());
                    typ != gruppe->m_Meldungen.end() && !typ->second.empty())
                    ++s.creators[typ->second.front().m_pCreator->GetKey()];
            if (CreatorVon(*meldung) == "portrait_trainer") {
                std::uint32_t national = 0;
                for (const STrainerTitel& titel : GetLogik()->GetTrainerTitel(portraetId)) {
                    const CPokal* pokal =
                        titel.GetGruppe() == TitelGruppe::Pokal ? Finde<CPokal>(titel.wettbewerbId) : nullptr;
                    if (titel.GetGruppe() == TitelGruppe::Meisterschaft || (pokal && !pokal->IstInternational()))
                        ++national;
                }
                ++s.portraets;
                if (meldung->GetWert(3) != national) ++s.falschGezaehltePortraets;
            }
            const std::string text = ZuUtf8(meldung->GetText());
            if (std::regex_search(text, platzhalter)) s.offenePlatzhalter.push_back(meldung->GetText());
            if (meldung->GetGruppe() == "liga_tabelle" && liga) {
                // His league's table, top to bottom.
                const int teams = liga->GetAnzahlPlatzierungen();
                int punkte = 1 << 30;
                for (int platz = 0; platz < teams; ++platz) {
                    const ITeam* team = meldung->GetTeam(static_cast<std::uint32_t>(platz));
                    ASSERT_NE(team, nullptr);
                    EXPECT_EQ(liga->GetPlatzierung(team->GetId()), platz);
                    const int p = liga->GetPlatzierungZeile(platz)->GetPunkte();
                    EXPECT_LE(p, punkte);
                    punkte = p;
                }
                EXPECT_EQ(meldung->GetTeam(static_cast<std::uint32_t>(teams)), nullptr);
            }
            if (meldung->GetGruppe() == "liga_ergebnisse" && liga) {
                // One matchday of his league, every pairing of it.
                std::set<int> runden;
                std::set<int> teams;
                std::uint32_t i = 0;
                for (; meldung->GetSpielbericht(i); ++i) {
                    const ISpielbericht* spiel = meldung->GetSpielbericht(i);
                    EXPECT_EQ(spiel->GetWettbewerbId(), liga->GetId());
                    runden.insert(spiel->GetRunde());
                    teams.insert(spiel->GetTeam1Id());
                    teams.insert(spiel->GetTeam2Id());
                }
                // Before the first matchday is completed the page has no rows.
                const bool ersterVorbei = liga->GetAktuellerSpieltag() > 0;
                EXPECT_EQ(runden.size(), ersterVorbei ? 1u : 0u);
                if (ersterVorbei) {
                    EXPECT_EQ(*runden.begin() + 1, liga->GetAktuellerSpieltag());
                }
                EXPECT_EQ(static_cast<int>(i), ersterVorbei ? liga->GetAnzahlTeams() / 2 : 0);
                EXPECT_EQ(static_cast<int>(teams.size()), ersterVorbei ? 2 * (liga->GetAnzahlTeams() / 2) : 0);
            }
            if (meldung->GetGruppe() == "headline" && meldung->GetTyp() == "spielbericht") {
                // A front-page match report names the match's real scorers.
                ++s.berichte;
                const ISpielbericht* spiel = meldung->GetSpielbericht(0);
                ASSERT_NE(spiel, nullptr);
                if (gestern) ++s.spielberichteNachLigaspiel;
                if (gestern && spiel->GetId() == gestern->GetId()) ++s.berichteNachLigaspiel;
                std::set<int> genannt;
                for (std::uint32_t i = 0; meldung->GetSpieler(i) || i < 64; ++i)
                    if (const ISpieler* spieler = meldung->GetSpieler(i)) genannt.insert(spieler->GetId());
                for (int seite : {0, 1}) {
                    std::vector<NSpielberechnung::CSpielTorchance> tore;
                    spiel->GetToreListe(&tore, seite);
                    std::erase_if(tore, [](const auto& tor) { return tor.IstEigentor(); });
                    // Each side's list has four places.
                    for (std::size_t t = 0; t < std::min<std::size_t>(tore.size(), 4); ++t)
                        EXPECT_TRUE(genannt.contains(tore[t].m_iSchuetzeId)) << "scorer " << tore[t].m_iSchuetzeId;
                }
            }
            if (meldung->GetGruppe() == "headline_fussballer_des_jahres") {
                ++s.preise;
                const CLand* land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(12));
                const ISpieler* spieler = meldung->GetSpieler(0);
                const ISpieler* torjaeger = meldung->GetSpieler(1);
                const IPerson* trainer = meldung->GetPerson(0);
                ASSERT_TRUE(spieler && torjaeger && trainer);
                EXPECT_EQ(spieler->GetId(), land->GetSpielerDesJahres());
                EXPECT_EQ(torjaeger->GetId(), land->GetTorschuetzenkoenig());
                EXPECT_EQ(trainer->GetId(), land->GetTrainerDesJahres());
                // Held in the eight days from the first Sunday on or after the third of July.
                EXPECT_GE(seitPreiswoche, 0);
                EXPECT_LE(seitPreiswoche, 7);
            }
        }
    }
    // The tests after the season play on in his club: a board that keeps faith keeps him there.
    welt.vorstandHaeltZuIhm = true;
}

/// The league as a savegame gives it back with that first matchday and end of season.
void SetzeSaison(CLiga& liga, const CDatum& erster, const CDatum& ende) {
    Bytes bytes = Gespeichert(liga);
    const auto* alt = reinterpret_cast<const std::uint8_t*>(&liga.GetErsterSpieltag());
    const auto stelle = std::search(bytes.begin(), bytes.end(), alt, alt + sizeof(CDatum));
    ASSERT_LE(stelle + 2 * sizeof(CDatum), bytes.end());
    ASSERT_EQ(std::memcmp(&*stelle + sizeof(CDatum), &liga.GetSaisonende(), sizeof(CDatum)), 0);
    std::memcpy(&*stelle, &erster, sizeof(CDatum));
    std::memcpy(&*stelle + sizeof(CDatum), &ende, sizeof(CDatum));
    CLesestrom strom(bytes);
    liga.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    ASSERT_EQ(liga.GetErsterSpieltag().GetJulianisch(), erster.GetJulianisch());
}

} // namespace

TEST_F(ZeitungEinerWelt, EveryWeeksIssueHasTheLeaguesTableResultsRealScorersAndTheAwardsInJuly) {
    const SSaison& s = Saison();
    ASSERT_NE(Welt().User(), nullptr);
    EXPECT_TRUE(s.gebucht);
    EXPECT_GE(s.gruppen.at("liga_tabelle"), 45);
    EXPECT_GE(s.gruppen.at("liga_ergebnisse"), 30);
    // Every paper of the award week has the awards, and the season reaches that week.
    EXPECT_GE(s.papiereInDerPreiswoche, 1);
    EXPECT_EQ(s.preise, s.papiereInDerPreiswoche);
    // Before the season every paper checks another club of his country's top division.
    EXPECT_GE(s.papiereVorDerSaison, 3);
    EXPECT_EQ(s.teamchecksVorDerSaison, s.papiereVorDerSaison);
    EXPECT_EQ(static_cast<int>(s.gepruefteTeams.size()), s.teamchecksVorDerSaison);
    EXPECT_GT(s.berichte, 0);
    // The paper of the day after his league match leads with it, unless a bigger story (a dismissal, say) takes the
    // front page.
    EXPECT_GE(s.tageNachLigaspiel, 10);
    EXPECT_GE(s.spielberichteNachLigaspiel, s.tageNachLigaspiel * 3 / 4);
    EXPECT_EQ(s.berichteNachLigaspiel, s.spielberichteNachLigaspiel);
}

TEST_F(ZeitungEinerWelt, InTheWeeksAtTheSeasonsEndEachPaperChecksTheLeaderOfTheWeeksSecondDivision) {
    const SSaison& s = Saison();
    ASSERT_NE(Welt().User(), nullptr);
    int mitTeamcheck = 0;
    for (const auto& woche : s.teamchecksZumSaisonende) {
        // A week whose country the world lacks has no team check, and one whose country it has checks that
        // country's leader, not the home league's.
        const std::vector<std::int32_t> erwartet =
            woche.tabellenfuehrer == -1 ? std::vector<std::int32_t>() : std::vector{woche.tabellenfuehrer};
        EXPECT_EQ(woche.geprueft, erwartet) << "week " << woche.woche << ", country " << static_cast<int>(woche.land);
        if (!erwartet.empty()) ++mitTeamcheck;
    }
    // The world's two countries have their weeks among the seven.
    EXPECT_GE(mitTeamcheck, 2);
}

TEST_F(ZeitungEinerWelt, EveryCreatorWritesItemsAndLeavesNoPlaceholderUnfilled) {
    const SSaison& s = Saison();
    ASSERT_TRUE(s.portraetGeschrieben);
    // A portrait counts league titles and national cup wins, never a promotion, as national titles.
    EXPECT_GT(s.portraets, 0);
    EXPECT_EQ(s.falschGezaehltePortraets, 0);
    for (const auto& [key, fabrik] : GetCreatorMap()) {
        // The transfer headline tells of a player who has signed for another club while a request for him stands.
        // A manager's signing clears the requests, and the computer clubs carry their moves out at once within the
        // transfer windows, so a season of this world has no such player: the test below makes one.
        if (key == "headline_transfer") continue;
        // A new leader of a second division after its fourth matchday shares its group with other news, and a season's
        // papers need not pick it: the test below plays until one stands.
        if (key == "international_tabellenfuehrung") continue;
        const auto anzahl = s.creators.find(key);
        EXPECT_TRUE(anzahl != s.creators.end() && anzahl->second > 0) << key << " wrote nothing";
    }
    EXPECT_TRUE(s.offenePlatzhalter.empty()) << ZuUtf8(s.offenePlatzhalter.front());
}

TEST_F(ZeitungEinerWelt, AnIssueSurvivesSaveAndLoad) {
    Saison();
    CTestwelt& welt = Welt();
    IZeitung* zeitung = welt.logik->GetZeitung();
    zeitung->BuildAusgabe();
    struct SEintrag {
        std::string typ, gruppe;
        std::u16string text;
        std::vector<int> ids;
        bool operator==(const SEintrag&) const = default;
    };
    const auto lies = [](IZeitung& z) {
        std::vector<SEintrag> eintraege;
        for (IMeldung* m : Meldungen(z)) {
            SEintrag e{m->GetTyp(), m->GetGruppe(), m->GetText(), {}};
            for (std::uint32_t i = 0; i < 40; ++i) {
                e.ids.push_back(m->GetTeam(i) ? m->GetTeam(i)->GetId() : -1);
                e.ids.push_back(m->GetSpieler(i) ? m->GetSpieler(i)->GetId() : -1);
                e.ids.push_back(m->GetPerson(i) ? m->GetPerson(i)->GetId() : -1);
                e.ids.push_back(m->GetSpielbericht(i) ? m->GetSpielbericht(i)->GetId() : -1);
                e.ids.push_back(m->GetZahl(i));
                e.ids.push_back(static_cast<int>(m->GetWert(i)));
            }
            eintraege.push_back(std::move(e));
        }
        return eintraege;
    };
    const std::vector<SEintrag> vorher = lies(*zeitung);
    ASSERT_GT(vorher.size(), 5u);
    ASSERT_EQ(welt.Speichere(u"zeitung.sav"), 0u);
    ASSERT_EQ(welt.Lade(u"zeitung.sav"), 0);
    zeitung = welt.logik->GetZeitung();
    ASSERT_NE(zeitung, nullptr);
    EXPECT_TRUE(lies(*zeitung) == vorher);
}

// A computer club that completes a move outside a transfer window signs the player for the next window, and the
// requests for him stand meanwhile: the paper reports the deal, naming the player, the club that he leaves and the
// club that asked for him first, the amount and the salary of his new contract.
TEST_F(ZeitungEinerWelt, AMoveAgreedOutsideAWindowMakesATransferHeadline) {
    Saison();
    CTestwelt& welt = Welt();

    // A player of a computer club whom another club's computer team has asked for, and who has signed nothing yet
    // (a request that a move has already answered names his own club). The paper reports moves out of the played
    // countries, either with a fee for a player strong enough for the big headline or without one: one for the big
    // headline where there is one, else one for the headline of a free move.
    const auto kandidat = [](bool gross) -> const CSpieler* {
        for (const auto& [spielerId, anfragen] : CTransferLogik::Instance()->GetAnfragen()) {
            const CSpieler* spieler = Finde<CSpieler>(spielerId);
            const CTeam* team = spieler ? spieler->GetTeamObjekt() : nullptr;
            const CTeam* kaeufer = anfragen.empty() ? nullptr : Finde<CTeam>(anfragen.front().m_iTeamId);
            if (!team || !kaeufer || kaeufer->GetVereinId() == team->GetVereinId() ||
                team->GetKaderKlasse() != KaderKlasse::Vereinsteam ||
                kaeufer->GetKaderKlasse() != KaderKlasse::Vereinsteam || team->GetTeamTyp() != TeamTyp::Computer ||
                kaeufer->GetTeamTyp() != TeamTyp::Computer || !team->GetLand() || !team->GetLand()->IstSpielbar() ||
                !spieler->GetHauptvertragObjekt() || spieler->GetVertragNachfolgeId() != -1 ||
                spieler->GetVerhandlungsId() != -1)
                continue;
            const bool abloese = anfragen.front().m_u32Betrag != 0 && anfragen.front().m_bAbloese;
            if (gross ? abloese && spieler->GetStaerke() >= 9 : !abloese) return spieler;
        }
        return nullptr;
    };
    // The autumn's requests for listed players, from September to November: a move carried out on New Year's Day
    // would be in the winter window.
    const auto monat = [&welt] { return welt.logik->GetDatum()->GetMonat(); };
    const CSpieler* spieler = nullptr;
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            if (monat() < 9 || monat() > 11) return false;
            spieler = kandidat(true);
            if (!spieler) spieler = kandidat(false);
            return spieler != nullptr;
        },
        200));
    const std::int32_t spielerId = spieler->GetId();
    const CTeam* team = spieler->GetTeamObjekt();
    const STransferanfrage anfrage = CTransferLogik::Instance()->GetAnfragen().at(spielerId).front();

    // The buyer carries the move out now, in the autumn, instead of in the winter window.
    PlaneEreignis<CEreignisTransferVollzug>(CDatum(*welt.logik->GetDatum() + 1).MitOrdnung(0), spielerId);
    ASSERT_TRUE(welt.SpieleBis([spieler] { return spieler->GetVertragNachfolgeId() != -1; }, 2));
    const CSpielerVertrag* neuer = spieler->GetNachfolgevertragObjekt();
    ASSERT_NE(neuer, nullptr);
    EXPECT_EQ(neuer->GetTeamId(), anfrage.m_iTeamId);
    ASSERT_GT(neuer->GetGrundgehalt(), 0u);
    ASSERT_EQ(spieler->GetTeamObjekt(), team);
    ASSERT_EQ(CTransferLogik::Instance()->GetAnfragen().at(spielerId).front().m_iTeamId, anfrage.m_iTeamId);

    // The front page has two places, which titles and the manager's match report may take first: a front end asks
    // for an issue on each of the next days.
    const IMeldung* schlagzeile = nullptr;
    IZeitung* zeitung = welt.logik->GetZeitung();
    for (int tag = 0; tag < 7 && !schlagzeile; ++tag) {
        zeitung->BuildAusgabe();
        for (const IMeldung* meldung : Meldungen(*zeitung))
            if (CreatorVon(*meldung) == "headline_transfer") schlagzeile = meldung;
        if (!schlagzeile) welt.Spiele(1);
    }
    ASSERT_NE(schlagzeile, nullptr);
    ASSERT_TRUE(schlagzeile->GetSpieler(0) && schlagzeile->GetTeam(0) && schlagzeile->GetTeam(1));
    ASSERT_TRUE(schlagzeile->GetVerein(0) && schlagzeile->GetVerein(1));
    ASSERT_TRUE(schlagzeile->GetLand(0) && schlagzeile->GetLand(1));
    const CTeam* kaeufer = Finde<CTeam>(anfrage.m_iTeamId);
    EXPECT_EQ(schlagzeile->GetSpieler(0)->GetId(), spielerId);
    EXPECT_EQ(schlagzeile->GetTeam(0)->GetId(), team->GetId());
    EXPECT_EQ(schlagzeile->GetVerein(0)->GetId(), team->GetVereinId());
    EXPECT_EQ(schlagzeile->GetLand(0)->GetId(), team->GetLand()->GetId());
    EXPECT_EQ(schlagzeile->GetTeam(1)->GetId(), kaeufer->GetId());
    EXPECT_EQ(schlagzeile->GetVerein(1)->GetId(), kaeufer->GetVereinId());
    EXPECT_EQ(schlagzeile->GetLand(1)->GetId(), kaeufer->GetLand()->GetId());
    EXPECT_EQ(schlagzeile->GetZahl(0), std::min<std::uint32_t>(anfrage.m_u32Betrag, INT32_MAX));
    EXPECT_EQ(schlagzeile->GetWert(0), neuer->GetGrundgehalt());
    // Its texts, as a front end shows them, name him and both clubs, and leave nothing unfilled.
    const std::string text = Aufgeloest(*schlagzeile);
    EXPECT_NE(text.find(ZuUtf8(spieler->GetPerson()->GetNachname())), std::string::npos) << text;
    EXPECT_NE(text.find(ZuUtf8(schlagzeile->GetVerein(0)->GetName())), std::string::npos) << text;
    EXPECT_NE(text.find(ZuUtf8(schlagzeile->GetVerein(1)->GetName())), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("\\{(spieler|verein|zahl|wert):|%[1-9]"))) << text;

    // The buyer is the club squad that the request names: a request that a savegame gives under a national squad's
    // ID has no buyer, and makes no headline.
    const CTeam* nationalteam = CLand::GetLandByTyp(CTestwelt::kDeutschland)->GetNationalTeam(KaderTyp::Nationalteam);
    ASSERT_NE(nationalteam, nullptr);
    auto& anfragen = const_cast<CTransferLogik::Anfragen&>(CTransferLogik::Instance()->GetAnfragen());
    const CTransferLogik::Anfragen alle = anfragen;
    for (const auto& [kaeuferId, berichtet] : {std::pair(anfrage.m_iTeamId, true), {nationalteam->GetId(), false}}) {
        SCOPED_TRACE(kaeuferId);
        STransferanfrage angefragt = anfrage;
        angefragt.m_iTeamId = kaeuferId;
        anfragen = {{spielerId, {angefragt}}};
        const CRandom vorher = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("headline_transfer");
        daten.m_Bedingungen = {{"land", "egal"}};
        daten.ReadConditions();
        EXPECT_EQ(daten.m_pCreator->SelectSubject(daten), berichtet);
        g_Random = vorher;
    }
    // The fee is one of the item's numbers, of 31 bits, in the headline and in the short news: a greater one shows as
    // the most they hold, never as a negative fee.
    for (const auto& [creator, betrag, gezeigt] :
         {std::tuple<const char*, std::uint32_t, std::int32_t>("headline_transfer", 500000, 500000),
          {"headline_transfer", INT32_MAX, INT32_MAX},
          {"headline_transfer", std::uint32_t{INT32_MAX} + 1, INT32_MAX},
          {"headline_transfer", UINT32_MAX, INT32_MAX},
          {"transfer_klein", 500000, 500000},
          {"transfer_klein", std::uint32_t{INT32_MAX} + 1, INT32_MAX},
          {"transfer_klein", UINT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(testing::Message() << creator << " " << betrag);
        STransferanfrage angefragt = anfrage;
        angefragt.m_u32Betrag = betrag;
        anfragen = {{spielerId, {angefragt}}};
        // The short news reads the requests as the issue took them, a rumour from the second on.
        auto& themen = ZeitungsDaten().m_Anfragen;
        const auto alleThemen = themen;
        themen = {{const_cast<CSpieler*>(spieler),
                   const_cast<CTeam*>(team),
                   Konkret(team->GetLand()),
                   team->GetLigaObjekt(),
                   {angefragt, angefragt}}};
        const CRandom vorher = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator(creator);
        daten.m_Bedingungen = {{"land", "egal"}};
        daten.ReadConditions();
        CMeldung meldung;
        ASSERT_TRUE(daten.m_pCreator->SelectSubject(daten));
        ASSERT_TRUE(daten.m_pCreator->FillMeldung(meldung, daten));
        EXPECT_EQ(meldung.GetZahl(0), gezeigt);
        g_Random = vorher;
        themen = alleThemen;
    }
    anfragen = alle;
}

TEST_F(ZeitungEinerWelt, OnlyTheTableFillsOddRowsWithThePlainRowTextWhenTheAlternativeIsEmpty) {
    const SSaison& s = Saison();
    ASSERT_GE(s.torjaegerZeilen, 4);
    ASSERT_GT(s.tabellenZeilen, 0);
    const auto zeilen = [](int anzahl, bool ungeradeLeer) {
        std::u16string text;
        for (int i = 0; i < anzahl; ++i)
            if (i % 2 == 0 || !ungeradeLeer) text += u"Z" + AusUtf8(std::to_string(i)) + u"|";
        return text;
    };
    EXPECT_EQ(ZuUtf8(s.torjaegerSeite), ZuUtf8(zeilen(s.torjaegerZeilen, true)));
    EXPECT_EQ(ZuUtf8(s.tabellenSeite), ZuUtf8(zeilen(s.tabellenZeilen, false)));
}

TEST_F(ZeitungEinerWelt, AFansLetterNamesTheLastScorerOfHisLeaguesListWhoHasAGoal) {
    const SSaison& s = Saison();
    ASSERT_NE(s.letzterMitTor, -2) << "no letter on his match in mid-season";
    ASSERT_NE(s.letzterMitTor, s.ersterDerListe) << "a list whose first and last scorer are one";
    EXPECT_EQ(s.briefTorjaeger, s.letzterMitTor);
}

// A league whose ranking has no second place still has its champion: the headline names the champion and writes -1
// for the team behind him.
// A run counts the league matches of the season, from a few days before its first matchday on: a first matchday that
// a savegame puts millions of years ahead leaves no match in it, one on the calendar's first day all of them.
TEST_F(ZeitungEinerWelt, AFansLetterOnARunCountsTheMatchesFromTheLeaguesFirstMatchdayWhereverItLies) {
    const SSaison& s = Saison();
    EXPECT_EQ(s.serienbriefe, (std::vector<bool>{true, true, false}));
}

TEST_F(ZeitungEinerWelt, AFansLetterOnAPromotionOrARelegationIsOfTheSeasonOfItsMatch) {
    const SSaison& s = Saison();
    EXPECT_EQ(s.erfolgsbriefe, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ZeitungEinerWelt, AFansLetterCountsALeagueMatchAsOfNationalInterestAndAMatchOfNoKindAsNot) {
    const SSaison& s = Saison();
    EXPECT_EQ(s.nationalbriefe, (std::vector<bool>{true, false, false, true}));
}

TEST_F(ZeitungEinerWelt, AChampionshipHeadlineNeedsNoTeamInSecondPlace) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.User());
    CLiga* liga = CLand::GetLandByTyp(CTestwelt::kDeutschland)->GetErsteLiga();
    ASSERT_NE(liga, nullptr);
    const auto spiele = [liga] {
        std::vector<CSpielbericht*> berichte;
        liga->GetSpiele(berichte);
        return berichte;
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return !spiele().empty(); }, 60));
    // A subject is chosen for an issue, from the countries that the issue covers.
    welt.logik->GetZeitung()->BuildAusgabe();

    // The league keeps one team, so that its ranking has the first place alone, and that team is champion.
    const std::vector<int> teams = liga->GetTeamIds();
    for (std::size_t i = 1; i < teams.size(); ++i) liga->RemoveTeam(Finde<CTeam>(teams[i]));
    liga->AktualisierePlatzierung(true);
    const CTeam* meister = liga->GetTeamAufPlatzierung(0);
    const bool alleinErster = liga->GetAnzahlPlatzierungen() == 1 && meister &&
                              liga->PruefeMeisterschaft(meister->GetId()) == PlatzStatus::Sicher;
    SMeldungData daten;
    daten.m_pCreator = CreateCreator("headline_erfolg");
    daten.m_Bedingungen = {{"erfolg", "meister"}, {"land", "de"}};
    daten.m_TextIds["heading"] = {"K"};
    daten.m_TextIds["body"] = {"T"};
    daten.ReadConditions();
    CMeldung meldung;
    const bool gewaehlt = daten.m_pCreator->SelectSubject(daten);
    if (gewaehlt) daten.m_pCreator->FillMeldung(meldung, daten);
    for (std::size_t i = 1; i < teams.size(); ++i) liga->AddTeam(Finde<CTeam>(teams[i]));
    liga->AktualisierePlatzierung(true);
    ASSERT_EQ(liga->GetTeamIds(), teams);

    ASSERT_TRUE(alleinErster);
    ASSERT_TRUE(gewaehlt);
    ASSERT_NE(meldung.GetTeam(0), nullptr);
    EXPECT_EQ(meldung.GetTeam(0)->GetId(), meister->GetId());
    EXPECT_EQ(meldung.GetTeam(1), nullptr);
    EXPECT_EQ(meldung.GetVerein(1), nullptr);
    const ISpielbericht* spiel = meldung.GetSpielbericht(0);
    ASSERT_NE(spiel, nullptr);
    EXPECT_TRUE(spiel->GetTeam1Id() == meister->GetId() || spiel->GetTeam2Id() == meister->GetId());
}

// The club story's calendar window holds from its first day to its last, both included, wherever the two days lie:
// one that reaches into a year millions away is open today.
TEST_F(ZeitungEinerWelt, AClubStoryAppearsOnTheDaysOfItsCalendarWindow) {
    Saison();
    // A subject is chosen for an issue, from the countries that the issue covers.
    Welt().logik->GetZeitung()->BuildAusgabe();
    const CDatum heute = *Welt().logik->GetDatum();
    const auto tag = [](const CDatum& datum) {
        return std::to_string(datum.GetTag()) + "." + std::to_string(datum.GetMonat()) + "." +
               std::to_string(datum.GetJahr());
    };
    struct SFall {
        std::string von;
        std::string bis;
        bool offen;
    };
    const SFall faelle[] = {
        {tag(heute), tag(heute), true},           {tag(heute + 1), tag(heute + 30), false},
        {tag(heute - 30), tag(heute - 1), false}, {"1.1.2000", "1.1.7000000", true},
        {"1.1.7000000", "2.1.7000000", false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.von + " to " + fall.bis);
        const CRandom vorher = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("headline_verein");
        daten.m_Bedingungen = {{"once", "nein"}, {"land", "de"}, {"datum_min", fall.von}, {"datum_max", fall.bis}};
        daten.ReadConditions();
        EXPECT_EQ(daten.m_pCreator->SelectSubject(daten), fall.offen);
        g_Random = vorher;
    }
}

// A second division's new leader, who was not first before, makes news from its fourth matchday on, and the item
// names the league, the leader and the team that led before.
TEST_F(ZeitungEinerWelt, ASecondDivisionsNewLeaderMakesNewsFromItsFourthMatchday) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.User());
    const auto bereit = [] {
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("international_tabellenfuehrung");
        daten.m_Bedingungen = {{"spieltag_min", "4"}};
        daten.ReadConditions();
        const CRandom zufall = g_Random;
        const bool gewaehlt = daten.m_pCreator->SelectSubject(daten);
        g_Random = zufall;
        return gewaehlt;
    };
    ASSERT_TRUE(welt.SpieleBis(bereit, 400)) << "no second division had a new leader";
    SMeldungData daten;
    daten.m_pCreator = CreateCreator("international_tabellenfuehrung");
    daten.m_Bedingungen = {{"spieltag_min", "4"}};
    daten.m_TextIds["heading"] = {"K"};
    daten.m_TextIds["body"] = {"T"};
    daten.ReadConditions();
    const CRandom zufall = g_Random;
    ASSERT_TRUE(daten.m_pCreator->SelectSubject(daten));
    CMeldung meldung;
    EXPECT_TRUE(daten.m_pCreator->FillMeldung(meldung, daten));
    g_Random = zufall;
    const auto* liga = static_cast<const CLiga*>(meldung.GetLiga(0));
    ASSERT_NE(liga, nullptr);
    EXPECT_EQ(liga->GetStufe(), 1);
    EXPECT_GE(liga->GetAktuellerSpieltag(), 4);
    const auto* erster = static_cast<const CTeam*>(meldung.GetTeam(0));
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster, liga->GetTeamAufPlatzierung(0));
    EXPECT_NE(erster->GetPlatzwert(PlatzwertTyp::Gesamt), 0);
}

// A player has been at his club for the four-week periods begun since his contract's first day; a first day still to
// come counts as today, also one that a savegame puts millions of years ahead.
TEST_F(ZeitungEinerWelt, APlayersStoryCountsHisTimeAtTheClubFromHisContractsFirstDay) {
    Saison();
    CTeam* const profis = NZeitung::UserProfis();
    ASSERT_NE(profis, nullptr);
    const std::uint32_t heute = Heute().GetJulianisch();
    struct SFall {
        const char* name;
        std::uint32_t ab;
        bool dabei;
    };
    const SFall faelle[] = {
        {"21 days ago: three weeks begun", heute - 21, false},
        {"22 days ago: four weeks begun", heute - 22, true},
        {"in ten days", heute + 10, false},
        {"in a far year", CDatum(7000000, 1, 1).GetJulianisch(), false},
    };
    std::vector<std::pair<CSpielerVertrag*, std::uint32_t>> vorher;
    for (const CSpieler* spieler : profis->Spieler())
        if (CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt())
            vorher.emplace_back(vertrag, vertrag->GetDatumAb());
    ASSERT_FALSE(vorher.empty());
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& [vertrag, ab] : vorher) vertrag->SetDatumAb(fall.ab);
        const CRandom zufall = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("headline_spieler");
        daten.m_Bedingungen = {{"once", "nein"}, {"user_verein", "ja"}, {"nicht_gewechselt", "1"}};
        daten.ReadConditions();
        EXPECT_EQ(daten.m_pCreator->SelectSubject(daten), fall.dabei);
        g_Random = zufall;
    }
    for (const auto& [vertrag, ab] : vorher) vertrag->SetDatumAb(ab);
}

// The pages of results, scorers and goal-getters appear from the day after the first matchday to the last, the day
// before the season's end, wherever a savegame puts the two days.
TEST_F(ZeitungEinerWelt, TheResultsAndScorersPagesAppearFromTheDayAfterTheFirstMatchdayToTheLast) {
    Saison();
    CLiga* const liga = NZeitung::LigaVon(NZeitung::UserProfis());
    ASSERT_NE(liga, nullptr);
    const Bytes vorher = Gespeichert(*liga);
    const CDatum heute = Heute();
    const CDatum fern(7000000, 1, 1);
    struct SFall {
        const char* name;
        CDatum erster;
        CDatum ende;
        bool erscheint;
    };
    const SFall faelle[] = {
        {"within the season", heute - 1, heute + 1, true},
        {"on the first matchday", heute, heute + 1, false},
        {"on the day after the last", heute - 1, heute, false},
        {"first matchday in a far year", fern, heute + 30, false},
        {"season ending in a far year", heute - 30, fern, true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetzeSaison(*liga, fall.erster, fall.ende);
        for (const char* key : {"liga_ergebnisse", "liga_topscorer", "liga_torjaeger"}) {
            SMeldungData daten;
            daten.m_pCreator = CreateCreator(key);
            daten.ReadConditions();
            EXPECT_EQ(daten.m_pCreator->SelectSubject(daten), fall.erscheint) << key;
        }
    }
    CLesestrom strom(vorher);
    liga->Load(&strom);
    EXPECT_TRUE(strom.Ok());
}

// From the first Sunday of July to his home league's first matchday an issue checks one of that league's teams, also
// when a savegame puts the first matchday millions of years ahead.
TEST_F(ZeitungEinerWelt, TheTeamCheckBeforeAFarFirstMatchdayIsOfTheHomeLeague) {
    Saison();
    const CLand* heimat = NZeitung::UserHeimat();
    CLiga* const liga = heimat ? heimat->GetErsteLiga() : nullptr;
    ASSERT_NE(liga, nullptr);
    IZeitung& zeitung = *Welt().logik->GetZeitung();
    const Bytes zeitungVorher = Geschrieben([&](CSpielstand* strom) { zeitung.Save(strom); });
    // A savegame keeps the issue but not whom it may write about: that stays the last issue's.
    SZeitungData& daten = ZeitungsDaten();
    auto themen = std::tuple(daten.m_AusgabeIds1, daten.m_AusgabeIds2, daten.m_AusgabeIds3, daten.m_AusgabeIds4,
                             daten.m_AusgabeLaender1, daten.m_AusgabeInForm1, daten.m_Anfragen, daten.m_AusgabeMap);
    const Bytes ligaVorher = Gespeichert(*liga);
    const CDatum heute = Heute();
    const CRandom zufall = g_Random;
    // A day in August of the next season, whose checks begin anew, outside the awards' week.
    const int saison = heute.GetJahr() - (heute.GetMonat() <= 6 ? 1 : 0);
    GetLogik()->SetDatum(CDatum(saison + 1, 8, 20));
    SetzeSaison(*liga, CDatum(7000000, 8, 1), CDatum(7000001, 6, 1));
    zeitung.BuildAusgabe();
    const std::vector<std::int32_t> geprueft = daten.m_SaisonIds1;

    GetLogik()->SetDatum(heute);
    CLesestrom ligaStrom(ligaVorher);
    liga->Load(&ligaStrom);
    CLesestrom zeitungStrom(zeitungVorher);
    zeitung.Load(&zeitungStrom);
    std::tie(daten.m_AusgabeIds1, daten.m_AusgabeIds2, daten.m_AusgabeIds3, daten.m_AusgabeIds4,
             daten.m_AusgabeLaender1, daten.m_AusgabeInForm1, daten.m_Anfragen, daten.m_AusgabeMap) = std::move(themen);
    g_Random = zufall;
    ASSERT_EQ(geprueft.size(), 1u);
    EXPECT_TRUE(Enthaelt(liga->GetTeamIds(), geprueft.front()));
}

// A league's news after the season asks for a season that ended before today, wherever a savegame puts its end.
TEST_F(ZeitungEinerWelt, LeagueNewsAfterTheSeasonAsksForASeasonEndedBeforeToday) {
    Saison();
    const CLand* niederlande = CLand::GetLandByTyp(kNiederlande);
    CLiga* const liga = niederlande ? niederlande->GetErsteLiga() : nullptr;
    ASSERT_NE(liga, nullptr);
    const Bytes vorher = Gespeichert(*liga);
    const CDatum heute = Heute();
    struct SFall {
        const char* name;
        CDatum ende;
        const char* saisonende;
        bool erscheint;
    };
    const SFall faelle[] = {
        {"ended yesterday", heute - 1, "ja", true},
        {"ends today", heute, "ja", false},
        {"ends in a far year", CDatum(7000000, 1, 1), "ja", false},
        {"ends in a far year, asked while it runs", CDatum(7000000, 1, 1), "nein", true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetzeSaison(*liga, heute - 300, fall.ende);
        const CRandom zufall = g_Random;
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("aktuelles_allgemein");
        daten.m_Bedingungen = {{"land", "nl"}, {"liga_max", "1"}, {"saisonende", fall.saisonende}};
        daten.ReadConditions();
        EXPECT_EQ(daten.m_pCreator->SelectSubject(daten), fall.erscheint);
        g_Random = zufall;
    }
    CLesestrom strom(vorher);
    liga->Load(&strom);
    EXPECT_TRUE(strom.Ok());
}

namespace {

/// The statistic as a savegame gives it back with each of those IDs written as the other number, and whether the load
/// takes the record. A refused load leaves what it read in the statistic, for its readers, who name nobody by a place
/// either.
template <class T>
bool LadeMitIds(T& statistik, const std::vector<std::pair<std::int32_t, std::int32_t>>& ersetzt) {
    Bytes bytes = Gespeichert(statistik);
    for (const auto& [id, zahl] : ersetzt) {
        const auto* alt = reinterpret_cast<const std::uint8_t*>(&id);
        for (auto stelle = std::search(bytes.begin(), bytes.end(), alt, alt + 4); stelle != bytes.end();
             stelle = std::search(stelle + 4, bytes.end(), alt, alt + 4))
            std::memcpy(&*stelle, &zahl, 4);
    }
    CLesestrom strom(bytes);
    CStatistik::LiesVorspann(&strom);
    statistik.Load(&strom);
    return strom.Ok();
}

/// The league's place among the leagues.
std::int32_t PlatzVon(const CLiga* liga) {
    std::int32_t platz = 0;
    for (const CLiga* andere : Verwaltung<CLiga>()) {
        if (andere == liga) return platz;
        ++platz;
    }
    return -1;
}

/// The place 0 among the objects of a kind and the ID of the object there.
template <class T>
std::pair<std::int32_t, std::int32_t> PlatzUndId() {
    const T* erstes = Finde<T>(0);
    EXPECT_NE(erstes, nullptr);
    EXPECT_NE(erstes ? erstes->GetId() : 0, 0);
    return {0, erstes ? erstes->GetId() : -1};
}

} // namespace

// The records that the newspaper reads name players, teams and leagues by their IDs. A savegame that gives a small
// number in their place names nobody: the registry would take it for a place among the others, and the paper would
// name whoever stands there as the player of the week, as the clubs of the record transfer or as the league of the
// new faces.
TEST_F(ZeitungEinerWelt, AStoredRecordThatNamesAPlayerTeamOrLeagueByAPlaceNamesNobody) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.User());
    CLiga* const liga = Finde<CLiga>(welt.User()->GetLiga()->GetId());
    ASSERT_NE(liga, nullptr);
    const CRandom zufall = g_Random;
    const auto waehle = [](const char* creator, const Paare& bedingungen) {
        SMeldungData daten;
        daten.m_pCreator = CreateCreator(creator);
        daten.m_Bedingungen = bedingungen;
        daten.ReadConditions();
        const bool gewaehlt = daten.m_pCreator->SelectSubject(daten);
        return std::pair(gewaehlt, std::move(daten));
    };

    // The eleven of the league's last matchday, each player of it named by a place among the players.
    SElfDesSpieltags elf;
    const auto elfGespeichert = [&] {
        const IStatistikLigaSaison* statistik = liga->GetStatistikSaison();
        return liga->GetAktuellerSpieltag() > 0 && statistik &&
               statistik->GetElfDesSpieltags(liga->GetAktuellerSpieltag() - 1, elf);
    };
    ASSERT_TRUE(welt.SpieleBis(elfGespeichert, 60));
    CStatistikLigaSaison& saison = *Konkret(liga->GetStatistikSaison());
    EXPECT_TRUE(waehle("spieler_der_woche", {{"liga", "user"}}).first);
    const Bytes saisonVorher = Gespeichert(saison);
    std::vector<std::pair<std::int32_t, std::int32_t>> elfPerPlatz;
    for (const SElfPosition& position : elf) {
        ASSERT_NE(Finde<CSpieler>(position.Spieler), nullptr);
        elfPerPlatz.emplace_back(position.Spieler, static_cast<std::int32_t>(elfPerPlatz.size()) + 1);
    }
    EXPECT_FALSE(LadeMitIds(saison, elfPerPlatz));
    const bool spielerDerWoche = waehle("spieler_der_woche", {{"liga", "user"}}).first;
    CLesestrom saisonStrom(saisonVorher);
    CStatistik::LiesVorspann(&saisonStrom);
    saison.Load(&saisonStrom);
    ASSERT_TRUE(saisonStrom.Ok());
    EXPECT_FALSE(spielerDerWoche);

    // The world's record transfer, whose player and two teams a savegame names by their places.
    const CTeam* alter = liga->GetTeamAufPlatzierung(0);
    const CTeam* neuer = liga->GetTeamAufPlatzierung(1);
    const CSpieler* spieler = alter ? NZeitung::StaerksterSpieler(alter) : nullptr;
    ASSERT_TRUE(alter && neuer && spieler);
    CStatistikLand& land = *FindeStatistik<CStatistikLand>(liga->GetLandId());
    const Bytes landVorher = Gespeichert(land);
    land.AddLandTransfer(UINT32_MAX, spieler->GetId(), alter->GetId(), neuer->GetId(), Heute());
    for (const bool perPlatz : {false, true}) {
        SCOPED_TRACE(perPlatz ? "named by places" : "named by IDs");
        if (perPlatz) {
            EXPECT_FALSE(LadeMitIds(land, {{spieler->GetId(), 3}, {alter->GetId(), 1}, {neuer->GetId(), 2}}));
        }
        auto [gewaehlt, daten] = waehle("ranking_teuerste_transfers", {});
        CMeldung meldung;
        ASSERT_TRUE(gewaehlt && daten.m_pCreator->FillMeldung(meldung, daten));
        const auto idVon = [](const auto* objekt) { return objekt ? objekt->GetId() : -1; };
        EXPECT_EQ(idVon(meldung.GetSpieler(0)), perPlatz ? -1 : spieler->GetId());
        EXPECT_EQ(idVon(meldung.GetVerein(0)), perPlatz ? -1 : neuer->GetVereinId());
        EXPECT_EQ(idVon(meldung.GetVerein(1)), perPlatz ? -1 : alter->GetVereinId());
        EXPECT_EQ(meldung.GetWert(0), UINT32_MAX);
    }
    CLesestrom landStrom(landVorher);
    CStatistik::LiesVorspann(&landStrom);
    land.Load(&landStrom);
    ASSERT_TRUE(landStrom.Ok());

    // The new faces of a league that a definition names by the league's ID, or by its place among the leagues: a
    // place is another league's as soon as the registry changes.
    EXPECT_TRUE(waehle("headline_neuegesichter", {{"ligaid", std::to_string(liga->GetId())}}).first);
    EXPECT_FALSE(waehle("headline_neuegesichter", {{"ligaid", std::to_string(PlatzVon(liga))}}).first);
    g_Random = zufall;
}

// The player of the week's story tells of his move at the season's end when his next contract begins on the day after
// his league's last matchday or later, the day on which the league's season ends; one that begins on the last
// matchday itself is told as any other.
TEST_F(ZeitungEinerWelt, ThePlayerOfTheWeekMovesAtTheSeasonsEndWhenHisNextContractBeginsAfterTheLastMatchday) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.User());
    const CLiga* const liga = welt.User()->GetLiga();
    ASSERT_NE(liga, nullptr);
    SElfDesSpieltags elf;
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            const IStatistikLigaSaison* statistik = liga->GetStatistikSaison();
            return liga->GetAktuellerSpieltag() > 0 && statistik &&
                   statistik->GetElfDesSpieltags(liga->GetAktuellerSpieltag() - 1, elf);
        },
        60));
    const CRandom zufall = g_Random;
    SMeldungData daten;
    daten.m_pCreator = CreateCreator("spieler_der_woche");
    daten.m_Bedingungen = {{"liga", "user"}};
    daten.m_TextIds["beschreibung_wechsel_saisonende"] = {"WECHSEL"};
    daten.m_TextIds["beschreibung_allgemein"] = {"ALLGEMEIN"};
    daten.m_TextIds["template_beschreibung"] = {"%2"};
    daten.m_TextIds["template"] = {"%2"};
    daten.ReadConditions();
    const auto schreibe = [&] {
        g_Random = zufall;
        auto meldung = std::make_unique<CMeldung>();
        if (!daten.m_pCreator->SelectSubject(daten) || !daten.m_pCreator->FillMeldung(*meldung, daten)) meldung.reset();
        return meldung;
    };
    const std::unique_ptr<CMeldung> ohne = schreibe();
    ASSERT_NE(ohne, nullptr);
    CSpieler* const spieler = Finde<CSpieler>(ohne->GetSpieler(0)->GetId());
    const std::int32_t seinNaechster = spieler->GetVertragNachfolgeId();
    const CTeam* const kaeufer = liga->GetTeamAufPlatzierung(0) != spieler->GetTeamObjekt()
                                     ? liga->GetTeamAufPlatzierung(0)
                                     : liga->GetTeamAufPlatzierung(1);
    ASSERT_NE(kaeufer, nullptr);
    CSpielerVertrag* const folgt = CSpielerVertrag::Create();
    folgt->SetTeamId(kaeufer->GetId());
    spieler->SetVertragNachfolgeId(folgt->GetId());
    const std::uint32_t saisonende = liga->GetSaisonende().GetJulianisch();
    for (const auto& [beginn, text, verein] :
         {std::tuple(saisonende + 1, "WECHSEL", kaeufer->GetVereinId()),
          std::tuple(saisonende, "WECHSEL", kaeufer->GetVereinId()), std::tuple(saisonende - 1, "ALLGEMEIN", -1)}) {
        SCOPED_TRACE(static_cast<int>(beginn - saisonende));
        folgt->SetDatumAb(beginn);
        const std::unique_ptr<CMeldung> meldung = schreibe();
        ASSERT_NE(meldung, nullptr);
        EXPECT_EQ(meldung->GetSpieler(0), ohne->GetSpieler(0));
        EXPECT_EQ(ZuUtf8(meldung->GetText()), text);
        // The club that he joins follows the clubs of his team and of the opponent.
        EXPECT_EQ(meldung->GetVerein(2) ? meldung->GetVerein(2)->GetId() : -1, verein);
    }
    spieler->SetVertragNachfolgeId(seinNaechster);
    Verwaltung<CSpielerVertrag>().Remove(folgt->GetId());
    g_Random = zufall;
}

// A savegame's issue names the world's clubs, teams, countries, persons, leagues, players, associations and cups by
// their IDs, as the game writes them: an item that names one by its place among its kind would show whichever stands
// there, and the newspaper that holds it is refused. An object that has gone since is named by an ID of nothing, and
// is read.
TEST_F(ZeitungEinerWelt, ASavegamesItemThatNamesAnObjectByItsPlaceAmongItsKindIsRefused) {
    // A season played gives the world its referees.
    Saison();
    CZeitungVelka& zeitung = *CZeitungVelka::GetInstance();
    const Bytes vorher = Gespeichert(zeitung);
    const auto person = [](PersonenArt art) { return [art](CMeldung& m, std::int32_t id) { m.AddPersonId(id, art); }; };
    struct SFall {
        const char* liste;
        std::pair<std::int32_t, std::int32_t> platzUndId;
        std::function<void(CMeldung&, std::int32_t)> nenne;
    };
    const SFall faelle[] = {
        {"club", PlatzUndId<CVerein>(), [](CMeldung& m, std::int32_t id) { m.AddVereinId(id); }},
        {"team", PlatzUndId<CKader>(), [](CMeldung& m, std::int32_t id) { m.AddTeamId(id); }},
        {"country", PlatzUndId<CLand>(), [](CMeldung& m, std::int32_t id) { m.AddLandId(id); }},
        {"player as a person", PlatzUndId<CSpieler>(), person(PersonenArt::Spieler)},
        {"staff member", PlatzUndId<CAngestellte>(), person(PersonenArt::Angestellter)},
        {"referee", PlatzUndId<CSchiedsrichter>(), person(PersonenArt::Schiedsrichter)},
        {"agent", PlatzUndId<CBerater>(), person(PersonenArt::Berater)},
        {"person of no kind", PlatzUndId<CSpieler>(), person(PersonenArt::Unbekannt)},
        {"country of a public figure", PlatzUndId<CLand>(),
         [](CMeldung& m, std::int32_t id) { m.AddLandPersonId(-1, id); }},
        {"league", PlatzUndId<CLiga>(), [](CMeldung& m, std::int32_t id) { m.AddLigaId(id); }},
        {"player", PlatzUndId<CSpieler>(), [](CMeldung& m, std::int32_t id) { m.AddSpielerId(id); }},
        {"association", PlatzUndId<CVerband>(), [](CMeldung& m, std::int32_t id) { m.AddVerbandId(id); }},
        {"cup", PlatzUndId<CPokal>(), [](CMeldung& m, std::int32_t id) { m.AddPokalId(id); }},
    };
    constexpr std::int32_t VERGANGEN = 2'000'000'000;
    for (const SFall& fall : faelle) {
        const auto [platz, id] = fall.platzUndId;
        for (const std::int32_t genannt : {id, platz, VERGANGEN, -1}) {
            SCOPED_TRACE(testing::Message() << fall.liste << " " << genannt);
            CMeldung meldung("typ", "gruppe");
            fall.nenne(meldung, genannt);
            ZeitungsDaten().m_Rubriken = {{meldung}};
            CLesestrom strom(Gespeichert(zeitung));
            zeitung.Load(&strom);
            EXPECT_EQ(strom.Ok(), genannt != platz);
            EXPECT_EQ(zeitung.GetAnzahlRubriken(), genannt != platz ? 1u : 0u);
        }
    }
    CLesestrom strom(vorher);
    zeitung.Load(&strom);
    EXPECT_TRUE(strom.Ok());
}

// The front end is asked for each text of an issue while the issue is built, and its answer may call the library
// back: the issue is finished as it was begun. Another issue and a newspaper read or set up there are refused, and the
// game is neither ended nor run on meanwhile; every item of the issue counts one use of its definition.
TEST_F(ZeitungEinerWelt, TheFrontEndsAnswerToATextOfAnIssueLeavesTheIssueAsItWasBegun) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_NE(welt.User(), nullptr);
    CZeitungVelka& zeitung = *CZeitungVelka::GetInstance();
    const Bytes gespeichert = Gespeichert(zeitung);
    const auto nutzungen = [] {
        std::int64_t summe = 0;
        for (auto& [name, gruppe] : ZeitungsDaten().m_Gruppen)
            for (const SMeldungData* daten : gruppe.Alle()) summe += daten->m_iAnzahlGesamt;
        return summe;
    };
    bool geladen = false;
    struct SFall {
        const char* aufruf;
        std::function<void()> rufe;
    };
    const SFall faelle[] = {
        {"another issue", [&] { zeitung.BuildAusgabe(); }},
        {"a newspaper read",
         [&] {
             CLesestrom strom(gespeichert);
             zeitung.Load(&strom);
             geladen = strom.Ok();
         }},
        {"the newspaper set up", [&] { zeitung.Init(); }},
        {"the game cleared", [&] { welt.logik->Clear(); }},
        {"the clock run on", [&] { welt.logik->Tick(welt.Zeit() + 10 * (welt.logik->GetWochendurchlauf() + 1)); }},
    };
    const auto texte = welt.Antwort;
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.aufruf);
        CLesestrom strom(gespeichert);
        zeitung.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        bool gerufen = false;
        welt.Antwort = [&](Signal signal, void* daten) {
            if (signal == Signal::Textanfrage && !std::exchange(gerufen, true)) fall.rufe();
            return texte && texte(signal, daten);
        };
        const std::int64_t vorher = nutzungen();
        const int fertig = welt.anzahl[Signal::ZeitungFertig];
        const CDatum uhr = GetLogik()->GetUhr();
        zeitung.BuildAusgabe();
        welt.Antwort = texte;
        ASSERT_TRUE(gerufen);
        ASSERT_NE(welt.User(), nullptr);
        EXPECT_EQ(welt.anzahl[Signal::ZeitungFertig], fertig + 1);
        EXPECT_GT(zeitung.GetAnzahlRubriken(), 0u);
        const std::size_t meldungen = zeitung.GetAnzahlRubriken() ? ZeitungsDaten().m_Rubriken[0].size() : 0;
        EXPECT_GT(meldungen, 0u);
        EXPECT_EQ(nutzungen(), vorher + static_cast<std::int64_t>(meldungen));
        EXPECT_EQ(GetLogik()->GetUhr().GetJulianisch(), uhr.GetJulianisch());
        EXPECT_EQ(GetLogik()->GetUhr().GetOrdnung(), uhr.GetOrdnung());
        EXPECT_FALSE(geladen);
    }
    CLesestrom strom(gespeichert);
    zeitung.Load(&strom);
    EXPECT_TRUE(strom.Ok());
}

// A league's record of a dismissed coach names his team and him by their IDs. A savegame that gives a small number in
// the place of either is refused, and names nobody: the story would be about whoever stands at that place among the
// squads or the staff. What such a record has read is left out, and a story that asks for a dismissed coach has none.
TEST_F(ZeitungEinerWelt, ADismissalRecordThatNamesItsTeamOrCoachByAPlaceNamesNobody) {
    Saison();
    CTestwelt& welt = Welt();
    ASSERT_TRUE(welt.User());
    CLiga* const liga = Finde<CLiga>(welt.User()->GetLiga()->GetId());
    ASSERT_NE(liga, nullptr);
    const CRandom zufall = g_Random;
    const auto platzUnter = [](const auto& verwaltung, const auto* objekt) {
        std::int32_t platz = 0;
        for (const auto* anderes : verwaltung) {
            if (anderes == objekt) return platz;
            ++platz;
        }
        return -1;
    };
    // This season's dismissals of every league stand aside for one of a coach of the user's league.
    std::vector<std::pair<CStatistikLigaSaison*, Bytes>> vorher;
    for (const CLiga* eine : Verwaltung<CLiga>()) {
        if (auto* statistik = Konkret(eine->GetStatistikSaison())) {
            vorher.emplace_back(statistik, Gespeichert(*statistik));
            statistik->NeueSaison();
        }
    }
    CTeam* team = nullptr;
    for (CTeam* kandidat : NZeitung::TeamsVon(liga))
        if (!team && kandidat->GetTrainerObjekt() && kandidat->GetVereinId() != welt.User()->GetVereinsId())
            team = kandidat;
    ASSERT_NE(team, nullptr);
    CTrainer* const trainer = team->GetTrainerObjekt();
    CStatistikLigaSaison& saison = *Konkret(liga->GetStatistikSaison());
    saison.AddTrainerwechsel(trainer, team);
    const Bytes mitIds = Gespeichert(saison);
    // The countries of an issue, which the story's scope draws on.
    CZeitungVelka::GetInstance()->BeginneAusgabe();
    struct SFall {
        const char* genannt;
        std::vector<std::pair<std::int32_t, std::int32_t>> ersetzt;
        bool gewaehlt;
    };
    const SFall faelle[] = {
        {"both by their IDs", {}, true},
        {"the team by its place",
         {{team->GetId(), platzUnter(Verwaltung<CKader>(), static_cast<const CKader*>(team))}},
         false},
        {"the coach by his place",
         {{trainer->GetId(), platzUnter(Verwaltung<CAngestellte>(), static_cast<const CAngestellte*>(trainer))}},
         false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.genannt);
        CLesestrom strom(mitIds);
        CStatistik::LiesVorspann(&strom);
        saison.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        for (const auto& [id, platz] : fall.ersetzt) ASSERT_GE(platz, 0);
        EXPECT_EQ(LadeMitIds(saison, fall.ersetzt), fall.ersetzt.empty());
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("headline_trainer");
        daten.m_Bedingungen = {{"entlassen", "ja"}, {"land", "egal"}};
        daten.ReadConditions();
        const bool gewaehlt = daten.m_pCreator->SelectSubject(daten);
        EXPECT_EQ(gewaehlt, fall.gewaehlt);
        if (!gewaehlt || !fall.gewaehlt) continue;
        CMeldung meldung;
        ASSERT_TRUE(daten.m_pCreator->FillMeldung(meldung, daten));
        EXPECT_EQ(meldung.GetTeam(0), team);
        EXPECT_EQ(meldung.GetPerson(0), static_cast<IPerson*>(trainer));
    }
    for (auto& [statistik, bytes] : vorher) {
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        statistik->Load(&strom);
        EXPECT_TRUE(strom.Ok());
    }
    g_Random = zufall;
}

namespace {

/// The first place among the objects of the registry of `R` at which a `K` stands, and the ID of that object.
template <class K, class R = K>
std::pair<std::int32_t, std::int32_t> ErsterPlatz() {
    for (std::int32_t platz = 0; platz < static_cast<std::int32_t>(Verwaltung<R>().GetAnzahl()); ++platz)
        if (const K* objekt = Finde<K>(platz)) return {platz, objekt->GetId()};
    return {-1, -1};
}

} // namespace

// What an item names and a definition's coach are named by their IDs: an item that a savegame or a server gives back
// with a small number in one of its lists shows nobody there, not whatever stands at that place among the others, and
// the portrait of a definition's coach portrays nobody.
TEST_F(ZeitungEinerWelt, AnItemOrACoachsPortraitThatNamesAnObjectByItsPlaceNamesNobody) {
    Saison();
    struct SFall {
        const char* was;
        std::pair<std::int32_t, std::int32_t> platzUndId;
        std::function<int(CMeldung&, std::int32_t)> nenne;
        std::function<std::int32_t(const CMeldung&, int)> genannt;
    };
    const auto idVon = [](const auto* objekt) { return objekt ? static_cast<std::int32_t>(objekt->GetId()) : -1; };
    const std::vector<SFall> faelle{
        {"club", ErsterPlatz<CVerein>(), [](CMeldung& m, std::int32_t id) { return m.AddVereinId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetVerein(i)); }},
        {"team", ErsterPlatz<CTeam, CKader>(), [](CMeldung& m, std::int32_t id) { return m.AddTeamId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetTeam(i)); }},
        {"country", ErsterPlatz<CLand>(), [](CMeldung& m, std::int32_t id) { return m.AddLandId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetLand(i)); }},
        {"player", ErsterPlatz<CSpieler>(), [](CMeldung& m, std::int32_t id) { return m.AddSpielerId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetSpieler(i)); }},
        {"league", ErsterPlatz<CLiga>(), [](CMeldung& m, std::int32_t id) { return m.AddLigaId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetLiga(i)); }},
        {"association", ErsterPlatz<CVerband>(), [](CMeldung& m, std::int32_t id) { return m.AddVerbandId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetVerband(i)); }},
        {"cup", ErsterPlatz<CPokal>(), [](CMeldung& m, std::int32_t id) { return m.AddPokalId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetPokal(i)); }},
        {"staff member", ErsterPlatz<CAngestellte>(), [](CMeldung& m, std::int32_t id) { return m.AddPersonId(id); },
         [&](const CMeldung& m, int i) { return idVon(m.GetPerson(i)); }},
        {"player as person", ErsterPlatz<CSpieler>(),
         [](CMeldung& m, std::int32_t id) { return m.AddPersonId(id, PersonenArt::Spieler); },
         [&](const CMeldung& m, int i) { return idVon(m.GetPerson(i)); }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const auto [platz, id] = fall.platzUndId;
        ASSERT_NE(platz, -1);
        CMeldung meldung;
        const int perPlatz = fall.nenne(meldung, platz);
        const int perId = fall.nenne(meldung, id);
        // The item as a savegame gives it back.
        CLesestrom strom(Gespeichert(meldung));
        CMeldung geladen;
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_EQ(fall.genannt(geladen, perPlatz), -1);
        EXPECT_EQ(fall.genannt(geladen, perId), id);
    }

    // The portrait of the coach whom the definition names by his ID, or by his place among the staff.
    std::pair<std::int32_t, std::int32_t> trainer{-1, -1};
    for (std::int32_t platz = 0; platz < static_cast<std::int32_t>(Verwaltung<CAngestellte>().GetAnzahl()); ++platz)
        if (const CTrainer* t = Finde<CTrainer>(platz); t && t->GetVereinId() != -1) {
            trainer = {platz, t->GetId()};
            break;
        }
    ASSERT_NE(trainer.first, -1);
    const auto portraetiert = [](std::int32_t trainerId) {
        SMeldungData daten;
        daten.m_pCreator = CreateCreator("portrait_trainer");
        daten.m_Bedingungen = {{"trainerid", std::to_string(trainerId)}};
        daten.ReadConditions();
        return daten.m_pCreator->SelectSubject(daten);
    };
    EXPECT_TRUE(portraetiert(trainer.second));
    EXPECT_FALSE(portraetiert(trainer.first));
}

// The save thread tells the front end how far it has come, and a slot may ask for the newspaper to be read there: it
// is refused as everything else asked for on the save thread is, and the savegame holds the newspaper of the game that
// was saved. Read there, it replaced the game's newspaper under the save, beside the front end's own reading of it.
TEST_F(ZeitungEinerWelt, ANewspaperReadFromTheSaveThreadIsRefused) {
    Saison();
    CTestwelt& welt = Welt();
    CZeitungVelka& zeitung = *CZeitungVelka::GetInstance();
    const Bytes frueher = Gespeichert(zeitung);
    zeitung.BuildAusgabe();
    const Bytes jetzt = Gespeichert(zeitung);
    ASSERT_FALSE(frueher == jetzt);
    ASSERT_EQ(welt.Speichere(u"save\\zeitung_ohne.sav"), 0u);
    int gerufen = 0, gelesen = 0;
    const auto texte = welt.Antwort;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal == Signal::SpeicherFortschritt && gerufen++ == 0) {
            CLesestrom strom(frueher);
            zeitung.Load(&strom);
            gelesen += strom.Ok();
        }
        return texte && texte(signal, daten);
    };
    const std::uint32_t gespeichert = welt.Speichere(u"save\\zeitung_mit.sav");
    welt.Antwort = texte;
    EXPECT_EQ(gespeichert, 0u);
    EXPECT_GT(gerufen, 0);
    EXPECT_EQ(gelesen, 0);
    EXPECT_TRUE(Gespeichert(zeitung) == jetzt);
    const auto datei = [](const char* pfad) {
        std::ifstream gelesen(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(gelesen), {});
    };
    EXPECT_EQ(datei("save/zeitung_mit.sav"), datei("save/zeitung_ohne.sav"));
}
