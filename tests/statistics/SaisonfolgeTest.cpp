#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPokal.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/IStatistikLand.h"
#include "spielkern/IStatistikLigaEwig.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/IStatistikNationalteam.h"
#include "spielkern/IStatistikSpielerEwig.h"
#include "spielkern/IStatistikTeamSaison.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainer.h"
#include "spielkern/IVerein.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "statistics/StatistikLigaEwig.h"
#include "support/Neuspiel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

/// One place of the five-year ranking.
struct SWertung {
    int landId = -1;
    float punkte[6] = {};
    int vorjahresPlatz = 0;
};

/// A ranking as the front end reads it.
struct SRangliste {
    std::vector<SWertung> plaetze;
    int jahre[6] = {};

    static SRangliste Lies(const IStatistikInternational& statistik, bool laufend) {
        SRangliste liste;
        for (int i = 0; i < statistik.GetAnzahlLaender(laufend); ++i) {
            SWertung wertung{statistik.GetWertungLandId(i, laufend), {}, statistik.GetVorjahresPlatz(i, laufend)};
            for (int saison = 0; saison < 6; ++saison)
                wertung.punkte[saison] = statistik.GetSaisonPunkte(i, saison, laufend);
            liste.plaetze.push_back(wertung);
        }
        for (int saison = 0; saison < 6; ++saison) liste.jahre[saison] = statistik.GetWertungsJahr(saison, laufend);
        return liste;
    }

    const SWertung* Von(int landId) const {
        for (const SWertung& wertung : plaetze) {
            if (wertung.landId == landId) return &wertung;
        }
        return nullptr;
    }

    int Platz(int landId) const {
        for (std::size_t i = 0; i < plaetze.size(); ++i) {
            if (plaetze[i].landId == landId) return static_cast<int>(i) + 1;
        }
        return 0;
    }
};

/// A roll-over of the five-year ranking: the two lists the day before and the day after.
struct SJahreswechsel {
    CDatum datum;
    SRangliste laufendVorher, laufendNachher, geltendNachher;
};

/// What a league's top-division places qualify for, from the country's place p in the ranking in force: per kind of
/// European place the first league place (from 1) and how many.
constexpr int kStartplaetze[][4][2] = {
    {{1, 2}, {3, 2}, {5, 2}, {7, 2}}, // places 1-3
    {{1, 2}, {3, 1}, {4, 2}, {6, 2}}, // 4-6
    {{1, 1}, {2, 1}, {3, 3}, {6, 2}}, // 7-8
    {{1, 1}, {2, 1}, {3, 2}, {5, 2}}, // 9
    {{0, 0}, {1, 2}, {3, 1}, {4, 2}}, // 10-15
    {{0, 0}, {1, 1}, {2, 2}, {4, 2}}, // 16-21
    {{0, 0}, {1, 1}, {2, 1}, {3, 1}}, // 22 and below
};

/// The European place of a league place (from 1), or none.
PlatzierungsArt ErwarteteArt(int landesplatz, int ligaplatz) {
    if (landesplatz <= 0) return PlatzierungsArt::Keine;
    const int zeile = landesplatz <= 3    ? 0
                      : landesplatz <= 6  ? 1
                      : landesplatz <= 8  ? 2
                      : landesplatz == 9  ? 3
                      : landesplatz <= 15 ? 4
                      : landesplatz <= 21 ? 5
                                          : 6;
    PlatzierungsArt art = PlatzierungsArt::Keine;
    for (int i = 0; i < 4; ++i) {
        const auto [erster, anzahl] = kStartplaetze[zeile][i];
        if (ligaplatz >= erster && ligaplatz < erster + anzahl)
            art = static_cast<PlatzierungsArt>(static_cast<int>(PlatzierungsArt::ChampionsLeague) + i);
    }
    return art;
}

/// Switzerland with its second division, played from a new game for two seasons and into March of the third. On each
/// day the fixture notes what a front end could see: the teams of each league, the rankings and the European places
/// of the top division on the first of March.
class CSaisonfolge {
public:
    static CSaisonfolge& Get() {
        static CSaisonfolge folge;
        return folge;
    }

