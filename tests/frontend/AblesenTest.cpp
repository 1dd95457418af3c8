// A front end may look at the world as often as it likes: the same seed and the same commands give the same game
// whatever it reads. Each reading is made through the interfaces on every hour of the first days of a played stretch
// and on every day after them, and the game saved at its end must be the one that a front end that read nothing saves.

#include "Leser.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IBerater.h"
#include "spielkern/IEigenerVerein.h"
#include "spielkern/ILiga.h"
#include "spielkern/IPokal.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/IStatistikPokal.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainingslager.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/IZeitung.h"
#include "support/Testwelt.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using Ablesung = std::function<void(ILogik&)>;

/// The days played, the day from which on the reading is made, and the day up to which it is made on every hour;
/// after that at the first hour of each day.
struct SStrecke {
    int tage = 0;
    int ab = 0;
    int stuendlich = 0;
};
/// Ten days read on every hour, and fifty more on every day.
constexpr SStrecke kWochen{60, 0, 10};
/// Over the season's change: the world begins on the first of July, and the last five weeks of the season and the
/// first of the next are read every day.
constexpr SStrecke kSaisonwechsel{400, 330, 0};
/// The first rounds of the cups and the first match days of the leagues, from the twentieth day on, read on every
/// hour.
constexpr SStrecke kPokalrunden{60, 20, 60};
/// The first match day of the leagues, in the first days of August, and the manager's own match on it, on every hour.
constexpr SStrecke kErsterSpieltag{36, 28, 36};
/// The cups' first weeks, when their dates are set and their fields expected, read on every day.
constexpr SStrecke kPokaltage{40, 0, 0};
/// The second week, read on every day.
constexpr SStrecke kEineWoche{14, 7, 0};
constexpr std::uint32_t kGespeichert = 0;

void JedesTeam(ILogik& logik, const std::function<void(ITeam&)>& tu) {
    for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i)
        if (ITeam* team = logik.GetKader(static_cast<std::int32_t>(i))) tu(*team);
}

void JederVerein(ILogik& logik, const std::function<void(IVerein&)>& tu) {
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i)
        if (IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i))) tu(*verein);
}

void JederSpieler(ILogik& logik, const std::function<void(ISpieler&)>& tu) {
    for (std::int32_t i = 0; ISpieler* spieler = logik.GetSpieler(i); ++i) tu(*spieler);
}

/// The countries of a world and the divisions below each one's first.
struct SLaender {
    std::vector<LaenderTyp> laender;
    std::int32_t unterligen = 3;
};
const SLaender kDeutschlandUndEngland{{CTestwelt::kDeutschland, LaenderTyp::ENG}, 3};
/// Countries whose cups follow rules of their own: France's league cup fills its field by lot among the lower clubs
/// whenever it is asked who plays, and Spain, Italy, Switzerland and the others seed and expect their fields their
/// own way.
const SLaender kEigenePokale{{LaenderTyp::FRA, LaenderTyp::ESP, LaenderTyp::ITA, LaenderTyp::AUT, LaenderTyp::SUI,
                              LaenderTyp::NED, LaenderTyp::SCO, LaenderTyp::POR},
                             2};

