#pragma once

// Ports for the tests' servers on the loopback address.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>

namespace NTestport {

/// Whether a port of the loopback address can be bound now, for the game's stream and for the session's datagrams.
inline bool Frei(int port) {
    for (const int art : {SOCK_STREAM, SOCK_DGRAM}) {
        const int s = socket(AF_INET, art, 0);
        if (s < 0) return false;
        const int ja = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_port = htons(static_cast<std::uint16_t>(port));
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool gebunden = bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
        close(s);
        if (!gebunden) return false;
    }
    return true;
}

} // namespace NTestport

/// A port for a test server's game that nobody holds when asked, with the `weitere` ports after it free for its
/// session. The ports lie below the range from which the system hands out the local ports of connections, so that
/// no connection made meanwhile by another program takes them; each process starts its search at a place of its own
/// and each call goes on from the last, so that tests run side by side seldom meet and never take a port in use.
inline std::uint16_t FreierPort(int weitere = 17) {
    constexpr int kErster = 20000, kLetzter = 32000;
    const int schritt = weitere + 3;
    static int naechster = kErster + static_cast<int>(getpid() % 4000) * 3;
    for (int versuch = 0; versuch < (kLetzter - kErster) / schritt + 1; ++versuch) {
        if (naechster + weitere > kLetzter) naechster = kErster + naechster % schritt;
        const int port = naechster;
        naechster += schritt;
        bool frei = true;
        for (int i = 0; i <= weitere && frei; ++i) frei = NTestport::Frei(port + i);
        if (frei) return static_cast<std::uint16_t>(port);
    }
    return 0;
}
