#pragma once

#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/LigaDaten.h"

#include <utility>

struct STabellenzeileEwig {
    std::int16_t Punkte = 0;
    std::int16_t Spiele = 0;
    std::int16_t Tore = 0;
    std::int16_t Gegentore = 0;
    std::int16_t Siege = 0;
    std::int16_t Unentschieden = 0;
    std::int16_t Niederlagen = 0;
};

/// A league's history. A season goes by the year in which it began.
class IStatistikLigaEwig {
public:
    struct SZeile : STabellenzeileEwig {
        ITeam* Team = nullptr;
    };
    struct STrainerverschleiss {
        ITeam* Team = nullptr;
        ITrainer* Trainer = nullptr;
        int Wechsel = 0;
    };
    struct STabellenfuehrung {
        ITeam* Team = nullptr;
        int Spieltage = 0;
        int Titel = 0;
    };

    /// The number of finished seasons, but at least 1.
    virtual int GetAnzahlSaisons() const = 0;
    /// The year of a finished season; beyond them, that of the running one.
    virtual int GetSaisonJahr(int index) const = 0;
    /// The most nominated players of a season, the running one included.
    virtual bool GetElfDerSaison(int saison, SElfDesSpieltags& elf) const = 0;
    /// The all-time table by points or by points per match, 50 rows at most.
    virtual void GetEwigeTabelle(bool nachPunkten, std::vector<SZeile>& tabelle) const = 0;
    /// Each season's year with its changes of coach.
    virtual void GetTrainerwechselProSaison(std::vector<std::pair<int, int>>& wechsel) const = 0;
    /// The league's teams that ever changed their coach.
    virtual void GetTrainerwechselProTeam(std::vector<STrainerverschleiss>& wechsel) const = 0;
    /// Every team that ever led the table.
    virtual void GetTabellenfuehrungen(std::vector<STabellenfuehrung>& fuehrungen) const = 0;
    /// A final table, or null.
    virtual const std::vector<SHistorischeZeile>* GetHistorischeTabelle(int saison, TabellenArt art) const = 0;

protected:
    ~IStatistikLigaEwig() = default;
};
