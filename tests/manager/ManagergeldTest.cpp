// The sums that a manager's commands make his club or himself pay: none of them can be turned into an income.
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "manager/User.h"
#include "spielkern/IEigenerVerein.h"
#include "spielkern/IVerein.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "support/Managerwelt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace {

class Managergeld : public TManagerwelt<Managergeld> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }
    static CUser& User() { return *s_pWelt->User(); }

    /// The whole game as a savegame holds it.
    static std::vector<char> Spielstand() {
        EXPECT_EQ(Welt().Speichere(u"save\\geld.sav"), 0u);
        std::ifstream datei("save/geld.sav", std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }
};

template <class T>
std::vector<std::uint8_t> Bytes(const T& wert) {
    std::vector<std::uint8_t> bytes(sizeof wert);
    std::memcpy(bytes.data(), &wert, sizeof wert);
    return bytes;
}

} // namespace

// A premium, a half-time programme, fan care, a loan's sums and a deposit's are paid: a negative one, or one that is no
// number, would pay the manager or his club instead. Each is refused and leaves the game as it was, while a sum that
// can be paid is taken.
TEST_F(Managergeld, ASumThatHeOrHisClubPaysIsRefusedBelowNothingOrWhenItIsNoNumber) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = User();
    CVerein* const verein = user.GetVereinObjekt();
    ASSERT_NE(verein, nullptr);
    CVereinsbestandteileUser* const teile = user.GetVereinsbestandteile();
    ASSERT_NE(teile, nullptr);

    // He owns a second club, from whose trainer he buys results with a premium.
    CVerein* besitz = nullptr;
    for (CVerein* kandidat : Verwaltung<CVerein>())
        if (kandidat->GetLiga() && kandidat->IstComputer() && !kandidat->HatUser() && !besitz) besitz = kandidat;
    ASSERT_NE(besitz, nullptr);
    user.SetPrivatvermoegen(10'000'000);
    Welt().befehle->Sende(Adressat::Verein, besitz->GetId(), VereinBefehl::VereinKaufen,
                          SVereinskaufBefehl{user.GetId(), 1'000'000});
    ASSERT_TRUE(user.HatBesitzverein());
    NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kUnendlich = std::numeric_limits<float>::infinity();
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
    struct SFall {
        const char* name;
        Adressat adressat;
        std::int32_t id;
        std::uint32_t code;
        std::vector<std::vector<std::uint8_t>> falsch;
        std::vector<std::uint8_t> richtig;
        std::function<std::int64_t()> lies;
    };
    const std::int32_t u = user.GetId(), v = verein->GetId();
    const auto code = [](auto befehl) { return static_cast<std::uint32_t>(befehl); };
    const auto kredit = [](float betrag, float rest, float rate) { return Bytes(SKredit{0, betrag, rest, 12, rate}); };
    const auto anlage = [](float betrag, float auszahlung) { return Bytes(SGeldanlage{0, betrag, 6, auszahlung}); };
    const std::vector<SFall> faelle = {
        {"half-time programme",
         Adressat::User,
         u,
         code(UserBefehl::HalbzeitprogrammKosten),
         {Bytes(-1), Bytes(kKleinste)},
         Bytes(5'000),
         [&] { return user.m_iHalbzeitprogrammKosten; }},
        {"team premium",
         Adressat::User,
         u,
         code(UserBefehl::Teampraemie),
         {Bytes(-1), Bytes(kKleinste)},
         Bytes(2'000),
         [&] { return user.m_iTeampraemieProSpieler; }},
        {"win premium",
         Adressat::User,
         u,
         code(UserBefehl::Siegpraemie),
         {Bytes(-1), Bytes(kKleinste)},
         Bytes(3'000),
         [&] { return user.m_iSiegpraemieProSpieler; }},
        {"owner's premium",
         Adressat::User,
         u,
         code(UserBefehl::Praemie),
         {Bytes(-1), Bytes(kKleinste)},
         Bytes(20'000),
         [&] { return eigener.GetPraemie(); }},
        {"fan care",
         Adressat::Verein,
         v,
         code(VereinBefehl::Fanbetreuung),
         {Bytes(-1), Bytes(kKleinste)},
         Bytes(3),
         [&] { return teile->GetFanbetreuung(); }},
        {"loan",
         Adressat::Verein,
         v,
         code(VereinBefehl::Kredit),
         {kredit(-1e6f, 0, 0), kredit(1e6f, -1e6f, 1e5f), kredit(1e6f, 1.1e6f, -1e5f), kredit(kNaN, 1.1e6f, 1e5f),
          kredit(1e6f, kUnendlich, 1e5f), kredit(1e6f, 1.1e6f, kNaN)},
         kredit(1e6f, 1.1e6f, 1e5f),
         [&] { return std::ssize(*verein->GetKredite()); }},
        {"stadium loan",
         Adressat::Verein,
         v,
         code(VereinBefehl::Stadionkredit),
         {kredit(1e6f, 1.1e6f, -1e5f), kredit(-kUnendlich, 0, 0)},
         kredit(1e6f, 1.1e6f, 1e5f),
         [&] { return std::ssize(*verein->GetKredite()); }},
        {"deposit",
         Adressat::Verein,
         v,
         code(VereinBefehl::Geldanlage),
         {anlage(-5e5f, 0), anlage(5e5f, -5.2e5f), anlage(kNaN, 5.2e5f), anlage(5e5f, kUnendlich)},
         anlage(5e5f, 5.2e5f),
         [&] { return std::ssize(*verein->GetGeldanlagen()); }},
    };
    for (const SFall& fall : faelle) {
        const std::vector<char> vorher = Spielstand();
        const std::int64_t wert = fall.lies();
        const std::int32_t privat = user.GetPrivatvermoegen();
        for (const std::vector<std::uint8_t>& falsch : fall.falsch) {
            std::vector<std::uint8_t> daten = falsch;
            Welt().befehle->SendeBefehl(fall.adressat, fall.id, fall.code, daten.data(),
                                        static_cast<std::uint32_t>(daten.size()));
            EXPECT_EQ(fall.lies(), wert) << fall.name;
            // A refused loan or deposit gets no number either.
            EXPECT_EQ(daten, falsch) << fall.name;
        }
        EXPECT_TRUE(Spielstand() == vorher) << fall.name;
        // The owner's premium is paid when his instruction is given.
        if (fall.code == code(UserBefehl::Praemie)) {
            EXPECT_EQ(Welt().befehle->Sende(Adressat::User, u, UserBefehl::Vorgabe, std::int32_t{2}), 3);
            EXPECT_EQ(user.GetPrivatvermoegen(), privat);
        }
        std::vector<std::uint8_t> daten = fall.richtig;
        Welt().befehle->SendeBefehl(fall.adressat, fall.id, fall.code, daten.data(),
                                    static_cast<std::uint32_t>(daten.size()));
        EXPECT_NE(fall.lies(), wert) << fall.name;
    }
}
