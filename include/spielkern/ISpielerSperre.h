#pragma once

#include <cstdint>

namespace SperrGeltung {
/// What a suspension covers. The values 2 to 5 all name one cup.
enum Typ : std::int32_t {
    Keine = 0,
    Liga = 1,
    Pokal = 2,          ///< The country's main cup.
    SonstigerPokal = 3, ///< Another cup of the country.
    Europapokal = 4,    ///< A club cup of no country.
    Laenderspiele = 5,  ///< A national-team competition.
    Land = 6
};
} // namespace SperrGeltung

namespace SperrGrund {
/// Other reasons are the offences of the match.
enum Typ : std::int32_t {
    Keiner = -1,
    Intern = 17,
    Karten = 18,
    Doping = 19,
    GelbRot = 20, ///< A second booking in one match.
};
} // namespace SperrGrund

/// A bar that keeps a player out of matches.
class ISpielerSperre {
public:
    /// The weeks left of a suspension that is not counted in matches.
    virtual std::uint8_t GetArt() const = 0;
    virtual std::int32_t GetLandId() const = 0;
    /// A SperrGeltung.
    virtual std::int32_t GetGeltung() const = 0;
    virtual bool IstAktiv() const = 0;
    /// The hearing is still to come: he misses the next match whatever the count.
    virtual bool GetNaechstesSpiel() const = 0;
    /// The matches still to sit out.
    virtual std::uint8_t GetSpiele() const = 0;
    virtual std::int32_t GetWettbewerbId() const = 0;
    /// Whether it is counted in matches rather than weeks.
    virtual bool IstSpielsperre() const = 0;
    /// A SperrGrund.
    virtual std::int32_t GetGrund() const = 0;

protected:
    ~ISpielerSperre() = default;
};
