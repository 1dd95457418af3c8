#pragma once

#include "spielkern/Datum.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/SpielerReferenz.h"

#include <array>
#include <cstdint>
#include <vector>

struct STransfer {
    CSpielerReferenz Spieler;
    int NeuerTeamId = -1;
    int AlterTeamId = -1;
    std::uint8_t Staerke = 0;
    std::uint8_t Mannschaftsteil = 0;
    CDatum Datum;
    std::uint32_t Abloese = 0;
};

struct SElfmeterBilanz {
    CSpielerReferenz Spieler;
    std::uint16_t Herausgeholt = 0;
    std::uint16_t Verursacht = 0;
};

/// A player's goals, starting from his career figures.
struct STorBilanz {
    CSpielerReferenz Spieler;
    std::uint16_t LigaEinsaetze = 0; ///< As they stood when he first scored for the manager.
    std::uint16_t LigaTore = 0;
    std::uint16_t EuropapokalTore = 0;
    std::uint16_t PokalTore = 0;
    std::uint16_t LaenderspielTore = 0;
};

/// A player's appearances, starting from his career figures.
struct SEinsatzBilanz {
    CSpielerReferenz Spieler;
    std::uint16_t LigaEinsaetze = 0;
    std::uint16_t LigaTore = 0;
    std::uint16_t PokalEinsaetze = 0;
    std::uint16_t EuropapokalEinsaetze = 0;
    std::uint16_t Laenderspiele = 0;
};

struct SFreundschaftsspiel {
    bool Heim = false;
    int GegnerId = -1;
    std::uint8_t Tore = 0;
    std::uint8_t Gegentore = 0;
    std::uint32_t Zuschauer = 0;
    CDatum Datum;
};

/// The first team's running league series.
struct SSerien {
    struct SErgebnisse {
        std::uint16_t Siege = 0;
        std::uint16_t Niederlagen = 0;
        std::uint16_t OhneSieg = 0;
        std::uint16_t OhneNiederlage = 0;
    };
    struct SLetztesMal {
        std::uint16_t SpieleSeither = 0;
        CDatum Datum;
        int GegnerId = -1;
        std::uint8_t Tore = 0;
        std::uint8_t Gegentore = 0;
    };

    SErgebnisse Gesamt;
    SErgebnisse Heim;
    SErgebnisse Auswaerts;
    std::uint16_t MinutenOhneGegentor = 0;
    std::uint16_t MinutenOhneTor = 0;
    std::uint16_t SpieleMitDreiToren = 0;
    std::uint16_t SpieleMitDreiGegentoren = 0;
    SLetztesMal LetzterSieg;
    SLetztesMal LetzteNiederlage;
};

/// A player's streak: its length in matches, minutes or penalties, and the last match that extended it.
struct SSerienEintrag {
    CSpielerReferenz Spieler;
    CDatum Datum;
    std::uint16_t Wert = 0;
};

inline constexpr int kAnzahlSerienarten = 12;

struct SDauerkarten {
    struct SKategorie {
        std::uint16_t Preis = 0;
        std::uint32_t Einnahmen = 0;
        std::uint8_t Anteil = 0; ///< Of last season's spectators, in per cent.
    };

    std::uint32_t Verkauft = 0;
    std::uint32_t VerkauftVorsaison = 0;
    std::array<SKategorie, 5> Kategorien{}; ///< Block categories 4, 2, 5, 3 and 6.
};

struct SEhemaligerSpieler {
    int SpielerId = -1;
    int TeamId = -1;
    std::uint16_t Jahr = 0;
    std::uint32_t Abloese = 0;
    std::uint16_t Einsaetze = 0;
    std::uint16_t Tore = 0;
};

struct SNationalspieler {
    int SpielerId = -1;
    KaderTyp Kader{};
    std::uint16_t Laenderspiele = 0;
    std::uint16_t Nachwuchslaenderspiele = 0;
};

/// A human manager's time at his present club.
class IStatistikUserEwig {
public:
    struct SFreundschaftsspielBilanz {
        std::uint16_t Spiele = 0;
        std::uint16_t Tore = 0;
        std::uint16_t Gegentore = 0;
        std::uint32_t Zuschauer = 0;
        std::uint32_t Zuschauerschnitt = 0;
    };

    /// Appends the newest transfers until the list holds 50.
    virtual void GetTransfers(std::vector<STransfer>& transfers) const = 0;
    /// Appends the players who left the club.
    virtual void GetEhemaligeSpieler(std::vector<SEhemaligerSpieler>& spieler) const = 0;
    /// The scorers, by league goals.
    virtual void GetTorBilanz(std::vector<STorBilanz>& bilanz) const = 0;
    /// The friendlies in the order played.
    virtual void GetFreundschaftsspiele(std::vector<SFreundschaftsspiel>& spiele) const = 0;
    /// Their totals.
    virtual void GetFreundschaftsspielBilanz(SFreundschaftsspielBilanz& bilanz) const = 0;
    /// The longest streaks, in this order: scoring, yellow cards, a forward's minutes without a goal, brought on,
    /// taken off, wins, penalties scored, missed, saved and conceded, top scorer, minutes without conceding.
    virtual void GetRekordSerien(std::array<SSerienEintrag, kAnzahlSerienarten>& rekorde) const = 0;
    /// The last sale of season tickets.
    virtual void GetDauerkarten(SDauerkarten& dauerkarten) const = 0;
    /// The players, by appearances.
    virtual void GetEinsatzBilanz(std::vector<SEinsatzBilanz>& bilanz) const = 0;
    /// Appends the club's internationals and sorts by caps.
    virtual void GetNationalspieler(std::vector<SNationalspieler>& spieler) const = 0;
    /// The running league series.
    virtual void GetSerien(SSerien& serien) const = 0;
    /// Penalties won and caused per player.
    virtual void GetElfmeterBilanz(std::vector<SElfmeterBilanz>& bilanz) const = 0;
    /// This season's spectators at home league matches.
    virtual std::uint32_t GetLigaZuschauerSaison() const = 0;
    /// Last season's.
    virtual std::uint32_t GetLigaZuschauerVorsaison() const = 0;
    /// This season's spectators at all home matches.
    virtual std::uint32_t GetZuschauerSaison() const = 0;
    /// This season's home matches.
    virtual std::uint8_t GetHeimspieleSaison() const = 0;

protected:
    ~IStatistikUserEwig() = default;
};
