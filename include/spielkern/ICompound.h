#pragma once

#include "spielkern/IProperty.h"
#include "spielkern/StadionDaten.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CSpielstand;
class IStadion;

/// An area on which a club places facilities. Kinds go by object name, facilities by instance name.
class ICompound {
public:
    /// The facilities of a kind that stand here.
    virtual void GetInstances(const char* objectName, std::vector<IProperty*>& instances) const = 0;
    /// The same as FindProperty and FindPropertyByInstance.
    virtual IProperty* GetProperty(const char* objectName) const = 0;
    virtual IProperty* GetPropertyByInstance(const char* instanceName) const = 0;
    /// What the property files say of a kind, and of one of its stages; null for an unknown one.
    virtual const IPropertyDesc* GetDescription(const char* objectName) const = 0;
    virtual const IPropertyStageDesc* GetStageDescription(const char* objectName, std::uint8_t stage) const = 0;
    /// The kinds that can be built here, each with its category for the front end.
    virtual void GetCategories(std::map<std::string, std::int32_t>& categories) const = 0;
    /// Every facility here, or only those still being built.
    virtual void GetProperties(std::vector<IProperty*>& properties, bool onlyUnderConstruction) const = 0;
    virtual int GetPropertyCount() const = 0;
    virtual bool HasProperty(const char* objectName) const = 0;
    virtual ~ICompound() = default;
    virtual void Load(CSpielstand* spielstand) = 0;
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void LoadDelta(CSpielstand* spielstand) = 0;
    virtual void SaveDelta(CSpielstand* spielstand) = 0;
    /// The daily step of every facility; returns their income.
    virtual std::uint32_t Update(std::int32_t today, bool payIncome) = 0;
    /// The same as GetCategories.
    virtual void CopyCategories(std::map<std::string, std::int32_t>& categories) const = 0;
    /// The first facility of a kind, or null.
    virtual IProperty* FindProperty(const char* objectName) const = 0;
    /// The instance names of the facilities of a kind.
    virtual void GetInstanceNames(const char* objectName, std::vector<std::string>& names) const = 0;
    /// The stage of the first facility of a kind; also 0 when there is none.
    virtual std::uint8_t GetStage(const char* objectName) const = 0;
    /// The facility of that instance name, or null.
    virtual IProperty* FindPropertyByInstance(const char* instanceName) const = 0;
};

enum class Nahverkehr : std::uint8_t {
    Keiner = 0,
    Strassenbahn = 1,
    Bushaltestelle = 2
};

/// The grounds around a stadium.
class IStadiongelaende {
public:
    virtual ICompound* GetCompound() = 0;
    virtual Nahverkehr GetNahverkehr() const = 0;
    virtual int GetReservewert() const = 0;
    virtual std::uint8_t GetReservebyte1() const = 0;
    /// What the level of works kind 9 is worth.
    virtual int GetStufenwertArt9() const = 0;
    virtual std::uint8_t GetReservebyte2() const = 0;
    virtual int GetStadionId() const = 0;
    virtual IStadion* GetStadion() const = 0;
    /// The traffic that matches bring; public transport lowers it.
    virtual int GetVerkehrswert() const = 0;
    /// A quarter of the manager's spectators this season while the club's grounds flag is set; else 0.
    virtual std::int64_t GetStatistikwert() const = 0;
    /// Price and weeks of a level (1 to 3) of a works kind (4 to 9).
    virtual std::uint64_t GetAusbauKosten(int art, int stufe, std::uint8_t& wochen) const = 0;

protected:
    ~IStadiongelaende() = default;
};

/// A club's training and club facilities.
class IVereinsgelaende {
public:
    virtual int GetId() const = 0;
    virtual int GetVereinsId() const = 0;
    virtual ICompound* GetCompound() = 0;
    virtual void CopyCategories(std::map<std::string, std::int32_t>& categories) const = 0;

protected:
    ~IVereinsgelaende() = default;
};

/// What a club builds to earn money.
class IInvestmentCompound {
public:
    virtual ICompound* GetCompound() = 0;

protected:
    ~IInvestmentCompound() = default;
};

/// What a club builds for show.
class IMiscCompound {
public:
    virtual ICompound* GetCompound() = 0;

protected:
    ~IMiscCompound() = default;
};

/// The kinds of facility that have an effect on the game.
namespace NProperty {
inline constexpr const char* FANSHOP = "PROP_FANSHOP";
inline constexpr const char* RESTAURANT = "PROP_RESTAURENT";
inline constexpr const char* FANTREFF = "PROP_FANRENDEVOUS";
inline constexpr const char* BIERZELT = "PROP_BEERTENT";
inline constexpr const char* PIZZERIA = "PROP_PIZZARIA";
inline constexpr const char* TRAININGSPLATZ = "PROP_TRAININGCOURT";
inline constexpr const char* KRAFTRAUM = "PROP_GYM";
inline constexpr const char* KONDITIONSPARCOURS = "PROP_CONDITIONPARCOURS";
inline constexpr const char* INTERNAT = "PROP_BORDINGSCHOOL";
inline constexpr const char* KLINIK = "PROP_HOSPITAL";
inline constexpr const char* VEREINSHEIM = "PROP_CLUBASYLUM";
inline constexpr const char* GESCHAEFTSSTELLE = "PROP_AGENCY";
inline constexpr const char* HOTEL = "PROP_HOTEL";
} // namespace NProperty
