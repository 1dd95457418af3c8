// A manager's commands as a front end sends them, through the command handler, to a manager who runs a club in a
// world that plays: each one's effect on the world, or its refusal.
#include "clubs/Fans.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Illegales.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/Ereignis.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "match/System.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/IEigenerVerein.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IWerbevertrag.h"
#include "spielkern/IWochentrainingsplan.h"
#include "spielkern/UserDaten.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "support/Vereinskauf.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Spielplan.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

namespace {

/// The promise to the team is made once a season; the season's start makes it free again, as here.
void NeueSaisonFuerVersprechen(CUser& user) { user.m_u8Zusatzflags &= ~CUser::kMannschaftsversprechenGegeben; }

class Managerbefehle : public TManagerweltJeTest<Managerbefehle> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }
    static CUser& User() { return *s_pWelt->User(); }
    static std::int32_t Sende(UserBefehl befehl) {
        return s_pWelt->befehle->Sende(Adressat::User, s_pWelt->userId, befehl);
    }
    template <class Daten>
    static std::int32_t Sende(UserBefehl befehl, Daten&& daten) {
        return s_pWelt->befehle->Sende(Adressat::User, s_pWelt->userId, befehl, std::forward<Daten>(daten));
    }
    /// A command whose data is the byte image of a packet.
    static std::int32_t SendePaket(UserBefehl befehl, CZornaPacket& paket) {
        paket.PackData(0);
        return s_pWelt->befehle->SendeBefehl(Adressat::User, s_pWelt->userId, static_cast<std::uint32_t>(befehl),
                                             const_cast<std::uint8_t*>(paket.GetDaten()), paket.GetGroesse());
    }
    /// The first slot of his calendar from that many days ahead in which n day parts are free.
    static STerminPosition FreierTermin(int abTagen, int teile = 1) {
        const ITermine* termine = User().GetTermine();
        STerminPosition position{*Welt().logik->GetDatum() + abTagen, STerminPosition::kMorgen};
        for (int i = 0; i < 3 * 60 && !termine->IstFrei(position, teile); ++i) {
            if (++position.teil > STerminPosition::kAbend) {
                position.teil = STerminPosition::kMorgen;
                position.datum = position.datum + 1;
            }
        }
        return position;
    }
    /// The own event that carries the appointment in that slot, or null.
    static const CEreignis* EreignisIm(const STerminPosition& position) {
        const STermin* termin = User().GetTermine()->FindTermin(position.datum, position.teil);
        return termin ? User().FindeEigenesEreignis(termin->m_iEreignis) : nullptr;
    }
    static bool Gelistet(const ISpieler* spieler) {
        std::vector<ISpieler*> liste;
        Welt().logik->GetTransferlistenSpieler(liste);
        return std::ranges::find(liste, spieler) != liste.end();
    }
    static int Aufgestellte(const ITeam& team) {
        int n = 0;
        for (int platz = 0; platz < 11; ++platz)
            n += const_cast<ITeam&>(team).GetAufstellung()->GetSpieler(platz) != -1;
        return n;
    }
};

} // namespace

TEST_F(Managerbefehle, MatchPreparationSettingsArriveAndTheAssistantsActOnceWhenSwitchedOn) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CTeam* team = user.GetProfis();
    ASSERT_NE(team, nullptr);

    // Plain values, each stored as sent.
    const std::vector<std::pair<UserBefehl, std::function<std::int32_t()>>> werte = {
        {UserBefehl::AnspracheEinstellung, [&] { return user.m_iAnspracheEinstellung; }},
        {UserBefehl::Managerwert, [&] { return user.GetManagerwert(); }},
        {UserBefehl::FernsehgeldWunsch, [&] { return user.m_iFernsehgeldWunsch; }},
        {UserBefehl::HalbzeitprogrammKosten, [&] { return user.m_iHalbzeitprogrammKosten; }},
        {UserBefehl::Teampraemie, [&] { return user.m_iTeampraemieProSpieler; }},
        {UserBefehl::Siegpraemie, [&] { return user.m_iSiegpraemieProSpieler; }},
        {UserBefehl::Nationalteamwert, [&] { return user.m_iNationalteamwert; }},
        {UserBefehl::AufstellungsWert, [&] { return user.GetAufstellungsoption3(); }},
    };
    std::int32_t wert = 40;
    for (const auto& [befehl, lies] : werte) {
        EXPECT_EQ(Sende(befehl, ++wert), 0);
        EXPECT_EQ(lies(), wert) << static_cast<std::uint32_t>(befehl);
    }
    Sende(UserBefehl::AufstellungsWert, std::int32_t{0});

    // Switches by value, by the presence of data, and the two-state setting, which ignores other values.
    const std::vector<std::pair<UserBefehl, std::function<bool()>>> schalter = {
        {UserBefehl::Schalter2, [&] { return user.GetSchalter2(); }},
        {UserBefehl::Schalter3, [&] { return user.GetSchalter3(); }},
        {UserBefehl::Schalter6, [&] { return user.GetSchalter6(); }},
        {UserBefehl::Schalter7, [&] { return user.GetSchalter7(); }},
    };
    for (const auto& [befehl, lies] : schalter) {
        Sende(befehl, std::int32_t{5});
        EXPECT_TRUE(lies()) << static_cast<std::uint32_t>(befehl);
        Sende(befehl, std::int32_t{0});
        EXPECT_FALSE(lies()) << static_cast<std::uint32_t>(befehl);
    }
    Sende(UserBefehl::Managerschalter, std::int32_t{0});
    EXPECT_TRUE(user.GetManagerschalter());
    Sende(UserBefehl::Managerschalter);
    EXPECT_FALSE(user.GetManagerschalter());
    Sende(UserBefehl::Schalter9, std::int32_t{0});
    EXPECT_TRUE(user.GetSchalter9());
    Sende(UserBefehl::Schalter9);
    EXPECT_FALSE(user.GetSchalter9());
    Sende(UserBefehl::Schalter10);
    EXPECT_TRUE(user.GetSchalter10());
    Sende(UserBefehl::Schalter10, std::int32_t{0});
    EXPECT_FALSE(user.GetSchalter10());
    Sende(UserBefehl::Startwert, std::uint8_t{7});
    EXPECT_EQ(user.GetStartwert(), 1);
    Sende(UserBefehl::Startwert, std::uint8_t{0});
    EXPECT_EQ(user.GetStartwert(), 0);
    Sende(UserBefehl::AssistentZustand, std::int32_t{1});
    EXPECT_EQ(user.GetSchalter4(), 1);
    Sende(UserBefehl::AssistentZustand, std::int32_t{2});
    EXPECT_EQ(user.GetSchalter4(), 1);
    Sende(UserBefehl::AssistentZustand, std::int32_t{0});
    EXPECT_EQ(user.GetSchalter4(), 0);
    // The second assistant value is written back into the command's own data.
    Sende(UserBefehl::SetAssistentenwert, std::int32_t{6});
    std::int32_t antwort = -1;
    Welt().befehle->SendeBefehl(Adressat::User, Welt().userId,
                                static_cast<std::uint32_t>(UserBefehl::GetAssistentenwert), &antwort, sizeof antwort);
    EXPECT_EQ(antwort, 6);

    // The line-up assistant: switched on, it lines the emptied first team up at once, and only when it was off.
    Sende(UserBefehl::Aufstellungsassistent, std::int32_t{0});
    Sende(UserBefehl::AufstellungsModus, AufstellungsModus::Leeren);
    ASSERT_EQ(Aufgestellte(*team), 0);
    Sende(UserBefehl::Aufstellungsassistent, std::int32_t{1});
    EXPECT_TRUE(user.IstAufstellungsassistentAn());
    EXPECT_EQ(Aufgestellte(*team), 11);
    EXPECT_GT(team->GetAufstellung()->GetAnzahlErsatzspieler(), 0);
    Sende(UserBefehl::AufstellungsModus, AufstellungsModus::Leeren);
    Sende(UserBefehl::Aufstellungsassistent, std::int32_t{1});
    EXPECT_EQ(Aufgestellte(*team), 0);
    Sende(UserBefehl::Aufstellungsassistent, std::int32_t{0});
    EXPECT_FALSE(user.IstAufstellungsassistentAn());
    EXPECT_EQ(Aufgestellte(*team), 0);

    // The mode lines the first team up; the bench mode fills its bench; a team named by its ID is lined up and
    // given a bench by the manager's modes; an unknown team changes nothing.
    Sende(UserBefehl::AufstellungsModus, AufstellungsModus::BesteElf);
    EXPECT_EQ(user.GetAufstellungsoption1(), AufstellungsModus::BesteElf);
    EXPECT_EQ(Aufgestellte(*team), 11);
    Sende(UserBefehl::ErsatzbankModus, AufstellungsModus::BesteElf);
    EXPECT_EQ(user.GetAufstellungsoption2(), AufstellungsModus::BesteElf);
    EXPECT_GT(team->GetAufstellung()->GetAnzahlErsatzspieler(), 0);
    ITeam* amateure = user.GetVerein()->GetAmateure();
    if (amateure && amateure->GetAnzahlSpieler() >= 11) {
        Sende(UserBefehl::AufstellungsModus, AufstellungsModus::Leeren);
        Sende(UserBefehl::TeamAufstellen, amateure->GetId());
        EXPECT_EQ(Aufgestellte(*amateure), 0);
        Sende(UserBefehl::AufstellungsModus, AufstellungsModus::BesteElf);
        Sende(UserBefehl::TeamAufstellen, amateure->GetId());
        EXPECT_EQ(Aufgestellte(*amateure), 11);
    }
    Sende(UserBefehl::TeamAufstellen, std::int32_t{12345});
    EXPECT_EQ(Aufgestellte(*team), 11);

    // The formation is chosen against the opponent only while the line-up value is 0; otherwise the team keeps
    // its own. Formation 9 is never chosen, so it shows which happened.
    CSystem* system = team->GetAufstellungsSystem();
    ASSERT_NE(system, nullptr);
    const int systemVorher = system->GetSystem();
    for (const std::int32_t wert : {1, 0}) {
        Sende(UserBefehl::AufstellungsWert, wert);
        const std::int32_t besteElf = static_cast<std::int32_t>(AufstellungsModus::BesteElf);
        for (const auto& [befehl, daten] : {std::pair{UserBefehl::AufstellungsModus, besteElf},
                                            std::pair{UserBefehl::TeamAufstellen, std::int32_t{team->GetId()}}}) {
            system->SetSystem(9);
            Sende(befehl, daten);
            EXPECT_EQ(system->GetSystem() == 9, wert != 0) << static_cast<std::uint32_t>(befehl);
            EXPECT_EQ(Aufgestellte(*team), 11);
        }
    }
    system->SetSystem(systemVorher);

    // The tactic assistant, switched on, sets the tactics for the next match at once; already on, it leaves them.
    Sende(UserBefehl::Taktikassistent, std::int32_t{0});
    user.m_Taktik.m_iGrundausrichtung = 0;
    Sende(UserBefehl::Taktikassistent, std::int32_t{1});
    EXPECT_TRUE(user.IstTaktikassistentAn());
    EXPECT_EQ(user.m_Taktik.m_iGrundausrichtung, 2);
    user.m_Taktik.m_iGrundausrichtung = 0;
    Sende(UserBefehl::Taktikassistent, std::int32_t{1});
    EXPECT_EQ(user.m_Taktik.m_iGrundausrichtung, 0);
    Sende(UserBefehl::Taktikassistent, std::int32_t{0});
    EXPECT_FALSE(user.IstTaktikassistentAn());
}

