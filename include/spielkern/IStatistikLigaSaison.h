#pragma once

#include "spielkern/Datum.h"
#include "spielkern/SpielerReferenz.h"

#include <array>
#include <cstdint>
#include <vector>

class ISchiedsrichter;
class ISpielbericht;
class ISpieler;
class ITeam;
class ITrainer;
class IVerein;

struct SElfPosition {
    CSpielerReferenz Spieler;
    int TeamId = -1;
    /// His grade in an eleven of the matchday; his nominations in an eleven of the season.
    int Wert = -1;
};

/// A goalkeeper, four defenders, four midfielders and two forwards.
using SElfDesSpieltags = std::array<SElfPosition, 11>;

struct STrainerwechsel {
    int TeamId = -1;
    int TrainerId = -1;
    CDatum Datum;
    std::uint8_t Spieltag = 0;
    std::uint8_t Kompetenz = 0;
    std::uint8_t Platz = 0;
    std::uint8_t Alter = 0;
};

/// A league's running season. Every list is emptied first, and comes sorted with the leader in front.
class IStatistikLigaSaison {
public:
    struct SEigentore {
        int SpielerId = -1;
        int Anzahl = 0;
        int Minute = 0; ///< Of the latest, as is the match.
        ISpielbericht* Spiel = nullptr;
    };
    struct SJokertore {
        int SpielerId = -1;
        int Tore = 0;
        int Einwechslungen = 0;
    };
    struct SGehalteneElfmeter {
        ISpieler* Spieler = nullptr;
        ISpielbericht* Spiel = nullptr; ///< Of the latest save.
        int Gehalten = 0;
    };
    struct SElfmeterschuetze {
        ISpieler* Spieler = nullptr;
        int Geschossen = 0;
        int Verwandelt = 0;
        int Gehalten = 0;
        int Verschossen = 0;
    };
    struct SFairness {
        int TeamId = -1;
        int Punkte = 0;
        int Gelb = 0;
        int GelbRot = 0;
        int Rot = 0;
    };
    struct SKarten {
        ISpieler* Spieler = nullptr;
        int Punkte = 0;
        int Gelb = 0;
        int GelbRot = 0;
        int Rot = 0;
    };
    /// Free kicks taken, scored directly and crossed for a chance.
    struct STorchancen {
        ISpieler* Spieler = nullptr;
        int Chancen = 0;
        int Tore = 0;
        int Flanken = 0;
    };
    struct SScorer {
        ISpieler* Spieler = nullptr;
        int Tore = 0;
        int Vorlagen = 0;
    };
    struct SSpielerwert {
        ISpieler* Spieler = nullptr;
        int Wert = 0;
    };
    struct STorjaeger {
        int Summe() const { return Kopfball + StarkerFuss + SchwacherFuss + Elfmeter + Freistoss + Sonstige; }

        ISpieler* Spieler = nullptr;
        int Kopfball = 0;
        int StarkerFuss = 0;
        int SchwacherFuss = 0;
        int Elfmeter = 0;
        int Freistoss = 0;
        int Sonstige = 0;
    };
    struct SWechsel {
        std::vector<SSpielerwert> Eingewechselt;
        std::vector<SSpielerwert> Ausgewechselt;
    };
    struct STeamwert {
        ITeam* Team = nullptr;
        int Wert = 0;
    };
    struct SChancenverwertung {
        ITeam* Team = nullptr;
        int Chancen = 0;
        int Tore = 0;
    };
    struct SHeimzuschauer {
        ITeam* Team = nullptr;
        ISpielbericht* LetztesHeimspiel = nullptr;
        int Zuschauer = 0;
        int Heimspiele = 0;
    };
    struct SZuschauerRekorde {
        std::vector<ISpielbericht*> Spiele;
        std::vector<SHeimzuschauer> Teams;
    };
    struct SSpieltagszuschauer {
        int Zuschauer = 0;
        int Spiele = 0;
    };
    struct SZuschauerStatistik {
        std::vector<SSpieltagszuschauer> Spieltage;
        std::vector<SHeimzuschauer> Teams;
    };
    /// Goals per quarter of an hour; the last period is extra time.
    struct STorverteilung {
        ITeam* Team = nullptr;
        std::array<std::uint16_t, 7> Tore{};
        std::array<std::uint16_t, 7> Gegentore{};
    };
    struct SVerletzungen {
        ITeam* Team = nullptr;
        int Anzahl = 0;
        int Ausfaelle = 0;
    };
    struct SKadervergleich {
        ITeam* Team = nullptr;
        float Kaderstaerke = 0;
        int StaerkeSumme = 0;
        int Staerkeschnitt = 0;
        int Altersschnitt = 0;
        int EUSpieler = 0;
        int NichtEUSpieler = 0; ///< Not counted.
        int Eingesetzt = 0;
    };
    struct SWackelkandidat {
        ITrainer* Trainer = nullptr;
        IVerein* Verein = nullptr;
        int Platz = 0;
        int Vertrauen = 0;
    };
    struct SSchiedsrichterwert {
        ISchiedsrichter* Schiedsrichter = nullptr;
        int NotenSumme = 0;
        int Spiele = 0;
        int Notenschnitt = 0;
        int Gelb = 0;
        int GelbRot = 0;
        int Rot = 0;
    };
    struct SSchiedsrichterListen {
        std::vector<SSchiedsrichterwert> Beste;
        std::vector<SSchiedsrichterwert> Schlechteste;
    };

