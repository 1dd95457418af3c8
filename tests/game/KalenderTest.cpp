#include "events/KalenderEreignisse.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "support/Managerverein.h"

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
    ASSERT_TRUE(kalender->AddTermin({kMontag, STerminPosition::kMittag}, TerminArt::Ligaspiel, 7));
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
    EXPECT_TRUE(kalender->EntferneTermin({kMontag, STerminPosition::kAbend}));
    EXPECT_TRUE(kalender->IstFrei(kMontag, STerminPosition::kMorgen, 6));
    EXPECT_FALSE(kalender->EntferneTermin({kMontag, STerminPosition::kAbend}));

    // An evening appointment leaves the next morning free.
    ASSERT_TRUE(kalender->AddTermin({kMontag + 2, STerminPosition::kAbend}, TerminArt::Jahreshauptversammlung));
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
    ASSERT_TRUE(kalender->AddTermin({kMontag + 2, STerminPosition::kMittag}, TerminArt::Autogrammstunde));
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
    ASSERT_TRUE(kalender->AddTermin({kMontag, STerminPosition::kMittag}, TerminArt::Krankenbesuch, 42));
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
    ASSERT_TRUE(kalender->AddTermin({kMontag + 1, STerminPosition::kMorgen}, TerminArt::Krankenbesuch, 42, 5));
    ASSERT_TRUE(kalender->AddTermin({kMontag + 1, STerminPosition::kMittag}, TerminArt::Autogrammstunde));
    EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), vorher + 1);

    EXPECT_TRUE(kalender->EntferneTermin({kMontag, STerminPosition::kMittag}));
    EXPECT_EQ(club.user->m_Ereignisse.GetAnzahl(), vorher);
}

TEST_F(Kalender, TheWeekStartsOnMondayWithEmptySlotsWhereNothingIsPlanned) {
    ASSERT_TRUE(kalender->AddTermin({kMontag + 4, STerminPosition::kAbend}, TerminArt::Autogrammstunde, 3));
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
