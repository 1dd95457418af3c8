#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/Datum.h"
#include "spielkern/ITrainerVertrag.h"

class CTeam;
class CTrainer;
class CUser;

/// A human manager's contract with a team, which begins life as a job offer. It always travels whole.
class CTrainerVertrag final : public CSyncObject, public ITrainerVertrag {
public:
    CTrainerVertrag() = default;
    explicit CTrainerVertrag(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, empty, registered contract.
    static CTrainerVertrag* Create();

    ITrainer* GetTrainer() const override;
    ITeam* GetTeam() const override;
    std::int32_t GetGrundgehalt() const override { return m_i32Grundgehalt; }
    std::int32_t GetPraemie1() const override { return m_i32Praemie1; }
    std::int32_t GetPraemie2() const override { return m_i32Praemie2; }
    std::int32_t GetPraemie3() const override { return m_i32Praemie3; }
    std::int32_t GetPunktPraemie() const override { return m_i32PunktPraemie; }
    std::int32_t GetZielpraemie1() const override { return m_i32Zielpraemie1; }
    std::int32_t GetZielpraemie2() const override { return m_i32Zielpraemie2; }
    std::int32_t GetZielpraemie3() const override { return m_i32Zielpraemie3; }
    std::uint8_t GetZusatzwert() const override { return m_u8Zusatzwert; }
    void GetDatumBis(CDatum& datum) const override;
    std::int32_t GetStatus() const override { return m_i32Status; }
    bool IstGueltig() const override { return m_bGueltig; }
    std::uint8_t GetLaufzeit() const override { return m_u8Laufzeit; }
    SaisonzielTyp GetSaisonziel() const override { return m_i32Saisonziel; }
    std::int32_t GetNatPokalziel() const override { return m_i32NatPokalziel; }
    std::int32_t GetIntPokalziel() const override { return m_i32IntPokalziel; }
    void GetDatum(CDatum& datum) const override;
    std::int32_t GetId() const override { return m_i32Id; }
    std::int32_t GetZusatzwert2() const override { return m_i32Zusatzwert2; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::TrainerVertrag, m_i32Id}; }

    void SetId(std::int32_t id) { m_i32Id = id; }
    std::int32_t GetTrainerId() const { return m_i32TrainerId; }
    std::int32_t GetTeamId() const { return m_i32TeamId; }
    CTeam* GetTeamObjekt() const;
    CTrainer* GetTrainerObjekt() const;
    std::uint8_t GetAngebotsart() const { return m_u8Angebotsart; }

    /// Fills it as the team's offer of two seasons to the manager.
    void BerechneAngebot(const CUser* user, std::int32_t teamId, bool statusSetzen);
    /// His own club's offer to extend, for three or four seasons.
    void ErstelleAngebot(const CUser* user, std::int32_t teamId, std::uint8_t angebotsart);
    /// Takes the three goals from the team.
    void AktualisiereZiele();
    /// Adds the seasons of the contract that this one replaces, and takes its date.
    void UebernimmLaufzeit(const CTrainerVertrag& alter);

    /// Clamps to 0..99.
    void SetLaufzeit(int saisons) { Setze(m_u8Laufzeit, std::clamp(saisons, 0, 99)); }
    void SetDatum(const CDatum& datum) { Setze(m_stDatum, datum); }
    void SetTrainerId(std::int32_t id) { Setze(m_i32TrainerId, id); }
    void SetTeamId(std::int32_t id) { Setze(m_i32TeamId, id); }
    void SetGrundgehalt(std::int32_t betrag) { Setze(m_i32Grundgehalt, betrag); }
    void SetPraemie1(std::int32_t betrag) { Setze(m_i32Praemie1, betrag); }
    void SetPraemie2(std::int32_t betrag) { Setze(m_i32Praemie2, betrag); }
    void SetPraemie3(std::int32_t betrag) { Setze(m_i32Praemie3, betrag); }
    void SetPunktPraemie(std::int32_t betrag) { Setze(m_i32PunktPraemie, betrag); }
    void SetZielpraemie1(std::int32_t betrag) { Setze(m_i32Zielpraemie1, betrag); }
    void SetZielpraemie2(std::int32_t betrag) { Setze(m_i32Zielpraemie2, betrag); }
    void SetZielpraemie3(std::int32_t betrag) { Setze(m_i32Zielpraemie3, betrag); }
    void SetZusatzwert(std::uint8_t wert) { Setze(m_u8Zusatzwert, wert); }
    void SetZusatzwert2(std::int32_t wert) { Setze(m_i32Zusatzwert2, wert); }
    void SetGueltig(bool gueltig) { Setze(m_bGueltig, gueltig); }
    void SetStatus(std::int32_t status) { Setze(m_i32Status, status); }
    void SetSaisonziel(SaisonzielTyp ziel) { Setze(m_i32Saisonziel, ziel); }
    void SetAngebotsart(std::uint8_t art) { Setze(m_u8Angebotsart, art); }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    /// Whether an amount can be one of the contract's: a club never pays its manager less than nothing, and his
    /// salary below nothing would be taken from him month by month.
    static constexpr bool IstMoeglicherBetrag(std::int32_t betrag) { return betrag >= 0; }

private:
    template <class Archiv>
    void Felder(Archiv& a);

    CDatum m_stDatum;
    std::int32_t m_i32Id = -1;
    std::int32_t m_i32TrainerId = -1;
    std::int32_t m_i32TeamId = -1;
    std::int32_t m_i32Grundgehalt = 0;
    std::int32_t m_i32Praemie1 = 0;
    std::int32_t m_i32Praemie2 = 0;
    std::int32_t m_i32Praemie3 = 0;
    std::int32_t m_i32PunktPraemie = 0;
    std::int32_t m_i32Zielpraemie1 = 0;
    std::int32_t m_i32Zielpraemie2 = 0;
    std::int32_t m_i32Zielpraemie3 = 0;
    std::uint8_t m_u8Zusatzwert = 0;
    bool m_bGueltig = true;
    std::int32_t m_i32Status = 0;
    SaisonzielTyp m_i32Saisonziel = SaisonzielTyp::Klassenerhalt;
    std::int32_t m_i32NatPokalziel = 0;
    std::int32_t m_i32IntPokalziel = 0;
    std::uint8_t m_u8Laufzeit = 0;
    std::uint8_t m_u8Angebotsart = 0;
    std::int32_t m_i32Zusatzwert2 = 0;
};
SPIELKERN_KONKRET(ITrainerVertrag, CTrainerVertrag);