/// The world of those countries with a manager at the club that the forecast puts first, played over the stretch with
/// the reading made as it says; the bytes of the game saved at the end, empty when it could not be played, and then
/// the test has been told which step failed.
std::vector<char> Spiele(const Ablesung& ablesung, const std::string& name, const SStrecke& strecke,
                         const SLaender& welten = kDeutschlandUndEngland) {
    CTestwelt welt(welten.laender, welten.unterligen, "1", CTestwelt::Fragen::Alle);
    if (!welt.bereit) {
        ADD_FAILURE() << name << ": no new game was made";
        return {};
    }
    if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true)) {
        ADD_FAILURE() << name << ": the manager could not take the club";
        return {};
    }
    const std::uint32_t ab = welt.Tag() + strecke.ab;
    const std::uint32_t stuendlich = welt.Tag() + strecke.stuendlich;
    const std::uint32_t ende = welt.Tag() + strecke.tage;
    // A front end also looks when the game tells it something, in the middle of the game's own work: at the first
    // three of each kind of signal of a day.
    std::map<Signal, int> gemeldet;
    std::uint32_t gemeldetAm = 0;
    if (ablesung)
        welt.Antwort = [&](Signal signal, void*) {
            if (signal == Signal::Textanfrage || welt.Tag() < ab) return false;
            if (std::exchange(gemeldetAm, welt.Tag()) != welt.Tag()) gemeldet.clear();
            if (gemeldet[signal]++ < 3) ablesung(welt.Logik());
            return false;
        };
    std::uint32_t gelesenAm = 0;
    while (welt.Tag() < ende) {
        if (ablesung && welt.Tag() >= ab && (welt.Tag() < stuendlich || welt.Tag() != gelesenAm))
            ablesung(welt.Logik());
        gelesenAm = welt.Tag();
        welt.Stunde();
    }
    // And once more just before the game is saved, with nothing of the game's own work in between.
    if (ablesung) ablesung(welt.Logik());
    const std::string pfad = "save/" + name + ".sav";
    if (welt.Speichere(u"save\\" + std::u16string(name.begin(), name.end()) + u".sav") != kGespeichert) {
        ADD_FAILURE() << name << ": not saved: " << welt.speichergrund;
        return {};
    }
    std::vector<char> bytes;
    {
        std::ifstream gelesen(pfad, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(gelesen), {});
    }
    // The bytes are kept in memory and the file goes at once: a test's cases hold one large savegame on the disk at a
    // time, not one each, and a disk that is nearly full fails fewer of them.
    std::error_code fehler;
    std::filesystem::remove(pfad, fehler);
    if (bytes.empty()) ADD_FAILURE() << name << ": the save was reported, but " << pfad << " is empty or missing";
    return bytes;
}

struct SFall {
    const char* was;
    Ablesung ablesung;
};

