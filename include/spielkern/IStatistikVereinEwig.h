#pragma once

#include "spielkern/SpielerReferenz.h"

#include <array>
#include <cstdint>
#include <vector>

/// A club's results against one opponent.
struct SGegnerBilanz {
    int GegnerId = -1;
    std::uint16_t Siege = 0;
    std::uint16_t Unentschieden = 0;
    std::uint16_t Niederlagen = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Gegentore = 0;
};

enum class HistorienArt : std::int32_t {
    Meisterschaft = 1,
    NationalerPokal = 2,
    InternationalerPokal = 3,
    Aufstieg = 4,
    Abstieg = 5,
};

struct SHistorienEintrag {
    int WettbewerbId = -1;
    std::uint16_t Saison = 0;
    HistorienArt Art = HistorienArt::Meisterschaft;
};

/// A final league position, counted from 0.
struct SPlatzierung {
    int LigaId = -1;
    std::uint8_t Platz = 0;
};

/// The index of each of a club's title counters.
enum class TitelKategorie {
    Keine = -1,
    Meisterschaft,
    Pokal,
    Ligapokal,
    Weltpokal,
    UEFACup,
    Landesmeisterpokal,
    Supercup
};

using TitelZaehler = std::array<std::uint16_t, 7>;

/// A club's records. Opponents are team IDs, seasons the years in which they began.
struct SVereinRekorde {
    struct SErgebnis {
        int GegnerId = -1;
        std::uint8_t Tore = 0;
        std::uint8_t Gegentore = 0;
        std::uint16_t Saison = 0;
    };
    struct SKulisse {
        int GegnerId = -1;
        std::uint32_t Zuschauer = 0;
        std::uint16_t Saison = 0;
    };
    struct SSaisonwert {
        std::uint16_t Wert = 0;
        std::uint16_t Saison = 0;
    };
    struct SSerie {
        std::uint16_t Spiele = 0;
        std::uint16_t Minuten = 0;
    };
    struct SAbloese {
        CSpielerReferenz Spieler;
        int Abloese = 0;
    };

    SErgebnis HoechsterHeimsieg;
    SErgebnis HoechsteHeimniederlage;
    SErgebnis HoechsterAuswaertssieg;
    SErgebnis HoechsteAuswaertsniederlage;
    SErgebnis MeisteTore; ///< Has no season.
    SKulisse MeisteZuschauer;
    SKulisse WenigsteZuschauer; ///< Has no season; 0 spectators means none yet.
    std::uint32_t BesterZuschauerschnitt = 0;
    std::uint16_t SaisonDesZuschauerschnitts = 0;
    SSaisonwert Siegesserie;
    SSaisonwert Niederlagenserie;
    SSaisonwert MeistePunkte;
    SSaisonwert WenigstePunkte{65535, 0};
    SSerie OhneGegentor;
    SSerie OhneTor;
    SSaisonwert Platzverweise;
    std::uint16_t UngeschlagenPunkte = 0;
    std::uint16_t UngeschlagenSpiele = 0;
    SAbloese Rekordeinkauf;
    SAbloese Rekordverkauf;
};

/// A club's history over all seasons.
class IStatistikVereinEwig {
public:
    /// Opponents with three or more wins against the club, and more than it has; the worst first.
    virtual void GetAngstgegner(std::vector<SGegnerBilanz>& gegner) const = 0;
    /// The same the other way round.
    virtual void GetLieblingsgegner(std::vector<SGegnerBilanz>& gegner) const = 0;
    /// The results against one team.
    virtual void GetBilanz(int gegnerId, int& siege, int& unentschieden, int& niederlagen) const = 0;
    /// A copy of the records.
    virtual void GetRekorde(SVereinRekorde& rekorde) const = 0;
    /// Appends the entries of one kind and one competition (-1: any).
    virtual void GetHistorieEintraege(HistorienArt art, int wettbewerbId,
                                      std::vector<SHistorienEintrag>& eintraege) const = 0;
    /// All titles, promotions and relegations since the game began.
    virtual void GetHistorie(std::vector<SHistorienEintrag>& eintraege) const = 0;
    /// Titles of one kind in one competition (-1: any), those from before the game included.
    virtual int GetAnzahlTitel(HistorienArt art, int wettbewerbId) const = 0;
    /// The final league position of every season.
    virtual void GetPlatzierungen(std::vector<SPlatzierung>& platzierungen) const = 0;
    /// This season's home spectators.
    virtual std::uint32_t GetZuschauerSumme() const = 0;
    /// This season's home matches.
    virtual std::uint8_t GetAnzahlHeimspiele() const = 0;
    /// The titles won, by `TitelKategorie`.
    virtual TitelZaehler& GetTitelZaehler() = 0;

protected:
    ~IStatistikVereinEwig() = default;
};
