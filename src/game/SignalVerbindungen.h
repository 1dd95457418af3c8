#pragma once

#include "game/Signal.h"

#include <sigc++/signal.h>

/// The front end's connections: a signal with its data, and two with plain values.
struct NSpielkern_dll::CSignal::SVerbindungen {
    sigc::signal<int, std::uint32_t, void*> signal1;
    sigc::signal<void, std::uint32_t> signal2;
    sigc::signal<void, std::uint32_t, std::uint32_t> signal3;
};
