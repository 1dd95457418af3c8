#include "communication/EMail.h"
#include "communication/PraesiAktivitaeten.h"
#include "events/KalenderEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "support/Managerverein.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(EMail, NamesAreStoredAsTheirKeysAndEveryOtherValueAsItCame) {
    GetLogik()->SetDatum(CDatum(2007, 3, 4));
    CSpieler* spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    spieler->SetVorname(u"Ida");
    spieler->SetNachname(u"Berg");
    CEMail mail("EMAIL_GEBURTSTAG", 1000000007, 1);
    mail.Nachname(spieler->GetId()).Vorname(spieler->GetId()).Vorname(-1).Spieler(spieler->GetId());
    const std::vector<SEMailParameter> soll{{EMailParameterTyp::Nachname, spieler->GetNachnameKey()},
                                            {EMailParameterTyp::Vorname, spieler->GetVornameKey()},
                                            {EMailParameterTyp::Vorname, -1},
                                            {EMailParameterTyp::Spieler, spieler->GetId()}};
    EXPECT_EQ(mail.GetParameterListe(), soll);

    // Tag, status value, date (12), flag, status, key with its length byte, sender, count, pairs, marker.
    const Bytes bytes = Gespeichert(mail);
    ASSERT_EQ(bytes.size(), 1 + 4 + 12 + 4 + 1 + 1 + 16 + 4 + 4 + 4 * 8 + 1u);
    EXPECT_EQ(bytes[0], 108);
    EXPECT_EQ(bytes[17], 1); // the flag
    EXPECT_EQ(bytes[22], 16);
    EXPECT_EQ(std::string(bytes.begin() + 23, bytes.begin() + 39), "EMAIL_GEBURTSTAG");
    EXPECT_EQ(bytes[39] | bytes[40] << 8 | bytes[41] << 16 | bytes[42] << 24, 1000000007);
    EXPECT_EQ(bytes[43], 4);
    EXPECT_EQ(bytes[47], 5); // the first pair's kind
    EXPECT_EQ(bytes.back(), mail.GetMerker() ? 1 : 0);

    CLesestrom strom(bytes);
    const CEMail kopie(&strom);
    EXPECT_EQ(kopie.GetKey(), "EMAIL_GEBURTSTAG");
    EXPECT_EQ(kopie.GetAbsenderId(), 1000000007);
    EXPECT_EQ(kopie.GetDatum(), CDatum(2007, 3, 4));
    EXPECT_EQ(kopie.GetParameterListe(), soll);
    EXPECT_EQ(kopie.GetMerker(), mail.GetMerker());
    Verwaltung<CSpieler>().Clear();
}

// A front end that asks for a value beyond a mail's list gets an empty one, not what lies beyond the list.
TEST(EMail, AValueAskedForBeyondTheListIsEmpty) {
    GetLogik()->SetDatum(CDatum(2007, 3, 4));
    CEMail mail("EMAIL_KEIN_EINSATZ", -1, 1);
    mail.Zahl(7);
    EXPECT_EQ(mail.GetParameter(0), (SEMailParameter{EMailParameterTyp::Zahl, 7}));
    for (const std::uint32_t index : {1u, 99999u, 1000000000u, 0xffffffffu})
        EXPECT_EQ(mail.GetParameter(index), SEMailParameter{}) << index;
    EXPECT_EQ(CEMail().GetParameter(0), SEMailParameter{});
}

TEST(EMail, AboutThreeMailsInFourAreMarked) {
    int markiert = 0;
    for (int i = 0; i < 4000; ++i) markiert += CEMail("EMAIL_TEST", -1, 0).GetMerker();
    EXPECT_NEAR(markiert, 3000, 150);
}

TEST(PraesiAktivitaeten, AFreshRecordIsItsTagAndZerosSaveForTheProposedPlayer) {
    CPraesiAktivitaeten praesi;
    const Bytes bytes = Gespeichert(praesi);
    Bytes soll(49, 0);
    soll[0] = 184;
    for (int i = 44; i < 48; ++i) soll[static_cast<std::size_t>(i)] = 0xFF;
    EXPECT_EQ(bytes, soll);
}

