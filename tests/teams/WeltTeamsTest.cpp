// Teams in a German world that really runs: a manager's commands through the command handler, a computer squad
// stripped below its minima and refilled, the national teams nominated and released.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikUserEwig.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "teams/Finanzlage.h"
#include "teams/NationalTeam.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Tabelle.h"

#include "spielkern/IAufstellung.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ISystem.h"
#include "spielkern/ITaktik.h"
#include "spielkern/ITeam.h"
#include "spielkern/IWochentrainingsplan.h"
#include "spielkern/befehle/TeamBefehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);
constexpr int kAbwesendNationalteam = 3;

/// What a national team did while the world ran: its largest squad, whether its whole squad was called up, and
/// whether they all came back afterwards.
struct SNationalteamVerlauf {
    int groessterKader = 0;
    bool warNominiert = false;
    bool wiederFrei = false;
    /// The stadiums of its home matches, as they were chosen.
    std::set<std::int32_t> heimstadien;
};

struct SWelt {
    CTestwelt welt{{kDeutschland}, 3, "11", CTestwelt::Fragen::Offen};
    std::int32_t userId = -1;
    ITeam* profis = nullptr;
    std::map<std::int32_t, SNationalteamVerlauf> nationalteams;
    std::set<std::int32_t> laenderMitLiga;

    static SWelt& Get() {
        static SWelt w;
        return w;
    }

    SWelt() {
        if (!welt.bereit) return;
        ILogik& logik = welt.Logik();
        std::vector<ILand*> laender;
        logik.GetLandListe(laender);
        for (const ILand* land : laender)
            if (land && land->GetAnzahlLigen() > 0) laenderMitLiga.insert(land->GetId());
        for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !profis; ++i) {
            IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
            if (verein && verein->IstComputer() && verein->GetProfis() && verein->GetProfis()->GetLiga()) {
                userId = welt.NeuerManager(*verein, u"Kerner");
                profis = verein->GetProfis();
            }
        }
    }

    /// Looks at every senior national team once; called each game day while the world runs.
    void BeobachteNationalteams() {
        std::vector<ILand*> laender;
        welt.Logik().GetLandListe(laender);
        for (const ILand* land : laender) {
            ITeam* team = land ? land->GetNationalteam(KaderTyp::Nationalteam) : nullptr;
            if (!team) continue;
            SNationalteamVerlauf& verlauf = nationalteams[team->GetId()];
            if (const CNationalTeam* konkret = Finde<CNationalTeam>(team->GetId()); konkret->GetStadionId() != -1)
                verlauf.heimstadien.insert(konkret->GetStadionId());
            const int n = team->GetAnzahlSpieler();
            verlauf.groessterKader = std::max(verlauf.groessterKader, n);
            int abgestellt = 0;
            for (int i = 0; i < n; ++i) {
                const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i));
                abgestellt += spieler && spieler->PruefeAnwesenheit(kAbwesendNationalteam);
            }
            if (n > 0 && abgestellt == n) {
                verlauf.warNominiert = true;
            } else if (verlauf.warNominiert && abgestellt == 0) {
                verlauf.wiederFrei = true;
            }
        }
    }
};

template <class T>
std::int32_t SendeAnTeam(ITeam& team, TeamBefehl befehl, const T& daten) {
    return SWelt::Get().welt.Befehle().SendeBefehl(Adressat::Team, team.GetId(), static_cast<std::uint32_t>(befehl),
                                                   const_cast<T*>(&daten), sizeof daten);
}

} // namespace

// A tournament calls up each of its entrants once, a week before it begins. An entrant whose group plays later in
// the first round has no next match on that day yet, and is nominated all the same; a team that the competition
// does not list is not, and neither is an entrant without a match in a qualifier's round.
TEST(WeltTeams, ATournamentCallsUpAnEntrantWhoseFirstMatchIsNotYetKnown) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    CNationalTeam* team = nullptr;
    for (CKader* kader : Verwaltung<CKader>()) {
        CNationalTeam* kandidat = dynamic_cast<CNationalTeam*>(kader);
        SNaechstesSpiel spiel;
        if (kandidat) kandidat->GetNaechstesSpiel(spiel, false);
        if (kandidat && spiel.m_iGegnerId == -1) {
            team = kandidat;
            break;
        }
    }
    ASSERT_NE(team, nullptr);
    struct CTurnier final : CPokal {
        using CPokal::CPokal;
        using CPokal::m_bNationalmannschaften;
        using CPokal::SetzeTeilnehmerIds;
    };
    auto& pokale = Verwaltung<CPokal>();
    auto* turnier = static_cast<CTurnier*>(pokale.AddNew(std::make_unique<CTurnier>(PokalTyp::Weltmeisterschaft)));
    turnier->m_bNationalmannschaften = true;
    auto* fremd = static_cast<CTurnier*>(pokale.AddNew(std::make_unique<CTurnier>(PokalTyp::Weltmeisterschaft)));
    fremd->m_bNationalmannschaften = true;
    turnier->SetzeTeilnehmerIds({team->GetId()});

    const auto berufe = [&](const CPokal& wettbewerb, NominierungTyp anlass) {
        // The squad is let go first, so that only a nomination fills it.
        for (CSpieler* spieler : team->Spieler()) GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
        team->LeereSpielerliste();
        team->LoescheAbstellungen();
        CEreignisNationalteamBerufen berufung(*w.welt.Logik().GetDatum(), team->GetKaderTyp(), false,
                                              team->GetLaenderTyp(), anlass, wettbewerb.GetId());
        berufung.Execute();
        return team->GetAnzahlSpieler();
    };
    EXPECT_EQ(berufe(*fremd, NominierungTyp::Weltmeisterschaft), 0);
    EXPECT_EQ(berufe(*turnier, NominierungTyp::Qualifikation), 0);
    for (const NominierungTyp anlass : {NominierungTyp::Kontinentalmeisterschaft, NominierungTyp::Konfoederationenpokal,
                                        NominierungTyp::Weltmeisterschaft}) {
        ASSERT_EQ(berufe(*turnier, anlass), 22) << Zahl(anlass);
        for (const CSpieler* spieler : team->Spieler()) EXPECT_TRUE(spieler->PruefeAnwesenheit(kAbwesendNationalteam));
    }
    // Let go again, as the tournament's end would, and the two competitions leave the world.
    for (CSpieler* spieler : team->Spieler()) GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
    team->LoescheAbstellungen();
    EXPECT_TRUE(pokale.Remove(turnier->GetId()));
    EXPECT_TRUE(pokale.Remove(fremd->GetId()));
}

