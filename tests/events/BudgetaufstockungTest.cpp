#include "clubs/Fans.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/StadionEreignisse.h"
#include "events/TrainingsEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Random.h"
#include "game/EreignisVerwaltung.h"
#include "game/SignalVerbindungen.h"
#include "game/Termine.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/System.h"
#include "scripting/PythonBasis.h"
#include "scripting/PythonHandler.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "training/Wochentrainingsplan.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using enum BudgetTyp;

/// A manager's club in the third division, whose books have planned the season before the club is listed.
struct BudgetaufstockungTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2007, 10, 2, 0));
        team = CTeam::Aus(verein->ErzeugeKader(KaderTyp::Profis));
        team->SetTeamTyp(TeamTyp::UserProfis);
        SDBLiga dritte;
        dritte.m_u8Stufe = 2;
        CLiga* const liga = CLiga::Create();
        liga->InitAusDatenbank(dritte);
        liga->AddTeam(team);
        finanzen = &teile->GetFinanzen();
        finanzen->InitSaison();
    }
    void TearDown() override {
        NSpielkern_dll::CBoerse::ClearAlle();
        Verwaltung<CPokal>().Clear();
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    CTeam* team = nullptr;
    CVereinskapital* finanzen = nullptr;
};

} // namespace

// The budgets follow the club's means as they are once it is listed, not as the books found them at the season's
// start: the youth budget doubles up to a million for each level of the club, shared by its division's number.
TEST_F(BudgetaufstockungTest, AFlotationRaisesTheBudgetsByTheLevelThatTheListingGivesTheClub) {
    ASSERT_NE(NSpielkern_dll::CBoerse::Boersengang(verein->GetId()), nullptr);
    const std::int64_t stufe = verein->GetFinanzStufe();
    ASSERT_GT(stufe, finanzen->GetFinanzStufe()) << "the listing must raise the club's level for this test";

    finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
    finanzen->SetBudget(BUDGET_TRANSFER, 300'000);
    finanzen->SetBudget(BUDGET_ANGESTELLTE, 100'000);
    finanzen->SetBudget(BUDGET_JUGEND, 2'000'000);
    finanzen->SetBudget(BUDGET_BAU, 1'000'000);
    finanzen->SetBudget(BUDGET_PR, 100'000);
    CEreignis* const ereignis =
        user->FindeEigenesEreignis(user->Plane<CEreignisBoersengangBudgetaufstockung>(Heute(), verein->GetId()));
    ASSERT_NE(ereignis, nullptr);
    EXPECT_FALSE(ereignis->Execute());

    EXPECT_EQ(finanzen->GetBudget(BUDGET_JUGEND), stufe * 1'000'000 / 3);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'200'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_ANGESTELLTE), 120'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_BAU), 1'090'000);
    EXPECT_EQ(finanzen->GetBudget(BUDGET_PR), 112'000);
    // Without players there is nobody whose value the transfer budget could follow.
    EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), 300'000);
}

// The raise rewards the first sale of a manager's own club, which queues it with him: the same event sitting in the
// main queue, in another manager's queue or in none raises no budget and tells nobody.
TEST_F(BudgetaufstockungTest, AFlotationRaisesOnlyTheBudgetsOfTheClubOfTheManagerWhoseEventItIs) {
    ASSERT_NE(NSpielkern_dll::CBoerse::Boersengang(verein->GetId()), nullptr);
    CUser* const anderer = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(anderer->GetId());
    const auto inDerSchlange = [&](CUser* besitzer) -> CEreignis* {
        const auto id = verein->GetId();
        return besitzer
                   ? besitzer->FindeEigenesEreignis(besitzer->Plane<CEreignisBoersengangBudgetaufstockung>(Heute(), id))
                   : GetLogik()->GetEreignisse().FindeMitSerial(
                         PlaneEreignis<CEreignisBoersengangBudgetaufstockung>(Heute(), id));
    };
    CEreignisBoersengangBudgetaufstockung frei(Heute(), verein->GetId());
    const struct {
        const char* name;
        CEreignis* ereignis;
        std::int64_t gehalt;
    } faelle[] = {
        {"the main queue", inDerSchlange(nullptr), 1'000'000},
        {"another manager's queue", inDerSchlange(anderer), 1'000'000},
        {"no queue", &frei, 1'000'000},
        {"its manager's queue", inDerSchlange(user), 1'200'000},
    };
    for (const auto& fall : faelle) {
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        ASSERT_NE(fall.ereignis, nullptr) << fall.name;
        EXPECT_FALSE(fall.ereignis->Execute()) << fall.name;
        EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), fall.gehalt) << fall.name;
    }
    GetLogik()->GetEreignisse().EntferneEreignis(faelle[0].ereignis);
    EntferneUserId(anderer->GetId());
}

// The board offers a club on a promotion place bigger budgets for the promotion target: the salary budget up by 5 per
// cent, the transfer budget by 60 per cent of its best player's value, both to three significant digits. A yes takes
// the offer as the board made it, whatever figures the answer carries.
TEST_F(BudgetaufstockungTest, AYesToThePromotionBudgetTakesTheBoardsOfferNotTheAnswersFigures) {
    finanzen->SetBudget(BUDGET_GEHALT, 1'234'567);
    finanzen->SetBudget(BUDGET_TRANSFER, 300'000);
    CEreignis* const frage = user->FindeEigenesEreignis(
        user->Plane<CEreignisBudgetaenderung>(Heute(), userId, BudgetAnlass::AufstiegMoeglich));
    ASSERT_NE(frage, nullptr);
    ASSERT_TRUE(frage->Execute());

    SBudgetaenderung ja;
    ja.merkmale = SBudgetaenderung::kFrage | SBudgetaenderung::kJa;
    ja.gehaltNachher = 900'000'000'000;
    ja.transferNachher = 900'000'000'000;
    frage->VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
    EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'300'000) << "1,234,567 x 1.05 = 1,296,295";
    EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), 300'000) << "a squad without players adds nothing";
    EXPECT_EQ(team->GetSaisonziel(), SaisonzielTyp::Aufstieg);
}

