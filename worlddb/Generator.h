#pragma once

// Derives the database's records from its description. Every object draws from a generator of its own, seeded by
// the file's seed and the object's key, so the result does not depend on what is asked for, or in which order.

#include "worlddb/Weltbeschreibung.h"

namespace NWeltDB {

class CWuerfel {
public:
    enum class Zweck : std::uint64_t {
        Land,
        Verein,
        Team,
        Personen,
        Jugend,
        Sponsoren,
        Legenden
    };

    CWuerfel(const SWeltbeschreibung& welt, Zweck zweck, int key)
        : m_u64Zustand(std::uint64_t{welt.seed} << 32 ^ static_cast<std::uint64_t>(zweck) << 28 ^ key) {}

    /// 0 to n - 1.
    int Unter(std::size_t n) {
        std::uint64_t z = m_u64Zustand += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return static_cast<int>((z ^ z >> 31) % n);
    }
    int Zwischen(int min, int max) { return min + Unter(max - min + 1); }
    bool Chance(int prozent) { return Unter(100) < prozent; }
    /// -weite to weite.
    double Streuung(double weite) { return Zwischen(-100, 100) * weite / 100; }
    template <class Liste>
    const auto& Aus(const Liste& liste) {
        return liste[Unter(liste.size())];
    }

private:
    std::uint64_t m_u64Zustand;
};

// Keys are made of the country's type and a running number.
constexpr int LigaKey(int typ, int liga) { return typ * 100 + liga; }
constexpr int StadtKey(int typ, int region, int stadt) { return typ * 1000 + region * 40 + stadt; }
constexpr int VereinKey(int typ, int verein) { return typ * 1000 + verein + 1; }
constexpr int TeamKey(int vereinKey, bool zweites) { return vereinKey * 2 + zweites; }
constexpr int SpielerKey(int teamKey, int spieler) { return teamKey * 32 + spieler; }
constexpr int PersonKey(int typ, int person) { return 20'000'000 + typ * 10'000 + person; }
constexpr int SponsorKey(int typ, int sponsor) { return typ * 100 + sponsor; }
constexpr int LigaverbandKey(int typ) { return 200 + typ; }

/// The first persons of every country.
enum FestePerson {
    kVerbandspraesident,
    kLigapraesident,
    kErsterBerater
};
constexpr int kBeraterJeLand = 10;

/// Where a club stands in its country.
struct SVereinsplan {
    int key = 0;
    std::u16string name;
    int region = 0; ///< Positions in the country's lists, like `stadt` and `liga`.
    int stadt = 0;
    int liga = -1;
    int platz = 1; ///< Last season's.
    double staerke = 1;
    double staerkeZweitteam = 0; ///< 0 without a second team.
    int platzZweitteam = 1;
};

struct SLandplan {
    const SLand* land = nullptr;
    std::vector<SVereinsplan> vereine;             ///< League by league, the strongest first; then the others.
    std::vector<std::vector<std::uint32_t>> ligen; ///< The keys of each league's clubs.

    /// The clubs of the top league come first.
    int Erstligisten() const { return ligen.empty() ? 0 : static_cast<int>(ligen[0].size()); }
};

/// Lays out the clubs of all countries, by type. No two clubs share a name.
std::map<int, SLandplan> PlaneWelt(const SWeltbeschreibung& welt);

/// The day number of 1 July of the start year.
std::uint32_t Starttag(const SWeltbeschreibung& welt);
std::u16string MitStadt(const std::u16string& muster, const std::u16string& stadt);

SDBVerein ErzeugeVerein(const SWeltbeschreibung& welt, const SLandplan& plan, int nummer);
SDBTeam ErzeugeTeam(const SWeltbeschreibung& welt, const SLandplan& plan, int nummer, bool zweites);
/// The key of the player who leads the world in the skill at that place of the global record.
int SpitzenspielerKey(const SWeltbeschreibung& welt, int platz);
SDBStadion ErzeugeStadionvorlage(const SWeltbeschreibung& welt, int nummer);

std::vector<SLandEintrag> ErzeugePersonen(const SWeltbeschreibung& welt, const SLandplan& plan);
std::vector<SDBSpielername> ErzeugeJugendspieler(const SWeltbeschreibung& welt, const SLandplan& plan);
std::vector<SDBVereinsperson> ErzeugeVereinslegenden(const SWeltbeschreibung& welt, const SLandplan& plan);
void ErzeugeSponsoren(const SWeltbeschreibung& welt, const SLand& land, std::vector<SDBSponsor>& sponsoren);

} // namespace NWeltDB
