#pragma once

#include <cstdint>
#include <string>

class IAngestellter;
class IPerson;

/// A club's president, or the leader of its opposition.
class IPraesident {
public:
    /// 1 to 8.
    virtual std::int32_t GetCharakter() const = 0;
    /// 0 to 4.
    virtual std::int32_t GetPrivatvermoegen() const = 0;
    /// His expertise, 1 to 5; like the next two it follows from the character.
    virtual std::int32_t GetCharakterwert1() const = 0;
    /// His willingness to take financial risks, 1 to 5.
    virtual std::int32_t GetCharakterwert2() const = 0;
    /// His impatience, 1 to 5.
    virtual std::int32_t GetCharakterwert3() const = 0;
    virtual IAngestellter* GetAngestellter() const = 0;
    virtual IPerson* GetPerson() const = 0;
    virtual bool WillZuruecktreten() const = 0;
    virtual std::u16string GetBeruf() const = 0;

protected:
    ~IPraesident() = default;
};
