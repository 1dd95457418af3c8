#pragma once

#include "cups/Pokal.h"

/// The two-legged promotion and relegation play-off that a league sets up at the end of its season.
class CLigaRelegation final : public CPokal {
public:
    CLigaRelegation() : CPokal(PokalTyp::LigaRelegation) {}

    static CLigaRelegation* FindeRelegation(int id) { return Finde<CLigaRelegation>(id); }
    /// `gut`: the team plays for promotion, not to stay up.
    static void SendeRelegationsMail(CTeam* team, bool gut);

    /// Draws the ties and starts. The play-off must be registered.
    void Einrichten(CLiga& liga, const std::vector<CDatum>& termine);
    /// Each pair of rows is one tie.
    CTabelle* GetTabelle() const;
    int GetTabellenId() const { return m_iTabellenId; }

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void RundeBeendet(const Spiele& spiele) override;

private:
    void SetzePaarungen(CLiga& liga);
    void SetzePaarung(CTeam* heim, bool heimGut, CTeam* gast);

    int m_iTabellenId = -1;
};
