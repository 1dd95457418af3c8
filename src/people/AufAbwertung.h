#pragma once

#include "foundation/Gleitzahl.h"
#include "spielkern/signale/KaderSignale.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class CSpieler;
class CTeam;
class CZornaPacket;

/// The re-grading, twice a season: the players with most reasons to lose strength go down, and as many others rise
/// as have fallen, so that the world's spread of strength stays as it is.
class CAufAbwertung final {
public:
    /// Player ID to the reasons found for him.
    using Meldungen = std::map<std::int32_t, std::vector<std::int32_t>>;

    /// One whole run: scores every player of the first and second teams and of none, re-grades the bands, records
    /// each player's strength in his history and reports the reasons to the human managers.
    void Ausfuehren();

    /// The strength band: the even numbers 0 to 40.
    static int GetStaerkeStufe(const CSpieler& spieler);
    /// The factor of a strength for a talent: the cap over the strength above the cap, up to 1.5 far below it.
    static SGleitzahl GetTalentfaktor(float staerke, int talent);
    /// Points times the talent factor, truncated.
    static int Talentpunkte(float staerke, int talent, int punkte);
    /// Lowers the strength by `schritt` tenths. A player who joined less than 22 weeks ago is left alone.
    static void WerteSpielerAb(CSpieler& spieler, int schritt);
    /// Raises the strength by `schritt` tenths, under the same rule.
    static void WerteSpielerAuf(CSpieler& spieler, int schritt);

    // The scores. Each returns its points and notes its reason for the manager of the team, which may be null.
    static int AbwertungLiganiveau(const CSpieler& spieler, const CTeam* team);
    int AbwertungSpielpraxis(const CSpieler& spieler, const CTeam* team);
    int AbwertungAlter(const CSpieler& spieler, const CTeam* team);
    int AbwertungSaisonziel(const CSpieler& spieler, const CTeam* team);
    int AbwertungNoten(const CSpieler& spieler, const CTeam* team);
    int AbwertungNationalitaet(const CSpieler& spieler, const CTeam* team);
    static int AufwertungSpielpraxis(const CSpieler& spieler, const CTeam* team);
    int AufwertungSaisonziel(const CSpieler& spieler, const CTeam* team);
    int AufwertungJugend(const CSpieler& spieler, const CTeam* team);
    int AufwertungNoten(const CSpieler& spieler, const CTeam* team);
    int AufwertungAuszeichnung(const CSpieler& spieler, const CTeam* team);

private:
    /// A player in the run. No player is deleted while it lasts.
    struct SBewertung {
        CSpieler* spieler = nullptr;
        /// His ID, which breaks ties in the sorts without a read of the player.
        int spielerId = -1;
        int landesstufe = 0;
        std::uint16_t abwertungspunkte = 0;
        std::uint16_t aufwertungspunkte = 0;
    };
    using Gruppe = std::vector<SBewertung*>;

    static bool VergleicheAbwertung(const SBewertung* a, const SBewertung* b);
    static bool VergleicheAufwertung(const SBewertung* a, const SBewertung* b);
    static float GetLigaOberwert(const CTeam& team);
    static int GetLiganiveauStufe(const CSpieler& spieler, const CTeam* team);
    static SGleitzahl GetTalentfaktor(const CSpieler& spieler);
    /// Changes one skill by a point, drawn from the list of his main position; true when his position strengths
    /// were rebuilt from his skills as they now stand.
    static bool AendereFaehigkeitFuerPosition(CSpieler& spieler, bool ungerade, bool abwaerts);
    /// Changes the skill drawn from the list by a point, within 1 to 15; an empty list changes nothing. True when
    /// the change rebuilt his position strengths.
    static bool AendereZufallsfaehigkeit(CSpieler& spieler, const std::vector<int>& liste, bool abwaerts);
    static void PruefeAusnahmestaerkeAuf(CSpieler& spieler, double ziel, int& schritt);
    static void ErhoeheAusnahmestaerke(CSpieler& spieler);
    static void Melde(std::map<std::int32_t, Meldungen>& meldungen, const CSpieler& spieler, const CTeam* team,
                      Wertungsgrund grund);

    SBewertung Bewerte(CSpieler& spieler, const CTeam* team);
    void Abwertungsdurchlauf();
    void WerteGruppeAb(Gruppe gruppe, bool spitzengruppe);
    void Aufwertungsdurchlauf();
    void SendeBerichte();

    /// Every scored player of the run; the band lists point into it.
    std::vector<SBewertung> m_vBewertungen;
    std::map<int, Gruppe> m_mapSpielerNachStufe;
    std::map<std::int32_t, Meldungen> m_mapAbwertungsmeldungen; ///< By user ID.
    std::map<std::int32_t, Meldungen> m_mapAufwertungsmeldungen;
    /// How many more players the down pass has moved into a band than out of it.
    std::map<int, int> m_mapStufenzugang;
    /// What a team's season comes to for the season-goal scores: the goal it reached and whether it met its goals in
    /// the national and the international cup.
    struct STeamziele {
        int erreicht;
        bool nationalerPokal;
        bool internationalerPokal;
    };
    STeamziele TeamzieleVon(const CTeam& team);
    /// Kept by team ID while every player is rated, as rating changes no team, table or competition; an answer whose
    /// working out drew a random number is worked out again each time.
    bool m_bTeamzieleMerken = false;
    std::unordered_map<int, STeamziele> m_mapTeamziele;
    /// The down pass's moves from band to band in their order, applied to the band lists when the pass ends.
    struct SWechsel {
        SBewertung* bewertung;
        int vorher;
        int nachher;
    };
    std::vector<SWechsel> m_vWechsel;
};

/// The one re-grading object of the process.
CAufAbwertung* GetAufAbwertung();

/// Appends the number of entries and, for each, its key, its length and its elements.
void PushIntVectorMap(CZornaPacket& paket, const CAufAbwertung::Meldungen& listen);
