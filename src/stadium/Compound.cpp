#include "stadium/Compound.h"

#include "clubs/Verein.h"
#include "economy/Vereinskapital.h"
#include "foundation/Arbeitslisten.h"
#include "foundation/Archiv.h"
#include "foundation/Verwaltung.h"
#include "game/Buchungen.h"
#include "platform/Text.h"
#include "stadium/Stadion.h"

#include <algorithm>
#include <cstdint>

namespace {

/// Half of what a manager's facilities earn goes into his building budget.
void UpdateAndBook(CCompound& compound, CVerein* verein, bool payIncome, std::int32_t today, GFTKategorie kategorie) {
    const std::uint32_t income = compound.Update(today, payIncome);
    if (income == 0) return;
    if (CVereinskapital* finanzen = GetFinanzen(verein)) finanzen->AddBudgetBau(static_cast<std::int32_t>(income / 2));
    BucheEinnahme(verein, kategorie, -1, income);
}

/// A compound's categories as its record lists them: each kind's name and category, in the record's order.
using Kategorienliste = std::vector<std::pair<std::string, std::int32_t>>;

/// What the loads of compounds on a thread share: the list that a record is read into, whose strings keep their room
/// from one compound to the next, and the maps of categories made so far, newest first. Thousands of compounds are
/// loaded with one of a few maps; each such compound holds the same map instead of a copy of its own.
struct SKategorienLesen {
    static constexpr std::size_t kGemerkteKarten = 8;

    Kategorienliste liste;
    std::size_t anzahl = 0;
    std::vector<std::shared_ptr<const CategoryMap>> karten;
};

/// Reads a map of categories as the archive reads a map: the count, then each kind's name and category.
bool LiesKategorien(CLeser& a, SKategorienLesen& lesen) {
    lesen.anzahl = 0;
    if (!a.Ok()) return false;
    const std::size_t anzahl = a.Anzahl(0);
    for (std::size_t n = anzahl; n > 0 && a.Ok(); --n) {
        if (lesen.anzahl == lesen.liste.size()) lesen.liste.emplace_back();
        auto& [name, kategorie] = lesen.liste[lesen.anzahl++];
        kategorie = 0;
        a(name, kategorie);
    }
    return a.Ok();
}

/// Whether the entries read are the map's: a map holds each kind once, in ascending order, so a list equal to it
/// would be read into the same map.
bool WieKarte(const SKategorienLesen& lesen, const CategoryMap& karte) {
    if (lesen.anzahl != karte.size()) return false;
    auto eintrag = karte.begin();
    for (std::size_t i = 0; i < lesen.anzahl; ++i, ++eintrag) {
        if (lesen.liste[i].first != eintrag->first || lesen.liste[i].second != eintrag->second) return false;
    }
    return true;
}

/// The map that reading the entries makes: a kind that comes twice keeps the category read first.
CategoryMap AlsKarte(const SKategorienLesen& lesen) {
    CategoryMap karte;
    for (std::size_t i = 0; i < lesen.anzahl; ++i)
        karte.try_emplace(karte.end(), lesen.liste[i].first, lesen.liste[i].second);
    return karte;
}

/// A map made before with the same entries, now the newest; else the new map, kept as the newest.
std::shared_ptr<const CategoryMap> Gemeinsam(SKategorienLesen& lesen, CategoryMap karte) {
    auto& karten = lesen.karten;
    const auto gleich = std::find_if(karten.begin(), karten.end(), [&](const auto& k) { return *k == karte; });
    if (gleich != karten.end()) {
        std::rotate(karten.begin(), gleich, gleich + 1);
        return karten.front();
    }
    if (karten.size() == SKategorienLesen::kGemerkteKarten) karten.pop_back();
    karten.insert(karten.begin(), std::make_shared<const CategoryMap>(std::move(karte)));
    return karten.front();
}

/// The same for entries read: most records list the kinds of a map made before, and are compared without making one.
std::shared_ptr<const CategoryMap> Gemeinsam(SKategorienLesen& lesen) {
    auto& karten = lesen.karten;
    const auto gleich = std::find_if(karten.begin(), karten.end(), [&](const auto& k) { return WieKarte(lesen, *k); });
    if (gleich == karten.end()) return Gemeinsam(lesen, AlsKarte(lesen));
    std::rotate(karten.begin(), gleich, gleich + 1);
    return karten.front();
}

template <class T>
T* CreateForClub(int vereinsId) {
    auto compound = std::make_unique<T>();
    compound->SetVereinsId(vereinsId);
    return Verwaltung<T>().AddNew(std::move(compound));
}

} // namespace

