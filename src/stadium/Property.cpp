/*
 * Reads the XML data on kinds of facility, their placement and where they may be built into one
 * registry, and runs the single facility that relies on it. A facility stores its kind's name and
 * stage number, not a pointer, and looks up texts, models, prices and income on each call. The
 * placement matrix is the exception: it is copied when a facility is created, so the matrix file
 * must be loaded before that. The daily update finishes construction and pays income on the first
 * of a month, and an upgrade puts the facility back under construction.
 */
#include "stadium/Property.h"

#include "foundation/Archiv.h"
#include "foundation/Basis.h"
#include "foundation/Log.h"
#include "foundation/Xml.h"
#include "game/Logik.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

std::int32_t Today() { return static_cast<std::int32_t>(Heute().GetJulianisch()); }

// The stage's income is a yearly figure. Seasonal kinds earn it in six months, April to September
// or the other half, so 12000 a year pays 2000 in each of those months, or 1000 a month all year
// round. Whole division drops the remainder.
std::uint32_t MonthlyIncome(const CPropertyStageDescription& stage, int month) {
    const auto income = static_cast<std::uint32_t>(stage.GetIncome());
    const bool summer = month >= 4 && month <= 9;
    switch (stage.GetSeasonIncome()) {
    case IncomeSeason::Summer: return summer ? income / 6 : 0;
    case IncomeSeason::Winter: return summer ? 0 : income / 6;
    case IncomeSeason::AllYear: return income / 12;
    // The season comes from the data file as a plain number that is cast unchecked, so an unknown
    // value ends up here and earns nothing.
    default: return 0;
    }
}

/// The frame that the three kinds of property file share: a list of named objects.
class CObjectScript : public CXmlDatei {
protected:
    /// Calls `read(name, element)` for each object; false when the file is not of that format.
    template <class Read>
    bool ReadObjects(const char* fileName, std::string_view format, Read read) {
        if (!Load(fileName)) return false;
        const CXmlKnoten file = Suche("File");
        // A missing attribute compares unequal too, so a file without format information is
        // refused like one of the wrong format.
        if (file.Attribut("Fileinfo") != format) {
            DebugLog("The data file %s is not a %s file", fileName, format);
            return false;
        }
        const CXmlKnoten objects = Suche("Objects", file);
        // Only a missing count is an error; a count of 0 is a valid file with no objects.
        if (!objects.Attribut("ObjectCount")) {
            DebugLog("The data file %s has no ObjectCount", fileName);
            return false;
        }
        for (const CXmlKnoten& data : First(objects, "Data", "ObjectCount")) {
            // An object without a name is skipped but still uses up one of the announced places.
            if (const auto name = data.Attribut("ObjectName")) read(*name, data);
        }
        return true;
    }

    /// As many children of that name as the parent's count attribute announces.
    static std::vector<CXmlKnoten> First(const CXmlKnoten& parent, std::string_view name, const char* count) {
        std::vector<CXmlKnoten> children = parent.Kinder(name);
        // The count can shorten the list but not extend it: of five children a count of 3 keeps
        // three, 8 keeps all five, and a negative count keeps none.
        children.resize(std::min<std::size_t>(children.size(), std::max(parent.Ganzzahl(count), 0)));
        return children;
    }
};

