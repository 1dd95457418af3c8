#pragma once

#include "people/Person.h"
#include "spielkern/ISchiedsrichter.h"

/// The highest class of referee: the lowest is 0.
inline constexpr int kHoechsteSchiedsrichterklasse = 4;

/// A referee, with the class (0 to 4) of the matches that he may take.
class CSchiedsrichter final : public ISchiedsrichter, public CPerson {
public:
    CSchiedsrichter();
    explicit CSchiedsrichter(CSpielstand* spielstand);

    IPerson* GetPerson() const override { return const_cast<CSchiedsrichter*>(this); }
    std::uint8_t GetKompetenz() const override { return m_ucKompetenz; }
    std::int32_t GetBildnummer() const override { return m_iId % 10; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Schiedsrichter, m_iId}; }

    std::uint8_t GetEinsatzberechtigung() const { return m_ucEinsatzberechtigung; }
    void SetEinsatzberechtigung(int klasse) { Setze(m_ucEinsatzberechtigung, klasse); }
    /// Clamps to 1..12.
    void SetKompetenz(int kompetenz);
    void Generiere(const CLand* land, int klasse);
    /// A season's change of competence and class; false when he is too old and retires.
    bool Saisonentwicklung();

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void Describe(NPropertySystem::CSenke& senke) const override;

private:
    template <class Archiv>
    void Felder(Archiv& a, bool delta);

    std::uint8_t m_ucKompetenz = 0;
    std::uint8_t m_ucEinsatzberechtigung = 0;
};
SPIELKERN_KONKRET(ISchiedsrichter, CSchiedsrichter);
