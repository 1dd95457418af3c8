#include "events/KalenderEreignisse.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "support/Managerverein.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 3 July 2006 is a Monday.
const CDatum kMontag(2006, 7, 3);

class Kalender : public testing::Test {
protected:
    void SetUp() override {
        GetLogik()->ClearGameData();
        club.Erzeuge(CDatum(2006, 7, 1, 10));
        kalender = Verwaltung<CTermine>().AddNew(std::make_unique<CTermine>(club.userId));
    }
    void TearDown() override {
        Verwaltung<CTermine>().Clear();
        club.Abbauen();
        GetLogik()->ClearGameData();
    }

    SManagerverein club;
    CTermine* kalender = nullptr;
};

} // namespace

TEST_F(Kalender, AKindTakesTheWholeDayAPartOrNoSlotAtAll) {
    const struct {
        TerminArt art;
        std::int32_t teile;
    } faelle[] = {
        {TerminArt::Frei, 0},
        {TerminArt::Ligaspiel, 3},
        {TerminArt::Jahreshauptversammlung, 1},
        {TerminArt::Verbandstagung, 3},
        {TerminArt::OhneEintrag, -1},
        {TerminArt::Spielerverhandlung, 1},
        {TerminArt::Spielbeobachtung, 3},
        {static_cast<TerminArt>(21), 3},
        {static_cast<TerminArt>(22), 3},
        {TerminArt::Ganztags, 3},
        {TerminArt::Vereinstermin, 0},
        {TerminArt::ErsteVeranstaltung, 3},
        {static_cast<TerminArt>(59), 3},
        {static_cast<TerminArt>(60), 1},
        {TerminArt::Vereinsangebot, 1},
        {TerminArt::Erinnerung, 0},
        {TerminArt::StadionneubauTermin, 3},
        {TerminArt::ZweiterSondertermin, 1},
        {TerminArt::AufAbwertung, 0},
        {TerminArt::Zwischenbewertung, 0},
        {TerminArt::JohnDoe, 1},
        {TerminArt::IllegaleAktion, 0},
    };
    for (const auto& fall : faelle) EXPECT_EQ(GetKalenderKategorie(fall.art), fall.teile) << Zahl(fall.art);
}

TEST_F(Kalender, SlotsAreKeyedInCalendarOrderAndAWholeDayRunsIntoTheNextMorning) {
    EXPECT_EQ(CTermine::Schluessel({CDatum(2006, 7, 1), STerminPosition::kMittag}), 2311588u);

    // Added at midday, a match day holds the afternoon, the evening and the next morning, counted from 0.
    ASSERT_TRUE(kalender->BucheTermin({kMontag, STerminPosition::kMittag}, TerminArt::Ligaspiel, 7));
    EXPECT_EQ(kalender->FindTermin(kMontag, STerminPosition::kMorgen), nullptr);
    const STerminPosition belegt[] = {{kMontag, STerminPosition::kMittag},
                                      {kMontag, STerminPosition::kAbend},
                                      {kMontag + 1, STerminPosition::kMorgen}};
    for (std::uint8_t teil = 0; teil < 3; ++teil) {
        const STermin* const termin = kalender->FindTermin(belegt[teil]);
        ASSERT_NE(termin, nullptr) << int{teil};
        EXPECT_EQ(termin->m_u8Dauer, 3);
        EXPECT_EQ(termin->m_u8Teil, teil);
        EXPECT_EQ(termin->m_iArt, TerminArt::Ligaspiel);
        EXPECT_EQ(termin->m_iReferenz, 7);
        EXPECT_EQ(termin->m_iEreignis, -1);
    }
    EXPECT_TRUE(kalender->IstFrei(kMontag + 1, STerminPosition::kMittag, 2));
    EXPECT_FALSE(kalender->IstFrei(kMontag, STerminPosition::kMorgen, 2));

    // Taken off from any of its parts, the whole appointment goes.
    EXPECT_TRUE(kalender->StreicheTermin({kMontag, STerminPosition::kAbend}));
    EXPECT_TRUE(kalender->IstFrei(kMontag, STerminPosition::kMorgen, 6));
    EXPECT_FALSE(kalender->StreicheTermin({kMontag, STerminPosition::kAbend}));

    // An evening appointment leaves the next morning free.
    ASSERT_TRUE(kalender->BucheTermin({kMontag + 2, STerminPosition::kAbend}, TerminArt::Jahreshauptversammlung));
    EXPECT_TRUE(kalender->IstFrei(kMontag + 3, STerminPosition::kMorgen, 1));
    EXPECT_FALSE(kalender->IstFrei(kMontag + 2, STerminPosition::kMittag, 2));
}

