#pragma once

#include "spielkern/IStatistikPokal.h"
#include "statistics/Statistik.h"

#include <algorithm>
#include <map>

class CSpielbericht;

/// One leg of a pairing.
struct SPokalSpiel {
    int Team1Id = -1;
    int Team2Id = -1;
    std::uint8_t Tore1 = 0;
    std::uint8_t Tore2 = 0;
    bool Gespielt = false;
    bool Rueckspiel = false;
    CDatum Datum;
    Entscheidungsart Entscheidung = Entscheidungsart::Regulaer;
};

struct SGruppenZeile {
    int TeamId = -1;
    std::uint8_t Spiele = 0;
    std::uint8_t Punkte = 0;
    std::uint8_t Tore = 0;
    std::uint8_t Gegentore = 0;
    std::uint8_t Platz = 0;
};

/// The rounds of one competition, by index.
struct SPokalRunden {
    std::map<int, std::vector<SPokalSpiel>> KoRunden;
    std::map<int, std::map<int, std::vector<SGruppenZeile>>> Gruppenrunden;
    std::map<int, bool> IstGruppenrunde;
};

/// The course of competitions: a part of a country's or of the international statistic.
class CStatistikPokal final : public IStatistikPokal {
public:
    /// The statistic that holds this part and is marked changed with it.
    explicit CStatistikPokal(CStatistik* besitzer) : m_pBesitzer(besitzer) {}

    int GetAnzahlPokale() const override { return static_cast<int>(m_Pokale.size()); }
    int GetPokalId(int index) const override;
    int GetAnzahlRunden(int pokalId) const override;
    bool IstGruppenrunde(int pokalId, int runde) const override;
    bool IstWeiter(int pokalId, int runde, int teamId) const override;
    int GetAnzahlGruppen(int pokalId, int runde) const override;
    int GetAnzahlGruppenteams(int pokalId, int runde, int gruppe) const override;
    int GetGruppenPlatz(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).Platz;
    }
    int GetGruppenTeamId(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).TeamId;
    }
    int GetGruppenTore(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).Tore;
    }
    int GetGruppenGegentore(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).Gegentore;
    }
    int GetGruppenSpiele(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).Spiele;
    }
    int GetGruppenPunkte(int pokalId, int runde, int gruppe, int zeile) const override {
        return Zeile(pokalId, runde, gruppe, zeile).Punkte;
    }
    int GetAnzahlSpiele(int pokalId, int runde) const override;
    int GetSpielTeam1(int pokalId, int runde, int index) const override { return Spiel(pokalId, runde, index).Team1Id; }
    int GetSpielTeam2(int pokalId, int runde, int index) const override { return Spiel(pokalId, runde, index).Team2Id; }
    int GetSpielTore1(int pokalId, int runde, int index) const override { return Spiel(pokalId, runde, index).Tore1; }
    int GetSpielTore2(int pokalId, int runde, int index) const override { return Spiel(pokalId, runde, index).Tore2; }
    bool IstGespielt(int pokalId, int runde, int index) const override { return Spiel(pokalId, runde, index).Gespielt; }
    CDatum GetSpielDatum(int pokalId, int runde, int index) const override {
        return Spiel(pokalId, runde, index).Datum;
    }
    Entscheidungsart GetEntscheidung(int pokalId, int runde, int index) const override {
        return Spiel(pokalId, runde, index).Entscheidung;
    }
    void GetElfDerRunde(int pokalId, SElfDesSpieltags& elf) const override;
    void GetTorjaeger(int pokalId, std::vector<STorschuetze>& liste) const override;
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override { Load(spielstand); }
    void SaveDelta(CSpielstand* spielstand) override { Save(spielstand); }

    /// Enters the results of the matchday just played.
    void SpieltagFortschreiben(int pokalId, const std::vector<ISpielbericht*>& spiele);
    /// Records the current round's pairings or groups, once.
    void WettbewerbFortschreiben(int pokalId);
    /// Forgets the competition's last edition.
    void NeueAusgabe(int pokalId) { m_Pokale.erase(pokalId); }
    /// Forgets every competition, at the end of a season.
    void Leeren() { m_Pokale.clear(); }

    /// Whether the competitions and their teams are named by their IDs, as the game writes them: the front end looks
    /// each up by a number that it takes for a place among the others when it is small, and would show whichever
    /// competition or team stands there in a bracket it never played. The holder asks it once its record is read.
    bool NenntPerId() const;

private:
    const std::map<int, std::vector<SGruppenZeile>>& Gruppen(int pokalId, int runde) const;
    const std::vector<SPokalSpiel>& Spiele(int pokalId, int runde) const;
    SGruppenZeile Zeile(int pokalId, int runde, int gruppe, int zeile) const;
    SPokalSpiel Spiel(int pokalId, int runde, int index) const;

    std::map<int, SPokalRunden> m_Pokale;
    CStatistik* m_pBesitzer;
};

SPIELKERN_KONKRET(IStatistikPokal, CStatistikPokal);

/// The finals of one competition. Its holder marks itself as changed.
class CStatistikPokalendspiele final : public IStatistikPokalendspiele {
public:
    CStatistikPokalendspiele() = default;
    explicit CStatistikPokalendspiele(int pokalId) : m_iPokalId(pokalId) {}

    void GetEndspiele(std::vector<SEndspiel>& endspiele) const override { endspiele = m_Endspiele; }
    int GetPokalId() const override { return m_iPokalId; }
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override { Load(spielstand); }
    void SaveDelta(CSpielstand* spielstand) override { Save(spielstand); }

    /// Records the match if it is a final of this competition. Losing one can throw players into a crisis.
    void AddSpiel(const CSpielbericht* spiel);
    /// Whether each list of a loaded map stands under the ID of its competition, as the game files them: a list
    /// under another key would take none of its competition's finals.
    static bool JedeUnterIhremPokal(const std::map<int, CStatistikPokalendspiele>& listen) {
        return std::ranges::all_of(listen, [](const auto& e) { return e.first == e.second.m_iPokalId; });
    }

    /// Whether each list of a loaded map names its competition, and its finals their teams and the country of their
    /// ground, by their IDs, as the game writes them: a small number would be whichever stands at that place among the
    /// others, shown as the competition, as a finalist or as the host of a tournament's review.
    static bool NennenPerId(const std::map<int, CStatistikPokalendspiele>& listen) {
        return std::ranges::all_of(listen, [](const auto& e) { return e.second.NenntPerId(); });
    }

private:
    bool NenntPerId() const;

    int m_iPokalId = -1;
    std::vector<SEndspiel> m_Endspiele;
};

SPIELKERN_KONKRET(IStatistikPokalendspiele, CStatistikPokalendspiele);
