// A manager who leaves the training to his assistant, followed through a whole season of a German world next to the
// computer teams of his league: the assistant plans every week, also those in which the game asks the front end for
// an autosave that this front end never makes, and the squad keeps its condition in the range the computer keeps.
// The same season shows the calendar that drives the world: days, weeks, matchdays, transfer passes, the votes of
// the year and the season's end. At its end a stored plan goes out to a file and comes back, and he sits the
// coaching exam.

#include "support/Testwelt.h"

#include "events/KarriereEreignisse.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Spielplan.h"

#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IUser.h"
#include "spielkern/IWochentrainingsplan.h"
#include "spielkern/Pruefungsbogen.h"
#include "spielkern/SpielerTypen.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/VereinsSignale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

double MittlereKondition(const ITeam& team) {
    double summe = 0;
    for (int i = 0; i < team.GetAnzahlSpieler(); ++i)
        summe += team.GetSpieler(static_cast<std::uint32_t>(i))->GetKondition();
    return team.GetAnzahlSpieler() > 0 ? summe / team.GetAnzahlSpieler() : 0;
}

/// A moment of the game: its day and hour.
struct SZeit {
    std::uint32_t tag = 0;
    int stunde = -1;
    bool operator==(const SZeit&) const = default;
    friend std::ostream& operator<<(std::ostream& aus, const SZeit& zeit) {
        const CDatum datum = CDatum::AusJulianisch(zeit.tag);
        return aus << datum.GetTag() << "." << datum.GetMonat() << "." << datum.GetJahr() << " hour " << zeit.stunde;
    }
};

/// What the calendar did, seen hour by hour from the world's start.
struct SKalender {
    std::map<std::uint32_t, int> tageswechsel;      ///< Signals 37 by day.
    std::vector<SZeit> wochenwechsel;               ///< Signals 19.
    std::vector<SZeit> saisonende;                  ///< Signals 98.
    std::vector<SZeit> saisonstart;                 ///< Signals 97.
    std::vector<std::uint32_t> transferdurchgaenge; ///< The days on which a pass of the computer clubs' market ran.
    std::vector<CDatum> saisonendeTermine;          ///< Dates of the season's end, as queued.
    /// A league matchday: when its records first stood, and the first day of its matches.
    struct SSpieltag {
        SZeit erstellt;
        std::uint32_t ersterTag = 0;
        std::uint32_t planTag = 0; ///< The schedule's next matchday from the day before they stood.
    };
    std::map<std::pair<int, int>, SSpieltag> spieltage;
    /// Records that were not computed, or not in the table, at 20:00 of their day.
    std::vector<std::string> verspaetet;
    int abendspiele = 0;                                      ///< Records looked at on the evening of their day.
    std::set<int> gewaehlt;                                   ///< Countries whose votes of the year stood at some time.
    std::set<std::pair<std::uint32_t, int>> spieltagstermine; ///< Day and hour of each queued league matchday.
    std::uint32_t geprueftAbends = 0;                         ///< The last day whose evening was looked at.

    SZeit erstesMal; ///< The first look.
    std::int32_t transferSerial = -1;
    std::uint32_t transferTag = 0;
};

struct SWelt {
    CTestwelt welt{{kDeutschland}, 3, "2", CTestwelt::Fragen::Alle};
    SKalender kalender;

    SWelt() {
        if (!welt.bereit) return;
        welt.Antwort = [this](Signal signal, void*) {
            const CDatum& jetzt = *welt.Logik().GetDatum();
            const SZeit zeit{jetzt.GetJulianisch(), jetzt.GetOrdnung()};
            if (signal == Signal::Tageswechsel) ++kalender.tageswechsel[zeit.tag];
            if (signal == Signal::Wochenwechsel) kalender.wochenwechsel.push_back(zeit);
            if (signal == Signal::Saisonende) kalender.saisonende.push_back(zeit);
            if (signal == Signal::Saisonstart) kalender.saisonstart.push_back(zeit);
            return false;
        };
        if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
        welt.vorstandHaeltZuIhm = true;
    }

