#pragma once

#include "spielkern/IStatistikPokal.h"

/// A team that finished the top league on an international place.
struct SQualifikant {
    int TeamId = -1;
    std::uint16_t Saison = 0;
    std::uint8_t Punkte = 0;
    std::uint8_t Tordifferenz = 0;
    std::uint8_t Platz = 0; ///< From 1.
};

struct STrainerDesJahres {
    int TrainerId = -1;
    /// The two figures of the election, and the second taken as a percentage of the first.
    std::uint8_t Wert1 = 0;
    std::uint8_t Wert2 = 0;
    float Produkt = 0;
    int VereinId = -1;
    std::uint16_t Saison = 0;
};

struct SLandTransfer {
    CSpielerReferenz Spieler;
    CDatum Datum;
    std::uint32_t Abloese = 0;
    int AlterTeamId = -1;
    int NeuerTeamId = -1;
};

struct SGrossesStadion {
    int StadionId = -1;
    int VereinId = -1;
    std::uint32_t Kapazitaet = 0;
    int LandId = -1;
};

/// A country's history.
class IStatistikLand {
public:
    /// Appends the country's cups that have had a final.
    virtual void GetPokale(std::vector<int>& pokalIds) const = 0;
    /// The finals of one of them, or null.
    virtual IStatistikPokalendspiele* GetEndspiele(int wettbewerbId) = 0;
    /// The course of this season's cups.
    virtual IStatistikPokal* GetPokalStatistik() = 0;
    /// Appends the five teams that qualified with the fewest points.
    virtual void GetQualifikanten(std::vector<SQualifikant>& qualifikanten) const = 0;
    /// The coaches of the year.
    virtual void GetTrainerDesJahres(std::vector<STrainerDesJahres>& trainer) const = 0;
    /// Appends the ten largest club stadiums.
    virtual void GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const = 0;
    /// The 25 most expensive transfers.
    virtual void GetTransfers(std::vector<SLandTransfer>& transfers) const = 0;

protected:
    ~IStatistikLand() = default;
};
