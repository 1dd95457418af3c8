#pragma once

#include "spielkern/Spielstand.h"

#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// The bytes that `schreibe(CSpielstand*)` writes.
template <class Funktion>
Bytes Geschrieben(Funktion schreibe) {
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    schreibe(&strom);
    std::uint8_t* daten = nullptr;
    std::uint32_t n = 0;
    strom.GetBuffer(daten, n);
    return Bytes(daten, daten + n);
}

/// The object's full record.
template <class T>
Bytes Gespeichert(T& objekt) {
    return Geschrieben([&](CSpielstand* strom) { objekt.Save(strom); });
}

/// A stream that reads the given bytes.
struct CLesestrom : CSpielstand {
    explicit CLesestrom(const Bytes& bytes) {
        OpenForNetworkPackage();
        SetBuffer(bytes.data(), bytes.size());
    }
};
