#pragma once

#include "spielkern/IStatistikTeamSaison.h"
#include "statistics/StatistikManager.h"

class CStatistikLigaSaison;
class CTeam;

/// Ticket prices of the block categories 4, 2, 5, 3 and 6.
using SEintrittspreise = std::array<std::uint8_t, 5>;

/// A team's season. Most of it is worked out from the matches when asked for.
class CStatistikTeamSaison final : public CStatistik, public IStatistikTeamSaison {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::TeamSaison;

    void GetNotenliste(std::vector<SNotenEintrag>& liste) const override;
    void GetSpielplan(std::vector<SWettbewerbsGruppe<SSpielplanEintrag>>& gruppen) const override;
    void GetBilanz(const CDatum& datum, SBilanz& bilanz) const override;
    void GetTorjaeger(std::vector<IStatistikLigaSaison::STorjaeger>& liste) const override;
    void GetTorverteilung(IStatistikLigaSaison::STorverteilung& verteilung) const override;
    void GetEinsatzliste(std::vector<SEinsatzEintrag>& liste) const override;
    void ZaehleEinsaetze(std::map<int, SEinsatzEintrag>& einsaetze) const override;
    void GetHeimspiele(std::vector<SWettbewerbsGruppe<ISpielbericht*>>& gruppen) const override;
    int GetZuschauereinnahmen(std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>>& gruppen) const override;
    int GetVerletzungen(int& anzahl, int& ausfaelle) const override;
    int GetAnzahlVerletzungen() const override { return static_cast<int>(m_Verletzungen.size()); }
    bool GetVerletzung(int index, SVerletzungEintrag& eintrag) const override;
    void GetEinsatzserien(std::vector<SEinsatzserie>& serien) const override;
    void GetTransfers(STransferListen& listen, int maximum) const override;
    int GetParaden(int spielerId) const override;
    int GetNotenschnitt(int spielerId) const override;
    int GetVorlagen(int spielerId) const override;
    int GetTore(int spielerId) const override;

    void NeueSaison() override;
    /// Notes an injury of a player of the team, of that injury type; the player's code passes no flag.
    void AddVerletzung(int spielerId, int typ, std::uint8_t merker = 0);
    /// After a league match: counts the injured who were already out, and notes a human club's ticket prices.
    void NachLigaspiel();

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    CTeam* GetTeam() const;
    CStatistikLigaSaison* GetLigaStatistik() const;
    std::vector<CSpielbericht*> Spiele(bool nurGespielte = true) const;
    std::vector<CSpielbericht*> Pflichtspiele() const;
    std::vector<CSpielbericht*> Ligaspiele() const;
    int GetHeimstadionId() const;
    void ZaehleVerletzungsausfaelle(const CTeam& team);
    SEintrittspreise GetPreise(const CSpielbericht& spiel) const;

    int m_iVerletzungsausfaelle = 0;
    std::vector<SVerletzungEintrag> m_Verletzungen;
    /// By the day of each league match; kept only for a human manager's club.
    std::map<int, SEintrittspreise> m_Eintrittspreise;
};

SPIELKERN_KONKRET(IStatistikTeamSaison, CStatistikTeamSaison);