TEST_F(Kalender, TheNextFreeSlotPassesMondayAndWednesdayEveningsAndTakenOnes) {
    const struct {
        const char* fall;
        STerminPosition ab;
        STerminPosition frei;
    } faelle[] = {
        {"Monday evening", {kMontag, STerminPosition::kAbend}, {kMontag + 1, STerminPosition::kMorgen}},
        {"Tuesday evening", {kMontag + 1, STerminPosition::kAbend}, {kMontag + 1, STerminPosition::kAbend}},
        {"Wednesday midday, its afternoon taken",
         {kMontag + 2, STerminPosition::kMittag},
         {kMontag + 3, STerminPosition::kMorgen}},
    };
    ASSERT_TRUE(kalender->BucheTermin({kMontag + 2, STerminPosition::kMittag}, TerminArt::Autogrammstunde));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        STerminPosition position = fall.ab;
        kalender->NaechsterFreierTermin(position);
        EXPECT_EQ(position.datum.GetJulianisch(), fall.frei.datum.GetJulianisch());
        EXPECT_EQ(position.teil, fall.frei.teil);
        EXPECT_EQ(position.datum.GetOrdnung(), STerminPosition::Stunde(fall.frei.teil));
    }
}

TEST_F(Kalender, TheFixedKindsStayWhereTheyAreAndTalksMayOnlyBeCalledOff) {
    const struct {
        TerminArt art;
        bool veraenderbar;
        bool absagbar;
    } faelle[] = {
        {TerminArt::Ligaspiel, false, false},           {TerminArt::Jahreshauptversammlung, false, false},
        {TerminArt::Verbandstagung, false, false},      {TerminArt::Trainerpruefung, false, false},
        {TerminArt::Probetraining, false, false},       {TerminArt::Pruefungsvorbereitung, false, false},
        {TerminArt::StadionneubauKredit, false, false}, {TerminArt::Spielerverhandlung, false, true},
        {TerminArt::Abloeseverhandlung, false, true},   {TerminArt::Vereinsverhandlung, false, true},
        {TerminArt::Sponsorentermin, false, true},      {TerminArt::Spielbeobachtung, true, false},
        {TerminArt::Vertragsgespraech, true, false},    {TerminArt::Fanclubtreffen, true, false},
    };
    for (const auto& fall : faelle) {
        bool absagbar = true;
        EXPECT_EQ(kalender->IstVeraenderbar({.m_iArt = fall.art}, &absagbar), fall.veraenderbar) << Zahl(fall.art);
        EXPECT_EQ(absagbar, fall.absagbar) << Zahl(fall.art);
    }
}

