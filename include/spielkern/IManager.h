#pragma once

#include <cstdint>

class IAngestellter;

/// A club's manager or managing director. One run by the computer has his competence in all six abilities.
class IManager {
public:
    virtual IAngestellter* GetAngestellter() const = 0;
    /// False for a human manager.
    virtual bool IstManagerPerson() const = 0;
    /// The mean of the six abilities.
    virtual std::int32_t GetManagerlevel() const = 0;
    virtual std::uint8_t GetVerhandlungsgeschick() const = 0;
    virtual std::uint8_t GetTrainingsgestaltung() const = 0;
    virtual std::uint8_t GetBlickFuerSpieler() const = 0;
    virtual std::uint8_t GetPsychologie() const = 0;
    virtual std::uint8_t GetAutoritaet() const = 0;
    virtual std::uint8_t GetOeffentlichkeitsarbeit() const = 0;
    /// How far he goes in doping his team; 0 for the computer.
    virtual std::int32_t GetManagerwert() const = 0;
    /// Whether he has injuries treated with doping; false for the computer.
    virtual bool GetManagerschalter() const = 0;

protected:
    ~IManager() = default;
};
