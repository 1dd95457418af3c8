#include "spielkern/befehle/UserBefehle.h"
#include "events/KarriereEreignisse.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/EigenerVerein.h"
#include "manager/User.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct UserBefehleTest : testing::Test {
    void SetUp() override {
        GetLogik()->SetDatum(CDatum(2006, 9, 20));
        user.SetPrivatvermoegen(50000);
    }
    template <class T>
    std::int32_t Befehl(UserBefehl befehl, const T& daten) {
        return user.HandleBefehl(static_cast<std::uint32_t>(befehl), CBefehlsDaten::Aus(daten));
    }
    std::int32_t Befehl(UserBefehl befehl) { return user.HandleBefehl(static_cast<std::uint32_t>(befehl), {}); }
    CUser user;
};

TEST_F(UserBefehleTest, CodesOutsideTheManagersRangeDoNothing) {
    const std::int32_t wert = 7;
    for (const std::uint32_t code : {0x5000004u, 0x5000170u, 0x500008Cu})
        EXPECT_EQ(user.HandleBefehl(code, CBefehlsDaten::Aus(wert)), 0);
    EXPECT_EQ(user.GetPrivatvermoegen(), 50000);
}

TEST_F(UserBefehleTest, SettingsAndAbilitiesArriveThroughCommands) {
    Befehl(UserBefehl::Privatvermoegen, std::int32_t{1234});
    EXPECT_EQ(user.GetPrivatvermoegen(), 1234);
    Befehl(UserBefehl::Lebensstil, std::int32_t{3});
    EXPECT_EQ(user.GetLebensstil(), 3);
    Befehl(UserBefehl::Aufstellungsassistent, std::int32_t{0});
    EXPECT_FALSE(user.IstAufstellungsassistentAn());
    Befehl(UserBefehl::Aufstellungsassistent, std::int32_t{1});
    EXPECT_TRUE(user.IstAufstellungsassistentAn());
    const std::array<std::int32_t, 6> faehigkeiten{2, 3, 4, 5, 6, 7};
    Befehl(UserBefehl::Faehigkeiten, faehigkeiten);
    EXPECT_EQ(user.GetVerhandlungsgeschick(), 2);
    EXPECT_EQ(user.GetOeffentlichkeitsarbeit(), 7);
    Befehl(UserBefehl::Wertepaar, std::array<std::int32_t, 2>{11, 12});
    EXPECT_EQ(user.GetWertepaar1(), 11);
    EXPECT_EQ(user.GetWertepaar2(), 12);
    Befehl(UserBefehl::Schalter10);
    EXPECT_TRUE(user.GetSchalter10());
    Befehl(UserBefehl::PrivatstatusUmschalten);
    EXPECT_EQ(user.GetPrivatstatus(), 1);
    // Too short a block changes nothing.
    Befehl(UserBefehl::Lebensstil, std::uint8_t{9});
    EXPECT_EQ(user.GetLebensstil(), 3);
}

TEST_F(UserBefehleTest, TheAssistantValueIsWrittenBack) {
    Befehl(UserBefehl::SetAssistentenwert, std::int32_t{6});
    std::int32_t antwort = 0;
    user.HandleBefehl(static_cast<std::uint32_t>(UserBefehl::GetAssistentenwert), CBefehlsDaten(&antwort, 4));
    EXPECT_EQ(antwort, 6);
}

TEST_F(UserBefehleTest, WithoutAnOwnedClubTheOwnersCommandsCostNothing) {
    EXPECT_EQ(Befehl(UserBefehl::VereinAufgeben), 0);
    Befehl(UserBefehl::Investieren, std::int32_t{10000});
    Befehl(UserBefehl::Nachschiessen, std::int32_t{10000});
    EXPECT_EQ(user.GetPrivatvermoegen(), 50000);
    EXPECT_EQ(user.m_EigenerVerein.VereinAufgeben(true), 0);
    EXPECT_EQ(user.m_EigenerVerein.GetVereinswert(), 250000);
}

