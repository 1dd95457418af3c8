#pragma once

#include <cstdint>
#include <type_traits>

#include "spielkern/Adressat.h"

/// The result of a command that a network client may not give: the server has changed nothing. A client may act on
/// its own manager's club, squads, players, staff and negotiations, and on what is open to every manager; what
/// changes the game for everyone is the server's alone (docs/front-end.md).
inline constexpr std::int32_t BEFEHL_ABGELEHNT = -2;

/// Carries commands to their addressees. A command runs at once; its data may be written to. A block that is
/// shorter than the command needs changes nothing.
class IBefehlsHandler {
public:
    /// Runs the command here and, in a network game, on the other instances. Returns the local result.
    virtual std::int32_t SendeBefehl(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                                     std::uint32_t groesse) = 0;
    /// Runs the command here and, on a network client, on the server too, whose result it then returns.
    virtual std::int32_t SendeAnfrage(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                                      std::uint32_t groesse) = 0;
    virtual ~IBefehlsHandler() = default;

    /// SendeBefehl for a command without data.
    template <class Befehl>
    std::int32_t Sende(Adressat adressat, std::int32_t id, Befehl befehl) {
        return SendeBefehl(adressat, id, static_cast<std::uint32_t>(befehl), nullptr, 0);
    }

    /// SendeBefehl for a command whose data is one record or number.
    template <class Befehl, class Daten>
    std::int32_t Sende(Adressat adressat, std::int32_t id, Befehl befehl, Daten&& daten) {
        static_assert(!std::is_pointer_v<std::remove_cvref_t<Daten>>, "pass the record itself");
        if constexpr (std::is_const_v<std::remove_reference_t<Daten>>) {
            auto kopie = daten;
            return Sende(adressat, id, befehl, kopie);
        } else {
            return SendeBefehl(adressat, id, static_cast<std::uint32_t>(befehl), &daten, sizeof daten);
        }
    }

    /// Answers the question of the running event.
    template <class Daten>
    void Antworte(Daten antwort) {
        SendeBefehl(Adressat::Antwort, 0, 0, &antwort, sizeof antwort);
    }
};
