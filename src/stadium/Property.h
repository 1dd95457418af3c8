#pragma once

#include "spielkern/IProperty.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

/// 4x4, row by row, for row vectors.
using PlacementMatrix = std::array<float, 16>;
inline constexpr PlacementMatrix IDENTITY_MATRIX = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// The kinds that a compound can hold, each with its category for the front end.
using CategoryMap = std::map<std::string, std::int32_t>;

class CPropertyStageDescription final : public IPropertyStageDesc {
public:
    const std::string& GetFileName(bool construction) const override {
        return construction ? m_strFileNameConst : m_strFileName;
    }
    const std::string& GetVegetation() const override { return m_strVegetation; }
    const std::string& GetThumbnail(bool inactive) const override {
        return inactive ? m_strThumbnailInactive : m_strThumbnail;
    }
    const std::string& GetNameID() const override { return m_strNameID; }
    const std::string& GetDescriptionID() const override { return m_strDescriptionID; }
    std::uint8_t GetConstructionTime() const override { return m_u8ConstructionTime; }
    std::int32_t GetPrice() const override { return m_iPrice; }
    IncomeSeason GetSeasonIncome() const override { return m_eSeasonIncome; }
    std::int32_t GetIncome() const override { return m_iIncome; }
    const std::string& GetPositionalAudioFile() const override { return m_strPositionalAudio; }

    std::string m_strFileName;
    std::string m_strFileNameConst;
    std::string m_strVegetation;
    std::string m_strPositionalAudio;
    std::string m_strThumbnail;
    std::string m_strThumbnailInactive;
    std::string m_strNameID;
    std::string m_strDescriptionID;
    std::int32_t m_iPrice = 0;
    std::uint8_t m_u8ConstructionTime = 0;
    IncomeSeason m_eSeasonIncome = IncomeSeason::Never;
    std::int32_t m_iIncome = 0;
};

class CPropertyDescription final : public IPropertyDesc {
public:
    bool IsMultiInstance() const override { return m_bMultiInstances; }
    const char* GetCollisionShape() const override { return m_strCollisionShape.c_str(); }

    bool m_bMultiInstances = false;
    std::string m_strObjectName;
    std::string m_strCollisionShape;
    std::vector<CPropertyStageDescription> m_vStages;
};

/// A facility on a compound. It knows its kind by name only.
class CProperty final : public IProperty {
public:
    CProperty();
    CProperty(std::string instanceName, std::string objectName, std::uint8_t stage, std::uint8_t weeks,
              bool underConstruction);
    explicit CProperty(CSpielstand* spielstand);

    const std::string& GetObjectName() const override { return m_strObjectName; }
    const std::string& GetInstanceName() const override { return m_strInstanceName; }
    void GetNameID(std::string& nameId) const override;
    const char* GetModelFile() const override;
    void GetModelFile(std::string& file) const override;
    const char* GetPositionalAudioFile() const override;
    const char* GetCollisionShape() const override;
    const char* GetThumbnail() const override;
    void GetVegetation(std::string& file) const override;
    std::uint8_t GetStage() const override { return m_u8Stage; }
    int GetStageCount() const override;
    bool IsUnderConstruction() const override { return m_bUnderConstruction; }
    int GetDaysToCompletion() const override;
    float* GetMatrix() override { return m_Matrix.data(); }
    void Save(CSpielstand* spielstand) override;
    std::uint32_t Update(std::int32_t today, bool payIncome) override;

    /// Null when the registry lacks the kind or the stage.
    const CPropertyStageDescription* GetCurrentStage() const;
    /// Starts building the next stage, if there is one; the caller charges the price.
    bool Upgrade(std::uint32_t& price);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    bool m_bUnderConstruction = false;
    std::uint8_t m_u8Stage = 0;
    std::int32_t m_iCompletionDay = 0;
    std::string m_strInstanceName;
    std::string m_strObjectName;
    PlacementMatrix m_Matrix = IDENTITY_MATRIX;
};

/// What the property files say about the kinds of facility.
class CPropertyRegistry final {
public:
    const CPropertyDescription* GetDescription(std::string_view objectName) const;
    const CPropertyStageDescription* GetStageDescription(std::string_view objectName, std::uint8_t stage) const;
    /// The 16 floats of the kind's default placement, or null.
    const float* GetPivotMatrix(std::string_view objectName) const;
    /// The content of a compound file, parsed once and shared by all compounds; null when it cannot be read.
    std::shared_ptr<const CategoryMap> GetCompoundFile(const char* fileName);

    /// Each replaces what an earlier call has read.
    bool LoadPropertyFile(const char* fileName);
    bool LoadMatrixFile(const char* fileName);
    void Clear();

private:
    std::map<std::string, CPropertyDescription, std::less<>> m_mapDescriptions;
    std::map<std::string, PlacementMatrix, std::less<>> m_mapPivots;
    std::map<std::string, std::shared_ptr<const CategoryMap>, std::less<>> m_mapCompoundFiles;
};

CPropertyRegistry* GetPropertyRegistry();
