#pragma once

#include "foundation/Archiv.h"
#include "platform/PropertySystem.h"

/// Hands the property system a packed member, in the bytes that its record stores.
template <class T>
void Beschreibe(NPropertySystem::CSenke& senke, const char* deskriptor, const T& feld) {
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    Schreibe(&strom, feld);
    std::uint8_t* daten = nullptr;
    std::uint32_t groesse = 0;
    strom.GetBuffer(daten, groesse);
    senke.Bytes(deskriptor, daten, groesse);
}