    bool bereit = false;
    ILogik* logik = nullptr;
    ILand* land = nullptr;
    std::vector<ILiga*> ligen;
    /// Per league: the days on which its teams changed.
    std::map<int, std::vector<CDatum>> wechseltage;
    std::map<int, std::set<std::size_t>> groessen;
    std::vector<SJahreswechsel> jahreswechsel;
    int wertungssignale = 0;
    /// On the first of March: the country's place in the ranking in force, and what each table place qualifies for.
    std::vector<std::pair<int, std::vector<PlatzierungsArt>>> europaplaetze;
    /// What had no statistic of its own when the world was created.
    std::vector<std::string> ohneStatistik;
    /// The players of the country's clubs at the start, with their clubs.
    std::map<int, int> vereinZuBeginn;

private:
    CSaisonfolge() {
        if (!StarteNeuesSpiel(logik, sigc::mem_fun(*this, &CSaisonfolge::Empfange), {LaenderTyp::SUI}, 1)) return;
        if (m_iNeuesSpiel != 0) return;
        land = logik->GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(LaenderTyp::SUI));
        if (!land) return;
        land->GetLigenSortiert(ligen);
        NotiereSpieler();
        NotiereFehlendeStatistiken();

        const CDatum ende(logik->GetDatum()->GetJahr() + 3, 3, 2);
        std::map<int, std::set<int>> teams = Teams();
        SRangliste laufend = SRangliste::Lies(*logik->GetStatistikInternational(), true);
        CDatum tag = *logik->GetDatum();
        while (*logik->GetDatum() < ende) {
            m_u32Zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(m_u32Zeit);
            logik->PollSpeicherThread();
            if (logik->GetDatum()->GetJulianisch() == tag.GetJulianisch()) continue;
            tag = *logik->GetDatum();
            const std::map<int, std::set<int>> heute = Teams();
            for (const auto& [liga, ids] : heute) {
                if (ids != teams[liga]) wechseltage[liga].push_back(tag);
                groessen[liga].insert(ids.size());
            }
            teams = heute;
            const IStatistikInternational& statistik = *logik->GetStatistikInternational();
            SRangliste jetzt = SRangliste::Lies(statistik, true);
            if (jetzt.jahre[0] != laufend.jahre[0])
                jahreswechsel.push_back({tag, laufend, jetzt, SRangliste::Lies(statistik, false)});
            laufend = std::move(jetzt);
            if (tag.GetMonat() == 3 && tag.GetTag() == 1) NotiereEuropaplaetze();
        }
        bereit = true;
    }

    std::map<int, std::set<int>> Teams() const {
        std::map<int, std::set<int>> teams;
        for (const ILiga* liga : ligen) {
            std::vector<ITeam*> liste;
            liga->GetTeams(liste);
            for (const ITeam* team : liste) teams[liga->GetId()].insert(team->GetId());
        }
        return teams;
    }

    void NotiereSpieler() {
        for (const ILiga* liga : ligen) {
            std::vector<ITeam*> liste;
            liga->GetTeams(liste);
            for (const ITeam* team : liste) {
                for (int i = 0; i < team->GetAnzahlSpieler(); ++i) {
                    const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i));
                    if (spieler && spieler->GetVerein())
                        vereinZuBeginn[spieler->GetId()] = spieler->GetVerein()->GetId();
                }
            }
        }
    }

    void NotiereFehlendeStatistiken() {
        if (!land->GetStatistik()) ohneStatistik.push_back("country");
        for (const KaderTyp art : {KaderTyp::Nationalteam, KaderTyp::U21}) {
            const ITeam* team = land->GetNationalteam(art);
            if (!team || !team->GetStatistikNationalteam()) ohneStatistik.push_back("national team");
        }
        for (const ILiga* liga : ligen) {
            if (!liga->GetStatistikSaison() || !liga->GetStatistikEwig()) ohneStatistik.push_back("league");
        }
        for (std::uint32_t i = 0; i < logik->GetVereinAnzahl(); ++i) {
            const IVerein* verein = logik->GetVerein(static_cast<std::int32_t>(i));
            if (verein->GetLandId() != land->GetId()) continue;
            if (!verein->GetStatistikVereinEwig()) ohneStatistik.push_back("club");
            for (const ITeam* team : {verein->GetProfis(), verein->GetAmateure()}) {
                if (team && !team->GetStatistikTeamSaison()) ohneStatistik.push_back("team");
            }
        }
    }

    void NotiereEuropaplaetze() {
        const IStatistikInternational& statistik = *logik->GetStatistikInternational();
        const ILiga* oberste = ligen.front();
        std::vector<PlatzierungsArt> arten;
        for (int platz = 0; platz < oberste->GetAnzahlTeams(); ++platz)
            arten.push_back(land->GetPlatzierungsArt(oberste, platz));
        europaplaetze.emplace_back(statistik.GetWertungIndex(land->GetId(), false) + 1, arten);
    }

    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        wertungssignale += static_cast<Signal>(code) == Signal::FuenfJahresWertung;
        return 0;
    }

    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
};

} // namespace

