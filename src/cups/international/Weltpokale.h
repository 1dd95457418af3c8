#pragma once

#include "cups/Pokal.h"

/// One match between the holders of two other cups.
class CSupercup : public CPokal {
public:
    void RundeBeendet(const Spiele& spiele) override;

protected:
    using CPokal::CPokal;

    /// `tag` counts from the Monday of week 1. With `freiePlaetze` a holder who names no team keeps his place in the
    /// draw, which then pairs nobody.
    void StarteDuell(PokalTyp erster, PokalTyp zweiter, int antrittspraemie, int tag, bool freiePlaetze = false);
    static bool HaeltTitel(PokalTyp typ, const CTeam* team);
};

/// The holders of the Champions League and the UEFA Cup.
class CEuroSuperCup final : public CSupercup {
public:
    CEuroSuperCup();

    /// Whether the club holds the Champions League or the UEFA Cup.
    static bool IstTitelverteidiger(const CTeam* team);
    void Starten() override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;
    /// At the ground of a champion of one of the ten best countries.
    bool SpieltFinaleAmFinalort() const override { return true; }
};

/// The holders of the Champions League and the Copa Libertadores.
class CWeltpokal final : public CSupercup {
public:
    CWeltpokal() : CSupercup(PokalTyp::Weltpokal) {}

    void Starten() override;
    bool NimmtTeil(const CDatum& datum, CTeam* team) const override;
    bool TeilnahmeNachTag() const override { return true; }
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;
    /// In Japan.
    bool SpieltFinaleAmFinalort() const override { return true; }
};

/// South America: eight groups of four, then two legs up to and including the final.
class CCopaLibertadores final : public CPokal {
public:
    CCopaLibertadores();

    /// Appends the clubs on the country's first places.
    static void GetBesteVereine(int anzahl, Teams& teams, LaenderTyp land);

    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;

private:
    static Teams SammleTeilnehmer();
};

/// Africa: 32 champions, two preliminary rounds, two groups of four, semi-finals and final.
class CAfricanChampionsLeague final : public CPokal {
public:
    CAfricanChampionsLeague();

    void Starten() override;
    void RundeBeendet(const Spiele& spiele) override;
    int GetRundenpraemieNachLand(int runde) const override;
    int WaehleFinalort() const override;

private:
    /// False when there are not enough clubs for a full field.
    static bool SammleTeilnehmer(Teams& teams);
};
