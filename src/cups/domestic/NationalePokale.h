#pragma once

#include "cups/Pokal.h"

/// A national cup with rules of its own. It needs its country's usual league pyramid, and turns into the generic
/// national cup for good when it does not find it.
class CEigenerPokal : public CPokal {
public:
    void Starten() final;
    void RundeBeendet(const Spiele& spiele) override;
    /// Whether the country has the leagues and teams that the cup's own rules need.
    virtual bool PruefeLigastruktur() const = 0;
    /// Its own premiums while it plays by its own rules. Once it runs as the generic national cup it pays by its
    /// country's table, and says so, as it does after a load, which reads it back as that cup.
    int GetRundenpraemieNachLand(int runde) const final;

protected:
    using CPokal::CPokal;

    /// The premium for winning a round under the cup's own rules.
    virtual int GetEigeneRundenpraemie(int runde) const = 0;

    /// Chooses the field, pays it, draws the first round and sets dates and premiums.
    virtual void RichteEin() = 0;
};

/// Germany: 64 teams, with the amateurs at home.
class CDFBPokal final : public CEigenerPokal {
public:
    CDFBPokal() : CEigenerPokal(PokalTyp::DFBPokal) {}

    bool PruefeLigastruktur() const override;

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void LoseAus(Teams& teams) override;
    void LoseProfisGegenAmateure(const Teams& teams);
    bool IstProfiteam(CTeam* team) const;
    void ErmittleTeilnehmer(bool ersteSaison, Teams& teams) const;
    static void FuelleAusRegionalligen(Teams& teams, CLiga* a, CLiga* b);
};

/// One of the 21 German regional cups, whose winners enter the next national cup.
class CDtlLandespokal final : public CPokal {
public:
    explicit CDtlLandespokal(int landesverband) : CPokal(PokalTyp::DtlLandespokal), m_iLandesverband(landesverband) {}

    /// The regional association, counted from 1.
    int GetLandesverband() const { return m_iLandesverband; }
    /// Whether the association has the eight teams that a draw needs.
    bool HatGenugTeilnehmer() const;

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    Teams GetKandidaten() const;
    void ErmittleTeilnehmer(Teams& teams) const;

    int m_iLandesverband;
};

/// England: level ties are replayed until the semi-finals; the two top divisions join in the third round.
class CFACup final : public CEigenerPokal {
public:
    CFACup() : CEigenerPokal(PokalTyp::FACup) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool PruefeLigastruktur() const override;
    bool IstEntscheidungsspiel() const override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
    void HoleSpaeteinsteiger(Teams& teams) const;
    void ErstelleWiederholungsspiele(const Spiele& spiele);
    void HoleEntschiedeneSpiele(Spiele& spiele) const;

    /// The matches of this round that need no replay.
    std::vector<int> m_vEntschiedeneSpiele;
};

/// France: played after the new year; the best eight join for the last sixteen.
class CFrankreichPokal final : public CEigenerPokal {
public:
    CFrankreichPokal() : CEigenerPokal(PokalTyp::FrankreichPokal) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool PruefeLigastruktur() const override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
    void ErgaenzeRunde3(Teams& teams) const;

    std::map<int, int> m_mapRanglistenTeams;
};

/// Italy: eight groups, then a fixed two-legged bracket that the best sixteen join in two steps.
class CItalienPokal final : public CEigenerPokal {
public:
    CItalienPokal() : CEigenerPokal(PokalTyp::ItalienPokal) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool PruefeLigastruktur() const override;
    bool SindTeamsMoeglich() const override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void LoseAus(Teams& teams) override;
    void ErstelleSetzliste();
    void ErstelleGruppen();
    void BeendeGruppenphase(Teams& sieger);

    std::vector<int> m_vSetzliste;
};

/// Spain: 64 teams, two legs from the last sixteen to the semi-finals.
class CCopaDelRey final : public CEigenerPokal {
public:
    CCopaDelRey() : CEigenerPokal(PokalTyp::CopaDelRey) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool PruefeLigastruktur() const override;
    bool SindTeamsMoeglich() const override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void LoseAus(Teams& teams) override;
    void HoleTeilnehmer(Teams& teams) const;

    std::map<int, int> m_mapErsteLiga;
    std::map<int, int> m_mapZweiteLiga;
};

/// Austria: the regional associations send 64 amateur teams; the leagues join in the second and fourth round.
class CMemphisCup final : public CEigenerPokal {
public:
    CMemphisCup() : CEigenerPokal(PokalTyp::MemphisCup) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool PruefeLigastruktur() const override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
    void ErgaenzeRunde2(Teams& teams) const;
    void ErgaenzeRunde4(Teams& teams) const;
    /// After a load: the fields of the first rounds from the cup's saved entries, knock-outs and current field.
    void StelleFelderWiederHer();

    std::map<int, int> m_mapRanglistenTeams;
    // The fields as they were drawn; not saved, rebuilt on load.
    std::vector<int> m_vTeilnehmerRunde1;
    std::vector<int> m_vTeilnehmerRunde2;
    std::vector<int> m_vTeilnehmerRunde3;
};

/// Switzerland: 64 teams; the early draws keep the big clubs apart.
class CSchweizPokal final : public CEigenerPokal {
public:
    CSchweizPokal() : CEigenerPokal(PokalTyp::SchweizPokal) {}

    bool PruefeLigastruktur() const override;

private:
    int GetEigeneRundenpraemie(int runde) const override;
    void RichteEin() override;
    void LoseAus(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
};
