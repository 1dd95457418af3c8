#pragma once

#include "spielkern/SpielEreignisse.h"

#include <memory>

namespace NSpielberechnung {

/// A new event of that type: a copy of the template, if there is one. Null for an unknown type.
inline std::unique_ptr<CSpielEreignis> ErzeugeEreignis(SpielEreignisse_e typ, const CSpielEreignis* vorlage = nullptr) {
    std::unique_ptr<CSpielEreignis> ereignis;
    const auto waehle = [&]<class... Klasse>() {
        return ((typ == Klasse::kTyp && (ereignis = std::make_unique<Klasse>(static_cast<const Klasse*>(vorlage)))) ||
                ...);
    };
    waehle.operator()<CSpielTorchance, CSpielKleineTorChance, CSpielerElfmeter, CSpielElfmeter, CSpielerAuswechslung,
                      CSpielerKarte, CSpielFehlentscheidung, CSpielerVerletzung, CSystemUmstellung, CAbseitsfalle,
                      CSpielerVerwarnung, CSpielEnde, CAtmosphaere>();
    return ereignis;
}

} // namespace NSpielberechnung
