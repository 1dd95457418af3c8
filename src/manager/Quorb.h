#pragma once

#include <cstdint>
#include <vector>

class CSpieler;
class CTeam;
class ISpieler;
struct NamensKriterien;
struct SuchKriterien;
struct SuchauftragKriterien;

/// The player search that the front end offers a manager. It keeps nothing: each search walks every player of the
/// world and keeps those that meet the criteria, seen from the searching team. Youth and national squads are never
/// searched; players without a squad are.
class CQuorb final {
public:
    /// The criteria that every search shares.
    static bool PruefeKriterien(const CSpieler& spieler, const CTeam* team, const SuchKriterien& kriterien);
    /// Up to n / 2 + 1 random candidates of a search order, none of the searching club; returns how many candidates
    /// there were.
    static std::int32_t SucheImLand(std::int32_t n, const CTeam* team, const SuchauftragKriterien& kriterien,
                                    std::vector<std::int32_t>& ids);
    /// Every player that meets the criteria and whose names hold the filter, whatever its case.
    static std::int32_t SucheNachKriterien(const CTeam* team, NamensKriterien& kriterien,
                                           std::vector<ISpieler*>& spieler);
    /// Players without a club or on the transfer list whose contracts are running out; appended to the list.
    static std::int32_t SucheAblaufendeVertraege(std::int32_t mannschaftsteil, std::vector<ISpieler*>& spieler);
};