// The commands come first: they act on the world as it is created, before any time has passed.
TEST(WeltTeams, AManagersTeamCommandsChangeWhatTheTeamShows) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ASSERT_NE(w.profis, nullptr);
    ITeam& team = *w.profis;
    ASSERT_EQ(team.GetTeamTyp(), TeamTyp::UserProfis);
    ASSERT_GE(team.GetAnzahlSpieler(), 18);
    IAufstellung& aufstellung = *team.GetAufstellung();

    // Formation 2 places its eleven slots and keeps the starting eleven in them.
    std::vector<int> elfVorher;
    for (int platz = 0; platz < 11; ++platz) elfVorher.push_back(aufstellung.GetSpieler(platz));
    const std::int32_t altesSystem = team.GetSystem()->GetSystem();
    const std::int32_t neuesSystem = altesSystem == 2 ? 3 : 2;
    SendeAnTeam(team, TeamBefehl::SetzeSystem, neuesSystem);
    EXPECT_EQ(team.GetSystem()->GetSystem(), neuesSystem);
    for (int platz = 0; platz < 11; ++platz) EXPECT_EQ(aufstellung.GetSpieler(platz), elfVorher[platz]) << platz;

    // A player put into a starting slot stands there; taken out, he is no longer in the eleven.
    const ISpieler* neuer = nullptr;
    for (int i = 0; i < team.GetAnzahlSpieler() && !neuer; ++i) {
        const ISpieler* spieler = team.GetSpieler(static_cast<std::uint32_t>(i));
        if (!aufstellung.IstInStartelf(spieler->GetId()) && !aufstellung.IstAufBank(spieler->GetId())) neuer = spieler;
    }
    ASSERT_NE(neuer, nullptr);
    const SPlatzBefehl elfplatz{neuer->GetId(), 4, {}};
    SendeAnTeam(team, TeamBefehl::SetzeElfplatz, elfplatz);
    EXPECT_EQ(aufstellung.GetSpieler(4), neuer->GetId());
    EXPECT_TRUE(team.IstAufgestellt(neuer->GetId()));
    const std::int32_t neuerId = neuer->GetId();
    SendeAnTeam(team, TeamBefehl::NimmAusElf, neuerId);
    EXPECT_FALSE(aufstellung.IstInStartelf(neuerId));

    // On the bench and off it again.
    const SPlatzBefehl bankplatz{neuerId, 2, {}};
    SendeAnTeam(team, TeamBefehl::SetzeBankplatz, bankplatz);
    EXPECT_EQ(aufstellung.GetErsatzspieler(2), neuerId);
    SendeAnTeam(team, TeamBefehl::NimmVonBank, neuerId);
    EXPECT_FALSE(aufstellung.IstAufBank(neuerId));

    // Two starting places swapped.
    const int links = aufstellung.GetSpieler(1), rechts = aufstellung.GetSpieler(2);
    ASSERT_NE(links, -1);
    ASSERT_NE(rechts, -1);
    SendeAnTeam(team, TeamBefehl::TauschePlaetze, STauschBefehl{1, 2});
    EXPECT_EQ(aufstellung.GetSpieler(1), rechts);
    EXPECT_EQ(aufstellung.GetSpieler(2), links);

    // The captain he names, the line-up preset he chooses, the commitment he asks for.
    SendeAnTeam(team, TeamBefehl::SetzeKapitaen, neuerId);
    EXPECT_EQ(team.GetKapitaenId(), neuerId);
    SendeAnTeam(team, TeamBefehl::SetzeAufstellungsvorgabe, std::int32_t{2});
    EXPECT_EQ(team.GetAufstellungsvorgabe(), 2);

    // A weekly plan made for a calendar week, and removed again.
    const std::uint8_t woche = 30;
    SendeAnTeam(team, TeamBefehl::NeuerTrainingsplan, woche);
    EXPECT_NE(team.FindTrainingsplan(woche), nullptr);
    SendeAnTeam(team, TeamBefehl::EntferneTrainingsplan, woche);
    EXPECT_EQ(team.FindTrainingsplan(woche), nullptr);
}

TEST(WeltTeams, AStrippedSquadIsRefilledAndNationalTeamsComeAndGo) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ILogik& logik = w.welt.Logik();

    // Run to the Saturday before calendar week 36, watching the national teams each day.
    CDatum wochenbeginn = *logik.GetDatum();
    while (wochenbeginn.GetKalenderwoche() != 36) wochenbeginn += 1;
    wochenbeginn.SetWochenanfang();
    const auto laufe = [&w](std::uint32_t bis) {
        for (std::uint32_t tag = w.welt.Tag(); tag < bis; ++tag) {
            w.welt.Bis(tag + 1);
            w.BeobachteNationalteams();
        }
    };
    laufe(wochenbeginn.GetJulianisch() - 2);

    // A computer first team of the top division loses all but one of its goalkeepers and strikers.
    ITeam* opfer = nullptr;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !opfer; ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (verein && verein->IstComputer() && verein->GetProfis() && verein->GetProfis()->GetLiga() &&
            verein->GetProfis()->GetLiga()->GetStufe() == 0)
            opfer = verein->GetProfis();
    }
    ASSERT_NE(opfer, nullptr);
    CTeam* const team = Finde<CTeam>(opfer->GetId());
    ASSERT_NE(team, nullptr);
    std::set<std::int32_t> vorher;
    for (const MannschaftsteilTyp teil : {MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Sturm}) {
        std::vector<ISpieler*> spieler;
        opfer->GetSpielerImMannschaftsteil(teil, false, spieler);
        for (std::size_t i = 1; i < spieler.size(); ++i)
            team->GetVereinObjekt()->EntferneSpieler(Finde<CSpieler>(spieler[i]->GetId()), false);
        ASSERT_EQ(opfer->GetAnzahlSpielerImMannschaftsteil(teil), 1);
        ASSERT_GT(team->GetKaderzusammensetzungMin(teil), 1);
    }
    for (int i = 0; i < opfer->GetAnzahlSpieler(); ++i) vorher.insert(opfer->GetSpieler(i)->GetId());
    // The clubs' week change on the Sunday of week 36 is the one that counts week 36.
    laufe(wochenbeginn.GetJulianisch() + 7);

    // The week change of week 36 tops the squad up to its minima with youths under contract with the team.
    for (const MannschaftsteilTyp teil : {MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Abwehr,
                                          MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm})
        EXPECT_GE(opfer->GetAnzahlSpielerImMannschaftsteil(teil), team->GetKaderzusammensetzungMin(teil))
            << static_cast<int>(teil);
    int neue = 0;
    for (int i = 0; i < opfer->GetAnzahlSpieler(); ++i) {
        const ISpieler* spieler = opfer->GetSpieler(i);
        if (vorher.contains(spieler->GetId())) continue;
        ++neue;
        ASSERT_NE(spieler->GetVertrag(), nullptr);
        EXPECT_EQ(spieler->GetVertrag()->GetTeam(), opfer);
    }
    EXPECT_GE(neue, team->GetKaderzusammensetzungMin(MannschaftsteilTyp::Torwart) - 1 +
                        team->GetKaderzusammensetzungMin(MannschaftsteilTyp::Sturm) - 1);

    // National teams were nominated with 22 players, also those of countries without a league in this world, went
    // away with them, and let them go again after the match.
    int nominiert = 0, ohneLiga = 0;
    for (const auto& [id, verlauf] : w.nationalteams) {
        if (!verlauf.warNominiert) continue;
        ++nominiert;
        const ITeam* nationalteam = logik.GetKader(id);
        ASSERT_NE(nationalteam, nullptr);
        EXPECT_EQ(verlauf.groessterKader, 22) << id;
        EXPECT_TRUE(verlauf.wiederFrei) << id;
        ohneLiga += !w.laenderMitLiga.contains(nationalteam->GetLandId());
    }
    std::printf("%d national teams nominated, %d of them of countries without a league\n", nominiert, ohneLiga);

    // A home match is played in a stadium of a club of the team's own country, or, where the country's clubs have
    // none, in the country's national stadium.
    int heimspiele = 0;
    for (const auto& [id, verlauf] : w.nationalteams) {
        const CNationalTeam* nationalteam = Finde<CNationalTeam>(id);
        ASSERT_NE(nationalteam, nullptr);
        for (const std::int32_t stadionId : verlauf.heimstadien) {
            ++heimspiele;
            const CStadion* stadion = Finde<CStadion>(stadionId);
            ASSERT_NE(stadion, nullptr) << id;
            const CVerein* verein = stadion->GetVereinObjekt();
            if (verein) {
                EXPECT_EQ(verein->GetLandId(), nationalteam->GetLandId()) << id;
                continue;
            }
            bool hatVereinsstadion = false;
            for (const CStadion* s : Verwaltung<CStadion>())
                hatVereinsstadion |=
                    s->GetVereinObjekt() && s->GetVereinObjekt()->GetLandId() == nationalteam->GetLandId();
            EXPECT_FALSE(hatVereinsstadion) << id;
            EXPECT_EQ(stadionId, Finde<CLand>(nationalteam->GetLandId())->GetErsatzstadion()) << id;
        }
    }
    std::printf("%d home stadiums chosen\n", heimspiele);
    EXPECT_GT(heimspiele, 0);
    EXPECT_TRUE(w.nationalteams[logik.GetLandByTyp(kDeutschland)->GetNationalteam(KaderTyp::Nationalteam)->GetId()]
                    .warNominiert);
    EXPECT_GT(ohneLiga, 0);
}

