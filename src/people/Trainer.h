#pragma once

#include "foundation/Block.h"
#include "people/Angestellte.h"
#include "spielkern/ITrainer.h"

class CLiga;
class CTeam;
class CTrainerVertrag;
class CUser;

/// A coach: any of the staff types 14 to 21.
class CTrainer final : public ITrainer, public CAngestellte {
public:
    SPIELKERN_AUS_BLOECKEN(CTrainer)

    /// The reputation of a slave-driver, who lowers morale and raises zeal.
    static constexpr int kRufSchleifer = 0;
    static constexpr int kAbnutzungsgrenze = 401;

    /// Draws philosophy and reputation.
    CTrainer();
    explicit CTrainer(CSpielstand* spielstand);

    std::int32_t GetFaehigkeit() const override { return m_stTrainerBeschreibung.m_eFaehigkeit; }
    std::int32_t GetZielvorgabe() const override { return m_eZielvorgabe; }
    bool IstAbwesend() const override { return m_bAbwesend; }
    bool HatSonderschicht() const override { return m_bSonderschicht; }
    std::int32_t GetSonderschichtSpielerId() const override { return m_iSonderschichtSpielerId; }
    IAngestellter* GetAngestellter() const override { return const_cast<CTrainer*>(this); }
    IPerson* GetPerson() const override { return CAngestellte::GetPerson(); }
    Trainerschein GetTrainerschein() const override { return m_eTrainerschein; }
    std::int32_t GetSchwerpunkt() const override { return m_eSchwerpunkt; }
    std::int32_t GetVertragId() const override { return m_iVertragId; }
    ITrainerVertrag* GetVertrag() const override;
    std::int32_t GetBevorzugtesSystem() const override { return m_ucBevorzugtesSystem; }
    IUser* GetUser() const override;
    std::int32_t GetReputation() const override { return m_stTrainerBeschreibung.m_eReputation; }
    std::int32_t GetPhilosophie() const override { return m_stTrainerBeschreibung.m_ePhilosophie; }
    std::int32_t GetRuf() const override { return m_stTrainerBeschreibung.m_eRuf; }
    std::int32_t GetAbnutzung() const override { return m_u16Abnutzung; }
    std::uint8_t GetAllgemeineTrainingsgestaltung() const override {
        return m_stTrainingskompetenz.allgemeineTrainingsgestaltung;
    }
    std::uint8_t GetFitnesstraining() const override { return m_stTrainingskompetenz.Fitnesstraining; }
    std::uint8_t GetTorwarttraining() const override { return m_stTrainingskompetenz.Torwarttraining; }
    std::uint8_t GetTaktischeKompetenz() const override { return m_stTrainingskompetenz.taktischeKompetenz; }
    std::uint8_t GetSpielerfoerderung() const override { return m_stTrainingskompetenz.Spielerfoerderung; }
    std::uint8_t GetMotivationsfaehigkeit() const override { return m_stTrainingskompetenz.Motivationsfaehigkeit; }
    std::uint8_t GetUmgangMitJungenSpielern() const override { return m_stTrainingskompetenz.UmgangMitJungenSpielern; }
    std::uint8_t GetCharakterbildung() const override { return m_stTrainingskompetenz.Charakterbildung; }
    std::int32_t GetTeamId() const override { return m_iTeamId; }
    std::uint16_t GetReputationsPunkte() const override { return m_uiReputationsPunkte; }
    void GetTitel(std::vector<STrainerTitel>& titel) const override;
    void GetWichtigsterTitel(std::int32_t& kategorie, std::int32_t& wettbewerbId, std::int32_t& teamId,
                             std::uint16_t& jahr) const override;
    std::int32_t GetTrainerStatus() const override { return m_stTrainerBeschreibung.m_eTrainerStatus; }
    std::int32_t GetBeliebtheit() const override { return m_stTrainerBeschreibung.m_eBeliebtheit; }
    const std::map<std::int32_t, SReputationsKomponente>& GetReputationsKomponenten() const override {
        return m_mapReputation;
    }
    const std::vector<STrainerStation>& GetStationen() const override { return m_vStationen; }