class CPropertyScript final : public CObjectScript {
public:
    bool Parse(const char* fileName, std::map<std::string, CPropertyDescription, std::less<>>& descriptions) {
        return ReadObjects(fileName, "Property_Script", [&](const std::string& name, const CXmlKnoten& data) {
            const auto [entry, isNew] = descriptions.try_emplace(name);
            // The first definition of a name wins; without this return a repeated object would
            // append its stages to those already there.
            if (!isNew) return;
            CPropertyDescription& description = entry->second;
            description.m_strObjectName = name;
            description.m_bMultiInstances = data.Ganzzahl("MultiInstances") != 0;
            description.m_strCollisionShape = data.Attribut("CollisionShape").value_or("");
            for (const CXmlKnoten& element : First(data.Kind("Stages"), "Stage", "StageCount")) {
                // A stage's number is its position in this list, so after a dropped stage the
                // later ones move down: if the second of three is dropped, the third becomes stage
                // 1, counted from 0.
                if (auto stage = ReadStage(element, fileName)) description.m_vStages.push_back(std::move(*stage));
            }
        });
    }

private:
    /// A stage that lacks any attribute is dropped, and so is one whose price, income or building time no account
    /// or calendar can hold: a negative price would be charged as billions, a negative income paid as them.
    static std::optional<CPropertyStageDescription> ReadStage(const CXmlKnoten& element, const char* fileName) {
        // Each attribute is fetched through the lambda below, which remembers whether one was
        // absent. An attribute that is present but empty counts as given.
        bool complete = true;
        const auto text = [&](const char* name) {
            const auto value = element.Attribut(name);
            complete = complete && value;
            return value.value_or("");
        };
        CPropertyStageDescription stage;
        stage.m_strFileName = text("FileName");
        stage.m_strFileNameConst = text("FileNameConst");
        stage.m_strVegetation = text("Vegetation");
        stage.m_strThumbnail = text("Thumbnail");
        stage.m_strThumbnailInactive = text("ThumbnailInactive");
        stage.m_strPositionalAudio = text("FILE_3D_Positional_Audio");
        stage.m_strNameID = text("NameID");
        stage.m_strDescriptionID = text("DescriptionID");
        stage.m_iPrice = LiesGanzzahl(text("Price"));
        const auto weeks = LiesGanzzahl(text("Construction_Time"));
        // The cast may wrap, 300 weeks becoming 44, but the range test below uses the uncut number
        // and drops such a stage.
        stage.m_u8ConstructionTime = static_cast<std::uint8_t>(weeks);
        stage.m_eSeasonIncome = static_cast<IncomeSeason>(LiesGanzzahl(text("SeasonIncome")));
        stage.m_iIncome = LiesGanzzahl(text("Income"));
        if (!complete) return std::nullopt;
        if (stage.m_iPrice < 0 || stage.m_iIncome < 0 || weeks < 0 || weeks > UINT8_MAX) {
            DebugLog("The data file %s gives a stage a negative price or income, or a building time out of range: "
                     "it is left out",
                     fileName);
            return std::nullopt;
        }
        return stage;
    }
};

class CPivotScript final : public CObjectScript {
public:
    bool Parse(const char* fileName, std::map<std::string, PlacementMatrix, std::less<>>& pivots) {
        return ReadObjects(fileName, "Matrix_Script", [&](const std::string& name, const CXmlKnoten& data) {
            const CXmlKnoten pivot = data.Kind("PivotTransform");
            // No entry is made, so GetPivotMatrix gives null for this kind and a new facility
            // keeps its default matrix.
            if (!pivot) return;
            const auto number = [&](const char* attribute) {
                return static_cast<float>(LiesKommazahl(pivot.Attribut(attribute).value_or("")));
            };
            // The file gives degrees, the cosine and sine functions take radians. At 90 degrees c
            // is about 0 and s is 1, so the matrix's first row becomes 0, 0, -1, 0; the
            // translation sits in the last row, elements 12 to 14.
            const float angle = number("RotY") * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            // Rotate about the Y axis first, then translate.
            pivots.try_emplace(name, PlacementMatrix{c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, number("TransFormX"),
                                                     number("TransFormY"), number("TransFormZ"), 1});
        });
    }
};

class CCompoundScript final : public CObjectScript {
public:
    bool Parse(const char* fileName, CategoryMap& categories) {
        return ReadObjects(fileName, "Compound_Script", [&](const std::string& name, const CXmlKnoten& data) {
            // A savegame writes the length of each kind's name in a byte: a longer one would come back cut short.
            if (name.size() > UINT8_MAX) {
                DebugLog("The data file %s names a kind in more than %d bytes: it is left out", fileName, UINT8_MAX);
                return;
            }
            // An object without a category cannot be built here and is passed over. Unlike in the
            // other two files, the last entry of a repeated name wins.
            if (data.Attribut("Category")) categories[name] = data.Ganzzahl("Category");
        });
    }
};

} // namespace

