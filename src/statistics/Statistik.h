#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/StatistikTyp.h"

/// The base of the ten kinds of statistic. All but a player's career travel whole whenever they change.
class CStatistik : public CSyncObject {
public:
    /// What stands in front of a full record, so that its reader can create the object first.
    struct SVorspann {
        int besitzerId = -1;
        StatistikTyp typ = StatistikTyp::Keine;
        bool flag = false;
    };

    CStatistik(const CStatistik&) = delete;
    CStatistik& operator=(const CStatistik&) = delete;

    /// Reads the prefix of a full record.
    static SVorspann LiesVorspann(CSpielstand* spielstand);
    /// Writes the prefix too, which the reader consumes before `Load`.
    void Save(CSpielstand* spielstand);
    /// Reads a full record whose prefix `LiesVorspann` has already taken.
    void Load(CSpielstand* spielstand);
    /// The network record of the fields changed since the last one.
    void LoadDelta(CSpielstand* spielstand);
    void SaveDelta(CSpielstand* spielstand);

    /// Once the world of a new game has been imported.
    virtual void NachLaden() {}
    /// At the start of a season: what counts for one season starts afresh.
    virtual void NeueSaison() {}
    /// At a season's end, before the next one starts.
    virtual void SaisonAbschluss() {}

    SKennung GetSyncKennung() const final { return {SyncKlasse::Statistik, m_iId}; }
    int GetId() const { return m_iId; }
    int GetBesitzerId() const { return m_iBesitzerId; }
    StatistikTyp GetTyp() const { return m_eTyp; }
    /// A bit stored beside the kind; only a manager's all-time record is created with it, and no rule reads it.
    bool GetFlag() const { return m_bFlag; }
    void SetId(int id) { Setze(m_iId, id, Feld::Id); }
    void SetBesitzerId(int id) { Setze(m_iBesitzerId, id, Feld::Besitzer); }
    void SetTyp(StatistikTyp typ) { Setze(m_eTyp, typ, Feld::Art); }
    void SetFlag(bool flag) { Setze(m_bFlag, flag, Feld::Art); }

protected:
    CStatistik() = default;

    /// The kind's own part of the record, from its tag on.
    virtual void SaveDaten(CSpielstand* spielstand) = 0;
    virtual void LoadDaten(CSpielstand* spielstand) = 0;
    virtual void SaveAenderungen(CSpielstand* spielstand) { SaveDaten(spielstand); }
    virtual void LoadAenderungen(CSpielstand* spielstand) { LoadDaten(spielstand); }

private:
    enum class Feld {
        Id,
        Besitzer,
        Art
    };

    template <class Archiv>
    void Kopf(Archiv& a);
    template <class Archiv>
    void KopfAenderungen(Archiv& a, std::uint32_t maske);

    int m_iId = -1;
    int m_iBesitzerId = -1;
    StatistikTyp m_eTyp = StatistikTyp::Keine;
    bool m_bFlag = false;
};
