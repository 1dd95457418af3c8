#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// What an answer changes, and by how much.
struct SAuswirkung {
    /// The largest amount either way. An amount moves a value limited to at most 0..120, or makes as many draws
    /// among a squad's players, each moving one of them one step of his form or motivation: ten thousand draws move
    /// each of forty players some 250 steps, more than either spans, while two billion held the game for minutes.
    static constexpr std::int32_t kHoechstens = 10000;

    std::string m_strName;
    std::int32_t m_iWert = 0;

    bool operator==(const SAuswirkung&) const = default;

    static constexpr bool IstBetrag(std::int64_t wert) { return wert >= -kHoechstens && wert <= kHoechstens; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_strName, m_iWert);
        // The game takes its amounts from the question files, which hold none larger.
        a.Pruefe(IstBetrag(m_iWert));
    }
};

/// The interview offered to a manager: text keys, and the values to fill into their texts.
/// The question is empty while there is none.
struct SInterview {
    /// The most effects that one answer carries. Each may make ten thousand draws among the players, and answering
    /// makes them all at once: an answer of a million effects, which a savegame of fifteen megabytes holds, held the
    /// game for half a minute.
    static constexpr std::size_t kAuswirkungenJeAntwort = 32;

    std::string m_strFrage;
    std::vector<std::u16string> m_vecFrageParameter;
    std::array<std::string, 3> m_astrAntwort;
    std::array<std::vector<std::u16string>, 3> m_avecAntwortParameter;
    std::array<std::vector<SAuswirkung>, 3> m_avecAuswirkungen;

    bool operator==(const SInterview&) const = default;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_strFrage, m_vecFrageParameter);
        for (std::size_t i = 0; i < m_astrAntwort.size(); ++i) {
            a(m_astrAntwort[i], m_avecAntwortParameter[i], m_avecAuswirkungen[i]);
            // The game offers the effects of a question file's answer, which holds no more.
            a.Pruefe(m_avecAuswirkungen[i].size() <= kAuswirkungenJeAntwort);
        }
    }
};
