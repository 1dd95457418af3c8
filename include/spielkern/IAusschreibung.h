#pragma once

#include <cstdint>

class IFanartikelagentur;

/// The condition to which a tender is tied; the front end words it.
struct SAusschreibungsBedingung {
    std::uint32_t m_u32Art = 0;  ///< 0 to 11.
    std::uint32_t m_u32Wert = 0; ///< 0 to 6.
};

constexpr std::uint32_t kMaxBedingungsArt = 11;
constexpr std::uint32_t kMaxBedingungsWert = 6;

/// A manager's bid for a tender.
struct SGebot {
    std::int32_t m_iAusschreibungId = -1;
    std::int32_t m_iFestbetrag = 0;
    std::int32_t m_iBeteiligungsbasis = 0;
    std::uint8_t m_u8Laufzeit = 0;
    std::uint8_t m_u8Frei = 0;
    std::int16_t m_i16Chance = 0; ///< Of acceptance, in percent; the front end works it out.
    float m_fFaktor = 0;
};
static_assert(sizeof(SGebot) == 20);

/// The terms that a contract of a tender can carry: it runs one to five years, with a factor of 0.5 to 2.
constexpr std::uint8_t kMinGebotLaufzeit = 1;
constexpr std::uint8_t kMaxGebotLaufzeit = 5;
constexpr float kMinGebotFaktor = 0.5f;
constexpr float kMaxGebotFaktor = 2.0f;

/// Both amounts of a bid are money the agency pays the club, held unsigned once the tender is won: a bid that asks
/// for less than nothing is no bid. Nor is one whose contract would run longer or shorter than a contract runs, with a
/// factor no tender has, or whose chance is no percentage.
constexpr bool IstGueltigesGebot(const SGebot& gebot) {
    // Written so that a factor that is no number fails too.
    const bool faktor = gebot.m_fFaktor >= kMinGebotFaktor && gebot.m_fFaktor <= kMaxGebotFaktor;
    return gebot.m_iFestbetrag >= 0 && gebot.m_iBeteiligungsbasis >= 0 && gebot.m_u8Laufzeit >= kMinGebotLaufzeit &&
           gebot.m_u8Laufzeit <= kMaxGebotLaufzeit && faktor && gebot.m_i16Chance >= 0 && gebot.m_i16Chance <= 100;
}

/// An agency's offer for a club's merchandise rights and, once won, the running contract.
class IAusschreibung {
public:
    /// The agency.
    virtual IFanartikelagentur* GetAgentur() const = 0;
    /// The condition attached.
    virtual const SAusschreibungsBedingung* GetBedingung() const = 0;
    /// The tender's ID.
    virtual std::int32_t GetId() const = 0;
    /// Paid on acceptance and at each season start while the contract runs.
    virtual std::uint32_t GetFestbetrag() const = 0;
    /// The yearly base of the club's weekly share of the sales.
    virtual std::uint32_t GetBeteiligungsbasis() const = 0;
    /// 0.5 to 2: how much of the money depends on sales.
    virtual float GetFaktor() const = 0;
    /// The years that the contract runs, or still runs.
    virtual std::uint8_t GetLaufzeit() const = 0;
    /// The weight of the category; for an international tender its level, 3 to 6.
    virtual std::uint8_t GetGewicht() const = 0;

protected:
    ~IAusschreibung() = default;
};
