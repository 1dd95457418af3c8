#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/LaenderTyp.h"

#include <array>

class CTeam;
struct SDBSponsor;

class CWerbepartner : public CSyncObject, public IWerbepartner {
public:
    using Gelder = std::array<std::array<std::int32_t, 5>, 4>;

    const std::u16string& GetName() const override { return m_strName; }
    std::int32_t GetId() const override { return m_iId; }
    WerbepartnerArt GetArt() const override { return m_eArt; }
    std::int32_t GetLandId() const override { return m_iLandId; }
    ILand* GetLand() const override;
    ISponsor* GetSponsor() override;
    double BerechneAngebot(std::int32_t teamId, WerbevertragArt art) const override;

    /// Reads the kind that Save writes first, and builds the matching class from the rest.
    static std::unique_ptr<CWerbepartner> CreateFromStream(CSpielstand* spielstand);
    virtual void Save(CSpielstand* spielstand);
    /// The record without its leading kind.
    virtual void Load(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::Werbepartner, m_iId}; }
    /// The registry's savegame section.
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);

    void SetId(std::int32_t id) { m_iId = id; }
    void SetName(const std::u16string& name) { Setze(m_strName, name); }
    void SetLandId(std::int32_t landId) { Setze(m_iLandId, landId); }
    void SetArt(WerbepartnerArt art) { Setze(m_eArt, art); }

    /// What a season of such a deal with the team is worth. Draws random numbers.
    double BerechneAngebotswert(CTeam* team, WerbevertragArt art) const;
    /// A firm of that country which fits the deal and the league level (0 to 3), or null. Perimeter advertising
    /// always gets a new agency.
    static CWerbepartner* WaehlePartner(WerbevertragArt art, std::int32_t ligaStufe, CLand* land);
    static void EntferneUnbenutzteAgenturen(std::int32_t landId);
    static void LoadWerbepartnergelder();
    static const Gelder& GetWerbepartnergelder();

protected:
    explicit CWerbepartner(WerbepartnerArt art) : m_eArt(art) {}

private:
    template <class Archiv>
    void Felder(Archiv& a);

    std::u16string m_strName;
    std::int32_t m_iLandId = -1;
    std::int32_t m_iId = -1;
    WerbepartnerArt m_eArt;
};
SPIELKERN_KONKRET(IWerbepartner, CWerbepartner);

class CSponsor final : public CWerbepartner, public ISponsor {
public:
    CSponsor() : CWerbepartner(WerbepartnerArt::Keine) {}
    ~CSponsor() override;
    /// A new sponsor in the registry.
    static CSponsor* Create();

    std::int32_t GetKlasse() const override { return m_iKlasse; }
    std::string GetString1() const override { return m_strText1; }
    std::string GetString2() const override { return m_strText2; }
    std::string GetString3() const override { return m_strText3; }
    std::int32_t GetGenerischeNr() const override { return m_iGenerischNr; }
    IWerbepartner* GetWerbepartner() override { return this; }
    std::int32_t GetDbWertA() const override { return m_iDbWertA; }
    std::int32_t GetDbWertB() const override { return m_iDbWertB; }
    ISponsor* GetSponsor() override { return this; }

    void Save(CSpielstand* spielstand) override;
    /// Also enters the sponsor with its country.
    void Load(CSpielstand* spielstand) override;
    /// Takes over everything but the kind, and enters the sponsor with its country.
    void InitAusDatenbank(const SDBSponsor& datensatz);
    /// Enters the sponsor with his country, whose clubs may then sign him.
    void MeldeBeimLandAn();

    void SetKlasse(std::int32_t klasse) { Setze(m_iKlasse, klasse); }
    void SetString1(const std::string& text) { Setze(m_strText1, text); }
    void SetString2(const std::string& text) { Setze(m_strText2, text); }
    void SetGenerischeNr(std::int32_t nummer) { Setze(m_iGenerischNr, nummer); }

private:
    template <class Archiv>
    void Felder(Archiv& a);

    std::int32_t m_iKlasse = 0;
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    std::int32_t m_iGenerischNr = 0;
    std::int32_t m_iDbWertA = -1;
    std::int32_t m_iDbWertB = 0;
};
SPIELKERN_KONKRET(ISponsor, CSponsor);

/// Made up for each perimeter-advertising deal, and removed at the season start once no contract names it.
class CBandenwerbungagentur final : public CWerbepartner {
public:
    CBandenwerbungagentur() : CWerbepartner(WerbepartnerArt::Bandenagentur) {}
    static CBandenwerbungagentur* Create(NSpielkern_dll::LaenderTyp land);
};
