#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/ISpielerSperre.h"

#include <vector>

class CSpieler;

/// A suspension, counted in matches or in weeks. The player keeps its ID; it always travels whole.
class CSpielerSperre final : public CSyncObject, public ISpielerSperre {
public:
    CSpielerSperre() = default;
    explicit CSpielerSperre(CSpielstand* spielstand) { Load(spielstand); }
    CSpielerSperre(const CSpielerSperre&) = delete;
    CSpielerSperre& operator=(const CSpielerSperre&) = delete;
    ~CSpielerSperre() override;
    /// The most matches a match ban holds.
    static constexpr int kMaxSpiele = 64;

    /// A new, registered suspension.
    static CSpielerSperre* Create();

    std::uint8_t GetArt() const override { return m_u8Art; }
    std::int32_t GetLandId() const override { return m_iLandId; }
    std::int32_t GetGeltung() const override { return m_iGeltung; }
    bool IstAktiv() const override;
    bool GetNaechstesSpiel() const override { return m_bNaechstesSpiel; }
    std::uint8_t GetSpiele() const override { return m_u8Spiele; }
    std::int32_t GetWettbewerbId() const override { return m_iWettbewerbId; }
    bool IstSpielsperre() const override { return m_bSpielsperre; }
    std::int32_t GetGrund() const override { return m_iGrund; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::SpielerSperre, m_iId}; }
    std::int32_t GetId() const { return m_iId; }
    void SetId(std::int32_t id) {
        m_iId = id;
        Einordnen();
    }

    /// Whether a suspension with this ID may be one that the week counts down: one counted in weeks whose hearing is
    /// not pending. False means that no such suspension has the ID; the week's count-down of every player reads only
    /// those for which it is true, so that the bans counted in matches, which stay with players who no longer play,
    /// are not read every week.
    static bool ZaehltWochen(std::int32_t id);
    /// Whether any suspension is counted in weeks now.
    static bool GibtWochensperren();
    /// Asks the memory ahead for the bans of all those players: their lists, the bans' slots in the bans' table,
    /// then the bans. A ban of a competition that his team no longer plays stays with a player, and each match of his
    /// team reads it again (his availability, the bans served after the whistle); a squad's bans lie spread over
    /// memory.
    static void HoleVor(const std::vector<CSpieler*>& spieler);

    /// Sets the matches still to sit out: at most 64, and 0 for a count outside 0..128.
    void InitSpiele(int spiele);
    /// Makes it a suspension counted in weeks.
    void InitArt(std::int32_t geltung, std::int32_t wettbewerbId, std::int32_t grund, int wochen, std::int32_t landId);
    /// Makes it a suspension counted in matches.
    void InitSpielsperre(std::int32_t geltung, std::int32_t grund, int spiele, std::int32_t wettbewerbId,
                         std::int32_t landId);
    void SetNaechstesSpiel(bool verhandlungOffen) {
        Setze(m_bNaechstesSpiel, verhandlungOffen);
        Einordnen();
    }
    void SetArt(int wochen) { Setze(m_u8Art, wochen); }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    /// Enters it into the index of the suspensions counted in weeks, or takes it out, as it now stands.
    void Einordnen();
    void Austragen();

    std::int32_t m_iId = -1;
    std::uint8_t m_u8Art = 0;
    std::uint8_t m_u8Spiele = 0;
    std::int32_t m_iLandId = -1;
    bool m_bNaechstesSpiel = false;
    std::int32_t m_iGeltung = SperrGeltung::Keine;
    std::int32_t m_iGrund = SperrGrund::Keiner;
    std::int32_t m_iWettbewerbId = -1;
    bool m_bSpielsperre = true;
    /// The ID under which it stands in the index of suspensions counted in weeks, or -1.
    std::int32_t m_iWochenIndexId = -1;
};
SPIELKERN_KONKRET(ISpielerSperre, CSpielerSperre);