TEST(WeltTeams, ARelegationReleasesOnlyThePlayersWhoseContractsEndWithIt) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    CTeam* const team = Finde<CTeam>(w.profis->GetId());
    ASSERT_NE(team, nullptr);
    CUser* const user = team->GetVereinObjekt()->GetUserObjekt();
    ASSERT_NE(user, nullptr);

    // Four players whose contracts end with a relegation: one on loan, one whose contract runs out anyway, one
    // with two more seasons and one whose contract ends this season with the club's option on it.
    std::vector<CSpieler*> spieler;
    for (CSpieler* s : team->Spieler()) {
        if (spieler.size() < 4 && s->GetVertragLeiheId() == -1 && s->GetVertragNachfolgeId() == -1 &&
            s->GetHauptvertragObjekt() && !GetLogik()->Transfermarkt().IstGelistet(s->GetId()))
            spieler.push_back(s);
    }
    ASSERT_EQ(spieler.size(), 4u);
    const std::uint32_t heute = Heute().GetJulianisch();
    const std::uint32_t saisonende = GetSaisonende(true).GetJulianisch();
    const std::uint32_t enden[] = {saisonende + 730, heute + 10, saisonende + 730, saisonende};
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        CSpielerVertrag* const vertrag = spieler[i]->GetHauptvertragObjekt();
        vertrag->SetVertragsende(NVerhandlung::VertragsEnde::BeiAbstieg);
        vertrag->SetDatumBis(enden[i]);
        vertrag->SetVereinOption(i == 3);
        spieler[i]->SetWillBleiben(true);
    }
    const std::int32_t leihe = spieler[1]->GetHauptvertragObjekt()->GetId();
    spieler[0]->SetVertragLeiheId(leihe);

    const auto mails = [&](std::int32_t spielerId) {
        int anzahl = 0;
        for (std::int32_t i = 0; i < user->GetAnzahlEMails(); ++i) {
            const IEMail* const mail = user->GetEMail(i);
            if (mail->GetKey() == "EMAIL_VERTRAG_KUENDIGEN_SPIELER" && mail->GetAbsenderId() == spielerId) {
                EXPECT_EQ(mail->GetParameterListe(),
                          (std::vector{SEMailParameter{EMailParameterTyp::Spieler, spielerId}}));
                ++anzahl;
            }
        }
        return anzahl;
    };

    // Promotion touches no clause of this kind; relegation releases the last two.
    team->MeldeFansAufAbstieg(AufAbstiegTyp::Aufgestiegen);
    for (CSpieler* s : spieler) EXPECT_FALSE(s->WillWeg());
    team->MeldeFansAufAbstieg(AufAbstiegTyp::Abgestiegen);
    const bool freigegeben[] = {false, false, true, true};
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        SCOPED_TRACE(i);
        const CSpielerVertrag* const vertrag = spieler[i]->GetHauptvertragObjekt();
        EXPECT_EQ(vertrag->GetDatumBis(), freigegeben[i] ? saisonende : enden[i]);
        EXPECT_EQ(spieler[i]->WillWeg(), freigegeben[i]);
        EXPECT_EQ(GetLogik()->Transfermarkt().IstGelistet(spieler[i]->GetId()), freigegeben[i]);
        EXPECT_EQ(mails(spieler[i]->GetId()), freigegeben[i] ? 1 : 0);
    }

    spieler[0]->SetVertragLeiheId(-1);
    team->MeldeFansAufAbstieg(AufAbstiegTyp::Offen);
}

// A call-up works out the ratings of only the candidates who could still be called up; its squad is the one that
// rating every candidate, ranking them stably by rating and giving each position of the formation its best
// specialist before the best of the rest, would name.
TEST(WeltTeams, ANationalSquadIsTheOneThatRatingEveryCandidateWouldName) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    const CLand* land = Finde<CLand>(w.welt.Logik().GetLandByTyp(kDeutschland)->GetId());
    ASSERT_NE(land, nullptr);

    // The bound of a rating, where there is one, is never below the rating.
    int begrenzt = 0;
    for (const KaderTyp typ : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        const auto* team = AlsKlasse<CNationalTeam>(land->GetNationalTeam(typ));
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            const std::optional<float> form = spieler->TagesformHoechstens();
            if (form && spieler->GetStaerke() >= 0.0f) {
                EXPECT_GE(spieler->GetStaerke() * *form / 6.0f * 0.01f, spieler->GetAktuelleStaerke())
                    << spieler->GetId();
            }
            const std::optional<int> hoechstens = team->BewerteKandidatHoechstens(spieler);
            if (hoechstens) {
                EXPECT_GE(*hoechstens, team->BewerteKandidat(spieler)) << spieler->GetId();
                ++begrenzt;
            }
        }
    }
    EXPECT_GT(begrenzt, 10000);

    constexpr std::array<std::size_t, 4> kPlaetze{3, 6, 8, 5};
    for (const KaderTyp typ : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        SCOPED_TRACE(static_cast<int>(typ));
        auto* team = AlsKlasse<CNationalTeam>(land->GetNationalTeam(typ));
        ASSERT_NE(team, nullptr);
        // The squad is let go as a call-up first does, so that its players are candidates again.
        for (CSpieler* spieler : team->Spieler()) GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
        team->LeereSpielerliste();
        team->LoescheAbstellungen();
        CSystem& system = *team->GetAufstellungsSystem();
        system.SetSystem(system.GetSystem());

        std::array<std::vector<std::pair<int, CSpieler*>>, 4> wertung;
        for (CSpieler* spieler : FindeSpieler(land->GetSpielerIds())) {
            const int teil = Zahl(spieler->GetMannschaftsteil());
            if (teil >= 0 && teil < 4 && team->IstNominierbar(spieler))
                wertung[static_cast<std::size_t>(teil)].emplace_back(team->BewerteKandidat(spieler), spieler);
        }
        std::set<std::int32_t> erwartet;
        for (const MannschaftsteilTyp teil : kAlleMannschaftsteile) {
            auto& liste = wertung[static_cast<std::size_t>(Zahl(teil))];
            const std::size_t plaetze = kPlaetze[static_cast<std::size_t>(Zahl(teil))];
            // Enough candidates: nobody is made up.
            ASSERT_GT(liste.size(), plaetze) << Zahl(teil);
            std::stable_sort(liste.begin(), liste.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            std::vector<CSpieler*> kandidaten;
            for (const auto& [punkte, spieler] : liste) kandidaten.push_back(spieler);
            std::size_t genommen = 0;
            const auto nimm = [&](std::vector<CSpieler*>::iterator spieler) {
                erwartet.insert((*spieler)->GetId());
                kandidaten.erase(spieler);
                ++genommen;
            };
            if (teil != MannschaftsteilTyp::Torwart) {
                for (const CPosition* position : system.GetPositionen(teil)) {
                    const auto spezialist = std::find_if(kandidaten.begin(), kandidaten.end(), [&](const CSpieler* s) {
                        return s->PositionKompatibel(s->GetBestePosition(), position->GetIdealposition());
                    });
                    if (spezialist != kandidaten.end()) nimm(spezialist);
                }
            }
            while (genommen < plaetze && !kandidaten.empty()) nimm(kandidaten.begin());
        }

        team->NominiereKader(NominierungTyp::Einzelspiel);
        std::set<std::int32_t> genannt;
        for (const CSpieler* spieler : team->Spieler()) genannt.insert(spieler->GetId());
        EXPECT_EQ(genannt.size(), 22u);
        EXPECT_EQ(genannt, erwartet);
    }
}

