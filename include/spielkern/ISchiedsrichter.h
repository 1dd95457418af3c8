#pragma once

#include <cstdint>

class IPerson;

/// A referee.
class ISchiedsrichter {
public:
    virtual IPerson* GetPerson() const = 0;
    /// 1 to 12.
    virtual std::uint8_t GetKompetenz() const = 0;
    /// Which of the ten referee pictures shows him.
    virtual std::int32_t GetBildnummer() const = 0;

protected:
    ~ISchiedsrichter() = default;
};
