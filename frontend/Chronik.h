#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ILogik;
class ISpielbericht;

struct STabellenzeile {
    int teamId = -1;
    std::string team;
    bool reserve = false; ///< A club's second team, which cannot go up to its first team's level.
    int spiele = 0;
    int punkte = 0;
    int tore = 0;
    int gegentore = 0;
};

/// A league's season: the figures of the matches of its main stage and its final table.
struct SLigaSaison {
    int ligaId = -1;
    std::string land;
    int stufe = 0;
    std::string name;
    int spiele = 0;
    int tore = 0;
    int heimsiege = 0;
    int unentschieden = 0;
    int auswaertssiege = 0;
    int gelbeKarten = 0;
    std::int64_t zuschauer = 0; ///< The sum over its matches.
    double mittlereStaerke = 0;
    bool zweiteRunde = false; ///< A second stage follows the main stage, whose table it starts again.
    int aufstiegsplaetze = 0;
    int abstiegsplaetze = 0;
    std::vector<STabellenzeile> tabelle;
    /// The table of group A of a second stage, which decides the title; empty without one.
    std::vector<STabellenzeile> meistergruppe;
};

struct SPokalSaison {
    int typ = 0;
    std::string name;
    int spiele = 0;
    bool finale = false; ///< Whether its last round is a final, which has a winner.
    std::string sieger;
};

struct SLigaTorschuetze {
    std::string name;
    std::string team;
    std::string liga;
    int tore = 0;
};

struct STransfer {
    std::string spieler;
    std::string von;
    std::string nach;
    std::int64_t abloese = 0;
};

/// What does not resolve in the world; every count should be 0.
struct SPruefung {
    int ligaTeamsOhneTeam = 0;   ///< League places whose team cannot be found.
    int vereineOhnePersonal = 0; ///< Clubs without coach, manager or president.
    int kaderOhneSpieler = 0;    ///< Squad places whose player cannot be found, or who belongs to another squad.
    int spielerOhneVertrag = 0;  ///< Team players without a contract, or squad players whose contract cannot be found.
    int spielerInZweiKadern = 0; ///< Players in more than one club squad.
    int leereLigakader = 0;      ///< League teams without a player.
    /// Competitions that started and whose last date lies more than a week back, but that have not finished.
    int unbeendeteWettbewerbe = 0;
};

struct SSaison {
    int jahr = 0;
    double sekunden = 0;
    int spiele = 0;
    int gewertet = 0; ///< Matches awarded instead of played.
    int transfers = 0;
    int spieler = 0;
    int ausgeschiedene = 0; ///< Players who left the game, kept while a statistic shows them.
    double mittlereStaerke = 0;
    SPruefung pruefung;
    std::vector<std::string> unbeendeteWettbewerbe; ///< Their names and types.
    std::vector<SLigaSaison> ligen;
    std::vector<SPokalSaison> pokale;
    std::vector<SLigaTorschuetze> torschuetzen;
    std::vector<STransfer> teuersteTransfers;
};

/// Follows a running world and keeps what each season brought. It only reads, so that watching never changes
/// the run.
class CChronik {
public:
    explicit CChronik(ILogik& logik) : m_Logik(logik) {}
    /// After a load: the match records of the savegame, whose IDs lie anywhere above the first.
    void UebernimmSpielstand();

    /// Looks at the matches that were computed since the last call; call once a game hour.
    void Beobachte();
    /// Reads the season's transfers; the last reading before the season's end starts the list again counts, and a
    /// reading takes all that earlier ones would have. Call every hour of the season's last day, and before a
    /// season that has not ended is closed.
    void FolgeTransfers();
    /// Takes the tables and players as they stand.
    void HalteFest();
    /// Closes the season that has just ended.
    void SchliesseSaison(int jahr, double sekunden);

    const std::vector<SSaison>& Saisons() const { return m_Saisons; }

private:
    struct SLigaZaehler {
        int spiele = 0;
        int tore = 0;
        int heimsiege = 0;
        int unentschieden = 0;
        int auswaertssiege = 0;
        int gelbeKarten = 0;
        std::int64_t zuschauer = 0;
        bool zweiteRunde = false; ///< A match of a second stage was computed.
    };
    struct SPokalZaehler {
        int spiele = 0;
        bool beendet = false; ///< A match of its last round was computed.
        int siegerId = -1;    ///< The team that won the last match of its final.
        /// The pairs of teams that met in its last round: a qualifying round that ends it has many ties and no
        /// single winner, whatever its last round is called.
        std::set<std::pair<int, int>> letztePaare;
    };

    struct STransferStand {
        int transfers = 0;
        std::vector<std::array<std::int64_t, 4>> teuerste; ///< Player, old team, new team, fee.
        std::size_t gelesen = 0;
        std::array<std::int64_t, 4> erster{};
        std::array<std::int64_t, 4> letzter{}; ///< The last move read.
        bool abgeschlossen = false;            ///< The season's end has started the list again.
    };

    void Zaehle(ISpielbericht& bericht);
    void PruefeVerweise();
    void PruefeWettbewerbe();

    ILogik& m_Logik;
    std::int32_t m_iNaechsteId = 1000000000;
    std::set<std::int32_t> m_Offen; ///< Records that exist but are not computed yet.
    int m_iSpiele = 0;
    int m_iGewertet = 0;
    std::map<int, SLigaZaehler> m_Ligen;
    std::map<int, SPokalZaehler> m_Pokale;
    std::map<int, std::map<int, int>> m_Tore; ///< By league, by player: the goals.
    STransferStand m_Transfers;
    SSaison m_Stand;
    std::vector<SSaison> m_Saisons;
};
