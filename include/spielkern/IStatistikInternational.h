#pragma once

#include "spielkern/IStatistikLand.h"
#include "spielkern/Position.h"

#include <utility>

class ILand;
class ILiga;
class IPokal;

/// What a club has achieved this season, at home and in Europe.
struct SVereinsSaisonwert {
    int TeamId = -1;
    float LigaWert = 0;
    float PokalWert = 0;
    float EuropaWert = 0;
    std::uint8_t LetzterTabellenwert = 0;
    std::uint8_t AnzahlTabellenwerte = 0;
};

struct STrainerBilanz {
    int TrainerId = -1;
    int TeamId = -1; ///< His first team.
    std::uint16_t Titel = 0;
    std::uint16_t Trainerjahre = 0;
    std::uint16_t Siege = 0;
    std::uint16_t Unentschieden = 0;
    std::uint16_t Niederlagen = 0;
    std::uint16_t Punkte = 0;
};

/// The four kinds of European place that a league hands out.
enum class StartplatzArt : std::int32_t {
    ChampionsLeague = 0,
    CLQualifikation = 1,
    UEFACup = 2,
    UICup = 3
};

/// The world's rankings and top lists.
///
/// The five-year ranking exists twice: the running one (`laufend`) and the one in force, which is a year older.
/// Indices count from 0; outside a ranking an ID is -1 and every other answer 0.
class IStatistikInternational {
public:
    struct STrainerStation {
        int TrainerId = -1;
        int VereinId = -1; ///< His first club.
        std::uint16_t Anzahl = 0;
    };

    /// A season's transfer holds the old team, the new team and the fee; a record payment holds the club, the
    /// signing fee and the season.
    struct STransferEintrag {
        CSpielerReferenz Spieler;
        int Wert1 = -1;
        int Wert2 = 0;
        int Wert3 = 0;
    };
    struct SKaderwert {
        int TeamId = -1;
        int LandId = -1;
        int Wert = 0;
    };
    struct SGehalt {
        int SpielerId = -1;
        int VereinId = -1;
        std::uint32_t Grundgehalt = 0;
    };
    struct SSpitzenspieler {
        int SpielerId = -1;
        int VereinId = -1;
    };
    struct SWettbewerbAmTag {
        bool operator==(const SWettbewerbAmTag&) const = default;

        ILand* Land = nullptr;
        IPokal* Pokal = nullptr;
        ILiga* Liga = nullptr;
    };

    /// The country on a place of the five-year ranking.
    virtual int GetWertungLandId(int index, bool laufend) const = 0;
    /// A country's place, or -1.
    virtual int GetWertungIndex(int landId, bool laufend) const = 0;
    /// The points of the five completed seasons.
    virtual float GetFuenfJahresPunkte(int index, bool laufend) const = 0;
    /// The points of the season 0 to 5 years back; -1 for any other.
    virtual float GetSaisonPunkte(int index, int saison, bool laufend) const = 0;
    /// The number of ranked countries.
    virtual int GetAnzahlLaender(bool laufend) const = 0;
    /// The year of the season 0 to 5 years back; -1 for any other.
    virtual int GetWertungsJahr(int saison, bool laufend) const = 0;
    /// The country's place a year earlier.
    virtual std::uint8_t GetVorjahresPlatz(int index, bool laufend) const = 0;
    /// The first league place (from 1) that earns such a place, and how many do.
    virtual void GetStartplaetze(int landId, StartplatzArt art, int* erster, int* anzahl) const = 0;
    /// Europe's clubs by this season's achievements.
    virtual void GetVereinsSaisonwertung(std::vector<SVereinsSaisonwert>& wertung) const = 0;
    /// Appends the ten largest club stadiums.
    virtual void GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const = 0;
    /// Appends the 25 coaches with the most titles.
    virtual void GetTrainerBilanzen(std::vector<STrainerBilanz>& bilanzen) const = 0;
    /// Appends the ten most valuable squads.
    virtual void GetWertvollsteKader(std::vector<SKaderwert>& kader) const = 0;
    /// Appends the ten best-paid players. Replaces contracts that have gone missing.
    virtual void GetTopGehaelter(std::vector<SGehalt>& gehaelter) const = 0;
    /// Appends the most travelled coaches until the list holds 20.
    virtual void GetTrainerMitMeistenStationen(std::vector<STrainerStation>& stationen) const = 0;
    /// Appends the players of a team part, or of all, who have a top skill.
    virtual void GetSpielerMitSpitzenfaehigkeit(std::vector<SSpitzenspieler>& spieler,
                                                MannschaftsteilTyp teil) const = 0;
    /// The ten highest signing fees.
    virtual void GetTeuersteTransfers(std::vector<STransferEintrag>& transfers) const = 0;
    /// The finals of an international club cup, or null.
    virtual IStatistikPokalendspiele* GetEndspieleInternational(int wettbewerbId) = 0;
    /// Appends the club cups that have had a final.
    virtual void GetInternationaleWettbewerbe(std::vector<int>& wettbewerbIds) const = 0;
    /// This season's transfers.
    virtual void GetTransfersSaison(std::vector<STransferEintrag>& transfers) const = 0;
    /// Those agreed for next season.
    virtual void GetTransfersNaechsteSaison(std::vector<STransferEintrag>& transfers) const = 0;
    /// The course of the international club cups.
    virtual IStatistikPokal* GetPokalStatistikVereine() = 0;
    /// The finals of a national-team tournament, or null.
    virtual IStatistikPokalendspiele* GetEndspieleLaenderturnier(int wettbewerbId) = 0;
    /// Appends the tournaments that have had a final.
    virtual void GetLaenderturniere(std::vector<int>& wettbewerbIds) const = 0;
    /// The course of the senior tournaments.
    virtual IStatistikPokal* GetPokalStatistikTurnier2() = 0;
    /// The course of the junior tournaments.
    virtual IStatistikPokal* GetPokalStatistikTurnier3() = 0;
    /// The course of the senior qualifications.
    virtual IStatistikPokal* GetPokalStatistikQualifikation2() = 0;
    /// The course of the junior qualifications.
    virtual IStatistikPokal* GetPokalStatistikQualifikation3() = 0;
    /// The competitions that play on a day, by country.
    virtual void GetWettbewerbeAmDatum(const CDatum& datum, std::vector<SWettbewerbAmTag>& wettbewerbe) const = 0;
    /// The 25 highest transfer fees of the playable countries.
    virtual void GetTeuersteTransfersWeltweit(std::vector<SLandTransfer>& transfers) const = 0;
    /// Every club team with its class, by reputation.
    virtual const std::vector<std::pair<int, int>>* GetVereinsrangliste() const = 0;
    /// Whether the first team ranks no lower than the second.
    virtual bool IstVorVerein(int teamA, int teamB) const = 0;
    /// The first team's place minus the second's; an unranked team counts as 0.
    virtual int GetPlatzDifferenz(int teamA, int teamB) const = 0;
    /// A team's place; for an unranked one the number of ranked teams.
    virtual int GetVereinsPlatz(int teamId) const = 0;
    /// The team on a place, or -1.
    virtual int GetVereinsranglisteId(int index) const = 0;
    /// From 6 for the best three down to 1.
    virtual int GetVereinsklasse(int teamId) const = 0;
    /// The class of a place.
    virtual int GetVereinsklasseAn(int index) const = 0;
    /// Every coach, the most renowned first.
    virtual const std::vector<int>* GetTrainerrangliste() const = 0;

protected:
    ~IStatistikInternational() = default;
};
