// The sums that a manager's commands make his club or himself pay.
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "manager/User.h"
#include "spielkern/IEigenerVerein.h"
#include "spielkern/IVerein.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "support/Managerwelt.h"
#include "support/Vereinskauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

class Managergeld : public TManagerwelt<Managergeld> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }
    static CUser& User() { return *s_pWelt->User(); }

    static IVereinskapital& Finanzen() { return *User().GetVereinsbestandteile()->GetVereinskapital(); }
    static std::int64_t Gebucht(GFTKategorie kategorie) {
        return Finanzen().GetBetrag(FinanzbuchTyp::FB_IST, kategorie);
    }
};

template <class T>
std::vector<std::uint8_t> Bytes(const T& wert) {
    std::vector<std::uint8_t> bytes(sizeof wert);
    std::memcpy(bytes.data(), &wert, sizeof wert);
    return bytes;
}

} // namespace

// The premiums and the half-time programme that his club pays at a match, and his own premium to an owned club's
// trainer, are never below nothing. Fan care, a loan and a deposit are taken with the sums the front end sends: fan
// care is added to, so that fewer units give back what they cost, and the sums of a loan or a deposit are booked as
// they stand, converted to whole units, where a sum that is no number counts as none. The account follows the sign of
// what is booked, the book of its category grows by its size.
TEST_F(Managergeld, AMatchsPremiumsAreNeverBelowNothingAndTheSumsOfFanCareLoansAndDepositsAreTakenAsSent) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* const verein = user.GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    CVereinsbestandteileUser* const teile = user.GetVereinsbestandteile();
    ASSERT_NE(teile, nullptr);
    const std::int32_t u = user.GetId(), v = verein->GetId();
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();

    // The manager's own sums for a match, which his club pays: each is the sum sent, and one below nothing, which
    // would be paid to the club after every match, leaves the sum before.
    struct SWert {
        UserBefehl befehl;
        std::int32_t& feld;
    };
    for (const SWert fall : {SWert{UserBefehl::HalbzeitprogrammKosten, user.m_iHalbzeitprogrammKosten},
                             SWert{UserBefehl::Teampraemie, user.m_iTeampraemieProSpieler},
                             SWert{UserBefehl::Siegpraemie, user.m_iSiegpraemieProSpieler}}) {
        struct SSchritt {
            std::int32_t gesendet, danach;
        };
        for (const SSchritt schritt : {SSchritt{2'000, 2'000}, SSchritt{-1, 2'000}, SSchritt{kKleinste, 2'000},
                                       SSchritt{0, 0}, SSchritt{-2'000, 0}, SSchritt{700, 700}}) {
            Welt().befehle->Sende(Adressat::User, u, fall.befehl, schritt.gesendet);
            EXPECT_EQ(fall.feld, schritt.danach) << static_cast<std::uint32_t>(fall.befehl) << " " << schritt.gesendet;
        }
    }

    // Fan care adds the units sent, and books 20 a unit.
    for (const std::int32_t einheiten : {3, -1, -2}) {
        const std::int32_t vorher = teile->GetFanbetreuung();
        const std::int64_t pr = Gebucht(GFTKategorie::GFT_PR_AUFWAND_FANBETREUUNG);
        const std::int64_t konto = Finanzen().GetKontostand();
        Welt().befehle->Sende(Adressat::Verein, v, VereinBefehl::Fanbetreuung, einheiten);
        EXPECT_EQ(teile->GetFanbetreuung(), vorher + einheiten) << einheiten;
        EXPECT_EQ(Finanzen().GetKontostand(), konto - 20 * einheiten) << einheiten;
        EXPECT_EQ(Gebucht(GFTKategorie::GFT_PR_AUFWAND_FANBETREUUNG), pr + 20 * std::abs(einheiten)) << einheiten;
    }

    // A loan: its number is the count of loans held, it is kept, and its principal comes in.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct SKreditfall {
        SKredit kredit;
        std::int64_t principal;
    };
    for (const SKreditfall fall : {SKreditfall{SKredit{0, -1e6f, 0, 12, 0}, -1'000'000},
                                   SKreditfall{SKredit{0, 1e6f, -1e6f, 12, -1e5f}, 1'000'000},
                                   SKreditfall{SKredit{0, kNaN, 1.1e6f, 12, kNaN}, 0}}) {
        const std::size_t kredite = verein->GetKredite()->size();
        const std::int64_t ertrag = Gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG);
        const std::int64_t konto = Finanzen().GetKontostand();
        std::vector<std::uint8_t> daten = Bytes(fall.kredit);
        Welt().befehle->SendeBefehl(Adressat::Verein, v, static_cast<std::uint32_t>(VereinBefehl::Kredit), daten.data(),
                                    static_cast<std::uint32_t>(daten.size()));
        EXPECT_EQ(daten[0], kredite) << fall.principal;
        ASSERT_EQ(verein->GetKredite()->size(), kredite + 1) << fall.principal;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(verein->GetKredite()->back().m_fRate),
                  std::bit_cast<std::uint32_t>(fall.kredit.m_fRate));
        EXPECT_EQ(Finanzen().GetKontostand(), konto + fall.principal);
        EXPECT_EQ(Gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG), ertrag + std::abs(fall.principal));
    }
    // A loan or a deposit that would book more than a whole 32-bit amount, at once or when it is due, is refused and
    // leaves the books as they were.
    const float kZuViel = 3e9f;
    for (const SKredit& kredit : {SKredit{0, kZuViel, 0, 12, 1e3f}, SKredit{0, -kZuViel, 0, 12, 1e3f},
                                  SKredit{0, 1e6f, 0, 12, 1e30f}, SKredit{0, 1e30f, 0, 12, -1e30f}})
        for (const VereinBefehl art : {VereinBefehl::Kredit, VereinBefehl::Stadionkredit}) {
            const std::size_t kredite = verein->GetKredite()->size();
            const std::int64_t konto = Finanzen().GetKontostand();
            std::vector<std::uint8_t> daten = Bytes(kredit);
            Welt().befehle->SendeBefehl(Adressat::Verein, v, static_cast<std::uint32_t>(art), daten.data(),
                                        static_cast<std::uint32_t>(daten.size()));
            EXPECT_EQ(verein->GetKredite()->size(), kredite) << kredit.m_fBetrag << " " << kredit.m_fRate;
            EXPECT_EQ(Finanzen().GetKontostand(), konto) << kredit.m_fBetrag << " " << kredit.m_fRate;
        }
    for (const SGeldanlage& anlage : {SGeldanlage{0, kZuViel, 6, 0}, SGeldanlage{0, 5e5f, 6, -kZuViel}}) {
        const std::size_t anlagen = verein->GetGeldanlagen()->size();
        const std::int64_t konto = Finanzen().GetKontostand();
        std::vector<std::uint8_t> daten = Bytes(anlage);
        Welt().befehle->SendeBefehl(Adressat::Verein, v, static_cast<std::uint32_t>(VereinBefehl::Geldanlage),
                                    daten.data(), static_cast<std::uint32_t>(daten.size()));
        EXPECT_EQ(verein->GetGeldanlagen()->size(), anlagen) << anlage.m_fBetrag << " " << anlage.m_fAuszahlung;
        EXPECT_EQ(Finanzen().GetKontostand(), konto) << anlage.m_fBetrag << " " << anlage.m_fAuszahlung;
    }
    // A deposit: its number is the count of deposits held, it is kept, and its amount goes out.
    for (const float betrag : {-5e5f, 5e5f}) {
        const std::size_t anlagen = verein->GetGeldanlagen()->size();
        const std::int64_t aufwand = Gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND);
        const std::int64_t konto = Finanzen().GetKontostand();
        std::vector<std::uint8_t> daten = Bytes(SGeldanlage{0, betrag, 6, -betrag});
        Welt().befehle->SendeBefehl(Adressat::Verein, v, static_cast<std::uint32_t>(VereinBefehl::Geldanlage),
                                    daten.data(), static_cast<std::uint32_t>(daten.size()));
        EXPECT_EQ(daten[0], anlagen) << betrag;
        EXPECT_EQ(verein->GetGeldanlagen()->size(), anlagen + 1) << betrag;
        EXPECT_EQ(Finanzen().GetKontostand(), konto - static_cast<std::int64_t>(betrag)) << betrag;
        EXPECT_EQ(Gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND),
                  aufwand + static_cast<std::int64_t>(std::abs(betrag)))
            << betrag;
    }

    // He owns a second club, from whose trainer he buys results with a premium that he pays when he asks for it.
    CVerein* besitz = nullptr;
    for (CVerein* kandidat : Verwaltung<CVerein>())
        if (kandidat->GetLiga() && kandidat->IstComputer() && !kandidat->HatUser() && !besitz) besitz = kandidat;
    ASSERT_NE(besitz, nullptr);
    user.SetPrivatvermoegen(9'000'000);
    ASSERT_TRUE(KaufeVerein(Welt(), user, *besitz));
    NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();
    // A premium below nothing, which would pay him, leaves the one before; paid, it leaves his private money within
    // its range.
    for (const std::int32_t praemie : {20'000, -1, INT32_MIN}) {
        Welt().befehle->Sende(Adressat::User, u, UserBefehl::Praemie, praemie);
        EXPECT_EQ(eigener.GetPraemie(), 20'000) << praemie;
        const std::int32_t privat = user.GetPrivatvermoegen();
        EXPECT_EQ(Welt().befehle->Sende(Adressat::User, u, UserBefehl::Vorgabe, std::int32_t{2}), 3);
        EXPECT_EQ(user.GetPrivatvermoegen(), std::max(privat - 20'000, 0)) << praemie;
    }
}
