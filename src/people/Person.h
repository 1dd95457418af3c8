#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "people/Aussehen.h"
#include "platform/PropertySystem.h"
#include "spielkern/IPerson.h"

#include <memory>

class CLand;
struct SDBPerson;

/// A value as a signed bit field of that width holds it.
template <int Breite>
constexpr std::int8_t MitVorzeichen(int wert) {
    return static_cast<std::int8_t>(static_cast<std::int8_t>(wert << (8 - Breite)) >> (8 - Breite));
}

/// The identity that players, staff, referees and agents share.
class CPerson : public CSyncObject, public IPerson, public ISpielstand, public NPropertySystem::IProperty {
public:
    ~CPerson() override;

    /// The ID that the next new person of any class gets. The facade saves it, and resets it with the game data.
    static std::int32_t GetPersonenzaehler();
    static void SetPersonenzaehler(std::int32_t naechsteId);

    IAussehen* GetAussehen() const override;
    std::int32_t GetId() const override { return m_iId; }
    /// Asks the memory ahead for what asking for his ID through the person reads: his start, where the calls of his
    /// class are found, and the ID.
    void HoleIdVor() const {
        __builtin_prefetch(static_cast<const void*>(this));
        __builtin_prefetch(&m_iId);
    }
    std::u16string GetVorname() const override;
    std::u16string GetNachname() const override;
    std::uint32_t GetGeburtsdatum() const override { return m_lGebDatum; }
    std::int32_t GetAlter(const CDatum& datum) const override;
    std::int32_t GetAlter() const override;
    std::int32_t GetJahrgangsAlter() const override;
    std::int32_t GetLandId() const override { return m_iLandId; }
    ILand* GetLand() const override;

    /// The registry's offer of an ID. A person keeps the one he has from the person counter.
    void SetId(std::int32_t angebot) { OnRegister(angebot); }
    virtual void OnRegister(std::int32_t) {}
    /// His key in the world database; known only while the world is being built.
    std::int32_t GetDatenbankId() const { return m_iDatenbankId; }
    void SetDatenbankId(std::int32_t id) { m_iDatenbankId = id; }
    std::int32_t GetLookupKey() const { return m_iDatenbankId; }

    CLand* GetLandObjekt() const;
    /// His own appearance, created with the defaults when he has none. Not for players.
    CAussehen& GetOderErzeugeAussehen();
    std::int32_t GetVornameKey() const { return m_iVornameKey; }
    std::int32_t GetNachnameKey() const { return m_iNachnameKey; }

    // None of these records a change for the network.
    void SetVorname(const std::u16string& name);
    void SetNachname(const std::u16string& name);
    void SetLandId(std::int32_t landId) { m_iLandId = landId; }
    void SetGeburtsdatum(std::uint32_t julianisch);
    /// The last birth date whose year the 16 bits of the birth year hold, which every age is reckoned from.
    static std::uint32_t LetztesGeburtsdatum();
    void InitAusDatensatz(const SDBPerson& datensatz);
    /// Takes over names, country and birth date.
    void KopiereVon(const IPerson* andere);
    /// A random birthday that makes him that old today.
    void SetZufallsGeburtsdatum(int alter);
    void SetZufallsName(const CLand* land);

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    /// The network's record of what has changed.
    virtual void SaveDelta(CSpielstand*) {}
    virtual void LoadDelta(CSpielstand*) {}
    void Describe(NPropertySystem::CSenke& senke) const override;

protected:
    /// Chooses the constructor of a person whose record, and with it his ID, is about to be read.
    struct SWirdGeladen {};

    CPerson();
    explicit CPerson(SWirdGeladen);
    /// Staff, referees and agents use up an ID of the counter when they are loaded, as when they are made.
    static void VerbraucheId();
    /// The age today of someone born on that day of that year.
    static std::int32_t AlterHeute(std::int16_t jahr, std::int16_t tagImJahr);
    std::int16_t GetGeburtsjahr() const { return m_i16Geburtsjahr; }
    std::int16_t GetGeburtstagImJahr() const { return m_i16GeburtstagImJahr; }
    /// Called whenever SetGeburtsdatum has set the birth date (a load included), for a class that keeps a copy.
    virtual void GeburtsdatumGesetzt() {}
    /// Asks the memory for his land, ID and birth date, which lie together: a walk over many people reads little
    /// else of each.
    void HoleKennungVor() const {
        __builtin_prefetch(&m_iLandId);
        __builtin_prefetch(&m_i16GeburtstagImJahr);
    }

    std::int32_t m_iVornameKey = -1;
    std::int32_t m_iNachnameKey = -1;
    std::int32_t m_iLandId = -1;
    std::int32_t m_iId = -1;
    std::int32_t m_iDatenbankId = 0;

private:
    template <class Archiv>
    void PersonFelder(Archiv& a);

    std::uint32_t m_lGebDatum = 0;
    // The birth date taken apart once, because ages are asked for all the time.
    std::int16_t m_i16Geburtsjahr = 0;
    std::int16_t m_i16GeburtstagImJahr = 0;
    std::unique_ptr<CAussehen> m_pAussehen;
};
SPIELKERN_KONKRET(IPerson, CPerson);