namespace {

/// A competition whose round the test sets.
struct CRundenPokal : CPokal {
    using CPokal::CPokal;
    using CPokal::m_u8AktuelleRunde;
};

} // namespace

// The board's raise for a club that plays on in the Champions League adds the square of the finance level times
// 750,000 to the transfer budget: in full, for any level that a savegame's finance record holds, never wrapped round
// to another amount.
TEST_F(BudgetaufstockungTest, TheChampionsLeagueRaiseAddsTheSquareOfTheLoadedFinanceLevelInFull) {
    auto* pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CRundenPokal>(PokalTyp::ChampionsLeague));
    pokal->m_u8AktuelleRunde = 3;
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), pokal);

    // The finance level is the byte before the six budgets, the first of which the test marks.
    finanzen->SetBudget(BUDGET_GEHALT, 0x0011223344556677);
    const Bytes bytes = Gespeichert(*finanzen);
    const std::uint8_t marke[] = {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00};
    const auto budgets = std::ranges::search(bytes, marke).begin() - bytes.begin();
    ASSERT_GT(budgets, 0);
    for (const std::int64_t stufe : {5, 60, 255}) {
        SCOPED_TRACE(stufe);
        Bytes geaendert = bytes;
        geaendert[static_cast<std::size_t>(budgets - 1)] = static_cast<std::uint8_t>(stufe);
        CLesestrom strom(geaendert);
        finanzen->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(finanzen->GetFinanzStufe(), stufe);
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        finanzen->SetBudget(BUDGET_TRANSFER, 300'000);

        CEreignis* const ereignis = user->FindeEigenesEreignis(
            user->Plane<CEreignisBudgetaenderung>(Heute(), userId, BudgetAnlass::CLTeilnahme));
        ASSERT_NE(ereignis, nullptr);
        EXPECT_FALSE(ereignis->Execute());
        user->m_Ereignisse.EntferneEreignis(ereignis);
        EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), 1'080'000);
        EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER), RundeBetragSignifikant(300'000 + stufe * stufe * 750'000));
    }
}