TEST(Saisonfolge, EveryLeagueClubTeamCountryAndNationalTeamHasItsStatisticFromTheStart) {
    ASSERT_TRUE(CSaisonfolge::Get().bereit);
    EXPECT_EQ(CSaisonfolge::Get().ohneStatistik, std::vector<std::string>{});
}

// The Champions League's end closes the ranking's year once a season: the running ranking comes into force and gains
// the season's points, the mean of the country's clubs.
TEST(Saisonfolge, TheFiveYearRankingRollsOverOnceASeason) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    ASSERT_EQ(folge.jahreswechsel.size(), 2u);
    EXPECT_EQ(folge.wertungssignale, 2);
    for (const SJahreswechsel& wechsel : folge.jahreswechsel) {
        SCOPED_TRACE(wechsel.datum.GetJahr());
        EXPECT_TRUE(wechsel.datum.GetMonat() >= 4 && wechsel.datum.GetMonat() <= 6) << wechsel.datum.GetMonat();
        for (int saison = 0; saison < 6; ++saison) {
            EXPECT_EQ(wechsel.laufendNachher.jahre[saison], wechsel.datum.GetJahr() - saison);
            EXPECT_EQ(wechsel.geltendNachher.jahre[saison], wechsel.laufendVorher.jahre[saison]);
        }
        ASSERT_EQ(wechsel.geltendNachher.plaetze.size(), wechsel.laufendVorher.plaetze.size());
        for (std::size_t i = 0; i < wechsel.laufendVorher.plaetze.size(); ++i) {
            EXPECT_EQ(wechsel.geltendNachher.plaetze[i].landId, wechsel.laufendVorher.plaetze[i].landId);
            EXPECT_EQ(wechsel.geltendNachher.plaetze[i].punkte[1], wechsel.laufendVorher.plaetze[i].punkte[1]);
        }
        int verschoben = 0;
        for (const SWertung& vorher : wechsel.laufendVorher.plaetze) {
            const SWertung* nachher = wechsel.laufendNachher.Von(vorher.landId);
            ASSERT_NE(nachher, nullptr);
            if (nachher->vorjahresPlatz != wechsel.laufendVorher.Platz(vorher.landId) - 1) {
                // A country without a counted match keeps its seasons and its previous place.
                for (int saison = 0; saison < 6; ++saison) EXPECT_EQ(nachher->punkte[saison], vorher.punkte[saison]);
                continue;
            }
            ++verschoben;
            EXPECT_EQ(nachher->punkte[0], nachher->punkte[1]);
            EXPECT_GE(nachher->punkte[1], 0.0f);
            for (int saison = 2; saison < 6; ++saison) EXPECT_EQ(nachher->punkte[saison], vorher.punkte[saison - 1]);
        }
        EXPECT_GT(verschoben, 10);
        for (std::size_t i = 1; i < wechsel.laufendNachher.plaetze.size(); ++i) {
            const auto summe = [](const SWertung& w) {
                return w.punkte[1] + w.punkte[2] + w.punkte[3] + w.punkte[4] + w.punkte[5];
            };
            EXPECT_GE(summe(wechsel.laufendNachher.plaetze[i - 1]), summe(wechsel.laufendNachher.plaetze[i]));
        }
    }
    // The second season's ranking in force is the running ranking that the first roll-over left.
    const SRangliste& ersteLaufende = folge.jahreswechsel[0].laufendNachher;
    const SRangliste& zweiteGeltende = folge.jahreswechsel[1].geltendNachher;
    ASSERT_EQ(ersteLaufende.plaetze.size(), zweiteGeltende.plaetze.size());
    for (std::size_t i = 0; i < ersteLaufende.plaetze.size(); ++i)
        EXPECT_EQ(zweiteGeltende.plaetze[i].landId, ersteLaufende.plaetze[i].landId);
}

