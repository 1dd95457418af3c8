#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/ISpielplan.h"
#include "spielkern/LigaDaten.h"
#include "world/SpielTermine.h"

#include <map>

/// The date that many days after the Monday of a year's first calendar week.
CDatum TagDesJahres(int jahr, int tage);

/// The pairings of one round, as (home, away) table slots.
struct SPaarungsblock {
    static constexpr int MAX_PAARE = 12;

    std::int32_t m_iAnzahl = 0;
    std::int8_t m_aPaare[MAX_PAARE][2]{};
};

/// A matchday. Group B of a second stage plays in block B, everything else in block A.
struct SSpieltag {
    SPaarungsblock m_BlockA;
    SPaarungsblock m_BlockB;
    TabellenArt m_eArtA = TabellenArt::Keine;
    TabellenArt m_eArtB = TabellenArt::Keine;
    std::int32_t m_iDurchgangA = 0; ///< in odd passes home and away change places
    std::int32_t m_iDurchgangB = 0;
};

/// The dates and pairings of a league season. Pairings name table slots, so a plan can precede its teams.
class CSpielplan final : public CSyncObject, public ISpielplan {
public:
    CSpielplan() = default;
    explicit CSpielplan(CSpielstand* spielstand) { Load(spielstand); }

    bool NaechsterSpieltag(CDatum nach, CDatum* datum, int* index = nullptr) const override;
    int GetLigaId() const override { return m_iLigaId; }
    int GetId() const override { return m_iId; }
    int GetAnzahlSpieltagEintraege() const override { return static_cast<int>(m_mapSpieltage.size()); }

    void SetId(int id) { m_iId = id; }
    void SetLigaId(int ligaId) { m_iLigaId = ligaId; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Spielplan, m_iId}; }
    /// The match dates; a league matchday has the kind LIGASPIELTAG.
    const CSpielTermine& GetTermine() const { return m_Termine; }
    /// The first matchdays of the two groups and of the relegation play-off; -1 when there is none.
    int GetStartGruppeA() const { return m_iStartGruppeA; }
    int GetStartGruppeB() const { return m_iStartGruppeB; }
    /// The matchdays before the relegation play-off; -1 without one.
    int GetSpieltageHauptrunde() const { return m_iSpieltageHauptrunde; }

    /// The table slots of a matchday's pairing, block A before block B; false past its last pairing.
    bool GetPaarung(int spieltag, int index, int* heimSlot, int* gastSlot, bool* hinspiel, TabellenArt* art) const;
    /// Day numbers; 0 when the season has no matchday.
    int GetErsterSpieltag() const;
    int GetTagNachLetztemSpieltag() const;
    /// The calendar week after the league's last matchday.
    int GetWocheNachSaison() const;

    /// Drops the pairings; the dates stay.
    void Reset();
    /// Enters the rounds of one stage, in which each pair meets `durchgaenge` + 1 times.
    void ErstelleRunden(TabellenArt art, bool gruppeA, int start, int teams, int durchgaenge);
    /// Enters the two legs of the relegation play-off, from a matchday on, and their dates.
    void ErstelleRelegation(int start, int paare);
    /// Enters the season's dates from the league's template.
    void ErstelleTermine(int ligaId);
    /// Puts the two play-off winners into both legs of the final, which follow the two semi-final matchdays.
    void SetzeFinale(std::uint8_t slotA, std::uint8_t slotB);

    /// The rounds in which 1 to 24 teams meet once, ended by an empty round; else null.
    /// For an odd number it is the table of one more, whose extra team stands for the rest day.
    static const SPaarungsblock* GetRundenTabelle(int teams);
    /// Reads the date templates. One that is needed while none are loaded is read then.
    static void LadeVorlagen();
    /// Forgets the templates.
    static void FreeVorlagen();

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    CSpielTermine m_Termine;
    std::map<int, SSpieltag> m_mapSpieltage;
    int m_iLigaId = 0;
    int m_iId = 0;
    int m_iStartGruppeA = -1;
    int m_iStartGruppeB = -1;
    int m_iSpieltageHauptrunde = -1;
};
SPIELKERN_KONKRET(ISpielplan, CSpielplan);
