#include "clubs/VereinsbestandteileUser.h"
#include "contracts/Verhandlung.h"
#include "foundation/Register.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Trainer.h"
#include "teams/Team.h"

#include <algorithm>
#include <vector>

bool CLogik::SindSerialsEindeutig() const {
    std::vector<std::int32_t> serials;
    m_Ereignisse.SammleSerials(serials);
    for (const CUser* user : AlleUser()) user->m_Ereignisse.SammleSerials(serials);
    // An event that keeps no record beyond its type is loaded without a serial, as 0, which no new event takes.
    std::erase(serials, 0);
    std::ranges::sort(serials);
    return std::ranges::adjacent_find(serials) == serials.end();
}

bool CLogik::HalteSerialsLadbar() {
    if (CRegisterKern::LaesstRaum(std::int64_t{CEreignis::GetLetzteSerial()} + 1)) return true;
    if (g_Sync.server || g_Sync.client) return false;

    // Every queue draws its serials from one count, and the events of one hour run in their order across the
    // queues: they are numbered again together, and everything that keeps a serial takes the new one.
    std::vector<CEreignisVerwaltung*> queues{&m_Ereignisse};
    for (CUser* user : AlleUser()) queues.push_back(&user->m_Ereignisse);
    const CSerialTabelle tabelle = CEreignisVerwaltung::NummeriereNeu(queues);

    for (CTermine* kalender : Verwaltung<CTermine>()) kalender->NummeriereUm(tabelle);
    for (CKader* kader : Verwaltung<CKader>())
        if (CTeam* team = CTeam::Aus(kader)) team->NummeriereUm(tabelle);
    for (CVereinsbestandteileUser* teile : Verwaltung<CVereinsbestandteileUser>()) teile->NummeriereUm(tabelle);
    for (CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
        auto* trainer = angestellter->IstTrainer() ? dynamic_cast<CTrainer*>(angestellter) : nullptr;
        if (trainer && trainer->GetEreignisId() != -1)
            trainer->SetEreignisId(tabelle.Neu(trainer->GetEreignisId(), -1));
    }
    for (NVerhandlung::CVerhandlung* verhandlung : Verwaltung<NVerhandlung::CVerhandlung>())
        verhandlung->SetEreignisId(tabelle.Neu(verhandlung->GetEreignisId(), 0u));
    return true;
}
