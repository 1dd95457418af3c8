#pragma once

#include "spielkern/LaenderTyp.h"
#include "spielkern/LigaDaten.h"

#include <map>
#include <vector>

class CLand;
class CTeam;

/// The places of a country's top league that lead into the South American club competition.
int GetSuedamerikanischePlaetze(LaenderTyp land);

/// Decides which clubs of the European countries enter which club competition next season, and at which stage.
class CPlatzierung final {
public:
    /// Leaves each ranked country its list of qualification entries.
    void Berechne();

    /// What a ranking slot of a league qualifies for. Once the Champions League is over, a top league's place answers
    /// with the entry that its team holds in the country's list.
    static PlatzierungsArt GetPlatzierungsArt(int landId, int ligaId, int platz);
    /// What the place earns by the table alone, whatever the lists hold: the question of a league's season end,
    /// which may come after the Champions League final, while the lists are still those of the season under way.
    static PlatzierungsArt GetTabellenplatzArt(int landId, int ligaId, int platz);
    /// The same for a top league's place in an African or a South American country.
    static PlatzierungsArt GetPlatzierungsArtAfrika(const CLand* land, int platz);
    static PlatzierungsArt GetPlatzierungsArtSuedamerika(const CLand* land, int platz);

private:
    static PlatzierungsArt GetPlatzierungsArt(int landId, int ligaId, int platz, bool mitEintraegen);

    struct SLandStand {
        CLand* land = nullptr;
        std::vector<CTeam*> kandidaten; ///< best first
        std::vector<SPlatzierungsEintrag> eintraege;

        int NimmKandidat();
        /// Gives the free entries of those stages the best candidates left, in entry order.
        void BesetzeFreie(PlatzierungsArt von, PlatzierungsArt bis);
        SPlatzierungsEintrag* FindeEintrag(PlatzierungsArt code);
        bool IstQualifiziert(const CTeam* team) const;
        void Qualifiziere(const CTeam* team, PlatzierungsArt code, PlatzierungsArt herkunft);
    };

    SLandStand* AufRang(int rang);
    SLandStand* VonTeam(const CTeam* team);
    void BeruecksichtigeChampionsLeagueSieger();
    void BeruecksichtigeUefaCupSieger();
    void LasseNachruecken(PlatzierungsArt frei);
    void VergebePlaetze(PlatzierungsArt von, PlatzierungsArt bis);
    void VergebeTabellenplaetze(PlatzierungsArt code, int ersterRang, int letzterRang);
    void VergebePokalplaetze(PlatzierungsArt code, int ersterRang, int letzterRang);
    void VergebeFairPlayPlaetze();

    std::map<int, SLandStand> m_mapLaender; ///< by country ID
    std::vector<int> m_viRangliste;
};
