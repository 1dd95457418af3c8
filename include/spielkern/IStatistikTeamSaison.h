#pragma once

#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/SpielTyp.h"
#include "spielkern/TeamDaten.h"

#include <map>

struct SVerletzungEintrag {
    CSpielerReferenz Spieler;
    int Typ = -1;
    std::uint8_t Merker = 0;
};

/// The records of one competition.
template <class T>
struct SWettbewerbsGruppe {
    int WettbewerbId = -1;
    bool Liga = false;
    std::vector<T> Eintraege;
};

struct SSpielplanEintrag {
    SSpielTermin Termin;
    ISpielbericht* Spiel = nullptr; ///< Null until the match is played.
};

struct SBilanz {
    std::uint8_t Unentschieden = 0;
    std::uint8_t Siege = 0;
    std::uint8_t Niederlagen = 0;
    std::uint8_t Tore = 0;
    std::uint8_t Gegentore = 0;
};

/// A player's league grades in hundredths; the average is 0 without any.
struct SNotenEintrag {
    ISpieler* Spieler = nullptr;
    std::uint16_t Schnitt = 0;
    std::uint16_t Letzte = 0;
    std::uint8_t Spiele = 0;
    std::uint8_t BenoteteSpiele = 0;
    std::uint16_t Summe = 0;
    std::uint8_t Nominierungen = 0;
};

struct SEinsatzEintrag {
    int SpielerId = -1;
    std::uint16_t Eingewechselt = 0;
    std::uint16_t Ausgewechselt = 0;
    std::uint16_t Einsaetze = 0;
    std::uint16_t Durchgespielt = 0;
    std::uint16_t Jokertore = 0;
};

/// The gate of one match. In the league the spectators are those without a season ticket.
struct SEinnahmeEintrag {
    ITeam* Gegner = nullptr;
    int ZuschauerKategorie2Und4 = 0;
    int ZuschauerKategorie3Und5 = 0;
    int ZuschauerKategorie6 = 0;
    int Zuschauer = 0;
    int Dauerkarten = 0;
    int Einnahmen = 0;
    CDatum Datum;
    SpielTyp Art = SpielTyp::Liga;
};

struct SEinsatzserie {
    ISpieler* Spieler = nullptr;
    std::uint16_t Aktuell = 0;
    std::uint16_t Laengste = 0;
};

/// A team's running season.
class IStatistikTeamSaison {
public:
    struct STransferEintrag {
        ISpieler* Spieler = nullptr;
        IVerein* Verein = nullptr; ///< The other club, if any.
        float Staerke = 0;
    };
    struct STransferListen {
        std::vector<STransferEintrag> Zugaenge;
        std::vector<STransferEintrag> Abgaenge;
    };

    /// The squad by league grades, the best first.
    virtual void GetNotenliste(std::vector<SNotenEintrag>& liste) const = 0;
    /// Results and fixtures by competition.
    virtual void GetSpielplan(std::vector<SWettbewerbsGruppe<SSpielplanEintrag>>& gruppen) const = 0;
    /// Adds the results of the six months up to the date.
    virtual void GetBilanz(const CDatum& datum, SBilanz& bilanz) const = 0;
    /// The team's league scorers.
    virtual void GetTorjaeger(std::vector<IStatistikLigaSaison::STorjaeger>& liste) const = 0;
    /// When its league goals fell; untouched before the first.
    virtual void GetTorverteilung(IStatistikLigaSaison::STorverteilung& verteilung) const = 0;
    /// League appearances per player, the substitutes first.
    virtual void GetEinsatzliste(std::vector<SEinsatzEintrag>& liste) const = 0;
    /// Adds the league appearances, by player ID.
    virtual void ZaehleEinsaetze(std::map<int, SEinsatzEintrag>& einsaetze) const = 0;
    /// Adds the competitive matches in the team's own stadium.
    virtual void GetHeimspiele(std::vector<SWettbewerbsGruppe<ISpielbericht*>>& gruppen) const = 0;
    /// Adds the gate of each match and returns the total.
    virtual int GetZuschauereinnahmen(std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>>& gruppen) const = 0;
    /// The injuries, and the league matches missed through them, which it also returns.
    virtual int GetVerletzungen(int& anzahl, int& ausfaelle) const = 0;
    /// The number of injuries.
    virtual int GetAnzahlVerletzungen() const = 0;
    /// One of them; false when there is none.
    virtual bool GetVerletzung(int index, SVerletzungEintrag& eintrag) const = 0;
    /// Continues the players' runs of league appearances.
    virtual void GetEinsatzserien(std::vector<SEinsatzserie>& serien) const = 0;
    /// Appends the season's arrivals and departures, the strongest first.
    virtual void GetTransfers(STransferListen& listen, int maximum) const = 0;
    /// A goalkeeper's outstanding saves in competitive matches.
    virtual int GetParaden(int spielerId) const = 0;
    /// A player's average grade in them, or -1.
    virtual int GetNotenschnitt(int spielerId) const = 0;
    /// His assists in them.
    virtual int GetVorlagen(int spielerId) const = 0;
    /// His goals in them.
    virtual int GetTore(int spielerId) const = 0;

protected:
    ~IStatistikTeamSaison() = default;
};