    /// Looks at the world once an hour; never ends the play.
    bool Schaue() {
        ILogik& logik = welt.Logik();
        const CDatum& jetzt = *logik.GetDatum();
        const std::uint32_t heute = jetzt.GetJulianisch();
        const int stunde = jetzt.GetOrdnung();
        if (kalender.erstesMal.stunde == -1) kalender.erstesMal = {heute, stunde};

        // The computer market's pass: its event leaves the queue when it has run.
        const std::vector<CEreignis*> transfer =
            GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::TransferLogik);
        const std::int32_t serial = transfer.empty() ? -1 : transfer.front()->GetSerial();
        if (serial != kalender.transferSerial) {
            if (kalender.transferSerial != -1) kalender.transferdurchgaenge.push_back(kalender.transferTag);
            kalender.transferSerial = serial;
        }
        if (!transfer.empty()) kalender.transferTag = transfer.front()->GetDatum().GetJulianisch();
        for (const CEreignis* spieltag : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::Spieltag))
            kalender.spieltagstermine.insert({spieltag->GetDatum().GetJulianisch(), spieltag->GetDatum().GetOrdnung()});
        for (const CEreignis* ende : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::Saisonende))
            if (std::ranges::find(kalender.saisonendeTermine, ende->GetDatum()) == kalender.saisonendeTermine.end())
                kalender.saisonendeTermine.push_back(ende->GetDatum());

        const CEreignis* naechstes = GetLogik()->GetEreignisse().GetErstes();
        const bool abends =
            stunde >= 20 && kalender.geprueftAbends != heute &&
            (!naechstes || naechstes->GetDatum().GetJulianisch() > heute || naechstes->GetDatum().GetOrdnung() > 20);
        if (abends) kalender.geprueftAbends = heute;
        for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
            ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
            if (!liga) continue;
            const int aktuell = liga->GetAktuellerSpieltag();
            std::vector<ISpielbericht*> fenster;
            for (int runde = std::max(aktuell - 1, 0); runde <= aktuell + 2; ++runde) {
                std::vector<ISpielbericht*> spiele;
                logik.GetLigaSpiele(liga->GetId(), runde, spiele);
                fenster.insert(fenster.end(), spiele.begin(), spiele.end());
                if (spiele.empty() || kalender.spieltage.contains({liga->GetId(), runde})) continue;
                std::uint32_t erster = UINT32_MAX;
                for (const ISpielbericht* spiel : spiele)
                    erster = std::min(erster, static_cast<std::uint32_t>(spiel->GetDatum()));
                CDatum plan;
                const auto* spielplan = Finde<CSpielplan>(liga->GetSpielplanId());
                if (!spielplan || !spielplan->NaechsterSpieltag(CDatum::AusJulianisch(heute - 1), &plan))
                    plan = CDatum();
                kalender.spieltage[{liga->GetId(), runde}] = {{heute, stunde}, erster, plan.GetJulianisch()};
            }
            std::vector<ISpielbericht*> saison;
            logik.GetLigaSpiele(liga->GetId(), -1, saison);
            int berechnet = 0;
            for (const ISpielbericht* spiel : saison) berechnet += spiel->IsErgebnisFest();
            // Once the events up to 20:00 have run, the day's matches are computed and counted in the table. (A
            // frame that an event ends leaves the rest of its hour to the next one.)
            if (!abends) continue;
            for (const ISpielbericht* spiel : fenster) {
                if (static_cast<std::uint32_t>(spiel->GetDatum()) != heute) continue;
                ++kalender.abendspiele;
                if (!spiel->IsErgebnisFest())
                    kalender.verspaetet.push_back("record " + std::to_string(spiel->GetId()) + " not computed");
            }
            const ITabelle* tabelle = liga->GetTabelle();
            int gezaehlt = 0;
            for (int platz = 0; tabelle && platz < tabelle->GetAnzahlZeilen(); ++platz)
                if (const ITeamTabellendaten* zeile = tabelle->GetZeile(platz))
                    gezaehlt += zeile->GetSiege() + zeile->GetUnentschieden() + zeile->GetNiederlagen();
            if (tabelle && gezaehlt != 2 * berechnet)
                kalender.verspaetet.push_back("league " + std::to_string(liga->GetId()) + " counts " +
                                              std::to_string(gezaehlt) + " of " + std::to_string(2 * berechnet) +
                                              " on day " + std::to_string(heute));
        }
        if (stunde == 0)
            for (std::uint32_t i = 0; i < logik.GetLandAnzahl(); ++i)
                if (const ILand* land = logik.GetLand(static_cast<std::int32_t>(i));
                    land && !land->GetSpielerDesJahresListe().empty() && !land->GetTrainerDesJahresListe().empty())
                    kalender.gewaehlt.insert(land->GetId());
        return false;
    }

    void Spiele(int tage) {
        welt.Bis(welt.Tag() + static_cast<std::uint32_t>(tage), [this] { return Schaue(); });
    }
};

