#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/TrainingsTyp.h"

class CSpieler;
class CTrainingslager;

/// One training unit of a manager's team: at hours 8, 13 and 18 of every day.
class CEreignisTraining final
    : public TEreignis<CEreignisTraining, EreignisTyp::Training, SpielstandTag::EreignisTraining> {
public:
    CEreignisTraining() = default;
    CEreignisTraining(const CDatum& datum, std::uint32_t ersteEinheit, std::int32_t teamId)
        : TEreignis(datum), m_u32ErsteEinheit(ersteEinheit), m_iTeamId(teamId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    /// The first unit of a day may lift a first-team player's form; players in a form crisis or run are left alone.
    static void FormgewinnDurchTraining(CSpieler* spieler);
    /// Each working day a first-team player may lose form.
    static void TaeglicherFormverlust(CSpieler* spieler);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u32ErsteEinheit, m_iTeamId);
    }

private:
    std::uint32_t m_u32ErsteEinheit = 0;
    std::int32_t m_iTeamId = -1;
};

/// The goalkeeper training of a manager's club.
class CEreignisTorwarttraining final
    : public TEreignis<CEreignisTorwarttraining, EreignisTyp::Torwarttraining, SpielstandTag::EreignisTorwartraining> {
public:
    CEreignisTorwarttraining() = default;
    CEreignisTorwarttraining(const CDatum& datum, std::int32_t vereinId) : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
    }

private:
    std::int32_t m_iVereinId = -1;
};

/// The start or the end of a training camp.
class CEreignisTrainingslager final
    : public TEreignis<CEreignisTrainingslager, EreignisTyp::Trainingslager, SpielstandTag::EreignisTrainingslager> {
public:
    CEreignisTrainingslager() = default;
    CEreignisTrainingslager(const CDatum& datum, std::int32_t lagerId, bool ende)
        : TEreignis(datum), m_iLagerId(lagerId), m_bEnde(ende) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    std::int32_t GetLagerId() const { return m_iLagerId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iLagerId, m_bEnde, m_bWartet, m_bGelaufen);
        // Loaded while the manager is asked to read the camp's report: the front end of the loaded game is asked again.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGelaufen && m_bWartet;
    }

private:
    /// The manager of the camp's team, when the camp's record sits in his queue; null otherwise.
    CUser* Manager(const CTrainingslager& lager) const;

    std::int32_t m_iLagerId = -1;
    bool m_bEnde = false;
    bool m_bWartet = false;
    bool m_bGelaufen = false;
    bool m_bErneutFragen = false;
};

/// Weekly: the amateur coach writes his focus into two units of the plan.
class CEreignisAmateurtrainer final
    : public TEreignis<CEreignisAmateurtrainer, EreignisTyp::Amateurtrainer, SpielstandTag::EreignisAmateurtrainer> {
public:
    CEreignisAmateurtrainer() = default;
    CEreignisAmateurtrainer(const CDatum& datum, std::int32_t teamId, TrainingsTyp training)
        : TEreignis(datum), m_iTeamId(teamId), m_eTraining(training) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    std::int32_t GetTeamId() const { return m_iTeamId; }
    TrainingsTyp GetTraining() const { return m_eTraining; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_eTraining);
    }

private:
    std::int32_t m_iTeamId = -1;
    TrainingsTyp m_eTraining{};
};
