#pragma once

// One world for all tests of a suite, gone when the suite ends: Germany with two divisions, whose most renowned club of
// the top one a human manager takes, and a board that stands by him whatever his results.

#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <memory>

/// The world of a test program that follows one manager, as CTestwelt::Managerwelt builds it, made anew for a suite
/// or a test of its own: Germany with its divisions, and the club that the forecast puts first at that league level in
/// the hands of a manager whose assistants do his daily work.
inline std::unique_ptr<CTestwelt> NeueManagerwelt(int stufe = 0) {
    auto welt = std::make_unique<CTestwelt>(std::vector{CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Amt);
    welt->Uebernimm(welt->BesterVerein(stufe, CTestwelt::Wahl::Prognose), true);
    return welt;
}

/// The suite names itself as the argument, so that each suite has a world of its own.
template <class Suite>
class TManagerwelt : public testing::Test {
public:
    static void SetUpTestSuite() {
        s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 1);
        s_pWelt->Uebernimm(s_pWelt->BesterVerein(0, CTestwelt::Wahl::Renommee), false);
        s_pWelt->vorstandHaeltZuIhm = true;
    }
    static void TearDownTestSuite() {
        delete s_pWelt;
        s_pWelt = nullptr;
    }
    static inline CTestwelt* s_pWelt = nullptr;
};

/// The same world made anew for each test, for a suite whose tests leave the manager, his money or his club as the
/// others must not find them.
template <class Suite>
class TManagerweltJeTest : public TManagerwelt<Suite> {
public:
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}

protected:
    void SetUp() override { TManagerwelt<Suite>::SetUpTestSuite(); }
    void TearDown() override { TManagerwelt<Suite>::TearDownTestSuite(); }
};
