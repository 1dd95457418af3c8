#pragma once

#include <cstdint>
#include <string>

class CDatum;
class ILand;

/// How a person looks: a portrait, or face features for those who have none.
class IAussehen {
public:
    /// The portrait's file name; empty without one.
    virtual std::u16string GetBildName() const = 0;
    virtual std::uint8_t GetMerkmalC() const = 0;
    /// The appearance type, 1 to 6.
    virtual std::uint32_t GetTyp() const = 0;
    /// The variant of the type, 0 to 15.
    virtual std::uint32_t GetMerkmalA() const = 0;
    virtual std::uint32_t GetMerkmalB() const = 0;
    virtual ~IAussehen() = default;
};

/// What players, staff, referees and agents have in common.
class IPerson {
public:
    /// Null for a person who has no appearance.
    virtual IAussehen* GetAussehen() const = 0;
    /// Unique among all persons, whatever their class.
    virtual std::int32_t GetId() const = 0;
    virtual std::u16string GetVorname() const = 0;
    virtual std::u16string GetNachname() const = 0;
    /// The julian day of birth.
    virtual std::uint32_t GetGeburtsdatum() const = 0;
    /// The age in whole years on the given day.
    virtual std::int32_t GetAlter(const CDatum& datum) const = 0;
    /// The age in whole years today.
    virtual std::int32_t GetAlter() const = 0;
    /// This year less the year of birth.
    virtual std::int32_t GetJahrgangsAlter() const = 0;
    virtual std::int32_t GetLandId() const = 0;
    virtual ILand* GetLand() const = 0;

protected:
    ~IPerson() = default;
};
