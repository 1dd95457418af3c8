// The season's dates and the phase of a date: 1 July to 30 June, with the windows of July and August and of January.

#include "world/Saisonkalender.h"
#include "game/Logik.h"

#include <gtest/gtest.h>

namespace {

struct SFall {
    CDatum heute;
    int saisonjahr; // the year in which the season of today began
    CDatum naechstesFenster;
};

} // namespace

TEST(Saisonkalender, TheSeasonOfTodayRunsFromJulyToJuneAndTheNextWindowFollowsThePhase) {
    const SFall faelle[] = {
        // The last day of a season still belongs to the season that began the July before.
        {CDatum(2007, 6, 30), 2006, CDatum(2007, 7, 1)},
        {CDatum(2007, 7, 1), 2007, CDatum(2007, 7, 1)},
        // In an open window the next one is today.
        {CDatum(2007, 1, 15), 2006, CDatum(2007, 1, 15)},
        {CDatum(2007, 2, 1), 2006, CDatum(2007, 7, 1)},
        {CDatum(2006, 9, 1), 2006, CDatum(2007, 1, 1)},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.heute.GetJahr() << "-" << fall.heute.GetMonat() << "-"
                                        << fall.heute.GetTag());
        GetLogik()->SetDatum(fall.heute);
        const int y = fall.saisonjahr;
        for (const bool aktuell : {true, false}) {
            const int j = aktuell ? y : y + 1;
            EXPECT_EQ(GetSaisonbeginn(aktuell), CDatum(j, 7, 1));
            EXPECT_EQ(GetSaisonende(aktuell), CDatum(j + 1, 6, 30));
            EXPECT_EQ(GetTransferfensterDatum(TransferfensterGrenze::SommerBeginn, aktuell), CDatum(j, 7, 1));
            EXPECT_EQ(GetTransferfensterDatum(TransferfensterGrenze::SommerEnde, aktuell), CDatum(j, 8, 31));
            EXPECT_EQ(GetTransferfensterDatum(TransferfensterGrenze::WinterBeginn, aktuell), CDatum(j + 1, 1, 1));
            EXPECT_EQ(GetTransferfensterDatum(TransferfensterGrenze::WinterEnde, aktuell), CDatum(j + 1, 1, 31));
        }
        EXPECT_EQ(GetNaechstesTransferfenster(), fall.naechstesFenster);
    }
}

TEST(Saisonkalender, AWindowEndsWithItsLastDayAtTheFirstHour) {
    const std::pair<CDatum, Saisonphase> faelle[] = {
        {CDatum(2007, 7, 1), Saisonphase::Sommertransfer},  {CDatum(2007, 8, 31), Saisonphase::Sommertransfer},
        {CDatum(2007, 8, 31, 1), Saisonphase::Hinrunde},    {CDatum(2007, 9, 1), Saisonphase::Hinrunde},
        {CDatum(2007, 12, 31, 23), Saisonphase::Hinrunde},  {CDatum(2008, 1, 1), Saisonphase::Wintertransfer},
        {CDatum(2008, 1, 31), Saisonphase::Wintertransfer}, {CDatum(2008, 1, 31, 1), Saisonphase::Rueckrunde},
        {CDatum(2008, 6, 30, 23), Saisonphase::Rueckrunde},
    };
    for (const auto& [datum, phase] : faelle) {
        SCOPED_TRACE(testing::Message() << datum.GetMonat() << "-" << datum.GetTag() << " " << datum.GetOrdnung());
        EXPECT_EQ(GetSaisonphase(datum), phase);
    }
    CDatum ende;
    SetSaisonendeDatum(ende, 2007);
    EXPECT_EQ(ende, CDatum(2008, 6, 30));
}
