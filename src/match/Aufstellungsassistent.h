#pragma once

#include "spielkern/AufstellungsModus.h"
#include "spielkern/Position.h"
#include "spielkern/SpielTyp.h"

#include <array>
#include <utility>
#include <vector>

class CAufstellung;
class CSpielbericht;
class CSpieler;
class CTeam;
class CVereinsbestandteileUser;

/// What the line-up assistant knows during one run.
struct SAssistentenZustand {
    CTeam* m_pTeam = nullptr;
    const CSpielbericht* m_pSpielbericht = nullptr;
    /// Only when a human manager has a say in the line-up.
    const CVereinsbestandteileUser* m_pVBU = nullptr;
    AufstellungsModus m_iModus = AufstellungsModus::BesteElf;
    int m_iWettbewerbId = -1;
    SpielTyp m_iWettbewerbTyp = SpielTyp::Liga;
    /// The places of the eleven filled so far.
    std::array<bool, 11> m_abBesetzt{};
    /// The available players of each team part, in the order of the mode.
    std::array<std::vector<CSpieler*>, kAnzahlMannschaftsteile> m_mapKandidaten;
    /// Those of the eleven who count against the amateur quota.
    std::vector<CSpieler*> m_vecAmateure;
    /// Whether each squad player is fit to play, in the squad's order, once the candidates are gathered. Nobody's
    /// fitness, injuries or bans change while a line-up is chosen.
    std::vector<bool> m_vbVerfuegbar;
};

/// While one lives, a team's bench reads whether each squad player is fit to play as the team's line-up for the same
/// match found it under it. Put it only inside a CTagesformMerker, around work in which nobody's injuries, bans or
/// absence change: the line-ups and benches of a match's two sides. Nested ones share the outermost's.
class CVerfuegbarkeitsMerker {
public:
    CVerfuegbarkeitsMerker();
    ~CVerfuegbarkeitsMerker();
    CVerfuegbarkeitsMerker(const CVerfuegbarkeitsMerker&) = delete;
    CVerfuegbarkeitsMerker& operator=(const CVerfuegbarkeitsMerker&) = delete;
};

/// Chooses formations, elevens and benches.
class CAufstellungsassistent final {
public:
    /// Fills the eleven, but not the bench. With `systemWaehlen` the formation is chosen against the opponent of
    /// `spiel`, which may be null.
    static void Aufstellen(CTeam* team, AufstellungsModus modus, bool systemWaehlen, const CSpielbericht* spiel);
    /// The same with the squad as it stands: a team outside the leagues is not first filled up to its size.
    static void StelleElfAuf(CTeam* team, AufstellungsModus modus, bool systemWaehlen, const CSpielbericht* spiel);
    /// Fills the bench, after the eleven.
    static void SpielerAuswaehlen(int teamId, const CSpielbericht* spiel, AufstellungsModus modus);
    /// How many players with an amateur contract the team may field.
    static int GetAmateurLimit(const CTeam* team);

private:
    enum class Durchgang {
        Stammposition,
        Mannschaftsteil,
        Jeder
    };
    enum class Systemgruppe {
        Offensiv,
        Ausgeglichen,
        Defensiv
    };
    using Systemwertung = std::vector<std::pair<int, int>>;

    CAufstellungsassistent(CTeam* team, AufstellungsModus modus, const CSpielbericht* spiel);

    bool IstVerfuegbar(CSpieler* spieler) const;
    /// Whether each squad player is fit to play, as the line-up of the same team and match found it under the living
    /// CVerfuegbarkeitsMerker; null where none did.
    const std::vector<bool>* GemerkteVerfuegbarkeit() const;
    bool IstAusgeschlossen(const CSpieler* spieler) const;
    bool IstBevorzugt(const CSpieler* spieler) const;
    bool StehtInDerElf(const CSpieler* spieler) const;
    void Setze(CSpieler* spieler, int platz);
    void SortiereSpieler(std::vector<CSpieler*>& spieler, AufstellungsModus modus) const;
    /// The player whom SortiereSpieler would put first: the first of those rated highest.
    CSpieler* Erster(const std::vector<CSpieler*>& spieler, AufstellungsModus modus) const;

    void SammleKandidaten();
    /// Keeps the squad's fitness to play for the bench, under a living CVerfuegbarkeitsMerker; the last step.
    void MerkeVerfuegbarkeit();
    void NimmInPool(CSpieler* s);
    void StelleSystemEin(bool systemWaehlen);
    void BesetzePositionen(Durchgang durchgang);
    void BesetzeBesteElf();
    void SetzeBevorzugteEin();
    void SichereTorwart();

    int WaehleSystem() const;
    /// The base strengths of each team part's first candidates summed, one more at a time as the formations weighed
    /// ask for them: every formation reads the first of the same lists.
    struct SStaerkesummen {
        /// The sums of the first 0 to 11 candidates.
        std::array<std::array<int, 12>, kAnzahlMannschaftsteile> summe{};
        std::array<std::size_t, kAnzahlMannschaftsteile> anzahl{};
    };
    int BestesSystem(Systemgruppe erste, Systemgruppe ersatz) const;
    bool BewerteSystemgruppe(Systemgruppe gruppe, Systemwertung& wertung, SStaerkesummen& summen) const;
    bool BewerteSystem(int system, Systemwertung& wertung, SStaerkesummen& summen) const;

    void PruefeKontingente();
    bool ZaehltAmateure() const;
    void ZaehleKontingent(CSpieler* spieler);
    void ReduziereKontingent(int limit);
    bool ErsetzeSpieler(CSpieler* spieler);
    void ErsetzeDurchKaderspieler(CSpieler* spieler);
    CSpieler* FindeErsatz(const std::vector<CSpieler*>& kandidaten) const;
    void NimmAusElf(CSpieler* spieler);
    bool IstEinsetzbar(CSpieler* spieler) const;

    void BesetzeBank();
    void ErsatzbankAuffuellen();
    void SetzeAufBank(const CSpieler* spieler);

    SAssistentenZustand m_Zustand;
    CAufstellung& m_Aufstellung;
    std::vector<CSpieler*> m_vKader;
};