CCompound::~CCompound() { SetzeBautVielleicht(false); }

void CCompound::SetzeBautVielleicht(bool baut) {
    if (baut == m_bBautVielleicht) return;
    m_bBautVielleicht = baut;
    if (!m_bTaeglich) return;
    if (baut)
        ++s_uVielleichtBauende;
    else
        --s_uVielleichtBauende;
}

void CCompound::UpdateAll(std::int32_t today) {
    // Only a manager's club is paid; for any other the step would change nothing while nothing is being built. Most
    // days nothing is: then only the managers' clubs, and the stadiums' grounds only when there is one, are stepped.
    const auto step = [today](CCompound* compound, CVerein* verein, bool payIncome, GFTKategorie kategorie) {
        if (compound && (payIncome || compound->m_bBautVielleicht))
            UpdateAndBook(*compound, verein, payIncome, today, kategorie);
    };
    const bool einigeBauen = s_uVielleichtBauende > 0;
    bool managerVereine = false;
    for (CVerein* verein : Verwaltung<CVerein>()) {
        const bool payIncome = !verein->IstComputer();
        managerVereine = managerVereine || payIncome;
        if (!payIncome && !einigeBauen) continue;
        step(GetInvestmentCompoundObjekt(verein), verein, payIncome, GFTKategorie::GFT_ERTRAG_INVESTITIONEN);
        step(GetVereinsgelaende(verein), verein, payIncome, GFTKategorie::GFT_ERTRAG_VEREINSGELAENDE);
    }
    if (!managerVereine && s_uVielleichtBauende == 0) return;
    for (CStadion* stadion : Verwaltung<CStadion>()) {
        CCompound& gelaende = stadion->GetGelaende();
        if (gelaende.m_mapProperties.empty()) continue;
        CVerein* const verein = stadion->GetVereinObjekt();
        step(&gelaende, verein, verein && !verein->IstComputer(), GFTKategorie::GFT_ERTRAG_STADIONGELAENDE);
    }
}

std::uint32_t CCompound::Update(std::int32_t today, bool payIncome) {
    if (!payIncome && !m_bBautVielleicht) return 0;
    // Many facilities, or a few that earn much, can pass 32 bits together: the day's income is then the most it holds.
    std::uint64_t income = 0;
    bool baut = false;
    for (const auto& [name, facilities] : m_mapProperties) {
        for (const auto& facility : facilities) {
            income += facility->Update(today, payIncome);
            baut = baut || facility->IsUnderConstruction();
        }
    }
    SetzeBautVielleicht(baut);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(income, UINT32_MAX));
}

bool CCompound::LoadScript(const char* fileName) {
    auto categories = GetPropertyRegistry()->GetCompoundFile(fileName);
    if (!categories) return false;
    m_pCategories = std::move(categories);
    return true;
}

void CCompound::GetCategories(CategoryMap& categories) const {
    categories = m_pCategories ? *m_pCategories : CategoryMap();
}

const IPropertyDesc* CCompound::GetDescription(const char* objectName) const {
    return objectName ? GetPropertyRegistry()->GetDescription(objectName) : nullptr;
}

const IPropertyStageDesc* CCompound::GetStageDescription(const char* objectName, std::uint8_t stage) const {
    return objectName ? GetPropertyRegistry()->GetStageDescription(objectName, stage) : nullptr;
}