TEST_F(Managerbefehle, StoredTrainingPlansAreResetNamedFilledExportedAndImported) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    IWochentrainingsplan* plan = user.GetTrainingsplan(1);
    ASSERT_NE(plan, nullptr);

    // A unit by day part or by its hour, and a name from offset 4.
    SUserPlanEinheitBefehl einheit{1, 13, 4, 0, 7};
    Sende(UserBefehl::TrainingsplanEinheit, einheit);
    EXPECT_EQ(static_cast<std::int32_t>(plan->GetEinheit(4, 1)), 7);
    einheit = {1, 2, 6, 0, 9};
    Sende(UserBefehl::TrainingsplanEinheit, einheit);
    EXPECT_EQ(static_cast<std::int32_t>(plan->GetEinheit(6, 2)), 9);
    struct {
        std::uint8_t plan = 1;
        std::array<std::uint8_t, 3> fuellung{};
        std::array<char16_t, 8> name{u"Winter"};
    } benennen;
    Sende(UserBefehl::TrainingsplanBenennen, benennen);
    EXPECT_EQ(plan->GetName(), u"Winter");

    // Written to a file of the working folder and read back into another plan.
    struct SDatei {
        std::uint8_t plan = 1;
        std::array<std::uint8_t, 3> fuellung{};
        std::array<char, 20> name{"winterplan.xml"};
    } exportieren;
    EXPECT_EQ(Sende(UserBefehl::TrainingsplanExportieren, exportieren), 1);
    EXPECT_TRUE(std::filesystem::exists("winterplan.xml"));
    struct {
        std::uint8_t plan = 2;
        std::array<char, 20> name{"winterplan.xml"};
    } importieren;
    EXPECT_EQ(Sende(UserBefehl::TrainingsplanImportieren, importieren), 1);
    IWochentrainingsplan* kopie = user.GetTrainingsplan(2);
    EXPECT_EQ(kopie->GetName(), u"Winter");
    EXPECT_EQ(static_cast<std::int32_t>(kopie->GetEinheit(4, 1)), 7);
    EXPECT_EQ(static_cast<std::int32_t>(kopie->GetEinheit(6, 2)), 9);
    importieren.name = {"fehlt.xml"};
    EXPECT_EQ(Sende(UserBefehl::TrainingsplanImportieren, importieren), 0);

    // Reset: no name, every unit of kind 1.
    Sende(UserBefehl::TrainingsplanLeeren, std::uint8_t{1});
    EXPECT_EQ(plan->GetName(), u"");
    for (int tag = 0; tag < 7; ++tag)
        for (int teil = 0; teil < 3; ++teil) EXPECT_EQ(static_cast<std::int32_t>(plan->GetEinheit(tag, teil)), 1);
}

TEST_F(Managerbefehle, CalendarBookingsEnterTheirAppointmentAndQueueTheirEventOrAreRefusedWhenBusy) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    ITermine* termine = user.GetTermine();
    ASSERT_NE(termine, nullptr);

    // An autograph session, a fan-club meeting and a talk with the general manager: one day part each, with the
    // event that carries it out; the same slot again is busy.
    struct SBuchung {
        UserBefehl befehl;
        TerminArt art;
        EreignisTyp typ;
    };
    for (const SBuchung& b :
         {SBuchung{UserBefehl::Autogrammstunde, TerminArt::Autogrammstunde, EreignisTyp::Autogrammstunde},
          SBuchung{UserBefehl::Fanclubtreffen, TerminArt::Fanclubtreffen, EreignisTyp::FanClubTreffen},
          SBuchung{UserBefehl::Vertragsgespraech, TerminArt::Vertragsgespraech, EreignisTyp::Termin}}) {
        const STerminPosition slot = FreierTermin(3);
        EXPECT_EQ(Sende(b.befehl, slot), 1) << static_cast<std::uint32_t>(b.befehl);
        const STermin* termin = termine->FindTermin(slot.datum, slot.teil);
        ASSERT_NE(termin, nullptr);
        EXPECT_EQ(termin->m_iArt, b.art);
        ASSERT_NE(EreignisIm(slot), nullptr);
        EXPECT_EQ(EreignisIm(slot)->GetTyp(), b.typ);
        EXPECT_EQ(EreignisIm(slot)->GetDatum().GetJulianisch(), slot.datum.GetJulianisch());
        EXPECT_NE(Sende(b.befehl, slot), 1);
    }
    // The fans have their meeting arranged: no second one.
    EXPECT_TRUE(Konkret(user.GetVereinObjekt()->GetFans())->GetFanclubTreffen());
    EXPECT_EQ(Sende(UserBefehl::Fanclubtreffen, FreierTermin(20)), 0);

    // Removing an appointment takes its event out of his queue.
    const STerminPosition autogramm = FreierTermin(5);
    ASSERT_EQ(Sende(UserBefehl::Autogrammstunde, autogramm), 1);
    const std::int32_t serial = termine->FindTermin(autogramm.datum, autogramm.teil)->m_iEreignis;
    Sende(UserBefehl::TerminEntfernen, autogramm);
    EXPECT_EQ(termine->FindTermin(autogramm.datum, autogramm.teil), nullptr);
    EXPECT_EQ(user.FindeEigenesEreignis(serial), nullptr);

    // A kind given by the front end, into a free slot only.
    STerminBefehl eigener{.position = FreierTermin(6), .wert = Zahl(TerminArt::Autogrammstunde)};
    eigener.referenz = 4711;
    EXPECT_EQ(Sende(UserBefehl::TerminEintragen, eigener), 1);
    EXPECT_EQ(termine->FindTermin(eigener.position.datum, eigener.position.teil)->m_iReferenz, 4711);
    EXPECT_EQ(Sende(UserBefehl::TerminEintragen, eigener), 0);

    // A club event of one day part, in the part that the date's hour byte names, which comes back as its hour.
    STerminPosition abend{*Welt().logik->GetDatum() + 8, STerminPosition::kAbend};
    while (!termine->IstFrei(abend, 1)) abend.datum = abend.datum + 1;
    STerminBefehl veranstaltung{.position = {abend.datum.MitOrdnung(2), 0}, .wert = 60};
    Sende(UserBefehl::Veranstaltung, veranstaltung);
    EXPECT_EQ(veranstaltung.position.datum.GetOrdnung(), 18);
    ASSERT_NE(EreignisIm(abend), nullptr);
    EXPECT_EQ(EreignisIm(abend)->GetTyp(), EreignisTyp::Veranstaltungen);

    // A one-to-one talk with a player of his squad, once.
    ISpieler* spieler = user.GetProfis()->GetSpieler(3);
    const STerminPosition gespraech = FreierTermin(4);
    SEinzelgespraechBefehl talk{spieler->GetId(), gespraech.datum.MitOrdnung(STerminPosition::Stunde(gespraech.teil))};
    EXPECT_EQ(Sende(UserBefehl::Einzelgespraech, talk), 1);
    EXPECT_TRUE(spieler->EinzelgespraechMitUser());
    ASSERT_NE(EreignisIm(gespraech), nullptr);
    EXPECT_EQ(EreignisIm(gespraech)->GetTyp(), EreignisTyp::EinzelgespraechMitSpieler);
    EXPECT_EQ(termine->FindTermin(gespraech.datum, gespraech.teil)->m_iReferenz, spieler->GetId());
    talk.datum = FreierTermin(12).datum.MitOrdnung(8);
    EXPECT_EQ(Sende(UserBefehl::Einzelgespraech, talk), 0);

    // A match observation in person takes the whole day and is listed among his coming entries.
    SDatumseintrag beobachtung;
    beobachtung.m_Datum = FreierTermin(15, 3).datum;
    beobachtung.m_iWettbewerbId = 77;
    beobachtung.m_u8Status = SDatumseintrag::kPersoenlich;
    const std::size_t kommende = user.GetKommendeEintraege().size();
    Sende(UserBefehl::Spielbeobachtung, beobachtung);
    const STermin* tag = termine->FindTermin(beobachtung.m_Datum, 0);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_iArt, TerminArt::Spielbeobachtung);
    EXPECT_EQ(tag->m_iReferenz, 77);
    EXPECT_EQ(user.GetKommendeEintraege().size(), kommende + 1);

    // A trial training for another club's player: asked on the next day whose weekday index is 2. He is on the first
    // team's list of invited players, and not at a trial before he and his club have agreed to one.
    ISpieler* gast = nullptr;
    for (CSpieler* s : Verwaltung<CSpieler>())
        if (s->GetTeamObjekt() && s->GetTeamObjekt()->GetVereinId() != user.GetVereinId()) {
            gast = s;
            break;
        }
    ASSERT_NE(gast, nullptr);
    Sende(UserBefehl::Probetraining, gast->GetId());
    const auto& eingeladen = user.GetProfis()->GetListe86();
    EXPECT_NE(std::ranges::find(eingeladen, gast->GetId()), eingeladen.end());
    const auto& probe = user.GetProfis()->GetProbetrainingSpieler();
    EXPECT_EQ(std::ranges::find(probe, gast->GetId()), probe.end());
    CDatum mittwoch = *Welt().logik->GetDatum();
    while (mittwoch.GetWochentagIndex() != 2) mittwoch = mittwoch + 1;
    const CEreignis* zustimmung = user.m_Ereignisse.FindeEreignis(
        [](const CEreignis& e) { return e.GetTyp() == EreignisTyp::ProbetrainingSpielerZustimmung; });
    ASSERT_NE(zustimmung, nullptr);
    EXPECT_EQ(zustimmung->GetDatum().GetJulianisch(), mittwoch.GetJulianisch());

    // The association's day, when the game has one, takes a whole day.
    const CDatum* verband = Welt().logik->GetDatum3();
    const std::int32_t verbandstermin = Sende(UserBefehl::Verbandstermin);
    if (!verband || verband->GetJulianisch() == 0) {
        EXPECT_EQ(verbandstermin, 0);
    } else if (verbandstermin == 1) {
        ASSERT_NE(termine->FindTermin(*verband, 0), nullptr);
        EXPECT_EQ(termine->FindTermin(*verband, 0)->m_iArt, TerminArt::Ganztags);
    }

    // A job negotiation with another club: refused by the club rules (0), by the club (1, which is kept), busy (2),
    // or booked with its event (3).
    const IVerein* anderer = Welt().BesterVerein(0, CTestwelt::Wahl::Prognose);
    ASSERT_NE(anderer, nullptr);
    STerminBefehl verhandlung{.position = FreierTermin(16), .wert = anderer->GetId()};
    // While his contract has more than its last season to run and no clause, he may not apply.
    CTrainerVertrag* laufend = user.GetLaufenderVertrag();
    ASSERT_NE(laufend, nullptr);
    const std::int32_t klausel = laufend->GetStatus();
    const int laufzeit = laufend->GetLaufzeit();
    laufend->SetStatus(0);
    laufend->SetLaufzeit(2);
    EXPECT_EQ(Sende(UserBefehl::Vereinsverhandlung, verhandlung), 0);
    laufend->SetLaufzeit(1);
    const std::int32_t antwort = Sende(UserBefehl::Vereinsverhandlung, verhandlung);
    laufend->SetStatus(klausel);
    laufend->SetLaufzeit(laufzeit);
    const STermin* gebucht = termine->FindTermin(verhandlung.position.datum, verhandlung.position.teil);
    const auto& ablehnend = user.m_viAblehnendeVereine;
    switch (antwort) {
    case 0:
    case 2: EXPECT_EQ(gebucht, nullptr); break;
    case 1:
        EXPECT_EQ(gebucht, nullptr);
        EXPECT_NE(std::ranges::find(ablehnend, anderer->GetId()), ablehnend.end());
        break;
    case 3:
        ASSERT_NE(gebucht, nullptr);
        EXPECT_EQ(gebucht->m_iArt, TerminArt::Vereinsverhandlung);
        EXPECT_EQ(gebucht->m_iReferenz, anderer->GetId());
        ASSERT_NE(EreignisIm(verhandlung.position), nullptr);
        EXPECT_EQ(EreignisIm(verhandlung.position)->GetTyp(), EreignisTyp::VereinsVerhandlung);
        break;
    default: ADD_FAILURE() << antwort;
    }

    // A sponsor's appointment answers -1 at once and its result an hour later: a contract that is not his first
    // team's is refused with 2.
    const int vorher = Welt().anzahl[Signal::SponsorenterminGebucht];
    CZornaPacket sponsor;
    sponsor.Push(FreierTermin(7));
    sponsor.Push(std::int32_t{-5});
    sponsor.Push(std::int32_t{0});
    EXPECT_EQ(SendePaket(UserBefehl::Sponsorentermin, sponsor), -1);
    std::uint32_t ergebnis = 0;
    Welt().Antwort = [&](Signal signal, void* daten) {
        if (signal == Signal::SponsorenterminGebucht && daten) CTestwelt::Paket(daten).Pop(ergebnis);
        return false;
    };
    EXPECT_TRUE(Welt().SpieleBis([&] { return Welt().anzahl[Signal::SponsorenterminGebucht] > vorher; }, 1));
    Welt().Antwort = nullptr;
    EXPECT_EQ(Welt().anzahl[Signal::SponsorenterminGebucht], vorher + 1);
    EXPECT_EQ(ergebnis, 2u);
    // His main sponsor's appointment is booked, with its event.
    if (const IWerbevertrag* haupt = user.GetProfis()->GetHauptsponsorVertrag();
        haupt && !haupt->IstTerminGehalten() && !haupt->HatSaisonaktion()) {
        const STerminPosition termin = FreierTermin(9);
        CZornaPacket gebucht;
        gebucht.Push(termin);
        gebucht.Push(std::int32_t{haupt->GetId()});
        gebucht.Push(std::int32_t{0});
        EXPECT_EQ(SendePaket(UserBefehl::Sponsorentermin, gebucht), -1);
        ASSERT_NE(EreignisIm(termin), nullptr);
        EXPECT_EQ(EreignisIm(termin)->GetTyp(), EreignisTyp::SponsorenTermin);
        EXPECT_EQ(termine->FindTermin(termin.datum, termin.teil)->m_iReferenz, haupt->GetId());
    }

    // A course: the command's result is the booking's, and the front end is told too.
    const int kurse = Welt().anzahl[Signal::FortbildungGebucht];
    user.SetPrivatvermoegen(0);
    EXPECT_EQ(Sende(UserBefehl::Fortbildung, std::int32_t{4}), 0);
    EXPECT_EQ(Welt().anzahl[Signal::FortbildungGebucht], kurse + 1);
}

