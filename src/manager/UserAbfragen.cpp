// Questions that the front end asks about a manager.

#include "events/SpielerEreignisse.h"
#include "manager/UserUmfeld.h"
#include "teams/Finanzlage.h"

// Answers three read-only queries from the manager's event queue, his stored notes, and his club
// and league.
bool CUser::HatEinzelgespraechGeplant(std::int32_t spielerId) const {
    return m_Ereignisse.FindeVonTyp<CEreignisEinzelgespraechMitSpieler>(
               [&](const CEreignisEinzelgespraechMitSpieler& e) { return e.GetSpielerId() == spielerId; }) != nullptr;
}

std::int32_t CUser::PruefeVormerkung(std::int32_t angestellterId) const {
    // A promised contract outranks the list: the result is 1 even for -1 or a noted ID.
    if (m_bVertragZugesagt) return 1;
    if (angestellterId == -1) return 0;
    for (const SVormerkung& vormerkung : m_aVormerkungen2)
        if (vormerkung.m_iId == angestellterId) return 2;
    return 0;
}

std::int32_t CUser::BerechneVereinsbudget() const {
    // Must outlive the call below: while it exists, reading the financial level stores nothing.
    const CNurAngesehen angesehen;
    return Vereinsbudget();
}

std::int32_t CUser::Vereinsbudget() const {
    const CVerein* verein = GetVereinObjekt();
    const CLiga* liga = GetLiga();
    if (!verein || !GetProfis() || !liga) return 0;
    static constexpr std::int32_t kFaktor[4] = {1600000, 900000, 400000, 100000};
    const int stufe = liga->GetStufe();
    // A tier outside 0 to 3 leaves just the squared level; tier 1 at level 3 gives 9 * 900000 =
    // 8100000.
    const std::int32_t faktor = stufe >= 0 && stufe < 4 ? kFaktor[stufe] : 1;
    const std::int32_t f = verein->FinanzStufe();
    return f * f * faktor;
}
