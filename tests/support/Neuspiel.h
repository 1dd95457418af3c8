#pragma once

// A new game started as a front end starts it, and played on by the hour, for fixtures that keep a logic of their own
// and hear its signals themselves.

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"

#include <cstdint>
#include <vector>

/// Makes the logic, gives its signals to the receiver, and asks for a new game of these countries with so many
/// divisions below each top one. False where the world database cannot be read; whether the game was made, the
/// receiver hears.
inline bool StarteNeuesSpiel(ILogik*& logik, const ILogik::SignalSlot& empfaenger,
                             const std::vector<LaenderTyp>& laender, std::int32_t unterligen) {
    SpielkernCreate(&logik);
    logik->ConnectSignal(empfaenger);
    if (!InitExporter()) return false;
    logik->Init(0, 0, nullptr);
    SSpielstartDaten start;
    start.Laender = laender;
    start.Unterligen = unterligen;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &start, sizeof start);
    return true;
}

/// Plays on by the hour to the last day of May of the next year, when the leagues' seasons are over, and lets the
/// saves on the way finish; at most 400 days.
inline void SpieleBisEndeMai(ILogik& logik, std::uint32_t& zeit) {
    const CDatum ende(logik.GetDatum()->GetJahr() + 1, 5, 31);
    for (int stunde = 0; stunde < 24 * 400 && *logik.GetDatum() < ende; ++stunde) {
        zeit += logik.GetWochendurchlauf() + 1;
        logik.Tick(zeit);
        logik.PollSpeicherThread();
    }
}