/// One world for each test, which watches its calendar from the first day on, gone when the test ends.
class WeltKondition : public testing::Test {
protected:
    void SetUp() override { s_pWelt = new SWelt; }
    void TearDown() override {
        delete s_pWelt;
        s_pWelt = nullptr;
    }
    static inline SWelt* s_pWelt = nullptr;
};

/// The days of the computer market's passes from its first one on: seven days in a row, the next seven a month after
/// the last from July to December, those of January, and none again before July.
std::vector<std::uint32_t> Transfertage(std::uint32_t erster, std::uint32_t bis) {
    std::vector<std::uint32_t> tage;
    CDatum tag = CDatum::AusJulianisch(erster);
    while (tag.GetJulianisch() <= bis) {
        for (int pass = 0; pass < 7 && tag.GetJulianisch() <= bis; ++pass, tag += 1)
            tage.push_back(tag.GetJulianisch());
        CDatum letzter = tag - 1;
        if (letzter.GetMonat() == 1)
            tag = CDatum(letzter.GetJahr(), 7, 1);
        else
            tag = letzter.AddMonate(1);
    }
    return tage;
}

} // namespace

TEST_F(WeltKondition, TheAssistantPlansEveryWeekAndTheSquadStaysFit) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.Bereit());
    ILogik& logik = welt.Logik();
    ITeam& team = *welt.Verein()->GetProfis();
    const ILiga* liga = team.GetLiga();
    ASSERT_NE(liga, nullptr);
    std::vector<ITeam*> computer, ligateams;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        const IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (verein && verein->IstComputer() && verein->GetProfis() && verein->GetProfis()->GetLiga() == liga)
            computer.push_back(verein->GetProfis());
    }
    for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i) {
        ITeam* kandidat = logik.GetKader(static_cast<std::int32_t>(i));
        if (kandidat && kandidat->GetVerein() && kandidat->GetVerein()->IstComputer() && kandidat->GetLiga())
            ligateams.push_back(kandidat);
    }
    ASSERT_GT(computer.size(), 10u);

    // Ten weeks from the first Monday on: each week the team must train by a plan, never by the stand-in units that
    // a team without one gets, whether or not the game asked for an autosave on the Sunday before. Every computer
    // league team has its plan for each week, and each week moves its players' freshness.
    while (logik.GetDatum()->GetWochentagIndex() != 0) w.Spiele(1);
    int ohnePlan = 0, computerOhnePlan = 0, frischeUnveraendert = 0;
    for (int woche = 0; woche < 10; ++woche) {
        const auto kw = static_cast<std::uint8_t>(logik.GetDatum()->GetKalenderwoche());
        ohnePlan += team.FindTrainingsplan(kw) == nullptr;
        std::map<std::int32_t, float> frische;
        for (ITeam* t : ligateams) {
            computerOhnePlan += t->FindTrainingsplan(kw) == nullptr;
            frische[t->GetId()] = t->GetDurchschnittFrische(true);
        }
        w.Spiele(7);
        for (ITeam* t : ligateams) frischeUnveraendert += t->GetDurchschnittFrische(true) == frische[t->GetId()];
    }
    EXPECT_GT(welt.anzahl[Signal::AutosaveFaellig], 0) << "no week with an autosave request was followed";
    EXPECT_EQ(ohnePlan, 0);
    EXPECT_EQ(computerOhnePlan, 0);
    EXPECT_EQ(frischeUnveraendert, 0);

    double tiefste = 120, hoechste = 0;
    for (const ITeam* t : computer) {
        tiefste = std::min(tiefste, MittlereKondition(*t));
        hoechste = std::max(hoechste, MittlereKondition(*t));
    }
    const double eigene = MittlereKondition(team);
    std::printf("condition after ten weeks: the manager's team %.1f, the computer teams of his league %.1f..%.1f\n",
                eigene, tiefste, hoechste);
    EXPECT_GE(eigene, tiefste);
    EXPECT_LE(eigene, 120);
}

