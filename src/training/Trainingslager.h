#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/Datum.h"
#include "spielkern/ITrainingslager.h"

class CTeam;

/// What may change at the end of a stay.
struct STrainingslagerEffekt {
    enum class Code : std::uint32_t {
        Stimmung,
        Disziplin,
        Form,
        Motivation,
        Kondition,
        Frische
    };

    Code m_eCode = Code::Stimmung;
    std::int32_t m_iModifikator = 0;
    std::uint32_t m_u32Chance = 0; ///< Percent.

    bool operator==(const STrainingslagerEffekt&) const = default;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eCode, m_iModifikator, m_u32Chance);
    }
};

/// A camp site on offer, or a booked stay in the camp registry.
class CTrainingslager final : public CSyncObject, public ITrainingslager {
public:
    CTrainingslager() = default;
    explicit CTrainingslager(CSpielstand* spielstand) { Load(spielstand); }

    static CTrainingslager* Create();
    /// Appends the offers of "trainingslager.txt"; false without that file.
    static bool LadeRegionen(std::vector<std::unique_ptr<CTrainingslager>>& angebote);
    static std::vector<STrainingslagerEffekt> ParseEffekte(std::string_view zeile);

    SKennung GetSyncKennung() const override { return {SyncKlasse::Trainingslager, m_iId}; }
    void SetId(int id) { m_iId = id; }
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    int GetId() const override { return m_iId; }
    const CDatum& GetBeginn() const override { return m_datBeginn; }
    const CDatum& GetEnde() const override { return m_datEnde; }
    int GetTeamId() const override { return m_iTeamId; }
    int GetAngebot() const override { return m_iAngebot; }
    int GetPreisProTag() const override { return m_iPreisProTag; }
    LagerProgramm GetProgramm() const override { return m_iProgramm; }
    int GetAusstattung() const override { return m_iAusstattung; }
    int GetAblenkung() const override { return m_iAblenkung; }
    int GetAngebotswert2() const override { return m_iAngebotswert2; }
    int GetSonderausstattung() const override { return m_iSonderausstattung; }
    int GetRegion() const override { return m_iRegion; }
    bool IstAktiv(const CDatum& datum) const override { return m_datBeginn <= datum && datum <= m_datEnde; }
    int BerechneAufenthaltskosten(int teamId, const CDatum& von, const CDatum& bis) const override;
    /// The journey's cost as a front end reads it: the finance level that it reads stores nothing.
    int BerechneReisekosten(int teamId) const override;
    /// The same as the game reads it.
    int Reisekosten(int teamId) const;
    const STrainingslagerMomentaufnahme* GetMomentaufnahme() const override {
        return m_pMomentaufnahme ? &*m_pMomentaufnahme : nullptr;
    }
    int Zufallszahl() const override;
    const std::vector<STrainingslagerEffekt>& GetEffekte() const { return m_vecEffekte; }

    /// Books this offer and returns the new camp. Null, with nothing changed, for a team without a human
    /// manager or a stay that does not end after the day it begins.
    CTrainingslager* Buchen(int teamId, const CDatum& beginn, const CDatum& ende) const;
    /// The stay begins: the camp takes stock of its team; `melden` mails its club's manager.
    void Beginn(bool melden = true);
    /// The stay ends: its effects apply; `melden` mails its club's manager.
    void Ende(bool melden = true);
    void WendeEffekteAn() const;
    /// The form boost before a match, which wears off with every use in a season.
    static void FormSchub(CTeam* team);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    void UebernimmAngebot(const CTrainingslager& angebot);
    void SchreibeKonditionsprogramm(CTeam& team) const;

    std::int32_t m_iAngebot = -1;
    CDatum m_datBeginn;
    CDatum m_datEnde;
    std::int32_t m_iId = -1;
    std::int32_t m_iTeamId = -1;
    LagerProgramm m_iProgramm = LagerProgramm::Keines;
    std::int32_t m_iAusstattung = 2;
    std::int32_t m_iAblenkung = 2;
    std::int32_t m_iAngebotswert2 = 1;
    std::int32_t m_iSonderausstattung = 0;
    std::int32_t m_iRegion = 0;
    std::int32_t m_iPreisProTag = 0;
    std::vector<STrainingslagerEffekt> m_vecEffekte;
    std::optional<STrainingslagerMomentaufnahme> m_pMomentaufnahme;
};

SPIELKERN_KONKRET(ITrainingslager, CTrainingslager);
