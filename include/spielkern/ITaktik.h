#pragma once

#include <cstdint>

/// The settings of a tactic, by the numbers of the team commands that change them.
enum class TaktikEigenschaft : std::uint32_t {
    Angriffsgewicht2 = 0x0500009F,
    Angriffsgewicht1 = 0x050000A0,
    Angriffsgewicht0 = 0x050000A1,
    Einsatz = 0x050000A2,
    Grundausrichtung = 0x050000A3,
    Spielweise = 0x050000A4,
    Angriffsgewicht3 = 0x050000A5,
    Schalter0 = 0x050000A6,
    Drangphase = 0x050000A7,
    Schalter1 = 0x050000A8,
    Abseitsfalle = 0x050000A9,
    Raumaufteilung = 0x050000AA,
    GeschonterSpieler = 0x050000AB,
    Spielmacher = 0x050000AC,
    Zusatzwert = 0x050000AD,
};

/// How a team plays.
class ITaktik {
public:
    /// The playmaker, or -1.
    virtual int GetSpielmacherId() const = 0;
    /// The favoured band: 0 none, 1 left, 2 centre, 3 right.
    virtual int GetRaumaufteilung() const = 0;
    /// The preset, from 0 (defensive) to 4 (all-out attack).
    virtual int GetGrundausrichtung() const = 0;
    /// Commitment, from 0 (gentle) to 4 (hard).
    virtual int GetEinsatz() const = 0;
    /// From 0 (strength moves to the defence) to 4 (it moves forward).
    virtual int GetSpielweise() const = 0;
    /// The fourth of the settings, 0 to 3 each, that weight the kinds of attack.
    virtual int GetAngriffsgewicht3() const = 0;
    /// When the team pushes: 0 never, 1 early, 2 when behind, 3 always, 4 late.
    virtual int GetDrangphase() const = 0;
    /// The first attack setting.
    virtual int GetAngriffsgewicht0() const = 0;
    /// The second attack setting: 1 is short passing, 2 long balls.
    virtual int GetAngriffsgewicht1() const = 0;
    /// The third attack setting.
    virtual int GetAngriffsgewicht2() const = 0;
    /// A switch of the front end; the all-out preset turns it on.
    virtual std::uint8_t GetSchalter0() const = 0;
    /// A second switch of the front end.
    virtual std::uint8_t GetSchalter1() const = 0;
    /// Whether the team plays the offside trap.
    virtual bool GetAbseitsfalle() const = 0;
    /// The player who takes it easy in the next match, or -1.
    virtual int GetGeschonterSpielerId() const = 0;
    /// How seriously a manager's team takes its opponent: its strength class, 1 to 5.
    virtual std::uint8_t GetZusatzwert() const = 0;
    virtual ~ITaktik() = default;
};
