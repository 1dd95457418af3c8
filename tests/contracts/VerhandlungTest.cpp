#include "contracts/Verhandlung.h"
#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "support/Strom.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NVerhandlung;

namespace {

std::int32_t kSpieler = -1;

/// Starts a negotiation about the player through the manager's command; its ID.
std::int32_t Beginne(std::int32_t abgeber = -1, std::int32_t aufnehmer = -1) {
    SVerhandlungsBeginn beginn;
    beginn.spielerId = kSpieler;
    beginn.abgebendesTeam = abgeber;
    beginn.aufnehmendesTeam = aufnehmer;
    return HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1, CBefehlsDaten::Aus(beginn));
}

void Befehl(VerhandlungsBefehl befehl, std::int32_t id, CBefehlsDaten daten = {}) {
    HandleBefehl(static_cast<std::uint32_t>(befehl), id, daten);
}

struct VerhandlungTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2007, 1, 10));
        // A player of 24 and of no club, whom any club may talk to.
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
        kSpieler = spieler->GetId();
    }
    void TearDown() override {
        Verwaltung<CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
    }
    std::int32_t Heute() const { return static_cast<std::int32_t>(CDatum(2007, 1, 10).GetJulianisch()); }
};

} // namespace

TEST_F(VerhandlungTest, AnEmptyCoreHasNoPlayerAndTheEmptyDates) {
    const SVerhandlungsdaten leer;
    EXPECT_EQ(leer.spieler, -1);
    EXPECT_EQ(leer.abgebendesTeam, -1);
    // The Monday of week 1 of year 0 is 3 January 0; a week before it, 27 December of the year before.
    EXPECT_EQ(leer.naechsterTermin.GetMonat(), 12);
    EXPECT_EQ(leer.naechsterTermin.GetTag(), 27);
    EXPECT_EQ(leer.naechsterTermin, leer.abschlusstermin);
}

TEST_F(VerhandlungTest, TheFirstTalkLinksToItselfALaterOneTakesItsAnswerDate) {
    const std::int32_t erste = Beginne();
    ASSERT_NE(erste, -1);
    EXPECT_EQ(GetVerhandlung(erste)->GetHauptverhandlungId(), erste);
    EXPECT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), erste) << "the player is in talks now";
    const std::int32_t zweite = Beginne();
    EXPECT_EQ(GetVerhandlung(zweite)->GetHauptverhandlungId(), erste);

    STransferangebot angebot;
    Befehl(VerhandlungsBefehl::SendeTransferangebot, erste, CBefehlsDaten::Aus(angebot));
    Befehl(VerhandlungsBefehl::SendeTransferangebot, zweite, CBefehlsDaten::Aus(angebot));
    EXPECT_NE(GetVerhandlung(erste)->GetAntwortdatum(), 0);
    EXPECT_EQ(GetVerhandlung(zweite)->GetAntwortdatum(), GetVerhandlung(erste)->GetAntwortdatum());
    EXPECT_EQ(GetVerhandlung(erste)->GetDaten()->phase, Phase::VereinAngefragt);

    EXPECT_EQ(FindVerhandlung(kSpieler, -1)->GetId(), erste);
    EXPECT_EQ(FindVerhandlung(kSpieler, 5), nullptr);
    EXPECT_EQ(GetVerhandlung(-1), nullptr);
}

TEST_F(VerhandlungTest, TheOtherSideAnswersSoonerWhenTheWindowCloses) {
    for (int i = 0; i < 20; ++i) {
        const std::int32_t id = Beginne();
        STransferangebot angebot;
        angebot.schnell = i % 2;
        Befehl(VerhandlungsBefehl::SendeTransferangebot, id, CBefehlsDaten::Aus(angebot));
        // Each is a main negotiation of its own here, so that it draws its own date.
        GetVerhandlung(id)->SetHauptverhandlungId(id);
        GetVerhandlung(id)->SetAntwortdatum(0);
        GetVerhandlung(id)->SetzeAntwortdatum();
        const std::int32_t tage = GetVerhandlung(id)->GetAntwortdatum() - Heute();
        if (angebot.schnell) {
            EXPECT_GE(tage, 9);
            EXPECT_LE(tage, 14);
        } else {
            EXPECT_GE(tage, 28);
            EXPECT_LE(tage, 35);
        }
    }
}