const SFall kWochenfaelle[] = {
    // A team outside the leagues, whose line-up nobody keeps, is measured in the eleven it would get.
    {"the strength of every team's parts",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             static_cast<void>(team.GetTorwartStaerke());
             for (const bool fitness : {false, true}) {
                 static_cast<void>(team.GetAbwehrStaerke(fitness));
                 static_cast<void>(team.GetMittelfeldStaerke(fitness));
                 static_cast<void>(team.GetSturmStaerke(fitness));
             }
             for (const auto teil : {MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Sturm})
                 static_cast<void>(team.GetMannschaftsteilStaerke(teil, false, true));
         });
     }},
    // A player without an agent is given one, by a draw, only when the game deals with his agent.
    {"every player's agent",
     [](ILogik& logik) { JederSpieler(logik, [](ISpieler& spieler) { static_cast<void>(spieler.GetBerater()); }); }},
    // The level of a team's money, and its class, move on only when the game reads them.
    {"every team's financial level, class and strength bands",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             static_cast<void>(team.GetFinanzlage());
             static_cast<void>(team.GetTeamklasse());
             float min = 0, max = 0;
             for (int rolle = 0; rolle < 4; ++rolle) team.GetStaerkeband(rolle, min, max);
         });
     }},
    // Both answers read the squad's rules by the team's financial level.
    {"whether a team needs its first player, and whether it can let him go",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             ISpieler* spieler = team.GetAnzahlSpieler() > 0 ? team.GetSpieler(0) : nullptr;
             if (!spieler) return;
             static_cast<void>(team.ErmittleTransferbedarf(spieler->GetId(), 0));
             static_cast<void>(team.IstSpielerAbgebbar(spieler));
         });
     }},
    {"the tables, the matches of the day and the newspaper",
     [](ILogik& logik) {
         for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
             ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
             if (ITabelle* tabelle = liga ? liga->GetTabelle() : nullptr)
                 for (int platz = 0; platz < tabelle->GetAnzahlZeilen(); ++platz)
                     static_cast<void>(tabelle->GetZeile(platz));
             std::vector<ISpielbericht*> spiele;
             if (liga) logik.GetLigaSpiele(liga->GetId(), -1, spiele);
         }
         JedesTeam(logik, [&](ITeam& team) { static_cast<void>(logik.GetSpielVonTeam(team.GetId())); });
         if (IZeitung* zeitung = logik.GetZeitung()) static_cast<void>(zeitung->GetMeldung(0, 0));
     }},
    {"the wage and the fee of every team's first player",
     [](ILogik& logik) {
         JedesTeam(logik, [&](ITeam& team) {
             ISpieler* spieler = team.GetAnzahlSpieler() > 0 ? team.GetSpieler(0) : nullptr;
             if (!spieler) return;
             static_cast<void>(logik.GetAbloese(&team, spieler, 0));
             static_cast<void>(logik.GetAbloese2(0, spieler, &team, 0));
         });
     }},
    // A list of tenders that a manager or a club has not had yet is read as an empty one.
    {"the tenders that each manager sees and those hidden from him, and every club's contracts and bids",
     [](ILogik& logik) {
         for (std::int32_t i = 0; IUser* user = logik.GetUser(i); ++i) {
             const std::int32_t id = static_cast<CUser*>(user)->GetId();
             std::vector<std::int32_t> ids;
             static_cast<void>(logik.GetAusschreibungen(ids, id));
             static_cast<void>(logik.GetAusschreibungsEintrag(id));
         }
         for (const std::int32_t niemand : {-1, 7}) static_cast<void>(logik.GetAusschreibungsEintrag(niemand));
         JederVerein(logik, [](IVerein& verein) {
             static_cast<void>(verein.GetGewonneneAusschreibungen());
             static_cast<void>(verein.GetLaufendeBewerbungen());
         });
     }},
    // The venue is drawn among the candidates' grounds.
    {"the venue of every cup's final",
     [](ILogik& logik) {
         std::vector<IPokal*> pokale;
         logik.GetPokalListe(pokale);
         for (IPokal* pokal : pokale) static_cast<void>(pokal->GetFinalortStadionId());
     }},
    // The number of opponents and each of them are drawn, the C generator seeded by the request's date.
    {"the opponents proposed to each manager for a friendly of every kind next week",
     [](ILogik& logik) {
         for (std::int32_t i = 0; IUser* user = logik.GetUser(i); ++i) {
             ITeam* team = user->GetVerein() ? user->GetVerein()->GetProfis() : nullptr;
             if (!team) continue;
             for (std::uint32_t klasse = 0; klasse <= static_cast<std::uint32_t>(Gegnerklasse::Mitspieler); ++klasse) {
                 SFreundschaftsspielAnfrage anfrage;
                 anfrage.m_Datum = *logik.GetDatum() + 7;
                 anfrage.m_iTeamId = team->GetId();
                 anfrage.m_eKlasse = static_cast<Gegnerklasse>(klasse);
                 std::vector<int> ids;
                 team->GetFreundschaftsspielKandidaten(anfrage, ids);
             }
         }
     }},
    // The candidates and the three players of an order are drawn.
    {"the players that a search order of every kind in his country would bring each manager",
     [](ILogik& logik) {
         for (std::int32_t i = 0; IUser* user = logik.GetUser(i); ++i)
             if (const IVerein* verein = user->GetVerein())
                 for (std::int32_t art = 0; art < 5; ++art) {
                     Suchauftrag auftrag;
                     static_cast<void>(user->SucheSpielerImLand(verein->GetLandId(), art, {}, auftrag));
                 }
     }},
    // The value's spread is drawn.
    {"what every advertising partner would offer each team of its country's first division",
     [](ILogik& logik) {
         std::vector<const ITeam*> erste;
         JedesTeam(logik, [&](ITeam& team) {
             if (team.GetLiga() && team.GetLiga()->GetStufe() == 0) erste.push_back(&team);
         });
         for (std::int32_t i = 0; IWerbepartner* partner = logik.GetWerbepartner(i); ++i)
             for (const ITeam* team : erste)
                 if (team->GetLandId() == partner->GetLandId())
                     for (const auto art : {WerbevertragArt::HAUPTSPONSOR, WerbevertragArt::BANDENWERBUNG})
                         static_cast<void>(partner->BerechneAngebot(team->GetId(), art));
     }},
};