// A call-up asks for its candidates' appearances for the country a few places ahead of their turn; each one's bound
// still counts his own. A goalkeeper whom only his appearances lift above the best three is called up.
TEST(WeltTeams, ANationalCallUpCountsEachCandidatesOwnAppearances) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    const CLand* land = Finde<CLand>(w.welt.Logik().GetLandByTyp(kDeutschland)->GetId());
    ASSERT_NE(land, nullptr);
    auto* team = AlsKlasse<CNationalTeam>(land->GetNationalTeam(KaderTyp::Nationalteam));
    ASSERT_NE(team, nullptr);
    const auto entlasse = [&] {
        for (CSpieler* spieler : team->Spieler()) GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
        team->LeereSpielerliste();
        team->LoescheAbstellungen();
    };
    entlasse();

    // The goalkeepers in the order the call-up walks them.
    std::vector<CSpieler*> torhueter;
    for (CSpieler* spieler : FindeSpieler(land->GetSpielerIds()))
        if (spieler->GetMannschaftsteil() == MannschaftsteilTyp::Torwart && team->IstNominierbar(spieler))
            torhueter.push_back(spieler);
    constexpr std::size_t kAbstand = 8;
    ASSERT_GT(torhueter.size(), 3 * kAbstand);
    std::vector<int> wertung;
    for (CSpieler* spieler : torhueter) wertung.push_back(team->BewerteKandidat(spieler));
    std::vector<int> sortiert = wertung;
    std::sort(sortiert.begin(), sortiert.end(), std::greater<>());
    const int dritter = sortiert[2];

    // One below the best three, with as many others before and after him as the call-up asks ahead, and whose
    // appearances, at their most, put him clearly above them.
    constexpr int kMeisteEinsaetze = 255;
    const auto einsaetze = [](const CSpieler& spieler) {
        return spieler.GetStatistikSpielerEwig()->GetEinsaetze(EinsatzKategorie::Nationalteam);
    };
    CSpieler* auserwaehlt = nullptr;
    for (std::size_t i = kAbstand; i + kAbstand < torhueter.size(); ++i) {
        const int ohne = wertung[i] - ZuInt(0.03 * einsaetze(*torhueter[i]));
        if (ohne < dritter && ohne + ZuInt(0.03 * kMeisteEinsaetze) > sortiert[0] + 1 &&
            einsaetze(*torhueter[i + kAbstand]) == 0) {
            auserwaehlt = torhueter[i];
            break;
        }
    }
    ASSERT_NE(auserwaehlt, nullptr);
    auto& eintrag = auserwaehlt->GetStatistikSpielerEwig()->AendereWerte().Einsaetze[EinsatzKategorie::Nationalteam];
    const std::uint8_t vorher = eintrag;
    eintrag = kMeisteEinsaetze;

    team->NominiereKader(NominierungTyp::Einzelspiel);
    const std::vector<CSpieler*> kader = team->Spieler();
    EXPECT_NE(std::find(kader.begin(), kader.end(), auserwaehlt), kader.end());

    eintrag = vorher;
    entlasse();
    team->NominiereKader(NominierungTyp::Einzelspiel);
}

// The champion of a second league in one of the last three seasons is a financial level richer. A season archived
// on the day the level is read counts at once, for every team of the league, as a thread that never read a level
// works it out.
TEST(WeltTeams, ASecondLeagueTitleArchivedTodayCountsAtOnceForTheFinancialLevel) {
    ASSERT_TRUE(SWelt::Get().welt.bereit);
    CLiga* liga = nullptr;
    for (const CLand* land : Verwaltung<CLand>())
        if (CLiga* zweite = land->GetZweiteLiga(); !liga && zweite && zweite->GetStatistikLigaEwig()) liga = zweite;
    ASSERT_NE(liga, nullptr);
    ASSERT_TRUE(SWelt::Get().welt.SpieleBis([&] { return liga->GetTabelle() != nullptr; }, 60)) << "the season starts";
    CStatistikLigaEwig& statistik = *liga->GetStatistikLigaEwig();
    std::vector<CTeam*> teams;
    liga->GetTeams(teams);
    const auto stufen = [&] {
        std::vector<int> stufen;
        for (const CTeam* team : teams) stufen.push_back(team->Finanzlage());
        return stufen;
    };
    const auto aufNeuemThread = [&] {
        std::vector<int> werte;
        std::thread([&] { werte = stufen(); }).join();
        return werte;
    };
    ASSERT_EQ(statistik.GetErsterImEndstand(GetSaisonjahr()), -1) << "no final table of this season yet";
    const std::vector<int> vorher = stufen();
    ASSERT_EQ(vorher, aufNeuemThread());

    liga->AktualisierePlatzierung(true);
    statistik.ArchiviereSaison(GetSaisonjahr());
    const int meister = statistik.GetErsterImEndstand(GetSaisonjahr());
    ASSERT_NE(meister, -1);
    const std::vector<int> nachher = stufen();
    EXPECT_EQ(nachher, aufNeuemThread());
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (teams[i]->GetId() == meister)
            EXPECT_EQ(nachher[i], std::min(vorher[i] + 1, 5))
                << "a recent title puts the level one above, at most at 5";
        else
            EXPECT_EQ(nachher[i], vorher[i]) << teams[i]->GetId();
    }
}

// A country's renown index answers for every team of its renown ranking that team's place and class, and for any
// team or ID it does not rank no place and class 1, whatever IDs come before or after its teams'.
TEST(WeltTeams, ACountrysRenownIndexGivesEachRankedTeamItsPlaceAndClass) {
    ASSERT_TRUE(SWelt::Get().welt.bereit);
    int gerankt = 0;
    for (const CLand* land : Verwaltung<CLand>()) {
        const std::vector<SRenommeeEintrag>& rangliste = land->GetRenommeeListe();
        std::set<std::int32_t> teams;
        for (int platz = 0; platz < std::ssize(rangliste); ++platz) {
            const SRenommeeEintrag& eintrag = rangliste[static_cast<std::size_t>(platz)];
            EXPECT_EQ(land->GetRang(eintrag.m_iTeamId), platz) << land->GetId() << ' ' << eintrag.m_iTeamId;
            EXPECT_EQ(land->GetRenommeeKlasseVon(eintrag.m_iTeamId), eintrag.m_iKlasse) << eintrag.m_iTeamId;
            teams.insert(eintrag.m_iTeamId);
            ++gerankt;
        }
        for (const CKader* kader : Verwaltung<CKader>()) {
            if (teams.contains(kader->GetId())) continue;
            EXPECT_EQ(land->GetRang(kader->GetId()), -1) << land->GetId() << ' ' << kader->GetId();
            EXPECT_EQ(land->GetRenommeeKlasseVon(kader->GetId()), 1) << land->GetId() << ' ' << kader->GetId();
        }
        for (const std::int32_t fremd :
             {-1, 0, 7, CRegisterKern::ERSTE_ID - 1, std::numeric_limits<std::int32_t>::max()}) {
            EXPECT_EQ(land->GetRang(fremd), -1) << fremd;
            EXPECT_EQ(land->GetRenommeeKlasseVon(fremd), 1) << fremd;
        }
    }
    EXPECT_GT(gerankt, 100) << "the German leagues' teams are ranked";
}

