#pragma once

#include <array>
#include <cstdint>

class CDatum;

/// A team's values on the first day of a camp.
struct STrainingslagerMomentaufnahme {
    std::array<float, 18> m_afFaehigkeiten{};
    float m_fKondition = 0;
    float m_fFrische = 0;
    float m_fMotivation = 0;
    float m_fForm = 0;
    std::uint8_t m_u8Offensivbonus = 0;
    std::uint8_t m_u8Defensivbonus = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_afFaehigkeiten, m_fFrische, m_fKondition, m_fMotivation, m_fForm, m_u8Offensivbonus, m_u8Defensivbonus);
    }
};

enum class LagerProgramm : std::int32_t {
    Keines = 0,
    Kondition = 1,
    Erholung = 2
};

namespace LagerRegion {
/// Where a camp site lies. The offers file also says North and South America; a site keeps the joint region.
enum Typ : std::int32_t {
    Europa = 0,
    Asien = 1,
    Afrika = 2,
    Nordamerika = 3,
    Suedamerika = 4,
    Deutschland = 5,
    Amerika = 6
};
} // namespace LagerRegion

/// A camp site on offer, or a team's booked stay at one.
class ITrainingslager {
public:
    /// The ID of a booked camp; the number of an offer.
    virtual int GetId() const = 0;
    virtual const CDatum& GetBeginn() const = 0;
    virtual const CDatum& GetEnde() const = 0;
    /// -1 in an offer.
    virtual int GetTeamId() const = 0;
    /// The site's position among the offers.
    virtual int GetAngebot() const = 0;
    /// Per player.
    virtual int GetPreisProTag() const = 0;
    virtual LagerProgramm GetProgramm() const = 0;
    /// The equipment class, 0 to 3.
    virtual int GetAusstattung() const = 0;
    /// 0 (secluded) to 2 (lively).
    virtual int GetAblenkung() const = 0;
    virtual int GetAngebotswert2() const = 0;
    /// 1 for a site at altitude or with like facilities.
    virtual int GetSonderausstattung() const = 0;
    /// A `LagerRegion`: Europa, Asien, Afrika, Deutschland or Amerika.
    virtual int GetRegion() const = 0;
    virtual bool IstAktiv(const CDatum& datum) const = 0;
    /// The days of arrival and departure are free. 0 for an unknown team.
    virtual int BerechneAufenthaltskosten(int teamId, const CDatum& von, const CDatum& bis) const = 0;
    /// 0 for a team without club or country.
    virtual int BerechneReisekosten(int teamId) const = 0;
    /// Null until the stay has begun.
    virtual const STrainingslagerMomentaufnahme* GetMomentaufnahme() const = 0;
    /// A number from 1 to 9, new on every call, from a generator of the front end's own: asking draws nothing of the
    /// game's.
    virtual int Zufallszahl() const = 0;

protected:
    ~ITrainingslager() = default;
};
