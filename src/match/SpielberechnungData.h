#pragma once

#include "foundation/Random.h"
#include "match/GewichteteAuswahl.h"
#include "match/Taktik.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/Position.h"
#include "teams/Team.h"

#include <algorithm>
#include <array>
#include <vector>

class CSpielbericht;
class CSpieler;
class CUser;

/// One value for each team part.
template <class T>
struct TProMannschaftsteil {
    T& operator[](MannschaftsteilTyp teil) { return m_Werte[Zahl(teil)]; }
    T operator[](MannschaftsteilTyp teil) const { return m_Werte[Zahl(teil)]; }
    T Summe() const { return m_Werte[0] + m_Werte[1] + m_Werte[2] + m_Werte[3]; }

    std::array<T, kAnzahlMannschaftsteile> m_Werte{};
};

/// A player on the pitch. Every evaluation of his side makes the records anew, so keep none across a change.
struct SSpielerSpieldaten {
    int m_iSeite = 0;
    int m_iSpielerId = -1;
    CSpieler* m_pSpieler = nullptr;
    /// His own team part.
    MannschaftsteilTyp m_iSpielerteil = MannschaftsteilTyp::Keiner;
    /// His strength in this match.
    int m_iMatchwert = 0;
    /// The team part of the place on which he plays.
    MannschaftsteilTyp m_iRolle = MannschaftsteilTyp::Keiner;
    IdealpositionTyp m_iIdealposition = IdealpositionTyp::Keine;
};

/// One side of a match.
struct STeamSpieldaten {
    using Kandidaten = std::vector<const SSpielerSpieldaten*>;

    CTeam* m_pTeam = nullptr;
    /// The side is shown a card one minute in so many, and commits a red-card foul one in so many.
    int m_iKartenTeiler = 0;
    int m_iFoulTeiler = 0;
    /// The side's overall strength, which the crowd's mood compares.
    float m_fGesamtstaerke = 0;
    TProMannschaftsteil<float> m_afTeilstaerke;
    /// The mean strength of a player in each team part; the goalkeeper's entry is a sum.
    TProMannschaftsteil<float> m_afTeilschnitt;
    TProMannschaftsteil<int> m_aiTeilAnzahl;
    /// A hothead is on the pitch.
    bool m_bEigenschaft4 = false;
    /// From this minute a bribed referee helps the side; -1 for never.
    int m_iBestechungsMinute = -1;
    /// An illegal action against the team has hit one of its players.
    bool m_bSabotiert = false;
    /// The eleven at kick-off, for the substitutions.
    std::vector<int> m_vStartspieler;
    CTaktik m_Taktik;
    /// Every player's match strength is multiplied by it.
    float m_fStaerkefaktor = 1;
    /// The eleven as takers of penalties, corners and free kicks, the best first. Only `CSpielberechnungData`'s
    /// getters fill them, when first asked after an evaluation of the side.
    Kandidaten m_vSchussliste;
    Kandidaten m_vGenauigkeitsliste;
    Kandidaten m_vKombiliste;
    /// One bit for each list above (in their order) that is the eleven's as last evaluated.
    std::uint8_t m_u8KandidatenAktuell = 0;
    /// Who takes a chance: the team parts weighed for a shot, a header and any other chance, then the eleven weighed
    /// as takers of a shot (five choices) and of a header (five more), each five for all team parts and then for
    /// each part. Every chance draws a taker, but the weights change only with an evaluation of the side or a count
    /// of its team parts: `CSpielberechnungLogik::WaehleSchuetze` fills each when first asked after one, and the bit
    /// of each (in their order) says that it is the eleven's as last evaluated or counted.
    using Teilwahl = CGewichteteAuswahl<MannschaftsteilTyp, kAnzahlMannschaftsteile>;
    using Schuetzenwahl = CGewichteteAuswahl<const SSpielerSpieldaten*, IAufstellung::kElf>;
    struct STeilwahl {
        Teilwahl auswahl{MannschaftsteilTyp::Keiner};
    };
    struct SSchuetzenwahl {
        Schuetzenwahl auswahl{nullptr};
    };
    std::array<STeilwahl, 3> m_aTeilwahl;
    std::array<SSchuetzenwahl, 2 * (kAnzahlMannschaftsteile + 1)> m_aSchuetzenwahl;
    std::uint16_t m_u16SchuetzenwahlAktuell = 0;
};