TEST_F(Kalender, AnAppointmentThatMustHappenQueuesItsEventWithItsManagerAndTakesItAlongWhenCancelled) {
    const std::size_t vorher = club.user->m_Ereignisse.GetAnzahl();
    ASSERT_TRUE(kalender->BucheTermin({kMontag, STerminPosition::kMittag}, TerminArt::Krankenbesuch, 42));
    const STermin* const termin = kalender->FindTermin(kMontag, STerminPosition::kMittag);
    ASSERT_NE(termin, nullptr);
    const auto* const ereignis =
        dynamic_cast<const CEreignisTermin*>(club.user->m_Ereignisse.FindeMitSerial(termin->m_iEreignis));
    ASSERT_NE(ereignis, nullptr);
    EXPECT_EQ(ereignis->GetDatum(), kMontag.MitOrdnung(13));
    EXPECT_EQ(ereignis->GetArt(), TerminArt::Krankenbesuch);
    EXPECT_EQ(ereignis->GetUserId(), club.userId);
    EXPECT_EQ(ereignis->GetReferenz(), 42);

    // An appointment whose event the caller brings, and one of a kind without an event, queue nothing.
    const std::int32_t mitgebracht = PlaneEreignis<CEreignisTermin>(kMontag.MitOrdnung(8), TerminArt::Krankenbesuch);
    ASSERT_TRUE(
        kalender->BucheTermin({kMontag + 1, STerminPosition::kMorgen}, TerminArt::Krankenbesuch, 42, mitgebracht));
    ASSERT_TRUE(kalender->BucheTermin({kMontag + 1, STerminPosition::kMittag}, TerminArt::Autogrammstunde));
    EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), vorher + 1);

    EXPECT_TRUE(kalender->StreicheTermin({kMontag, STerminPosition::kMittag}));
    EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), vorher);
}

// An appointment moves with its event, to the new day and the hour of its part. One that its event cannot follow
// stays where it is: a kind fixed in the calendar, one whose event the game keeps in its own queue, and one whose
// event has taken place.
TEST_F(Kalender, AnAppointmentMovesOnlyWithItsEvent) {
    const STerminPosition montag{kMontag, STerminPosition::kMittag};
    const STerminPosition dienstag{kMontag + 1, STerminPosition::kMittag};
    ASSERT_TRUE(kalender->BucheTermin(montag, TerminArt::Krankenbesuch, 42));
    const std::int32_t eigenes = kalender->FindTermin(montag)->m_iEreignis;
    ASSERT_TRUE(kalender->Verschieben(montag, dienstag));
    EXPECT_EQ(kalender->FindTermin(montag), nullptr);
    ASSERT_NE(kalender->FindTermin(dienstag), nullptr);
    EXPECT_EQ(kalender->FindTermin(dienstag)->m_iEreignis, eigenes);
    EXPECT_EQ(club.user->m_Ereignisse.FindeMitSerial(eigenes)->GetDatum(), (kMontag + 1).MitOrdnung(13));
    ASSERT_TRUE(kalender->StreicheTermin(dienstag));

    const std::int32_t fremdes = PlaneEreignis<CEreignisTermin>(kMontag.MitOrdnung(13), TerminArt::Krankenbesuch);
    const std::int32_t vergangenes = PlaneEreignis<CEreignisTermin>(kMontag.MitOrdnung(8), TerminArt::Krankenbesuch);
    ASSERT_TRUE(GetLogik()->GetEreignisse().EntferneEreignisMitSerial(vergangenes));
    const struct {
        const char* fall;
        TerminArt art;
        std::int32_t ereignis;
    } faelle[] = {
        {"a fixed kind", TerminArt::Ligaspiel, -1},
        {"the game's own event", TerminArt::Krankenbesuch, fremdes},
        {"an event that has taken place", TerminArt::Krankenbesuch, vergangenes},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_TRUE(kalender->BucheTermin(montag, f.art, 42, f.ereignis));
        EXPECT_FALSE(kalender->Verschieben(montag, dienstag));
        const STermin* const termin = kalender->FindTermin(montag);
        EXPECT_TRUE(termin && termin->m_iArt == f.art);
        EXPECT_EQ(kalender->FindTermin(dienstag), nullptr);
        for (const CDatum& tag : {kMontag, kMontag + 1, kMontag + 2})
            for (int teil = 0; teil < 3; ++teil) kalender->LoescheEintrag({tag, teil});
    }
    EXPECT_EQ(GetLogik()->GetEreignisse().FindeMitSerial(fremdes)->GetDatum(), kMontag.MitOrdnung(13));
}

