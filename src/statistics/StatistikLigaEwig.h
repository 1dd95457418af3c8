#pragma once

#include "spielkern/IStatistikLigaEwig.h"
#include "statistics/StatistikManager.h"

#include <utility>
#include <vector>

class CLiga;
class CTabelleHistorisch;
class CTeam;

/// A league's history.
class CStatistikLigaEwig final : public CStatistik, public IStatistikLigaEwig {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::LigaEwig;

    CStatistikLigaEwig();
    ~CStatistikLigaEwig() override;

    int GetAnzahlSaisons() const override;
    int GetSaisonJahr(int index) const override;
    bool GetElfDerSaison(int saison, SElfDesSpieltags& elf) const override;
    /// The seasons of which GetElfDerSaison gives an eleven, in ascending order: those kept and the running one.
    std::vector<int> GetSaisonsMitElf() const;
    void GetEwigeTabelle(bool nachPunkten, std::vector<SZeile>& tabelle) const override;
    void GetTrainerwechselProSaison(std::vector<std::pair<int, int>>& wechsel) const override;
    void GetTrainerwechselProTeam(std::vector<STrainerverschleiss>& wechsel) const override;
    void GetTabellenfuehrungen(std::vector<STabellenfuehrung>& fuehrungen) const override;
    const std::vector<SHistorischeZeile>* GetHistorischeTabelle(int saison, TabellenArt art) const override;
    /// The team at the top of that season's final table; -1 where the league kept no final table, or an empty one.
    int GetErsterImEndstand(int saison) const;
    /// Changes whenever the final tables or the number of seasons kept change. It is taken from a count over every
    /// league's history, so that no other history, even one made later in the same place, ever had the same value.
    std::uint64_t GetStand() const { return m_u64Stand; }

    /// After a matchday, before the league's counter moves on.
    void NachSpieltag();
    /// Counts a change of coach for this league and for the team's club.
    void ZaehleTrainerwechsel(const CTeam* team);
    /// Keeps the eleven and the final table of the season that is ending.
    void ArchiviereSaison(int saison);
    /// The season's eleven: in each team part the players most often in the eleven of the matchday.
    void BildeElfDerSaison(SElfDesSpieltags& elf) const;
    /// Keeps a copy of the league's table under that season.
    void SpeichereTabelle(int saison);
    /// Adds what a team achieved before the game began.
    void AddTabellenwerte(int teamId, int spiele, int punkte, int tore, int gegentore);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    struct SFuehrung {
        int Titel = 0;
        int Spieltage = 0;

        template <class Archiv>
        void Felder(Archiv& a) {
            a(Titel, Spieltage);
        }
    };

    void AddSpieltagTabelle(CLiga& liga);
    void ZaehleTabellenfuehrung(CLiga& liga);
    /// Writes m_vErsteImEndstand from the tables.
    void MerkeErste();

    std::map<int, SElfDesSpieltags> m_ElfenDerSaison;
    std::map<int, std::unique_ptr<CTabelleHistorisch>> m_Tabellen;
    /// Each season's first team of its final table, in the order of the seasons, written wherever m_Tabellen is:
    /// every team's financial class asks for the last four seasons' every week, and each table lies apart in memory.
    std::vector<std::pair<int, int>> m_vErsteImEndstand;
    static inline std::uint64_t s_u64LetzterStand = 0;
    std::uint64_t m_u64Stand = ++s_u64LetzterStand;
    std::map<int, STabellenzeileEwig> m_EwigeTabelle;
    std::map<int, int> m_Trainerwechsel;
    std::map<int, SFuehrung> m_Fuehrungen;
};

SPIELKERN_KONKRET(IStatistikLigaEwig, CStatistikLigaEwig);