const SFall kSaisonfaelle[] = {
    // Each of these reads a club's finance level, which the professional team's financial level gives.
    {"every club's finance level, its factor, capital and level of staff",
     [](ILogik& logik) {
         JederVerein(logik, [](IVerein& verein) {
             static_cast<void>(verein.GetFinanzStufe());
             static_cast<void>(verein.GetFinanzFaktor());
             static_cast<void>(verein.GetVereinskapital());
             for (const auto posten : {AufgabenTyp::Trainer, AufgabenTyp::Cotrainer, AufgabenTyp::Manager})
                 static_cast<void>(verein.GetAngestelltenNiveau(posten));
         });
     }},
    {"every team's range of strength and every league's range for a club",
     [](ILogik& logik) {
         JedesTeam(logik, [](ITeam& team) {
             float min = 0, max = 0;
             for (const bool saisonwechsel : {false, true}) team.GetStaerkebereich(min, max, saisonwechsel);
         });
         for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
             ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
             if (!liga) continue;
             JederVerein(logik, [&](IVerein& verein) {
                 static_cast<void>(liga->GetNiveauMin(&verein));
                 static_cast<void>(liga->GetNiveauMax(&verein));
             });
         }
     }},
    {"the managers' budget, offers of clubs and loans, and their clubs' worth",
     [](ILogik& logik) {
         for (std::int32_t i = 0; IUser* user = logik.GetUser(i); ++i) {
             static_cast<void>(user->BerechneVereinsbudget());
             std::vector<SKaufangebot> angebote;
             user->BerechneVereinsangebote(angebote);
             std::vector<SKreditangebot> kredite;
             user->GetKreditangebote(kredite);
             if (NSpielkern_dll::IEigenerVerein* eigener = user->GetEigenerVerein())
                 static_cast<void>(eigener->GetVereinswert());
         }
     }},
    {"what the offered training camps' journeys cost every team",
     [](ILogik& logik) {
         for (std::uint32_t i = 0; i < logik.GetListenAnzahl(); ++i)
             if (ITrainingslager* lager = logik.GetListenEintrag(i))
                 JedesTeam(logik, [&](ITeam& team) { static_cast<void>(lager->BerechneReisekosten(team.GetId())); });
     }},
    {"every player's expected part, level of play and move to the amateurs",
     [](ILogik& logik) {
         JederSpieler(logik, [](ISpieler& spieler) {
             static_cast<void>(spieler.GetEinsatzPrognose());
             static_cast<void>(spieler.GetLeistungsstufe());
             static_cast<void>(spieler.PruefeVersetzungZuAmateuren());
         });
     }},
    // The side of a final whose player of the match is sought first is drawn.
    {"the review of every competition",
     [](ILogik& logik) {
         std::vector<IPokal*> pokale;
         logik.GetPokalListe(pokale);
         for (IPokal* pokal : pokale) static_cast<void>(logik.BerechneTurnierbilanz(pokal->GetId()));
     }},
};

const SFall kPokalfaelle[] = {
    // The eleven of a cup's round is built anew for every look, and the lot among equal grades draws.
    {"the eleven of every cup's latest round",
     [](ILogik& logik) {
         IStatistikInternational* international = logik.GetStatistikInternational();
         IStatistikPokal* statistik = international ? international->GetPokalStatistikVereine() : nullptr;
         if (!statistik) return;
         std::vector<IPokal*> pokale;
         logik.GetPokalListe(pokale);
         for (IPokal* pokal : pokale) {
             SElfDesSpieltags elf;
             statistik->GetElfDerRunde(pokal->GetId(), elf);
         }
     }},
    // The live table is a copy of the league's table with the day's matches entered.
    {"every league's live table at every minute that a front end shows",
     [](ILogik& logik) {
         for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i)
             if (ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i)))
                 for (const auto art :
                      {TabellenArt::Haupt, TabellenArt::GruppeA, TabellenArt::GruppeB, TabellenArt::Relegation})
                     for (const int minute : {0, 45, 90})
                         if (ITabelle* tabelle = liga->GetLiveTabelle(minute, art))
                             static_cast<void>(tabelle->GetZeile(0));
     }},
    // A slot is read in its table sorted by the view.
    {"every league's ranking slots in every view, and each slot's team's slot",
     [](ILogik& logik) {
         for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i) {
             const ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i));
             for (int ansicht = static_cast<int>(TabellenAnsicht::Gesamt);
                  liga && ansicht <= static_cast<int>(TabellenAnsicht::Kaderstaerke); ++ansicht)
                 for (int slot = 0; slot < liga->GetAnzahlPlatzierungen(); ++slot) {
                     const auto sicht = static_cast<TabellenAnsicht>(ansicht);
                     static_cast<void>(liga->GetPlatzierung(liga->GetTeamIdAufPlatzierung(slot, sicht), sicht));
                 }
         }
     }},
};

void PruefeFaelle(const SFall* faelle, std::size_t anzahl, const SStrecke& strecke, const std::string& name,
                  const SLaender& laender = kDeutschlandUndEngland) {
    const std::vector<char> ungelesen = Spiele(nullptr, name + "ungelesen", strecke, laender);
    ASSERT_FALSE(ungelesen.empty());
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::vector<char> gelesen =
            Spiele(faelle[i].ablesung, name + "gelesen" + std::to_string(i), strecke, laender);
        ASSERT_FALSE(gelesen.empty()) << faelle[i].was;
        EXPECT_TRUE(gelesen == ungelesen) << "reading " << faelle[i].was << " changed the game";
    }
}

