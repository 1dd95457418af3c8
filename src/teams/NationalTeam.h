#pragma once

#include <array>
#include <optional>
#include <vector>

#include "spielkern/LaenderTyp.h"
#include "teams/Bestenfolge.h"
#include "teams/Team.h"

class CStadion;
class CStatistikSpielerEwig;

/// A country's senior or under-21 team. Its squad is nominated afresh before each call-up.
class CNationalTeam final : public CTeam {
public:
    CNationalTeam(const CLand* land, KaderTyp typ);
    CNationalTeam(NSpielkern_dll::LaenderTyp land, KaderTyp typ);
    explicit CNationalTeam(CSpielstand* spielstand);

    /// Creates and registers a country's team (Nationalteam, U21).
    static CNationalTeam* Erzeuge(const CLand* land, KaderTyp typ);
    /// Appends the national teams of one kind on a continent.
    static void SammleNationalteams(std::vector<CNationalTeam*>& teams, Kontinent kontinent, KaderTyp typ);

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool leeren) override;
    CLand* GetLand() const override { return Finde<CLand>(m_iLandId); }
    int GetLandId() const override { return m_iLandId; }

    NSpielkern_dll::LaenderTyp GetLaenderTyp() const;
    NominierungTyp GetNominierung() const { return m_eNominierung; }
    /// The stadium of the next home match, or -1.
    int GetStadionId() const { return m_iStadionId; }
    void SetStadionId(int id) { Setze(m_iStadionId, id); }

    /// Picks 22 players, and makes some up where the country has too few.
    void NominiereKader(NominierungTyp anlass);
    /// Of the right age and country, not suspended, absent, injured, called up elsewhere or about to be deleted.
    bool IstNominierbar(const CSpieler* spieler) const;
    /// His strength, and a little for each match he has played for this team.
    int BewerteKandidat(CSpieler* spieler) const;
    /// What BewerteKandidat can give him at most, found without his next match; nothing where only the rating
    /// tells. `statistik` is his all-time statistic where the caller has found it already.
    std::optional<int> BewerteKandidatHoechstens(CSpieler* spieler,
                                                 const CStatistikSpielerEwig* statistik = nullptr) const;
    /// The squad leaves its clubs.
    void BerufeKaderEin();
    /// Ends the call-ups, and the absence of every player of the country who was with this team.
    void EntlasseSpieler();
    /// Ends the absence of the players whom the team has called up.
    void LoescheAbstellungen();
    /// Counts a call-up for every player of the squad.
    void ZaehleEinberufungen();
    /// Releases the players; the older ones retire from the national team.
    void TurnierBeendet();
    /// Chooses the stadium of a home match, so that the big ones take turns.
    int WaehleStadion();

private:
    /// A part's candidates by their ratings, best first, those of equal rating in the candidates' order and then in
    /// the order the made-up ones were made.
    using Rangfolge = TBestenfolge<CSpieler*>;

    void PruefeTeamTyp();
    void ErgaenzeKandidaten(Rangfolge& folge, MannschaftsteilTyp teil);
    Rangfolge GetBesteKandidaten(MannschaftsteilTyp teil);
    void NominiereMannschaftsteil(MannschaftsteilTyp teil);
    void NimmSpielerAuf(CSpieler* spieler);
    void EntferneBelegtesStadion(std::vector<CStadion*>& stadien) const;
    /// Whether the country's national team or its U21 team plays in the stadium.
    bool IstBelegt(const CStadion& stadion) const;
    std::vector<CStadion*> StadienDesLandes() const;
    bool HatTurnierGewonnen() const;

    std::int32_t m_iLandId = -1;
    NominierungTyp m_eNominierung = NominierungTyp::Keine;
    /// The country's players who may be called up, by team part, in the country's order; empty outside
    /// NominiereKader.
    std::array<std::vector<CSpieler*>, kAnzahlMannschaftsteile> m_avpKandidaten;
    std::int32_t m_iStadionId = -1;
    std::vector<int> m_viEinberufene;
};