// The rest of the season and the first day of the next, with what was seen from the world's start.
TEST_F(WeltKondition, TheCalendarOfTheSeason) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.bereit);
    ILogik& logik = welt.Logik();
    const CDatum start = *logik.GetDatum();
    const int jahr = start.GetJahr() + (start.GetMonat() >= 7 ? 1 : 0);
    const std::uint32_t ende = CDatum(jahr, 6, 30).GetJulianisch();
    while (welt.Tag() <= ende + 1) w.Spiele(1);
    const SKalender& k = w.kalender;

    // A day change every day, and a week change at hour 24 of every Sunday.
    ASSERT_FALSE(k.tageswechsel.empty());
    const std::uint32_t erster = k.tageswechsel.begin()->first;
    for (std::uint32_t tag = erster; tag <= ende + 1; ++tag)
        EXPECT_EQ(k.tageswechsel.contains(tag) ? k.tageswechsel.at(tag) : 0, 1) << "day " << tag;
    int sonntage = 0;
    for (std::uint32_t tag = erster; tag <= ende + 1; ++tag)
        sonntage += CDatum::AusJulianisch(tag).GetWochentagIndex() == 6;
    EXPECT_GE(static_cast<int>(k.wochenwechsel.size()), sonntage - 1);
    for (const SZeit& zeit : k.wochenwechsel) {
        EXPECT_EQ(CDatum::AusJulianisch(zeit.tag).GetWochentagIndex(), 6) << "day " << zeit.tag;
        EXPECT_EQ(zeit.stunde, 24) << "day " << zeit.tag;
    }

    // Each league matchday's records are made at 18:00 of its first day, by the matchday's event of that hour (seen
    // here after that hour's events, by 20:00); each is computed and in the table at 20:00 of its own.
    EXPECT_GT(k.spieltage.size(), 100u);
    ASSERT_FALSE(k.spieltagstermine.empty());
    for (const auto& [tag, stunde] : k.spieltagstermine) EXPECT_EQ(stunde, 18) << SZeit{tag, stunde};
    for (const auto& [schluessel, spieltag] : k.spieltage) {
        if (spieltag.erstellt == k.erstesMal) continue; // made before the first look
        const std::string name =
            "league " + std::to_string(schluessel.first) + " matchday " + std::to_string(schluessel.second);
        EXPECT_TRUE(k.spieltagstermine.contains({spieltag.erstellt.tag, 18})) << name;
        EXPECT_EQ(spieltag.erstellt.tag, spieltag.planTag) << name;
        EXPECT_LE(spieltag.erstellt.tag, spieltag.ersterTag) << name;
        EXPECT_GE(spieltag.erstellt.stunde, 18) << name;
        EXPECT_LE(spieltag.erstellt.stunde, 20) << name;
    }
    EXPECT_GT(k.abendspiele, 1000);
    EXPECT_TRUE(k.verspaetet.empty()) << k.verspaetet.size() << " late, first: " << k.verspaetet.front();

    // The computer clubs' market: seven passes a month from July to December, seven in January, none in spring.
    ASSERT_FALSE(k.transferdurchgaenge.empty());
    EXPECT_EQ(k.transferdurchgaenge, Transfertage(k.transferdurchgaenge.front(), k.transferdurchgaenge.back()));
    EXPECT_TRUE(std::ranges::none_of(k.transferdurchgaenge, [](std::uint32_t tag) {
        const int monat = CDatum::AusJulianisch(tag).GetMonat();
        return monat >= 2 && monat <= 6;
    }));
    EXPECT_TRUE(std::ranges::any_of(k.transferdurchgaenge,
                                    [](std::uint32_t tag) { return CDatum::AusJulianisch(tag).GetMonat() == 1; }));

    // The season ends on 30 June at hour 25, which the front end hears an hour later, and the next one starts.
    std::vector<CDatum> termine;
    std::ranges::copy_if(k.saisonendeTermine, std::back_inserter(termine),
                         [&](const CDatum& termin) { return termin.GetJulianisch() <= ende; });
    ASSERT_EQ(termine.size(), 1u);
    EXPECT_EQ(termine[0].GetJulianisch(), ende);
    EXPECT_EQ(termine[0].GetOrdnung(), 25);
    ASSERT_EQ(k.saisonende.size(), 1u);
    EXPECT_EQ(k.saisonende[0], (SZeit{ende, 26}));
    ASSERT_FALSE(k.saisonstart.empty());
    EXPECT_GT(k.saisonstart.back().tag, ende);

    // Every country with a first league has voted its player and its coach of the year.
    int laender = 0;
    for (std::uint32_t i = 0; i < logik.GetLandAnzahl(); ++i) {
        const ILand* land = logik.GetLand(static_cast<std::int32_t>(i));
        if (!land || !logik.GetLiga(land->GetErsteLigaId())) continue;
        ++laender;
        EXPECT_TRUE(k.gewaehlt.contains(land->GetId())) << "country " << land->GetId();
        EXPECT_NE(logik.GetPerson(land->GetSpielerDesJahres()), nullptr) << "country " << land->GetId();
        EXPECT_NE(logik.GetPerson(land->GetTrainerDesJahres()), nullptr) << "country " << land->GetId();
    }
    EXPECT_GT(laender, 0);
}

