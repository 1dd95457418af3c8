#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/IVerband.h"
#include "spielkern/Spielstand.h"

class CAngestellte;
class CLand;

/// A football association: it runs leagues and shares its budget among their clubs.
class CVerband final : public CSyncObject, public IVerband, public ISpielstand {
public:
    enum class Feld {
        Praesident,
        Budget,
        Modus
    };

    CVerband() = default;
    explicit CVerband(CSpielstand* spielstand) { Load(spielstand); }
    /// A new association in the registry.
    static CVerband* Create();
    /// Sets up a country's own association and draws its budget.
    void Init(const std::u16string& name, const std::u16string& logo, const CLand* land, int praesidentId);

    /// Null for an unknown ID.
    static CVerband* GetVerband(int id);
    /// The number of associations in the registry.
    static std::uint32_t GetAnzahl();
    /// The first association with that key of the world database.
    static CVerband* FindeVerband(int datenbankId);
    /// Null for no association, or one without a president.
    static CAngestellte* GetPraesidentVon(const CVerband* verband);

    int GetId() const override { return m_iId; }
    int GetLandId() const override { return m_iLandId; }
    ILand* GetLand() const override;
    int GetPraesidentId() const override { return m_iPraesidentId; }
    IAngestellter* GetPraesident() const override;
    const std::u16string& GetName() const override;
    const std::u16string& GetLogo() const override;
    std::uint8_t GetStatus() const override { return m_u8Status; }
    int GetDatenbankId() const override { return m_iDBId; }
    std::uint32_t GetAnteil(std::uint32_t teams, std::uint32_t stufe, VerteilungsModus modus) const override;
    std::uint32_t GetPlatzierungsAnteil(std::uint32_t platz, std::uint32_t teams, std::uint32_t stufe,
                                        VerteilungsModus modus) const override;
    VerteilungsModus GetModus() const override { return m_iModus; }
    /// What the association shares among its leagues' clubs.
    std::uint32_t GetBudget() const { return m_u32Budget; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Verband, m_iId}; }

    void SetId(int id) { m_iId = id; }
    void SetLandId(int landId) { m_iLandId = landId; }
    void SetStatus(std::uint8_t status) { m_u8Status = status; }
    void SetDatenbankId(int datenbankId) { m_iDBId = datenbankId; }
    void SetName(const std::u16string& name);
    void SetLogo(const std::u16string& logo);
    void SetPraesident(int id) { Setze(m_iPraesidentId, id, Feld::Praesident); }
    void SetBudget(std::uint32_t budget) { Setze(m_u32Budget, budget, Feld::Budget); }
    void SetModus(VerteilungsModus modus) { Setze(m_iModus, modus, Feld::Modus); }

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    /// The delta record.
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void PruefeModus(Archiv& a) const;
    std::uint64_t GetTopf(std::uint32_t teams, std::uint32_t stufe) const;

    int m_iId = -1;
    int m_iLandId = -1;
    int m_iPraesidentId = -1;
    std::uint32_t m_u32Name = 0;
    std::uint32_t m_u32Logo = 0;
    std::uint8_t m_u8Status = 0;
    int m_iDBId = 0;
    std::uint32_t m_u32Budget = 1000000;
    VerteilungsModus m_iModus = VerteilungsModus::EinDrittelNachPlatz;
};
SPIELKERN_KONKRET(IVerband, CVerband);
