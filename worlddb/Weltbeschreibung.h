#pragma once

// The contents of a database file: the facts from which the generator derives clubs, squads and stadiums.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "worldgen/WeltDaten.h"

namespace NWeltDB {

/// The mean player strength of the weakest and of the strongest team.
struct SSpanne {
    double min = 1;
    double max = 1;
};

struct SStadt {
    std::u16string name;
    int x = 0;
    int y = 0;
};

/// A regional association. A country without any has one with the key 0 that holds all its cities.
struct SRegion {
    int key = 0;
    std::u16string name;
    std::vector<SStadt> staedte;
    int freieVereine = 0;
};

struct SLiga {
    std::u16string name;
    int stufe = 0;
    int oberliga = -1; ///< Its position in the country's list.
    SLigaKonfig konfig;
    SSpanne staerke;
    std::vector<int> regionen; ///< The keys of the associations that its clubs come from; empty for all.
    bool mitZweitteams = false;
    int reserveteams = 0; ///< Places taken by second teams.
};

struct SLand {
    int typ = 0;
    std::u16string kuerzel;
    std::u16string name;
    std::u16string pokal;
    std::u16string ligapokal;
    int kontinent = 0;
    int namenspool = 0;
    int klasse = 0;
    int klima = 0;
    bool nordhalbkugel = true;
    bool saisonVersetzt = false;
    std::vector<int> aussehen; ///< Percentages of the appearance types 1 to 6.
    std::string stil;
    SSpanne freieStaerke;
    std::vector<SRegion> regionen;
    std::vector<SLiga> ligen;
};

/// How clubs and stadiums are named in a group of countries; "*" stands for the city.
struct SNamensstil {
    std::vector<std::u16string> vereine;
    std::vector<std::u16string> stadien;
};

struct SStadionvorlage {
    std::u16string name;
    int plaetze = 0;
    int bautage = 0;
    int kosten = 0;
};

struct SWeltbeschreibung {
    std::uint32_t seed = 0;
    SDBWelt welt;
    std::vector<int> spitzenlaender; ///< Twelve countries whose champions have the world's top players.
    SDBNamensPool namen;
    std::map<std::string, SNamensstil> stile;
    std::vector<std::u16string> markenAnfaenge;
    std::vector<std::u16string> markenEnden;
    /// By sponsor kind: outfitters, shirt sponsors, others.
    std::array<std::vector<std::u16string>, 3> branchen;
    std::vector<std::u16string> berufe;
    std::vector<std::u16string> spitznamen;
    std::vector<SStadionvorlage> stadionvorlagen;
    std::map<int, SLand> laender; ///< By type.
};

/// Says "file:line: what is wrong".
struct SDateifehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws SDateifehler.
SWeltbeschreibung LiesWeltbeschreibung(const std::string& inhalt, const std::string& dateiname);

} // namespace NWeltDB