TEST(EigenerVerein, GradesAmountsAndTheOutcomeTable) {
    NSpielkern_dll::CEigenerVerein eigener;
    EXPECT_EQ(eigener.GetVertrauensstufe(44), 1);
    EXPECT_EQ(eigener.GetVertrauensstufe(10), 5);
    EXPECT_EQ(eigener.GetZufriedenheitsstufe(19), 0);
    EXPECT_EQ(eigener.GetZufriedenheitsstufe(4), 4);
    EXPECT_EQ(eigener.GetBetrag(4), 500000);
    EXPECT_EQ(eigener.GetBetrag(5), -1);
    SEigenerVereinErgebnis ergebnis{1, 1, 1, 1};
    eigener.WaehleErgebnis(0, 0, ergebnis);
    EXPECT_EQ(ergebnis.id, 0);
    for (int i = 0; i < 20; ++i) {
        eigener.WaehleErgebnis(4, -10, ergebnis);
        EXPECT_TRUE(ergebnis.id >= 25 && ergebnis.id <= 27) << ergebnis.id;
        eigener.WaehleErgebnis(7, 4, ergebnis);
        EXPECT_TRUE(ergebnis.id >= 46 && ergebnis.id <= 48) << ergebnis.id;
    }
}

// A target that the trainer doubts costs three points of trust and, on an odd draw, one of his satisfaction: a target
// of no known kind is doubted as much as one of kind 0 is without a team to judge it by.
TEST(EigenerVerein, AMatchTargetOfNoKnownKindIsAnsweredAsADoubtfulOne) {
    constexpr std::uint32_t kSaat = 5;
    NSpielkern_dll::CEigenerVerein ohneTeam;
    GetRandom()->Seed(kSaat);
    ASSERT_EQ(ohneTeam.Vorgabe(0), 3);
    ASSERT_EQ(ohneTeam.GetVertrauen(), 663);
    ASSERT_EQ(ohneTeam.GetZufriedenheit(), 665);
    for (const std::int32_t art : {3, -1, 1'000}) {
        NSpielkern_dll::CEigenerVerein eigener;
        GetRandom()->Seed(kSaat);
        EXPECT_EQ(eigener.Vorgabe(art), 3) << art;
        EXPECT_EQ(eigener.GetVertrauen(), 663) << art;
        EXPECT_EQ(eigener.GetZufriedenheit(), ohneTeam.GetZufriedenheit()) << art;
    }
}

TEST(EigenerVerein, TheListsKeepOneEntryForEachPlayer) {
    NSpielkern_dll::CEigenerVerein eigener;
    eigener.AddBeobachtung({5, 0, 0});
    eigener.AddBeobachtung({5, 1, 1});
    ASSERT_EQ(eigener.GetBeobachtungsliste().size(), 1u);
    EXPECT_EQ(eigener.GetBeobachtungsliste().front().iArt, 0);
    eigener.AddSpielerId(3);
    eigener.AddSpielerId(4);
    eigener.AddSpielerId(3);
    eigener.RemoveSpielerId(3);
    EXPECT_EQ(eigener.GetSpielerIds(), std::vector<std::int32_t>{4});
    eigener.LeereListen();
    EXPECT_TRUE(eigener.GetBeobachtungsliste().empty());
    EXPECT_TRUE(eigener.GetSpielerIds().empty());
}

TEST_F(UserBefehleTest, WishesForTheNextClubNeedAnAgreedMove) {
    const std::array<std::int32_t, 2> wunsch{77, 0};
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, wunsch), 2);
    EXPECT_EQ(Befehl(UserBefehl::Streichkandidat, wunsch), 3);
    user.m_bVertragZugesagt = true;
    user.m_Wunschliste.m_iWunschspielerPlaetze = 2;
    user.m_Wunschliste.m_viWunschspielerKandidaten = {77, 78};
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, std::array<std::int32_t, 2>{77, 2}), 3);
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, std::array<std::int32_t, 2>{79, 0}), 4);
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, wunsch), 1);
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, std::array<std::int32_t, 2>{77, 1}), 6);
    user.m_Wunschliste.m_aWunschspieler[1].m_eStatus = SWunschspieler::Status::Bewilligt;
    EXPECT_EQ(Befehl(UserBefehl::Wunschspieler, std::array<std::int32_t, 2>{78, 1}), 5);
    EXPECT_EQ(Befehl(UserBefehl::Streichkandidat, std::array<std::int32_t, 2>{5, 3}), 2);
    // Without the next club's squad there is nobody to name, but a slot may be emptied.
    EXPECT_EQ(Befehl(UserBefehl::Streichkandidat, std::array<std::int32_t, 2>{5, 2}), 2);
    EXPECT_EQ(user.m_aVormerkungen1[2].m_iId, -1);
    EXPECT_EQ(Befehl(UserBefehl::Streichkandidat, std::array<std::int32_t, 2>{-1, 2}), 1);
    // While the move is agreed, the present club's contracts stay as they are.
    EXPECT_EQ(Befehl(UserBefehl::VertragBeenden, std::int32_t{5}), 2);
    EXPECT_EQ(Befehl(UserBefehl::SpielerEntlassen, std::int32_t{5}), 2);
}