// Each of the front end's readings, the ones above among them, with the manager's own objects and with odd arguments.
const SFall kAlles[] = {
    {"everything that a front end can read", [](ILogik& logik) { LiesAlles(logik); }},
};

TEST(Ablesen, WasEinFrontendLiestAendertDasSpielNicht) {
    PruefeFaelle(kWochenfaelle, std::size(kWochenfaelle), kWochen, "wochen");
}

// A club's finance level, which its professional team's financial level gives, moves on with the season's change.
TEST(Ablesen, WasEinFrontendLiestAendertDasSpielUeberDenSaisonwechselNicht) {
    PruefeFaelle(kSaisonfaelle, std::size(kSaisonfaelle), kSaisonwechsel, "saison");
}

TEST(Ablesen, WasEinFrontendInDenPokalrundenLiestAendertDasSpielNicht) {
    PruefeFaelle(kPokalfaelle, std::size(kPokalfaelle), kPokalrunden, "pokal");
}

TEST(Ablesen, AllesWasEinFrontendLiestAendertDasSpielNicht) {
    PruefeFaelle(kAlles, std::size(kAlles), kEineWoche, "alleswoche");
    PruefeFaelle(kAlles, std::size(kAlles), kErsterSpieltag, "allesspieltag");
    PruefeFaelle(kAlles, std::size(kAlles), kSaisonwechsel, "allessaison");
}

// The same in a world of the countries whose cups have rules of their own, over their first rounds, when their
// fields are expected and drawn, read on every day.
TEST(Ablesen, AllesWasEinFrontendLiestAendertDasSpielInLaendernMitEigenenPokalenNicht) {
    PruefeFaelle(kAlles, std::size(kAlles), kPokaltage, "alleslaender", kEigenePokale);
}

// The game's own readings leave a table in the view they read last, its places in several views read one after the
// other; a front end that looks then reads every table as it stands and leaves it so, in that view and order. Each
// reading is checked on its own, on the first match day and on one in the middle of the season.
TEST(Ablesen, EinBlickLaesstDieTabellenInDerAnsichtDesSpiels) {
    CTestwelt welt({CTestwelt::kDeutschland, LaenderTyp::ENG}, 3, "1", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    for (const int tage : {36, 120}) {
        welt.Spiele(tage);
        {
            const CSpielArbeit arbeit;
            for (CTabelle* tabelle : Verwaltung<CTabelle>()) tabelle->Sortiere(TabellenAnsicht::Heim);
        }
        LiesAlles(welt.Logik());
    }
}

// The row on a slot is the table's own row of the team that the view puts on that slot, and the table stays as the
// game left it.
TEST(Ablesen, DieZeileAufEinerPlatzierungIstDieDesTeamsAufIhr) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    welt.Spiele(60);
    for (std::uint32_t i = 0; i < welt.Logik().GetLigaAnzahl(); ++i) {
        const ILiga* liga = welt.Logik().GetLiga(static_cast<std::int32_t>(i));
        const auto* tabelle = liga ? static_cast<const CTabelle*>(liga->GetTabelle()) : nullptr;
        if (!tabelle) continue;
        const std::vector<int> teams = tabelle->GetZeilenTeams();
        const TabellenAnsicht vorher = tabelle->GetAnsicht();
        for (const auto ansicht : {TabellenAnsicht::Heim, TabellenAnsicht::Gesamt, TabellenAnsicht::Auswaerts,
                                   TabellenAnsicht::Kaderstaerke}) {
            for (int slot = 0; slot < liga->GetAnzahlTeams(); ++slot) {
                const ITeamTabellendaten* zeile = liga->GetPlatzierungZeile(slot, ansicht);
                ASSERT_NE(zeile, nullptr) << liga->GetId() << " " << slot;
                EXPECT_EQ(zeile->GetTeamId(), liga->GetTeamIdAufPlatzierung(slot, ansicht)) << slot;
                EXPECT_EQ(zeile, tabelle->GetZeileByTeam(zeile->GetTeamId())) << slot;
            }
            EXPECT_EQ(liga->GetPlatzierungZeile(liga->GetAnzahlPlatzierungen(), ansicht), nullptr);
            EXPECT_EQ(liga->GetPlatzierungZeile(-1, ansicht), nullptr);
        }
        EXPECT_EQ(tabelle->GetZeilenTeams(), teams);
        EXPECT_EQ(tabelle->GetAnsicht(), vorher);
    }
}

