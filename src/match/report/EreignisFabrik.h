#pragma once

#include "match/EreignisSpeicher.h"
#include "spielkern/SpielEreignisse.h"

namespace NSpielberechnung {

/// A new event of that type, made in the report's room: a copy of the template, if there is one. Null for an unknown
/// type.
inline CEreignisSpeicher::Zeiger ErzeugeEreignis(CEreignisSpeicher& speicher, SpielEreignisse_e typ,
                                                 const CSpielEreignis* vorlage = nullptr) {
    CEreignisSpeicher::Zeiger ereignis;
    const auto waehle = [&]<class... Klasse>() {
        return ((typ == Klasse::kTyp && (ereignis = speicher.Erzeuge(static_cast<const Klasse*>(vorlage)))) || ...);
    };
    waehle.operator()<CSpielTorchance, CSpielKleineTorChance, CSpielerElfmeter, CSpielElfmeter, CSpielerAuswechslung,
                      CSpielerKarte, CSpielFehlentscheidung, CSpielerVerletzung, CSystemUmstellung, CAbseitsfalle,
                      CSpielerVerwarnung, CSpielEnde, CAtmosphaere>();
    return ereignis;
}

} // namespace NSpielberechnung