TEST_F(Kalender, TheWeekStartsOnMondayWithEmptySlotsWhereNothingIsPlanned) {
    ASSERT_TRUE(kalender->BucheTermin({kMontag + 4, STerminPosition::kAbend}, TerminArt::Autogrammstunde, 3));
    const STerminWoche woche = kalender->GetWoche(kMontag + 2);
    EXPECT_EQ(woche.montag, kMontag.GetJulianisch());
    for (std::size_t platz = 0; platz < woche.termine.size(); ++platz) {
        const STermin& termin = woche.termine[platz];
        SCOPED_TRACE(platz);
        if (platz == 4 * 3 + 2) {
            EXPECT_EQ(termin.m_iArt, TerminArt::Autogrammstunde);
            EXPECT_EQ(termin.m_u8Dauer, 1);
            EXPECT_EQ(termin.m_iReferenz, 3);
            continue;
        }
        EXPECT_EQ(termin.m_u8Dauer, 0);
        EXPECT_EQ(termin.m_u8Teil, 0);
        EXPECT_EQ(termin.m_iArt, TerminArt::Frei);
        EXPECT_EQ(termin.m_iReferenz, -1);
        EXPECT_EQ(termin.m_iEreignis, -1);
    }
}

// An entry is one part of an appointment as it was entered: its duration that of its kind, its part one of those.
// A savegame's entry that claims a part beyond its duration would, when taken off, reach back into the appointment
// before it and take that off too; such records and the others the game never writes are refused at their load.
TEST_F(Kalender, ASavegameEntryThatNoAppointmentOfItsKindCouldLeaveIsRefused) {
    ASSERT_TRUE(kalender->BucheTermin({kMontag, STerminPosition::kMorgen}, TerminArt::Ligaspiel, 7));
    ASSERT_TRUE(kalender->BucheTermin({kMontag + 1, STerminPosition::kMorgen}, TerminArt::Jahreshauptversammlung));
    const Bytes satz = Gespeichert(*kalender);
    // Tag, the two IDs and the count, then per entry its key and 16 bytes; Tuesday's morning is the fourth.
    constexpr std::size_t kDienstag = 13 + 3 * 20 + 4;
    ASSERT_EQ(satz.size(), 13u + 4 * 20);
    ASSERT_EQ(satz[kDienstag], 1);
    const int liga = Zahl(TerminArt::Ligaspiel), versammlung = Zahl(TerminArt::Jahreshauptversammlung);
    const struct {
        int dauer, teil, art;
        bool gilt;
    } faelle[] = {
        {1, 0, versammlung, true},
        {3, 0, liga, true},
        {3, 2, liga, true},
        {3, 3, liga, false},
        {255, 254, liga, false},
        {0, 0, versammlung, false},
        {3, 0, versammlung, false},
        {1, 0, liga, false},
        {1, 0, Zahl(TerminArt::OhneEintrag), false},
        {1, 0, Zahl(TerminArt::Frei), false},
        {1, 0, 1000, false},
        {1, 0, -1, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.dauer << " " << fall.teil << " " << fall.art);
        Bytes geaendert = satz;
        geaendert[kDienstag] = static_cast<std::uint8_t>(fall.dauer);
        geaendert[kDienstag + 1] = static_cast<std::uint8_t>(fall.teil);
        for (int i = 0; i < 4; ++i)
            geaendert[kDienstag + 4 + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(fall.art) >> (8 * i));
        CLesestrom strom(geaendert);
        CTermine geladen;
        geladen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.gilt);
        if (!strom.Ok()) continue;
        // Taking off Tuesday's entry leaves Monday's match as it stands.
        EXPECT_TRUE(geladen.StreicheTermin({kMontag + 1, STerminPosition::kMorgen}));
        for (const std::int32_t teil : {STerminPosition::kMorgen, STerminPosition::kMittag, STerminPosition::kAbend})
            EXPECT_NE(geladen.FindTermin(kMontag, teil), nullptr) << teil;
    }
}

