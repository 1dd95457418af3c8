#pragma once

#include <cstdint>

/// Commands for Adressat::Verhandlung. The blocks are in IVerhandlung.h.
enum class VerhandlungsBefehl : std::uint32_t {
    Beginne = 0x500014E,                 ///< SVerhandlungsBeginn; answers the negotiation's ID.
    SchlageSchlussterminVor = 0x500014F, ///< CDatum.
    PlaneAbloesegespraech = 0x5000150,
    SetzeVertragsbedingungen = 0x5000151, ///< SVertragsbedingungen.
    SendeTransferangebot = 0x5000152,     ///< STransferangebot.
    SetzeWechselbedingungen = 0x5000153,  ///< SWechselbedingungen.
    Abbrechen = 0x5000154,                ///< std::int32_t negotiation ID.
    SchliesseLeiheAb = 0x5000155,
    AbbrechenUndAblehnen =
        0x5000156,                   ///< std::int32_t negotiation ID; no further requests for the player are passed on.
    SendeGehaltsangebot = 0x5000157, ///< SGehaltsangebot.
    VerschiebeTreffen = 0x500015F,
    VereinbareTreffen = 0x5000160, ///< CDatum.
    UebernimmFixeAbloese = 0x5000179,
};

/// Whom a new negotiation is about, and between which teams.
struct SVerhandlungsBeginn {
    std::uint32_t frei1 = 0;
    std::int32_t spielerId = -1;
    std::uint32_t frei2 = 0;
    std::int32_t abgebendesTeam = -1;
    std::int32_t aufnehmendesTeam = -1;
};
static_assert(sizeof(SVerhandlungsBeginn) == 20);
