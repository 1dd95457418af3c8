#pragma once

#include <array>
#include <cstdint>
#include <span>

class CSpielstand;

/// The Mersenne Twister behind all game randomness. Draw once per statement: operands have no fixed order.
class CRandom final {
public:
    /// Starts the sequence anew from that seed.
    void Seed(std::uint32_t seed);

    std::uint32_t Rand() {
        if (m_iNaechstes >= m_iEnde) Erneuere();
        return m_Getempert[m_iNaechstes++];
    }
    /// Rand() mod n. Draws even for n = 0, which gives 0.
    int Modulo(std::uint32_t n) {
        const std::uint32_t wert = Rand();
        return n ? static_cast<int>(wert % n) : 0;
    }
    /// As many draws of Modulo(n) as `ziel` holds, in their order: the numbers of one call each, worked out several
    /// at a time.
    void Modulo(std::uint32_t n, std::span<int> ziel);
    /// As many draws of Rand() as `ziel` holds, in their order, tempered several at a time.
    void Rand(std::span<std::uint32_t> ziel);
    /// The words that the next draws of Rand() give, as far as the current batch goes (none before the first seed
    /// and at the end of a batch). They are drawn by `Nimm` of as many as were used, before any other draw.
    std::span<const std::uint32_t> Vorrat() const {
        if (m_iNaechstes >= m_iEnde) return {};
        return {m_Getempert.data() + m_iNaechstes, static_cast<std::size_t>(m_iEnde - m_iNaechstes)};
    }
    /// As many draws of Rand() as `anzahl`, which the words of `Vorrat()` hold.
    void Nimm(std::size_t anzahl) { m_iNaechstes += static_cast<std::int32_t>(anzahl); }
    /// lo to hi, both included; lo, without a draw, when lo > hi. The width is reckoned in 32 bits without a sign, so
    /// that a range wider than half of all numbers is drawn over as it is, and the whole range over every word.
    int RandRange(int lo, int hi) {
        if (lo > hi) return lo;
        return static_cast<int>(
            Versetzt(static_cast<std::uint32_t>(lo), static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo)));
    }
    /// The same with unsigned bounds.
    std::uint32_t RandRangeU(std::uint32_t lo, std::uint32_t hi) { return lo > hi ? lo : Versetzt(lo, hi - lo); }

    /// Where the sequence stands. Two equal positions of one generator mean that nothing was drawn in between: every
    /// draw counts the words left down, and every new block of words, seed, load or reset counts up the other half.
    struct SPosition {
        std::uint64_t bloecke = 0;
        std::int32_t uebrig = 0;
        bool operator==(const SPosition&) const = default;
    };
    SPosition GetPosition() const { return {m_u64Bloecke, m_iEnde - m_iNaechstes}; }

    /// The word that the state block carries after the words of the sequence: saved and loaded with them, never
    /// drawn from.
    std::uint32_t GetBeiwort() const { return m_Zustand[WOERTER]; }
    void SetBeiwort(std::uint32_t wort) { m_Zustand[WOERTER] = wort; }

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);
    /// Back to a generator that has never been seeded, whose first draw seeds it with VORGABE_SEED.
    void Reset() {
        const std::uint64_t bloecke = m_u64Bloecke;
        *this = CRandom();
        m_u64Bloecke = bloecke + 1;
    }

private:
    static constexpr int WOERTER = 624;

    /// lo plus a draw of 0 to `spanne`, both included: one draw, as Modulo(spanne + 1), and the word itself when the
    /// span is every number.
    std::uint32_t Versetzt(std::uint32_t lo, std::uint32_t spanne) {
        const std::uint32_t wert = Rand();
        return lo + (spanne == UINT32_MAX ? wert : wert % (spanne + 1));
    }
    /// The seed of a generator drawn from before it was ever seeded.
    static constexpr std::uint32_t VORGABE_SEED = 4357;

    void Erneuere();
    /// Tempers every word of the state into `m_Getempert`, many at a time.
    void TempereAlle();
    static std::uint32_t Tempere(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }

    std::array<std::uint32_t, WOERTER + 1> m_Zustand{};
    /// The words of the state as they are drawn, each tempered as the state renews it, or all at once when the state
    /// is loaded. Not saved: the state holds them.
    std::array<std::uint32_t, WOERTER> m_Getempert{};
    /// The next word to draw, and where the draws of this batch end: a draw moves only the first. The words left are
    /// their difference, which is 0 right after a seed and -1 before the first seed.
    std::int32_t m_iNaechstes = 0;
    std::int32_t m_iEnde = -1;
    /// Not saved: it only tells positions of one run apart.
    std::uint64_t m_u64Bloecke = 0;
};

inline constinit CRandom g_Random;

/// The world's generator.
inline CRandom* GetRandom() { return &g_Random; }

/// Rand() mod n of the world's generator.
inline int Zufall(std::uint32_t n) { return g_Random.Modulo(n); }

/// A generator of the front end's own, for the numbers that it asks the library to draw: never saved, and drawing from
/// it moves none of the game's draws, so that a game plays the same whatever its front end asks.
CRandom& GetFrontendRandom();

/// False, with `ergebnis` unchanged, when there are no bytes.
bool CRC32(std::uint32_t laenge, const std::uint8_t* daten, std::uint32_t* ergebnis);
/// The CRC-32 of the bytes so far (0 before the first) carried on over the next ones.
std::uint32_t CRC32Weiter(std::uint32_t bisher, const void* daten, std::size_t laenge);