// The opposition's question comes on its day, when its campaign has grown for two steps: an answer before that day
// answers nothing, one on the day or after it decides the campaign, and once.
TEST(PraesiAktivitaeten, TheOppositionsQuestionIsAnsweredOnlyOnceItHasBeenPut) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2007, 3, 14));
    CPraesiAktivitaeten& praesi = welt.user->m_PraesiAktivitaeten;
    praesi.SetUser(welt.user);
    // The record: the episode's flag that it has begun, the day its next step is due, and its step.
    constexpr std::size_t kBegonnen = 6, kFaellig = 7, kStufe = 11;
    constexpr std::uint8_t kFrage = 3, kUnterstuetzt = 4;
    const std::uint32_t heute = Heute().GetJulianisch();
    const struct {
        std::uint32_t faellig;
        std::uint8_t stufe;
    } faelle[] = {{heute + 6, kFrage}, {heute + 1, kFrage}, {heute, kUnterstuetzt}, {heute - 5, kUnterstuetzt}};
    for (const auto& [faellig, stufe] : faelle) {
        Bytes bytes = Gespeichert(praesi);
        ASSERT_EQ(bytes.size(), 49u);
        bytes[kBegonnen] = 1;
        std::memcpy(&bytes[kFaellig], &faellig, sizeof faellig);
        std::memset(&bytes[kStufe], 0, 4);
        bytes[kStufe] = kFrage;
        CLesestrom strom(bytes);
        praesi.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        praesi.AntwortKompetenzepisode(1);
        EXPECT_EQ(Gespeichert(praesi)[kStufe], stufe) << "due " << static_cast<int>(faellig - heute);
        praesi.AntwortKompetenzepisode(0);
        EXPECT_EQ(Gespeichert(praesi)[kStufe], stufe) << "a second answer, due " << static_cast<int>(faellig - heute);
    }
    welt.Abbauen();
}

// A manager without a club at the season's start has his season start with everybody else's: what his president and
// his mails allow once a season is his again when he takes a club, while what comes once in a game stays done.
TEST(PraesiAktivitaeten, AManagerWithoutAClubStartsTheSeasonAfresh) {
    SManagerverein welt;
    welt.Erzeuge(CDatum(2008, 7, 1));
    welt.verein->SetUser(-1);
    welt.user->SetVereinId(-1);
    welt.user->m_PraesiAktivitaeten.SetUser(welt.user);
    welt.user->m_EMailSpam.SetUser(welt.user);
    // The staff episode and the black money stand at their first stage (bytes 11 to 14 and 22 to 25): a record holds
    // no stage beyond their last.
    constexpr std::size_t kStufenHoch[] = {12, 13, 14, 23, 24, 25};
    const auto voll = [&](auto& record, bool stufen) {
        Bytes bytes = Gespeichert(record);
        std::fill(bytes.begin() + 1, bytes.end(), 1);
        if (stufen)
            for (const std::size_t stelle : kStufenHoch) bytes[stelle] = 0;
        CLesestrom strom(bytes);
        record.Load(&strom);
        ASSERT_TRUE(strom.Ok());
    };
    voll(welt.user->m_PraesiAktivitaeten, true);
    voll(welt.user->m_EMailSpam, false);

    CEreignisSaisonstart(Heute()).Execute();
    GetLogik()->GetEreignisse().Clear();

    // The president's record: the ultimatum's flag and matchday, the general meeting's penalty, the salary waiver,
    // the black money's flag, the goals-against and defeat-series mails, the line-up advice's kind, the player
    // suggestion and the relegation-place mail start anew; the dates, stages and IDs of the affairs, the scandal
    // player's listing, the staff episode's start and the derby bet stay.
    Bytes praesi(49, 1);
    praesi[0] = 184;
    for (const std::size_t stelle : {1, 2, 3, 4, 5, 15, 16, 17, 26, 27, 34, 39, 48}) praesi[stelle] = 0;
    for (const std::size_t stelle : kStufenHoch) praesi[stelle] = 0;
    EXPECT_EQ(Gespeichert(welt.user->m_PraesiAktivitaeten), praesi);
    // The mails' record: the rare mails of the season, the reserved byte, the girlfriend, the goals' reminder, the
    // promoted rival and the fans' officer start anew, his first report's variant none; the cooldowns, the
    // birthday, the superhit and the co-trainer's mail stay.
    Bytes spam(34, 1);
    spam[0] = 176;
    for (const std::size_t stelle : {10, 24, 26, 27, 28, 29}) spam[stelle] = 0;
    std::fill(spam.begin() + 30, spam.end(), 0xFF);
    EXPECT_EQ(Gespeichert(welt.user->m_EMailSpam), spam);
    welt.Abbauen();
}
