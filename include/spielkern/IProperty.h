#pragma once

#include <cstdint>
#include <string>

class CSpielstand;

/// The months in which a facility earns its yearly income.
enum class IncomeSeason : std::int32_t {
    Summer = 0,
    Winter = 1,
    AllYear = 2,
    Never = 3
};

/// One stage of a kind of facility. File names and text keys are the front end's.
class IPropertyStageDesc {
public:
    virtual const std::string& GetFileName(bool construction) const = 0;
    virtual const std::string& GetVegetation() const = 0;
    virtual const std::string& GetThumbnail(bool inactive) const = 0;
    virtual const std::string& GetNameID() const = 0;
    virtual const std::string& GetDescriptionID() const = 0;
    /// In weeks.
    virtual std::uint8_t GetConstructionTime() const = 0;
    virtual std::int32_t GetPrice() const = 0;
    virtual IncomeSeason GetSeasonIncome() const = 0;
    /// Per year.
    virtual std::int32_t GetIncome() const = 0;
    virtual ~IPropertyStageDesc() = default;
    virtual const std::string& GetPositionalAudioFile() const = 0;
};

/// A kind of facility.
class IPropertyDesc {
public:
    /// Whether a compound may hold several; left to the front end to enforce.
    virtual bool IsMultiInstance() const = 0;
    virtual const char* GetCollisionShape() const = 0;
    virtual ~IPropertyDesc() = default;
};

/// A facility placed on a compound. Without a description of its stage, pointers are null and strings untouched.
class IProperty {
public:
    virtual const std::string& GetObjectName() const = 0;
    virtual const std::string& GetInstanceName() const = 0;
    virtual void GetNameID(std::string& nameId) const = 0;
    /// The model of the building site while the stage is under construction.
    virtual const char* GetModelFile() const = 0;
    virtual void GetModelFile(std::string& file) const = 0;
    virtual const char* GetPositionalAudioFile() const = 0;
    virtual const char* GetCollisionShape() const = 0;
    virtual const char* GetThumbnail() const = 0;
    virtual void GetVegetation(std::string& file) const = 0;
    /// From 0.
    virtual std::uint8_t GetStage() const = 0;
    virtual int GetStageCount() const = 0;
    virtual bool IsUnderConstruction() const = 0;
    /// Negative once finished.
    virtual int GetDaysToCompletion() const = 0;
    /// The 16 floats of the placement matrix, row by row.
    virtual float* GetMatrix() = 0;
    virtual ~IProperty() = default;
    virtual void Save(CSpielstand* spielstand) = 0;
    /// The daily step: finishes construction, and returns the income due on that day number.
    virtual std::uint32_t Update(std::int32_t today, bool payIncome) = 0;
};
