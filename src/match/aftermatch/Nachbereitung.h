#pragma once

class CSpielbericht;
struct CSpielberechnungData;

/// Invents the small figures of a match that the engine does not play out.
class CStatistikFaker final {
public:
    static void Faken(const CSpielberechnungData& daten);
    static void BerechneBallbesitz(const CSpielberechnungData& daten);
};

/// What the final whistle does to the players: freshness, form and their standing with the coach.
class CNachbereitung final {
public:
    static void Nachbereiten(const CSpielbericht& bericht, const CSpielberechnungData& daten);
};
