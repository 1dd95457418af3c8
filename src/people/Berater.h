#pragma once

#include "people/Person.h"
#include "spielkern/IBerater.h"

/// A players' agent. Whom he represents is kept by the facade.
class CBerater final : public IBerater, public CPerson {
public:
    CBerater() = default;
    explicit CBerater(CSpielstand* spielstand);

    IPerson* GetPerson() const override { return const_cast<CBerater*>(this); }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Keine, m_iId}; }

    /// Fills the person. His players find him by the record's key, in CSpieler::WeiseBeraterZu.
    void InitAusDatensatz(const SDBPerson& datensatz);
};
SPIELKERN_KONKRET(IBerater, CBerater);
