#pragma once

#include "worldgen/IDBInterface.h"

/// Holds the world-database library while it is needed.
class CDBLoader final {
public:
    CDBLoader() = default;
    CDBLoader(const CDBLoader&) = delete;
    CDBLoader& operator=(const CDBLoader&) = delete;
    ~CDBLoader() { Release(); }

    /// Loads the library and opens the configured database; false also when it is loaded already.
    bool Load();
    /// Null when the library or its database could not be opened.
    IDBInterface* GetInterface() const { return m_pInterface; }

private:
    /// A library that cannot be released ends the process with a message.
    void Release();

    IDBInterface* m_pInterface = nullptr;
    void* m_pModul = nullptr;
};

/// The one loader, made and loaded on first use. Never null, but its interface may be.
CDBLoader* GetDBLoader();
/// Destroys the loader, if there is one.
void ZerstoereDBLoader();
