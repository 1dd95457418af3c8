#pragma once

class CSpielbericht;
struct CSpielberechnungData;

/// Invents the small figures of a match that the engine does not play out.
class CStatistikFaker final {
public:
    /// Possession, the match grade, the share of fouls, and each player's duels, actions and headers won.
    static void Faken(const CSpielberechnungData& daten);
    /// The home side's share of the ball, from the sides' skills in their team parts and the score.
    static void BerechneBallbesitz(const CSpielberechnungData& daten);
};

/// What the final whistle does to the players: freshness, form and their standing with the coach.
class CNachbereitung final {
public:
    static void Nachbereiten(const CSpielbericht& bericht, const CSpielberechnungData& daten);
};
