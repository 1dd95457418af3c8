// What a manager keeps about the club that he owns, as his savegame holds it.

#include "economy/Spielstandversion.h"
#include "manager/EigenerVerein.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

// The premium that an owner has promised for his club's next match ends his own club's record, for he may name it in
// a later week; a savegame of the version before ends with the trainer's line-up settings and promises nothing, and
// one that promises less than nothing is refused as damaged.
TEST(EigenerVereinSatz, ThePremiumPromisedIsKeptAndAnOlderSavegamePromisesNone) {
    NSpielkern_dll::CEigenerVerein eigener;
    eigener.SetPraemie(20'000);
    const Bytes satz = Gespeichert(eigener);
    {
        CDateistrom strom(satz);
        NSpielkern_dll::CEigenerVerein geladen;
        geladen.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        EXPECT_TRUE(strom.AmEnde());
        EXPECT_EQ(geladen.GetPraemie(), 20'000);
    }
    {
        Bytes unterNull = satz;
        constexpr std::int32_t kMinus = -1;
        std::memcpy(&unterNull[unterNull.size() - sizeof kMinus], &kMinus, sizeof kMinus);
        CDateistrom strom(unterNull);
        NSpielkern_dll::CEigenerVerein geladen;
        geladen.Load(&strom);
        EXPECT_FALSE(strom.Ok());
    }
    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t vorher = std::exchange(version, VERSION_MIT_VORGELEGTEM - 1);
    const Bytes alt(satz.begin(), satz.end() - sizeof(std::int32_t));
    CDateistrom strom(alt);
    NSpielkern_dll::CEigenerVerein geladen;
    geladen.Load(&strom);
    version = vorher;
    EXPECT_TRUE(strom.Ok());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_EQ(geladen.GetPraemie(), 0);
}
