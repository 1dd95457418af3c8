#pragma once

// Match reports as a savegame may bring them: a grade that no match of the game gives, in as many reports as wanted.

#include "match/Spielbericht.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// The record of the report with those grades added, by player ID in ascending order. The report has no grades,
/// events, players' counters or observers of its own: its record ends with their four counts, all none.
inline Bytes SatzMitNoten(CSpielbericht& bericht, const std::vector<std::pair<std::int32_t, std::uint16_t>>& noten) {
    constexpr std::size_t kSchluss = 4 * sizeof(std::uint32_t);
    Bytes satz = Gespeichert(bericht);
    if (satz.size() < kSchluss || std::any_of(satz.end() - kSchluss, satz.end(), [](std::uint8_t b) { return b; })) {
        ADD_FAILURE() << "the report has grades, events or counters of its own";
        return satz;
    }
    satz.resize(satz.size() - kSchluss);
    const auto schreibe = [&satz](auto wert) {
        for (std::size_t i = 0; i < sizeof wert; ++i) satz.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
    };
    schreibe(static_cast<std::uint32_t>(noten.size()));
    for (const auto& [spielerId, note] : noten) {
        schreibe(static_cast<std::uint32_t>(spielerId));
        schreibe(note);
    }
    schreibe(std::uint32_t{0});
    schreibe(std::uint32_t{0});
    schreibe(std::uint32_t{0});
    return satz;
}

/// The record of the report with one grade added, that of the player of that ID.
inline Bytes SatzMitNote(CSpielbericht& bericht, std::int32_t spielerId, std::uint16_t note) {
    return SatzMitNoten(bericht, {{spielerId, note}});
}

/// A report read from the record, under its own ID.
inline std::unique_ptr<CSpielbericht> Gelesen(const Bytes& satz, std::int32_t id) {
    CLesestrom strom(satz);
    auto bericht = std::make_unique<CSpielbericht>();
    bericht->Load(&strom);
    EXPECT_TRUE(strom.Ok());
    bericht->SetId(id);
    return bericht;
}
