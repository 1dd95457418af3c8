#pragma once

#include "cups/Pokal.h"
#include "spielkern/KaderTyp.h"

#include <array>

/// A venue of a tournament.
struct SSpielort {
    bool bKO = false;
    /// The group, or the knock-out round.
    std::int32_t iRunde = 0;
    std::int32_t iSpiel = 0;
    std::int32_t iStadionId = -1;
};

/// The finals of a national-team tournament, played in one host country.
class CMeisterschaft : public CPokal {
public:
    /// The host of the coming finals.
    LaenderTyp GetGastgeber() const { return m_eGastgeber; }
    /// The kind of national team that plays it.
    KaderTyp GetNationalteamTyp() const { return m_iNationalteamTyp; }
    /// The start of the running edition; after the final, of the next.
    CDatum GetPhaseninfo() const { return m_lStartdatum; }
    /// The day after the final; cleared until the dates have been built.
    CDatum GetEnddatum() const { return m_lEnddatum; }
    /// The start of the edition after the one that `GetPhaseninfo` names.
    CDatum GetNaechsterStart() const;
    /// The stadium of each match, once the venues have been given out.
    const std::vector<SSpielort>& GetSpielorte() const { return m_astSpielorte; }

    void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const override;
    int GetTurnierkennzahl1() const override { return Zahl(m_iNationalteamTyp); }
    int GetTurnierkennzahl2() const override { return m_iTitelverteidiger; }
    int GetTurnierkennzahl3() const override { return m_iVizemeister; }

    using CPokal::ErstelleTermine;
    /// Appends the dates of the coming edition and sets its end date.
    virtual void ErstelleTermine(Termine& termine) = 0;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void ResetSaison() override;
    void RundeBeendet(const Spiele& spiele) override;

protected:
    CMeisterschaft(KaderTyp kaderTyp, PokalTyp typ, int gruppen, LaenderTyp gastgeber);

    /// The first holder: the country that the world names, else the usual one.
    void SetzeErstenTitelverteidiger(LaenderTyp genannt, LaenderTyp sonst);
    CTeam* GetNationalteam(LaenderTyp land) const;
    /// Dates as days after the Monday of week 1, or of the starting week.
    void ErstelleTermineImJahr(Termine& termine, std::initializer_list<int> tage);
    void ErstelleTermineAbStart(Termine& termine, std::initializer_list<int> tage);

    /// Schedules the groups that have been formed.
    void RichteGruppenphaseEin();
    /// Starts an edition whose first round has been drawn.
    void Eroeffne(int runden);
    /// Draws the first knock-out round from the group tables.
    virtual void BeendeGruppenphase() = 0;
    /// The first round that is played without groups.
    virtual int GetErsteKoRunde() const { return 1; }
    /// The winner of each group meets the runner-up of its neighbour.
    void PaareUeberKreuz();
    /// The first `direkt` of each group and the `beste` best on the next place are paired at random.
    void LoseAusGruppen(int direkt, int beste);
    LaenderTyp WaehleGastgeber();
    void VergebeSpielorte();
    void SpielorteGruppe();
    void SpielorteKO();

    LaenderTyp m_eGastgeber;
    CDatum m_lStartdatum;
    CDatum m_lEnddatum;
    int m_iVizemeister = -1;
    /// The tournaments keep their own holder; the base's stays unset.
    int m_iTitelverteidiger = -1;
    KaderTyp m_iNationalteamTyp;
    bool m_bSpielorteVergeben = false;
    std::vector<SSpielort> m_astSpielorte;
    std::uint8_t m_u8AnzahlGruppen;
    std::array<LaenderTyp, 4> m_aeLetzteGastgeber{};

private:
    template <class Archiv>
    void EigeneFelder(Archiv& a);

    /// Appends the tie, unless it would pair a team with itself.
    void Paare(int heimId, int gastId);
    void PaareSieger(const Spiele& spiele);
    void BeendeFinale(const CSpielbericht* finale);
    void TurnierBeenden();
    void PlaneBerufungen();
    void SetzeSpielort(const SPaarung& paarung, bool ko, int runde, int spiel);
};

/// 32 teams. The senior teams play eight groups; the juniors a preliminary round and six groups.
class CWeltmeisterschaft final : public CMeisterschaft {
public:
    explicit CWeltmeisterschaft(KaderTyp typ);

    /// The World Cup of that kind of team; null when the world has none.
    static CWeltmeisterschaft* GetWeltmeisterschaft(KaderTyp typ);

    void ErstelleTermine(Termine& termine) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    bool HatVorrunde() const { return m_iNationalteamTyp == KaderTyp::U21; }
    int GetErsteKoRunde() const override { return HatVorrunde() ? 2 : 1; }
    void BeendeGruppenphase() override;
    Teams SammleTeilnehmer() const;
    int GetErsatzteam(Kontinent kontinent, const std::vector<int>& qualifizierte) const;
    void StarteVorrunde();
    void GetGesetzteTeams(Teams& teams) const;

    std::vector<int> m_aiSetzliste;
};

/// The senior teams play four groups; the eight junior teams start with the quarter-finals.
class CEuropameisterschaft final : public CMeisterschaft {
public:
    explicit CEuropameisterschaft(KaderTyp typ);

    /// The European championship of that kind of team; null when the world has none.
    static CEuropameisterschaft* GetEuropameisterschaft(KaderTyp typ);

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;

private:
    int GetErsteKoRunde() const override { return m_u8AnzahlGruppen > 0 ? 1 : 0; }
    void BeendeGruppenphase() override { PaareUeberKreuz(); }
};

/// The world champion, the next World Cup's host and one team of each continent.
class CConfederationscup final : public CMeisterschaft {
public:
    CConfederationscup();

    void ErstelleTermine(Termine& termine) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;

private:
    void BeendeGruppenphase() override { PaareUeberKreuz(); }
    void SetzeGruppen();

    /// Part of the record, but never filled.
    std::vector<int> m_aiSetzliste;
};

/// A continental championship outside Europe.
class CKontinentalmeisterschaft : public CMeisterschaft {
protected:
    CKontinentalmeisterschaft(PokalTyp typ, int gruppen, LaenderTyp gastgeber)
        : CMeisterschaft(KaderTyp::Nationalteam, typ, gruppen, gastgeber) {}

    /// The host, the holder and the qualified teams.
    Teams SammleTeilnehmer(PokalTyp qualifikation) const;
    Teams LadeEin(std::initializer_list<LaenderTyp> laender) const;
    void StarteMit(const Teams& teams, int runden);
};

class CAsiencup final : public CKontinentalmeisterschaft {
public:
    CAsiencup();

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;

private:
    void BeendeGruppenphase() override { LoseAusGruppen(2, 2); }
};

class CAfricanCupOfNations final : public CKontinentalmeisterschaft {
public:
    CAfricanCupOfNations();

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;

private:
    void BeendeGruppenphase() override { PaareUeberKreuz(); }
};

class CCopaAmerica final : public CKontinentalmeisterschaft {
public:
    CCopaAmerica();

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;

private:
    void BeendeGruppenphase() override { LoseAusGruppen(1, 1); }
};

class CGoldCup final : public CKontinentalmeisterschaft {
public:
    CGoldCup();

    void ErstelleTermine(Termine& termine) override;
    void Starten() override;

private:
    void BeendeGruppenphase() override;
};
