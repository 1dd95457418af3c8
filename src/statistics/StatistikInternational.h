#pragma once

#include "foundation/IdIndex.h"
#include "spielkern/IStatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikPokal.h"

class CPokal;
class CSpieler;
class CTeam;
class CTrainer;

/// The seasons of the five-year ranking: the newest, which only breaks ties, then the five that count.
inline constexpr int kWertungsSaisons = 6;

/// A country in the five-year ranking.
struct SLaenderWertung {
    float Summe() const { return Punkte[1] + Punkte[2] + Punkte[3] + Punkte[4] + Punkte[5]; }

    int LandId = -1;
    std::uint8_t VorjahresPlatz = 0;
    std::array<float, kWertungsSaisons> Punkte{};
};

/// What a club has earned for its country this season.
struct SVereinsPunkte {
    int WettbewerbId = -1;
    int TeamId = -1;
    float Punkte = 0;
    std::uint8_t Runde = 0;
};

/// The world's one statistic.
class CStatistikInternational final : public CStatistik, public IStatistikInternational {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::International;

    int GetWertungLandId(int index, bool laufend) const override { return Eintrag(index, laufend).LandId; }
    int GetWertungIndex(int landId, bool laufend) const override;
    float GetFuenfJahresPunkte(int index, bool laufend) const override { return Eintrag(index, laufend).Summe(); }
    float GetSaisonPunkte(int index, int saison, bool laufend) const override;
    int GetAnzahlLaender(bool laufend) const override { return static_cast<int>(Wertung(laufend).size()); }
    int GetWertungsJahr(int saison, bool laufend) const override;
    std::uint8_t GetVorjahresPlatz(int index, bool laufend) const override {
        return Eintrag(index, laufend).VorjahresPlatz;
    }
    void GetStartplaetze(int landId, StartplatzArt art, int* erster, int* anzahl) const override;
    void GetVereinsSaisonwertung(std::vector<SVereinsSaisonwert>& wertung) const override;
    void GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const override;
    void GetTrainerBilanzen(std::vector<STrainerBilanz>& bilanzen) const override;
    void GetWertvollsteKader(std::vector<SKaderwert>& kader) const override;
    void GetTopGehaelter(std::vector<SGehalt>& gehaelter) const override;
    void GetTrainerMitMeistenStationen(std::vector<STrainerStation>& stationen) const override;
    void GetSpielerMitSpitzenfaehigkeit(std::vector<SSpitzenspieler>& spieler, MannschaftsteilTyp teil) const override;
    void GetTeuersteTransfers(std::vector<STransferEintrag>& transfers) const override {
        transfers = TeuersteTransfers;
    }
    IStatistikPokalendspiele* GetEndspieleInternational(int wettbewerbId) override;
    void GetInternationaleWettbewerbe(std::vector<int>& wettbewerbIds) const override;
    void GetTransfersSaison(std::vector<STransferEintrag>& transfers) const override { transfers = TransfersSaison; }
    void GetTransfersNaechsteSaison(std::vector<STransferEintrag>& transfers) const override {
        transfers = TransfersNaechsteSaison;
    }
    IStatistikPokal* GetPokalStatistikVereine() override { return &PokalStatistik1; }
    IStatistikPokalendspiele* GetEndspieleLaenderturnier(int wettbewerbId) override;
    void GetLaenderturniere(std::vector<int>& wettbewerbIds) const override;
    IStatistikPokal* GetPokalStatistikTurnier2() override { return &PokalStatistik2; }
    IStatistikPokal* GetPokalStatistikTurnier3() override { return &PokalStatistik3; }
    IStatistikPokal* GetPokalStatistikQualifikation2() override { return &PokalStatistik4; }
    IStatistikPokal* GetPokalStatistikQualifikation3() override { return &PokalStatistik5; }
    void GetWettbewerbeAmDatum(const CDatum& datum, std::vector<SWettbewerbAmTag>& wettbewerbe) const override;
    void GetTeuersteTransfersWeltweit(std::vector<SLandTransfer>& transfers) const override;
    const std::vector<std::pair<int, int>>* GetVereinsrangliste() const override { return &Vereinsrangliste; }
    bool IstVorVerein(int teamA, int teamB) const override { return GetVereinsPlatz(teamA) <= GetVereinsPlatz(teamB); }
    int GetPlatzDifferenz(int teamA, int teamB) const override;
    int GetVereinsPlatz(int teamId) const override;
    int GetVereinsranglisteId(int index) const override;
    int GetVereinsklasse(int teamId) const override { return GetVereinsklasseAn(GetVereinsPlatz(teamId)); }
    int GetVereinsklasseAn(int index) const override;
    const std::vector<int>* GetTrainerrangliste() const override { return &Trainerrangliste; }

    void SaisonAbschluss() override;

    /// Reads the five-year country ranking of a new world from its data file; the running ranking starts as a copy.
    void LeseFuenfJahresWertung();
    /// The yearly roll-over, once the Champions League is over.
    void SchliesseWertungsjahr();
    /// `platz` counts from 1.
    static void BerechneStartplaetze(int platz, StartplatzArt art, int* erster, int* anzahl);
    /// The country's places in the four kinds of international club competition, together.
    int GetAnzahlStartplaetze(int landId) const;

    /// Ranks all club teams by reputation and gives each its international class.
    void BerechneVereinsranking();
    /// Also gives every coach his reputation grade.
    void BerechneTrainerRanking(bool punkteAktualisieren);