TEST_F(UserBefehleTest, EachOneTimeMeasureWorksOnce) {
    EXPECT_EQ(Befehl(UserBefehl::EinmaligeMassnahme, std::int32_t{3}), 4);
    EXPECT_EQ(Befehl(UserBefehl::EinmaligeMassnahme, std::int32_t{3}), 0);
    EXPECT_EQ(Befehl(UserBefehl::EinmaligeMassnahme, std::int32_t{4}), 4);
    EXPECT_EQ(user.GetBekanntheit(), 1);
    EXPECT_EQ(user.GetAnsehen(), 0);
    EXPECT_EQ(Befehl(UserBefehl::EinmaligeMassnahme, std::int32_t{9}), 4);
    // Without a contract there is nothing to stake.
    EXPECT_EQ(Befehl(UserBefehl::EinmaligeMassnahme, std::int32_t{0}), 1);
    EXPECT_FALSE(user.GetZusatzflag0());
}

TEST_F(UserBefehleTest, ACourseIsPaidAndBeginsWithTheNextQuarter) {
    CDatum beginn;
    std::int32_t preis = 0;
    user.SetPrivatvermoegen(100);
    EXPECT_FALSE(user.BucheFortbildung(26, beginn, preis));
    EXPECT_EQ(preis, 32000);
    EXPECT_EQ(beginn.GetJulianisch(), 0u);
    user.SetPrivatvermoegen(50000);
    user.SetPsychologie(3);
    EXPECT_TRUE(user.BucheFortbildung(4, beginn, preis));
    EXPECT_EQ(preis, 8000);
    EXPECT_EQ(user.GetPrivatvermoegen(), 42000);
    EXPECT_EQ(beginn.GetJulianisch(), CDatum(2006, 10, 1).GetJulianisch());
    EXPECT_EQ(user.GetFortbildungsart(), 4);
    // One course at a time.
    EXPECT_EQ(Befehl(UserBefehl::Fortbildung, std::int32_t{1}), 0);
    EXPECT_EQ(user.GetPrivatvermoegen(), 42000);
}

// Kind 0 stands for no course: it is not booked, costs nothing and queues no course, so that it cannot run beside the
// one course that he books next.
TEST_F(UserBefehleTest, ACourseOfKindNoughtIsNotBooked) {
    CDatum beginn(2006, 5, 5);
    std::int32_t preis = 77;
    EXPECT_FALSE(user.BucheFortbildung(0, beginn, preis));
    EXPECT_EQ(std::pair(preis, beginn.GetJulianisch()), std::pair(0, 0u));
    EXPECT_EQ(Befehl(UserBefehl::Fortbildung, std::int32_t{0}), 0);
    EXPECT_TRUE(user.m_Ereignisse.GetEreignisseVonTyp(CEreignisUserFortbildung::kTyp).empty());
    EXPECT_EQ(user.GetPrivatvermoegen(), 50000);
    EXPECT_EQ(Befehl(UserBefehl::Fortbildung, std::int32_t{26}), 1);
    EXPECT_EQ(user.m_Ereignisse.GetEreignisseVonTyp(CEreignisUserFortbildung::kTyp).size(), 1u);
}

