#pragma once

// The parts of the world that a manager's rules work on, for the source files of CUser only.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/Ereignisse.h"
#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <vector>

/// Whether the player is the club's, also while it has lent him out.
bool SpieltFuer(const CSpieler& spieler, std::int32_t vereinId);
/// Whether the team is the manager's: one of his club's or of the club he owns, or one that he coaches.
bool IstSeinTeam(const CUser& user, const CTeam& team);
/// Whether the player is one of the manager's club or of the club he owns.
bool IstSeinSpieler(const CUser& user, const CSpieler& spieler);

/// The first Monday after today.
inline CDatum NaechsterMontag() { return Heute() + (7 - Heute().GetWochentagIndex()); }

inline CDatum BeginnVon(const CTrainerVertrag& vertrag) {
    CDatum datum;
    vertrag.GetDatum(datum);
    return datum;
}

inline CDatum EndeVon(const CTrainerVertrag& vertrag) {
    CDatum datum;
    vertrag.GetDatumBis(datum);
    return datum;
}

/// -1 without a club.
inline int GeschaeftsfuehrerVon(CVerein* verein) {
    const CAngestellte* person = verein ? verein->GetGeschaeftsfuehrer() : nullptr;
    return person ? person->GetId() : -1;
}

/// Takes out his order to watch a match of that day himself: the day he kept for it is free again.
inline void StreicheEigeneBeobachtung(std::vector<SDatumseintrag>& auftraege, const CDatum& tag) {
    const auto auftrag = std::ranges::find_if(auftraege, [&](const SDatumseintrag& e) {
        return e.m_Datum - tag == 0 && e.m_u8Status == SDatumseintrag::kPersoenlich;
    });
    if (auftrag != auftraege.end()) auftraege.erase(auftrag);
}

inline bool IstZielErreicht(CTeam* team, int bereich = 0) {
    return team && team->IstSaisonzielErreicht(static_cast<ZielBereich>(bereich), 0, false);
}