CPropertyRegistry* GetPropertyRegistry() {
    // Created on the first call and shared by all callers from then on.
    static CPropertyRegistry registry;
    return &registry;
}

const CPropertyDescription* CPropertyRegistry::GetDescription(std::string_view objectName) const {
    const auto entry = m_mapDescriptions.find(objectName);
    return entry != m_mapDescriptions.end() ? &entry->second : nullptr;
}

const CPropertyStageDescription* CPropertyRegistry::GetStageDescription(std::string_view objectName,
                                                                        std::uint8_t stage) const {
    // Null for an unknown kind as well as for a stage past the end. The pointer leads into the
    // registry's own map and is invalid once the property file is loaded again or the registry is
    // cleared.
    const CPropertyDescription* description = GetDescription(objectName);
    return description && stage < description->m_vStages.size() ? &description->m_vStages[stage] : nullptr;
}

// Points to the 16 floats of the stored matrix, or null for a kind without one; it is valid until
// the matrices are reloaded.
const float* CPropertyRegistry::GetPivotMatrix(std::string_view objectName) const {
    const auto entry = m_mapPivots.find(objectName);
    return entry != m_mapPivots.end() ? entry->second.data() : nullptr;
}

// Each file is parsed once and its result shared by the compounds that ask for it. Whoever holds
// the pointer keeps the map alive even after the registry is cleared.
std::shared_ptr<const CategoryMap> CPropertyRegistry::GetCompoundFile(const char* fileName) {
    auto entry = m_mapCompoundFiles.find(std::string_view(fileName));
    if (entry == m_mapCompoundFiles.end()) {
        auto categories = std::make_shared<CategoryMap>();
        // A failed file is remembered as null, so later requests return null without trying again
        // until the registry is cleared. A readable file without kinds gives an empty map instead,
        // and callers can tell the two apart.
        if (!CCompoundScript().Parse(fileName, *categories))
            categories.reset();
        else if (categories->empty())
            DebugLog("The data file %s names no kind of facility: nothing can be built there", fileName);
        entry = m_mapCompoundFiles.emplace(fileName, std::move(categories)).first;
    }
    return entry->second;
}

bool CPropertyRegistry::LoadPropertyFile(const char* fileName) {
    // The old descriptions go before the new file is read, so a failed load leaves none behind,
    // and existing facilities then find no stage data.
    m_mapDescriptions.clear();
    return CPropertyScript().Parse(fileName, m_mapDescriptions);
}

bool CPropertyRegistry::LoadMatrixFile(const char* fileName) {
    m_mapPivots.clear();
    return CPivotScript().Parse(fileName, m_mapPivots);
}

void CPropertyRegistry::Clear() { *this = CPropertyRegistry(); }

CProperty::CProperty() : m_iCompletionDay(Today()) {}

// A facility under construction is completed after whole weeks: 3 weeks from day 100 gives day
// 121. One placed as finished is completed today, which is also where its first, partial month of
// income starts.
CProperty::CProperty(std::string instanceName, std::string objectName, std::uint8_t stage, std::uint8_t weeks,
                     bool underConstruction)
    : m_bUnderConstruction(underConstruction), m_u8Stage(stage),
      m_iCompletionDay(Today() + (underConstruction ? 7 * weeks : 0)), m_strInstanceName(std::move(instanceName)),
      m_strObjectName(std::move(objectName)) {
    // Looks up by the member, since the parameter of the same meaning has been moved from by now.
    if (const float* pivot = GetPropertyRegistry()->GetPivotMatrix(m_strObjectName))
        std::copy_n(pivot, m_Matrix.size(), m_Matrix.begin());
}

template <class Archiv>
void CProperty::Felder(Archiv& a) {
    // Saving and loading share this order, which makes it the savegame layout.
    a(m_strObjectName, m_strInstanceName, m_bUnderConstruction, m_u8Stage, m_iCompletionDay, m_Matrix);
}

