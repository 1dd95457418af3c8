#pragma once

// The steps of one world that a test program plays once, each looking at the world on its own day. They run in the
// order of their days, each once, whichever test asks first; what each finds wrong, or that it passes over, is kept
// for the test of the step's name to report. So the tests may run in any order, and each reports what its step found
// on its day, at the lines where its step found it.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CSchritte {
public:
    using Schritt = std::function<void()>;

    /// Plays the steps, in this order, unless they have been played.
    void Spiele(const std::vector<std::pair<std::string, Schritt>>& schritte) {
        if (m_bGespielt) return;
        m_bGespielt = true;
        for (const auto& [name, schritt] : schritte) {
            testing::TestPartResultArray gefunden;
            {
                const testing::ScopedFakeTestPartResultReporter abfangen(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &gefunden);
                schritt();
            }
            std::vector<SBefund>& liste = m_Befunde[name];
            for (int i = 0; i < gefunden.size(); ++i) {
                const testing::TestPartResult& r = gefunden.GetTestPartResult(i);
                liste.push_back({r.type(), r.file_name() ? r.file_name() : "", r.line_number(), r.message()});
            }
        }
    }

    /// Reports what the step of the running test's name found; a step that was not played fails its test.
    void Melde() const {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto befunde = m_Befunde.find(name);
        if (befunde == m_Befunde.end()) {
            ADD_FAILURE() << "no step " << name << " was played";
            return;
        }
        for (const SBefund& befund : befunde->second) {
            if (befund.art == testing::TestPartResult::kSkip) GTEST_SKIP() << befund.text;
            ADD_FAILURE_AT(befund.datei.c_str(), befund.zeile) << befund.text;
        }
    }

    /// Forgets the steps' findings, for a world played anew.
    void Vergiss() {
        m_Befunde.clear();
        m_bGespielt = false;
    }

private:
    struct SBefund {
        testing::TestPartResult::Type art = testing::TestPartResult::kSuccess;
        std::string datei;
        int zeile = 0;
        std::string text;
    };
    std::map<std::string, std::vector<SBefund>> m_Befunde;
    bool m_bGespielt = false;
};
