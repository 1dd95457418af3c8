#pragma once

#include "match/System.h"
#include "spielkern/IAufstellung.h"

class CSpieler;

/// A team's line-up. Every change to the eleven or the bench marks the team as changed.
class CAufstellung final : public IAufstellung {
public:
    CAufstellung();

    int GetAnzahlErsatzspieler(MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner) const override;
    int GetIndex(int spielerId) const override;
    int GetSpieler(int platz) const override { return platz >= 0 && platz < kElf ? m_aiStartelf[platz] : -1; }
    void GetErsatzspielerListe(std::vector<int>& ids, MannschaftsteilTyp teil) const override;
    void GetErsatzspielerIds(std::vector<int>& ids) const override;
    bool IstAufBank(int spielerId) const override { return GetErsatzIndex(spielerId) != -1; }
    int GetErsatzIndex(int spielerId) const override;
    bool IstInStartelf(int spielerId) const override { return GetIndex(spielerId) != -1; }
    IPosition* GetPosition(int platz) override;
    ISystem* GetSystem() override;
    int GetErsatzspieler(int platz) const override { return platz >= 0 && platz < kBankplaetze ? m_aiBank[platz] : -1; }
    void GetStartelfSpieler(std::vector<ISpieler*>& spieler) const override;
    void GetBankSpieler(std::vector<ISpieler*>& spieler) const override;
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool zuruecksetzen) override;

    /// The team marked as changed when the line-up changes.
    void SetTeamId(int teamId) { m_iTeamId = teamId; }
    /// The formation the eleven stand in.
    CSystem& System() { return m_System; }
    const CSystem& System() const { return m_System; }
    /// The player IDs of the eleven and of the bench by place, -1 for an empty place.
    const std::array<int, kElf>& Startelf() const { return m_aiStartelf; }
    const std::array<int, kBankplaetze>& Bank() const { return m_aiBank; }
    /// The players of the eleven and of the bench, in the order of their places.
    std::vector<CSpieler*> StartelfSpieler() const;
    std::vector<CSpieler*> BankSpieler() const;
    /// Null for a player outside the eleven.
    CPosition* GetPositionVonSpieler(int spielerId);
    const CPosition* GetPositionVonSpieler(int spielerId) const;

    /// Puts a player (or -1) on a place of the eleven; a place outside 0 to 10 is ignored.
    void SetSpieler(int platz, int spielerId);
    /// Empties the place of that player in the eleven, if he has one (every place, should a record hold him twice).
    void RemoveSpieler(int spielerId);
    /// Puts a player (or -1) on a bench place; a place outside the bench is ignored.
    void SetErsatzspieler(int platz, int spielerId);
    /// Empties the bench place of that player, if he has one.
    void RemoveErsatzspieler(int spielerId);
    /// Empties every place of the eleven, or of the bench.
    void LeereStartelf();
    void LeereBank();
    /// Brings a player on, on that place or, for -1, on that of the player who leaves. A team part other than
    /// `Keiner` becomes that of the place.
    void Austauschen(int platz, int rausId, int reinId, MannschaftsteilTyp teil);
    /// The first substitute of that team part, else a random field player, else anybody; -1 from an empty bench.
    int WaehleErsatzspieler(MannschaftsteilTyp teil) const;

private:
    enum class Feld {
        Startelf,
        Bank
    };

    void Geaendert(Feld feld);
    void MarkiereTeam() const;
    /// Whether every place names its player by his ID or nobody: the front end and the match look each up by what the
    /// place holds, and a small number would be taken for whoever stands at that place among the players.
    bool NenntPerId() const;

    CSystem m_System;
    int m_iTeamId = 0;
    std::array<int, kElf> m_aiStartelf;
    std::array<int, kBankplaetze> m_aiBank;
    std::uint32_t m_uiAenderungen = 0;
};

SPIELKERN_KONKRET(IAufstellung, CAufstellung);