// A savegame keeps a plan's name of up to 32767 units: the manager's naming command takes a name that long and refuses
// a longer one, which would come back as another after a reload, and the plan keeps its name then; the team's command
// takes the 260 units its record holds. Either way the plan's name is what a reload gives back.
TEST_F(WeltKondition, APlansNameIsTakenOnlyAsLongAsASavegameKeepsIt) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.Bereit());
    IBefehlsHandler& befehle = welt.Befehle();
    CUser* user = GetUser(welt.userId);
    ASSERT_NE(user, nullptr);
    CTeam* team = user->GetProfis();
    ASSERT_NE(team, nullptr);
    constexpr std::uint8_t kPlan = 3;
    const auto woche = static_cast<std::uint8_t>(Heute().GetKalenderwoche());
    befehle.Sende(Adressat::Team, team->GetId(), TeamBefehl::NeuerTrainingsplan, woche);
    ASSERT_NE(team->FindTrainingsplan(woche), nullptr);
    // Each command's block: what stands before the name, then the name and its terminator.
    const auto block = [](std::vector<std::uint8_t> kopf, const std::u16string& name) {
        for (const char16_t c : name) {
            kopf.push_back(static_cast<std::uint8_t>(c & 0xFF));
            kopf.push_back(static_cast<std::uint8_t>(c >> 8));
        }
        kopf.insert(kopf.end(), {0, 0});
        return kopf;
    };
    const struct {
        const char* befehl;
        std::function<void(const std::u16string&)> benenne;
        std::function<IWochentrainingsplan*()> plan;
        std::function<std::u16string(const std::u16string& name, const std::u16string& vorher)> erwartet;
    } befehle_[] = {
        {"the manager's",
         [&](const std::u16string& name) {
             std::vector<std::uint8_t> daten = block({kPlan, 0, 0, 0}, name);
             befehle.SendeBefehl(Adressat::User, welt.userId,
                                 static_cast<std::uint32_t>(UserBefehl::TrainingsplanBenennen), daten.data(),
                                 static_cast<std::uint32_t>(daten.size()));
         },
         [&] { return user->GetTrainingsplan(kPlan); },
         [](const std::u16string& name, const std::u16string& vorher) { return name.size() <= 32767 ? name : vorher; }},
        {"the team's",
         [&](const std::u16string& name) {
             std::vector<std::uint8_t> daten = block({woche, 0}, name);
             befehle.SendeBefehl(Adressat::Team, team->GetId(),
                                 static_cast<std::uint32_t>(TeamBefehl::BenenneTrainingsplan), daten.data(),
                                 static_cast<std::uint32_t>(daten.size()));
         },
         [&] { return team->FindTrainingsplan(woche); },
         [](const std::u16string& name, const std::u16string&) { return name.substr(0, 260); }},
    };
    for (const auto& b : befehle_) {
        b.benenne(u"Vorher");
        for (const std::size_t laenge : {std::size_t{32767}, std::size_t{32768}}) {
            SCOPED_TRACE(testing::Message() << b.befehl << " " << laenge);
            const std::u16string vorher = b.plan()->GetName();
            const std::u16string name(laenge, u'p');
            b.benenne(name);
            auto* plan = static_cast<CWochentrainingsplan*>(b.plan());
            // Compared whole, but not printed: the names are long.
            EXPECT_TRUE(plan->GetName() == b.erwartet(name, vorher));
            CLesestrom strom(Geschrieben([&](CSpielstand* s) { plan->Save(s); }));
            CWochentrainingsplan geladen;
            geladen.Load(&strom);
            ASSERT_TRUE(strom.Ok());
            EXPECT_TRUE(geladen.GetName() == plan->GetName());
        }
    }
}

