#pragma once

#include "events/EreignisKlasse.h"

#include <initializer_list>
#include <map>
#include <vector>

class CSpielbericht;
class CSpielberechnungLogik;
class ISpielbericht;

/// Every day at hour 20: computes the day's matches, most of them at once and the followed ones live, and applies them.
/// Each run does one match, or one step of all live matches.
class CEreignisSpielberechnung final
    : public TEreignis<CEreignisSpielberechnung, EreignisTyp::Spielberechnung, SpielstandTag::EreignisSpielberechnung> {
public:
    CEreignisSpielberechnung();
    explicit CEreignisSpielberechnung(const CDatum& datum);
    ~CEreignisSpielberechnung() override;

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
    void Load(CSpielstand* spielstand) override;

    void VerarbeiteLiveBefehl(std::uint32_t code, void* daten, std::uint32_t groesse);

    /// Notes in `userSpiele` the managers whose teams play. False when the match cannot be played.
    static bool BereiteSpielVor(CSpielbericht* spiel, std::map<std::int32_t, CSpielbericht*>& userSpiele);
    static void BerechneSpielSofort(CSpielbericht* spiel);
    static void WerteSpieleAus();
    /// Matches of the same group are shown live together.
    static std::pair<std::int32_t, std::int32_t> GetSpielGruppe(const CSpielbericht* spiel);
    /// The engine of the live match that the team is playing, from its kick-off to its final whistle; null while it
    /// plays none.
    static CSpielberechnungLogik* LaufendesLivespiel(std::int32_t teamId);

    /// Whether the calculation's lists name only matches among `heutige`, the day's matches.
    bool NurSpieleVon(const std::vector<std::int32_t>& heutige) const;
    /// Whether the day's calculation has begun: from then on the day's matches are played one after the other.
    bool HatBegonnen() const { return m_eZustand != Zustand::Start; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eZustand, m_u32Naechstes);
        if (!MitLauf(a.Strom())) return;
        if constexpr (Archiv::LIEST)
            LiesLauf(a);
        else
            SchreibeLauf(a);
    }

private:
    enum class Zustand : std::uint32_t {
        Start = 0,
        Sofort = 1,
        Live = 2,
        LiveEnde = 3,
        Abschluss = 4,
        Aufteilen = 5
    };

    /// Whether the record holds the calculation as it stands: a savegame's from the version that added it. A peer's
    /// records never do, as a peer is sent the event before it starts.
    static bool MitLauf(const CSpielstand* strom);
    /// The lists, the flags and, while the live matches run, each live match's engine.
    void SchreibeLauf(CSchreiber& a);
    void LiesLauf(CLeser& a);
    /// Whether the lists together name matches of the world, none of them twice.
    static bool JedesSpielEinmal(std::initializer_list<const std::vector<std::int32_t>*> listen);

    bool Starte();
    /// Adds to `userSpiele` the matches that managers without a match of their own have marked, and puts each
    /// manager's match at the front of the followed ones.
    void Verfolge(const std::vector<CSpielbericht*>& spiele, std::map<std::int32_t, CSpielbericht*>& userSpiele);
    void NimmWiederAuf();
    void TeileAuf();
    void BerechneNaechstes();
    void SchliesseAb();

    Zustand m_eZustand = Zustand::Start;
    std::uint32_t m_u32Naechstes = 0;
    // Match IDs.
    std::vector<std::int32_t> m_vSofort;
    std::vector<std::int32_t> m_vLive;
    std::vector<std::int32_t> m_vVerfolgt;
    bool m_bUserSpielt = false;
    bool m_bLiveGemeldet = false;
    bool m_bFertig = false;
    /// Loaded from a game that was saved in the middle of the calculation, from a record that holds only its state:
    /// the rest is found again at its next run.
    bool m_bUnterbrochen = false;
    /// Loaded from a record that holds the calculation as it stands.
    bool m_bLaufGeladen = false;
    /// The live matches' engines that the record held, which become the running ones once the load is through.
    std::vector<std::unique_ptr<CSpielberechnungLogik>> m_vGeladeneEngines;
    /// The minute that the running calculation's steps had last announced when it was saved, -1 before any.
    std::int32_t m_iGeladeneMinute = -1;
};

/// Whether the running calculation, if there is one, names only matches among `heutige`, the day's matches; a
/// loaded one that names others is refused.
bool SpielberechnungNurVon(const std::vector<std::int32_t>& heutige);
/// Carries out a LiveBefehl.
void SpielberechnungBefehl(std::uint32_t code, void* daten, std::uint32_t groesse);
/// Appends the matches that are being shown live.
void GetLiveSpiele(std::vector<ISpielbericht*>& spiele);
/// Set once the front end has asked for a step of the live matches.
inline bool g_bLiveSchrittAngefordert = false;
