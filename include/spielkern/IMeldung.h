#pragma once

#include <cstdint>
#include <string>

class CSpielstand;
class ILand;
class ILiga;
class IPerson;
class IPokal;
class ISpielbericht;
class ISpieler;
class ITeam;
class IVerband;
class IVerein;

/// One item of a newspaper issue: a text and the values that it refers to by position.
/// An object is null when the index is out of range or the object no longer exists.
class IMeldung {
public:
    /// The kind of item, as the definition files name it, and its CRC-32.
    virtual const std::string& GetTyp() const = 0;
    virtual std::uint32_t GetTypCrc() const = 0;
    /// The group that made the item, and its CRC-32.
    virtual const std::string& GetGruppe() const = 0;
    virtual std::uint32_t GetGruppeCrc() const = 0;
    virtual const std::u16string& GetText() const = 0;
    /// The text behind the item's info button.
    virtual const std::u16string& GetInfoText() const = 0;
    virtual IVerein* GetVerein(std::uint32_t index) const = 0;
    virtual ITeam* GetTeam(std::uint32_t index) const = 0;
    virtual ILand* GetLand(std::uint32_t index) const = 0;
    virtual IPerson* GetPerson(std::uint32_t index) const = 0;
    virtual ISpieler* GetSpieler(std::uint32_t index) const = 0;
    virtual ILiga* GetLiga(std::uint32_t index) const = 0;
    /// -1 when out of range.
    virtual std::int32_t GetZahl(std::uint32_t index) const = 0;
    virtual ISpielbericht* GetSpielbericht(std::uint32_t index) const = 0;
    virtual IVerband* GetVerband(std::uint32_t index) const = 0;
    virtual IPokal* GetPokal(std::uint32_t index) const = 0;
    /// 0 when out of range.
    virtual std::uint32_t GetWert(std::uint32_t index) const = 0;
    virtual float GetKommazahl(std::uint32_t index) const = 0;
    /// The finished text that the front end stored with SetAusgabeText.
    virtual const std::u16string& GetAusgabeText() const = 0;
    /// Stores the finished text and empties the main text.
    virtual void SetAusgabeText(const std::u16string& text) = 0;
    virtual ~IMeldung() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
};
