#pragma once

#include "cups/Pokal.h"
#include "spielkern/KaderTyp.h"

/// The qualifying competition of a national-team tournament.
class CQualifikation : public CPokal {
public:
    /// -1 when the country or its team does not exist.
    static int GetNationalteamId(LaenderTyp land, KaderTyp typ);
    /// Appends the continent's strongest teams.
    static void SammleNationalteams(Teams& teams, KaderTyp typ, Kontinent kontinent, int hoechstens, int ohne1 = -1,
                                    int ohne2 = -1);
    /// Deals the teams out by strength, one to each group in turn.
    static void VerteileAufGruppen(Teams teams, Gruppen& gruppen, int anzahl);

    /// Valid until the first round of the next edition is over.
    const std::vector<int>& GetQualifizierte() const { return m_aiQualifiziert; }
    /// The number of teams in `GetQualifizierte`.
    int GetAnzahlQualifizierte() const { return static_cast<int>(m_aiQualifiziert.size()); }

    /// The kind of national team that plays it.
    virtual KaderTyp GetNationalteamTyp() const { return KaderTyp::Nationalteam; }

    using CPokal::ErstelleTermine;
    /// Appends the dates of the coming edition.
    virtual void ErstelleTermine(Termine& termine) = 0;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void RundeBeendet(const Spiele& spiele) override;

protected:
    explicit CQualifikation(PokalTyp typ);

    void VerwirfLetzteAustragung();
    /// Schedules the groups that have been formed, at most `spieltage` matchdays a leg and no more than the largest
    /// group's round robin has; returns how many it planned.
    int RichteGruppenphaseEin(int runden, int spieltage, bool hinUndRueckspiel);
    bool IstGruppenphaseVorbei() const { return m_u8AktuelleRunde == 1 && !m_bGruppenphase && !m_bRueckspiel; }
    void QualifiziereGruppenplaetze(int anzahl);
    void QualifiziereSieger(const Spiele& spiele);
    /// The best teams on that place of their groups qualify; the others go into play-offs.
    void QualifiziereBeste(int platz, int anzahl);
    std::vector<int> SammleGruppenplatz(int platz);
    void LoseEntscheidungsspiele(const std::vector<int>& teamIds);
    void PlaneBerufungenKO();
    void PlaneBerufungenGruppe(int spieltage, int ersterTermin, bool vergangeneZaehlen);
    /// Plays, at once, every matchday that lies before the start.
    void SpieleVerpassteSpieltage();

    std::vector<int> m_aiQualifiziert;

private:
    void PlaneBerufungen(const Paarungen& paarungen, const CDatum& vorabend);
};

/// The World Cup qualification of one continent.
class CWMQuali final : public CQualifikation {
public:
    CWMQuali(Kontinent kontinent, KaderTyp typ);

    /// The qualification of that continent and kind of team; null when the world has none.
    static CWMQuali* GetWMQuali(Kontinent kontinent, KaderTyp typ);

    /// The continent that plays it.
    Kontinent GetKontinent() const { return m_iKontinent; }
    KaderTyp GetNationalteamTyp() const override { return m_iNationalteamTyp; }
    /// The team for the intercontinental play-off, and Oceania's runner-up.
    int GetRelegationsTeam() const { return m_iRelegationsTeam; }
    int GetRelegationsTeam2() const { return m_iRelegationsTeam2; }

    void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const override;
    void ErstelleTermine(Termine& termine) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    Teams SammleTeilnehmer(LaenderTyp gastgeber) const;
    void AusloseEuropa(Teams teams, LaenderTyp gastgeber);
    void RundeBeendetEuropa(const Spiele& spiele);
    void RundeBeendetAsien(const Spiele& spiele);
    void RundeBeendetNordamerika();
    void LeereGruppen();

    Kontinent m_iKontinent;
    KaderTyp m_iNationalteamTyp;
    int m_iRelegationsTeam = -1;
    int m_iRelegationsTeam2 = -1;
};

/// The two-legged play-off between two continents for one World Cup place.
class CWMQualiRelegation final : public CQualifikation {
public:
    CWMQualiRelegation(KaderTyp typ, Kontinent erster, Kontinent zweiter);

    /// The play-off between the two continents, in either order; null when the world has none.
    static CWMQualiRelegation* GetRelegation(KaderTyp typ, Kontinent a, Kontinent b);

    /// The team that takes the place when the play-off has no winner.
    int GetErsatzTeam() const;
    KaderTyp GetNationalteamTyp() const override { return m_iNationalteamTyp; }

    void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const override;
    void ErstelleTermine(Termine& termine) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    bool Verbindet(Kontinent a, Kontinent b) const;
    int GetTeamAus(Kontinent kontinent) const;

    Kontinent m_iKontinent1;
    Kontinent m_iKontinent2;
    KaderTyp m_iNationalteamTyp;
};

/// Ten groups and a play-off.
class CEuroQuali final : public CQualifikation {
public:
    explicit CEuroQuali(KaderTyp typ) : CQualifikation(PokalTyp::EuroQuali), m_iNationalteamTyp(typ) {}

    /// The European qualification of that kind of team; null when the world has none.
    static CEuroQuali* GetEuroQuali(KaderTyp typ);
    KaderTyp GetNationalteamTyp() const override { return m_iNationalteamTyp; }

    void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const override;
    void ErstelleTermine(Termine& termine) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    KaderTyp m_iNationalteamTyp;
};

/// One group stage, from which winners and runners-up join the host and the holder in the finals.
class CKontinentalQuali : public CQualifikation {
public:
    void RundeBeendet(const Spiele& spiele) override;

protected:
    using CQualifikation::CQualifikation;

    static Teams SammleKandidaten(PokalTyp endrunde, Kontinent kontinent, int hoechstens);
    void StarteGruppen(const Teams& teams, int gruppen, int spieltage, bool hinUndRueckspiel);
};

class CAsienQuali final : public CKontinentalQuali {
public:
    CAsienQuali() : CKontinentalQuali(PokalTyp::AsienQuali) {}

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;
};

class CAfrikaQuali final : public CKontinentalQuali {
public:
    CAfrikaQuali() : CKontinentalQuali(PokalTyp::AfrikaQuali) {}

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;
};
