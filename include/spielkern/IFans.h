#pragma once

#include <cstdint>
#include <string>

/// One fan club.
class IFanClub {
public:
    /// 0 to 16: which of the front end's names it bears; 18 for the official fan club.
    virtual std::int32_t GetNamensIndex() const = 0;
    /// The year in which it was founded.
    virtual std::uint16_t GetGruendungsjahr() const = 0;
    /// Its ID among the club's fan clubs.
    virtual std::int32_t GetId() const = 0;
    /// True for the official fan club.
    virtual bool IstOffiziell() const = 0;
    /// The official fan club's name; empty for the others.
    virtual const std::u16string& GetName() const = 0;
    virtual ~IFanClub() = default;
    /// Gives it a name.
    virtual void LeseNamen(const std::u16string& name) = 0;
};

/// A club's supporters.
class IFans {
public:
    /// The advertising points of the last seven years.
    virtual std::uint32_t GetWerbungsPunkteSumme() const = 0;
    /// All advertising points on record.
    virtual std::uint32_t GetWerbungsPunkteGesamt() const = 0;
    /// The advertising points of this half-year.
    virtual std::uint8_t GetWerbungsPunkte() const = 0;
    /// The satisfaction as a class, 0 to 5.
    virtual std::int32_t GetZufriedenheitsStufe() const = 0;
    /// The satisfaction, 0 to 120.
    virtual std::uint8_t GetZufriedenheit() const = 0;
    /// Halfway between the lowest and the highest satisfaction so far.
    virtual std::uint8_t GetZufriedenheitMittel() const = 0;
    /// This season's turnout level, 1 to 5.
    virtual std::uint8_t GetAufkommen() const = 0;
    /// The long-term atmosphere as a class, 0 to 5.
    virtual std::int32_t GetAtmosphaereStufe() const = 0;
    /// The long-term atmosphere, 1 to 120.
    virtual std::uint8_t GetAtmosphaereLang() const = 0;
    /// The atmosphere of the current home match.
    virtual std::uint8_t GetAtmosphaereKurz() const = 0;
    /// Club ID of the arch-rival, or -1.
    virtual std::int32_t GetErzRivale() const = 0;
    /// ID of the club with whose fans they are friends, or -1.
    virtual std::int32_t GetFanFreundschaft() const = 0;
    /// Champions in each of the last eight seasons.
    virtual bool HatTitelSerie() const = 0;
    /// Relegated in each of the last eight seasons.
    virtual bool HatAbstiegsSerie() const = 0;
    /// Promoted in each of the last eight seasons.
    virtual bool HatAufstiegsSerie() const = 0;
    /// The club's image among its fans.
    virtual std::int32_t GetImage() const = 0;
    /// Relegated so many seasons ago (0 to 7; 0 is the season just ended).
    virtual bool IstAbgestiegen(std::int32_t saison) const = 0;
    /// Promoted so many seasons ago.
    virtual bool IstAufgestiegen(std::int32_t saison) const = 0;
    /// Champions of a top division so many seasons ago.
    virtual bool HatTitel(std::int32_t saison) const = 0;
    /// The official fan club; a made-up club has none.
    virtual IFanClub* GetOffiziellerFanclub() const = 0;
    /// The number of fan clubs.
    virtual std::int32_t GetAnzahlFanclubs() const = 0;
    /// A fan club by position or by ID, or null.
    virtual IFanClub* GetFanclub(std::int32_t positionOderId) const = 0;
    /// Day number of the last fan-club meeting.
    virtual std::uint32_t GetLetztesFanclubtreffen() const = 0;
    virtual ~IFans() = default;
};
