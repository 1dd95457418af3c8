#pragma once

#include "clubs/Verein.h"
#include "foundation/Nachschlagen.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "teams/Team.h"

#include <limits>

/// What the sources of the clubs and their economy share.
namespace NVereine {

inline bool Chance(std::int32_t prozent) { return Zufall(100) < prozent; }

inline CTeam* Profis(const CVerein* verein) { return verein ? GetTeam(verein->GetProfisId()) : nullptr; }
inline CTeam* Amateure(const CVerein* verein) { return verein ? GetTeam(verein->GetAmateureId()) : nullptr; }

inline std::int32_t HeutigerTag() { return static_cast<std::int32_t>(Heute().GetJulianisch()); }
inline bool IstErsterSpieltagDerWelt() { return Heute().GetJulianisch() == GetLogik()->GetDatum2()->GetJulianisch(); }

/// Whether an amount books as a whole amount of 32 bits, as every booking does: the books hold sums of such, and one
/// larger would take them past what a savegame may hold or, at the edge of 64 bits, wrap them. NaN books nothing.
inline bool BuchtIn32Bit(float betrag) {
    const auto gebucht = ZuInt<std::int64_t>(betrag);
    return gebucht >= std::numeric_limits<std::int32_t>::min() && gebucht <= std::numeric_limits<std::int32_t>::max();
}

/// A loan's principal and rate, and a deposit's amount and payout, each book as such an amount.
inline bool BuchtIn32Bit(const SKredit& kredit) {
    return BuchtIn32Bit(kredit.m_fBetrag) && BuchtIn32Bit(kredit.m_fRate);
}
inline bool BuchtIn32Bit(const SGeldanlage& anlage) {
    return BuchtIn32Bit(anlage.m_fBetrag) && BuchtIn32Bit(anlage.m_fAuszahlung);
}

template <class Reihe>
bool IstIndex(const Reihe& reihe, std::int64_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(reihe);
}

} // namespace NVereine