// One of the manager's stored plans goes out to a file and comes back through his commands, units and name.
TEST_F(WeltKondition, AStoredPlanIsExportedAndImportedAgain) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.Bereit());
    IUser& user = *welt.User();
    IBefehlsHandler& befehle = welt.Befehle();
    constexpr std::uint8_t kPlan = 2;
    const auto sende = [&](UserBefehl befehl, std::vector<std::uint8_t> daten) {
        return befehle.SendeBefehl(Adressat::User, welt.userId, static_cast<std::uint32_t>(befehl), daten.data(),
                                   static_cast<std::uint32_t>(daten.size()));
    };
    const auto mitText = [](std::size_t offset, const std::string& text) {
        std::vector<std::uint8_t> daten(offset, 0);
        daten[0] = kPlan;
        daten.insert(daten.end(), text.begin(), text.end());
        daten.push_back(0);
        return daten;
    };
    for (const auto& [einheit, tag, typ] :
         {std::tuple{0, 0, TrainingsTyp::Kopfball}, std::tuple{1, 2, TrainingsTyp::Pressing},
          std::tuple{2, 4, TrainingsTyp::Kopfball}}) {
        const SUserPlanEinheitBefehl befehl{kPlan, static_cast<std::uint8_t>(einheit), static_cast<std::uint8_t>(tag),
                                            0, static_cast<std::int32_t>(typ)};
        befehle.Sende(Adressat::User, welt.userId, UserBefehl::TrainingsplanEinheit, befehl);
    }
    std::vector<std::uint8_t> name(4, 0);
    name[0] = kPlan;
    for (const char16_t c : std::u16string(u"Kopfballwoche\0", 14)) {
        name.push_back(static_cast<std::uint8_t>(c & 0xFF));
        name.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    sende(UserBefehl::TrainingsplanBenennen, name);
    IWochentrainingsplan* plan = user.GetTrainingsplan(kPlan);
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->GetName(), u"Kopfballwoche");
    ASSERT_EQ(plan->GetEinheit(2, 1), TrainingsTyp::Pressing);
    std::vector<TrainingsTyp> einheiten;
    for (int tag = 0; tag < 7; ++tag)
        for (int einheit = 0; einheit < 3; ++einheit) einheiten.push_back(plan->GetEinheit(tag, einheit));

    EXPECT_EQ(sende(UserBefehl::TrainingsplanExportieren, mitText(4, "kopfballwoche.xml")), 1);
    sende(UserBefehl::TrainingsplanLeeren, {kPlan});
    EXPECT_NE(plan->GetEinheit(2, 1), TrainingsTyp::Pressing);
    EXPECT_EQ(sende(UserBefehl::TrainingsplanImportieren, mitText(1, "keine_solche_datei.xml")), 0);
    EXPECT_EQ(sende(UserBefehl::TrainingsplanImportieren, mitText(1, "kopfballwoche.xml")), 1);
    std::vector<TrainingsTyp> zurueck;
    for (int tag = 0; tag < 7; ++tag)
        for (int einheit = 0; einheit < 3; ++einheit) zurueck.push_back(plan->GetEinheit(tag, einheit));
    EXPECT_EQ(zurueck, einheiten);
    EXPECT_EQ(plan->GetName(), u"Kopfballwoche");
}

