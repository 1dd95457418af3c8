#pragma once

// A client of the bare network library that only logs in: enough for a peer that a test sends its own messages from.

#include "platform/Wombat.h"
#include "spielkern/Netzwerk.h"

#include <atomic>

/// A callback of the bare network library that hears nothing: a test's own overrides what it listens to.
struct SStillerRueckruf : IWombatCallback {
    void OnConnected(std::uint32_t) override {}
    void OnConnectFailed(std::uint32_t) override {}
    void OnConnectSucceeded() override {}
    void OnAndererStand(std::uint32_t) override {}
    void OnLoggedIn(std::uint32_t) override {}
    void OnLoggedOut(std::uint32_t) override {}
    void OnConnectionLost(std::uint32_t) override {}
    void OnConnectionClosed(std::uint32_t) override {}
    void OnReceive(std::uint32_t, NetzNachricht, std::span<const std::uint8_t>) override {}
    void OnEvent(std::uint32_t, std::uint32_t, NetzEreignis) override {}
    void OnSessionFound(const SWombatSitzung&) override {}
    void OnSessionLost(const std::string&) override {}
    void OnSessionUpdated(const SWombatSitzung&) override {}
    void OnSearchDone() override {}
};

struct SNetzgast final : SStillerRueckruf {
    /// The ID that its server gave it once it had logged in.
    std::atomic<std::uint32_t> id = NETZ_NIEMAND;

    void OnLoggedIn(std::uint32_t netzId) override { id = netzId; }
};
