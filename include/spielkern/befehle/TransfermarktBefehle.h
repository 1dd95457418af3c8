#pragma once

#include <cstdint>

/// Commands for Adressat::Transfermarkt.
enum class TransfermarktBefehl : std::uint32_t {
    EntferneSpieler = 0x50000F8, ///< STransferlisteEntfernen.
};

struct [[gnu::packed]] STransferlisteEntfernen {
    std::int32_t spielerId = -1;
    std::uint8_t alsTransfer = 0; ///< He leaves through a transfer, which the list remembers for a week.
};
static_assert(sizeof(STransferlisteEntfernen) == 5);