// A sponsor meets the manager once a season: after a visit, after a bonus he paid, and after a fee he was asked
// for, a further appointment with him is refused with 3.
TEST_F(Managerbefehle, HeEntersAndCallsOffByHandOnlyTheAppointmentsThatAreHisToMake) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CTermine* termine = user.GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    enum class Antwort {
        Genommen,
        Abgelehnt,
        NurEintrag
    };
    using enum Antwort;
    // Kind by kind: whether he may enter it by hand, and what calling it off does. Fixed days stay; a meeting in
    // transfer talks leaves the calendar but keeps its event, which carries the talks on for both clubs; the other
    // meetings that he may only call off go with their event. What the game books itself, with what stands behind
    // it, he does not enter, nor the meetings that may only be called off.
    const auto eintragen = [](int art) {
        const bool fest = (art >= 2 && art <= 6) || art == 33 || (art >= 35 && art <= 37) || art == 68 || art == 69;
        const bool nurAbsagen = (art >= 8 && art <= 10) || art == 17 || art == 18;
        const bool vomSpiel = art == 12 || (art >= 24 && art <= 32) || art == 38 || art == 66 || art == 20;
        const bool ohnePlatz = art < 2 || art == 7 || art == 40 || art == 67 || (art > 71 && art != 79);
        return fest || nurAbsagen || vomSpiel || ohnePlatz ? Abgelehnt : Genommen;
    };
    const auto absagen = [](int art) {
        if ((art >= 2 && art <= 6) || art == 33 || (art >= 35 && art <= 37) || art == 68 || art == 69) return Abgelehnt;
        return art >= 8 && art <= 10 ? NurEintrag : Genommen;
    };
    int tag = 20;
    for (int art = 0; art <= 83; ++art) {
        const STerminPosition frei = FreierTermin(tag, 3);
        tag = frei.datum - *Welt().logik->GetDatum() + 2;
        const std::size_t ereignisse = user.m_Ereignisse.GetAnzahl();
        const bool genommen = Sende(UserBefehl::TerminEintragen, STerminBefehl{frei, art}) == 1;
        EXPECT_EQ(genommen, eintragen(art) == Genommen) << "enter kind " << art;
        EXPECT_EQ(termine->FindTermin(frei) != nullptr, genommen) << "enter kind " << art;
        if (!genommen) {
            EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), ereignisse) << "enter kind " << art;
        }
        if (GetKalenderKategorie(static_cast<TerminArt>(art)) < 1) continue;
        // As the game books it, with an event in his queue that carries it out.
        const std::int32_t serial = user.Plane<CEreignisTermin>(
            frei.datum.MitOrdnung(STerminPosition::Stunde(frei.teil)), TerminArt::Erinnerung, user.GetId());
        // Only a kind that the appointment event carries out may name it.
        if (!termine->BucheTermin(frei, static_cast<TerminArt>(art), -1, serial)) {
            user.m_Ereignisse.EntferneEreignisMitSerial(serial);
            continue;
        }
        Sende(UserBefehl::TerminEntfernen, frei);
        const Antwort erwartet = absagen(art);
        EXPECT_EQ(termine->FindTermin(frei) != nullptr, erwartet == Abgelehnt) << "call off kind " << art;
        EXPECT_EQ(user.FindeEigenesEreignis(serial) != nullptr, erwartet != Genommen) << "call off kind " << art;
        if (termine->FindTermin(frei)) termine->StreicheTermin(frei);
    }
    // A match that he was to watch himself, called off at any part of its day: he no longer goes.
    SDatumseintrag beobachtung;
    beobachtung.m_Datum = FreierTermin(tag, 3).datum;
    beobachtung.m_iWettbewerbId = 77;
    beobachtung.m_u8Status = SDatumseintrag::kPersoenlich;
    const std::size_t kommende = user.GetKommendeEintraege().size();
    Sende(UserBefehl::Spielbeobachtung, beobachtung);
    ASSERT_EQ(user.GetKommendeEintraege().size(), kommende + 1);
    Sende(UserBefehl::TerminEntfernen, STerminPosition{beobachtung.m_Datum, STerminPosition::kAbend});
    EXPECT_EQ(termine->FindTermin(beobachtung.m_Datum, 0), nullptr);
    EXPECT_EQ(user.GetKommendeEintraege().size(), kommende);
}

TEST_F(Managerbefehle, ASponsorWhoWasVisitedPaidABonusOrAskedForAFeeGivesNoFurtherAppointment) {
    CTeam* profis = User().GetProfis();
    ASSERT_NE(profis, nullptr);
    const int bisher = profis->GetHauptsponsorVertragId();
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->SetTeamId(profis->GetId());
    vertrag->SetArt(WerbevertragArt::HAUPTSPONSOR);
    profis->SetHauptsponsorVertrag(vertrag->GetId());
    const auto frisch = [&] {
        vertrag->SetSaisonaktion(false);
        vertrag->SetTerminGehalten(false);
    };
    const auto buche = [&] {
        return User().BucheSponsorentermin(vertrag->GetId(), FreierTermin(7), Zahl(SponsorenterminArt::Besuch));
    };
    // The appointment runs in his queue, where his booking puts it.
    const auto termin = [&](SponsorenterminArt art) {
        CUser& user = User();
        CEreignis* const ereignis = user.FindeEigenesEreignis(
            user.Plane<CEreignisSponsorenTermin>(*Welt().logik->GetDatum(), Welt().userId, vertrag->GetId(), art));
        ASSERT_NE(ereignis, nullptr);
        ereignis->Execute();
        user.m_Ereignisse.EntferneEreignis(ereignis);
    };

    frisch();
    termin(SponsorenterminArt::Besuch);
    EXPECT_TRUE(vertrag->HatSaisonaktion()) << "a visit is the sponsor's appointment of the season";
    EXPECT_FALSE(vertrag->IstTerminGehalten()) << "a visit asks for no fee";
    EXPECT_EQ(buche(), 3);

    frisch();
    vertrag->SetSaisonaktion(true);
    EXPECT_EQ(buche(), 3) << "after a bonus";

    frisch();
    termin(SponsorenterminArt::Zahlung);
    EXPECT_TRUE(vertrag->IstTerminGehalten());
    EXPECT_EQ(buche(), 3) << "after a fee was asked for";

    profis->SetHauptsponsorVertrag(bisher);
    Verwaltung<CWerbevertrag>().Remove(vertrag->GetId());
}

