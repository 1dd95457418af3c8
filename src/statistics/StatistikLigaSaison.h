#pragma once

#include "spielkern/IStatistikLigaSaison.h"
#include "statistics/StatistikManager.h"

class CAngestellte;
class CTeam;

/// A league's season. Its rankings are worked out from the matches when asked for.
class CStatistikLigaSaison final : public CStatistik, public IStatistikLigaSaison {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::LigaSaison;

    void GetEigentore(std::vector<SEigentore>& liste) const override;
    void GetJokertore(std::vector<SJokertore>& liste) const override;
    void GetGehalteneElfmeter(std::vector<SGehalteneElfmeter>& liste) const override;
    void GetElfmeterschuetzen(std::vector<SElfmeterschuetze>& liste) const override;
    void GetFairnessTabelle(std::vector<SFairness>& liste) const override;
    void GetKartenSpieler(std::vector<SKarten>& liste) const override;
    void GetTorchancenSpieler(std::vector<STorchancen>& liste) const override;
    void GetZuschauerRekorde(SZuschauerRekorde& listen) const override;
    void GetScorerliste(std::vector<SScorer>& liste, bool alle) const override;
    void GetBallbesitz(std::vector<STeamwert>& liste) const override;
    void GetTorwartSerien(std::vector<SSpielerwert>& liste) const override;
    void GetTorjaeger(std::vector<STorjaeger>& liste, int teamId) const override;
    void GetVorlagen(std::vector<SSpielerwert>& liste) const override;
    void GetWechsel(SWechsel& listen) const override;
    void GetZuNullSpiele(std::vector<STeamwert>& liste) const override;
    void GetChancenverwertung(std::vector<SChancenverwertung>& liste) const override;
    void GetZuschauerStatistik(SZuschauerStatistik& listen) const override;
    bool GetElfDesSpieltags(int index, SElfDesSpieltags& elf) const override;
    int GetAnzahlElfDesSpieltags() const override { return static_cast<int>(m_Elfen.size()); }
    int GetAnzahlNominierungen(int spielerId) const override;
    void GetTrainerwechsel(std::vector<STrainerwechsel>& wechsel) const override { wechsel = m_Trainerwechsel; }
    void GetTorverteilung(std::vector<STorverteilung>& liste, int teamId) const override;
    void GetVerletzungen(std::vector<SVerletzungen>& liste) const override;
    void GetKadervergleich(std::vector<SKadervergleich>& liste) const override;
    void GetTopElf(std::vector<int>& spielerIds) const override;
    void GetWackelkandidaten(std::vector<SWackelkandidat>& liste) const override;
    void GetSchiedsrichter(SSchiedsrichterListen& listen) const override;

    /// The best-rated 1-4-4-2 of the matches, with at most three players of a team. Ties are drawn by lot.
    static void BildeElfDesSpieltags(SElfDesSpieltags& elf, const std::vector<ISpielbericht*>& spiele);

    void NeueSaison() override;
    /// After a matchday, before the league's counter moves on.
    void AddElfDesSpieltags();
    /// Notes the dismissal of the coach of a team of the league, with the matchday, the team's place and the coach's
    /// competence and age as they are now. The coach may be null.
    void AddTrainerwechsel(CAngestellte* trainer, const CTeam* team);
    /// The elevens of this season's matchdays, the first matchday first.
    const std::vector<SElfDesSpieltags>& Elfen() const { return m_Elfen; }

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    /// The played matches of the league, or of one of its teams.
    std::vector<CSpielbericht*> Spiele(int teamId = -1) const;
    std::vector<CTeam*> Teams() const;
    std::vector<SHeimzuschauer> Heimzuschauer() const;
    static int GetStartTorwart(const CSpielbericht& spiel, int seite);

    std::vector<SElfDesSpieltags> m_Elfen;
    std::vector<STrainerwechsel> m_Trainerwechsel;
};

SPIELKERN_KONKRET(IStatistikLigaSaison, CStatistikLigaSaison);