    /// Own goals per player, 25 at most.
    virtual void GetEigentore(std::vector<SEigentore>& liste) const = 0;
    /// Goals after coming on, 20 at most.
    virtual void GetJokertore(std::vector<SJokertore>& liste) const = 0;
    /// Penalties saved per goalkeeper, 20 at most.
    virtual void GetGehalteneElfmeter(std::vector<SGehalteneElfmeter>& liste) const = 0;
    /// Penalties per taker, 20 at most.
    virtual void GetElfmeterschuetzen(std::vector<SElfmeterschuetze>& liste) const = 0;
    /// Every team's cards, the fairest first.
    virtual void GetFairnessTabelle(std::vector<SFairness>& liste) const = 0;
    /// Cards per player, 20 at most.
    virtual void GetKartenSpieler(std::vector<SKarten>& liste) const = 0;
    /// The free-kick takers, 25 at most.
    virtual void GetTorchancenSpieler(std::vector<STorchancen>& liste) const = 0;
    /// The five best-attended matches and the five best home averages.
    virtual void GetZuschauerRekorde(SZuschauerRekorde& listen) const = 0;
    /// Goals plus assists per player; 25 at most unless all are asked for.
    virtual void GetScorerliste(std::vector<SScorer>& liste, bool alle) const = 0;
    /// Average possession in tenths of a per cent, 20 teams at most.
    virtual void GetBallbesitz(std::vector<STeamwert>& liste) const = 0;
    /// Each goalkeeper's longest run without conceding, from 90 minutes.
    virtual void GetTorwartSerien(std::vector<SSpielerwert>& liste) const = 0;
    /// One team's scorers, or for -1 the league's best 20.
    virtual void GetTorjaeger(std::vector<STorjaeger>& liste, int teamId) const = 0;
    /// Assists and penalties won per player, 25 at most.
    virtual void GetVorlagen(std::vector<SSpielerwert>& liste) const = 0;
    /// The players most often brought on and taken off, 25 each at most.
    virtual void GetWechsel(SWechsel& listen) const = 0;
    /// Clean sheets per team.
    virtual void GetZuNullSpiele(std::vector<STeamwert>& liste) const = 0;
    /// The teams by goals per chance.
    virtual void GetChancenverwertung(std::vector<SChancenverwertung>& liste) const = 0;
    /// Spectators per matchday and per home team.
    virtual void GetZuschauerStatistik(SZuschauerStatistik& listen) const = 0;
    /// The eleven of a matchday counted from 0; false when there is none.
    virtual bool GetElfDesSpieltags(int index, SElfDesSpieltags& elf) const = 0;
    /// The number of elevens so far.
    virtual int GetAnzahlElfDesSpieltags() const = 0;
    /// In how many of them the player stands.
    virtual int GetAnzahlNominierungen(int spielerId) const = 0;
    /// The season's changes of coach.
    virtual void GetTrainerwechsel(std::vector<STrainerwechsel>& wechsel) const = 0;
    /// When the goals fell for one team, or for -1 for all, by club name.
    virtual void GetTorverteilung(std::vector<STorverteilung>& liste, int teamId) const = 0;
    /// Injuries and absences per team, in the league's team order.
    virtual void GetVerletzungen(std::vector<SVerletzungen>& liste) const = 0;
    /// The squads by strength.
    virtual void GetKadervergleich(std::vector<SKadervergleich>& liste) const = 0;
    /// The league's strongest 1-3-4-3; -1 for an empty place.
    virtual void GetTopElf(std::vector<int>& spielerIds) const = 0;
    /// The coaches whose boards trust them least.
    virtual void GetWackelkandidaten(std::vector<SWackelkandidat>& liste) const = 0;
    /// The five best and the five worst referees.
    virtual void GetSchiedsrichter(SSchiedsrichterListen& listen) const = 0;

    /// Free for the front end; never saved.
    std::array<int, 4> m_aiAnsicht{-1, 1, 0, 0};

protected:
    ~IStatistikLigaSaison() = default;
};
