#pragma once

#include <cstdint>
#include <string>

class ILand;
class ISponsor;

/// What a firm advertises with.
enum class WerbepartnerArt : std::int32_t {
    Keine = 0,
    Ausruester = 3,
    Bandenagentur = 4,
    Sponsor = 6,
    Sonstiger = 7
};

/// The kind of an advertising offer or contract.
enum class WerbevertragArt : std::int32_t {
    KEINE = 0,
    HAUPTSPONSOR = 1,
    NEBENSPONSOR = 2,
    AUSRUESTER = 3,
    BANDENWERBUNG = 4,
    PERSOENLICHER_SPONSOR = 5,
};

/// What a sponsor does for the club besides paying.
enum class Zusatzleistung : std::int32_t {
    Keine = 0,
    Transferzuschuss = 1,
    Gehaltszuschuss = 2,
    ManagerHandgeld = 3
};

/// A firm with which a club can sign an advertising contract.
class IWerbepartner {
public:
    /// The firm's name.
    virtual const std::u16string& GetName() const = 0;
    /// Its ID.
    virtual std::int32_t GetId() const = 0;
    /// What it advertises with.
    virtual WerbepartnerArt GetArt() const = 0;
    /// ID of its country, or -1.
    virtual std::int32_t GetLandId() const = 0;
    /// Its country, or null.
    virtual ILand* GetLand() const = 0;
    /// The same firm as a sponsor; null for a perimeter-advertising agency.
    virtual ISponsor* GetSponsor() = 0;
    /// What a season of such a deal with the team is worth. Draws random numbers.
    virtual double BerechneAngebot(std::int32_t teamId, WerbevertragArt art) const = 0;

protected:
    ~IWerbepartner() = default;
};

/// A sponsor firm or kit supplier.
class ISponsor {
public:
    /// 0 (for the top division) to 2.
    virtual std::int32_t GetKlasse() const = 0;
    /// File name of its logo.
    virtual std::string GetString1() const = 0;
    /// File name of its second logo; not kept in savegames.
    virtual std::string GetString2() const = 0;
    /// A further text from the world database.
    virtual std::string GetString3() const = 0;
    /// 1 to 4 for the stand-in firms of a world without sponsors, else 0.
    virtual std::int32_t GetGenerischeNr() const = 0;
    /// The same firm as an advertising partner.
    virtual IWerbepartner* GetWerbepartner() = 0;
    /// A value from the world database.
    virtual std::int32_t GetDbWertA() const = 0;
    /// Another one; not kept in savegames.
    virtual std::int32_t GetDbWertB() const = 0;

protected:
    ~ISponsor() = default;
};
