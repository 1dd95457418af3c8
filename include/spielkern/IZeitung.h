#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSpielstand;
class IMeldung;

/// The newspaper and its current issue.
class IZeitung {
public:
    /// Discards the current issue and builds the next. Draws random numbers and asks the front end for texts.
    virtual void BuildAusgabe() = 0;
    virtual std::uint32_t GetAnzahlRubriken() const = 0;
    /// Null when out of range. The item lives until the next issue is built.
    virtual IMeldung* GetMeldung(std::uint32_t rubrik, std::uint32_t index) const = 0;
    /// Replaces the list by the indices of a section's items.
    virtual void GetIndizes(std::uint32_t rubrik, std::vector<std::uint32_t>& indizes) const = 0;
    /// The CRC-32 that items give for their type and group.
    virtual std::uint32_t Hash(const std::string& text) const = 0;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;

protected:
    ~IZeitung() = default;
};