// The savegame's evenings and carried-over chances add up as numbers do: more than the course asked for is a sure pass.
TEST_F(UserBefehleTest, ACourseEndsOnTheEveningsAndChancesAsTheyAddUp) {
    const struct {
        const char* was;
        std::map<std::int32_t, std::int32_t> abende;
        std::vector<std::pair<std::int32_t, std::int32_t>> fehlversuche;
        std::uint8_t vorher = 3, nachher = 4;
    } faelle[] = {
        {"evenings beyond an int", {{1, INT32_MAX}, {2, INT32_MAX}}, {}},
        {"carried chances beyond an int", {}, {{4, INT32_MAX}, {4, 1}}},
        // Raised by one, at most to the highest ability.
        {"an ability at the top of its byte", {}, {{4, 100}}, 255, 12},
        {"the highest ability", {}, {{4, 100}}, 12, 12},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Ten weeks of a course in the manager's psychology, begun at 3: 27 evenings expected.
        GetLogik()->SetDatum(CDatum(2006, 7, 12));
        user.LoescheTerminZaehler();
        GetLogik()->SetDatum(CDatum(2006, 9, 20));
        user.SetPsychologie(fall.vorher);
        user.m_iFortbildungsart = 4;
        user.m_mTermineProWoche = fall.abende;
        user.m_vFehlversuche = fall.fehlversuche;
        user.BeendeFortbildung();
        EXPECT_EQ(user.GetPsychologie(), fall.nachher);
        EXPECT_TRUE(user.m_vFehlversuche.empty());
    }
}

// A course that a savegame begins far ahead has not yet lasted a week: it teaches nothing, whatever the draw, as a
// course begun today teaches nothing.
TEST_F(UserBefehleTest, ACourseThatBeginsFarAheadTeachesNothing) {
    GetLogik()->SetDatum(CDatum(2006, 9, 20));
    for (const CDatum beginn :
         {Heute(), CDatum::AusJulianisch(0xFFFF'FFFF), CDatum::AusJulianisch(Heute().GetJulianisch() + 0x8000'0000u)}) {
        for (std::uint32_t saat = 1; saat <= 40; ++saat) {
            user.SetPsychologie(3);
            user.m_iFortbildungsart = 4;
            user.m_datFortbildungsbeginn = beginn;
            user.m_mTermineProWoche = {{1, 3}};
            user.m_vFehlversuche.clear();
            GetRandom()->Seed(saat);
            user.BeendeFortbildung();
            EXPECT_EQ(user.GetPsychologie(), 3) << beginn.GetJulianisch() << " " << saat;
        }
    }
}

TEST_F(UserBefehleTest, StaffMarkedForDismissalAreKnownOnlyByTheirId) {
    user.m_aVormerkungen2[1].m_iId = 42;
    EXPECT_EQ(user.PruefeVormerkung(42), 2);
    EXPECT_EQ(user.PruefeVormerkung(-1), 0);
    EXPECT_EQ(user.PruefeVormerkung(7), 0);
    user.m_bVertragZugesagt = true;
    EXPECT_EQ(user.PruefeVormerkung(7), 1);
    EXPECT_FALSE(user.HatEinzelgespraechGeplant(7));
    EXPECT_EQ(user.BerechneVereinsbudget(), 0);
}

} // namespace

TEST_F(UserBefehleTest, AnAppointmentIsEnteredOnlyIntoAFreeSlot) {
    CTermine* termine = CUser::ErzeugeTermine();
    user.m_iTermineId = termine->GetId();
    STerminBefehl befehl{.position = {CDatum(2006, 9, 22), 1}, .wert = Zahl(TerminArt::Autogrammstunde)};
    befehl.referenz = 7;
    EXPECT_EQ(Befehl(UserBefehl::TerminEintragen, befehl), 1);
    befehl.referenz = 8;
    EXPECT_EQ(Befehl(UserBefehl::TerminEintragen, befehl), 0);
    ASSERT_NE(termine->FindTermin(befehl.position), nullptr);
    EXPECT_EQ(termine->FindTermin(befehl.position)->m_iReferenz, 7);
    Verwaltung<CTermine>().Clear();
}

