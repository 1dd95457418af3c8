#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CLand;
class CLiga;
class CTeam;

/// A move that is decided after the last matchday and carried out at the season end. -1 is no league.
struct AufAbstiegsWechsel {
    std::int32_t iTeamId = -1;
    std::int32_t iNeueLigaId = -1;
    std::int32_t iAlteLigaId = -1;
    bool bAufstieg = false;
};

/// Promotion and relegation between all leagues of one country.
class CAufAbstieg final {
public:
    /// Decides the moves and appends them; no team changes its league yet.
    void Berechne(CLand* land, std::vector<AufAbstiegsWechsel>& wechsel);
    /// Carries the moves out, then evens out the sizes of parallel leagues.
    static void Anwenden(CLand* land, const std::vector<AufAbstiegsWechsel>& wechsel);

private:
    struct SAbsteiger {
        CTeam* pTeam;
        int iZielligaId;
    };

    struct LigaEintrag {
        CLiga* pLiga = nullptr;
        std::vector<CLiga*> Unterligen;
        int iSaldo = 0;                 ///< teams relegated into the league, less those promoted out of it
        std::vector<CTeam*> Aufsteiger; ///< from below; null is a place that no team fills
        std::vector<CTeam*> Geloste;    ///< those of them that were drawn from outside the leagues
        std::vector<CTeam*> AbgelehnteAufsteiger;
        std::vector<CTeam*> Zwangsabsteiger;
        std::vector<SAbsteiger> Absteiger;
        int iNaechsterPlatz = 0; ///< where filling from the leagues below goes on
    };

    LigaEintrag* FindeEintrag(const CLiga* liga);
    void AendereSaldo(int ligaId, int differenz);
    static bool SpieltKuenftigIn(const LigaEintrag& eintrag, const CTeam* team);
    /// Whether the team goes down from its league, or up into a league above that level.
    bool SteigtAb(const CTeam* team);
    bool SteigtAufUeber(const CTeam* team, int stufe) const;
    CLiga* FindeKuenftigeLiga(int stufe, const CTeam* team);
    int WaehleZielliga(const CTeam* team, const LigaEintrag& eintrag);
    void SammleAbschluss(LigaEintrag& eintrag);
    bool FuelleAufstiegsplaetze(LigaEintrag& eintrag);
    bool FuelleUntersteLiga(LigaEintrag& eintrag);
    void GibUeberschussAb(LigaEintrag& eintrag);
    static int GetFehlbestand(const LigaEintrag& eintrag);
    bool PruefeAufsteigendeAmateurteams(LigaEintrag& eintrag);
    static void LehneAb(LigaEintrag& eintrag, CTeam* team);
    void ErsetzeAufsteiger(LigaEintrag& eintrag, CTeam* team);
    CTeam* NaechsterNachruecker(const LigaEintrag& eintrag, const CLiga* liga);
    bool PruefeAmateurteamsBeiAbstieg(LigaEintrag& eintrag);
    void ErzwingeAbstieg(LigaEintrag& eintrag, CTeam* amateure);
    static void MeldeWechsel(const LigaEintrag& eintrag, std::vector<AufAbstiegsWechsel>& wechsel);
    static bool VerschiebeTeam(CLiga* nach, CLiga* von);

    std::map<int, std::vector<LigaEintrag>> m_mapEbenen;
    CLand* m_pLand = nullptr;
};