const CCompound::Facilities& CCompound::GetFacilities(const char* objectName) const {
    static const Facilities none;
    if (!objectName || m_mapProperties.empty()) return none;
    const auto entry = m_mapProperties.find(std::string_view(objectName));
    return entry != m_mapProperties.end() ? entry->second : none;
}

CProperty* CCompound::FindProperty(const char* objectName) const {
    const Facilities& facilities = GetFacilities(objectName);
    return facilities.empty() ? nullptr : facilities.front().get();
}

std::uint8_t CCompound::GetStage(const char* objectName) const {
    const CProperty* facility = FindProperty(objectName);
    return facility ? facility->GetStage() : 0;
}

void CCompound::GetInstances(const char* objectName, std::vector<IProperty*>& instances) const {
    instances.clear();
    for (const auto& facility : GetFacilities(objectName)) instances.push_back(facility.get());
}

void CCompound::GetInstanceNames(const char* objectName, std::vector<std::string>& names) const {
    names.clear();
    for (const auto& facility : GetFacilities(objectName)) names.push_back(facility->GetInstanceName());
}

CProperty* CCompound::FindPropertyByInstance(const char* instanceName) const {
    if (!instanceName) return nullptr;
    for (const auto& [name, facilities] : m_mapProperties) {
        for (const auto& facility : facilities) {
            if (facility->GetInstanceName() == instanceName) return facility.get();
        }
    }
    return nullptr;
}

void CCompound::GetProperties(std::vector<IProperty*>& properties, bool onlyUnderConstruction) const {
    properties.clear();
    for (const auto& [name, facilities] : m_mapProperties) {
        for (const auto& facility : facilities) {
            if (!onlyUnderConstruction || facility->IsUnderConstruction()) properties.push_back(facility.get());
        }
    }
}

int CCompound::GetPropertyCount() const {
    std::size_t count = 0;
    for (const auto& [name, facilities] : m_mapProperties) count += facilities.size();
    return static_cast<int>(count);
}

std::uint64_t CCompound::GetConstructionValue() const {
    std::uint64_t value = 0;
    for (const auto& [name, facilities] : m_mapProperties) {
        for (const auto& facility : facilities) {
            const auto* stage = facility->IsUnderConstruction() ? facility->GetCurrentStage() : nullptr;
            if (stage) value += static_cast<std::uint32_t>(stage->GetPrice());
        }
    }
    return value;
}

bool CCompound::AddProperty(const char* objectName, std::string& instanceName, bool underConstruction,
                            std::uint8_t stage) {
    const IPropertyStageDesc* description = GetStageDescription(objectName, stage);
    if (!description || !m_pCategories || !m_pCategories->contains(objectName)) return false;
    std::string instance = Format("%s_%03d", objectName, static_cast<int>(GetFacilities(objectName).size()));
    // A savegame writes the length of the instance name in a byte: a longer one would come back cut short.
    if (instance.size() > UINT8_MAX) return false;
    Facilities& facilities = m_mapProperties[objectName];
    facilities.push_back(std::make_unique<CProperty>(std::move(instance), objectName, stage,
                                                     description->GetConstructionTime(), underConstruction));
    if (underConstruction) SetzeBautVielleicht(true);
    instanceName = facilities.back()->GetInstanceName();
    return true;
}

bool CCompound::Build(const char* objectName, std::string& instanceName, std::uint8_t stage) {
    const IPropertyStageDesc* description = GetStageDescription(objectName, stage);
    // A kind that a compound holds once is not built a second time.
    const CPropertyDescription* kind = objectName ? GetPropertyRegistry()->GetDescription(objectName) : nullptr;
    if (kind && !kind->IsMultiInstance() && !GetFacilities(objectName).empty()) return false;
    if (!AddProperty(objectName, instanceName, true, stage)) return false;
    Charge(description->GetPrice());
    return true;
}

