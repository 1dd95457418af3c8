#pragma once

#include "spielkern/Export.h"

#include <array>
#include <cstdint>
#include <vector>

class CSpielstand;
class ISpieler;
class ITeam;

enum class StandardArt : std::int32_t {
    Keine = -1,
    EckeLinks = 0,
    EckeRechts = 1,
    FreistossLinks = 2,
    FreistossMitte = 3,
    FreistossRechts = 4,
    FreistossDirekt = 5,
    Elfmeter = 6,
};

inline constexpr int kAnzahlStandardArten = 7;

/// A human manager's plan for one kind of set piece: who takes it and whom he aims at.
class SPIELKERN_API CStandardSituation {
public:
    virtual ~CStandardSituation() = default;

    /// Sets the kind and its presets.
    void SetzeArt(StandardArt art);
    /// Lists the team's squad afresh, the best suited first.
    void Fuellen(ITeam* team);
    void AddSpieler(const ISpieler* spieler);
    void RemoveSpieler(int spielerId);
    /// Takes over everything that a manager can edit.
    void Zuweisen(const CStandardSituation& quelle);

    static bool VergleicheGenauigkeit(ISpieler* a, ISpieler* b);
    static bool VergleicheKopfball(ISpieler* a, ISpieler* b);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    StandardArt m_iArt = StandardArt::Keine;
    std::array<int, 3> m_aiOptionen{-1, -1, -1};
    std::uint8_t m_u8Wert1 = 0;
    std::uint8_t m_u8Wert2 = 0;
    bool m_bEinzelschuetze = true;
    /// Selects the targets: `m_viZiel1` when set, else `m_viZiel2`.
    bool m_bZweiteListe = true;
    std::vector<int> m_viSchuetzen;
    std::vector<int> m_viZiel1;
    std::vector<int> m_viZiel2;
    /// The kind that the record was set up for; editing leaves it alone.
    StandardArt m_iTyp = StandardArt::Keine;

private:
    template <class Archiv>
    void Felder(Archiv& a);
};