// A national team's home match goes to the first big stadium of its country not used before; of those the ones that
// the country's two national teams play in are given up as long as another is left.
// A national team whose country is not there, as only a damaged savegame can hold, has no players to call up, and
// makes none up: players of any country, and in every nomination anew, would be its squad.
TEST(WeltTeams, ANationalTeamWithoutItsCountryCallsUpNobodyAndMakesUpNoPlayers) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    CNationalTeam* ohneLand = CNationalTeam::Erzeuge(nullptr, KaderTyp::Nationalteam);
    const auto spieler = Verwaltung<CSpieler>().GetAnzahl();
    ohneLand->NominiereKader(NominierungTyp::Qualifikation);
    EXPECT_EQ(ohneLand->GetAnzahlSpieler(), 0);
    EXPECT_EQ(Verwaltung<CSpieler>().GetAnzahl(), spieler);
    Verwaltung<CKader>().Remove(ohneLand->GetId());
}

TEST(WeltTeams, ANationalTeamTakesTheFirstFreshBigStadiumThatNeitherNationalTeamPlaysIn) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    const CLand* land = Finde<CLand>(w.welt.Logik().GetLandByTyp(kDeutschland)->GetId());
    ASSERT_NE(land, nullptr);
    auto* a = AlsKlasse<CNationalTeam>(land->GetNationalTeam(KaderTyp::Nationalteam));
    auto* u21 = AlsKlasse<CNationalTeam>(land->GetNationalTeam(KaderTyp::U21));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(u21, nullptr);

    // The big grounds of the country's clubs, in ID order.
    std::vector<CStadion*> gross;
    for (CStadion* stadion : Verwaltung<CStadion>()) {
        const CVerein* verein = stadion->GetVereinObjekt();
        if (verein && verein->GetLandId() == land->GetId() && verein->GetStadionId() == stadion->GetId() &&
            stadion->GetVereinsId() == verein->GetId() && stadion->GetKapazitaet(true) >= 30000)
            gross.push_back(stadion);
    }
    ASSERT_GE(gross.size(), 3u);
    std::map<std::int32_t, bool> vorher;
    for (CStadion* stadion : Verwaltung<CStadion>()) vorher[stadion->GetId()] = stadion->HatWertE();
    const int stadionA = a->GetStadionId(), stadionU21 = u21->GetStadionId();

    struct SFall {
        const char* name;
        std::vector<int> frisch; ///< Places in `gross` not used before; every other stadium is.
        int a, u21;              ///< The places the two teams play in, -1 for none.
        int erwartet;
    };
    const std::vector<SFall> faelle{
        {"the first fresh one", {0, 1}, -1, -1, 0},
        {"the senior team's ground is given up for the next", {0, 1}, 0, -1, 1},
        {"the under-21 team's ground too", {0, 1, 2}, 1, 0, 2},
        {"a ground kept when it is the only fresh one", {0}, 0, -1, 0},
        {"the second ground kept once the first is given up and it is the only one left", {0, 1}, 0, 1, 1},
        {"an occupied ground later in the list changes nothing", {0, 1}, -1, 1, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (CStadion* stadion : Verwaltung<CStadion>()) stadion->SetWertE(true);
        for (const int i : fall.frisch) gross[static_cast<std::size_t>(i)]->SetWertE(false);
        a->SetStadionId(fall.a == -1 ? -1 : gross[static_cast<std::size_t>(fall.a)]->GetId());
        u21->SetStadionId(fall.u21 == -1 ? -1 : gross[static_cast<std::size_t>(fall.u21)]->GetId());
        const CStadion* wahl = gross[static_cast<std::size_t>(fall.erwartet)];
        EXPECT_EQ(a->WaehleStadion(), wahl->GetId());
        EXPECT_TRUE(wahl->HatWertE());
    }

    for (CStadion* stadion : Verwaltung<CStadion>()) stadion->SetWertE(vorher[stadion->GetId()]);
    a->SetStadionId(stadionA);
    u21->SetStadionId(stadionU21);
}

// A team keeps last season's offset beside its class until the game first reads the class of the new season. A
// front end that asks before the game does is answered by the class and offset of now, as the game answers once it
// has read them: here the place of last season moves the offset, from the top of the table to its foot. Last in this
// file: every team of a league starts a season of its own.
TEST(WeltTeams, ALookAtASquadRoleBeforeTheGameReadsTheSeasonsClassTakesTheClassWithItsOwnOffset) {
    ASSERT_TRUE(SWelt::Get().welt.bereit);
    CLiga* liga = nullptr;
    for (CLiga* l : Verwaltung<CLiga>())
        if (!liga && l->GetAnzahlTeams() >= 10) liga = l;
    ASSERT_NE(liga, nullptr);
    std::vector<CTeam*> teams;
    liga->GetTeams(teams);

    struct SAntwort {
        std::int32_t rolle;
        bool ueberragend, abgebbar;
        bool operator==(const SAntwort&) const = default;
    };
    const auto antworten = [](const CTeam& team, bool nurAngesehen) {
        std::optional<CNurAngesehen> angesehen;
        if (nurAngesehen) angesehen.emplace();
        std::vector<SAntwort> alle;
        for (CSpieler* spieler : team.Spieler())
            alle.push_back({spieler->BerechneKaderRolle(&team), spieler->IstUeberragend(&team, 0.0f),
                            team.SpielerAbgebbar(spieler)});
        return alle;
    };
    int verschoben = 0;
    for (CTeam* team : teams) {
        team->SetPlatzVorsaison(0);
        team->Jahresbeginn(false);
        const float oben = team->Teamklasse() ? team->GetTeamklassenoffset() : 0.0f;
        team->SetPlatzVorsaison(static_cast<std::uint8_t>(teams.size() - 1));
        team->Jahresbeginn(false);
        const std::vector<SAntwort> angesehen = antworten(*team, true);
        const std::vector<SAntwort> gelesen = antworten(*team, false);
        verschoben += team->GetTeamklassenoffset() != oben;
        EXPECT_EQ(angesehen, gelesen) << "team " << team->GetId();
    }
    EXPECT_GT(verschoben, 0) << "the place of last season moved an offset";
}

// A front end that looks at how the players stand in a team, before the game has read the team's class of the new
// season, keeps no class: the class and offset that the game fixes on its first reading are those of the team then,
// here of a place at the foot of last season's table, not those of the top place it had when the front end looked.
TEST(WeltTeams, ALookAtHowThePlayersStandInATeamKeepsNoClassForTheSeason) {
    ASSERT_TRUE(SWelt::Get().welt.bereit);
    CLiga* liga = nullptr;
    for (CLiga* l : Verwaltung<CLiga>())
        if (!liga && l->GetAnzahlTeams() >= 10) liga = l;
    ASSERT_NE(liga, nullptr);
    std::vector<CTeam*> teams;
    liga->GetTeams(teams);
    const auto unten = static_cast<std::uint8_t>(teams.size() - 1);
    const auto offsetAmSaisonbeginn = [](CTeam& team, std::uint8_t platz, const std::function<void()>& blick) {
        team.SetPlatzVorsaison(0);
        team.Jahresbeginn(false);
        blick();
        team.SetPlatzVorsaison(platz);
        team.Teamklasse();
        return team.GetTeamklassenoffset();
    };
    int verschoben = 0;
    for (CTeam* team : teams) {
        const float oben = offsetAmSaisonbeginn(*team, 0, [] {});
        const float ungesehen = offsetAmSaisonbeginn(*team, unten, [] {});
        const float gesehen = offsetAmSaisonbeginn(*team, unten, [&] {
            for (const CSpieler* spieler : team->Spieler()) {
                const ISpieler& s = *spieler;
                static_cast<void>(s.BerechneKaderRolle(team));
                static_cast<void>(s.IstUeberragend(team, 0.0f));
                static_cast<void>(s.BewerteTeam(team));
                static_cast<void>(s.BewerteKader(team->GetId()));
            }
        });
        verschoben += oben != ungesehen;
        EXPECT_EQ(gesehen, ungesehen) << "team " << team->GetId();
    }
    EXPECT_GT(verschoben, 0) << "the place of last season moved an offset";
}