/// The sides, the venue and the generator of one match.
struct CSpielberechnungData {
    /// Takes in the venue and the referee, settles both tactics and evaluates both sides. Between two computer teams
    /// under kept day forms, `staerke` may give each eleven's strength as a whole, already weighed, and `aufgestellt`
    /// the players it counted.
    void BereiteMannschaftenVor(CSpielbericht* bericht, const std::array<float, 2>* staerke = nullptr,
                                const std::array<int, 2>* aufgestellt = nullptr);
    /// Evaluates a side's eleven on their places. With `aufstellungsstaerke`, the same walk of the squad also adds
    /// up the line-up's strength as `CTeam::GetAufstellungsstaerke` does, in the squad's order.
    void BerechneTeamstaerke(int seite, float* aufstellungsstaerke = nullptr);
    /// A player's strength after `muede` minutes of pushing beyond what his fitness carries: half a per cent less
    /// for each two of them, never below nothing; the strength times the per cent is rounded before the hundredth.
    static float NachErmuedung(float staerke, int muede) {
        if (muede <= 0) return staerke;
        return staerke * static_cast<float>(std::max(0, 100 - muede / 2)) * 0.01f;
    }

    /// The side's eleven by shooting power, by accuracy and by both, the best first. Set pieces are rare, so the lists
    /// are made when first asked after an evaluation of the side (which makes its players anew), not at each one.
    const STeamSpieldaten::Kandidaten& Schussliste(int seite) { return FuelleKandidatenlisten(seite, 0); }
    const STeamSpieldaten::Kandidaten& Genauigkeitsliste(int seite) { return FuelleKandidatenlisten(seite, 1); }
    const STeamSpieldaten::Kandidaten& Kombiliste(int seite) { return FuelleKandidatenlisten(seite, 2); }

    /// Null for a player who is not on the pitch.
    const SSpielerSpieldaten* FindeSpielerSpieldaten(int spielerId) const;
    /// The human manager of the side's club, or null.
    CUser* GetUserDerSeite(int seite) const;
    /// Whether the side is a human manager's first team. Every minute of a match asks.
    bool IstUserTeam(int seite) const { return m_aTeam[seite].m_pTeam->GetTeamTyp() == TeamTyp::UserProfis; }

    /// Each side's players on the pitch, in ID order.
    std::array<std::vector<SSpielerSpieldaten>, 2> m_setSpieler;
    std::array<STeamSpieldaten, 2> m_aTeam;
    /// Of 10001 cards, so many meet an error of the referee.
    int m_iFehlentscheidungsbasis = 0;
    /// The competence of the match's referee; 6 without one.
    int m_iSchiedsrichterKompetenz = 6;
    /// The better league of the two, from 1 to 5.
    int m_iLigaKlasse = 5;
    /// The crowd's mood at kick-off: the home club's fans, or the mean of both clubs' at a neutral ground.
    int m_iStimmungsbasis = 70;
    /// While set, the tactics' playing style and use of space act on the team parts' strengths.
    bool m_bTaktikwirkung = false;
    bool m_bNeutralerOrt = true;
    /// The stadium is an oval, in which the mood never boils over.
    std::uint8_t m_u8Stadionwert = 0;
    /// The crowd in per cent of the stadium's capacity.
    int m_iAuslastung = 0;
    CSpielbericht* m_pSpielbericht = nullptr;
    /// The minutes each side has played pushing.
    std::array<int, 2> m_aiDrangMinuten{};
    /// Seeded with the report's ID, so that a match can be computed again.
    CRandom m_Zufall;

private:
    void BereiteSpielortVor();
    void BereiteUserSeiteVor(int seite, CUser& user);
    /// The side's candidate list of that kind (0 by shooting power, 1 by accuracy, 2 by both), filled when it is first
    /// wanted after an evaluation of the side, each list on its own.
    const STeamSpieldaten::Kandidaten& FuelleKandidatenlisten(int seite, int art);
    /// Only the side's players by team part, as its evaluation counts them.
    void ZaehleTeile(int seite);
};
