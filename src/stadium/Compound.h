#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/ICompound.h"
#include "spielkern/SpielstandTag.h"
#include "stadium/Property.h"

class CVerein;

/// What the four areas of a club have in common: the kinds that can be built there, and the facilities.
class CCompound : public ICompound {
public:
    /// `taeglich`: the world's daily step walks this kind of compound.
    explicit CCompound(bool taeglich = true) : m_bTaeglich(taeglich) {}
    CCompound(const CCompound&) = delete;
    CCompound& operator=(const CCompound&) = delete;
    ~CCompound() override;

    void GetInstances(const char* objectName, std::vector<IProperty*>& instances) const override;
    CProperty* GetProperty(const char* objectName) const override { return FindProperty(objectName); }
    CProperty* GetPropertyByInstance(const char* instanceName) const override {
        return FindPropertyByInstance(instanceName);
    }
    const IPropertyDesc* GetDescription(const char* objectName) const override;
    const IPropertyStageDesc* GetStageDescription(const char* objectName, std::uint8_t stage) const override;
    void GetCategories(CategoryMap& categories) const override;
    void GetProperties(std::vector<IProperty*>& properties, bool onlyUnderConstruction) const override;
    int GetPropertyCount() const override;
    bool HasProperty(const char* objectName) const override { return FindProperty(objectName) != nullptr; }
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand*) override {}
    void SaveDelta(CSpielstand*) override {}
    std::uint32_t Update(std::int32_t today, bool payIncome) override;
    void CopyCategories(CategoryMap& categories) const override { GetCategories(categories); }
    CProperty* FindProperty(const char* objectName) const override;
    void GetInstanceNames(const char* objectName, std::vector<std::string>& names) const override;
    std::uint8_t GetStage(const char* objectName) const override;
    CProperty* FindPropertyByInstance(const char* instanceName) const override;

    bool LoadScript(const char* fileName);
    /// Places a facility without charging for it; false for a kind or stage that cannot be built here.
    bool AddProperty(const char* objectName, std::string& instanceName, bool underConstruction, std::uint8_t stage);
    /// Starts building a facility and charges the club.
    bool Build(const char* objectName, std::string& instanceName, std::uint8_t stage = 0);
    /// Moves a facility; false when there is none of that name.
    bool Place(const char* instanceName, const float* matrix);
    /// The prices of the stages under construction.
    std::uint64_t GetConstructionValue() const;

    /// The daily step of all clubs' and stadiums' facilities; a human manager's club books their income.
    static void UpdateAll(std::int32_t today);

protected:
    /// Starts building a facility's next stage and charges the club.
    bool Upgrade(const char* instanceName);
    /// The club that pays, or null.
    virtual CVerein* GetOwner() const = 0;
    virtual void RecordChange() {}
    /// A plan's area: what is built there is shown, never paid for.
    virtual bool IstEntwurf() const { return false; }

private:
    using Facilities = std::vector<std::unique_ptr<CProperty>>;

    const Facilities& GetFacilities(const char* objectName) const;
    void Charge(std::int64_t price);

    std::shared_ptr<const CategoryMap> m_pCategories;
    std::map<std::string, Facilities, std::less<>> m_mapProperties;
    /// Sets the flag below and keeps the count of the compounds that have it.
    void SetzeBautVielleicht(bool baut);

    /// False only when no facility here is under construction: set where building starts (a new facility, an
    /// upgrade, a load of one being built), cleared by the daily step once every job has finished. Without building and
    /// without income the daily step has nothing to do.
    bool m_bBautVielleicht = false;
    const bool m_bTaeglich;
    /// How many compounds that the daily step walks have the flag set: while none has, it need look only at
    /// managers' clubs.
    static inline std::size_t s_uVielleichtBauende = 0;
};
SPIELKERN_KONKRET(ICompound, CCompound);

/// The grounds around a stadium. They are saved and sent inside the stadium's records.
class CStadiongelaende final : public CCompound, public CSyncObject, public IStadiongelaende {
public:
    enum class Feld {
        Reservewert,
        Reservebyte1,
        Reservebyte2,
        Ausbau,
        Reservebyte3
    };

    CStadiongelaende();
    using CCompound::Upgrade;

    CCompound* GetCompound() override { return this; }
    Nahverkehr GetNahverkehr() const override { return m_eNahverkehr; }
    int GetReservewert() const override { return m_iReservewert; }
    std::uint8_t GetReservebyte1() const override { return m_u8Reserve1; }
    int GetStufenwertArt9() const override;
    std::uint8_t GetReservebyte2() const override { return m_u8Reserve2; }
    int GetStadionId() const override { return m_iStadionId; }
    IStadion* GetStadion() const override;
    int GetVerkehrswert() const override;
    std::int64_t GetStatistikwert() const override;
    std::uint64_t GetAusbauKosten(int art, int stufe, std::uint8_t& wochen) const override;

