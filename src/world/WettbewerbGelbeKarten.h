#pragma once

#include "spielkern/KleineAbbildung.h"

#include <cstdint>

class CLiga;
class CPokal;
class CSpielstand;

/// Counts the players' yellow cards in one league or cup, and suspends them by the rules of its country.
class CWettbewerbGelbeKarten final {
public:
    enum class Modus : std::int32_t {
        NichtGestartet = 0,
        Liga = 1,
        Pokal = 2
    };

    explicit CWettbewerbGelbeKarten(CLiga* liga) : m_pLiga(liga) {}
    explicit CWettbewerbGelbeKarten(CPokal* pokal) : m_pPokal(pokal) {}
    /// Attaches the count to its competition; the mode says whether the league's or the cup's rules suspend.
    void Init(CLiga* liga, Modus modus, CPokal* pokal);

    /// The player's cards since his last suspension.
    std::uint8_t GetGelbeKarten(int spielerId) const;
    /// Counts a card. One that suspends the player starts his count again.
    void AddGelbeKarte(int spielerId);
    /// Whether that many cards mean a suspension now; unless `nurPruefen`, the player gets it.
    bool PruefeSperre(int spielerId, int karten, bool nurPruefen) const;
    /// The same for the player's next card.
    bool WirdGesperrt(int spielerId, bool nurPruefen = true) const;
    /// Forgets every player's count.
    void Clear();

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    void MarkiereHalter();

    /// By player ID, in one sorted block: a match day looks up each carded player in a season's worth of entries,
    /// which a tree would spread over the heap. Written and read as a map.
    TKleineAbbildung<int, std::uint8_t, 0> m_mapKarten;
    CLiga* m_pLiga = nullptr;
    CPokal* m_pPokal = nullptr;
    Modus m_eModus = Modus::NichtGestartet;
};
