#pragma once

// A manager whom his board lets sell the stadium's name and take the club public: long enough in his job, his team on
// course for its season's goal, his board's trust high and his club's books in credit.

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Vereinskapital.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Praesident.h"
#include "teams/Team.h"

#include <algorithm>

/// A president whose ID five divides never signs a sale of the name: such a one makes way for the first other who
/// would, whose club finds itself another. False when there is none.
inline bool VerkaufenderPraesident(CVerein& verein) {
    const auto unterschreibt = [](const CPraesident* p) {
        return p && p->GetAngestellterTyp() == AufgabenTyp::Praesident && p->CAngestellte::GetId() % 5 != 0;
    };
    auto* const alt = static_cast<CPraesident*>(verein.GetPraesident());
    if (unterschreibt(alt)) return true;
    for (CAngestellte* a : Verwaltung<CAngestellte>()) {
        auto* const p = dynamic_cast<CPraesident*>(a);
        if (!unterschreibt(p)) continue;
        if (CVerein* const bisher = Finde<CVerein>(p->GetVereinId())) bisher->EntferneAngestellten(p, true);
        if (alt) verein.EntferneAngestellten(alt, false);
        verein.AddAngestellten(p);
        return unterschreibt(static_cast<CPraesident*>(verein.GetPraesident()));
    }
    return false;
}

/// Gives his club a president who signs a sale, moves the start of his job and of his contract three years back, sets
/// his team's goal to one that it meets and his board's trust to 95, and lets the club's money stand for the season's
/// capital; false when his club, team, contract or books are missing.
inline bool ErfuelleVorstandsbedingungen(CUser& user) {
    CVerein* const verein = user.GetVereinObjekt();
    CTeam* const profis = user.GetProfis();
    CTrainerVertrag* const vertrag = user.GetLaufenderVertrag();
    CVereinskapital* const buecher = verein ? GetFinanzen(verein) : nullptr;
    if (!verein || !profis || !vertrag || !buecher || !VerkaufenderPraesident(*verein)) return false;
    CDatum seit = Heute();
    seit.AddJahre(-3);
    user.SetAngestelltSeit(seit.GetJulianisch());
    vertrag->SetDatum(seit);
    profis->SetSaisonzielBits(SaisonzielTyp::Keines);
    verein->SetVorstandsvertrauen(95);
    buecher->SetVermoegen(std::max<std::int64_t>(1, buecher->GetKapital()));
    return true;
}