// A human manager who asks whether his players will talk about their contracts, or whether they may negotiate,
// before the game has read his team's class of the new season, keeps no class: the class and offset that the game
// fixes on its first reading are those of the team then, no longer the holder of the Champions League.
TEST(WeltTeams, AskingWhetherPlayersWillTalkAboutTheirContractsKeepsNoClassForTheSeason) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ASSERT_NE(w.profis, nullptr);
    CTeam& team = *Finde<CTeam>(w.profis->GetId());
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    ASSERT_NE(championsLeague, nullptr);
    const int titelverteidiger = championsLeague->GetTitelverteidiger();
    const auto offsetAmSaisonbeginn = [&](const std::function<void()>& frage) {
        championsLeague->SetTitelverteidiger(team.GetId());
        team.Jahresbeginn(false);
        frage();
        championsLeague->SetTitelverteidiger(titelverteidiger);
        team.Teamklasse();
        return team.GetTeamklassenoffset();
    };
    const float ungefragt = offsetAmSaisonbeginn([] {});
    ASSERT_NE(ungefragt, offsetAmSaisonbeginn([&] { team.Teamklasse(); })) << "the title moves the offset";
    using SFrage = std::pair<const char*, std::function<void(ISpieler&)>>;
    for (const SFrage& frage : std::initializer_list<SFrage>{
             {"contract talks",
              [&team](ISpieler& s) { static_cast<void>(s.PruefeVerlaengerungsgespraech(team.GetId())); }},
             {"negotiation", [](ISpieler& s) { static_cast<void>(s.KannVerhandeln()); }}}) {
        const float gefragt = offsetAmSaisonbeginn([&] {
            for (CSpieler* spieler : team.Spieler()) frage.second(*spieler);
        });
        EXPECT_EQ(gefragt, ungefragt) << frage.first;
    }
    team.Jahresbeginn(false);
}

// A change of captain for misconduct raises the board's confidence and the team's discipline, one for a new start
// the discipline, as a measure of the manager's: once a week. Swapped back within the week, the captain gains neither
// of them anything; the rest of the change (the captains' motivation, the old one's form) stays as it is.
TEST(WeltTeams, AChangeOfCaptainForMisconductOrANewStartGainsOnceAWeek) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ASSERT_NE(w.profis, nullptr);
    CTeam& team = *Finde<CTeam>(w.profis->GetId());
    CVerein& verein = *team.GetVereinObjekt();
    // Two of his players who take the office without costing discipline.
    std::vector<const CSpieler*> kandidaten;
    for (const CSpieler* spieler : team.Spieler())
        if (!spieler->HatEigenschaft(Eigenschaft::Skandalnudel) && spieler->GetAlter() >= 23 &&
            spieler->GetAktuelleStaerke() + 2.0 >= team.GetKaderstaerke() * static_cast<double>(1.0f / 18.0f) &&
            spieler->GetId() != team.GetKapitaenId())
            kandidaten.push_back(spieler);
    ASSERT_GE(kandidaten.size(), 2u);
    struct SFall {
        const char* was;
        int spieler;
        KapitaenswechselGrund grund;
        int tageSpaeter;
        int vertrauen, disziplin;
    };
    using enum KapitaenswechselGrund;
    const int a = kandidaten[0]->GetId(), b = kandidaten[1]->GetId();
    for (const SFall& fall : std::initializer_list<SFall>{
             {"for misconduct", a, Fehlverhalten, 0, 2, 2},
             {"back again for misconduct", b, Fehlverhalten, 0, 0, 0},
             {"back again for a new start", a, Neuanfang, 0, 0, 0},
             {"for a form crisis", b, Formschwaeche, 0, 0, 0},
             {"a week later for a new start", a, Neuanfang, 7, 0, 2},
             {"the same week for misconduct", b, Fehlverhalten, 0, 0, 0},
             {"a week later for misconduct", a, Fehlverhalten, 7, 2, 2},
         }) {
        SCOPED_TRACE(fall.was);
        if (fall.tageSpaeter > 0) w.welt.Spiele(fall.tageSpaeter);
        verein.SetVorstandsvertrauen(50);
        team.SetDisziplin(6);
        SendeAnTeam(*w.profis, TeamBefehl::WechsleKapitaen, SWertepaarBefehl{fall.spieler, Zahl(fall.grund)});
        ASSERT_EQ(team.GetKapitaenId(), fall.spieler);
        EXPECT_EQ(verein.GetVorstandsvertrauen(), 50 + fall.vertrauen);
        EXPECT_EQ(team.GetDisziplin(), 6 + fall.disziplin);
    }
}

// The captain never sits on the team council: whichever command names him, a member who becomes captain leaves his
// seat, and the council elects a successor to it.
TEST(WeltTeams, ACouncilMemberWhoBecomesCaptainLeavesHisSeatToASuccessor) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    ASSERT_NE(w.profis, nullptr);
    CTeam& team = *Finde<CTeam>(w.profis->GetId());
    const auto rat = [&team] {
        std::array<int, 3> sitze{};
        for (std::uint8_t sitz = 0; sitz < sitze.size(); ++sitz) sitze[sitz] = team.GetMannschaftsratId(sitz);
        return sitze;
    };
    struct SFall {
        const char* was;
        std::function<void(int mitglied)> ernenne;
        bool nenntMitglied; // the command names the member; otherwise the team chooses its captain
    };
    using enum KapitaenswechselGrund;
    const std::initializer_list<SFall> faelle{
        {"a change of captain for a new start",
         [&](int mitglied) {
             SendeAnTeam(*w.profis, TeamBefehl::WechsleKapitaen, SWertepaarBefehl{mitglied, Zahl(Neuanfang)});
         },
         true},
        {"a change of captain for misconduct",
         [&](int mitglied) {
             SendeAnTeam(*w.profis, TeamBefehl::WechsleKapitaen, SWertepaarBefehl{mitglied, Zahl(Fehlverhalten)});
         },
         true},
        {"a captain named", [&](int mitglied) { SendeAnTeam(*w.profis, TeamBefehl::SetzeKapitaen, mitglied); }, true},
        {"a new captain demanded", [&](int) { SendeAnTeam(*w.profis, TeamBefehl::BestimmeKapitaen, std::int32_t{0}); },
         false},
        {"a new captain chosen for a form crisis",
         [&](int) { SendeAnTeam(*w.profis, TeamBefehl::BestimmeKapitaenMitGrund, Zahl(Formschwaeche)); }, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        team.WaehleMannschaftsrat(-1);
        const std::array<int, 3> vorher = rat();
        ASSERT_TRUE(std::ranges::none_of(vorher, [](int id) { return id == -1; }));
        ASSERT_EQ(team.GetRatsplatz(team.GetKapitaenId()), -1);
        fall.ernenne(vorher[1]);
        const int kapitaen = team.GetKapitaenId();
        ASSERT_NE(kapitaen, -1);
        if (fall.nenntMitglied) {
            EXPECT_EQ(kapitaen, vorher[1]);
        }
        const std::array<int, 3> nachher = rat();
        EXPECT_EQ(team.GetRatsplatz(kapitaen), -1);
        EXPECT_TRUE(std::ranges::none_of(nachher, [](int id) { return id == -1; }));
        // Only the new captain's seat changes hands.
        for (std::size_t sitz = 0; sitz < vorher.size(); ++sitz) {
            if (vorher[sitz] != kapitaen) {
                EXPECT_EQ(nachher[sitz], vorher[sitz]) << sitz;
            }
        }
    }
}

