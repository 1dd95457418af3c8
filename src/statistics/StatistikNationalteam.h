/*
 * Keeps a national team's matches, balances and four record results, and hands them out through
 * the interface. Matches come in through the static SpielAuswerten, which is given only the report
 * and no team, while friendlies are entered ahead of time by AddLaenderspiel. Saving and loading
 * are private overrides, so they are reached through the base class.
 */
#pragma once

#include "spielkern/IStatistikNationalteam.h"
#include "statistics/StatistikManager.h"

/// A national team's history.
class CStatistikNationalteam final : public CStatistik, public IStatistikNationalteam {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::Nationalteam;

    CStatistikNationalteam();

    // The list is assigned over the caller's, so whatever that held is replaced, and later matches
    // do not show up in it until it is asked for again.
    void GetLaenderspiele(std::vector<SLaenderspiel>& spiele) const override { spiele = m_Laenderspiele; }
    void GetBilanzen(std::vector<SLaenderspielBilanz>& bilanzen) const override { bilanzen = m_Bilanzen; }
    void GetHoechsterHeimsieg(SLaenderspielRekord& rekord) const override { rekord = m_Heimsieg; }
    void GetHoechsteHeimniederlage(SLaenderspielRekord& rekord) const override { rekord = m_Heimniederlage; }
    void GetHoechsterAuswaertssieg(SLaenderspielRekord& rekord) const override { rekord = m_Auswaertssieg; }
    void GetHoechsteAuswaertsniederlage(SLaenderspielRekord& rekord) const override { rekord = m_Auswaertsniederlage; }

    /// Books the match for each side that is a national team.
    static void SpielAuswerten(const CSpielbericht* spiel);
    /// Enters a friendly, whose result is filled in once it has been played.
    void AddLaenderspiel(int team1Id, int team2Id, const CDatum& datum);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    // Gives a reference, so that what the caller changes lands in the stored balance and not in a
    // copy.
    SLaenderspielBilanz& FindeBilanz(int gegnerId);
    void TrageErgebnisEin(const CSpielbericht& spiel);
    void AktualisiereBilanz(const CSpielbericht& spiel, int seite);

    std::vector<SLaenderspiel> m_Laenderspiele;
    std::vector<SLaenderspielBilanz> m_Bilanzen;
    SLaenderspielRekord m_Heimsieg;
    SLaenderspielRekord m_Heimniederlage;
    SLaenderspielRekord m_Auswaertssieg;
    SLaenderspielRekord m_Auswaertsniederlage;
};

SPIELKERN_KONKRET(IStatistikNationalteam, CStatistikNationalteam);