TEST_F(UserBefehleTest, AClubEventIsBookedInTheDayPartThatItsDatesHourByteNames) {
    CTermine* termine = CUser::ErzeugeTermine();
    user.m_iTermineId = termine->GetId();
    // A club event of one day part; the part field says morning, the date's hour byte says evening, and decides.
    constexpr std::int32_t kEinTeil = 60;
    STerminBefehl befehl{.position = {CDatum(2006, 9, 22).MitOrdnung(2), 0}, .wert = kEinTeil};
    EXPECT_EQ(
        user.HandleBefehl(static_cast<std::uint32_t>(UserBefehl::Veranstaltung), CBefehlsDaten(&befehl, sizeof befehl)),
        0);
    EXPECT_EQ(termine->FindTermin({CDatum(2006, 9, 22), 0}), nullptr);
    ASSERT_NE(termine->FindTermin({CDatum(2006, 9, 22), 2}), nullptr);
    EXPECT_EQ(befehl.position.datum.GetOrdnung(), 18);
    // A kind that is no club event books nothing and leaves the date alone.
    STerminBefehl andere{.position = {CDatum(2006, 9, 23).MitOrdnung(1), 0}, .wert = 66};
    user.HandleBefehl(static_cast<std::uint32_t>(UserBefehl::Veranstaltung), CBefehlsDaten(&andere, sizeof andere));
    EXPECT_EQ(termine->FindTermin({CDatum(2006, 9, 23), 1}), nullptr);
    EXPECT_EQ(andere.position.datum.GetOrdnung(), 1);
    Verwaltung<CTermine>().Clear();
}

TEST_F(UserBefehleTest, AFoundationIsMadeOnceFromTenMillionAndToppedUpByMillions) {
    user.SetPrivatvermoegen(15'500'000);
    const int ansehen = user.GetAnsehen(), bekanntheit = user.GetBekanntheit();
    EXPECT_EQ(Befehl(UserBefehl::StiftungAufstocken), 0); // nothing to top up yet
    EXPECT_EQ(Befehl(UserBefehl::StiftungGruenden, std::int32_t{9'999'999}), 0);
    // 12.5 million is two millions above the least: reputation 2 + 10, fame 2 + 7.
    EXPECT_EQ(Befehl(UserBefehl::StiftungGruenden, std::int32_t{12'500'000}), 1);
    EXPECT_EQ(user.GetPrivatvermoegen(), 3'000'000);
    EXPECT_EQ(user.GetEinlage(), 12'500'000);
    EXPECT_EQ(user.GetAnsehen(), std::min(ansehen + 12, 100));
    EXPECT_EQ(user.GetBekanntheit(), std::min(bekanntheit + 9, 100));
    EXPECT_EQ(Befehl(UserBefehl::StiftungGruenden, std::int32_t{10'000'000}), 0);
    EXPECT_EQ(Befehl(UserBefehl::StiftungAufstocken), 1);
    EXPECT_EQ(Befehl(UserBefehl::StiftungAufstocken), 1);
    EXPECT_EQ(user.GetEinlage(), 14'500'000);
    EXPECT_EQ(user.GetPrivatvermoegen(), 1'000'000);
    EXPECT_EQ(Befehl(UserBefehl::StiftungAufstocken), 1);
    EXPECT_EQ(Befehl(UserBefehl::StiftungAufstocken), 0); // the last million is spent
    EXPECT_EQ(user.GetPrivatvermoegen(), 0);
    EXPECT_EQ(user.GetEinlage(), 15'500'000);
}

// A savegame keeps a text of up to 32767 units: the front end's entry is taken only as long as that, whole, and a
// longer one not at all, as it would come back as another after a reload.
TEST_F(UserBefehleTest, AnEntryIsTakenOnlyAsLongAsASavegameKeepsIt) {
    for (const auto& [laenge, genommen] : {std::pair{std::size_t{32767}, true}, std::pair{std::size_t{32768}, false}}) {
        const std::u16string text(laenge, u'x');
        user.AddEintrag(7, text);
        const std::vector<SUserEintrag>& eintraege = user.GetEintraege();
        EXPECT_EQ(eintraege.size(), genommen ? 1u : 0u) << laenge;
        // Compared whole, but not printed: the text is long.
        EXPECT_TRUE(eintraege.empty() || eintraege.back().m_wstrText == text) << laenge;
        user.m_vEintraege.clear();
    }
}