TEST_F(Managerbefehle, MailsCountersAndTheBoardRespondToHisCareerCommands) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* verein = user.GetVereinObjekt();

    // His mails: read, kept, archived and read, deleted one by one with signal 96 each, then all.
    for (int i = user.GetAnzahlEMails(); i < 3; ++i) user.AddEMail("EMAIL_TEST", -1, 0);
    ASSERT_GE(user.GetAnzahlEMails(), 3);
    Sende(UserBefehl::EMailGelesen, std::int32_t{1});
    EXPECT_EQ(user.GetEMail(1)->GetStatus(), 1);
    Sende(UserBefehl::EMailAufbewahrung, std::int32_t{2});
    EXPECT_EQ(user.GetEMailAufbewahrung(), 2);
    // The setting is one of its four periods, 0 to 3; any other number leaves it as it stands.
    for (const std::int32_t wert : {0, 3, -1, 4, INT32_MIN}) {
        const std::int32_t erwartet = wert >= 0 && wert <= 3 ? wert : user.GetEMailAufbewahrung();
        Sende(UserBefehl::EMailAufbewahrung, wert);
        EXPECT_EQ(user.GetEMailAufbewahrung(), erwartet) << wert;
    }
    Sende(UserBefehl::EMailAufbewahrung, std::int32_t{2});
    user.ArchiviereEMail(Konkret(user.GetEMail(0)));
    ASSERT_GE(user.GetAnzahlArchivEMails(), 1);
    const int archiv = user.GetAnzahlArchivEMails();
    Sende(UserBefehl::ArchivEMailGelesen, archiv - 1);
    EXPECT_EQ(user.GetArchivEMail(archiv - 1)->GetStatus(), 1);
    const int mails = user.GetAnzahlEMails();
    const int signale = Welt().anzahl[Signal::NeueEMail];
    Sende(UserBefehl::EMailLoeschen, std::int32_t{0});
    EXPECT_EQ(user.GetAnzahlEMails(), mails - 1);
    Sende(UserBefehl::EMailLoeschen, mails + 5);
    EXPECT_EQ(user.GetAnzahlEMails(), mails - 1);
    Sende(UserBefehl::ArchivEMailLoeschen, archiv - 1);
    EXPECT_EQ(user.GetAnzahlArchivEMails(), archiv - 1);
    EXPECT_EQ(Welt().anzahl[Signal::NeueEMail], signale + 3);
    Sende(UserBefehl::AlleEMailsLoeschen);
    EXPECT_EQ(user.GetAnzahlEMails(), 0);
    EXPECT_EQ(user.GetAnzahlArchivEMails(), 0);

    // Counters and the message list of finished works.
    const std::int32_t zaehler = user.GetZaehler(1, 33);
    Sende(UserBefehl::EreignisZaehlen, std::array<std::int32_t, 2>{1, 33});
    EXPECT_EQ(user.GetZaehler(1, 33), zaehler + 1);
    const std::int32_t aktionen = user.GetAktionszaehler();
    Sende(UserBefehl::AktionZaehlen);
    EXPECT_EQ(user.GetAktionszaehler(), aktionen + 1);
    // A savegame may bring a count to the top of its range: another event leaves it there.
    user.m_amEreigniszaehler[2][7] = std::numeric_limits<std::int32_t>::max();
    Sende(UserBefehl::EreignisZaehlen, std::array<std::int32_t, 2>{2, 7});
    EXPECT_EQ(user.GetZaehler(2, 7), std::numeric_limits<std::int32_t>::max());
    user.m_iAktionszaehler = std::numeric_limits<std::int32_t>::max();
    Sende(UserBefehl::AktionZaehlen);
    EXPECT_EQ(user.GetAktionszaehler(), std::numeric_limits<std::int32_t>::max());
    user.m_amEreigniszaehler[2].erase(7);
    user.m_iAktionszaehler = aktionen + 1;
    user.AddBaumeldung({});
    ASSERT_GT(user.GetAnzahlMeldungen(), 0);
    Sende(UserBefehl::MeldungenLoeschen);
    EXPECT_EQ(user.GetAnzahlMeldungen(), 0);

    // The status flag is set only while his image allows it, then cleared.
    user.SetImage(2);
    EXPECT_EQ(Sende(UserBefehl::ZusatzstatusSetzen), 1);
    EXPECT_EQ(user.GetZusatzstatus(), 1);
    EXPECT_EQ(Sende(UserBefehl::ZusatzstatusSetzen), 0);
    Sende(UserBefehl::ZusatzstatusLoeschen);
    EXPECT_EQ(user.GetZusatzstatus(), 0);

    // Job offers: a club that a manager runs goes, a computer club and an unknown ID stay.
    const std::int32_t computer = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee)->GetId();
    user.m_viVereinsangebote = {verein->GetId(), computer, 1'999'999'999};
    Sende(UserBefehl::AngeboteBereinigen);
    EXPECT_EQ(user.m_viVereinsangebote, (std::vector<std::int32_t>{computer, 1'999'999'999}));

    // A doping test of his squad: counted, and the front end told who was positive.
    const std::int32_t tests = user.GetDopingtests();
    const int proben = Welt().anzahl[Signal::DopingprobeKader];
    Sende(UserBefehl::Dopingtest);
    EXPECT_EQ(user.GetDopingtests(), tests + 1);
    EXPECT_EQ(Welt().anzahl[Signal::DopingprobeKader], proben + 1);

    // One-time measures: the board's confidence spent for the staff, form and motivation for the squad, fame for
    // standing; each once.
    CTeam* team = user.GetProfis();
    // Staking his contract costs five points of confidence; a talk to the team before the fourth matchday lowers
    // its mood.
    verein->SetVorstandsvertrauen(95);
    ASSERT_NE(user.GetLaufenderVertrag(), nullptr);
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{0}), 4);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 90);
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{0}), 0);
    ASSERT_LT(user.GetLiga()->GetAktuellerSpieltag(), 4);
    team->SetStimmung(6);
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{1}), 2);
    EXPECT_EQ(team->GetStimmung(), 5);
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{1}), 0);
    EXPECT_EQ(team->GetStimmung(), 5);
    const CAngestellte* dreizehn = verein->FindAngestellter(static_cast<AufgabenTyp>(13));
    const int kompetenz = dreizehn ? dreizehn->GetKompetenz() : 0;
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{2}), 4);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 80);
    if (dreizehn) {
        EXPECT_EQ(dreizehn->GetKompetenz(), std::min(kompetenz + 5, 100));
    }
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{2}), 0);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 80);
    std::vector<std::pair<int, int>> vorher;
    for (const CSpieler* s : team->Spieler()) vorher.emplace_back(s->GetForm(), s->GetMotivation());
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{3}), 4);
    int besser = 0;
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        const CSpieler* s = team->Spieler()[i];
        EXPECT_GE(s->GetForm(), vorher[i].first);
        EXPECT_GE(s->GetMotivation(), vorher[i].second);
        besser += s->GetForm() == vorher[i].first + 1 && s->GetMotivation() == vorher[i].second + 1;
    }
    EXPECT_GT(besser, 0);
    user.SetAnsehen(50);
    user.SetBekanntheit(50);
    EXPECT_EQ(Sende(UserBefehl::EinmaligeMassnahme, std::int32_t{4}), 4);
    EXPECT_EQ(user.GetAnsehen(), 49);
    EXPECT_EQ(user.GetBekanntheit(), 51);

    // A promise to the team: discipline, mood, standing and the board's confidence rise, and the captain is held
    // at least to the season's end: a shorter contract is lengthened to it, a longer one is not cut short.
    team->SetDisziplin(4);
    team->SetStimmung(4);
    if (!Finde<CSpieler>(team->GetKapitaenId())) team->SetKapitaen(team->Spieler().front()->GetId());
    CSpieler* kapitaen = Finde<CSpieler>(team->GetKapitaenId());
    ASSERT_NE(kapitaen, nullptr);
    if (!kapitaen->GetLeihvertragObjekt() && !kapitaen->GetHauptvertragObjekt()) kapitaen->CreateHauptvertrag();
    CSpielerVertrag* vertrag = kapitaen->GetAktuellerVertrag();
    ASSERT_NE(vertrag, nullptr);
    const std::uint32_t saisonende = GetSaisonende(true).GetJulianisch();
    vertrag->SetDatumBis(saisonende + 730);
    Sende(UserBefehl::Mannschaftsversprechen);
    EXPECT_EQ(team->GetDisziplin(), 9);
    EXPECT_EQ(team->GetStimmung(), 5);
    EXPECT_EQ(user.GetAnsehen(), 59);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 90);
    EXPECT_EQ(vertrag->GetDatumBis(), saisonende + 730);
    // The promise is made once a season: a second one in the same season changes nothing.
    vertrag->SetDatumBis(saisonende - 30);
    Sende(UserBefehl::Mannschaftsversprechen);
    EXPECT_EQ(vertrag->GetDatumBis(), saisonende - 30);
    EXPECT_EQ(team->GetDisziplin(), 9);
    EXPECT_EQ(team->GetStimmung(), 5);
    EXPECT_EQ(user.GetAnsehen(), 59);
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 90);
    NeueSaisonFuerVersprechen(user);
    Sende(UserBefehl::Mannschaftsversprechen);
    EXPECT_EQ(vertrag->GetDatumBis(), saisonende);
    EXPECT_EQ(team->GetDisziplin(), 12);

    // Asking for confidence while the board has plenty uses the request up; the question of confidence is asked
    // once, and a board this sure of him keeps him.
    EXPECT_EQ(Sende(UserBefehl::UmVertrauenBitten), 3);
    EXPECT_TRUE(user.IstVertrauensanfrageGestellt());
    EXPECT_EQ(Sende(UserBefehl::UmVertrauenBitten), 0);
    EXPECT_EQ(Sende(UserBefehl::Vertrauensfrage), 4);
    EXPECT_EQ(Sende(UserBefehl::Vertrauensfrage), 0);
    EXPECT_EQ(user.GetVereinId(), verein->GetId());
}

TEST_F(Managerbefehle, APromiseToTheTeamGivesItsSpokesmenTheWeeksLeftToTheSeasonsEnd) {
    ASSERT_TRUE(Welt().Bereit());
    CTeam* team = User().GetProfis();
    ASSERT_NE(team, nullptr);
    ASSERT_GE(team->Spieler().size(), 3u);
    if (!Finde<CSpieler>(team->GetKapitaenId())) team->SetKapitaen(team->Spieler().front()->GetId());
    // One player with a taste for scandal speaks for the team too.
    CSpieler* skandal = nullptr;
    for (CSpieler* s : team->Spieler())
        if (s->GetId() != team->GetKapitaenId() && !skandal) skandal = s;
    skandal->SetEigenschaft(Eigenschaft::Skandalnudel);
    const auto sprecher = [&](const CSpieler* s) {
        return s->GetId() == team->GetKapitaenId() || s->HatEigenschaft(Eigenschaft::Skandalnudel);
    };
    const auto imRat = [&](const CSpieler* s) {
        for (std::uint8_t sitz = 0; sitz < 3; ++sitz)
            if (team->GetMannschaftsratId(sitz) == s->GetId()) return true;
        return false;
    };

    // The season ends on 30 June; a week begun counts whole.
    const CDatum heute = *Welt().logik->GetDatum();
    const int jahr = heute.GetMonat() > 6 ? heute.GetJahr() + 1 : heute.GetJahr();
    struct SFall {
        CDatum tag;
        int wochen;
    };
    for (const SFall fall : {SFall{CDatum(jahr, 6, 30), 0},
                             {CDatum(jahr, 6, 24), 1},
                             {CDatum(jahr, 6, 16), 2},
                             {CDatum(jahr, 6, 15), 3},
                             {CDatum(jahr - 1, 7, 1), 52}}) {
        SCOPED_TRACE(fall.wochen);
        for (CSpieler* s : team->Spieler()) s->SetVersprechen(99);
        GetLogik()->SetDatum(fall.tag);
        NeueSaisonFuerVersprechen(User());
        Sende(UserBefehl::Mannschaftsversprechen);
        int ausDemRat = 0;
        for (const CSpieler* s : team->Spieler()) {
            if (sprecher(s))
                EXPECT_EQ(s->GetVersprechen(), fall.wochen) << s->GetId();
            else if (!imRat(s))
                EXPECT_EQ(s->GetVersprechen(), 99) << "not promised anything: " << s->GetId();
            else
                ausDemRat += s->GetVersprechen() == fall.wochen;
        }
        // One seat of the team council, drawn, is promised too; its holder may be a spokesman already.
        EXPECT_LE(ausDemRat, 1);
    }
    GetLogik()->SetDatum(heute);
}

// A spokesman whose main contract has gone missing, or who never had one, is given exactly one by the promise,
// not a second beside it that nobody holds.
TEST_F(Managerbefehle, APromiseToTheTeamGivesASpokesmanWithoutAMainContractExactlyOne) {
    ASSERT_TRUE(Welt().Bereit());
    CTeam* team = User().GetProfis();
    ASSERT_NE(team, nullptr);
    std::vector<CSpieler*> ohneLeihe;
    for (CSpieler* s : team->Spieler())
        if (s->GetVertragLeiheId() == -1 && s->GetHauptvertragObjekt()) ohneLeihe.push_back(s);
    ASSERT_GE(ohneLeihe.size(), 2u);
    CSpieler* verloren = ohneLeihe[0];
    CSpieler* nie = ohneLeihe[1];
    team->SetKapitaen(verloren->GetId());
    nie->SetEigenschaft(Eigenschaft::Skandalnudel);
    // His ID still names a contract that is no longer in the registry.
    Verwaltung<CSpielerVertrag>().Remove(verloren->GetVertragHauptId());
    Verwaltung<CSpielerVertrag>().Remove(nie->GetVertragHauptId());
    nie->SetVertragHauptId(-1);
    const auto seineVertraege = [](const CSpieler* s) {
        int n = 0;
        for (const CSpielerVertrag* v : Verwaltung<CSpielerVertrag>()) n += v->GetSpielerId() == s->GetId();
        return n;
    };
    ASSERT_EQ(seineVertraege(verloren), 0);
    ASSERT_EQ(seineVertraege(nie), 0);

    NeueSaisonFuerVersprechen(User());
    Sende(UserBefehl::Mannschaftsversprechen);
    const std::uint32_t saisonende = GetSaisonende(true).GetJulianisch();
    for (const CSpieler* s : {verloren, nie}) {
        SCOPED_TRACE(s == verloren ? "lost" : "never had one");
        EXPECT_EQ(seineVertraege(s), 1);
        const CSpielerVertrag* vertrag = s->GetHauptvertragObjekt();
        ASSERT_NE(vertrag, nullptr);
        EXPECT_EQ(vertrag->GetSpielerId(), s->GetId());
        EXPECT_GE(vertrag->GetDatumBis(), saisonende);
    }
}

