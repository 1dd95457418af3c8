/*
 * Works out the boundaries of a football season and the phase a day falls in. The boundary dates
 * go through InSaison, which builds on the year from GetSaisonjahr, while GetSaisonphase reads
 * month and day directly. No state is kept here: the functions that take no date start from
 * Heute().
 */
#include "world/Saisonkalender.h"

#include "game/Logik.h"

namespace {

// January to June lie in the year after the season's start. On 10 March 2024 the season year is
// 2023, so the current season's 31 January and the next season's 1 July are both in 2024.
CDatum InSaison(int monat, int tag, bool aktuell) {
    return CDatum(GetSaisonjahr() + (monat < 7 ? 1 : 0) + (aktuell ? 0 : 1), monat, tag);
}

} // namespace

int GetSaisonjahr() { return GetSaisonjahr(Heute()); }

int GetSaisonjahr(const CDatum& tag) { return tag.GetJahr() - (tag.GetMonat() < 7 ? 1 : 0); }

CDatum GetSaisonbeginn(bool aktuell) { return InSaison(7, 1, aktuell); }

CDatum GetSaisonende(bool aktuell) { return InSaison(6, 30, aktuell); }

CDatum GetSommerTransferBeginn(bool aktuell) { return InSaison(7, 1, aktuell); }

CDatum GetSommerTransferEnde(bool aktuell) { return InSaison(8, 31, aktuell); }

CDatum GetWinterTransferBeginn(bool aktuell) { return InSaison(1, 1, aktuell); }

CDatum GetWinterTransferEnde(bool aktuell) { return InSaison(1, 31, aktuell); }

CDatum GetTransferfensterDatum(TransferfensterGrenze grenze, bool aktuell) {
    switch (grenze) {
    case TransferfensterGrenze::SommerBeginn: return GetSommerTransferBeginn(aktuell);
    case TransferfensterGrenze::SommerEnde: return GetSommerTransferEnde(aktuell);
    case TransferfensterGrenze::WinterBeginn: return GetWinterTransferBeginn(aktuell);
    default: return GetWinterTransferEnde(aktuell);
    }
}

int GetTransferfensterWoche(TransferfensterGrenze grenze) { return GetTransferfensterDatum(grenze).GetKalenderwoche(); }

CDatum GetNaechstesTransferfenster() {
    switch (GetAktuelleSaisonphase()) {
    case Saisonphase::Hinrunde: return GetWinterTransferBeginn();
    // This season's summer window has passed by now, so the next season's is asked for.
    case Saisonphase::Rueckrunde: return GetSommerTransferBeginn(false);
    default: return Heute();
    }
}

Saisonphase GetSaisonphase(const CDatum& datum) {
    // A window closes with the first hour of its last day.
    const bool geschlossen = datum.GetTag() == 31 && datum.GetOrdnung() > 0;
    const int monat = datum.GetMonat();
    if (monat < 7) return monat == 1 && !geschlossen ? Saisonphase::Wintertransfer : Saisonphase::Rueckrunde;
    // Only in August does the 31st close the window; July is open throughout.
    return monat == 7 || (monat == 8 && !geschlossen) ? Saisonphase::Sommertransfer : Saisonphase::Hinrunde;
}

Saisonphase GetAktuelleSaisonphase() { return GetSaisonphase(Heute()); }

void SetSaisonendeDatum(CDatum& datum, int jahr) { datum.Set(jahr + 1, 6, 30); }
