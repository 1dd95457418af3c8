#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Basis.h"
#include "spielkern/IWochentrainingsplan.h"

class CSpielstand;

class CWochentrainingsplan final : public IWochentrainingsplan {
public:
    static constexpr int kTage = 7;
    static constexpr int kEinheitenProTag = 3;
    static constexpr std::array<int, kEinheitenProTag> kStunden{8, 13, 18};

    CWochentrainingsplan() { m_aiTyp.fill(TrainingsTyp::Frei); }

    TrainingsTyp& GetEinheit(int tag, int einheit) override { return m_aiTyp[Index(tag, einheit)]; }
    TrainingsTyp GetEinheit(int tag, int einheit) const { return m_aiTyp[Index(tag, einheit)]; }
    const std::u16string& GetName() const override { return m_strName; }
    std::uint32_t GetKennwert() const override { return m_u32Kennwert; }
    bool GetSonderkennung() const override { return m_bSonderkennung; }
    int GetAnzahlEinheiten(bool mitTyp34) const override;

    /// The unit comes before the day here.
    void SetEinheit(int einheit, int tag, TrainingsTyp typ) { GetEinheit(tag, einheit) = typ; }
    void LoescheEinheit(int einheit, int tag) { SetEinheit(einheit, tag, TrainingsTyp::Frei); }
    static void KopiereEinheiten(const CWochentrainingsplan& quelle, CWochentrainingsplan& ziel) {
        ziel.m_aiTyp = quelle.m_aiTyp;
    }
    void SetName(std::u16string name) { m_strName = std::move(name); }
    void SetKennwert(std::uint32_t wert) { m_u32Kennwert = wert; }
    void SetSonderkennung(bool wert) { m_bSonderkennung = wert; }

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);
    bool ExportXML(const std::string& datei) const;
    /// True when 21 units were read. What was read before a failure stays.
    bool ImportXML(const std::string& datei);

private:
    static constexpr std::size_t Index(int tag, int einheit) {
        const int platz = einheit == 1 || einheit == 13 ? 1 : einheit == 2 || einheit == 18 ? 2 : 0;
        return static_cast<std::size_t>(std::clamp(tag, 0, kTage - 1) * kEinheitenProTag + platz);
    }

    std::u16string m_strName;
    std::uint32_t m_u32Kennwert = 0;
    std::array<TrainingsTyp, kTage * kEinheitenProTag> m_aiTyp;
    bool m_bSonderkennung = false;
};

SPIELKERN_KONKRET(IWochentrainingsplan, CWochentrainingsplan);
