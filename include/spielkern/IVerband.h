#pragma once

#include <cstdint>
#include <string>

class IAngestellter;
class ILand;

/// How an association shares its budget among the clubs of a league.
enum class VerteilungsModus : std::int32_t {
    Gleich = 0,
    EinDrittelNachPlatz = 1,
    ZweiDrittelNachPlatz = 2,
};

/// A football association.
class IVerband {
public:
    virtual int GetId() const = 0;
    virtual int GetLandId() const = 0;
    virtual ILand* GetLand() const = 0;
    virtual int GetPraesidentId() const = 0;
    virtual IAngestellter* GetPraesident() const = 0;
    virtual const std::u16string& GetName() const = 0;
    virtual const std::u16string& GetLogo() const = 0;
    /// 1 for the association that a country creates for itself.
    virtual std::uint8_t GetStatus() const = 0;
    /// The association's key in the world database; 0 for one that a country created.
    virtual int GetDatenbankId() const = 0;
    /// What every club of a league gets alike.
    virtual std::uint32_t GetAnteil(std::uint32_t teams, std::uint32_t stufe, VerteilungsModus modus) const = 0;
    /// What a club gets on top for its final place, counted from 0.
    virtual std::uint32_t GetPlatzierungsAnteil(std::uint32_t platz, std::uint32_t teams, std::uint32_t stufe,
                                                VerteilungsModus modus) const = 0;
    /// How the association shares its budget.
    virtual VerteilungsModus GetModus() const = 0;

protected:
    ~IVerband() = default;
};
