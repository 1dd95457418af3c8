#pragma once

// A front end polls for the end of a save once a frame. The tests wait for it as long as the save thread works,
// however long a busy machine takes over it, and no longer once no save is left to report: a count of frames would
// be a deadline of real time, and a save that a loaded machine writes slowly would look like one that never ended.

#include "game/Logik.h"
#include "spielkern/ILogik.h"

#include <chrono>
#include <functional>
#include <thread>

/// Polls once a millisecond until `berichtet` holds; false when it does not hold though no save is left under way.
inline bool WarteAufSpeicherbericht(ILogik& logik, const std::function<bool()>& berichtet) {
    while (!berichtet()) {
        // Read before the poll: a save that ends after it is reported by the next one.
        const bool laeuft = GetLogik()->SpeichertGerade();
        logik.PollSpeicherThread();
        if (berichtet()) return true;
        if (!laeuft) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Waits, without polling, until the save thread has said that it began; false when it ended or never ran without
/// saying so.
inline bool WarteAufSpeicherbeginn(const std::function<bool()>& begonnen) {
    while (!begonnen()) {
        const bool laeuft = GetLogik()->SpeichertGerade();
        if (begonnen()) return true;
        if (!laeuft) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