// A board that sets a manager's first team the goal of cutting its debts asks for its cash plus a sum by the
// division: a debt beyond what 32 bits hold asks for the lowest amount they hold, the nearest to the real target,
// where the target wrapped to a sum far above nothing and the goal could not be met by paying the debts.
TEST(WeltTeams, ABoardsDebtTargetBeyondThirtyTwoBitsIsTheNearestItCanHold) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    // A manager of his own: the tests before may have taken the club from the suite's.
    IVerein* const verein = w.welt.BesterVerein(0, CTestwelt::Wahl::Renommee);
    ASSERT_NE(verein, nullptr);
    ASSERT_NE(w.welt.NeuerManager(*verein, u"Vorstand"), -1);
    CTeam& team = *Finde<CTeam>(verein->GetProfis()->GetId());
    CVereinskapital* finanzen = GetFinanzen(team.GetVereinObjekt());
    ASSERT_NE(finanzen, nullptr);
    const std::int64_t d = 5 - team.GetLigaObjekt()->GetSpielklasse();
    const std::int64_t vermoegen = finanzen->GetVermoegen();
    const bool ersteSaison = GetLogik()->IstErsteSaison();
    GetLogik()->SetErsteSaison(false);
    for (const std::int64_t schulden : {std::int64_t{-1'000'000'000}, std::int64_t{-3'000'000'000}}) {
        SCOPED_TRACE(schulden);
        finanzen->SetVermoegen(schulden);
        // Each attempt of the board's draw takes this goal by a chance of one in four; the pause after a goal runs
        // down at the starts of three years.
        for (int versuch = 0; versuch < 20 && team.GetVorstandsziel() != VorstandszielTyp::Schuldenabbau; ++versuch) {
            while (team.GetByte136() > 0) team.Jahresbeginn(false);
            team.SetzeVorstandsziel();
        }
        ASSERT_EQ(team.GetVorstandsziel(), VorstandszielTyp::Schuldenabbau);
        EXPECT_EQ(team.GetZielwert(),
                  std::max<std::int64_t>(schulden + d * d * 150000, std::numeric_limits<std::int32_t>::min()));
        // The next goal is another.
        while (team.GetByte136() > 0) team.Jahresbeginn(false);
        team.SetzeVorstandsziel();
    }
    finanzen->SetVermoegen(vermoegen);
    GetLogik()->SetErsteSaison(ersteSaison);
}

// A board asks a manager's first team to save when, among more, last season's league attendance per matchday stays
// below 85 % of the stadium's places. The attendance is a count of 32 bits that a savegame may bring at any value: one
// past what an int holds is a great attendance, not one below none.
TEST(WeltTeams, ABoardAsksForSavingsOnlyWhereLastSeasonsAttendanceLeftThePlacesEmpty) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    IVerein* const verein = w.welt.BesterVerein(0, CTestwelt::Wahl::Renommee);
    ASSERT_NE(verein, nullptr);
    const std::int32_t userId = w.welt.NeuerManager(*verein, u"Sparsam");
    ASSERT_NE(userId, -1);
    CTeam& team = *Finde<CTeam>(verein->GetProfis()->GetId());
    CVereinskapital* finanzen = GetFinanzen(team.GetVereinObjekt());
    CStadion* stadion = Konkret(team.GetVereinObjekt()->GetStadionObjekt());
    auto* statistik = FindeStatistik<CStatistikUserEwig>(userId);
    ASSERT_TRUE(finanzen && stadion && statistik);
    const CLiga& liga = *team.GetLigaObjekt();

    // Savings fit the club but for the attendance: cash between ten and thirty million, a stadium of sections twenty
    // years old, income well above the expenses in the forecast.
    const std::int64_t vermoegen = finanzen->GetVermoegen();
    const bool ersteSaison = GetLogik()->IstErsteSaison();
    const int ligaVorsaison = team.GetLigaIdVorsaison();
    std::array<SStadionBlock, STADION_BLOECKE> bloecke{};
    for (int block = 0; block < STADION_BLOECKE; ++block) bloecke[block] = stadion->GetBlock(block);
    GetLogik()->SetErsteSaison(false);
    finanzen->SetVermoegen(20'000'000);
    constexpr std::int64_t kErtrag = 200'000'000, kAufwand = 100'000'000;
    finanzen->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, kErtrag);
    finanzen->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, kAufwand);
    for (int block = 0; block < STADION_BLOECKE; ++block)
        for (std::uint8_t& alter : stadion->GetBlock(block).m_au8Alter) alter = 20;
    ASSERT_EQ(stadion->GetZustand(), 2);
    team.SetLigaIdVorsaison(liga.GetId());
    // A league without matchdays on record divides by one.
    const std::int64_t plaetze = stadion->GetKapazitaet(true), spieltage = std::max(liga.GetAnzahlSpieltage(false), 1);
    ASSERT_GT(plaetze, 0);

    const auto mitZuschauern = [&](std::uint32_t zuschauer) {
        Bytes bytes = Gespeichert(*statistik);
        // After the tag: the season's home attendance, its league attendance, then last season's.
        for (int i = 0; i < 4; ++i) bytes[38 + i] = static_cast<std::uint8_t>(zuschauer >> (8 * i));
        CLesestrom strom(bytes);
        CStatistik::LiesVorspann(&strom);
        statistik->Load(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(statistik->GetLigaZuschauerVorsaison(), zuschauer);
    };
    const auto sparenGefordert = [&] {
        for (int versuch = 0; versuch < 20; ++versuch) {
            while (team.GetByte136() > 0) team.Jahresbeginn(false);
            team.SetzeVorstandsziel();
            if (team.GetVorstandsziel() == VorstandszielTyp::Ruecklagen) return true;
        }
        return false;
    };
    // The goal that was set last is not set again at once: the case that asks for savings comes last.
    const struct {
        std::uint32_t zuschauer;
        bool sparen;
    } faelle[] = {
        {static_cast<std::uint32_t>(plaetze * spieltage), false},
        {0x80000000u, false},
        {0xFFFFFFFFu, false},
        {static_cast<std::uint32_t>(plaetze * spieltage * 8 / 10), true},
    };
    for (const auto& fall : faelle) {
        mitZuschauern(fall.zuschauer);
        EXPECT_EQ(sparenGefordert(), fall.sparen) << fall.zuschauer;
    }
    // A forecast of income and no expenses covers them more than enough; one of neither covers nothing.
    const std::int64_t ausgaben = finanzen->GetAusgaben(FinanzbuchTyp::FB_PROGNOSE);
    const std::int64_t einnahmen = finanzen->GetEinnahmen(FinanzbuchTyp::FB_PROGNOSE);
    const auto bucheAb = [&](GFTKategorie kategorie, std::int64_t betrag) {
        finanzen->AddiereBuchbetrag(FinanzbuchTyp::FB_PROGNOSE, kategorie, -1, -betrag);
    };
    bucheAb(GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, ausgaben);
    ASSERT_EQ(finanzen->GetAusgaben(FinanzbuchTyp::FB_PROGNOSE), 0);
    EXPECT_TRUE(sparenGefordert()) << "income without expenses";
    bucheAb(GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, einnahmen);
    ASSERT_EQ(finanzen->GetEinnahmen(FinanzbuchTyp::FB_PROGNOSE), 0);
    EXPECT_FALSE(sparenGefordert()) << "neither income nor expenses";
    bucheAb(GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -ausgaben);
    bucheAb(GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -einnahmen);

    finanzen->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, -kErtrag);
    finanzen->Buche(FinanzbuchTyp::FB_PROGNOSE, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, -kAufwand);
    finanzen->SetVermoegen(vermoegen);
    for (int block = 0; block < STADION_BLOECKE; ++block) stadion->GetBlock(block) = bloecke[block];
    team.SetLigaIdVorsaison(ligaVorsaison);
    mitZuschauern(0);
    GetLogik()->SetErsteSaison(ersteSaison);
}

