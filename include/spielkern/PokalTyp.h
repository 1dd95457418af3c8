#pragma once

#include <cstdint>

/// The kind of a competition; it fixes the rules by which it is played.
enum class PokalTyp : std::int32_t {
    /// A competition that has switched itself off: it is neither played nor saved.
    Keiner = 0,
    DtlLandespokal = 1,
    DFBPokal = 2,
    /// The national cup of every country without rules of its own.
    NationalerPokal = 3,
    FACup = 4,
    EnglandLigaPokal = 5,
    FrankreichPokal = 6,
    FrankreichLigaPokal = 7,
    ItalienPokal = 8,
    CopaDelRey = 9,
    MemphisCup = 10,
    CommunityShield = 11,
    DeutschlandLigaPokal = 12,
    SchweizPokal = 13,
    CopaLibertadores = 14,
    AfricanChampionsLeague = 15,
    UEFACup = 16,
    EuroSuperCup = 17,
    UICup = 18,
    ChampionsLeague = 19,
    Weltpokal = 20,
    CLQuali = 21,
    UEFAQuali = 22,
    Europameisterschaft = 23,
    Weltmeisterschaft = 24,
    AfricanCupOfNations = 25,
    CopaAmerica = 26,
    Asiencup = 27,
    GoldCup = 28,
    Confederationscup = 29,
    WMQuali = 30,
    WMQualiRelegation = 31,
    EuroQuali = 32,
    AsienQuali = 33,
    AfrikaQuali = 34,
    LigaRelegation = 35,
};

/// The finals of a national-team tournament.
constexpr bool IstMeisterschaftsTyp(PokalTyp typ) {
    return typ >= PokalTyp::Europameisterschaft && typ <= PokalTyp::Confederationscup;
}

/// The qualifiers of a national-team tournament.
constexpr bool IstQualifikationsTyp(PokalTyp typ) { return typ >= PokalTyp::WMQuali && typ <= PokalTyp::AfrikaQuali; }

/// How a round of a competition is announced.
enum class RundenTyp : std::int32_t {
    Hauptrunde = 0,
    Qualifikation = 1,
    /// The opening round or a group stage.
    Vorrunde = 2,
    Achtelfinale = 4,
    Viertelfinale = 5,
    Halbfinale = 6,
    Finale = 7,
};

enum class PokalRegion : std::int32_t {
    National = 0,
    Europa = 1,
    Welt = 2
};