    /// Books a match into the club cups' figures, the clubs' season values and the coaches' records, and notes a
    /// final.
    void SpielAuswerten(const CSpielbericht* spiel);
    /// These two bring an international competition's record up to date, the second after a matchday with its group
    /// places; they ignore domestic competitions.
    void WettbewerbFortschreiben(int wettbewerbId);
    void SpieltagFortschreiben(int wettbewerbId, const std::vector<ISpielbericht*>& spiele);
    /// Counts a title for the coach of that team.
    void BucheTrainerTitel(int teamId);
    /// Counts a new club for the coach and keeps the list of the most travelled, longest first.
    void ZaehleTrainerStation(int trainerId);
    /// Notes a transfer of this season or of the next.
    void AddTransfer(bool aktuelleSaison, int spielerId, int alterTeamId, int neuerTeamId, int abloese);
    /// Looks at the signing fee of the player's main contract.
    void PruefeTeuerstenTransfer(CSpieler* spieler);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a, bool fuenfJahreszahlen);

    void LoadAenderungen(CSpielstand* spielstand) override;
    void Lade(CSpielstand* spielstand, bool fuenfJahreszahlen);

    const std::vector<SLaenderWertung>& Wertung(bool laufend) const {
        return laufend ? LaufendeWertung : FuenfJahresWertung;
    }
    SLaenderWertung Eintrag(int index, bool laufend) const;
    void BucheEuropapokalSpiel(const CSpielbericht& spiel);
    void BucheVereinsPunkte(const CSpielbericht& spiel, const CTeam& team, CPokal& pokal);
    void MeldeStartplatzAenderungen() const;

    void BucheVereinsSaisonwerte(const CSpielbericht& spiel);
    SVereinsSaisonwert& GetVereinsSaisonwert(int teamId);
    static float BerechneLigaWert(const SVereinsSaisonwert& wert);
    STrainerBilanz* GetTrainerBilanz(const CTeam* team);
    void BucheTrainerSpiel(const CTeam* team, const CSpielbericht& spiel);
    CStatistikPokal* GetPokalStatistik(CPokal* pokal);
    /// Whether the transfer lists, the coaches' records and stations, the clubs' season values and the coaches'
    /// ranking name their players, teams, clubs and coaches by their IDs, as the game writes them: the front end looks
    /// each up by a number that it takes for a place among the others when it is small, and would show whoever stands
    /// there.
    bool NenntPerId() const;
    void BaueIndizes();
    /// Drops the coaches who are no longer in the world, and moves `position` with its entry (SIZE_MAX if it goes).
    void EntferneGegangeneTrainer(std::size_t& position);

    std::vector<SLaenderWertung> FuenfJahresWertung;
    std::vector<SLaenderWertung> LaufendeWertung;
    std::map<int, std::vector<SVereinsPunkte>> VereinsPunkteProLand;
    std::array<std::uint16_t, kWertungsSaisons> WertungsJahre{};
    std::array<std::uint16_t, kWertungsSaisons> LaufendeWertungsJahre{};
    std::vector<SVereinsSaisonwert> VereinsSaisonwerte;
    std::vector<STrainerBilanz> TrainerBilanzen;
    std::vector<STrainerStation> TrainerStationen;
    std::vector<STransferEintrag> TeuersteTransfers;
    std::map<int, CStatistikPokalendspiele> EndspieleInternational;
    std::map<int, CStatistikPokalendspiele> EndspieleLaenderturniere;
    std::vector<STransferEintrag> TransfersSaison;
    std::vector<STransferEintrag> TransfersNaechsteSaison;
    CStatistikPokal PokalStatistik1{this};
    CStatistikPokal PokalStatistik2{this};
    CStatistikPokal PokalStatistik3{this};
    CStatistikPokal PokalStatistik4{this};
    CStatistikPokal PokalStatistik5{this};
    std::vector<std::pair<int, int>> Vereinsrangliste;
    std::vector<int> Trainerrangliste;

    // Positions in the lists above, by team or trainer ID. Not saved. A team's place is asked for every player's
    // wage, so it is an array by ID; -1 where he has none.
    CIdIndex m_Vereinsplaetze;
    std::unordered_map<int, int> m_SaisonwertIndex;
    std::unordered_map<int, int> m_TrainerIndex;
    /// The count of listed coaches who left the world when TrainerStationen last held only coaches in the world; not
    /// saved, so a loaded list is checked at its first count.
    static constexpr std::uint64_t kNieGeprueft = ~std::uint64_t{0};
    std::uint64_t m_u64StationenGeprueft = kNieGeprueft;
    /// Whether TrainerStationen stands in its order with no two keys alike; not saved, as an older savegame may
    /// hold the list out of order.
    bool m_bStationenGeordnet = false;
    /// The coaches among the staff, in the registry's order, as the ranking's walk last found them, with the staff
    /// registry's stand and the staff's type stand they were found at. Not saved: both stands only rise in a
    /// process, so a list is never taken for another state of the staff than its own.
    struct SGefundeneTrainer {
        std::uint64_t stand = ~std::uint64_t{0};
        std::uint64_t typstand = ~std::uint64_t{0};
        std::vector<CTrainer*> trainer;
    };
    SGefundeneTrainer m_GefundeneTrainer;
};

SPIELKERN_KONKRET(IStatistikInternational, CStatistikInternational);

/// Null before a world exists.
inline CStatistikInternational* GetStatistikInternational() { return FindeStatistik<CStatistikInternational>(-1); }