// The front end enters appointments as the game does, and is held to what a savegame's calendar is held to: an
// appointment names no event, one that has taken place, or one of its manager's own queue of the type that its kind
// plans, and it stands on a day of the calendar. Removing or moving it removes or moves the event that it names.
TEST_F(Kalender, AnAppointmentNamesOnlyAnEventThatItsKindPlansAndStandsOnADayOfTheCalendar) {
    const STerminPosition besuch{kMontag, STerminPosition::kMorgen};
    ASSERT_TRUE(kalender->BucheTermin(besuch, TerminArt::Krankenbesuch, 42));
    const std::int32_t eigenes = kalender->FindTermin(besuch)->m_iEreignis;
    const std::int32_t vergangenes = PlaneEreignis<CEreignisTermin>(kMontag.MitOrdnung(8), TerminArt::Krankenbesuch);
    ASSERT_TRUE(GetLogik()->GetEreignisse().EntferneEreignisMitSerial(vergangenes));
    const std::size_t vorher = club.user->m_Ereignisse.GetAnzahl();

    const CDatum dienstag = kMontag + 1;
    const struct {
        const char* fall;
        STerminPosition position;
        TerminArt art;
        std::int32_t ereignis;
        bool erwartet;
    } faelle[] = {
        {"an event of its manager's that its kind does not plan",
         {dienstag},
         TerminArt::Autogrammstunde,
         eigenes,
         false},
        {"an event of its manager's for a kind that plans none", {dienstag}, TerminArt::Ganztags, eigenes, false},
        {"an event of its manager's of the type that its kind plans",
         {dienstag},
         TerminArt::Vertragsgespraech,
         eigenes,
         true},
        {"a serial that no event has taken yet",
         {dienstag},
         TerminArt::Krankenbesuch,
         CEreignis::GetLetzteSerial() + 1,
         false},
        {"the serial of none", {dienstag}, TerminArt::Krankenbesuch, 0, false},
        {"a negative serial", {dienstag}, TerminArt::Krankenbesuch, -2, false},
        {"an event that has taken place", {dienstag}, TerminArt::Autogrammstunde, vergangenes, true},
        {"a month's day 0", {CDatum(2006, 7, 0)}, TerminArt::Autogrammstunde, -1, false},
        {"a month's day 32", {CDatum(2006, 7, 32)}, TerminArt::Autogrammstunde, -1, false},
        {"a 31 June", {CDatum(2006, 6, 31)}, TerminArt::Autogrammstunde, -1, false},
        {"a month 13", {CDatum(2006, 13, 1)}, TerminArt::Autogrammstunde, -1, false},
        {"the cleared date", {CDatum()}, TerminArt::Autogrammstunde, -1, false},
        {"a year whose key wraps onto a day", {CDatum(2006 + (1 << 25), 7, 4)}, TerminArt::Autogrammstunde, -1, false},
        {"a part beyond the evening", {dienstag, 3}, TerminArt::Autogrammstunde, -1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // A slot that is no part of a day is no free one: a booking asks before it plans its event.
        if (f.ereignis == -1) {
            EXPECT_EQ(kalender->IstFrei(f.position, 1), f.erwartet);
        }
        EXPECT_EQ(kalender->BucheTermin(f.position, f.art, 7, f.ereignis), f.erwartet);
        EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), vorher);
        EXPECT_TRUE(kalender->NenntNurSeineEreignisse());
        for (int teil = 0; teil < 3; ++teil) kalender->LoescheEintrag({dienstag, teil});
    }
    ASSERT_NE(club.user->m_Ereignisse.FindeMitSerial(eigenes), nullptr);
    ASSERT_NE(kalender->FindTermin(besuch), nullptr);
}

