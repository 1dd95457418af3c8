#pragma once

#include "spielkern/IStatistikLand.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikPokal.h"

class CLiga;

/// A country's history.
class CStatistikLand final : public CStatistik, public IStatistikLand {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::Land;

    void GetPokale(std::vector<int>& pokalIds) const override;
    IStatistikPokalendspiele* GetEndspiele(int wettbewerbId) override;
    IStatistikPokal* GetPokalStatistik() override;
    void GetQualifikanten(std::vector<SQualifikant>& qualifikanten) const override;
    void GetTrainerDesJahres(std::vector<STrainerDesJahres>& trainer) const override { trainer = TrainerDesJahres; }
    void GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const override;
    void GetTransfers(std::vector<SLandTransfer>& transfers) const override { transfers = Transfers; }

    /// Records the final of a domestic cup.
    static void SpielAuswertenLand(const CSpielbericht* spiel);

    void SaisonAbschluss() override;
    /// At the end of the league's season.
    void BucheQualifikanten(CLiga* liga);
    /// The coach of the year with his votes, out of the top league's number of teams.
    void AddTrainerDesJahres(int trainerId, std::uint8_t stimmen, std::uint8_t ligaTeams);
    /// Keeps the country's 25 dearest transfers, dearest first; a free transfer is not kept.
    void AddLandTransfer(std::uint32_t abloese, int spielerId, int alterTeamId, int neuerTeamId, const CDatum& datum);
    /// After a matchday of one of the country's own cups: its group places and rounds.
    void SpieltagFortschreibenLand(int wettbewerbId, const std::vector<ISpielbericht*>& spiele);

    /// The course of the country's own cups this season.
    CStatistikPokal PokalStatistik{this};

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    std::map<int, CStatistikPokalendspiele> Endspiele;
    std::vector<SQualifikant> Qualifikanten;
    std::vector<STrainerDesJahres> TrainerDesJahres;
    std::vector<SLandTransfer> Transfers;
};

SPIELKERN_KONKRET(IStatistikLand, CStatistikLand);
