/*
 * Declares the events for a country's two elections and its gala, each with the country's ID as
 * the one field of its own. The base TEreignis writes and reads the record and calls Felder for
 * that ID; Execute then looks the country up by it, so the events hold no pointer that a savegame
 * would have to restore.
 */
#pragma once

#include "events/EreignisKlasse.h"

/// Elects a country's coach of the year.
class CEreignisWahlZumTrainerDesJahres final
    : public TEreignis<CEreignisWahlZumTrainerDesJahres, EreignisTyp::WahlZumTrainerDesJahres,
                       SpielstandTag::EreignisWahlZumTrainerDesJahres> {
public:
    CEreignisWahlZumTrainerDesJahres() = default;
    CEreignisWahlZumTrainerDesJahres(const CDatum& datum, std::int32_t landId) : TEreignis(datum), m_iLandId(landId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        // One call serves saving and loading alike, so a field added here changes the record in
        // both directions and is missing from older savegames.
        a(m_iLandId);
    }

private:
    std::int32_t m_iLandId = -1;
};

/// Elects a country's player of the year.
class CEreignisWahlZumSpielerDesJahres final
    : public TEreignis<CEreignisWahlZumSpielerDesJahres, EreignisTyp::WahlZumSpielerDesJahres,
                       SpielstandTag::EreignisWahlZumSpielerDesJahres> {
public:
    CEreignisWahlZumSpielerDesJahres() = default;
    CEreignisWahlZumSpielerDesJahres(const CDatum& datum, std::int32_t landId) : TEreignis(datum), m_iLandId(landId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iLandId);
    }

private:
    std::int32_t m_iLandId = -1;
};

namespace NSpielkern_dll {

/// In a country where a human manager works: both elections, and the honour of the top scorers.
class CEreignisSportgala final
    : public TEreignis<CEreignisSportgala, EreignisTyp::Sportgala, SpielstandTag::EreignisSportgala> {
public:
    CEreignisSportgala() = default;
    CEreignisSportgala(const CDatum& datum, std::int32_t landId) : TEreignis(datum), m_iLandId(landId) {}

    bool Execute() override;

    // Ignores its argument; an ID of -1 comes out as 4294967295.
    std::uint32_t GetParameter(std::uint32_t) const override { return static_cast<std::uint32_t>(m_iLandId); }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iLandId);
    }

private:
    std::int32_t m_iLandId = -1;
};

} // namespace NSpielkern_dll
