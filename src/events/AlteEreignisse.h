/*
 * Keeps event classes alive so that their savegame records can still be read in full. Each class
 * hands its event type and a savegame tag, or kOhneTag, to TEreignis, and its Execute returns
 * false without touching the game. What differs is the record: two classes replace Save and Load
 * with empty ones, and two describe their own fields in Felder. That layout must stay as it is, or
 * the data after the record would be read from the wrong place.
 */
#pragma once

#include "events/EreignisKlasse.h"

// Nothing creates these any more. They are still read from savegames, and finish at once.

/// Saving is now a command.
class CEreignisAutoSave final : public TEreignis<CEreignisAutoSave, EreignisTyp::AutoSave, kOhneTag> {
public:
    // Unlike the two classes after it, this one keeps the Save and Load it inherits.
    CEreignisAutoSave() = default;
    explicit CEreignisAutoSave(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override { return false; }
};

/// Has no record at all.
class CEreignisVertragsAssistent final
    : public TEreignis<CEreignisVertragsAssistent, EreignisTyp::VertragsAssistent, kOhneTag> {
public:
    CEreignisVertragsAssistent() = default;
    explicit CEreignisVertragsAssistent(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override { return false; }

    void Save(CSpielstand*) const override {}
    // Has to stay as empty as Save: reading even one byte here would take it from whatever follows
    // in the savegame.
    void Load(CSpielstand*) override {}
};

/// Has no record at all.
class CEreignisSpielerStaerkeAnpassungMeldung final
    : public TEreignis<CEreignisSpielerStaerkeAnpassungMeldung, EreignisTyp::SpielerStaerkeAnpassungMeldung, kOhneTag> {
public:
    CEreignisSpielerStaerkeAnpassungMeldung() = default;
    explicit CEreignisSpielerStaerkeAnpassungMeldung(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override { return false; }

    void Save(CSpielstand*) const override {}
    void Load(CSpielstand*) override {}
};

/// The president's talk at the season's end.
class CEreignisSaisonendePraesidentengespraech final
    : public TEreignis<CEreignisSaisonendePraesidentengespraech, EreignisTyp::SaisonendePraesidentengespraech,
                       SpielstandTag::EreignisSaisonendePraesidentengespraech> {
public:
    CEreignisSaisonendePraesidentengespraech() = default;
    CEreignisSaisonendePraesidentengespraech(const CDatum& datum, std::int32_t wert)
        : TEreignis(datum), m_iWert(wert) {}

    bool Execute() override { return false; }

    template <class Archiv>
    void Felder(Archiv& a) {
        // The only field of the record; its tag is the one given to TEreignis above.
        a(m_iWert);
    }

private:
    std::int32_t m_iWert = 0;
};

/// The choice of a manager's stadium for an international.
class CEreignisLaenderspielUserStadionbestimmung final
    : public TEreignis<CEreignisLaenderspielUserStadionbestimmung, EreignisTyp::LaenderspielUserStadionbestimmung,
                       kOhneTag> {
public:
    CEreignisLaenderspielUserStadionbestimmung() = default;
    CEreignisLaenderspielUserStadionbestimmung(const CDatum& datum, std::int32_t wert1, std::int32_t wert2,
                                               std::int32_t wert3, std::int32_t wert4,
                                               const std::vector<CDatum>& termine)
        : TEreignis(datum), m_iWert1(wert1), m_iWert2(wert2), m_iWert3(wert3), m_iWert4(wert4), m_vTermine(termine) {}

    bool Execute() override { return false; }

    template <class Archiv>
    void Felder(Archiv& a) {
        // The base is given kOhneTag, so the tag is handled here, ahead of the fields.
        a.Tag(SpielstandTag::EreignisLaenderspielUserStadionbestimmung);
        // The order of the record, which is neither that of the members nor that of the
        // constructor: the dates come first, then the third value before the first.
        a(m_vTermine, m_iWert3, m_iWert1, m_iWert2, m_iWert4);
    }

private:
    std::int32_t m_iWert1 = 0;
    std::int32_t m_iWert2 = 0;
    std::int32_t m_iWert3 = 0;
    std::int32_t m_iWert4 = 0;
    std::vector<CDatum> m_vTermine;
};
