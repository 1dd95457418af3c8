#pragma once

#include "spielkern/BefehlsDaten.h"
#include "spielkern/IBefehlsHandler.h"

#include <optional>
#include <vector>

class CBefehlsHandler final : public IBefehlsHandler {
public:
    std::int32_t SendeBefehl(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                             std::uint32_t groesse) override;
    std::int32_t SendeAnfrage(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten,
                              std::uint32_t groesse) override;

    /// Runs one command on this instance, after any save has ended. -1 when the addressee does not exist.
    std::int32_t FuehreAus(Adressat adressat, std::int32_t id, std::uint32_t code, void* daten, std::uint32_t groesse);
    /// Runs the command in a peer's network package. Nothing for a damaged package; BEFEHL_ABGELEHNT, with nothing
    /// changed, for a command that stays local. A peer other than the server gives its manager's user ID (-1 while it
    /// has none): its command runs only as far as the command rights let that manager give it.
    std::optional<std::int32_t> FuehrePaketAus(const void* paket, std::size_t groesse,
                                               std::optional<std::int32_t> userDesAbsenders = std::nullopt);

    /// The network package that carries a command to a peer.
    static std::vector<std::uint8_t> Paket(Adressat adressat, std::int32_t id, std::uint32_t code, const void* daten,
                                           std::uint32_t groesse);
    /// Whether the command stays on the instance that gives it.
    static bool IstLokal(std::uint32_t code);
};

/// GetBefehlsHandler()->Sende(Adressat::Verein, vereinId, VereinBefehl::..., daten).
CBefehlsHandler* GetBefehlsHandler();