TEST_F(VerhandlungTest, ASalaryOfferIsNeverAnsweredAtTheWeekend) {
    for (int i = 0; i < 30; ++i) {
        const std::int32_t id = Beginne();
        SGehaltsangebot angebot;
        Befehl(VerhandlungsBefehl::SendeGehaltsangebot, id, CBefehlsDaten::Aus(angebot));
        const CDatum antwort = CDatum::AusJulianisch(static_cast<std::uint32_t>(GetVerhandlung(id)->GetAntwortdatum()));
        EXPECT_LT(antwort.GetWochentagIndex(), 5);
        EXPECT_GE(antwort - CDatum(2007, 1, 10), 5);
        EXPECT_LE(antwort - CDatum(2007, 1, 10), 14);
    }
    // A date still ahead stays.
    const std::int32_t id = Beginne();
    GetVerhandlung(id)->SetAntwortdatum(Heute() + 40);
    SGehaltsangebot angebot;
    Befehl(VerhandlungsBefehl::SendeGehaltsangebot, id, CBefehlsDaten::Aus(angebot));
    EXPECT_EQ(GetVerhandlung(id)->GetAntwortdatum(), Heute() + 40);
}

// The signing day is drawn before the managers are looked for: talks that no manager runs any longer take the same
// draws as talks that one does, and schedule nothing.
TEST_F(VerhandlungTest, TheSigningDayIsDrawnEvenWithoutAManager) {
    for (const std::uint8_t schnell : {0, 1}) {
        const std::int32_t id = Beginne();
        GetVerhandlung(id)->GetDaten()->schnell = schnell;
        const CDatum termin = GetVerhandlung(id)->GetDaten()->abschlusstermin;
        GetRandom()->Seed(4711);
        CRandom erwartet = *GetRandom();
        // A closing window fixes the day at three days ahead; otherwise it is drawn from 7 to 14 days.
        if (!schnell) erwartet.RandRange(7, 14);
        Befehl(VerhandlungsBefehl::PlaneAbloesegespraech, id);
        EXPECT_EQ(GetRandom()->Rand(), erwartet.Rand()) << "quick " << int{schnell};
        EXPECT_EQ(GetVerhandlung(id)->GetDaten()->abschlusstermin, termin) << "nobody to sign";
    }
}

TEST_F(VerhandlungTest, BreakingOffDeletesTheTalkAndUnknownIdsAreIgnored) {
    const std::int32_t id = Beginne();
    // An offer to talks that have ended is answered as not received, one to running talks as carried out.
    const auto sende = [](std::int32_t an) {
        return HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::SendeTransferangebot), an,
                            CBefehlsDaten::Aus(STransferangebot{}));
    };
    EXPECT_EQ(sende(id + 1000), -1);
    Befehl(VerhandlungsBefehl::SendeTransferangebot, id, {}); // too short: refused
    EXPECT_EQ(GetVerhandlung(id)->GetDaten()->phase, Phase::Neu);
    EXPECT_EQ(sende(id), 0);
    Befehl(VerhandlungsBefehl::Abbrechen, -1, CBefehlsDaten::Aus(id));
    EXPECT_EQ(GetVerhandlung(id), nullptr);
    EXPECT_EQ(sende(id), -1);
    EXPECT_FALSE(LoescheVerhandlung(id));
    EXPECT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), -1);

    SVerhandlungsBeginn niemand;
    niemand.spielerId = kSpieler + 1;
    EXPECT_EQ(HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1, CBefehlsDaten::Aus(niemand)),
              -1)
        << "talks about nobody are refused";
}

// Talks that the other side ends, or that a transfer ends, free the player as breaking them off does; ending later
// talks about him leaves him in the talks that he is in.
TEST_F(VerhandlungTest, TalksThatEndFreeThePlayerWhoIsInThem) {
    const std::int32_t erste = Beginne();
    const std::int32_t zweite = Beginne();
    ASSERT_NE(erste, zweite);
    ASSERT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), erste);
    CEreignisVerhandlung::BeendeVerhandlung(zweite);
    EXPECT_EQ(GetVerhandlung(zweite), nullptr);
    EXPECT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), erste);
    CEreignisVerhandlung::BeendeVerhandlung(erste);
    EXPECT_EQ(GetVerhandlung(erste), nullptr);
    EXPECT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), -1);
}