bool CCompound::Upgrade(const char* instanceName) {
    CProperty* facility = FindPropertyByInstance(instanceName);
    std::uint32_t price = 0;
    // A facility takes its next stage once the builders have finished the one before.
    if (!facility || facility->IsUnderConstruction() || !facility->Upgrade(price)) return false;
    SetzeBautVielleicht(true);
    Charge(price);
    return true;
}

bool CCompound::Place(const char* instanceName, const float* matrix) {
    CProperty* facility = FindPropertyByInstance(instanceName);
    if (!facility) return false;
    std::copy_n(matrix, IDENTITY_MATRIX.size(), facility->GetMatrix());
    RecordChange();
    return true;
}

void CCompound::Charge(std::int64_t price) {
    RecordChange();
    if (IstEntwurf()) return;
    BucheAusgabe(GetOwner(), GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE, 0, price);
}

void CCompound::Save(CSpielstand* spielstand) {
    static const CategoryMap none;
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Compound);
    a(m_pCategories ? *m_pCategories : none);
    a.Anzahl(m_mapProperties.size());
    for (const auto& [name, facilities] : m_mapProperties) {
        a(name);
        a.Anzahl(facilities.size());
        for (const auto& facility : facilities) facility->Save(spielstand);
    }
}

void CCompound::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Compound);
    const TArbeitslisten<SKategorienLesen> lesen;
    if (!LiesKategorien(a, *lesen)) return;
    // A kind that the compound already knows keeps its category.
    if (!m_pCategories) {
        m_pCategories = Gemeinsam(*lesen);
    } else if (!WieKarte(*lesen, *m_pCategories)) {
        CategoryMap saved = AlsKarte(*lesen);
        if (*m_pCategories != saved) {
            CategoryMap merged = *m_pCategories;
            merged.merge(saved);
            m_pCategories = Gemeinsam(*lesen, std::move(merged));
        }
    }

    m_mapProperties.clear();
    bool baut = false;
    for (std::size_t kinds = a.Anzahl(0); kinds > 0 && a.Ok(); --kinds) {
        std::string name;
        a(name);
        Facilities facilities;
        for (std::size_t n = a.Anzahl(0); n > 0 && a.Ok(); --n) {
            facilities.push_back(std::make_unique<CProperty>(spielstand));
            baut = baut || facilities.back()->IsUnderConstruction();
        }
        m_mapProperties.try_emplace(std::move(name), std::move(facilities));
    }
    // A compound whose facilities are all finished would only be found so by its next daily step.
    SetzeBautVielleicht(baut);
}

CVerein* CClubCompound::GetOwner() const { return Verwaltung<CVerein>().MitId(m_iVereinsId); }

void CClubCompound::Save(CSpielstand* spielstand) {
    Schreibe(spielstand, m_eTag, m_iId, m_iVereinsId);
    CCompound::Save(spielstand);
    VollGeschrieben(spielstand);
}

void CClubCompound::Load(CSpielstand* spielstand) {
    if (spielstand->ReadTag(m_eTag) && Lies(spielstand, m_iId, m_iVereinsId)) CCompound::Load(spielstand);
}

CInvestmentCompound::CInvestmentCompound() : CClubCompound(SpielstandTag::InvestmentCompound) {
    LoadScript("Properties/PropertiesInvestment.xml");
}

CInvestmentCompound::CInvestmentCompound(CSpielstand* spielstand) : CClubCompound(SpielstandTag::InvestmentCompound) {
    Load(spielstand);
}

CInvestmentCompound* CInvestmentCompound::Create(int vereinsId) {
    return CreateForClub<CInvestmentCompound>(vereinsId);
}

CMiscCompound::CMiscCompound() : CClubCompound(SpielstandTag::MiscCompound, false) {
    LoadScript("Properties/PropertiesMisc.xml");
}

CMiscCompound::CMiscCompound(CSpielstand* spielstand) : CClubCompound(SpielstandTag::MiscCompound, false) {
    Load(spielstand);
}

CMiscCompound* CMiscCompound::Create(int vereinsId) { return CreateForClub<CMiscCompound>(vereinsId); }
