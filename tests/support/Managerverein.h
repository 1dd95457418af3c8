#pragma once

// A human manager with his club, the club's parts and books, in a country of its own: the least that a rule of the
// manager's club needs.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "world/Land.h"

#include <memory>
#include <utility>

/// The event, queued with the manager as the game queues it; it waits there until the test takes it out again.
template <class T, class... Argumente>
T& BeimManager(CUser& user, const CDatum& datum, Argumente&&... argumente) {
    return *static_cast<T*>(user.FindeEigenesEreignis(user.Plane<T>(datum, std::forward<Argumente>(argumente)...)));
}

/// A loaded event, put into the manager's queue where the savegame kept it.
template <class T>
T& InSeinerSchlange(CUser& user, std::unique_ptr<T> ereignis) {
    T& ihres = *ereignis;
    user.AddEreignis(std::move(ereignis));
    return ihres;
}

struct SManagerverein {
    void Erzeuge(const CDatum& heute) {
        GetLogik()->SetDatum(heute);
        land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
        verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        verein->SetzeBitsetBit(VereinsBit::IstComputer, false);
        verein->SetLandId(land->GetId());
        teile = Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
        teile->GetFinanzen().SetVereinsId(verein->GetId());
        verein->SetVereinsbestandteileUserId(teile->GetId());
        user = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
        userId = user->GetId();
        AddUserId(userId);
        user->SetVereinId(verein->GetId());
        verein->SetUser(user->GetId());
    }

    /// Runs the event once as the game runs it, from the manager's own queue, and takes it out again; true when it
    /// asks to run once more.
    template <class T, class... Argumente>
    bool LaufeBeimManager(Argumente&&... argumente) {
        CEreignis* const ereignis =
            user->FindeEigenesEreignis(user->Plane<T>(Heute(), std::forward<Argumente>(argumente)...));
        const bool weiter = ereignis && ereignis->Execute();
        if (ereignis) user->m_Ereignisse.EntferneEreignis(ereignis);
        return weiter;
    }

    /// The registries are emptied, not only this club: a test leaves no world behind. Of two clubs the second to go
    /// finds its manager gone with the first, so his ID is the one kept.
    void Abbauen() {
        EntferneUserId(userId);
        Verwaltung<CAngestellte>().Clear();
        Verwaltung<CVereinsbestandteileUser>().Clear();
        Verwaltung<CVerein>().Clear();
        Verwaltung<CLand>().Clear();
    }

    CLand* land = nullptr;
    CVerein* verein = nullptr;
    CVereinsbestandteileUser* teile = nullptr;
    CUser* user = nullptr;
    std::int32_t userId = -1;
};