TEST(Saisonfolge, TheTopDivisionsEuropeanPlacesFollowTheRankingInForce) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    // The third season's places follow the running ranking that the first season's end left.
    ASSERT_EQ(folge.europaplaetze.size(), 3u);
    ASSERT_EQ(folge.jahreswechsel.size(), 2u);
    const int landId = folge.land->GetId();
    EXPECT_EQ(folge.europaplaetze[1].first, folge.jahreswechsel[0].geltendNachher.Platz(landId));
    EXPECT_EQ(folge.europaplaetze[2].first, folge.jahreswechsel[0].laufendNachher.Platz(landId));
    for (const auto& [landesplatz, arten] : folge.europaplaetze) {
        SCOPED_TRACE(landesplatz);
        EXPECT_GT(landesplatz, 0);
        int europaplaetze = 0;
        for (std::size_t i = 0; i < arten.size(); ++i) {
            const PlatzierungsArt erwartet = ErwarteteArt(landesplatz, static_cast<int>(i) + 1);
            if (arten[i] == PlatzierungsArt::Abstieg) continue;
            EXPECT_EQ(arten[i], erwartet) << i;
            europaplaetze += erwartet != PlatzierungsArt::Keine;
        }
        EXPECT_GE(europaplaetze, 4);
    }
}

// Teams move between leagues only between two seasons, and the leagues keep their sizes.
TEST(Saisonfolge, LeagueMembershipChangesOnlyBetweenSeasons) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    ASSERT_EQ(folge.ligen.size(), 2u);
    for (const ILiga* liga : folge.ligen) {
        SCOPED_TRACE(liga->GetStufe());
        EXPECT_EQ(folge.groessen[liga->GetId()], (std::set<std::size_t>{liga->GetStufe() == 0 ? 12u : 18u}));
        std::set<int> jahre;
        for (const CDatum& tag : folge.wechseltage[liga->GetId()]) {
            EXPECT_TRUE(tag.GetMonat() == 6 || tag.GetMonat() == 7) << tag.GetTag() << "." << tag.GetMonat();
            jahre.insert(tag.GetJahr());
        }
        EXPECT_EQ(jahre, (std::set<int>{2007, 2008}));
    }
}

// Each finished season leaves its final ranking and its tables in the league's archive and in its all-time record.
// The Swiss top league carries its main table into the second stage with halved points, and the main table keeps
// only those; the second division's main table keeps its whole season.
TEST(Saisonfolge, EverySeasonsFinalTableIsArchived) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    for (const ILiga* liga : folge.ligen) {
        SCOPED_TRACE(liga->GetStufe());
        for (const int saison : {2006, 2007}) {
            SCOPED_TRACE(saison);
            const std::vector<SHistorischeZeile>* endstand = liga->GetHistorischeTabelle(saison, TabellenArt::Endstand);
            ASSERT_NE(endstand, nullptr);
            std::set<int> teams;
            for (const SHistorischeZeile& zeile : *endstand) teams.insert(zeile.m_iTeamId);
            EXPECT_EQ(teams.size(), static_cast<std::size_t>(liga->GetAnzahlTeams()));
            // The first of each final table, as the financial classes read it.
            ASSERT_FALSE(endstand->empty());
            EXPECT_EQ(Konkret(liga->GetStatistikEwig())->GetErsterImEndstand(saison), endstand->front().m_iTeamId);
            for (const TabellenArt art : liga->GetStufe() == 0 ? std::vector{TabellenArt::GruppeA, TabellenArt::GruppeB}
                                                               : std::vector{TabellenArt::Haupt}) {
                const std::vector<SHistorischeZeile>* tabelle = liga->GetHistorischeTabelle(saison, art);
                ASSERT_NE(tabelle, nullptr) << static_cast<int>(art);
                int tore = 0, gegentore = 0, spiele = 0;
                for (const SHistorischeZeile& zeile : *tabelle) {
                    tore += zeile.m_i16Tore;
                    gegentore += zeile.m_i16Gegentore;
                    spiele += zeile.m_u8Siege + zeile.m_u8Unentschieden + zeile.m_u8Niederlagen;
                    if (art == TabellenArt::Haupt) {
                        EXPECT_EQ(zeile.m_i16Punkte, 3 * zeile.m_u8Siege + zeile.m_u8Unentschieden);
                    }
                }
                EXPECT_EQ(tore, gegentore);
                EXPECT_GT(spiele, 0);
                if (art == TabellenArt::Haupt) {
                    EXPECT_EQ(spiele, 34 * 18);
                }
            }
        }
        EXPECT_EQ(liga->GetHistorischeTabelle(2008, TabellenArt::Endstand), nullptr);
        ASSERT_NE(liga->GetStatistikEwig(), nullptr);
        EXPECT_EQ(Konkret(liga->GetStatistikEwig())->GetErsterImEndstand(2008), -1);
        EXPECT_EQ(liga->GetStatistikEwig()->GetAnzahlSaisons(), 2);
    }
}