    /// The team that he coaches; null for none or a youth squad.
    CTeam* GetTeam() const;
    CTrainerVertrag* GetVertragObjekt() const;
    CUser* GetUserObjekt() const;
    const STrainingskompetenz& GetTrainingskompetenz() const { return m_stTrainingskompetenz; }
    std::uint8_t GetTrainerjahre() const { return m_ucTrainerjahre; }
    std::uint8_t GetAktuellerStatusImVerein() const { return m_ucAktuellerStatusImVerein; }
    std::int16_t GetReputationWachstum() const { return m_iReputationWachstum; }
    std::uint16_t GetReputationErfolge() const { return m_uiReputationErfolge; }
    std::uint16_t GetReputationStationen() const { return m_uiReputationStationen; }
    std::int32_t GetEreignisId() const { return m_iEreignisId; }
    std::int32_t GetPunktequote() const { return m_iPunktequote; }
    std::uint32_t GetAnsehen() const { return m_uiAnsehen; }
    int GetVerhaeltnisZuSpielern() const { return m_u8VerhaeltnisZuSpielern; }
    int GetTrainerEuropaweit() const { return m_stTrainerBeschreibung.m_eTrainerEuropaweit; }
    bool WarNationalspieler() const { return m_stTrainerBeschreibung.m_bWarNationalspieler; }
    bool WarErstligaspieler() const { return m_stTrainerBeschreibung.m_bWarErstligaspieler; }
    int GetTitelMeister() const { return m_stTrainerBeschreibung.m_ucTitelMeister; }
    int GetTitelKonti1() const { return m_stTrainerBeschreibung.m_ucTitelKonti1; }
    int GetTitelKonti2() const { return m_stTrainerBeschreibung.m_ucTitelKonti2; }
    int GetTitelNationalmannschaft() const { return m_stTrainerBeschreibung.m_ucTitelNationalmannschaft; }

    void SetBevorzugtesSystem(int system);
    /// At most 100.
    void SetAktuellerStatusImVerein(int status);
    /// Stores by how much the given points exceed his present ones.
    void SetReputationWachstum(int punkte);
    void SetReputationStationen(int punkte);
    void SetReputationsPunkte(int punkte);
    void SetSonderschichtSpielerId(std::int32_t spielerId);
    /// A team opens a career station, -1 closes the last one.
    void SetTeamId(std::int32_t teamId);
    void SetVertragId(std::int32_t vertragId);
    void SetEreignisId(std::int32_t ereignisId);
    void SetZielvorgabe(int ziel);
    void SetSchwerpunkt(int schwerpunkt);
    void SetTrainerschein(Trainerschein schein);
    void SetSonderschicht(bool sonderschicht);
    void SetAbwesend(bool abwesend);
    void SetTrainingskompetenz(const STrainingskompetenz& kompetenz);
    void SetAbnutzung(int abnutzung);
    void AddAbnutzung(int betrag);
    // Each of these is kept within the width of its bit field.
    void SetFaehigkeit(int wert);
    void SetPhilosophie(int wert);
    void SetRuf(int wert);
    void SetReputation(int wert);
    /// Asks the memory ahead for the field that SetReputation writes, for a walk that grades coaches in an order of
    /// its own.
    void HoleReputationVor() const { __builtin_prefetch(&m_stTrainerBeschreibung, 1); }
    /// Asks the memory ahead for what the weekly ranking reads and writes of a coach besides his post: his team, his
    /// remembered value, his rating's components and his reputation.
    void HoleWertungVor() const {
        __builtin_prefetch(&m_mapReputation);
        __builtin_prefetch(&m_iTeamId);
        __builtin_prefetch(&m_stTrainerBeschreibung, 1);
    }
    void SetBeliebtheit(int wert);
    void SetTrainerStatus(int wert);
    void SetTrainerEuropaweit(int wert);
    void SetWarNationalspieler(bool wert);
    void SetWarErstligaspieler(bool wert);
    void SetTitelMeister(int wert);
    void SetTitelKonti1(int wert);
    void SetTitelKonti2(int wert);
    void SetTitelNationalmannschaft(int wert);

    bool HatNoetigenTrainerschein(const CLiga* liga) const;
    /// The player skill that a coach's special ability trains; 0 for none.
    static int TrainierbareFaehigkeit(int faehigkeit);
    /// Draws the reputation and derives the eight competences from type and quality (0 best to 4).
    void WuerfleTrainingskompetenz(int qualitaet);