namespace {

/// Where an owner's club's record holds its satisfaction, trust and two counts of targets, 32 bits each in that order:
/// after the tag, at the two start values 666.
std::size_t Beziehungsfelder(const Bytes& satz) {
    const Bytes start = {0x9A, 0x02, 0, 0, 0x9A, 0x02, 0, 0};
    const auto stelle = std::search(satz.begin(), satz.end(), start.begin(), start.end());
    return stelle == satz.end() ? satz.size() : static_cast<std::size_t>(stelle - satz.begin());
}

/// An owner's club as a savegame gives it, with those four values.
Bytes EigenerVereinMit(const std::array<std::int32_t, 4>& werte) {
    NSpielkern_dll::CEigenerVerein muster;
    Bytes satz = Gespeichert(muster);
    const std::size_t stelle = Beziehungsfelder(satz);
    EXPECT_LE(stelle + 16, satz.size());
    if (stelle + 16 <= satz.size()) std::memcpy(satz.data() + stelle, werte.data(), 16);
    return satz;
}

} // namespace

// Trust and satisfaction never fall below 0 and the counts of targets only rise from 0: a savegame that gives one
// below 0 is damaged. None has a top: at the top of 32 bits trust still outweighs every draw, and a count stays there.
TEST(EigenerVerein, TrustAndTargetCountsBelowZeroAreRefusedAndAtTheTopOf32BitsHoldTheirMeaning) {
    const struct {
        std::array<std::int32_t, 4> werte;
        bool geladen;
    } ladefaelle[] = {
        {{0, 0, 0, 0}, true},   {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, true},
        {{-1, 5, 0, 0}, false}, {{5, -1, 0, 0}, false},
        {{5, 5, -1, 0}, false}, {{5, 5, 0, INT32_MIN}, false},
    };
    for (const auto& fall : ladefaelle) {
        CLesestrom strom(EigenerVereinMit(fall.werte));
        NSpielkern_dll::CEigenerVerein eigener;
        eigener.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.geladen)
            << fall.werte[0] << " " << fall.werte[1] << " " << fall.werte[2] << " " << fall.werte[3];
    }

    // A suggested line-up is taken when a draw of 0..100 lies below 3 x trust.
    for (const auto& [vertrauen, genommen] :
         {std::pair(0, false), std::pair(34, true), std::pair(800'000'000, true), std::pair(INT32_MAX, true)}) {
        CLesestrom strom(EigenerVereinMit({10, vertrauen, 0, 0}));
        NSpielkern_dll::CEigenerVerein eigener;
        eigener.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        for (int i = 0; i < 20; ++i) {
            eigener.AufstellungVorschlagen({}, {}, 7 + i, 1, 2);
            EXPECT_EQ(eigener.GetVorgabeSystem() == 7 + i, genommen) << vertrauen;
        }
    }

    // A target of each kind counts; at the top a count stays there.
    CLesestrom strom(EigenerVereinMit({10, 10, INT32_MAX, INT32_MAX - 1}));
    NSpielkern_dll::CEigenerVerein eigener;
    eigener.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    for (int i = 0; i < 2; ++i) {
        eigener.Vorgabe(0);
        eigener.Vorgabe(1);
    }
    const Bytes satz = Gespeichert(eigener);
    std::array<std::int32_t, 4> werte{};
    const std::size_t stelle = Beziehungsfelder(Gespeichert(*std::make_unique<NSpielkern_dll::CEigenerVerein>()));
    ASSERT_LE(stelle + 16, satz.size());
    std::memcpy(werte.data(), satz.data() + stelle, 16);
    EXPECT_EQ(werte[2], INT32_MAX);
    EXPECT_EQ(werte[3], INT32_MAX);
}