TEST_F(VerhandlungTest, RecordKeepsItsLayoutAndOlderVersionsLackTheLaterFields) {
    const std::int32_t id = Beginne(7, 8);
    CVerhandlung* v = GetVerhandlung(id);
    v->GetZahlungsbedingungen()->abloese = 123456;
    v->GetGehaltsangebot()->gehalt = 777;
    v->GetDaten()->naechsteSaison = 1;
    v->SetAntwortdatum(Heute() + 3);
    const Bytes satz = Gespeichert(*v);
    ASSERT_EQ(satz.size(), 1 + 8 + 59 + 20 + 12 + 12 + 12 + 16 + 8u);
    EXPECT_EQ(satz[0], 128);
    EXPECT_EQ(satz[13], 7) << "team 1";
    EXPECT_EQ(satz[64], 1) << "the next-season word follows the three bytes";
    EXPECT_EQ(satz[68 + 20 + 24 + 4], 0x40) << "the payment terms come before the salary offer";
    {
        CLesestrom strom(satz);
        CVerhandlung gelesen(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(Gespeichert(gelesen), satz);
    }

    // Version 6000023: the core has a padding byte before the next-season word.
    Bytes alt(satz.begin(), satz.begin() + 64);
    alt.push_back(0xAA);
    alt.insert(alt.end(), satz.begin() + 64, satz.end());
    GetLogik()->GetSavegameHeader()->m_u32Version = 6000023;
    {
        CDateistrom strom(alt);
        CVerhandlung gelesen(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(gelesen.GetDaten()->naechsteSaison, 1u);
        EXPECT_EQ(gelesen.GetAntwortdatum(), Heute() + 3);
    }

    // Version 6000003: neither payment terms, salary offer, link nor answer date.
    Bytes uralt(alt.begin(), alt.begin() + 1 + 8 + 60 + 20 + 12 + 12);
    GetLogik()->GetSavegameHeader()->m_u32Version = 6000003;
    {
        CDateistrom strom(uralt);
        CVerhandlung gelesen(&strom);
        EXPECT_TRUE(strom.Ok());
        EXPECT_EQ(gelesen.GetZahlungsbedingungen()->abloese, 0u);
        EXPECT_EQ(gelesen.GetGehaltsangebot()->gehalt, 0u);
        EXPECT_EQ(gelesen.GetHauptverhandlungId(), -1);
        EXPECT_EQ(gelesen.GetAntwortdatum(), 0);
    }
    GetLogik()->GetSavegameHeader()->m_u32Version = CSavegameHeader::VERSION;
}

TEST_F(VerhandlungTest, AConcessionIsAShareOfTheGap) {
    const CVerhandlung v;
    EXPECT_EQ(v.BerechneZugestaendnis(5000, 4000, 1), 99) << "the float hundredth lies below 0.01";
    EXPECT_EQ(v.BerechneZugestaendnis(4000, 5000, 2), 249);
    EXPECT_EQ(v.BerechneZugestaendnis(4000, 5000, 3), 399);
    EXPECT_EQ(v.BerechneZugestaendnis(4000, 4000, 3), 0);
    EXPECT_EQ(v.BerechneZugestaendnis(4000, 5000, 0), 0);
    EXPECT_EQ(v.BerechneZugestaendnis(4000, 5000, 5), 0);
}

TEST_F(VerhandlungTest, TheNextOfferGivesAShareOfTheStepByRoleAndABonusByAge) {
    // Class 1: a player of 4 in every skill is a superstar, of 3 a top player, of 2 a squad player, of 1 a fringe
    // player. Today is 10 January 2007.
    CTeam* const team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    ASSERT_EQ(team->Teamklasse(), 1);
    const auto spieler = [team](int wert, int geburtsjahr) -> CSpieler* {
        CSpieler* const s = CSpieler::ErzeugeImRegister();
        s->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        s->SetStarkerFuss(StarkerFuss::Beide);
        for (int k = 1; k <= 10; ++k) s->SetFaehigkeit(k, wert);
        s->BerechnePositionsstaerken();
        s->SetGeburtsdatum(CDatum(geburtsjahr, 6, 1).GetJulianisch());
        EXPECT_EQ(s->BerechneKaderRolle(team), 4 - wert) << wert;
        return s;
    };
    struct SFall {
        int wert, geburtsjahr;
        std::int32_t basis, schritt;
        std::uint8_t bonus;
        std::int8_t abschlag;
        std::int32_t erwartet;
    };
    const SFall faelle[] = {
        {1, 1987, 1000, 100, 20, 0, 1075}, // 19, fringe: 75 % of the step, no bonus
        {4, 1981, 1000, 0, 20, 0, 1080},   // 25, superstar: 20 x 0.4 = 8 %
        {4, 1984, 1000, 0, 10, 0, 1060},   // 22: 10 x 0.7 in single precision lies below 7
        {3, 1987, 1000, 100, 20, 0, 1245}, // 19, top player: 95 of the step, 20 x 0.75 = 15 %
        {3, 1981, 1000, 100, 20, 0, 1155}, // 25: 15 x 0.4 = 6 %
        {2, 1976, 1000, 100, 20, 0, 1085}, // 30, squad player: 85 of the step, no bonus from 29 on
        {4, 1976, 1000, 0, 0, 3, 910},     // a reduction of 3 takes 9 %
        // Fees of some ten millions: the shares are those of the whole amounts, beyond what 32 bits hold
        {3, 1976, 1000, 100000000, 0, 0, 95001000},          // 95 % of the step
        {4, 1987, 1000000000, 0, 20, 0, 1200000000},         // 20 % of the base
        {4, 1976, 1000000000, 0, 0, 3, 910000000},           // a reduction of 3 takes 9 %
        {4, 1976, 2000000000, 1000000000, 0, 0, 2147483647}, // an offer stops at the largest amount
    };
    const CVerhandlung v;
    for (const SFall& f : faelle)
        EXPECT_EQ(v.BerechneNeuesAngebot(spieler(f.wert, f.geburtsjahr), team, f.basis, f.schritt, f.bonus, f.abschlag),
                  f.erwartet)
            << f.wert << " " << f.geburtsjahr;
    EXPECT_EQ(v.BerechneNeuesAngebot(nullptr, team, 1000, 100, 20, 0), 1000) << "no player, no role";
    Verwaltung<CKader>().Clear();
}

// Talks that followed main talks about the player which have ended, broken off or closed, go on as talks of their
// own: an offer or the terms sent draw their own answer date, 28 to 35 days ahead, where they would copy it from the
// main talks.
TEST_F(VerhandlungTest, LaterTalksWhoseMainTalksHaveEndedDrawTheirOwnAnswerDate) {
    const struct {
        const char* ende;
        std::function<void(std::int32_t)> beende;
    } enden[] = {{"broken off", [](std::int32_t id) { Befehl(VerhandlungsBefehl::Abbrechen, id); }},
                 {"closed", [](std::int32_t id) { CEreignisVerhandlung::BeendeVerhandlung(id); }}};
    const struct {
        const char* schritt;
        std::function<void(std::int32_t)> sende;
    } schritte[] = {{"a transfer offer",
                     [](std::int32_t id) {
                         Befehl(VerhandlungsBefehl::SendeTransferangebot, id, CBefehlsDaten::Aus(STransferangebot{}));
                     }},
                    {"the terms of the move", [](std::int32_t id) {
                         Befehl(VerhandlungsBefehl::SetzeWechselbedingungen, id,
                                CBefehlsDaten::Aus(SWechselbedingungen{}));
                     }}};
    for (const auto& ende : enden)
        for (const auto& schritt : schritte) {
            const std::int32_t haupt = Beginne();
            const std::int32_t spaeter = Beginne();
            ASSERT_EQ(GetVerhandlung(spaeter)->GetHauptverhandlungId(), haupt);
            ende.beende(haupt);
            ASSERT_EQ(GetVerhandlung(haupt), nullptr) << ende.ende;
            EXPECT_EQ(Finde<CSpieler>(kSpieler)->GetVerhandlungsId(), -1) << ende.ende;
            schritt.sende(spaeter);
            const std::int32_t tage = GetVerhandlung(spaeter)->GetAntwortdatum() - Heute();
            EXPECT_GE(tage, 28) << ende.ende << ", " << schritt.schritt;
            EXPECT_LE(tage, 35) << ende.ende << ", " << schritt.schritt;
            Verwaltung<CVerhandlung>().Clear();
        }
}

// A request to the player's club names one of the levels 0 to 3: one beyond them is refused, for the club agreed to it
// as readily as at level 0 and at the price of level 3.
TEST_F(VerhandlungTest, ARequestToTheClubBeyondTheLastLevelIsRefused) {
    const Phase ungefragt = SVerhandlungsdaten{}.phase;
    for (const std::uint8_t stufe : {0, 3, 4, 255}) {
        SCOPED_TRACE(int{stufe});
        const std::int32_t id = Beginne();
        STransferangebot angebot;
        angebot.reaktion = stufe;
        Befehl(VerhandlungsBefehl::SendeTransferangebot, id, CBefehlsDaten::Aus(angebot));
        const bool bekannt = stufe <= 3;
        EXPECT_EQ(GetVerhandlung(id)->GetDaten()->phase, bekannt ? Phase::VereinAngefragt : ungefragt);
        EXPECT_EQ(GetVerhandlung(id)->GetTransferangebot()->reaktion, bekannt ? stufe : 0);
        EXPECT_EQ(GetVerhandlung(id)->GetAntwortdatum() != 0, bekannt) << "the club is asked";
    }
}
