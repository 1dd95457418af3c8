// A cup enters its coming match dates into the calendar of a manager whose team takes part: what the manager had on
// those days moves to a later day, is called off or dropped, and his general manager writes to him about each move
// and call-off.
#include "communication/EMail.h"
#include "cups/Pokal.h"
#include "game/Termine.h"
#include "support/Managerverein.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A cup whose round dates the test sets.
struct CTerminpokal final : CPokal {
    CTerminpokal() : CPokal(PokalTyp::NationalerPokal) {}
    using CPokal::m_bHinUndRueckspiel;
    using CPokal::m_vTermine;
};

std::int32_t Tag(const CDatum& datum) { return static_cast<std::int32_t>(datum.GetJulianisch()); }

class Pokaltermine : public ::testing::Test {
protected:
    void SetUp() override {
        club.Erzeuge(HEUTE);
        CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Profis));
        termine = CUser::ErzeugeTermine();
        termine->SetUserId(club.userId);
        club.user->m_iTermineId = termine->GetId();
        pokal = static_cast<CTerminpokal*>(Verwaltung<CPokal>().AddNew(std::make_unique<CTerminpokal>()));
        // The first date has gone by; the cup's next two dates are the 10th and the 17th.
        pokal->m_vTermine = {CDatum(2006, 8, 20), CDatum(2006, 9, 10), CDatum(2006, 9, 17), CDatum(2006, 10, 1)};
    }
    void TearDown() override {
        Verwaltung<CPokal>().Clear();
        Verwaltung<CTermine>().Clear();
        Verwaltung<CKader>().Clear();
        club.Abbauen();
    }

    TerminArt ArtAm(const CDatum& datum, int teil) const {
        const STermin* termin = termine->FindTermin(datum, teil);
        return termin ? termin->m_iArt : TerminArt::Keine;
    }
    void ErwartePokalspiel(const CDatum& datum) const {
        for (int teil = 0; teil < 3; ++teil) {
            EXPECT_EQ(ArtAm(datum, teil), TerminArt::Pokalspiel) << teil;
            const STermin* termin = termine->FindTermin(datum, teil);
            if (termin) {
                EXPECT_EQ(termin->m_iReferenz, pokal->GetId()) << teil;
            }
        }
    }
    /// Each mail's key with the values of its parameters, in their order.
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> Mails() const {
        std::vector<std::pair<std::string, std::vector<std::int32_t>>> mails;
        for (int i = 0; i < club.user->GetAnzahlEMails(); ++i) {
            const IEMail* mail = club.user->GetEMail(i);
            std::vector<std::int32_t> werte;
            for (const SEMailParameter& parameter : mail->GetParameterListe())
                if (parameter.m_eTyp != EMailParameterTyp::Vorname && parameter.m_eTyp != EMailParameterTyp::Nachname)
                    werte.push_back(parameter.m_iWert);
            mails.emplace_back(mail->GetKey(), werte);
        }
        return mails;
    }

    static inline const CDatum HEUTE{2006, 9, 1};
    const CDatum A{2006, 9, 10};
    const CDatum B{2006, 9, 17};
    SManagerverein club;
    CTermine* termine = nullptr;
    CTerminpokal* pokal = nullptr;
};

} // namespace

TEST_F(Pokaltermine, BothLegsClearTheirDaysMovingWhatCanMoveAndDroppingWhatMayBeDropped) {
    pokal->m_bHinUndRueckspiel = true;
    // The first leg's day: a talk about his contract (one part), a job negotiation and an exam preparation.
    termine->BucheTermin({A, 0}, TerminArt::Vertragsgespraech, 7, -1);
    termine->BucheTermin({A, 1}, TerminArt::Vereinsverhandlung, 8, -1);
    termine->BucheTermin({A, 2}, TerminArt::Pruefungsvorbereitung, 9, -1);
    // The evening after it is taken, so the talk goes to the evening of the day after.
    termine->BucheTermin({A + 1, 2}, TerminArt::Einzelgespraech, 10, -1);
    // The second leg's day is one he keeps for himself; the morning after it is taken, so the whole day goes on.
    termine->BucheTermin({B, 0}, TerminArt::Ganztags, 11, -1);
    termine->BucheTermin({B + 1, 1}, TerminArt::Einzelgespraech, 12, -1);

    club.user->TragePokalspieleEin(pokal->GetId());

    ErwartePokalspiel(A);
    ErwartePokalspiel(B);
    EXPECT_EQ(ArtAm(A + 1, 2), TerminArt::Einzelgespraech);
    EXPECT_EQ(ArtAm(A + 2, 2), TerminArt::Vertragsgespraech);
    for (int teil = 0; teil < 3; ++teil) EXPECT_EQ(ArtAm(B + 2, teil), TerminArt::Ganztags) << teil;
    EXPECT_EQ(ArtAm(B + 1, 0), TerminArt::Keine);
    EXPECT_EQ(ArtAm(CDatum(2006, 10, 1), 0), TerminArt::Keine);
    // One mail for each move, none for the negotiation or the preparation.
    const std::vector<std::pair<std::string, std::vector<std::int32_t>>> erwartet = {
        {"EMAIL_TERMINVERSCHIEBUNG", {pokal->GetId(), Zahl(TerminArt::Vertragsgespraech), Tag(A), Tag(A + 2)}},
        {"EMAIL_TERMINVERSCHIEBUNG", {pokal->GetId(), Zahl(TerminArt::Ganztags), Tag(B), Tag(B + 2)}},
    };
    EXPECT_EQ(Mails(), erwartet);
}

TEST_F(Pokaltermine, ALeagueMatchGivesWayWithoutAWordAndAWatchedMatchIsCalledOff) {
    // A single match: only the 10th is entered. A league match stands on it.
    termine->BucheTermin({A}, TerminArt::Ligaspiel, -1, -1);
    club.user->TragePokalspieleEin(pokal->GetId());
    ErwartePokalspiel(A);
    EXPECT_EQ(ArtAm(B, 0), TerminArt::Keine);
    EXPECT_TRUE(Mails().empty());

    // Next round, the 17th: he meant to watch a match that day himself; his order for another day stays.
    pokal->m_vTermine.erase(pokal->m_vTermine.begin() + 1);
    SDatumseintrag beobachtung{.m_iHeimTeamId = 1, .m_Datum = B, .m_u8Status = SDatumseintrag::kPersoenlich};
    SDatumseintrag andere{.m_iHeimTeamId = 2, .m_Datum = B + 3, .m_u8Status = SDatumseintrag::kPersoenlich};
    club.user->BucheSpielbeobachtung(beobachtung);
    club.user->BucheSpielbeobachtung(andere);
    ASSERT_EQ(ArtAm(B, 0), TerminArt::Spielbeobachtung);
    club.user->TragePokalspieleEin(pokal->GetId());
    ErwartePokalspiel(B);
    ASSERT_EQ(club.user->m_vTerminEintraege.size(), 1u);
    EXPECT_EQ(club.user->m_vTerminEintraege[0].m_iHeimTeamId, 2);
    const std::vector<std::pair<std::string, std::vector<std::int32_t>>> erwartet = {
        {"EMAIL_SPIELBEOBACHTUNG_ABSAGEN", {pokal->GetId(), Tag(B)}}};
    EXPECT_EQ(Mails(), erwartet);
}
