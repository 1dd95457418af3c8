#pragma once

#include "cups/Pokal.h"

// The league cups and the supercup switch themselves off when their country lacks the leagues they need.

/// England: the four divisions, with the first joining in two steps. Only the semi-finals have two legs.
class CEnglandLigaPokal final : public CPokal {
public:
    CEnglandLigaPokal() : CPokal(PokalTyp::EnglandLigaPokal) {}

    /// Whether England has the four divisions that the cup draws from.
    bool PruefeLigastruktur() const;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
    void HoleSpitzenteams(Teams& teams) const;
    void HoleRestlicheErstligisten(Teams& teams) const;

    std::map<int, int> m_mapErstligaRangliste;
};

/// France: 24 teams from below the first division, which joins in the second round.
class CFrankreichLigaPokal final : public CPokal {
public:
    CFrankreichLigaPokal() : CPokal(PokalTyp::FrankreichLigaPokal) {}

    /// Whether France has its two divisions and at least eight teams below them.
    bool PruefeLigastruktur() const;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void Starten() override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void ErmittleTeilnehmer(Teams& teams) const;
    void HoleErstligisten(Teams& teams) const;

    // Part of the record, but never filled.
    std::map<int, int> m_mapReserviert1;
    std::map<int, int> m_mapReserviert2;
};

/// Germany: six top clubs in one week of July, on neutral grounds.
class CDeutschlandLigaPokal final : public CPokal {
public:
    CDeutschlandLigaPokal() : CPokal(PokalTyp::DeutschlandLigaPokal) {}

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    bool SindTeamsMoeglich() const override;
    void Starten() override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    void ErgaenzeTeilnehmer(Teams& teams) override;
    void WaehleSpielort(SPaarung& paarung) const override;
    void HoleGesetzteTeams(Teams& teams) const;
    static bool HoleLigaUndPokal(CLiga*& liga, CPokal*& pokal);

    std::map<int, int> m_mapTabelle;
};

/// England: the champion against the cup winner.
class CCommunityShield final : public CPokal {
public:
    CCommunityShield() : CPokal(PokalTyp::CommunityShield) {}

    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;

private:
    static bool HoleLigaUndPokal(CLiga*& liga, CPokal*& pokal);
};
