#pragma once

#include "spielkern/Spielstand.h"

#include <cstdio>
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

/// A stream that reads the given bytes as it reads a savegame's file, whose records keep the layout of the version in
/// the game's savegame header.
struct CDateistrom : CSpielstand {
    explicit CDateistrom(const Bytes& bytes)
        : m_Bytes(bytes), m_pDatei(fmemopen(m_Bytes.empty() ? nullptr : m_Bytes.data(), m_Bytes.size(), "rb")) {
        StorageFile(m_pDatei);
        if (!m_pDatei) Beschaedigt();
    }
    ~CDateistrom() {
        CloseStorageFile();
        if (m_pDatei) std::fclose(m_pDatei);
    }
    CDateistrom(const CDateistrom&) = delete;
    CDateistrom& operator=(const CDateistrom&) = delete;

private:
    Bytes m_Bytes;
    std::FILE* m_pDatei;
};