// The front end's own entries into the calendar hold it to what its manager may do by hand, as his commands do: he
// enters only a kind that he books himself, into free slots, and calls off no fixed day. The game's bookings stand.
TEST_F(Kalender, TheFrontEndEntersAndCallsOffOnlyWhatItsManagerMay) {
    ITermine& frontend = *kalender;
    const STerminPosition spieltag{kMontag, STerminPosition::kMorgen};
    const STerminPosition dienstag{kMontag + 1, STerminPosition::kMorgen};
    const STerminPosition verhandlung{kMontag + 2, STerminPosition::kMittag};
    const STerminPosition besuch{kMontag + 3, STerminPosition::kMittag};
    ASSERT_TRUE(kalender->BucheTermin(spieltag, TerminArt::Ligaspiel, 7));
    ASSERT_TRUE(kalender->BucheTermin(verhandlung, TerminArt::Spielerverhandlung, 8));
    ASSERT_TRUE(kalender->BucheTermin(besuch, TerminArt::Krankenbesuch, 42));
    const std::int32_t besuchsEreignis = kalender->FindTermin(besuch)->m_iEreignis;
    const std::size_t ereignisse = club.user->m_Ereignisse.GetAnzahl();

    const struct {
        const char* fall;
        STerminPosition position;
        TerminArt art;
        bool genommen;
    } eintraege[] = {
        {"over the league match", {kMontag, STerminPosition::kMittag}, TerminArt::Autogrammstunde, false},
        {"a whole day over the league match", spieltag, TerminArt::Ganztags, false},
        {"over the talks", verhandlung, TerminArt::Autogrammstunde, false},
        {"over the game's visit", besuch, TerminArt::Einzelgespraech, false},
        {"a league match of his own", dienstag, TerminArt::Ligaspiel, false},
        {"an exam", dienstag, TerminArt::Trainerpruefung, false},
        {"a course evening", {kMontag + 1, STerminPosition::kAbend}, TerminArt::ErsterKursabend, false},
        {"a visit to an injured player", dienstag, TerminArt::Krankenbesuch, false},
        {"a club's offer", dienstag, TerminArt::Vereinsangebot, false},
        {"a talk on his own contract", dienstag, TerminArt::Vertragsgespraech, false},
        {"a fan-club meeting", dienstag, TerminArt::Fanclubtreffen, false},
        {"a kind of no slot", dienstag, TerminArt::OhneEintrag, false},
        {"an autograph session on a free morning", dienstag, TerminArt::Autogrammstunde, true},
        {"a whole day of his own on a free day", {kMontag + 4}, TerminArt::Ganztags, true},
    };
    for (const auto& e : eintraege) {
        SCOPED_TRACE(e.fall);
        const STermin* const vorher = kalender->FindTermin(e.position);
        const STermin stand = vorher ? *vorher : STermin{};
        EXPECT_EQ(frontend.AddTermin(e.position, e.art, 5), e.genommen);
        const STermin* const nachher = kalender->FindTermin(e.position);
        if (e.genommen) {
            ASSERT_NE(nachher, nullptr);
            EXPECT_EQ(nachher->m_iArt, e.art);
            EXPECT_TRUE(frontend.EntferneTermin(e.position));
        } else {
            EXPECT_EQ(nachher != nullptr, vorher != nullptr);
            if (nachher) {
                EXPECT_EQ(nachher->m_iArt, stand.m_iArt);
            }
        }
        EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), ereignisse);
    }

    // He calls off no fixed day; a meeting of transfer talks leaves his calendar, its event carrying the talks on.
    EXPECT_FALSE(frontend.EntferneTermin(spieltag));
    EXPECT_FALSE(frontend.EntferneTermin({kMontag, STerminPosition::kAbend}));
    for (int teil = 0; teil < 3; ++teil) ASSERT_NE(kalender->FindTermin(kMontag, teil), nullptr) << teil;
    EXPECT_TRUE(frontend.EntferneTermin(verhandlung));
    EXPECT_EQ(kalender->FindTermin(verhandlung), nullptr);
    // What he may move he may call off, and its event goes with it.
    EXPECT_TRUE(frontend.EntferneTermin(besuch));
    EXPECT_EQ(club.user->m_Ereignisse.FindeMitSerial(besuchsEreignis), nullptr);
}