// The matrix comes from the savegame and not from the registry, so a facility that was moved stays
// where it was put.
CProperty::CProperty(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CProperty::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

// Null when the loaded data does not know the kind or the stage, as can happen with a facility
// from a savegame. The getters below therefore test the result.
const CPropertyStageDescription* CProperty::GetCurrentStage() const {
    return GetPropertyRegistry()->GetStageDescription(m_strObjectName, m_u8Stage);
}

void CProperty::GetNameID(std::string& nameId) const {
    // Without stage data the caller's string stays as it was; it is not emptied.
    if (const auto* stage = GetCurrentStage()) nameId = stage->GetNameID();
}

const char* CProperty::GetModelFile() const {
    const auto* stage = GetCurrentStage();
    // A facility under construction may show another model than the finished stage, so the answer
    // can change when Update completes it.
    return stage ? stage->GetFileName(m_bUnderConstruction).c_str() : nullptr;
}

void CProperty::GetModelFile(std::string& file) const {
    if (const char* model = GetModelFile()) file = model;
}

const char* CProperty::GetPositionalAudioFile() const {
    const auto* stage = GetCurrentStage();
    return stage ? stage->GetPositionalAudioFile().c_str() : nullptr;
}

const char* CProperty::GetCollisionShape() const {
    const auto* description = GetPropertyRegistry()->GetDescription(m_strObjectName);
    return description ? description->GetCollisionShape() : nullptr;
}

const char* CProperty::GetThumbnail() const {
    const auto* stage = GetCurrentStage();
    return stage ? stage->GetThumbnail(false).c_str() : nullptr;
}

void CProperty::GetVegetation(std::string& file) const {
    if (const auto* stage = GetCurrentStage()) file = stage->GetVegetation();
}

// An unknown kind has 0 stages, and Upgrade therefore refuses it.
int CProperty::GetStageCount() const {
    const auto* description = GetPropertyRegistry()->GetDescription(m_strObjectName);
    return description ? static_cast<int>(description->m_vStages.size()) : 0;
}

// Counted in 64 bits: a savegame may give any completion day, and its distance to today need not fit 32 bits.
int CProperty::GetDaysToCompletion() const { return Auf32(std::int64_t{m_iCompletionDay} - Today()); }

std::uint32_t CProperty::Update(std::int32_t today, bool payIncome) {
    // Comparing with <= also completes a job whose day was passed over. This comes before the
    // income test, so facilities that pay nothing are finished all the same.
    if (m_iCompletionDay <= today) m_bUnderConstruction = false;
    if (m_bUnderConstruction || !payIncome) return 0;
    const CDatum date = CDatum::AusJulianisch(today);
    // Income is due only on the first of a month; on other days the stage is not looked up and the
    // result is 0.
    const auto* stage = date.GetTag() == 1 ? GetCurrentStage() : nullptr;
    if (!stage) return 0;

    // The first month pays for the days since the stage was finished.
    const std::uint32_t amount = MonthlyIncome(*stage, date.GetMonat());
    const std::int64_t days = std::int64_t{today} - m_iCompletionDay;
    const int month = CDatum::AusJulianisch(m_iCompletionDay).TageImMonat();
    // For a monthly amount of 300, a stage finished on 16 April has stood 15 of April's 30 days on
    // 1 May and pays 150. From a full month on the whole amount is due. Dividing as double keeps
    // the fraction that whole division would lose.
    return days < month ? ZuInt<std::uint32_t>(static_cast<double>(amount) / month * days) : amount;
}

bool CProperty::Upgrade(std::uint32_t& price) {
    // The first test guards the increment: with more than 256 stages, stage 255 would pass the
    // second test and wrap to 0. With three stages, stage 1 may go to 2, and stage 2 is refused.
    if (m_u8Stage == UINT8_MAX || m_u8Stage + 1 >= GetStageCount()) return false;
    ++m_u8Stage;
    // Never null here, as the test above has shown that the new stage exists in the same registry.
    const auto* stage = GetCurrentStage();
    m_bUnderConstruction = true;
    // Moving the completion day also restarts the partial first month, so the new stage pays from
    // its own completion and the facility earns nothing while it is being built.
    m_iCompletionDay = Today() + 7 * stage->GetConstructionTime();
    // The price is merely reported, and nothing is charged here. After a refusal the caller's
    // variable is unchanged, so it must look at the return value first.
    price = static_cast<std::uint32_t>(stage->GetPrice());
    return true;
}
