#include "foundation/Arbeitslisten.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct SListen {
    std::vector<int> werte;
};

// One call after another finds the lists the last one left, grown; a call that begins while another holds them
// gets lists of its own, empty, which do not outlive it; another thread has lists of its own.
TEST(Arbeitslisten, ACallFindsTheListsOfTheLastOneAndANestedCallOrAnotherThreadTakesItsOwn) {
    const SListen* gemeinsame = nullptr;
    {
        const TArbeitslisten<SListen> erste;
        erste->werte.assign({1, 2, 3});
        gemeinsame = &*erste;
        {
            const TArbeitslisten<SListen> darin;
            EXPECT_NE(&*darin, gemeinsame);
            EXPECT_TRUE(darin->werte.empty());
            darin->werte.push_back(9);
        }
        EXPECT_EQ(erste->werte, (std::vector<int>{1, 2, 3}));
    }
    {
        const TArbeitslisten<SListen> zweite;
        EXPECT_EQ(&*zweite, gemeinsame);
        EXPECT_EQ(zweite->werte, (std::vector<int>{1, 2, 3}));
        const SListen* andere = nullptr;
        std::thread([&] {
            const TArbeitslisten<SListen> dort;
            andere = &*dort;
            EXPECT_TRUE(dort->werte.empty());
        }).join();
        EXPECT_NE(andere, gemeinsame);
    }
    // Once the nested call has ended, the next nested one is again fresh.
    const TArbeitslisten<SListen> aussen;
    const TArbeitslisten<SListen> innen;
    EXPECT_TRUE(innen->werte.empty());
}

} // namespace
