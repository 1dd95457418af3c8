#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "foundation/Basis.h"
#include "foundation/Block.h"
#include "spielkern/IRenomee.h"
#include "spielkern/PokalTyp.h"

class CSpielstand;
class CTeam;
struct SHistorienEintrag;

/// How far a team came in a European cup.
namespace PokalStufe {
enum Typ : std::int32_t {
    Keine = 0,
    Teilnahme = 2,
    Achtelfinale = 4,
    Viertelfinale = 5,
    Halbfinale = 6,
    Titel = 9,
    Finale = 10
};
} // namespace PokalStufe

/// A team's successes. In the arrays, index 0 is the current season and index k the season k years back.
struct SRenomeeHistorie {
    static constexpr std::size_t kSaisons = 11;

    bool m_bWarErstklassig = false;
    bool m_bWarZweitklassig = false;
    // The titles that are too old for the arrays.
    std::uint8_t m_u8AlteMeisterschaften = 0;
    std::uint8_t m_u8AltePokalsiege = 0;
    std::uint8_t m_u8AlteChampionsLeagueTitel = 0;
    std::uint8_t m_u8AlteUefaCupTitel = 0;
    std::array<std::int32_t, kSaisons> m_aiChampionsLeague{}; ///< PokalStufe
    std::array<std::int32_t, kSaisons> m_aiUefaCup{};         ///< PokalStufe
    std::array<std::uint8_t, kSaisons> m_au8Platz{};          ///< In the top league, from 1; 0 outside it.
    std::array<std::uint8_t, kSaisons> m_au8Pokalsieg{};
};

class CRenomee final : public IRenomee {
public:
    using LigaStufen = std::array<std::int8_t, SRenomeeHistorie::kSaisons>;

    explicit CRenomee(int teamId) { Reset(teamId); }
    explicit CRenomee(CSpielstand* spielstand);
    /// For a renown whose record is read next, which sets all that Reset would: no components are made to be cleared.
    struct SWirdGelesen {};
    CRenomee(int teamId, SWirdGelesen);

    int GetSumme() const override;
    int GetRenomee() const override;
    int GetSchlechtesteLigaStufe() const override;
    int GetKomponente(RenomeeKomponente komponente) const override;
    /// Several components at once, each as GetKomponente gives it, from one walk of the stored ones.
    void GetKomponenten(std::span<const RenomeeKomponente> komponenten, std::span<int> werte) const;
    /// Asks the memory ahead for what GetKomponenten reads: the stored components and which of them are stored.
    void HoleKomponentenVor() const {
        __builtin_prefetch(&m_aiKomponenten.front());
        __builtin_prefetch(&m_aiKomponenten.back());
        __builtin_prefetch(&m_u32Gespeichert);
    }
    /// For a walk over many teams that works out each one's renown (Berechne), asked a team or two ahead: the renown
    /// itself, which the computation reads whole; then the first node of its reasons, which it compares with the new
    /// ones, and the lines after it, where the nodes written one after the other mostly lie. Inlined where called: a
    /// function that only asks the memory for lines counts to the compiler as one without effects, and a call of it
    /// would be dropped.
    [[gnu::always_inline]] void HoleVor() const {
        const char* const anfang = reinterpret_cast<const char*>(this);
        for (std::size_t zeile = 0; zeile < sizeof(CRenomee); zeile += 64) __builtin_prefetch(anfang + zeile);
    }
    [[gnu::always_inline]] void HoleGruendeVor() const {
        if (m_mapGruende.empty()) return;
        const char* const knoten = reinterpret_cast<const char*>(&*m_mapGruende.begin());
        for (std::size_t zeile = 0; zeile < 4 * 64; zeile += 64) __builtin_prefetch(knoten + zeile);
    }
    RenomeeGruende& GetGruende(RenomeeGruende& gruende) const override { return gruende = m_mapGruende; }
    void GetLandFaktor(float* faktor, int* bonus) const override;

    /// Written by the cups and by the club generator; counts from the next Berechne on.
    SRenomeeHistorie& Historie() { return m_Historie; }
    /// The division of each season: 1 is the top league, 5 outside the leagues.
    LigaStufen& LigaHistorie() { return m_ai8LigaStufen; }

    void Reset(int teamId);
    /// The team whose renown this is; it follows the team's ID.
    std::int32_t GetTeamId() const { return m_iTeamId; }
    void SetTeamId(std::int32_t teamId) { m_iTeamId = teamId; }
    /// Computes all components and reasons anew, and passes the result on to the trainer.
    void Berechne();
    /// Moves the history on by one season.
    void Jahreswechsel();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    struct SPokalregel;
    struct SGruendeTafel;

    template <class Archiv>
    void Felder(Archiv& a);
    int AddGrund(RenomeeGrund grund, int anzahl, int punkteJeFall);
    int SetzeGrund(RenomeeGrund grund, int punkte);
    int BewerteLiga(const CTeam& team);
    int BewerteFruehereLiga(const CTeam& team, int stufe);
    int BewerteMeisterschaften();
    int BewerteVizemeisterschaften();
    int BewertePokalsiege(const CTeam& team);
    int BewertePlatzierungsschnitt();
    int BewerteInternationalenPokal(const CTeam& team, std::span<const SHistorienEintrag> titel,
                                    const SPokalregel& regel);
    void BewerteInternationalePokale(const CTeam& team);
    int BewerteStars(const CTeam& team);

    std::int32_t m_iTeamId = -1;
    SRenomeeHistorie m_Historie;
    LigaStufen m_ai8LigaStufen{};
    /// Every write of a component goes through here, so that the copy below stays the map's.
    void SetzeKomponente(RenomeeKomponente komponente, std::int32_t wert);
    void Spiegle(RenomeeKomponente komponente, std::int32_t wert);

    /// Its nodes come from block storage: a club team holds a few dozen.
    std::map<RenomeeKomponente, std::int32_t, std::less<RenomeeKomponente>,
             TBlockAllokator<std::pair<const RenomeeKomponente, std::int32_t>>>
        m_mapKomponenten;
    /// The stored components numbered below 32 again, with a bit for each that is stored: the sums that every
    /// player's wage asks for add them without walking the map. Written only beside m_mapKomponenten.
    std::array<std::int32_t, 32> m_aiKomponenten{};
    std::uint32_t m_u32Gespeichert = 0;
    RenomeeGruende m_mapGruende;
    /// While Berechne runs, the reasons it finds; the map takes them over only where they differ from last time.
    SGruendeTafel* m_pNeueGruende = nullptr;
};

SPIELKERN_KONKRET(IRenomee, CRenomee);
