/*
 * Holds the IDs of the human managers in one shared list and answers questions about them from it.
 * Only IDs are kept; each lookup turns them into objects through Finde, and adding or removing an
 * ID leaves the manager object itself alone.
 */
#include "manager/UserListe.h"

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "teams/Team.h"

#include <algorithm>

namespace {
constexpr std::uint32_t kErstePersonId = 1'000'000'000;
constinit TDauerhaft<std::vector<int>> g_UserIds;
} // namespace

CUser* GetUser(int indexOderId) {
    const auto wert = static_cast<std::uint32_t>(indexOderId);
    // Positions are tried first. A negative number wraps round: -1 becomes 4294967295, passes the
    // ID threshold and fails in the list, which never takes -1.
    if (wert < g_UserIds.wert.size()) return Finde<CUser>(g_UserIds.wert[wert]);
    return wert >= kErstePersonId && Enthaelt(g_UserIds.wert, indexOderId) ? Finde<CUser>(indexOderId) : nullptr;
}

int GetAnzahlUser() { return static_cast<int>(g_UserIds.wert.size()); }

// This is the live list, so adding or removing during a loop over it invalidates the iterators.
const std::vector<int>& GetUserIdListe() { return g_UserIds.wert; }

std::vector<CUser*> AlleUser() {
    std::vector<CUser*> alle;
    for (const int id : g_UserIds.wert) {
        // IDs that find no manager are skipped, so the result can be shorter than GetAnzahlUser()
        // says.
        if (CUser* user = Finde<CUser>(id)) alle.push_back(user);
    }
    return alle;
}

bool FuehrtEinAndererMensch(const CUser* ausser, int vereinId) {
    // A club named by its place among the clubs is the club on that place.
    const CVerein* const verein = Finde<CVerein>(vereinId);
    const int id = verein ? verein->GetId() : vereinId;
    return std::ranges::any_of(AlleUser(), [&](const CUser* user) {
        const CVerein* const besitz = user->GetBesitzvereinObjekt();
        return user != ausser && (user->GetVereinId() == id || (besitz && besitz->GetId() == id));
    });
}

bool IstEinemAnderenZugesagt(const CUser* ausser, int vereinId) {
    const CVerein* const verein = Finde<CVerein>(vereinId);
    const int id = verein ? verein->GetId() : vereinId;
    return std::ranges::any_of(AlleUser(), [&](const CUser* user) {
        const CTrainerVertrag* const zugesagt = user == ausser ? nullptr : user->GetZugesagterVertrag();
        const CTeam* const ziel = zugesagt ? zugesagt->GetTeamObjekt() : nullptr;
        return ziel && ziel->GetVereinId() == id;
    });
}

void AddUserId(int id) {
    if (id != -1 && !Enthaelt(g_UserIds.wert, id)) g_UserIds.wert.push_back(id);
}

// Later managers move down one position, so a kept index then means someone else.
void EntferneUserId(int id) { std::erase(g_UserIds.wert, id); }
