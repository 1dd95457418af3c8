// The advertising offers that a manager keeps open.

#include "economy/Werbeangebot.h"
#include "manager/User.h"

// Resolves the manager's list of offer ids to objects and erases entries by id or kind, marking
// him changed only if something went.
void CUser::GetWerbeangebote(std::vector<IWerbeangebot*>& angebote) const {
    angebote.clear();
    for (const std::int32_t id : m_viEigeneWerbeangebote) {
        if (CWerbeangebot* angebot = Finde<CWerbeangebot>(id)) angebote.push_back(angebot);
    }
}

void CUser::EntferneWerbeangebot(std::int32_t angebotId) {
    if (std::erase(m_viEigeneWerbeangebote, angebotId) > 0) MarkChanged();
}

void CUser::EntferneWerbeangeboteMitWert(WerbevertragArt art) {
    const auto vonDerArt = [art](std::int32_t id) {
        // An id that no longer resolves to an offer matches no kind, so it stays listed.
        const CWerbeangebot* angebot = Finde<CWerbeangebot>(id);
        return angebot && angebot->GetArt() == art;
    };
    if (std::erase_if(m_viEigeneWerbeangebote, vonDerArt) > 0) MarkChanged();
}