// The qualification's end reviews the budget of a club that has come through it the day after its last round, before
// the league's groups have begun: the three rounds that the raise waits for are the qualification's. Before them the
// review ends without a change.
TEST_F(BudgetaufstockungTest, TheChampionsLeagueRaiseFollowsTheQualificationBeforeTheGroupsBegin) {
    auto* const liga = Verwaltung<CPokal>().AddNew(std::make_unique<CRundenPokal>(PokalTyp::ChampionsLeague));
    auto* const quali = Verwaltung<CPokal>().AddNew(std::make_unique<CRundenPokal>(PokalTyp::CLQuali));
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), liga);
    ASSERT_EQ(CPokal::GetPokalByTyp(PokalTyp::CLQuali), quali);
    liga->m_u8AktuelleRunde = 0;
    const std::int64_t f = finanzen->GetFinanzStufe();
    for (const auto& [runden, erhoeht] : {std::pair(2, false), std::pair(3, true)}) {
        SCOPED_TRACE(runden);
        quali->m_u8AktuelleRunde = static_cast<std::uint8_t>(runden);
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        finanzen->SetBudget(BUDGET_TRANSFER, 300'000);
        CEreignis* const ereignis = user->FindeEigenesEreignis(
            user->Plane<CEreignisBudgetaenderung>(Heute(), userId, BudgetAnlass::CLTeilnahme));
        ASSERT_NE(ereignis, nullptr);
        EXPECT_FALSE(ereignis->Execute());
        user->m_Ereignisse.EntferneEreignis(ereignis);
        EXPECT_EQ(finanzen->GetBudget(BUDGET_GEHALT), erhoeht ? 1'080'000 : 1'000'000);
        EXPECT_EQ(finanzen->GetBudget(BUDGET_TRANSFER),
                  erhoeht ? RundeBetragSignifikant(300'000 + f * f * 750'000) : 300'000);
    }
}

// An event that acts for a manager acts only as the game queues it: in his own queue, for his club, his team, his
// player, his sponsor and his staff member on a course. Each case runs once as the game queues it, which acts, and once
// as a savegame or a peer may bring it, which changes nothing.
TEST_F(BudgetaufstockungTest, AnEventActsOnlyForTheManagerInWhoseQueueItSitsAndOnlyOnWhatIsHis) {
    CUser* const anderer = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    AddUserId(anderer->GetId());
    CVerein* const fremderVerein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    CTeam* const fremdesTeam = CTeam::Aus(fremderVerein->ErzeugeKader(KaderTyp::Profis));
    const auto inSchlange = [](CUser* besitzer, std::int32_t serial) { return besitzer->FindeEigenesEreignis(serial); };
    const auto laufe = [](CEreignis* ereignis) {
        EXPECT_NE(ereignis, nullptr);
        return ereignis && ereignis->Execute();
    };
    const auto gehalt = [&] { return finanzen->GetBudget(BUDGET_GEHALT); };
    // A good season's review raises the salary budget by 5 per cent.
    const auto pruefe = [&](CUser* besitzer) {
        finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
        laufe(besitzer ? inSchlange(besitzer, besitzer->Plane<CEreignisBudgetaenderung>(Heute(), userId,
                                                                                        BudgetAnlass::GuteSaison))
                       : GetLogik()->GetEreignisse().FindeMitSerial(
                             PlaneEreignis<CEreignisBudgetaenderung>(Heute(), userId, BudgetAnlass::GuteSaison)));
        return gehalt();
    };
    // The visit pleases the sponsor of the contract.
    const auto besuche = [&](CUser* besitzer, bool seinSponsor) {
        CWerbevertrag* const vertrag = CWerbevertrag::Create();
        vertrag->SetTeamId(team->GetId());
        vertrag->SetArt(WerbevertragArt::HAUPTSPONSOR);
        team->SetHauptsponsorVertrag(seinSponsor ? vertrag->GetId() : -1);
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisSponsorenTermin>(Heute(), userId, vertrag->GetId(),
                                                                             SponsorenterminArt::Besuch)));
        return vertrag->HatSaisonaktion();
    };
    // A staff member of no competence learns on any course; the course runs for 32 days and ends `rest` days on.
    const auto fortbildung = [&](bool aufKurs, int rest) {
        CAngestellte* const angestellter = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        if (aufKurs) angestellter->StarteFortbildung(Heute() + rest - 32, Heute() + rest);
        laufe(inSchlange(user, user->Plane<CEreignisAngestellteFortbildung>(Heute(), angestellter->GetId())));
        return angestellter->GetKompetenz() == 1;
    };
    // The bonus talk asks the manager, and waits for his answer.
    const auto praemien = [&](CUser* besitzer, CTeam* fuer) {
        return besitzer ? laufe(inSchlange(
                              besitzer, besitzer->Plane<CEreignisMannschaftspraemien>(Heute(), userId, fuer->GetId())))
                        : laufe(GetLogik()->GetEreignisse().FindeMitSerial(
                              PlaneEreignis<CEreignisMannschaftspraemien>(Heute(), userId, fuer->GetId())));
    };
    // The form talk lifts a player of form 62 by a third of what he lacks to 110; at psychology 20 it never fails.
    const auto gespraech = [&](CUser* besitzer, bool seinSpieler) {
        user->SetPsychologie(20);
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        if (seinSpieler) team->AddSpieler(spieler);
        spieler->SetForm(62);
        CEreignis* const ereignis = inSchlange(
            besitzer, besitzer->Plane<CEreignisEinzelgespraechMitSpieler>(Heute(), userId, spieler->GetId()));
        laufe(ereignis);
        if (ereignis) ereignis->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint32_t{1}));
        return spieler->GetForm() == 78;
    };

    // He passes his exam with five right answers, which earns him two merit points.
    const auto pruefung = [&](CUser* besitzer) {
        const std::int32_t vorher = user->m_iVerdienstpunkte;
        CEreignis* const ereignis =
            inSchlange(besitzer, besitzer->Plane<CEreignisTrainerpruefung>(Heute(), userId, std::uint32_t{0}));
        laufe(ereignis);
        if (ereignis) ereignis->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint32_t{5}));
        laufe(ereignis);
        return user->m_iVerdienstpunkte - vorher;
    };
    // The end of his course marks it over, whatever he has learnt.
    const auto kursende = [&](CUser* besitzer) {
        user->m_iFortbildungsart = 1;
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisUserFortbildungEnde>(Heute(), userId)));
        return user->m_iFortbildungsart == 0;
    };

    // An outing of the team is held, and counted among the club's events of the season.
    const auto ausflug = [&](CUser* besitzer) {
        const std::int32_t vorher = teile->GetVeranstaltungszaehler(0);
        laufe(inSchlange(besitzer,
                         besitzer->Plane<CEreignisVeranstaltungen>(Heute(), TerminArt::ErsteVeranstaltung, userId)));
        return teile->GetVeranstaltungszaehler(0) - vorher;
    };
    // He signs autographs, and is seen in public.
    const auto autogramme = [&](CUser* besitzer) {
        user->m_u8Privatstatus = 0;
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisAutogrammstunde>(Heute(), userId)));
        return user->GetPrivatstatus();
    };

    // The image is recomputed to one of the rules that hold, never a value no rule has.
    const auto image = [&](CUser* besitzer) {
        teile->SetImagewert(1000);
        laufe(besitzer ? inSchlange(besitzer, besitzer->Plane<CEreignisImageBestimmen>(Heute(), verein->GetId()))
                       : GetLogik()->GetEreignisse().FindeMitSerial(
                             PlaneEreignis<CEreignisImageBestimmen>(Heute(), verein->GetId())));
        return teile->GetImagewert();
    };
    // He meets the fan clubs.
    const auto fanclubs = [&](CUser* besitzer) {
        const std::int32_t aktion = 0;
        if (!verein->GetFans()) verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
        const IFans* const fans = verein->GetFans();
        EXPECT_NE(fans, nullptr);
        if (!fans) return false;
        // A day on, so that each meeting is one of its own day.
        GetLogik()->SetDatum(Heute() + 1);
        const std::uint32_t vorher = fans->GetLetztesFanclubtreffen();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisFanClubTreffen>(Heute(), verein->GetId())));
        return fans->GetLetztesFanclubtreffen() != vorher;
    };
    // A tender opens with one of his own merchandise agencies, or with one of his country.
    const auto ausschreibungen = [&]<class Ereignis>(CUser* besitzer, std::type_identity<Ereignis>) {
        CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp::GER, userId);
        laufe(inSchlange(besitzer, besitzer->Plane<Ereignis>(Heute(), Zahl(FanartikelKategorie::Haushalt), userId)));
        std::int64_t offen = 0;
        for (const AgenturBereich bereich :
             {AgenturBereich::User, AgenturBereich::National, AgenturBereich::International})
            offen += CAusschreibung::Zaehle(FanartikelKategorie::Haushalt, bereich, userId);
        CAusschreibung::ClearAll();
        CFanartikelagentur::ClearAll();
        return offen;
    };
    constexpr std::type_identity<CEreignisAusschreibungStart> kStart;
    constexpr std::type_identity<CEreignisAusschreibung> kLaufend;
    // The start of the season's tenders plans their run in his queue.
    const auto tenderlauf = [&](CUser* besitzer) {
        CEreignis* const start = inSchlange(besitzer, besitzer->Plane<CEreignisAusschreibungStart>(
                                                          Heute(), Zahl(FanartikelKategorie::Haushalt), userId));
        EXPECT_NE(start, nullptr);
        if (start) start->GetFolgeEreignis();
        const auto geplant =
            static_cast<std::int64_t>(user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::Ausschreibung).size());
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Ausschreibung);
        return geplant;
    };

    // The first training hour of a Monday marks the day untrained, and the team's rest session then marks it trained.
    const auto training = [&](CUser* besitzer) {
        if (!user->GetTermineObjekt()) user->m_iTermineId = CUser::ErzeugeTermine()->GetId();
        user->m_u8Kennwert1 = 7;
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisTraining>(CDatum(2007, 10, 8, 8), 1u, team->GetId())));
        return user->m_u8Kennwert1 != 7;
    };
    // The amateur coach puts his kind of session in two of the week's sessions.
    const auto amateurtraining = [&](CUser* besitzer) {
        CWochentrainingsplan plan;
        for (int tag = 0; tag < 7; ++tag)
            for (int einheit = 0; einheit < 3; ++einheit) plan.SetEinheit(einheit, tag, TrainingsTyp::Taktiktraining);
        CWochentrainingsplan& woche = team->SetTrainingsplanDerWoche(plan, Heute().GetKalenderwoche());
        laufe(inSchlange(besitzer,
                         besitzer->Plane<CEreignisAmateurtrainer>(Heute(), team->GetId(), TrainingsTyp::Pressing)));
        std::int64_t gesetzt = 0;
        for (int tag = 0; tag < 7; ++tag)
            for (int einheit = 0; einheit < 3; ++einheit)
                gesetzt += woche.GetEinheit(tag, einheit) == TrainingsTyp::Pressing;
        return gesetzt;
    };

    // The scout watches the player, and the club knows him as watched.
    const auto beobachtung = [&](CUser* besitzer, CVerein* scoutverein) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        CAngestellte* const scout = Verwaltung<CAngestellte>().AddNew(std::make_unique<CAngestellte>());
        scout->SetVereinId(scoutverein->GetId());
        scout->SetAufgabe(static_cast<Aufgabe>(Zahl(ScoutAuftrag::Spielerbeobachtung)));
        SSpielerAuftrag auftrag;
        auftrag.m_iSpielerId = spieler->GetId();
        auftrag.m_iScoutId = scout->GetId();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisScoutUser>(Heute(), ScoutAuftrag::Spielerbeobachtung,
                                                                       verein->GetId(), &auftrag, nullptr, nullptr)));
        return teile->GetGespeicherteKenntnisstufe(spieler->GetId());
    };

    // His coach's contract ends with the season: the pool is built for him, here of no club, and the clubs' offers
    // weighed. Set for the cases that need it, as a trainer would change what the others do.
    CTrainer* const trainer = static_cast<CTrainer*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>()));
    CTrainerVertrag* const trainervertrag = CTrainerVertrag::Create();
    trainervertrag->SetLaufzeit(1);
    trainer->SetVertragId(trainervertrag->GetId());
    const auto alsTrainer = [&](const std::function<std::int64_t()>& fall) {
        user->m_iTrainerId = trainer->GetId();
        const std::int64_t wert = fall();
        user->m_iTrainerId = -1;
        return wert;
    };
    const auto pool = [&](CUser* besitzer) {
        return alsTrainer([&] {
            user->m_aiAngebotspool.fill(4711);
            laufe(inSchlange(besitzer, besitzer->Plane<CEreignisVereinsangebotspoolErstellen>(
                                           Heute(), userId, AngebotsPhase::Halbzeit)));
            return std::int64_t{user->m_aiAngebotspool[0]};
        });
    };
    // A computer club of his division weighs its offer and puts it to him, as its record then holds.
    SDBLiga dritte;
    dritte.m_u8Stufe = 2;
    CLiga* const fremdeLiga = CLiga::Create();
    fremdeLiga->InitAusDatenbank(dritte);
    fremdeLiga->AddTeam(fremdesTeam);
    const auto angebot = [&](CUser* besitzer) {
        return alsTrainer([&] {
            CEreignis* const ereignis = inSchlange(
                besitzer, besitzer->Plane<CEreignisVereinsangebot>(Heute(), userId, fremdesTeam->GetId(), false));
            laufe(ereignis);
            // Asked and waiting are the last two flags of the record.
            const Bytes bytes = ereignis ? Gespeichert(*ereignis) : Bytes(2);
            return std::int64_t{bytes[bytes.size() - 2]};
        });
    };
    // His no to a club's offer that waits for his answer, as a savegame keeps it, bars the club from offering again.
    const auto angebotsantwort = [&](CUser* besitzer) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        const std::int32_t teamId = club->ErzeugeKader(KaderTyp::Profis)->GetId();
        CEreignisVereinsangebot vorlage(Heute(), userId, teamId, false);
        Bytes bytes = Gespeichert(vorlage);
        bytes[bytes.size() - 2] = bytes[bytes.size() - 1] = 1;
        CLesestrom strom(bytes);
        std::unique_ptr<CEreignis> geladen = CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::Vereinsangebot);
        EXPECT_TRUE(geladen && strom.Ok());
        if (!geladen) return std::int64_t{0};
        const std::int32_t serial = geladen->GetSerial();
        besitzer->AddEreignis(std::move(geladen));
        if (CEreignis* const ereignis = inSchlange(besitzer, serial))
            ereignis->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint8_t{0}));
        return std::int64_t{user->IstAngebotAusgeschlossen(teamId)};
    };
    // Talks with a club, and a talk on his own contract, lay a contract before him and wait for his answer.
    const auto vereinsgespraech = [&](CUser* besitzer) {
        return alsTrainer([&] {
            return std::int64_t{laufe(inSchlange(besitzer, besitzer->Plane<CEreignisVereinsVerhandlung>(
                                                               Heute(), userId, fremderVerein->GetId(), false)))};
        });
    };
    const auto vertragsgespraech = [&](CUser* besitzer) {
        return alsTrainer([&] {
            return std::int64_t{laufe(
                inSchlange(besitzer, besitzer->Plane<CEreignisTermin>(Heute(), TerminArt::Vertragsgespraech, userId)))};
        });
    };
    // A firm's offer for his first team's boards is put to him, and waits for his answer.
    const auto sponsorgespraech = [&](CUser* besitzer) {
        CWerbeangebot* const werbung =
            CWerbeangebot::ErstelleAngebot(team->GetId(), WerbevertragArt::BANDENWERBUNG, userId);
        EXPECT_NE(werbung, nullptr);
        if (!werbung) return std::int64_t{0};
        const bool fragt = laufe(inSchlange(
            besitzer, besitzer->Plane<CEreignis_Sponsorverhandlung>(Heute(), std::uint8_t{0}, werbung->GetId())));
        Verwaltung<CWerbeangebot>().Clear();
        return std::int64_t{fragt};
    };
    // The contact he arranged meets him, and he is shown the meeting.
    const auto kontakt = [&](CUser* besitzer) {
        return std::int64_t{laufe(inSchlange(besitzer, besitzer->Plane<CEreignisJohnDoe>(Heute(), userId)))};
    };
    // The agent he hired writes to him of the player he found.
    const auto vermittler = [&](CUser* besitzer) {
        const int vorher = user->GetAnzahlEMails();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisSpielerVermittler>(
                                       Heute(), userId, CSpieler::ErzeugeImRegister()->GetId(), 3)));
        return std::int64_t{user->GetAnzahlEMails() - vorher};
    };
    // His new stadium is finished: the club moves into it.
    const auto neubau = [&](CUser* besitzer) {
        CStadion* const alt = CStadion::Create();
        alt->SetVerein(verein->GetId());
        verein->SetStadionId(alt->GetId());
        const std::int32_t neu = CStadion::Create()->GetId();
        user->m_iNeuesStadionId = neu;
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisUserStadionneubauFertigstellung>(Heute(), userId)));
        user->m_iNeuesStadionId = -1;
        return std::int64_t{verein->GetStadionId() == neu};
    };
    // The player he released is paid his severance by the club.
    const auto abfindung = [&](CUser* besitzer) {
        const std::int64_t vorher = finanzen->GetKontostand();
        laufe(inSchlange(besitzer,
                         besitzer->Plane<CEreignisReaktionRausschmissSpieler>(Heute(), 77, 250'000u, verein->GetId())));
        return finanzen->GetKontostand() - vorher;
    };
    // A trial at his first team brings his club the trial's report.
    const auto probetraining = [&](CUser* besitzer) {
        const std::size_t vorher = teile->GetProbetrainingsberichte().size();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisProbetrainingComputer>(
                                       Heute(), userId, CSpieler::ErzeugeImRegister()->GetId(), team->GetId(), false)));
        return static_cast<std::int64_t>(teile->GetProbetrainingsberichte().size() - vorher);
    };
    // Another manager's invitation of one of his players is put to him.
    const auto einladung = [&](CUser* besitzer) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        team->AddSpieler(spieler);
        return std::int64_t{laufe(inSchlange(besitzer, besitzer->Plane<CEreignisEinladungProbetraining>(
                                                           Heute(), userId, anderer->GetId(), spieler->GetId())))};
    };
    // His weekly chain, in which computer clubs may ask for his players, goes on to the next week.
    const auto einladungskette = [&](CUser* besitzer) {
        CEreignis* const woche =
            inSchlange(besitzer, besitzer->Plane<CEreignisEinladungProbetraining>(Heute(), userId, -1, -1));
        EXPECT_NE(woche, nullptr);
        return std::int64_t{woche && woche->GetFolgeEreignis() != nullptr};
    };
    // A computer club's player whom he invites agrees to come: the club is asked next, in his queue.
    const auto spielerzusage = [&](CUser* besitzer) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        fremdesTeam->AddSpieler(spieler);
        laufe(inSchlange(
            besitzer, besitzer->Plane<CEreignisProbetrainingSpielerZustimmung>(Heute(), userId, spieler->GetId(), -1)));
        const auto gefragt = user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::ProbetrainingVereinZustimmung).size();
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::ProbetrainingVereinZustimmung);
        return static_cast<std::int64_t>(gefragt);
    };
    // The computer club lets its player go: the trial is booked, and he is away for it.
    const auto vereinszusage = [&](CUser* besitzer) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        fremdesTeam->AddSpieler(spieler);
        laufe(inSchlange(besitzer,
                         besitzer->Plane<CEreignisProbetrainingVereinZustimmung>(Heute(), userId, spieler->GetId())));
        const bool gebucht = spieler->PruefeAnwesenheit(Anwesenheit::Probetraining);
        // A club with a player at a trial lets no other go.
        spieler->LoescheAbwesenheit(Anwesenheit::Probetraining);
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::ProbetrainingComputer);
        return std::int64_t{gebucht};
    };
    // A camp that he booked for his first team, for the week from `ab` days on: its start on its first day takes stock
    // of the team and mails him, its end on its last day mails him and waits for his word, and his word closes it.
    const auto gebuchtesLager = [&](int ab) -> CTrainingslager* {
        CTrainingslager* const lager = CTrainingslager().Buchen(team->GetId(), Heute() + ab, Heute() + ab + 7);
        EXPECT_NE(lager, nullptr);
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Trainingslager);
        return lager;
    };
    const auto lagerbeginn = [&](CUser* besitzer, int ab) {
        CTrainingslager* const lager = gebuchtesLager(ab);
        if (!lager) return std::int64_t{0};
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisTrainingslager>(Heute(), lager->GetId(), false)));
        return std::int64_t{lager->GetMomentaufnahme() != nullptr};
    };
    const auto lagerbeginnMail = [&](CUser* besitzer) {
        CTrainingslager* const lager = gebuchtesLager(0);
        if (!lager) return std::int64_t{0};
        const int vorher = user->GetAnzahlEMails();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisTrainingslager>(Heute(), lager->GetId(), false)));
        return std::int64_t{user->GetAnzahlEMails() - vorher};
    };
    // The end runs `rest` days before the camp's last day; true when the camp is gone after his word.
    const auto lagerende = [&](CUser* besitzer, int rest) {
        const CTrainingslager* const lager = gebuchtesLager(0);
        if (!lager) return std::int64_t{0};
        const std::int32_t id = lager->GetId();
        const CDatum heute = Heute();
        GetLogik()->SetDatum(lager->GetEnde() - rest);
        CEreignis* const ende = inSchlange(besitzer, besitzer->Plane<CEreignisTrainingslager>(Heute(), id, true));
        laufe(ende);
        if (ende) ende->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint32_t{0}));
        GetLogik()->SetDatum(heute);
        return std::int64_t{Finde<CTrainingslager>(id) == nullptr};
    };
    // The end on the camp's last day: his mail and whether it waits for his word.
    const auto lagerendeMeldung = [&](CUser* besitzer) {
        const CTrainingslager* const lager = gebuchtesLager(0);
        if (!lager) return std::int64_t{0};
        const CDatum heute = Heute();
        GetLogik()->SetDatum(lager->GetEnde());
        const int vorher = user->GetAnzahlEMails();
        const bool wartet =
            laufe(inSchlange(besitzer, besitzer->Plane<CEreignisTrainingslager>(Heute(), lager->GetId(), true)));
        GetLogik()->SetDatum(heute);
        return std::int64_t{wartet} + user->GetAnzahlEMails() - vorher;
    };
    // The week's script holds a team evening, which costs his club 2,000; the week's start draws for his week.
    CPythonHandler::Instance()->Init();
    const auto skript = [&](CUser* besitzer) {
        const std::int64_t vorher = finanzen->GetKontostand();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisWochenereignis>(
                                       Heute(), NSkript::Aufruftext("Team_Mannschaftsabend"), userId)));
        return finanzen->GetKontostand() - vorher;
    };
    const auto skriptwoche = [&](CUser* besitzer) {
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisWochenereignisseAnwerfen>(Heute(), userId)));
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Wochenereignis);
        return std::int64_t{!(GetRandom()->GetPosition() == vorher)};
    };
    // The awards of the year hold a gala in the country of each manager's club.
    const auto ehrungen = [&](CUser* besitzer) {
        CEreignisVerwaltung& hauptqueue = GetLogik()->GetEreignisse();
        CEreignisVerwaltung& schlange = besitzer ? besitzer->m_Ereignisse : hauptqueue;
        const std::int32_t serial = schlange.Plane<CEreignisTermin>(Heute(), TerminArt::Ehrungen);
        laufe(schlange.FindeMitSerial(serial));
        schlange.EntferneEreignisMitSerial(serial);
        const auto galas = static_cast<std::int64_t>(hauptqueue.GetEreignisseVonTyp(EreignisTyp::Sportgala).size());
        hauptqueue.EntferneEreignisseVomTyp(EreignisTyp::Sportgala);
        return galas;
    };
    // A newcomer moves the squad of the manager whose club he joins: alone in its first team and on the hardest
    // setting he meets no countryman, and the squad draws for its reaction.
    const auto neuzugang = [&](std::int32_t manager) {
        CVerein* const club = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        club->SetUser(manager);
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        CTeam::Aus(club->ErzeugeKader(KaderTyp::Profis))->AddSpieler(spieler);
        const std::int32_t einstellung = GetLogik()->GetEinstellung1();
        const auto stelle = [](std::int32_t wert) {
            GetLogik()->FuehreSystembefehlAus(Zahl(LogikBefehl::SetzeEinstellung1), &wert, sizeof wert);
        };
        stelle(3);
        const auto vorher = GetRandom()->GetPosition();
        laufe(inSchlange(user, user->Plane<CEreignisTermin>(Heute(), TerminArt::Neuzugang, userId, spieler->GetId())));
        stelle(einstellung);
        club->SetUser(-1);
        return std::int64_t{!(GetRandom()->GetPosition() == vorher)};
    };
    // A player of 22 whose contract runs out reminds him by mail to talk to him about it.
    const auto erinnerung = [&](CUser* besitzer) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->SetGeburtsdatum(CDatum(Heute().GetJahr() - 22, 1, 1).GetJulianisch());
        team->AddSpieler(spieler);
        const int vorher = user->GetAnzahlEMails();
        laufe(inSchlange(besitzer,
                         besitzer->Plane<CEreignisSpielerVertragsVerlaengerung>(Heute(), userId, spieler->GetId())));
        return std::int64_t{user->GetAnzahlEMails() - vorher};
    };
    // His club's goalkeeper coach holds the keepers' session, which draws for his keeper.
    const auto torwarttraining = [&](CUser* besitzer) {
        if (!user->GetTermineObjekt()) user->m_iTermineId = CUser::ErzeugeTermine()->GetId();
        if (!GetTeam(verein->GetAmateureId())) verein->ErzeugeKader(KaderTyp::Amateure);
        if (verein->GetAngestellterId(AufgabenTyp::Torwarttrainer) == -1) {
            CAngestellte* const coach = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
            coach->SetAngestellterTyp(AufgabenTyp::Torwarttrainer);
            verein->AddAngestellten(coach);
        }
        if (std::ranges::none_of(team->Spieler(), [](const CSpieler* s) { return s->IstTorwart(); })) {
            CSpieler* const torwart = CSpieler::ErzeugeImRegister();
            torwart->SetMannschaftsteil(MannschaftsteilTyp::Torwart);
            team->AddSpieler(torwart);
        }
        const CRandom::SPosition vorher = GetRandom()->GetPosition();
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisTorwarttraining>(Heute(), verein->GetId())));
        return std::int64_t{!(GetRandom()->GetPosition() == vorher)};
    };
    // On New Year's Eve by the player's own clock he is wished a happy new year.
    std::map<std::uint32_t, int> signale;
    sigc::connection verbindung = GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t code, void*) {
        ++signale[code];
        return 0;
    });
    const auto silvester = [&](CUser* besitzer) {
        NPlattform::ErsetzeOrtszeit(NPlattform::SOrtszeit{2007, 12, 31, 12, 0, 0});
        const int vorher = signale[Zahl(Signal::Silvester)];
        laufe(inSchlange(besitzer, besitzer->Plane<CEreignisSonderEreignis>(Heute(), Sondertag::Silvester, userId)));
        NPlattform::ErsetzeOrtszeit(std::nullopt);
        return std::int64_t{signale[Zahl(Signal::Silvester)] - vorher};
    };

    // A step of his club's talks about a computer club's player, due today: what the step tells him.
    const auto verhandlung = [&](CUser* besitzer, VerhandlungsSchritt schritt, std::vector<Signal> meldungen) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        fremdesTeam->AddSpieler(spieler);
        NVerhandlung::SVerhandlungsdaten daten;
        daten.spieler = CSpielerReferenz(spieler->GetId());
        daten.abgebendesTeam = fremdesTeam->GetId();
        daten.aufnehmendesTeam = team->GetId();
        const std::int32_t id = NVerhandlung::CreateVerhandlung(daten)->GetId();
        const auto gemeldet = [&] {
            std::int64_t n = 0;
            for (const Signal signal : meldungen) n += signale[Zahl(signal)];
            return n;
        };
        const std::int64_t vorher = gemeldet();
        CEreignisVerwaltung& schlange = besitzer ? besitzer->m_Ereignisse : GetLogik()->GetEreignisse();
        CEreignis* const ereignis =
            schlange.FindeMitSerial(besitzer ? besitzer->Plane<CEreignisVerhandlung>(Heute(), id, schritt)
                                             : PlaneEreignis<CEreignisVerhandlung>(Heute(), id, schritt));
        laufe(ereignis);
        if (ereignis) schlange.EntferneEreignis(ereignis);
        // The fee talks that a yes plans.
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Verhandlung);
        return gemeldet() - vorher;
    };
    const std::vector<Signal> vereinsantwort{Signal::TransferanfrageZugestimmt, Signal::TransferanfrageAbgelehnt};
    const auto verhandlungstermin = [&](CUser* besitzer) {
        return verhandlung(besitzer, VerhandlungsSchritt::Termin, {Signal::Verhandlungstermin});
    };
    const auto feilschen = [&](CUser* besitzer) {
        return verhandlung(besitzer, VerhandlungsSchritt::Abloese, {Signal::Abloeseverhandlung});
    };

    struct SFall {
        const char* name;
        /// The salary budget, or whether the event did its work, when it changes nothing.
        std::int64_t nichts;
        std::function<std::int64_t()> wieDasSpiel;
        std::function<std::int64_t()> anders;
    };
    // The event as the game queues it, with the manager, against the same event queued with another manager.
    const auto beiAnderem = [&](const char* name, std::int64_t nichts, auto fall) {
        return SFall{name, nichts, [=, this] { return fall(user); }, [=, this] { return fall(anderer); }};
    };
    const SFall faelle[] = {
        beiAnderem("a budget review queued with another manager", 1'000'000, pruefe),
        {"a budget review in the main queue", 1'000'000, [&] { return pruefe(user); }, [&] { return pruefe(nullptr); }},
        {"a budget review whose record waits for an answer to no question", 1'000'000, [&] { return pruefe(user); },
         [&] {
             finanzen->SetBudget(BUDGET_GEHALT, 1'000'000);
             // Begun and waiting: the two flags after the manager and the reason.
             const CEreignisBudgetaenderung vorlage(Heute(), userId, BudgetAnlass::GuteSaison);
             Bytes bytes = Gespeichert(vorlage);
             const std::uint8_t felder[] = {static_cast<std::uint8_t>(userId),
                                            static_cast<std::uint8_t>(userId >> 8),
                                            static_cast<std::uint8_t>(userId >> 16),
                                            static_cast<std::uint8_t>(userId >> 24),
                                            Zahl(BudgetAnlass::GuteSaison),
                                            0,
                                            0,
                                            0};
             const auto platz = std::ranges::search(bytes, felder).begin() - bytes.begin();
             EXPECT_LT(static_cast<std::size_t>(platz) + sizeof felder + 2, bytes.size());
             bytes[static_cast<std::size_t>(platz) + sizeof felder] = 1;
             bytes[static_cast<std::size_t>(platz) + sizeof felder + 1] = 1;
             CLesestrom strom(bytes);
             std::unique_ptr<CEreignis> geladen =
                 CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::Budgetaenderung);
             EXPECT_TRUE(geladen && strom.Ok());
             if (!geladen) return gehalt();
             const std::int32_t serial = geladen->GetSerial();
             user->AddEreignis(std::move(geladen));
             CEreignis* const ereignis = inSchlange(user, serial);
             laufe(ereignis);
             SBudgetaenderung ja;
             ja.merkmale = SBudgetaenderung::kJa;
             if (ereignis) ereignis->VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
             return gehalt();
         }},
        {"a sponsor visit to another club's sponsor", 0, [&] { return besuche(user, true); },
         [&] { return besuche(user, false); }},
        beiAnderem("a sponsor visit queued with another manager", 0,
                   [&](CUser* manager) { return besuche(manager, true); }),
        {"the end of a course for one on no course", 0, [&] { return fortbildung(true, 0); },
         [&] { return fortbildung(false, 0); }},
        {"the end of a course before the day it ends", 0, [&] { return fortbildung(true, 0); },
         [&] { return fortbildung(true, 1); }},
        {"the bonus talk of another club's team", 0, [&] { return praemien(user, team); },
         [&] { return praemien(user, fremdesTeam); }},
        {"the bonus talk in the main queue", 0, [&] { return praemien(user, team); },
         [&] { return praemien(nullptr, team); }},
        {"a talk with another club's player", 0, [&] { return gespraech(user, true); },
         [&] { return gespraech(user, false); }},
        beiAnderem("an exam queued with another manager", 0, pruefung),
        beiAnderem("the end of a course queued with another manager", 0, kursende),
        beiAnderem("a club event queued with another manager", 0, ausflug),
        beiAnderem("a signing session queued with another manager", 0, autogramme),
        beiAnderem("a talk queued with another manager", 0, [&](CUser* manager) { return gespraech(manager, true); }),
        beiAnderem("an image queued with another manager", 1000, image),
        {"an image in the main queue", 1000, [&] { return image(user); }, [&] { return image(nullptr); }},
        {"an image of a club that is no longer his", 1000, [&] { return image(user); },
         [&] {
             user->CAngestellte::SetVereinId(fremderVerein->GetId());
             const std::int64_t wert = image(user);
             user->CAngestellte::SetVereinId(verein->GetId());
             return wert;
         }},
        beiAnderem("a fan-club meeting queued with another manager", 0, fanclubs),
        beiAnderem("the start of the tenders queued with another manager", 0,
                   [&](CUser* manager) { return ausschreibungen(manager, kStart); }),
        beiAnderem("the run of the tenders planned from another manager's queue", 0, tenderlauf),
        beiAnderem("a training queued with another manager", 0, training),
        beiAnderem("an amateur coach's plan queued with another manager", 0, amateurtraining),
        beiAnderem("a scout's report queued with another manager", 0,
                   [&](CUser* manager) { return beobachtung(manager, verein); }),
        {"a report of another club's scout", 0, [&] { return beobachtung(user, verein); },
         [&] { return beobachtung(user, fremderVerein); }},
        beiAnderem("a tender queued with another manager", 0,
                   [&](CUser* manager) { return ausschreibungen(manager, kLaufend); }),
        beiAnderem("a job-offer pool queued with another manager", 4711, pool),
        beiAnderem("a job offer queued with another manager", 0, angebot),
        beiAnderem("an answer to a job offer queued with another manager", 0, angebotsantwort),
        beiAnderem("talks with a club queued with another manager", 0, vereinsgespraech),
        beiAnderem("a talk on his contract queued with another manager", 0, vertragsgespraech),
        beiAnderem("a sponsor's talks queued with another manager", 0, sponsorgespraech),
        beiAnderem("a meeting with the contact queued with another manager", 0, kontakt),
        beiAnderem("an agent's find queued with another manager", 0, vermittler),
        beiAnderem("a new stadium finished from another manager's queue", 0, neubau),
        beiAnderem("a severance queued with another manager", 0, abfindung),
        beiAnderem("a trial queued with another manager", 0, probetraining),
        beiAnderem("a question on a trial queued with another manager", 0, einladung),
        beiAnderem("the weekly chain of trial questions queued with another manager", 0, einladungskette),
        beiAnderem("a player's consent to a trial queued with another manager", 0, spielerzusage),
        beiAnderem("a club's consent to a trial queued with another manager", 0, vereinszusage),
        {"the start of a camp before its first day", 0, [&] { return lagerbeginn(user, 0); },
         [&] { return lagerbeginn(user, 1); }},
        {"the start of a camp queued with another manager before its first day", 0,
         [&] { return lagerbeginn(user, 0); }, [&] { return lagerbeginn(anderer, 1); }},
        beiAnderem("the mail of a camp's start queued with another manager", 0, lagerbeginnMail),
        {"the end of a camp before its last day", 0, [&] { return lagerende(user, 0); },
         [&] { return lagerende(user, 1); }},
        {"the end of a camp queued with another manager before its last day", 0, [&] { return lagerende(user, 0); },
         [&] { return lagerende(anderer, 1); }},
        beiAnderem("the mail and the question of a camp's end queued with another manager", 0, lagerendeMeldung),
        beiAnderem("a script's event queued with another manager", 0, skript),
        beiAnderem("the scripts' week queued with another manager", 0, skriptwoche),
        beiAnderem("New Year's Eve queued with another manager", 0, silvester),
        {"his club's answer to talks queued with him", 0,
         [&] { return verhandlung(nullptr, VerhandlungsSchritt::Vereinsantwort, vereinsantwort); },
         [&] { return verhandlung(user, VerhandlungsSchritt::Vereinsantwort, vereinsantwort); }},
        {"an appointment on talks in the main queue", 0, [&] { return verhandlungstermin(user); },
         [&] { return verhandlungstermin(nullptr); }},
        beiAnderem("an appointment on talks queued with another manager", 0, verhandlungstermin),
        {"fee talks in the main queue", 0, [&] { return feilschen(user); }, [&] { return feilschen(nullptr); }},
        beiAnderem("fee talks queued with another manager", 0, feilschen),
        beiAnderem("the keepers' session queued with another manager", 0, torwarttraining),
        beiAnderem("a reminder of a player's contract queued with another manager", 0, erinnerung),
        {"the awards of the year queued with a manager", 0, [&] { return ehrungen(nullptr); },
         [&] { return ehrungen(user); }},
        {"the arrival of another manager's newcomer", 0, [&] { return neuzugang(userId); },
         [&] { return neuzugang(anderer->GetId()); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_NE(fall.wieDasSpiel(), fall.nichts) << "as the game queues it, the event acts";
        EXPECT_EQ(fall.anders(), fall.nichts);
    }
    // He books a camp and leaves his club while it runs: the start and the end that his queue holds still begin and
    // end the camp on its days, and with nobody to read its report the end closes it; he hears of it no more.
    {
        CTrainingslager* const lager = CTrainingslager().Buchen(team->GetId(), Heute(), Heute() + 7);
        ASSERT_NE(lager, nullptr);
        const std::int32_t id = lager->GetId();
        const CDatum heute = Heute();
        const auto lagerEreignis = [&](bool ende) {
            for (CEreignis* ereignis : user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::Trainingslager))
                if (static_cast<CEreignisTrainingslager*>(ereignis)->GetDatum() == (ende ? lager->GetEnde() : heute))
                    return ereignis;
            return static_cast<CEreignis*>(nullptr);
        };
        CEreignis* const beginn = lagerEreignis(false);
        CEreignis* const ende = lagerEreignis(true);
        ASSERT_NE(beginn, nullptr);
        ASSERT_NE(ende, nullptr);
        user->SetVereinId(-1);
        verein->SetUser(-1);
        const int vorher = user->GetAnzahlEMails();
        EXPECT_FALSE(beginn->Execute());
        EXPECT_NE(lager->GetMomentaufnahme(), nullptr) << "the camp takes stock of the team on its first day";
        GetLogik()->SetDatum(lager->GetEnde());
        EXPECT_FALSE(ende->Execute()) << "nobody is asked";
        EXPECT_EQ(Finde<CTrainingslager>(id), nullptr) << "the camp ends and closes";
        EXPECT_EQ(user->GetAnzahlEMails(), vorher);
        GetLogik()->SetDatum(heute);
        user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::Trainingslager);
        user->SetVereinId(verein->GetId());
        verein->SetUser(userId);
    }
    verbindung.disconnect();
    g_aktuellesEreignis = nullptr;
    GetLogik()->GetEreignisse().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CWerbevertrag>().Clear();
    Verwaltung<CTermine>().Clear();
    Verwaltung<CTrainingslager>().Clear();
    Verwaltung<CTrainerVertrag>().Clear();
    Verwaltung<CStadion>().Clear();
    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
    EntferneUserId(anderer->GetId());
}