    /// Rates the running season, fills the reputation components and returns the points.
    std::uint16_t BerechneReputationErfolge();
    /// The reputation points together with those of the running season.
    int GetReputationsWert() const;

    /// Carries out a TrainerBefehl.
    int HandleTrainerBefehl(std::uint32_t code, CBefehlsDaten daten);

    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void Describe(NPropertySystem::CSenke& senke) const override;

private:
    enum class TrainerFeld {
        System,
        Trainerjahre,
        StatusImVerein,
        Wachstum,
        Erfolge,
        ReputationStationen,
        Punkte,
        SonderschichtSpieler,
        Team,
        Vertrag,
        Ereignis,
        Punktequote,
        Zielvorgabe,
        Trainerschein,
        Schwerpunkt,
        Bitset,
        Trainingskompetenz,
        Betreuung,
        Beschreibung,
        Reputation,
        Stationen,
        Anzahl,
    };

    struct SBeschreibung {
        std::int8_t m_eFaehigkeit = 0;
        std::int8_t m_ePhilosophie = 0;
        std::int8_t m_eRuf = 0;
        std::int8_t m_eReputation = 0;
        std::int8_t m_eBeliebtheit = 0;
        std::int8_t m_eTrainerStatus = 0;
        std::int8_t m_eTrainerEuropaweit = 0;
        bool m_bWarNationalspieler = false;
        bool m_bWarErstligaspieler = false;
        std::uint8_t m_ucTitelMeister = 0;
        std::uint8_t m_ucTitelKonti1 = 0;
        std::uint8_t m_ucTitelKonti2 = 0;
        std::uint8_t m_ucTitelNationalmannschaft = 0;

        template <class Archiv>
        void Felder(Archiv& a);
    };

    static constexpr int BitVon(TrainerFeld feld) { return kErstesFreiesBit + Zahl(feld); }
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void PruefeTrainerschein(Archiv& a) const;
    auto Bitset();
    auto Betreuung();
    template <class T>
    void Beschreibung(T& feld, int wert) {
        Setze(feld, wert, BitVon(TrainerFeld::Beschreibung));
    }
    void PlaneAmateurtraining();
    void StreicheAmateurtraining();
    void BewerteNationaleSaison(const CTeam& team);
    float BewerteInternationaleSaison(const CTeam& team);

    std::map<std::int32_t, SReputationsKomponente> m_mapReputation;
    std::vector<STrainerStation> m_vStationen;
    std::uint8_t m_ucBevorzugtesSystem = 0;
    std::uint8_t m_ucTrainerjahre = 1;
    std::uint8_t m_ucAktuellerStatusImVerein = 50;
    std::int16_t m_iReputationWachstum = 0;
    std::uint16_t m_uiReputationErfolge = 0;
    std::uint16_t m_uiReputationStationen = 0;
    std::uint16_t m_uiReputationsPunkte = 0;
    /// GetReputationsWert as last worked out, while m_bReputationsWertGemerkt holds: the weekly ranking asks every
    /// coach, and the value of one without a team changes only with his points or a load.
    mutable std::int32_t m_iReputationsWert = 0;
    mutable bool m_bReputationsWertGemerkt = false;
    std::int32_t m_iSonderschichtSpielerId = -1;
    std::int32_t m_iTeamId = -1;
    std::int32_t m_iVertragId = -1;
    std::int32_t m_iEreignisId = -1; ///< The pending training of the second team.
    std::int32_t m_iPunktequote = 0;
    std::uint32_t m_uiAnsehen = 0;
    std::int32_t m_eZielvorgabe = 2;
    Trainerschein m_eTrainerschein = Trainerschein::Basis;
    std::int32_t m_eSchwerpunkt = 32;
    bool m_bAbwesend = false;
    bool m_bSonderschicht = false;
    STrainingskompetenz m_stTrainingskompetenz;
    std::uint8_t m_u8VerhaeltnisZuSpielern = 0;
    std::uint16_t m_u16Abnutzung = 0;
    SBeschreibung m_stTrainerBeschreibung;
};
SPIELKERN_KONKRET(ITrainer, CTrainer);

/// The salary that the team's club would offer this coach.
float BerechneGehaltsangebot(const CTrainer& trainer, const CTeam& team);
