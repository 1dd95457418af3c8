#pragma once

#include <cstdint>
#include <map>

/// The parts of a team's reputation.
enum class RenomeeKomponente : std::int32_t {
    National = 0,   ///< Ligastatus + Ergebnisse + ZweiteMannschaft + Reserve14
    Ligastatus = 1, ///< Liga + FruehereLigen
    Liga = 2,
    FruehereLigen = 3, ///< FrueherErstklassig + FrueherZweitklassig
    FrueherErstklassig = 4,
    FrueherZweitklassig = 5,
    Ergebnisse = 6, ///< Titel + Platzierungsschnitt + Saisonplatz
    Titel = 7,      ///< Meisterschaften + Vizemeisterschaften + Pokalsiege
    Meisterschaften = 8,
    Vizemeisterschaften = 9,
    Pokalsiege = 10,
    Platzierungsschnitt = 11,
    Saisonplatz = 12,
    ZweiteMannschaft = 13,
    Reserve14 = 14,
    International = 15,        ///< InternationalePokale + Stars
    InternationalePokale = 16, ///< The sum of 17 to 26.
    ChampionsLeagueTitel = 17,
    ChampionsLeagueFinale = 18,
    ChampionsLeagueHalbfinale = 19,
    ChampionsLeagueTeilnahme = 20,
    UefaCupTitel = 21,
    UefaCupFinale = 22,
    UefaCupTeilnahme = 23,
    Weltpokal = 24,
    Supercup = 25,
    Kontinentalpokal = 26, ///< South America and Africa.
    Stars = 27,
    Reserve28 = 28,
};

/// Why a team has reputation points. "Vorjahr" is last season, "Juengst" two to five seasons back (for the
/// former leagues and the cups from the statistics: from last season on), "Aelter" up to ten seasons back.
enum class RenomeeGrund : std::int32_t {
    Keiner = -1,
    ErsteLiga = 0,
    ZweiteLiga = 1,
    DritteLiga = 2,
    VierteLiga = 3,
    AbsteigerInZweiteLiga = 4,
    AbsteigerInDritteLiga = 5,
    AbsteigerInVierteLiga = 6,
    ErstklassigHistorisch = 11,
    ErstklassigAelter = 12,
    ErstklassigJuengst = 13,
    ZweitklassigHistorisch = 14,
    ZweitklassigAelter = 15,
    ZweitklassigJuengst = 16,
    MeisterVorjahr = 17,
    MeisterJuengst = 18,
    MeisterAelter = 19,
    MeisterHistorisch = 20,
    VizemeisterVorjahr = 21,
    VizemeisterJuengst = 22,
    PokalsiegAktuell = 23,
    PokalsiegJuengst = 24,
    PokalsiegAelter = 25,
    PokalsiegHistorisch = 26,
    Platzierungsschnitt = 27,
    ChampionsLeagueVorjahr = 28,
    UefaCupVorjahr = 29,
    ChampionsLeagueJuengst = 30,
    UefaCupJuengst = 31,
    ChampionsLeagueAelter = 32,
    UefaCupAelter = 33,
    ChampionsLeagueHistorisch = 34,
    UefaCupHistorisch = 35,
    ChampionsLeagueFinaleVorjahr = 36,
    ChampionsLeagueFinaleJuengst = 37,
    ChampionsLeagueHalbfinaleVorjahr = 38,
    ChampionsLeagueHalbfinaleJuengst = 39,
    UefaCupFinaleVorjahr = 40,
    UefaCupFinaleJuengst = 41,
    Stars = 42,
    SupercupAktuell = 43,
    WeltpokalAktuell = 44,
    SupercupJuengst = 45,
    WeltpokalJuengst = 46,
    SupercupAelter = 47,
    WeltpokalAelter = 48,
    SupercupHistorisch = 49,
    WeltpokalHistorisch = 50,
};

struct SRenomeeGrund {
    RenomeeGrund m_eGrund = RenomeeGrund::Keiner;
    std::uint8_t m_u8Anzahl = 0; ///< How many seasons, titles or players gave it.
    std::uint16_t m_u16Punkte = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        std::uint8_t fuellung = 0;
        a(m_eGrund, m_u8Anzahl, fuellung, m_u16Punkte);
    }
};

using RenomeeGruende = std::map<RenomeeGrund, SRenomeeGrund>;

/// The reputation of a club team, earned over the last eleven seasons.
class IRenomee {
public:
    /// The national and the international part, unweighted.
    virtual int GetSumme() const = 0;
    /// The reputation proper: the national part counts by the strength of the country's football.
    virtual int GetRenomee() const = 0;
    /// The lowest division of the last eleven seasons: 1 is the top league, 5 outside the leagues.
    virtual int GetSchlechtesteLigaStufe() const = 0;
    virtual int GetKomponente(RenomeeKomponente komponente) const = 0;
    /// Copies the reasons into the map and returns it.
    virtual RenomeeGruende& GetGruende(RenomeeGruende& gruende) const = 0;
    /// The factor on the national part, and the bonus for playing in the country's top league.
    virtual void GetLandFaktor(float* faktor, int* bonus) const = 0;

protected:
    ~IRenomee() = default;
};
