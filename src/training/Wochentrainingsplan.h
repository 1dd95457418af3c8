#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Basis.h"
#include "foundation/Block.h"
#include "spielkern/IWochentrainingsplan.h"

class CSpielstand;

class CWochentrainingsplan final : public IWochentrainingsplan {
public:
    // A world holds a plan for each week of the season for each team in a league.
    SPIELKERN_AUS_BLOECKEN(CWochentrainingsplan)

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
    /// A name that a manager gives: a savegame keeps one of up to 32767 units, so a longer one is refused (false) and
    /// the plan keeps its name, as a longer one would come back as another after a reload.
    bool Benenne(std::u16string name);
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

/// A team's plans by calendar week, in the order of the weeks. Each plan keeps its address until its week is removed
/// or the plans are cleared, as the front ends and a simulated week hold it. The weeks lie side by side in one list:
/// the week's new plan, which nearly always goes after the last or, in the spring, before the autumn's, reads a few
/// lines there instead of the nodes of a tree, which a season of weekly insertions spreads over memory.
class CTrainingsplaene {
public:
    CWochentrainingsplan* Finde(std::uint8_t woche) const {
        const auto stelle = Stelle(woche);
        return stelle != m_vPlaene.end() && stelle->woche == woche ? stelle->plan.get() : nullptr;
    }
    /// The plan of that week, now a copy of `plan`: the week's plan where it has one, else a new one.
    CWochentrainingsplan& Setze(std::uint8_t woche, const CWochentrainingsplan& plan);
    /// False when the week has no plan.
    bool Entferne(std::uint8_t woche);
    void Leere() { m_vPlaene.clear(); }
    std::size_t Anzahl() const { return m_vPlaene.size(); }

    /// Stored as an ordered map of the weeks: a u32 count, then each week (u8) and its plan, in ascending order. A
    /// week read twice keeps the plan read first.
    template <class Archiv>
    void Felder(Archiv& a) {
        if (!a.Ok()) return;
        if constexpr (!Archiv::LIEST) {
            a.Anzahl(m_vPlaene.size());
            for (const SEintrag& eintrag : m_vPlaene) a(eintrag.woche, *eintrag.plan);
        } else {
            m_vPlaene.clear();
            for (std::size_t n = a.Anzahl(0); n > 0 && a.Ok(); --n) {
                std::uint8_t woche = 0;
                a(woche);
                const auto stelle = Stelle(woche);
                if (stelle != m_vPlaene.end() && stelle->woche == woche) {
                    CWochentrainingsplan verworfen;
                    a(verworfen);
                    continue;
                }
                a(*m_vPlaene.insert(stelle, {woche, std::make_unique<CWochentrainingsplan>()})->plan);
            }
        }
    }

private:
    struct SEintrag {
        std::uint8_t woche;
        std::unique_ptr<CWochentrainingsplan> plan;
    };
    /// The first entry of that week or a later one. Once a season has planned every week, each lies at the place of
    /// its number less one, as the weeks are kept in order and once each: that place is looked at first, which reads
    /// one line of the list where the search reads several.
    std::vector<SEintrag>::const_iterator Stelle(std::uint8_t woche) const {
        if (woche >= 1 && woche <= m_vPlaene.size() && m_vPlaene[woche - 1].woche == woche)
            return m_vPlaene.begin() + (woche - 1);
        return std::lower_bound(m_vPlaene.begin(), m_vPlaene.end(), woche,
                                [](const SEintrag& eintrag, std::uint8_t w) { return eintrag.woche < w; });
    }

    std::vector<SEintrag> m_vPlaene;
};
