// A manager's commands as a front end sends them, through the command handler, to a manager who runs a club in a
// world that plays: each one's effect on the world, or its refusal.
#include "clubs/Fans.h"
#include "communication/EMail.h"
#include "foundation/Verwaltung.h"
#include "game/Ereignis.h"
#include "game/Termine.h"
#include "people/Spieler.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IWerbevertrag.h"
#include "spielkern/IWochentrainingsplan.h"
#include "spielkern/UserDaten.h"
#include "spielkern/ZornaPacket.h"
#include "support/Managerwelt.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class Managerbefehle : public TManagerwelt<Managerbefehle> {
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

    // A trial training for another club's player: asked on the next day whose weekday index is 2.
    ISpieler* gast = nullptr;
    for (CSpieler* s : Verwaltung<CSpieler>())
        if (s->GetTeamObjekt() && s->GetTeamObjekt()->GetVereinId() != user.GetVereinId()) {
            gast = s;
            break;
        }
    ASSERT_NE(gast, nullptr);
    Sende(UserBefehl::Probetraining, gast->GetId());
    const auto& probe = user.GetProfis()->GetProbetrainingSpieler();
    EXPECT_NE(std::ranges::find(probe, gast->GetId()), probe.end());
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
    if (const IWerbevertrag* haupt = user.GetProfis()->GetHauptsponsorVertrag(); haupt && !haupt->IstTerminGehalten()) {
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
