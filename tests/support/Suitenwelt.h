#pragma once

// A world that one run of a test suite plays: the suite makes it as it begins and gives it up as it ends, so that its
// tests pass in any order and when repeated, and no signal reaches a world that is gone.

#include "spielkern/ILogik.h"

#include <gtest/gtest.h>

#include <memory>

template <typename Welt>
class CSuitenwelt {
public:
    static Welt& Get() { return *s_pWelt; }
    /// The old world gives up the facade before the new one takes it.
    static void Neu() {
        Ende();
        s_pWelt.reset(new Welt);
    }
    static void Ende() {
        if (s_pWelt) s_pWelt->GibFrei();
        s_pWelt.reset();
    }

    CSuitenwelt(const CSuitenwelt&) = delete;
    CSuitenwelt& operator=(const CSuitenwelt&) = delete;

protected:
    CSuitenwelt() = default;
    ~CSuitenwelt() { GibFrei(); }

    /// The world goes with its facade and registries while it is still whole.
    void GibFrei() {
        if (!m_pLogik) return;
        m_pLogik->Clear();
        SpielkernRelease(&m_pLogik);
    }

    static inline std::unique_ptr<Welt> s_pWelt;
    ILogik* m_pLogik = nullptr;
};

/// The fixture of a suite whose tests read the world `Welt` of its run.
template <typename Welt>
class CSuitentest : public testing::Test {
protected:
    static void SetUpTestSuite() { Welt::Neu(); }
    static void TearDownTestSuite() { Welt::Ende(); }
};