// A front end may ask about no player at all: there is none to let go, and none to put a figure on.
TEST(Ablesen, EineFrageNachKeinemSpielerHatEineAntwort) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    IUser* user = welt.Logik().GetUser(0);
    ASSERT_TRUE(user && user->GetVerein() && user->GetVerein()->GetProfis());
    EXPECT_FALSE(user->GetVerein()->GetProfis()->IstSpielerAbgebbar(nullptr));
    for (const std::uint8_t k : {0, 1, 9}) EXPECT_EQ(user->BerechneSpielerIndex(nullptr, k), 0) << int{k};
}

// A list that the front end hands over is filled anew: what it held before is gone, also where the game finds
// nothing. A front end keeps one vector for the lists of one screen and would otherwise show the last league's
// trainers with this one's.
TEST(Ablesen, EineListeHaeltNurWasDasSpielFindet) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    ILogik& logik = welt.Logik();
    ILiga* const liga = logik.GetLiga(0);
    ASSERT_NE(liga, nullptr);
    const auto trainerDerLiga = [&](std::int32_t ligaId) {
        return [&logik, ligaId](std::vector<ITrainer*>& v) { logik.GetTrainerDerLiga(ligaId, v); };
    };
    const std::pair<const char*, std::function<void(std::vector<ITrainer*>&)>> trainerlisten[] = {
        {"GetAngestellteNachArt", [&](std::vector<ITrainer*>& v) { logik.GetAngestellteNachArt(v); }},
        {"GetTrainerDerLiga", trainerDerLiga(liga->GetId())},
        {"GetTrainerDerLiga of no league", trainerDerLiga(-1)},
    };
    for (const auto& [name, liste] : trainerlisten) {
        std::vector<ITrainer*> einmal;
        liste(einmal);
        std::vector<ITrainer*> wieder{nullptr};
        liste(wieder);
        EXPECT_EQ(wieder, einmal) << name;
    }
    std::vector<ITrainer*> trainer;
    logik.GetTrainerDerLiga(liga->GetId(), trainer);
    EXPECT_FALSE(trainer.empty());
}

// The review of a competition, the trainers of a league and the rating of a pairing name their competition, league
// and teams by the ID: a number that the registry takes for a place among the others names none of them, where the
// registry's own get operations give the one at that place.
TEST(Ablesen, FragenNachWettbewerbLigaUndPaarungNennenSieBeiIhrerId) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    ILogik& logik = welt.Logik();
    const std::int32_t platz = 0;
    IPokal* const pokal = logik.GetPokalById(platz);
    ILiga* const liga = logik.GetLiga(platz);
    ITeam* const team = logik.GetKader(platz);
    ASSERT_TRUE(pokal && liga && team) << "the registries no longer read a small number as a place";
    ASSERT_NE(pokal->GetId(), platz);
    ASSERT_NE(liga->GetId(), platz);
    ASSERT_NE(team->GetId(), platz);

    EXPECT_EQ(logik.BerechneTurnierbilanz(pokal->GetId())->pokal, pokal);
    EXPECT_EQ(logik.BerechneTurnierbilanz(platz)->pokal, nullptr);

    std::vector<ITrainer*> trainer;
    logik.GetTrainerDerLiga(liga->GetId(), trainer);
    EXPECT_FALSE(trainer.empty());
    logik.GetTrainerDerLiga(platz, trainer);
    EXPECT_TRUE(trainer.empty());

    // A pairing without a known team is rated 1, the least; the team named by its ID is rated above that against
    // some opponent of the world.
    ITeam* gegner = nullptr;
    for (std::uint32_t i = 1; i < logik.GetKaderAnzahl() && !gegner; ++i) {
        ITeam* const kandidat = logik.GetKader(static_cast<std::int32_t>(i));
        if (kandidat && logik.BewerteSpielpaarung(team->GetId(), kandidat->GetId()) > 1) gegner = kandidat;
    }
    ASSERT_NE(gegner, nullptr);
    EXPECT_EQ(logik.BewerteSpielpaarung(platz, gegner->GetId()), 1);
}

} // namespace
