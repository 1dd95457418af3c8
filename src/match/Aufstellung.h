#pragma once

#include "match/System.h"
#include "spielkern/IAufstellung.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class CSpieler;

namespace NAufstellung {

/// The first place that holds the player, or -1. Every evaluation of an eleven asks it for each player of the
/// squad, so the places are compared four at a time without a branch: three overlapping groups cover 8 to 12. Whether
/// the player stands there follows no pattern the processor could foresee, so the answer is chosen without a branch
/// too, and read in the caller's own code.
template <std::size_t N>
int PlatzVon(const std::array<int, N>& plaetze, int spielerId) {
    if (spielerId == -1) return -1;
#if defined(__SSE2__)
    static_assert(N >= 8 && N <= 12);
    const __m128i ziel = _mm_set1_epi32(spielerId);
    const auto treffer = [&](std::size_t ab) {
        const __m128i vier = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plaetze.data() + ab));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(vier, ziel)))) << ab;
    };
    // Bit N stands for none.
    const int platz = std::countr_zero(treffer(0) | treffer(4) | treffer(N - 4) | 1u << N);
    return platz == static_cast<int>(N) ? -1 : platz;
#else
    const auto platz = std::find(plaetze.begin(), plaetze.end(), spielerId);
    return platz == plaetze.end() ? -1 : static_cast<int>(platz - plaetze.begin());
#endif
}

} // namespace NAufstellung

/// A team's line-up. Every change to the eleven or the bench marks the team as changed.
class CAufstellung final : public IAufstellung {
public:
    CAufstellung();

    int GetAnzahlErsatzspieler(MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner) const override;
    int GetIndex(int spielerId) const override { return NAufstellung::PlatzVon(m_aiStartelf, spielerId); }
    int GetSpieler(int platz) const override { return platz >= 0 && platz < kElf ? m_aiStartelf[platz] : -1; }
    void GetErsatzspielerListe(std::vector<int>& ids, MannschaftsteilTyp teil) const override;
    void GetErsatzspielerIds(std::vector<int>& ids) const override;
    bool IstAufBank(int spielerId) const override { return GetErsatzIndex(spielerId) != -1; }
    int GetErsatzIndex(int spielerId) const override { return NAufstellung::PlatzVon(m_aiBank, spielerId); }
    bool IstInStartelf(int spielerId) const override { return GetIndex(spielerId) != -1; }
    IPosition* GetPosition(int platz) override;
    ISystem* GetSystem() override;
    int GetErsatzspieler(int platz) const override { return platz >= 0 && platz < kBankplaetze ? m_aiBank[platz] : -1; }
    void GetStartelfSpieler(std::vector<ISpieler*>& spieler) const override;
    void GetBankSpieler(std::vector<ISpieler*>& spieler) const override;
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool zuruecksetzen) override;

    /// The team marked as changed when the line-up changes.
    void SetTeamId(int teamId) { m_iTeamId = teamId; }
    /// The formation the eleven stand in.
    CSystem& System() { return m_System; }
    const CSystem& System() const { return m_System; }
    /// The player IDs of the eleven and of the bench by place, -1 for an empty place.
    const std::array<int, kElf>& Startelf() const { return m_aiStartelf; }
    const std::array<int, kBankplaetze>& Bank() const { return m_aiBank; }
    /// The players of the eleven and of the bench, in the order of their places.
    std::vector<CSpieler*> StartelfSpieler() const;
    std::vector<CSpieler*> BankSpieler() const;
    /// Null for a player outside the eleven.
    CPosition* GetPositionVonSpieler(int spielerId);
    const CPosition* GetPositionVonSpieler(int spielerId) const;

    /// Puts a player (or -1) on a place of the eleven; a place outside 0 to 10 is ignored.
    void SetSpieler(int platz, int spielerId);
    /// Empties the place of that player in the eleven, if he has one.
    void RemoveSpieler(int spielerId);
    /// Puts a player (or -1) on a bench place; a place outside the bench is ignored.
    void SetErsatzspieler(int platz, int spielerId);
    /// Empties the bench place of that player, if he has one.
    void RemoveErsatzspieler(int spielerId);
    /// Empties every place of the eleven, or of the bench.
    void LeereStartelf();
    void LeereBank();
    /// Brings a player on, on that place or, for -1, on that of the player who leaves. A team part other than
    /// `Keiner` becomes that of the place.
    void Austauschen(int platz, int rausId, int reinId, MannschaftsteilTyp teil);
    /// The first substitute of that team part, else a random field player, else anybody; -1 from an empty bench.
    int WaehleErsatzspieler(MannschaftsteilTyp teil) const;

private:
    enum class Feld {
        Startelf,
        Bank
    };

    void Geaendert(Feld feld);
    void MarkiereTeam() const;

    CSystem m_System;
    int m_iTeamId = 0;
    std::array<int, kElf> m_aiStartelf;
    std::array<int, kBankplaetze> m_aiBank;
    std::uint32_t m_uiAenderungen = 0;
};

SPIELKERN_KONKRET(IAufstellung, CAufstellung);