// The coaching exam in the season's world: it asks five questions, and four right answers pass it, three do not.
TEST_F(WeltKondition, TheExamAsksFiveQuestionsAndFourRightAnswersPassIt) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.Bereit());
    CUser& user = *welt.User();
    for (const auto& [richtige, bestanden] : {std::pair{4u, true}, std::pair{3u, false}}) {
        int fragen = -1;
        SPruefungsergebnis ergebnis;
        bool beantwortet = false;
        const auto vorher = welt.Antwort;
        welt.Antwort = [&](Signal signal, void* daten) {
            if (signal == Signal::Trainerpruefung) {
                STrainerpruefungBogen bogen;
                if (CTestwelt::Paket(daten).Pop(bogen))
                    fragen =
                        static_cast<int>(std::ranges::count_if(bogen.m_aFragen, [](const STrainerpruefungFrage& f) {
                            return f.m_u8Richtig != STrainerpruefungFrage::kKeineAntwort;
                        }));
                welt.Befehle().Antworte(richtige);
                return true;
            }
            if (signal == Signal::TrainerpruefungErgebnis) beantwortet = CTestwelt::Paket(daten).Pop(ergebnis);
            return vorher && vorher(signal, daten);
        };
        user.Plane<CEreignisTrainerpruefung>(*welt.Logik().GetDatum() + 1, user.GetId());
        ASSERT_TRUE(welt.SpieleBis([&] { return beantwortet; }, 3)) << richtige << " right";
        welt.Antwort = vorher;
        EXPECT_EQ(fragen, 5);
        EXPECT_EQ(ergebnis.richtige, richtige);
        EXPECT_EQ(ergebnis.note != SPruefungsergebnis::Note::Durchgefallen, bestanden) << richtige << " right";
    }
}

// The front end answers the weekly request for an autosave by making it. The game that saved goes on and plans the
// week; the saved copy of the menu call ends at once when the autosave is loaded, and plans the week as well.
TEST_F(WeltKondition, ALoadedAutosavePlansTheWeekThatItsMenuCallLeftOpen) {
    SWelt& w = *s_pWelt;
    CTestwelt& welt = w.welt;
    ASSERT_TRUE(welt.Bereit());
    const auto vorher = welt.Antwort;
    bool gefragt = false;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal == Signal::AutosaveFaellig && !gefragt) {
            gefragt = true;
            welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::Autosave), nullptr,
                                       0);
            return true;
        }
        return vorher && vorher(signal, daten);
    };
    const int gespeichert = welt.anzahl[Signal::SpeichernFertig];
    ASSERT_TRUE(welt.SpieleBis([&] { return welt.anzahl[Signal::SpeichernFertig] > gespeichert; }, 30));
    welt.Antwort = vorher;
    ITeam* team = welt.Verein()->GetProfis();
    CDatum montag = *welt.Logik().GetDatum();
    while (montag.GetWochentagIndex() != 0) montag += 1;
    const auto woche = static_cast<std::uint8_t>(montag.GetKalenderwoche());
    ASSERT_TRUE(welt.SpieleBis([&] { return team->FindTrainingsplan(woche) != nullptr; }, 1))
        << "the game that saved plans the week";

    // The newest autosave.
    std::filesystem::path neueste;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(std::filesystem::current_path())) {
        const std::string name = eintrag.path().filename().string();
        if (name.starts_with("autosave_") &&
            (neueste.empty() || eintrag.last_write_time() > std::filesystem::last_write_time(neueste)))
            neueste = eintrag.path();
    }
    ASSERT_FALSE(neueste.empty());
    ASSERT_EQ(welt.Lade(neueste.u16string()), 0);
    team = welt.Verein()->GetProfis();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->FindTrainingsplan(woche), nullptr) << "saved before the week was planned";
    EXPECT_TRUE(welt.SpieleBis([&] { return team->FindTrainingsplan(woche) != nullptr; }, 1));
}