TEST_F(Managerbefehle, PrivateLifeCommandsSpendHisOwnMoneyAndChangeHisStanding) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    Sende(UserBefehl::Privatvermoegen, std::int32_t{20'000'000});
    EXPECT_EQ(user.GetPrivatvermoegen(), 20'000'000);

    // Languages: four more at most.
    EXPECT_EQ(Sende(UserBefehl::SpracheLernen, std::int32_t{31}), 1);
    EXPECT_TRUE(user.SprichtSprache(31));
    EXPECT_EQ(Sende(UserBefehl::SpracheLernen, std::int32_t{31}), 1);
    std::int32_t sprache = 32;
    while (Sende(UserBefehl::SpracheLernen, sprache) == 1 && sprache < 40) ++sprache;
    EXPECT_LT(sprache, 40);
    EXPECT_FALSE(user.SprichtSprache(sprache));

    // A donation and a luxury item are paid from his money, and refused beyond it.
    const std::int32_t spenden = user.GetSpendenAnzahl();
    EXPECT_EQ(Sende(UserBefehl::Spende, std::int32_t{2'000'000}), 1);
    EXPECT_EQ(user.GetPrivatvermoegen(), 18'000'000);
    EXPECT_EQ(user.GetSpendenAnzahl(), spenden + 1);
    EXPECT_EQ(Sende(UserBefehl::Spende, std::int32_t{30'000'000}), 0);
    EXPECT_EQ(user.GetPrivatvermoegen(), 18'000'000);
    if (!user.HatStatussymbol(static_cast<Statussymbol>(7))) {
        EXPECT_EQ(Sende(UserBefehl::StatussymbolKaufen, std::int32_t{7}), 1);
        EXPECT_EQ(user.GetPrivatvermoegen(), 18'000'000 - 20'000);
    }
    EXPECT_TRUE(user.HatStatussymbol(static_cast<Statussymbol>(7)));
    EXPECT_EQ(Sende(UserBefehl::StatussymbolKaufen, std::int32_t{7}), 0);
    // A foundation from ten million, topped up by a million.
    const std::int32_t geld = user.GetPrivatvermoegen();
    EXPECT_EQ(Sende(UserBefehl::StiftungGruenden, std::int32_t{10'000'000}), 1);
    EXPECT_EQ(Sende(UserBefehl::StiftungAufstocken), 1);
    EXPECT_EQ(user.GetEinlage(), 11'000'000);
    EXPECT_EQ(user.GetPrivatvermoegen(), geld - 11'000'000);

    // Settings, status bytes, the value pair, the private status and his abilities.
    for (const auto& [befehl, lies] : std::vector<std::pair<UserBefehl, std::function<int()>>>{
             {UserBefehl::Einstellung1, [&] { return user.GetEinstellung1(); }},
             {UserBefehl::Einstellung2, [&] { return user.GetEinstellung2(); }},
             {UserBefehl::Einstellung3, [&] { return user.GetEinstellung3(); }},
             {UserBefehl::StatusA, [&] { return user.GetStatusA(); }},
             {UserBefehl::StatusB, [&] { return user.GetStatusB(); }}}) {
        Sende(befehl, std::uint8_t{3});
        EXPECT_EQ(lies(), 3) << static_cast<std::uint32_t>(befehl);
    }
    Sende(UserBefehl::Wertepaar, std::array<std::int32_t, 2>{8, 9});
    EXPECT_EQ(user.GetWertepaar1(), 8);
    EXPECT_EQ(user.GetWertepaar2(), 9);
    const std::uint8_t privat = user.GetPrivatstatus();
    Sende(UserBefehl::PrivatstatusUmschalten);
    EXPECT_NE(user.GetPrivatstatus(), privat);
    Sende(UserBefehl::PrivatstatusUmschalten);
    EXPECT_EQ(user.GetPrivatstatus(), privat);
    Sende(UserBefehl::Faehigkeiten, std::array<std::int32_t, 6>{9, 8, 7, 6, 5, 4});
    EXPECT_EQ(user.GetVerhandlungsgeschick(), 9);
    EXPECT_EQ(user.GetBlickFuerSpieler(), 7);
    EXPECT_EQ(user.GetOeffentlichkeitsarbeit(), 4);

    // His picture: width, height and the bytes.
    CZornaPacket bild;
    bild.Push(std::uint32_t{2});
    bild.Push(std::uint32_t{3});
    for (std::uint8_t punkt = 1; punkt <= 6; ++punkt) bild.Push(punkt);
    SendePaket(UserBefehl::Bild, bild);
    std::uint32_t breite = 0;
    const std::uint8_t* punkte = user.GetBild(breite);
    ASSERT_NE(punkte, nullptr);
    EXPECT_EQ(breite, 2u);
    EXPECT_EQ(punkte[5], 6);

    // The hidden fund: a share set aside, money paid in, some of it passed to his club, and a contact booked.
    NSpielkern_dll::IIllegales* illegales = user.GetIllegales();
    Sende(UserBefehl::Abzweigung, std::uint8_t{12});
    EXPECT_EQ(illegales->GetAbzweigung(), 12);
    const std::int32_t fonds = illegales->GetSchwarzgeld();
    Sende(UserBefehl::SchwarzgeldEinzahlen, std::int32_t{100'000});
    EXPECT_EQ(illegales->GetSchwarzgeld(), fonds + 100'000);
    CVereinskapital* kapital = user.GetFinanzen();
    const std::int64_t vermoegen = kapital->GetVermoegen();
    Sende(UserBefehl::SchwarzgeldAnVerein, std::int32_t{60'000});
    EXPECT_EQ(illegales->GetSchwarzgeld(), fonds + 40'000);
    EXPECT_EQ(kapital->GetVermoegen(), vermoegen + 60'000);
    Sende(UserBefehl::SchwarzgeldAnVerein, fonds + 50'000);
    EXPECT_EQ(illegales->GetSchwarzgeld(), fonds + 40'000);
    if (illegales->GetKontaktStatus() == KontaktStatus::Moeglich) {
        const STerminPosition kontakt = FreierTermin(11);
        const std::int32_t kontakte = illegales->GetAnzahlKontakte();
        Sende(UserBefehl::IllegalerKontakt, kontakt.datum.MitOrdnung(STerminPosition::Stunde(kontakt.teil)));
        EXPECT_EQ(illegales->GetAnzahlKontakte(), kontakte + 1);
        ASSERT_NE(User().GetTermine()->FindTermin(kontakt.datum, kontakt.teil), nullptr);
        EXPECT_EQ(User().GetTermine()->FindTermin(kontakt.datum, kontakt.teil)->m_iArt, TerminArt::JohnDoe);
    }

    // The president: an answer to an episode that he has not raised, or to a pay cut that he has not proposed, changes
    // nothing.
    // The president's record needs the league's fixtures, which the season start makes.
    ASSERT_TRUE(Welt().SpieleBis([&] { return user.GetLiga()->GetSpielplan() != nullptr; }, 60));
    CVerein* verein = user.GetVereinObjekt();
    verein->SetVorstandsvertrauen(90);
    Sende(UserBefehl::AntwortKompetenzepisode, std::int32_t{1});
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 90);
    Sende(UserBefehl::AntwortGehaltsverzicht, std::int32_t{0});
    EXPECT_EQ(verein->GetVorstandsvertrauen(), 90);
}

// While he has agreed to move, the present club's contracts are no longer his to change: ending one at the season's
// end, prolonging one, buying a player on loan and giving up the club's options are refused with 2.
TEST_F(Managerbefehle, WhileAMoveIsAgreedThePresentClubsContractsStayAsTheyAre) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CTeam* const team = user.GetProfis();
    ASSERT_NE(team, nullptr);
    ASSERT_GE(team->Spieler().size(), 2u);
    // A player with a follow-up contract with the club, and one whose club option ends with the season.
    CSpieler* const folger = team->Spieler()[0];
    CSpielerVertrag* const folgt = CSpielerVertrag::Create();
    folgt->SetTeamId(team->GetId());
    folger->SetVertragNachfolgeId(folgt->GetId());
    CSpieler* const optioniert = team->Spieler()[1];
    CSpielerVertrag* const option = optioniert->GetAktuellerVertrag();
    ASSERT_NE(option, nullptr);
    const std::uint32_t ende = option->GetDatumBis();
    const bool hatteOption = option->GetVereinOption();
    option->SetDatumBis(GetSaisonende().GetJulianisch());
    option->SetVereinOption(true);
    ASSERT_TRUE(option->EndetInDieserSaison());
    const auto vertraege = [&] {
        return std::vector<Bytes>{Gespeichert(*folger), Gespeichert(*optioniert), Gespeichert(*option)};
    };
    user.m_bVertragZugesagt = true;
    const std::vector<Bytes> vorher = vertraege();
    struct SFall {
        const char* name;
        UserBefehl befehl;
        Bytes daten;
    };
    const auto roh = [](const auto& wert) {
        Bytes bytes(sizeof wert);
        std::memcpy(bytes.data(), &wert, sizeof wert);
        return bytes;
    };
    Bytes verlaengerung = roh(std::array<std::int32_t, 2>{optioniert->GetId(), 1});
    verlaengerung.push_back(0);
    for (const SFall& fall : {SFall{"end at the season's end", UserBefehl::VertragBeenden, roh(optioniert->GetId())},
                              SFall{"prolong", UserBefehl::VertragVerlaengern, verlaengerung},
                              SFall{"buy a player on loan", UserBefehl::LeihvertragUebernehmen, roh(folger->GetId())},
                              SFall{"give up the options", UserBefehl::AufVereinsoptionenVerzichten, Bytes{}}}) {
        Bytes daten = fall.daten;
        EXPECT_EQ(Welt().befehle->SendeBefehl(Adressat::User, Welt().userId, static_cast<std::uint32_t>(fall.befehl),
                                              daten.empty() ? nullptr : daten.data(),
                                              static_cast<std::uint32_t>(daten.size())),
                  2)
            << fall.name;
        EXPECT_TRUE(vertraege() == vorher) << fall.name;
    }
    user.m_bVertragZugesagt = false;
    folger->SetVertragNachfolgeId(-1);
    Verwaltung<CSpielerVertrag>().Remove(folgt->GetId());
    option->SetDatumBis(ende);
    option->SetVereinOption(hatteOption);
}

TEST_F(Managerbefehle, ContractCommandsActOnHisOwnPlayersAndOnTheTrainerContractHeIsOffered) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CTeam* team = user.GetProfis();

    // Before a negotiation: a busy slot, and a player of his own club.
    ISpieler* eigener = team->GetSpieler(2);
    SVerhandlungsterminBefehl pruefung;
    pruefung.position = FreierTermin(13);
    pruefung.spielerId = eigener->GetId();
    EXPECT_EQ(Sende(UserBefehl::VerhandlungsterminPruefen, pruefung), 1);
    ASSERT_EQ(Sende(UserBefehl::Autogrammstunde, pruefung.position), 1);
    EXPECT_EQ(Sende(UserBefehl::VerhandlungsterminPruefen, pruefung), 3);

    // Wishes for a next club need an agreed move.
    EXPECT_EQ(Sende(UserBefehl::Wunschspieler, std::array<std::int32_t, 2>{eigener->GetId(), 0}), 2);
    EXPECT_EQ(Sende(UserBefehl::Streichkandidat, std::array<std::int32_t, 2>{eigener->GetId(), 0}), 3);

    // The long loan list takes his own player, not another club's.
    CSpieler* leihe = team->Spieler().back();
    // The listing check lets his club list him: free to move now, and signed half a year ago.
    leihe->SetDarfWechseln(true);
    leihe->GetAktuellerVertrag()->SetAbschlussdatum(Heute().GetJulianisch() - 180);
    EXPECT_EQ(Sende(UserBefehl::AufLeihlisteLang, leihe->GetId()), 1);
    EXPECT_TRUE(Gelistet(leihe));
    ISpieler* fremder = Welt().BesterVerein(1, CTestwelt::Wahl::Renommee)->GetProfis()->GetSpieler(0);
    EXPECT_EQ(Sende(UserBefehl::AufLeihlisteLang, fremder->GetId()), 0);
    EXPECT_FALSE(Gelistet(fremder));

    // Club options on contracts that end this season are given up for both squads.
    CSpielerVertrag* option = nullptr;
    for (CSpieler* s : team->Spieler())
        if (CSpielerVertrag* v = s->GetAktuellerVertrag(); v && !v->IstLeihe() && v->EndetInDieserSaison()) option = v;
    if (option) {
        option->SetVereinOption(true);
        Sende(UserBefehl::AufVereinsoptionenVerzichten);
        EXPECT_FALSE(option->GetVereinOption());
    }

    // A player on loan to his team without the option to buy him, whose club has agreed a follow-up contract with
    // him: the loan stays a loan, and the follow-up contract the other club's.
    {
        const auto* const andere =
            static_cast<const CTeam*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee)->GetProfis());
        ASSERT_NE(andere, nullptr);
        CSpieler& geliehen = *andere->Spieler().front();
        const std::int32_t haupt = geliehen.GetVertragHauptId();
        const std::int32_t bisher = geliehen.GetTeamId();
        ASSERT_NE(geliehen.GetHauptvertragObjekt(), nullptr);
        SVertragsdaten daten;
        daten.spielerId = geliehen.GetId();
        daten.teamId = team->GetId();
        daten.datumBis = geliehen.GetHauptvertragObjekt()->GetDatumBis();
        daten.istLeihe = true;
        CSpielerVertrag* const leihe = CSpielerVertrag::Create();
        leihe->SetVertragsdaten(daten, -1);
        geliehen.SetVertragLeiheId(leihe->GetId());
        geliehen.SetzeTeamIdDirekt(team->GetId());
        CSpielerVertrag* const seiner = CSpielerVertrag::Create();
        seiner->SetTeamId(andere->GetId());
        geliehen.SetVertragNachfolgeId(seiner->GetId());
        Sende(UserBefehl::LeihvertragUebernehmen, geliehen.GetId());
        EXPECT_EQ(geliehen.GetVertragHauptId(), haupt);
        EXPECT_EQ(geliehen.GetVertragNachfolgeId(), seiner->GetId());
        geliehen.SetVertragNachfolgeId(-1);
        Verwaltung<CSpielerVertrag>().Remove(seiner->GetId());
        geliehen.SetzeTeamIdDirekt(bisher);
        geliehen.SetVertragLeiheId(-1);
        Verwaltung<CSpielerVertrag>().Remove(leihe->GetId());
    }

    // A trainer contract offered to him: its terms as he edits them, with the length capped at 99, then agreed and
    // withdrawn.
    CTrainerVertrag* angebot = Verwaltung<CTrainerVertrag>().AddNew(std::make_unique<CTrainerVertrag>());
    ASSERT_NE(user.GetTrainerObjekt(), nullptr);
    angebot->SetTrainerId(user.GetTrainerObjekt()->GetId());
    STrainervertragBefehl terms{.vertragId = angebot->GetId(), .grundgehalt = 900'000, .praemie1 = 5'000};
    terms.punktPraemie = 2'000;
    terms.zielpraemie1 = 100'000;
    terms.zusatzwert = 3;
    terms.saisonziel = 2;
    terms.laufzeit = 150;
    Sende(UserBefehl::TrainervertragAendern, terms);
    EXPECT_EQ(angebot->GetGrundgehalt(), 900'000);
    EXPECT_EQ(angebot->GetPraemie1(), 5'000);
    EXPECT_EQ(angebot->GetPunktPraemie(), 2'000);
    EXPECT_EQ(angebot->GetZielpraemie1(), 100'000);
    EXPECT_EQ(angebot->GetZusatzwert(), 3);
    EXPECT_EQ(angebot->GetLaufzeit(), 99);
    Sende(UserBefehl::TrainervertragAnnehmen, angebot->GetId());
    EXPECT_EQ(user.m_iTrainerVertragId, angebot->GetId());
    EXPECT_TRUE(angebot->IstGueltig());
    Sende(UserBefehl::TrainervertragAblehnen, angebot->GetId());
    EXPECT_EQ(user.m_iTrainerVertragId, -1);
    EXPECT_FALSE(angebot->IstGueltig());

    // Once the move is agreed, neither the agreed contract nor another offer is his to mark again.
    CTrainerVertrag* zweites = Verwaltung<CTrainerVertrag>().AddNew(std::make_unique<CTrainerVertrag>());
    zweites->SetTrainerId(user.GetTrainerObjekt()->GetId());
    zweites->SetGueltig(false);
    user.m_iTrainerVertragId = angebot->GetId();
    user.m_bVertragZugesagt = true;
    angebot->SetGueltig(true);
    struct SFall {
        const char* was;
        UserBefehl befehl;
        const CTrainerVertrag* vertrag;
    };
    for (const SFall& fall : {SFall{"the agreed contract taken back", UserBefehl::TrainervertragAblehnen, angebot},
                              SFall{"another offer agreed", UserBefehl::TrainervertragAnnehmen, zweites}}) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(Sende(fall.befehl, fall.vertrag->GetId()), 2);
        EXPECT_EQ(user.m_iTrainerVertragId, angebot->GetId());
        EXPECT_TRUE(angebot->IstGueltig());
        EXPECT_FALSE(zweites->IstGueltig());
    }
    // Nor are the agreed contract's terms his to rewrite: the club agreed to them as they stand.
    STrainervertragBefehl mehr = terms;
    mehr.grundgehalt = 2'000'000;
    mehr.laufzeit = 5;
    EXPECT_EQ(Sende(UserBefehl::TrainervertragAendern, mehr), 2);
    EXPECT_EQ(angebot->GetGrundgehalt(), 900'000);
    EXPECT_EQ(angebot->GetLaufzeit(), 99);
    user.m_bVertragZugesagt = false;
    user.m_iTrainerVertragId = -1;
    Verwaltung<CTrainerVertrag>().Remove(zweites->GetId());
    Verwaltung<CTrainerVertrag>().Remove(angebot->GetId());
}

TEST_F(Managerbefehle, HisClubsStaffAndTextsAndTheClubHeOwnsFollowHisCommands) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* verein = user.GetVereinObjekt();
    CVereinsbestandteileUser* teile = user.GetVereinsbestandteile();
    ASSERT_NE(teile, nullptr);
    const auto ergebnis = [](PersonalErgebnis e) { return static_cast<std::int32_t>(e); };
    const auto frei = [&](AufgabenTyp typ) -> CAngestellte* {
        for (CAngestellte* a : Verwaltung<CAngestellte>())
            if (a->GetVereinId() == -1 && a->GetAngestellterTyp() == typ && a->GetLand() == verein->GetLand()) return a;
        return nullptr;
    };

    // His club's staff: a dismissal and a hiring for the season's end noted, one at once, one hired at once.
    // The posts that are his to fill: not his own, the president's, the opposition's or the coach's.
    std::vector<AufgabenTyp> stab;
    for (int nummer = 1; nummer <= 31; ++nummer) {
        const auto typ = static_cast<AufgabenTyp>(nummer);
        if (typ != AufgabenTyp::Manager && typ != AufgabenTyp::Praesident && typ != AufgabenTyp::Oppositionschef &&
            typ != AufgabenTyp::Trainer && typ != AufgabenTyp::Nationaltrainer)
            stab.push_back(typ);
    }
    AufgabenTyp posten = AufgabenTyp::Keiner, andere = AufgabenTyp::Keiner;
    for (const AufgabenTyp typ : stab)
        if (posten == AufgabenTyp::Keiner && verein->FindAngestellter(typ) && frei(typ)) posten = typ;
    for (const AufgabenTyp typ : stab)
        if (andere == AufgabenTyp::Keiner && typ != posten && verein->FindAngestellter(typ)) andere = typ;
    ASSERT_NE(posten, AufgabenTyp::Keiner);
    ASSERT_NE(andere, AufgabenTyp::Keiner);
    CAngestellte* geht = verein->FindAngestellter(posten);
    EXPECT_EQ(Sende(UserBefehl::PersonalSofortEntlassen, geht->GetId()), ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_FALSE(verein->HatAngestellten(geht));
    CAngestellte* ersatz = frei(posten);
    ASSERT_NE(ersatz, nullptr);
    EXPECT_EQ(Sende(UserBefehl::PersonalSofortEinstellen, ersatz->GetId()), ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_EQ(verein->FindAngestellter(posten), ersatz);
    CAngestellte* spaeter = verein->FindAngestellter(andere);
    EXPECT_EQ(Sende(UserBefehl::PersonalZumSaisonendeEntlassen, spaeter->GetId()),
              ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_EQ(teile->GetEntlassungen(), std::vector<std::int32_t>{spaeter->GetId()});
    EXPECT_TRUE(verein->HatAngestellten(spaeter));
    CAngestellte* kommt = nullptr;
    for (const AufgabenTyp typ : stab)
        if (!kommt && typ != posten) kommt = frei(typ);
    ASSERT_NE(kommt, nullptr);
    EXPECT_EQ(Sende(UserBefehl::PersonalZumSaisonendeEinstellen, kommt->GetId()), ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_EQ(teile->GetEinstellungen(), std::vector<std::int32_t>{kommt->GetId()});
    // Without a club of his own, the owner's staff commands reach nothing.
    ASSERT_FALSE(user.HatBesitzverein());
    EXPECT_EQ(Sende(UserBefehl::BesitzPersonalSofortEntlassen, ersatz->GetId()), 0);
    EXPECT_TRUE(verein->HatAngestellten(ersatz));

    // A text of his club's parts, stored under its key.
    CZornaPacket text;
    text.Push(std::uint32_t{12});
    for (const char16_t zeichen : std::u16string_view(u"Willkommen")) text.Push(static_cast<std::uint16_t>(zeichen));
    for (int i = 10; i < 883; ++i) text.Push(std::uint16_t{0});
    SendePaket(UserBefehl::Vereinstext, text);
    EXPECT_EQ(teile->GetText(12), u"Willkommen");

    // He buys a computer club of the second division.
    CVerein* eigener = Konkret(Welt().BesterVerein(1, CTestwelt::Wahl::Prognose));
    ASSERT_NE(eigener, nullptr);
    // It is on his list of clubs for sale, and he pays what the list asks.
    user.m_viVereinsangebote = {eigener->GetId()};
    std::vector<SKaufangebot> angebote;
    user.BerechneVereinsangebote(angebote);
    ASSERT_EQ(angebote.size(), 1u);
    const auto preis = static_cast<std::int32_t>(angebote.front().m_u32Preis);
    user.SetPrivatvermoegen(preis + 5'000'000);
    SVereinskaufBefehl kauf{user.GetId(), preis};
    Welt().befehle->Sende(Adressat::Verein, eigener->GetId(), VereinBefehl::VereinKaufen, kauf);
    ASSERT_TRUE(user.HatBesitzverein());
    ASSERT_EQ(user.GetBesitzvereinObjekt(), eigener);
    NSpielkern_dll::IEigenerVerein& besitz = *user.GetEigenerVerein();
    // A man owns one club: buying his own again, or a second one, changes nothing and costs nothing.
    {
        CVerein* zweiter = nullptr;
        for (CVerein* kandidat : Verwaltung<CVerein>())
            if (!zweiter && kandidat != eigener && kandidat->GetLiga() && kandidat->IstComputer() &&
                kandidat->GetVereinsBesitzer() == -1 && !kandidat->HatUser())
                zweiter = kandidat;
        ASSERT_NE(zweiter, nullptr);
        // Both on his list and within his means, at their asking price.
        user.m_viVereinsangebote = {eigener->GetId(), zweiter->GetId()};
        user.BerechneVereinsangebote(angebote);
        ASSERT_EQ(angebote.size(), 2u);
        for (const SKaufangebot& angebot : angebote)
            kauf.m_iPreis = std::max(kauf.m_iPreis, static_cast<std::int32_t>(angebot.m_u32Preis));
        user.SetPrivatvermoegen(kauf.m_iPreis + 4'000'000);
        for (CVerein* nochmal : {eigener, zweiter}) {
            const std::int32_t privat = user.GetPrivatvermoegen();
            Welt().befehle->Sende(Adressat::Verein, nochmal->GetId(), VereinBefehl::VereinKaufen, kauf);
            EXPECT_EQ(user.GetPrivatvermoegen(), privat);
            EXPECT_EQ(user.GetBesitzvereinObjekt(), eigener);
            EXPECT_TRUE(eigener->IstEigenerVereinDesBesitzers());
        }
        EXPECT_EQ(zweiter->GetVereinsBesitzer(), -1);
        EXPECT_EQ(GetVereinsbestandteileUser(zweiter), nullptr);
    }

    // Its names and logos.
    Sende(UserBefehl::BesitzName, std::array<char16_t, 16>{u"Eigener FC"});
    Sende(UserBefehl::BesitzKurzform, std::array<char16_t, 16>{u"Eigener"});
    Sende(UserBefehl::BesitzAbkuerzung, std::array<char16_t, 4>{u"EFC"});
    EXPECT_EQ(eigener->GetName(), u"Eigener FC");
    EXPECT_EQ(eigener->GetKurzform(), u"Eigener");
    EXPECT_EQ(eigener->GetAbkuerzung(), u"EFC");
    for (const UserBefehl befehl : {UserBefehl::BesitzLogo, UserBefehl::BesitzLogoKlein}) {
        CZornaPacket logo;
        const std::u16string_view datei = befehl == UserBefehl::BesitzLogo ? u"efc.tga" : u"efc_klein.tga";
        for (std::size_t i = 0; i < 260; ++i) logo.Push(static_cast<std::uint16_t>(i < datei.size() ? datei[i] : 0));
        SendePaket(befehl, logo);
    }
    EXPECT_EQ(eigener->GetLogo(), u"efc.tga");
    EXPECT_EQ(eigener->GetLogoSmall(), u"efc_klein.tga");

    // Money: a premium paid from his pocket with an instruction, and investments within his means only.
    Sende(UserBefehl::Praemie, std::int32_t{20'000});
    EXPECT_EQ(besitz.GetPraemie(), 20'000);
    std::int32_t privat = user.GetPrivatvermoegen();
    EXPECT_EQ(Sende(UserBefehl::Vorgabe, std::int32_t{2}), 3);
    EXPECT_EQ(user.GetPrivatvermoegen(), privat - 20'000);
    CVereinskapital* kapital = Konkret(eigener->GetVereinsbestandteileUser()->GetVereinskapital());
    ASSERT_NE(kapital, nullptr);
    const std::int64_t vermoegen = kapital->GetVermoegen();
    privat = user.GetPrivatvermoegen();
    Sende(UserBefehl::Investieren, std::int32_t{300'000});
    Sende(UserBefehl::Nachschiessen, std::int32_t{200'000});
    Sende(UserBefehl::Investieren, privat);
    EXPECT_EQ(user.GetPrivatvermoegen(), privat - 500'000);
    EXPECT_EQ(kapital->GetVermoegen(), vermoegen + 500'000);
    EXPECT_EQ(besitz.GetInvestiertesPrivatgeld(), 500'000);

    // Lists: players to watch and to keep in mind, and the line-up he dictates.
    CTeam* team = Konkret(eigener->GetProfis());
    const std::vector<CSpieler*> kader = team->Spieler();
    ASSERT_GE(kader.size(), 14u);
    Sende(UserBefehl::Beobachten, SBeobachtung{kader[0]->GetId(), 0, 1});
    ASSERT_FALSE(besitz.GetBeobachtungsliste().empty());
    EXPECT_EQ(besitz.GetBeobachtungsliste().back().iSpielerId, kader[0]->GetId());
    Sende(UserBefehl::SpielerVormerken, kader[1]->GetId());
    EXPECT_NE(std::ranges::find(besitz.GetSpielerIds(), kader[1]->GetId()), besitz.GetSpielerIds().end());
    CZornaPacket aufstellung;
    aufstellung.Push(std::uint32_t{11});
    for (int i = 0; i < 11; ++i) aufstellung.Push(static_cast<std::uint32_t>(kader[i]->GetId()));
    aufstellung.Push(std::uint32_t{2});
    for (int i = 11; i < 13; ++i) aufstellung.Push(static_cast<std::uint32_t>(kader[i]->GetId()));
    aufstellung.Push(std::uint32_t{4});
    aufstellung.Push(std::uint32_t{5});
    aufstellung.Push(std::uint32_t{6});
    const std::int32_t vertrauen = besitz.GetVertrauen();
    SendePaket(UserBefehl::AufstellungVorgeben, aufstellung);
    EXPECT_EQ(besitz.GetVorgabeSystem(), 4);
    EXPECT_EQ(besitz.GetVorgabeWert1(), 5);
    EXPECT_EQ(besitz.GetVorgabeWert2(), 6);
    EXPECT_LT(besitz.GetVertrauen(), vertrauen);
    CZornaPacket vorschlag;
    vorschlag.Push(std::uint32_t{0});
    vorschlag.Push(std::uint32_t{0});
    vorschlag.Push(std::uint32_t{7});
    vorschlag.Push(std::uint32_t{0});
    vorschlag.Push(std::uint32_t{0});
    SendePaket(UserBefehl::AufstellungVorschlagen, vorschlag);
    EXPECT_TRUE(besitz.GetVorgabeSystem() == 4 || besitz.GetVorgabeSystem() == 7);

    // Its three most valuable players go on the transfer list.
    std::vector<CSpieler*> wertvoll = kader;
    std::ranges::stable_sort(wertvoll, std::greater{}, [](const CSpieler* s) { return s->GetMarktwert(true, 0); });
    Sende(UserBefehl::TopSpielerVerkaufen);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Gelistet(wertvoll[i])) << i;

    // A course for one of its staff, once; the country's job market is filled up.
    CAngestellte* schueler = eigener->FindAngestellter(AufgabenTyp::Cotrainer);
    if (!schueler) schueler = eigener->FindAngestellter(AufgabenTyp::Vereinsarzt);
    ASSERT_NE(schueler, nullptr);
    EXPECT_EQ(Sende(UserBefehl::PersonalFortbildung, schueler->GetId()), 1);
    EXPECT_EQ(Sende(UserBefehl::PersonalFortbildung, schueler->GetId()), 2);
    const std::uint32_t angestellte = Welt().logik->GetAngestellteAnzahl();
    std::vector<CAngestellte*> freieManager;
    Konkret(eigener->GetLand())->GetFreieAngestellte(freieManager, AufgabenTyp::Manager);
    Sende(UserBefehl::ArbeitsmarktFuellen);
    EXPECT_EQ(Welt().logik->GetAngestellteAnzahl(),
              angestellte + static_cast<std::uint32_t>(std::max<int>(0, 20 - static_cast<int>(freieManager.size()))));

    // Its staff orders reach its own parts.
    CVereinsbestandteileUser* besitzTeile = Konkret(eigener->GetVereinsbestandteileUser());
    ASSERT_NE(besitzTeile, nullptr);
    std::vector<CAngestellte*> besitzStab;
    for (const AufgabenTyp typ : stab)
        if (CAngestellte* a = eigener->FindAngestellter(typ)) besitzStab.push_back(a);
    ASSERT_GE(besitzStab.size(), 2u);
    EXPECT_EQ(Sende(UserBefehl::BesitzPersonalZumSaisonendeEntlassen, besitzStab[0]->GetId()),
              ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_EQ(besitzTeile->GetEntlassungen(), std::vector<std::int32_t>{besitzStab[0]->GetId()});
    CAngestellte* neuer = nullptr;
    for (const AufgabenTyp typ : stab)
        if (!neuer && typ != besitzStab[0]->GetAngestellterTyp()) neuer = frei(typ);
    ASSERT_NE(neuer, nullptr);
    EXPECT_EQ(Sende(UserBefehl::BesitzPersonalZumSaisonendeEinstellen, neuer->GetId()),
              ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_EQ(besitzTeile->GetEinstellungen(), std::vector<std::int32_t>{neuer->GetId()});
    CAngestellte* physio = besitzStab[1];
    EXPECT_EQ(Sende(UserBefehl::BesitzPersonalSofortEntlassen, physio->GetId()), ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_FALSE(eigener->HatAngestellten(physio));
    EXPECT_EQ(Sende(UserBefehl::BesitzPersonalSofortEinstellen, physio->GetId()), ergebnis(PersonalErgebnis::Erledigt));
    EXPECT_TRUE(eigener->HatAngestellten(physio));

    // Its stadium: a stand built where the owner proposes it, a facility, roofs for the listed blocks, and the
    // grounds proposal sent back to the front end.
    CStadion* stadion = Konkret(eigener->GetStadion(true));
    ASSERT_NE(stadion, nullptr);
    const auto imBau = [&] {
        int n = 0;
        for (int b = 0; b < 14; ++b) n += stadion->IstBlockImBau(b);
        return n;
    };
    const int baustellen = imBau();
    Sende(UserBefehl::TribueneBauen, std::array<std::int32_t, 2>{1'000, 0});
    EXPECT_GE(imBau(), baustellen);
    const bool hatte3 = stadion->HatMassnahme(AnlagenArt::Anlage3);
    Sende(UserBefehl::StadionAusbauen, static_cast<std::int32_t>(AnlagenArt::Anlage3));
    EXPECT_TRUE(hatte3 || stadion->HatMassnahme(AnlagenArt::Anlage3));
    int dachlos = -1;
    for (int b = 0; b < 14 && dachlos < 0; ++b)
        if (!stadion->IstBlockImBau(b) && stadion->GetPlaetze(b, 0) > 0) dachlos = b;
    ASSERT_GE(dachlos, 0);
    {
        CZornaPacket bloecke;
        bloecke.Push(std::uint32_t{1});
        bloecke.Push(std::int32_t{dachlos});
        bloecke.Push(std::int32_t{0});
        bloecke.Push(std::int32_t{0});
        bloecke.Push(std::uint8_t{1});
        bloecke.Push(std::uint8_t{0});
        bloecke.Push(std::uint16_t{0});
        bloecke.Push(std::int32_t{0});
        SendePaket(UserBefehl::Blockbau, bloecke);
        EXPECT_TRUE(stadion->IstBlockImBau(dachlos));
    }
    const int vorschlaege = Welt().anzahl[Signal::GelaendeVorschlag];
    Sende(UserBefehl::GelaendeVorschlag, std::int32_t{1});
    EXPECT_EQ(Welt().anzahl[Signal::GelaendeVorschlag], vorschlaege + 1);
    Sende(UserBefehl::GelaendeVorschlag);
    EXPECT_EQ(Welt().anzahl[Signal::GelaendeVorschlag], vorschlaege + 1);
    EXPECT_EQ(Sende(UserBefehl::ZielBewerten, std::int32_t{1}), 0);

    // At the club he runs, the head coach is the record that stands for him on the bench: sending the coach away
    // leaves him there.
    const CAngestellte* const bank = verein->FindAngestellter(AufgabenTyp::Trainer);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank, user.GetTrainerObjekt());
    Welt().befehle->Sende(Adressat::VereinsbestandteileUser, teile->GetId(),
                          VereinsbestandteileBefehl::TrainerEntlassen);
    EXPECT_EQ(verein->FindAngestellter(AufgabenTyp::Trainer), bank);
    EXPECT_EQ(bank->GetVereinId(), verein->GetId());

    // Its coach is sent away without severance and is on his country's job market once, for one club to hire.
    CAngestellte* trainer = eigener->FindAngestellter(AufgabenTyp::Trainer);
    ASSERT_NE(trainer, nullptr);
    Welt().befehle->Sende(Adressat::VereinsbestandteileUser, besitzTeile->GetId(),
                          VereinsbestandteileBefehl::TrainerEntlassen);
    EXPECT_FALSE(eigener->HatAngestellten(trainer));
    ASSERT_NE(trainer->GetLandObjekt(), nullptr);
    EXPECT_EQ(std::ranges::count(trainer->GetLandObjekt()->GetFreieAngestellteIds(), trainer->GetId()), 1);
}

// A date that a command carries counts by its day number and hour: one whose year field says something else is set
// on its day, whether the command holds the date alone or in its record, and the game that holds them saves and
// loads.
// A club for sale costs its financial level x 600,000 plus its stadium's places x 600, and a second-tier club that
// times 16 / 9. A stadium of many places passes 32 bits before the division; a price beyond what an offer holds is
// the most it holds.
TEST_F(Managerbefehle, AClubsAskingPriceIsWorkedOutBeyond32BitsAndIsAtMostWhatAnOfferHolds) {
    ASSERT_TRUE(Welt().Bereit());
    CVerein* const verein = Konkret(Welt().BesterVerein(1, CTestwelt::Wahl::Prognose));
    ASSERT_NE(verein, nullptr);
    // Its first team plays in a league of level 2, of no country.
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    SDBLiga datensatz;
    datensatz.m_u8Stufe = 2;
    datensatz.m_u8LaenderTyp = UINT8_MAX;
    liga->InitAusDatenbank(datensatz);
    CTeam* const profis = Finde<CTeam>(verein->GetProfisId());
    profis->SetLigaId(liga->GetId());
    ASSERT_EQ(profis->GetLigaStufe(), 2);
    CStadion* const stadion = const_cast<CStadion*>(verein->GetStadionFuer(true));
    ASSERT_NE(stadion, nullptr);
    const std::uint64_t stufe = verein->FinanzStufe();
    User().m_viVereinsangebote = {verein->GetId()};
    // Places in each of the 84 sections of the 14 blocks, all new and open, without boxes.
    for (const std::uint16_t plaetze : {0, 1000, 20000, 65535}) {
        for (int block = 0; block < STADION_BLOECKE; ++block) {
            SStadionBlock& b = stadion->GetBlock(block);
            b.m_u8ImBau = 0;
            b.m_au8Loge[0] = b.m_au8Loge[1] = 0;
            for (int s = 0; s < BLOCK_SEKTIONEN; ++s) {
                b.m_au16Plaetze[s] = plaetze;
                b.m_au8Alter[s] = 0;
            }
        }
        ASSERT_EQ(stadion->GetKapazitaet(true), 84 * plaetze);
        const std::uint64_t preis = (stufe * 600'000 + 84u * plaetze * 600u) * 16 / 9;
        std::vector<SKaufangebot> angebote;
        User().BerechneVereinsangebote(angebote);
        ASSERT_EQ(angebote.size(), 1u);
        EXPECT_EQ(angebote.front().m_u32Preis, std::min<std::uint64_t>(preis, UINT32_MAX)) << plaetze;
    }
    User().m_viVereinsangebote.clear();
}

TEST_F(Managerbefehle, DatesThatCommandsCarryCountByTheirDayNumbers) {
    ASSERT_TRUE(Welt().Bereit());
    ASSERT_EQ(Konkret(User().GetIllegales())->GetKontaktStatus(), KontaktStatus::Moeglich);
    const auto verdreht = [](CDatum datum) {
        const std::int32_t jahr = 99'999'999;
        std::memcpy(reinterpret_cast<std::uint8_t*>(&datum) + 4, &jahr, sizeof jahr);
        return datum;
    };
    const auto stunde = [](const STerminPosition& slot) {
        return slot.datum.MitOrdnung(STerminPosition::Stunde(slot.teil));
    };

    const STerminPosition kontakt = FreierTermin(11);
    Sende(UserBefehl::IllegalerKontakt, verdreht(stunde(kontakt)));
    const STerminPosition autogramm = FreierTermin(13);
    Sende(UserBefehl::Autogrammstunde, STerminPosition{verdreht(autogramm.datum), autogramm.teil});
    const STerminPosition gespraech = FreierTermin(15);
    Sende(UserBefehl::Einzelgespraech,
          SEinzelgespraechBefehl{User().GetProfis()->GetSpieler(5)->GetId(), verdreht(stunde(gespraech))});
    for (const auto& [slot, typ] :
         {std::pair{kontakt, EreignisTyp::JohnDoe}, std::pair{autogramm, EreignisTyp::Autogrammstunde},
          std::pair{gespraech, EreignisTyp::EinzelgespraechMitSpieler}}) {
        const CEreignis* ereignis = EreignisIm(slot);
        ASSERT_NE(ereignis, nullptr) << Zahl(typ);
        EXPECT_EQ(ereignis->GetTyp(), typ);
        EXPECT_EQ(ereignis->GetDatum().GetJahr(), slot.datum.GetJahr()) << Zahl(typ);
    }
    ASSERT_EQ(Welt().Speichere(u"save\\termine.sav"), 0u);
    EXPECT_EQ(Welt().Lade(u"save\\termine.sav"), 0);
}

TEST_F(Managerbefehle, ThePresidentGrantsMoneyOnceASeasonHoweverOftenHeIsAsked) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    ASSERT_TRUE(Welt().SpieleBis([&] { return user.GetLiga()->GetSpielplan() != nullptr; }, 60));
    CVereinskapital* kapital = user.GetFinanzen();
    // Last season left a surplus of a billion against planned wages of ten million that fill the salary budget,
    // and the capital is thrice the wages: the surplus share is at least 35 x 0.75 x 1.1 x 1.4 % = 40 % of it,
    // far above the cap of a hundred million.
    kapital->Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, 1'000'000'000);
    kapital->Jahresabschluss();
    kapital->Buche(FinanzbuchTyp::FB_PLAN, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, -1, 10'000'000);
    kapital->SetBudgetGehalt(10'000'000);
    kapital->SetVermoegen(30'000'000);

    const std::int64_t vorher = kapital->GetKapital();
    const SSaisonbewertung erste = kapital->GetSaisonbewertung();
    EXPECT_EQ(erste.m_eErgebnis, ZuschussArt::AusUeberschuss);
    EXPECT_EQ(erste.m_iBetragA, 100'000'000);
    EXPECT_EQ(kapital->GetKapital(), vorher + 100'000'000);
    // Asking again the same season: nothing more, and nothing booked.
    for (int frage = 0; frage < 3; ++frage) {
        const SSaisonbewertung weitere = kapital->GetSaisonbewertung();
        EXPECT_EQ(weitere.m_eErgebnis, ZuschussArt::Keiner);
        EXPECT_EQ(weitere.m_iBetragA, 0);
    }
    EXPECT_EQ(kapital->GetKapital(), vorher + 100'000'000);
}

TEST_F(Managerbefehle, LeavingTheGameTakesHimOutOfHisClubAtOnce) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* verein = user.GetVereinObjekt();
    Welt().vorstandHaeltZuIhm = false;
    Sende(UserBefehl::SpielVerlassen);
    EXPECT_EQ(user.GetVereinId(), -1);
    EXPECT_FALSE(verein->HatUser());
    ASSERT_NE(user.GetLetzteKarrierestation(), nullptr);
    EXPECT_EQ(user.GetLetzteKarrierestation()->m_iVereinId, verein->GetId());
    EXPECT_EQ(user.GetLetzteKarrierestation()->m_u32Ende, Welt().Tag());
}

// On a server a manager who leaves the game is taken out of the world with what is his, as a front end's removal of him
// takes him out: the club that he owns is given up and to the computer, and his statistics go with him. Left behind,
// the club named as its owner a manager who was no more, and was run neither by him nor by the computer.
TEST_F(Managerbefehle, AManagerWhoLeavesANetworkGameGivesUpTheClubThatHeOwns) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    // A club's price is known once its league has its fixtures.
    ASSERT_TRUE(Welt().SpieleBis([&] { return user.GetLiga()->GetSpielplan() != nullptr; }, 60));
    CVerein* besitz = nullptr;
    for (CVerein* verein : Verwaltung<CVerein>())
        if (!besitz && verein->GetLiga() && verein->IstComputer() && verein->GetVereinsBesitzer() == -1)
            besitz = verein;
    ASSERT_NE(besitz, nullptr);
    ASSERT_TRUE(KaufeVerein(Welt(), user, *besitz));
    const std::int32_t userId = user.GetId();
    ASSERT_NE(FindeStatistik<CStatistikUserEwig>(userId), nullptr);

    const bool warServer = std::exchange(g_Sync.server, true);
    Sende(UserBefehl::SpielVerlassen);
    g_Sync.server = warServer;
    EXPECT_EQ(GetUser(userId), nullptr);
    EXPECT_EQ(besitz->GetVereinsBesitzer(), -1);
    EXPECT_TRUE(besitz->IstComputer());
    EXPECT_EQ(FindeStatistik<CStatistikUserEwig>(userId), nullptr);
    EXPECT_EQ(FindeStatistik<CStatistikUserSaison>(userId), nullptr);
}

// He leaves his club at once also when something holds a dismissal back: one that is on its way already, a board that
// keeps its faith in him, or a move that he agreed in the first four weeks of his contract. Left at the club, he went
// on coaching it, on a server after his person had gone, and the players whom he drilled for the next match kept the
// drill for good.
TEST_F(Managerbefehle, LeavingTheGameTakesHimOutOfHisClubWhateverHoldsADismissalBack) {
    struct SFall {
        const char* fall;
        std::function<void(CUser&)> haeltZurueck;
    };
    const std::vector<SFall> faelle = {
        {"a dismissal on its way", [](CUser& user) { user.Rausschmiss(false, *Welt().logik->GetDatum() + 7); }},
        {"a board that keeps its faith",
         [](CUser&) { s_pWelt->befehle->Sende(Adressat::System, 0, LogikBefehl::VerbraucheZaehler2); }},
        {"a move agreed in his contract's first weeks",
         [](CUser& user) { user.m_iTrainerVertragId = user.GetLaufenderVertrag()->GetId(); }},
    };
    for (const SFall& fall : faelle) {
        for (const bool server : {false, true}) {
            SCOPED_TRACE(std::string(fall.fall) + (server ? " on a server" : ""));
            TearDown();
            SetUp();
            ASSERT_TRUE(Welt().Bereit());
            CUser& user = User();
            CVerein* verein = user.GetVereinObjekt();
            const CTeam* profis = user.GetProfis();
            const std::int32_t trainerId = user.GetTrainerObjekt()->GetId();
            ASSERT_EQ(profis->GetTrainerId(), trainerId);
            // The duels of the eleven and of the outfield players on the bench, before the drill adds to them.
            std::map<std::int32_t, int> vorher;
            for (const CSpieler* spieler : profis->Spieler())
                vorher[spieler->GetId()] = spieler->GetFaehigkeit(Faehigkeit::Zweikampf);
            Sende(UserBefehl::VorbereitungsMassnahme, static_cast<std::int32_t>(CUser::Massnahme::Zweikampf));
            ASSERT_FALSE(user.m_viMassnahmeSpieler.empty());
            fall.haeltZurueck(user);

            const bool warServer = std::exchange(g_Sync.server, server);
            Sende(UserBefehl::SpielVerlassen);
            g_Sync.server = warServer;
            if (!server) {
                EXPECT_EQ(user.GetVereinId(), -1);
            }
            EXPECT_FALSE(verein->HatUser());
            EXPECT_NE(profis->GetTrainerId(), trainerId);
            for (const auto& [id, zweikampf] : vorher)
                EXPECT_EQ(Finde<CSpieler>(id)->GetFaehigkeit(Faehigkeit::Zweikampf), zweikampf) << id;
        }
    }
}

// The front end takes a coach off his club, which fills the post from the job market at once; the coach is not free
// for another club to hire. The record that stands for a human manager on the bench is no such coach: his club keeps
// it as its head coach.
TEST_F(Managerbefehle, TheFrontEndTakesACoachOffHisClubButNeverAManagersBench) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* const seiner = user.GetVereinObjekt();
    CTrainer* const bank = user.GetTrainerObjekt();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(seiner->FindAngestellter(AufgabenTyp::Trainer), bank);
    Welt().logik->EntlasseTrainer(bank);
    EXPECT_EQ(seiner->FindAngestellter(AufgabenTyp::Trainer), bank);
    EXPECT_EQ(bank->GetVereinId(), seiner->GetId());
    EXPECT_EQ(Finde<CTeam>(seiner->GetProfisId())->GetTrainerObjekt(), bank);

    CVerein* const anderer = Konkret(Welt().BesterVerein(1, CTestwelt::Wahl::Prognose));
    ASSERT_NE(anderer, seiner);
    CTrainer* const trainer = anderer->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer);
    ASSERT_NE(trainer, nullptr);
    Welt().logik->EntlasseTrainer(trainer);
    EXPECT_EQ(trainer->GetVereinId(), -1);
    EXPECT_FALSE(Enthaelt(Finde<CLand>(anderer->GetLandId())->GetFreieAngestellteIds(), trainer->GetId()));
    ASSERT_NE(anderer->FindAngestellter(AufgabenTyp::Trainer), nullptr);
    EXPECT_NE(anderer->FindAngestellter(AufgabenTyp::Trainer), trainer);
}
