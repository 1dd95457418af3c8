#pragma once

#include "spielkern/IStatistikUserSaison.h"
#include "statistics/StatistikManager.h"

/// A human manager's season.
class CStatistikUserSaison final : public CStatistik, public IStatistikUserSaison {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::UserSaison;

    void GetSaisonstartStand(SUserStand& stand) const override { stand = m_Saisonstart; }
    int GetAktuellerStand(SUserStand& stand) const override;
    void GetVeraenderung(SUserStand& stand) const override;
    void GetStandVerlauf(std::vector<SUserStand>& verlauf) const override { verlauf = m_StandVerlauf; }
    void GetFinanzVerlauf(std::vector<SFinanzMonat>& verlauf) const override { verlauf = m_FinanzVerlauf; }
    void GetKartenSuender(std::vector<SKartenSuender>& suender) const override;
    void GetSperreEintraege(std::vector<SSperreEintrag>& eintraege) const override { eintraege = m_SperreEintraege; }
    void GetTabellenVerlauf(std::vector<STabellenplatz>& verlauf) const override { verlauf = m_TabellenVerlauf; }

    void NeueSaison() override;
    void SaisonAbschluss() override;
    /// Notes the standing after a gap of more than a week, ends the training camp's week, and, at a month's turn,
    /// the books.
    void Wochenwechsel();
    /// Notes the totals of the club's books.
    void Monatswechsel();
    /// The league place after a matchday.
    void AddTabellenplatz(int spieltag, int platz);
    /// Adds matches of suspension to the player's count.
    void AddSperre(int spielerId, int anzahl);
    /// A suspension with its opponent, offence, card and day.
    void AddSperreEintrag(int spielerId, int gegnerId, int grund, int kartenart, const CDatum& datum);
    /// Notes that this week's training came from a camp, and whether the camp has ended.
    void SetTrainingslager(bool imLager, bool beendet);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    void ErmittleStand(SUserStand& stand) const;

    std::vector<STabellenplatz> m_TabellenVerlauf;
    std::vector<SUserStand> m_StandVerlauf;
    SUserStand m_Saisonstart;
    bool m_bImLager = false;
    bool m_bLagerBeendet = false;
    std::vector<SFinanzMonat> m_FinanzVerlauf;
    std::vector<SSperreZaehler> m_SperreZaehler;
    std::vector<SSperreEintrag> m_SperreEintraege;
};

SPIELKERN_KONKRET(IStatistikUserSaison, CStatistikUserSaison);
