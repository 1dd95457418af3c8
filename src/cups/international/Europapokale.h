#pragma once

#include "cups/Pokal.h"
#include "spielkern/LigaDaten.h"

/// Eight groups of four, then two-legged rounds up to a single final.
class CChampionsLeague final : public CPokal {
public:
    CChampionsLeague() : CPokal(PokalTyp::ChampionsLeague) {}

    /// The club on a final place of a country: by its qualification list (unless a league is given), else by its
    /// league table or, without leagues, by its club ranking.
    static CTeam* GetTeamAufPlatz(CLand* land, CLiga* liga, int platz);
    /// Eight groups without compatriots, headed by the best two clubs of the four best countries.
    static void LoseGruppen(Teams teams, Gruppen& gruppen);
    /// Pairs the two lists, avoiding compatriots; the clubs of the second play the first leg at home.
    static void LoseAchtelfinale(const Teams& sieger, const Teams& zweite, Paarungen& paarungen);

    /// The clubs that pass to the UEFA Cup.
    const std::vector<int>& GetDritte() const { return m_aiDritte; }
    /// Whether the club plays on that day: on the group days, as one of the drawn group teams.
    bool IstTeilnehmerAm(CTeam* team, const CDatum& datum) const;

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Vorbereiten() override;
    void Starten() override;
    void ResetSaison() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;
    /// At the ground of one of the group stage's clubs.
    bool SpieltFinaleAmFinalort() const override { return true; }

private:
    static Teams SammleTeilnehmer();
    void SetzeRundenDaten();
    void ZahleStartpraemie();
    void SammleGruppenbonus(const Spiele& spiele);
    void BeendeGruppenphase();
    void BeendeFinale(const CSpielbericht* finale);
    /// Builds the group teams again after a load, as the season had set them.
    void StelleGruppenteamsWiederHer();

    std::vector<int> m_aiDritte;
    std::map<int, int> m_mapGruppenbonus;
    std::vector<int> m_aiGruppenteams;
};

/// Three two-legged rounds. The last winners enter the Champions League, the last losers the UEFA Cup.
class CCLQuali final : public CPokal {
public:
    CCLQuali() : CPokal(PokalTyp::CLQuali) {}

    /// Appends up to `anzahl` clubs that hold that entry, from the best-ranked country down.
    static void SammleTeams(PlatzierungsArt klasse, Teams& teams, int anzahl);

    /// The last round's winners, who enter the Champions League.
    const std::vector<int>& GetQualifizierte() const { return m_aiCLQualifiziert; }
    /// The last round's losers, who enter the UEFA Cup.
    const std::vector<int>& GetAusgeschiedene() const { return m_aiAusgeschieden; }
    /// Whether the club plays on that day, including the clubs that only join in that round.
    bool IstTeilnehmerAm(const CDatum& datum, CTeam* team) const;

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Vorbereiten() override;
    void Starten() override;
    void ResetSaison() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void SetzeRundenDaten();

    std::vector<int> m_aiCLQualifiziert;
    std::vector<int> m_aiAusgeschieden;
};

/// A first round of 80, eight groups of five, then the last 32 with the Champions League's thirds.
class CUEFACup final : public CPokal {
public:
    CUEFACup() : CPokal(PokalTyp::UEFACup) {}

    void Vorbereiten() override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;
    /// At an entrant's ground.
    bool SpieltFinaleAmFinalort() const override { return true; }

private:
    static Teams HoleTeilnehmer();
    void SetzeRundenDaten();
    void StarteGruppenphase(const Spiele& spiele);
    void LoseSechzehntelfinale(Teams& teams);
};

/// Two two-legged rounds in summer, whose last winners enter the UEFA Cup.
class CUEFAQuali final : public CPokal {
public:
    CUEFAQuali() : CPokal(PokalTyp::UEFAQuali) {}

    /// The last round's winners, who enter the UEFA Cup.
    const std::vector<int>& GetSieger() const { return m_aiSieger; }

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Vorbereiten() override;
    void Starten() override;
    void ResetSaison() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void SetzeRundenDaten();

    std::vector<int> m_aiSieger;
};

/// The Intertoto cup: five two-legged rounds in summer, whose three last winners enter the UEFA Cup.
class CUICup final : public CPokal {
public:
    CUICup() : CPokal(PokalTyp::UICup) {}

    /// The last round's winners, who enter the UEFA Cup.
    const std::vector<int>& GetSieger() const { return m_aiSieger; }

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Vorbereiten() override;
    void Starten() override;
    void ResetSaison() override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void SetzeRundenDaten();

    std::vector<int> m_aiSieger;
};
