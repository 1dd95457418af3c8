#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/ITabelle.h"

#include <array>
#include <map>
#include <span>
#include <vector>

class CLiga;
class CSpielbericht;
class CTeam;

/// A team's row in a table.
class CTeamTabellendaten final : public ITeamTabellendaten {
public:
    CTeamTabellendaten() = default;
    explicit CTeamTabellendaten(int teamId) : m_iTeamId(teamId) {}

    ITeam* GetTeam() const override;
    int GetTeamId() const override { return m_iTeamId; }
    int GetSiege(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_u8Siege;
    }
    int GetUnentschieden(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_u8Unentschieden;
    }
    int GetNiederlagen(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_u8Niederlagen;
    }
    int GetTore(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_i16Tore;
    }
    int GetGegentore(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_i16Gegentore;
    }
    int GetTordifferenz(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetTore(ansicht) - GetGegentore(ansicht);
    }
    int GetPunkte(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override {
        return GetWerte(ansicht).m_i16Punkte;
    }
    void GetGesamtBilanz(STabellenwerte& werte) const override { werte = GetWerte(TabellenAnsicht::Gesamt); }
    void GetHeimBilanz(STabellenwerte& werte) const override { werte = GetWerte(TabellenAnsicht::Heim); }
    void GetAuswaertsBilanz(STabellenwerte& werte) const override { werte = GetWerte(TabellenAnsicht::Auswaerts); }
    void GetRueckrundenBilanz(STabellenwerte& werte) const override { werte = GetWerte(TabellenAnsicht::Rueckrunde); }
    void GetHinrundenBilanz(STabellenwerte& werte) const override { werte = GetWerte(TabellenAnsicht::Hinrunde); }
    void GetErsteHalbzeitBilanz(STabellenwerte& werte) const override {
        werte = GetWerte(TabellenAnsicht::ErsteHalbzeit);
    }
    void GetZweiteHalbzeitBilanz(STabellenwerte& werte) const override {
        werte = GetWerte(TabellenAnsicht::ZweiteHalbzeit);
    }

    /// The row's squad as a team; null when it is missing or no club team.
    CTeam* GetTeamObjekt() const;
    /// One view's record. Unsortiert and Kaderstaerke read Gesamt; a view without a record reads as zeros.
    const STabellenwerte& GetWerte(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const;
    /// A view without a record is left alone.
    void SetWerte(TabellenAnsicht ansicht, const STabellenwerte& werte);
    /// Enters one result into one view.
    void AddErgebnis(TabellenAnsicht ansicht, int tore, int gegentore, int siegpunkte, int remispunkte);
    /// Zeroes every view; the team stays.
    void Leeren() { m_aWerte = {}; }
    /// Keeps half the points, rounded up, and nothing else.
    void HalbierePunkte();
    /// The same team with the same records in every view.
    bool operator==(const CTeamTabellendaten& andere) const {
        return m_iTeamId == andere.m_iTeamId && m_aWerte == andere.m_aWerte;
    }

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    int m_iTeamId = -1;
    /// One per view, Gesamt to ZweiteHalbzeit.
    std::array<STabellenwerte, Zahl(TabellenAnsicht::ZweiteHalbzeit) + 1> m_aWerte{};
};
SPIELKERN_KONKRET(ITeamTabellendaten, CTeamTabellendaten);

/// While one lives on this thread, a table sorted by a view from an order of its teams that it was sorted from
/// before takes the order it came to then, without comparing its rows again. Only the set-up of a day's matches
/// holds one: it reads every league team's places in five views, and nothing in it enters a result or changes a
/// row, a team, a league or a match that the tie-breakers read. A table forgets its orders when a row or its mode
/// changes, and all are forgotten when the outermost one ends.
class CTabellenMerker {
public:
    CTabellenMerker();
    ~CTabellenMerker();
    CTabellenMerker(const CTabellenMerker&) = delete;
    CTabellenMerker& operator=(const CTabellenMerker&) = delete;

    /// The number of the outermost living one on this thread; 0 while none lives.
    static std::uint32_t Nummer();
};

/// The game at work: a step of its clock, a command or request, or the world set up or cleared. Once the game has
/// worked, the time outside its work is the front end's, and so is the front end's answer to a signal that the game
/// sends in the middle of its work. The game's readings of a table sort it in place by the view they read; a front
/// end's look reads a sorted copy, so that looking leaves the tables' order and view, the savegame and the order of
/// equal teams in the game's next sorting as they were.
class CSpielArbeit {
public:
    CSpielArbeit();
    ~CSpielArbeit();
    CSpielArbeit(const CSpielArbeit&) = delete;
    CSpielArbeit& operator=(const CSpielArbeit&) = delete;
    /// Whether a front end looks: the game has worked and is not at work now.
    static bool FrontendSieht();
    /// A world cleared: the game has not worked in the next one yet.
    static void Vergiss();

    /// The front end's answer to a signal: the game's work waits for it.
    class CAntwort {
    public:
        CAntwort();
        ~CAntwort();
        CAntwort(const CAntwort&) = delete;
        CAntwort& operator=(const CAntwort&) = delete;

    private:
        int m_iTiefe;
    };
    /// A reading that must leave the game as it stands, as a front end's look does: a save reads the world so, on
    /// either thread.
    using CBlick = CAntwort;
};

/// The standings of a league stage or a cup group. Fixture plans refer to its teams by slot, the order of entry.
///
/// The queries that are not const sort the rows in place, unless a front end looks; those of ITabelle sort a copy.
class CTabelle final : public CSyncObject, public ITabelle {
public:
    CTabelle() = default;
    explicit CTabelle(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, empty table in the registry.
    static CTabelle* Create();

    int GetAnzahlZeilen() const override { return static_cast<int>(m_vecZeilen.size()); }
    ITeamTabellendaten* GetZeile(int platz, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override;
    int GetPlatz(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override;
    SortierModus GetSortierModus() const override { return m_iSortierModus; }

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Tabelle, m_iId}; }
    /// Like MarkChanged, but a temporary table is never recorded.
    void MarkiereGeaendert();
    /// The rows are sorted anew by the next query.
    void SetSortierModus(SortierModus modus);
    /// The season's year times 8, plus the TabellenArt.
    void SetSaisonKennung(int kennung);
    /// A table built for one query, never recorded as changed.
    void SetTemporaer(bool temporaer) { m_bTemporaer = temporaer; }

    /// One empty row and one slot per team.
    void Init(const std::vector<int>& teamIds);
    /// No rows, no slots, and the normal sort mode.
    void Leeren();
    /// Enters a match with the goals up to a minute; -1 counts them all. The record's first-leg flag
    /// (IsUnentschiedenMoeglich) puts the match into the first or the second half of the season.
    void AddSpiel(const CSpielbericht* bericht, int minute = -1);
    /// Overwrites the row of the same team, if it has one.
    void SetZeile(const CTeamTabellendaten& zeile);

    /// Sorts the rows by a view and the table's sort mode; the queries below sort first.
    void Sortiere(TabellenAnsicht ansicht = TabellenAnsicht::Gesamt);
    /// Moves on at every change of any table's rows, mode, view or order, and at every load of one: what was read
    /// from the tables while it stands still reads the same again.
    static std::uint64_t Stand();
    /// The view the rows stand in.
    TabellenAnsicht GetAnsicht() const { return m_iAnsicht; }
    /// Moves on at every change of this table's rows or mode and at its load, not when it is sorted.
    std::uint64_t GetInhaltsstand() const { return m_u64Inhalt; }
    /// Puts the rows in the order that readings of the same rows from the same order and view came to, each row taken
    /// from the place `herkunft` gives (none: each stays), in the view they ended in, and moves the stand on as far as
    /// they did.
    void StelleUm(std::span<const std::uint32_t> herkunft, TabellenAnsicht ansicht, std::uint64_t schritte);
    int GetPlatz(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt);
    /// The rows are handed out to be read: a row is changed only through the table, which keeps its teams beside them.
    const CTeamTabellendaten* GetZeile(int platz, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt);
    int GetTeamIdAufPlatz(int platz, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt);
    CTeam* GetTeamAufPlatz(int platz, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt);
    /// These do not sort.
    const CTeamTabellendaten* GetZeileByTeam(int teamId) const;
    const std::vector<CTeamTabellendaten>& GetZeilen() const { return m_vecZeilen; }
    /// The rows in the order that sorting by the view would give them, the table left as it stands.
    std::vector<CTeamTabellendaten> GetZeilenSortiert(TabellenAnsicht ansicht) const;
    /// The team of each row, in the rows' order: the places are read many times a day, and the rows are wide.
    const std::vector<int>& GetZeilenTeams() const { return m_viZeilenTeams; }
    int GetTeamIdVonSlot(int slot) const;
    /// The team of each slot, in the slots' order.
    const std::vector<int>& GetSlotTeams() const { return m_viSlotTeam; }
    /// Whether each slot and each row names a club team by its ID, or one that is not there, and none twice.
    bool SindTeamsMoeglich() const;
    /// The table's own row that sorting by the view would put at that place, the table left as it stands; null for
    /// a place out of range.
    const CTeamTabellendaten* GetZeileOhneSortieren(int platz, TabellenAnsicht ansicht) const;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    /// Sorts the rows, or a copy of them in their order, by a view.
    void SortiereZeilen(std::vector<CTeamTabellendaten>& zeilen, TabellenAnsicht ansicht) const;
    /// After every change of the rows' order or teams.
    void MerkeZeilenTeams();

    struct SGemerkteSortierung;
    /// The sortings kept for a view, null where none are kept (no merker lives, or the view or mode is not kept).
    std::array<SGemerkteSortierung, 2>* GemerkteSortierungen(TabellenAnsicht ansicht) const;
    /// The kept sorting by the view from the rows' order, null where none is.
    const SGemerkteSortierung* GemerkteSortierung(TabellenAnsicht ansicht) const;

    /// An order of the teams that the rows were sorted from by one view under a CTabellenMerker, and where each row
    /// went; not saved.
    struct SGemerkteSortierung {
        std::uint32_t merker = 0;
        std::vector<int> vorher;
        std::vector<std::uint32_t> herkunft; ///< for each place afterwards, the place the row came from
    };

    std::vector<CTeamTabellendaten> m_vecZeilen;
    std::vector<int> m_viZeilenTeams;
    std::vector<int> m_viSlotTeam;
    TabellenAnsicht m_iAnsicht = TabellenAnsicht::Unsortiert;
    int m_iSaisonKennung = -1; ///< the season's year times 8, plus the TabellenArt
    int m_iId = -1;
    SortierModus m_iSortierModus = SortierModus::Normal;
    bool m_bTemporaer = false;
    std::uint64_t m_u64Inhalt = 0;
    /// The last two sortings by each view from Gesamt to ZweiteHalbzeit; each team's places in five views lead the
    /// rows through the same orders. Forgotten by MarkiereGeaendert.
    mutable std::array<std::array<SGemerkteSortierung, 2>, Zahl(TabellenAnsicht::ZweiteHalbzeit) + 1> m_aGemerkt;
};
SPIELKERN_KONKRET(ITabelle, CTabelle);

/// The final tables and the final ranking of one league season.
class CTabelleHistorisch final : public ITabelleHistorisch {
public:
    CTabelleHistorisch() = default;
    explicit CTabelleHistorisch(const CLiga* liga);
    explicit CTabelleHistorisch(CSpielstand* spielstand) { Load(spielstand); }

    /// Null when the league had no such table.
    const std::vector<SHistorischeZeile>* GetTabelle(TabellenArt art) const;

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

private:
    std::map<TabellenArt, std::vector<SHistorischeZeile>> m_mapTabellen;
};
