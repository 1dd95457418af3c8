#pragma once

#include "people/Angestellte.h"
#include "spielkern/IManager.h"

/// A manager or managing director run by the computer, and the base of the human manager.
class CManager : public IManager, public CAngestellte {
public:
    CManager();
    explicit CManager(CSpielstand* spielstand);

    IAngestellter* GetAngestellter() const override { return const_cast<CManager*>(this); }
    bool IstManagerPerson() const override { return true; }
    std::int32_t GetManagerlevel() const override;
    std::uint8_t GetVerhandlungsgeschick() const override { return m_ucKompetenz; }
    std::uint8_t GetTrainingsgestaltung() const override { return m_ucKompetenz; }
    std::uint8_t GetBlickFuerSpieler() const override { return m_ucKompetenz; }
    std::uint8_t GetPsychologie() const override { return m_ucKompetenz; }
    std::uint8_t GetAutoritaet() const override { return m_ucKompetenz; }
    std::uint8_t GetOeffentlichkeitsarbeit() const override { return m_ucKompetenz; }
    std::int32_t GetManagerwert() const override { return 0; }
    bool GetManagerschalter() const override { return false; }

    /// The staff record and a closing tag.
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;

protected:
    /// For a derived class that calls Load itself.
    explicit CManager(SWirdGeladen laden) : CAngestellte(laden) {}
};
SPIELKERN_KONKRET(IManager, CManager);