    SKennung GetSyncKennung() const override { return {SyncKlasse::Keine, m_iStadionId}; }
    void SetStadionId(int id) { m_iStadionId = id; }
    void SetNahverkehr(Nahverkehr anbindung);
    /// The level 0 to 3 of a works kind 4 to 9.
    int GetAusbaustufe(int art) const;
    /// Copies the transport connection and the works, not the facilities.
    void KopiereVon(const CStadiongelaende& quelle);
    /// The grounds of a plan or an offer: they still name the stadium they were copied from, but book nothing on its
    /// club and leave it unchanged.
    void WirdEntwurf() { m_bEntwurf = true; }
    void Saisonstart();
    void Wochenablauf();

    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;

private:
    CVerein* GetOwner() const override;
    void RecordChange() override;
    bool IstEntwurf() const override { return m_bEntwurf; }
    template <class Archiv>
    void AusbauFeld(Archiv& a);
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);

    int m_iStadionId = -1;
    int m_iReservewert = 0;
    std::uint8_t m_u8Reserve1 = 0;
    std::uint8_t m_u8Reserve2 = 0;
    std::uint8_t m_u8Reserve3 = 0;
    std::vector<SBaumassnahme> m_vMassnahmen;
    std::vector<SBaumeldung> m_vMeldungen;
    Nahverkehr m_eNahverkehr = Nahverkehr::Keiner;
    std::uint32_t m_u32Stufen = 0; ///< two bits per works kind, from kind 4 up
    bool m_bEntwurf = false;
};
SPIELKERN_KONKRET(IStadiongelaende, CStadiongelaende);

/// A club's training and club facilities.
class CVereinsgelaende final : public CCompound, public CSyncObject, public IVereinsgelaende {
public:
    enum class Feld {
        Stufen
    };

    CVereinsgelaende();
    explicit CVereinsgelaende(CSpielstand* spielstand) { Load(spielstand); }
    /// New grounds for a club, in the registry.
    static CVereinsgelaende* Create(int vereinsId);
    using CCompound::Upgrade;

    int GetId() const override { return m_iId; }
    int GetVereinsId() const override { return m_iVereinsId; }
    CCompound* GetCompound() override { return this; }
    void CopyCategories(CategoryMap& categories) const override { GetCategories(categories); }

    void SetId(int id) { m_iId = id; }
    void SetVereinsId(int id) { Setze(m_iVereinsId, id); }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Vereinsgelaende, m_iId}; }
    /// The level 0 to 3 of a works kind, and the weeks that a running job of it still takes.
    int GetAusbaustufe(int art) const;
    int GetAusbauWochen(int art) const;
    void Wochenablauf();

    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;

private:
    CVerein* GetOwner() const override;
    void RecordChange() override;
    void VerbessereKondition() const;
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);

    int m_iId = 0;
    int m_iVereinsId = 0;
    std::vector<SBaumassnahme> m_vMassnahmen;
    std::vector<SBaumeldung> m_vMeldungen;
    std::uint16_t m_u16Stufen = 0; ///< two bits per works kind
};
SPIELKERN_KONKRET(IVereinsgelaende, CVereinsgelaende);

/// A compound that is nothing but its facilities and its club. Changes to it are not sent to clients.
class CClubCompound : public CCompound, public CSyncObject {
public:
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    int GetVereinsId() const { return m_iVereinsId; }
    void SetVereinsId(int id) { m_iVereinsId = id; }
    int GetLookupKey() const { return m_iVereinsId; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Keine, m_iId}; }

    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;

protected:
    explicit CClubCompound(SpielstandTag tag, bool taeglich = true) : CCompound(taeglich), m_eTag(tag) {}

private:
    CVerein* GetOwner() const override;

    SpielstandTag m_eTag;
    int m_iId = -1;
    int m_iVereinsId = -1;
};

/// What a club builds to earn money.
class CInvestmentCompound final : public CClubCompound, public IInvestmentCompound {
public:
    CInvestmentCompound();
    explicit CInvestmentCompound(CSpielstand* spielstand);
    /// A new compound for a club, in the registry.
    static CInvestmentCompound* Create(int vereinsId);
    using CCompound::Upgrade;

    CCompound* GetCompound() override { return this; }
};

/// What a club builds for show: it is never finished, upgraded or paid an income, and the daily step passes it by.
class CMiscCompound final : public CClubCompound, public IMiscCompound {
public:
    CMiscCompound();
    explicit CMiscCompound(CSpielstand* spielstand);
    /// A new compound for a club, in the registry.
    static CMiscCompound* Create(int vereinsId);

    CCompound* GetCompound() override { return this; }
};
