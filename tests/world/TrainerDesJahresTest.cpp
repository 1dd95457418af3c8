// The trainer-of-the-year election in a top league of four teams built by hand.

#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Trainer.h"
#include "support/Strom.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SFall {
    const char* name;
    int trainer;          // teams of the four that have a trainer
    bool vorSaisonbeginn; // the trainers were hired before the season started
    int kandidaten;       // 0: no one is elected
};

/// A top league of the country, still without teams.
CLiga* NeueErsteLiga(CLand& land) {
    SDBLiga datensatz;
    datensatz.m_u8Stufe = 0;
    CLiga* liga = CLiga::Create();
    liga->InitAusDatenbank(datensatz);
    land.AddLiga(liga);
    return liga;
}

} // namespace

TEST(TrainerDesJahres, TheWinnersVotesAreDrawnEvenWhenTooFewTrainersStand) {
    const std::vector<SFall> faelle = {
        {"no trainer", 0, true, 0},
        {"two trainers hired this season", 2, false, 0},
        // A second walk adds those who served the whole season once more.
        {"two trainers who served the whole season", 2, true, 4},
        {"three trainers", 3, false, 3},
    };
    GetLogik()->SetDatum(CDatum(2007, 6, 20));
    const std::uint32_t saisonbeginn = GetSaisonbeginn().GetJulianisch();
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        CLiga* liga = NeueErsteLiga(*land);
        std::vector<int> trainerIds;
        for (int i = 0; i < 4; ++i) {
            CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 720000 + i));
            liga->AddTeam(team);
            if (i >= fall.trainer) continue;
            auto* trainer = static_cast<CTrainer*>(ErzeugeLeerenAngestellten(AufgabenTyp::Trainer));
            trainer->SetAngestelltSeit(fall.vorSaisonbeginn ? saisonbeginn - 10 : saisonbeginn + 10);
            team->SetTrainerId(trainer->GetId());
            trainerIds.push_back(trainer->GetId());
        }

        g_Random.Seed(77);
        CRandom erwartet = g_Random;
        // A league of four: the winner has two votes and one more at most.
        const int sieger = 2 + static_cast<int>(erwartet.Rand() % 2);
        if (fall.kandidaten > 0) {
            const int rest = static_cast<int>((4 - sieger) * 0.75);
            erwartet.Rand();
            land->WaehleTrainerDesJahres();
            const auto& liste = land->GetTrainerDesJahresListe();
            ASSERT_EQ(liste.size(), 3u);
            EXPECT_EQ(land->GetTrainerDesJahres(), trainerIds[0]);
            EXPECT_EQ(liste[0].m_iId, trainerIds[0]);
            EXPECT_EQ(liste[0].m_iStimmen, sieger);
            EXPECT_EQ(liste[1].m_iStimmen + liste[2].m_iStimmen, rest);
            EXPECT_GE(liste[1].m_iStimmen, liste[2].m_iStimmen);
        } else {
            land->WaehleTrainerDesJahres();
            EXPECT_TRUE(land->GetTrainerDesJahresListe().empty());
            EXPECT_EQ(land->GetTrainerDesJahres(), -1);
        }
        EXPECT_EQ(g_Random.Rand(), erwartet.Rand()) << "the election drew as many numbers as its rule";

        Verwaltung<CAngestellte>().Clear();
        GetLogik()->Clear();
    }
}

// The coach of the year is named by his first and last name joined: each may fill the 32767 units that a savegame
// keeps of a text, and the joined name is cut to them, so that it reads the same after a reload.
TEST(TrainerDesJahres, TheWinnersNameIsKeptAsLongAsASavegameKeepsIt) {
    struct SFall {
        const char* name;
        std::size_t laenge; // of each of his names
        std::size_t gesamt;
    };
    for (const SFall& fall : {SFall{"short names", 4, 9}, {"names that fill a text each", 20000, 32767}}) {
        SCOPED_TRACE(fall.name);
        GetLogik()->SetDatum(CDatum(2007, 6, 20));
        const std::uint32_t saisonbeginn = GetSaisonbeginn().GetJulianisch();
        CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        CLiga* liga = NeueErsteLiga(*land);
        const std::u16string vorname(fall.laenge, u'v');
        const std::u16string nachname(fall.laenge, u'n');
        for (int i = 0; i < 3; ++i) {
            CTeam* team = CTeam::Aus(CKader::Erzeuge(KaderTyp::Profis, 720000 + i));
            liga->AddTeam(team);
            auto* trainer = static_cast<CTrainer*>(ErzeugeLeerenAngestellten(AufgabenTyp::Trainer));
            trainer->SetAngestelltSeit(saisonbeginn - 10);
            trainer->SetVorname(vorname);
            trainer->SetNachname(nachname);
            team->SetTrainerId(trainer->GetId());
        }
        land->WaehleTrainerDesJahres();
        ASSERT_NE(land->GetTrainerDesJahres(), -1);
        const std::u16string name = land->GetTrainerDesJahresName();
        EXPECT_EQ(name.size(), fall.gesamt);
        EXPECT_TRUE(name == (vorname + u' ' + nachname).substr(0, fall.gesamt));
        // As a savegame writes and reads it.
        std::u16string geladen = name;
        const Bytes bytes = Geschrieben([&](CSpielstand* s) { s->WriteWString(name); });
        CLesestrom strom(bytes);
        strom.ReadWString(geladen);
        EXPECT_TRUE(strom.Ok() && geladen == name);

        Verwaltung<CAngestellte>().Clear();
        GetLogik()->Clear();
    }
}
