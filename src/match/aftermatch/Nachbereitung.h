#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class CSpielbericht;
struct CSpielberechnungData;

/// What the report of a finished match says of each player who played, read from one walk of its events; the made-up
/// statistics and the players' aftermath both ask it.
struct SEinsaetze {
    explicit SEinsaetze(const CSpielbericht& bericht);
    /// `GetEinsatzminuten` of the player: -1 when he did not play.
    int Minuten(int spielerId) const;
    bool HatGetroffen(int spielerId) const;

    std::vector<std::pair<int, int>> minuten; ///< By player ID.
    std::vector<int> torschuetzen;            ///< One entry per goal.

private:
    /// The IDs of `minuten` side by side, for a search without branches; the places beyond them repeat the first,
    /// whose place is found first. Empty (`m_uIds` 0) for a list longer than the room.
    static constexpr std::size_t kIds = 32;
    alignas(16) std::array<std::int32_t, kIds> m_aiIds{};
    std::size_t m_uIds = 0;
};

/// Invents the small figures of a match that the engine does not play out.
class CStatistikFaker final {
public:
    /// Possession, the match grade, the share of fouls, and each player's duels, actions and headers won.
    static void Faken(const CSpielberechnungData& daten);
    /// The same with the report's players read already.
    static void Faken(const CSpielberechnungData& daten, const SEinsaetze& einsaetze);
    /// The home side's share of the ball, from the sides' skills in their team parts and the score.
    static void BerechneBallbesitz(const CSpielberechnungData& daten);
    /// The home side's share of the headers won, from the sides' heading and the score.
    static int BerechneKopfballquote(const CSpielberechnungData& daten);
    /// Counter 4 of a group of players, (player ID, weight) each, around the target `ziel`: shares by weight, then
    /// random ones added and taken away, none above 90. The list is left sorted by ID, with the values written.
    static void VerteileProzente(CSpielbericht& b, std::vector<std::pair<int, int>>& werte, int ziel);
};

/// What the final whistle does to the players: freshness, form and their standing with the coach.
class CNachbereitung final {
public:
    static void Nachbereiten(const CSpielbericht& bericht, const CSpielberechnungData& daten);
    /// The same with the report's players read already.
    static void Nachbereiten(const CSpielbericht& bericht, const CSpielberechnungData& daten,
                             const SEinsaetze& einsaetze);
};
