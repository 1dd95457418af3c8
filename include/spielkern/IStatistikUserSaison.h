#pragma once

#include "spielkern/Datum.h"
#include "spielkern/SpielerReferenz.h"

#include <array>
#include <cstdint>
#include <vector>

struct STabellenplatz {
    std::uint8_t Spieltag = 0;
    std::uint8_t Platz = 0; ///< From 0.
};

/// The condition of a manager's first team in one week.
struct SUserStand {
    std::array<float, 18> Faehigkeiten{}; ///< The squad's averages of skills 1 to 18.
    float Kondition = 0;
    float Frische = 0;
    std::uint8_t Stimmung = 0;
    std::uint8_t Disziplin = 0;
    std::uint8_t TeamwertA = 0; ///< How well the attack is drilled.
    std::uint8_t TeamwertB = 0; ///< How well the defence is drilled.
    std::uint8_t Kalenderwoche = 0;
};

/// The totals of the club's books at the beginning of a month.
struct SFinanzMonat {
    std::int64_t Einnahmen = 0;
    std::int64_t Ausgaben = 0;
    std::uint8_t Monat = 0;
};

struct SSperreZaehler {
    CSpielerReferenz Spieler;
    std::uint8_t Anzahl = 0;
};

struct SSperreEintrag {
    CSpielerReferenz Spieler;
    int GegnerId = -1; ///< -1 for a ban after too many yellow cards.
    int Grund = -1;
    CDatum Datum;
    int Kartenart = 0;
};

/// A player's league cards of this season.
struct SKartenSuender {
    int SpielerId = -1;
    std::uint8_t Gelb = 0;
    std::uint8_t GelbRot = 0;
    std::uint8_t Rot = 0;
    std::uint8_t Sperren = 0;
    std::uint8_t Punkte = 0;
};

/// The running season of a human manager's club.
class IStatistikUserSaison {
public:
    /// The team as the season began.
    virtual void GetSaisonstartStand(SUserStand& stand) const = 0;
    /// The latest weekly snapshot, else the season's first; returns the number of weekly ones.
    virtual int GetAktuellerStand(SUserStand& stand) const = 0;
    /// The latest snapshot minus the season's first.
    virtual void GetVeraenderung(SUserStand& stand) const = 0;
    /// One snapshot per week.
    virtual void GetStandVerlauf(std::vector<SUserStand>& verlauf) const = 0;
    /// One entry per month.
    virtual void GetFinanzVerlauf(std::vector<SFinanzMonat>& verlauf) const = 0;
    /// The squad's carded players, the worst first. Creates missing career records.
    virtual void GetKartenSuender(std::vector<SKartenSuender>& suender) const = 0;
    /// The bans of this season and of the half year before.
    virtual void GetSperreEintraege(std::vector<SSperreEintrag>& eintraege) const = 0;
    /// The table position after every matchday.
    virtual void GetTabellenVerlauf(std::vector<STabellenplatz>& verlauf) const = 0;

protected:
    ~IStatistikUserSaison() = default;
};
