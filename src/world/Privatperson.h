#pragma once

#include "people/Person.h"

/// A person of a country who has no job in football. He travels inside his country's records.
class CPrivatperson final : public CPerson {
public:
    CPrivatperson() = default;
    explicit CPrivatperson(CSpielstand* spielstand) : CPerson(SWirdGeladen{}) { Load(spielstand); }

    SKennung GetSyncKennung() const override { return {SyncKlasse::Keine, m_iId}; }
};
