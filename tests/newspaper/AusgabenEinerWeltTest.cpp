// The weekly issues of a season in a German world with a manager, held against the world they report on. The
// world is built before the program's other tests leave their small leagues and matches behind.

#include "support/Testwelt.h"

#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/IMeldung.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ITabelle.h"
#include "spielkern/IZeitung.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/befehle/UserBefehle.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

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

std::map<std::string, int> g_Gruppen;
int g_Preise = 0;
int g_Berichte = 0;

} // namespace

TEST(ZeitungEinerWelt, EveryWeeksIssueHasTheLeaguesTableResultsRealScorersAndTheAwardsInJuly) {
    CTestwelt& welt = CTestwelt::Managerwelt();
    ASSERT_NE(welt.User(), nullptr);
    const int jahr = welt.logik->GetDatum()->GetJahr() + 1;
    bool gebucht = false;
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
        IZeitung& zeitung = *welt.logik->GetZeitung();
        zeitung.BuildAusgabe();
        for (IMeldung* meldung : Meldungen(zeitung)) {
            ++g_Gruppen[meldung->GetGruppe()];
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
                ++g_Berichte;
                const ISpielbericht* spiel = meldung->GetSpielbericht(0);
                ASSERT_NE(spiel, nullptr);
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
                ++g_Preise;
                const CLand* land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(12));
                const ISpieler* spieler = meldung->GetSpieler(0);
                const ISpieler* torjaeger = meldung->GetSpieler(1);
                const IPerson* trainer = meldung->GetPerson(0);
                ASSERT_TRUE(spieler && torjaeger && trainer);
                EXPECT_EQ(spieler->GetId(), land->GetSpielerDesJahres());
                EXPECT_EQ(torjaeger->GetId(), land->GetTorschuetzenkoenig());
                EXPECT_EQ(trainer->GetId(), land->GetTrainerDesJahres());
                // Held in the week from the first Sunday on or after the third of July.
                EXPECT_EQ(welt.logik->GetDatum()->GetMonat(), 7);
                EXPECT_GE(welt.logik->GetDatum()->GetTag(), 3);
                EXPECT_LE(welt.logik->GetDatum()->GetTag(), 16);
            }
        }
    }
    EXPECT_TRUE(gebucht);
    EXPECT_GE(g_Gruppen["liga_tabelle"], 45);
    EXPECT_GE(g_Gruppen["liga_ergebnisse"], 30);
    EXPECT_EQ(g_Preise, 1);
    EXPECT_GT(g_Berichte, 0);
}

TEST(ZeitungEinerWelt, AnIssueSurvivesSaveAndLoad) {
    CTestwelt& welt = CTestwelt::Managerwelt();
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