// The board's season goal: the place halfway between the team's strength rank and its last place, one better, read
// against the league's international, promotion and relegation places. German leagues: the first of 18 teams with 5
// international and 3 relegation places, the second of 18 with 3 promotion and 4 relegation places.
TEST(WeltTeams, ASeasonGoalLiesBetweenTheStrengthRankAndLastSeasonsPlace) {
    SWelt& w = SWelt::Get();
    ASSERT_TRUE(w.welt.bereit);
    CLiga* ligen[2] = {};
    for (CLiga* liga : CLand::GetLandByTyp(kDeutschland)->GetLigen())
        if (liga->GetStufe() <= 1 && !ligen[liga->GetStufe()]) ligen[liga->GetStufe()] = liga;
    ASSERT_TRUE(ligen[0] && ligen[1]);
    for (const CLiga* liga : ligen) ASSERT_EQ(liga->GetAnzahlTeams(), 18);
    ASSERT_EQ(ligen[0]->GetInternationalePlaetze(), 5);
    ASSERT_EQ(ligen[0]->GetAnzahlAbstiegsplaetze(), 3);
    ASSERT_EQ(ligen[1]->GetAnzahlAufstiegsplaetze(), 3);
    ASSERT_EQ(ligen[1]->GetAnzahlAbstiegsplaetze(), 4);
    // The strongest team of a league, strength rank 1.
    const auto staerkstes = [](const CLiga& liga) -> CTeam& {
        std::vector<CTeam*> teams;
        liga.GetTeams(teams);
        return **std::find_if(teams.begin(), teams.end(), [&](const CTeam* team) {
            return liga.Platzierung(team->GetId(), TabellenAnsicht::Kaderstaerke) == 0;
        });
    };
    const bool ersteSaison = GetLogik()->IstErsteSaison();
    GetLogik()->SetErsteSaison(false);

    using enum SaisonzielTyp;
    struct SFall {
        int stufe;  ///< Of the team's league; the team is its strongest, strength rank 1.
        int vorher; ///< The level of last season's league, -1 for none.
        int platz;  ///< Last season's place, from 0.
        SaisonzielTyp ziel;
        int zielplatz; ///< 0: the expected place stays.
    };
    const SFall faelle[] = {
        {0, 0, 1, Meisterschaft, 0}, // (1 + 1) / 2 - 1 = 0, raised to 1
        {0, 0, 5, InternationalerPlatz, 2},
        {0, 0, 11, InternationalerPlatz, 5},
        {0, 0, 13, Spitzengruppe, 6},
        {0, 0, 15, Spitzengruppe, 7},
        {0, 0, 17, ObereHaelfte, 8},
        {0, 0, 19, ObereHaelfte, 9},
        {0, 0, 21, GesichertesMittelfeld, 10},
        {0, 0, 27, GesichertesMittelfeld, 13},
        {0, 0, 29, Klassenerhalt, 14},
        {0, 0, 60, Klassenerhalt, 18},
        {1, 1, 7, Aufstieg, 3},
        {1, 1, 9, Spitzengruppe, 4},
        {1, 1, 13, ObereHaelfte, 6},
        {1, 1, 15, ObereHaelfte, 7},
        {1, 1, 17, GesichertesMittelfeld, 8},
        {1, 1, 25, GesichertesMittelfeld, 12},
        {1, 1, 27, Klassenerhalt, 13},
        // Promoted: last season counts as the last place, (1 + 18) / 2 - 1 = 8, and the goal is kept from the top.
        {0, 1, 0, GesichertesMittelfeld, 8},
        // Relegated: last season counts as the first place, and a promotion is one straight back.
        {1, 0, 17, Wiederaufstieg, 1},
        // Without a last season the strength rank counts twice.
        {0, -1, 17, Meisterschaft, 0},
        {1, -1, 17, Aufstieg, 1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.stufe << " after " << fall.vorher << ", place " << fall.platz);
        const CLiga& liga = *ligen[fall.stufe];
        CTeam& team = staerkstes(liga);
        ASSERT_NE(liga.PruefeAbstieg(team.GetId()), PlatzStatus::Sicher);
        const int ligaVorsaison = team.GetLigaIdVorsaison();
        const std::uint8_t platzVorsaison = team.GetPlatzVorsaison();
        const SaisonzielTyp ziel = team.GetSaisonziel();
        const SaisonzielTyp referenzziel = team.GetReferenzziel();
        team.SetLigaIdVorsaison(fall.vorher == -1 ? -1 : ligen[fall.vorher]->GetId());
        team.SetPlatzVorsaison(static_cast<std::uint8_t>(fall.platz));
        team.SetSaisonzielBits(ObereHaelfte);
        const std::uint8_t zielplatz = team.GetZielplatz();
        team.BerechneSaisonziel();
        EXPECT_EQ(team.GetSaisonziel(), fall.ziel);
        if (fall.zielplatz == 0) {
            EXPECT_EQ(team.GetZielplatz(), zielplatz);
        } else {
            EXPECT_EQ(team.GetZielplatz(), fall.zielplatz);
            EXPECT_EQ(team.GetZielplatzVorher(), zielplatz);
        }
        // The reference goal is beaten by a more ambitious fresh goal; the stored goal stays.
        team.SetSaisonzielBits(ObereHaelfte);
        for (const SaisonzielTyp referenz : {Keines, ObereHaelfte}) {
            team.SetReferenzziel(Zahl(referenz));
            EXPECT_EQ(team.UebertrifftReferenzziel(), fall.ziel < referenz);
            EXPECT_EQ(team.GetSaisonziel(), ObereHaelfte);
        }
        team.SetLigaIdVorsaison(ligaVorsaison);
        team.SetPlatzVorsaison(platzVorsaison);
        team.SetSaisonzielBits(ziel);
        team.SetReferenzziel(Zahl(referenzziel));
    }
    // In the first season the strength rank counts twice, whatever last season was.
    GetLogik()->SetErsteSaison(true);
    CTeam& erster = staerkstes(*ligen[0]);
    ASSERT_NE(erster.GetLigaIdVorsaison(), -1);
    const std::uint8_t platzVorsaison = erster.GetPlatzVorsaison();
    erster.SetPlatzVorsaison(40);
    erster.BerechneSaisonziel();
    EXPECT_EQ(erster.GetSaisonziel(), Meisterschaft);
    erster.SetPlatzVorsaison(platzVorsaison);
    GetLogik()->SetErsteSaison(ersteSaison);
}