// Every finished edition of a cup adds its final, and the last final's winner holds the cup.
TEST(Saisonfolge, FinishedCupsListTheirFinals) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    IPokal* landespokal = folge.logik->GetPokal(PokalTyp::SchweizPokal);
    ASSERT_NE(landespokal, nullptr);
    IStatistikPokalendspiele* endspiele = folge.land->GetStatistik()->GetEndspiele(landespokal->GetId());
    IPokal* championsLeague = folge.logik->GetPokal(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    IStatistikPokalendspiele* europa =
        folge.logik->GetStatistikInternational()->GetEndspieleInternational(championsLeague->GetId());
    for (const auto& [pokal, statistik] : {std::pair{landespokal, endspiele}, std::pair{championsLeague, europa}}) {
        SCOPED_TRACE(static_cast<int>(pokal->GetTyp()));
        ASSERT_NE(statistik, nullptr);
        std::vector<SEndspiel> liste;
        statistik->GetEndspiele(liste);
        ASSERT_EQ(liste.size(), 2u);
        EXPECT_EQ(liste[0].Jahr + 1, liste[1].Jahr);
        for (const SEndspiel& endspiel : liste) {
            EXPECT_TRUE(endspiel.SiegerId == endspiel.Team1Id || endspiel.SiegerId == endspiel.Team2Id);
            if (endspiel.Entscheidung == Entscheidungsart::Regulaer) {
                EXPECT_EQ(endspiel.SiegerId, endspiel.Tore1 > endspiel.Tore2 ? endspiel.Team1Id : endspiel.Team2Id);
            }
        }
        EXPECT_EQ(liste.back().SiegerId, pokal->GetTitelverteidiger());
    }
}

// A player who changed clubs has a station at his new club; a coach's last station is his team.
TEST(Saisonfolge, CareersGainAStationAtEveryNewClub) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    int gewechselt = 0;
    for (const auto& [spielerId, vereinId] : folge.vereinZuBeginn) {
        const ISpieler* spieler = folge.logik->GetSpieler(spielerId);
        if (!spieler || !spieler->GetVerein()) continue;
        const IStatistikSpielerEwig* laufbahn = spieler->GetStatistik();
        ASSERT_NE(laufbahn, nullptr);
        const SSpielerStation* station = laufbahn->GetLetzteStation();
        ASSERT_NE(station, nullptr) << spielerId;
        EXPECT_EQ(station->VereinId, spieler->GetVerein()->GetId()) << spielerId;
        EXPECT_EQ(station->Ende, 0);
        if (spieler->GetVerein()->GetId() == vereinId) continue;
        ++gewechselt;
        ASSERT_NE(laufbahn->GetVorletzteStation(), nullptr) << spielerId;
        EXPECT_GE(station->Beginn, 2006);
    }
    EXPECT_GT(gewechselt, 10);
    for (const ILiga* liga : folge.ligen) {
        std::vector<ITeam*> teams;
        liga->GetTeams(teams);
        for (const ITeam* team : teams) {
            const ITrainer* trainer = team->GetTrainer();
            if (!trainer) continue;
            ASSERT_FALSE(trainer->GetStationen().empty()) << team->GetId();
            EXPECT_EQ(trainer->GetStationen().back().teamId, team->GetId());
            EXPECT_EQ(trainer->GetStationen().back().bisJahr, 0);
        }
    }
}

// The world's five best coaches have grade 0, the next ten grade 1, everybody else a lower one.
TEST(Saisonfolge, TheTrainerRankingGradesTheCoaches) {
    CSaisonfolge& folge = CSaisonfolge::Get();
    ASSERT_TRUE(folge.bereit);
    const std::vector<int>* rangliste = folge.logik->GetStatistikInternational()->GetTrainerrangliste();
    ASSERT_NE(rangliste, nullptr);
    ASSERT_GT(rangliste->size(), 100u);
    std::set<int> gesehen;
    for (std::size_t i = 0; i < rangliste->size(); ++i) {
        const ITrainer* trainer = folge.logik->GetTrainer((*rangliste)[i]);
        ASSERT_NE(trainer, nullptr);
        EXPECT_TRUE(gesehen.insert((*rangliste)[i]).second);
        const int erwartet = i < 5 ? 0 : i < 15 ? 1 : -1;
        if (erwartet >= 0)
            EXPECT_EQ(trainer->GetReputation(), erwartet) << i;
        else
            EXPECT_GE(trainer->GetReputation(), 2) << i;
    }
}
